/*
 * Converts the beats of a parsed score into sample positions and synthesiser events. PerformScore
 * gives each voice its own random generator, built from the title and the voice's name, so editing
 * one voice leaves the variations of the others as they were. The events come out in score order,
 * not sorted by sample.
 */
#include "tools/sound/score_performance.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/random.h"

namespace
{

double SamplesPerBeat(const sScore& score)
{
    return 60.0 / score.tempo * kSampleRate;
}

} // namespace

size_t LoopSamples(const sScore& score)
{
    return static_cast<size_t>(std::llround(score.lengthBeats * SamplesPerBeat(score)));
}

std::vector<sChannelSetup> ChannelsOf(const sScore& score)
{
    std::vector<sChannelSetup> channels;
    for (const sScoreVoice& v : score.voices)
        channels.push_back({v.channel, v.bank, v.program, v.volume, v.pan, v.reverb, v.chorus});
    return channels;
}

std::vector<sMidiEvent> PerformScore(const sScore& score)
{
    const double spb = SamplesPerBeat(score);
    const size_t loop = LoopSamples(score);
    std::vector<contentgen::cRandom> feel;
    for (const sScoreVoice& v : score.voices)
        feel.emplace_back(score.title + "/" + v.name);
    std::vector<sMidiEvent> events;
    for (const sScoreEvent& e : score.events)
    {
        const sScoreVoice& voice = score.voices[e.voice];
        contentgen::cRandom& r = feel[e.voice];
        const double at = std::round(e.beat * spb);
        if (e.kind == eScoreEventKind::Expression)
        {
            events.push_back({static_cast<size_t>(at), eMidiKind::Expression, voice.channel, 0, e.value});
            continue;
        }
        // Up to 4 ms early or late, never before the loop start, and never past its end.
        const double jitter = e.beat > 0 ? r.Range(-1, 1) * 0.004 * kSampleRate : 0.0;
        const size_t on = static_cast<size_t>(std::clamp(at + jitter, 0.0, static_cast<double>(loop - 1)));
        // Measured from the shifted start, so jitter does not change the length: one beat at gate
        // 0.92 sounds for 0.92 beats. The end may lie past the loop end.
        const size_t off = on + static_cast<size_t>(std::max(1.0, e.length * voice.gate * spb));
        const int velocity =
            std::clamp(e.value + static_cast<int>(std::lround(r.Range(-1, 1) * 4.0)), 1, 127);
        events.push_back({on, eMidiKind::NoteOn, voice.channel, e.key, velocity});
        events.push_back({off, eMidiKind::NoteOff, voice.channel, e.key, 0});
    }
    return events;
}
