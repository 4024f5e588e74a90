#pragma once
// The music: one Ogg Vorbis track at a time, looping, streamed through a 4 MB
// looping buffer made of two 2 MB halves (about 11.9 s each).
//
// A track is read whole into memory and decoded from there. The worker
// thread MusicThread refills whichever half has just finished playing with
// the block decoded ahead, then decodes the next one; a track that ends
// starts again, or hands over to a queued track, inside the same block.
// Play in mode 2 (what every screen uses) switches at once on the calling
// thread; mode 1 asks the worker to switch; mode 0 queues the track for when
// the current one ends. The first Play always switches at once.
//
// decoderLock is held across every open, decode and refill, so the two
// threads never share the decoder, the file memory, the queued track or the
// decoded block. The destructor stops and joins the worker before anything
// is freed. Without an audio device the player is silent but still keeps the
// volume it is given.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_device.h"
#include "platform/ogg_decoder.h"

class cMusicPlayer
{
  public:
    static constexpr uint32_t kHalfBytes = 2 * 1024 * 1024;
    static constexpr uint32_t kBufferBytes = 2 * kHalfBytes;
    // Tracks are a few megabytes; a larger file is refused unread, as a missing one is.
    static constexpr uint64_t kMaxFileBytes = 64ull << 20;

    // Plays through the sound manager's device.
    cMusicPlayer();
    // Plays through `device`, which may be null (silent).
    explicit cMusicPlayer(std::shared_ptr<cAudioDevice> device);
    ~cMusicPlayer();
    cMusicPlayer(const cMusicPlayer&) = delete;
    cMusicPlayer& operator=(const cMusicPlayer&) = delete;

    // `path` (copied; null keeps the queued one) and a mode of 0, 1 or 2.
    void Play(const char* path, int mode);
    void SetVolume(float volume);
    float GetVolume() const { return volume; }
    // A factor on the level, applied from the next SetVolume.
    void SetBaseVolume(float factor) { baseVolume = factor; }

  private:
    friend class cMusicPlayerProbe;

    // The worker's loop; each turn takes decoderLock itself.
    void MusicThread();
    bool ServeWorkerTurn();

    // These need decoderLock held.
    void Switch(const char* path, int mode);
    void OpenQueued(bool restart);
    bool ReadQueuedFile();
    void Decode();
    void FillHalf(int half);

    std::shared_ptr<cAudioDevice> device;
    uint8_t restartOnOpen = 1;
    std::vector<uint8_t> pcmBlock;
    std::optional<std::string> queuedFile;
    cOggDecoder decoder;
    sMemoryStream stream;
    std::vector<uint8_t> fileData; // only grows, to the largest track read
    std::mutex decoderLock;
    std::unique_ptr<cAudioBuffer> buffer;
    float volume = 1.0f;
    float baseVolume = 1.0f;

    std::atomic<bool> threadRunning{false};
    std::atomic<bool> switchRequest{false};
    std::mutex sleepLock;
    std::condition_variable wake;
    std::thread worker;
};

extern cMusicPlayer* g_MusicPlayer;
