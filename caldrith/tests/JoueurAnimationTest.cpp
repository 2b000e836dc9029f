// The hero's animation types, the step's cadence and its counters.
#include "HerosFixture.h"
#include "Statut.h"

#include <gtest/gtest.h>

namespace {

// Drives the hero's animation through setTypeAnim and checks what entering a type changes, how the
// steps then advance it and what the counters do along the way. A test builds a Heros, sets up the
// hero and enters a type or starts a counter. Time then passes in one of three ways: pas(n) for n
// steps, frame or appui for key-driven play, or the fake clock followed by draw when the exact
// milliseconds matter. Results are read back from the hero, the text flag and the last sound asked
// for.
TEST(JoueurAnimation, EveryTypeSetsItsFramesAndEntryEffects) {
    // Type 1 alone starts at frame 1 and keeps the push. The charge is lost on entering 13 to 16,
    // 19 and 21 to 23, and 13, 19 and 22 also start invincibility. Type 7 is left out because it
    // falls back to 0 inside setTypeAnim; it has its own test below.
    const struct {
        int type;
        int anim, animMax;
        bool garderPousse, garderCharge, invincible;
    } cas[] = {
        {0, 0, 0, false, true, false},    {1, 1, 8, true, true, false}, // charging: 8
        {2, 0, 4, false, true, false},    {3, 0, 30, false, true, false},
        {4, 0, 11, false, true, false},   {5, 0, 4, false, true, false},
        {6, 0, 0, false, true, false},    {8, 0, 4, false, true, false},
        {9, 0, 4, false, true, false},    {10, 0, 0, false, true, false},
        {11, 0, 4, false, true, false},   {12, 0, 8, false, true, false},
        {13, 0, 16, false, false, true},  {14, 0, 5, false, false, false},
        {15, 0, 8, false, false, false},  {16, 0, 8, false, false, false},
        {17, 0, 0, false, true, false},   {18, 0, 11, false, true, false},
        {19, 0, 9, false, false, true},   {20, 0, 2, false, true, false},
        {21, 0, 15, false, false, false}, {22, 0, 17, false, false, true},
        {23, 0, 0, false, false, false},
    };
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        // Without a sword, types 2 and 3 would store only the type, and without a useful potion
        // type 12 would be refused. Object 9 drinks from bottle 0.
        j->setEpee(1);
        j->setVie(5); // a potion has something to mend
        j->setBouteille(0, 2);
        j->setObjet(9);
        // The charge starts at 1 and the push at 3, so a reset shows as 0; invincibility starts at
        // 0, so a 1 can come only from the entry.
        j->chargeSpin();
        j->setPousse(3);
        j->setInvincible(0);
        j->setTypeAnim(c.type);
        EXPECT_EQ(j->getTypeAnim(), c.type) << c.type;
        EXPECT_EQ(j->getAnim(), c.anim) << c.type;
        EXPECT_EQ(j->getAnimMax(), c.animMax) << c.type;
        EXPECT_EQ(j->getPousse(), c.garderPousse ? 3 : 0) << c.type;
        EXPECT_EQ(j->getCharge(), c.garderCharge ? 1 : 0) << c.type;
        EXPECT_EQ(j->getInvincible(), c.invincible ? 1 : 0) << c.type;
    }
}

TEST(JoueurAnimation, WalkingPlaysSixteenFramesWithoutACharge) {
    Heros h;
    h.heros()->setTypeAnim(1);
    EXPECT_EQ(h.heros()->getAnimMax(), 16);
}

TEST(JoueurAnimation, TheBombIsLaidOnEntryAndTheHeroStandsAgain) {
    Heros h;
    Joueur* j = h.heros();
    j->setBombe(3);
    j->setTypeAnim(7);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(j->getBombe(), 2);
    EXPECT_EQ(h.dernierSon(), 27);
}

TEST(JoueurAnimation, StrokeAndSpinNeedASwordElseOnlyTheTypeIsStored) {
    Heros h;
    Joueur* j = h.heros();
    j->setTypeAnim(18);
    h.pas(3);
    const int anim = j->getAnim();
    // Three steps of type 18 have moved the frame off 0, so a restart would show. The refused spin
    // keeps that frame and the maximum of 11 from type 18, where a real spin would have 30.
    j->setTypeAnim(3);
    EXPECT_EQ(j->getTypeAnim(), 3);
    EXPECT_EQ(j->getAnim(), anim);
    EXPECT_EQ(j->getAnimMax(), 11);
}

TEST(JoueurAnimation, APotionThatWouldMendNothingIsRefusedWithText160) {
    // Content 2 mends life, 3 magic and 4 both. Content 4 is refused only when both are full: with
    // full life and no magic it is still drunk.
    const struct {
        int contenu;
        bool viePleine, magiePleine;
        bool boit;
    } cas[] = {
        {2, true, false, false}, {2, false, true, true}, {3, false, true, false},
        {3, true, false, true},  {4, true, true, false}, {4, true, false, true},
    };
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        j->setVie(c.viePleine ? j->getVieMax() : 1);
        j->setMagie(c.magiePleine ? j->getMagieMax() : 0);
        j->setBouteille(1, c.contenu);
        // Object 10 goes with bottle 1, as object 9 goes with bottle 0.
        j->setObjet(10);
        j->setTypeAnim(12);
        EXPECT_EQ(j->getTypeAnim(), c.boit ? 12 : 0) << c.contenu;
        EXPECT_EQ(h.jeu.getText(), !c.boit) << c.contenu;
    }
}

TEST(JoueurAnimation, OneStepPerFortyMillisecondsTheSpinEveryFrameNothingWhileStopped) {
    Heros h;
    Joueur* j = h.heros();
    j->setTypeAnim(18);
    // A step needs more than 40 ms since the last one, so 41 is the shortest wait that gives one.
    fakeClock().advance(41);
    j->draw(h.ecran);
    EXPECT_EQ(j->getAnim(), 1);
    fakeClock().advance(40); // 40 is not past 40
    j->draw(h.ecran);
    EXPECT_EQ(j->getAnim(), 1);
    // The 40 ms already waited still count: the first draw sees 60 and steps, then the wait
    // restarts and the next two see 20 and 40, which is not enough.
    for (int i = 0; i < 3; i++) {
        fakeClock().advance(20);
        j->draw(h.ecran);
    }
    EXPECT_EQ(j->getAnim(), 2); // a step every third frame of 20 ms
    h.jeu.setStop(true);
    h.pas(5);
    EXPECT_EQ(j->getAnim(), 2);
    h.jeu.setStop(false);
    // The spin needs the sword, and setTypeAnim puts its frame back to 0, so ten draws on a still
    // clock must give exactly 10.
    j->setEpee(1);
    j->setTypeAnim(3);
    for (int i = 0; i < 10; i++) {
        j->draw(h.ecran); // no time passes
    }
    EXPECT_EQ(j->getAnim(), 10);
    EXPECT_EQ(h.dernierSon(), 24);
}

TEST(JoueurAnimation, PlayOnceTypesEndStandingLoopsGoOn) {
    // A type that plays once ends on the step after its last frame: type 2 has maximum 4 and ends
    // at step 5, type 20 has 2 and ends at step 3. Type 16 passes into 17 instead of standing.
    // Type 4 outlives its maximum of 11, while type 21, with 15, is simply not over after 9 steps.
    const struct {
        int type, pas, apres;
    } cas[] = {{2, 5, 0}, {5, 5, 0}, {11, 5, 0}, {20, 3, 0}, {16, 9, 17}, {4, 30, 4}, {21, 9, 21}};
    for (const auto& c : cas) {
        Heros h;
        h.heros()->setEpee(1);
        h.heros()->setTypeAnim(c.type);
        h.pas(c.pas);
        EXPECT_EQ(h.heros()->getTypeAnim(), c.apres) << c.type;
    }
}

TEST(JoueurAnimation, TheChargeCountsToTwentyOneWithTheChargedSoundAtTwenty) {
    Heros h;
    Joueur* j = h.heros();
    j->setEpee(1);
    j->chargeSpin();
    // chargeSpin starts the count at 1, so 18 steps give 19. The last five steps would reach 25
    // without the cap at 21.
    h.pas(18);
    EXPECT_EQ(j->getCharge(), 19);
    h.pas(1);
    EXPECT_EQ(j->getCharge(), 20);
    EXPECT_EQ(h.dernierSon(), 23);
    h.pas(5);
    EXPECT_EQ(j->getCharge(), 21);
}

TEST(JoueurAnimation, InvincibilityLastsThirtyNineSteps) {
    Heros h;
    h.heros()->setInvincible(1);
    // The counter starts at 1 and climbs; the step that would make it 40 clears it to 0 instead.
    h.pas(38);
    EXPECT_EQ(h.heros()->getInvincible(), 39);
    h.pas(1);
    EXPECT_EQ(h.heros()->getInvincible(), 0);
}

TEST(JoueurAnimation, PendingAmountsPayOneUnitPerStep) {
    Heros h;
    Joueur* j = h.heros();
    j->setRubis(10);
    j->setBoostRubis(-3);
    h.pas(2);
    EXPECT_EQ(j->getRubis(), 8);
    // One unit of the three is still owed, so the first of these steps pays it and the other four
    // must change nothing.
    h.pas(5);
    EXPECT_EQ(j->getRubis(), 7);
    j->setBoostRubis(2);
    h.pas(1);
    EXPECT_EQ(j->getRubis(), 8);
    j->setVie(1);
    j->setBoostVie(2);
    h.pas(1);
    EXPECT_EQ(j->getVie(), 2);
    EXPECT_EQ(h.dernierSon(), 15); // an odd life fills a heart
    // The last sound would still read 15 after a silent step, so the number of requests is
    // compared instead.
    const int sons = h.audio.getNbSonsDemandes();
    h.pas(1);
    EXPECT_EQ(j->getVie(), 3);
    EXPECT_EQ(h.audio.getNbSonsDemandes(), sons); // an even one does not
}

TEST(JoueurAnimation, DrinkingAtFrameSixEmptiesTheBottleAndFillsLifeOverTheSteps) {
    Heros h;
    Joueur* j = h.heros();
    j->setVie(2);
    j->setMagie(10);
    j->setBouteille(0, 4);
    j->setObjet(9);
    j->setTypeAnim(12);
    h.pas(5);
    EXPECT_EQ(j->hasBouteille(0), 4);
    h.pas(1);
    // The content drops to 1, not 0, when the bottle is emptied. What is missing becomes a pending
    // amount, so value plus pending equals the maximum at once, though magic has only gone from 10
    // to 11.
    EXPECT_EQ(j->hasBouteille(0), 1);
    // The same step pays the first unit of each.
    EXPECT_EQ(j->getVie() + j->getBoostVie(), j->getVieMax());
    EXPECT_EQ(j->getMagie() + j->getBoostMagie(), j->getMagieMax());
    EXPECT_EQ(j->getMagie(), 11);
    EXPECT_EQ(h.dernierSon(), 37);
    h.pas(40);
    EXPECT_EQ(j->getVie(), j->getVieMax());
    EXPECT_EQ(j->getMagie(), j->getMagieMax());
}

TEST(JoueurAnimation, SetVieClampsWarnsBelowAThirdAndKillsAtZero) {
    // The maximum is 6, so a third is 2: a life of 1 warns and 2 does not. Zero, or less clamped
    // to zero, kills without the warning sound.
    const struct {
        int vie, attendu;
        bool alerte, mort;
    } cas[] = {{99, 6, false, false},
               {-3, 0, false, true},
               {1, 1, true, false},
               {2, 2, false, false},
               {0, 0, false, true}};
    for (const auto& c : cas) {
        Heros h;
        Joueur* j = h.heros();
        const int sons = h.audio.getNbSonsDemandes();
        j->setVie(c.vie);
        EXPECT_EQ(j->getVie(), c.attendu) << c.vie;
        EXPECT_EQ(h.audio.getNbSonsDemandes() > sons && h.dernierSon() == 32, c.alerte) << c.vie;
        EXPECT_EQ(j->getTypeAnim() == 23, c.mort) << c.vie;
        EXPECT_EQ(h.audio.isSpecial(), c.mort) << c.vie;
    }
}

TEST(JoueurAnimation, ReturnRevivesTheDeadHeroAtTheRespawnPoint) {
    Heros h;
    Joueur* j = h.heros();
    j->setXDep(200);
    j->setYDep(100);
    j->setDirDep(E);
    j->setAvancement(6);
    h.jeu.getStatut()->setJauge(true); // died in a boss fight
    // Life 0 puts the hero in type 23, and Return acts on that state; the respawn point must be
    // set before the key is pressed.
    j->setVie(0);
    h.appui(SDLK_RETURN);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(j->getVie(), j->getVieMax());
    EXPECT_EQ(j->getX(), 200);
    EXPECT_EQ(j->getY(), 100);
    EXPECT_EQ(j->getDirection(), E);
    EXPECT_EQ(j->getMort(), 1);
    EXPECT_EQ(j->getAvancement(), 4);
    EXPECT_EQ(j->getInvincible(), 1);
    EXPECT_FALSE(h.audio.isSpecial());
    EXPECT_FALSE(h.jeu.getStatut()->getJauge()) << "the boss gauge sinks away";
    // The key press that revives him must not open the menu as well.
    EXPECT_FALSE(h.jeu.getMenu());
}

// Whatever the counters hold, every pose only reads its sheets inside.
TEST(JoueurAnimation, EveryTypeDrawsAtEveryFrameItCanReach) {
    Heros h;
    Joueur* j = h.heros();
    j->setEpee(5);
    j->setBouclier(3);
    // One hero goes through all the types, so each starts from whatever the previous one left. The
    // range runs past 23, the highest type in the first table.
    for (int type = 0; type < 26; type++) {
        j->setVie(j->getVieMax());
        j->setTypeAnim(type);
        if (type == 1) j->chargeSpin();
        for (int f = 0; f < 40; f++)
            h.frame();
    }
    // Nothing is compared here; only a crash or a memory checker can make this test fail.
    SUCCEED();
}

} // namespace
