// Synthesises every sound effect of the game into one folder, as 16-bit WAV files.
//   gen_sounds SOUNDFONT OUT_DIR
#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/sound/effect_kit.h"
#include "tools/sound/signal_level.h"
#include "tools/sound/wav_writer.h"

// Collects the effect lists, then renders, levels and writes one effect at a time, each with its
// own kit on the shared soundfont. A mono effect is measured, scaled and written from its left
// channel only. The first file that cannot be written ends the run with 1, leaving the earlier
// ones in place.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: gen_sounds SOUNDFONT OUT_DIR\n");
        return 2;
    }
    cSoundfontRenderer font;
    if (!font.Load(argv[1]))
    {
        std::fprintf(stderr, "%s: cannot load the soundfont\n", argv[1]);
        return 1;
    }
    std::vector<sEffect> effects;
    AddMenuEffects(effects);
    AddGameEffects(effects);
    AddPowerUpEffects(effects);
    AddBossEffects(effects);
    for (const sEffect& effect : effects)
    {
        cEffectKit kit(font, effect.name);
        sStereoSignal sound = effect.make(kit);
        std::vector<tMonoSignal*> channels{&sound.left};
        if (effect.stereo)
            channels.push_back(&sound.right);
        std::vector<const tMonoSignal*> measured(channels.begin(), channels.end());
        double peak = 0;
        for (const tMonoSignal* c : measured)
            peak = std::max(peak, PeakOf(*c));
        // Loud enough for its category, but never above -1 dB full scale.
        const double gain = std::min(DecibelsToGain(effect.loudnessDb - LoudnessDb(measured)),
                                     DecibelsToGain(-1.0) / std::max(peak, 1e-9));
        for (tMonoSignal* c : channels)
        {
            Scale(*c, gain);
            // Loops skip this fade, which would dip at every repeat.
            if (!effect.loops)
                ApplyAttackRelease(*c, 0.0015, 0); // no click at the start
        }
        const std::string path = std::string(argv[2]) + "/" + effect.name + ".wav";
        const bool written = effect.stereo ? WriteWavStereo(path, sound) : WriteWavMono(path, sound.left);
        if (!written)
        {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
