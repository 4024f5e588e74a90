// The drawable of the whole program: a textured rectangle centred on a position, turned, scaled and
// tinted, or, with a grid of frames, an animation stepping through the cells of a sprite sheet.
//
// Owners write the public fields (kind, frame size, rotation, scale, position, texture, speed, grid,
// the hidden flag) directly and make the device objects once the texture, frame size and grid are in
// place: a plain sprite bakes them into its quad, and the grid decides sheet or plain. Every sprite is
// in g_SpriteRegistry from construction to destruction, so the device reset sequence can release and
// re-make its device objects. The renderer draws it (cRenderer::DrawSprite) and skips unmade sprites.
#pragma once

#include "platform/math.h"

#include <cstdint>
#include <memory>

class cGpuSpriteBatch;
class cGpuTexture;
class cGpuVertexBuffer;

enum eSpriteFlag : uint8_t
{
    SPRITE_MADE = 0x01,   // device objects made
    SPRITE_HIDDEN = 0x02, // not drawn
    SPRITE_SHEET = 0x10,  // the grid was found when the device objects were made
    SPRITE_LOOP = 0x20,   // the animation starts over after its last cell
};

class cSprite
{
public:
    cSprite();
    ~cSprite();
    cSprite(const cSprite&) = delete;
    cSprite& operator=(const cSprite&) = delete;

    // The quad (plain) or the sprite batch (sheet). Nothing when already made, when a plain sprite has
    // no texture, or when the device refuses (the sprite then stays unmade and is not drawn).
    void CreateDeviceObjects();
    void ReleaseDeviceObjects();

    // Sheets only, and only once CreateDeviceObjects has found the grid: plays from cell 0.
    void Play(bool loop);
    void Stop();
    // Steps at most one cell per call once more than a frame's time has gathered; the rest of the
    // time is dropped. A sheet played once stops one past its last cell (GetFrame = columns × rows).
    void Animate(float deltaSeconds);
    bool IsPlaying() const { return playing != 0; }
    uint32_t GetFrame() const { return frame; }
    uint32_t CellCount() const { return uint32_t(columns) * rows; }

    // Each of 0..1 times 255, truncated; colour = a << 24 | r << 16 | g << 8 | b.
    void SetColour(float r, float g, float b, float a);
    // Moves the texture window; FLT_MAX keeps a coordinate. A made plain sprite re-makes its quad.
    void SetSourceOffset(float x, float y);

    int32_t kind = 0; // the owner's tag (the level reader's object kind)
    // The quad's or one cell's size in texels and design units; 0 takes the texture's (plain only).
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    float rotation = 0; // degrees, about the centre
    float scaleX = 1;
    float scaleY = 1;
    sVector2 position; // centre, design units
    cGpuTexture* texture = nullptr; // owned by the texture manager
    float framesPerSecond = 25;
    uint8_t flags = 0; // eSpriteFlag
    uint8_t columns = 0;
    uint8_t rows = 0;
    // Counted row by row. Wide enough for every grid, so a sheet of more than 255 cells still ends.
    uint32_t frame = 0;
    std::unique_ptr<cGpuVertexBuffer> quad; // plain: 4 vertices, default pool
    std::unique_ptr<cGpuSpriteBatch> batch; // sheet
    uint32_t colour = 0xFFFFFFFF; // ARGB tint
    float sourceX = 0; // texels from the texture's top-left to the quad's (or cell 0's) top-left
    float sourceY = 0;
    float frameTimer = 0;
    uint8_t playing = 0;

private:
    void CreateQuad();
};
