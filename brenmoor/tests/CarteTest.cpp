// The map screen: its tables, the world map with the hero's mark zone by zone,
// the dungeon plans with their covers, floor strip and compass marks, the
// teleport choice, the map key from play, and a missing picture.
#include "Carte.h"
#include "BrenmoorJeu.h"
#include "CarteTables.h"
#include "CarteCodee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

// The path starts from the temporary folder, so it names the run folder; paths used once the world
// is built start inside that folder instead.
const char* const kCarte = "brenmoor/data/images/carte/";

// The plans of zones 15 (number 1, floors -1 and 0, 5 by 4 screens each),
// 16 (2), 18 (4), 25 (12), 26 (13), 27 (14) and 28 (15).
void images(TempDataDir& dir) {
    // Each sheet is written with an image code, so a test can read a screen pixel back as the
    // picture it came from and its x and y there.
    auto code = [&dir](const std::string& nom, int w, int h, uint8_t image, int echelle = 1) {
        ecritFeuilleCodee(dir, kCarte + nom, w, h, image, echelle);
    };
    ecritFeuillesCarte(dir, kCarte);
    const struct {
        int numero, bas, haut;
    } plans[] = {{1, -1, 0},  {2, -2, 0}, {4, -1, 2}, {12, -2, 2},
                 {13, -2, 0}, {14, 0, 0}, {15, 0, 2}};
    // A plan of 80 by 64 holds 5 by 4 rooms of 16 pixels. Each floor gets a pair, for example
    // d1e-1.png for the plan and nd1e-1.png for its cover, so a covered room and a shown one can
    // be told apart.
    for (const auto& p : plans)
        for (int f = p.bas; f <= p.haut; f++) {
            const std::string nom = std::to_string(p.numero) + "e" + std::to_string(f) + ".png";
            code("d" + nom, 80, 64, PLAN);
            code("nd" + nom, 80, 64, COUVERT);
        }
    ecritFeuilleCodee(dir, "brenmoor/data/images/objet/objets.png", 256, 169, OBJETS_CARTE);
}

// Zone sizes in screens, as the program's maps have them.
const std::map<int, std::pair<int, int>> kEcrans = {
    {15, {10, 4}}, {16, {14, 7}}, {18, {16, 5}},  {25, {12, 8}},
    {26, {16, 7}}, {27, {16, 9}}, {28, {15, 10}},
};

struct CarteWorld : JeuWorld {
    Carte carte{&jeu};
    SurfacePtr vue = makeScreen();
    Uint8 keys[Keyboard::NB_KEYS] = {};

    // The pictures are handed to the base constructor so that they are on disk before the game is
    // built, ahead of the members of this struct.
    CarteWorld() : JeuWorld(images) {
        for (int zone = 1; zone <= 14; zone++)
            ecrans(zone, 4, 4);
        for (const auto& e : kEcrans)
            ecrans(e.first, e.second.first, e.second.second);
        ecrans(29, 1, 3);
        ecrans(46, 1, 1);
        nouvellePartie();
        build(0);
        // Replaces the keyboard with one that knows this Carte. It starts in mode 12, the map
        // screen, so keys sent through frame reach the map at once; a test of normal play must set
        // mode 0 first.
        keyboard.reset(new Keyboard(&jeu, &carte, nullptr, nullptr, 12));
        jeu.setKeyboard(keyboard.get());
    }
    // The hero at (x, y) of the zone, its opening text closed.
    void entre(int zone, int x, int y) {
        va(zone, x, y);
        jeu.setText(false);
        jeu.setStop(false);
    }
    // Draws afresh on each call, so a change made between two calls shows in the second one.
    Pixel at(int x, int y) {
        carte.draw(vue.get());
        return lu(x, y);
    }
    // The pixel of the screen last drawn.
    Pixel lu(int x, int y) {
        return pixelCarte(vue.get(), x, y);
    }
    // The test font is a solid white block for each letter, so a white pixel means text was drawn
    // there in white.
    bool blanc(int x, int y) {
        carte.draw(vue.get());
        return pixelAt(vue.get(), x, y) == Rgb{255, 255, 255};
    }
    // Whether any pixel of the rectangle comes from the picture.
    bool montre(int x, int y, int w, int h, int image) {
        // Draws once and then scans with lu; using at in the loop would redraw the screen for each
        // pixel.
        carte.draw(vue.get());
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++)
                if (lu(i, j).image == image) return true;
        return false;
    }
    // The dungeon's map and compass owned, the map opened, then floor f shown.
    void ouvre(int zone, int etage, bool boussole = true) {
        // Dungeon rows start at zone 15. In each row slot 0 is the map, slot 1 the compass and
        // slot 2 the boss key. Both slots are written on each call, so reopening gives back a
        // compass taken away earlier unless boussole is false.
        heros()->setCle(zone - 15, 0, 1);
        heros()->setCle(zone - 15, 1, boussole);
        carte.init();
        // Moving north goes up one floor and wraps at the top. A dungeon has at most five floors,
        // -2 to 2, so five moves are enough to meet each of them, and a floor that does not exist
        // ends in the assertion below.
        for (int k = 0; k < 5 && carte.getEtage() != etage; k++)
            carte.moveLevel(N);
        ASSERT_EQ(carte.getEtage(), etage);
    }
    void frame(std::initializer_list<int> held) {
        // Clears the whole array first, so a key missing from the list counts as released in this
        // frame; an empty list is a frame with nothing held.
        std::memset(keys, 0, sizeof keys);
        for (int k : held)
            keys[k] = 1;
        keyboard->pollKeys(keys);
    }
    // Counts requests rather than reading the last sound, so a test can also prove that nothing
    // was played, or the same sound again.
    int sons() { return audio.getNbSonsDemandes(); }
};

} // namespace

TEST(CarteTables, TheDungeonsTheirFloorsAndPlans) {
    const struct {
        int zone;
        const char* nom;
        // The number is listed because it does not follow from the zone: it steps from 8 for zone
        // 22 to 10 for zone 23. rangBoss is a screen row in the floor strip.
        int numero, bas, haut, rangBoss;
    } attendus[] = {
        {15, "Greave Temple", 1, -1, 0, 100},    {16, "Maelis Mine", 2, -2, 0, 132},
        {17, "Pellam Temple", 3, -1, 1, 84},     {18, "Haunted Mansion", 4, -1, 2, 116},
        {19, "Cindra Temple", 5, -1, 0, 100},    {20, "Monsters' Colosseum", 6, -1, 1, 84},
        {21, "Marrowind Temple", 7, -2, 0, 132}, {22, "Seliane Temple", 8, -1, 1, 100},
        {23, "Aska Temple", 10, -2, 2, 116},     {24, "Solenn Temple", 11, -1, 1, 84},
        {25, "Vireth Temple", 12, -2, 2, 100},   {26, "Dulvath Temple", 13, -2, 0, 132},
        {27, "Secret Temple", 14, 0, 0, 100},    {28, "Destiny Tower", 15, 0, 2, 100},
    };
    const TablesCarte& t = tablesCarte();
    ASSERT_EQ(t.donjons.count, 14);
    for (int k = 0; k < 14; k++) {
        const auto& a = attendus[k];
        const DonjonCarte& d = t.donjons[k];
        SCOPED_TRACE(a.zone);
        EXPECT_EQ(d.zone, a.zone);
        EXPECT_STREQ(d.nom, a.nom);
        EXPECT_EQ(d.numero, a.numero);
        EXPECT_EQ(d.bas, a.bas);
        EXPECT_EQ(d.haut, a.haut);
        // Floor 0 sits at row 100 and each floor up is 16 pixels higher: a boss on floor -2 gives
        // 132, one on floor 1 gives 84.
        EXPECT_EQ(100 - 16 * d.etageBoss, a.rangBoss);
        EXPECT_EQ(d.coeur, a.zone == 28 ? -1 : a.zone - 15);
        // One plan per floor, and none besides.
        int plans = 0;
        for (const PlanCarte& p : t.plans)
            if (p.zone == a.zone) {
                EXPECT_GE(p.etage, a.bas);
                EXPECT_LE(p.etage, a.haut);
                plans++;
            }
        // Both end floors count, so floors -2 to 0 need 0 + 2 + 1 = 3 plans.
        EXPECT_EQ(plans, a.haut - a.bas + 1);
    }
}

TEST(CarteTables, CompassMarksByFloorLieOnThePlanArea) {
    // Marks per zone and floor (floor + 2 indexes -2 to 2).
    const std::map<int, std::array<int, 5>> attendus = {
        {15, {0, 3, 3, 0, 0}}, {16, {4, 4, 0, 0, 0}}, {17, {0, 2, 4, 2, 0}}, {18, {0, 7, 1, 0, 0}},
        {19, {0, 5, 2, 0, 0}}, {20, {0, 4, 9, 4, 0}}, {21, {5, 3, 2, 0, 0}}, {22, {0, 1, 5, 2, 0}},
        {23, {2, 3, 2, 0, 0}}, {24, {0, 0, 3, 4, 0}}, {25, {2, 0, 1, 3, 0}}, {26, {0, 0, 1, 0, 0}},
        {27, {0, 0, 4, 0, 0}}, {28, {0, 0, 1, 2, 0}},
    };
    std::map<int, std::array<int, 5>> comptes;
    for (const MarqueCarte& m : tablesCarte().marques) {
        // These two checks must stop the test, not merely report, because floor + 2 indexes an
        // array of five just below.
        ASSERT_GE(m.etage, -2);
        ASSERT_LE(m.etage, 2);
        comptes[m.zone][m.etage + 2]++;
        // The boss mark is 8 pixels wide and the others 2, so the far edge is tested with the
        // mark's own size against the 192 pixel square from (128, 48) to (320, 240).
        const int cote = m.forme == FORME_BOSS ? 8 : 2;
        EXPECT_GE(m.x, 128) << m.zone;
        EXPECT_GE(m.y, 48) << m.zone;
        EXPECT_LE(m.x + cote, 320) << m.zone;
        EXPECT_LE(m.y + cote, 240) << m.zone;
    }
    // Comparing whole maps also catches a zone that has no marks at all or one that is not
    // expected.
    EXPECT_EQ(comptes, attendus);
}

TEST(CarteTables, TheTeleportDigitsAndTheirMarks) {
    const int places[9][2] = {{45, 32},   {159, 20}, {161, 64},  {62, 109}, {172, 155},
                              {259, 119}, {72, 201}, {102, 201}, {264, 179}};
    const Table<TeleportCarte>& t = tablesCarte().teleports;
    ASSERT_EQ(t.count, 9);
    for (int k = 0; k < 9; k++) {
        EXPECT_EQ(t[k].numero, std::to_string(k + 1));
        EXPECT_EQ(t[k].nx, places[k][0]);
        EXPECT_EQ(t[k].ny, places[k][1]);
        // The hero's mark goes 4 pixels left of the digit and 1 below its top: digit 1 at (45, 32)
        // has its mark at (41, 33).
        EXPECT_EQ(t[k].mx, places[k][0] - 4);
        EXPECT_EQ(t[k].my, places[k][1] + 1);
    }
}

TEST(Carte, TheWorldMarkOfEveryOutdoorZone) {
    // x = ((X / 16) a) / b + c, y = ((Y / 16) e) / g + h.
    const struct {
        int zone, a, b, c, e, g, h;
    } lieux[] = {
        {1, 64, 80, 235, 48, 60, 176},  {2, 92, 120, 204, 45, 60, 131},
        {3, 60, 80, 231, 48, 60, 83},   {4, 57, 80, 176, 45, 60, 87},
        {5, 140, 200, 148, 68, 90, 17}, {6, 89, 120, 147, 46, 60, 176},
        {7, 58, 80, 147, 48, 60, 130},  {8, 31, 40, 146, 45, 60, 86},
        {9, 55, 80, 92, 91, 120, 85},   {10, 61, 80, 86, 46, 60, 176},
        {11, 59, 80, 26, 47, 60, 176},  {12, 58, 80, 31, 45, 60, 131},
        {13, 56, 80, 35, 43, 60, 87},   {14, 107, 160, 40, 67, 90, 17},
    };
    CarteWorld w;
    for (const auto& l : lieux) {
        SCOPED_TRACE(l.zone);
        w.entre(l.zone, 312, 232);
        const int X = w.heros()->getX(), Y = w.heros()->getY();
        w.carte.init();
        // The divisions are integer ones and their order matters. In zone 1 with the hero at (312,
        // 232): 312 / 16 = 19, 19 * 64 / 80 = 15, 15 + 235 - 7 = 243, and likewise 14 * 48 / 60 +
        // 176 - 6 = 181. The -7 and -6 centre the 14 by 12 mark on its point.
        const int x = (X / 16) * l.a / l.b + l.c - 7, y = (Y / 16) * l.e / l.g + l.h - 6;
        const Pixel coin = w.at(x, y), bout = w.at(x + 13, y + 11);
        EXPECT_EQ(coin.image, HEROS);
        EXPECT_EQ(coin.x, 0);
        EXPECT_EQ(coin.y, 0);
        EXPECT_EQ(bout.image, HEROS);
        EXPECT_EQ(bout.x, 13);
        EXPECT_EQ(bout.y, 11);
        // One pixel further left is the world map again, so the mark's left edge is exactly at x.
        EXPECT_EQ(w.at(x - 1, y).image, MONDE);
    }
}

TEST(Carte, TwoDungeonRoomsShowTheWorldMapAtAFixedPoint) {
    const struct {
        int zone, x, y; // the hero, in the room
        // The hero's places are written as room corner plus 100: 2880 is nine screens of 320, and
        // (2240, 1680) is screen (7, 7). The mark's point does not follow the hero inside these
        // rooms.
        int mx, my;     // the mark's point
    } cas[] = {{25, 2880 + 100, 100, 163, 83}, {28, 2240 + 100, 1680 + 100, 133, 14}};
    CarteWorld w;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.zone);
        w.entre(c.zone, c.x, c.y);
        w.carte.init();
        EXPECT_EQ(w.at(c.mx - 7, c.my - 6).image, HEROS);
        EXPECT_EQ(w.at(300, 230).image, MONDE);
    }
    // Elsewhere in zone 25 its own plan.
    w.entre(25, 100, 100);
    w.carte.init();
    EXPECT_EQ(w.at(300, 230).image, DONJON);
}

TEST(Carte, WithoutTheMapTheNameAndTheHeldKeyItemsOnly) {
    CarteWorld w;
    w.entre(15, 300, 200);
    w.heros()->setCle(0, 1, 1); // the compass, without the map
    w.carte.init();
    EXPECT_TRUE(w.blanc(130, 27)); // the name
    // The item icons stand 20 pixels apart, at x 28, 48 and 68 on row 192; each is probed 8 pixels
    // in. The compass is cut from x 96 of the object sheet.
    const Pixel boussole = w.at(48 + 8, 192 + 8);
    EXPECT_EQ(boussole.image, OBJETS_CARTE);
    EXPECT_EQ(boussole.x, 96 + 8);
    EXPECT_EQ(w.at(28 + 8, 192 + 8).image, DONJON); // no map icon
    EXPECT_EQ(w.at(68 + 8, 192 + 8).image, DONJON); // no boss key icon
    EXPECT_FALSE(w.montre(20, 60, 70, 120, NIVEAU));
    EXPECT_FALSE(w.montre(128, 48, 192, 192, PLAN));
    EXPECT_FALSE(w.montre(0, 0, 320, 240, HEROS));
    // Without the map there is no floor to choose, so moving must leave both the floor and the
    // sound count as they were.
    const int avant = w.sons();
    for (Direction d : {N, S})
        w.carte.moveLevel(d);
    EXPECT_EQ(w.carte.getEtage(), 0);
    EXPECT_EQ(w.sons(), avant);
}

TEST(Carte, ExploredRoomsShowThePlanTheOthersItsCover) {
    CarteWorld w;
    // Screen (0, 0) of zone 15, on floor 0 whose plan is at (160, 96).
    w.entre(15, 300, 200);
    w.heros()->setExplore(0, 2, 3);
    w.heros()->setExplore(0, 19, 9); // the grid's last room: no cell of this plan
    // The compass is withheld so that its marks cannot cover a probed room.
    w.ouvre(15, 0, false);
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 4; j++) {
            // Room (0, 0) was not set by the test: it counts as seen because the hero entered
            // there.
            const bool vu = (i == 0 && j == 0) || (i == 2 && j == 3);
            const Pixel p = w.at(160 + 16 * i + 3, 96 + 16 * j + 3);
            EXPECT_EQ(p.image, vu ? PLAN : COUVERT) << i << "," << j;
            // Plan and cover must be cut at the same place. Room (2, 3) is probed at (195, 147)
            // and has to show pixel (35, 51) of its sheet.
            EXPECT_EQ(p.x, 16 * i + 3);
            EXPECT_EQ(p.y, 16 * j + 3);
        }
    // The hero's mark on the plan and beside the strip, floor 0 highlighted.
    const Pixel h = w.at(16 * 2 + 122 + 300 / 20 + 3, 16 * 3 + 41 + 200 / 15 + 3);
    // The mark's corner is 32 + 122 + 300 / 20 = 169 across and 48 + 41 + 200 / 15 = 102 down, so
    // it moves inside the room's cell with the hero. The probe is 3 pixels in, hence source x 3.
    EXPECT_EQ(h.image, HEROS);
    EXPECT_EQ(h.x, 3);
    EXPECT_EQ(w.at(25 + 3, 98 + 3).image, HEROS);
    // The strip has one 16 pixel row per floor: y 100 is floor 0, 116 is floor -1, and 84 would be
    // floor 1, which this dungeon lacks, so the background shows there. The shown floor's row
    // comes from the bright sheet.
    EXPECT_EQ(w.at(50, 100).image, NIVEAU_VIF);
    EXPECT_EQ(w.at(50, 100).y, 36);
    EXPECT_EQ(w.at(50, 116).image, NIVEAU);
    EXPECT_EQ(w.at(50, 116).y, 52);
    EXPECT_EQ(w.at(50, 84).image, DONJON);
    // Floor -1 has its own rooms from column 5 of the grid, and no hero mark.
    w.heros()->setExplore(0, 6, 1);
    w.carte.moveLevel(S);
    // Grid column 6 less the 5 columns of floor 0 is column 1, so the room just explored is cell
    // (1, 1) of this plan.
    EXPECT_EQ(w.at(160 + 16 + 3, 96 + 16 + 3).image, PLAN);
    EXPECT_EQ(w.at(160 + 3, 96 + 3).image, COUVERT);
    EXPECT_FALSE(w.montre(128, 48, 192, 192, HEROS));
    EXPECT_EQ(w.at(25 + 3, 98 + 3).image, HEROS); // still beside floor 0
    EXPECT_EQ(w.at(50, 116).image, NIVEAU_VIF);
}

TEST(Carte, FloorsWrapWithTheCursorSoundAndTheSecretTempleKeepsStill) {
    CarteWorld w;
    w.entre(15, 300, 200);
    w.ouvre(15, 0);
    const struct {
        Direction d;
        // With two floors each move wraps or steps to the other one, so both directions alternate
        // between -1 and 0. The rows run in sequence, each starting where the previous one ended.
        int etage;
    } pas[] = {{N, -1}, {N, 0}, {S, -1}, {S, 0}};
    for (const auto& p : pas) {
        const int avant = w.sons();
        w.carte.moveLevel(p.d);
        EXPECT_EQ(w.carte.getEtage(), p.etage);
        EXPECT_EQ(w.sons(), avant + 1);
        EXPECT_EQ(w.audio.getDernierSon(), 3);
    }
    w.entre(27, 300, 200);
    w.ouvre(27, 0);
    // A dungeon with a single floor has nowhere to go, so the move must be silent as well.
    const int avant = w.sons();
    for (Direction d : {N, S})
        w.carte.moveLevel(d);
    EXPECT_EQ(w.carte.getEtage(), 0);
    EXPECT_EQ(w.sons(), avant);
}

TEST(Carte, CompassMarksShowWhileTheThingIsStillThere) {
    const struct {
        const char* quoi;
        int zone, x, y, etage;
        bool boss;
        // This gift is a near miss, such as heart 1 instead of 0, chest 11 instead of 10 or
        // progress 64 instead of 65, to show that the mark depends on the exact thing.
        void (*reste)(Joueur*);  // what the hero gets that keeps the mark
        void (*trouve)(Joueur*); // what takes it away (none: it stays)
    } cas[] = {
        {"boss", 15, 228, 116, 0, true, [](Joueur* j) { j->setCoeur(1); },
         [](Joueur* j) { j->setCoeur(0); }},
        {"chest", 15, 183, 103, 0, false, [](Joueur* j) { j->setCoffre(0, 11, 1); },
         [](Joueur* j) { j->setCoffre(0, 10, 1); }},
        {"crystal", 15, 231, 103, 0, false, [](Joueur* j) { j->setCristal(1); },
         [](Joueur* j) { j->setCristal(0); }},
        {"boss key", 15, 215, 119, -1, false, [](Joueur* j) { j->setCle(1, 2, 1); },
         [](Joueur* j) { j->setCle(0, 2, 1); }},
        {"sword", 15, 183, 103, -1, false, [](Joueur*) {}, [](Joueur* j) { j->setEpee(1); }},
        {"item", 16, 199, 151, -2, false, [](Joueur* j) { j->trouveObjet(3, 1); },
         [](Joueur* j) { j->trouveObjet(2, 1); }},
        {"progress", 18, 199, 103, -1, false, [](Joueur* j) { j->setAvancement(64); },
         [](Joueur* j) { j->setAvancement(65); }},
        {"shield", 25, 215, 119, 1, false, [](Joueur* j) { j->setBouclier(2); },
         [](Joueur* j) { j->setBouclier(3); }},
        {"strong bow", 27, 151, 103, 0, false, [](Joueur* j) { j->trouveObjet(0, 2); },
         [](Joueur* j) { j->trouveObjet(0, 5); }},
        {"tower", 28, 196, 132, 0, true, [](Joueur*) {}, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        CarteWorld w;
        // Zone 28's ground floor lies below its upper floors.
        w.entre(c.zone, 300, c.zone == 28 ? 1200 + 200 : 200);
        c.reste(w.heros());
        w.ouvre(c.zone, c.etage);
        // The boss mark is probed at its middle, 4 pixels in; the small marks are 2 pixels wide
        // and are probed at their corner. In the sheet the boss shape starts at x 2, which gives
        // the 2 + 4 below.
        const int dx = c.boss ? 4 : 0;
        const Pixel m = w.at(c.x + dx, c.y + dx);
        EXPECT_EQ(m.image, BOUSSOLE);
        EXPECT_EQ(m.x, c.boss ? 2 + 4 : 0);
        if (!c.trouve) continue;
        c.trouve(w.heros());
        // The map is opened again after the find, so the check covers what a player sees on the
        // next visit to the screen.
        w.ouvre(c.zone, c.etage);
        EXPECT_NE(w.at(c.x + dx, c.y + dx).image, BOUSSOLE);
    }
}

TEST(Carte, TheBossMarkBesideTheStripUntilTheHeartIsTaken) {
    const struct {
        int zone, rang, coeur; // coeur -1: none to take
    } cas[] = {{15, 100, 0}, {16, 132, 1}, {18, 116, 3}, {28, 100, -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.zone);
        CarteWorld w;
        w.entre(c.zone, 300, 200);
        w.ouvre(c.zone, w.jeu.getMonde()->etage());
        EXPECT_EQ(w.at(76 + 4, c.rang + 4).image, BOUSSOLE);
        w.heros()->setCle(c.zone - 15, 1, 0);
        // Calls init directly, because ouvre would hand the compass back and hide what is tested.
        w.carte.init();
        EXPECT_NE(w.at(76 + 4, c.rang + 4).image, BOUSSOLE) << "only with the compass";
        if (c.coeur < 0) continue;
        w.heros()->setCoeur(c.coeur);
        // ouvre restores the compass here, so the mark can be missing for no other reason than the
        // heart.
        w.ouvre(c.zone, w.jeu.getMonde()->etage());
        EXPECT_NE(w.at(76 + 4, c.rang + 4).image, BOUSSOLE);
    }
}

TEST(Carte, TheMazeFloorsAreShownWhole) {
    CarteWorld w;
    // Screen (8, 1) of zone 26 is on floor -1; its plan stands at (192, 112).
    w.entre(26, 8 * 320 + 100, 240 + 100);
    w.ouvre(26, -1);
    // The hero has entered a single room of this floor, yet all twenty cells must show the plan
    // and none its cover.
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_EQ(w.at(192 + 16 * i + 3, 112 + 16 * j + 3).image, PLAN) << i << "," << j;
    EXPECT_FALSE(w.montre(0, 0, 320, 240, BOUSSOLE));
    // The scan starts at x 48 to leave out the mark beside the strip, which is 14 pixels wide from
    // x 25.
    EXPECT_FALSE(w.montre(48, 0, 272, 240, HEROS)); // only beside the strip
    EXPECT_EQ(w.at(25 + 3, 98 + 16 + 3).image, HEROS);
    // The ground floor is covered where unexplored, with its marks.
    w.carte.moveLevel(N);
    ASSERT_EQ(w.carte.getEtage(), 0);
    EXPECT_EQ(w.at(144 + 16 * 4 + 3, 80 + 3).image, COUVERT);
    // Row 132 is the boss's floor, -2, so the mark beside the strip returns when floor 0 is shown
    // although the boss is elsewhere.
    EXPECT_EQ(w.at(76 + 4, 132 + 4).image, BOUSSOLE);
}

TEST(Carte, TheTeleportChoiceStartsOnTheFirstDigitWithoutTheHeroPlace) {
    CarteWorld w;
    w.entre(1, 312, 232);
    w.keyboard->setMode(22);
    // A choice other than the first is set beforehand, so that reading 0 after init proves a
    // reset.
    w.keyboard->setTelep(5);
    w.carte.init();
    EXPECT_EQ(w.keyboard->getTelep(), 0);
    const Table<TeleportCarte>& t = tablesCarte().teleports;
    // The chosen digit is the one not drawn in white.
    for (int k = 0; k < 9; k++)
        EXPECT_EQ(w.blanc(t[k].nx, t[k].ny), k != 0) << k;
    EXPECT_EQ(w.at(41 + 3, 33 + 3).image, HEROS);
    // Only the chosen digit's mark: none at the hero's place.
    const int x = (312 / 16) * 64 / 80 + 235 - 7, y = (232 / 16) * 48 / 60 + 176 - 6;
    EXPECT_EQ(w.at(x + 3, y + 3).image, MONDE);
    // The choice changes without a new init, so both the digit's colour and the mark have to
    // follow at the next draw.
    w.keyboard->setTelep(8);
    EXPECT_TRUE(w.blanc(45, 32));
    EXPECT_FALSE(w.blanc(264, 179));
    EXPECT_EQ(w.at(260 + 3, 180 + 3).image, HEROS);
}

TEST(Carte, AMissingPlanIsSaidInOneLineAndTheRestIsDrawn) {
    CarteWorld w;
    // The file can be removed only after the world has written it, and before init looks for it.
    // The path is relative because the run folder is the current directory.
    std::filesystem::remove("data/images/carte/d1e0.png");
    w.entre(15, 300, 200);
    w.heros()->setCle(0, 0, 1);
    // Capturing starts after the hero has entered, so the text compared is what init alone prints:
    // one line, once.
    testing::internal::CaptureStderr();
    w.carte.init();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "missing picture: data/images/carte/d1e0.png\n");
    EXPECT_EQ(w.at(50, 100).image, NIVEAU_VIF);
    // Room (1, 0) is unexplored and its cover comes from another file, so it still appears with
    // the plan missing.
    EXPECT_EQ(w.at(160 + 16 + 3, 96 + 3).image, COUVERT);
}

TEST(Carte, TheMapKeyOpensTheMapOutdoorsWithTheWorldMapAndInEveryDungeon) {
    const struct {
        const char* quoi;
        int zone;
        bool carteMonde, arret;
        // The mode expected after the key: 12 when the map opens, 0 when play goes on. The dungeon
        // row has no world map and still opens, while the cave and the house refuse even with it.
        int vie, mode;
    } cas[] = {
        {"outdoors", 1, true, false, 12, 12},  {"no world map", 1, false, false, 12, 0},
        {"dungeon", 15, false, false, 12, 12}, {"cave", 29, true, false, 12, 0},
        {"house", 46, true, false, 12, 0},     {"stopped", 1, true, true, 12, 0},
        {"dead", 15, true, false, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        CarteWorld w;
        w.entre(c.zone, 100, 100);
        // The world starts on the map screen, so play has to be selected before the key means
        // opening the map.
        w.keyboard->setMode(0);
        if (c.carteMonde) w.heros()->trouveObjet(11, 1);
        w.jeu.setStop(c.arret);
        w.heros()->setVie(c.vie);
        w.frame({SDLK_p});
        EXPECT_EQ(w.keyboard->getMode(), c.mode);
        if (c.mode != 12) continue;
        EXPECT_EQ(w.audio.getDernierSon(), 1);
        EXPECT_EQ(w.at(300, 230).image, c.zone == 1 ? MONDE : DONJON);
        w.frame({SDLK_RETURN});
        EXPECT_EQ(w.keyboard->getMode(), 0);
        EXPECT_EQ(w.audio.getDernierSon(), 2);
        // The Return frame already had this key up, yet the press is still refused; the empty
        // frame that follows is what lets the next press open the map.
        w.frame({SDLK_p});
        EXPECT_EQ(w.keyboard->getMode(), 0) << "the key still held waits for its release";
        w.frame({});
        w.frame({SDLK_p});
        EXPECT_EQ(w.keyboard->getMode(), 12);
    }
}

TEST(Carte, UpAndDownOnTheMapScreenChangeTheFloorOncePerPress) {
    CarteWorld w;
    w.entre(15, 300, 200);
    w.ouvre(15, 0);
    // Up from floor 0, the top of this dungeon, wraps to -1; Down from -1 wraps back to 0 later
    // on.
    w.frame({SDLK_UP});
    EXPECT_EQ(w.carte.getEtage(), -1);
    w.frame({SDLK_UP});
    EXPECT_EQ(w.carte.getEtage(), -1) << "held: once";
    // This empty frame releases the key, so that the next press counts as a new one.
    w.frame({});
    w.frame({SDLK_DOWN});
    EXPECT_EQ(w.carte.getEtage(), 0);
    EXPECT_EQ(w.keyboard->getMode(), 12);
}
