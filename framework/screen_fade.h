#pragma once
// The one transition of the program: for a given time it redraws the current
// application under a full-screen rectangle whose colour moves from one
// colour to another, optionally fading the music out or in. It blocks: no
// window message is taken, no input read, nothing updated meanwhile.

#include "platform/math.h"

// music < 0 fades the music out to silence, > 0 fades it in from silence up
// to the music-volume option, 0 leaves it alone.
void FadeScreen(const sColour& from, const sColour& to, float seconds, float music);

// The music-volume option in percent, as the profile store keeps it. The
// front end owns the option and sets this reader; without one, 100.
extern int (*g_ReadMusicVolumeOption)();
