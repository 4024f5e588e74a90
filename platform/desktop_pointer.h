// The desktop's pointer asked of the window system itself, for platform/window.
//
// SDL's answers do not serve here. Its window-relative state follows the pointer only as its events
// are pumped, so a move made by the program itself would read stale until the next frame; and on
// X11 its desktop-wide state is a copy that SDL asks the server for again only after raw motion or a
// warp of its own, while absolute pointers (a tablet, a touch screen, a virtual machine's or a remote
// desktop's mouse, an automation tool's moves) bring no raw motion, so it keeps the place the pointer
// had before them.
#pragma once

#include <cstdint>

struct SDL_Window;

// Where the pointer is now, in client pixels of `window` (outside the client area too). False where
// the window system cannot be asked (a driver other than X11) or the pointer is on another screen.
bool AskDesktopPointer(SDL_Window* window, int32_t& x, int32_t& y);
