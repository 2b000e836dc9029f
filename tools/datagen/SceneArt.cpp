/*
 * Builds scenes out of flat runs, discs and single pixels on a Raster. The basic shapes (blend,
 * glow, ellipse, triangle) turn geometry into such calls, and the figures stack them from back to
 * front, so the order of the calls decides what stays visible. Nothing is remembered between
 * calls: the random scatterings start afresh from the seed they are given. Sizes are integer
 * fractions of a scale or a height, often with a lower limit so that thin details don't vanish.
 * Clipping is left to Raster, except in glow, which also reads pixels.
 */
#include "SceneArt.h"

#include "SoundWriter.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

const double kPi = 3.14159265358979323846;

// A figure's blocks in units of `scale` pixels from its top-left corner.
struct Figure {
    Raster& r;
    int x0, y0, s;
    // Block coordinates may be negative: the knight's raised blade starts 6 blocks above his
    // top-left corner.
    void box(int x, int y, int w, int h, Rgb c) const {
        r.fill(x0 + x * s, y0 + y * s, w * s, h * s, c);
    }
};

} // namespace

Rgb blend(Rgb a, Rgb b, int t, int n) {
    // Guards the divisions below. With t clamped to 0..n each channel stays between those of a and
    // b, so the casts can't wrap; the division rounds down, so 0 to 255 at 1 of 2 gives 127.
    if (n <= 0) return a;
    t = std::clamp(t, 0, n);
    return Rgb{uint8_t((a.r * (n - t) + b.r * t) / n), uint8_t((a.g * (n - t) + b.g * t) / n),
               uint8_t((a.b * (n - t) + b.b * t) / n)};
}

// The first row is exactly top and the last exactly bottom; a single row takes top.
void gradient(Raster& r, int x, int y, int w, int h, Rgb top, Rgb bottom) {
    for (int j = 0; j < h; j++)
        r.fill(x, y + j, w, 1, blend(top, bottom, j, std::max(1, h - 1)));
}

// Mixes with what is already there, so it goes after the background and before the thing that
// shines. The radius must be above 0, as distances are divided by it.
void glow(Raster& r, int cx, int cy, int radius, Rgb c, int strength) {
    for (int j = -radius; j <= radius; j++)
        for (int i = -radius; i <= radius; i++) {
            const int x = cx + i, y = cy + j;
            // Raster::at doesn't clip, so pixels outside must be skipped before they are read.
            if (x < 0 || y < 0 || x >= r.width() || y >= r.height()) continue;
            const double d = std::sqrt(double(i * i + j * j)) / radius;
            if (d >= 1) continue;
            // A percentage that falls off with the square: strength 40 gives 40 at the centre and
            // 10 halfway out.
            const int t = int((1 - d) * (1 - d) * strength);
            if (t > 0) r.put(x, y, blend(r.at(x, y), c, t, 100));
        }
}

void ellipse(Raster& r, int cx, int cy, int rx, int ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = -ry; j <= ry; j++) {
        // Half the row's width, rounded: with rx = 10 and ry = 5, row j = 3 gives 10 * 0.8 = 8, a
        // run of 17 pixels. The top and bottom rows are one pixel wide.
        const int half = int(rx * std::sqrt(std::max(0.0, 1.0 - double(j * j) / (ry * ry))) + 0.5);
        r.fill(cx - half, cy + j, 2 * half + 1, 1, c);
    }
}

// Fills row by row between the outermost crossings of the three edges, so the corners may come in
// any order. For (-4, 8), (0, 0), (4, 8) row 4 crosses at -2 and 2 and fills 5 pixels.
void triangle(Raster& r, int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) {
    const int top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
    const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    for (int y = top; y <= bottom; y++) {
        double lo = 1e9, hi = -1e9;
        for (int e = 0; e < 3; e++) {
            const int a = e, b = (e + 1) % 3;
            // An edge wholly above or below this row has no crossing here.
            if ((y < ys[a] && y < ys[b]) || (y > ys[a] && y > ys[b])) continue;
            // A level edge covers the row from end to end; it must be handled apart, as the slope
            // below would divide by zero.
            if (ys[a] == ys[b]) {
                lo = std::min({lo, double(xs[a]), double(xs[b])});
                hi = std::max({hi, double(xs[a]), double(xs[b])});
                continue;
            }
            const double x = xs[a] + double(y - ys[a]) * (xs[b] - xs[a]) / (ys[b] - ys[a]);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (hi >= lo)
            r.fill(int(std::lround(lo)), y, int(std::lround(hi)) - int(std::lround(lo)) + 1, 1, c);
    }
}

void stars(Raster& r, uint32_t seed, int count, int x, int y, int w, int h) {
    Sequence rnd(seed);
    for (int k = 0; k < count; k++) {
        // Declarators are evaluated from left to right, so the order of the three draws is fixed;
        // changing it would change the sky a seed gives.
        const int sx = x + rnd.below(w), sy = y + rnd.below(h), kind = rnd.below(10);
        const Rgb c = kind < 6 ? Rgb{150, 160, 200} : Rgb{240, 240, 255};
        r.put(sx, sy, c);
        if (kind == 9) { // a bright one twinkles in a small cross
            r.put(sx - 1, sy, Rgb{120, 130, 180});
            r.put(sx + 1, sy, Rgb{120, 130, 180});
            r.put(sx, sy - 1, Rgb{120, 130, 180});
            r.put(sx, sy + 1, Rgb{120, 130, 180});
        }
    }
}

void hills(Raster& r, int baseY, int height, int waves, int phase, Rgb c) {
    for (int x = 0; x < r.width(); x++) {
        // One turn of a is one wave, with waves of them across the picture; phase shifts the land
        // sideways in pixels.
        const double a = (x + phase) * 2 * kPi * waves / r.width();
        // The weights add up to 1, so the ridge stays within height of baseY. The factor 2.3 isn't
        // whole, so the waves differ from one another.
        const int top = baseY - int(height * (0.6 * std::sin(a) + 0.4 * std::sin(2.3 * a + 1.0)));
        r.fill(x, top, 1, r.height() - top, c);
    }
}

// The halo comes first so that the disc covers its bright middle. A radius of 20 gives a halo of
// 60 and spots of 5 and 4.
void moon(Raster& r, int cx, int cy, int radius) {
    glow(r, cx, cy, radius * 3, Rgb{200, 210, 240}, 40);
    r.disc(cx, cy, radius, Rgb{240, 236, 210});
    r.disc(cx + radius / 2, cy - radius / 3, radius / 4, Rgb{214, 210, 186});
    r.disc(cx - radius / 3, cy + radius / 3, radius / 5, Rgb{220, 216, 192});
}

void castle(Raster& r, int cx, int baseY, int s, Rgb stone, Rgb window) {
    const Rgb dark = blend(stone, Rgb{0, 0, 0}, 1, 3);
    // x is the tower's left edge and h its height up to the battlements; the roof adds 5 * s above
    // that.
    auto tower = [&](int x, int w, int h) {
        r.fill(x, baseY - h, w, h, stone);
        for (int k = 0; k < w; k += 2 * s) // battlements
            r.fill(x + k, baseY - h - s, s, s, stone);
        // The roof starts level with the top of the battlements and juts out by s on either side.
        triangle(r, x - s, baseY - h - s, x + w / 2, baseY - h - 5 * s, x + w + s - 1,
                 baseY - h - s, dark);
        r.fill(x + w / 2 - s / 2, baseY - h + 3 * s, std::max(1, s), 2 * s, window);
    };
    const int keepW = 14 * s, keepH = 12 * s;
    r.fill(cx - keepW / 2, baseY - keepH, keepW, keepH, stone);
    for (int k = 0; k < keepW; k += 2 * s)
        r.fill(cx - keepW / 2 + k, baseY - keepH - s, s, s, stone);
    // The side towers stand flush against the keep, outside its walls. At s = 2 the keep is 28 by
    // 24, the side towers rise to 32 and the middle one to 40.
    tower(cx - keepW / 2 - 5 * s, 5 * s, 16 * s);
    tower(cx + keepW / 2, 5 * s, 16 * s);
    // This tower also starts from the ground, in front of the keep, so the gate has to be painted
    // after it.
    tower(cx - 2 * s, 4 * s, 20 * s);
    // The gate and a row of windows.
    r.fill(cx - 2 * s, baseY - 5 * s, 4 * s, 5 * s, dark);
    r.disc(cx, baseY - 5 * s, 2 * s, dark);
    // Steps from -1 to 1, giving one window on each side of the middle tower.
    for (int k = -1; k <= 1; k += 2)
        r.fill(cx + k * 4 * s - s / 2, baseY - 9 * s, std::max(1, s), 2 * s, window);
}

void pine(Raster& r, int cx, int baseY, int height, Rgb c) {
    const int w = height / 3;
    r.fill(cx - 1, baseY - height / 5, 3, height / 5, blend(c, Rgb{60, 40, 20}, 1, 2));
    // Three overlapping tiers, each lower and wider. For a height of 60 they span 60 to 30, 45 to
    // 15 and 30 to 0 above baseY, with half widths of 10, 15 and 20.
    for (int k = 0; k < 3; k++) {
        const int top = baseY - height + k * height / 4, bottom = top + height / 2;
        const int half = w / 2 + k * w / 4;
        triangle(r, cx - half, bottom, cx, top, cx + half, bottom, c);
    }
}

void grail(Raster& r, int cx, int cy, int size, Rgb gold, Rgb shade) {
    // The bowl narrows towards its stem; a darker rim and a gleam.
    for (int j = 0; j <= size; j++) {
        // The bowl closes along a parabola from its rim at cy: for size 12 the half width is 12 at
        // the top, 10 at j = 6 and 3 at j = 12, where the stem takes over.
        const int half = size - j * j / std::max(1, size + size / 3);
        r.fill(cx - half, cy + j, 2 * half + 1, 1, j < 2 ? shade : gold);
    }
    const int stemW = std::max(2, size / 3), stemH = size * 2 / 3;
    r.fill(cx - stemW / 2, cy + size, stemW, stemH, gold);
    r.fill(cx - stemW, cy + size + stemH / 2, 2 * stemW, std::max(1, size / 8), shade);
    // The foot hangs below the stem: for size 12 the stem is 8 high and the foot 16 by 3, so the
    // grail ends 23 rows below cy.
    const int footW = size + size / 3, footH = std::max(2, size / 4);
    r.fill(cx - footW / 2, cy + size + stemH, footW, footH, gold);
    r.fill(cx - footW / 2, cy + size + stemH + footH - 1, footW, 1, shade);
    r.disc(cx - size / 2, cy + size / 3, std::max(1, size / 6), Rgb{255, 246, 210});
}

void portal(Raster& r, int cx, int cy, int rx, int ry, int brightness) {
    const Rgb outer{70, 20, 110}, mid{150, 60, 210}, inner{230, 190, 255};
    glow(r, cx, cy, rx + rx / 2, Rgb{180, 90, 240}, brightness / 2);
    ellipse(r, cx, cy, rx, ry, outer);
    ellipse(r, cx, cy, rx * 3 / 4, ry * 3 / 4, mid);
    ellipse(r, cx, cy, rx / 3, ry / 3, inner);
    // The swirl: arms of light winding inwards.
    for (int arm = 0; arm < 3; arm++)
        for (int k = 0; k < 60; k++) {
            // t runs from the rim towards the centre. The arms start a third of a turn apart and
            // each winds through one and a half turns.
            const double t = k / 60.0, a = arm * 2 * kPi / 3 + t * 3 * kPi;
            // The factor 0.9 starts the arms just inside the outer ellipse.
            const int x = cx + int((1 - t) * rx * 0.9 * std::cos(a));
            const int y = cy + int((1 - t) * ry * 0.9 * std::sin(a));
            r.put(x, y, blend(mid, inner, k, 60));
            r.put(x + 1, y, blend(mid, inner, k, 60));
        }
}

void crystal(Raster& r, int cx, int cy, int size, Rgb c) {
    const int half = std::max(2, size * 3 / 5), waist = cy - size / 3;
    const Rgb light = blend(c, Rgb{255, 255, 255}, 1, 2), dark = blend(c, Rgb{0, 0, 0}, 2, 5);
    // Each half of the gem is painted whole and then its right side again in a darker shade, so
    // the second triangle of a pair must follow the first.
    triangle(r, cx - half, waist, cx, cy + size, cx + half, waist, c);
    triangle(r, cx, waist, cx, cy + size, cx + half, waist, dark);
    triangle(r, cx - half, waist, cx, cy - size, cx + half, waist, light);
    triangle(r, cx, cy - size, cx + half, waist, cx, waist, c);
    r.put(cx - half / 2, waist - 1, Rgb{255, 255, 255});
}

void crown(Raster& r, int cx, int baseY, int w, Rgb gold, Rgb shade, Rgb stone) {
    const int band = std::max(3, w / 5), h = w * 3 / 5, left = cx - w / 2;
    for (int k = 0; k < 5; k++) { // the points, the middle one the highest
        // Spacing by w - 1 puts the last point on the band's last column: w = 41 gives offsets 0,
        // 10, 20, 30 and 40. With h = 24 the outer points are 2 lower than the middle one and
        // those between 4 lower.
        const int px = left + k * (w - 1) / 4, top = baseY - h + (k == 2 ? 0 : k % 2 ? h / 6 : h / 10);
        const int foot = std::max(2, w / 9);
        triangle(r, px - foot, baseY - band, px, top, px + foot, baseY - band, gold);
        r.disc(px, top, std::max(1, w / 28), k == 2 ? stone : Rgb{250, 246, 230});
    }
    // Painted after the points so that the band covers the bottom row of their feet.
    r.fill(left, baseY - band, w, band, gold);
    r.fill(left, baseY - 1, w, 1, shade);
    r.fill(left, baseY - band, w, 1, shade);
    for (int k = -1; k <= 1; k++)
        r.disc(cx + k * w / 3, baseY - band / 2 - 1, std::max(1, band / 3), k ? Rgb{200, 40, 60} : stone);
}

void cottage(Raster& r, int cx, int baseY, int s, bool lit) {
    const Rgb wall{196, 170, 120}, beam{110, 74, 40}, roof{150, 110, 50}, roofDark{104, 74, 34};
    const int w = 16 * s, h = 10 * s, left = cx - w / 2;
    // Painted before the roof, which hides the chimney's foot.
    r.fill(left + 11 * s, baseY - h - 9 * s, 3 * s, 6 * s, Rgb{120, 100, 90}); // the chimney
    r.fill(left, baseY - h, w, h, wall);
    r.fill(left, baseY - h, w, std::max(1, s / 2), beam);
    r.fill(left, baseY - std::max(1, s / 2), w, std::max(1, s / 2), beam);
    triangle(r, left - 2 * s, baseY - h, cx, baseY - h - 8 * s, left + w + 2 * s - 1, baseY - h, roof);
    for (int k = 1; k <= 3; k++) // the thatch's rows
        r.line(left - 2 * s + k * s, baseY - h - k * 2 * s, left + w + 2 * s - 1 - k * s,
               baseY - h - k * 2 * s, roofDark);
    r.fill(cx - 2 * s, baseY - 6 * s, 4 * s, 6 * s, beam); // the door
    const Rgb pane = lit ? Rgb{252, 214, 120} : Rgb{30, 34, 60};
    r.fill(left + 2 * s, baseY - 7 * s, 3 * s, 3 * s, pane);
    r.fill(left + w - 5 * s, baseY - 7 * s, 3 * s, 3 * s, pane);
    r.fill(left + 3 * s, baseY - 7 * s, std::max(1, s / 2), 3 * s, beam);
    r.fill(left + w - 4 * s, baseY - 7 * s, std::max(1, s / 2), 3 * s, beam);
}

// The band places the centres only, so blobs can spill over its edges by their radii. They are
// opaque and hide what lies beneath.
void fog(Raster& r, uint32_t seed, int count, int x, int y, int w, int h, Rgb c) {
    Sequence rnd(seed);
    for (int k = 0; k < count; k++) {
        const int rx = 8 + rnd.below(18), ry = 4 + rnd.below(8);
        ellipse(r, x + rnd.below(w), y + rnd.below(h), rx, ry, blend(c, Rgb{0, 0, 0}, rnd.below(3), 6));
    }
}

void knight(Raster& r, int cx, int baseY, int s, bool swordUp) {
    // The body is 8 blocks wide, centred on cx, and 16 high. The boots end just above row baseY,
    // which itself stays free.
    const Figure f{r, cx - 4 * s, baseY - 16 * s, s};
    const Rgb tunic{64, 160, 72}, tunicDark{36, 104, 44}, skin{236, 196, 150}, hair{120, 72, 32},
        steel{210, 214, 228}, boots{96, 60, 30}, shield{60, 90, 180}, gold{232, 188, 64};
    f.box(2, 14, 2, 2, boots); // legs and boots
    f.box(4, 14, 2, 2, boots);
    f.box(2, 12, 4, 2, tunicDark);
    // Covers the upper row of the dark cloth, leaving its lower row as a hem.
    f.box(1, 7, 6, 6, tunic); // the tunic, belted
    f.box(1, 10, 6, 1, boots);
    f.box(3, 10, 2, 1, gold);
    f.box(2, 2, 4, 4, skin); // the head, hair and cap
    // Hair overlaps the top row of the face and the cap the top row of the hair, so one row of
    // hair shows under the cap.
    f.box(2, 1, 4, 2, hair);
    f.box(1, 0, 6, 2, tunic);
    f.box(3, 4, 1, 1, Rgb{20, 20, 28});
    f.box(5, 4, 1, 1, Rgb{20, 20, 28});
    f.box(-1, 8, 3, 4, shield); // the shield on his left arm
    f.box(0, 9, 1, 2, gold);
    if (swordUp) { // the arm raised and the blade over his head
        f.box(7, 3, 1, 5, skin);
        // The blade reaches 22 * s above baseY, so this pose needs 6 * s more room than the body.
        f.box(7, -6, 1, 9, steel);
        f.box(6, 2, 3, 1, gold);
    } else {
        f.box(7, 8, 1, 4, skin);
        f.box(8, 8, 1, 7, steel);
        f.box(7, 11, 3, 1, gold);
    }
}

void sorcerer(Raster& r, int cx, int baseY, int s) {
    const Rgb robe{52, 24, 70}, robeLight{90, 44, 120}, skin{180, 170, 160}, eyes{255, 60, 60},
        staff{110, 80, 50};
    triangle(r, cx - 6 * s, baseY, cx, baseY - 16 * s, cx + 6 * s, baseY, robe);
    triangle(r, cx - 2 * s, baseY, cx, baseY - 10 * s, cx + 2 * s, baseY, robeLight);
    // Centred on the robe's tip, which it swallows; the dark face and the eyes then go on top.
    r.disc(cx, baseY - 16 * s, 3 * s, robe); // the hood
    r.fill(cx - 2 * s, baseY - 16 * s, 4 * s, 3 * s, Rgb{20, 10, 24});
    r.fill(cx - s - s / 2, baseY - 15 * s, std::max(1, s), std::max(1, s), eyes);
    r.fill(cx + s / 2, baseY - 15 * s, std::max(1, s), std::max(1, s), eyes);
    // The staff in his raised hand, its orb alight.
    r.fill(cx + 6 * s, baseY - 22 * s, std::max(1, s), 22 * s, staff);
    r.fill(cx + 4 * s, baseY - 12 * s, 2 * s, 2 * s, skin);
    // The glow tints the staff and hand already drawn; the orb follows so that it keeps its full
    // colour.
    glow(r, cx + 6 * s, baseY - 23 * s, 6 * s, Rgb{200, 80, 255}, 80);
    r.disc(cx + 6 * s, baseY - 23 * s, 2 * s, Rgb{230, 170, 255});
}

void princess(Raster& r, int cx, int baseY, int s) {
    const Rgb dress{232, 120, 170}, dressDark{180, 70, 120}, skin{240, 204, 170},
        hair{240, 210, 110}, gold{240, 200, 60};
    triangle(r, cx - 5 * s, baseY, cx, baseY - 11 * s, cx + 5 * s, baseY, dress);
    r.fill(cx - 2 * s, baseY - 11 * s, 4 * s, 4 * s, dress);
    r.fill(cx - 5 * s, baseY - s, 10 * s, s, dressDark);
    // Wider than the face by s on each side and longer by s below, so it frames the face painted
    // next and falls over the dress.
    r.fill(cx - 3 * s, baseY - 15 * s, 6 * s, 5 * s, hair); // long hair behind
    r.fill(cx - 2 * s, baseY - 15 * s, 4 * s, 4 * s, skin);
    r.fill(cx - s, baseY - 13 * s, std::max(1, s / 2 + 1), std::max(1, s / 2 + 1), Rgb{40, 40, 60});
    r.fill(cx + s, baseY - 13 * s, std::max(1, s / 2 + 1), std::max(1, s / 2 + 1), Rgb{40, 40, 60});
    r.fill(cx - 2 * s, baseY - 17 * s, 4 * s, s, gold); // the crown
    // Only k = -2 and k = 1 draw: the two outer spikes, flush with the crown's ends. The middle
    // one follows, shifted by half its width.
    for (int k = -2; k <= 1; k += 1)
        if (k != -1 && k != 0) r.fill(cx + k * s, baseY - 18 * s, s, s, gold);
    r.fill(cx - s / 2, baseY - 18 * s, std::max(1, s), s, gold);
}

void rimmedText(Raster& r, int x, int y, const char* s, Rgb c, Rgb rim, int scale) {
    const std::string t(s);
    // Eight shifted copies form the rim, 1 pixel out at scale 1 and 2 at scale 4, so the text
    // needs that much room around it.
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (dx || dy)
                r.text(x + dx * std::max(1, scale / 2), y + dy * std::max(1, scale / 2), t, rim,
                       scale);
    r.text(x, y + std::max(1, scale / 2), t, rim, scale);
    // Last, over the whole rim: drawn letter by letter, a rim could cut into the letter before it.
    r.text(x, y, t, c, scale);
}

} // namespace art
