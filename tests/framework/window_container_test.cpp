/*
 * Checks the container that holds a screen's child windows and sprites, and the message box with
 * its one or two buttons. Input enters through HitTest on the outer object, and the result is read
 * from the child it returns, the children's states, the last pressed button and the sound counts;
 * drawing is read from a frame's pixels. Whatever is passed to AddChild or AddSprite belongs to
 * the container from then on, so the tests delete none of it. The global sprite registry, texture
 * manager and font manager pointers refer to objects of a single test and are cleared before those
 * objects die.
 */
#include "framework/window_container.h"

#include <gtest/gtest.h>

#include "framework/font_manager.h"
#include "framework/sprite.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "framework/window_message_box.h"
#include "support/headless_renderer.h"
#include "support/menu_sounds.h"

namespace
{

class WindowContainer : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.IsReady());
        g_HoveredButton = nullptr;
    }

    static cWindowButton* Make(int x, int y)
    {
        return new cWindowButton(x, y, 64, 64, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    cHeadlessRenderer renderer;
    cMenuSounds sounds;
};

cWindowButton* g_Pressed = nullptr;
void RememberPress(cWindowButton* button)
{
    g_Pressed = button;
}

TEST_F(WindowContainer, SizeComesFromThePictureWhenNotGiven)
{
    auto picture = MakeTexture(renderer.Device(), 256, 128, [](uint32_t, uint32_t) { return 0xFF808080; });
    // Zero means "take it from the picture", and a size that is given wins: 100 below, not 256.
    EXPECT_EQ(cWindowContainer(0, 0, 0, 0, picture.get()).GetWidth(), 256);
    EXPECT_EQ(cWindowContainer(0, 0, 0, 0, picture.get()).GetHeight(), 128);
    EXPECT_EQ(cWindowContainer(0, 0, 100, 0, picture.get()).GetWidth(), 100);
    cWindowContainer bare(0, 0, 0, 0, nullptr);
    EXPECT_EQ(bare.GetWidth(), 0);
    EXPECT_EQ(bare.GetHeight(), 0);

    // The picture's top-left texels, 1:1 at the container's corner.
    cWindowContainer panel(300, 200, 64, 32, picture.get());
    // The 64 by 32 panel covers 300 to 363 across and 200 to 231 down, so (363, 231) is its last
    // pixel and 364 is background.
    const sGpuPixels frame = renderer.DrawFrame([&] { panel.Draw(); });
    EXPECT_EQ(frame.At(300, 200) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(frame.At(363, 231) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(frame.At(364, 231) & 0xFFFFFF, 0u);
    panel.flags = kWindowHidden;
    EXPECT_EQ(renderer.DrawFrame([&] { panel.Draw(); }).At(310, 210) & 0xFFFFFF, 0u);
}

TEST_F(WindowContainer, ChildrenAreHeldOnceAndOutOfRangeIndicesGiveNothing)
{
    cWindowContainer screen;
    cWindowButton* button = Make(0, 0);
    screen.AddChild(button);
    // Because the container deletes its children, a second entry for the same button would delete
    // it twice.
    screen.AddChild(button);
    screen.AddChild(nullptr);
    EXPECT_EQ(screen.GetChildCount(), 1u);
    EXPECT_EQ(screen.GetChild(0), button);
    EXPECT_EQ(screen.GetChild(1), nullptr);
    auto* sprite = new cSprite;
    screen.AddSprite(sprite);
    screen.AddSprite(sprite);
    EXPECT_EQ(screen.GetSpriteCount(), 1u);
}

// A widget that tells when it is deleted.
class cCountedWindow : public IWindowObject
{
  public:
    explicit cCountedWindow(int& deleted) : deleted(deleted) {}
    // Counts through a reference to the test's own variable, which must therefore outlive the
    // container.
    ~cCountedWindow() override { ++deleted; }
    void Draw() override {}
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }

  private:
    int& deleted;
};

TEST_F(WindowContainer, WhatItCannotHoldItStillOwns)
{
    cSpriteRegistry registry;
    // Set before the first sprite is made, so that the registry's count shows how many sprites are
    // alive.
    g_SpriteRegistry = &registry;
    int deleted = 0;
    {
        // The inner block ends the container's life before the totals are checked.
        cWindowContainer screen;
        std::vector<IWindowObject*> given;
        for (int i = 0; i < 300; ++i)
        {
            given.push_back(new cCountedWindow(deleted));
            screen.AddChild(given.back());
            screen.AddSprite(new cSprite);
        }
        screen.AddChild(given.back()); // given twice beyond the limit: still one entry
        // The limit is 255, so index 254 is the last one to give a child. The 45 further windows
        // cannot be reached by index but are still owned.
        EXPECT_EQ(screen.GetChildCount(), cWindowContainer::kMaxItems);
        EXPECT_EQ(screen.GetChild(254), given[254]);
        EXPECT_EQ(screen.GetChild(255), nullptr);
        EXPECT_EQ(screen.GetSpriteCount(), cWindowContainer::kMaxItems);
        // All 300 sprites are alive, including those beyond the limit.
        EXPECT_EQ(registry.GetCount(), 300);
    }
    // Exactly 300: the windows past the limit are deleted too, and the one given twice is deleted
    // once.
    EXPECT_EQ(deleted, 300);
    EXPECT_EQ(registry.GetCount(), 0);
    g_SpriteRegistry = nullptr;
}

TEST_F(WindowContainer, ClickPressesOnlyTheFirstOfOverlappingButtons)
{
    cWindowContainer screen;
    cWindowButton* first = Make(100, 100);
    cWindowButton* second = Make(120, 120);
    first->callback = second->callback = RememberPress;
    screen.AddChild(first);
    screen.AddChild(second);
    g_Pressed = nullptr;
    // The point lies in both buttons. A click stops at the first child hit, so one press never
    // triggers two actions and the second button keeps its normal state.
    EXPECT_EQ(screen.HitTest(130, 130, 1), first);
    EXPECT_EQ(g_Pressed, first);
    EXPECT_EQ(second->GetState(), kButtonNormal);
    EXPECT_EQ(sounds.Heard().selects, 1);
}

TEST_F(WindowContainer, MoveUpdatesEveryButtonAndGivesTheLastHit)
{
    cWindowContainer screen;
    cWindowButton* a = Make(100, 100);
    cWindowButton* b = Make(120, 120);
    cWindowButton* c = Make(400, 400);
    for (cWindowButton* button : {a, b, c})
        screen.AddChild(button);
    // Marked hovered beforehand, though the cursor is elsewhere, to show that a move also resets
    // the buttons it misses.
    c->SetState(kButtonHovered);
    // Unlike a click, a move goes on through all children: a and b both become hovered and the
    // later one is returned.
    EXPECT_EQ(screen.HitTest(130, 130, 0), b);
    EXPECT_EQ(a->GetState(), kButtonHovered);
    EXPECT_EQ(b->GetState(), kButtonHovered);
    EXPECT_EQ(c->GetState(), kButtonNormal);
    EXPECT_EQ(screen.HitTest(10, 10, 0), nullptr);
}

TEST_F(WindowContainer, HiddenOrDisabledScreenTouchesNoButton)
{
    cWindowContainer screen;
    cWindowButton* button = Make(100, 100);
    screen.AddChild(button);
    for (uint8_t flags : {uint8_t(kWindowHidden), uint8_t(kWindowDisabled)})
    {
        screen.flags = flags;
        // The point is inside the button, so only the screen's own flag can keep the hit from
        // reaching it.
        EXPECT_EQ(screen.HitTest(130, 130, 0), nullptr);
        EXPECT_EQ(button->GetState(), kButtonNormal);
    }
    EXPECT_EQ(sounds.Heard().moves, 0);
}

class MessageBox : public WindowContainer
{
  protected:
    void SetUp() override
    {
        WindowContainer::SetUp();
        // Must be in place before a test builds its message box.
        g_TextureManager = &textures;
    }
    void TearDown() override { g_TextureManager = nullptr; }
    // Belongs to the derived fixture, so it is built after the base's renderer and destroyed
    // before it.
    cTextureManager textures;
};

TEST_F(MessageBox, YesAndNoLinkBothWaysAndShareTheCallback)
{
    // Argument 1 gives the Yes/No pair and 0 the single OK button; the slots not in use stay null.
    cWindowMessageBox box(1);
    ASSERT_NE(box.buttons[cWindowMessageBox::kYes], nullptr);
    ASSERT_NE(box.buttons[cWindowMessageBox::kNo], nullptr);
    EXPECT_EQ(box.buttons[cWindowMessageBox::kOk], nullptr);
    cWindowButton* yes = box.buttons[cWindowMessageBox::kYes];
    cWindowButton* no = box.buttons[cWindowMessageBox::kNo];
    EXPECT_EQ(yes->GetX(), 387);
    EXPECT_EQ(no->GetX(), 571);
    EXPECT_EQ(yes->GetY(), 417);
    // With two buttons, any direction leads to the other one. Each round ends back on Yes, ready
    // for the next direction.
    for (int direction : {kUp, kDown, kLeft, kRight})
    {
        EXPECT_EQ(yes->MoveFocus(direction), no);
        EXPECT_EQ(no->MoveFocus(direction), yes);
    }
    // One call reaches both buttons, and the callback tells them apart by its argument.
    box.SetCallback(RememberPress);
    g_Pressed = nullptr;
    EXPECT_EQ(box.HitTest(600, 450, 1), no);
    EXPECT_EQ(g_Pressed, no);
    EXPECT_EQ(box.HitTest(400, 450, 1), yes);
    EXPECT_EQ(g_Pressed, yes);
    box.flags = kWindowHidden;
    EXPECT_EQ(box.HitTest(400, 450, 1), nullptr);
}

TEST_F(MessageBox, OkBoxHasOneButton)
{
    cWindowMessageBox box(0);
    EXPECT_EQ(box.buttons[cWindowMessageBox::kYes], nullptr);
    EXPECT_EQ(box.buttons[cWindowMessageBox::kNo], nullptr);
    ASSERT_NE(box.buttons[cWindowMessageBox::kOk], nullptr);
    EXPECT_EQ(box.buttons[cWindowMessageBox::kOk]->GetX(), 571);
    // The lone button has no neighbour, so the focus stays where it is.
    EXPECT_EQ(box.buttons[cWindowMessageBox::kOk]->MoveFocus(kDown), box.buttons[cWindowMessageBox::kOk]);
    EXPECT_EQ(box.GetWidth(), 380);
    EXPECT_EQ(box.GetHeight(), 256);
    EXPECT_EQ(box.style.format, 0x15u);
    EXPECT_EQ(box.HitTest(600, 450, 0), box.buttons[cWindowMessageBox::kOk]);
}

TEST_F(MessageBox, PanelCoversTheMiddleAndLeavesTheDepthTestOn)
{
    cWindowMessageBox box(1);
    const sGpuPixels frame = renderer.DrawFrame(
        [&]
        {
            // Turned off first, so the check after Draw can pass only if drawing the box turns the
            // depth test on.
            renderer->SetZEnable(false);
            box.Draw();
            EXPECT_TRUE(renderer.Device().GetDepthTest());
        });
    EXPECT_NE(frame.At(330, 260) & 0xFFFFFF, 0u);
    EXPECT_NE(frame.At(700, 510) & 0xFFFFFF, 0u);
    // The samples at 320 and 703 leave 382 pixels between them, just enough for the 380-pixel
    // panel.
    EXPECT_EQ(frame.At(320, 260) & 0xFFFFFF, 0u);
    EXPECT_EQ(frame.At(703, 260) & 0xFFFFFF, 0u);
}

TEST_F(MessageBox, TheTextIsDrawnInItsRectangleOverThePanel)
{
    cFontManager fonts;
    g_FontManager = &fonts;
    // Slot 0 is the font the expected frame draws with, and the box is given no other.
    fonts.AddFont(nullptr, 0, "Baskerville Old Face", 24, 0);
    const wchar_t* text = L"Are you sure you want to quit to the main menu?";
    cWindowMessageBox box(1);
    const sGpuPixels silent = renderer.DrawFrame([&] { box.Draw(); });
    box.SetText(text);
    const sGpuPixels drawn = renderer.DrawFrame([&] { box.Draw(); });
    // The reference is a box without text, with the same string drawn over it in the rectangle
    // from (342, 323) to (682, 418).
    const sGpuPixels expected = renderer.DrawFrame(
        [&]
        {
            cWindowMessageBox plain(1);
            plain.Draw();
            DrawTextInRectW(text, 0, 0x15, 0xFFFFFFFF, 342, 323, 340, 95, 0);
        });
    g_FontManager = nullptr;
    // Guards the comparison below, which would also hold if neither frame showed any text.
    EXPECT_NE(drawn.pixels, silent.pixels);
    EXPECT_EQ(drawn.pixels, expected.pixels);
}

} // namespace
