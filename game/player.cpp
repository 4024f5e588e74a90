#include "game/player.h"

cPlayer::cPlayer(IMarkerField& field) : field(field) {}

void cPlayer::AttachSprite(cSprite* sprite) { this->sprite = sprite; }

void cPlayer::SetPosition(const sVector2& point) { position = point; }

void cPlayer::CancelLine() {}

bool cPlayer::CloseLine() { return false; }

void cPlayer::Update() {}
