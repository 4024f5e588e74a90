/*
 * Holds the one shared menu link, whose entries start out null.
 */
#include "game/menu_link.h"

sMenuLink g_MenuLink;
