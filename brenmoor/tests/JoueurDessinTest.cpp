#include "BrenmoorFeuilles.h"
#include "FakeClock.h"
#include "Texte.h"

#include <climits>
#include <gtest/gtest.h>

// Puts the hero in a pose the movement code would set.
struct JoueurDessinTest {
    static void pose(Joueur& j, int type, Direction d, int anim) {
        j.typeAnim = type;
        j.direction = d;
        j.anim = anim;
    }
    static void lapin(Joueur& j) { j.lapin = true; }
    static void porte(Joueur& j, int p) { j.porte = p; }
    static void trouve(Joueur& j, int t) { j.trouve = t; }
};

namespace {

// The hero at (100, 100) under a camera at (20, 10): on the screen at (80, 90).
const int SX = 80, SY = 90;

struct Dessin : BrenmoorFeuilles {
    Dessin() {
        jeu.setPhg(20, 10);
        joueur->setX(100);
        joueur->setY(100);
    }
    void dessine(int type, Direction d, int anim) {
        JoueurDessinTest::pose(*joueur, type, d, anim);
        efface();
        joueur->draw(ecran.get());
    }
    // The body sheet's pixel at (x, y) on the screen, in sheet pixels (even).
    Source corps(int x, int y) {
        Source s = a(x, y);
        return s.feuille == CORPS ? Source{CORPS, 2 * s.x, 2 * s.y} : Source{0, 0, 0};
    }
};

} // namespace

TEST(BrenmoorJoueurDessin, EveryPoseFromItsPlaceInTheBodySheet) {
    struct Cas {
        int type;
        Direction d;
        int anim;
        int sx, sy; // source of the top-left pixel
        int dx, dy; // where it is drawn from the hero's place
    } cas[] = {
        {0, N, 0, 0, 0, 0, 0},       {1, S, 16, 16, 192, 0, 0},    {1, W, 5, 32, 72, 0, 0},
        {22, N, 14, 352, 96, 0, -1}, {22, E, 0, 400, 0, 1, 0},     {20, E, 0, 112, 192, 0, 0},
        {5, S, 4, 144, 168, 0, 0},   {6, W, 0, 160, 192, 0, 0},    {10, N, 0, 128, 192, 0, 0},
        {8, E, 3, 240, 48, 0, 0},    {9, S, 0, 208, 0, 0, 0},      {11, S, 2, 208, 24, 0, 0},
        {4, S, 9, 208, 144, 0, 0},   {4, N, 0, 192, 120, 0, 0},    {15, W, 4, 224, 96, -1, 0},
        {15, E, 0, 248, 72, -7, 0},  {16, N, 6, 272, 0, 0, 0},     {16, S, 3, 288, 24, 0, 0},
        {17, S, 3, 288, 24, 0, 0},   {18, W, 0, 304, 48, 0, 0},    {19, E, 3, 328, 96, -7, 0},
        {19, W, 3, 304, 96, -1, 0},  {19, S, 9, 288, 48, 0, 0},    {21, E, 0, 328, 144, -8, 0},
        {24, S, 0, 192, 200, -4, 8}, {23, N, 17, 194, 326, -3, 5}, {23, N, 0, 194, 216, -3, 5},
        {12, S, 0, 256, 0, 0, 0},    {13, S, 8, 256, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        Dessin w;
        w.dessine(c.type, c.d, c.anim);
        const Source s = w.corps(SX + c.dx, SY + c.dy);
        EXPECT_EQ(s.feuille, CORPS)
            << "type " << c.type << " facing " << c.d << " frame " << c.anim;
        EXPECT_EQ(s.x, c.sx) << "type " << c.type << " facing " << c.d << " frame " << c.anim;
        EXPECT_EQ(s.y, c.sy) << "type " << c.type << " facing " << c.d << " frame " << c.anim;
        EXPECT_EQ(w.corps(SX + c.dx - 1, SY + c.dy).feuille, 0) << "type " << c.type;
    }
    // Types 7 (a bomb laid), 14 (drowning) and the sword's 2 and 3 draw no body here.
    for (int type : {7, 14}) {
        Dessin w;
        w.dessine(type, S, 0);
        EXPECT_FALSE(montre(w.ecran.get(), 0, 0, 320, 240, CORPS)) << type;
    }
}

TEST(BrenmoorJoueurDessin, RabbitHiddenHeroAndHoldingUp) {
    {
        Dessin w;
        JoueurDessinTest::lapin(*w.joueur);
        struct Cas {
            int anim, ligne;
        } cas[] = {{0, 120}, {1, 144}, {3, 144}, {5, 168}, {7, 168}, {9, 144}};
        for (const Cas& c : cas) {
            w.dessine(1, E, c.anim);
            EXPECT_EQ(w.corps(SX, SY).x, 400) << c.anim;
            EXPECT_EQ(w.corps(SX, SY).y, c.ligne) << c.anim;
        }
        // A rabbit holding up an item shows the rabbit and no item.
        JoueurDessinTest::trouve(*w.joueur, 135);
        w.dessine(0, S, 0);
        EXPECT_EQ(w.corps(SX, SY).x, 368);
        EXPECT_FALSE(montre(w.ecran.get(), 0, 0, 320, 240, OBJETS));
    }
    {
        Dessin w;
        w.joueur->nonvisible();
        w.dessine(0, S, 0);
        EXPECT_FALSE(montre(w.ecran.get(), 0, 0, 320, 240, CORPS));
    }
    struct Cas {
        int texte, zone, ligne;
        int ix, iy, iw, ih, dx; // the item of the game's objects sheet
    } cas[] = {
        {135, 29, 48, 32, 0, 16, 16, 6},   {137, 29, 24, 0, 51, 16, 16, 0},
        {102, 25, 48, 192, 17, 16, 16, 6}, {195, 29, 24, 166, 26, 26, 25, -5},
        {131, 29, 48, 9, 72, 6, 13, 11},
    };
    for (const Cas& c : cas) {
        Dessin w;
        w.jeu.setZone(c.zone);
        JoueurDessinTest::trouve(*w.joueur, c.texte);
        w.dessine(0, S, 0);
        EXPECT_EQ(w.corps(SX, SY + 2).x, 256) << c.texte;
        EXPECT_EQ(w.corps(SX, SY + 2).y, c.ligne + 2) << c.texte;
        const Source i = w.a(SX + c.dx, SY - c.ih + 2);
        EXPECT_EQ(i.feuille, OBJETS) << c.texte;
        EXPECT_EQ(i.x, c.ix) << c.texte;
        EXPECT_EQ(i.y, c.iy) << c.texte;
        const Source fin = w.a(SX + c.dx + c.iw - 1, SY + 1);
        EXPECT_EQ(fin.x, c.ix + c.iw - 1) << c.texte;
    }
    // Text 102 takes its row by zone: zone 23's would lie above the sheet.
    for (int zone : {23, 24}) {
        Dessin w;
        w.jeu.setZone(zone);
        JoueurDessinTest::trouve(*w.joueur, 102);
        w.dessine(0, S, 0);
        EXPECT_EQ(montre(w.ecran.get(), 0, 0, 320, 240, OBJETS), zone == 24) << zone;
    }
}

TEST(BrenmoorJoueurDessin, HeldThingsFromTheHerosObjectsSheet) {
    struct Cas {
        int type;
        Direction d;
        int anim;
        int bouteille, porte;
        int sx, sy, x, y; // source and screen place from the hero's
    } cas[] = {
        {5, N, 0, 0, 0, 0, 0, -2, 7},         // the bow behind, l = 0
        {5, S, 4, 0, 0, 16, 16, 2, 15},       // l = 1
        {5, E, 2, 0, 0, 48, 16, 12, 7},       //
        {6, W, 0, 0, 0, 56, 82, -7, 14},      // the grapple's hand
        {6, S, 0, 0, 0, 56, 74, 6, 17},       //
        {8, N, 0, 0, 0, 0, 32, -2, -5},       // the fire rod
        {9, S, 1, 0, 0, 14 + 56, 46, 10, 10}, // the ice rod, a = 1
        {11, W, 3, 0, 0, 28, 102, -10, 14},   // the hammer, a = 2
        {13, S, 0, 2, 0, 96, 8, 4, 13},       // a red potion
        {13, S, 3, 4, 0, 104, 24, 4, 12},     // blue, f = 1
        {13, S, 6, 4, 0, 96, 0, 4, 12},       // drunk
        {12, S, 0, 0, 0, 104, 1, 4, 13},      // the instrument
        {18, S, 0, 0, 3, 112, 32, 0, -8},     // carried kind 3 over the head
        {19, E, 3, 0, 2, 112, 16, 2, -6},     // s = 2 to the side: 2 lower, 2 further
    };
    for (const Cas& c : cas) {
        Dessin w;
        w.joueur->setBouteille(0, c.bouteille);
        w.joueur->setObjet(9);
        JoueurDessinTest::porte(*w.joueur, c.porte);
        w.dessine(c.type, c.d, c.anim);
        const Source s = w.a(SX + c.x, SY + c.y);
        EXPECT_EQ(s.feuille, OBJETS_HEROS) << "type " << c.type << " facing " << c.d;
        EXPECT_EQ(s.x, c.sx) << "type " << c.type << " facing " << c.d;
        EXPECT_EQ(s.y, c.sy) << "type " << c.type << " facing " << c.d;
    }
}

TEST(BrenmoorJoueurDessin, TheShieldBehindOrInFrontAsHeWalks) {
    struct Cas {
        Direction d;
        int anim;
        int x, y, colonne; // a pixel of the box's top row beside the body, its source x
    } cas[] = {
        {S, 0, 0, 14, 8},  {S, 5, 0, 11, 8},  {S, 7, 0, 12, 8},  {N, 1, 16, 8, 7},
        {N, 3, 16, 7, 7},  {N, 7, 16, 9, 7},  {W, 0, -3, 8, 16}, {W, 1, -3, 7, 16},
        {W, 3, -3, 6, 16}, {E, 1, 16, 7, 21},
    };
    for (const Cas& c : cas) {
        Dessin w;
        w.joueur->setBouclier(1);
        w.dessine(1, c.d, c.anim);
        const Source s = w.a(SX + c.x, SY + c.y);
        EXPECT_EQ(s.feuille, BOUCLIER) << c.d << " frame " << c.anim;
        EXPECT_EQ(s.x, c.colonne) << c.d << " frame " << c.anim;
        EXPECT_NE(w.a(SX + c.x, SY + c.y - 1).feuille, BOUCLIER) << c.d << " frame " << c.anim;
    }
}

namespace {

// The size of the screen area that shows pixels of a sheet (0 by 0: none).
struct Taille {
    int w, h;
};
Taille etendue(SDL_Surface* ecran, int feuille) {
    int x0 = 320, y0 = 240, x1 = -1, y1 = -1;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++)
            if (sourceA(ecran, x, y).feuille == feuille) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Taille{0, 0} : Taille{x1 - x0 + 1, y1 - y0 + 1};
}

bool entier(Taille t, std::initializer_list<int> cotes) {
    auto dans = [&](int v) { return std::find(cotes.begin(), cotes.end(), v) != cotes.end(); };
    return (t.w == 0 && t.h == 0) || (dans(t.w) && dans(t.h));
}

} // namespace

// Whatever the counters hold, a picture is drawn whole from inside its sheet
// or not at all: frame 27 puts the walk's rows across the sheet's bottom edge,
// carried kind 11 the carried row across the objects sheet's.
TEST(BrenmoorJoueurDessin, HostileCountersNeverReadOutsideTheSheets) {
    Dessin w;
    w.joueur->setBouteille(0, 4);
    w.joueur->setObjet(9);
    for (int type = 0; type <= 24; type++)
        for (Direction d : {N, S, W, E})
            for (int anim : {INT_MIN, -1000, -4, 27, 40, 1000, INT_MAX}) {
                w.dessine(type, d, anim);
                const Taille t = etendue(w.ecran.get(), CORPS);
                EXPECT_TRUE(entier(t, {16, 22, 24}))
                    << "type " << type << " facing " << d << " frame " << anim << ": " << t.w
                    << " by " << t.h;
            }
    for (int porte : {INT_MIN, -1, 0, 11, 1000, INT_MAX}) {
        JoueurDessinTest::porte(*w.joueur, porte);
        w.dessine(18, S, 0);
        EXPECT_TRUE(entier(etendue(w.ecran.get(), OBJETS_HEROS), {16})) << porte;
        EXPECT_EQ(montre(w.ecran.get(), 0, 0, 320, 240, OBJETS_HEROS), porte >= 1 && porte <= 10)
            << porte;
    }
    w.dessine(1, S, 27);
    EXPECT_FALSE(montre(w.ecran.get(), 0, 0, 320, 240, CORPS)) << "the row that overhangs";
}

TEST(BrenmoorJoueurDessin, TheDemonLeavesTheHero) {
    Dessin w;
    for (int i = 0; i < 5; i++)
        w.joueur->setCristal(i);
    ASSERT_FALSE(w.joueur->getVaelarlen());
    w.joueur->setAvancement(16);
    w.joueur->setImmo(true);
    w.dessine(0, S, 0);
    // First frame: the hero one pixel on, the creature 2 pixels left of him.
    EXPECT_EQ(w.joueur->getX(), 101);
    EXPECT_EQ(w.joueur->getAvancement(), 17);
    Source s = w.a(SX + 1 - 2, SY);
    EXPECT_EQ(s.feuille, SCENE);
    EXPECT_EQ(s.x, 20);
    EXPECT_EQ(s.y, 0);
    for (int k = 17; k < 62; k++)
        w.dessine(0, S, 0);
    EXPECT_EQ(w.joueur->getAvancement(), 62);
    EXPECT_EQ(w.joueur->getX(), 146);
    EXPECT_EQ(w.jeu.getTexte()->getId(), 168);
    EXPECT_EQ(w.a(SX + 46 - 92, SY).feuille, SCENE) << "92 pixels left of him";
    w.dessine(0, S, 0);
    EXPECT_EQ(w.joueur->getX(), 146) << "the walk ends at 62";
    // The dialogue's end sets 63: the scene closes with a wait and the save question.
    w.joueur->setAvancement(63);
    const uint32_t avant = fakeClock().totalDelayed();
    w.dessine(0, S, 0);
    EXPECT_FALSE(w.joueur->getImmo());
    EXPECT_EQ(fakeClock().totalDelayed() - avant, 2500u);
    EXPECT_EQ(w.jeu.getTexte()->getId(), 199);
    w.dessine(0, S, 0);
    EXPECT_EQ(fakeClock().totalDelayed() - avant, 2500u) << "once";
    EXPECT_FALSE(montre(w.ecran.get(), 0, 0, 320, 240, SCENE)) << "its picture is freed";
}

TEST(BrenmoorJoueurDessin, TheSceneRunsForAHiddenHero) {
    Dessin w;
    w.joueur->setAvancement(20);
    w.joueur->nonvisible();
    w.dessine(0, S, 0);
    EXPECT_EQ(w.joueur->getAvancement(), 21);
    EXPECT_EQ(w.joueur->getX(), 101);
    EXPECT_FALSE(montre(w.ecran.get(), 0, 0, 320, 240, CORPS));
}
