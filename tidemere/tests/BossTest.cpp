// Bosses and scripted kinds: life phases, the crushing walls, the rising
// knight, the summoner, the dice, and every scripted kind run for a while.
#include "EnnemiTestSupport.h"
#include "Monde.h"
#include "Projectile.h"
#include "Statut.h"

#include <string>
#include <vector>

namespace {

// Adds a fixed start position and a draw helper to the shared enemy fixture. Tests use image for
// what happens while drawing and pas for one step of an enemy's behaviour.
class Boss : public Ennemis {
  protected:
    // The base set-up has to run first, since place works on the game it prepares.
    void SetUp() override {
        Ennemis::SetUp();
        place(200, 180);
    }
    // Draws from the head of the enemy list, which reaches the nodes behind it too, without
    // drawing the rest of the game or advancing the fake clock.
    void image() { jeu->getEnnemi()->draw(ecran.get()); }
};

// Each of the first three hits puts the life back to 20 and raises special value 1, giving 1, 2,
// 3. Only after the third is the vulnerable zone the small 12 by 17 box, and the fourth value, 12,
// is then stored as it is.
TEST_F(Boss, Kind45TakesNoLifeInItsFirstThreePhasesThenOpensItsWeakPoint) {
    Ennemi* e = ajoute(45);
    for (int i = 1; i <= 3; i++) {
        e->setVie(-50);
        EXPECT_EQ(e->getVie(), 20);
        EXPECT_EQ(e->getSpecial(1), i);
    }
    const SDL_Rect* v = e->getZonesVulnerables()->getZone();
    EXPECT_EQ(v->x, 27);
    EXPECT_EQ(v->y, 39);
    EXPECT_EQ(v->w, 12);
    EXPECT_EQ(v->h, 17);
    EXPECT_EQ(e->getEffet(0), 2);
    e->setVie(12);
    EXPECT_EQ(e->getVie(), 12);
}

// Each case gives the kind, the zone, special value 2 and the life left after -10. Kind 141 is
// tried at both ends of its held range: 1 and 12 keep one life, 0 and 13 let it die. Kind 89 is
// held in zone 79 but dies in 57, and 92 is a kind that is not held at all.
TEST_F(Boss, ALethalValueHoldsThePhaseBossesAtOneLife) {
    struct Cas {
        int kind, zone, special2, vie;
    } cas[] = {
        {50, 79, 0, 1},   {50, 79, 7, 1}, {75, 79, 0, 1},  {89, 79, 0, 1}, {89, 57, 0, 0},
        {141, 79, 1, 1},  {141, 79, 12, 1}, {141, 79, 0, 0}, {141, 79, 13, 0}, {92, 79, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind * 1000 + c.special2);
        jeu->videListes();
        jeu->setZone(c.zone);
        Ennemi* e = ajoute(c.kind);
        e->setSpecial(2, c.special2);
        e->setVie(-10);
        EXPECT_EQ(e->getVie(), c.vie);
    }
    jeu->setZone(79);
}

// Being held at one life is also a change of state: special value 2 becomes 1 for both kinds. Kind
// 75 then loses its effect and its behaviour type, while kind 89 switches off the gauge and opens
// a text.
TEST_F(Boss, TheHeldKnightsChangeTheirState) {
    Ennemi* k75 = ajoute(75);
    k75->setVie(0);
    EXPECT_EQ(k75->getSpecial(2), 1);
    EXPECT_EQ(k75->getEffet(0), 0);
    EXPECT_EQ(k75->getTypeIA(), 0);
    Ennemi* k89 = ajoute(89, 140);
    k89->setVie(0);
    EXPECT_EQ(k89->getSpecial(2), 1);
    EXPECT_FALSE(jeu->getStatut()->getJauge());
    EXPECT_TRUE(jeu->getText()); // text 800
}

TEST_F(Boss, LifeIsClampedToZeroAndItsMaximum) {
    Ennemi* e = ajoute(1);
    e->setVie(-5);
    EXPECT_EQ(e->getVie(), 0);
    e->setVie(99);
    EXPECT_EQ(e->getVie(), 3);
}

// For these kinds a life of 0 means stop, not death: the life jumps to 999 and the stopped state
// is carried by special value 2.
TEST_F(Boss, StoppingADieKeepsItsLife) {
    for (int kind : {124, 125}) {
        Ennemi* e = ajoute(kind);
        e->setVie(0);
        EXPECT_EQ(e->getVie(), 999);
        EXPECT_EQ(e->getSpecial(2), 1);
        EXPECT_EQ(e->getTypeIA(), 0);
        EXPECT_EQ(e->getEffet(0), 0);
    }
}

// Compares each face with the one before, so a repeat fails even if it is a valid face from 0 to
// 5. After setVie(0) one more draw must leave the last face standing.
TEST_F(Boss, ARollingDieShowsANewFaceEveryFrameUntilStopped) {
    Ennemi* e = ajoute(125);
    int avant = e->getSpecial(1);
    for (int i = 0; i < 60; i++) {
        image();
        const int f = e->getSpecial(1);
        EXPECT_NE(f, avant);
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 5);
        avant = f;
    }
    e->setVie(0);
    image();
    EXPECT_EQ(e->getSpecial(1), avant);
}

// Tries the last pushing count, 126, and the first crushing one, 127, from the same position, so
// the limit itself is pinned.
TEST_F(Boss, Kind70PushesBelow127AndCrushesFrom127) {
    Ennemi* murs = ajoute(70, 0, 0);
    jeu->setStop(true); // the walls' own count stays put
    joueur()->setImmo(true); // held still: his own moves are refused
    heros(30, 100);
    murs->setSpecial(1, 10);
    image();
    EXPECT_GE(joueur()->getX(), 34); // out past the left wall's inner edge, 35
    EXPECT_LE(joueur()->getX(), 36);
    heros(300, 100);
    murs->setSpecial(1, 126);
    image();
    // With the walls at x 0 and a count of 126 the right inner edge is at 295 - 126 = 169, and the
    // hero's x + 17 must lie left of it.
    EXPECT_LT(joueur()->getX() + 17, 0 - 126 + 295);
    EXPECT_GT(joueur()->getVie(), 0);
    murs->setSpecial(1, 127);
    image();
    EXPECT_EQ(joueur()->getVie(), 0);
    EXPECT_EQ(joueur()->getTypeAnim(), 24);
    EXPECT_TRUE(joueur()->isInvisible());
}

// At y 239 in state 3 the knight is moved to (2710, 64), its state returns to 0 and the hero is
// released. The enemy behind it in the list is left out of that one draw and appears again in the
// next.
TEST_F(Boss, TheRisingKnightAtTheTopSkipsTheRestOfTheList) {
    jeu->setStop(true);
    Ennemi* k89 = ajoute(89, 100, 239);
    ajoute(1, 200, 60);
    k89->setSpecial(2, 3);
    joueur()->setImmo(true);
    // A black background makes a skipped enemy visible as an untouched pixel.
    fillSurface(ecran.get(), {0, 0, 0});
    image();
    EXPECT_EQ(k89->getX(), 2710);
    EXPECT_EQ(k89->getY(), 64);
    EXPECT_EQ(k89->getSpecial(2), 0);
    EXPECT_FALSE(joueur()->getImmo());
    EXPECT_EQ(pixelAt(ecran.get(), 208, 70), (Rgb{0, 0, 0})); // kind 1 not drawn
    image();
    EXPECT_EQ(pixelAt(ecran.get(), 208, 70), (Rgb{1, 80, 40}));
}

// Checks both sides of the rule: with three living escorts the animation never passes 31 in 200
// steps, and once the middle one is dead it must come back to life within another 200.
TEST_F(Boss, ASummonerWithThreeLiveEscortsNeverSummons) {
    Ennemi* chef = ajoute(57, 100, 40);
    std::vector<Ennemi*> suite;
    for (int i = 0; i < 3; i++)
        suite.push_back(ajoute(90, 20 + 40 * i, 160));
    heros(280, 200);
    for (int i = 0; i < 200; i++) {
        pas(chef);
        EXPECT_LE(chef->getAnim(), 31);
    }
    suite[1]->setVie(0);
    bool revenu = false;
    for (int i = 0; i < 200 && !revenu; i++) {
        pas(chef);
        revenu = suite[1]->getVie() > 0;
    }
    EXPECT_TRUE(revenu);
}

// The counter goes past 256 within 33 draws, while the picture's alpha stops at 255 and the force
// becomes 5.
TEST_F(Boss, TheFadingBossBecomesSolidAtFullAlpha) {
    Ennemi* e = ajoute(103, 100, 60);
    e->setSpecial(1, 0);
    e->setSpecial(2, 0);
    for (int i = 0; i < 33; i++)
        image();
    EXPECT_GT(e->getSpecial(2), 256);
    EXPECT_EQ(e->getImage()->format->alpha, 255);
    EXPECT_EQ(e->getForce(), 5);
}

// A dying boss fells the escorts after it: of some kinds every node, already
// dead or not, each in a smoke cloud (and with its cell written for 104 and
// 105); of others the live ones only. Nodes of other kinds are left alone.
TEST_F(Boss, ADyingBossFellsEveryOrEveryLiveEscortAsItsRowSays) {
    // dx and dy shift the smoke from the escort's own position, and cellule is the ground value
    // expected under it, -1 meaning that the ground stays as it was.
    const struct {
        int boss, escorte;
        bool tous;
        int dx, dy, cellule;
    } cas[] = {
        {95, 96, true, -6, -6, -1},    {105, 96, true, -6, -6, 5137}, {99, 100, true, 18, 1, -1},
        {104, 49, true, -6, -6, 5000}, {111, 65, true, -6, -6, -1},   {113, 114, false, -6, 2, -1},
        {115, 116, false, 25, 20, -1}, {115, 117, false, 25, 20, -1}, {76, 49, false, -6, -6, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boss * 1000 + c.escorte);
        jeu->videListes();
        Ennemi* boss = ajoute(c.boss, 20, 20);
        Ennemi* vivant = ajoute(c.escorte, 64, 96);
        Ennemi* autre = ajoute(1, 64, 160);
        Ennemi* mort = ajoute(c.escorte, 160, 96);
        mort->setVie(0);
        // Written after the one escort has died, so that a value other than 7 at the end can only
        // come from the boss's death.
        for (int x : {64, 160})
            monde()->setValeur(x, 96, 7, 0);
        boss->setVie(0);
        EXPECT_EQ(vivant->getVie(), 0);
        EXPECT_EQ(mort->getVie(), 0);
        EXPECT_GT(autre->getVie(), 0);
        // Kept in list order and compared as a whole, so an extra cloud or a wrong order fails
        // too. Boss 95 gives (58, 90) and (154, 90); boss 113 gives only (58, 98), as its dead
        // escort is passed over.
        std::vector<std::pair<int, int>> fumees;
        for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
            if (p->getId() == 15) fumees.push_back({p->getX(), p->getY()});
        std::vector<std::pair<int, int>> attendues = {{64 + c.dx, 96 + c.dy}};
        if (c.tous) attendues.push_back({160 + c.dx, 96 + c.dy});
        EXPECT_EQ(fumees, attendues);
        const int sol = c.cellule >= 0 ? c.cellule : 7;
        EXPECT_EQ(monde()->motifValue(64, 96), sol);
        EXPECT_EQ(monde()->motifValue(160, 96), c.tous ? sol : 7);
    }
}

// Nothing follows the enemy in the list, so a script that looks at its followers meets the end at
// once. There are no expectations: the test passes by running through.
TEST_F(Boss, ScriptsThatReadTheNextNodesDoNothingAtTheEndOfTheList) {
    for (int kind : {57, 66, 115, 141, 50, 73, 120}) {
        SCOPED_TRACE(kind);
        jeu->videListes();
        Ennemi* e = ajoute(kind);
        // Kinds 50 and 141 need a state other than 0 here, 2 and 1.
        e->setSpecial(2, kind == 50 ? 2 : (kind == 141 ? 1 : 0));
        if (kind == 66) e->setSpecial(1, 120);
        for (int i = 0; i < 60; i++)
            pas(e);
        e->setVie(0);
        image();
    }
}

// Every scripted kind, with followers after it as the zones place them, for
// 500 frames with the hero by and then with the hero striking it.
TEST_F(Boss, EveryScriptedKindRunsAndIsDeletedClean) {
    const int kinds[] = {31,  45,  50,  51,  52,  57,  58,  62,  63,  66,  67,  68,  69,  70,
                         73,  74,  75,  76,  78,  89,  90,  91,  92,  93,  94,  95,  97,  98,
                         99,  101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 115,
                         116, 117, 118, 119, 120, 124, 125, 126, 127, 128, 135, 139, 140, 141};
    const int suite[] = {114, 122, 96, 49, 116, 117};
    for (int kind : kinds)
        for (bool frappe : {false, true}) {
            SCOPED_TRACE(kind * 10 + frappe);
            jeu->videListes();
            jeu->setStop(false);
            jeu->setText(false);
            place(200, 180);
            Ennemi* e = ajoute(kind, 100, 60);
            // The product and remainder come before the sum: kind 114 gives 456 % 200 = 56, so x
            // 96. The followers therefore stand between 40 and 239.
            for (int s : suite)
                ajoute(s, 40 + 4 * s % 200, 150);
            for (int i = 0; i < 500; i++) {
                // On every tenth frame the hero is put at the enemy's feet, strikes, and the enemy
                // loses 3 life besides, so that life phases and deaths are reached within the run.
                if (frappe && i % 10 == 0) {
                    heros(e->getX() + e->getW() / 2, e->getY() + e->getH());
                    jeu->testEpee(e->getX(), e->getY(), 16, 16, 0, 2, N);
                    e->setVie(e->getVie() - 3);
                }
                // A text opened by a script is closed at once, and a script that changes the zone
                // is brought back to 79 below, so that the run goes on.
                if (jeu->getText()) jeu->setText(false);
                fakeClock().advance(20);
                jeu->draw(ecran.get());
                if (jeu->getZone() != 79) va(79, 200, 180);
            }
            // One more draw after emptying the lists, to show that nothing still refers to the
            // deleted enemies.
            jeu->videListes();
            jeu->draw(ecran.get());
        }
}

} // namespace
