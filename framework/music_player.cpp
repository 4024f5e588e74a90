#include "framework/music_player.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "framework/attenuation.h"
#include "framework/sound_manager.h"
#include "platform/system.h"

cMusicPlayer* g_MusicPlayer = nullptr;

namespace
{

// The worker looks at the notifications this often when it has nothing to do,
// well within the time a half plays.
constexpr std::chrono::milliseconds kWorkerIdle{500};

} // namespace

cMusicPlayer::cMusicPlayer() : cMusicPlayer(g_SoundManager ? g_SoundManager->GetDevice() : nullptr) {}

cMusicPlayer::cMusicPlayer(std::shared_ptr<cAudioDevice> device_)
    : device(std::move(device_)), pcmBlock(kHalfBytes, 0)
{
    if (!device)
        return;
    buffer = device->CreateBuffer(StereoPcm16(kMixRate), kBufferBytes);
    if (!buffer)
        return;
    // Raised when the last byte of each half has played.
    if (!buffer->SetNotifications({kHalfBytes - 1, kBufferBytes - 1}))
        return;
    threadRunning = true;
    worker = std::thread(&cMusicPlayer::MusicThread, this);
}

cMusicPlayer::~cMusicPlayer()
{
    {
        std::lock_guard guard(sleepLock);
        threadRunning = false;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void cMusicPlayer::Play(const char* path, int mode)
{
    std::lock_guard guard(decoderLock);
    Switch(path, mode);
}

void cMusicPlayer::Switch(const char* path, int mode)
{
    if (!buffer)
        return;
    if (path)
        queuedFile = path;
    if (stream.size == 0)
        mode = 2;
    if (mode == 2)
    {
        buffer->Stop();
        // A refill the old track asked for would overwrite the new track's start.
        buffer->TakeNotification(0);
        buffer->TakeNotification(1);
        OpenQueued(true);
        switchRequest = false;
    }
    else if (mode == 1)
    {
        switchRequest = true;
    }
}

bool cMusicPlayer::ReadQueuedFile()
{
    const std::string path = std::move(*queuedFile);
    queuedFile.reset();
    // Paths may be written with the original backslashes.
    std::ifstream file(platform::NativePath(path.c_str()), std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff length = file.tellg();
    if (length <= 0 || uint64_t(length) > kMaxFileBytes)
        return false;

    // The current stream reads this memory, which is about to be overwritten
    // (and may move): it ends here, even if the read then fails.
    if (stream.size != 0)
        decoder.Clear();
    stream = sMemoryStream{};
    if (fileData.size() < size_t(length))
        fileData.resize(size_t(length));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(fileData.data()), length))
    {
        // No stream is open now: the next one starts as the first did.
        restartOnOpen = 1;
        return false;
    }
    stream = sMemoryStream{fileData.data(), int32_t(length), 0};
    return true;
}

void cMusicPlayer::OpenQueued(bool restart)
{
    if (!buffer || !queuedFile)
        return;
    const bool wasOpen = stream.size != 0;
    // A file that cannot be opened is dropped and the current stream goes on.
    if (!ReadQueuedFile())
        return;
    if (wasOpen && restart)
        restartOnOpen = 1;
    if (!decoder.Open(&stream))
        return;
    if (restartOnOpen)
    {
        Decode();
        restartOnOpen = 0;
    }
    if (!buffer->IsPlaying())
    {
        FillHalf(0);
        FillHalf(1);
        buffer->SetPosition(0);
        buffer->Play(true);
    }
}

void cMusicPlayer::Decode()
{
    if (!buffer)
        return;
    size_t filled = 0;
    // Set by a rewind, cleared by samples: a second end straight after a rewind
    // means the track has nothing to play, and rewinding again would never end.
    bool rewoundWithoutSamples = false;
    while (filled < kHalfBytes)
    {
        const long got = decoder.Read(pcmBlock.data() + filled, int(kHalfBytes - filled));
        if (got > 0)
        {
            filled += size_t(got);
            rewoundWithoutSamples = false;
            continue;
        }
        // A decoding error cuts the block short; the rest keeps what it held.
        if (got < 0)
            return;
        if (rewoundWithoutSamples)
            break;
        if (queuedFile)
        {
            OpenQueued(false);
        }
        else
        {
            if (!decoder.Rewind())
                break;
            rewoundWithoutSamples = true;
        }
    }
    // Nothing more to decode: the rest of the block is silence.
    std::fill(pcmBlock.begin() + std::ptrdiff_t(filled), pcmBlock.end(), 0);
}

void cMusicPlayer::FillHalf(int half)
{
    if (!buffer)
        return;
    buffer->Write(uint32_t(half) * kHalfBytes, pcmBlock);
    Decode();
}

void cMusicPlayer::SetVolume(float volume_)
{
    volume = volume_;
    if (buffer)
        buffer->SetVolume(AttenuationFromVolume(volume * baseVolume));
}

bool cMusicPlayer::ServeWorkerTurn()
{
    std::lock_guard guard(decoderLock);
    if (switchRequest)
    {
        Switch(nullptr, 2);
        return true;
    }
    // Half 0 first when both are due; half 1 on the next turn.
    for (int half = 0; half < 2; ++half)
    {
        if (buffer->TakeNotification(size_t(half)))
        {
            FillHalf(half);
            return true;
        }
    }
    return false;
}

void cMusicPlayer::MusicThread()
{
    platform::UnpinThread();
    while (threadRunning)
    {
        if (ServeWorkerTurn())
            continue;
        std::unique_lock sleeping(sleepLock);
        wake.wait_for(sleeping, kWorkerIdle, [this] { return !threadRunning; });
    }
}
