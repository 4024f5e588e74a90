#pragma once
// What the game asks of the menu when play leaves the game. The menu lives above the game and the
// game never includes it, so the menu fills this in when it is made; until then every entry is null
// and the game calls none of them (it then stays current).

#include "framework/application.h"

#include <cstdint>

struct sMenuLink
{
    // Made current when play goes back to the menu.
    IApplication* menu = nullptr;
    // The main menu; the game switches the music to the menu's itself.
    void (*showMainMenu)() = nullptr;
    // The world map after a region's last stage, with that region's capture animation (0-11).
    void (*showMap)(uint8_t region) = nullptr;
    // The ending after region 12, the first time on a difficulty.
    void (*showFinalWin)() = nullptr;
    // A new game from the tutorial's play button: fades, makes the menu current itself and shows
    // the map and the story.
    void (*startNewGame)() = nullptr;
};

extern sMenuLink g_MenuLink;
