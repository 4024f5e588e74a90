// A music score of our own text format, read into timed note events.
//
// The format (one statement a line; a word starting with '#' begins a comment):
//   tempo 88                 quarter notes per minute
//   meter 4                  quarter beats per bar; every '|' checks the bar is full
//   key d dorian             tonic and mode, used by the diatonic shift of macros
//   tail 5                   seconds rendered past the loop end and folded onto its start
//   loudness -18             the track's mean level in dB below full scale
//   voice NAME program P [bank B] [drums] [vol V] [pan -64..63] [reverb R] [chorus C] [gate G]
//   define NAME tokens...    a macro; "$NAME" inserts it, "$NAME^k" moved k scale steps
//   include FILE             reads the statements of a shared file (macros of the theme)
//   section NAME [like OTHER]
//   NAME: tokens...          notes of a voice in the current section (lines append; in a
//                            section made "like" another, the first line replaces the copy)
//   play A B*2 C             the order of sections; the whole order is one loop
// Tokens: a note "f#4q" (pitch, octave with c4 = MIDI 60, duration w h q e s, then '.'
// for dotted and 't' for triplet; a missing duration repeats the last one), a chord
// "d3+a3+d4h", a rest "rq", a hold "_q" (the last notes ring on), "v90" velocity,
// "x100" expression, "x40>100w" a swell of the expression over a duration ("w4": four of
// them; the notes go on), ">" before a note for an accent, "|" a bar line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sScoreVoice
{
    std::string name;
    int channel = 0;
    int bank = 0;
    int program = 0;
    bool drums = false;
    int volume = 100;
    int pan = 0;
    int reverb = 40;
    int chorus = 0;
    double gate = 0.92; // share of the written length a note is held
};

enum class eScoreEventKind
{
    Note,
    Expression
};

struct sScoreEvent
{
    eScoreEventKind kind = eScoreEventKind::Note;
    int voice = 0;
    double beat = 0;   // start, in quarter beats from the loop start
    double length = 0; // sounding length in beats (notes)
    int key = 0;       // MIDI key (notes)
    int value = 0;     // velocity (notes) or expression level
};

struct sScore
{
    std::string title;
    double tempo = 100;
    int meter = 4;
    double tailSeconds = 4;
    double loudness = -18;
    std::vector<sScoreVoice> voices;
    std::vector<sScoreEvent> events; // sorted by beat
    double lengthBeats = 0;          // the loop length
};

#include <functional>

// Reads a file named by an include statement into text; false when it cannot.
using tIncludeReader = std::function<bool(const std::string& name, std::string& text)>;

// Reads a score; on a fault returns false with a message naming the line.
bool ParseScore(const std::string& text, const std::string& title, const tIncludeReader& include,
                sScore& score, std::string& error);
