// The hero's placeholder sheets: every pose block of the hero sheet holds a
// figure with a head, a body and a facing, in the posture of its pose and
// frame; the sword sheets hold hilted blades pointing the way the stroke and
// the spin need; the shields show their four views; the spin sheet its sparks.
#include "DataSet.h"

#include <algorithm>
#include <string>

namespace {

const Rgb kSkin{236, 196, 150}, kHair{96, 60, 30}, kInk{20, 20, 28}, kEye{250, 250, 250};
const Rgb kBoot{70, 48, 30}, kWater{60, 150, 220}, kWaterLight{150, 210, 250};
const Rgb kSteel{214, 218, 232}, kSteelDark{110, 112, 130}, kHilt{200, 150, 40};
const Rgb kHorn{250, 236, 200};

// Eighths of a turn, clockwise from up.
const int kDx8[] = {0, 1, 1, 1, 0, -1, -1, -1}, kDy8[] = {-1, -1, 0, 1, 1, 1, 0, -1};
int pointingOf(int facing) {
    static const int P[] = {0, 4, 6, 2};
    return P[facing & 3];
}

enum class Pose {
    Walk,
    Stroke,
    Spin,
    Hurt,
    Charge,
    Bow,
    HoldOut,
    Rod,
    Swim,
    Lift,
    Push,
    Rabbit,
    Stretch,
    Raise
};

struct Region {
    int x, y, cw, ch, cols, rows;
    Pose pose;
    int firstFrame; // frame number of the region's first row
};

// The pose blocks of the hero sheet: column = facing (0 up, 1 down, 2 left, 3 right).
const Region kRegions[] = {
    {0, 0, 16, 24, 4, 9, Pose::Walk, 0},        {64, 0, 16, 24, 4, 5, Pose::Stroke, 0},
    {64, 120, 16, 24, 4, 3, Pose::Spin, 0},     {64, 192, 16, 24, 4, 1, Pose::Hurt, 0},
    {128, 0, 16, 24, 4, 5, Pose::Charge, 0},    {128, 120, 16, 24, 4, 3, Pose::Bow, 0},
    {128, 192, 16, 24, 4, 1, Pose::HoldOut, 0}, {192, 0, 16, 24, 4, 3, Pose::Rod, 0},
    {192, 72, 16, 24, 2, 5, Pose::Swim, 0},     {272, 0, 16, 24, 2, 7, Pose::Lift, 0},
    {352, 0, 16, 24, 4, 5, Pose::Push, 0},      {352, 120, 16, 24, 4, 3, Pose::Rabbit, 0},
    {256, 24, 16, 24, 1, 1, Pose::Stretch, 0},  {256, 48, 16, 24, 1, 1, Pose::Raise, 0},
    {352, 192, 16, 24, 1, 1, Pose::Raise, 0},
    // Drinking or playing, and fishing: the hero holds the bottle or the rod out.
    {256, 0, 16, 24, 1, 1, Pose::HoldOut, 0},   {400, 192, 16, 24, 1, 1, Pose::HoldOut, 0},
};

// Side views that are 24 pixels wide (the figure leans into the extra room).
struct WideCell {
    int x, y, rows, facing;
    Pose pose;
};
const WideCell kWide[] = {
    {224, 72, 5, 2, Pose::Swim},
    {248, 72, 5, 3, Pose::Swim},
    {304, 0, 7, 2, Pose::Lift},
    {328, 0, 7, 3, Pose::Lift},
};

void arm(Raster& r, int x, int y, int p, int len) {
    r.line(x, y, x + kDx8[p & 7] * len, y + kDy8[p & 7] * len, kSkin);
}

// One figure in the cell (x, y, w, h) facing f, at a frame of a pose.
void figure(Raster& r, int x, int y, int w, int h, int f, Pose pose, int frame, Rgb tunic,
            bool demon) {
    const int cx = x + w / 2;
    int top = y + 2;
    if (pose == Pose::Swim) top += 4;
    if (pose == Pose::Push) top += 1;
    const int headR = pose == Pose::Rabbit ? 3 : 4;
    const int hy = top + headR;
    const int bodyTop = hy + headR, bodyH = pose == Pose::Rabbit ? 7 : 9;
    const int lean = pose == Pose::Push ? kDx8[pointingOf(f)] * 2 : 0;
    Rgb body = tunic;
    if (pose == Pose::Hurt) body = Rgb{250, 120, 120};
    if (pose == Pose::Rabbit) body = Rgb{240, 170, 200};

    // Legs, stepping by frame.
    if (pose != Pose::Swim) {
        const int legTop = bodyTop + bodyH, legBottom = y + h - 2;
        int step = pose == Pose::Walk || pose == Pose::Rabbit || pose == Pose::Lift ? frame % 4 : 0;
        int a = step == 1 ? -2 : step == 3 ? 2 : 0;
        r.line(cx - 2 + lean, legTop, cx - 2 + lean + (f >= 2 ? a : 0),
               legBottom - (f < 2 ? a : 0) / 2, kBoot);
        r.line(cx + 1 + lean, legTop, cx + 1 + lean - (f >= 2 ? a : 0),
               legBottom + (f < 2 ? a : 0) / 2, kBoot);
    }
    r.fill(cx - 4 + lean, bodyTop, 8, bodyH, body);
    r.outline(cx - 4 + lean, bodyTop, 8, bodyH,
              Rgb{uint8_t(body.r / 2), uint8_t(body.g / 2), uint8_t(body.b / 2)});
    // A belt marks the front of the body.
    if (f != 0) r.fill(cx - 3 + lean, bodyTop + bodyH - 3, 6, 1, kBoot);

    // Head: hair from behind, eyes from the front, one eye and a nose from the side.
    r.disc(cx + lean, hy, headR, f == 0 ? kHair : kSkin);
    if (f != 0) r.fill(cx - headR + lean, hy - headR, 2 * headR + 1, 2, kHair);
    if (pose == Pose::Rabbit) {
        r.line(cx - 2, hy - headR, cx - 2, hy - headR - 4, body);
        r.line(cx + 2, hy - headR, cx + 2, hy - headR - 4, body);
    }
    if (demon && pose != Pose::Rabbit) { // horns
        r.line(cx - 3 + lean, hy - headR + 1, cx - 4 + lean, hy - headR - 2, kHorn);
        r.line(cx + 3 + lean, hy - headR + 1, cx + 4 + lean, hy - headR - 2, kHorn);
    }
    const Rgb eye = pose == Pose::Hurt || demon ? Rgb{200, 0, 0} : kInk;
    if (f == 1) {
        r.put(cx - 2 + lean, hy, eye);
        r.put(cx + 2 + lean, hy, eye);
    } else if (f == 2) {
        r.put(cx - 2 + lean, hy, eye);
        r.put(cx - headR - 1 + lean, hy + 1, kSkin);
    } else if (f == 3) {
        r.put(cx + 2 + lean, hy, eye);
        r.put(cx + headR + 1 + lean, hy + 1, kSkin);
    }

    // Arms by pose: they say what the hero does.
    const int sy = bodyTop + 2, lx = cx - 5 + lean, rx = cx + 4 + lean;
    const int face = pointingOf(f);
    switch (pose) {
    case Pose::Walk:
    case Pose::Rabbit: {
        int swing = frame == 0 ? 0 : (frame % 4 < 2 ? 1 : -1);
        r.line(lx, sy, lx, sy + 5 + swing, kSkin);
        r.line(rx, sy, rx, sy + 5 - swing, kSkin);
        break;
    }
    case Pose::Stroke: {
        static const int P[4][5] = {
            {2, 1, 0, 7, 6}, {6, 5, 4, 3, 2}, {0, 7, 6, 5, 4}, {0, 1, 2, 3, 4}};
        arm(r, f == 2 ? lx : rx, sy, P[f & 3][std::min(frame, 4)], 5);
        break;
    }
    case Pose::Spin:
        arm(r, lx, sy, 6, 3 + frame);
        arm(r, rx, sy, 2, 3 + frame);
        break;
    case Pose::Hurt:
    case Pose::Stretch: // arms flung out
        arm(r, lx, sy, 7, 4);
        arm(r, rx, sy, 1, 4);
        break;
    case Pose::Charge:
    case Pose::HoldOut:
    case Pose::Bow:
        arm(r, f == 2 ? lx : rx, sy, face, pose == Pose::Bow ? 3 + frame : 5);
        if (pose == Pose::Bow) arm(r, f == 2 ? rx : lx, sy, face, 2 + 2 * frame);
        break;
    case Pose::Rod: {
        static const int lift[] = {0, 1, 3};
        arm(r, f == 2 ? lx : rx, sy, (face + 8 - 2 + lift[std::min(frame, 2)]) % 8, 6);
        break;
    }
    case Pose::Swim:
        r.fill(x, y + h - 10, w, 10, kWater);
        r.line(x, y + h - 10, x + w - 1, y + h - 10, kWaterLight);
        if (frame % 2 == 1) r.line(x + 2, y + h - 6, x + w - 3, y + h - 6, kWaterLight);
        break;
    case Pose::Lift:
        r.line(lx, sy, lx + 1, top - (frame % 3), kSkin);
        r.line(rx, sy, rx - 1, top - (frame % 3), kSkin);
        break;
    case Pose::Push:
        arm(r, lx, sy, face, 5);
        arm(r, rx, sy, face, 5);
        break;
    case Pose::Raise:
        r.line(lx, sy, lx, top - 1, kSkin);
        r.line(rx, sy, rx, top - 1, kSkin);
        break;
    }
}

void lying(Raster& r, int x, int y, Rgb tunic) {
    r.fill(x + 8, y + 5, 12, 7, tunic);
    r.disc(x + 4, y + 8, 4, kSkin);
    r.put(x + 3, y + 7, kInk);
    r.put(x + 5, y + 9, kInk);
    r.line(x + 20, y + 6, x + 23, y + 6, kBoot);
    r.line(x + 20, y + 10, x + 23, y + 10, kBoot);
}

// Falling: the figure shrinks into the hole frame by frame.
void falling(Raster& r, int x, int y, int w, int h, int f, Rgb tunic) {
    const int rad = std::max(1, (w / 2 - 1) - f * 2);
    r.disc(x + w / 2, y + h / 2 + 2, rad + 1, Rgb{40, 30, 24});
    r.disc(x + w / 2, y + h / 2, rad, tunic);
    r.disc(x + w / 2, y + h / 2 - rad / 2, std::max(1, rad / 2), kSkin);
}

void heroBody(Raster& r, Rgb tunic, bool fallsDown, bool demon) {
    for (const Region& g : kRegions)
        for (int row = 0; row < g.rows; row++)
            for (int col = 0; col < g.cols; col++) {
                int facing = g.cols == 1 ? 1 : col;
                figure(r, g.x + col * g.cw, g.y + row * g.ch, g.cw, g.ch, facing, g.pose,
                       g.firstFrame + row, tunic, demon);
            }
    for (const WideCell& c : kWide)
        for (int row = 0; row < c.rows; row++)
            figure(r, c.x, c.y + row * 24, 24, 24, c.facing, c.pose, row, tunic, demon);
    lying(r, 192, 200, tunic);
    for (int f = 0; f < 6; f++)
        if (fallsDown)
            falling(r, 194, 216 + 22 * f, 22, 22, f, tunic);
        else
            falling(r, 216 + 22 * f, 194, 22, 22, f, tunic);
    const int rabbitFall[][2] = {{272, 22}, {294, 17}, {311, 13}, {324, 8}};
    for (int f = 0; f < 4; f++)
        falling(r, rabbitFall[f][0], 172, rabbitFall[f][1], 22, f, Rgb{240, 170, 200});
}

// A blade with its hilt at one end of the cell's diagonal or middle line.
void blade(Raster& r, int x, int y, int s, int p) {
    const int cx = x + s / 2, cy = y + s / 2, len = s / 2 - 1;
    const int tx = cx + kDx8[p] * len, ty = cy + kDy8[p] * len;
    const int hx = cx - kDx8[p] * len, hy = cy - kDy8[p] * len;
    const int ox = kDy8[p] != 0 ? 1 : 0, oy = kDy8[p] == 0 ? 1 : 0;
    r.line(hx + ox, hy + oy, tx + ox, ty + oy, kSteelDark);
    r.line(hx, hy, tx, ty, kSteel);
    // Crossguard across the blade, a third of the way from the hilt.
    const int gx = hx + kDx8[p] * len * 2 / 3, gy = hy + kDy8[p] * len * 2 / 3;
    const int qx = -kDy8[p], qy = kDx8[p];
    r.line(gx - 2 * qx, gy - 2 * qy, gx + 2 * qx, gy + 2 * qy, kHilt);
    r.line(hx, hy, gx, gy, kHair);
    r.put(tx, ty, kEye);
}

void heroSword(Raster& r, bool large) {
    const int s = large ? 20 : 14, spin = large ? 14 : 12;
    // The stroke sweeps from one side of the facing to the other; row 5 is held out.
    static const int kStroke[4][5] = {
        {2, 1, 0, 7, 6}, {6, 5, 4, 3, 2}, {0, 7, 6, 5, 4}, {0, 1, 2, 3, 4}};
    for (int d = 0; d < 4; d++) {
        for (int f = 0; f < 5; f++)
            blade(r, s * d, s * f, s, kStroke[d][f]);
        blade(r, s * d, s * 5, s, pointingOf(d));
    }
    // The spin block: the cell of each pointing, as the program's spin table reads them.
    static const int kSpin[4][2] = {{1, 0}, {4, 5}, {6, 3}, {7, 2}}; // [row][column]
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 2; col++)
            blade(r, 4 * s + spin * col, spin * row, spin, kSpin[row][col]);
}

void heroShield(Raster& r, const Picture& p, int level) {
    const Rgb face = level == 10 ? Rgb{120, 40, 140}
                                 : Rgb{uint8_t(90 + 40 * level), uint8_t(150 - 20 * level), 60};
    const Rgb rim{230, 200, 90}, back{120, 80, 40};
    for (const Cell& c : p.cells) {
        if (c.facing == 0) { // seen from behind: wood and a strap
            r.fill(c.x, c.y, c.w, c.h, back);
            r.outline(c.x, c.y, c.w, c.h, rim);
            r.line(c.x + 1, c.y + c.h / 2, c.x + c.w - 2, c.y + c.h / 2, kBoot);
        } else if (c.facing == 1) { // the face with its emblem
            r.fill(c.x, c.y, c.w, c.h, face);
            r.outline(c.x, c.y, c.w, c.h, rim);
            r.line(c.x + c.w / 2, c.y + 2, c.x + c.w / 2, c.y + c.h - 3, rim);
            r.line(c.x + 2, c.y + c.h / 3, c.x + c.w - 3, c.y + c.h / 3, rim);
        } else { // the edge, face outwards
            r.fill(c.x, c.y, c.w, c.h, rim);
            r.fill(c.facing == 2 ? c.x : c.x + c.w - 2, c.y + 1, 2, c.h - 2, face);
        }
    }
}

void heroSpin(Raster& r, const Picture& p) {
    const Rgb glow{255, 210, 80}, core{255, 255, 220};
    for (const Cell& c : p.cells) {
        const int cx = c.x + c.w / 2, cy = c.y + c.h / 2, rad = std::min(c.w, c.h) / 2;
        if (rad == 0) {
            r.put(c.x, c.y, core);
            continue;
        }
        // A four-pointed spark: a cross of light and a bright centre.
        r.line(c.x, cy, c.x + c.w - 1, cy, glow);
        r.line(cx, c.y, cx, c.y + c.h - 1, glow);
        if (rad > 3) {
            r.line(cx - rad / 2, cy - rad / 2, cx + rad / 2, cy + rad / 2, glow);
            r.line(cx - rad / 2, cy + rad / 2, cx + rad / 2, cy - rad / 2, glow);
        }
        r.disc(cx, cy, std::max(0, rad / 3), core);
    }
}

// Shield sheets by level (10: the demon's): the face's width and height, the side's height.
struct ShieldSize {
    int level, face, h, side;
};
const ShieldSize kShieldSizes[] = {
    {1, 8, 10, 10}, {2, 11, 12, 12}, {3, 13, 15, 14}, {4, 13, 15, 14}, {10, 10, 11, 11}};

int levelOf(const std::string& path) {
    if (path.find("Vael") != std::string::npos) return 10;
    size_t i = path.find_first_of("0123456789");
    return i == std::string::npos ? 1 : path[i] - '0';
}

} // namespace

void drawHeroSheet(Raster& r, const Picture& p) {
    switch (p.look) {
    case Look::HeroBody:
        heroBody(r, p.tint, p.fallsDown, p.demon);
        break;
    case Look::HeroSword:
        heroSword(r, p.w > 100);
        break;
    case Look::HeroShield:
        heroShield(r, p, levelOf(p.path));
        break;
    case Look::HeroSpin:
        heroSpin(r, p);
        break;
    default:
        break;
    }
}

void addHeroSheets(std::vector<Picture>& v, const HeroSheets& h) {
    const std::string dir = "images/arlen/";
    for (size_t n = 0; n < h.tunics.size(); n++) {
        Picture p =
            pic(dir + "arlen" + std::to_string(n + 1) + ".png", 416, h.bodyH, Look::HeroBody);
        p.tint = h.tunics[n];
        p.fallsDown = h.fallsDown;
        v.push_back(p);
    }
    Picture vael = pic(dir + "vaelarlen.png", 416, h.bodyH, Look::HeroBody);
    vael.tint = h.demonTint;
    vael.fallsDown = h.fallsDown;
    vael.demon = h.demonLook;
    v.push_back(vael);
    auto sword = [&](const std::string& name, bool large) {
        v.push_back(pic(dir + name, large ? 108 : 80, large ? 120 : 84, Look::HeroSword));
    };
    for (int n = 1; n <= h.swords; n++)
        sword("epee" + std::to_string(n) + ".png", n > 1);
    for (const std::string& s : h.demonSwords)
        sword(s, true);
    // Views up, down, left, right; the bigger shields are wider and taller, the
    // side views a little less tall than the face.
    auto shield = [&](const std::string& name) {
        for (const ShieldSize& z : kShieldSizes)
            if (z.level == levelOf(name))
                v.push_back(withCells(pic(dir + name, 2 * z.face + 8, z.h, Look::HeroShield),
                                      {{0, 0, z.face, z.h, 0},
                                       {z.face, 0, z.face, z.h, 1},
                                       {2 * z.face, 0, 4, z.side, 2},
                                       {2 * z.face + 4, 0, 4, z.side, 3}}));
    };
    for (int n = 1; n <= h.shields; n++)
        shield("bouclier" + std::to_string(n) + ".png");
    for (const std::string& s : h.demonShields)
        shield(s);
    v.push_back(withCells(pic(dir + "spin.png", 66, 22, Look::HeroSpin), {{0, 0, 8, 8},
                                                                          {0, 8, 8, 8},
                                                                          {8, 0, 14, 14},
                                                                          {22, 0, 14, 14},
                                                                          {36, 0, 16, 16},
                                                                          {52, 0, 14, 14},
                                                                          {10, 14, 8, 8},
                                                                          {25, 14, 7, 7},
                                                                          {18, 14, 7, 7},
                                                                          {0, 16, 5, 5},
                                                                          {5, 16, 5, 5},
                                                                          {33, 15, 1, 1}}));
}
