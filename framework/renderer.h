// The renderer: the game window, the GPU device and the drawing every screen uses.
//
// Everything is drawn in the design space (1024 × 768 units, origin top-left, y down). The renderer
// maps it onto the back buffer: 1:1 when the design fits; scaled down (GetScale() < 1) in a window on
// a smaller desktop; and in full screen either at the design size (scaled onto the desktop when shown)
// or, on a desktop nowhere larger than the design, at the desktop's size with the design letterboxed
// into the viewport.
//
// Depths: quads, rectangles and the cursor lie at 1.0, lines at 1.5. The depth test is on by default
// and equal depths pass, so a later quad covers an earlier one and a line is hidden behind an earlier
// quad unless the caller turns the test off. Every textured quad is texture × an ARGB tint,
// alpha-blended with source alpha.
//
// Device reset: the rectangle and line buffers are default-pool objects the renderer releases and
// makes again itself around a reset; every other default-pool object (sprite quads and batches, font
// textures) must be released by its owner first (the shell's device reset sequence).
#pragma once

#include "platform/gpu.h"
#include "platform/math.h"
#include "platform/window.h"

#include <cstdint>
#include <memory>

class cSprite;

struct sVertexColour
{
    float x, y, z;
    uint32_t colour; // ARGB
};

struct sVertexTex
{
    float x, y, z;
    float u, v;
};

// The windowed back buffer: the design size when a window of it (client plus frame) fits the usable
// area, else the largest design-shaped client area whose window fits it both ways. A usable area that
// could not be read counts as the design size.
sSize WindowedBackBuffer(sSize usable, sSize frame, sSize design);

// Full-screen back buffer and viewport for a desktop (one that could not be read counts as the design
// size).
struct sFullscreenLayout
{
    sSize backBuffer;
    sViewport viewport;
};
sFullscreenLayout LayoutFullscreen(sSize desktop, sSize design);

// Sprite drawing helpers (the sprite class reads its own fields and calls these through DrawSprite).
// World matrix of a sprite: scaling, then rotation about z by `degrees`, then translation.
sMatrix SpriteWorldMatrix(float scaleX, float scaleY, float degrees, float x, float y);
// Texel rectangle of sheet cell `frame` (cells row by row from the top left), offset by the source
// offset rounded to nearest. A frame past the last cell (a finished animation that does not loop) gives
// the last cell.
sRect SheetFrameRect(uint32_t frame, uint32_t columns, uint32_t rows, int32_t frameWidth, int32_t frameHeight,
                     float sourceX, float sourceY);

class cRenderer
{
public:
    // The single renderer, made on the first call.
    static cRenderer* Get();
    // Deletes the single renderer (device objects, device, then window).
    static void Destroy();

    // Window (hidden), device, fixed states and buffers for a design space of designWidth ×
    // designHeight; full screen when `windowed` is false. False after a failure, with the error shown.
    bool Init(const char* title, bool windowed, uint16_t designWidth, uint16_t designHeight);
    // Switches between a window and full screen (a device reset). A switch to full screen that the
    // window or the device refuses leaves the program in a window.
    void SetFullscreen(bool on);
    bool IsWindowed() const { return m_Windowed; }
    // Resets the device with the kept present parameters; on failure shows the error and ends the
    // program with exit code 1. Returns 0 (eGpuResult::Ok).
    eGpuResult ResetDevice();
    void SetDefaultStates();
    void CreateBuffers();
    void ReleaseBuffers();
    // Identity view and a projection of the design space onto the viewport (depths 0.01 to 4000).
    void SetupProjection();

    float GetScale() const { return m_Scale; }
    cGpuDevice* GetDevice() const { return m_Device.get(); }
    cWindow* GetWindow() const { return m_Window.get(); }
    uint32_t GetViewportX() const { return m_Viewport.x; }
    uint32_t GetViewportY() const { return m_Viewport.y; }
    uint32_t GetViewportWidth() const { return m_Viewport.width; }
    uint32_t GetViewportHeight() const { return m_Viewport.height; }
    sSize GetBackBufferSize() const { return {m_Params.backBufferWidth, m_Params.backBufferHeight}; }

    // Frame start: the device's cooperative level when it is not Ok (nothing may be drawn then);
    // otherwise clears the whole back buffer to opaque black, sets the viewport and projection and
    // begins the scene. A window whose frame the window manager has made known or changed since it
    // was fitted is fitted again; when that changes its back buffer the result is DeviceNotReset,
    // until the caller's device reset sequence has reset the device to the new size.
    eGpuResult BeginFrame();
    // Ends the scene and presents.
    eGpuResult EndFrame();
    void SetZEnable(bool on);
    // A rectangle in the colour given, blended by its alpha; drawn with the depth test off, and the depth
    // test is on afterwards whatever it was before.
    void DrawFilledRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour);
    // LineList or LineStrip of up to 1000 points (more are cut); fewer than 2 draw nothing.
    void DrawLines(ePrimitive type, const sVector2* points, uint32_t count, uint32_t colour);

    // The software cursor: a 32 × 32 picture with its hot spot at (hotX, hotY). The first texture makes
    // the cursor quad (the hot spot is baked into it) and hides the system cursor; later textures only
    // change the picture; null shows the system cursor again and drops the quad.
    void SetCursorTexture(const cGpuTexture* texture, uint8_t hotX, uint8_t hotY);
    void SetCursorVisible(bool shown) { m_CursorShown = shown; }
    void DrawCursor(int32_t x, int32_t y);

    // A plain sprite: its quad (4 sVertexTex, a triangle strip) with `world`, tinted by `colour`. The
    // depth state is left as the caller set it.
    void DrawQuad(const cGpuVertexBuffer& quad, const cGpuTexture* texture, const sMatrix& world, uint32_t colour);
    // A sprite-sheet cell through the sprite's batch, centred on the cell's middle: at scale 1 in the
    // batch's own screen space (depth 0); below 1 projected in design units like everything else (depth 1).
    void DrawSheetFrame(cGpuSpriteBatch& batch, const cGpuTexture& texture, const sRect& source,
                        const sMatrix& world, uint32_t colour);
    // Draws a sprite as a plain quad or as a cell of its sheet, with the helpers above. Defined beside
    // cSprite (framework/sprite.cpp), which knows the sprite's fields.
    void DrawSprite(const cSprite& sprite);
    // Sprites in their order, each as DrawSprite draws it, with the cells of consecutive sheet sprites
    // gathered in one pass of the first one's batch, so sheets sharing a picture (the sparkles) go
    // to the device in one draw instead of one each.
    void DrawSprites(const cSprite* const* sprites, size_t count);

private:
    cRenderer() = default;
    // A sheet cell pass: Begin, then the projection the cells are drawn in.
    bool BeginSheetFrames(cGpuSpriteBatch& batch);
    // One cell into a begun pass, centred on the cell's middle.
    void QueueSheetFrame(cGpuSpriteBatch& batch, const cGpuTexture& texture, const sRect& source,
                         const sMatrix& world, uint32_t colour);
    // Resets the device; false when it refuses (the caller decides what that means).
    bool TryReset();
    void EnterWindow();
    // The windowed back buffer, viewport and window size for the window's frame as it is now.
    void FitWindow();
    // FitWindow again when the frame has changed; true when the device must be reset for it.
    bool RefitWindow();
    void ApplyViewport();

    std::unique_ptr<cWindow> m_Window;
    std::unique_ptr<cGpuDevice> m_Device;
    sPresentParams m_Params;
    bool m_Windowed = true;
    // The window frame the windowed back buffer was fitted with, and whether the device still has
    // to be reset to that back buffer.
    sSize m_FittedFrame;
    bool m_ResetPending = false;
    const cGpuTexture* m_CursorTexture = nullptr;
    std::unique_ptr<cGpuVertexBuffer> m_CursorQuad;
    std::unique_ptr<cGpuVertexBuffer> m_LineBuffer;
    std::unique_ptr<cGpuVertexBuffer> m_RectBuffer;
    sViewport m_Viewport;
    float m_Scale = 1;
    uint16_t m_DesignWidth = 0;
    uint16_t m_DesignHeight = 0;
    bool m_CursorShown = true;
};

// The renderer the shell took from cRenderer::Get at start-up.
extern cRenderer* g_Renderer;
