// Drawing of the placeholder pictures: plain, readable shapes so that a
// screenshot shows which cell of which sheet the program drew.
#include "DataSet.h"
#include "Glyphs.h"
#include "LettresAccentuees.h"
#include "SoundWriter.h"

#include <algorithm>
#include <cmath>

int roundUp16(int v) {
    return (v + 15) / 16 * 16;
}

void addGrid(Picture& p, int x0, int y0, int cw, int ch, int cols, int rows, int facingLayout) {
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++) {
            int facing = 1;
            if (facingLayout == 0)
                facing = c % 4; // up, down, left, right
            else if (facingLayout == 2)
                facing = c % 2 == 0 ? 2 : 3; // the two side views
            p.cells.push_back(Cell{x0 + c * cw, y0 + r * ch, cw, ch, facing});
        }
}

namespace {

const Rgb kInk{20, 20, 28};
const Rgb kWhite{250, 250, 250};
const Rgb kOpaqueBack{36, 36, 44}; // behind the pictures of sheets without colour key

Rgb hsv(double h, double s, double v) {
    double c = v * s, hp = std::fmod(h, 360.0) / 60.0,
           x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    double m = v - c;
    return Rgb{uint8_t((r + m) * 255), uint8_t((g + m) * 255), uint8_t((b + m) * 255)};
}

// A colour of its own for every cell of every sheet; never the colour key.
Rgb cellColour(const std::string& seed, int index) {
    uint32_t h = nameHash(seed + "#" + std::to_string(index));
    h ^= h >> 16; // spread neighbouring indexes over the whole colour circle
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return hsv(h % 360, 0.45 + (h >> 9) % 30 / 100.0, 0.55 + (h >> 17) % 30 / 100.0);
}

Rgb darker(Rgb c) {
    return Rgb{uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2)};
}

Rgb mix(Rgb a, Rgb b, int t, int n) {
    return Rgb{uint8_t((a.r * (n - t) + b.r * t) / n), uint8_t((a.g * (n - t) + b.g * t) / n),
               uint8_t((a.b * (n - t) + b.b * t) / n)};
}

// The colours of the menu panels.
const Rgb kPanel{44, 52, 104}, kBorderLight{232, 220, 164}, kBorderDark{16, 16, 40};

// The screen backdrop behind the panels: darker than a panel, with a faint
// diagonal weave that repeats every 16 pixels so the tiles join seamlessly.
Rgb backdrop(int x, int y) {
    return (x + y) % 8 == 0 ? Rgb{40, 46, 80} : Rgb{26, 30, 58};
}

void markCell(Raster& r, const Cell& c, bool won) {
    const int cx = c.x + c.w / 2, cy = c.y + c.h / 2, rad = std::min(c.w, c.h) / 2 - 1;
    if (won) {
        r.disc(cx, cy, rad, Rgb{120, 84, 16});
        r.disc(cx, cy, rad - 1, Rgb{248, 200, 48});
        r.disc(cx - 1, cy - 1, rad / 3, Rgb{255, 244, 180});
    } else {
        r.disc(cx, cy, rad, Rgb{110, 110, 120});
        r.disc(cx, cy, rad - 2, Rgb{52, 52, 60});
    }
}

void railCell(Raster& r, const Cell& c, CellStyle style) {
    r.fill(c.x, c.y, c.w, c.h, kPanel);
    const int top = c.y + c.h / 2 - 2;
    r.fill(c.x, top, c.w, 1, kBorderDark);
    r.fill(c.x, top + 1, c.w, 2, Rgb{96, 100, 140});
    r.fill(c.x, top + 3, c.w, 1, kBorderLight);
    if (style == CellStyle::RailLeft) r.fill(c.x + 2, c.y + 3, 2, c.h - 6, kBorderLight);
    if (style == CellStyle::RailRight) r.fill(c.x + c.w - 4, c.y + 3, 2, c.h - 6, kBorderLight);
}

void knobCell(Raster& r, const Cell& c) {
    r.fill(c.x + 1, c.y + 1, c.w - 2, c.h - 2, Rgb{236, 236, 244});
    r.outline(c.x, c.y, c.w, c.h, kBorderDark);
    r.fill(c.x + 2, c.y + c.h / 2 - 1, c.w - 4, 2, Rgb{200, 60, 60});
}

// On a sheet without colour key the arrow sits on the panel colour.
void pointerCell(Raster& r, const Cell& c, bool keyed) {
    if (!keyed) r.fill(c.x, c.y, c.w, c.h, kPanel);
    const int cy = c.y + c.h / 2, n = c.w / 2;
    for (int i = 0; i < n; i++) { // a triangle whose tip points right, outlined dark
        const int half = n - 1 - i;
        r.fill(c.x + 2 + i, cy - half - 1, 1, 2 * half + 3, kBorderDark);
        if (i > 0 && half > 0) r.fill(c.x + 2 + i, cy - half, 1, 2 * half + 1, Rgb{252, 236, 120});
    }
}

// Cells carry no numbers: whatever the game draws of a sheet shows in play.
void plainCell(Raster& r, const Cell& c, Rgb col, bool keyed = true) {
    switch (c.style) {
    case CellStyle::Outline:
        r.outline(c.x, c.y, c.w, c.h, col);
        r.outline(c.x + 1, c.y + 1, c.w - 2, c.h - 2, col);
        return;
    case CellStyle::MarkOn:
    case CellStyle::MarkOff:
        markCell(r, c, c.style == CellStyle::MarkOn);
        return;
    case CellStyle::RailLeft:
    case CellStyle::RailMiddle:
    case CellStyle::RailRight:
        railCell(r, c, c.style);
        return;
    case CellStyle::Knob:
        knobCell(r, c);
        return;
    case CellStyle::Pointer:
        pointerCell(r, c, keyed);
        return;
    case CellStyle::Fish:
        drawFishCell(r, c);
        return;
    case CellStyle::Numbered:
        break;
    }
    r.fill(c.x, c.y, c.w, c.h, col);
    if (c.w > 2 && c.h > 2) r.outline(c.x, c.y, c.w, c.h, darker(col));
}

void figureCell(Raster& r, const Cell& c, Rgb body) {
    if (c.w < 10 || c.h < 10) {
        plainCell(r, c, body);
        return;
    }
    const int rad = std::max(2, std::min(c.w, c.h) / 5);
    const int cx = c.x + c.w / 2, cy = c.y + rad + 1;
    const int bx = c.x + c.w / 4, bw = std::max(4, c.w - c.w / 2);
    const int by = cy + rad, bh = c.y + c.h - 1 - by;
    r.fill(bx, by, bw, bh, body);
    r.outline(bx, by, bw, bh, darker(body));
    const Rgb skin{236, 196, 150}, hair{96, 60, 30};
    r.disc(cx, cy, rad, c.facing == 0 ? hair : skin);
    switch (c.facing) {
    case 0: // seen from behind
        break;
    case 1:
        r.put(cx - rad / 2 - 1, cy, kInk);
        r.put(cx + rad / 2 + 1, cy, kInk);
        break;
    case 2:
        r.put(cx - rad / 2 - 1, cy, kInk);
        r.put(cx - rad - 1, cy + 1, skin);
        break;
    default:
        r.put(cx + rad / 2 + 1, cy, kInk);
        r.put(cx + rad + 1, cy + 1, skin);
        break;
    }
    // An arrow on the chest says the facing when the face is too small to read.
    const int ax = cx, ay = by + 4;
    const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
    const int f = c.facing & 3;
    for (int k = -2; k <= 2; k++)
        r.put(ax + dx[f] * k, ay + dy[f] * k, kWhite);
    const int tx = ax + dx[f], ty = ay + dy[f]; // one step back from the tip
    r.put(tx - dy[f], ty + dx[f], kWhite);
    r.put(tx + dy[f], ty - dx[f], kWhite);
}

void bladeCell(Raster& r, const Cell& c, int index) {
    static const int kDx[] = {0, 1, 1, 1, 0, -1, -1, -1}, kDy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const int d = (index * 3) % 8;
    const int len = std::min(c.w, c.h) / 2 - 1;
    const int cx = c.x + c.w / 2, cy = c.y + c.h / 2;
    const Rgb steel{210, 214, 228};
    for (int o = -1; o <= 1; o++) {
        Rgb col = o == 0 ? steel : Rgb{90, 90, 110};
        r.line(cx - kDx[d] * len + (kDy[d] != 0 ? o : 0), cy - kDy[d] * len + (kDy[d] == 0 ? o : 0),
               cx + kDx[d] * len + (kDy[d] != 0 ? o : 0), cy + kDy[d] * len + (kDy[d] == 0 ? o : 0),
               col);
    }
    r.line(cx - kDx[d] * len, cy - kDy[d] * len, cx + kDx[d] * len, cy + kDy[d] * len, steel);
}

// A 3 by 3 block of 16 by 16 tiles: corners, edges and the inside of a panel.
// Every pixel takes its look from its distance to the block's outer side, so a
// corner tile turns the border round its corner and an edge tile borders only
// its own side: any panel laid out from these tiles is one clean frame.
void frameBlock(Raster& r, const FrameBlock& f, bool keyed) {
    for (int y = 0; y < 48; y++)
        for (int x = 0; x < 48; x++) {
            const int t = std::min(std::min(x, y), std::min(47 - x, 47 - y));
            Rgb c = kPanel;
            if (t == 0 || (f.banner && x >= 16 && x < 32 && y >= 16 && y < 32)) {
                if (t == 0 && keyed) {
                    r.clear(f.x + x, f.y + y, 1, 1, kKey); // what lies behind shows round it
                    continue;
                }
                c = backdrop(x, y);
            } else if (t <= 4) {
                c = t == 1 || t == 4 ? kBorderDark : kBorderLight;
            }
            r.put(f.x + x, f.y + y, c);
        }
    if (f.plateW <= 2 || f.plateH <= 2) return;
    const int px = f.x + f.plateX, py = f.y + f.plateY, w = f.plateW, h = f.plateH;
    r.fill(px, py, w, h, Rgb{72, 80, 150});
    r.fill(px + 1, py + 1, w - 2, 1, Rgb{150, 158, 210}); // lit from the top left
    r.fill(px + 1, py + 1, 1, h - 2, Rgb{150, 158, 210});
    r.fill(px + 1, py + h - 2, w - 2, 1, Rgb{34, 38, 84});
    r.fill(px + w - 2, py + 2, 1, h - 3, Rgb{34, 38, 84});
    r.outline(px, py, w, h, kBorderDark);
}

// Two seamless layers side by side, each repeating every `period` pixels: the
// left one fills the screen, the right one lies behind the text window and is
// kept dark so the white letters read. The keyed sheet is an upper layer of
// sparse motifs; the opaque one a lower layer of soft checks.
void scrollLayers(Raster& r, const Picture& p) {
    const int P = p.period, half = r.width() / 2;
    for (int y = 0; y < r.height(); y++)
        for (int x = 0; x < r.width(); x++) {
            const bool window = x >= half;
            const int lx = x % P, ly = y % P;
            if (p.keyed) {
                const int d = std::abs(lx - P / 2) + std::abs(ly - P / 2);
                if (!window && d <= P / 8)
                    r.put(x, y, d == P / 8 ? Rgb{120, 200, 220} : Rgb{236, 248, 255});
                else if (window && d == 0)
                    r.put(x, y, Rgb{96, 104, 150});
            } else {
                const bool check = (lx < P / 2) != (ly < P / 2);
                Rgb c = window ? (check ? Rgb{22, 26, 52} : Rgb{30, 34, 64})
                               : (check ? Rgb{64, 128, 136} : Rgb{84, 152, 156});
                r.put(x, y, c);
            }
        }
}

void fontSheet(Raster& r, bool accents) {
    auto glyph = [&](char ch, int x, int y) {
        const Glyph* g = glyphFor(ch);
        if (!g) return;
        const int top = y + 3;
        // A dark shadow below and to the right keeps the letters readable on light
        // ground; it stays inside the five columns so neighbours never touch.
        for (int row = 0; row < kGlyphRows; row++)
            for (int col = 0; col < kGlyphCols; col++)
                if (g->rows[row][col] == '#') {
                    r.put(x + col, top + row + 1, kInk);
                    if (col + 1 < kGlyphCols) r.put(x + col + 1, top + row + 1, kInk);
                }
        r.text(x, top, std::string(1, ch), kWhite);
    };
    for (int n = 0; n < 26; n++)
        glyph(char('A' + n), n % 10 * 16 + 6, n / 10 * 16 + 2);
    const char* afterCaps = "-.,";
    for (int k = 0; k < 3; k++)
        glyph(afterCaps[k], 102 + 16 * k, 34);
    for (int n = 0; n < 26; n++)
        glyph(char('a' + n), n % 10 * 16 + 4, n / 10 * 16 + 52);
    for (int n = 0; n < 10; n++)
        glyph(char('0' + n), n % 5 * 16 + 3, n / 5 * 16 + 103);
    const char* punct = "!?()':%";
    const int px[] = {3, 19, 35, 51, 67, 83, 101};
    for (int k = 0; k < 7; k++)
        glyph(punct[k], px[k], 135);
    const char* signs = "@+=/<>";
    const int sx[] = {4, 20, 36, 52, 84, 100};
    for (int k = 0; k < 6; k++)
        glyph(signs[k], sx[k], 151);
    // The cells the dialogue box reads for them.
    if (accents)
        for (int n = 0; kAccents[n]; n++)
            glyph(kAccents[n], n % kAccentsParRang * 16 + kAccentsX,
                  n / kAccentsParRang * 16 + kAccentsY);

    // Frame pieces of the dialogue box: a light line with dark borders, 2 pixels
    // in from the box's outer side; the corners join the edges in an L.
    const Rgb light{236, 228, 190}, dark{24, 24, 48};
    auto hline = [&](int x0, int x1, int y) {
        for (int i = x0; i <= x1; i++) {
            r.put(i, y, dark);
            r.put(i, y + 1, light);
            r.put(i, y + 2, light);
            r.put(i, y + 3, dark);
        }
    };
    auto vline = [&](int x, int y0, int y1) {
        for (int j = y0; j <= y1; j++) {
            r.put(x, j, dark);
            r.put(x + 1, j, light);
            r.put(x + 2, j, light);
            r.put(x + 3, j, dark);
        }
    };
    hline(105, 110, 102); // top-left corner
    vline(105, 102, 107);
    hline(112, 127, 102); // top edge
    hline(129, 134, 102); // top-right corner
    vline(131, 102, 107);
    vline(105, 109, 124); // left edge
    vline(131, 109, 124); // right edge
    hline(105, 110, 129); // bottom-left corner
    vline(105, 126, 132);
    hline(112, 127, 129); // bottom edge
    hline(129, 134, 129); // bottom-right corner
    vline(131, 126, 132);
    // Where the lines cross, the light wins so the corners read as one stroke.
    for (int cx : {105, 131})
        for (int cy : {102, 129})
            r.fill(cx + 1, cy + 1, 2, 2, light);
}

TileKind kindOf(const Program& prog, int v) {
    return prog.tileKind ? prog.tileKind(v) : TileKind::Plain;
}

void tile(Raster& r, int x, int y, int value, TileKind kind) {
    if (kind == TileKind::Open) return; // the sheet's transparent colour stays
    Rgb base;
    switch (kind) {
    case TileKind::Floor:
        base = Rgb{196, 176, 136};
        break;
    case TileKind::Grass:
        base = Rgb{84, 156, 64};
        break;
    case TileKind::Torch:
        base = Rgb{120, 112, 108};
        break;
    case TileKind::Switch:
        base = Rgb{196, 176, 136};
        break;
    default:
        if (!groundBase(kind, base) && !terrainBase(kind, base) && !placeBase(kind, base) &&
            !sceneryBase(kind, base))
            base = cellColour("tile", value);
        break;
    }
    r.fill(x, y, 16, 16, base);
    drawTerrainFigure(r, x, y, kind);
    drawPlaceFigure(r, x, y, kind);
    drawSceneryFigure(r, x, y, kind);
    drawGroundFigure(r, x, y, kind);
    switch (kind) {
    case TileKind::Torch:
        r.fill(x + 6, y + 6, 4, 8, Rgb{90, 60, 40});
        r.disc(x + 8, y + 4, 2, Rgb{252, 160, 40});
        break;
    case TileKind::Switch: // a raised red button
        r.fill(x + 3, y + 5, 10, 8, Rgb{120, 40, 40});
        r.fill(x + 4, y + 3, 8, 8, Rgb{220, 70, 60});
        break;
    default:
        break;
    }
    // Clear below its beam: no grid edge.
    if (kind == TileKind::Lintel || kind == TileKind::WallTop) return;
    // Top and left edge darker, so the grid of a map reads as tiles.
    r.fill(x, y, 16, 1, darker(base));
    r.fill(x, y, 1, 16, darker(base));
}

void screen(Raster& r, const Picture& p) {
    const int W = r.width(), H = r.height();
    uint32_t h = nameHash(p.path);
    Rgb top = hsv(h % 360, 0.5, 0.55), bottom = hsv((h / 360) % 360, 0.6, 0.25);
    if (p.keyed) {
        // Drawn over other pictures: a plate on the transparent colour.
        r.fill(8, 8, W - 16, H - 16, top);
        r.outline(8, 8, W - 16, H - 16, kWhite);
    } else {
        for (int y = 0; y < H; y++)
            r.fill(0, y, W, 1, mix(top, bottom, y, H));
        for (int x = 0; x < W; x += 32)
            r.fill(x, 0, 1, H, mix(top, kInk, 1, 3));
        for (int y = 0; y < H; y += 32)
            r.fill(0, y, W, 1, mix(top, kInk, 1, 3));
    }
    // Only the front end's screens say their name; one seen in play is a backdrop.
    if (p.path.compare(0, 13, "images/logos/") != 0) return;
    std::string name = p.path.substr(p.path.find('/') + 1);
    int scale = Raster::textWidth(name, 2) <= W - 24 ? 2 : 1;
    // Near the top, where the title plate and the text windows leave it visible.
    int tx = (W - Raster::textWidth(name, scale)) / 2, ty = std::min(24, (H - 9 * scale) / 2);
    r.text(tx + 1, ty + 1, name, kInk, scale);
    r.text(tx, ty, name, kWhite, scale);
}

void digitsSheet(Raster& r) {
    auto digit = [&](char ch, int x, int y, Rgb c) {
        r.text(x + 2, y + 1, std::string(1, ch), kInk);
        r.text(x + 1, y, std::string(1, ch), c);
    };
    for (int d = 0; d < 10; d++) {
        digit(char('0' + d), d % 5 * 8, d / 5 * 8, kWhite);
        digit(char('0' + d), d % 5 * 8, d / 5 * 8 + 16, Rgb{252, 208, 48});
    }
    digit(':', 40, 0, kWhite);
    digit(':', 40, 16, Rgb{252, 208, 48});
}

void weather(Raster& r, const Picture& p, bool snow) {
    Sequence rnd(nameHash(p.path));
    const int n = snow ? 260 : 180;
    for (int k = 0; k < n; k++) {
        int x = rnd.below(r.width()), y = rnd.below(r.height());
        if (snow) {
            r.fill(x, y, 1 + rnd.below(2), 1 + rnd.below(2), kWhite);
        } else {
            r.line(x, y, x - 2, y + 6, Rgb{176, 188, 220});
        }
    }
}

void shade(Raster& r) {
    const double k = 2 * 3.14159265358979323846 / 256;
    for (int y = 0; y < r.height(); y++)
        for (int x = 0; x < r.width(); x++) {
            double v = std::sin(x * k * 3) * std::cos(y * k * 2) + std::sin((x + y) * k * 5) * 0.5;
            int t = int((v + 1.5) * 24);
            r.put(x, y, Rgb{uint8_t(10 + t / 3), uint8_t(40 + t), uint8_t(16 + t / 3)});
        }
}

} // namespace

Raster drawPicture(const Picture& p, const Program& prog) {
    const int W = roundUp16(p.w), H = roundUp16(p.h);
    Rgb back = kKey;
    if (p.look == Look::Icon)
        back = Rgb{0, 0, 0};
    else if (!p.keyed)
        back = Rgb{36, 36, 44};
    Raster r(W, H, back);
    Picture q = p;
    if (q.cells.empty()) addGrid(q, 0, 0, 16, 16, W / 16, H / 16);
    if (p.draw) {
        p.draw(r);
        return r;
    }
    switch (p.look) {
    case Look::Cells:
        for (size_t i = 0; i < q.cells.size(); i++)
            plainCell(r, q.cells[i], cellColour(p.path, int(i)), p.keyed);
        break;
    case Look::Figures:
        for (size_t i = 0; i < q.cells.size(); i++) {
            Rgb body = p.tint == Rgb{0, 0, 0} ? cellColour(p.path, int(i)) : p.tint;
            figureCell(r, q.cells[i], body);
        }
        break;
    case Look::Blades:
        for (size_t i = 0; i < q.cells.size(); i++)
            bladeCell(r, q.cells[i], int(i));
        break;
    case Look::Frames:
        for (size_t i = 0; i < p.cells.size(); i++)
            plainCell(r, p.cells[i], cellColour(p.path, int(i)), p.keyed);
        for (const FrameBlock& f : p.frames)
            frameBlock(r, f, p.keyed);
        break;
    case Look::Pattern:
        scrollLayers(r, p);
        break;
    case Look::Screen:
        screen(r, p);
        break;
    case Look::Font:
    case Look::FontAccents:
        fontSheet(r, p.look == Look::FontAccents);
        break;
    case Look::Tiles:
        for (int k = 0; k < (W / 16) * (H / 16); k++) {
            int v = p.firstTile + k;
            tile(r, k % (W / 16) * 16, k / (W / 16) * 16, v, kindOf(prog, v));
        }
        break;
    case Look::Digits:
        digitsSheet(r);
        break;
    case Look::Labels:
        for (size_t i = 0; i < q.cells.size(); i++) {
            const Cell& c = q.cells[i];
            Rgb col = cellColour(p.path, 0);
            r.fill(c.x + 1, c.y + 1, c.w - 2, c.h - 2, col);
            r.outline(c.x + 1, c.y + 1, c.w - 2, c.h - 2, kWhite);
            std::string s = i < p.labels.size() ? p.labels[i] : std::to_string(i);
            r.text(c.x + (c.w - Raster::textWidth(s)) / 2, c.y + 4, s, kWhite);
        }
        break;
    case Look::Rain:
        weather(r, p, false);
        break;
    case Look::Snow:
        weather(r, p, true);
        break;
    case Look::Shade:
        shade(r);
        break;
    case Look::Plan:
        for (const Cell& c : q.cells) {
            r.fill(c.x, c.y, c.w, c.h, Rgb{208, 196, 150});
            r.outline(c.x, c.y, c.w, c.h, Rgb{96, 80, 56});
        }
        break;
    case Look::Cover:
        for (const Cell& c : q.cells) {
            r.fill(c.x, c.y, c.w, c.h, Rgb{56, 56, 68});
            r.outline(c.x, c.y, c.w, c.h, Rgb{30, 30, 36});
        }
        break;
    case Look::Icon:
        if (prog.icon) prog.icon(r);
        break;
    case Look::WorldMap:
        if (prog.worldMap) prog.worldMap(r, p, prog);
        break;
    case Look::HeroBody:
    case Look::HeroSword:
    case Look::HeroShield:
    case Look::HeroSpin:
        drawHeroSheet(r, p);
        break;
    case Look::Shots:
        drawShots(r, p);
        break;
    case Look::Enemy:
        drawEnemySheet(r, q);
        break;
    case Look::Items:
        for (size_t i = 0; i < p.cells.size(); i++)
            if (p.cells[i].style != CellStyle::Numbered)
                plainCell(r, p.cells[i], cellColour(p.path, int(i)), p.keyed);
        break;
    }
    drawActorSheets(r, p);
    drawMenuSheets(r, p);
    drawItemSheets(r, p);
    if (prog.items)
        for (const ItemCell& c : prog.items())
            if (c.sheet == p.path) drawItem(r, c, p.keyed, kOpaqueBack);
    if (p.over) p.over(r);
    return r;
}
