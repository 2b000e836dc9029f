#include "MondeTestSupport.h"

class Camera : public JeuFixture {
  protected:
    // Outdoor zone 7 (the room is the whole map) of the given size.
    void dehors(int w, int h) {
        carte(79, carteUnie(320, 240, 2));
        carte(7, carteUnie(w, h, 2));
        demarre();
        jeu->setNewZone(7);
        jeu->setNewX(0);
        jeu->setNewY(0);
        jeu->setNewDir(-1);
        jeu->finZone();
        ASSERT_EQ(jeu->getZone(), 7);
    }
    std::pair<int, int> vue(int x, int y, int vh = 0, int vv = 0) {
        joueur()->setX(x);
        joueur()->setY(y);
        jeu->setVueHorz(vh);
        jeu->setVueVert(vv);
        jeu->scrolling();
        return {jeu->getPhg(0), jeu->getPhg(1)};
    }
};

TEST_F(Camera, ClampsToARoomWiderThanTheScreen) {
    dehors(640, 480);
    using P = std::pair<int, int>;
    EXPECT_EQ(vue(400, 300), P(248, 196));
    EXPECT_EQ(vue(10, 10), P(0, 0));
    EXPECT_EQ(vue(630, 470), P(320, 240));
    // Look-around offsets move the camera, still within the room.
    EXPECT_EQ(vue(400, 300, 50, -30), P(298, 166));
    EXPECT_EQ(vue(400, 300, 200, -300), P(320, 0));
}

TEST_F(Camera, InARoomNarrowerThanTheScreenTheRightAndBottomBoundsWin) {
    dehors(160, 128);
    EXPECT_EQ(vue(50, 50), std::make_pair(160 - 320, 128 - 240));
    // Drawing from a camera left of and above the grid stays inside it.
    int phg[2] = {jeu->getPhg(0), jeu->getPhg(1)};
    monde()->drawSol(ecran.get(), phg);
    monde()->drawAir(ecran.get(), phg);
}

TEST_F(Camera, IndoorsTheRoomIsTheScreenHoldingTheHero) {
    carte(79, carteUnie(960, 720, 2));
    demarre();
    place(400, 300);
    EXPECT_EQ(monde()->regionValue(0), 320);
    EXPECT_EQ(monde()->regionValue(1), 240);
    EXPECT_EQ(monde()->regionValue(2), 640);
    EXPECT_EQ(monde()->regionValue(3), 480);
    EXPECT_EQ(vue(400, 300, 100, 100), std::make_pair(320, 240));
}
