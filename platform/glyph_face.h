#pragma once
// One typeface file opened at a cell height, with the glyphs it has
// rasterised so far (platform-internal; the game reaches it through cTextFont).
//
// The height is the character cell (ascent plus descent) in pixels, as the
// fonts of the original design measured it: the em size is chosen so that the
// file's Windows ascent plus descent fill exactly that height. Glyphs are
// rasterised as 8-bit coverage, optionally emboldened, and placed on whole
// pixels with whole-pixel advances.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sGlyph
{
    int advance = 0;               // pen movement in pixels
    int left = 0, top = 0;         // bitmap offset from the pen on the baseline (top: up)
    int width = 0, height = 0;     // bitmap size in pixels
    std::vector<uint8_t> coverage; // width × height, row by row, 0..255
};

class cGlyphFace
{
  public:
    // Null when the file cannot be opened or the height is not positive.
    static std::unique_ptr<cGlyphFace> Open(const std::string& path, int cellHeight, bool embolden);
    ~cGlyphFace();
    cGlyphFace(const cGlyphFace&) = delete;
    cGlyphFace& operator=(const cGlyphFace&) = delete;

    int GetCellHeight() const { return cellHeight; }
    int GetAscent() const { return ascent; }
    // The glyph of a character, rasterised on first use. A character the file
    // lacks gets the file's missing-glyph shape.
    const sGlyph& Glyph(char32_t c);
    int Advance(char32_t c) { return Glyph(c).advance; }

  private:
    cGlyphFace() = default;
    sGlyph Rasterise(char32_t c) const;

    struct sFreeTypeFace;
    std::unique_ptr<sFreeTypeFace> face;
    int cellHeight = 0;
    int ascent = 0;
    bool embolden = false;
    std::unordered_map<char32_t, sGlyph> glyphs;
};
