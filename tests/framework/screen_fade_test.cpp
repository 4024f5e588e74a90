/*
 * Runs FadeScreen against a headless device and reads the blended result back from the middle of
 * the back buffer. One FadeScreen call is a whole loop of turns that draws g_CurrentApp, so the
 * tests steer it from inside cWhiteScreen::Draw. That method moves the shared counter behind the
 * test clock, which makes the number of turns exact, and can also lose the device at a chosen
 * draw. The globals point at fixture members and are cleared again in TearDown.
 */
#include "framework/screen_fade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/application.h"
#include "framework/font_manager.h"
#include "framework/music_player.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "platform/system.h"
#include "support/headless_renderer.h"

namespace
{

// Draws a white screen and moves the test clock on by one turn's time.
class cWhiteScreen : public IApplication
{
  public:
    void Update() override {}
    void HandleInput() override {}
    void OnChar(uint8_t) override {}
    void Draw() override
    {
        // White underneath makes the overlay measurable: a clear one leaves 0xFFFFFF, an opaque
        // one shows its own colour.
        cRenderer::Get()->DrawFilledRect(0, 0, 1024, 768, 0xFFFFFFFF);
        ++draws;
        // Sampled at each draw, so a test can bound the volume during a fade and not only after
        // it.
        loudest = std::max(loudest, g_MusicPlayer->GetVolume());
        *counter += turnTicks;
        // draws is at least 1 here, so the default of -1 turns this off. Losing the device after a
        // draw keeps later turns from painting over that frame.
        if (draws == loseDeviceAfter)
            cRenderer::Get()->GetDevice()->Faults().cooperativeLevel = eGpuResult::DeviceLost;
    }
    int loseDeviceAfter = -1;
    int64_t* counter = nullptr;
    int64_t turnTicks = 100;
    int draws = 0;
    float loudest = 0.0f;
};

class ScreenFade : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.IsReady());
        platform::SetTestClock(&clock);
        timer = std::make_unique<cTimer>();
        g_Timer = timer.get();
        g_MusicPlayer = &music;
        app.counter = &counter;
        g_CurrentApp = &app;
        // The owners the device reset sequence goes through.
        textures = std::make_unique<cTextureManager>();
        g_TextureManager = textures.get();
        g_SpriteRegistry = &sprites;
        g_FontManager = &fonts;
        fonts.AddFont(nullptr, 0, "Baskerville Old Face", 24, 0);
    }
    void TearDown() override
    {
        fonts.ReleaseAll();
        g_FontManager = nullptr;
        g_SpriteRegistry = nullptr;
        g_TextureManager = nullptr;
        g_CurrentApp = nullptr;
        g_MusicPlayer = nullptr;
        g_Timer = nullptr;
        g_ReadMusicVolumeOption = nullptr;
        platform::SetTestClock(nullptr);
    }
    uint32_t LastPixel() const { return renderer.Device().ReadBackBuffer().At(512, 384) & 0xFFFFFF; }

    // Declared first and so destroyed last: the textures, sprites and fonts below go while the
    // device still exists.
    cHeadlessRenderer renderer;
    int64_t counter = 0;
    // With 1000 ticks to the second, the default turnTicks of 100 makes a turn 0.1 s.
    platform::sTestClock clock{&counter, 1000, nullptr}; // milliseconds
    std::unique_ptr<cTimer> timer;
    cMusicPlayer music{nullptr};
    cWhiteScreen app;
    std::unique_ptr<cTextureManager> textures;
    cSpriteRegistry sprites;
    cFontManager fonts;
};

TEST_F(ScreenFade, LastFrameDrawsExactlyTheTargetColour)
{
    const sColour clear{0, 0, 0, 0}, black{0, 0, 0, 1}, red{1, 0, 0, 1};
    const struct
    {
        const char* what;
        sColour from, to;
        float seconds;
        int64_t turnTicks;
        uint32_t last;
        int draws; // the first turn, before any time has passed, and one a turn until the time is up
    } cases[] = {
        {"from black to clear", black, clear, 1.0f, 100, 0xFFFFFF, 11},
        {"to opaque red", clear, red, 1.0f, 70, 0xFF0000, 16},
        {"one stall longer than the fade ends it", clear, black, 0.5f, 2000, 0x000000, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        app.turnTicks = c.turnTicks;
        app.draws = 0;
        FadeScreen(c.from, c.to, c.seconds, 0.0f);
        // The time may overshoot, as with 70 ms turns that end at 1.05 s, yet the last frame must
        // show the target itself and nothing beyond it.
        EXPECT_EQ(LastPixel(), c.last);
        // For 70 ms turns: 14 of them reach 0.98 s and the 15th passes 1 s, so with the draw at
        // time zero there are 16.
        EXPECT_EQ(app.draws, c.draws);
    }
}

TEST_F(ScreenFade, HalfwayTheColourIsHalfway)
{
    // Turns of 0.5 s over 1 s: the first turn comes before any time has passed,
    // the second is halfway, and the last is kept off the screen by losing the
    // device, so the halfway frame stays in the back buffer.
    app.turnTicks = 500;
    app.loseDeviceAfter = 2;
    music.SetVolume(0.6f);
    FadeScreen(sColour{0, 0, 0, 0}, sColour{0, 0, 0, 1}, 1.0f, 0.0f);
    EXPECT_EQ(app.draws, 2);
    // Black at half alpha over 255 gives 127.5, and the tolerance allows either rounding.
    EXPECT_NEAR(static_cast<int>(LastPixel() & 0xFF), 128, 1);
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.6f); // music 0 leaves it alone
    renderer.Device().Faults().cooperativeLevel = eGpuResult::Ok;
}

TEST_F(ScreenFade, NoTimeDrawsNothingAndLeavesTheMusic)
{
    music.SetVolume(0.4f);
    for (float seconds : {0.0f, -1.0f})
    {
        // The music argument of -1 would fade to silence, so an unchanged 0.4 shows that a zero or
        // negative time returns before touching the volume.
        FadeScreen(sColour{0, 0, 0, 0}, sColour{0, 0, 0, 1}, seconds, -1.0f);
        EXPECT_EQ(app.draws, 0);
        EXPECT_FLOAT_EQ(music.GetVolume(), 0.4f);
    }
}

TEST_F(ScreenFade, MusicFadesOutToSilenceAndInToTheOption)
{
    app.turnTicks = 50;
    music.SetVolume(0.8f);
    FadeScreen(sColour{0, 0, 0, 0}, sColour{0, 0, 0, 1}, 1.0f, -1.0f);
    EXPECT_EQ(music.GetVolume(), 0.0f);

    // The option is a percentage: 70 becomes a volume of 0.7, the level the fade-in has to end at.
    g_ReadMusicVolumeOption = [] { return 70; };
    // Draws of the fade-out may have recorded up to 0.8, which would break the 0.7 bound below.
    app.loudest = 0.0f;
    FadeScreen(sColour{0, 0, 0, 1}, sColour{0, 0, 0, 0}, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.7f);
    EXPECT_LE(app.loudest, 0.7f);
}

TEST_F(ScreenFade, DeviceThatCanBeResetIsResetInsideTheFade)
{
    const cTextFont* font = fonts.GetFont(0);
    renderer.Device().Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
    FadeScreen(sColour{0, 0, 0, 1}, sColour{0, 0, 0, 0}, 0.5f, 0.0f);
    EXPECT_EQ(renderer.Device().TestCooperativeLevel(), eGpuResult::Ok);
    EXPECT_EQ(fonts.GetFont(0), font); // released and restored, not made again
    // Turns of 0.1 s over 0.5 s would give six draws; the bound leaves room for one turn spent on
    // the reset.
    EXPECT_GE(app.draws, 5);
    EXPECT_EQ(LastPixel(), 0xFFFFFFu);
}

TEST_F(ScreenFade, LostDeviceSpinsWithoutDrawingUntilTheTimeIsUp)
{
    // The test clock moves only in cWhiteScreen::Draw. With no draws it would stand still and the
    // fade would not end.
    platform::SetTestClock(nullptr); // only the real clock moves while nothing draws
    // Readings from the two clocks cannot be compared, so the timer has to start afresh on the
    // real one.
    g_Timer->Reset();
    renderer.Device().Faults().cooperativeLevel = eGpuResult::DeviceLost;
    FadeScreen(sColour{0, 0, 0, 1}, sColour{0, 0, 0, 0}, 0.05f, 0.0f);
    EXPECT_EQ(app.draws, 0);
    renderer.Device().Faults().cooperativeLevel = eGpuResult::Ok;
}

} // namespace
