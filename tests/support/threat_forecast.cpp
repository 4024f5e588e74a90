#include "support/threat_forecast.h"

#include "game/entity.h"
#include "game/object_kind.h"

#include <algorithm>
#include <cmath>

namespace
{

// The forecast's time step, and how near a monster or a shot may come to the line before it counts
// as a hit (on top of its own reach): the marker's corners fall a pixel or two from where they were
// planned, and a frame's step lies between two looks.
constexpr float kMonsterMargin = 6;
constexpr float kShotReach = 4, kShotMargin = 3;
constexpr float kTrooperReach = 8, kTrooperMargin = 8;
constexpr float kWanderRate = 20, kBoltHoming = 150;
constexpr float kFanDegrees = 12;
// How sure a hit is, by what predicts it.
constexpr float kSureHit = 0.95f;  // a shot flying at the line, a monster on its course, a trooper
constexpr float kLikelyHit = 0.3f; // a monster whose course passes close to the line
// How many headings a bounced monster or a hatchling is tried along, and how far a monster's course
// may drift from the one forecast, per pixel it flies.
constexpr int kBounceSamples = 8;
constexpr float kDoubt = 0.04f;
constexpr float kVolleyHit = 0.8f; // a black dragon's volley at the tip
constexpr float kBoltHit = 0.9f;   // the boss's bolt homing on the tip
constexpr float kTowerHit = 0.95f; // a tower's bullet at the tip, once fired
constexpr int kDelaySamples = 24;
// How long the player takes to see a shot leave and turn for the wall.
constexpr float kReaction = 0.15f;

bool SegmentsCross(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d)
{
    const auto side = [](const sVector2& p, const sVector2& q, const sVector2& r)
    { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

struct sBox
{
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;

    void Add(const sVector2& p)
    {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    sBox Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    bool Holds(const sVector2& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// What the forecast gathers: each threat's chance, combined as independent.
struct sTally
{
    float safe = 1;
    float firstHit = FLT_MAX;

    void Hit(float chance, float at)
    {
        safe *= 1 - chance;
        firstHit = std::min(firstHit, at);
    }
};

class cForecaster
{
  public:
    cForecaster(const sStageView& view, const sLineTimeline& line, const sWallWalk& walk,
                const cMonsterCourses* courses)
        : view(view), line(line), walk(walk), courses(courses)
    {
    }

    sForecast Run()
    {
        for (const sVector2& p : line.drawn)
            box.Add(p);
        for (const sVector2& p : line.tipPath)
            box.Add(p);
        if (line.End() <= view.shield)
            return {};
        cMonsterCourses own;
        if (!courses)
        {
            own.Fly(view, line.End());
            courses = &own;
        }
        trails.resize(view.roamers.size());
        MeetCourses();
        for (size_t i = 0; i < view.roamers.size(); ++i)
            if (view.roamers[i].homingRate > 0)
                FlyHoming(i);
        for (const sShot& shot : view.shots)
            FlyShot(shot, 0,
                    shot.stopsWithTowers ? std::max(view.freezeAll, view.freezeTowers) : view.freezeAll,
                    kSureHit);
        for (const sShooter& shooter : view.shooters)
            Shoot(shooter);
        for (const sTrooperView& trooper : view.troopers)
            WalkTrooper(trooper);
        return {1 - tally.safe, tally.firstHit};
    }

  private:
    // Whether a hit at time t counts: the line stands and the marker is not invulnerable.
    bool Counts(float t) const { return t >= line.Start() && t <= line.End() && t >= view.shield; }

    float MonstersFrozen() const { return std::max(view.freezeAll, view.freezeMonsters); }

    // The marker: on the wall before the line, its tip while it is drawn.
    sVector2 MarkerAt(float t) const
    {
        if (t >= line.Start())
            return line.TipAt(t);
        if (walk.from == walk.to)
            return walk.to;
        if (wallLength < 0)
        {
            wallLength = WallLength(view.field);
            walkFrom = WallPosition(view.field, walk.from);
            const float forward =
                std::fmod(WallPosition(view.field, walk.to) - walkFrom + 2 * wallLength, wallLength);
            walkWay = forward <= wallLength - forward ? 1.0f : -1.0f;
            walkLength = std::min(forward, wallLength - forward);
        }
        if (wallLength <= 0)
            return walk.to;
        return WallPointAt(view.field, walkFrom + walkWay * std::min(walkLength, walk.speed * t));
    }

    // The chance of each course meeting the line, by its share, summed by monster.
    void MeetCourses()
    {
        std::vector<float> chances(view.roamers.size(), 0.0f);
        std::vector<float> firsts(view.roamers.size(), FLT_MAX);
        for (const cMonsterCourses::sCourse& course : courses->Courses())
        {
            const sRoamer& roamer = view.roamers[course.roamer];
            float at = FLT_MAX;
            const float hit = Meet(roamer, course, at);
            if (hit <= 0)
                continue;
            chances[course.roamer] += course.weight * hit;
            if (course.weight * hit >= 0.1f)
                firsts[course.roamer] = std::min(firsts[course.roamer], at);
        }
        for (size_t i = 0; i < chances.size(); ++i)
            if (chances[i] > 0)
                tally.Hit(std::min(kSureHit, chances[i]), firsts[i]);
    }

    // Sure when the course touches the line, likely when it passes near.
    float Meet(const sRoamer& roamer, const cMonsterCourses::sCourse& course, float& at) const
    {
        float likely = 0;
        const float from = std::max({line.Start(), view.shield, roamer.hatchling ? roamer.hatchIn : 0.0f});
        const size_t first =
            std::max<size_t>(1, size_t(std::max(0.0f, (from - course.from) / kForecastStep)));
        // Only points near the line's box can come near the line.
        const float reach =
            roamer.radius + kMonsterMargin + kDoubt * roamer.speed * (line.End() - course.from);
        const sBox near = box.Grown(reach);
        for (size_t j = first; j < course.points.size(); ++j)
        {
            const float t = course.from + float(j) * kForecastStep;
            if (t > line.End())
                break;
            if (!Counts(t) || (!near.Holds(course.points[j]) && !near.Holds(course.points[j - 1])))
                continue;
            const float distance = line.SegmentDistanceAt(course.points[j - 1], course.points[j], t);
            if (distance <= roamer.radius + kMonsterMargin)
            {
                at = std::min(at, t);
                return kSureHit;
            }
            if (distance <= roamer.radius + kMonsterMargin + kDoubt * roamer.speed * (t - course.from) &&
                likely == 0)
            {
                likely = kLikelyHit;
                at = std::min(at, t);
            }
        }
        return likely;
    }

    // A monster that homes on the tip: flown for this line, its turn both ways while not known.
    void FlyHoming(size_t index)
    {
        const sRoamer& roamer = view.roamers[index];
        std::vector<std::pair<sVector2, float>>& trail = trails[index];
        trail.clear();
        float chance = 0, at = FLT_MAX;
        if (roamer.turnSign != 0)
            chance = Course(roamer, roamer.position, roamer.heading, roamer.turnSign, 0, true, &trail, at);
        else
            chance = 0.5f * Course(roamer, roamer.position, roamer.heading, 1, 0, true, &trail, at) +
                     0.5f * Course(roamer, roamer.position, roamer.heading, -1, 0, true, nullptr, at);
        if (chance > 0)
            tally.Hit(chance, at);
    }

    // The chance one course of a homing roamer meets the line, from time `from`.
    float Course(const sRoamer& roamer, sVector2 position, float heading, int turnSign, float from,
                 bool branch, std::vector<std::pair<sVector2, float>>* trail, float& at)
    {
        const float frozenFor = MonstersFrozen();
        float likely = 0;
        for (float t = from; t <= line.End() + 1e-4f; t += kForecastStep)
        {
            const sVector2 before = position;
            if (t >= frozenFor)
            {
                if (t >= line.Start())
                    heading =
                        SteerHeading(heading, line.TipAt(t), position, roamer.homingRate, kForecastStep);
                else
                    heading += kForecastStep * kWanderRate * float(turnSign);
                const sVector2 next = position + HeadingDirection(heading) * (roamer.speed * kForecastStep);
                if (view.wallDistances.At(next) <= roamer.radius)
                {
                    if (!branch)
                        return likely;
                    float chance = 0;
                    for (int k = 0; k < kBounceSamples; ++k)
                        chance += Course(roamer, position,
                                         heading + 90 + 179.0f * (float(k) + 0.5f) / kBounceSamples, 0, t,
                                         false, nullptr, at);
                    return std::max(likely, chance / kBounceSamples);
                }
                position = next;
            }
            if (trail)
                trail->push_back({position, heading});
            if (!Counts(t))
                continue;
            const float distance = line.SegmentDistanceAt(before, position, t);
            if (distance <= roamer.radius + kMonsterMargin)
            {
                at = std::min(at, t);
                return kSureHit;
            }
            if (distance <= roamer.radius + kMonsterMargin + kDoubt * roamer.speed * (t - from))
                likely = kLikelyHit;
        }
        return likely;
    }

    // A shot from time `from` on; it hangs still until `frozenUntil`.
    void FlyShot(sShot shot, float from, float frozenUntil, float chance)
    {
        for (float t = from; t <= line.End() + 1e-4f; t += kForecastStep)
        {
            const sVector2 before = shot.position;
            if (t >= frozenUntil)
            {
                if (shot.homing)
                {
                    const sVector2 target = MarkerAt(t);
                    float heading = std::atan2(shot.direction.y, shot.direction.x) / kDegreesToRadians + 90;
                    heading = SteerHeading(heading, target, shot.position, kBoltHoming, kForecastStep);
                    shot.direction = HeadingDirection(heading);
                }
                shot.position += shot.direction * (shot.speed * kForecastStep);
                if (view.wallDistances.At(shot.position) <= kShotReach || OutsideScreen(shot.position))
                    return;
            }
            if (Counts(t) && line.SegmentDistanceAt(before, shot.position, t) <= kShotReach + kShotMargin)
            {
                tally.Hit(chance, t);
                return;
            }
        }
    }

    void Shoot(const sShooter& shooter)
    {
        if (shooter.kind == eObjectKind_Tower)
            ShootTower(shooter);
        else
            ShootVolley(shooter);
    }

    // The tower shoots once its delay has run down while the line is drawn, and not while its bullet
    // flies; the bullet flies at where the tip is then and hits the line when it gets there first.
    void ShootTower(const sShooter& tower)
    {
        const float frozenFor = std::max(view.freezeAll, view.freezeTowers);
        const float countFrom = std::max(line.Start(), frozenFor);
        const float speed = 200 * view.speedFactor;
        const float low = std::max(0.0f, tower.low), high = std::max(low + 0.1f, tower.high);
        int hits = 0;
        float at = FLT_MAX;
        for (int i = 0; i < kDelaySamples; ++i)
        {
            const float delay = low + (high - low) * (float(i) + 0.5f) / kDelaySamples;
            const float fired = std::max(countFrom + delay, tower.busyFor);
            if (fired > line.End())
                break;
            const sVector2 tip = line.TipAt(fired);
            const float arrives = fired + std::max(0.0f, Distance(tower.position, tip) - kShotReach) / speed;
            // Seen leaving, a bullet that has a long way to go leaves time to close the line first.
            if (arrives <= line.End() && arrives >= view.shield &&
                fired + kReaction + CloseTime(fired) >= arrives)
            {
                ++hits;
                at = std::min(at, arrives);
            }
        }
        if (hits)
            tally.Hit(kTowerHit * float(hits) / kDelaySamples, at);
    }

    // The quickest way from the tip at time t to the wall: on, or aside (not back along the line).
    float CloseTime(float t) const
    {
        size_t leg = 0;
        while (leg + 2 < line.times.size() && line.times[leg + 1] < t)
            ++leg;
        const sVector2 tip = line.TipAt(t);
        const int heading =
            line.tipPath.size() > 1 ? WayBetween(line.tipPath[leg], line.tipPath[leg + 1]) : 0;
        float quickest = FLT_MAX;
        for (int way = 0; way < kWayCount; ++way)
        {
            sVector2 hit;
            uint32_t edge;
            if (way != OppositeWay(heading) && RunToWall(view.field, tip, way, hit, edge))
                quickest = std::min(quickest, Distance(tip, hit));
        }
        return quickest / view.markerSpeed;
    }

    // A black dragon's fan of three along its heading, or the boss's bolt, from where the monster will
    // be when its next shot may leave.
    void ShootVolley(const sShooter& shooter)
    {
        if (shooter.roamer >= view.roamers.size())
            return;
        std::vector<std::pair<sVector2, float>> trail = trails[shooter.roamer];
        if (view.roamers[shooter.roamer].homingRate <= 0)
            if (const cMonsterCourses::sCourse* course = courses->MainCourse(shooter.roamer))
                for (size_t j = 0; j < course->points.size(); ++j)
                    trail.push_back({course->points[j], course->headings[j]});
        if (trail.empty())
            return;
        const float frozenFor = shooter.kind == eObjectKind_Boss || shooter.kind == eObjectKind_BlackDragon
                                    ? MonstersFrozen()
                                    : view.freezeAll;
        const float every = 4;
        for (float fired = std::max(shooter.busyFor, shooter.low + frozenFor); fired <= line.End();
             fired += every)
        {
            const size_t step = std::min(trail.size() - 1, size_t(fired / kForecastStep));
            const auto [position, heading] = trail[step];
            if (shooter.kind == eObjectKind_Boss)
            {
                FlyShot({position, HeadingDirection(heading), 330 * view.speedFactor, true}, fired,
                        view.freezeAll, kBoltHit);
                continue;
            }
            for (const float fan : {0.0f, -kFanDegrees, kFanDegrees})
                FlyShot({position, HeadingDirection(heading + fan), 300 * view.speedFactor}, fired,
                        view.freezeAll, kVolleyHit / 3);
        }
    }

    // A trooper walks the wall in the field's order; it kills the marker standing in its way (before the
    // line, and where the line closes).
    void WalkTrooper(const sTrooperView& trooper)
    {
        const tField& field = view.field;
        if (field.size() < 3)
            return;
        sVector2 position = trooper.position;
        uint32_t segment = std::min<uint32_t>(trooper.segment, uint32_t(field.size() - 2));
        const float end = line.End() + 0.3f;
        for (float t = 0; t <= end; t += kForecastStep)
        {
            if (t >= MonstersFrozen())
                WalkAlongWall(field, position, segment, trooper.speed * kForecastStep);
            const bool onWall = t < line.Start() || t > line.End();
            if (!onWall || t < view.shield)
                continue;
            const sVector2 marker = t < line.Start() ? MarkerAt(t) : line.tipPath.back();
            if (Distance(position, marker) < kTrooperReach + kTrooperMargin)
            {
                tally.Hit(t < line.Start() ? kSureHit : kLikelyHit, t);
                return;
            }
        }
    }

    const sStageView& view;
    const sLineTimeline& line;
    const sWallWalk& walk;
    const cMonsterCourses* courses;
    sBox box; // round everything the line will be
    // The walk along the wall before the line, measured when first asked for.
    mutable float wallLength = -1, walkFrom = 0, walkWay = 1, walkLength = 0;
    sTally tally;
    // Each roamer's course at every step: position and heading.
    std::vector<std::vector<std::pair<sVector2, float>>> trails;
};

} // namespace

sVector2 sLineTimeline::TipAt(float t) const
{
    if (tipPath.empty())
        return {};
    if (t <= times.front())
        return tipPath.front();
    for (size_t i = 1; i < tipPath.size(); ++i)
        if (t <= times[i])
        {
            const float span = times[i] - times[i - 1];
            const float share = span > 0 ? (t - times[i - 1]) / span : 1;
            return tipPath[i - 1] + (tipPath[i] - tipPath[i - 1]) * share;
        }
    return tipPath.back();
}

float sLineTimeline::DistanceAt(const sVector2& point, float t) const
{
    return SegmentDistanceAt(point, point, t);
}

float sLineTimeline::SegmentDistanceAt(const sVector2& a, const sVector2& b, float t) const
{
    if (tipPath.empty() || t < times.front())
        return FLT_MAX;
    const sVector2 tip = TipAt(t);
    float best = FLT_MAX;
    sVector2 previous;
    bool first = true;
    const auto visit = [&](const sVector2& p)
    {
        if (!first)
            best = std::min(best, SegmentDistance(a, b, previous, p));
        previous = p;
        first = false;
    };
    if (retracting)
    {
        if (!drawn.empty())
            visit(drawn.front());
        visit(tip);
        return first ? FLT_MAX : (best == FLT_MAX ? Distance(a, tip) : best);
    }
    for (const sVector2& p : drawn)
        visit(p);
    visit(tipPath.front());
    for (size_t i = 1; i < tipPath.size() && times[i] <= t; ++i)
        visit(tipPath[i]);
    visit(tip);
    return best;
}

float SegmentDistance(const sVector2& a, const sVector2& b, const sVector2& c, const sVector2& d)
{
    if (SegmentsCross(a, b, c, d))
        return 0;
    return std::min(std::min(DistanceToSegment(a, c, d), DistanceToSegment(b, c, d)),
                    std::min(DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)));
}

sForecast ForecastLine(const sStageView& view, const sLineTimeline& line, const sWallWalk& walk,
                       const cMonsterCourses* courses)
{
    if (line.tipPath.empty() || line.times.size() != line.tipPath.size())
        return {};
    return cForecaster(view, line, walk, courses).Run();
}

void cMonsterCourses::Fly(const sStageView& view, float horizon)
{
    courses.clear();
    for (size_t i = 0; i < view.roamers.size(); ++i)
    {
        const sRoamer& roamer = view.roamers[i];
        if (roamer.homingRate > 0)
            continue;
        if (roamer.hatchling)
        {
            for (int k = 0; k < kBounceSamples; ++k)
                FlyCourse(view, i, roamer.position, 360.0f * float(k) / kBounceSamples, 0, roamer.hatchIn,
                          1.0f / kBounceSamples, false, horizon);
            continue;
        }
        if (roamer.turnSign != 0)
            FlyCourse(view, i, roamer.position, roamer.heading, roamer.turnSign, 0, 1, true, horizon);
        else
            for (const int sign : {1, -1})
                FlyCourse(view, i, roamer.position, roamer.heading, sign, 0, 0.5f, true, horizon);
    }
}

const cMonsterCourses::sCourse* cMonsterCourses::MainCourse(size_t roamer) const
{
    for (const sCourse& course : courses)
        if (course.roamer == roamer && course.from == 0)
            return &course;
    return nullptr;
}

void cMonsterCourses::FlyCourse(const sStageView& view, size_t roamer, sVector2 position, float heading,
                                int turnSign, float from, float weight, bool branch, float horizon)
{
    const sRoamer& r = view.roamers[roamer];
    const float frozenFor = std::max(view.freezeAll, view.freezeMonsters);
    sCourse course;
    course.roamer = roamer;
    course.weight = weight;
    course.from = from;
    course.points.push_back(position);
    course.headings.push_back(heading);
    for (float t = from + kForecastStep; t <= horizon + kForecastStep; t += kForecastStep)
    {
        if (t >= frozenFor)
        {
            heading += kForecastStep * kWanderRate * float(turnSign);
            const sVector2 next = position + HeadingDirection(heading) * (r.speed * kForecastStep);
            if (view.wallDistances.At(next) <= r.radius)
            {
                if (branch)
                    for (int k = 0; k < kBounceSamples; ++k)
                        FlyCourse(view, roamer, position,
                                  heading + 90 + 179.0f * (float(k) + 0.5f) / kBounceSamples, 0, t,
                                  weight / kBounceSamples, false, horizon);
                break;
            }
            position = next;
        }
        course.points.push_back(position);
        course.headings.push_back(heading);
    }
    courses.push_back(std::move(course));
}
