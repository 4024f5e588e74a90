/*
 * Packs glyph coverage into GPU texture pages and remembers where each character went. Find
 * consults the map first and calls Place only for a new character. Place fills the newest page in
 * shelves from left to right and top to bottom, and asks NewPage for another when neither the
 * current shelf nor a new one has room. Earlier pages are not returned to.
 */
#include "platform/glyph_atlas.h"

#include <algorithm>

#include "platform/glyph_face.h"
#include "platform/image.h"

namespace
{

constexpr int kPageSize = 512;
// Empty texels around every glyph, so filtering never picks up a neighbour.
constexpr int kPadding = 1;

} // namespace

const sAtlasEntry& cGlyphAtlas::Find(char32_t c, const sGlyph& glyph)
{
    auto found = entries.find(c);
    // The entry is stored even when empty, so a space is not placed again. References into the map
    // survive its growth.
    if (found == entries.end())
        found = entries.emplace(c, Place(glyph)).first;
    return found->second;
}

bool cGlyphAtlas::NewPage(int minWidth, int minHeight)
{
    const int width = std::max(kPageSize, int(RoundUpToPowerOfTwo(uint32_t(minWidth))));
    const int height = std::max(kPageSize, int(RoundUpToPowerOfTwo(uint32_t(minHeight))));
    auto page = device.CreateTexture(width, height, ePool::Managed);
    if (!page)
        return false;
    sLockedRect locked;
    if (page->Lock(nullptr, &locked) == eGpuResult::Ok)
    {
        for (int row = 0; row < height; ++row)
        {
            uint32_t* texels = locked.bits + static_cast<size_t>(row) * (locked.pitch / 4);
            // Transparent but white, so filtering at a glyph's edge fades only the alpha and does
            // not darken the colour.
            std::fill(texels, texels + width, 0x00FFFFFFu);
        }
        page->Unlock();
    }
    pages.push_back(std::move(page));
    penX = penY = shelfHeight = 0;
    return true;
}

sAtlasEntry cGlyphAtlas::Place(const sGlyph& glyph)
{
    if (glyph.width == 0 || glyph.height == 0)
        return {};
    // A 10 by 12 glyph takes a 12 by 14 cell.
    const int w = glyph.width + 2 * kPadding;
    const int h = glyph.height + 2 * kPadding;
    const auto fits = [&]
    {
        const cGpuTexture& page = *pages.back();
        return penX + w <= static_cast<int>(page.GetWidth()) &&
               penY + h <= static_cast<int>(page.GetHeight());
    };
    // The shelf is full: at penX 505 a 12-wide cell would end at 517, past 512, so the pen drops
    // below the tallest cell of this shelf.
    if (!pages.empty() && !fits())
    {
        penX = 0;
        penY += shelfHeight;
        shelfHeight = 0;
    }
    if ((pages.empty() || !fits()) && !NewPage(w, h))
        return {};
    cGpuTexture& page = *pages.back();
    const sRect source{penX + kPadding, penY + kPadding, penX + kPadding + glyph.width,
                       penY + kPadding + glyph.height};
    sLockedRect locked;
    if (page.Lock(&source, &locked) != eGpuResult::Ok)
        return {};
    for (int row = 0; row < glyph.height; ++row)
    {
        uint32_t* texels = locked.bits + static_cast<size_t>(row) * (locked.pitch / 4);
        const uint8_t* coverage = glyph.coverage.data() + static_cast<size_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column)
        {
            texels[column] = (static_cast<uint32_t>(coverage[column]) << 24) | 0x00FFFFFFu;
        }
    }
    page.Unlock();
    // The pen moves only once the copy succeeded, so a failed lock uses up no space.
    penX += w;
    shelfHeight = std::max(shelfHeight, h);
    return {&page, source};
}
