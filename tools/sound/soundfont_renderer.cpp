/*
 * Plays timed MIDI events through FluidSynth into a stereo buffer. The constructor sets up one
 * synth, Load gives it a SoundFont, and Render, which needs a successful Load first, can then be
 * called repeatedly. Rendering alternates between sending the events that are due and writing
 * audio up to the next one.
 */
#include "tools/sound/soundfont_renderer.h"

#include <fluidsynth.h>

#include <algorithm>

struct cSoundfontRenderer::sState
{
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
};

namespace
{

void ConfigureEffects(fluid_synth_t* synth)
{
    // One hall for every track: a warm, medium room, so the instruments sit together.
    fluid_synth_reverb_on(synth, -1, 1);
    fluid_synth_set_reverb_group_roomsize(synth, -1, 0.62);
    fluid_synth_set_reverb_group_damp(synth, -1, 0.35);
    fluid_synth_set_reverb_group_width(synth, -1, 0.9);
    fluid_synth_set_reverb_group_level(synth, -1, 0.75);
    fluid_synth_chorus_on(synth, -1, 1);
    fluid_synth_set_chorus_group_nr(synth, -1, 3);
    fluid_synth_set_chorus_group_level(synth, -1, 1.2);
    fluid_synth_set_chorus_group_speed(synth, -1, 0.3);
    fluid_synth_set_chorus_group_depth(synth, -1, 6.0);
}

} // namespace

cSoundfontRenderer::cSoundfontRenderer() : state(std::make_unique<sState>())
{
    // A null function drops the messages of that level; errors are still reported.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    state->settings = new_fluid_settings();
    fluid_settings_setnum(state->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(state->settings, "synth.cpu-cores", 1);
    fluid_settings_setint(state->settings, "synth.polyphony", 512);
    fluid_settings_setnum(state->settings, "synth.gain", 0.4);
    fluid_settings_setint(state->settings, "synth.midi-channels", 16);
    state->synth = new_fluid_synth(state->settings);
}

cSoundfontRenderer::~cSoundfontRenderer()
{
    // The synth goes first because it uses the settings object until it is deleted.
    if (state->synth)
        delete_fluid_synth(state->synth);
    if (state->settings)
        delete_fluid_settings(state->settings);
}

bool cSoundfontRenderer::Load(const std::string& soundfontPath)
{
    if (!state->synth)
        return false;
    // The 0 leaves the channels' presets alone; Render picks a program for each channel itself.
    state->font = fluid_synth_sfload(state->synth, soundfontPath.c_str(), 0);
    return state->font != FLUID_FAILED;
}

sStereoSignal cSoundfontRenderer::Render(const std::vector<sChannelSetup>& channels,
                                         std::vector<sMidiEvent> events, size_t length)
{
    fluid_synth_t* synth = state->synth;
    // Clears the notes and controllers of an earlier render, so the channel setup below has to
    // come after it.
    fluid_synth_system_reset(synth);
    ConfigureEffects(synth);
    for (const sChannelSetup& c : channels)
    {
        fluid_synth_program_select(synth, c.channel, state->font, c.bank, c.program);
        fluid_synth_cc(synth, c.channel, 7, c.volume);
        // MIDI pan runs from 0 to 127 with 64 in the centre, so -64 becomes 0 and 63 becomes 127.
        // Controllers 7, 91 and 93 are volume, reverb and chorus send.
        fluid_synth_cc(synth, c.channel, 10, std::clamp(c.pan + 64, 0, 127));
        fluid_synth_cc(synth, c.channel, 91, c.reverb);
        fluid_synth_cc(synth, c.channel, 93, c.chorus);
    }
    // Offs before ons at the same sample, so a repeated key restarts cleanly.
    std::stable_sort(events.begin(), events.end(),
                     [](const sMidiEvent& a, const sMidiEvent& b)
                     {
                         if (a.sample != b.sample)
                             return a.sample < b.sample;
                         // True sorts above false, so the note-off counts as the earlier one; two
                         // events of the same kind compare equal and keep their order.
                         return (a.kind == eMidiKind::NoteOff) > (b.kind == eMidiKind::NoteOff);
                     });
    sStereoSignal out;
    out.Resize(length);
    size_t at = 0;
    size_t next = 0;
    while (at < length)
    {
        // Sends everything due by now before writing audio. Events at or past the length are never
        // sent.
        while (next < events.size() && events[next].sample <= at)
        {
            const sMidiEvent& e = events[next++];
            if (e.kind == eMidiKind::NoteOn)
                fluid_synth_noteon(synth, e.channel, e.key, e.value);
            else if (e.kind == eMidiKind::NoteOff)
                fluid_synth_noteoff(synth, e.channel, e.key);
            else
                fluid_synth_cc(synth, e.channel, 11, e.value);
        }
        // Stops the block at the next event, so that it takes effect there and not a whole block
        // late; without one it runs to the end, in pieces of at most 4096 samples.
        size_t end = next < events.size() ? std::min(length, events[next].sample) : length;
        end = std::min(end, at + 4096);
        if (end == at)
            end = at + 1;
        const int n = static_cast<int>(end - at);
        fluid_synth_write_float(synth, n, out.left.data() + at, 0, 1, out.right.data() + at, 0, 1);
        at = end;
    }
    // Silences notes still ringing at the end, whose note-offs may lie past the length.
    fluid_synth_all_sounds_off(synth, -1);
    return out;
}
