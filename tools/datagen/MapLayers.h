#ifndef DATAGEN_MAPLAYERS_H
#define DATAGEN_MAPLAYERS_H

#include <cstddef>
#include <vector>

// A special cell that scripted content expects on the map (chests, doors,
// switches, torches, teleport pads, stairs). Written over the generated rooms.
struct SpecialCell {
    int cx, cy;
    int ground, walk, upper, content;
};

// The layers of one map as its file holds them: ground, upper tile and content
// by cell, walk codes by quarter cell. Writes outside the map are dropped and
// reads outside it answer 0.
class MapLayers {
  public:
    MapLayers(int cols, int rows);
    int cols() const { return c; }
    int rows() const { return r; }
    int motif(int x, int y) const { return at(ground, x, y, c, r); }
    int mur(int qx, int qy) const { return at(walk, qx, qy, 2 * c, 2 * r); }
    int air(int x, int y) const { return at(upper, x, y, c, r); }
    int contenu(int x, int y) const { return at(content, x, y, c, r); }
    void setMotif(int x, int y, int v) { put(ground, x, y, c, r, v); }
    void setMur(int qx, int qy, int v) { put(walk, qx, qy, 2 * c, 2 * r, v); }
    void setAir(int x, int y, int v) { put(upper, x, y, c, r, v); }
    void setContenu(int x, int y, int v) { put(content, x, y, c, r, v); }
    // A whole cell: its ground, its four quarters' walk code, its upper tile
    // (when above 0) and its content (when not 0).
    void setCell(const SpecialCell& s);

  private:
    static int at(const std::vector<int>& v, int x, int y, int w, int h) {
        return x >= 0 && y >= 0 && x < w && y < h ? v[size_t(x) * h + y] : 0;
    }
    static void put(std::vector<int>& v, int x, int y, int w, int h, int value) {
        if (x >= 0 && y >= 0 && x < w && y < h) v[size_t(x) * h + y] = value;
    }
    int c, r;
    std::vector<int> ground, walk, upper, content;
};

#endif
