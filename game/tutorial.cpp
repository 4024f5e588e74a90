#include "game/game.h"

void cGame::SetTutorialStep(uint8_t step) { scriptPage = step; }

void cGame::UpdateTutorial() {}
