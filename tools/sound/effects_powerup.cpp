// The power-ups: one sound for collecting each kind, and the warning that a running
// one is about to end.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/effect_kit.h"

namespace
{

constexpr double kPi = std::numbers::pi;

// A glassy bell: inharmonic partials that die away fast at the top.
tMonoSignal GlassBell(double seconds, double hertz, double decay)
{
    return Partials(
        seconds, hertz,
        {{1, 0.6, decay}, {2.32, 0.3, decay * 0.6}, {4.25, 0.18, decay * 0.4}, {6.63, 0.1, decay * 0.25}});
}

tMonoSignal Sparkles(double seconds, double from, double to, contentgen::cRandom& r, double density)
{
    tMonoSignal out(SecondsToSamples(seconds), 0.0f);
    for (double t = 0; t < seconds - 0.05; t += density * (0.5 + r.Unit()))
    {
        const double hz = from * std::pow(to / from, t / seconds) * (1 + 0.08 * r.Range(-1, 1));
        tMonoSignal s = Tone(0.05, [hz](double) { return hz; });
        ApplyDecay(s, 0.01);
        MixInto(out, s, t, 0.3 + 0.7 * r.Unit());
    }
    return out;
}

// A shimmer that falls and fades: the power-up's magic is running out.
sStereoSignal Dissolve(cEffectKit& kit)
{
    using namespace keys;
    const double length = 1.0;
    const int fall[] = {D7, C7, A6, F6, E6, D6, C6, A5};
    tMonoSignal out(SecondsToSamples(length), 0.0f);
    for (int i = 0; i < 8; ++i)
        MixInto(out, GlassBell(0.3, KeyToHertz(fall[i]), 0.12), 0.1 * i, 0.5 - 0.04 * i);
    MixInto(out, Sparkles(length, 6000, 1500, kit.Random(), 0.02), 0, 0.3);
    ApplyEnvelope(out, [](double t) { return std::min(1.0, t / 0.02) * (1 - t); });
    out = Room(out, 0.7, 0.3, 0.3, 0.2);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.15);
    return Mono(out);
}

// Speed: a whistle that rises with a breath of wind.
sStereoSignal Speed(cEffectKit& kit)
{
    const double length = 0.7;
    auto pitch = [](double t)
    { return 700 * std::pow(3.2, std::min(1.0, t / 0.45)) * (1 + 0.015 * std::sin(2 * kPi * 9 * t)); };
    tMonoSignal whistle = Tone(length, pitch);
    ApplyEnvelope(whistle,
                  [](double t) { return std::min(1.0, t / 0.05) * std::exp(-std::max(0.0, t - 0.4) * 8); });
    tMonoSignal wind = WhiteNoise(length, kit.Random());
    Filter(wind, eFilter::BandPass, pitch, 4);
    ApplyEnvelope(wind, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.6)); });
    MixInto(whistle, wind, 0, 0.5);
    // A quick celesta flick on the key as the whistle tops out.
    using namespace keys;
    tMonoSignal flick =
        kit.InstrumentMono(0, 8, {{0.3, A5, 80, 0.3}, {0.36, D6, 88, 0.3}, {0.42, A6, 96, 0.28}}, length, 50);
    MixInto(whistle, flick, 0, 3.0);
    TrimTo(whistle, length);
    ApplyAttackRelease(whistle, 0, 0.1);
    return Mono(whistle);
}

// An extra life: a warm harp arpeggio of D major under a soft celesta.
sStereoSignal Life(cEffectKit& kit)
{
    using namespace keys;
    const double length = 0.95;
    std::vector<sNote> harp;
    const int run[] = {D4, A4, D5, D5 + 4, A5, D6};
    for (int i = 0; i < 6; ++i)
        harp.push_back({0.075 * i, run[i], 92 + 3 * i, 0.7});
    tMonoSignal out = kit.InstrumentMono(0, 46, harp, length, 40);
    tMonoSignal bell = kit.InstrumentMono(0, 8, {{0.375, D6, 70, 0.5}, {0.45, D6 + 4, 60, 0.45}}, length, 50);
    MixInto(out, bell, 0, 0.5);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.25);
    return Mono(out);
}

// Kill a monster: a blade's swish and the ring of steel.
sStereoSignal Blade(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.7;
    tMonoSignal swish = WhiteNoise(0.2, r);
    Filter(
        swish, eFilter::BandPass, [](double t) { return 900 * std::pow(9.0, t / 0.18); }, 1.8);
    ApplyEnvelope(swish, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.2)); });
    tMonoSignal ring =
        Partials(0.6, 2350, {{1, 0.5, 0.25}, {1.68, 0.35, 0.18}, {2.41, 0.25, 0.12}, {3.3, 0.15, 0.08}});
    ApplyAttackRelease(ring, 0.002, 0);
    tMonoSignal hit = WhiteNoise(0.1, r);
    ApplyDecay(hit, 0.01);
    Filter(hit, eFilter::LowPass, 1200, 0.8);
    tMonoSignal out;
    MixInto(out, swish, 0, 0.9);
    MixInto(out, hit, 0.16, 0.8);
    MixInto(out, ring, 0.16, 0.6);
    out = Room(out, 0.6, 0.4, 0.15, 0.1);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.15);
    return Mono(out);
}

// Freeze everything: a cluster of glass bells on the key, one after another.
sStereoSignal GlassCluster(cEffectKit& kit)
{
    using namespace keys;
    const double length = 1.0;
    const int cluster[] = {D6, E6, A6, C7, D7, A6};
    tMonoSignal out(SecondsToSamples(length), 0.0f);
    for (int i = 0; i < 6; ++i)
        MixInto(out, GlassBell(0.8, KeyToHertz(cluster[i]), 0.35), 0.035 * i, 0.45);
    MixInto(out, Sparkles(0.8, 9000, 5000, kit.Random(), 0.015), 0.05, 0.15);
    out = Room(out, 0.8, 0.2, 0.3, 0.3);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.25);
    return Mono(out);
}

// Freeze the towers: sharp cracks of ice, then the sheet groans as it sets.
sStereoSignal IceCrack(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.8;
    tMonoSignal out(SecondsToSamples(length), 0.0f);
    for (double at : {0.0, 0.045, 0.11, 0.2})
    {
        tMonoSignal snap = WhiteNoise(0.05, r);
        ApplyDecay(snap, 0.003);
        Filter(snap, eFilter::HighPass, 1800, 0.7);
        MixInto(out, snap, at, 1.0 - at * 2);
        tMonoSignal ping =
            Partials(0.4, 2600 + 1600 * r.Unit(), {{1, 0.4, 0.12}, {1.5, 0.2, 0.08}, {2.3, 0.1, 0.05}});
        MixInto(out, ping, at, 0.8);
    }
    tMonoSignal groan = Tone(
        0.6, [](double t) { return 620 - 300 * t + 20 * std::sin(2 * kPi * 13 * t); }, eWave::Triangle);
    Filter(groan, eFilter::BandPass, 700, 2);
    ApplyEnvelope(groan, [](double t) { return std::sin(kPi * t / 0.6) * 0.25; });
    MixInto(out, groan, 0.15, 2.5);
    out = Room(out, 0.6, 0.3, 0.2, 0.2);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.15);
    return Mono(out);
}

// Freeze the monsters: a cold, open chord that breathes in with frost.
sStereoSignal FrostChord(cEffectKit& kit)
{
    using namespace keys;
    const double length = 1.0;
    tMonoSignal out(SecondsToSamples(length), 0.0f);
    for (int key : {D5, A5, E6, A6})
    {
        for (double detune : {-0.004, 0.004})
        {
            const double hz = KeyToHertz(key) * (1 + detune);
            tMonoSignal voice = Tone(
                length, [hz](double) { return hz; }, eWave::Triangle);
            MixInto(out, voice, 0, 0.06);
        }
    }
    Filter(out, eFilter::LowPass, 4000, 0.7);
    // The chord breathed by the music's choir, so the cold sounds sung, not switched on.
    MixInto(out,
            kit.InstrumentMono(0, 52, {{0, D5, 100, 0.8}, {0, A5, 96, 0.8}, {0, E6, 90, 0.8}}, length, 60), 0,
            4.0);
    tMonoSignal frost = WhiteNoise(length, kit.Random());
    Filter(frost, eFilter::HighPass, 6000, 0.7);
    MixInto(out, frost, 0, 0.02);
    MixInto(out, GlassBell(0.6, KeyToHertz(D7), 0.2), 0, 0.3);
    ApplyEnvelope(out, [](double t) { return std::min(1.0, t / 0.08) * std::exp(-t * 1.6); });
    out = Room(out, 0.8, 0.3, 0.3, 0.2);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.3);
    return Mono(out);
}

// More time: the clock ticks four times and a bell answers.
sStereoSignal ClockBell(cEffectKit& kit)
{
    using namespace keys;
    const double length = 1.0;
    tMonoSignal out(SecondsToSamples(length), 0.0f);
    contentgen::cRandom& r = kit.Random();
    for (int i = 0; i < 4; ++i)
    {
        tMonoSignal tick = WhiteNoise(0.05, r);
        ApplyDecay(tick, 0.004);
        Filter(tick, eFilter::BandPass, i % 2 ? 2300 : 2900, 7);
        MixInto(out, tick, 0.09 * i, 1.0);
    }
    tMonoSignal bell = kit.InstrumentMono(0, 14, {{0, D5, 105, 0.6}}, 0.65, 40);
    MixInto(out, bell, 0.36, 1.0);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.3);
    return Mono(out);
}

// Invulnerable: a shield struck like a bell, with a shimmer rising around it.
sStereoSignal Shield(cEffectKit& kit)
{
    const double length = 1.0;
    const double base = KeyToHertz(keys::D3);
    tMonoSignal bong =
        Partials(length, base,
                 {{1, 0.55, 0.5}, {2.0, 0.3, 0.35}, {2.76, 0.3, 0.3}, {4.07, 0.2, 0.2}, {5.43, 0.12, 0.15}});
    tMonoSignal strike = WhiteNoise(0.03, kit.Random());
    ApplyDecay(strike, 0.004);
    Filter(strike, eFilter::LowPass, 2500, 0.8);
    MixInto(bong, strike, 0, 0.6);
    MixInto(bong, Sparkles(0.8, 1500, 7000, kit.Random(), 0.018), 0.1, 0.2);
    tMonoSignal out = Room(bong, 0.8, 0.3, 0.25, 0.2);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0.001, 0.3);
    return Mono(out);
}

} // namespace

void AddPowerUpEffects(std::vector<sEffect>& effects)
{
    effects.push_back({"powerup_dissolve", false, -19, false, Dissolve});
    effects.push_back({"powerup_1", false, -13, false, Speed});
    effects.push_back({"powerup_2", false, -13, false, Life});
    effects.push_back({"powerup_3", false, -13, false, Blade});
    effects.push_back({"powerup_4", false, -13, false, GlassCluster});
    effects.push_back({"powerup_5", false, -13, false, IceCrack});
    effects.push_back({"powerup_6", false, -13, false, FrostChord});
    effects.push_back({"powerup_7", false, -13, false, ClockBell});
    effects.push_back({"powerup_8", false, -13, false, Shield});
}
