// What the mixer costs: 32 looping effects of assorted formats plus the music
// stream, mixed one second of audio at a time in callback-sized pieces.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio_device.h"

namespace
{

// A linear congruential generator that wraps modulo 2^32 and keeps bits 16 to 23 of each state.
// The same seed gives the same bytes, so runs mix identical data.
std::vector<uint8_t> Noise(size_t bytes, uint32_t seed)
{
    std::vector<uint8_t> out(bytes);
    for (uint8_t& b : out)
    {
        seed = seed * 214013u + 2531011u;
        b = uint8_t(seed >> 16);
    }
    return out;
}

sAudioFormat Pcm(uint16_t channels, uint32_t rate, uint16_t bits)
{
    // Bytes per frame: stereo 16-bit gives 2 * 16 / 8 = 4, so 44100 Hz comes to 176400 bytes a
    // second.
    const uint16_t align = uint16_t(channels * bits / 8);
    return {kAudioFormatPcm, channels, rate, rate * align, align, bits};
}

void MixOneSecond(benchmark::State& state)
{
    auto device = cAudioDevice::OpenCapturing();
    const sAudioFormat formats[] = {Pcm(1, 44100, 16), Pcm(2, 44100, 16), Pcm(1, 22050, 16),
                                    Pcm(1, 22050, 8)};
    std::vector<std::unique_ptr<cAudioBuffer>> voices;
    const int effects = int(state.range(0));
    for (int i = 0; i < effects; ++i)
    {
        // The formats take turns, so 32 effects are eight of each.
        const sAudioFormat& format = formats[i % 4];
        // Half a second of sound in whatever format: 44100 bytes for mono 16-bit at 44100 Hz,
        // 11025 for the 8-bit one.
        voices.push_back(device->CreateBuffer(format, Noise(format.avgBytesPerSec / 2, uint32_t(i))));
        voices.back()->SetVolume(-300);
        voices.back()->Play(true);
    }
    auto music = device->CreateBuffer(Pcm(2, 44100, 16), Noise(4u << 20, 99));
    // The last byte of each half of the 4 MiB buffer.
    music->SetNotifications({(2u << 20) - 1, (4u << 20) - 1});
    music->Play(true);

    constexpr size_t kCallbackFrames = 1024;
    for (auto _ : state)
    {
        // Rounds up to whole pieces, so an iteration can mix slightly over a second.
        for (size_t done = 0; done < kMixRate; done += kCallbackFrames)
            benchmark::DoNotOptimize(device->Capture(kCallbackFrames).data());
    }
    // Seconds of audio mixed per second of CPU.
    state.counters["audio_s_per_cpu_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// Arg(0) mixes the music alone, the baseline for the cost of the 32 effects.
BENCHMARK(MixOneSecond)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
