#include "game/game.h"

void cGame::CaptureArea(uint32_t, uint32_t) {}

void cGame::MarkCapturedPixels(const sVector2*, uint32_t) {}

uint32_t cGame::NearestBorderHit(const sVector2&, const sVector2&, sVector2* out) const
{
    if (out)
        *out = {};
    return 0;
}
