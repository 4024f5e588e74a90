#include "game/entity.h"

#include "game/difficulty.h"

const float g_SpeedFactor[4] = {0.5f, 0.7f, 0.9f, 1.0f};

float SpeedFactor() { return g_SpeedFactor[CurrentDifficulty()]; }

void cEntity::SetSprite(cSprite* sprite) { this->sprite = sprite; }

bool cEntity::HitsPoint(const sVector2&) { return false; }

bool cEntity::HitsSegment(const sVector2&, const sVector2&) { return false; }

bool cEntity::HitsPolyline(const sVector2*, uint32_t) { return false; }

bool cEntity::IsFinished() { return false; }

void cEntity::DrawExtras() {}
