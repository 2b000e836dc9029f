/*
 * Feeds key frames to the keyboard and checks the screen mode it moves to, the sound it asks for
 * and the state it changes in the game, the audio and the save folder. One large table covers
 * single steps, with a fresh world for each row. The tests after it keep one world through longer
 * paths such as the intro, erasing a slot or changing volumes. A press is a frame with the key
 * down followed by one with it up, because a held key acts once and must be released before
 * another can act.
 */
#include "FakeClock.h"
#include "Joueur.h"
#include "KeyboardTestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Holds one world for a whole test, so the cursor, mode, files and volumes left by one press are
// what the next one meets.
class Modes : public testing::Test {
  protected:
    KeyboardWorld world;
    Keyboard& kb() { return *world.keyboard; }

    // One press: a frame with the key down, then a frame with it up.
    void press(int key) {
        // The array belongs to the keyboard and is changed in place, then handed back to pollKeys.
        // Without the second frame the key would still count as held, and the following press
        // would do nothing.
        Uint8* keys = kb().getKeyState();
        keys[key] = 1;
        kb().pollKeys(keys);
        keys[key] = 0;
        kb().pollKeys(keys);
    }
    void presses(std::initializer_list<int> ks) {
        for (int k : ks)
            press(k);
    }
};

// These codes also serve directly as indices into the key state array.
const int UP = SDLK_UP, DOWN = SDLK_DOWN, LEFT = SDLK_LEFT, RIGHT = SDLK_RIGHT, RET = SDLK_RETURN;

// One press in a fresh world: a frame with the key down, then one with it up.
void pressIn(Keyboard& kb, int key) {
    Uint8* keys = kb.getKeyState();
    keys[key] = 1;
    kb.pollKeys(keys);
    keys[key] = 0;
    kb.pollKeys(keys);
}

const int NONE = -1; // no sound

// For each row, a world is built in the starting mode, the setup runs, the leading keys are
// pressed, and then the last key is pressed and judged by the new mode, the sound and the optional
// check.
TEST(ModeTable, KeyGivesModeSoundAndCall) {
    using Step = std::function<void(Keyboard&, KeyboardWorld&)>;
    // The two functions default to null so that most rows can stop after the sound. Because check
    // comes before setup, a row that needs preparation must also give a check.
    struct Case {
        const char* name;
        int mode;
        std::vector<int> keys; // the last one is the key under test
        int newMode;
        int sound; // the one sound of the last key, or NONE
        Step check = nullptr;
        Step setup = nullptr;
    };
    // The expected id passes through Audio::plie because the player reports its music in that
    // form, so rows can keep the plain number.
    auto music = [](int id) {
        return [id](Keyboard&, KeyboardWorld& w) {
            EXPECT_EQ(w.audio.getIdMusique(), Audio::plie(id));
        };
    };
    // The value is captured by copy, since the returned function runs long after this helper's
    // parameter is gone.
    auto ligneVal = [](int v) {
        return [v](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneVal(), v); };
    };
    auto telep = [](int v) {
        return [v](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getTelep(), v); };
    };
    // Looks at the size of the settings file, which also fails if leaving the screen wrote
    // nothing.
    auto systemFile = [](Keyboard&, KeyboardWorld& w) {
        EXPECT_EQ(w.dir.read("data/save/system.dat").size(), 24u);
    };
    auto textOpen = [](bool open) {
        return [open](Keyboard&, KeyboardWorld& w) { EXPECT_EQ(w.jeu.getText(), open); };
    };
    // The typing flag decides what RETURN does first. A text still being typed is completed
    // silently and stays open; a text already shown whole moves to its next page with sound 17, or
    // closes with sound 18.
    auto openText = [](int id, bool typing) {
        return [id, typing](Keyboard&, KeyboardWorld& w) { w.jeu.ecrit(id, true, typing); };
    };
    const Case cases[] = {
        {"spare screen", 1, {RET}, 2, 1},
        {"logo", 2, {RET}, 3, 1, music(180)},
        {"title",
         3,
         {RET},
         4,
         1,
         [](Keyboard& k, KeyboardWorld& w) {
             EXPECT_EQ(k.getColonne(), 0);
             EXPECT_EQ(w.audio.getIdMusique(), Audio::plie(190));
         }},
        {"slot up from 0 wraps to the bottom line",
         4,
         {UP},
         4,
         3,
         [](Keyboard& k, KeyboardWorld&) {
             EXPECT_EQ(k.getLigne(), 3);
             EXPECT_EQ(k.getColonne(), 0);
         }},
        {"bottom line left goes to records column",
         4,
         {UP, LEFT},
         4,
         3,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getColonne(), 1); }},
        {"down from the bottom line",
         4,
         {UP, LEFT, DOWN},
         4,
         3,
         [](Keyboard& k, KeyboardWorld&) {
             // The column must return to 0 with the line, because the slot lines have no second
             // column.
             EXPECT_EQ(k.getLigne(), 0);
             EXPECT_EQ(k.getColonne(), 0);
         }},
        {"left on a slot does nothing",
         4,
         {LEFT},
         4,
         NONE,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getColonne(), 0); }},
        {"empty slot starts the intro",
         4,
         {RET},
         8,
         1,
         [](Keyboard& k, KeyboardWorld& w) {
             // An unused slot goes straight to the intro, with its text counter at 0 and text 1361
             // already open.
             EXPECT_EQ(k.getIntro(), 0);
             EXPECT_EQ(w.audio.getIdMusique(), Audio::plie(200));
             EXPECT_EQ(w.jeu.getTexte()->getId(), 1361);
         }},
        {"options",
         4,
         {UP, RET},
         6,
         1,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneOption(), 2); }},
        {"records",
         4,
         {UP, RIGHT, RET},
         15,
         1,
         [](Keyboard& k, KeyboardWorld&) {
             EXPECT_EQ(k.getLigneRecord(), 3);
             EXPECT_EQ(k.getColonneRecord(), 0);
         }},
        {"options back writes the system file", 6, {RET}, 4, 2, systemFile},
        {"options cursor wraps",
         6,
         {DOWN},
         6,
         3,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneOption(), 0); }},
        {"music volume up",
         6,
         {DOWN, RIGHT},
         6,
         3,
         [](Keyboard&, KeyboardWorld& w) { EXPECT_EQ(w.audio.getVolume(), 40); }},
        {"sound volume down",
         6,
         {UP, LEFT},
         6,
         3,
         [](Keyboard&, KeyboardWorld& w) { EXPECT_EQ(w.audio.getVolson(), 24); }},
        {"confirm on a volume line does nothing", 6, {DOWN, RET}, 6, NONE},
        {"load box starts the slot's game",
         7,
         {RET},
         0,
         NONE,
         [](Keyboard&, KeyboardWorld& w) { EXPECT_NE(w.jeu.getJoueur(), nullptr); }},
        {"load box cancel", 7, {UP, RET}, 4, 2},
        {"load box erase", 7, {DOWN, RET}, 9, 1, ligneVal(1)},
        {"load box cursor wraps", 7, {UP}, 7, 3, ligneVal(2)},
        {"intro typing page shown whole",
         4,
         {RET, RET},
         8,
         NONE,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getIntro(), 0); }},
        {"intro second page of the same text",
         4,
         {RET, RET, RET},
         8,
         17,
         [](Keyboard& k, KeyboardWorld& w) {
             // The first RETURN opened the intro, the second completed the typing and the third
             // turned the page. The text is still 1361, so the counter has not moved.
             EXPECT_EQ(k.getIntro(), 0);
             EXPECT_EQ(w.jeu.getTexte()->getId(), 1361);
         }},
        {"erase slot: yes", 9, {RET}, 4, 2},
        {"erase slot: no", 7, {DOWN, RET, RET}, 7, 1},
        {"erase slot cursor", 9, {UP}, 9, 3, ligneVal(1)},
        {"night: typing page shown whole",
         10,
         {RET},
         10,
         NONE,
         textOpen(true),
         [](Keyboard&, KeyboardWorld& w) { w.generique->initNuit(); }},
        {"night: last page starts the game with the help text",
         10,
         {RET, RET},
         0,
         18,
         [](Keyboard&, KeyboardWorld& w) {
             // The player is created at this point, and the game opens in mode 0 with text 1367
             // already on screen.
             EXPECT_NE(w.jeu.getJoueur(), nullptr);
             EXPECT_TRUE(w.jeu.getText());
             EXPECT_EQ(w.jeu.getTexte()->getId(), 1367);
         },
         [](Keyboard&, KeyboardWorld& w) { w.generique->initNuit(); }},
        {"ending text typing", 11, {RET}, 11, NONE, textOpen(true), openText(1366, true)},
        {"ending text closes", 11, {RET}, 11, 18, textOpen(false), openText(1366, false)},
        {"travel to the present", 26, {RET}, 26, 18, textOpen(false), openText(1366, false)},
        {"travel to the past", 27, {RET}, 27, 17, textOpen(true), openText(1364, false)},
        {"map closes", 12, {RET}, 0, 2},
        {"map floors outside a dungeon", 12, {UP}, 12, NONE},
        {"map floors down", 12, {DOWN}, 12, NONE},
        {"monster book closes", 13, {RET}, 0, 2},
        {"monster book left", 13, {LEFT}, 13, 3},
        {"monster book right", 13, {RIGHT}, 13, 3},
        {"results", 14, {RET}, 2, 1},
        {"records rank page 2", 15, {UP, RET}, 21, 1},
        {"records rank page 0", 15, {DOWN, RET}, 19, 1},
        {"records back", 15, {RET}, 4, 2},
        {"records erase question", 15, {RIGHT, RET}, 16, 1, ligneVal(1)},
        {"records left on a rank line does nothing",
         15,
         {UP, LEFT},
         15,
         NONE,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getColonneRecord(), 0); }},
        {"erase records: no",
         15,
         {RIGHT, RET, RET},
         15,
         1,
         [](Keyboard& k, KeyboardWorld& w) {
             // The setup stored 77, so an erasure would show as 0. Answering no must not write the
             // settings file either.
             EXPECT_EQ(k.getTemps(), 77);
             EXPECT_FALSE(w.dir.exists("data/save/system.dat"));
         },
         [](Keyboard& k, KeyboardWorld&) { k.setTemps(77); }},
        {"erase records: yes",
         16,
         {RET},
         15,
         2,
         [](Keyboard& k, KeyboardWorld& w) {
             // Erasing clears the time and entry 8 but leaves entry 2 set, so it is not a full
             // reset. The result goes to disk at once.
             EXPECT_EQ(k.getTemps(), 0);
             EXPECT_EQ(k.getRang(8), 0);
             EXPECT_EQ(k.getRang(2), 1);
             EXPECT_EQ(w.dir.read("data/save/system.dat").size(), 24u);
         },
         [](Keyboard& k, KeyboardWorld&) {
             k.setTemps(77);
             k.setRang(8);
             k.setRang(2);
         }},
        {"erase records cursor", 16, {DOWN}, 16, 3, ligneVal(1)},
        {"records up clears the column",
         15,
         {RIGHT, UP},
         15,
         3,
         [](Keyboard& k, KeyboardWorld&) {
             // UP from the erase column changes line and column together, as the rank lines have
             // one column.
             EXPECT_EQ(k.getColonneRecord(), 0);
             EXPECT_EQ(k.getLigneRecord(), 2);
         }},
        {"help 0 right", 17, {RIGHT}, 18, 3},
        {"help 0 left does nothing", 17, {LEFT}, 17, NONE},
        {"help 0 closes", 17, {RET}, 0, 2},
        {"help 1 left", 18, {LEFT}, 17, 3},
        {"help 1 right with an empty page 2", 18, {RIGHT}, 18, NONE},
        {"help 1 closes", 18, {RET}, 0, 2},
        {"help 2 left", 24, {LEFT}, 18, 3},
        {"help 2 closes", 24, {RET}, 0, 2},
        {"rank page 0 back", 19, {RET}, 15, 2},
        {"rank page 1 back", 20, {RET}, 15, 2},
        {"rank page 2 back", 21, {RET}, 15, 2},
        {"teleport left wraps", 22, {LEFT}, 22, 3, telep(8)},
        {"teleport right wraps", 22, {LEFT, RIGHT}, 22, 3, telep(0)},
        {"teleport digit", 22, {SDLK_5}, 22, 3, telep(4)},
        {"teleport keypad digit", 22, {SDLK_KP9}, 22, 3, telep(8)},
        {"teleport 0 is no destination", 22, {SDLK_0}, 22, NONE, telep(0)},
        {"fish book closes", 23, {RET}, 0, 2},
        {"fish book left", 23, {LEFT}, 23, 3},
        {"fish book right", 23, {RIGHT}, 23, 3},
        {"barter closes", 25, {RET}, 0, 2},
        {"final picture",
         28,
         {RET},
         14,
         2,
         [](Keyboard&, KeyboardWorld& w) {
             // Leaving the final picture moves the game to zone 79, fills the life and saves. The
             // file is tdm1.dat because the setup started slot 1.
             EXPECT_EQ(w.jeu.getZone(), 79);
             Joueur* j = w.jeu.getJoueur();
             EXPECT_EQ(j->getVie(), j->getVieMax());
             EXPECT_TRUE(w.dir.exists("data/save/tdm1.dat"));
         },
         [](Keyboard&, KeyboardWorld& w) {
             // Life is lowered to 1 so that the check can tell a refill from a hero who was
             // already at full life.
             w.jeu.init(1);
             w.jeu.getJoueur()->setVie(1);
         }},
        {"nothing drawn, no keys", 5, {RET}, 5, NONE},
        {"beyond the last mode", 29, {RET}, 29, NONE},
    };
    for (const Case& c : cases) {
        // Each row starts from the same fake time, whatever the rows before it used up.
        fakeClock().reset();
        KeyboardWorld w{false};
        w.build(c.mode);
        Keyboard& kb = *w.keyboard;
        if (c.setup) c.setup(kb, w);
        // Written as i + 1 < size so that a row with one key skips the loop without subtracting
        // from an unsigned size. The last key is read with back(), so a row must list at least
        // one.
        for (size_t i = 0; i + 1 < c.keys.size(); i++)
            pressIn(kb, c.keys[i]);
        // Counted after the leading keys, whose own sounds would otherwise be added: {UP, LEFT,
        // DOWN} makes three in all, and the row expects one.
        int before = w.audio.getNbSonsDemandes();
        pressIn(kb, c.keys.back());
        EXPECT_EQ(kb.getMode(), c.newMode) << c.name;
        EXPECT_EQ(w.audio.getNbSonsDemandes() - before, c.sound == NONE ? 0 : 1) << c.name;
        // The last sound is remembered from earlier presses, so it means something only when the
        // row expects a new one.
        if (c.sound != NONE) {
            EXPECT_EQ(w.audio.getDernierSon(), c.sound) << c.name;
        }
        if (c.check) c.check(kb, w);
    }
}

// The intro counts the texts it shows, not their pages, and its last page
// leads to the night before the journey.
TEST_F(Modes, IntroCountsItsTextsThenTheNightComes) {
    kb().setMode(4);
    press(RET);
    ASSERT_EQ(kb().getMode(), 8);
    std::vector<int> ids;
    // The limit of 40 presses ends the loop if the mode never changes, so the checks below fail in
    // place of a test that hangs.
    for (int i = 0; i < 40 && kb().getMode() == 8; i++) {
        int id = world.jeu.getTexte()->getId();
        // A text with several pages returns the same id on successive presses; it is recorded
        // once, when the id changes.
        if (ids.empty() || ids.back() != id) ids.push_back(id);
        press(RET);
    }
    EXPECT_EQ(ids, (std::vector<int>{1361, 1362, 1363, 1364, 1365}));
    // The counter starts at 0, so five texts end at 4. The press that leaves the last one also
    // opens text 1366 in mode 10.
    EXPECT_EQ(kb().getIntro(), 4);
    EXPECT_EQ(kb().getMode(), 10);
    EXPECT_EQ(world.audio.getDernierSon(), 18);
    EXPECT_EQ(world.jeu.getTexte()->getId(), 1366);
}

TEST_F(Modes, UsedSlotOpensTheLoadBoxOnLoad) {
    kb().setMode(4);
    // Marking slot index 1 as used makes RETURN open the load box there, where an unused slot
    // would start the intro.
    kb().setSave(1, 1);
    presses({DOWN, RET});
    EXPECT_EQ(kb().getMode(), 7);
    EXPECT_EQ(kb().getLigneVal(), 0);
    EXPECT_EQ(kb().getLigne(), 1);
}

TEST_F(Modes, ErasingASlotDeletesItsFile) {
    world.dir.write("data/save/tdm2.dat", "x");
    world.dir.write("data/save/tdm1.dat", "x");
    kb().setMode(4);
    kb().setSave(1, 1);
    presses({DOWN, RET, DOWN, RET}); // slot 2, load box, erase, question
    ASSERT_EQ(kb().getMode(), 9);
    presses({UP, RET}); // yes
    EXPECT_EQ(kb().getMode(), 4);
    EXPECT_FALSE(world.dir.exists("data/save/tdm2.dat"));
    EXPECT_TRUE(world.dir.exists("data/save/tdm1.dat"));
}

// Volumes move by 8 and stay between 0 and 64: RIGHT at 64 changes nothing, two LEFTs give 48,
// LEFT at 0 changes nothing and one RIGHT gives 8.
TEST_F(Modes, VolumesMoveBySteps) {
    kb().setMode(6);
    world.audio.setVolume(64);
    world.audio.setVolson(0);
    presses({DOWN, RIGHT});
    EXPECT_EQ(world.audio.getVolume(), 64);
    presses({LEFT, LEFT});
    EXPECT_EQ(world.audio.getVolume(), 48);
    presses({DOWN, LEFT});
    EXPECT_EQ(world.audio.getVolson(), 0);
    presses({RIGHT});
    EXPECT_EQ(world.audio.getVolson(), 8);
    presses({DOWN, RET});
    EXPECT_EQ(kb().getMode(), 4);
    std::vector<uint8_t> file = world.dir.read("data/save/system.dat");
    ASSERT_EQ(file.size(), 24u);
    // The music volume is at byte 0 of the file and the sound volume at byte 4.
    EXPECT_EQ(file[0], 48);
    EXPECT_EQ(file[4], 8);
}

TEST_F(Modes, AHeldKeyActsOncePerPress) {
    kb().setMode(4);
    Uint8* keys = kb().getKeyState();
    keys[SDLK_DOWN] = 1;
    // Five frames with the key down move the cursor by one line, not five.
    for (int i = 0; i < 5; i++)
        kb().pollKeys(keys);
    EXPECT_EQ(kb().getLigne(), 1);
    keys[SDLK_RETURN] = 1; // a second key held with the first does not act either
    kb().pollKeys(keys);
    EXPECT_EQ(kb().getMode(), 4);
    keys[SDLK_DOWN] = 0;
    kb().pollKeys(keys); // RETURN still down: the latch stays
    EXPECT_EQ(kb().getMode(), 4);
    keys[SDLK_RETURN] = 0;
    kb().pollKeys(keys);
    press(DOWN);
    EXPECT_EQ(kb().getLigne(), 2);
}

// The marker position is the text id itself, from 421 at the top to 423 at the bottom. The menu
// does not wrap: UP at 421 stays there, and three DOWNs stop at 423.
TEST_F(Modes, EscapeMenuMarkerInPlay) {
    kb().setMode(0);
    world.jeu.getTexte()->setTexte(421, 8, 152, 304, 80, true, false, 30);
    world.jeu.setText(true);
    presses({UP});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 421);
    presses({DOWN, DOWN, DOWN});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 423);
    presses({UP});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 422);

    Uint8* keys = kb().getKeyState();
    keys[SDLK_DOWN] = 1;
    for (int i = 0; i < 4; i++)
        kb().pollKeys(keys);
    keys[SDLK_DOWN] = 0;
    EXPECT_EQ(world.jeu.getTexte()->getId(), 423);
}

// On the top entry UP has nowhere to go, so the single step to 422 and its single sound are what
// DOWN gives.
TEST_F(Modes, UpAndDownTogetherTakeOneStepDownAMenu) {
    kb().setMode(0);
    world.jeu.getTexte()->setTexte(421, 8, 152, 304, 80, true, false, 30);
    world.jeu.setText(true);
    Uint8* keys = kb().getKeyState();
    const int avant = world.audio.getNbSonsDemandes();
    keys[SDLK_UP] = keys[SDLK_DOWN] = 1;
    kb().pollKeys(keys);
    keys[SDLK_UP] = keys[SDLK_DOWN] = 0;
    kb().pollKeys(keys);
    EXPECT_EQ(world.jeu.getTexte()->getId(), 422);
    EXPECT_EQ(world.audio.getNbSonsDemandes() - avant, 1);
}

// The two pairs behave differently. With 199 and 200, DOWN moves to 200 and a second DOWN stays
// there; with 1327 and 1328, RIGHT flips both ways and LEFT flips as well.
TEST_F(Modes, ChoicePairTogglesWithEitherArrow) {
    kb().setMode(0);
    world.jeu.getTexte()->setTexte(199, 8, 152, 304, 80, true, false, 30);
    world.jeu.setText(true);
    presses({DOWN});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 200);
    presses({DOWN});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 200);
    world.jeu.getTexte()->setTexte(1327, 8, 152, 304, 80, true, false, 30);
    presses({RIGHT});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 1328);
    presses({RIGHT});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 1327);
    presses({LEFT});
    EXPECT_EQ(world.jeu.getTexte()->getId(), 1328);
}

TEST_F(Modes, ReturnInPlayAdvancesTheText) {
    kb().setMode(0);
    world.jeu.getTexte()->setTexte(23, 8, 152, 304, 80, true, false, 30);
    world.jeu.setText(true);
    // The text is still being typed, so the first RETURN completes the sentence and the second
    // closes it.
    presses({RET});
    EXPECT_TRUE(world.jeu.getText());
    EXPECT_EQ(world.jeu.getTexte()->getTexteAffiche(), "It had no effect...");
    presses({RET});
    EXPECT_FALSE(world.jeu.getText());
}

} // namespace

namespace {

TEST_F(Modes, EscapeInPlayOpensTheQuestionOnlyWhenTheHeroIsFree) {
    world.jeu.init(1);
    ASSERT_NE(world.jeu.getJoueur(), nullptr);
    kb().setMode(0);
    // ESCAPE goes through pollKey as a single event, not through the key frames. While the game is
    // stopped it opens nothing; once released, the same event opens the menu on its first entry,
    // 421.
    world.jeu.setStop(true);
    EXPECT_EQ(kb().pollKey(keyEvent(SDLK_ESCAPE, true)), 0);
    EXPECT_FALSE(world.jeu.getText());
    world.jeu.setStop(false);
    EXPECT_EQ(kb().pollKey(keyEvent(SDLK_ESCAPE, true)), 0);
    EXPECT_TRUE(world.jeu.getText());
    EXPECT_EQ(world.jeu.getTexte()->getId(), 421);
}

TEST_F(Modes, TeleportConfirmWaitsBeforeTheJump) {
    world.jeu.init(1);
    kb().setMode(22);
    // Digits choose a destination directly, counted from 1 on the key and from 0 inside: 5 gives 4
    // in the table above, so 3 gives 2.
    press(SDLK_3);
    press(RET);
    EXPECT_EQ(kb().getMode(), 0);
    // The wait of 2500 ms passes on the fake clock, so the test can check its length without
    // really sleeping.
    EXPECT_EQ(fakeClock().totalDelayed(), 2500u);
    EXPECT_EQ(world.audio.getDernierSon(), 5);
}

} // namespace
