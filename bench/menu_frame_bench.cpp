// One frame of the world map's capture animation, headless: every region completed and every stage
// perfect (all twelve overlays and every marker drawn), the region with the longest outline being
// captured, its 15 sparkles restarting at random points inside it. Measured: cMenu::Update and the
// CPU side of cMenu::Draw (the submission; the frame start and the present, where the rasteriser is
// waited for, are outside the measured time), in the main thread's processor time. The animation
// starts again whenever it ends. Goal: both together under 1 ms. As for the game's frame
// (game_frame_bench.cpp), GALLIUM_NOOP=1 leaves the software driver's share out.
#include "framework/renderer.h"
#include "frontend/map_regions.h"
#include "support/frame_driver.h"
#include "support/menu_world.h"

#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace
{

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

uint8_t LongestOutline()
{
    uint8_t longest = 0;
    for (uint8_t r = 1; r < kMapRegionCount; ++r)
        if (g_MapOutlineCounts[r] > g_MapOutlineCounts[longest])
            longest = r;
    return longest;
}

void MapCaptureFrame(benchmark::State& state)
{
    // The program makes its renderer, and the driver's threads with it, before the timer pins the main
    // thread to one processor. A world made after an earlier one would start its driver's threads on
    // that one processor too; free again, each world starts as the program does.
    platform::UnpinThread();
    cMenuWorld world;
    if (!world.IsReady())
    {
        state.SkipWithError("no renderer");
        return;
    }
    cMenu& menu = world.Menu();
    sProfile& profile = world.Profile();
    profile.completedMask[profile.difficulty] = (1u << kMapRegionCount) - 1;
    for (auto& stages : profile.perfectStages[profile.difficulty])
        stages = 0xFF;
    const uint8_t region = LongestOutline();
    cFrameDriver driver;
    cRenderer& renderer = *world.Renderer();
    double updateSeconds = 0, drawSeconds = 0;
    int animations = 0;
    for (auto _ : state)
    {
        if (menu.animatedRegion == kNoRegion)
        {
            menu.ShowMap(region);
            ++animations;
        }
        driver.Advance(1.0f / 60);
        if (renderer.BeginFrame() != eGpuResult::Ok)
        {
            state.SkipWithError("the frame did not start");
            break;
        }
        const double start = ThreadSeconds();
        menu.Update();
        const double updated = ThreadSeconds();
        menu.Draw();
        const double drawn = ThreadSeconds();
        renderer.EndFrame();
        state.SetIterationTime(drawn - start);
        updateSeconds += updated - start;
        drawSeconds += drawn - updated;
    }
    const double frames = double(state.iterations());
    state.counters["update_us"] = updateSeconds / frames * 1e6;
    state.counters["draw_us"] = drawSeconds / frames * 1e6;
    state.counters["animations"] = animations;
}
BENCHMARK(MapCaptureFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
