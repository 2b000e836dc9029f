#ifndef COMMON_TESTING_TESTSURFACE_H
#define COMMON_TESTING_TESTSURFACE_H

#include <SDL.h>
#include <cstdint>
#include <memory>

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A 32-bit 320 by 240 surface (the dummy video driver would give 8 bits).
SurfacePtr makeScreen(int w = 320, int h = 240);

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

Rgb pixelAt(SDL_Surface* s, int x, int y);
// Whether the w by h piece of a at (ax, ay) is, pixel for pixel, b's at (bx, by).
bool samePiece(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by, int w, int h);
void fillSurface(SDL_Surface* s, Rgb c);

// A 32-bit surface filled with one colour, written as a PNG-less picture
// fixture through SDL's BMP writer.
bool writeBmp(const char* path, int w, int h, Rgb c);

#endif
