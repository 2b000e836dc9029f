#include "BrenmoorFeuilles.h"

#include <gtest/gtest.h>

namespace {

struct Barre : BrenmoorFeuilles {
    void dessine() {
        efface();
        statut->draw(ecran.get());
    }
    std::string nombre(int x, int y, int n) { return nombreA(ecran.get(), x, y, n); }
    // The height of the fill of a bar whose bottom row is y 49, at column x.
    int remplissage(int x, int sx) {
        int h = 0;
        while (h < 40 && a(x, 49 - h).feuille == STATUT && a(x, 49 - h).x == sx)
            h++;
        return h;
    }
};

} // namespace

TEST(BrenmoorStatut, MoneyBombsArrowsAndKeysDigits) {
    struct Cas {
        int val, max;
        const char* vu; // '*': in the full colour
        int x;
    } cas[] = {{57, 99, "57", 121},
               {57, 500, "057", 121},
               {99, 99, "99*", 121},
               {999, 999, "999*", 121},
               {0, 100, "000", 121}};
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->setRubisMax(c.max);
        b.joueur->setRubis(c.val);
        b.dessine();
        const std::string vu = c.vu;
        EXPECT_EQ(b.nombre(c.x, 20, int(vu.size()) - (vu.back() == '*')), vu) << c.val;
        EXPECT_EQ(b.a(129, 10).x, 52);
    }
    Barre b;
    b.joueur->trouveObjet(2, 1);
    b.joueur->setBombe(10);
    b.joueur->trouveObjet(0, 5);
    b.joueur->setFleche(7);
    b.dessine();
    EXPECT_EQ(b.nombre(153, 20, 2), "10*");
    EXPECT_EQ(b.a(157, 10).x, 80);
    EXPECT_EQ(b.nombre(177, 20, 2), "07");
    EXPECT_EQ(b.a(178, 10).y, 21) << "the strong bow's arrows";
    EXPECT_FALSE(montre(b.ecran.get(), 81, 10, 16, 18, STATUT)) << "no keys outside dungeons";

    b.jeu.setZone(17);
    for (int n : {0, 9, 10, 98}) {
        b.joueur->setCle(2, 3, n);
        b.dessine();
        EXPECT_EQ(b.a(89, 10).y, 28);
        if (n < 10) {
            EXPECT_EQ(b.nombre(89, 20, 1), std::to_string(n)) << n;
            EXPECT_NE(b.a(81, 20).feuille, CHIFFRES);
        } else {
            // Not in the full colour: 99 keys are never held.
            EXPECT_EQ(b.nombre(81, 20, 2), std::to_string(n)) << n;
        }
    }
}

TEST(BrenmoorStatut, HeartsTenToARow) {
    struct Cas {
        int vieMax, vie;
        const char* coeurs; // f full, h half, e empty
    } cas[] = {
        {20, 7, "fffheeeeee"},
        {22, 22, "fffffffffff"},
        {6, 1, "hee"},
        {40, 0, "eeeeeeeeeeeeeeeeeeee"},
    };
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->setVieMax(c.vieMax);
        b.joueur->setVie(c.vie);
        b.dessine();
        const std::string attendu = c.coeurs;
        std::string vu;
        for (int i = 0; i < 21; i++) {
            const Source s = b.a(233 + 8 * (i % 10), 19 + 8 * (i / 10));
            if (s.feuille != STATUT || s.y != 9) break;
            vu += s.x == 141 ? 'f' : s.x == 149 ? 'h' : s.x == 157 ? 'e' : '?';
        }
        EXPECT_EQ(vu, attendu) << c.vieMax << " " << c.vie;
        EXPECT_EQ(b.a(250, 10).x, 158);
    }
}

TEST(BrenmoorStatut, DemonGaugeMovesTheMagicBarAndAZeroMaximumDrawsAsOne) {
    struct Cas {
        bool jauge;
        int vael, vaelmax;
        int hVael; // fill of the demon gauge
    } cas[] = {
        {true, 0, 5, 0}, {true, 3, 5, 19}, {true, 5, 5, 32}, {true, 1, 0, 32}, {false, 0, 5, -1}};
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->trouveObjet(5, 1);
        b.joueur->setMagie(16);
        b.joueur->setVaeljauge(c.vael);
        b.joueur->setVaelmax(c.vaelmax); // 0 as a slot may hold it, the gauge kept
        if (!c.jauge) b.joueur->setVaelarlen(false);
        b.dessine();
        const int dx = c.jauge ? 10 : 0;
        // The magic frame and its half-full fill.
        EXPECT_EQ(b.a(10 + dx, 10).x, 0) << c.vael;
        EXPECT_EQ(b.remplissage(14 + dx, 124), 16);
        if (c.jauge) {
            EXPECT_EQ(b.a(10, 10).x, 212);
            EXPECT_EQ(b.remplissage(10, 202), c.hVael) << c.vael << "/" << c.vaelmax;
        } else {
            EXPECT_NE(b.a(12, 30).x, 202);
        }
    }
}

TEST(BrenmoorStatut, SelectedItemPicturesDifferFromTheMenusForTheBowAndTheMask) {
    struct Cas {
        int slot, entree, niveau;
        int sx, sy; // -1: nothing
    } cas[] = {
        {0, 0, 2, 16, 102}, {0, 0, 5, 0, 0},   {0, 0, 3, 0, 0},    {8, 14, 1, 0, 102},
        {8, 14, 2, 16, 85}, {2, 2, 1, -1, -1}, {9, -1, 0, -1, -1}, {9, -1, 3, 16, 51},
    };
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->setVaelarlen(false);
        if (c.entree >= 0)
            b.joueur->trouveObjet(c.entree, c.niveau);
        else
            b.joueur->setBouteille(0, c.niveau);
        b.joueur->setObjet(c.slot);
        b.dessine();
        const Source s = b.a(30, 18);
        if (c.sx < 0) {
            EXPECT_NE(s.feuille, INVENTAIRE) << c.slot;
            continue;
        }
        EXPECT_EQ(s.feuille, INVENTAIRE) << c.slot << " " << c.niveau;
        EXPECT_EQ(s.x, c.sx) << c.slot << " " << c.niveau;
        EXPECT_EQ(s.y, c.sy) << c.slot << " " << c.niveau;
    }
    // The item box comes with the bomb bag or a filled first bottle.
    Barre b;
    b.joueur->setVaelarlen(false);
    b.dessine();
    EXPECT_NE(b.a(27, 15).x, 17);
    b.joueur->setBouteille(0, 1);
    b.dessine();
    EXPECT_EQ(b.a(27, 15).x, 17);
}

namespace {

// The top row of a boss gauge's frame at x, or -1 when none is drawn.
int hautJauge(Barre& b, int x) {
    for (int y = 0; y < 240; y++) {
        const Source s = b.a(x, y);
        if (s.feuille == STATUT && s.x == 100 && s.y == 45) return y;
    }
    return -1;
}

} // namespace

TEST(BrenmoorStatut, BossGaugeRisesOnlyWithAValueAndFreezesWhileStopped) {
    Barre b;
    b.statut->setJauge(true);
    for (int k = 0; k < 40; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), -1) << "a gauge of value 0 stays down";
    b.statut->setValJauge(5);
    b.statut->setMaxJauge(0);
    for (int k = 0; k < 40; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), 240 - 10);
    b.jeu.setStop(true);
    for (int k = 0; k < 10; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), 230) << "stopped: no move";
    b.jeu.setText(true); // a dialogue stops the game: no move either
    for (int k = 0; k < 10; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), 230) << "a text is open";
    b.jeu.setText(false);
    b.jeu.setStop(false);
    for (int k = 0; k < 30; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), 220);
    // A maximum of 0 is 1 from now on: the value 5 is cut to it, a full fill.
    EXPECT_EQ(b.a(115, 225).x, 5);
    EXPECT_EQ(b.a(204, 225).x, 94);
    b.statut->setValJauge(1);
    b.dessine();
    EXPECT_EQ(b.a(204, 225).x, 94) << "still full against a maximum of 1";
    // Hidden, it sinks a pixel a frame and stops being drawn once down.
    b.statut->setJauge(false);
    for (int k = 0; k < 5; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), 225);
    for (int k = 0; k < 50; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110), -1);
}

TEST(BrenmoorStatut, TwinGaugesOfZone25SpreadApart) {
    Barre b;
    b.jeu.setZone(25);
    b.statut->setJauge(true);
    b.statut->setValJauge(3);
    b.statut->setValJauge2(4);
    for (int k = 0; k < 40; k++)
        b.dessine();
    // 40 frames: each gauge 40 up, each 40 aside; the second starts 10 lower.
    EXPECT_EQ(hautJauge(b, 110 - 40), 230);
    EXPECT_EQ(hautJauge(b, 110 + 40), -1);
    EXPECT_EQ(hautJauge(b, 110), -1);
    for (int k = 0; k < 30; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110 - 60), 220);
    EXPECT_EQ(hautJauge(b, 110 + 60), 220);
    b.jeu.setStop(true);
    b.dessine();
    EXPECT_EQ(hautJauge(b, 50), 220) << "the spread holds while stopped";
    b.jeu.setStop(false);
    // The first boss beaten: its gauge sinks and the two close up.
    b.statut->setValJauge(0);
    for (int k = 0; k < 10; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110 - 50), 230);
    EXPECT_EQ(hautJauge(b, 110 + 50), 220);
    // Both beaten: the first stays where it is, the second sinks.
    b.statut->setValJauge2(0);
    for (int k = 0; k < 10; k++)
        b.dessine();
    EXPECT_EQ(hautJauge(b, 110 - 40), 230);
    EXPECT_EQ(hautJauge(b, 110 + 40), 230);
}
