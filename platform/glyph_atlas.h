#pragma once
// Pages of glyph pictures on the GPU (platform-internal). Each glyph is
// copied once, as white with its coverage in alpha, so a draw tinted with the
// text colour shows the colour with the glyph's coverage times the colour's
// alpha. Pages are managed textures: they keep their CPU copy and survive a
// device reset.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gpu.h"

struct sGlyph;

struct sAtlasEntry
{
    const cGpuTexture* page = nullptr; // null: nothing to draw (a space, or no room)
    sRect source;
};

class cGlyphAtlas
{
  public:
    explicit cGlyphAtlas(cGpuDevice& device) : device(device) {}

    // Where a character's glyph lies, copying it in on first use.
    const sAtlasEntry& Find(char32_t c, const sGlyph& glyph);

  private:
    sAtlasEntry Place(const sGlyph& glyph);
    bool NewPage(int minWidth, int minHeight);

    cGpuDevice& device;
    std::vector<std::unique_ptr<cGpuTexture>> pages;
    std::unordered_map<char32_t, sAtlasEntry> entries;
    // Shelf packing on the newest page: the next free spot and the shelf's height.
    int penX = 0, penY = 0, shelfHeight = 0;
};
