// Audio as float samples at 44.1 kHz, the rate of every sound and track of the game.
#pragma once

#include <cstddef>
#include <vector>

constexpr int kSampleRate = 44100;

using tMonoSignal = std::vector<float>;

struct sStereoSignal
{
    tMonoSignal left, right;
    size_t Length() const { return left.size(); }
    void Resize(size_t n)
    {
        left.resize(n, 0.0f);
        right.resize(n, 0.0f);
    }
};

inline size_t SecondsToSamples(double seconds)
{
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}
