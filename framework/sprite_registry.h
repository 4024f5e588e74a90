// Every live sprite, in the order they were made, so the device reset sequence can release their
// device objects before the reset and make them again after it.
#pragma once

#include <vector>

class cSprite;

class cSpriteRegistry
{
public:
    // No duplicate test: a sprite is added once, by its constructor.
    void Add(cSprite* sprite);
    // Removes the first entry equal to the sprite; nothing when it is not there.
    void Remove(cSprite* sprite);
    // Releases the device objects of every sprite, in order.
    void OnLostDevice();
    // Makes the device objects of every sprite, in order, also of one that had none before.
    void OnResetDevice();

    int GetCount() const { return int(items.size()); }

private:
    std::vector<cSprite*> items;
};

extern cSpriteRegistry* g_SpriteRegistry;
