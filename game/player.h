#pragma once
// The player's marker: it runs along the wall of the field, leaves it to draw a line across the free
// land, and closes the line when it meets the wall again, which captures the smaller part.
//
// The marker knows its game only through IMarkerField, so tests can run it on a fixture field.

#include "framework/geometry.h"
#include "platform/math.h"

#include <array>
#include <cstdint>
#include <vector>

class cSprite;

enum eDirection : int32_t
{
    eDirection_Up = 0,
    eDirection_Down = 1,
    eDirection_Left = 2,
    eDirection_Right = 3,
    eDirection_None = 4,
};

// What the marker reads from and asks of the game it plays in.
class IMarkerField
{
  public:
    virtual ~IMarkerField() = default;
    // The field polygon, closed: the last point repeats the first; edge e joins points e - 1 and e.
    virtual const std::vector<sVector2>& FieldPoints() const = 0;
    // Impassable, slow and slower zones of the stage (indices 0, 1, 2); null without a stage.
    virtual const std::vector<sPointList>* Zones(int list) const = 0;
    // Non-zero while the player keeps holding a direction key already held in an earlier frame.
    virtual uint8_t HeldDirectionKey() const = 0;
    virtual void ClearHeldDirectionKey() = 0;
    virtual uint8_t IsMouseCaptured() const = 0;
    virtual void SetMouseCaptured(uint8_t mode) = 0;
    // The line from the marker's start on edge startEdge closed on edge endEdge.
    virtual void CaptureArea(uint32_t startEdge, uint32_t endEdge) = 0;
};

class cPlayer
{
  public:
    static constexpr uint32_t kPathPoints = 1000;
    static constexpr uint32_t kLinePoints = 1000;

    explicit cPlayer(IMarkerField& field);
    ~cPlayer() = default;
    cPlayer(const cPlayer&) = delete;
    cPlayer& operator=(const cPlayer&) = delete;

    void AttachSprite(cSprite* sprite);
    void SetDirection(eDirection direction) { this->direction = direction; }
    eDirection GetPreviousDirection() const { return previousDirection; }
    void SetSpeed(float speed) { this->speed = speed; }
    const sVector2* GetLinePoints() const { return line.data(); }
    uint32_t GetLinePointCount() const { return lineCount + 1; }
    void SetPosition(const sVector2& point);
    void CancelLine();
    // Ends the line on the wall it meets (capturing) or drops it; false while it meets none.
    bool CloseLine();
    // One frame of movement over the frame timer's delta.
    void Update();
    void Update(float dt);

    int32_t lives = 0;
    uint32_t score = 0;     // points of the level being played
    uint32_t baseScore = 0; // total carried in from before the level
    std::array<sVector2, kPathPoints> path{};
    uint32_t pathCount = 0;
    uint32_t pathLength = 0;
    uint32_t pathIndex = 0;
    cSprite* sprite = nullptr; // the game's
    float speed = 0;
    sVector2 position;
    eDirection direction = eDirection_None;
    eDirection previousDirection = eDirection_None;
    std::array<sVector2, kLinePoints> line{};
    uint32_t lineCount = 0;
    float wallHoldTimer = 0;
    uint8_t heldDirection = 255;
    uint8_t drawing = 0;

  private:
    // What a move along the wall does: leaves it for the field, glides along an edge, or would pass
    // the end of the edge.
    enum class eWallMove
    {
        Enter,
        Glide,
        Overshoot,
    };

    bool CrossesOwnLine(const sVector2& ahead) const;
    // False when the move ends in an impassable zone even one pixel on; else `step` and `next` may
    // have been shortened to that pixel.
    bool LeavesImpassableZones(const sVector2& d, bool following, float& step, sVector2& next);
    eWallMove MeetWall(const sVector2& ahead, const sVector2& next) const;
    // While drawing: the corner or reversal of a new direction, then ExtendLine. False: no move.
    bool ContinueLine(const sVector2& s, const sVector2& d, const sVector2& next);
    // The live point to `next`, closing or dropping the line where it meets the wall. False: no move.
    bool ExtendLine(const sVector2& next);

    IMarkerField& field;
};
