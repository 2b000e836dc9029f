#include "TileSheet.h"

#include "Picture.h"

#include <algorithm>

namespace {

// Rows [top, top + n) of the sheet as a surface of its own, keyed as the sheet,
// in the screen's format where the sheet could be.
SDL_Surface* band(SDL_Surface* sheet, int top, int n) {
    SDL_PixelFormat* f = sheet->format;
    SDL_Surface* view = SDL_CreateRGBSurfaceFrom(
        static_cast<Uint8*>(sheet->pixels) + top * sheet->pitch, sheet->w, n, f->BitsPerPixel,
        sheet->pitch, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!view) return nullptr;
    if (f->palette) SDL_SetPalette(view, SDL_LOGPAL, f->palette->colors, 0, f->palette->ncolors);
    if (sheet->flags & SDL_SRCCOLORKEY) SDL_SetColorKey(view, SDL_SRCCOLORKEY, f->colorkey);
    SDL_Surface* c = toScreenFormat(view);
    if (c != view) return c;
    // Not converted: a copy of its own, the sheet goes.
    c = SDL_ConvertSurface(view, view->format, SDL_SWSURFACE);
    if (c && (sheet->flags & SDL_SRCCOLORKEY)) SDL_SetColorKey(c, SDL_SRCCOLORKEY, f->colorkey);
    SDL_FreeSurface(view);
    return c;
}

} // namespace

TileSheet::TileSheet(const char* path, int bandHeight_)
    : w(0), h(0), bandHeight(std::max(1, bandHeight_)), tuile(bandHeight), colonnes(0) {
    SDL_Surface* s = loadPictureAsLoaded(path);
    if (!s) return;
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
    w = s->w;
    h = s->h;
    // Keyed pixels stay transparent in every form below, the others visible.
    colonnes = (w + tuile - 1) / tuile;
    for (int y = 0; y < h; y += tuile)
        for (int x = 0; x < w; x += tuile)
            tuilesVides.push_back(isAllKey(s, x, y, tuile, tuile));
    if (!convertsToScreen(s) || h <= bandHeight) {
        // As loadPicture keeps it, in one piece: nothing to walk past.
        bandHeight = std::max(1, h);
        bands.push_back(toScreenFormat(s));
        return;
    }
    SDL_LockSurface(s);
    for (int top = 0; top < h; top += bandHeight)
        bands.push_back(band(s, top, std::min(bandHeight, h - top)));
    SDL_UnlockSurface(s);
    freePicture(s);
}

TileSheet::~TileSheet() {
    for (SDL_Surface* b : bands)
        freePicture(b);
}

void TileSheet::blit(int sx, int sy, int sw, int sh, SDL_Surface* target, int x, int y) const {
    if (!target || sw <= 0 || sh <= 0 || bands.empty()) return;
    // Clipped to the sheet in wide sums first, as blitInside does.
    long long x0 = std::max<long long>(sx, 0), y0 = std::max<long long>(sy, 0);
    long long x1 = std::min<long long>(static_cast<long long>(sx) + sw, w);
    long long y1 = std::min<long long>(static_cast<long long>(sy) + sh, h);
    if (x1 <= x0 || y1 <= y0) return;
    long long dx = static_cast<long long>(x) + (x0 - sx), dy = static_cast<long long>(y) + (y0 - sy);
    if (dx + (x1 - x0) <= 0 || dy + (y1 - y0) <= 0 || dx >= target->w || dy >= target->h) return;
    if (vide(x0, y0, x1, y1)) return;
    for (long long b = y0 / bandHeight; b < static_cast<long long>(bands.size()) && b * bandHeight < y1;
         b++) {
        const long long top = b * bandHeight;
        const long long a = std::max(y0, top), z = std::min(y1, top + bandHeight);
        blitInside(bands[b], static_cast<int>(x0), static_cast<int>(a - top),
                   static_cast<int>(x1 - x0), static_cast<int>(z - a), target,
                   static_cast<int>(dx), static_cast<int>(dy + (a - y0)));
    }
}

bool TileSheet::vide(long long x0, long long y0, long long x1, long long y1) const {
    for (long long j = y0 / tuile; j * tuile < y1; j++)
        for (long long i = x0 / tuile; i * tuile < x1; i++)
            if (!tuilesVides[static_cast<size_t>(j * colonnes + i)]) return false;
    return true;
}
