#include "platform/window.h"

#include "platform/messages.h"
#include "support/x_desktop.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Window, APictureIsShownAsLargeAsFitsAndCentred)
{
    struct sCase
    {
        sSize picture, window;
        sWindowPlacement area;
    } const cases[] = {
        {{1024, 768}, {1024, 768}, {0, 0, 1024, 768}},
        {{1024, 768}, {1920, 1080}, {240, 0, 1440, 1080}},
        {{1024, 768}, {1280, 1024}, {0, 32, 1280, 960}},
    };
    for (const sCase& c : cases)
    {
        const sWindowPlacement a = FitPictureInWindow(c.picture, c.window);
        EXPECT_EQ(a.x, c.area.x);
        EXPECT_EQ(a.y, c.area.y);
        EXPECT_EQ(a.width, c.area.width);
        EXPECT_EQ(a.height, c.area.height);
    }
}

TEST(Window, CursorPositionsAreInPicturePixels)
{
    auto window = cWindow::Create("window test", 640, 480);
    ASSERT_TRUE(window);
    window->Show();
    // A 320 × 240 picture shown 1.875 times as large with bars at the left and top.
    window->SetPresentedArea(320, 240, {20, 15, 600, 450});
    window->SetCursorPosition(100, 50);
    const sPoint p = window->GetCursorPosition();
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
    // In window pixels it is the middle of what shows picture pixel (100, 50): 20 + 100.5 × 1.875
    // across, 15 + 50.5 × 1.875 down.
    window->SetPresentedArea(640, 480, {0, 0, 640, 480});
    const sPoint raw = window->GetCursorPosition();
    EXPECT_EQ(raw.x, 208);
    EXPECT_EQ(raw.y, 109);
}

namespace
{

// A window on an X server of the test's own: there the pointer is the desktop's, and SDL learns
// where it is only from the events it pumps.
class WindowOnX11 : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsRunning());
        window = cWindow::Create("window test", 640, 480);
        ASSERT_TRUE(window);
        window->Show();
        Pump();
    }
    void TearDown() override
    {
        window.reset();
        platform::ResetMessageQueue();
    }
    static void Pump()
    {
        platform::sMessage message;
        while (platform::TakeMessage(message))
        {
        }
    }

    // What the main loop does before a frame: the events that came since the last one are pumped.
    static void NextFrame()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Pump();
    }

    cXvfbServer server{1366, 768};
    std::unique_ptr<cWindow> window;
};

} // namespace

TEST_F(WindowOnX11, ACursorMovedReadsBackBeforeAnyEventIsPumped)
{
    for (const sPoint p : {sPoint{100, 50}, sPoint{200, 70}, sPoint{5, 470}, sPoint{700, -30}})
    {
        window->SetCursorPosition(p.x, p.y);
        const sPoint read = window->GetCursorPosition();
        EXPECT_EQ(read.x, p.x);
        EXPECT_EQ(read.y, p.y);
    }
}

TEST_F(WindowOnX11, InFullScreenThePointerIsKeptOnThePicture)
{
    ASSERT_TRUE(window->SetFullscreen(true));
    Pump();
    // The design-sized picture shown on the 1366 × 768 screen, with bars of 171 pixels beside it.
    window->SetPresentedArea(1024, 768, {171, 0, 1024, 768});
    const struct
    {
        sPoint to, kept;
    } cases[] = {
        {{-50, 300}, {0, 300}},     // into the left bar
        {{1100, 800}, {1023, 767}}, // beyond the right bar and the bottom
        {{500, 200}, {500, 200}},   // on the picture: untouched
    };
    for (const auto& c : cases)
    {
        window->SetCursorPosition(c.to.x, c.to.y);
        Pump();
        const sPoint read = window->GetCursorPosition();
        EXPECT_EQ(read.x, c.kept.x) << c.to.x << "," << c.to.y;
        EXPECT_EQ(read.y, c.kept.y) << c.to.x << "," << c.to.y;
    }

    // In a window the pointer may leave the picture again.
    ASSERT_TRUE(window->SetFullscreen(false));
    window->SetPlacement({300, 200, 640, 480});
    Pump();
    window->SetPresentedArea(640, 480, {0, 0, 640, 480});
    window->SetCursorPosition(-20, 10);
    Pump();
    EXPECT_EQ(window->GetCursorPosition().x, -20);
}

TEST_F(WindowOnX11, APointerPutStraightSomewhereReadsThereInTheNextFrame)
{
    // The way a tablet, a virtual machine's mouse or an automation tool moves the pointer: no raw
    // motion, only the window's own motion events.
    cXDesktop desktop;
    ASSERT_TRUE(desktop.IsOpen());
    const sWindowPlacement at = window->GetPlacement();
    const struct
    {
        sPoint to, read;
    } cases[] = {
        {{100, 50}, {100, 50}},
        {{630, 470}, {630, 470}},
        {{320, 240}, {320, 240}},
        {{700, 100}, {700, 100}}, // off the window's right edge
        {{-40, -30}, {-40, -30}},
        {{5, 6}, {5, 6}},
    };
    for (const auto& c : cases)
    {
        desktop.MovePointer(at.x + c.to.x, at.y + c.to.y);
        NextFrame();
        const sPoint read = window->GetCursorPosition();
        EXPECT_EQ(read.x, c.read.x) << c.to.x << "," << c.to.y;
        EXPECT_EQ(read.y, c.read.y) << c.to.x << "," << c.to.y;
    }

    // In full screen the picture lies between bars of 171 pixels, and the pointer stays on it.
    ASSERT_TRUE(window->SetFullscreen(true));
    Pump();
    window->SetPresentedArea(1024, 768, {171, 0, 1024, 768});
    const struct
    {
        sPoint to, read;
    } fullScreen[] = {
        {{171 + 500, 200}, {500, 200}},
        {{171 + 10, 700}, {10, 700}},
        {{20, 300}, {0, 300}}, // into the left bar: back on the picture's edge
        {{171 + 900, 100}, {900, 100}},
    };
    for (const auto& c : fullScreen)
    {
        desktop.MovePointer(c.to.x, c.to.y);
        NextFrame();
        const sPoint read = window->GetCursorPosition();
        EXPECT_EQ(read.x, c.read.x) << c.to.x << "," << c.to.y;
        EXPECT_EQ(read.y, c.read.y) << c.to.x << "," << c.to.y;
    }
}
