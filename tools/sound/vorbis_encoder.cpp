/*
 * Encodes a stereo signal with libvorbis and libogg into a ".part" file, then renames that file to
 * its final path. Samples enter the analysis buffer in chunks; after each chunk Drain takes out
 * finished blocks, makes packets of them and writes the pages that have filled up. The library
 * state sits in one sEncoder, so an early return on an error still releases it. The order is
 * fixed: encoder settings, analysis state, the three header packets, audio, then the end mark and
 * a last flush.
 */
#include "tools/sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

struct sFileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using tFile = std::unique_ptr<FILE, sFileCloser>;

bool WritePage(FILE* f, const ogg_page& page)
{
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

struct sEncoder
{
    // The members start zeroed because the destructor also runs when the quality setup fails,
    // before dsp, block and stream have been initialised.
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    sEncoder()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~sEncoder()
    {
        // Cleared in the reverse order of setup: the block refers to the dsp state and the dsp
        // state to info, so info goes last.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

// Moves every finished packet into pages and writes them.
bool Drain(sEncoder& e, FILE* f)
{
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1)
    {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet))
        {
            ogg_stream_packetin(&e.stream, &packet);
            // A page comes out when enough data has gathered; a remainder stays in the stream
            // until Encode flushes it.
            while (ogg_stream_pageout(&e.stream, &page))
                if (!WritePage(f, page))
                    return false;
        }
    }
    return true;
}

bool Encode(const std::string& path, const sStereoSignal& signal, int serial, float quality)
{
    tFile f(std::fopen(path.c_str(), "wb"));
    if (!f)
        return false;
    sEncoder e;
    if (vorbis_encode_init_vbr(&e.info, 2, kSampleRate, quality) != 0)
        return false;
    vorbis_comment_add_tag(&e.comment, "TITLE", "Dorvek");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, serial);

    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentPacket);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // Flushing forces the headers out now, so that the audio starts on a fresh page, as Ogg Vorbis
    // demands.
    while (ogg_stream_flush(&e.stream, &page))
        if (!WritePage(f.get(), page))
            return false;

    const size_t chunk = 4096;
    for (size_t at = 0; at < signal.Length(); at += chunk)
    {
        // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808. The right
        // channel must be at least as long as the left, which sets the length.
        const size_t n = std::min(chunk, signal.Length() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::copy_n(signal.left.data() + at, n, buffer[0]);
        std::copy_n(signal.right.data() + at, n, buffer[1]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        if (!Drain(e, f.get()))
            return false;
    }
    // Zero samples mark the end of the stream; without this the encoder would hold back the tail
    // of the sound.
    vorbis_analysis_wrote(&e.dsp, 0);
    if (!Drain(e, f.get()))
        return false;
    while (ogg_stream_flush(&e.stream, &page))
        if (!WritePage(f.get(), page))
            return false;
    // Brings out errors of still buffered writes, which the closer would drop because it ignores
    // the result of fclose.
    return std::fflush(f.get()) == 0;
}

} // namespace

// Written under a temporary name and renamed when complete, so a failed or
// interrupted build never leaves a cut-off track in the run folder.
bool WriteOggVorbis(const std::string& path, const sStereoSignal& signal, int serial, float quality)
{
    const std::string part = path + ".part";
    if (!Encode(part, signal, serial, quality))
    {
        std::remove(part.c_str());
        return false;
    }
    return std::rename(part.c_str(), path.c_str()) == 0;
}
