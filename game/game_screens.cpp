// The game's seven modal screens, their buttons and what the buttons do: back to play, the same
// level again, the next stage, the tutorial script, or out to the menu through g_MenuLink.

#include "game/game.h"

#include "framework/application.h"
#include "framework/input.h"
#include "framework/music_player.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/difficulty.h"
#include "game/levels.h"
#include "game/menu_link.h"
#include "game/play_transitions.h"
#include "game/profile_store.h"

#include <algorithm>

namespace
{

void OnPauseResume(cWindowButton* button);
void OnRetry(cWindowButton* button);
void OnQuitToMenu(cWindowButton* button);
void OnStageContinue(cWindowButton* button);
void OnControlChoiceMouse(cWindowButton* button);
void OnControlChoiceKeyboard(cWindowButton* button);
void OnTutorialNext(cWindowButton* button);
void OnTutorialPlay(cWindowButton* button);
void OnTutorialMenu(cWindowButton* button);
void OnMonsterInfoOk(cWindowButton* button);

// A screen's picture and top-left corner; the positions of what it holds are given from that corner.
struct sScreenLayout
{
    int x, y, width, height;
    const char* background; // null: an empty container
};

constexpr sScreenLayout kScreens[kGameScreenCount] = {
    {322, 160, 410, 256, "game_paused.tga"},
    {180, 71, 710, 512, "you_win.tga"},
    {220, 71, 640, 410, "you_lose.tga"},
    {220, 71, 640, 410, "you_lose.tga"},
    {0, 0, 0, 0, nullptr},
    {0, 80, 800, 512, "control.tga"},
    {0, 80, 820, 512, "story.tga"},
};

// A button cut from an atlas: its normal and hover pictures (no normal picture: the screen's
// background shows it), placed from the screen's corner.
struct sButtonLayout
{
    int dx, dy, width, height;
    const char* atlas;
    bool normalPicture;
    float normalU, normalV, hoverU, hoverV;
    tButtonCallback handler;
};

constexpr sButtonLayout kPauseButtons[] = {
    {108, 123, 174, 36, "buttons.tga", true, 557, 911, 557, 951, OnPauseResume},
    {114, 158, 165, 36, "buttons.tga", true, 359, 712, 359, 776, OnRetry},
    {106, 193, 175, 36, "buttons.tga", true, 359, 911, 359, 951, OnQuitToMenu},
};
constexpr sButtonLayout kWonButtons[] = {
    {115, 396, 158, 39, "buttons.tga", true, 359, 558, 359, 597, OnStageContinue},
};
constexpr sButtonLayout kLostButtons[] = {
    {88, 286, 165, 64, "buttons.tga", true, 359, 700, 359, 764, OnRetry},
    {253, 298, 206, 40, "buttons.tga", true, 359, 909, 359, 949, OnQuitToMenu},
};
// Placed at each step by the tutorial script.
constexpr sButtonLayout kTutorialButtons[] = {
    {0, 0, 67, 30, "tutorials.tga", true, 933, 7, 933, 50, OnTutorialNext},
    {0, 0, 87, 30, "tutorials.tga", true, 913, 97, 913, 140, OnTutorialPlay},
    {0, 0, 87, 30, "tutorials.tga", true, 913, 182, 913, 225, OnTutorialMenu},
};
constexpr sButtonLayout kControlButtons[] = {
    {310, 255, 145, 127, "control.tga", false, 0, 0, 878, 0, OnControlChoiceMouse},
    {558, 256, 145, 127, "control.tga", false, 0, 0, 878, 128, OnControlChoiceKeyboard},
};
constexpr sButtonLayout kMonsterInfoButtons[] = {
    {647, 379, 64, 64, "buttons.tga", true, 359, 224, 423, 224, OnMonsterInfoOk},
};

// A picture cut from an atlas, centred from the screen's corner.
struct sPictureLayout
{
    int dx, dy, width, height;
    const char* atlas;
    float u, v;
};

constexpr sPictureLayout kPauseTitle = {194, 78, 340, 46, "buttons.tga", 0, 727};
constexpr sPictureLayout kPerfectPicture = {165, 94, 512, 156, "texts2.tga", 50, 834};
constexpr sPictureLayout kWonTitle = {338, 184, 466, 64, "buttons.tga", 557, 0};
constexpr sPictureLayout kNoLivesTitle = {250, 182, 466, 58, "buttons.tga", 557, 122};
constexpr sPictureLayout kTimeUpTitle = {250, 182, 466, 58, "buttons.tga", 557, 64};
// Centred, sized and cut by the tutorial script at each step.
constexpr sPictureLayout kTutorialPicture = {0, 0, 475, 140, "tutorials.tga", 0, 0};
constexpr sPictureLayout kMonsterInfoPicture = {512, 240, 512, 306, "monster_info_01.tga", 0, 0};
constexpr sPictureLayout kMonsterInfoFrame = {680, 145, 128, 128, "monster_info.tga", 0, 0};

// One portrait per monster-info page, a sheet of one row (no columns: a single picture).
struct sPortrait
{
    const char* picture;
    int frameSize;
    uint8_t columns;
    float framesPerSecond;
};

constexpr sPortrait kPortraits[7] = {
    {"tower.tga", 32, 0, 0},      {"dragon_green.tga", 64, 10, 12}, {"dragon_bone.tga", 64, 10, 13},
    {"ellenseg2.tga", 16, 5, 12}, {"tower2.tga", 32, 0, 0},         {"dragon_black.tga", 64, 10, 12},
    {"kevrod.tga", 128, 10, 10},
};
constexpr int kPortraitDx = 680;
constexpr int kPortraitDy = 145;

// The three large monster pictures, three pages a picture, one band of 306 rows a page.
constexpr const char* kMonsterPictures[3] = {"monster_info_01.tga", "monster_info_02.tga",
                                             "monster_info_03.tga"};
constexpr int kMonsterPageHeight = 306;
constexpr uint8_t kNoPage = 255;
constexpr uint8_t kLastMonsterPage = 6;

// The tutorial's first step, the control choice.
constexpr uint8_t kTutorialFirstStep = 7;
// The tutorial steps whose panel leads on to the next step by its next button.
constexpr uint8_t kStepsAdvancedByNext[] = {10, 13, 14, 16, 17, 19, 20, 22, 24, 25};

// The next stage of a region starts with at least these lives.
constexpr int32_t kNextStageLives[kDifficultyCount] = {5, 4, 0, 0};

cWindowButton* AddButton(cWindowContainer& screen, const sButtonLayout& layout, const sScreenLayout& at)
{
    cGpuTexture* atlas = g_TextureManager->GetTexture(layout.atlas);
    cGpuTexture* normal = layout.normalPicture ? atlas : nullptr;
    auto* button = new cWindowButton(at.x + layout.dx, at.y + layout.dy, layout.width, layout.height, nullptr,
                                     normal, atlas, nullptr, layout.normalU, layout.normalV, layout.hoverU,
                                     layout.hoverV, 0, 0, 0, 0);
    button->callback = layout.handler;
    screen.AddChild(button);
    return button;
}

template <size_t N>
void AddButtons(cWindowContainer& screen, const sButtonLayout (&layouts)[N], const sScreenLayout& at)
{
    for (const sButtonLayout& layout : layouts)
        AddButton(screen, layout, at);
}

cSprite* AddPicture(cWindowContainer& screen, const sPictureLayout& layout, const sScreenLayout& at)
{
    auto* sprite = new cSprite();
    sprite->position = {float(at.x + layout.dx), float(at.y + layout.dy)};
    sprite->frameWidth = layout.width;
    sprite->frameHeight = layout.height;
    sprite->sourceX = layout.u;
    sprite->sourceY = layout.v;
    sprite->texture = g_TextureManager->GetTexture(layout.atlas);
    sprite->CreateDeviceObjects();
    screen.AddSprite(sprite);
    return sprite;
}

cSprite* AddPortrait(cWindowContainer& screen, const sPortrait& portrait, const sScreenLayout& at)
{
    auto* sprite = new cSprite();
    sprite->position = {float(at.x + kPortraitDx), float(at.y + kPortraitDy)};
    sprite->frameWidth = portrait.frameSize;
    sprite->frameHeight = portrait.frameSize;
    sprite->columns = portrait.columns;
    sprite->rows = portrait.columns ? 1 : 0;
    sprite->framesPerSecond = portrait.framesPerSecond;
    sprite->texture = g_TextureManager->GetTexture(portrait.picture);
    sprite->CreateDeviceObjects();
    sprite->Play(true);
    sprite->flags |= SPRITE_HIDDEN;
    screen.AddSprite(sprite);
    return sprite;
}

cWindowButton* Button(cWindowContainer& screen, size_t index)
{
    return static_cast<cWindowButton*>(screen.GetChild(index));
}

void Show(cWindowContainer& screen)
{
    screen.flags &= ~kWindowHidden;
}
void Hide(cWindowContainer& screen)
{
    screen.flags |= kWindowHidden;
}

// The page a stage calls for: a monster met for the first time on a region not yet completed.
uint8_t MonsterPageFor(uint8_t level, uint8_t stage, uint32_t completedMask)
{
    const auto completed = [completedMask](uint8_t region) { return (completedMask >> (region - 1)) & 1; };
    if (level < 1 || level > kRegionCount || completed(level))
        return kNoPage;
    if (stage == 1 && level == 1)
        return 0;
    if (stage == 1 && level == 4)
        return 2;
    if (stage == 1 && level == 5)
        return 3;
    if (stage == 1 && level == 8)
        return 4;
    // The black dragon lives in regions 7 and 8: it is shown in whichever is played first.
    if ((level == 7 && stage == 1 && !completed(8)) || (level == 8 && stage == 2 && !completed(7)))
        return 5;
    if (stage == 1 && level == 12)
        return 6;
    return kNoPage;
}

bool IsRegion(uint8_t level)
{
    return level >= 1 && level <= kRegionCount;
}

void MakeMenuCurrent()
{
    if (g_MenuLink.menu)
        g_CurrentApp = g_MenuLink.menu;
}

void OnPauseResume(cWindowButton* button)
{
    button->SetState(kButtonNormal);
    g_Game->ClosePauseMenu();
}

void OnQuitToMenu(cWindowButton* button)
{
    FadeOutToBlack();
    button->SetState(kButtonNormal);
    if (g_MenuLink.showMainMenu)
        g_MenuLink.showMainMenu();
    MakeMenuCurrent();
    g_MusicPlayer->Play("sound/music/menu.ogg", 2);
    FadeInFromBlack();
}

// A region starts again from its first stage as from the map: the total without the region's best,
// the carried lives, or a replay's lives and its perfect marks kept. Elsewhere the stage start
// decides.
void OnRetry(cWindowButton* button)
{
    FadeOutToBlack();
    button->SetState(kButtonNormal);
    cGame& game = *g_Game;
    const uint8_t level = game.levelNumber;
    if (IsRegion(level))
    {
        PrepareRegionStart(level - 1);
        StartStageOrExit(level, 1);
    }
    else
    {
        StartStageOrExit(kSameLevel, kSameLevel);
        // The stage start gives back the plain level, without the field and the actors the lessons
        // set up: the script starts again with them, from the control choice.
        if (game.levelNumber == kTutorialLevel)
            game.SetTutorialStep(kTutorialFirstStep);
    }
    FadeInFromBlack();
}

void OnStageContinue(cWindowButton* button)
{
    cGame& game = *g_Game;
    const uint8_t level = game.levelNumber;
    if (!IsRegion(level))
    {
        OnQuitToMenu(button);
        return;
    }
    FadeOutToBlack();
    button->SetState(kButtonNormal);
    const uint8_t d = CurrentDifficulty();
    if (game.stageNumber >= g_StagesPerLevel[level - 1])
    {
        if (level == kRegionCount && !g_CurrentProfile->finalSeen[d])
        {
            if (g_MenuLink.showFinalWin)
                g_MenuLink.showFinalWin();
        }
        else if (g_MenuLink.showMap)
        {
            g_MenuLink.showMap(level - 1);
        }
        MakeMenuCurrent();
    }
    else
    {
        game.player->lives = std::max(game.player->lives, kNextStageLives[d]);
        StartStageOrExit(level, game.stageNumber + 1);
        game.ShowMonsterInfo(kNoPage);
    }
    FadeInFromBlack();
}

void OnControlChoiceMouse(cWindowButton* button)
{
    button->SetState(kButtonNormal);
    Hide(*g_Game->screens[eGameScreen_ControlChoice]);
    g_Game->SetTutorialStep(8);
}

void OnControlChoiceKeyboard(cWindowButton* button)
{
    button->SetState(kButtonNormal);
    Hide(*g_Game->screens[eGameScreen_ControlChoice]);
    g_Game->SetTutorialStep(12);
}

void OnTutorialNext(cWindowButton* button)
{
    cGame& game = *g_Game;
    button->SetState(kButtonNormal);
    Hide(*game.screens[eGameScreen_Tutorial]);
    game.modal = 0;
    game.mouseReleaseLatch = 1;
    for (uint8_t step : kStepsAdvancedByNext)
    {
        if (game.scriptPage == step)
        {
            game.SetTutorialStep(step + 1);
            return;
        }
    }
}

void OnTutorialPlay(cWindowButton* button)
{
    button->SetState(kButtonNormal);
    Hide(*g_Game->screens[eGameScreen_Tutorial]);
    g_CurrentProfile->flags |= 1;
    g_ProfileStore.Save();
    if (g_MenuLink.startNewGame)
        g_MenuLink.startNewGame();
}

void OnTutorialMenu(cWindowButton* button)
{
    button->SetState(kButtonNormal);
    Hide(*g_Game->screens[eGameScreen_Tutorial]);
    OnQuitToMenu(button);
}

void OnMonsterInfoOk(cWindowButton* button)
{
    button->SetState(kButtonNormal);
    g_Game->CloseMonsterInfo();
    // The tower page is always followed by the green dragon's.
    if (g_Game->scriptPage == 0)
        g_Game->ShowMonsterInfo(1);
}

} // namespace

void cGame::BuildScreens()
{
    for (int i = 0; i < kGameScreenCount; ++i)
    {
        const sScreenLayout& at = kScreens[i];
        cGpuTexture* background = at.background ? g_TextureManager->GetTexture(at.background) : nullptr;
        screens[i] = std::make_unique<cWindowContainer>(at.x, at.y, at.width, at.height, background);
        if (i <= eGameScreen_TimeUp)
            Hide(*screens[i]);
    }

    const sScreenLayout& pauseAt = kScreens[eGameScreen_Pause];
    cWindowContainer& pause = *screens[eGameScreen_Pause];
    AddButtons(pause, kPauseButtons, pauseAt);
    AddPicture(pause, kPauseTitle, pauseAt);
    cWindowButton::Link(Button(pause, 0), Button(pause, 1), kDown, 1);
    cWindowButton::Link(Button(pause, 1), Button(pause, 2), kDown, 1);
    cWindowButton::Link(Button(pause, 2), Button(pause, 0), kDown, 1);

    const sScreenLayout& wonAt = kScreens[eGameScreen_Won];
    cWindowContainer& won = *screens[eGameScreen_Won];
    AddButtons(won, kWonButtons, wonAt);
    perfectPicture = AddPicture(won, kPerfectPicture, wonAt);
    AddPicture(won, kWonTitle, wonAt);

    for (int i : {eGameScreen_NoLives, eGameScreen_TimeUp})
    {
        cWindowContainer& lost = *screens[i];
        AddButtons(lost, kLostButtons, kScreens[i]);
        AddPicture(lost, i == eGameScreen_NoLives ? kNoLivesTitle : kTimeUpTitle, kScreens[i]);
        cWindowButton* retry = Button(lost, 0);
        cWindowButton* quit = Button(lost, 1);
        // Every arrow moves to the other button.
        cWindowButton::Link(retry, quit, kDown, 1);
        cWindowButton::Link(quit, retry, kDown, 1);
        cWindowButton::Link(retry, quit, kRight, 1);
        cWindowButton::Link(quit, retry, kRight, 1);
    }

    cWindowContainer& tutorial = *screens[eGameScreen_Tutorial];
    AddButtons(tutorial, kTutorialButtons, kScreens[eGameScreen_Tutorial]);
    tutorialNextButton = Button(tutorial, 0);
    tutorialPlayButton = Button(tutorial, 1);
    tutorialMenuButton = Button(tutorial, 2);
    tutorialPicture = AddPicture(tutorial, kTutorialPicture, kScreens[eGameScreen_Tutorial]);

    cWindowContainer& control = *screens[eGameScreen_ControlChoice];
    AddButtons(control, kControlButtons, kScreens[eGameScreen_ControlChoice]);
    cWindowButton::Link(Button(control, 0), Button(control, 1), kRight, 1);

    const sScreenLayout& infoAt = kScreens[eGameScreen_MonsterInfo];
    cWindowContainer& info = *screens[eGameScreen_MonsterInfo];
    AddButtons(info, kMonsterInfoButtons, infoAt);
    monsterInfoPicture = AddPicture(info, kMonsterInfoPicture, infoAt);
    monsterInfoFrame = AddPicture(info, kMonsterInfoFrame, infoAt);
    for (size_t page = 0; page < monsterPortraits.size(); ++page)
        monsterPortraits[page] = AddPortrait(info, kPortraits[page], infoAt);
}

void cGame::OpenScreen(eGameScreen screen)
{
    modal = 1;
    cWindowContainer& opened = *screens[screen];
    Show(opened);
    focusedButton = Button(opened, 0);
    focusedButton->SetState(kButtonHovered);
    // A button still lit from the last time the screen was open (the pause screen closes by Escape
    // under a hover) must not shine beside the focus, unless the pointer is on it.
    int x = -1, y = -1;
    if (g_Input)
        g_Input->GetCursorPosition(&x, &y);
    opened.DropHoversUnlessUnder(x, y, focusedButton);
}

void cGame::OpenPauseMenu()
{
    // The music goes on under the pause screen.
    g_SoundManager->StopInstance(-1);
    OpenScreen(eGameScreen_Pause);
}

void cGame::ClosePauseMenu()
{
    modal = 0;
    mouseReleaseLatch = 1;
    Hide(*screens[eGameScreen_Pause]);
    focusedButton = nullptr;
}

void cGame::ShowMonsterInfo(uint8_t page)
{
    scriptPage = page;
    if (page == kNoPage && g_CurrentProfile)
        scriptPage =
            MonsterPageFor(levelNumber, stageNumber, g_CurrentProfile->completedMask[CurrentDifficulty()]);
    if (scriptPage > kLastMonsterPage)
        return;
    g_SoundManager->StopInstance(-1);
    g_SoundManager->PlaySound("scroll", false);
    OpenScreen(eGameScreen_MonsterInfo);
    monsterPortraits[scriptPage]->flags &= ~SPRITE_HIDDEN;

    // Only the picture of the page shown stays loaded: each is large.
    monsterInfoPicture->ReleaseDeviceObjects();
    for (const char* picture : kMonsterPictures)
        g_TextureManager->Unload(picture);
    monsterInfoPicture->texture = g_TextureManager->GetTexture(kMonsterPictures[scriptPage / 3]);
    monsterInfoPicture->SetSourceOffset(0, float(kMonsterPageHeight * (scriptPage % 3)));
    monsterInfoPicture->CreateDeviceObjects();
}

void cGame::CloseMonsterInfo()
{
    modal = 0;
    mouseReleaseLatch = 1;
    for (cSprite* portrait : monsterPortraits)
        portrait->flags |= SPRITE_HIDDEN;
    Hide(*screens[eGameScreen_MonsterInfo]);
    focusedButton = nullptr;
}
