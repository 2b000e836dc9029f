// The room events of the dungeons and of cave 23, and the colour blocks:
// every room to clear opens once cleared, the boss rooms shut and open again,
// the torch doors open on their last torch, the blocks swap.
#include "JeuEvents.h"
#include "CaldrithWorld.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "Monde.h"
#include "MondeBlocs.h"
#include "Statut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using Passage = Monde::PassageDemande;

// Builds a world around one zone and runs the room rules through testAnim. The tests then read
// what the rules did from the map cells, from the hero's position and from the passages the world
// asked to open.
struct EventWorld : CaldrithWorld {
    // Zone z's map large enough for every point of its rows, cells as given;
    // the hero at (x, y) when the zone is entered.
    void entre(int z, int x, int y, std::initializer_list<Cellule> cellules, int w = 1, int h = 1) {
        // The w and h passed in are only minimums: each row of the zone can raise them. A row at
        // (320, 1056) needs at least 320 / 320 + 2 = 3 rooms across and 1056 / 240 + 2 = 6 down,
        // so its cell and the ones just past it exist on the map.
        for (const EvenementSalle& e : evenementsSalles())
            if (e.zone == z) {
                w = std::max(w, e.x / 320 + 2);
                h = std::max(h, e.y / 240 + 2);
            }
        carte(z, w, h, 0, cellules);
        jeu.init(1);
        // The hero is placed before the zone changes because the rules depend on the room he
        // stands in. Placed afterwards, he would be checked in the wrong room on entry.
        jeu.getJoueur()->setX(x);
        jeu.getJoueur()->setY(y);
        jeu.setZone(z);
        jeu.getMonde()->changeZone(z);
        sansHabitants();
    }
    // Zone z as the data set generator drew it.
    void entreGeneree(int z, int x, int y) {
        // The same relative path serves twice: under CALDRITH_RUN_DIR it is the source, and under
        // the current directory it is the copy the game loads. The folder has to exist before
        // copy_file runs.
        const std::filesystem::path carte = "data/map/carte" + std::to_string(z) + ".map";
        std::filesystem::create_directories(carte.parent_path());
        std::filesystem::copy_file(std::filesystem::path(CALDRITH_RUN_DIR) / carte, carte,
                                   std::filesystem::copy_options::overwrite_existing);
        jeu.init(1);
        jeu.getJoueur()->setX(x);
        jeu.getJoueur()->setY(y);
        jeu.setZone(z);
        jeu.getMonde()->changeZone(z);
        sansHabitants();
    }
    // The rooms' rules alone: the zone's own enemies taken out, so that each
    // test brings the ones it counts, and the room tested again.
    void sansHabitants() {
        // Each list is walked from the element after its head. Setting the life to 0 leaves the
        // enemies linked, so the walk can go on; later loops over the list must therefore skip
        // those with no life.
        for (Ennemi* liste : {jeu.getEnnemi(), jeu.getPiege()})
            for (Ennemi* e = static_cast<Ennemi*>(liste->getSuivant()); e;
                 e = static_cast<Ennemi*>(e->getSuivant()))
                e->setVie(0);
        // This check already counts as an entry into an empty room, so a request can be pending as
        // soon as entre or entreGeneree returns. Tests that look for a later request clear the
        // list first.
        jeu.testAnim();
    }
    Monde* monde() { return jeu.getMonde(); }
    // Returned by reference so that a test can clear the requests between two checks. Without
    // that, an old request would satisfy a later expectation.
    std::vector<Passage>& passages() { return monde()->passagesDemandes; }
    // Looks through all pending requests, so neither their order nor extra ones matter. Tests that
    // need exactly one, or none, check the size of the list as well.
    bool demande(const Ouverture& o) {
        for (const Passage& p : passages())
            if (p.i == o.i && p.j == o.j && p.kind == o.kind) return true;
        return false;
    }
};

// Takes pixels and gives a cell of 16 by 16: sol(320, 1056, 1601) is tile 1601 in cell (20, 66).
// The remaining fields stay 0.
CaldrithWorld::Cellule sol(int x, int y, int tuile) {
    return {x / 16, y / 16, tuile, 0, 0, 0};
}

// A hero's place inside the row's room.
void dansSalle(const EvenementSalle& e, int& x, int& y) {
    // A left bound below 0 counts as 0, and a row valid at any height uses the top row of rooms.
    // Adding 150 and 100 lands well inside a room of 320 by 240.
    x = std::max(e.gaucheMin, 0) + 150;
    y = (e.haut == kPartout ? 0 : e.haut) + 100;
}

// Returns copies of the matching rows in table order. The filter is a plain function pointer, so
// only lambdas without captures can be passed.
std::vector<EvenementSalle> lignes(bool (*garde)(const EvenementSalle&)) {
    std::vector<EvenementSalle> v;
    for (const EvenementSalle& e : evenementsSalles())
        if (garde(e)) v.push_back(e);
    return v;
}

} // namespace

TEST(JeuEvents, EveryRoomToClearOpensOnceItsEnemiesAreDead) {
    const auto rows = lignes(
        [](const EvenementSalle& e) { return e.garde == G_NETTOYEE || e.garde == G_AU_PLUS_UN; });
    // The exact count keeps the loop below from passing on an empty or shortened selection. A row
    // added to the table with one of these guards means changing this number, and the total in the
    // generated maps test.
    ASSERT_EQ(rows.size(), 25u);
    for (const EvenementSalle& e : rows) {
        SCOPED_TRACE("zone " + std::to_string(e.zone) + " room " + std::to_string(e.gaucheMin) +
                     "," + std::to_string(e.haut));
        int x, y;
        dansSalle(e, x, y);
        EventWorld w;
        w.entre(e.zone, x, y, {sol(e.x, e.y, e.tuile)});
        // Entered empty: it opens at once.
        EXPECT_TRUE(w.demande(e.p1));
        w.passages().clear();
        // The row only acts while its door cell shows the tile it expects, so that tile is put
        // back before the second half. setMap takes cell indices, unlike setValeur, which takes
        // pixels.
        w.monde()->setMap(e.x / 16, e.y / 16, e.tuile); // shut again
        // Peopled: shut until the last one (zone 17: the last but one) dies.
        const int n = e.garde == G_AU_PLUS_UN ? 3 : 2;
        for (int k = 0; k < n; k++)
            w.jeu.ajouteEnnemi(1, x + 10 * k, y, false);
        int vivants = n;
        for (Ennemi* en = static_cast<Ennemi*>(w.jeu.getEnnemi()->getSuivant()); en;
             en = static_cast<Ennemi*>(en->getSuivant())) {
            // The zone's own enemies may still be in the list with no life. Counting them would
            // put vivants out of step with the enemies added here.
            if (en->getVie() <= 0) continue;
            w.jeu.testAnim();
            EXPECT_EQ(w.demande(e.p1), vivants <= (e.garde == G_AU_PLUS_UN ? 1 : 0)) << vivants;
            en->setVie(0);
            vivants--;
        }
        w.jeu.testAnim();
        EXPECT_TRUE(w.demande(e.p1));
        // A negative kind marks a row with no second passage.
        if (e.p2.kind >= 0) {
            EXPECT_TRUE(w.demande(e.p2));
        }
    }
}

TEST(JeuEvents, AnEnemyOutsideTheRoomKeepsNoDoorShut) {
    EventWorld w;
    // The hero stands in the room whose corner is (320, 960), while the enemy added below is at
    // (100, 100). It is alive but in another room, so the guard must not count it.
    w.entre(15, 320 + 150, 960 + 100, {sol(320, 1056, 1601)});
    w.passages().clear();
    w.monde()->setMap(320 / 16, 1056 / 16, 1601); // shut again
    w.jeu.ajouteEnnemi(1, 100, 100, false); // the room (0, 0)
    w.jeu.testAnim();
    EXPECT_TRUE(w.demande({20, 66, 1}));
    // Another room: nothing.
    EventWorld v;
    // Same door and same height, but the hero is at x 1750, in the room starting at 1600. The
    // entry check must therefore leave the list empty.
    v.entre(15, 1600 + 150, 960 + 100, {sol(320, 1056, 1601)});
    EXPECT_TRUE(v.passages().empty());
}

TEST(JeuEvents, ZoneFifteensWestDoorTakesAnyRoomUpToLeft320) {
    const struct {
        int x;
        bool ouvre;
    } cas[] = {{150, true}, {320 + 150, true}, {640 + 150, false}};
    // The three positions fall in rooms starting at 0, 320 and 640, all with their top at 720. The
    // door at (320, 816) is cell (20, 51), and only the third room is past the limit.
    for (const auto& c : cas) {
        EventWorld w;
        w.entre(15, c.x, 720 + 100, {sol(320, 816, 1601)});
        EXPECT_EQ(w.demande({20, 51, 1}), c.ouvre) << c.x;
    }
}

TEST(JeuEvents, ABossRoomShutsOnEntryAndOpensOnceItsCrystalIsHeld) {
    const auto rows = lignes([](const EvenementSalle& e) { return e.effet == E_ENFERME; });
    ASSERT_EQ(rows.size(), 9u);
    for (const EvenementSalle& e : rows) {
        SCOPED_TRACE("zone " + std::to_string(e.zone));
        int x, y;
        dansSalle(e, x, y);
        EventWorld w;
        w.entre(e.zone, x, y, {sol(e.x, e.y, e.tuile)});
        // These rows shut only when an enemy is in the room, and entre has just emptied it. One is
        // added and the rules run again; the other boss rooms have already shut on entry.
        if (e.garde == G_PEUPLEE) {
            w.jeu.ajouteEnnemi(1, x, y, false);
            w.jeu.testAnim();
        }
        Monde* m = w.monde();
        Joueur* j = w.jeu.getJoueur();
        // Shutting moves the hero 16 pixels up, once. A rule that fired on each check would keep
        // pushing him, which the second testAnim below would reveal.
        EXPECT_EQ(j->getY(), y - 16);
        EXPECT_TRUE(w.jeu.getStatut()->getJauge());
        const int tuiles[4][3] = {{0, 0, 0}, {16, 0, 1}, {0, 16, 2}, {16, 16, 3}};
        // The shut door is a square of four consecutive tiles: ferme top left, then +1 to its
        // right, +2 below and +3 diagonally.
        for (const auto& t : tuiles)
            EXPECT_EQ(m->motifValue(e.x + t[0], e.y + t[1]), e.ferme + t[2]);
        // Walls are stored in squares of 8 pixels, so the 32 by 32 door has four rows of four
        // codes. From top to bottom they are 0, 1, 4 and 2, the same across each row.
        for (int c = 0; c < 4; c++) {
            EXPECT_EQ(m->murValue(e.x + 8 * c, e.y), 0);
            EXPECT_EQ(m->murValue(e.x + 8 * c, e.y + 8), 1);
            EXPECT_EQ(m->murValue(e.x + 8 * c, e.y + 16), 4);
            EXPECT_EQ(m->murValue(e.x + 8 * c, e.y + 24), 2);
        }
        // Checked again, nothing more happens.
        w.jeu.testAnim();
        EXPECT_EQ(j->getY(), y - 16);
        // Shutting writes straight to the map and asks for no passage; requests come from
        // openings.
        EXPECT_TRUE(w.passages().empty());
        // What opens it again: the crystal, in zone 19 the last sword; the
        // castle's final door stays shut.
        const EvenementSalle* rouvre = nullptr;
        for (const EvenementSalle& r : evenementsSalles())
            if (r.zone == e.zone && r.arret && r.tuile == e.ferme) rouvre = &r;
        if (!rouvre) {
            EXPECT_EQ(e.zone, 20);
            continue;
        }
        // The row's valeur is read according to its guard: a crystal's number or a sword's level.
        if (rouvre->garde == G_CRISTAL) j->setCristal(rouvre->valeur);
        if (rouvre->garde == G_EPEE) j->setEpee(rouvre->valeur);
        w.jeu.testAnim();
        EXPECT_TRUE(w.demande(rouvre->p1));
    }
}

TEST(JeuEvents, ABossRoomEnteredWithItsCrystalOpensInsteadOfShutting) {
    EventWorld w;
    w.entre(13, 960 + 150, 960 + 100, {sol(1104, 1168, 1349)});
    EXPECT_TRUE(w.passages().empty()); // shut door, no crystal: nothing
    w.jeu.getJoueur()->setCristal(1);
    w.jeu.testAnim();
    ASSERT_EQ(w.passages().size(), 1u);
    // The door tile is at (1104, 1168), cell (69, 73), but the passage asked for is at row 75. The
    // two positions are separate fields of the row and need not match.
    EXPECT_TRUE(w.demande({69, 75, 0}));
    // With the door open on the map and the crystal held, it does not shut.
    EventWorld v;
    v.entre(13, 960 + 150, 960 + 100, {sol(1104, 1168, 1244)});
    // Entering without the crystal is what shuts a boss room, so the open tile and the hidden
    // gauge are set again by hand. Only then is the crystal given and the region checked.
    v.monde()->setValeur(1104, 1168, 1244, 0);
    v.jeu.getStatut()->setJauge(false);
    v.jeu.getJoueur()->setCristal(1);
    v.monde()->detRegion(13);
    EXPECT_EQ(v.monde()->motifValue(1104, 1168), 1244);
    EXPECT_FALSE(v.jeu.getStatut()->getJauge());
    EXPECT_TRUE(v.passages().empty());
}

TEST(JeuEvents, ZoneNineteensBossRoomOpensNorthWhenClearedAndSouthOnTheLastSword) {
    EventWorld w;
    w.entre(19, 320 + 150, 720 + 100, {sol(464, 688, 2115), sol(464, 928, 2115)});
    // Cleared: north, and the list stops there.
    EXPECT_TRUE(w.demande({29, 45, 0}));
    EXPECT_FALSE(w.demande({29, 60, 0}));
    w.passages().clear();
    // The living enemy stops the north door's row from applying. That row ends the list when it
    // fires, so the sword's row is reached only while the room is peopled.
    w.jeu.ajouteEnnemi(1, 470, 820, false);
    w.jeu.getJoueur()->setEpee(5);
    w.jeu.testAnim();
    EXPECT_TRUE(w.demande({29, 60, 0}));
    EXPECT_FALSE(w.demande({29, 45, 0}));
}

TEST(JeuEvents, ATorchDoorOpensOnItsLastTorchAndNotBefore) {
    const auto rows = lignes(
        [](const EvenementSalle& e) { return e.garde == G_ALLUMEES || e.garde == G_ETEINTES; });
    ASSERT_EQ(rows.size(), 17u);
    for (const EvenementSalle& e : rows) {
        SCOPED_TRACE("zone " + std::to_string(e.zone) + " door " + std::to_string(e.x) + "," +
                     std::to_string(e.y));
        const bool allume = e.garde == G_ALLUMEES;
        // Each torch starts in the state opposite to the one the door waits for.
        const int avant = allume ? kTorcheEteinte : kTorcheAllumee;
        std::vector<CaldrithWorld::Cellule> c = {sol(e.x, e.y, e.tuile)};
        for (int k = 0; k < e.nbTorches; k++)
            c.push_back(sol(e.torches[k].x, e.torches[k].y, avant));
        EventWorld w;
        // The hero stays at (4, 4) for every row, so these doors must open without him being near
        // them. The door and torches are drawn after entry, when the zone is already loaded.
        w.entre(e.zone, 4, 4, {});
        for (const auto& cel : c)
            w.monde()->setValeur(cel.i * 16, cel.j * 16, cel.sol, 0);
        // The door is checked before each torch is changed. With two torches it must be shut at k
        // = 0 and at k = 1, and be asked for only after the loop.
        for (int k = 0; k < e.nbTorches; k++) {
            EXPECT_FALSE(w.demande(e.p1)) << k;
            const PointSol& p = e.torches[k];
            EXPECT_TRUE(allume ? w.jeu.allumeTorche(p.x, p.y) : w.jeu.etteintTorche(p.x, p.y));
        }
        EXPECT_TRUE(w.demande(e.p1));
        if (e.p2.kind >= 0) {
            EXPECT_TRUE(w.demande(e.p2));
        }
    }
}

TEST(JeuEvents, TorchesLitWhileTheDoorIsOpenDoNothing) {
    EventWorld w;
    // Tile 0 at (1104, 720) stands for a door already open. The row finds no shut door there, so
    // lighting both torches asks for nothing.
    w.entre(14, 4, 4,
            {sol(1104, 720, 0), sol(1072, 656, kTorcheEteinte), sol(1152, 656, kTorcheEteinte)});
    w.jeu.allumeTorche(1072, 656);
    w.jeu.allumeTorche(1152, 656);
    EXPECT_TRUE(w.passages().empty());
    // Zone 18: relighting the torches does not shut what opened.
    EventWorld v;
    v.entre(18, 4, 4,
            {sol(320, 1056, 1973), sol(272, 1040, kTorcheAllumee), sol(272, 1104, kTorcheAllumee)});
    v.jeu.etteintTorche(272, 1040);
    v.jeu.etteintTorche(272, 1104);
    EXPECT_TRUE(v.demande({20, 66, 1}));
    v.monde()->setValeur(320, 1056, 0, 0); // as the opened door would show
    v.passages().clear();
    v.jeu.allumeTorche(272, 1040);
    EXPECT_TRUE(v.passages().empty());
    EXPECT_EQ(v.monde()->motifValue(320, 1056), 0);
}

TEST(JeuEvents, ZoneSeventeensRoomBelowRelightsItsTorchesSilently) {
    EventWorld w;
    w.entre(17, 960 + 150, 1680 + 100,
            {sol(1088, 2192, kTorcheEteinte), sol(1136, 2192, kTorcheEteinte)});
    EXPECT_TRUE(w.demande({69, 135, 0}));
    Monde* m = w.monde();
    for (int x : {1088, 1136}) {
        EXPECT_EQ(m->motifValue(x, 2192), kTorcheAllumee);
        EXPECT_EQ(m->murValue(x, 2192), 1);
    }
    w.passages().clear();
    // With both torches now lit, another check must not ask for the passage a second time.
    w.jeu.testAnim();
    EXPECT_TRUE(w.passages().empty());
}

TEST(JeuEvents, TheCastleKeyDoorAndTheCaveDoorShutBehindTheHero) {
    struct Cas {
        int zone, x, y, tuile;
        bool cle;
        int dx, dy;
        int forme;
    } const cas[] = {
        {20, 2240 + 150, 240 + 150, 2327, true, 0, -16, 0},
        {23, 150, 100, 0, false, -16, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        // forme is an index into portesFermantes, whose entry gives the tiles and walls the door
        // gets when it shuts.
        const FermeturePorte& f = portesFermantes()[c.forme].forme;
        EventWorld w;
        // Without the key the castle's door stays open.
        if (c.cle) {
            w.entre(c.zone, c.x, c.y, {sol(f.x, f.y, c.tuile)});
            EXPECT_EQ(w.monde()->motifValue(f.x, f.y), c.tuile);
            w.jeu.getJoueur()->setCle(8, 3, 1);
            // The hero is put back at the starting point so that the shift expected below is
            // measured from a known place.
            w.jeu.getJoueur()->setX(c.x);
            w.jeu.getJoueur()->setY(c.y);
            w.jeu.testAnim();
        } else {
            w.entre(c.zone, c.x, c.y, {sol(f.x, f.y, c.tuile)});
        }
        Monde* m = w.monde();
        Joueur* j = w.jeu.getJoueur();
        EXPECT_EQ(j->getX(), c.x + c.dx);
        EXPECT_EQ(j->getY(), c.y + c.dy);
        for (int r = 0; r < f.lignes; r++)
            for (int k = 0; k < f.colonnes; k++)
                EXPECT_EQ(m->motifValue(f.x + 16 * k, f.y + 16 * r), f.tuiles[r][k]) << r << k;
        // The walls have their own origin and size, counted in squares of 8 pixels, while the
        // tiles above go by 16. The two areas need not cover the same ground.
        for (int r = 0; r < f.qLignes; r++)
            for (int k = 0; k < f.qColonnes; k++)
                EXPECT_EQ(m->murValue(8 * (f.qx + k), 8 * (f.qy + r)), f.murs[r][k]) << r << k;
        if (c.cle) {
            EXPECT_EQ(j->getCle(8, 3), 1); // no key spent
        }
        // Once shut, a second check changes nothing.
        const int x = j->getX(), y = j->getY();
        // A shut door must not fire again, or the hero would be moved another 16 pixels at each
        // check.
        w.jeu.testAnim();
        EXPECT_EQ(j->getX(), x);
        EXPECT_EQ(j->getY(), y);
    }
}

TEST(JeuEvents, TheCaveDoorOpensFromTheEasternRoom) {
    EventWorld w;
    w.entre(23, 320 + 150, 100, {sol(304, 96, 1861)});
    // The door tile at (304, 96) is cell (19, 6), while the passage asked for starts one cell
    // further right, at 20.
    EXPECT_TRUE(w.demande({20, 6, 1}));
}

TEST(JeuEvents, NoRowNamesAZoneWithoutEventsAndEveryRowIsInsideItsMap) {
    for (const EvenementSalle& e : evenementsSalles()) {
        EXPECT_TRUE((e.zone >= 12 && e.zone <= 20) || e.zone == 23) << e.zone;
        EXPECT_GE(e.x, 0);
        EXPECT_LT(e.x / 16, int{Monde::CELLS});
        EXPECT_LT(e.y / 16, int{Monde::CELLS});
        EXPECT_LE(e.nbTorches, 4);
        // For this effect ferme is an index into portesFermantes, not a tile number as in the boss
        // rooms, so it has to stay below the count.
        if (e.effet == E_FERME) {
            EXPECT_LT(e.ferme, portesFermantes().count);
        }
    }
}

TEST(MondeBlocs, TheColourBlocksSwapAndSwapBack) {
    struct Cas {
        int zone, premiers, autres;
    } const cas[] = {{13, 30, 16}, {16, 19, 21}, {20, 4, 4}, {22, 11, 11}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        // As the maps start: the probe's group raised.
        std::vector<CaldrithWorld::Cellule> cel;
        int premiers = 0, autres = 0;
        // chaqueBloc calls back once per block with its pixel position and whether it belongs to
        // the first group. The first group starts lowered with no wall, the other raised with its
        // wall code.
        chaqueBloc(c.zone, [&](int x, int y, bool p) {
            cel.push_back(
                {x / 16, y / 16, p ? kBloc1345Bas : kBloc1346Haut, p ? 0 : kCodeBlocLeve, 0, 0});
            (p ? premiers : autres)++;
        });
        EXPECT_EQ(premiers, c.premiers);
        EXPECT_EQ(autres, c.autres);
        EventWorld w;
        // The blocks are not event rows, so entre cannot size the map from them; 8 by 6 rooms is
        // given as the minimum.
        w.entre(c.zone, 4, 4, {}, 8, 6);
        Monde* m = w.monde();
        for (const auto& k : cel)
            m->setValeur(k.i * 16, k.j * 16, k.sol, k.mur);
        m->permuteBlocs();
        chaqueBloc(c.zone, [&](int x, int y, bool p) {
            EXPECT_EQ(m->motifValue(x, y), p ? kBloc1345Haut : kBloc1346Bas) << x << "," << y;
            // The wall is read 8 pixels in, at the block's lower right quarter. Tile and wall must
            // change together, or a block would look lowered and still stop the hero.
            EXPECT_EQ(m->murValue(x + 8, y + 8), p ? kCodeBlocLeve : 0);
        });
        m->permuteBlocs();
        chaqueBloc(c.zone, [&](int x, int y, bool p) {
            EXPECT_EQ(m->motifValue(x, y), p ? kBloc1345Bas : kBloc1346Haut) << x << "," << y;
            EXPECT_EQ(m->murValue(x + 8, y + 8), p ? 0 : kCodeBlocLeve);
        });
    }
}

TEST(MondeBlocs, AZoneWithoutBlocksChangesNoTile) {
    EventWorld w;
    // A real block tile is drawn in a zone that has no blocks listed. It must stay as it is, since
    // the swap goes by the zone's list and not by what the map shows.
    w.entre(14, 4, 4, {sol(448, 672, kBloc1346Haut)}, 2, 3);
    w.monde()->permuteBlocs();
    EXPECT_EQ(w.monde()->motifValue(448, 672), kBloc1346Haut);
}

TEST(MondeBlocs, AHeroCaughtInARaisedBlockIsNoLongerAllowedThere) {
    EventWorld w;
    w.entre(22, 4, 4, {}, 1, 3);
    Monde* m = w.monde();
    chaqueBloc(22, [&](int x, int y, bool p) {
        m->setValeur(x, y, p ? kBloc1345Bas : kBloc1346Haut, p ? 0 : kCodeBlocLeve);
    });
    Joueur* j = w.jeu.getJoueur();
    j->setX(96);
    // His box is tested 8 pixels below his position: 632 + 8 = 640, exactly the top of the lowered
    // block.
    j->setY(640 - 8); // feet on the lowered row
    m->detRegion(22);
    EXPECT_TRUE(w.jeu.verifZoneJoueur(j->getX(), j->getY() + 8, 16, 16, 2));
    m->permuteBlocs();
    EXPECT_FALSE(w.jeu.verifZoneJoueur(j->getX(), j->getY() + 8, 16, 16, 2));
    // What the colour switch then does: swap back, and he stands free again.
    m->permuteBlocs();
    EXPECT_TRUE(w.jeu.verifZoneJoueur(j->getX(), j->getY() + 8, 16, 16, 2));
}

// The generated maps hold every event's first state where its row looks: each
// room to clear opens when entered empty, each boss room shuts, each torch
// door opens on its last torch.
TEST(JeuEvents, OnTheGeneratedMapsEveryEventWorksFromItsStart) {
    // Counts the rows really tried. Rows with other guards or effects fall through the branches
    // without a check, and the total at the end shows that none of the expected 51 was missed.
    int n = 0;
    for (const EvenementSalle& e : evenementsSalles()) {
        SCOPED_TRACE("zone " + std::to_string(e.zone) + " at " + std::to_string(e.x) + "," +
                     std::to_string(e.y));
        int x, y;
        dansSalle(e, x, y);
        // A new world for each row, so that crystals, requests and changed cells from one row
        // cannot affect the next.
        EventWorld w;
        if (e.garde == G_NETTOYEE || e.garde == G_AU_PLUS_UN) {
            w.entreGeneree(e.zone, x, y);
            EXPECT_TRUE(w.demande(e.p1));
            n++;
        } else if (e.effet == E_ENFERME) {
            w.entreGeneree(e.zone, x, y);
            if (e.garde == G_PEUPLEE) {
                w.jeu.ajouteEnnemi(1, x, y, false);
                w.jeu.testAnim();
            }
            EXPECT_EQ(w.monde()->motifValue(e.x, e.y), e.ferme);
            n++;
        } else if (e.garde == G_ALLUMEES || e.garde == G_ETEINTES) {
            w.entreGeneree(e.zone, 24, 24);
            for (int k = 0; k < e.nbTorches; k++) {
                EXPECT_FALSE(w.demande(e.p1));
                const PointSol& p = e.torches[k];
                EXPECT_TRUE(e.garde == G_ALLUMEES ? w.jeu.allumeTorche(p.x, p.y)
                                                  : w.jeu.etteintTorche(p.x, p.y));
            }
            EXPECT_TRUE(w.demande(e.p1));
            n++;
        }
    }
    EXPECT_EQ(n, 25 + 9 + 17);
}
