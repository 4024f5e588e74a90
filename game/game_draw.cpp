// The play screen, back to front: the level pictures and the start glow, the capture flash, the wall
// and the marker's line, what lies on the field, the marker, explosions and sparkles; then, with the
// depth test off, the HUD, the popups, the screens and what the screens show beyond their widgets.
// Drawing reads the stage and changes nothing of it but the colours and places of shared sprites.
#include "game/game.h"

#include "framework/font_manager.h"
#include "framework/language.h"
#include "framework/renderer.h"
#include "framework/rounding.h"
#include "framework/sprite.h"
#include "framework/timer.h"
#include "framework/window_container.h"
#include "game/hud_text.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/object_kind.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace
{

constexpr uint32_t kBorderColour = 0xFFE0B87E;
constexpr uint32_t kHudTextColour = 0xFFFFE3B9;
constexpr uint32_t kResultLabelColour = 0xFF930101;
constexpr uint32_t kResultNumberColour = 0xFFFF0000;
constexpr uint8_t kHudFont = 0;
constexpr uint8_t kResultFont = 2;
constexpr uint8_t kPowerUpFont = 3;
constexpr uint8_t kPopupFont = 5;
// The renderer takes at most this many points in one line strip.
constexpr size_t kLineStripPoints = 1000;

uint32_t Alpha(float a)
{
    return uint32_t(a * 255) << 24;
}

// Text centred, right-aligned or starting at a point: a rectangle of no size there, never clipped.
void DrawText(const char* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y)
{
    DrawTextInRect(text, slot, format, colour, x, y, 0, 0, 0);
}

void DrawTextW(const wchar_t* text, uint8_t slot, uint32_t format, uint32_t colour, int x, int y)
{
    DrawTextInRectW(text, slot, format, colour, x, y, 0, 0, 0);
}

bool IsShown(const cWindowContainer& screen)
{
    return !(screen.flags & kWindowHidden);
}

// A strip longer than the renderer takes goes in pieces that share their end points, so no part of it
// is missing.
void DrawLineStrip(const sVector2* points, size_t count, uint32_t colour)
{
    for (size_t first = 0; first + 1 < count; first += kLineStripPoints - 1)
        g_Renderer->DrawLines(ePrimitive::LineStrip, points + first,
                              uint32_t(std::min(count - first, kLineStripPoints)), colour);
}

// The red the start glow adds to the target pixels, 0 outside the glow's time: it rises from 0.2 s
// after the stage start, peaks at 1.2 s and is gone at 2.2 s.
uint32_t StartGlowColour(float glow)
{
    if (!(glow > 0.2f && glow < 2.2f))
        return 0;
    const float k = 1 - std::abs(glow - 1.2f);
    return uint32_t(k * 0.31764707f * 255) << 16;
}

// The level picture drawn once more through the target mask with a constant red, added to what is
// there: only the target pixels (mask alpha 255) light up.
void DrawStartGlow(cGame& game)
{
    const uint32_t red = StartGlowColour(game.stageStartGlow);
    if (!red || !game.targetMaskTexture)
        return;
    cGpuDevice& device = *g_Renderer->GetDevice();
    device.SetConstantColour(red);
    device.SetBlendFactors(eBlend::SrcAlpha, eBlend::One);
    device.SetColourSource(eColourSource::Constant);
    cSprite& picture = *game.levelDesc->image;
    cGpuTexture* own = picture.texture;
    picture.texture = game.targetMaskTexture.get();
    g_Renderer->DrawSprite(picture);
    picture.texture = own;
    device.SetBlendFactors(eBlend::SrcAlpha, eBlend::InvSrcAlpha);
    device.SetColourSource(eColourSource::Texture);
}

void DrawCaptureFlash(cGame& game)
{
    const float a = Clamp((game.sparkleTime - 0.7f) * 2, 0, 1) * 0.9f;
    if (a <= 0)
        return;
    game.flashSprite->SetColour(1, 1, 1, a);
    g_Renderer->DrawSprite(*game.flashSprite);
}

// The tokens and the icons of running power-ups; a timed effect counts down its last three seconds,
// each second's digit fading out.
void DrawPowerUps(const cGame& game)
{
    if (game.powerUps.empty())
        return;
    g_Renderer->SetZEnable(false);
    for (const sPowerUp& record : game.powerUps)
    {
        const cSprite& sprite = *record.sprite;
        g_Renderer->DrawSprite(sprite);
        const float t = record.timeLeft;
        if (!IsTimedPowerUp(record.kind) || t >= 3)
            continue;
        const float fade = t < 1 ? t : t < 2 ? t - 1 : t - 2;
        char digit[16];
        std::snprintf(digit, sizeof digit, "%d", int(t) + 1);
        DrawText(digit, kPowerUpFont, kTextCenter, Alpha(fade) | 0x00EFEF00, int(sprite.position.x),
                 int(sprite.position.y) + 13);
    }
    g_Renderer->SetZEnable(true);
}

// The tutorial's hint path and the black masks over the parts of the field not yet opened.
void DrawTutorialField(const cGame& game)
{
    const sPointList& hint = game.tutorialHintPath;
    DrawLineStrip(hint.points, hint.count, Alpha(std::abs(1 - game.tutorialHintFade)) | 0x00FFCCB7);
    if (game.scriptPage < 17)
        g_Renderer->DrawFilledRect(42, 475, 938, 150, 0xFF000000);
    if (game.scriptPage < 20)
        g_Renderer->DrawFilledRect(651, 36, 330, 589, 0xFF000000);
    if (game.scriptPage < 23)
        g_Renderer->DrawFilledRect(651, 475, 330, 150, 0xFF000000);
}

// Everything that belongs to the loaded level, back to front.
void DrawField(cGame& game)
{
    sLevelDesc& level = *game.levelDesc;
    g_Renderer->SetZEnable(false);
    g_Renderer->DrawSprite(*level.imageB);
    g_Renderer->DrawSprite(*level.image);
    DrawStartGlow(game);
    DrawCaptureFlash(game);
    g_Renderer->SetZEnable(true);

    DrawLineStrip(game.fieldPoints.data(), game.fieldPoints.size(), kBorderColour);
    const cPlayer& player = *game.player;
    // Red blinking to yellow.
    DrawLineStrip(player.GetLinePoints(), player.GetLinePointCount(),
                  0xFFFF0000 | uint32_t(game.lineBlink * 255) << 8);
    if (player.pathIndex < player.pathLength)
    {
        game.destinationCursor->position = player.path[player.pathLength - 1];
        g_Renderer->DrawSprite(*game.destinationCursor);
    }
    DrawPowerUps(game);
    // The black dragons and the boss draw themselves.
    for (const auto& object : level.objects)
        if (object->kind != eObjectKind_BlackDragon && object->kind != eObjectKind_Boss)
            g_Renderer->DrawSprite(*object);
    for (const auto& entity : game.entities)
        entity->DrawExtras();
    if (game.levelNumber == kTutorialLevel)
        DrawTutorialField(game);

    game.markerSprite->SetColour(1, 1, 1, 1 - game.invulnerabilityBlink);
    g_Renderer->DrawSprite(*game.markerSprite);
    if (game.deathExplosion->IsPlaying())
        g_Renderer->DrawSprite(*game.deathExplosion);
    for (const auto& explosion : game.explosions)
        g_Renderer->DrawSprite(*explosion);
}

void DrawPopups(cGame& game)
{
    for (uint16_t i = 0; i < game.popupCount; ++i)
    {
        const sPopup& popup = game.popups[i];
        const float a = Clamp(popup.timeLeft, 0, 1);
        if (popup.kind >= ePopupKind_Combo2 && popup.kind < ePopupKind_Text)
        {
            cSprite& picture = *game.popupPictures[popup.kind];
            picture.SetColour(1, 1, 1, a);
            picture.position = popup.position;
            g_Renderer->DrawSprite(picture);
        }
        else if (popup.kind == ePopupKind_Text)
            DrawText(popup.text, kPopupFont, kTextCenter | kTextVCenter, Alpha(a) | 0x00FFE299,
                     RoundHalfAway(popup.position.x), RoundHalfAway(popup.position.y));
    }
}

// The clock's colour: its own light gold, pure red at the peaks of the countdown blink.
uint32_t ClockColour(float countdownBlink)
{
    const float c = 1 - 2 * countdownBlink;
    return 0xFFFF0000 | uint32_t(c * 0.89f * 255) << 8 | uint32_t(c * 0.72f * 255);
}

void DrawHudTexts(const cGame& game)
{
    const cPlayer& player = *game.player;
    const uint32_t centred = kTextCenter | kTextVCenter;
    DrawText(HudPercentText(game.capturedTargetPixels, game.targetPixels).c_str(), kHudFont, centred,
             kHudTextColour, 848, 706);
    DrawText(HudClockText(game.timeLeft).c_str(), kHudFont, centred, ClockColour(game.countdownBlink), 156, 706);
    char score[16];
    std::snprintf(score, sizeof score, "%u", player.baseScore + player.score);
    DrawText(score, kHudFont, centred, kHudTextColour, 520, 708);
    DrawText(HudStageText(game.levelNumber, game.stageNumber).c_str(), kHudFont, kTextCenter, kHudTextColour, 233,
             714);
    char lives[16];
    std::snprintf(lives, sizeof lives, "%d", player.lives);
    DrawText(lives, kHudFont, kTextCenter, kHudTextColour, 773, 714);
}

// The win screen's rows: label, count, points and the word "points", the first shown row lowest.
void DrawResultRows(const cGame& game, const cWindowContainer& screen)
{
    const int x = int(screen.GetX()), y = int(screen.GetY());
    const sShownResults shown = ShownResultRows(game.resultPoints, kResultRowCount);
    for (int row = 0; row < shown.count; ++row)
    {
        const int r = shown.rows[row];
        const int centreY = y + 236 + (kShownResultRows - 1 - row) * 30;
        DrawTextW(g_Language->Get(g_ResultLabels[r]), kResultFont, kTextVCenter, kResultLabelColour, x + 50,
                  centreY);
        DrawText(ResultCountText(r, game.resultCounts[r]).c_str(), kResultFont, kTextRight | kTextVCenter,
                 kResultNumberColour, x + 338, centreY);
        char points[16];
        std::snprintf(points, sizeof points, "%u", game.resultPoints[r]);
        DrawText(points, kResultFont, kTextRight | kTextVCenter, kResultNumberColour, x + 413, centreY);
        DrawTextW(g_Language->Get("points"), kResultFont, kTextVCenter, kResultLabelColour, x + 421, centreY);
    }
}

// The monster-info screen's extras: the wall beside the trooper's portrait, and the portraits' running
// animation, which moves on only while the screen is drawn.
void DrawMonsterInfoExtras(cGame& game, const cWindowContainer& screen)
{
    if (game.scriptPage == 3)
    {
        const float x = screen.GetX(), y = screen.GetY();
        const sVector2 wall[2] = {{x + 679, y + 81}, {x + 679, y + 209}};
        g_Renderer->DrawLines(ePrimitive::LineStrip, wall, 2, kBorderColour);
        g_Renderer->DrawSprite(*game.monsterPortraits[3]);
    }
    const float dt = g_Timer->GetDelta();
    for (cSprite* portrait : game.monsterPortraits)
        if (!(portrait->flags & SPRITE_HIDDEN))
            portrait->Animate(dt);
}

void DrawExtraLifeMessage(cGame& game)
{
    if (game.extraLifeTime <= 0)
        return;
    const float a = Clamp(game.extraLifeTime, 0, 1);
    for (auto& line : game.extraLifeSprites)
    {
        line->SetColour(1, 1, 1, a);
        g_Renderer->DrawSprite(*line);
    }
}

} // namespace

void cGame::Draw()
{
    if (levelDesc)
        DrawField(*this);
    if (capturedPolygon.count)
        DrawParticles();

    g_Renderer->SetZEnable(false);
    g_Renderer->DrawSprite(*hudSprite);
    if (scoreFlashTime > 0)
    {
        scoreFlashSprite->SetColour(1, 1, 1, 2 * scoreFlashTime);
        g_Renderer->DrawSprite(*scoreFlashSprite);
    }
    DrawPopups(*this);
    DrawHudTexts(*this);
    for (auto& screen : screens)
        screen->Draw();
    if (levelNumber == kTutorialLevel)
        g_Renderer->DrawSprite(*tutorialHint);
    if (IsShown(*screens[eGameScreen_MonsterInfo]))
        DrawMonsterInfoExtras(*this, *screens[eGameScreen_MonsterInfo]);
    else if (IsShown(*screens[eGameScreen_Won]))
        DrawResultRows(*this, *screens[eGameScreen_Won]);
    DrawExtraLifeMessage(*this);
    g_Renderer->SetZEnable(true);
}

void cGame::DrawParticles()
{
    // All in one pass: the sparkles share their picture, and a hundred of them drawn one by one
    // would cost the frame a device draw each.
    std::array<const cSprite*, kSparkleCount> playing;
    size_t count = 0;
    for (const auto& sparkle : sparkles)
        if (sparkle->IsPlaying())
            playing[count++] = sparkle.get();
    g_Renderer->DrawSprites(playing.data(), count);
}

void cGame::DrawProjectile(const sProjectile& projectile, cGpuTexture* texture)
{
    projectileSprite->texture = texture ? texture : bulletTexture;
    projectileSprite->position = projectile.position;
    projectileSprite->rotation = projectile.heading;
    g_Renderer->DrawSprite(*projectileSprite);
}
