// The rooms of the dungeons and caves: the room of each place, the rooms
// explored, the floors, and what entering a room puts back.
#include "CaldrithWorld.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"

#include <gtest/gtest.h>

namespace {

// A world on zone z's map of cols by rows screens, the hero at (x, y).
struct SalleWorld : CaldrithWorld {
    void place(int zone, int cols, int rows, int x, int y) {
        carte(zone, cols, rows);
        jeu.init(1);
        jeu.getJoueur()->setX(x);
        jeu.getJoueur()->setY(y);
        jeu.setZone(zone);
        jeu.getMonde()->changeZone(zone);
    }
    Rect salle() {
        Monde* m = jeu.getMonde();
        return Rect{m->regionValue(0), m->regionValue(1), m->regionValue(2), m->regionValue(3)};
    }
};

} // namespace

TEST(MondeSalles, TheRoomOfEachPlaceByZone) {
    struct Cas {
        int zone, x, y;
        Rect salle;
    } const cas[] = {
        // Outdoors, at home and in the houses: the whole map.
        {1, 500, 500, {0, 0, 960, 1200}},
        {21, 100, 100, {0, 0, 320, 240}},
        {30, 100, 300, {0, 0, 320, 480}},
        // A screen no row names is a room of its own.
        {12, 100, 100, {0, 0, 320, 240}},
        {24, 100, 100, {0, 0, 320, 240}},
        {12, 700, 1000, {320, 960, 960, 1200}},
        {12, 400, 500, {320, 240, 960, 960}},
        // Narrower than its two screens.
        {12, 1650, 10, {1760, 0, 2080, 240}},
        {12, 2000, 100, {1760, 0, 2080, 240}},
        {13, 1300, 800, {1280, 720, 1600, 1200}},
        {14, 2300, 1300, {2240, 1200, 2560, 1680}},
        {14, 4000, 1300, {3840, 1200, 4160, 1680}}, // 2240 and more
        {14, 4200, 600, {4160, 480, 4480, 960}},
        {15, 1000, 100, {320, 0, 1280, 240}},
        {16, 1000, 1300, {960, 720, 1600, 1440}},
        {17, 700, 1700, {640, 1680, 960, 1920}},     // not a row's column: own screen
        {17, 1000, 1700, {960, 1680, 1280, 2160}},   // the row rule of any other column
        {17, 100, 1900, {0, 1680, 640, 2160}},
        {18, 2600, 100, {1920, 0, 2880, 240}},
        {19, 400, 1000, {320, 960, 640, 1440}},
        {20, 1700, 1500, {1600, 1440, 2240, 1680}},
        {20, 1650, 1000, {1600, 960, 1920, 1440}},
        {22, 100, 300, {0, 0, 320, 480}},
        {23, 700, 1000, {0, 480, 960, 1200}},
        {23, 1000, 500, {960, 240, 1280, 960}},
    };
    for (const Cas& c : cas) {
        SalleWorld w;
        w.place(c.zone, c.zone == 1 ? 3 : 16, c.zone == 1 ? 5 : 10, c.x, c.y);
        if (c.zone == 21 || c.zone == 24) w.place(c.zone, 1, 1, c.x, c.y);
        if (c.zone == 30) w.place(c.zone, 1, 2, c.x, c.y);
        EXPECT_EQ(w.salle(), c.salle) << "zone " << c.zone << " at " << c.x << "," << c.y;
    }
}

TEST(MondeSalles, EveryScreenOfTheRoomIsMarkedExploredAndNoneOutsideTheGrid) {
    SalleWorld w;
    w.place(16, 16, 10, 1000, 100); // (960, 0, 1600, 720): two by three screens
    Joueur* j = w.jeu.getJoueur();
    int marques = 0;
    for (int c = 0; c < Joueur::EXPLORE_W; c++)
        for (int l = 0; l < Joueur::EXPLORE_H; l++)
            marques += j->getExplore(4, c, l);
    EXPECT_EQ(marques, 6);
    for (int c : {3, 4})
        for (int l : {0, 1, 2})
            EXPECT_EQ(j->getExplore(4, c, l), 1) << c << "," << l;
    // A room past the 16 by 10 screens marks nothing, and caves keep no marks.
    const int hors[3][3] = {{14, 17 * 320 + 10, 11 * 240 + 10}, {17, 16 * 320 + 10, 100}, {22, 10, 10}};
    for (const auto& p : hors) {
        w.place(p[0], 20, 12, p[1], p[2]);
        j = w.jeu.getJoueur();
        int n = 0;
        for (int d = 0; d < Joueur::NB_DONJONS; d++)
            for (int c = 0; c < Joueur::EXPLORE_W; c++)
                for (int l = 0; l < Joueur::EXPLORE_H; l++)
                    n += j->getExplore(d, c, l);
        EXPECT_EQ(n, 0) << p[0];
    }
}

TEST(MondeSalles, TheFloorOfTheRoom) {
    struct Cas {
        int zone, x, y, etage;
    } const cas[] = {
        {12, 100, 100, 0},   {12, 1300, 100, -1}, {14, 2600, 100, 1},  {14, 2500, 100, 0},
        {15, 3300, 100, 2},  {15, 1700, 100, 1},  {15, 100, 100, 0},   {16, 100, 100, 0},
        {16, 400, 100, -1},  {16, 1000, 100, -2}, {17, 100, 300, 1},   {17, 100, 500, 0},
        {18, 1700, 100, 1},  {20, 700, 1300, 1},  {20, 100, 1300, 0},  {20, 1700, 500, -2},
        {20, 2000, 800, -1}, {22, 700, 300, 0},   {22, 100, 100, -1},  {23, 10, 10, 0},
        {23, 400, 10, -1},   {13, 100, 100, 0},   {21, 10, 10, 0},
    };
    for (const Cas& c : cas) {
        SalleWorld w;
        w.place(c.zone, 16, 10, c.x, c.y);
        EXPECT_EQ(w.jeu.getMonde()->etage(), c.etage) << c.zone << " " << c.x << "," << c.y;
    }
}

TEST(MondeSalles, EnteringARoomPutsTheLiftedObjectsBack) {
    SalleWorld w;
    w.place(12, 7, 5, 100, 100);
    Monde* m = w.jeu.getMonde();
    EXPECT_FALSE(m->getConstruction());
    m->setValeur(624, 384, 0, 0); // lifted
    m->detRegion(12);
    EXPECT_EQ(m->motifValue(624, 384), 31);
    EXPECT_EQ(m->murValue(632, 392), 1);
    EXPECT_EQ(m->motifValue(1728, 912), 31);
    w.place(20, 10, 7, 100, 1000);
    m = w.jeu.getMonde();
    EXPECT_EQ(m->motifValue(1552, 912), 30);
    // Houses have none (but the chest game's chests).
    w.place(33, 1, 1, 100, 100);
    for (int x = 0; x < 320; x += 16)
        for (int y = 0; y < 240; y += 16)
            if (y != 80 || (x != 64 && x != 144 && x != 224)) {
                EXPECT_EQ(w.jeu.getMonde()->motifValue(x, y), 0);
            }
}
