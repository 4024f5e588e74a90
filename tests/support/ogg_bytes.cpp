/*
 * Feeds PCM in chunks through the Vorbis encoder and gathers the Ogg pages that come out. Samples
 * become blocks, blocks become packets, and packets fill pages that are appended to the result.
 * The three header packets have to enter the stream before the first audio packet.
 */
#include "support/ogg_bytes.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace
{

void Append(std::vector<uint8_t>& out, const ogg_page& page)
{
    // A page is two separate buffers that libogg owns and reuses, so both are copied before the
    // next page is asked for.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& interleaved, int channels, int rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0)
        throw std::runtime_error("vorbis_encode_init_vbr");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out even on a part-filled page, so the audio starts on a fresh
    // one, as Ogg Vorbis requires.
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    const size_t frames = interleaved.size() / size_t(channels);
    constexpr size_t kChunk = 1024;
    for (size_t at = 0; at <= frames; at += kChunk)
    {
        const size_t count = at < frames ? std::min(kChunk, frames - at) : 0;
        if (count > 0)
        {
            float** input = vorbis_analysis_buffer(&dsp, int(count));
            // The encoder wants one float array per channel. In stereo, frame 1024 of the right
            // channel is sample 1024 * 2 + 1 = 2049; dividing by 32768 maps -32768 to -1.0.
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    input[c][i] = interleaved[(at + i) * size_t(channels) + size_t(c)] / 32768.0f;
        }
        // A count of 0 marks the end of the stream.
        vorbis_analysis_wrote(&dsp, int(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                // Only pages that are full enough come out here; the rest stays in the stream
                // until a later packet or the final flush.
                while (ogg_stream_pageout(&stream, &page))
                    Append(out, page);
            }
        }
        if (count == 0)
            break;
    }
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    // Cleared in reverse order of setup: the block refers to the encoder state, and that state to
    // the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
