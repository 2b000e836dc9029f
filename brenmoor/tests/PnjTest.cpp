// The characters: their values by kind, talking, guarded steps, wandering
// and following, the story walks, room entry and the animation.
#include "ActeursFixture.h"

#include "FakeClock.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct Valeurs {
    int kind, w, h, animMax, disposition;
    bool immo;
    int typeIA;
    // Rows without these four rely on the zero defaults and expect the whole body as hit box. Kind
    // 15 is 23 high with a box of 16 starting at 7, so it covers the lower part; the box of kind
    // 16 is 52 high, more than its body of 48.
    int bx = 0, by = 0, bw = 0, bh = 0; // hit box; bw 0: (0, 0, w, h)
};

// clang-format off
const Valeurs kValeurs[] = {
    {1, 16, 25, 1, 0, false, 4},  {2, 16, 24, 1, 1, true, 4},   {3, 16, 23, 1, 2, false, 4},
    {4, 16, 17, 3, 1, false, 4},  {5, 13, 16, 1, 0, false, 4},  {6, 15, 16, 1, 2, false, 4},
    {7, 16, 25, 1, 1, true, 4},   {8, 16, 23, 1, 1, true, 4},   {9, 16, 27, 1, 1, true, 4},
    {10, 16, 26, 3, 1, true, 4},  {11, 16, 24, 1, 0, false, 4}, {12, 16, 25, 1, 1, true, 4},
    {13, 16, 25, 1, 0, false, 4}, {14, 16, 25, 1, 0, false, 4},
    {15, 16, 23, 1, 0, true, 4, 0, 7, 16, 16},
    {16, 32, 48, 1, 1, true, 4, 0, 0, 32, 52},
    {17, 18, 25, 1, 1, true, 4},  {18, 16, 24, 1, 1, true, 4},  {19, 16, 25, 1, 1, true, 4},
    {20, 16, 26, 3, 1, true, 4},  {21, 17, 25, 1, 1, true, 4},  {22, 16, 29, 3, 1, true, 4},
    {23, 16, 25, 1, 0, false, 4}, {24, 16, 21, 1, 1, true, 4},  {25, 16, 25, 1, 1, true, 4},
    {26, 39, 30, 3, 1, true, 4},  {27, 16, 17, 1, 1, true, 4},  {28, 25, 35, 4, 1, true, 4},
    {29, 21, 27, 4, 1, true, 4},  {30, 16, 17, 1, 1, true, 4},  {31, 16, 17, 1, 1, true, 4},
    {32, 16, 23, 1, 1, true, 4},
    {33, 16, 25, 1, 0, true, 4, 0, 9, 16, 16},
    {34, 16, 25, 1, 1, true, 4},  {35, 16, 22, 3, 1, true, 4},  {36, 16, 24, 1, 0, false, 4},
    {37, 19, 22, 1, 0, false, 4}, {38, 16, 16, 1, 0, false, 4}, {39, 24, 16, 1, 1, true, 4},
    {40, 16, 23, 1, 1, true, 4},  {41, 16, 23, 1, 1, true, 4},  {42, 16, 23, 1, 1, true, 4},
    {43, 16, 24, 1, 1, true, 4},  {44, 28, 28, 0, 1, true, 4},  {45, 16, 24, 1, 1, true, 4},
    {46, 22, 27, 1, 1, true, 4, 0, 11, 22, 16},
    {47, 16, 24, 1, 0, true, 4},  {48, 32, 48, 1, 1, true, 4},  {49, 16, 16, 1, 1, true, 0},
    {50, 16, 16, 1, 1, true, 0},  {51, 16, 27, 1, 2, false, 4}, {52, 16, 24, 1, 0, false, 4},
    {53, 16, 17, 1, 1, true, 4},  {54, 16, 23, 1, 1, true, 4},  {55, 17, 25, 1, 1, true, 4},
};
// clang-format on

SDL_Rect boite(Pnj* p) {
    // The rectangle is relative to the character: the table expects (0, 0) for one placed at (40,
    // 48).
    return *p->getZoneBase()->getZone();
}

} // namespace

TEST(Pnj, EveryKindTakesItsValues) {
    ActeursWorld w;
    // Ties the table to the enumeration of kinds: adding a kind without a row stops the test here,
    // before the loop could pass over it.
    ASSERT_EQ(std::size(kValeurs), static_cast<size_t>(Pnj::NB_KINDS));
    for (const Valeurs& v : kValeurs) {
        Pnj* p = w.pnj(v.kind, 40, 48, 7);
        EXPECT_EQ(p->getW(), v.w) << v.kind;
        EXPECT_EQ(p->getH(), v.h) << v.kind;
        EXPECT_EQ(p->getAnimMax(), v.animMax) << v.kind;
        EXPECT_EQ(p->getDisposition(), v.disposition) << v.kind;
        EXPECT_EQ(p->getImmo(), v.immo) << v.kind;
        EXPECT_EQ(p->getTypeIA(), v.typeIA) << v.kind;
        const SDL_Rect b = boite(p);
        // SDL_Rect has 16-bit fields and brace initialisation refuses to narrow an int, hence the
        // casts.
        const SDL_Rect attendu = v.bw ? SDL_Rect{0, static_cast<Sint16>(v.by),
                                                 static_cast<Uint16>(v.bw), static_cast<Uint16>(v.bh)}
                                      : SDL_Rect{0, 0, static_cast<Uint16>(v.w), static_cast<Uint16>(v.h)};
        EXPECT_EQ(b.x, attendu.x) << v.kind;
        EXPECT_EQ(b.y, attendu.y) << v.kind;
        EXPECT_EQ(b.w, attendu.w) << v.kind;
        EXPECT_EQ(b.h, attendu.h) << v.kind;
        EXPECT_EQ(p->getMessage(), 7);
        // The starting place is kept apart from the current one, and room entry uses it to put a
        // moved character back.
        EXPECT_EQ(p->getXDep(), 40);
        EXPECT_EQ(p->getYDep(), 48);
        EXPECT_EQ(p->getVie(), 1);
    }
}

TEST(Pnj, AListHeadAndUnknownKindsStayBare) {
    ActeursWorld w;
    EXPECT_EQ(w.jeu.getPnj()->getId(), 0);
    EXPECT_EQ(w.jeu.getPnj()->getW(), 0);
    // 56 is the first number after the last row of the table. An unknown kind keeps a width of 0
    // but still has the default typeIA of 4.
    for (int kind : {56, 99, -3}) {
        Pnj p(&w.jeu, kind, 10, 20, 0);
        EXPECT_EQ(p.getW(), 0) << kind;
        EXPECT_EQ(p.getTypeIA(), 4) << kind;
    }
}

TEST(Pnj, Kind47FacesUpOnlyInZone1) {
    ActeursWorld cave;
    EXPECT_EQ(cave.pnj(47, 40, 40)->getDirection(), S);
    ActeursWorld dehors(1, 4, 3);
    // Neither character has been through IA() or a frame, so the facing must already be set when
    // it is created.
    EXPECT_EQ(dehors.pnj(47, 40, 40)->getDirection(), N);
}

TEST(Pnj, TalksWithinReachAndTurnsToTheHero) {
    // Character kind 1 (16 by 25) at (100, 100): centre (108, 112); the
    // hero's reference point is (x + 8, y + 16).
    struct Cas {
        int dx, dy; // hero point less the centre
        bool parle;
        // Vertical facing needs the larger vertical distance: (5, -6) gives N, while the ties (6,
        // 6) and (-23, -23) turn E and W. Refused rows expect S, the facing it started with.
        Direction face;
    } cas[] = {
        {0, -23, true, N}, {0, 23, true, S},   {-23, 0, true, W},  {23, 0, true, E},
        {5, -6, true, N},  {-6, 6, true, W},   {6, 6, true, E},    {24, 0, false, S},
        {0, -24, false, S}, {-23, -23, true, W}, {30, 30, false, S},
    };
    for (const Cas& c : cas) {
        ActeursWorld w;
        Pnj* p = w.pnj(1, 100, 100);
        // Takes the reference offset of 8 and 16 back out, so that the hero's point falls exactly
        // at the centre plus (dx, dy). Reach is under 24 on each axis by itself, which is why
        // (-23, -23) still talks.
        w.heros()->setX(108 + c.dx - 8);
        w.heros()->setY(112 + c.dy - 16);
        EXPECT_EQ(p->parle(), c.parle) << c.dx << "," << c.dy;
        EXPECT_EQ(p->getDirection(), c.face) << c.dx << "," << c.dy;
    }
}

TEST(Pnj, AGuardedStepIsRefusedByWhatStandsInTheWay) {
    struct Cas {
        const char* quoi;
        void (*pose)(ActeursWorld&);
        bool passe;
    } cas[] = {
        {"free floor", [](ActeursWorld&) {}, true},
        {"the hero", [](ActeursWorld& w) { w.heros()->setX(110); w.heros()->setY(96); }, false},
        {"another character", [](ActeursWorld& w) { w.pnj(1, 112, 100); }, false},
        {"a fallen character", [](ActeursWorld& w) { w.pnj(1, 112, 100)->setVie(0); }, true},
        {"a wall", [](ActeursWorld& w) { w.code(112, 112, 1); }, false},
        {"a hole", [](ActeursWorld& w) { for (int c : {96, 112}) for (int r : {96, 112}) w.code(c, r, -1); }, false},
        {"deep water", [](ActeursWorld& w) { for (int c : {96, 112}) for (int r : {96, 112}) w.code(c, r, 12); }, false},
        {"a block", [](ActeursWorld& w) { w.caisse(112, 110); }, false},
    };
    for (const Cas& c : cas) {
        ActeursWorld w;
        // At x 96 the 16 wide body fills one column of cells; the step to 97 enters the column at
        // 112. From y 100 its 25 pixels touch the rows at 96 and 112, the cells the hole and water
        // cases fill.
        Pnj* p = w.pnj(1, 96, 100);
        c.pose(w);
        EXPECT_EQ(p->moveX(1), c.passe) << c.quoi;
        // A refused step must leave the position alone as well as return false.
        EXPECT_EQ(p->getX(), c.passe ? 97 : 96) << c.quoi;
    }
    ActeursWorld w;
    Pnj* bord = w.pnj(1, 0, 40);
    EXPECT_FALSE(bord->moveX(-1));
    // 215 plus a height of 25 is 240, the bottom edge of the screen, so a single pixel more is too
    // much.
    EXPECT_FALSE(w.pnj(1, 40, 215)->moveY(1)) << "the box would leave the room";
}

TEST(Pnj, AWandererWalksTheFreeFloorAndStopsToTalk) {
    ActeursWorld w;
    // A walled pen of 4 by 4 cells inside the screen.
    for (int k = 64; k < 160; k += 16) {
        // Walls at 64 and 144 leave 80 to 143 free on both axes, the limits checked below.
        w.code(k, 64, 1);
        w.code(k, 144, 1);
        w.code(64, k, 1);
        w.code(144, k, 1);
    }
    Pnj* p = w.pnj(1, 96, 96);
    // A fixed seed makes the random walk repeat from one run to the next with the same C library.
    std::srand(7);
    bool bouge = false;
    for (int f = 0; f < 2000; f++) {
        p->IA();
        // Remembers any move, since the walk may be back at its starting point when the loop ends.
        // Without it, a character that never moved would pass all the limits.
        bouge = bouge || p->getX() != 96 || p->getY() != 96;
        ASSERT_GE(p->getX(), 80);
        ASSERT_LE(p->getX() + 16, 144);
        ASSERT_GE(p->getY(), 80);
        ASSERT_LE(p->getY() + 25, 144);
    }
    EXPECT_TRUE(bouge);
    // The hero beside it: it faces him and stands for as long as he stays.
    w.heros()->setX(p->getX() + 20);
    // With the offsets of the talking test, the hero's point is 20 to the right of the character's
    // centre and level with it: inside the reach of 24, and due east.
    w.heros()->setY(p->getY() - 4);
    const int x = p->getX(), y = p->getY();
    for (int f = 0; f < 200; f++)
        p->IA();
    EXPECT_EQ(p->getX(), x);
    EXPECT_EQ(p->getY(), y);
    EXPECT_EQ(p->getDirection(), E);
}

TEST(Pnj, AnImmobileCharacterNeitherTurnsNorWanders) {
    ActeursWorld w;
    Pnj* p = w.pnj(2, 100, 100);
    // The hero's point lies 20 right and 4 below the centre, close enough to turn a character that
    // can move to E. Kind 2 has immo set and must keep facing S.
    w.heros()->setX(120);
    w.heros()->setY(100);
    std::srand(3);
    for (int f = 0; f < 300; f++)
        p->IA();
    EXPECT_EQ(p->getX(), 100);
    EXPECT_EQ(p->getY(), 100);
    EXPECT_EQ(p->getDirection(), S);
    EXPECT_TRUE(p->parle()) << "it can still be talked to";
}

TEST(Pnj, AFollowerComesToTheHeroWithinReach) {
    ActeursWorld w;
    Pnj* p = w.pnj(1, 100, 100);
    w.heros()->setX(200);
    w.heros()->setY(150);
    w.heros()->setAvancement(5);
    // One call moves one pixel on each axis, so the approach is diagonal. The facing follows the
    // larger distance, 100 across against 50 down.
    p->suit();
    EXPECT_EQ(p->getX(), 101);
    EXPECT_EQ(p->getY(), 101);
    EXPECT_EQ(p->getDirection(), E);
    EXPECT_EQ(w.heros()->getAvancement(), 6);
    w.heros()->setX(240);
    w.heros()->setY(40);
    p->setX(100);
    p->suit();
    EXPECT_EQ(p->getX(), 100) << "more than 128 pixels away: it waits";
    // The story step goes both ways: following raised it from 5 to 6, and waiting out of reach
    // brings it back to 5.
    EXPECT_EQ(w.heros()->getAvancement(), 5);
}

TEST(Pnj, Kind47LeavesTheFirstScreenAndFreesTheHero) {
    ActeursWorld w(1, 4, 3);
    w.heros()->setAvancement(1);
    w.heros()->setImmo(true);
    w.heros()->setX(600);
    w.heros()->setY(100);
    Pnj* p = w.pnj(47, 640, 100);
    // One pixel a call: seven calls go from 640 to 647 with the character still alive, and the
    // eighth reaches 648, where it goes and the hero is released in the same call.
    for (int f = 0; f < 7; f++)
        p->IA();
    EXPECT_EQ(p->getX(), 647) << "it walks through the hero's place without a test";
    EXPECT_EQ(p->getVie(), 1);
    p->IA();
    EXPECT_EQ(p->getVie(), 0);
    EXPECT_FALSE(w.heros()->getImmo());
    w.frames(1);
    EXPECT_EQ(p->getX(), 648) << "gone: neither moved nor drawn";
}

TEST(Pnj, StoryWalksEndWhereTheyShould) {
    struct Cas {
        int kind, zone, avancement, x, y;
        // Kind 49 heads for column 208 and kind 50 for column 96, both ending at row 64. Started
        // at 250, kind 49 does not come back to 208 but keeps its column.
        int finX, finY, finAvancement;
        bool finImmo;
    } cas[] = {
        {49, 29, 0, 150, 150, 208, 64, 0, true},
        {50, 29, 0, 150, 150, 96, 64, 0, true},
        {49, 29, 0, 250, 150, 250, 64, 0, true}, // already past its column: straight up
        {46, 29, 14, 250, 150, 216, 200, 15, true},
    };
    for (const Cas& c : cas) {
        ActeursWorld w(c.zone);
        w.heros()->setAvancement(c.avancement);
        Pnj* p = w.pnj(c.kind, c.x, c.y);
        // Kinds 49 and 50 are created immobile and would not leave. Kind 46 is immobile too, yet
        // its walk at step 14 goes ahead without being freed.
        if (c.kind != 46) p->setImmo(false); // freed by a dialogue
        // Far more calls than these short distances need, so the final values also show that the
        // character stays put on arrival and that the step rises to 15 only once.
        for (int f = 0; f < 1000; f++)
            p->IA();
        EXPECT_EQ(p->getX(), c.finX) << c.kind;
        EXPECT_EQ(p->getY(), c.finY) << c.kind;
        EXPECT_EQ(w.heros()->getAvancement(), c.finAvancement) << c.kind;
        EXPECT_EQ(p->getImmo(), c.finImmo) << c.kind;
    }
}

TEST(Pnj, Kind33WalksItsPathAtStep9) {
    ActeursWorld w(2, 5, 4);
    w.heros()->setAvancement(9);
    Pnj* p = w.pnj(33, 1150, 290);
    // Stops at the call that changes the step, so the position read below is the one at that
    // moment. The limit of 500 keeps a walk that never ends from hanging the test.
    for (int f = 0; f < 500 && w.heros()->getAvancement() == 9; f++)
        p->IA();
    EXPECT_EQ(w.heros()->getAvancement(), 10);
    EXPECT_EQ(p->getX(), 1112);
    EXPECT_EQ(p->getY(), 248);
    EXPECT_EQ(p->getDirection(), S);
}

TEST(Pnj, RoomEntryPutsTheCharactersBackButInZone20) {
    for (int zone : {29, 20}) {
        ActeursWorld w(zone);
        Pnj* p = w.pnj(1, 100, 100);
        // Both the place and the life are spoiled, because replace() has to restore the two
        // together: x back to 100 and life to 1. In zone 20 it must leave both as they are.
        p->setX(140);
        p->setVie(0);
        w.jeu.replace();
        EXPECT_EQ(p->getX(), zone == 20 ? 140 : 100) << zone;
        EXPECT_EQ(p->getVie(), zone == 20 ? 0 : 1) << zone;
    }
}

TEST(Pnj, AnimatesEvery240MillisecondsWhileTheGameRuns) {
    ActeursWorld w;
    Pnj* quatre = w.pnj(4, 40, 40);   // frames 0 to 3
    Pnj* fixe = w.pnj(44, 100, 40);  // never animated
    // Kind 4 has 3 as its last frame, so the fourth change returns to 0 and the fifth shows that
    // the cycle goes on.
    const int suite[] = {1, 2, 3, 0, 1};
    for (int attendu : suite) {
        fakeClock().advance(241);
        w.frames(1);
        EXPECT_EQ(quatre->getAnim(), attendu);
        EXPECT_EQ(fixe->getAnim(), 0);
    }
    // Exactly 240 is not enough, the wait must be exceeded; that is why the loop above advances by
    // 241.
    fakeClock().advance(240);
    w.frames(1);
    EXPECT_EQ(quatre->getAnim(), 1) << "not past 240 yet";
    w.jeu.setStop(true);
    // With 240 already waiting, this is well past the delay, so only the stop can hold the frame.
    // Pickups differ: they go on animating while stopped.
    fakeClock().advance(1000);
    w.frames(1);
    EXPECT_EQ(quatre->getAnim(), 1) << "stopped";
}

namespace {

// A character sheet whose cell (column c, row r) is one colour of its own.
Rgb couleurCellule(int c, int r) {
    // Column 3, row 0 gives (140, 20, 77). Columns and rows up to 5 fit in 8 bits; 6 would give
    // 260 and wrap, so a larger sheet needs a smaller step.
    return {static_cast<uint8_t>(40 * c + 20), static_cast<uint8_t>(40 * r + 20), 77};
}

// The sheet is written under the current directory, and must be there before the character that
// uses it is created and drawn.
void feuillePnj(int kind, int w, int h, int cols, int rows) {
    std::filesystem::create_directories("data/images/personnage");
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w * cols, h * rows, 32, 0xff0000, 0xff00, 0xff, 0);
    for (int c = 0; c < cols; c++)
        for (int r = 0; r < rows; r++) {
            SDL_Rect b{static_cast<Sint16>(c * w), static_cast<Sint16>(r * h),
                       static_cast<Uint16>(w), static_cast<Uint16>(h)};
            const Rgb k = couleurCellule(c, r);
            SDL_FillRect(s, &b, SDL_MapRGB(s->format, k.r, k.g, k.b));
        }
    // The bytes are BMP although the name ends in .png, so the test relies on a loader that goes
    // by content and not by extension.
    SDL_SaveBMP(s, ("data/images/personnage/personnage" + std::to_string(kind) + ".png").c_str());
    SDL_FreeSurface(s);
}

} // namespace

TEST(Pnj, ItsCellFollowsItsLayoutAndFacing) {
    struct Cas {
        int kind, w, h;
        Direction face;
        int avancement;
        // Kind 1 has a column for each facing tested, while kind 3 shares column 0 between W and N
        // and column 1 between E and S. Kind 46 changes row with the story: 2 at step 0, 0 at step
        // 14.
        int col, row;
    } cas[] = {
        {1, 16, 25, E, 0, 3, 0},  {1, 16, 25, N, 0, 0, 0},  {2, 16, 24, W, 0, 0, 0},
        {3, 16, 23, W, 0, 0, 0},  {3, 16, 23, E, 0, 1, 0},  {3, 16, 23, S, 0, 1, 0},
        {3, 16, 23, N, 0, 0, 0},  {46, 22, 27, S, 0, 0, 2}, {46, 22, 27, S, 14, 0, 0},
    };
    for (const Cas& c : cas) {
        ActeursWorld w;
        feuillePnj(c.kind, c.w, c.h, 4, 3);
        w.heros()->setAvancement(c.avancement);
        Pnj* p = w.pnj(c.kind, 100, 100);
        p->setDirection(c.face);
        // Without the stop, the frame could animate, turn or move the character before it is
        // drawn, and another cell would show.
        w.jeu.setStop(true); // drawn as it stands
        w.frames(1);
        // Reads the middle of the body, well away from the neighbouring cells: for kind 46, 22 by
        // 27, that is the pixel (111, 113).
        EXPECT_EQ(pixelAt(w.ecran, 100 + c.w / 2, 100 + c.h / 2), couleurCellule(c.col, c.row))
            << c.kind << " facing " << c.face;
    }
}
