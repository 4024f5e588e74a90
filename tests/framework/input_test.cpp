// Input: press edges, refused reads, the cursor in design units and the mouse modes, driven through
// the platform's event handling on a headless window.
#include "framework/input.h"

#include "framework/renderer.h"
#include "platform/key_codes.h"
#include "platform/messages.h"
#include "support/headless_renderer.h"
#include "support/x_desktop.h"
#include "support/xvfb_server.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{

constexpr uint32_t kScancodeEscape = 41;
constexpr uint32_t kScancodeReturn = 40;

class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.IsReady());
        window = renderer->GetWindow();
        input = std::make_unique<cInput>(window);
        // The headless window never gets the focus by itself; the first frame then acquires.
        SimulateFocusForTests(*window, true);
        input->Update();
    }
    void TearDown() override
    {
        input.reset();
        SimulateKeyForTests(kScancodeEscape, false);
        SimulateKeyForTests(kScancodeReturn, false);
        for (int b = 0; b < 8; ++b)
            SimulateMouseButtonForTests(b, false);
    }

    cHeadlessRenderer renderer;
    cWindow* window = nullptr;
    std::unique_ptr<cInput> input;
};

} // namespace

TEST_F(InputTest, PressIsReportedOncePerPressAndRearmedOnlyByAnUpSnapshot)
{
    // Each step: the key's state before the update, then the presses asked in that frame.
    const struct
    {
        bool down;
        std::vector<bool> presses;
    } steps[] = {
        {true, {true, false}}, // down at the first update: a press; asked twice, true once
        {true, {false}},       // still held
        {false, {false}},      // read up: the next snapshot re-arms
        {true, {}},            // a press nobody asks about stays armed...
        {true, {true}},        // ...and is reported to the first caller while still held
        {true, {false}},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        SimulateKeyForTests(kScancodeEscape, steps[i].down);
        input->Update();
        EXPECT_EQ(input->KeyDown(KEY_ESCAPE), steps[i].down) << "step " << i;
        for (size_t p = 0; p < steps[i].presses.size(); ++p)
            EXPECT_EQ(input->KeyPressed(KEY_ESCAPE), steps[i].presses[p]) << "step " << i << " ask " << p;
    }

    // Mouse buttons follow the same rule; numbers outside 0..7 are never down.
    SimulateMouseButtonForTests(1, true);
    input->Update();
    EXPECT_TRUE(input->ButtonDown(1));
    EXPECT_FALSE(input->ButtonDown(0));
    EXPECT_TRUE(input->ButtonPressed(1));
    EXPECT_FALSE(input->ButtonPressed(1));
    EXPECT_FALSE(input->ButtonDown(8));
    EXPECT_FALSE(input->ButtonPressed(-1));
}

namespace
{

// A key by SDL's scancode or a mouse button by SDL's number, and our code for it.
struct sInputTarget
{
    bool key;
    uint32_t sdl;
    int code;
};

// The event SDL's own queue would carry for the target going down or up.
void PushEvent(const cWindow& window, const sInputTarget& target, bool down)
{
    SDL_Event event{};
    if (target.key)
    {
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window.GetSdlWindow());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_Scancode(target.sdl);
    }
    else
    {
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window.GetSdlWindow());
        event.button.button = uint8_t(target.sdl);
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&event);
}

} // namespace

TEST_F(InputTest, APressLetGoBeforeTheReadIsSeenInItAndItsReleaseInTheNext)
{
    // Each read: what came since the one before ('D' down, 'U' up), then what the read shows. Every
    // case ends let go and read up, so the next one starts armed.
    struct sRead
    {
        const char* events;
        bool down, pressed;
    };
    const struct
    {
        const char* what;
        std::vector<sRead> reads;
    } cases[] = {
        {"tapped", {{"DU", true, true}, {"", false, false}}},
        {"tapped twice in one interval",
         {{"DUDU", true, true}, {"", false, false}, {"DU", true, true}, {"", false, false}}},
        {"held across reads",
         {{"D", true, true}, {"", true, false}, {"U", false, false}, {"", false, false}}},
        {"let go after the read", {{"D", true, true}, {"U", false, false}}},
    };
    // Escape, and SDL's left, right, middle and two extra buttons, our 0, 1, 2, 3 and 4.
    const sInputTarget targets[] = {{true, kScancodeEscape, KEY_ESCAPE}, {false, SDL_BUTTON_LEFT, 0},
                                    {false, SDL_BUTTON_RIGHT, 1},        {false, SDL_BUTTON_MIDDLE, 2},
                                    {false, SDL_BUTTON_X1, 3},           {false, SDL_BUTTON_X2, 4}};
    for (const sInputTarget& target : targets)
        for (const auto& c : cases)
            for (size_t r = 0; r < c.reads.size(); ++r)
            {
                for (const char* e = c.reads[r].events; *e; ++e)
                    PushEvent(*window, target, *e == 'D');
                input->Update();
                const int code = target.code;
                const bool down = target.key ? input->KeyDown(uint8_t(code)) : input->ButtonDown(code);
                const bool pressed =
                    target.key ? input->KeyPressed(uint8_t(code)) : input->ButtonPressed(code);
                const char* kind = target.key ? "key " : "button ";
                EXPECT_EQ(down, c.reads[r].down) << kind << code << " " << c.what << ", read " << r;
                EXPECT_EQ(pressed, c.reads[r].pressed) << kind << code << " " << c.what << ", read " << r;
            }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(InputTest, APressMadeWithoutTheFocusIsNotReportedWhenItComesBack)
{
    SimulateFocusForTests(*window, false);
    input->Update();
    SimulateKeyForTests(kScancodeEscape, true);
    SimulateKeyForTests(kScancodeEscape, false);
    SimulateMouseButtonForTests(0, true);
    SimulateMouseButtonForTests(0, false);
    input->Update();
    SimulateFocusForTests(*window, true);
    input->Update(); // re-acquired: idle
    input->Update();
    EXPECT_FALSE(input->KeyDown(KEY_ESCAPE));
    EXPECT_FALSE(input->ButtonDown(0));
}

TEST_F(InputTest, MouseMotionIsPerFrame)
{
    input->Update();
    SimulateMouseMotionForTests(5, -3);
    SimulateMouseMotionForTests(2, 1);
    SimulateMouseWheelForTests(1);
    input->Update();
    EXPECT_EQ(input->GetMouseAxis(0), 7);
    EXPECT_EQ(input->GetMouseAxis(1), -2);
    EXPECT_EQ(input->GetMouseAxis(2), 120);
    EXPECT_EQ(input->GetMouseAxis(3), 0);
    input->Update();
    EXPECT_EQ(input->GetMouseAxis(0), 0);
}

TEST_F(InputTest, RefusedReadZeroesBothDevices)
{
    input->SetMouseMode(1, 1);
    SimulateKeyForTests(kScancodeEscape, true);
    SimulateMouseButtonForTests(0, true);
    input->Update();
    ASSERT_TRUE(input->KeyPressed(KEY_ESCAPE));
    ASSERT_TRUE(input->ButtonDown(0));

    SimulateFocusForTests(*window, false);
    SimulateMouseMotionForTests(9, 9);
    for (int frame = 0; frame < 2; ++frame)
    {
        input->Update();
        EXPECT_FALSE(input->KeyDown(KEY_ESCAPE)) << frame;
        EXPECT_FALSE(input->KeyPressed(KEY_ESCAPE)) << frame;
        EXPECT_FALSE(input->ButtonDown(0)) << frame;
        EXPECT_EQ(input->GetMouseAxis(0), 0) << frame;
    }
    EXPECT_TRUE(input->IsMouseCaptured()); // the game releases it, not the focus

    // Back in the foreground: the re-acquiring frame is idle, then the key still held is a new press.
    SimulateFocusForTests(*window, true);
    input->Update();
    EXPECT_FALSE(input->KeyDown(KEY_ESCAPE));
    input->Update();
    EXPECT_TRUE(input->KeyDown(KEY_ESCAPE));
    EXPECT_TRUE(input->KeyPressed(KEY_ESCAPE));
}

TEST(InputCursor, DesignUnitsRoundHalfAwayFromZero)
{
    const struct
    {
        int pixels;
        float scale;
        int design;
    } cases[] = {
        {-3, 1.25f, -2}, {5, 1.25f, 4}, {3, 1.25f, 2}, {5, 2, 3}, {-5, 2, -3}, {7, 1, 7}, {-1, 0.78125f, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignFromPixels(c.pixels, c.scale), c.design) << c.pixels << " at " << c.scale;
    EXPECT_EQ(PixelsFromDesign(2, 1.25f), 3);   // 2.5
    EXPECT_EQ(PixelsFromDesign(-2, 1.25f), -3); // -2.5
    EXPECT_EQ(PixelsFromDesign(100, 0.78125f), 78);
}

TEST(InputCursor, MappedThroughTheLetterboxViewport)
{
    // Full screen on a 1024 x 600 desktop: an 800 x 600 viewport at x 112, scale 0.78125.
    cHeadlessRenderer renderer({1024, 600}, false);
    ASSERT_TRUE(renderer.IsReady());
    ASSERT_EQ(renderer->GetViewportX(), 112u);
    cInput input(renderer->GetWindow());
    input.SetCursorPosition(100, 50);
    const sPoint pixels = renderer->GetWindow()->GetCursorPosition();
    EXPECT_EQ(pixels.x, 112 + 78);
    EXPECT_EQ(pixels.y, 39);
    int x = 0, y = 0;
    input.GetCursorPosition(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // A null pointer skips that axis; the other is still read.
    y = -999;
    input.GetCursorPosition(nullptr, &y);
    EXPECT_EQ(y, 50);
    renderer->GetWindow()->SetCursorPosition(100, 0); // left of the viewport: not clamped
    x = y = -999;
    input.GetCursorPosition(&x, nullptr);
    EXPECT_EQ(x, -15);
    EXPECT_EQ(y, -999);
}

TEST(InputCursor, AMoveReadsBackInTheSameFrameOnARealDesktop)
{
    // On X11 the pointer is the desktop's, and a move shows in SDL's events only at the next pump:
    // the game puts the pointer on the marker and the map reads it back in the same frame.
    cXvfbServer server(1366, 768);
    ASSERT_TRUE(server.IsRunning());
    {
        cHeadlessRenderer renderer({1366, 768}, true);
        ASSERT_TRUE(renderer.IsReady());
        renderer->GetWindow()->Show();
        platform::sMessage message;
        while (platform::TakeMessage(message))
        {
        }
        cInput input(renderer->GetWindow());
        for (const sPoint p : {sPoint{300, 200}, sPoint{512, 384}, sPoint{20, 700}})
        {
            input.SetCursorPosition(p.x, p.y);
            int x = 0, y = 0;
            input.GetCursorPosition(&x, &y);
            EXPECT_EQ(x, p.x);
            EXPECT_EQ(y, p.y);
        }
    }
    platform::ResetMessageQueue();
}

TEST(InputCursor, APointerPutStraightSomewhereIsTheNextFramesCursor)
{
    // An absolute pointer (a tablet, a virtual machine's mouse, an automation tool) brings no raw
    // motion: the cursor the next frame draws and hit-tests with must still be where it went.
    cXvfbServer server(1366, 768);
    ASSERT_TRUE(server.IsRunning());
    for (const bool windowed : {true, false})
    {
        cHeadlessRenderer renderer({1366, 768}, windowed);
        ASSERT_TRUE(renderer.IsReady());
        cWindow* window = renderer->GetWindow();
        window->Show();
        renderer.DrawFrame([] {}); // the window learns where the picture shows from a present
        cInput input(window);
        cXDesktop desktop;
        ASSERT_TRUE(desktop.IsOpen());
        // The design-sized picture is the client area in a window, and lies between bars of 171
        // pixels in full screen.
        const sWindowPlacement at = window->GetPlacement();
        const int pictureX = at.x + (windowed ? 0 : 171);
        for (const sPoint p : {sPoint{300, 200}, sPoint{512, 384}, sPoint{20, 700}, sPoint{1000, 5}})
        {
            desktop.MovePointer(pictureX + p.x, at.y + p.y);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            platform::sMessage message;
            while (platform::TakeMessage(message))
            {
            }
            int x = 0, y = 0;
            input.GetCursorPosition(&x, &y);
            EXPECT_EQ(x, p.x) << (windowed ? "in a window" : "in full screen");
            EXPECT_EQ(y, p.y) << (windowed ? "in a window" : "in full screen");
        }
    }
    platform::ResetMessageQueue();
}

TEST_F(InputTest, MouseModeTransitions)
{
    auto cursor = MakeTexture(renderer.Device(), 32, 32, [](uint32_t, uint32_t) { return 0xFF00FF00; });
    renderer->SetCursorTexture(cursor.get(), 0, 0);
    const auto cursorDrawn = [&] {
        return renderer.DrawFrame([&] { renderer->DrawCursor(10, 10); }).At(20, 20) == 0xFF00FF00;
    };
    const struct
    {
        uint8_t captured, exclusive;
        bool capturedAfter, exclusiveAfter, cursorShown;
    } steps[] = {
        {1, 1, true, true, false}, // capture
        {1, 1, true, true, false}, // again: nothing changes
        {0, 1, false, false, true}, // release: free and the software cursor back
        {1, 0, true, false, false}, // captured without the exclusive level
        {0, 0, false, false, true},
    };
    ASSERT_TRUE(cursorDrawn());
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        input->SetMouseMode(steps[i].captured, steps[i].exclusive);
        EXPECT_EQ(input->IsMouseCaptured(), steps[i].capturedAfter) << "step " << i;
        EXPECT_EQ(input->IsMouseExclusive(), steps[i].exclusiveAfter) << "step " << i;
        EXPECT_EQ(cursorDrawn(), steps[i].cursorShown) << "step " << i;
    }
    renderer->SetCursorTexture(nullptr, 0, 0);
}

TEST_F(InputTest, WithoutDevicesEverySnapshotIsZero)
{
    cInput deviceless(nullptr);
    SimulateKeyForTests(kScancodeEscape, true);
    SimulateMouseButtonForTests(0, true);
    SimulateMouseMotionForTests(4, 4);
    deviceless.Update();
    EXPECT_FALSE(deviceless.KeyDown(KEY_ESCAPE));
    EXPECT_FALSE(deviceless.KeyPressed(KEY_ESCAPE));
    EXPECT_FALSE(deviceless.ButtonDown(0));
    EXPECT_EQ(deviceless.GetMouseAxis(0), 0);
    deviceless.SetMouseMode(1, 1); // still hides the software cursor, as the game expects
    EXPECT_TRUE(deviceless.IsMouseCaptured());
}
