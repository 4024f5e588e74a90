/*
 * Owns the window and the device, draws rectangles, lines, quads and the cursor in units of the
 * design size, and passes sheet cells to a sprite batch. Two layout functions choose the back
 * buffer and viewport; FitWindow and SetFullscreen store their answer, and TryReset carries it to
 * the device and into m_Scale, which SetupProjection divides by. Init has to succeed before
 * anything is drawn, and drawing belongs between a BeginFrame that returned Ok and EndFrame. A
 * window whose fitted size changed is reported by BeginFrame as a device that needs a reset.
 */
#include "framework/renderer.h"

#include "framework/rounding.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

cRenderer* g_Renderer = nullptr;

namespace
{

// The instance Get creates and Destroy deletes; g_Renderer is a separate pointer that neither of
// them sets.
cRenderer* g_RendererInstance = nullptr;
// Where the window was before full screen, to put it back there.
sWindowPlacement g_SavedWindowPlacement;

// DrawLines cuts longer runs to this many points, since the shared line buffer holds no more.
constexpr uint32_t kMaxLinePoints = 1000;
constexpr uint32_t kLineBufferBytes = kMaxLinePoints * sizeof(sVertexColour);
constexpr uint32_t kRectBufferBytes = 4 * sizeof(sVertexColour);
constexpr uint32_t kCursorSize = 32;
constexpr float kNearDepth = 0.01f;
constexpr float kFarDepth = 4000.0f;
constexpr float kQuadDepth = 1.0f;
// Farther than kQuadDepth, so with the depth test on, a line lies behind a quad drawn at depth 1.
constexpr float kLineDepth = 1.5f;

// Rounds halves up; meant for values that are not negative, as the cast to unsigned needs.
uint32_t RoundUnsigned(float v)
{
    return uint32_t(v + 0.5f);
}

sSize FitWidth(uint32_t width, float aspect)
{
    return {width, RoundUnsigned(float(width) / aspect)};
}

sSize FitHeight(uint32_t height, float aspect)
{
    return {RoundUnsigned(float(height) * aspect), height};
}

} // namespace

// The design size if it fits the usable area inside the window frame, otherwise the largest size
// of the same shape that does. For an 800 × 600 design, 1014 × 530 available gives 707 × 530; 700
// × 400 first gives 700 × 525, which is too high, and so ends as 533 × 400.
sSize WindowedBackBuffer(sSize usable, sSize frame, sSize design)
{
    // An unknown usable area comes as zero and must not shrink the window to nothing.
    if (!usable.width || !usable.height)
        return design;
    // The subtraction is unsigned: a frame wider than the area would wrap round to a huge width,
    // so the result stops at 1.
    const uint32_t availableWidth = usable.width > frame.width ? usable.width - frame.width : 1;
    const uint32_t availableHeight = usable.height > frame.height ? usable.height - frame.height : 1;
    const bool narrower = availableWidth < design.width;
    if (!narrower && availableHeight >= design.height)
        return design;
    const float aspect = float(design.width) / float(design.height);
    // Fit the side that is short; when the other side then overflows (an area both narrower and
    // lower, of a wider shape than the design), the other fit is the one that fits both ways.
    sSize size = narrower ? FitWidth(availableWidth, aspect) : FitHeight(availableHeight, aspect);
    if (size.height > availableHeight)
        size = FitHeight(availableHeight, aspect);
    else if (size.width > availableWidth)
        size = FitWidth(availableWidth, aspect);
    return size;
}

// Chooses between two cases: a desktop larger than the design on either side gets a design-size
// back buffer filled by the viewport, while a smaller or equal one gets a back buffer of its own
// size with the picture centred in it.
sFullscreenLayout LayoutFullscreen(sSize desktop, sSize design)
{
    sFullscreenLayout layout;
    if (!desktop.width || !desktop.height)
        desktop = design;
    if (desktop.width > design.width || desktop.height > design.height)
    {
        // The picture is made at the design size and shown scaled onto the desktop.
        layout.backBuffer = design;
        layout.viewport = {0, 0, design.width, design.height, 0, 1};
        return layout;
    }
    layout.backBuffer = desktop;
    const float aspect = float(design.width) / float(design.height);
    // A wide design such as 16:9 (1.78) starts from the desktop's width, a 4:3 one (1.33) from its
    // height.
    sSize area = aspect > 1.4f ? FitWidth(desktop.width, aspect) : FitHeight(desktop.height, aspect);
    // A desktop of another shape than the fit assumed (640 × 512 for a 4:3 design): fit the other side,
    // so the viewport never leaves the back buffer.
    if (area.width > desktop.width)
        area = FitWidth(desktop.width, aspect);
    else if (area.height > desktop.height)
        area = FitHeight(desktop.height, aspect);
    // The spare space is split evenly: 640 × 512 with a 4:3 design gives a 640 × 480 area, 16 rows
    // down. BeginFrame's clear paints the bars.
    layout.viewport = {(desktop.width - area.width) / 2, (desktop.height - area.height) / 2, area.width, area.height,
                       0, 1};
    return layout;
}

// Scales, then turns, then moves. The translation comes last so that x and y are neither scaled
// nor rotated.
sMatrix SpriteWorldMatrix(float scaleX, float scaleY, float degrees, float x, float y)
{
    const float radians = degrees * 0.017453292f;
    return MatrixMultiply(MatrixMultiply(MatrixScaling(scaleX, scaleY, 1), MatrixRotationZ(radians)),
                          MatrixTranslation(x, y, 0));
}

// Cells are numbered from 0, left to right and then down. With 4 columns, 2 rows and 32 × 32
// cells, frame 5 is column 1, row 1, so the rectangle runs from 32, 32 to 64, 64. The source
// offset shifts the whole rectangle without changing its size.
sRect SheetFrameRect(uint32_t frame, uint32_t columns, uint32_t rows, int32_t frameWidth, int32_t frameHeight,
                     float sourceX, float sourceY)
{
    const uint32_t cells = columns * rows;
    // Without cells, the clamp below would wrap and the modulo could divide by zero; the caller
    // gets an empty rectangle.
    if (cells == 0)
        return {};
    // A frame past the end shows the last cell: 9 becomes 7 on a sheet of 8.
    const uint32_t f = std::min(frame, cells - 1);
    sRect r;
    r.left = int32_t(f % columns) * frameWidth + RoundHalfAway(sourceX);
    r.top = int32_t(f / columns) * frameHeight + RoundHalfAway(sourceY);
    r.right = r.left + frameWidth;
    r.bottom = r.top + frameHeight;
    return r;
}

// Creates the object on the first call only; it has no window or device until Init succeeds.
cRenderer* cRenderer::Get()
{
    if (!g_RendererInstance)
        g_RendererInstance = new cRenderer();
    return g_RendererInstance;
}

// Releases in order of dependence: buffers, then the device that made them, then the window the
// device was created on. The instance pointer is cleared first, so a later Get starts a new
// renderer, and a second Destroy does nothing.
void cRenderer::Destroy()
{
    cRenderer* r = g_RendererInstance;
    g_RendererInstance = nullptr;
    if (!r)
        return;
    r->ReleaseBuffers();
    r->m_CursorQuad.reset();
    r->m_Device.reset();
    r->m_Window.reset();
    delete r;
}

// Starts in a window even when full screen is wanted, because SetFullscreen needs a working device
// to reset and a window placement to return to. False means no window or no device; a refused full
// screen still returns true.
bool cRenderer::Init(const char* title, bool windowed, uint16_t designWidth, uint16_t designHeight)
{
    m_DesignWidth = designWidth;
    m_DesignHeight = designHeight;
    m_Window = cWindow::Create(title, designWidth, designHeight);
    if (!m_Window)
        return false;

    FitWindow();
    // SDL centred the window on the whole display; the usable area leaves the panels free.
    m_Window->Centre();

    eGpuResult result = eGpuResult::Ok;
    m_Device = cGpuDevice::Create(*m_Window, m_Params, &result);
    if (!m_Device)
    {
        // Without a context there is no adapter to describe.
        char report[2048];
        std::snprintf(report, sizeof report, "Couldn't create Device!\nError code: %X\n\nUnable to get adapter identifier!",
                      unsigned(result));
        platform::ShowErrorBox("Error!", report);
        return false;
    }
    m_Viewport = m_Device->GetViewport();
    ApplyViewport();
    SetDefaultStates();
    CreateBuffers();
    if (!windowed)
        SetFullscreen(true);
    return true;
}

// Works out the windowed parameters and sizes the client area, but leaves the device alone: once a
// device exists, a changed size takes effect only through a reset. The frame used is remembered
// for RefitWindow to compare with.
void cRenderer::FitWindow()
{
    m_FittedFrame = m_Window->GetFrameSize();
    const sSize backBuffer =
        WindowedBackBuffer(m_Window->GetUsableArea(), m_FittedFrame, {m_DesignWidth, m_DesignHeight});
    m_Params = {backBuffer.width, backBuffer.height, true};
    m_Viewport = {0, 0, backBuffer.width, backBuffer.height, 0, 1};
    m_Windowed = true;
    const sSize client = m_Window->GetClientSize();
    if (client.width != backBuffer.width || client.height != backBuffer.height)
        m_Window->SetClientSize(backBuffer.width, backBuffer.height);
}

// The window manager frames a window only once it is shown (X11 tells the frame then), and may
// change the frame later; the window is fitted to the frame it has.
bool cRenderer::RefitWindow()
{
    // True only when the back buffer size changed and the device must therefore be reset.
    // FitWindow has already stored the new frame, so the same change is not reported again on the
    // next call.
    const sSize frame = m_Window->GetFrameSize();
    if (frame.width == m_FittedFrame.width && frame.height == m_FittedFrame.height)
        return false;
    const sSize before{m_Params.backBufferWidth, m_Params.backBufferHeight};
    FitWindow();
    if (m_Params.backBufferWidth == before.width && m_Params.backBufferHeight == before.height)
    {
        // The size is unchanged, but the new frame may reach past the usable area.
        m_Window->KeepOnUsableArea();
        return false;
    }
    m_Window->Centre();
    return true;
}

// Keeps m_Scale in step with the viewport: 640 wide for an 800 wide design gives 0.8. It has to
// run before SetupProjection, which divides by the scale.
void cRenderer::ApplyViewport()
{
    m_Device->SetViewport(m_Viewport);
    m_Scale = float(m_Viewport.width) / float(m_DesignWidth);
}

void cRenderer::SetDefaultStates()
{
    m_Device->SetDepthTest(true);
    m_Device->SetAlphaBlend(true);
    m_Device->SetBlendFactors(eBlend::SrcAlpha, eBlend::InvSrcAlpha);
}

void cRenderer::CreateBuffers()
{
    m_LineBuffer = m_Device->CreateVertexBuffer(kLineBufferBytes, eVertexFormat::XyzColour, ePool::Default);
    m_RectBuffer = m_Device->CreateVertexBuffer(kRectBufferBytes, eVertexFormat::XyzColour, ePool::Default);
}

void cRenderer::ReleaseBuffers()
{
    m_LineBuffer.reset();
    m_RectBuffer.reset();
}

// Default-pool buffers must be released before a Direct3D-style reset, and states and buffers set
// up again after it. On failure the buffers stay null, which DrawLines and DrawFilledRect check
// for, and a pending reset stays pending.
bool cRenderer::TryReset()
{
    ReleaseBuffers();
    if (m_Device->Reset(m_Params) != eGpuResult::Ok)
        return false;
    m_ResetPending = false;
    SetDefaultStates();
    CreateBuffers();
    ApplyViewport();
    return true;
}

// A failure ends the program, so callers that get an answer always get Ok.
eGpuResult cRenderer::ResetDevice()
{
    if (!TryReset())
    {
        platform::ShowErrorBox("Error!", "Couldn't reset the D3D Device!");
        std::exit(1);
    }
    return eGpuResult::Ok;
}

// If the window goes full screen but the reset fails, control falls through to EnterWindow, which
// puts the windowed parameters back and resets once more.
void cRenderer::SetFullscreen(bool on)
{
    if (on == !m_Windowed)
        return;
    if (on)
    {
        g_SavedWindowPlacement = m_Window->GetPlacement();
        if (m_Window->SetFullscreen(true))
        {
            const sFullscreenLayout layout =
                LayoutFullscreen(m_Window->GetDesktopSize(), {m_DesignWidth, m_DesignHeight});
            m_Params = {layout.backBuffer.width, layout.backBuffer.height, false};
            m_Viewport = layout.viewport;
            m_Windowed = false;
            if (TryReset())
                return;
        }
        // A machine that refuses full screen keeps the game in its window rather than ending it.
        std::fprintf(stderr, "Renderer: full screen refused, staying in a window\n");
    }
    EnterWindow();
}

void cRenderer::EnterWindow()
{
    m_Window->SetFullscreen(false);
    m_Window->SetPlacement(g_SavedWindowPlacement);
    // The window comes back where it was, at the size that fits the frame it has now.
    FitWindow();
    ResetDevice();
}

// Spans the viewport divided by the scale: 640 × 480 at 0.8 gives 800 × 600 design units. Zero is
// passed as the top and the height as the bottom, so y grows downwards.
void cRenderer::SetupProjection()
{
    m_Device->SetTransform(eTransform::View, MatrixIdentity());
    m_Device->SetTransform(eTransform::Projection,
                           MatrixOrthoOffCenterLH(0, float(m_Viewport.width) / m_Scale,
                                                  float(m_Viewport.height) / m_Scale, 0, kNearDepth, kFarDepth));
}

eGpuResult cRenderer::BeginFrame()
{
    const eGpuResult level = m_Device->TestCooperativeLevel();
    if (level != eGpuResult::Ok)
        return level;
    // RefitWindow reports a change once, so m_ResetPending keeps it until TryReset succeeds,
    // however many frames that takes.
    if (m_Windowed && RefitWindow())
        m_ResetPending = true;
    if (m_ResetPending)
        return eGpuResult::DeviceNotReset;
    // The clear covers the whole back buffer, letterbox bars included.
    m_Device->SetViewport({0, 0, m_Params.backBufferWidth, m_Params.backBufferHeight, 0, 1});
    m_Device->Clear(true, true, 0xFF000000, 1.0f);
    m_Device->SetViewport(m_Viewport);
    SetupProjection();
    return m_Device->BeginScene();
}

eGpuResult cRenderer::EndFrame()
{
    m_Device->EndScene();
    return m_Device->Present();
}

void cRenderer::SetZEnable(bool on)
{
    m_Device->SetDepthTest(on);
}

// Paints over whatever is there by switching the depth test off, and leaves it on afterwards, even
// if the caller had it off or the lock failed.
void cRenderer::DrawFilledRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour)
{
    if (!m_RectBuffer)
    {
        // Nothing to draw with, but callers still rely on the depth test being on afterwards.
        m_Device->SetDepthTest(true);
        return;
    }
    m_Device->SetTransform(eTransform::World, MatrixIdentity());
    m_Device->SetTexture(nullptr);
    m_Device->SetStreamSource(m_RectBuffer.get());
    void* data = nullptr;
    if (m_RectBuffer->Lock(0, kRectBufferBytes, true, &data) == eGpuResult::Ok)
    {
        const float x0 = float(x);
        const float y0 = float(y);
        const float x1 = float(x + width);
        const float y1 = float(y + height);
        auto* v = static_cast<sVertexColour*>(data);
        v[0] = {x0, y0, kQuadDepth, colour};
        v[1] = {x1, y0, kQuadDepth, colour};
        v[2] = {x0, y1, kQuadDepth, colour};
        v[3] = {x1, y1, kQuadDepth, colour};
        m_RectBuffer->Unlock();
        m_Device->SetDepthTest(false);
        m_Device->DrawPrimitive(ePrimitive::TriangleStrip, 0, 2);
    }
    m_Device->SetDepthTest(true);
}

// A strip of 5 points makes 4 lines; a list of 5 makes 2 and ignores the last point. Other
// primitive types draw nothing. The depth test stays as the caller set it.
void cRenderer::DrawLines(ePrimitive type, const sVector2* points, uint32_t count, uint32_t colour)
{
    if (count < 2 || !m_LineBuffer)
        return;
    count = std::min(count, kMaxLinePoints);
    uint32_t primitives = 0;
    if (type == ePrimitive::LineStrip)
        primitives = count - 1;
    else if (type == ePrimitive::LineList)
        primitives = count / 2;
    else
        return;
    m_Device->SetTransform(eTransform::World, MatrixIdentity());
    m_Device->SetTexture(nullptr);
    m_Device->SetStreamSource(m_LineBuffer.get());
    void* data = nullptr;
    if (m_LineBuffer->Lock(0, count * uint32_t(sizeof(sVertexColour)), true, &data) != eGpuResult::Ok)
        return;
    auto* v = static_cast<sVertexColour*>(data);
    for (uint32_t i = 0; i < count; ++i)
        v[i] = {points[i].x, points[i].y, kLineDepth, colour};
    m_LineBuffer->Unlock();
    m_Device->DrawPrimitive(type, 0, primitives);
}

// Keeps the texture pointer without owning it, so the texture must outlive its use here. The hot
// spot is built into the quad, which is made only when none exists: with hotX 8 it runs from -8 to
// 24. To change the hot spot, pass null first.
void cRenderer::SetCursorTexture(const cGpuTexture* texture, uint8_t hotX, uint8_t hotY)
{
    m_CursorTexture = texture;
    if (texture && !m_CursorQuad)
    {
        auto quad = m_Device->CreateVertexBuffer(4 * sizeof(sVertexTex), eVertexFormat::XyzUv, ePool::Managed);
        void* data = nullptr;
        // The system cursor is still shown at this point, and the next call with a texture tries
        // again.
        if (!quad || quad->Lock(0, 0, false, &data) != eGpuResult::Ok)
            return;
        const float x0 = -float(hotX);
        const float y0 = -float(hotY);
        const float x1 = float(kCursorSize) - float(hotX);
        const float y1 = float(kCursorSize) - float(hotY);
        // Half a texel of the 32 × 32 picture, so each texel lands on one pixel.
        const float t0 = 1.0f / 64.0f;
        const float t1 = 1.0f + 1.0f / 64.0f;
        auto* v = static_cast<sVertexTex*>(data);
        v[0] = {x0, y0, kQuadDepth, t0, t0};
        v[1] = {x1, y0, kQuadDepth, t1, t0};
        v[2] = {x0, y1, kQuadDepth, t0, t1};
        v[3] = {x1, y1, kQuadDepth, t1, t1};
        quad->Unlock();
        m_CursorQuad = std::move(quad);
        // Only now is there a cursor to draw in place of the system's.
        m_Window->ShowSystemCursor(false);
    }
    else if (!texture && m_CursorQuad)
    {
        m_Window->ShowSystemCursor(true);
        m_CursorQuad.reset();
    }
}

void cRenderer::DrawCursor(int32_t x, int32_t y)
{
    if (!m_CursorQuad || !m_CursorShown)
        return;
    m_Device->SetTransform(eTransform::World, MatrixTranslation(float(x), float(y), 0));
    m_Device->SetTexture(m_CursorTexture);
    // DrawQuad may have left another colour in the factor, which would tint the cursor.
    m_Device->SetTextureFactor(0xFFFFFFFF);
    m_Device->SetStreamSource(m_CursorQuad.get());
    m_Device->SetDepthTest(false);
    m_Device->DrawPrimitive(ePrimitive::TriangleStrip, 0, 2);
    m_Device->SetDepthTest(true);
}

void cRenderer::DrawQuad(const cGpuVertexBuffer& quad, const cGpuTexture* texture, const sMatrix& world,
                         uint32_t colour)
{
    m_Device->SetTransform(eTransform::World, world);
    m_Device->SetTexture(texture);
    m_Device->SetTextureFactor(colour);
    m_Device->SetStreamSource(&quad);
    m_Device->DrawPrimitive(ePrimitive::TriangleStrip, 0, 2);
}

void cRenderer::DrawSheetFrame(cGpuSpriteBatch& batch, const cGpuTexture& texture, const sRect& source,
                               const sMatrix& world, uint32_t colour)
{
    if (!BeginSheetFrames(batch))
        return;
    QueueSheetFrame(batch, texture, source, world, colour);
    batch.End();
}

// For several cells, call this once, queue each cell, then End the batch; after false, do neither.
bool cRenderer::BeginSheetFrames(cGpuSpriteBatch& batch)
{
    if (batch.Begin() != eGpuResult::Ok)
        return false;
    // Below scale 1 the cells are projected in design units like everything else.
    if (m_Scale < 1)
        SetupProjection();
    return true;
}

// The centre is the cell's origin, so the world matrix places, turns and scales it about its
// middle; an odd size rounds down, 33 giving 16. Under the design projection a depth of 0 would
// fall before the near plane at 0.01.
void cRenderer::QueueSheetFrame(cGpuSpriteBatch& batch, const cGpuTexture& texture, const sRect& source,
                                const sMatrix& world, uint32_t colour)
{
    // In design units the centre's depth puts the cell at 1.
    const sVector3 centre{float((source.right - source.left) / 2), float((source.bottom - source.top) / 2),
                          m_Scale < 1 ? -1.0f : 0.0f};
    batch.SetTransform(world);
    batch.Draw(texture, &source, &centre, nullptr, colour);
}
