// The room scroll, the edge scroll between outdoor zones and the circle wipe,
// frame by frame on the fake clock; the maze of zone 26; the way out of a
// village.
#include "BrenmoorJeu.h"

#include "FakeClock.h"
#include "JeuTables.h"

#include <gtest/gtest.h>

namespace {

using Rect = JeuWorld::Rect;

struct Scroll : JeuWorld {
    Scroll() {
        ecrans(1, 4, 3);
        ecrans(2, 5, 4);
        ecrans(15, 10, 4);
        ecrans(26, 16, 7);
        nouvellePartie();
    }
    // Frames until the transition ends, at most `max`.
    int jusquaFin(int max) {
        int n = 0;
        while (jeu.getTransition() && n < max) {
            frames(1);
            fakeClock().advance(20);
            n++;
        }
        return n;
    }
};

} // namespace

TEST(MondeTransitions, ARoomScrollMovesCameraAndHeroThenTakesTheNextRoom) {
    Scroll w;
    w.va(15, 300, 100);
    w.jeu.setText(false);
    w.frames(1);
    ASSERT_EQ(w.jeu.getPhg(0), 0);
    w.monde()->transitSalle(E);
    EXPECT_TRUE(w.jeu.getStop());
    EXPECT_EQ(w.region(), (Rect{320, 0, 640, 240}));
    EXPECT_EQ(w.heros()->getX(), 320);
    w.frames(40);
    EXPECT_TRUE(w.jeu.getTransition());
    EXPECT_EQ(w.jeu.getPhg(0), 320);
    w.frames(1);
    EXPECT_FALSE(w.jeu.getTransition());
    EXPECT_FALSE(w.jeu.getStop());
    EXPECT_EQ(w.heros()->getX(), 328);
    EXPECT_EQ(w.region(), (Rect{320, 0, 640, 240}));
    EXPECT_EQ(w.heros()->getExplore(0, 1, 0), 1);
    EXPECT_EQ(w.jeu.getZone(), 15);
}

TEST(MondeTransitions, RoomScrollsEachWay) {
    struct Cas {
        Direction d;
        int x, y;   // the hero, in the room (1280, 240)
        int frames; // until the end
        int hx, hy; // the hero at the end
        Rect salle;
    } cas[] = {
        {N, 1340, 250, 31, 1340, 206, {1280, 0, 1600, 240}},
        {S, 1340, 450, 31, 1340, 486, {1280, 480, 1600, 720}},
        {W, 1290, 300, 41, 1262, 300, {320, 240, 1280, 720}},
        {E, 1590, 300, 41, 1618, 300, {1600, 240, 1920, 480}},
    };
    for (const Cas& k : cas) {
        Scroll w;
        w.va(15, k.x, k.y);
        w.jeu.setText(false);
        w.frames(1);
        w.monde()->transitSalle(k.d);
        EXPECT_EQ(w.jusquaFin(100), k.frames) << k.d;
        EXPECT_EQ(w.heros()->getX(), k.hx) << k.d;
        EXPECT_EQ(w.heros()->getY(), k.hy) << k.d;
        EXPECT_EQ(w.region(), k.salle) << k.d;
    }
}

TEST(MondeTransitions, AnEdgeScrollChangesTheZoneAtItsEnd) {
    Scroll w;
    w.carte(1, 1280, 720, 5);
    w.carte(2, 1600, 960, 7);
    w.va(1, 1262, 400);
    w.jeu.setText(false);
    w.frames(1);
    ASSERT_EQ(w.jeu.getPhg(0), 960);
    // Zone 2 lies four screens to the right of zone 1's origin.
    w.monde()->transitZone(2, 4, 0, E);
    EXPECT_EQ(w.jeu.getNewZone(), 2);
    EXPECT_EQ(w.jeu.getNewX(), 1262 - 1280 + 28);
    // The map's corner holds the old screen and the new one side by side.
    Monde* m = w.monde();
    EXPECT_EQ(m->motifValue(16 * 19, 16 * 3), 5);
    EXPECT_EQ(m->motifValue(16 * 20, 16 * 3), 7);
    EXPECT_EQ(m->motifValue(16 * 39, 16 * 15), 7);
    w.frames(40);
    EXPECT_TRUE(w.jeu.getTransition());
    EXPECT_EQ(w.jeu.getZone(), 1);
    w.frames(1);
    EXPECT_FALSE(w.jeu.getTransition());
    EXPECT_EQ(w.jeu.getZone(), 2);
    EXPECT_EQ(w.heros()->getX(), 10);
    EXPECT_EQ(w.heros()->getY(), 400);
    EXPECT_EQ(w.region(), (Rect{0, 0, 1600, 960}));
    EXPECT_EQ(m->motifValue(16 * 19, 16 * 3), 7);
}

TEST(MondeTransitions, AWipeSwitchesZoneOnItsBlackStepAndEndsOnItsLast) {
    Scroll w;
    w.va(1, 600, 400);
    w.jeu.setText(false);
    w.monde()->transitFull(15, 792, 600);
    w.frames(31);
    EXPECT_EQ(w.jeu.getZone(), 1);
    w.frames(1);
    EXPECT_EQ(w.jeu.getZone(), 15);
    EXPECT_EQ(w.heros()->getX(), 792);
    EXPECT_EQ(w.heros()->getDirection(), N); // into a dungeon
    EXPECT_EQ(w.region(), (Rect{320, 240, 1280, 720}));
    // The banner is open but hidden until the wipe ends.
    EXPECT_EQ(w.texte(), 15 + kBanniereDonjon);
    w.frames(31);
    EXPECT_TRUE(w.jeu.getTransition());
    w.frames(1);
    EXPECT_FALSE(w.jeu.getTransition());
    EXPECT_TRUE(w.jeu.getStop()); // the banner holds the actors
    EXPECT_EQ(w.monde()->getTransCercle(), 0);
}

TEST(MondeTransitions, AWipeInTheSameZoneShowsTheFloorAndOnlyTakesTheRoom) {
    Scroll w;
    w.va(15, 100, 100);
    w.jeu.setText(false);
    // Clear of the room's edges: there the room exit would scroll on.
    w.monde()->transitFull(15, 2900, 600);
    EXPECT_EQ(w.monde()->getNiveau(), 100);
    EXPECT_EQ(w.jusquaFin(100), 64);
    EXPECT_EQ(w.jeu.getZone(), 15);
    EXPECT_EQ(w.texte(), 0);
    EXPECT_EQ(w.region(), (Rect{2880, 240, 3200, 720}));
    EXPECT_EQ(w.monde()->getNiveau(), 100);
    w.frames(10);
    EXPECT_EQ(w.monde()->getNiveau(), 90);
}

TEST(MondeTransitions, TheMazeSendsSomeCrossingsBack) {
    struct Cas {
        int x1, y1;
        Direction d;
        bool retour;
    } cas[] = {
        {2240, 0, N, true},    {4160, 0, S, true},     {3840, 0, S, false},   {3520, 240, S, true},
        {2560, 480, N, false}, {2880, 480, S, true},   {3200, 480, S, false}, {3520, 720, S, true},
        {3200, 720, S, false}, {2880, 960, S, true},   {2240, 1200, S, true}, {2240, 1440, S, true},
        {2240, 0, W, true},    {2240, 480, E, true},   {2240, 240, E, false}, {2880, 240, E, true},
        {2880, 720, E, false}, {3200, 1440, E, false}, {3200, 960, E, true},  {3840, 480, E, true},
        {3840, 1200, E, true}, {3840, 960, E, false},  {4160, 240, E, true},  {1920, 0, N, false},
    };
    for (const Cas& k : cas) {
        Scroll w;
        w.va(26, 4800, 1500);
        w.va(26, k.x1 + 150, k.y1 + 100); // within the zone: the same way in
        w.jeu.setText(false);
        w.monde()->transitSalle(k.d);
        const bool scrolle = w.monde()->getTransX() != 0 || w.monde()->getTransY() != 0;
        EXPECT_EQ(scrolle, !k.retour) << k.x1 << ", " << k.y1 << " dir " << k.d;
        if (k.retour) {
            EXPECT_EQ(w.monde()->getTransCercle(), 10);
            EXPECT_EQ(w.jeu.getNewZone(), 26);
            // Where the hero came into the zone.
            EXPECT_EQ(w.jeu.getNewX(), 4800);
            EXPECT_EQ(w.jeu.getNewY(), 1500);
        }
    }
}

TEST(MondeTransitions, AVillageSendsTheHeroOutsideItsArea) {
    struct Cas {
        int zone, cible, x, y;
    } cas[] = {
        {3, 3, 624, 880},    {46, 3, 624, 880},  {52, 3, 624, 880},   {7, 7, 624, 672},
        {53, 7, 624, 672},   {60, 7, 624, 672},  {13, 13, 1248, 352}, {67, 13, 1248, 352},
        {70, 13, 1248, 352}, {11, 11, 128, 800}, {62, 11, 128, 800},  {66, 11, 128, 800},
        {61, 10, 728, 840},
    };
    for (const Cas& k : cas) {
        Scroll w;
        w.ecrans(k.zone, 4, 4);
        w.va(k.zone, 100, 100);
        w.jeu.setText(false);
        w.heros()->setDirection(W);
        const uint32_t avant = fakeClock().totalDelayed();
        w.monde()->sortieVillage();
        EXPECT_EQ(fakeClock().totalDelayed() - avant, 1500u);
        EXPECT_EQ(w.jeu.getNewZone(), k.cible) << k.zone;
        EXPECT_EQ(w.jeu.getNewX(), k.x) << k.zone;
        EXPECT_EQ(w.jeu.getNewY(), k.y) << k.zone;
        EXPECT_EQ(w.heros()->getXDep(), k.x);
        EXPECT_EQ(w.heros()->getDirDep(), W);
        // The landing lies outside every village area of its zone.
        w.jeu.setZone(k.cible);
        EXPECT_FALSE(w.jeu.isVillage(k.x, k.y)) << k.zone;
    }
}
