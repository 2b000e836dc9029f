/*
 * Tests how the hero is drawn and the tables behind it: sword boxes, shield corrections, found
 * items and the spin. The drawing tests use a fixture that saves one-colour sheets, builds the
 * hero from them, sets a pose and calls the matching drawing method; the colour of a pixel near
 * him then tells what lies on top. Nothing clears the screen between two drawings, so a test fills
 * it again where the earlier picture would mislead. The table tests call the lookup functions
 * directly, with chosen rows and with sweeps over whole ranges.
 */
#include "Bouclier.h"
#include "Jeu.h"
#include "Joueur.h"
#include "JoueurTables.h"
#include "TempDataDir.h"
#include "TestSurface.h"
#include "ZoneRect.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// BACK at a pixel means that nothing was drawn there, so it has to differ from the other colours.
const Rgb BACK{1, 2, 3}, BODY{200, 0, 0}, STANDING{0, 200, 0}, SHIELD{0, 0, 200},
    BLADE{200, 200, 0};

// Sheets of one colour each, so a pixel tells which sheet was drawn there.
// The hero's standing cell facing down has a colour of its own.
class JoueurDessinTest : public testing::Test {
  protected:
    // The sheets are saved before the hero is built, because he loads them while being built. A
    // sheet added later needs a new hero.
    JoueurDessinTest() : jeu(nullptr) {
        sheet("data/images/arlen/arlen1.png", 416, 216, BODY, true);
        sheet("data/images/arlen/bouclier1.png", 24, 10, SHIELD);
        sheet("data/images/arlen/bouclierVael.png", 28, 11, SHIELD);
        sheet("data/images/arlen/epee1.png", 80, 84, BLADE);
        hero = std::make_unique<Joueur>(&jeu, 1);
        fillSurface(screen.get(), BACK);
    }

    // Returns void because googletest's ASSERT macros leave the function with a plain return,
    // which also rules them out in the constructor itself.
    void sheet(const std::string& path, int w, int h, Rgb c, bool standing = false) {
        // The empty write puts the path in place, as SDL_SaveBMP creates no folders. The save then
        // replaces it with BMP data, whatever the file's extension.
        dir.write(path, std::string());
        SurfacePtr s = makeScreen(w, h);
        fillSurface(s.get(), c);
        if (standing) {
            // Column 1, row 0 of the 16 by 24 cells.
            SDL_Rect down{16, 0, 16, 24};
            SDL_FillRect(s.get(), &down, SDL_MapRGB(s->format, STANDING.r, STANDING.g, STANDING.b));
        }
        ASSERT_EQ(SDL_SaveBMP(s.get(), path.c_str()), 0);
    }

    // The seam into the hero's drawing: the pose of a type at a frame.
    void pose(int type, int anim, Direction d) {
        hero->typeAnim = type;
        hero->anim = anim;
        hero->setDirection(d);
    }
    // Calls the drawing method that belongs to the type set by pose. A type without a case, such
    // as 20, draws nothing, so a test of it would see just the background.
    void dessine() {
        Joueur& j = *hero;
        SDL_Surface* s = screen.get();
        switch (j.typeAnim) {
        case 0:
        case 1:
            j.drawImmoMarche(s);
            break;
        case 2:
            j.drawEpee(s);
            break;
        case 3:
            j.drawSpin(s);
            break;
        case 4:
        case 15:
            j.drawFlotte(s);
            break;
        case 5:
            j.drawArc(s);
            break;
        case 6:
        case 10:
            j.drawGrappin(s);
            break;
        case 8:
        case 9:
        case 11:
            j.drawBaguette(s);
            break;
        case 16:
        case 17:
        case 18:
        case 19:
        case 21:
            j.drawSouleve(s);
            break;
        case 22:
            j.drawPousse(s);
            break;
        case 23:
            j.drawChute(s);
            break;
        case 26:
        case 27:
            j.drawBarque(s);
            break;
        default:
            break;
        }
    }
    // The tests reach the hero's internals through helpers like this one: a TEST_F body is in a
    // class derived from the fixture, and C++ friendship is not inherited.
    bool grandeLame() const { return hero->grandeLame(); }
    void porte(int kind) { hero->objetPorte = kind; }
    Rgb at(int dx, int dy) { return pixelAt(screen.get(), hero->getX() + dx, hero->getY() + dy); }

    // Members are destroyed in reverse order, so the hero goes before the game he was given, and
    // the folder goes last. Keep this order when adding members.
    TempDataDir dir;
    Jeu jeu;
    std::unique_ptr<Joueur> hero;
    SurfacePtr screen = makeScreen();
};

TEST(SwordBoxes, ByFacingFrameAndSize) {
    struct Case {
        int dir, frame;
        bool large;
        Boite want;
    };
    // Frames 5 and -1 and facing 4 lie outside the table and give a box of zeros.
    const Case cases[] = {
        {E, 2, true, {12, 0, 24, 20}},   {N, 0, false, {9, 7, 14, 6}},
        {N, 4, true, {-14, -6, 16, 22}}, {S, 1, false, {-6, 12, 14, 14}},
        {S, 4, true, {16, 15, 14, 13}},  {W, 3, false, {-12, 13, 14, 10}},
        {W, 2, true, {-20, 0, 24, 20}},  {E, 0, false, {12, 1, 6, 12}},
        {E, 5, true, {0, 0, 0, 0}},      {E, -1, false, {0, 0, 0, 0}},
        {4, 2, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Boite b = boiteEpee(c.dir, c.frame, c.large);
        EXPECT_EQ(b.x, c.want.x) << c.dir << " " << c.frame << " " << c.large;
        EXPECT_EQ(b.y, c.want.y) << c.dir << " " << c.frame << " " << c.large;
        EXPECT_EQ(b.w, c.want.w) << c.dir << " " << c.frame << " " << c.large;
        EXPECT_EQ(b.h, c.want.h) << c.dir << " " << c.frame << " " << c.large;
    }
    Boite m = boiteMarteau(W);
    EXPECT_EQ(m.x, -16);
    EXPECT_EQ(m.y, 8);
}

TEST_F(JoueurDessinTest, DemonFormTakesTheLargeBladeEvenAtLevelOne) {
    hero->setEpee(1);
    EXPECT_FALSE(grandeLame());
    hero->setEpee(2);
    EXPECT_TRUE(grandeLame());
    // Back at level 1, so the large blade can come only from the form set on the next line.
    hero->setEpee(1);
    hero->setVael(true);
    EXPECT_TRUE(grandeLame());
}

TEST_F(JoueurDessinTest, ShieldIsOverTheHeroFacingDownAndUnderHimOtherwise) {
    hero->setBouclier(1);
    pose(0, 0, S);
    dessine();
    // The body covers 16 by 24 pixels, so this point lies in both body and shield, and the colour
    // tells which was drawn last.
    EXPECT_EQ(at(4, 18), SHIELD); // box (x, y + 14, 8, 10), over the body

    fillSurface(screen.get(), BACK);
    pose(0, 0, N);
    dessine();
    EXPECT_EQ(at(12, 12), BODY);   // box (x + 9, y + 9, 8, 10): the hero hides its left part
    // The shield takes columns 9 to 16 and the hero 0 to 15, which leaves column 16 in view.
    EXPECT_EQ(at(16, 12), SHIELD); // the part beside him shows

    fillSurface(screen.get(), BACK);
    hero->setLapin(true); // a rabbit carries no shield
    pose(0, 0, N);
    dessine();
    EXPECT_EQ(at(16, 12), BACK);
}

TEST_F(JoueurDessinTest, SpinEndsOnTheStandingPoseAndRunawayCountersStayOnTheSheet) {
    hero->setEpee(1);
    // poseSpin refuses frame 27, and the hero is then drawn standing.
    pose(3, 27, S);
    dessine();
    EXPECT_EQ(at(8, 12), STANDING);

    // 24 x 2731 wraps to row 8 in SDL's 16-bit rectangles: nothing may be read there.
    const int types[] = {0, 2, 4, 5, 8, 11, 16, 22, 23, 26}; // 19 wraps its frames by itself
    for (int t : types) {
        fillSurface(screen.get(), BACK);
        // 24 * 2731 = 65544, and 65544 - 65536 = 8. That row is inside the 216-pixel sheet, so a
        // wrapped rectangle would paint body colour where nothing belongs.
        pose(t, 2 * 2731 - 1, N);
        dessine();
        // The grid extends about 16 pixels beyond the hero's cell on each side, so a stray blade
        // or shield beside him is found too.
        for (int dy = -16; dy < 40; dy += 2)
            for (int dx = -16; dx < 32; dx += 2)
                ASSERT_EQ(at(dx, dy), BACK) << "type " << t << " at " << dx << ", " << dy;
    }
    fillSurface(screen.get(), BACK);
    pose(3, 2 * 2731 - 1, S);
    dessine();
    EXPECT_EQ(at(8, 12), STANDING); // a spin past its end stands
}

TEST_F(JoueurDessinTest, CarriedObjectIsDrawnOnlyWhileCarried) {
    sheet("data/images/arlen/objets.png", 328, 128, BLADE);
    // The fixture's hero was built before this sheet existed, so a new one is built to load it.
    hero = std::make_unique<Joueur>(&jeu, 1);
    pose(18, 0, S);
    dessine();
    EXPECT_EQ(at(8, -4), BACK);
    porte(3);
    dessine();
    EXPECT_EQ(at(8, -4), BLADE); // the object above the head
    // The colour of object 3 is still on the screen and would hide that kind 12 draws nothing.
    fillSurface(screen.get(), BACK);
    porte(12); // a kind without a picture
    dessine();
    EXPECT_EQ(at(8, -4), BACK);
}

TEST(BouclierTest, SameZoneAgainIsKept) {
    auto screen = makeScreen();
    // release hands the surface over to the shield, which also takes over the zones given to it
    // below; the test deletes none of them.
    Bouclier b(makeScreen(24, 10).release(), 1);
    ZoneRect* z = new ZoneRect(10, 10, 8, 10);
    b.setZone(z);
    // A new zone replaces and frees the old one, so the same pointer has to be recognised, or the
    // shield would be left with a freed zone.
    b.setZone(z);
    b.draw(screen.get(), 0, 0, z, 1);
    EXPECT_EQ(b.getZone()->getZone()->w, 8); // still alive, ASan would say otherwise
    // This call replaces z, which must not be used from here on.
    b.draw(screen.get(), 0, 0, new ZoneRect(1, 1, 4, 10), 2);
    EXPECT_EQ(b.getZone()->getZone()->x, 1);
}

TEST(BouclierTest, LevelCorrectionsBySide) {
    struct Case {
        int niveau, side;
        int x, y, w, h;
    };
    const Case cases[] = {
        {1, 0, 20, 20, 8, 10},  {10, 0, 19, 20, 10, 11}, {10, 1, 19, 19, 10, 11},
        {10, 2, 20, 20, 8, 11}, {2, 1, 18, 18, 11, 12},  {3, 3, 20, 19, 8, 14},
        {4, 0, 18, 16, 13, 15}, {2, 7, 20, 20, 8, 10},
    };
    auto screen = makeScreen();
    for (const Case& c : cases) {
        Bouclier b(makeScreen(34, 15).release(), c.niveau);
        // The base box is the same in each row; level and side shift and enlarge it. Level 10 on
        // side 0 takes 1 from x and adds 2 to the width and 1 to the height, giving (19, 20, 10,
        // 11). Level 1 and the unknown side 7 change nothing.
        b.draw(screen.get(), 0, 0, new ZoneRect(20, 20, 8, 10), c.side);
        SDL_Rect* r = b.getZone()->getZone();
        EXPECT_EQ(r->x, c.x) << c.niveau << "/" << c.side;
        EXPECT_EQ(r->y, c.y) << c.niveau << "/" << c.side;
        EXPECT_EQ(r->w, c.w) << c.niveau << "/" << c.side;
        EXPECT_EQ(r->h, c.h) << c.niveau << "/" << c.side;
    }
}

TEST(FoundItems, TableLookups) {
    int n = 0;
    for (int id = -5; id <= 1400; id++) {
        ImageTrouvee img;
        if (!imageTrouvee(id, 46, img)) continue;
        n++;
        // The size of the sheet that the result names. A source rectangle reaching past it would
        // lose part of the picture.
        const int w = img.feuille == FeuilleTrouve::Objets ? 256
                      : img.feuille == FeuilleTrouve::Troc ? 112
                                                           : 144;
        const int h = img.feuille == FeuilleTrouve::Objets ? 169
                      : img.feuille == FeuilleTrouve::Troc ? 128
                                                           : 64;
        EXPECT_LE(img.source.x + img.source.w, w) << id;
        EXPECT_LE(img.source.y + img.source.h, h) << id;
    }
    // The count holds for zone 46, as the answer for some ids, such as 948, depends on the zone.
    // Adding or removing a picture changes it.
    EXPECT_EQ(n, 147);

    struct Case {
        int id, zone;
        bool has;
        FeuilleTrouve sheet;
        Boite src;
        int dx, dy;
    };
    const Case cases[] = {
        {24, 1, true, FeuilleTrouve::Objets, {0, 119, 24, 16}, 2, -14},
        {38, 1, true, FeuilleTrouve::Objets, {128, 136, 32, 16}, -2, -14},
        {904, 1, true, FeuilleTrouve::Objets, {208, 85, 16, 16}, 4, -14},
        {1110, 1, true, FeuilleTrouve::Objets, {166, 26, 26, 25}, -5, -23},
        {316, 1, true, FeuilleTrouve::Objets, {9, 72, 6, 13}, 11, -11},
        {303, 1, true, FeuilleTrouve::Troc, {0, 0, 16, 16}, 6, -14},
        {971, 1, true, FeuilleTrouve::Gemmes, {0, 0, 16, 16}, 0, -14},
        {948, 47, true, FeuilleTrouve::Objets, {192, 17, 16, 16}, 6, -14},
        {948, 48, true, FeuilleTrouve::Objets, {192, 34, 16, 16}, 6, -14},
        {948, 45, false, FeuilleTrouve::Objets, {}, 0, 0},
        {948, 49, false, FeuilleTrouve::Objets, {}, 0, 0},
        {0, 1, false, FeuilleTrouve::Objets, {}, 0, 0},
        {1379, 1, false, FeuilleTrouve::Objets, {}, 0, 0},
    };
    for (const Case& c : cases) {
        ImageTrouvee img;
        ASSERT_EQ(imageTrouvee(c.id, c.zone, img), c.has) << c.id;
        // Without a picture the contents of img mean nothing, so they are not compared.
        if (!c.has) continue;
        EXPECT_EQ(img.feuille, c.sheet) << c.id;
        EXPECT_EQ(img.source.x, c.src.x) << c.id;
        EXPECT_EQ(img.source.y, c.src.y) << c.id;
        EXPECT_EQ(img.source.w, c.src.w) << c.id;
        EXPECT_EQ(img.source.h, c.src.h) << c.id;
        EXPECT_EQ(img.dx, c.dx) << c.id;
        EXPECT_EQ(img.dy, c.dy) << c.id;
    }

    // The stretched-arms ids without a picture show nothing above the head.
    for (int id : {361, 430, 499, 838}) {
        ImageTrouvee img;
        // Pose and picture are answered separately: 361 stretches the arms and still has no
        // picture, so one answer cannot be derived from the other.
        EXPECT_TRUE(brasTendus(id)) << id;
        EXPECT_FALSE(imageTrouvee(id, 46, img)) << id;
    }
    EXPECT_TRUE(brasTendus(1316));
    EXPECT_FALSE(brasTendus(3));
}

TEST(Spin, FacingUpRowsAndTheirClockwiseTurns) {
    struct Case {
        int dir, frame;
        bool large;
        Boite hero, blade;
        int bx, by;
    };
    // Small blade cells are 12 pixels wide from x = 56, large ones 14 from x = 80. (56, 24) is
    // column 0, row 2, and the large (80, 28) is the same cell.
    const Case cases[] = {
        {N, 6, false, {64, 168, 16, 24}, {56, 24, 12, 12}, -12, 15},
        {N, 6, true, {64, 168, 16, 24}, {80, 28, 14, 14}, -14, 15},
        {N, 0, true, {64, 120, 16, 24}, {94, 14, 14, 14}, -5, 17},
        {N, 24, false, {64, 120, 16, 24}, {68, 12, 12, 12}, -4, 17},
        {N, 13, false, {80, 144, 16, 24}, {68, 36, 12, 12}, 16, 8},
        // the blade up (cell 1, 0) turned a quarter: right (1, 3), and so on
        {E, 9, false, {96, 120, 16, 24}, {68, 36, 12, 12}, 14, 7},
        {S, 9, false, {64, 120, 16, 24}, {56, 12, 12, 12}, 3, 20},
        {W, 9, false, {112, 120, 16, 24}, {56, 24, 12, 12}, -10, 9},
        {E, 0, false, {112, 120, 16, 24}, {56, 36, 12, 12}, -7, 2},
    };
    for (const Case& c : cases) {
        PoseSpin p;
        ASSERT_TRUE(poseSpin(c.dir, c.frame, c.large, p)) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.heros.x, c.hero.x) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.heros.y, c.hero.y) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.lame.x, c.blade.x) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.lame.y, c.blade.y) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.lame.w, c.blade.w) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.lameX, c.bx) << c.dir << "/" << c.frame;
        EXPECT_EQ(p.lameY, c.by) << c.dir << "/" << c.frame;
    }
    PoseSpin p;
    // A frame past the end, a negative one and an unknown facing return false, and p must not be
    // used then.
    EXPECT_FALSE(poseSpin(N, 27, false, p));
    EXPECT_FALSE(poseSpin(N, -1, false, p));
    EXPECT_FALSE(poseSpin(5, 3, false, p));

    // The blade goes behind the hero exactly while it points up or up-right,
    // in every facing: the turned pattern agrees with the drawing order.
    for (int d = 0; d < 4; d++)
        for (int f = 0; f <= SPIN_DERNIERE_POSE; f++) {
            ASSERT_TRUE(poseSpin(d, f, false, p));
            // In the top row of the small blade's cells, x = 56 + 12 = 68 points up and x = 56
            // up-right.
            bool upward = (p.lame.x == 68 && p.lame.y == 0) || (p.lame.x == 56 && p.lame.y == 0);
            EXPECT_EQ(p.lameDerriere, upward) << d << "/" << f;
        }
}

TEST(Spin, SweepPieces) {
    // The caller provides room for the largest sweep. morceauxSpin fills the array from the start
    // and returns how many entries count.
    MorceauSpin m[SPIN_MAX_MORCEAUX];
    ASSERT_EQ(morceauxSpin(W, 0, false, m), 1);
    EXPECT_EQ(m[0].dx, -12);
    EXPECT_EQ(m[0].dy, 17);
    EXPECT_EQ(m[0].source.w, 5);
    EXPECT_EQ(m[0].dir, W);

    ASSERT_EQ(morceauxSpin(N, 1, true, m), 2);
    EXPECT_EQ(m[0].dx, 9);
    EXPECT_EQ(m[0].dy, -6);
    EXPECT_EQ(m[0].source.w, 1);
    EXPECT_EQ(m[1].dx, -3); // from the first piece
    // Adding both offsets places this piece at 9 - 3 = 6 across and -6 + 35 = 29 down from where
    // the first one's offsets are measured.
    EXPECT_EQ(m[1].dy, 35);
    EXPECT_EQ(m[1].source.w, 8);
    EXPECT_EQ(m[1].dir, S);

    // A frame or facing out of range gives 0 pieces, so a loop over the result does nothing.
    EXPECT_EQ(morceauxSpin(N, 31, false, m), 0);
    EXPECT_EQ(morceauxSpin(N, -1, false, m), 0);
    EXPECT_EQ(morceauxSpin(4, 3, false, m), 0);

    for (int d = 0; d < 4; d++)
        for (int f = 0; f <= SPIN_DERNIERE_FRAME; f++)
            for (bool large : {false, true}) {
                int n = morceauxSpin(d, f, large, m);
                ASSERT_GE(n, 1) << d << "/" << f;
                ASSERT_LE(n, SPIN_MAX_MORCEAUX);
                EXPECT_EQ(m[0].dir, d); // the first piece hits the facing's way
                for (int i = 0; i < n; i++) {
                    EXPECT_GT(m[i].source.w, 0);
                    EXPECT_LE(m[i].source.x + m[i].source.w, 66) << d << "/" << f;
                    EXPECT_LE(m[i].source.y + m[i].source.h, 22) << d << "/" << f;
                }
            }

    // From frame 2 the lead spark sits on the blade's tip: at the top while the blade points up.
    PoseSpin p;
    ASSERT_TRUE(poseSpin(N, 9, false, p));
    ASSERT_EQ(morceauxSpin(N, 9, false, m), 3);
    // The blade cell is 12 pixels wide, so its middle is at + 6. Pointing up, its tip is at the
    // top of the cell, so the spark's centre is expected at lameY + 1.
    EXPECT_EQ(m[0].dx + m[0].source.w / 2, p.lameX + 6);
    EXPECT_EQ(m[0].dy + m[0].source.h / 2, p.lameY + 1);
}
