/*
 * Turns timed notes into channel setups and note events for the soundfont renderer, and converts
 * between mono and stereo. InstrumentMono renders through Instrument and folds the result with
 * MixDown, which reads both sides over the whole length, so both must be filled.
 */
#include "tools/sound/effect_kit.h"

#include <cmath>

sStereoSignal cEffectKit::Instrument(int bank, int program, const std::vector<sNote>& notes, double seconds,
                                     int reverb)
{
    // One channel per pan position, so notes can be spread across the stereo field.
    std::vector<sChannelSetup> channels;
    std::vector<sMidiEvent> events;
    for (const sNote& n : notes)
    {
        // Notes with an equal pan share a channel: pans 0, -20, 0 give channels 0, 1, 0.
        int channel = -1;
        for (const sChannelSetup& c : channels)
            if (c.pan == n.pan)
                channel = c.channel;
        if (channel < 0)
        {
            channel = static_cast<int>(channels.size());
            // The tenth distinct pan finds nine channels in use and moves to 10, the eleventh to
            // 11, so numbers stay unique.
            if (channel >= 9)
                ++channel; // 9 is the drum channel
            channels.push_back({channel, bank, program, 110, n.pan, reverb, 0});
        }
        const size_t on = SecondsToSamples(n.at);
        events.push_back({on, eMidiKind::NoteOn, channel, n.key, n.velocity});
        events.push_back({on + SecondsToSamples(n.length), eMidiKind::NoteOff, channel, n.key, 0});
    }
    return font.Render(channels, events, SecondsToSamples(seconds));
}

tMonoSignal cEffectKit::InstrumentMono(int bank, int program, const std::vector<sNote>& notes, double seconds,
                                       int reverb)
{
    return MixDown(Instrument(bank, program, notes, seconds, reverb));
}

sStereoSignal Mono(tMonoSignal s)
{
    sStereoSignal out;
    out.left = std::move(s);
    return out;
}

tMonoSignal MixDown(const sStereoSignal& s)
{
    tMonoSignal out(s.Length());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = 0.5f * (s.left[i] + s.right[i]);
    return out;
}
