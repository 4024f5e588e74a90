// Offline rendering of note events through a General MIDI soundfont.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/sound/stereo_signal.h"

struct sChannelSetup
{
    int channel = 0;
    int bank = 0;
    int program = 0;
    int volume = 100;
    int pan = 0; // -64 (left) .. 63 (right)
    int reverb = 40;
    int chorus = 0;
};

enum class eMidiKind
{
    NoteOn,
    NoteOff,
    Expression
};

struct sMidiEvent
{
    size_t sample = 0;
    eMidiKind kind = eMidiKind::NoteOn;
    int channel = 0;
    int key = 0;
    int value = 0;
};

class cSoundfontRenderer
{
  public:
    cSoundfontRenderer();
    ~cSoundfontRenderer();
    bool Load(const std::string& soundfontPath);
    // Renders the events (any order) into a signal of the given length. Every render
    // starts from a silent synthesiser with the same settings, so it is reproducible.
    sStereoSignal Render(const std::vector<sChannelSetup>& channels, std::vector<sMidiEvent> events,
                         size_t length);

  private:
    struct sState;
    std::unique_ptr<sState> state;
};
