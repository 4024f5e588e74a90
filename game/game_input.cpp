// The game's input, once per frame before the update: the open screen's navigation, or the marker's
// direction from the keys or the steering mouse, or a click path along the wall.
#include "game/game.h"

#include "framework/input.h"
#include "framework/rounding.h"
#include "framework/sprite.h"
#include "framework/window_button.h"
#include "framework/window_container.h"

#include <cfloat>
#include <cstdlib>

namespace
{

// The mouse must move more than this many of its own units on an axis in one frame to steer.
constexpr int kSteerThreshold = 1;
// A steering turn away from the remembered direction needs more than this along the new axis.
constexpr int kTurnThreshold = 5;

bool AnyKeyPressed(uint8_t a, uint8_t b)
{
    return g_Input->KeyPressed(a) || g_Input->KeyPressed(b);
}

bool AnyKeyDown(uint8_t a, uint8_t b)
{
    return g_Input->KeyDown(a) || g_Input->KeyDown(b);
}

eDirection DirectionOfKey(uint8_t key)
{
    switch (key)
    {
    case KEY_UP: return eDirection_Up;
    case KEY_DOWN: return eDirection_Down;
    case KEY_LEFT: return eDirection_Left;
    case KEY_RIGHT: return eDirection_Right;
    default: return eDirection_None;
    }
}

float Distance(const sVector2& a, const sVector2& b)
{
    return Vec2Length(b - a);
}

// Field edges are numbered 1..count-1; going round, the one after the last is 1 and the one before 1
// is the last.
uint32_t NextEdge(uint32_t edge, uint32_t pointCount)
{
    return edge + 1 < pointCount ? edge + 1 : 1;
}

uint32_t PreviousEdge(uint32_t edge, uint32_t pointCount)
{
    return edge > 1 ? edge - 1 : pointCount - 1;
}

// The first field edge the point lies on; 0 for none.
uint32_t EdgeOfPoint(const std::vector<sVector2>& field, const sVector2& point)
{
    for (uint32_t e = 1; e < field.size(); ++e)
        if (PointOnSegment(field[e - 1], field[e], point))
            return e;
    return 0;
}

// Of the four rays from the cursor towards the screen's sides, the wall crossing nearest to the
// cursor; the earlier ray wins a tie. 0 when no ray meets the wall.
uint32_t NearestWallCrossing(const cGame& game, const sVector2& cursor, sVector2* crossing)
{
    const sVector2 ends[4] = {{0, cursor.y}, {1024, cursor.y}, {cursor.x, 0}, {cursor.x, 768}};
    uint32_t bestEdge = 0;
    float bestDistance = FLT_MAX;
    for (const sVector2& end : ends)
    {
        sVector2 point;
        const uint32_t edge = game.NearestBorderHit(cursor, end, &point);
        const float distance = edge ? Distance(cursor, point) : FLT_MAX;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            bestEdge = edge;
            *crossing = point;
        }
    }
    return bestEdge;
}

// One way round the wall from the marker on edge `from` to the crossing on edge `to`.
struct sWayRound
{
    float length = 0;
    uint32_t corners = 0; // wall points passed: the path's points before the crossing
};

sWayRound MeasureForward(const std::vector<sVector2>& field, const sVector2& marker, uint32_t from, uint32_t to,
                         const sVector2& crossing)
{
    const auto count = uint32_t(field.size());
    sWayRound way{Distance(marker, field[from]), 1};
    for (uint32_t e = NextEdge(from, count); e != to; e = NextEdge(e, count), ++way.corners)
        way.length += Distance(field[e - 1], field[e]);
    way.length += Distance(field[to - 1], crossing);
    return way;
}

sWayRound MeasureBackward(const std::vector<sVector2>& field, const sVector2& marker, uint32_t from, uint32_t to,
                          const sVector2& crossing)
{
    const auto count = uint32_t(field.size());
    sWayRound way{Distance(marker, field[from - 1]), 1};
    for (uint32_t e = PreviousEdge(from, count); e != to; e = PreviousEdge(e, count), ++way.corners)
        way.length += Distance(field[e - 1], field[e]);
    way.length += Distance(field[to], crossing);
    return way;
}

// The marker's path along the wall to where the click's nearest ray meets it, the shorter way round
// (forward on equal lengths).
void MakeClickPath(cGame& game, const sVector2& cursor)
{
    const std::vector<sVector2>& field = game.fieldPoints;
    const sVector2 marker = game.markerSprite->position;
    // While the marker draws inside the field it stands on no edge and a click does nothing.
    const uint32_t from = EdgeOfPoint(field, marker);
    if (!from)
        return;
    sVector2 crossing;
    const uint32_t to = NearestWallCrossing(game, cursor, &crossing);
    if (!to)
        return;
    // The wall runs along whole pixels, and so does a ray from the cursor: the crossing is a whole
    // point, which the float arithmetic of the segment test misses by a few millionths. Taken as it
    // comes, the marker would start its next line there, and a wall a hair off the pixel grid leaves
    // a column of pixels that neither side of a later capture holds: target pixels that can no
    // longer be taken.
    crossing = {float(RoundHalfAway(crossing.x)), float(RoundHalfAway(crossing.y))};

    cPlayer& p = *game.player;
    if (to == from)
    {
        p.path[0] = crossing;
        p.pathCount = 1;
    }
    else
    {
        const auto count = uint32_t(field.size());
        const sWayRound forward = MeasureForward(field, marker, from, to, crossing);
        const sWayRound backward = MeasureBackward(field, marker, from, to, crossing);
        const bool goBackward = backward.length < forward.length;
        // A way round past more wall points than the path holds is refused; the old path stays.
        if ((goBackward ? backward : forward).corners + 1 > cPlayer::kPathPoints)
            return;
        p.pathCount = 0;
        if (goBackward)
            for (uint32_t e = from; e != to; e = PreviousEdge(e, count))
                p.path[p.pathCount++] = field[e - 1];
        else
            for (uint32_t e = from; e != to; e = NextEdge(e, count))
                p.path[p.pathCount++] = field[e];
        p.path[p.pathCount++] = crossing;
    }
    p.pathLength = p.pathCount;
    p.pathIndex = 0;
}

// The direction key the mouse's movement chooses while it steers, kept back by the remembered
// direction unless the movement along the new axis is large enough to mean a turn.
uint8_t SteeringKey(int dx, int dy, uint8_t heldKey)
{
    const int ax = std::abs(dx), ay = std::abs(dy);
    uint8_t key;
    if (heldKey && ax == ay)
        key = heldKey;
    else if (ax > ay)
        key = dx < 0 ? KEY_LEFT : KEY_RIGHT;
    else
        key = dy < 0 ? KEY_UP : KEY_DOWN;
    if (heldKey && key != heldKey)
    {
        const bool horizontal = key == KEY_LEFT || key == KEY_RIGHT;
        if ((horizontal && ax <= kTurnThreshold) || (!horizontal && ay <= kTurnThreshold))
            key = heldKey;
    }
    return key;
}

// The held direction keys: left and right win over up and down.
void ReadDirectionKeys(cGame& game)
{
    const uint8_t keys[4][2] = {{KEY_LEFT, KEY_A}, {KEY_RIGHT, KEY_D}, {KEY_UP, KEY_W}, {KEY_DOWN, KEY_S}};
    game.directionKey = 0;
    for (const auto& key : keys)
    {
        if (AnyKeyDown(key[0], key[1]))
        {
            game.directionKey = key[0];
            game.player->SetDirection(DirectionOfKey(key[0]));
            return;
        }
    }
    game.player->SetDirection(eDirection_None);
}

// Each returns false when the frame's input ends there (the release latch is then left alone).
bool HandleScreenInput(cGame& game, bool click, int x, int y)
{
    g_Input->SetMouseMode(0, 1);
    if (!(game.screens[eGameScreen_Pause]->flags & kWindowHidden) && g_Input->KeyPressed(KEY_ESCAPE))
    {
        game.ClosePauseMenu();
        return false;
    }
    if (click || g_Input->GetMouseAxis(0) != 0 || g_Input->GetMouseAxis(1) != 0)
    {
        for (auto& screen : game.screens)
        {
            cWindowButton* hit = screen->HitTest(x, y, click);
            if (!hit)
                continue;
            // A hover takes the keyboard focus; a click has been handled by the button itself.
            if (!click)
                game.focusedButton = hit;
            return false;
        }
    }
    if (!game.focusedButton)
        return true;
    const uint8_t moves[4][2] = {{KEY_UP, KEY_W}, {KEY_DOWN, KEY_S}, {KEY_LEFT, KEY_A}, {KEY_RIGHT, KEY_D}};
    for (int direction = 0; direction < 4; ++direction)
        if (AnyKeyPressed(moves[direction][0], moves[direction][1]))
            game.focusedButton = game.focusedButton->MoveFocus(direction);
    if (AnyKeyPressed(KEY_RETURN, KEY_NUMPADENTER))
    {
        cWindowButton& button = *game.focusedButton;
        button.HitTest(int(button.GetX()) + 1, int(button.GetY()) + 1, 1);
    }
    return true;
}

bool HandlePlayInput(cGame& game, bool click, int x, int y)
{
    if (g_Input->KeyPressed(KEY_ESCAPE))
    {
        game.OpenPauseMenu();
        return false;
    }
    if (game.deathExplosion->IsPlaying())
        return false;

    ReadDirectionKeys(game);
    cPlayer& player = *game.player;
    const int dx = g_Input->GetMouseAxis(0);
    const int dy = g_Input->GetMouseAxis(1);
    const bool moved = std::abs(dx) > kSteerThreshold || std::abs(dy) > kSteerThreshold;
    if (game.mouseSteering == 0)
    {
        g_Input->SetMouseMode(0, 1);
        if (click)
            MakeClickPath(game, sVector2{float(x), float(y)});
        else if (!game.mouseReleaseLatch && g_Input->ButtonDown(0) && player.pathIndex >= player.pathLength &&
                 moved)
            game.SetMouseCaptured(1);
    }
    else if (game.mouseSteering == 1)
    {
        // A line being drawn goes on being steered after the button is let go.
        if (!g_Input->ButtonDown(0) && !game.IsPlayerDrawing())
        {
            game.SetMouseCaptured(0);
            return true;
        }
        game.mouseReleaseLatch = 1;
        g_Input->SetMouseMode(1, 1);
        if (moved)
            game.directionKey = SteeringKey(dx, dy, game.heldDirectionKey);
        const eDirection direction = DirectionOfKey(game.directionKey);
        if (direction != eDirection_None)
            player.SetDirection(direction);
        else if (g_Input->ButtonDown(0) || g_Input->ButtonDown(1))
            player.SetDirection(player.GetPreviousDirection());
        else
            player.SetDirection(eDirection_None);
    }
    return true;
}

} // namespace

void cGame::HandleInput()
{
    const bool click = g_Input->ButtonPressed(0);
    int x = 0, y = 0;
    g_Input->GetCursorPosition(&x, &y);
    const bool goOn = modal ? HandleScreenInput(*this, click, x, y) : HandlePlayInput(*this, click, x, y);
    // A button still held from a press that closed a screen or steered must not start steering anew.
    if (goOn && mouseReleaseLatch && !g_Input->ButtonDown(0))
        mouseReleaseLatch = 0;
}

void cGame::SetMouseCaptured(uint8_t mode)
{
    if (mode == 0)
    {
        g_Input->SetMouseMode(0, 1);
        // Letting go puts the system cursor where the player was looking: on the marker.
        if (mouseSteering)
            g_Input->SetCursorPosition(int(markerSprite->position.x), int(markerSprite->position.y));
    }
    else if (mode == 1)
    {
        g_Input->SetMouseMode(1, 1);
        // Realigns the marker's exact position with its sprite and forgets its last move.
        player->SetPosition(markerSprite->position);
    }
    mouseSteering = mode;
}
