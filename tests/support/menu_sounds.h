#pragma once
// The two menu sounds on a capturing audio device, for tests of widgets that
// play them: "menu_move" and "menu_select" are long constant tones of
// different levels, so one captured frame tells how often each was started.
#include <filesystem>
#include <memory>

#include "framework/sound_manager.h"
#include "support/temp_folder.h"

struct sMenuSoundCount
{
    int moves = 0;
    int selects = 0;
};

class cMenuSounds
{
  public:
    // Installs itself as g_SoundManager until destroyed, then puts back the one before.
    cMenuSounds();
    ~cMenuSounds();
    cMenuSounds(const cMenuSounds&) = delete;
    cMenuSounds& operator=(const cMenuSounds&) = delete;

    // How many of each sound have been started so far.
    sMenuSoundCount Heard();

  private:
    cTempFolder folder;
    std::shared_ptr<cAudioDevice> device;
    std::unique_ptr<cSoundManager> sounds;
    cSoundManager* previous;
};
