/*
 * Checks the pause menu by drawing it and asking, pixel by pixel, which image sheet and which
 * place in that sheet a screen pixel came from. The first group of tests changes the player's
 * state directly, redraws, and reads names, icons and numbers off the surface; the second sends
 * key states through the keyboard and looks at the selection, the sounds and the paused state.
 * Both depend on the slide: a draw moves the menu's value by 25 between 0 and 200, and panels are
 * at their resting places only when drawn at 200.
 */
#include "Menu.h"
#include "FeuillesTestSupport.h"
#include "Joueur.h"
#include "KeyboardTestWorld.h"
#include "MondeTestSupport.h"

#include <functional>

// Fixture for the drawing tests. The coded sheets and map 79 are written before demarre() starts
// the game on them.
class PauseMenu : public JeuFixture {
  protected:
    void SetUp() override {
        ecritFeuillesCodees(dir);
        carte(79, carteUnie(320, 240, 2));
        demarre();
    }
    Menu* menu() { return jeu->getMenuPause(); }
    // Repaints the surface in one plain colour first, so nothing left from an earlier frame can
    // satisfy a check, then draws the menu alone without the game behind it.
    void dessine() {
        fillSurface(ecran.get(), {1, 2, 3});
        menu()->draw(ecran.get());
    }
    // Opens the menu and lets it slide into place.
    void ouvre() {
        // From 0 this takes eight draws. A draw uses the value as it was before the step, so the
        // last one here still shows the panels at 175; callers draw once more before reading
        // pixels.
        jeu->setMenu(true);
        while (menu()->getVal() < 200)
            dessine();
    }
    // Whether the rectangle shows exactly the letters of s written at (x, y).
    bool ecrit(int x, int y, int w, int h, const std::string& s) {
        SurfacePtr ref = makeScreen();
        fillSurface(ref.get(), {1, 2, 3});
        jeu->affiche(ref.get(), s, x, y);
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++) {
                const bool attendu = sourceA(ref.get(), i, j).feuille == POLICE;
                if (attendu != (sourceA(ecran.get(), i, j).feuille == POLICE)) return false;
                if (attendu && !(pixelAt(ref.get(), i, j) == pixelAt(ecran.get(), i, j)))
                    return false;
            }
        return true;
    }
    bool nomVu(const std::string& s) { return ecrit(184, 24, 120, 16, s); }
    // The icon area of slot s.
    Source icone(int s) { return sourceA(ecran.get(), 32 + 32 * (s % 4), 32 + 32 * (s / 4)); }
};

TEST_F(PauseMenu, SlidesInBy25AndOutAgainThenReleasesTheGame) {
    jeu->setMenu(true);
    EXPECT_TRUE(jeu->getStop());
    EXPECT_EQ(menu()->getVal(), 0);
    for (int v = 25; v <= 200; v += 25) {
        jeu->draw(ecran.get());
        EXPECT_EQ(menu()->getVal(), v);
    }
    jeu->draw(ecran.get());
    EXPECT_EQ(menu()->getVal(), 200);
    jeu->setMenu(false);
    // Seven draws go from 175 down to 25 with the game still stopped; the eighth reaches 0 and
    // lets it run again.
    for (int v = 175; v >= 25; v -= 25) {
        jeu->draw(ecran.get());
        EXPECT_EQ(menu()->getVal(), v);
        EXPECT_TRUE(jeu->getStop()) << v;
    }
    jeu->draw(ecran.get());
    EXPECT_EQ(menu()->getVal(), 0);
    EXPECT_FALSE(jeu->getStop());
    jeu->draw(ecran.get()); // closed: no longer drawn, the game runs on
    EXPECT_FALSE(jeu->getStop());

    // Reopened while closing: starts again from 0.
    ouvre();
    jeu->setMenu(false);
    // One closing draw leaves the value at 175, and reopening must not resume from there.
    jeu->draw(ecran.get());
    jeu->setMenu(true);
    EXPECT_EQ(menu()->getVal(), 0);
}

TEST_F(PauseMenu, PanelsSlideFromTheirEdges) {
    jeu->setMenu(true);
    // The four draws use 0, 25, 50 and 75, so the last is 200 - 75 = 125 pixels short of the
    // resting place.
    for (int i = 0; i < 4; i++)
        dessine(); // drawn at val 75: d = 125
    // The item grid from the left: its right column of tiles at 16 + 128 - 125 = 19.
    EXPECT_EQ(sourceA(ecran.get(), 19, 16).feuille, BORD);
    EXPECT_EQ(sourceA(ecran.get(), 19, 16).x, 32);
    // Tiles cut at the left edge start inside their source.
    EXPECT_EQ(sourceA(ecran.get(), 0, 16).x, 16 + 13);
    // The heart quarters from the right: the block at 256 + 125.
    EXPECT_FALSE(montre(ecran.get(), 256, 176, 64, 48, BORD));
    ouvre();
    // This extra draw is the first at 200, with every panel checked below at its resting place.
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 256, 176).x, 0);
    EXPECT_EQ(sourceA(ecran.get(), 16, 176).x, 0);
    EXPECT_EQ(sourceA(ecran.get(), 16, 16).x, 0);
}

TEST_F(PauseMenu, AnEmptyInventoryLeavesTheNamePanelEmpty) {
    ouvre();
    for (int s = 0; s < 16; s++) {
        joueur()->setObjet(s);
        dessine();
        EXPECT_TRUE(nomVu("")) << s;
        EXPECT_NE(icone(s).feuille, INVENTAIRE) << s;
    }
    // Button letter, heading, gem counter and heart are drawn even when nothing is owned.
    EXPECT_TRUE(ecrit(20, 20, 8, 16, "X"));
    EXPECT_TRUE(ecrit(84, 180, 80, 16, "EQUIPMENT:"));
    EXPECT_EQ(sourceA(ecran.get(), 32, 188).feuille, OBJETS); // the gem icon
    EXPECT_EQ(nombreA(ecran.get(), 32, 206, 2), "00");
    EXPECT_EQ(sourceA(ecran.get(), 272, 192).feuille, COEUR);
}

TEST_F(PauseMenu, SlotNamesAndIcons) {
    // One row per situation: prepare sets up the player, then slot is selected and its name and
    // icon are compared. Several items share a slot, so some rows settle which one is shown.
    struct Cas {
        const char* quoi;
        std::function<void(Joueur&)> prepare;
        int slot;
        const char* nom;
        int feuille, x, y; // the icon's source; feuille 0: no icon
    } cas[] = {
        {"bombs but none left", [](Joueur& j) { j.trouveObjet(2, 1); }, 2, "", 0, 0, 0},
        {"bombs",
         [](Joueur& j) {
             j.trouveObjet(2, 1);
             // Owning item 2 is not enough, as the row above shows; the slot fills only with a
             // bomb count above zero.
             j.setBombe(3);
         },
         2, "BOMBS", INVENTAIRE, 32, 0},
        {"bow", [](Joueur& j) { j.trouveObjet(0, 2); }, 0, "BOW", INVENTAIRE, 16, 102},
        {"fairy bow", [](Joueur& j) { j.trouveObjet(0, 5); }, 0, "FAIRY BOW", INVENTAIRE, 0, 0},
        {"rod 3", [](Joueur& j) { j.trouveObjet(15, 3); }, 10, "MEGA FISHING ROD", INVENTAIRE, 32,
         119},
        {"fire arrows over chain A",
         [](Joueur& j) {
             j.trouveObjet(21, 1);
             // Items 21 and 17 both belong to slot 3, and the arrows hide the chain item.
             j.trouveObjet(17, 2);
         },
         3, "FIRE ARROWS", INVENTAIRE, 0, 136},
        {"chain A gem", [](Joueur& j) { j.trouveObjet(17, 1); }, 3, "RED GEMSTONE", GEMMES, 128, 0},
        {"chain C saw", [](Joueur& j) { j.trouveObjet(19, 8); }, 11, "SAW", TROC, 96, 96},
        {"chain A horseshoe given away",
         [](Joueur& j) {
             j.trouveObjet(17, 3);
             // This chest flag empties the slot although item 17 is still at level 3; the next row
             // is the same without the flag.
             j.setCoffre(15, 14, 1);
         },
         3, "", 0, 0, 0},
        {"chain A horseshoe", [](Joueur& j) { j.trouveObjet(17, 3); }, 3, "HORSESHOE", TROC, 16,
         64},
        {"bottle over chain D",
         [](Joueur& j) {
             j.trouveObjet(20, 4);
             // Bottle 3 goes to slot 12 + 3 = 15, where it takes precedence over item 20.
             j.setBouteille(3, 2);
         },
         15, "RED POTION", INVENTAIRE, 0, 51},
        {"chain D alone", [](Joueur& j) { j.trouveObjet(20, 4); }, 15, "MARMELADE POT", TROC, 32,
         112},
        {"tampered bottle", [](Joueur& j) { j.setBouteille(0, 77); }, 12, "", 0, 0, 0},
        {"tampered good", [](Joueur& j) { j.trouveObjet(18, 40); }, 7, "", 0, 0, 0},
    };
    for (const Cas& c : cas) {
        // Starting the game afresh keeps one row's items out of the next; otherwise the fire
        // arrows would still cover slot 3 in the gem row.
        jeu->init(1);
        ouvre();
        c.prepare(*joueur());
        joueur()->setObjet(c.slot);
        dessine();
        EXPECT_TRUE(nomVu(c.nom)) << c.quoi;
        Source s = icone(c.slot);
        if (c.feuille == 0) {
            // Looks over the whole 16 by 17 icon area, as a single corner pixel could miss part of
            // an icon.
            EXPECT_FALSE(
                montre(ecran.get(), 32 + 32 * (c.slot % 4), 32 + 32 * (c.slot / 4), 16, 17,
                       INVENTAIRE) ||
                montre(ecran.get(), 32 + 32 * (c.slot % 4), 32 + 32 * (c.slot / 4), 16, 17, TROC))
                << c.quoi;
        } else {
            EXPECT_EQ(s.feuille, c.feuille) << c.quoi;
            EXPECT_EQ(s.x, c.x) << c.quoi;
            EXPECT_EQ(s.y, c.y) << c.quoi;
        }
    }
}

TEST_F(PauseMenu, GemCountMovesLeftFromAHundredAndStaysInItsPanel) {
    ouvre();
    joueur()->setGemme(99);
    dessine();
    EXPECT_EQ(nombreA(ecran.get(), 32, 206, 2), "99");
    // Two digits begin at 32, so the border is still visible at 28, where a three-digit count
    // begins.
    EXPECT_EQ(sourceA(ecran.get(), 28, 206).feuille, BORD);
    joueur()->setGemme(100);
    dessine();
    EXPECT_EQ(nombreA(ecran.get(), 28, 206, 3), "100");
    joueur()->setGemme(123456); // a tampered slot
    dessine();
    // The display stops at 999, which keeps a six-digit value from running across the panel.
    EXPECT_EQ(nombreA(ecran.get(), 28, 206, 3), "999");
    EXPECT_FALSE(montre(ecran.get(), 64, 176, 16, 48, CHIFFRES));
    // All gems of the zone found with item 27: the count is highlighted.
    joueur()->trouveObjet(27, 1);
    dessine();
    EXPECT_EQ(nombreA(ecran.get(), 28, 206, 3), "999*");
    joueur()->setGemme(120);
    dessine();
    EXPECT_EQ(nombreA(ecran.get(), 28, 206, 3), "120*");
    // The highlight follows the current zone, not the count: 120 loses it here, and taking gem 173
    // both raises the count to 121 and brings it back.
    jeu->setZone(119); // a gem still to find there
    dessine();
    EXPECT_EQ(nombreA(ecran.get(), 28, 206, 3), "120");
    joueur()->trouveGemme(173);
    dessine();
    EXPECT_EQ(nombreA(ecran.get(), 28, 206, 3), "121*");
}

TEST_F(PauseMenu, StatisticsRows) {
    ouvre();
    dessine();
    // No crystal: the key-item row is at y 138, and nothing on row 120.
    joueur()->trouveObjet(25, 1);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 180, 138).x, 80);
    EXPECT_FALSE(montre(ecran.get(), 180, 120, 120, 16, EQUIPEMENT));
    // With a crystal held, row 138 shows crystals and the key items move up to row 120, behind the
    // medallions. Places are 17 pixels apart: 34 is crystal index 2, and 51 is the place after
    // three medallions.
    joueur()->setCristal(2);
    joueur()->setAvancement(11);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 180, 120).x, 48);      // medallion 0 not held
    EXPECT_EQ(sourceA(ecran.get(), 180 + 51, 120).x, 80); // item 25 after the medallions
    EXPECT_EQ(sourceA(ecran.get(), 180 + 34, 138).x, 16); // crystal 2 held
    EXPECT_EQ(sourceA(ecran.get(), 180, 138).x, 32);

    // Coins at capacity 0: the Morkan gold moves 16 pixels right.
    joueur()->setMorkanMax(200);
    joueur()->setMorkan(200);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 236, 84).x, 80);
    EXPECT_EQ(nombreA(ecran.get(), 252, 89, 3), "200*");
    // A coin capacity above zero makes room for the coin counter at 260, so the gold icon goes
    // from 236 back to 220 and its digits from 252 to 236. Gold at its maximum of 200 stays
    // highlighted; coins at 0 of 99 are not.
    joueur()->setPieceMax(99);
    dessine();
    EXPECT_EQ(sourceA(ecran.get(), 220, 84).x, 80);
    EXPECT_EQ(nombreA(ecran.get(), 236, 89, 3), "200*");
    EXPECT_EQ(nombreA(ecran.get(), 276, 89, 2), "00");
    EXPECT_EQ(sourceA(ecran.get(), 260, 84).x, 128);
}

// The slot grid in play, through the keys.
class PauseKeys : public testing::Test {
  protected:
    KeyboardWorld world;
    Keyboard& kb() { return *world.keyboard; }
    SurfacePtr ecran = makeScreen();
    void SetUp() override {
        world.jeu.init(1);
        kb().setMode(0);
    }
    // One turn of the game in small: keys are read first, so the draw already shows their effect.
    void frame() {
        kb().pollKeys(kb().getKeyState());
        world.jeu.draw(ecran.get());
    }
    // The second frame, with the key up, ends the press so that the next one starts from a
    // released key. Each press thus also advances a sliding menu by two draws.
    void press(int key) {
        kb().getKeyState()[key] = 1;
        frame();
        kb().getKeyState()[key] = 0;
        frame();
    }
    Joueur& joueur() { return *world.jeu.getJoueur(); }
};

TEST_F(PauseKeys, ArrowsWrapAroundTheGrid) {
    press(SDLK_RETURN);
    ASSERT_TRUE(world.jeu.getMenu());
    struct Cas {
        // Moves wrap inside the row or column: right from 3 gives 0, not 4, and up from 1 gives 1
        // - 4 + 16 = 13.
        int de, key, vers;
    } cas[] = {{3, SDLK_RIGHT, 0},  {1, SDLK_UP, 13},  {14, SDLK_DOWN, 2}, {0, SDLK_LEFT, 3},
               {5, SDLK_RIGHT, 6},  {5, SDLK_LEFT, 4}, {5, SDLK_UP, 1},    {5, SDLK_DOWN, 9},
               {12, SDLK_LEFT, 15}, {15, SDLK_DOWN, 3}};
    for (const Cas& c : cas) {
        joueur().setObjet(c.de);
        // The sound count is cumulative, so it is taken before the press to show that one move
        // asks for exactly one sound.
        int sons = world.audio.getNbSonsDemandes();
        press(c.key);
        EXPECT_EQ(joueur().getObjet(), c.vers) << c.de << " " << c.key;
        EXPECT_EQ(world.audio.getNbSonsDemandes(), sons + 1);
        EXPECT_EQ(world.audio.getDernierSon(), 3);
    }
    // Held, an arrow moves once.
    joueur().setObjet(0);
    kb().getKeyState()[SDLK_RIGHT] = 1;
    for (int i = 0; i < 5; i++)
        frame();
    kb().getKeyState()[SDLK_RIGHT] = 0;
    frame();
    EXPECT_EQ(joueur().getObjet(), 1);
    // In the demon form the selection stays.
    joueur().setVael(true);
    press(SDLK_RIGHT);
    EXPECT_EQ(joueur().getObjet(), 1);
}

TEST_F(PauseKeys, ReturnOpensAndClosesTheMenuAsOftenAsWanted) {
    for (int round = 0; round < 3; round++) {
        press(SDLK_RETURN);
        EXPECT_TRUE(world.jeu.getMenu());
        EXPECT_TRUE(world.jeu.getStop());
        // Ten frames on top of the two in press() are more than the eight a full slide needs.
        for (int i = 0; i < 10; i++)
            frame();
        EXPECT_EQ(world.jeu.getMenuPause()->getVal(), 200);
        press(SDLK_RETURN);
        // The menu counts as closed at once, while the game stays stopped until the slide has
        // reached 0.
        EXPECT_FALSE(world.jeu.getMenu());
        for (int i = 0; i < 10; i++)
            frame();
        EXPECT_EQ(world.jeu.getMenuPause()->getVal(), 0);
        EXPECT_FALSE(world.jeu.getStop()) << round;
    }
    // Arrows do nothing to the selection once it is closed.
    press(SDLK_RIGHT);
    EXPECT_EQ(joueur().getObjet(), 0);
}
