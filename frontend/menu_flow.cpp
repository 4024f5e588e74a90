// Into and out of play: continue and new game with the tutorial question, the story, a region,
// the tutorial or a bonus level started, the way back from the map and from the ending, and the
// exit question. Every change of the current application happens between two fades, so that the
// player never sees one screen drawn in the other's place.
#include "frontend/menu.h"

#include "framework/language.h"
#include "framework/main_loop.h"
#include "framework/music_player.h"
#include "framework/screen_fade.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/play_transitions.h"
#include "game/profile_store.h"

#include <algorithm>

namespace
{

constexpr uint8_t kMusicSwitchAtOnce = 2;
constexpr float kExitFadeSeconds = 2.0f;
// The story panel takes at most this many characters.
constexpr size_t kStoryCharacters = 1023;
// The tutorial's first step: the choice between mouse and keyboard.
constexpr uint8_t kControlChoiceStep = 7;
// The profile's flags: the tutorial has been offered (answered no, or played to its end).
constexpr uint8_t kTutorialOffered = 1;

// Handlers that Escape calls too get no button.
void Reset(cWindowButton* button)
{
    if (button)
        button->SetState(kButtonNormal);
}

// A box closes over the main menu, which answers again.
void CloseBoxOverMainMenu(eMenuBox box)
{
    g_Menu->Box(box).flags |= kWindowHidden;
    g_Menu->Screen(eMenuScreen_MainMenu).flags &= ~kWindowDisabled;
}

bool IsYes(eMenuBox box, const cWindowButton* button)
{
    return button && button == g_Menu->Box(box).buttons[cWindowMessageBox::kYes];
}

std::wstring StoryText()
{
    std::wstring text = g_Language->Get("storyText0");
    text += L"\n\n";
    text += g_Language->Get("storyText1");
    text.resize(std::min(text.size(), kStoryCharacters));
    return text;
}

} // namespace

void OnMainContinue(cWindowButton* button)
{
    FadeOutToBlack();
    Reset(button);
    // The map starts its own music.
    g_Menu->ShowMap(kNoRegion);
    FadeInFromBlack();
}

void OnMainNewGame(cWindowButton* button)
{
    Reset(button);
    if (g_CurrentProfile->flags != 0)
    {
        StartNewGame();
        return;
    }
    cMenu& menu = *g_Menu;
    menu.Screen(eMenuScreen_MainMenu).flags |= kWindowDisabled;
    cWindowMessageBox& question = menu.Box(eMenuBox_Tutorial);
    question.flags &= ~kWindowHidden;
    menu.SetFocus(question.buttons[cWindowMessageBox::kYes]);
}

void OnTutorialQuestion(cWindowButton* button)
{
    Reset(button);
    CloseBoxOverMainMenu(eMenuBox_Tutorial);
    if (IsYes(eMenuBox_Tutorial, button))
    {
        StartTutorial();
        return;
    }
    // Saved at once: the question is not asked again, whatever happens next.
    g_CurrentProfile->flags |= kTutorialOffered;
    g_ProfileStore.Save();
    StartNewGame();
}

void StartNewGame()
{
    // Called from the tutorial too: the fade then draws the game, which is still current.
    FadeOutToBlack();
    // Only the lives start afresh: completed regions, scores and perfect marks stay.
    const uint8_t d = CurrentDifficulty();
    g_CurrentProfile->carriedLives[d] = uint32_t(g_LivesByDifficulty[d]);
    g_ProfileStore.Save();
    g_CurrentApp = g_Menu;
    g_Menu->ShowMap(kNoRegion);
    const std::wstring story = StoryText();
    g_Menu->ShowStory(story.c_str());
    FadeInFromBlack();
}

void StartLevelFromMap(uint8_t region)
{
    FadeOutToBlack();
    PrepareRegionStart(region);
    StartStageOrExit(region + 1, 1);
    g_Game->ShowMonsterInfo(255);
    // The game is current now: the fade draws it.
    FadeInFromBlack();
}

void StartTutorial()
{
    FadeOutToBlack();
    // The tutorial keeps nothing of the profile's: no score carried in, one life.
    g_Game->player->baseScore = 0;
    g_Game->player->lives = 1;
    StartStageOrExit(kTutorialLevel, 1);
    g_Game->SetTutorialStep(kControlChoiceStep);
    FadeInFromBlack();
}

// The stage start gives a bonus level its own lives and score; the button keeps its look.
void OnBonusLevel(cWindowButton* button)
{
    FadeOutToBlack();
    // An absent entry (null) never matches.
    const auto& buttons = g_Menu->bonusButtons;
    const auto entry = std::find(buttons.begin(), buttons.end(), button);
    if (button && entry != buttons.end())
        StartStageOrExit(kBonusLevel, uint8_t(entry - buttons.begin() + 1));
    FadeInFromBlack();
}

void OnMapBack(cWindowButton* button)
{
    FadeOutToBlack();
    Reset(button);
    g_Menu->ShowMainMenu();
    g_MusicPlayer->Play("sound/music/menu.ogg", kMusicSwitchAtOnce);
    FadeInFromBlack();
}

void OnFinalScreenOk(cWindowButton* button)
{
    FadeOutToBlack();
    Reset(button);
    g_Menu->ShowHighScores();
    // The high scores' OK then leads on to the difficulty screen.
    g_Menu->afterFinal = 1;
    g_MusicPlayer->Play("sound/music/menu.ogg", kMusicSwitchAtOnce);
    FadeInFromBlack();
}

void OnExitConfirm(cWindowButton* button)
{
    Reset(button);
    CloseBoxOverMainMenu(eMenuBox_Exit);
    if (!IsYes(eMenuBox_Exit, button))
    {
        g_Menu->SetFocus(g_Menu->ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Exit));
        return;
    }
    FadeScreen(sColour{0, 0, 0, 0}, sColour{0, 0, 0, 1}, kExitFadeSeconds, -1.0f);
    RequestQuit(0);
}
