// The sprite side of the level reader: a parsed record turned into the
// description the stage start works with. Kept apart from level_loader.cpp so
// that the byte side builds (and is fuzzed) without the renderer.

#include "game/level_desc.h"

#include "framework/texture_manager.h"
#include "game/level_loader.h"
#include "game/object_kind.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr int32_t kPictureWidth = 1024;
constexpr int32_t kPictureHeight = 768;

std::unique_ptr<cSprite> FullScreenPicture(const std::string& name, bool reload)
{
    auto sprite = std::make_unique<cSprite>();
    sprite->frameWidth = kPictureWidth;
    sprite->frameHeight = kPictureHeight;
    sprite->position = {kPictureWidth / 2.0f, kPictureHeight / 2.0f};
    sprite->texture = g_TextureManager->GetTexture(name.c_str(), reload);
    return sprite;
}

std::unique_ptr<cSprite> ObjectSprite(const sLevelObject& object)
{
    auto sprite = std::make_unique<cSprite>();
    sprite->texture = g_TextureManager->GetTexture(object.textureName.c_str());
    sprite->frameWidth = static_cast<int32_t>(object.frameWidth);
    sprite->frameHeight = static_cast<int32_t>(object.frameHeight);
    sprite->position = {object.x, object.y};
    sprite->rotation = object.rotation;
    sprite->columns = object.columns;
    sprite->rows = object.rows;
    sprite->framesPerSecond = object.fps;
    sprite->kind = ObjectKindFromByte(object.kind);
    return sprite;
}

} // namespace

sLevelDesc::~sLevelDesc()
{
    for (auto& list : zones)
        for (sPointList& polygon : list)
            polygon.Clear();
}

void cLevelLoader::CopyPointLists(std::vector<sPointList>& destination,
                                  const std::vector<sLevelPolygon>& source)
{
    destination.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i)
    {
        // The owner of a point list grows it with realloc, so the copy is
        // made with malloc.
        const sLevelPolygon& polygon = source[i];
        sPointList& copy = destination[i];
        copy.points =
            static_cast<sVector2*>(std::malloc(std::max<size_t>(polygon.size(), 1) * sizeof(sVector2)));
        if (!copy.points)
            std::abort();
        copy.count = static_cast<uint32_t>(polygon.size());
        for (size_t p = 0; p < polygon.size(); ++p)
            copy.points[p] = {polygon[p].x, polygon[p].y};
    }
}

std::unique_ptr<sLevelDesc> cLevelLoader::Load(const char* path)
{
    std::unique_ptr<sLevelRaw> raw = LoadRaw(path);
    if (!raw)
        return nullptr;
    auto desc = std::make_unique<sLevelDesc>();
    desc->imageName = raw->imageName;
    desc->timeLimit = raw->timeLimit;
    // The game edits the picture's alpha while it plays, so a fresh copy
    // replaces whatever the cache holds.
    desc->image = FullScreenPicture(raw->imageName, true);
    desc->imageB = FullScreenPicture(LevelCompanionName(raw->imageName), false);
    for (int list = 0; list < kLevelZoneListCount; ++list)
        CopyPointLists(desc->zones[list], raw->zones[list]);
    desc->objects.reserve(raw->objects.size());
    for (const sLevelObject& object : raw->objects)
        desc->objects.push_back(ObjectSprite(object));
    return desc;
}
