// The world's cells and map file, its pits, floors and tile animations, and
// what it draws under and over the ground.
#include "BrenmoorJeu.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

namespace {

// The pitch counts bytes, so it is divided by 4 to step rows of 32-bit pixels; another depth would
// read the wrong place. The mask drops the top byte, so the result compares directly with an
// 0xRRGGBB value.
Uint32 pixel(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff;
}

// A picture of one colour, under a name the loader reads whatever its form.
void image(const std::string& nom, int wd, int ht, Uint32 rgb) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, wd, ht, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(s, nullptr, rgb);
    // SDL_SaveBMP creates no directories, so the parent path has to exist before the save.
    std::filesystem::create_directories(std::filesystem::path(nom).parent_path());
    SDL_SaveBMP(s, nom.c_str());
    SDL_FreeSurface(s);
}

} // namespace

TEST(Monde, TheMapFileCellsAndTriples) {
    JeuWorld w;
    // 40 by 20 pixels: two columns and one row of cells, the rest follows at once.
    w.dir.write(w.propre("data/map/carte30.map"), std::string("40 20\n7 0 1 -1 12\n8 13 0 0 0\n"
                                                              "1 1 0 760\n2 0 0 55 1 0 66\n"));
    // The map has to be on disk before the hero enters zone 30, since entering is what loads it.
    w.nouvellePartie();
    w.va(30, 10, 10);
    Monde* m = w.monde();
    EXPECT_EQ(m->getLargeur(), 40);
    EXPECT_EQ(m->getHauteur(), 20);
    // Each cell is five numbers: the ground tile, then the codes of its 8-pixel quarters, upper
    // left, upper right, lower left, lower right. So 7 0 1 -1 12 puts -1 at (0, 8) and 12 at (8,
    // 8).
    EXPECT_EQ(m->motifValue(0, 0), 7);
    EXPECT_EQ(m->motifValue(16, 15), 8);
    EXPECT_EQ(m->murValue(0, 0), 0);
    EXPECT_EQ(m->murValue(8, 0), 1);
    EXPECT_EQ(m->murValue(0, 8), -1);
    EXPECT_EQ(m->murValue(8, 8), 12);
    EXPECT_EQ(m->murValue(16, 0), 13);
    // Triples name cells, not pixels.
    EXPECT_EQ(m->motifAirValue(16, 0), 760);
    // A count leads each list of column, row, value: "1 1 0 760" is one upper tile in column 1,
    // and "2 0 0 55 1 0 66" is two contents, 55 in column 0 and 66 in column 1.
    EXPECT_EQ(m->contenuValue(0, 0), 55);
    EXPECT_EQ(m->contenuValue(16, 0), 66);
    // A missing map clears the cells and keeps the size.
    w.va(31, 10, 10);
    EXPECT_EQ(m->getLargeur(), 40);
    EXPECT_EQ(m->motifValue(0, 0), 0);
}

TEST(Monde, AFullCellWriteKeepsTheUpperLayerOnMinusOneAndAlwaysTheContent) {
    JeuWorld w;
    w.ecrans(30, 1, 1);
    w.nouvellePartie();
    w.va(30, 10, 10);
    Monde* m = w.monde();
    m->setValeur(32, 32, 5, 760, 999, 12);
    // The fourth argument is the upper layer, where -1 leaves the 760 written before; the last is
    // the content, where -1 is stored and replaces the 12.
    m->setValeur(32, 32, 6, -1, 999, -1);
    EXPECT_EQ(m->motifValue(32, 32), 6);
    EXPECT_EQ(m->motifAirValue(32, 32), 760);
    EXPECT_EQ(m->murValue(40, 40), 999); // a code like any other
    EXPECT_EQ(m->contenuValue(32, 32), -1);
}

TEST(Monde, PitsAndZone25sOwnTiles) {
    // A 3 by 3 block of star floor: opened, its edges and middle; zone 25
    // draws the same pits 438 tiles on.
    for (int zone : {15, 25}) {
        JeuWorld w;
        w.ecrans(zone, 1, 1);
        w.nouvellePartie();
        w.va(zone, 200, 200);
        Monde* m = w.monde();
        for (int i = 2; i < 5; i++)
            for (int j = 2; j < 5; j++)
                m->setValeur(16 * i, 16 * j, 2949, 0);
        m->setValeur(16 * 8, 16 * 2, 2949, 0); // a strip one cell wide: its tile stays
        m->setValeur(16 * 8, 16 * 3, 2949, 0);
        m->setValeur(16 * 8, 16 * 4, 2949, 0);
        // The bounds are in cells, not pixels: 10 by 10 takes in the strip at column 8, which is
        // pixel 128.
        m->vide(0, 0, 10, 10);
        const int d = zone == 25 ? 438 : 0;
        // Inside the block the tile is 2910 plus 3 times the row plus the column, both counted
        // from the block's corner: the middle is 2910 + 3 + 1 = 2914, or 3352 in zone 25.
        EXPECT_EQ(m->motifValue(32, 32), 2910 + d) << zone;
        EXPECT_EQ(m->motifValue(48, 32), 2911 + d);
        EXPECT_EQ(m->motifValue(64, 64), 2918 + d);
        EXPECT_EQ(m->motifValue(48, 48), 2914 + d);
        EXPECT_EQ(m->motifValue(128, 48), 2949 + d);
        EXPECT_EQ(m->murValue(48, 48), -1);
        m->rempli(0, 0, 10, 10);
        // Filling gives back the plain 2949 in both zones, without the 438 shift, and walk code 0.
        EXPECT_EQ(m->motifValue(48, 48), 2949);
        EXPECT_EQ(m->murValue(48, 48), 0);
    }
}

TEST(Monde, Floors) {
    struct Cas {
        int zone, x, y, etage;
    } cas[] = {
        {15, 100, 100, 0},    {15, 1700, 100, -1},  {16, 3300, 100, -2}, {17, 100, 100, 1},
        {17, 400, 100, 0},    {17, 2000, 100, -1},  {18, 100, 100, 2},   {18, 1000, 100, 1},
        {18, 2000, 100, 0},   {18, 3600, 100, -1},  {20, 100, 100, 1},   {20, 400, 100, 0},
        {20, 2600, 100, -1},  {22, 1300, 100, 0},   {23, 100, 100, 1},   {23, 100, 1000, 2},
        {23, 400, 1000, 0},   {23, 100, 1300, 0},   {23, 1000, 100, 0},  {23, 2600, 100, -1},
        {23, 4200, 100, -2},  {24, 100, 100, 1},    {25, 100, 100, 2},   {25, 1300, 100, 1},
        {25, 100, 1000, 0},   {25, 1300, 1000, -1}, {26, 4500, 100, -2}, {27, 3000, 100, 0},
        {28, 1700, 1300, -1}, {30, 100, 100, 0},
    };
    for (const Cas& k : cas) {
        JeuWorld w;
        // 16 by 10 screens make 5120 by 2400 pixels, enough to hold every position in the table.
        // The floor can depend on y as well as x: in zone 23 at x 100 it is 1, 2 and 0 as y goes
        // from 100 to 1000 to 1300.
        w.ecrans(k.zone, 16, 10);
        w.nouvellePartie();
        w.va(k.zone, k.x, k.y);
        EXPECT_EQ(w.monde()->etage(), k.etage) << k.zone << " at " << k.x << ", " << k.y;
    }
}

TEST(Monde, TileAnimations) {
    struct Cas {
        int v, f, sol, air;
    } cas[] = {
        {999, 3, 999, 999},    {1, 0, 128, 1},        {1, 1, 1, 1},          {1, 2, 129, 1},
        {425, 0, 426, 425},    {452, 1, 454, 452},    {540, 2, 540, 540},    {1001, 2, 1003, 1001},
        {2311, 3, 2312, 2311}, {2257, 1, 2270, 2257}, {3373, 2, 3399, 3373}, {2450, 0, 2463, 2450},
        {2450, 2, 2476, 2450}, {2450, 7, 2450, 2450}, {3417, 2, 3419, 3417}, {3415, 2, 3417, 3415},
        {885, 1, 4116, 885},   {888, 2, 4119, 888},   {896, 1, 4128, 896},   {899, 1, 4132, 899},
        {908, 2, 4135, 908},   {909, 1, 4136, 909},   {760, 0, 760, 763},    {760, 1, 760, 765},
        {762, 0, 762, 764},    {2003, 1, 2003, 2013}, {2003, 2, 2003, 2003}, {2008, 3, 2008, 2017},
    };
    for (const Cas& k : cas) {
        // Ground and upper layer animate apart, so each row checks both: 760 at step 0 stays 760
        // as ground but turns to 763 above it. A tile or step with no animation comes back
        // unchanged, as 2450 does at step 7.
        EXPECT_EQ(Monde::tuileAnimee(k.v, k.f), k.sol) << k.v << " at " << k.f;
        EXPECT_EQ(Monde::tuileAirAnimee(k.v, k.f), k.air) << k.v << " at " << k.f;
    }
}

TEST(Monde, TheAnimationClockStandsWhileStoppedButRunsInTransitions) {
    JeuWorld w;
    w.ecrans(30, 1, 1);
    w.nouvellePartie();
    w.va(30, 100, 100);
    w.jeu.setText(false);
    w.frames(1);
    // Read after a frame has run, so that a step taken by that frame is already counted in the
    // starting value.
    const int a = w.monde()->getAnim();
    fakeClock().advance(121);
    w.frames(1);
    EXPECT_EQ(w.monde()->getAnim(), a + 1);
    w.jeu.setText(true);
    fakeClock().advance(121);
    w.frames(1);
    EXPECT_EQ(w.monde()->getAnim(), a + 1);
    // The text is still open here, yet the transition lets the clock move. The total is a + 2
    // after three advances, because the one spent stopped is not made up later.
    w.monde()->transitFull(30, 100, 100);
    fakeClock().advance(121);
    w.frames(1);
    EXPECT_EQ(w.monde()->getAnim(), a + 2);
}

TEST(Monde, BackgroundsByZoneRoomAndItem) {
    struct Cas {
        int zone, x, y, objet14;
        Uint32 couleur; // at the screen's middle, under clear ground
    } cas[] = {
        {14, 100, 100, 0, 0x00ff00},  {14, 100, 100, 2, 0xff0000},   {25, 2600, 100, 0, 0x00ff00},
        {25, 2500, 100, 0, 0x000000}, {28, 2300, 1700, 0, 0xffff00}, {28, 2300, 1500, 0, 0x000000},
        {30, 100, 100, 0, 0x000000},
    };
    // Red, green and yellow tell the three pictures apart, and black means none was drawn. The
    // pairs in zones 25 and 28 stand in neighbouring screens: x 2500 is in column 7 and 2600 in
    // column 8, y 1500 in row 6 and 1700 in row 7.
    for (const Cas& k : cas) {
        JeuWorld w;
        image("data/images/motifs/fond.png", 320, 240, 0xff0000);
        image("data/images/motifs/fond2.png", 320, 240, 0x00ff00);
        image("data/images/motifs/fond3.png", 320, 240, 0xffff00);
        w.ecrans(k.zone, 12, 10);
        w.nouvellePartie();
        if (k.objet14) w.heros()->trouveObjet(14, k.objet14);
        w.va(k.zone, k.x, k.y);
        w.jeu.setText(false);
        // Cleared first, so a black pixel after the frame cannot be a leftover of an earlier
        // drawing.
        SDL_FillRect(w.ecran, nullptr, 0);
        w.frames(1);
        EXPECT_EQ(pixel(w.ecran, 160, 200), k.couleur) << k.zone << " at " << k.x << ", " << k.y;
    }
}

TEST(Monde, LightningAndSkySpritesComeAndGo) {
    JeuWorld w;
    w.ecrans(28, 15, 10);
    w.nouvellePartie();
    w.va(28, 2300, 1700);
    w.jeu.setText(false);
    bool eclair = false, ciel = false;
    // The frame on which either effect appears is not fixed, so the loop runs until both have been
    // seen; the cap of 3000 keeps it from running forever.
    for (int k = 0; k < 3000 && !(eclair && ciel); k++) {
        w.frames(1);
        const int e = w.monde()->getEclair(0), c = w.monde()->getCiel(0) + w.monde()->getCiel(1);
        ASSERT_LE(e, 12);
        ASSERT_LE(w.monde()->getCiel(0), 384);
        eclair = eclair || e > 0;
        ciel = ciel || c > 0;
    }
    EXPECT_TRUE(eclair);
    // Stopped, a lit bolt holds its step.
    while (w.monde()->getEclair(0) == 0 && w.monde()->getEclair(1) == 0)
        w.frames(1);
    // Either slot may be the lit one, so the one found non-zero is followed, slot 0 first. Its
    // step is read after the stop and must be the same three frames later.
    const int i = w.monde()->getEclair(0) != 0 ? 0 : 1;
    w.jeu.setStop(true);
    const int e = w.monde()->getEclair(i);
    w.frames(3);
    EXPECT_EQ(w.monde()->getEclair(i), e);
}
