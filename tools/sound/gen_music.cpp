// Renders one music track from its score: the score's loop, played through the
// soundfont, with the release tail past the loop's end folded back onto its start so
// the track repeats without a seam, then encoded as Ogg Vorbis.
//   gen_music SCORE SOUNDFONT OUT.ogg SERIAL
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sound/loop_fold.h"
#include "tools/sound/score.h"
#include "tools/sound/score_performance.h"
#include "tools/sound/signal_level.h"
#include "tools/sound/soundfont_renderer.h"
#include "tools/sound/vorbis_encoder.h"

namespace
{

bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return static_cast<bool>(in);
}

std::string TitleOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.substr(0, name.find('.'));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: gen_music SCORE SOUNDFONT OUT.ogg SERIAL\n");
        return 2;
    }
    std::string text, error;
    sScore score;
    const std::string scorePath = argv[1];
    const std::string folder = scorePath.substr(0, scorePath.find_last_of('/') + 1);
    const tIncludeReader include = [&](const std::string& name, std::string& included)
    { return name.find('/') == std::string::npos && ReadText(folder + name, included); };
    if (!ReadText(scorePath, text) || !ParseScore(text, TitleOf(scorePath), include, score, error))
    {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.empty() ? "cannot be read" : error.c_str());
        return 1;
    }
    cSoundfontRenderer renderer;
    if (!renderer.Load(argv[2]))
    {
        std::fprintf(stderr, "%s: cannot load the soundfont\n", argv[2]);
        return 1;
    }
    const size_t loop = LoopSamples(score);
    sStereoSignal track =
        renderer.Render(ChannelsOf(score), PerformScore(score), loop + SecondsToSamples(score.tailSeconds));
    FoldTail(track, loop);
    NormaliseStereo(track, score.loudness, -1.0);
    if (!WriteOggVorbis(argv[3], track, std::atoi(argv[4]), 0.45f))
    {
        std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
        return 1;
    }
    return 0;
}
