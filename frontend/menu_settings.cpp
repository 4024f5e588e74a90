#include "frontend/menu.h"

#include "framework/window_container.h"
#include "frontend/menu_handlers.h"
#include "game/difficulty.h"
#include "game/profile_store.h"

void cMenu::ShowMainMenu()
{
    // Shown without being enabled: the boxes that disable it enable it again when they close.
    HideAllScreens();
    screens[eMenuScreen_MainMenu]->flags &= ~kWindowHidden;
    const bool started = g_CurrentProfile && g_CurrentProfile->completedMask[CurrentDifficulty()] != 0;
    cWindowButton* continueButton = ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Continue);
    cWindowButton* newGame = ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame);
    cWindowButton* shown = started ? continueButton : newGame;
    cWindowButton* other = started ? newGame : continueButton;
    shown->flags &= ~kWindowHidden;
    other->flags |= kWindowHidden;
    cWindowButton::Link(shown, ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Options), kDown, 1);
    SetFocus(shown);
}

// The other screens and the settings are switched by the handlers below, which are still empty:
// their buttons answer with their looks and sounds only.
void cMenu::ShowOptions() {}
void cMenu::ShowAchievements() {}
void cMenu::ShowDifficultyScreen() {}
void cMenu::ShowDifficultyChooser() {}

void OnMainOptions(cWindowButton*) {}
void OnMainHighScores(cWindowButton*) {}
void OnMainAchievements(cWindowButton*) {}
void OnMainDifficulty(cWindowButton*) {}
void OnMainExit(cWindowButton*) {}
void OnBackToMainMenu(cWindowButton*) {}
void OnMusicVolumeDown(cWindowButton*) {}
void OnMusicVolumeUp(cWindowButton*) {}
void OnEffectsVolumeDown(cWindowButton*) {}
void OnEffectsVolumeUp(cWindowButton*) {}
void OnFullscreenCheckbox(cWindowButton*) {}
void OnOptionsOk(cWindowButton*) {}
void OnChangeDifficulty(cWindowButton*) {}
void OnDifficultyOk(cWindowButton*) {}
void OnDifficultyButton(cWindowButton*) {}
void OnDifficultyHintOk(cWindowButton*) {}
