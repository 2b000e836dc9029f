#ifndef COMMON_PICTURE_H
#define COMMON_PICTURE_H

#include <SDL.h>

// Loads a PNG picture with pure blue (0, 0, 255) transparent. A picture that
// does not load gives a small blank surface and one line on standard error, so
// callers never hand a null surface to SDL.
SDL_Surface* loadPicture(const char* path);

// Once a video mode is set (of 15 bits or more), the picture is kept in the
// screen's format with a run-length colour key, unless that would make a
// visible pixel transparent: it looks the same and draws several times faster.

// Whether toScreenFormat tries: a video mode of 15 bits or more, no per-pixel alpha.
bool convertsToScreen(const SDL_Surface* s);

// A keyed surface in the screen's format as above; the surface itself when it
// cannot be converted (it is freed when a copy is returned).
SDL_Surface* toScreenFormat(SDL_Surface* s);

// An opaque surface in the screen's format; the surface itself when it cannot
// be converted (it is freed when a copy is returned). Pixels stay as they were
// on a true-colour screen.
SDL_Surface* opaqueToScreenFormat(SDL_Surface* s);

// The same without a colour key, in the screen's format once a video mode is set.
SDL_Surface* loadPictureOpaque(const char* path);

// The picture as the file holds it, without a colour key: a blank surface when
// it does not load, as above.
SDL_Surface* loadPictureAsLoaded(const char* path);

// A BMP picture (the window icon), or nullptr when it does not load.
SDL_Surface* loadBmpOrNull(const char* path);

// A blank 32-bit surface of the given size, filled with the colour key.
SDL_Surface* blankSurface(int w, int h);
// A screen's 320 by 240 work picture that it composes once and copies every
// frame; a blank one when SDL cannot make it.
SDL_Surface* createWorkSurface();

void freePicture(SDL_Surface* s);

// Whether every pixel of the rectangle (clipped to the surface) is the
// surface's colour key: a blit of it draws nothing. False without a key.
bool isAllKey(SDL_Surface* s, int x, int y, int w, int h);

// Both formats 32-bit with the same 8-bit channels and no alpha: a pixel
// copies from one to the other as it is.
bool sameTrueColour(const SDL_PixelFormat* a, const SDL_PixelFormat* b);

// As SDL_BlitSurface of the source rectangle (the whole picture when null) to
// (x, y): the same pixels. When the rectangle lies wholly inside both and the
// picture is in the target's 32-bit format, an opaque one is copied row by row
// through the cache (SDL's copy writes around it, so what is drawn next over
// it misses), and one at surface alpha 128 is blended four pixels at a time
// instead of SDL's one: a full-screen shade costs about a plain blit.
void fastBlit(SDL_Surface* src, const SDL_Rect* srcRect, SDL_Surface* dst, int x, int y);

// Copies the part of the source rectangle (sx, sy, w, h) that lies inside the
// sheet to (x, y) on the target, each pixel where it would be unclipped.
// Nothing is read outside the sheet, whatever the rectangle holds; a null
// surface draws nothing.
void blitInside(SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* target, int x,
                int y);
// Blits the w by h picture at (sx, sy) of a sheet to (x, y), but only when that
// rectangle lies wholly inside the sheet: a source chosen by a counter or a
// saved value never shows a neighbour's pixels. Returns whether it drew.
bool blitSheet(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y);

#endif
