/*
 * Steps characters frame by frame and checks their set-up, facing, animation, blocking and
 * scripted scenes. The ajoute helper puts a character into the game's list, and frame draws that
 * list, which is also where characters act: changing kind, walking a scene and running the dice
 * game all happen during the draw. The enemy list is not drawn here, so the dice move on only
 * through their host. Scenes depend on the zone, the hero's place and his coffre values, which the
 * tests set before the first frame.
 */
#include "Pnj.h"
#include "Audio.h"
#include "Ennemi.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"
#include "Texte.h"

#include <cstdlib>

// An open room of zone 79 with a solid border; characters are stepped one
// frame at a time.
class PnjTest : public JeuFixture {
  protected:
    // Must outlive the game that points to it, which is why TearDown resets the game before the
    // fixture's members are destroyed.
    Audio audio;

    void SetUp() override {
        salleMuree(&audio);
        place(200, 200);
    }
    void TearDown() override { jeu.reset(); }

    Pnj* ajoute(int kind, int x, int y, Direction d = S, int message = 7) {
        jeu->ajoutePnj(kind, x, y, message, d);
        return static_cast<Pnj*>(jeu->getPnj()->getLast());
    }
    void frame(Uint32 ms = 0) {
        fakeClock().advance(ms);
        jeu->getPnj()->draw(ecran.get());
    }
    // Opens a zone of the given map size with the hero at (x, y).
    void zone(int z, int w, int h, int x, int y) {
        // The map has to be written before va opens the zone on it.
        carte(z, carteUnie(w, h, 2));
        va(z, x, y);
        jeu->setText(false);
    }
};

TEST_F(PnjTest, EveryKindHasASetUpRowAndTheHitBoxCorrections) {
    for (int k = 1; k <= Pnj::NB_KINDS; k++)
        EXPECT_NE(Pnj::genre(k), nullptr) << "kind " << k;
    // Kinds count from 1, so 0 has no row, and neither has 115, the first number past the table.
    EXPECT_EQ(Pnj::genre(0), nullptr);
    EXPECT_EQ(Pnj::genre(115), nullptr);

    struct Cas {
        int kind, w, h, animMax;
        bool immo;
        int disposition, ia;
        SDL_Rect boite;
    };
    // The box may differ from the picture: kind 46 is 27 high but its box starts at y 11 and is 16
    // high, ending at 11 + 16 = 27, while kind 16 is 48 high with a box of 52. Kinds 44 and 100
    // share a picture size and differ only in box width.
    const Cas cas[] = {
        {1, 16, 25, 1, false, 0, 4, {0, 0, 16, 25}},  {15, 16, 23, 1, true, 0, 0, {0, 0, 16, 23}},
        {16, 32, 48, 1, true, 1, 4, {0, 0, 32, 52}},  {44, 28, 28, 0, true, 1, 4, {0, 0, 28, 28}},
        {100, 28, 28, 0, true, 1, 4, {0, 0, 16, 28}}, {46, 22, 27, 1, true, 1, 0, {0, 11, 22, 16}},
        {72, 20, 38, 0, true, 1, 4, {0, 0, 16, 29}},  {79, 24, 27, 2, true, 1, 4, {0, 0, 24, 31}},
        {76, 26, 32, 1, false, 2, 4, {0, 0, 26, 32}},
    };
    for (const Cas& c : cas) {
        Pnj* p = ajoute(c.kind, 40, 40);
        EXPECT_EQ(p->getW(), c.w) << c.kind;
        EXPECT_EQ(p->getH(), c.h) << c.kind;
        EXPECT_EQ(p->getAnimmax(), c.animMax) << c.kind;
        EXPECT_EQ(p->getImmo(), c.immo) << c.kind;
        EXPECT_EQ(p->getDisposition(), c.disposition) << c.kind;
        EXPECT_EQ(p->getTypeIA(), c.ia) << c.kind;
        const SDL_Rect* b = p->getZoneBase()->getZone();
        EXPECT_EQ(b->y, c.boite.y) << c.kind;
        EXPECT_EQ(b->w, c.boite.w) << c.kind;
        EXPECT_EQ(b->h, c.boite.h) << c.kind;
    }
}

TEST_F(PnjTest, UnknownKindKeepsDefaultsAndIsNeverDrawn) {
    Pnj* p = ajoute(120, 40, 40);
    EXPECT_EQ(p->getImage(), nullptr);
    fillSurface(ecran.get(), {9, 9, 9});
    frame(300);
    EXPECT_EQ(pixelAt(ecran.get(), 40, 40), (Rgb{9, 9, 9}));
}

TEST_F(PnjTest, ImmobileCharacterNeverTurnsToTheHero) {
    Pnj* p = ajoute(2, 100, 100, N);
    place(100, 110);
    for (int i = 0; i < 20; i++)
        frame(20);
    EXPECT_EQ(p->getDirection(), N);
    EXPECT_EQ(p->getX(), 100);
    EXPECT_EQ(p->getY(), 100);
}

TEST_F(PnjTest, WithinTwentyThreePixelsHeFacesTheHeroSidewaysOnATie) {
    // Kind 1 is 16 by 25: its centre is (x + 8, y + 12); the hero's is (hx + 8, hy + 16).
    struct Cas {
        int dx, dy;
        bool proche;
        Direction d;
    };
    // With the hero at (100 + dx, 96 + dy) his centre is (108 + dx, 112 + dy) and the character's
    // is (108, 112), so dx and dy are the distances between centres. Each axis is limited on its
    // own: (-23, 23) still counts as near, while 24 on one axis is too far and leaves the
    // direction at N.
    const Cas cas[] = {{0, -20, true, N},  {3, 20, true, S},  {-20, 5, true, W},
                       {20, -5, true, E},  {10, 10, true, E}, {-10, -10, true, W},
                       {-23, 23, true, W}, {24, 0, false, N}, {0, -24, false, N}};
    for (const Cas& c : cas) {
        Pnj* p = ajoute(1, 100, 100, N);
        place(100 + c.dx, 96 + c.dy);
        EXPECT_EQ(p->parle(), c.proche) << c.dx << "," << c.dy;
        EXPECT_EQ(p->getDirection(), c.d) << c.dx << "," << c.dy;
        // Leaves the spot empty, so that each case is tried with one character only.
        jeu->getPnj()->enleve(p);
    }
}

TEST_F(PnjTest, AnimationWaitsItsTimeSkipsStoppedFramesAndNeverRunsAtLastFrameZero) {
    Pnj* fixe = ajoute(44, 40, 40);
    Pnj* marche = ajoute(2, 100, 40);
    // After 200 ms the frame has not changed; the next 100 ms bring the wait to 300 and the first
    // step.
    frame(200);
    EXPECT_EQ(marche->getAnim(), 0);
    frame(100);
    EXPECT_EQ(marche->getAnim(), 1);
    jeu->setStop(true);
    frame(300);
    EXPECT_EQ(marche->getAnim(), 1);
    jeu->setStop(false);
    // Kind 44 has last frame 0, so even ten full waits must leave it there.
    for (int i = 0; i < 10; i++)
        frame(300);
    EXPECT_EQ(fixe->getAnim(), 0);
}

TEST_F(PnjTest, KindSeventySixBecomesSeventySevenForGood) {
    Pnj* p = ajoute(76, 40, 40);
    frame();
    EXPECT_EQ(p->getId(), 76);
    joueur()->trouveObjet(18, 5);
    frame();
    EXPECT_EQ(p->getId(), 77);
    // Taking the object away again shows that the change of kind is not undone.
    joueur()->trouveObjet(18, 0);
    frame();
    EXPECT_EQ(p->getId(), 77);
}

TEST_F(PnjTest, HiddenCharacterNeitherActsNorBlocksUntilTheRoomIsEntered) {
    Pnj* p = ajoute(1, 100, 100);
    p->setX(130);
    p->setVie(0);
    EXPECT_FALSE(p->isActif());
    // The tested box is exactly where the hidden character stands, so only its life of 0 can make
    // the answer false.
    EXPECT_FALSE(jeu->isPnj(130, 100, 16, 25, 0));
    jeu->getPnj()->revie();
    EXPECT_EQ(p->getX(), 100);
    EXPECT_EQ(p->getVie(), 1);
}

TEST_F(PnjTest, ScenesOfZonesTwentyFiftySixAndOneFortyAreKeptOnReEntry) {
    // Zone 81 is the counter-example: there revie restores both the starting x of 100 and the
    // life, which the other three leave as the scene set them.
    for (int z : {20, 56, 140, 81}) {
        zone(z, 320, 240, 200, 200);
        Pnj* p = ajoute(1, 100, 100);
        p->setX(60);
        p->setVie(0);
        jeu->getPnj()->revie();
        const bool garde = z != 81;
        EXPECT_EQ(p->getX(), garde ? 60 : 100) << z;
        EXPECT_EQ(p->getVie(), garde ? 0 : 1) << z;
    }
}

TEST_F(PnjTest, ScriptedWalkWaitsForTheHeroThenPassesHimSoTheSceneEnds) {
    zone(140, 320, 240, 100, 118);
    joueur()->setCoffre(15, 26, 1);
    Pnj* p = ajoute(52, 100, 100);
    p->setTypeIA(0); // no wandering on top of the scene
    for (int i = 0; i < 40; i++)
        frame();
    EXPECT_EQ(p->getY(), 102); // held up by the hero below
    // The test does not move the hero after the first loop, so reaching life 0 means the walk got
    // past him. The limit of 400 turns a stuck walk into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 400 && p->getVie() != 0; i++)
        frame();
    EXPECT_EQ(p->getVie(), 0); // walked down, right, down and left the room
    EXPECT_EQ(p->getX(), 152);
}

// The host of the dice game in zone 58 stops the dice one by one. A die
// shows the face set here; its life script stops it at once (second counter 1).
class DesTest : public PnjTest {
  protected:
    // Bare pointers to entries of the enemy list, so fin empties this together with the lists.
    std::vector<Ennemi*> des;

    void SetUp() override {
        PnjTest::SetUp();
        zone(58, 320, 1440, 200, 1400);
    }
    Ennemi* de(int x, int y, int face) {
        jeu->ajouteEnnemi(125, x, y, false);
        Ennemi* e = static_cast<Ennemi*>(jeu->getEnnemi()->getLast());
        // The counter holds the face from 0, so face 6 is stored as 5.
        e->setSpecial(1, face - 1);
        des.push_back(e);
        return e;
    }
    // Frames until the host has stopped n dice.
    void lance(int n) {
        // Remembers which dice were stopped beforehand, such as the player's die in the first
        // test, so that only new stops are counted.
        std::vector<bool> arrete;
        for (Ennemi* e : des)
            arrete.push_back(e->getSpecial(2) != 0);
        int k = 0;
        for (int i = 0; i < 400 && k < n; i++) {
            frame();
            for (size_t d = 0; d < des.size(); d++)
                if (!arrete[d] && des[d]->getSpecial(2) != 0) {
                    arrete[d] = true;
                    k++;
                }
        }
        ASSERT_EQ(k, n);
        // One more draw lets the host act with the last die already stopped.
        frame();
    }
    void fin() {
        jeu->setText(false);
        jeu->videListes();
        des.clear();
    }
};

TEST_F(DesTest, HostThrowOfTwelveOrMoreEndsTheGameAtOnce) {
    struct Cas {
        int faces[3];
        int drapeau, tour;
        bool relance;
    };
    // The throws add up to 13, 11 and 18. Only 11 stays below twelve: the flag remains 1, the turn
    // goes to 3 and the player's die is set rolling again, its special 2 back at 0.
    const Cas cas[] = {{{6, 6, 1}, 3, 4, false}, {{2, 3, 6}, 1, 3, true}, {{6, 6, 6}, 3, 4, false}};
    for (const Cas& c : cas) {
        joueur()->setCoffre(12, 13, 1);
        Pnj* hote = ajoute(6, 60, 1250);
        for (int i = 0; i < 3; i++)
            de(40 + 20 * i, 1220, c.faces[i]);
        Ennemi* joueurDe = de(200, 1220, 1);
        joueurDe->setSpecial(2, 1);
        lance(3);
        EXPECT_EQ(hote->getTour(), c.tour);
        EXPECT_EQ(joueur()->getCoffre(12, 13), c.drapeau);
        EXPECT_EQ(joueurDe->getSpecial(2) == 0, c.relance);
        fin();
    }
}

TEST_F(DesTest, ThePlayersFourDiceWinOnTheFlagsFaceElseCostMorkanGold) {
    struct Cas {
        int drapeau;
        int faces[4];
        int resultat, morkan;
    };
    // Flag 1 wins with the two 1s of the first throw and leaves 2; the second throw has no 1 and
    // leaves 3. Under flag 4 neither throw shows a 4, so both lose, and the gold changes by 0 and
    // -30. A loss can thus still cost nothing.
    const Cas cas[] = {{1, {3, 1, 5, 1}, 2, 0},
                       {1, {3, 2, 5, 3}, 3, 10 - 20},
                       {4, {3, 6, 5, 2}, 3, 60 - 60},
                       {4, {3, 2, 1, 2}, 3, 30 - 60}};
    for (const Cas& c : cas) {
        // This map replaces the 320 by 1440 one of SetUp, which is too narrow for a hero and dice
        // at x 1700.
        zone(58, 1920, 1200, 1700, 1100);
        joueur()->setMorkanMax(99);
        joueur()->setMorkan(90);
        const int avant = joueur()->getBoostMorkan();
        joueur()->setCoffre(12, 13, c.drapeau);
        // Held still beforehand, so that the check below proves the host lets him go.
        joueur()->setImmo(true);
        ajoute(6, 1650, 1000, S, 77);
        for (int i = 0; i < 4; i++)
            de(1700 + 20 * i, 1000, c.faces[i]);
        lance(4);
        EXPECT_EQ(joueur()->getCoffre(12, 13), c.resultat);
        EXPECT_EQ(joueur()->getBoostMorkan() - avant, c.morkan);
        EXPECT_FALSE(joueur()->getImmo());
        EXPECT_EQ(jeu->getTexte()->getId(), 77);
        fin();
    }
}
