/*
 * Checks the rules of damage in a running Jeu: what a blow costs the hero or an enemy, what a
 * weapon does to the map, and what is left behind. A test sets up the hero, enemies or tiles by
 * hand, strikes through one call such as testDegat, tueEnnemi or testEpee, then reads back life,
 * position, tiles, sounds and the lists of shots and pickups. Most tests walk a table and call
 * nouveau() for each row, so that invincibility, pushes and drops from one row cannot colour the
 * next. Random drops are made certain by looking up a seed with graine() and seeding again just
 * before the call under test.
 */
#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Random.h"
#include "Snipe.h"
#include "Statut.h"

#include <functional>
#include <vector>

namespace {

// A new game on an open floor, the sound player listening; fixture enemies
// and shots are added by hand.
class Degats : public JeuFixture {
  protected:
    // Handed by pointer to each Jeu that nouveau() builds, so its sound count and last sound carry
    // over from one game to the next within a test.
    Audio audio;

    // The map of zone 79 is laid once per test; rows that need a fresh state call nouveau() alone.
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        nouveau();
    }
    // Replacing the Jeu ends the previous one, so a pointer to an enemy, shot or block taken
    // before this call must not be used after it. The hero starts with 20 life out of 20 at 100,
    // 100, the figures the expected values below are worked from.
    void nouveau() {
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
        jeu->videListes(); // the start zone's own pickups
        jeu->setText(false);
        joueur()->setVieMax(20);
        joueur()->setVie(20);
        place(100, 100);
    }
    // Relies on the new enemy being put at the tail of the list, where getLast() finds it. The
    // default place is 60 pixels above the hero.
    Ennemi* ajoute(int kind, int x = 100, int y = 40) {
        jeu->ajouteEnnemi(kind, x, y, true);
        return static_cast<Ennemi*>(jeu->getEnnemi()->getLast());
    }
    // The hero's feet box, where enemy attacks land.
    int frappe(int kind, int force, Direction d = S, int push = 0) {
        // With the default push of 0 the hero stays in place, so the same box can strike him again
        // and again.
        return jeu->testDegat(100, 108, 16, 16, kind, force, d, push);
    }
    // One step of the hero: the clock must move before the draw, and it is the draw that runs his
    // countdowns, such as invincibility.
    void etape() {
        fakeClock().advance(41);
        joueur()->draw(ecran.get());
    }
    std::vector<Objet*> objets() {
        std::vector<Objet*> v;
        // The list's head is a marker and not a pickup, so the walk starts at the element after
        // it.
        for (Objet* o = jeu->getObjet()->getSuivant(); o; o = o->getSuivant())
            v.push_back(o);
        return v;
    }
    Projectile* dernierProjectile() {
        // On an empty list getLast() gives back the head itself, which must not be cast to a
        // Projectile; the tests get nullptr instead.
        Listable* l = jeu->getProjectile()->getLast();
        return l == jeu->getProjectile() ? nullptr : static_cast<Projectile*>(l);
    }
    // A seed whose first draw of randomScaled(n) gives the roll.
    static unsigned graine(int n, int tirage) {
        // Tries seeds from 1 upwards and would not end for a roll that randomScaled(n) cannot
        // give. The search uses up the draw it was looking for, so the caller has to seed again
        // with the result. It also has to pass the same n as the code under test: 15 for bushes,
        // 12 for enemies.
        for (unsigned s = 1;; s++) {
            seedRandom(s);
            if (randomScaled(n) == tirage) return s;
        }
    }
};

// ------------------------------------------------------------- the hero

TEST_F(Degats, HurtByKindAgainstDefence) {
    // The life expected after one blow, for different kinds, forces and defences. A plain blow
    // with no defence costs twice its force: force 2 takes 20 to 16, and force 4 takes 20 to 12.
    struct Cas {
        const char* nom;
        int kind, force, bouclier, vie, apres;
        int son; // the last sound asked for; 0: anything but the hurt sound
        // Whether the hero is expected to take animation 20, the hurt pose.
        bool pose;
    };
    const int HURT = 33, FAIBLE = 32; // FAIBLE follows when the life ends low
    // Kind 15 takes half the life, rounded up: 11 loses 6 and keeps 5. Kind 16 leaves 1 whatever
    // the force, so a hero already at 1 loses nothing, yet the blow still counts as a hit.
    const Cas cas[] = {
        {"force 2 over defence 3 is 0, forced to 1", 12, 2, 3, 20, 19, HURT, true},
        {"no defence doubles", 12, 2, 0, 20, 16, HURT, true},
        {"no force, no loss", 12, 0, 0, 20, 20, HURT, true},
        {"halving rounds up", 15, 1, 0, 11, 5, FAIBLE, true},
        {"all but one", 16, 1, 0, 10, 1, FAIBLE, true},
        {"all but one spares the last point", 16, 9, 3, 1, 1, FAIBLE, true},
        {"the gold arrow kills", 21, 1, 0, 20, 0, HURT, true},
        {"the rabbit is silent and stands as one", 13, 1, 0, 20, 18, 0, false},
        {"the grab is silent and has no pose", 14, 1, 0, 20, 18, 0, false},
        {"an unknown kind is a plain one", 99, 4, 0, 20, 12, HURT, true},
        {"a negative kind is a plain one", -3, 4, 0, 20, 12, HURT, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        nouveau();
        joueur()->setBouclier(c.bouclier);
        joueur()->setVie(c.vie);
        // The last sound may come from an earlier row, so silence is judged by this count not
        // having moved, or by a last sound other than the hurt one.
        const int sons = audio.getNbSonsDemandes();
        EXPECT_EQ(frappe(c.kind, c.force), 1);
        EXPECT_EQ(joueur()->getVie(), c.apres);
        if (c.son)
            EXPECT_EQ(audio.getDernierSon(), c.son);
        else
            EXPECT_TRUE(audio.getNbSonsDemandes() == sons || audio.getDernierSon() != HURT);
        // The pose is not checked on a hero left with no life, as in the gold arrow row.
        if (c.apres > 0) {
            EXPECT_EQ(joueur()->getTypeAnim() == 20, c.pose);
        }
    }
}

// An ordinary blow of kind 12 is refused while the invincibility lasts, but kind 22 passes through
// it, makes the hero drunk and still costs life: 20, then 16, then 12.
TEST_F(Degats, NothingReachesAnInvincibleHeroButDrunkenness) {
    EXPECT_EQ(frappe(12, 2), 1);
    EXPECT_GT(joueur()->getInvincible(), 0);
    EXPECT_EQ(frappe(12, 2), 0);
    EXPECT_EQ(joueur()->getVie(), 16);
    EXPECT_FALSE(joueur()->isIvre());
    EXPECT_EQ(frappe(22, 2), 1);
    EXPECT_TRUE(joueur()->isIvre());
    EXPECT_EQ(joueur()->getVie(), 12);
    // Missing the box, or a dead hero, is no hit.
    nouveau();
    // With the hero at 100, 100, a box starting at x 116 lies just past his right side and one
    // starting at y 124 just below him; neither counts as a hit.
    EXPECT_EQ(jeu->testDegat(116, 108, 16, 16, 12, 2, S, 16), 0);
    EXPECT_EQ(jeu->testDegat(100, 124, 16, 16, 12, 2, S, 16), 0);
    joueur()->setVie(0);
    EXPECT_EQ(frappe(12, 2), 0);
}

// After the first hit, 38 steps still refuse a blow and the 39th brings the count to 0. The blows
// tried on the way must not renew the invincibility, or that last step would not end it.
TEST_F(Degats, TheHeroIsInvincibleFor39Steps) {
    ASSERT_EQ(frappe(12, 1), 1);
    for (int i = 1; i < 39; i++) {
        etape();
        ASSERT_GT(joueur()->getInvincible(), 0) << "step " << i;
        ASSERT_EQ(frappe(12, 1), 0) << "step " << i;
    }
    etape();
    EXPECT_EQ(joueur()->getInvincible(), 0);
    EXPECT_EQ(frappe(12, 1), 1);
}

// The loss doubles from one hit to the next, and after 32 comes 40 instead of 64. The same game is
// kept throughout because the series goes on from the previous hit.
TEST_F(Degats, TheDoublingKindDeals1To40) {
    const int attendus[] = {1, 2, 4, 8, 16, 32, 40, 40};
    for (int a : attendus) {
        // Life is refilled because the larger blows empty it and a dead hero can't be hit;
        // invincibility is cleared because it would refuse the next blow.
        joueur()->setVieMax(40);
        joueur()->setVie(40);
        joueur()->setInvincible(0);
        ASSERT_EQ(frappe(24, 1), 1);
        EXPECT_EQ(40 - joueur()->getVie(), a);
        EXPECT_LE(joueur()->getCompteur(), 20);
    }
}

TEST_F(Degats, IceFreezesOnceAndAnyOtherHitFrees) {
    ASSERT_EQ(frappe(5, 1), 1);
    EXPECT_GT(joueur()->getGel(), 0);
    EXPECT_EQ(joueur()->getX(), 100); // no knock-back
    EXPECT_EQ(joueur()->getY(), 100);
    const int vie = joueur()->getVie();
    // More ice on a frozen hero is refused and costs nothing.
    EXPECT_EQ(frappe(5, 1), 0);
    EXPECT_EQ(joueur()->getVie(), vie);
    // The invincibility is not cleared by hand here: a frozen hero stays open to other kinds, and
    // the blow that lands ends the freeze.
    EXPECT_EQ(frappe(12, 1), 1);
    EXPECT_EQ(joueur()->getGel(), 0);
}

// A push of 16 moves the hero 16 pixels along the direction given and turns him to face where it
// came from: pushed N he goes from y 100 to 84 and faces S. Kind 7 works out its direction from
// where its box lies relative to him.
TEST_F(Degats, KnockBackByDirectionAndAwayFromABlast) {
    struct Cas {
        int kind, bx, by;
        Direction d;
        int x, y;
        Direction face;
    };
    // The blast at 110, 108 is centred at x 118, right of the hero, so he goes left to 84 and
    // faces E, although the direction given was E.
    const Cas cas[] = {
        {12, 100, 108, N, 100, 84, S},
        {12, 100, 108, S, 100, 116, N},
        {12, 100, 108, W, 84, 100, E},
        {12, 100, 108, E, 116, 100, W},
        // A blast's centre to the right pushes left whatever the direction given.
        {7, 110, 108, E, 84, 100, E},
        {7, 90, 108, W, 116, 100, W},
        {7, 100, 116, N, 100, 84, S},
        {7, 100, 100, S, 100, 116, N},
        // The rabbit and the grab do not push.
        {13, 100, 108, S, 100, 100, S},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.bx << ", " << c.by);
        nouveau();
        // A known facing is needed for the last row, where kind 13 must leave it unchanged.
        joueur()->setDirection(S);
        ASSERT_EQ(jeu->testDegat(c.bx, c.by, 16, 16, c.kind, 1, c.d, 16), 1);
        EXPECT_EQ(joueur()->getX(), c.x);
        EXPECT_EQ(joueur()->getY(), c.y);
        EXPECT_EQ(joueur()->getDirection(), c.face);
    }
}

// The cost follows the hero's counter and not the force: at 10 it takes 10 and the counter rises
// to 20, then the next hit takes 20 more. Life is untouched.
TEST_F(Degats, GamblingCostsGoldAndAnEmptyPurseLeavesTheRoom) {
    joueur()->setMorkanMax(99);
    joueur()->setMorkan(30);
    joueur()->setCompteur(10);
    ASSERT_EQ(frappe(23, 5), 1);
    EXPECT_EQ(joueur()->getVie(), 20);
    EXPECT_EQ(joueur()->getBoostMorkan(), -10);
    EXPECT_EQ(joueur()->getCompteur(), 20);
    EXPECT_FALSE(jeu->getTransition());
    joueur()->setInvincible(0);
    ASSERT_EQ(frappe(23, 5), 1);
    // The losses add up in the boost while the purse was set to 30, so a total of -30 uses it up
    // and starts the move to zone 58.
    EXPECT_EQ(joueur()->getBoostMorkan(), -30);
    EXPECT_TRUE(jeu->getTransition());
    EXPECT_EQ(jeu->getNewZone(), 58);
    EXPECT_EQ(audio.getDernierSon(), 5);
}

// ------------------------------------------------------------- enemies

TEST_F(Degats, SwordReactions) {
    // Reaction 0 counts as a hit but changes nothing, 1 pushes and makes invincible without loss,
    // and 2 does the same and also takes the force from the life.
    struct Cas {
        int kind; // all reactions 0, 1 or 2
        int reaction;
    };
    for (const Cas& c : {Cas{11, 0}, Cas{6, 1}, Cas{2, 2}}) {
        SCOPED_TRACE(c.kind);
        nouveau();
        Ennemi* e = ajoute(c.kind);
        ASSERT_EQ(e->getEffet(0), c.reaction);
        const int vie = e->getVie(), y = e->getY();
        // Vulnerable zones are kept relative to the enemy, so its position is added to get the
        // point on the map; the corner of the first zone is struck.
        const SDL_Rect* v = e->getZonesVulnerables()->getZone();
        EXPECT_EQ(jeu->tueEnnemi(e->getX() + v->x, e->getY() + v->y, 0, 2, S), 1);
        EXPECT_EQ(e->getVie(), c.reaction == 2 ? vie - 2 : vie);
        EXPECT_EQ(e->getY() > y, c.reaction > 0); // pushed down
        EXPECT_EQ(e->getInvincible() > 0, c.reaction > 0);
        if (c.reaction == 2) {
            EXPECT_EQ(audio.getDernierSon(), 7);
        }
    }
}

// The kind has 3 life and is hit with 5, and the life stops at 0 rather than going below. The
// death adds one to the hero's tally for that kind.
TEST_F(Degats, AnEnemyThatDiesIsRecordedAndLeavesASmokePuff) {
    Ennemi* e = ajoute(1);
    EXPECT_EQ(joueur()->getEnnemi(1), 0);
    EXPECT_EQ(jeu->tueEnnemi(108, 50, 0, 5, E), 1);
    EXPECT_EQ(e->getVie(), 0);
    EXPECT_EQ(joueur()->getEnnemi(1), 1);
    EXPECT_EQ(audio.getDernierSon(), 8);
    Projectile* p = dernierProjectile();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getId(), 15);
    // The puff is placed from the middle of the 16 x 26 body, less 14 each way, which gives 94,
    // 39. The place is the one where the enemy stood before the blow.
    EXPECT_EQ(p->getX(), 100 + 8 - 14);
    EXPECT_EQ(p->getY(), 40 + 13 - 14);
    // A dead enemy is no longer hit.
    EXPECT_EQ(jeu->tueEnnemi(108, 50, 0, 5, E), 0);
}

TEST_F(Degats, BlocksHitTheHitBoxThroughInvincibility) {
    Ennemi* e = ajoute(1); // hit box (0, 10, 16, 16) of a 16 x 26 body
    e->setInvincible(5);
    // 44 is 4 pixels below the enemy's top while the hit box starts at 10, so the block misses; 52
    // is 12 below and lands, in spite of the invincibility.
    EXPECT_EQ(jeu->tueEnnemi(108, 44, 10, 999, S), 0); // body, not hit box
    EXPECT_EQ(e->getVie(), 3);
    EXPECT_EQ(jeu->tueEnnemi(108, 52, 10, 999, S), 1);
    EXPECT_EQ(e->getVie(), 0);
    Ennemi* f = ajoute(6, 200, 40); // pushed only
    f->setInvincible(5);
    EXPECT_EQ(jeu->tueEnnemi(208, 70, 0, 999, S), 1); // the sword: pushed, unhurt
    EXPECT_EQ(f->getVie(), 5);
    // The sword has just pushed this enemy down, so its y is read again to aim the block. A block
    // kills even a kind the sword can't hurt.
    EXPECT_EQ(jeu->tueEnnemi(208, f->getY() + 30, 10, 999, S), 1);
    EXPECT_EQ(f->getVie(), 0);
    Ennemi* g = ajoute(11, 40, 40); // immune
    // An immune kind takes the block as a hit and keeps its life, even against a force of 999.
    EXPECT_EQ(jeu->tueEnnemi(48, 48, 10, 999, S), 1);
    EXPECT_EQ(g->getVie(), 1);
}

TEST_F(Degats, AnInvincibleEnemyIsPushedButAnInvincibleBigOneIsNot) {
    Ennemi* e = ajoute(6);
    e->setInvincible(5);
    const int y = e->getY();
    EXPECT_EQ(jeu->tueEnnemi(108, 60, 0, 1, S), 1);
    EXPECT_GT(e->getY(), y);
    // A hit on an already invincible enemy pushes it without restarting its countdown.
    EXPECT_EQ(e->getInvincible(), 5);
    Ennemi* g = ajoute(19, 160, 40);
    ASSERT_TRUE(g->isBig());
    g->setInvincible(2);
    // The blow is still reported as a hit on the big enemy; what it lacks is the push.
    EXPECT_EQ(jeu->tueEnnemi(170, 50, 0, 1, S), 1);
    EXPECT_EQ(g->getY(), 40);
}

TEST_F(Degats, FreezeThawAndTheGoldArrow) {
    Ennemi* e = ajoute(2);
    // Each hit pushes it: aim at its body where it now stands.
    auto vise = [this, e](int kind) {
        // Each hit may leave the enemy invincible, which would spoil the next one in the series.
        e->setInvincible(0);
        return jeu->tueEnnemi(e->getX() + 10, e->getY() + 13, kind, 1, S);
    };
    // Kind 5 freezes, kind 4 thaws, and kind 21 kills outright even with a force of 1.
    EXPECT_EQ(vise(5), 1);
    EXPECT_EQ(e->getGel(), 1);
    EXPECT_EQ(vise(4), 1);
    EXPECT_EQ(e->getGel(), 0);
    EXPECT_EQ(vise(21), 1);
    EXPECT_EQ(e->getVie(), 0);
    Ennemi* h = ajoute(2, 200, 40);
    h->setVie(11);
    // Kind 15 halves an enemy's life as it does the hero's, rounding the loss up: 11 loses 6 and
    // keeps 5.
    EXPECT_EQ(jeu->tueEnnemi(208, 50, 15, 1, S), 1);
    EXPECT_EQ(h->getVie(), 5);
}

TEST_F(Degats, KindsWithTheirOwnHitRules) {
    Ennemi* colere = ajoute(101, 20, 20);
    const SDL_Rect* v = colere->getZonesVulnerables()->getZone();
    const int cx = 20 + v->x + v->w / 2, cy = 20 + v->y + v->h / 2;
    const int vie = colere->getVie();
    // The return of 0 tells the caller that nothing was hit, although the enemy's state has
    // changed.
    EXPECT_EQ(jeu->tueEnnemi(cx, cy, 0, 1, S), 0); // it only wakes up
    EXPECT_EQ(colere->getInvincible(), 1);
    EXPECT_EQ(colere->getVie(), vie);

    Ennemi* glace = ajoute(114, 200, 150);
    v = glace->getZonesVulnerables()->getZone();
    // This kind dies from the ice while the call still returns 0, and it skips the usual record
    // and puff.
    EXPECT_EQ(jeu->tueEnnemi(200 + v->x, 150 + v->y, 5, 1, S), 0);
    EXPECT_EQ(glace->getVie(), 0);
    EXPECT_EQ(joueur()->getEnnemi(114), 0); // no record, no puff
    EXPECT_EQ(dernierProjectile(), nullptr);

    // The diver shows no weak point until it surfaces: a block reaches its body.
    ajoute(93, 100, 150);
    // Its death leaves a character of id 71 where it was, in place of a puff. The check for no
    // projectile holds for the whole test, since neither enemy above left one.
    EXPECT_EQ(jeu->tueEnnemi(110, 160, 10, 999, S), 1);
    ASSERT_NE(jeu->getPnj()->getSuivant(), nullptr);
    EXPECT_EQ(jeu->getPnj()->getSuivant()->getId(), 71);
    EXPECT_EQ(jeu->getPnj()->getSuivant()->getX(), 100);
    EXPECT_EQ(dernierProjectile(), nullptr);
}

TEST_F(Degats, InTheDemonFormOnlyTheCharacterStrikeReachesTheLastBoss) {
    Ennemi* e = ajoute(141, 100, 0);
    joueur()->setVael(true);
    const SDL_Rect* v = e->getZonesVulnerables()->getZone();
    const int px = 100 + v->x, py = v->y;
    // The same point is struck twice, so the kind of blow alone makes the difference: 0 is refused
    // and 12 lands.
    EXPECT_EQ(jeu->tueEnnemi(px, py, 0, 1, S), 0);
    EXPECT_EQ(jeu->tueEnnemi(px, py, 12, 1, S), 1);
}

TEST_F(Degats, FireMeltsTheIceBlocksOfZone54) {
    carte(54, carteUnie(320, 240, 2));
    va(54, 100, 100);
    jeu->setText(false);
    jeu->setPhg(0, 0);
    // The first block is the one that melts, the second a neighbour of another type that must
    // survive. The box swept below, from x 60 to 108, covers both.
    jeu->ajouteCaisse(6, 64, 48, -1, 1);
    jeu->ajouteCaisse(1, 96, 48, -1, 1);
    Caisse* glace = jeu->getCaisse()->getSuivant();
    // Blocks are told apart by x; the one at 96 was added right after and so follows it in the
    // list.
    while (glace->getX() != 64) // past the zone's own blocks
        glace = glace->getSuivant();
    Caisse* pierre = glace->getSuivant();
    jeu->testEpee(60, 44, 48, 8, 0, 1, N); // not fire
    EXPECT_EQ(glace->getVie(), 1);
    jeu->testEpee(60, 44, 48, 8, 4, 3, N);
    EXPECT_EQ(glace->getVie(), 0);
    EXPECT_EQ(pierre->getVie(), 1);
    Projectile* p = dernierProjectile();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getId(), 8);
}

// The box covers the bush at 96 and the enemy at 112. The first sweep cuts the bush and goes no
// further, so the enemy keeps its 3 life; the second finds the bush gone and takes 2.
TEST_F(Degats, TheSwordStopsAtTheFirstBushItCuts) {
    monde()->setValeur(96, 48, 26, 1);
    Ennemi* e = ajoute(1, 112, 40);
    EXPECT_EQ(jeu->testEpee(96, 48, 32, 16, 0, 2, E), 1);
    EXPECT_EQ(monde()->motifValue(96, 48), 29);
    EXPECT_EQ(e->getVie(), 3);
    EXPECT_EQ(jeu->testEpee(96, 48, 32, 16, 0, 2, E), 1);
    EXPECT_EQ(e->getVie(), 1);
    EXPECT_EQ(jeu->testEpee(200, 200, 8, 8, 0, 2, E), 0);
}

// --------------------------------------------------------------- the map

TEST_F(Degats, CuttingTheBushes) {
    // One row gives the tile, what it holds and the weapon kind, then the tile, wall code and
    // projectile id expected. A projectile of 0 means that nothing was cut.
    struct Cas {
        int sol, contenu, kind;
        int apres, code, projectile;
    };
    const Cas cas[] = {
        {26, 0, 0, 29, 0, 9},  {26, -1, 1, 25, -1, 9},    {385, 5, 4, 386, 0, 10},
        {48, 0, 5, 49, 0, 11}, {4399, 0, 7, 4400, 0, 12}, {26, 0, 2, 26, 1, 0},
        {26, 0, 8, 26, 1, 0},  {27, 0, 0, 27, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.sol << " by " << c.kind);
        nouveau();
        monde()->setValeur(64, 48, c.sol, 1);
        // Contents are addressed by cell and tiles by pixel: cell 4, 3 is the 16-pixel square
        // starting at 64, 48. The strike at 70, 60 falls in that same square.
        monde()->setContenu(4, 3, c.contenu);
        const int r = jeu->coupeBuisson(70, 60, c.kind);
        EXPECT_EQ(r, c.projectile ? 1 : 0);
        EXPECT_EQ(monde()->motifValue(64, 48), c.apres);
        EXPECT_EQ(monde()->murValue(72, 56), c.code);
        Projectile* p = dernierProjectile();
        if (!c.projectile) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getId(), c.projectile);
        // The debris is placed from the corner of the cell, not from the point struck: 59, 35.
        EXPECT_EQ(p->getX(), 64 - 5);
        EXPECT_EQ(p->getY(), 48 - 13);
        if (c.contenu == 0) {
            EXPECT_EQ(monde()->contenuValue(64, 48), 0);
        }
    }
}

// A roll of 1 gives money of the era's own sort, and nothing if that purse is full or not yet
// owned; a full purse of another era does not matter.
TEST_F(Degats, BushDropsFollowTheRollAndTheEraPurse) {
    struct Cas {
        int zone; // era 0, 1 and 2 outdoors
        int tirage;
        bool piecesPleines, rubisPleins;
        int attendu;
    };
    const Cas cas[] = {
        {1, 1, true, false, 0},  {1, 1, false, true, 23},
        {16, 1, false, true, 0},                           // 23: era 0's coin
        {16, 1, true, false, 1}, {31, 1, false, false, 0}, // no Morkan purse yet
        {1, 2, false, false, 0},                           // life full
        {1, 3, false, false, 0},                           // no bow
        {1, 0, false, false, 0}, {1, 6, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " roll " << c.tirage);
        nouveau();
        carte(c.zone, carteUnie(320, 240, 2));
        va(c.zone);
        jeu->videListes(); // the zone's own pickups (its gems) are not the drop
        joueur()->setPieceMax(99);
        joueur()->setRubisMax(99);
        if (c.piecesPleines) joueur()->setPiece(99);
        if (c.rubisPleins) joueur()->setRubis(99);
        monde()->setValeur(64, 48, 26, 1);
        // Seeded last, since entering the zone or preparing the game could otherwise use up the
        // chosen draw.
        seedRandom(graine(15, c.tirage));
        ASSERT_EQ(jeu->coupeBuisson(64, 48, 0), 1);
        std::vector<Objet*> o = objets();
        ASSERT_EQ(o.size(), c.attendu ? 1u : 0u);
        if (c.attendu) {
            EXPECT_EQ(o[0]->getType(), c.attendu);
            EXPECT_EQ(o[0]->getX(), 64);
            EXPECT_EQ(o[0]->getY(), 48);
        }
    }
}

// The tile is replaced by its flattened form with the wall code shown; the last three rows also
// throw out projectile 26.
TEST_F(Degats, FlatteningPegsAndBlocks) {
    struct Cas {
        int sol, apres, code;
        bool eclats;
    };
    const Cas cas[] = {{393, 394, 0, false},   {126, 127, 0, false},   {987, 988, 0, false},
                       {2077, 2076, 1, false}, {4456, 4457, 1, false}, {4360, 44, 1, true},
                       {4658, 404, 1, true},   {4659, 41, 1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sol);
        nouveau();
        monde()->setValeur(64, 48, c.sol, 1);
        EXPECT_EQ(jeu->applatitBloc(70, 50), 1);
        EXPECT_EQ(monde()->motifValue(64, 48), c.apres);
        EXPECT_EQ(monde()->murValue(64, 48), c.code);
        Projectile* p = dernierProjectile();
        EXPECT_EQ(p != nullptr && p->getId() == 26, c.eclats);
    }
    nouveau();
    // This tile also sets an entry in the hero's chest record and plays a sound, which the tiles
    // in the table are not checked for.
    monde()->setValeur(80, 48, 1925, 1);
    EXPECT_EQ(jeu->applatitBloc(80, 48), 1);
    EXPECT_EQ(joueur()->getCoffre(15, 5), 1);
    EXPECT_EQ(audio.getDernierSon(), 9);
    EXPECT_EQ(jeu->applatitBloc(10, 10), 0);
    // Only the strike flattens from a weapon box; a sword cuts nothing here.
    monde()->setValeur(64, 48, 393, 1);
    // The same box returns 0 for the sword, kind 0, and flattens the tile for kind 8.
    EXPECT_EQ(jeu->testEpee(64, 48, 4, 4, 0, 1, S), 0);
    EXPECT_EQ(jeu->testEpee(64, 48, 4, 4, 8, 3, S), 1);
    EXPECT_EQ(monde()->motifValue(64, 48), 394);
}

TEST_F(Degats, CurtainsOpenOnTheirGround) {
    monde()->setValeur(64, 48, 6109, 1);
    monde()->setValeur(80, 48, 6109, 1);
    // The two curtains are side by side, and the second call still finds one to cut: opening a
    // curtain leaves its neighbour closed. At x 100 there is none.
    EXPECT_EQ(jeu->coupeRideau(82, 50), 1);
    EXPECT_EQ(jeu->coupeRideau(66, 50), 1);
    EXPECT_EQ(jeu->coupeRideau(100, 50), 0);
}

TEST_F(Degats, TheSwordSendsAimedShotsBack) {
    joueur()->setEpee(2);
    jeu->ajouteSnipe(1, 100.5, 60.5, 1.5, 2.0);
    jeu->ajouteSnipe(2, 200, 60, 0, 3); // an arrow is never sent back
    Snipe* s = jeu->getSnipe()->getSuivant();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(jeu->renvoieProj(200, 60, N), 0);
    EXPECT_EQ(jeu->renvoieProj(110, 60, N), 0); // outside the 7 x 7 box
    // Sent N, the shot has its vertical speed turned from 2 to -2 and keeps its sideways speed of
    // 1.5.
    EXPECT_EQ(jeu->renvoieProj(101, 62, N), 1);
    EXPECT_EQ(audio.getDernierSon(), 7);
    EXPECT_DOUBLE_EQ(s->getDy(), -2.0);
    EXPECT_DOUBLE_EQ(s->getDx(), 1.5);
    EXPECT_TRUE(s->isRenvoye());
    // The mark left by the first return is what refuses this one, even in another direction.
    EXPECT_EQ(jeu->renvoieProj(101, 62, W), 0); // once only
    // Along an axis it had no speed on, it takes the other one's.
    jeu->ajouteSnipe(3, 50, 50, 0, 4);
    Snipe* b = static_cast<Snipe*>(jeu->getSnipe()->getLast());
    EXPECT_EQ(b->getW(), 16);
    // The shot had 0 across and 4 down; sent E it gets 4 across and 0 down, and its width goes
    // from 16 to 8.
    EXPECT_EQ(jeu->renvoieProj(50, 50, E), 1);
    EXPECT_DOUBLE_EQ(b->getDx(), 4.0);
    EXPECT_DOUBLE_EQ(b->getDy(), 0.0);
    EXPECT_EQ(b->getW(), 8);
    // The first sword sends nothing back.
    joueur()->setEpee(1);
    jeu->ajouteSnipe(1, 20, 20, 0, 2);
    EXPECT_EQ(jeu->renvoieProj(20, 20, N), 0);
}

// ----------------------------------------------------------------- drops

TEST_F(Degats, OrdinaryDropsBySlotAndUse) {
    // The roll out of 12 picks what may drop, and a drop the hero has no use for is left out: roll
    // 3 without the bow gives nothing.
    struct Cas {
        int tirage;
        bool arc;
        int attendu;
    };
    // Kind 1 leaves arrows, a bomb or five rubies.
    const Cas cas[] = {{0, true, 5}, {3, false, 0}, {4, false, 0}, {7, false, 2}, {9, true, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tirage);
        nouveau();
        joueur()->setRubisMax(99);
        if (c.arc) joueur()->trouveObjet(0, 1);
        Ennemi* e = ajoute(1);
        seedRandom(graine(12, c.tirage));
        jeu->donneObjet(e);
        std::vector<Objet*> o = objets();
        ASSERT_EQ(o.size(), c.attendu ? 1u : 0u);
        if (!c.attendu) continue;
        EXPECT_EQ(o[0]->getType(), c.attendu);
        // The pickup is centred on the 16 x 26 body: its middle at 108, 53 less 8 each way gives
        // 100, 45.
        EXPECT_EQ(o[0]->getX(), 100 + 8 - 8);
        EXPECT_EQ(o[0]->getY(), 40 + 13 - 8);
    }
}

TEST_F(Degats, TheKeyOfTheFirstDungeonRoom) {
    carte(46, carteUnie(3520, 480, 2));
    va(46, 3300, 100);
    jeu->setText(false);
    // Makes sure the hero is in the room that starts at x 3200, since the key belongs to that room
    // and not to the zone as a whole.
    ASSERT_EQ(monde()->regionValue(0), 3200);
    Ennemi* e = ajoute(1, 3300, 40);
    const size_t avant = objets().size(); // the zone's own pickups
    seedRandom(graine(12, 10));
    jeu->donneObjet(e);
    ASSERT_EQ(objets().size(), avant + 1);
    EXPECT_EQ(objets().back()->getType(), 13);
    // Once this chest entry is set the key counts as taken, and killing another enemy must not
    // give a second one.
    joueur()->setCoffre(0, 21, 1);
    jeu->donneObjet(e);
    EXPECT_EQ(objets().size(), avant + 1);
}

// Five of the zones have a fixed place for the drop, whereas 47 and 57 use the middle of the boss,
// 100 + 26 - 8 and 40 + 18 - 8, so 118, 50. In zone 60 nothing is left.
TEST_F(Degats, BossDropsInTheirZones) {
    struct Cas {
        int zone, x, y, kind;
    };
    const Cas cas[] = {
        {46, 5592, 144, 16},
        {48, 4632, 528, 16},
        {52, 3992, 528, 16},
        {53, 3032, 1344, 16},
        {55, 1112, 624, 16},
        {47, 100 + 26 - 8, 40 + 18 - 8, 16},
        {57, 100 + 26 - 8, 40 + 18 - 8, 14}, // the last room of the castle
        {60, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        nouveau();
        joueur()->setEpee(5); // zone 57 is a dungeon only then
        carte(c.zone, carteUnie(320, 240, 2));
        va(c.zone, 100, 100);
        jeu->setText(false);
        // Raised by hand so that the check below can see donneObjet() take it down, which it does
        // even where nothing drops.
        jeu->getStatut()->setJauge(true);
        Ennemi* e = ajoute(50);
        ASSERT_TRUE(e->isBoss());
        const size_t avant = objets().size(); // the zone's own pickups
        jeu->donneObjet(e);
        EXPECT_FALSE(jeu->getStatut()->getJauge());
        EXPECT_EQ(audio.getIdSpecial(), 3);
        std::vector<Objet*> o = objets();
        ASSERT_EQ(o.size(), avant + (c.kind ? 1u : 0u));
        if (!c.kind) continue;
        EXPECT_EQ(o.back()->getType(), c.kind);
        EXPECT_EQ(o.back()->getX(), c.x);
        EXPECT_EQ(o.back()->getY(), c.y);
    }
}

TEST_F(Degats, MiniBossesDropNothing) {
    Ennemi* e = ajoute(31);
    ASSERT_TRUE(e->isMiniBoss());
    jeu->getStatut()->setJauge(true);
    jeu->donneObjet(e);
    // As with a boss the gauge is taken down, but no pickup follows.
    EXPECT_FALSE(jeu->getStatut()->getJauge());
    EXPECT_TRUE(objets().empty());
}

// ------------------------------------------------------------ the list

TEST_F(Degats, CountingFindingAndAngering) {
    Ennemi* a = ajoute(1);
    ajoute(17, 60, 60); // never counted
    ajoute(1, 400, 40); // outside the room
    Ennemi* b = ajoute(52, 200, 100);
    // Four enemies are in the list and two count: kind 17 is left out, and so is the one at x 400,
    // past the 320-pixel room.
    EXPECT_EQ(jeu->nbEnnemis(), 2);
    a->setVie(0);
    EXPECT_EQ(jeu->nbEnnemis(), 1);
    // A dead enemy leaves the count but stays in the list, so a search by kind still finds it.
    EXPECT_EQ(jeu->existEnnemi(1), a); // dead or not
    EXPECT_EQ(jeu->existEnnemi(99), nullptr);
    jeu->poule();
    // The call switches the behaviour of kind 52 and sets its reaction to the sword to 0, so the
    // sword no longer hurts it.
    EXPECT_EQ(b->getTypeIA(), 1);
    EXPECT_EQ(b->getEffet(0), 0);
}

} // namespace
