// Every room rule that waits for its room to be cleared, checked against the
// dungeons as they load on the generated maps: the room has someone to fight,
// and clearing it opens what the rule opens.
#include "Ennemi.h"
#include "JeuSalles.h"
#include "MondeTestSupport.h"

#include <set>
#include <utility>
#include <tuple>

namespace {

class SallesANettoyer : public JeuFixture {
  protected:
    void SetUp() override { demarreDonjons(); }
    int sol(int cx, int cy) { return monde()->motifValue(cx * 16, cy * 16); }
};

// Rooms named by a rule that the generated map of their zone does not hold.
const std::set<std::tuple<int, int, int>> HORS_CARTE = {
    {53, 1600, 1680}, {53, 1920, 1680}, {53, 3520, 720}};
// Rooms whose door would stand in the last wall of the map, beyond its edge.
const std::set<std::tuple<int, int, int>> PORTE_HORS_CARTE = {{57, 640, 3600}};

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
