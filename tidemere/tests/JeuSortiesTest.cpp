// The exits and position triggers of every zone, on the generated maps: each
// exit row lands where it says on free ground that fires nothing, and the
// gates, pushes and stairs keep to their rules.
#include "Audio.h"
#include "Lieux.h"
#include "MondeTestSupport.h"
#include "Pnj.h"
#include "Texte.h"

#include <fstream>
#include <set>

namespace {

struct Arrivee {
    int zone, x, y;
};

class Sorties : public JeuFixture {
  protected:
    std::set<int> ecrites;
    std::unique_ptr<Audio> son{new Audio()}; // the typed texts click
    void SetUp() override {
        prepare(79);
        jeu.reset(new Jeu(son.get()));
        jeu->init(1);
        jeu->setText(false);
    }
    void TearDown() override { jeu.reset(); }
    void prepare(int zone) {
        if (zone >= 1 && zone <= 155 && ecrites.insert(zone).second)
            carte(zone, carteGeneree(zone));
    }
    // The hero in a zone at a place, his room computed, nothing running.
    void en(int zone, int x, int y) {
        prepare(zone);
        if (jeu->getZone() != zone) va(zone, x, y);
        joueur()->setX(x);
        joueur()->setY(y);
        joueur()->setTypeAnim(0);
        monde()->detRegion(zone);
        jeu->setText(false);
        jeu->setStop(false);
    }
    // testFin where the hero stands: the zone and point it sends him to, or
    // the zone itself and -1 when nothing started.
    Arrivee fin() {
        const int avant = jeu->getNewZone();
        jeu->setNewZone(-1);
        jeu->testFin();
        const bool parti = jeu->getTransition() || monde()->isChangeTemps();
        Arrivee a{parti ? jeu->getNewZone() : jeu->getZone(), parti ? jeu->getNewX() : -1,
                  parti ? jeu->getNewY() : -1};
        if (!parti) jeu->setNewZone(avant);
        return a;
    }
    int texte() { return jeu->getText() ? jeu->getTexte()->getId() : 0; }
};

// The rows of the outdoor maps, caves and interiors. The dungeons' stair rows
// (zones 46 to 60) only lay their tiles on the maps so far: nothing takes them yet.
bool sortie(const Lieu& l) {
    if (l.zone >= 46 && l.zone <= 60 && l.role != Role::Sortie) return false;
    return l.role == Role::Sortie || l.role == Role::EscalierHaut || l.role == Role::EscalierBas;
}

TEST_F(Sorties, EveryExitRowLandsWhereItSaysOnFreeGroundThatFiresNoExit) {
    int n = 0;
    for (const Lieu& l : lieux()) {
        if (!sortie(l) || l.zone == 45) continue; // zone 45's door wants all 200 gems
        joueur()->setCoffre(15, 2, 1);
        joueur()->setCoffre(15, 26, 1);
        joueur()->setAvancement(0);
        // With the crystal the duel of the house of floors is over: its door stays open.
        joueur()->setCristal(3);
        prepare(l.cible);
        en(l.zone, l.gauche, l.haut);
        // The door or stair is walked onto.
        EXPECT_TRUE(jeu->isNotFull(l.gauche, l.haut + 8, 16, 16))
            << l.zone << " " << l.x << "," << l.y;
        EXPECT_EQ(monde()->murValue(l.x * 16 + 4, l.y * 16 + 4), 0)
            << l.zone << " " << l.x << "," << l.y;
        const Arrivee a = fin();
        EXPECT_EQ(a.zone, l.cible) << l.zone << " at " << l.gauche << "," << l.haut;
        EXPECT_EQ(a.x, l.versX) << l.zone << " at " << l.gauche << "," << l.haut;
        EXPECT_EQ(a.y, l.versY) << l.zone << " at " << l.gauche << "," << l.haut;
        joue();
        ASSERT_EQ(jeu->getZone(), l.cible) << l.zone << " at " << l.gauche << "," << l.haut;
        EXPECT_EQ(joueur()->getX(), l.versX) << l.zone << " -> " << l.cible;
        EXPECT_EQ(joueur()->getY(), l.versY) << l.zone << " -> " << l.cible;
        EXPECT_TRUE(jeu->isNotFull(l.versX, l.versY + 8, 16, 16)) << l.zone << " -> " << l.cible;
        jeu->setText(false);
        EXPECT_EQ(fin().x, -1) << "the landing of " << l.zone << " -> " << l.cible << " fires";
        n++;
    }
    EXPECT_GT(n, 120);
}

// Each door of a house leads in, and the house's bottom edge leads back out
// just below it; a stair's landing has the way back at hand.
TEST_F(Sorties, HousesAreLeftBelowTheirDoorAndStairsTakeTheHeroBack) {
    for (const Lieu& l : lieux()) {
        if (l.role != Role::Sortie || l.cible < 79 || l.cible == 80 || l.cible == 102 ||
            l.cible == 144 || l.cible >= 137)
            continue;
        prepare(l.zone);
        en(l.cible, 152, 150);
        joueur()->setY(monde()->regionValue(3) - 27);
        const int dy = l.cible == 79 || l.cible == 116 || l.cible == 126 ? 24 : 32;
        const Arrivee a = fin();
        EXPECT_EQ(a.zone, l.zone) << l.cible;
        EXPECT_EQ(a.x, l.gauche + 8) << l.cible;
        EXPECT_EQ(a.y, l.haut + dy) << l.cible;
        joue();
    }
    joueur()->setCoffre(15, 26, 1);
    for (const Lieu& l : lieux()) {
        if (!sortie(l) || l.role != Role::EscalierHaut || l.cible != l.zone) continue;
        en(l.zone, l.gauche, l.haut);
        const Arrivee a = fin();
        joue();
        // One row further down the landing is the stair back.
        en(l.zone, a.x, a.y + 16);
        const Arrivee b = fin();
        EXPECT_EQ(b.zone, l.zone) << l.zone;
        EXPECT_EQ(b.x, l.gauche) << l.zone << " back from " << a.x << "," << a.y;
        EXPECT_EQ(b.y, l.haut + 16) << l.zone << " back from " << a.x << "," << a.y;
        joue();
    }
}

// The era grid: an edge scroll moves the hero by the two maps' origins.
TEST_F(Sorties, EdgesScrollByTheOriginsOfTheirMapsInEveryEra) {
    struct Cas {
        int zone, x, y, cible, dx, dy; // dx, dy in screens
        bool cote;                     // a left or right edge
    } cas[] = {
        {3, 1260, 600, 9, 4, 2, true},   {3, 1260, 300, 5, 4, -4, true},
        {18, 1260, 600, 24, 4, 2, true}, {33, 1260, 300, 35, 4, -4, true},
        {14, 940, 800, 3, 3, 3, true},   {29, 940, 300, 19, 3, -1, true},
        {1, 600, 3, 13, 0, -5, false},   {45, 400, 936, 43, 0, 4, false},
        {12, 1400, 3, 2, 4, -4, false},  {26, 1000, 3, 18, 0, -6, false},
        {41, 1400, 3, 39, 4, -4, false}, {7, 1000, 696, 6, 3, 3, false},
        {22, 900, 696, 20, 0, 3, false}, {40, 3, 300, 41, -7, 0, true},
    };
    for (const Cas& c : cas) {
        joueur()->setAvancement(40);
        joueur()->trouveObjet(11, 1);
        prepare(c.cible);
        en(c.zone, c.x, c.y);
        EXPECT_EQ(fin().zone, c.cible) << c.zone << " at " << c.x << "," << c.y;
        joue();
        ASSERT_EQ(jeu->getZone(), c.cible) << c.zone;
        if (c.cote)
            EXPECT_EQ(joueur()->getY(), c.y - 240 * c.dy) << c.zone << " -> " << c.cible;
        else
            EXPECT_EQ(joueur()->getX(), c.x - 320 * c.dx) << c.zone << " -> " << c.cible;
    }
}

TEST_F(Sorties, ACornerStartsOneScrollAndNothingRunsDuringOne) {
    prepare(13);
    prepare(2);
    en(1, 1260, 3);
    EXPECT_EQ(fin().zone, 13); // the top edge comes first
    joue();
    EXPECT_EQ(jeu->getZone(), 13);
    // While a transition runs, testFin leaves everything alone.
    en(1, 1260, 480);
    jeu->setTransition(true);
    jeu->setNewZone(-1);
    jeu->testFin();
    EXPECT_EQ(jeu->getNewZone(), -1);
    jeu->setTransition(false);
}

// The Parts' cases: zone, place and state -> the zone and point, or a text
// and where the push leaves the hero.
TEST_F(Sorties, GatesAndPushesOfTheOutdoorMaps) {
    struct Cas {
        const char* quoi;
        int zone, x, y, progres;
        int cible, texte, rx, ry;
        Direction face;
    } cas[] = {
        {"village weather", 3, 3, 600, 37, 3, 749, 7, 600, E},
        {"village weather done", 3, 3, 600, 38, 2, 0, 3, 600, E},
        {"village west above 480", 3, 3, 300, 38, 14, 0, 3, 300, E},
        {"zone 3 at y 480", 3, 3, 480, 38, 2, 0, 3, 480, E},
        {"zone 18 at y 480", 18, 3, 480, 0, 18, 0, 3, 480, E},
        {"thief's forest", 21, 3, 600, 0, 21, 1033, 7, 600, E},
        {"house 90 watched", 22, 288, 456, 31, 22, 366, 288, 460, S},
        {"house 90", 22, 288, 456, 35, 90, 0, 288, 456, S},
        {"tutorial", 16, 600, 720, 0, 16, 45, 600, 716, N},
        {"bridge remark", 18, 600, 80, 32, 18, 341, 600, 80, S},
        {"cave 69 while the thief hides", 21, 992, 200, 32, 69, 0, 992, 200, S},
        {"cave 64", 21, 992, 200, 35, 64, 0, 992, 200, S},
        {"gem tower with few gems", 45, 1728, 40, 0, 45, 0, 1728, 40, S},
        {"temple door shut", 4, 624, 536, 0, 4, 0, 624, 536, S},
    };
    for (const Cas& c : cas) {
        prepare(c.cible);
        en(c.zone, c.x, c.y);
        joueur()->setDirection(S);
        joueur()->setAvancement(c.progres);
        joueur()->setCoffre(15, 2, 0);
        const Arrivee a = fin();
        EXPECT_EQ(a.zone, c.cible) << c.quoi;
        EXPECT_EQ(texte(), c.texte) << c.quoi;
        if (c.cible != c.zone) {
            joue();
            continue;
        }
        EXPECT_EQ(joueur()->getX(), c.rx) << c.quoi;
        EXPECT_EQ(joueur()->getY(), c.ry) << c.quoi;
        if (c.texte && c.texte != 341) {
            EXPECT_EQ(joueur()->getDirection(), c.face) << c.quoi;
        }
    }
}

TEST_F(Sorties, TheCrystalsOpenTheTempleOnceAndTheWayToTheThiefIsTakenOnce) {
    for (int i = 0; i < 7; i++)
        joueur()->setCristal(i);
    en(4, 630, 580);
    fin();
    EXPECT_EQ(texte(), 194);
    joueur()->setCoffre(15, 2, 1);
    en(4, 630, 580);
    fin();
    EXPECT_EQ(texte(), 0);
    prepare(56);
    en(4, 848, 416);
    const Arrivee a = fin();
    EXPECT_EQ(a.zone, 56);
    EXPECT_EQ(a.y, 120);
    joue();
    EXPECT_EQ(joueur()->getDirection(), S);
    // Zone 21 with the eighth stage of the yellow chain fades into itself afresh.
    joueur()->trouveObjet(19, 8);
    en(21, 600, 600);
    fin();
    EXPECT_TRUE(monde()->isChangeTemps());
    EXPECT_EQ(joueur()->getCoffre(15, 27), 15);
    EXPECT_EQ(jeu->getNewZone(), 21);
    joue();
    EXPECT_EQ(jeu->getZone(), 21);
}

TEST_F(Sorties, CastleCasinoFinalLevelAndThiefsCaveMoments) {
    prepare(19);
    en(57, 1100, 480 - 27);
    joueur()->setAvancement(4);
    fin();
    EXPECT_EQ(texte(), 1015);
    EXPECT_EQ(joueur()->getY(), 480 - 31);
    EXPECT_EQ(joueur()->getDirection(), N);
    en(57, 1100, 480 - 27);
    joueur()->setAvancement(5);
    jeu->testFin(); // an ordinary edge: the room scroll
    EXPECT_TRUE(jeu->getTransition());
    EXPECT_FALSE(jeu->getText());
    joue();

    en(60, 1280 - 23, 1300);
    fin();
    EXPECT_EQ(texte(), 1351);
    EXPECT_EQ(joueur()->getX(), 1280 - 27);
    EXPECT_FALSE(jeu->getTransition());

    // The thief's cave: one character in the band, however often the hero is there.
    prepare(21);
    en(64, 152, 240 - 82);
    joueur()->setAvancement(11);
    fin();
    fin();
    int n = 0;
    for (Pnj* p = jeu->getPnj()->getSuivant(); p; p = p->getSuivant())
        n += p->getId() == 15 && p->getMessage() == 326;
    EXPECT_EQ(n, 1);
    EXPECT_EQ(jeu->getPnj()->getSuivant()->getDirection(), N);
}

// A stair tile under the hero: where testFin sends him.
class Escaliers : public Sorties {
  protected:
    Arrivee marche(int zone, int x, int y, int tuile, bool monte) {
        en(zone, x, y);
        monde()->setMap(x / 16, (y + (monte ? 15 : 16)) / 16, tuile);
        return fin();
    }
};

TEST_F(Escaliers, OffsetsByRoomAndTheUpStairWins) {
    struct Cas {
        int zone, x, y, tuile;
        bool monte;
        int cible, rx, ry;
    } cas[] = {
        {50, 1400, 96, 3686, true, 50, 120, 80},     {50, 2900, 96, 3686, true, 50, 980, 80},
        {50, 100, 96, 3686, true, 50, -540, 80},     {50, 100, 80, 3692, false, 50, 740, 96},
        {53, 1400, 1056, 5365, true, 53, 120, 80},   {53, 100, 80, 5371, false, 53, 1380, 1056},
        {53, 1400, 80, 5371, false, 53, 120, 96},    {68, 1000, 352, 2306, true, 30, 856, 512},
        {68, 400, 96, 2306, true, 68, 400, 320},     {68, 100, 320, 2306, true, 68, 1380, 544},
        {154, 500, 352, 2306, true, 154, 500, 96},   {154, 1100, 352, 2682, true, 9, 2072, 624},
        {154, 100, 112, 2312, false, 154, 420, 128}, {137, 144, 96, 2306, true, 137, 144, 320},
    };
    for (const Cas& c : cas) {
        prepare(c.cible);
        const Arrivee a = marche(c.zone, c.x, c.y, c.tuile, c.monte);
        EXPECT_EQ(a.zone, c.cible) << c.zone << " " << c.tuile << " at " << c.x << "," << c.y;
        EXPECT_EQ(a.x, c.rx) << c.zone << " " << c.tuile << " at " << c.x << "," << c.y;
        EXPECT_EQ(a.y, c.ry) << c.zone << " " << c.tuile << " at " << c.x << "," << c.y;
        joue();
    }
    // On an up and a down stair at once the hero goes up.
    en(63, 480, 112);
    monde()->setMap(30, 7, 2306);
    monde()->setMap(30, 8, 2312);
    EXPECT_EQ(fin().x, 480 + 640);
}

TEST_F(Escaliers, StoreroomAndTheExplodedWallRefuseUntilTheirFlags) {
    prepare(140);
    en(140, 144, 112);
    Arrivee a = fin();
    EXPECT_EQ(a.x, -1);
    EXPECT_EQ(texte(), 840);
    EXPECT_EQ(joueur()->getY(), 108);
    joueur()->setCoffre(15, 26, 1);
    a = marche(140, 144, 112, 2312, false);
    EXPECT_EQ(a.x, 464);
    EXPECT_EQ(a.y, 128);
    joue();

    joueur()->setCoffre(15, 28, 1);
    en(154, 464, 352);
    a = fin();
    EXPECT_EQ(a.x, -1);
    EXPECT_EQ(texte(), 923);
    EXPECT_EQ(joueur()->getY(), 356);
    prepare(9);
    a = marche(154, 1120, 352, 2306, true);
    EXPECT_EQ(a.zone, 9);
}

} // namespace
