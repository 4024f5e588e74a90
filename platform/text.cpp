/*
 * Turns narrow or wide strings into sprites. Both DrawText overloads decode to UTF-32 and meet in
 * Draw, which has LayOutText place the lines, then walks each one with metrics from the face and
 * pictures from the atlas. Preload fills that atlas through the same lookup. While the sprite
 * batch is null, after a device loss, Draw returns without drawing.
 */
#include "platform/text.h"

#include <algorithm>

#include "platform/font_files.h"
#include "platform/glyph_atlas.h"
#include "platform/glyph_face.h"
#include "platform/text_layout.h"

namespace
{

// A glyph's picture cut to the clip rectangle; false when nothing is left.
bool Clip(const sRect& clip, sRect& destination, sRect& source)
{
    // The same pixel counts come off both rectangles, so the picture is cropped, not scaled. A
    // glyph spanning x 7 to 15 against a clip left of 10 loses 3 columns: it lands at 10 to 15 and
    // its source starts 3 further right.
    const int cutLeft = std::max(0, clip.left - destination.left);
    const int cutTop = std::max(0, clip.top - destination.top);
    const int cutRight = std::max(0, destination.right - clip.right);
    const int cutBottom = std::max(0, destination.bottom - clip.bottom);
    destination = {destination.left + cutLeft, destination.top + cutTop, destination.right - cutRight,
                   destination.bottom - cutBottom};
    source = {source.left + cutLeft, source.top + cutTop, source.right - cutRight, source.bottom - cutBottom};
    return destination.left < destination.right && destination.top < destination.bottom;
}

} // namespace

std::unique_ptr<cTextFont> cTextFont::Create(cGpuDevice& device, const char* face, int cellHeight, int weight)
{
    const sFontChoice choice = ChooseFontFile(face, weight);
    auto glyphs = cGlyphFace::Open(choice.path, cellHeight, choice.embolden);
    if (!glyphs)
        return nullptr;
    return std::unique_ptr<cTextFont>(new cTextFont(device, std::move(glyphs)));
}

cTextFont::cTextFont(cGpuDevice& device, std::unique_ptr<cGlyphFace> face)
    : device(device), face(std::move(face)), atlas(std::make_unique<cGlyphAtlas>(device)),
      batch(device.CreateSpriteBatch())
{
}

// Defined here, where cGlyphFace and cGlyphAtlas are complete types, as the unique_ptr members
// need to delete them.
cTextFont::~cTextFont() = default;

int cTextFont::GetCellHeight() const
{
    return face->GetCellHeight();
}

void cTextFont::Preload(const char* characters)
{
    for (char32_t c : DecodeUtf8(characters))
        atlas->Find(c, face->Glyph(c));
}

void cTextFont::DrawText(const char* text, const sRect& rect, uint32_t format, uint32_t argb)
{
    if (text)
        Draw(DecodeUtf8(text), rect, format, argb);
}

void cTextFont::DrawText(const wchar_t* text, const sRect& rect, uint32_t format, uint32_t argb)
{
    if (text)
        Draw(DecodeWide(text), rect, format, argb);
}

void cTextFont::Draw(std::u32string_view text, const sRect& rect, uint32_t format, uint32_t argb)
{
    if (!batch || text.empty())
        return;
    const bool clip = !(format & kTextNoClip);
    // A zero-size rectangle used as an anchor point therefore draws only with kTextNoClip.
    if (clip && (rect.right <= rect.left || rect.bottom <= rect.top))
        return;
    const auto lines =
        LayOutText(text, sTextRect{rect.left, rect.top, rect.right, rect.bottom}, format, *face);

    // Text is placed in back-buffer pixels, in front of everything drawn before
    // it; like every other drawing it shows only inside the viewport, never in
    // the letterbox bars.
    const bool savedDepthTest = device.GetDepthTest();
    device.SetDepthTest(false);
    if (batch->Begin() == eGpuResult::Ok)
    {
        for (const sTextLine& line : lines)
        {
            int pen = line.x;
            const int baseline = line.y + face->GetAscent();
            for (size_t i = line.begin; i < line.end; ++i)
            {
                const sGlyph& glyph = face->Glyph(text[i]);
                const sAtlasEntry& entry = atlas->Find(text[i], glyph);
                if (entry.page)
                {
                    // glyph.top counts upwards from the baseline: with line.y 100 and ascent 12
                    // the baseline is 112, and a top of 9 puts the picture at y 103.
                    sRect destination{pen + glyph.left, baseline - glyph.top, pen + glyph.left + glyph.width,
                                      baseline - glyph.top + glyph.height};
                    // A copy, since Clip changes it and the atlas entry must stay whole for later
                    // draws.
                    sRect source = entry.source;
                    if (!clip || Clip(rect, destination, source))
                    {
                        const sVector3 position{static_cast<float>(destination.left),
                                                static_cast<float>(destination.top), 0.0f};
                        batch->Draw(*entry.page, &source, nullptr, &position, argb);
                    }
                }
                // Advances even when the glyph had no page or was clipped away, so later glyphs
                // keep their places.
                pen += glyph.advance;
            }
        }
        batch->End();
    }
    // Reached also when Begin fails, so the caller's depth-test setting comes back either way.
    device.SetDepthTest(savedDepthTest);
}

void cTextFont::OnLostDevice()
{
    batch.reset();
}

void cTextFont::OnResetDevice()
{
    if (!batch)
        batch = device.CreateSpriteBatch();
}
