// The tutorial's script on the real tutorial level: the control choice, each step's field, marker,
// actors, hint path and panel, the click-to-move lessons, the on-field hint, the captures that move
// the script on, and a retry starting it again.

#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/dragons.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "support/frame_clock.h"
#include "support/frame_driver.h"
#include "support/game_world.h"
#include "support/instant_fades.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const sVector2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace
{

using tPolygon = std::vector<sVector2>;

const tPolygon kLeftMiddle = {{41, 186}, {650, 186}, {650, 474}, {41, 474}, {41, 186}};
const tPolygon kBottomLeft = {{41, 474},  {650, 474}, {650, 624}, {520, 624}, {520, 490},
                              {500, 490}, {500, 624}, {41, 624},  {41, 474}};
const tPolygon kRightMiddle = {{650, 186}, {980, 186}, {980, 474}, {650, 474}, {650, 186}};
const tPolygon kBottomRight = {{650, 474}, {980, 474}, {980, 624}, {650, 624}, {650, 474}};

// Pixels of an axis-aligned rectangle given by its corners (right and bottom excluded).
constexpr uint32_t Pixels(int left, int top, int right, int bottom)
{
    return uint32_t((right - left) * (bottom - top));
}

class TutorialTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        ASSERT_TRUE(Game().StartLevel(kTutorialLevel, 1));
        Game().SetTutorialStep(7);
    }

    cGame& Game() { return world.Game(); }
    cWindowContainer& Screen(int screen) { return *Game().screens[screen]; }
    cWindowButton* Button(int screen, size_t index)
    {
        return static_cast<cWindowButton*>(Screen(screen).GetChild(index));
    }
    bool Visible(int screen) { return !(Screen(screen).flags & kWindowHidden); }
    static bool Visible(const cWindowButton* button) { return !(button->flags & kWindowHidden); }
    // A click on the button where the player sees it, through its screen.
    void Press(int screen, size_t index)
    {
        cWindowButton* button = Button(screen, index);
        ASSERT_EQ(Screen(screen).HitTest(int(button->GetX()) + 1, int(button->GetY()) + 1, 1), button);
    }
    void PressNext() { Press(eGameScreen_Tutorial, 0); }
    sVector2 Marker() { return Game().markerSprite->position; }
    uint32_t CapturedPixels() { return Game().capturedFreePixels + Game().capturedTargetPixels; }

    // The marker draws a line through `points`, from the wall to one pixel past it, and closes it
    // there.
    void DrawLine(const tPolygon& points)
    {
        cPlayer& player = *Game().player;
        player.CancelLine();
        player.SetPosition(points.front());
        for (size_t i = 0; i < points.size(); ++i)
            player.line[i] = points[i];
        player.lineCount = uint32_t(points.size() - 1);
        player.drawing = 1;
        ASSERT_TRUE(player.CloseLine());
    }

    // The keyboard's way to `step`: each panel closed by its next button, which moves the step on
    // where it does; the other steps are moved on as their event in play would.
    void PlayUpTo(uint8_t step)
    {
        Game().SetTutorialStep(12);
        while (Game().scriptPage < step)
        {
            const uint8_t at = Game().scriptPage;
            PressNext();
            if (Game().scriptPage == at)
                Game().SetTutorialStep(at + 1);
        }
    }

    cGameWorld world;
};

// --- The control choice and the click-to-move lessons ----------------------

TEST_F(TutorialTest, TheTutorialOpensOnTheControlChoiceOverTheLeftMiddleWithTheTopStripCaptured)
{
    EXPECT_EQ(Game().scriptPage, 7);
    EXPECT_EQ(Game().fieldPoints, kLeftMiddle);
    EXPECT_EQ(Marker().x, 41);
    EXPECT_EQ(Marker().y, 330);
    // The strip holds no targets: x 41-979, y 35-185.
    EXPECT_EQ(Game().capturedFreePixels, Pixels(41, 35, 980, 186));
    EXPECT_EQ(Game().capturedTargetPixels, 0u);
    EXPECT_EQ(Game().modal, 1);
    EXPECT_TRUE(Visible(eGameScreen_ControlChoice));
    EXPECT_FALSE(Visible(eGameScreen_Tutorial));
    EXPECT_EQ(Game().focusedButton, Button(eGameScreen_ControlChoice, 0));
    EXPECT_EQ(Game().focusedButton->GetState(), kButtonHovered);
    // The plain level brings no actor of its own: the lessons add theirs.
    EXPECT_TRUE(Game().entities.empty());
}

TEST_F(TutorialTest, TheKeyboardGoesStraightToTheFirstLineWithItsHint)
{
    Press(eGameScreen_ControlChoice, 1);
    EXPECT_FALSE(Visible(eGameScreen_ControlChoice));
    EXPECT_EQ(Game().scriptPage, 12);
    EXPECT_TRUE(Visible(eGameScreen_Tutorial));
    EXPECT_EQ(Game().tutorialPicture->sourceY, 918); // panel 12
    ASSERT_EQ(Game().tutorialHintPath.count, 3u);
    EXPECT_EQ(Game().tutorialHintPath.points[2], (sVector2{130, 474}));
    // Its next button only closes the panel: a capture moves the step on.
    PressNext();
    EXPECT_EQ(Game().scriptPage, 12);
    EXPECT_FALSE(Visible(eGameScreen_Tutorial));
    EXPECT_EQ(Game().modal, 0);
}

TEST_F(TutorialTest, TheMouseLessonsMoveOnWhenAClickPathStartsAndWhenItEnds)
{
    cPlayer& player = *Game().player;
    Press(eGameScreen_ControlChoice, 0);
    EXPECT_EQ(Game().scriptPage, 8);
    EXPECT_TRUE(Visible(eGameScreen_Tutorial));
    PressNext();
    EXPECT_EQ(Game().scriptPage, 8);

    Game().UpdateTutorial();
    EXPECT_EQ(Game().scriptPage, 8);
    player.pathLength = 2;
    player.pathIndex = 0;
    Game().UpdateTutorial();
    EXPECT_EQ(Game().scriptPage, 9);
    EXPECT_FALSE(Visible(eGameScreen_Tutorial)); // step 9 shows no panel
    EXPECT_EQ(Game().modal, 0);
    player.pathIndex = 1;
    Game().UpdateTutorial();
    EXPECT_EQ(Game().scriptPage, 9);
    player.pathIndex = 2;
    Game().UpdateTutorial();
    EXPECT_EQ(Game().scriptPage, 10);
    EXPECT_TRUE(Visible(eGameScreen_Tutorial));
    PressNext();
    EXPECT_EQ(Game().scriptPage, 11);
    EXPECT_EQ(Game().tutorialHintPath.count, 3u);
}

TEST_F(TutorialTest, AClickPathDroppedBeforeItsEndAlsoFinishesTheFollowingLesson)
{
    Game().SetTutorialStep(9);
    Game().player->pathLength = 5;
    Game().player->pathIndex = 1;
    Game().UpdateTutorial();
    EXPECT_EQ(Game().scriptPage, 9);
    Game().player->CancelLine(); // a refused move drops the path as the line's end does
    Game().UpdateTutorial();
    EXPECT_EQ(Game().scriptPage, 10);
}

// --- Panels -----------------------------------------------------------------

// Every panel's cut of the picture, its place and its buttons' places as the lessons' table gives
// them, with the marker where the step finds it.
TEST_F(TutorialTest, EachPanelShowsItsCutOfThePictureWithItsButtonsPlacedBelowIt)
{
    struct sPanel
    {
        uint8_t step;
        sVector2 marker; // where the marker stands when the step starts (steps 8 and 13 follow it)
        sVector2 centre;
        int32_t width, height;
        float u, v;
        float buttonX, buttonY; // the next button, or at the last step the play button
    };
    const std::vector<sPanel> panels = {
        {8, {41, 330}, {297, 358}, 512, 222, 480, 716, 291, 427},
        {10, {41, 330}, {320, 320}, 474, 190, 0, 716, 287, 373},
        {11, {41, 330}, {278, 312}, 476, 134, 498, 952, 277, 337},
        {12, {41, 330}, {274, 324}, 474, 164, 0, 918, 273, 364},
        {13, {130, 474}, {335, 453}, 410, 140, 484, 0, 334, 483},
        {13, {650, 300}, {825, 279}, 410, 140, 484, 0, 824, 309}, // held at x 825
        {14, {41, 330}, {362, 327}, 424, 134, 0, 1093, 329, 352},
        {15, {41, 330}, {416, 312}, 356, 140, 0, 150, 367, 340},
        {16, {41, 330}, {390, 386}, 418, 140, 366, 150, 325, 416},
        {17, {41, 330}, {378, 365}, 476, 194, 0, 1365, 345, 420},
        {18, {480, 474}, {303, 493}, 356, 158, 0, 305, 254, 530},
        {19, {480, 474}, {323, 544}, 550, 160, 456, 306, 263, 577},
        {20, {480, 474}, {566, 323}, 540, 222, 0, 481, 533, 392},
        {21, {650, 330}, {440, 333}, 528, 190, 496, 1099, 407, 386},
        {22, {650, 330}, {627, 386}, 480, 128, 0, 0, 578, 413},
        {23, {650, 330}, {443, 527}, 528, 190, 496, 1302, 394, 580},
        {24, {700, 474}, {503, 503}, 418, 158, 576, 482, 450, 545},
        {25, {700, 474}, {512, 329}, 476, 274, 0, 1718, 479, 424},
        {26, {700, 474}, {517, 542}, 544, 190, 480, 1506, 461, 595},
        {27, {700, 474}, {512, 360}, 476, 132, 0, 1571, 588, 384},
    };
    cGame& game = Game();
    for (const sPanel& p : panels)
    {
        SCOPED_TRACE(testing::Message() << "step " << int(p.step) << " with the marker at " << p.marker.x);
        game.player->SetPosition(p.marker);
        game.SetTutorialStep(p.step);
        const cSprite& picture = *game.tutorialPicture;
        EXPECT_EQ(picture.position, p.centre);
        EXPECT_EQ(picture.frameWidth, p.width);
        EXPECT_EQ(picture.frameHeight, p.height);
        EXPECT_EQ(picture.sourceX, p.u);
        EXPECT_EQ(picture.sourceY, p.v);
        EXPECT_TRUE(picture.flags & SPRITE_MADE);
        EXPECT_TRUE(Visible(eGameScreen_Tutorial));
        EXPECT_EQ(game.modal, 1);

        const bool last = p.step == 27;
        cWindowButton* focus = last ? game.tutorialPlayButton : game.tutorialNextButton;
        EXPECT_EQ(game.focusedButton, focus);
        // The panel's focus has no hovered look.
        EXPECT_EQ(focus->GetState(), kButtonNormal);
        EXPECT_EQ(focus->GetX(), p.buttonX);
        EXPECT_EQ(focus->GetY(), p.buttonY);
        EXPECT_EQ(Visible(game.tutorialNextButton), !last);
        EXPECT_EQ(Visible(game.tutorialPlayButton), last);
        EXPECT_EQ(Visible(game.tutorialMenuButton), last);
        if (last)
        {
            EXPECT_EQ(game.tutorialMenuButton->GetX(), 350);
            EXPECT_EQ(game.tutorialMenuButton->GetY(), 384);
        }
    }
}

// Each panel drawn alone: what shows lies inside its picture's place, fills it, and its button
// answers a click where it is drawn. The frames go to the build folder to be looked at.
TEST_F(TutorialTest, EachPanelDrawsItsPictureWhereItStandsAndItsButtonAnswersThere)
{
    const std::filesystem::path folder = std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "tutorial";
    std::filesystem::create_directories(folder);
    cGame& game = Game();
    for (uint8_t step : {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
    {
        SCOPED_TRACE(testing::Message() << "step " << int(step));
        game.SetTutorialStep(step);
        const sGpuPixels frame = world.Renderer().DrawFrame(
            [&]
            {
                world.Renderer()->DrawSprite(*game.levelDesc->image);
                Screen(eGameScreen_Tutorial).Draw();
            });
        WritePng((folder / ("panel" + std::to_string(step) + ".png")).c_str(), frame);
        const sGpuPixels alone = world.Renderer().DrawFrame([&] { Screen(eGameScreen_Tutorial).Draw(); });
        const sRect lit = LitBounds(alone);
        const cSprite& picture = *game.tutorialPicture;
        const int left = int(picture.position.x) - picture.frameWidth / 2;
        const int top = int(picture.position.y) - picture.frameHeight / 2;
        const int right = std::min(1024, left + picture.frameWidth);
        EXPECT_GE(lit.left, left);
        EXPECT_GE(lit.top, top);
        EXPECT_LE(lit.right, right);
        EXPECT_LE(lit.bottom, top + picture.frameHeight);
        // The cut has a clear margin of a few pixels at most.
        EXPECT_LE(lit.left - left, 4);
        EXPECT_LE(lit.top - top, 4);
        EXPECT_LE(right - lit.right, 4);
        EXPECT_LE(top + picture.frameHeight - lit.bottom, 4);

        cWindowButton* button = step == 27 ? game.tutorialPlayButton : game.tutorialNextButton;
        EXPECT_EQ(Screen(eGameScreen_Tutorial).HitTest(int(button->GetX()) + 2, int(button->GetY()) + 2, 0),
                  button);
        button->SetState(kButtonNormal);
    }
}

TEST_F(TutorialTest, OnlyTheStepsMarkedNextMoveOnByTheNextButton)
{
    // The others wait with the panel closed for their event in play.
    for (uint8_t step : {8, 11, 12, 15, 18, 21, 23, 26})
    {
        SCOPED_TRACE(testing::Message() << "step " << int(step));
        Game().SetTutorialStep(step);
        PressNext();
        EXPECT_EQ(Game().scriptPage, step);
        EXPECT_FALSE(Visible(eGameScreen_Tutorial));
        EXPECT_EQ(Game().modal, 0);
    }
    for (uint8_t step : {10, 13, 14, 16, 17, 19, 20, 22, 24, 25})
    {
        SCOPED_TRACE(testing::Message() << "step " << int(step));
        Game().SetTutorialStep(step);
        PressNext();
        EXPECT_EQ(Game().scriptPage, step + 1);
    }
}

// --- The lessons' fields and actors -----------------------------------------

TEST_F(TutorialTest, TheDragonLessonCountsTheFieldAndTheWallBlockCapturedAndBringsOnAGreenDragon)
{
    PlayUpTo(16);
    const uint32_t before = CapturedPixels();
    Game().SetTutorialStep(17);
    // The left middle (x 41-649, y 186-473), then the block (x 500-519, y 490-623) that lies
    // outside it.
    EXPECT_EQ(CapturedPixels() - before, Pixels(41, 186, 650, 474) + Pixels(500, 490, 520, 624));
    EXPECT_EQ(Game().fieldPoints, kBottomLeft);
    EXPECT_EQ(Marker(), (sVector2{480, 474}));

    ASSERT_EQ(Game().entities.size(), 1u);
    auto* dragon = dynamic_cast<cEnemyDragon*>(Game().entities[0].get());
    ASSERT_NE(dragon, nullptr);
    const cSprite& sprite = *dragon->sprite;
    EXPECT_EQ(sprite.kind, eObjectKind_GreenDragon);
    EXPECT_EQ(sprite.position, (sVector2{582, 560}));
    EXPECT_EQ(sprite.frameWidth, 64);
    EXPECT_EQ(sprite.columns, 10);
    EXPECT_EQ(sprite.rows, 1);
    EXPECT_EQ(sprite.framesPerSecond, 10);
    EXPECT_TRUE(sprite.IsPlaying());
    EXPECT_TRUE(sprite.flags & SPRITE_LOOP);
    // The level draws it with its objects and deletes it with them.
    ASSERT_FALSE(Game().levelDesc->objects.empty());
    EXPECT_EQ(Game().levelDesc->objects.back().get(), &sprite);
}

TEST_F(TutorialTest, TheTowerLessonOpensTheRightMiddleWithATowerAndTheFirstTargetsGlowNoMore)
{
    PlayUpTo(19);
    const uint32_t before = CapturedPixels();
    // The left-middle target square holds the captured stone circle.
    const auto maskAt = [&](int x, int y)
    {
        sLockedRect locked;
        const sRect one{x, y, x + 1, y + 1};
        EXPECT_EQ(Game().targetMaskTexture->Lock(&one, &locked, eTextureLock::ReadOnly), eGpuResult::Ok);
        const uint32_t texel = locked.bits[0];
        Game().targetMaskTexture->Unlock();
        return texel;
    };
    EXPECT_NE(maskAt(600, 330), 0u);
    EXPECT_NE(maskAt(870, 330), 0u);
    Game().stageStartGlow = 2.2f;

    Game().SetTutorialStep(20);
    // The bottom left without its wall block.
    EXPECT_EQ(CapturedPixels() - before, Pixels(41, 474, 650, 624) - Pixels(500, 490, 520, 624));
    EXPECT_EQ(Game().fieldPoints, kRightMiddle);
    EXPECT_EQ(Marker(), (sVector2{650, 330}));
    EXPECT_EQ(maskAt(600, 330), 0u);
    EXPECT_EQ(maskAt(550, 280), 0u);
    EXPECT_EQ(maskAt(649, 379), 0u);
    EXPECT_NE(maskAt(870, 330), 0u);
    EXPECT_EQ(Game().stageStartGlow, 0);

    auto* tower = dynamic_cast<cEnemyTower*>(Game().entities.back().get());
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->sprite->kind, eObjectKind_Tower);
    EXPECT_EQ(tower->sprite->position, (sVector2{870, 336}));
    // Its frame is the picture's own.
    EXPECT_EQ(uint32_t(tower->sprite->frameWidth), g_TextureManager->GetTexture("tower.tga")->GetWidth());
    EXPECT_FALSE(tower->sprite->IsPlaying());
    EXPECT_EQ(tower->fireDelay, 0.8f);
    EXPECT_EQ(Game().levelDesc->objects.back().get(), tower->sprite);

    // The last lesson clears the right-middle square the same way.
    Game().stageStartGlow = 2.2f;
    Game().SetTutorialStep(26);
    EXPECT_EQ(maskAt(870, 330), 0u);
    EXPECT_EQ(Game().stageStartGlow, 0);
}

TEST_F(TutorialTest, ThePowerUpLessonOpensTheBottomRightAndDropsADeathInProgress)
{
    PlayUpTo(22);
    const uint32_t before = CapturedPixels();
    Game().deathExplosion->Play(false);
    Game().SetTutorialStep(23);
    EXPECT_EQ(CapturedPixels() - before, Pixels(650, 186, 980, 474));
    EXPECT_EQ(Game().fieldPoints, kBottomRight);
    EXPECT_EQ(Marker(), (sVector2{700, 474}));
    EXPECT_FALSE(Game().deathExplosion->IsPlaying());
    ASSERT_EQ(Game().tutorialHintPath.count, 4u);
}

TEST_F(TutorialTest, AReshapeTakesAwayTheTokensLeftOutsideTheNewField)
{
    const auto add = [&](int32_t kind, sVector2 at)
    {
        sPowerUp record;
        record.kind = kind;
        record.sprite = std::make_unique<cSprite>();
        record.sprite->position = at;
        record.timeLeft = 20;
        Game().powerUps.push_back(std::move(record));
    };
    PlayUpTo(19);
    add(ePowerUpKind_Token, {300, 300});     // on the left middle, captured now
    add(ePowerUpKind_Token, {800, 300});     // on the right middle, in play now
    add(ePowerUpKind_ExtraLife, {310, 300}); // an icon runs out on its own
    Game().SetTutorialStep(20);
    ASSERT_EQ(Game().powerUps.size(), 2u);
    EXPECT_EQ(Game().powerUps[0].sprite->position.x, 800);
    EXPECT_EQ(Game().powerUps[1].kind, ePowerUpKind_ExtraLife);
}

TEST_F(TutorialTest, HintPathsAreLaidAndClearedByTheirStepsAndLeftAloneByTheOthers)
{
    struct sHint
    {
        uint8_t step;
        std::vector<sVector2> path; // empty: cleared
    };
    const std::vector<sHint> hints = {
        {11, {{41, 330}, {130, 330}, {130, 474}}},
        {13, {}},
        {18, {{480, 474}, {480, 550}, {500, 550}}},
        {19, {}},
        {21, {{980, 270}, {810, 270}, {810, 390}, {980, 390}}},
        {22, {}},
        {23, {{700, 474}, {700, 550}, {740, 550}, {740, 474}}},
        {24, {}},
    };
    for (const sHint& h : hints)
    {
        SCOPED_TRACE(testing::Message() << "step " << int(h.step));
        Game().tutorialHintFade = 1.5f;
        Game().SetTutorialStep(h.step);
        const sPointList& path = Game().tutorialHintPath;
        EXPECT_EQ(std::vector<sVector2>(path.points, path.points + path.count), h.path);
        if (!h.path.empty())
        {
            EXPECT_EQ(Game().tutorialHintFade, 0);
        }
    }
    // A step of its own leaves the path as it was.
    Game().SetTutorialStep(23);
    Game().SetTutorialStep(25);
    EXPECT_EQ(Game().tutorialHintPath.count, 4u);
}

// --- The on-field hint and the fade -------------------------------------------

TEST_F(TutorialTest, TheOnFieldHintShowsOncePastX220BeforeStep16AndGoesPast460)
{
    cGame& game = Game();
    const auto hintShown = [&] { return !(game.tutorialHint->flags & SPRITE_HIDDEN); };
    const auto markerAt = [&](float x)
    {
        game.player->SetPosition({x, 474});
        game.UpdateTutorial();
    };
    game.SetTutorialStep(12);
    markerAt(220);
    EXPECT_FALSE(hintShown());
    markerAt(221);
    EXPECT_TRUE(hintShown());
    markerAt(100); // back to the left: it stays
    EXPECT_TRUE(hintShown());
    markerAt(460);
    EXPECT_TRUE(hintShown());
    markerAt(461);
    EXPECT_FALSE(hintShown());
    markerAt(300);
    EXPECT_FALSE(hintShown()); // once only
    EXPECT_EQ(game.tutorialHintShown, 1);

    // Shown, then a step starts: the step hides it.
    game.SetTutorialStep(7);
    EXPECT_EQ(game.tutorialHintShown, 0);
    markerAt(300);
    EXPECT_TRUE(hintShown());
    game.SetTutorialStep(13);
    EXPECT_FALSE(hintShown());

    // From step 16 on it is never shown.
    game.SetTutorialStep(7);
    game.SetTutorialStep(16);
    markerAt(300);
    EXPECT_FALSE(hintShown());
}

TEST_F(TutorialTest, TheHintPathsFadeRunsOverTwoSecondsAndStartsAgain)
{
    cFrameClock clock;
    clock.Step(0.25);
    Game().tutorialHintFade = 0;
    for (int i = 0; i < 8; ++i)
        Game().UpdateTutorial();
    EXPECT_FLOAT_EQ(Game().tutorialHintFade, 2.0f);
    Game().UpdateTutorial();
    EXPECT_EQ(Game().tutorialHintFade, 0);
}

// --- Captures that move the script on -----------------------------------------

TEST_F(TutorialTest, AnyCaptureInTheFirstLineLessonsMovesOnToStep13BesideTheMarker)
{
    for (uint8_t step : {11, 12})
    {
        SCOPED_TRACE(testing::Message() << "step " << int(step));
        Game().SetTutorialStep(7);
        Game().SetTutorialStep(step);
        PressNext();
        // Not along the hint: a pocket off the top wall.
        DrawLine({{300, 186}, {300, 220}, {340, 220}, {340, 185}});
        EXPECT_EQ(Game().scriptPage, 13);
        EXPECT_EQ(Game().tutorialHintPath.count, 0u);
        EXPECT_EQ(Game().tutorialPicture->position, (Marker() + sVector2{205, -21}));
        EXPECT_EQ(Game().modal, 1);
    }
}

TEST_F(TutorialTest, TheTargetLessonWaitsForACaptureThatBringsTheTargetsTo3780)
{
    PlayUpTo(15);
    PressNext();
    // A slice of the stone circle at (600, 330): too few of its pixels.
    DrawLine({{650, 300}, {630, 300}, {630, 360}, {651, 360}});
    EXPECT_GT(Game().capturedTargetPixels, 0u);
    EXPECT_LT(Game().capturedTargetPixels, 3780u);
    EXPECT_EQ(Game().scriptPage, 15);
    DrawLine({{650, 280}, {555, 280}, {555, 380}, {651, 380}});
    EXPECT_GE(Game().capturedTargetPixels, 3780u);
    EXPECT_EQ(Game().scriptPage, 16);
}

TEST_F(TutorialTest, TheDragonLessonMovesOnWithTheCaptureThatTakesTheDragon)
{
    PlayUpTo(18);
    PressNext();
    cSprite* dragon = Game().entities.at(0)->sprite;
    // Along the hint, to the wall block: the dragon's side is the smaller.
    DrawLine({{480, 474}, {480, 550}, {501, 550}});
    EXPECT_EQ(Game().scriptPage, 19);
    EXPECT_TRUE(Game().entities.empty());
    for (const auto& object : Game().levelDesc->objects)
        EXPECT_NE(object.get(), dragon);
}

TEST_F(TutorialTest, TheTowerLessonWaitsForTheExplosionNotForTheCapture)
{
    PlayUpTo(21);
    PressNext();
    // Land beside the tower, not the tower.
    DrawLine({{980, 200}, {900, 200}, {900, 260}, {981, 260}});
    EXPECT_EQ(Game().scriptPage, 21);
    EXPECT_TRUE(Game().explosions.empty());
    // The tower itself: destroyed and exploding, and the lesson still waits for the explosion's end.
    DrawLine({{980, 316}, {850, 316}, {850, 356}, {981, 356}});
    EXPECT_EQ(Game().scriptPage, 21);
    EXPECT_EQ(Game().explosions.size(), 1u);
    EXPECT_TRUE(Game().entities.back()->sprite->flags & SPRITE_HIDDEN);
}

TEST_F(TutorialTest, TheTowerLessonMovesOnInTheFrameTheTowersExplosionEnds)
{
    cFrameDriver frames;
    PlayUpTo(21);
    PressNext();
    DrawLine({{980, 316}, {850, 316}, {850, 356}, {981, 356}});
    ASSERT_EQ(Game().explosions.size(), 1u);
    int framesToEnd = 0;
    while (!Game().explosions.empty() && framesToEnd < 600)
    {
        EXPECT_EQ(Game().scriptPage, 21);
        frames.Frame();
        ++framesToEnd;
    }
    EXPECT_GT(framesToEnd, 1);
    EXPECT_EQ(Game().scriptPage, 22);
    EXPECT_TRUE(Visible(eGameScreen_Tutorial));
}

TEST_F(TutorialTest, ADeathStillPlayingWhenThePowerUpLessonStartsCostsNoLife)
{
    cFrameDriver frames;
    PlayUpTo(22);
    Game().player->lives = 3;
    // The marker was hit just before: its explosion plays.
    Game().deathExplosion->Play(false);
    PressNext();
    ASSERT_EQ(Game().scriptPage, 23);
    PressNext();
    for (int i = 0; i < 120; ++i)
        frames.Frame();
    EXPECT_EQ(Game().player->lives, 3);
    EXPECT_EQ(Game().diedThisStage, 0);
    EXPECT_EQ(Marker(), (sVector2{700, 474}));
}

TEST_F(TutorialTest, ThePowerUpLessonsTokenIsAnExtraLifeAndItsCaptureMovesOn)
{
    PlayUpTo(23);
    ASSERT_EQ(Game().powerUps.size(), 1u);
    EXPECT_EQ(Game().powerUps[0].kind, ePowerUpKind_Token);
    EXPECT_EQ(Game().powerUps[0].sprite->position, (sVector2{720, 530}));
    PressNext();
    const int32_t lives = Game().player->lives;
    // Round the hint's loop.
    DrawLine({{700, 474}, {700, 550}, {740, 550}, {740, 473}});
    EXPECT_EQ(Game().scriptPage, 24);
    EXPECT_EQ(Game().powerUps.at(0).kind, ePowerUpKind_ExtraLife);
    EXPECT_EQ(Game().player->lives, lives + 1);
}

TEST_F(TutorialTest, TheLastLessonEndsWithTheCaptureThatWinsThePicture)
{
    PlayUpTo(26);
    PressNext();
    DrawLine({{980, 500}, {960, 500}, {960, 520}, {981, 520}});
    EXPECT_EQ(Game().scriptPage, 26);
    // Everything but the last pocket's worth of targets captured.
    Game().capturedTargetPixels = Game().targetPixels;
    DrawLine({{980, 540}, {960, 540}, {960, 560}, {981, 560}});
    EXPECT_EQ(Game().scriptPage, 27);
    EXPECT_TRUE(Visible(eGameScreen_Tutorial));
    // The tutorial never ends the stage itself.
    EXPECT_FALSE(Visible(eGameScreen_Won));
}

// --- Retry ----------------------------------------------------------------------

TEST_F(TutorialTest, RetryFromThePauseScreenStartsTheScriptAgainFromTheControlChoice)
{
    cInstantFades fades;
    PlayUpTo(20);
    PressNext();
    ASSERT_FALSE(Game().entities.empty());
    Game().OpenPauseMenu();
    Press(eGameScreen_Pause, 1);
    EXPECT_EQ(Game().levelNumber, kTutorialLevel);
    EXPECT_EQ(Game().scriptPage, 7);
    EXPECT_EQ(Game().fieldPoints, kLeftMiddle);
    EXPECT_EQ(Game().capturedFreePixels, Pixels(41, 35, 980, 186));
    EXPECT_TRUE(Game().entities.empty());
    EXPECT_TRUE(Visible(eGameScreen_ControlChoice));
    EXPECT_FALSE(Visible(eGameScreen_Pause));
}

} // namespace
