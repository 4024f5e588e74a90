#include "game/game.h"

void cGame::HandleInput() {}

void cGame::SetMouseCaptured(uint8_t mode) { mouseSteering = mode; }
