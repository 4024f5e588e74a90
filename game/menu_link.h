#pragma once
// What the game asks of the menu when play leaves the game. The menu lives above the game, so it
// fills this in when it is made; until then every entry is null and the game calls none of them.

#include "framework/application.h"

#include <cstdint>

struct sMenuLink
{
    IApplication* menu = nullptr;
    void (*showMainMenu)() = nullptr;
    void (*showMap)(uint8_t level) = nullptr;
    void (*showFinalWin)() = nullptr;
    void (*startNewGame)() = nullptr;
};

extern sMenuLink g_MenuLink;
