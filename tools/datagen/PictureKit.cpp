// Shorthands for the program tables' picture lists.
#include "DataSet.h"

Picture pic(const std::string& path, int w, int h, Look look, bool keyed) {
    Picture p;
    p.path = path;
    p.w = w;
    p.h = h;
    p.look = look;
    p.keyed = keyed;
    return p;
}

Picture withCells(Picture p, std::initializer_list<Cell> cells) {
    p.cells.insert(p.cells.end(), cells);
    return p;
}

Picture grid(Picture p, int cw, int ch, int facingLayout) {
    addGrid(p, 0, 0, cw, ch, (roundUp16(p.w) + cw - 1) / cw, (roundUp16(p.h) + ch - 1) / ch,
            facingLayout);
    return p;
}

Picture labels(const std::string& path) {
    Picture p = pic(path, 32, 80, Look::Labels);
    addGrid(p, 0, 0, 32, 16, 1, 5);
    p.labels = {"+2", "+1", "0", "-1", "-2"};
    return p;
}

Picture panels(const std::string& path, int w, int h, bool keyed) {
    Picture p = pic(path, w, h, Look::Frames, keyed);
    p.frames = {FrameBlock{0, 0, true}, FrameBlock{0, 48}};
    return p;
}

void addTileSheets(std::vector<Picture>& v, const TileLayout& layout) {
    for (int n = 1; n <= layout.sheets; n++) {
        Picture p = pic("images/motifs/image" + std::to_string(n) + ".png", 640,
                        layout.tilesPerSheet / 40 * 16, Look::Tiles);
        p.firstTile = (n - 1) * layout.tilesPerSheet;
        v.push_back(p);
    }
}

std::string belowData(const std::string& path) {
    const std::string prefix = "data/";
    return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

