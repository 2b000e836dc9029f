// Walking across the table of places: out of the hero's home, and into the
// next room of a dungeon.
#include "HerosFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(JeuSorties, WalkingDownOutOfTheHomeWipesToZoneOne) {
    Heros h(1, 1);
    h.place(152, 200, S);
    for (int i = 0; i < 10 && !h.jeu.getTransition(); i++)
        h.frame({SDLK_DOWN});
    ASSERT_TRUE(h.jeu.getTransition());
    EXPECT_EQ(h.jeu.getNewZone(), 1);
    EXPECT_EQ(h.jeu.getNewX(), 472);
    EXPECT_EQ(h.jeu.getNewY(), 584);
    EXPECT_GT(h.heros()->getY(), 212);
}

TEST(JeuSorties, ADungeonsRoomEdgeScrollsToTheNextRoom) {
    Heros h(1, 1);
    h.carte(12, 2, 1);
    h.entre(12, 280, 100);
    ASSERT_EQ(h.jeu.getZone(), 12);
    ASSERT_EQ(h.monde()->regionValue(2), 320);
    h.heros()->setDirection(E);
    for (int i = 0; i < 20 && !h.jeu.getTransition(); i++)
        h.frame({SDLK_RIGHT});
    ASSERT_TRUE(h.jeu.getTransition());
    EXPECT_GT(h.heros()->getX(), 296);
    EXPECT_EQ(h.monde()->regionValue(0), 320); // the room to the right
}

TEST(JeuSorties, AnOutdoorDoorWipesIntoItsZone) {
    Heros h(1, 1);
    h.carte(1, 4, 3);
    h.entre(1, 470, 330);
    ASSERT_EQ(h.jeu.getZone(), 1);
    h.heros()->setDirection(N);
    for (int i = 0; i < 10 && !h.jeu.getTransition(); i++)
        h.frame({SDLK_UP});
    ASSERT_TRUE(h.jeu.getTransition());
    EXPECT_EQ(h.jeu.getNewZone(), 12); // (464, 304) leads into the first dungeon
}

} // namespace
