// What the player hears at each event of play: the sound each event starts, the jingle that ends a
// stage once every sound of the stage has stopped, the game track a stage starts and the menu's
// track on the way back to the menu.
#include "framework/application.h"
#include "framework/random.h"
#include "framework/sprite.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/catapult.h"
#include "game/dragons.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/menu_link.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "game/trooper.h"
#include "support/audible_sounds.h"
#include "support/entity_stage.h"
#include "support/game_world.h"
#include "support/instant_fades.h"
#include "support/stand_in_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using tSounds = std::vector<std::string>;

// Drives a real stage and compares the names of the sounds left playing with a written list. Whole
// vectors are compared, so an extra sound, a missing one or a different order fails a case.
// Several cases share one stage within a test, so each of them has to begin with Reset.
class GameSoundsTest : public ::testing::Test
{
  protected:
    // A fatal failure here keeps the test body from running on a world that did not come up.
    void SetUp() override { ASSERT_TRUE(stage.IsReady()); }

    cGame& Game() { return stage.Game(); }

    // The stage as the next event finds it: the starting field in play with the clock well away
    // from its end, nothing on it, nothing playing.
    void Reset()
    {
        cGame& game = Game();
        game.entities.clear();
        game.levelDesc->objects.clear();
        game.powerUps.clear();
        game.explosions.clear();
        game.popupCount = 0;
        // An earlier case may have cut a pocket out of the field, so the outline is put back as
        // well as the counts.
        game.fieldPoints.assign(std::begin(kStartField), std::end(kStartField));
        // The two totals add up to the whole field. With both captured counts at 0, a case's small
        // pocket is counted from nothing instead of on top of the last one.
        game.freePixels = kFieldPixelCount - 1;
        game.targetPixels = 1;
        game.capturedFreePixels = game.capturedTargetPixels = 0;
        game.levelNumber = 3;
        game.stageNumber = 1;
        // Far from both thresholds the cases cross on purpose: 20 s, where the countdown starts,
        // and 0, where the stage is lost.
        game.timeLeft = 100;
        game.powerUpSpawnTime = 100;
        // The screen cases leave this at 1, and the next case needs a stage in play.
        game.modal = 0;
        // A death still running from the case before would otherwise go on into the next one.
        game.deathExplosion->Stop();
        game.invulnerableTime = 0;
        game.player->lives = 3;
        for (auto& screen : game.screens)
            screen->flags |= kWindowHidden;
        stage.EndLine();
        stage.PlaceMarker({512, 624});
        // Comes last, so that a sound started by the steps above is silenced too.
        sounds.Manager().StopInstance(-1);
    }

    // A pocket off the bottom wall, x 300-400, 24 px deep.
    void CaptureBottomPocket()
    {
        // The four points make three segments: up from the bottom wall at x 400, left along y 600,
        // and down to the wall at x 300. Things the cases want captured stand at (350, 610),
        // inside these bounds.
        cPlayer& marker = *Game().player;
        const sVector2 line[] = {{400, 624}, {400, 600}, {300, 600}, {300, 624}};
        std::copy(std::begin(line), std::end(line), marker.line.begin());
        marker.lineCount = 3;
        marker.drawing = 1;
        Game().CaptureArea(3, 3);
        // The line was written straight into the marker, so it is taken away again once the
        // capture has used it.
        marker.CancelLine();
    }
    // One frame of the whole stage.
    void Frame(float seconds)
    {
        // Update takes no time of its own, so the clock has to move first for the frame to last
        // this long.
        stage.Clock().Step(seconds);
        Game().Update();
    }
    sPowerUp& Running(int32_t kind, float timeLeft)
    {
        // A spawned power-up gets a random kind, so the kind and the time left are overwritten
        // with the ones the case needs.
        Game().SpawnPowerUp({500, 300});
        sPowerUp& record = Game().powerUps.back();
        record.kind = kind;
        record.timeLeft = timeLeft;
        return record;
    }
    // Puts the tower 200 px from the catapult in the given direction. Heading 0 finds the catapult
    // already aligned, so it shoots in its first step; heading 90 makes it turn first.
    cCatapult& AimedCatapult(float towerHeading)
    {
        cCatapult& catapult = stage.AddEntity<cCatapult>(eObjectKind_Catapult, {200, 300}, "catapult.tga");
        catapult.target = &stage.AddEntity<cEnemyTower>(
            eObjectKind_Tower, sVector2{200, 300} + HeadingDirection(towerHeading) * 200, "tower.tga");
        return catapult;
    }
    cEnemyKevrod& Boss()
    {
        cEnemyKevrod& boss = stage.AddEntity<cEnemyKevrod>(eObjectKind_Boss, {510, 330}, "kevrod.tga");
        // Reset empties this list, so the egg's sprite has to be added again for each new boss.
        Game().levelDesc->objects.emplace_back(boss.GetEggSprite());
        return boss;
    }
    // A boss whose bolt has just left, crackling.
    cEnemyKevrod& FiringBoss()
    {
        cEnemyKevrod& boss = Boss();
        // Half the length of the step below, so the cooldown runs out within that one step.
        boss.lightningCooldown = 0.005f;
        stage.Step(boss, 0.01f);
        // Shows that the crackle did start, without which a later silence would prove nothing. It
        // is EXPECT because the fatal ASSERT form cannot be used in a function that returns a
        // value.
        EXPECT_EQ(sounds.Playing(), tSounds{"kevrod_fire"});
        return boss;
    }

    // Members are destroyed in reverse order, so the world declared here outlives the sounds that
    // listen to it.
    cEntityStage stage;
    // Made after the world, so that the boss registers its sounds with it.
    cAudibleSounds sounds{
        "player_capture", "player_die",    "catapult_trigger", "catapult_turn",   "catapult_shoot",
        "tower_shoot",    "tower_destroy", "countdown",        "dragon_fireball", "powerup_dissolve",
        "powerup_1",      "powerup_2",     "powerup_3",        "powerup_4",       "powerup_5",
        "powerup_6",      "powerup_7",     "powerup_8",        "scroll"};
};

TEST_F(GameSoundsTest, EachEventOfPlayStartsItsOwnSound)
{
    struct sEvent
    {
        const char* what;
        std::function<void()> happen;
        tSounds heard;
    };
    // The lambdas only describe the events. Each runs in the loop below, after Reset, so what it
    // sets up is not wiped before it is heard.
    const sEvent events[] = {
        {"a capture", [&] { CaptureBottomPocket(); }, {"player_capture"}},
        {"a trigger captured",
         [&]
         {
             cCatapult& catapult = AimedCatapult(90);
             catapult.SetTrigger(stage.AddObject(eObjectKind_CatapultTrigger, {350, 610}));
             CaptureBottomPocket();
         },
         {"catapult_trigger", "player_capture"}},
        {"a tower captured",
         [&]
         {
             stage.AddEntity<cEnemyTower>(eObjectKind_Tower, {350, 610}, "tower.tga");
             CaptureBottomPocket();
         },
         {"player_capture", "tower_destroy"}},
        {"the marker hit",
         [&]
         {
             cEnemyTrooper& trooper = stage.AddEntity<cEnemyTrooper>(eObjectKind_Trooper, {512, 624});
             // Placed exactly on the marker, which Reset leaves at (512, 624), so the first frame
             // finds them touching.
             trooper.wallSegment = 2;
             Frame(0.01f);
         },
         {"player_die"}},
        {"the clock falling under 20 s",
         [&]
         {
             // The 0.002 s frame takes the clock from 20.001 to 19.999 s, so the threshold is
             // crossed within the frame and not merely already passed.
             Game().timeLeft = 20.001f;
             Frame(0.002f);
         },
         {"countdown"}},
        {"a running power-up's last 3 s",
         [&]
         {
             // Crosses 3 s in the same way, from 3.001 to 2.999 s.
             Running(ePowerUpKind_Speed, 3.001f);
             Frame(0.002f);
         },
         {"powerup_dissolve"}},
        {"an extra time's icon at 3 s", // given at once, it does not dissolve with a sound
         [&]
         {
             Running(ePowerUpKind_ExtraTime, 3.001f);
             Frame(0.002f);
         },
         {}},
        {"a tower firing",
         [&]
         {
             cEnemyTower& tower = stage.AddEntity<cEnemyTower>(eObjectKind_Tower, {500, 300}, "tower.tga");
             tower.fireDelay = 0;
             // Gives the tower a line in progress, from the marker's place on the wall to 24 px
             // above it, before its one step.
             stage.DrawLine({{512, 624}, {512, 600}});
             stage.Step(tower, 0.01f);
         },
         {"tower_shoot"}},
        {"a black dragon's volley",
         [&]
         {
             cEnemyBlackDragon& dragon =
                 stage.AddEntity<cEnemyBlackDragon>(eObjectKind_BlackDragon, {510, 330});
             dragon.fireTimer = 0.005f;
             stage.Step(dragon, 0.01f);
         },
         {"dragon_fireball"}},
        {"the boss's bolt",
         [&]
         {
             cEnemyKevrod& boss = Boss();
             boss.lightningCooldown = 0.005f;
             stage.Step(boss, 0.01f);
         },
         {"kevrod_fire"}},
        // The bolt's crackle ends with the bolt: at the wall, on the line, in a capture.
        {"the boss's bolt ending at the wall",
         [&]
         {
             cEnemyKevrod& boss = FiringBoss();
             // Close to the upper wall with heading 0, so that the bolt runs into it within the
             // single step.
             boss.lightning.projectile.position = {500, 40};
             boss.lightning.projectile.heading = 0;
             stage.Step(boss, 0.01f, true);
         },
         {}},
        {"the boss's bolt touching the line",
         [&]
         {
             cEnemyKevrod& boss = FiringBoss();
             // The middle of the segment tested below. The hit test does more than answer: it also
             // ends the bolt, and the crackle with it.
             boss.lightning.projectile.position = {300, 500};
             EXPECT_TRUE(boss.HitsSegment({290, 500}, {310, 500}));
         },
         {}},
        {"the boss's bolt captured",
         [&]
         {
             cEnemyKevrod& boss = FiringBoss();
             // Inside the pocket about to be cut off, so the capture takes the bolt and leaves
             // only its own sound.
             boss.lightning.projectile.position = {350, 610};
             CaptureBottomPocket();
         },
         {"player_capture"}},
        {"the boss laying an egg",
         [&]
         {
             cEnemyKevrod& boss = Boss();
             boss.eggTimer = 0.005f;
             stage.Step(boss, 0.01f);
         },
         {"kevrod_layegg"}},
        {"the boss's egg hatching",
         [&]
         {
             cEnemyKevrod& boss = Boss();
             boss.eggPresent = 1;
             // This timer counts up, unlike the boss's other two: 7.999 s plus the 0.01 s step
             // passes 8 s.
             boss.hatchTimer = 7.999f;
             stage.Step(boss, 0.01f, true);
         },
         {"kevrod_egg"}},
        {"a catapult turning",
         [&]
         {
             cCatapult& catapult = AimedCatapult(90);
             stage.Step(catapult, 0.01f);
         },
         {"catapult_turn"}},
        // Its creak starts in the frame it finds itself aligned, and stops in the next.
        {"a catapult shooting",
         [&]
         {
             cCatapult& catapult = AimedCatapult(0);
             stage.Step(catapult, 0.01f);
         },
         {"catapult_shoot", "catapult_turn"}},
        {"a catapult's shot in flight",
         [&]
         {
             cCatapult& catapult = AimedCatapult(0);
             stage.Step(catapult, 0.01f);
             // The first step has shot and left both sounds playing. They are cleared and the
             // creak alone is started by hand, so the silence after the second step shows that
             // this step stopped it.
             sounds.Manager().StopInstance(-1);
             sounds.Manager().PlayInstance(catapult.turnSound, true);
             stage.Step(catapult, 0.01f);
         },
         {}},
        {"a catapult's shot arriving",
         [&]
         {
             cCatapult& catapult = AimedCatapult(0);
             // Marks the shot as already under way, so the step moves it instead of aiming. Half a
             // pixel is left to the target, which one step covers.
             catapult.fired = 1;
             catapult.shot.position = catapult.target->sprite->position + sVector2{0, 0.5f};
             stage.Step(catapult, 0.01f);
         },
         {"tower_destroy"}},
    };
    for (const sEvent& event : events)
    {
        SCOPED_TRACE(event.what);
        Reset();
        event.happen();
        EXPECT_EQ(sounds.Playing(), event.heard);
    }
}

TEST_F(GameSoundsTest, ACollectedPowerUpPlaysTheSoundOfItsKind)
{
    for (int32_t kind = ePowerUpKind_Speed; kind <= ePowerUpKind_Shield; ++kind)
    {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Reset();
        // Looks for a seed whose first draw gives the wanted kind; kind 3, for example, needs
        // Rand() % 8 to be 2. The search ends because the kinds run from 1 to 8, the values this
        // formula can give.
        for (uint32_t seed = 1;; ++seed)
        {
            SeedRand(seed);
            if (Rand() % 8 + 1 == kind)
            {
                // The trial draw has moved the generator on, so it is seeded again for
                // SpawnPowerUp to get the same first number.
                SeedRand(seed);
                break;
            }
        }
        Game().SpawnPowerUp({500, 300});
        Game().CollectPowerUp(Game().powerUps.back());
        // Guards the seed search: if spawning drew another number before the kind, the sound below
        // would be checked against the wrong kind.
        ASSERT_EQ(Game().powerUps.back().kind, kind);
        EXPECT_EQ(sounds.Playing(), tSounds{"powerup_" + std::to_string(kind)});
    }
}

// A screen over the stage silences every sound of the stage: the ends of the stage under their
// jingle (the win's, or the loss's whichever way the stage is lost), the pause under the stage's own
// music, a monster page with its scroll.
TEST_F(GameSoundsTest, EachScreenOverTheStageSilencesItsSoundsAndTheEndsPlayTheirJingle)
{
    struct sScreen
    {
        const char* what;
        std::function<void()> open;
        tSounds heard;
        const char* track;
    };
    const sScreen screens[] = {
        {"the stage won", [&] { Game().CompleteStage(); }, {}, "win.ogg"},
        {"the last life lost",
         [&]
         {
             // With one life left, the end of this explosion loses the stage. The explosion is
             // started directly, with no monster needed.
             Game().player->lives = 1;
             Game().deathExplosion->Play(false);
             // Frames run only until the explosion ends; the limit of 100 frames, 5 s of play,
             // keeps a stuck one from hanging the test.
             for (int frame = 0; frame < 100 && Game().deathExplosion->IsPlaying(); ++frame)
                 Frame(0.05f);
         },
         {},
         "lose.ogg"},
        {"the clock run out",
         [&]
         {
             // Half the frame's length, so the clock passes 0 within it.
             Game().timeLeft = 0.05f;
             Frame(0.1f);
         },
         {},
         "lose.ogg"},
        {"the pause", [&] { Game().OpenPauseMenu(); }, {}, "game1.ogg"},
        {"a monster page", [&] { Game().ShowMonsterInfo(2); }, {"scroll"}, "game1.ogg"},
    };
    for (const sScreen& screen : screens)
    {
        SCOPED_TRACE(screen.what);
        Reset();
        // Started anew for each case, since the one before may have left a jingle on. The pause
        // and the monster page must leave this track as it is.
        g_MusicPlayer->Play("sound/music/game1.ogg", 2);
        // A catapult creaking and a countdown under way.
        stage.Step(AimedCatapult(90), 0.01f);
        sounds.Manager().PlaySound("countdown", true);
        // Both sounds must really be playing before the screen opens, or the silence afterwards
        // would mean nothing.
        ASSERT_EQ(sounds.Playing(), (tSounds{"catapult_turn", "countdown"}));
        screen.open();
        EXPECT_EQ(Game().modal, 1);
        EXPECT_EQ(sounds.Playing(), screen.heard);
        EXPECT_EQ(sounds.Track(), screen.track);
    }
}

// The screens' ways out of play go back to the menu's own track; a stage start plays a game track.
TEST(GameTracksTest, AStagePlaysAGameTrackAndTheWaysBackToTheMenuPlayTheMenusTrack)
{
    cGameWorld world;
    ASSERT_TRUE(world.IsReady());
    cGame& game = world.Game();
    cAudibleSounds sounds;
    cInstantFades fades;
    cStandInMenu menu;
    // The link points at a local object, so it is cleared at the end of the test before that
    // object is gone.
    g_MenuLink.menu = &menu;
    const auto button = [&](eGameScreen screen, size_t index)
    { return static_cast<cWindowButton*>(game.screens[screen]->GetChild(index)); };

    struct sWayOut
    {
        const char* what;
        uint8_t level;
        eGameScreen screen;
        size_t button;
    };
    const sWayOut ways[] = {
        {"the pause screen's quit", 3, eGameScreen_Pause, 2},
        {"the loss screen's quit", 3, eGameScreen_NoLives, 1},
        {"the end of a bonus level", kBonusLevel, eGameScreen_Won, 0},
        {"the tutorial's menu button", kTutorialLevel, eGameScreen_Tutorial, 2},
    };
    for (const sWayOut& way : ways)
    {
        SCOPED_TRACE(way.what);
        // Each way out starts from a freshly started stage, so the menu's track left by the
        // previous one has to give way to a game track first.
        ASSERT_TRUE(game.StartLevel(kBonusLevel, 1));
        // The game picks the track's number itself, so the expected name is built from the number
        // it recorded.
        EXPECT_EQ(sounds.Track(), "game" + std::to_string(game.lastMusicTrack) + ".ogg");
        // Only the number is changed, to put the button in the situation it belongs to without
        // loading that level.
        game.levelNumber = way.level;
        // Clears the hidden bit alone and leaves the screen's other flags as they were.
        game.screens[way.screen]->flags &= ~kWindowHidden;
        button(way.screen, way.button)->Click();
        EXPECT_EQ(g_CurrentApp, &menu);
        EXPECT_EQ(sounds.Track(), "menu.ogg");
    }
    g_MenuLink = sMenuLink();
    g_CurrentApp = nullptr;
}

} // namespace
