/*
 * Checks what the hero can do to the ground and things around him, and compares the box walking
 * test with a pixel by pixel answer. The tests share a fixture that writes a map, starts a game on
 * it and puts the hero at (96, 96). A typical test turns him with pose, writes a cell where he
 * reaches with cellule, calls a method of the game, then reads the map, the hero, the text box or
 * the sounds. That state lasts from one table row to the next, so the loops put back what the next
 * row depends on.
 */
#include "JeuTerrain.h"
#include "Audio.h"
#include "Caisse.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Texte.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A new game in zone 79 on a free floor wide enough for the cart's rail
// columns, the hero at (96, 96) with the sound player listening.
class Terrain : public JeuFixture {
  protected:
    Audio audio;

    void SetUp() override {
        // The map has to be written before init, which loads zone 79. Its 960 by 480 pixels make
        // 60 columns by 30 rows, enough for rail column 51 used below.
        carte(79, carteUnie(960, 480, 1));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
        place(96, 96);
    }
    void pose(int x, int y, Direction d) {
        joueur()->setX(x);
        joueur()->setY(y);
        joueur()->setDirection(d);
    }
    // Ground t with walk code m and content c in the cell of pixel (x, y).
    void cellule(int x, int y, int t, int m = 1, int c = 0) {
        // setValeur takes pixels but setContenu takes cell indices, hence the division: pixel
        // (104, 101) is in cell 104 / 16 = 6, 101 / 16 = 6.
        monde()->setValeur(x, y, t, -1, m, c);
        monde()->setContenu(x / 16, y / 16, c);
    }
    // Counts the live carts by walking the projectile chain from the node after its head. A
    // removed cart may still be linked with its life at 0, so the life has to be tested as well as
    // the kind.
    int nbWagons() {
        int n = 0;
        for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
            if (p->getId() == 42 && p->getVie() > 0) n++;
        return n;
    }
};

// The lifting point is (8, 5) up, (8, 26) down, (-3, 16) left, (18, 16) right.
const struct {
    Direction d;
    // The offsets are already added to a hero at (96, 96): up is 96 + 8, 96 + 5. The points fall
    // in four different cells, (6, 6), (6, 7), (5, 7) and (7, 7), so a tile at one cannot answer
    // for another.
    int x, y;
} DEVANT[] = {{N, 104, 101}, {S, 104, 122}, {W, 93, 112}, {E, 114, 112}};

// ----------------------------------------------------------------- lifting

TEST_F(Terrain, LiftableTilesByLevel) {
    struct Cas {
        // niveau is the lowest level that lifts the tile, and -1 means that none of the three
        // levels does. Tile 32 with 1 must fail at level 0 and pass at 1 and 2.
        int tile, niveau;
    };
    const Cas cas[] = {{30, 0},   {31, 0},   {33, 0},   {37, 0},    {193, 0},  {1341, 0},
                       {4402, 0}, {32, 1},   {35, 1},   {191, 1},   {1686, 1}, {3088, 1},
                       {3091, 1}, {4401, 1}, {38, 2},   {39, 2},    {192, 2},  {1213, 2},
                       {1687, 2}, {3970, 2}, {3973, 2}, {3997, 2},  {4403, 2}, {26, -1},
                       {29, -1},  {40, -1},  {303, -1}, {3087, -1}, {3092, -1}};
    for (const Cas& c : cas) {
        cellule(104, 101, c.tile);
        for (int niveau = 0; niveau <= 2; niveau++)
            EXPECT_EQ(jeu->isRamassable(104, 101, niveau) != 0, c.niveau >= 0 && niveau >= c.niveau)
                << c.tile << " at level " << niveau;
    }
}

TEST_F(Terrain, EachLiftableLeavesItsTileAndGivesItsKind) {
    struct Cas {
        int tile, porte, laisse; // -1: the tile stays, walk code too
    };
    const Cas cas[] = {
        {30, 1, 40},   {31, 2, 40},     {32, 3, 41},     {33, 4, 42},     {34, 4, 43},
        {35, 3, 44},   {36, 4, 45},     {37, 5, 44},     {38, 6, 41},     {39, 6, 44},
        {191, 3, 46},  {192, 6, 46},    {193, 4, 47},    {1213, 7, 44},   {1341, 4, 1342},
        {1686, 5, 46}, {1687, 7, 46},   {3088, 8, -1},   {3090, 8, -1},   {3970, 9, -1},
        {3972, 9, -1}, {3997, 9, 3804}, {4401, 3, 4404}, {4402, 4, 4405}, {4403, 6, 4404},
    };
    // Item 8 holds the lifting level; 2 is what the heaviest tiles of the table ask for, such as
    // 38 or 4403.
    joueur()->trouveObjet(8, 2);
    for (const auto& p : DEVANT)
        for (const Cas& c : cas) {
            pose(96, 96, p.d);
            // The lift before may have changed this cell, so tile and walk code are written again.
            // Tile 30 must then become 40 with walk code 0, while 3088, marked -1, keeps its tile
            // and walk code 1.
            cellule(p.x, p.y, c.tile, 1);
            // After the first row the last sound is 34 already, so the count is compared too: it
            // shows that this lift asked for one more sound.
            const int sons = audio.getNbSonsDemandes();
            EXPECT_EQ(jeu->enleve(), c.porte) << c.tile;
            EXPECT_EQ(monde()->motifValue(p.x, p.y), c.laisse < 0 ? c.tile : c.laisse) << c.tile;
            EXPECT_EQ(monde()->murValue(p.x, p.y), c.laisse < 0 ? 1 : 0) << c.tile;
            EXPECT_EQ(audio.getDernierSon(), 34);
            EXPECT_EQ(audio.getNbSonsDemandes(), sons + 1);
        }
}

TEST_F(Terrain, APotIsLiftedOnceAndTheHeroCarriesIt) {
    Joueur* j = joueur();
    pose(96, 96, N);
    cellule(104, 101, 30);
    // ramasse starts the lifting pose; the tile changes later, while the pose is being drawn.
    jeu->ramasse();
    ASSERT_EQ(j->getTypeAnim(), 17);
    for (int k = 0; k < 4; k++) {
        // The pose advances with the fake clock, so time has to pass before each draw. Four steps
        // of 41 are enough for the tile to have changed, and five more reach the carrying pose 18.
        fakeClock().advance(41);
        j->draw(ecran.get());
    }
    EXPECT_EQ(monde()->motifValue(104, 101), 40);
    EXPECT_EQ(monde()->murValue(104, 101), 0);
    for (int k = 0; k < 5; k++) {
        fakeClock().advance(41);
        j->draw(ecran.get());
    }
    EXPECT_EQ(j->getTypeAnim(), 18);
    // Nothing is left to lift there.
    j->setTypeAnim(0);
    // The cell now holds tile 40, which cannot be lifted, so the resting pose stays and enleve
    // returns 0.
    jeu->ramasse();
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(jeu->enleve(), 0);
}

TEST_F(Terrain, HeavyThingsGiveTheStrainPoseAndStayPut) {
    struct Cas {
        int tile, niveau, anim;
    };
    // Pose 17 means that the lift begins, 16 that the tile is too heavy for this level, and 0 that
    // it is nothing to lift. Tile 38 needs level 2, so levels 0, 1 and 2 give 16, 16 and 17.
    const Cas cas[] = {
        {38, 0, 16},   {38, 1, 16}, {38, 2, 17}, {32, 0, 16},   {32, 1, 17},
        {3970, 1, 16}, {30, 0, 17}, {26, 2, 0},  {4403, 0, 16},
    };
    Joueur* j = joueur();
    for (const Cas& c : cas) {
        pose(96, 96, S);
        cellule(104, 122, c.tile);
        // The level also goes down between rows, as from 38 at level 2 to 32 at level 0, so the
        // new value has to replace the old one even when it is lower.
        j->trouveObjet(8, c.niveau);
        j->setTypeAnim(0);
        jeu->ramasse();
        EXPECT_EQ(j->getTypeAnim(), c.anim) << c.tile << " at level " << c.niveau;
        // The tile is unchanged even in the rows that give 17, because no frame has been drawn
        // yet.
        EXPECT_EQ(monde()->motifValue(104, 122), c.tile);
    }
}

TEST_F(Terrain, OnlyTheTileInFrontIsLifted) {
    Joueur* j = joueur();
    for (const auto& p : DEVANT) {
        for (const auto& q : DEVANT)
            cellule(q.x, q.y, q.d == p.d ? 30 : 1, 0);
        // The pot was written with walk code 0, so a tile need not be a wall to be lifted.
        pose(96, 96, p.d);
        j->setTypeAnim(0);
        jeu->ramasse();
        EXPECT_EQ(j->getTypeAnim(), 17) << p.d;
        EXPECT_EQ(jeu->enleve(), 1) << p.d;
        for (const auto& q : DEVANT)
            EXPECT_EQ(monde()->motifValue(q.x, q.y), q.d == p.d ? 40 : 1) << p.d << q.d;
    }
}

TEST_F(Terrain, ALiftedThingOverAHoleOpensAPit) {
    pose(96, 96, N);
    // Content -1 is the hole under the pot; it makes the lift leave tile 25 instead of 40.
    cellule(104, 101, 30, 1, -1); // cell (6, 6)
    EXPECT_EQ(jeu->enleve(), 1);
    EXPECT_EQ(monde()->motifValue(104, 101), 25);
    // The cell's quarters and the ring round them are pits.
    for (int qi = 11; qi <= 14; qi++)
        for (int qj = 11; qj <= 14; qj++)
            EXPECT_EQ(monde()->murValue(qi * 8, qj * 8), -1) << qi << "," << qj;
    // Cell 6 covers quarters 12 and 13, and the ring adds 11 and 14. Quarters 10 and 15 are the
    // first ones beyond and must keep walk code 0.
    EXPECT_EQ(monde()->murValue(10 * 8, 12 * 8), 0);
    EXPECT_EQ(monde()->murValue(12 * 8, 15 * 8), 0);
}

TEST_F(Terrain, InADungeonALiftedThingRevealsTheSwitchUnderIt) {
    carte(46, carteUnie(640, 480, 1));
    va(46, 96, 96);
    // Pairs of content and the tile shown after the lift. Content 52 reveals nothing, so it ends
    // as the plain 40.
    const int cas[][2] = {{51, 1005}, {50, 1004}, {71, 2950}, {70, 2951}, {52, 40}};
    for (const auto& c : cas) {
        pose(96, 96, N);
        cellule(104, 101, 30, 1, c[0]);
        EXPECT_EQ(jeu->enleve(), 1);
        EXPECT_EQ(monde()->motifValue(104, 101), c[1]) << c[0];
        EXPECT_EQ(monde()->murValue(104, 101), 0);
        EXPECT_EQ(monde()->contenuValue(104, 101), c[0]);
    }
    // Outside a dungeon the content hides nothing.
    va(79, 96, 96);
    cellule(104, 101, 30, 1, 51);
    EXPECT_EQ(jeu->enleve(), 1);
    EXPECT_EQ(monde()->motifValue(104, 101), 40);
}

TEST_F(Terrain, Zone27OpensItsPitOnlyAfterTheFiveLiftsInOrder) {
    carte(27, carteUnie(2240, 960, 1));
    va(27, 96, 96);
    joueur()->trouveObjet(8, 2);
    // Lifting down from the cell above each puzzle cell.
    auto leve = [&](int i, int j) {
        // Undoes the downward lifting offset (8, 26). For cell (51, 49) the hero stands at (816,
        // 758) and lifts at (824, 784), the pixel written on the next line.
        pose(i * 16, j * 16 - 26, S);
        cellule(i * 16 + 8, j * 16, 30);
        return jeu->enleve();
    };
    leve(51, 49); // before the puzzle: a plain pot
    EXPECT_EQ(monde()->motifValue(51 * 16, 49 * 16), 40);
    leve(68, 32); // out of order: nothing
    EXPECT_EQ(monde()->getUtile(), 0);
    // getUtile counts the lifts made in the right order. Cell (68, 32) is the second step, so
    // lifting there first left the count at 0. When the count reaches 5, a lift at (51, 49) opens
    // the pit.
    const int ordre[][2] = {{42, 25}, {68, 32}, {48, 25}, {58, 32}, {41, 41}};
    for (int k = 0; k < 5; k++) {
        leve(ordre[k][0], ordre[k][1]);
        EXPECT_EQ(monde()->getUtile(), k + 1);
    }
    EXPECT_EQ(leve(51, 49), 1);
    EXPECT_EQ(monde()->motifValue(51 * 16, 49 * 16), 194);
    EXPECT_EQ(audio.getDernierSon(), 34);
    // Cell (51, 49) covers quarters 102 to 103 by 98 to 99, and the ring widens this to 101 to 104
    // by 97 to 100.
    for (int qi = 101; qi <= 104; qi++)
        for (int qj = 97; qj <= 100; qj++)
            EXPECT_EQ(monde()->murValue(qi * 8, qj * 8), -1) << qi << "," << qj;
}

// ---------------------------------------------------- reading and talking

TEST_F(Terrain, ASignIsReadFromBelowOnly) {
    // The reading point up is (8, 3), two pixels above the lifting point.
    for (const auto& p : DEVANT) {
        // Closes the box of the facing before, so that getText tells what this call of lire did.
        jeu->setText(false);
        const int y = p.d == N ? 99 : p.y;
        cellule(p.x, y, 33, 1, 1367);
        pose(96, 96, p.d);
        jeu->lire();
        EXPECT_EQ(jeu->getText(), p.d == N) << p.d;
        if (p.d == N) {
            EXPECT_EQ(jeu->getTexte()->getId(), 1367);
        }
        cellule(p.x, y, 1, 0);
    }
}

TEST_F(Terrain, ASignNeedsAWallAndAText) {
    struct Cas {
        int tile, mur, contenu;
        bool lu;
    };
    // Each refused row breaks one condition: walk code 0, content 0, or a tile that is no sign, as
    // 30 and 159. Walk code 2 serves as a wall just like 1.
    const Cas cas[] = {
        {33, 1, 2, true},  {2384, 2, 2, true}, {6666, 1, 2, true}, {33, 0, 2, false},
        {33, 1, 0, false}, {30, 1, 2, false},  {159, 1, 2, false},
    };
    for (const Cas& c : cas) {
        jeu->setText(false);
        pose(96, 96, N);
        cellule(104, 99, c.tile, c.mur, c.contenu);
        jeu->lire();
        EXPECT_EQ(jeu->getText(), c.lu) << c.tile;
    }
}

TEST_F(Terrain, ACharacterInFrontSaysItsMessage) {
    jeu->ajoutePnj(1, 80, 100, 2, S);
    Pnj* p = jeu->getPnj()->getSuivant();
    // The base is set by hand so that the edges of the area are known: 16 pixels wide from x = 80,
    // and ending before y = 100 + 8 + 16 = 124.
    SDL_Rect* b = p->getZoneBase()->getZone();
    b->x = 0;
    b->y = 8;
    b->w = 16;
    b->h = 16;
    pose(96, 96, W); // reads at (93, 112), inside (80..95, 100..123)
    jeu->lire();
    EXPECT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 2);

    // Out of its area, or with nothing to say: no box.
    jeu->setText(false);
    // The reading point moves along to x = 100 - 3 = 97, past the area's last column 95.
    pose(100, 96, W);
    jeu->lire();
    EXPECT_FALSE(jeu->getText());
    p->setMessage(0);
    // He is back within reach, so message 0 is what keeps the box shut this time.
    pose(96, 96, W);
    jeu->lire();
    EXPECT_FALSE(jeu->getText());
}

// ------------------------------------------------------------------ chests

TEST_F(Terrain, AChestOpensAndRaisesWhatItHolds) {
    pose(96, 96, N);
    // The content is the id of the find: 947 must come back as the text and as the item raised,
    // and the cell's content then drops to 0.
    cellule(104, 99, 303, 1, 947);
    jeu->lire();
    EXPECT_EQ(monde()->motifValue(104, 99), 304);
    EXPECT_EQ(monde()->murValue(104, 99), 1);
    EXPECT_EQ(monde()->contenuValue(104, 99), 0);
    EXPECT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 947);
    EXPECT_EQ(joueur()->getTrouve(), 947);
    EXPECT_EQ(audio.getDernierSon(), 19);

    // Opened: nothing more to find.
    jeu->setText(false);
    // Both traces of the first find are cleared, so that a second one would show.
    joueur()->setTrouve(0);
    jeu->lire();
    EXPECT_FALSE(jeu->getText());
    EXPECT_EQ(joueur()->getTrouve(), 0);
}

TEST_F(Terrain, AChestOpensOnlyFromBelow) {
    for (Direction d : {S, W, E}) {
        pose(96, 96, d);
        int dx, dy;
        // pointLire fills dx and dy with the reading offset of this facing. The chest thus lies
        // where lire looks, and it is the facing that refuses it.
        pointLire(d, dx, dy);
        cellule(96 + dx, 96 + dy, 303, 1, 947);
        jeu->lire();
        EXPECT_EQ(monde()->motifValue(96 + dx, 96 + dy), 303) << d;
        EXPECT_FALSE(jeu->getText()) << d;
    }
}

TEST_F(Terrain, TheLockedChestShowsItsTextAndStaysShut) {
    pose(96, 96, N);
    cellule(104, 99, 303, 1, 436);
    // The second round shows that reading did not use up the content: the text comes again and the
    // tile is still 303.
    for (int k = 0; k < 2; k++) {
        jeu->setText(false);
        jeu->lire();
        EXPECT_EQ(jeu->getTexte()->getId(), 436);
        EXPECT_EQ(monde()->motifValue(104, 99), 303);
        EXPECT_EQ(joueur()->getTrouve(), 0);
    }
}

TEST_F(Terrain, TheChestGameOpensAllNineChests) {
    struct Cas {
        int contenu, texte;
    };
    // contenu is what the middle chest holds and texte the id then shown. An empty middle chest
    // gives 437.
    const Cas cas[] = {{0, 437}, {3, 3}, {39, 39}};
    jeu->ajoutePnj(1, 0, 0, 5, S);
    for (const Cas& c : cas) {
        for (int x = 96; x <= 160; x += 32)
            for (int y = 96; y <= 160; y += 32)
                cellule(x, y, 303, 1, c.contenu == 0 ? 0 : 947);
        // Replaces the middle chest of the three by three grid. With 3 and 39 its neighbours hold
        // 947, so the text has to come from the chest in front of the hero and not from one opened
        // along with it.
        cellule(128, 128, 303, 1, c.contenu);
        // The round before turned the message into 433, so it is put back to 5 to make the change
        // visible again.
        jeu->getPnj()->getSuivant()->setMessage(5);
        pose(120, 132, N); // reads at (128, 135)
        jeu->lire();
        for (int x = 96; x <= 160; x += 32)
            for (int y = 96; y <= 160; y += 32) {
                EXPECT_EQ(monde()->motifValue(x, y), 304) << c.contenu;
                EXPECT_EQ(monde()->contenuValue(x, y), 0) << c.contenu;
            }
        EXPECT_EQ(jeu->getTexte()->getId(), c.texte);
        EXPECT_EQ(jeu->getPnj()->getSuivant()->getMessage(), 433);
    }
    // Read after the three rounds: the finds have to reach the hero's own records, and gem 161,
    // next to the one gained, stays at 0.
    EXPECT_EQ(joueur()->getCoeur(28), 1);
    EXPECT_EQ(joueur()->getGemme(160), 1);
    EXPECT_EQ(joueur()->getGemme(161), 0);
}

TEST_F(Terrain, FindingOpensTheTextRaisesTheItemAndPlaysItsSound) {
    jeu->trouve(945);
    EXPECT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 945);
    EXPECT_EQ(joueur()->getTrouve(), 945);
    EXPECT_EQ(audio.getDernierSon(), 19);
}

// ------------------------------------------------------ pushing, pickups

TEST_F(Terrain, PushingABlockPlansOneTileAndUsesAPush) {
    jeu->ajouteCaisse(1, 96, 144, 1, 1);
    Caisse* c = jeu->getCaisse()->getSuivant();
    // The block starts at x = 96, so a push at 90 does not touch it.
    EXPECT_EQ(jeu->pousse(90, 150, E), 0); // not on the block
    EXPECT_EQ(jeu->pousse(100, 150, E), 1);
    EXPECT_EQ(c->getGlisseX(), 16);
    EXPECT_EQ(c->getNombre(), 0);
    EXPECT_EQ(audio.getDernierSon(), 39);
    EXPECT_EQ(jeu->pousse(100, 150, E), 0); // sliding, and no push left
}

TEST_F(Terrain, APushIntoAWallUsesNoPush) {
    jeu->ajouteCaisse(1, 96, 144, -1, 1);
    Caisse* c = jeu->getCaisse()->getSuivant();
    // The wall goes into the cell right above the block: 144 - 16 = 128.
    monde()->setValeur(96, 128, 630, 1);
    const int sons = audio.getNbSonsDemandes();
    // The result is 1 although nothing slides, so it does not tell by itself that the block moves;
    // the planned slide does.
    EXPECT_EQ(jeu->pousse(100, 150, N), 1);
    EXPECT_EQ(c->getGlisseY(), 0);
    EXPECT_EQ(audio.getNbSonsDemandes(), sons);
    EXPECT_EQ(jeu->pousse(100, 150, S), 1);
    EXPECT_EQ(c->getGlisseY(), 16);
    // A count of -1 is not used up: it is still -1 after a push that worked, where a count of 1
    // drops to 0.
    EXPECT_EQ(c->getNombre(), -1);
}

TEST_F(Terrain, PickupsUnderTheShrunkBoxAreTaken) {
    struct Cas {
        int x, y;
        bool pris;
    };
    // The box (96, 104, 16, 16) against a 16 by 17 pickup.
    const Cas cas[] = {
        {96, 104, true}, {109, 104, true}, {110, 104, false}, {83, 104, true},  {82, 104, false},
        {96, 90, true},  {96, 89, false},  {96, 113, true},   {96, 114, false},
    };
    // The rows show a box shrunk by 2 pixels at the left, right and top and by 6 at the bottom. A
    // pickup at x = 110 overlaps columns 110 and 111 of the full box and is missed; at y = 114 it
    // overlaps rows 114 to 119 and is missed too.
    for (const Cas& c : cas) {
        jeu->ajouteObjet(4, c.x, c.y, 0, 0);
        Objet* o = static_cast<Objet*>(jeu->getObjet()->getLast());
        jeu->testRamasse(96, 104, 16, 16);
        EXPECT_EQ(o->getVie(), c.pris ? 0 : 1) << c.x << "," << c.y;
        // A missed pickup is still alive, so it is ended here before the next row adds its own.
        o->setVie(0);
    }
}

// ------------------------------------------------------------ boat and cart

TEST_F(Terrain, TheBoatIsBoardedWithItsItemAndLeftAtALanding) {
    Joueur* j = joueur();
    pose(208, 96, E);
    monde()->setValeur(208, 104, 1652, 0); // column 13: station 5
    jeu->monteBarque(208, 96);
    EXPECT_EQ(j->getTypeAnim(), 0); // without item 30
    j->trouveObjet(30, 1);
    jeu->monteBarque(208, 96);
    EXPECT_EQ(j->getTypeAnim(), 27);
    EXPECT_EQ(j->getDirection(), S);

    monde()->setValeur(512, 104, 540, 0); // column 32: station 4
    jeu->descendBarque(512, 80);          // not over the landing
    EXPECT_EQ(j->getTypeAnim(), 27);
    jeu->descendBarque(512, 96);
    EXPECT_EQ(j->getTypeAnim(), 0);
    EXPECT_EQ(j->getPosBarque(), 4);

    // Neither when hurt, nor when off the boat.
    j->setTypeAnim(20);
    jeu->monteBarque(208, 96);
    EXPECT_EQ(j->getTypeAnim(), 20);
    j->setTypeAnim(0);
    jeu->descendBarque(512, 96);
    EXPECT_EQ(j->getPosBarque(), 4);
}

TEST_F(Terrain, BoatStationsByColumn) {
    // Pairs of column and station. A column without a landing gives 0, even beside one, as 14 next
    // to 13 or 104 next to 105.
    const int cas[][2] = {{13, 5}, {32, 4}, {50, 3}, {76, 2}, {105, 1}, {0, 0}, {14, 0}, {104, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(stationBarque(c[0]), c[1]) << c[0];
}

TEST_F(Terrain, TheCartStartsOnlyAtItsStation) {
    struct Cas {
        int colonne, station, x, y;
    };
    const Cas cas[] = {{29, 2, 484, 72}, {51, 1, 796, 344}, {28, 0, 468, 360}};
    Joueur* j = joueur();
    for (const Cas& c : cas) {
        // For column 29 the rail cell starts at 464 and the hero stands at 460, so his left edge
        // is still in column 28, which is another station. The column cannot be taken from his
        // left edge alone.
        const int x = c.colonne * 16 - 4, y = 200;
        monde()->setValeur(c.colonne * 16, y + 16, 2348, 0);
        // First the cart is at some other station, (2 + 1) % 3 = 0 for station 2, and boarding has
        // to be refused.
        j->setPosWagon((c.station + 1) % 3);
        pose(x, y, N);
        jeu->monteWagon(x, y);
        EXPECT_EQ(j->getTypeAnim(), 0) << c.colonne;
        EXPECT_FALSE(j->getImmo());

        j->setPosWagon(c.station);
        jeu->descendWagon(); // not riding: nothing
        EXPECT_EQ(nbWagons(), 0);
        // Parks a cart at the station. Boarding must take it away again, so the count goes from 1
        // to 0.
        monde()->wagon(c.station, true);
        EXPECT_EQ(nbWagons(), 1);
        jeu->monteWagon(x, y);
        EXPECT_EQ(j->getTypeAnim(), 28) << c.colonne;
        EXPECT_TRUE(j->getImmo());
        EXPECT_EQ(j->getX(), c.x);
        EXPECT_EQ(j->getY(), c.y);
        EXPECT_EQ(j->getDirection(), E);
        EXPECT_EQ(nbWagons(), 0);
        // The next row expects pose 0 and a free hero, so the ride is ended by hand.
        j->setTypeAnim(0);
        j->setImmo(false);
    }
}

TEST_F(Terrain, TheCartLeavesTheHeroAtItsStation) {
    struct Cas {
        int station, x, y;
        Direction d;
    };
    const Cas cas[] = {{1, 832, 344, E}, {2, 448, 72, W}, {0, 432, 360, W}};
    Joueur* j = joueur();
    for (const Cas& c : cas) {
        // Station, hold and pose 28 together make up a ride, set here without boarding.
        j->setPosWagon(c.station);
        j->setImmo(true);
        j->setTypeAnim(28);
        jeu->descendWagon();
        EXPECT_EQ(j->getX(), c.x);
        EXPECT_EQ(j->getY(), c.y);
        EXPECT_EQ(j->getDirection(), c.d);
        EXPECT_FALSE(j->getImmo());
        EXPECT_EQ(j->getTypeAnim(), 0);
        EXPECT_EQ(nbWagons(), 1);
        // Takes away the parked cart, which the next row would otherwise count along with its own.
        monde()->wagon(0, false);
    }
}

TEST_F(Terrain, TheCartElsewhereOnTheRailsHoldsTheHeroWhereHeIs) {
    Joueur* j = joueur();
    monde()->setValeur(160, 120, 2348, 0); // column 10
    pose(152, 96, N);
    // Column 10 is none of the stations 28, 29 and 51, so the hero is held without being moved to
    // a starting point.
    jeu->monteWagon(152, 96);
    EXPECT_EQ(j->getTypeAnim(), 28);
    EXPECT_EQ(j->getX(), 152);
    EXPECT_TRUE(j->getImmo());
    // Dead: never.
    j->setTypeAnim(0);
    // Pose and hold are left from the first boarding; with both cleared, it is his life of 0 that
    // refuses the second.
    j->setImmo(false);
    j->setVie(0);
    jeu->monteWagon(152, 96);
    EXPECT_FALSE(j->getImmo());
}

} // namespace

// ----------------------------------------------------------------- walking boxes

namespace {

// The box answers as their definition: every pixel of the box walkable.
bool chaquePixel(Jeu& jeu, int x, int y, int w, int h, int through) {
    // Asks about w * h single pixels and stops at the first blocked one. It has no shortcut for
    // whole boxes, which makes it a fit measure for isNotFull.
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (!jeu.isMarchable(i, j, 1, 1, through, 0)) return false;
    return true;
}

} // namespace

// Every walk code in a patchwork of quarters, a live and a broken block, and
// boxes of every size at every offset, across quarter, block and room edges and
// below zero:
// the box test gives the per-pixel answer.
TEST_F(Terrain, ABoxIsWalkableExactlyWhenEachOfItsPixelsIs) {
    const int codes[] = {0, 13, 14, -1, 12, 1, 2, 7};
    // A quarter gets a code where i * 7 + j * 3 is a multiple of 5, one in five along a row. For i
    // = 6, j = 1 the sum is 45 and codes[7] gives 7. The 42 by 32 quarters span 336 by 256 pixels,
    // past the room edges at 320 and 240.
    for (int i = 0; i < 42; i++)
        for (int j = 0; j < 32; j++)
            monde()->setMurs(i, j, (i * 7 + j * 3) % 5 == 0 ? codes[(i + j) % 8] : 0);
    jeu->ajouteCaisse(1, 40, 20, -1, 1);
    jeu->ajouteCaisse(6, 60, 60, -1, 1);
    jeu->getCaisse()->getSuivant()->getSuivant()->fond(); // an ice block melted
    // The samples below lie around these two edges, x from 290 to 325 and y from 215 to 243. With
    // another room size they would miss them.
    ASSERT_EQ(monde()->regionValue(2), 320);
    ASSERT_EQ(monde()->regionValue(3), 240);
    std::vector<int> xs, ys;
    for (int x = -3; x < 96; x += 3)
        xs.push_back(x);
    for (int x = 290; x < 326; x += 5)
        xs.push_back(x);
    for (int y = -2; y < 96; y += 5)
        ys.push_back(y);
    for (int y = 215; y < 246; y += 4)
        ys.push_back(y);
    int differents = 0, libres = 0, total = 0;
    for (int w : {1, 3, 8, 16, 17})
        for (int h : {1, 8, 13, 16})
            for (int x : xs)
                for (int y : ys)
                    for (int through : {0, 1}) {
                        const bool attendu = chaquePixel(*jeu, x, y, w, h, through);
                        differents += jeu->isNotFull(x, y, w, h, 1, 1, through) != attendu;
                        // The short form takes no through argument and must answer as through 0,
                        // so it is compared in those rounds alone.
                        differents += !through && jeu->isNotFull(x, y, w, h) != attendu;
                        libres += attendu;
                        total++;
                    }
    // Differences are counted over 5 * 4 * 41 * 28 * 2 = 45920 boxes and reported once.
    EXPECT_EQ(differents, 0);
    // Both answers are well represented.
    EXPECT_GT(libres, total / 10);
    EXPECT_LT(libres, total - total / 10);
}
