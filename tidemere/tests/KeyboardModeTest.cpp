#include "FakeClock.h"
#include "KeyboardTestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class Modes : public testing::Test {
  protected:
    KeyboardWorld world;
    Keyboard& kb() { return *world.keyboard; }

    // One press: a frame with the key down, then a frame with it up.
    void press(int key) {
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

const int UP = SDLK_UP, DOWN = SDLK_DOWN, LEFT = SDLK_LEFT, RIGHT = SDLK_RIGHT, RET = SDLK_RETURN;

TEST_F(Modes, Transitions) {
    using Check = std::function<void(Keyboard&, KeyboardWorld&)>;
    struct Case {
        const char* name;
        int mode;
        std::vector<int> keys; // the last one is the key under test
        int newMode;
        Check check;
    } cases[] = {
        {"spare screen", 1, {RET}, 2, nullptr},
        {"logo",
         2,
         {RET},
         3,
         [](Keyboard&, KeyboardWorld& w) { EXPECT_EQ(w.audio.getIdMusique(), Audio::plie(180)); }},
        {"title",
         3,
         {RET},
         4,
         [](Keyboard& k, KeyboardWorld& w) {
             EXPECT_EQ(k.getColonne(), 0);
             EXPECT_EQ(w.audio.getIdMusique(), Audio::plie(190));
         }},
        {"slot up from 0 wraps to the bottom line",
         4,
         {UP},
         4,
         [](Keyboard& k, KeyboardWorld&) {
             EXPECT_EQ(k.getLigne(), 3);
             EXPECT_EQ(k.getColonne(), 0);
         }},
        {"bottom line left goes to records column",
         4,
         {UP, LEFT},
         4,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getColonne(), 1); }},
        {"down from the bottom line",
         4,
         {UP, LEFT, DOWN},
         4,
         [](Keyboard& k, KeyboardWorld&) {
             EXPECT_EQ(k.getLigne(), 0);
             EXPECT_EQ(k.getColonne(), 0);
         }},
        {"left on a slot does nothing",
         4,
         {LEFT},
         4,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getColonne(), 0); }},
        {"empty slot starts the intro",
         4,
         {RET},
         8,
         [](Keyboard& k, KeyboardWorld& w) {
             EXPECT_EQ(k.getIntro(), 0);
             EXPECT_EQ(w.audio.getIdMusique(), Audio::plie(200));
         }},
        {"options",
         4,
         {UP, RET},
         6,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneOption(), 2); }},
        {"records",
         4,
         {UP, RIGHT, RET},
         15,
         [](Keyboard& k, KeyboardWorld&) {
             EXPECT_EQ(k.getLigneRecord(), 3);
             EXPECT_EQ(k.getColonneRecord(), 0);
         }},
        {"options back", 6, {RET}, 4, nullptr},
        {"options cursor wraps",
         6,
         {DOWN},
         6,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneOption(), 0); }},
        {"confirm on a volume line does nothing", 6, {DOWN, RET}, 6, nullptr},
        {"load box cancel", 7, {UP, RET}, 4, nullptr},
        {"load box erase",
         7,
         {DOWN, RET},
         9,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneVal(), 1); }},
        {"erase slot: no", 7, {DOWN, RET, RET}, 7, nullptr},
        {"map closes", 12, {RET}, 0, nullptr},
        {"map floors do not close it", 12, {UP}, 12, nullptr},
        {"monster book closes", 13, {RET}, 0, nullptr},
        {"results", 14, {RET}, 2, nullptr},
        {"records rank page", 15, {UP, RET}, 21, nullptr},
        {"records rank page 0", 15, {DOWN, RET}, 19, nullptr},
        {"records back", 15, {RET}, 4, nullptr},
        {"records erase question",
         15,
         {RIGHT, RET},
         16,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getLigneVal(), 1); }},
        {"erase records: no", 15, {RIGHT, RET, RET}, 15, nullptr},
        {"records up clears the column",
         15,
         {RIGHT, UP},
         15,
         [](Keyboard& k, KeyboardWorld&) {
             EXPECT_EQ(k.getColonneRecord(), 0);
             EXPECT_EQ(k.getLigneRecord(), 2);
         }},
        {"help 0 right", 17, {RIGHT}, 18, nullptr},
        {"help 0 closes", 17, {RET}, 0, nullptr},
        {"help 1 left", 18, {LEFT}, 17, nullptr},
        {"help 1 right with an empty page 2", 18, {RIGHT}, 18, nullptr},
        {"help 2 left", 24, {LEFT}, 18, nullptr},
        {"rank page back", 20, {RET}, 15, nullptr},
        {"teleport left wraps",
         22,
         {LEFT},
         22,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getTelep(), 8); }},
        {"teleport digit",
         22,
         {SDLK_5},
         22,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getTelep(), 4); }},
        {"teleport keypad digit",
         22,
         {SDLK_KP9},
         22,
         [](Keyboard& k, KeyboardWorld&) { EXPECT_EQ(k.getTelep(), 8); }},
        {"fish book closes", 23, {RET}, 0, nullptr},
        {"barter closes", 25, {RET}, 0, nullptr},
        {"final picture",
         28,
         {RET},
         14,
         [](Keyboard&, KeyboardWorld& w) { EXPECT_EQ(w.jeu.getZone(), 79); }},
        {"nothing drawn, no keys", 5, {RET}, 5, nullptr},
        {"beyond the last mode", 29, {RET}, 29, nullptr},
    };
    for (const Case& c : cases) {
        KeyboardWorld& w = world;
        resetShell();
        fakeClock().reset();
        w.build(c.mode);
        for (int k : c.keys)
            press(k);
        EXPECT_EQ(kb().getMode(), c.newMode) << c.name;
        if (c.check) c.check(kb(), w);
    }
}

TEST_F(Modes, UsedSlotOpensTheLoadBoxOnLoad) {
    kb().setMode(4);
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
    EXPECT_EQ(file[0], 48);
    EXPECT_EQ(file[4], 8);
}

TEST_F(Modes, AHeldKeyActsOncePerPress) {
    kb().setMode(4);
    Uint8* keys = kb().getKeyState();
    keys[SDLK_DOWN] = 1;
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
    press(SDLK_3);
    press(RET);
    EXPECT_EQ(kb().getMode(), 0);
    EXPECT_EQ(fakeClock().totalDelayed(), 2500u);
}

} // namespace
