/*
 * Draws rectangles of a tiled picture whose tiles are sorted once, at load, into empty, opaque and
 * mixed. The constructor flags the empty tiles, has metAPart move opaque ones into a plain pixel
 * array, then cuts what remains into bands. blit clips a request, leaves when it covers only empty
 * tiles, and otherwise sends opaque pieces to copiePleine and mixed ones to blitBandes. An empty
 * debutPleine means that no tile was set apart, and the whole rectangle then goes to the bands.
 * The load steps must keep their order, since metAPart paints the key over the tiles it takes.
 */
#include "TileSheet.h"

#include "Picture.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows [top, top + n) of the sheet as a surface of its own, keyed as the sheet,
// in the screen's format where the sheet could be.
SDL_Surface* band(SDL_Surface* sheet, int top, int n) {
    // The view borrows the sheet's pixels, which must outlive it; the surface returned holds its
    // own copy, so the sheet can be freed afterwards.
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

// Whether no pixel of the tile at (x, y) is keyed, the tile whole inside the picture.
bool sansCle(SDL_Surface* s, int x, int y, int n) {
    // A tile cut by the right or bottom edge cannot fill a whole square in pleines, so it stays in
    // the bands.
    if (x + n > s->w || y + n > s->h) return false;
    const Uint32 key = s->format->colorkey;
    const int bpp = s->format->BytesPerPixel;
    for (int j = y; j < y + n; j++) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + j * s->pitch + x * bpp;
        for (int i = 0; i < n; i++, p += bpp) {
            Uint32 v = 0;
            std::memcpy(&v, p, bpp); // little-endian: the low bytes hold the pixel
            if (v == key) return false;
        }
    }
    return true;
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
    // Row by row, so tile (i, j) has index j * colonnes + i. With w = 100 and tuile = 16, colonnes
    // is 115 / 16 = 7, the last column being 4 pixels wide.
    for (int y = 0; y < h; y += tuile)
        for (int x = 0; x < w; x += tuile)
            tuilesVides.push_back(isAllKey(s, x, y, tuile, tuile));
    metAPart(s);
    if (!convertsToScreen(s) || h <= bandHeight) {
        // As loadPicture keeps it, in one piece: nothing to walk past.
        bandHeight = std::max(1, h);
        // toScreenFormat frees s or returns it, so the destructor has one surface to free either
        // way; tuile keeps its size, and tile indexes stay valid.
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

void TileSheet::metAPart(SDL_Surface* s) {
    // The video format is read only after convertsToScreen has confirmed that a mode is set;
    // comparing it with itself tests whether the screen is 32-bit without alpha.
    SDL_Surface* video = SDL_GetVideoSurface();
    if (!convertsToScreen(s) || !sameTrueColour(video->format, video->format) || s->format->BytesPerPixel > 4 ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return;
    SDL_Surface* ecran = SDL_DisplayFormat(s);
    if (!ecran) return;
    // Copied by value because ecran is freed below; the palette pointer is cleared so that it
    // cannot refer to the freed surface.
    formatPlein = *ecran->format;
    formatPlein.palette = nullptr;
    debutPleine.assign(tuilesVides.size(), -1);
    SDL_LockSurface(s);
    std::vector<SDL_Rect> aVider;
    for (size_t t = 0; t < tuilesVides.size(); t++) {
        const int x = static_cast<int>(t % colonnes) * tuile, y = static_cast<int>(t / colonnes) * tuile;
        // The key is tested in s, whose format it belongs to, while the pixels stored come from
        // the converted copy.
        if (!sansCle(s, x, y, tuile)) continue;
        // An offset, since pleines may move as it grows: with 16-pixel tiles each takes 256
        // entries, so the third starts at 512.
        debutPleine[t] = static_cast<long>(pleines.size());
        for (int j = y; j < y + tuile; j++) {
            const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ecran->pixels) +
                                                              j * ecran->pitch) + x;
            pleines.insert(pleines.end(), p, p + tuile);
        }
        aVider.push_back({static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(tuile),
                          static_cast<Uint16>(tuile)});
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(ecran);
    pleines.shrink_to_fit();
    // Keyed in the picture, they cost the run-length bands next to nothing.
    for (SDL_Rect& r : aVider)
        SDL_FillRect(s, &r, s->format->colorkey);
}

void TileSheet::copiePleine(int t, int x0, int y0, int x1, int y1, SDL_Surface* target, int x,
                            int y) const {
    const Uint32* base = pleines.data() + debutPleine[static_cast<size_t>(t)];
    const SDL_Rect& c = target->clip_rect;
    // memcpy knows nothing of the target's clip rectangle, so the piece is cut to it here.
    const int cx0 = std::max<int>(x, c.x), cy0 = std::max<int>(y, c.y);
    const int cx1 = std::min<long long>(static_cast<long long>(x) + (x1 - x0), c.x + c.w);
    const int cy1 = std::min<long long>(static_cast<long long>(y) + (y1 - y0), c.y + c.h);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    // Where the visible part starts within the tile: for x0 = 20, tuile = 16 and 3 pixels clipped
    // off the left, ox is 4 + 3 = 7.
    const int ox = x0 % tuile + (cx0 - x), oy = y0 % tuile + (cy0 - y);
    if (sameTrueColour(&formatPlein, target->format)) {
        SDL_LockSurface(target);
        Uint8* d = static_cast<Uint8*>(target->pixels) + cy0 * target->pitch + 4 * cx0;
        const Uint32* p = base + oy * tuile + ox;
        const size_t n = 4 * static_cast<size_t>(cx1 - cx0);
        if (n == 64) // a whole row of a 16-pixel tile: a copy of known size, done inline
            for (int j = cy0; j < cy1; j++, d += target->pitch, p += tuile)
                std::memcpy(d, p, 64);
        else
            for (int j = cy0; j < cy1; j++, d += target->pitch, p += tuile)
                std::memcpy(d, p, n);
        SDL_UnlockSurface(target);
        return;
    }
    // Another target format: SDL converts the tile's rows on the way.
    SDL_Surface* vue = SDL_CreateRGBSurfaceFrom(const_cast<Uint32*>(base), tuile, tuile, 32,
                                                4 * tuile, formatPlein.Rmask, formatPlein.Gmask,
                                                formatPlein.Bmask, 0);
    if (!vue) return;
    SDL_Rect src = {static_cast<Sint16>(ox), static_cast<Sint16>(oy),
                    static_cast<Uint16>(cx1 - cx0), static_cast<Uint16>(cy1 - cy0)};
    SDL_Rect dst = {static_cast<Sint16>(cx0), static_cast<Sint16>(cy0), 0, 0};
    SDL_BlitSurface(vue, &src, target, &dst);
    SDL_FreeSurface(vue);
}

void TileSheet::blit(int sx, int sy, int sw, int sh, SDL_Surface* target, int x, int y) const {
    if (!target || sw <= 0 || sh <= 0 || bands.empty()) return;
    // Clipped to the sheet in wide sums first, as blitInside does.
    long long x0 = std::max<long long>(sx, 0), y0 = std::max<long long>(sy, 0);
    long long x1 = std::min<long long>(static_cast<long long>(sx) + sw, w);
    long long y1 = std::min<long long>(static_cast<long long>(sy) + sh, h);
    if (x1 <= x0 || y1 <= y0) return;
    // Whatever was cut off the left or top shifts the target: sx = -5 and x = 10 give x0 = 0 and
    // dx = 15.
    long long dx = static_cast<long long>(x) + (x0 - sx), dy = static_cast<long long>(y) + (y0 - sy);
    // This also leaves dx and dy small enough for the casts to int further down.
    if (dx + (x1 - x0) <= 0 || dy + (y1 - y0) <= 0 || dx >= target->w || dy >= target->h) return;
    if (vide(x0, y0, x1, y1)) return;
    if (debutPleine.empty()) {
        blitBandes(x0, y0, x1, y1, target, dx, dy);
        return;
    }
    // Tile by tile: the opaque ones are no longer in the bands.
    for (long long tj = y0 / tuile; tj * tuile < y1; tj++)
        for (long long ti = x0 / tuile; ti * tuile < x1; ti++) {
            // The part of the request within this tile: copiePleine finds its start by x0 % tuile
            // and must not cross into another tile.
            const long long a0 = std::max(x0, ti * tuile), a1 = std::min(x1, (ti + 1) * tuile);
            const long long b0 = std::max(y0, tj * tuile), b1 = std::min(y1, (tj + 1) * tuile);
            const size_t t = static_cast<size_t>(tj * colonnes + ti);
            if (tuilesVides[t]) continue;
            if (debutPleine[t] >= 0) {
                const long long px = dx + (a0 - x0), py = dy + (b0 - y0);
                if (px >= target->w || py >= target->h || px + (a1 - a0) <= 0 || py + (b1 - b0) <= 0)
                    continue;
                copiePleine(static_cast<int>(t), static_cast<int>(a0), static_cast<int>(b0),
                            static_cast<int>(a1), static_cast<int>(b1), target, static_cast<int>(px),
                            static_cast<int>(py));
            } else {
                blitBandes(a0, b0, a1, b1, target, dx + (a0 - x0), dy + (b0 - y0));
            }
        }
}

void TileSheet::blitBandes(long long x0, long long y0, long long x1, long long y1,
                           SDL_Surface* target, long long dx, long long dy) const {
    // Each band gives its own share of the rows. For rows 20 to 40 with bandHeight = 16, band 1
    // gives 12 rows from its row 4 at dy, then band 2 gives 8 rows from its row 0 at dy + 12.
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
    // The rectangle must already be clipped to the sheet, or the index could run past tuilesVides.
    for (long long j = y0 / tuile; j * tuile < y1; j++)
        for (long long i = x0 / tuile; i * tuile < x1; i++)
            if (!tuilesVides[static_cast<size_t>(j * colonnes + i)]) return false;
    return true;
}
