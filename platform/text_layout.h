#pragma once
// Where the lines of a text go in a rectangle, by the Windows text-format
// values the game passes (platform-internal; drawing and tests use it).
//
// Lines break at '\n' (and at "\r\n" or a lone '\r'); with the word-break flag
// and a rectangle of some width, also at spaces, a word too long for the width
// staying whole on its own line. Each line is aligned on its own (left,
// centre, right); the whole block is centred vertically with the vcentre flag.
// A rectangle of zero size places the text around its point: centred on it,
// ending at it or starting at it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text_format.h"

class cGlyphFace;

struct sTextRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct sTextLine
{
    size_t begin = 0, end = 0; // the characters of the line: [begin, end) of the text
    int x = 0, y = 0;          // the line's top-left corner (y is the cell's top)
    int width = 0;
};

std::vector<sTextLine> LayOutText(std::u32string_view text, const sTextRect& rect, uint32_t format,
                                  cGlyphFace& face);

// Narrow text is UTF-8; a malformed byte stands for itself.
std::u32string DecodeUtf8(const char* text);
// Wide text is whole characters already (wchar_t is 32-bit here).
std::u32string DecodeWide(const wchar_t* text);
