#include "game/catapult.h"

cCatapult::~cCatapult() = default;

bool cCatapult::HitsPoint(const sVector2&) { return false; }

bool cCatapult::HitsSegment(const sVector2&, const sVector2&) { return false; }

bool cCatapult::HitsPolyline(const sVector2*, uint32_t) { return false; }

void cCatapult::Update(bool) {}

void cCatapult::DrawExtras() {}
