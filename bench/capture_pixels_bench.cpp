// The pixels of a capture: half the field taken at once, its outline cut by a line of many corners
// (polygons of 14, 54 and 204 points), marked in the level picture and painted into the flash
// picture, row by row and point by point. Goal: a half-field marking at 54 points within 0.5 ms, and
// at least 50 times faster than the point-by-point method on the same polygon.
#include "game/polygon_pixels.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

constexpr uint32_t kSide = 1024;

// The left half of the field (41, 35)-(980, 624): its right side a zigzag down the middle with as
// many corners as make `points` points in all, the first point repeated at the end.
std::vector<sVector2> HalfField(int points)
{
    const int corners = points - 3;
    std::vector<sVector2> polygon = {{41, 35}};
    for (int i = 0; i < corners; ++i)
    {
        const float y = 35 + 589.0f * float(i) / float(corners - 1);
        const float x = i == 0 || i == corners - 1 ? 510.0f : (i % 2 ? 530.0f : 490.0f);
        polygon.push_back({x, y});
    }
    polygon.push_back({41, 624});
    polygon.push_back({41, 35});
    return polygon;
}

// A level picture with targets scattered over it.
std::vector<uint32_t> Picture()
{
    std::vector<uint32_t> texels(kSide * kSide);
    for (uint32_t i = 0; i < texels.size(); ++i)
        texels[i] = ((i / 37) % 3 == 0 ? 0xFF000000u : 0u) | 0x00806040u;
    return texels;
}

template <auto Mark> void BM_Mark(benchmark::State& state)
{
    const std::vector<sVector2> polygon = HalfField(int(state.range(0)));
    const sPixelBox box = PolygonPixelBox(polygon.data(), uint32_t(polygon.size()));
    std::vector<uint32_t> texels = Picture();
    uint32_t* bits = texels.data() + box.top * kSide + box.left;
    sPixelTally tally;
    for (auto _ : state)
    {
        Mark(bits, kSide, box, polygon.data(), uint32_t(polygon.size()), tally);
        benchmark::DoNotOptimize(tally);
    }
    state.counters["pixels"] = double(tally.target + tally.free) / double(state.iterations());
}

template <auto Paint> void BM_Paint(benchmark::State& state)
{
    const std::vector<sVector2> polygon = HalfField(int(state.range(0)));
    const sPixelBox box = PolygonPixelBox(polygon.data(), uint32_t(polygon.size()));
    std::vector<uint32_t> texels(kSide * kSide);
    uint32_t* bits = texels.data() + box.top * kSide + box.left;
    for (auto _ : state)
    {
        Paint(bits, kSide, box, polygon.data(), uint32_t(polygon.size()));
        benchmark::ClobberMemory();
    }
}

void BM_MarkRowByRow(benchmark::State& state)
{
    BM_Mark<MarkPolygonPixels>(state);
}
void BM_MarkPointByPoint(benchmark::State& state)
{
    BM_Mark<MarkPolygonPixelsPointByPoint>(state);
}
void BM_FlashRowByRow(benchmark::State& state)
{
    BM_Paint<PaintPolygonMask>(state);
}
void BM_FlashPointByPoint(benchmark::State& state)
{
    BM_Paint<PaintPolygonMaskPointByPoint>(state);
}

BENCHMARK(BM_MarkRowByRow)->Arg(14)->Arg(54)->Arg(204)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkPointByPoint)->Arg(14)->Arg(54)->Arg(204)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlashRowByRow)->Arg(14)->Arg(54)->Arg(204)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlashPointByPoint)->Arg(14)->Arg(54)->Arg(204)->Unit(benchmark::kMicrosecond);

} // namespace
