// Sprites: the animation rules, the plain quad, the tint, the texture window, the registry and the
// device reset, drawn headless and read back.
#include "framework/sprite.h"

#include "framework/device_reset.h"
#include "framework/font_manager.h"
#include "framework/renderer.h"
#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "support/headless_renderer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace
{

class SpriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.IsReady());
        g_SpriteRegistry = &registry;
    }
    void TearDown() override { g_SpriteRegistry = nullptr; }

    // A sheet of the given grid, device objects made.
    std::unique_ptr<cSprite> Sheet(uint8_t columns, uint8_t rows, float fps)
    {
        auto sprite = std::make_unique<cSprite>();
        sprite->columns = columns;
        sprite->rows = rows;
        sprite->framesPerSecond = fps;
        sprite->texture = sheetTexture.get();
        sprite->CreateDeviceObjects();
        return sprite;
    }

    std::vector<sVertexTex> QuadVertices(cSprite& sprite)
    {
        void* data = nullptr;
        EXPECT_EQ(sprite.quad->Lock(0, 0, false, &data), eGpuResult::Ok);
        const auto* v = static_cast<const sVertexTex*>(data);
        std::vector<sVertexTex> vertices(v, v + 4);
        sprite.quad->Unlock();
        return vertices;
    }

    cHeadlessRenderer renderer;
    cSpriteRegistry registry;
    // 4 x 2 cells of 32 x 32; cell i is filled with 0xFF000000 | (i + 1) * 0x1F << 16 | 0x80.
    std::unique_ptr<cGpuTexture> sheetTexture = MakeTexture(renderer.Device(), 128, 64, [](uint32_t x, uint32_t y) {
        return 0xFF000080 | (((y / 32) * 4 + x / 32 + 1) * 0x1F) << 16;
    });
};

uint32_t CellColour(uint32_t cell) { return 0xFF000080 | ((cell + 1) * 0x1F) << 16; }

} // namespace

TEST_F(SpriteTest, AnimationSteps)
{
    const struct
    {
        const char* what;
        uint8_t columns, rows;
        float fps, dt;
        bool loop;
        int calls;
        uint32_t frame;
        bool playing;
    } cases[] = {
        // 0.3 > 0.25: a cell every third call.
        {"looping 2x2 at 4 fps, 2 calls", 2, 2, 4, 0.1f, true, 2, 0, true},
        {"looping 2x2 at 4 fps, 3 calls", 2, 2, 4, 0.1f, true, 3, 1, true},
        {"looping 2x2 at 4 fps, 9 calls", 2, 2, 4, 0.1f, true, 9, 3, true},
        {"looping 2x2 at 4 fps, 12 calls: back to 0", 2, 2, 4, 0.1f, true, 12, 0, true},
        {"once, 3 cells, played out: one past the last", 3, 1, 25, 0.05f, false, 3, 3, false},
        {"once, 3 cells, further calls change nothing", 3, 1, 25, 0.05f, false, 10, 3, false},
        {"a long delta steps one cell only", 4, 2, 25, 1.0f, true, 1, 1, true},
        {"exactly one period is not enough", 4, 2, 4, 0.25f, true, 1, 0, true},
        {"more than 255 cells still ends", 20, 15, 25, 1.0f, false, 300, 300, false},
    };
    for (const auto& c : cases)
    {
        auto sprite = Sheet(c.columns, c.rows, c.fps);
        sprite->Play(c.loop);
        for (int i = 0; i < c.calls; ++i)
            sprite->Animate(c.dt);
        EXPECT_EQ(sprite->GetFrame(), c.frame) << c.what;
        EXPECT_EQ(sprite->IsPlaying(), c.playing) << c.what;
    }
}

TEST_F(SpriteTest, PlayNeedsTheGridFoundAndStopGoesBackToCellZero)
{
    cSprite sprite;
    sprite.columns = 4;
    sprite.rows = 2;
    sprite.texture = sheetTexture.get();
    sprite.Play(true); // device objects not made yet: the sheet flag is not set
    EXPECT_FALSE(sprite.IsPlaying());
    sprite.CreateDeviceObjects();
    sprite.Play(true);
    sprite.Animate(1);
    EXPECT_EQ(sprite.GetFrame(), 1u);
    sprite.Stop();
    EXPECT_FALSE(sprite.IsPlaying());
    EXPECT_EQ(sprite.GetFrame(), 0u);
}

TEST_F(SpriteTest, PlayingAgainStartsOverWithTheNewLoopRule)
{
    // The boss's egg plays looping, then once to hatch: 2 x 2 cells at 4 fps, steps of 0.1 s.
    auto sprite = Sheet(2, 2, 4);
    sprite->Play(true);
    for (int i = 0; i < 11; ++i) // three cells and 0.2 s towards the next
        sprite->Animate(0.1f);
    ASSERT_EQ(sprite->GetFrame(), 3u);

    sprite->Play(false);
    EXPECT_EQ(sprite->GetFrame(), 0u);
    sprite->Animate(0.1f); // the timer started again: 0.1 s is not a frame's time
    EXPECT_EQ(sprite->GetFrame(), 0u);
    for (int i = 0; i < 20; ++i)
        sprite->Animate(0.1f);
    EXPECT_EQ(sprite->GetFrame(), 4u); // once: it stops one past its last cell
    EXPECT_FALSE(sprite->IsPlaying());

    sprite->Play(true);
    EXPECT_TRUE(sprite->IsPlaying());
    for (int i = 0; i < 12; ++i)
        sprite->Animate(0.1f);
    EXPECT_EQ(sprite->GetFrame(), 0u); // looping again: after cell 3 comes cell 0
    EXPECT_TRUE(sprite->IsPlaying());
}

TEST_F(SpriteTest, TheGridIsReadAgainAtEveryMaking)
{
    auto sprite = Sheet(4, 2, 25);
    ASSERT_TRUE(sprite->flags & SPRITE_SHEET);
    ASSERT_TRUE(sprite->batch);

    // Made again without a grid it is a plain picture: a quad, and nothing to play.
    sprite->ReleaseDeviceObjects();
    sprite->columns = 0;
    sprite->CreateDeviceObjects();
    EXPECT_FALSE(sprite->flags & SPRITE_SHEET);
    EXPECT_TRUE(sprite->quad);
    EXPECT_FALSE(sprite->batch);
    sprite->Play(true);
    EXPECT_FALSE(sprite->IsPlaying());

    // And with a grid once more, a sheet.
    sprite->ReleaseDeviceObjects();
    sprite->columns = 4;
    sprite->frameWidth = sprite->frameHeight = 32;
    sprite->CreateDeviceObjects();
    EXPECT_TRUE(sprite->flags & SPRITE_SHEET);
    EXPECT_FALSE(sprite->quad);
    sprite->Play(true);
    EXPECT_TRUE(sprite->IsPlaying());
}

TEST_F(SpriteTest, TheRegistryMakesSpritesThatWereNeverMade)
{
    auto texture = MakeTexture(renderer.Device(), 16, 16, [](uint32_t, uint32_t) { return 0xFF00FF00; });
    cSprite waiting; // its owner set the texture but never made it
    waiting.texture = texture.get();
    waiting.position = {100, 100};
    cSprite bare; // no texture: nothing to make
    registry.OnLostDevice();
    registry.OnResetDevice();
    EXPECT_TRUE(waiting.flags & SPRITE_MADE);
    EXPECT_FALSE(bare.flags & SPRITE_MADE);
    EXPECT_EQ(renderer.DrawFrame([&] { renderer->DrawSprite(waiting); }).At(100, 100), 0xFF00FF00u);
}

TEST_F(SpriteTest, PlainQuadTakesTheTextureSizeWithHalfTexelCoordinates)
{
    auto texture = MakeTexture(renderer.Device(), 64, 32, [](uint32_t, uint32_t) { return 0xFFFFFFFF; });
    cSprite sprite;
    sprite.texture = texture.get();
    sprite.CreateDeviceObjects();
    ASSERT_TRUE(sprite.flags & SPRITE_MADE);
    EXPECT_EQ(sprite.frameWidth, 64);
    EXPECT_EQ(sprite.frameHeight, 32);
    const std::vector<sVertexTex> v = QuadVertices(sprite);
    const float expected[4][5] = {
        {-32, -16, 1, 0.5f / 64, 0.5f / 32},
        {32, -16, 1, 64.5f / 64, 0.5f / 32},
        {-32, 16, 1, 0.5f / 64, 32.5f / 32},
        {32, 16, 1, 64.5f / 64, 32.5f / 32},
    };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(v[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(v[i].z, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(v[i].u, expected[i][3]) << i;
        EXPECT_FLOAT_EQ(v[i].v, expected[i][4]) << i;
    }

    // FLT_MAX keeps x; y moves the window down by 16 texels and the quad is made again.
    sprite.SetSourceOffset(FLT_MAX, 16);
    const std::vector<sVertexTex> moved = QuadVertices(sprite);
    EXPECT_FLOAT_EQ(moved[0].u, 0.5f / 64);
    EXPECT_FLOAT_EQ(moved[0].v, 16.5f / 32);
    EXPECT_FLOAT_EQ(moved[3].v, 48.5f / 32);

    // Odd sizes give half units; without a texture nothing is made.
    cSprite odd;
    odd.texture = texture.get();
    odd.frameWidth = 33;
    odd.CreateDeviceObjects();
    EXPECT_FLOAT_EQ(QuadVertices(odd)[0].x, -16.5f);
    cSprite bare;
    bare.CreateDeviceObjects();
    EXPECT_FALSE(bare.flags & SPRITE_MADE);
}

TEST_F(SpriteTest, SetColourPacksTruncatedBytes)
{
    const struct
    {
        float r, g, b, a;
        uint32_t colour;
    } cases[] = {
        {1, 0.5f, 0, 1, 0xFFFF7F00},
        {0, 0, 0, 0, 0x00000000},
        {0.2f, 0.4f, 0.6f, 0.8f, 0xCC336699},
        {2, 0, 0, 1, 0xFFFE0000}, // 510: only the low 8 bits are kept
    };
    cSprite sprite;
    for (const auto& c : cases)
    {
        sprite.SetColour(c.r, c.g, c.b, c.a);
        EXPECT_EQ(sprite.colour, c.colour) << std::hex << c.colour;
    }
}

TEST_F(SpriteTest, RegistryFollowsConstructionAndDestruction)
{
    auto a = std::make_unique<cSprite>();
    auto b = std::make_unique<cSprite>();
    EXPECT_EQ(registry.GetCount(), 2);
    cSprite outside;
    registry.Remove(&outside); // removed first, so no longer there
    registry.Remove(&outside);
    EXPECT_EQ(registry.GetCount(), 2);
    a.reset();
    EXPECT_EQ(registry.GetCount(), 1);
}

TEST_F(SpriteTest, DrawsPlainAndSheetAndSurvivesTheResetSequence)
{
    cTextureManager textures;
    g_TextureManager = &textures;
    cFontManager fonts; // the sequence's third owner, here without fonts
    g_FontManager = &fonts;
    auto red = MakeTexture(renderer.Device(), 64, 32, [](uint32_t, uint32_t) { return 0xFFFF0000; });
    cSprite plain;
    plain.texture = red.get();
    plain.position = {200, 300};
    plain.CreateDeviceObjects();

    auto sheet = Sheet(4, 2, 25);
    sheet->frameWidth = 32;
    sheet->frameHeight = 32;
    sheet->position = {600, 400};
    sheet->frame = 5;

    cSprite finished; // a sheet played once to its end shows its last cell
    finished.columns = 4;
    finished.rows = 2;
    finished.frameWidth = finished.frameHeight = 32;
    finished.texture = sheetTexture.get();
    finished.position = {800, 100};
    finished.CreateDeviceObjects();
    finished.Play(false);
    for (int i = 0; i < 8; ++i)
        finished.Animate(1);
    ASSERT_EQ(finished.GetFrame(), 8u);

    cSprite hidden;
    hidden.texture = red.get();
    hidden.position = {100, 100};
    hidden.flags |= SPRITE_HIDDEN;
    hidden.CreateDeviceObjects();

    const auto draw = [&] {
        for (const cSprite* s : {&plain, sheet.get(), &finished, &hidden})
            renderer->DrawSprite(*s);
    };
    const sGpuPixels before = renderer.DrawFrame(draw);
    ASSERT_EQ(before.width, 1024u);
    EXPECT_EQ(before.At(200, 300), 0xFFFF0000u);
    EXPECT_EQ(before.At(168, 284), 0xFFFF0000u); // the quad's top-left texel
    EXPECT_EQ(before.At(231, 315), 0xFFFF0000u);
    EXPECT_EQ(before.At(232, 300), 0xFF000000u);
    EXPECT_EQ(before.At(600, 400), CellColour(5));
    EXPECT_EQ(before.At(800, 100), CellColour(7));
    EXPECT_EQ(before.At(100, 100), 0xFF000000u);

    // The release half gives up every sprite's default-pool object (the device refuses a reset
    // while any is alive); the whole sequence then draws the same picture again.
    const uint32_t withSprites = renderer.Device().GetDefaultPoolObjectCount();
    ReleaseDeviceObjects();
    EXPECT_EQ(renderer.Device().GetDefaultPoolObjectCount(), withSprites - 4);
    EXPECT_FALSE(plain.flags & SPRITE_MADE);
    RestoreDeviceObjects();
    RunDeviceResetSequence();
    const sGpuPixels after = renderer.DrawFrame(draw);
    EXPECT_EQ(after.pixels, before.pixels);
    g_FontManager = nullptr;
    g_TextureManager = nullptr;
}

TEST_F(SpriteTest, DrawingSpritesTogetherGivesTheFrameOfDrawingThemOneByOne)
{
    // Overlapping translucent sheet cells (each later one over the earlier), a plain sprite between
    // them that must stay in its place in the order, a hidden sheet, and a scaled and turned cell.
    auto red = MakeTexture(renderer.Device(), 64, 32, [](uint32_t, uint32_t) { return 0xFFFF0000; });
    cSprite plain;
    plain.texture = red.get();
    plain.position = {420, 300};
    plain.SetColour(1, 1, 1, 0.5f);
    plain.CreateDeviceObjects();
    std::vector<std::unique_ptr<cSprite>> sheets;
    for (int i = 0; i < 6; ++i)
    {
        auto sheet = Sheet(4, 2, 25);
        sheet->frameWidth = sheet->frameHeight = 32;
        sheet->frame = uint32_t(i);
        sheet->position = {400 + float(i) * 12, 300 + float(i % 2) * 10};
        sheet->SetColour(1, 1, 1, 0.6f);
        sheets.push_back(std::move(sheet));
    }
    sheets[2]->flags |= SPRITE_HIDDEN;
    sheets[5]->scaleX = 1.5f;
    sheets[5]->rotation = 30;
    std::vector<const cSprite*> order;
    for (size_t i = 0; i < sheets.size(); ++i)
    {
        order.push_back(sheets[i].get());
        if (i == 3)
            order.push_back(&plain);
    }

    const sGpuPixels oneByOne = renderer.DrawFrame([&] {
        for (const cSprite* sprite : order)
            renderer->DrawSprite(*sprite);
    });
    const sGpuPixels together = renderer.DrawFrame([&] { renderer->DrawSprites(order.data(), order.size()); });
    EXPECT_NE(oneByOne.At(400, 300), 0xFF000000u) << "the first cell is drawn";
    EXPECT_NE(oneByOne.At(420, 300), together.At(400, 300)) << "the plain sprite blends over the cells";
    EXPECT_EQ(together.pixels, oneByOne.pixels);
}
