#pragma once
// Font files and the face names the game asks for.
//
// Stands in for private font registration and the system's face lookup. The
// game names its typefaces by the names its fonts had on the machine it was
// designed on ("Baskerville Old Face", "Tahoma", ...); the files we ship keep
// their own family names, so a fixed table maps each design face to the file
// in data/ and, failing that, to the Debian font the file was copied from.
// A face not in the table is looked for among the registered files by family
// or PostScript name; anything else falls back to the body-text face.

#include <string>

struct sFontChoice
{
    std::string path; // the font file to open; empty when nothing was found
    bool embolden;    // the weight asks for more than the file has
};

// Makes a font file's faces available to this process (never to others).
// Registering a file again is harmless. False when FreeType cannot read it.
bool RegisterFontFile(const char* path);

// The file that serves a face at a weight (0 = the face's default weight;
// 400 normal, 600 semibold, 700 bold).
sFontChoice ChooseFontFile(const char* face, int weight);
