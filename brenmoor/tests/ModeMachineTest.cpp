// The mode machine: every screen mode's keys, Escape, a new game and erasing.
#include "FakeClock.h"
#include "FrontEndFixture.h"
#include "Joueur.h"
#include "Texte.h"

#include <vector>

namespace {

class ModeMachine : public FrontEndFixture {
  protected:
    // Counts requests, so a silent key can be told from one that asks for the same sound as the
    // key before it.
    int sonsDemandes() { return world.audio.getNbSonsDemandes(); }
};

using Curseur = int (Keyboard::*)() const;

// From a mode, after the keys "avant" pressed in it, one press of "touche":
// the mode reached, a cursor's value and the sound played (-1: none).
struct Cas {
    int mode;
    std::vector<SDLKey> avant;
    SDLKey touche;
    int modeApres;
    // A null pointer means no cursor is checked for the row, and valeur is then ignored.
    Curseur curseur;
    int valeur;
    int son;
};

TEST_F(ModeMachine, EveryScreenModeAsATable) {
    // Several rows pin the wrap at the ends: mode 7 has three lines, so Up from 0 gives 2; mode 9
    // has two, so Down twice gives 0; mode 22 has nine places, so Left from 0 gives 8. A digit
    // picks the place one below it, 7 giving 6. In mode 15, as in mode 4, the columns answer on
    // one line only, and Right elsewhere is silent.
    const Cas cas[] = {
        {1, {}, SDLK_RETURN, 2, nullptr, 0, 1},
        {4, {}, SDLK_RETURN, 8, &Keyboard::getIntro, 0, 1}, // an empty slot starts the intro
        {4, {SDLK_UP}, SDLK_RETURN, 6, &Keyboard::getLigneOption, 2, 1},
        {4, {SDLK_UP, SDLK_RIGHT}, SDLK_RETURN, 15, &Keyboard::getLigneRecord, 3, 1},
        {4, {SDLK_UP, SDLK_RIGHT}, SDLK_RETURN, 15, &Keyboard::getColonneRecord, 0, 1},
        {4, {SDLK_UP}, SDLK_RIGHT, 4, &Keyboard::getColonne, 1, 3},
        {4, {}, SDLK_RIGHT, 4, &Keyboard::getColonne, 0, -1}, // columns only on the bottom line
        {5, {}, SDLK_RETURN, 5, nullptr, 0, -1},
        {6, {SDLK_UP}, SDLK_RETURN, 6, &Keyboard::getLigneOption, 1, -1},
        {7, {}, SDLK_DOWN, 7, &Keyboard::getLigneVal, 1, 3},
        {7, {}, SDLK_UP, 7, &Keyboard::getLigneVal, 2, 3},
        {7, {}, SDLK_RETURN, 0, nullptr, 0, -1}, // load: no sound
        {7, {SDLK_DOWN}, SDLK_RETURN, 9, &Keyboard::getLigneVal, 1, 1},
        {7, {SDLK_UP}, SDLK_RETURN, 4, nullptr, 0, 2},
        {9, {}, SDLK_UP, 9, &Keyboard::getLigneVal, 1, 3},
        {9, {SDLK_DOWN}, SDLK_DOWN, 9, &Keyboard::getLigneVal, 0, 3},
        {9, {}, SDLK_RETURN, 4, nullptr, 0, 2},
        {9, {SDLK_DOWN}, SDLK_RETURN, 7, nullptr, 0, 1},
        {12, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {13, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {13, {}, SDLK_LEFT, 13, nullptr, 0, 3},
        {13, {}, SDLK_RIGHT, 13, nullptr, 0, 3},
        {14, {}, SDLK_RETURN, 2, nullptr, 0, 1},
        {15, {}, SDLK_RETURN, 4, nullptr, 0, 2},
        {15, {SDLK_LEFT}, SDLK_RETURN, 16, &Keyboard::getLigneVal, 1, 1},
        {15, {SDLK_DOWN}, SDLK_RETURN, 19, nullptr, 0, 1},
        {15, {SDLK_UP}, SDLK_RETURN, 21, nullptr, 0, 1},
        {15, {SDLK_RIGHT}, SDLK_UP, 15, &Keyboard::getColonneRecord, 0, 3},
        {15, {SDLK_DOWN}, SDLK_RIGHT, 15, &Keyboard::getColonneRecord, 0, -1},
        {16, {SDLK_DOWN}, SDLK_RETURN, 15, nullptr, 0, 1},
        {17, {}, SDLK_RIGHT, 18, nullptr, 0, 3},
        {17, {}, SDLK_LEFT, 17, nullptr, 0, -1},
        {17, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {18, {}, SDLK_LEFT, 17, nullptr, 0, 3},
        {18, {}, SDLK_RIGHT, 18, nullptr, 0, -1},
        {18, {}, SDLK_RETURN, 0, nullptr, 0, 2},
        {20, {}, SDLK_RETURN, 15, nullptr, 0, 2},
        {22, {}, SDLK_LEFT, 22, &Keyboard::getTelep, 8, 3},
        {22, {SDLK_LEFT}, SDLK_RIGHT, 22, &Keyboard::getTelep, 0, 3},
        {22, {}, SDLK_7, 22, &Keyboard::getTelep, 6, 3},
        {22, {}, SDLK_KP9, 22, &Keyboard::getTelep, 8, 3},
        {22, {}, SDLK_RETURN, 0, nullptr, 0, 5},
    };
    for (const Cas& c : cas) {
        // Building the mode anew for each row puts its cursors back at their start, so no row
        // depends on the one before.
        world.build(c.mode);
        for (SDLKey k : c.avant)
            appui(k);
        // Read after the preparing keys, whose own sounds must not count for the key under test.
        const int avant = sonsDemandes();
        tenir({c.touche});
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.touche);
        EXPECT_EQ(clavier().getMode(), c.modeApres);
        if (c.curseur) {
            EXPECT_EQ((clavier().*c.curseur)(), c.valeur);
        }
        if (c.son < 0) {
            EXPECT_EQ(sonsDemandes(), avant);
        } else {
            // The count must rise as well, since the last sound alone could be left over from a
            // preparing key.
            EXPECT_GT(sonsDemandes(), avant);
            EXPECT_EQ(world.audio.getDernierSon(), c.son);
        }
    }
}

// One latch serves arrows and digits alike: the cursor stays at 1 until a frame with no key. With
// 3 and 5 then held together, 5 wins and gives place 4.
TEST_F(ModeMachine, AKeyHeldActsOnceAndOtherKeysWaitForItsRelease) {
    world.build(22);
    tenir({SDLK_RIGHT});
    tenir({SDLK_RIGHT});
    EXPECT_EQ(clavier().getTelep(), 1);
    tenir({SDLK_RIGHT, SDLK_3}); // the digit waits too
    EXPECT_EQ(clavier().getTelep(), 1);
    tenir({});
    tenir({SDLK_3, SDLK_5}); // the highest digit held wins
    EXPECT_EQ(clavier().getTelep(), 4);
}

// The whole wait of 2500 ms passes within a single frame call, which also ends in play mode. The
// fake clock adds up the delays, so the test itself does not wait.
TEST_F(ModeMachine, TheWarpWaitsInsideTheFrame) {
    world.build(22);
    world.jeu.init(1); // the warp screen opens from play
    const uint32_t avant = fakeClock().totalDelayed();
    tenir({SDLK_RETURN});
    EXPECT_EQ(fakeClock().totalDelayed() - avant, 2500u);
    EXPECT_EQ(clavier().getMode(), 0);
}

TEST_F(ModeMachine, EscapeQuitsOrNotInEveryMode) {
    const SDL_Event echap = keyEvent(SDLK_ESCAPE, true);
    // Indexed by mode, 0 to 22. A quitting mode makes pollKey return -1, the others 0, and in
    // neither case does Escape change the mode.
    const bool quitte[23] = {false, true,  true,  true,  true,  true,  true,  true,
                             false, true,  false, false, false, false, false, true,
                             true,  false, false, true,  true,  true,  false};
    for (int m = 0; m < 23; m++) {
        clavier().setMode(m);
        EXPECT_EQ(clavier().pollKey(echap), quitte[m] ? -1 : 0) << m;
        EXPECT_EQ(clavier().getMode(), m);
    }
    EXPECT_FALSE(world.jeu.getText()); // without a game nothing opens
}

TEST_F(ModeMachine, EscapeOutsideTheModesDoesNotQuit) {
    const SDL_Event echap = keyEvent(SDLK_ESCAPE, true);
    // The values -1 and 23 lie just outside the range of modes and 40 well beyond it; all three
    // must fall through to 0 rather than quit.
    for (int m : {-1, 23, 40}) {
        clavier().setMode(m);
        EXPECT_EQ(clavier().pollKey(echap), 0) << m;
    }
}

TEST_F(ModeMachine, EscapeInPlayOpensItsMenuOnlyWhenTheHeroIsFree) {
    const SDL_Event echap = keyEvent(SDLK_ESCAPE, true);
    world.jeu.init(1);
    clavier().setMode(0);
    Joueur& h = *world.jeu.getJoueur();
    // Only the first row meets all the conditions; each of the others breaks a single one: play
    // stopped, hero immobile, or no life left.
    const struct {
        bool stop, immo;
        int vie;
        bool ouvre;
    } cas[] = {{false, false, 6, true}, {true, false, 6, false}, {false, true, 6, false},
               {false, false, 0, false}};
    for (const auto& c : cas) {
        // A hurt that fills the demon gauge opens the form's own text first.
        h.setVie(c.vie);
        // This also closes text 215 left open by the first row, which would otherwise make the
        // later rows look as if Escape had opened it. The stop flag follows, so that the row's
        // value is the one in force when the key comes.
        world.jeu.setText(false);
        world.jeu.setStop(c.stop);
        h.setImmo(c.immo);
        EXPECT_EQ(clavier().pollKey(echap), 0);
        EXPECT_EQ(world.jeu.getText(), c.ouvre) << c.stop << c.immo << c.vie;
        if (c.ouvre) {
            EXPECT_EQ(world.jeu.getTexte()->getId(), 215);
        }
    }
}

TEST_F(ModeMachine, F1OpensTheHelpFromPlayOnly) {
    const SDL_Event f1 = keyEvent(SDLK_F1, true);
    clavier().setMode(4);
    clavier().pollKey(f1);
    EXPECT_EQ(clavier().getMode(), 4);
    clavier().setMode(0);
    clavier().pollKey(f1);
    EXPECT_EQ(clavier().getMode(), 17);
    EXPECT_EQ(world.audio.getDernierSon(), 1);
}

TEST_F(ModeMachine, ANewGameRunsTheIntroAndTheNightThenWaitsAndOpensTheHint) {
    world.build(4);
    tenir({SDLK_RETURN});
    ASSERT_EQ(clavier().getMode(), 8);
    // The reference is read again once the game has started, so the test relies on one text object
    // serving the intro, the night and play.
    Texte& t = *world.jeu.getTexte();
    EXPECT_EQ(t.getId(), 218);
    // Without working audio no music is recorded, so the expected number depends on whether audio
    // is active.
    EXPECT_EQ(world.audio.getIdMusique(), world.audio.isActif() ? 100 : 0);
    // Each press first shows the whole page, the next turns it.
    for (int i = 0; i < 40 && clavier().getMode() == 8; i++)
        appui(SDLK_RETURN);
    ASSERT_EQ(clavier().getMode(), 10);
    EXPECT_EQ(clavier().getIntro(), 4); // 402, 403, 404, 405
    EXPECT_EQ(t.getId(), 220);
    // Taken before the night's pages, so the 2500 ms cover everything from there to the first
    // moment of play, where text 408 is already open.
    const uint32_t avant = fakeClock().totalDelayed();
    for (int i = 0; i < 40 && clavier().getMode() == 10; i++)
        appui(SDLK_RETURN);
    ASSERT_EQ(clavier().getMode(), 0);
    EXPECT_EQ(fakeClock().totalDelayed() - avant, 2500u);
    EXPECT_EQ(world.audio.getDernierSon(), 5);
    EXPECT_EQ(world.jeu.getZone(), 29);
    ASSERT_NE(world.jeu.getJoueur(), nullptr);
    EXPECT_TRUE(world.jeu.getText());
    EXPECT_EQ(t.getId(), 408);
}

TEST_F(ModeMachine, ErasingASlotRemovesOnlyItsFile) {
    world.jeu.init(2);
    // Slots count from 1 in init and in the file name but from 0 in getSave, so slot 2 is brm2.dat
    // and getSave(1). Without a file on disk, Return would start a new game instead of opening the
    // load box.
    ASSERT_TRUE(world.jeu.getJoueur()->save());
    world.build(4);
    // Looks up the saved games again, so that the cursor's next slot is known to be taken.
    world.generique->initSelection();
    EXPECT_EQ(clavier().getSave(0), 0);
    EXPECT_EQ(clavier().getSave(1), 1);
    appui(SDLK_DOWN);
    appui(SDLK_RETURN); // the slot exists: the load box
    ASSERT_EQ(clavier().getMode(), 7);
    appui(SDLK_DOWN);
    appui(SDLK_RETURN); // erase?
    ASSERT_EQ(clavier().getMode(), 9);
    appui(SDLK_UP);     // yes
    appui(SDLK_RETURN);
    EXPECT_EQ(clavier().getMode(), 4);
    EXPECT_FALSE(world.dir.exists(BrenmoorWorld::propre("data/save/brm2.dat")));
    EXPECT_EQ(clavier().getSave(1), 0);
}

TEST_F(ModeMachine, ErasingTheRecordsKeepsTheVolumesAndCaldrithsRanks) {
    // Six integers: the first two are the volumes and must survive, while the other four must read
    // 0 afterwards.
    world.dir.write(BrenmoorWorld::propre("data/save/system.dat"), int32Image({16, 48, 5000, 1, 1, 1}));
    world.dir.write("cdr/data/save/system.dat", int32Image({8, 8, 100, 1, 0, 1}));
    world.build(15);
    appui(SDLK_LEFT);
    appui(SDLK_RETURN);
    ASSERT_EQ(clavier().getMode(), 16);
    appui(SDLK_UP); // yes
    appui(SDLK_RETURN);
    EXPECT_EQ(clavier().getMode(), 15);
    EXPECT_EQ(world.audio.getDernierSon(), 2);
    EXPECT_EQ(world.dir.read(BrenmoorWorld::propre("data/save/system.dat")),
              int32Image({16, 48, 0, 0, 0, 0}));
    EXPECT_EQ(clavier().getTemps(), 0);
    // The first three ranks come from the second file's last three numbers, 1, 0 and 1, which
    // erasing leaves alone. The last three are this game's own, set to 1 above and now 0.
    const int rangs[6] = {1, 0, 1, 0, 0, 0};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(clavier().getRang(i), rangs[i]) << i;
}

TEST_F(ModeMachine, ChoicesInPlayMoveOncePerPressWithinTheirMenu) {
    world.jeu.init(1);
    clavier().setMode(0);
    Texte& t = *world.jeu.getTexte();
    world.jeu.ecrit(215);
    // The choices answer only once the page is fully shown, so Return completes it first and the
    // empty frame then releases the key.
    tenir({SDLK_RETURN}); // the whole page at once
    tenir({});
    ASSERT_TRUE(t.isFinished());
    const struct {
        std::initializer_list<SDLKey> touches;
        int id;
    } pas[] = {
        {{SDLK_UP}, 215},             // the first option: nothing
        {{SDLK_DOWN}, 216},           //
        {{SDLK_DOWN, SDLK_UP}, 216},  // down then back up
        {{SDLK_DOWN}, 217},           //
        {{SDLK_DOWN}, 217},           // the last: nothing
        {{SDLK_LEFT}, 217},           // a menu is no pair
    };
    for (const auto& p : pas) {
        const int avant = sonsDemandes();
        tenir(p.touches);
        // The second call repeats the same keys without a release, so a latch that failed would
        // move the choice twice.
        tenir(p.touches); // held: no second move
        EXPECT_EQ(t.getId(), p.id);
        tenir({});
        // Down and Up in one frame both act, going from 216 to 217 and back. The number alone
        // would look like no move at all, so the two sounds prove it.
        if (p.id == 216 && p.touches.size() == 2) {
            EXPECT_EQ(sonsDemandes() - avant, 2);
        }
    }
    // A pair is chosen with Left and Right, unlike the menu above, which answers to Up and Down.
    world.jeu.ecrit(41); // a pair: yes, no
    appui(SDLK_RETURN);
    tenir({SDLK_RIGHT});
    EXPECT_EQ(t.getId(), 42);
    tenir({});
    tenir({SDLK_LEFT});
    EXPECT_EQ(t.getId(), 41);
}

} // namespace
