#include "BrenmoorFeuilles.h"
#include "FakeClock.h"

#include <gtest/gtest.h>

namespace {

struct Pause : BrenmoorFeuilles {
    // Opens the menu and draws until it is drawn in place: the slide reaches
    // 200 after the eighth frame.
    void ouvre() {
        menu->menuIn();
        for (int k = 0; k < 9; k++)
            dessine();
    }
    void dessine() {
        efface();
        menu->draw(ecran.get());
    }
};

} // namespace

TEST(BrenmoorMenu, SlidesInEightFramesAndRestartsTheGameWhenOut) {
    Pause p;
    p.menu->menuIn();
    EXPECT_FALSE(p.jeu.getStop());
    for (int k = 1; k <= 8; k++) {
        p.dessine();
        EXPECT_TRUE(p.jeu.getStop()) << k; // stopped from the first frame
        EXPECT_EQ(p.menu->getVal(), 25 * k);
    }
    p.dessine();
    EXPECT_EQ(p.menu->getVal(), 200);
    p.menu->menuOut();
    for (int k = 7; k >= 0; k--) {
        p.dessine();
        EXPECT_EQ(p.menu->getVal(), 25 * k);
        EXPECT_EQ(p.jeu.getStop(), k > 0) << "restarts in the frame the slide reaches 0";
    }
    // Opening while closing starts again from 0.
    p.menu->menuIn();
    p.dessine();
    p.menu->menuOut();
    p.dessine();
    p.menu->menuIn();
    EXPECT_EQ(p.menu->getVal(), 0);
}

TEST(BrenmoorMenu, TheBoxesComeFromFourSidesAndAreCutAtTheLeftEdge) {
    Pause p;
    p.menu->menuIn();
    for (int k = 0; k < 6; k++) // slide 150
        p.dessine();
    ASSERT_EQ(p.menu->getVal(), 150);
    p.dessine(); // drawn at 150, then slides on
    // Item box at x -34: the corner and first inside tile are skipped, the
    // second inside tile (x -2) shows its right 14 pixels from x 0.
    Source s = p.a(0, 16);
    EXPECT_EQ(s.feuille, BORD);
    EXPECT_EQ(s.x, 18);
    EXPECT_EQ(s.y, 0);
    s = p.a(13, 16);
    EXPECT_EQ(s.x, 31);
    EXPECT_EQ(p.a(14, 16).x, 16); // the next inside tile, whole
    // The status box 50 above its place, the bottom boxes 50 below, the hearts 50 right.
    // (Its top row at y -34 and the next at -18 are skipped, the third cut.)
    EXPECT_EQ(p.a(144, 0).feuille, BORD);
    EXPECT_EQ(p.a(144, 0).x, 0);
    EXPECT_EQ(p.a(144, 0).y, 18);
    EXPECT_EQ(p.a(80, 226).feuille, BORD);
    EXPECT_EQ(p.a(80, 226).y, 0);
    EXPECT_EQ(p.a(306, 176).x, 0);
    EXPECT_EQ(p.a(305, 176).feuille, 0);

    // In place: every box at its corner.
    Pause q;
    q.ouvre();
    struct Coin {
        int x, y;
    } coins[] = {{16, 16}, {144, 16}, {80, 176}, {16, 176}, {256, 176}};
    for (const Coin& c : coins) {
        const Source t = q.a(c.x, c.y);
        EXPECT_EQ(t.feuille, BORD) << c.x << "," << c.y;
        EXPECT_EQ(t.x, 0);
        EXPECT_EQ(t.y, 0);
    }
    EXPECT_EQ(q.a(16 + 111, 16 + 143).x, 47); // 7 by 9 tiles, the bottom-right corner
    EXPECT_EQ(q.a(144 + 159, 16 + 143).x, 47);
}

TEST(BrenmoorMenu, SlotGridPicturesByItemAndLevel) {
    struct Cas {
        int slot;
        int entree, niveau; // an inventory entry, or a bottle (-1 - bottle index)
        int bombes;
        int sx, sy; // -1: nothing shown
    } cas[] = {
        {0, 0, 5, 0, 0, 0},     {0, 0, 2, 0, 16, 102},  {0, 0, 0, 0, -1, -1},
        {1, 1, 1, 0, 16, 0},    {2, 2, 1, 3, 32, 0},    {2, 2, 1, 0, -1, -1},
        {3, 3, 1, 0, 0, 17},    {4, 4, 1, 0, 16, 17},   {5, 5, 1, 0, 32, 17},
        {6, 6, 1, 0, 0, 34},    {7, 13, 1, 0, 0, 85},   {8, 14, 2, 0, 16, 85},
        {8, 14, 1, 0, 0, 102},  {9, -1, 1, 0, 0, 68},   {10, -2, 2, 0, 0, 51},
        {11, -3, 3, 0, 16, 51}, {11, -3, 4, 0, 32, 51}, {10, -2, 0, 0, -1, -1},
    };
    for (const Cas& c : cas) {
        Pause p;
        if (c.entree >= 0)
            p.joueur->trouveObjet(c.entree, c.niveau);
        else
            p.joueur->setBouteille(-1 - c.entree, c.niveau);
        p.joueur->setBombe(c.bombes);
        p.joueur->setObjet(c.slot == 0 ? 1 : 0);
        p.ouvre();
        const int x = 32 + 32 * (c.slot % 3), y = 32 + 32 * (c.slot / 3);
        const Source s = p.a(x, y);
        if (c.sx < 0) {
            EXPECT_NE(s.feuille, INVENTAIRE) << c.slot;
            continue;
        }
        EXPECT_EQ(s.feuille, INVENTAIRE) << c.slot << " level " << c.niveau;
        EXPECT_EQ(s.x, c.sx) << c.slot << " level " << c.niveau;
        EXPECT_EQ(s.y, c.sy) << c.slot << " level " << c.niveau;
        EXPECT_EQ(p.a(x + 15, y + 16).y, c.sy + 16) << "16 by 17";
    }
}

TEST(BrenmoorMenu, TheCursorFlashesOnTheSelectedSlotAndGreysWhenItemsAreBarred) {
    Pause p;
    fakeClock().set(1000);
    Pause q; // its cursor clock starts at 1000
    q.joueur->setObjet(7);
    q.ouvre();
    EXPECT_NE(q.a(24 + 32, 24 + 64).x, 48) << "phase 0: hidden";
    fakeClock().set(1240);
    q.dessine();
    EXPECT_NE(q.a(24 + 32, 24 + 64).x, 48) << "not more than 240 ms yet";
    fakeClock().set(1241);
    q.dessine(); // flips to phase 1 after drawing
    q.dessine();
    Source s = q.a(24 + 32, 24 + 64);
    EXPECT_EQ(s.feuille, BORD);
    EXPECT_EQ(s.x, 48);
    EXPECT_EQ(s.y, 0);
    // Swimming, hurt or in demon form the cursor shows its second picture.
    for (int type : {4, 20}) {
        q.joueur->setTypeAnim(type);
        q.dessine();
        EXPECT_EQ(q.a(24 + 32, 24 + 64).x, 80) << type;
    }
    q.joueur->setTypeAnim(21);
    q.dessine();
    EXPECT_EQ(q.a(24 + 32, 24 + 64).x, 48);
    q.joueur->setVael(true);
    q.dessine();
    EXPECT_EQ(q.a(24 + 32, 24 + 64).x, 80);
    fakeClock().set(1482);
    q.dessine();
    q.dessine();
    EXPECT_NE(q.a(24 + 32, 24 + 64).x, 80) << "hidden again";
}

TEST(BrenmoorMenu, EquipmentRowAndItsDemonPictures) {
    struct Cas {
        bool vael;
        int masque;
        int epee, bouclier, tunique; // expected sources: x, y for each
        int ex, ey, bx, by, tx, ty;
    } cas[] = {
        {false, 0, 2, 1, 2, 16, 0, 0, 16, 64, 16},
        {true, 1, 2, 1, 2, 112, 0, 96, 0, 96, 16},
        {true, 2, 2, 1, 2, 162, 0, 162, 16, 96, 16},
    };
    for (const Cas& c : cas) {
        Pause p;
        p.joueur->trouveObjet(14, c.masque);
        p.joueur->setEpee(c.epee);
        p.joueur->setBouclier(c.bouclier);
        p.joueur->setTunique(c.tunique);
        if (c.vael) p.joueur->setVael(true);
        p.ouvre();
        const int y = 136;
        EXPECT_EQ(p.a(156, y).feuille, EQUIPEMENT);
        EXPECT_EQ(p.a(156, y).x, c.ex) << c.vael << c.masque;
        EXPECT_EQ(p.a(156, y).y, c.ey);
        EXPECT_EQ(p.a(176, y).x, c.bx) << c.vael << c.masque;
        EXPECT_EQ(p.a(176, y).y, c.by);
        EXPECT_EQ(p.a(196, y).x, c.tx);
        EXPECT_EQ(p.a(196, y).y, c.ty);
        EXPECT_NE(p.a(216, y).feuille, EQUIPEMENT) << "no boots";
    }
    Pause p;
    p.joueur->trouveObjet(10, 1);
    p.joueur->trouveObjet(8, 2);
    p.joueur->trouveObjet(7, 1);
    p.joueur->trouveObjet(2, 1);
    p.ouvre();
    EXPECT_EQ(p.a(216, 136).x, 80);
    EXPECT_EQ(p.a(236, 136).feuille, INVENTAIRE);
    EXPECT_EQ(p.a(236, 136).y, 34);
    EXPECT_EQ(p.a(256, 136).x, 16);
    EXPECT_EQ(p.a(276, 136).x, 112);
    EXPECT_EQ(p.a(276, 136).y, 16);
}

namespace {

// The rows where the status box's lines start: lines are 16 apart and the
// test font's letters are solid blocks, so touching lines make one run.
std::vector<int> lignes(Pause& p) {
    std::vector<int> v;
    auto ecrit = [&](int y) {
        for (int x = 148; x < 300; x++)
            if (pixelAt(p.ecran.get(), x, y) == Rgb{255, 255, 255}) return true;
        return false;
    };
    for (int y = 17; y < 136;) {
        if (!ecrit(y)) {
            y++;
            continue;
        }
        int fin = y;
        while (fin < 136 && ecrit(fin))
            fin++;
        for (int l = y; l < fin; l += 16)
            v.push_back(l);
        y = fin;
    }
    return v;
}

} // namespace

TEST(BrenmoorMenu, StatusLinesByLanternAndDemonGauge) {
    struct Cas {
        bool lanterne, jauge;
        std::vector<int> y; // STATUS, then the lines
    } cas[] = {
        {false, false, {20, 44, 60, 76, 92}},
        {true, false, {20, 44, 60, 76, 92, 108}},
        {false, true, {20, 44, 60, 76, 92, 108}},
        {true, true, {20, 36, 52, 68, 84, 100, 116}},
    };
    for (const Cas& c : cas) {
        Pause p;
        if (c.lanterne) p.joueur->trouveObjet(5, 1);
        if (!c.jauge) p.joueur->setVaelarlen(false);
        p.ouvre();
        EXPECT_EQ(lignes(p), c.y) << c.lanterne << c.jauge;
    }
}

TEST(BrenmoorMenu, HeartQuartersCrystalsAndPortrait) {
    Pause p;
    for (int i = 13; i < 13 + 6; i++)
        p.joueur->setCoeur(i);
    p.joueur->setCristal(1);
    p.joueur->setCristal(4);
    p.joueur->setBouclier(1);
    p.ouvre();
    EXPECT_EQ(p.a(272, 192).feuille, COEUR);
    EXPECT_EQ(p.a(272, 192).x, 32); // 6 quarters: 2 of the next heart
    const int xs[] = {94, 123, 152, 181, 210};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(p.a(xs[i], 198).feuille, INVENTAIRE) << i;
        EXPECT_EQ(p.a(xs[i], 198).x, i == 1 || i == 4 ? 16 : 32) << i;
        EXPECT_EQ(p.a(xs[i], 198).y, 68);
    }
    // The hero facing down at (32, 186) with his shield in front.
    Source s = p.a(32 + 9, 186 + 2);
    EXPECT_EQ(s.feuille, CORPS);
    EXPECT_EQ(s.x * 2, 16 + 8);
    EXPECT_EQ(s.y * 2, 2);
    EXPECT_EQ(p.a(32, 186 + 14).feuille, BOUCLIER);
    EXPECT_EQ(p.a(32, 186 + 14).x, 8);
}
