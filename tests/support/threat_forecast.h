// How likely a line is to be hit before it closes, from what a player sees (tests/support/stage_view):
// the monsters flown on along their headings and turns (homing on the line's tip where they do), the
// shots in flight flown on, the shots still to come (a tower's after its unseen delay, a black
// dragon's volley, the boss's bolt) flown at where the tip will be, and the troopers walked along
// the wall towards where the marker waits. What a bounce off the wall will do is not known: after
// one a monster may be anywhere within its reach.
#pragma once

#include "support/stage_view.h"

#include <cfloat>
#include <vector>

// A line in time: what is drawn already and where the tip goes when.
struct sLineTimeline
{
    // The start and the corners drawn so far (not the tip); empty for a line not started yet.
    std::vector<sVector2> drawn;
    // The tip's way: where it is when the line starts or now, its corners to come, its end on the
    // wall; `times` are seconds from now at each (times[0]: the line's start, 0 while drawing).
    std::vector<sVector2> tipPath;
    std::vector<float> times;
    // The tip runs back along a line of one segment, which drops it: the line is drawn[0] to the tip.
    bool retracting = false;

    float Start() const { return times.front(); }
    float End() const { return times.back(); }
    sVector2 TipAt(float t) const;
    // From a point, or a segment, to the line as it stands at time t; FLT_MAX before it starts.
    float DistanceAt(const sVector2& point, float t) const;
    float SegmentDistanceAt(const sVector2& a, const sVector2& b, float t) const;
};

// Where the marker is on the wall before the line starts: it walks from `from` to `to` along the wall
// (the shorter way) at `speed`, then waits there.
struct sWallWalk
{
    sVector2 from, to;
    float speed = 110;
};

// The courses the monsters that do not home in may fly from now on, flown once for all the lines
// weighed at one moment: both wander turns while a monster's turn has not shown, and after a bounce
// headings spread over the half turn away from the wall (a hatchling leaves its egg any way). Each
// course has its share of the chance. A monster homing on a line's tip is flown for each line.
class cMonsterCourses
{
  public:
    struct sCourse
    {
        size_t roamer = 0;
        float weight = 0;
        float from = 0;               // seconds from now of points[0]
        std::vector<sVector2> points; // one a forecast step
        std::vector<float> headings;
    };

    void Fly(const sStageView& view, float horizon);
    const std::vector<sCourse>& Courses() const { return courses; }
    // The roamer's likeliest course from now (its first), or null.
    const sCourse* MainCourse(size_t roamer) const;

  private:
    void FlyCourse(const sStageView& view, size_t roamer, sVector2 position, float heading, int turnSign,
                   float from, float weight, bool branch, float horizon);

    std::vector<sCourse> courses;
};

struct sForecast
{
    float risk = 0;           // the chance of a hit before the line closes, roughly
    float firstHit = FLT_MAX; // seconds from now of the first likely hit
};

// With `courses` flown for the same view (else they are flown for this line alone).
sForecast ForecastLine(const sStageView& view, const sLineTimeline& line, const sWallWalk& walk,
                       const cMonsterCourses* courses = nullptr);

// The forecast's time step (s).
constexpr float kForecastStep = 1.0f / 20;

// The distance between two segments (0 when they cross).
float SegmentDistance(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d);
