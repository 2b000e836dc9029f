// The current room of each kind of zone, the dungeon map's explored screens
// and the texts that entering a room opens.
#include "BrenmoorJeu.h"

#include <gtest/gtest.h>

namespace {

using Rect = JeuWorld::Rect;

struct CasSalle {
    int zone, cols, rows; // the map, in screens
    int x, y;             // the hero
    Rect salle;
};

} // namespace

TEST(MondeSalles, TheRoomOfEachKindOfZone) {
    const CasSalle cas[] = {
        // Outdoors: the whole map wherever the hero stands.
        {5, 9, 6, 40, 30, {0, 0, 2880, 1440}},
        {5, 9, 6, 2800, 1400, {0, 0, 2880, 1440}},
        // A dungeon: the hero's screen, or the block of screens that holds it.
        {15, 10, 4, 10, 10, {0, 0, 320, 240}},
        {15, 10, 4, 400, 300, {320, 240, 1280, 720}},
        {15, 10, 4, 1270, 710, {320, 240, 1280, 720}},
        {20, 13, 6, 2600, 1000, {2560, 960, 3200, 1440}},
        {20, 13, 6, 3100, 1400, {2560, 960, 3200, 1440}},
        {16, 14, 7, 3900, 1500, {3840, 1440, 4160, 1680}},
        // Caves: a screen, but cave 41's block.
        {30, 1, 1, 100, 100, {0, 0, 320, 240}},
        {41, 5, 2, 1000, 300, {960, 0, 1600, 480}},
        {41, 5, 2, 100, 300, {0, 240, 320, 480}},
        // Houses 48 and 53 are one room wherever the hero stands.
        {48, 2, 1, 500, 100, {0, 0, 640, 240}},
        {48, 2, 1, 700, 300, {0, 0, 640, 240}},
        {53, 1, 2, 100, 400, {0, 0, 320, 480}},
        {54, 1, 1, 100, 100, {0, 0, 320, 240}},
    };
    for (const CasSalle& c : cas) {
        JeuWorld w;
        w.ecrans(c.zone, c.cols, c.rows);
        w.nouvellePartie();
        w.va(c.zone, c.x, c.y);
        EXPECT_EQ(w.region(), c.salle) << "zone " << c.zone << " at " << c.x << ", " << c.y;
    }
}

TEST(MondeSalles, ADungeonRoomMarksEveryScreenOfItsBlockOnly) {
    JeuWorld w;
    w.ecrans(15, 10, 4);
    w.nouvellePartie();
    w.va(15, 400, 300);
    Joueur* h = w.heros();
    for (int c = 0; c < Monde::EXPLORE_COLONNES; c++)
        for (int r = 0; r < Monde::EXPLORE_LIGNES; r++)
            EXPECT_EQ(h->getExplore(0, c, r), c >= 1 && c <= 3 && r >= 1 && r <= 2)
                << c << ", " << r;
    // A room entered again stays marked, and the next room adds its own.
    w.va(15, 2900, 100);
    EXPECT_EQ(h->getExplore(0, 9, 0), 1);
    EXPECT_EQ(h->getExplore(0, 2, 2), 1);
}

TEST(MondeSalles, ExploredMarksStayInsideTheMapsGrid) {
    // A screen past column 19 or row 9 of a dungeon has no mark to set; the
    // last screen of the grid has.
    struct Cas {
        int x, y;
        bool marque;
        int c, r;
    } cas[] = {
        {19 * 320 + 10, 9 * 240 + 10, true, 19, 9},
        {20 * 320 + 10, 100, false, 0, 0},
        {100, 10 * 240 + 10, false, 0, 0},
    };
    for (const Cas& k : cas) {
        JeuWorld w;
        w.ecrans(17, 21, 11);
        w.nouvellePartie();
        w.va(17, k.x, k.y);
        int marques = 0;
        for (int c = 0; c < Monde::EXPLORE_COLONNES; c++)
            for (int r = 0; r < Monde::EXPLORE_LIGNES; r++)
                marques += w.heros()->getExplore(2, c, r);
        EXPECT_EQ(marques, k.marque ? 1 : 0) << k.x << ", " << k.y;
        if (k.marque) {
            EXPECT_EQ(w.heros()->getExplore(2, k.c, k.r), 1);
        }
    }
}

TEST(MondeSalles, CavesAndHousesMarkNothing) {
    for (int zone : {41, 48, 5}) {
        JeuWorld w;
        w.ecrans(zone, 5, 2);
        w.nouvellePartie();
        w.va(zone, 1000, 300);
        for (int d = 0; d < 14; d++)
            for (int c = 0; c < Monde::EXPLORE_COLONNES; c++)
                for (int r = 0; r < Monde::EXPLORE_LIGNES; r++)
                    ASSERT_EQ(w.heros()->getExplore(d, c, r), 0) << zone;
    }
}

TEST(MondeSalles, TheEntryTexts) {
    struct Cas {
        int zone, y, avancement, tutoriel, texte;
    } cas[] = {
        {29, 300, 0, 0, 197}, // the tutorial's first text in screen row 1
        {29, 100, 0, 0, 0},   // not in row 0
        {29, 300, 0, 1, 0},   // nor once the tutorial has moved on
        {1, 100, 0, 0, 172},  // the guide waits outdoors at progress 0
        {1, 100, 1, 0, 0},
    };
    for (const Cas& k : cas) {
        JeuWorld w;
        w.ecrans(1, 4, 3);
        w.ecrans(29, 1, 3);
        w.ecrans(30, 1, 1);
        w.nouvellePartie();
        w.va(30, 100, 100);
        w.jeu.setText(false);
        w.heros()->setAvancement(k.avancement);
        w.heros()->setTutoriel(k.tutoriel);
        w.va(k.zone, 100, k.y);
        EXPECT_EQ(w.texte(), k.texte) << k.zone << " y " << k.y;
    }
}

TEST(MondeSalles, TheFirstZoneLoadMarksButOpensNoRoomText) {
    // A slot saved in zone 29's second row: the world's first load opens no
    // tutorial text; a later entry there does.
    JeuWorld w;
    w.ecrans(29, 1, 3);
    w.jeu.setZone(29);
    {
        Joueur h(&w.jeu, 1);
        h.setX(100);
        h.setY(300);
        h.saveEmpl();
        ASSERT_TRUE(h.save());
    }
    w.nouvellePartie();
    EXPECT_EQ(w.heros()->getY(), 300);
    EXPECT_EQ(w.region(), (Rect{0, 240, 320, 480}));
    EXPECT_EQ(w.texte(), 0);
    w.va(29, 100, 300);
    EXPECT_EQ(w.texte(), 197);
}
