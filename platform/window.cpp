#include "platform/window.h"
#include "platform/desktop_pointer.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace
{

sSize g_DesktopOverride;
sSize g_UsableOverride;
sSize g_FrameOverride;
bool g_FrameOverridden = false;

bool IsSet(sSize size)
{
    return size.width && size.height;
}

// Rounds toward minus infinity, so a point left of or above the picture stays outside it.
int32_t FloorDivide(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return int32_t(q * b > a ? q - 1 : q);
}

} // namespace

std::unique_ptr<cWindow> cWindow::Create(const char* title, uint32_t clientWidth, uint32_t clientHeight)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "Window: %s\n", SDL_GetError());
        return nullptr;
    }
    // SDL keeps the screen saver and display power-down away while video is up, in a window as in full
    // screen: the game window refuses them for as long as it runs.
    SDL_DisableScreenSaver();
    // Some systems choose the window's pixel format from these when the window is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(clientWidth),
                                          int(clientHeight), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
    {
        std::fprintf(stderr, "Window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<cWindow> result(new cWindow(window));
    result->m_PictureWidth = clientWidth;
    result->m_PictureHeight = clientHeight;
    result->m_PresentedArea = {0, 0, clientWidth, clientHeight};
    SDL_AddEventWatch(&cWindow::WatchEvent, result.get());
    return result;
}

cWindow::~cWindow()
{
    SDL_DelEventWatch(&cWindow::WatchEvent, this);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void cWindow::Show()
{
    SDL_ShowWindow(m_Window);
}

void cWindow::SetClientSize(uint32_t width, uint32_t height)
{
    SDL_SetWindowSize(m_Window, int(width), int(height));
}

void cWindow::Centre()
{
    const sWindowPlacement area = UsableBounds();
    if (!area.width || !area.height)
    {
        SDL_SetWindowPosition(m_Window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    // SDL places the client area; the frame lies around it.
    const sSize client = GetClientSize();
    const sSize frame = GetFrameSize();
    const sPoint frameTopLeft = FrameTopLeft();
    const int64_t spareX = int64_t(area.width) - client.width - frame.width;
    const int64_t spareY = int64_t(area.height) - client.height - frame.height;
    SDL_SetWindowPosition(m_Window, int(area.x + frameTopLeft.x + spareX / 2),
                          int(area.y + frameTopLeft.y + spareY / 2));
}

void cWindow::KeepOnUsableArea()
{
    const sWindowPlacement area = UsableBounds();
    const sSize client = GetClientSize();
    const sSize frame = GetFrameSize();
    const sPoint frameTopLeft = FrameTopLeft();
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_Window, &x, &y);
    const int64_t left = int64_t(x) - frameTopLeft.x;
    const int64_t top = int64_t(y) - frameTopLeft.y;
    const bool inside = left >= area.x && top >= area.y &&
                        left + client.width + frame.width <= int64_t(area.x) + area.width &&
                        top + client.height + frame.height <= int64_t(area.y) + area.height;
    if (!inside)
        Centre();
}

sSize cWindow::GetClientSize() const
{
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return {uint32_t(w), uint32_t(h)};
}

bool cWindow::SetFullscreen(bool on)
{
    // A borderless window over the whole display, placed by hand: window managers treat it as full
    // screen, and without one (Xvfb) it still covers the display, which the window manager's own
    // full-screen state would not.
    if (on)
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(DisplayIndex(), &bounds) != 0)
        {
            std::fprintf(stderr, "Window: %s\n", SDL_GetError());
            return false;
        }
        SDL_SetWindowBordered(m_Window, SDL_FALSE);
        SDL_SetWindowPosition(m_Window, bounds.x, bounds.y);
        SDL_SetWindowSize(m_Window, bounds.w, bounds.h);
        SDL_RaiseWindow(m_Window);
    }
    else
        SDL_SetWindowBordered(m_Window, SDL_TRUE);
    m_Fullscreen = on;
    // Where the picture lies in the new window is known only from the next present.
    m_PointerHeld = false;
    return true;
}

sWindowPlacement cWindow::GetPlacement() const
{
    sWindowPlacement p;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_Window, &x, &y);
    p.x = x;
    p.y = y;
    const sSize size = GetClientSize();
    p.width = size.width;
    p.height = size.height;
    return p;
}

void cWindow::SetPlacement(const sWindowPlacement& placement)
{
    SDL_SetWindowSize(m_Window, int(placement.width), int(placement.height));
    SDL_SetWindowPosition(m_Window, placement.x, placement.y);
}

void cWindow::ShowSystemCursor(bool shown)
{
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool cWindow::IsSystemCursorShown() const
{
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

sPoint cWindow::GetCursorPosition() const
{
    sPoint p;
    // Where the window system cannot be asked (the headless drivers, Wayland), SDL's window-relative
    // state is all there is.
    if (!AskDesktopPointer(m_Window, p.x, p.y))
        SDL_GetMouseState(&p.x, &p.y);
    const sWindowPlacement& a = m_PresentedArea;
    if (a.width == 0 || a.height == 0)
        return p;
    return {FloorDivide(int64_t(p.x - a.x) * m_PictureWidth, a.width),
            FloorDivide(int64_t(p.y - a.y) * m_PictureHeight, a.height)};
}

void cWindow::SetCursorPosition(int32_t x, int32_t y)
{
    const sWindowPlacement& a = m_PresentedArea;
    if (m_PictureWidth && m_PictureHeight)
    {
        // The middle of the window pixels that show picture pixel (x, y), so reading it back gives (x, y).
        x = a.x + FloorDivide((2 * int64_t(x) + 1) * a.width, 2 * int64_t(m_PictureWidth));
        y = a.y + FloorDivide((2 * int64_t(y) + 1) * a.height, 2 * int64_t(m_PictureHeight));
    }
    SDL_WarpMouseInWindow(m_Window, x, y);
}

void cWindow::SetPresentedArea(uint32_t pictureWidth, uint32_t pictureHeight, const sWindowPlacement& area)
{
    m_PictureWidth = pictureWidth;
    m_PictureHeight = pictureHeight;
    m_PresentedArea = area;
    m_PointerHeld = m_Fullscreen && area.width > 0 && area.height > 0;
}

int cWindow::WatchEvent(void* window, SDL_Event* event)
{
    auto* self = static_cast<cWindow*>(window);
    if (event->type == SDL_MOUSEMOTION && event->motion.windowID == SDL_GetWindowID(self->m_Window))
        self->KeepPointerInPicture(event->motion.x, event->motion.y);
    return 0;
}

// The pointer is put back by hand rather than confined by the window system: SDL warps nothing on X11
// while a confinement (SDL_SetWindowMouseRect) is in force, and the game moves the pointer itself.
void cWindow::KeepPointerInPicture(int32_t x, int32_t y)
{
    // In the exclusive mouse mode the pointer is hidden and held by SDL; only its motion counts.
    if (!m_Fullscreen || !m_PointerHeld || SDL_GetRelativeMouseMode())
        return;
    const sWindowPlacement& a = m_PresentedArea;
    const int32_t right = a.x + int32_t(a.width) - 1;
    const int32_t bottom = a.y + int32_t(a.height) - 1;
    const int32_t heldX = x < a.x ? a.x : x > right ? right : x;
    const int32_t heldY = y < a.y ? a.y : y > bottom ? bottom : y;
    if (heldX != x || heldY != y)
        SDL_WarpMouseInWindow(m_Window, heldX, heldY);
}

int cWindow::DisplayIndex() const
{
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    return display < 0 ? 0 : display;
}

sSize cWindow::GetDesktopSize() const
{
    if (IsSet(g_DesktopOverride))
        return g_DesktopOverride;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0)
        return {};
    return {uint32_t(mode.w), uint32_t(mode.h)};
}

sWindowPlacement cWindow::UsableBounds() const
{
    if (IsSet(g_UsableOverride))
        return {0, 0, g_UsableOverride.width, g_UsableOverride.height};
    if (IsSet(g_DesktopOverride))
        return {0, 0, g_DesktopOverride.width, g_DesktopOverride.height};
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(DisplayIndex(), &r) != 0 && SDL_GetDisplayBounds(DisplayIndex(), &r) != 0)
        return {};
    return {r.x, r.y, uint32_t(r.w), uint32_t(r.h)};
}

sSize cWindow::GetUsableArea() const
{
    const sWindowPlacement bounds = UsableBounds();
    return {bounds.width, bounds.height};
}

sSize cWindow::GetFrameSize() const
{
    if (g_FrameOverridden)
        return g_FrameOverride;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, &bottom, &right) != 0)
        return {};
    return {uint32_t(left + right), uint32_t(top + bottom)};
}

sPoint cWindow::FrameTopLeft() const
{
    // A stand-in frame has even borders, with the rest of its height as the caption.
    if (g_FrameOverridden)
    {
        const int32_t border = int32_t(g_FrameOverride.width / 2);
        return {border, int32_t(g_FrameOverride.height) - border};
    }
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(m_Window, &top, &left, nullptr, nullptr) != 0)
        return {};
    return {left, top};
}

void cWindow::OverrideDesktopSizeForTests(sSize size)
{
    g_DesktopOverride = size;
}

void cWindow::OverrideUsableAreaForTests(sSize size)
{
    g_UsableOverride = size;
}

void cWindow::OverrideFrameSizeForTests(sSize size)
{
    g_FrameOverride = size;
    g_FrameOverridden = size.width || size.height;
}

sWindowPlacement FitPictureInWindow(sSize pictureSize, sSize windowSize)
{
    if (!pictureSize.width || !pictureSize.height || !windowSize.width || !windowSize.height)
        return {0, 0, windowSize.width, windowSize.height};
    // Compare pw/ph with ww/wh in integers: the side that limits decides.
    const uint64_t byWidth = uint64_t(windowSize.width) * pictureSize.height;
    const uint64_t byHeight = uint64_t(windowSize.height) * pictureSize.width;
    uint32_t w = windowSize.width;
    uint32_t h = windowSize.height;
    if (byWidth > byHeight)
        w = uint32_t(byHeight / pictureSize.height);
    else
        h = uint32_t(byWidth / pictureSize.width);
    return {int32_t((windowSize.width - w) / 2), int32_t((windowSize.height - h) / 2), w, h};
}
