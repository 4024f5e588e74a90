/*
 * Checks the GPU device through a small window and a 64 by 64 back buffer, mostly by drawing and
 * reading pixels back. The GpuDevice fixture builds the window and then the device for each test,
 * and GpuDrawing adds a full-screen quad and a Draw helper for tests of blending and texture
 * locks. Texels written between Lock and Unlock reach the screen at the next draw. Render state
 * stays set on the device from one draw to the next, so the order of the state calls within a test
 * matters.
 */
#include "platform/gpu.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

class GpuDevice : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Window = cWindow::Create("gpu test", 64, 64);
        ASSERT_TRUE(m_Window);
        m_Device = cGpuDevice::Create(*m_Window, {64, 64, false}, nullptr);
        ASSERT_TRUE(m_Device);
    }
    void TearDown() override
    {
        // The device was created on the window, so it goes first.
        m_Device.reset();
        m_Window.reset();
    }

    cGpuDevice& Device() { return *m_Device; }

    std::unique_ptr<cWindow> m_Window;
    std::unique_ptr<cGpuDevice> m_Device;
};

} // namespace

// Each block keeps one Default pool object alive during a Reset and releases it at the closing
// brace, so every refusal has a single cause. The two Managed objects live through the whole test
// and must not block the final Reset.
TEST_F(GpuDevice, ResetIsRefusedWhileADefaultPoolObjectLives)
{
    const sPresentParams bigger{128, 96, true};
    auto managed = Device().CreateVertexBuffer(64, eVertexFormat::XyzColour, ePool::Managed);
    auto managedTexture = Device().CreateTexture(8, 8, ePool::Managed);
    {
        auto buffer = Device().CreateVertexBuffer(64, eVertexFormat::XyzColour, ePool::Default);
        EXPECT_EQ(Device().Reset(bigger), eGpuResult::InvalidCall);
    }
    {
        auto texture = Device().CreateTexture(8, 8, ePool::Default);
        EXPECT_EQ(Device().Reset(bigger), eGpuResult::InvalidCall);
    }
    {
        // The batch holds Default pool resources of its own, so it blocks a Reset like a buffer or
        // texture made there directly.
        auto batch = Device().CreateSpriteBatch();
        EXPECT_EQ(Device().Reset(bigger), eGpuResult::InvalidCall);
    }
    // The Managed buffer and texture are still alive here, but they are not counted.
    EXPECT_EQ(Device().GetDefaultPoolObjectCount(), 0u);
    EXPECT_EQ(Device().Reset(bigger), eGpuResult::Ok);
    EXPECT_EQ(Device().ReadBackBuffer().width, 128u);
    // A successful Reset also sets the viewport to the new back buffer size.
    EXPECT_EQ(Device().GetViewport().height, 96u);
}

TEST_F(GpuDevice, InjectedFaultsShowAsTheirResults)
{
    sGpuFaults& faults = Device().Faults();
    // Pins the raw values, so that renumbering the enum fails here.
    EXPECT_EQ(uint32_t(eGpuResult::DeviceLost), 0x88760868u);
    EXPECT_EQ(uint32_t(eGpuResult::DeviceNotReset), 0x88760869u);
    EXPECT_EQ(uint32_t(eGpuResult::DriverInternalError), 0x88760827u);

    // While the device is lost, Present and Reset report the loss as well; a Reset can work only
    // once the level is DeviceNotReset.
    faults.cooperativeLevel = eGpuResult::DeviceLost;
    EXPECT_EQ(Device().TestCooperativeLevel(), eGpuResult::DeviceLost);
    EXPECT_EQ(Device().Present(), eGpuResult::DeviceLost);
    EXPECT_EQ(Device().Reset({64, 64, true}), eGpuResult::DeviceLost);
    faults.cooperativeLevel = eGpuResult::DeviceNotReset;
    // Counts down: the first Reset fails and uses it up, leaving the level at DeviceNotReset. The
    // second succeeds and brings the level back to Ok.
    faults.failResets = 1;
    EXPECT_EQ(Device().Reset({64, 64, true}), eGpuResult::DeviceLost);
    EXPECT_EQ(Device().TestCooperativeLevel(), eGpuResult::DeviceNotReset);
    EXPECT_EQ(Device().Reset({64, 64, true}), eGpuResult::Ok);
    EXPECT_EQ(Device().TestCooperativeLevel(), eGpuResult::Ok);

    eGpuResult result = eGpuResult::Ok;
    faults.failBufferCreation = true;
    EXPECT_FALSE(Device().CreateVertexBuffer(64, eVertexFormat::XyzUv, ePool::Default, &result));
    EXPECT_EQ(result, eGpuResult::OutOfVideoMemory);
    // A sprite batch needs buffers of its own, so the buffer fault stops it too.
    EXPECT_FALSE(Device().CreateSpriteBatch());
    faults.failBufferCreation = false;
    faults.failTextureCreation = true;
    EXPECT_FALSE(Device().CreateTexture(8, 8, ePool::Managed));
    faults.failTextureCreation = false;

    // Both objects are created before the lock fault is switched on, so the failures below come
    // from Lock alone.
    auto buffer = Device().CreateVertexBuffer(64, eVertexFormat::XyzUv, ePool::Managed);
    auto texture = Device().CreateTexture(8, 8, ePool::Managed);
    faults.failLocks = true;
    // Starts as a non-null pointer, so the check for nullptr proves that a failed Lock clears it.
    void* data = &result;
    sLockedRect locked;
    EXPECT_NE(buffer->Lock(0, 0, true, &data), eGpuResult::Ok);
    EXPECT_EQ(data, nullptr);
    EXPECT_NE(texture->Lock(nullptr, &locked), eGpuResult::Ok);
    faults.failLocks = false;
    EXPECT_EQ(buffer->Lock(0, 0, true, &data), eGpuResult::Ok);
}

TEST_F(GpuDevice, ASubRectangleLockChangesOnlyThatRectangleAtTheNextDraw)
{
    auto texture = Device().CreateTexture(16, 8, ePool::Managed);
    auto batch = Device().CreateSpriteBatch();
    // Draws the texture unscaled at the top left corner, since no position is given. White as the
    // colour leaves the texels as they are, so pixel (x, y) shows texel (x, y).
    auto draw = [&] {
        Device().Clear(true, true, 0xFF000000, 1);
        EXPECT_EQ(Device().BeginScene(), eGpuResult::Ok);
        batch->Begin();
        batch->Draw(*texture, nullptr, nullptr, nullptr, 0xFFFFFFFF);
        batch->End();
        Device().EndScene();
        return Device().ReadBackBuffer();
    };
    sLockedRect locked;
    ASSERT_EQ(texture->Lock(nullptr, &locked), eGpuResult::Ok);
    // Fills all 128 texels in one run, which works because the pitch equals the row length: 16
    // texels of 4 bytes are 64 bytes.
    for (int i = 0; i < 16 * 8; ++i)
        locked.bits[i] = 0xFF0000FF;
    texture->Unlock();
    // This draw puts the red-free blue fill on screen first, so the later picture can differ only
    // by the partial lock.
    EXPECT_EQ(draw().At(9, 5), 0xFF0000FFu);

    // Right and bottom are exclusive: columns 8 to 11 and rows 4 to 5, eight texels in all.
    const sRect rect{8, 4, 12, 6};
    ASSERT_EQ(texture->Lock(&rect, &locked), eGpuResult::Ok);
    // The pitch is that of the whole texture, not of the rectangle. The bits pointer starts at the
    // rectangle's first texel, and the next row is 64 / 4 = 16 texels further on.
    EXPECT_EQ(locked.pitch, 64u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            locked.bits[y * (locked.pitch / 4) + x] = 0xFFFF0000;
    texture->Unlock();
    // One rectangle starts left of the texture, one ends at 17 in a width of 16, and one has no
    // width.
    for (const sRect& bad : {sRect{-1, 0, 4, 4}, sRect{0, 0, 17, 4}, sRect{4, 4, 4, 6}})
        EXPECT_EQ(texture->Lock(&bad, &locked), eGpuResult::InvalidCall);

    // Drawn 1:1 through the sprite batch.
    const sGpuPixels p = draw();
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 16; ++x)
        {
            const bool inside = x >= 8 && x < 12 && y >= 4 && y < 6;
            EXPECT_EQ(p.At(x, y), inside ? 0xFFFF0000u : 0xFF0000FFu) << x << "," << y;
        }
}

TEST_F(GpuDevice, TheSpriteBatchPlacesPicturesInBackBufferPixels)
{
    auto texture = Device().CreateTexture(4, 4, ePool::Managed);
    sLockedRect locked;
    ASSERT_EQ(texture->Lock(nullptr, &locked), eGpuResult::Ok);
    for (int i = 0; i < 16; ++i)
        locked.bits[i] = 0xFF00FF00;
    texture->Unlock();
    auto batch = Device().CreateSpriteBatch();
    // Cleared before the viewport shrinks, while it still covers the whole back buffer.
    Device().Clear(true, true, 0xFF000000, 1);
    // A letterbox-like viewport: positions stay back-buffer pixels, not viewport-relative ones.
    Device().SetViewport({16, 8, 32, 32, 0, 1});
    const sVector3 position{20, 10, 0};
    ASSERT_EQ(Device().BeginScene(), eGpuResult::Ok);
    batch->Begin();
    batch->Draw(*texture, nullptr, nullptr, &position, 0xFFFFFFFF);
    batch->End();
    Device().EndScene();
    const sGpuPixels p = Device().ReadBackBuffer();
    // The 4 by 4 picture covers 20 to 23 across and 10 to 13 down. Had the position been taken
    // from the viewport's corner, it would start at (36, 18).
    EXPECT_EQ(p.At(20, 10), 0xFF00FF00u);
    EXPECT_EQ(p.At(23, 13), 0xFF00FF00u);
    EXPECT_EQ(p.At(24, 10), 0xFF000000u);
    EXPECT_EQ(p.At(19, 10), 0xFF000000u);
}

TEST_F(GpuDevice, TheSpriteBatchGivesBackTheStateItChanged)
{
    // A width of 10 gives a horizontal scale of 2 / 10 = 0.2, unlike the 2 / 64 that the batch
    // uses for the back buffer, so the two cannot be confused.
    const sMatrix projection = MatrixOrthoOffCenterLH(0, 10, 10, 0, 0.01f, 100);
    const sMatrix world = MatrixTranslation(3, 4, 0);
    Device().SetTransform(eTransform::Projection, projection);
    Device().SetTransform(eTransform::World, world);
    auto batch = Device().CreateSpriteBatch();
    batch->Begin();
    // Between Begin and End the batch's own transforms are in force: no translation, and one unit
    // for each back buffer pixel.
    EXPECT_FLOAT_EQ(Device().GetTransform(eTransform::World).m[3][0], 0);
    EXPECT_FLOAT_EQ(Device().GetTransform(eTransform::Projection).m[0][0], 2.0f / 64);
    batch->End();
    EXPECT_FLOAT_EQ(Device().GetTransform(eTransform::World).m[3][0], 3);
    EXPECT_FLOAT_EQ(Device().GetTransform(eTransform::Projection).m[0][0], 0.2f);
}

namespace
{

// A quad over the whole 64 × 64 back buffer at depth 0.5, texel centres on pixel centres.
std::unique_ptr<cGpuVertexBuffer> MakeFullQuad(cGpuDevice& device)
{
    // The field order has to match XyzUv, because the vertices are copied into the buffer as raw
    // bytes.
    struct sVertex
    {
        float x, y, z, u, v;
    };
    // At position x the quad has u = (x + 0.5) / 64, so x = 20 samples at 20.5 / 64, the centre of
    // texel 20. Without the half-texel shift, samples would fall on the edges between texels.
    const float t0 = 0.5f / 64, t1 = 1 + 0.5f / 64;
    // Strip order: top left, top right, bottom left, bottom right. The second triangle reuses the
    // middle two corners.
    const sVertex vertices[4] = {{0, 0, 0.5f, t0, t0}, {64, 0, 0.5f, t1, t0}, {0, 64, 0.5f, t0, t1},
                                 {64, 64, 0.5f, t1, t1}};
    auto quad = device.CreateVertexBuffer(sizeof vertices, eVertexFormat::XyzUv, ePool::Managed);
    void* data = nullptr;
    if (!quad || quad->Lock(0, 0, false, &data) != eGpuResult::Ok)
        return nullptr;
    std::memcpy(data, vertices, sizeof vertices);
    quad->Unlock();
    return quad;
}

// Calls texel once for each position and stores the result as a 32-bit colour, alpha in the top
// byte. Being a plain function pointer, it accepts only lambdas that capture nothing. Returns null
// if the texture cannot be created or locked.
std::unique_ptr<cGpuTexture> MakeFilledTexture(cGpuDevice& device, uint32_t (*texel)(uint32_t x, uint32_t y))
{
    auto texture = device.CreateTexture(64, 64, ePool::Managed);
    sLockedRect locked;
    if (!texture || texture->Lock(nullptr, &locked) != eGpuResult::Ok)
        return nullptr;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            locked.bits[y * (locked.pitch / 4) + x] = texel(x, y);
    texture->Unlock();
    return texture;
}

} // namespace

class GpuDrawing : public GpuDevice
{
protected:
    void SetUp() override
    {
        GpuDevice::SetUp();
        // Maps one unit to one pixel with y running down, which makes the quad's corners back
        // buffer coordinates.
        Device().SetTransform(eTransform::Projection, MatrixOrthoOffCenterLH(0, 64, 64, 0, 0, 1));
        m_Quad = MakeFullQuad(Device());
        ASSERT_TRUE(m_Quad);
    }

    // The back buffer cleared to `background`, then the quad drawn with `texture`.
    sGpuPixels Draw(const cGpuTexture* texture, uint32_t background)
    {
        // Depth is cleared to 1, behind the quad at 0.5. Blend and colour settings are not
        // touched, so those made by the test apply.
        Device().Clear(true, true, background, 1);
        EXPECT_EQ(Device().BeginScene(), eGpuResult::Ok);
        Device().SetTexture(texture);
        Device().SetStreamSource(m_Quad.get());
        Device().DrawPrimitive(ePrimitive::TriangleStrip, 0, 2);
        Device().EndScene();
        return Device().ReadBackBuffer();
    }

    // Lives in the Managed pool, so a test may call Reset while it exists.
    std::unique_ptr<cGpuVertexBuffer> m_Quad;
};

TEST_F(GpuDrawing, AConstantColourAddsThroughAMaskOnlyWhereTheMaskIsOpaque)
{
    // The left half of the mask opaque black, the right half clear.
    auto mask = MakeFilledTexture(Device(), [](uint32_t x, uint32_t) { return x < 32 ? 0xFF000000u : 0u; });
    ASSERT_TRUE(mask);
    Device().SetAlphaBlend(true);
    // Each result is source * source alpha + background, so where the mask's alpha is 0 the
    // background stays as it was.
    Device().SetBlendFactors(eBlend::SrcAlpha, eBlend::One);
    const uint32_t grey = 0xFF404040;

    // The mask's own colour is black: added, it changes nothing.
    sGpuPixels p = Draw(mask.get(), grey);
    EXPECT_EQ(p.At(10, 30), grey);

    // Red 81 from the constant; the constant's alpha of 0 does not matter, the mask's alpha does.
    Device().SetConstantColour(0x00510000);
    Device().SetColourSource(eColourSource::Constant);
    p = Draw(mask.get(), grey);
    // Red is 0x40 + 0x51 = 64 + 81 = 145 = 0x91; green and blue gain nothing.
    EXPECT_EQ(p.At(10, 30), 0xFF914040u);
    EXPECT_EQ(p.At(50, 30), grey);
    // The texture factor still multiplies: half of it adds half the red, by colour and by alpha.
    Device().SetTextureFactor(0xFF808080);
    EXPECT_EQ(Draw(mask.get(), grey).At(10, 30), 0xFF694040u);
    Device().SetTextureFactor(0x80FFFFFF);
    EXPECT_EQ(Draw(mask.get(), grey).At(10, 30), 0xFF694040u);

    // The colour goes back to the texture's when asked, and after a reset.
    Device().SetTextureFactor(0xFFFFFFFF);
    Device().SetColourSource(eColourSource::Texture);
    EXPECT_EQ(Draw(mask.get(), grey).At(10, 30), grey);
    // Switched back to the constant, so that the return to the texture's colour can come only from
    // the Reset.
    Device().SetColourSource(eColourSource::Constant);
    ASSERT_EQ(Device().Reset({64, 64, false}), eGpuResult::Ok);
    // Projection and blending are set up again so that this draw matches the earlier ones.
    Device().SetTransform(eTransform::Projection, MatrixOrthoOffCenterLH(0, 64, 64, 0, 0, 1));
    Device().SetAlphaBlend(true);
    Device().SetBlendFactors(eBlend::SrcAlpha, eBlend::One);
    EXPECT_EQ(Draw(mask.get(), grey).At(10, 30), grey);
}

TEST_F(GpuDrawing, AReadOnlyLockReadsTheTexelsAndSendsNothingAgain)
{
    // Each texel carries its own position, x in red and y in blue: (20, 40) gives 0x14 and 0x28.
    auto texture =
        MakeFilledTexture(Device(), [](uint32_t x, uint32_t y) { return 0xFF000000 | x << 16 | y; });
    ASSERT_TRUE(texture);
    // Draws once before locking, so the texture has already been sent and a second sending would
    // show.
    EXPECT_EQ(Draw(texture.get(), 0xFF000000).At(20, 40), 0xFF140028u);

    const sRect rect{16, 32, 48, 48};
    sLockedRect locked;
    ASSERT_EQ(texture->Lock(&rect, &locked, eTextureLock::ReadOnly), eGpuResult::Ok);
    EXPECT_EQ(locked.bits[0], 0xFF100020u);
    // Eight rows down and four across from the corner (16, 32) is texel (20, 40), the one drawn
    // above.
    EXPECT_EQ(locked.bits[8 * (locked.pitch / 4) + 4], 0xFF140028u);
    // What is written under a read-only lock is not the texture's to show.
    locked.bits[8 * (locked.pitch / 4) + 4] = 0xFF00FF00;
    ASSERT_EQ(texture->Unlock(), eGpuResult::Ok);
    EXPECT_EQ(Draw(texture.get(), 0xFF000000).At(20, 40), 0xFF140028u);

    // A lock for writing still shows its rows at the next draw.
    ASSERT_EQ(texture->Lock(&rect, &locked), eGpuResult::Ok);
    locked.bits[0] = 0xFF0000FF;
    texture->Unlock();
    EXPECT_EQ(Draw(texture.get(), 0xFF000000).At(16, 32), 0xFF0000FFu);
}
