// The tutorial's script: steps 7 to 27 lead a new player through the tutorial level, from the
// choice of mouse or keyboard to the first real game. A step reshapes the field into the quadrant
// of its lesson, places the marker, brings on the lesson's dragon, tower or power-up, lays a hint
// path and opens the panel with its picture cut from "tutorials.tga". Most steps move on through
// the panel's next button or a capture (the screens and the capture call SetTutorialStep); the two
// click-to-move steps and the on-field hint are watched here every frame.

#include "game/game.h"

#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/dragons.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "game/tower.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace
{

using tPoints = std::span<const sVector2>;

constexpr uint8_t kChoiceStep = 7;
constexpr uint8_t kClickStep = 8;
constexpr uint8_t kFollowStep = 9;
constexpr uint8_t kFollowedStep = 10;
constexpr uint8_t kHintEndStep = 16; // the on-field hint is watched before this step
constexpr uint8_t kDragonStep = 17;
constexpr uint8_t kTowerStep = 20;
constexpr uint8_t kPowerUpStep = 23;
constexpr uint8_t kLastTargetsStep = 26;
constexpr uint8_t kLastStep = 27;

// The field's quadrants, closed. The tutorial opens them one lesson at a time.
constexpr sVector2 kTopStrip[] = {{41, 35}, {980, 35}, {980, 186}, {41, 186}, {41, 35}};
constexpr sVector2 kLeftMiddle[] = {{41, 186}, {650, 186}, {650, 474}, {41, 474}, {41, 186}};
// The bottom left with a block of wall standing up from its bottom edge, for the dragon lesson.
constexpr sVector2 kWallBlock[] = {{520, 624}, {520, 490}, {500, 490}, {500, 624}, {520, 624}};
constexpr sVector2 kBottomLeft[] = {{41, 474},  {650, 474}, {650, 624}, {520, 624}, {520, 490},
                                    {500, 490}, {500, 624}, {41, 624},  {41, 474}};
constexpr sVector2 kRightMiddle[] = {{650, 186}, {980, 186}, {980, 474}, {650, 474}, {650, 186}};
constexpr sVector2 kBottomRight[] = {{650, 474}, {980, 474}, {980, 624}, {650, 624}, {650, 474}};

// A lesson's field: what is counted captured first (the field in play before it, then the extra
// polygon), the new field and the marker's place on its wall.
struct sFieldShape
{
    uint8_t step;
    bool currentFieldCaptured;
    tPoints alsoCaptured;
    tPoints field;
    sVector2 marker;
};

constexpr sFieldShape kFieldShapes[] = {
    {kChoiceStep, false, kTopStrip, kLeftMiddle, {41, 330}},
    {kDragonStep, true, kWallBlock, kBottomLeft, {480, 474}},
    {kTowerStep, true, {}, kRightMiddle, {650, 330}},
    {kPowerUpStep, true, {}, kBottomRight, {700, 474}},
};

// The hint paths drawn on the field: open polylines from the wall, most from the marker's place.
constexpr sVector2 kFirstLineHint[] = {{41, 330}, {130, 330}, {130, 474}};
constexpr sVector2 kDragonHint[] = {{480, 474}, {480, 550}, {500, 550}};
// A box from the right wall round the tower's square (x 820-919, y 280-379; the tower stands at
// (870, 336)): the shortest line that takes it, as the lesson asks, and clear of the tower's body.
// The marker gets there along the wall.
constexpr sVector2 kTowerHint[] = {{980, 270}, {810, 270}, {810, 390}, {980, 390}};
constexpr sVector2 kPowerUpHint[] = {{700, 474}, {700, 550}, {740, 550}, {740, 474}};

struct sHintPath
{
    uint8_t step;
    tPoints points; // empty: the step clears the path
};

constexpr sHintPath kHintPaths[] = {
    {11, kFirstLineHint},
    {12, kFirstLineHint},
    {13, {}},
    {18, kDragonHint},
    {19, {}},
    {21, kTowerHint},
    {22, {}},
    {23, kPowerUpHint},
    {24, {}},
};

// Where a panel's buttons stand: their top a number of pixels above the picture's bottom edge, or
// below its centre.
enum class eButtonRow : uint8_t
{
    AboveBottom,
    BelowCentre,
};

// A lesson's panel: the picture's centre (beside the marker: an offset from the marker's centre,
// its x held at `rightmost`), its frame and its origin in "tutorials.tga", and its button: the next
// button's centre lies dx across from the picture's (at the last step the play button's does, and
// the menu button's as far the other way).
struct sPanel
{
    uint8_t step;
    bool besideMarker;
    sVector2 centre;
    float rightmost;
    int32_t width, height;
    float u, v;
    int32_t dx;
    eButtonRow row;
    int32_t rowOffset;
};

constexpr eButtonRow kAboveBottom = eButtonRow::AboveBottom;
constexpr eButtonRow kBelowCentre = eButtonRow::BelowCentre;

constexpr sPanel kPanels[] = {
    {8, true, {256, 28}, FLT_MAX, 512, 222, 480, 716, 27, kAboveBottom, 42},
    {10, false, {320, 320}, FLT_MAX, 474, 190, 0, 716, 0, kAboveBottom, 42},
    {11, false, {278, 312}, FLT_MAX, 476, 134, 498, 952, 32, kAboveBottom, 42},
    {12, false, {274, 324}, FLT_MAX, 474, 164, 0, 918, 32, kAboveBottom, 42},
    {13, true, {205, -21}, 825, 410, 140, 484, 0, 32, kBelowCentre, 30},
    {14, false, {362, 327}, FLT_MAX, 424, 134, 0, 1093, 0, kAboveBottom, 42},
    {15, false, {416, 312}, FLT_MAX, 356, 140, 0, 150, -16, kAboveBottom, 42},
    {16, false, {390, 386}, FLT_MAX, 418, 140, 366, 150, -32, kBelowCentre, 30},
    {17, false, {378, 365}, FLT_MAX, 476, 194, 0, 1365, 0, kAboveBottom, 42},
    {18, false, {303, 493}, FLT_MAX, 356, 158, 0, 305, -16, kAboveBottom, 42},
    {19, false, {323, 544}, FLT_MAX, 550, 160, 456, 306, -27, kBelowCentre, 33},
    {20, false, {566, 323}, FLT_MAX, 540, 222, 0, 481, 0, kAboveBottom, 42},
    {21, false, {440, 333}, FLT_MAX, 528, 190, 496, 1099, 0, kAboveBottom, 42},
    {22, false, {627, 386}, FLT_MAX, 480, 128, 0, 0, -16, kAboveBottom, 37},
    {23, false, {443, 527}, FLT_MAX, 528, 190, 496, 1302, -16, kAboveBottom, 42},
    {24, false, {503, 503}, FLT_MAX, 418, 158, 576, 482, -20, kAboveBottom, 37},
    {25, false, {512, 329}, FLT_MAX, 476, 274, 0, 1718, 0, kAboveBottom, 42},
    {26, false, {517, 542}, FLT_MAX, 544, 190, 480, 1506, -23, kAboveBottom, 42},
    {kLastStep, false, {512, 360}, FLT_MAX, 476, 132, 0, 1571, 119, kAboveBottom, 42},
};

// The squares of the target mask over targets already captured when the target glow starts again.
constexpr sRect kLeftTargetSquare = {550, 280, 650, 380};
constexpr sRect kRightTargetSquare = {820, 280, 920, 380};

// The lessons' actors.
constexpr sVector2 kDragonStart = {582, 560};
constexpr sVector2 kTowerPlace = {870, 336};
constexpr float kTowerFireDelay = 0.8f;
constexpr sVector2 kPowerUpPlace = {720, 530}; // inside the loop of the power-up hint

// The on-field hint shows once the marker passes this x, and goes past the second.
constexpr float kHintShowX = 220;
constexpr float kHintHideX = 460;
constexpr float kHintFadeCycle = 2;

template <typename T, size_t N> const T* Find(const T (&table)[N], uint8_t step)
{
    for (const T& entry : table)
        if (entry.step == step)
            return &entry;
    return nullptr;
}

bool Inside(const sVector2& point, const std::vector<sVector2>& polygon)
{
    return PointInPolygon(point, polygon.data(), uint32_t(polygon.size()));
}

void SetShown(cWindowButton& button, bool shown)
{
    button.flags = shown ? button.flags & ~kWindowHidden : button.flags | kWindowHidden;
}

void SetHintPath(sPointList& path, tPoints points)
{
    path.Clear();
    if (points.empty())
        return;
    path.points = static_cast<sVector2*>(std::malloc(points.size_bytes()));
    if (!path.points)
        std::abort();
    std::memcpy(path.points, points.data(), points.size_bytes());
    path.count = uint32_t(points.size());
}

// The mask's square is cleared so that the restarted target glow leaves it dark; a mask that does
// not lock keeps it, and the glow starts again all the same.
void ClearTargetSquare(cGame& game, const sRect& square)
{
    sLockedRect locked;
    if (game.targetMaskTexture && game.targetMaskTexture->Lock(&square, &locked) == eGpuResult::Ok)
    {
        const uint32_t width = uint32_t(square.right - square.left);
        for (int32_t y = square.top; y < square.bottom; ++y)
        {
            uint32_t* row = locked.bits + size_t(y - square.top) * (locked.pitch / 4);
            std::fill(row, row + width, 0u);
        }
        game.targetMaskTexture->Unlock();
    }
    game.stageStartGlow = 0;
}

// A lesson's monster or tower: a level object of its own, drawn and deleted with the level's.
std::unique_ptr<cSprite> MakeActorSprite(int32_t kind, const char* picture, const sVector2& position)
{
    auto sprite = std::make_unique<cSprite>();
    sprite->kind = kind;
    sprite->texture = g_TextureManager->GetTexture(picture);
    sprite->position = position;
    return sprite;
}

// The actor of a lesson, given its sprite and added with it to the stage's objects. Only a stage's
// object list can hold the sprite: without a stage nothing is added.
template <typename tActor> tActor* AddActor(cGame& game, std::unique_ptr<cSprite> sprite)
{
    if (!game.levelDesc)
        return nullptr;
    auto* actor = new tActor();
    actor->SetSprite(sprite.release());
    game.AddEntity(actor, true);
    return actor;
}

void AddDragon(cGame& game)
{
    auto sprite = MakeActorSprite(eObjectKind_GreenDragon, "dragon_green.tga", kDragonStart);
    sprite->frameWidth = 64;
    sprite->frameHeight = 64;
    sprite->columns = 10;
    sprite->rows = 1;
    sprite->framesPerSecond = 10;
    sprite->CreateDeviceObjects();
    sprite->Play(true);
    AddActor<cEnemyDragon>(game, std::move(sprite));
}

void AddTower(cGame& game)
{
    // Its frame is the picture's own, taken when the quad is made.
    auto sprite = MakeActorSprite(eObjectKind_Tower, "tower.tga", kTowerPlace);
    sprite->CreateDeviceObjects();
    if (cEnemyTower* tower = AddActor<cEnemyTower>(game, std::move(sprite)))
        tower->fireDelay = kTowerFireDelay;
}

void ReshapeField(cGame& game, const sFieldShape& shape)
{
    if (shape.currentFieldCaptured)
        game.MarkCapturedPixels(game.fieldPoints.data(), uint32_t(game.fieldPoints.size()));
    if (!shape.alsoCaptured.empty())
        game.MarkCapturedPixels(shape.alsoCaptured.data(), uint32_t(shape.alsoCaptured.size()));
    game.fieldPoints.assign(shape.field.begin(), shape.field.end());
    // The line is ended before the marker moves, so that a death before its next move brings it
    // back to its new place, not to where a line started on the old field.
    game.player->CancelLine();
    game.player->SetPosition(shape.marker);
    // A token never ages here: one left on land no longer in play would lie there for good.
    std::erase_if(
        game.powerUps, [&game](const sPowerUp& record)
        { return record.kind == ePowerUpKind_Token && !Inside(record.sprite->position, game.fieldPoints); });
}

void OpenPanel(cGame& game, const sPanel& panel)
{
    const bool last = panel.step == kLastStep;
    game.modal = 1;
    game.screens[eGameScreen_Tutorial]->flags &= ~kWindowHidden;
    // The focus goes to the panel's button without its hovered look.
    game.focusedButton = last ? game.tutorialPlayButton : game.tutorialNextButton;

    sVector2 centre = panel.centre;
    if (panel.besideMarker)
    {
        centre = game.markerSprite->position + panel.centre;
        centre.x = std::min(centre.x, panel.rightmost);
    }
    cSprite& picture = *game.tutorialPicture;
    picture.position = centre;
    picture.frameWidth = panel.width;
    picture.frameHeight = panel.height;
    // Also makes the quad again, with the new frame.
    picture.SetSourceOffset(panel.u, panel.v);

    const float top = panel.row == eButtonRow::AboveBottom
                          ? centre.y + float(panel.height / 2 - panel.rowOffset)
                          : centre.y + float(panel.rowOffset);
    const auto place = [&](cWindowButton& button, int32_t dx)
    { button.SetPosition(centre.x + float(dx - button.GetWidth() / 2), top); };
    if (last)
    {
        place(*game.tutorialPlayButton, panel.dx);
        place(*game.tutorialMenuButton, -panel.dx);
    }
    else
        place(*game.tutorialNextButton, panel.dx);
}

} // namespace

void cGame::SetTutorialStep(uint8_t step)
{
    scriptPage = step;
    if (const sFieldShape* shape = Find(kFieldShapes, step))
        ReshapeField(*this, *shape);

    switch (step)
    {
    case kChoiceStep:
        tutorialHintShown = 0;
        OpenScreen(eGameScreen_ControlChoice);
        break;
    case kDragonStep:
        AddDragon(*this);
        break;
    case kTowerStep:
        ClearTargetSquare(*this, kLeftTargetSquare);
        AddTower(*this);
        break;
    case kPowerUpStep:
        // A death still playing is dropped: it costs no life and the marker stays where it is put.
        deathExplosion->Stop();
        break;
    case kLastTargetsStep:
        ClearTargetSquare(*this, kRightTargetSquare);
        break;
    default:
        break;
    }

    if (const sHintPath* hint = Find(kHintPaths, step))
    {
        SetHintPath(tutorialHintPath, hint->points);
        if (!hint->points.empty())
            tutorialHintFade = 0;
    }
    if (step == kPowerUpStep)
        SpawnPowerUp(kPowerUpPlace);
    if (const sPanel* panel = Find(kPanels, step))
        OpenPanel(*this, *panel);

    const bool last = step == kLastStep;
    SetShown(*tutorialNextButton, !last);
    SetShown(*tutorialPlayButton, last);
    SetShown(*tutorialMenuButton, last);
    tutorialHint->flags |= SPRITE_HIDDEN;
}

void cGame::UpdateTutorial()
{
    tutorialHintFade += g_Timer->GetDelta();
    if (tutorialHintFade > kHintFadeCycle)
        tutorialHintFade = 0;

    // The click-to-move lessons: a click on the wall sets a path, and the marker runs it to its end.
    const bool following = player->pathIndex < player->pathLength;
    if (scriptPage == kClickStep && following)
        SetTutorialStep(kFollowStep);
    else if (scriptPage == kFollowStep && !following)
        SetTutorialStep(kFollowedStep);

    if (scriptPage < kHintEndStep)
    {
        const float x = markerSprite->position.x;
        if (!tutorialHintShown && x > kHintShowX)
        {
            tutorialHint->flags &= ~SPRITE_HIDDEN;
            tutorialHintShown = 1;
        }
        if (tutorialHintShown && x > kHintHideX)
            tutorialHint->flags |= SPRITE_HIDDEN;
    }
}
