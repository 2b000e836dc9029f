// The projectiles: each kind's picture, size, box, animation and range; walls,
// ledges and the height level; the arrow that sticks, the grapple's flight and
// grip, the bomb, the fire bolt, thrown objects; the list pass and its renewal.
#include "BrenmoorTirs.h"

namespace {

struct Genre {
    int kind;
    Direction d;
    int v;
    int w, h;
    SDL_Rect zone;
    int anim, animMax, vanim, portee;
    bool image;
};

} // namespace

TEST_F(TirsTest, EachProjectileKindTakesItsSizeBoxAnimationAndRange) {
    const Genre cas[] = {
        {1, N, 8, 16, 16, {4, 0, 7, 16}, 0, 0, 120, 0, true},
        {1, E, 8, 16, 16, {0, 4, 16, 7}, 0, 0, 120, 0, true},
        {2, S, 8, 16, 16, {4, 0, 7, 16}, 0, 0, 120, 0, true},
        {3, N, 8, 12, 12, {0, 0, 12, 8}, 0, 0, 120, 208, true},
        {3, W, 8, 12, 12, {0, 0, 8, 12}, 0, 0, 120, 208, true},
        {4, S, 0, 16, 16, {0, 0, 16, 16}, 0, 30, 120, 0, true},
        {5, E, 8, 17, 17, {0, 0, 17, 17}, 0, 0, 120, 0, true},
        {6, N, 8, 17, 17, {0, 0, 17, 17}, 0, 0, 120, 0, true},
        {7, S, 0, 16, 16, {0, 0, 16, 16}, 0, 5, 120, 0, true},
        {8, S, 0, 16, 16, {0, 0, 16, 16}, 0, 3, 40, 0, true},
        {9, S, 0, 27, 43, {0, 0, 27, 43}, 0, 6, 120, 0, true},
        {12, S, 0, 27, 43, {0, 0, 27, 43}, 0, 6, 120, 0, true},
        {15, S, 0, 28, 28, {0, 0, 28, 28}, 0, 6, 60, 0, true},
        {16, S, 0, 28, 28, {0, 0, 28, 28}, 0, 3, 60, 0, true},
        {17, S, 0, 28, 28, {0, 0, 28, 28}, 0, 3, 60, 0, true},
        {19, S, 0, 42, 36, {0, 0, 42, 36}, 0, 0, 120, 0, true},
        {20, S, 0, 32, 32, {0, 0, 32, 32}, 0, 4, 120, 0, true},
        {21, E, 8, 16, 16, {0, 0, 16, 16}, 0, 0, 120, 64, true},
        {26, S, 8, 16, 16, {0, 0, 16, 16}, 0, 0, 120, 64, true},
        {23, N, 8, 16, 16, {0, 0, 16, 16}, 0, 0, 120, 56, true}, // thrown up: shorter
        {24, W, 0, 16, 16, {0, 0, 16, 16}, 1, 4, 120, 64, true}, // put down: breaks at once
        // The kinds that are not defined: no picture, no box.
        {13, S, 0, 0, 0, {0, 0, 0, 0}, 0, 0, 120, 0, false},
        {14, S, 0, 0, 0, {0, 0, 0, 0}, 0, 0, 120, 0, false},
        {18, S, 0, 0, 0, {0, 0, 0, 0}, 0, 0, 120, 0, false},
        {27, S, 0, 0, 0, {0, 0, 0, 0}, 0, 0, 120, 0, false},
    };
    for (const Genre& c : cas) {
        Projectile p(&w.jeu, c.kind, c.d, 100, 100, c.v);
        const SDL_Rect z = p.getZone();
        EXPECT_EQ(p.getW(), c.w) << c.kind;
        EXPECT_EQ(p.getH(), c.h) << c.kind;
        EXPECT_EQ(z.x, c.zone.x) << c.kind;
        EXPECT_EQ(z.y, c.zone.y) << c.kind;
        EXPECT_EQ(z.w, c.zone.w) << c.kind;
        EXPECT_EQ(z.h, c.zone.h) << c.kind;
        EXPECT_EQ(p.getAnim(), c.anim) << c.kind;
        EXPECT_EQ(p.getAnimMax(), c.animMax) << c.kind;
        EXPECT_EQ(p.getVanim(), c.vanim) << c.kind;
        EXPECT_EQ(p.getPortee(), c.portee) << c.kind;
        EXPECT_EQ(p.hasImage(), c.image) << c.kind;
        EXPECT_EQ(p.getVitesse(), c.v) << c.kind;
        EXPECT_EQ(p.getSens(), 1) << c.kind;
    }
}

TEST_F(TirsTest, AnArrowStopsOnTheLastFreePixelShowsItsStuckFramesAndGoes) {
    codes(160, 96, 8, 24, 1);
    Projectile* f = lance(1, E, 100, 96, 8);
    int avant = -1;
    for (int i = 0; i < 10 && f->getX() != avant; i++) {
        avant = f->getX();
        passe();
    }
    // The front point, 4 pixels inside the box's right edge, on pixel 159.
    EXPECT_EQ(f->getX() + 16 - 5, 159);
    EXPECT_EQ(f->getAnim(), 1);
    EXPECT_EQ(f->getAnimMax(), 5);
    const int x = f->getX();
    for (int anim : {2, 3, 4, 5}) {
        passe(121);
        ASSERT_TRUE(present(w.jeu.getProjectile(), f));
        EXPECT_EQ(f->getAnim(), anim);
        EXPECT_EQ(f->getX(), x);
    }
    passe(121); // wraps: gone, and the next pass takes it out of the chain
    passe();
    EXPECT_EQ(compte(w.jeu.getProjectile()), 0);
}

TEST_F(TirsTest, TheHeightLevelOverLedges) {
    // A ledge band across the flight, then a wall, then the opposite band.
    struct Cas {
        const char* quoi;
        Direction d;
        int code, retour; // the ledge's walk code, and the one that brings it back down
        bool surMur;      // flew over the wall above the ground
        bool passe;       // flew past it
    };
    const Cas cas[] = {
        {"off a cliff downwards", S, 3, 4, true, true},
        {"off a cliff to the right", E, 5, 6, true, true},
        {"off a cliff to the left", W, 6, 5, true, true},
        {"off a cliff upwards", N, 4, 3, true, true},
        {"against a rising ledge down", S, 4, 3, false, false},
        {"against a rising ledge right", E, 6, 5, false, false},
        {"corner code going down", S, 8, 4, true, true},
        {"corner code going right", E, 9, 6, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SetUp();
        const bool vertical = c.d == N || c.d == S;
        // Bands 8 pixels deep at 80 (ledge), 120 (wall) and 160 (way down) along the flight.
        auto bande = [&](int at, int code) {
            vertical ? codes(0, at, 320, 8, code) : codes(at, 0, 8, 240, code);
        };
        const bool arriere = c.d == N || c.d == W;
        bande(arriere ? 200 : 80, c.code);
        bande(120, 1);
        bande(arriere ? 40 : 160, c.retour);
        const int depart = arriere ? 220 : 40;
        Projectile* f = vertical ? lance(1, c.d, 100, depart, 8) : lance(1, c.d, depart, 100, 8);
        bool surMur = false;
        for (int i = 0; i < 40 && f->getAnimMax() == 0; i++) {
            passe();
            const int px = vertical ? f->getX() + 8 : f->getX() + (c.d == E ? 11 : 4);
            const int py = vertical ? f->getY() + (c.d == S ? 11 : 4) : f->getY() + 8;
            if (w.monde()->murValue(px, py) == 1) surMur = f->getNiveau() > 0;
        }
        EXPECT_EQ(surMur, c.surMur);
        const int bout = vertical ? f->getY() : f->getX();
        EXPECT_EQ(arriere ? bout < 120 : bout > 120, c.passe) << bout;
        if (c.passe) {
            EXPECT_EQ(f->getNiveau(), 0); // back down past the opposite band
        }
        TearDown();
    }
}

TEST_F(TirsTest, AGrappleFlies208PixelsComesBackAndEndsWithTheHeroIdle) {
    w.heros()->setTypeAnim(9);
    Projectile* g = lance(3, E, 40, 100, 8);
    int passes = 0;
    while (g->getSens() == 1 && passes < 100) {
        passe();
        passes++;
    }
    // 26 frames out; on the 27th it turns at its range and takes the frame's
    // other 7 pixels on the way back.
    EXPECT_EQ(passes, 27);
    EXPECT_EQ(g->getX(), 40 + 208 - 7);
    EXPECT_EQ(g->getDistance(), 208 - 7);
    while (present(w.jeu.getProjectile(), g) && passes < 200) {
        passe();
        passes++;
    }
    EXPECT_LT(passes, 200);
    EXPECT_EQ(w.heros()->getTypeAnim(), 0);
}

TEST_F(TirsTest, AGrappleOnAGripPullsTheHeroToTheTip) {
    struct Cas {
        Direction d;
        int gx, gy;  // where it is fired from
        int code[4]; // the grip's box
        int hx, hy;  // the hero after the pull
    };
    const Cas cas[] = {
        {E, 40, 100, {200, 96, 8, 16}, 0, 100},
        {S, 100, 20, {96, 160, 16, 8}, 100, 0},
    };
    for (const Cas& c : cas) {
        SetUp();
        w.heros()->setX(c.gx);
        w.heros()->setY(c.gy);
        codes(c.code[0], c.code[1], c.code[2], c.code[3], 11);
        w.heros()->setTypeAnim(9);
        Projectile* g = lance(3, c.d, c.gx, c.gy, 8);
        for (int i = 0; i < 40 && present(w.jeu.getProjectile(), g); i++)
            passe();
        ASSERT_FALSE(present(w.jeu.getProjectile(), g));
        EXPECT_EQ(w.heros()->getTypeAnim(), 0);
        if (c.d == E) {
            EXPECT_EQ(w.heros()->getX(), 200 - 9 - 8 + 1); // tip box's left - 9
        } else {
            EXPECT_EQ(w.heros()->getY(), 160 - 17 - 8 + 1); // tip box's top - 17
        }
        TearDown();
    }
}

TEST_F(TirsTest, ABombBurnsThirtyFramesThenBlastsTwiceItsSizeAroundItself) {
    Projectile* b = lance(4, S, 100, 100, 0);
    for (int i = 1; i < 30; i++)
        passe(121);
    EXPECT_EQ(b->getAnim(), 29);
    EXPECT_EQ(b->getW(), 16);
    passe(121);
    EXPECT_EQ(b->getAnim(), 30);
    EXPECT_EQ(b->getW(), 32);
    EXPECT_EQ(b->getZone().w, 32);
    EXPECT_EQ(b->getX(), 92);
    EXPECT_EQ(b->getY(), 92);
    passe(121);
    passe();
    EXPECT_FALSE(present(w.jeu.getProjectile(), b));
}

TEST_F(TirsTest, AFireBoltOnAWallStaysAsAFlameForSixFrames) {
    codes(200, 0, 8, 240, 1);
    // The lantern's pose with no magic left: it lights no flame of its own.
    w.heros()->setMagie(0);
    w.heros()->setTypeAnim(10);
    Projectile* p = lance(5, E, 100, 100, 8);
    for (int i = 0; i < 20 && p->getId() == 5; i++)
        passe();
    EXPECT_EQ(p->getId(), 7);
    EXPECT_EQ(p->getVitesse(), 0);
    const int x = p->getX();
    for (int i = 0; i < 5; i++)
        passe(121);
    EXPECT_TRUE(present(w.jeu.getProjectile(), p));
    EXPECT_EQ(p->getX(), x);
    passe(121);
    passe();
    EXPECT_FALSE(present(w.jeu.getProjectile(), p));
    EXPECT_EQ(w.heros()->getTypeAnim(), 0); // the lantern's pose ends with its flame
}

TEST_F(TirsTest, AThrownObjectBreaksAtTheEndOfItsRangeAndGrows) {
    struct Cas {
        Direction d;
        int x, y, vol;
    };
    for (const Cas& c : {Cas{E, 40, 100, 64}, Cas{N, 100, 200, 56}, Cas{W, 250, 100, 64}}) {
        Projectile* o = lance(22, c.d, c.x, c.y, 8);
        for (int i = 0; i < 20 && o->getVitesse() > 0; i++)
            passe();
        EXPECT_EQ(o->getDistance(), c.vol);
        EXPECT_EQ(o->getAnim(), 1);
        EXPECT_EQ(o->getAnimMax(), 4);
        const int x = o->getX();
        passe(121);
        EXPECT_EQ(o->getW(), 24);
        EXPECT_EQ(o->getX(), x - 4);
        passe(121);
        EXPECT_EQ(o->getW(), 32);
        EXPECT_EQ(o->getX(), x - 8);
        passe(121);
        passe(121);
        passe();
        EXPECT_FALSE(present(w.jeu.getProjectile(), o));
    }
}

TEST_F(TirsTest, TheIceBlockMeltsInTwoFramesOnceTheHeroIsNotFrozen) {
    Projectile* g = lance(19, S, 100, 100, 0);
    passe();
    EXPECT_EQ(g->getAnim(), 1);
    EXPECT_EQ(g->getAnimMax(), 2);
    passe(121);
    EXPECT_EQ(g->getAnim(), 2);
    passe(121);
    passe();
    EXPECT_FALSE(present(w.jeu.getProjectile(), g));
}

TEST_F(TirsTest, WhileTheGameIsStoppedNothingMovesOrAnimates) {
    Projectile* f = lance(1, E, 40, 100, 8);
    Projectile* p = lance(15, S, 100, 100, 0);
    w.jeu.setStop(true);
    for (int i = 0; i < 5; i++)
        passe(200);
    EXPECT_EQ(f->getX(), 40);
    EXPECT_EQ(p->getAnim(), 0);
    w.jeu.setStop(false);
    passe(200);
    EXPECT_EQ(f->getX(), 48);
    EXPECT_EQ(p->getAnim(), 1);
}

TEST_F(TirsTest, TheListPassRetiresEveryEndedProjectileAndStopsAtTheEnd) {
    // Puffs of one frame of 60 ms, with longer ones between them.
    for (int k = 0; k < 6; k++)
        lance(k % 2 ? 15 : 16, S, 20 * k, 40, 0);
    lance(7, S, 200, 40, 0);
    EXPECT_EQ(compte(w.jeu.getProjectile()), 7);
    for (int i = 0; i < 4; i++)
        passe(61);
    passe();
    EXPECT_EQ(compte(w.jeu.getProjectile()), 4); // the three short puffs are gone
    for (int i = 0; i < 6; i++)
        passe(121);
    // Two ended neighbours: one is taken out on each pass.
    passe();
    passe();
    passe();
    EXPECT_EQ(compte(w.jeu.getProjectile()), 0);
    // A room's re-entry and a zone change put fresh, empty lists in place.
    lance(7, S, 200, 40, 0);
    w.jeu.replace();
    EXPECT_EQ(compte(w.jeu.getProjectile()), 0);
    lance(7, S, 200, 40, 0);
    w.jeu.videListes();
    EXPECT_EQ(compte(w.jeu.getProjectile()), 0);
    w.frames(1);
}
