#pragma once
// Ogg Vorbis decoding from a file held in memory, into 16-bit signed
// little-endian PCM as the stream holds it (the music is 44.1 kHz stereo).
//
// The decoder reads its file through sMemoryStream and the four callbacks
// below, which behave like fread/fseek/fclose/ftell on the memory: a seek
// before the start or past the end is refused and leaves the position alone.
// The memory belongs to the caller and must outlive the open decoder.
#include <cstdint>
#include <cstdio>
#include <memory>

struct sMemoryStream
{
    const uint8_t* data = nullptr;
    int32_t size = 0; // 0: no stream open
    int32_t position = 0;
};

size_t MemRead(void* destination, size_t itemSize, size_t itemCount, void* stream);
int MemSeek(void* stream, int64_t offset, int whence);
int MemClose(void* stream);
long MemTell(void* stream);

class cOggDecoder
{
  public:
    cOggDecoder();
    ~cOggDecoder();
    cOggDecoder(const cOggDecoder&) = delete;
    cOggDecoder& operator=(const cOggDecoder&) = delete;

    // Opens the stream as Ogg Vorbis; false when it is not one.
    bool Open(sMemoryStream* stream);
    void Clear();

    // Decodes up to `bytes` bytes: the count written, 0 at the end of the
    // stream, negative on an error (or when nothing is open).
    long Read(uint8_t* destination, int bytes);
    // Back to the first sample; false when the stream cannot seek there.
    bool Rewind();

  private:
    struct sState;
    std::unique_ptr<sState> state;
    bool open = false;
};
