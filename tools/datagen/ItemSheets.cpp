// The hero's objects sheet: every picture the program cuts from it -- the bow,
// the rods and the hammer, the grapple's handle, the things he carries and
// their pieces when they break, the bottles and the instrument, the angler's
// rods, the mine cart and the boat -- gets a figure of its own at its place,
// on the transparent colour.
#include "DataSet.h"

#include <cmath>

namespace {

const Rgb kInk{20, 20, 28};
const Rgb kWood{150, 96, 48}, kWoodDark{96, 60, 30};
const Rgb kSteel{190, 194, 206}, kGlass{210, 236, 250};
const Rgb kString{240, 240, 230};

// Unit steps of a facing: 0 up, 1 down, 2 left, 3 right.
void unit(int facing, int& dx, int& dy) {
    const int ux[] = {0, 0, -1, 1}, uy[] = {-1, 1, 0, 0};
    dx = ux[facing & 3];
    dy = uy[facing & 3];
}

// A bow in a 16 by 16 cell bending towards the facing; drawn = pulled string.
void bow(Raster& r, int x0, int y0, int facing, bool drawn) {
    int dx, dy;
    unit(facing, dx, dy);
    const int cx = x0 + 7, cy = y0 + 7;
    const int px = -dy, py = dx; // across the shot
    for (int t = -6; t <= 6; t++) {
        const int bulge = 4 - (t * t) / 9;
        r.put(cx + px * t + dx * bulge, cy + py * t + dy * bulge, kWood);
        r.put(cx + px * t + dx * (bulge - 1), cy + py * t + dy * (bulge - 1), kWoodDark);
    }
    const int pull = drawn ? -3 : 0;
    r.line(cx + px * 6, cy + py * 6, cx + dx * pull, cy + dy * pull, kString);
    r.line(cx - px * 6, cy - py * 6, cx + dx * pull, cy + dy * pull, kString);
    if (drawn) r.line(cx + dx * pull, cy + dy * pull, cx + dx * 6, cy + dy * 6, kSteel);
}

// A 14 by 14 cell: a rod raised from behind (stage 0) to forward (stage 2).
void rod(Raster& r, int x0, int y0, int facing, int stage, Rgb tip, bool hammer) {
    static const double kAngle[3] = {-1.2, -0.4, 0.5}; // from straight up, towards the facing
    const double a = kAngle[stage];
    double fx = 0, fy = -1; // the facing's forward direction mixed with up
    int dx, dy;
    unit(facing, dx, dy);
    if (facing == 2 || facing == 3) {
        fx = dx * std::sin(a + 1.2);
        fy = -std::cos(a + 1.2);
    } else {
        fx = std::sin(a) * (facing == 0 ? -1 : 1);
        fy = facing == 0 ? -std::cos(a) : std::cos(a + 0.8);
    }
    const int cx = x0 + 7 - int(std::lround(fx * 5)), cy = y0 + 7 - int(std::lround(fy * 5));
    const int ex = cx + int(std::lround(fx * 10)), ey = cy + int(std::lround(fy * 10));
    r.line(cx, cy, ex, ey, hammer ? kWoodDark : kWood);
    if (hammer) {
        const int hx = int(std::lround(-fy * 3)), hy = int(std::lround(fx * 3));
        for (int k = -1; k <= 1; k++)
            r.line(ex - hx + k * int(std::lround(fx)), ey - hy + k * int(std::lround(fy)),
                   ex + hx + k * int(std::lround(fx)), ey + hy + k * int(std::lround(fy)), kSteel);
    } else {
        r.disc(ex, ey, 2, tip);
        r.put(ex, ey, Rgb{255, 255, 230});
    }
}

// What the hero carries, kinds 1 to 9, in a 16 by 16 cell.
void carried(Raster& r, int x0, int y0, int kind) {
    const int cx = x0 + 8, cy = y0 + 8;
    switch (kind) {
    case 1: // clay pot
        r.disc(cx, cy + 2, 6, Rgb{176, 100, 56});
        r.fill(cx - 3, y0 + 1, 6, 3, Rgb{140, 76, 40});
        r.line(cx - 5, cy + 2, cx + 5, cy + 2, Rgb{110, 60, 30});
        break;
    case 2: // blue jar with a lid
        r.fill(cx - 5, y0 + 4, 10, 11, Rgb{70, 110, 200});
        r.fill(cx - 3, y0 + 1, 6, 3, Rgb{220, 200, 120});
        r.line(cx - 5, cy + 1, cx + 4, cy + 1, Rgb{230, 230, 250});
        break;
    case 3: // grey stone
        r.disc(cx, cy + 1, 6, Rgb{150, 150, 156});
        r.disc(cx - 2, cy - 1, 2, Rgb{196, 196, 204});
        break;
    case 4: // leafy bush
        for (int k = 0; k < 5; k++)
            r.disc(cx - 4 + 2 * k, cy + ((k % 2) ? -2 : 1), 3, Rgb{60, 150, 60});
        r.put(cx - 2, cy - 2, Rgb{150, 220, 120});
        r.put(cx + 3, cy, Rgb{150, 220, 120});
        break;
    case 5: // dark stone with a crack
        r.disc(cx, cy + 1, 6, Rgb{90, 86, 100});
        r.line(cx - 3, cy - 3, cx + 1, cy + 4, kInk);
        break;
    case 6: // heavy boulder, wider and banded
        r.disc(cx, cy + 1, 7, Rgb{120, 104, 90});
        r.fill(cx - 6, cy, 13, 2, Rgb{80, 68, 60});
        break;
    case 7: // pale skull
        r.disc(cx, cy - 1, 6, Rgb{236, 232, 214});
        r.fill(cx - 3, cy + 4, 7, 3, Rgb{236, 232, 214});
        r.disc(cx - 2, cy - 1, 1, kInk);
        r.disc(cx + 3, cy - 1, 1, kInk);
        break;
    case 8: // wooden crate
        r.fill(x0 + 2, y0 + 2, 12, 12, kWood);
        r.outline(x0 + 2, y0 + 2, 12, 12, kWoodDark);
        r.line(x0 + 2, y0 + 2, x0 + 13, y0 + 13, kWoodDark);
        break;
    default: // 9: a block of ice
        r.fill(x0 + 2, y0 + 3, 12, 11, Rgb{150, 210, 240});
        r.outline(x0 + 2, y0 + 3, 12, 11, Rgb{60, 130, 200});
        r.line(x0 + 4, y0 + 5, x0 + 8, y0 + 5, Rgb{240, 250, 255});
        break;
    }
}

// Pieces of a thrown thing breaking: more spread at each stage.
void shards(Raster& r, int x0, int y0, int stage) {
    const int spread = 2 + 2 * stage;
    const Rgb c{150, 120, 90};
    for (int k = 0; k < 6; k++) {
        const double a = 1.047 * k + 0.3 * stage;
        r.fill(x0 + 7 + int(std::lround(spread * std::cos(a))),
               y0 + 7 + int(std::lround(spread * std::sin(a))), 2, 2, c);
    }
}

// An 8 by 7 bottle; content 1 is empty; tilted leans it for the sip.
void bottle(Raster& r, int x0, int y0, int content, bool tilted) {
    static const Rgb kPotion[5] = {{0, 0, 0}, {0, 0, 0}, {220, 40, 40}, {40, 180, 90}, {170, 70, 200}};
    const int lean = tilted ? 1 : 0;
    r.fill(x0 + 3 + lean, y0, 2, 2, Rgb{160, 120, 70}); // cork
    r.outline(x0 + 1, y0 + 2, 6, 5, kGlass);
    if (content >= 2 && content <= 4) r.fill(x0 + 2, y0 + 3 + lean, 4, 3 - lean, kPotion[content]);
}

// The angler's rod at a stage of the bob, 20 by 32; the level tints it.
void fishingRod(Raster& r, int x0, int y0, int level, int stage) {
    static const Rgb kLevel[3] = {{150, 96, 48}, {200, 200, 210}, {220, 180, 40}};
    const Rgb c = kLevel[(level - 1) % 3];
    r.line(x0 + 1, y0 + 20, x0 + 16, y0 + 2, c);
    r.line(x0 + 2, y0 + 20, x0 + 17, y0 + 2, c);
    const int fy = y0 + 24 + (stage == 1 ? 2 : stage == 2 ? -1 : 0);
    r.line(x0 + 17, y0 + 2, x0 + 17, fy - 2, kString);
    r.disc(x0 + 17, fy, 2, Rgb{230, 50, 40});
    r.put(x0 + 17, fy - 2, Rgb{250, 250, 250});
}

// The mine cart, from the back (facing up or down) or from the side.
void cart(Raster& r, int x0, int y0, int w) {
    r.fill(x0 + 1, y0 + 8, w - 2, 13, Rgb{110, 110, 120});
    r.outline(x0 + 1, y0 + 8, w - 2, 13, kInk);
    r.fill(x0 + 3, y0 + 10, w - 6, 3, Rgb{160, 160, 170});
    r.disc(x0 + 4, y0 + 22, 3, kInk);
    r.disc(x0 + w - 5, y0 + 22, 3, kInk);
}

// A rowing boat, w by h, its bow towards the facing; rowing shows the oars out.
void boat(Raster& r, int x0, int y0, int w, int h, bool upright, bool oars, int stage) {
    const Rgb hull{140, 90, 50}, inside{190, 140, 90};
    if (upright) {
        r.fill(x0 + 4, y0 + 4, w - 8, h - 8, hull);
        r.fill(x0 + 7, y0 + 7, w - 14, h - 14, inside);
        r.disc(x0 + w / 2, y0 + 4, w / 2 - 4, hull);
    } else {
        r.fill(x0 + 4, y0 + 3, w - 8, h - 6, hull);
        r.fill(x0 + 7, y0 + 6, w - 14, h - 12, inside);
    }
    if (!oars) return;
    const int k = stage ? 2 : -2;
    if (upright) {
        r.line(x0, y0 + h / 2 + k, x0 + 6, y0 + h / 2, kWoodDark);
        r.line(x0 + w - 1, y0 + h / 2 + k, x0 + w - 7, y0 + h / 2, kWoodDark);
    } else {
        r.line(x0 + w / 2 + k, y0, x0 + w / 2, y0 + 4, kWoodDark);
        r.line(x0 + w / 2 + k, y0 + h - 1, x0 + w / 2, y0 + h - 5, kWoodDark);
    }
}

void drawArlenObjets(Raster& r) {
    r.clear(0, 0, r.width(), r.height(), kKey);
    for (int f = 0; f < 4; f++)
        for (int k = 0; k < 2; k++)
            bow(r, 16 * f, 16 * k, f, k == 1);
    for (int f = 0; f < 4; f++)
        for (int a = 0; a < 3; a++) {
            rod(r, 14 * f, 32 + 14 * a, f, a, Rgb{240, 90, 30}, false);       // fire rod
            rod(r, 56 + 14 * f, 32 + 14 * a, f, a, Rgb{90, 200, 250}, false); // ice rod
            rod(r, 14 * f, 74 + 14 * a, f, a, kSteel, true);                   // hammer
        }
    // The grapple's handle: sideways twice, then pointing down.
    r.fill(56, 83, 8, 2, kSteel);
    r.fill(56, 87, 8, 2, kSteel);
    r.put(56, 83, kInk);
    r.put(63, 87, kInk);
    r.fill(57, 74, 2, 8, kSteel);
    shards(r, 64, 74, 0);
    shards(r, 56, 90, 1);
    shards(r, 80, 74, 2);
    for (int kind = 1; kind <= 8; kind++)
        carried(r, 112, 16 * (kind - 1), kind);
    carried(r, 96, 112, 9);
    for (int c = 1; c <= 4; c++)
        for (int f = 0; f < 2; f++)
            if (c > 1 || f == 0) bottle(r, 96 + 8 * f, 8 * (c - 1), c, f == 1);
    // The instrument, 8 by 4 beside the empty bottle.
    r.fill(104, 2, 8, 2, Rgb{200, 160, 90});
    r.put(106, 2, kInk);
    r.put(108, 2, kInk);
    r.put(110, 2, kInk);
    for (int level = 1; level <= 3; level++)
        for (int f = 0; f < 3; f++)
            fishingRod(r, 128 + 20 * f, 32 * (level - 1), level, f);
    cart(r, 128, 96, 20);
    cart(r, 148, 96, 24);
    for (int a = 0; a < 2; a++)
        for (int rame = 0; rame < 2; rame++) {
            const int dx = 70 * rame;
            boat(r, 188 + 34 * a + dx, 0, 32, 37, true, rame, a);
            boat(r, 188 + 34 * a + dx, 37, 32, 41, true, rame, a);
            boat(r, 188 + 35 * a + dx, 98, 35, 20, false, rame, a);
            boat(r, 188 + 35 * a + dx, 78, 35, 20, false, rame, a);
        }
    r.fill(202, 62, 4, 3, kWoodDark); // the bow piece over the hero
}

} // namespace

bool drawItemSheets(Raster& r, const Picture& p) {
    if (p.path != "images/arlen/objets.png") return false;
    drawArlenObjets(r);
    return true;
}
