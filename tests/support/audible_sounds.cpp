/*
 * Swaps a capturing sound manager in for g_SoundManager during the object's life and scans its
 * slots for one still playing.
 */
#include "support/audible_sounds.h"

#include <string>

cAudibleSounds::cAudibleSounds(std::initializer_list<const char*> names)
    : previous(g_SoundManager), sounds(std::make_unique<cSoundManager>(cAudioDevice::OpenCapturing()))
{
    for (const char* name : names)
        sounds->LoadSound(name, std::string("sound/") + name + ".wav", 1.0f);
    g_SoundManager = sounds.get();
}

cAudibleSounds::~cAudibleSounds()
{
    // Runs before the member `sounds` is destroyed, so the global does not point at a deleted
    // manager.
    g_SoundManager = previous;
}

bool cAudibleSounds::AnyPlaying() const
{
    for (int slot = 0; slot < cSoundManager::kInstanceSlots; ++slot)
        if (!sounds->IsInstanceStopped(slot))
            return true;
    return false;
}
