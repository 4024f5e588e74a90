/*
 * Plays a stage in a loop of its own: Play sets up the marker's lives and score, starts the level
 * and calls RunTurn until the stage ends or the time runs out. Within each turn the timer's update
 * calls back through Hook into Turn, which moves the clock on and lets the winning player act
 * before the game updates. The hook and the clock are global to the program, so one trial may live
 * at a time, and the constructor and destructor install and remove both.
 */
#include "support/stage_trial.h"

#include "support/png_writer.h"

#include "framework/application.h"
#include "framework/input.h"
#include "framework/main_loop.h"
#include "framework/renderer.h"
#include "framework/sprite.h"
#include "framework/steam.h"
#include "framework/timer.h"
#include "framework/window_container.h"
#include "game/game.h"
#include "platform/messages.h"

#include <cmath>
#include <cstdio>

namespace
{

// The timer's hook is a plain function without an argument, so it finds the living trial here.
cStageTrial* s_Trial = nullptr;
constexpr int64_t kTicksPerSecond = 1000000000;

bool Shows(const std::unique_ptr<cWindowContainer>& screen)
{
    return !(screen->flags & kWindowHidden);
}

} // namespace

cStageTrial::cStageTrial(double frameSeconds)
    : clock{&counter, kTicksPerSecond, nullptr}, frameSeconds(frameSeconds)
{
    s_Trial = this;
    platform::SetTestClock(&clock);
    cTimer::SetUpdateHookForTests(&cStageTrial::Hook);
}

cStageTrial::~cStageTrial()
{
    hands.ReleaseAll();
    cTimer::SetUpdateHookForTests(nullptr);
    platform::SetTestClock(nullptr);
    s_Trial = nullptr;
}

void cStageTrial::KeepFrames(std::filesystem::path folder, std::string name, double every)
{
    framesFolder = std::move(folder);
    framesName = std::move(name);
    framesEvery = every;
    std::filesystem::create_directories(framesFolder);
}

void cStageTrial::Hook()
{
    if (s_Trial)
        s_Trial->Turn();
}

// The start of the turn's frame: the clock moves on, and the player gives the turn's input.
void cStageTrial::Turn()
{
    // The counter takes whole ticks: a frame of 1/60 s adds 16666667.
    counter += int64_t(std::llround(frameSeconds * double(kTicksPerSecond)));
    now += frameSeconds;
    if (!hands.Focused())
        hands.Focus();
    hands.ReleaseDue(now);
    // Without this check the player would act on a stage while another screen or a modal window
    // has the input.
    if (g_CurrentApp == g_Game && !g_Game->modal)
        player.Play(*g_Game, now, frameSeconds);
}

// One turn of the main loop: the waiting window messages, then the frame, drawn only when frames are
// kept.
void cStageTrial::RunTurn()
{
    platform::sMessage message;
    // A Quit message is taken and dropped, so it cannot end the trial.
    while (platform::TakeMessage(message))
        if (message.kind != platform::eMessageKind::Quit)
            HandleWindowMessage(message);
    if (!framesFolder.empty())
    {
        RunFrame();
        return;
    }
    // The timer goes first because its hook brings the input that the steps after it handle.
    g_Timer->Update();
    if (g_Steam)
        g_Steam->Update();
    g_Input->Update();
    g_CurrentApp->HandleInput();
    g_CurrentApp->Update();
}

void cStageTrial::KeepFrame(const char* what)
{
    // Without a folder this does nothing, so Play can call it at the end in either case.
    if (framesFolder.empty() || !g_Renderer)
        return;
    char name[160];
    // The time counts from the trial's making, not from the stage's start: name "a" at 75.2 s with
    // "_won" gives a_0075s_won.png.
    std::snprintf(name, sizeof name, "%s_%04.0fs%s.png", framesName.c_str(), now, what);
    WritePng((framesFolder / name).c_str(), g_Renderer->GetDevice()->ReadBackBuffer());
}

sTrialResult cStageTrial::Play(uint8_t level, uint8_t stage, int32_t lives, double limitSeconds)
{
    cGame& game = *g_Game;
    hands.ReleaseAll();
    player.Forget();
    game.player->lives = lives;
    game.player->score = 0;
    game.player->baseScore = 0;
    sTrialResult result;
    // The player's counts run on from stage to stage; taking these off at the end leaves this
    // stage's own.
    const cWinningPlayer::sTally before = player.Tally();
    // A level that does not start gives the default result: neither won nor lost, after 0 seconds.
    if (!game.StartLevel(level, stage))
        return result;
    const double start = now;
    nextFrame = now + framesEvery;
    bool dying = false;
    while (now - start < limitSeconds)
    {
        RunTurn();
        const bool dies = game.deathExplosion->IsPlaying();
        // The explosion plays over many turns, so a death counts only in the turn it begins.
        if (dies && !dying)
            ++result.deaths;
        dying = dies;
        result.won = Shows(game.screens[eGameScreen_Won]);
        result.lost = Shows(game.screens[eGameScreen_NoLives]) || Shows(game.screens[eGameScreen_TimeUp]);
        if (result.won || result.lost)
            break;
        if (!framesFolder.empty() && now >= nextFrame)
        {
            KeepFrame("");
            nextFrame = now + framesEvery;
        }
    }
    result.seconds = now - start;
    // A stage without targets counts as fully captured, and a count above the total is held at 1.
    result.targetShare = game.targetPixels
                             ? std::min(1.0f, float(game.capturedTargetPixels) / float(game.targetPixels))
                             : 1.0f;
    result.tally = player.Tally();
    result.tally.cutsStarted -= before.cutsStarted;
    result.tally.escapes -= before.escapes;
    result.tally.evasions -= before.evasions;
    KeepFrame(result.won ? "_won" : result.lost ? "_lost" : "_end");
    hands.ReleaseAll();
    return result;
}
