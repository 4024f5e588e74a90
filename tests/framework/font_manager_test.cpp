/*
 * Draws text into a headless renderer and judges it by the pixels read back. A test hands its
 * drawing to Frame, and FindInk reduces the resulting frame to the box and brightness of its lit
 * pixels, which are compared with the place the text was asked for. The fixture puts its own font
 * manager into g_FontManager and a 24-pixel font into slot 0. Most positions have a few pixels of
 * slack, because a glyph's ink does not fill its cell exactly.
 */
#include "framework/font_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_renderer.h"

namespace
{

// The lit pixels of a read-back frame: their bounding box and brightest red.
struct sInk
{
    // The box starts inside out, so the first lit pixel sets all four sides. Right and bottom are
    // the last lit pixels themselves, not one past them. Without ink the sides mean nothing, so
    // Any() has to be checked first.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
    uint32_t maxRed = 0;
    bool Any() const { return count > 0; }
};

sInk FindInk(const sGpuPixels& frame)
{
    sInk ink;
    for (uint32_t y = 0; y < frame.height; ++y)
    {
        for (uint32_t x = 0; x < frame.width; ++x)
        {
            // Alpha is dropped, so any pixel that is not pure black counts as ink: 0xFF800000
            // becomes 0x800000, with a red of 128.
            const uint32_t pixel = frame.At(x, y) & 0x00FFFFFF;
            if (pixel == 0)
                continue;
            ++ink.count;
            // The type is named because int and uint32_t together would not deduce one.
            ink.left = std::min<int>(ink.left, x);
            ink.top = std::min<int>(ink.top, y);
            ink.right = std::max<int>(ink.right, x);
            ink.bottom = std::max<int>(ink.bottom, y);
            ink.maxRed = std::max(ink.maxRed, (pixel >> 16) & 0xFF);
        }
    }
    return ink;
}

class FontManager : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(renderer.IsReady());
        g_FontManager = &fonts;
        fonts.AddFont("data/BASKVILL.TTF", 0, "Baskerville Old Face", 24, 0);
    }
    void TearDown() override
    {
        fonts.ReleaseAll();
        g_FontManager = nullptr;
    }

    sGpuPixels Frame(const std::function<void()>& draw) const { return renderer.DrawFrame(draw); }

    // Declared before the fonts, so it is built first and destroyed after them.
    cHeadlessRenderer renderer;
    cFontManager fonts;
};

TEST(FontScale, HeightsAndRectanglesRoundHalfAwayFromZero)
{
    EXPECT_EQ(FontPixelHeight(24, 1.25f), 30);
    // 24 × 0.6 = 14.4, which rounds to 14.
    EXPECT_EQ(FontPixelHeight(24, 0.6f), 14);
    EXPECT_EQ(FontPixelHeight(56, 1.0f), 56);
    const sRect rect = TextRectInPixels(20, 67, 340, 95, 0.75f, 0, 84);
    EXPECT_EQ(rect.left, 15);
    EXPECT_EQ(rect.top, 134);
    EXPECT_EQ(rect.right, 270);
    // This fits the rounded top, 134, plus a height rounded on its own: 95 × 0.75 = 71.25, so 71.
    // Rounding the lower edge as a whole, 162 × 0.75 + 84 = 205.5, would give 206.
    EXPECT_EQ(rect.bottom, 205);
}

TEST_F(FontManager, SlotsGrowToTheSlotAskedForAndStayEmptyBetween)
{
    // Drops the font SetUp put into slot 0, which must read as empty below.
    fonts.ReleaseAll();
    fonts.AddFont(nullptr, 4, "XmasTerpieceRegular", 30, 0);
    // The count includes the empty slots: the highest slot, 4, plus one.
    EXPECT_EQ(fonts.GetFontCount(), 5u);
    for (uint8_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(fonts.GetFont(slot), nullptr);
    ASSERT_NE(fonts.GetFont(4), nullptr);
    EXPECT_EQ(fonts.GetFont(4)->GetCellHeight(), 30);
    // A slot beyond the last one gives null, just as an empty one does.
    EXPECT_EQ(fonts.GetFont(200), nullptr);
}

TEST_F(FontManager, ZeroSizeRectanglesPlaceTheTextAroundTheirPoint)
{
    struct sCase
    {
        uint32_t format;
        const char* what;
    };
    for (const sCase& c :
         {sCase{kTextCenter | kTextVCenter, "centred"}, sCase{kTextRight, "ending"}, sCase{0, "starting"}})
    {
        SCOPED_TRACE(c.what);
        const sInk ink = FindInk(
            Frame([&] { DrawTextInRect("Hall of Fame", 0, c.format, 0xFFFFFFFF, 512, 384, 0, 0, 0); }));
        ASSERT_TRUE(ink.Any());
        if (c.format & kTextCenter)
        {
            EXPECT_NEAR((ink.left + ink.right) / 2.0, 512, 3);
            EXPECT_LT(ink.top, 384);
            // With the check above, the ink has to reach both sides of the point's height, give or
            // take the descenders.
            EXPECT_GT(ink.bottom, 384 - 6);
        }
        else if (c.format & kTextRight)
        {
            EXPECT_LE(ink.right, 512);
            EXPECT_GE(ink.right, 508);
            EXPECT_GE(ink.top, 384);
        }
        else
        {
            EXPECT_GE(ink.left, 512);
            EXPECT_LE(ink.left, 515);
            EXPECT_GE(ink.top, 384);
        }
    }
}

TEST_F(FontManager, ClippedTextStaysInsideItsRectangle)
{
    const char* text = "A line far longer than its little rectangle";
    const sInk clipped =
        FindInk(Frame([&] { DrawTextInRect(text, 0, 0, 0xFFFFFFFF, 100, 200, 120, 14, 1); }));
    ASSERT_TRUE(clipped.Any());
    EXPECT_GE(clipped.left, 100);
    // The rectangle ends at 100 + 120 = 220, and right is a lit pixel, so it must stay below that.
    EXPECT_LT(clipped.right, 220);
    EXPECT_GE(clipped.top, 200);
    EXPECT_LT(clipped.bottom, 214);
    // The same text unclipped runs past the rectangle both ways, which shows that the limits above
    // come from clipping and not from a short text.
    const sInk free = FindInk(Frame([&] { DrawTextInRect(text, 0, 0, 0xFFFFFFFF, 100, 200, 120, 14, 0); }));
    EXPECT_GT(free.right, 300);
    EXPECT_GE(free.bottom, 214);
}

TEST_F(FontManager, GlyphCoverageIsModulatedByTheColoursAlpha)
{
    const sInk opaque =
        FindInk(Frame([] { DrawTextInRect("Impossible", 0, 0, 0xFFFF0000, 10, 10, 0, 0, 0); }));
    const sInk half = FindInk(Frame([] { DrawTextInRect("Impossible", 0, 0, 0x80FF0000, 10, 10, 0, 0, 0); }));
    const sInk none = FindInk(Frame([] { DrawTextInRect("Impossible", 0, 0, 0x00FF0000, 10, 10, 0, 0, 0); }));
    EXPECT_EQ(opaque.maxRed, 255u);
    // Over black, full red at alpha 0x80 leaves 255 × 128 / 255 = 128.
    EXPECT_NEAR(static_cast<int>(half.maxRed), 128, 2);
    EXPECT_FALSE(none.Any());
}

TEST_F(FontManager, WrappedMessageTextIsCentredInItsBox)
{
    const wchar_t* text = L"Try to complete the levels on other difficulties for more challenge!";
    const sInk ink =
        FindInk(Frame([&] { DrawTextInRectW(text, 0, 0x15, 0xFFFFFFFF, 342, 323, 340, 95, 0); }));
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 342);
    EXPECT_LE(ink.right, 682);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 512, 4);
    // Two lines of 24 pixels, the block centred: 23 pixels free above and below.
    EXPECT_GE(ink.top, 323 + 23);
    EXPECT_LE(ink.bottom, 323 + 23 + 48);
    // One line of 24 pixels could not be this tall, so the text must have wrapped.
    EXPECT_GT(ink.bottom - ink.top, 30);
}

TEST_F(FontManager, TextWritesNoDepth)
{
    // A line drawn after the text, with the depth test on, still shows over the glyphs.
    const sGpuPixels frame = Frame(
        []
        {
            cRenderer::Get()->SetZEnable(true);
            DrawTextInRect("MMMM", 0, 0, 0xFFFFFFFF, 20, 20, 0, 0, 0);
            const sVector2 points[2] = {{10.0f, 32.0f}, {200.0f, 32.0f}};
            cRenderer::Get()->DrawLines(ePrimitive::LineList, points, 2, 0xFFFF0000);
        });
    int red = 0;
    // The line covers the whole stretch from 20 to 89, so all 70 pixels must be pure red. Depth
    // written by a glyph could hide the line there, and white text does not count as red.
    for (uint32_t x = 20; x < 90; ++x)
        red += (frame.At(x, 32) & 0xFFFFFF) == 0xFF0000;
    EXPECT_EQ(red, 70);
}

TEST_F(FontManager, GlyphsSpillOntoFurtherAtlasPages)
{
    // Some 350 glyphs of a 100-pixel font fill several 512 × 512 pages.
    fonts.AddFont(nullptr, 1, "Baskerville Old Face", 100, 0);
    std::string many;
    for (char32_t c = 0x21; c < 0x180; ++c)
    {
        // Control characters and the no-break space have no ink to store.
        if (c >= 0x7F && c < 0xA1)
            continue;
        // Code points from 0x80 up become two UTF-8 bytes, enough for anything below 0x800: 0x17E
        // gives 0xC5 and 0xBE, the very character drawn last below.
        many +=
            c < 0x80 ? std::string(1, char(c)) : std::string{char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    }
    fonts.GetFont(1)->Preload(many.c_str());
    // The glyphs are preloaded in code point order, so this one comes early and the next one
    // almost at the end. Each must still show at its own place.
    const sInk first = FindInk(Frame([] { DrawTextInRect("A", 1, 0, 0xFFFFFFFF, 100, 100, 0, 0, 0); }));
    const sInk last = FindInk(Frame([] { DrawTextInRect("\xc5\xbe", 1, 0, 0xFFFFFFFF, 600, 100, 0, 0, 0); }));
    ASSERT_TRUE(first.Any());
    ASSERT_TRUE(last.Any());
    EXPECT_GE(first.left, 95); // a capital A may reach a little left of its pen
    EXPECT_LT(first.right, 200);
    EXPECT_GE(last.left, 595);
    EXPECT_LT(last.right, 700);
}

TEST_F(FontManager, UnusedSlotDrawsNothing)
{
    const sInk ink = FindInk(Frame([] { DrawTextInRect("nothing", 9, 0, 0xFFFFFFFF, 100, 100, 0, 0, 0); }));
    EXPECT_FALSE(ink.Any());
}

TEST_F(FontManager, ResetKeepsFontsUnlessTheScaleChanged)
{
    cRenderer* renderer = cRenderer::Get();
    ASSERT_FLOAT_EQ(renderer->GetScale(), 1.0f);
    const cTextFont* before = fonts.GetFont(0);
    const uint32_t objects = renderer->GetDevice()->GetDefaultPoolObjectCount();
    fonts.OnLostDevice();
    // Exactly one default-pool object goes with the loss; until the reset is finished, text draws
    // nothing.
    EXPECT_EQ(renderer->GetDevice()->GetDefaultPoolObjectCount(), objects - 1);
    EXPECT_FALSE(FindInk(Frame([] { DrawTextInRect("Released", 0, 0, 0xFFFFFFFF, 10, 10, 0, 0, 0); })).Any());
    renderer->ResetDevice();
    fonts.OnResetDevice();
    // At an unchanged scale the font object itself survives, so pointers to it stay good.
    EXPECT_EQ(fonts.GetFont(0), before);
    EXPECT_TRUE(FindInk(Frame([] { DrawTextInRect("Kept", 0, 0, 0xFFFFFFFF, 10, 10, 0, 0, 0); })).Any());

    // A 1024×600 desktop letterboxes the design at scale 0.78125: 24 × 0.78125 = 18.75 → 19.
    cWindow::OverrideDesktopSizeForTests({1024, 600});
    // Changing to full screen is bracketed like a device reset: the fonts let go before it and
    // come back after it, when the new scale is known.
    fonts.OnLostDevice();
    renderer->SetFullscreen(true);
    fonts.OnResetDevice();
    ASSERT_FLOAT_EQ(renderer->GetScale(), 0.78125f);
    ASSERT_NE(fonts.GetFont(0), nullptr);
    EXPECT_EQ(fonts.GetFont(0)->GetCellHeight(), 19);
    const sInk ink = FindInk(Frame([] { DrawTextInRect("Moved", 0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 0); }));
    ASSERT_TRUE(ink.Any());
    // At this scale the design is 1024 × 0.78125 = 800 pixels wide, which leaves (1024 - 800) / 2
    // = 112 on each side.
    EXPECT_GE(ink.left, 112); // the letterbox's left edge
    EXPECT_LE(ink.left, 116);
    EXPECT_LT(ink.bottom, 19);
    // Like every drawing, text stays out of the letterbox bars: a text ending
    // at the design's left edge shows nothing.
    EXPECT_FALSE(FindInk(Frame([] { DrawTextInRect("Moved", 0, kTextRight, 0xFFFFFFFF, 0, 100, 0, 0, 0); }))
                     .Any());

    cWindow::OverrideDesktopSizeForTests({1024, 768});
    fonts.OnLostDevice();
    renderer->SetFullscreen(false);
    fonts.OnResetDevice();
    // The height is scaled from the 24 first asked for, not from the 19 in use before, so nothing
    // is lost on the way back.
    EXPECT_EQ(fonts.GetFont(0)->GetCellHeight(), 24);
}

} // namespace
