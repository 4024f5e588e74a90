#include "game/dragons.h"

cEnemyDragon::cEnemyDragon() { radius = 19; }

void cEnemyDragon::SetSprite(cSprite* sprite) { this->sprite = sprite; }

void cEnemyDragon::Update(bool) {}

void cEnemyBoneDragon::Update(bool) {}

cEnemyBlackDragon::cEnemyBlackDragon() = default;

bool cEnemyBlackDragon::HitsSegment(const sVector2& a, const sVector2& b) { return cEntity::HitsSegment(a, b); }

bool cEnemyBlackDragon::IsFinished() { return false; }

void cEnemyBlackDragon::Update(bool) {}

void cEnemyBlackDragon::DrawExtras() {}
