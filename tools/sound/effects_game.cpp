// The play field's sounds: the marker, catapults, towers, the clock and the black dragon.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/effect_kit.h"
#include "tools/sound/loop_fold.h"

namespace
{

// Builds nine play-field sounds from synthesised tones, filtered noise and soundfont notes. The
// kit supplies the random generator and the instruments; a builder shapes its layers one by one,
// mixes them at set times and gains, and returns a stereo signal. AddGameEffects then lists the
// builders with the settings the generator needs. Where a sound is trimmed, the release fade comes
// after the trim, so the cut end still fades out instead of clicking. All noise within a sound
// draws on one random sequence, so adding or moving a draw changes the noise that follows it.
constexpr double kPi = std::numbers::pi;

// A short knock of noise through a resonance: clicks, hits and ratchet teeth.
tMonoSignal Knock(contentgen::cRandom& r, double hertz, double q, double decay, double seconds = 0.08)
{
    // The decay comes before the filter on purpose: the noise is only a brief strike, and the
    // resonance rings on after it. A higher q rings longer and sounds more pitched.
    tMonoSignal s = WhiteNoise(seconds, r);
    ApplyDecay(s, decay);
    Filter(s, eFilter::BandPass, hertz, q);
    return s;
}

// A harp sweeping two octaves up the key, landing on an open chord: land won.
sStereoSignal PlayerCapture(cEffectKit& kit)
{
    using namespace keys;
    const double length = 0.85;
    const int run[] = {D4, E4, F4, G4, A4, B4, C5, D5, E5, F5, G5, A5, B5, C6, D6};
    std::vector<sNote> notes;
    // Notes start 22 ms apart, so the fifteenth begins at 0.308 s, just before the chord at 0.36
    // s. Over the run the third value climbs from 70 to 98 and the last from -50 to 48.
    for (int i = 0; i < 15; ++i)
        notes.push_back({0.022 * i, run[i], 70 + 2 * i, 0.4, -50 + 7 * i});
    for (int key : {D5, A5, D6, E6})
        notes.push_back({0.36, key, 104, 0.45, key == D5 ? -20 : 20});
    sStereoSignal out = kit.Instrument(0, 46, notes, length, 50);
    sStereoSignal bell =
        kit.Instrument(0, 8, {{0.36, D6, 70, 0.4, -25}, {0.36, A6, 60, 0.4, 25}}, length, 50);
    // The two channels differ, so each gets its own bell, trim and fade; the same length and
    // release on both keeps them matched.
    for (int side = 0; side < 2; ++side)
    {
        tMonoSignal& c = side ? out.right : out.left;
        MixInto(c, side ? bell.right : bell.left, 0, 0.6);
        TrimTo(c, length);
        ApplyAttackRelease(c, 0, 0.25);
    }
    return out;
}

// A magic zap that falls away into a low thud: the marker is struck down.
sStereoSignal PlayerDie(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 1.0;
    tMonoSignal zap = Tone(
        0.65, [](double t) { return 1700 * std::exp(-t * 5.5) + 70; }, eWave::Saw);
    tMonoSignal ring = Tone(
        0.65, [](double t) { return 2300 * std::exp(-t * 4.0) + 90; }, eWave::Square);
    // Multiplying by the second sweep adds sum and difference tones, which give the zap its
    // metallic edge. The loop indexes ring by zap's size, so both tones must keep the same
    // duration.
    for (size_t i = 0; i < zap.size(); ++i)
        zap[i] = 0.6f * zap[i] + 0.25f * zap[i] * ring[i];
    Filter(
        zap, eFilter::LowPass, [](double t) { return 6000 * std::exp(-t * 3.0) + 300; }, 1.5);
    ApplyEnvelope(zap, [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t * 2.5); });
    tMonoSignal crackle = WhiteNoise(0.2, r);
    ApplyDecay(crackle, 0.05);
    Filter(crackle, eFilter::HighPass, 3000, 0.8);
    tMonoSignal thud = Tone(0.45, [](double t) { return 40 + 45 * std::exp(-t * 18); });
    ApplyEnvelope(thud, [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t / 0.12); });
    tMonoSignal dust = WhiteNoise(0.4, r);
    ApplyDecay(dust, 0.08);
    Filter(dust, eFilter::LowPass, 260, 0.9);
    tMonoSignal out;
    MixInto(out, zap, 0, 0.8);
    MixInto(out, crackle, 0, 0.35);
    // Thud and dust share the 0.5 s start so they are heard as one impact. By then the zap's
    // envelope has dropped to about 0.29, which leaves room for them.
    MixInto(out, thud, 0.5, 1.4);
    MixInto(out, dust, 0.5, 1.2);
    Saturate(out, 1.4);
    out = Room(out, 0.8, 0.4, 0.2, 0.3);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.2);
    return Mono(out);
}

// A horn call on the tonic and fifth as the beacon's brazier catches with a whoomph.
sStereoSignal CatapultTrigger(cEffectKit& kit)
{
    using namespace keys;
    const double length = 0.8;
    tMonoSignal horn = kit.InstrumentMono(
        0, 60, {{0, D4, 100, 0.14}, {0.15, A4, 112, 0.42}, {0.15, D4, 80, 0.42}}, length, 40);
    tMonoSignal fire = WhiteNoise(length, kit.Random());
    // The cutoff opens from 180 Hz to roughly 2000 Hz at 0.12 s, then sinks again as the
    // exponential takes over: the flame flares up and settles.
    Filter(
        fire, eFilter::LowPass,
        [](double t) { return 180 + 2600 * std::min(1.0, t / 0.12) * std::exp(-t * 3); }, 1.4);
    ApplyEnvelope(fire, [](double t) { return std::min(1.0, t / 0.08) * std::exp(-t * 4.5); });
    MixInto(horn, fire, 0, 0.12);
    TrimTo(horn, length);
    ApplyAttackRelease(horn, 0, 0.2);
    return Mono(horn);
}

// The catapult turning on its base: ratchet teeth and a wooden creak, built as an exact
// 1.5 s loop (every modulation repeats with the loop, and the ringing past the end is
// folded onto its start).
sStereoSignal CatapultTurn(cEffectKit& kit)
{
    const double loop = 1.5;
    contentgen::cRandom& r = kit.Random();
    tMonoSignal out(SecondsToSamples(loop + 0.3), 0.0f);
    for (int tooth = 0; tooth < 12; ++tooth)
    {
        // Twelve teeth over 1.5 s fall 0.125 s apart, and the small random offset keeps them from
        // sounding mechanical. Each tooth is a bright click over a lower, longer wooden knock.
        const double at = tooth * loop / 12 + r.Unit() * 0.006;
        MixInto(out, Knock(r, 2400 + 300 * r.Range(-1, 1), 4, 0.003), at, 0.8);
        MixInto(out, Knock(r, 420, 6, 0.012, 0.1), at, 0.7);
    }
    // The pitch wobbles run 2 and 7 whole cycles per loop, and the 150 Hz centre makes 225 cycles
    // in 1.5 s. A fractional count would put a jump in the waveform at the seam, so check this
    // when changing the loop length or the pitch.
    tMonoSignal creak = Tone(
        loop + 0.3,
        [loop](double t)
        { return 150 + 25 * std::sin(2 * kPi * t / loop * 2) + 8 * std::sin(2 * kPi * t / loop * 7); },
        eWave::Saw);
    Filter(creak, eFilter::BandPass, 900, 3);
    // The swell is zero at 0, 0.75 and 1.5 s and peaks halfway between, giving two creaks per loop
    // with silence at the seam. Squaring it narrows each creak.
    ApplyEnvelope(creak,
                  [loop](double t)
                  {
                      const double swell = 0.5 - 0.5 * std::cos(2 * kPi * t / loop * 2);
                      return 0.35 * swell * swell;
                  });
    MixInto(out, creak, 0, 1.0);
    // The fold also cuts the signal to the loop length, so no trim or release follows; a fade here
    // would be heard as a gap on each repeat.
    FoldTail(out, SecondsToSamples(loop));
    return Mono(out);
}

// The arm slams the crossbar with a wooden thump and the stone whooshes away.
sStereoSignal CatapultShoot(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.85;
    tMonoSignal thump = Tone(0.3, [](double t) { return 70 + 60 * std::exp(-t * 25); });
    ApplyEnvelope(thump, [](double t) { return std::min(1.0, t / 0.003) * std::exp(-t / 0.07); });
    tMonoSignal wood = Knock(r, 320, 2.5, 0.03, 0.25);
    tMonoSignal rope = Pluck(0.4, 98, 0.6, 0.2, r);
    ApplyDecay(rope, 0.08);
    tMonoSignal whoosh = WhiteNoise(length, r);
    // The centre rises from 350 Hz to 1750 Hz at 0.35 s and returns by 0.7 s. Without the min, the
    // sine would turn negative after that and give about -520 Hz at 0.85 s.
    Filter(
        whoosh, eFilter::BandPass,
        [](double t) { return 350 + 1400 * std::sin(kPi * std::min(1.0, t / 0.7)); }, 1.6);
    // The clamp keeps the whoosh silent until 0.05 s and again after 0.75 s, with the peak at 0.4
    // s. The squared sine starts and ends with a flat slope, so neither end is abrupt.
    ApplyEnvelope(whoosh,
                  [](double t)
                  {
                      const double x = std::clamp((t - 0.05) / 0.7, 0.0, 1.0);
                      return std::sin(kPi * x) * std::sin(kPi * x);
                  });
    tMonoSignal out;
    MixInto(out, thump, 0, 1.3);
    MixInto(out, wood, 0, 2.0);
    MixInto(out, rope, 0.01, 0.5);
    MixInto(out, whoosh, 0, 0.9);
    Saturate(out, 1.2);
    out = Room(out, 0.7, 0.5, 0.15, 0.2);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.15);
    return Mono(out);
}

// A bow string's twang and the arrow's hiss: a tower fires.
sStereoSignal TowerShoot(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.3;
    tMonoSignal string = Pluck(length, KeyToHertz(keys::D3), 0.45, 0.4, r);
    ApplyDecay(string, 0.09);
    Filter(string, eFilter::LowPass, 3500, 0.8);
    tMonoSignal twang = Tone(
        length, [](double t) { return 190 + 260 * std::exp(-t * 40); }, eWave::Triangle);
    ApplyDecay(twang, 0.05);
    tMonoSignal hiss = WhiteNoise(0.16, r);
    // The centre falls in a straight line, from 5000 Hz to 3080 Hz over the 0.16 s of hiss. It
    // would reach zero near 0.42 s, so a longer hiss needs a gentler slope.
    Filter(
        hiss, eFilter::BandPass, [](double t) { return 5000 - 12000 * t; }, 1.2);
    ApplyEnvelope(hiss, [](double t) { return std::sin(kPi * t / 0.16); });
    tMonoSignal out;
    MixInto(out, string, 0, 0.9);
    MixInto(out, twang, 0, 0.5);
    MixInto(out, Knock(r, 1500, 3, 0.004), 0, 0.8);
    MixInto(out, hiss, 0.02, 0.12);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.08);
    return Mono(out);
}

// A tower bursts: a hard crack, a deep rumble, then stones tumbling and settling.
sStereoSignal TowerDestroy(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 1.2;
    tMonoSignal crack = WhiteNoise(0.06, r);
    ApplyDecay(crack, 0.012);
    tMonoSignal rumble = WhiteNoise(length, r);
    // Two low-pass passes in a row cut the highs more steeply than one. Little of the noise is
    // left after them, hence the high mix gain of 3.5 below.
    Filter(rumble, eFilter::LowPass, 170, 0.9);
    Filter(rumble, eFilter::LowPass, 220, 0.7);
    ApplyEnvelope(rumble, [](double t) { return std::min(1.0, t / 0.02) * std::exp(-t / 0.35); });
    tMonoSignal boom = Tone(0.8, [](double t) { return 42 + 30 * std::exp(-t * 10); });
    ApplyEnvelope(boom, [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t / 0.22); });
    tMonoSignal stones(SecondsToSamples(length), 0.0f);
    // The random part of the gap grows with t, so the stones fall densely at first and then thin
    // out. The fixed 0.008 s guarantees that the loop advances, and stopping before 1.0 keeps the
    // level factor (1 - t) above zero.
    for (double t = 0.05; t < 1.0; t += 0.008 + 0.06 * t * r.Unit() + 0.01 * r.Unit())
    {
        const double level = (1.0 - t) * (0.4 + 0.6 * r.Unit());
        MixInto(stones, Knock(r, 700 + 2600 * r.Unit(), 3 + 4 * r.Unit(), 0.004 + 0.006 * r.Unit()), t,
                level);
    }
    tMonoSignal out;
    MixInto(out, crack, 0, 0.9);
    MixInto(out, rumble, 0, 3.5);
    MixInto(out, boom, 0, 1.1);
    MixInto(out, stones, 0, 0.9);
    Saturate(out, 1.5);
    out = Room(out, 0.9, 0.45, 0.2, 0.3);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.25);
    return Mono(out);
}

// A clock's tick with a small bell on the key's fifth: the last seconds run out.
sStereoSignal Countdown(cEffectKit& kit)
{
    const double length = 0.3;
    // The tick is also the buffer the bell is mixed into, so it is made at the full 0.3 s rather
    // than Knock's default length.
    tMonoSignal tick = Knock(kit.Random(), 2600, 7, 0.004, length);
    tMonoSignal bell =
        Partials(length, KeyToHertz(keys::A5), {{1, 0.5, 0.1}, {2.76, 0.25, 0.05}, {5.4, 0.12, 0.03}});
    MixInto(tick, bell, 0.004, 0.6);
    ApplyAttackRelease(tick, 0.0005, 0.06);
    return Mono(tick);
}

// A dragon's throat roar wrapped in a rushing burst of flame.
sStereoSignal DragonFireball(cEffectKit& kit)
{
    contentgen::cRandom& r = kit.Random();
    const double length = 0.8;
    tMonoSignal roar = Tone(
        length, [](double t) { return 95 + 25 * std::sin(kPi * t / 0.8) + 6 * std::sin(2 * kPi * 31 * t); },
        eWave::Saw);
    tMonoSignal grit = WhiteNoise(length, r);
    Filter(grit, eFilter::LowPass, 900, 0.7);
    // The grit varies the roar's loudness around 0.7 instead of being added to it, so it is heard
    // as roughness in the voice. Both signals must have the same length, as one index reads them.
    for (size_t i = 0; i < roar.size(); ++i)
        roar[i] = roar[i] * (0.7f + 0.6f * grit[i]);
    Filter(
        roar, eFilter::BandPass, [](double t) { return 520 + 300 * std::sin(kPi * t / 0.8); }, 2.0);
    ApplyEnvelope(roar, [](double t) { return std::min(1.0, t / 0.06) * std::exp(-t * 2.2); });
    tMonoSignal flame = WhiteNoise(length, r);
    // The centre climbs to about 2560 Hz at 0.25 s and has sunk to about 1400 Hz by the end, so
    // the flame bursts open and then dulls.
    Filter(
        flame, eFilter::BandPass,
        [](double t) { return 500 + 3000 * std::min(1.0, t / 0.25) * std::exp(-t * 1.5); }, 0.9);
    ApplyEnvelope(flame, [](double t) { return std::min(1.0, t / 0.1) * std::exp(-t * 3.0); });
    tMonoSignal out;
    MixInto(out, roar, 0, 1.4);
    MixInto(out, flame, 0, 0.8);
    // Sparse, faint clicks make the flame crackle. The gap of at least 0.02 s limits them to 28.
    for (double t = 0.05; t < 0.6; t += 0.02 + 0.05 * r.Unit())
        MixInto(out, Knock(r, 3500, 2, 0.002, 0.02), t, 0.3 * r.Unit());
    Saturate(out, 1.6);
    out = Room(out, 0.7, 0.5, 0.15, 0.2);
    TrimTo(out, length);
    ApplyAttackRelease(out, 0, 0.2);
    return Mono(out);
}

} // namespace

void AddGameEffects(std::vector<sEffect>& effects)
{
    // The fields are the output file's name, whether both channels are written, the target
    // loudness in decibels, whether the sound loops, and its builder. Only the capture sound has
    // differing channels, so only it is marked stereo; for the others the left channel alone is
    // measured and written.
    effects.push_back({"player_capture", true, -12, false, PlayerCapture});
    effects.push_back({"player_die", false, -6, false, PlayerDie});
    effects.push_back({"catapult_trigger", false, -12, false, CatapultTrigger});
    effects.push_back({"catapult_turn", false, -22, true, CatapultTurn});
    effects.push_back({"catapult_shoot", false, -7, false, CatapultShoot});
    effects.push_back({"tower_shoot", false, -19, false, TowerShoot});
    effects.push_back({"tower_destroy", false, -6, false, TowerDestroy});
    effects.push_back({"countdown", false, -17, false, Countdown});
    effects.push_back({"dragon_fireball", false, -11, false, DragonFireball});
}
