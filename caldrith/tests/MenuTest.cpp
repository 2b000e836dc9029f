// The pause menu: its four panels sliding in and out, the item grid and its
// cursor, the status panel, the crystals and the pieces of heart.
#include "CaldrithFeuilles.h"
#include "FakeClock.h"

#include <gtest/gtest.h>

namespace {

// Draws only the pause menu on a cleared screen and asks, for a screen pixel, which sheet and
// which spot of it the pixel came from. The tests open the menu with ouvre, draw one more frame
// with dessine to have the panels in place, then probe with voir, blanc or the inherited a and
// montre. A test that runs through a table takes a new Pause for each row, because what the player
// is given stays with him.
struct Pause : CaldrithFeuilles {
    Menu* menu() { return jeu.getMenuPause(); }
    void dessine() {
        efface();
        menu()->draw(ecran.get());
    }
    // Open and slid all the way in: the next frame draws every panel in place.
    void ouvre() {
        // The slide's value goes up by 25 a frame, so eight frames take it from 0 to 200. The
        // eighth is itself still drawn at 175, which is why callers draw once more before they
        // probe.
        jeu.setMenu(true);
        for (int i = 0; i < 8; i++)
            dessine();
    }
    bool blanc(int x, int y) {
        const Rgb c = pixelAt(ecran.get(), x, y);
        return c.r == 255 && c.g == 255 && c.b == 255;
    }
    void voir(int x, int y, int feuille, int sx, int sy, const char* quoi) {
        const Source s = a(x, y);
        EXPECT_EQ(s.feuille, feuille) << quoi << " at " << x << "," << y;
        EXPECT_EQ(s.x, sx) << quoi << " at " << x << "," << y;
        EXPECT_EQ(s.y, sy) << quoi << " at " << x << "," << y;
    }
};

} // namespace

TEST(CaldrithMenu, FourPanelsSlideInTogetherOverEightFramesAndOutAgain) {
    Pause p;
    p.jeu.setMenu(true);
    EXPECT_TRUE(p.jeu.getStop());
    for (int k = 1; k <= 7; k++) {
        p.dessine();
        EXPECT_EQ(p.menu()->getVal(), 25 * k);
    }
    // The eighth frame is drawn 25 pixels short of each panel's place: the
    // pieces beyond the left and top edges are cut there.
    p.dessine();
    EXPECT_EQ(p.menu()->getVal(), 200);
    // In place, the inventory's corner is at (16, 16). With 25 pixels left to slide from the left
    // it stands at x = 16 - 25 = -9, so screen column 0 shows the sheet's column 9. The crystals
    // are at 176 + 25 = 201 on their way up and the hearts box at 256 + 25 = 281, both with their
    // corner uncut.
    p.voir(0, 16, BORD, 9, 0, "inventory, cut at the left edge");
    p.voir(144, 0, BORD, 0, 9, "status, cut at the top edge");
    p.voir(16, 201, BORD, 0, 0, "crystals, from below");
    p.voir(281, 176, BORD, 0, 0, "hearts box, from the right");

    p.dessine();
    EXPECT_EQ(p.menu()->getVal(), 200) << "stays in";
    // Border pieces are 16 pixels wide and the middle one repeats. The status panel spans 144 to
    // 303, so x = 296 is 8 pixels into its last piece, 32 + 8 = 40, and y = 100 is 84 below its
    // top, 16 + 84 % 16 = 20.
    const struct {
        int x, y, sx, sy;
        const char* quoi;
    } coins[] = {
        {16, 16, 0, 0, "inventory"},   {127, 159, 47, 47, "inventory"}, {64, 80, 16, 16, "inventory"},
        {144, 16, 0, 0, "status"},     {303, 159, 47, 47, "status"},    {296, 100, 40, 20, "status"},
        {16, 176, 0, 0, "crystals"},   {239, 223, 47, 47, "crystals"},  {224, 192, 32, 16, "crystals"},
        {256, 176, 0, 0, "hearts box"}, {303, 223, 47, 47, "hearts box"},
    };
    for (const auto& c : coins)
        p.voir(c.x, c.y, BORD, c.sx, c.sy, c.quoi);
    EXPECT_FALSE(p.montre(128, 0, 16, 176, BORD)) << "the gap between two panels";

    // Closing only turns the slide round. The stop holds until the frame that brings the value to
    // 0, so it is checked before each of the eight draws and found lifted after the last.
    p.jeu.setMenu(false);
    for (int k = 7; k >= 0; k--) {
        EXPECT_TRUE(p.jeu.getStop()) << "still sliding out";
        p.dessine();
        EXPECT_EQ(p.menu()->getVal(), 25 * k);
    }
    EXPECT_FALSE(p.jeu.getStop()) << "out of sight, the game runs again";
}

TEST(CaldrithMenu, TheInventoryGridByItemAndLevel) {
    struct Cas {
        int objet, niveau; // an item owned (-1: bottle b holds niveau)
        // Item 2 needs bombs as well as its level: at level 1 its place is empty with 0 bombs and
        // shows the icon with 4.
        int bombes;
        int colonne, ligne;
        int sx, sy; // -1: nothing in that place
    } cas[] = {
        {0, 1, 0, 0, 0, 0, 85},   {0, 5, 0, 0, 0, 0, 0},    {1, 1, 0, 1, 0, 16, 0},
        {2, 1, 0, 2, 0, -1, -1},  {2, 1, 4, 2, 0, 32, 0},   {3, 1, 0, 0, 1, 0, 17},
        {4, 1, 0, 1, 1, 16, 17},  {5, 1, 0, 2, 1, 32, 17},  {6, 1, 0, 0, 2, 0, 34},
        {7, 1, 0, 1, 2, 16, 34},  {8, 1, 0, 2, 2, 32, 85},  {8, 2, 0, 2, 2, 32, 34},
        {-1, 1, 0, 0, 3, 0, 68},  {-1, 2, 0, 1, 3, 0, 51},  {-1, 3, 0, 2, 3, 16, 51},
        {-1, 4, 0, 1, 3, 32, 51}, {-1, 0, 0, 2, 3, -1, -1},
    };
    for (const Cas& c : cas) {
        Pause p;
        p.joueur->trouveObjet(2, 0);
        if (c.objet >= 0)
            p.joueur->trouveObjet(c.objet, c.niveau);
        else
            p.joueur->setBouteille(c.colonne, c.niveau);
        p.joueur->setBombe(c.bombes);
        p.ouvre();
        p.dessine();
        const int x = 32 + 32 * c.colonne, y = 32 + 32 * c.ligne;
        if (c.sx < 0) {
            EXPECT_FALSE(p.montre(x, y, 16, 17, INVENTAIRE)) << c.objet << " " << c.niveau;
            continue;
        }
        p.voir(x, y, INVENTAIRE, c.sx, c.sy, "item");
        EXPECT_FALSE(p.montre(x - 16, y - 16, 8, 8, INVENTAIRE)) << "one icon a place";
    }
}

TEST(CaldrithMenu, TheCursorFramesTheSelectedSlotAndFlashes) {
    struct Cas {
        int slot, type;
        // The rows sit on both sides of two changes: types 3 and 20 give the picture at 48, types
        // 4 and 19 the one at 80.
        int sx; // the cursor's picture
    } cas[] = {{0, 0, 48}, {4, 1, 48}, {8, 3, 48}, {9, 4, 80}, {11, 19, 80}, {2, 20, 48}};
    for (const Cas& c : cas) {
        Pause p;
        p.joueur->setObjet(c.slot);
        JoueurPosesTest::pose(*p.joueur, c.type, S, 0);
        p.ouvre();
        const int x = 24 + 32 * (c.slot % 3), y = 24 + 32 * (c.slot / 3);
        bool vu = false, cache = false;
        for (int i = 0; i < 4; i++) {
            fakeClock().advance(241);
            p.dessine();
            const Source s = p.a(x, y);
            // A hidden cursor leaves the panel's own border there, from the same sheet but another
            // column, so the sheet alone would not tell the two apart.
            if (s.feuille == BORD && s.x == c.sx && s.y == 0)
                vu = true;
            else
                cache = true;
        }
        EXPECT_TRUE(vu) << "slot " << c.slot << " type " << c.type;
        EXPECT_TRUE(cache) << "it flashes";
    }
}

TEST(CaldrithMenu, StatusLinesEquipmentCrystalsAndHeartPieces) {
    for (bool lanterne : {false, true}) {
        Pause p;
        if (lanterne) p.joueur->trouveObjet(5, 1);
        p.ouvre();
        p.dessine();
        EXPECT_TRUE(p.blanc(149, 22)) << "STATUS:";
        EXPECT_TRUE(p.blanc(149, 46)) << "LIFE";
        for (int y : {60, 76, 92})
            EXPECT_TRUE(p.blanc(149, y + 2)) << y;
        EXPECT_EQ(p.blanc(149, 110), lanterne) << "the time line moves down under MAGIC";
        EXPECT_TRUE(p.blanc(21, 22)) << "X";
        EXPECT_TRUE(p.blanc(21, 182)) << "CRYSTALS:";
    }

    struct Cas {
        int epee, bouclier, medaillon, livre;
        // Medallion m stands at x = 204 + 24 * m with the picture at 80 + 16 * m: number 2 gives
        // 252 and 112. As 0 is a real medallion, -1 stands for none.
        int x, sx; // the icon at (x, 136) of objets.png (sx, 0); sx -1: none
    } cas[] = {
        {1, 0, -1, 0, 156, 0},   {3, 0, -1, 0, 156, 16}, {5, 0, -1, 0, 156, 32},
        {0, 0, -1, 0, 156, -1},  {0, 1, -1, 0, 180, 48}, {0, 0, 0, 0, 204, 80},
        {0, 0, 2, 0, 252, 112},  {0, 0, -1, 1, 276, 64}, {0, 0, -1, 0, 276, -1},
    };
    for (const Cas& c : cas) {
        Pause p;
        p.joueur->setEpee(c.epee);
        p.joueur->setBouclier(c.bouclier);
        if (c.medaillon >= 0) p.joueur->trouveMedaillon(c.medaillon);
        p.joueur->trouveObjet(9, c.livre);
        p.ouvre();
        p.dessine();
        if (c.sx < 0)
            EXPECT_FALSE(p.montre(c.x, 136, 16, 16, EQUIPEMENT)) << c.x;
        else
            p.voir(c.x, 136, EQUIPEMENT, c.sx, 0, "equipment");
    }

    Pause p;
    p.joueur->setCristal(0);
    p.joueur->setCristal(6);
    p.joueur->setCoeur(8); // a piece of heart
    p.joueur->setCoeur(9);
    p.ouvre();
    p.dessine();
    for (int i = 0; i < 7; i++)
        p.voir(32 + 29 * i, 198, INVENTAIRE, i == 0 || i == 6 ? 16 : 32, 68, "crystal");
    p.voir(272, 192, COEUR, 32, 0, "two pieces of heart");
}

// Return opens the menu over play and closes it; the game runs again once
// it has slid out.
TEST(CaldrithMenu, ReturnOpensItOverPlayAndPlayGoesOnOnceItIsOut) {
    Pause p;
    p.w.clavier().setMode(0);
    p.w.appui(SDLK_RETURN);
    ASSERT_TRUE(p.jeu.getMenu());
    // Eight frames for the slide and a ninth with the panels in place, this time through the whole
    // game's drawing.
    for (int i = 0; i < 9; i++)
        p.jeu.draw(p.ecran.get());
    EXPECT_TRUE(p.montre(16, 16, 8, 8, BORD));
    EXPECT_TRUE(p.montre(250, 10, 8, 8, STATUT)) << "the status bar under it";
    p.w.appui(SDLK_RETURN);
    EXPECT_FALSE(p.jeu.getMenu());
    for (int i = 0; i < 8; i++) {
        EXPECT_TRUE(p.jeu.getStop());
        p.jeu.draw(p.ecran.get());
    }
    EXPECT_FALSE(p.jeu.getStop());
    p.efface();
    p.jeu.draw(p.ecran.get());
    EXPECT_FALSE(p.montre(0, 0, 320, 240, BORD)) << "no longer drawn";
}
