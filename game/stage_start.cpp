#include "game/game.h"

bool cGame::StartLevel(uint8_t, uint8_t) { return false; }

void cGame::PrepareTargetMask() {}
