// The crowd placer over a loaded map: free floor only, rooms in turn, rooms
// left out, the marked rooms, and the same places from the same map.
#include "BrenmoorJeu.h"

#include "MondeTables.h"
#include "Placeur.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Case = Placeur::Case;

// Cave 32, two screens wide, no one of its own: free floor but for a solid
// block of 6 by 4 cells in the first screen.
struct CaveDeux : JeuWorld {
    CaveDeux() {
        std::string s = "640 240\n";
        for (int i = 0; i < 40; i++)
            for (int j = 0; j < 15; j++)
                s += i >= 4 && i < 10 && j >= 4 && j < 8 ? "213 1 1 1 1\n" : "0 0 0 0 0\n";
        s += "0\n0\n";
        dir.write(propre("data/map/carte32.map"), s);
        nouvellePartie();
        va(32, 152, 100);
    }
    // Each screen is a room.
    static Placeur::Salle ecran(int x, int y) {
        return Placeur::Salle{x / 320 * 320, y / 240 * 240, x / 320 * 320 + 320,
                              y / 240 * 240 + 240};
    }
    Placeur placeur(std::set<Case> exclues = {}, std::set<Case> pris = {}) {
        return Placeur(*monde(), ecran, exclues, {}, pris);
    }
};

struct Place {
    int x, y;
    bool operator==(const Place& o) const { return x == o.x && y == o.y; }
};

std::vector<Place> tout(Placeur& p, int n) {
    std::vector<Place> v;
    int x = 0, y = 0;
    for (int k = 0; k < n && p.place(3, 3, x, y, false); k++)
        v.push_back({x, y});
    return v;
}

} // namespace

TEST(Placeur, BoxesOfFreeFloorInsideTheRoomsTakenInTurn) {
    CaveDeux c;
    Placeur p = c.placeur();
    const std::vector<Place> v = tout(p, 1000);
    // Two screens of 20 by 15 cells less three on each side: 14 by 9 cells,
    // four boxes by three; the solid block spoils six boxes of the first.
    ASSERT_EQ(v.size(), 6u + 12u);
    std::set<Case> pris;
    for (size_t k = 0; k < v.size(); k++) {
        const Place& q = v[k];
        // The first screen and the second in turn, while the first has room.
        if (k < 12) {
            EXPECT_EQ(q.x / 320, int(k % 2)) << k;
        }
        const Placeur::Salle s = CaveDeux::ecran(q.x, q.y);
        EXPECT_GE(q.x, s.gauche + 48);
        EXPECT_GE(q.y, s.haut + 48);
        EXPECT_LE(q.x + 48, s.droite - 48);
        EXPECT_LE(q.y + 48, s.bas - 48);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                EXPECT_EQ(c.monde()->murValue(q.x + 16 * i, q.y + 16 * j), 0) << k;
                EXPECT_TRUE(pris.insert({q.x / 16 + i, q.y / 16 + j}).second) << "overlap " << k;
            }
    }
    // The same map, the same places.
    Placeur autre = c.placeur();
    EXPECT_EQ(tout(autre, 1000), v);
}

TEST(Placeur, LeftOutRoomsHeldCellsAndMarkedRooms) {
    CaveDeux c;
    // The first screen left out: everyone in the second.
    Placeur sansPremier = c.placeur({{0, 0}});
    for (const Place& q : tout(sansPremier, 1000))
        EXPECT_EQ(q.x / 320, 1);
    // A cell already held is never in a box.
    std::set<Case> pris;
    Placeur::prend(pris, 368, 48); // cells 23..25 by 3..5 (a place of its own)
    Placeur tenu = c.placeur({}, pris);
    for (const Place& q : tout(tenu, 1000))
        for (const Case& k : pris)
            EXPECT_FALSE(k.first >= q.x / 16 && k.first < q.x / 16 + 3 && k.second >= q.y / 16 &&
                         k.second < q.y / 16 + 3)
                << q.x << "," << q.y;
    // Marked rooms: none yet, then only the room of the place marked.
    Placeur p = c.placeur();
    int x = 0, y = 0;
    EXPECT_FALSE(p.placeMarquee(3, 3, x, y));
    ASSERT_TRUE(p.place(3, 3, x, y, false));
    ASSERT_TRUE(p.place(3, 3, x, y, false));
    EXPECT_EQ(x / 320, 1);
    p.marque();
    for (int k = 0; k < 5; k++) {
        ASSERT_TRUE(p.placeMarquee(3, 3, x, y));
        EXPECT_EQ(x / 320, 1) << k;
    }
}

// Outdoors the crowd stands on the grass as on the floor; other walkable
// ground is no place for it.
TEST(Placeur, TheGivenGroundCountsAsFreeFloor) {
    struct Cas {
        int tuile, solLibre;
        size_t places;
    };
    // A screen's twelve boxes, less the one the hero's way in keeps clear.
    const Cas cas[] = {
        {kSolHerbe, kSolHerbe, 11}, {kSolHerbe, 0, 0}, {0, kSolHerbe, 11}, {5, kSolHerbe, 0}};
    for (const Cas& k : cas) {
        JeuWorld w;
        w.carte(32, 320, 240, k.tuile);
        w.nouvellePartie();
        w.va(32, 152, 100);
        Placeur p(*w.monde(), CaveDeux::ecran, {}, {}, {}, k.solLibre);
        EXPECT_EQ(tout(p, 100).size(), k.places) << k.tuile << " " << k.solLibre;
    }
}
