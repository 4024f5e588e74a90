// The world map: which regions are open, their markers and overlays, the keyboard's way between
// regions, the hit areas and the capture animation with the game's sparkles.
#include "framework/input.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "frontend/map_regions.h"
#include "platform/key_codes.h"
#include "support/menu_sounds.h"
#include "support/menu_world.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Each test gets a world of its own, and through it a menu and a profile. Progress is written
// straight into the profile's masks and the menu is then asked what follows from it, so no level
// has to be played.
class WorldMap : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(world.IsReady()); }

    // Sets one bit per region in the mask of the profile's current difficulty, so {0, 2} adds
    // 0b101. It only adds: a test that needs fewer regions must zero the mask first, and a change
    // of difficulty sends later calls to another mask.
    void Complete(std::initializer_list<int> regions)
    {
        for (int r : regions)
            world.Profile().completedMask[world.Profile().difficulty] |= 1u << r;
    }
    // Collects the regions in rising order, so the result compares directly with a list written in
    // that order.
    std::vector<int> OpenRegions() const
    {
        std::vector<int> open;
        for (uint8_t r = 0; r < kMapRegionCount; ++r)
            if (menu.IsRegionAvailable(r))
                open.push_back(r);
        return open;
    }
    // The anchor moved by 32 on both axes. The cursor, the hit areas and the markers are all
    // checked against this one point.
    static sVector2 RegionPoint(int r)
    {
        return {float(g_MapIconAnchors[r][0] + 32), float(g_MapIconAnchors[r][1] + 32)};
    }
    // Reads the hidden flag alone, so an overlay drawn with alpha 0 still counts as shown. The
    // overlay must exist: the pointer is not tested for null.
    bool OverlayShown(int r) const { return !(menu.regionOverlays[r]->flags & SPRITE_HIDDEN); }

    cMenuWorld world;
    // Refers into world, which has to stay declared above it because members are initialised in
    // the order of declaration.
    cMenu& menu = world.Menu();
};

// Each region's rule: open always, when all of its regions are completed, or when any one is.
enum class eRule
{
    Always,
    All,
    Any,
};
struct sAvailability
{
    eRule rule;
    std::vector<int> regions;
};
const sAvailability kAvailability[kMapRegionCount] = {
    {eRule::Always, {}},     {eRule::All, {0}},          {eRule::All, {0}},    {eRule::Any, {1, 2}},
    {eRule::All, {1, 2, 3}}, {eRule::All, {4}},          {eRule::Any, {5, 7}}, {eRule::All, {4}},
    {eRule::All, {4, 7}},    {eRule::All, {5, 6, 7, 8}}, {eRule::All, {9}},    {eRule::All, {10}},
};

uint32_t MaskOf(const std::vector<int>& regions)
{
    uint32_t mask = 0;
    for (int r : regions)
        mask |= 1u << r;
    return mask;
}

TEST_F(WorldMap, EachRegionOpensByItsRuleAndNotWithoutEachOfItsConditions)
{
    constexpr uint32_t kAll = 0xFFF;
    constexpr uint8_t kPlayed = 2;
    struct sCase
    {
        uint8_t region;
        uint32_t completed;
        bool open;
    };
    std::vector<sCase> cases;
    for (uint8_t r = 0; r < kMapRegionCount; ++r)
    {
        const sAvailability& rule = kAvailability[r];
        const uint32_t own = MaskOf(rule.regions);
        switch (rule.rule)
        {
        case eRule::Always:
            cases.push_back({r, 0, true});
            break;
        case eRule::All:
            // Exactly its regions; then every other region completed but one of them.
            cases.push_back({r, own, true});
            for (int needed : rule.regions)
                cases.push_back({r, kAll & ~(1u << needed), false});
            break;
        case eRule::Any:
            // Each of its regions alone; then every other region completed but none of them.
            for (int either : rule.regions)
                cases.push_back({r, 1u << either, true});
            cases.push_back({r, kAll & ~own, false});
            break;
        }
    }
    // Only the profile's own difficulty counts: the others hold the opposite.
    world.Profile().difficulty = kPlayed;
    for (const sCase& c : cases)
    {
        for (uint8_t d = 0; d < 4; ++d)
            world.Profile().completedMask[d] = d == kPlayed ? c.completed : ~c.completed;
        EXPECT_EQ(menu.IsRegionAvailable(c.region), c.open)
            << "region " << int(c.region) << ", completed " << std::hex << c.completed;
    }
    EXPECT_FALSE(menu.IsRegionAvailable(12));
    EXPECT_FALSE(menu.IsRegionAvailable(kNoRegion));
}

// Where each arrow leads from each region (up, down, left, right); -1 leaves the selection.
constexpr int kMapGraph[kMapRegionCount][4] = {
    {2, -1, -1, 1}, {3, 0, 0, 4}, {-1, 0, -1, 3}, {-1, 1, 2, 4},  {5, 1, 3, 7},    {-1, 4, -1, 6},
    {-1, 7, 5, 7},  {6, 8, 4, 9}, {7, -1, 4, 9},  {7, 10, 8, -1}, {9, 11, 11, -1}, {10, -1, -1, 10},
};

TEST_F(WorldMap, EveryArrowAndItsLetterFollowTheRegionGraphAndPutTheCursorOnTheRegionPoint)
{
    // The graph does not look at availability: nothing is open but region 0.
    menu.ShowMap(kNoRegion);
    ASSERT_TRUE(menu.IsVisibleAndEnabled(eMenuScreen_WorldMap));
    const uint8_t keys[4][2] = {{KEY_UP, KEY_W}, {KEY_DOWN, KEY_S}, {KEY_LEFT, KEY_A}, {KEY_RIGHT, KEY_D}};
    cWindowButton* back = menu.ScreenButton(eMenuScreen_WorldMap, 0);
    cMenuSounds sounds;
    for (uint8_t from = 0; from < kMapRegionCount; ++from)
    {
        for (int d = 0; d < 4; ++d)
        {
            const int to = kMapGraph[from][d] < 0 ? from : kMapGraph[from][d];
            for (uint8_t key : keys[d])
            {
                SCOPED_TRACE(testing::Message() << "from " << int(from) << ", key " << int(key));
                menu.selectedRegion = from;
                back->SetState(kButtonHovered);
                g_SoundManager->StopInstance(-1);
                world.PressKey(key);
                EXPECT_EQ(menu.selectedRegion, to);
                // A move is heard; staying put is not.
                EXPECT_EQ(sounds.Heard().moves, to == from ? 0 : 1);
                int x = 0, y = 0;
                g_Input->GetCursorPosition(&x, &y);
                EXPECT_EQ((sVector2{float(x), float(y)}), RegionPoint(to));
                EXPECT_EQ(back->GetState(), kButtonNormal);
            }
        }
    }
    // A code that is no arrow moves nothing.
    menu.selectedRegion = 5;
    menu.NavigateMap(0);
    EXPECT_EQ(menu.selectedRegion, 5);
}

TEST_F(WorldMap, EachRegionPointLiesInItsOwnOutlineOnly)
{
    // Locked regions answer no hit, so all twelve are completed before their points are tried.
    Complete({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (int r = 0; r < kMapRegionCount; ++r)
    {
        const sVector2 point = RegionPoint(r);
        EXPECT_EQ(menu.RegionAt(int(point.x), int(point.y)), r);
    }
    EXPECT_EQ(menu.RegionAt(10, 10), kNoRegion);
    // A locked region is no hit area: with nothing completed only region 0 answers.
    world.Profile().completedMask[0] = 0;
    EXPECT_EQ(menu.RegionAt(int(RegionPoint(1).x), int(RegionPoint(1).y)), kNoRegion);
    EXPECT_EQ(menu.RegionAt(int(RegionPoint(0).x), int(RegionPoint(0).y)), 0);
}

TEST_F(WorldMap, ShowingTheMapSelectsTheFirstOpenRegionNotCompletedAndShowsTheCapturedOnes)
{
    // A new profile: region 0, nothing shown.
    menu.ShowMap(kNoRegion);
    EXPECT_TRUE(menu.IsVisible(eMenuScreen_WorldMap));
    EXPECT_FALSE(menu.IsVisible(eMenuScreen_MainMenu));
    EXPECT_EQ(menu.selectedRegion, 0);
    EXPECT_EQ(menu.focus, nullptr);
    for (int r = 0; r < kMapRegionCount; ++r)
        EXPECT_FALSE(OverlayShown(r));
    const std::vector<sMapMarker> fresh = menu.MarkersOf(0);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].sprite, menu.markerNext.get());
    EXPECT_EQ(fresh[0].position, (sVector2{212, 660}));

    Complete({0, 2});
    menu.ShowMap(kNoRegion);
    // Regions 0 to 3 are open and 0 and 2 are completed, which leaves 1 and 3; the lower one is
    // selected.
    EXPECT_EQ(menu.selectedRegion, 1);
    EXPECT_TRUE(OverlayShown(0));
    EXPECT_TRUE(OverlayShown(2));
    EXPECT_FALSE(OverlayShown(1));
    EXPECT_EQ(menu.regionOverlays[0]->colour, 0xFFFFFFFFu);

    // Everything completed: the selection is the last region, every overlay shown.
    Complete({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    menu.ShowMap(kNoRegion);
    EXPECT_EQ(menu.selectedRegion, 11);
    for (int r = 0; r < kMapRegionCount; ++r)
        EXPECT_TRUE(OverlayShown(r));
}

TEST_F(WorldMap, MarkersShowEachStageAndTheLastOnesArePerfect)
{
    Complete({0, 1, 2, 3, 4, 5, 6, 7, 8});
    const sVector2 nine = RegionPoint(8);
    // Markers are compared by index, so their order counts: the large one, then the small ones.
    // The size assertion leaves only this lambda, before a missing marker could be indexed, and
    // the test goes on with its next call.
    const auto expect = [&](int region, std::vector<sMapMarker> wanted)
    {
        const std::vector<sMapMarker> markers = menu.MarkersOf(uint8_t(region));
        ASSERT_EQ(markers.size(), wanted.size()) << "region " << region;
        for (size_t v = 0; v < wanted.size(); ++v)
        {
            EXPECT_EQ(markers[v].sprite, wanted[v].sprite) << "region " << region << " marker " << v;
            EXPECT_EQ(markers[v].position, wanted[v].position) << "region " << region << " marker " << v;
            EXPECT_EQ(markers[v].scale, wanted[v].scale) << "region " << region << " marker " << v;
        }
    };
    cSprite* captured = menu.markerCaptured.get();
    cSprite* perfect = menu.markerPerfect.get();

    // Three stages, two of them perfect (stages 1 and 3): the two small ones are perfect.
    world.Profile().perfectStages[0][8] = 0b101;
    // The number of perfect stages decides, not which ones they are: two of three turn the last
    // two markers perfect, although the bits are those of stages 1 and 3.
    expect(8, {{captured, nine, 1.0f},
               {perfect, {nine.x + 16, nine.y + 33}, 0.6f},
               {perfect, {nine.x - 16, nine.y + 33}, 0.6f}});
    // One perfect stage: only the left small one; bits past the level's stages do not count.
    world.Profile().perfectStages[0][8] = 0b11000001;
    expect(8, {{captured, nine, 1.0f},
               {captured, {nine.x + 16, nine.y + 33}, 0.6f},
               {perfect, {nine.x - 16, nine.y + 33}, 0.6f}});
    // Two stages: the second small and straight below.
    const sVector2 five = RegionPoint(4);
    world.Profile().perfectStages[0][4] = 0;
    expect(4, {{captured, five, 1.0f}, {captured, {five.x, five.y + 33}, 0.6f}});
    // Region 0 has a single stage, so one perfect bit turns its only marker, the large one,
    // perfect.
    world.Profile().perfectStages[0][0] = 1;
    expect(0, {{perfect, RegionPoint(0), 1.0f}});
}

TEST_F(WorldMap, TheCaptureAnimationFadesTheRegionInAndEndsWithItFullyShown)
{
    Complete({0});
    menu.ShowMap(0);
    EXPECT_EQ(menu.animatedRegion, 0);
    EXPECT_FALSE(OverlayShown(0));
    EXPECT_EQ(menu.bboxMin, (sVector2{43, 477}));
    EXPECT_EQ(menu.bboxMax, (sVector2{318, 697}));

    // Invisible while the clock is above 1, then fading in over a second.
    world.Renderer().DrawFrame([&] { menu.Draw(); });
    EXPECT_TRUE(OverlayShown(0));
    EXPECT_EQ(menu.regionOverlays[0]->colour >> 24, 0u);
    menu.UpdateCaptureAnimation(0.9f);
    EXPECT_EQ(menu.magicPowderPending, 0);
    uint32_t playing = 0;
    // Looks well past the 15 sparkles expected, so that one started in a later slot is noticed
    // too.
    for (uint32_t i = 0; i < 100; ++i)
    {
        const cSprite* sparkle = g_Game->GetParticle(i);
        if (sparkle->IsPlaying())
        {
            ++playing;
            EXPECT_LT(i, 15u);
            // The position must lie in the region's outline, which is stricter than lying in the
            // bounding box checked above.
            EXPECT_TRUE(menu.RegionAt(int(sparkle->position.x), int(sparkle->position.y)) == 0);
        }
    }
    EXPECT_EQ(playing, 15u);
    world.Renderer().DrawFrame([&] { menu.Draw(); });
    // Half of 255, cut to a whole number, is 127: after the 0.9 s update the fade is midway.
    EXPECT_EQ(menu.regionOverlays[0]->colour >> 24, 127u);

    // Frames until the last sparkle has finished.
    for (int frame = 0; frame < 1000 && menu.animatedRegion != kNoRegion; ++frame)
        menu.UpdateCaptureAnimation(1.0f / 60);
    EXPECT_EQ(menu.animatedRegion, kNoRegion);
    EXPECT_LT(menu.captureTimer, 0.0f);
    EXPECT_TRUE(OverlayShown(0));
    EXPECT_EQ(menu.regionOverlays[0]->colour, 0xFFFFFFFFu);
}

TEST_F(WorldMap, OneVeryLongFrameEndsTheAnimationWithTheRegionFullyShown)
{
    // No drawing comes between: the first update after the map opens takes seconds.
    Complete({0, 1});
    menu.ShowMap(1);
    menu.UpdateCaptureAnimation(5.0f);
    EXPECT_EQ(menu.animatedRegion, kNoRegion);
    // With no draw to unhide the overlay, the update that ends the animation has to do it.
    EXPECT_TRUE(OverlayShown(1));
    EXPECT_EQ(menu.regionOverlays[1]->colour, 0xFFFFFFFFu);

    // Showing the map without a region ends a running animation at once.
    menu.ShowMap(0);
    // A short step leaves the animation unfinished, so it is the next ShowMap that must end it,
    // show the region and stop the sparkles.
    menu.UpdateCaptureAnimation(0.1f);
    menu.ShowMap(kNoRegion);
    EXPECT_EQ(menu.animatedRegion, kNoRegion);
    EXPECT_TRUE(OverlayShown(0));
    for (uint32_t i = 0; i < 15; ++i)
        EXPECT_FALSE(g_Game->GetParticle(i)->IsPlaying());
}

TEST_F(WorldMap, MissingOverlayPicturesLeaveTheirRegionsWithout)
{
    // Built again in a folder without pictures, once the pictures loaded before are let go (the
    // map keeps the first overlays, undrawable): every overlay request gets the error texture.
    for (int r = 0; r < kMapRegionCount; ++r)
    {
        // The sprite lets go of its picture before the texture manager unloads it, so the old
        // overlays, still held by the screen, are not left pointing at an unloaded texture.
        menu.regionOverlays[r]->ReleaseDeviceObjects();
        menu.regionOverlays[r]->texture = nullptr;
        // File names count from one: region 0 has sz_1.tga.
        g_TextureManager->Unload(("sz_" + std::to_string(r + 1) + ".tga").c_str());
    }
    cTempFolder empty("dorvek_map_overlays");
    empty.MakeCurrent();
    // The count includes the first overlays, so an unchanged count after the second build means
    // that no sprite was added for a missing picture.
    const size_t spritesBefore = menu.Screen(eMenuScreen_WorldMap).GetSpriteCount();
    menu.regionOverlays = {};
    menu.BuildRegionOverlays();
    for (cSprite* overlay : menu.regionOverlays)
        EXPECT_EQ(overlay, nullptr);
    EXPECT_EQ(menu.Screen(eMenuScreen_WorldMap).GetSpriteCount(), spritesBefore);

    // The map goes on without them, animation and all.
    Complete({0});
    // From here the overlay pointers are null, and opening the map, drawing it and finishing the
    // animation must all cope with that.
    menu.ShowMap(0);
    world.Renderer().DrawFrame([&] { menu.Draw(); });
    menu.UpdateCaptureAnimation(5.0f);
    EXPECT_EQ(menu.animatedRegion, kNoRegion);
}

} // namespace
