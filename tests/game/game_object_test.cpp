// The play-field object itself: what its constructor makes, the entity list's add and remove rules
// and the small accessors.

#include "framework/sprite.h"
#include "game/catapult.h"
#include "game/dragons.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "support/game_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// An entity that tells when it is deleted.
class cProbeEntity : public cEntity
{
  public:
    // The flag is optional. A probe built without one reports nothing, and a probe given one
    // writes to it from its destructor, so the flag must outlive the probe.
    explicit cProbeEntity(bool* deleted = nullptr) : deleted(deleted) {}
    ~cProbeEntity() override
    {
        if (deleted)
            *deleted = true;
    }
    void Update(bool) override {}

  private:
    bool* deleted;
};

class GameObjectTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        // The fresh description starts the object list empty. objects() reads through it without a
        // check, so it has to be in place before a test lists anything.
        game().levelDesc = std::make_unique<sLevelDesc>();
    }
    cGame& game() { return world.Game(); }
    std::vector<std::unique_ptr<cSprite>>& objects() { return game().levelDesc->objects; }

    // A level object of `kind` in the level's list, driven by `entity`, which joins the entity list.
    template <typename T> T* Listed(T* entity, int32_t kind)
    {
        // The level's list owns the sprite and the entity keeps a bare pointer, taken before
        // std::move empties `sprite`. AddEntity gets false because the sprite is already in the
        // list; true would hand it over a second time.
        auto sprite = std::make_unique<cSprite>();
        sprite->kind = kind;
        entity->SetSprite(sprite.get());
        objects().push_back(std::move(sprite));
        game().AddEntity(entity, false);
        return entity;
    }
    bool HoldsSprite(const cSprite* sprite)
    {
        return std::any_of(objects().begin(), objects().end(),
                           [&](const auto& s) { return s.get() == sprite; });
    }

    cGameWorld world;
};

TEST_F(GameObjectTest, ConstructorMakesTheFixedSpritesOfPlay)
{
    cGame& g = game();
    EXPECT_TRUE(g.markerSprite->IsPlaying());
    EXPECT_EQ(g.player->position.x, g.markerSprite->position.x);
    EXPECT_FALSE(g.deathExplosion->IsPlaying());
    EXPECT_EQ(g.popupPictures[3]->frameHeight, 120);
    EXPECT_EQ(g.popupPictures[4]->frameHeight, 70);
    EXPECT_EQ(g.popupPictures[9]->sourceY, 886);
    EXPECT_EQ(g.popupPictures[0]->scaleX, 0.8f);
    EXPECT_EQ(g.extraLifeSprites[1]->sourceY, 615);
    ASSERT_NE(g.flashTexture, nullptr);
    EXPECT_EQ(g.flashSprite->texture, g.flashTexture.get());
    EXPECT_EQ(g.flashSprite->frameWidth, 1024);
    EXPECT_EQ(g.flashSprite->frameHeight, 768);
    EXPECT_EQ(g.sparkles[7]->sourceY, 64); // 32 × (7 mod 5)
    EXPECT_TRUE(g.tutorialHint->flags & SPRITE_HIDDEN);
    // The frame of a plain picture comes from the picture itself.
    EXPECT_GT(g.scoreFlashSprite->frameWidth, 0);
    EXPECT_EQ(g.projectileSprite->texture, g.bulletTexture);
    EXPECT_NE(g.levelLoader, nullptr);
    EXPECT_NE(g.achievementTracker, nullptr);
}

TEST_F(GameObjectTest, AccessorsBeforeAnyStage)
{
    EXPECT_FALSE(game().GetParticle(0)->IsPlaying());
    // An index past the particles is expected to give null, so callers of GetParticle have to be
    // ready for it.
    EXPECT_EQ(game().GetParticle(100), nullptr);
    EXPECT_FALSE(game().IsPlayerDrawing()) << "only the start point on the border";
    game().markerSprite->position = {300, 35};
    EXPECT_EQ(game().GetPlayerPosition().x, 300);
}

TEST_F(GameObjectTest, AddEntityTakesTheSpriteIntoTheLevelOnlyWhenAsked)
{
    auto* quiet = new cProbeEntity();
    quiet->sprite = new cSprite();
    game().AddEntity(quiet, false);
    EXPECT_TRUE(objects().empty());
    // Added with false, the sprite has no owner in the level, so this pointer frees it at the end
    // of the test.
    std::unique_ptr<cSprite> keep(quiet->sprite); // still the test's

    auto* joined = new cProbeEntity();
    joined->sprite = new cSprite();
    game().AddEntity(joined, true);
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0].get(), joined->sprite);
    EXPECT_EQ(game().entities.size(), 2u);
    // The entities go while both sprites still exist: `keep` frees the first one when the test
    // returns, and the level's list frees the second.
    game().entities.clear();
}

TEST_F(GameObjectTest, AVisibleTowerIsHiddenFirstAndRemovedTheSecondTime)
{
    auto* tower = Listed(new cEnemyTower(), eObjectKind_Tower);
    auto* aiming = Listed(new cCatapult(), eObjectKind_Catapult);
    auto* elsewhere = Listed(new cCatapult(), eObjectKind_Catapult);
    // This tower lives on the stack and joins no list. It stands for a target that the removal of
    // another tower must leave alone.
    cEnemyTower other;
    aiming->target = tower;
    elsewhere->target = &other;
    // Saved now because the second removal deletes the tower. After that the pointer is only
    // compared, not followed.
    cSprite* towerSprite = tower->sprite;

    // The first call answers false: the tower is hidden and the catapult aiming at it loses its
    // target, but all 3 entities and the sprite stay listed.
    EXPECT_FALSE(game().RemoveEntity(tower, true));
    EXPECT_TRUE(towerSprite->flags & SPRITE_HIDDEN);
    EXPECT_EQ(aiming->target, nullptr);
    EXPECT_EQ(elsewhere->target, &other);
    EXPECT_EQ(game().entities.size(), 3u);
    EXPECT_TRUE(HoldsSprite(towerSprite));

    // The same call now finds the tower hidden and takes it out for good, so 3 entities become 2
    // and its sprite leaves the level's list.
    EXPECT_TRUE(game().RemoveEntity(tower, true));
    EXPECT_EQ(game().entities.size(), 2u);
    EXPECT_FALSE(HoldsSprite(towerSprite));
    // `other` ends with this function while the catapult lives on until the fixture is destroyed,
    // so the pointer is dropped before it can dangle.
    elsewhere->target = nullptr;
}

TEST_F(GameObjectTest, AVisibleBlackDragonIsOnlyHidden)
{
    auto* dragon = Listed(new cEnemyBlackDragon(), eObjectKind_BlackDragon);
    EXPECT_FALSE(game().RemoveEntity(dragon, true));
    EXPECT_TRUE(dragon->sprite->flags & SPRITE_HIDDEN);
    ASSERT_EQ(game().entities.size(), 1u);
    // The dragon is hidden by now, and false as the second argument takes the entity out but
    // leaves its sprite in the level.
    EXPECT_TRUE(game().RemoveEntity(dragon, false));
    EXPECT_TRUE(game().entities.empty());
    EXPECT_EQ(objects().size(), 1u) << "the sprite stays unless asked for";
}

TEST_F(GameObjectTest, RemovingSwapsInTheLastEntryAndKeepsTheObjectOrder)
{
    bool firstDeleted = false, middleDeleted = false;
    auto* first = Listed(new cProbeEntity(&firstDeleted), eObjectKind_GreenDragon);
    auto* middle = Listed(new cProbeEntity(&middleDeleted), eObjectKind_GreenDragon);
    auto* last = Listed(new cProbeEntity(), eObjectKind_Trooper);
    cSprite* firstSprite = first->sprite;
    cSprite* lastSprite = last->sprite;

    // From first, middle, last the entity list becomes first, last, with the last entry in the
    // freed place. The level's objects close up in their old order, which decides what is found at
    // index 1.
    EXPECT_TRUE(game().RemoveEntity(middle, true));
    EXPECT_TRUE(middleDeleted);
    ASSERT_EQ(game().entities.size(), 2u);
    EXPECT_EQ(game().entities[0].get(), first);
    EXPECT_EQ(game().entities[1].get(), last);
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(objects()[0].get(), firstSprite);
    EXPECT_EQ(objects()[1].get(), lastSprite);

    EXPECT_TRUE(game().RemoveEntity(first, true));
    EXPECT_TRUE(firstDeleted);
    ASSERT_EQ(game().entities.size(), 1u);
    EXPECT_EQ(game().entities[0].get(), last);
    EXPECT_TRUE(game().RemoveEntity(last, false));
    EXPECT_TRUE(game().entities.empty());
}

TEST_F(GameObjectTest, AnEntityNotInTheListLosesNeitherItselfNorItsSprite)
{
    bool deleted = false;
    // A stack object must not be deleted by the game. The probe's flag would show it if
    // RemoveEntity did so for an entity it cannot find in its list.
    cProbeEntity stranger(&deleted);
    auto sprite = std::make_unique<cSprite>();
    stranger.SetSprite(sprite.get());
    objects().push_back(std::move(sprite));
    Listed(new cProbeEntity(), eObjectKind_GreenDragon);

    // The answer is true even though nothing was removed, so true means that the entity is not in
    // the list now, not that this call took it out.
    EXPECT_TRUE(game().RemoveEntity(&stranger, true));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(objects().size(), 2u);
    EXPECT_EQ(game().entities.size(), 1u);
}

TEST_F(GameObjectTest, BossEggCountStopsBelowTheUnlockedValue)
{
    uint8_t& eggs = g_CurrentProfile->achievements[11];
    // Each pair is the count before and after one egg: 253 still steps to 254, 254 stays there,
    // and 255 is neither raised nor wrapped round to 0.
    for (auto [before, after] : {std::pair<int, int>{0, 1}, {253, 254}, {254, 254}, {255, 255}})
    {
        eggs = uint8_t(before);
        game().CountBossEgg();
        EXPECT_EQ(eggs, after) << "from " << before;
    }
}

TEST_F(GameObjectTest, ResetParticlesStopsEverySparkle)
{
    // The sprite, the time and the count are all set by hand, so each zero checked below has to
    // come from ResetParticles.
    game().sparkles[3]->Play(true);
    game().sparkleTime = 1;
    game().activeSparkles = 40;
    game().ResetParticles();
    EXPECT_FALSE(game().sparkles[3]->IsPlaying());
    EXPECT_EQ(game().sparkleTime, 0);
    EXPECT_EQ(game().activeSparkles, 0u);
}

} // namespace
