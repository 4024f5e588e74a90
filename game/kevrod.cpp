#include "game/kevrod.h"

cEnemyKevrod::cEnemyKevrod() { radius = 40; }

cEnemyKevrod::~cEnemyKevrod() = default;

void cEnemyKevrod::SetSprite(cSprite* sprite) { this->sprite = sprite; }

bool cEnemyKevrod::HitsSegment(const sVector2&, const sVector2&) { return false; }

bool cEnemyKevrod::HitsPolyline(const sVector2*, uint32_t) { return false; }

void cEnemyKevrod::Update(bool) {}

void cEnemyKevrod::DrawExtras() {}

void cEnemyKevrod::HatchEgg(const sVector2&) {}
