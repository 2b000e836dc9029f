// The position trigger on the data set's own maps: every edge, door, room
// exit and stair of the table of places takes the hero where its row says,
// onto free ground that sets off nothing, and the story gates hold him back.
#include "BrenmoorJeu.h"

#include "Lieux.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Cartes : JeuWorld {
    Cartes() {
        fs::create_directories("data");
        fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "map", "data/map");
        nouvellePartie();
        // Past the companion's first requests, so that zone 1 lets the hero go.
        heros()->setAvancement(10);
    }
    // The hero standing at (x, y) of zone, with no text open.
    void pose(int zone, int x, int y) {
        jeu.setTransition(false);
        jeu.setStop(false);
        va(zone, x, y);
        jeu.setText(false);
    }
    struct Arrivee {
        bool part;
        int zone, x, y;
    };
    Arrivee bouge() {
        jeu.testFin();
        return {jeu.getTransition(), jeu.getNewZone(), jeu.getNewX(), jeu.getNewY()};
    }
    // The hero's feet on free ground, and standing there starts nothing.
    void attendLibre(int zone, int x, int y, const std::string& quoi) {
        pose(zone, x, y);
        for (int px : {x, x + 15})
            for (int py : {y + 8, y + 23})
                EXPECT_TRUE(jeu.isMarchable(px, py, 0, 0, 0))
                    << quoi << ": lands on a wall at " << px << "," << py;
        EXPECT_FALSE(bouge().part) << quoi << ": the landing at " << x << "," << y << " leads on";
        EXPECT_EQ(texte(), 0) << quoi;
    }
};

std::string nom(const char* quoi, int zone, int x, int y) {
    std::ostringstream o;
    o << quoi << " of zone " << zone << " at " << x << "," << y;
    return o.str();
}

// Where a crossing of an edge puts the hero in the next zone.
void cibleDuBord(const Bord& b, int x, int y, int& nx, int& ny) {
    nx = x - 320 * b.dx + (b.bord == W ? -28 : b.bord == E ? 28 : 0);
    ny = y - 240 * b.dy + (b.bord == N ? -36 : b.bord == S ? 32 : 0);
}

} // namespace

TEST(JeuSorties, EveryDoorLeadsToItsLandingAndTheLandingIsQuiet) {
    Cartes w;
    w.heros()->setEpee(5);
    w.heros()->trouveObjet(14, 1);
    w.heros()->setMelodie(2, 1);
    for (const Porte& p : portes()) {
        const std::string quoi = nom("door", p.zone, p.x, p.y);
        w.pose(p.zone, p.x, p.y);
        const Cartes::Arrivee a = w.bouge();
        ASSERT_TRUE(a.part) << quoi;
        EXPECT_EQ(a.zone, p.cible) << quoi;
        EXPECT_EQ(a.x, p.versX) << quoi;
        EXPECT_EQ(a.y, p.versY) << quoi;
        w.attendLibre(p.cible, p.versX, p.versY, quoi);
    }
}

TEST(JeuSorties, EveryRoomExitLeadsOutOnlyFromItsRoom) {
    Cartes w;
    for (const Sortie& s : sorties()) {
        const Salle* salle = salleEn(s.zone, s.gauche / 320, s.haut / 240);
        const int bas = salle ? salle->bas() : s.haut + 240;
        const int x = s.gauche + 152, y = s.cote == 'T' ? 5 : bas - 27;
        const std::string quoi = nom("room exit", s.zone, s.gauche, s.haut);
        w.pose(s.zone, x, y);
        const Cartes::Arrivee a = w.bouge();
        ASSERT_TRUE(a.part) << quoi;
        EXPECT_EQ(a.zone, s.cible) << quoi;
        EXPECT_EQ(a.x, s.versX) << quoi;
        EXPECT_EQ(a.y, s.versY) << quoi;
        w.attendLibre(s.cible, s.versX, s.versY, quoi);
    }
    // A named room's exit is only its own: the dungeon's other rooms scroll on.
    w.pose(15, 320 + 152, 720 - 27);
    const int cercle = w.monde()->getTransCercle();
    EXPECT_TRUE(w.bouge().part);
    EXPECT_EQ(w.monde()->getTransY(), 248); // a room scroll, not a wipe
    EXPECT_EQ(w.monde()->getTransCercle(), cercle);
    EXPECT_EQ(w.region().y1, 720);
}

TEST(JeuSorties, EveryStairLeadsToTheOtherFloorWithoutBouncingBack) {
    Cartes w;
    for (const Escalier& e : escaliers()) {
        const std::string quoi = nom("stairs", e.zone, e.hautX, e.hautY);
        int x = e.hautX * 16, y = e.hautY * 16;
        w.pose(e.zone, x, y);
        Cartes::Arrivee a = w.bouge();
        ASSERT_TRUE(a.part) << quoi << " up";
        EXPECT_EQ(a.zone, e.zone) << quoi;
        EXPECT_EQ(a.x, x - e.dx) << quoi << " up";
        EXPECT_EQ(a.y, y - e.dy) << quoi << " up";
        w.attendLibre(e.zone, a.x, a.y, quoi + " up");
        x = e.basX * 16, y = e.basY * 16 - 16;
        w.pose(e.zone, x, y);
        a = w.bouge();
        ASSERT_TRUE(a.part) << quoi << " down";
        EXPECT_EQ(a.x, x + e.dx) << quoi << " down";
        EXPECT_EQ(a.y, y + e.dy) << quoi << " down";
        w.attendLibre(e.zone, a.x, a.y, quoi + " down");
    }
    for (const Montee& m : montees()) {
        const std::string quoi = nom("stairs out", m.zone, m.x, m.y);
        w.pose(m.zone, m.x * 16, m.y * 16);
        const Cartes::Arrivee a = w.bouge();
        ASSERT_TRUE(a.part) << quoi;
        EXPECT_EQ(a.zone, m.cible) << quoi;
        EXPECT_EQ(a.x, m.versX) << quoi;
        EXPECT_EQ(a.y, m.versY) << quoi;
        w.attendLibre(m.cible, m.versX, m.versY, quoi);
    }
}

// Each edge crossed in the middle of its stretch scrolls to its zone, and the
// hero comes out on the other side on free ground. The hero walks on a grid
// of 4 pixels: he crosses a left or top edge at 4, a right or bottom one at
// the first multiple of 4 past it.
TEST(JeuSorties, EveryEdgeScrollsToItsZoneOntoFreeGround) {
    Cartes w;
    for (const Bord& b : bords()) {
        const bool cote = b.bord == W || b.bord == E;
        w.pose(b.cible, 160, 160);
        const int tw = w.monde()->getLargeur(), th = w.monde()->getHauteur();
        w.pose(b.zone, 160, 160);
        const int lw = w.monde()->getLargeur(), lh = w.monde()->getHauteur();
        const int passe = b.seuil + 4 - b.seuil % 4;
        auto place = [&](int autre, int& x, int& y) {
            x = cote ? (b.bord == W ? 4 : passe) : autre;
            y = cote ? autre : (b.bord == N ? 4 : passe);
        };
        // The stretch of the edge that lands inside the next map, off its edges.
        std::vector<int> ouverts;
        for (int autre = 8; autre < (cote ? lh - 32 : lw - 24); autre += 16) {
            if (autre < b.de || autre >= b.a) continue;
            int x, y, nx, ny;
            place(autre, x, y);
            cibleDuBord(b, x, y, nx, ny);
            if (nx >= 6 && nx <= tw - 24 && ny >= 6 && ny <= th - 28) ouverts.push_back(autre);
        }
        ASSERT_FALSE(ouverts.empty()) << "edge of zone " << b.zone << " to " << b.cible;
        int x, y;
        place(ouverts[ouverts.size() / 2], x, y);
        const std::string quoi = nom("edge", b.zone, x, y);
        w.pose(b.zone, x, y);
        const Cartes::Arrivee a = w.bouge();
        ASSERT_TRUE(a.part) << quoi;
        EXPECT_EQ(a.zone, b.cible) << quoi;
        int nx, ny;
        cibleDuBord(b, x, y, nx, ny);
        EXPECT_EQ(a.x, nx) << quoi;
        EXPECT_EQ(a.y, ny) << quoi;
        w.attendLibre(b.cible, nx, ny, quoi);
    }
}

TEST(JeuSorties, StoryGatesHoldTheHeroBack) {
    struct Cas {
        const char* quoi;
        int zone, x, y, avancement;
        bool demon;
        int texte, dx, dy;
        Direction face;
    } cas[] = {
        {"forest top edge", 1, 400, 5, 2, false, 174, 0, 4, S},
        {"house nearby", 1, 400, 310, 1, false, 226, 0, -4, N},
        {"fight: top edge", 9, 400, 5, 67, false, 155, 0, 4, S},
        {"fight: bottom edge", 9, 400, 1893, 67, false, 155, 0, -4, N},
        {"fight: left edge", 9, 5, 400, 67, false, 155, 4, 0, E},
        {"fight: right edge", 9, 1257, 400, 67, false, 155, -4, 0, W},
        {"fight: dungeon door", 9, 624, 400, 67, false, 155, 0, 4, S},
        {"fight: cave door", 9, 624, 1368, 67, false, 155, 0, 4, S},
        {"western plain", 14, 256, 872, 67, false, 391, 0, 0, S},
        {"warning", 12, 624, 208, 10, false, 181, 0, 0, S},
        {"demon at dungeon 16", 16, 640 + 152, 1680 - 27, 10, true, 129, 0, -4, N},
        {"demon at cave 34", 34, 320 + 152, 240 - 27, 10, true, 129, 0, -4, N},
    };
    for (const Cas& k : cas) {
        Cartes w;
        w.heros()->setAvancement(k.avancement);
        w.heros()->setVael(k.demon);
        w.pose(k.zone, k.x, k.y);
        w.heros()->setDirection(k.face == S ? N : S);
        if (k.face == S && k.dy == 0 && k.dx == 0) w.heros()->setDirection(S);
        EXPECT_FALSE(w.bouge().part) << k.quoi;
        EXPECT_EQ(w.texte(), k.texte) << k.quoi;
        EXPECT_EQ(w.heros()->getX(), k.x + k.dx) << k.quoi;
        EXPECT_EQ(w.heros()->getY(), k.y + k.dy) << k.quoi;
        EXPECT_EQ(w.heros()->getDirection(), k.face) << k.quoi;
    }
}

TEST(JeuSorties, TheGatesOpenWhenTheStoryAllows) {
    struct Cas {
        const char* quoi;
        int zone, x, y, avancement;
        bool demon;
        int epee, objet14, melodie2;
        int cible; // 0: no zone change
    } cas[] = {
        {"forest top edge", 1, 400, 5, 3, false, 1, 0, 0, 2},
        {"beside the western plain's cave", 14, 208, 792, 67, false, 1, 0, 0, 43},
        {"dungeon 26 ready", 12, 624, 192, 10, false, 5, 1, 1, 26},
        {"dungeon 26 with a lesser sword", 12, 624, 192, 10, false, 4, 1, 1, 0},
        {"dungeon 26 without the song", 12, 624, 192, 10, false, 5, 1, 0, 0},
        {"cave 34's other exits", 34, 0 + 152, 240 - 27, 10, true, 1, 0, 0, 3},
    };
    for (const Cas& k : cas) {
        Cartes w;
        w.heros()->setAvancement(k.avancement);
        w.heros()->setVael(k.demon);
        w.heros()->setEpee(k.epee);
        w.heros()->trouveObjet(14, k.objet14);
        w.heros()->setMelodie(2, k.melodie2);
        w.pose(k.zone, k.x, k.y);
        const Cartes::Arrivee a = w.bouge();
        EXPECT_EQ(a.part, k.cible != 0) << k.quoi;
        if (k.cible) {
            EXPECT_EQ(a.zone, k.cible) << k.quoi;
        }
        EXPECT_EQ(w.texte(), 0) << k.quoi;
    }
}

// The steps before the zone's exits: a running transition stops them all, a
// hole on a door both starts the fall and the wipe, and leaving the water
// ends only the swimming poses.
TEST(JeuSorties, TheTriggerWaitsForTransitionsAndEndsSwimming) {
    Cartes w;
    w.pose(3, 1152, 216);
    w.jeu.setTransition(true);
    w.heros()->setTypeAnim(15);
    w.jeu.testFin();
    EXPECT_EQ(w.heros()->getTypeAnim(), 15);
    EXPECT_EQ(w.jeu.getNewZone(), 3);
    // The bow's pose stands for the others (a bomb's would end at once).
    for (int type : {15, 4, 5}) {
        w.pose(3, 400, 400);
        w.heros()->setTypeAnim(type);
        w.jeu.testFin();
        EXPECT_EQ(w.heros()->getTypeAnim(), type == 5 ? 5 : 0) << type;
    }
}
