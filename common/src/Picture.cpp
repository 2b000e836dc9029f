#include "Picture.h"

#include <SDL_image.h>
#include <cstdio>

SDL_Surface* blankSurface(int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (s) {
        Uint32 blue = SDL_MapRGB(s->format, 0, 0, 255);
        SDL_FillRect(s, nullptr, blue);
        SDL_SetColorKey(s, SDL_SRCCOLORKEY, blue);
    }
    return s;
}

SDL_Surface* loadPictureOpaque(const char* path) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) {
        std::fprintf(stderr, "missing picture: %s\n", path);
        s = blankSurface(16, 16);
        if (s) SDL_SetColorKey(s, 0, 0);
    }
    return s;
}

SDL_Surface* loadPicture(const char* path) {
    SDL_Surface* s = loadPictureOpaque(path);
    if (s) SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
    return s;
}

SDL_Surface* loadBmpOrNull(const char* path) {
    SDL_Surface* s = SDL_LoadBMP(path);
    if (!s) std::fprintf(stderr, "missing picture: %s\n", path);
    return s;
}

void freePicture(SDL_Surface* s) {
    if (s) SDL_FreeSurface(s);
}

void blitPiece(SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    if (!sheet || !dst) return;
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (w > sheet->w - sx) w = sheet->w - sx;
    if (h > sheet->h - sy) h = sheet->h - sy;
    if (w <= 0 || h <= 0) return;
    // SDL rectangles hold 16-bit places: a piece drawn that far off screen is invisible.
    if (dx < -32768 || dx > 32767 || dy < -32768 || dy > 32767) return;
    SDL_Rect src = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
    SDL_Rect d = {static_cast<Sint16>(dx), static_cast<Sint16>(dy), 0, 0};
    SDL_BlitSurface(sheet, &src, dst, &d);
}
