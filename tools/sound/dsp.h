// Building blocks of the synthesised sound effects: oscillators, envelopes, filters,
// noise, plucked strings and a small room. Every function works on mono signals at
// 44.1 kHz; times are in seconds, frequencies in hertz.
#pragma once

#include <functional>

#include "tools/contentgen/random.h"
#include "tools/sound/stereo_signal.h"

double KeyToHertz(double midiKey);

// A tone whose frequency may change over time (a sweep); phase is kept continuous.
enum class eWave
{
    Sine,
    Triangle,
    Saw,
    Square
};
tMonoSignal Tone(double seconds, const std::function<double(double)>& hertz, eWave wave = eWave::Sine);
// A sum of sine partials: each {ratio to the base, level, decay time constant}.
struct sPartial
{
    double ratio, level, decay;
};
tMonoSignal Partials(double seconds, double baseHertz, const std::vector<sPartial>& partials);
tMonoSignal WhiteNoise(double seconds, contentgen::cRandom& random);
// A plucked string (Karplus-Strong): brightness 0..1 sets the filter in the loop,
// sustain 0..1 how long it rings.
tMonoSignal Pluck(double seconds, double hertz, double brightness, double sustain,
                  contentgen::cRandom& random);

// Envelopes: attack and release in seconds; Decay multiplies by exp(-t / timeConstant).
void ApplyAttackRelease(tMonoSignal& s, double attack, double release);
void ApplyDecay(tMonoSignal& s, double timeConstant);
void ApplyEnvelope(tMonoSignal& s, const std::function<double(double)>& gainAt);

// Resonant filters (two-pole, RBJ); the cutoff may move over time.
enum class eFilter
{
    LowPass,
    HighPass,
    BandPass
};
void Filter(tMonoSignal& s, eFilter type, const std::function<double(double)>& hertz, double q);
void Filter(tMonoSignal& s, eFilter type, double hertz, double q);

// A small room: a few combs and all-passes; mix is the share of the wet signal.
// The result is longer than the input by tailSeconds.
tMonoSignal Room(const tMonoSignal& s, double size, double damping, double mix, double tailSeconds);

// Soft saturation for weight (drive 1 = gentle).
void Saturate(tMonoSignal& s, double drive);

// Adds src into dst starting at the given time, growing dst when needed.
void MixInto(tMonoSignal& dst, const tMonoSignal& src, double atSeconds, double gain = 1.0);
void TrimTo(tMonoSignal& s, double seconds);
