#include "game/game.h"

void cGame::BuildScreens() {}

void cGame::OpenPauseMenu() {}

void cGame::ClosePauseMenu() {}

void cGame::CloseMonsterInfo() {}

void cGame::ShowMonsterInfo(uint8_t) {}
