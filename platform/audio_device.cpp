/*
 * Drives one mixer in either of two ways: SDL's audio thread asks for blocks through MixCallback,
 * or Capture mixes on the caller's own thread. A nonzero outputId marks the first kind, and both
 * Capture and the destructor decide by it. Buffers created here share ownership of the mixer, so
 * they stay valid after the device is gone, though nothing plays them then.
 */
#include "platform/audio_device.h"

#include <SDL.h>

#include "platform/system.h"

namespace
{

// About 23 ms a callback: short enough for effects to start promptly.
constexpr Uint16 kCallbackFrames = 1024;

void MixCallback(void* userdata, Uint8* stream, int length)
{
    // SDL's audio thread was started after the main thread was pinned.
    thread_local bool unpinned = false;
    if (!unpinned)
    {
        platform::UnpinThread();
        unpinned = true;
    }
    // SDL gives the length in bytes and a stereo 16-bit frame takes 4, so 4096 bytes are 1024
    // frames.
    static_cast<cAudioMixer*>(userdata)->Mix(reinterpret_cast<int16_t*>(stream), size_t(length) / 4);
}

} // namespace

cAudioDevice::cAudioDevice(uint32_t outputId_) : mixer(std::make_shared<cAudioMixer>()), outputId(outputId_)
{
}

std::shared_ptr<cAudioDevice> cAudioDevice::OpenOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    std::shared_ptr<cAudioDevice> device(new cAudioDevice(0));
    SDL_AudioSpec want{};
    want.freq = int(kMixRate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = MixCallback;
    // A raw pointer: the device keeps the mixer alive until its destructor has closed the output.
    want.userdata = device->mixer.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device->outputId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // With outputId at 0 the destructor returns early, so this call is what balances
    // SDL_InitSubSystem.
    if (device->outputId == 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(device->outputId, 0);
    return device;
}

std::shared_ptr<cAudioDevice> cAudioDevice::OpenCapturing()
{
    return std::shared_ptr<cAudioDevice>(new cAudioDevice(0));
}

cAudioDevice::~cAudioDevice()
{
    if (outputId == 0)
        return;
    // Closing waits for a running callback, so the mixer is never left mid-mix.
    SDL_CloseAudioDevice(outputId);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<cAudioBuffer> cAudioDevice::CreateBuffer(const sAudioFormat& format,
                                                         std::span<const uint8_t> samples)
{
    // At least one whole frame is required because the mixer takes positions modulo the frame
    // count. The upper limit exists because a buffer keeps its size in 32 bits.
    if (!IsPlayableFormat(format) || samples.size() < format.blockAlign || samples.size() > UINT32_MAX)
        return nullptr;
    auto copy = std::make_shared<std::vector<uint8_t>>(samples.begin(), samples.end());
    // Drops a trailing partial frame: 10 bytes of 4-byte frames become 8.
    copy->resize(copy->size() - copy->size() % format.blockAlign);
    return std::make_unique<cAudioBuffer>(mixer, format, std::move(copy));
}

std::unique_ptr<cAudioBuffer> cAudioDevice::CreateBuffer(const sAudioFormat& format, uint32_t bytes)
{
    if (!IsPlayableFormat(format) || bytes < format.blockAlign)
        return nullptr;
    // Unsigned 8-bit samples rest at 128, not 0.
    auto silence = std::make_shared<std::vector<uint8_t>>(bytes - bytes % format.blockAlign,
                                                          format.bitsPerSample == 8 ? 128 : 0);
    return std::make_unique<cAudioBuffer>(mixer, format, std::move(silence));
}

std::vector<int16_t> cAudioDevice::Capture(size_t frames)
{
    if (outputId != 0)
        return {};
    std::vector<int16_t> out(frames * 2);
    mixer->Mix(out.data(), frames);
    return out;
}
