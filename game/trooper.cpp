#include "game/trooper.h"

cEnemyTrooper::cEnemyTrooper() { radius = 8; }

bool cEnemyTrooper::HitsPolyline(const sVector2*, uint32_t) { return false; }

void cEnemyTrooper::Update(bool) {}
