// What every sound-effect recipe uses: the soundfont (for the instruments the music
// plays too, so effects and music share one palette) and a fixed random sequence.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sound/dsp.h"
#include "tools/sound/soundfont_renderer.h"

struct sNote
{
    double at; // seconds
    int key;
    int velocity;
    double length; // seconds held
    int pan = 0;   // -64 .. 63
};

class cEffectKit
{
  public:
    cEffectKit(cSoundfontRenderer& font, const std::string& name) : font(font), random(name) {}
    // The notes played by one General MIDI instrument, rendered dry-ish (reverb send).
    sStereoSignal Instrument(int bank, int program, const std::vector<sNote>& notes, double seconds,
                             int reverb = 20);
    tMonoSignal InstrumentMono(int bank, int program, const std::vector<sNote>& notes, double seconds,
                               int reverb = 20);
    contentgen::cRandom& Random() { return random; }

  private:
    cSoundfontRenderer& font;
    contentgen::cRandom random;
};

// One effect of the game: its file name, whether it is stereo, how loud it is made
// (the level of its loudest tenth of a second, in dB below full scale: quiet for
// interface sounds, loudest for impacts), whether it loops, and its recipe. Mono
// recipes fill only the left channel.
struct sEffect
{
    std::string name;
    bool stereo;
    double loudnessDb;
    bool loops; // played looping: no fade at its start, its end runs into its start
    std::function<sStereoSignal(cEffectKit&)> make;
};

// Key numbers of the game's key, D dorian.
namespace keys
{
constexpr int D3 = 50, A3 = 57, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71, C5 = 72;
constexpr int D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88;
constexpr int F6 = 89, A6 = 93, C7 = 96, D7 = 98;
} // namespace keys

sStereoSignal Mono(tMonoSignal s);
tMonoSignal MixDown(const sStereoSignal& s);

void AddMenuEffects(std::vector<sEffect>& effects);
void AddGameEffects(std::vector<sEffect>& effects);
void AddPowerUpEffects(std::vector<sEffect>& effects);
void AddBossEffects(std::vector<sEffect>& effects);
