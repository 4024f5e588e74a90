/*
 * Controls a single voice that the mixer reads while it plays. Play hands the mixer a raw pointer
 * to that voice, and Stop and the destructor take it back, so the voice must not go away while it
 * is listed. Playing state, cursor, gain and notification flags are read or changed only under the
 * mixer's lock, because Mix advances the cursor, stops finished sounds and raises flags itself,
 * often on another thread. Format and size are fixed at construction, so range checks on them can
 * run before the lock is taken.
 */
#include "platform/audio_buffer.h"

#include <algorithm>
#include <cstring>

namespace
{

// About 1.5 ms of CD audio per piece of a large write.
constexpr size_t kWritePiece = 64 * 1024;

} // namespace

cAudioBuffer::cAudioBuffer(std::shared_ptr<cAudioMixer> mixer_, const sAudioFormat& format_,
                           std::shared_ptr<std::vector<uint8_t>> samples)
    : mixer(std::move(mixer_)), format(format_), size(uint32_t(samples->size()))
{
    // The initialiser list has already read the size, so emptying the parameter here is harmless.
    voice.samples = std::move(samples);
    voice.format = format;
    voice.frames = size / format.blockAlign;
    // The shift is done in 64 bits because a rate does not fit in 32 once moved up. A 22050 Hz
    // sound gets 0x80000000, half a source frame per output frame.
    voice.step = (uint64_t(format.samplesPerSec) << 32) / kMixRate;
}

cAudioBuffer::~cAudioBuffer()
{
    // The guard ends with this body, before the members are destroyed, so the mutex still exists
    // even when this buffer holds the last reference to the mixer.
    std::lock_guard guard(mixer->lock);
    mixer->Forget(&voice);
}

std::unique_ptr<cAudioBuffer> cAudioBuffer::Duplicate() const
{
    // Only the sample block is shared: the new buffer starts stopped, at position 0, at full
    // volume and without notifications.
    return std::make_unique<cAudioBuffer>(mixer, format, voice.samples);
}

void cAudioBuffer::Play(bool loop)
{
    std::lock_guard guard(mixer->lock);
    voice.looping = loop;
    voice.playing = true;
    // Start skips a voice that is already listed, so playing it again only updates the loop flag
    // and carries on from the cursor.
    mixer->Start(&voice);
}

void cAudioBuffer::Stop()
{
    std::lock_guard guard(mixer->lock);
    voice.playing = false;
    mixer->Forget(&voice);
}

bool cAudioBuffer::IsPlaying() const
{
    std::lock_guard guard(mixer->lock);
    return voice.playing;
}

bool cAudioBuffer::IsLooping() const
{
    std::lock_guard guard(mixer->lock);
    // Stop leaves the looping flag set, so that flag alone proves nothing.
    return voice.playing && voice.looping;
}

void cAudioBuffer::SetPosition(uint32_t byteOffset)
{
    std::lock_guard guard(mixer->lock);
    // Needs at least one frame, or the subtraction wraps. With 4-byte frames and 10 of them,
    // offset 7 gives frame 1 and offset 100 gives frame 9.
    const uint32_t frame = std::min(byteOffset / format.blockAlign, voice.frames - 1);
    voice.cursor = uint64_t(frame) << 32;
}

uint32_t cAudioBuffer::GetPosition() const
{
    std::lock_guard guard(mixer->lock);
    return uint32_t(voice.cursor >> 32) * format.blockAlign;
}

bool cAudioBuffer::SetVolume(int32_t hundredthsDb)
{
    if (hundredthsDb < kVolumeSilent || hundredthsDb > kVolumeFull)
        return false;
    std::lock_guard guard(mixer->lock);
    voice.volume = hundredthsDb;
    voice.gain = GainFromVolume(hundredthsDb);
    return true;
}

int32_t cAudioBuffer::GetVolume() const
{
    std::lock_guard guard(mixer->lock);
    return voice.volume;
}

bool cAudioBuffer::Write(uint32_t byteOffset, std::span<const uint8_t> bytes)
{
    // Subtracting from size avoids the overflow that adding offset and length could cause. With
    // size 100 and offset 90, at most 10 bytes pass.
    if (byteOffset > size || bytes.size() > size - byteOffset)
        return false;
    for (size_t done = 0; done < bytes.size(); done += kWritePiece)
    {
        const size_t piece = std::min(kWritePiece, bytes.size() - done);
        // Released after every piece, so a mix may run in between and hear new samples followed by
        // old ones.
        std::lock_guard guard(mixer->lock);
        std::memcpy(voice.samples->data() + byteOffset + done, bytes.data() + done, piece);
    }
    return true;
}

bool cAudioBuffer::Read(uint32_t byteOffset, std::span<uint8_t> bytes) const
{
    if (byteOffset > size || bytes.size() > size - byteOffset)
        return false;
    std::lock_guard guard(mixer->lock);
    std::memcpy(bytes.data(), voice.samples->data() + byteOffset, bytes.size());
    return true;
}

bool cAudioBuffer::SetNotifications(const std::vector<uint32_t>& byteOffsets)
{
    // All offsets are checked before anything changes, so a refused list leaves the old positions
    // working.
    for (uint32_t offset : byteOffsets)
        if (offset >= size)
            return false;
    std::lock_guard guard(mixer->lock);
    voice.notifyFrames.clear();
    for (uint32_t offset : byteOffsets)
        voice.notifyFrames.push_back(offset / format.blockAlign);
    // Kept the same length as notifyFrames, since the mixer uses one index for both.
    voice.notified.assign(byteOffsets.size(), false);
    return true;
}

bool cAudioBuffer::TakeNotification(size_t index)
{
    std::lock_guard guard(mixer->lock);
    if (index >= voice.notified.size())
        return false;
    const bool raised = voice.notified[index];
    voice.notified[index] = false;
    return raised;
}

bool cAudioBuffer::IsNotificationRaised(size_t index) const
{
    std::lock_guard guard(mixer->lock);
    return index < voice.notified.size() && voice.notified[index];
}
