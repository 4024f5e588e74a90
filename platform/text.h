#pragma once
// Text on the GPU: the stand-in for the font objects and DrawText of the
// original's utility library.
//
// A font is a face name, a cell height in pixels (ascent plus descent) and a
// weight; platform/font_files turns the name into one of our files. Glyphs are
// rasterised with FreeType and copied into atlas pages as they are first
// needed. DrawText takes the Windows format values (platform/text_format.h:
// centre 1, right 2, vcentre 4, word break 0x10, no clip 0x100) and a
// rectangle in back-buffer pixels; it draws at once, unaffected by the
// device's transforms and its depth test, the glyphs' coverage modulated by
// the colour's alpha. Without the no-clip flag nothing is drawn outside the
// rectangle, and nothing is ever drawn outside the device's viewport. Narrow
// text is UTF-8; wide text is wchar_t.
//
// Release and restore: OnLostDevice frees the font's default-pool object (its
// sprite batch) and OnResetDevice makes it again; nothing is drawn between.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/gpu.h"
#include "platform/text_format.h"

class cGlyphFace;
class cGlyphAtlas;

class cTextFont
{
  public:
    // Null when no file serves the face or the height is not positive.
    static std::unique_ptr<cTextFont> Create(cGpuDevice& device, const char* face, int cellHeight,
                                             int weight);
    ~cTextFont();
    cTextFont(const cTextFont&) = delete;
    cTextFont& operator=(const cTextFont&) = delete;

    // Rasterises the given characters ahead of their first draw.
    void Preload(const char* characters);
    void DrawText(const char* text, const sRect& rect, uint32_t format, uint32_t argb);
    void DrawText(const wchar_t* text, const sRect& rect, uint32_t format, uint32_t argb);

    void OnLostDevice();
    void OnResetDevice();

    int GetCellHeight() const;

  private:
    cTextFont(cGpuDevice& device, std::unique_ptr<cGlyphFace> face);
    void Draw(std::u32string_view text, const sRect& rect, uint32_t format, uint32_t argb);

    cGpuDevice& device;
    std::unique_ptr<cGlyphFace> face;
    std::unique_ptr<cGlyphAtlas> atlas;
    std::unique_ptr<cGpuSpriteBatch> batch;
};
