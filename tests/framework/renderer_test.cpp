/*
 * Drives the renderer on a headless GPU device and checks its state, its return codes or the
 * pixels of a captured frame. A test builds a cHeadlessRenderer for a given desktop and checks
 * that it is ready, then draws through DrawFrame and reads the result with At or BoundsOf.
 * Coordinates passed to drawing calls are in the 1024 × 768 design space, while captured pixels
 * are in back buffer space, so the two differ once the scale drops below 1. Failures are provoked
 * through the device's Faults, set before the call that should meet them. Hooks set on static
 * functions outlive a renderer and are put back by the test that sets them.
 */
#include "platform/system.h"
#include "support/headless_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Colours are 32-bit values with alpha in the top byte, then red, green and blue. Black is also
// what the tests expect where nothing was drawn.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// A plain sprite's quad as the sprite makes it: w × h centred on the origin at depth 1, texture
// coordinates from the source offset plus half a texel.
std::unique_ptr<cGpuVertexBuffer> MakeSpriteQuad(cGpuDevice& device, float w, float h, float tw, float th,
                                                 float sx = 0, float sy = 0)
{
    // 80 bytes hold four vertices of five 4-byte floats: x, y, z, u and v.
    auto quad = device.CreateVertexBuffer(80, eVertexFormat::XyzUv, ePool::Default);
    void* data = nullptr;
    // A quad that cannot be made or locked comes back as null, so a caller must not dereference
    // the result where buffer creation may fail.
    if (!quad || quad->Lock(0, 0, false, &data) != eGpuResult::Ok)
        return nullptr;
    auto* v = static_cast<sVertexTex*>(data);
    // The corners go top left, top right, bottom left, bottom right. For a 64-texel sprite on a
    // 64-texel texture, u runs from 0.5/64 to 64.5/64: the half texel puts the first pixel on the
    // centre of texel 0, which the exact texel comparison further down relies on.
    v[0] = {-w / 2, -h / 2, 1, (sx + 0.5f) / tw, (sy + 0.5f) / th};
    v[1] = {w / 2, -h / 2, 1, (sx + 0.5f + w) / tw, (sy + 0.5f) / th};
    v[2] = {-w / 2, h / 2, 1, (sx + 0.5f) / tw, (sy + 0.5f + h) / th};
    v[3] = {w / 2, h / 2, 1, (sx + 0.5f + w) / tw, (sy + 0.5f + h) / th};
    quad->Unlock();
    return quad;
}

// Texels no two of which are alike, to show any blur or shift.
uint32_t Pattern(uint32_t x, uint32_t y)
{
    // Red depends on x alone and green on y alone. Their factors are odd, so neither repeats
    // within 256 texels and a shift along either axis changes the colour. For example, (1, 2)
    // gives red 37, green 118 and blue 3 * 23 = 69, that is 0xFF257645.
    return 0xFF000000 | (x * 37 % 256) << 16 | (y * 59 % 256) << 8 | ((x ^ y) * 23 % 256);
}

// Compares edge by edge, so a failure names the edge that moved. A tolerance of 0 demands exact
// equality.
void ExpectNear(const sRect& actual, const sRect& expected, int32_t tolerance, const char* what)
{
    EXPECT_NEAR(actual.left, expected.left, tolerance) << what;
    EXPECT_NEAR(actual.top, expected.top, tolerance) << what;
    EXPECT_NEAR(actual.right, expected.right, tolerance) << what;
    EXPECT_NEAR(actual.bottom, expected.bottom, tolerance) << what;
}

// One row of the mode table: desktop, frame and windowed are what the renderer is given, and the
// remaining fields are what it must arrive at. The frame is the width and height that the window's
// border adds around its client area.
struct sModeCase
{
    const char* name;
    sSize desktop;
    sSize frame;
    bool windowed;
    sSize backBuffer;
    sViewport viewport;
    float scale;
};

} // namespace

TEST(RendererModes, BackBufferViewportAndScaleFollowTheDesktop)
{
    // Full screen keeps the desktop's size and centres a 4:3 viewport in it: 1024 x 600 gives
    // scale 600 / 768 = 0.78125, width 800 and a left bar of (1024 - 800) / 2 = 112. A window has
    // no bars; its back buffer itself shrinks to 4:3 inside the desktop less the frame: 1280 x 720
    // leaves 720 - 39 = 681 rows, hence 681 * 4 / 3 = 908 columns.
    const sModeCase cases[] = {
        {"large desktop, full screen", {1920, 1080}, {0, 0}, false, {1024, 768}, {0, 0, 1024, 768}, 1.0f},
        {"design-sized desktop, full screen", {1024, 768}, {0, 0}, false, {1024, 768}, {0, 0, 1024, 768}, 1.0f},
        {"wide small desktop, full screen", {1024, 600}, {0, 0}, false, {1024, 600}, {112, 0, 800, 600}, 0.78125f},
        {"narrow-shaped small desktop, full screen", {640, 512}, {0, 0}, false, {640, 512}, {0, 16, 640, 480}, 0.625f},
        {"large desktop, window", {1920, 1080}, {16, 39}, true, {1024, 768}, {0, 0, 1024, 768}, 1.0f},
        {"narrow desktop, window, no frame", {800, 600}, {0, 0}, true, {800, 600}, {0, 0, 800, 600}, 0.78125f},
        {"narrow desktop, window, frame wider than high", {800, 600}, {40, 12}, true, {760, 570}, {0, 0, 760, 570},
         760.0f / 1024},
        // The width fit would give a window taller than the desktop: the height decides.
        {"narrow desktop, window, real frame", {800, 600}, {16, 39}, true, {748, 561}, {0, 0, 748, 561},
         748.0f / 1024},
        {"low desktop, window", {1280, 720}, {16, 39}, true, {908, 681}, {0, 0, 908, 681}, 908.0f / 1024},
        // The design fits the desktop, but not with the frame around it.
        {"design-sized desktop, window, real frame", {1024, 768}, {16, 39}, true, {972, 729}, {0, 0, 972, 729},
         972.0f / 1024},
        {"narrow and low wide desktop, window", {800, 480}, {0, 0}, true, {640, 480}, {0, 0, 640, 480}, 0.625f},
    };
    for (const sModeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        cHeadlessRenderer r(c.desktop, c.windowed, c.frame);
        ASSERT_TRUE(r.IsReady());
        EXPECT_EQ(r->IsWindowed(), c.windowed);
        EXPECT_EQ(r->GetBackBufferSize().width, c.backBuffer.width);
        EXPECT_EQ(r->GetBackBufferSize().height, c.backBuffer.height);
        EXPECT_EQ(r->GetViewportX(), c.viewport.x);
        EXPECT_EQ(r->GetViewportY(), c.viewport.y);
        EXPECT_EQ(r->GetViewportWidth(), c.viewport.width);
        EXPECT_EQ(r->GetViewportHeight(), c.viewport.height);
        EXPECT_FLOAT_EQ(r->GetScale(), c.scale);
        // In a window the client area must match the back buffer, or the picture would be
        // stretched when shown.
        if (c.windowed)
        {
            EXPECT_EQ(r->GetWindow()->GetClientSize().width, c.backBuffer.width);
            EXPECT_EQ(r->GetWindow()->GetClientSize().height, c.backBuffer.height);
        }
    }
}

TEST(RendererModes, ADesktopThatCannotBeReadCountsAsTheDesignSize)
{
    const sSize design{1024, 768};
    // The frame is not subtracted in this case: taking 39 from the design height would give 729
    // rows instead of the 768 expected.
    const sSize windowed = WindowedBackBuffer({0, 0}, {16, 39}, design);
    EXPECT_EQ(windowed.width, 1024u);
    EXPECT_EQ(windowed.height, 768u);
    const sFullscreenLayout full = LayoutFullscreen({0, 0}, design);
    EXPECT_EQ(full.backBuffer.width, 1024u);
    EXPECT_EQ(full.backBuffer.height, 768u);
    EXPECT_EQ(full.viewport.x, 0u);
    EXPECT_EQ(full.viewport.width, 1024u);
    EXPECT_EQ(full.viewport.height, 768u);
}

TEST(RendererModes, AWindowIsFittedAgainOnceItsFrameIsKnown)
{
    // A 1366 x 768 desktop with a 32-pixel panel, the frame not told before the window is shown.
    cHeadlessRenderer r({1366, 768}, true, {0, 0}, {1366, 736});
    ASSERT_TRUE(r.IsReady());
    // The 736 rows above the panel decide the size: 736 * 4 / 3 = 981.33, cut to 981.
    EXPECT_EQ(r->GetBackBufferSize().width, 981u);
    EXPECT_EQ(r->GetBackBufferSize().height, 736u);
    ASSERT_EQ(r->BeginFrame(), eGpuResult::Ok);
    r->EndFrame();

    // Framed: the window with its frame would reach under the panel, so the picture shrinks, through
    // the reset that the device reset sequence makes.
    cWindow::OverrideFrameSizeForTests({16, 39});
    // BeginFrame notices that the frame has changed and asks for a reset through its return value.
    // It does not resize by itself, so the caller has to run ResetDevice before drawing again.
    EXPECT_EQ(r->BeginFrame(), eGpuResult::DeviceNotReset);
    EXPECT_EQ(r->BeginFrame(), eGpuResult::DeviceNotReset); // until the reset is made
    EXPECT_EQ(r->ResetDevice(), eGpuResult::Ok);
    // The frame takes 39 of the 736 rows, which leaves 697, and 697 * 4 / 3 = 929.33 is cut to
    // 929.
    EXPECT_EQ(r->GetBackBufferSize().width, 929u);
    EXPECT_EQ(r->GetBackBufferSize().height, 697u);
    EXPECT_EQ(r->GetViewportWidth(), 929u);
    EXPECT_FLOAT_EQ(r->GetScale(), 929.0f / 1024);
    EXPECT_EQ(r->GetWindow()->GetClientSize().width, 929u);
    EXPECT_EQ(r->GetWindow()->GetClientSize().height, 697u);
    const sGpuPixels p = r.DrawFrame([&] { r->DrawFilledRect(0, 0, 1024, 768, kRed); });
    EXPECT_EQ(p.width, 929u);
    // The last pixel of the new back buffer: a rectangle over the whole design space must still
    // reach it at the smaller scale.
    EXPECT_EQ(p.At(928, 696), kRed);

    // A frame that changes nothing more needs no reset.
    cWindow::OverrideFrameSizeForTests({20, 39});
    // Four more pixels of frame width leave 1366 - 20 = 1346 columns, far more than 929. The
    // height still decides, so the fitted size stays the same.
    EXPECT_EQ(r->BeginFrame(), eGpuResult::Ok);
    r->EndFrame();
}

TEST(RendererModes, SwitchingBackToAWindowRestoresItAndItsPlace)
{
    cHeadlessRenderer r({1024, 600});
    ASSERT_TRUE(r.IsReady());
    r->GetWindow()->SetPlacement({40, 30, 778, 584});
    // Read back from the window instead of reusing the numbers above, so the comparison holds even
    // if the window adjusts what it is given. Only the position is compared later, as the size is
    // checked through the back buffer.
    const sWindowPlacement before = r->GetWindow()->GetPlacement();

    r->SetFullscreen(true);
    EXPECT_FALSE(r->IsWindowed());
    EXPECT_EQ(r->GetViewportX(), 112u);
    r->SetFullscreen(false);
    EXPECT_TRUE(r->IsWindowed());
    EXPECT_EQ(r->GetBackBufferSize().width, 800u);
    EXPECT_EQ(r->GetViewportX(), 0u);
    const sWindowPlacement after = r->GetWindow()->GetPlacement();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST(RendererModes, TheModeAlreadyInForceDoesNotResetTheDevice)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    // The armed failure serves as a detector: a reset would use it up, so a count still at 1
    // afterwards shows that none was tried.
    r.Device().Faults().failResets = 1;
    r->SetFullscreen(false);
    EXPECT_EQ(r.Device().Faults().failResets, 1u);
}

TEST(RendererModes, AFailedSwitchToFullScreenKeepsTheGameInAWindow)
{
    cHeadlessRenderer r({1024, 600});
    ASSERT_TRUE(r.IsReady());
    // Just one reset fails. The switch to full screen meets it, and a later reset back to the
    // windowed mode can succeed, which is why BeginFrame must report Ok at the end. A failed
    // ResetDevice, by contrast, ends the program.
    r.Device().Faults().failResets = 1;
    r->SetFullscreen(true);
    EXPECT_TRUE(r->IsWindowed());
    EXPECT_FALSE(r->GetWindow()->IsFullscreen());
    EXPECT_EQ(r->GetBackBufferSize().width, 800u);
    EXPECT_EQ(r->GetViewportWidth(), 800u);
    EXPECT_EQ(r->BeginFrame(), eGpuResult::Ok);
    r->EndFrame();
}

TEST(RendererProjection, MapsTheDesignSpaceOntoTheViewport)
{
    // One desktop gives scale 1 and a viewport that fills it, the other 0.78125 and an 800-pixel
    // viewport with side bars, so a projection that used the back buffer's size instead of the
    // viewport's would show up.
    for (sSize desktop : {sSize{1024, 768}, sSize{1024, 600}})
    {
        cHeadlessRenderer r(desktop, false);
        ASSERT_TRUE(r.IsReady());
        ASSERT_EQ(r->BeginFrame(), eGpuResult::Ok);
        const float s = r->GetScale();
        const float w = float(r->GetViewportWidth());
        const float h = float(r->GetViewportHeight());
        const sMatrix p = r.Device().GetTransform(eTransform::Projection);
        const sMatrix view = r.Device().GetTransform(eTransform::View);
        r->EndFrame();
        SCOPED_TRACE(s);
        float expected[4][4] = {};
        // Vectors are multiplied as rows, so the translation sits in row 3. At scale 0.78125 and
        // width 800 the x factor is 2 * 0.78125 / 800 = 2 / 1024, the same as at full size. The y
        // factor is negative because design y grows downwards, and depth 0.01 to 4000 maps onto 0
        // to 1.
        expected[0][0] = 2 * s / w;
        expected[1][1] = -2 * s / h;
        expected[2][2] = 1 / (4000 - 0.01f);
        expected[3][0] = -1;
        expected[3][1] = 1;
        expected[3][2] = 0.01f / (0.01f - 4000);
        expected[3][3] = 1;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
            {
                EXPECT_FLOAT_EQ(p.m[row][col], expected[row][col]) << row << "," << col;
                EXPECT_FLOAT_EQ(view.m[row][col], row == col ? 1.0f : 0.0f);
            }
        // A design point lands at its scaled viewport pixel.
        const sVector3 corner = TransformPoint({1024, 768, 1}, p);
        // (1, -1) is the lower right corner of clip space, so the far corner of the design space
        // meets the far corner of the viewport.
        EXPECT_FLOAT_EQ(corner.x, 1);
        EXPECT_FLOAT_EQ(corner.y, -1);
    }
}

TEST(RendererInit, ADeviceThatCannotBeMadeIsReportedAndInitFails)
{
    // Static because the hook is a lambda without captures and could not reach a local variable.
    // It is cleared first in case the test runs more than once in a process.
    static std::vector<std::string> boxes;
    boxes.clear();
    platform::SetErrorBoxHook([](const char* caption, const char* text)
                              { boxes.push_back(std::string(caption) + "|" + text); });
    cGpuDevice::FailCreationForTests(eGpuResult::NotAvailable);
    {
        cHeadlessRenderer r;
        EXPECT_FALSE(r.IsReady());
        EXPECT_EQ(r->GetDevice(), nullptr);
    }
    // Both settings are global, so they are undone before the checks. An ASSERT that returned
    // early would otherwise leave device creation failing for the tests that follow.
    cGpuDevice::FailCreationForTests(eGpuResult::Ok);
    platform::SetErrorBoxHook(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    // The caption and the text are joined by a bar. The number in the message is the device's
    // result code in hexadecimal.
    EXPECT_EQ(boxes[0], "Error!|Couldn't create Device!\nError code: 8876086A\n\n"
                        "Unable to get adapter identifier!");
}

TEST(RendererFrame, AFrameStartThatIsNotOkDrawsNothingAndReportsTheDevice)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    for (eGpuResult level :
         {eGpuResult::DeviceLost, eGpuResult::DeviceNotReset, eGpuResult::DriverInternalError})
    {
        // BeginFrame must hand the device's level through unchanged. No frame has been opened
        // then, so EndFrame is not called.
        r.Device().Faults().cooperativeLevel = level;
        EXPECT_EQ(r->BeginFrame(), level);
    }
    // A reset clears "not reset", as the device does.
    r.Device().Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
    EXPECT_EQ(r->ResetDevice(), eGpuResult::Ok);
    EXPECT_EQ(r->BeginFrame(), eGpuResult::Ok);
    r->EndFrame();
}

TEST(RendererFrame, AFailedResetEndsTheProgramWithItsMessage)
{
    // The threadsafe style runs the test binary again for the child process instead of only
    // forking, which avoids trouble with threads already running. The exit and its message happen
    // in that child, and the test goes on in the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cHeadlessRenderer r;
            r.Device().Faults().failResets = 1;
            r->ResetDevice();
        },
        testing::ExitedWithCode(1), "Couldn't reset the D3D Device!");
}

TEST(RendererFrame, WithoutItsBuffersARectangleDrawsNothing)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    // The renderer came up with its buffers, so the fault is set afterwards and a reset forces
    // them to be made again, this time without success.
    r.Device().Faults().failBufferCreation = true;
    r->ResetDevice();
    const sGpuPixels p = r.DrawFrame([&] {
        r->SetZEnable(false);
        r->DrawFilledRect(10, 10, 100, 100, kRed);
        // DrawFilledRect must turn the depth test back on even when it has no buffer to draw with.
        // Otherwise a failed rectangle would change how later draws are hidden.
        EXPECT_TRUE(r.Device().GetDepthTest());
        const sVector2 line[2] = {{10, 50}, {200, 50}};
        r->DrawLines(ePrimitive::LineStrip, line, 2, kRed);
    });
    // BoundsOf gives a right edge of -1 when no pixel has the colour. The line used the same red,
    // so this covers both draws.
    EXPECT_EQ(BoundsOf(p, kRed).right, -1);
}

TEST(RendererDrawing, ALineBehindAnEarlierQuadIsHiddenOnlyWhileTheDepthTestIsOn)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    auto texture = MakeTexture(r.Device(), 64, 64, [](uint32_t, uint32_t) { return kWhite; });
    auto quad = MakeSpriteQuad(r.Device(), 64, 64, 64, 64);
    const sVector2 line[2] = {{100, 200}, {300, 200}};
    for (bool depth : {true, false})
    {
        SCOPED_TRACE(depth);
        const sGpuPixels p = r.DrawFrame([&] {
            // The quad spans 168 to 232 on both axes and is drawn first, so its depth is in place
            // when the line at y 200 arrives. The line runs from x 100 to 300 and sticks out on
            // both sides.
            r->DrawQuad(*quad, texture.get(), MatrixTranslation(200, 200, 0), kWhite);
            r->SetZEnable(depth);
            r->DrawLines(ePrimitive::LineList, line, 2, kRed);
            r->SetZEnable(true);
        });
        // x 120 lies outside the quad and shows the line either way, which proves that it was
        // drawn. At x 200 the depth test decides, and y 190 is inside the quad but off the line.
        EXPECT_EQ(p.At(120, 200), kRed);
        EXPECT_EQ(p.At(200, 200), depth ? kWhite : kRed);
        EXPECT_EQ(p.At(200, 190), kWhite);
    }
}

TEST(RendererDrawing, TheDepthTestIsOnAfterAFilledRectangle)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    auto texture = MakeTexture(r.Device(), 64, 64, [](uint32_t, uint32_t) { return kWhite; });
    auto quad = MakeSpriteQuad(r.Device(), 64, 64, 64, 64);
    const sVector2 line[2] = {{100, 200}, {300, 200}};
    const sGpuPixels p = r.DrawFrame([&] {
        r->DrawQuad(*quad, texture.get(), MatrixTranslation(200, 200, 0), kWhite);
        r->SetZEnable(false);
        // The rectangle lies well away from the quad and the line. It is drawn for its side
        // effect: it switches the depth test on again, so the line that follows is hidden behind
        // the quad although the test was off before.
        r->DrawFilledRect(500, 500, 20, 20, 0x80FF0000);
        EXPECT_TRUE(r.Device().GetDepthTest());
        r->DrawLines(ePrimitive::LineStrip, line, 2, kRed);
    });
    EXPECT_EQ(p.At(200, 200), kWhite);
    // Half-transparent red over black.
    EXPECT_EQ(p.At(510, 510), 0xFF800000);
    EXPECT_EQ(BoundsOf(p, 0xFF800000).left, 500);
    // The right edge is one past the last pixel: 500 + 20 = 520.
    EXPECT_EQ(BoundsOf(p, 0xFF800000).right, 520);
}

TEST(RendererDrawing, LinesUseAtMostAThousandPointsAndWholePairs)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    std::vector<sVector2> strip;
    // The first 1000 points zigzag between x 100 and 900 and move down a row every two points,
    // from y 10 to 509. Points 180 and 181 both lie on y 100, which is why (500, 100) must be red.
    for (int i = 0; i < 1000; ++i)
        strip.push_back({float(i % 2 ? 900 : 100), float(10 + i / 2)});
    // These points lie past the limit on a row of their own, so a line at y 700 would betray a
    // strip that was not cut off.
    for (int i = 0; i < 200; ++i)
        strip.push_back({float(100 + i), 700});
    // Taken in pairs, these are two separate lines with the fifth point left over. Drawn as a
    // strip they would also colour (200, 625) and (300, 700).
    const sVector2 list[5] = {{100, 600}, {200, 600}, {200, 650}, {300, 650}, {300, 750}};
    const sVector2 single[1] = {{50, 50}};
    const sGpuPixels p = r.DrawFrame([&] {
        r->DrawLines(ePrimitive::LineStrip, strip.data(), uint32_t(strip.size()), kRed);
        r->DrawLines(ePrimitive::LineList, list, 5, kGreen);
        r->DrawLines(ePrimitive::LineStrip, single, 1, kBlue);
    });
    EXPECT_EQ(p.At(500, 100), kRed);
    EXPECT_EQ(p.At(150, 700), kBlack); // past the 1000th point
    EXPECT_EQ(p.At(150, 600), kGreen);
    EXPECT_EQ(p.At(250, 650), kGreen);
    EXPECT_EQ(p.At(200, 625), kBlack); // between the pairs
    EXPECT_EQ(p.At(300, 700), kBlack); // the odd last point
    EXPECT_EQ(BoundsOf(p, kBlue).right, -1);
}

TEST(RendererSprites, APlainSpriteAtAnIntegerPositionShowsItsTexelsExactly)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    auto texture = MakeTexture(r.Device(), 64, 64, Pattern);
    auto quad = MakeSpriteQuad(r.Device(), 64, 64, 64, 64);
    const sGpuPixels p = r.DrawFrame(
        [&] { r->DrawQuad(*quad, texture.get(), SpriteWorldMatrix(1, 1, 0, 300, 200), kWhite); });
    // Mismatches are counted and checked once, so a shifted sprite gives one failure instead of up
    // to 4096. The sprite is centred on (300, 200) and 64 wide, so its first texel lands on (268,
    // 168) and its last column on 331.
    int wrong = 0;
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 64; ++x)
            wrong += p.At(268 + x, 168 + y) != Pattern(x, y);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(p.At(267, 200), kBlack);
    EXPECT_EQ(p.At(332, 200), kBlack);
}

TEST(RendererSprites, TheTintMultipliesTexturedDrawsOnly)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    auto texture = MakeTexture(r.Device(), 32, 32, [](uint32_t, uint32_t) { return kWhite; });
    auto quad = MakeSpriteQuad(r.Device(), 32, 32, 32, 32);
    const sGpuPixels p = r.DrawFrame([&] {
        r->DrawQuad(*quad, texture.get(), MatrixTranslation(100, 100, 0), 0xFF00FF00);
        // The untextured rectangle is drawn straight after a green tint, so a tint left over in
        // the device would spoil its blue.
        r->DrawFilledRect(200, 100, 20, 20, kBlue);
        r->DrawQuad(*quad, texture.get(), MatrixTranslation(300, 100, 0), 0x80FF0000);
    });
    EXPECT_EQ(p.At(100, 100), kGreen);
    EXPECT_EQ(p.At(210, 110), kBlue);
    EXPECT_EQ(p.At(300, 100), 0xFF800000);
}

TEST(RendererSprites, TheSpriteMatrixScalesThenTurnsClockwiseThenMoves)
{
    // The scales differ and the angle is a quarter turn, so the order of the steps shows: turning
    // before scaling would send (1, 0) to (0, 3) and give y 23 instead of 22.
    const sMatrix world = SpriteWorldMatrix(2, 3, 90, 10, 20);
    const sVector3 right = TransformPoint({1, 0, 0}, world);
    EXPECT_NEAR(right.x, 10, 1e-5);
    EXPECT_NEAR(right.y, 22, 1e-5); // (2, 0) turned a quarter clockwise on a y-down screen
    const sVector3 down = TransformPoint({0, 1, 0}, world);
    // (0, 1) is scaled to (0, 3), turned to (-3, 0) and moved to (7, 20).
    EXPECT_NEAR(down.x, 7, 1e-5);
    EXPECT_NEAR(down.y, 20, 1e-5);
}

TEST(RendererSprites, SheetCellsRunRowByRowAndAFinishedSheetShowsItsLastCell)
{
    // With 4 columns, cell 5 is in row 1, column 1, so it starts at (32, 32).
    const sRect cell5 = SheetFrameRect(5, 4, 2, 32, 32, 0, 0);
    EXPECT_EQ(cell5.left, 32);
    EXPECT_EQ(cell5.top, 32);
    EXPECT_EQ(cell5.right, 64);
    EXPECT_EQ(cell5.bottom, 64);
    // The offset is rounded to whole texels: 32 + 2.5 becomes 35 and 32 + 0.4 becomes 32. The
    // right edge moves along, so the cell keeps its width.
    const sRect shifted = SheetFrameRect(5, 4, 2, 32, 32, 2.5f, 0.4f);
    EXPECT_EQ(shifted.left, 35);
    EXPECT_EQ(shifted.top, 32);
    EXPECT_EQ(shifted.right, 67);
    // Frame 8 is one past the end of 8 cells and is held at cell 7: column 3, row 1.
    const sRect finished = SheetFrameRect(8, 4, 2, 32, 32, 0, 0);
    EXPECT_EQ(finished.left, 96);
    EXPECT_EQ(finished.top, 32);
}

TEST(RendererSprites, ASheetFrameShowsItsCellAndSkipsClearTexels)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    // 4 × 2 cells of 32 × 32; cell 5 holds the pattern with a clear hole in its middle.
    auto texture = MakeTexture(r.Device(), 128, 64, [](uint32_t x, uint32_t y) -> uint32_t {
        // The other cells are red, so a single red pixel in the picture means that sampling ran
        // over the cell's edge.
        if (x / 32 != 1 || y / 32 != 1)
            return kRed;
        if (x % 32 >= 12 && x % 32 < 20 && y % 32 >= 12 && y % 32 < 20)
            return 0x00FFFFFF;
        return Pattern(x % 32, y % 32);
    });
    auto batch = r.Device().CreateSpriteBatch();
    auto quad = MakeSpriteQuad(r.Device(), 64, 64, 64, 64);
    auto white = MakeTexture(r.Device(), 64, 64, [](uint32_t, uint32_t) { return kWhite; });
    const sGpuPixels p = r.DrawFrame([&] {
        r->DrawSheetFrame(*batch, *texture, SheetFrameRect(5, 4, 2, 32, 32, 0, 0),
                          SpriteWorldMatrix(1, 1, 0, 400, 300), kWhite);
        // The hole wrote no depth: a quad drawn later at the cell shows through it only.
        r->DrawQuad(*quad, white.get(), MatrixTranslation(400, 300, 0), kWhite);
    });
    int wrong = 0;
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x)
        {
            // The cell is centred on (400, 300) and starts at (384, 284). The white quad is larger
            // and drawn later, so it may appear inside the cell only where the clear texels left
            // the depth untouched.
            const bool hole = x >= 12 && x < 20 && y >= 12 && y < 20;
            wrong += p.At(384 + x, 284 + y) != (hole ? kWhite : Pattern(x, y));
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(p.At(383, 300), kWhite);
    EXPECT_EQ(BoundsOf(p, kRed).right, -1);
}

TEST(RendererSprites, BelowScaleOneEverythingShrinksAlike)
{
    cHeadlessRenderer r({1024, 600}, false);
    ASSERT_TRUE(r.IsReady());
    ASSERT_FLOAT_EQ(r->GetScale(), 0.78125f);
    auto green = MakeTexture(r.Device(), 64, 64, [](uint32_t, uint32_t) { return kGreen; });
    auto quad = MakeSpriteQuad(r.Device(), 64, 64, 64, 64);
    auto sheet = MakeTexture(r.Device(), 64, 64, [](uint32_t, uint32_t) { return kBlue; });
    auto batch = r.Device().CreateSpriteBatch();
    const sVector2 line[2] = {{100, 700}, {900, 700}};
    const sGpuPixels p = r.DrawFrame([&] {
        r->DrawFilledRect(100, 100, 256, 128, kRed);
        r->DrawQuad(*quad, green.get(), SpriteWorldMatrix(2, 2, 0, 512, 384), kWhite);
        r->DrawSheetFrame(*batch, *sheet, {0, 0, 64, 64}, SpriteWorldMatrix(1, 1, 0, 800, 200), kWhite);
        r->DrawLines(ePrimitive::LineStrip, line, 2, kWhite);
    });
    // Design rectangles at 0.78125 inside the viewport at x 112.
    auto scaled = [](int32_t l, int32_t t, int32_t rgt, int32_t b) {
        // Adding 0.5 before the cast rounds to the nearest pixel. The red rectangle's left edge is
        // 100 * 0.78125 = 78.125, so 78, plus the bar of 112 makes 190. The comparisons allow one
        // pixel because the draw paths may round an edge differently.
        return sRect{112 + int32_t(l * 0.78125f + 0.5f), int32_t(t * 0.78125f + 0.5f),
                     112 + int32_t(rgt * 0.78125f + 0.5f), int32_t(b * 0.78125f + 0.5f)};
    };
    ExpectNear(BoundsOf(p, kRed), scaled(100, 100, 356, 228), 1, "rectangle");
    // A 64-pixel sprite at scale 2 is 128 wide around (512, 384), which gives 448 to 576 across
    // and 320 to 448 down.
    ExpectNear(BoundsOf(p, kGreen), scaled(448, 320, 576, 448), 1, "plain sprite");
    ExpectNear(BoundsOf(p, kBlue), scaled(768, 168, 832, 232), 1, "sheet frame");
    const sRect lineBounds = BoundsOf(p, kWhite);
    // The bottom edge is replaced by top + 1, so the line's position and length are checked but
    // not its thickness.
    ExpectNear({lineBounds.left, lineBounds.top, lineBounds.right, lineBounds.top + 1}, scaled(100, 700, 900, 701),
               1, "line");
    EXPECT_EQ(p.At(50, 300), kBlack); // the letterbox bar
}

TEST(RendererCursor, TheSystemCursorHidesOnlyOnceTheSoftwareCursorExists)
{
    cHeadlessRenderer r;
    ASSERT_TRUE(r.IsReady());
    cWindow& window = *r->GetWindow();
    window.ShowSystemCursor(true);
    auto red = MakeTexture(r.Device(), 32, 32, [](uint32_t, uint32_t) { return kRed; });
    auto green = MakeTexture(r.Device(), 32, 32, [](uint32_t, uint32_t) { return kGreen; });

    // Without a buffer the software cursor cannot be made. The system cursor must then stay, or
    // the player would have no pointer at all.
    r.Device().Faults().failBufferCreation = true;
    r->SetCursorTexture(red.get(), 0, 0);
    EXPECT_TRUE(window.IsSystemCursorShown());
    EXPECT_EQ(BoundsOf(r.DrawFrame([&] { r->DrawCursor(100, 100); }), kRed).right, -1);

    r.Device().Faults().failBufferCreation = false;
    // The same texture is set again: the earlier failure must not stop a later attempt from
    // succeeding.
    r->SetCursorTexture(red.get(), 0, 0);
    EXPECT_FALSE(window.IsSystemCursorShown());
    // Another picture and hot spot: the new picture at the first hot spot.
    r->SetCursorTexture(green.get(), 10, 10);
    const sGpuPixels p = r.DrawFrame([&] { r->DrawCursor(100, 100); });
    // The picture starts exactly at the given point, so the hot spot is still (0, 0). With (10,
    // 10) it would start at 90.
    ExpectNear(BoundsOf(p, kGreen), {100, 100, 132, 132}, 0, "cursor");

    r->SetCursorVisible(false);
    EXPECT_EQ(BoundsOf(r.DrawFrame([&] { r->DrawCursor(100, 100); }), kGreen).right, -1);
    // Made visible again before the texture is removed, so that the empty picture below comes from
    // the missing texture and not from the hidden state.
    r->SetCursorVisible(true);
    r->SetCursorTexture(nullptr, 0, 0);
    EXPECT_TRUE(window.IsSystemCursorShown());
    EXPECT_EQ(BoundsOf(r.DrawFrame([&] { r->DrawCursor(100, 100); }), kGreen).right, -1);
}
