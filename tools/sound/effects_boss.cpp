// Kevrod's sounds: his lightning, and his eggs being laid and hatching.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/effect_kit.h"

namespace
{

constexpr double kPi = std::numbers::pi;

// Electric crackle over a buzzing hum that dies slowly; the game cuts it off when
// the bolt ends, so it must sound right stopped at any moment.
sStereoSignal LightningCrackle(cEffectKit& kit)
{
    // The generator is shared by reference, so adding or reordering draws here changes the later
    // noise and that of recipes run afterwards with this kit.
    contentgen::cRandom& r = kit.Random();
    const double length = 4.0;
    tMonoSignal hum = Tone(
        length, [](double t) { return 55 + 1.5 * std::sin(2 * kPi * 0.7 * t); }, eWave::Saw);
    tMonoSignal hum2 = Tone(
        length, [](double t) { return 110.6 + 2 * std::sin(2 * kPi * 0.5 * t); }, eWave::Square);
    MixInto(hum, hum2, 0, 0.4);
    Filter(hum, eFilter::BandPass, 700, 0.8);
    tMonoSignal flicker = WhiteNoise(length, r);
    Filter(flicker, eFilter::LowPass, 18, 0.7);
    // The slow noise is weak after its 18 Hz low-pass, hence the factor 12; the constant 0.5 keeps
    // the hum from dropping out between flickers.
    for (size_t i = 0; i < hum.size(); ++i)
        hum[i] *= 0.5f + 12.0f * std::fabs(flicker[i]);
    tMonoSignal sparks(SecondsToSamples(length), 0.0f);
    // The fixed 6 ms keeps time moving even when a draw is zero. Stopping 0.05 s early lets the
    // last 0.03 s spark fit inside the length.
    for (double t = 0; t < length - 0.05; t += 0.006 + 0.05 * r.Unit() * r.Unit())
    {
        tMonoSignal spark = WhiteNoise(0.03, r);
        ApplyDecay(spark, 0.001 + 0.004 * r.Unit());
        Filter(spark, eFilter::HighPass, 1500 + 3000 * r.Unit(), 0.9);
        MixInto(sparks, spark, t, 0.3 + 0.7 * r.Unit() * r.Unit());
    }
    tMonoSignal out;
    MixInto(out, hum, 0, 0.7);
    MixInto(out, sparks, 0, 0.5);
    tMonoSignal strike = WhiteNoise(0.15, r);
    ApplyDecay(strike, 0.03);
    MixInto(out, strike, 0, 0.9);
    // Saturation comes before the low-pass, so the harsh overtones it adds are softened too.
    Saturate(out, 1.5);
    Filter(out, eFilter::LowPass, 7000, 0.7);
    // Rises in 10 ms, then sinks towards a floor of 0.25 instead of silence: the gain is about
    // 0.53 at 1.2 s and still 0.28 near 4 s, before the closing release.
    ApplyEnvelope(out, [](double t) { return std::min(1.0, t / 0.01) * (0.25 + 0.75 * std::exp(-t / 1.2)); });
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.6);
    return Mono(out);
}

// A growl: a rough low voice shaped by a throat formant.
tMonoSignal Growl(contentgen::cRandom& r, double seconds, double hertz, double formant)
{
    tMonoSignal g = Tone(
        seconds, [hertz](double t) { return hertz * (1 + 0.06 * std::sin(2 * kPi * 3 * t)); }, eWave::Saw);
    tMonoSignal rasp = WhiteNoise(seconds, r);
    Filter(rasp, eFilter::LowPass, 60, 0.7);
    for (size_t i = 0; i < g.size(); ++i)
        g[i] *= 0.4f + 8.0f * std::fabs(rasp[i]);
    Filter(g, eFilter::BandPass, formant, 2.5);
    // Half a sine over the whole duration, so a growl of any length starts and ends at zero
    // without a click.
    ApplyEnvelope(g, [seconds](double t) { return std::sin(kPi * t / seconds); });
    return g;
}

// An egg hatches: the shell cracks, a hatchling chirps and growls.
sStereoSignal EggHatch(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.8;
    tMonoSignal out(SecondsToSamples(length), 0.0f);
    for (double at : {0.0, 0.05, 0.08, 0.14})
    {
        tMonoSignal crack = WhiteNoise(0.03, r);
        ApplyDecay(crack, 0.002);
        Filter(crack, eFilter::BandPass, 2800 + 1200 * r.Unit(), 2.5);
        MixInto(out, crack, at, 1.2);
    }
    for (double at : {0.2, 0.36})
    {
        // Climbs from 950 to 2050 Hz with a fast 38 Hz warble. The 0.14 in the pitch, the envelope
        // and the duration must change together.
        tMonoSignal chirp =
            Tone(0.14, [](double t) { return 950 + 1100 * t / 0.14 + 120 * std::sin(2 * kPi * 38 * t); });
        ApplyEnvelope(chirp, [](double t) { return std::sin(kPi * t / 0.14); });
        MixInto(out, chirp, at, 0.35);
    }
    // Ends at 0.78 s, just inside the 0.8 s effect.
    MixInto(out, Growl(r, 0.3, 140, 650), 0.48, 0.9);
    out = Room(out, 0.6, 0.4, 0.15, 0.1);
    // Room has stretched the signal to 0.9 s. Cutting it back first makes the release run from 0.7
    // to 0.8 s; the other way round, the fade would be partly cut off.
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.1);
    return Mono(out);
}

// An egg is laid: a wet plop and the wyrm's low growl.
sStereoSignal EggLaid(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.8;
    // The pitch shoots from 140 to 660 Hz in 40 ms and then holds, while the envelope is already
    // dying away.
    tMonoSignal plop = Tone(0.12, [](double t) { return 140 + 520 * std::min(1.0, t / 0.04); });
    ApplyEnvelope(plop, [](double t) { return std::min(1.0, t / 0.003) * std::exp(-t / 0.03); });
    tMonoSignal squelch = WhiteNoise(0.2, r);
    Filter(
        squelch, eFilter::BandPass, [](double t) { return 400 + 1500 * t; }, 2);
    ApplyDecay(squelch, 0.04);
    tMonoSignal out;
    MixInto(out, plop, 0, 1.0);
    MixInto(out, squelch, 0.01, 0.6);
    MixInto(out, Growl(r, 0.6, 62, 320), 0.15, 1.6);
    Saturate(out, 1.3);
    out = Room(out, 0.7, 0.4, 0.15, 0.1);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.12);
    return Mono(out);
}

} // namespace

void AddBossEffects(std::vector<sEffect>& effects)
{
    // The first false marks the effect as mono, which must match a recipe that returns Mono and so
    // fills only the left side.
    effects.push_back({"kevrod_fire", false, -13, false, LightningCrackle});
    effects.push_back({"kevrod_egg", false, -12, false, EggHatch});
    effects.push_back({"kevrod_layegg", false, -12, false, EggLaid});
}
