// Every map of the data set as the build lays it out: it loads into the grid
// and every tile it shows, at every animation frame, lies inside its sheet.
#include "BrenmoorJeu.h"

#include "TileSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

TEST(RunFolder, EveryMapLoadsAndDrawsInsideItsSheets) {
    JeuWorld w;
    // The parent directories must exist before the links are made, and the links before the sheets
    // are opened by their relative paths.
    fs::create_directories("data/images");
    fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "map", "data/map");
    fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "images" / "motifs",
                       "data/images/motifs");
    std::unique_ptr<TileSheet> feuilles[kFeuilles];
    for (int k = 0; k < kFeuilles; k++)
        feuilles[k].reset(new TileSheet(
            ("data/images/motifs/image" + std::to_string(k + 1) + ".png").c_str(), 16));
    // A tile number splits into a sheet and a place in it, 40 tiles to a row. Place 45 starts at
    // pixel 80, 16, so its sheet must measure at least 96 by 32. The range test comes first
    // because the quotient indexes feuilles.
    auto dansSaFeuille = [&feuilles](int v) {
        if (v < 0 || v >= kFeuilles * kTuilesParFeuille) return false;
        const int t = v % kTuilesParFeuille;
        const TileSheet& f = *feuilles[v / kTuilesParFeuille];
        return 16 * (t % 40) + 16 <= f.getW() && 16 * (t / 40) + 16 <= f.getH();
    };

    w.nouvellePartie();
    for (int zone = 1; zone <= 71; zone++) {
        w.va(zone, 152, 100);
        Monde* m = w.monde();
        const int lw = m->getLargeur(), lh = m->getHauteur();
        ASSERT_TRUE(fs::exists("data/map/carte" + std::to_string(zone) + ".map")) << zone;
        EXPECT_GE(lw, 320) << zone;
        EXPECT_GE(lh, 240) << zone;
        EXPECT_EQ(lw % 320, 0) << zone;
        EXPECT_EQ(lh % 240, 0) << zone;
        int hors = 0;
        for (int x = 0; x < lw; x += 16)
            for (int y = 0; y < lh; y += 16)
                for (int f = 0; f < 60; f++) {
                    // The ground value is checked whatever it is, so a negative one counts as
                    // outside; an air value of 0 or less is passed over.
                    if (!dansSaFeuille(Monde::tuileAnimee(m->motifValue(x, y), f))) hors++;
                    const int u = m->motifAirValue(x, y);
                    if (u > 0 && !dansSaFeuille(Monde::tuileAirAnimee(u, f))) hors++;
                }
        EXPECT_EQ(hors, 0) << "zone " << zone;
        // Drawn at both corners of the map.
        w.jeu.setText(false);
        w.frames(1);
        w.va(zone, lw - 24, lh - 30);
        w.jeu.setText(false);
        w.frames(1);
        // Near the right edge the view stops 320 pixels short of the limit: 320 for an outdoor map
        // 640 wide.
        EXPECT_EQ(w.jeu.getPhg(0), (w.jeu.isDehors() ? lw : w.region().x2) - 320) << zone;
    }
}
