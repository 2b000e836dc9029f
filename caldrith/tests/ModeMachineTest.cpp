// The mode machine: every screen mode's keys, its tunes, Escape and F1.
#include "CaldrithWorld.h"
#include "Joueur.h"
#include "Texte.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Curseur = int (Keyboard::*)() const;

// From a mode, after the keys "avant" pressed in it, one press of "touche":
// the mode reached, a cursor's value and the sound played (-1: none).
struct Cas {
    int mode;
    std::vector<SDLKey> avant;
    SDLKey touche;
    int modeApres;
    // Null when the row checks no cursor; valeur is then not read.
    Curseur curseur;
    int valeur;
    int son;
};

// Each row gets a new world put straight into its mode, presses its lead-in keys, then the one key
// under test. In mode 4 the line starts at 0, so Up wraps to 3, the line where Right moves the
// column; leaving that line brings the column back to 0.
TEST(ModeMachine, EveryScreenModeAsATable) {
    const Cas cas[] = {
        {1, {}, SDLK_RETURN, 2, nullptr, 0, 1},
        {2, {}, SDLK_RETURN, 3, nullptr, 0, 1},
        {3, {}, SDLK_RETURN, 4, &Keyboard::getColonne, 0, 1},
        {4, {}, SDLK_RETURN, 8, &Keyboard::getIntro, 0, 1}, // an empty slot starts the intro
        {4, {}, SDLK_UP, 4, &Keyboard::getLigne, 3, 3},
        {4, {SDLK_UP}, SDLK_DOWN, 4, &Keyboard::getLigne, 0, 3},
        {4, {SDLK_UP}, SDLK_RETURN, 6, &Keyboard::getLigneOption, 2, 1},
        {4, {SDLK_UP, SDLK_RIGHT}, SDLK_RETURN, 15, &Keyboard::getLigneRecord, 3, 1},
        {4, {SDLK_UP, SDLK_RIGHT}, SDLK_UP, 4, &Keyboard::getColonne, 0, 3},
        {4, {SDLK_UP, SDLK_RIGHT, SDLK_UP}, SDLK_DOWN, 4, &Keyboard::getColonne, 0, 3},
        {4, {}, SDLK_RIGHT, 4, &Keyboard::getColonne, 0, -1}, // columns only on the bottom line
        {5, {}, SDLK_RETURN, 5, nullptr, 0, -1},
        {6, {}, SDLK_RETURN, 4, nullptr, 0, 2},
        {6, {SDLK_UP}, SDLK_RETURN, 6, &Keyboard::getLigneOption, 1, -1},
        {6, {}, SDLK_DOWN, 6, &Keyboard::getLigneOption, 0, 3},
        {7, {}, SDLK_DOWN, 7, &Keyboard::getLigneVal, 1, 3},
        {7, {}, SDLK_UP, 7, &Keyboard::getLigneVal, 2, 3},
        {7, {}, SDLK_RETURN, 0, nullptr, 0, -1}, // load: no sound
        {7, {SDLK_DOWN}, SDLK_RETURN, 9, &Keyboard::getLigneVal, 1, 1},
        {7, {SDLK_UP}, SDLK_RETURN, 4, nullptr, 0, 2},
        {9, {}, SDLK_UP, 9, &Keyboard::getLigneVal, 1, 3},
        {9, {}, SDLK_RETURN, 4, nullptr, 0, 2}, // the slot's file is already gone
        {9, {SDLK_DOWN}, SDLK_RETURN, 7, nullptr, 0, 1},
        {12, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {13, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {14, {}, SDLK_RETURN, 2, nullptr, 0, 1},
        {15, {}, SDLK_RETURN, 4, nullptr, 0, 2},
        {15, {SDLK_LEFT}, SDLK_RETURN, 16, &Keyboard::getLigneVal, 1, 1},
        {15, {SDLK_DOWN}, SDLK_RETURN, 19, nullptr, 0, 1},
        {15, {SDLK_DOWN, SDLK_DOWN}, SDLK_RETURN, 20, nullptr, 0, 1},
        {15, {SDLK_UP}, SDLK_RETURN, 21, nullptr, 0, 1},
        {15, {SDLK_RIGHT}, SDLK_UP, 15, &Keyboard::getColonneRecord, 0, 3},
        {15, {SDLK_DOWN}, SDLK_RIGHT, 15, &Keyboard::getColonneRecord, 0, -1},
        {16, {}, SDLK_RETURN, 15, nullptr, 0, 2},
        {16, {SDLK_DOWN}, SDLK_RETURN, 15, nullptr, 0, 1},
        {17, {}, SDLK_RIGHT, 18, nullptr, 0, 3},
        {17, {}, SDLK_LEFT, 17, nullptr, 0, -1},
        {17, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {18, {}, SDLK_LEFT, 17, nullptr, 0, 3},
        {18, {}, SDLK_RIGHT, 18, nullptr, 0, -1},
        {18, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {19, {}, SDLK_RETURN, 15, nullptr, 0, 2},
        {20, {}, SDLK_RETURN, 15, nullptr, 0, 2},
        {21, {}, SDLK_RETURN, 15, nullptr, 0, 2},
    };
    for (const Cas& c : cas) {
        CaldrithWorld w(false);
        w.build(c.mode);
        for (SDLKey k : c.avant)
            w.appui(k);
        // Counted after the lead-in keys, so that their sounds do not pass for the tested key's.
        const int avant = w.audio.getNbSonsDemandes();
        w.tenir({c.touche});
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.touche);
        EXPECT_EQ(w.clavier().getMode(), c.modeApres);
        if (c.curseur) {
            // The outer parentheses are needed: a call binds tighter than .*, so without them the
            // line would try to call the member pointer itself.
            EXPECT_EQ((w.clavier().*c.curseur)(), c.valeur);
        }
        if (c.son < 0) {
            EXPECT_EQ(w.audio.getNbSonsDemandes(), avant);
        } else {
            // The count must have grown before the last sound means something: a lead-in key may
            // have left the same number behind.
            EXPECT_GT(w.audio.getNbSonsDemandes(), avant);
            EXPECT_EQ(w.audio.getDernierSon(), c.son);
        }
    }
}

TEST(ModeMachine, AKeyHeldActsOnceUntilEveryKeyOfTheScreenIsUp) {
    CaldrithWorld w(false);
    w.build(4);
    w.tenir({SDLK_DOWN});
    w.tenir({SDLK_DOWN});
    EXPECT_EQ(w.clavier().getLigne(), 1);
    w.tenir({SDLK_DOWN, SDLK_RETURN}); // Return waits for the arrow's release too
    EXPECT_EQ(w.clavier().getMode(), 4);
    w.tenir({});
    w.tenir({SDLK_DOWN});
    EXPECT_EQ(w.clavier().getLigne(), 2);
}

TEST(ModeMachine, TheFrontEndsTunes) {
    // The three presses end in mode 8, which by the table above means 2 to 3, 3 to 4 and 4 to 8,
    // with a new tune at each step.
    CaldrithWorld w;
    w.appui(SDLK_RETURN);
    EXPECT_EQ(w.audio.getIdMusique(), 45);
    w.appui(SDLK_RETURN);
    EXPECT_EQ(w.audio.getIdMusique(), 46);
    w.appui(SDLK_RETURN);
    EXPECT_EQ(w.clavier().getMode(), 8);
    EXPECT_EQ(w.audio.getIdMusique(), 47);
}

TEST(ModeMachine, TheVolumesStepByEightWithinZeroAndSixtyFour) {
    CaldrithWorld w(false);
    w.build(6);
    w.appui(SDLK_DOWN); // music
    // Five steps of 8 take off 40 and the six to the right below add 48. The two ends are thus
    // reached only if the music starts at 40 or less and the sounds at 16 or more.
    for (int i = 0; i < 5; i++)
        w.appui(SDLK_LEFT);
    EXPECT_EQ(w.audio.getVolume(), 0);
    const int sons = w.audio.getNbSonsDemandes();
    w.appui(SDLK_LEFT); // stays at 0, and still sounds
    EXPECT_EQ(w.audio.getVolume(), 0);
    EXPECT_EQ(w.audio.getNbSonsDemandes(), sons + 1);
    EXPECT_EQ(w.audio.getDernierSon(), 3);
    w.appui(SDLK_DOWN); // sounds
    for (int i = 0; i < 6; i++)
        w.appui(SDLK_RIGHT);
    EXPECT_EQ(w.audio.getVolson(), 64);
    EXPECT_EQ(w.audio.getVolume(), 0);
}

TEST(ModeMachine, TheIntroAndTheNightLeadIntoPlayWithTheHelpHint) {
    CaldrithWorld w(false);
    w.build(4);
    w.appui(SDLK_RETURN);
    ASSERT_EQ(w.clavier().getMode(), 8);
    Texte* t = w.jeu.getTexte();
    EXPECT_EQ(t->getId(), 228);
    // Turning a page raises both the intro's count and the text's id, so four pages lead from 228
    // to 228 + 4 = 232.
    for (int page = 1; page <= 4; page++) {
        w.appui(SDLK_RETURN); // shows the typing page whole
        w.appui(SDLK_RETURN);
        EXPECT_EQ(w.clavier().getIntro(), page);
    }
    EXPECT_EQ(t->getId(), 232);
    for (int page = 1; page <= 2; page++) { // its own page and its second one
        w.appui(SDLK_RETURN);
        w.appui(SDLK_RETURN);
    }
    ASSERT_EQ(w.clavier().getMode(), 10);
    EXPECT_EQ(t->getId(), 233);
    EXPECT_EQ(w.audio.getIdMusique(), 47); // halted, still remembered
    // The bound of 20 presses keeps a night that does not end from hanging the test; the mode
    // check below fails instead.
    for (int i = 0; i < 20 && w.clavier().getMode() == 10; i++)
        w.appui(SDLK_RETURN);
    EXPECT_EQ(w.clavier().getMode(), 0);
    EXPECT_TRUE(w.jeu.getText());
    EXPECT_EQ(t->getId(), 236);
}

TEST(ModeMachine, EscapeQuitsInTheModesOfItsTableAndPastTheLast) {
    const SDL_Event echap = keyEvent(SDLK_ESCAPE, true);
    // Indexed by mode, 0 to 25. pollKey answers -1 to quit and 0 to go on, and Escape leaves the
    // mode as it was in both cases.
    const bool quitte[26] = {false, true,  true,  true,  true,  true,  true,  true,  false,
                             true,  false, false, false, false, false, true,  true,  false,
                             false, true,  true,  true,  true,  true,  true,  true};
    CaldrithWorld w;
    for (int m = 0; m < 26; m++) {
        w.clavier().setMode(m);
        EXPECT_EQ(w.clavier().pollKey(echap), quitte[m] ? -1 : 0) << m;
        EXPECT_EQ(w.clavier().getMode(), m);
    }
}

TEST(ModeMachine, AltF4QuitsAndF1OpensTheHelpOnlyInPlay) {
    CaldrithWorld w;
    EXPECT_EQ(w.clavier().pollKey(keyEvent(SDLK_F4, true, KMOD_RALT)), -1);
    EXPECT_EQ(w.clavier().pollKey(keyEvent(SDLK_F4, true)), 0);
    const SDL_Event f1 = keyEvent(SDLK_F1, true);
    for (int m : {2, 4, 8, 13}) {
        w.clavier().setMode(m);
        w.clavier().pollKey(f1);
        EXPECT_EQ(w.clavier().getMode(), m);
    }
    w.clavier().setMode(0);
    w.jeu.ecrit(215); // even with a dialogue open
    w.clavier().pollKey(f1);
    EXPECT_EQ(w.clavier().getMode(), 17);
    EXPECT_EQ(w.audio.getDernierSon(), 1);
}

TEST(ModeMachine, EscapeInPlayOpensTheMenuOfQuittingWhenFree) {
    CaldrithWorld w;
    w.jeu.init(1);
    w.clavier().setMode(0);
    const SDL_Event echap = keyEvent(SDLK_ESCAPE, true);
    EXPECT_EQ(w.clavier().pollKey(echap), 0);
    ASSERT_TRUE(w.jeu.getText());
    EXPECT_EQ(w.jeu.getTexte()->getId(), 215);
    // Text 216 is put in by hand as a marker: if the second Escape opened the menu afresh, the id
    // would be back at 215.
    w.jeu.getTexte()->changeId(216);
    w.clavier().pollKey(echap); // stopped: nothing new opens
    EXPECT_EQ(w.jeu.getTexte()->getId(), 216);
}

// A finished page of a choice, and the arrows pressed on it: where it lands.
TEST(ModeMachine, TheDialogueChoicesAsATable) {
    // Each arrow acts on the page the one before it reached. The menu 215 to 217 stops at its
    // ends: from 216, the first Down gives 217 and the second stays there. Text 236 has no choice
    // to move, so Left leaves it alone.
    const struct {
        int id;
        std::vector<SDLKey> fleches;
        int apres;
    } cas[] = {
        {27, {SDLK_LEFT}, 28},       {28, {SDLK_RIGHT}, 27},   {27, {SDLK_LEFT, SDLK_RIGHT}, 27},
        {176, {SDLK_RIGHT}, 177},    {215, {SDLK_UP}, 215},    {215, {SDLK_DOWN}, 216},
        {216, {SDLK_DOWN, SDLK_DOWN}, 217}, {217, {SDLK_DOWN}, 217}, {217, {SDLK_UP}, 216},
        {225, {SDLK_DOWN}, 226},     {226, {SDLK_UP}, 225},    {236, {SDLK_LEFT}, 236},
    };
    for (const auto& c : cas) {
        CaldrithWorld w;
        w.jeu.init(1);
        w.jeu.getJoueur()->setBouteille(0, 1); // the potion offers need an empty bottle
        w.clavier().setMode(0);
        w.jeu.ecrit(c.id, true, false); // shown whole at once
        for (SDLKey k : c.fleches)
            w.appui(k);
        EXPECT_EQ(w.jeu.getTexte()->getId(), c.apres) << c.id;
    }
}

// Up and Down held together on a menu: one step up, then one down from there.
TEST(ModeMachine, UpAndDownTogetherOnAMenuGoUpThenDown) {
    // Only the end pages tell the order. From 215, Up does nothing and Down gives 216, while Down
    // first would end on 215. From 216 both orders come back to 216.
    const struct {
        int id, apres;
    } cas[] = {{215, 216}, {216, 216}, {217, 217}, {225, 226}, {226, 226}};
    for (const auto& c : cas) {
        CaldrithWorld w;
        w.jeu.init(1);
        w.clavier().setMode(0);
        w.jeu.ecrit(c.id, true, false);
        w.tenir({SDLK_UP, SDLK_DOWN});
        EXPECT_EQ(w.jeu.getTexte()->getId(), c.apres) << c.id;
    }
}

} // namespace
