/*
 * Decodes Ogg Vorbis by giving vorbisfile four stdio-like callbacks over the caller's
 * sMemoryStream. Once Open succeeds, Read and Rewind move that stream's position through MemRead
 * and MemSeek. The open flag lets Read, Rewind and Clear be called with nothing open.
 */
#include "platform/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

// Defined here to keep vorbisfile.h out of the header; the destructor must follow it, since
// unique_ptr deletes a complete type.
struct cOggDecoder::sState
{
    OggVorbis_File file{};
};

size_t MemRead(void* destination, size_t itemSize, size_t itemCount, void* stream)
{
    auto* memory = static_cast<sMemoryStream*>(stream);
    if (itemSize == 0 || memory->position >= memory->size)
        return 0;
    const size_t left = size_t(memory->size - memory->position);
    // Whole items only: with 10 bytes left and items of 4, two are copied and the position moves
    // 8.
    const size_t items = std::min(itemCount, left / itemSize);
    std::memcpy(destination, memory->data + memory->position, items * itemSize);
    memory->position += int32_t(items * itemSize);
    return items;
}

int MemSeek(void* stream, int64_t offset, int whence)
{
    auto* memory = static_cast<sMemoryStream*>(stream);
    int64_t target;
    switch (whence)
    {
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = memory->position + offset;
        break;
    case SEEK_END:
        target = memory->size + offset;
        break;
    default:
        return -1;
    }
    // A target equal to the size is accepted, as vorbisfile seeks to the end to find the length.
    if (target < 0 || target > memory->size)
        return -1;
    memory->position = int32_t(target);
    return 0;
}

// The memory stays with its owner for the next track.
int MemClose(void*)
{
    return 0;
}

long MemTell(void* stream)
{
    return static_cast<sMemoryStream*>(stream)->position;
}

cOggDecoder::cOggDecoder() : state(std::make_unique<sState>()) {}

cOggDecoder::~cOggDecoder()
{
    Clear();
}

bool cOggDecoder::Open(sMemoryStream* stream)
{
    // Frees the previous track's decoder state before it is overwritten.
    Clear();
    const ov_callbacks callbacks{MemRead, MemSeek, MemClose, MemTell};
    // A failed open leaves the state cleared by vorbisfile itself.
    open = ov_open_callbacks(stream, &state->file, nullptr, 0, callbacks) == 0;
    return open;
}

void cOggDecoder::Clear()
{
    if (open)
        ov_clear(&state->file);
    open = false;
}

long cOggDecoder::Read(uint8_t* destination, int bytes)
{
    if (!open)
        return OV_EINVAL;
    int section = 0;
    // One call may give fewer bytes than asked before the end, so filling a buffer takes repeated
    // calls.
    return ov_read(&state->file, reinterpret_cast<char*>(destination), bytes, 0, 2, 1, &section);
}

bool cOggDecoder::Rewind()
{
    return open && ov_time_seek(&state->file, 0.0) == 0;
}
