/*
 * Checks what the hero's items, songs, fishing and mine cart do, from the key press to the pose,
 * text, shot or sound that follows. Many presses use a frame of 0 ms, so the key is handled while
 * no animation moves on, and an empty frame releases the key, since held keys act once. Shots are
 * read from the game's list and texts by their number. The fishing and rail tables are tested as
 * plain functions, without a game. The last test edits a save file to see what loading makes of
 * values out of range.
 */
#include "Audio.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "JeuTerrain.h"
#include "Joueur.h"
#include "JoueurJeuSupport.h"
#include "JoueurTables.h"
#include "Keyboard.h"
#include "Monde.h"
#include "MondeTestSupport.h"
#include "Projectile.h"
#include "Statut.h"
#include "Texte.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The play fixture with the keyboard reachable from the game (the songs
// wait on it) and no text open.
class Objets : public JeuAuClavier {
  protected:
    // The base must run first because it makes both the game and the keyboard. The game gets a
    // plain pointer; the fixture still owns the keyboard.
    void SetUp() override {
        JeuAuClavier::SetUp();
        jeu->setText(false);
        jeu->setKeyboard(clavier.get());
    }
    // The keyboard belongs to a class derived from the one that holds the game, so it is destroyed
    // first. Detaching it here keeps the game from holding a pointer to a dead keyboard.
    void TearDown() override { jeu->setKeyboard(nullptr); }
    // Hides the base version to let the keys be left out, which means that none is held.
    void frame(std::initializer_list<SDLKey> keys = {}, Uint32 ms = 20) {
        JeuAuClavier::frame(keys, ms);
    }
    // The kinds of the shots in the list, in order.
    std::vector<int> tirs() {
        std::vector<int> v;
        // The head of the list is not a shot, so the walk starts at its successor; with no shot
        // the result is empty.
        for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
            v.push_back(p->getId());
        return v;
    }
    void videTirs() { jeu->videListes(); }
    // 0 stands for no open text. The flag is read first because the text object may still hold the
    // number of a text already closed.
    int texte() { return jeu->getText() ? jeu->getTexte()->getId() : 0; }
};

// ------------------------------------------------------------- item key

TEST_F(Objets, ItemKeyBySlot) {
    struct Cas {
        const char* quoi;
        int slot;
        std::vector<int> objets; // items owned (level 1)
        int bombes, magie;
        int bouteille; // content of bottle 0
        int type;      // the pose after the press
        int texte;     // the text opened, 0 none
        std::vector<int> tirs;
    };
    // The table holds each slot with and without what it needs. The grapple, the bomb and the
    // lantern put a shot in the list at the press, while bow and rods only take their pose,
    // because they shoot later in the animation. A lantern needs 2 magic, so 1 does nothing.
    const Cas cas[] = {
        {"bow", 0, {0}, 0, 32, 0, 5, 0, {}},
        {"no bow", 0, {}, 0, 32, 0, 0, 0, {}},
        {"grapple", 1, {1}, 0, 32, 0, 6, 0, {3}},
        {"bombs at 0", 2, {2}, 0, 32, 0, 0, 0, {}},
        {"a bomb", 2, {2}, 1, 32, 0, 0, 0, {4}},
        {"fire arrows", 3, {21}, 0, 32, 0, 5, 0, {}},
        {"trade item", 3, {17}, 0, 32, 0, 0, 1, {}},
        {"fire rod", 4, {3}, 0, 32, 0, 8, 0, {}},
        {"ice rod", 5, {4}, 0, 32, 0, 9, 0, {}},
        {"lantern, 1 magic", 6, {5}, 0, 1, 0, 0, 0, {}},
        {"lantern", 6, {5}, 0, 2, 0, 10, 0, {7}},
        {"ice arrows", 7, {22}, 0, 32, 0, 5, 0, {}},
        {"hammer", 8, {6}, 0, 32, 0, 11, 0, {}},
        {"instrument", 9, {13}, 0, 32, 0, 12, 47, {}},
        {"fishing without a rod", 10, {}, 0, 32, 0, 0, 0, {}},
        {"fishing on dry land", 10, {15}, 0, 32, 0, 0, 2, {}},
        {"light arrows", 11, {23}, 0, 32, 0, 5, 0, {}},
        {"trade item 11", 11, {19}, 0, 32, 0, 0, 1, {}},
        {"life potion", 12, {}, 0, 32, 2, 13, 0, {}},
        {"empty bottle", 12, {}, 0, 32, 1, 0, 0, {}},
        {"trade item 15", 15, {20}, 0, 32, 0, 0, 1, {}},
    };
    for (const Cas& c : cas) {
        // Items found in one row would still be owned in the next: without a new game, "no bow"
        // would find the bow of the row before it.
        SetUp();
        Joueur* j = joueur();
        for (int o : c.objets)
            j->trouveObjet(o, 1);
        j->setBombeMax(10);
        j->setBombe(c.bombes);
        j->setMagie(c.magie);
        j->setBouteille(0, c.bouteille);
        // A life potion is refused at full life, so 2 are taken off to let the drink start.
        j->setVie(j->getVieMax() - 2);
        j->setObjet(c.slot);
        // No time passes, so the pose read below is the one chosen by the press itself.
        frame({SDLK_x}, 0);
        EXPECT_EQ(j->getTypeAnim(), c.type) << c.quoi;
        EXPECT_EQ(texte(), c.texte) << c.quoi;
        EXPECT_EQ(tirs(), c.tirs) << c.quoi;
    }
}

TEST_F(Objets, ItemKeyIsRefusedAsARabbitAndInDemonForm) {
    Joueur* j = joueur();
    j->trouveObjet(0, 1);
    j->setObjet(0);
    j->setLapin(true);
    frame({SDLK_x}, 0);
    EXPECT_EQ(j->getTypeAnim(), 0);
    // The key acts once per press. Without this release the next press would be ignored as held,
    // and the demon form would seem to refuse it even if it did not.
    frame({}, 0);
    j->setLapin(false);
    j->setVael(true);
    frame({SDLK_x}, 0);
    EXPECT_EQ(j->getTypeAnim(), 0);
}

TEST_F(Objets, BowShootsAtTheEndAndTheSecondShotNeedsANewPress) {
    Joueur* j = joueur();
    j->trouveObjet(0, 2);
    j->setFleche(10);
    j->setObjet(0);
    j->setDirection(E);
    // The bow's five steps take 300 ms even at 60 ms each, and 30 frames give 600. There is time
    // for a second shot, so finding one arrow gone shows that holding the key does not repeat it.
    for (int i = 0; i < 30; i++)
        frame({SDLK_x});
    EXPECT_EQ(tirs(), std::vector<int>{1}); // bow level 2: the plain arrow
    EXPECT_EQ(j->getFleche(), 9);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(audio.getDernierSon(), 25);
    // The release is what allows the second shot, which takes the count from 9 to 8.
    frame({});
    for (int i = 0; i < 30; i++)
        frame({SDLK_x});
    EXPECT_EQ(j->getFleche(), 8);
    // Any other bow level shoots the silver arrow.
    videTirs();
    j->trouveObjet(0, 1);
    // Called directly, the shot leaves at once, without key or animation.
    j->tireFleche();
    EXPECT_EQ(tirs(), std::vector<int>{2});
}

TEST_F(Objets, ArrowsLeaveFromTheBowByFacing) {
    struct Cas {
        Direction d;
        int x, y;
    };
    // With the hero at (96, 96), the arrow starts 18 lower when he faces north and 7 lower
    // otherwise. Sideways it is shifted by 2 for south, -4 for west and 4 for east.
    for (const Cas& c : {Cas{N, 96, 114}, Cas{S, 98, 103}, Cas{W, 92, 103}, Cas{E, 100, 103}}) {
        // With the list emptied, the first shot found is the one of this row.
        videTirs();
        joueur()->setFleche(5);
        joueur()->setDirection(c.d);
        joueur()->tireFleche();
        Projectile* p = jeu->getProjectile()->getSuivant();
        // An ASSERT leaves the test here, before the pointer is used.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getX(), c.x) << c.d;
        EXPECT_EQ(p->getY(), c.y) << c.d;
        EXPECT_EQ(p->getDirection(), c.d);
        EXPECT_EQ(p->getVitesse(), 8);
    }
    // No arrows: no shot.
    videTirs();
    joueur()->setFleche(0);
    joueur()->tireFleche();
    EXPECT_TRUE(tirs().empty());
}

TEST_F(Objets, MagicCosts) {
    struct Cas {
        const char* quoi;
        int type; // 8, 9 rods; 10 lantern; 5 bow
        int slot, objet;
        int magie, attente;
        std::vector<int> tirs;
        int reste;
    };
    // The costs are 4 for a rod, 2 for the lantern, 8 for a fire or ice arrow and 16 for a light
    // arrow; one less gives no shot and takes nothing. Pending magic counts towards the cost: 6
    // with 2 pending reaches 8, so the arrow leaves.
    const Cas cas[] = {
        {"fire rod, 3 magic", 8, 4, 3, 3, 0, {}, 3},
        {"fire rod, 4 magic", 8, 4, 3, 4, 0, {5}, 0},
        {"ice rod, 4 magic", 9, 5, 4, 4, 0, {6}, 0},
        {"lantern, 1 magic", 10, 6, 5, 1, 0, {}, 1},
        {"lantern, 3 magic", 10, 6, 5, 3, 0, {7}, 1},
        {"fire arrow, 6 magic and 2 pending", 5, 3, 21, 6, 2, {30}, 0},
        {"fire arrow, 7 magic", 5, 3, 21, 7, 0, {}, 7},
        {"ice arrow", 5, 7, 22, 8, 0, {31}, 0},
        {"light arrow, 15", 5, 11, 23, 15, 0, {}, 15},
        {"light arrow, 16", 5, 11, 23, 16, 0, {32}, 0},
        {"fire arrow not owned", 5, 3, -1, 8, 0, {0}, 0},
    };
    for (const Cas& c : cas) {
        SetUp();
        Joueur* j = joueur();
        j->trouveObjet(c.objet, 1);
        j->setFleche(5);
        j->setObjet(c.slot);
        j->setMagie(c.magie);
        j->setBoostMagie(c.attente);
        // The shot itself, without the animation that would let the pending
        // magic arrive first.
        j->setTypeAnim(c.type);
        // Types 5, 8 and 9 only take the pose, so the shot is called by hand. The lantern of type
        // 10 has already spent its magic and lit its flame in setTypeAnim.
        if (c.type == 5) j->tireFleche();
        if (c.type == 8 || c.type == 9) j->tireMagie();
        EXPECT_EQ(tirs(), c.tirs) << c.quoi;
        EXPECT_EQ(j->getMagie(), c.reste) << c.quoi;
        // The pending 2 made the shot possible but are still pending after it.
        if (c.attente) {
            EXPECT_EQ(j->getBoostMagie(), c.attente) << c.quoi;
        }
    }
}

TEST_F(Objets, Bottles) {
    Joueur* j = joueur();
    j->setObjet(12);
    // A life potion: the drink pose, the refill at frame 6, the bottle emptied.
    j->setBouteille(0, 2);
    j->setVie(2);
    frame({SDLK_x}, 0);
    EXPECT_EQ(j->getTypeAnim(), 13);
    // The loop stops as soon as the pose changes; the 30 only keeps it from running forever.
    for (int i = 0; i < 30 && j->getTypeAnim() == 13; i++)
        frame();
    EXPECT_EQ(j->hasBouteille(0), 1);
    // The refill may be still pending or already partly added, so the sum of both is compared with
    // the 2 he had.
    EXPECT_GT(j->getBoostVie() + j->getVie(), 2);
    // A useless one is refused with text 420.
    frame({}, 0);
    j->setVie(j->getVieMax());
    j->setBouteille(0, 2);
    frame({SDLK_x}, 0);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(texte(), 420);
    EXPECT_EQ(j->hasBouteille(0), 2);
    // Both at full life and half magic: magic refilled, life refill 0, sound 37.
    jeu->setText(false);
    // Slot 13 reads bottle 1, as slot 12 reads bottle 0.
    j->setObjet(13);
    j->setBouteille(1, 4);
    j->setMagie(j->getMagieMax() / 2);
    // boit gives the refill without the drinking pose. What it adds goes to the pending amounts,
    // so the missing half of the magic is read there.
    j->boit();
    EXPECT_EQ(j->getBoostMagie(), j->getMagieMax() / 2);
    EXPECT_EQ(j->getBoostVie(), 0);
    EXPECT_EQ(audio.getDernierSon(), 37);
    EXPECT_EQ(j->hasBouteille(1), 1);
}

// ------------------------------------------------------------- lift key

TEST_F(Objets, LiftKeyActsOncePerPress) {
    Joueur* j = joueur();
    // The press that lifts also latches: the throw needs a new press.
    frame({SDLK_c}, 0);
    // Setting the carrying pose by hand stands for having lifted something with the press that is
    // still held.
    j->setTypeAnim(18);
    frame({SDLK_c}, 0);
    EXPECT_EQ(j->getTypeAnim(), 18);
    frame({}, 0);
    frame({SDLK_c}, 0);
    EXPECT_EQ(j->getTypeAnim(), 21);
    EXPECT_EQ(audio.getDernierSon(), 35);
    // Walking with the load throws too; a rabbit or a stopped game does not.
    frame({}, 0);
    j->setTypeAnim(19);
    frame({SDLK_c}, 0);
    EXPECT_EQ(j->getTypeAnim(), 21);
    // The key is released before the game is stopped, so the refusal that follows is due to the
    // stop and not to a held key.
    frame({}, 0);
    j->setTypeAnim(18);
    jeu->setStop(true);
    frame({SDLK_c}, 0);
    EXPECT_EQ(j->getTypeAnim(), 18);
}

// ------------------------------------------------------- demon form, barter

TEST_F(Objets, DemonFormAndBarterKeys) {
    Joueur* j = joueur();
    frame({SDLK_o}, 0);
    EXPECT_FALSE(j->getVael()); // without item 14
    frame({}, 0);
    j->trouveObjet(14, 1);
    // The form changes on each new press: on with sound 1, off with sound 2. The held frame in
    // between must not switch it back.
    frame({SDLK_o}, 0);
    EXPECT_TRUE(j->getVael());
    EXPECT_EQ(audio.getDernierSon(), 1);
    frame({SDLK_o}, 0);
    EXPECT_TRUE(j->getVael()); // held: once per press
    frame({}, 0);
    frame({SDLK_o}, 0);
    EXPECT_FALSE(j->getVael());
    EXPECT_EQ(audio.getDernierSon(), 2);
    // The return to the entrance only in a dungeon.
    j->setVael(true);
    frame({SDLK_t}, 0);
    // No time spent in delays shows that the return to the entrance did not start.
    EXPECT_EQ(fakeClock().totalDelayed(), 0u);

    frame({SDLK_i}, 0);
    EXPECT_EQ(clavier->getMode(), 0);
    // Mode 0 was read while the key was down; it must be released before the press that has item
    // 29 behind it.
    frame({}, 0);
    j->trouveObjet(29, 1);
    frame({SDLK_i}, 0);
    EXPECT_EQ(clavier->getMode(), 25);
}

// ----------------------------------------------------------------- water

TEST_F(Objets, DeepWaterSwimsOrDrowns) {
    struct Cas {
        const char* quoi;
        bool palmes, lapin;
        int type;
    };
    // Type 14 is drowning and 15 swimming. A rabbit drowns even with the flippers, and the splash
    // of kind 8 appears in each case.
    const Cas cas[] = {
        {"no flippers", false, false, 14},
        {"flippers", true, false, 15},
        {"rabbit with flippers", true, true, 14},
    };
    for (const Cas& c : cas) {
        SetUp();
        Joueur* j = joueur();
        j->trouveObjet(7, c.palmes ? 1 : 0);
        if (c.lapin) j->setLapin(true);
        videTirs();
        j->bigPlouf();
        EXPECT_EQ(j->getTypeAnim(), c.type) << c.quoi;
        EXPECT_EQ(tirs(), std::vector<int>{8}) << c.quoi;
    }
    // One splash until the hero leaves the water; nothing while in the boat.
    Joueur* j = joueur();
    // The hero comes from the last row, so his splash has been made and not yet cleared. The
    // second bigPlouf therefore adds no shot.
    j->setTypeAnim(0);
    j->bigPlouf();
    EXPECT_EQ(tirs().size(), 1u);
    j->setTypeAnim(27);
    // antiPlouf clears the mark of the earlier splash, so only the boat can be what keeps a new
    // one away.
    j->antiPlouf();
    j->bigPlouf();
    EXPECT_EQ(j->getTypeAnim(), 27);
    EXPECT_EQ(tirs().size(), 1u);
}

// ----------------------------------------------------------------- songs

TEST_F(Objets, ChosenSongPlaysOnTheNextFrameThenTheHeroStands) {
    Joueur* j = joueur();
    // The value goes from 1 to 2 when the song is asked for, to 3 once the box is closed and the
    // game stopped, and back to 1 after it has played.
    j->setMelodie(0, 1);
    j->setTypeAnim(12);
    jeu->ecrit(47);
    j->setMelodie(0, 2); // what the choice's outcome does
    frame();
    EXPECT_EQ(j->getMelodie(0), 3);
    EXPECT_TRUE(jeu->getStop());
    EXPECT_FALSE(jeu->getText());
    // Taken between the two frames, so only the waits of the playing frame count: 500 + 3500 =
    // 4000 ms at least, all on the fake clock.
    const Uint32 avant = fakeClock().totalDelayed();
    frame();
    EXPECT_GE(fakeClock().totalDelayed() - avant, 500u + 3500u);
    EXPECT_EQ(j->getMelodie(0), 1);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(texte(), 67); // indoors it does nothing
}

TEST_F(Objets, ClosingTheSongChoiceOrAFoundItemStandsTheHero) {
    Joueur* j = joueur();
    j->setTypeAnim(12);
    // The answer 1 keeps the box open, and the song is now marked as asked for. Text 49 answers 0
    // and lets the hero stand.
    EXPECT_EQ(jeu->finTexte(48), 1); // a song asked for keeps the box until it plays
    EXPECT_EQ(j->getMelodie(0), 2);
    EXPECT_EQ(j->getTypeAnim(), 12);
    EXPECT_EQ(jeu->finTexte(49), 0);
    EXPECT_EQ(j->getTypeAnim(), 0);
    // Closing the text of a found item clears the item he was showing.
    j->setTrouve(20);
    jeu->finTexte(20);
    EXPECT_EQ(j->getTrouve(), 0);
}

TEST_F(Objets, ReturnsToTheEntryHideTheBossGauge) {
    Statut* statut = jeu->getStatut();
    statut->setJauge(true);
    joueur()->restoreEmpl();
    EXPECT_FALSE(statut->getJauge());
    // The gauge is shown again because the first return has hidden it; otherwise the second check
    // would prove nothing.
    statut->setJauge(true);
    joueur()->setVie(0);
    joueur()->revie();
    EXPECT_FALSE(statut->getJauge());
}

// --------------------------------------------------------------- fishing

TEST(Peche, CatchByZoneAndRodLevel) {
    // The draw is passed in, so each result can be checked without chance. The result is the
    // number of a text.
    struct Cas {
        int zone, niveau, tirage, poisson;
    };
    // 8 is the text of a line pulled in without a catch, as the fishing test below shows. Zones 18
    // and 23 give it in these rows, and so do levels below 0.
    const Cas cas[] = {
        {16, 1, 1, 20},
        {16, 1, 2, 16},
        {17, 2, 3, 28},
        {24, 3, 4, 38},
        {21, 1, 2, 23},
        {21, 2, 4, 33},
        {22, 4, 5, 8},
        {22, 4, 4, 34},
        {22, 0, 1, 18},
        {27, 3, 5, 35},
        {26, 2, 5, 12},
        {30, 1, 1, 15},
        {30, 3, 3, 36},
        {18, 3, 1, 8},
        {23, 3, 0, 8},
        // A rod level from a slot file that leaves no fish to draw from.
        {30, -1, 7, 8},
        {22, -2, 7, 8},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(poissonPeche(c.zone, c.niveau, c.tirage), c.poisson)
            << c.zone << " L" << c.niveau << " draw " << c.tirage;
}

TEST_F(Objets, FishingNeedsFishingWater) {
    Joueur* j = joueur();
    j->trouveObjet(15, 1);
    j->setObjet(10);
    // y 96 + 23 = 119 is the last pixel row of the hero's box, so the tile set is column 6, row 7,
    // under his feet.
    monde()->setMap(96 / 16, (96 + 23) / 16, 540);
    frame({SDLK_x}, 0);
    EXPECT_EQ(j->getTypeAnim(), 25);
    // Pulling the line without a bite.
    frame({}, 0);
    frame({SDLK_x}, 0);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(texte(), 8);
    jeu->setText(false);
    // The same tile number 1207 in place of 540 gives text 70 instead of starting to fish.
    monde()->setMap(96 / 16, (96 + 23) / 16, 1207);
    frame({}, 0);
    frame({SDLK_x}, 0);
    EXPECT_EQ(texte(), 70);
}

// ------------------------------------------------------------- mine cart

// A whole ride through the tables: the stations and the turns.
struct Trajet {
    int x, y;
    Direction d;
    // Counts steps, not pixels, which is enough to compare the lengths of two routes.
    int pas;
};
// Follows the rails from a place until pasWagon answers false. dx and dy are read only after a
// true answer, and the direction is updated through the reference. The limit of 5000 ends a route
// that would go round forever.
Trajet roule(int depart, int rails, int x, int y) {
    Trajet t{x, y, E, 0};
    int dx, dy;
    while (t.pas < 5000 && pasWagon(depart, rails, t.x, t.y, dx, dy, t.d)) {
        t.x += dx;
        t.y += dy;
        t.pas++;
    }
    return t;
}

TEST(Wagon, RoutesEndAtTheirStations) {
    struct Cas {
        int depart, rails, x, y;
        int fx, fy, station;
        Direction d;
    };
    // Both rail settings lead to the same station, so the end alone cannot tell them apart.
    // Station 1 is reached at x 792 but left from 796.
    const Cas cas[] = {
        {0, 0, 468, 360, 792, 344, 1, E},
        {0, 1, 468, 360, 792, 344, 1, E},
        {1, 0, 796, 344, 468, 360, 0, W},
        {1, 1, 796, 344, 468, 360, 0, W},
        {2, 0, 484, 72, 468, 360, 0, W},
        {2, 1, 484, 72, 468, 360, 0, W},
        // A switch thrown on the top rail sends a ride from station 0 up to 2.
        {0, 0, 561, 136, 484, 72, 2, W},
    };
    for (const Cas& c : cas) {
        Trajet t = roule(c.depart, c.rails, c.x, c.y);
        EXPECT_EQ(t.x, c.fx) << c.depart << "/" << c.rails;
        EXPECT_EQ(t.y, c.fy) << c.depart << "/" << c.rails;
        EXPECT_EQ(t.d, c.d) << c.depart << "/" << c.rails;
        EXPECT_EQ(stationWagon(c.depart, c.rails, t.x, t.y), c.station);
    }
    // The detour is longer than the direct way; a station above 2 has no rails.
    EXPECT_GT(roule(0, 1, 468, 360).pas, roule(0, 0, 468, 360).pas);
    // Left without a value because start 3 is refused and nothing reads them afterwards.
    int dx, dy;
    Direction d;
    EXPECT_FALSE(pasWagon(3, 0, 468, 360, dx, dy, d));
    EXPECT_EQ(levierWagon(0, 560, 136), 2367);
    EXPECT_EQ(levierWagon(2, 560, 136), 0);
}

TEST_F(Objets, CartLeavesItsStationAndFollowsItsRoute) {
    Joueur* j = joueur();
    j->setPosWagon(0);
    j->setPosRails(0);
    j->setX(468);
    j->setY(360);
    j->setImmo(true);
    j->setTypeAnim(28);
    jeu->setStop(true); // the ride goes on while the game is stopped
    frame();
    EXPECT_EQ(j->getX(), 472);
    EXPECT_EQ(j->getDirection(), E);
    // The first frame has been made above, so the count starts at 1. The position is tested before
    // n++, which keeps n equal to the frames drawn: 628 / 4 = 157, and one for the arrival gives
    // 158.
    int n = 1;
    while (j->getPosWagon() == 0 && n++ < 400)
        frame();
    EXPECT_EQ(n, 628 / 4 + 1); // frames: 628 pixels at 4 a frame, then the arrival
    EXPECT_EQ(j->getPosWagon(), 1);
    // At the route's end the hero steps off at the station's landing.
    int x, y;
    Direction d;
    // The landing differs from the end of the rails, so it is asked from the table; the ASSERT
    // stops the test before unset values could be compared.
    ASSERT_TRUE(arriveeWagon(1, x, y, d));
    EXPECT_EQ(j->getX(), x);
    EXPECT_EQ(j->getY(), y);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_FALSE(j->getImmo());
}

TEST_F(Objets, LeverOnTheWayPlaysItsSound) {
    Joueur* j = joueur();
    j->setAvancement(19);
    monde()->setMap(656 / 16, 144 / 16, 2367);
    j->setPosWagon(0);
    j->setPosRails(1);
    // One frame of 4 pixels brings the cart from 556 to 560, the place where levierWagon names
    // tile 2367 for a ride from station 0.
    j->setX(556);
    j->setY(136);
    j->setTypeAnim(28);
    frame();
    EXPECT_EQ(j->getX(), 560);
    EXPECT_EQ(audio.getDernierSon(), 7);
}

TEST(WagonSauve, CartAndRailPositionsAreClampedOnLoad) {
    // Made before the game, so that saving and loading work in the temporary directory.
    TempDataDir dir;
    Jeu jeu(nullptr);
    jeu.setZone(79);
    const std::string slot = "data/save/tdm1.dat";
    struct Cas {
        int wagon, rails, attenduWagon, attenduRails;
    };
    // The cart is kept within 0 to 2 and the rails within 0 to 1: 7 and 5 become 2 and 1, -3 and
    // -1 become 0, and values in range stay as they are.
    for (const Cas& c : {Cas{7, 5, 2, 1}, Cas{-3, -1, 0, 0}, Cas{1, 1, 1, 1}}) {
        { Joueur(&jeu, 1).save(); }
        std::vector<uint8_t> b = dir.read(slot);
        // Writes the lowest byte first. The cast to unsigned gives negative values a defined bit
        // pattern: -3 is stored as FD FF FF FF.
        auto put32 = [&b](size_t at, int32_t v) {
            for (int k = 0; k < 4; k++)
                b[at + k] = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        };
        put32(134, c.wagon);
        put32(138, c.rails);
        dir.write(slot, b);
        // A second hero made from the same slot reads the edited bytes; the one that saved them
        // would still have its own values.
        Joueur j(&jeu, 1);
        EXPECT_EQ(j.getPosWagon(), c.attenduWagon) << c.wagon;
        EXPECT_EQ(j.getPosWagonOld(), c.attenduWagon) << c.wagon;
        EXPECT_EQ(j.getPosRails(), c.attenduRails) << c.rails;
    }
}

} // namespace
