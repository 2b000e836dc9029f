// The status bar: the counters' digits, the hearts, the magic meter, the
// selected item and the boss gauge.
#include "CaldrithFeuilles.h"

#include <gtest/gtest.h>

namespace {

// The tests ask where a screen pixel was copied from, its sheet and its place on that sheet,
// rather than its colour. Each table row builds its own Barre, so nothing carries over between
// rows.
struct Barre : CaldrithFeuilles {
    void dessine() {
        // Some tests draw many times on one Barre; clearing first keeps the last frame's pixels
        // out of the checks.
        efface();
        jeu.getStatut()->draw(ecran.get());
    }
    std::string nombre(int x, int y, int n) { return nombreA(ecran.get(), x, y, n); }
    // The height of the magic fill (column x, bottom row 49).
    int remplissage() {
        // Counts upwards from row 49 while the pixel comes from the fill's column 124. A fill of
        // 16 covers rows 49 to 34; the limit of 40 leaves room to notice one taller than 32.
        int h = 0;
        while (h < 40 && a(14, 49 - h).feuille == STATUT && a(14, 49 - h).x == 124)
            h++;
        return h;
    }
};

} // namespace

TEST(CaldrithStatut, CountersAsATable) {
    // The money takes as many digits as its maximum: 57 is "57" under 99 but "057" under 500. A
    // star marks a full counter, as in "999*". An empty string means the whole counter is absent,
    // which differs from "00", an owned item that has run out.
    struct Cas {
        int objet, niveau; // an item owned first (-1: none)
        int rubis, rubisMax, bombes, fleches;
        int zone, cles;
        const char* argent; // the money's digits at (121, 20), '*' in the full colour
        const char* bombesVues; // at (153, 20); "" none
        const char* flechesVues; // at (177, 20); "" none
        int sourceFleche;        // the arrow icon's source y
        const char* clesVues;    // "" none
    } cas[] = {
        {-1, 0, 57, 99, 0, 0, 21, 0, "57", "", "", 0, ""},
        {-1, 0, 57, 500, 0, 0, 21, 0, "057", "", "", 0, ""},
        {-1, 0, 999, 999, 0, 0, 21, 0, "999*", "", "", 0, ""},
        {2, 1, 0, 99, 10, 0, 21, 0, "00", "10*", "", 0, ""},
        {2, 1, 0, 99, 0, 0, 21, 0, "00", "00", "", 0, ""},
        {0, 1, 0, 99, 0, 7, 21, 0, "00", "", "07", 0, ""},
        {0, 5, 0, 99, 0, 30, 21, 0, "00", "", "30*", 21, ""},
        {-1, 0, 0, 99, 0, 0, 14, 3, "00", "", "", 0, "3"},
        {-1, 0, 0, 99, 0, 0, 14, 12, "00", "", "", 0, "12"},
    };
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->trouveObjet(2, 0); // a new game holds the bombs' bag
        if (c.objet >= 0) b.joueur->trouveObjet(c.objet, c.niveau);
        // The maximum goes in before the amount, so the amount is never above the maximum in
        // force.
        b.joueur->setRubisMax(c.rubisMax);
        b.joueur->setRubis(c.rubis);
        b.joueur->setBombe(c.bombes);
        b.joueur->setFleche(c.fleches);
        b.jeu.setZone(c.zone);
        // Keys are kept per dungeon, counted from zone 12: zone 14 fills index 2. Kind 3 is the
        // small key.
        b.joueur->setCle(c.zone - 12, 3, c.cles);
        b.dessine();
        const std::string argent = c.argent;
        // The star is not a digit to read: "999*" has four characters but asks for three digits.
        // back() needs a non-empty string, which every row gives for the money.
        EXPECT_EQ(b.nombre(121, 20, int(argent.size()) - (argent.back() == '*')), argent)
            << c.rubis;
        EXPECT_EQ(b.a(129, 10).x, 52);
        const std::string bombes = c.bombesVues, fleches = c.flechesVues, cles = c.clesVues;
        if (bombes.empty()) {
            // The icon must be missing too, not just the digits, so the whole 16 by 18 block is
            // searched.
            EXPECT_FALSE(b.montre(153, 10, 16, 18, STATUT)) << "no bombs";
        } else {
            EXPECT_EQ(b.nombre(153, 20, 2), bombes);
            EXPECT_EQ(b.a(157, 10).x, 80);
        }
        if (fleches.empty()) {
            EXPECT_FALSE(b.montre(177, 10, 16, 18, STATUT)) << "no arrows";
        } else {
            EXPECT_EQ(b.nombre(177, 20, 2), fleches);
            EXPECT_EQ(b.a(178, 10).x, 101);
            EXPECT_EQ(b.a(178, 10).y, c.sourceFleche);
        }
        if (cles.empty()) {
            EXPECT_FALSE(b.montre(81, 10, 16, 18, STATUT)) << "no keys outside dungeons";
        } else {
            EXPECT_EQ(b.a(89, 10).y, 28);
            // A lone digit is read at x 89, while two start at 81.
            EXPECT_EQ(b.nombre(cles.size() == 1 ? 89 : 81, 20, int(cles.size())), cles);
        }
    }
}

TEST(CaldrithStatut, HeartsTenToARowUnderASevenPixelLabel) {
    // Life counts in half hearts. A life of 7 out of 20 gives three full, one half and six empty,
    // ten hearts in all.
    struct Cas {
        int vieMax, vie;
        const char* coeurs; // f full, h half, e empty
    } cas[] = {
        {6, 6, "fff"},
        {6, 1, "hee"},
        {20, 7, "fffheeeeee"},
        {22, 22, "fffffffffff"},
        {40, 0, "eeeeeeeeeeeeeeeeeeee"},
        {40, 39, "fffffffffffffffffffh"},
    };
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->setVieMax(c.vieMax);
        JoueurPosesTest::vie(*b.joueur, c.vie);
        b.dessine();
        std::string vu;
        // Thirty places are scanned though twenty is the largest case, so a heart too many would
        // lengthen the string and fail. Heart 10 opens the second row at (233, 27).
        for (int i = 0; i < 30; i++) {
            const Source s = b.a(233 + 8 * (i % 10), 19 + 8 * (i / 10));
            if (s.feuille != STATUT || s.y != 9) break;
            // An unexpected source becomes '?', which matches no expected string.
            vu += s.x == 141 ? 'f' : s.x == 149 ? 'h' : s.x == 157 ? 'e' : '?';
        }
        EXPECT_EQ(vu, c.coeurs) << c.vieMax << " " << c.vie;
        EXPECT_FALSE(b.montre(233, 35, 80, 8, STATUT)) << "never a third row";
        EXPECT_EQ(b.a(250, 10).x, 158);
        // Rows 10 to 16 make the seven pixels: the last shows source row 6, and row 17 must come
        // from elsewhere.
        EXPECT_EQ(b.a(250, 16).y, 6);
        EXPECT_NE(b.a(250, 17).feuille, STATUT) << "the label is 7 pixels high";
    }
}

TEST(CaldrithStatut, MagicMeterOnlyWithTheLanternAndItsFill) {
    // The fill is never taller than 32 pixels. With a maximum of 32 a point is one pixel; with 64
    // two points share a pixel, so 10 gives 5.
    struct Cas {
        bool lanterne;
        int magieMax, magie;
        int h;       // the fill's height; -1: no meter
        bool double_; // the doubled meter's piece over the frame
    } cas[] = {
        {false, 32, 32, -1, false}, {true, 32, 32, 32, false}, {true, 32, 16, 16, false},
        {true, 32, 0, 0, false},    {true, 64, 64, 32, true},  {true, 64, 10, 5, true},
    };
    for (const Cas& c : cas) {
        Barre b;
        // Object 5 is the lantern. The first row has full magic without it, and must show no
        // meter.
        if (c.lanterne) b.joueur->trouveObjet(5, 1);
        b.joueur->setMagieMax(c.magieMax);
        b.joueur->setMagie(c.magie);
        b.dessine();
        if (c.h < 0) {
            EXPECT_FALSE(b.montre(10, 10, 16, 45, STATUT)) << "no meter";
            continue;
        }
        EXPECT_EQ(b.remplissage(), c.h) << c.magie << "/" << c.magieMax;
        const Source coin = b.a(10, 10);
        // The doubled meter lays its own piece over the frame's corner, so the same pixel then
        // comes from (186, 37) instead of (0, 0).
        EXPECT_EQ(coin.x, c.double_ ? 186 : 0) << c.magieMax;
        EXPECT_EQ(coin.y, c.double_ ? 37 : 0) << c.magieMax;
    }
}

// A slot may hold any magic maximum; the meter never divides by zero.
TEST(CaldrithStatut, ASlotsZeroMagicMaximumDrawsTheMeter) {
    // The slot is built by hand, all zero except for the words set below.
    std::vector<uint8_t> octets(Joueur::TAILLE_SAUVEGARDE, 0);
    auto mot = [&](int i, int32_t v) {
        // Words are stored low byte first: 21 becomes 21, 0, 0, 0. The cast to unsigned keeps the
        // shift well defined for negative values.
        for (int k = 0; k < 4; k++)
            octets[4 * i + k] = uint8_t((uint32_t(v) >> (8 * k)) & 0xFF);
    };
    // Word 1 is the zone the slot was saved in.
    mot(1, 21);
    mot(5, 6);
    mot(6, 6);
    mot(7, 5);  // magic
    mot(8, 0);  // its maximum
    // The objects come after 19 single words and the hearts, crystals and medallions; using the
    // constants keeps the offset right if those counts change.
    const int premierObjet = 19 + Joueur::NB_COEURS + Joueur::NB_CRISTAUX + Joueur::NB_MEDAILLONS;
    mot(premierObjet + 5, 1); // the lantern
    Barre b;
    // The file must be there before init, which reads it.
    b.w.dir.write("data/save/cdr1.dat", octets);
    b.jeu.init(1); // loads the slot
    // Loading may put another hero in place, so the pointer is fetched again before use.
    b.joueur = b.jeu.getJoueur();
    // Without the lantern no meter is drawn, and the checks below would say nothing about the
    // division.
    ASSERT_EQ(b.joueur->hasObjet(5), 1);
    b.dessine();
    EXPECT_EQ(b.a(10, 10).x, 0) << "the meter's frame";
    // With a maximum of 0 the divisor 0 / 32 is raised to 1, so 5 points fill 5 pixels. Reading
    // the maximum back keeps the check right if loading adjusts it.
    EXPECT_EQ(b.remplissage(), 5 / std::max(1, b.joueur->getMagieMax() / 32));
}

TEST(CaldrithStatut, SelectedItemAndItsBox) {
    // The box does not depend on the icon: slot 2 without bombs keeps its box and loses the icon.
    // Slot 9 shows bottle 0, whose content picks the icon; slot 10 stays empty because only bottle
    // 0 was filled.
    struct Cas {
        int slot;
        int objet, niveau; // an item owned (-1: bottle 0 holds niveau)
        int bombes;
        int sx, sy; // the icon at (30, 18); -1: none
        bool boite; // the box (17, 5) at (27, 15)
    } cas[] = {
        {0, 0, 1, 0, 0, 0, false},    {0, 0, 2, 0, 0, 85, false},  {0, 0, 5, 0, 0, 0, false},
        {0, -1, 0, 0, -1, -1, false}, {1, 1, 1, 0, 16, 0, false},  {2, 2, 1, 3, 32, 0, true},
        {2, 2, 1, 0, -1, -1, true},   {5, 5, 1, 0, 32, 17, false}, {7, 7, 1, 0, 16, 34, false},
        {8, 8, 1, 0, 32, 85, false},  {8, 8, 2, 0, 32, 34, false}, {9, -1, 1, 0, 0, 68, true},
        {9, -1, 2, 0, 0, 51, true},   {9, -1, 3, 0, 16, 51, true}, {9, -1, 4, 0, 32, 51, true},
        {10, -1, 4, 0, -1, -1, true},
    };
    for (const Cas& c : cas) {
        Barre b;
        b.joueur->trouveObjet(2, 0); // a new game holds the bombs' bag
        if (c.objet >= 0)
            b.joueur->trouveObjet(c.objet, c.niveau);
        else
            b.joueur->setBouteille(0, c.niveau);
        b.joueur->setBombe(c.bombes);
        b.joueur->setObjet(c.slot);
        b.dessine();
        const Source s = b.a(30, 18);
        // Absence is checked by sheet alone, since the box or the background may lie at that
        // pixel.
        if (c.sx < 0) {
            EXPECT_NE(s.feuille, INVENTAIRE) << "slot " << c.slot;
        } else {
            EXPECT_EQ(s.feuille, INVENTAIRE) << "slot " << c.slot;
            EXPECT_EQ(s.x, c.sx) << "slot " << c.slot << " level " << c.niveau;
            EXPECT_EQ(s.y, c.sy) << "slot " << c.slot << " level " << c.niveau;
        }
        // This pixel is above and left of the icon's corner at (30, 18), so the icon cannot hide
        // the box here.
        const Source boite = b.a(27, 15);
        EXPECT_EQ(boite.feuille == STATUT && boite.x == 17 && boite.y == 5, c.boite)
            << "slot " << c.slot;
    }
}

TEST(CaldrithStatut, BossGaugeRisesFillsAndSinksEvenWhileTheGameIsStopped) {
    Barre b;
    Statut* s = b.jeu.getStatut();
    b.dessine();
    EXPECT_EQ(s->getPosJauge(), 50);
    EXPECT_FALSE(b.montre(100, 215, 120, 25, STATUT)) << "hidden at first";

    s->setJauge(true);
    s->setMaxJauge(10);
    s->setValJauge(5);
    b.jeu.setStop(true); // a text opened by the fight
    // The gauge climbs one pixel per draw, from 50 to 0 in fifty draws; the last ten check that it
    // stays there. The movement belongs to draw, so a stopped game does not hold it.
    for (int i = 1; i <= 60; i++) {
        b.dessine();
        EXPECT_EQ(s->getPosJauge(), std::max(0, 50 - i));
    }
    EXPECT_EQ(b.a(110, 220).x, 100) << "its frame";
    EXPECT_EQ(b.a(110, 220).y, 45);
    // The fill is the right-hand end of a strip ending at source x 95: 45 pixels start at 95 - 45
    // = 50. They cover screen x 115 to 159, which makes 160 the first frame pixel beyond.
    EXPECT_EQ(b.a(115, 220).x, 50) << "half of 90 filled";
    EXPECT_EQ(b.a(160, 220).x, 150) << "the frame beyond the fill";

    struct Cas {
        // The width is kept between 0 and 90: 20 out of 10 still starts at 5, and -4 draws
        // nothing. 1 out of 9 is 10 pixels, hence 85. A maximum of 0 must not divide, and 3 out of
        // 0 shows full.
        int val, max, source; // the fill's first source x; 95: empty
    } cas[] = {{10, 10, 5}, {3, 0, 5}, {20, 10, 5}, {1, 9, 85}, {-4, 10, 95}};
    for (const Cas& c : cas) {
        s->setMaxJauge(c.max);
        s->setValJauge(c.val);
        b.dessine();
        if (c.source < 95)
            EXPECT_EQ(b.a(115, 220).x, c.source) << c.val << "/" << c.max;
        else
            EXPECT_EQ(b.a(115, 220).x, 105) << "the frame shows through an empty gauge";
    }
    EXPECT_EQ(s->getPosJauge(), 0) << "a boss without life keeps the gauge where it is";

    s->setJauge(false);
    // The way down mirrors the way up, with the game still stopped; the last five draws check that
    // it rests at 50.
    for (int i = 1; i <= 55; i++) {
        b.dessine();
        EXPECT_EQ(s->getPosJauge(), std::min(50, i));
    }
    EXPECT_FALSE(b.montre(100, 215, 120, 25, STATUT));
}
