#include "game/game.h"

void cGame::Draw() {}

void cGame::DrawParticles() {}

void cGame::DrawProjectile(const sProjectile&, cGpuTexture*) {}
