// Sounds that really play: a sound manager over a capturing audio device stands in for the game
// world's silent one, so tests can ask whether an instance plays. Nothing is mixed unless a test
// captures, so a started sound stays playing until it is stopped.
#pragma once

#include "framework/sound_manager.h"

#include <initializer_list>
#include <memory>

class cAudibleSounds
{
  public:
    // Installs itself as g_SoundManager with the run folder's "sound/<name>.wav" of each name
    // registered; the manager before it is put back when it goes.
    explicit cAudibleSounds(std::initializer_list<const char*> names = {});
    ~cAudibleSounds();
    cAudibleSounds(const cAudibleSounds&) = delete;
    cAudibleSounds& operator=(const cAudibleSounds&) = delete;

    cSoundManager& Manager() { return *sounds; }
    // Whether any of the 32 instances is playing.
    bool AnyPlaying() const;

  private:
    cSoundManager* previous;
    std::unique_ptr<cSoundManager> sounds;
};
