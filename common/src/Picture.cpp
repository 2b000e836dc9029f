#include "Picture.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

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

SDL_Surface* createWorkSurface() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_HWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    if (!s) {
        s = blankSurface(320, 240);
        if (s) SDL_SetColorKey(s, 0, 0);
    }
    return s;
}

SDL_Surface* loadPictureAsLoaded(const char* path) {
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

bool isAllKey(SDL_Surface* s, int x, int y, int w, int h) {
    if (!s || !(s->flags & SDL_SRCCOLORKEY)) return false;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min<long long>(static_cast<long long>(x) + w, s->w);
    const int y1 = std::min<long long>(static_cast<long long>(y) + h, s->h);
    bool key = true;
    SDL_LockSurface(s);
    for (int j = y0; j < y1 && key; j++)
        for (int i = x0; i < x1 && key; i++)
            key = pixel(s, i, j) == s->format->colorkey;
    SDL_UnlockSurface(s);
    return key;
}

bool convertsToScreen(const SDL_Surface* s) {
    SDL_Surface* video = SDL_GetVideoSurface();
    // A palette screen would quantise the sheets before they are drawn onto
    // the true-colour work surfaces: those keep the sheets as loaded.
    // Per-pixel alpha does not survive the conversion.
    return s && video && video->format->BitsPerPixel >= 15 && !s->format->Amask;
}

SDL_Surface* toScreenFormat(SDL_Surface* s) {
    if (!convertsToScreen(s)) return s;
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

SDL_Surface* opaqueToScreenFormat(SDL_Surface* s) {
    if (!convertsToScreen(s)) return s;
    SDL_Surface* c = SDL_DisplayFormat(s);
    if (!c) return s;
    SDL_FreeSurface(s);
    return c;
}

SDL_Surface* loadPictureOpaque(const char* path) {
    // Backgrounds and overlays cover the screen every frame: converted once,
    // each blit copies instead of converting every pixel.
    return opaqueToScreenFormat(loadPictureAsLoaded(path));
}

SDL_Surface* loadPicture(const char* path) {
    SDL_Surface* s = loadPictureAsLoaded(path);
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

bool sameTrueColour(const SDL_PixelFormat* f, const SDL_PixelFormat* g) {
    return f->Amask == 0 && g->Amask == 0 && f->BytesPerPixel == 4 && g->BytesPerPixel == 4 &&
           f->Rmask == g->Rmask && f->Gmask == g->Gmask && f->Bmask == g->Bmask &&
           (f->Rmask | f->Gmask | f->Bmask) == 0xffffff;
}

namespace {

typedef Uint32 Quatre __attribute__((vector_size(16)));

// SDL's blend at surface alpha 128: each channel the mean of both, rounded
// down, and opaque.
template <class T> T moitie(T s, T d) {
    return ((((s & 0x00fefefe) + (d & 0x00fefefe)) >> 1) + (s & d & 0x00010101)) | 0xff000000;
}

// The picture has no key and copies as it is.
bool memeFormat(const SDL_Surface* src, const SDL_Surface* dst) {
    return !(src->flags & SDL_SRCCOLORKEY) && sameTrueColour(src->format, dst->format);
}

enum class Voie { SDL, COPIE, MOITIE };

Voie voie(const SDL_Surface* src, const SDL_Surface* dst) {
    if (!memeFormat(src, dst)) return Voie::SDL;
    if (!(src->flags & SDL_SRCALPHA)) return Voie::COPIE;
    // SDL blends at 128 with the mean below.
    return src->format->alpha == 128 ? Voie::MOITIE : Voie::SDL;
}

} // namespace

void fastBlit(SDL_Surface* src, const SDL_Rect* srcRect, SDL_Surface* dst, int x, int y) {
    if (!src || !dst) return;
    const SDL_Rect r = srcRect ? *srcRect
                               : SDL_Rect{0, 0, static_cast<Uint16>(src->w),
                                          static_cast<Uint16>(src->h)};
    const SDL_Rect& c = dst->clip_rect;
    const Voie v = voie(src, dst);
    if (v == Voie::SDL || r.x < 0 || r.y < 0 || r.x + r.w > src->w || r.y + r.h > src->h ||
        x < c.x || y < c.y || x + r.w > c.x + c.w || y + r.h > c.y + c.h) {
        SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        SDL_Rect s = r;
        SDL_BlitSurface(src, &s, dst, &d);
        return;
    }
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int j = 0; j < r.h; j++) {
        const Uint8* sp = static_cast<const Uint8*>(src->pixels) + (r.y + j) * src->pitch + 4 * r.x;
        Uint8* dp = static_cast<Uint8*>(dst->pixels) + (y + j) * dst->pitch + 4 * x;
        if (v == Voie::COPIE) {
            std::memcpy(dp, sp, 4 * r.w);
            continue;
        }
        int i = 0;
        for (; i + 4 <= r.w; i += 4) {
            Quatre a, b;
            std::memcpy(&a, sp + 4 * i, sizeof a);
            std::memcpy(&b, dp + 4 * i, sizeof b);
            b = moitie(a, b);
            std::memcpy(dp + 4 * i, &b, sizeof b);
        }
        for (; i < r.w; i++) {
            Uint32 a, b;
            std::memcpy(&a, sp + 4 * i, sizeof a);
            std::memcpy(&b, dp + 4 * i, sizeof b);
            b = moitie(a, b);
            std::memcpy(dp + 4 * i, &b, sizeof b);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

void blitInside(SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* target, int x,
                int y) {
    if (!sheet || !target || w <= 0 || h <= 0) return;
    // Wide sums: a rectangle built from a runaway counter may hold any int.
    long long x0 = std::max<long long>(sx, 0), y0 = std::max<long long>(sy, 0);
    long long x1 = std::min<long long>(static_cast<long long>(sx) + w, sheet->w);
    long long y1 = std::min<long long>(static_cast<long long>(sy) + h, sheet->h);
    if (x1 <= x0 || y1 <= y0) return;
    long long dx = static_cast<long long>(x) + (x0 - sx),
              dy = static_cast<long long>(y) + (y0 - sy);
    // SDL keeps target places in 16 bits: anything that far out lies off the target anyway.
    if (dx + (x1 - x0) <= 0 || dy + (y1 - y0) <= 0 || dx >= target->w || dy >= target->h) return;
    SDL_Rect src{static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0),
                 static_cast<Uint16>(y1 - y0)};
    // Opaque pieces (the moving walls) would go through SDL's cache-bypassing copy.
    fastBlit(sheet, &src, target, static_cast<int>(dx), static_cast<int>(dy));
}

bool blitSheet(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
    if (!src || !dst || w <= 0 || h <= 0 || sx < 0 || sy < 0) return false;
    if (sx > src->w - w || sy > src->h - h) return false;
    blitInside(src, sx, sy, w, h, dst, x, y);
    return true;
}
