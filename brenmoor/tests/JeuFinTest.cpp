/*
 * Poses a hero on a 960 by 720 map, calls Jeu::testFin by hand and reads back what it started: a
 * room scroll, a fall or a drowning.
 */
#include "HerosFixture.h"
#include "Joueur.h"
#include "Monde.h"

#include <gtest/gtest.h>

TEST(JeuFin, TheRoomIsLeftNearItsEdgesInsideButNeverOutdoors) {
    struct Cas {
        int zone, x, y;
        bool scroll;
    };
    // A room of 320 by 240: left within 6 of the top and left edges, more
    // than 28 below the bottom and 24 before the right one.
    const Cas cas[] = {
        {30, 152, 213, true}, {30, 152, 212, false}, {30, 152, 5, true},
        {30, 152, 6, false},  {30, 5, 100, true},    {30, 6, 100, false},
        {30, 297, 100, true}, {30, 296, 100, false}, {2, 152, 460, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " at " << c.x << "," << c.y);
        Heros w(c.zone, 152, 100, 960, 720);
        Joueur* j = w.heros();
        // Moved only once the world is built around 152,100, so in zone 30 the edges tested are
        // those of the room at 0,0.
        j->setX(c.x);
        j->setY(c.y);
        w.jeu.testFin();
        EXPECT_EQ(w.jeu.getTransition(), c.scroll);
        w.jeu.testFin();
        EXPECT_EQ(w.jeu.getTransition(), c.scroll) << "a running scroll is left alone";
    }
}

TEST(JeuFin, AHoleUnderTheFeetStartsTheFallAndWaterTheSplash) {
    Heros w(30, 96, 104, 960, 720);
    Joueur* j = w.heros();
    // The feet cover 16 pixels from x and from y + 8, so a hero at 96,104 stands wholly on this
    // one cell.
    w.cellule(96, 112, -1);
    w.jeu.testFin();
    EXPECT_EQ(j->getTypeAnim(), 23);
    EXPECT_FALSE(w.jeu.getTransition());

    Heros n(30, 96, 104, 960, 720);
    n.cellule(96, 112, 12);
    n.jeu.testFin();
    EXPECT_EQ(n.heros()->getTypeAnim(), 14) << "no flippers: drowning";
}
