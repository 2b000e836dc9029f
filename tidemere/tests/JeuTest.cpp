/*
 * Tests the game object as a whole: starting and restarting, arriving in zones, the actor lists,
 * the era snapshot and the choice of music. The fixture writes the maps, starts a game from them
 * and gives the tests access to its hero and its map. A test then changes the place with va,
 * setZone or teleporte and reads back the zone, the lists, the text or the tune. setZone serves
 * where a rule depends on the zone number and needs no arrival. The music tests need a working
 * audio device and are skipped without one.
 */
#include "Audio.h"
#include "Ennemi.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Texte.h"

#include <functional>

// Starts in zone 79 on tile 2, with a larger zone 28 of tile 3 as a destination. The maps are
// written before demarre because the start loads zone 79. Their widths, 320 and 1600, tell which
// one is loaded.
class JeuCore : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        carte(28, carteUnie(1600, 1200, 3));
        demarre();
    }
};

TEST_F(JeuCore, InitStartsInZone79WithEmptyListsAndNoSnapshot) {
    EXPECT_EQ(jeu->getZone(), 79);
    EXPECT_EQ(monde()->getLargeur(), 320);
    ASSERT_NE(jeu->getEnnemi(), nullptr);
    // The list has a head even when it is empty. size does not count it, and the first actor is
    // the node after it.
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    jeu->ajouteEnnemi(3, 1, 2, false);
    jeu->ajoutePnj(4, 5, 6, 7, W);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getEnnId(), 3);
    EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getListId(), 1);
    EXPECT_EQ(jeu->getPnj()->getSuivant()->getDirection(), W);
    jeu->init(2); // a restart builds everything afresh
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    EXPECT_EQ(jeu->getPnj()->size(), 0);
}

TEST(JeuAdders, BeforeTheFirstInitTheActorBecomesTheHead) {
    TempDataDir dir;
    Jeu jeu(nullptr);
    jeu.ajouteEnnemi(5, 0, 0, false);
    // No init has made the empty head yet, so the enemy takes its place. getSuivant, which gives
    // the first actor in the other tests, would skip it here.
    ASSERT_NE(jeu.getEnnemi(), nullptr);
    EXPECT_EQ(jeu.getEnnemi()->getEnnId(), 5);
}

TEST_F(JeuCore, ErasByZone) {
    struct Cas {
        // The rows probe both sides of the changes, such as 15 and 16, 30 and 31, or 111 and 112.
        // Zones 56, 57 and 58 give 0, 1 and 2, so single zones stand apart from their neighbours.
        int zone, epoque;
    } cas[] = {{1, 0},   {15, 0},  {16, 1},  {30, 1},  {31, 2},  {45, 2},  {0, 0},
               {-2, 0},  {58, 2},  {61, 1},  {69, 1},  {70, 2},  {73, 2},  {74, 0},
               {78, 0},  {49, 2},  {50, 2},  {59, 2},  {52, 0},  {56, 0},  {46, 1},
               {60, 1},  {79, 1},  {111, 1}, {150, 1}, {112, 2}, {123, 2}, {155, 2},
               {124, 0}, {149, 0}, {154, 0}, {57, 1},  {156, 1}};
    for (const Cas& c : cas) {
        jeu->setZone(c.zone);
        EXPECT_EQ(jeu->getEpoque(), c.epoque) << c.zone;
    }
}

TEST_F(JeuCore, Zone57IsADungeonOnlyPastSwordLevel4) {
    carte(57, carteUnie(320, 240, 2));
    joueur()->setEpee(4);
    va(57);
    EXPECT_FALSE(jeu->isDonjon());
    EXPECT_EQ(jeu->getTexte()->getId(), 1036);
    jeu->setText(false);
    // Leaving for 79 makes the second va(57) an arrival from another zone, now with sword level 5.
    va(79);
    joueur()->setEpee(5);
    va(57, 100, 300); // entering from the top edge (y < 240) would keep the facing
    EXPECT_TRUE(jeu->isDonjon());
    EXPECT_EQ(jeu->getTexte()->getId(), 938);
    EXPECT_EQ(joueur()->getDirection(), N);
}

TEST_F(JeuCore, TeleportFromEra1GoesToTheSamePlaceInEra1) {
    carte(16, carteUnie(320, 240, 2));
    va(16);
    jeu->setText(false);
    jeu->teleporte(3);
    EXPECT_EQ(jeu->getZone(), 28);
    EXPECT_EQ(joueur()->getX(), 680);
    EXPECT_EQ(joueur()->getY(), 608);
    EXPECT_EQ(joueur()->getDirection(), S);
    EXPECT_FALSE(jeu->getTransition());
    EXPECT_EQ(monde()->getLargeur(), 1600);
    // Destinations out of range are ignored: zone and position stay those of the teleport before.
    for (int n : {9, -1}) {
        jeu->teleporte(n);
        EXPECT_EQ(jeu->getZone(), 28);
        EXPECT_EQ(joueur()->getX(), 680);
    }
}

TEST_F(JeuCore, ChangeOfPlaceKeepsTheListsOnlyWithinTheZone) {
    jeu->ajouteEnnemi(3, 1, 2, false);
    va(79, 40, 50);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(joueur()->getX(), 40);
    va(28, 40, 50);
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    EXPECT_EQ(joueur()->getXDep(), 40); // the arrival is the respawn point
}

TEST_F(JeuCore, PseudoZoneLoadsNoMap) {
    // The maps written here hold tiles 2 and 3, so the 77 is a mark that loading a map would wipe
    // out.
    monde()->setValeur(0, 0, 77, 0);
    va(0);
    EXPECT_EQ(jeu->getZone(), 0);
    EXPECT_EQ(monde()->motifValue(0, 0), 77);
    EXPECT_TRUE(jeu->isDehors());
}

TEST_F(JeuCore, EraSnapshotMovesTheChainsAndBack) {
    jeu->videListes(); // the start zone's own pickups
    jeu->ajouteEnnemi(3, 1, 2, false);
    jeu->ajouteObjet(2, 1, 2, 0, 0);
    // The save moves the actors out of the game, which leaves empty lists behind for the other
    // era.
    jeu->saveOldMap();
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    // Enemy 9 and zone 28 stand for the time spent in the other era. The restore must drop both
    // and bring back enemy 3 and zone 79.
    jeu->ajouteEnnemi(9, 1, 2, false);
    jeu->setZone(28);
    jeu->restoreOldMap();
    EXPECT_EQ(jeu->getZone(), 79);
    ASSERT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getEnnId(), 3);
    EXPECT_EQ(jeu->getObjet()->size(), 1);
}

TEST_F(JeuCore, EmptiedListsOutliveTheFrameThatEmptiedThem) {
    jeu->ajouteEnnemi(3, 11, 12, false);
    Ennemi* e = jeu->getEnnemi()->getSuivant();
    // The actors leave the list at once but are freed later, since one of them may make this call
    // during a walk over the same list. The pointer e can be read until the draw below, not after
    // it.
    jeu->videListes();        // as an actor's own step would, mid-walk
    EXPECT_EQ(e->getX(), 11); // still alive for the walker (checked under the sanitizers)
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    jeu->draw(ecran.get()); // freed after the frame's drawing
}

TEST_F(JeuCore, RoomEntryDropsShotsInFlight) {
    jeu->ajouteProjectile(5, N, 1, 2, 0);
    jeu->ajouteEnnemi(3, 1, 2, false);
    monde()->detRegion(79);
    EXPECT_EQ(jeu->getProjectile()->size(), 0);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
}

TEST_F(JeuCore, MineCartAddsAndRemovesCarts) {
    monde()->wagon(2, true);
    monde()->wagon(9, true);
    ASSERT_EQ(jeu->getProjectile()->size(), 2);
    // The number plays no part in a removal: 0 ends the carts added with 2 and 9 alike. They may
    // still be linked, so the life is what gets checked.
    monde()->wagon(0, false);
    for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
        EXPECT_EQ(p->getVie(), 0);
}

TEST(JeuPlay, EntersPlayInZone79AndDrawsIt) {
    TempDataDir dir;
    ecritPlanche(dir);
    // Tile sheet and map have to exist before init and draw make use of them.
    dir.write("data/map/carte79.map", carteUnie(320, 240, 5));
    SurfacePtr ecran = makeScreen();
    Jeu jeu(nullptr);
    jeu.init(1);
    EXPECT_EQ(jeu.getZone(), 79);
    jeu.draw(ecran.get());
    // The second argument is the column inside the 16-pixel tile: 3 for x = 3, and 318 - 19 * 16 =
    // 14 for the other pixel.
    EXPECT_EQ(pixelAt(ecran.get(), 3, 200), couleurTuile(5, 3));
    EXPECT_EQ(pixelAt(ecran.get(), 318, 2), couleurTuile(5, 14));
}

TEST_F(JeuCore, ClosingADialogueInTwoRoomsOfZone56LeavesTheGameStopped) {
    struct Cas {
        int zone, x, y, epee;
        bool stop;
    } cas[] = {{56, 2600, 100, 4, true},  {56, 2600, 100, 5, false}, {56, 2600, 1000, 5, true},
               {56, 2600, 500, 0, false}, {56, 2300, 100, 0, false}, {55, 2600, 1000, 0, false}};
    // In rooms of 320 by 240, (2600, 100) is column 8, row 0, and (2600, 1000) is row 4 of that
    // column. The first stops the game with sword 4 but not with 5, the second still does with 5.
    for (const Cas& c : cas) {
        joueur()->setEpee(c.epee);
        jeu->setZone(c.zone);
        place(c.x, c.y);
        // The box is opened first so that there is one to close. The same game serves all rows,
        // and a false row after a true one shows that the stop does not carry over.
        jeu->setText(true);
        jeu->setText(false);
        EXPECT_FALSE(jeu->getText());
        EXPECT_EQ(jeu->getStop(), c.stop) << c.zone << " " << c.x << "," << c.y << " " << c.epee;
    }
}

class JeuMusique : public JeuFixture {
  protected:
    std::unique_ptr<Audio> audio;
    void SetUp() override {
        audio.reset(new Audio());
        if (!audio->isActif()) GTEST_SKIP() << "no audio device";
    }
    // The game holds a pointer to the audio. C++ destroys the members of this class before those
    // of its base, where jeu lives, so the game is released here while its audio still exists.
    void TearDown() override { jeu.reset(); }
    void demarreAvec() {
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
    }
};

TEST_F(JeuMusique, ZoneTuneByTheFirstMatchingRule) {
    using Etat = std::function<void(Joueur*)>;
    // Crystals 0 to 2 with item 20 at 6 give tune 218 in zone 137. Two rows below change one
    // thing, item 20 to 5 or crystal 3 added, and either is enough to bring back the zone's own
    // tune.
    const Etat crise = [](Joueur* j) {
        for (int c : {0, 1, 2})
            j->setCristal(c);
        j->trouveObjet(20, 6);
    };
    const Etat bestiaire = [](Joueur* j) { // 87 kinds recorded
        // The loop ends on the number recorded and not on k, so it still reaches 87 if some k adds
        // nothing.
        for (int k = 1; j->nbEnnemis() < 87; k++)
            j->setEnnemi(k);
    };
    // etat prepares the hero before the move. Many rows differ from another in one condition: zone
    // 19 with sword 5 gives 218, and with enemy 50 recorded as well it gives 19.
    struct Cas {
        int zone;
        Etat etat;
        int musique;
    } cas[] = {
        {18, [](Joueur* j) { j->setEpee(0); }, 218},
        {18, [](Joueur* j) { j->trouveObjet(13, 1); }, 18},
        {19, [](Joueur* j) { j->setEpee(1); }, 19},
        {19, [](Joueur* j) { j->setEpee(5); }, 218},
        {19, [](Joueur* j) { j->setEpee(5), j->setEnnemi(50); }, 19},
        {18, [](Joueur* j) { j->setEpee(5); }, 18},
        {19, [](Joueur* j) { j->setAvancement(32); }, 218},
        {137, crise, 218},
        {137, [&](Joueur* j) { crise(j), j->trouveObjet(20, 5); }, 137},
        {137, [&](Joueur* j) { crise(j), j->setCristal(3); }, 137},
        {4, [](Joueur* j) { j->setCoffre(15, 2, 1); }, 219},
        {4, [](Joueur*) {}, 4},
        {17, [](Joueur* j) { j->setAvancement(31); }, 199},
        {80, [](Joueur* j) { j->setAvancement(34); }, 199},
        {17, [](Joueur* j) { j->setAvancement(35); }, 17},
        {2, [](Joueur* j) { j->setAvancement(32); }, 2},
        {10, crise, 218},
        {10, [](Joueur*) {}, 10},
        {111, bestiaire, 218},
        {114, bestiaire, 218},
        {124, bestiaire, 218},
        {111, [](Joueur* j) { j->setEnnemi(1); }, 111},
    };
    for (const Cas& c : cas) {
        // A new game for each row keeps swords, items and records of the row before from deciding
        // the tune.
        demarreAvec();
        c.etat(joueur());
        jeu->setText(false);
        va(c.zone);
        // The expected number goes through plie first, so that it is compared in the form the
        // audio reports.
        EXPECT_EQ(audio->getIdMusique(), Audio::plie(c.musique)) << c.zone << " " << c.musique;
    }
}

TEST_F(JeuMusique, PseudoZonesPlayNothingAndZone19EndsASpecialTuneOnceTheSwordIsFull) {
    demarreAvec();
    // Loads are counted too, because loading the same tune again would leave its number unchanged.
    const int avant = audio->getIdMusique(), charges = audio->getChargements();
    va(0);
    va(-1);
    EXPECT_EQ(audio->getIdMusique(), avant);
    EXPECT_EQ(audio->getChargements(), charges);

    // Sword 5 with enemy 50 recorded is the state in which zone 19 plays its own tune. The special
    // tune outlasts the arrival in 18 and ends with the one in 19.
    joueur()->setEpee(5);
    joueur()->setEnnemi(50);
    audio->playSpecial(5);
    va(18);
    EXPECT_TRUE(audio->isSpecial());
    va(19);
    EXPECT_FALSE(audio->isSpecial());
    EXPECT_EQ(audio->getIdMusique(), Audio::plie(19));
}
