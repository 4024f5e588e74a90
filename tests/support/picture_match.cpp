/*
 * Compares a rectangle of a managed texture with a frame, texel by texel, and counts the
 * differences. Opaque texels must match exactly; with overBlack each texel is first blended onto
 * black and a small error is allowed.
 */
#include "support/picture_match.h"

#include "framework/texture_manager.h"

#include <cstdlib>

namespace
{

// A texel blended onto black, channel by channel, to within one step.
bool ShowsOverBlack(uint32_t pixel, uint32_t texel)
{
    const uint32_t alpha = texel >> 24;
    for (int shift = 0; shift < 24; shift += 8)
    {
        // Adding 127 rounds to nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100, so 99 to 101 pass.
        const int expected = int((((texel >> shift) & 0xFF) * alpha + 127) / 255);
        if (std::abs(int((pixel >> shift) & 0xFF) - expected) > 1)
            return false;
    }
    return true;
}

} // namespace

sPictureMatch MatchPicture(const sGpuPixels& frame, int x, int y, const char* picture, int u, int v,
                           int width, int height, bool overBlack)
{
    sPictureMatch match;
    cGpuTexture* texture = g_TextureManager->GetTexture(picture);
    sLockedRect locked;
    // A failed lock leaves both counts at 0, so `wrong == 0` proves a match only when `compared`
    // is above 0.
    if (texture->Lock(nullptr, &locked, eTextureLock::ReadOnly) != eGpuResult::Ok)
        return match;
    // The pitch is in bytes and a texel takes 4; rows are stepped by it because it may exceed the
    // width.
    const uint32_t rowTexels = locked.pitch / 4;
    for (int j = 0; j < height; ++j)
    {
        for (int i = 0; i < width; ++i)
        {
            const uint32_t texel = locked.bits[size_t(v + j) * rowTexels + size_t(u + i)];
            const uint32_t pixel = frame.At(uint32_t(x + i), uint32_t(y + j));
            if (overBlack)
            {
                ++match.compared;
                if (!ShowsOverBlack(pixel, texel))
                    ++match.wrong;
                continue;
            }
            // What shows through a translucent texel depends on what lies beneath, so it is not
            // counted.
            if (texel >> 24 != 0xFF)
                continue;
            ++match.compared;
            if (pixel != texel)
                ++match.wrong;
        }
    }
    texture->Unlock();
    return match;
}
