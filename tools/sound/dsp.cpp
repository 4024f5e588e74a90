/*
 * Builds mono signals sample by sample and reshapes them. Sources such as Tone and Pluck return a
 * new signal, envelopes and filters work in place, and MixInto layers the results. A release is
 * measured back from the signal's current end, so changes of length come before it. No state
 * outlives a call except the caller's random generator, which noise and plucks advance.
 */
#include "tools/sound/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Time(size_t i)
{
    return static_cast<double>(i) / kSampleRate;
}

// Phase counts cycles, from 0 up to 1. Sine starts at 0, but Triangle and Square start at +1 and
// Saw at -1, so those need an attack to begin without a click.
double WaveAt(eWave wave, double phase)
{
    switch (wave)
    {
    case eWave::Sine:
        return std::sin(kTwoPi * phase);
    case eWave::Triangle:
        return 4.0 * std::fabs(phase - 0.5) - 1.0;
    case eWave::Saw:
        return 2.0 * phase - 1.0;
    case eWave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    }
    return 0;
}

// Holds the last two inputs and outputs, so one instance serves one signal. Design replaces only
// the coefficients, which lets the cutoff move without restarting the filter.
struct sBiquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Design(eFilter type, double hertz, double q)
    {
        // The upper clamp, 19845 Hz at 44.1 kHz, keeps w below pi, so alpha stays positive and the
        // feedback stable; q must be above zero.
        const double w = kTwoPi * std::clamp(hertz, 10.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        switch (type)
        {
        case eFilter::LowPass:
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case eFilter::HighPass:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        case eFilter::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        }
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double Run(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

} // namespace

double KeyToHertz(double midiKey)
{
    return 440.0 * std::pow(2.0, (midiKey - 69.0) / 12.0);
}

tMonoSignal Tone(double seconds, const std::function<double(double)>& hertz, eWave wave)
{
    tMonoSignal s(SecondsToSamples(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i)
    {
        s[i] = static_cast<float>(WaveAt(wave, phase));
        // Adding up steps keeps the wave unbroken during a sweep; frequency times time computed
        // afresh would make the phase jump.
        phase += hertz(Time(i)) / kSampleRate;
        phase -= std::floor(phase);
    }
    return s;
}

tMonoSignal Partials(double seconds, double baseHertz, const std::vector<sPartial>& partials)
{
    tMonoSignal s(SecondsToSamples(seconds), 0.0f);
    for (const sPartial& p : partials)
    {
        const double step = kTwoPi * baseHertz * p.ratio / kSampleRate;
        // Too close to half the sample rate, where a sine would fold back: base 5000 with ratio 4
        // gives 20000 and is skipped.
        if (baseHertz * p.ratio >= kSampleRate * 0.45)
            continue;
        for (size_t i = 0; i < s.size(); ++i)
            s[i] += static_cast<float>(p.level * std::sin(step * i) * std::exp(-Time(i) / p.decay));
    }
    return s;
}

tMonoSignal WhiteNoise(double seconds, contentgen::cRandom& random)
{
    tMonoSignal s(SecondsToSamples(seconds));
    for (float& v : s)
        v = static_cast<float>(random.Range(-1, 1));
    return s;
}

tMonoSignal Pluck(double seconds, double hertz, double brightness, double sustain,
                  contentgen::cRandom& random)
{
    tMonoSignal s(SecondsToSamples(seconds));
    const double period = kSampleRate / hertz;
    // The line holds whole samples and the all-pass supplies the rest: 440 Hz has a period of
    // 100.23 samples, so n is 100 and the coefficient about 0.63.
    const size_t n = std::max<size_t>(2, static_cast<size_t>(period));
    const double frac = period - n; // fine tuning through a one-pole all-pass
    const double allpass = (1 - frac) / (1 + frac);
    std::vector<double> line(n);
    double low = 0;
    for (double& v : line)
    {
        low += (random.Range(-1, 1) - low) * (0.3 + 0.7 * brightness); // a softer pick is darker
        v = low;
    }
    // Gain per trip round the line. At 440 Hz, about 440 trips a second leave 1% of the level at
    // sustain 0 and 96% at sustain 1, before the filter's own loss.
    const double feedback = 0.990 + 0.0099 * sustain;
    double apState = 0, apIn = 0, prev = 0;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const size_t at = i % n;
        const double current = line[at];
        // The weights add up to 1: brightness 1 passes the sample on alone, 0 averages it with its
        // neighbour, so high partials die first.
        const double averaged =
            (current * (0.5 + 0.5 * brightness) + prev * (0.5 - 0.5 * brightness)) * feedback;
        prev = current;
        const double tuned = allpass * averaged + apIn - allpass * apState;
        apIn = averaged;
        apState = tuned;
        line[at] = tuned;
        s[i] = static_cast<float>(current);
    }
    return s;
}

void ApplyEnvelope(tMonoSignal& s, const std::function<double(double)>& gainAt)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(s[i] * gainAt(Time(i)));
}

// Where attack and release overlap their gains multiply; a zero for either skips it and its
// division.
void ApplyAttackRelease(tMonoSignal& s, double attack, double release)
{
    const double length = Time(s.size());
    ApplyEnvelope(s,
                  [&](double t)
                  {
                      double g = 1;
                      if (attack > 0 && t < attack)
                          g = t / attack;
                      if (release > 0 && t > length - release)
                          g *= std::max(0.0, (length - t) / release);
                      return g;
                  });
}

void ApplyDecay(tMonoSignal& s, double timeConstant)
{
    ApplyEnvelope(s, [&](double t) { return std::exp(-t / timeConstant); });
}

void Filter(tMonoSignal& s, eFilter type, const std::function<double(double)>& hertz, double q)
{
    sBiquad f;
    for (size_t i = 0; i < s.size(); ++i)
    {
        // New coefficients about every 0.7 ms follow a moving cutoff without a sine and cosine per
        // sample.
        if (i % 32 == 0)
            f.Design(type, hertz(Time(i)), q);
        s[i] = static_cast<float>(f.Run(s[i]));
    }
}

void Filter(tMonoSignal& s, eFilter type, double hertz, double q)
{
    Filter(
        s, type, [hertz](double) { return hertz; }, q);
}

// Six combs side by side build the echoes, then three all-passes in a row smear them into a tail.
tMonoSignal Room(const tMonoSignal& s, double size, double damping, double mix, double tailSeconds)
{
    static const int kComb[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int kAllPass[] = {556, 441, 341};
    tMonoSignal dry = s;
    dry.resize(s.size() + SecondsToSamples(tailSeconds), 0.0f);
    tMonoSignal wet(dry.size(), 0.0f);
    for (int length : kComb)
    {
        // The extra sample keeps the line from being empty, which the modulo needs. At size 0.6
        // the shortest comb holds 670 samples, so its first echo comes after 15 ms.
        std::vector<double> line(static_cast<size_t>(length * size) + 1, 0.0);
        double low = 0;
        for (size_t i = 0; i < dry.size(); ++i)
        {
            const size_t at = i % line.size();
            const double out = line[at];
            low = out * (1 - damping) + low * damping;
            // The loop returns the low-passed echo, so repeats grow darker, and 0.84 makes them
            // die away.
            line[at] = dry[i] * 0.015 + low * 0.84;
            wet[i] += static_cast<float>(out);
        }
    }
    for (int length : kAllPass)
    {
        std::vector<double> line(static_cast<size_t>(length * size) + 1, 0.0);
        for (size_t i = 0; i < wet.size(); ++i)
        {
            const size_t at = i % line.size();
            const double delayed = line[at];
            // Reads wet before the next line overwrites it, since each all-pass works in place on
            // the previous one's output.
            line[at] = wet[i] + delayed * 0.5;
            wet[i] = static_cast<float>(delayed - wet[i]);
        }
    }
    for (size_t i = 0; i < dry.size(); ++i)
        dry[i] = static_cast<float>(dry[i] * (1 - mix) + wet[i] * mix * 3.0);
    return dry;
}

void Saturate(tMonoSignal& s, double drive)
{
    const double norm = std::tanh(drive);
    for (float& v : s)
        v = static_cast<float>(std::tanh(v * drive) / norm);
}

void MixInto(tMonoSignal& dst, const tMonoSignal& src, double atSeconds, double gain)
{
    const size_t at = SecondsToSamples(atSeconds);
    if (dst.size() < at + src.size())
        dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[at + i] += static_cast<float>(src[i] * gain);
}

void TrimTo(tMonoSignal& s, double seconds)
{
    s.resize(SecondsToSamples(seconds), 0.0f);
}
