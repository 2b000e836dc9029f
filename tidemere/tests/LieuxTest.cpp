// The places table against the generated maps and the place events: every
// door, switch and lock where the code looks for it, and each event leaves
// the cells the passage writer gives for the row's anchor.
#include "Lieux.h"
#include "Audio.h"
#include "BinaryFile.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Keyboard.h"
#include "Poissons.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "JeuTerrain.h"
#include "Joueur.h"
#include "Monde.h"
#include "MondeTestSupport.h"
#include "Texte.h"

#include <algorithm>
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
            // Centred in its wall: rooms shifted by half a screen centre theirs there.
            const int g = Monde::salle(p.zone, p.x * 16, p.y * 16 - 16).gauche / 16;
            EXPECT_TRUE(p.x % 20 == 9 || (p.x - g) % 20 == 9) << p.zone << " " << p.x << "," << p.y;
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

// Signs and counters are solid sign tiles, read from the free cell below, and
// say a text the table serves.
TEST(Lieux, SignsAndCountersAreSolidSignTilesWithAServedText) {
    struct Lu {
        int zone, x, y, texte;
    };
    std::vector<Lu> v;
    for (const Lieu& p : lieux())
        if (p.role == Role::Panneau || p.role == Role::Comptoir)
            v.push_back(Lu{p.zone, p.x, p.y, p.contenu});
    for (const Monde::CelluleTexte& c : Monde::cellulesTextes())
        v.push_back(Lu{c.zone, c.i, c.j, 0});
    ASSERT_FALSE(v.empty());
    for (const Lu& p : v) {
        const Lue& m = lue(p.zone);
        const std::string ou =
            std::to_string(p.zone) + ": " + std::to_string(p.x) + "," + std::to_string(p.y);
        EXPECT_TRUE(isPanneau(m.l->motif.get(p.x, p.y))) << ou;
        for (int q = 0; q < 4; q++)
            EXPECT_NE(m.l->mur.get(2 * p.x + q % 2, 2 * p.y + q / 2), 0) << ou;
        EXPECT_EQ(m.l->mur.get(2 * p.x, 2 * p.y + 2), 0) << ou;
        if (p.texte == 0) continue; // a counter takes its trader's text at population
        EXPECT_EQ(m.l->contenu.get(p.x, p.y), p.texte) << ou;
        Texte texte(nullptr);
        texte.setTexte(p.texte, 8, 152, 304, 80, true, false, 30);
        EXPECT_FALSE(texte.getTexteAffiche().empty()) << ou << " text " << p.texte;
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
    // Each puzzle torch has a flag of its own, and each zone as many as its
    // puzzles use.
    const struct {
        int zone, n;
        int plages[2][2]; // the puzzle flags, as ranges
    } torches[] = {{48, 30, {{31, 60}, {0, -1}}},
                   {49, 10, {{11, 12}, {19, 26}}},
                   {54, 10, {{25, 34}, {0, -1}}},
                   {55, 32, {{23, 54}, {0, -1}}}};
    for (const auto& t : torches) {
        std::map<int, int> flags;
        for (const Lieu* p : lieuxDe(t.zone))
            for (const auto& r : t.plages)
                if (p->role == Role::Torche && p->indice >= r[0] && p->indice <= r[1])
                    flags[p->indice]++;
        EXPECT_EQ(int(flags.size()), t.n) << t.zone;
        for (auto& f : flags)
            EXPECT_EQ(f.second, 1) << t.zone << " flag " << f.first;
    }
    // Small keys, in chests or appearing, against key doors: dungeon 46 has
    // every key door its key; 47 has two doors more than key chests, and the casino's keys
    // come from its games.
    const std::map<int, int> manque = {{47, 2}, {58, 5}};
    for (int zone = 46; zone <= 60; zone++) {
        int cles = 0, portes = 0;
        for (const Lieu* p : lieuxDe(zone)) {
            cles += (p->role == Role::Coffre || p->role == Role::Apparition) && p->contenu == 945;
            portes += p->role == Role::PorteCle;
        }
        auto m = manque.find(zone);
        EXPECT_GE(cles + (m == manque.end() ? 0 : m->second), portes) << zone;
    }
}

// Walk code of a cell of a generated map: the worst of its quarters.
int marche(const Lue& m, int cx, int cy) {
    int w = 0;
    for (int q = 0; q < 4; q++)
        w = std::max(w, std::abs(m.l->mur.get(2 * cx + q % 2, 2 * cy + q / 2)));
    return w;
}

TEST(Lieux, StairsLandInARoomOnFreeFloorThatFiresNoStairNorPad) {
    int n = 0;
    for (const Lieu& p : lieux()) {
        if (p.role != Role::EscalierHaut && p.role != Role::EscalierBas) continue;
        const Lue& m = lue(p.zone);
        EXPECT_EQ(m.l->motif.get(p.x, p.y), p.kind) << p.zone << " " << p.x << "," << p.y;
        if (p.cible != p.zone) continue; // leaves the zone
        n++;
        const int x = p.versX, y = p.versY;
        ASSERT_TRUE(x >= 0 && y >= 0 && x + 16 <= m.w && y + 24 <= m.h) << p.zone;
        const Monde::Rectangle r = Monde::salle(p.zone, x, y + 8);
        EXPECT_TRUE(x >= r.gauche && x + 16 <= r.droite && y + 8 >= r.haut && y + 24 <= r.bas)
            << p.zone << " " << x << "," << y;
        for (int cx = x / 16; cx <= (x + 15) / 16; cx++)
            for (int cy = (y + 8) / 16; cy <= (y + 23) / 16; cy++)
                EXPECT_EQ(marche(m, cx, cy), 0) << p.zone << " " << cx << "," << cy;
        const int haut = m.l->motif.get(x / 16, (y + 15) / 16);
        const int bas = m.l->motif.get(x / 16, (y + 16) / 16);
        for (const Lieu* q : lieuxDe(p.zone)) {
            if (q->role == Role::EscalierHaut) {
                EXPECT_NE(haut, q->kind) << p.zone;
            }
            if (q->role == Role::EscalierBas) {
                EXPECT_NE(bas, q->kind) << p.zone;
            }
        }
        EXPECT_NE(m.l->motif.get((x + 8) / 16, (y + 8) / 16), 3417) << p.zone;
    }
    EXPECT_GT(n, 0);
}

// Liftables and colour blocks stand inside their maps, off the walls.
TEST(Lieux, LiftablesAndColourBlocksStandInTheirRooms) {
    std::vector<Monde::PlaceTuile> v = Monde::soulevables();
    const std::vector<Monde::PlaceTuile> b = Monde::blocsCouleur();
    v.insert(v.end(), b.begin(), b.end());
    for (const Monde::PlaceTuile& s : v) {
        const Lue& m = lue(s.zone);
        ASSERT_TRUE(s.x >= 0 && s.y >= 0 && s.x < m.w && s.y < m.h) << s.zone;
        EXPECT_EQ(m.l->motif.get(s.x / 16, s.y / 16), s.tile) << s.zone << " " << s.x << "," << s.y;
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

class LieuxDonjon : public LieuxJeu, public ::testing::WithParamInterface<int> {};

TEST_P(LieuxDonjon, EveryLockOpensItsRowsDoorAndSetsItsFlag) {
    const int zone = GetParam();
    if (zone == 58) return; // a dungeon only once the story says so
    entre(zone);
    if (zone == 57) joueur()->setEpee(5); // the castle is a dungeon from then on
    for (const Lieu* p : lieuxDe(zone)) {
        if (p->role != Role::PorteCle && p->role != Role::PorteBoss) continue;
        int x, y;
        sonde(*p, x, y);
        pose(x, y - 8);
        joueur()->setCle(zone - 46, 2, 1);
        joueur()->setCle(zone - 46, 3, 1);
        jeu->ouvrePorteDonjon(x, y);
        EXPECT_EQ(joueur()->getCoffre(p->groupe, p->indice), 1) << p->x << "," << p->y;
        ouverteCommeLeDit(*p);
    }
}

TEST_P(LieuxDonjon, EverySwitchOpensItsDoorOnceAndStaysPressed) {
    const int zone = GetParam();
    entre(zone);
    for (const Lieu* s : lieuxDe(zone)) {
        if (s->role != Role::Interrupteur || s->groupe < 0 || s->kind != 0) continue;
        const Lieu* p = lieuParDrapeau(zone, Role::PorteInter, s->groupe, s->indice);
        ASSERT_NE(p, nullptr) << zone << " " << s->indice;
        pose(s->x * 16, s->y * 16 - 8);
        ASSERT_TRUE(dansSaPiece(s->x, s->y)) << zone << " " << s->indice;
        if (lieuEn(zone, Role::Apparition, s->x, s->y)) { // it appears once the room is cleared
            EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 3084) << zone << " " << s->indice;
            for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
                if (e->getX() >= monde()->regionValue(0) && e->getX() < monde()->regionValue(2) &&
                    e->getY() >= monde()->regionValue(1) && e->getY() < monde()->regionValue(3))
                    e->setVie(0);
            jeu->testAnim();
        }
        EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 1004) << zone << " " << s->indice;
        int avant[64];
        for (int i = 0; i < 64; i++)
            avant[i] = joueur()->getCoffre(s->groupe, i);
        jeu->testInterrupteur(s->x * 16 + 8, s->y * 16 + 4);
        EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 1005);
        EXPECT_EQ(joueur()->getCoffre(s->groupe, s->indice), 1) << s->indice;
        for (int i = 0; i < 64; i++) // a switch fires its own rule alone
            if (i != s->indice) {
                EXPECT_EQ(joueur()->getCoffre(s->groupe, i), avant[i])
                    << zone << " switch " << s->indice << " flag " << i;
            }
        ouverteCommeLeDit(*p);
        const Lieu* m = lieuParDrapeau(zone, Role::Marque, s->groupe, s->indice);
        if (m) {
            EXPECT_EQ(monde()->contenuValue(m->x * 16, m->y * 16), 51) << zone;
        }
        // A second step changes nothing: the flag cleared stays cleared.
        joueur()->setCoffre(s->groupe, s->indice, 0);
        jeu->testInterrupteur(s->x * 16 + 8, s->y * 16 + 4);
        EXPECT_EQ(joueur()->getCoffre(s->groupe, s->indice), 0);
    }
}

// The caves' switches open their doors as they go down, the doors the next
// load opens again from the same rows.
TEST_F(LieuxJeu, EveryCaveSwitchOpensItsDoorAtOnceAndTheReloadKeepsIt) {
    for (int zone : {63, 67, 68}) {
        SCOPED_TRACE(zone);
        entre(zone);
        const Lieu* s = nullptr;
        for (const Lieu* l : lieuxDe(zone))
            if (l->role == Role::Interrupteur) s = l;
        ASSERT_NE(s, nullptr);
        const Lieu* p = lieuParDrapeau(zone, Role::PorteInter, s->groupe, s->indice);
        ASSERT_NE(p, nullptr);
        int fermees = 0;
        for (auto q : ouverture(*p))
            fermees += monde()->murValue(q.first * 8, q.second * 8) != 0;
        EXPECT_GT(fermees, 0) << "the door stands open before its switch";
        EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 1004);
        pose(s->x * 16, s->y * 16 - 8);
        jeu->testInterrupteur(s->x * 16 + 8, s->y * 16 + 4);
        EXPECT_EQ(joueur()->getCoffre(s->groupe, s->indice), 1);
        EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 1005);
        ouverteCommeLeDit(*p);
        monde()->chargeMap(zone);
        EXPECT_EQ(monde()->motifValue(s->x * 16, s->y * 16), 1005);
        ouverteCommeLeDit(*p);
    }
}

// A switch rule holds only where all its conditions do; a hero on the line
// between two rules sets the flag of one of them.
TEST_F(LieuxJeu, SwitchRulesTestEveryConditionOfTheirRoom) {
    const struct {
        int zone, hx, hy, px, py;
        int drapeau; // -1 none
    } cas[] = {
        {48, 2944, 296, 2952, 316, 27},  {48, 2944, 776, 2952, 796, 28},
        {48, 3264, 776, 3272, 796, 29},  {48, 3584, 536, 3592, 556, 30},
        {48, 3200, 776, 3208, 796, 29},  {48, 3100, 600, 3108, 620, -1},
        {51, 3300, 800, 3308, 860, 15},  {51, 3300, 800, 3308, 864, 16},
        {46, 360, 560, 368, 580, 5},     {46, 360, 592, 368, 612, 6},
    };
    for (const auto& c : cas) {
        entre(c.zone);
        pose(c.hx, c.hy);
        const int d = c.zone - 46;
        for (int i = 0; i < 64; i++)
            joueur()->setCoffre(d, i, 0);
        monde()->setValeur(c.px, c.py, 1004, 0);
        jeu->testInterrupteur(c.px, c.py);
        for (int i = 1; i < 64; i++)
            EXPECT_EQ(joueur()->getCoffre(d, i), i == c.drapeau ? 1 : 0)
                << c.zone << " hero " << c.hx << "," << c.hy << " flag " << i;
    }
}

// A small key taken from a chest sets the flag the corrections empty that
// chest by, wherever the chest stands.
TEST_F(LieuxJeu, EverySmallKeyChestIsEmptiedByTheFlagItsKeySets) {
    for (int zone = 46; zone <= 60; zone++) {
        if (zone == 57 || zone == 58) continue;
        entre(zone);
        for (const Lieu* c : lieuxDe(zone)) {
            if (c->contenu != 945) continue;
            const int flag = c->role == Role::Coffre ? (c->kind == 3 ? c->indice : -2)
                             : c->role == Role::Apparition ? (c->kind >= 0 ? c->kind : c->indice)
                                                           : -2;
            if (flag == -2) continue;
            pose(c->x * 16, c->y * 16 + 16);
            for (int i = 0; i < 64; i++)
                joueur()->setCoffre(zone - 46, i, 0);
            jeu->finTexte(945);
            int mis = -1;
            for (int i = 0; i < 64; i++)
                if (joueur()->getCoffre(zone - 46, i)) mis = i;
            EXPECT_EQ(mis, flag) << zone << " chest " << c->x << "," << c->y;
        }
    }
}

// Dungeon 46's fifth key chest: its key sets flag 21, and the zone read again
// shows the chest opened, with nothing more to give.
TEST_F(LieuxJeu, TheFifthKeyChestOfDungeonFortySixStaysOpenedOnReload) {
    const Lieu* c = lieuParDrapeau(46, Role::Coffre, 0, 21);
    ASSERT_NE(c, nullptr);
    entre(46);
    carte(79, carteUnie(320, 240, 0));
    const int x = c->x * 16, y = c->y * 16 + 8;
    pose(x, y);
    EXPECT_EQ(monde()->motifValue(c->x * 16, c->y * 16), 303);
    joueur()->setDirection(N);
    jeu->lire();
    ASSERT_TRUE(jeu->getText());
    jeu->finTexte(945);
    EXPECT_EQ(joueur()->getCle(0, 3), 1);
    EXPECT_EQ(joueur()->getCoffre(0, 21), 1);
    va(79);
    va(46, x, y);
    EXPECT_EQ(monde()->motifValue(c->x * 16, c->y * 16), 304);
    EXPECT_EQ(monde()->contenuValue(c->x * 16, c->y * 16), 0);
    jeu->setText(false);
    jeu->lire();
    EXPECT_FALSE(jeu->getText());
    EXPECT_EQ(joueur()->getCle(0, 3), 1);
}

// The dungeons read again after their flags, hearts and items changed: each
// case sets its state on a fresh map, corrects it and reads one cell.
TEST_F(LieuxJeu, DungeonCorrectionsWriteTheirCellsByState) {
    struct Etat {
        char sorte; // 'f' flag of the dungeon, 'g' flag of group 15, 'c' heart, 'o' item
                    // level, 'a' progress, 'b' shield, 't' tunic, 'e' enemy kind beaten
        int i, v;
    };
    const struct {
        int zone;
        std::vector<Etat> etat;
        int cx, cy, sol;
    } cas[] = {
        {47, {}, 349, 37, -1},
        {47, {{'c', 1, 1}}, 349, 37, 3084},
        {48, {{'f', 14, 1}}, 184, 4, 1004},
        {48, {{'f', 14, 1}, {'f', 20, 1}}, 184, 4, 1005},
        {48, {}, 124, 33, 1004},
        {48, {}, 126, 42, 1005},
        {48, {}, 129, 34, 3262},
        {48, {{'f', 61, 1}}, 129, 34, -1},
        {48, {{'f', 35, 1}}, 69, 37, 3084},
        {48, {{'f', 35, 1}}, 66, 33, 1001},
        {48, {{'f', 35, 1}}, 63, 41, 1000},
        {48, {{'f', 35, 1}, {'f', 36, 1}}, 69, 37, 303},
        {48, {{'f', 35, 1}, {'f', 36, 1}, {'f', 13, 1}}, 69, 37, 304},
        {48, {{'c', 2, 1}}, 289, 40, 3417},
        {50, {{'f', 24, 1}}, 84, 49, 303},
        {50, {{'f', 24, 1}, {'f', 6, 1}}, 84, 49, 304},
        {51, {{'c', 5, 1}}, 250, 25, 2076},
        {52, {{'f', 22, 1}}, 130, 52, 3980},
        {52, {{'c', 6, 1}}, 248, 32, 3979},
        {55, {{'c', 9, 1}}, 65, 38, 3417},
        {55, {{'o', 17, 1}}, 70, 197, 5878},
        {57, {{'o', 19, 4}}, 62, 5, -1},
        {57, {{'o', 19, 5}}, 62, 5, 6290},
        // The castle: the vault door past progress 6, shut while the instrument
        // is missing; the curtains' passage past 9, shut from 31 to 33 only.
        {57, {{'a', 0, 6}}, 100, 171, 6200},
        {57, {{'a', 0, 7}}, 100, 171, 6166},
        {57, {{'a', 0, 31}}, 100, 171, 6200},
        {57, {{'a', 0, 34}}, 100, 171, 6200},
        {57, {{'a', 0, 35}}, 100, 171, 6166},
        {57, {{'a', 0, 9}}, 109, 165, -1},
        {57, {{'a', 0, 10}}, 109, 165, 6228},
        {57, {{'a', 0, 33}}, 109, 165, -1},
        {57, {{'a', 0, 34}}, 109, 165, 6228},
        {57, {}, 110, 170, 6329},
        {57, {{'a', 0, 32}}, 110, 171, 303},
        {57, {{'a', 0, 32}, {'o', 13, 1}}, 110, 171, 304},
        {57, {{'a', 0, 35}}, 110, 171, 304},
        {57, {}, 88, 37, 303},
        {57, {{'b', 0, 1}}, 88, 37, 304},
        {57, {{'b', 0, 1}}, 90, 37, 304},
        {57, {}, 92, 37, 303},
        {57, {{'g', 29, 1}}, 92, 37, 304},
        {57, {{'g', 30, 1}}, 94, 37, 304},
        {57, {{'f', 5, 1}}, 5, 233, 6137},
        {57, {{'f', 6, 1}}, 72, 233, 6137},
        {57, {{'f', 7, 1}}, 40, 231, 6166},
        {57, {{'f', 7, 1}}, 60, 231, 6166},
        {57, {}, 160, 21, -1},
        {57, {{'e', 50, 1}}, 169, 15, 6030},
        {57, {{'e', 50, 1}}, 160, 21, 6042},
        {57, {{'e', 50, 1}}, 160, 36, 6042},
        {57, {{'e', 141, 1}}, 149, 15, -1}, // without the ranks
        // Treasures kept by a level above a threshold.
        {50, {{'t', 0, 1}}, 24, 4, 303},
        {50, {{'t', 0, 2}}, 24, 4, 304},
        {52, {{'o', 8, 1}}, 24, 19, 303},
        {52, {{'o', 8, 2}}, 24, 19, 304},
        {53, {{'o', 0, 4}}, 26, 4, 303},
        {53, {{'o', 0, 5}}, 26, 4, 304},
        {56, {{'b', 0, 2}}, 24, 79, 303},
        {56, {{'b', 0, 3}}, 24, 79, 304},
        {57, {{'t', 0, 2}}, 4, 124, 303},
        {57, {{'t', 0, 3}}, 4, 124, 304},
        {58, {{'b', 0, 3}}, 4, 34, 303},
        {58, {{'b', 0, 4}}, 4, 34, 304},
        {59, {{'t', 0, 3}}, 24, 49, 303},
        {59, {{'t', 0, 4}}, 24, 49, 304},
        // Zone 48's boss leaves three pits.
        {48, {{'c', 2, 1}}, 263, 3, 3265},
        {48, {{'c', 2, 1}}, 284, 4, 3265},
        {48, {{'c', 2, 1}}, 268, 20, 3278},
        // Torches whose door opens when they go out stay out; lit otherwise.
        {54, {}, 182, 50, 1001},
        {54, {{'f', 41, 1}}, 182, 50, 1000},
        {54, {{'f', 41, 1}}, 182, 54, 1000},
        {54, {{'f', 24, 1}}, 64, 33, 1000},
        // Doors that only a flag names.
        {47, {{'f', 10, 1}}, 160, 21, 2977},
        {53, {{'f', 21, 1}}, 229, 45, 5286},
        {54, {{'f', 52, 1}}, 80, 6, 5491},
        {60, {{'f', 9, 1}}, 89, 30, 6683},
        {60, {{'f', 15, 1}}, 109, 60, 6683},
        // Zone 47's chests written only opened: the block rooms' keys, the gloves.
        {47, {}, 204, 37, -1},
        {47, {{'f', 11, 1}}, 204, 37, 304},
        {47, {{'f', 13, 1}}, 334, 37, 304},
        {47, {}, 323, 67, -1},
        {47, {{'o', 8, 1}}, 323, 67, 304},
        // Special switches: zone 50's and 56's written pressed by their flag.
        {50, {{'f', 24, 1}}, 90, 52, 1005},
        {56, {}, 10, 100, 1004},
        {56, {{'f', 12, 1}}, 10, 100, 1005},
    };
    for (const auto& c : cas) {
        entre(c.zone);
        const int lu = lue(c.zone).l->motif.get(c.cx, c.cy); // as the file holds it
        for (const Etat& e : c.etat) {
            if (e.sorte == 'f') joueur()->setCoffre(c.zone - 46, e.i, e.v);
            if (e.sorte == 'c') joueur()->setCoeur(e.i);
            if (e.sorte == 'o') joueur()->trouveObjet(e.i, e.v);
            if (e.sorte == 'g') joueur()->setCoffre(15, e.i, e.v);
            if (e.sorte == 'a') joueur()->setAvancement(e.v);
            if (e.sorte == 'b') joueur()->setBouclier(e.v);
            if (e.sorte == 't') joueur()->setTunique(e.v);
            if (e.sorte == 'e') joueur()->setEnnemi(e.i);
        }
        monde()->chargeMap(c.zone);
        EXPECT_EQ(monde()->motifValue(c.cx * 16, c.cy * 16), c.sol < 0 ? lu : c.sol)
            << c.zone << " " << c.cx << "," << c.cy;
    }
    // A liftable that hides a switch shows it pressed by the switch's flag.
    for (const Lieu& p : lieux()) {
        if (p.role != Role::Marque) continue;
        entre(p.zone);
        EXPECT_EQ(monde()->contenuValue(p.x * 16, p.y * 16), 0) << p.zone;
        joueur()->setCoffre(p.groupe, p.indice, 1);
        monde()->chargeMap(p.zone);
        EXPECT_EQ(monde()->contenuValue(p.x * 16, p.y * 16), 51) << p.zone;
    }
    // Torch puzzle doors open only with every torch of their puzzle lit.
    const Lieu porte{49, Role::PorteSalle, 220, 6, 1, -1, -1, Depart::Ferme, 0, 0, 0, 0, 0,
                     0, 0, 0, 0, 0, 0, 0};
    entre(49);
    for (int i = 19; i <= 25; i++)
        joueur()->setCoffre(3, i, 1);
    monde()->chargeMap(49);
    int ferme = 0;
    for (auto q : ouverture(porte))
        ferme += monde()->murValue(q.first * 8, q.second * 8) != 0;
    EXPECT_GT(ferme, 0);
    joueur()->setCoffre(3, 26, 1);
    monde()->chargeMap(49);
    ouverteCommeLeDit(porte);
}

// Where a blast or a flame hits a cracked wall, and where the hero stands for
// it: in the room the crack faces.
void fissure(const Lieu& p, int& cx, int& cy, int& hx, int& hy) {
    const bool autre = p.contenu == 1 || p.contenu == 2;
    cx = p.x, cy = p.y;
    if (p.kind == 4) cy = autre ? p.y - 2 : p.y + 1;
    if (p.kind == 3) cx = autre ? p.x - 2 : p.x + 1, cy = p.y + 1;
    hx = cx * 16 + (p.kind == 3 ? (autre ? -48 : 48) : 0);
    hy = cy * 16 + (p.kind == 4 ? (autre ? -56 : 40) : p.kind == 8 ? 40 : 0);
}

TEST_F(LieuxJeu, EveryCrackedWallOpensByItsBlastAndSetsItsFlag) {
    int n = 0;
    for (const Lieu& p : lieux()) {
        if (p.role != Role::MurBombe && p.role != Role::MurBrule) continue;
        const std::string ou =
            std::to_string(p.zone) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
        if (p.zone == 57) continue; // a castle wall only once the story says so
        entre(p.zone);
        int cx, cy, hx, hy;
        fissure(p, cx, cy, hx, hy);
        pose(hx, hy);
        const int x = cx * 16 + 4, y = cy * 16 + 4;
        const int r = p.role == Role::MurBombe ? jeu->exploseMur(x, y) : jeu->allumeTorche(x, y);
        ASSERT_EQ(r, 1) << ou;
        n++;
        EXPECT_EQ(joueur()->getCoffre(p.groupe, p.indice), 1) << ou;
        int mis = 0; // its own flag alone, or the corrections open another wall
        for (int i = 0; i < 64; i++)
            mis += joueur()->getCoffre(p.groupe, i) != 0;
        EXPECT_EQ(mis, 1) << ou;
        std::unique_ptr<Monde::Layers> l(new Monde::Layers());
        Monde::ecritPassage(*l, p.zone, p.x, p.y, p.kind);
        for (int i = p.x - 3; i <= p.x + 4; i++)
            for (int j = p.y - 3; j <= p.y + 4; j++)
                if (l->motif.get(i, j)) {
                    EXPECT_EQ(monde()->motifValue(i * 16, j * 16), l->motif.get(i, j)) << ou;
                }
        // Back in the zone with the flag set, the corrections open it alike.
        const int flags = joueur()->getCoffre(p.groupe, p.indice);
        entre(p.zone);
        joueur()->setCoffre(p.groupe, p.indice, flags);
        monde()->corrigeMap(p.zone);
        for (int i = p.x - 3; i <= p.x + 4; i++)
            for (int j = p.y - 3; j <= p.y + 4; j++)
                if (l->motif.get(i, j)) {
                    EXPECT_EQ(monde()->motifValue(i * 16, j * 16), l->motif.get(i, j)) << ou;
                }
    }
    EXPECT_GE(n, 20);
}

INSTANTIATE_TEST_SUITE_P(Donjons, LieuxDonjon, ::testing::Range(46, 61));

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

// Each dungeon shuts its doors with tiles of its own, the door on the side of
// the room it shuts; the room rules read these tiles at the same cell.
TEST(Lieux, ShutDoorsTakeTheirDungeonsTilesOnTheirSide) {
    struct Cas {
        int zone, kind, cote, tuile, cx, cy, codeHaut;
    };
    const Cas cas[] = {
        {46, 0, 0, 2815, 29, 30, 2}, {46, 1, 0, 2823, 40, 36, 2}, {48, 0, 0, 3187, 29, 30, 2},
        {48, 0, 1, 3191, 29, 28, 0}, {51, 1, 0, 5093, 40, 36, 2}, {51, 1, 2, 5099, 38, 36, 0},
        {54, 1, 2, 5539, 38, 36, 0}, {57, 0, 1, 6080, 29, 28, 0}, {57, 0, 1, 6196, 29, 223, 0},
        {60, 0, 1, 6733, 29, 88, 0},
    };
    for (const Cas& c : cas) {
        const int ty = c.kind == 0 ? (c.cote == 1 ? c.cy + 2 : c.cy) : c.cy;
        const int tx = c.kind == 1 && c.cote == 2 ? c.cx + 2 : c.cx;
        Lieu p{c.zone, Role::PorteSalle,
               tx,     ty,
               c.kind, -1,
               -1,     Depart::Ferme,
               c.cote, 0,
               0,      0,
               0,      0,
               0,      0,
               0,      0,
               0,      0};
        std::unique_ptr<Monde::Layers> l(new Monde::Layers());
        Monde::ecritPorteFermee(*l, c.zone, p);
        EXPECT_EQ(l->motif.get(c.cx, c.cy), c.tuile) << c.zone << " " << c.cx << "," << c.cy;
        EXPECT_EQ(l->motif.get(c.cx + 1, c.cy + 1), c.tuile + 3) << c.zone;
        EXPECT_EQ(l->mur.get(2 * c.cx, 2 * c.cy), c.codeHaut) << c.zone;
        EXPECT_TRUE(tuilePorteFermee(c.tuile)) << c.tuile;
    }
    // No open doorway of any zone takes a shut door's tile.
    for (int t : Monde::tuilesPassages())
        EXPECT_FALSE(tuilePorteFermee(t)) << "open doorway tile " << t;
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

// With every door of a dungeon shut, the hero still reaches every screen of
// it on foot: no key, switch or lock is ever behind the door it opens.
TEST(LieuxSalles, EveryScreenOfADungeonIsReachedWithEveryDoorShut) {
    for (int zone = 46; zone <= 60; zone++) {
        const Lue& m = lue(zone);
        const int w = m.w / 16, h = m.h / 16;
        std::vector<char> vu(size_t(w) * h, 0);
        auto libre = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h) return false;
            for (int q = 0; q < 4; q++)
                if (m.l->mur.get(2 * x + q % 2, 2 * y + q / 2) != 0) return false;
            return true;
        };
        std::vector<std::pair<int, int>> pile{{5, 5}};
        ASSERT_TRUE(libre(5, 5)) << zone;
        vu[5 * h + 5] = 1;
        while (!pile.empty()) {
            const auto c = pile.back();
            pile.pop_back();
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& e : d) {
                const int x = c.first + e[0], y = c.second + e[1];
                if (!libre(x, y) || vu[size_t(x) * h + y]) continue;
                vu[size_t(x) * h + y] = 1;
                pile.push_back({x, y});
            }
        }
        for (int sx = 0; sx < w / 20; sx++)
            for (int sy = 0; sy < h / 15; sy++) {
                bool atteint = false;
                for (int x = sx * 20; x < sx * 20 + 20 && !atteint; x++)
                    for (int y = sy * 15; y < sy * 15 + 15 && !atteint; y++)
                        atteint = vu[size_t(x) * h + y];
                EXPECT_TRUE(atteint) << zone << " screen " << sx << "," << sy;
            }
    }
}

namespace {

class SallesSpeciales : public LieuxJeu {
  protected:
    // The row's switch pressed by a hero standing on it in its room.
    void presse(int cx, int cy) {
        const Lieu* s = lieuEn(jeu->getZone(), Role::Interrupteur, cx, cy);
        ASSERT_NE(s, nullptr) << cx << "," << cy;
        EXPECT_NE(s->kind, 0);
        pose(cx * 16, cy * 16 - 8);
        jeu->testInterrupteur(cx * 16 + 8, cy * 16 + 4);
    }
    int sol(int cx, int cy) { return monde()->motifValue(cx * 16, cy * 16); }
    int drapeaux() {
        int n = 0;
        for (int i = 0; i < 64; i++)
            n += joueur()->getCoffre(jeu->getZone() - 46, i) != 0;
        return n;
    }
};

// Dungeon 46's two rooms put a liftable on one of their cells, and set no flag.
TEST_F(SallesSpeciales, DungeonFortySixPutsALiftableOnOneOfItsCells) {
    const struct {
        int cx, cy;
        std::vector<std::pair<int, int>> cases;
    } salles[] = {{10, 38, {{4, 32}, {15, 32}, {15, 42}}},
                  {345, 11, {{342, 7}, {345, 7}, {348, 7}, {351, 7}, {354, 7}, {357, 7}}}};
    for (const auto& s : salles) {
        entre(46);
        presse(s.cx, s.cy);
        EXPECT_EQ(sol(s.cx, s.cy), 1005);
        int poses = 0;
        for (auto c : s.cases)
            poses += sol(c.first, c.second) == 30;
        EXPECT_EQ(poses, 1) << s.cx;
        EXPECT_EQ(drapeaux(), 0);
    }
}

// Zone 48's statue room: with both lower switches down, any upper one raises
// the three upper switches again; the reload resets the room until flag 61.
TEST_F(SallesSpeciales, TheStatueRoomRaisesItsUpperSwitchesAgain) {
    entre(48);
    EXPECT_EQ(sol(126, 42), 1005);
    EXPECT_EQ(sol(133, 42), 1005);
    presse(129, 33);
    for (int x : {124, 129, 135})
        EXPECT_EQ(sol(x, 33), 1004) << x;
    monde()->setValeur(126 * 16, 42 * 16, 1004, 0);
    presse(124, 33);
    EXPECT_EQ(sol(124, 33), 1005) << "one lower switch up: the press holds";
    EXPECT_EQ(drapeaux(), 0);
    monde()->chargeMap(48);
    EXPECT_EQ(sol(124, 33), 1004);
    EXPECT_EQ(sol(126, 42), 1005);
}

// Zone 50's switch shows the room's key chest, opened once its key is taken.
TEST_F(SallesSpeciales, DungeonFiftysSwitchShowsTheKeyChest) {
    for (int pris = 0; pris < 2; pris++) {
        entre(50);
        joueur()->setCoffre(4, 6, pris);
        presse(90, 52);
        EXPECT_EQ(sol(84, 49), pris ? 304 : 303);
        EXPECT_EQ(monde()->contenuValue(84 * 16, 49 * 16), pris ? 0 : 945);
        EXPECT_EQ(joueur()->getCoffre(4, 24), 1);
        monde()->chargeMap(50);
        EXPECT_EQ(sol(84, 49), pris ? 304 : 303);
        EXPECT_EQ(sol(90, 52), 1005);
    }
}

// Zone 51's trick room: the fourth switch down raises one of the three others.
TEST_F(SallesSpeciales, TheTrickRoomRaisesAnotherSwitch) {
    const int sw[4][2] = {{240, 23}, {259, 23}, {240, 40}, {259, 40}};
    for (int k = 0; k < 4; k++) {
        entre(51);
        for (int q = 0; q < 4; q++)
            if (q != k) monde()->setValeur(sw[q][0] * 16, sw[q][1] * 16, 1005, 0);
        presse(sw[k][0], sw[k][1]);
        EXPECT_EQ(sol(sw[k][0], sw[k][1]), 1005);
        int leves = 0;
        for (int q = 0; q < 4; q++)
            leves += sol(sw[q][0], sw[q][1]) == 1004;
        EXPECT_EQ(leves, 1) << k;
        EXPECT_EQ(drapeaux(), 0);
    }
}

// Special rooms play their own sound, not the door's; a plain switch the door's.
TEST_F(SallesSpeciales, SpecialRoomsPlayTheirOwnSoundInsteadOfTheDoors) {
    Audio audio;
    const struct {
        int zone, cx, cy, son;
    } cas[] = {{46, 10, 38, 35}, {46, 345, 11, 35}, {50, 90, 52, 9}, {56, 10, 100, 28},
               {46, 166, 34, 20}};
    for (const auto& c : cas) {
        carte(c.zone, carteGeneree(c.zone));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
        va(c.zone, 152, 200);
        pose(c.cx * 16, c.cy * 16 - 8);
        const int avant = audio.getNbSonsDemandes();
        jeu->testInterrupteur(c.cx * 16 + 8, c.cy * 16 + 4);
        EXPECT_EQ(audio.getNbSonsDemandes(), avant + 1) << c.zone << " " << c.cx;
        EXPECT_EQ(audio.getDernierSon(), c.son) << c.zone << " " << c.cx;
    }
    jeu.reset();
}

// Zone 56's switch frees the floor under each moving block there.
TEST_F(SallesSpeciales, DungeonFiftySixsSwitchFreesTheFloorUnderItsBlocks) {
    entre(56);
    jeu->ajouteEnnemi(119, 200, 1560, true);
    Ennemi* e = nullptr;
    for (Ennemi* q = jeu->getEnnemi()->getSuivant(); q; q = q->getSuivant())
        if (q->getEnnId() == 119) e = q;
    ASSERT_NE(e, nullptr);
    const int hx = (e->getX() + 3) / 8, hy = (e->getY() + 11) / 8;
    for (int q = 0; q < 4; q++)
        monde()->setMurs(hx + q % 2, hy + q / 2, 2);
    presse(10, 100);
    for (int q = 0; q < 4; q++)
        EXPECT_EQ(monde()->murValue((hx + q % 2) * 8, (hy + q / 2) * 8), 0) << q;
}

// Zone 56's switch only sets flag 12; the reload shows it pressed, no door.
TEST_F(SallesSpeciales, DungeonFiftySixsSwitchSetsItsFlagAlone) {
    entre(56);
    presse(10, 100);
    EXPECT_EQ(joueur()->getCoffre(10, 12), 1);
    EXPECT_EQ(drapeaux(), 1);
    const Lue& lu = lue(56);
    monde()->chargeMap(56);
    EXPECT_EQ(sol(10, 100), 1005);
    for (int i = 0; i < lu.w / 16; i++)
        for (int j = 0; j < lu.h / 16; j++)
            if (i != 10 || j != 100) {
                ASSERT_EQ(sol(i, j), lu.l->motif.get(i, j)) << i << "," << j;
            }
}

} // namespace

namespace {

// A map or compass chest that a room event shows stands in that room: the
// room cleared shows it closed on its cell, and once its text gave the map or
// compass the zone read again shows it opened.
TEST_F(LieuxJeu, EveryAppearingMapAndCompassChestShowsInItsRoomAndStaysEmptied) {
    int n = 0;
    for (int zone = 46; zone <= 60; zone++) {
        if (zone == 57 || zone == 58) continue;
        for (const Lieu* c : lieuxDe(zone)) {
            if (c->role != Role::Apparition || (c->contenu != 942 && c->contenu != 943)) continue;
            const std::string ou =
                std::to_string(zone) + " " + std::to_string(c->x) + "," + std::to_string(c->y);
            entre(zone);
            const Monde::Rectangle r = Monde::salle(zone, c->x * 16, c->y * 16);
            pose(r.gauche + 40, r.haut + 40);
            for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
                e->setVie(0);
            jeu->testAnim();
            EXPECT_EQ(monde()->motifValue(c->x * 16, c->y * 16), 303) << ou;
            EXPECT_EQ(monde()->contenuValue(c->x * 16, c->y * 16), c->contenu) << ou;
            EXPECT_EQ(joueur()->getCoffre(c->groupe, c->indice), 1) << ou;
            jeu->setText(false);
            jeu->finTexte(c->contenu);
            EXPECT_NE(joueur()->getCle(zone - 46, c->contenu - 942), 0) << ou;
            monde()->chargeMap(zone);
            EXPECT_EQ(monde()->motifValue(c->x * 16, c->y * 16), 304) << ou;
            n++;
        }
    }
    EXPECT_EQ(n, 13);
}

} // namespace

namespace {

// The castle's last door: all nine ranks and the last foe beaten, not less.
TEST_F(LieuxJeu, TheCastlesLastDoorOpensWithEveryRankAndTheLastFoe) {
    const int lu = lue(57).l->motif.get(149, 15);
    for (int rangs = 8; rangs <= 9; rangs++)
        for (int battu = 0; battu < 2; battu++) {
            entre(57);
            Carte carte(jeu.get());
            Encyclopedie encyclopedie(jeu.get());
            Poissons poissons(jeu.get());
            Keyboard k(jeu.get(), &carte, &encyclopedie, &poissons, nullptr, 2, false);
            jeu->setKeyboard(&k);
            for (int i = 9 - rangs; i < 9; i++)
                k.setRang(i);
            if (battu) joueur()->setEnnemi(141);
            monde()->chargeMap(57);
            EXPECT_EQ(monde()->motifValue(149 * 16, 15 * 16), rangs == 9 && battu ? 6030 : lu)
                << rangs << " ranks, beaten " << battu;
            jeu->setKeyboard(nullptr);
        }
}

} // namespace

namespace {

// Zone 53's pad, on once the boss's heart is taken, carries the hero up to
// free floor of the room above, where no pad sends him back at once.
TEST_F(LieuxJeu, DungeonFiftyThreesPadCarriesTheHeroToTheRoomAbove) {
    entre(53);
    joueur()->setCoeur(7);
    pose(3020, 1300);
    ASSERT_EQ(monde()->motifValue(189 * 16, 82 * 16), 3417);
    jeu->testTeleporteur(3028, 1316);
    joue();
    EXPECT_EQ(jeu->getZone(), 53);
    EXPECT_EQ(joueur()->getX(), 3020);
    // Landed 1248 higher; the boss room shutting its door may push him in.
    const int y = joueur()->getY();
    EXPECT_TRUE(y == 1300 - 1248 || y == 1300 - 1248 - 16) << y;
    EXPECT_EQ(monde()->regionValue(0), 2880);
    EXPECT_EQ(monde()->regionValue(1), 0);
    for (int cx = 3020 / 16; cx <= 3035 / 16; cx++)
        for (int cy = (y + 8) / 16; cy <= (y + 23) / 16; cy++) {
            EXPECT_EQ(marche(lue(53), cx, cy), 0) << cx << "," << cy;
            EXPECT_NE(monde()->motifValue(cx * 16, cy * 16), 3417);
        }
}

// Zone 46's boss antechamber shuts behind a hero without the medallion; its
// pad, on from the start, must carry him on to the boss's room.
TEST_F(LieuxJeu, DungeonFortySixsAntechamberPadLeadsToTheBoss) {
    entre(46);
    pose(3984, 330);
    jeu->testAnim();
    ASSERT_EQ(monde()->motifValue(249 * 16, 19 * 16), 3417);
    pose(3984, 296);
    jeu->testTeleporteur(3992, 312);
    joue();
    EXPECT_EQ(jeu->getZone(), 46);
    EXPECT_EQ(joueur()->getX(), 3984 + 1600);
    EXPECT_EQ(monde()->regionValue(0), 5440);
    EXPECT_EQ(monde()->regionValue(1), 0);
}

} // namespace

namespace {

// The castle's locked doors: a small key opens each from its own room, sets
// the flag of that room, and the castle read again shows it open.
TEST_F(LieuxJeu, TheCastlesLockedDoorsOpenWithAKeyAndStayOpen) {
    int n = 0;
    for (const Lieu* p : lieuxDe(57)) {
        if (p->role != Role::PorteMaison) continue;
        entre(57);
        pose(p->x * 16, p->y * 16 + 8);
        EXPECT_EQ(monde()->motifValue(p->x * 16, p->y * 16), 6249);
        jeu->ouvrePorteMaison(p->x * 16 + 8, p->y * 16);
        EXPECT_EQ(monde()->motifValue(p->x * 16, p->y * 16), 6249) << "no key, no opening";
        joueur()->setCle(11, 3, 1);
        jeu->ouvrePorteMaison(p->x * 16 + 8, p->y * 16);
        EXPECT_EQ(joueur()->getCle(11, 3), 0);
        EXPECT_EQ(joueur()->getCoffre(p->groupe, p->indice), 1) << p->x;
        EXPECT_EQ(monde()->motifValue(p->x * 16, p->y * 16), 6137);
        monde()->chargeMap(57);
        EXPECT_EQ(monde()->motifValue(p->x * 16, p->y * 16), 6137);
        EXPECT_EQ(monde()->murValue(p->x * 16, p->y * 16), 0);
        n++;
    }
    EXPECT_EQ(n, 2);
}

} // namespace

namespace {

// The storeroom's chests emptied by their own outcomes: the shield empties
// both it and the wallet's chest, the barter chests their own flags.
TEST_F(LieuxJeu, TheCastlesStoreroomChestsStayEmptiedByWhatTheyGave) {
    const struct {
        int texte;
        std::vector<std::pair<int, int>> vides;
    } cas[] = {{1011, {{88, 37}, {90, 37}}}, {101, {{92, 37}}}, {104, {{94, 37}}}};
    for (const auto& c : cas) {
        entre(57);
        pose(88 * 16, 38 * 16);
        jeu->finTexte(c.texte);
        jeu->setText(false);
        monde()->chargeMap(57);
        for (int x = 88; x <= 94; x += 2) {
            const bool vide =
                std::count(c.vides.begin(), c.vides.end(), std::make_pair(x, 37)) != 0;
            EXPECT_EQ(monde()->motifValue(x * 16, 37 * 16), vide ? 304 : 303)
                << "text " << c.texte << " chest " << x;
        }
    }
}

} // namespace

namespace {

// Every door or passage row with a flag: the zone read again with that flag
// alone set shows it open as the passage writer opens it.
TEST_F(LieuxJeu, EveryFlaggedDoorRowIsOpenedByTheCorrectionsOnItsFlagAlone) {
    int n = 0;
    for (int zone = 46; zone <= 60; zone++) {
        entre(zone);
        for (const Lieu* p : lieuxDe(zone)) {
            const bool porte = p->role == Role::PorteSalle || p->role == Role::PorteInter ||
                               p->role == Role::PorteCle || p->role == Role::PorteBoss ||
                               p->role == Role::Passage || p->role == Role::MurBombe ||
                               p->role == Role::MurBrule;
            if (!porte || p->groupe < 0 || p->depart == Depart::Ouvert) continue;
            for (int i = 0; i < 64; i++)
                joueur()->setCoffre(p->groupe, i, i == p->indice);
            monde()->chargeMap(zone);
            std::unique_ptr<Monde::Layers> l(new Monde::Layers());
            Monde::ecritPassage(*l, zone, p->x, p->y, p->kind);
            for (int i = p->x - 3; i <= p->x + 4; i++)
                for (int j = p->y - 3; j <= p->y + 4; j++)
                    if (l->motif.get(i, j)) {
                        EXPECT_EQ(monde()->motifValue(i * 16, j * 16), l->motif.get(i, j))
                            << zone << " " << p->x << "," << p->y << " flag " << p->indice;
                    }
            if (p->kind <= 1) {
                for (auto q : ouverture(*p)) {
                    EXPECT_EQ(monde()->murValue(q.first * 8, q.second * 8), 0)
                        << zone << " " << p->x << "," << p->y;
                }
            }
            n++;
        }
    }
    EXPECT_GT(n, 200);
}

} // namespace

namespace {

// The castle's cracked wall behind the curtains: blown at progress 33 it
// raises the progress to 34, which keeps it open on the next read.
TEST_F(LieuxJeu, TheCastlesCrackedWallRaisesTheProgressThatKeepsItOpen) {
    const Lieu* p = lieuEn(57, Role::MurBombe, 109, 165);
    ASSERT_NE(p, nullptr);
    entre(57);
    joueur()->setEpee(5);
    joueur()->setAvancement(33);
    monde()->chargeMap(57);
    int cx, cy, hx, hy;
    fissure(*p, cx, cy, hx, hy);
    pose(hx, hy);
    ASSERT_EQ(jeu->exploseMur(cx * 16 + 4, cy * 16 + 4), 1);
    EXPECT_EQ(joueur()->getAvancement(), 34);
    monde()->chargeMap(57);
    EXPECT_EQ(monde()->motifValue(109 * 16, 165 * 16), 6228);
}

} // namespace
