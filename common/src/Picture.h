#ifndef COMMON_PICTURE_H
#define COMMON_PICTURE_H

#include <SDL.h>

// Loads a PNG picture with pure blue (0, 0, 255) transparent. A picture that
// does not load gives a small blank surface and one line on standard error, so
// callers never hand a null surface to SDL.
SDL_Surface* loadPicture(const char* path);

// The same without a colour key.
SDL_Surface* loadPictureOpaque(const char* path);

// A BMP picture (the window icon), or nullptr when it does not load.
SDL_Surface* loadBmpOrNull(const char* path);

// A blank 32-bit surface of the given size, filled with the colour key.
SDL_Surface* blankSurface(int w, int h);

void freePicture(SDL_Surface* s);

// Blits the piece (sx, sy, w, h) of a sheet to (dx, dy), cut to the sheet's
// bounds first, so a counter gone astray never reads beside the picture. A
// null sheet or an empty piece draws nothing.
void blitPiece(SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);

#endif
