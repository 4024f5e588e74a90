/*
 * Drives the frame function, the message loop and the window message handler over a headless
 * renderer, with screens that write each call into a shared log. Tests set device faults, the
 * clock or the message queue, run a frame or dispatch a message, then compare the log, the
 * recorded sleeps and the captured error boxes. The renderer lives for the whole suite while the
 * global services are made anew for each test, so whatever a test leaves in the device or the
 * renderer has to be put back.
 */
#include "framework/main_loop.h"

#include "framework/application.h"
#include "framework/font_manager.h"
#include "framework/input.h"
#include "framework/renderer.h"
#include "framework/sprite.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "support/headless_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_Log;

// A screen that logs each call under its name and then runs the hook, if one is set. Because it
// logs first, a call whose hook switches g_CurrentApp or posts a quit is already in the log.
class cRecordingApp final : public IApplication {
public:
    explicit cRecordingApp(std::string name) : m_Name(std::move(name)) {}
    void HandleInput() override {
        s_Log.push_back(m_Name + ".HandleInput");
        if (onHandleInput) onHandleInput();
    }
    void Update() override {
        s_Log.push_back(m_Name + ".Update");
        if (onUpdate) onUpdate();
    }
    void Draw() override { s_Log.push_back(m_Name + ".Draw"); }
    void OnChar(uint8_t character) override { s_Log.push_back(m_Name + ".OnChar " + char(character)); }

    std::function<void()> onHandleInput;
    std::function<void()> onUpdate;

private:
    std::string m_Name;
};

std::vector<std::string> s_Boxes;
// The hook gets no context pointer, so the texts go to a file-level list; the first argument is
// ignored.
void CaptureBox(const char*, const char* text) { s_Boxes.push_back(text); }

// The shell's loop over a headless renderer and the real services, a
// stand-in clock (its sleeps are recorded, not slept) and two recording
// screens.
class MainLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_Renderer = new cHeadlessRenderer(); }
    static void TearDownTestSuite() {
        delete s_Renderer;
        s_Renderer = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(s_Renderer->IsReady());
        platform::SetTestClock(&m_Clock);
        platform::SetErrorBoxHook(CaptureBox);
        g_Input = new cInput(g_Renderer->GetWindow());
        g_Timer = new cTimer();
        g_TextureManager = new cTextureManager();
        g_SpriteRegistry = new cSpriteRegistry();
        g_FontManager = new cFontManager();
        g_CurrentApp = &m_Menu;
        DrainMessages();
        s_Log.clear();
        s_Boxes.clear();
    }
    void TearDown() override {
        // The device outlives the test, so its faults are cleared here. The services go in the
        // reverse order of their making, and the clock and current screen are unset because they
        // point to members of this fixture.
        Device().Faults() = {};
        delete g_FontManager;
        g_FontManager = nullptr;
        delete g_SpriteRegistry;
        g_SpriteRegistry = nullptr;
        delete g_TextureManager;
        g_TextureManager = nullptr;
        delete g_Timer;
        g_Timer = nullptr;
        delete g_Input;
        g_Input = nullptr;
        g_CurrentApp = nullptr;
        platform::SetErrorBoxHook(nullptr);
        platform::SetTestClock(nullptr);
        platform::ResetMessageQueue();
    }

    static cGpuDevice& Device() { return s_Renderer->Device(); }
    static void DrainMessages() {
        platform::sMessage message;
        while (platform::TakeMessage(message)) {
        }
        platform::ResetMessageQueue();
    }
    // Takes messages up to and including the quit, so asking also removes it; without a quit the
    // queue ends up empty.
    static bool QuitIsWaiting() {
        platform::sMessage message;
        while (platform::TakeMessage(message))
            if (message.kind == platform::eMessageKind::Quit) return true;
        return false;
    }

    static inline cHeadlessRenderer* s_Renderer = nullptr;
    int64_t m_Counter = 0;
    uint64_t m_Slept = 0;
    // Tests move time by adding to m_Counter, at 1000 counts a second: two steps of 1000 give a
    // delta of 2.0.
    platform::sTestClock m_Clock{&m_Counter, 1000, &m_Slept};
    cRecordingApp m_Menu{"menu"};
    cRecordingApp m_Game{"game"};
};

using tLog = std::vector<std::string>;

}  // namespace

TEST_F(MainLoopTest, EachFrameHandlesInputThenUpdatesThenDrawsTheCurrentApplication) {
    // The switch happens inside the first call of the frame, so Update and Draw must read
    // g_CurrentApp again instead of keeping the screen the frame began with.
    m_Menu.onHandleInput = [this] { g_CurrentApp = &m_Game; };
    RunFrame();
    EXPECT_EQ(s_Log, (tLog{"menu.HandleInput", "game.Update", "game.Draw"}));
    s_Log.clear();
    RunFrame();
    EXPECT_EQ(s_Log, (tLog{"game.HandleInput", "game.Update", "game.Draw"}));
}

TEST_F(MainLoopTest, AQuitPostedDuringAFrameLetsItFinishAndNoFrameFollows) {
    int updates = 0;
    m_Menu.onUpdate = [&] {
        // Posted in the third update: that frame still draws, which makes 3 x 3 log lines, and the
        // loop returns the posted code.
        if (++updates == 3) platform::PostQuit(7);
    };
    EXPECT_EQ(RunMessageLoop(), 7);
    tLog threeFrames;
    for (int i = 0; i < 3; ++i)
        threeFrames.insert(threeFrames.end(), {"menu.HandleInput", "menu.Update", "menu.Draw"});
    EXPECT_EQ(s_Log, threeFrames);
}

TEST_F(MainLoopTest, FrameStartResultDecidesTheRestOfTheTurn) {
    struct sCase {
        const char* name;
        eGpuResult level;
        bool drawn;
        uint64_t sleptMilliseconds;
        bool quits;
        eGpuResult levelAfter;  // a reset turns "not reset" back to ok
    };
    // Only ok draws. Lost sleeps 50 ms and stays lost; not reset is cured by a reset in the same
    // turn, which still skips its drawing; a driver error shows a box and posts a quit; the other
    // failure just skips the drawing.
    const sCase cases[] = {
        {"ok", eGpuResult::Ok, true, 0, false, eGpuResult::Ok},
        {"lost", eGpuResult::DeviceLost, false, 50, false, eGpuResult::DeviceLost},
        {"not reset", eGpuResult::DeviceNotReset, false, 0, false, eGpuResult::Ok},
        {"driver error", eGpuResult::DriverInternalError, false, 0, true, eGpuResult::DriverInternalError},
        {"other failure", eGpuResult::InvalidCall, false, 0, false, eGpuResult::InvalidCall},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        s_Log.clear();
        s_Boxes.clear();
        m_Slept = 0;
        Device().Faults().cooperativeLevel = c.level;
        // Captured before the frame, so that the release in the lost case can be seen.
        g_Input->SetMouseMode(1, 1);
        RunFrame();
        // Input and update run whatever the device says.
        tLog expected{"menu.HandleInput", "menu.Update"};
        if (c.drawn) expected.push_back("menu.Draw");
        EXPECT_EQ(s_Log, expected);
        EXPECT_EQ(m_Slept, c.sleptMilliseconds);
        EXPECT_EQ(Device().TestCooperativeLevel(), c.levelAfter);
        // This also takes the driver error's quit off the queue before the next case.
        EXPECT_EQ(QuitIsWaiting(), c.quits);
        EXPECT_EQ(s_Boxes, c.quits ? tLog{"Driver Internal Error!"} : tLog{});
        // A lost device frees the mouse for the desktop.
        EXPECT_EQ(g_Input->IsMouseCaptured(), c.level != eGpuResult::DeviceLost);
        g_Input->SetMouseMode(0, 1);
        Device().Faults().cooperativeLevel = eGpuResult::Ok;
    }
}

TEST_F(MainLoopTest, AResetReleasesDeviceObjectsAndMakesThemAgainThenDrawingResumes) {
    // A live sprite and a font hold default-pool objects, which the device will not reset around.
    g_FontManager->AddFont(DORVEK_RUN_DIR "/data/BASKVILL.TTF", 0, "Baskerville Old Face", 24, 0);
    ASSERT_NE(g_FontManager->GetFont(0), nullptr);
    std::unique_ptr<cGpuTexture> texture = MakeTexture(Device(), 32, 32, [](uint32_t, uint32_t) { return 0xFFFF0000; });
    cSprite sprite;
    sprite.texture = texture.get();
    sprite.position = {100, 100};
    sprite.CreateDeviceObjects();
    ASSERT_TRUE(sprite.flags & SPRITE_MADE);

    Device().Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
    // This turn only resets; drawing comes back with the second RunFrame. A failed reset would end
    // the process, as AFailedResetEndsTheProgramWithOne shows.
    RunFrame();
    EXPECT_EQ(Device().TestCooperativeLevel(), eGpuResult::Ok);  // the reset went through
    EXPECT_TRUE(sprite.flags & SPRITE_MADE);                      // and the quad is back,
    EXPECT_NE(g_FontManager->GetFont(0), nullptr);                 // and the font
    s_Log.clear();
    RunFrame();
    EXPECT_EQ(s_Log, (tLog{"menu.HandleInput", "menu.Update", "menu.Draw"}));
    // The sprite and the renderer's own buffers draw again.
    sGpuPixels frame = s_Renderer->DrawFrame([&] {
        g_Renderer->DrawSprite(sprite);
        g_Renderer->DrawFilledRect(10, 10, 20, 20, 0xFF00FF00);
    });
    EXPECT_EQ(frame.At(100, 100), 0xFFFF0000u);
    EXPECT_EQ(frame.At(15, 15), 0xFF00FF00u);
}

TEST_F(MainLoopTest, AResetMakesTheObjectsAgainInTheOwnersOrder) {
    // Room for four device objects after the reset: the renderer's two buffers come first, then the
    // sprites in the order they were made, then the fonts, so the third sprite and the font go without.
    g_FontManager->AddFont(DORVEK_RUN_DIR "/data/BASKVILL.TTF", 0, "Baskerville Old Face", 24, 0);
    std::unique_ptr<cGpuTexture> texture = MakeTexture(Device(), 8, 8, [](uint32_t, uint32_t) { return 0xFFFF0000; });
    cSprite sprites[3];
    for (cSprite& sprite : sprites) {
        sprite.texture = texture.get();
        sprite.CreateDeviceObjects();
        ASSERT_TRUE(sprite.flags & SPRITE_MADE);
    }
    // Draws a text and looks for lit pixels: the right edge of their bounds stays 0 when the font
    // has nothing to draw with.
    const auto textInk = [] {
        return LitBounds(s_Renderer->DrawFrame([] { DrawTextInRect("Easy", 0, 0, 0xFFFFFFFF, 100, 100, 0, 0, 0); }))
                   .right > 0;
    };
    ASSERT_TRUE(textInk());

    Device().Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
    // The creations allowed before they start to fail: 2 for the renderer and 1 each for
    // sprites[0] and sprites[1] use up the 4.
    Device().Faults().buffersBeforeFailure = 4;
    RunFrame();
    EXPECT_EQ(Device().TestCooperativeLevel(), eGpuResult::Ok);
    EXPECT_TRUE(sprites[0].flags & SPRITE_MADE);
    EXPECT_TRUE(sprites[1].flags & SPRITE_MADE);
    EXPECT_FALSE(sprites[2].flags & SPRITE_MADE);
    EXPECT_FALSE(textInk());
    EXPECT_EQ(s_Renderer->DrawFrame([] { g_Renderer->DrawFilledRect(10, 10, 20, 20, 0xFF00FF00); }).At(15, 15),
              0xFF00FF00u);

    // With room again, the next reset makes everything.
    Device().Faults().buffersBeforeFailure.reset();
    Device().Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
    // The sprite and the font that got nothing last time must still be known to their owners, or
    // this reset would pass them by.
    RunFrame();
    EXPECT_TRUE(sprites[2].flags & SPRITE_MADE);
    EXPECT_TRUE(textInk());
}

TEST_F(MainLoopTest, InputIsReadBeforeTheApplicationAndTheCursorDrawnWhereItPoints) {
    constexpr uint32_t kScancodeEscape = 41;
    SimulateFocusForTests(*g_Renderer->GetWindow(), true);
    RunFrame();  // the first read acquires the devices
    SimulateKeyForTests(kScancodeEscape, true);
    bool pressed = false;
    // Asked inside HandleInput, so it is true only if the frame updated g_Input before calling the
    // screen.
    m_Menu.onHandleInput = [&] { pressed = g_Input->KeyPressed(KEY_ESCAPE); };
    auto cursor = MakeTexture(Device(), 32, 32, [](uint32_t, uint32_t) { return 0xFF00FF00; });
    g_Renderer->SetCursorTexture(cursor.get(), 0, 0);
    g_Input->SetCursorPosition(300, 200);
    RunFrame();
    EXPECT_TRUE(pressed);
    // With the pointer at 300, 200 the 32 x 32 cursor covers this pixel, 10 in from its top left
    // corner.
    EXPECT_EQ(Device().ReadBackBuffer().At(310, 210), 0xFF00FF00u);

    // While the device is lost the captured mouse is given back.
    g_Input->SetMouseMode(1, 1);
    Device().Faults().cooperativeLevel = eGpuResult::DeviceLost;
    RunFrame();
    EXPECT_FALSE(g_Input->IsMouseCaptured());

    // The renderer outlives this test but the cursor texture does not, so the pointer must not
    // stay behind.
    g_Renderer->SetCursorTexture(nullptr, 0, 0);
    SimulateKeyForTests(kScancodeEscape, false);
}

TEST_F(MainLoopTest, AFailedResetEndsTheProgramWithOne) {
    // The threadsafe style starts the test program again for the child and runs this test from its
    // beginning, instead of going on in a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The faults are set inside the statement, so only the child has them. It must exit with 1 and
    // write the text to stderr, where the pattern is looked for.
    EXPECT_EXIT(
        {
            Device().Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
            Device().Faults().failResets = 1;
            RunFrame();
        },
        ::testing::ExitedWithCode(1), "Couldn't reset the D3D Device!");
}

TEST_F(MainLoopTest, MinimisingKeepsTheClockGoingRestoringAndMovingRestartIt) {
    using platform::eMessageKind;
    struct sCase {
        const char* name;
        eMessageKind kind;
        bool minimised;
        float delta;  // seconds: 1 before the message, 1 after
    };
    const sCase cases[] = {
        {"minimised", eMessageKind::Size, true, 2.0f},
        {"restored", eMessageKind::Size, false, 1.0f},
        {"move ended", eMessageKind::MoveEnded, false, 1.0f},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting point, so that the delta covers just this case: 2000 counts, or only
        // the 1000 after the message if that restarted the timer.
        g_Timer->Update();
        m_Counter += 1000;
        platform::sMessage message;
        message.kind = c.kind;
        message.minimised = c.minimised;
        HandleWindowMessage(message);
        m_Counter += 1000;
        g_Timer->Update();
        EXPECT_FLOAT_EQ(g_Timer->GetDelta(), c.delta);
    }
}

TEST_F(MainLoopTest, CharactersGoToTheCurrentApplicationOnly) {
    platform::sMessage message;
    message.kind = platform::eMessageKind::Char;
    message.character = 'q';
    g_CurrentApp = &m_Game;
    HandleWindowMessage(message);
    message.character = 27;
    g_CurrentApp = &m_Menu;
    HandleWindowMessage(message);
    EXPECT_EQ(s_Log, (tLog{"game.OnChar q", "menu.OnChar \x1b"}));

    // Before any screen exists (an error box at start-up) a character is dropped.
    g_CurrentApp = nullptr;
    HandleWindowMessage(message);
    EXPECT_EQ(s_Log.size(), 2u);
}

TEST_F(MainLoopTest, WindowMessagesWithoutATimerAndTheCloseBox) {
    delete g_Timer;
    // TearDown deletes g_Timer again, which does nothing for a null pointer but would free a stale
    // one twice.
    g_Timer = nullptr;
    platform::sMessage message;
    message.kind = platform::eMessageKind::Size;
    HandleWindowMessage(message);  // while the window is being made
    message.kind = platform::eMessageKind::MoveEnded;
    HandleWindowMessage(message);

    message.kind = platform::eMessageKind::Close;
    HandleWindowMessage(message);
    ASSERT_TRUE(platform::TakeMessage(message));
    EXPECT_EQ(message.kind, platform::eMessageKind::Quit);
    EXPECT_EQ(message.quitCode, 0);
}

TEST_F(MainLoopTest, ABlockingLoopHandlesOneMessageAtATimeAndKeepsTheQuit) {
    // One SDL text event with two letters has to come out as two messages, so with the quit there
    // are three to dispatch.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    strcpy(text.text.text, "ab");
    SDL_PushEvent(&text);
    RequestQuit(4);
    EXPECT_TRUE(DispatchOneWindowMessage());
    EXPECT_EQ(s_Log, (tLog{"menu.OnChar a"}));
    EXPECT_TRUE(DispatchOneWindowMessage());
    EXPECT_EQ(s_Log, (tLog{"menu.OnChar a", "menu.OnChar b"}));
    // The quit taken by the splash still ends the main loop, with its code, before any frame.
    EXPECT_TRUE(DispatchOneWindowMessage());
    EXPECT_EQ(RunMessageLoop(), 4);
    EXPECT_EQ(s_Log.size(), 2u);
    // RunMessageLoop took the quit, so nothing is left to dispatch.
    EXPECT_FALSE(DispatchOneWindowMessage());
}
