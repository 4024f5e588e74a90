// One frame of a busy stage, headless: level 11 stage 3 (dragons of all three kinds, towers, catapults
// with their triggers, a trooper) with the boss added, 20 popups, sparkles over a large capture, power-ups,
// a marker line of 500 points and a wall of 500 points. Measured: cGame::Update and the CPU side of
// cGame::Draw (the submission of the frame; the frame start and the present, where the rasteriser is
// waited for, are outside the measured time), in the main thread's processor time, after a second of
// frames to warm up (the glyphs and the shaders made on first use). Goal: both together under 1 ms.
// The counters give the two apart, and count the entities of each kind (a kind missing fails the run).
//
// Mesa's software driver does the front half of the rasteriser (vertex processing, triangle setup and
// binning into tiles) in the thread that draws, so its figure counts that too. Run with
// GALLIUM_NOOP=1 to leave the driver's work out: Mesa's GL front end still takes every call, the
// driver below it draws nothing.
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "support/frame_driver.h"
#include "support/game_world.h"

#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace
{

constexpr int kWallPoints = 500;
constexpr int kLinePoints = 500;
constexpr int kPopups = 20;
constexpr int kWarmUpFrames = 60;

// The main thread's own processor time: on a shared machine the wall clock would also count the
// time other programs held its processor.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void AddBoss(cGame& game)
{
    auto* sprite = new cSprite();
    sprite->kind = eObjectKind_Boss;
    sprite->texture = g_TextureManager->GetTexture("kevrod.tga");
    sprite->frameWidth = sprite->frameHeight = 128;
    sprite->columns = 10;
    sprite->rows = 1;
    sprite->framesPerSecond = 10;
    sprite->position = {700, 300};
    sprite->CreateDeviceObjects();
    sprite->Play(true);
    auto* boss = new cEnemyKevrod();
    boss->SetSprite(sprite);
    if (cSprite* egg = boss->GetEggSprite())
        game.levelDesc->objects.emplace_back(egg);
    game.AddEntity(boss, true);
}

// The stage's rectangle with its top wall cut into many short pieces.
void LongWall(cGame& game)
{
    game.fieldPoints.clear();
    const int top = kWallPoints - 4;
    for (int i = 0; i < top; ++i)
        game.fieldPoints.push_back({41 + float(i) * 939 / float(top), 35});
    for (const sVector2& corner : {sVector2{980, 35}, sVector2{980, 624}, sVector2{41, 624}, sVector2{41, 35}})
        game.fieldPoints.push_back(corner);
}

// A staircase from the bottom wall up into the field, the marker at its live end.
void LongLine(cGame& game)
{
    cPlayer& player = *game.player;
    sVector2 point{60, 624};
    for (int i = 0; i < kLinePoints; ++i)
    {
        player.line[size_t(i)] = point;
        if (i % 2 == 0)
            point.y -= 1;
        else
            point.x += 1.8f;
    }
    player.lineCount = kLinePoints - 1;
    player.drawing = 1;
    player.SetPosition(player.line[kLinePoints - 1]);
}

void Popups(cGame& game)
{
    for (int i = 0; i < kPopups; ++i)
    {
        sPopup& popup = game.popups[size_t(i)];
        popup.kind = i % 2 ? ePopupKind_Text : ePopupKind_PowerUp + i % 6;
        std::strcpy(popup.text, "+1234");
        popup.position = {100 + float(i) * 40, 300};
        popup.timeLeft = 1e9f;
    }
    game.popupCount = kPopups;
}

void Sparkles(cGame& game)
{
    const sVector2 box[] = {{100, 100}, {900, 100}, {900, 600}, {100, 600}, {100, 100}};
    game.capturedPolygon.Clear();
    game.capturedPolygon.points = static_cast<sVector2*>(std::malloc(sizeof box));
    std::memcpy(game.capturedPolygon.points, box, sizeof box);
    game.capturedPolygon.count = 5;
    game.captureMin = {100, 100};
    game.captureMax = {900, 600};
    game.activeSparkles = 99;
    game.sparkleTime = 1e9f;
}

void PowerUps(cGame& game)
{
    // Two tokens on the field and two running effects that do not stop anything.
    const ePowerUpKind kinds[] = {ePowerUpKind_Token, ePowerUpKind_Token, ePowerUpKind_FreezeTowers,
                                  ePowerUpKind_Speed};
    for (int i = 0; i < 4; ++i)
        game.SpawnPowerUp({200 + float(i) * 150, 450});
    for (size_t i = 0; i < game.powerUps.size() && i < 4; ++i)
    {
        game.powerUps[i].kind = kinds[i];
        game.powerUps[i].timeLeft = 1e9f;
    }
}

// The entities of each kind, as counters; false (the run skipped) when a kind is missing.
bool CountKinds(const cGame& game, benchmark::State& state)
{
    const struct
    {
        eObjectKind kind;
        const char* name;
    } kinds[] = {{eObjectKind_GreenDragon, "green"},   {eObjectKind_BoneDragon, "bone"},
                 {eObjectKind_BlackDragon, "black"},   {eObjectKind_Tower, "towers"},
                 {eObjectKind_Trooper, "troopers"},    {eObjectKind_Catapult, "catapults"},
                 {eObjectKind_CatapultTrigger, "triggers"}, {eObjectKind_Boss, "boss"}};
    for (const auto& k : kinds)
    {
        // The triggers are level objects of their catapults; the boss is no level object.
        int count = 0;
        if (k.kind == eObjectKind_CatapultTrigger)
            for (const auto& object : game.levelDesc->objects)
                count += object->kind == k.kind;
        else
            for (const auto& entity : game.entities)
                count += entity->sprite && entity->sprite->kind == k.kind;
        state.counters[k.name] = count;
        if (count == 0)
        {
            state.SkipWithError((std::string("no entity of the kind: ") + k.name).c_str());
            return false;
        }
    }
    return true;
}

// One frame: the time of Update and of Draw's submission, in seconds of the main thread's processor.
bool BusyFrame(cGame& game, cFrameDriver& driver, cRenderer& renderer, double& update, double& draw)
{
    driver.Advance(1.0f / 60);
    if (renderer.BeginFrame() != eGpuResult::Ok)
        return false;
    const double start = ThreadSeconds();
    game.Update();
    const double updated = ThreadSeconds();
    game.Draw();
    const double drawn = ThreadSeconds();
    renderer.EndFrame();
    update = updated - start;
    draw = drawn - updated;
    // The stage stays busy: a hit's death is called off, the popups and the line stay.
    if (game.deathExplosion->IsPlaying())
    {
        game.deathExplosion->Stop();
        game.player->lives = 3;
    }
    game.modal = 0;
    return true;
}

void BusyStageFrame(benchmark::State& state)
{
    // The program makes its renderer, and the driver's threads with it, before the timer pins the main
    // thread to one processor. A world made after an earlier one would start its driver's threads on
    // that one processor too; free again, each world starts as the program does.
    platform::UnpinThread();
    cGameWorld world;
    if (!world.IsReady())
    {
        state.SkipWithError("no renderer");
        return;
    }
    cFrameDriver driver;
    cGame& game = world.Game();
    game.player->lives = 3;
    if (!game.StartLevel(11, 3))
    {
        state.SkipWithError("level 11 stage 3 does not load");
        return;
    }
    AddBoss(game);
    LongWall(game);
    LongLine(game);
    Popups(game);
    Sparkles(game);
    PowerUps(game);
    game.timeLeft = 1e9f;
    game.powerUpSpawnTime = 1e9f;
    game.stageStartGlow = 2.2f; // past the start glow, as for most of a stage

    if (!CountKinds(game, state))
        return;

    cRenderer& renderer = *world.Renderer();
    double update = 0, draw = 0;
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        if (!BusyFrame(game, driver, renderer, update, draw))
        {
            state.SkipWithError("the frame did not start");
            return;
        }
    double updateSeconds = 0, drawSeconds = 0;
    for (auto _ : state)
    {
        if (!BusyFrame(game, driver, renderer, update, draw))
        {
            state.SkipWithError("the frame did not start");
            break;
        }
        state.SetIterationTime(update + draw);
        updateSeconds += update;
        drawSeconds += draw;
    }
    const double frames = double(state.iterations());
    state.counters["update_us"] = updateSeconds / frames * 1e6;
    state.counters["draw_us"] = drawSeconds / frames * 1e6;
    state.counters["entities"] = double(game.entities.size());
}
BENCHMARK(BusyStageFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
