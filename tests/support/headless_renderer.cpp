/*
 * Starts the global renderer on a pretended desktop, draws single frames, reads their pixels back
 * and measures what was drawn. The desktop overrides are static state: they are set before Init
 * and cleared once the renderer is destroyed, so they do not reach the next test. Init's result is
 * only kept, so a caller checks IsReady before drawing.
 */
#include "support/headless_renderer.h"

#include <algorithm>
#include <climits>

namespace
{

template <typename tMatch> sRect BoundsWhere(const sGpuPixels& frame, tMatch match)
{
    // Starts inside out, so the first match sets all four edges: a single pixel at (5, 7) gives
    // {5, 7, 6, 8}. With no match, left and top stay INT32_MAX and right and bottom -1.
    sRect r{INT32_MAX, INT32_MAX, -1, -1};
    for (uint32_t y = 0; y < frame.height; ++y)
        for (uint32_t x = 0; x < frame.width; ++x)
            if (match(frame.At(x, y)))
            {
                r.left = std::min(r.left, int32_t(x));
                r.top = std::min(r.top, int32_t(y));
                r.right = std::max(r.right, int32_t(x) + 1);
                r.bottom = std::max(r.bottom, int32_t(y) + 1);
            }
    return r;
}

} // namespace

cHeadlessRenderer::cHeadlessRenderer(sSize desktop, bool windowed, sSize frame, sSize usable)
{
    cWindow::OverrideDesktopSizeForTests(desktop);
    cWindow::OverrideUsableAreaForTests(usable);
    cWindow::OverrideFrameSizeForTests(frame);
    g_Renderer = cRenderer::Get();
    m_Ready = g_Renderer->Init("Dorvek", windowed, 1024, 768);
}

cHeadlessRenderer::~cHeadlessRenderer()
{
    cRenderer::Destroy();
    g_Renderer = nullptr;
    cWindow::OverrideDesktopSizeForTests({});
    cWindow::OverrideUsableAreaForTests({});
    cWindow::OverrideFrameSizeForTests({});
}

sGpuPixels cHeadlessRenderer::DrawFrame(const std::function<void()>& draw) const
{
    cRenderer& r = **this;
    // When the frame cannot begin, `draw` is not called and an empty picture is returned.
    if (r.BeginFrame() != eGpuResult::Ok)
        return {};
    draw();
    r.EndFrame();
    return r.GetDevice()->ReadBackBuffer();
}

std::unique_ptr<cGpuTexture> MakeTexture(cGpuDevice& device, uint32_t width, uint32_t height,
                                         const std::function<uint32_t(uint32_t, uint32_t)>& texel)
{
    auto texture = device.CreateTexture(width, height, ePool::Managed);
    sLockedRect locked;
    if (!texture || texture->Lock(nullptr, &locked) != eGpuResult::Ok)
        return nullptr;
    // The pitch is in bytes and a texel takes 4, so rows may be longer than the width: a pitch of
    // 512 puts rows 128 texels apart.
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            locked.bits[size_t(y) * (locked.pitch / 4) + x] = texel(x, y);
    texture->Unlock();
    return texture;
}

sRect BoundsOf(const sGpuPixels& frame, uint32_t colour)
{
    return BoundsWhere(frame, [colour](uint32_t pixel) { return pixel == colour; });
}

sRect LitBounds(const sGpuPixels& frame)
{
    // The mask drops alpha, so opaque black, 0xFF000000, counts as unlit.
    return BoundsWhere(frame, [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
}
