// What each zone holds as it loads: kinds, places and the story conditions
// they wait for.
#include "Ennemi.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"

#include <functional>
#include <vector>

namespace {

// A plain copy of one enemy or trap, taken by value, so a test can keep it and compare it after
// the game's own lists have been emptied or refilled.
struct Vu {
    int kind, x, y, vie;
};

std::vector<Vu> liste(Ennemi* tete) {
    std::vector<Vu> v;
    // The head of the list is only an anchor: the walk starts at its successor, so the head never
    // counts as an enemy. A null head gives an empty vector, as does a head with nothing behind
    // it.
    for (Ennemi* e = tete ? tete->getSuivant() : nullptr; e; e = e->getSuivant())
        v.push_back(Vu{e->getEnnId(), e->getX(), e->getY(), e->getVie()});
    return v;
}

// List order is kept, so comparing two results checks the order and the number of enemies as well
// as their kinds.
std::vector<int> kinds(const std::vector<Vu>& v) {
    std::vector<int> k;
    for (const Vu& e : v)
        k.push_back(e.kind);
    return k;
}

// n copies of a kind, then the next runs.
std::vector<int> suite(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> v;
    // Each pair is (kind, count), while insert wants the count first, hence second before first.
    // {{4, 6}, {3, 3}, {4, 1}} gives six 4s, three 3s and one 4, ten entries in all; a kind may
    // come back in a later run.
    for (const auto& r : runs)
        v.insert(v.end(), r.second, r.first);
    return v;
}

} // namespace

class Population : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        // The hero enters these zones at (1000, 700), which lies inside a 2240 by 1440 map. A zone
        // added to the tests below needs its map here, before va() loads it.
        for (int zone : {1, 3, 4, 16, 18, 21, 22, 24, 25, 35})
            carte(zone, carteUnie(2240, 1440, 2));
        demarre();
    }
    // Each call walks the live list again, so the result shows the zone as it is now; a copy taken
    // before va() does not follow the change.
    std::vector<Vu> ennemis() { return liste(jeu->getEnnemi()); }
    std::vector<Vu> pieges() { return liste(jeu->getPiege()); }
};

// Each row prepares the hero, enters the zone and compares the two lists with the kinds expected.
// Rows on either side of a threshold, such as 37 and 38 in zone 3 or 10 and 11 in zone 21, pin
// down where the population changes, so a moved threshold breaks one of them.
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
        {"flute",
         16,
         [](Joueur* j) { j->trouveObjet(13, 1); },
         suite({{4, 6}, {3, 3}, {4, 1}}),
         {}},
        {"sword", 16, [](Joueur* j) { j->setEpee(1); }, suite({{4, 6}, {3, 3}, {4, 1}}), {}},
        {"market",
         18,
         [](Joueur* j) {
             // The chickens of zone 18 need all three settings to agree. The two market rows after
             // this one drop item 29 or raise the story counter to 34, and either change alone
             // empties the zone.
             j->setEpee(1);
             j->trouveObjet(29, 1);
             j->setAvancement(20);
         },
         suite({{52, 5}}),
         {}},
        {"market without item 29", 18, [](Joueur* j) { j->setEpee(1); }, {}, {}},
        {"market by night",
         18,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(29, 1);
             j->setAvancement(34);
         },
         {},
         {}},
        {"field at 10", 21, [](Joueur* j) { j->setAvancement(10); }, {}, {}},
        {"field at 11",
         21,
         [](Joueur* j) { j->setAvancement(11); },
         suite({{4, 20}, {54, 16}}),
         {}},
        {"field at 35",
         21,
         [](Joueur* j) { j->setAvancement(35); },
         suite({{4, 20}, {54, 16}}),
         {}},
        {"bridge by night", 22, [](Joueur* j) { j->setAvancement(31); }, {}, {}},
        {"bridge",
         22,
         [](Joueur* j) { j->setAvancement(30); },
         suite({{10, 4}, {27, 3}, {53, 4}, {54, 4}}),
         {}},
        {"switch by night", 24, [](Joueur* j) { j->setAvancement(33); }, {20}, {}},
        {"switch", 24, [](Joueur*) {}, suite({{20, 1}, {8, 4}, {53, 9}, {54, 11}}), {}},
        {"traps", 25, [](Joueur*) {}, {}, suite({{85, 10}})},
        {"hill", 35, [](Joueur*) {}, suite({{32, 7}, {55, 4}, {11, 1}}), {}},
        {"hill as a bunny", 35, [](Joueur* j) { j->setLapin(true); }, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh game for each row: chests, items and sword set by the row before would otherwise
        // still hold and change what this zone loads.
        demarre();
        // The state goes in before va(), because the zone picks its actors while it loads; setting
        // it afterwards would leave the lists as they were.
        c.etat(joueur());
        va(c.zone, 1000, 700);
        // Stops the test if the zone was not reached, since the lists would then belong to another
        // zone and the comparisons would mean nothing.
        ASSERT_EQ(jeu->getZone(), c.zone);
        EXPECT_EQ(kinds(ennemis()), c.ennemis);
        EXPECT_EQ(kinds(pieges()), c.pieges);
    }
}

TEST_F(Population, PlacesComeFromTheTableAndTheSwitchStandsOnASolidCell) {
    va(24, 1000, 700);
    const std::vector<Vu> v = ennemis();
    // Guards the v[0] reads below, which would run past the end of an empty vector.
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].kind, 20);
    EXPECT_EQ(v[0].x, 96);
    EXPECT_EQ(v[0].y, 272);
    EXPECT_EQ(monde()->motifValue(96, 272), 0);
    // Walls are read by 8-pixel quarters of a 16-pixel cell. (96, 272) and (104, 280) are the top
    // left and bottom right quarters of the same cell, so both ends of the diagonal have to be
    // solid.
    EXPECT_EQ(monde()->murValue(96, 272), 2);
    EXPECT_EQ(monde()->murValue(104, 280), 2);

    // Every enemy of the zone where the table puts it, in table order.
    std::vector<Monde::PlaceEnnemi> attendu;
    // Filtering keeps the table's order, so entry i here must be enemy i of the live list. The
    // size check that follows also keeps attendu[i] in range.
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
    // va() has already entered the room, which gives the dead enemies their life back. Emptying
    // the lists and calling initMatrice() directly shows them as the load alone leaves them.
    jeu->videListes();
    monde()->initMatrice(22);
    const std::vector<Vu> v = ennemis();
    ASSERT_EQ(v.size(), 15u);
    // One comparison covers both halves: life must be 0 for indices 0 to 3 and something else for
    // 4 to 14.
    for (size_t i = 0; i < v.size(); i++)
        EXPECT_EQ(v[i].vie == 0, i < 4) << i;
}

TEST_F(Population, ComingBackAfterAStoryChangeFollowsTheNewState) {
    va(4, 1000, 700);
    EXPECT_EQ(ennemis().size(), 8u);
    // Passing through zone 1 makes the next va(4) a real return, so zone 4 is filled again from
    // the hero's state at that moment and not from the first visit.
    va(1, 1000, 700);
    joueur()->setCoffre(15, 2, 1);
    va(4, 1000, 700);
    EXPECT_TRUE(ennemis().empty());
    EXPECT_TRUE(pieges().empty());
    // The counter is checked apart from the list, since the two could disagree after a reload.
    EXPECT_EQ(jeu->nbEnnemis(), 0);
}

// ---------------------------------------------------------------- people

namespace {

// What identifies a person in these tests: the kind and the number of the text they speak. Places
// and facings are checked separately, so moving someone does not disturb the big table.
struct Gens {
    int kind, texte;
};
// EXPECT_EQ on vectors of Gens compares element by element through this operator.
bool operator==(const Gens& a, const Gens& b) {
    return a.kind == b.kind && a.texte == b.texte;
}
// Lets a failed comparison print people as c46/72; without it GoogleTest would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& o, const Gens& g) {
    return o << "c" << g.kind << "/" << g.texte;
}

// n(10, {46, 72}) is ten identical soldiers. The count must not be negative, as the conversion to
// size_t would turn it into a huge size.
std::vector<Gens> n(int fois, Gens g) {
    return std::vector<Gens>(size_t(fois), g);
}
// The left side is taken by value and extended, so a shared list such as marche stays unchanged
// when a row adds someone to it.
std::vector<Gens> operator+(std::vector<Gens> a, const std::vector<Gens>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class Habitants : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        // Three sizes of map stand in for the real ones, and remplit() puts the hero at (1000,
        // 700) in each. Zone 150 is only 720 high, which still leaves that point inside.
        for (int zone : {3, 10, 18, 22, 35, 36, 38, 41, 45})
            carte(zone, carteUnie(2240, 1440, 2));
        for (int zone : {64, 81, 84, 117, 119, 125, 128, 136, 137, 154})
            carte(zone, carteUnie(1280, 1200, 2));
        carte(150, carteUnie(3520, 720, 2));
        carte(155, carteUnie(3200, 1680, 2));
        demarre();
    }
    // The zone filled afresh on the hero's state, with nothing reset after.
    void remplit(int zone, const std::function<void(Joueur*)>& etat) {
        // The order matters: the restart wipes the hero's earlier state, etat() sets the new one,
        // and only then does the zone load. A test that prepares the hero before calling remplit()
        // loses that preparation.
        demarre();
        etat(joueur());
        va(zone, 1000, 700);
        // va() ends by entering a room, which can alter the actors. The lists are emptied and
        // filled once more so that the tests see only what initMatrice() puts there.
        jeu->videListes();
        monde()->initMatrice(zone);
    }
    // The pointers belong to the game's list, so ask for them again after each remplit() and do
    // not keep them across one.
    std::vector<Pnj*> pnjs() {
        std::vector<Pnj*> v;
        for (Pnj* p = jeu->getPnj()->getSuivant(); p; p = p->getSuivant())
            v.push_back(p);
        return v;
    }
    // Holds values and not pointers, so a result can be kept while the zone is emptied and filled
    // again, as the reload test does.
    std::vector<Gens> gens() {
        std::vector<Gens> v;
        for (Pnj* p : pnjs())
            v.push_back(Gens{p->getId(), p->getMessage()});
        return v;
    }
    std::vector<Objet*> objets() {
        std::vector<Objet*> v;
        for (Objet* o = jeu->getObjet()->getSuivant(); o; o = o->getSuivant())
            v.push_back(o);
        return v;
    }
    std::vector<int> types() {
        std::vector<int> v;
        for (Objet* o : objets())
            v.push_back(o->getType());
        return v;
    }
    // Gathers every projectile in the list, whatever its id. On a freshly filled zone these are
    // the marks laid with the sleepers, in the order they were created.
    std::vector<Projectile*> marques() {
        std::vector<Projectile*> v;
        for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
            v.push_back(p);
        return v;
    }
};

TEST_F(Habitants, EachZoneGetsItsPeopleAndThingsByTheHerosStory) {
    auto rien = [](Joueur*) {};
    auto epee = [](Joueur* j) { j->setEpee(1); };
    // The shared quest state: crystals 0 to 2 and item 20 at 6. Rows that add crystal 3 to it
    // leave the quest and get other people.
    auto quete = [](Joueur* j) {
        for (int c : {0, 1, 2})
            j->setCristal(c);
        j->trouveObjet(20, 6);
    };
    // Seventeen soldiers in creation order: ten, then one, then six. The facing test further down
    // relies on that order when it starts at index 11.
    const std::vector<Gens> soldats = n(10, {46, 72}) + n(1, {58, 73}) + n(6, {57, 74});
    // The eighteen people common to the market rows; the guard {57, 124} is added after them by
    // each row. Order counts, because one row below cuts this list by position.
    const std::vector<Gens> marche = {{7, 77},   {2, 83},   {20, 92},  {45, 96},  {24, 99},
                                      {12, 102}, {9, 105},  {10, 113}, {11, 114}, {1, 115},
                                      {36, 116}, {35, 117}, {34, 120}, {57, 119}, {57, 118},
                                      {57, 121}, {57, 122}, {57, 123}};
    struct Cas {
        const char* nom;
        int zone;
        std::function<void(Joueur*)> etat;
        std::vector<Gens> gens;
        std::vector<int> objets;
    } cas[] = {
        {"town before 38", 3, [](Joueur* j) { j->setAvancement(37); }, {}, {9, 17, 17, 17}},
        {"town from 38",
         3,
         [](Joueur* j) { j->setAvancement(38); },
         {{9, 178},
          {20, 159},
          {12, 168},
          {42, 80},
          {39, 171},
          {14, 173},
          {35, 174},
          {10, 175},
          {23, 176},
          {51, 177}},
         {9, 17, 17, 17}},
        {"all found",
         3,
         [](Joueur* j) {
             // Heart piece 18 and gems 21 to 23 account for the four objects of the rows above, so
             // nothing is left to pick up. The story counter is not raised to 38, hence no
             // townspeople either.
             j->setCoeur(18);
             for (int g : {21, 22, 23})
                 j->trouveGemme(g);
         },
         {},
         {}},
        {"the ordinary pair", 10, rien, {{37, 236}, {36, 237}, {12, 228}, {19, 234}}, {17, 17}},
        {"the pair on the quest",
         10,
         quete,
         {{37, 1369}, {36, 1370}, {12, 228}, {19, 234}},
         {17, 17}},
        {"the quest done",
         10,
         [&](Joueur* j) {
             // Crystal 3 on top of the quest state brings the pair back to texts 236 and 237, the
             // same as for a hero who has not started.
             quete(j);
             j->setCristal(3);
         },
         {{37, 236}, {36, 237}, {12, 228}, {19, 234}},
         {17, 17}},
        {"soldiers point the way", 18, [](Joueur* j) { j->trouveObjet(29, 1); }, soldats, {17, 17}},
        {"market",
         18,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(29, 1);
         },
         marche + n(1, {57, 124}),
         {17, 17}},
        {"market, marmalade made",
         18,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(29, 1);
             // Item 20 at 3 removes exactly one person, index 6 of marche, {9, 105}. The expected
             // list joins the six before it to those after it, and the added guard still comes
             // last.
             j->trouveObjet(20, 3);
         },
         std::vector<Gens>(marche.begin(), marche.begin() + 6) +
             std::vector<Gens>(marche.begin() + 7, marche.end()) + n(1, {57, 124}),
         {17, 17}},
        {"market without item 29", 18, epee, {}, {17, 17}},
        {"market by night",
         18,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(29, 1);
             j->setAvancement(31);
         },
         {},
         {17, 17}},
        {"bridge at 30", 22, [](Joueur* j) { j->setAvancement(30); }, {{71, 238}}, {9, 17, 17, 17}},
        {"bridge at 31",
         22,
         [](Joueur* j) { j->setAvancement(31); },
         n(5, {68, 124}),
         {9, 18, 17, 17, 17}},
        {"bridge at 32",
         22,
         [](Joueur* j) { j->setAvancement(32); },
         n(5, {68, 124}),
         {9, 17, 17, 17}},
        {"knight stays", 45, rien, {{63, 297}}, {17, 17, 17, 17, 17}},
        {"cave before 22, sword 2",
         64,
         [](Joueur* j) {
             // The text in zone 64 follows the sword: with item 11 in hand, sword 2 gives 329 and
             // sword 1 gives 326. Without the item nobody is there.
             j->setEpee(2);
             j->trouveObjet(11, 1);
         },
         {{15, 329}},
         {}},
        {"cave before 22, map",
         64,
         [](Joueur* j) {
             j->setEpee(1);
             j->trouveObjet(11, 1);
         },
         {{15, 326}},
         {}},
        {"cave without the map", 64, epee, {}, {}},
        {"cave at 22",
         64,
         [](Joueur* j) {
             j->setEpee(2);
             j->setAvancement(22);
         },
         {},
         {}},
        {"gem shop shut", 84, [](Joueur* j) { j->setAvancement(14); }, {{7, 382}}, {}},
        {"gem shop without frosty rocks",
         84,
         [](Joueur* j) { j->setAvancement(15); },
         {{7, 382}},
         {}},
        {"gem shop",
         84,
         [](Joueur* j) {
             // Counter 15 alone still gives text 382 and no display, as the row above shows. Only
             // with setTroc(10, 0) as well does the clerk change to 367 and the four objects
             // appear.
             j->setAvancement(15);
             j->setTroc(10, 0);
         },
         {{7, 367}},
         {20, 21, 22, 19}},
        {"gem shop sold out",
         84,
         [](Joueur* j) {
             // The shop is open here, so the clerk keeps text 367; it is the hero's own bottles
             // and items that empty the displays.
             j->setAvancement(15);
             j->setTroc(10, 0);
             j->setBouteille(0, 1);
             j->setBouteille(1, 1);
             j->trouveObjet(33, 2);
             j->trouveObjet(34, 2);
             j->trouveObjet(27, 1);
         },
         {{7, 367}},
         {}},
        {"tavern",
         136,
         rien,
         {{90, 775},
          {35, 174},
          {23, 176},
          {89, 776},
          {88, 777},
          {87, 778},
          {86, 787},
          {85, 786},
          {18, 894}},
         {}},
        {"tavern, knights gone",
         136,
         [&](Joueur* j) {
             quete(j);
             j->setAvancement(38);
         },
         {{18, 894}},
         {}},
        {"hall, wounded knights",
         137,
         quete,
         {{91, 794}, {92, 795}, {93, 796}, {94, 797}, {95, 798}},
         {4, 4, 4, 5, 5}},
        {"hall, knights healed",
         137,
         [&](Joueur* j) {
             // Adding crystal 3 swaps the five wounded for kinds 89 down to 85 and takes the five
             // objects away at the same time.
             quete(j);
             j->setCristal(3);
         },
         {{89, 807}, {88, 817}, {87, 818}, {86, 819}, {85, 820}},
         {}},
        {"prison",
         154,
         [](Joueur* j) {
             j->setCristal(3);
             j->trouveObjet(17, 6);
         },
         {{100, 914}, {90, 922}},
         {5, 17}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        remplit(c.zone, c.etat);
        EXPECT_EQ(gens(), c.gens);
        EXPECT_EQ(types(), c.objets);
    }
}

TEST_F(Habitants, PlacesFacingsAndStillnessTheScriptsCountOn) {
    // The marmalade maker faces up until the chain reaches the marmalade.
    remplit(3, [](Joueur* j) { j->setAvancement(38); });
    // Guards the pnjs()[0] reads; each of those calls walks the list again.
    ASSERT_FALSE(pnjs().empty());
    EXPECT_EQ(pnjs()[0]->getX(), 536);
    EXPECT_EQ(pnjs()[0]->getY(), 1200);
    EXPECT_EQ(pnjs()[0]->getDirection(), N);
    remplit(3, [](Joueur* j) {
        j->setAvancement(38);
        j->trouveObjet(20, 4);
    });
    EXPECT_EQ(pnjs()[0]->getDirection(), S);

    // The soldiers of zone 18 point the way.
    remplit(18, [](Joueur*) {});
    // Facings of the last six soldiers, indices 11 to 16, which follow the ten of kind 46 and the
    // one of kind 58.
    const Direction facings[] = {S, N, N, N, W, W};
    ASSERT_EQ(pnjs().size(), 17u);
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(pnjs()[size_t(11 + k)]->getDirection(), facings[k]) << k;

    // The pair of zone 10 on the quest stands still; the usual pair walks.
    remplit(10, [](Joueur* j) {
        for (int c : {0, 1, 2})
            j->setCristal(c);
        j->trouveObjet(20, 6);
    });
    EXPECT_EQ(pnjs()[0]->getX(), 688);
    EXPECT_EQ(pnjs()[1]->getY(), 128);
    // The first two people are the pair. Quest and ordinary state differ in place as well: x is
    // 688 on the quest and 624 otherwise.
    EXPECT_TRUE(pnjs()[0]->getImmo());
    EXPECT_TRUE(pnjs()[1]->getImmo());
    remplit(10, [](Joueur*) {});
    EXPECT_FALSE(pnjs()[0]->getImmo());
    EXPECT_EQ(pnjs()[0]->getX(), 624);

    // Zone 45's knight is not animated until the chain moves on.
    remplit(45, [](Joueur*) {});
    EXPECT_EQ(pnjs()[0]->getAnimmax(), 0);
    remplit(45, [](Joueur* j) { j->trouveObjet(17, 2); });
    EXPECT_NE(pnjs()[0]->getAnimmax(), 0);

    // Zone 150's guide moves on when the counter passes 8.
    for (int compteur : {8, 9}) {
        remplit(150, [&](Joueur* j) { j->setCoffre(15, 27, compteur); });
        ASSERT_EQ(pnjs().size(), 1u);
        EXPECT_EQ(pnjs()[0]->getX(), compteur == 8 ? 1432 : 3352) << compteur;
        EXPECT_EQ(pnjs()[0]->getY(), compteur == 8 ? 272 : 64) << compteur;
        EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getEnnId(), 90);
    }

    // The castle's guards step aside as the story goes on.
    remplit(155, [](Joueur* j) { j->setAvancement(26); });
    const std::vector<Gens> g = gens();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(pnjs()[1]->getX(), 1065);
    EXPECT_EQ(pnjs()[2]->getX(), 1153);
    EXPECT_EQ(pnjs()[3]->getX(), 2069);
    EXPECT_EQ(pnjs()[3]->getY(), 504);
}

TEST_F(Habitants, SleepersLieUnderTheirMarks) {
    remplit(22, [](Joueur* j) { j->setAvancement(31); });
    const std::vector<Pnj*> p = pnjs();
    const std::vector<Projectile*> m = marques();
    ASSERT_EQ(p.size(), 5u);
    ASSERT_EQ(m.size(), 5u);
    // Sleepers and marks are matched by index, so they must be created in the same order. Each
    // mark sits 16 pixels right of its sleeper's position and 8 above it.
    for (size_t k = 0; k < p.size(); k++) {
        EXPECT_EQ(p[k]->getDirection(), S);
        EXPECT_EQ(m[k]->getId(), 40);
        EXPECT_EQ(m[k]->getX(), p[k]->getX() + 16);
        EXPECT_EQ(m[k]->getY(), p[k]->getY() - 8);
    }
    // Index 1 is the object of type 18, which zone 22 holds at counter 31 and no longer at 32.
    EXPECT_EQ(objets()[1]->getX(), 368);
    EXPECT_EQ(objets()[1]->getY(), 448);
    // The market's last guard sleeps on his feet.
    remplit(18, [](Joueur* j) {
        j->setEpee(1);
        j->trouveObjet(29, 1);
    });
    ASSERT_EQ(marques().size(), 1u);
    EXPECT_EQ(marques()[0]->getX(), pnjs().back()->getX() + 16);
    EXPECT_EQ(pnjs().back()->getDirection(), N);
}

TEST_F(Habitants, TradersWriteTheirTextsIntoTheirCounters) {
    remplit(3, [](Joueur* j) { j->setAvancement(38); });
    // Places are written as cell times 16, giving the pixels contenuValue() takes. The value
    // stored is the text number of the person behind the stall, the same one the people table
    // lists.
    EXPECT_EQ(monde()->contenuValue(46 * 16, 32 * 16), 159); // stall 2
    EXPECT_EQ(monde()->contenuValue(47 * 16, 39 * 16), 168); // stall 4
    EXPECT_EQ(monde()->contenuValue(32 * 16, 46 * 16), 80);  // stall 5
    EXPECT_EQ(monde()->contenuValue(46 * 16, 46 * 16), 171); // the stall 6 cells
    EXPECT_EQ(monde()->contenuValue(47 * 16, 46 * 16), 171);
    EXPECT_EQ(monde()->contenuValue(32 * 16, 32 * 16), 0); // stall 1 stays empty

    // A bank: the clerk, his counter, his guards.
    remplit(125, [](Joueur*) {});
    EXPECT_EQ(gens(), (std::vector<Gens>{{10, 697}, {41, 550}, {42, 550}}));
    EXPECT_EQ(pnjs()[0]->getX(), 152);
    EXPECT_EQ(pnjs()[0]->getY(), 68);
    EXPECT_EQ(pnjs()[1]->getX(), 72);
    EXPECT_EQ(pnjs()[2]->getX(), 232);
    EXPECT_EQ(pnjs()[2]->getY(), 112);
    // The clerk's text fills two neighbouring cells. The guards' text, 550, is not what the
    // counter holds.
    EXPECT_EQ(monde()->contenuValue(9 * 16, 6 * 16), 697);
    EXPECT_EQ(monde()->contenuValue(10 * 16, 6 * 16), 697);

    // The tavern's barman has one counter cell.
    remplit(136, [](Joueur*) {});
    EXPECT_EQ(monde()->contenuValue(10 * 16, 6 * 16), 894);
}

TEST_F(Habitants, ShopsPriceTheirDisplaysInTheEraCoin) {
    struct Cas {
        int zone;
        std::vector<int> types, prix;
        int marchand;
    } cas[] = {
        {81, {5, 6}, {368, 370}, 10},
        {117, {5, 6}, {641, 643}, 30},
        {128, {5, 6}, {750, 752}, 20},
        {82, {4, 7, 8}, {376, 378, 380}, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        // Zone 82 is not among the fixture's maps, so it gets one here, before remplit() loads it.
        if (c.zone == 82) carte(82, carteUnie(320, 240, 2));
        remplit(c.zone, [](Joueur*) {});
        ASSERT_EQ(types(), c.types);
        for (size_t k = 0; k < c.types.size(); k++) {
            const Objet* o = objets()[k];
            // The price lies in the cell just below each display, so it is looked up from the
            // object's own place. In zone 81 object 5 has 368 under it and object 6 has 370.
            EXPECT_EQ(monde()->contenuValue(o->getX(), o->getY() + 16), c.prix[k]) << k;
            EXPECT_EQ(o->getPersistant(), 1);
        }
        ASSERT_EQ(gens(), (std::vector<Gens>{{c.marchand, 367}}));
        EXPECT_EQ(pnjs()[0]->getX(), 208);
        EXPECT_EQ(pnjs()[0]->getY(), 144);
    }
    // The gem shop's displays have their own prices.
    remplit(84, [](Joueur* j) {
        j->setAvancement(15);
        j->setTroc(10, 0);
    });
    EXPECT_EQ(monde()->contenuValue(5 * 16, 6 * 16), 390);
    EXPECT_EQ(monde()->contenuValue(8 * 16, 6 * 16), 395);
    EXPECT_EQ(monde()->contenuValue(11 * 16, 6 * 16), 400);
    EXPECT_EQ(monde()->contenuValue(14 * 16, 6 * 16), 386);
}

TEST_F(Habitants, GemsAndHeartPiecesUntilFoundAndWhetherAResetTakesThem) {
    remplit(22, [](Joueur* j) { j->trouveGemme(56); });
    std::vector<int> indices;
    for (Objet* o : objets()) {
        indices.push_back(o->getIndice());
        EXPECT_EQ(o->getPersistant(), 0); // outdoors
    }
    // Finding gem 56 removes that one alone: 21, the heart piece, and gems 55 and 57 remain, in
    // their usual order.
    EXPECT_EQ(indices, (std::vector<int>{21, 55, 57}));
    remplit(137, [](Joueur* j) {
        for (int c : {0, 1, 2})
            j->setCristal(c);
        j->trouveObjet(20, 6);
    });
    // This state lays five objects in zone 137, so the loop has something to check. Indoors they
    // carry the flag 1, where the outdoor ones above have 0.
    for (Objet* o : objets())
        EXPECT_EQ(o->getPersistant(), 1);
}

TEST_F(Habitants, BunnyZonesHaveNoEnemiesButTheirGems) {
    for (int zone : {35, 36, 38, 41}) {
        SCOPED_TRACE(zone);
        remplit(zone, [](Joueur* j) { j->setLapin(true); });
        EXPECT_EQ(jeu->getEnnemi()->getSuivant(), nullptr);
        EXPECT_FALSE(objets().empty());
        // The same zone without the bunny form must have enemies; otherwise an empty list above
        // would prove nothing.
        remplit(zone, [](Joueur*) {});
        EXPECT_NE(jeu->getEnnemi()->getSuivant(), nullptr);
    }
}

TEST_F(Habitants, TheCoffeeHouseSquaresTheCupsOnEveryLoad) {
    demarre();
    joueur()->boostCafe();
    joueur()->boostCafe();
    joueur()->boostCafe();
    joueur()->payeCafe();
    // Makes sure the counts really differ before the visit, three cups against one payment, so
    // that equality afterwards is the zone's doing.
    ASSERT_NE(joueur()->getCafe(), joueur()->getCafePaye());
    // va() is used and not remplit(), whose restart would wipe the cups just drunk.
    va(119, 152, 200);
    EXPECT_EQ(joueur()->getCafe(), joueur()->getCafePaye());
    EXPECT_EQ(gens(), (std::vector<Gens>{{82, 651}}));
}

TEST_F(Habitants, LoadingTwiceGivesTheSameActors) {
    const std::function<void(Joueur*)> etats[] = {
        [](Joueur*) {},
        [](Joueur* j) {
            j->setEpee(2);
            j->trouveObjet(29, 1);
            j->setAvancement(20);
        },
        [](Joueur* j) {
            j->setEpee(5);
            j->trouveObjet(29, 1);
            j->setAvancement(45);
        },
    };
    for (int zone : {3, 10, 18, 22, 45, 64, 84, 136, 137, 150, 154, 155})
        for (const auto& etat : etats) {
            SCOPED_TRACE(zone);
            remplit(zone, etat);
            const std::vector<Gens> g = gens();
            const std::vector<int> t = types();
            // The same two steps that end remplit(), with no restart between. If the first fill
            // changed the hero's state in a way that matters to the zone, the second would give
            // other people or objects.
            jeu->videListes();
            monde()->initMatrice(zone);
            EXPECT_EQ(gens(), g);
            EXPECT_EQ(types(), t);
        }
}
