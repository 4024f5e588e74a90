// The renderer on a headless window, for tests that draw and read the picture back.
#pragma once

#include "framework/renderer.h"

#include <functional>

class cHeadlessRenderer
{
public:
    // The renderer as a machine with this desktop (its usable area, when it has panels, and the window
    // frame) would make it.
    explicit cHeadlessRenderer(sSize desktop = {1024, 768}, bool windowed = true, sSize frame = {0, 0},
                               sSize usable = {0, 0});
    ~cHeadlessRenderer();
    cHeadlessRenderer(const cHeadlessRenderer&) = delete;
    cHeadlessRenderer& operator=(const cHeadlessRenderer&) = delete;

    bool IsReady() const { return m_Ready; }
    cRenderer& operator*() const { return *cRenderer::Get(); }
    cRenderer* operator->() const { return cRenderer::Get(); }
    cGpuDevice& Device() const { return *cRenderer::Get()->GetDevice(); }

    // One whole frame (start, `draw`, the end) and the back buffer it left.
    sGpuPixels DrawFrame(const std::function<void()>& draw) const;

private:
    bool m_Ready = false;
};

// The smallest rectangle (right and bottom one past) holding every pixel of exactly `colour`, or every
// pixel that is not black; right is -1 when there is none.
sRect BoundsOf(const sGpuPixels& frame, uint32_t colour);
sRect LitBounds(const sGpuPixels& frame);

// A managed texture of `width` × `height` filled by `texel(x, y)` (0xAARRGGBB).
std::unique_ptr<cGpuTexture> MakeTexture(cGpuDevice& device, uint32_t width, uint32_t height,
                                         const std::function<uint32_t(uint32_t, uint32_t)>& texel);
