/*
 * Builds a sprite's device objects, steps its animation and draws it through the renderer.
 * CreateDeviceObjects decides from the cell counts whether the sprite is a plain quad or a sheet,
 * and the flags it sets steer Play, SetSourceOffset and the drawing afterwards. Cell counts and a
 * plain sprite's texture must therefore be set before it is called. Releasing drops only the
 * device objects, so the same fields can build them again.
 */
#include "framework/sprite.h"

#include "framework/renderer.h"
#include "framework/sprite_registry.h"
#include "platform/gpu.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace
{

// Copied byte for byte into an XyzUv vertex buffer, so the order and size of the fields must match
// that format: 20 bytes a vertex, 80 a quad.
struct sQuadVertex
{
    float x, y, z, u, v;
};

// value × 255 truncated toward zero, low 8 bits kept. Out of the integer range (or not a number)
// gives 0, as the processor's own conversion does.
uint32_t ColourByte(float value)
{
    const float scaled = value * 255.0f;
    // The test is negated so that a NaN, which fails every such comparison, also returns 0.
    // Converting a value outside the int32_t range would be undefined.
    if (!(std::fabs(scaled) < 2147483648.0f))
        return 0;
    // A negative value wraps: -0.5 gives -127.5, truncated to -127, whose low byte is 0x81.
    return uint32_t(int32_t(scaled)) & 0xFF;
}

} // namespace

cSprite::cSprite()
{
    if (g_SpriteRegistry)
        g_SpriteRegistry->Add(this);
}

cSprite::~cSprite()
{
    if (g_SpriteRegistry)
        g_SpriteRegistry->Remove(this);
}

void cSprite::CreateDeviceObjects()
{
    // Changed fields have no effect on objects already made; they must be released first.
    if (flags & SPRITE_MADE)
        return;
    const bool sheet = columns != 0 && rows != 0;
    // Both counts are needed: 4 columns and 0 rows make a plain sprite.
    flags = sheet ? flags | SPRITE_SHEET : flags & ~SPRITE_SHEET;
    if (sheet)
    {
        batch = g_Renderer->GetDevice()->CreateSpriteBatch();
        // Leaving without SPRITE_MADE keeps the sprite undrawn and lets a later call try again.
        if (!batch)
            return;
    }
    else
    {
        if (!texture)
            return;
        CreateQuad();
        if (!quad)
            return;
    }
    flags |= SPRITE_MADE;
}

// The texture coordinates carry the half-texel offset every quad of the design is drawn with.
void cSprite::CreateQuad()
{
    const float tw = float(texture->GetWidth()), th = float(texture->GetHeight());
    // Zero means the texture's full size. The size found is stored, so a rebuild with another
    // texture keeps it.
    if (frameWidth == 0)
        frameWidth = int32_t(texture->GetWidth());
    if (frameHeight == 0)
        frameHeight = int32_t(texture->GetHeight());
    const float w = float(frameWidth), h = float(frameHeight);
    // A 64-wide frame at source 32 in a 256-wide texture runs from 32.5/256 to 96.5/256.
    const float left = (sourceX + 0.5f) / tw, right = (sourceX + 0.5f + w) / tw;
    const float top = (sourceY + 0.5f) / th, bottom = (sourceY + 0.5f + h) / th;
    // The corners lie around the origin, so the sprite's position is its centre and it turns about
    // its middle. Their order is that of a triangle strip.
    const sQuadVertex vertices[4] = {
        {-w / 2, -h / 2, 1.0f, left, top},
        {w / 2, -h / 2, 1.0f, right, top},
        {-w / 2, h / 2, 1.0f, left, bottom},
        {w / 2, h / 2, 1.0f, right, bottom},
    };
    quad = g_Renderer->GetDevice()->CreateVertexBuffer(sizeof vertices, eVertexFormat::XyzUv, ePool::Default);
    void* data = nullptr;
    if (!quad || quad->Lock(0, sizeof vertices, false, &data) != eGpuResult::Ok)
    {
        // CreateDeviceObjects tells failure by the null quad, so one that could not be filled must
        // not stay.
        quad.reset();
        return;
    }
    std::memcpy(data, vertices, sizeof vertices);
    quad->Unlock();
}

void cSprite::ReleaseDeviceObjects()
{
    if (!(flags & SPRITE_MADE))
        return;
    batch.reset();
    quad.reset();
    flags &= ~SPRITE_MADE;
}

void cSprite::Play(bool loop)
{
    // SPRITE_SHEET is set by CreateDeviceObjects, so playing a sprite before that does nothing.
    if (!(flags & SPRITE_SHEET))
        return;
    playing = 1;
    frame = 0;
    frameTimer = 0;
    flags = loop ? flags | SPRITE_LOOP : flags & ~SPRITE_LOOP;
}

void cSprite::Stop()
{
    playing = 0;
    frame = 0;
}

void cSprite::Animate(float deltaSeconds)
{
    if (!playing)
        return;
    frameTimer += deltaSeconds;
    // At 10 frames per second a cell changes once more than 0.1 seconds have gathered. The excess
    // is dropped, so a delta of 0.25 still advances one cell. A rate of zero makes the limit
    // infinite and the frame stays.
    if (!(frameTimer > 1.0f / framesPerSecond))
        return;
    frameTimer = 0;
    ++frame;
    if (frame >= CellCount())
    {
        // Without looping, frame stays one past the end, 8 for a sheet of 8 cells, and
        // SheetFrameRect then gives the last cell.
        if (flags & SPRITE_LOOP)
            frame = 0;
        else
            playing = 0;
    }
}

void cSprite::SetColour(float r, float g, float b, float a)
{
    colour = ColourByte(a) << 24 | ColourByte(r) << 16 | ColourByte(g) << 8 | ColourByte(b);
}

void cSprite::SetSourceOffset(float x, float y)
{
    // FLT_MAX leaves that coordinate unchanged.
    if (x != FLT_MAX)
        sourceX = x;
    if (y != FLT_MAX)
        sourceY = y;
    // A quad has the offset baked into its texture coordinates and must be rebuilt; a sheet works
    // out its cell at each draw.
    if ((flags & SPRITE_MADE) && !(flags & SPRITE_SHEET))
    {
        ReleaseDeviceObjects();
        CreateDeviceObjects();
    }
}

namespace
{

bool IsDrawn(const cSprite& sprite)
{
    return (sprite.flags & SPRITE_MADE) && !(sprite.flags & SPRITE_HIDDEN);
}

// A sheet made before its texture was given has nothing to draw yet.
bool IsDrawnSheet(const cSprite& sprite)
{
    return IsDrawn(sprite) && (sprite.flags & SPRITE_SHEET) && sprite.batch && sprite.texture;
}

sMatrix WorldOf(const cSprite& sprite)
{
    return SpriteWorldMatrix(sprite.scaleX, sprite.scaleY, sprite.rotation, sprite.position.x, sprite.position.y);
}

sRect CellOf(const cSprite& sprite)
{
    return SheetFrameRect(sprite.frame, sprite.columns, sprite.rows, sprite.frameWidth, sprite.frameHeight,
                          sprite.sourceX, sprite.sourceY);
}

} // namespace

void cRenderer::DrawSprite(const cSprite& sprite)
{
    if (!IsDrawn(sprite))
        return;
    if (sprite.flags & SPRITE_SHEET)
    {
        if (IsDrawnSheet(sprite))
            DrawSheetFrame(*sprite.batch, *sprite.texture, CellOf(sprite), WorldOf(sprite), sprite.colour);
    }
    else if (sprite.quad)
    {
        DrawQuad(*sprite.quad, sprite.texture, WorldOf(sprite), sprite.colour);
    }
}

void cRenderer::DrawSprites(const cSprite* const* sprites, size_t count)
{
    // Not null exactly while a begun batch still awaits its End.
    cGpuSpriteBatch* pass = nullptr;
    for (size_t i = 0; i < count; ++i)
    {
        const cSprite& sprite = *sprites[i];
        if (!IsDrawn(sprite))
            continue;
        if (!IsDrawnSheet(sprite))
        {
            // Whatever is not a sheet cell is drawn in its place between the passes.
            if (pass)
                pass->End();
            pass = nullptr;
            DrawSprite(sprite);
            continue;
        }
        // If Begin fails, this cell is skipped and the next sheet sprite tries with its own batch.
        if (!pass && BeginSheetFrames(*sprite.batch))
            pass = sprite.batch.get();
        // For sheets A and B, quad C and sheet D, A and B go through A's batch, which ends before
        // C is drawn; D then begins its own.
        if (pass)
            QueueSheetFrame(*pass, *sprite.texture, CellOf(sprite), WorldOf(sprite), sprite.colour);
    }
    if (pass)
        pass->End();
}
