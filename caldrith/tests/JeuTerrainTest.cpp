// What the ground and the attacks do to the hero: damage by defence and kind,
// dangerous floor, house doors, lifting, torches, ice and pegs.
#include "HerosFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(JeuTerrain, AnAttacksDamageFollowsDefenceAndKind) {
    const struct {
        int bouclier, kind, force;
        int vie, attendu;
        int type; // animation after the hit
    } cas[] = {
        {0, 12, 2, 6, 2, 19},                       // no defence: twice the force
        {3, 12, 2, 6, 5, 19},                       // 2 / 3 is 0: at least 1
        {1, 12, 3, 6, 3, 19}, {0, 15, 1, 5, 2, 19}, // halves the life, (5 + 1) / 2
        {3, 13, 0, 6, 6, 0}, // the rabbit shot: no minimum, the hero turns rabbit
    };
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        j->setBouclier(c.bouclier);
        j->setVie(c.vie);
        EXPECT_TRUE(h.jeu.testDegat(160, 168, 16, 16, c.kind, c.force, S)) << c.kind;
        EXPECT_EQ(j->getVie(), c.attendu) << c.kind << " " << c.bouclier;
        EXPECT_EQ(j->getTypeAnim(), c.type) << c.kind;
        EXPECT_EQ(j->isLapin(), c.kind == 13);
    }
}

TEST(JeuTerrain, NoHitWhileInvincibleOrDeadOrAside) {
    Heros h;
    Joueur* j = h.heros();
    EXPECT_FALSE(h.jeu.testDegat(100, 100, 16, 16, 12, 2, S)); // beside him
    j->setInvincible(5);
    EXPECT_FALSE(h.jeu.testDegat(160, 168, 16, 16, 12, 2, S));
    EXPECT_EQ(j->getVie(), 6);
}

TEST(JeuTerrain, TheHeroIsThrownTheWayOfTheBlowFacingItsSource) {
    const struct {
        int bx, by;
        int kind;
        Direction d;
        int x, y;
        Direction face;
    } cas[] = {
        {160, 168, 12, N, 160, 144, S},
        {160, 168, 12, E, 176, 160, W},
        // An explosion right of him throws him left; exactly diagonal, vertically.
        {168, 168, 7, N, 144, 160, E},
        {168, 176, 7, N, 160, 144, S},
    };
    for (const auto& c : cas) {
        Heros h;
        h.heros()->setVie(6);
        h.jeu.testDegat(c.bx, c.by, 16, 16, c.kind, 1, c.d);
        EXPECT_EQ(h.heros()->getX(), c.x) << c.kind << " " << c.d;
        EXPECT_EQ(h.heros()->getY(), c.y) << c.kind << " " << c.d;
        EXPECT_EQ(h.heros()->getDirection(), c.face) << c.kind << " " << c.d;
    }
}

TEST(JeuTerrain, DangerousFloorHurtsAndPushesBackKeepingTheFacing) {
    Heros h;
    Joueur* j = h.heros();
    h.monde()->setValeur(160, 176, 830, 0);
    h.place(160, 168, N);
    h.frame({SDLK_UP});
    EXPECT_EQ(j->getVie(), 2);
    EXPECT_EQ(j->getTypeAnim(), 19);
    EXPECT_EQ(j->getY(), 184);
    EXPECT_EQ(j->getDirection(), N);
    EXPECT_EQ(h.dernierSon(), 33);
}

TEST(JeuTerrain, WalkingIntoAHouseDoorOpensBothHalves) {
    Heros h;
    h.monde()->setValeur(160, 144, 610, 1);
    h.monde()->setValeur(176, 144, 611, 1);
    h.place(168, 146, N);
    h.heros()->moveY(-2, 1);
    EXPECT_EQ(h.monde()->motifValue(160, 144), 602);
    EXPECT_EQ(h.monde()->motifValue(176, 144), 603);
    EXPECT_EQ(h.dernierSon(), 20);
}

TEST(JeuTerrain, LiftingNeedsTheGlovesHeavyRocksTheStrongerOnes) {
    const struct {
        int tuile, gants;
        int type;
        int porte, sol;
    } cas[] = {
        {30, 1, 16, 1, 40}, {31, 1, 16, 2, 40}, {37, 2, 16, 5, 44}, {38, 2, 16, 6, 41},
        {38, 1, 15, 0, 38}, {30, 0, 15, 0, 30}, {1, 2, 0, 0, 1},
    };
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        j->trouveObjet(8, c.gants);
        h.monde()->setValeur(160, 160, c.tuile, 1); // under (x + 8, y + 5)
        h.place(160, 160, N);
        h.jeu.ramasse();
        EXPECT_EQ(j->getTypeAnim(), c.type) << c.tuile << " " << c.gants;
        h.pas(4);
        EXPECT_EQ(j->getPorte(), c.porte) << c.tuile;
        EXPECT_EQ(h.monde()->motifValue(160, 165), c.sol) << c.tuile;
        if (c.porte) {
            EXPECT_EQ(h.monde()->murValue(160, 165), 0);
            h.pas(5);
            EXPECT_EQ(j->getTypeAnim(), 17);
            j->setTypeAnim(20); // throws it
            EXPECT_EQ(j->getPorte(), 0);
            EXPECT_EQ(h.dernierSon(), 35);
        }
    }
}

// One weapon's point on one tile: what the tile and its walk code become.
TEST(JeuTerrain, FireLightsTorchesIceDousesThemFreezesWaterAndTheHammerFlattensPegs) {
    const struct {
        int x, y, tuile, mur;
        int kind;
        bool touche;
        int apres, murApres;
    } cas[] = {
        {96, 96, 1455, 1, 4, true, 1181, 1},   // fire lights
        {96, 96, 1181, 1, 5, true, 1455, 1},   // ice douses
        {96, 96, 1455, 1, 0, false, 1455, 1},  // the sword does neither
        {128, 128, 463, 12, 5, false, 27, 13}, // water freezes to ice
        {16, 16, 463, 12, 5, false, 463, 12},  // too near the room's edge
        {192, 192, 540, 12, 5, false, 980, 2}, // an edge: its top-left quarter solid
        {224, 224, 393, 1, 8, true, 394, 0},   // the hammer flattens a peg
        {224, 224, 987, 1, 8, true, 988, 0},
    };
    for (const auto& c : cas) {
        Heros h;
        Monde* m = h.monde();
        m->setValeur(c.x, c.y, c.tuile, c.mur);
        EXPECT_EQ(h.jeu.testEpee(c.x, c.y, 2, 2, c.kind, 3, N), c.touche)
            << c.tuile << " " << c.kind;
        EXPECT_EQ(m->motifValue(c.x, c.y), c.apres) << c.tuile << " " << c.kind;
        EXPECT_EQ(m->murValue(c.x, c.y), c.murApres) << c.tuile << " " << c.kind;
    }
    Heros h;
    h.monde()->setValeur(192, 192, 540, 12);
    h.jeu.testEpee(192, 192, 1, 1, 5, 3, N);
    EXPECT_EQ(h.monde()->murValue(200, 192), 13); // the rest of the edge is ice
}

TEST(JeuTerrain, OnlyTheCuttingWeaponsCutBushesAndTheFirstPointWins) {
    const struct {
        int kind;
        bool coupe;
    } cas[] = {{0, true}, {1, true}, {4, true}, {5, true}, {7, true}, {2, false}, {8, false}};
    for (const auto& c : cas) {
        Heros h;
        h.monde()->setValeur(96, 96, 385, 1);
        h.monde()->setValeur(112, 96, 48, 1);
        EXPECT_EQ(h.jeu.testEpee(96, 96, 32, 16, c.kind, 1, N), c.coupe) << c.kind;
        EXPECT_EQ(h.monde()->motifValue(96, 96), c.coupe ? 386 : 385) << c.kind;
        EXPECT_EQ(h.monde()->motifValue(112, 96), 48) << c.kind; // the walk stopped at the first
    }
}

// A curtain two cells wide at (96, 96): the sword and the spin open it from
// either half, anchored on the row above its left half; other weapons pass.
TEST(JeuTerrain, TheSwordCutsACurtainFromEitherHalf) {
    const struct {
        int x, kind;
        bool coupe;
    } cas[] = {{100, 0, true}, {120, 0, true}, {120, 1, true}, {100, 2, false}, {100, 8, false}};
    for (const auto& c : cas) {
        Heros h;
        h.monde()->setValeur(96, 96, 2276, 1);
        h.monde()->setValeur(112, 96, 2276, 1);
        EXPECT_EQ(h.jeu.testEpee(c.x, 100, 2, 2, c.kind, 1, N), c.coupe) << c.x << " " << c.kind;
        const auto& p = h.monde()->passagesDemandes;
        ASSERT_EQ(p.size(), c.coupe ? 1u : 0u) << c.x << " " << c.kind;
        if (!c.coupe) continue;
        EXPECT_EQ(p[0].i, 6);
        EXPECT_EQ(p[0].j, 5);
        EXPECT_EQ(p[0].kind, 0);
    }
}

// A floor switch 96 pixels into the room: in the three dungeons that have
// one it opens its passage and stays pressed; elsewhere, or pressed already,
// nothing.
TEST(JeuTerrain, AFloorSwitchOpensItsDungeonsPassageOnce) {
    const struct {
        int zone, gauche, sol;
        bool ouvre;
        int i, j, kind, contenu;
    } cas[] = {
        {16, 0, 1759, true, 129, 15, 0, 0},  {17, 0, 1759, true, 69, 75, 0, 51},
        {20, 320, 1759, true, 80, 51, 1, 51}, {20, 0, 1759, true, 20, 51, 1, 51},
        {15, 0, 1759, false, 0, 0, 0, 7},    {16, 0, 1760, false, 0, 0, 0, 7},
    };
    for (const auto& c : cas) {
        Heros h(1, 1);
        h.carte(c.zone, 2, 1);
        h.entre(c.zone, c.gauche + 200, 150);
        Monde* m = h.monde();
        ASSERT_EQ(m->regionValue(0), c.gauche) << c.zone;
        const int x = c.gauche + 96;
        m->setValeur(x, 96, c.sol, -1, 0, 7);
        const size_t avant = m->passagesDemandes.size();
        h.jeu.testInterrupteur(x + 4, 100);
        const auto& p = m->passagesDemandes;
        ASSERT_EQ(p.size() - avant, c.ouvre ? 1u : 0u) << c.zone << " " << c.gauche;
        EXPECT_EQ(m->motifValue(x, 96), c.ouvre ? 1760 : c.sol) << c.zone;
        EXPECT_EQ(m->contenuValue(x, 96), c.contenu) << c.zone;
        if (!c.ouvre) continue;
        EXPECT_EQ(p.back().i, c.i) << c.zone;
        EXPECT_EQ(p.back().j, c.j) << c.zone;
        EXPECT_EQ(p.back().kind, c.kind) << c.zone;
        EXPECT_EQ(h.dernierSon(), 20);
    }
    // Walked onto, under the top of the hero's feet.
    Heros h(1, 1);
    h.carte(16, 1, 1);
    h.entre(16, 160, 164);
    h.monde()->setValeur(160, 160, 1759, 0);
    const size_t avant = h.monde()->passagesDemandes.size();
    h.place(160, 164, N);
    for (int f = 0; f < 4; f++)
        h.frame({SDLK_UP});
    EXPECT_EQ(h.monde()->motifValue(160, 160), 1760);
    EXPECT_EQ(h.monde()->passagesDemandes.size(), avant + 1);
}

TEST(JeuTerrain, WaterIsTheRoomsPixelsAndAnEmptyBoxCounts) {
    Heros h;
    for (int x = 64; x < 96; x += 16)
        for (int y = 64; y < 96; y += 16)
            h.cellule(x, y, 12);
    EXPECT_TRUE(h.jeu.isWater(64, 64, 32, 32));
    EXPECT_FALSE(h.jeu.isWater(60, 64, 32, 32));
    EXPECT_TRUE(h.jeu.isWater(64, 64, 0, 0));
    EXPECT_TRUE(h.jeu.isWater(-40, -40, 20, 20)); // nothing inside the room
}

} // namespace
