#ifndef COMMON_TILESHEET_H
#define COMMON_TILESHEET_H

#include <SDL.h>
#include <vector>

// A keyed picture of many small tiles, drawn a piece at a time. Kept in the
// screen's format with a run-length key where loadPicture would keep it so, but
// cut into bands of whole tile rows: SDL reads a run-length picture from its top
// line down to the first line drawn, so a tile low in a tall sheet would cost
// the whole sheet above it. Draws the pixels the picture as loaded draws;
// tiles (squares of the band's height) that are wholly transparent are not
// blitted at all. Where the screen is true colour, wholly opaque tiles are kept
// apart as plain rows and copied line by line: SDL's run-length blit costs more
// than the copy for a tile with nothing to skip, and most ground tiles are so.
class TileSheet {
  public:
    // A missing picture gives a blank keyed sheet, as loadPicture does.
    TileSheet(const char* path, int bandHeight);
    ~TileSheet();
    TileSheet(const TileSheet&) = delete;
    TileSheet& operator=(const TileSheet&) = delete;

    int getW() const { return w; }
    int getH() const { return h; }

    // As blitInside on the whole picture: the part of (sx, sy, sw, sh) inside
    // it goes to (x, y) on the target, each pixel where it would unclipped.
    void blit(int sx, int sy, int sw, int sh, SDL_Surface* target, int x, int y) const;

  private:
    // Whether the rectangle, inside the sheet, covers only transparent tiles.
    bool vide(long long x0, long long y0, long long x1, long long y1) const;
    // Opaque tiles out of the picture (left keyed in it), into pleines.
    void metAPart(SDL_Surface* s);
    // The piece [x0, x1) x [y0, y1) of one opaque tile to (x, y).
    void copiePleine(int t, int x0, int y0, int x1, int y1, SDL_Surface* target, int x,
                     int y) const;
    // The piece of the picture's bands to (x, y).
    void blitBandes(long long x0, long long y0, long long x1, long long y1, SDL_Surface* target,
                    long long dx, long long dy) const;

    std::vector<SDL_Surface*> bands;
    int w, h, bandHeight, tuile, colonnes;
    std::vector<bool> tuilesVides;
    // Per tile, its first pixel in pleines, or -1 when it is drawn from the bands.
    std::vector<long> debutPleine;
    std::vector<Uint32> pleines;
    SDL_PixelFormat formatPlein{};
};

#endif
