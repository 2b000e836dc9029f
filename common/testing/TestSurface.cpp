/*
 * Makes, fills, samples and saves software surfaces so that tests can check drawing by colour.
 * Comparisons go through pixelAt, which turns a raw pixel into RGB, so surfaces of different
 * formats can be compared.
 */
#include "TestSurface.h"

SurfacePtr makeScreen(int w, int h) {
    return SurfacePtr(
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0));
}

Rgb pixelAt(SDL_Surface* s, int x, int y) {
    // A null surface or a point outside reads as black, so samePiece finds it equal to a real
    // black pixel.
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0};
    SDL_LockSurface(s);
    // Rows are pitch bytes apart, which can be more than the width times the pixel size.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch +
                       x * s->format->BytesPerPixel;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
    case 1: v = *p; break;
    case 2: v = *reinterpret_cast<const uint16_t*>(p); break;
    case 3: v = p[0] | (p[1] << 8) | (p[2] << 16); break;
    default: v = *reinterpret_cast<const uint32_t*>(p); break;
    }
    SDL_UnlockSurface(s);
    Rgb c;
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
}

void fillSurface(SDL_Surface* s, Rgb c) { SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b)); }

bool writeBmp(const char* path, int w, int h, Rgb c) {
    SurfacePtr s = makeScreen(w, h);
    fillSurface(s.get(), c);
    return SDL_SaveBMP(s.get(), path) == 0;
}

bool samePiece(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by, int w, int h) {
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++)
            if (!(pixelAt(a, ax + i, ay + j) == pixelAt(b, bx + i, by + j))) return false;
    return true;
}
