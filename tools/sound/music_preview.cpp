// Writes a short WAV preview of a music track: its last seconds, then its start again,
// so the loop seam is heard in the middle of the preview.
//   music_preview TRACK.ogg OUT.wav [SECONDS]
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/sound/wav_writer.h"

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
    {
        std::fprintf(stderr, "usage: music_preview TRACK.ogg OUT.wav [SECONDS]\n");
        return 2;
    }
    const double seconds = argc == 4 ? std::atof(argv[3]) : 20.0;
    OggVorbis_File file;
    if (ov_fopen(argv[1], &file) != 0)
    {
        std::fprintf(stderr, "%s: not an Ogg Vorbis file\n", argv[1]);
        return 1;
    }
    sStereoSignal all;
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    while ((n = ov_read_float(&file, &pcm, 4096, &section)) > 0)
    {
        const int channels = ov_info(&file, -1)->channels;
        for (long i = 0; i < n; ++i)
        {
            all.left.push_back(pcm[0][i]);
            all.right.push_back(pcm[channels > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&file);
    if (all.Length() == 0)
    {
        std::fprintf(stderr, "%s: holds no samples\n", argv[1]);
        return 1;
    }
    const size_t lead = std::min(all.Length(), SecondsToSamples(4.0));
    const size_t body = SecondsToSamples(seconds);
    sStereoSignal preview;
    for (size_t i = all.Length() - lead; i < all.Length(); ++i)
    {
        preview.left.push_back(all.left[i]);
        preview.right.push_back(all.right[i]);
    }
    for (size_t i = 0; i < body; ++i)
    {
        preview.left.push_back(all.left[i % all.Length()]);
        preview.right.push_back(all.right[i % all.Length()]);
    }
    return WriteWavStereo(argv[2], preview) ? 0 : 1;
}
