#include "game/player.h"

#include "framework/rounding.h"
#include "framework/sprite.h"

namespace
{

sVector2 Rounded(const sVector2& v) { return {float(RoundHalfAway(v.x)), float(RoundHalfAway(v.y))}; }

} // namespace

cPlayer::cPlayer(IMarkerField& field) : field(field) {}

void cPlayer::AttachSprite(cSprite* sprite)
{
    this->sprite = sprite;
    position = sprite->position;
}

void cPlayer::SetPosition(const sVector2& point)
{
    position = point;
    sprite->position = Rounded(point);
    line[drawing ? lineCount : 0] = sprite->position;
    previousDirection = eDirection_None;
}

void cPlayer::CancelLine()
{
    drawing = 0;
    lineCount = 0;
    pathCount = 0;
    pathLength = 0;
    field.SetMouseCaptured(0);
    direction = eDirection_None;
}

bool cPlayer::CloseLine() { return false; }

void cPlayer::Update() {}
