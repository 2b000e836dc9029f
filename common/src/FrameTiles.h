#ifndef COMMON_FRAMETILES_H
#define COMMON_FRAMETILES_H

#include <SDL.h>

// The front-end tile sheet: backdrop (16, 16), banner tiles in the 3 by 3
// block at (0, 0), frame tiles in the 3 by 3 block at (0, 48).
// A w by h panel of frame tiles at (x, y).
void drawFrame(SDL_Surface* tiles, SDL_Surface* dst, int x, int y, int w, int h);
// The backdrop over the whole of dst and the title banner from x 16 to bannerEnd.
void drawBackdrop(SDL_Surface* tiles, SDL_Surface* dst, int bannerEnd);

#endif
