// The real program played from start to finish on an X server of the test's own, with the keyboard
// only, as a player would: the main menu, a new game with the tutorial question answered no, the
// story over the map, region 1 with its monster pages, a capture drawn with the arrow keys, Escape,
// the pause screen's quit to the menu, and the exit question; the program ends with 0 and the save
// file in its save folder holds the profile. What the window shows on the way is written as
// build/frames/play_*.png.
//
// The test waits for each screen to show before it presses the next key, reading the window's
// pixels: the marks it looks for are described with each check.
#include "support/png_writer.h"
#include "support/temp_folder.h"
#include "support/x_desktop.h"
#include "support/xvfb_server.h"

#include "game/profile_store.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

extern char** environ;

namespace
{

using namespace std::chrono_literals;

struct sRect
{
    uint32_t x, y, width, height;
};

// The menu's dark red ink (and the seals' red), well above green and blue.
bool IsRed(uint32_t pixel)
{
    const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
    return r > 100 && r > 2 * g && r > 2 * b;
}

int CountRed(const sGpuPixels& frame, const sRect& rect)
{
    int count = 0;
    for (uint32_t y = rect.y; y < rect.y + rect.height; ++y)
        for (uint32_t x = rect.x; x < rect.x + rect.width; ++x)
            count += IsRed(frame.At(x, y));
    return count;
}

float MeanBrightness(const sGpuPixels& frame, const sRect& rect)
{
    double sum = 0;
    for (uint32_t y = rect.y; y < rect.y + rect.height; ++y)
        for (uint32_t x = rect.x; x < rect.x + rect.width; ++x)
        {
            const uint32_t p = frame.At(x, y);
            sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
        }
    return float(sum / (3.0 * rect.width * rect.height));
}

// What the player sees, told by marks of each screen (the window shows the 1024 x 768 design
// space one to one: full screen on a desktop of that size).
bool ShowsGame(const sGpuPixels& f)
{
    return CountRed(f, {0, 640, 1024, 128}) > 200; // the HUD's heart and target icons
}
bool ShowsBox(const sGpuPixels& f)
{
    return CountRed(f, {393, 422, 50, 50}) > 800; // the message box's red yes seal
}
bool ShowsMainMenu(const sGpuPixels& f)
{
    return CountRed(f, {604, 248, 337, 60}) > 150 && !ShowsBox(f) && !ShowsGame(f); // the greeting
}
bool ShowsMap(const sGpuPixels& f)
{
    return CountRed(f, {870, 5, 140, 28}) > 100; // "Back" on the map's top right
}
bool ShowsStory(const sGpuPixels& f)
{
    return ShowsMap(f) && CountRed(f, {285, 234, 450, 259}) > 500; // its text over the map
}
bool ShowsMonsterPage(const sGpuPixels& f)
{
    return ShowsGame(f) && CountRed(f, {650, 462, 56, 56}) > 800; // the page's red OK seal
}
bool ShowsPause(const sGpuPixels& f)
{
    return ShowsGame(f) && CountRed(f, {465, 222, 110, 36}) > 400; // "Paused"
}
bool ShowsPlay(const sGpuPixels& f)
{
    return ShowsGame(f) && !ShowsMonsterPage(f) && !ShowsPause(f);
}

// The bottom-left corner of the field, inside whatever the capture closes off; captured land shows
// the level's bright picture in place of the field's dark one.
constexpr sRect kCorner = {45, 606, 50, 14};

class PlayThrough : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void Start()
    {
        ASSERT_TRUE(server.IsRunning());
        setenv("APPDATA", appData.Path().c_str(), 1);
        ASSERT_EQ(chdir(DORVEK_RUN_DIR), 0);
        char program[] = "./dorvek";
        char* argv[] = {program, nullptr};
        ASSERT_EQ(posix_spawn(&pid, program, nullptr, nullptr, argv, environ), 0);
        ASSERT_TRUE(desktop.IsOpen());
        ASSERT_TRUE(desktop.WaitForWindow("Dorvek", 120s)) << "no window";
    }

    // Waits until the window shows what `shows` looks for, and has stopped fading: keys pressed
    // during a fade are not read. The frame then is kept as `name`.
    sGpuPixels WaitFor(const char* name, const std::function<bool(const sGpuPixels&)>& shows,
                       std::chrono::seconds timeout = 60s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        sGpuPixels frame;
        float previousBrightness = -1;
        while (std::chrono::steady_clock::now() < deadline)
        {
            frame = desktop.Grab();
            const bool whole = frame.width == 1024 && frame.height == 768;
            const float brightness = whole ? MeanBrightness(frame, {0, 0, 1024, 768}) : -1;
            const bool settled = std::abs(brightness - previousBrightness) < 0.5f;
            previousBrightness = brightness;
            if (whole && settled && shows(frame))
            {
                WriteFramePng((std::string("play_") + name).c_str(), frame);
                return frame;
            }
            if (waitpid(pid, nullptr, WNOHANG) != 0)
            {
                pid = -1;
                ADD_FAILURE() << "the program ended while waiting for " << name;
                return {};
            }
            std::this_thread::sleep_for(250ms);
        }
        if (!frame.pixels.empty())
            WriteFramePng((std::string("play_") + name + "_not_seen").c_str(), frame);
        ADD_FAILURE() << "never saw " << name;
        return {};
    }

    // Up from the bottom wall, then left to the left wall: the strip closed off is captured. The
    // marker runs 110 units a second; it starts at (512, 624), and a try that loses the line to a
    // monster goes again from wherever the marker comes back on the bottom wall.
    bool DrawCapture(const sGpuPixels& before)
    {
        desktop.Press("Left", 3500ms); // along the wall to about x 127, short of the corner
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            desktop.Press("Up", 300ms);
            desktop.Press("Left", attempt == 0 ? 2000ms : 5000ms);
            std::this_thread::sleep_for(500ms);
            const sGpuPixels after = desktop.Grab();
            if (MeanBrightness(after, kCorner) > MeanBrightness(before, kCorner) + 25)
                return true;
            WriteFramePng("play_capture_not_seen", after);
            std::this_thread::sleep_for(2000ms); // a lost life's explosion
        }
        return false;
    }

    cXvfbServer server{1024, 768};
    cTempFolder appData{"dorvek_play_through"};
    cXDesktop desktop;
    pid_t pid = -1;
};

TEST_F(PlayThrough, FromTheMenuThroughANewGameAndARegionToTheExit)
{
    ASSERT_NO_FATAL_FAILURE(Start());

    // The splash goes by by itself; the main menu greets the player with New game focused.
    ASSERT_FALSE(WaitFor("menu", ShowsMainMenu).pixels.empty());
    desktop.Press("Return");
    ASSERT_FALSE(WaitFor("tutorial_question", ShowsBox).pixels.empty());
    // Yes has the focus; no is to its right.
    desktop.Press("Right");
    desktop.Press("Return");

    // The story opens over the map; its close button has the focus.
    ASSERT_FALSE(WaitFor("story", ShowsStory).pixels.empty());
    desktop.Press("Return");
    ASSERT_FALSE(WaitFor("map", [](const sGpuPixels& f) { return ShowsMap(f) && !ShowsStory(f); })
                     .pixels.empty());
    // The map has put the cursor on region 1, the one open region: Enter starts it.
    desktop.Press("Return");
    ASSERT_FALSE(WaitFor("stage_monster_page", ShowsMonsterPage).pixels.empty());
    // The tower's page, then the green dragon's.
    desktop.Press("Return");
    std::this_thread::sleep_for(500ms);
    desktop.Press("Return");
    const sGpuPixels stage = WaitFor("stage", ShowsPlay);
    ASSERT_FALSE(stage.pixels.empty());

    ASSERT_TRUE(DrawCapture(stage)) << "no capture in the field's bottom-left corner";
    WaitFor("stage_captured", ShowsPlay);

    // Escape pauses; Quit is the third button.
    desktop.Press("Escape");
    ASSERT_FALSE(WaitFor("pause", ShowsPause).pixels.empty());
    desktop.Press("Down");
    desktop.Press("Down");
    desktop.Press("Return");
    ASSERT_FALSE(WaitFor("menu_again", ShowsMainMenu).pixels.empty());

    // Escape asks whether to exit, with no focused; yes is to its left.
    desktop.Press("Escape");
    ASSERT_FALSE(WaitFor("exit_question", ShowsBox).pixels.empty());
    desktop.Press("Left");
    desktop.Press("Return");

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(ended, pid) << "the program did not end";
    pid = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The one profile, with the tutorial question answered and a new game's lives on Easy.
    cProfileStore saved;
    ASSERT_TRUE(saved.ReadStore(ReadFileBytes((appData.Path() / "Dorvek" / cProfileStore::kFileName).string())));
    ASSERT_EQ(saved.profiles.size(), 1u);
    EXPECT_EQ(saved.profiles[0].flags & 1, 1);
    EXPECT_EQ(saved.profiles[0].difficulty, 0);
    EXPECT_EQ(saved.profiles[0].carriedLives[0], 5u);
}

} // namespace
