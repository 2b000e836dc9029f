// Every room rule that waits for its room to be cleared, checked against the
// dungeons as they load on the generated maps: the room has someone to fight,
// and clearing it opens what the rule opens.
#include "Ennemi.h"
#include "JeuSalles.h"
#include "MondePopulation.h"
#include "MondeTestSupport.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <tuple>

namespace {

class SallesANettoyer : public JeuFixture {
  protected:
    void SetUp() override { demarreDonjons(); }
    int sol(int cx, int cy) { return monde()->motifValue(cx * 16, cy * 16); }
};

// Rooms named by a rule that the generated map of their zone does not hold.
const std::set<std::tuple<int, int, int>> HORS_CARTE = {};
// Rooms whose door would stand in the last wall of the map, beyond its edge.
const std::set<std::tuple<int, int, int>> PORTE_HORS_CARTE = {};

bool dansLaSalle(int zone, int gauche, int haut, int cx, int cy) {
    const Monde::Rectangle r = Monde::salle(zone, gauche, haut);
    return cx * 16 >= r.gauche && cx * 16 < r.droite && cy * 16 >= r.haut && cy * 16 < r.bas;
}

} // namespace

TEST_F(SallesANettoyer, EachRoomHoldsAnEnemyAndOpensWhenCleared) {
    const std::vector<SalleANettoyer> salles = sallesANettoyer();
    ASSERT_GT(salles.size(), 60u);
    // The castle's rules need the last sword; its crowd changes once its boss is beaten.
    std::vector<std::pair<SalleANettoyer, bool>> cas;
    for (const SalleANettoyer& s : salles) {
        cas.push_back({s, false});
        if (s.zone == 57) cas.push_back({s, true});
    }
    for (const auto& c : cas) {
        const SalleANettoyer& s = c.first;
        SCOPED_TRACE(testing::Message() << s.zone << " (" << s.gauche << ", " << s.haut << ")"
                                        << (c.second ? " boss beaten" : ""));
        demarre();
        if (s.zone == 57) joueur()->setEpee(5);
        if (c.second) joueur()->setEnnemi(50);
        const Monde::Rectangle r = Monde::salle(s.zone, s.gauche, s.haut);
        va(79, 100, 100);
        va(s.zone, (r.gauche + r.droite) / 2 - 8, (r.haut + r.bas) / 2 - 12);
        jeu->setText(false);
        if (r.droite > monde()->getLargeur() || r.bas > monde()->getHauteur()) {
            EXPECT_TRUE(HORS_CARTE.count({s.zone, s.gauche, s.haut})) << "the map has no such room";
            continue;
        }
        EXPECT_FALSE(HORS_CARTE.count({s.zone, s.gauche, s.haut}));
        EXPECT_EQ(monde()->regionValue(0), s.gauche);
        EXPECT_EQ(monde()->regionValue(1), s.haut);
        EXPECT_GT(jeu->nbEnnemis(), 0) << "nobody to clear";
        if (PORTE_HORS_CARTE.count({s.zone, s.gauche, s.haut})) continue;
        if (s.cx < 0) {
            ADD_FAILURE() << "no cell for the rule";
            continue;
        }
        // A chest or switch shows in its room; door anchors may sit across the wall.
        EXPECT_TRUE(s.avant != 3084 || dansLaSalle(s.zone, s.gauche, s.haut, s.cx, s.cy))
            << "the cell lies in another room";
        if (s.avant) {
            EXPECT_EQ(sol(s.cx, s.cy), s.avant) << "before clearing, cell " << s.cx << "," << s.cy;
        }
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            e->setVie(0);
        jeu->testAnim();
        if (s.apres)
            EXPECT_EQ(sol(s.cx, s.cy), s.apres) << "cleared, cell " << s.cx << "," << s.cy;
        else
            EXPECT_NE(sol(s.cx, s.cy), s.avant) << "cleared, cell " << s.cx << "," << s.cy;
    }
}

// The crowd a room to clear holds can be beaten once the hero is armed for
// the dungeon: a sword above level 1 hurts the armoured kinds, and zone 56's
// statues wake with its floor switch. Bosses and their companions, at their
// own places, follow their own scripts.
TEST_F(SallesANettoyer, ItsCrowdCanBeBeaten) {
    std::set<std::tuple<int, int, int>> fixes;
    for (const Monde::PlaceActeur& p : placesDonjons())
        fixes.insert({p.zone, p.x, p.y});
    for (const SalleANettoyer& s : sallesANettoyer()) {
        SCOPED_TRACE(testing::Message() << s.zone << " (" << s.gauche << ", " << s.haut << ")");
        const Monde::Rectangle r = Monde::salle(s.zone, s.gauche, s.haut);
        demarre();
        joueur()->setEpee(s.zone == 57 ? 5 : 2);
        joueur()->setCoffre(10, 12, 1);
        va(79, 100, 100);
        va(s.zone, (r.gauche + r.droite) / 2 - 8, (r.haut + r.bas) / 2 - 12);
        jeu->setText(false);
        if (r.droite > monde()->getLargeur() || r.bas > monde()->getHauteur()) continue;
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant()) {
            if (e->getVie() <= 0 || e->getEnnId() == 17 || fixes.count({s.zone, e->getX(), e->getY()}))
                continue;
            if (e->getX() + e->getW() <= r.gauche || e->getX() >= r.droite ||
                e->getY() + e->getH() <= r.haut || e->getY() >= r.bas)
                continue;
            bool blesse = false;
            for (int k = 0; k < Ennemi::NB_EFFETS; k++)
                blesse = blesse || e->getEffet(k) == 2;
            EXPECT_TRUE(blesse) << "kind " << e->getEnnId() << " at " << e->getX() << "," << e->getY();
        }
    }
}

// The chest, switch and torch cells of every rule, and the cells it writes,
// lie in the rule's own room, where the rule can see and change them.
TEST(CellulesDesRegles, LieInTheirRulesRoom) {
    const std::vector<CelluleRegle> v = cellulesDesRegles();
    ASSERT_GT(v.size(), 100u);
    for (const CelluleRegle& c : v) {
        EXPECT_TRUE(dansLaSalle(c.zone, c.gauche, c.haut, c.cx, c.cy))
            << c.zone << " (" << c.gauche << ", " << c.haut << ") " << c.quoi << " at " << c.cx
            << "," << c.cy;
    }
}

// The torch doors of zones 48, 49 and 55 read the flags their torches set:
// lighting every torch of such a room from inside it opens a door of the room.
TEST_F(SallesANettoyer, LightingARoomsTorchesOpensItsDoor) {
    std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> salles;
    for (const CelluleRegle& c : cellulesDesRegles())
        if (std::string(c.quoi) == "torch" && (c.zone == 48 || c.zone == 49 || c.zone == 55))
            salles[{c.zone, c.gauche, c.haut}].push_back({c.cx, c.cy});
    ASSERT_GE(salles.size(), 17u);
    for (const auto& s : salles) {
        const int zone = std::get<0>(s.first);
        SCOPED_TRACE(testing::Message() << zone << " (" << std::get<1>(s.first) << ", "
                                        << std::get<2>(s.first) << ")");
        const Monde::Rectangle r = Monde::salle(zone, std::get<1>(s.first), std::get<2>(s.first));
        demarre();
        va(79, 100, 100);
        va(zone, (r.gauche + r.droite) / 2 - 8, (r.haut + r.bas) / 2 - 12);
        jeu->setText(false);
        std::set<std::pair<int, int>> torches(s.second.begin(), s.second.end());
        std::map<std::pair<int, int>, int> avant;
        for (int cx = r.gauche / 16 - 2; cx < r.droite / 16 + 2; cx++)
            for (int cy = r.haut / 16 - 2; cy < r.bas / 16 + 2; cy++)
                if (!torches.count({cx, cy})) avant[{cx, cy}] = sol(cx, cy);
        for (const auto& t : torches) {
            ASSERT_EQ(sol(t.first, t.second), 1000) << "torch " << t.first << "," << t.second;
            EXPECT_EQ(jeu->allumeTorche(t.first * 16 + 4, t.second * 16 + 4), 1);
        }
        int change = 0;
        for (const auto& a : avant)
            change += sol(a.first.first, a.first.second) != a.second;
        EXPECT_GT(change, 0) << "no door opened";
    }
}
