/*
 * Keeps a plain list of pointers it does not own; both device passes walk it in insertion order,
 * so a sprite must not be added or removed while one runs.
 */
#include "framework/sprite_registry.h"

#include "framework/sprite.h"

#include <algorithm>

cSpriteRegistry* g_SpriteRegistry = nullptr;

void cSpriteRegistry::Add(cSprite* sprite) { items.push_back(sprite); }

void cSpriteRegistry::Remove(cSprite* sprite)
{
    auto found = std::find(items.begin(), items.end(), sprite);
    if (found != items.end())
        items.erase(found);
}

void cSpriteRegistry::OnLostDevice()
{
    for (cSprite* sprite : items)
        sprite->ReleaseDeviceObjects();
}

void cSpriteRegistry::OnResetDevice()
{
    for (cSprite* sprite : items)
        sprite->CreateDeviceObjects();
}
