// Rooms of the indoor zones, what entering one does, floors, liftables that
// come back and the two-state blocks, rails and gates.
#include "Ennemi.h"
#include "JoueurJeuSupport.h"
#include "Projectile.h"
#include "Texte.h"

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace {

// Fixture for the room tests: entre() loads a zone, pose() moves the hero within it and recomputes
// the room, and region() and texte() read the outcome. The hero starts with sword 5, so a test
// about the time before that must lower it itself.
class Salles : public JeuAuClavier {
  protected:
    void SetUp() override {
        // The base set-up comes first, since joueur() is used right after it.
        JeuAuClavier::SetUp();
        // Zones 57 and 58 count as dungeons only with these.
        joueur()->setEpee(5);
        joueur()->setEnnemi(50);
    }
    // Enters the zone at (x, y) with its title closed.
    void entre(int zone, int x, int y) {
        va(zone, x, y);
        // Text left open by the arrival would otherwise be what texte() reports in the next step.
        jeu->setText(false);
    }
    // The hero moves inside the zone and the room is worked out again.
    void pose(int x, int y) {
        jeu->setText(false);
        joueur()->setX(x);
        joueur()->setY(y);
        // The room is worked out from the hero's position, so both coordinates are set first. The
        // zone is not reloaded: tiles a test has changed stay changed unless entering the room
        // restores them.
        monde()->detRegion(jeu->getZone());
    }
    // Left, top, right and bottom in pixels. Right and bottom are the first pixels beyond the
    // room: a single screen at the origin is 0, 0, 320, 240.
    std::array<int, 4> region() {
        return {monde()->regionValue(0), monde()->regionValue(1), monde()->regionValue(2),
                monde()->regionValue(3)};
    }
    // Returns 0 when no text is open, without asking the text for its number, which could still be
    // that of an earlier message.
    int texte() { return jeu->getText() ? jeu->getTexte()->getId() : 0; }
};

// The merged rooms, written as the zones' plans give them: screens, and after
// "->" the pixel rectangle where it is not the screens' own.
const std::pair<int, const char*> BLOCS[] = {
    {46, "c0 r0-1; c2 r0-1; c5-6 r1-2; c9-10 r1-2; c13-14 r1-2; c1-2 r3; c9-10 r3"},
    {47, "c12 r0-1; c13-14 r0-1; c12-13 r2; c14-15 r2-3; c14-15 r4-5; c17 r4-5; c6-7 r5"},
    {48, "c0-1 r1; c8 r1-2; c9-11 r1-3; c12-13 r1; c5-6 r3; c12-13 r3; c1-2 r4; c8-9 r4"},
    {49, "c1-2 r0-1; c5-6 r0-1; c9-10 r0 -> 3040 0 3360 240; c11 r0-1; c7-8 r1-2; c9-10 r1-2; "
         "c3-4 r2-3; c11-12 r2; c7-8 r3-4; c9-10 r3; c11-12 r3; c1-2 r4-5; c5-6 r4-5; c9-10 r5"},
    {50, "c9-10 r0-1; c14-15 r0-1; c5-7 r1; c10-11 r3; c6 r4-5; c9-10 r5-6; c14-15 r5-6"},
    {51, "c9-10 r0-1; c14-15 r0-1; c11-13 r1-2 -> 3680 240 4320 720; c4 r2-3; c8 r2-3; "
         "c9-10 r5-6; c14-15 r5-6"},
    {52, "c6 r4-5"},
    {53, "c1-2 r1-2; c5-6 r1-2; c9-10 r1-2; c1-2 r5-6; c5-6 r5-6"},
    {54, "c6 r0-1; c9-10 r0 -> 3040 0 3360 240; c12 r0-1; c1-2 r1-2; "
         "c3-4 r1 -> 1120 240 1440 480; c7 r1-2; c9-10 r1 -> 3040 240 3360 480; c3-4 r2-3; "
         "c9-10 r2-3; c1-2 r4-5; c5-6 r4-5; c7-8 r4-5"},
    {55, "c0-1 r0-1; c5-6 r0-1; c2-4 r1-3; c0-1 r3-4; c5-6 r3-4; c0 r6-7; c2-4 r6-8; c6 r6-7; "
         "c0-1 r10-11; c5-6 r10-11; c2-4 r11-13; c0-1 r13-14; c5-6 r13-14"},
    {56, "c0-1 r0; c6 r0-1; c0-1 r1; c7 r1-2; c9 r1-2; c0-1 r2-3; c3 r2-3; c5-6 r3; c0 r4-5; "
         "c6 r4-5; c0-1 r6"},
    {57, "c0-1 r0; c6 r0-1; c0-1 r1; c7 r1-2; c9 r1-2; c0-1 r2-3; c3 r2-3; c5-6 r3; c0 r4-5; "
         "c6 r4-5; c0-1 r6; c5-6 r10; c6-7 r11; c0-1 r15"},
    {58, "c0 r0-1; c3 r4-5; c0-1 r6; c4-5 r6"},
    {59, "c1-2 r0; c5-6 r0; c9-10 r0; c13-14 r0; c0 r1-2; c1-2 r1-2; c3 r1-2; c4 r1-2; "
         "c5-6 r1-2; c7 r1-2; c8 r1-2; c9-10 r1-2; c11 r1-2; c12 r1-2; "
         "c13-14 r1 -> 4320 240 4640 480; c15 r1-2; c13-14 r2 -> 4320 480 4640 720; c2-3 r3; "
         "c6-7 r3; c8-9 r3; c10-11 r3; c13-14 r3"},
    {60, "c4-5 r0; c1-2 r1-2; c4-5 r2-3; c6 r2-3; c1-2 r4; c3 r6-7; c4-5 r6-7; c1-2 r7-8; "
         "c4-5 r8; c1-2 r9"},
    {68, "c1-2 r0-1; c0 r1-2; c4 r1-2; c1-2 r2 -> 480 480 800 720"},
    {150, "c1 r1-2; c4 r1-2"},
    {151, "c1 r1-2"},
    {152, "c1 r1-2"},
    {153, "c1 r1-2"},
    {155, "c0-1 r0; c6 r0-1; c0-1 r1; c0-1 r2-3; c3 r2-3; c5-6 r3; c0 r4-5; c6 r4-5; c0-1 r6"},
};

// One merged room: columns and rows of screens, both ends included, and the rectangle in pixels it
// must give.
struct Bloc {
    int c0, c1, r0, r1;
    std::array<int, 4> rect;
};

// "5" or "5-6".
void plage(const std::string& s, int& a, int& b) {
    // "5-6" gives a = 5 and b = 6. Without a dash, find() returns npos, substr() takes the whole
    // string and b repeats a. Anything that is not a number makes stoi throw, which ends the test.
    const size_t t = s.find('-');
    a = std::stoi(s.substr(0, t));
    b = t == std::string::npos ? a : std::stoi(s.substr(t + 1));
}

std::vector<Bloc> blocs(const char* plan) {
    std::vector<Bloc> v;
    std::stringstream ss(plan);
    std::string item;
    while (std::getline(ss, item, ';')) {
        std::istringstream in(item);
        std::string c, r, fleche;
        in >> c >> r;
        Bloc b;
        // substr(1) drops the leading c or r and leaves the range for plage().
        plage(c.substr(1), b.c0, b.c1);
        plage(r.substr(1), b.r0, b.r1);
        // The default rectangle covers the screens whole, hence the + 1 on the last column and
        // row: c5-6 r1-2 gives 1600, 240, 2240, 720.
        b.rect = {320 * b.c0, 240 * b.r0, 320 * (b.c1 + 1), 240 * (b.r1 + 1)};
        // A further word after the rows is the arrow, and the four numbers behind it replace the
        // default. For c9-10 r0 the screens would give 2880 to 3520, but the plan says 3040 to
        // 3360. Without an arrow the first read fails and the default stays.
        if (in >> fleche) in >> b.rect[0] >> b.rect[1] >> b.rect[2] >> b.rect[3];
        v.push_back(b);
    }
    return v;
}

TEST_F(Salles, EachScreenOfAMergedRoomGivesItsRectangleAndMarksItsScreens) {
    for (const auto& z : BLOCS) {
        // Exploration records are numbered from zone 46, so zone 57 uses record 11.
        const int zone = z.first, d = zone - 46;
        entre(zone, 8, 8);
        for (const Bloc& b : blocs(z.second))
            for (int c = b.c0; c <= b.c1; c++)
                for (int r = b.r0; r <= b.r1; r++) {
                    SCOPED_TRACE(::testing::Message() << zone << " c" << c << " r" << r);
                    // The hero's feet stay on the screen, away from its edges.
                    bool avant[20][20];
                    // Marks pile up as the hero visits rooms, so the state before this move is
                    // kept to tell new marks from old ones.
                    for (int i = 0; i < 20; i++)
                        for (int j = 0; j < 20; j++)
                            avant[i][j] = joueur()->getExplore(d, i, j);
                    // 150 and 100 pixels into a screen of 320 by 240, so that the position can
                    // belong to no neighbour.
                    pose(320 * c + 150, 240 * r + 100);
                    EXPECT_EQ(region(), b.rect);
                    // Marks are compared up to zone 60 only; beyond it the rectangle alone is
                    // tested.
                    if (zone > 60) continue;
                    for (int i = 0; i < 20; i++)
                        for (int j = 0; j < 20; j++) {
                            // True when screen (i, j) overlaps the room. The comparisons are
                            // strict, so a screen that only touches an edge is left out: for 3040
                            // to 3360, columns 9 and 10 overlap, while column 11 starts at 3520
                            // and does not.
                            const bool dedans = 320 * i < b.rect[2] && 320 * (i + 1) > b.rect[0] &&
                                                240 * j < b.rect[3] && 240 * (j + 1) > b.rect[1];
                            // Works both ways: screens of the room must be marked, and a screen
                            // outside it may be marked only if it already was.
                            EXPECT_EQ(joueur()->getExplore(d, i, j) != 0, dedans || avant[i][j])
                                << i << "," << j;
                        }
                }
    }
}

TEST_F(Salles, BandsOfScreensInCavesAndHouses) {
    // These rooms span whole bands of the map: in zone 78, x = 1000 falls in the band from 960 to
    // 1920. The last two rows use the same point in zones 155 and 57, where 155 gives one screen
    // and 57 joins it with the one below.
    const struct {
        int zone, x, y;
        std::array<int, 4> rect;
    } cas[] = {
        {63, 700, 100, {0, 0, 960, 240}},        {78, 1000, 100, {960, 0, 1920, 240}},
        {78, 100, 300, {0, 240, 960, 480}},      {80, 100, 300, {0, 0, 320, 480}},
        {136, 400, 100, {320, 0, 640, 480}},     {102, 400, 100, {0, 0, 640, 240}},
        {144, 100, 260, {0, 240, 640, 480}},     {137, 100, 500, {0, 480, 320, 720}},
        {79, 400, 300, {320, 240, 640, 480}},    {155, 2300, 400, {2240, 240, 2560, 480}},
        {57, 2300, 400, {2240, 240, 2560, 720}},
    };
    for (const auto& c : cas) {
        entre(c.zone, c.x, c.y);
        EXPECT_EQ(region(), c.rect) << c.zone;
    }
}

TEST_F(Salles, OutdoorsTheRoomIsTheMapAndNothingIsReset) {
    carte(3, carteUnie(1280, 1440, 2));
    entre(3, 600, 600);
    EXPECT_EQ(region(), (std::array<int, 4>{0, 0, 1280, 1440}));
    // A projectile serves as a witness: moving about outdoors must leave it in the list, whereas
    // entering a room indoors clears such things.
    jeu->ajouteProjectile(5, N, 600, 500, 0);
    pose(900, 900);
    EXPECT_EQ(jeu->getProjectile()->size(), 1);
    EXPECT_EQ(region(), (std::array<int, 4>{0, 0, 1280, 1440}));
}

TEST_F(Salles, NoMarksWhereTheZoneIsNoDungeonYet) {
    joueur()->setEpee(4); // zone 57 is the castle until the sword is whole
    entre(57, 150, 100);
    // The screens are merged just as with the full sword; only the marking depends on it.
    EXPECT_EQ(region(), (std::array<int, 4>{0, 0, 640, 240}));
    EXPECT_EQ(joueur()->getExplore(11, 0, 0), 0);
    EXPECT_EQ(joueur()->getExplore(11, 1, 0), 0);
}

// The marks of screens past the records' 20 by 20 are dropped (the sanitizers
// watch the write).
TEST_F(Salles, AHeroBeyondTheScreensStillGetsARoomAndNoMarkOutsideTheRecords) {
    entre(46, 150, 100);
    // Column 22 and row 21 lie past the last index, 19. The hero stands at (7050, 5050), so the
    // room is the single screen from 7040, 5040 to 7360, 5280.
    pose(22 * 320 + 10, 21 * 240 + 10);
    EXPECT_EQ(region(), (std::array<int, 4>{7040, 5040, 7360, 5280}));
    // Reading outside the records must give 0 as well.
    EXPECT_EQ(joueur()->getExplore(0, 22, 21), 0);
}

TEST_F(Salles, SpecialTuneEndsOnItsScreensOnly) {
    entre(57, 150, 100);
    audio.playSpecial(5);
    // Both positions are in one merged room with one rectangle. The tune lasts on the lower screen
    // and ends on the upper, so the rule looks at the hero's screen and not at the room.
    pose(3 * 320 + 150, 3 * 240 + 100); // the lower screen of room c3 r2-3
    EXPECT_TRUE(audio.isSpecial());
    pose(3 * 320 + 150, 2 * 240 + 100);
    EXPECT_FALSE(audio.isSpecial());
    entre(137, 150, 100);
    audio.playSpecial(5);
    pose(150, 2 * 240 + 100);
    EXPECT_FALSE(audio.isSpecial());
}

TEST_F(Salles, TheCasinoForgetsItsFlagOnEveryRoom) {
    joueur()->setCoffre(12, 13, 1);
    entre(58, 150, 100);
    EXPECT_EQ(joueur()->getCoffre(12, 13), 0);
    // Set again after the arrival, to show that a move within the zone clears the flag too and not
    // only loading it.
    joueur()->setCoffre(12, 13, 1);
    pose(4 * 320 + 150, 4 * 240 + 100);
    EXPECT_EQ(joueur()->getCoffre(12, 13), 0);
}

TEST_F(Salles, EntryEventsFireOnceWhereAndWhenTheirConditionsHold) {
    carte(9, carteUnie(2240, 960, 2));
    carte(19, carteUnie(1280, 960, 2));
    carte(70, carteUnie(320, 240, 2));
    // Each row gives the state, the arrival point, the text expected and the special tune
    // expected, with 0 for none. Many rows come in pairs where one setting changes, such as
    // counter 41 against 42 in zone 19, so both sides of a condition are covered.
    const struct {
        const char* nom;
        std::function<void(Joueur*)> etat;
        int zone, x, y;
        int texte, musique;
    } cas[] = {
        {"greeting in 9", [](Joueur* j) { j->setCoffre(15, 28, 1); }, 9, 600, 600, 924, 0},
        {"9 before", [](Joueur*) {}, 9, 600, 600, 0, 0},
        {"telepathy", [](Joueur* j) { j->setAvancement(41); }, 19, 600, 600, 1002, 0},
        {"telepathy over", [](Joueur* j) { j->setAvancement(42); }, 19, 600, 600, 0, 0},
        {"no whole sword",
         [](Joueur* j) {
             j->setAvancement(10);
             j->setEpee(4);
         },
         19, 600, 600, 0, 0},
        {"villain's greeting", [](Joueur* j) { j->setAvancement(40); }, 56, 2600, 300, 973, 0},
        {"villain stunned",
         [](Joueur* j) {
             // Text 981 needs heart 10 along with the counter. The row "sorcerer alive" stands at
             // the same place with the same sword, without the other two, and nothing happens.
             j->setAvancement(41);
             j->setCoeur(10);
             j->setEpee(4);
         },
         56, 2600, 100, 981, 4},
        {"sorcerer alive", [](Joueur* j) { j->setEpee(4); }, 56, 2600, 100, 0, 0},
        {"taunt", [](Joueur* j) { j->setAvancement(42); }, 57, 2600, 300, 1099, 0},
        {"duel", [](Joueur* j) { j->setAvancement(43); }, 57, 2600, 100, 1100, 0},
        {"final duel", [](Joueur* j) { j->setAvancement(44); }, 57, 2600, 100, 1113, 0},
        {"princess", [](Joueur* j) { j->setAvancement(4); }, 57, 1000, 300, 1014, 25},
        {"princess gone", [](Joueur* j) { j->setAvancement(5); }, 57, 1000, 300, 0, 0},
        {"lifting", [](Joueur* j) { j->setRubisMax(0); }, 57, 1300, 300, 1034, 0},
        {"chests", [](Joueur* j) { j->setRubisMax(0); }, 57, 1300, 100, 1035, 0},
        {"purse", [](Joueur* j) { j->setRubisMax(99); }, 57, 1300, 100, 0, 0},
        {"cart", [](Joueur* j) { j->setAvancement(19); }, 68, 400, 100, 339, 0},
        {"portal", [](Joueur* j) { j->setAvancement(29); }, 70, 100, 100, 343, 0},
        {"thanks",
         [](Joueur* j) {
             j->setCristal(3);
             j->setAvancement(39);
         },
         137, 100, 100, 801, 3}, // the house plays its thanks tune with the crystal
        {"recognised", [](Joueur* j) { j->setAvancement(26); }, 155, 1000, 300, 1071, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Run by hand to give each row a new game, with sword 5 and the other defaults back; the
        // row's own state then overrides them.
        SetUp();
        c.etat(joueur());
        // Silences a tune left from before, so that the number read at the end belongs to this
        // row.
        audio.stopSpecial();
        // va() and not entre(), which would close the very text being checked.
        va(c.zone, c.x, c.y);
        // A dungeon's title would come after the room's event.
        if (!jeu->isDonjon()) {
            EXPECT_EQ(texte(), c.texte);
        }
        // Entering again within the zone runs the events once more, on their own.
        jeu->setText(false);
        // The story state has not moved, so the same event must come again. This also covers
        // dungeons, whose first text was skipped above.
        pose(c.x, c.y);
        EXPECT_EQ(texte(), c.texte);
        EXPECT_EQ(audio.getIdSpecial(), c.musique);
    }
}

TEST_F(Salles, ZoneNineTurnsTheHeroRight) {
    carte(9, carteUnie(2240, 960, 2));
    joueur()->setCoffre(15, 28, 1);
    // Starts from north so that facing east afterwards can only come from the zone's event.
    joueur()->setDirection(N);
    entre(9, 600, 600);
    EXPECT_EQ(joueur()->getDirection(), E);
}

TEST_F(Salles, TheMineCartIsPlacedOnEachEntryOfItsRoom) {
    joueur()->setPosWagon(1);
    entre(68, 400, 100);
    auto carts = [this] {
        int n = 0;
        // Counts projectiles with id 42: each comparison adds 1 or 0. Others in the list do not
        // disturb the result.
        for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
            n += p->getId() == 42;
        return n;
    };
    EXPECT_EQ(carts(), 1);
    pose(400, 100);
    EXPECT_EQ(carts(), 1); // the reset cleared the last one
    // Another room of zone 68: the cart belongs to the first one and must not follow the hero.
    pose(1400, 100);
    EXPECT_EQ(carts(), 0);
}

// ---- Floors ----

TEST_F(Salles, FloorsByZoneAndRoom) {
    // A zone can hold several floors side by side on one map, so the floor depends on the place as
    // well as the zone. In zone 50, at y = 100, x = 100 is floor 2, 700 is 1, 1300 is 0 and 2900
    // is -1.
    const struct {
        int zone, x, y, etage;
    } cas[] = {
        {50, 100, 100, 2},   {50, 1300, 100, 0},   {50, 2900, 100, -1},  {50, 700, 100, 1},
        {51, 3000, 100, -1}, {46, 100, 100, -1},   {46, 2600, 900, 1},   {59, 1300, 100, 0},
        {47, 1900, 100, 0},  {47, 2000, 100, -1},  {48, 2300, 100, -1},  {49, 100, 100, 0},
        {54, 400, 100, -1},  {53, 1300, 100, 1},   {53, 1300, 1000, -1}, {55, 100, 2500, 0},
        {56, 2300, 100, 1},  {57, 100, 1700, -1},  {57, 2300, 1000, 1},  {60, 100, 1300, 0},
        {63, 1000, 100, 0},  {78, 100, 100, -1},   {67, 700, 100, 0},    {68, 100, 300, 0},
        {68, 700, 500, 1},   {68, 1300, 100, 1},   {68, 700, 100, 0},    {137, 100, 900, -1},
        {137, 100, 1000, 0}, {150, 2000, 100, -1}, {154, 100, 300, 1},   {154, 400, 100, 0},
        {154, 400, 300, -1}, {58, 700, 700, 0},    {79, 100, 100, 0},
    };
    for (const auto& c : cas) {
        entre(c.zone, c.x, c.y);
        EXPECT_EQ(monde()->etage(), c.etage) << c.zone << " " << c.x << "," << c.y;
    }
}

// ---- Liftables ----

TEST_F(Salles, LiftablesComeBackOnEveryRoomEntryKeepingTheirContent) {
    // A uniform map of tile 3084 with one content: cell (34, 5) holds 77, which is pixel (544,
    // 80), one of the four liftables of this zone.
    carte(140, carteTexte(640, 240, [](int, int) { return 3084; }, nullptr, {}, {{34, 5, 77}}));
    entre(140, 100, 100);
    for (int y = 64; y <= 112; y += 16) {
        // The map itself has no tile 30, so finding it in these four cells shows that entering the
        // room puts the liftables there.
        EXPECT_EQ(monde()->motifValue(544, y), 30) << y;
        EXPECT_EQ(monde()->murValue(552, y + 8), 1) << y;
    }
    monde()->setValeur(544, 80, 40, 0); // lifted away
    pose(400, 100);
    // The move alone restores tile and wall. The content must still be 77, so the restoration may
    // not write over it, and the neighbour at 560 keeps the map's tile.
    EXPECT_EQ(monde()->motifValue(544, 80), 30);
    EXPECT_EQ(monde()->murValue(544, 80), 1);
    EXPECT_EQ(monde()->contenuValue(544, 80), 77);
    EXPECT_EQ(monde()->motifValue(560, 80), 3084);
}

TEST_F(Salles, EachZoneKeepsItsCountOfLiftables) {
    const struct {
        int zone, tile, n;
    } cas[] = {
        {46, 30, 45}, {47, 30, 25},  {48, 30, 35}, {49, 31, 37}, {50, 31, 31}, {51, 30, 22},
        {52, 30, 14}, {52, 3997, 3}, {53, 30, 18}, {54, 30, 27}, {55, 30, 29}, {56, 30, 11},
        {57, 30, 10}, {58, 30, 2},   {137, 30, 9}, {140, 30, 4}, {154, 30, 2}, {155, 31, 4},
    };
    std::map<std::pair<int, int>, int> compte;
    std::set<std::array<int, 3>> cellules;
    // One pass counts entries by zone and tile, checks that each lies on the 16-pixel grid, and
    // rejects a cell listed twice, for which insert() reports false.
    for (const Monde::PlaceTuile& p : Monde::soulevables()) {
        compte[{p.zone, p.tile}]++;
        EXPECT_EQ(p.x % 16, 0);
        EXPECT_EQ(p.y % 16, 0);
        EXPECT_TRUE(cellules.insert({p.zone, p.x, p.y}).second) << p.zone << " " << p.x;
    }
    size_t total = 0;
    for (const auto& c : cas) {
        EXPECT_EQ((compte[{c.zone, c.tile}]), c.n) << c.zone << " " << c.tile;
        total += c.n;
    }
    // Closes the list: an entry for a zone or tile not named above would make the set larger than
    // the sum of the counts.
    EXPECT_EQ(cellules.size(), total);
    // Liftables are written again on each room entry, so one sharing a cell with a colour block
    // would overwrite the block's current state.
    for (const Monde::PlaceTuile& b : Monde::blocsCouleur())
        EXPECT_EQ(cellules.count({b.zone, b.x, b.y}), 0u) << b.zone << " " << b.x;
}

// The generated maps hold every liftable and colour block inside their edges.
TEST_F(Salles, LiftablesAndColourBlocksLieInsideTheirMaps) {
    // The map file begins with its width and height in pixels. If it cannot be read the size stays
    // 0 by 0, and every cell of that zone then fails the check below instead of slipping through.
    auto taille = [](int zone) {
        std::ifstream in(std::string(TIDEMERE_RUN_DATA) + "/map/carte" + std::to_string(zone) +
                         ".map");
        std::pair<int, int> t{0, 0};
        in >> t.first >> t.second;
        return t;
    };
    std::vector<Monde::PlaceTuile> v = Monde::soulevables();
    for (const Monde::PlaceTuile& b : Monde::blocsCouleur())
        v.push_back(b);
    for (const Monde::PlaceTuile& p : v) {
        const auto t = taille(p.zone);
        // The whole cell has to fit, hence the + 16 on the right and bottom edges.
        EXPECT_TRUE(p.x >= 0 && p.x + 16 <= t.first && p.y >= 0 && p.y + 16 <= t.second)
            << p.zone << " " << p.x << "," << p.y;
    }
}

// ---- Colour blocks, rails and gates ----

class Bascules : public Salles {
  protected:
    // Adds an enemy of the given kind and returns it, relying on new enemies going to the end of
    // the list. Despite the name the kind need not be an orb.
    Ennemi* orbe(int kind) {
        jeu->ajouteEnnemi(kind, 40, 40, true);
        return static_cast<Ennemi*>(jeu->getEnnemi()->getLast());
    }
};

TEST_F(Bascules, ColourBlocksOfZone62FlipBothWaysAndTellEveryOrb) {
    // A fresh map: colour B raised, A lowered.
    carte(62, carteTexte(320, 240, [](int i, int j) {
              // The function receives cell numbers: row 5, columns 8 to 12, is the same as the
              // pixels (128, 80) to (192, 80) listed in bs.
              if (j == 5 && i >= 8 && i <= 12) return 1348;
              if ((j == 11 && i >= 7 && i <= 12) || (j == 12 && (i == 7 || i == 12))) return 1345;
              return 3084;
          }));
    entre(62, 150, 150);
    Ennemi* a = orbe(20);
    Ennemi* b = orbe(88);
    Ennemi* autre = orbe(3);
    // An enemy of another kind is the control: its value is remembered here and must not move
    // while the two orbs follow the switch.
    const int autreAvant = autre->getSpecial(1);
    const struct {
        int x, y;
    } bs[] = {{128, 80}, {144, 80}, {160, 80}, {176, 80}, {192, 80}},
      as[] = {{112, 176}, {128, 176}, {144, 176}, {160, 176},
              {176, 176}, {192, 176}, {112, 192}, {192, 192}};
    // Three flips starting from state 0. The third shows that a block which has been lowered and
    // raised can be lowered again.
    for (int etat : {1, 0, 1}) {
        SCOPED_TRACE(etat);
        monde()->permuteBlocs();
        for (const auto& c : bs) {
            // The two colours are always opposite: in state 1 B is 1346 with no wall while A is
            // 1347 with wall 2, and state 0 reverses both.
            EXPECT_EQ(monde()->motifValue(c.x, c.y), etat ? 1346 : 1348);
            EXPECT_EQ(monde()->murValue(c.x + 8, c.y + 8), etat ? 0 : 2);
        }
        for (const auto& c : as) {
            EXPECT_EQ(monde()->motifValue(c.x, c.y), etat ? 1347 : 1345);
            EXPECT_EQ(monde()->murValue(c.x, c.y), etat ? 2 : 0);
        }
        // Cell (13, 11) lies just right of the A row and is not a block, so it must keep the tile
        // of the map.
        EXPECT_EQ(monde()->motifValue(208, 176), 3084);
        EXPECT_EQ(a->getSpecial(1), etat);
        EXPECT_EQ(b->getSpecial(1), etat);
        EXPECT_EQ(autre->getSpecial(1), autreAvant);
    }
}

TEST_F(Bascules, ColourBlockCountsOfEachZone) {
    std::map<std::pair<int, int>, int> n;
    for (const Monde::PlaceTuile& b : Monde::blocsCouleur())
        n[{b.zone, b.tile}]++;
    EXPECT_EQ((n[{24, 1348}]), 5);
    EXPECT_EQ((n[{47, 1348}]), 30);
    EXPECT_EQ((n[{47, 1345}]), 22);
    EXPECT_EQ((n[{62, 1348}]), 5);
    EXPECT_EQ((n[{62, 1345}]), 8);
    // Reading n with a missing key would add it with count 0 and fail above, so a size of 5 here
    // means the table has no other zone or tile.
    EXPECT_EQ(n.size(), 5u);
}

TEST_F(Bascules, Zone24LowersItsColumnOnlyFromTheRaisedForm) {
    // Column 17, rows 31 to 35: a raised column at x = 272, from y = 496 to 560.
    carte(24, carteTexte(2240, 960,
                         [](int i, int j) { return i == 17 && j >= 31 && j <= 35 ? 1348 : 0; }));
    entre(24, 600, 600);
    Ennemi* a = orbe(20);
    monde()->permuteBlocs();
    for (int y = 496; y <= 560; y += 16)
        EXPECT_EQ(monde()->motifValue(272, y), 1346) << y;
    EXPECT_EQ(monde()->murValue(272, 560), 0);
    EXPECT_EQ(a->getSpecial(1), 1);
    monde()->permuteBlocs();
    EXPECT_EQ(monde()->motifValue(272, 512), 1348);
    EXPECT_EQ(monde()->murValue(272, 512), 2);
    EXPECT_EQ(a->getSpecial(1), 0);
}

TEST_F(Bascules, Zone68SwitchesItsRails) {
    carte(68, carteTexte(1600, 720, [](int i, int j) {
              return i == 41 && j == 9 ? 2368 : (j == 13 && (i == 34 || i == 45)) ? 2367 : 0;
          }));
    entre(68, 1400, 100);
    // The first flip turns the single 2368 into 2367 and the two 2367 into 2368 and 2369, so the
    // pair must be told apart by place. The second brings all three back, and the hero's rail
    // position follows.
    for (int etat : {1, 0}) {
        monde()->permuteBlocs();
        EXPECT_EQ(monde()->motifValue(656, 144), etat ? 2367 : 2368);
        EXPECT_EQ(monde()->motifValue(34 * 16, 13 * 16), etat ? 2368 : 2367);
        EXPECT_EQ(monde()->motifValue(45 * 16, 13 * 16), etat ? 2369 : 2367);
        EXPECT_EQ(joueur()->getPosRails(), etat);
    }
}

TEST_F(Bascules, Zone154ShutsBothGatesAndOpensThemAgain) {
    carte(154, carteTexte(1280, 480,
                          [](int i, int j) { return i == 54 && (j == 8 || j == 23) ? 2714 : 0; }));
    entre(154, 150, 300);
    const int sons = audio.getNbSonsDemandes();
    monde()->permuteBlocs();
    EXPECT_EQ(audio.getDernierSon(), 20);
    // Both gates move on one call, yet only one sound is asked for.
    EXPECT_EQ(audio.getNbSonsDemandes(), sons + 1);
    // v is the top row of a gate, and the tile switched in column 54 is two rows lower: 16 * 6 +
    // 32 = 128 is row 8, and 16 * 21 + 32 = 368 is row 23, the two cells set in the map above.
    for (int v : {6, 21}) {
        EXPECT_EQ(monde()->motifValue(864, 16 * v + 32), 2638);
        EXPECT_EQ(monde()->murValue(864, 16 * v + 32), 0);
        // Six tiles, two wide and three high, numbered by rows: k = 3 is column 41 of the second
        // row, tile 2723.
        for (int k = 0; k < 6; k++)
            EXPECT_EQ(monde()->motifValue(16 * (40 + k % 2), 16 * (v + k / 2)), 2720 + k);
        // Walls count in 8-pixel steps, so three rows of cells make six here. Columns 80 to 82 are
        // solid and 83 is free: the gate blocks one and a half cells, not the full width of its
        // tiles.
        for (int qj = 2 * v; qj <= 2 * v + 5; qj++) {
            for (int qi = 80; qi <= 82; qi++)
                EXPECT_EQ(monde()->murValue(8 * qi, 8 * qj), 1) << qi << "," << qj;
            EXPECT_EQ(monde()->murValue(8 * 83, 8 * qj), 0);
        }
    }
    monde()->permuteBlocs();
    for (int v : {6, 21}) {
        EXPECT_EQ(monde()->motifValue(864, 16 * v + 32), 2714);
        EXPECT_EQ(monde()->murValue(864, 16 * v + 32), 1);
    }
}

TEST_F(Bascules, Zone90ChangesNothingAndOtherZonesTellTheOrbsZero) {
    entre(90, 150, 100);
    Ennemi* a = orbe(20);
    // Both orbs are first put at 1, so a zone that leaves them alone can be told from one that
    // sets them to 0.
    a->permute(1);
    monde()->permuteBlocs();
    EXPECT_EQ(a->getSpecial(1), 1);
    entre(79, 150, 100);
    Ennemi* b = orbe(88);
    b->permute(1);
    monde()->permuteBlocs();
    // Zone 79 has no blocks to flip, yet its orbs are still told 0, unlike in zone 90.
    EXPECT_EQ(b->getSpecial(1), 0);
    EXPECT_EQ(monde()->motifValue(150, 100), 1);
}

} // namespace
