// Room events of the dungeons on the generated maps: guarded rooms, boss
// rooms and the challenge hall.
#include "Ennemi.h"
#include "Joueur.h"
#include "Lieux.h"
#include "MondeTestSupport.h"
#include "Pnj.h"
#include "Statut.h"
#include "Caisse.h"
#include "Texte.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace {

class Donjon : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 1));
        for (int z = 46; z <= 60; z++)
            carte(z, carteGeneree(z));
        demarre();
    }
    void entre(int zone, int x, int y) {
        va(zone, x, y);
        jeu->setText(false);
    }
    int sol(int cx, int cy) { return monde()->motifValue(cx * 16, cy * 16); }
    void tueTout() {
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            e->setVie(0);
        jeu->testAnim();
    }
    int drapeau(int i) { return joueur()->getCoffre(jeu->getZone() - 46, i); }
};

// The ledger of the guarded room (0, 480) of dungeon 46.
TEST_F(Donjon, GuardedRoomShutsOnALiveGuardOpensWhenClearedAndStaysOpen) {
    entre(46, 144, 560);
    if (jeu->nbEnnemis() == 0) { // a guard for the room if the zone holds none there
        jeu->ajouteEnnemi(1, 144, 640, true);
        jeu->testAnim();
    }
    EXPECT_EQ(sol(9, 30), 2815) << "the door shuts";
    EXPECT_EQ(joueur()->getY(), 576) << "the hero is pushed 16 pixels in";
    EXPECT_TRUE(jeu->getStatut()->getJauge());
    EXPECT_EQ(drapeau(22), 0);

    tueTout();
    EXPECT_EQ(sol(9, 30), 2765) << "cleared: the door opens";
    EXPECT_EQ(sol(20, 36), 2777) << "and the second exit with it";
    EXPECT_EQ(drapeau(22), 1);

    entre(79, 100, 100);
    entre(46, 144, 560);
    jeu->ajouteEnnemi(1, 144, 640, true);
    jeu->testAnim();
    EXPECT_EQ(sol(9, 30), 2765) << "the flag keeps it open";
    EXPECT_EQ(joueur()->getY(), 560);
}

TEST_F(Donjon, ClearedRoomOpensItsShutDoorOnly) {
    entre(46, 2000, 800); // room (1920, 720), door at (129, 45)
    monde()->setValeur(129 * 16, 45 * 16, 2815, 1);
    jeu->ajouteEnnemi(1, 2000, 850, true);
    jeu->testAnim();
    EXPECT_EQ(sol(129, 45), 2815) << "a live enemy keeps it shut";
    tueTout();
    EXPECT_EQ(sol(129, 45), 2765);
}

struct CasBoss {
    bool medaillon, coeur;
    int porteAvant, porteApres, sortieApres, dy;
};

// The medallion room (3840, 240): the lock opens the door and ends the call,
// without the lock it shuts, and the heart opens the way on.
TEST_F(Donjon, MedallionRoomFollowsLockAndHeart) {
    const CasBoss cas[] = {
        {false, false, 2771, 2819, 2815, -16},
        {false, true, 2771, 2819, 2765, -16},
        {true, true, 2819, 2771, 2765, 0},
    };
    for (const CasBoss& c : cas) {
        SCOPED_TRACE(c.medaillon * 2 + c.coeur);
        if (c.medaillon) joueur()->trouveMedaillon(0);
        if (c.coeur) joueur()->setCoeur(0);
        entre(79, 100, 100);
        entre(46, 4000, 300);
        if (c.porteAvant != sol(249, 28)) {
            monde()->setValeur(249 * 16, 28 * 16, c.porteAvant, 1);
            const int y = joueur()->getY();
            jeu->testAnim();
            EXPECT_EQ(joueur()->getY() - y, c.dy);
        }
        EXPECT_EQ(sol(249, 28), c.porteApres);
        EXPECT_EQ(sol(249, 15), c.sortieApres);
    }
}

TEST_F(Donjon, BossComesBackUntilTheHeartVesselIsTaken) {
    auto boss = [this] {
        int n = 0;
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            n += e->getEnnId() == 92 && e->getX() == 5532 && e->getY() == 24;
        return n;
    };
    entre(46, 5500, 100);
    EXPECT_EQ(boss(), 1);
    tueTout();
    entre(79, 100, 100);
    entre(46, 5500, 100);
    EXPECT_EQ(boss(), 1) << "beaten but the heart not taken";
    joueur()->setCoeur(0);
    entre(79, 100, 100);
    entre(46, 5500, 100);
    EXPECT_EQ(boss(), 0);
    EXPECT_EQ(sol(349, 7), 3417) << "the pad turns on";
}

TEST_F(Donjon, ChallengeHallShutsItsDoorAndOpensItsText) {
    entre(60, 1100, 1300);
    EXPECT_EQ(sol(69, 88), 6733);
    EXPECT_EQ(joueur()->getY(), 1284);
    monde()->passage(69, 90, 0);
    jeu->testAnim();
    EXPECT_EQ(sol(69, 88), 6733);
    ASSERT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 1343);
}

// The map as corrected on load: a switch door open with its switch pressed,
// and an emptied key chest.
TEST_F(Donjon, LoadOpensFlaggedDoorsAndEmptiesTakenChests) {
    entre(46, 144, 100);
    EXPECT_EQ(sol(169, 30), 2815);
    EXPECT_EQ(sol(166, 34), 1004);
    EXPECT_EQ(sol(70, 5), 303);
    joueur()->setCoffre(0, 1, 1);
    joueur()->setCoffre(0, 17, 1);
    entre(79, 100, 100);
    entre(46, 144, 100);
    EXPECT_EQ(sol(169, 30), 2765);
    EXPECT_EQ(sol(166, 34), 1005);
    EXPECT_EQ(sol(70, 5), 304);
}

// Exactly one actor stands where dungeon 47's mini-boss fought: the
// mini-boss, or once beaten the character that gives up.
TEST_F(Donjon, DungeonFortySevenHoldsOneActorWhereItsMiniBossFought) {
    auto la = [this](int& ennemis, int& pnjs) {
        ennemis = pnjs = 0;
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            ennemis += e->getX() == 5216 && e->getY() == 872;
        for (Pnj* p = jeu->getPnj()->getSuivant(); p; p = p->getSuivant())
            pnjs += p->getX() == 5216 && p->getY() == 872 && p->getMessage() == 952;
    };
    int e, p;
    entre(47, 100, 100);
    la(e, p);
    EXPECT_EQ(e + p, 1);
    EXPECT_EQ(e, 1);
    joueur()->setCoffre(1, 15, 1);
    entre(79, 100, 100);
    entre(47, 100, 100);
    la(e, p);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(p, 1);
}

struct CasGarde {
    int zone, x, y;   // the hero inside the guarded room
    int cx, cy;       // the door cell the room reads
    int ouvert, ferme;
    int dx, dy;       // the push into the room
    int drapeau;
};

// One guarded room per dungeon: a live enemy shuts its door and pushes the
// hero in, clearing it opens the door and sets the room's flag.
TEST_F(Donjon, GuardedRoomOfEachDungeonShutsThenOpensWhenCleared) {
    const CasGarde cas[] = {
        {47, 5270, 800, 329, 45, 2965, 3015, 0, 16, 15},
        {48, 2060, 600, 129, 43, 3143, 3191, 0, -16, 61},
        {49, 1420, 360, 89, 28, 3385, 3454, 0, -16, 27},
        {50, 2700, 840, 169, 58, 3622, 3670, 0, -16, 38},
        {51, 2060, 600, 138, 36, 5054, 5099, -16, 0, 24},
        {53, 1420, 360, 98, 21, 5305, 5346, -16, 0, 23},
        {55, 1100, 2520, 60, 156, 5680, 5722, 16, 0, 16},
        {56, 1740, 1560, 118, 96, 5933, 5974, -16, 0, 11},
        {54, 1100, 100, 60, 6, 5491, 5533, 16, 0, 23},
    };
    joueur()->setCoffre(8, 3, 1); // zone 54's guard door is the key door the hero opened
    for (const CasGarde& c : cas) {
        SCOPED_TRACE(c.zone);
        entre(c.zone, c.x, c.y);
        int x = c.x, y = c.y;
        if (sol(c.cx, c.cy) == c.ouvert) { // no guard there: the room shut and reopened at once
            joueur()->setCoffre(c.zone - 46, c.drapeau, 0);
            x = joueur()->getX();
            y = joueur()->getY();
            jeu->ajouteEnnemi(1, x, y + 40, true);
            jeu->testAnim();
        }
        EXPECT_EQ(sol(c.cx, c.cy), c.ferme) << "the door shuts";
        EXPECT_EQ(joueur()->getX() - x, c.dx);
        EXPECT_EQ(joueur()->getY() - y, c.dy);
        EXPECT_EQ(drapeau(c.drapeau), 0);
        tueTout();
        EXPECT_EQ(sol(c.cx, c.cy), c.ouvert) << "cleared: the door opens";
        EXPECT_EQ(drapeau(c.drapeau), 1);
        std::vector<int> ouverts; // every cell of the zone's map, opened
        for (int i = 0; i < 400; i++)
            for (int j = 0; j < 240; j++)
                ouverts.push_back(sol(i, j));
        entre(79, 100, 100);
        entre(c.zone, c.x, c.y);
        jeu->ajouteEnnemi(1, x, y + 40, true);
        jeu->testAnim();
        EXPECT_EQ(sol(c.cx, c.cy), c.ouvert) << "reloaded: the flag keeps it open";
        for (const Lieu* l : lieuxDe(c.zone))
            if (l->role == Role::PorteSalle && l->groupe == c.zone - 46 && l->indice == c.drapeau) {
                EXPECT_EQ(sol(l->x, l->y), ouverts[size_t(l->x) * 240 + l->y])
                    << "and the further exit " << l->x << "," << l->y;
            }
        entre(79, 100, 100);
    }
}

struct CasNettoie {
    int zone, x, y, cx, cy, ferme;
};

// Doors opened by clearing: a live enemy keeps them shut, the last kill opens them.
TEST_F(Donjon, ClearedRoomOfEachDungeonOpensItsDoor) {
    const CasNettoie cas[] = {
        {50, 1700, 1050, 109, 60, 3666}, {50, 1700, 800, 109, 60, 3666},
        {51, 700, 560, 60, 36, 5093},    {52, 1400, 300, 80, 21, 3900},
        {53, 1020, 800, 69, 45, 5332},   {56, 1400, 560, 89, 30, 5960},
        {57, 1400, 2500, 80, 156, 6200},
    };
    joueur()->setEpee(5);
    for (const CasNettoie& c : cas) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.x << "," << c.y);
        entre(c.zone, c.x, c.y);
        monde()->setValeur(c.cx * 16, c.cy * 16, c.ferme, 1);
        jeu->ajouteEnnemi(1, c.x, c.y + 40, true);
        jeu->testAnim();
        EXPECT_EQ(sol(c.cx, c.cy), c.ferme);
        tueTout();
        EXPECT_NE(sol(c.cx, c.cy), c.ferme);
        entre(79, 100, 100);
    }
}

// The castle runs no room rule below sword level 5.
TEST_F(Donjon, CastleRunsNothingAtSwordFour) {
    for (int epee : {4, 5}) {
        SCOPED_TRACE(epee);
        joueur()->setEpee(epee);
        entre(57, 1400, 2500);
        monde()->setValeur(80 * 16, 156 * 16, 6200, 1);
        tueTout();
        EXPECT_EQ(sol(80, 156) == 6200, epee == 4);
        entre(79, 100, 100);
    }
}

// Dungeon 56's boss door: shut below sword level 5, opened at 5.
TEST_F(Donjon, BossDoorOfDungeonFiftySixFollowsTheSwordLevel) {
    joueur()->setEpee(4);
    entre(56, 2700, 400);
    EXPECT_EQ(sol(169, 28), 5964) << "level 4 shuts it";
    EXPECT_EQ(joueur()->getY(), 384);
    jeu->testAnim();
    EXPECT_EQ(sol(169, 28), 5964) << "and keeps it shut";
    joueur()->setEpee(5);
    jeu->testAnim();
    EXPECT_EQ(sol(169, 28), 5920) << "level 5 opens it";
}

struct CasTorches {
    bool t35, t36, cle;
    int tuile;
};

// Dungeon 48's key chest of the two torches: both lit bring it, opened once
// its key has been taken.
TEST_F(Donjon, TorchChestOfDungeonFortyEightNeedsBothTorches) {
    const CasTorches cas[] = {
        {true, false, false, 3084},
        {false, true, false, 3084},
        {true, true, false, 303},
        {true, true, true, 304},
    };
    for (const CasTorches& c : cas) {
        SCOPED_TRACE(c.t35 * 4 + c.t36 * 2 + c.cle);
        entre(48, 1100, 600);
        monde()->setValeur(69 * 16, 37 * 16, 3084, 0);
        joueur()->setCoffre(2, 35, c.t35);
        joueur()->setCoffre(2, 36, c.t36);
        joueur()->setCoffre(2, 13, c.cle);
        jeu->testAnim();
        EXPECT_EQ(sol(69, 37), c.tuile);
        entre(79, 100, 100);
    }
}

struct CasPuzzle {
    const char* nom;
    int zone, x, y;              // the hero inside the room
    std::vector<Entree> blocs;   // x, y, pushes left
    std::vector<Entree> torches; // cell x, y, tile shown
    std::vector<Entree> drapeaux; // group, index, value
    int cx, cy;                  // the door cell or the chest cell read after
    int avant, apres;            // its tile before and after testAnim
    int drapeau;                 // the room's flag set with it, -1 none
};

// Doors and chests of the block and torch rooms, from a fixed room state; a
// door opened with a flag shows open again once the zone is reloaded.
TEST_F(Donjon, BlockAndTorchRoomsOpenOnlyWhenTheirPuzzleIsSolved) {
    const std::vector<Entree> trois = {{1408, 1328, 0}, {1424, 1344, 0}, {1456, 1312, 0}};
    std::vector<Entree> quatre = trois;
    quatre.push_back({1408, 1330, 0});
    std::vector<Entree> dix, neuf;
    for (int c : {104, 108, 112, 116, 120, 124, 128, 132})
        dix.push_back({c, 64, 1001});
    dix.push_back({104, 84, 1001});
    neuf = dix;
    dix.push_back({134, 84, 1001});
    const std::vector<Entree> sept = {{5280, 560, 0}, {5296, 560, 0}, {5312, 560, 0}, {5312, 576, 0},
                                      {5280, 592, 0}, {5312, 592, 0}, {5264, 608, 0}};
    std::vector<Entree> septPousse = sept;
    septPousse[3][2] = 1;
    std::vector<Entree> torches55;
    for (int i = 25; i <= 30; i++)
        torches55.push_back({9, i, 1});
    const CasPuzzle cas[] = {
        {"54 three blocks", 54, 1320, 1250, trois, {}, {}, 80, 81, 5533, 5491, 21},
        {"54 a fourth block", 54, 1320, 1250, quatre, {}, {}, 80, 81, 5533, 5533, -1},
        {"54 two of three", 54, 1320, 1250, {trois[0], trois[1]}, {}, {}, 80, 81, 5533, 5533, -1},
        {"54 ten torches lit", 54, 1700, 1300, {}, dix, {}, 109, 60, 5525, 5479, 55},
        {"54 nine torches lit", 54, 1700, 1300, {}, neuf, {}, 109, 60, 5525, 5525, -1},
        {"54 torches out", 54, 3950, 600, {}, {{244, 33, 1000}, {255, 33, 1000}}, {}, 249, 45, 5525,
         5479, 51},
        {"54 one torch out", 54, 3950, 600, {}, {{244, 33, 1000}}, {}, 249, 45, 5525, 5525, -1},
        {"55 six torches", 55, 1800, 300, {}, {}, torches55, 100, 21, 5722, 5680, 18},
        {"47 seven marks", 47, 5150, 520, sept, {}, {}, 334, 37, 3084, 303, -1},
        {"47 a block with a push left", 47, 5150, 520, septPousse, {}, {}, 334, 37, 3084, 3084, -1},
        {"47 no active block", 47, 3300, 520, {}, {}, {}, 204, 37, 3084, 303, -1},
    };
    for (const CasPuzzle& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int i = 0; i < 64; i++)
            joueur()->setCoffre(c.zone - 46, i, 0);
        entre(c.zone, c.x, c.y);
        for (Caisse* b = jeu->getCaisse()->getSuivant(); b; b = b->getSuivant())
            b->setX(-4000); // off screen: only the case's own blocks count
        for (const Entree& b : c.blocs)
            jeu->ajouteCaisse(1, b[0], b[1], b[2], 0);
        for (const Entree& t : c.torches)
            monde()->setValeur(t[0] * 16, t[1] * 16, t[2], 1);
        for (const Entree& f : c.drapeaux)
            joueur()->setCoffre(f[0], f[1], f[2]);
        if (sol(c.cx, c.cy) != c.avant) // a chest the entry already brought
            monde()->setValeur(c.cx * 16, c.cy * 16, c.avant, -1, 0, 0);
        jeu->testAnim();
        EXPECT_EQ(sol(c.cx, c.cy), c.apres);
        if (c.drapeau >= 0) {
            EXPECT_EQ(drapeau(c.drapeau), 1);
            entre(79, 100, 100);
            entre(c.zone, c.x, c.y);
            EXPECT_EQ(sol(c.cx, c.cy), c.apres) << "reloaded";
        }
        entre(79, 100, 100);
    }
}

// A boss room whose exit is in its side wall: the heart opens it, the lock
// missing shuts the door behind the hero.
TEST_F(Donjon, BossExitInASideWallOpensWithTheHeart) {
    for (bool coeur : {false, true}) {
        SCOPED_TRACE(coeur);
        if (coeur) joueur()->setCoeur(7);
        entre(53, 3000, 150);
        EXPECT_EQ(sol(189, 13), 5336) << "no key item: the door shuts";
        EXPECT_EQ(sol(200, 6), coeur ? 5298 : 5340);
        entre(79, 100, 100);
    }
}

// The boss rooms shifted by half a screen: without the lock the door shuts
// behind the hero; with the lock and the heart taken it opens, then the way on.
TEST_F(Donjon, HalfScreenBossRoomsShutAndOpenTheirDoors) {
    struct Cas {
        int zone, x, y, cx, cy, ouvert, ferme, sortieX, sortieY, sortie;
        std::function<void(Joueur*)> verrou;
    } cas[] = {
        {54, 3184, 400, 199, 28, 5485, 5529, 199, 15, 5525, [](Joueur* j) { j->trouveObjet(18, 1); }},
        {59, 4464, 640, 279, 43, 6542, 6572, 279, 30, 6568, [](Joueur* j) { j->setTunique(4); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        demarre();
        entre(c.zone, c.x, c.y);
        EXPECT_EQ(sol(c.cx, c.cy), c.ferme) << "no lock: the door shuts";
        EXPECT_EQ(joueur()->getY(), c.y - 16);
        c.verrou(joueur());
        joueur()->setCoeur(c.zone == 54 ? 8 : 12);
        jeu->testAnim();
        EXPECT_EQ(sol(c.cx, c.cy), c.ouvert) << "the lock opens it";
        EXPECT_EQ(sol(c.sortieX, c.sortieY), c.sortie);
        jeu->testAnim();
        EXPECT_NE(sol(c.sortieX, c.sortieY), c.sortie) << "the heart opens the way on";
        entre(79, 100, 100);
    }
}

// Zone 47's selector: the block's spot opens one door and shuts the three others.
TEST_F(Donjon, SelectorBlockOpensOneDoorOfFour) {
    struct Cas {
        int x, y;
        int n, e, so, se; // 1 when that door stands open
    };
    const Cas cas[] = {
        {4784, 1184, 1, 0, 0, 0},
        {4800, 1184, 0, 1, 0, 0},
        {4784, 1200, 0, 0, 1, 0},
        {4800, 1200, 0, 0, 0, 1},
        {4792, 1190, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        entre(47, 4600, 1000);
        // The zone's own selector block starts at (4800, 1200); set it down
        // where the case stands.
        Caisse* b = jeu->getCaisse()->getSuivant();
        while (b && !(b->getX() == 4800 && b->getY() == 1200))
            b = b->getSuivant();
        ASSERT_NE(b, nullptr);
        b->moveX(c.x - 4800);
        b->moveY(c.y - 1200);
        jeu->testAnim(); // shuts the doors the block does not stand for
        jeu->testAnim(); // and opens the one it does, when shut
        EXPECT_EQ(sol(278, 66) != 3023, bool(c.n)) << "N";
        EXPECT_EQ(sol(309, 58) != 3015, bool(c.e)) << "E";
        EXPECT_EQ(sol(278, 81) != 3023, bool(c.so)) << "SW";
        EXPECT_EQ(sol(318, 81) != 3023, bool(c.se)) << "SE";
        entre(79, 100, 100);
    }
}

// Entering the selector room by a door that its block shuts: the hero steps
// out of the doorway into the room instead of being walled in.
TEST_F(Donjon, SelectorDoorShuttingOnTheHeroLetsHimOut) {
    const int portes[][2] = {{4484, 1064}, {4944, 968}, {4484, 1304}};
    for (const auto& p : portes) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
        entre(79, 100, 100);
        entre(47, p[0], p[1]);
        jeu->testAnim();
        const int x = joueur()->getX(), y = joueur()->getY() + 8;
        for (int k = 0; k < 4; k++)
            EXPECT_TRUE(jeu->isMarchable(x + k % 2 * 15, y + k / 2 * 15, 1, 1, 0, 0)) << x << "," << y;
        EXPECT_GE(x, 4480);
        EXPECT_GE(y, 960);
    }
}

// Zone 58's block game: three pushed blocks in the strip win, a fourth one
// outside it, met after the third, still loses; rolling dice decide nothing.
TEST_F(Donjon, CasinoBlockGameJudgesTheBlocksInTheStrip) {
    struct Cas {
        std::vector<Entree> blocs;
        bool desRoulent;
        int resultat;
    };
    const std::vector<Entree> trois = {{2160, 1328, 0}, {2165, 1340, 0}, {2175, 1375, 0}};
    std::vector<Entree> quatre = trois;
    quatre.push_back({2200, 1340, 0});
    std::vector<Entree> pousse = trois;
    pousse[1][2] = 1;
    const Cas cas[] = {
        {trois, false, 2}, {quatre, false, 3}, {{trois[0], trois[1]}, false, 1},
        {trois, true, 1},  {pousse, false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.resultat);
        entre(58, 2000, 1250);
        joueur()->setCoffre(12, 13, 1);
        if (c.desRoulent) {
            jeu->ajouteEnnemi(125, 2100, 1300, true);
            for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
                if (e->getEnnId() == 125) e->setSpecial(2, 0);
        }
        for (const Entree& b : c.blocs)
            jeu->ajouteCaisse(1, b[0], b[1], b[2], 0);
        jeu->testAnim();
        EXPECT_EQ(joueur()->getCoffre(12, 13), c.resultat);
        entre(79, 100, 100);
    }
}

// The house of floors: without the crystal the duel shuts the door behind
// the hero and opens the challenger's text; beating him opens the way up;
// with the crystal the door opens and the thanks tune plays.
TEST_F(Donjon, HouseOfFloorsDuelRoom) {
    carte(137, carteGeneree(137));
    va(137, 150, 400);
    EXPECT_EQ(sol(9, 28), 2286) << "the door shuts";
    EXPECT_EQ(joueur()->getY(), 384);
    ASSERT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 799);
    jeu->setText(false);
    if (jeu->nbEnnemis() == 0) { // a challenger if the zone holds none yet
        monde()->setValeur(9 * 16, 15 * 16, 2282, -1, 0, 0);
        jeu->ajouteEnnemi(1, 150, 340, true);
        jeu->testAnim();
    }
    EXPECT_EQ(sol(9, 15), 2282) << "the way up stays shut while he lives";
    tueTout();
    EXPECT_EQ(sol(9, 15), 2238) << "cleared: the way up opens";
    EXPECT_EQ(sol(9, 28), 2286) << "and the door stays shut";
    joueur()->setCristal(3);
    jeu->testAnim();
    EXPECT_EQ(sol(9, 28), 2244) << "the crystal opens it";
}

} // namespace
