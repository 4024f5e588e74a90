// A screen of text per frame: 60 lines in the game's seven font slots.
#include <benchmark/benchmark.h>

#include "framework/font_manager.h"
#include "framework/renderer.h"

#include <filesystem>

namespace
{

void RegisterSlots(cFontManager& fonts)
{
    // The font files, and the faces named without one, are found from the
    // run folder, as the game finds them; from anywhere else the slots would
    // measure whatever fallback font the system picks.
    std::filesystem::current_path(DORVEK_RUN_DIR);
    fonts.AddFont("data/XmasTerpiece.ttf", 4, "XmasTerpieceRegular", 30, 0);
    fonts.AddFont("data/XmasTerpiece.ttf", 6, "XmasTerpieceRegular", 56, 700);
    fonts.AddFont("data/BASKVILL.TTF", 0, "Baskerville Old Face", 24, 0);
    fonts.AddFont("data/BASKVILL.TTF", 1, "Baskerville Old Face", 19, 0);
    fonts.AddFont("data/BASKVILL.TTF", 2, "Baskerville Old Face", 25, 400);
    fonts.AddFont(nullptr, 3, "Tahoma", 13, 600);
    fonts.AddFont("data/Charlem0.otf", 5, "CharlemagneStd-Bold", 30, 700);
}

void BM_ScreenOfText(benchmark::State& state)
{
    cRenderer* renderer = cRenderer::Get();
    if (!renderer->GetDevice() && !renderer->Init("Dorvek text bench", true, 1024, 768))
    {
        state.SkipWithError("no renderer");
        return;
    }
    cFontManager fonts;
    g_FontManager = &fonts;
    RegisterSlots(fonts);
    const char* lines[] = {"Level score:",
                           "Perfect Bonus: 12500 points",
                           "Dragons captured: 3",
                           "Try to complete the levels on other difficulties for more challenge!",
                           "00:42",
                           "+3000"};
    for (auto _ : state)
    {
        renderer->BeginFrame();
        for (int i = 0; i < 60; ++i)
        {
            const uint8_t slot = static_cast<uint8_t>(i % 7);
            DrawTextInRect(lines[i % 6], slot, (i % 3 == 0) ? 0x15 : 0, 0xFFFFE3B9, 12 + (i % 2) * 500,
                           12 * i + 4, 500, 12, 0);
        }
        renderer->EndFrame();
    }
    g_FontManager = nullptr;
}
BENCHMARK(BM_ScreenOfText)->Unit(benchmark::kMicrosecond);

// The same frame without its text, to tell the text's share.
void BM_EmptyFrame(benchmark::State& state)
{
    cRenderer* renderer = cRenderer::Get();
    if (!renderer->GetDevice() && !renderer->Init("Dorvek text bench", true, 1024, 768))
    {
        state.SkipWithError("no renderer");
        return;
    }
    for (auto _ : state)
    {
        renderer->BeginFrame();
        renderer->EndFrame();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
