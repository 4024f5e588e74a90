#include "game/game.h"

void cGame::CompleteStage() {}

void cGame::LoseStage(uint8_t) {}
