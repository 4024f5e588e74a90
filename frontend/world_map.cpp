#include "frontend/menu.h"

#include "framework/geometry.h"
#include "framework/input.h"
#include "framework/music_player.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/profile_store.h"

#include <bit>
#include <cfloat>
#include <cstdio>
#include <cstdlib>

namespace
{

// The capture animation runs this long; its sparkles are the first of the game's.
constexpr float kCaptureSeconds = 1.4f;
constexpr uint32_t kMapSparkles = 15;

// Where each arrow leads from a region (up, down, left, right); the graph ignores availability.
constexpr uint8_t kNoWay = kNoRegion;
constexpr uint8_t kMapGraph[kMapRegionCount][4] = {
    {2, kNoWay, kNoWay, 1}, {3, 0, 0, 4},           {kNoWay, 0, kNoWay, 3}, {kNoWay, 1, 2, 4},
    {5, 1, 3, 7},           {kNoWay, 4, kNoWay, 6}, {kNoWay, 7, 5, 7},      {6, 8, 4, 9},
    {7, kNoWay, 4, 9},      {7, 10, 8, kNoWay},     {9, 11, 11, kNoWay},    {10, kNoWay, kNoWay, 10},
};

int DirectionOfArrow(uint8_t key)
{
    switch (key)
    {
    case KEY_UP:
        return kUp;
    case KEY_DOWN:
        return kDown;
    case KEY_LEFT:
        return kLeft;
    case KEY_RIGHT:
        return kRight;
    default:
        return -1;
    }
}

// The region's markers are centred here, and the keyboard puts the cursor here; it lies inside
// the region's own outline and no other.
sVector2 RegionPoint(uint8_t region)
{
    return {float(g_MapIconAnchors[region][0] + 32), float(g_MapIconAnchors[region][1] + 32)};
}

// Region r completed on the profile's difficulty.
bool Completed(uint8_t region)
{
    return g_CurrentProfile && (g_CurrentProfile->completedMask[CurrentDifficulty()] >> region & 1u);
}

void ShowOverlay(cSprite* overlay, float alpha)
{
    if (!overlay)
        return;
    overlay->flags &= ~SPRITE_HIDDEN;
    overlay->SetColour(1, 1, 1, alpha);
}

} // namespace

void cMenu::BuildRegionOutlines()
{
    uint32_t first = 0;
    for (int r = 0; r < kMapRegionCount; ++r)
    {
        const uint32_t count = g_MapOutlineCounts[r];
        sPointList& outline = outlines[r];
        outline.points = static_cast<sVector2*>(std::malloc(count * sizeof(sVector2)));
        outline.count = outline.points ? count : 0;
        for (uint32_t i = 0; i < outline.count; ++i)
            outline.points[i] = {float(g_MapOutlinePoints[first + i].x),
                                 float(g_MapOutlinePoints[first + i].y)};
        first += count;
    }
}

void cMenu::BuildRegionOverlays()
{
    cWindowContainer& map = *screens[eMenuScreen_WorldMap];
    // The texture manager never fails a request: a missing picture comes back as its error texture.
    const cGpuTexture* missing = g_TextureManager->GetTexture(cTextureManager::kErrorTextureName);
    for (int r = 0; r < kMapRegionCount; ++r)
    {
        char name[16];
        std::snprintf(name, sizeof name, "sz_%d.tga", r + 1);
        cGpuTexture* texture = g_TextureManager->GetTexture(name);
        if (texture == missing)
            continue;
        auto* overlay = new cSprite();
        overlay->texture = texture;
        overlay->position = {float(g_MapOverlayCorners[r][0]) + float(texture->GetWidth()) / 2,
                             float(g_MapOverlayCorners[r][1]) + float(texture->GetHeight()) / 2};
        overlay->flags |= SPRITE_HIDDEN;
        overlay->CreateDeviceObjects();
        map.AddSprite(overlay);
        regionOverlays[r] = overlay;
    }
}

bool cMenu::IsRegionAvailable(uint8_t region) const
{
    const auto c = Completed;
    switch (region)
    {
    case 0:
        return true;
    case 1:
    case 2:
        return c(0);
    case 3:
        return c(1) || c(2);
    case 4:
        return c(1) && c(2) && c(3);
    case 5:
    case 7:
        return c(4);
    case 6:
        return c(5) || c(7);
    case 8:
        return c(4) && c(7);
    case 9:
        return c(5) && c(6) && c(7) && c(8);
    case 10:
        return c(9);
    case 11:
        return c(10);
    default:
        return false;
    }
}

void cMenu::NavigateMap(uint8_t key)
{
    const uint8_t before = selectedRegion;
    const int direction = DirectionOfArrow(key);
    if (direction >= 0 && selectedRegion < kMapRegionCount && kMapGraph[selectedRegion][direction] != kNoWay)
        selectedRegion = kMapGraph[selectedRegion][direction];
    const sVector2 point = RegionPoint(selectedRegion);
    g_Input->SetCursorPosition(int(point.x), int(point.y));
    // The back button would otherwise stay lit once the cursor has jumped off it.
    if (cWindowButton* back = ScreenButton(eMenuScreen_WorldMap, 0))
        back->SetState(kButtonNormal);
    if (selectedRegion != before)
        g_SoundManager->PlaySound("menu_move", false);
}

void cMenu::ShowMap(uint8_t region)
{
    // The story disables the map and enables it again when it closes: the disabled flag stays.
    HideAllScreens();
    screens[eMenuScreen_WorldMap]->flags &= ~kWindowHidden;
    SetFocus(nullptr);
    if (g_Game)
        g_Game->ResetParticles();

    animatedRegion = region < kMapRegionCount ? region : kNoRegion;
    if (animatedRegion != kNoRegion)
    {
        captureTimer = kCaptureSeconds;
        magicPowderPending = 1;
        bboxMin = {FLT_MAX, FLT_MAX};
        bboxMax = {0, 0};
        const sPointList& outline = outlines[animatedRegion];
        for (uint32_t i = 0; i < outline.count; ++i)
        {
            const sVector2& p = outline.points[i];
            bboxMin = {p.x < bboxMin.x ? p.x : bboxMin.x, p.y < bboxMin.y ? p.y : bboxMin.y};
            bboxMax = {p.x > bboxMax.x ? p.x : bboxMax.x, p.y > bboxMax.y ? p.y : bboxMax.y};
        }
    }

    // The animated region's overlay is faded in by the drawing instead.
    for (uint8_t r = 0; r < kMapRegionCount; ++r)
    {
        if (!regionOverlays[r])
            continue;
        if (IsRegionAvailable(r) && r != animatedRegion && Completed(r))
            ShowOverlay(regionOverlays[r], 1.0f);
        else
            regionOverlays[r]->flags |= SPRITE_HIDDEN;
    }

    selectedRegion = kMapRegionCount - 1;
    for (uint8_t r = 0; r + 1 < kMapRegionCount; ++r)
        if (IsRegionAvailable(r) && !Completed(r))
        {
            selectedRegion = r;
            break;
        }
    NavigateMap(0);
    g_MusicPlayer->Play("sound/music/terkep.ogg", 2);
}

uint8_t cMenu::RegionAt(int x, int y) const
{
    const sVector2 point{float(x), float(y)};
    for (uint8_t r = 0; r < kMapRegionCount; ++r)
        if (IsRegionAvailable(r) && PointInPolygon(point, outlines[r].points, outlines[r].count))
            return r;
    return kNoRegion;
}

void cMenu::UpdateCaptureAnimation(float dt)
{
    if (magicPowderPending)
    {
        g_SoundManager->PlaySound("magicPowder", false);
        magicPowderPending = 0;
    }
    captureTimer -= dt;
    const sPointList& outline = outlines[animatedRegion];
    const int width = int(bboxMax.x - bboxMin.x);
    const int height = int(bboxMax.y - bboxMin.y);
    uint32_t count = 0;
    for (uint32_t i = 0; i < kMapSparkles; ++i)
    {
        cSprite* sparkle = g_Game ? g_Game->GetParticle(i) : nullptr;
        if (!sparkle)
            continue;
        if (!sparkle->IsPlaying())
        {
            // No sparkle starts again once the clock has run out.
            if (captureTimer < 0)
                continue;
            sVector2 point;
            do
            {
                // y is drawn before x.
                point.y = float(Rand() % height) + bboxMin.y;
                point.x = float(Rand() % width) + bboxMin.x;
            } while (!PointInPolygon(point, outline.points, outline.count));
            sparkle->position = point;
            sparkle->framesPerSecond = float(Rand() % 200) / 10.0f + 20.0f;
            sparkle->Play(false);
        }
        sparkle->Animate(dt);
        ++count;
    }
    if (count != 0)
        return;
    // However the frames fell, the region ends fully shown, not at the fade's last drawn step.
    ShowOverlay(regionOverlays[animatedRegion], 1.0f);
    animatedRegion = kNoRegion;
}

std::vector<sMapMarker> cMenu::MarkersOf(uint8_t region) const
{
    const sVector2 point = RegionPoint(region);
    if (!Completed(region))
        return {{markerNext.get(), point, 1.0f}};
    // One marker per stage; the last p of them are the perfect ones, whichever stages those were.
    const int stages = g_StagesPerLevel[region];
    const unsigned perfectBits =
        g_CurrentProfile->perfectStages[CurrentDifficulty()][region] & ((1u << stages) - 1);
    const int perfect = std::popcount(perfectBits);
    std::vector<sMapMarker> markers;
    for (int v = 0; v < stages; ++v)
    {
        cSprite* sprite = v >= stages - perfect ? markerPerfect.get() : markerCaptured.get();
        if (v == 0)
        {
            markers.push_back({sprite, point, 1.0f});
            continue;
        }
        // The later stages small, under the first; with three, one to each side.
        const float dx = stages == 3 ? (v == 1 ? 16.0f : -16.0f) : 0.0f;
        markers.push_back({sprite, {point.x + dx, point.y + 33}, 0.6f});
    }
    return markers;
}

void cMenu::DrawMapMarkers()
{
    for (uint8_t r = 0; r < kMapRegionCount; ++r)
    {
        if (!IsRegionAvailable(r))
            continue;
        const float alpha = r == animatedRegion ? 1.0f - Clamp(captureTimer, 0, 1) : 1.0f;
        // The marker pictures are shared: each draw sets its own place, size and colour.
        for (const sMapMarker& marker : MarkersOf(r))
        {
            marker.sprite->position = marker.position;
            marker.sprite->scaleX = marker.sprite->scaleY = marker.scale;
            marker.sprite->SetColour(1, 1, 1, alpha);
            g_Renderer->DrawSprite(*marker.sprite);
        }
        if (r == animatedRegion)
        {
            // The map screen draws the overlay from the next frame on.
            ShowOverlay(regionOverlays[r], alpha);
            if (g_Game)
                g_Game->DrawParticles();
        }
    }
}
