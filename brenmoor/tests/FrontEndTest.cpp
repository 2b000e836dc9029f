// The logo, title, player select and options screens and their keys.
#include "FrontEndFixture.h"

namespace {

class FrontEnd : public FrontEndFixture {
  protected:
    void versOptions() {
        for (SDLKey k : {SDLK_RETURN, SDLK_RETURN, SDLK_UP, SDLK_RETURN})
            appui(k);
        ASSERT_EQ(kb.getMode(), 6);
    }
};

TEST_F(FrontEnd, LogoTitleAndSlotsEachOncePerPress) {
    ASSERT_EQ(kb.getMode(), 2);
    tenir({SDLK_RETURN});
    EXPECT_EQ(kb.getMode(), 3);
    EXPECT_EQ(world.audio.getDernierSon(), 1);
    EXPECT_EQ(world.audio.getIdMusique(), world.audio.isActif() ? 80 : 0);
    tenir({SDLK_RETURN}); // held on: the slots wait for a new press
    EXPECT_EQ(kb.getMode(), 3);
    tenir({});
    tenir({SDLK_RETURN});
    EXPECT_EQ(kb.getMode(), 4);
    EXPECT_EQ(kb.getColonne(), 0);
    EXPECT_EQ(world.audio.getIdMusique(), world.audio.isActif() ? 90 : 0);
}

TEST_F(FrontEnd, SlotRowsWrapAndLeavingTheBottomLineResetsItsColumn) {
    appui(SDLK_RETURN);
    appui(SDLK_RETURN);
    const struct {
        SDLKey key;
        int ligne, colonne;
    } pas[] = {
        {SDLK_UP, 3, 0},   {SDLK_RIGHT, 3, 1}, {SDLK_RIGHT, 3, 0}, {SDLK_LEFT, 3, 1},
        {SDLK_DOWN, 0, 0}, {SDLK_LEFT, 0, 0},  {SDLK_DOWN, 1, 0},  {SDLK_UP, 0, 0},
        {SDLK_UP, 3, 0},
    };
    for (const auto& p : pas) {
        appui(p.key);
        EXPECT_EQ(kb.getLigne(), p.ligne) << p.key;
        EXPECT_EQ(kb.getColonne(), p.colonne) << p.key;
        EXPECT_EQ(kb.getMode(), 4);
    }
    // Return is read first: held with Down it opens the options from the bottom line.
    tenir({SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(kb.getMode(), 6);
    EXPECT_EQ(kb.getLigneOption(), 2);
}

TEST_F(FrontEnd, VolumesInStepsOfEightWithinZeroToSixtyFour) {
    versOptions();
    appui(SDLK_DOWN); // from "back" round to the music
    ASSERT_EQ(kb.getLigneOption(), 0);
    for (int i = 0; i < 5; i++)
        appui(SDLK_LEFT);
    EXPECT_EQ(world.audio.getVolume(), 0);
    appui(SDLK_RIGHT);
    EXPECT_EQ(world.audio.getVolume(), 8);
    appui(SDLK_DOWN);
    for (int i = 0; i < 6; i++)
        appui(SDLK_RIGHT);
    EXPECT_EQ(world.audio.getVolson(), 64);
    EXPECT_EQ(world.audio.getDernierSon(), 3);
    tenir({SDLK_RIGHT, SDLK_LEFT}); // on the sounds' line Left is read before Right
    EXPECT_EQ(world.audio.getVolson(), 56);
    tenir({});
    tenir({SDLK_RETURN}); // Return acts only on the back line
    EXPECT_EQ(kb.getMode(), 6);
    EXPECT_FALSE(world.dir.exists(BrenmoorWorld::propre("data/save/system.dat")));
}

TEST_F(FrontEnd, TheBackLineWritesTheSystemFileAndTheNextStartReadsIt) {
    versOptions();
    appui(SDLK_UP);
    appui(SDLK_LEFT);
    appui(SDLK_DOWN); // back
    appui(SDLK_RETURN);
    EXPECT_EQ(kb.getMode(), 4);
    EXPECT_EQ(world.audio.getDernierSon(), 2);
    std::vector<uint8_t> f = world.dir.read(BrenmoorWorld::propre("data/save/system.dat"));
    ASSERT_EQ(f.size(), 24u);
    EXPECT_EQ(f[0], 32);
    EXPECT_EQ(f[4], 24);

    world.audio.setVolson(64);
    world.build(); // a new start in the same folder
    EXPECT_EQ(world.audio.getVolson(), 24);
}

TEST_F(FrontEnd, EscapeQuitsTheMenusButNotTheScenes) {
    const SDL_Event echap = keyEvent(SDLK_ESCAPE, true);
    const struct {
        int mode, r;
    } cases[] = {{2, -1}, {3, -1}, {4, -1}, {6, -1}, {8, 0}, {0, 0}, {12, 0}, {16, -1}, {22, 0}};
    for (const auto& c : cases) {
        kb.setMode(c.mode);
        EXPECT_EQ(kb.pollKey(echap), c.r) << c.mode;
    }
    EXPECT_EQ(kb.pollKey(keyEvent(SDLK_F4, true, KMOD_LALT)), -1);
    EXPECT_EQ(kb.pollKey(keyEvent(SDLK_F4, true)), 0);
}

} // namespace
