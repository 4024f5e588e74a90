// Resident memory while the game is played, headless: the menu and the game over every service and
// the run folder's real content, then stages played one after another through the main loop's whole
// frames (input, update, drawing, present), the marker steered by a seeded random player holding the
// arrow keys for random stretches (lines are drawn, closed, cut and hit). A life lost is given back, so
// each stage is played for its full time unless it is won. After every stage the resident size and its
// peak so far are printed; the first round of stages is played twice, so memory that grows with play
// shows as a second round above the first.
//
//   play_memory_measure [SECONDS_PER_STAGE]    (default 30 s of game time at 60 frames a second)
#include "framework/random.h"
#include "game/levels.h"
#include "platform/key_codes.h"
#include "support/frame_driver.h"
#include "support/menu_world.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The value of one "Name: N kB" line of /proc/self/status, in megabytes.
double StatusMegabytes(const char* name)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    const std::string format = std::string(name) + ": %ld kB";
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, format.c_str(), &kilobytes) == 1)
            break;
    std::fclose(status);
    return double(kilobytes) / 1024;
}

void PrintMemory(const char* when)
{
    std::printf("%-28s resident %7.1f MB   peak %7.1f MB\n", when, StatusMegabytes("VmRSS"),
                StatusMegabytes("VmHWM"));
    std::fflush(stdout);
}

// Every region's first stage, the last region's, a region's third, the bonus levels and the tutorial.
std::vector<std::pair<uint8_t, uint8_t>> Stages()
{
    std::vector<std::pair<uint8_t, uint8_t>> stages;
    for (uint8_t level = 1; level <= kRegionCount; ++level)
        stages.push_back({level, 1});
    stages.push_back({11, 3});
    stages.push_back({kBonusLevel, 1});
    stages.push_back({kBonusLevel, 2});
    stages.push_back({kTutorialLevel, 1});
    return stages;
}

const uint8_t kArrows[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};

// Returns the frames played.
int PlayStage(cGame& game, cFrameDriver& driver, uint8_t level, uint8_t stage, int frames)
{
    game.player->lives = 3;
    if (!game.StartLevel(level, stage))
    {
        std::fprintf(stderr, "level %d stage %d does not start\n", level, stage);
        std::exit(1);
    }
    // The monster information the stage opens with is closed at once.
    game.modal = 0;
    uint8_t held = 0;
    int holdLeft = 0, played = 0;
    for (; played < frames && game.modal == 0; ++played)
    {
        if (holdLeft-- <= 0)
        {
            if (held)
                driver.Key(held, false);
            held = kArrows[Rand() % 4];
            holdLeft = 10 + Rand() % 50;
            driver.Key(held, true);
        }
        driver.LoopFrame();
        if (game.player->lives < 3)
            game.player->lives = 3;
    }
    if (held)
        driver.Key(held, false);
    return played;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    PrintMemory("before the services");
    cMenuWorld world;
    if (!world.IsReady())
    {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    PrintMemory("menu and game made");
    cFrameDriver driver;
    SeedRand(7);
    cGame& game = *g_Game;
    for (int round = 1; round <= 2; ++round)
        for (const auto& [level, stage] : Stages())
        {
            const int played = PlayStage(game, driver, level, stage, seconds * 60);
            char when[64];
            std::snprintf(when, sizeof when, "round %d level %3d stage %d", round, level, stage);
            PrintMemory(when);
            if (played < seconds * 60)
                std::printf("%28s (won after %d frames)\n", "", played);
        }
    return 0;
}
