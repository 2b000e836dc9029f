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
