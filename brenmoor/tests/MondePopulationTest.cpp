// Who lives in each zone as the story stands, over the data set's own maps:
// the counts by kind, the roaming enemies' draws, every actor on free floor
// inside its room, and the fights a weapon can win.
#include "BrenmoorJeu.h"

#include "Caisse.h"
#include "Ennemi.h"
#include "EnnemiKinds.h"
#include "JeuTables.h"
#include "MondePopulation.h"
#include "MondeTables.h"
#include "Objet.h"
#include "Pnj.h"
#include "Random.h"
#include "Statut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A new game over the data set's maps.
struct Peuple : JeuWorld {
    Peuple() {
        fs::create_directories("data");
        fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "map", "data/map");
        nouvellePartie();
    }
    void entre(int zone) {
        va(zone, 152, 100);
        jeu.setText(false);
    }
    // "E4x2 P47x1 ...": enemies, traps (T), characters, pickups (O), blocks (C).
    std::string comptes() {
        std::map<std::string, int> n;
        for (Ennemi* e = jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant())
            n["E" + std::to_string(e->getEnnId())]++;
        for (Ennemi* e = jeu.getPiege()->getSuivant(); e; e = e->getSuivant())
            n["T" + std::to_string(e->getEnnId())]++;
        for (Pnj* p = jeu.getPnj()->getSuivant(); p; p = p->getSuivant())
            n["P" + std::to_string(p->getId())]++;
        for (Objet* o = jeu.getObjets()->getSuivant(); o; o = o->getSuivant())
            n["O" + std::to_string(o->getType())]++;
        for (Caisse* c = jeu.getCaisses()->getSuivant(); c; c = c->getSuivant())
            n["C" + std::to_string(c->getType())]++;
        std::string s;
        for (const auto& k : n)
            s += (s.empty() ? "" : " ") + k.first + "x" + std::to_string(k.second);
        return s;
    }
};

// The same counts, sorted as comptes() gives them.
std::string trie(const std::string& attendu) {
    std::istringstream in(attendu);
    std::map<std::string, int> n;
    std::string mot;
    while (in >> mot) {
        const size_t x = mot.find('x');
        n[mot.substr(0, x)] += std::stoi(mot.substr(x + 1));
    }
    std::string s;
    for (const auto& k : n)
        s += (s.empty() ? "" : " ") + k.first + "x" + std::to_string(k.second);
    return s;
}

using Etat = std::function<void(Joueur&)>;
void rien(Joueur&) {}
void libre(Joueur& j) {
    j.setVaelarlen(false);
}
Etat avance(int a, Etat puis = rien) {
    return [a, puis](Joueur& j) {
        j.setAvancement(a);
        puis(j);
    };
}

const char* DONJON15 = "E18x6 E4x5 E1x4 E17x18 O11x1 O4x12 O1x10";

} // namespace

TEST(Population, CountsByKindPerZoneAndStoryState) {
    struct Cas {
        const char* quoi;
        int zone;
        Etat etat;
        std::string attendu;
    };
    const Cas cas[] = {
        {"zone 1 at the start", 1, rien, "O9x2 P47x1 E4x2 E3x3"},
        {"zone 1 later, a piece taken", 1, avance(1, [](Joueur& j) { j.setCoeur(13); }),
         "O9x1 E4x2 E3x3"},
        {"zone 2 under the curse: no roaming", 2, rien, "O9x2 E53x8 E54x3 E8x1"},
        {"zone 3 village", 3, rien, "O9x1 P7x1 P13x1 P14x1 P33x1 P22x1 P23x1 P1x1"},
        {"zone 7 at 64 under the curse: the whole village", 7, avance(64),
         "P46x1 P2x1 P10x1 P9x1 P11x1 P34x1 P35x1 P36x1 E52x5 E20x1"},
        {"zone 7 at 64, the curse lifted", 7, avance(64, libre), "P46x1 E20x1"},
        {"zone 9 at 67: the battle", 9, avance(67), "O9x3 E46x12 E47x7 E48x1"},
        {"zone 9 otherwise", 9, avance(66), "O9x3 E55x11 E54x11"},
        {"zone 11", 11, rien, "P3x1 P4x1 P5x1 P6x1"},
        {"zone 14", 14, rien, "O9x1 E6x13 E5x12 E44x4"},
        {"cave 29", 29, rien, ""},
        {"cave 40", 40, rien, ""},
        {"cave 30, magic limit not 32", 30, [](Joueur& j) { j.setMagieMax(64); }, ""},
        {"cave 30, magic limit 32", 30, [](Joueur& j) { j.setMagieMax(32); }, "P16x1"},
        {"cave 31", 31, rien, "O9x1"},
        {"cave 41", 41, rien, "E21x2 E37x3 E39x1 E38x2"},
        {"house 44 at 2, crystal 0 found", 44, avance(2, [](Joueur& j) { j.setCristal(0); }),
         "O4x2 P47x1"},
        {"house 44 at 65", 44, avance(65), "O4x2 P47x1 P15x1"},
        {"house 44 at 70", 44, avance(70), "O4x2"},
        {"house 46 without object 2", 46, rien, ""},
        {"house 47, chest game on", 47, rien, "P20x1"},
        {"house 48", 48, rien, "P14x1 P18x1 O1x2"},
        {"shop of three", 50, rien, "O4x1 O7x1 O8x1 P12x1"},
        {"shop of two", 60, rien, "O5x1 O6x1 P7x1"},
        {"shop of five", 69, rien, "O4x1 O7x1 O8x1 O5x1 O6x1 P7x1"},
        {"potion seller", 56, rien, "P17x1"},
        {"house 53 at 64 freed", 53, avance(64, libre), "P19x1 P18x1 O1x1 O2x1 P11x1 P35x1 P36x1"},
        {"house 53 otherwise", 53, avance(64), "P19x1 P18x1 O1x1 O2x1"},
        {"house 55 at 65", 55, avance(65), "P25x1 P45x1 O1x2"},
        {"house 57 at 64 freed", 57, avance(64, libre), "O1x1 O4x1 P9x1"},
        {"house 58 at 64 freed", 58, avance(64, libre), "P34x1"},
        {"dungeon 15", 15, rien, std::string(DONJON15) + " E57x1 E58x3 E59x2"},
        {"dungeon 15, vessel taken", 15, [](Joueur& j) { j.setCoeur(0); }, DONJON15},
        {"dungeon 16, two prisoners freed, object 2 owned", 16,
         [](Joueur& j) {
             j.setCoffre(1, 25, 1);
             j.setCoffre(1, 27, 1);
             j.trouveObjet(2, 1);
         },
         "C1x9 P41x1 E8x13 E3x24 E18x42 E60x1 O4x21 O1x9"},
        {"dungeon 17", 17, rien, "C2x3 E61x8 E17x18 E1x19 E18x9 E53x15 E62x1 O11x1 O4x12 O6x8"},
        {"dungeon 18 without object 0", 18, rien,
         "P44x1 P45x1 E12x28 T51x17 E62x1 E64x9 E61x4 E36x1 E63x1 O4x9 O6x3 O7x4"},
        {"dungeon 18 with object 0, at 65", 18, avance(65, [](Joueur& j) { j.trouveObjet(0, 1); }),
         "E64x10 E12x28 T51x17 E62x1 E61x4 E36x1 E63x1 O4x9 O6x3 O7x4"},
        {"dungeon 19", 19, rien,
         "C5x9 E5x13 E25x7 E61x7 E17x4 E36x20 E45x1 O11x1 E20x12 O4x8 O5x6 O6x2 O7x4"},
        // Its four floor keys come with the corrections, after the population.
        {"dungeon 20", 20, rien,
         "C4x5 E65x26 E55x13 E25x4 E37x4 E41x4 E1x1 E15x4 T51x2 E40x1 O4x8 O5x7 O6x2 O13x4"},
        {"dungeon 21", 21, rien,
         "E66x1 E67x1 E68x2 E69x2 E27x13 E9x3 E10x5 E22x18 E23x10 O11x1 E20x8 O4x4 O5x5 O6x2 "
         "O3x2"},
        {"dungeon 22", 22, rien, "C5x6 E61x7 E1x11 E18x5 E55x11 E28x1 O11x1 O4x6 O5x6 O6x2 O7x3"},
        {"dungeon 23", 23, rien,
         "C4x6 E17x8 E61x1 E36x6 E70x1 E62x3 T51x5 E7x10 E30x9 E29x19 E71x1 P16x1 O3x2 O5x4 "
         "O6x4 O7x5"},
        {"dungeon 24, spirit met", 24, [](Joueur& j) { j.setCoffre(9, 24, 1); },
         "E17x8 E61x9 E65x3 E62x2 E2x8 E26x13 E41x8 E42x12 E43x1 O5x3 O6x3 O7x3"},
        {"dungeon 25, wanderer at 2", 25, [](Joueur& j) { j.setCoffre(10, 20, 2); },
         "C1x9 E17x4 E20x4 E36x6 E61x5 E62x3 E26x22 E30x5 E32x22 E33x20 E34x5 E72x1 E73x1 "
         "E74x1 P16x1 O3x1 O4x2 O5x1 O6x2 O7x1"},
        {"dungeon 25, wanderer flag 5, vessel taken", 25,
         [](Joueur& j) {
             j.setCoffre(10, 20, 5);
             j.setCoeur(10);
         },
         "C1x9 E17x4 E20x4 E36x6 E61x5 E62x3 E26x22 E30x5 E32x22 E33x20 E34x5 P16x1 O3x1 "
         "O4x2 O5x1 O6x2 O7x1"},
        {"dungeon 26, object 14 at 1", 26, [](Joueur& j) { j.trouveObjet(14, 1); },
         "E75x1 E50x1 T51x6 E49x8 E62x4 E16x11 E56x33 O3x1 O6x1 O5x2"},
        {"dungeon 26, object 14 at 2, flag 24 set", 26,
         [](Joueur& j) {
             j.trouveObjet(14, 2);
             j.setCoffre(11, 24, 1);
         },
         "O16x1 T51x6 E49x8 E62x4 E16x11 E56x33 O3x1 O6x1 O5x2"},
        {"dungeon 27", 27, rien, "E76x1 E49x2 E44x35"},
        {"dungeon 28, flag 10 at 2", 28, [](Joueur& j) { j.setCoffre(13, 10, 2); },
         "E50x1 E31x1 E49x4 E46x13 E47x15 E48x17"},
        {"dungeon 28, flag 10 at 1", 28, [](Joueur& j) { j.setCoffre(13, 10, 1); },
         "E50x1 E49x4 E46x13 E47x15 E48x17"},
    };
    for (const Cas& c : cas) {
        Peuple p;
        c.etat(*p.heros());
        p.entre(c.zone);
        EXPECT_EQ(p.comptes(), trie(c.attendu)) << c.quoi;
    }
}

TEST(Population, RowsKeepTheirPlacesAndTheirOrder) {
    Peuple p;
    p.heros()->setAvancement(9);
    p.entre(3);
    // Character 33 moves between progress 8 and 9.
    Pnj* q = p.jeu.getPnj()->getSuivant();
    while (q && q->getId() != 33)
        q = q->getSuivant();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getX(), 1112);
    EXPECT_EQ(q->getY(), 248);
    // The outdoor pieces go with a room reset; cave 31's stays.
    Objet* o = p.jeu.getObjets()->getSuivant();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getIndex(), 17);
    EXPECT_EQ(o->getPersistant(), 0);
    p.entre(31);
    o = p.jeu.getObjets()->getSuivant();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getIndex(), 27);
    EXPECT_EQ(o->getPersistant(), 1);
    // Zone 7's character 46 by progress.
    for (int a : {13, 14}) {
        p.heros()->setAvancement(a);
        p.entre(8);
        p.entre(7);
        Pnj* g = p.jeu.getPnj()->getSuivant();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->getId(), 46);
        EXPECT_EQ(g->getX(), a == 13 ? 253 : 216) << a;
        EXPECT_EQ(g->getY(), a == 13 ? 187 : 200) << a;
        // The kind-20 enemy's cell is solid.
        EXPECT_EQ(p.monde()->murValue(80, 720), 2);
    }
}

TEST(Population, CellsTheZonesWrite) {
    Peuple p;
    // The chest game: nine closed chests with their text, then nine open ones.
    p.entre(47);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            EXPECT_EQ(p.monde()->motifValue(96 + 32 * i, 96 + 32 * j), 303);
            EXPECT_EQ(p.monde()->contenuValue(96 + 32 * i, 96 + 32 * j), 303);
        }
    EXPECT_EQ(p.jeu.getPnj()->getSuivant()->getMessage(), 300);
    p.heros()->setCoeur(28);
    p.entre(48);
    p.entre(47);
    EXPECT_EQ(p.monde()->motifValue(160, 160), 304);
    EXPECT_EQ(p.monde()->contenuValue(160, 160), 0);
    EXPECT_EQ(p.jeu.getPnj()->getSuivant()->getMessage(), 299);
    // A shop's offers under its items.
    p.entre(69);
    for (int x : {80, 112, 144, 176, 208})
        EXPECT_NE(p.monde()->contenuValue(x, 96), 0) << x;
    EXPECT_EQ(p.monde()->contenuValue(176, 96), 321);
    // Dungeon 15: the boss's wall quarters only while its vessel waits.
    p.entre(15);
    for (int x : {1424, 1432, 1440, 1448})
        EXPECT_EQ(p.monde()->murValue(x, 384), 2) << x;
    std::ifstream in("data/map/carte15.map");
    Monde::Layers l;
    int w = 0, h = 0;
    Monde::litCarte(in, l, w, h);
    p.heros()->setCoeur(0);
    p.entre(16);
    p.entre(15);
    for (int x : {1424, 1432, 1440, 1448})
        EXPECT_EQ(p.monde()->murValue(x, 384), l.mur.get(x / 8, 384 / 8)) << x;
    // Zone 9's battle: the special tune and the gauge.
    p.heros()->setAvancement(67);
    p.entre(9);
    EXPECT_TRUE(p.audio.isSpecial());
    EXPECT_TRUE(p.jeu.getStatut()->getJauge());
}

// Over the data set's houses the hero, facing up from the floor before a
// counter, reads the offer under each ware or the bar's text across it, and
// cannot step up to the wares; the shopkeepers and the potion seller stand
// on the hero's side and are talked to directly.
TEST(Population, OffersAndBarsAreReadAcrossTheirCounters) {
    struct Cas {
        int zone, x, y, texte;
        bool comptoir;
    };
    const Cas cas[] = {
        {50, 80, 104, 313, true},   {50, 128, 104, 316, true},
        {50, 176, 104, 318, true},  {59, 80, 104, 313, true},
        {51, 112, 104, 321, true},  {60, 160, 104, 323, true},
        {69, 144, 104, 318, true},  {69, 208, 104, 323, true},
        {50, 96, 104, 0, true}, // the counter between two wares says nothing
        {48, 128, 104, 305, true},  {53, 128, 104, 305, true},  // the bars
        {50, 208, 162, 320, false}, {65, 208, 155, 320, false}, // the shopkeepers
        {52, 152, 129, 327, false},                             // the potion seller
    };
    Peuple p;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " at " << c.x << "," << c.y);
        p.entre(c.zone);
        Joueur* j = p.heros();
        // A hero short of everything, so that no offer turns him away.
        j->setVie(j->getVieMax() - 2);
        j->setMagie(0);
        j->trouveObjet(0, 2);
        j->setFleche(0);
        j->trouveObjet(2, 1);
        j->setBombe(0);
        j->setBouteille(0, 1);
        j->setX(c.x);
        j->setY(c.y);
        j->setDirection(N);
        EXPECT_TRUE(p.jeu.isNotFull(c.x, c.y + 8, 16, 16)) << "the hero stands on the floor";
        EXPECT_EQ(p.jeu.isNotFull(c.x, c.y + 7, 16, 16), !c.comptoir);
        p.jeu.lire();
        EXPECT_EQ(p.texte(), c.texte);
    }
}

// Draws of the roaming enemies in a zone load: how many numbers the load
// took and which kind it added.
TEST(Population, RoamingEnemiesDrawByTheCurseAndTheKindsDefeated) {
    const int n = 4;
    auto draws = [](unsigned seed) {
        seedRandom(seed);
        std::vector<int> v;
        for (int k = 0; k < n; k++)
            v.push_back(randomDraw());
        return v;
    };
    // Seeds whose picks give the cases: all three 2; 19 on 5 and 24 on 2.
    auto trouve = [&](std::function<bool(const std::vector<int>&)> f) {
        for (unsigned s = 1; s < 200000; s++)
            if (f(draws(s))) return s;
        return 0u;
    };
    auto pick = [](int r) { return r % 14 + 1; };
    const unsigned tous2 = trouve([&](const std::vector<int>& v) {
        return pick(v[0]) == 2 && pick(v[1]) == 2 && pick(v[2]) == 2;
    });
    const unsigned cinqDeux =
        trouve([&](const std::vector<int>& v) { return pick(v[0]) == 5 && pick(v[1]) == 2; });
    ASSERT_NE(tous2, 0u);
    ASSERT_NE(cinqDeux, 0u);
    struct Cas {
        const char* quoi;
        int zone;
        bool malediction;
        std::vector<int> battus;
        unsigned seed;
        int tires;   // numbers drawn
        int ajoute;  // roaming kind added, 0 none
    };
    const Cas cas[] = {
        {"cursed", 2, true, {}, tous2, 0, 0},
        {"all three defeated", 2, false, {19, 24, 35}, tous2, 0, 0},
        {"not a roaming zone", 8, false, {}, tous2, 0, 0},
        {"all picks 2: the first only", 2, false, {}, tous2, 3, 19},
        {"19 on 5, 24 on 2", 2, false, {}, cinqDeux, 3, 24},
        {"19 defeated: two numbers, 24 on 5, 35 on 2", 2, false, {19}, cinqDeux, 2, 35},
        {"zone 5 with 19 on 5", 5, false, {}, cinqDeux, 3, 19},
    };
    for (const Cas& c : cas) {
        Peuple p;
        p.heros()->setVaelarlen(c.malediction);
        for (int k : c.battus)
            p.heros()->setEnnemi(k);
        p.entre(c.zone);
        p.jeu.videListes();
        seedRandom(c.seed);
        p.monde()->initMatrice(c.zone);
        const std::vector<int> ref = draws(c.seed);
        seedRandom(c.seed);
        for (int k = 0; k < c.tires; k++)
            randomDraw();
        const int suivant = randomDraw();
        EXPECT_EQ(suivant, ref[c.tires]) << c.quoi;
        int errant = 0;
        for (Ennemi* e = p.jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant())
            if (e->getEnnId() == 19 || e->getEnnId() == 24 || e->getEnnId() == 35) {
                EXPECT_EQ(errant, 0) << c.quoi << ": one at most";
                errant = e->getEnnId();
            }
        EXPECT_EQ(errant, c.ajoute) << c.quoi;
    }
}

TEST(Population, AZoneWithoutACaseAddsNothingAndDrawsNothing) {
    Peuple p;
    p.heros()->setVaelarlen(false);
    for (int zone : {29, 32, 38, 40, 42, 72, 0, -3}) {
        p.jeu.videListes();
        seedRandom(11);
        const int premier = randomDraw();
        seedRandom(11);
        p.monde()->initMatrice(zone);
        EXPECT_EQ(randomDraw(), premier) << zone;
        EXPECT_EQ(p.comptes(), "") << zone;
    }
}

namespace {

// The room that holds a pixel, as the world computes it.
struct Piece {
    int x1, y1, x2, y2;
};
Piece pieceDe(int zone, int x, int y, int lw, int lh) {
    if (classeDeZone(zone) == Z_DEHORS) return {0, 0, lw, lh};
    const int c = x / 320, r = y / 240;
    const Salle* s = salleFixe(zone);
    if (!s) s = salleEn(zone, c, r);
    if (s) return {s->gauche(), s->haut(), s->droite(), s->bas()};
    return {c * 320, r * 240, c * 320 + 320, r * 240 + 240};
}

// A shop's ware: it lies on the counter, whose front below it holds its offer.
bool estEtal(int zone, int x, int y) {
    for (const CaseComptoir& c : casesComptoirs())
        if (c.etal && c.zone == zone && c.x == x && c.y == y + kSousEtal) return true;
    return false;
}

// Every actor's top-left 16 by 16 square inside its room and on walkable
// cells of the map as the data set has it; a shop's ware on the solid
// counter instead, out of the hero's reach.
int malPlaces(Peuple& p, int zone, std::string& quoi) {
    std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
    Monde::Layers l;
    int lw = 0, lh = 0;
    Monde::litCarte(in, l, lw, lh);
    int mal = 0;
    auto verifie = [&](const char* liste, int kind, int x, int y) {
        // The pair of zone 25 starts above the map.
        if (zone == 25 && y < 0) return;
        const Piece r = pieceDe(zone, x, y, lw, lh);
        const bool etal = *liste == 'O' && estEtal(zone, x, y);
        bool ok = x >= r.x1 && y >= r.y1 && x + 16 <= r.x2 && y + 16 <= r.y2;
        for (int qx = x / 8; ok && qx <= (x + 15) / 8; qx++)
            for (int qy = y / 8; ok && qy <= (y + 15) / 8; qy++)
                ok = (l.mur.get(qx, qy) == 0) != etal;
        if (ok) return;
        mal++;
        quoi += " " + std::string(liste) + std::to_string(kind) + "@" + std::to_string(x) + "," +
                std::to_string(y);
    };
    for (Ennemi* e = p.jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant())
        verifie("E", e->getEnnId(), e->getX(), e->getY());
    for (Ennemi* e = p.jeu.getPiege()->getSuivant(); e; e = e->getSuivant())
        verifie("T", e->getEnnId(), e->getX(), e->getY());
    for (Pnj* q = p.jeu.getPnj()->getSuivant(); q; q = q->getSuivant())
        verifie("P", q->getId(), q->getX(), q->getY());
    for (Objet* o = p.jeu.getObjets()->getSuivant(); o; o = o->getSuivant())
        verifie("O", o->getType(), o->getX(), o->getY());
    for (Caisse* c = p.jeu.getCaisses()->getSuivant(); c; c = c->getSuivant())
        verifie("C", c->getType(), c->getX(), c->getY());
    return mal;
}

} // namespace

TEST(Population, EveryActorStandsOnFreeFloorInsideItsRoom) {
    const std::pair<const char*, Etat> etats[] = {
        {"new game", rien},
        {"freed at 64", avance(64, libre)},
        {"at 67, all found", avance(67, [](Joueur& j) {
             j.trouveObjet(0, 1);
             j.trouveObjet(14, 2);
             j.setMagieMax(32);
         })},
    };
    for (const auto& e : etats) {
        Peuple p;
        e.second(*p.heros());
        for (int zone = 1; zone <= 71; zone++) {
            p.entre(zone);
            std::string quoi;
            EXPECT_EQ(malPlaces(p, zone, quoi), 0) << e.first << ", zone " << zone << ":" << quoi;
        }
    }
}

namespace {

// A weapon takes life from the kind: a reaction of 2 to one weapon kind, or
// any reaction to the one that always strikes; the colour switch never dies.
bool blessable(int kind) {
    const EnnemiKind* k = ennemiKind(kind);
    if (!k || kind == 20) return false;
    const Reactions& r = k->effets;
    for (int arme = 0; arme < 22; arme++) {
        const int v = arme == r.arme1 || arme == r.arme2 ? r.valeur : r.tous;
        if (v == 2 || (arme == 10 && v != 0)) return true;
    }
    return false;
}

} // namespace

TEST(Population, EveryCrowdedDungeonRoomHasAnEnemyAWeaponHurts) {
    Peuple p;
    for (int zone = 15; zone <= 28; zone++) {
        p.entre(zone);
        const int lw = p.monde()->getLargeur(), lh = p.monde()->getHauteur();
        // A room where an enemy has a place of its own is a boss's, a guard's
        // or a puzzle's (switches, closing walls), not the crowd's.
        std::set<std::pair<int, int>> propres;
        for (const PlaceFixe& f : placesFixes()) {
            if (f.zone != zone || f.y < 0 || (f.acteur != ENNEMI && f.acteur != SOL)) continue;
            const Piece r = pieceDe(zone, f.x, f.y, lw, lh);
            propres.insert({r.x1, r.y1});
        }
        std::map<std::pair<int, int>, bool> salles;
        for (Ennemi* e = p.jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant()) {
            const Piece r = pieceDe(zone, std::max(e->getX(), 0), std::max(e->getY(), 0), lw, lh);
            if (propres.count({r.x1, r.y1})) continue;
            bool& b = salles[{r.x1, r.y1}];
            b = b || blessable(e->getEnnId());
        }
        for (const auto& s : salles)
            EXPECT_TRUE(s.second) << "zone " << zone << " room " << s.first.first << ","
                                  << s.first.second;
    }
}
