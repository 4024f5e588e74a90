#pragma once
// The button handlers of the menu's screens and message boxes, and the flow into and out of play
// that they and the game call. Each handler takes the pressed button; those that Escape calls too
// take null then.

#include <cstdint>

class cWindowButton;

// Into and out of play (menu_flow.cpp).
void OnMainContinue(cWindowButton* button);
void OnMainNewGame(cWindowButton* button);
void OnTutorialQuestion(cWindowButton* button);
void StartNewGame();
void StartLevelFromMap(uint8_t region);
void StartTutorial();
void OnBonusLevel(cWindowButton* button);
void OnMapBack(cWindowButton* button);
void OnFinalScreenOk(cWindowButton* button);
void OnExitConfirm(cWindowButton* button);

// The menu's own screens and settings (menu_settings.cpp).
void OnMainOptions(cWindowButton* button);
void OnMainHighScores(cWindowButton* button);
void OnMainAchievements(cWindowButton* button);
void OnMainDifficulty(cWindowButton* button);
void OnMainExit(cWindowButton* button);
void OnBackToMainMenu(cWindowButton* button);
void OnMusicVolumeDown(cWindowButton* button);
void OnMusicVolumeUp(cWindowButton* button);
void OnEffectsVolumeDown(cWindowButton* button);
void OnEffectsVolumeUp(cWindowButton* button);
void OnFullscreenCheckbox(cWindowButton* button);
void OnOptionsOk(cWindowButton* button);
void OnChangeDifficulty(cWindowButton* button);
void OnDifficultyOk(cWindowButton* button);
void OnDifficultyButton(cWindowButton* button);
void OnDifficultyHintOk(cWindowButton* button);

// The halls of fame (halls_of_fame.cpp).
void OnHallOfFameOpen(cWindowButton* button);
void OnHallOfFameNext(cWindowButton* button);
void OnHallOfFameBack(cWindowButton* button);
void OnHighScoresOk(cWindowButton* button);

// The story panel (splash_story_ending.cpp).
void OnStoryClose(cWindowButton* button);
