#include "game/game.h"

#include "framework/geometry.h"
#include "framework/rounding.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "game/difficulty.h"
#include "game/levels.h"
#include "game/tower.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

const float g_ScoreMultiplier[kDifficultyCount] = {1.0f, 1.5f, 2.0f, 3.0f};

// Displayed-score thresholds of the extra lives, by difficulty.
constexpr int kExtraLifeThresholdCount = 6;
const uint32_t g_ExtraLifeThresholds[kDifficultyCount][kExtraLifeThresholdCount] = {
    {80000, 200000, 500000, 740000, 1000000, 1400000},
    {120000, 300000, 750000, 1110000, 1500000, 2100000},
    {160000, 400000, 1000000, 1480000, 2000000, 2800000},
    {240000, 600000, 1500000, 2220000, 3000000, 4200000},
};

// The most one award adds: the largest single-precision value below 2^31, so that the rounded
// points always fit the signed count returned, however large the award (a capture on a picture of
// next to nothing but targets is worth billions before the multiplier).
constexpr float kMostPointsAdded = 2147483520.0f;

// Points of the combos 2x to 5x, before the multiplier.
const uint32_t g_ComboBonus[kLastComboKind + 1] = {5000, 7500, 10000, 15000};

constexpr float kTextPopupLife = 1.4f;
constexpr float kComboPopupLife = 2.5f;
constexpr float kEventPopupLife = 2.0f;
constexpr float kPopupSpeed = 110.0f;
const sVector2 kScoreDisplay{520, 708};
const sVector2 kComboPosition{512, 500};

constexpr float kExtraLifeMessageTime = 5.0f;
constexpr float kExtraLifeMessageSpeed = 80.0f;

// The combo that an event popup just added makes, or -1 for none. A combo on screen steps up one kind
// and is set to go at the next update; 5x steps no further. Without one the event popups on screen
// count, and more than five of them (a chain whose 5x picture has gone, or was refused when the list
// was full) make a 5x again: more events never pay less than fewer.
int32_t NextComboKind(sPopup* popups, uint16_t count)
{
    sPopup* combo = nullptr;
    int32_t events = 0;
    for (uint16_t i = 0; i < count; ++i)
    {
        if (IsComboPopup(popups[i].kind))
        {
            if (!combo || popups[i].kind > combo->kind)
                combo = &popups[i];
        }
        else if (IsEventPopup(popups[i].kind))
            ++events;
    }
    if (combo)
    {
        if (combo->kind == kLastComboKind)
            return -1;
        combo->timeLeft = 0;
        return combo->kind + 1;
    }
    if (events < 2)
        return -1;
    return std::min(events - 2, kLastComboKind);
}

} // namespace

int32_t cGame::AddScore(uint32_t points)
{
    const float multiplied = float(points) * g_ScoreMultiplier[CurrentDifficulty()];
    const int32_t added = RoundHalfAway(std::min(multiplied, kMostPointsAdded));
    CheckExtraLife(uint32_t(added));
    player->score += uint32_t(added);
    scoreFlashTime = 0.5f;
    return added;
}

void cGame::CheckExtraLife(uint32_t points)
{
    if (levelNumber == kTutorialLevel || levelNumber == kBonusLevel)
        return;
    const uint8_t difficulty = CurrentDifficulty();
    const uint32_t shown = player->baseScore + player->score;
    // One life for the lowest threshold crossed, even when the points cross two.
    for (int t = 0; t < kExtraLifeThresholdCount; ++t)
    {
        const uint32_t threshold = g_ExtraLifeThresholds[difficulty][t];
        if (shown < threshold && shown + points >= threshold)
        {
            player->lives += 1;
            extraLifeTime = kExtraLifeMessageTime;
            cSprite& firstLine = *extraLifeSprites[0];
            firstLine.position = {512, 600};
            firstLine.SetSourceOffset(512.0f * float(difficulty % 2),
                                      298.0f * float(difficulty / 2) + 50.0f * float(t) + 10.0f);
            extraLifeSprites[1]->position = {512, 632};
            return;
        }
    }
}

void cGame::AddPopup(ePopupKind kind, float x, float y, const char* text)
{
    if (popupCount >= kPopupCapacity)
        return;
    // Combos keep to the end of the list; every other popup goes in before the first of them.
    uint16_t slot = popupCount;
    if (!IsComboPopup(kind))
    {
        slot = 0;
        while (slot < popupCount && !IsComboPopup(popups[slot].kind))
            ++slot;
    }
    std::move_backward(popups.begin() + slot, popups.begin() + popupCount, popups.begin() + popupCount + 1);
    ++popupCount;
    sPopup& popup = popups[slot];
    popup = sPopup{};
    popup.kind = kind;

    if (kind == ePopupKind_Text)
    {
        if (text)
            std::strncpy(popup.text, text, sizeof popup.text - 1);
        popup.position = {Clamp(x, 32, 992), Clamp(y, 8, 600)};
        popup.timeLeft = kTextPopupLife;
        return;
    }
    // A quarter of the unscaled picture stays in view, above the HUD.
    const cSprite& picture = *popupPictures[kind];
    const float quarterWidth = float(picture.frameWidth) / 4, quarterHeight = float(picture.frameHeight) / 4;
    popup.position = {Clamp(x, quarterWidth, 1024 - quarterWidth),
                      Clamp(y, quarterHeight, 608 - quarterHeight)};
    if (IsComboPopup(kind))
    {
        popup.timeLeft = kComboPopupLife;
        return;
    }
    popup.timeLeft = kEventPopupLife;

    const int32_t combo = NextComboKind(popups.data(), popupCount);
    if (combo < 0)
        return;
    const int32_t added = AddScore(g_ComboBonus[combo]);
    AddPopup(ePopupKind(combo), kComboPosition.x, kComboPosition.y, nullptr);
    if (uint32_t(added) > resultPoints[eResultRow_Combo])
    {
        resultCounts[eResultRow_Combo] = uint32_t(combo);
        resultPoints[eResultRow_Combo] = uint32_t(added);
    }
}

void cGame::UpdatePopups()
{
    const float dt = g_Timer->GetDelta();

    // The extra-life message rises, swaying from side to side.
    if (extraLifeTime > 0)
    {
        extraLifeTime = std::max(extraLifeTime - dt, 0.0f);
        sVector2 sway;
        NormalizeClamped(&sway, {std::sin(3 * extraLifeTime), -1});
        const sVector2 step = sVector2{sway.x, -1} * kExtraLifeMessageSpeed * dt;
        for (auto& line : extraLifeSprites)
            line->position += step;
    }

    // Events and texts fly to the score display; combos rise.
    for (uint16_t i = 0; i < popupCount;)
    {
        sPopup& popup = popups[i];
        popup.timeLeft -= dt;
        if (popup.timeLeft < 0)
        {
            std::move(popups.begin() + i + 1, popups.begin() + popupCount, popups.begin() + i);
            popups[--popupCount] = sPopup{};
            continue;
        }
        if (IsComboPopup(popup.kind))
            popup.position.y -= kPopupSpeed * dt;
        else
        {
            const sVector2 toDisplay = kScoreDisplay - popup.position;
            const float distance = Vec2Length(toDisplay);
            if (distance > 1)
                popup.position += Vec2Normalize(toDisplay) * std::min(kPopupSpeed * dt, distance);
        }
        ++i;
    }
}

void cGame::DestroyTower(cEnemyTower* tower, bool byCatapult)
{
    const sVector2 at = tower->sprite->position;
    if (byCatapult)
    {
        resultCounts[eResultRow_Towers] += 1;
        resultPoints[eResultRow_Towers] += uint32_t(AddScore(500));
        AddPopup(ePopupKind_TowerHit, at.x, at.y, nullptr);
    }
    g_SoundManager->PlaySound("tower_destroy", false);

    // Played once; the frame update deletes it when it has finished.
    auto explosion = std::make_unique<cSprite>();
    explosion->frameWidth = 64;
    explosion->frameHeight = 64;
    explosion->columns = 4;
    explosion->rows = 4;
    explosion->texture = g_TextureManager->GetTexture("explosion.tga");
    explosion->position = at;
    explosion->CreateDeviceObjects();
    explosion->Play(false);
    explosions.push_back(std::move(explosion));

    RemoveEntity(tower, false);
}
