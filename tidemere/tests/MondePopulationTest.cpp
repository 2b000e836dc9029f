// The outdoor zones' enemies as the zone loads: kinds, places and the story
// conditions they wait for.
#include "Ennemi.h"
#include "MondeTestSupport.h"

#include <functional>
#include <vector>

namespace {

struct Vu {
    int kind, x, y, vie;
};

std::vector<Vu> liste(Ennemi* tete) {
    std::vector<Vu> v;
    for (Ennemi* e = tete ? tete->getSuivant() : nullptr; e; e = e->getSuivant())
        v.push_back(Vu{e->getEnnId(), e->getX(), e->getY(), e->getVie()});
    return v;
}

std::vector<int> kinds(const std::vector<Vu>& v) {
    std::vector<int> k;
    for (const Vu& e : v)
        k.push_back(e.kind);
    return k;
}

// n copies of a kind, then the next runs.
std::vector<int> suite(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> v;
    for (const auto& r : runs)
        v.insert(v.end(), r.second, r.first);
    return v;
}

} // namespace

class Population : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        for (int zone : {1, 3, 4, 16, 18, 21, 22, 24, 25, 35})
            carte(zone, carteUnie(2240, 1440, 2));
        demarre();
    }
    std::vector<Vu> ennemis() { return liste(jeu->getEnnemi()); }
    std::vector<Vu> pieges() { return liste(jeu->getPiege()); }
};

TEST_F(Population, EachZoneGetsItsKindsInOrderByTheHerosStory) {
    struct Cas {
        const char* nom;
        int zone;
        std::function<void(Joueur*)> etat;
        std::vector<int> ennemis, pieges;
    } cas[] = {
        {"wolves", 1, [](Joueur*) {}, suite({{77, 11}}), {}},
        {"town before 38", 3, [](Joueur* j) { j->setAvancement(37); }, {}, {}},
        {"town chickens", 3, [](Joueur* j) { j->setAvancement(38); }, suite({{52, 5}}), {}},
        {"camp", 4, [](Joueur*) {}, {79, 79, 80, 82, 82, 83, 83, 83}, {81, 81}},
        {"camp cleared", 4, [](Joueur* j) { j->setCoffre(15, 2, 1); }, {}, {}},
        {"unarmed", 16, [](Joueur*) {}, {}, {}},
        {"flute", 16, [](Joueur* j) { j->trouveObjet(13, 1); },
         suite({{4, 6}, {3, 3}, {4, 1}}), {}},
        {"sword", 16, [](Joueur* j) { j->setEpee(1); }, suite({{4, 6}, {3, 3}, {4, 1}}), {}},
        {"market", 18,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(29, 1);
             j->setAvancement(20);
         },
         suite({{52, 5}}), {}},
        {"market without item 29", 18, [](Joueur* j) { j->setEpee(1); }, {}, {}},
        {"market by night", 18,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(29, 1);
             j->setAvancement(34);
         },
         {}, {}},
        {"field at 10", 21, [](Joueur* j) { j->setAvancement(10); }, {}, {}},
        {"field at 11", 21, [](Joueur* j) { j->setAvancement(11); }, suite({{4, 20}, {54, 16}}),
         {}},
        {"field at 35", 21, [](Joueur* j) { j->setAvancement(35); }, suite({{4, 20}, {54, 16}}),
         {}},
        {"bridge by night", 22, [](Joueur* j) { j->setAvancement(31); }, {}, {}},
        {"bridge", 22, [](Joueur* j) { j->setAvancement(30); },
         suite({{10, 4}, {27, 3}, {53, 4}, {54, 4}}), {}},
        {"switch by night", 24, [](Joueur* j) { j->setAvancement(33); }, {20}, {}},
        {"switch", 24, [](Joueur*) {}, suite({{20, 1}, {8, 4}, {53, 9}, {54, 11}}), {}},
        {"traps", 25, [](Joueur*) {}, {}, suite({{85, 10}})},
        {"hill", 35, [](Joueur*) {}, suite({{32, 7}, {55, 4}, {11, 1}}), {}},
        {"hill as a bunny", 35, [](Joueur* j) { j->setLapin(true); }, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        demarre();
        c.etat(joueur());
        va(c.zone, 1000, 700);
        ASSERT_EQ(jeu->getZone(), c.zone);
        EXPECT_EQ(kinds(ennemis()), c.ennemis);
        EXPECT_EQ(kinds(pieges()), c.pieges);
    }
}

TEST_F(Population, PlacesComeFromTheTableAndTheSwitchStandsOnASolidCell) {
    va(24, 1000, 700);
    const std::vector<Vu> v = ennemis();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].kind, 20);
    EXPECT_EQ(v[0].x, 96);
    EXPECT_EQ(v[0].y, 272);
    EXPECT_EQ(monde()->motifValue(96, 272), 0);
    EXPECT_EQ(monde()->murValue(96, 272), 2);
    EXPECT_EQ(monde()->murValue(104, 280), 2);

    // Every enemy of the zone where the table puts it, in table order.
    std::vector<Monde::PlaceEnnemi> attendu;
    for (const Monde::PlaceEnnemi& p : Monde::placesEnnemis())
        if (p.zone == 24) attendu.push_back(p);
    ASSERT_EQ(v.size(), attendu.size());
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_EQ(v[i].kind, attendu[i].kind) << i;
        EXPECT_EQ(v[i].x, attendu[i].x) << i;
        EXPECT_EQ(v[i].y, attendu[i].y) << i;
    }
}

// The room entry that follows the zone load re-arms them like any dead enemy.
TEST_F(Population, TheFourFirstEnemiesOfTheBridgeAreBornDead) {
    joueur()->setAvancement(30);
    va(22, 1000, 700);
    jeu->videListes();
    monde()->initMatrice(22);
    const std::vector<Vu> v = ennemis();
    ASSERT_EQ(v.size(), 15u);
    for (size_t i = 0; i < v.size(); i++)
        EXPECT_EQ(v[i].vie == 0, i < 4) << i;
}

TEST_F(Population, ComingBackAfterAStoryChangeFollowsTheNewState) {
    va(4, 1000, 700);
    EXPECT_EQ(ennemis().size(), 8u);
    va(1, 1000, 700);
    joueur()->setCoffre(15, 2, 1);
    va(4, 1000, 700);
    EXPECT_TRUE(ennemis().empty());
    EXPECT_TRUE(pieges().empty());
    EXPECT_EQ(jeu->nbEnnemis(), 0);
}
