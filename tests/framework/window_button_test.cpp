/*
 * Drives one or more buttons through simulated cursor, click and keyboard input, then checks their
 * look, the sounds heard and the pixels drawn. Cursor tests call HitTest once per imagined frame,
 * with a third argument of 1 for a click. Its effects show in the button's state, in the global
 * g_HoveredButton and in the running sound counts. Focus tests join buttons with Link and walk
 * them with MoveFocus, while drawing tests render a headless frame and read it back. Because the
 * hover, click and font globals outlive a single test, they are reset around the tests that rely
 * on them.
 */
#include "framework/window_button.h"

#include <gtest/gtest.h>

#include "framework/font_manager.h"
#include "support/headless_renderer.h"
#include "support/menu_sounds.h"

namespace
{

// Gives each test a new renderer and new sound counters, so counts start from zero, while the
// globals need the explicit resets below.
class WindowButton : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing draws on a
        // renderer that did not start.
        ASSERT_TRUE(renderer.IsReady());
        // Whether entering a button sounds depends on this pointer, so a hover left by an earlier
        // test would change the move counts.
        g_HoveredButton = nullptr;
    }
    // Runs even when an ASSERT ends the body early, so the pointer to the caption test's local
    // font manager never reaches the next test.
    void TearDown() override { g_FontManager = nullptr; }

    // The caller owns the result and wraps it in a unique_ptr. With the default size, a button at
    // (100, 100) has its far edges at 164. It has no caption and no textures, which is enough for
    // input tests.
    static cWindowButton* Make(int x, int y, int size = 64)
    {
        return new cWindowButton(x, y, size, size, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0,
                                 0);
    }

    cHeadlessRenderer renderer;
    cMenuSounds sounds;
};

// Shared by the tests that install CountClick; each zeroes the count before relying on it.
int g_Clicks = 0;
cWindowButton* g_Clicked = nullptr;
void CountClick(cWindowButton* button)
{
    ++g_Clicks;
    g_Clicked = button;
}

TEST_F(WindowButton, InsideIsStrictOnAllFourSides)
{
    std::unique_ptr<cWindowButton> button(Make(100, 100));
    // The square spans 100 to 164 on both axes: a cursor exactly on 100 or 164 misses, while 101
    // and 163 hit.
    const struct
    {
        int x, y;
        bool inside;
    } cases[] = {{100, 120, false}, {164, 120, false}, {120, 100, false}, {120, 164, false},
                 {101, 101, true},  {163, 163, true},  {132, 132, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(button->HitTest(c.x, c.y, 0), c.inside);
        EXPECT_EQ(button->GetState(), c.inside ? kButtonHovered : kButtonNormal);
    }
}

TEST_F(WindowButton, HiddenOrDisabledButtonsIgnoreTheCursor)
{
    std::unique_ptr<cWindowButton> button(Make(100, 100));
    for (uint8_t flags : {uint8_t(kWindowHidden), uint8_t(kWindowDisabled)})
    {
        // Assigned rather than or-ed, so each pass tests one flag by itself.
        button->flags = flags;
        button->callback = CountClick;
        g_Clicks = 0;
        // An inside point with the click argument set would normally hover, sound and call back;
        // here none of it may happen.
        EXPECT_FALSE(button->HitTest(120, 120, 1));
        EXPECT_EQ(button->GetState(), kButtonNormal);
        EXPECT_EQ(g_Clicks, 0);
    }
    EXPECT_EQ(sounds.Heard().moves + sounds.Heard().selects, 0);
}

TEST_F(WindowButton, HoverSoundsOncePerEntryAndClickSoundsOnce)
{
    std::unique_ptr<cWindowButton> button(Make(100, 100));
    button->callback = CountClick;
    g_Clicks = 0;
    // Three frames at the same spot are one entry: after the first, g_HoveredButton already names
    // this button, so the count stays at 1.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(button->HitTest(120, 120, 0));
    EXPECT_EQ(sounds.Heard().moves, 1);
    EXPECT_EQ(g_HoveredButton, button.get());

    // Leaving clears g_HoveredButton, which is what lets the next entry sound again and takes the
    // count from 1 to 2.
    EXPECT_FALSE(button->HitTest(10, 10, 0));
    EXPECT_EQ(g_HoveredButton, nullptr);
    EXPECT_TRUE(button->HitTest(120, 120, 0));
    EXPECT_EQ(sounds.Heard().moves, 2);

    EXPECT_TRUE(button->HitTest(120, 120, 1));
    const sMenuSoundCount heard = sounds.Heard();
    EXPECT_EQ(heard.moves, 2);
    EXPECT_EQ(heard.selects, 1);
    EXPECT_EQ(g_Clicks, 1);
    EXPECT_EQ(g_Clicked, button.get());
    EXPECT_EQ(button->GetState(), kButtonHovered);
}

TEST_F(WindowButton, ClickWithoutCallbackStillSounds)
{
    std::unique_ptr<cWindowButton> button(Make(100, 100));
    EXPECT_TRUE(button->HitTest(120, 120, 1));
    EXPECT_EQ(sounds.Heard().selects, 1);
    // A click does not make the button the hovered one.
    EXPECT_EQ(g_HoveredButton, nullptr);
}

TEST_F(WindowButton, OverlappingButtonsTakeTheHoverFromEachOther)
{
    // The squares span 100 to 164 and 120 to 184, so (130, 130) is inside both.
    std::unique_ptr<cWindowButton> a(Make(100, 100)), b(Make(120, 120));
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_TRUE(a->HitTest(130, 130, 0));
        EXPECT_TRUE(b->HitTest(130, 130, 0));
    }
    // Each call finds the other button in g_HoveredButton and counts as a new entry: 3 frames
    // times 2 buttons gives 6 sounds.
    EXPECT_EQ(sounds.Heard().moves, 6);
    EXPECT_EQ(a->GetState(), kButtonHovered);
    EXPECT_EQ(b->GetState(), kButtonHovered);
    EXPECT_EQ(g_HoveredButton, b.get());
}

TEST_F(WindowButton, ToggleFlipsBetweenNormalAndChecked)
{
    std::unique_ptr<cWindowButton> box(Make(100, 100));
    box->toggle = 1;
    box->HitTest(120, 120, 1);
    EXPECT_EQ(box->GetState(), kButtonPressed);
    box->HitTest(10, 10, 0); // away: stays checked
    EXPECT_EQ(box->GetState(), kButtonPressed);
    // The hovered look covers the checked one without losing it: the click that follows unchecks
    // the box instead of checking it.
    box->HitTest(120, 120, 0);
    EXPECT_EQ(box->GetState(), kButtonHovered);
    box->HitTest(120, 120, 1);
    EXPECT_EQ(box->GetState(), kButtonNormal);
    box->HitTest(10, 10, 0);
    EXPECT_EQ(box->GetState(), kButtonNormal);

    // Focused by a screen (saved state 1), a click unchecks rather than checks.
    box->SetState(kButtonHovered);
    box->HitTest(120, 120, 1);
    EXPECT_EQ(box->GetState(), kButtonNormal);
}

// A hovered look the cursor no longer gives goes back to what the button rests at; nothing else
// changes, and nothing is heard.
TEST_F(WindowButton, AHoverTheCursorDoesNotGiveFallsBackToTheRestingLook)
{
    const struct
    {
        const char* name;
        uint8_t toggle, checked, disabled;
        int x, y; // the cursor
        int look;
    } cases[] = {
        {"plain, cursor away", 0, 0, 0, 10, 10, kButtonNormal},
        {"plain, cursor on its border", 0, 0, 0, 100, 120, kButtonNormal},
        {"plain, cursor on it", 0, 0, 0, 120, 120, kButtonHovered},
        {"checked box, cursor away", 1, 1, 0, 10, 10, kButtonPressed},
        {"unchecked box, cursor away", 1, 0, 0, 10, 10, kButtonNormal},
        {"disabled, cursor away", 0, 0, 1, 10, 10, kButtonHovered},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<cWindowButton> button(Make(100, 100));
        button->toggle = c.toggle;
        // The click comes before the hover, so a checked box looks hovered here but has
        // kButtonPressed to fall back to.
        if (c.checked)
            button->HitTest(120, 120, 1);
        button->HitTest(120, 120, 0);
        ASSERT_EQ(button->GetState(), kButtonHovered);
        // Disabled only after the hover is in place, since a disabled button ignores both the
        // cursor and SetState.
        if (c.disabled)
            button->flags = kWindowDisabled;
        // Counts add up over the rows, and the set-up calls above sound too, so only the
        // difference across the next call matters.
        const int heard = sounds.Heard().moves + sounds.Heard().selects;
        button->DropHoverUnlessUnder(c.x, c.y);
        EXPECT_EQ(button->GetState(), c.look);
        EXPECT_EQ(sounds.Heard().moves + sounds.Heard().selects, heard);
        // Unlike a HitTest that misses, dropping the look leaves g_HoveredButton alone, even in
        // the rows that end up normal.
        EXPECT_EQ(g_HoveredButton, button.get());
    }

    // Pressed or normal looks are no hover: they stay.
    std::unique_ptr<cWindowButton> row(Make(100, 100));
    row->SetState(kButtonPressed);
    row->DropHoverUnlessUnder(10, 10);
    EXPECT_EQ(row->GetState(), kButtonPressed);
}

TEST_F(WindowButton, FocusMovesToEnabledNeighboursOnly)
{
    std::unique_ptr<cWindowButton> a(Make(100, 100)), b(Make(100, 200)), c(Make(200, 100));
    // The last argument makes the link mutual: with 1, b also gets a as its upper neighbour; with
    // 0, c gets no way back to a.
    cWindowButton::Link(a.get(), b.get(), kDown, 1);
    cWindowButton::Link(a.get(), c.get(), kRight, 0);
    a->SetState(kButtonHovered);

    // MoveFocus returns the button holding the focus afterwards, which is the caller itself when
    // the move is refused.
    EXPECT_EQ(a->MoveFocus(kDown), b.get());
    EXPECT_EQ(b->GetState(), kButtonHovered);
    EXPECT_EQ(a->GetState(), kButtonNormal);
    EXPECT_EQ(g_HoveredButton, b.get());
    EXPECT_EQ(sounds.Heard().moves, 1);
    EXPECT_EQ(b->MoveFocus(kUp), a.get());   // the mutual link
    EXPECT_EQ(c->MoveFocus(kLeft), c.get()); // not mutual
    EXPECT_EQ(a->MoveFocus(kLeft), a.get()); // no neighbour
    EXPECT_EQ(a->MoveFocus(7), a.get());     // no such direction

    c->flags = kWindowDisabled;
    EXPECT_EQ(a->MoveFocus(kRight), a.get());
    EXPECT_EQ(a->GetState(), kButtonHovered);
    EXPECT_EQ(sounds.Heard().moves, 2); // only the move back to a
}

TEST_F(WindowButton, StatesAndStylesOutsideTheirRangeAreIgnored)
{
    std::unique_ptr<cWindowButton> button(Make(100, 100));
    button->SetState(2);
    button->flags = kWindowDisabled;
    button->SetState(0);
    EXPECT_EQ(button->GetState(), 2);
    // Enabled again, so the two calls below are refused for their range and not for the flag.
    button->flags = 0;
    button->SetState(4);
    button->SetState(-1);
    EXPECT_EQ(button->GetState(), 2);

    button->SetFont(3, cWindowButton::kAllStates);
    button->SetTextColour(0xFF930101, 1);
    // State 9 does not exist, so the format stays at its default of 5 in all four states.
    button->SetTextFormat(0x15, 9);
    for (int s = 0; s < 4; ++s)
    {
        EXPECT_EQ(button->GetStyle(s).fontSlot, 3);
        EXPECT_EQ(button->GetStyle(s).colour, s == 1 ? 0xFF930101u : 0xFFFFFFFFu);
        EXPECT_EQ(button->GetStyle(s).format, 5u);
    }
}

TEST_F(WindowButton, EachStateDrawsItsOwnCornerOfTheAtlas)
{
    // An atlas of four 32×32 colour cells: red, green, blue, white.
    auto atlas = MakeTexture(renderer.Device(), 128, 32,
                             [](uint32_t x, uint32_t)
                             {
                                 const uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
                                 return colours[x / 32];
                             });
    // The trailing numbers are one x, y atlas corner per state: state 2, for example, starts at x
    // = 64, the blue cell.
    cWindowButton button(100, 100, 32, 32, nullptr, atlas.get(), atlas.get(), atlas.get(), 0, 0, 32, 0, 64, 0,
                         96, 0);
    const uint32_t expected[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(s);
        button.SetState(s);
        const sGpuPixels frame = renderer.DrawFrame([&] { button.Draw(); });
        // A 32-pixel button at 100 covers pixels 100 to 131, so these are its first and last
        // pixels, and 132 is the first one past it. The mask leaves alpha out of the comparison.
        EXPECT_EQ(frame.At(100, 100) & 0xFFFFFF, expected[s]);
        EXPECT_EQ(frame.At(131, 131) & 0xFFFFFF, expected[s]);
        EXPECT_EQ(frame.At(132, 116) & 0xFFFFFF, 0u);
    }
    button.flags = kWindowHidden;
    EXPECT_EQ(renderer.DrawFrame([&] { button.Draw(); }).At(116, 116) & 0xFFFFFF, 0u);
}

TEST_F(WindowButton, AMovedButtonIsHitAndDrawnAtItsNewCorner)
{
    // Placed anew at a corner between pixels, as a screen that computes its layout does.
    auto white = MakeTexture(renderer.Device(), 256, 64, [](uint32_t, uint32_t) { return 0xFFFFFFFF; });
    cWindowButton button(500, 500, 200, 40, nullptr, white.get(), white.get(), white.get(), 0, 0, 0, 0, 0, 0,
                         0, 0);
    button.SetPosition(10.7f, 20.2f);
    EXPECT_FLOAT_EQ(button.GetX(), 10.7f);
    // The edges now lie at 10.7 and 210.7 across, 20.2 and 60.2 down, so 210 and 60 hit while 211
    // and 61 miss. The last row is the middle of the old place, which must no longer respond.
    const struct
    {
        int x, y;
        bool inside;
    } cases[] = {{11, 21, true},  {10, 40, false},  {210, 59, true},  {211, 40, false},
                 {100, 60, true}, {100, 61, false}, {100, 20, false}, {600, 520, false}};
    for (const auto& c : cases)
        EXPECT_EQ(button.HitTest(c.x, c.y, 0), c.inside) << c.x << "," << c.y;

    // Pixel i is covered when i lies inside the moved quad: 11..210 across, 21..60 down.
    button.SetState(kButtonNormal);
    const sRect drawn = BoundsOf(renderer.DrawFrame([&] { button.Draw(); }), 0xFFFFFFFF);
    EXPECT_EQ(drawn.left, 11);
    EXPECT_EQ(drawn.top, 21);
    // Right and bottom are one past the last covered pixel, hence 211 for pixel 210.
    EXPECT_EQ(drawn.right, 211);
    EXPECT_EQ(drawn.bottom, 61);

    // The keyboard focus reaches it where it now is.
    std::unique_ptr<cWindowButton> from(Make(300, 300));
    cWindowButton::Link(from.get(), &button, kUp, 0);
    EXPECT_EQ(from->MoveFocus(kUp), &button);
    EXPECT_EQ(button.GetState(), kButtonHovered);
}

TEST_F(WindowButton, TheCaptionIsDrawnOnePixelInsideTheTruncatedCorner)
{
    cFontManager fonts;
    g_FontManager = &fonts;
    // Slot 3 must match both the SetFont call and the reference drawing below.
    fonts.AddFont(nullptr, 3, "Baskerville Old Face", 24, 0);
    cWindowButton wide(10, 20, 200, 40, "Play", nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
    wide.SetPosition(10.7f, 20.2f);
    wide.SetFont(3, cWindowButton::kAllStates);
    // Left and top, then right and centred: each side of the rectangle (11, 21, 198, 38) shows.
    for (uint32_t format : {0u, 2u | 4u})
    {
        SCOPED_TRACE(format);
        wide.SetTextFormat(format, cWindowButton::kAllStates);
        const sGpuPixels drawn = renderer.DrawFrame([&] { wide.Draw(); });
        // The reference rectangle comes from the truncated corner (10, 20) moved in by one pixel,
        // with the size cut by two: 200 x 40 becomes 198 x 38. The ink must therefore end by 11 +
        // 198 = 209 and 21 + 38 = 59.
        const sGpuPixels expected =
            renderer.DrawFrame([&] { DrawTextInRect("Play", 3, format, 0xFFFFFFFF, 11, 21, 198, 38, 0); });
        const sRect ink = LitBounds(drawn);
        // Two blank frames would also compare equal, so the test first makes sure that some text
        // was drawn.
        ASSERT_GT(ink.right, 0);
        EXPECT_GE(ink.left, 11);
        EXPECT_GE(ink.top, 21);
        EXPECT_LE(ink.right, 209);
        EXPECT_LE(ink.bottom, 59);
        EXPECT_EQ(drawn.pixels, expected.pixels);
    }
}

} // namespace
