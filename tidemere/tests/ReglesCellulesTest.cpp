// Every room rule of the dungeons against the generated maps: the room and
// the cell it reads are on the map, the hero can stand where it looks for
// him, the cell shows what the rule waits for, and once its condition holds
// the rule changes that cell.
#include "Ennemi.h"
#include "JeuSalles.h"
#include "Lieux.h"
#include "MondeTestSupport.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

using Cas = std::tuple<int, int, int, std::string>;

// Rules that cannot act on the maps as they are laid, each with why. The
// test fails when one of them starts to act, so the list only shrinks.
const std::map<Cas, const char*> EN_ATTENTE = {
    {{55, 960, 480, "cell"}, "its screen belongs to the merged boss room (640, 240)"},
};

// What the story has given by the time a rule's condition holds.
void histoire(Joueur& j, const RegleCellule& r) {
    if (r.zone == 57 && r.gauche == 2560 && r.haut == 0) j.setEnnemi(50); // the way up opened
}

class ReglesCellules : public JeuFixture {
  protected:
    void SetUp() override { demarreDonjons(); }
    int sol(int cx, int cy) { return monde()->motifValue(cx * 16, cy * 16); }
    bool libre(int x, int y) {
        for (int i = x / 8; i <= (x + 15) / 8; i++)
            for (int j = (y + 8) / 8; j <= (y + 23) / 8; j++)
                if (monde()->murValue(i * 8, j * 8) != 0) return false;
        return true;
    }
    // Free floor for the hero inside the room and the rule's box, nearest
    // its middle; false when there is none.
    bool place(const RegleCellule& r, const Monde::Rectangle& s, int& x, int& y) {
        const int x0 = std::max(s.gauche + 32, r.x0 + 1), x1 = std::min(s.droite - 48, r.x1 - 1);
        const int y0 = std::max(s.haut + 24, r.y0 + 1), y1 = std::min(s.bas - 56, r.y1 - 1);
        if (x0 > x1 || y0 > y1) return false;
        const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        int best = -1;
        for (int px = x0; px <= x1; px += 8)
            for (int py = y0; py <= y1; py += 8) {
                const int d = std::abs(px - mx) + std::abs(py - my);
                if ((best < 0 || d < best) && libre(px, py)) best = d, x = px, y = py;
            }
        return best >= 0;
    }
    void satisfait(const RegleCellule& r) {
        Joueur& j = *joueur();
        const int d = r.zone - 46;
        switch (r.besoin) {
        case Besoin::Nettoye:
            for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
                e->setVie(0);
            break;
        case Besoin::DrapeauNul:
            j.setCoffre(d, r.valeur, 0);
            break;
        case Besoin::DrapeauUn:
            j.setCoffre(d, r.valeur, 1);
            break;
        case Besoin::Medaillon:
            j.trouveMedaillon(r.valeur);
            break;
        case Besoin::Objet:
            j.trouveObjet(r.valeur, 1);
            break;
        case Besoin::Coeur:
            j.setCoeur(r.valeur);
            break;
        case Besoin::EnnemiBattu:
            j.setEnnemi(r.valeur);
            break;
        case Besoin::AvancePlus:
            j.setAvancement(r.valeur + 1);
            break;
        case Besoin::Cristal:
            j.setCristal(r.valeur);
            break;
        case Besoin::EpeePlus:
            j.setEpee(r.valeur + 1);
            break;
        case Besoin::BouclierPlus:
            j.setBouclier(r.valeur + 1);
            break;
        case Besoin::TuniquePlus:
            j.setTunique(r.valeur + 1);
            break;
        default: // held from the start
            break;
        }
        for (int f : r.drapeaux)
            j.setCoffre(d, f, 1);
        for (const auto& t : r.torches)
            monde()->setValeur(t.first * 16, t.second * 16, r.tuileTorche, 1);
    }
    void pose(int x, int y) {
        joueur()->setX(x);
        joueur()->setY(y);
        monde()->detRegion(zoneEssayee);
    }
    int zoneEssayee = 0; // the zone of the rule being tried
    // What keeps the rule from acting, empty when it acts.
    std::string essaie(const RegleCellule& r) {
        std::ostringstream pb;
        demarre();
        zoneEssayee = r.zone;
        const Monde::Rectangle s = Monde::salle(r.zone, r.gauche, r.haut);
        if (r.zone == 57) joueur()->setEpee(5);
        histoire(*joueur(), r);
        if (r.ferme) satisfait(r);
        va(79, 100, 100);
        va(r.zone, 100, 100);
        jeu->setText(false);
        if (s.droite > monde()->getLargeur() || s.bas > monde()->getHauteur())
            return "the room lies beyond the map";
        if (r.cx < 0 || r.cx * 16 >= monde()->getLargeur() || r.cy * 16 >= monde()->getHauteur())
            return "its cell lies beyond the map";
        int x = 0, y = 0;
        if (!place(r, s, x, y)) return "no free floor where the hero must stand";
        if (r.ferme) { // the hero comes in through the door the rule shuts
            const bool v = r.kind == 1 || r.kind == 3;
            const int ax = r.tx * 16, ay = r.ty * 16;
            const int ox = v ? (ax > s.gauche + 16 ? ax + 48 : ax - 64) : ax;
            const int oy = v ? ay : (ay > s.haut + 16 ? ay + 40 : ay - 72);
            const Monde::Rectangle o = Monde::salle(r.zone, ox, oy + 8);
            RegleCellule tout = r;
            tout.x0 = tout.y0 = -1;
            tout.x1 = tout.y1 = 1 << 20;
            int px = 0, py = 0;
            if (place(tout, o, px, py)) pose(px, py);
        }
        pose(x, y);
        if (monde()->regionValue(0) != r.gauche || monde()->regionValue(1) != r.haut)
            return "the hero's place is in another room";
        jeu->testAnim();
        if (r.ferme) {
            if (sol(r.cx, r.cy) != r.apres) pb << "the door did not shut, cell shows " << sol(r.cx, r.cy);
            return pb.str();
        }
        if (r.avant && sol(r.cx, r.cy) != r.avant) {
            pb << "cell " << r.cx << "," << r.cy << " shows " << sol(r.cx, r.cy) << ", not "
               << r.avant;
            return pb.str();
        }
        // Block rooms are solved push by push in the population's block test.
        if (r.blocs) return "";
        const int avant = sol(r.cx, r.cy);
        satisfait(r);
        jeu->testAnim();
        jeu->testAnim();
        const int apres = sol(r.cx, r.cy);
        if (r.apres ? apres != r.apres : apres == avant)
            pb << "cell " << r.cx << "," << r.cy << " still shows " << apres;
        return pb.str();
    }
};

} // namespace

TEST_F(ReglesCellules, EveryRuleActsOnItsCellOnceItsConditionHolds) {
    const std::vector<RegleCellule> regles = reglesCellules();
    ASSERT_GT(regles.size(), 150u);
    std::set<Cas> vus;
    for (const RegleCellule& r : regles) {
        const Cas c{r.zone, r.gauche, r.haut, r.quoi};
        SCOPED_TRACE(testing::Message() << r.zone << " (" << r.gauche << ", " << r.haut << ") "
                                        << r.quoi);
        vus.insert(c);
        const std::string pb = essaie(r);
        auto attente = EN_ATTENTE.find(c);
        if (attente == EN_ATTENTE.end())
            EXPECT_EQ(pb, "");
        else
            EXPECT_NE(pb, "") << "acts now: take it off the waiting list (" << attente->second << ")";
    }
    for (const auto& a : EN_ATTENTE)
        EXPECT_TRUE(vus.count(a.first)) << std::get<0>(a.first) << " " << std::get<3>(a.first);
}
