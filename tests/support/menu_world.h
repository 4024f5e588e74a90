// The menu over every service the program makes, with the game object: what a test of the menu
// builds on. The menu is made in a window (the profile store's full-screen option is cleared
// first), and once it is made the store holds one fresh current profile (Easy), whatever the
// menu's loading found. The start-up sequence is skipped: the splash is over and every screen is
// still hidden, so a test shows what it needs.
#pragma once

#include "frontend/menu.h"
#include "support/game_world.h"

#include <string>

class cMenuWorld
{
  public:
    cMenuWorld();
    ~cMenuWorld();
    cMenuWorld(const cMenuWorld&) = delete;
    cMenuWorld& operator=(const cMenuWorld&) = delete;

    bool IsReady() const { return world.IsReady() && g_Menu; }
    cMenu& Menu() const { return *g_Menu; }
    sProfile& Profile() const { return *g_CurrentProfile; }
    cHeadlessRenderer& Renderer() { return world.Renderer(); }

    // One input pass as the main loop runs it: the devices are read, then the menu's HandleInput.
    void InputFrame() const;
    // Puts the system cursor on a design-space point and reports a mouse move in the next frame.
    void MoveCursor(int x, int y) const;
    // A key by the game's key code (KEY_ESCAPE, KEY_UP, ...) pressed in one input pass and let go
    // in the next, through the platform's event handling.
    void PressKey(uint8_t code) const;
    // The cursor moved onto a design-space point in one pass, then the left button pressed there in
    // the next and let go in the one after.
    void ClickAt(int x, int y) const;
    // The main menu as a fresh start leaves it: every box hidden, the main menu shown and enabled, no
    // ending under way.
    void BackToMainMenu() const;
    // What the player sees: the visible screens in index order ("main menu", "world map", ...), a
    // disabled one marked " (disabled)", then the visible boxes ("exit question", ...), joined by
    // ", ".
    std::string Shown() const;

  private:
    cGameWorld world;
};
