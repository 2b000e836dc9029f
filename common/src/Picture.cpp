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

namespace {

Uint32 pixel(const SDL_Surface* s, int x, int y) {
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<const Uint16*>(p);
    case 3:
        return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16) | (p[1] << 8) | p[2]
                                               : p[0] | (p[1] << 8) | (p[2] << 16);
    default:
        return *reinterpret_cast<const Uint32*>(p);
    }
}

// True when some pixel that is not the key became the key's value in the
// converted copy (a near-blue on a 16-bit screen): it would turn transparent.
bool keyCollides(SDL_Surface* from, Uint32 fromKey, SDL_Surface* to, Uint32 toKey) {
    bool hit = false;
    SDL_LockSurface(from);
    SDL_LockSurface(to);
    for (int y = 0; y < from->h && !hit; y++)
        for (int x = 0; x < from->w && !hit; x++)
            hit = pixel(to, x, y) == toKey && pixel(from, x, y) != fromKey;
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
    return hit;
}

} // namespace

SDL_Surface* toScreenFormat(SDL_Surface* s) {
    SDL_Surface* video = SDL_GetVideoSurface();
    // A palette screen would quantise the sheets before they are drawn onto
    // the true-colour work surfaces: those keep the sheets as loaded.
    // Per-pixel alpha does not survive the conversion.
    if (!s || !video || video->format->BitsPerPixel < 15 || s->format->Amask) return s;
    Uint32 key = s->format->colorkey;
    SDL_Surface* c = SDL_DisplayFormat(s);
    if (!c) return s;
    Uint32 blue = SDL_MapRGB(c->format, 0, 0, 255);
    if (keyCollides(s, key, c, blue)) {
        SDL_FreeSurface(c);
        return s;
    }
    SDL_SetColorKey(c, SDL_SRCCOLORKEY | SDL_RLEACCEL, blue);
    SDL_FreeSurface(s);
    return c;
}

SDL_Surface* loadPicture(const char* path) {
    SDL_Surface* s = loadPictureOpaque(path);
    if (s) SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
    // Blitted many times a frame: converted once, they copy runs of pixels
    // instead of converting each one.
    return toScreenFormat(s);
}

SDL_Surface* loadBmpOrNull(const char* path) {
    SDL_Surface* s = SDL_LoadBMP(path);
    if (!s) std::fprintf(stderr, "missing picture: %s\n", path);
    return s;
}

void freePicture(SDL_Surface* s) {
    if (s) SDL_FreeSurface(s);
}
