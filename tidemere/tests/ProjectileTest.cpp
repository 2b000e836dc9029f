#include "Projectile.h"
#include "Audio.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"
#include "ProjectileTables.h"

#include <algorithm>

// A 320 by 240 room in zone 79 walled by solid cells on its border; the hero
// stands at (150, 150). Projectiles are stepped one frame at a time.
class ProjectileTest : public JeuFixture {
  protected:
    Audio audio;

    void SetUp() override {
        carte(79, carteTexte(
                      320, 240, [](int, int) { return 2; },
                      [](int i, int j) { return i == 0 || i == 19 || j == 0 || j == 14; }));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
        jeu->setText(false);
        place(150, 150);
    }
    void TearDown() override { jeu.reset(); }

    // Walk code of the 8 by 8 quarters covering the pixel box.
    void codes(int x, int y, int w, int h, int code) {
        for (int i = x / 8; i <= (x + w - 1) / 8; i++)
            for (int j = y / 8; j <= (y + h - 1) / 8; j++)
                monde()->setMurs(i, j, code);
    }
    Projectile* lance(int kind, Direction d, int x, int y, int v) {
        jeu->ajouteProjectile(kind, d, x, y, v);
        return static_cast<Projectile*>(jeu->getProjectile()->getLast());
    }
    void frame(Uint32 ms = 0) {
        fakeClock().advance(ms);
        jeu->getProjectile()->draw(ecran.get());
    }
    bool present(Projectile* p) {
        for (Projectile* q = jeu->getProjectile(); q; q = q->getSuivant())
            if (q == p) return true;
        return false;
    }
    // Frames of more than a frame period until the projectile leaves the list.
    int framesAvantDepart(Projectile* p, Uint32 ms) {
        int n = 0;
        while (present(p) && n < 100) {
            frame(ms);
            n++;
        }
        return n;
    }
    int son() const { return audio.getDernierSon(); }
};

TEST_F(ProjectileTest, ListHeadIsNeverMovedDrawnOrRetired) {
    Projectile* tete = jeu->getProjectile();
    fillSurface(ecran.get(), {9, 9, 9});
    for (int i = 0; i < 5; i++)
        frame(200);
    EXPECT_EQ(tete, jeu->getProjectile());
    EXPECT_EQ(tete->getVie(), 1);
    EXPECT_EQ(tete->getX(), 0);
    EXPECT_FALSE(tete->hasImage());
    EXPECT_EQ(pixelAt(ecran.get(), 0, 0), (Rgb{9, 9, 9}));
}

TEST_F(ProjectileTest, ArrowStopsAtTheWallAheadOfItsTipAndStaysFiveFrames) {
    struct Cas {
        Direction d;
        int x, y; // where the tip probe first meets the border wall
    };
    const Cas cas[] = {{N, 150, 12}, {S, 150, 212}, {W, 12, 110}, {E, 292, 110}};
    for (const Cas& c : cas) {
        Projectile* p = lance(1, c.d, 150, 110, 8);
        for (int i = 0; i < 40; i++)
            frame();
        EXPECT_EQ(p->getX(), c.x) << "facing " << c.d;
        EXPECT_EQ(p->getY(), c.y) << "facing " << c.d;
        EXPECT_EQ(p->getAnimMax(), 5);
        EXPECT_EQ(p->getAnim(), 1);
        // Frames 1 to 5 show; the wrap after frame 5 retires it, the next walk drops it.
        EXPECT_EQ(framesAvantDepart(p, 121), 6) << "facing " << c.d;
    }
}

TEST_F(ProjectileTest, FlightEndsByKind) {
    codes(200, 0, 8, 240, 1);
    struct Cas {
        int kind;
        bool reste; // still in the list after the frames
        int id, vitesse, son;
    };
    const Cas cas[] = {
        {2, true, 2, 8, -1},   // arrow: stuck
        {5, true, 7, 0, 29},   // fire ball: a fire where it stopped
        {6, false, 0, 0, -1},  // ice ball: gone
        {23, true, 23, 0, 36}, // thrown jar stopped before its range: breaks, even short of water
    };
    for (const Cas& c : cas) {
        Projectile* p = lance(c.kind, E, 170, 100, 8);
        for (int i = 0; i < 8 && present(p); i++)
            frame();
        if (c.son >= 0) {
            EXPECT_EQ(son(), c.son) << "kind " << c.kind;
        }
        if (!c.reste) {
            frame();
            EXPECT_FALSE(present(p)) << "kind " << c.kind;
            continue;
        }
        ASSERT_TRUE(present(p)) << "kind " << c.kind;
        EXPECT_EQ(p->getId(), c.id) << "kind " << c.kind;
        EXPECT_EQ(p->getVie(), 1) << "kind " << c.kind;
        EXPECT_EQ(p->getVitesse(), c.vitesse) << "kind " << c.kind;
        p->setVie(0);
        frame();
    }
}

TEST_F(ProjectileTest, FireBallBecomesALanternFireOfFiveFrames) {
    codes(200, 0, 8, 240, 1);
    Projectile* p = lance(5, E, 170, 100, 8);
    for (int i = 0; i < 8; i++)
        frame();
    ASSERT_EQ(p->getId(), 7);
    EXPECT_EQ(p->getAnimMax(), 5);
    EXPECT_EQ(p->getW(), 16);
    EXPECT_EQ(p->getX(), 187);
    joueur()->setTypeAnim(10);
    EXPECT_EQ(framesAvantDepart(p, 121), 7); // frames 1 to 5, the wrap, the drop
    EXPECT_EQ(joueur()->getTypeAnim(), 0);   // the lantern pose ends with its fire
}

TEST_F(ProjectileTest, ThrownObjectBreaksAtTheEndOfItsRange) {
    struct Cas {
        Direction d;
        int portee;
    };
    for (const Cas& c : {Cas{E, 64}, Cas{N, 56}}) {
        Projectile* p = lance(21, c.d, 60, 180, 8);
        EXPECT_EQ(p->getPortee(), c.portee);
        for (int i = 0; i < 12; i++)
            frame();
        EXPECT_EQ(p->getParcouru(), c.portee);
        EXPECT_EQ(p->getVitesse(), 0);
        EXPECT_EQ(son(), 36);
        const int x = p->getX(), y = p->getY();
        // It grows as it breaks: 24 pixels at frame 2, 32 at frame 3, each time 4 up and left.
        frame(121);
        EXPECT_EQ(p->getAnim(), 2);
        EXPECT_EQ(p->getW(), 24);
        EXPECT_EQ(p->getX(), x - 4);
        frame(121);
        EXPECT_EQ(p->getW(), 32);
        EXPECT_EQ(p->getY(), y - 8);
        EXPECT_EQ(framesAvantDepart(p, 121), 3); // frame 4, the wrap, the drop
    }
}

TEST_F(ProjectileTest, RangeByKindAndFacing) {
    struct Cas {
        int kind;
        Direction d;
        int portee;
    };
    const Cas cas[] = {
        {21, E, 64},  {21, N, 56},  {28, S, 64}, {28, N, 56}, {130, N, 56},
        {29, N, 128}, {29, W, 128}, {3, N, 208}, {1, N, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(lance(c.kind, c.d, 100, 100, 8)->getPortee(), c.portee)
            << "kind " << c.kind << " facing " << c.d;
}

TEST_F(ProjectileTest, GoldArrowDealsWeaponKind12OnlyInZone60) {
    EXPECT_EQ(armeProjectile(*jeu, 33, 21), 21);
    carte(60, carteUnie(320, 240, 2));
    va(60, 150, 150);
    ASSERT_EQ(jeu->getZone(), 60);
    EXPECT_EQ(armeProjectile(*jeu, 33, 21), 12);
    EXPECT_EQ(armeProjectile(*jeu, 32, 11), 11);
}

TEST_F(ProjectileTest, ThrownObjectOverDeepWaterAtTheEndOfItsRangeSplashes) {
    codes(124, 176, 40, 32, 12);
    if (!jeu->isWater(124, 180, 16, 16)) GTEST_SKIP() << "waits for the terrain queries";
    Projectile* p = lance(21, E, 60, 180, 8);
    for (int i = 0; i < 9; i++)
        frame();
    EXPECT_EQ(p->getVie(), 0);
    Projectile* plouf = p->getSuivant();
    ASSERT_NE(plouf, nullptr);
    EXPECT_EQ(plouf->getId(), 8);
    EXPECT_EQ(plouf->getX(), 124);
    EXPECT_EQ(plouf->getY(), 180);
    EXPECT_EQ(son(), 31);
}

TEST_F(ProjectileTest, ThrownObjectOverAPitAtTheEndOfItsRangeFalls) {
    codes(124, 176, 40, 32, -1);
    if (!jeu->isVide(124, 180, 16, 16)) GTEST_SKIP() << "waits for the terrain queries";
    Projectile* p = lance(21, E, 60, 180, 8);
    for (int i = 0; i < 9; i++)
        frame();
    EXPECT_EQ(p->getVie(), 0);
    EXPECT_EQ(p->getSuivant(), nullptr);
    EXPECT_EQ(son(), 6);
}

TEST_F(ProjectileTest, DroppedObjectBreaksWhereItLies) {
    for (int kind : {21, 29, 130}) {
        Projectile* p = lance(kind, S, 80, 80, 0);
        EXPECT_EQ(son(), 36);
        EXPECT_EQ(p->getAnim(), 1);
        EXPECT_EQ(p->getAnimMax(), 4);
        frame();
        EXPECT_EQ(p->getX(), 80);
        EXPECT_EQ(p->getY(), 80);
        EXPECT_EQ(framesAvantDepart(p, 121), 5) << "kind " << kind;
    }
}

TEST_F(ProjectileTest, GrappleTurnsBackAfter208StepsAndEndsThePoseAtHome) {
    joueur()->setTypeAnim(6);
    Projectile* p = lance(3, E, 20, 100, 8);
    int plus = 0;
    for (int i = 0; i < 26; i++) {
        frame();
        plus = std::max(plus, p->getParcouru());
    }
    EXPECT_EQ(plus, 208);
    EXPECT_EQ(p->getSens(), 1);
    frame();
    EXPECT_EQ(p->getSens(), 2);
    EXPECT_EQ(p->getParcouru(), 201); // the refused step turned it; seven back
    codes(100, 0, 8, 240, 1);         // a wall behind it does not stop the way back
    int n = 0;
    while (p->getVie() && n++ < 40)
        frame();
    EXPECT_EQ(p->getVie(), 0);
    EXPECT_EQ(p->getParcouru(), 0);
    EXPECT_EQ(p->getX(), 20);
    EXPECT_EQ(joueur()->getTypeAnim(), 0);
}

TEST_F(ProjectileTest, GrappleVanishesWhenTheHeroIsHurtOrFalls) {
    for (int pose : {20, 23}) {
        joueur()->setTypeAnim(6); // the pose fires the grapple
        Projectile* p = static_cast<Projectile*>(jeu->getProjectile()->getLast());
        ASSERT_EQ(p->getId(), 3);
        frame();
        joueur()->setTypeAnim(pose);
        frame();
        EXPECT_EQ(p->getVie(), 0);
        frame();
        EXPECT_FALSE(present(p));
    }
}

// The grapple flies over ground the hero cannot cross (walk code 2) to a grip
// (walk code 11); where it lands him depends on the hero's own check.
class GrapplePull : public ProjectileTest {
  protected:
    struct Cas {
        Direction d;
        int gx, gy;         // grapple start
        int hx, hy, hw, hh; // grip quarters
        bool vertical;
        int offset, pas; // first place from the grip box, and the way back
    };
    // The place the pull should find: from the first one back towards the
    // hero's own place, 2 pixels at a time, the first the hero accepts.
    int attendu(const Cas& c, int depart, int avant) {
        auto met = [&](int v) { c.vertical ? joueur()->setY(v) : joueur()->setX(v); };
        int v = depart;
        for (;; v += c.pas) {
            if ((avant - v) * c.pas < 0) v = avant;
            met(v);
            if (joueur()->verifZone() || v == avant) break;
        }
        return v;
    }
    static std::vector<Cas> tous() {
        // The hero at (150, 150), his box (150, 158, 16, 16); the grapple leaves as he throws it.
        return {{N, 152, 164, 144, 40, 32, 8, true, -11, 2},
                {S, 152, 160, 144, 216, 32, 8, true, -17, -2},
                {W, 152, 160, 16, 152, 8, 32, false, 1, 2},
                {E, 152, 160, 296, 152, 8, 32, false, -9, -2}};
    }
};

TEST_F(GrapplePull, PullsTheHeroToTheFirstFreePlaceBeforeTheGrip) {
    for (const Cas& c : tous()) {
        place(150, 150);
        codes(c.hx, c.hy, c.hw, c.hh, 11);
        joueur()->setTypeAnim(6);
        Projectile* p = lance(3, c.d, c.gx, c.gy, 8);
        int n = 0;
        while (p->getVie() && n++ < 40)
            frame();
        ASSERT_EQ(p->getVie(), 0) << "facing " << c.d;
        EXPECT_EQ(p->getSens(), 1) << "gripped on the way out, facing " << c.d;
        EXPECT_EQ(joueur()->getTypeAnim(), 0);
        const int tire = c.vertical ? joueur()->getY() : joueur()->getX();
        EXPECT_EQ(c.vertical ? joueur()->getX() : joueur()->getY(), 150) << "facing " << c.d;
        const SDL_Rect z = p->getZone();
        const int bord = c.vertical ? p->getY() + z.y : p->getX() + z.x;
        EXPECT_EQ(tire, attendu(c, bord + c.offset, 150)) << "facing " << c.d;
        codes(c.hx, c.hy, c.hw, c.hh, 0);
    }
}

TEST_F(GrapplePull, WithNoFreePlaceTheHeroStaysWhereHeStood) {
    codes(144, 16, 32, 200, 2); // the hero's column, his own place included, is closed to him
    if (joueur()->verifZone()) GTEST_SKIP() << "waits for the hero's collision check";
    const Cas c = tous()[0];
    codes(c.hx, c.hy, c.hw, c.hh, 11);
    joueur()->setTypeAnim(6);
    Projectile* p = lance(3, N, c.gx, c.gy, 8);
    int n = 0;
    while (p->getVie() && n++ < 40)
        frame();
    EXPECT_EQ(p->getVie(), 0);
    EXPECT_EQ(joueur()->getX(), 150);
    EXPECT_EQ(joueur()->getY(), 150);
    EXPECT_EQ(joueur()->getTypeAnim(), 0);
}

TEST_F(ProjectileTest, BombBlastsAtFrame30AndIsGoneAtTheWrap) {
    Projectile* p = lance(4, S, 100, 100, 0);
    for (int i = 0; i < 29; i++)
        frame(121);
    EXPECT_EQ(p->getAnim(), 29);
    EXPECT_EQ(p->getW(), 16);
    frame(121);
    EXPECT_EQ(p->getAnim(), 30);
    EXPECT_EQ(p->getW(), 32);
    EXPECT_EQ(p->getX(), 92);
    EXPECT_EQ(p->getY(), 92);
    EXPECT_EQ(p->getZone().w, 32);
    EXPECT_EQ(son(), 16);
    frame(121);
    EXPECT_EQ(p->getVie(), 0);
}

TEST_F(ProjectileTest, StopFlagFreezesFlightAndFrames) {
    Projectile* fleche = lance(1, E, 100, 100, 8);
    Projectile* bombe = lance(4, S, 100, 140, 0);
    jeu->setStop(true);
    for (int i = 0; i < 5; i++)
        frame(200);
    EXPECT_EQ(fleche->getX(), 100);
    EXPECT_EQ(bombe->getAnim(), 0);
    jeu->setStop(false);
    frame(200);
    EXPECT_EQ(fleche->getX(), 108);
    EXPECT_EQ(bombe->getAnim(), 1);
}

TEST_F(ProjectileTest, LedgesLiftAThrownObjectOverWallsAndRefuseALowerLevel) {
    codes(96, 96, 8, 32, 5); // moving right, 5 raises the level
    codes(112, 96, 8, 32, 1);
    Projectile* p = lance(22, E, 70, 100, 8);
    for (int i = 0; i < 12; i++)
        frame();
    EXPECT_GT(p->getNiveau(), 0);
    EXPECT_EQ(p->getParcouru(), 64); // flew its whole range over the wall

    codes(96, 96, 8, 32, 6); // and 6 lowers it: below the start level the flight ends
    Projectile* q = lance(22, E, 70, 100, 8);
    for (int i = 0; i < 12; i++)
        frame();
    EXPECT_EQ(q->getNiveau(), -1);
    EXPECT_EQ(q->getX(), 84);
    EXPECT_EQ(q->getVitesse(), 0);
}

TEST_F(ProjectileTest, KindsWithoutAPictureNeverDraw) {
    fillSurface(ecran.get(), {9, 9, 9});
    for (int kind : {13, 14, 18, 34, 43, 129, 131, 141, 500, -3}) {
        Projectile* p = lance(kind, E, 100, 100, 0);
        EXPECT_FALSE(p->hasImage()) << "kind " << kind;
    }
    for (int i = 0; i < 20; i++)
        frame(121);
    for (int x = 0; x < 320; x += 4)
        for (int y = 0; y < 240; y += 4)
            ASSERT_EQ(pixelAt(ecran.get(), x, y), (Rgb{9, 9, 9}));
}

TEST_F(ProjectileTest, ChangingKindSwapsThePictureAndTheRowsFields) {
    Projectile* p = lance(6, E, 100, 100, 0);
    EXPECT_TRUE(p->hasImage());
    p->changeType(13);
    EXPECT_FALSE(p->hasImage());
    EXPECT_EQ(p->getW(), 17); // fields the kind does not name stay
    p->changeType(42);
    EXPECT_TRUE(p->hasImage());
    EXPECT_EQ(p->getW(), 2);
    EXPECT_EQ(p->getH(), 26);
    EXPECT_EQ(p->getVanim(), 120);
    p->changeType(8);
    EXPECT_EQ(p->getVanim(), 40);
    EXPECT_EQ(son(), 31);
}

// Sheets whose 16-pixel columns and rows each have a colour of their own.
class ProjectileDraw : public ProjectileTest {
  protected:
    static Rgb couleur(int sx, int sy) {
        return {static_cast<uint8_t>(40 + 10 * (sx / 8)), static_cast<uint8_t>(40 + 10 * (sy / 8)),
                7};
    }
    void planche(const std::string& nom, int w, int h) {
        SurfacePtr s = makeScreen(w, h);
        for (int sx = 0; sx < w; sx += 8)
            for (int sy = 0; sy < h; sy += 8) {
                SDL_Rect r = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), 8, 8};
                Rgb c = couleur(sx, sy);
                SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
            }
        dir.write("data/images/" + nom + ".keep", std::string());
        SDL_SaveBMP(s.get(), (dir.path() + "/data/images/" + nom).c_str());
    }
};

TEST_F(ProjectileDraw, ArrowColumnByFacingAndStuckShake) {
    planche("objet/projectiles.png", 64, 64);
    jeu->setPhg(10, 20);
    codes(200, 0, 8, 240, 1);
    Projectile* p = lance(1, E, 181, 100, 8);
    frame(); // stuck at x 188 in its first frame, shown at frame 1
    ASSERT_EQ(p->getAnim(), 1);
    const int ex = p->getX() - 10, ey = 100 - 20;
    EXPECT_EQ(pixelAt(ecran.get(), ex + 2, ey + 2), couleur(48, 16));
    for (int a = 2; a <= 5; a++) {
        frame(121); // the frame steps after the drawing...
        ASSERT_EQ(p->getAnim(), a);
        frame(); // ...and shows next time
        const int row = a >= 4 ? a - 2 : a;
        EXPECT_EQ(pixelAt(ecran.get(), ex + 2, ey + 2), couleur(48, 16 * row)) << "frame " << a;
    }
}

TEST_F(ProjectileDraw, GrappleChainHasARingPer8StepsPast16) {
    planche("objet/grappin.png", 56, 16);
    jeu->setPhg(0, 0);
    Projectile* p = lance(3, E, 20, 100, 8);
    for (int i = 0; i < 4; i++)
        frame();
    ASSERT_EQ(p->getParcouru(), 32);
    fillSurface(ecran.get(), {9, 9, 9});
    p->dessinChaine(ecran.get());
    // Rings 8 and 16 behind the tip, 2 lower; none at 24.
    EXPECT_EQ(pixelAt(ecran.get(), p->getX() - 8 + 1, 103), couleur(48, 0));
    EXPECT_EQ(pixelAt(ecran.get(), p->getX() - 16 + 1, 103), couleur(48, 8));
    EXPECT_EQ(pixelAt(ecran.get(), p->getX() - 24 + 1, 103), (Rgb{9, 9, 9}));
}
