#ifndef MENUGLISSE_H
#define MENUGLISSE_H

#include <SDL.h>

// The pause menu slides in and out MENU_PAS pixels a frame, up to
// MENU_VAL_MAX; what flashes in it turns every MENU_FLASH_MS.
const int MENU_VAL_MAX = 200;
const int MENU_PAS = 25;
const Uint32 MENU_FLASH_MS = 240;

#endif
