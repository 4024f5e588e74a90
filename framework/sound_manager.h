#pragma once
// The sound effects: named sounds loaded from WAV files, played through 32
// instance slots so a sound can overlap itself.
//
// Screens register a sound once under a name ("sound/<name>.wav") and play it
// by that name; an owner of a long or looping sound creates an instance, holds
// its slot and starts, stops and tests it. A held slot is never recycled. The
// master volume scales every instance from the next volume set on. Slot -1
// means none, and all for StopInstance and ReleaseInstance; a slot out of
// range or empty is ignored (IsInstanceStopped reports it stopped). Without an
// audio device nothing registers and every request gives -1: the game runs
// silent. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_device.h"

struct sSoundVariant
{
    std::unique_ptr<cAudioBuffer> buffer; // null when the device refused the samples
    float weight = 1.0f;
};

struct sSoundEntry
{
    std::string name;
    std::vector<sSoundVariant> variants;
};

struct sSoundInstance
{
    std::unique_ptr<cAudioBuffer> buffer; // a duplicate of a variant's buffer, null when empty
    std::string sound;                    // the name it was made from
    uint8_t held = 0;
};

class cSoundManager
{
  public:
    static constexpr int kInstanceSlots = 32;

    // Opens the machine's audio output.
    cSoundManager();
    // Plays through `device`, which may be null (silent).
    explicit cSoundManager(std::shared_ptr<cAudioDevice> device);
    ~cSoundManager();
    cSoundManager(const cSoundManager&) = delete;
    cSoundManager& operator=(const cSoundManager&) = delete;

    void LoadSound(const std::string& name, const std::string& path, float weight);
    void UnloadSound(const std::string& name);

    // A new, stopped instance at position 0 and the master volume: its slot, or -1.
    int CreateInstance(const std::string& name);
    void PlaySound(const std::string& name, bool loop);
    void PlayInstance(int slot, bool loop);
    void StopInstance(int slot);
    bool IsInstanceStopped(int slot) const;
    // The name of the sound a slot's instance was made from; empty for an empty slot.
    const std::string& InstanceSound(int slot) const;
    void HoldInstance(int slot);
    void ReleaseInstance(int slot);
    void SetInstanceVolume(int slot, float volume);
    void SetMasterVolume(float volume);

    // The output the music stream plays through; null without a device.
    const std::shared_ptr<cAudioDevice>& GetDevice() const { return device; }

  private:
    sSoundEntry* FindSound(const std::string& name);
    sSoundInstance* Instance(int slot);
    const sSoundInstance* Instance(int slot) const;
    int TakeFreeSlot();

    std::shared_ptr<cAudioDevice> device;
    std::vector<sSoundEntry> sounds;
    uint8_t lastSlot = 0;
    std::array<sSoundInstance, kInstanceSlots> instances;
    float masterVolume = 1.0f;
};

extern cSoundManager* g_SoundManager;
