// The skies brenmoor draws under its ground where its world is open to the
// air: the clear and the darkened sky, the storm, the birds crossing them and
// the lightning; and the cells of those places that show them.
#include "SceneArt.h"
#include "BrenmoorData.h"
#include "MapLayers.h"
#include "MondeTables.h"

#include "SoundWriter.h"

#include <algorithm>

namespace {

void cloud(Raster& r, int cx, int cy, int size, Rgb c, Rgb shade) {
    art::ellipse(r, cx, cy + size / 3, size * 2, size / 2, shade);
    art::ellipse(r, cx - size, cy + size / 6, size, size * 2 / 3, c);
    art::ellipse(r, cx + size, cy + size / 5, size, size / 2, c);
    art::ellipse(r, cx, cy, size + size / 3, size * 3 / 4, c);
}

void clouds(Raster& r, uint32_t seed, int count, Rgb c, Rgb shade) {
    Sequence rnd(seed);
    for (int k = 0; k < count; k++)
        cloud(r, rnd.below(r.width()), 20 + rnd.below(r.height() - 40), 8 + rnd.below(12), c,
              shade);
}

// A bird seen from below, its wings at one of four heights.
void bird(Raster& r, int x, int y, int w, int h, int wings, Rgb c) {
    const int cx = x + w / 2, cy = y + h / 2;
    const int lift = (h / 2 - 1) * (wings == 0 ? -1 : wings == 2 ? 1 : 0);
    r.line(x + 1, cy + lift, cx, cy, c);
    r.line(cx, cy, x + w - 2, cy + lift, c);
    r.line(x + 1, cy + lift + 1, cx, cy + 1, c);
    r.line(cx, cy + 1, x + w - 2, cy + lift + 1, c);
    r.fill(cx - 1, cy - 1, 3, 3, c);
}

// A bolt down a 32 by 64 cell; later frames fade and thin.
void bolt(Raster& r, int x0, int y0, uint32_t seed, int frame) {
    Sequence rnd(seed);
    const Rgb core = frame == 0   ? Rgb{255, 255, 240}
                     : frame == 1 ? Rgb{220, 220, 255}
                                  : Rgb{130, 130, 200};
    const Rgb halo = frame == 0 ? Rgb{190, 180, 255} : Rgb{100, 100, 170};
    int x = x0 + 16;
    for (int y = y0; y < y0 + 60;) {
        const int ny = y + 6 + rnd.below(6),
                  nx = std::clamp(x + rnd.below(13) - 6, x0 + 3, x0 + 28);
        if (frame < 2 || rnd.below(2)) {
            if (frame < 2) r.line(x - 1, y, nx - 1, ny, halo);
            if (frame == 0) r.line(x + 1, y, nx + 1, ny, halo);
            r.line(x, y, nx, ny, core);
        }
        x = nx;
        y = ny;
    }
}

} // namespace

void drawBrenmoorClearSky(Raster& r) {
    art::gradient(r, 0, 0, r.width(), r.height(), Rgb{70, 130, 220}, Rgb{190, 220, 250});
    clouds(r, 0xc1e1u, 9, Rgb{250, 250, 255}, Rgb{210, 220, 240});
}

void drawBrenmoorDarkSky(Raster& r) {
    art::gradient(r, 0, 0, r.width(), r.height(), Rgb{40, 30, 60}, Rgb{110, 80, 100});
    clouds(r, 0xc1e2u, 11, Rgb{90, 80, 100}, Rgb{60, 50, 76});
}

void drawBrenmoorStorm(Raster& r) {
    art::gradient(r, 0, 0, r.width(), r.height(), Rgb{12, 14, 30}, Rgb{40, 44, 70});
    clouds(r, 0xc1e3u, 14, Rgb{46, 50, 72}, Rgb{28, 30, 48});
}

void drawBrenmoorSkySprites(Raster& r) {
    // Row 0: a small bird, four frames of 19 by 11; row 11: a great bird, two
    // frames of 31 by 13.
    const int wings[4] = {0, 1, 2, 1};
    for (int k = 0; k < 4; k++)
        bird(r, 19 * k, 0, 19, 11, wings[k], Rgb{40, 36, 50});
    for (int k = 0; k < 2; k++)
        bird(r, 31 * k, 11, 31, 13, 2 * k, Rgb{70, 40, 30});
}

void drawBrenmoorLightning(Raster& r) {
    // Three frames across, bolt 1 in the top row and bolt 2 below.
    for (int row = 0; row < 2; row++)
        for (int frame = 0; frame < 3; frame++)
            bolt(r, 32 * frame, 64 * row + 2, 0xb017u + 31u * row, frame);
}

int brenmoorSkyTile() {
    return 999;
}

bool showsBackground(int zone, int x1, int y1) {
    for (const FondDeZone& f : fondsDeZones()) {
        if (f.zone != zone || x1 < f.gaucheMin) continue;
        if (f.gauche == kPartoutSalle || (f.gauche == x1 && f.haut == y1)) return true;
    }
    return false;
}

void openToTheSky(MapLayers& l, const ZoneMap& z, const MapTiles& t) {
    for (int x = 0; x < l.cols(); x++)
        for (int y = 0; y < l.rows(); y++) {
            // Outdoors the scenery stands solid too: the sky shows through it.
            const int v = l.motif(x, y);
            if (v != t.wall && !(z.outdoor && (v == t.tree || v == t.rock || v == t.hedge)))
                continue;
            int x1 = 0, y1 = 0; // the room the cell's screen belongs to
            if (z.outdoor) {
                // An edge scroll into the zone draws its edge screens before
                // the zone is current, with no sky under them.
                if (x < 20 || y < 15 || x >= l.cols() - 20 || y >= l.rows() - 15) continue;
            } else {
                const int c = x / 20, r = y / 15;
                const Salle* s = salleFixe(z.zone);
                if (!s) s = salleEn(z.zone, c, r);
                x1 = s ? s->gauche() : c * 320;
                y1 = s ? s->haut() : r * 240;
            }
            if (showsBackground(z.zone, x1, y1)) l.setMotif(x, y, brenmoorSkyTile());
        }
}
