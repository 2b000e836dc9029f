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

bool blitSheet(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
    if (!src || !dst || w <= 0 || h <= 0 || sx < 0 || sy < 0) return false;
    if (sx > src->w - w || sy > src->h - h) return false;
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
    SDL_Rect s = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(src, &s, dst, &d);
    return true;
}
