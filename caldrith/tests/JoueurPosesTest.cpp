// The hero's poses: the place of every pose in the body sheet, the shield in
// front of him or behind, what he holds, and counters out of their range.
#include "CaldrithFeuilles.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The hero at (100, 100) under a camera at (20, 10): on the screen at (80, 90).
const int SX = 80, SY = 90;

struct Poses : CaldrithFeuilles {
    Poses() {
        jeu.setPhg(20, 10);
        joueur->setX(100);
        joueur->setY(100);
        joueur->setTrouve(0);
    }
    void dessine(int type, Direction d, int anim) {
        JoueurPosesTest::pose(*joueur, type, d, anim);
        efface();
        // This world has no ground: out of a room is water, where a dead hero
        // is not seen; his pose is drawn on its own.
        if (type == 23)
            JoueurPosesTest::mort(*joueur, ecran.get());
        else
            joueur->draw(ecran.get());
    }
    // The body sheet's pixel at (x, y) on the screen, in sheet pixels (even).
    Source corps(int x, int y) {
        Source s = a(x, y);
        return s.feuille == CORPS ? Source{CORPS, 2 * s.x, 2 * s.y} : Source{0, 0, 0};
    }
    void voir(int x, int y, int feuille, int sx, int sy, const std::string& quoi) {
        const Source s = feuille == CORPS ? corps(x, y) : a(x, y);
        EXPECT_EQ(s.feuille, feuille) << quoi;
        EXPECT_EQ(s.x, sx) << quoi;
        EXPECT_EQ(s.y, sy) << quoi;
    }
};

std::string nom(int type, Direction d, int anim) {
    return "type " + std::to_string(type) + " facing " + std::to_string(d) + " frame " +
           std::to_string(anim);
}

} // namespace

TEST(CaldrithPoses, EveryAnimationTypeFromItsPlaceInTheBodySheet) {
    struct Cas {
        int type;
        Direction d;
        int anim;
        int sx, sy; // source of the top-left pixel
        int dx, dy; // where it is drawn from the hero's place
    } cas[] = {
        {0, N, 0, 0, 0, 0, 0},        {1, S, 16, 16, 192, 0, 0},    {1, W, 5, 32, 72, 0, 0},
        {21, N, 14, 352, 96, 0, -1},  {21, E, 0, 400, 0, 1, 0},     {22, N, 17, 326, 194, -3, 5},
        {22, S, 0, 216, 194, -3, 5},  {19, E, 0, 112, 192, 0, 0},   {23, S, 0, 192, 200, -4, 8},
        {4, N, 0, 192, 120, 0, 0},    {4, S, 9, 208, 144, 0, 0},    {4, W, 3, 224, 144, -1, 0},
        {4, E, 6, 248, 168, -7, 0},   {14, S, 5, 208, 96, 0, 0},    {14, N, 0, 192, 72, 0, 0},
        {5, S, 4, 144, 168, 0, 0},    {5, N, 0, 128, 120, 0, 0},    {6, W, 0, 160, 192, 0, 0},
        {10, N, 0, 128, 192, 0, 0},   {8, E, 3, 240, 48, 0, 0},     {9, S, 0, 208, 0, 0, 0},
        {11, S, 2, 208, 24, 0, 0},    {15, W, 3, 304, 24, 0, 0},    {15, N, 6, 272, 0, 0, 0},
        {16, S, 6, 288, 48, 0, 0},    {17, S, 0, 288, 48, 0, 0},    {18, E, 3, 328, 96, -7, 0},
        {18, W, 6, 304, 120, 0, 0},   {18, S, 0, 288, 72, 0, 0},    {20, E, 0, 328, 144, -8, 0},
        {12, S, 0, 256, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        Poses p;
        p.dessine(c.type, c.d, c.anim);
        p.voir(SX + c.dx, SY + c.dy, CORPS, c.sx, c.sy, nom(c.type, c.d, c.anim));
        EXPECT_EQ(p.corps(SX + c.dx - 1, SY + c.dy).feuille, 0) << nom(c.type, c.d, c.anim);
    }
    // A bomb laid and a drowning draw no body, nor a hero dead in water.
    for (int type : {7, 13}) {
        Poses p;
        p.dessine(type, S, 0);
        EXPECT_FALSE(p.montre(0, 0, 320, 240, CORPS)) << type;
    }
    Poses p;
    JoueurPosesTest::pose(*p.joueur, 23, S, 0);
    p.efface();
    p.joueur->draw(p.ecran.get());
    EXPECT_FALSE(p.montre(0, 0, 320, 240, CORPS));
}

TEST(CaldrithPoses, TheRabbitHopsOnTwoFramesAndSwimmingRepeatsItsSecond) {
    const struct {
        int anim, ligne;
    } lapin[] = {{0, 120}, {1, 144}, {3, 144}, {5, 168}, {7, 168}, {9, 144}, {16, 168}};
    for (const auto& c : lapin) {
        Poses p;
        JoueurPosesTest::lapin(*p.joueur);
        p.joueur->setBouclier(1);
        p.dessine(1, E, c.anim);
        p.voir(SX, SY, CORPS, 400, c.ligne, "rabbit frame " + std::to_string(c.anim));
        EXPECT_FALSE(p.montre(0, 0, 320, 240, BOUCLIER)) << "a rabbit has no shield";
    }
    const int nage[] = {120, 144, 168, 144};
    for (int f = 0; f < 4; f++) {
        Poses p;
        p.dessine(4, S, 3 * f);
        p.voir(SX, SY, CORPS, 208, nage[f], "swimming " + std::to_string(f));
    }
}

TEST(CaldrithPoses, TheShieldCoversHimFacingDownAndHeCoversItOtherwise) {
    Poses sans;
    for (int type = 0; type <= 23; type++)
        for (Direction d : {N, S, W, E}) {
            Poses& p = sans;
            p.dessine(type, d, 0);
            EXPECT_FALSE(p.montre(0, 0, 320, 240, BOUCLIER)) << "no shield, " << nom(type, d, 0);
        }
    struct Cas {
        Direction d;
        int anim;
        int x, y;      // from the hero's place
        int feuille;   // what shows there
        int sx, sy;    // its source (the body's in sheet pixels)
    } cas[] = {
        {S, 0, 0, 14, BOUCLIER, 8, 0},  {S, 3, 0, 13, BOUCLIER, 8, 0},  {N, 0, 16, 9, BOUCLIER, 7, 0},
        {N, 0, 9, 9, CORPS, 8, 8},      {N, 3, 16, 7, BOUCLIER, 7, 0},  {W, 0, -1, 8, BOUCLIER, 18, 0},
        {W, 0, 0, 8, CORPS, 32, 8},     {E, 1, 16, 7, BOUCLIER, 21, 0}, {E, 0, 15, 8, CORPS, 62, 8},
    };
    for (const Cas& c : cas) {
        Poses p;
        p.joueur->setBouclier(1);
        p.dessine(1, c.d, c.anim);
        p.voir(SX + c.x, SY + c.y, c.feuille, c.sx, c.sy, nom(1, c.d, c.anim));
    }
}

TEST(CaldrithPoses, ItemsHeldUpByTheirFind) {
    struct Cas {
        int trouve, zone;
        int pose; // the body's source y at (256, pose)
        int x, y; // the item's top-left pixel from the hero's place
        int sx, sy; // -1: nothing held
    } cas[] = {
        {3, 21, 48, 6, -14, 80, 0},     {1, 21, 24, 4, -8, 16, 75},   {2, 21, 48, 11, -11, 9, 72},
        {97, 21, 24, -5, -23, 166, 26}, {86, 21, 48, 10, -14, 0, 69}, {168, 21, 48, 11, -11, 136, 72},
        {174, 21, 48, 6, -14, 164, 52}, {102, 24, 48, 6, -14, 192, 0}, {102, 26, 48, 6, -14, 192, 34},
        {102, 21, 48, 6, -14, -1, -1},  {102, 27, 48, 6, -14, -1, -1}, {104, 21, 24, 6, -14, -1, -1},
        {50, 21, 48, 6, -14, -1, -1},
    };
    for (const Cas& c : cas) {
        Poses p;
        p.jeu.setZone(c.zone);
        p.joueur->setTrouve(c.trouve);
        p.dessine(0, S, 0);
        const std::string quoi = "find " + std::to_string(c.trouve) + " zone " + std::to_string(c.zone);
        p.voir(SX, SY + 4, CORPS, 256, c.pose + 4, quoi);
        if (c.sx < 0) {
            EXPECT_FALSE(p.montre(0, 0, 320, 240, OBJETS)) << quoi;
            continue;
        }
        p.voir(SX + c.x, SY + c.y, OBJETS, c.sx, c.sy, quoi);
        EXPECT_NE(p.a(SX + c.x - 1, SY + c.y).feuille, OBJETS) << quoi;
    }
    // Carrying or as a rabbit he holds nothing up.
    Poses p;
    p.joueur->setTrouve(3);
    JoueurPosesTest::porte(*p.joueur, 1);
    p.dessine(0, S, 0);
    p.voir(SX, SY, CORPS, 16, 0, "carrying");
}

TEST(CaldrithPoses, WhatHeHoldsInHisHands) {
    struct Cas {
        int type;
        Direction d;
        int anim;
        int porte, bouteille; // carried kind; content of bottle 0
        int x, y;             // from the hero's place
        int sx, sy;           // in arlen/objets.png; -1: not from that sheet
    } cas[] = {
        {17, S, 0, 2, 0, 0, -8, 112, 16},   {18, W, 3, 3, 0, -2, -6, 112, 32},
        {18, N, 3, 1, 0, 0, -8, 112, 0},    {17, E, 0, 7, 0, 2, -8, 112, 96},
        {12, S, 0, 0, 3, 4, 13, 96, 16},    {12, S, 3, 0, 3, 4, 12, 104, 16},
        {12, S, 6, 0, 3, 4, 12, 96, 0},     {12, S, 3, 0, 1, 4, 12, 96, 0},
        {5, N, 0, 0, 0, -2, 7, 0, 0},       {5, S, 3, 0, 0, 2, 15, 16, 16},
        {5, E, 4, 0, 0, 12, 7, 48, 16},     {8, E, 3, 0, 0, 12, 14, 42, 60},
        {9, E, 3, 0, 0, 12, 14, 98, 60},    {11, E, 3, 0, 0, 12, 14, 42, 102},
        {8, N, 0, 0, 0, -2, -5, 0, 32},     {6, S, 0, 0, 0, 6, 17, 56, 74},
        {6, W, 0, 0, 0, -7, 14, 56, 82},    {10, S, 0, 0, 0, 6, 17, -1, -1},
    };
    for (const Cas& c : cas) {
        Poses p;
        JoueurPosesTest::porte(*p.joueur, c.porte);
        p.joueur->setBouteille(0, c.bouteille);
        p.joueur->setObjet(9);
        p.dessine(c.type, c.d, c.anim);
        const std::string quoi = nom(c.type, c.d, c.anim);
        if (c.sx < 0)
            EXPECT_NE(p.a(SX + c.x, SY + c.y).feuille, OBJETS_HEROS) << quoi;
        else
            p.voir(SX + c.x, SY + c.y, OBJETS_HEROS, c.sx, c.sy, quoi);
    }
}

// Whatever a counter holds, every piece drawn lies whole inside its sheet:
// a frame, a carried kind or a bottle out of range draws nothing of them.
TEST(CaldrithPoses, CountersOutOfRangeDrawNothingOutsideTheSheets) {
    Poses p;
    p.joueur->setBouclier(1);
    for (int type = 0; type <= 25; type++)
        for (Direction d : {N, S, W, E})
            for (int anim : {INT_MIN, -1000000, 1000000, INT_MAX}) {
                JoueurPosesTest::porte(*p.joueur, anim);
                p.joueur->setBouteille(0, anim);
                p.joueur->setObjet(9);
                p.dessine(type, d, anim);
                // The grapple's launcher is one piece whatever the frame.
                if (type != 6) {
                    EXPECT_FALSE(p.montre(0, 0, 320, 240, OBJETS_HEROS)) << nom(type, d, anim);
                }
                // The poses whose frame picks the piece show none of the body
                // (walking with a load wraps its frame round four pieces).
                const bool entier = type == 6 || type == 10 || type == 12 || type == 17 ||
                                    type == 18 || type == 19 || type == 20 || type == 23;
                if (!entier) {
                    EXPECT_FALSE(p.montre(0, 0, 320, 240, CORPS)) << nom(type, d, anim);
                }
            }
}
