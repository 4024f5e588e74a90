// The start-up splashes with their hold, the story panel over the map, and the final win with its
// congratulation text and credits, on the menu over the run folder's content.
#include "framework/application.h"
#include "framework/main_loop.h"
#include "framework/renderer.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "framework/window_container.h"
#include "platform/gpu.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "support/file_bytes.h"
#include "support/menu_world.h"
#include "support/picture_bytes.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

// Stands in for the menu as the current application, so the screen fades draw through it: it
// records what each fade frame shows (a splash picture by its width, or the main menu) and which
// characters reach the menu.
class cSplashWatcher final : public IApplication
{
  public:
    explicit cSplashWatcher(cMenu& menu_) : menu(menu_) {}
    void Update() override {}
    void HandleInput() override {}
    void Draw() override
    {
        ++draws;
        std::string shown = "nothing";
        if (menu.splashSprite)
            shown = "splash " + std::to_string(menu.splashSprite->texture->GetWidth());
        else if (menu.IsVisible(eMenuScreen_MainMenu))
            shown = "main menu";
        if (phases.empty() || phases.back() != shown)
            phases.push_back(shown);
        if (onDraw)
            onDraw(draws);
        menu.Draw();
    }
    void OnChar(uint8_t character) override
    {
        charStates.push_back(menu.splashState);
        if (!onChar || onChar(character))
            menu.OnChar(character);
    }

    cMenu& menu;
    int draws = 0;
    std::vector<std::string> phases;
    std::vector<uint8_t> charStates; // the splash state each character found
    std::function<void(int draws)> onDraw;
    std::function<bool(uint8_t)> onChar; // false: the character is kept from the menu
};

class SplashTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        // Every read of the clock moves it on a quarter second, so a turn of a fade or a hold is
        // a quarter second and the splashes run through at once.
        clock = {&counter, platform::GetCounterFrequency(), nullptr, platform::GetCounterFrequency() / 4};
        platform::SetTestClock(&clock);
        g_Timer->Reset();
        platform::sMessage message;
        while (platform::TakeMessage(message))
        {
        }
        platform::ResetMessageQueue();
        g_CurrentApp = &watcher;
    }
    void TearDown() override
    {
        g_CurrentApp = nullptr;
        platform::SetTestClock(nullptr);
        platform::ResetMessageQueue();
    }

    double Seconds() const { return double(counter) / double(clock.frequency); }

    // A splash as the start-up shows it; the seconds it took.
    double Splash(const char* name)
    {
        const double start = Seconds();
        menu.ShowSplash(name, 1.5f, 2.0f);
        return Seconds() - start;
    }

    static void Type(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strcpy(event.text.text, text);
        SDL_PushEvent(&event);
    }

    static bool QuitIsWaiting()
    {
        platform::sMessage message;
        while (platform::TakeMessage(message))
            if (message.kind == platform::eMessageKind::Quit)
                return true;
        return false;
    }

    cMenuWorld world;
    cMenu& menu = world.Menu();
    cSplashWatcher watcher{menu};
    int64_t counter = 0;
    platform::sTestClock clock{};
};

// Each 1.5 s fade is six quarter-second turns and a read of the clock at its start; the 2 s hold is
// eight turns.
constexpr double kFadeSeconds = 1.75;
constexpr double kFullSplashSeconds = kFadeSeconds + 2.0 + kFadeSeconds;
constexpr int kFadeDraws = 6;

TEST_F(SplashTest, WithoutThePublisherLogoOnlyTheMakersSplashRunsThenTheMenuFadesIn)
{
    menu.splashState = eSplashState_NotYet;
    menu.Update();
    EXPECT_EQ(watcher.phases, (std::vector<std::string>{"splash 1024", "main menu"}));
    EXPECT_EQ(menu.splashState, eSplashState_Over);
    EXPECT_EQ(menu.splashSprite, nullptr);
    for (int s = 0; s < kMenuScreenCount; ++s)
        EXPECT_EQ(menu.IsVisible(eMenuScreen(s)), s == eMenuScreen_MainMenu) << "screen " << s;
    EXPECT_EQ(menu.focus, menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame));
    // Nothing but the start-up's own waiting: one splash and the menu's 1 s fade in.
    EXPECT_DOUBLE_EQ(Seconds(), 0.25 + kFullSplashSeconds + 1.25);
}

TEST_F(SplashTest, WithThePublisherLogoItsSplashComesFirstAndItsPictureIsLetGo)
{
    // A run folder whose textures hold the two logos: the publisher's a small picture of its own.
    cTempFolder folder("dorvek_splash");
    std::filesystem::create_directory(folder.Path() / "textures");
    std::vector<uint8_t> logo = testsupport::TgaHeader(2, 4, 2, 32, 0x28);
    logo.resize(logo.size() + 4 * 2 * 4, 0xFF);
    WriteFileBytes((folder.Path() / "textures/publisher_logo.tga").string(), logo);
    std::filesystem::create_symlink(std::filesystem::path(DORVEK_RUN_DIR) / "textures/olvaren_logo.tga",
                                    folder.Path() / "textures/olvaren_logo.tga");
    {
        const std::filesystem::path runFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        menu.splashState = eSplashState_NotYet;
        menu.Update();
        std::filesystem::current_path(runFolder);
    }
    EXPECT_EQ(watcher.phases, (std::vector<std::string>{"splash 4", "splash 1024", "main menu"}));
    EXPECT_EQ(menu.splashState, eSplashState_Over);
    // The picture was unloaded after its splash: asked for again, the name finds no file now.
    EXPECT_EQ(g_TextureManager->GetTexture("publisher_logo"), g_TextureManager->GetTexture("errorTexture"));
}

TEST_F(SplashTest, ATypedCharacterCutsTheHoldShortButNeitherFade)
{
    EXPECT_DOUBLE_EQ(Splash("olvaren_logo"), kFullSplashSeconds);
    EXPECT_EQ(watcher.draws, 2 * kFadeDraws);

    // Typed before the splash: the fade in takes no messages, the hold's first turn ends the hold.
    watcher.draws = 0;
    Type("x");
    EXPECT_DOUBLE_EQ(Splash("olvaren_logo"), kFadeSeconds + 0.25 + kFadeSeconds);
    EXPECT_EQ(watcher.draws, 2 * kFadeDraws);
    EXPECT_EQ(watcher.charStates, std::vector<uint8_t>{eSplashState_Holding});
    EXPECT_EQ(menu.splashState, eSplashState_Over);
    EXPECT_EQ(menu.splashSprite, nullptr);
}

TEST_F(SplashTest, ClosingTheWindowEndsTheHoldAndTheProgramStillEnds)
{
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    menu.splashState = eSplashState_NotYet;
    menu.Update();
    // The hold lasted one turn; the start-up went on to the main menu, whose fade runs in full.
    EXPECT_DOUBLE_EQ(Seconds(), 0.25 + kFadeSeconds + 0.25 + kFadeSeconds + 1.25);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_TRUE(QuitIsWaiting()) << "the main loop would not end";
}

TEST_F(SplashTest, TheHoldResetsTheDeviceWhenTheFrameStartAsksForIt)
{
    // The window is fitted again just as the fade in ends; the next frame start, the hold's first,
    // asks for the device to be reset.
    cGpuDevice& device = world.Renderer().Device();
    watcher.onDraw = [&](int draws)
    {
        if (draws == kFadeDraws)
            device.Faults().cooperativeLevel = eGpuResult::DeviceNotReset;
    };
    // One character for each of the first two hold turns; the first is kept from the menu, so the
    // hold goes on, and the second finds the device as the first turn's frame left it.
    std::vector<eGpuResult> levels;
    watcher.onChar = [&](uint8_t character)
    {
        levels.push_back(device.TestCooperativeLevel());
        return character == 'b';
    };
    Type("ab");
    Splash("olvaren_logo");
    EXPECT_EQ(levels, (std::vector<eGpuResult>{eGpuResult::DeviceNotReset, eGpuResult::Ok}));
    EXPECT_EQ(device.TestCooperativeLevel(), eGpuResult::Ok);
}

class StoryAndEndingTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        std::strcpy(world.Profile().name, "Aldric");
    }

    // One input pass with a key pressed and let go again.
    void Press(SDL_Scancode key)
    {
        SimulateKeyForTests(key, true);
        world.InputFrame();
        SimulateKeyForTests(key, false);
        world.InputFrame();
    }

    cMenuWorld world;
    cMenu& menu = world.Menu();
};

TEST_F(StoryAndEndingTest, TheStoryOpensOverTheMapWhichAnswersNothingUntilItCloses)
{
    world.Profile().completedMask[0] = 0b1; // regions 0 to 2 open
    menu.ShowMap(kNoRegion);
    menu.ShowStory(nullptr);
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_Story));

    std::wstring text = L"Long ago the twelve regions lay green.";
    menu.ShowStory(text.c_str());
    text[0] = L'X';
    ASSERT_TRUE(menu.story);
    EXPECT_EQ(*menu.story, L"Long ago the twelve regions lay green.");
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_WorldMap));
    EXPECT_FALSE(menu.IsVisibleAndEnabled(eMenuScreen_WorldMap));
    EXPECT_FALSE(menu.IsVisibleAndEnabled(eMenuScreen_FinalWin));
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_Story));
    cWindowButton* close = menu.ScreenButton(eMenuScreen_Story, 0);
    EXPECT_EQ(menu.focus, close);
    EXPECT_EQ(close->GetState(), kButtonHovered);

    // The map's keys move nothing while the story is open; Enter presses its close button.
    const uint8_t selected = menu.selectedRegion;
    Press(SDL_SCANCODE_RIGHT);
    Press(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(menu.selectedRegion, selected);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_Story));
    Press(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(menu.story);
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_Story));
    EXPECT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_WorldMap));
    EXPECT_EQ(menu.focus, nullptr);
    EXPECT_EQ(close->GetState(), kButtonNormal);
    Press(SDL_SCANCODE_RIGHT);
    EXPECT_NE(menu.selectedRegion, selected);
}

// Presses reach this in place of the final-win screen's own handler, which leaves the menu.
int s_FinalOkPresses = 0;
void CountFinalOk(cWindowButton*)
{
    ++s_FinalOkPresses;
}

TEST_F(StoryAndEndingTest, TheFinalWinStartsItsTextFocusedOnItsButtonAndIsMarkedSeen)
{
    world.Profile().difficulty = 2;
    menu.ShowMainMenu();
    menu.ShowFinalWin();
    for (int s = 0; s < kMenuScreenCount; ++s)
        EXPECT_EQ(menu.IsVisible(eMenuScreen(s)), s == eMenuScreen_FinalWin) << "screen " << s;
    EXPECT_FLOAT_EQ(menu.endingTimer, 10.0f);
    EXPECT_FLOAT_EQ(menu.scrollY, 600.0f);
    EXPECT_EQ(
        std::vector<uint8_t>(std::begin(world.Profile().finalSeen), std::end(world.Profile().finalSeen)),
        (std::vector<uint8_t>{0, 0, 1, 0}));

    cWindowButton* ok = menu.ScreenButton(eMenuScreen_FinalWin, 0);
    EXPECT_EQ(menu.focus, ok);
    ok->callback = CountFinalOk;
    s_FinalOkPresses = 0;
    Press(SDL_SCANCODE_RETURN);
    EXPECT_EQ(s_FinalOkPresses, 1);
}

TEST_F(StoryAndEndingTest, TheTextWaitsThenRisesAndTheCreditsFollowAndWrap)
{
    menu.ShowFinalWin();
    // Quarter-second frames: the text holds at 600 for 3 s, rises 40 px a second for 7 s to 320.
    const struct
    {
        int frames; // since the ending began
        float y;
    } steps[] = {{4, 600}, {12, 600}, {16, 560}, {24, 480}, {39, 330}};
    int done = 0;
    for (const auto& step : steps)
    {
        for (; done < step.frames; ++done)
            menu.UpdateEnding(0.25f);
        EXPECT_NEAR(menu.scrollY, step.y, 0.01f) << step.frames << " frames";
        EXPECT_GT(menu.endingTimer, 0.0f);
    }
    // The 40th frame ends the text: the credits start at 760 and rise 70 px a second.
    menu.UpdateEnding(0.25f);
    EXPECT_LE(menu.endingTimer, 0.0f);
    EXPECT_FLOAT_EQ(menu.scrollY, 760.0f);
    menu.UpdateEnding(1.0f);
    EXPECT_FLOAT_EQ(menu.scrollY, 690.0f);
    // Once the first line is above -259 the block starts again at 760.
    menu.scrollY = -258.0f;
    menu.UpdateEnding(0.01f);
    EXPECT_FLOAT_EQ(menu.scrollY, -258.7f);
    menu.UpdateEnding(0.01f);
    EXPECT_FLOAT_EQ(menu.scrollY, 760.0f);
}

} // namespace
