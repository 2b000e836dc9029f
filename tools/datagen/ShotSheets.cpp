// Placeholder pictures of the shots, splashes, debris and puffs: each a small
// figure of its own, drawn where the program reads it.
#include "DataSet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const Rgb kInk{20, 20, 28};
const Rgb kWhite{250, 250, 250};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Unit vector of a facing: 0 up, 1 down, 2 left, 3 right.
void unit(int facing, int& dx, int& dy) {
    const int ux[] = {0, 0, -1, 1}, uy[] = {-1, 1, 0, 0};
    dx = ux[facing & 3];
    dy = uy[facing & 3];
}

// Several dots in a ring, the start turned by phase.
void ring(Raster& r, int cx, int cy, int rad, int n, double phase, int dot, Rgb c) {
    for (int k = 0; k < n; k++) {
        double a = phase + 6.2832 * k / n;
        r.disc(cx + int(std::lround(rad * std::cos(a))), cy + int(std::lround(rad * std::sin(a))),
               dot, c);
    }
}

struct ArrowLook {
    const char* tail; // file name ending
    Rgb shaft, head, glow;
    bool halo;
};

const ArrowLook kArrows[] = {
    {"projectiles.png", {150, 100, 50}, {170, 170, 180}, {0, 0, 0}, false},
    {"projectilesarg.png", {200, 200, 210}, {245, 245, 250}, {120, 140, 200}, false},
    {"projectilesfeu.png", {150, 70, 30}, {250, 200, 40}, {230, 60, 20}, true},
    {"projectilesglace.png", {120, 180, 220}, {210, 245, 255}, {70, 170, 230}, true},
    {"projectileslum.png", {240, 230, 160}, {255, 255, 220}, {250, 240, 120}, true},
    {"projectilesor.png", {200, 160, 40}, {250, 215, 60}, {150, 110, 20}, false},
};

// Arrows 16 by 16: column = facing, rows 0 and 1 in flight, 2 and 3 stuck and
// shaking a pixel either way. The shaft runs along the cell's middle line.
void arrowSheet(Raster& r, const ArrowLook& a) {
    for (int row = 0; row < 4; row++)
        for (int f = 0; f < 4; f++) {
            const int x0 = 16 * f, y0 = 16 * row;
            int dx, dy;
            unit(f, dx, dy);
            const int shake = row == 2 ? -1 : (row == 3 ? 1 : 0);
            const int sx = dy != 0 ? shake : 0, sy = dx != 0 ? shake : 0;
            const int cx = x0 + 7 + sx, cy = y0 + 7 + sy;
            // Tip at 7 pixels ahead of the centre, tail 7 behind.
            const int tx = cx + 6 * dx, ty = cy + 6 * dy, bx = cx - 7 * dx, by = cy - 7 * dy;
            if (a.halo && row < 2) r.disc(tx - dx, ty - dy, 3, a.glow);
            r.line(bx, by, tx, ty, a.shaft);
            // Head: a filled triangle two pixels wide on each side.
            for (int k = 0; k < 4; k++) {
                const int hx = tx - k * dx, hy = ty - k * dy, half = std::min(k, 3);
                r.line(hx - half * dy, hy - half * dx, hx + half * dy, hy + half * dx, a.head);
            }
            r.put(tx, ty, kWhite);
            // Fletching at the tail.
            for (int k = 0; k < 3; k++) {
                const int fx = bx + k * dx, fy = by + k * dy;
                r.put(fx - 2 * dy, fy - 2 * dx, Rgb{220, 60, 60});
                r.put(fx + 2 * dy, fy + 2 * dx, Rgb{220, 60, 60});
                r.put(fx - dy, fy - dx, Rgb{220, 60, 60});
                r.put(fx + dy, fy + dx, Rgb{220, 60, 60});
            }
            if (row >= 2) r.put(tx + dx, ty + dy, Rgb{90, 60, 30}); // splinters where it stuck
        }
}

// Grapple: 12 by 12 claws at (12 x facing, 0); two chain links at (48, 0) and (48, 8).
void grappleSheet(Raster& r) {
    const Rgb steel{170, 175, 190}, dark{90, 95, 110};
    for (int f = 0; f < 4; f++) {
        const int cx = 12 * f + 6, cy = 6;
        int dx, dy;
        unit(f, dx, dy);
        r.line(cx - 5 * dx, cy - 5 * dy, cx + 3 * dx, cy + 3 * dy, steel); // stem
        // Two claws bent back from the tip.
        const int tx = cx + 3 * dx, ty = cy + 3 * dy;
        for (int s : {-1, 1}) {
            const int px = tx + s * 4 * dy, py = ty + s * 4 * dx;
            r.line(tx, ty, px, py, steel);
            r.line(px, py, px - 2 * dx, py - 2 * dy, steel);
        }
        r.put(tx + dx, ty + dy, kWhite);
        r.disc(cx - 5 * dx, cy - 5 * dy, 1, dark); // the eye the chain ties to
    }
    r.outline(49, 1, 6, 6, steel); // link seen flat
    r.outline(50, 10, 4, 4, dark); // link seen edge-on
    r.line(48, 12, 55, 12, steel);
}

// Bomb: the lit bomb at (0, 8), the flashing bomb at (16 .. 128, 8), the blast at (144, 0).
void bombSheet(Raster& r) {
    for (int k = 0; k < 9; k++) {
        const int x0 = 16 * k, y0 = 8;
        const bool flash = k > 0 && k % 2 == 1;
        const Rgb body = flash ? Rgb{220, 60, 50} : Rgb{50, 50, 80};
        r.disc(x0 + 8, y0 + 9, 6, body);
        r.disc(x0 + 6, y0 + 7, 1, flash ? Rgb{255, 200, 190} : Rgb{140, 140, 180});
        r.fill(x0 + 7, y0 + 1, 3, 2, Rgb{110, 110, 120}); // cap
        r.line(x0 + 9, y0 + 1, x0 + 12, y0, Rgb{150, 110, 60});
        // The spark grows shorter as the fuse burns.
        r.disc(x0 + 12, y0, k == 0 ? 1 : (k % 2 == 0 ? 2 : 1), Rgb{255, 220, 60});
    }
    // Blast: a star of flame on a red core.
    const int cx = 160, cy = 16;
    r.disc(cx, cy, 13, Rgb{230, 80, 30});
    for (int k = 0; k < 8; k++) {
        double a = 0.785 * k;
        r.line(cx, cy, cx + int(15 * std::cos(a)), cy + int(15 * std::sin(a)), Rgb{250, 170, 40});
    }
    r.disc(cx, cy, 7, Rgb{255, 230, 110});
    r.disc(cx, cy, 3, kWhite);
}

// Magic: trail pieces (0, 0) and (17, 0), the ice ball (34, 0), the fire ball
// facing up, down, left, right at x 51, 68, 85, 102.
void magicSheet(Raster& r) {
    const Rgb ice{120, 210, 250}, iceCore{225, 250, 255};
    r.disc(8, 8, 3, Rgb{90, 160, 210}); // the far end of the trail: small and dim
    r.disc(17 + 8, 8, 5, ice);
    r.disc(17 + 8, 8, 2, iceCore);
    r.disc(34 + 8, 8, 7, ice);
    r.line(34 + 3, 8, 34 + 13, 8, iceCore); // a snow star on the ball
    r.line(34 + 8, 3, 34 + 8, 13, iceCore);
    r.line(34 + 4, 4, 34 + 12, 12, iceCore);
    r.line(34 + 12, 4, 34 + 4, 12, iceCore);
    for (int f = 0; f < 4; f++) {
        const int cx = 51 + 17 * f + 8, cy = 8;
        int dx, dy;
        unit(f, dx, dy);
        // A flame tail trailing behind the ball.
        for (int k = 1; k <= 6; k++)
            r.disc(cx - k * dx, cy - k * dy, std::max(1, 5 - k / 2), Rgb{230, 90, 30});
        r.disc(cx + 2 * dx, cy + 2 * dy, 5, Rgb{250, 160, 40});
        r.disc(cx + 2 * dx, cy + 2 * dy, 2, Rgb{255, 240, 150});
    }
}

// A flame in a 16 by 16 cell, its tip leaning by lean.
void flame(Raster& r, int x0, int y0, int height, int lean) {
    const int cx = x0 + 8, base = y0 + 14;
    for (int k = 0; k < height; k++) {
        const int half = std::max(0, (height - k) * 5 / height);
        const int x = cx + lean * k / height;
        r.line(x - half, base - k, x + half, base - k,
               k < height / 3 ? Rgb{230, 70, 20} : Rgb{250, 170, 40});
    }
    r.disc(cx, base - 2, 2, Rgb{255, 240, 150});
}

// Lantern fire: two flickering flames at x 0 and 16, the dying embers at 32.
void fireSheet(Raster& r) {
    flame(r, 0, 0, 13, -2);
    flame(r, 16, 0, 11, 2);
    r.fill(32 + 3, 12, 10, 2, Rgb{90, 40, 20});
    r.put(32 + 5, 11, Rgb{250, 120, 30});
    r.put(32 + 9, 10, Rgb{250, 170, 40});
    r.put(32 + 11, 12, Rgb{230, 70, 20});
}

// Small splash: a drop thrown left at (0, 0) and one thrown right at (16, 0).
void ploufSheet(Raster& r) {
    const Rgb water{90, 160, 230}, foam{220, 240, 255};
    for (int s = 0; s < 2; s++) {
        const int x0 = 16 * s, lean = s == 0 ? -1 : 1;
        r.disc(x0 + 8 + 2 * lean, 6, 3, water);
        r.put(x0 + 8 + 3 * lean, 5, foam);
        r.disc(x0 + 8 - lean, 11, 2, water);
        r.line(x0 + 3, 14, x0 + 12, 14, foam);
    }
}

// Bush debris: 27 by 43 cells, frame by column (leaves flying further out and
// fewer), bush kind by row.
void bushSheet(Raster& r) {
    const Rgb leaves[4] = {{60, 160, 60}, {30, 110, 50}, {170, 180, 60}, {150, 110, 60}};
    for (int row = 0; row < 4; row++)
        for (int a = 0; a < 7; a++) {
            const int cx = 27 * a + 13, cy = 43 * row + 26;
            const int n = 9 - a, rad = 4 + 2 * a;
            for (int k = 0; k < n; k++) {
                double ang = 0.8 * k + 0.3 * a;
                const int lx = cx + int(rad * std::cos(ang)),
                          ly = cy + int(rad * std::sin(ang)) - a;
                r.fill(lx - 1, ly, 3, 2, leaves[row]);
                r.put(lx, ly - 1,
                      Rgb{uint8_t(leaves[row].r / 2), uint8_t(leaves[row].g / 2),
                          uint8_t(leaves[row].b / 2)});
            }
        }
}

// Sleep marks: 8 by 16, a "z" climbing with each frame.
void sleepSheet(Raster& r) {
    for (int a = 0; a < 4; a++) {
        const int x0 = 8 * a, y0 = 10 - 2 * a;
        r.line(x0 + 1, y0, x0 + 5, y0, kWhite);
        r.line(x0 + 5, y0, x0 + 1, y0 + 4, kWhite);
        r.line(x0 + 1, y0 + 4, x0 + 5, y0 + 4, kWhite);
        r.put(x0 + 6, y0 - 1, kInk);
    }
}

// Shipwreck: 32 by 32 frames 0 to 3 (the boat breaking up), then two frames of
// the wreck bobbing at x 96 and 128.
void wreckSheet(Raster& r) {
    const Rgb wood{150, 100, 50}, water{70, 130, 210};
    for (int a = 0; a < 5; a++) {
        const int x0 = 32 * a;
        r.fill(x0 + 2, 24, 28, 6, water);
        const int broken = std::min(a, 3), bob = a == 4 ? 1 : 0;
        for (int p = 0; p < 4; p++) { // four planks drifting apart
            const int px = x0 + 6 + 5 * p + (p - 1) * broken, py = 18 - (p % 2) * broken + bob;
            r.fill(px, py, 4, 6 - (broken > 2 && p % 2 ? 2 : 0), wood);
            r.outline(px, py, 4, 6 - (broken > 2 && p % 2 ? 2 : 0), Rgb{90, 60, 30});
        }
        if (a < 3) r.line(x0 + 16, 4 + 4 * a, x0 + 16, 18, Rgb{200, 190, 170}); // the mast falls
    }
}

// Parked mine cart, 24 by 26.
void cartSheet(Raster& r) {
    r.fill(2, 6, 20, 13, Rgb{120, 120, 130});
    r.outline(2, 6, 20, 13, kInk);
    r.line(3, 10, 20, 10, Rgb{80, 80, 90});
    r.disc(6, 21, 3, kInk);
    r.disc(17, 21, 3, kInk);
    r.put(6, 21, Rgb{180, 180, 190});
    r.put(17, 21, Rgb{180, 180, 190});
}

// A puff of n frames of size s, growing then thinning; marks set it apart.
enum class Puff { Smoke, Rabbit, Demon };
void puffSheet(Raster& r, int n, int s, Puff kind) {
    const Rgb col = kind == Puff::Smoke
                        ? Rgb{200, 200, 200}
                        : (kind == Puff::Rabbit ? Rgb{250, 180, 220} : Rgb{130, 60, 150});
    for (int a = 0; a < n; a++) {
        const int cx = s * a + s / 2, cy = s / 2;
        const int rad = 3 + (s / 2 - 5) * a / std::max(1, n - 1);
        const int dots = 6 + a;
        ring(r, cx, cy, rad, dots, 0.4 * a, std::max(1, 3 - a / 3), col);
        if (a < n / 2) r.disc(cx, cy, std::max(1, rad - 3), col);
        if (kind == Puff::Rabbit && a < n - 1) { // two ears
            r.fill(cx - 4, cy - rad - 4, 2, 5, kWhite);
            r.fill(cx + 3, cy - rad - 4, 2, 5, kWhite);
        } else if (kind == Puff::Demon && a < n - 1) { // two horns
            r.line(cx - 4, cy - 2, cx - 7, cy - 8, Rgb{230, 40, 40});
            r.line(cx + 4, cy - 2, cx + 7, cy - 8, Rgb{230, 40, 40});
        }
    }
}

// Ice block around the hero, 42 by 36: whole, cracked, shattering. The middle
// stays see-through so the frozen hero shows.
void iceSheet(Raster& r) {
    const Rgb ice{160, 220, 250}, edge{90, 160, 220};
    for (int a = 0; a < 3; a++) {
        const int x0 = 42 * a;
        if (a < 2) {
            r.outline(x0 + 3, 2, 36, 32, edge);
            r.outline(x0 + 4, 3, 34, 30, ice);
            for (int k = 0; k < 5; k++) // shine stripes
                r.line(x0 + 6 + 6 * k, 30, x0 + 12 + 6 * k, 5, ice);
        }
        if (a == 1) { // cracks
            r.line(x0 + 21, 2, x0 + 17, 14, kWhite);
            r.line(x0 + 17, 14, x0 + 25, 22, kWhite);
        }
        if (a == 2) // shards flying off
            for (int k = 0; k < 8; k++) {
                double ang = 0.785 * k;
                const int sx = x0 + 21 + int(16 * std::cos(ang)), sy = 18 + int(14 * std::sin(ang));
                r.fill(sx - 1, sy - 1, 3, 3, ice);
                r.put(sx, sy, edge);
            }
    }
}

// Large splash, 32 by 32: five frames of a rising then falling water crown.
void splashSheet(Raster& r) {
    const Rgb water{80, 150, 230}, foam{225, 240, 255};
    const int height[5] = {4, 10, 14, 9, 3};
    for (int a = 0; a < 5; a++) {
        const int x0 = 32 * a, base = 26;
        r.fill(x0 + 3, base, 26, 3, water);
        for (int k = 0; k < 5; k++) {
            const int jx = x0 + 6 + 5 * k, top = base - height[a] + (k % 2 ? 3 : 0);
            r.line(jx, base, jx + (k - 2), top, water);
            r.put(jx + (k - 2), top, foam);
        }
        r.line(x0 + 4, base + 3, x0 + 27, base + 3, foam);
    }
}

struct ShotDrawing {
    const char* file; // ending of the picture's path
    void (*draw)(Raster&);
};

const ShotDrawing kDrawings[] = {
    {"/grappin.png", grappleSheet},
    {"/bombe.png", bombSheet},
    {"/magie.png", magicSheet},
    {"/feu.png", fireSheet},
    {"/plouf.png", ploufSheet},
    {"/buisson.png", bushSheet},
    {"/Zzzz.png", sleepSheet},
    {"/naufrage.png", wreckSheet},
    {"/Wagon.png", cartSheet},
    {"/explo.png", [](Raster& r) { puffSheet(r, 7, 28, Puff::Smoke); }},
    {"/exploLapin.png", [](Raster& r) { puffSheet(r, 4, 28, Puff::Rabbit); }},
    {"/exploVael.png", [](Raster& r) { puffSheet(r, 4, 28, Puff::Demon); }},
    {"/gel.png", iceSheet},
    {"/splash.png", splashSheet},
};

} // namespace

bool drawShots(Raster& r, const Picture& p) {
    for (const ArrowLook& a : kArrows)
        if (endsWith(p.path, std::string("/") + a.tail)) {
            arrowSheet(r, a);
            return true;
        }
    for (const ShotDrawing& d : kDrawings)
        if (endsWith(p.path, d.file)) {
            d.draw(r);
            return true;
        }
    return false;
}
