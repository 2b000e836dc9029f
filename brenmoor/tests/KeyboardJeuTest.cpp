// The play keys: Return on a dead hero and the pause menu, the item key by
// slot, the lift key held, the encyclopedia key, and the demon form's way
// back to the entrance.
#include "Encyclopedie.h"
#include "EncyclopedieTables.h"
#include "HerosFixture.h"

#include <gtest/gtest.h>

// A hero at zero life takes type 24, and Return then gives back full life and type 0 instead of
// opening the pause menu.
TEST(KeyboardJeu, ReturnRevivesTheDeadWithoutOpeningTheMenu) {
    Heros w;
    Joueur* j = w.heros();
    j->setVie(0);
    // The drop to zero can fill the demon gauge and open that form's text, so the text is closed
    // before the key is pressed.
    w.jeu.setText(false);
    ASSERT_EQ(j->getTypeAnim(), 24);
    w.frame({SDLK_RETURN});
    EXPECT_EQ(j->getVie(), j->getVieMax());
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_FALSE(w.jeu.getMenu());
    // No empty frame comes between the two Return frames, so the second counts as the same press
    // and must not open the menu on the revived hero.
    w.frame({SDLK_RETURN});
    EXPECT_FALSE(w.jeu.getMenu()) << "one action per press";
}

TEST(KeyboardJeu, TheMenuStopsPlayUntilItCloses) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    w.frame({SDLK_RETURN});
    ASSERT_TRUE(w.jeu.getMenu());
    // An empty frame releases Return; without it the arrow that follows would be ignored, since
    // one latch covers the menu's keys.
    w.frame();
    w.frame({SDLK_RIGHT});
    EXPECT_EQ(j->getX(), 160) << "the arrows move the cursor, not the hero";
    EXPECT_EQ(j->getObjet(), 1);
    w.frame({SDLK_RIGHT});
    EXPECT_EQ(j->getObjet(), 1) << "Return's latch holds while an arrow is held";
    w.frame();
    w.frame({SDLK_RETURN});
    EXPECT_FALSE(w.jeu.getMenu());
    w.frame({SDLK_RIGHT});
    EXPECT_EQ(j->getX(), 160) << "still stopped while the menu slides out";
    // The slide takes several frames and play stays stopped until it ends. The cap of 50 turns a
    // menu that never closes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 50 && w.jeu.getStop(); i++)
        w.frame();
    ASSERT_FALSE(w.jeu.getStop()) << "the menu slid out";
    w.frame({SDLK_RIGHT});
    // One frame of walking right adds 2 pixels, from 160 to 162.
    EXPECT_EQ(j->getX(), 162) << "play goes on";
}

TEST(KeyboardJeu, TheItemKeyBySlotAndWhatItNeeds) {
    struct Cas {
        int slot;
        int objet, niveau; // the inventory entry given (-1 none)
        int bombes, magie, bouteille;
        int anim; // the type after the press
    };
    // Slot and inventory entry mostly share a number, but slot 7 needs entry 13 and slot 9 uses
    // bottle 0. The rows expecting type 0 cover a missing entry, no bombs, no magic and an empty
    // bottle; a laid bomb also leaves type 0, so its count is checked apart.
    const Cas cas[] = {
        {0, 0, 2, 0, 32, 0, 5},   {0, -1, 0, 0, 32, 0, 0},  {1, 1, 1, 0, 32, 0, 6},
        {2, 2, 1, 3, 32, 0, 0},   {2, 2, 1, 0, 32, 0, 0},   {3, 3, 1, 0, 32, 0, 8},
        {4, 4, 1, 0, 32, 0, 9},   {5, 5, 1, 0, 0, 0, 0},    {6, 6, 1, 0, 32, 0, 11},
        {7, 13, 1, 0, 32, 0, 12}, {9, -1, 0, 0, 10, 3, 13}, {10, -1, 0, 0, 32, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.slot);
        Heros w;
        Joueur* j = w.heros();
        if (c.objet >= 0) j->trouveObjet(c.objet, c.niveau);
        // The amounts are set after the entry is given, so the row's own numbers hold whatever
        // receiving the item changes.
        j->setBombe(c.bombes);
        j->setMagie(c.magie);
        j->setBouteille(0, c.bouteille);
        j->setObjet(c.slot);
        w.frame({SDLK_x});
        if (c.slot == 7) {
            EXPECT_EQ(w.texte(), 16) << "the melody menu";
        }
        if (c.slot == 2 && c.bombes) {
            EXPECT_EQ(j->getBombe(), c.bombes - 1) << "laid at once";
        }
        EXPECT_EQ(j->getTypeAnim(), c.anim);
    }
}

TEST(KeyboardJeu, HoldingTheLiftKeyThrowsAsSoonAsTheHeroCarries) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->setDirection(S);
    w.monde()->setValeur(168, 186, 30, 1);
    w.frame({SDLK_c});
    ASSERT_EQ(j->getTypeAnim(), 17);
    // The key stays down in every frame: type 17 lifts, 18 carries and 21 throws, with no release
    // needed in between. The counter stops the loop if the lift never ends.
    int f = 0;
    while (j->getTypeAnim() == 17 && f++ < 40)
        w.frame({SDLK_c});
    ASSERT_EQ(j->getTypeAnim(), 18);
    w.frame({SDLK_c});
    EXPECT_EQ(j->getTypeAnim(), 21);
    EXPECT_EQ(j->getPorte(), 0);
    EXPECT_EQ(w.dernierSon(), 35);
}

TEST(KeyboardJeu, TheEncyclopediaKeyOpensTheBookOnItsFirstPageWithKinds) {
    struct Cas {
        const char* quoi;
        int touche;
        bool livre, arret;
        int vie;
        int mode; // after the press
    };
    const Cas cas[] = {
        {"m", SDLK_m, true, false, 12, 13},       {"semicolon", SDLK_SEMICOLON, true, false, 12, 13},
        {"no book", SDLK_m, false, false, 12, 0}, {"stopped", SDLK_m, true, true, 12, 0},
        {"dead", SDLK_m, true, false, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Heros w;
        Joueur* j = w.heros();
        Encyclopedie livre(&w.jeu);
        // The new keyboard knows the book. The game has to be handed the new pointer as well,
        // because reset drops the keyboard it held before.
        w.keyboard.reset(new Keyboard(&w.jeu, nullptr, &livre, nullptr, 0));
        w.jeu.setKeyboard(w.keyboard.get());
        if (c.livre) j->trouveObjet(12, 1);
        // One kind beaten on page 1 and one on page 2; the book was left on page 2.
        for (int page : {1, 2})
            for (const CadreEncyclo& k : tablesEncyclopedie().cadres)
                if (k.page == page) {
                    j->setEnnemi(k.kind);
                    break;
                }
        livre.setPage(2);
        w.jeu.setStop(c.arret);
        j->setVie(c.vie);
        w.frame({c.touche});
        EXPECT_EQ(w.keyboard->getMode(), c.mode);
        if (c.mode != 13) continue;
        EXPECT_EQ(livre.getPage(), 1) << "opens on the first page with a kind";
        EXPECT_EQ(w.dernierSon(), 1);
        w.frame({SDLK_RETURN});
        ASSERT_EQ(w.keyboard->getMode(), 0);
        // No empty frame has passed since the book was opened, so the latch is still set even
        // though Return came in between. The empty frame below clears it, and the next press opens
        // the book again.
        w.frame({c.touche});
        EXPECT_EQ(w.keyboard->getMode(), 0) << "a key still held from the opening waits for release";
        w.frame();
        w.frame({c.touche});
        EXPECT_EQ(w.keyboard->getMode(), 13);
    }
}

// In zone 17 the key takes the hero from 100 back to his entry point at 60 and waits 1000 ms; in
// zone 2 it neither moves him nor waits.
TEST(KeyboardJeu, TheDemonFormsWayBackToTheEntranceInADungeon) {
    for (int zone : {17, 2}) {
        SCOPED_TRACE(zone);
        Heros w(zone, 100, 100, 960, 480);
        Joueur* j = w.heros();
        j->setXDep(60);
        j->setYDep(60);
        j->setVael(true);
        w.jeu.setText(false);
        const Uint32 avant = fakeClock().totalDelayed();
        w.frame({SDLK_t});
        w.jeu.setText(false);
        EXPECT_EQ(j->getX(), zone == 17 ? 60 : 100);
        EXPECT_EQ(fakeClock().totalDelayed() - avant, zone == 17 ? 1000u : 0u);
    }
}

// Text 16 with type 12 is the state the item key leaves in slot 7. The first draw only closes the
// dialogue and keeps play stopped; the second plays the song, waits 7000 ms and frees the hero.
TEST(KeyboardJeu, AChosenSongPlaysInTheNextFrameAndWaitsItsLength) {
    Heros w(2, 160, 160);
    Joueur* j = w.heros();
    j->setMelodie(1, 2);
    j->setTypeAnim(12);
    w.jeu.ecrit(16);
    w.jeu.draw(w.ecran);
    EXPECT_FALSE(w.jeu.getText()) << "the song dialogue closes";
    EXPECT_TRUE(w.jeu.getStop());
    const Uint32 avant = fakeClock().totalDelayed();
    w.jeu.draw(w.ecran);
    EXPECT_EQ(fakeClock().totalDelayed() - avant, 7000u);
    EXPECT_EQ(w.dernierSon(), 41);
    EXPECT_TRUE(j->hasMelodie(1));
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_FALSE(w.jeu.getStop());
}
