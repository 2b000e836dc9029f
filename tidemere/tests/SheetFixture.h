#ifndef SHEETFIXTURE_H
#define SHEETFIXTURE_H

// Picture fixtures painted in flat patches, so a test can tell from one pixel
// of the screen which part of which sheet was drawn there.

#include "TestSurface.h"

#include <SDL.h>
#include <filesystem>
#include <initializer_list>
#include <string>

struct Patch {
    int x, y, w, h;
    Rgb c;
};

const Rgb kCle = {0, 0, 255}; // the colour key

// A BMP under the game's picture name (the loader reads it by content), filled
// with the key colour and then with the patches.
inline void ecritFeuille(const std::string& path, int w, int h, std::initializer_list<Patch> patches) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SurfacePtr s = makeScreen(w, h);
    fillSurface(s.get(), kCle);
    for (const Patch& p : patches) {
        SDL_Rect r = {static_cast<Sint16>(p.x), static_cast<Sint16>(p.y), static_cast<Uint16>(p.w),
                      static_cast<Uint16>(p.h)};
        SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, p.c.r, p.c.g, p.c.b));
    }
    SDL_SaveBMP(s.get(), path.c_str());
}

inline void ecritUnie(const std::string& path, int w, int h, Rgb c) {
    ecritFeuille(path, w, h, {{0, 0, w, h, c}});
}

inline bool operator!=(const Rgb& a, const Rgb& b) {
    return !(a == b);
}
inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

#endif
