// The placeholder pictures of the shots: every frame the projectiles read shows
// a figure, and the frames of one run differ from each other.
#include "TidemereData.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// A run of equally spaced frames on one sheet: frame k has its corner at (x + k * dx, y + k * dy),
// and all its frames share the size w by h.
struct Suite {
    const char* file;
    int x, y, w, h; // the first frame
    int n, dx, dy;  // how many, and the step to the next
    // False lets frames of the run look alike; their bounds and ink are still checked.
    bool distinct;
};

// A sheet has several entries when its frames differ in size or are stepped both across and down.
// In bombe.png the eight frames from x = 16 end at 16 + 8 * 16 = 144, just where the single 32 by
// 32 frame begins.
const Suite kSuites[] = {
    {"images/objet/projectiles.png", 0, 0, 16, 16, 4, 16, 0, true},  // one per facing
    {"images/objet/projectiles.png", 0, 0, 16, 16, 4, 0, 16, false}, // the four rows
    {"images/objet/projectilesarg.png", 0, 0, 16, 16, 4, 16, 0, true},
    {"images/objet/projectilesfeu.png", 0, 0, 16, 16, 4, 16, 0, true},
    {"images/objet/projectilesglace.png", 0, 0, 16, 16, 4, 16, 0, true},
    {"images/objet/projectileslum.png", 0, 0, 16, 16, 4, 16, 0, true},
    {"images/objet/projectilesor.png", 0, 0, 16, 16, 4, 16, 0, true},
    {"images/objet/projectiles.png", 48, 32, 16, 16, 2, 0, 16, true}, // the stuck arrow shakes
    {"images/objet/grappin.png", 0, 0, 12, 12, 4, 12, 0, true},
    {"images/objet/grappin.png", 48, 0, 8, 8, 2, 0, 8, true},
    {"images/objet/bombe.png", 0, 8, 16, 16, 2, 16, 0, true},
    {"images/objet/bombe.png", 16, 8, 16, 16, 8, 16, 0, false},
    {"images/objet/bombe.png", 144, 0, 32, 32, 1, 0, 0, true},
    {"images/objet/magie.png", 0, 0, 17, 17, 7, 17, 0, true},
    {"images/objet/feu.png", 0, 0, 16, 16, 3, 16, 0, true},
    {"images/objet/plouf.png", 0, 0, 16, 16, 2, 16, 0, true},
    {"images/objet/buisson.png", 0, 0, 27, 43, 7, 27, 0, true},
    {"images/objet/buisson.png", 0, 0, 27, 43, 4, 0, 43, true},
    {"images/objet/Zzzz.png", 0, 0, 8, 16, 4, 8, 0, true},
    {"images/objet/naufrage.png", 0, 0, 32, 32, 5, 32, 0, true},
    {"images/objet/Wagon.png", 0, 0, 24, 26, 1, 0, 0, true},
    {"images/ennemi/explo.png", 0, 0, 28, 28, 7, 28, 0, true},
    {"images/arlen/exploLapin.png", 0, 0, 28, 28, 4, 28, 0, true},
    {"images/arlen/exploVael.png", 0, 0, 28, 28, 4, 28, 0, true},
    {"images/arlen/gel.png", 0, 0, 42, 36, 3, 42, 0, true},
    {"images/arlen/splash.png", 0, 0, 32, 32, 5, 32, 0, true},
};

// Copies the pixels row by row, so two frames of equal size are equal only if they match at each
// position. The caller must keep the rectangle inside the raster.
std::vector<Rgb> frame(const Raster& r, int x, int y, int w, int h) {
    std::vector<Rgb> v;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            v.push_back(r.at(i, j));
    return v;
}

// Counts the pixels that are not the key colour; a blank frame gives 0.
int ink(const std::vector<Rgb>& f) {
    int n = 0;
    for (const Rgb& c : f)
        n += !(c == kKey);
    return n;
}

} // namespace

TEST(ShotSheets, EveryFrameReadShowsAFigureOfItsOwn) {
    std::map<std::string, Raster> sheets;
    for (const Picture& p : kTidemere.pictures())
        if (p.look == Look::Shots) sheets.emplace(p.path, drawPicture(p, kTidemere));
    // The table names 20 different files, and each must be found below. With the count also at 20,
    // no Shots sheet is left out of the table: a new one fails here until the count is changed.
    EXPECT_EQ(sheets.size(), 20u);
    for (const Suite& run : kSuites) {
        auto it = sheets.find(run.file);
        ASSERT_NE(it, sheets.end()) << run.file;
        std::vector<std::vector<Rgb>> frames;
        for (int k = 0; k < run.n; k++) {
            const int x = run.x + k * run.dx, y = run.y + k * run.dy;
            // Bounds come before the pixels are read, and as ASSERT, so a short sheet ends the
            // test instead of being read past its edge. The fourth arrow starts at x = 48 and
            // needs a width of 64.
            ASSERT_LE(x + run.w, it->second.width()) << run.file;
            ASSERT_LE(y + run.h, it->second.height()) << run.file;
            frames.push_back(frame(it->second, x, y, run.w, run.h));
            EXPECT_GE(ink(frames.back()), 6) << run.file << " frame at " << x << ", " << y;
        }
        if (!run.distinct) continue;
        // Compares each pair once: seven frames make 21 comparisons, a single frame none.
        for (size_t a = 0; a < frames.size(); a++)
            for (size_t b = a + 1; b < frames.size(); b++)
                EXPECT_NE(frames[a], frames[b]) << run.file << " frames " << a << " and " << b;
    }
}

TEST(ShotSheets, EachArrowKindLooksItsOwn) {
    std::vector<std::vector<Rgb>> arrows;
    // The path test matches the plain arrow sheet and those with a suffix such as projectilesfeu.
    // The frame taken from each is the fourth of the top row.
    for (const Picture& p : kTidemere.pictures())
        if (p.look == Look::Shots && p.path.find("objet/projectiles") != std::string::npos)
            arrows.push_back(frame(drawPicture(p, kTidemere), 48, 0, 16, 16));
    // Without this count, an empty list would pass the loops below with nothing compared.
    ASSERT_EQ(arrows.size(), 6u);
    for (size_t a = 0; a < arrows.size(); a++)
        for (size_t b = a + 1; b < arrows.size(); b++)
            EXPECT_NE(arrows[a], arrows[b]);
}
