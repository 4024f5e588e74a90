// A capture on the starting field: the split, the choice of the part, what is caught inside, the
// triggers and their catapults, the troopers, the pixels, the flash and the win test.

#include "framework/geometry.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/sprite.h"
#include "framework/window_container.h"
#include "game/catapult.h"
#include "game/dragons.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "game/trooper.h"
#include "support/game_world.h"
#include "support/run_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

using tPolygon = std::vector<sVector2>;

// The field is the rectangle from (41, 35) to (980, 624), 939 × 589 = 553071 pixels. Its edges are
// numbered from 1 in the order of its points: top, right, bottom, left. Right and lower borders
// are exclusive when pixels are counted. After a capture the edges are renumbered from the new
// outline.
class CaptureTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        Reset();
    }
    // A level of nothing but a clear picture, on the starting field.
    void Reset()
    {
        cGame& g = game();
        // A new description drops the objects of the one before. Results, power-ups and screens
        // are left alone, so tests that reset in a loop clear those they need.
        g.levelDesc = std::make_unique<sLevelDesc>();
        g.levelDesc->image = std::make_unique<cSprite>();
        picture = g_Renderer->GetDevice()->CreateTexture(1024, 1024, ePool::Managed);
        // The level's image holds a plain pointer; the fixture's `picture` owns the texture and
        // must outlive its use.
        g.levelDesc->image->texture = picture.get();
        g.fieldPoints.assign(std::begin(kFieldCorners), std::end(kFieldCorners));
        // One target pixel, outside every capture of these tests: no capture wins the stage.
        g.freePixels = kFieldPixelCount - 1;
        g.targetPixels = 1;
        g.levelNumber = 3;
        g.stageNumber = 1;
        g.modal = 0;
    }
    void TearDown() override
    {
        // Entities point to sprites that the level owns, so they go before the level does.
        game().entities.clear();
        game().levelDesc.reset();
    }
    cGame& game() { return world.Game(); }

    // The marker's line as drawn from edge `from` to edge `to`, then the capture.
    void Capture(const tPolygon& line, uint32_t from, uint32_t to)
    {
        cPlayer& marker = *game().player;
        std::copy(line.begin(), line.end(), marker.line.begin());
        // The index of the last point, which is also the number of segments: a line of four points
        // has count 3.
        marker.lineCount = uint32_t(line.size()) - 1;
        marker.drawing = 1;
        game().CaptureArea(from, to);
        marker.CancelLine();
    }
    // Top to bottom edge at x: the part left of it is the smaller one while x < 510.5.
    void CaptureLeftOf(float x) { Capture({{x, 35}, {x, 624}}, 1, 3); }

    // The points are copied out of the game's list, closed as they are there: the first point
    // appears again at the end.
    tPolygon Captured() const
    {
        const sPointList& p = world.Game().capturedPolygon;
        return tPolygon(p.points, p.points + p.count);
    }
    // The level owns the sprite. Its address stays good while the list grows, since only the
    // owning pointers move.
    cSprite* Object(int32_t kind, sVector2 at)
    {
        auto sprite = std::make_unique<cSprite>();
        sprite->kind = kind;
        sprite->position = at;
        sprite->frameWidth = 32;
        game().levelDesc->objects.push_back(std::move(sprite));
        return game().levelDesc->objects.back().get();
    }
    // The game's list owns the entity and the level its sprite. The returned pointer is usable
    // only until a capture removes the entity; after that a test may compare it but not follow it.
    template <typename T> T* Entity(int32_t kind, sVector2 at)
    {
        auto* entity = new T();
        entity->SetSprite(Object(kind, at));
        game().AddEntity(entity, false);
        return entity;
    }
    // The trigger is a mere sprite among the level's objects, not an entity; the catapult knows it
    // by pointer. A capture therefore catches the trigger's position, wherever the catapult
    // stands.
    cCatapult* CatapultWithTrigger(sVector2 catapultAt, sVector2 triggerAt)
    {
        auto* catapult = Entity<cCatapult>(eObjectKind_Catapult, catapultAt);
        catapult->SetTrigger(Object(eObjectKind_CatapultTrigger, triggerAt));
        return catapult;
    }
    // Compares addresses only, so it may be asked about an entity that the capture has already
    // destroyed.
    bool Listed(const cEntity* entity)
    {
        return std::any_of(game().entities.begin(), game().entities.end(),
                           [&](const auto& e) { return e.get() == entity; });
    }
    // The tests use plain indexes: 2 is the area, 3 the zoo mask, 4 the monster count, 5 the
    // power-up count, 8 the boss and 9 the trigger without a tower. 255 means unlocked.
    uint8_t Achievement(int index) const { return g_CurrentProfile->achievements[index]; }

    // Declared before the picture, so the texture is released while the world and its renderer
    // still exist.
    cGameWorld world;
    std::unique_ptr<cGpuTexture> picture;
};

TEST_F(CaptureTest, ALineFromAnEdgeBackToItCapturesThePocket)
{
    const tPolygon pocket = {{100, 35}, {100, 100}, {200, 100}, {200, 35}};
    const tPolygon field = {{41, 35},  {100, 35},  {100, 100}, {200, 100}, {200, 35},
                            {980, 35}, {980, 624}, {41, 624},  {41, 35}};
    // Drawn with the edge's direction and against it, the new field is the same.
    for (bool reversed : {false, true})
    {
        // The first pass has cut the field, and the second must start from the full rectangle
        // again.
        Reset();
        tPolygon line = pocket;
        if (reversed)
            std::reverse(line.begin(), line.end());
        Capture(line, 1, 1);
        EXPECT_EQ(game().fieldPoints, field) << "reversed " << reversed;
        // Only the captured outline keeps the direction of drawing; the remaining field does not
        // depend on it.
        tPolygon closed = line;
        closed.push_back(line[0]);
        EXPECT_EQ(Captured(), closed);
    }
}

TEST_F(CaptureTest, OfTwoEqualPartsTheSecondIsCaptured)
{
    // 510.5 is the exact middle: 510.5 - 41 and 980 - 510.5 are both 469.5. On a tie the part
    // holding the corner (41, 35) stays and the other is taken.
    CaptureLeftOf(510.5f);
    const tPolygon left = {{41, 35}, {510.5f, 35}, {510.5f, 624}, {41, 624}, {41, 35}};
    const tPolygon right = {{980, 35}, {980, 624}, {510.5f, 624}, {510.5f, 35}, {980, 35}};
    EXPECT_EQ(game().fieldPoints, left);
    EXPECT_EQ(Captured(), right);
}

TEST_F(CaptureTest, ALineDrawnEitherWayBetweenTwoEdgesSplitsAlike)
{
    // A line with a step in it, so that a mistake in the order of its inner points would change
    // the outline.
    Capture({{300, 35}, {300, 200}, {250, 200}, {250, 624}}, 1, 3);
    const tPolygon field = game().fieldPoints;
    const tPolygon captured = Captured();
    // Two right corners, four points of the line and the closing point.
    ASSERT_EQ(field.size(), 7u);

    Reset();
    // The same line from its other end, with the two edges swapped to match.
    Capture({{250, 624}, {250, 200}, {300, 200}, {300, 35}}, 3, 1);
    EXPECT_EQ(game().fieldPoints, field);
    EXPECT_EQ(Captured(), captured);
    EXPECT_EQ(captured.front(), (sVector2{41, 35}));
}

TEST_F(CaptureTest, ALineOfNoAreaChangesNothing)
{
    // A value that no capture sets; finding it afterwards shows that the capture stopped before it
    // started the sparkles.
    game().sparkleTime = 0.25f;
    // Both ends lie on the top edge with nothing between, so the pocket has zero area.
    Capture({{100, 35}, {300, 35}}, 1, 1);
    EXPECT_EQ(game().fieldPoints.size(), 5u);
    EXPECT_EQ(game().capturedPolygon.count, 0u);
    EXPECT_EQ(game().sparkleTime, 0.25f);
    EXPECT_EQ(game().resultCounts[eResultRow_LevelScore], 0u);
    EXPECT_EQ(game().capturedFreePixels, 0u);
}

TEST_F(CaptureTest, TheAreaScoresByTheFreePixelsAndTheLargestCaptureIsKept)
{
    // The two counts add up to the whole field, 553071, but are unequal, so the score's divisor
    // and the share's divisor can be told apart.
    game().freePixels = 500000;
    game().targetPixels = 53071;
    CaptureLeftOf(300); // 259 × 589 = 152551 px
    // 152551 / 500000 × 10000, and 152551 of the field's 553071 pixels in per mille.
    EXPECT_EQ(game().resultPoints[eResultRow_LevelScore], 3051u);
    EXPECT_EQ(game().resultCounts[eResultRow_LargestCapture], 275u);
    // The largest capture keeps its points along with its share, so both change together.
    EXPECT_EQ(game().resultPoints[eResultRow_LargestCapture], 3051u);
    ASSERT_GE(game().popupCount, 1);
    EXPECT_EQ(game().popups[0].kind, ePopupKind_Text);
    EXPECT_STREQ(game().popups[0].text, "+3051");

    // A smaller capture adds to the level score but is no larger capture.
    Capture({{400, 624}, {400, 600}, {300, 600}, {300, 624}}, 2, 2);
    // The count is the number of captures. The pocket of 100 × 24 = 2400 pixels adds 2400 / 500000
    // × 10000 = 48 points.
    EXPECT_EQ(game().resultCounts[eResultRow_LevelScore], 2u);
    EXPECT_EQ(game().resultPoints[eResultRow_LevelScore], 3051u + 48u);
    // 2400 of 553071 pixels is 4 per mille, well below 275, so the record stays.
    EXPECT_EQ(game().resultCounts[eResultRow_LargestCapture], 275u);
}

// A picture of next to nothing but targets makes a capture worth more than a signed count holds,
// the more so once multiplied: it adds the most one award can, shown as it is added.
TEST_F(CaptureTest, ACaptureOfAPictureWithNextToNoFreePixelsAddsTheMostOneAwardCan)
{
    const struct
    {
        uint8_t difficulty;
        uint32_t freePixels;
        float left; // the capture: the field left of this x
    } cases[] = {{0, 1, 510}, {1, 1, 300}, {3, 2, 300}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << int(c.difficulty) << ", " << c.freePixels << " free pixels");
        Reset();
        g_CurrentProfile->difficulty = c.difficulty;
        game().freePixels = c.freePixels;
        game().targetPixels = kFieldPixelCount - c.freePixels;
        game().capturedFreePixels = game().capturedTargetPixels = 0;
        game().resultPoints[eResultRow_LevelScore] = 0;
        game().popupCount = 0;
        game().player->score = 0;
        CaptureLeftOf(c.left);
        EXPECT_EQ(game().resultPoints[eResultRow_LevelScore], 2147483520u);
        EXPECT_EQ(game().player->score, 2147483520u);
        ASSERT_GE(game().popupCount, 1);
        EXPECT_STREQ(game().popups[0].text, "+2147483520");
    }
    g_CurrentProfile->difficulty = 0;
}

TEST_F(CaptureTest, TheCapturedPartIsMarkedFlashedAndSparkles)
{
    game().captureMin = {0, 0}; // left from an earlier capture: every box starts afresh
    CaptureLeftOf(300);
    // x 41-299, y 35-623.
    EXPECT_EQ(game().capturedFreePixels, 259u * 589u);
    EXPECT_EQ(game().capturedTargetPixels, 0u);
    EXPECT_EQ(game().resultCounts[eResultRow_LevelScore], 1u);
    EXPECT_EQ(game().sparkleTime, 1.2f);
    EXPECT_EQ(game().activeSparkles, 99u); // 152551 px / 1500, at most 99
    EXPECT_EQ(game().captureMin, (sVector2{41, 35}));
    EXPECT_EQ(game().captureMax, (sVector2{300, 624}));

    cSprite& flash = *game().flashSprite;
    // The flash covers just the captured box: 300 - 41 wide and 624 - 35 high, placed by its
    // centre. Its texture is laid out like the field, hence the source offset of 41.
    EXPECT_EQ(flash.frameWidth, 259);
    EXPECT_EQ(flash.frameHeight, 589);
    EXPECT_EQ(flash.position, (sVector2{41 + 129.5f, 35 + 294.5f}));
    EXPECT_EQ(flash.sourceX, 41);
    sLockedRect locked;
    ASSERT_EQ(game().flashTexture->Lock(nullptr, &locked), eGpuResult::Ok);
    // The pitch is in bytes and a texel has four, so a row is pitch / 4 texels long.
    const auto texel = [&](int x, int y) { return locked.bits[y * (locked.pitch / 4) + x]; };
    EXPECT_EQ(texel(41, 35), 0xFFFFFFFFu);
    // The last column and row inside the part; x 300 already belongs to the remaining field and
    // stays empty.
    EXPECT_EQ(texel(299, 623), 0xFFFFFFFFu);
    EXPECT_EQ(texel(300, 300), 0u);
    game().flashTexture->Unlock();

    // A small capture later, a pocket on the bottom edge (now edge 2): its own box, four sparkles at
    // least.
    const uint32_t free = game().capturedFreePixels;
    Capture({{400, 624}, {400, 600}, {300, 600}, {300, 624}}, 2, 2);
    EXPECT_EQ(game().captureMin, (sVector2{300, 600}));
    // 2400 / 1500 would give a single sparkle; the lower limit makes it four.
    EXPECT_EQ(game().activeSparkles, 4u);
    EXPECT_EQ(game().capturedTargetPixels, 0u) << "x 300 was not in the first part";
    EXPECT_EQ(game().capturedFreePixels - free, 100u * 24u);
    // Pixels met again count as target, since they are opaque now.
    const tPolygon across = {{290, 100}, {310, 100}, {310, 110}, {290, 110}, {290, 100}};
    // The rectangle straddles the old border at x 300: columns 290-299 were made opaque by the
    // first capture, columns 300-309 are still clear. Each half is 10 × 10 pixels. The 5 includes
    // the closing point.
    game().MarkCapturedPixels(across.data(), 5);
    EXPECT_EQ(game().capturedTargetPixels, 10u * 10u);
    EXPECT_EQ(game().capturedFreePixels - free, 100u * 24u + 10u * 10u);
}

TEST_F(CaptureTest, MarkedPixelsOnASmallPicture)
{
    // All pixels share one colour and only (3, 4) is opaque, so alpha alone decides what is a
    // target.
    auto small =
        MakeTexture(*g_Renderer->GetDevice(), 16, 16,
                    [](uint32_t x, uint32_t y) { return (x == 3 && y == 4 ? 0xFF000000u : 0u) | 0x123456; });
    game().levelDesc->image->texture = small.get();
    const tPolygon triangle = {{2, 2}, {10, 2}, {2, 10}, {2, 2}};
    game().MarkCapturedPixels(triangle.data(), 4);
    // Rows 2-9 hold 8, 7, ..., 1 pixels: x + y < 12 strictly, x from 2.
    EXPECT_EQ(game().capturedTargetPixels, 1u);
    // 8 + 7 + ... + 1 = 36 pixels lie inside, less the one that was opaque before.
    EXPECT_EQ(game().capturedFreePixels, 36u - 1u);
    sLockedRect locked;
    ASSERT_EQ(small->Lock(nullptr, &locked), eGpuResult::Ok);
    // Marking fills the alpha and keeps the colour. In row 2 the pixel at x 9 is inside, as 9 + 2
    // < 12, while x 10 lies on the slanted edge and is left clear.
    EXPECT_EQ(locked.bits[2 * 16 + 9], 0xFF123456u);
    EXPECT_EQ(locked.bits[2 * 16 + 10], 0x00123456u);
    EXPECT_EQ(locked.bits[9 * 16 + 2], 0xFF123456u);
    small->Unlock();

    // A polygon beyond the picture cannot be locked and counts nothing.
    const tPolygon beyond = {{20, 20}, {30, 20}, {30, 30}, {20, 20}};
    game().MarkCapturedPixels(beyond.data(), 4);
    EXPECT_EQ(game().capturedFreePixels, 35u);
    // `small` dies at the end of this test, so the level gets the fixture's picture back first.
    game().levelDesc->image->texture = picture.get();
}

TEST_F(CaptureTest, TheWinTestUsesTheSinglePrecisionShare)
{
    // A stage is won when every target pixel is captured, or when the captured pixels of both
    // sorts together exceed 0.97f of all pixels. The share must be exceeded, not just met.
    struct sCase
    {
        uint32_t free, target, capturedFree, capturedTarget;
        bool won;
    } cases[] = {
        {900, 100, 900, 70, false}, // exactly 97 %
        {900, 100, 900, 71, true},  // just above
        {900, 100, 0, 100, true},   // every target pixel
        {500, 0, 1, 0, true},       // a picture without targets
        // 0.97 × 999967 is 969967.99, but 0.97f × 999967 is 969968.0186.
        {999967, 0, 969968, 0, true},
        {999000, 967, 969967, 1, false},
        {999000, 967, 969968, 1, true},
    };
    // In the last three rows the line is 969968.0186. Row two of them captures 969968 and misses,
    // though it would pass in double precision; row three has 969969 and wins. The first, also
    // 969968, wins only because it has no targets.
    for (const sCase& c : cases)
    {
        game().freePixels = c.free;
        game().targetPixels = c.target;
        game().capturedFreePixels = c.capturedFree;
        game().capturedTargetPixels = c.capturedTarget;
        EXPECT_EQ(game().IsStageWon(), c.won) << c.free << " " << c.target << " " << c.capturedFree;
    }
}

TEST_F(CaptureTest, APictureWithoutTargetsIsWonAtTheFirstCapture)
{
    // With no targets there are none left to capture, so the smallest pocket wins.
    game().freePixels = kFieldPixelCount;
    game().targetPixels = 0;
    Capture({{100, 35}, {100, 100}, {200, 100}, {200, 35}}, 1, 1);
    EXPECT_EQ(game().modal, 1);
    EXPECT_FALSE(game().screens[eGameScreen_Won]->flags & kWindowHidden);

    // Not in the tutorial, where a capture only moves the script on: its last panel opens.
    Reset();
    // The reset does not touch the screens, so the win screen opened above has to be hidden again
    // for the check to mean something.
    game().screens[eGameScreen_Won]->flags |= kWindowHidden;
    game().levelNumber = kTutorialLevel;
    game().targetPixels = 0;
    game().scriptPage = 26;
    Capture({{100, 35}, {100, 100}, {200, 100}, {200, 35}}, 1, 1);
    EXPECT_TRUE(game().screens[eGameScreen_Won]->flags & kWindowHidden);
    EXPECT_EQ(game().scriptPage, 27);
}

TEST_F(CaptureTest, WithoutFreePixelsACaptureScoresNoAreaAndWithoutAnyPixelsItIsNoShare)
{
    // The area score divides by the free pixels; with none there must be no score at all and no
    // failure. The share of the field still has the targets to divide by.
    game().freePixels = 0;
    game().targetPixels = 300000;
    CaptureLeftOf(300);
    EXPECT_EQ(game().resultCounts[eResultRow_LevelScore], 0u);
    EXPECT_EQ(game().resultPoints[eResultRow_LargestCapture], 0u);
    EXPECT_EQ(game().sparkleTime, 1.2f) << "the rest of the capture goes on";
    EXPECT_EQ(Achievement(2), 255) << "152551 of 300000 pixels is more than 40 %";

    // A picture that could not be read counts no pixels at all: a capture is then no share of the
    // field, not an endless one.
    g_CurrentProfile->achievements[2] = 0;
    Reset();
    game().freePixels = 0;
    game().targetPixels = 0;
    CaptureLeftOf(300);
    // 152551 over zero pixels would be infinite and pass the 40 % limit; the share has to be taken
    // as 0.
    EXPECT_EQ(Achievement(2), 0);
}

TEST_F(CaptureTest, CaughtEntitiesScoreAndHiddenOnesStayListed)
{
    // One of each kind left of the line and a green dragon to the right of it, which must be
    // untouched.
    auto* black = Entity<cEnemyBlackDragon>(eObjectKind_BlackDragon, {100, 300});
    auto* green = Entity<cEnemyDragon>(eObjectKind_GreenDragon, {150, 300});
    auto* tower = Entity<cEnemyTower>(eObjectKind_Tower, {200, 300});
    auto* bone = Entity<cEnemyBoneDragon>(eObjectKind_BoneDragon, {250, 300});
    auto* outside = Entity<cEnemyDragon>(eObjectKind_GreenDragon, {700, 300});
    // Kept now, because the dragon is destroyed by the capture and cannot be asked for its sprite
    // afterwards.
    cSprite* greenSprite = green->sprite;
    CaptureLeftOf(300);

    EXPECT_EQ(game().resultCounts[eResultRow_Dragons], 3u);
    EXPECT_EQ(game().resultPoints[eResultRow_Dragons], 3u * 2000u);
    EXPECT_EQ(game().resultCounts[eResultRow_Towers], 1u);
    EXPECT_EQ(game().resultPoints[eResultRow_Towers], 3000u);
    // Black dragon and tower are only hidden and remain in the list; green and bone dragons are
    // removed at once.
    EXPECT_TRUE(Listed(black));
    EXPECT_TRUE(black->sprite->flags & SPRITE_HIDDEN);
    EXPECT_TRUE(Listed(tower));
    EXPECT_TRUE(tower->sprite->flags & SPRITE_HIDDEN);
    EXPECT_EQ(game().explosions.size(), 1u) << "the tower's";
    EXPECT_FALSE(Listed(green));
    EXPECT_FALSE(Listed(bone));
    EXPECT_TRUE(Listed(outside));
    // The sprite leaves the level together with its dragon. Only the address is compared.
    EXPECT_TRUE(std::none_of(game().levelDesc->objects.begin(), game().levelDesc->objects.end(),
                             [&](const auto& s) { return s.get() == greenSprite; }));
    // The kinds caught reach the achievement rules: green, bone and black dragons in the zoo.
    EXPECT_EQ(Achievement(3), (1 << 1) | (1 << 6) | (1 << 7));
    // The tower is not a monster, so the count is 3 and not 4.
    EXPECT_EQ(Achievement(4), 3);
}

TEST_F(CaptureTest, TheBossIsCaughtInNoResultRow)
{
    auto* boss = Entity<cEnemyKevrod>(eObjectKind_Boss, {200, 300});
    // The level owns the egg, as the stage start arranges.
    if (cSprite* egg = boss->GetEggSprite())
        game().levelDesc->objects.emplace_back(egg);
    CaptureLeftOf(300);
    EXPECT_FALSE(Listed(boss));
    // The 4000 points for the boss go to the player's score directly, next to the area's points.
    EXPECT_EQ(game().player->score, game().resultPoints[eResultRow_LevelScore] + 4000u);
    // Row 0 is the level score, which the capture does fill, as it does the largest capture
    // skipped below.
    for (int row = 1; row < kResultRowCount; ++row)
    {
        if (row == eResultRow_LargestCapture)
            continue;
        EXPECT_EQ(game().resultCounts[row], 0u) << row;
        EXPECT_EQ(game().resultPoints[row], 0u) << row;
    }
    EXPECT_EQ(Achievement(8), 255) << "the boss caught";
}

TEST_F(CaptureTest, ACapturedTriggerAimsItsCatapultAtTheNearestFreeTower)
{
    // The far tower comes first in the list, so picking by list order would give the wrong one.
    // From the catapult it is about 447 pixels away, the near one about 141.
    auto* far = Entity<cEnemyTower>(eObjectKind_Tower, {900, 500});
    auto* near = Entity<cEnemyTower>(eObjectKind_Tower, {600, 200});
    auto* catapult = CatapultWithTrigger({700, 100}, {100, 100});
    CaptureLeftOf(300);
    EXPECT_EQ(catapult->target, near);
    EXPECT_TRUE(catapult->GetTrigger()->flags & SPRITE_HIDDEN);
    EXPECT_EQ(game().resultCounts[eResultRow_Triggers], 1u);
    EXPECT_NE(Achievement(9), 255) << "every trigger gave its catapult a tower";
    (void)far;
}

TEST_F(CaptureTest, TwoTriggersAndOneFreeTowerLeaveTheSecondCatapultIdle)
{
    auto* tower = Entity<cEnemyTower>(eObjectKind_Tower, {900, 500});
    auto* taken = Entity<cEnemyTower>(eObjectKind_Tower, {800, 500});
    auto* first = CatapultWithTrigger({700, 100}, {100, 100});
    auto* second = CatapultWithTrigger({700, 400}, {100, 400});
    auto* other = Entity<cCatapult>(eObjectKind_Catapult, {500, 500});
    // The tower at (800, 500) is closer to the first catapult, 412 pixels against 447, but already
    // the target of this one and so not free.
    other->target = taken;
    CaptureLeftOf(300);
    EXPECT_EQ(first->target, tower) << "the nearer tower is someone's target already";
    EXPECT_EQ(second->target, nullptr);
    // A trigger is used up and counted even when no tower is left for its catapult.
    EXPECT_TRUE(second->GetTrigger()->flags & SPRITE_HIDDEN);
    EXPECT_EQ(game().resultCounts[eResultRow_Triggers], 2u);
    EXPECT_EQ(Achievement(9), 255) << "a trigger gave no tower";
    other->target = nullptr;
}

TEST_F(CaptureTest, ATriggerWithoutACatapultEndsTheTriggerWalk)
{
    Entity<cEnemyTower>(eObjectKind_Tower, {900, 500});
    // Placed before the other two triggers, as the walk follows the order of the level's objects.
    cSprite* lone = Object(eObjectKind_CatapultTrigger, {100, 100});
    auto* a = CatapultWithTrigger({700, 100}, {100, 200});
    auto* b = CatapultWithTrigger({700, 300}, {100, 300});
    CaptureLeftOf(300);
    // The lone trigger is counted, but the walk stops there: it is not hidden, and the two
    // captured triggers behind it do nothing.
    EXPECT_EQ(game().resultCounts[eResultRow_Triggers], 1u);
    EXPECT_FALSE(lone->flags & SPRITE_HIDDEN);
    EXPECT_FALSE(a->GetTrigger()->flags & SPRITE_HIDDEN);
    EXPECT_FALSE(b->GetTrigger()->flags & SPRITE_HIDDEN);
    EXPECT_EQ(a->target, nullptr);
    EXPECT_EQ(b->target, nullptr);
}

TEST_F(CaptureTest, TroopersTakeTheirSegmentOfTheNewWallOrAreCutOff)
{
    // Top and bottom stand on walls that remain, the corner trooper where the new line meets the
    // top wall, and the last on the left wall that is captured.
    auto* top = Entity<cEnemyTrooper>(eObjectKind_Trooper, {600, 35});
    auto* bottom = Entity<cEnemyTrooper>(eObjectKind_Trooper, {600, 624});
    auto* corner = Entity<cEnemyTrooper>(eObjectKind_Trooper, {300, 35});
    auto* cut = Entity<cEnemyTrooper>(eObjectKind_Trooper, {41, 300});
    CaptureLeftOf(300);
    // The new wall runs (980, 35), (980, 624), (300, 624), (300, 35), (980, 35): segments 0-3.
    EXPECT_EQ(top->wallSegment, 3u);
    EXPECT_EQ(bottom->wallSegment, 1u);
    // (300, 35) ends segment 2 and starts segment 3; the search takes the lower one.
    EXPECT_EQ(corner->wallSegment, 2u) << "the first segment it lies on";
    EXPECT_FALSE(Listed(cut));
    // The trooper that was cut off is scored like a dragon.
    EXPECT_EQ(game().resultCounts[eResultRow_Dragons], 1u);
    EXPECT_EQ(game().entities.size(), 3u);
}

TEST_F(CaptureTest, OnlyTokensAreCollected)
{
    // A running icon stays where its token lay; a later capture there leaves it be.
    for (int32_t kind : {ePowerUpKind_Shield, ePowerUpKind_Token})
    {
        // Results and power-ups outlast the reset, so both are cleared by hand for the second
        // kind.
        Reset();
        game().resultCounts[eResultRow_PowerUps] = 0;
        game().powerUps.clear();
        sPowerUp& record = game().powerUps.emplace_back();
        record.kind = kind;
        record.timeLeft = 4;
        record.sprite = std::make_unique<cSprite>();
        record.sprite->position = {100, 300};
        CaptureLeftOf(300);
        const bool collected = kind == ePowerUpKind_Token;
        EXPECT_EQ(game().resultCounts[eResultRow_PowerUps], collected ? 1u : 0u) << "kind " << kind;
        // Collecting turns the token's record into some running power-up, so its kind changes
        // while a running one keeps its own.
        EXPECT_EQ(game().powerUps[0].kind != kind, collected);
        EXPECT_EQ(Achievement(5), collected ? 1 : 0);
    }
    game().powerUps.clear();
}

TEST_F(CaptureTest, TheTutorialsStepsMoveOnWithTheirCaptures)
{
    // Page 11 skips one and lands on 13 like page 12. Pages 23 and 18 need something caught, which
    // the loop puts in place; page 15 stays, as its condition is not met.
    struct sCase
    {
        uint8_t page;
        uint8_t after;
    } cases[] = {{23, 24}, {11, 13}, {12, 13}, {15, 15}, {18, 19}};
    for (const sCase& c : cases)
    {
        Reset();
        game().levelNumber = kTutorialLevel;
        game().scriptPage = c.page;
        game().powerUps.clear();
        game().entities.clear();
        if (c.page == 23)
        {
            sPowerUp& token = game().powerUps.emplace_back();
            token.sprite = std::make_unique<cSprite>();
            token.sprite->position = {100, 300};
        }
        if (c.page == 18)
            Entity<cEnemyDragon>(eObjectKind_GreenDragon, {150, 300});
        // Page 15 waits for 3780 target pixels, and this picture has none.
        CaptureLeftOf(300);
        EXPECT_EQ(game().scriptPage, c.after) << "page " << int(c.page);
        // The step's panel may open, but never the stage's end.
        EXPECT_TRUE(game().screens[eGameScreen_Won]->flags & kWindowHidden)
            << "a tutorial capture never ends the stage";
    }
    game().powerUps.clear();
}

// A capture that does not qualify leaves the step where it is: one taking no dragon, no token, too
// few targets, too little of the picture, or made at another step than the one that waits for it.
TEST_F(CaptureTest, TheTutorialsStepsWaitForTheCaptureTheyAskFor)
{
    struct sCase
    {
        const char* what;
        uint8_t page;
        std::function<void()> inside; // what lies in the captured part
        uint8_t after;
    };
    const auto none = [] {};
    const auto token = [&](int32_t kind)
    {
        sPowerUp& record = game().powerUps.emplace_back();
        record.kind = kind;
        record.timeLeft = 5;
        record.sprite = std::make_unique<cSprite>();
        record.sprite->position = {100, 300};
    };
    // The captured targets before the capture (the picture has none to add).
    const auto targets = [&](uint32_t captured) { game().capturedTargetPixels = captured; };
    const sCase cases[] = {
        {"a bone dragon", 18,
         [&] {
             Entity<cEnemyBoneDragon>(eObjectKind_BoneDragon, {150, 300});
         },
         19},
        {"a black dragon", 18,
         [&] {
             Entity<cEnemyBlackDragon>(eObjectKind_BlackDragon, {150, 300});
         },
         19},
        {"a tower", 18,
         [&] {
             Entity<cEnemyTower>(eObjectKind_Tower, {150, 300});
         },
         18},
        {"a trooper cut off", 18,
         [&] {
             Entity<cEnemyTrooper>(eObjectKind_Trooper, {41, 300});
         },
         18},
        {"the boss", 18,
         [&]
         {
             // The level owns the egg, as the stage start arranges.
             auto* boss = Entity<cEnemyKevrod>(eObjectKind_Boss, {150, 300});
             game().levelDesc->objects.emplace_back(boss->GetEggSprite());
         },
         18},
        {"a token", 18, [&] { token(ePowerUpKind_Token); }, 18},
        {"a dragon outside", 18,
         [&] {
             Entity<cEnemyDragon>(eObjectKind_GreenDragon, {700, 300});
         },
         18},
        {"a dragon before its lesson", 17,
         [&] {
             Entity<cEnemyDragon>(eObjectKind_GreenDragon, {150, 300});
         },
         17},
        {"no token", 23, none, 23},
        {"a running power-up's icon", 23, [&] { token(ePowerUpKind_ExtraLife); }, 23},
        {"a dragon", 23,
         [&] {
             Entity<cEnemyDragon>(eObjectKind_GreenDragon, {150, 300});
         },
         23},
        {"a token before its lesson", 22, [&] { token(ePowerUpKind_Token); }, 22},
        {"targets reaching 3780", 15, [&] { targets(3780); }, 16},
        {"targets one short of 3780", 15, [&] { targets(3779); }, 15},
        {"3780 targets before their lesson", 14, [&] { targets(3780); }, 14},
        {"a capture that does not win", 26, none, 26},
        {"every target before the last lesson", 25, [&] { targets(1); }, 25},
        {"every target", 26, [&] { targets(1); }, 27},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Reset();
        game().levelNumber = kTutorialLevel;
        game().powerUps.clear();
        game().entities.clear();
        game().capturedFreePixels = game().capturedTargetPixels = 0;
        c.inside();
        // At the step, its panel already closed.
        game().scriptPage = c.page;
        CaptureLeftOf(300);
        EXPECT_EQ(game().scriptPage, c.after);
    }
    game().powerUps.clear();
}

// Every row a capture writes takes the points of Normal (1.5), rounded half away from zero.
TEST_F(CaptureTest, OnNormalEachRowOfACaptureTakesTheMultipliedPoints)
{
    g_CurrentProfile->difficulty = 1;
    game().freePixels = 500000;
    game().targetPixels = 53071;
    Entity<cEnemyDragon>(eObjectKind_GreenDragon, {150, 300});
    Entity<cEnemyTower>(eObjectKind_Tower, {200, 200});
    Entity<cEnemyTower>(eObjectKind_Tower, {700, 500});
    auto* boss = Entity<cEnemyKevrod>(eObjectKind_Boss, {200, 450});
    game().levelDesc->objects.emplace_back(boss->GetEggSprite());
    Entity<cEnemyTrooper>(eObjectKind_Trooper, {41, 300});
    CatapultWithTrigger({700, 100}, {100, 100});
    game().SpawnPowerUp({100, 550});
    // The power-up gives a faster marker, which takes nothing out of the capture.
    for (uint32_t seed = 1;; ++seed)
    {
        SeedRand(seed);
        if (Rand() % 8 + 1 == ePowerUpKind_Speed)
        {
            SeedRand(seed);
            break;
        }
    }
    CaptureLeftOf(300);

    struct sRow
    {
        int row;
        uint32_t count, points;
    };
    const sRow rows[] = {
        // 152551 of 500000 free pixels: 3051 points, 4576.5 on Normal.
        {eResultRow_LevelScore, 1, 4577},
        {eResultRow_LargestCapture, 275, 4577},
        {eResultRow_Dragons, 2, 2 * 3000}, // the green dragon and the trooper cut off
        {eResultRow_Towers, 1, 4500},
        {eResultRow_Triggers, 1, 750},
        {eResultRow_PowerUps, 1, 1500},
        // Five events in one capture step the combo up to 5x: 15000 before the multiplier.
        {eResultRow_Combo, 3, 22500},
    };
    for (const sRow& row : rows)
    {
        EXPECT_EQ(game().resultCounts[row.row], row.count) << "row " << row.row;
        EXPECT_EQ(game().resultPoints[row.row], row.points) << "row " << row.row;
    }
    ASSERT_GE(game().popupCount, 1);
    EXPECT_STREQ(game().popups[0].text, "+4577");
    // The rows, the boss's 4000 and every step of the combo (5000, 7500, 10000, 15000), each × 1.5.
    EXPECT_EQ(game().player->score, 4577u + 6000 + 4500 + 750 + 1500 + 6000 + 7500 + 11250 + 15000 + 22500);
}

TEST_F(CaptureTest, NearestBorderHitTakesTheNearestCrossingAndTheLowerEdgeOnATie)
{
    // A value no crossing gives, so a result that was not written would be noticed.
    sVector2 hit{7, 7};
    // The second argument is an end point, not a direction: the way from x 500 to 0 leaves through
    // the left edge.
    EXPECT_EQ(game().NearestBorderHit({500, 300}, {0, 300}, &hit), 4u);
    EXPECT_EQ(hit, (sVector2{41, 300}));
    // The whole way lies outside the field. 0 means no crossing, and the point is set to (0, 0),
    // not left as it was.
    EXPECT_EQ(game().NearestBorderHit({20, 300}, {0, 300}, &hit), 0u);
    EXPECT_EQ(hit, (sVector2{0, 0}));
    // Through the corner (41, 35), which ends edge 4 and starts edge 1.
    EXPECT_EQ(game().NearestBorderHit({100, 94}, {0, -6}, &hit), 1u);
    EXPECT_EQ(hit, (sVector2{41, 35}));
    // The caller may pass no place for the point when only the edge matters.
    EXPECT_EQ(game().NearestBorderHit({500, 300}, {500, 768}, nullptr), 3u);
}

// The main road on a stage of the pack: the marker runs from its start straight across the field,
// and the smaller part's pixels are counted as the picture file has them.
TEST(CaptureOnAStage, ALineAcrossTheFirstStageCapturesTheSmallerHalf)
{
    cGameWorld world;
    ASSERT_TRUE(world.IsReady());
    cGame& game = world.Game();
    ASSERT_TRUE(game.StartLevel(1, 1));
    cPlayer& marker = *game.player;
    marker.SetSpeed(110);
    // The marker is not drawing before it leaves the wall nor after it arrives. This flag tells
    // the two apart, so the loop ends only on arrival or after 600 frames.
    bool started = false;
    for (int frame = 0; frame < 600 && (!started || marker.drawing); ++frame)
    {
        marker.SetDirection(eDirection_Up);
        marker.Update(1.0f / 60);
        started = started || marker.drawing;
    }
    ASSERT_TRUE(started);
    // If the frame limit ended the loop, the line would still be open and the checks below would
    // mean nothing.
    ASSERT_FALSE(marker.drawing);
    EXPECT_EQ(game.markerSprite->position, (sVector2{512, 35}));

    // 468 × 589 pixels right of the line are fewer than the 471 × 589 left of it.
    const tPolygon left = {{41, 35}, {512, 35}, {512, 624}, {41, 624}, {41, 35}};
    EXPECT_EQ(game.fieldPoints, left);
    // Read from the picture file again, independent of the game, whose own copy has been changed
    // by the capture.
    const sImage picture = testsupport::LoadRunTexture(game.levelDesc->imageName);
    uint32_t target = 0;
    for (int y = 35; y < 624; ++y)
        for (int x = 512; x < 980; ++x)
            target += testsupport::Alpha(picture, x, y) == 255;
    EXPECT_EQ(game.capturedTargetPixels, target);
    // Each pixel of the part is either target or free, so the free ones are the rest of 468 × 589.
    EXPECT_EQ(game.capturedFreePixels, 468u * 589u - target);
    EXPECT_FALSE(game.IsStageWon());
}

} // namespace
