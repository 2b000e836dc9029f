// The world map engine: the map file, the cells, the two drawing passes with
// their animations, and the transitions between rooms and zones.
#include "CaldrithWorld.h"
#include "Ennemi.h"
#include "FakeClock.h"
#include "Joueur.h"
#include "Monde.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// The wipes and scrolls are tested through real frames drawn into this 320 by 240 software
// surface, one screen in size. The fixture owns it and frees it before the base world is torn
// down.
struct MondeWorld : CaldrithWorld {
    SDL_Surface* ecran = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
    ~MondeWorld() { SDL_FreeSurface(ecran); }
    Monde* monde() { return jeu.getMonde(); }
    Joueur* hero() { return jeu.getJoueur(); }
    // The map files must be written with carte before this call, and the hero must stand at his
    // place before changeZone, because the room is picked from his position.
    void entre(int zone, int x, int y) {
        jeu.init(1);
        hero()->setX(x);
        hero()->setY(y);
        jeu.setZone(zone);
        monde()->changeZone(zone);
    }
    // Draws until the transition flag drops or max frames have gone, and returns the number drawn.
    // A result below max therefore means the transition ended by itself, and max stops a test that
    // would otherwise loop for good.
    int frames(int max) {
        int n = 0;
        while (jeu.getTransition() && n < max) {
            fakeClock().advance(20);
            jeu.draw(ecran);
            n++;
        }
        return n;
    }
};

} // namespace

// Zone 1 is loaded first because it is larger, 960 by 1200 filled with 5, so cells left over from
// it would show once the one-screen zone 21 is in. The extra cell is column 3, row 4 in 16-pixel
// cells, that is (48, 64). Lookups take pixels, so (56, 72) and (63, 79) fall in that same cell.
TEST(Monde, TheMapFileFillsItsCellsAndClearsTheRest) {
    MondeWorld w;
    w.carte(21, 1, 1, 7, {{3, 4, 9, 1, 760, 55}});
    w.carte(1, 3, 5, 5);
    w.entre(1, 100, 100);
    EXPECT_EQ(w.monde()->motifValue(959, 1199), 5);
    w.jeu.setZone(21);
    w.monde()->changeZone(21);
    Monde* m = w.monde();
    EXPECT_EQ(m->getLargeur(), 320);
    EXPECT_EQ(m->getHauteur(), 240);
    EXPECT_EQ(m->motifValue(319, 239), 7);
    EXPECT_EQ(m->motifValue(320, 0), 0); // the rest of the grid: cleared
    EXPECT_EQ(m->motifValue(959, 1199), 0);
    EXPECT_EQ(m->motifValue(48, 64), 9);
    EXPECT_EQ(m->murValue(56, 72), 1);
    EXPECT_EQ(m->motifAirValue(48, 64), 760);
    EXPECT_EQ(m->contenuValue(63, 79), 55);
    // Outside the grid every layer answers as an empty cell.
    EXPECT_EQ(m->motifValue(-16, 5), 0);
    EXPECT_EQ(m->murValue(5600, 0), 0);
    // The upper tile stays with -1 and goes with 0.
    m->setValeur(48, 64, 12, -1, 2, 3);
    // setValeur takes the upper tile before the wall, while a cell given to carte has the wall
    // first. Here -1 is the upper tile, 2 the wall and 3 the content.
    EXPECT_EQ(m->motifAirValue(48, 64), 760);
    EXPECT_EQ(m->murValue(48, 64), 2);
    EXPECT_EQ(m->contenuValue(48, 64), 3);
    m->setValeur(48, 64, 12, 0, 0, 0);
    EXPECT_EQ(m->motifAirValue(48, 64), 0);
    // A missing map keeps the last size, with cleared cells.
    w.jeu.setZone(30);
    // No map was written for zone 30. The width stays at zone 21's 320, but the corner, which held
    // 7, must read 0.
    m->changeZone(30);
    EXPECT_EQ(m->getLargeur(), 320);
    EXPECT_EQ(m->motifValue(0, 0), 0);
}

// The same number can behave differently by layer: 760 stays still on the ground and moves in the
// air. Ground tile 1181 goes back and forth, 1181, 1182, 1183, 1182. Tiles 1305 to 1317 shift by
// whole blocks of 13: 1310 at frame 2 gives 1310 + 26 = 1336, and at frame 7 it is itself again.
TEST(Monde, TileAnimations) {
    struct Cas {
        bool air;
        int v, f, shown;
    } const cas[] = {
        {false, 1, 0, 128},     {false, 1, 2, 129},     {false, 1, 1, 1},       {false, 1, 3, 1},
        {false, 425, 0, 426},   {false, 452, 1, 454},   {false, 466, 2, 466},   {false, 543, 3, 544},
        {false, 1181, 0, 1181}, {false, 1181, 1, 1182}, {false, 1181, 3, 1182}, {false, 1181, 2, 1183},
        {false, 1305, 0, 1318}, {false, 1317, 5, 1330}, {false, 1310, 2, 1336}, {false, 1310, 7, 1310},
        {false, 453, 0, 453},   {false, 760, 0, 760},   {true, 760, 0, 763},    {true, 760, 1, 765},
        {true, 760, 2, 760},    {true, 762, 3, 764},    {true, 762, 4, 766},    {true, 1193, 0, 1194},
        {true, 1193, 2, 1194},  {true, 1193, 1, 1195},  {true, 1193, 3, 1193},  {true, 1, 0, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.air ? Monde::tuileAirAnimee(c.v, c.f) : Monde::tuileAnimee(c.v, c.f), c.shown)
            << c.v << " at " << c.f;
}

// Each 121 ms advance is just past the step, so one drawSol moves the animation by one at most. A
// stopped game holds it at 1, but a transition moves it on to 2 although the stop is still set.
TEST(Monde, TheAnimationStepsEvery120MsUnlessTheGameIsStopped) {
    MondeWorld w;
    w.carte(21, 1, 1);
    w.entre(21, 86, 24);
    int phg[2] = {0, 0};
    fakeClock().advance(121);
    w.monde()->drawSol(w.ecran, phg);
    EXPECT_EQ(w.monde()->getAnim(), 1);
    w.jeu.setStop(true);
    fakeClock().advance(121);
    w.monde()->drawSol(w.ecran, phg);
    EXPECT_EQ(w.monde()->getAnim(), 1);
    w.jeu.setTransition(true);
    fakeClock().advance(121);
    w.monde()->drawSol(w.ecran, phg);
    EXPECT_EQ(w.monde()->getAnim(), 2);
}

// A wipe inside the zone keeps the actors and shows the floor; the switch
// comes at frame 32 and the end at 64.
TEST(MondeTransitions, AWipeWithinTheZone) {
    MondeWorld w;
    w.carte(21, 1, 1);
    w.carte(12, 7, 5);
    w.entre(12, 1440, 336);
    w.jeu.ajouteEnnemi(3, 1500, 400, false);
    w.monde()->transitFull(12, 160, 320);
    EXPECT_TRUE(w.jeu.getStop());
    EXPECT_EQ(w.monde()->getNiveau(), 100);
    // One frame short of the switch, the hero must still be at his old place. The next single
    // frame moves him and the room together.
    EXPECT_EQ(w.frames(31), 31);
    EXPECT_EQ(w.hero()->getX(), 1440);
    w.frames(1);
    EXPECT_EQ(w.hero()->getX(), 160);
    EXPECT_EQ(w.monde()->regionValue(0), 0);
    EXPECT_EQ(w.frames(100), 32);
    EXPECT_FALSE(w.jeu.getTransition());
    EXPECT_FALSE(w.jeu.getStop());
    // The list's head is not an enemy itself, so a successor means the one added before the wipe
    // is still there.
    EXPECT_NE(w.jeu.getEnnemi()->getSuivant(), nullptr);
    EXPECT_EQ(w.monde()->getNiveau(), 100);
    // The floor shows for 100 frames of play.
    for (int k = 0; k < 100; k++)
        w.jeu.draw(w.ecran);
    // The clock is not advanced in this loop, so the floor display counts draws and not
    // milliseconds. The 64 frames of the wipe took nothing from its 100.
    EXPECT_EQ(w.monde()->getNiveau(), 0);
}

TEST(MondeTransitions, AWipeToAnotherZoneLoadsItAndKeepsTheHurtPose) {
    MondeWorld w;
    w.carte(21, 1, 1);
    w.carte(1, 3, 5);
    w.entre(21, 152, 213);
    w.jeu.ajouteEnnemi(3, 100, 100, false);
    w.monde()->transitFull(1, 472, 584);
    // The enemies are dropped by the call itself, before any frame is drawn, unlike in a wipe that
    // stays in the zone.
    EXPECT_EQ(w.jeu.getEnnemi()->getSuivant(), nullptr);
    EXPECT_EQ(w.monde()->getNiveau(), 0);
    // The pose is set after the wipe has begun, so this checks that loading the new zone halfway
    // does not reset it.
    w.hero()->setTypeAnim(19);
    w.frames(100);
    EXPECT_EQ(w.jeu.getZone(), 1);
    EXPECT_EQ(w.hero()->getTypeAnim(), 19);
    EXPECT_EQ(w.monde()->regionValue(2), 960);
}

// The hero must land past the border he crosses, or he would stand in the room he left. Eastward
// 300 + 20 + 8 = 328 is beyond 320, and westward 330 - 4 - 24 = 302 is before it. Southward he
// ends at 256 and northward at 206, on either side of 240.
TEST(MondeTransitions, RoomScrollsMoveCameraAndHero) {
    struct Cas {
        int zone;
        Direction d;
        int x, y;
        int frames, hx, hy;
        int gauche, haut;
    } const cas[] = {
        {12, E, 300, 100, 41, 300 + 20 + 8, 100, 320, 0},
        {12, W, 330, 100, 41, 330 - 4 - 24, 100, -320 + 320, 0},
        {12, S, 100, 220, 31, 100, 220 + 20 + 16, 0, 240},
        {12, N, 100, 250, 31, 100, 250 - 4 - 40, 0, 0},
        // A house keeps the one screen the scroll set.
        {30, S, 100, 220, 31, 100, 220 + 20 + 16, 0, 480},
    };
    for (const Cas& c : cas) {
        MondeWorld w;
        w.carte(21, 1, 1);
        w.carte(c.zone, c.zone == 30 ? 1 : 7, c.zone == 30 ? 2 : 5);
        w.entre(c.zone, c.x, c.y);
        // Settles the camera on the hero before its position is noted, so the difference measured
        // at the end is the scroll's alone.
        w.jeu.scrolling();
        const int px = w.jeu.getPhg(0), py = w.jeu.getPhg(1);
        w.hero()->setTypeAnim(18);
        w.monde()->transitSalle(c.d);
        EXPECT_EQ(w.hero()->getTypeAnim(), 1);
        EXPECT_EQ(w.frames(100), c.frames) << c.zone << " " << c.d;
        EXPECT_EQ(w.hero()->getX(), c.hx) << c.zone << " " << c.d;
        EXPECT_EQ(w.hero()->getY(), c.hy) << c.zone << " " << c.d;
        EXPECT_EQ(w.monde()->regionValue(0), c.gauche) << c.zone << " " << c.d;
        EXPECT_EQ(w.monde()->regionValue(1), c.haut) << c.zone << " " << c.d;
        // Adding both axes also catches a sideways drift: the sum is one screen's width or height
        // just when the other axis stayed still.
        EXPECT_EQ(std::abs(w.jeu.getPhg(0) - px) + std::abs(w.jeu.getPhg(1) - py),
                  c.d == E || c.d == W ? 320 : 240)
            << c.zone << " " << c.d;
        EXPECT_FALSE(w.jeu.getStop());
    }
}

// An edge scroll stitches the two screens into the grid's corner and lands
// the hero on the next map at the end.
TEST(MondeTransitions, AnEdgeScrollToTheNextOutdoorMap) {
    MondeWorld w;
    w.carte(21, 1, 1);
    w.carte(1, 3, 5, 5);
    w.carte(6, 3, 5, 6);
    // The hero stands near the bottom of a map 1200 high, so the camera rests at 1200 - 240 = 960.
    w.entre(1, 312, 1174);
    w.jeu.scrolling();
    EXPECT_EQ(w.jeu.getPhg(1), 960);
    w.monde()->transitZone(6, 0, 5, S);
    EXPECT_EQ(w.jeu.getNewZone(), 6);
    EXPECT_EQ(w.jeu.getNewY(), 1174 - 1200 + 32);
    // Old screen above, new one below, on a cell boundary: 20 by 15 each.
    EXPECT_EQ(w.monde()->motifValue(0, 0), 5);
    EXPECT_EQ(w.monde()->motifValue(319, 239), 5);
    EXPECT_EQ(w.monde()->motifValue(0, 240), 6);
    EXPECT_EQ(w.monde()->motifValue(319, 479), 6);
    // The stitched picture replaces the map in the grid, and what lies outside its two screens is
    // cleared. Until the scroll ends, lookups answer for this picture and not for either map.
    EXPECT_EQ(w.monde()->motifValue(320, 0), 0);
    w.frames(100);
    EXPECT_FALSE(w.jeu.getTransition());
    EXPECT_EQ(w.jeu.getZone(), 6);
    EXPECT_EQ(w.hero()->getY(), 6);
    EXPECT_EQ(w.hero()->getX(), 312);
    // This place lies far outside the stitched corner, so a 6 here proves that the whole new map
    // was loaded at the end.
    EXPECT_EQ(w.monde()->motifValue(700, 900), 6);
}
