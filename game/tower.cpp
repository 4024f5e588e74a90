#include "game/tower.h"

const float g_TowerFireBase[4] = {0.8f, 0.4f, 0.2f, 0.0f};

cEnemyTower::cEnemyTower() = default;

void cEnemyTower::SetSprite(cSprite* sprite) { this->sprite = sprite; }

bool cEnemyTower::HitsSegment(const sVector2&, const sVector2&) { return false; }

bool cEnemyTower::HitsPolyline(const sVector2*, uint32_t) { return false; }

bool cEnemyTower::IsFinished() { return false; }

void cEnemyTower::Update(bool) {}

void cEnemyTower::DrawExtras() {}
