// Frame costs through the renderer, headless (SDL_VIDEODRIVER=offscreen): an empty frame, and frames
// of 1000 sprites drawn as plain quads and as sheet cells.
#include "framework/renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// The renderer in a design-sized window, made once per benchmark.
struct sBenchRenderer
{
    // The desktop size is overridden before Init, so the window is made against 1920 by 1080
    // whatever the machine has. A failed Init leaves ready false, which each benchmark must check
    // before it draws.
    sBenchRenderer()
    {
        cWindow::OverrideDesktopSizeForTests({1920, 1080});
        renderer = cRenderer::Get();
        ready = renderer->Init("Dorvek bench", true, 1024, 768);
    }
    // Runs after a failed Init too. The renderer goes first, then the override is lifted, so the
    // next benchmark starts afresh.
    ~sBenchRenderer()
    {
        cRenderer::Destroy();
        cWindow::OverrideDesktopSizeForTests({});
    }
    cRenderer* renderer = nullptr;
    bool ready = false;
};

std::unique_ptr<cGpuTexture> SolidTexture(cGpuDevice& device, uint32_t size, uint32_t argb)
{
    auto texture = device.CreateTexture(size, size, ePool::Managed);
    sLockedRect locked;
    texture->Lock(nullptr, &locked);
    for (uint32_t i = 0; i < size * size; ++i)
        locked.bits[i] = argb;
    texture->Unlock();
    return texture;
}

// A square centred on the origin, so a world matrix turns it about its middle. The texture
// coordinates are shifted by half a texel: size 32 gives corners at -16 and 16, and coordinates
// from 0.015625 to 1.015625. The vertices are in strip order, two along one edge and then two
// along the opposite one.
std::unique_ptr<cGpuVertexBuffer> Quad(cGpuDevice& device, float size)
{
    auto quad = device.CreateVertexBuffer(4 * sizeof(sVertexTex), eVertexFormat::XyzUv, ePool::Default);
    void* data = nullptr;
    quad->Lock(0, 0, false, &data);
    const float h = size / 2;
    const float t0 = 0.5f / size;
    const float t1 = 1 + t0;
    auto* v = static_cast<sVertexTex*>(data);
    v[0] = {-h, -h, 1, t0, t0};
    v[1] = {h, -h, 1, t1, t0};
    v[2] = {-h, h, 1, t0, t1};
    v[3] = {h, h, 1, t1, t1};
    quad->Unlock();
    return quad;
}

void EmptyFrame(benchmark::State& state)
{
    sBenchRenderer b;
    if (!b.ready)
    {
        state.SkipWithError("no renderer");
        return;
    }
    // Nothing is drawn between the two calls, so this is the fixed cost contained in the sprite
    // benchmarks' figures as well.
    for (auto _ : state)
    {
        b.renderer->BeginFrame();
        b.renderer->EndFrame();
    }
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

void ThousandPlainSprites(benchmark::State& state)
{
    // Declared before the texture and the quad, so it is destroyed after them and the device
    // outlives its resources.
    sBenchRenderer b;
    if (!b.ready)
    {
        state.SkipWithError("no renderer");
        return;
    }
    cGpuDevice& device = *b.renderer->GetDevice();
    // Alpha 0xC0, about three quarters opaque.
    auto texture = SolidTexture(device, 32, 0xC0FF8040);
    auto quad = Quad(device, 32);
    std::vector<sMatrix> worlds;
    // The matrices are built ahead, outside the timed loop. The factors 37 and 53 scatter the
    // centres over x 16 to 1007 and y 16 to 751: sprite 100 lands at (740, 164).
    for (int i = 0; i < 1000; ++i)
        worlds.push_back(SpriteWorldMatrix(1, 1, float(i % 360), float(16 + i * 37 % 992), float(16 + i * 53 % 736)));
    for (auto _ : state)
    {
        b.renderer->BeginFrame();
        for (const sMatrix& world : worlds)
            b.renderer->DrawQuad(*quad, texture.get(), world, 0xFFFFFFFF);
        b.renderer->EndFrame();
    }
    // Makes the library report sprites per second beside the time per frame.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandPlainSprites)->Unit(benchmark::kMillisecond);

void ThousandSheetFrames(benchmark::State& state)
{
    sBenchRenderer b;
    if (!b.ready)
    {
        state.SkipWithError("no renderer");
        return;
    }
    cGpuDevice& device = *b.renderer->GetDevice();
    auto texture = SolidTexture(device, 128, 0xFF40FF80);
    // Every sheet sprite has its own batch.
    std::vector<std::unique_ptr<cGpuSpriteBatch>> batches;
    std::vector<sMatrix> worlds;
    for (int i = 0; i < 1000; ++i)
    {
        // Batches are created before timing starts, so only their use is measured.
        batches.push_back(device.CreateSpriteBatch());
        // The same positions as the plain sprites, but with the third argument held at 0.
        worlds.push_back(SpriteWorldMatrix(1, 1, 0, float(16 + i * 37 % 992), float(16 + i * 53 % 736)));
    }
    for (auto _ : state)
    {
        b.renderer->BeginFrame();
        // Cycles through the 16 cells of a 4 by 4 sheet; 4 * 32 matches the 128-texel texture. The
        // cell's rectangle is worked out inside the timed loop, so it counts towards the cost.
        for (int i = 0; i < 1000; ++i)
            b.renderer->DrawSheetFrame(*batches[i], *texture, SheetFrameRect(uint32_t(i % 16), 4, 4, 32, 32, 0, 0),
                                       worlds[i], 0xFFFFFFFF);
        b.renderer->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandSheetFrames)->Unit(benchmark::kMillisecond);

} // namespace
