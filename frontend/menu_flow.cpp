#include "frontend/menu_handlers.h"

// The flow between the menu and play is still empty: the main menu's buttons, the map's regions
// and the boxes' answers do not lead anywhere yet.
void OnMainContinue(cWindowButton*) {}
void OnMainNewGame(cWindowButton*) {}
void OnTutorialQuestion(cWindowButton*) {}
void StartNewGame() {}
void StartLevelFromMap(uint8_t) {}
void StartTutorial() {}
void OnBonusLevel(cWindowButton*) {}
void OnMapBack(cWindowButton*) {}
void OnFinalScreenOk(cWindowButton*) {}
void OnExitConfirm(cWindowButton*) {}
