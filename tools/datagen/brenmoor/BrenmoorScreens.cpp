// brenmoor's front-end screens: the logo, the title's backdrop and plate, the
// ending and the tree of the results screen.
#include "SceneArt.h"
#include "BrenmoorData.h"

#include <cmath>

namespace {

const Rgb kGold{232, 188, 64}, kGoldDark{150, 110, 30}, kNight{10, 12, 36}, kDusk{70, 40, 96},
    kStone{64, 60, 84}, kLitWindow{252, 210, 110};

// A heraldic shield: a square top narrowing to a point.
void shield(Raster& r, int cx, int top, int w, int h, Rgb field, Rgb rim) {
    const int square = h * 3 / 5;
    for (int inset = 0; inset < 2; inset++) {
        const Rgb c = inset == 0 ? rim : field;
        const int k = inset * 4;
        r.fill(cx - w / 2 + k, top + k, w - 2 * k, square - k, c);
        art::triangle(r, cx - w / 2 + k, top + square - 1, cx, top + h - 2 * k, cx + w / 2 - 1 - k,
                      top + square - 1, c);
    }
}

void sword(Raster& r, int x0, int y0, int x1, int y1) {
    const Rgb steel{210, 214, 228}, edge{120, 124, 140};
    r.line(x0, y0, x1, y1, steel);
    r.line(x0 + 1, y0, x1 + 1, y1, edge);
    r.line(x0, y0 + 1, x1, y1 + 1, edge);
}

} // namespace

void drawBrenmoorLogo(Raster& r) {
    art::gradient(r, 0, 0, r.width(), r.height(), kNight, Rgb{24, 18, 50});
    art::glow(r, 160, 112, 120, Rgb{90, 70, 150}, 60);
    art::stars(r, 0x10901u, 90, 0, 0, r.width(), r.height());
    // Two swords crossed behind the shield, their hilts below it.
    sword(r, 86, 40, 232, 196);
    sword(r, 234, 40, 88, 196);
    for (int side : {-1, 1}) {
        const int hx = 160 + side * 66, hy = 184;
        r.fill(hx - 8, hy - 2, 16, 4, kGold);
        r.fill(hx - 2, hy, 4, 10, Rgb{110, 70, 40});
        r.disc(hx, hy + 12, 3, kGold);
    }
    shield(r, 160, 44, 120, 150, Rgb{140, 24, 40}, kGold);
    art::glow(r, 160, 100, 50, Rgb{255, 230, 150}, 50);
    art::grail(r, 160, 78, 24, kGold, kGoldDark);
    // Rays of the grail's light above its bowl.
    for (int k = -3; k <= 3; k++)
        r.line(160 + k * 6, 72, 160 + k * 14, 56, Rgb{255, 236, 170});
}

void drawBrenmoorTitleBack(Raster& r) {
    art::gradient(r, 0, 0, r.width(), r.height(), kNight, kDusk);
    art::stars(r, 0x71713u, 110, 0, 0, r.width(), 150);
    art::moon(r, 292, 22, 11);
    art::hills(r, 196, 18, 2, 40, Rgb{34, 30, 60});
    art::castle(r, 44, 200, 2, kStone, kLitWindow);
    art::hills(r, 222, 10, 3, 0, Rgb{18, 22, 38});
    for (int x : {6, 78, 300})
        art::pine(r, x, 226, 34, Rgb{16, 40, 30});
}

void drawBrenmoorTitle(Raster& r) {
    // A plate of dark red cloth in a golden frame, the grail over it.
    const int W = r.width(), top = 44, bottom = 184;
    r.fill(8, top, W - 16, bottom - top, kGoldDark);
    r.fill(10, top + 2, W - 20, bottom - top - 4, kGold);
    r.fill(13, top + 5, W - 26, bottom - top - 10, Rgb{60, 12, 24});
    art::gradient(r, 14, top + 6, W - 28, bottom - top - 12, Rgb{120, 24, 40}, Rgb{56, 10, 24});
    for (int k = 0; k < 9; k++) // the grail's rays fanning out over the plate's top
        r.line(W / 2, 24, W / 2 + (k - 4) * 26, top + 4, Rgb{255, 236, 170});
    r.disc(W / 2, 22, 18, Rgb{255, 240, 190});
    r.disc(W / 2, 22, 14, Rgb{255, 250, 225});
    art::grail(r, W / 2, 12, 14, kGold, kGoldDark);
    art::rimmedText(r, (W - 8 * 24) / 2, 92, "Bastovel", kGold, Rgb{30, 6, 12}, 4);
    // A sword laid under the name.
    r.fill(44, 150, 120, 3, Rgb{210, 214, 228});
    r.fill(44, 152, 120, 1, Rgb{120, 124, 140});
    r.fill(164, 144, 4, 15, kGold);
    r.fill(168, 149, 14, 5, Rgb{110, 70, 40});
    r.disc(184, 151, 3, kGold);
    art::triangle(r, 36, 151, 44, 148, 44, 154, Rgb{210, 214, 228});
}

void drawBrenmoorEnding(Raster& r) {
    // Dawn over Valdoria: the grail shines again over the castle, Arlen and
    // Seliane home on the hill. The text box covers the lowest part.
    art::gradient(r, 0, 0, r.width(), 150, Rgb{60, 90, 170}, Rgb{250, 190, 130});
    art::glow(r, 160, 34, 70, Rgb{255, 240, 180}, 80);
    for (int k = 0; k < 16; k++) {
        const double a = k * 3.14159265358979 / 8;
        r.line(160, 34, 160 + int(60 * std::cos(a)), 34 + int(60 * std::sin(a)),
               Rgb{255, 236, 170});
    }
    art::grail(r, 160, 20, 14, kGold, kGoldDark);
    art::hills(r, 120, 10, 2, 60, Rgb{90, 130, 90});
    art::castle(r, 160, 122, 2, Rgb{170, 160, 170}, kLitWindow);
    art::hills(r, 148, 8, 1, 10, Rgb{60, 120, 60});
    for (int x : {30, 56, 266, 292})
        art::pine(r, x, 150, 40, Rgb{30, 80, 44});
    art::knight(r, 140, 150, 2, false);
    art::princess(r, 176, 150, 2);
    art::gradient(r, 0, 150, r.width(), r.height() - 150, Rgb{50, 110, 50}, Rgb{30, 70, 34});
}

void drawBrenmoorTree(Raster& r) {
    // Tiled in rows over black: the trunk stands on the cell's bottom.
    art::pine(r, 24, 95, 92, Rgb{34, 96, 48});
    art::pine(r, 24, 95, 60, Rgb{50, 120, 62});
}
