// Placeholder maps: outdoor land to walk around in, indoor screens as rooms
// joined by doorways, every arrival point free.
#include "DataSet.h"
#include "SoundWriter.h"

#include <algorithm>

namespace {

class Grid {
  public:
    Grid(int cols, int rows, int ground)
        : c(cols), r(rows), g(size_t(cols) * rows, ground), m(g.size(), 0) {}
    int cols() const { return c; }
    int rows() const { return r; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < c && y < r; }
    void set(int x, int y, int ground, int walk) {
        if (!inside(x, y)) return;
        g[idx(x, y)] = ground;
        m[idx(x, y)] = walk;
    }
    int ground(int x, int y) const { return g[idx(x, y)]; }
    int walk(int x, int y) const { return m[idx(x, y)]; }
    bool free(int x, int y) const { return inside(x, y) && walk(x, y) == 0; }

  private:
    size_t idx(int x, int y) const { return size_t(x) * r + y; }
    int c, r;
    std::vector<int> g, m;
};

constexpr int kScreenCols = 20, kScreenRows = 15;
constexpr int kFlowerRoll = 80; // bare blocks rolling this or more bear flowers

struct CellBox {
    int x0, y0, x1, y1;
};

// The cells under the hero standing at a point (his picture is 16 by 24).
CellBox heroCells(Point p) {
    return CellBox{p.x / 16, p.y / 16, (p.x + 15) / 16, (p.y + 23) / 16};
}

// What the hero acts on, in the blocks the scenery left empty: first the
// zone's signs and chests, spread over the map, then bushes, pots, stones of
// each weight, water, pits and, where it is cold, ice. No solid thing is
// wider than two cells, so the ways between the blocks stay open. Of the
// blocks left bare, some are kept for a bed of flowers.
void terrain(Grid& g, const ZoneMap& z, const MapTiles& t, const std::vector<Point>& spots,
             std::vector<SpecialCell>& content, std::vector<Point>& beds) {
    if (!t.bush || spots.empty()) return;
    Sequence rnd(uint32_t(z.zone) * 104729u + 5u);
    std::vector<bool> used(spots.size(), false);
    std::vector<SpecialCell> fixed; // the signs, then the chests, with their ids
    for (int id : z.signTexts)
        fixed.push_back(SpecialCell{0, 0, t.sign, 1, 0, id});
    for (int id : z.chestItems)
        fixed.push_back(SpecialCell{0, 0, t.chest, 1, 0, id});
    for (size_t k = 0; k < fixed.size(); k++) {
        const size_t s = k * spots.size() / fixed.size();
        if (used[s]) continue; // fewer spots than things to place
        SpecialCell c = fixed[k];
        c.cx = spots[s].x;
        c.cy = spots[s].y;
        g.set(c.cx, c.cy, c.ground, c.walk);
        content.push_back(c);
        used[s] = true;
    }
    // By roll out of 100: up to which roll, the patch's size, its tile and walk code.
    struct Patch {
        int upTo, w, h;
        int MapTiles::*tile;
        int walk;
        bool icyOnly;
    };
    static const Patch kPatches[] = {
        {18, 2, 1, &MapTiles::bush, 1, false},       {26, 1, 1, &MapTiles::bush, 1, false},
        {36, 1, 1, &MapTiles::pot, 1, false},        {42, 1, 1, &MapTiles::stone, 1, false},
        {47, 1, 1, &MapTiles::heavyStone, 1, false}, {54, 2, 2, &MapTiles::shallow, 0, false},
        {59, 2, 2, &MapTiles::deep, 12, false},      {62, 1, 1, &MapTiles::pit, -1, false},
        {75, 3, 3, &MapTiles::ice, 13, true},
    };
    for (size_t s = 0; s < spots.size(); s++) {
        if (used[s]) continue;
        const int roll = rnd.below(100);
        if (roll >= kFlowerRoll) beds.push_back(spots[s]);
        for (const Patch& p : kPatches) {
            if (roll >= p.upTo) continue;
            if (!p.icyOnly || z.icy)
                for (int j = 0; j < p.h; j++)
                    for (int i = 0; i < p.w; i++)
                        g.set(spots[s].x + i, spots[s].y + j, t.*p.tile, p.walk);
            break;
        }
    }
}

// Flowers change the look of bare grass only: what is walked on stays walked
// on, the tracks and the doors' surroundings stay as they are.
void flowerBeds(Grid& g, const ZoneMap& z, const MapTiles& t, const std::vector<Point>& beds) {
    if (!t.flowers) return;
    auto nearDoor = [&](int x, int y) {
        for (const Doorway& d : z.doorways)
            if (x >= d.cx - 2 && x <= d.cx + d.width + 1 && y >= d.cy - 2 && y <= d.cy + 2)
                return true;
        return false;
    };
    for (const Point& b : beds)
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 3; i++) {
                const int x = b.x + i, y = b.y + j;
                if (g.inside(x, y) && g.ground(x, y) == t.grass && g.walk(x, y) == 0 &&
                    !nearDoor(x, y))
                    g.set(x, y, t.flowers, 0);
            }
}

bool overlaps(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Buildings round the zone's doors, clear of the places, the landings, the
// actors, the signs and chests and the map's edges.
void buildings(Grid& g, const ZoneMap& z, const MapTiles& t,
               const std::vector<SpecialCell>& content) {
    if (z.doorways.empty() || !t.building.wall) return;
    auto reserved = [&](int x, int y) {
        if (x < 2 || y < 2 || x >= g.cols() - 2 || y >= g.rows() - 2) return true;
        for (const Box& b : z.keep)
            if (overlaps(x, y, b.x / 16, b.y / 16, (b.x + b.w - 1) / 16, (b.y + b.h - 1) / 16))
                return true;
        for (const Box& a : z.actors)
            if (overlaps(x, y, a.x / 16, a.y / 16, (a.x + a.w - 1) / 16, (a.y + a.h - 1) / 16))
                return true;
        for (const Point& p : z.clearPoints) {
            const CellBox b = heroCells(p);
            if (overlaps(x, y, b.x0, b.y0, b.x1, b.y1)) return true;
        }
        for (const SpecialCell& s : content)
            if (overlaps(x, y, s.cx, s.cy - 1, s.cx, s.cy + 1)) return true;
        for (const SpecialCell& s : z.special) // a counter is read from below
            if (overlaps(x, y, s.cx, s.cy, s.cx, s.cy + 1)) return true;
        return false;
    };
    Lot lot{g.cols(), g.rows(), reserved,
            [&](int x, int y, int tile, int walk) { g.set(x, y, tile, walk); }};
    layBuildings(z.doorways, lot, t.building);
}

void outdoor(Grid& g, const ZoneMap& z, const MapTiles& t, std::vector<SpecialCell>& content) {
    // Decoration on a coarse grid, a few cells apart so the hero walks around it,
    // and never near an edge (the edge exits), a landing point or a special cell.
    Sequence rnd(uint32_t(z.zone) * 7919u + 17u);
    auto nearLanding = [&](int x0, int y0, int x1, int y1) {
        for (const Point& p : z.clearPoints) {
            CellBox b = heroCells(p);
            if (x1 >= b.x0 - 3 && x0 <= b.x1 + 3 && y1 >= b.y0 - 3 && y0 <= b.y1 + 3) return true;
        }
        for (const Box& a : z.actors)
            if (x1 >= a.x / 16 - 1 && x0 <= (a.x + a.w - 1) / 16 + 1 && y1 >= a.y / 16 - 1 &&
                y0 <= (a.y + a.h - 1) / 16 + 1)
                return true;
        for (const SpecialCell& s : z.special)
            if (x1 >= s.cx - 2 && x0 <= s.cx + 2 && y1 >= s.cy - 2 && y0 <= s.cy + 2) return true;
        return false;
    };
    std::vector<Point> spots; // blocks left empty, for what the hero acts on
    for (int by = 3; by + 6 <= g.rows() - 3; by += 6)
        for (int bx = 3; bx + 6 <= g.cols() - 3; bx += 6) {
            const int roll = rnd.below(100);
            const int x = bx + 1 + rnd.below(3), y = by + 1 + rnd.below(3);
            if (roll >= 52) {
                if (!nearLanding(x, y, x + 2, y + 2)) spots.push_back(Point{x, y});
                continue;
            }
            const int size = roll >= 42 ? 2 : 1;
            if (nearLanding(x, y, x + size - 1, y + size - 1)) continue;
            const int tileV = roll < 10 && t.hedge ? t.hedge
                              : roll < 30              ? t.tree
                              : roll < 42              ? t.rock
                                                       : t.pond;
            for (int j = 0; j < size; j++)
                for (int i = 0; i < size; i++)
                    g.set(x + i, y + j, tileV, 1);
        }
    std::vector<Point> beds;
    terrain(g, z, t, spots, content, beds);
    buildings(g, z, t, content);
    // The fronts of the doors are the doors' ways out, free ground as the
    // places will leave them.
    for (const Spot& e : z.pathEnds)
        if (g.inside(e.x, e.y) && !g.free(e.x, e.y)) g.set(e.x, e.y, t.grass, 0);
    std::vector<Spot> ends = z.pathEnds;
    ends.insert(ends.end(), z.edgeEnds.begin(), z.edgeEnds.end());
    if (t.path)
        layPaths(ends, Field{g.cols(), g.rows(), [&](int x, int y) { return g.free(x, y); },
                                   [&](int x, int y) { return g.ground(x, y) == t.grass; },
                                   [&](int x, int y) { g.set(x, y, t.path, 0); }});
    for (const EdgeWall& w : z.walls) {
        const int a = w.from / 16, b = w.to / 16;
        for (int k = a; k <= b; k++) {
            switch (w.edge) {
            case 'L':
                g.set(0, k, t.wall, 1);
                break;
            case 'R':
                g.set(g.cols() - 1, k, t.wall, 1);
                break;
            case 'T':
                g.set(k, 0, t.wall, 1);
                break;
            default:
                g.set(k, g.rows() - 1, t.wall, 1);
                break;
            }
        }
    }
    flowerBeds(g, z, t, beds);
}

void indoor(Grid& g, const ZoneMap& z, const MapTiles& t) {
    const int sc = g.cols() / kScreenCols, sr = g.rows() / kScreenRows;
    for (int x = 0; x < g.cols(); x++)
        for (int y = 0; y < g.rows(); y++) {
            const int lx = x % kScreenCols, ly = y % kScreenRows;
            if (lx < 2 || lx >= kScreenCols - 2 || ly < 2 || ly >= kScreenRows - 2)
                g.set(x, y, t.wall, 1);
        }
    auto open = [&](int x, int y) { g.set(x, y, t.floor, 0); };
    for (const Box& a : z.actors) // an actor placed against a wall gets its floor
        for (int x = a.x / 16; x <= (a.x + a.w - 1) / 16; x++)
            for (int y = a.y / 16; y <= (a.y + a.h - 1) / 16; y++)
                open(x, y);
    for (int i = 0; i < sc; i++)
        for (int j = 0; j < sr; j++) {
            if (i + 1 < sc)
                for (int y = j * kScreenRows + 6; y <= j * kScreenRows + 8; y++)
                    for (int x = i * kScreenCols + 18; x <= i * kScreenCols + 21; x++)
                        open(x, y);
            if (j + 1 < sr)
                for (int x = i * kScreenCols + 9; x <= i * kScreenCols + 10; x++)
                    for (int y = j * kScreenRows + 13; y <= j * kScreenRows + 16; y++)
                        open(x, y);
        }
    for (char side : z.outerExits) {
        if (side == 'L')
            for (int y = 6; y <= 8; y++)
                open(0, y), open(1, y);
        else if (side == 'T')
            for (int x = 9; x <= 10; x++)
                open(x, 0), open(x, 1);
    }
    for (const Point& p : z.arrivals) {
        CellBox b = heroCells(p);
        b.x1 = std::min(b.x1, g.cols() - 1);
        b.y1 = std::min(b.y1, g.rows() - 1);
        bool joined = false; // does the spot already touch free floor?
        for (int x = b.x0 - 1; x <= b.x1 + 1; x++)
            for (int y = b.y0 - 1; y <= b.y1 + 1; y++) {
                const bool inBox = x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
                const bool corner = (x < b.x0 || x > b.x1) && (y < b.y0 || y > b.y1);
                if (!corner && g.free(x, y) && !inBox) joined = true;
                if (inBox && g.free(x, y)) joined = true;
            }
        for (int x = b.x0; x <= b.x1; x++)
            for (int y = b.y0; y <= b.y1; y++)
                open(x, y);
        const int screenTop = p.y / 240 * kScreenRows, ly = p.y % 240;
        if (ly >=
            176) // a bottom doorway: the gap runs through the wall, out of the map on its last row
            for (int x = b.x0; x <= b.x1; x++)
                for (int y = b.y1; y < screenTop + kScreenRows; y++)
                    open(x, y);
        if (ly < 48)
            for (int x = b.x0; x <= b.x1; x++)
                for (int y = screenTop; y <= b.y0; y++)
                    open(x, y);
        if (!joined) // a spot inside a wall: dig towards the nearer room
            for (int y = b.y0; y <= b.y1; y++) {
                int left = b.x0 - 1, right = b.x1 + 1;
                while (left >= 0 && !g.free(left, y) && b.x0 - left <= 6)
                    left--;
                while (right < g.cols() && !g.free(right, y) && right - b.x1 <= 6)
                    right++;
                if (left >= 0 && g.free(left, y))
                    for (int x = left + 1; x < b.x0; x++)
                        open(x, y);
                else if (right < g.cols() && g.free(right, y))
                    for (int x = b.x1 + 1; x < right; x++)
                        open(x, y);
            }
    }
}

void append(std::string& out, int v) {
    out += std::to_string(v);
}

} // namespace

std::string mapText(const ZoneMap& z, const Program& prog) {
    const MapTiles& t = prog.tiles;
    Grid g(z.w / 16, z.h / 16, z.outdoor ? t.grass : t.floor);
    std::vector<SpecialCell> content;
    if (z.outdoor)
        outdoor(g, z, t, content);
    else
        indoor(g, z, t);
    // The map's layers as the program reads them, so the zone's places are
    // drawn by the program's own writers.
    const int cols = std::min(g.cols(), prog.layout.gridCells),
              rows = std::min(g.rows(), prog.layout.gridCells);
    MapLayers l(cols, rows);
    for (int x = 0; x < cols; x++)
        for (int y = 0; y < rows; y++)
            l.setCell(SpecialCell{x, y, g.ground(x, y), g.walk(x, y), 0, 0});
    for (const SpecialCell& s : content)
        l.setCell(s);
    for (const SpecialCell& s : z.special)
        l.setCell(s);
    if (z.places) z.places(l, z, t);
    std::string out;
    out.reserve(size_t(cols) * rows * 12 + 32);
    append(out, z.w);
    out += ' ';
    append(out, z.h);
    out += '\n';
    for (int x = 0; x < cols; x++)
        for (int y = 0; y < rows; y++) {
            append(out, l.motif(x, y));
            for (int q = 0; q < 4; q++) {
                out += ' ';
                append(out, l.mur(2 * x + q % 2, 2 * y + q / 2));
            }
            out += '\n';
        }
    for (auto layer : {&MapLayers::air, &MapLayers::contenu}) {
        std::string list;
        int n = 0;
        for (int x = 0; x < cols; x++)
            for (int y = 0; y < rows; y++)
                if (const int v = (l.*layer)(x, y)) {
                    list += std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(v) + "\n";
                    n++;
                }
        append(out, n);
        out += '\n';
        out += list;
    }
    return out;
}
