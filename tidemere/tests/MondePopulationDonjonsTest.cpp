// The dungeons as they load on the generated maps: counts by story, the
// actors that come and go with flags, and where the crowd stands.
#include "Caisse.h"
#include "Ennemi.h"
#include "MondePopulation.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

// Tests set flags on the hero, load a zone through entre and then inspect the result: actors
// through the linked lists that hang from jeu, tiles and walls through monde(). The head of each
// list is only an anchor and no actor, so the loops start at its getSuivant(). Flags have to be
// set before entre, because the expectations describe what the load made of them.
class Donjons : public JeuFixture {
  protected:
    void SetUp() override { demarreDonjons(); }
    // Loads the zone afresh, the hero standing at (x, y).
    void entre(int zone, int x = 100, int y = 100) {
        // The detour through zone 79 makes the second call a real change of zone even when the
        // hero already stands in the target, as when a test enters zone 47 twice with a different
        // flag.
        va(79, 100, 100);
        va(zone, x, y);
        jeu->setText(false);
    }
    // Counts the nodes behind the head, so a list with only its head gives 0, and so does a null
    // head. It is a template because enemies, characters, blocks and pickups are separate types
    // that share getSuivant().
    template <class T> static int compte(T* tete) {
        int n = 0;
        for (T* a = tete ? tete->getSuivant() : nullptr; a; a = a->getSuivant())
            n++;
        return n;
    }
    // Adds each comparison as 0 or 1. Only the enemy list is walked; traps hang from getPiege()
    // and are not included.
    int nbKind(int kind) {
        int n = 0;
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            n += e->getEnnId() == kind;
        return n;
    }
    int nbType(int type) {
        int n = 0;
        for (Objet* o = jeu->getObjet()->getSuivant(); o; o = o->getSuivant())
            n += o->getType() == type;
        return n;
    }
    // Takes pixels, not cells; the wall layer is probed in quarters of 8 pixels.
    bool mur(int px, int py) { return monde()->murValue(px, py) != 0; }
};

} // namespace

// Each row starts a new game, applies its flags and only then enters the zone. The totals catch an
// actor too many or too few, and the two maps pin down the kinds that matter to the row.
TEST_F(Donjons, EachDungeonHoldsItsCountsByTheStory) {
    // The maps are partial. Row "46" names 20 + 4 + 1 = 25 of its 75 enemies and leaves the other
    // 50 to the total. A count of 0, such as {92, 0}, demands that the kind is absent, while an
    // empty map checks nothing.
    struct Cas {
        const char* nom;
        int zone;
        std::function<void(Joueur*)> etat;
        // The rows are filled by position, so this order is the order of the numbers: row "46"
        // means 75 enemies, 0 traps, 0 characters, 1 block and 32 pickups.
        int ennemis, pieges, pnjs, caisses, objets;
        std::map<int, int> kinds; // enemy kind -> count
        std::map<int, int> types; // pickup type -> count
    } cas[] = {
        {"46", 46, [](Joueur*) {}, 75, 0, 0, 1, 32, {{17, 20}, {61, 4}, {92, 1}}, {{1, 6}, {4, 23}}},
        {"46 beaten, heart left", 46, [](Joueur* j) { j->setCoffre(0, 22, 1); }, 74, 0, 0, 1, 32,
         {{91, 0}, {92, 1}}, {}},
        {"46 heart taken", 46, [](Joueur* j) { j->setCoeur(0); }, 74, 0, 0, 1, 32, {{92, 0}}, {}},
        {"47", 47, [](Joueur*) {}, 40, 0, 0, 40, 17, {{20, 6}, {22, 11}, {93, 1}}, {{1, 2}}},
        {"48", 48, [](Joueur*) {}, 75, 0, 0, 0, 28, {{36, 8}, {96, 5}, {25, 11}}, {{1, 4}, {3, 1}}},
        {"49 Morkan gold", 49, [](Joueur*) {}, 69, 0, 1, 0, 36, {{86, 35}, {100, 5}},
         {{26, 1}, {28, 2}, {1, 0}, {3, 0}}},
        {"50", 50, [](Joueur*) {}, 130, 6, 0, 0, 27, {{26, 38}, {91, 12}}, {{28, 1}, {6, 6}}},
        {"51", 51, [](Joueur*) {}, 108, 0, 0, 0, 16, {{70, 2}, {7, 36}, {96, 4}}, {{1, 1}, {3, 1}}},
        {"52 gold coins", 52, [](Joueur*) {}, 62, 0, 0, 3, 14, {{42, 19}}, {{25, 1}, {3, 0}}},
        {"53", 53, [](Joueur*) {}, 96, 0, 0, 0, 19, {{33, 29}}, {{25, 2}}},
        {"54", 54, [](Joueur*) {}, 66, 0, 0, 16, 21, {{112, 31}, {65, 2}}, {{25, 1}}},
        {"55", 55, [](Joueur*) {}, 140, 0, 0, 3, 27, {{118, 75}, {114, 5}}, {{25, 2}}},
        {"56", 56, [](Joueur*) {}, 51, 0, 1, 20, 13, {{119, 47}, {120, 1}}, {{14, 1}}},
        {"56 sword 5", 56, [](Joueur* j) { j->setEpee(5); }, 51, 0, 0, 20, 12, {{120, 1}}, {{14, 0}}},
        {"57 castle", 57, [](Joueur*) {}, 11, 0, 14, 0, 4, {{121, 11}}, {}},
        {"57 later court at 36", 57,
         [](Joueur* j) {
             // With these two values the zone keeps its 11 enemies, but its characters rise from
             // 14 to 26.
             j->setEpee(1);
             j->setAvancement(36);
         },
         11, 0, 26, 0, 4, {}, {}},
        {"57 last dungeon", 57, [](Joueur* j) { j->setEpee(5); }, 1 + 20 + 77 + 1 + 11, 0, 2, 20, 4,
         {{50, 1}, {114, 10}, {122, 10}, {31, 1}}, {}},
        {"57 kind 50 beaten", 57,
         [](Joueur* j) {
             // Same sword as the row above, so the difference comes from the flag of kind 50
             // alone: enemies fall from 1 + 20 + 77 + 1 + 11 = 110 to 13, and characters rise from
             // 2 to 3.
             j->setEpee(5);
             j->setEnnemi(50);
         },
         1 + 1 + 11, 0, 3, 20, 4, {{89, 1}, {46, 0}}, {}},
        {"58 closed", 58, [](Joueur*) {}, 0, 0, 1, 0, 2, {}, {{28, 1}}},
        {"58 open", 58, [](Joueur* j) { j->setEnnemi(50); }, 27 + 4 + 20 + 13 + 1, 0, 11, 3, 2,
         {{124, 4}, {127, 1}}, {}},
        {"59", 59, [](Joueur*) {}, 74, 0, 0, 0, 0, {{26, 45}, {128, 1}}, {}},
        {"60", 60, [](Joueur*) {}, 69, 0, 11, 0, 0, {{136, 9}, {140, 10}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new game for each row, because the rows expect flags of their own: one sets the sword
        // to 5 and the next counts on the castle without it.
        demarre();
        c.etat(joueur());
        entre(c.zone);
        EXPECT_EQ(compte(jeu->getEnnemi()), c.ennemis);
        EXPECT_EQ(compte(jeu->getPiege()), c.pieges);
        EXPECT_EQ(compte(jeu->getPnj()), c.pnjs);
        EXPECT_EQ(compte(jeu->getCaisse()), c.caisses);
        EXPECT_EQ(compte(jeu->getObjet()), c.objets);
        for (const auto& k : c.kinds)
            EXPECT_EQ(nbKind(k.first), k.second) << "kind " << k.first;
        for (const auto& t : c.types)
            EXPECT_EQ(nbType(t.first), t.second) << "type " << t.first;
    }
}

// One place, two possible actors: with the flag at 0 an enemy of kind 93 stands there, with the
// flag at 1 the character 71 does, never both and never neither.
TEST_F(Donjons, Zone47HasOneActorWhereItsMiniBossFought) {
    for (int drapeau : {0, 1}) {
        SCOPED_TRACE(drapeau);
        // Written in both passes, before the load that reads it.
        joueur()->setCoffre(1, 15, drapeau);
        entre(47);
        int ennemis = 0, pnjs = 0;
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            if (e->getX() == 5216 && e->getY() == 872) {
                ennemis++;
                EXPECT_EQ(e->getEnnId(), 93);
            }
        for (Pnj* p = jeu->getPnj()->getSuivant(); p; p = p->getSuivant())
            if (p->getX() == 5216 && p->getY() == 872) {
                pnjs++;
                EXPECT_EQ(p->getId(), 71);
                EXPECT_EQ(p->getMessage(), 952);
            }
        // Without these counts the loops above would pass when nobody stands at the place. Flag 0
        // expects 1 enemy and 0 characters, flag 1 the reverse.
        EXPECT_EQ(ennemis, 1 - drapeau);
        EXPECT_EQ(pnjs, drapeau);
    }
}

TEST_F(Donjons, Zone48BigEnemiesGoEachByItsOwnFlag) {
    // Each pair is an enemy kind and the second index of its setCoffre(2, ...) flag. For {24, 16},
    // setting flag 16 must remove kind 24 and leave one each of the other five.
    const int grands[][2] = {{19, 18}, {24, 16}, {28, 17}, {35, 14}, {40, 19}, {43, 15}};
    for (const auto& g : grands) {
        SCOPED_TRACE(g[0]);
        // Without a new game the flags would add up from pass to pass, and the kinds removed
        // earlier would be missing too.
        demarre();
        joueur()->setCoffre(2, g[1], 1);
        entre(48);
        for (const auto& autre : grands)
            EXPECT_EQ(nbKind(autre[0]), autre[0] == g[0] ? 0 : 1) << autre[0];
    }
}

// The steps build on one another: flags set on the hero stay set, and each entre reloads the zone
// so that the lists reflect them. Pointers from an earlier load are not used after the next one.
TEST_F(Donjons, Zone56StatuesFollowTheSwitchAndTheVillainHidesWhileTheBossLives) {
    struct Place {
        int x, y;
    };
    // Rows 3 and 28, whose first places are open floor on the generated map.
    const Place premieres[] = {{725, 1485}, {2069, 45}}, bougees[] = {{773, 1541}, {2069, 229}};
    // Returns a number and not a yes or no, so that two statues stacked on one place fail the
    // comparison with 1.
    auto statueEn = [this](Place p) {
        int n = 0;
        for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
            n += e->getEnnId() == 119 && e->getX() == p.x && e->getY() == p.y;
        return n;
    };
    entre(56);
    for (const Place& p : premieres) {
        EXPECT_EQ(statueEn(p), 1);
        // The four quarters of the solid box, which starts 3 right and 11 below the statue's
        // place. For (725, 1485) the probes are x 728 and 736, y 1496 and 1504, so they fall on
        // the 8-pixel grid.
        for (int q = 0; q < 4; q++)
            EXPECT_EQ(monde()->murValue(p.x + 3 + q % 2 * 8, p.y + 11 + q / 2 * 8), 1);
    }
    for (const Place& p : bougees)
        EXPECT_EQ(statueEn(p), 0);
    // The villain is expected as the first character of the list. The assertion stops the test
    // before a null pointer would be used.
    Pnj* villain = jeu->getPnj()->getSuivant();
    ASSERT_NE(villain, nullptr);
    EXPECT_EQ(villain->getId(), 90);
    EXPECT_EQ(villain->getVie(), 0) << "hidden while the boss lives";

    // The switch. The statues must now stand at their second places, and the first ones must be
    // free to walk through.
    joueur()->setCoffre(10, 12, 1);
    entre(56);
    for (const Place& p : bougees)
        EXPECT_EQ(statueEn(p), 1);
    for (const Place& p : premieres) {
        EXPECT_EQ(statueEn(p), 0);
        EXPECT_FALSE(mur(p.x + 3, p.y + 11)) << "no solid box written";
    }

    joueur()->setCoeur(10);
    entre(56);
    ASSERT_NE(jeu->getPnj()->getSuivant(), nullptr);
    EXPECT_NE(jeu->getPnj()->getSuivant()->getVie(), 0) << "boss gone: the villain shows";

    // Sword 4 still leaves the pickup of type 14 in the zone. Sword 5 removes it, and the villain
    // with it.
    joueur()->setEpee(4);
    entre(56);
    EXPECT_EQ(nbType(14), 1);
    joueur()->setEpee(5);
    entre(56);
    EXPECT_EQ(nbType(14), 0);
    EXPECT_EQ(compte(jeu->getPnj()), 0);
}

// Relies on list order: the boss comes first and its twenty companions follow directly.
TEST_F(Donjons, CastleBossLeadsTwentyFallenCompanions) {
    joueur()->setEpee(5);
    entre(57);
    Ennemi* boss = jeu->getEnnemi()->getSuivant();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getEnnId(), 50);
    int n = 0;
    // Companions stand in pairs that share an x, even n being kind 114 and odd n kind 122. So n 0
    // and 1 are at 2640, and n 18 and 19 at 2640 + 16 * 9 = 2784. The loop also ends with the
    // list, and the count below reports a short one.
    for (Ennemi* e = boss->getSuivant(); e && n < 20; e = e->getSuivant(), n++) {
        EXPECT_EQ(e->getEnnId(), n % 2 ? 122 : 114) << n;
        EXPECT_EQ(e->getX(), 2640 + 16 * (n / 2)) << n;
        EXPECT_EQ(e->getY(), 256);
        EXPECT_EQ(e->getVie(), 0) << n;
    }
    EXPECT_EQ(n, 20);
}

// Every actor the crowd rows place stands on free floor well inside a room,
// never in a room of a boss, a mini-boss or a block puzzle; the block rooms
// of zone 47 hold only their own blocks.
TEST_F(Donjons, TheCrowdStandsOnFreeFloorInsideOrdinaryRooms) {
    std::set<std::tuple<int, int, int>> fixes; // zone, x, y of the rows with a place
    for (const Monde::PlaceActeur& p : placesDonjons())
        fixes.insert({p.zone, p.x, p.y});
    // The box and the place differ for enemies, whose base zone is offset from their position.
    // Floor and margins are tested with the box, the lookup among the fixed places with px and py.
    struct Acteur {
        int x, y, w, h; // the box it stands with
        int px, py;     // its place
        const char* liste;
        int kind;
    };
    // Three story states, since the sword and the flag of kind 50 change who is placed.
    const std::function<void(Joueur*)> etats[] = {
        [](Joueur*) {},
        [](Joueur* j) { j->setEpee(5); },
        [](Joueur* j) { j->setEnnemi(50); },
    };
    for (const auto& etat : etats)
        for (int zone = 46; zone <= 60; zone++) {
            demarre();
            etat(joueur());
            entre(zone);
            // A room is identified by its left and top edge. It goes in when a boss or mini-boss
            // stands exactly at a place of the table, so in a state where that boss is absent the
            // room is not held back on its account.
            std::set<std::pair<int, int>> salles; // rooms that keep no crowd
            for (const Monde::PlaceActeur& p : placesDonjons())
                if (p.zone == zone && p.liste == Monde::L_ENNEMI)
                    for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
                        if (e->getX() == p.x && e->getY() == p.y && (e->isBoss() || e->isMiniBoss())) {
                            const Monde::Rectangle r = Monde::salle(zone, p.x, p.y);
                            salles.insert({r.gauche, r.haut});
                        }
            // The two block rooms with eight marks, whose puzzles are played in the test below. No
            // boss marks them, so they are added by hand.
            if (zone == 47) salles.insert({4160, 1200}), salles.insert({5120, 0});
            std::vector<Acteur> v;
            for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant()) {
                // Only the base zone has to be on free floor, not the whole sprite, so its offset
                // is added to the position.
                const SDL_Rect* b = e->getZoneBase()->getZone();
                v.push_back({e->getX() + b->x, e->getY() + b->y, b->w, b->h, e->getX(), e->getY(),
                             "enemy", e->getEnnId()});
            }
            for (Ennemi* e = jeu->getPiege()->getSuivant(); e; e = e->getSuivant())
                v.push_back({e->getX(), e->getY(), e->getW(), e->getH(), e->getX(), e->getY(), "trap",
                             e->getEnnId()});
            for (Objet* o = jeu->getObjet()->getSuivant(); o; o = o->getSuivant())
                v.push_back({o->getX(), o->getY(), 16, 16, o->getX(), o->getY(), "pickup", o->getType()});
            for (Caisse* c = jeu->getCaisse()->getSuivant(); c; c = c->getSuivant())
                v.push_back({c->getX(), c->getY(), 16, 16, c->getX(), c->getY(), "block", c->getType()});
            for (const Acteur& a : v) {
                const std::string ou = std::to_string(zone) + " " + a.liste + " " +
                                       std::to_string(a.kind) + " at " + std::to_string(a.x) +
                                       "," + std::to_string(a.y);
                const Monde::Rectangle r = Monde::salle(zone, a.x, a.y);
                // The list name is compared as well because kind numbers mean different things per
                // list: a pickup or block type could also be 70. This enemy starts at the room's
                // left edge, so the margin checks below cannot apply to it.
                if (a.kind == 70 && std::string(a.liste) == "enemy") { // the room's own frame
                    EXPECT_EQ(a.x, r.gauche) << ou;
                    EXPECT_EQ(r.droite - r.gauche, 320) << ou;
                    continue;
                }
                // Actors with a row of their own may stand close to walls or in a kept room; only
                // the crowd is bound by the rules that follow.
                if (fixes.count({zone, a.px, a.py})) continue;
                EXPECT_FALSE(salles.count({r.gauche, r.haut})) << ou << " in a kept room";
                // A margin of 32 pixels, two tiles, on each side. In a room 320 wide with its left
                // edge at 0, a box 16 wide may have x from 32 to 272.
                EXPECT_GE(a.x, r.gauche + 32) << ou;
                EXPECT_GE(a.y, r.haut + 32) << ou;
                EXPECT_LE(a.x + a.w, r.droite - 32) << ou;
                EXPECT_LE(a.y + a.h, r.bas - 32) << ou;
                // Steps of 8 match the wall quarters: a 16 by 16 box gives four probes. Both
                // layers must read 0, since a tile can be drawn where no wall is set.
                for (int x = a.x; x < a.x + a.w; x += 8)
                    for (int y = a.y; y < a.y + a.h; y += 8) {
                        EXPECT_EQ(monde()->murValue(x, y), 0) << ou << " quarter " << x << "," << y;
                        EXPECT_EQ(monde()->motifValue(x, y), 0) << ou << " tile at " << x << "," << y;
                    }
            }
        }
}

// Every block room of the dungeons solved as its blocks stand at a new game:
// each push made from a walkable cell behind the block, which moves (zone
// 54's ice blocks slide on); then the room's door opens or its chest appears.
TEST_F(Donjons, BlockPuzzlesCanBeSolved) {
    // x and y are looked up at the time of the push, so a later entry can name a block where an
    // earlier push left it. The last zone 54 row has six pushes for only three blocks.
    struct Poussee {
        int x, y; // where the block stands before these pushes
        Direction d;
        int n = 0; // pushes, 0 every one it has
    };
    // The hero's position selects the room, and with it which blocks become active. cx and cy are
    // in cells, not pixels: cell (260, 81) is read at (4160, 1296). An avant of 0 would skip the
    // check of the tile before.
    struct Piece {
        const char* nom;
        int zone, heroX, heroY;
        int actifs;        // blocks in the room
        int cx, cy, avant; // the door or chest cell and its tile before
        int apres;         // its tile after, 0 any other
        std::vector<Poussee> poussees;
    } salles[] = {
        {"47 eight marks", 47, 4200, 1240, 8, 260, 81, 3023, 0,
         {{4288, 1264, S}, {4352, 1264, S}, {4320, 1360, N}, {4320, 1280, S}, {4256, 1328, E},
          {4384, 1328, W}, {4256, 1344, E}, {4384, 1344, W}}},
        {"47 eight marks, north", 47, 5160, 40, 8, 340, 6, 3023, 0,
         {{5296, 64, S}, {5296, 144, N}, {5248, 48, S}, {5248, 160, N}, {5232, 96, E},
          {5312, 96, W}, {5216, 112, E}, {5328, 112, W}}},
        {"47 no marks", 47, 3240, 600, 3, 204, 37, 3084, 303,
         {{3328, 560, S}, {3376, 560, S}, {3344, 640, N}}},
        {"47 seven marks", 47, 5150, 520, 7, 334, 37, 3084, 303,
         {{5280, 544, S}, {5296, 544, S}, {5312, 544, S}, {5328, 576, W}, {5312, 608, N},
          {5280, 608, N}, {5248, 608, E}}},
        {"47 counted columns", 47, 5150, 1000, 5, 323, 67, 3084, 303,
         {{5216, 1008, S, 8}, {5248, 1008, S, 7}, {5280, 1008, S, 9}, {5312, 1008, S, 1},
          {5344, 1008, S, 3}}},
        {"47 selector to SW", 47, 4820, 1230, 1, 278, 81, 3023, 0, {{4800, 1200, W}}},
        {"47 selector to E", 47, 4820, 1230, 1, 309, 58, 3015, 0, {{4800, 1200, N}}},
        {"54 three ice blocks and their stops", 54, 1440, 1250, 6, 80, 81, 5533, 0,
         {{1408, 1296, W, 1}, {1328, 1296, E, 1}, {1408, 1296, W, 1}, {1328, 1296, E, 1},
          {1408, 1296, S, 1}, {1456, 1344, E, 1}, {1536, 1344, W, 1}, {1456, 1344, W, 1},
          {1440, 1296, S, 1}, {1440, 1376, E, 1}, {1456, 1376, N, 1}}},
        {"54 three ice blocks", 54, 3560, 740, 3, 229, 45, 5525, 0,
         {{3648, 768, W, 1}, {3568, 768, S, 1}, {3568, 848, E, 1}, {3728, 816, W, 1},
          {3776, 896, W, 1}, {3696, 896, N, 1}}},
    };
    for (const Piece& p : salles) {
        SCOPED_TRACE(p.nom);
        entre(p.zone, p.heroX, p.heroY);
        jeu->testAnim(); // the selector acts once the camera shows its block
        int actifs = 0;
        for (Caisse* c = jeu->getCaisse()->getSuivant(); c; c = c->getSuivant())
            actifs += c->isActif();
        EXPECT_EQ(actifs, p.actifs) << "the room holds its own blocks only";
        // Read after the selector has acted and before the first push, as this is the value the
        // final comparison needs when no exact tile is given.
        const int avant = monde()->motifValue(p.cx * 16, p.cy * 16);
        if (p.avant) {
            EXPECT_EQ(avant, p.avant) << "before";
        }
        for (const Poussee& q : p.poussees) {
            Caisse* c = jeu->getCaisse()->getSuivant();
            while (c && (c->getX() != q.x || c->getY() != q.y))
                c = c->getSuivant();
            ASSERT_NE(c, nullptr) << q.x << "," << q.y;
            // Unit step of the push, with y growing downwards: N is (0, -1) and E is (1, 0).
            const int ux = q.d == W ? -1 : q.d == E ? 1 : 0, uy = q.d == N ? -1 : q.d == S ? 1 : 0;
            // getNombre() is read once, when the loop starts, so a count that drops with each push
            // does not shorten the loop.
            for (int n = q.n ? q.n : c->getNombre(); n > 0; n--) {
                // The hero stands one cell behind the block, opposite to the push: a block at
                // (5216, 1008) pushed S needs (5216, 992).
                const int hx = c->getX() - 16 * ux, hy = c->getY() - 16 * uy; // the hero's cell
                // Probes the four corners of that 16-pixel cell, at offsets 0 and 15.
                for (int k = 0; k < 4; k++)
                    EXPECT_TRUE(jeu->isMarchable(hx + k % 2 * 15, hy + k / 2 * 15, 1, 1, 0, 1))
                        << hx << "," << hy;
                const int x = c->getX(), y = c->getY();
                ASSERT_EQ(c->pousse(q.d), 1);
                // Runs the slide to its end, because the next push looks the block up by its
                // resting position. The limit of 64 steps keeps a block that never stops from
                // hanging the test, and the assertion after it reports that case.
                for (int k = 0; k < 64 && (c->getGlisseX() || c->getGlisseY()); k++)
                    c->bouge();
                ASSERT_EQ(c->getGlisseX() + c->getGlisseY(), 0);
                // An accepted push is not enough: the block must have left its cell.
                ASSERT_TRUE(c->getX() != x || c->getY() != y) << "the block moved from " << x << "," << y;
            }
        }
        const int apres = monde()->motifValue(p.cx * 16, p.cy * 16);
        // Rows with a known result, such as chest tile 303 in place of 3084, are checked exactly.
        // The door rows only require that the tile changed.
        if (p.apres) {
            EXPECT_EQ(apres, p.apres) << "solved";
        } else {
            EXPECT_NE(apres, avant) << "solved: the door opens";
        }
    }
}

// Each dice game room of the casino holds the dice its game reads.
TEST_F(Donjons, CasinoDiceRoomsHoldTheirDice) {
    // Zone 58 holds no enemies, and so no dice, until this flag is set.
    joueur()->setEnnemi(50);
    entre(58, 1100, 1500);
    std::map<std::pair<int, int>, int> des;
    for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
        if (e->getEnnId() == 125) {
            const Monde::Rectangle r = Monde::salle(58, e->getX(), e->getY());
            // Dice are grouped by the left and top edge of their room; a room seen for the first
            // time starts at 0.
            des[{r.gauche, r.haut}]++;
        }
    const std::pair<std::pair<int, int>, int> attendus[] = {
        {{1920, 1200}, 3}, {{640, 0}, 3}, {{0, 1200}, 4}, {{1280, 240}, 3}};
    for (const auto& a : attendus)
        EXPECT_EQ(des[a.first], a.second) << a.first.first << "," << a.first.second;
    // The four rooms above account for 3 + 3 + 4 + 3 = 13 dice, so seven more stand elsewhere in
    // the zone.
    EXPECT_EQ(nbKind(125), 20);
}

// The casino's block game room holds its three unpushable blocks by the strip
// and three dice; dice stopped on 1 give each block one push, and the three
// blocks pushed into the strip win the game.
TEST_F(Donjons, CasinoBlockGameRoomCanBeWon) {
    joueur()->setEnnemi(50);
    entre(58, 2000, 1300);
    // The game's state slot: it is put at 1 here, and the win at the end must turn it into 2.
    joueur()->setCoffre(12, 13, 1);
    std::vector<Caisse*> blocs;
    // Only blocks of the hero's room are active, which leaves out the others of the zone. The
    // pointers stay in use to the end, so the zone must not be reloaded in between.
    for (Caisse* c = jeu->getCaisse()->getSuivant(); c; c = c->getSuivant())
        if (c->isActif()) blocs.push_back(c);
    ASSERT_EQ(blocs.size(), 3u);
    for (Caisse* c : blocs)
        EXPECT_EQ(c->getNombre(), 0);
    int des = 0;
    for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
        if (e->getEnnId() == 125 && e->isActif()) {
            des++;
            // The face is set before the hit, because the die counts with the face it stops on.
            e->setSpecial(1, 0); // the face that gives one push
            e->setVie(e->getVie()); // a hit stops it
        }
    EXPECT_EQ(des, 3);
    for (Caisse* c : blocs) {
        // Three dice on 1 have given one push to each of the three blocks, which had none before.
        ASSERT_EQ(c->getNombre(), 1);
        EXPECT_TRUE(jeu->isMarchable(c->getX() - 16, c->getY(), 1, 1, 0, 1));
        ASSERT_EQ(c->pousse(E), 1);
        // The push goes east, so only the horizontal slide has to run out, within 16 steps at
        // most.
        for (int k = 0; k < 16 && c->getGlisseX(); k++)
            c->bouge();
    }
    // The win is checked after this call, once all three blocks have come to rest in the strip.
    jeu->testAnim();
    EXPECT_EQ(joueur()->getCoffre(12, 13), 2);
}

// The actors the dungeons place at cells of their own stand with the whole
// box their sprite covers off the walls and torches, in every state that
// makes them.
TEST_F(Donjons, ActorsWithAPlaceOfTheirOwnStandClearOfTheWalls) {
    std::set<std::tuple<int, int, int>> fixes;
    for (const Monde::PlaceActeur& p : placesDonjons())
        fixes.insert({p.zone, p.x, p.y});
    // The third state moves the statues of zone 56 while sword 4 keeps that zone's characters; the
    // fourth opens zone 58 at a late point of the story.
    const std::function<void(Joueur*)> etats[] = {
        [](Joueur*) {},
        [](Joueur* j) { j->setEpee(5); },
        [](Joueur* j) { j->setEpee(4), j->setCoffre(10, 12, 1); },
        [](Joueur* j) { j->setEnnemi(50), j->setAvancement(44); },
    };
    const int mur = 630; // the generated maps' wall tile
    // Looks at the tile and not at the wall layer, because the statues of zone 56 mark the
    // quarters they stand on as solid and would be reported as standing in a wall.
    auto bloque = [&](int x, int y) {
        const int t = monde()->motifValue(x, y);
        return t == mur || t == 1000 || t == 1001;
    };
    for (const auto& etat : etats)
        for (int zone = 46; zone <= 60; zone++) {
            demarre();
            etat(joueur());
            entre(zone);
            // Holds the full sprite size from the actor's position, a stricter box than the base
            // zone used for the crowd.
            struct Boite {
                int x, y, w, h;
                const char* liste;
                int kind;
            };
            std::vector<Boite> v;
            for (Ennemi* e = jeu->getEnnemi()->getSuivant(); e; e = e->getSuivant())
                if (fixes.count({zone, e->getX(), e->getY()}) && e->getEnnId() != 70)
                    v.push_back({e->getX(), e->getY(), e->getW(), e->getH(), "enemy", e->getEnnId()});
            for (Pnj* p = jeu->getPnj()->getSuivant(); p; p = p->getSuivant())
                if (fixes.count({zone, p->getX(), p->getY()}))
                    v.push_back({p->getX(), p->getY(), p->getW(), p->getH(), "character", p->getId()});
            for (Caisse* c = jeu->getCaisse()->getSuivant(); c; c = c->getSuivant())
                if (fixes.count({zone, c->getX(), c->getY()}))
                    v.push_back({c->getX(), c->getY(), 16, 16, "block", c->getType()});
            for (const Boite& b : v)
                for (int x = b.x; x < b.x + b.w; x += 4)
                    for (int y = b.y; y < b.y + b.h; y += 4) {
                        EXPECT_FALSE(bloque(x, y))
                            << zone << " " << b.liste << " " << b.kind << " at " << b.x << "," << b.y
                            << ": tile " << monde()->motifValue(x, y) << " at " << x << "," << y;
                        // Pushes both counters past the box, which ends the two loops: one report
                        // per actor instead of one for each blocked probe.
                        if (bloque(x, y)) x = y = 1 << 20;
                    }
        }
}
