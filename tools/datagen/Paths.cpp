// Tracks between doors: a minimum spanning tree of the doors by their
// distance on the grid, each of its links walked on open ground.
#include "Paths.h"

#include <climits>
#include <cstdlib>
#include <queue>

namespace {

// Grows one connected group of doors from the first entry, adding the nearest outside door each
// round. The new link is tried as a bend across first, then down first, then as a breadth-first
// search, and each attempt signals failure with an empty list. The map is reached solely through
// the callbacks of Field, and only layPaths changes it.
int distance(Spot a, Spot b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Straight along one axis, then the other; empty when it crosses anything solid.
std::vector<Spot> bend(Spot a, Spot b, bool across, const Field& f) {
    std::vector<Spot> v;
    Spot c = a;
    // k refers to c.x or c.y, so stepping it moves c itself.
    auto step = [&](int& k, int to) {
        while (k != to) {
            k += k < to ? 1 : -1;
            if (!f.walkable(c.x, c.y)) return false;
            v.push_back(c);
        }
        return true;
    };
    v.push_back(c);
    if (!f.walkable(c.x, c.y)) return {};
    // The second leg runs only if the first got through, and starts from the corner it reached.
    if (across ? !(step(c.x, b.x) && step(c.y, b.y)) : !(step(c.y, b.y) && step(c.x, b.x)))
        return {};
    return v;
}

// The shortest way on walkable cells; empty when there is none.
std::vector<Spot> around(Spot a, Spot b, const Field& f) {
    if (!f.walkable(a.x, a.y) || !f.walkable(b.x, b.y)) return {};
    // Holds the cell each one was reached from; -1 means not reached yet.
    std::vector<int> from(size_t(f.cols) * f.rows, -1);
    auto id = [&](int x, int y) { return x * f.rows + y; };
    std::queue<Spot> todo;
    todo.push(a);
    // The start is its own parent, which is what stops the walk back.
    from[size_t(id(a.x, a.y))] = id(a.x, a.y);
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!todo.empty()) {
        const Spot c = todo.front();
        todo.pop();
        if (c.x == b.x && c.y == b.y) break;
        for (int k = 0; k < 4; k++) {
            const int x = c.x + dx[k], y = c.y + dy[k];
            // The bounds tests must precede the lookup in from.
            if (x < 0 || y < 0 || x >= f.cols || y >= f.rows || from[size_t(id(x, y))] >= 0 ||
                !f.walkable(x, y))
                continue;
            from[size_t(id(x, y))] = id(c.x, c.y);
            todo.push(Spot{x, y});
        }
    }
    if (from[size_t(id(b.x, b.y))] < 0) return {};
    std::vector<Spot> v;
    for (int k = id(b.x, b.y);; k = from[size_t(k)]) {
        // Undoes id; the list runs from b to a.
        v.push_back(Spot{k / f.rows, k % f.rows});
        if (k == from[size_t(k)]) break;
    }
    return v;
}

} // namespace

void layPaths(const std::vector<Spot>& ends, const Field& f) {
    if (ends.size() < 2) return;
    std::vector<bool> joined(ends.size(), false);
    joined[0] = true;
    for (size_t n = 1; n < ends.size(); n++) {
        size_t bi = 0, bj = 0;
        int best = INT_MAX;
        for (size_t i = 0; i < ends.size(); i++)
            for (size_t j = 0; j < ends.size(); j++)
                if (joined[i] && !joined[j] && distance(ends[i], ends[j]) < best) {
                    best = distance(ends[i], ends[j]);
                    bi = i;
                    bj = j;
                }
        joined[bj] = true;
        std::vector<Spot> way = bend(ends[bi], ends[bj], true, f);
        if (way.empty()) way = bend(ends[bi], ends[bj], false, f);
        if (way.empty()) way = around(ends[bi], ends[bj], f);
        // Cells that are walkable but not paintable are crossed unpaved. An empty way paves
        // nothing, yet the door stays joined.
        for (const Spot& c : way)
            if (f.paintable(c.x, c.y)) f.pave(c.x, c.y);
    }
}
