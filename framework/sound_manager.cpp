/*
 * Loads WAV files into device buffers under a name and plays duplicates of them from a fixed array
 * of slots. LoadSound fills the list of sounds; CreateInstance finds a name there, picks a
 * variant, takes a slot and puts a duplicate buffer in it. The other instance calls reach that
 * buffer through Instance(), which turns a bad or empty slot into null, so they need no checks of
 * their own. With a null device the list stays empty and every CreateInstance returns -1.
 */
#include "framework/sound_manager.h"

#include <algorithm>

#include "framework/attenuation.h"
#include "framework/wav_reader.h"

cSoundManager* g_SoundManager = nullptr;

cSoundManager::cSoundManager() : cSoundManager(cAudioDevice::OpenOutput()) {}

cSoundManager::cSoundManager(std::shared_ptr<cAudioDevice> device_) : device(std::move(device_)) {}

// Members are destroyed in reverse order of declaration, so the instance and variant buffers go
// before this share of the device.
cSoundManager::~cSoundManager() = default;

void cSoundManager::LoadSound(const std::string& name, const std::string& path, float weight)
{
    if (!device)
        return;
    std::optional<sWavData> wav = ReadWavFile(path);
    if (!wav)
        return;

    // Looked up only after the file has been read, so a failed load leaves no entry without
    // variants; CreateInstance relies on that when it calls back().
    sSoundEntry* entry = FindSound(name);
    if (!entry)
        entry = &sounds.emplace_back(sSoundEntry{name, {}});
    // Registering a name again adds a variant, even for the same file.
    entry->variants.push_back(sSoundVariant{device->CreateBuffer(wav->format, wav->samples), weight});
}

void cSoundManager::UnloadSound(const std::string& name)
{
    const auto found =
        std::find_if(sounds.begin(), sounds.end(), [&](const sSoundEntry& e) { return e.name == name; });
    if (found == sounds.end())
        return;
    // Instances made from it keep their own share of the samples and play out.
    sounds.erase(found);
    // Unloading the last sound empties every slot, held or still playing; the held flags stay as
    // they were.
    if (sounds.empty())
        for (sSoundInstance& instance : instances)
            instance.buffer.reset();
}

sSoundEntry* cSoundManager::FindSound(const std::string& name)
{
    for (sSoundEntry& entry : sounds)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

sSoundInstance* cSoundManager::Instance(int slot)
{
    if (slot < 0 || slot >= kInstanceSlots || !instances[size_t(slot)].buffer)
        return nullptr;
    return &instances[size_t(slot)];
}

const sSoundInstance* cSoundManager::Instance(int slot) const
{
    return const_cast<cSoundManager*>(this)->Instance(slot);
}

int cSoundManager::TakeFreeSlot()
{
    // Start after the slot taken last and stop short of it, so that slot is
    // never handed out twice in a row.
    for (int step = 1; step < kInstanceSlots; ++step)
    {
        // With lastSlot 30 the search tries 31, then wraps to 0 and ends at 29.
        const int slot = (lastSlot + step) % kInstanceSlots;
        sSoundInstance& instance = instances[size_t(slot)];
        if (!instance.buffer || (!instance.held && !instance.buffer->IsPlaying()))
        {
            instance.buffer.reset();
            lastSlot = uint8_t(slot);
            return slot;
        }
    }
    return -1;
}

int cSoundManager::CreateInstance(const std::string& name)
{
    const sSoundEntry* entry = FindSound(name);
    if (!entry)
        return -1;

    // The first variant at which the running sum of weights reaches 1, else the last.
    const sSoundVariant* variant = &entry->variants.back();
    // Weights 0.25, 0.75 and 0.5 sum to 0.25, then 1.0, so the second variant is taken.
    float sum = 0.0f;
    for (const sSoundVariant& candidate : entry->variants)
    {
        sum += candidate.weight;
        if (sum >= 1.0f)
        {
            variant = &candidate;
            break;
        }
    }

    const int slot = TakeFreeSlot();
    // A variant whose buffer the device refused also ends here; the slot taken stays empty and the
    // next search starts after it.
    if (slot < 0 || !variant->buffer)
        return -1;
    instances[size_t(slot)].buffer = variant->buffer->Duplicate();
    instances[size_t(slot)].sound = name;
    SetInstanceVolume(slot, 1.0f);
    return slot;
}

void cSoundManager::PlaySound(const std::string& name, bool loop)
{
    // A new instance already plays at full volume (times the master volume).
    PlayInstance(CreateInstance(name), loop);
}

void cSoundManager::PlayInstance(int slot, bool loop)
{
    if (sSoundInstance* instance = Instance(slot))
        instance->buffer->Play(loop);
}

void cSoundManager::StopInstance(int slot)
{
    for (int i = 0; i < kInstanceSlots; ++i)
    {
        if (slot != -1 && slot != i)
            continue;
        if (sSoundInstance* instance = Instance(i))
        {
            // Stopping is followed by a rewind, so the next PlayInstance starts from the
            // beginning. The slot keeps its buffer and its hold.
            instance->buffer->Stop();
            instance->buffer->SetPosition(0);
        }
    }
}

bool cSoundManager::IsInstanceStopped(int slot) const
{
    // -1 reports false, while other slots out of range report true.
    if (slot == -1)
        return false;
    const sSoundInstance* instance = Instance(slot);
    return !instance || !instance->buffer->IsPlaying();
}

const std::string& cSoundManager::InstanceSound(int slot) const
{
    // Static because a reference is returned and must outlive the call.
    static const std::string none;
    const sSoundInstance* instance = Instance(slot);
    return instance ? instance->sound : none;
}

void cSoundManager::HoldInstance(int slot)
{
    if (slot >= 0 && slot < kInstanceSlots)
        instances[size_t(slot)].held = 1;
}

void cSoundManager::ReleaseInstance(int slot)
{
    for (int i = 0; i < kInstanceSlots; ++i)
        if (slot == -1 || slot == i)
            instances[size_t(i)].held = 0;
}

void cSoundManager::SetInstanceVolume(int slot, float volume)
{
    // The volume itself is not stored, only the product is passed on: 0.5 under a master of 0.5
    // sets 0.25.
    if (sSoundInstance* instance = Instance(slot))
        instance->buffer->SetVolume(AttenuationFromVolume(volume * masterVolume));
}

void cSoundManager::SetMasterVolume(float volume)
{
    masterVolume = volume;
}
