#include "game/game.h"

void cGame::Update() {}
