#include "support/winning_player.h"

#include "framework/sprite.h"
#include "game/game.h"
#include "platform/key_codes.h"
#include "support/threat_forecast.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr uint8_t kWayKeys[kWayCount] = {KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_LEFT};
// How often the player thinks again while it waits on the wall, walks, and draws.
constexpr double kThinkWaiting = 0.15, kThinkWalking = 0.3, kCheckDrawing = 0.1;
// The risk taken at once (with one life left, two, three or more), how much more each second of waiting
// dares, and the most it dares.
constexpr float kFirstRisk[3] = {0.15f, 0.3f, 0.45f};
constexpr float kRiskPerSecond = 0.02f, kBoldest = 0.5f;
// Near the end of the clock anything goes.
constexpr float kHurryBelow = 20, kHurriedRisk = 0.85f;
// A cut already chosen is kept unless another is clearly better; more so on the way to it.
constexpr float kKeepChoice = 1.25f, kKeepWalking = 2;
// A cut further off than this many seconds' walk is weighed by the chance remembered over the last
// looks, each look moving it this share of the way to the new forecast.
constexpr float kNearWalk = 1, kRiskMemory = 0.25f;
// At the start of the cut chosen the marker waits this long for a safe moment before it may go off
// to another.
constexpr double kDwellSeconds = 3;
// How far ahead the monsters are flown.
constexpr float kHorizon = 15;
// While drawing: how much riskier than when it started the rest of the cut must have become before
// a way out is looked for (or how sure and near a hit), and how much safer the way out must be.
constexpr float kRiskRise = 0.25f, kSureRisk = 0.7f, kNearHit = 1.0f, kEscapeGain = 0.15f;
// Running the line back gains nothing: it must be safer by this much more.
constexpr float kRetreatCost = 0.05f;
// A trooper closer in time than this makes the marker step into the field; how far it steps, and
// how far past it the trooper must be before the marker goes back.
constexpr double kTrooperWarning = 0.5;
constexpr float kStepAside = 14, kTrooperPassed = 24, kTrooperReach = 8 + 6;
constexpr double kStuckSeconds = 0.3;

float Remaining(const sVector2& from, const sVector2& to, int way)
{
    switch (way)
    {
    case 0:
        return from.y - to.y;
    case 1:
        return to.x - from.x;
    case 2:
        return to.y - from.y;
    default:
        return from.x - to.x;
    }
}

} // namespace

cWinningPlayer::cWinningPlayer(cPlayerHands& hands) : hands(hands) {}

void cWinningPlayer::Forget()
{
    maskRead = false;
    plannedFor.clear();
    cuts.clear();
    haveCut = false;
    phase = ePhase::Waiting;
    startPending = false;
    nextThink = nextCheck = 0;
}

void cWinningPlayer::Look(const cGame& game, double now)
{
    if (!maskRead)
    {
        watch.Reset(now);
        maskRead = game.targetMaskTexture && targets.ReadMask(*game.targetMaskTexture);
        waitingSince = now;
    }
    watch.Look(game, now);
    const sStageView& view = watch.View();
    if (view.field != plannedFor && maskRead)
    {
        targets.UpdateField(view.field);
        plannedFor = view.field;
        cuts = PlanCuts(view, targets);
        riskMemory.clear();
        if (phase == ePhase::Waiting || phase == ePhase::Walking)
            haveCut = false;
        nextThink = 0;
    }
}

void cWinningPlayer::Play(const cGame& game, double now, double frameSeconds)
{
    Look(game, now);
    const sStageView& view = watch.View();
    if (view.dying)
    {
        hands.ReleaseAll();
        phase = ePhase::Waiting;
        haveCut = false;
        startPending = false;
        waitingSince = now;
        return;
    }
    if (view.marker.x != lastPosition.x || view.marker.y != lastPosition.y)
    {
        lastPosition = view.marker;
        stillSince = now;
    }
    if (view.drawing)
    {
        if (phase != ePhase::Cutting && phase != ePhase::Retreating && phase != ePhase::Evading)
            AdoptLine(now);
        if (phase == ePhase::Evading)
            Evade();
        else
            Steer(now, frameSeconds);
        return;
    }
    if (phase == ePhase::Cutting || phase == ePhase::Retreating || phase == ePhase::Evading)
    {
        // The line closed or was dropped: the marker stands on the wall again.
        hands.HoldDirection(0);
        phase = ePhase::Waiting;
        haveCut = false;
        waitingSince = now;
        nextThink = 0;
    }
    if (startPending && haveCut)
    {
        Start(cut, now);
        return;
    }
    if (TrooperComing(view.marker, kTrooperWarning))
    {
        StepAside(now);
        return;
    }
    if (phase == ePhase::Walking && !view.pathPending)
        phase = ePhase::Waiting;
    if (now >= nextThink)
    {
        nextThink = now + (phase == ePhase::Walking ? kThinkWalking : kThinkWaiting);
        Think(now);
    }
}

// How many seconds of play a life lost is worth: the clock left shared among the lives but the last.
float cWinningPlayer::LifeSeconds() const
{
    const sStageView& view = watch.View();
    return std::max(5.0f, view.timeLeft) / (float(std::max(1, view.lives)) - 0.5f);
}

// Every cut planned, with the seconds it takes (the walk there included) and the
// chance of a hit on the way; its score is what it takes per second, a life lost counted as seconds.
// The chance for a cut some way off is the one forecast over the last looks: what the monsters do
// by the time the marker gets there is only guessed at now, and one look's guess comes and goes.
std::vector<cWinningPlayer::sChoice> cWinningPlayer::Weigh()
{
    const sStageView& view = watch.View();
    const float life = LifeSeconds();
    riskMemory.resize(cuts.size(), -1);
    std::vector<sChoice> choices;
    float horizon = 0;
    for (size_t i = 0; i < cuts.size(); ++i)
    {
        const sCut& c = cuts[i];
        const float walk = WallDistance(view.field, view.marker, c.points.front()) / view.markerSpeed;
        sChoice choice;
        choice.cut = i;
        choice.walk = walk;
        choice.seconds = c.times.back() + walk + 0.4f;
        choice.score = c.value / choice.seconds;
        choices.push_back(choice);
        horizon = std::max(horizon, walk + 0.05f + c.times.back());
    }
    // The best first without their risk: once no cut left could beat the best found even if it were
    // safe, the rest need no forecast.
    std::sort(choices.begin(), choices.end(),
              [](const sChoice& a, const sChoice& b) { return a.score > b.score; });
    cMonsterCourses courses;
    courses.Fly(view, std::min(horizon, kHorizon));
    float best = 0;
    std::vector<sChoice> weighed;
    for (sChoice& choice : choices)
    {
        const bool current = haveCut && cuts[choice.cut].points == cut.points;
        if (choice.score * kKeepWalking < best && !current)
            continue;
        const sCut& c = cuts[choice.cut];
        // A cut near by is forecast from when the marker would start it (the key goes down in the
        // frame after it arrives); one some way off as if it started now, which tells how dangerous
        // it is with the monsters about where they are.
        const bool near = choice.walk <= kNearWalk;
        const float start = (near ? choice.walk : 0) + 0.05f;
        sLineTimeline line;
        line.tipPath = c.points;
        for (float t : c.times)
            line.times.push_back(start + t);
        const sWallWalk walk{near ? view.marker : c.points.front(), c.points.front(), view.markerSpeed};
        choice.risk = ForecastLine(view, line, walk, &courses).risk;
        float& remembered = riskMemory[choice.cut];
        remembered = remembered < 0 ? choice.risk : remembered + kRiskMemory * (choice.risk - remembered);
        choice.judged = choice.walk > kNearWalk ? remembered : choice.risk;
        choice.score *= choice.seconds / (choice.seconds + life * choice.judged);
        best = std::max(best, choice.score);
        weighed.push_back(choice);
    }
    return weighed;
}

// Where to go and whether to go now: at the start of the cut chosen it is drawn when its chance of a
// hit now is dared.
void cWinningPlayer::Think(double now)
{
    const sStageView& view = watch.View();
    if (cuts.empty() || WallEdgeAt(view.field, view.marker) == 0)
        return;
    const float first = kFirstRisk[std::clamp(view.lives, 1, 3) - 1];
    float dare = std::min(kBoldest, first + kRiskPerSecond * float(now - waitingSince));
    if (view.timeLeft < kHurryBelow)
        dare = kHurriedRisk;
    const std::vector<sChoice> choices = Weigh();
    // The best cut dared (the one walked to keeps its place unless another is much better, and at its
    // start it is waited for a while even when not dared), or else the best of all, walked to and
    // waited at.
    const bool atCurrent = haveCut && Distance(view.marker, cut.points.front()) <= 1.5f && !view.pathPending;
    if (!atCurrent)
        arrivedAt = now;
    const bool dwelling = atCurrent && now - arrivedAt < kDwellSeconds;
    const auto best = [&](bool dared)
    {
        const sChoice* found = nullptr;
        const sChoice* current = nullptr;
        for (const sChoice& choice : choices)
        {
            const bool isCurrent = haveCut && cuts[choice.cut].points == cut.points;
            if (dared && choice.judged > dare && !(isCurrent && dwelling))
                continue;
            if (!found || choice.score > found->score)
                found = &choice;
            if (haveCut && cuts[choice.cut].points == cut.points)
                current = &choice;
        }
        const float keep = phase == ePhase::Walking ? kKeepWalking : kKeepChoice;
        return current && current->score * keep >= found->score ? current : found;
    };
    const sChoice* aim = best(true);
    if (!aim)
        aim = best(false);
    if (!aim)
        return;
    const sCut& chosen = cuts[aim->cut];
    const bool here = Distance(view.marker, chosen.points.front()) <= 1.5f && !view.pathPending;
    if (here)
    {
        cut = chosen;
        haveCut = true;
        if (aim->risk <= dare)
        {
            acceptedRisk = aim->risk;
            Start(cut, now);
        }
        return;
    }
    const bool walkingThere = haveCut && SameStart(chosen, cut) && view.pathPending;
    cut = chosen;
    haveCut = true;
    if (walkingThere)
        return;
    // A click just inside the field by the start: the nearest wall from there is the start.
    const sVector2 click = chosen.points.front() + WayStep(chosen.ways.front());
    hands.Click(int(click.x), int(click.y), now, 0.001);
    phase = ePhase::Walking;
    nextThink = now + kThinkWalking;
}

bool cWinningPlayer::SameStart(const sCut& a, const sCut& b) const
{
    return Distance(a.points.front(), b.points.front()) < 1;
}

void cWinningPlayer::Start(const sCut& chosen, double now)
{
    // A key pressed into the field leaves the wall at once only when no direction key was held in the
    // frame before.
    if (hands.HeldDirection() != 0)
    {
        hands.HoldDirection(0);
        startPending = true;
        return;
    }
    startPending = false;
    cut = chosen;
    leg = 0;
    hands.HoldDirection(kWayKeys[cut.ways.front()]);
    phase = ePhase::Cutting;
    nextCheck = now + kCheckDrawing;
    stillSince = now;
    ++tally.cutsStarted;
}

void cWinningPlayer::Steer(double now, double frameSeconds)
{
    const sStageView& view = watch.View();
    if (phase == ePhase::Retreating)
    {
        hands.HoldDirection(kWayKeys[evadeWay]);
        return;
    }
    const sVector2 marker = view.marker;
    if (leg + 1 < cut.ways.size())
    {
        // Turn in the frame whose step would carry the marker past the corner.
        const float step = view.markerSpeed * ZoneSpeedFactor(view, marker) * float(frameSeconds);
        if (Remaining(marker, cut.points[leg + 1], cut.ways[leg]) <= step * 0.5f)
            ++leg;
    }
    hands.HoldDirection(kWayKeys[cut.ways[leg]]);
    if (now - stillSince > kStuckSeconds || now >= nextCheck)
    {
        nextCheck = now + kCheckDrawing;
        Reconsider(now);
    }
}

sLineTimeline cWinningPlayer::RemainingLine() const
{
    const sStageView& view = watch.View();
    sLineTimeline line;
    line.drawn.assign(view.line.begin(), view.line.end() - 1);
    line.tipPath.push_back(view.marker);
    line.times.push_back(0);
    for (size_t i = leg + 1; i < cut.points.size(); ++i)
    {
        const sVector2 from = line.tipPath.back(), to = cut.points[i];
        const float speed = view.markerSpeed * ZoneSpeedFactor(view, (from + to) * 0.5f);
        line.tipPath.push_back(to);
        line.times.push_back(line.times.back() + Distance(from, to) / speed);
    }
    return line;
}

// While drawing: the plan's rest against each way out (closing the line along another way, or
// running a one-segment line back to its start), and the safest taken when the plan has become too
// dangerous or the marker is stuck.
void cWinningPlayer::Reconsider(double now)
{
    const sStageView& view = watch.View();
    const sWallWalk none{view.marker, view.marker, view.markerSpeed};
    const bool stuck = now - stillSince > kStuckSeconds;
    cMonsterCourses courses;
    courses.Fly(view, kHorizon);
    const sForecast planned = ForecastLine(view, RemainingLine(), none, &courses);
    const bool worse =
        planned.risk > acceptedRisk + kRiskRise || (planned.risk >= kSureRisk && planned.firstHit < kNearHit);
    if (!stuck && !worse)
        return;
    float bestRisk = stuck ? 2.0f : planned.risk - kEscapeGain;
    bool found = false, retreat = false;
    sCut best;
    for (int way = 0; way < kWayCount; ++way)
    {
        sCut option;
        if (!FinishCut(view, targets, view.line, way, option))
            continue;
        if (stuck && way == cut.ways[leg])
            continue;
        sLineTimeline line;
        line.drawn.assign(view.line.begin(), view.line.end() - 1);
        line.tipPath = {view.marker, option.points.back()};
        line.times = {0, Distance(view.marker, option.points.back()) / view.markerSpeed};
        const float risk = ForecastLine(view, line, none, &courses).risk + 0.02f * line.End();
        if (risk < bestRisk)
        {
            bestRisk = risk;
            best = option;
            found = true;
        }
    }
    if (view.line.size() == 2)
    {
        // Back to the start drops the line.
        sLineTimeline line;
        line.drawn = {view.line.front()};
        line.tipPath = {view.marker, view.line.front()};
        line.times = {0, Distance(view.marker, view.line.front()) / view.markerSpeed};
        line.retracting = true;
        const float risk = ForecastLine(view, line, none, &courses).risk + 0.02f * line.End() + kRetreatCost;
        if (risk < bestRisk)
        {
            bestRisk = risk;
            retreat = true;
        }
    }
    if (retreat)
    {
        evadeWay = OppositeWay(cut.ways[leg]);
        phase = ePhase::Retreating;
        hands.HoldDirection(kWayKeys[evadeWay]);
        ++tally.escapes;
        return;
    }
    if (!found)
        return;
    cut = best;
    leg = cut.ways.size() - 1;
    acceptedRisk = bestRisk;
    hands.HoldDirection(kWayKeys[cut.ways[leg]]);
    stillSince = now;
    ++tally.escapes;
}

// A line the player did not plan (handed over mid-line): closed the safest way.
void cWinningPlayer::AdoptLine(double now)
{
    const sStageView& view = watch.View();
    cut.points = view.line;
    cut.ways.clear();
    for (size_t i = 1; i < cut.points.size(); ++i)
        cut.ways.push_back(WayBetween(cut.points[i - 1], cut.points[i]));
    if (cut.ways.empty())
        cut.ways.push_back(0);
    leg = cut.ways.size() - 1;
    phase = ePhase::Cutting;
    stillSince = now - kStuckSeconds - 1; // nothing planned: the way out is chosen at once
    Reconsider(now);
}

// Whether a trooper walking the wall comes within reach of the wall point in the time.
bool cWinningPlayer::TrooperComing(const sVector2& at, double within) const
{
    const sStageView& view = watch.View();
    const tField& field = view.field;
    if (view.troopers.empty() || field.size() < 3 || view.shield > within)
        return false;
    constexpr float step = 1.0f / 30;
    for (const sTrooperView& trooper : view.troopers)
    {
        sVector2 position = trooper.position;
        uint32_t segment = std::min<uint32_t>(trooper.segment, uint32_t(field.size() - 2));
        for (float t = 0; t <= within; t += step)
        {
            if (Distance(position, at) < kTrooperReach)
                return true;
            if (t >= std::max(view.freezeAll, view.freezeMonsters))
                WalkAlongWall(field, position, segment, trooper.speed * step);
        }
    }
    return false;
}

void cWinningPlayer::StepAside(double now)
{
    const sStageView& view = watch.View();
    // A cut that starts here, when it is not too dangerous, is the best way off the wall.
    if (haveCut && Distance(view.marker, cut.points.front()) <= 1.5f && !view.pathPending)
    {
        Start(cut, now);
        return;
    }
    for (int way = 0; way < kWayCount; ++way)
    {
        const sVector2 to = view.marker + WayStep(way) * (kStepAside + 2);
        if (!PointInPolygon(to, view.field.data(), uint32_t(view.field.size())) ||
            CrossesWall(view.field, view.marker + WayStep(way), to) || InsideAny(view.zones[0], to))
            continue;
        // A walk along the wall being followed outweighs the keys: a click just inside the field
        // by the marker ends it where the marker stands.
        if (view.pathPending)
        {
            const sVector2 stop = view.marker + WayStep(way);
            hands.Click(int(stop.x), int(stop.y), now, 0.001);
            return;
        }
        if (hands.HeldDirection() != 0)
        {
            hands.HoldDirection(0);
            return;
        }
        evadeFrom = view.marker;
        evadeWay = way;
        hands.HoldDirection(kWayKeys[way]);
        phase = ePhase::Evading;
        haveCut = false;
        ++tally.evasions;
        return;
    }
}

void cWinningPlayer::Evade()
{
    const sStageView& view = watch.View();
    if (Distance(view.marker, evadeFrom) >= kStepAside)
        hands.HoldDirection(0);
    // Back once every trooper is clear of the start and walking away from it.
    for (const sTrooperView& trooper : view.troopers)
        if (Distance(trooper.position, evadeFrom) < kTrooperPassed)
            return;
    if (TrooperComing(evadeFrom, kTrooperWarning))
        return;
    hands.HoldDirection(kWayKeys[OppositeWay(evadeWay)]);
}
