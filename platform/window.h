// The game window: the stand-in for the window class and window the framework was designed around.
//
// One fixed-size window with a caption and a close box, made hidden and ready for OpenGL. It can be
// resized to a client size, shown, and turned into a desktop-sized borderless window for full screen
// (there is never a real display-mode change: the GPU device scales its back buffer onto the window).
// Cursor positions are in client pixels of the picture the device presents: when the back buffer is
// scaled onto a larger window, they are given in back-buffer pixels, as a real mode change would, and
// in full screen the pointer is kept inside that picture, off the bars beside it. The position is
// the pointer's own at the moment of asking (on X11 the server is asked, platform/desktop_pointer),
// so a move reads back at once, whatever made it. Events are read by platform/messages; this module
// only owns the window.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;
union SDL_Event;

struct sSize
{
    uint32_t width = 0;
    uint32_t height = 0;
};

struct sPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

// Where the window is on the desktop and how large its client area is.
struct sWindowPlacement
{
    int32_t x = 0;
    int32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

class cWindow
{
public:
    // A hidden window with the given caption and client size; null when it cannot be made.
    static std::unique_ptr<cWindow> Create(const char* title, uint32_t clientWidth, uint32_t clientHeight);
    ~cWindow();
    cWindow(const cWindow&) = delete;
    cWindow& operator=(const cWindow&) = delete;

    void Show();
    void SetClientSize(uint32_t width, uint32_t height);
    // Puts the window, its frame included, in the middle of its display's usable area.
    void Centre();
    // Centres the window when its frame reaches beyond the usable area (under a panel).
    void KeepOnUsableArea();
    sSize GetClientSize() const;

    // Full screen is the window made borderless and as large as the desktop. False when the window
    // manager refuses; the window is then left as it was.
    bool SetFullscreen(bool on);
    bool IsFullscreen() const { return m_Fullscreen; }
    sWindowPlacement GetPlacement() const;
    void SetPlacement(const sWindowPlacement& placement);

    void ShowSystemCursor(bool shown);
    bool IsSystemCursorShown() const;
    // The cursor in client pixels of the presented picture (may lie outside it).
    sPoint GetCursorPosition() const;
    void SetCursorPosition(int32_t x, int32_t y);

    // Set by the GPU device whenever it presents: the picture of pictureWidth × pictureHeight pixels is
    // shown scaled into `area` of the client area. Cursor positions are converted with it, and in full
    // screen the pointer is held inside it.
    void SetPresentedArea(uint32_t pictureWidth, uint32_t pictureHeight, const sWindowPlacement& area);

    // For platform modules only (GPU device, messages, input).
    SDL_Window* GetSdlWindow() const { return m_Window; }

    // The display the window is on: its desktop, and the part of it windows may cover (the desktop
    // without its panels and docks). Zero when they cannot be read.
    sSize GetDesktopSize() const;
    sSize GetUsableArea() const;
    // The frame the window manager adds around the client area (caption and borders). Zero where it
    // cannot be told: with no window manager, and on X11 until the shown window has been framed.
    sSize GetFrameSize() const;

    // Tests stand in other desktops, usable areas and frames; a zero size turns an override off. An
    // overridden desktop is also the usable area unless that is overridden too.
    static void OverrideDesktopSizeForTests(sSize size);
    static void OverrideUsableAreaForTests(sSize size);
    static void OverrideFrameSizeForTests(sSize size);

private:
    explicit cWindow(SDL_Window* window) : m_Window(window) {}
    int DisplayIndex() const;
    // The usable area's place on the desktop, and the frame's left and top parts.
    sWindowPlacement UsableBounds() const;
    sPoint FrameTopLeft() const;
    // An SDL event watch: sees every pointer move as it is pumped.
    static int WatchEvent(void* window, SDL_Event* event);
    // In full screen, a pointer that has reached the bars beside the picture is put back on its edge.
    void KeepPointerInPicture(int32_t x, int32_t y);

    SDL_Window* m_Window = nullptr;
    bool m_Fullscreen = false;
    // Full screen and the picture's place in it known (from the first present after the switch): the
    // pointer is held inside the picture.
    bool m_PointerHeld = false;
    uint32_t m_PictureWidth = 0;
    uint32_t m_PictureHeight = 0;
    sWindowPlacement m_PresentedArea;
};

// The rectangle of a window of windowSize into which a picture of pictureSize is shown: scaled by the
// largest factor that fits both ways, centred, with black bars where the shapes differ.
sWindowPlacement FitPictureInWindow(sSize pictureSize, sSize windowSize);
