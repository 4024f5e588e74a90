#include "platform/window.h"

#include <gtest/gtest.h>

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
