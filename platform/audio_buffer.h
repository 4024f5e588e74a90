#pragma once
// One playable block of samples on the mixer: what the game's sound effects
// and its music stream play through.
//
// A buffer plays once or looping from its current position; a one-shot that
// plays out stops and rewinds to 0, while Stop keeps the position. Volumes are
// hundredths of a decibel, 0 (full) down to -10000 (silence); anything outside
// is refused and the old volume stays. Duplicates share the samples, so the
// original may be destroyed while its duplicates go on playing. A buffer may
// carry notification positions: each is an auto-reset flag, raised when the
// play cursor moves past its byte and cleared when taken.
//
// Every call is safe from any thread; each takes the mixer's lock briefly.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio_format.h"
#include "platform/audio_mixer.h"

class cAudioBuffer
{
  public:
    cAudioBuffer(std::shared_ptr<cAudioMixer> mixer, const sAudioFormat& format,
                 std::shared_ptr<std::vector<uint8_t>> samples);
    ~cAudioBuffer();
    cAudioBuffer(const cAudioBuffer&) = delete;
    cAudioBuffer& operator=(const cAudioBuffer&) = delete;

    std::unique_ptr<cAudioBuffer> Duplicate() const;

    void Play(bool loop);
    void Stop();
    bool IsPlaying() const;
    bool IsLooping() const;
    // Byte offsets; a position is rounded down to a whole frame and kept inside the buffer.
    void SetPosition(uint32_t byteOffset);
    uint32_t GetPosition() const;
    bool SetVolume(int32_t hundredthsDb);
    int32_t GetVolume() const;

    const sAudioFormat& GetFormat() const { return format; }
    uint32_t GetSize() const { return size; }

    // Copies bytes into the samples at a byte offset (shared with duplicates).
    // Large writes go in pieces so the audio callback never waits long.
    bool Write(uint32_t byteOffset, std::span<const uint8_t> bytes);
    bool Read(uint32_t byteOffset, std::span<uint8_t> bytes) const;

    // Replaces the notification positions (byte offsets inside the buffer).
    bool SetNotifications(const std::vector<uint32_t>& byteOffsets);
    // True when notification `index` was raised since it was last taken; clears it.
    bool TakeNotification(size_t index);
    // The same without clearing it.
    bool IsNotificationRaised(size_t index) const;

  private:
    std::shared_ptr<cAudioMixer> mixer;
    const sAudioFormat format;
    const uint32_t size;
    sVoice voice;
};
