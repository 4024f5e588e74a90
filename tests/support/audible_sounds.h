// Sounds and music that really play: a sound manager and a music player over one capturing audio
// device stand in for the game world's silent ones, so tests can ask which sounds play and which
// track is on. Nothing is mixed unless a test captures, so a started sound stays playing until it
// is stopped.
#pragma once

#include "framework/music_player.h"
#include "framework/sound_manager.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class cAudibleSounds
{
  public:
    // Installs itself as g_SoundManager, with the run folder's "sound/<name>.wav" of each name
    // registered, and as g_MusicPlayer; the services before it are put back when it goes.
    explicit cAudibleSounds(std::initializer_list<const char*> names = {});
    ~cAudibleSounds();
    cAudibleSounds(const cAudibleSounds&) = delete;
    cAudibleSounds& operator=(const cAudibleSounds&) = delete;

    cSoundManager& Manager() { return *sounds; }
    // Whether any of the 32 instances is playing.
    bool AnyPlaying() const;
    // The names of the sounds whose instances are playing, sorted, one entry per instance.
    std::vector<std::string> Playing() const;
    // The file in sound/music the music player has open ("win.ogg"): empty before any track, "?"
    // for one from elsewhere.
    std::string Track() const;

  private:
    cSoundManager* previousSounds;
    cMusicPlayer* previousMusic;
    std::unique_ptr<cSoundManager> sounds;
    std::unique_ptr<cMusicPlayer> music;
};
