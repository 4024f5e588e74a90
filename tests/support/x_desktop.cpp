#include "support/x_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <thread>

namespace
{

// The first mapped window below `parent` (itself included) whose title is `title`, or 0.
Window FindWindow(Display* display, Window parent, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, parent, &name) && name)
    {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(display, parent, &attributes) && attributes.map_state == IsViewable)
            return parent;
    }
    Window root = 0, grandParent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &grandParent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = FindWindow(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

} // namespace

cXDesktop::cXDesktop() : display(XOpenDisplay(nullptr)) {}

cXDesktop::~cXDesktop()
{
    if (display)
        XCloseDisplay(display);
}

bool cXDesktop::WaitForWindow(const char* title, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (display && std::chrono::steady_clock::now() < deadline)
    {
        window = FindWindow(display, DefaultRootWindow(display), title);
        if (window)
        {
            Focus();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void cXDesktop::Focus()
{
    // Without a window manager nothing gives the window the focus, and a program's input follows it.
    // Setting it again while the window has it would make the program lose it for a moment (and the
    // keys pressed meanwhile), so it is set only when the window does not have it.
    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focused, &revertTo);
    if (focused == window)
        return;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    // The program takes a gained focus a little later.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

sGpuPixels cXDesktop::Grab()
{
    sGpuPixels picture;
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(display, window, &attributes))
        return picture;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return picture;
    picture.width = uint32_t(attributes.width);
    picture.height = uint32_t(attributes.height);
    picture.pixels.resize(size_t(picture.width) * picture.height);
    // A 24-bit screen keeps a pixel in 32 bits, red in the third byte; other layouts go the slow way.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                        image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (uint32_t y = 0; y < picture.height; ++y)
    {
        uint32_t* row = &picture.pixels[size_t(y) * picture.width];
        const auto* data = reinterpret_cast<const uint32_t*>(image->data + size_t(y) * size_t(image->bytes_per_line));
        for (uint32_t x = 0; x < picture.width; ++x)
            row[x] = 0xFF000000u | ((direct ? data[x] : XGetPixel(image, int(x), int(y))) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return picture;
}

void cXDesktop::Press(const char* keyName, std::chrono::milliseconds hold)
{
    if (!window)
        return;
    Focus();
    const unsigned keycode = XKeysymToKeycode(display, XStringToKeysym(keyName));
    SendKey(keycode, true);
    std::this_thread::sleep_for(hold);
    SendKey(keycode, false);
    // A press that follows a release at once would be taken for the key's own repeat.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void cXDesktop::MovePointer(int x, int y)
{
    if (!display)
        return;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
}

void cXDesktop::SendKey(unsigned keycode, bool down)
{
    XKeyEvent event{};
    event.type = down ? KeyPress : KeyRelease;
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    // Real times: a release and a press of the same key with the same time count as a held key
    // repeating.
    event.time = Time(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    event.same_screen = True;
    event.keycode = keycode;
    XSendEvent(display, window, True, down ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    XSync(display, False);
}
