/*
 * Checks the hero's state rules by calling setters and reading the getters back: limits on
 * amounts, pending refills, death, forms, inventory tables, kill counts, bounties, saved places
 * and clocks. Most tests take the hero of a fixture whose game has no audio; a second fixture adds
 * the sound player to count what the hero asks for. Rules that depend on the place read the zone
 * from the game, so those tests set it before they act. Created projectiles land in the game's
 * list, which a helper turns into ids. Time comes from a fake clock that the tests move by hand.
 */
#include "Joueur.h"
#include "Audio.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "Monde.h"
#include "Projectile.h"
#include "TempDataDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A new game in an empty data folder, under a game without audio.
class JoueurTest : public testing::Test {
  protected:
    // The zone is set before the hero is built, so a test can tell whether building a hero without
    // a slot file changes it.
    JoueurTest() : jeu(nullptr) {
        jeu.setZone(5);
        hero = std::make_unique<Joueur>(&jeu, 1);
    }
    // Declaration order matters: the folder exists before the game and hero are built, and
    // destruction runs in reverse, so the hero goes before the game it points to.
    TempDataDir dir;
    Jeu jeu;
    std::unique_ptr<Joueur> hero;
};

TEST_F(JoueurTest, NewGameDefaults) {
    Joueur& j = *hero;
    EXPECT_FALSE(j.getLoader());
    EXPECT_EQ(j.getX(), 112);
    EXPECT_EQ(j.getY(), 56);
    EXPECT_EQ(j.getXDep(), 112);
    EXPECT_EQ(j.getYDep(), 56);
    EXPECT_EQ(j.getVie(), 6);
    EXPECT_EQ(j.getVieMax(), 6);
    EXPECT_EQ(j.getMagie(), 32);
    EXPECT_EQ(j.getFlecheMax(), 30);
    EXPECT_EQ(j.getBombeMax(), 10);
    EXPECT_EQ(j.getTunique(), 1);
    EXPECT_EQ(j.getEpee(), 0);
    EXPECT_EQ(j.getDefense(), 0);
    // The coffee and barter values start at -1, not 0, which keeps "never started" apart from an
    // amount of zero.
    EXPECT_EQ(j.getCafe(), -1);
    EXPECT_EQ(j.getCafePaye(), -1);
    EXPECT_EQ(j.getTroc(0), -1);
    EXPECT_EQ(j.getTroc(15), -1);
    SDL_Rect* box = j.getZoneBase()->getZone();
    EXPECT_EQ(box->y, 8);
    EXPECT_EQ(box->w, 16);
    EXPECT_EQ(box->h, 16);
    EXPECT_NE(j.getImage(), nullptr);
    EXPECT_NE(j.getImageSpin(), nullptr);
    EXPECT_EQ(jeu.getZone(), 5); // no slot file: the game's zone stands
}

// One row of the range test: prepare brings a fresh hero into a state, set receives in, and get
// must return out. The setter and getter may concern different values, as in the rows that set the
// magic maximum and read the magic itself.
struct Clamp {
    const char* name;
    std::function<void(Joueur&)> prepare;
    std::function<void(Joueur&, int)> set;
    std::function<int(const Joueur&)> get;
    int in, out;
};

// Covers both ends of the ranges. A new hero has no purse, so 5 rubis become 0, while a purse of
// 99 cuts 120 to 99. The magic maximum stays between 32 and 64, and setting it also fills the
// magic: from 5, a request for 80 leaves both at 64.
TEST_F(JoueurTest, SettersKeepTheirRanges) {
    auto none = [](Joueur&) {};
    auto bombs10 = [](Joueur& j) { j.setBombeMax(10); };
    auto purse99 = [](Joueur& j) { j.setRubisMax(99); };
    auto lowMagic = [](Joueur& j) { j.setMagie(5); };
    const Clamp cases[] = {
        {"vieMax high", none, &Joueur::setVieMax, &Joueur::getVieMax, 100, 40},
        {"vieMax low", none, &Joueur::setVieMax, &Joueur::getVieMax, 2, 6},
        {"magieMax low", none, &Joueur::setMagieMax, &Joueur::getMagieMax, 20, 32},
        {"magieMax high", none, &Joueur::setMagieMax, &Joueur::getMagieMax, 80, 64},
        {"magieMax refills", lowMagic, &Joueur::setMagieMax, &Joueur::getMagie, 20, 32},
        {"magieMax refills high", lowMagic, &Joueur::setMagieMax, &Joueur::getMagie, 80, 64},
        {"magie above max", none, &Joueur::setMagie, &Joueur::getMagie, 50, 32},
        {"magie negative", none, &Joueur::setMagie, &Joueur::getMagie, -3, 0},
        {"vie above max", none, &Joueur::setVie, &Joueur::getVie, 9, 6},
        {"bombe above max", bombs10, &Joueur::setBombe, &Joueur::getBombe, 15, 10},
        {"fleche negative", none, &Joueur::setFleche, &Joueur::getFleche, -4, 0},
        {"rubis without purse", none, &Joueur::setRubis, &Joueur::getRubis, 5, 0},
        {"rubis in purse", purse99, &Joueur::setRubis, &Joueur::getRubis, 120, 99},
        {"rubisMax high", none, &Joueur::setRubisMax, &Joueur::getRubisMax, 1500, 999},
        {"pieceMax negative", none, &Joueur::setPieceMax, &Joueur::getPieceMax, -1, 0},
        {"morkanMax high", none, &Joueur::setMorkanMax, &Joueur::getMorkanMax, 1000, 999},
        {"troc negative", none, [](Joueur& j, int v) { j.setTroc(3, v); },
         [](const Joueur& j) { return j.getTroc(3); }, -5, 0},
        {"troc high", none, [](Joueur& j, int v) { j.setTroc(3, v); },
         [](const Joueur& j) { return j.getTroc(3); }, 150, 99},
        {"compteurEnn", none, &Joueur::setCompteurEnn, &Joueur::getCompteurEnn, 140, 99},
    };
    for (const Clamp& c : cases) {
        // A new hero for each row keeps one row's maximum from changing the limit that the next
        // row meets.
        Joueur j(&jeu, 2);
        c.prepare(j);
        c.set(j, c.in);
        EXPECT_EQ(c.get(j), c.out) << c.name;
    }
}

// A new maximum for bombs or life neither trims nor fills the current amount: 8 bombs stay 8 under
// a maximum of 5, and life stays 6 when its maximum grows to 20. Magic behaves differently, since
// its maximum refills it.
TEST_F(JoueurTest, MaximumChangeLeavesAmountAlone) {
    hero->setBombeMax(10);
    hero->setBombe(8);
    hero->setBombeMax(5);
    EXPECT_EQ(hero->getBombe(), 8);
    hero->setVieMax(6);
    hero->setVie(6);
    hero->setVieMax(20);
    EXPECT_EQ(hero->getVie(), 6);
}

// A pending change is cut so that the amount plus the change stays between 0 and the purse size.
// With 90 of 99 held, 20 becomes 9; with 5 held, -20 becomes -5.
TEST_F(JoueurTest, PendingCurrencyStaysInsidePurse) {
    hero->setRubisMax(99);
    hero->setRubis(90);
    hero->setBoostRubis(20);
    EXPECT_EQ(hero->getBoostRubis(), 9);

    Joueur j(&jeu, 2);
    j.setRubisMax(99);
    j.setRubis(5);
    j.setBoostRubis(-20);
    EXPECT_EQ(j.getBoostRubis(), -5);
    j.setBoostRubis(3); // pending adds up
    EXPECT_EQ(j.getBoostRubis(), -2);

    hero->setPieceMax(50);
    hero->setBoostPiece(30);
    // The second 30 would bring the pending total to 60, but an empty purse of 50 has room for 50.
    hero->setBoostPiece(30);
    EXPECT_EQ(hero->getBoostPiece(), 50);
    hero->setBoostMorkan(7); // no purse yet
    EXPECT_EQ(hero->getBoostMorkan(), 0);
}

// Unlike currency, these refills are summed without regard to the maximum: 50 - 10 gives 40
// although life stops at 6, and 100 is kept although magic stops at 32.
TEST_F(JoueurTest, LifeAndMagicRefillsAreUnbounded) {
    hero->setBoostVie(50);
    hero->setBoostVie(-10);
    hero->setBoostMagie(100);
    EXPECT_EQ(hero->getBoostVie(), 40);
    EXPECT_EQ(hero->getBoostMagie(), 100);
}

// Indices 0 to 12 are whole vessels worth 2 each, so 6 + 13 * 2 = 32. Indices 13 to 28 are
// quarters, and each complete group of four adds 2, giving 32 + 4 * 2 = 40.
TEST_F(JoueurTest, HeartSequenceReachesForty) {
    int expected = 6;
    for (int i = 0; i <= 12; i++) {
        hero->setCoeur(i);
        expected += 2;
        EXPECT_EQ(hero->getVieMax(), expected) << "vessel " << i;
    }
    EXPECT_EQ(hero->getVieMax(), 32);
    for (int i = 13; i <= 28; i++) {
        hero->setCoeur(i);
        // With the 12 subtracted, the gain falls on indices 16, 20, 24 and 28, the last quarter of
        // each group.
        if ((i - 12) % 4 == 0) expected += 2;
        EXPECT_EQ(hero->getVieMax(), expected) << "quarter " << i;
    }
    EXPECT_EQ(hero->getVieMax(), 40);
    EXPECT_EQ(hero->nbQuarts(), 16);
    hero->setCoeur(29); // outside the table
    hero->setCoeur(-1);
    EXPECT_EQ(hero->getVieMax(), 40);
    EXPECT_EQ(hero->getCoeur(-1), 0);
}

// A heart does not raise life at once; it queues the distance to the maximum. At life 3 with a new
// maximum of 8 that is 5, and because life is still 3 the quarter queues another 5, making 10.
TEST_F(JoueurTest, HeartRefillsToNewMaximum) {
    hero->setVie(3);
    hero->setCoeur(3);
    EXPECT_EQ(hero->getVieMax(), 8);
    EXPECT_EQ(hero->getBoostVie(), 5);
    hero->setCoeur(13); // a first quarter only refills
    EXPECT_EQ(hero->getVieMax(), 8);
    EXPECT_EQ(hero->getBoostVie(), 10);
}

TEST_F(JoueurTest, DeathStartsDeathAnimation) {
    hero->chargeSpin(); // no sword: no charge
    EXPECT_EQ(hero->getCharge(), 0);
    // Reaching zero life through the setter is enough to switch to animation 24.
    hero->setVie(0);
    EXPECT_EQ(hero->getTypeAnim(), 24);
    hero->setVie(4);
    hero->setBoostVie(5);
    hero->mortel();
    EXPECT_EQ(hero->getVie(), 0);
    EXPECT_EQ(hero->getBoostVie(), 5); // mortel adds nothing to the refill
}

// Walks the game's linked list from its head and returns the ids in list order. The tests below
// compare whole vectors, so they depend on that order as well as on the contents.
std::vector<int> projectiles(Jeu& jeu) {
    std::vector<int> kinds;
    for (Projectile* p = jeu.getProjectile(); p; p = p->getSuivant())
        kinds.push_back(p->getId());
    return kinds;
}

// Animations 26 and 27 each leave one projectile 41 at death, and the hero's starting animation
// leaves none. The list belongs to the shared game, so both entries are still there after the two
// local heroes are gone.
TEST_F(JoueurTest, ShipwreckOnlyWhenDyingInTheBoat) {
    hero->setVie(0);
    EXPECT_TRUE(projectiles(jeu).empty());
    for (int anim : {26, 27}) {
        Joueur j(&jeu, 2);
        j.setTypeAnim(anim);
        j.setVie(0);
        EXPECT_EQ(j.getTypeAnim(), 24);
    }
    EXPECT_EQ(projectiles(jeu), (std::vector<int>{41, 41}));
}

TEST_F(JoueurTest, FormChangesMakeTheirPuffs) {
    hero->setLapin(true);  // becomes a rabbit: puff
    hero->setLapin(true);  // already one: nothing
    hero->setLapin(false); // back: puff
    hero->setVael(false);  // unchanged: nothing
    hero->setVael(true);
    hero->geler();
    hero->geler(); // already frozen: no second block
    // Entering and leaving the rabbit form give 16 each, the demon form gives 17 and freezing
    // gives 19. The repeated calls leave no entry.
    EXPECT_EQ(projectiles(jeu), (std::vector<int>{16, 16, 17, 19}));
    EXPECT_EQ(hero->getGel(), 30);
}

// A game with the sound player, to hear what the hero asks for.
class JoueurSonTest : public testing::Test {
  protected:
    // Members are initialised in declaration order, so the audio player exists before the game
    // that receives its address, and the game before the hero.
    JoueurSonTest() : jeu(&audio), hero(&jeu, 1) {}
    TempDataDir dir;
    Audio audio;
    Jeu jeu;
    Joueur hero;
};

// The boundary moves with the maximum: life 1 warns and 2 does not at 6, while 12 warns and 13
// does not at 40. Life 0 asks for no warning, and 9 is cut to 6 before it counts.
TEST_F(JoueurSonTest, LowLifeWarnsOnEveryCall) {
    struct Cas {
        int vieMax, vie;
        bool warns;
    };
    const Cas cas[] = {
        {6, 1, true},    {6, 2, false},   {8, 1, true},  {40, 12, true},
        {40, 13, false}, {40, 40, false}, {6, 9, false}, {6, 0, false},
    };
    for (const Cas& c : cas) {
        // The maximum goes first because setVie limits life to it; a life of 12 would otherwise be
        // cut to the previous row's maximum of 8.
        hero.setVieMax(c.vieMax);
        // The second pass sets the same life again, which shows that the warning depends on the
        // value and not on a change.
        for (int fois = 1; fois <= 2; fois++) {
            int avant = audio.getNbSonsDemandes();
            hero.setVie(c.vie);
            EXPECT_EQ(audio.getNbSonsDemandes() - avant, c.warns ? 1 : 0)
                << c.vieMax << " " << c.vie;
            if (c.warns) {
                EXPECT_EQ(audio.getDernierSon(), 32);
            }
        }
    }
}

TEST_F(JoueurSonTest, DeathPlaysItsTune) {
    // The tune is read from the player's current special track, which needs a working device; the
    // sound requests counted above do not.
    if (!audio.isActif()) GTEST_SKIP() << "no audio device";
    hero.setVie(0);
    EXPECT_EQ(audio.getIdSpecial(), 2);
}

// Equipment adds up, and the demon form adds 3 to defence at once. Its 3 points of force count
// only with a sword: force stays 0 without one, then sword 2, object 33 at level 2 and the form
// make 7.
TEST_F(JoueurTest, DefenceAndForce) {
    hero->setTunique(3);
    hero->setBouclier(4);
    EXPECT_EQ(hero->getDefense(), 3 + 2);
    hero->setTunique(4);
    hero->trouveObjet(34, 1);
    hero->setBouclier(1);
    EXPECT_EQ(hero->getDefense(), 1 + 2 + 1);
    EXPECT_EQ(hero->getForce(), 0);
    hero->setVael(true); // demon form without a sword
    EXPECT_EQ(hero->getDefense(), 1 + 2 + 1 + 3);
    EXPECT_EQ(hero->getForce(), 0);
    hero->setEpee(2);
    hero->trouveObjet(33, 2);
    EXPECT_EQ(hero->getForce(), 2 + 2 + 3);
    EXPECT_NE(hero->getImageEpee(), nullptr);
    hero->setEpee(0); // the old sheet stays
    EXPECT_NE(hero->getImageEpee(), nullptr);
}

TEST_F(JoueurTest, FormsAndConditions) {
    // Passing false toggles: it makes a rabbit of a human and a human of a rabbit. Passing true
    // leaves a rabbit as it is.
    hero->setLapin(false); // any call makes a rabbit
    EXPECT_TRUE(hero->isLapin());
    hero->setLapin(true);
    EXPECT_TRUE(hero->isLapin());
    hero->setLapin(false);
    EXPECT_FALSE(hero->isLapin());

    hero->geler();
    EXPECT_EQ(hero->getGel(), 30);
    EXPECT_TRUE(hero->getImmo());
    // Thawing clears both the counter and the immobility, and leaves the hero invincible with a
    // value of 1.
    hero->degeler();
    EXPECT_EQ(hero->getGel(), 0);
    EXPECT_FALSE(hero->getImmo());
    EXPECT_EQ(hero->getInvincible(), 1);

    EXPECT_FALSE(hero->isIvre());
    hero->setIvre();
    EXPECT_TRUE(hero->isIvre());

    EXPECT_FALSE(hero->isDauphin());
    hero->trouveObjet(7, 1);
    EXPECT_TRUE(hero->isDauphin());
    // Object 17 at level 2 ends the dolphin state even though object 7 is still held.
    hero->trouveObjet(17, 2);
    EXPECT_FALSE(hero->isDauphin());
}

// Writes with an index outside a table are ignored and reads return 0. For barter this differs
// from a valid empty place: getTroc(15) is -1 on a new hero, getTroc(16) is 0.
TEST_F(JoueurTest, ArrayAccessorsOutsideTheirTables) {
    hero->trouveObjet(35, 9);
    hero->trouveObjet(-1, 9);
    hero->setBouteille(4, 2);
    hero->setCoffre(16, 0, 1);
    hero->setCoffre(0, 64, 1);
    hero->setCle(15, 3, 1);
    hero->setCle(0, -1, 1);
    hero->setExplore(0, 20, 0);
    hero->setEnnemi(150);
    hero->setEnnemi(-1);
    hero->trouveGemme(200);
    hero->setPoisson(30);
    hero->setCristal(7);
    hero->trouveMedaillon(3);
    hero->setMelodie(3, 1);
    EXPECT_EQ(hero->hasObjet(35), 0);
    EXPECT_EQ(hero->hasObjet(-1), 0);
    EXPECT_EQ(hero->hasBouteille(4), 0);
    EXPECT_EQ(hero->getCle(15, 3), 0);
    EXPECT_EQ(hero->getCle(-1, 3), 0);
    EXPECT_EQ(hero->getCoffre(16, 0), 0);
    EXPECT_EQ(hero->getExplore(15, 0, 0), 0);
    EXPECT_EQ(hero->getGemme(), 0);
    EXPECT_EQ(hero->nbEnnemis(), 0);
    EXPECT_EQ(hero->nbPoissons(), 0);
    EXPECT_EQ(hero->nbCristaux(), 0);
    EXPECT_EQ(hero->getTroc(16), 0);
}

// Gems are counted by distinct index, so finding 5 twice and 199 once makes 2. Enemies 0 and 58
// can be recorded without adding to the total, while 149 adds 1.
TEST_F(JoueurTest, CollectionsCount) {
    hero->trouveGemme(5);
    hero->trouveGemme(5);
    hero->trouveGemme(199);
    EXPECT_EQ(hero->getGemme(), 2);
    EXPECT_EQ(hero->getNbGemmes(), 2);
    hero->setCristal(0);
    hero->setCristal(6);
    EXPECT_EQ(hero->nbCristaux(), 2);
    EXPECT_EQ(hero->hasCristal(6), 1);
    hero->setMelodie(1, 2); // playing: not "learned"
    EXPECT_EQ(hero->hasMelodie(1), 0);
    hero->setEnnemi(58);
    EXPECT_EQ(hero->nbEnnemis(), 0);
    hero->setEnnemi(0);
    EXPECT_EQ(hero->nbEnnemis(), 0);
    hero->setEnnemi(149);
    EXPECT_EQ(hero->nbEnnemis(), 1);
}

// The count for enemy 77 stops at 101 however many calls follow. In zone 60 the same setter also
// feeds the challenge counters, and the four kills there give 4 in one and 2 in the other.
TEST_F(JoueurTest, WolvesAndChallengeCounter) {
    for (int i = 0; i < 120; i++)
        hero->setEnnemi(77);
    EXPECT_EQ(hero->nbLoups(), 101);
    EXPECT_EQ(hero->getCompteurEnn(), 0); // outside the challenge zone

    jeu.setZone(60);
    hero->setEnnemi(129);
    hero->setEnnemi(129);
    hero->setEnnemi(140);
    hero->setEnnemi(12);
    EXPECT_EQ(hero->getCompteurType(), 2);
    EXPECT_EQ(hero->getCompteurEnn(), 4);
    hero->razCompteurType();
    EXPECT_EQ(hero->getCompteurType(), 0);
}

// Without arguments, getCle picks its entry from the game's current zone, so the same hero gives
// different answers as the zone changes. Zone 155 gives 0 until progress reaches 23, then 1 with
// no key stored for it.
TEST_F(JoueurTest, KeysOfCurrentDungeon) {
    hero->setCle(2, 3, 4);
    jeu.setZone(48);
    EXPECT_EQ(hero->getCle(), 4);
    jeu.setZone(155);
    EXPECT_EQ(hero->getCle(), 0);
    hero->setAvancement(23);
    EXPECT_EQ(hero->getCle(), 1);
    for (int z : {45, 61, 79}) { // outside the dungeons
        jeu.setZone(z);
        EXPECT_EQ(hero->getCle(), 0) << z;
    }
}

// Enemies 1 to 10 earn a balance of 400. Zone 5 pays 100 pieces (4 to 1), zone 20 pays 400 rubis
// (1 to 1) and zone 35 pays 200 morkan (2 to 1). The pay arrives as a pending change, hence the
// boost getters.
TEST_F(JoueurTest, BountyPaidInCurrencyOfTheEra) {
    struct Cas {
        int zone;
        void (Joueur::*setMax)(int);
        int (Joueur::*boost)() const;
        int paid, balanceLeft;
    };
    const Cas cas[] = {
        {5, &Joueur::setPieceMax, &Joueur::getBoostPiece, 100, 0},
        {20, &Joueur::setRubisMax, &Joueur::getBoostRubis, 400, 0},
        {35, &Joueur::setMorkanMax, &Joueur::getBoostMorkan, 200, 0},
        {35, nullptr, &Joueur::getBoostMorkan, 0, 400}, // no purse, no pay
    };
    for (const Cas& c : cas) {
        jeu.setZone(c.zone);
        Joueur j(&jeu, 2);
        for (int k = 1; k <= 10; k++)
            j.setEnnemi(k);
        EXPECT_EQ(j.getSolde(), 400);
        // A null setter leaves the purse at its initial size of 0; nothing is paid then, and the
        // balance is kept for later.
        if (c.setMax) (j.*c.setMax)(999);
        j.paye();
        EXPECT_EQ((j.*c.boost)(), c.paid) << c.zone;
        EXPECT_EQ(j.getSolde(), c.balanceLeft) << c.zone;
    }
}

// A purse of 50 with 40 held and 5 pending has room for 5 more. Those 5 raise the pending amount
// to 10 and cost 5 * 4 = 20 of the balance, leaving 380.
TEST_F(JoueurTest, BountyLimitedByRoomInPurse) {
    for (int k = 1; k <= 10; k++)
        hero->setEnnemi(k);
    hero->setPieceMax(50);
    hero->setPiece(40);
    hero->setBoostPiece(5);
    hero->paye();
    EXPECT_EQ(hero->getBoostPiece(), 10);
    EXPECT_EQ(hero->getSolde(), 400 - 20);
}

// Both counters start at -1, so two cups give 1 and one payment gives 0. Evening them out brings
// the cups down to the paid count.
TEST_F(JoueurTest, CoffeeCounters) {
    hero->boostCafe();
    hero->boostCafe();
    hero->payeCafe();
    EXPECT_EQ(hero->getCafe(), 1);
    EXPECT_EQ(hero->getCafePaye(), 0);
    hero->egaliseCafePaye();
    EXPECT_EQ(hero->getCafe(), 0);
}

TEST_F(JoueurTest, CoffeeDynamoChargesOnlyWhileMachineIdle) {
    // The charge depends on a map tile, so this test uses the player and map created by the game
    // in place of the fixture's hero.
    jeu.init(1);
    Joueur* j = jeu.getJoueur();
    Monde* m = jeu.getMonde();
    j->boostCafe(); // one cup made: the next takes 2000 * 1
    j->boostCafe();
    j->boostChargeCafe(); // the machine is not idle
    EXPECT_EQ(j->getChargeCafe(), 0);
    // Tile 1005 marks the idle machine. The charge then grows by one per call; call 4000 sets it
    // back to -1 and turns the tile into 1004.
    m->setValeur(96, 128, 1005, 0);
    for (int i = 0; i < 3999; i++)
        j->boostChargeCafe();
    EXPECT_EQ(j->getChargeCafe(), 3999);
    EXPECT_EQ(m->motifValue(96, 128), 1005);
    j->boostChargeCafe();
    EXPECT_EQ(j->getChargeCafe(), -1);
    EXPECT_EQ(m->motifValue(96, 128), 1004);
}

// saveEmpl moves the return point to the current place and keeps the one before it. restoreOldEmpl
// brings back the earlier coordinates but not the direction, and does not move the hero, whose x
// is still 200 for the second half.
TEST_F(JoueurTest, RememberedPlaces) {
    hero->setX(200);
    hero->setY(300);
    hero->setDirection(W);
    hero->setPosWagon(7);
    hero->saveEmpl();
    EXPECT_EQ(hero->getXDep(), 200);
    EXPECT_EQ(hero->getDirDep(), W);
    EXPECT_EQ(hero->getPosWagonOld(), 7);
    hero->restoreOldEmpl();
    EXPECT_EQ(hero->getXDep(), 112);
    EXPECT_EQ(hero->getYDep(), 56);
    EXPECT_EQ(hero->getDirDep(), W);

    hero->setPosBarque(3);
    hero->saveSemiEmpl();
    EXPECT_EQ(hero->getPosBarqueOld(), 3);
    hero->setX(0);
    hero->setDirection(N);
    hero->restoreSemiEmpl();
    EXPECT_EQ(hero->getX(), 200);
    EXPECT_EQ(hero->getDirection(), W);
}

// Nine moves go from 113 to 121, each saved twice. Repeats are dropped, so index 7 is 121 - 7 =
// 114; if they were stored, it would be 118.
TEST_F(JoueurTest, PositionHistoryKeepsEightNewestFirst) {
    hero->savePrec(); // same place as the newest entry: unchanged
    EXPECT_EQ(hero->getHistX(1), 112);
    for (int i = 1; i <= 9; i++) {
        hero->setX(112 + i);
        hero->savePrec();
        hero->savePrec();
    }
    EXPECT_EQ(hero->getHistX(0), 121);
    EXPECT_EQ(hero->getHistX(7), 114);
    EXPECT_EQ(hero->getHistY(7), 56);
}

TEST_F(JoueurTest, PlayClockCapped) {
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, and the 999 ms are dropped. Index 2 gives
    // hours, 1 minutes and 0 seconds; index 3 gives 0.
    fakeClock().advance(3723 * 1000 + 999);
    EXPECT_EQ(hero->getTemps(2), 1);
    EXPECT_EQ(hero->getTemps(1), 2);
    EXPECT_EQ(hero->getTemps(0), 3);
    EXPECT_EQ(hero->getTemps(3), 0);
    // The total is now over 112 hours, so all three parts stop together at 99:59:59.
    fakeClock().advance(400000u * 1000);
    EXPECT_EQ(hero->getTemps(2), 99);
    EXPECT_EQ(hero->getTemps(1), 59);
    EXPECT_EQ(hero->getTemps(0), 59);
}

TEST_F(JoueurTest, Stopwatch) {
    fakeClock().advance(500);
    // Starting the stopwatch takes the current time as zero, so the 500 ms before it do not count.
    hero->initTimeC();
    fakeClock().advance(1234);
    EXPECT_EQ(hero->getTimeC(), 1234u);
}

} // namespace
