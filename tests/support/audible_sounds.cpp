/*
 * Swaps a capturing sound manager and music player into the globals for the object's lifetime, and
 * answers queries from their instance slots and open track bytes. Nested objects must go in
 * reverse order, since each puts back the pointers it found.
 */
#include "support/audible_sounds.h"

#include "support/file_bytes.h"
#include "support/music_probe.h"

#include <algorithm>
#include <filesystem>

cAudibleSounds::cAudibleSounds(std::initializer_list<const char*> names)
    : previousSounds(g_SoundManager), previousMusic(g_MusicPlayer),
      sounds(std::make_unique<cSoundManager>(cAudioDevice::OpenCapturing()))
{
    for (const char* name : names)
        sounds->LoadSound(name, std::string("sound/") + name + ".wav", 1.0f);
    music = std::make_unique<cMusicPlayer>(sounds->GetDevice());
    g_SoundManager = sounds.get();
    g_MusicPlayer = music.get();
}

cAudibleSounds::~cAudibleSounds()
{
    // The globals are put back before the members are destroyed, so they don't point at freed
    // objects; music then goes before sounds, whose device it was given.
    g_MusicPlayer = previousMusic;
    g_SoundManager = previousSounds;
}

bool cAudibleSounds::AnyPlaying() const
{
    return !Playing().empty();
}

std::vector<std::string> cAudibleSounds::Playing() const
{
    std::vector<std::string> playing;
    for (int slot = 0; slot < cSoundManager::kInstanceSlots; ++slot)
        if (!sounds->IsInstanceStopped(slot))
            playing.push_back(sounds->InstanceSound(slot));
    // Sorting hides which slot a sound landed in; one playing in two slots stays listed twice.
    std::sort(playing.begin(), playing.end());
    return playing;
}

std::string cAudibleSounds::Track() const
{
    const std::vector<uint8_t> open = cMusicPlayerProbe::Track(*music);
    if (open.empty())
        return "";
    // The probe gives bytes, not a name, so whole files are compared; of two identical .ogg files,
    // the first iterated is named.
    for (const auto& entry : std::filesystem::directory_iterator("sound/music"))
        if (entry.path().extension() == ".ogg" && ReadFileBytes(entry.path().string()) == open)
            return entry.path().filename().string();
    return "?";
}
