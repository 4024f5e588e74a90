// The menu's sounds; they also serve every button of the game's screens.
#include <algorithm>
#include <cmath>

#include "tools/sound/effect_kit.h"

namespace
{

// A soft wooden tick: a short knock of a small resonant body, heard on every hover.
sStereoSignal MenuMove(cEffectKit& kit)
{
    tMonoSignal knock = WhiteNoise(0.06, kit.Random());
    ApplyDecay(knock, 0.004);
    Filter(knock, eFilter::BandPass, 1900, 5);
    tMonoSignal body = Tone(0.06, [](double) { return 1180.0; });
    ApplyDecay(body, 0.009);
    MixInto(knock, body, 0, 0.5);
    Filter(knock, eFilter::LowPass, 5000, 0.7);
    ApplyAttackRelease(knock, 0.0005, 0.02);
    return Mono(knock);
}

// A harp pluck on the key's tonic and fifth: the click of a choice made.
sStereoSignal MenuSelect(cEffectKit& kit)
{
    using namespace keys;
    tMonoSignal harp = kit.InstrumentMono(0, 46, {{0, D5, 110, 0.3}, {0.012, A5, 90, 0.3}}, 0.32, 30);
    tMonoSignal pluck = Pluck(0.32, KeyToHertz(D6), 0.7, 0.3, kit.Random());
    MixInto(harp, pluck, 0, 0.12);
    ApplyAttackRelease(harp, 0, 0.12);
    return Mono(harp);
}

// Parchment unrolling: dry crackle over a soft sliding rustle, ending as the sheet lies flat.
sStereoSignal Scroll(cEffectKit& kit)
{
    const double length = 0.62;
    tMonoSignal rustle = WhiteNoise(length, kit.Random());
    Filter(
        rustle, eFilter::BandPass, [](double t) { return 900 + 1400 * t; }, 0.8);
    ApplyEnvelope(rustle, [&](double t) { return std::sin(3.14159 * std::min(1.0, t / 0.55)) * 0.5; });
    tMonoSignal crackle(SecondsToSamples(length), 0.0f);
    contentgen::cRandom& r = kit.Random();
    for (double t = 0.01; t < 0.52; t += 0.004 + r.Unit() * 0.018)
    {
        tMonoSignal grain = WhiteNoise(0.012, r);
        ApplyDecay(grain, 0.0015 + r.Unit() * 0.002);
        MixInto(crackle, grain, t, 0.3 + 0.7 * r.Unit());
    }
    Filter(crackle, eFilter::HighPass, 2200, 0.7);
    Filter(crackle, eFilter::LowPass, 9000, 0.7);
    MixInto(rustle, crackle, 0, 0.8);
    tMonoSignal flat = WhiteNoise(0.08, r);
    ApplyDecay(flat, 0.015);
    Filter(flat, eFilter::LowPass, 500, 1.0);
    MixInto(rustle, flat, 0.5, 1.6);
    tMonoSignal out = Room(rustle, 0.5, 0.5, 0.15, 0.1);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0.005, 0.06);
    return Mono(out);
}

// A glittering celesta run up the key, thrown left and right, over a high shimmer:
// the map region coming back to life.
sStereoSignal MagicPowder(cEffectKit& kit)
{
    using namespace keys;
    const double length = 1.5;
    const int run[] = {D5, F5, A5, C6, D6, E6, F6, A6, D7};
    std::vector<sNote> notes;
    for (int i = 0; i < 9; ++i)
        notes.push_back({0.07 * i, run[i], 96 - 3 * i, 0.5, i % 2 ? 40 : -40});
    notes.push_back({0.7, D6, 80, 0.6, 0});
    notes.push_back({0.7, A6, 70, 0.6, 0});
    sStereoSignal out = kit.Instrument(0, 8, notes, length, 60);
    contentgen::cRandom& r = kit.Random();
    for (int side = 0; side < 2; ++side)
    {
        tMonoSignal shimmer(SecondsToSamples(length), 0.0f);
        for (double t = 0.02; t < 1.3; t += 0.01 + r.Unit() * 0.03)
        {
            const double hz = KeyToHertz(run[r.Below(9)] + 24);
            tMonoSignal sparkle = Tone(0.06, [hz](double) { return hz; });
            ApplyDecay(sparkle, 0.012);
            MixInto(shimmer, sparkle, t, 0.04 + 0.05 * r.Unit());
        }
        tMonoSignal air = WhiteNoise(length, r);
        Filter(air, eFilter::HighPass, 7000, 0.7);
        MixInto(shimmer, air, 0, 0.02);
        ApplyEnvelope(shimmer,
                      [length](double t) { return std::min(1.0, t / 0.2) * std::max(0.0, 1 - t / length); });
        tMonoSignal& channel = side ? out.right : out.left;
        MixInto(channel, shimmer, 0, 1.0);
        TrimTo(channel, length);
        ApplyAttackRelease(channel, 0, 0.3);
    }
    return out;
}

} // namespace

void AddMenuEffects(std::vector<sEffect>& effects)
{
    effects.push_back({"menu_move", false, -30, false, MenuMove});
    effects.push_back({"menu_select", false, -21, false, MenuSelect});
    effects.push_back({"scroll", false, -24, false, Scroll});
    effects.push_back({"magicPowder", true, -17, false, MagicPowder});
}
