/*
 * Opens a scalable font at a size worked out from the wanted cell height, and turns its characters
 * into 8-bit coverage pictures. Open measures the design cell, requests the matching em size and
 * stores the baseline's place. Glyph then serves characters from a map, calling Rasterise for new
 * ones, which loads, optionally emboldens and renders into the face's single glyph slot and copies
 * the result out.
 */
#include "platform/glyph_face.h"

#include <cmath>

#include "platform/freetype_library.h"

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

// Owns the FreeType face, so each early return in Open closes it.
struct cGlyphFace::sFreeTypeFace
{
    FT_Face face = nullptr;
    ~sFreeTypeFace()
    {
        if (face)
            FT_Done_Face(face);
    }
};

namespace
{

// The design units of the file's cell: Windows ascent plus descent, or the
// horizontal header's when the file has no OS/2 table.
void CellUnits(FT_Face face, int& ascentUnits, int& cellUnits)
{
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0)
    {
        ascentUnits = os2->usWinAscent;
        cellUnits = os2->usWinAscent + os2->usWinDescent;
    }
    else
    {
        ascentUnits = face->ascender;
        // FreeType gives the descender as negative below the baseline, so subtracting it adds the
        // depth: 1900 and -500 make 2400.
        cellUnits = face->ascender - face->descender;
    }
}

} // namespace

std::unique_ptr<cGlyphFace> cGlyphFace::Open(const std::string& path, int cellHeight, bool embolden)
{
    if (cellHeight <= 0 || path.empty())
        return nullptr;
    auto opened = std::unique_ptr<cGlyphFace>(new cGlyphFace);
    opened->face = std::make_unique<sFreeTypeFace>();
    FT_Face& face = opened->face->face;
    if (FT_New_Face(FreeTypeLibrary(), path.c_str(), 0, &face) != 0)
    {
        // Nothing was opened, so the destructor must find null here.
        face = nullptr;
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face))
        return nullptr;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    int ascentUnits = 0, cellUnits = 0;
    CellUnits(face, ascentUnits, cellUnits);
    if (cellUnits <= 0)
        return nullptr;
    // For a 20-pixel cell, 2048 units per em and a design cell of 2400, the em is 17.07 pixels. An
    // ascent of 1900 units then rounds to 16 pixels.
    const double emPixels = static_cast<double>(cellHeight) * face->units_per_EM / cellUnits;
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
    request.width = 0;
    // FreeType counts in 64ths of a pixel: 17.07 becomes 1092. The zero width means the same as
    // the height.
    request.height = static_cast<FT_Long>(std::lround(emPixels * 64));
    if (FT_Request_Size(face, &request) != 0)
        return nullptr;
    opened->cellHeight = cellHeight;
    opened->ascent = static_cast<int>(std::lround(static_cast<double>(cellHeight) * ascentUnits / cellUnits));
    opened->embolden = embolden;
    return opened;
}

// Defined here because sFreeTypeFace is complete only in this file.
cGlyphFace::~cGlyphFace() = default;

const sGlyph& cGlyphFace::Glyph(char32_t c)
{
    auto found = glyphs.find(c);
    if (found == glyphs.end())
        found = glyphs.emplace(c, Rasterise(c)).first;
    return found->second;
}

sGlyph cGlyphFace::Rasterise(char32_t c) const
{
    sGlyph glyph;
    FT_Face ft = face->face;
    // Outlines only: some files carry 1-bit bitmaps for small sizes, which
    // would not antialias.
    if (FT_Load_Char(ft, c, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return glyph;
    FT_GlyphSlot slot = ft->glyph;
    // Done before the advance is read and the outline rendered, since it changes both.
    if (embolden)
        FT_GlyphSlot_Embolden(slot);
    // Rounds 64ths to whole pixels: 600 (9.375) gives 9, 608 (9.5) gives 10.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // From here a failure still returns the advance, with an empty picture.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row)
    {
        // Source rows are pitch bytes apart, while coverage is packed at exactly width bytes a
        // row.
        const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + glyph.width,
                  glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width);
    }
    return glyph;
}
