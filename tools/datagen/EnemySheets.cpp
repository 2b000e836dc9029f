// Placeholder enemy sheets: every kind a creature of its own shape and colour,
// its frames in step, its facings told apart, its weapon and floor pieces
// where the program cuts them.
#include "DataSet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Everything about a creature is computed from its kind number, so a kind looks the same on each
// run. enemySheet lays out a Picture and puts the number in its path; drawEnemySheet reads it
// back, derives a Species and passes the cells it keeps to creature as Frames, which picks one
// painter by shape. Weapon, shell and floor pieces come from tables keyed by kind and go on after
// the cells, over whatever those left. The painters keep no state: they write straight into the
// Raster, so the order of calls decides what covers what.
const Rgb kInk{20, 20, 28};
const Rgb kWhite{250, 250, 250};

// The order matters, because kind % NbShapes is cast straight to a Shape. Adding a shape changes
// NbShapes, and with it the shape and marks that many existing kinds get.
enum Shape { Walker, Blob, Beast, Flier, Eye, Crawler, Plant, Ghost, NbShapes };

Rgb hue(double h, double s, double v) {
    const double c = v * s, hp = std::fmod(h, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1)), m = v - c;
    // One row per 60 degree sector of the colour wheel, m then lifting all three channels. Kind 1
    // has hue 137.508, so hp is 2.29 and row 2 is used; with s and v both 0.7 the result is 53,
    // 178, 90.
    const double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const double* k = rgb[std::min(5, int(hp))];
    return Rgb{uint8_t((k[0] + m) * 255), uint8_t((k[1] + m) * 255), uint8_t((k[2] + m) * 255)};
}

Rgb shade(Rgb c, int num, int den) {
    // Multiplying before dividing matters in whole numbers: 178 at 1/2 gives 89, while 1 / 2 taken
    // first would give 0.
    return Rgb{uint8_t(c.r * num / den), uint8_t(c.g * num / den), uint8_t(c.b * num / den)};
}

// Neighbouring kinds get far-apart hues; the shape cycles faster than the hue.
Rgb kindColour(int kind) {
    // Saturation runs through 0.55, 0.7 and 0.85, brightness through 0.6 to 0.9, so that pair
    // repeats only after 12 kinds.
    return hue(std::fmod(kind * 137.508, 360.0), 0.55 + (kind % 3) * 0.15, 0.6 + (kind % 4) * 0.1);
}

struct Species {
    int kind;
    Shape shape;
    Rgb body, dark;
    int marks; // 0 plain, 1 stripes, 2 spots
};

struct Frame {
    int x, y, w, h;
    int facing; // 0 up, 1 down, 2 left, 3 right
    int step;   // frame index: the pose moves with it
};

void unit(int facing, int& dx, int& dy) {
    const int ux[] = {0, 0, -1, 1}, uy[] = {-1, 1, 0, 0};
    // The mask keeps the index inside the tables for any facing: 4 reads as 0, and -1 as 3.
    dx = ux[facing & 3];
    dy = uy[facing & 3];
}

void ellipse(Raster& r, int cx, int cy, int rx, int ry, Rgb c) {
    // Callers pass radii such as rx - 1 for an inner layer, which can reach zero or less; the
    // floor of 1 still leaves a five pixel cross.
    rx = std::max(rx, 1);
    ry = std::max(ry, 1);
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) r.put(cx + x, cy + y, c);
}

// Eyes looking along the facing, white with a dark pupil on the facing side; a
// creature seen from behind shows none.
void eyes(Raster& r, int cx, int cy, int gap, int facing) {
    if (facing == 0) return;
    int dx, dy;
    unit(facing, dx, dy);
    auto one = [&](int ex, int ey) {
        r.fill(ex - 1, ey - 1, 3, 3, kWhite);
        r.put(ex + dx, ey + dy, kInk);
        // The second pupil pixel sits beside the first, across the line of sight: looking right
        // they are (ex + 1, ey) and (ex + 1, ey - 1), looking down (ex, ey + 1) and (ex - 1, ey +
        // 1).
        r.put(ex + dx - (dx == 0), ey + dy - (dy == 0), kInk);
    };
    if (dx == 0) {
        one(cx - gap - 1, cy + dy);
        one(cx + gap + 1, cy + dy);
    } else {
        one(cx + dx * gap, cy);
    }
}

// Only the given box bounds the marks, not the body's outline, so blob and plant pass a box about
// half the size of their round shape. Both patterns start at y + 2 and stop before the last row,
// so a box under 4 high gets none. Spots shift by 2 on every other row, since j / 4 grows by one
// each time j steps by 4.
void marks(Raster& r, const Species& l, int x, int y, int w, int h) {
    if (l.marks == 1)
        for (int j = y + 2; j < y + h - 1; j += 3)
            r.fill(x + 1, j, std::max(1, w - 2), 1, l.dark);
    else if (l.marks == 2)
        for (int j = y + 2; j < y + h - 1; j += 4)
            for (int i = x + 2 + (j / 4) % 2 * 2; i < x + w - 1; i += 4)
                r.put(i, j, l.dark);
}

void walker(Raster& r, const Species& l, const Frame& f) {
    const int head = std::max(2, std::min(f.w, f.h) / 5), cx = f.x + f.w / 2;
    // The parts stack from the top down and the body takes the height left over. In a 16 by 16
    // frame head is 3, by lies 7 below the frame's top and legs is 3, so bh is 16 - 3 - 7 = 6.
    const int hy = f.y + head + 1, by = hy + head, legs = std::max(3, f.h / 5);
    const int bw = std::max(4, f.w / 2), bh = std::max(3, f.y + f.h - legs - by);
    r.fill(cx - bw / 2, by, bw, bh, l.body);
    marks(r, l, cx - bw / 2, by, bw, bh);
    r.outline(cx - bw / 2, by, bw, bh, l.dark);
    const int swing = f.step % 2 == 0 ? 2 : -2; // the legs scissor from frame to frame
    // In side views the legs move in opposite directions: with bw 8 they meet on even steps and
    // stand 8 apart on odd ones. Seen from the front or back they stay in place, and the extra
    // pixel of length passing from leg to leg shows the step.
    r.fill(cx - bw / 4 - 1 + (f.facing >= 2 ? swing : 0), by + bh, 2, legs - 1 + (swing > 0),
           l.dark);
    r.fill(cx + bw / 4 - 1 - (f.facing >= 2 ? swing : 0), by + bh, 2, legs - 1 + (swing < 0),
           l.dark);
    r.disc(cx, hy, head, f.facing == 0 ? l.dark : shade(l.body, 5, 4));
    eyes(r, cx, hy - 1, std::max(1, head / 2), f.facing);
}

void blob(Raster& r, const Species& l, const Frame& f) {
    const int squash = f.step % 2 == 0 ? 0 : std::max(1, f.h / 8);
    const int rx = f.w / 2 - 1 + squash / 2, ry = f.h / 2 - 1 - squash;
    // The centre is worked out from the bottom row, so the blob flattens onto the ground instead
    // of shrinking towards its middle. At 16 high, ry goes from 7 to 5 and the centre drops from
    // row 8 to 10; both end on row 15.
    const int cx = f.x + f.w / 2, cy = f.y + f.h - 1 - ry;
    ellipse(r, cx, cy, rx, ry, l.dark);
    ellipse(r, cx, cy, rx - 1, ry - 1, l.body);
    marks(r, l, cx - rx / 2, cy - ry / 2, rx, ry);
    eyes(r, cx, cy - ry / 3, std::max(1, rx / 3), f.facing);
}

void beast(Raster& r, const Species& l, const Frame& f) {
    const bool side = f.facing >= 2;
    const int bw = side ? f.w * 3 / 4 : f.w / 2, bh = side ? f.h / 2 : f.h * 2 / 3;
    const int bx = f.x + (f.w - bw) / 2, by = f.y + f.h / 4;
    const int lift = f.step % 2;
    for (int k = 0; k < 4; k++) { // four legs, pairs lifted in turn
        // The spacing puts the first leg one pixel inside the left edge and the last one, 2 wide,
        // against the right edge. The legs start one row up inside the body, which is drawn
        // afterwards and covers the joint.
        const int lx = bx + 1 + k * (bw - 3) / 3, up = (k % 2 == lift) ? 2 : 0;
        r.fill(lx, by + bh - 1, 2, std::max(2, f.y + f.h - (by + bh) - up), l.dark);
    }
    r.fill(bx, by, bw, bh, l.body);
    marks(r, l, bx, by, bw, bh);
    r.outline(bx, by, bw, bh, l.dark);
    int dx, dy;
    unit(f.facing, dx, dy);
    const int head = std::max(2, std::min(f.w, f.h) / 6);
    // The head sits on the edge of the body that the creature faces; in side views it is also
    // raised by a third of the body's height.
    const int hx = f.x + f.w / 2 + dx * (bw / 2),
              hy = by + bh / 2 + dy * (bh / 2) - (side ? bh / 3 : 0);
    r.disc(hx, hy, head, f.facing == 0 ? l.dark : shade(l.body, 5, 4));
    eyes(r, hx, hy - 1, std::max(1, head / 2), f.facing);
}

void flier(Raster& r, const Species& l, const Frame& f) {
    const int cx = f.x + f.w / 2, cy = f.y + f.h / 2 + (f.step % 2 ? 1 : -1);
    const int rad = std::max(2, std::min(f.w, f.h) / 4), span = f.w / 2 - 1;
    const int tip = f.step % 2 == 0 ? -f.h / 3 : f.h / 4; // wings up, then down
    for (int s : {-1, 1}) {
        r.line(cx, cy, cx + s * span, cy + tip, l.dark);
        r.line(cx, cy + 1, cx + s * span, cy + tip + 1, l.body);
        r.line(cx + s * span, cy + tip, cx + s * span / 2, cy + 2, l.dark);
    }
    // The body goes on after the wings to cover the lines that meet at its centre.
    r.disc(cx, cy, rad, l.body);
    marks(r, l, cx - rad, cy - rad, 2 * rad, 2 * rad);
    eyes(r, cx, cy - 1, std::max(1, rad / 2), f.facing);
}

void eye(Raster& r, const Species& l, const Frame& f) {
    const int rad = std::max(3, std::min(f.w, f.h) / 2 - 2);
    const int cx = f.x + f.w / 2, cy = f.y + f.h / 2 + (f.step % 2 ? 1 : -1); // it bobs
    r.disc(cx, cy, rad, l.dark);
    r.disc(cx, cy, rad - 1, l.body);
    if (f.facing == 0) {
        marks(r, l, cx - rad / 2, cy - rad / 2, rad, rad);
        return;
    }
    int dx, dy;
    unit(f.facing, dx, dy);
    // off is chosen so that off + iris equals rad - 1, the edge of the inner disc. With rad 6 the
    // iris is 3 and off is 2, so the white reaches 5 and the dark rim stays whole.
    const int iris = std::max(1, rad / 2), off = rad - iris - 1;
    r.disc(cx + dx * off, cy + dy * off, iris, kWhite);
    r.disc(cx + dx * (off + iris / 2), cy + dy * (off + iris / 2), std::max(1, iris / 2), kInk);
}

void crawler(Raster& r, const Species& l, const Frame& f) {
    const int cx = f.x + f.w / 2, cy = f.y + f.h / 2;
    const int rx = std::max(2, f.w / 3), ry = std::max(2, f.h / 3);
    for (int k = 0; k < 3; k++) // three legs a side, moving in turn
        for (int s : {-1, 1}) {
            // The middle leg bends the opposite way to the outer two, and each step swaps them.
            const int ly = cy - ry + 1 + k * ry, bend = ((k + f.step) % 2) ? 2 : -1;
            r.line(cx + s * rx, ly, cx + s * (f.w / 2 - 1), ly + bend, l.dark);
        }
    ellipse(r, cx, cy, rx, ry, l.dark);
    ellipse(r, cx, cy, rx - 1, ry - 1, l.body);
    marks(r, l, cx - rx / 2, cy - ry / 2, rx, ry);
    int dx, dy;
    unit(f.facing, dx, dy);
    const int head = std::max(2, std::min(rx, ry) / 2 + 1);
    const int hx = cx + dx * rx, hy = cy + dy * ry;
    r.disc(hx, hy, head, l.dark);
    eyes(r, hx, hy, std::max(1, head / 2), f.facing);
}

void plant(Raster& r, const Species& l, const Frame& f) {
    // Only the cap and the top of the stem move; the base stays put, so the plant bends rather
    // than slides.
    const int sway = f.step % 2 == 0 ? -1 : 1;
    const int cx = f.x + f.w / 2, base = f.y + f.h - 1, capY = f.y + f.h / 3;
    r.line(cx, base, cx + sway, capY, Rgb{60, 120, 40});
    r.line(cx + 1, base, cx + 1 + sway, capY, Rgb{60, 120, 40});
    r.fill(cx - f.w / 3, base - 1, 2 * (f.w / 3), 2, Rgb{60, 120, 40});
    const int rad = std::max(2, std::min(f.w / 2 - 1, f.h / 3));
    r.disc(cx + sway, capY, rad, l.dark);
    r.disc(cx + sway, capY, rad - 1, l.body);
    marks(r, l, cx - rad / 2, capY - rad / 2, rad, rad);
    eyes(r, cx + sway, capY, std::max(1, rad / 2), f.facing);
}

void ghost(Raster& r, const Species& l, const Frame& f) {
    const int cx = f.x + f.w / 2, rad = std::max(2, f.w / 2 - 1);
    // bottom leaves one row spare, so a hem pixel that drops by 1 lands on the frame's last row.
    const int top = f.y + rad + (f.step % 2), bottom = f.y + f.h - 2;
    r.disc(cx, top, rad, l.body);
    r.fill(cx - rad, top, 2 * rad + 1, std::max(1, bottom - top), l.body);
    // i / 2 changes parity along the hem, and adding the step swaps the high and low pixels. Left
    // of the centre the remainder can be -1, which still counts as true.
    for (int i = -rad; i <= rad; i += 2) // a ragged hem that flutters
        r.put(cx + i, bottom + ((i / 2 + f.step) % 2 ? 1 : 0), l.body);
    marks(r, l, cx - rad, top, 2 * rad, bottom - top);
    r.outline(cx - rad, top, 2 * rad + 1, std::max(1, bottom - top), l.dark);
    eyes(r, cx, top, std::max(1, rad / 2), f.facing);
}

void creature(Raster& r, const Species& l, const Frame& f) {
    switch (l.shape) {
    case Walker:
        walker(r, l, f);
        break;
    case Blob:
        blob(r, l, f);
        break;
    case Beast:
        beast(r, l, f);
        break;
    case Flier:
        flier(r, l, f);
        break;
    case Eye:
        eye(r, l, f);
        break;
    case Crawler:
        crawler(r, l, f);
        break;
    case Plant:
        plant(r, l, f);
        break;
    // Ghost has no case of its own, so a new shape would draw as a ghost until it gets one.
    default:
        ghost(r, l, f);
        break;
    }
}

// Weapon pieces by facing (up, down, left, right): where they lie on the sheet
// and their size.
struct Weapon {
    // Kinds sharing one set of pieces. An entry with fewer than four repeats a number, because a
    // slot left at zero would match kind 0, which kindOf returns when it finds no number.
    int kinds[4];
    int x[4], y[4], w[4], h[4];
    Rgb metal;
};
const Weapon kWeapons[] = {
    {{5, 5, 5, 5},
     {64, 69, 64, 64},
     {10, 10, 0, 5},
     {5, 5, 13, 13},
     {13, 13, 5, 5},
     {150, 110, 60}},
    {{44, 55, 123, 134},
     {88, 95, 88, 88},
     {14, 14, 0, 7},
     {7, 7, 15, 15},
     {15, 15, 7, 7},
     {210, 214, 228}},
    {{46, 47, 48, 119},
     {88, 93, 88, 88},
     {10, 10, 0, 5},
     {5, 5, 17, 17},
     {17, 17, 5, 5},
     {200, 200, 90}},
};

// A blade pointing along the facing, its hilt at the holder's end.
void weapon(Raster& r, const Weapon& w, int facing) {
    int dx, dy;
    unit(facing, dx, dy);
    const int x = w.x[facing], y = w.y[facing], cw = w.w[facing], ch = w.h[facing];
    r.clear(x, y, cw, ch, kKey);
    const int cx = x + cw / 2, cy = y + ch / 2, len = (dx != 0 ? cw : ch) / 2;
    // For a piece 7 by 15 facing up, len is 7: the blade runs from row 14 of the box to row 1,
    // where the white tip goes. The guard crosses it at row 12, with dx and dy swapped to turn it
    // a quarter.
    r.line(cx - dx * len, cy - dy * len, cx + dx * (len - 1), cy + dy * (len - 1), w.metal);
    r.put(cx + dx * (len - 1), cy + dy * (len - 1), kWhite);
    const int hx = cx - dx * (len - 2), hy = cy - dy * (len - 2);
    r.line(hx - dy * 2, hy - dx * 2, hx + dy * 2, hy + dx * 2, Rgb{110, 70, 36});
}

// The floor pieces the trap kinds draw under the other actors.
struct Floor {
    int kind, x, y, w, h;
};
const Floor kFloors[] = {{51, 2, 22, 20, 6}, {81, 2, 30, 12, 6}, {85, 2, 28, 12, 6}};

// Kinds that close a shell over themselves: the stages, left to right after
// the open frames, each row of the sheet alike.
struct Shell {
    int kind, x, stages;
};
const Shell kShells[] = {{91, 88, 4}, {139, 88, 4}};

int kindOf(const std::string& path) {
    const std::string stem = "ennemi";
    // The last match is needed because the folder bears the same name: in
    // images/ennemi/ennemi12.png the first one is followed by a slash and would read as 0. atoi
    // stops at the dot and gives 12.
    const size_t at = path.rfind(stem);
    return at == std::string::npos ? 0 : std::atoi(path.c_str() + at + stem.size());
}

} // namespace

void drawEnemySheet(Raster& r, const Picture& p) {
    const int kind = kindOf(p.path);
    // Shape and marks together repeat after 24 kinds. Kind 85 gives 85 % 8 = 5, a Crawler, and 85
    // / 8 % 3 = 1, stripes.
    Species l{kind, Shape(kind % NbShapes), kindColour(kind), shade(kindColour(kind), 1, 2),
              (kind / NbShapes) % 3};
    // The cells' facings tell the layout: per column, two side views, or none.
    bool perColumn = false, twoViews = false;
    // The layout has to be known before the first cell is drawn, hence a pass of its own. A sheet
    // with a column per facing may also hold facing 2, so facing 0 takes precedence.
    for (const Cell& c : p.cells) {
        perColumn = perColumn || c.facing == 0;
        twoViews = twoViews || c.facing == 2;
    }
    twoViews = twoViews && !perColumn;
    for (const Cell& c : p.cells) {
        if (c.x + c.w > p.w || c.y + c.h > p.h) continue; // beyond the sheet's own size
        if (perColumn && c.x >= 4 * c.w) continue;        // the weapon's corner
        // Both cell sizes are divisors, so they must not be zero. Rows count the frames where
        // columns tell the facings apart; otherwise the columns do.
        const int col = c.x / c.w, row = c.y / c.h;
        Frame f{c.x, c.y, c.w, c.h, c.facing, perColumn || twoViews ? row : col};
        if (twoViews) f.facing = col % 2 == 0 ? 2 : 3;
        creature(r, l, f);
    }
    for (const Weapon& w : kWeapons)
        for (int k : w.kinds)
            if (k == kind) {
                for (int facing = 0; facing < 4; facing++)
                    weapon(r, w, facing);
                // Stops at the first match, so an entry that repeats a kind draws its pieces once.
                break;
            }
    for (const Shell& sh : kShells) {
        if (sh.kind != kind || p.cells.empty()) continue;
        const int cw = p.cells[0].w, ch = p.cells[0].h;
        for (int y = 0; y + ch <= p.h; y += ch)
            for (int k = 0; k < sh.stages; k++) {
                const int x = sh.x + k * cw;
                if (x + cw > p.w) break;
                creature(r, l, Frame{x, y, cw, ch, 1, 0});
                // The shell comes down further at each stage, until it hides him.
                const int rad = (cw / 2 - 1) * (k + 2) / (sh.stages + 1);
                ellipse(r, x + cw / 2, y + ch / 2, rad, rad, Rgb{150, 150, 160});
                ellipse(r, x + cw / 2, y + ch / 2, rad - 2, rad - 2, Rgb{190, 190, 200});
            }
    }
    for (const Floor& f : kFloors)
        if (f.kind == kind) {
            r.clear(f.x, f.y, f.w, f.h, kKey);
            ellipse(r, f.x + f.w / 2, f.y + f.h / 2, f.w / 2, f.h / 2 - 1, Rgb{40, 40, 44});
            ellipse(r, f.x + f.w / 2, f.y + f.h / 2, f.w / 2 - 2, f.h / 2 - 2, Rgb{70, 64, 60});
        }
}

Picture enemySheet(int kind, int cw, int ch, int frames, int layout, int minH) {
    // drawEnemySheet learns the kind from this path alone, so the number must stay right after the
    // last "ennemi".
    const std::string path = "images/ennemi/ennemi" + std::to_string(kind) + ".png";
    const int cols = layout == 0 ? 4 : (layout == 2 ? 2 : frames);
    const int rows = layout == 1 ? 1 : frames;
    // Three frames of 16 by 16 in layout 0 need only 64 by 48, but the sheet is still 240 by 240;
    // the weapon and shell pieces lie to the right, from x 64 or 88.
    const int w = std::max(cw * cols, 240), h = std::max({ch * rows, 240, minH});
    return grid(pic(path, w, h, Look::Enemy), cw, ch, layout == 1 ? -1 : layout);
}
