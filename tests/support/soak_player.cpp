#include "support/soak_player.h"

#include "support/png_writer.h"

#include "framework/application.h"
#include "framework/geometry.h"
#include "framework/input.h"
#include "framework/renderer.h"
#include "framework/sprite.h"
#include "framework/timer.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/map_regions.h"
#include "frontend/menu.h"
#include "game/difficulty.h"
#include "game/entity.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/player.h"
#include "game/power_up.h"
#include "game/profile_store.h"
#include "platform/key_codes.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{

cSoakPlayer* s_Player = nullptr;

constexpr int64_t kTicksPerSecond = 1000000000;
// How often a frame is kept while nothing new shows, and how many are kept at most.
constexpr double kFrameEverySeconds = 120;
constexpr uint32_t kMaxFramesWritten = 120;
// Once the time is up, how long the player tries to reach the exit before it asks the program to
// end as the desktop would.
constexpr double kLeavingSeconds = 90;
// The share of the stages played to win, the longest such a stage is played (its clock and a few
// freezes and extra times), and how long the ending is watched (its text, then the credits).
constexpr double kPlayToWin = 0.8;
constexpr double kLongestStageToWin = 900;
constexpr double kWatchEnding = 16;
// A region not completed yet is picked on the map this many times as often as one completed.
constexpr double kNewRegionWeight = 20;
// The map's capture animation runs 1.4 s; its frame is kept with this much of it left.
constexpr float kAnimationFrameAt = 0.7f;
// The lives a new game carries, and the fewest a region's first completion carries, by difficulty.
constexpr int32_t kNewGameLives[4] = {5, 4, 3, 2};
constexpr int32_t kFewestCarried[3] = {5, 4, 3};

constexpr uint8_t kDirectionKeys[4] = {KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_LEFT};
constexpr uint8_t kOtherDirectionKeys[4] = {KEY_W, KEY_D, KEY_S, KEY_A};
constexpr int kDirectionX[4] = {0, 1, 0, -1};
constexpr int kDirectionY[4] = {-1, 0, 1, 0};

uint32_t WindowId()
{
    SDL_Window* window = g_Renderer && g_Renderer->GetWindow() ? g_Renderer->GetWindow()->GetSdlWindow() : nullptr;
    return window ? SDL_GetWindowID(window) : 0;
}

bool Shows(uint8_t flags)
{
    return !(flags & (kWindowHidden | kWindowDisabled));
}

bool Shows(const cWindowButton* button)
{
    return button && Shows(button->flags);
}

// The buttons of a screen that shows and answers.
std::vector<cWindowButton*> ButtonsOf(const cWindowContainer& screen)
{
    std::vector<cWindowButton*> buttons;
    if (!Shows(screen.flags))
        return buttons;
    for (size_t i = 0; i < screen.GetChildCount(); ++i)
    {
        auto* button = dynamic_cast<cWindowButton*>(screen.GetChild(i));
        if (Shows(button))
            buttons.push_back(button);
    }
    return buttons;
}

// Every button of the screen, the first `first` times as likely as the rest.
std::vector<std::pair<cWindowButton*, double>> Weighted(const cWindowContainer& screen, double first)
{
    std::vector<std::pair<cWindowButton*, double>> choices;
    for (cWindowButton* button : ButtonsOf(screen))
        choices.emplace_back(button, choices.empty() ? first : 1.0);
    return choices;
}

bool ScreenShows(const std::unique_ptr<cWindowContainer>& screen)
{
    return !(screen->flags & kWindowHidden);
}

struct sBox
{
    float minX, minY, maxX, maxY;
};

sBox BoxOf(const sVector2* points, uint32_t count)
{
    sBox box{1024, 768, 0, 0};
    for (uint32_t i = 0; i < count; ++i)
    {
        box.minX = std::min(box.minX, points[i].x);
        box.maxX = std::max(box.maxX, points[i].x);
        box.minY = std::min(box.minY, points[i].y);
        box.maxY = std::max(box.maxY, points[i].y);
    }
    return box;
}

// The towers in play: they shoot at a marker drawing near them.
std::vector<sVector2> Towers()
{
    std::vector<sVector2> towers;
    for (const auto& entity : g_Game->entities)
        if (entity->sprite && entity->sprite->kind == eObjectKind_Tower && !(entity->sprite->flags & SPRITE_HIDDEN))
            towers.push_back(entity->sprite->position);
    return towers;
}

constexpr float kTowerReach = 120;

bool RegionCompleted(uint8_t region)
{
    return g_CurrentProfile && (g_CurrentProfile->completedMask[CurrentDifficulty()] >> region & 1);
}

} // namespace

cSoakPlayer::cSoakPlayer(uint32_t seed, double seconds, std::filesystem::path frames)
    : clock{&counter, kTicksPerSecond, nullptr}, random(seed), limitSeconds(seconds), framesFolder(std::move(frames))
{
    std::filesystem::create_directories(framesFolder);
    s_Player = this;
    platform::SetTestClock(&clock);
    cTimer::SetUpdateHookForTests(&cSoakPlayer::Hook);
}

cSoakPlayer::~cSoakPlayer()
{
    cTimer::SetUpdateHookForTests(nullptr);
    platform::SetTestClock(nullptr);
    s_Player = nullptr;
}

void cSoakPlayer::Hook()
{
    if (s_Player)
        s_Player->Turn();
}

double cSoakPlayer::Uniform(double from, double to)
{
    return std::uniform_real_distribution<double>(from, to)(random);
}

bool cSoakPlayer::Chance(double probability)
{
    return Uniform(0, 1) < probability;
}

// Mostly anything from 5 to 100 ms, with runs of quick frames and of slow ones.
double cSoakPlayer::NextFrameSeconds()
{
    const double kind = Uniform(0, 1);
    if (kind < 0.2)
        return Uniform(0.005, 0.020);
    if (kind < 0.3)
        return Uniform(0.080, 0.100);
    return Uniform(0.005, 0.100);
}

void cSoakPlayer::Turn()
{
    const double dt = NextFrameSeconds();
    counter += int64_t(std::llround(dt * double(kTicksPerSecond)));
    now += dt;
    record.simulatedSeconds = now;
    ++record.turns;
    // Nothing to play with until the screens exist and the window is up.
    if (!g_Menu || !g_Game || !g_CurrentApp || !WindowId())
        return;
    if (!hands.Focused())
        hands.Focus();
    hands.ReleaseDue(now);
    Observe();
    if (!leaving && now >= limitSeconds)
    {
        leaving = true;
        leavingSince = now;
        ReadMemory(record.endPeakKb, record.endResidentKb);
        WriteFrameNow("time_up");
    }
    if (leaving && !quitPushed && now - leavingSince > kLeavingSeconds)
    {
        // The desktop asks the program to end.
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        quitPushed = true;
    }
    if (PlaysToWin())
        winner.Play(*g_Game, now, dt);
    else if (now >= waitUntil)
        Decide();
    if (steering)
        hands.Motion(steerX, steerY);
}

// In play, in a stage played to win, while there is time.
bool cSoakPlayer::PlaysToWin() const
{
    return playingToWin && g_CurrentApp == g_Game && !g_Game->modal && !DoneWithStage();
}

void cSoakPlayer::ReadMemory(long& peakKb, long& residentKb) const
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmHWM:", 0) == 0)
            peakKb = std::stol(line.substr(6));
        else if (line.rfind("VmRSS:", 0) == 0)
            residentKb = std::stol(line.substr(6));
    }
}

void cSoakPlayer::WriteFrameNow(const char* what)
{
    if (record.framesWritten >= kMaxFramesWritten || record.turns < 5 || !g_Renderer)
        return;
    // The back buffer still holds the frame the last turn presented.
    const sGpuPixels frame = g_Renderer->GetDevice()->ReadBackBuffer();
    if (frame.pixels.empty())
        return;
    char name[96];
    std::snprintf(name, sizeof name, "%03u_%05.0fs_%s.png", record.framesWritten, now, what);
    if (WritePng((framesFolder / name).c_str(), frame))
        ++record.framesWritten;
}

// A screen just shown is kept once its fade in is over.
void cSoakPlayer::KeepFrameSoon(const char* what)
{
    pendingFrame = what;
    pendingFrameAt = now + 1.5;
}

// What the player notes of the program's state: where it is, and what just happened in a stage.
void cSoakPlayer::Observe()
{
    eContext context = eContext::Menu;
    const bool inGame = g_CurrentApp == g_Game;
    if (inGame)
        context = g_Game->modal ? eContext::GameScreen : eContext::Play;
    else if (g_Menu->IsVisible(eMenuScreen_WorldMap))
        context = eContext::Map;
    if (context != lastContext)
    {
        static const char* const names[] = {"none", "menu", "map", "play", "game_screen"};
        KeepFrameSoon(names[int(context)]);
        lastContext = context;
        waitUntil = std::max(waitUntil, now + Uniform(0.2, 0.8));
    }
    else if (pendingFrame && now >= pendingFrameAt)
    {
        WriteFrameNow(pendingFrame);
        pendingFrame = nullptr;
    }
    else if (now >= nextFrameAt)
    {
        WriteFrameNow("on_the_way");
        nextFrameAt = now + kFrameEverySeconds;
    }

    if (!inGame)
    {
        inStage = false;
        wonShown = lostShown = false;
        ObserveMenu();
        return;
    }
    cGame& game = *g_Game;
    const uint8_t level = game.levelNumber, stage = game.stageNumber;
    const bool won = ScreenShows(game.screens[eGameScreen_Won]);
    const bool lost = ScreenShows(game.screens[eGameScreen_NoLives]) || ScreenShows(game.screens[eGameScreen_TimeUp]);
    if (!inStage || level != lastLevel || stage != lastStage || ((wonShown || lostShown) && !won && !lost))
    {
        ObserveStageStart(level, stage);
        inStage = true;
        lastLevel = level;
        lastStage = stage;
        wonShown = lostShown = false;
        phase = ePhase::Idle;
        ReleaseHeld();
    }
    if (level == kTutorialLevel && game.scriptPage != 255)
        record.tutorialFurthestStep = std::max(record.tutorialFurthestStep, game.scriptPage);

    if (won && !wonShown)
        ObserveWin(level, stage);
    if (lost && !lostShown)
    {
        ++record.stagesLost;
        WriteFrameNow("lost");
    }
    if ((won && !wonShown) || (lost && !lostShown))
        if (record.firstStagePeakKb == 0)
            ReadMemory(record.firstStagePeakKb, record.firstStageResidentKb);
    wonShown = won;
    lostShown = lost;

    ObservePowerUps();
    const bool dying = game.deathExplosion->IsPlaying();
    if (dying && !deathShown && ++record.deaths <= 3)
        WriteFrameNow("death");
    deathShown = dying;
    const bool drawing = game.IsPlayerDrawing();
    if (wasDrawing && !drawing && !dying)
        ++record.captures;
    wasDrawing = drawing;
}

void cSoakPlayer::ReleaseHeld()
{
    hands.HoldDirection(0);
    if (steering)
    {
        hands.Button(false);
        steering = false;
    }
}

void cSoakPlayer::ObserveStageStart(uint8_t level, uint8_t stage)
{
    ++record.stagesStarted;
    if (level == kTutorialLevel && (!inStage || lastLevel != kTutorialLevel))
        ++record.tutorialStarted;
    if (level == kBonusLevel && stage >= 1 && stage <= 2)
        ++record.bonusStarted[stage - 1];
    const bool region = level >= 1 && level <= kRegionCount;
    if (region)
        record.regionStarted[level - 1] = true;
    regionWasCompleted = region && RegionCompleted(uint8_t(level - 1));
    // The tutorial's lessons wait for what they ask of the player: it is played by the random player.
    playingToWin = level != kTutorialLevel && Chance(kPlayToWin);
    record.stagesPlayedToWin += playingToWin;
    stageLeaveAt = now + (playingToWin ? kLongestStageToWin : Uniform(40, 120));
    winner.Forget();
    powerUpsBefore.clear();
}

void cSoakPlayer::ObserveWin(uint8_t level, uint8_t stage)
{
    const cGame& game = *g_Game;
    ++record.stagesWon;
    const uint8_t d = CurrentDifficulty();
    if (level >= 1 && level <= kRegionCount)
    {
        const int region = level - 1;
        record.stagesWonMask[d][region] |= 1u << (stage - 1);
        if (!game.diedThisStage)
            record.perfectSeen[d][region] |= uint8_t(1u << (stage - 1));
        if (stage >= g_StagesPerLevel[region])
        {
            record.regionCompleted[d][region] = true;
            record.bestScoreSeen[d][region] = std::max(record.bestScoreSeen[d][region], game.player->score);
            // The first completion carries the lives left, at least the difficulty's fewest.
            if (!regionWasCompleted)
                record.carriedLivesSeen[d] =
                    d < 3 ? std::max(game.player->lives, kFewestCarried[d]) : game.player->lives;
        }
    }
    if (level == kBonusLevel && stage >= 1 && stage <= 2)
        ++record.bonusWon[stage - 1];
    WriteFrameNow("won");
}

// A token whose record became an icon since the turn before was collected.
void cSoakPlayer::ObservePowerUps()
{
    const cGame& game = *g_Game;
    std::vector<std::pair<const void*, int32_t>> now;
    for (const sPowerUp& record : game.powerUps)
        now.emplace_back(record.sprite.get(), record.kind);
    if (game.levelNumber != kTutorialLevel)
        for (const auto& [sprite, kind] : now)
            if (kind != ePowerUpKind_Token &&
                std::find(powerUpsBefore.begin(), powerUpsBefore.end(), std::make_pair(sprite, int32_t(0))) !=
                    powerUpsBefore.end())
                ++record.powerUpsCollected;
    powerUpsBefore = std::move(now);
}

// The map's capture animation, a new game (its story), the final win, the credits and the screens
// that follow it.
void cSoakPlayer::ObserveMenu()
{
    cMenu& menu = *g_Menu;
    if (menu.IsVisible(eMenuScreen_WorldMap) && menu.animatedRegion < kRegionCount &&
        !record.regionAnimated[menu.animatedRegion])
    {
        record.regionAnimated[menu.animatedRegion] = true;
        animationFramePending = true;
    }
    // The animation runs once the fade in is over: its frame is kept half way through.
    if (animationFramePending && menu.IsVisible(eMenuScreen_WorldMap) &&
        (menu.captureTimer < kAnimationFrameAt || menu.animatedRegion == kNoRegion))
    {
        WriteFrameNow("capture_animation");
        animationFramePending = false;
    }
    const bool story = menu.IsVisible(eMenuScreen_Story);
    if (story && !storyShown)
    {
        ++record.newGames;
        record.carriedLivesSeen[CurrentDifficulty()] = kNewGameLives[CurrentDifficulty()];
    }
    storyShown = story;
    const bool final = menu.IsVisible(eMenuScreen_FinalWin);
    if (final && !finalShown)
    {
        ++record.finalWins[CurrentDifficulty()];
        finalShownAt = now;
        KeepFrameSoon("final_win");
    }
    if (final && menu.endingTimer <= 0 && !record.creditsSeen && now - finalShownAt > 12)
    {
        record.creditsSeen = true;
        WriteFrameNow("credits");
    }
    finalShown = final;
    const bool scores = menu.IsVisible(eMenuScreen_HighScores);
    if (scores && !highScoresShown && menu.afterFinal)
    {
        record.highScoresAfterFinal = true;
        KeepFrameSoon("high_scores_after_final");
    }
    highScoresShown = scores;
    const bool difficulty = menu.IsVisible(eMenuScreen_Difficulty);
    if (difficulty && !difficultyShown && menu.afterFinal && record.highScoresAfterFinal)
    {
        record.difficultyAfterFinal = true;
        KeepFrameSoon("difficulty_after_final");
    }
    difficultyShown = difficulty;
}

// ---------------------------------------------------------------------------------------------
// Decisions.

bool cSoakPlayer::PressOneOf(const std::vector<std::pair<cWindowButton*, double>>& choices)
{
    double total = 0;
    for (const auto& choice : choices)
        total += choice.second;
    if (choices.empty() || total <= 0)
        return false;
    double pick = Uniform(0, total);
    cWindowButton* button = choices.back().first;
    for (const auto& choice : choices)
    {
        if (pick < choice.second)
        {
            button = choice.first;
            break;
        }
        pick -= choice.second;
    }
    // The cursor onto the button first, so the press lands on a hovered button as a hand would.
    const int x = int(button->GetX() + button->GetWidth() * Uniform(0.2, 0.8));
    const int y = int(button->GetY() + button->GetHeight() * Uniform(0.2, 0.8));
    hands.MoveCursor(x, y);
    hands.Click(x, y, now, Uniform(0.02, 0.2));
    ++record.screensPressed;
    waitUntil = now + Uniform(0.3, 1.2);
    return true;
}

void cSoakPlayer::Decide()
{
    // Now and then anything at all: a key, a click anywhere, a wander of the pointer.
    if (Chance(0.01))
    {
        static const uint8_t keys[] = {KEY_RETURN, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_W, KEY_S, KEY_NUMPADENTER};
        hands.TapKey(keys[random() % std::size(keys)], now, Uniform(0.02, 0.3));
        waitUntil = now + Uniform(0.1, 0.5);
        return;
    }
    if (Chance(0.005) && phase == ePhase::Idle)
    {
        hands.Click(int(Uniform(0, 1024)), int(Uniform(0, 768)), now, Uniform(0.02, 0.2));
        waitUntil = now + Uniform(0.2, 0.6);
        return;
    }
    if (g_CurrentApp == g_Game)
    {
        if (g_Game->modal)
            DecideGameScreen();
        else
            DecidePlay();
    }
    else if (g_CurrentApp == g_Menu)
        DecideMenu();
}

void cSoakPlayer::DecideMenu()
{
    cMenu& menu = *g_Menu;
    phase = ePhase::Idle;
    if (menu.splashState != eSplashState_Over)
    {
        // A typed key ends a splash's hold; sometimes the player waits it out.
        if (Chance(0.5))
            hands.TapKey(KEY_RETURN, now, 0.05);
        waitUntil = now + Uniform(0.5, 2.0);
        return;
    }
    // The boxes lie over everything.
    const cWindowMessageBox& exitBox = menu.Box(eMenuBox_Exit);
    if (!(exitBox.flags & kWindowHidden))
    {
        if (leaving)
            record.quitThroughMenu = true;
        PressOneOf({{exitBox.buttons[cWindowMessageBox::kYes], leaving ? 1.0 : 0.0},
                    {exitBox.buttons[cWindowMessageBox::kNo], leaving ? 0.0 : 1.0}});
        return;
    }
    const cWindowMessageBox& tutorialBox = menu.Box(eMenuBox_Tutorial);
    if (!(tutorialBox.flags & kWindowHidden))
    {
        PressOneOf({{tutorialBox.buttons[cWindowMessageBox::kYes], record.tutorialStarted == 0 ? 1.0 : 0.2},
                    {tutorialBox.buttons[cWindowMessageBox::kNo], 1.0}});
        return;
    }
    const cWindowMessageBox& hintBox = menu.Box(eMenuBox_DifficultyHint);
    if (!(hintBox.flags & kWindowHidden))
    {
        PressOneOf({{hintBox.buttons[cWindowMessageBox::kOk], 1.0}});
        return;
    }
    // The panels that open over another screen.
    for (eMenuScreen over : {eMenuScreen_Story, eMenuScreen_OnlineHall, eMenuScreen_DifficultyChooser})
        if (menu.IsVisibleAndEnabled(over))
        {
            PressOneOf(Weighted(menu.Screen(over), 3));
            return;
        }
    if (menu.IsVisibleAndEnabled(eMenuScreen_WorldMap))
    {
        DecideMap();
        return;
    }
    if (menu.IsVisibleAndEnabled(eMenuScreen_MainMenu))
    {
        if (!leaving && Chance(0.03))
        {
            hands.TapKey(KEY_ESCAPE, now, 0.05); // asks whether to exit
            waitUntil = now + Uniform(0.3, 1.0);
            return;
        }
        // Into play mostly: the map, a new game, the bonus levels; the rest now and then.
        std::vector<std::pair<cWindowButton*, double>> choices;
        const cWindowContainer& main = menu.Screen(eMenuScreen_MainMenu);
        for (size_t i = 0; i < main.GetChildCount(); ++i)
        {
            auto* button = dynamic_cast<cWindowButton*>(main.GetChild(i));
            if (!Shows(button))
                continue;
            double weight = 1;
            if (i == eMainMenuButton_Continue || i == eMainMenuButton_NewGame)
                weight = 30;
            else if (i == eMainMenuButton_Exit)
                weight = 0.5;
            else if (i == eMainMenuButton_Difficulty)
                weight = 0.5;
            else if (button == menu.bonusButtons[0] || button == menu.bonusButtons[1])
            {
                const int bonus = button == menu.bonusButtons[0] ? 0 : 1;
                weight = record.bonusWon[bonus] ? 2 : 8;
            }
            if (leaving)
                weight = i == eMainMenuButton_Exit ? 1 : 0;
            choices.emplace_back(button, weight);
        }
        PressOneOf(choices);
        return;
    }
    // The ending is watched: its text, then the credits.
    if (menu.IsVisibleAndEnabled(eMenuScreen_FinalWin) && !leaving && now - finalShownAt < kWatchEnding)
    {
        waitUntil = now + 0.5;
        return;
    }
    // Options, high scores, achievements, difficulty, the final win: their first button leads back.
    for (eMenuScreen screen : {eMenuScreen_Options, eMenuScreen_HighScores, eMenuScreen_Achievements,
                               eMenuScreen_Difficulty, eMenuScreen_FinalWin})
        if (menu.IsVisibleAndEnabled(screen))
        {
            if (Chance(0.1))
            {
                hands.TapKey(KEY_ESCAPE, now, 0.05);
                waitUntil = now + Uniform(0.3, 1.0);
                return;
            }
            PressOneOf(Weighted(menu.Screen(screen), leaving ? 100 : 2));
            return;
        }
    waitUntil = now + 0.2;
}

void cSoakPlayer::DecideMap()
{
    cMenu& menu = *g_Menu;
    if (menu.animatedRegion != kNoRegion)
    {
        waitUntil = now + 0.3;
        return;
    }
    if (leaving || Chance(0.02))
    {
        PressOneOf(Weighted(menu.Screen(eMenuScreen_WorldMap), 1));
        return;
    }
    if (Chance(0.01))
    {
        hands.TapKey(KEY_ESCAPE, now, 0.05);
        waitUntil = now + 1;
        return;
    }
    // An open region, the ones not completed yet far more often.
    std::vector<std::pair<uint8_t, double>> regions;
    double total = 0;
    for (uint8_t r = 0; r < kMapRegionCount; ++r)
        if (menu.IsRegionAvailable(r))
        {
            regions.emplace_back(r, RegionCompleted(r) ? 1.0 : kNewRegionWeight);
            total += regions.back().second;
        }
    if (regions.empty())
        return;
    double pick = Uniform(0, total);
    uint8_t region = regions.back().first;
    for (const auto& [r, weight] : regions)
    {
        if (pick < weight)
        {
            region = r;
            break;
        }
        pick -= weight;
    }
    // A point the region's outline holds, found as a hand would aim: somewhere in its box.
    const sPointList& outline = menu.outlines[region];
    const auto [minX, minY, maxX, maxY] = BoxOf(outline.points, outline.count);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const int x = int(Uniform(minX, maxX)), y = int(Uniform(minY, maxY));
        if (menu.RegionAt(x, y) != region)
            continue;
        hands.MoveCursor(x, y);
        hands.Click(x, y, now, Uniform(0.02, 0.2));
        ++record.screensPressed;
        waitUntil = now + Uniform(0.5, 1.5);
        return;
    }
}

void cSoakPlayer::DecideGameScreen()
{
    cGame& game = *g_Game;
    ReleaseHeld();
    phase = ePhase::Idle;
    const auto shows = [&](eGameScreen screen) { return Shows(game.screens[screen]->flags); };
    const auto button = [&](eGameScreen screen, size_t index) {
        return dynamic_cast<cWindowButton*>(game.screens[screen]->GetChild(index));
    };
    if (shows(eGameScreen_Pause))
    {
        if (!DoneWithStage() && Chance(0.2))
        {
            hands.TapKey(KEY_ESCAPE, now, 0.05); // back into play
            waitUntil = now + Uniform(0.3, 1.0);
            return;
        }
        PressOneOf({{button(eGameScreen_Pause, 0), DoneWithStage() ? 0.0 : 8.0},
                    {button(eGameScreen_Pause, 1), DoneWithStage() ? 0.0 : 1.0},
                    {button(eGameScreen_Pause, 2), DoneWithStage() ? 1.0 : 0.3}});
        return;
    }
    for (eGameScreen lost : {eGameScreen_NoLives, eGameScreen_TimeUp})
        if (shows(lost))
        {
            PressOneOf({{button(lost, 0), DoneWithStage() ? 0.0 : 4.0}, {button(lost, 1), 1.0}});
            return;
        }
    if (shows(eGameScreen_Tutorial))
    {
        std::vector<std::pair<cWindowButton*, double>> choices;
        for (cWindowButton* b : ButtonsOf(*game.screens[eGameScreen_Tutorial]))
        {
            double weight = b == game.tutorialNextButton ? 20.0 : 1.0;
            if (leaving)
                weight = b == game.tutorialMenuButton ? 1.0 : 0.0;
            choices.emplace_back(b, weight);
        }
        if (!PressOneOf(choices))
            waitUntil = now + 0.5;
        return;
    }
    // The won screen's continue, the control choice, the monster pages.
    for (eGameScreen screen : {eGameScreen_Won, eGameScreen_ControlChoice, eGameScreen_MonsterInfo})
        if (shows(screen))
        {
            if (screen != eGameScreen_ControlChoice && Chance(0.2))
            {
                hands.TapKey(KEY_RETURN, now, 0.05); // the focused button
                ++record.screensPressed;
                waitUntil = now + Uniform(0.5, 1.0);
                return;
            }
            PressOneOf(Weighted(*game.screens[screen], 1));
            return;
        }
    // A tutorial panel without buttons waits for what the player does on the field.
    waitUntil = now + 0.3;
}

bool cSoakPlayer::RandomPointInField(sVector2& point)
{
    const std::vector<sVector2>& field = g_Game->fieldPoints;
    if (field.size() < 4)
        return false;
    const auto [minX, minY, maxX, maxY] = BoxOf(field.data(), uint32_t(field.size()));
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        point = {float(Uniform(minX, maxX)), float(Uniform(minY, maxY))};
        if (PointInPolygon(point, field.data(), uint32_t(field.size())))
            return true;
    }
    return false;
}

void cSoakPlayer::DecidePlay()
{
    cGame& game = *g_Game;
    if (game.deathExplosion->IsPlaying())
    {
        ReleaseHeld();
        phase = ePhase::Idle;
        waitUntil = now + 0.3;
        return;
    }
    if (DoneWithStage() || Chance(0.002))
    {
        ReleaseHeld();
        phase = ePhase::Idle;
        hands.TapKey(KEY_ESCAPE, now, 0.05);
        waitUntil = now + Uniform(0.5, 1.0);
        return;
    }
    switch (phase)
    {
    case ePhase::Idle:
        if (game.IsPlayerDrawing())
        {
            // A line left from before a pause or a panel: head back somewhere.
            cutIn = int(random() % 4);
            cutStarted = true;
            phase = ePhase::CutBack;
            phaseEnds = cutEnds = now + 20;
            stuckSince = now;
            heading = cutIn;
            hands.HoldDirection(kDirectionKeys[cutIn]);
            return;
        }
        if (Chance(0.75))
        {
            // A sweep across the field's narrow way, a cut around a target still to take, or
            // anywhere.
            sVector2 target;
            sweepDirection = -1;
            aimed = false;
            const double plan = Uniform(0, 1);
            if (plan < 0.5 && PlanSweep(target, sweepDirection))
                ;
            else if (plan < 0.85 && RandomTargetLeft(target))
                aimed = true;
            else if (!RandomPointInField(target))
                return;
            aimX = target.x;
            aimY = target.y;
            aimMargin = float(Uniform(40, 220));
            // The click sends the marker along the wall to where the nearest ray from the point meets it.
            hands.Click(int(target.x), int(target.y), now, Uniform(0.02, 0.1));
            phase = ePhase::Walking;
            phaseEnds = now + 12;
            waitUntil = now + 0.2;
            return;
        }
        if (!StartCut(false))
            waitUntil = now + 0.3;
        return;
    case ePhase::Walking:
        if (game.player->pathIndex >= game.player->pathCount || now > phaseEnds)
            if (!StartCut(aimed))
            {
                phase = ePhase::Idle;
                waitUntil = now + 0.3;
            }
        return;
    default: PlayCut(); return;
    }
}

// Into the field from where the marker stands, in a direction that leads into it.
bool cSoakPlayer::StartCut(bool aimedCut)
{
    cGame& game = *g_Game;
    const std::vector<sVector2>& field = game.fieldPoints;
    const sVector2 marker = game.markerSprite->position;
    int candidates[4];
    int count = 0;
    for (int d = 0; d < 4; ++d)
    {
        const sVector2 ahead{marker.x + 6.0f * float(kDirectionX[d]), marker.y + 6.0f * float(kDirectionY[d])};
        if (PointInPolygon(ahead, field.data(), uint32_t(field.size())))
            candidates[count++] = d;
    }
    if (count == 0)
        return false;
    cutIn = candidates[random() % uint32_t(count)];
    const bool sweep = std::find(candidates, candidates + count, sweepDirection) != candidates + count;
    if (sweep)
        cutIn = sweepDirection;
    sweepDirection = -1;
    aimed = false;
    if (aimedCut)
    {
        // The click took the marker to the wall straight across from the target: back that way.
        const float dx = aimX - marker.x, dy = aimY - marker.y;
        const int towards = std::abs(dx) > std::abs(dy) ? (dx > 0 ? 1 : 3) : (dy > 0 ? 2 : 0);
        aimed = std::find(candidates, candidates + count, towards) != candidates + count;
        if (aimed)
            cutIn = towards;
    }
    cutSide = (cutIn + (Chance(0.5) ? 1 : 3)) % 4;
    heading = cutIn;
    cutStarted = false;
    stuckSince = now;
    lastX = marker.x;
    lastY = marker.y;
    // Straight across the field, or in, along and back out: a short cut off the wall.
    phase = ePhase::CutIn;
    phaseEnds = sweep || aimed || Chance(0.45) ? now + 30 : now + Uniform(0.3, 2.5);
    cutEnds = now + 30;
    if (Chance(0.2))
    {
        // Steered by the mouse: the button held where the marker stands, then moves along the cut.
        hands.MoveCursor(int(marker.x), int(marker.y));
        hands.Button(true);
        steering = true;
        steerX = kDirectionX[cutIn] * int(Uniform(3, 9));
        steerY = kDirectionY[cutIn] * int(Uniform(3, 9));
    }
    else
        hands.HoldDirection(Chance(0.2) ? kOtherDirectionKeys[cutIn] : kDirectionKeys[cutIn]);
    return true;
}

void cSoakPlayer::PlayCut()
{
    cGame& game = *g_Game;
    const bool drawing = game.IsPlayerDrawing();
    if (drawing)
        cutStarted = true;
    if ((cutStarted && !drawing) || (!cutStarted && now > stuckSince + 1.5))
    {
        // The line closed (a capture), was lost, or never left the wall.
        ReleaseHeld();
        phase = ePhase::Idle;
        waitUntil = now + Uniform(0.1, 0.6);
        return;
    }
    int direction = -1;
    const sVector2 marker = game.markerSprite->position;
    if (marker.x != lastX || marker.y != lastY)
    {
        lastX = marker.x;
        lastY = marker.y;
        stuckSince = now;
    }
    else if (drawing && now > stuckSince + 0.3)
    {
        // Against a zone, the line itself or a corner: turn aside.
        direction = (heading + (Chance(0.5) ? 1 : 3)) % 4;
        cutIn = direction;
        stuckSince = now;
    }
    int dodge = -1;
    if (drawing && now > dodgeUntil && (dodge = BulletComing(marker)) >= 0)
    {
        // A tower's bullet flies at where the marker was: out of its way, sideways.
        direction = dodge;
        cutIn = dodge;
        phase = ePhase::CutBack;
        phaseEnds = cutEnds;
        aimed = false;
        dodgeUntil = now + 0.6;
    }
    else if (drawing && now > retreatUntil && MonsterNear(marker) && Chance(0.6))
    {
        // Something comes close: the shortest way back to the wall, never back along the line.
        int best = -1;
        float nearest = 1e30f;
        for (int d = 0; d < 4; ++d)
        {
            const float distance = DistanceToWall(marker, d);
            if (d != (heading + 2) % 4 && distance < nearest)
            {
                nearest = distance;
                best = d;
            }
        }
        if (best >= 0 && best != heading)
        {
            direction = best;
            cutIn = best;
            phase = ePhase::CutBack;
            phaseEnds = cutEnds;
            aimed = false;
        }
        retreatUntil = now + 1.0;
    }
    else if (now > cutEnds)
    {
        // A long line: anything that may bring it back to the wall.
        cutIn = int(random() % 4);
        direction = cutIn;
        cutEnds = now + 1.5;
    }
    else if (aimed && phase == ePhase::CutIn && PassedAim(marker))
    {
        // Past the target: aside to the nearer wall, which closes the smaller part round it.
        const int left = (cutIn + 3) % 4, right = (cutIn + 1) % 4;
        cutSide = DistanceToWall(marker, left) < DistanceToWall(marker, right) ? left : right;
        phase = ePhase::CutBack;
        phaseEnds = cutEnds;
        direction = cutSide;
    }
    else if (now > phaseEnds && phase == ePhase::CutIn)
    {
        phase = ePhase::CutSide;
        phaseEnds = now + Uniform(0.3, 3.0);
        direction = cutSide;
    }
    else if (now > phaseEnds && phase == ePhase::CutSide)
    {
        phase = ePhase::CutBack;
        phaseEnds = cutEnds;
        direction = (cutIn + 2) % 4;
    }
    if (direction < 0)
        return;
    heading = direction;
    if (steering)
    {
        // A turn needs a clear move along the new axis.
        steerX = kDirectionX[direction] * int(Uniform(6, 14));
        steerY = kDirectionY[direction] * int(Uniform(6, 14));
    }
    else
        hands.HoldDirection(kDirectionKeys[direction]);
}

// A straight cut across the field's narrow way, a strip in from one end of it: the strip is the
// smaller part, and strip after strip takes the whole field. The click goes just inside the wall
// where the cut starts, so the marker walks to that point.
bool cSoakPlayer::PlanSweep(sVector2& click, int& direction)
{
    const std::vector<sVector2>& field = g_Game->fieldPoints;
    if (field.size() < 4)
        return false;
    const auto [minX, minY, maxX, maxY] = BoxOf(field.data(), uint32_t(field.size()));
    const bool wide = maxX - minX >= maxY - minY;
    const float length = wide ? maxX - minX : maxY - minY;
    const std::vector<sVector2> towers = Towers();
    float at = 0;
    for (int attempt = 0;; ++attempt)
    {
        if (attempt == 5)
            return false;
        const float step = std::min(float(Uniform(50, 170)), length / 2);
        at = Chance(0.5) ? (wide ? minX : minY) + step : (wide ? maxX : maxY) - step;
        if (std::none_of(towers.begin(), towers.end(),
                         [&](const sVector2& t) { return std::abs((wide ? t.x : t.y) - at) < kTowerReach; }))
            break;
    }
    const sVector2 from = wide ? sVector2{at, minY - 10} : sVector2{minX - 10, at};
    const sVector2 to = wide ? sVector2{at, maxY + 10} : sVector2{maxX + 10, at};
    sVector2 wall;
    if (!g_Game->NearestBorderHit(from, to, &wall))
        return false;
    click = wide ? sVector2{wall.x, wall.y + 3} : sVector2{wall.x + 3, wall.y};
    direction = wide ? 2 : 1;
    return PointInPolygon(click, field.data(), uint32_t(field.size()));
}

// The direction across a tower bullet's flight that is not back along the line, when one comes at
// the marker; -1 when none does.
int cSoakPlayer::BulletComing(const sVector2& marker)
{
    for (const auto& entity : g_Game->entities)
    {
        const auto* tower = dynamic_cast<const cEnemyTower*>(entity.get());
        if (!tower || tower->bulletCount == 0)
            continue;
        const sVector2 to{marker.x - tower->bullet.position.x, marker.y - tower->bullet.position.y};
        const float along = to.x * tower->bullet.direction.x + to.y * tower->bullet.direction.y;
        if (along <= 0 || along > 200)
            continue;
        // Across the flight: the axis the bullet moves least along.
        const bool acrossIsVertical = std::abs(tower->bullet.direction.x) > std::abs(tower->bullet.direction.y);
        const int first = acrossIsVertical ? 0 : 1, second = first + 2;
        if (heading == first || heading == second)
            return -1; // already moving across it
        return Chance(0.5) ? first : second;
    }
    return -1;
}

bool cSoakPlayer::MonsterNear(const sVector2& marker) const
{
    for (const auto& entity : g_Game->entities)
    {
        const cSprite* sprite = entity->sprite;
        // What moves; the towers stand where they are and are kept away from when cuts are planned.
        if (!sprite || (sprite->flags & SPRITE_HIDDEN) || sprite->kind == eObjectKind_Tower)
            continue;
        const float dx = sprite->position.x - marker.x, dy = sprite->position.y - marker.y;
        if (dx * dx + dy * dy < 110.0f * 110.0f)
            return true;
    }
    return false;
}

bool cSoakPlayer::PassedAim(const sVector2& marker) const
{
    switch (cutIn)
    {
    case 0: return marker.y < aimY - aimMargin;
    case 1: return marker.x > aimX + aimMargin;
    case 2: return marker.y > aimY + aimMargin;
    default: return marker.x < aimX - aimMargin;
    }
}

float cSoakPlayer::DistanceToWall(const sVector2& from, int direction) const
{
    const sVector2 to{from.x + 2000.0f * float(kDirectionX[direction]), from.y + 2000.0f * float(kDirectionY[direction])};
    // A little way ahead, so the wall the marker stands on is not the one found.
    const sVector2 start{from.x + 2.0f * float(kDirectionX[direction]), from.y + 2.0f * float(kDirectionY[direction])};
    sVector2 hit;
    if (!g_Game->NearestBorderHit(start, to, &hit))
        return 1e9f;
    return std::abs(hit.x - from.x) + std::abs(hit.y - from.y);
}

// Of a few points of targets still to take, the one the shortest cut closes off, away from what
// moves on the field: a player nibbles at the targets from the wall rather than crossing it.
bool cSoakPlayer::RandomTargetLeft(sVector2& point)
{
    cGame& game = *g_Game;
    if (!game.targetMaskTexture || game.capturedTargetPixels >= game.targetPixels)
        return false;
    sLockedRect locked;
    if (game.targetMaskTexture->Lock(nullptr, &locked, eTextureLock::ReadOnly) != eGpuResult::Ok)
        return false;
    const uint32_t width = game.targetMaskTexture->GetWidth(), height = game.targetMaskTexture->GetHeight();
    std::vector<sVector2> candidates;
    for (int attempt = 0; attempt < 600 && candidates.size() < 10; ++attempt)
    {
        sVector2 p;
        if (!RandomPointInField(p))
            break;
        const uint32_t x = uint32_t(p.x), y = uint32_t(p.y);
        if (x < width && y < height && (locked.bits[size_t(y) * (locked.pitch / 4) + x] >> 24) == 0xFF)
            candidates.push_back(p);
    }
    game.targetMaskTexture->Unlock();
    float best = 1e30f;
    for (const sVector2& p : candidates)
    {
        float wall[4];
        for (int d = 0; d < 4; ++d)
            wall[d] = DistanceToWall(p, d);
        const int in = int(std::min_element(wall, wall + 4) - wall);
        float cost = wall[in] + 0.3f * std::min(wall[(in + 1) % 4], wall[(in + 3) % 4]);
        for (const auto& entity : game.entities)
        {
            const cSprite* sprite = entity->sprite;
            if (!sprite || (sprite->flags & SPRITE_HIDDEN))
                continue;
            const float dx = sprite->position.x - p.x, dy = sprite->position.y - p.y;
            const float reach = sprite->kind == eObjectKind_Tower ? kTowerReach : 150.0f;
            if (dx * dx + dy * dy < reach * reach)
                cost += 600;
        }
        if (cost < best)
        {
            best = cost;
            point = p;
        }
    }
    return !candidates.empty();
}

std::string cSoakPlayer::Summary() const
{
    std::ostringstream out;
    out << "simulated " << int(record.simulatedSeconds) << " s in " << record.turns << " turns; stages started "
        << record.stagesStarted << " (" << record.stagesPlayedToWin << " played to win), won "
        << record.stagesWon << ", lost " << record.stagesLost << "; captures "
        << record.captures << ", deaths " << record.deaths << "; buttons pressed " << record.screensPressed << "\n";
    static const char* const difficulties[] = {"Easy", "Normal", "Hard", "Impossible"};
    for (int d = 0; d < 4; ++d)
    {
        std::ostringstream regions;
        bool any = false;
        for (int r = 0; r < kRegionCount; ++r)
        {
            if (!record.stagesWonMask[d][r])
                continue;
            any = true;
            regions << " region " << r + 1 << " stages";
            for (int s = 0; s < g_StagesPerLevel[r]; ++s)
                if (record.stagesWonMask[d][r] >> s & 1)
                    regions << ' ' << s + 1;
            if (record.regionCompleted[d][r])
                regions << " (completed, score " << record.bestScoreSeen[d][r] << ")";
            regions << ';';
        }
        if (any)
            out << "  " << difficulties[d] << ":" << regions.str() << "\n";
    }
    out << "  regions played:";
    for (int r = 0; r < kRegionCount; ++r)
        if (record.regionStarted[r])
            out << ' ' << r + 1;
    out << "; captures animated on the map:";
    for (int r = 0; r < kRegionCount; ++r)
        if (record.regionAnimated[r])
            out << ' ' << r + 1;
    out << "\n  final win";
    bool anyFinal = false;
    for (int d = 0; d < 4; ++d)
        if (record.finalWins[d])
        {
            out << (anyFinal ? ", " : " reached on ") << difficulties[d];
            anyFinal = true;
        }
    if (!anyFinal)
        out << " not reached";
    out << "; credits " << (record.creditsSeen ? "seen" : "not seen") << ", high scores after it "
        << (record.highScoresAfterFinal ? "seen" : "not seen") << ", difficulty screen after them "
        << (record.difficultyAfterFinal ? "seen" : "not seen") << "; new games " << record.newGames
        << ", power-ups collected " << record.powerUpsCollected << "\n";
    out << "  bonus levels started " << record.bonusStarted[0] << "/" << record.bonusStarted[1] << ", won "
        << record.bonusWon[0] << "/" << record.bonusWon[1] << "; tutorial started " << record.tutorialStarted
        << ", furthest step " << int(record.tutorialFurthestStep) << "\n";
    out << "  peak resident memory after the first stage " << record.firstStagePeakKb << " kB (resident "
        << record.firstStageResidentKb << " kB), at the end " << record.endPeakKb << " kB (resident "
        << record.endResidentKb << " kB); " << record.framesWritten << " frames written";
    return out.str();
}
