// The game object: a new game and a loaded one, zone classes and village
// areas, the zone change's facings, texts and tunes, the warps, the play mode's frame.
#include "BrenmoorJeu.h"

#include "JeuTables.h"
#include "ModeDrawers.h"

#include <gtest/gtest.h>

#include <filesystem>

// Starts games through the JeuWorld fixture, sends the hero between zones and checks what each
// arrival leaves behind: place, facing, text, tune and drawn picture. Tests that travel call
// ecrans for the zones concerned, then nouvellePartie, and only then set the hero's state, because
// the new game brings its own zone and hero. A travel through va or teleporte comes last, and the
// checks read its effects. The zone and village questions depend only on the zone number and the
// coordinates, so a bare Jeu is enough for them.
TEST(Jeu, ANewGameStartsInZone29AtTheStart) {
    JeuWorld w;
    w.ecrans(29, 1, 3);
    // A different zone is set first, so that finding 29 afterwards shows the new game chose it.
    w.jeu.setZone(5);
    w.nouvellePartie();
    EXPECT_EQ(w.jeu.getZone(), 29);
    EXPECT_FALSE(w.heros()->getLoader());
    EXPECT_EQ(w.heros()->getX(), 152);
    EXPECT_EQ(w.heros()->getY(), 72);
    EXPECT_EQ(w.region(), (JeuWorld::Rect{0, 0, 320, 240}));
    EXPECT_EQ(w.texte(), 0);
    EXPECT_EQ(w.monde()->getLargeur(), 320);
    // The first frame puts the camera on the room.
    w.frames(1);
    EXPECT_EQ(w.jeu.getPhg(0), 0);
    EXPECT_EQ(w.jeu.getPhg(1), 0);
}

TEST(Jeu, ASlotSavedInADungeonOpensItsBanner) {
    JeuWorld w;
    w.ecrans(17, 13, 8);
    w.jeu.setZone(17);
    {
        // The slot is written by a temporary hero that is gone before the game starts, so what the
        // game knows of zone 17 comes through the save.
        Joueur h(&w.jeu, 1);
        ASSERT_TRUE(h.save());
    }
    w.nouvellePartie();
    EXPECT_TRUE(w.heros()->getLoader());
    // Without a usable save the game would have started in zone 29.
    EXPECT_EQ(w.jeu.getZone(), 17);
    EXPECT_EQ(w.texte(), 17 + kBanniereDonjon);
    EXPECT_TRUE(w.jeu.getStop());
}

TEST(Jeu, ZoneClasses) {
    // The rows stand on the edges of the classes: outdoors runs from 1 to 14, dungeons from 15 to
    // 28, caves from 29 to 43, and from 44 on none of the three holds.
    struct Cas {
        int zone;
        bool dehors, donjon, grotte;
    } cas[] = {
        {1, true, false, false},   {14, true, false, false},  {15, false, true, false},
        {28, false, true, false},  {29, false, false, true},  {43, false, false, true},
        {44, false, false, false}, {45, false, false, false}, {46, false, false, false},
        {71, false, false, false},
    };
    Jeu jeu(nullptr);
    for (const Cas& k : cas) {
        jeu.setZone(k.zone);
        EXPECT_EQ(jeu.isDehors(), k.dehors) << k.zone;
        EXPECT_EQ(jeu.isDonjon(), k.donjon) << k.zone;
        EXPECT_EQ(jeu.isGrotte(), k.grotte) << k.zone;
    }
}

TEST(Jeu, VillageAreasByTheHerosBody) {
    // Neighbouring rows differ by one pixel to pin an edge. In zone 3 at x = 95 the body reaches
    // 95 + 17 = 112 and touches the village; at 94 it stops at 111 and does not. Zones 46 and 70
    // answer yes even for points far outside a room.
    struct Cas {
        int zone, x, y;
        bool village;
    } cas[] = {
        // Zone 3: the body (x + 2..x + 17, y + 8..y + 22) touching either rectangle.
        {3, 95, 300, true},   {3, 94, 300, false},   {3, 1245, 300, true},   {3, 1246, 300, false},
        {3, 300, 138, true},  {3, 300, 137, false},  {3, 600, 855, true},    {3, 600, 856, false},
        {7, 600, 20, true},   {7, 100, 100, false},  {11, 500, 500, true},   {11, 128, 800, false},
        {13, 500, 500, true}, {13, 100, 100, false}, {46, -500, 9000, true}, {70, 0, 0, true},
        {1, 500, 500, false}, {45, 500, 500, false}, {71, 0, 0, false},
    };
    Jeu jeu(nullptr);
    for (const Cas& k : cas) {
        jeu.setZone(k.zone);
        EXPECT_EQ(jeu.isVillage(k.x, k.y), k.village) << k.zone << " at " << k.x << ", " << k.y;
    }
}

TEST(Jeu, ArrivalFacings) {
    // Caves and outdoor zones turn the hero only at particular places: zone 33 turns him S at y =
    // 120 but not at 121. Dungeons turn him N wherever these rows arrive, unless he is charging.
    struct Cas {
        int zone, x, y;
        Direction avant;
        bool charge;
        Direction apres;
    } cas[] = {
        {2, 232, 400, N, false, S},    {2, 232, 416, N, false, N},  {5, 680, 1168, W, false, S},
        {5, 856, 1152, E, false, S},   {6, 1432, 416, N, false, S}, {8, 424, 272, N, false, S},
        {14, 216, 816, N, false, S},   {33, 40, 120, N, false, S},  {33, 40, 121, N, false, N},
        {37, 90, 136, W, false, S},    {38, 90, 136, W, false, S},  {40, 17, 33, E, false, S},
        {43, 70, 88, N, false, S},     {30, 70, 88, W, false, W},  // a cave keeps the facing
        {15, 100, 100, S, false, N},   {15, 100, 100, S, true, S}, // charging keeps it
        {28, 2392, 1808, S, false, N},
    };
    for (const Cas& k : cas) {
        JeuWorld w;
        w.ecrans(k.zone, 10, 10);
        w.nouvellePartie();
        // Set after the new game and just before the travel, so that any difference seen later is
        // due to the arrival.
        w.heros()->setDirection(k.avant);
        if (k.charge) {
            w.heros()->setEpee(1);
            w.heros()->chargeSpin();
        }
        w.va(k.zone, k.x, k.y);
        EXPECT_EQ(w.heros()->getDirection(), k.apres) << k.zone << " at " << k.x << ", " << k.y;
    }
}

TEST(Jeu, AZoneChangeRecordsThePlacesAndEndsAnInterruptedAction) {
    JeuWorld w;
    w.ecrans(30, 1, 1);
    w.ecrans(31, 1, 1);
    w.nouvellePartie();
    w.va(30, 100, 120);
    // The interrupted animation and the hidden state are both set just before leaving, so the
    // arrival in zone 31 has to end the one and undo the other.
    w.heros()->setTypeAnim(kAnimInterrompue);
    w.heros()->nonvisible();
    w.va(31, 60, 70);
    // The arrival in a new zone is the restart point.
    EXPECT_EQ(w.heros()->getXDep(), 60);
    EXPECT_EQ(w.heros()->getYDep(), 70);
    EXPECT_EQ(w.heros()->getTypeAnim(), kAnimApresInterruption);
    EXPECT_FALSE(w.heros()->isCache());
    // Within the zone the restart point stays.
    w.va(31, 200, 80);
    EXPECT_EQ(w.heros()->getXDep(), 60);
    EXPECT_EQ(w.jeu.getZone(), 31);
}

TEST(Jeu, TheZoneChangesTexts) {
    // Object 14 at level 2 brings the return text in zone 5 up to progress 66, and no longer at
    // 67. Entering zone 54 moves asile from 1 to 0 and from 2 to 3, without a text.
    struct Cas {
        int zone, avancement, objet14, asile;
        int texte, asileApres;
    } cas[] = {
        {5, 10, 2, 0, kTexteRetourMechant, 0},
        {5, 66, 2, 0, kTexteRetourMechant, 0},
        {5, 67, 2, 0, 0, 0},
        {5, 10, 1, 0, 0, 0},
        {30, 10, 2, 0, 0, 0},
        {5, kAvancementRejoindre, 0, 0, kTexteRejoindre, 0},
        // The last text opened is the one shown.
        {5, kAvancementRejoindre, 2, 0, kTexteRejoindre, 0},
        {16, 10, 0, 0, 16 + kBanniereDonjon, 0},
        {kZoneAsile, 10, 0, 1, kTexteAsile, 1},
        {54, 10, 0, 1, 0, 0},
        {54, 10, 0, 2, 0, 3},
    };
    for (const Cas& k : cas) {
        // A fresh world for each row keeps a text opened by one case from being read in the next.
        JeuWorld w;
        w.ecrans(k.zone, 10, 10);
        w.nouvellePartie();
        w.heros()->setAvancement(k.avancement);
        if (k.objet14) w.heros()->trouveObjet(14, k.objet14);
        w.heros()->setAsile(k.asile);
        w.va(k.zone, 100, 100);
        EXPECT_EQ(w.texte(), k.texte) << k.zone << " progress " << k.avancement;
        EXPECT_EQ(w.heros()->getAsile(), k.asileApres) << k.zone;
    }
}

TEST(Jeu, Zone55sTuneChangesWithTheStory) {
    JeuWorld w;
    w.nouvellePartie();
    struct Cas {
        int zone, avancement, musique;
    } cas[] = {{55, 64, 55}, {55, 65, 79}, {54, 65, 54}, {29, 0, 29}};
    // The tune is the zone's own number except in zone 55, where progress 65 switches it to 79;
    // zone 54 at the same progress keeps 54.
    for (const Cas& k : cas) {
        w.jeu.setZone(k.zone);
        w.heros()->setAvancement(k.avancement);
        EXPECT_EQ(w.jeu.musiqueZone(), k.musique) << k.zone << " " << k.avancement;
    }
}

TEST(Jeu, WarpsGoAtOnceAndOthersDoNothing) {
    // The valid warps are 0 to 8, so -1 and 9 test the first number beyond each end.
    for (int d = -1; d <= 9; d++) {
        JeuWorld w;
        const Table<Teleport> t = teleports();
        for (const Teleport& p : t)
            w.ecrans(p.zone, 10, 10);
        w.nouvellePartie();
        // W differs from the S given by a warp, so both a turn and its absence can be seen.
        w.heros()->setDirection(W);
        w.jeu.teleporte(d);
        if (d < 0 || d >= t.count) {
            EXPECT_EQ(w.jeu.getZone(), 29) << d;
            EXPECT_EQ(w.heros()->getDirection(), W);
            continue;
        }
        // No transition is left pending, which is why the new zone and place can be read without
        // running a frame.
        EXPECT_FALSE(w.jeu.getTransition());
        EXPECT_EQ(w.jeu.getZone(), t[d].zone) << d;
        EXPECT_EQ(w.heros()->getX(), t[d].x) << d;
        EXPECT_EQ(w.heros()->getY(), t[d].y) << d;
        EXPECT_EQ(w.heros()->getDirection(), S) << d;
    }
    // Ties the loop's upper bound to the table: with another count, 9 would no longer be the first
    // invalid number.
    EXPECT_EQ(teleports().count, 9);
}

TEST(Jeu, PlayModeDrawsTheWorld) {
    JeuWorld w;
    w.build(0);
    std::filesystem::create_directories("data/images/motifs");
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 32, 0xff0000, 0xff00, 0xff, 0);
    // The whole sheet has one colour, so the expected pixel is the same whichever tile of it is
    // drawn.
    SDL_FillRect(s, nullptr, 0xc08040);
    SDL_SaveBMP(s, "data/images/motifs/image1.png");
    SDL_FreeSurface(s);
    w.ecrans(29, 1, 3);
    w.nouvellePartie();
    // Blacking out the screen first means that the colour found below can only come from drawMode.
    SDL_FillRect(w.ecran, nullptr, 0);
    drawMode(GameObjects{w.ecran, &w.audio, &w.jeu, w.keyboard.get(), w.generique.get()}, 0);
    // pitch counts bytes, so dividing by 4 gives pixels per row, and the index is the point (160,
    // 120), the middle of a 320 by 240 screen. The mask drops the byte that holds no colour.
    EXPECT_EQ(static_cast<Uint32*>(w.ecran->pixels)[120 * w.ecran->pitch / 4 + 160] & 0xffffff,
              0xc08040u);
}
