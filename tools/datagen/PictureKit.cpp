// Shorthands for the program tables' lists of pictures, sounds, tunes and zones.
#include "DataSet.h"

// Builds the descriptions that program tables are made of: pic fills the common fields, and the
// other picture helpers start from it and add cells, labels or frames. Pictures are passed and
// returned by value, so calls nest and no caller's copy changes, while the add functions append to
// the caller's vector. No image or sound file is opened here.
Picture pic(const std::string& path, int w, int h, Look look, bool keyed) {
    Picture p;
    p.path = path;
    p.w = w;
    p.h = h;
    p.look = look;
    p.keyed = keyed;
    return p;
}

// Appends, so cells already present stay in front.
Picture withCells(Picture p, std::initializer_list<Cell> cells) {
    p.cells.insert(p.cells.end(), cells);
    return p;
}

Picture grid(Picture p, int cw, int ch, int facingLayout) {
    // Adding the cell size less one rounds the counts up, so a partial cell at the edge still
    // counts: a rounded width of 80 with cells of 16 gives 95 / 16 = 5 columns.
    addGrid(p, 0, 0, cw, ch, (roundUp16(p.w) + cw - 1) / cw, (roundUp16(p.h) + ch - 1) / ch,
            facingLayout);
    return p;
}

Picture labels(const std::string& path) {
    Picture p = pic(path, 32, 80, Look::Labels);
    // Five rows of 16 fill the height of 80, one for each label below.
    addGrid(p, 0, 0, 32, 16, 1, 5);
    p.labels = {"+2", "+1", "0", "-1", "-2"};
    return p;
}

Picture panels(const std::string& path, int w, int h, bool keyed) {
    Picture p = pic(path, w, h, Look::Frames, keyed);
    // Replaces any frames; the second block starts 48 rows below the first.
    p.frames = {FrameBlock{0, 0, true}, FrameBlock{0, 48}};
    return p;
}

void addTileSheets(std::vector<Picture>& v, const TileLayout& layout) {
    for (int n = 1; n <= layout.sheets; n++) {
        // File numbers start at 1 but tile numbers at 0. A sheet is 640 wide, 40 tiles of 16, so
        // 1200 tiles give 1200 / 40 * 16 = 480 rows. The division comes first, so a count that is
        // no multiple of 40 loses its last partial row.
        Picture p = pic("images/motifs/image" + std::to_string(n) + ".png", 640,
                        layout.tilesPerSheet / 40 * 16, Look::Tiles);
        p.firstTile = (n - 1) * layout.tilesPerSheet;
        v.push_back(p);
    }
}

std::string belowData(const std::string& path) {
    const std::string prefix = "data/";
    // Only a leading prefix is cut; a path without it, or shorter than it, comes back whole.
    return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}


Picture fontSheet() {
    return pic("images/texte/font.png", 158, 167, Look::Font);
}

// Describes the same path as fontSheet with a taller size and another look, so the two are
// alternatives for one list.
Picture fontSheetAccents() {
    return pic("images/texte/font.png", 158, 200, Look::FontAccents);
}

Picture heartsSheet() {
    return grid(pic("images/menu/coeur.png", 80, 16), 16, 16);
}

Picture textFrames() {
    Picture p = pic("images/menu/bord.png", 112, 48, Look::Frames);
    p.frames = {FrameBlock{0, 0}};
    // The two cells fill the width right of the frame block, 48 + 32 + 32 = 112.
    p.cells = {Cell{48, 0, 32, 32, 1, CellStyle::Outline}, Cell{80, 0, 32, 32, 1, CellStyle::Outline}};
    return p;
}

void addFrontEnd(std::vector<Picture>& v, int titleW, int titleH) {
    v.push_back(pic("images/logos/logo.png", 320, 240, Look::Screen, false));
    v.push_back(pic("images/logos/fond.png", 320, 240, Look::Screen, false));
    v.push_back(pic("images/logos/titre.png", titleW, titleH, Look::Screen, true));
    v.push_back(withCells(pic("images/logos/curseur.png", 16, 21),
                          {{0, 0, 16, 21, 1, CellStyle::Pointer}}));
    v.push_back(
        withCells(pic("images/logos/niveau.png", 8, 16), {{0, 0, 8, 16, 1, CellStyle::Knob}}));
    v.push_back(withCells(pic("images/logos/fee.png", 16, 16, Look::Cells, false),
                          {{0, 0, 16, 16, 1, CellStyle::Pointer}}));
    Picture lc = panels("images/logos/cadres.png", 48, 112, false);
    // The three rail pieces lie in rows 96 to 111, below both frame blocks, which is why the sheet
    // is 112 high.
    lc.cells = {Cell{0, 96, 16, 16, 1, CellStyle::RailLeft},
                Cell{16, 96, 16, 16, 1, CellStyle::RailMiddle},
                Cell{32, 96, 16, 16, 1, CellStyle::RailRight}};
    v.push_back(lc);
    Picture upper = pic("images/logos/fond1.png", 128, 64, Look::Pattern);
    // Set by hand because pic takes no period; the second pattern keeps the default.
    upper.period = 32;
    v.push_back(upper);
    v.push_back(pic("images/logos/fond2.png", 64, 32, Look::Pattern, false));
    for (int i = 1; i <= 5; i++)
        v.push_back(
            pic("images/logos/intro" + std::to_string(i) + ".png", 320, 111, Look::Screen, false));
    v.push_back(pic("images/logos/fin.png", 320, 240, Look::Screen, false));
    v.push_back(withCells(pic("images/logos/arbre.png", 48, 96), {{0, 0, 48, 96}}));
}

// Ids run from 0 to count - 1 and file is called once for each. An id in noisy outside that range
// has no effect.
std::vector<Sound> soundFiles(int count, std::string (*file)(int id),
                              std::initializer_list<int> noisy) {
    std::vector<Sound> v;
    for (int id = 0; id < count; id++) {
        bool noise = false;
        for (int n : noisy)
            noise = noise || n == id;
        v.push_back(Sound{belowData(file(id)), id, noise});
    }
    return v;
}

std::vector<std::string> tuneFiles(const std::vector<std::string>& files) {
    std::vector<std::string> v;
    for (const std::string& f : files)
        v.push_back(belowData(f));
    return v;
}

ZoneMap zoneOfScreens(int zone, int cols, int rows, bool outdoor) {
    ZoneMap z;
    z.zone = zone;
    // Sizes are in pixels, 320 by 240 a screen: 2 columns and 3 rows give 640 by 720.
    z.w = cols * 320;
    z.h = rows * 240;
    z.outdoor = outdoor;
    return z;
}

void addMapScreenSheets(std::vector<Picture>& v) {
    v.push_back(pic("images/carte/monde.png", 320, 240, Look::WorldMap, false));
    v.push_back(pic("images/carte/donjon.png", 320, 240, Look::Screen, false));
    v.push_back(labels("images/carte/level.png"));
    v.push_back(labels("images/carte/level2.png"));
    v.push_back(withCells(pic("images/carte/arlen.png", 14, 12), {{0, 0, 14, 12}}));
    // The two cells differ in size, so they are listed by hand instead of through grid.
    v.push_back(withCells(pic("images/carte/boussole.png", 16, 8), {{0, 0, 2, 2}, {2, 0, 8, 8}}));
}
