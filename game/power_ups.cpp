#include "game/game.h"

#include "framework/random.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "game/levels.h"
#include "game/object_kind.h"

#include <array>
#include <cstdio>
#include <string>

namespace
{

constexpr size_t kMostMonstersToChooseFrom = 10;
constexpr float kExtraTimeSeconds = 60.0f;

bool IsKillableMonster(int32_t kind)
{
    return kind == eObjectKind_GreenDragon || kind == eObjectKind_BoneDragon ||
           kind == eObjectKind_BlackDragon || kind == eObjectKind_Trooper;
}

// "powerup_<kind>" with the given ending: the kind's icon picture or its sound.
std::string KindName(int32_t kind, const char* ending)
{
    char name[32];
    std::snprintf(name, sizeof name, "powerup_%d%s", int(kind), ending);
    return name;
}

} // namespace

cEntity* ChooseMonsterToKill(const std::vector<std::unique_ptr<cEntity>>& entities)
{
    // A captured black dragon stays listed, hidden, until its fireballs are gone: it is out of play.
    std::array<cEntity*, kMostMonstersToChooseFrom> monsters{};
    size_t count = 0;
    for (const auto& entity : entities)
    {
        if (count == monsters.size())
            break;
        if (IsKillableMonster(entity->sprite->kind) && !(entity->sprite->flags & SPRITE_HIDDEN))
            monsters[count++] = entity.get();
    }
    return count ? monsters[size_t(Rand()) % count] : nullptr;
}

void cGame::SpawnPowerUp(const sVector2& position)
{
    auto token = std::make_unique<cSprite>();
    token->frameWidth = 32;
    token->frameHeight = 32;
    token->columns = 13;
    token->rows = 1;
    token->framesPerSecond = 8;
    token->texture = g_TextureManager->GetTexture("powerup.tga");
    token->position = position;
    token->CreateDeviceObjects();
    token->Play(true);
    powerUps.push_back({ePowerUpKind_Token, std::move(token), g_PowerUpDurations[ePowerUpKind_Token]});
}

void cGame::CollectPowerUp(sPowerUp& record)
{
    resultCounts[eResultRow_PowerUps] += 1;
    resultPoints[eResultRow_PowerUps] += uint32_t(AddScore(1000));
    cSprite& sprite = *record.sprite;
    AddPopup(ePopupKind_PowerUp, sprite.position.x, sprite.position.y, nullptr);

    // The tutorial's lesson always gives the extra life.
    record.kind = levelNumber == kTutorialLevel ? ePowerUpKind_ExtraLife : Rand() % 8 + 1;
    record.timeLeft = g_PowerUpDurations[record.kind];

    // The token becomes the kind's plain icon where it lay.
    sprite.ReleaseDeviceObjects();
    sprite.columns = 0;
    sprite.rows = 0;
    sprite.texture = g_TextureManager->GetTexture(KindName(record.kind, ".tga").c_str());
    sprite.CreateDeviceObjects();
    g_SoundManager->PlaySound(KindName(record.kind, ""), false);

    switch (record.kind)
    {
    case ePowerUpKind_ExtraLife:
        player->lives += 1;
        break;
    case ePowerUpKind_KillMonster:
        // No points and no popup for the kill.
        if (cEntity* monster = ChooseMonsterToKill(entities))
            RemoveEntity(monster, true);
        break;
    case ePowerUpKind_FreezeAll:
        // No entity is updated while everything is frozen, so a turning catapult is told once here to
        // silence its creak.
        for (const auto& entity : entities)
            if (entity->sprite->kind == eObjectKind_Catapult)
                entity->Update(true);
        break;
    case ePowerUpKind_ExtraTime:
        timeLeft += kExtraTimeSeconds;
        break;
    default:
        // The timed kinds act through the frame update while they run.
        break;
    }
}
