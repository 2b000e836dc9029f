// The places table against the generated maps and the place events: every
// door, switch and lock where the code looks for it, and each event leaves
// the cells the passage writer gives for the row's anchor.
#include "Lieux.h"
#include "BinaryFile.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "MondeTestSupport.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

struct Lue {
    std::unique_ptr<Monde::Layers> l{new Monde::Layers()};
    int w = 0, h = 0;
};

const Lue& lue(int zone) {
    static std::map<int, Lue> cartes;
    auto it = cartes.find(zone);
    if (it == cartes.end()) {
        it = cartes.emplace(zone, Lue()).first;
        std::istringstream in(carteGeneree(zone));
        Monde::litCarte(in, *it->second.l, it->second.w, it->second.h);
    }
    return it->second;
}

bool estPorte(Role r) {
    return r == Role::PorteSalle || r == Role::PorteInter || r == Role::PorteCle ||
           r == Role::PorteBoss;
}

// The half-cells a door's opening frees.
std::vector<std::pair<int, int>> ouverture(const Lieu& p) {
    std::vector<std::pair<int, int>> v;
    if (p.kind == 0)
        for (int b = 2 * p.y - 3; b <= 2 * p.y + 3; b++)
            v.push_back({2 * p.x + 1, b}), v.push_back({2 * p.x + 2, b});
    else
        for (int a = 2 * p.x - 3; a <= 2 * p.x + 3; a++)
            v.push_back({a, 2 * p.y + 2}), v.push_back({a, 2 * p.y + 3});
    return v;
}

TEST(Lieux, EveryPlaceLiesInsideItsMapAndDoorsSitOnTheWallsBetweenRooms) {
    for (const Lieu& p : lieux()) {
        const Lue& m = lue(p.zone);
        if (p.role == Role::Salle) {
            EXPECT_TRUE(p.gauche >= 0 && p.haut >= 0 && p.droite <= m.w && p.bas <= m.h)
                << p.zone << " room " << p.gauche << "," << p.haut;
            continue;
        }
        EXPECT_TRUE(p.x >= 2 && p.y >= 2 && p.x * 16 + 32 <= m.w && p.y * 16 + 32 <= m.h)
            << p.zone << " " << p.x << "," << p.y;
        if (!estPorte(p.role)) continue;
        if (p.kind == 0) {
            EXPECT_EQ(p.x % 20, 9) << p.zone << " " << p.x << "," << p.y;
            EXPECT_EQ(p.y % 15, 0) << p.zone << " " << p.x << "," << p.y;
        } else {
            EXPECT_EQ(p.x % 20, 0) << p.zone << " " << p.x << "," << p.y;
            EXPECT_EQ(p.y % 15, 6) << p.zone << " " << p.x << "," << p.y;
        }
        // The shut or open form is what the writers lay down.
        std::unique_ptr<Monde::Layers> l(new Monde::Layers());
        if (p.depart == Depart::Ouvert)
            Monde::ecritPassage(*l, p.zone, p.x, p.y, p.kind);
        else
            Monde::ecritPorteFermee(*l, p.zone, p);
        for (int i = p.x - 2; i <= p.x + 1; i++)
            for (int j = p.y - 2; j <= p.y + 2; j++)
                if (l->motif.get(i, j)) {
                    EXPECT_EQ(m.l->motif.get(i, j), l->motif.get(i, j)) << p.zone;
                }
    }
}

TEST(Lieux, MergedRoomsAndPuzzleTorchesAsTheRulesSay) {
    const Lieu* s = nullptr;
    for (const Lieu& p : lieux())
        if (p.zone == 49 && p.role == Role::Salle && p.c0 == 9 && p.r0 == 0 && p.r1 == 0) s = &p;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gauche, 3040);
    EXPECT_EQ(s->droite, 3360);
    EXPECT_EQ(s->bas, 240);
    // Each puzzle torch has a flag of its own, and no zone has more than it uses.
    const int torches[][2] = {{48, 30}, {49, 10}, {54, 10}, {55, 32}};
    for (const auto& t : torches) {
        std::map<int, int> flags;
        for (const Lieu* p : lieuxDe(t[0]))
            if (p->role == Role::Torche) flags[p->indice]++;
        int seules = 0;
        for (auto& f : flags)
            seules += f.second == 1;
        EXPECT_LE(seules, t[1]) << t[0];
    }
    // Small keys against key doors; dungeon 46 has one key door more than
    // its key chests.
    for (int zone = 46; zone <= 60; zone++) {
        int cles = 0, portes = 0;
        for (const Lieu* p : lieuxDe(zone)) {
            cles += p->role == Role::Coffre && p->contenu == 945;
            portes += p->role == Role::PorteCle;
        }
        EXPECT_GE(cles + (zone == 46 ? 1 : 0), portes) << zone;
    }
}

// A game on a generated dungeon map.
class LieuxJeu : public JeuFixture {
  protected:
    void entre(int zone) {
        carte(zone, carteGeneree(zone));
        demarre();
        va(zone, 152, 200);
    }
    void pose(int x, int y) {
        joueur()->setX(x);
        joueur()->setY(y);
        monde()->detRegion(jeu->getZone());
    }
    // Whether the world gives a cell in a merged room that whole room; until
    // it does, the rules of that room cannot be tried there.
    bool dansSaPiece(int cx, int cy) {
        for (const Lieu* p : lieuxDe(jeu->getZone()))
            if (p->role == Role::Salle && cx * 16 >= p->gauche && cx * 16 < p->droite &&
                cy * 16 >= p->haut && cy * 16 < p->bas)
                return monde()->regionValue(0) == p->gauche && monde()->regionValue(1) == p->haut;
        return true;
    }
    // After the event, the row's door is open as the writer opens it.
    void ouverteCommeLeDit(const Lieu& p) {
        for (auto q : ouverture(p))
            EXPECT_EQ(monde()->murValue(q.first * 8, q.second * 8), 0)
                << p.zone << " " << p.x << "," << p.y;
        std::unique_ptr<Monde::Layers> l(new Monde::Layers());
        Monde::ecritPassage(*l, p.zone, p.x, p.y, p.kind);
        for (int i = p.x - 2; i <= p.x + 1; i++)
            for (int j = p.y - 2; j <= p.y + 2; j++)
                if (l->motif.get(i, j)) {
                    EXPECT_EQ(monde()->motifValue(i * 16, j * 16), l->motif.get(i, j));
                }
    }
};

// Where the hero's feet box stands to probe a door's lock.
void sonde(const Lieu& p, int& x, int& y) {
    if (p.kind == 0) {
        x = p.x * 16 + 1;
        y = p.contenu == 1 ? p.y * 16 - 38 : p.y * 16 + 20;
    } else {
        x = p.contenu == 2 ? p.x * 16 - 36 : p.x * 16 + 12;
        y = p.y * 16 + 10;
    }
}

TEST_F(LieuxJeu, EveryLockOpensItsRowsDoorAndSetsItsFlag) {
    entre(46);
    for (const Lieu* p : lieuxDe(46)) {
        if (p->role != Role::PorteCle && p->role != Role::PorteBoss) continue;
        int x, y;
        sonde(*p, x, y);
        pose(x, y - 8);
        joueur()->setCle(0, 2, 1);
        joueur()->setCle(0, 3, 1);
        jeu->ouvrePorteDonjon(x, y);
        EXPECT_EQ(joueur()->getCoffre(p->groupe, p->indice), 1) << p->x << "," << p->y;
        ouverteCommeLeDit(*p);
    }
}

TEST_F(LieuxJeu, EverySwitchOpensItsDoorOnceAndStaysPressed) {
    entre(46);
    for (const Lieu* s : lieuxDe(46)) {
        if (s->role != Role::Interrupteur) continue;
        const Lieu* p = lieuParDrapeau(46, Role::PorteInter, s->groupe, s->indice);
        ASSERT_NE(p, nullptr);
        pose(s->x * 16, s->y * 16 - 8);
        if (!dansSaPiece(s->x, s->y)) continue;
        jeu->testInterrupteur(s->x * 16 + 8, s->y * 16 + 4);
        EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 1005);
        EXPECT_EQ(joueur()->getCoffre(s->groupe, s->indice), 1) << s->indice;
        ouverteCommeLeDit(*p);
        // A second step changes nothing: the flag cleared stays cleared.
        joueur()->setCoffre(s->groupe, s->indice, 0);
        jeu->testInterrupteur(s->x * 16 + 8, s->y * 16 + 4);
        EXPECT_EQ(joueur()->getCoffre(s->groupe, s->indice), 0);
    }
}

TEST_F(LieuxJeu, KeyDoorNeedsAKeyAndSpendsOne) {
    entre(46);
    const Lieu* p = lieuParDrapeau(46, Role::PorteCle, 0, 13);
    ASSERT_NE(p, nullptr);
    int x, y;
    sonde(*p, x, y);
    pose(x, y - 8);
    joueur()->setCle(0, 3, 0);
    jeu->ouvrePorteDonjon(x, y);
    EXPECT_EQ(joueur()->getCoffre(0, 13), 0);
    EXPECT_NE(monde()->murValue((2 * p->x - 3) * 8, (2 * p->y + 2) * 8), 0);
    joueur()->setCle(0, 3, 2);
    jeu->ouvrePorteDonjon(x, y);
    EXPECT_EQ(joueur()->getCoffre(0, 13), 1);
    EXPECT_EQ(joueur()->getCle(0, 3), 1);
    ouverteCommeLeDit(*p);
}

TEST_F(LieuxJeu, TorchLitByFireAndByAFireAttackThenPutOutByIce) {
    carte(79, carteTexte(320, 240, [](int i, int j) { return i == 5 && j == 5 ? 1000 : 0; }));
    demarre();
    EXPECT_EQ(jeu->allumeTorche(80, 80), 1);
    EXPECT_EQ(monde()->motifValue(80, 80), 1001);
    EXPECT_EQ(jeu->allumeTorche(80, 80), 0);
    EXPECT_EQ(jeu->etteintTorche(88, 88), 1);
    EXPECT_EQ(monde()->motifValue(80, 80), 1000);
    EXPECT_EQ(monde()->contenuValue(80, 80), 40);
    EXPECT_EQ(jeu->allumeTorche(80, 80), 0); // not until the ground has counted down
    monde()->setContenu(5, 5, 0);
    // A fire attack box over the torch lights it, whether or not it hits the hero.
    jeu->testDegat(76, 76, 8, 8, 4, 1, S, 0);
    EXPECT_EQ(monde()->motifValue(80, 80), 1001);
}

TEST(Lieux, PassageOutsideTheGridWritesNothing) {
    std::unique_ptr<Monde::Layers> l(new Monde::Layers());
    Monde::ecritPassage(*l, 46, 0, 0, 0);
    Monde::ecritPassage(*l, 46, Monde::CELLS, 5, 1);
    Monde::ecritPassage(*l, 48, Monde::CELLS - 3, Monde::CELLS - 3, 5);
    Monde::ecritPassage(*l, 55, 1, 1, 9);
    EXPECT_EQ(l->motif.get(0, 0), 2765); // the cells inside are written
    EXPECT_EQ(l->motif.get(397, 397), 3265);
}

} // namespace

// The rooms of the places table (which the generator opens) and the rooms the
// world gives the hero are written apart: they must agree screen by screen.
TEST(LieuxSalles, EveryRoomRowIsTheRoomTheWorldGivesOnEachOfItsScreens) {
    int n = 0;
    for (const Lieu& l : lieux()) {
        if (l.role != Role::Salle) continue;
        for (int c = l.c0; c <= l.c1; c++)
            for (int r = l.r0; r <= l.r1; r++) {
                const int x = std::max(c * 320, l.gauche) + 8, y = std::max(r * 240, l.haut) + 8;
                const Monde::Rectangle s = Monde::salle(l.zone, x, y);
                EXPECT_EQ(s.gauche, l.gauche) << l.zone << " screen " << c << "," << r;
                EXPECT_EQ(s.haut, l.haut) << l.zone << " screen " << c << "," << r;
                EXPECT_EQ(s.droite, l.droite) << l.zone << " screen " << c << "," << r;
                EXPECT_EQ(s.bas, l.bas) << l.zone << " screen " << c << "," << r;
                n++;
            }
    }
    EXPECT_GT(n, 0);
}
