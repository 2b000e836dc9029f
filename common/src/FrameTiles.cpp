/*
 * Builds panels and the title backdrop from 16 by 16 tiles, drawn in layers where later tiles
 * cover earlier ones.
 */
#include "FrameTiles.h"

#include "Picture.h"

#include <algorithm>

void drawFrame(SDL_Surface* tiles, SDL_Surface* dst, int x, int y, int w, int h) {
    auto tile = [&](int sx, int sy, int dx, int dy) {
        blitInside(tiles, sx, sy, 16, 16, dst, dx, dy);
    };
    // Centre, edges, then corners, so sizes that are not multiples of 16 still close: with w 40
    // the centre tile at x + 16 runs past x + 24, and the right edge covers the excess.
    for (int j = y + 16; j < y + h - 16; j += 16)
        for (int i = x + 16; i < x + w - 16; i += 16)
            tile(16, 64, i, j);
    for (int i = x + 16; i < x + w - 16; i += 16) {
        tile(16, 48, i, y);
        tile(16, 80, i, y + h - 16);
    }
    for (int j = y + 16; j < y + h - 16; j += 16) {
        tile(0, 64, x, j);
        tile(32, 64, x + w - 16, j);
    }
    tile(0, 48, x, y);
    tile(32, 48, x + w - 16, y);
    tile(0, 80, x, y + h - 16);
    tile(32, 80, x + w - 16, y + h - 16);
}

void drawBackdrop(SDL_Surface* tiles, SDL_Surface* dst, int bannerEnd) {
    if (!dst) return;
    auto tile = [&](int sx, int sy, int dx, int dy) {
        blitInside(tiles, sx, sy, 16, 16, dst, dx, dy);
    };
    for (int y = 0; y < dst->h; y += 16)
        for (int x = 0; x < dst->w; x += 16)
            tile(16, 16, x, y);
    for (int r = 0; r < 3; r++)
        tile(0, 16 * r, 16, 16 * r);
    for (int x = 32; x < bannerEnd; x += 16) {
        tile(16, 0, x, 0);
        // The banner's middle row uses the frame's centre tile, as (16, 16) holds the backdrop.
        tile(16, 64, x, 16);
        tile(16, 32, x, 32);
    }
    for (int r = 0; r < 3; r++)
        tile(32, 16 * r, bannerEnd, 16 * r);
}
