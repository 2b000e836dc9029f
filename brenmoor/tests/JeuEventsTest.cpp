// Floor switches, cracked walls, locked doors, chests and room events in a
// loaded dungeon: what each row opens, the flag it sets and what a reload
// writes again.
#include "JeuEvents.h"
#include "BrenmoorJeu.h"
#include "MondeCorrections.h"
#include "Statut.h"

#include <gtest/gtest.h>

namespace {

// A dungeon of 17 by 10 screens (every room the rows name), a new game, the
// hero standing at (x, y).
struct Donjon : JeuWorld {
    // Kept so that en() and recharge() go back to the dungeon the constructor laid out.
    int zone;
    explicit Donjon(int z) : zone(z) {
        // The screens are laid out before the new game starts; the hero is placed afterwards by
        // en(), so a test can set flags or hearts before he enters a room.
        ecrans(zone, 17, 10);
        nouvellePartie();
    }
    void en(int x, int y) { va(zone, x, y); }
    // The zone loaded again, as after a save and a restart.
    void recharge() { monde()->changeZone(zone); }
    // Counts the sound requests so far. Comparing it before and after a call shows that nothing
    // rang, which son() can't show when the last sound already has the expected number.
    int sons() { return audio.getNbSonsDemandes(); }
    int son() { return audio.getDernierSon(); }
};

// A tile exploseMur() accepts for the wall's family. Whatever is not horizontal, vertical or floor
// gets 532, one of the four tiles the outdoor test tries.
int tuileDe(Famille f) {
    return f == W_HORIZONTAL ? 1488 : f == W_VERTICAL ? 1495 : f == W_SOL ? 1006 : 532;
}

} // namespace

// One world serves all the switches of a zone, so flags pile up: each later switch is pressed, and
// each later reload made, with the earlier flags already set.
TEST(JeuInterrupteurs, EverySwitchSetsItsFlagAndStaysPressedAfterAReload) {
    for (int zone = 15; zone <= 28; zone++) {
        bool une = false;
        for (const RegleInterrupteur& r : reglesInterrupteurs())
            une |= r.zone == zone;
        if (!une) continue;
        Donjon w(zone);
        // The row is read below without a null check, so a zone with a switch rule needs a row
        // here too.
        const CorrectionDonjon* c = correctionDonjon(zone);
        for (const RegleInterrupteur& r : reglesInterrupteurs()) {
            if (r.zone != zone) continue;
            int i, j;
            celluleInterrupteur(r, i, j);
            const int x = i * 16, y = j * 16;
            w.en(x, y);
            // Held across recharge(), which loads the zone again into this same object; the checks
            // after the reload read the new map through it.
            Monde* m = w.monde();
            m->setValeur(x, y, kInterrupteur, 0);
            w.jeu.testInterrupteur(x, y);
            const std::string ou =
                "zone " + std::to_string(zone) + " flag " + std::to_string(r.drapeau);
            // Dungeon flags are grouped by zone minus 15: zone 15 uses group 0 and zone 22 group
            // 7.
            EXPECT_EQ(w.heros()->getCoffre(zone - 15, r.drapeau), 1) << ou;
            EXPECT_EQ(m->motifValue(x, y), kInterrupteurBas) << ou;
            EXPECT_EQ(w.son(), 20) << ou;
            // A negative marqueI means the rule leaves no mark. The mark is given in cells, hence
            // the 16s, while poseX and poseY below are already pixels.
            if (r.marqueI >= 0) {
                EXPECT_EQ(m->contenuValue(r.marqueI * 16, r.marqueJ * 16), 51) << ou;
            }
            if (r.pose) {
                EXPECT_EQ(m->motifValue(r.poseX, r.poseY), r.pose) << ou;
            }
            // Pressed for good: a second step does nothing.
            const int n = w.sons();
            w.jeu.testInterrupteur(x, y);
            EXPECT_EQ(w.sons(), n) << ou;
            // Loaded again, the map shows it pressed (or its hiding object's mark).
            w.recharge();
            // The shift binds before the &, so this reads the bit numbered by the flag: flag 3 is
            // tested by the bit worth 8. Switches whose bit is clear are not expected to show as
            // pressed after the reload.
            if (c->marquesSol >> r.drapeau & 1) {
                EXPECT_EQ(m->motifValue(x, y), kInterrupteurBas) << ou;
            }
            if (r.marqueI >= 0) {
                EXPECT_EQ(m->contenuValue(r.marqueI * 16, r.marqueJ * 16), 51) << ou;
            }
            if (r.pose) {
                EXPECT_EQ(m->motifValue(r.poseX, r.poseY), r.pose) << ou;
            }
        }
    }
}

TEST(JeuInterrupteurs, OutsideTheRuledDungeonsASwitchOnlyGoesDown) {
    // Zone 20 lies within the 15 to 28 range swept above, 5 and 29 on either side of it; in all
    // three the tile changes but no sound is asked for.
    for (int zone : {20, 5, 29}) {
        JeuWorld w;
        w.ecrans(zone, 4, 4);
        w.nouvellePartie();
        w.va(zone, 200, 200);
        w.monde()->setValeur(160, 112, kInterrupteur, 0);
        const int n = w.audio.getNbSonsDemandes();
        w.jeu.testInterrupteur(160, 112);
        EXPECT_EQ(w.monde()->motifValue(160, 112), kInterrupteurBas) << zone;
        EXPECT_EQ(w.audio.getNbSonsDemandes(), n) << zone;
    }
}

TEST(JeuInterrupteurs, ASwitchNoRuleNamesStillSoundsAndZoneFifteenDropsAnObject) {
    Donjon w(15);
    w.en(2900, 700); // a room of zone 15 no switch rule names
    // The same spot as the call on the next line: 2880 + 160 is 3040 and 720 + 112 is 832.
    w.monde()->setValeur(2880 + 160, 720 + 112, kInterrupteur, 0);
    w.jeu.testInterrupteur(3040, 832);
    EXPECT_EQ(w.son(), 20);
    // The sound plays, yet none of the 35 flags of zone 15's group may change.
    for (int n = 0; n < 35; n++)
        EXPECT_EQ(w.heros()->getCoffre(0, n), 0) << n;

    w.en(1400, 300);
    // Makes sure the hero is in the room whose left edge is 1280, since the drop tested below
    // belongs to that room; elsewhere the checks would say nothing about it.
    ASSERT_EQ(w.monde()->regionValue(0), 1280);
    w.monde()->setValeur(1552, 432, kInterrupteur, 0);
    w.jeu.testInterrupteur(1552, 432);
    EXPECT_EQ(w.son(), 35);
    int tombes = 0;
    // The switch stands at one corner of a rectangle and these are the other three. The object may
    // land on any of them, so the test counts the corners holding tile 31 with wall code 1 and
    // wants exactly one.
    for (auto p : {std::make_pair(1312, 272), std::make_pair(1552, 272), std::make_pair(1312, 432)})
        tombes += w.monde()->motifValue(p.first, p.second) == 31 &&
                  w.monde()->murValue(p.first, p.second) == 1;
    EXPECT_EQ(tombes, 1);
}

TEST(JeuMurs, EveryCrackedWallSetsItsFlagAndOtherTilesDoNothing) {
    for (const DrapeauOuverture& d : drapeauxMurs()) {
        // Outdoor walls have their own test below, as their flag depends on the zone and on x
        // rather than on an anchor cell.
        if (d.famille == W_DEHORS) continue;
        Donjon w(d.zone);
        const Ouvre a = ancre(d);
        const int x = a.i * 16, y = a.j * 16;
        w.en(x, y);
        w.monde()->setValeur(x, y, tuileDe(d.famille), 1);
        const std::string ou =
            "zone " + std::to_string(d.zone) + " flag " + std::to_string(d.drapeau);
        EXPECT_EQ(w.jeu.exploseMur(x, y), 1) << ou;
        EXPECT_EQ(w.son(), 9) << ou;
        EXPECT_EQ(w.heros()->getCoffre(d.d, d.drapeau), 1) << ou;
        // Taken after the wall has opened, so that an ordinary tile put on the same spot must add
        // no sound and return 0.
        const int n = w.sons();
        w.monde()->setValeur(x, y, 1250, 1);
        EXPECT_EQ(w.jeu.exploseMur(x, y), 0) << ou;
        EXPECT_EQ(w.sons(), n) << ou;
    }
}

TEST(JeuMurs, OutdoorWallsSetTheirZonesFlag) {
    struct Cas {
        int zone, x, drapeau;
    };
    // Zone 14 has two walls told apart by x: 639 still gives flag 8 and 640 already gives flag 9.
    // Flags of outdoor walls are all in group 14.
    const Cas cas[] = {{2, 100, 0}, {3, 100, 2},  {5, 100, 3},  {6, 100, 4}, {8, 100, 5},
                       {9, 100, 6}, {10, 100, 7}, {14, 639, 8}, {14, 640, 9}};
    for (const Cas& c : cas) {
        JeuWorld w;
        w.ecrans(c.zone, 4, 4);
        w.nouvellePartie();
        w.va(c.zone, 200, 200);
        for (int tuile : {532, 533, 790, 791}) {
            // Cleared before each tile, otherwise the flag set by the first one would hide a
            // failure of the other three.
            w.heros()->setCoffre(14, c.drapeau, 0);
            w.monde()->setValeur(c.x, 320, tuile, 1);
            EXPECT_EQ(w.jeu.exploseMur(c.x, 320), 1);
            EXPECT_EQ(w.heros()->getCoffre(14, c.drapeau), 1) << c.zone << " tile " << tuile;
        }
    }
    // A zone without a row opens the wall and sets nothing.
    JeuWorld w;
    // The return value and the flag are separate results: here the wall still reports 1 while all
    // 35 flags of group 14 stay at 0.
    w.ecrans(4, 4, 4);
    w.nouvellePartie();
    w.va(4, 200, 200);
    w.monde()->setValeur(100, 320, 532, 1);
    EXPECT_EQ(w.jeu.exploseMur(100, 320), 1);
    for (int n = 0; n < 35; n++)
        EXPECT_EQ(w.heros()->getCoffre(14, n), 0) << n;
}

TEST(JeuPortes, EverySmallKeyDoorSpendsOneKeyAndSetsItsFlag) {
    for (const DrapeauOuverture& d : drapeauxPortes()) {
        Donjon w(d.zone);
        const Ouvre a = ancre(d);
        // The hero walks into the door's tile from one of its two sides.
        const bool h = d.famille == W_PORTE_H;
        const int tx = a.i * 16;
        const int tuile = h ? portesClesH()[0].bg : portesClesV()[0].gauche;
        const std::string ou =
            "zone " + std::to_string(d.zone) + " flag " + std::to_string(d.drapeau);
        bool ouverte = false;
        // Either side must spend a key and ring, but the rule's flag may belong to just one of
        // them. The second side is tried when the first did not set it, and the test fails if
        // neither does.
        for (int cote = 0; cote < 2 && !ouverte; cote++) {
            // For a horizontal door the hero stands below or above the anchor row; for a vertical
            // one he stays on that row and changes x, a pixel past the tile's left edge or 7
            // before it.
            const int x = h ? tx - 7 : cote == 0 ? tx + 1 : tx - 7;
            const int y = h ? (cote == 0 ? a.j * 16 + 16 : a.j * 16 - 24) : a.j * 16 - 8;
            // The row of the tile the hero touches, 8 pixels below his y and rounded down to 16.
            // With a horizontal door anchored at row 10, y is 176 or 136, and the tile goes to 176
            // or 144.
            const int ty = (y + 8) / 16 * 16;
            w.en(x, y);
            w.monde()->setValeur(tx, ty, tuile, 1);
            // Without a key the hero is simply held back.
            w.heros()->setCle(d.d, 3, 0);
            const int n = w.sons();
            w.jeu.ouvrePorteDonjon(x, y);
            EXPECT_EQ(w.sons(), n) << ou;
            EXPECT_EQ(w.heros()->getCoffre(d.d, d.drapeau), 0) << ou;
            // Slot 3 counts the small keys. Starting from two, the one left below proves that a
            // single key was spent, not the whole stock.
            w.heros()->setCle(d.d, 3, 2);
            w.jeu.ouvrePorteDonjon(x, y);
            ouverte = w.heros()->getCoffre(d.d, d.drapeau) == 1;
            EXPECT_EQ(w.heros()->getCle(d.d, 3), 1) << ou;
            EXPECT_EQ(w.son(), 20) << ou;
        }
        EXPECT_TRUE(ouverte) << ou;
    }
}

TEST(JeuPortes, TheBossDoorWantsTheBossKeyAndKeepsIt) {
    for (int zone = 15; zone <= 27; zone++) {
        Donjon w(zone);
        w.en(300, 300);
        // The table is indexed by zone minus 15, so its order must follow the zones from 15 to 27.
        const PorteBoss& b = portesBoss()[zone - 15];
        w.monde()->setValeur(320, 320, b.droite, 1);
        // 7 pixels left of the tile and 8 above it, the same offsets as in the small key test.
        // This first call comes before any key is given and must leave flag 0, the boss door's,
        // unset.
        w.jeu.ouvrePorteDonjon(313, 312);
        EXPECT_EQ(w.heros()->getCoffre(zone - 15, 0), 0) << zone;
        w.heros()->setCle(zone - 15, 2, 1);
        // A small key is given as well, to show that the boss door takes neither that nor the boss
        // key in slot 2.
        w.heros()->setCle(zone - 15, 3, 1);
        w.jeu.ouvrePorteDonjon(313, 312);
        EXPECT_EQ(w.heros()->getCoffre(zone - 15, 0), 1) << zone;
        EXPECT_EQ(w.heros()->getCle(zone - 15, 2), 1) << zone;
        EXPECT_EQ(w.heros()->getCle(zone - 15, 3), 1) << zone;
    }
}

TEST(JeuPortes, DoorTilesOutsideTheDungeonsDoNothing) {
    for (int zone : {1, 14, 29, 43, 46, 71}) {
        JeuWorld w;
        w.ecrans(zone, 4, 4);
        w.nouvellePartie();
        w.va(zone, 200, 200);
        for (int tuile : {1248, 1218, 1231}) {
            w.monde()->setValeur(320, 320, tuile, 1);
            const int n = w.audio.getNbSonsDemandes();
            w.jeu.ouvrePorteDonjon(313, 312);
            EXPECT_EQ(w.audio.getNbSonsDemandes(), n) << zone;
        }
        // Flag 0 is looked up in all 15 groups, since a wrongly computed group could set it in
        // another dungeon's.
        for (int g = 0; g < 15; g++)
            EXPECT_EQ(w.heros()->getCoffre(g, 0), 0) << zone;
    }
}

TEST(MondeCorrige, EveryChestOnceOpenedStaysOpenedAfterAReload) {
    for (int zone = 1; zone <= 71; zone++) {
        const std::vector<Coffre> coffres = coffresDe(zone);
        if (coffres.empty()) continue;
        JeuWorld w;
        w.ecrans(zone, 17, 10);
        w.nouvellePartie();
        w.va(zone, 8, 8);
        Joueur* h = w.heros();
        for (const Coffre& c : coffres) {
            const std::string ou = "zone " + std::to_string(zone) + " at " + std::to_string(c.x) +
                                   ", " + std::to_string(c.y);
            // Checked before anything is given: 303 is the closed chest, with something in it and
            // solid. After the reload the same cell must hold 304, the opened chest, and be empty.
            EXPECT_EQ(w.monde()->motifValue(c.x, c.y), 303) << ou;
            EXPECT_NE(w.monde()->contenuValue(c.x, c.y), 0) << ou;
            EXPECT_EQ(w.monde()->murValue(c.x, c.y), 1) << ou;
        }
        // What opening each chest gives the hero.
        const int d = zone - 15;
        for (const Coffre& c : coffres)
            switch (c.quand) {
            case Q_CLE:
                h->setCle(d, c.quoi, 1);
                break;
            case Q_DRAPEAU:
                h->setCoffre(d, c.quoi, 1);
                break;
            case Q_OBJET:
                h->trouveObjet(c.quoi, 1);
                break;
            case Q_OBJET_NIVEAU:
                h->trouveObjet(c.quoi, c.niveau);
                break;
            case Q_EPEE:
                h->setEpee(1);
                break;
            case Q_BOUCLIER_PLUS:
                // One level above the row's number: a row with quoi 1 leaves the hero with shield
                // 2.
                h->setBouclier(c.quoi + 1);
                break;
            case Q_BOUTEILLE:
                h->setBouteille(c.quoi, 1);
                break;
            case Q_JAMAIS:
                break;
            }
        // A single reload after all the gains, so the chests of a zone must read as opened
        // together, not just one at a time.
        w.monde()->changeZone(zone);
        for (const Coffre& c : coffres) {
            // These rows are held to the closed state checked above, not to the opened one after a
            // reload.
            if (c.seulFerme) continue;
            const std::string ou = "zone " + std::to_string(zone) + " at " + std::to_string(c.x) +
                                   ", " + std::to_string(c.y);
            EXPECT_EQ(w.monde()->motifValue(c.x, c.y), 304) << ou;
            EXPECT_EQ(w.monde()->contenuValue(c.x, c.y), 0) << ou;
        }
    }
}

TEST(MondeCorrige, TheCoatOfMailFollowsTheTunicAndZoneTwentyKeepsItsTakenKeys) {
    for (int tunique : {1, 2}) {
        for (int zone : {22, 26}) {
            JeuWorld w;
            w.ecrans(zone, 17, 10);
            w.nouvellePartie();
            // Set before the hero enters the zone, so that the tunic is known when the chest's
            // content is chosen: 166 for tunic 1, 167 for tunic 2.
            w.heros()->setTunique(tunique);
            w.va(zone, 8, 8);
            // Picked by position in the zone's list, so a row added or moved ahead of it in
            // coffresDe() changes which chest is tested.
            const Coffre c = coffresDe(zone)[zone == 22 ? 9 : 8];
            EXPECT_EQ(w.monde()->contenuValue(c.x, c.y), tunique == 1 ? 166 : 167) << zone;
        }
    }
}

TEST(MondeCorrige, AZoneWithoutARowIsLeftAsRead) {
    for (int zone : {4, 30, 44, 71}) {
        JeuWorld w;
        // The whole map is filled with the closed chest tile. With no row for the zone, each of
        // its 40 by 30 cells must still be 303 after loading, even with an outdoor flag set.
        w.carte(zone, 640, 480, 303);
        w.nouvellePartie();
        w.heros()->setCoffre(14, 0, 1);
        w.va(zone, 8, 8);
        for (int x = 0; x < 640; x += 16)
            for (int y = 0; y < 480; y += 16)
                ASSERT_EQ(w.monde()->motifValue(x, y), 303) << zone;
    }
}

namespace {

// Gives the hero what winning the room leaves him, according to the row's kind of victory. No
// fight takes place: testAnim() is expected to see the win from this state alone.
void bat(Joueur* h, const SalleBoss& b) {
    switch (b.victoire) {
    case V_CRISTAL:
        h->setCristal(b.quoi);
        break;
    case V_OBJET:
        h->trouveObjet(b.quoi, 1);
        break;
    case V_OBJET_NIVEAU:
        h->trouveObjet(b.quoi, b.niveau);
        break;
    case V_AVANCEMENT:
        h->setAvancement(b.quoi);
        break;
    case V_DRAPEAU:
        h->setCoffre(b.zone - 15, b.quoi, 1);
        break;
    }
}

} // namespace

// Zone 21's door waits for exactly one enemy in the room: see the enemies'
// own tests once the rooms are populated.
TEST(JeuSalles, TheBossDoorShutsBehindTheHeroAndOpensOnceTheBossIsBeaten) {
    for (const SalleBoss& b : sallesBoss()) {
        if (b.zone == 21) continue;
        // The second pass enters with the room's heart already taken. Rows with a negative coeur
        // have none, so for them it repeats the first pass.
        for (bool coeur : {false, true}) {
            Donjon w(b.zone);
            if (coeur && b.coeur >= 0) w.heros()->setCoeur(b.coeur);
            // The middle of a 320 by 240 room.
            w.en(b.gauche + 160, b.haut + 120);
            Monde* m = w.monde();
            m->setValeur(b.porteX, b.porteY, b.ouverte, 0);
            // Switched off first, so that finding it on afterwards shows that testAnim() did it.
            w.jeu.getStatut()->setJauge(false);
            w.jeu.testAnim();
            const std::string ou = "zone " + std::to_string(b.zone) + (coeur ? " heart" : "");
            // The shut door is a block of two by two tiles numbered in reading order: q = 3 is 16
            // right and 16 down and must be fermee + 3.
            for (int q = 0; q < 4; q++)
                EXPECT_EQ(m->motifValue(b.porteX + 16 * (q % 2), b.porteY + 16 * (q / 2)),
                          b.fermee + q)
                    << ou;
            // Walk codes go by quarters of 8 pixels, so the two tiles of the door's height give
            // four rows. They are read in the second column, at porteX + 8.
            const int codes[4] = {0, 1, 4, 2};
            for (int r = 0; r < 4; r++)
                EXPECT_EQ(m->murValue(b.porteX + 8, b.porteY + 8 * r), codes[r])
                    << ou << " row " << r;
            // Zones 25 and 26 are left out of the tune and gauge checks; zone 26 is checked by its
            // text instead.
            const bool propre = b.zone != 25 && b.zone != 26;
            // With the heart taken, the tune must already be the one after the boss, 3, and the
            // gauge must stay off.
            const bool apres = coeur && b.coeur >= 0;
            if (propre) {
                EXPECT_EQ(w.audio.getIdSpecial(), apres ? 3 : b.musique) << ou;
                EXPECT_EQ(w.jeu.getStatut()->getJauge(), !apres) << ou;
            }
            if (b.zone == 26) {
                EXPECT_EQ(w.texte(), 182) << ou;
            }
            // Shut already: nothing more.
            const int n = w.sons();
            w.jeu.testAnim();
            EXPECT_EQ(w.sons(), n) << ou;
            // Beaten: the tune after the boss and the door opens again.
            bat(w.heros(), b);
            w.jeu.testAnim();
            if (b.zone != 28) {
                EXPECT_EQ(w.audio.getIdSpecial(), 3) << ou;
                EXPECT_EQ(w.son(), 20) << ou;
                // Sound 20 might be left from earlier, so the count must have grown too.
                EXPECT_GT(w.sons(), n) << ou;
            }
        }
    }
}

TEST(JeuSalles, EveryRoomToClearOpensWhenNoEnemyIsLeft) {
    for (const RegleSalle& r : reglesSalles()) {
        if (r.attente != A_NETTOYEE && r.attente != A_NOMBRE) continue;
        Donjon w(r.zone);
        w.en(r.gauche + 160, r.haut + 120);
        // If the hero stood in another room the rule would not be looked at, and the cases that
        // expect silence would pass for nothing.
        ASSERT_EQ(w.monde()->regionValue(0), r.gauche) << r.zone;
        ASSERT_EQ(w.monde()->regionValue(1), r.haut) << r.zone;
        w.jeu.videListes(); // every enemy of the room beaten
        w.monde()->setValeur(r.x, r.y, r.tuile, 1);
        const int n = w.sons();
        w.jeu.testAnim();
        const std::string ou = "zone " + std::to_string(r.zone) + " room " +
                               std::to_string(r.gauche) + ", " + std::to_string(r.haut);
        if (r.attente == A_NETTOYEE) {
            EXPECT_GT(w.sons(), n) << ou;
            EXPECT_EQ(w.son(), 20) << ou;
        } else if (r.zone != 23) {
            // A room that waits for a number of enemies stays shut once all are dead.
            EXPECT_EQ(w.sons(), n) << ou;
        }
    }
}

TEST(JeuSalles, TorchDoorsOpenOnlyWithEveryTorchLit) {
    for (const RegleSalle& r : reglesSalles()) {
        if (r.attente != A_TORCHES) continue;
        // The torch left out: -1 lights them all, then each is put out in turn. With four torches
        // that makes five worlds, and the door may open in the first alone.
        for (int eteinte = -1; eteinte < r.nbTorches; eteinte++) {
            Donjon w(r.zone);
            // Standing at the first torch puts the hero in the rule's room.
            w.en(r.torches[0].x, r.torches[0].y);
            Monde* m = w.monde();
            for (int k = 0; k < r.nbTorches; k++)
                m->setValeur(r.torches[k].x, r.torches[k].y,
                             k == eteinte ? kTorcheEteinte : kTorcheAllumee, 1);
            m->setValeur(r.x, r.y, r.tuile, 1);
            const int n = w.sons();
            w.jeu.testAnim();
            EXPECT_EQ(w.sons() > n, eteinte < 0) << "zone " << r.zone << " torch " << eteinte;
        }
    }
}

TEST(JeuSalles, ZoneTwentyFoursTwoTorchesKeepOneWayOpen) {
    Donjon w(24);
    w.en(3990, 520);
    Monde* m = w.monde();
    m->setValeur(3952, 512, kTorcheAllumee, 1);
    m->setValeur(4032, 512, kTorcheEteinte, 1);
    m->setValeur(3984, 480, 3057, 1);
    const int n = w.sons();
    w.jeu.testAnim();
    EXPECT_EQ(w.sons(), n); // one lit and one out: nothing
    m->setValeur(4032, 512, kTorcheAllumee, 1);
    w.jeu.testAnim();
    EXPECT_EQ(w.son(), 20);
    // Two blocks, each two tiles wide and three high. The last step, i = 5, checks 3856, 608 for
    // tile 3070 and 3824, 608 for tile 3076.
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(m->motifValue(3840 + 16 * (i % 2), 576 + 16 * (i / 2)), 3065 + i);
        EXPECT_EQ(m->motifValue(3808 + 16 * (i % 2), 576 + 16 * (i / 2)), 3071 + i);
    }
    // Quarters given as pixels: 3816, 576 is in the top row of the left block and 3856, 616 in the
    // bottom row of the right one.
    EXPECT_EQ(m->murValue(477 * 8, 72 * 8), 1);
    EXPECT_EQ(m->murValue(482 * 8, 77 * 8), 1);
    // Both torches out is the other state that counts; the tiles checked next are those of the
    // second way, around 3984, 480.
    m->setValeur(3952, 512, kTorcheEteinte, 1);
    m->setValeur(4032, 512, kTorcheEteinte, 1);
    w.jeu.testAnim();
    EXPECT_EQ(m->motifValue(3984, 448), 3061);
    EXPECT_EQ(m->motifValue(4000, 496), 3060);
    EXPECT_EQ(m->motifValue(3984, 480), 3057);
    // Six quarters down the column at x = 3984, from y = 456 to 496.
    const int codes[6] = {1, 4, 2, 2, 3, 1};
    for (int r = 0; r < 6; r++)
        EXPECT_EQ(m->murValue(498 * 8, (57 + r) * 8), codes[r]) << r;
}

TEST(JeuSalles, TheTextRulesOfZonesNineAndTwentySix) {
    {
        JeuWorld w;
        w.ecrans(9, 4, 8);
        w.nouvellePartie();
        w.heros()->setAvancement(66);
        w.va(9, 200, 200);
        w.jeu.testAnim();
        EXPECT_NE(w.texte(), 392);
        // Progress goes from 66 to 67 and the enemies are removed before the second call, so text
        // 392 is shown for the two together.
        w.heros()->setAvancement(67);
        w.jeu.videListes(); // the zone's enemies beaten
        // Turned on by hand, so that the check below sees testAnim() turn it off.
        w.jeu.getStatut()->setJauge(true);
        w.jeu.testAnim();
        EXPECT_EQ(w.texte(), 392);
        EXPECT_FALSE(w.jeu.getStatut()->getJauge());
    }
    for (bool drapeau : {false, true}) {
        Donjon w(26);
        // Group 11 is zone 26. The flag is set before the hero enters the room, and once set it
        // must hold back both the text and tune 4.
        w.heros()->setCoffre(11, 24, drapeau);
        w.en(4900, 300);
        w.jeu.testAnim();
        // Text 190 greets the demon form only; the hero as he is hears 184.
        EXPECT_EQ(w.texte() == 184, !drapeau);
        EXPECT_EQ(w.audio.getIdSpecial() == 4, !drapeau);
    }
}
