/*
 * Sets up and tears down what the game owns, and keeps its list of entities. The constructor makes
 * the marker, the fixed sprites, the screens and the sounds, so the texture manager, renderer and
 * sound manager must exist before it runs; the destructor still needs the sound manager. Entities
 * belong to the list while their sprites belong to the level's objects, and AddEntity and
 * RemoveEntity keep the two in step. A removal may only hide an entity at first, so that its shots
 * can finish. The small queries at the end serve code that reaches the game through g_Game.
 */
#include "game/game.h"

#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/catapult.h"
#include "game/level_desc.h"
#include "game/level_loader.h"
#include "game/object_kind.h"
#include "game/profile_store.h"
#include "game/tower.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

cGame* g_Game = nullptr;

const char* const g_ResultLabels[kResultRowCount] = {
    "Level score:",      "Perfect Bonus:",     "Time bonus:",        "Best Combo:",        "Largest capture:",
    "Dragons captured:", "Powerups captured:", "Triggers captured:", "Turrets destroyed:",
};

namespace
{

// The game's own sounds, registered by the constructor and unloaded by the destructor.
constexpr const char* kGameSounds[] = {
    "player_capture", "player_die",    "catapult_trigger", "catapult_turn",   "catapult_shoot",
    "tower_shoot",    "tower_destroy", "countdown",        "dragon_fireball", "powerup_dissolve",
};
// Power-up kinds with a sound run from 1 to this number, not from 0.
constexpr int kPowerUpSoundCount = 8;

// Source rows of the popup pictures in "texts.tga", by popup kind.
constexpr float kPopupPictureRows[10] = {20, 141, 265, 386, 520, 596, 669, 742, 814, 886};
// The achievement byte that counts the boss's eggs in the stage; 255 is "unlocked".
constexpr int kEggCountAchievement = 11;
constexpr uint8_t kUnlocked = 255;

std::string PowerUpSoundName(int kind)
{
    // The result serves as the sound's name and as its file stem: kind 3 gives "powerup_3", loaded
    // from "sound/powerup_3.wav". Even the longest int fits, with 8 + 11 characters and the
    // terminator.
    char name[32];
    std::snprintf(name, sizeof name, "powerup_%d", kind);
    return name;
}

// A sprite of `picture` with the given frame (0 takes the picture's), made ready to draw.
std::unique_ptr<cSprite> MakeSprite(const char* picture, int32_t width, int32_t height,
                                    sVector2 position = {})
{
    // CreateDeviceObjects is left to the caller, because columns, source row and scale are set
    // between the two calls.
    auto sprite = std::make_unique<cSprite>();
    sprite->texture = g_TextureManager->GetTexture(picture);
    sprite->frameWidth = width;
    sprite->frameHeight = height;
    sprite->position = position;
    return sprite;
}

bool IsVisible(const cSprite* sprite)
{
    return sprite && !(sprite->flags & SPRITE_HIDDEN);
}

int32_t KindOf(const cEntity& entity)
{
    // An entity without a sprite reads as decoration, so the tower and dragon cases in
    // RemoveEntity pass it by.
    return entity.sprite ? entity.sprite->kind : eObjectKind_Decoration;
}

} // namespace

cGame::cGame()
{
    // The marker first, so the marker object can take its place from the sprite.
    markerSprite = MakeSprite("player.tga", 16, 16);
    markerSprite->columns = 5;
    markerSprite->rows = 1;
    markerSprite->framesPerSecond = 12;
    markerSprite->CreateDeviceObjects();
    markerSprite->Play(true);
    // The marker object receives the game while it is still being built: the fixed sprites, level
    // loader and achievement tracker do not exist yet.
    player = std::make_unique<cPlayer>(*this);
    player->AttachSprite(markerSprite.get());

    MakeFixedSprites();
    BuildScreens();

    for (const char* name : kGameSounds)
        g_SoundManager->LoadSound(name, std::string("sound/") + name + ".wav", 1.0f);
    for (int kind = 1; kind <= kPowerUpSoundCount; ++kind)
    {
        const std::string name = PowerUpSoundName(kind);
        g_SoundManager->LoadSound(name, "sound/" + name + ".wav", 1.0f);
    }

    levelLoader = std::make_unique<cLevelLoader>();
    achievementTracker = std::make_unique<cAchievements>();
}

void cGame::MakeFixedSprites()
{
    deathExplosion = MakeSprite("explosion_magic.tga", 64, 64);
    deathExplosion->columns = 4;
    deathExplosion->rows = 4;
    // 4 x 4 frames at 25 per second make the explosion last 0.64 s.
    deathExplosion->framesPerSecond = 25;
    deathExplosion->CreateDeviceObjects();

    bulletTexture = g_TextureManager->GetTexture("bullet.tga");
    projectileSprite = std::make_unique<cSprite>();
    projectileSprite->texture = bulletTexture;
    projectileSprite->CreateDeviceObjects();

    scoreFlashSprite = MakeSprite("stamp_light.tga", 0, 0, {519, 709});
    scoreFlashSprite->CreateDeviceObjects();
    destinationCursor = MakeSprite("destination_cursor.tga", 0, 0);
    destinationCursor->CreateDeviceObjects();

    for (size_t kind = 0; kind < popupPictures.size(); ++kind)
    {
        auto& picture = popupPictures[kind];
        // Kinds 0 to 3 have taller pictures: at scale 0.8 they show 96 px high, the others 56. A
        // new kind also needs its row in kPopupPictureRows.
        picture = MakeSprite("texts.tga", 512, kind < 4 ? 120 : 70);
        picture->sourceY = kPopupPictureRows[kind];
        picture->scaleX = picture->scaleY = 0.8f;
        picture->CreateDeviceObjects();
    }
    for (auto& line : extraLifeSprites)
    {
        line = MakeSprite("texts2.tga", 512, 32);
        line->sourceY = 615;
        line->CreateDeviceObjects();
    }

    flashTexture = g_Renderer->GetDevice()->CreateTexture(1024, 1024, ePool::Managed);
    flashSprite = std::make_unique<cSprite>();
    // If the texture cannot be created, the sprite still exists but has no texture, frame size or
    // device objects.
    if (flashTexture)
    {
        flashSprite->frameWidth = 1024;
        // The frame uses 768 of the texture's 1024 rows and, centred on 512, 384, covers the whole
        // screen.
        flashSprite->frameHeight = 768;
        flashSprite->position = {512, 384};
        flashSprite->texture = flashTexture.get();
        flashSprite->CreateDeviceObjects();
    }

    for (size_t i = 0; i < sparkles.size(); ++i)
    {
        auto& sparkle = sparkles[i];
        sparkle = MakeSprite("magic.tga", 32, 32);
        sparkle->columns = 8;
        sparkle->rows = 1;
        // The sparkles take turns through five picture rows: number 7 gets row 7 % 5 = 2, at y 64.
        sparkle->sourceY = float(32 * (i % 5));
        sparkle->CreateDeviceObjects();
    }

    tutorialHint = MakeSprite("tutorials.tga", 424, 114, {362, 327});
    tutorialHint->sourceY = 1238;
    tutorialHint->flags |= SPRITE_HIDDEN;
    tutorialHint->CreateDeviceObjects();

    hudSprite = MakeSprite("hud.tga", 1024, 768, {512, 384});
    hudSprite->CreateDeviceObjects();
}

cGame::~cGame()
{
    for (auto& screen : screens)
        screen.reset();
    flashTexture.reset();
    targetMaskTexture.reset();
    tutorialHint.reset();
    hudSprite.reset();
    deathExplosion.reset();
    projectileSprite.reset();
    scoreFlashSprite.reset();
    destinationCursor.reset();
    for (auto& picture : popupPictures)
        picture.reset();
    for (auto& line : extraLifeSprites)
        line.reset();
    flashSprite.reset();
    for (auto& sparkle : sparkles)
        sparkle.reset();
    markerSprite.reset();
    player.reset();
    capturedPolygon.Clear();
    tutorialHintPath.Clear();
    fieldPoints.clear();
    // Entities go before levelDesc, which owns the sprites they point to, and before the sounds
    // are unloaded, since a catapult's destructor still releases its turning noise.
    entities.clear();
    explosions.clear();
    powerUps.clear();
    levelDesc.reset();
    levelLoader.reset();
    g_SoundManager->StopInstance(-1);
    for (const char* name : kGameSounds)
        g_SoundManager->UnloadSound(name);
    for (int kind = 1; kind <= kPowerUpSoundCount; ++kind)
        g_SoundManager->UnloadSound(PowerUpSoundName(kind));
    achievementTracker.reset();
}

const std::vector<sPointList>* cGame::Zones(int list) const
{
    // Callers must be ready for null, both without a level and for a list number out of range. The
    // pointer returned leads into levelDesc and lasts no longer than it does.
    if (!levelDesc || list < 0 || list >= int(levelDesc->zones.size()))
        return nullptr;
    return &levelDesc->zones[list];
}

// Takes ownership of the entity. With addSprite the level's objects take the sprite too, so pass
// false for a sprite the level already owns, or it would be deleted twice.
void cGame::AddEntity(cEntity* entity, bool addSprite)
{
    entities.emplace_back(entity);
    // Without a level there is no object list to take the sprite; it stays the caller's.
    if (addSprite && levelDesc && entity->sprite)
        levelDesc->objects.emplace_back(entity->sprite);
}

// False means the entity was only hidden and is still listed; true means it is no longer in the
// list. A second call on a hidden tower or black dragon falls through to the real removal.
bool cGame::RemoveEntity(cEntity* entity, bool deleteSprite)
{
    cSprite* sprite = entity->sprite;
    const int32_t kind = KindOf(*entity);
    // A visible tower or black dragon is only hidden: its shots may still be flying, and it leaves
    // the list once it reports itself finished.
    if (IsVisible(sprite) && kind == eObjectKind_Tower)
    {
        // Catapults aiming at this tower must let go now, as their raw pointer would dangle once
        // the tower is deleted. With a null target a catapult stops its noise and its shot.
        for (auto& other : entities)
            if (auto* catapult = dynamic_cast<cCatapult*>(other.get());
                catapult && KindOf(*other) == eObjectKind_Catapult && catapult->target == entity)
                catapult->target = nullptr;
        sprite->flags |= SPRITE_HIDDEN;
        return false;
    }
    if (IsVisible(sprite) && kind == eObjectKind_BlackDragon)
    {
        sprite->flags |= SPRITE_HIDDEN;
        return false;
    }

    const auto listed =
        std::find_if(entities.begin(), entities.end(),
                     [entity](const std::unique_ptr<cEntity>& e) { return e.get() == entity; });
    // An entity that is not listed is nobody's to delete, nor is its sprite.
    if (listed == entities.end())
        return true;
    // The sprite is deleted before its entity, so an entity's destructor must not touch the
    // sprite. Without deleteSprite it stays among the level's objects.
    if (deleteSprite && levelDesc)
    {
        auto& objects = levelDesc->objects;
        const auto object =
            std::find_if(objects.begin(), objects.end(),
                         [sprite](const std::unique_ptr<cSprite>& s) { return s.get() == sprite; });
        if (object != objects.end())
            objects.erase(object);
    }
    // The last entry fills the gap: walkers of the list visit the same index again.
    std::swap(*listed, entities.back());
    // This deletes the entity, so the caller's pointer is dead afterwards. Removing B from A, B,
    // C, D leaves A, D, C, and a walker at index 1 must look there again to see D.
    entities.pop_back();
    return true;
}

cSprite* cGame::GetParticle(uint32_t index) const
{
    return index < sparkles.size() ? sparkles[index].get() : nullptr;
}

void cGame::ResetParticles()
{
    sparkleTime = 0;
    activeSparkles = 0;
    for (auto& sparkle : sparkles)
        sparkle->Stop();
}

bool cGame::IsPlayerDrawing() const
{
    // A single point is no line yet; from the second on, the homing dragons steer for the marker.
    return player->GetLinePointCount() > 1;
}

sVector2 cGame::GetPlayerPosition() const
{
    return markerSprite->position;
}

void cGame::CountBossEgg()
{
    if (!g_CurrentProfile)
        return;
    // A count of 253 still rises to 254, while 254 and 255 stay as they are, so counting can
    // neither unlock the achievement nor wrap to 0.
    uint8_t& eggs = g_CurrentProfile->achievements[kEggCountAchievement];
    // 255 means the achievement is unlocked, so counting stops just below it.
    if (eggs < kUnlocked - 1)
        ++eggs;
}
