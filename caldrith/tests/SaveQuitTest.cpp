// The menu of Escape in play: continue, save and quit, quit without saving;
// a saved slot is offered again by player select and loads.
#include "CaldrithWorld.h"
#include "Joueur.h"
#include "Texte.h"

#include <gtest/gtest.h>

namespace {

// Play on slot 1, the menu of Escape opened and moved down "bas" times, then Return.
void choisit(CaldrithWorld& w, int bas) {
    w.jeu.init(1);
    w.clavier().setMode(0);
    w.jeu.setText(false);
    w.clavier().pollKey(keyEvent(SDLK_ESCAPE, true));
    w.jeu.ecrit(215, true, false); // shown whole
    for (int i = 0; i < bas; i++)
        w.appui(SDLK_DOWN);
    w.appui(SDLK_RETURN);
}

TEST(SaveQuit, TheThreeChoicesOfTheMenu) {
    const struct {
        int bas;
        int mode;
        bool fichier;
    } cas[] = {{0, 0, false}, {1, 2, true}, {2, 2, false}};
    for (const auto& c : cas) {
        CaldrithWorld w;
        choisit(w, c.bas);
        EXPECT_EQ(w.clavier().getMode(), c.mode) << c.bas;
        EXPECT_FALSE(w.jeu.getText()) << c.bas;
        EXPECT_EQ(w.dir.exists("data/save/cdr1.dat"), c.fichier) << c.bas;
    }
}

TEST(SaveQuit, ASavedSlotIsOfferedAgainAndLoads) {
    CaldrithWorld w;
    w.jeu.init(1);
    w.jeu.getJoueur()->setCristal(4);
    w.jeu.getJoueur()->setEpee(2);
    w.clavier().setMode(0);
    w.jeu.setText(false);
    w.clavier().pollKey(keyEvent(SDLK_ESCAPE, true));
    w.jeu.getTexte()->changeId(216);
    w.jeu.ecrit(216, true, false);
    w.appui(SDLK_RETURN);
    ASSERT_TRUE(w.dir.exists("data/save/cdr1.dat"));

    // The next run of the program.
    CaldrithWorld relu(false);
    relu.dir.write("data/save/cdr1.dat", w.dir.read("data/save/cdr1.dat"));
    relu.build(4);
    relu.generique->initSelection();
    EXPECT_EQ(relu.clavier().getSave(0), 1);
    relu.appui(SDLK_RETURN);
    ASSERT_EQ(relu.clavier().getMode(), 7);
    relu.appui(SDLK_RETURN);
    EXPECT_EQ(relu.clavier().getMode(), 0);
    ASSERT_NE(relu.jeu.getJoueur(), nullptr);
    EXPECT_TRUE(relu.jeu.getJoueur()->hasCristal(4));
    EXPECT_EQ(relu.jeu.getJoueur()->getEpee(), 2);
}

TEST(SaveQuit, TheSaveQuestionsYesWritesAndSaysSo) {
    CaldrithWorld w;
    w.jeu.init(1);
    w.clavier().setMode(0);
    w.jeu.ecrit(225, true, false);
    w.appui(SDLK_RETURN);
    EXPECT_TRUE(w.dir.exists("data/save/cdr1.dat"));
    EXPECT_TRUE(w.jeu.getText());
    EXPECT_EQ(w.jeu.getTexte()->getId(), 227);
}

} // namespace
