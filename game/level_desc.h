#pragma once
// A loaded level stage, ready for the stage start: the level picture and its
// "_b" companion as full-screen sprites, one sprite per placed object (its
// kind in the sprite's `kind`), the three zone lists and the stage clock.
// Made by cLevelLoader::Load, owned by the game.
//
// The sprites' device objects are not made and no animation runs: the stage
// start does both. The textures belong to the texture manager and stay there
// when the description goes.

#include "framework/geometry.h"
#include "framework/sprite.h"
#include "game/level_format.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct sLevelDesc
{
    sLevelDesc() = default;
    ~sLevelDesc();
    sLevelDesc(const sLevelDesc&) = delete;
    sLevelDesc& operator=(const sLevelDesc&) = delete;

    std::string imageName;
    std::unique_ptr<cSprite> image;  // 1024 x 768 at (512, 384), fetched with reload
    std::unique_ptr<cSprite> imageB; // the companion, same frame, fetched from the cache
    // In file order. The game may insert sprites of its own (the boss's egg)
    // and remove sprites it deletes.
    std::vector<std::unique_ptr<cSprite>> objects;
    float timeLimit = 0;
    // Impassable, slow (x0.7) and slower (x0.5) zones; each point array is
    // the description's own and freed with it.
    std::array<std::vector<sPointList>, kLevelZoneListCount> zones;
};
