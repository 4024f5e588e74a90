/*
 * Measures the level of sample buffers and scales them, with plain amplitudes and decibels linked
 * by DecibelsToGain.
 */
#include "tools/sound/signal_level.h"

#include <algorithm>
#include <cmath>

double PeakOf(const tMonoSignal& s)
{
    double peak = 0;
    for (float v : s)
        peak = std::max(peak, std::fabs(static_cast<double>(v)));
    return peak;
}

double RmsOf(const tMonoSignal& s)
{
    if (s.empty())
        return 0;
    double sum = 0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return std::sqrt(sum / s.size());
}

double DecibelsToGain(double db)
{
    return std::pow(10.0, db / 20.0);
}

// Slides a 100 ms window in steps of 10 ms and keeps the highest mean power; a shorter sound is
// measured once as a whole. Needs at least one channel, and none shorter than the first. Silence
// gives -200 dB, as the floor of 1e-20 keeps log10 finite.
double LoudnessDb(const std::vector<const tMonoSignal*>& channels)
{
    const size_t length = channels[0]->size();
    const size_t window = std::min(length, SecondsToSamples(0.1));
    const size_t hop = SecondsToSamples(0.01);
    double loudest = 0;
    for (size_t start = 0; start + window <= length; start += hop)
    {
        double sum = 0;
        for (const tMonoSignal* c : channels)
            for (size_t i = start; i < start + window; ++i)
                sum += static_cast<double>((*c)[i]) * (*c)[i];
        loudest = std::max(loudest, sum / (window * channels.size()));
        if (window == length)
            break;
    }
    return 10.0 * std::log10(std::max(loudest, 1e-20));
}

void Scale(tMonoSignal& s, double gain)
{
    for (float& v : s)
        v = static_cast<float>(v * gain);
}

void NormaliseStereo(sStereoSignal& s, double loudnessDb, double peakDb)
{
    const double rms = std::sqrt((RmsOf(s.left) * RmsOf(s.left) + RmsOf(s.right) * RmsOf(s.right)) / 2);
    const double peak = std::max(PeakOf(s.left), PeakOf(s.right));
    if (rms <= 0 || peak <= 0)
        return;
    // The smaller gain wins: if the level asks for 3 but the peak allows 2, both sides get 2,
    // which keeps their balance.
    const double gain = std::min(DecibelsToGain(loudnessDb) / rms, DecibelsToGain(peakDb) / peak);
    Scale(s.left, gain);
    Scale(s.right, gain);
}
