/*
 * Turns the text of a score into note and expression events sorted by beat. ParseScore feeds the
 * lines to ParseLine, which hands each statement to its own parser; they share one sParser with
 * the key, macros and sections read so far, so a name must be defined before it is used. Voice
 * lines fill tracks with beats counted from the section start, CloseSection checks the lengths at
 * the next section or play statement, and ParsePlay copies the tracks to their places in the loop.
 * The first fault stops the parse and travels up as false.
 */
#include "tools/sound/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace
{

// Tolerance for comparing beats: triplet lengths are not exact in binary, so sums of them can miss
// a whole bar by a tiny amount.
constexpr double kEpsilon = 1e-6;

// The writing state of one voice within one section. It persists between lines, so a second line
// for the same voice goes on at the same beat with the same velocity and duration.
struct sVoiceTrack
{
    std::vector<sScoreEvent> events; // beats relative to the section start
    // Where the next note starts, in beats from the section start. Only notes, rests and holds
    // move it; levels and swells do not.
    double position = 0;
    double barStart = 0;
    // The last duration written, taken over by a note, rest or hold without one of its own.
    double duration = 1;
    int velocity = 80;
    // Indexes into events of the last note or chord, for a hold to lengthen. Indexes stay valid
    // when the vector grows or the track is copied, which pointers would not.
    std::vector<size_t> lastNotes;
    bool copied = false; // still the copy of the section it was made like
};

struct sSection
{
    // Keyed by the voice's index in the score's voice list, the same number the events carry.
    std::map<int, sVoiceTrack> tracks;
    // Stays unset until CloseSection has checked the section; ParsePlay relies on it to place
    // whatever follows.
    double length = 0;
};

struct sParser
{
    sParser(sScore& s, const tIncludeReader& reader) : score(s), include(reader) {}
    sScore& score;
    const tIncludeReader& include;
    // Counts the includes now open, so that files including each other come to an end.
    int includeDepth = 0;
    std::string error;
    // Line number within the file being read; an include restarts it and puts it back afterwards.
    int line = 0;
    int tonic = 2;                                // D
    std::vector<int> scale{0, 2, 3, 5, 7, 9, 10}; // dorian
    std::map<std::string, std::vector<std::string>> macros;
    std::map<std::string, sSection> sections;
    std::string current;
    bool played = false;

    // Returns false so that a caller can record the message and give up in one statement.
    bool Fail(const std::string& message)
    {
        error = "line " + std::to_string(line) + ": " + message;
        return false;
    }
};

// Splitting on whitespace never yields an empty word, and AddToken depends on that when it reads
// the first character unchecked.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The whole text must be a number, so "4x" fails. The empty check is needed because strtod stops
// at the terminator there too, which would look like success.
bool ParseNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Parses "f#4" style pitches; returns the number of characters used, 0 on a fault.
size_t ParsePitch(const std::string& text, size_t at, int& key)
{
    static const int kLetter[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (at >= text.size() || text[at] < 'a' || text[at] > 'g')
        return 0;
    int pc = kLetter[text[at] - 'a'];
    size_t i = at + 1;
    // A sign counts only when a digit or another sign follows, which also tells the note b from a
    // flat: in "bb3" the first b is the letter and the second lowers it, giving 11 - 1 = 10.
    while (
        i < text.size() && (text[i] == '#' || text[i] == 'b') && i + 1 < text.size() &&
        (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '#' || text[i + 1] == 'b'))
    {
        pc += text[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return 0;
    const int octave = text[i] - '0';
    // Octaves start at c, with c4 at (4 + 1) * 12 = 60, so "f#4" is 60 + 5 + 1 = 66. A flat may
    // cross the octave: "cb4" is 59.
    key = (octave + 1) * 12 + pc;
    return i + 1 - at;
}

// Parses a duration suffix ("q", "h.", "et"); an empty suffix keeps the last duration.
bool ParseDuration(const std::string& text, size_t at, double& duration)
{
    if (at >= text.size())
        return true;
    switch (text[at])
    {
    case 'w':
        duration = 4;
        break;
    case 'h':
        duration = 2;
        break;
    case 'q':
        duration = 1;
        break;
    case 'e':
        duration = 0.5;
        break;
    case 's':
        duration = 0.25;
        break;
    default:
        return false;
    }
    // Suffixes multiply in turn: "q." is 1.5 beats and "et" is 0.5 * 2 / 3, a third of a beat.
    for (size_t i = at + 1; i < text.size(); ++i)
    {
        if (text[i] == '.')
            duration *= 1.5;
        else if (text[i] == 't')
            duration *= 2.0 / 3.0;
        else
            return false;
    }
    return true;
}

// Moves a key by steps of the score's scale; keys outside the scale keep their offset
// from the scale note below them.
int ShiftDiatonic(const sParser& p, int key, int steps)
{
    if (steps == 0)
        return key;
    // The second modulo keeps the result in 0 to 11 for keys below the tonic, where % gives a
    // negative number.
    const int rel = ((key - p.tonic) % 12 + 12) % 12;
    int degree = 0;
    for (int d = 0; d < 7; ++d)
        if (p.scale[d] <= rel)
            degree = d;
    const int offset = rel - p.scale[degree];
    const int base = key - rel; // the tonic at or below the key
    const int target = degree + steps;
    // Rounding down, not towards zero, makes negative steps work. In d dorian, f4 (65) is degree 2
    // above base 62; three steps down give target -1, octave -1 and degree 6, so 62 - 12 + 10 =
    // 60, which is c4.
    const int octaves = static_cast<int>(std::floor(target / 7.0));
    const int wrapped = target - octaves * 7;
    return base + octaves * 12 + p.scale[wrapped] + offset;
}

// Reads a note or chord in full before adding any events, because the duration usually comes after
// the last pitch and holds for all the keys. In "d3+a3+d4h" the three notes get the same start and
// a length of 2 beats, and the position moves on once.
bool AddNotes(sParser& p, sVoiceTrack& track, int voice, const std::string& token, int shift)
{
    bool accent = false;
    std::string text = token;
    if (!text.empty() && text[0] == '>')
    {
        accent = true;
        text.erase(0, 1);
    }
    std::vector<int> keys;
    double duration = track.duration;
    size_t at = 0;
    while (true)
    {
        int key = 0;
        const size_t used = ParsePitch(text, at, key);
        if (used == 0)
            return p.Fail("bad note '" + token + "'");
        // Drum keys pick instruments rather than pitches, so a macro's shift leaves them alone.
        keys.push_back(p.score.voices[voice].drums ? key : ShiftDiatonic(p, key, shift));
        at += used;
        const size_t plus = text.find('+', at);
        if (plus == std::string::npos)
            break;
        if (!ParseDuration(text.substr(0, plus), at, duration))
            return p.Fail("bad duration in '" + token + "'");
        at = plus + 1;
    }
    if (!ParseDuration(text, at, duration))
        return p.Fail("bad duration in '" + token + "'");
    track.duration = duration;
    track.lastNotes.clear();
    for (int key : keys)
    {
        // Checked after the shift, since a macro can move a valid written note out of the MIDI
        // range.
        if (key < 0 || key > 127)
            return p.Fail("note out of range '" + token + "'");
        sScoreEvent e;
        e.voice = voice;
        e.beat = track.position;
        e.length = duration;
        e.key = key;
        // An accent adds 14 to the velocity, held at 127: 80 becomes 94, and 120 becomes 127.
        e.value = std::min(127, track.velocity + (accent ? 14 : 0));
        track.lastNotes.push_back(track.events.size());
        track.events.push_back(e);
    }
    track.position += duration;
    return true;
}

void AddExpression(sVoiceTrack& track, int voice, double beat, int value)
{
    sScoreEvent e;
    e.kind = eScoreEventKind::Expression;
    e.voice = voice;
    e.beat = beat;
    e.value = value;
    track.events.push_back(e);
}

// "x40>100w": the expression moves from 40 to 100 over a whole note, in steps of a
// sixteenth, while the notes written after it play on.
bool AddSwell(sParser& p, sVoiceTrack& track, int voice, const std::string& token)
{
    // Cuts the token into start level, end level, duration and optional count. In "x90>40w4", end
    // stops at the w and count at the last 4; if the two meet, no duration was written and the
    // token is refused.
    const size_t arrow = token.find('>');
    size_t end = arrow + 1;
    while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end])))
        ++end;
    // A count after the duration spans several of them: "x90>40w4" over four bars.
    size_t count = token.size();
    while (count > end && std::isdigit(static_cast<unsigned char>(token[count - 1])))
        --count;
    double from = 0, to = 0, duration = 0, times = 1;
    if (arrow == std::string::npos || !ParseNumber(token.substr(1, arrow - 1), from) ||
        !ParseNumber(token.substr(arrow + 1, end - arrow - 1), to) || end == count ||
        !ParseDuration(token.substr(0, count), end, duration) ||
        (count < token.size() && !ParseNumber(token.substr(count), times)) || from < 0 || from > 127 ||
        to < 0 || to > 127 || times < 1)
        return p.Fail("bad swell '" + token + "'");
    duration *= times;
    // Four steps a beat and at least one, so "x40>100w" has 16 steps and 17 events; the one at
    // beat 2 has level 70. The events may lie ahead of notes written later, which the sort in
    // ParseScore puts right.
    const int steps = std::max(1, static_cast<int>(std::lround(duration * 4)));
    for (int i = 0; i <= steps; ++i)
        AddExpression(track, voice, track.position + duration * i / steps,
                      static_cast<int>(std::lround(from + (to - from) * i / steps)));
    return true;
}

// Applies one token to the track. Macros come back here for each token they hold, carrying the
// summed shift and the nesting depth; levels, rests and holds are told apart from notes by first
// letters outside a to g.
bool AddToken(sParser& p, sVoiceTrack& track, int voice, const std::string& token, int shift, int depth)
{
    if (token == "|")
    {
        const double filled = track.position - track.barStart;
        // A bar line with nothing since the last one passes, so a line may both begin and end with
        // "|". Otherwise, in a meter of 4, three quarters before the bar line are a fault.
        if (filled > kEpsilon && std::fabs(filled - p.score.meter) > kEpsilon)
            return p.Fail("bar of " + std::to_string(filled) + " beats in voice " +
                          p.score.voices[voice].name);
        track.barStart = track.position;
        return true;
    }
    if (token[0] == '$')
    {
        // Ends the recursion of a macro that contains itself.
        if (depth > 16)
            return p.Fail("macros nest too deep");
        std::string name = token.substr(1);
        int steps = 0;
        const size_t caret = name.find('^');
        if (caret != std::string::npos)
        {
            double value = 0;
            if (!ParseNumber(name.substr(caret + 1), value))
                return p.Fail("bad shift in '" + token + "'");
            steps = static_cast<int>(value);
            name.resize(caret);
        }
        const auto found = p.macros.find(name);
        if (found == p.macros.end())
            return p.Fail("unknown macro '" + name + "'");
        // Shifts add up through nesting: "$b^1" holding "$a^2" plays a three steps higher. The
        // tokens are read afresh at each use, with the key, velocity and duration in force there.
        for (const std::string& t : found->second)
            if (!AddToken(p, track, voice, t, shift + steps, depth + 1))
                return false;
        return true;
    }
    double value = 0;
    if ((token[0] == 'v' || token[0] == 'x') && ParseNumber(token.substr(1), value))
    {
        if (value < 0 || value > 127)
            return p.Fail("level out of range '" + token + "'");
        if (token[0] == 'v')
            track.velocity = static_cast<int>(value);
        else
            AddExpression(track, voice, track.position, static_cast<int>(value));
        return true;
    }
    // A plain level such as "x100" was taken above, so what is left starting with x must be a
    // swell.
    if (token[0] == 'x')
        return AddSwell(p, track, voice, token);
    if (token[0] == 'r' || token[0] == '_')
    {
        double duration = track.duration;
        if (!ParseDuration(token, 1, duration))
            return p.Fail("bad duration in '" + token + "'");
        track.duration = duration;
        // A hold lengthens every note of the last chord as well as moving on: "f4q _h" sounds for
        // 1 + 2 = 3 beats.
        if (token[0] == '_')
            for (size_t i : track.lastNotes)
                track.events[i].length += duration;
        track.position += duration;
        return true;
    }
    return AddNotes(p, track, voice, token, shift);
}

// Checks the open section and records its length; does nothing when none is open. It runs at the
// statement that follows the section, so a fault is reported with that statement's line.
bool CloseSection(sParser& p)
{
    if (p.current.empty())
        return true;
    sSection& s = p.sections[p.current];
    // Below zero means no voice has been seen yet. The first one sets the length that the others
    // must match, and a section without voices keeps -1 and is refused as empty.
    double length = -1;
    for (auto& [voice, track] : s.tracks)
    {
        if (length < 0)
            length = track.position;
        if (std::fabs(track.position - length) > kEpsilon)
            return p.Fail("section " + p.current + ": voices differ in length");
    }
    if (length <= 0)
        return p.Fail("section " + p.current + " is empty");
    // Catches a last bar left without a bar line: 30 beats in a meter of 4 make 7.5 bars and fail.
    const double bars = length / p.score.meter;
    if (std::fabs(bars - std::round(bars)) > kEpsilon)
        return p.Fail("section " + p.current + " ends inside a bar");
    s.length = length;
    p.current.clear();
    return true;
}

int FindVoice(const sScore& score, const std::string& name)
{
    for (size_t i = 0; i < score.voices.size(); ++i)
        if (score.voices[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Adds a voice at the end of the list. Events refer to voices by index, so the order must not
// change once notes have been read.
bool ParseVoice(sParser& p, const std::vector<std::string>& w)
{
    if (w.size() < 2 || FindVoice(p.score, w[1]) >= 0)
        return p.Fail("voice needs a new name");
    sScoreVoice v;
    v.name = w[1];
    for (size_t i = 2; i < w.size(); ++i)
    {
        if (w[i] == "drums")
        {
            v.drums = true;
            continue;
        }
        double value = 0;
        if (i + 1 >= w.size() || !ParseNumber(w[i + 1], value))
            return p.Fail("voice setting '" + w[i] + "' needs a number");
        // Steps over the setting's name here, and the loop's own increment then steps over its
        // number.
        const std::string& k = w[i++];
        if (k == "program")
            v.program = static_cast<int>(value);
        else if (k == "bank")
            v.bank = static_cast<int>(value);
        else if (k == "vol")
            v.volume = static_cast<int>(value);
        else if (k == "pan")
            v.pan = static_cast<int>(value);
        else if (k == "reverb")
            v.reverb = static_cast<int>(value);
        else if (k == "chorus")
            v.chorus = static_cast<int>(value);
        else if (k == "gate")
            v.gate = value;
        else
            return p.Fail("unknown voice setting '" + k + "'");
    }
    int melodic = 0;
    for (const sScoreVoice& o : p.score.voices)
        if (!o.drums)
            ++melodic;
    if (v.drums)
    {
        // Index 9 is the MIDI percussion channel, and bank 128 is where SoundFonts keep their drum
        // kits. This overrides any bank written on the line.
        v.channel = 9;
        v.bank = 128;
    }
    else
    {
        // Melodic voices skip channel 9: the ninth gets channel 8 and the tenth channel 10.
        // Fifteen fit, and a sixteenth would need channel 16 and is refused below.
        v.channel = melodic < 9 ? melodic : melodic + 1;
    }
    if (v.channel > 15)
        return p.Fail("too many voices");
    for (const sScoreVoice& o : p.score.voices)
        if (v.drums && o.drums)
            return p.Fail("only one drum voice");
    p.score.voices.push_back(v);
    return true;
}

bool ParseKey(sParser& p, const std::vector<std::string>& w)
{
    // Semitones above the tonic in rising order. ShiftDiatonic counts on seven entries that start
    // at 0.
    static const std::map<std::string, std::vector<int>> kModes = {{"major", {0, 2, 4, 5, 7, 9, 11}},
                                                                   {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                                                   {"minor", {0, 2, 3, 5, 7, 8, 10}},
                                                                   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
                                                                   {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
    int key = 0;
    // Adding an octave lets ParsePitch read the tonic, and the length check makes sure all of it
    // was used. "bb" becomes "bb4", key 70, and so tonic 10.
    if (w.size() != 3 || ParsePitch(w[1] + "4", 0, key) != w[1].size() + 1 || !kModes.count(w[2]))
        return p.Fail("key needs a tonic and a mode");
    p.tonic = key % 12;
    p.scale = kModes.at(w[2]);
    return true;
}

bool ParseSection(sParser& p, const std::vector<std::string>& w)
{
    // Closing first means that a section named after "like" has already been checked when it is
    // copied.
    if (!CloseSection(p))
        return false;
    if (w.size() != 2 && !(w.size() == 4 && w[2] == "like"))
        return p.Fail("section NAME [like OTHER]");
    if (p.sections.count(w[1]))
        return p.Fail("section " + w[1] + " defined twice");
    sSection s;
    if (w.size() == 4)
    {
        const auto other = p.sections.find(w[3]);
        if (other == p.sections.end())
            return p.Fail("unknown section " + w[3]);
        s = other->second;
        // Marks each copied track so that the voice's first line here replaces it, while voices
        // without a line keep the copy.
        for (auto& [voice, track] : s.tracks)
            track.copied = true;
    }
    p.sections[w[1]] = s;
    p.current = w[1];
    return true;
}

// Lays the sections end to end. With A of 16 beats and B of 32, "A B*2" starts B at 16 and 48 and
// gives a loop of 80 beats.
bool ParsePlay(sParser& p, const std::vector<std::string>& w)
{
    if (!CloseSection(p))
        return false;
    if (p.played)
        return p.Fail("only one play line");
    p.played = true;
    double at = 0;
    for (size_t i = 1; i < w.size(); ++i)
    {
        std::string name = w[i];
        int times = 1;
        const size_t star = name.find('*');
        if (star != std::string::npos)
        {
            double value = 0;
            if (!ParseNumber(name.substr(star + 1), value) || value < 1)
                return p.Fail("bad repeat '" + w[i] + "'");
            times = static_cast<int>(value);
            name.resize(star);
        }
        const auto found = p.sections.find(name);
        if (found == p.sections.end())
            return p.Fail("unknown section " + name);
        for (int t = 0; t < times; ++t)
        {
            for (const auto& [voice, track] : found->second.tracks)
                for (sScoreEvent e : track.events)
                {
                    e.beat += at;
                    p.score.events.push_back(e);
                }
            at += found->second.length;
        }
    }
    p.score.lengthBeats = at;
    return true;
}

bool ParseVoiceLine(sParser& p, const std::string& name, const std::string& rest)
{
    if (p.current.empty())
        return p.Fail("notes outside a section");
    const int voice = FindVoice(p.score, name);
    if (voice < 0)
        return p.Fail("unknown voice " + name);
    sVoiceTrack& track = p.sections[p.current].tracks[voice];
    // The fresh track also clears the mark, so later lines append. Velocity and duration go back
    // to their defaults too.
    if (track.copied)
        track = sVoiceTrack{};
    for (const std::string& token : SplitWords(rest))
        if (!AddToken(p, track, voice, token, 0, 0))
            return false;
    return true;
}

// A '#' that begins a word starts a comment; inside a word it is a sharp.
std::string StripComment(const std::string& raw)
{
    // Needed because "f#4q" holds a sharp: only a '#' at the line start or after a space cuts the
    // line.
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1]))))
            return raw.substr(0, i);
    return raw;
}

bool ParseLine(sParser& p, const std::string& raw);

bool ParseInclude(sParser& p, const std::vector<std::string>& w)
{
    std::string text;
    // An empty reader is tested before the call, as calling an empty std::function throws.
    if (w.size() != 2 || p.includeDepth > 4 || !p.include || !p.include(w[1], text))
        return p.Fail("cannot include '" + (w.size() > 1 ? w[1] : std::string()) + "'");
    const int line = p.line;
    ++p.includeDepth;
    std::istringstream in(text);
    p.line = 0;
    for (std::string raw; std::getline(in, raw);)
    {
        ++p.line;
        if (!ParseLine(p, raw))
        {
            // Each level puts its file name in front, so a fault in a nested include reads as the
            // path to it, outermost file first.
            p.error = w[1] + " " + p.error;
            return false;
        }
    }
    --p.includeDepth;
    p.line = line;
    return true;
}

bool ParseLine(sParser& p, const std::string& raw)
{
    const std::string text = StripComment(raw);
    const std::vector<std::string> w = SplitWords(text);
    if (w.empty())
        return true;
    const size_t colon = w[0].find(':');
    // Only a colon that ends the first word makes a voice line, so a space must follow the voice's
    // name.
    if (colon != std::string::npos && colon == w[0].size() - 1)
        return ParseVoiceLine(p, w[0].substr(0, colon), text.substr(text.find(':') + 1));
    double value = 0;
    if (w[0] == "loudness")
    {
        if (w.size() != 2 || !ParseNumber(w[1], value) || value >= 0)
            return p.Fail("loudness needs a level below 0 dB");
        p.score.loudness = value;
        return true;
    }
    if (w[0] == "tempo" || w[0] == "meter" || w[0] == "tail")
    {
        if (w.size() != 2 || !ParseNumber(w[1], value) || value <= 0)
            return p.Fail(w[0] + " needs a positive number");
        if (w[0] == "tempo")
            p.score.tempo = value;
        else if (w[0] == "meter")
            p.score.meter = static_cast<int>(value);
        else
            p.score.tailSeconds = value;
        return true;
    }
    if (w[0] == "key")
        return ParseKey(p, w);
    if (w[0] == "voice")
        return ParseVoice(p, w);
    if (w[0] == "define")
    {
        if (w.size() < 3)
            return p.Fail("define NAME tokens...");
        // Tokens are stored unchecked; a bad one shows up as a fault on the line that uses the
        // macro. Defining a name again replaces it.
        p.macros[w[1]] = std::vector<std::string>(w.begin() + 2, w.end());
        return true;
    }
    if (w[0] == "section")
        return ParseSection(p, w);
    if (w[0] == "include")
        return ParseInclude(p, w);
    if (w[0] == "play")
        return ParsePlay(p, w);
    return p.Fail("unknown statement '" + w[0] + "'");
}

} // namespace

bool ParseScore(const std::string& text, const std::string& title, const tIncludeReader& include,
                sScore& score, std::string& error)
{
    score = sScore{};
    score.title = title;
    sParser p(score, include);
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);)
    {
        ++p.line;
        if (!ParseLine(p, raw))
        {
            error = p.error;
            return false;
        }
    }
    // Also catches a play line that names no sections, which leaves the length at 0.
    if (!p.played || score.lengthBeats <= 0)
    {
        error = "the score has no play line";
        return false;
    }
    // Events were added section by section and voice by voice. A stable sort keeps the written
    // order at equal beats, so a level written before a note still comes before it.
    std::stable_sort(score.events.begin(), score.events.end(),
                     [](const sScoreEvent& a, const sScoreEvent& b) { return a.beat < b.beat; });
    return true;
}
