// The menu's own screens (main menu, options, achievements, difficulty and its chooser), the
// switches between them and the handlers of their buttons: the volumes, the full-screen option and
// the difficulty.
#include "frontend/menu.h"

#include "framework/device_reset.h"
#include "framework/music_player.h"
#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "game/difficulty.h"
#include "game/profile_store.h"

#include <algorithm>

namespace
{

constexpr uint8_t kVolumeStep = 10;
constexpr uint8_t kMaxVolume = 100;

void Show(cWindowContainer& screen)
{
    screen.flags &= ~kWindowHidden;
}

void Enable(cWindowContainer& screen)
{
    screen.flags &= ~kWindowDisabled;
}

void Disable(cWindowContainer& screen)
{
    screen.flags |= kWindowDisabled;
}

// Handlers that Escape calls too get no button.
void Reset(cWindowButton* button)
{
    if (button)
        button->SetState(kButtonNormal);
}

// One step up, to at most 100.
void StepUp(uint8_t& option)
{
    option = uint8_t(std::min<int>(option + kVolumeStep, kMaxVolume));
}

// One step down; false when there is no whole step left.
bool StepDown(uint8_t& option)
{
    if (option < kVolumeStep)
        return false;
    option = uint8_t(option - kVolumeStep);
    return true;
}

// The volumes take effect at once, while the options are open; OK saves them.
void ApplyMusicVolume()
{
    g_MusicPlayer->SetVolume(float(g_ProfileStore.musicVolume) / 100.0f);
}

void ApplyEffectsVolume()
{
    g_SoundManager->SetMasterVolume(float(g_ProfileStore.effectsVolume) / 100.0f);
}

} // namespace

bool ApplyFullScreenOption()
{
    g_Renderer->SetFullscreen(g_ProfileStore.fullScreen != 0);
    // A machine that refuses full screen keeps the game in its window; the option then says so.
    const uint8_t inUse = g_Renderer->IsWindowed() ? 0 : 1;
    const bool asked = g_ProfileStore.fullScreen == inUse;
    g_ProfileStore.fullScreen = inUse;
    return asked;
}

void cMenu::ShowMainMenu()
{
    // Shown without being enabled: the boxes that disable it enable it again when they close.
    HideAllScreens();
    Show(*screens[eMenuScreen_MainMenu]);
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

void cMenu::ShowOptions()
{
    HideAllScreens();
    Show(*screens[eMenuScreen_Options]);
    SetFocus(ScreenButton(eMenuScreen_Options, 0));
    fullScreenBox->SetState(g_ProfileStore.fullScreen ? kButtonPressed : kButtonNormal);
}

void cMenu::ShowAchievements()
{
    HideAllScreens();
    Show(*screens[eMenuScreen_Achievements]);
    SetFocus(ScreenButton(eMenuScreen_Achievements, 0));
    for (size_t i = 0; i < achievementIcons.size(); ++i)
    {
        const bool unlocked = g_CurrentProfile && g_CurrentProfile->achievements[i] == 255;
        if (unlocked)
            achievementIcons[i]->flags &= ~SPRITE_HIDDEN;
        else
            achievementIcons[i]->flags |= SPRITE_HIDDEN;
    }
}

void cMenu::ShowDifficultyScreen()
{
    HideAllScreens();
    cWindowContainer& screen = *screens[eMenuScreen_Difficulty];
    Show(screen);
    Enable(screen);
    SetFocus(ScreenButton(eMenuScreen_Difficulty, 0));
    // A disabled button ignores state changes: each row is enabled for the change and disabled
    // again, so that the rows only show the difficulty and never react.
    const uint8_t current = CurrentDifficulty();
    for (uint8_t d = 0; d < kDifficultyCount; ++d)
    {
        cWindowButton* row = difficultyRows[d];
        row->flags &= ~kWindowDisabled;
        row->SetState(d == current ? kButtonPressed : kButtonNormal);
        row->flags |= kWindowDisabled;
    }
}

void cMenu::ShowDifficultyChooser()
{
    // The difficulty screen stays visible under the chooser.
    Disable(*screens[eMenuScreen_Difficulty]);
    Show(*screens[eMenuScreen_DifficultyChooser]);
    SetFocus(ScreenButton(eMenuScreen_DifficultyChooser, 0));
}

void OnMainOptions(cWindowButton* button)
{
    Reset(button);
    g_Menu->ShowOptions();
}

void OnMainHighScores(cWindowButton* button)
{
    Reset(button);
    g_Menu->ShowHighScores();
    // Opened from the main menu, the table leads back to it, not on to the difficulty screen.
    g_Menu->afterFinal = 0;
}

void OnMainAchievements(cWindowButton* button)
{
    Reset(button);
    g_Menu->ShowAchievements();
}

void OnMainDifficulty(cWindowButton* button)
{
    Reset(button);
    g_Menu->ShowDifficultyScreen();
}

void OnMainExit(cWindowButton* button)
{
    Reset(button);
    cMenu& menu = *g_Menu;
    Disable(menu.Screen(eMenuScreen_MainMenu));
    cWindowMessageBox& question = menu.Box(eMenuBox_Exit);
    question.flags &= ~kWindowHidden;
    menu.SetFocus(question.buttons[cWindowMessageBox::kNo]);
}

void OnBackToMainMenu(cWindowButton* button)
{
    Reset(button);
    g_Menu->ShowMainMenu();
}

void OnMusicVolumeDown(cWindowButton*)
{
    if (StepDown(g_ProfileStore.musicVolume))
        ApplyMusicVolume();
}

void OnMusicVolumeUp(cWindowButton*)
{
    StepUp(g_ProfileStore.musicVolume);
    ApplyMusicVolume();
}

void OnEffectsVolumeDown(cWindowButton*)
{
    if (StepDown(g_ProfileStore.effectsVolume))
        ApplyEffectsVolume();
}

void OnEffectsVolumeUp(cWindowButton*)
{
    StepUp(g_ProfileStore.effectsVolume);
    ApplyEffectsVolume();
}

// The check box has flipped its own state already; the new mode is applied by OK.
void OnFullscreenCheckbox(cWindowButton* button)
{
    g_ProfileStore.fullScreen = button->GetState() == kButtonPressed ? 1 : 0;
}

void OnOptionsOk(cWindowButton* button)
{
    Reset(button);
    g_ProfileStore.Save();
    // The mode switch resets the device, which it refuses while any default-pool object lives; the
    // objects are released and made again on every OK, whether the mode changes or not.
    ReleaseDeviceObjects();
    const bool asked = ApplyFullScreenOption();
    RestoreDeviceObjects();
    // The next start does not try a mode the machine has refused.
    if (!asked)
        g_ProfileStore.Save();
    g_Menu->ShowMainMenu();
}

void OnChangeDifficulty(cWindowButton* button)
{
    Reset(button);
    g_Menu->ShowDifficultyChooser();
}

void OnDifficultyButton(cWindowButton* button)
{
    Reset(button);
    cMenu& menu = *g_Menu;
    const auto chosen = std::find(menu.chooserButtons.begin(), menu.chooserButtons.end(), button);
    if (chosen != menu.chooserButtons.end() && g_CurrentProfile)
        g_CurrentProfile->difficulty = uint8_t(chosen - menu.chooserButtons.begin());
    menu.ShowDifficultyScreen();
}

void OnDifficultyOk(cWindowButton* button)
{
    Reset(button);
    g_ProfileStore.Save();
    g_Menu->ShowMainMenu();
}

void OnDifficultyHintOk(cWindowButton* button)
{
    Reset(button);
    cMenu& menu = *g_Menu;
    menu.Box(eMenuBox_DifficultyHint).flags |= kWindowHidden;
    Enable(menu.Screen(eMenuScreen_Difficulty));
    // The keyboard needs a button of the screen now open; the box's own is hidden.
    menu.SetFocus(menu.ScreenButton(eMenuScreen_Difficulty, 0));
}
