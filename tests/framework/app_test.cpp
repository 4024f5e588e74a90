/*
 * Runs the program from start to exit through AppMain and RunProgram and checks exit codes, the
 * order of events and the cleared service pointers. The hooks and the screen write into one shared
 * log, compared as a whole, so a missing, extra or misplaced step fails. The screen posts a quit
 * in its first update, which keeps that run to one frame.
 */
#include "framework/app.h"

#include "framework/font_manager.h"
#include "framework/input.h"
#include "framework/language.h"
#include "framework/music_player.h"
#include "framework/renderer.h"
#include "framework/save_folder.h"
#include "framework/sound_manager.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "platform/messages.h"
#include "platform/stats_scripted.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_Log;

// Quits on its first update, noting what it finds of the shell.
class cQuittingApp final : public IApplication {
public:
    ~cQuittingApp() override { s_Log.push_back("screen deleted"); }
    void HandleInput() override {}
    void Update() override {
        s_Log.push_back("update");
        // Posting does not cut the frame short: the expected log still has a draw after this
        // update.
        platform::PostQuit(0);
    }
    void Draw() override { s_Log.push_back("draw"); }
    void OnChar(uint8_t) override {}
};

cQuittingApp* s_Screen = nullptr;

// A null service pointer or an empty folder name leaves its phrase out of the entry, so the log
// comparison fails.
IApplication* CreateScreens() {
    // Every service and the save folder exist before the screens are made.
    s_Log.push_back(std::string("screens made") + (g_Renderer && g_Steam && g_Input && g_Timer && g_TextureManager && g_SpriteRegistry && g_FontManager && g_SoundManager && g_MusicPlayer && g_Language ? " after the services" : "") +
                    (g_SaveFolder[0] ? " with a save folder" : ""));
    s_Screen = new cQuittingApp();
    return s_Screen;
}

// The destructor logs the deletion, so the last log entry shows that this hook was called.
void DestroyScreens() { delete s_Screen; }

void StatsArrived(void*) { s_Log.push_back("stats"); }

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_Log.clear();
        setenv("APPDATA", m_Folder.Path().c_str(), 1);
        for (const char* name : g_AchievementNames) m_Stats.achievements[name] = false;
        platform::SetStatsClient(&m_Stats);
        m_Hooks.createScreens = CreateScreens;
        m_Hooks.destroyScreens = DestroyScreens;
        m_Hooks.onProfileStatsReceived = StatsArrived;
    }
    void TearDown() override {
        // The client is a member of the fixture and dies with it, so the global must let go of it
        // first.
        platform::SetStatsClient(nullptr);
    }

    cTempFolder m_Folder{"dorvek_app"};
    platform::cScriptedStatsClient m_Stats;
    sAppHooks m_Hooks;
};

}  // namespace

TEST_F(AppTest, StartsRunsOneFrameAndShutsDownInOrder) {
    EXPECT_EQ(AppMain(m_Hooks), 0);
    // The statistics arrive in the first frame, before the screen updates.
    EXPECT_EQ(s_Log, (std::vector<std::string>{"screens made after the services with a save folder", "stats",
                                               "update", "draw", "screen deleted"}));
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder.Path() / "Dorvek"));
    EXPECT_EQ(g_Input, nullptr);
    EXPECT_EQ(g_Timer, nullptr);
    EXPECT_EQ(g_TextureManager, nullptr);
    EXPECT_EQ(g_SpriteRegistry, nullptr);
    EXPECT_EQ(g_FontManager, nullptr);
    EXPECT_EQ(g_Language, nullptr);
    EXPECT_EQ(g_MusicPlayer, nullptr);
    EXPECT_EQ(g_SoundManager, nullptr);
    EXPECT_EQ(g_Steam, nullptr);
    EXPECT_EQ(m_Stats.calls.front(), "Start");
    EXPECT_EQ(m_Stats.calls.back(), "Shutdown");
}

TEST_F(AppTest, WithoutAGpuTheProgramEndsWithOne) {
    // The threadsafe style runs the test again in a new process, so the driver set inside the
    // statement does not reach this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            std::exit(AppMain(m_Hooks));
        },
        ::testing::ExitedWithCode(1), "");
}

TEST(RunProgram, AnEscapingErrorEndsWithMinusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    sAppHooks hooks;
    // A lambda that only throws would deduce void, so the return type is spelled out.
    hooks.createScreens = []() -> IApplication* { throw std::runtime_error("broken screen"); };
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // An exit status keeps only the low eight bits: -1 arrives as 255.
    EXPECT_EXIT(std::exit(RunProgram(hooks)), ::testing::ExitedWithCode(255), "");
}
