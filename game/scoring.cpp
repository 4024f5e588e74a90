#include "game/game.h"

int32_t cGame::AddScore(uint32_t) { return 0; }

void cGame::CheckExtraLife(uint32_t) {}

void cGame::AddPopup(ePopupKind, float, float, const char*) {}

void cGame::UpdatePopups() {}

void cGame::DestroyTower(cEnemyTower*, bool) {}
