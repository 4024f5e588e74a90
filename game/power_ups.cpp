#include "game/game.h"

void cGame::CollectPowerUp(sPowerUp&) {}

void cGame::SpawnPowerUp(const sVector2&) {}
