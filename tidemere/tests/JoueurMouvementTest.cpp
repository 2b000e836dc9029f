/*
 * Drives a real game in an open room under a fake clock and checks how the hero's poses, steps,
 * collisions, slides and falls change his state. Key tests go through frame, which polls the keys,
 * advances the clock and draws; walking shows after a 20 ms frame, while animations and counters
 * move on only past 40 ms. etape makes such an update without keys. Other tests call moveX, moveY
 * or verifZoneJoueur directly, where no time passes. Tables whose rows would inherit walls or life
 * call SetUp again, which replaces the game, so a hero pointer taken earlier must be fetched anew.
 */
#include "Audio.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Pnj.h"
#include "JoueurJeuSupport.h"
#include "MondeTestSupport.h"
#include "Texte.h"

#include <gtest/gtest.h>

namespace {

// Adds wall building and bare update steps to the keyboard fixture. mur takes quarter indexes
// while murs takes pixels, so the two must not be mixed: pixel 112 is quarter 14.
class Mouvement : public JeuAuClavier {
  protected:
    // One quarter (8 by 8 pixels) of walk code.
    void mur(int qi, int qj, int code = 1) { monde()->setMurs(qi, qj, code); }
    // Both corners are pixels and both are included; each is rounded down to its quarter.
    // murs(112, 0, 119, 239, 1) gives column 14 and rows 0 to 29, a wall 8 pixels thick over the
    // room's full height.
    void murs(int x0, int y0, int x1, int y1, int code) {
        for (int i = x0 / 8; i <= x1 / 8; i++)
            for (int j = y0 / 8; j <= y1 / 8; j++)
                mur(i, j, code);
    }
    // One update step of the hero.
    void etape() {
        // A step needs more than 40 ms, so 41 is the smallest whole wait that gives one step per
        // call.
        fakeClock().advance(41);
        joueur()->draw(ecran.get());
    }
};

// ------------------------------------------------------------- animation

TEST_F(Mouvement, SetTypeAnimByTheTypeTable) {
    // attendu is the type read back after the call; the other three are the frame counters that
    // the call sets. The table has no row for type 7.
    struct Cas {
        int type, attendu, anim, animMax, animRetour;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, 0},    {1, 1, 1, 16, 1},   {2, 2, 0, 4, -1},   {3, 3, 0, 30, -1},
        {4, 4, 0, 11, 0},   {5, 5, 0, 4, -1},   {6, 6, 0, 0, 0},    {8, 8, 0, 4, -1},
        {9, 9, 0, 4, -1},   {10, 10, 0, 0, 0},  {11, 11, 0, 4, -1}, {12, 12, 0, 0, 0},
        {13, 13, 0, 8, -1}, {14, 14, 0, 16, -1}, {15, 15, 0, 5, 0}, {16, 16, 0, 8, -1},
        {17, 17, 0, 8, -1}, {18, 18, 0, 0, 0},  {19, 19, 0, 11, 0}, {20, 20, 0, 9, -1},
        {21, 21, 0, 2, -1}, {22, 22, 0, 15, 0}, {23, 23, 0, 17, -1}, {24, 24, 0, 0, 0},
        {25, 25, 0, 0, 0},  {26, 26, 0, 7, 0},  {27, 27, 0, 7, 0},  {28, 28, 0, 0, 0},
    };
    Joueur* j = joueur();
    // The sword has to be there for the row of type 2, which otherwise keeps the frame count of
    // the pose before it.
    j->setEpee(1);
    for (const Cas& c : cas) {
        // Going through type 0 gives each row the same start, so a counter left by the row before
        // cannot pass for one set by this row.
        j->setTypeAnim(0);
        j->setTypeAnim(c.type);
        EXPECT_EQ(j->getTypeAnim(), c.attendu) << c.type;
        EXPECT_EQ(j->getAnim(), c.anim) << c.type;
        EXPECT_EQ(j->getAnimMax(), c.animMax) << c.type;
        EXPECT_EQ(j->getAnimRetour(), c.animRetour) << c.type;
    }
}

// The blocks here run on one hero and lean on each other: the frame count left by one pose is what
// the next block expects to find unchanged. Reordering them changes the expected numbers.
TEST_F(Mouvement, SetTypeAnimSpecialRules) {
    Joueur* j = joueur();
    // No sword: the type number changes, the frames stay those of the walk.
    j->setTypeAnim(1);
    // Type 2 has 4 as its last frame in the table, so the 16 read below can only come from the
    // walk set just before.
    j->setTypeAnim(2);
    EXPECT_EQ(j->getTypeAnim(), 2);
    EXPECT_EQ(j->getAnimMax(), 16);
    // Charging: the walk is half as long.
    j->setEpee(1);
    j->setTypeAnim(0);
    // With a charge running, the walk's 16 frames become 16 / 2 = 8. That 8 is also what the block
    // on type 29 finds afterwards.
    j->chargeSpin();
    j->setTypeAnim(1);
    EXPECT_EQ(j->getAnimMax(), 8);
    // A type past the table only changes the number.
    j->setTypeAnim(29);
    EXPECT_EQ(j->getTypeAnim(), 29);
    EXPECT_EQ(j->getAnimMax(), 8);
    // Hurt in the boat only makes him invincible.
    j->setTypeAnim(27);
    // Cleared first so that the 1 read below is known to come from the refused hit.
    j->setInvincible(0);
    j->setTypeAnim(20);
    EXPECT_EQ(j->getTypeAnim(), 27);
    EXPECT_EQ(j->getInvincible(), 1);
    // A hit ends the rabbit form.
    j->setTypeAnim(0);
    j->setLapin(true);
    j->setTypeAnim(20);
    EXPECT_FALSE(j->isLapin());
    // No life left: everything but a hit gives death.
    j->setVie(0);
    // The list mixes standing, walking, the sword, drinking and pushing, to show that the rule
    // depends on the life and not on the pose asked for.
    for (int t : {0, 1, 2, 13, 22}) {
        j->setTypeAnim(t);
        EXPECT_EQ(j->getTypeAnim(), 24) << t;
    }
    // The hero is in type 24 by now, so this also shows that a hit can replace the death pose at
    // no life.
    j->setTypeAnim(20);
    EXPECT_EQ(j->getTypeAnim(), 20);
}

// setTypeAnim(13) itself decides whether the drink starts. Slots 12 to 15 stand for bottles 0 to
// 3, and the content of the chosen bottle decides which gauge must have room.
TEST_F(Mouvement, UselessPotionIsRefusedAndOnlyBottlesAreRead) {
    struct Cas {
        int slot, contenu;
        bool vieBasse, magieBasse;
        bool refuse;
    };
    const Cas cas[] = {
        {12, 2, false, false, true}, // life potion at full life
        {13, 3, false, false, true}, // magic potion at full magic
        {14, 4, false, true, false}, // both: only life full, the drink goes on
        {15, 4, false, false, true},
        {12, 2, true, false, false},
        {3, 2, false, false, false},  // not a bottle slot: nothing to refuse
        {16, 2, false, false, false}, // past the last bottle
    };
    Joueur* j = joueur();
    for (const Cas& c : cas) {
        // A refusal opens a text, which would still be open in the next row and make an accepted
        // drink look refused.
        jeu->setText(false);
        j->setVie(j->getVieMax());
        j->setMagie(j->getMagieMax());
        if (c.vieBasse) j->setVie(4);
        if (c.magieBasse) j->setMagie(1);
        // All four bottles get the same content, so the slot alone decides whether one is read.
        // Slots 3 and 16 then pass although each bottle holds a potion that would be refused.
        for (int b = 0; b < 4; b++)
            j->setBouteille(b, c.contenu);
        j->setObjet(c.slot);
        // A refusal leaves the pose as it was, so the hero must stand first for the 0 below to
        // mean refused.
        j->setTypeAnim(0);
        j->setTypeAnim(13);
        EXPECT_EQ(j->getTypeAnim(), c.refuse ? 0 : 13) << c.slot;
        EXPECT_EQ(jeu->getText(), c.refuse) << c.slot;
        if (c.refuse) {
            EXPECT_EQ(jeu->getTexte()->getId(), 420);
        }
    }
}

TEST_F(Mouvement, SwordStrokeOneFramePerStepWithItsSoundAtFrameOne) {
    Joueur* j = joueur();
    j->setEpee(1);
    j->setTypeAnim(2);
    fakeClock().advance(40); // not more than 40 ms: no step
    j->draw(ecran.get());
    EXPECT_EQ(j->getAnim(), 0);
    // Type 2 ends at frame 4. Four steps show frames 1 to 4 and the fifth, after the loop, returns
    // the hero to standing.
    for (int frame = 1; frame <= 4; frame++) {
        etape();
        EXPECT_EQ(j->getTypeAnim(), 2);
        EXPECT_EQ(j->getAnim(), frame);
        if (frame == 1) {
            EXPECT_EQ(audio.getDernierSon(), 22);
        }
    }
    etape();
    EXPECT_EQ(j->getTypeAnim(), 0);
}

TEST_F(Mouvement, ChargeReadyAfterNineteenStepsAndStopsAtTwentyOne) {
    Joueur* j = joueur();
    j->setEpee(1);
    j->chargeSpin();
    // The charge starts at 1 and each step adds 1, so 18 steps give 1 + 18 = 19, one short of
    // ready.
    for (int k = 1; k <= 18; k++)
        etape();
    EXPECT_EQ(j->getCharge(), 19);
    // Counting the requests as well as reading the last sound shows that sound 23 is asked for
    // once: the count rises by one at 20 and stays there while the charge stops at 21.
    int sons = audio.getNbSonsDemandes();
    etape();
    EXPECT_EQ(j->getCharge(), 20);
    EXPECT_EQ(audio.getDernierSon(), 23);
    EXPECT_EQ(audio.getNbSonsDemandes(), sons + 1);
    for (int k = 0; k < 5; k++)
        etape();
    EXPECT_EQ(j->getCharge(), 21);
    EXPECT_EQ(audio.getNbSonsDemandes(), sons + 1);
}

// Both sides of the limit run on the same hero: a release at 19 lets him stand, a release at 20
// starts the spin of type 3. Either way the charge goes back to 0.
TEST_F(Mouvement, ReleasingTheSwordKeyGivesTheSpinOnlyPastNineteen) {
    Joueur* j = joueur();
    j->setEpee(1);
    for (int charge : {19, 20}) {
        frame({SDLK_z});
        EXPECT_EQ(j->getTypeAnim(), 2);
        EXPECT_EQ(j->getCharge(), 1);
        // Two frames of 20 ms make 40 ms, which is not enough for a step, so the stroke is still
        // at frame 0.
        frame({SDLK_z}); // held: no second stroke
        EXPECT_EQ(j->getAnim(), 0);
        // Five steps of stroke, the charge growing from the fifth on.
        for (int k = 0; k < 5 + charge - 2; k++)
            frame({SDLK_z}, 41);
        // The charge is 1 at the press and the first four steps leave it there. For 19 the loop
        // makes 5 + 19 - 2 = 22 steps, of which the last 18 count: 1 + 18 = 19.
        EXPECT_EQ(j->getCharge(), charge);
        frame({});
        EXPECT_EQ(j->getTypeAnim(), charge > 19 ? 3 : 0) << charge;
        EXPECT_EQ(j->getCharge(), 0);
        // The spin's last frame is 30, so it needs 31 steps to end; 40 leave the hero standing
        // before the next press.
        for (int k = 0; k < 40; k++)
            frame({}, 41);
        EXPECT_EQ(j->getTypeAnim(), 0);
    }
}

// --------------------------------------------------------------- walking

TEST_F(Mouvement, StepsKeepPositionsOnTheGridOfFour) {
    // x1, y1 is the place after the first frame and x2, y2 after the second, because the first
    // step of a run may be shorter than the next.
    struct Cas {
        const char* nom;
        int x, y;
        SDLKey touche;
        bool court;
        int x1, y1, x2, y2;
    };
    // Walking moves 2 pixels and running 4, but a run that starts off the grid first takes 2 to
    // reach a multiple of 4. Running right from 102 gives 104, then 108; a full first step would
    // give 106 and stay off the grid.
    const Cas cas[] = {
        {"right from 2 mod 4", 102, 96, SDLK_RIGHT, false, 104, 96, 106, 96},
        {"left from 2 mod 4", 102, 96, SDLK_LEFT, false, 100, 96, 98, 96},
        {"running right from 2 mod 4", 102, 96, SDLK_RIGHT, true, 104, 96, 108, 96},
        {"running left", 102, 96, SDLK_LEFT, true, 100, 96, 96, 96},
        {"running up off the grid", 96, 98, SDLK_UP, true, 96, 96, 96, 92},
        {"running down off the grid", 96, 98, SDLK_DOWN, true, 96, 100, 96, 104},
        {"walking up on the grid", 96, 96, SDLK_UP, false, 96, 94, 96, 92},
    };
    Joueur* j = joueur();
    j->trouveObjet(10, 1); // the running shoes
    for (const Cas& c : cas) {
        poseA(c.x, c.y);
        // SDLK_UNKNOWN fills the second place in the key list when no run key is wanted.
        SDLKey shift = c.court ? SDLK_LSHIFT : SDLK_UNKNOWN;
        frame({c.touche, shift});
        EXPECT_EQ(j->getX(), c.x1) << c.nom;
        EXPECT_EQ(j->getY(), c.y1) << c.nom;
        EXPECT_EQ(j->getTypeAnim(), 1) << c.nom;
        frame({c.touche, shift});
        EXPECT_EQ(j->getX(), c.x2) << c.nom;
        EXPECT_EQ(j->getY(), c.y2) << c.nom;
        // The empty frame returns the hero to standing, so the walking pose checked in the next
        // row is a new one.
        frame({});
        EXPECT_EQ(j->getTypeAnim(), 0) << c.nom;
    }
}

TEST_F(Mouvement, RunningNeedsTheShoesAndNotTheSecondTradeStage) {
    struct Cas {
        int chaussures, troc;
        SDLKey touche;
        int x;
    };
    // From 96, already a multiple of 4, one frame reaches 98 at a walk and 100 at a run. Item 17
    // stops the run at level 2 but not at 1 or 0, and caps lock serves as well as shift.
    const Cas cas[] = {
        {0, 0, SDLK_LSHIFT, 98},
        {1, 2, SDLK_CAPSLOCK, 98},
        {1, 1, SDLK_CAPSLOCK, 100},
        {1, 0, SDLK_LSHIFT, 100},
        {1, 0, SDLK_UNKNOWN, 98},
    };
    Joueur* j = joueur();
    for (const Cas& c : cas) {
        poseA(96, 96);
        j->trouveObjet(10, c.chaussures);
        j->trouveObjet(17, c.troc);
        frame({SDLK_RIGHT, c.touche});
        EXPECT_EQ(j->getX(), c.x) << c.chaussures << " " << c.troc;
    }
}

TEST_F(Mouvement, DrunkArrowsGoTheOtherWay) {
    // Left moves him from 96 to 98 and turns him east; up moves him down and turns him south. The
    // facing follows the movement, not the key.
    Joueur* j = joueur();
    j->setIvre();
    j->setDirection(N);
    frame({SDLK_LEFT});
    EXPECT_EQ(j->getX(), 98);
    EXPECT_EQ(j->getDirection(), E);
    frame({SDLK_UP});
    EXPECT_EQ(j->getY(), 98);
    EXPECT_EQ(j->getDirection(), S);
}

TEST_F(Mouvement, ChargingHeroStrafesWithoutTurning) {
    Joueur* j = joueur();
    j->setEpee(1);
    j->setDirection(N);
    // The charge is started directly, so no sword key or stroke takes part and only the charge can
    // keep him facing north.
    j->chargeSpin();
    frame({SDLK_LEFT});
    EXPECT_EQ(j->getX(), 94);
    EXPECT_EQ(j->getDirection(), N);
}

TEST_F(Mouvement, LookAheadIsCappedAndEasesBack) {
    // Forty frames are enough to reach the limit of 64 both ways and then press against it. The
    // way back is 4 per frame, so 64 takes 16 frames and the 21 empty ones below end at 0 without
    // passing it.
    for (int k = 0; k < 40; k++)
        frame({SDLK_LCTRL, SDLK_LEFT, SDLK_DOWN});
    EXPECT_EQ(jeu->getVueHorz(), -64);
    EXPECT_EQ(jeu->getVueVert(), 64);
    EXPECT_EQ(joueur()->getX(), 96); // looking does not walk
    frame({});
    EXPECT_EQ(jeu->getVueHorz(), -60);
    EXPECT_EQ(jeu->getVueVert(), 60);
    for (int k = 0; k < 20; k++)
        frame({});
    EXPECT_EQ(jeu->getVueHorz(), 0);
    EXPECT_EQ(jeu->getVueVert(), 0);
}

// -------------------------------------------------- walls and corners

TEST_F(Mouvement, WallsStopTheHeroAndTheRoomBoundsHold) {
    Joueur* j = joueur();
    murs(112, 0, 119, 239, 1);
    poseA(94, 96);
    // The hero is 16 pixels wide, so at 96 his last column is 111 and he touches the wall at 112.
    // The first frame moves him from 94 to 96 and the other four are refused.
    for (int k = 0; k < 5; k++)
        frame({SDLK_RIGHT});
    EXPECT_EQ(j->getX(), 96);
    poseA(2, 96);
    j->moveX(-2, 1);
    EXPECT_EQ(j->getX(), 2); // the room's left bound is 0: 0 < x - 2 fails
    // The bound lets this one through: 4 - 2 = 2 is greater than 0.
    poseA(4, 96);
    j->moveX(-2, 1);
    EXPECT_EQ(j->getX(), 2);
}

// Each corner slide: a blocked move whose half is free slides the hero 2
// pixels, only with one key and only when he faces that way.
TEST_F(Mouvement, CornerSlidesByTheTable) {
    // For "up, slide left" the wall quarter (13, 12) covers x 104 to 111 and y 96 to 103. Moving
    // the box up to y 102 hits it with the right half only; the left half is free, so the hero
    // goes to x 94.
    struct Cas {
        const char* nom;
        Direction sens;
        int qi, qj; // the wall quarter
        int dx, dy; // the slide
    };
    // Hero at (96, 96): box (96, 104, 16, 16), quarter columns 12-13, rows 13-14.
    const Cas cas[] = {
        {"up, slide left", N, 13, 12, -2, 0},   {"up, slide right", N, 12, 12, 2, 0},
        {"down, slide left", S, 13, 15, -2, 0}, {"down, slide right", S, 12, 15, 2, 0},
        {"left, slide up", W, 11, 14, 0, -2},   {"left, slide down", W, 11, 13, 0, 2},
        {"right, slide up", E, 14, 14, 0, -2},  {"right, slide down", E, 14, 13, 0, 2},
    };
    // Indexed by Direction, so the rows must stay in the order north, south, west, east of that
    // enum.
    const int pas[4][2] = {{0, -2}, {0, 2}, {-2, 0}, {2, 0}};
    Joueur* j = joueur();
    for (const Cas& c : cas) {
        for (int mode : {1, 2}) {
            for (bool face : {true, false}) {
                // A slide moves the hero and the wall stays in the map, so each combination needs
                // a new game, and j must be read again from it.
                SetUp();
                mur(c.qi, c.qj);
                j = joueur();
                j->setDirection(face ? c.sens : (c.sens == N ? S : N));
                const int bx = 96 + pas[c.sens][0], by = 104 + pas[c.sens][1];
                // The answer is 0 whether he slides or not: the slide replaces the step asked for,
                // and the caller must not add that step to it.
                EXPECT_EQ(jeu->verifZoneJoueur(bx, by, 16, 16, mode), 0) << c.nom;
                const bool glisse = mode == 1 && face;
                EXPECT_EQ(j->getX(), 96 + (glisse ? c.dx : 0)) << c.nom << " mode " << mode;
                EXPECT_EQ(j->getY(), 96 + (glisse ? c.dy : 0)) << c.nom << " mode " << mode;
            }
        }
    }
}

TEST_F(Mouvement, DiagonalIntoAWallNeverSlides) {
    Joueur* j = joueur();
    mur(13, 12); // above the right half: up alone slides left
    j->setDirection(N);
    // At x 90 the box still reaches 105 and so lies under the wall that starts at 104. A fourth
    // step would bring it to 88 to 103, clear of the wall, so three is as far as this check can
    // go.
    for (int k = 1; k <= 3; k++) {
        frame({SDLK_UP, SDLK_LEFT});
        EXPECT_EQ(j->getX(), 96 - 2 * k); // the left step only
        EXPECT_EQ(j->getY(), 96);
        EXPECT_EQ(j->getPousse(), 0);
        EXPECT_EQ(j->getDirection(), N);
    }
    poseA(96, 96);
    // The same wall from the same place with one key does slide, so it was the second key that
    // prevented it above.
    frame({SDLK_UP});
    EXPECT_EQ(j->getX(), 94);
    EXPECT_EQ(j->getY(), 96);
}

// Each frame lasts 41 ms and so includes an update step, which makes the push count and the pose
// advance once per frame. The wall is two quarters thick, a whole tile.
TEST_F(Mouvement, PushingPoseAfterTheCountThenStandingAgain) {
    Joueur* j = joueur();
    murs(112, 0, 127, 239, 1);
    poseA(96, 96);
    frame({SDLK_RIGHT}, 41);
    EXPECT_EQ(j->getPousse(), 2); // set by the refused step, raised by the update step
    // Seven more frames bring the count from 2 to 9 with the walking pose kept; the next one
    // changes to type 22.
    for (int k = 0; k < 7; k++)
        frame({SDLK_RIGHT}, 41);
    EXPECT_EQ(j->getPousse(), 9);
    EXPECT_EQ(j->getTypeAnim(), 1);
    frame({SDLK_RIGHT}, 41);
    EXPECT_EQ(j->getTypeAnim(), 22);
    for (int k = 1; k < 14; k++) {
        frame({SDLK_RIGHT}, 41);
        EXPECT_EQ(j->getTypeAnim(), 22) << k;
        EXPECT_EQ(j->getAnim(), k);
    }
    frame({SDLK_RIGHT}, 41); // frame 14: the block in front is pushed
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(j->getPousse(), 0);
}

TEST_F(Mouvement, NoPushWhenItCannotBe) {
    struct Cas {
        const char* nom;
        // The preparations are stored as functions because they must act on the game that SetUp
        // makes for their row. They capture the fixture and ask it for the hero when they run.
        std::function<void()> prepare;
        int n;
    };
    const Cas cas[] = {
        {"two keys", [] {}, 2},
        {"charging",
         [this] {
             joueur()->setEpee(1);
             joueur()->chargeSpin();
         },
         1},
        {"rabbit", [this] { joueur()->setLapin(true); }, 1},
        {"on ice", [this] { murs(96, 104, 111, 111, 13); }, 1},
        {"in water", [this] { murs(96, 104, 111, 119, 12); }, 1},
        {"hurt", [this] { joueur()->setTypeAnim(20); }, 1},
    };
    for (const Cas& c : cas) {
        SetUp();
        murs(112, 0, 127, 239, 1);
        c.prepare();
        // The second argument is the number of direction keys held; with 2 the hero is blocked but
        // does not start to push.
        joueur()->moveX(2, c.n);
        EXPECT_EQ(joueur()->getX(), 96) << c.nom;
        EXPECT_EQ(joueur()->getPousse(), 0) << c.nom;
    }
    // The same wall without any preparation does start the count, so the zeros above come from the
    // conditions and not from the wall.
    SetUp();
    murs(112, 0, 127, 239, 1);
    joueur()->moveX(2, 1);
    EXPECT_EQ(joueur()->getPousse(), 1);
}

TEST_F(Mouvement, CharactersBlockTheWay) {
    jeu->ajoutePnj(1, 112, 104, 0, S);
    // The head of the list is not the new character; the one just added comes after it.
    Pnj* p = jeu->getPnj()->getSuivant();
    // A full tile at (112, 104) stands right against the hero's box, which ends at 111 and covers
    // the same rows. He is stopped as by a wall, but no push is counted.
    p->getZoneBase()->setZone(new SDL_Rect{0, 0, 16, 16});
    joueur()->moveX(2, 1);
    EXPECT_EQ(joueur()->getX(), 96);
    EXPECT_EQ(joueur()->getPousse(), 0);
}

// ------------------------------------------------------ ice, danger, holes

TEST_F(Mouvement, IceBuildsSpeedAndTheHeroSlidesAfterStopping) {
    // The ice starts at x 112, so the hero's box is still off it at 96 and first touches it at 98.
    Joueur* j = joueur();
    murs(112, 0, 319, 239, 13);
    poseA(94, 100);
    frame({}); // standing off the ice
    frame({SDLK_RIGHT}); // x 96: still off
    for (int k = 0; k < 10; k++)
        frame({SDLK_RIGHT}); // on the ice: the first frame records the direction
    EXPECT_EQ(j->getX(), 116);
    // Ten frames of 2 pixels brought him from 96 to 116. The momentum of 36 then lasts 36 / 4 = 9
    // frames, again 2 pixels each: 116 + 18 = 134, where the last two frames leave him.
    for (int k = 1; k <= 9; k++) {
        frame({});
        EXPECT_EQ(j->getX(), 116 + 2 * k) << k;
    }
    frame({});
    frame({});
    EXPECT_EQ(j->getX(), 134); // 36 of momentum, 4 per frame
}

TEST_F(Mouvement, DangerTileHitsOncePerTouch) {
    Joueur* j = joueur();
    // A row of barrier tiles under the hero's feet: the push-back starts on it
    // and the hero is not invincible while it runs.
    for (int i = 0; i < 20; i++)
        monde()->setAir(i, 9, 2001);
    j->setVieMax(40);
    j->setVie(40);
    poseA(96, 144);
    j->setDirection(N);
    j->setInvincible(0);
    // Row 9 covers y 144 to 159 and the box, 8 pixels below the hero's y, moves up to 150, onto
    // it. One hit takes 8 of the 40; a second one during the push-back of 16 would leave less than
    // 32.
    j->moveY(-2, 1);
    EXPECT_EQ(j->getVie(), 32);
    EXPECT_EQ(j->getTypeAnim(), 20);
    EXPECT_EQ(j->getY(), 144 + 16);
    EXPECT_EQ(audio.getDernierSon(), 33);
}

TEST_F(Mouvement, GroundDangerPushesBackAgainstTheFacing) {
    Joueur* j = joueur();
    j->setVieMax(40);
    j->setVie(40);
    // setValeur takes pixels, so this is the tile right of the hero. The hit costs 4 and throws
    // him 16 pixels west, while he keeps facing east.
    monde()->setValeur(112, 112, 830, 0);
    j->setDirection(E);
    j->setInvincible(0);
    j->moveX(2, 1);
    EXPECT_EQ(j->getVie(), 36);
    EXPECT_EQ(j->getX(), 96 - 16);
    EXPECT_EQ(j->getDirection(), E);
}

// Adds nothing to the fixture; the type gives falls and drownings a suite name of their own.
class Chutes : public Mouvement {};

TEST_F(Chutes, FallingThroughAFloorLandsInTheZoneBelow) {
    carte(21, carteUnie(1280, 960, 1));
    carte(63, carteUnie(640, 480, 1));
    va(21, 400, 400);
    Joueur* j = joueur();
    // The hero's box covers y 408 to 423 and so lies on two tile rows. Both must be holes for the
    // floor under him to be gone.
    monde()->setValeur(400, 400, 25, -1);
    monde()->setValeur(400, 416, 25, -1);
    jeu->testFin();
    EXPECT_EQ(j->getTypeAnim(), 23);
    EXPECT_EQ(audio.getDernierSon(), 12);
    // The fall's last frame is 17, so the eighteenth step ends it and hides the hero until the new
    // zone is shown.
    for (int k = 0; k < 18; k++)
        etape();
    EXPECT_TRUE(j->isInvisible());
    // The zone change advances with the game's drawing, not the hero's. The limit of 80 ends the
    // loop if the transition never does.
    for (int k = 0; k < 80 && jeu->getTransition(); k++) {
        fakeClock().advance(20);
        jeu->draw(ecran.get());
    }
    EXPECT_EQ(jeu->getZone(), 63);
    EXPECT_EQ(j->getX(), 104);
    EXPECT_EQ(j->getY(), 96);
    EXPECT_FALSE(j->isInvisible());
}

TEST_F(Chutes, FallingElsewhereHurtsByDefenceAndClimbsOut) {
    struct Cas {
        int tunique, degats;
    };
    // Defence 0 doubles the base 2; defence 2 divides it, at least 1.
    for (const Cas& c : {Cas{1, 4}, Cas{3, 1}}) {
        SetUp();
        Joueur* j = joueur();
        j->setVieMax(20);
        j->setVie(20);
        j->setTunique(c.tunique);
        // The tunic acts on the damage through the defence, which has to be worked out again after
        // the change.
        j->calculDef();
        j->saveSemiEmpl(); // at (96, 96)
        poseA(200, 150);
        j->setTypeAnim(23);
        for (int k = 0; k < 18; k++)
            etape();
        EXPECT_EQ(j->getVie(), 20 - c.degats) << c.tunique;
        EXPECT_EQ(j->getX(), 96);
        EXPECT_EQ(j->getY(), 96);
        EXPECT_EQ(j->getTypeAnim(), 0);
    }
}

TEST_F(Chutes, DrowningReturnsEightPlacesBack) {
    Joueur* j = joueur();
    // The places are 40, 44 and so on to 72. Counting back from 72 as the first, the eighth is 44;
    // if repeats counted, eight entries would only reach 60.
    for (int k = 0; k < 9; k++) {
        poseA(40 + 4 * k, 96);
        j->savePrec();
        j->savePrec(); // the same place twice counts once
    }
    j->saveSemiEmpl(); // at (72, 96)
    poseA(200, 150);
    j->setTypeAnim(14);
    for (int k = 0; k < 17; k++)
        etape();
    EXPECT_EQ(j->getX(), 44); // the eighth place back
    EXPECT_EQ(j->getY(), 96);
    EXPECT_EQ(j->getVie(), 5);
    EXPECT_EQ(j->getTypeAnim(), 0);

    // That place blocked: the intermediate point instead.
    murs(44, 104, 59, 119, 1);
    // The wall now lies where the hero would stand at 44. The point saved at 72 is still free and
    // becomes the fallback.
    poseA(200, 150);
    j->setTypeAnim(14);
    for (int k = 0; k < 17; k++)
        etape();
    EXPECT_EQ(j->getX(), 72);

    // The last half-heart: drowning kills.
    j->setVie(1);
    j->setTypeAnim(14);
    for (int k = 0; k < 17; k++)
        etape();
    EXPECT_EQ(j->getTypeAnim(), 24);
}

// revie is called directly, without a death animation first. It fills the life, counts a death and
// puts the hero back at his starting x; whether he stays a rabbit depends on the era and on item
// 24.
TEST_F(Mouvement, RevivalKeepsTheRabbitOnlyInEraTwoWithoutTheMirror) {
    Joueur* j = joueur();
    j->setLapin(true);
    j->setVie(0);
    EXPECT_EQ(jeu->getEpoque(), 1);
    j->revie();
    EXPECT_FALSE(j->isLapin());
    EXPECT_EQ(j->getVie(), j->getVieMax());
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(j->getMort(), 1);
    EXPECT_EQ(j->getX(), j->getXDep());

    carte(112, carteUnie(320, 240, 1));
    // Moving to zone 112 is what changes the era to 2, so its map has to be registered before.
    va(112, 96, 96);
    EXPECT_EQ(jeu->getEpoque(), 2);
    j->setLapin(true);
    j->setVie(0);
    j->revie();
    EXPECT_TRUE(j->isLapin());
    j->trouveObjet(24, 1);
    j->revie();
    EXPECT_FALSE(j->isLapin());
}

} // namespace
