// Who lives in each zone as the story stands, over the data set's own maps:
// the counts by kind, characters with their texts, the map cells the
// population writes, and every actor on free floor inside its room.
#include "CaldrithWorld.h"

#include "Caisse.h"
#include "Ennemi.h"
#include "JeuEvents.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondePopulation.h"
#include "Objet.h"
#include "Pnj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The kind an actor of each list is made with.
int kindDe(Ennemi* e) {
    return e->getEnnId();
}
// One overload for each actor class, picked from the static type of the list's pointer. The
// templates and generic lambdas below rely on it to treat the lists alike, so a list of another
// class needs its own overload before they compile.
int kindDe(Pnj* p) {
    return p->getId();
}
int kindDe(Objet* o) {
    return o->getType();
}
int kindDe(Caisse* c) {
    return c->getType();
}

// The actors of a list after its head.
template <class T> std::vector<T*> liste(T* tete) {
    std::vector<T*> v;
    // The head is a marker and not an actor, so the walk starts after it; a null head gives an
    // empty vector. The links are plain Listable pointers and the cast back to T is unchecked, so
    // the list must hold nothing but T.
    for (Listable* a = tete ? tete->getSuivant() : nullptr; a; a = a->getSuivant())
        v.push_back(static_cast<T*>(a));
    return v;
}

// A slot's story in a few words: a<n> progress, e<n> sword level, c<n> the
// first n crystals, o<i> item i, h<n> heart piece n (h* all), b<i> bottle i,
// m<i> pendant i, M<n> the magic maximum.
void etat(Joueur& j, const std::string& s) {
    std::istringstream in(s);
    std::string t;
    while (in >> t) {
        // Case counts: m is a pendant, M the magic maximum. A letter without a case below is
        // passed over in silence, while a rest that is neither a star nor a number makes stoi
        // throw.
        const char c = t[0];
        const std::string r = t.substr(1);
        const int n = r == "*" ? -1 : std::stoi(r);
        switch (c) {
        case 'a':
            j.setAvancement(n);
            break;
        case 'e':
            j.setEpee(n);
            break;
        case 'c':
            // c3 gives crystals 0, 1 and 2, not crystal 3.
            for (int i = 0; i < n; i++)
                j.setCristal(i);
            break;
        case 'o':
            j.trouveObjet(n, 1);
            break;
        case 'h':
            // The star was read as -1 and gives pieces 8 to 43; h31 runs the loop once, for piece
            // 31 alone.
            for (int i = n < 0 ? 8 : n; i <= (n < 0 ? 43 : n); i++)
                j.setCoeur(i);
            break;
        case 'b':
            // The bottle is given holding 1. In the table this turns a seller's text from 27 to
            // 32, each seller looking at one bottle: number 1 in zone 5, 2 in zone 6 and 0 in zone
            // 8.
            j.setBouteille(n, 1);
            break;
        case 'm':
            j.trouveMedaillon(n);
            break;
        case 'M':
            j.setMagieMax(n);
            break;
        }
    }
}

// A story with nearly everything done. Its rows show what a zone keeps for good: zone 1 loses its
// O10 and O9 pickups but still has its three kinds of enemies.
const char* const TOUT = "a7 e5 c7 o0 o1 o9 o12 h* b0 b1 b2 m0 m1 m2 M64";

// A new game over the data set's maps.
struct Peuple : CaldrithWorld {
    // The link is made before the game starts, so that the maps can be read from the relative path
    // data/map. An existing data directory is accepted, but create_symlink throws if data/map is
    // already there, so each Peuple must begin in a directory without it.
    Peuple() {
        fs::create_directories("data");
        fs::create_symlink(fs::path(CALDRITH_RUN_DIR) / "data" / "map", "data/map");
        jeu.init(1);
    }
    // The story comes first because the population is chosen from it on entering. The lists are
    // emptied so that the actors counted afterwards are the new zone's alone. A story is added to
    // what the player already has: a second call on the same world cannot take anything back.
    void entre(int zone, const std::string& histoire = "") {
        etat(*jeu.getJoueur(), histoire);
        jeu.videListes();
        jeu.setZone(zone);
        jeu.getMonde()->changeZone(zone);
    }
    template <class T> static void compte(std::map<std::string, int>& n, const char* l, T* tete) {
        for (T* a : liste(tete))
            n[l + std::to_string(kindDe(a))]++;
    }
    // "E4x2 O9x1 P3:36 ...": enemies, traps (T), pickups (O), blocks (C), and
    // each character with its text.
    std::string comptes() {
        // The map sorts its keys as text, and the expected strings must follow that order: C, E,
        // O, then T, and within a letter E10 before E9, as in zone 3's "E10x4 E9x4 O9x2".
        std::map<std::string, int> n;
        compte(n, "E", jeu.getEnnemi());
        compte(n, "T", jeu.getPiege());
        compte(n, "O", jeu.getObjets());
        compte(n, "C", jeu.getCaisses());
        std::string s;
        for (const auto& k : n)
            s += (s.empty() ? "" : " ") + k.first + "x" + std::to_string(k.second);
        // Characters are not grouped or sorted but written in list order, so zone 6 reads P3, P4,
        // P5, P6, P2, P1. A change in the order they are placed in fails the test even when the
        // same people are there.
        for (Pnj* p : liste(jeu.getPnj()))
            s += (s.empty() ? "P" : " P") + std::to_string(kindDe(p)) + ":" +
                 std::to_string(p->getMessage());
        return s;
    }
};

struct Cas {
    // Zones 1 to 44 are the peopled ones; 0, 45 and -3 lie outside and expect an empty string.
    // Several rows for one zone differ only in the story, so they show what it changes: in zone 9,
    // a6 brings in P15 with text 90, and a7 with pieces 31 and 32 leaves nobody and nothing.
    int zone;
    const char* histoire;
    const char* attendu;
};

// clang-format off
const Cas CAS[] = {
    {0, "", ""}, {45, "", ""}, {-3, "", ""},
    // ---- outdoors
    {1, "", "E1x4 E3x3 E4x4 O10x1 O9x4"}, {1, "e1", "E1x4 E3x3 E4x4 O9x4"},
    {1, "e1 h8 h9 h10 h11", "E1x4 E3x3 E4x4"}, {1, TOUT, "E1x4 E3x3 E4x4"},
    {2, "", "E7x5 E8x4 O9x4"}, {2, "h13", "E7x5 E8x4 O9x3"}, {2, TOUT, "E7x5 E8x4"},
    {3, "", "E10x4 E9x4 O9x2"}, {3, TOUT, "E10x4 E9x4"},
    {4, "", "E5x5 E6x4 O9x3"}, {4, TOUT, "E5x5 E6x4"},
    {5, "", "E13x7 E14x3 O9x6 P12:27 P14:59 P13:60"},
    {5, "b1", "E13x7 E14x3 O9x6 P12:32 P14:59 P13:60"},
    {5, "b0 b2", "E13x7 E14x3 O9x6 P12:27 P14:59 P13:60"},
    {6, "", "E11x6 E12x4 O9x1 P3:36 P4:36 P5:36 P6:36 P2:27 P1:35"},
    {6, "o9", "E11x6 E12x4 O9x1 P3:37 P4:40 P5:41 P6:42 P2:27 P1:35"},
    {6, "o9 a3", "E11x6 E12x4 O9x1 P3:38 P4:40 P5:41 P6:42 P2:27 P1:35"},
    {6, "o9 a4 b2", "E11x6 E12x4 O9x1 P3:39 P4:40 P5:41 P6:42 P2:32 P1:35"},
    {7, "", "E15x8 O9x3"},
    {8, "", "C5x1 E52x5 P7:27 P9:47 P10:48 P11:49"},
    {8, "b0", "C5x1 E52x5 P7:32 P9:47 P10:48 P11:49"},
    {9, "", "O9x2"}, {9, "a5", "O9x2"}, {9, "a6", "O9x2 P15:90"}, {9, "a7 h31 h32", ""},
    {10, "", "E16x10"}, {10, TOUT, "E16x10"},
    {11, "", "E16x12"},
    // ---- dungeons
    {12, "", "E1x11 E17x6 E18x4 E19x1 E4x6 O4x8"}, {12, "c1", "E1x11 E17x6 E18x4 E4x6 O4x8"},
    {13, "", "E17x4 E20x6 E22x9 E23x5 E24x1 E9x6 O4x10 O5x8 O6x6"},
    {13, TOUT, "E17x4 E20x6 E22x9 E23x5 E9x6 O4x10 O5x8 O6x6"},
    {14, "", "E25x12 E26x13 E27x16 E28x1 O4x9 O5x3 O6x5 O7x5"},
    {14, "c3", "E25x12 E26x13 E27x16 O4x9 O5x3 O6x5 O7x5"},
    {15, "", "C4x37 E17x6 E21x9 E29x12 E30x8 E31x1 O4x6 O7x6"},
    {15, "c4", "C4x37 E17x6 E21x9 E29x12 E30x8 O4x6 O7x6"},
    {16, "", "E12x6 E20x3 E32x11 E33x6 E34x3 E35x1 O4x10 T51x5"},
    {16, TOUT, "E12x6 E20x3 E32x11 E33x6 E34x3 O4x10 T51x5"},
    {17, "", "E17x1 E36x41 E37x13 E38x8 E39x3 E40x1 O7x14"},
    {17, "c6", "E17x1 E36x41 E37x13 E38x8 E39x3 O7x14"},
    {18, "", "C3x12 E17x10 E2x10 E41x9 E42x5 E43x1"},
    {18, TOUT, "C3x12 E17x10 E2x10 E41x9 E42x5"},
    {19, "", "E44x16 E45x1 O12x1"}, {19, "e4", "E44x16 E45x1 O12x1"}, {19, "e5", "E44x16"},
    {20, "", "E20x1 E46x15 E47x12 E48x4 E49x11 E50x1 P15:87"},
    {20, "a6", "E20x1 E46x15 E47x12 E48x4 E49x11 E50x1 P15:87"},
    {20, "a7 e3", "E20x1 E46x15 E47x12 E48x4 E49x11 E50x1 P15:91"},
    {20, TOUT, "E20x1 E46x15 E47x12 E48x4 E49x11 E50x1 P15:92"},
    // ---- home and caves
    {21, "", "O4x3"}, {21, TOUT, "O4x3"},
    {22, "", "E18x3 E20x1 E23x3 O9x1"}, {22, TOUT, "E18x3 E20x1 E23x3"},
    {23, "", "E12x8"},
    {24, "", "P16:99"}, {24, "m1 m2", "P16:99"}, {24, "m0", ""},
    {25, "", "P16:224"}, {25, "m1", ""},
    {26, "", "P16:100"}, {26, "m2", ""},
    {27, "", "P16:103"}, {27, "M64", ""},
    // ---- houses
    {28, "", "O2x2 O4x2"},
    {29, "", "P17:106"},
    {30, "", "O9x1 P18:112 P19:113"}, {30, "h34", "P18:112 P19:113"},
    {31, "", "O15x1 O4x1 O5x1 O6x1 O7x1 O8x1 P20:131"},
    {31, "a1", "O15x1 O4x1 O5x1 O6x1 O7x1 O8x1 P20:132"},
    {31, "o0", "O4x1 O5x1 O6x1 O7x1 O8x1 P20:131"},
    {32, "", "P21:133"}, {32, "a1", "P21:145"}, {32, "a2 c6", "P21:146"}, {32, "a7 c6", "P21:146"},
    {32, "a6 c7", "P21:147"}, {32, "a7 c7 e3", "P21:148"}, {32, "a7 c7 e5", "P21:151"},
    {33, "", "P22:153"}, {33, "h35", "P22:156"},
    {34, "", "P22:153"}, {34, "h36", "P22:156"},
    {35, "", "O4x2 P23:158"},
    {36, "", "P24:159"},
    {37, "", "P25:161"},
    {38, "", "P26:164"}, {38, "c1", "P26:164"}, {38, "c2", "P26:165"},
    {39, "", "P27:36"}, {39, "o9", "P27:153"}, {39, "h37", "P27:156"}, {39, "o9 h37", "P27:156"},
    {40, "", "O7x2 P28:176"},
    {41, "", "P29:36"}, {41, "a7 c7 e5", "P29:36"}, {41, "o9 c3", "P29:178"},
    {41, "o9 c4 e5", "P29:184"}, {41, "o9 c4 e3", "P29:179"}, {41, "o9 c4 a3", "P29:181"},
    {41, "o9 c4 a4", "P29:182"}, {41, "o9 c7 a6", "P29:182"}, {41, "o9 c7 a7 e3", "P29:183"},
    {41, "o9 c4 a8", ""},
    {42, "", "P30:36"}, {42, "o9", "P30:186"},
    {43, "", "P31:36"}, {43, "o9", "P31:187"},
    {44, "", "P32:189"}, {44, "o12", "P32:196"},
};
// clang-format on

} // namespace

TEST(MondePopulation, CountsByKindInEveryZoneAndStoryState) {
    for (const Cas& c : CAS) {
        // A new world for each row, since the story of one row would otherwise carry over into the
        // next.
        Peuple w;
        w.entre(c.zone, c.histoire);
        EXPECT_EQ(w.comptes(), c.attendu) << "zone " << c.zone << " with '" << c.histoire << "'";
    }
}

TEST(MondePopulation, AZoneEnteredAgainIsPeopledAgainTheSameWay) {
    Peuple w;
    w.entre(13);
    const std::string avant = w.comptes();
    std::vector<std::pair<int, int>> places;
    for (Ennemi* e : liste(w.jeu.getEnnemi()))
        places.push_back({e->getX(), e->getY()});
    // The detour through zone 12 fills the lists with other actors, which must be gone on the way
    // back. Counts alone would miss an enemy that moved, so the places are compared too, and as
    // vectors, which also holds the order of the list.
    w.entre(12);
    w.entre(13);
    EXPECT_EQ(w.comptes(), avant);
    std::vector<std::pair<int, int>> encore;
    for (Ennemi* e : liste(w.jeu.getEnnemi()))
        encore.push_back({e->getX(), e->getY()});
    EXPECT_EQ(encore, places);
}

TEST(MondePopulation, PlacesTheStoryReliesOnAndTheirOrder) {
    struct Place {
        int zone;
        const char* histoire;
        char liste;
        // The rank counts from 0 after the list's head, so it depends on who is placed earlier. In
        // zone 31 the O15 ware comes first; once item 0 is owned it is left out, and rank 0
        // becomes the O4 at (48, 48).
        int rang, kind, x, y;
    } const cas[] = {
        {12, "", 'E', 0, 19, 1888, 32},    {13, "", 'E', 0, 24, 1104, 992},
        {13, "", 'E', 7, 17, 1152, 352},   {13, "", 'E', 10, 17, 1056, 544},
        {14, "", 'E', 0, 28, 1424, 1504},  {15, "", 'E', 0, 31, 784, 512},
        {15, "", 'E', 30, 17, 400, 32},    {15, "", 'E', 35, 17, 1200, 32},
        {16, "", 'E', 0, 35, 2704, 752},   {17, "", 'E', 0, 40, 444, 32},
        {18, "", 'E', 24, 17, 2032, 48},   {18, "", 'E', 33, 17, 2752, 48},
        {18, "", 'E', 34, 43, 2364, 272},  {19, "", 'E', 0, 45, 444, 752},
        {19, "", 'O', 0, 12, 472, 64},     {20, "", 'E', 43, 50, 764, 1232},
        {20, "", 'P', 0, 15, 2392, 304},   {20, "a7", 'P', 0, 15, 792, 1544},
        {10, "", 'E', 4, 16, 2464, 136},   {11, "", 'E', 5, 16, 1024, 184},
        {11, "", 'E', 10, 16, 1296, 152},  {6, "", 'E', 9, 12, 800, 320},
        {6, "o9", 'P', 0, 3, 472, 464},    {6, "o9 a4", 'P', 0, 3, 440, 480},
        {9, "a6", 'P', 0, 15, 1256, 240},  {21, "", 'O', 2, 4, 32, 60},
        {22, "", 'E', 0, 20, 48, 592},     {24, "", 'P', 0, 16, 144, 48},
        {32, "", 'P', 0, 21, 312, 103},    {38, "", 'P', 0, 26, 54, 26},
        {30, "", 'P', 1, 19, 240, 103},    {35, "", 'O', 1, 4, 272, 188},
        {33, "", 'P', 0, 22, 264, 144},    {33, "h35", 'P', 0, 22, 256, 144},
        {39, "h37", 'P', 0, 27, 256, 176}, {31, "", 'O', 0, 15, 272, 48},
        {31, "", 'O', 5, 6, 224, 48},      {31, "o0", 'O', 0, 4, 48, 48},
        {31, "", 'P', 0, 20, 240, 151},
    };
    for (const Place& c : cas) {
        Peuple w;
        w.entre(c.zone, c.histoire);
        bool trouve = false;
        int kind = 0, ax = 0, ay = 0;
        auto cherche = [&](auto* tete) {
            const auto v = liste(tete);
            // A rank past the end leaves trouve false. So does a letter other than E, P or O,
            // because then none of the three calls below is made.
            if (c.rang >= static_cast<int>(v.size())) return;
            trouve = true;
            ax = v[c.rang]->getX();
            ay = v[c.rang]->getY();
            kind = kindDe(v[c.rang]);
        };
        if (c.liste == 'E') cherche(w.jeu.getEnnemi());
        if (c.liste == 'P') cherche(w.jeu.getPnj());
        if (c.liste == 'O') cherche(w.jeu.getObjets());
        // This one stops the test: without an actor the kind and place would still be zero and the
        // checks below would only mislead.
        ASSERT_TRUE(trouve) << "zone " << c.zone << " " << c.liste << c.rang;
        EXPECT_EQ(kind, c.kind) << "zone " << c.zone << " " << c.liste << c.rang;
        EXPECT_EQ(ax, c.x) << "zone " << c.zone << " " << c.liste << c.rang;
        EXPECT_EQ(ay, c.y) << "zone " << c.zone << " " << c.liste << c.rang;
    }
}

TEST(MondePopulation, TheMapCellsThePopulationWrites) {
    struct Cellule {
        // Places are in pixels. A shop's offer lies 16 pixels under its ware: the O15 at (272, 48)
        // has its offer read at (272, 64). When item 0 is owned the wares at both ends move
        // inward, so offer 114 goes from x = 32 to 48 and 122 from 224 to 240.
        int zone;
        const char* histoire;
        int x, y;
        int sol, mur, contenu; // -1: not checked
    } const cas[] = {
        // The shop's offers under the goods.
        {31, "", 272, 64, -1, -1, 124},
        {31, "a2", 272, 64, -1, -1, 126},
        {31, "", 32, 64, -1, -1, 114},
        {31, "", 224, 64, -1, -1, 122},
        {31, "o0", 48, 64, -1, -1, 114},
        {31, "o0", 240, 64, -1, -1, 122},
        // The chest games.
        {33, "", 64, 80, 303, 1, 152},
        {33, "", 224, 80, 303, 1, 152},
        {33, "h35", 144, 80, 304, 1, -1},
        {34, "", 144, 112, 303, 1, 152},
        {39, "", 224, 144, 303, 1, 152},
        {39, "h37", 64, 48, 304, 1, -1},
        // The switch of cave 22 on its solid cell; the statues' tiles.
        {22, "", 48, 592, -1, 2, -1},
        {22, "", 56, 600, -1, 2, -1},
        {20, "", 672, 1232, 2294, 2, -1},
        {20, "", 912, 1232, 2294, 2, -1},
    };
    for (const Cellule& c : cas) {
        Peuple w;
        w.entre(c.zone, c.histoire);
        Monde* m = w.jeu.getMonde();
        const std::string ou = "zone " + std::to_string(c.zone) + " '" + c.histoire + "' at " +
                               std::to_string(c.x) + "," + std::to_string(c.y);
        // The marker for "not checked" has to be negative, because 0 is a real cell value, the one
        // for free floor among the walls.
        if (c.sol >= 0) {
            EXPECT_EQ(m->motifValue(c.x, c.y), c.sol) << ou;
        }
        if (c.mur >= 0) {
            EXPECT_EQ(m->murValue(c.x, c.y), c.mur) << ou;
        }
        if (c.contenu >= 0) {
            EXPECT_EQ(m->contenuValue(c.x, c.y), c.contenu) << ou;
        }
    }
}

TEST(MondePopulation, EveryPlacedActorStandsOnFreeFloorInsideItsRoom) {
    for (const char* histoire : {"", TOUT, "a6 o9"})
        for (int zone = 1; zone <= 44; zone++) {
            Peuple w;
            // The floor as the map file has it, before the population
            // makes cells under a few actors solid.
            Monde::Layers carte;
            // Read through the data/map link, so the Peuple above must exist first. It is a
            // separate copy of the layers: the population may write to the game's map without
            // changing the one checked here.
            int largeur = 0, hauteur = 0;
            std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
            Monde::litCarte(in, carte, largeur, hauteur);
            w.entre(zone, histoire);
            // A shop's ware rests on the counter read from below it.
            auto comptoir = [&](int qx, int qy) {
                // Cells are 8 pixels wide and tiles 16, so halving a cell's index gives its tile.
                // A ware at x = 272 covers cells 34 and 35, both in tile 17 = 272 / 16. Only the
                // tile kSousEtal below the stall's place is excused.
                for (const PlaceFixe& p : placesFixes())
                    if (p.zone == zone && p.acteur == ETAL && qx / 2 == p.x / 16 &&
                        qy / 2 == (p.y + kSousEtal) / 16)
                        return true;
                return false;
            };
            auto verifie = [&](auto* a, const std::string& qui) {
                // The box its kind gives it.
                const int x = a->getX(), y = a->getY(), wd = a->getW(), ht = a->getH();
                // Outdoors, at home and in the houses the room is the whole map.
                const ClasseZone classe = classeDeZone(zone);
                // The integer divisions give the corner of the 320 by 240 screen the actor stands
                // on: in zone 12, the enemy at (1888, 32) gives 5 * 320 = 1600 and 0. salleDe then
                // turns that corner into the room's bounds.
                const Rect s = classe == Z_DONJON || classe == Z_GROTTE
                                   ? salleDe(zone, x / 320 * 320, y / 240 * 240)
                                   : Rect{0, 0, largeur, hauteur};
                const std::string ou = "zone " + std::to_string(zone) + " '" + histoire + "' " +
                                       qui + " at " + std::to_string(x) + "," + std::to_string(y);
                // The right and bottom bounds lie just outside the room, so a box may touch them
                // but not pass.
                EXPECT_TRUE(x >= s.gauche && y >= s.haut && x + wd <= s.droite && y + ht <= s.bas)
                    << ou;
                // The last pixel is x + wd - 1. A box 16 wide at x = 48 covers cells 6 and 7;
                // without the - 1 it would also claim cell 8, which it only touches, and fail
                // beside a wall.
                for (int qx = x / 8; qx <= (x + wd - 1) / 8; qx++)
                    for (int qy = y / 8; qy <= (y + ht - 1) / 8; qy++)
                        if (!comptoir(qx, qy)) {
                            EXPECT_EQ(carte.mur.get(qx, qy), 0) << ou;
                        }
            };
            auto toutes = [&](const char* l, auto* tete) {
                for (auto* a : liste(tete))
                    verifie(a, l + std::to_string(kindDe(a)));
            };
            toutes("E", w.jeu.getEnnemi());
            toutes("T", w.jeu.getPiege());
            toutes("P", w.jeu.getPnj());
            toutes("O", w.jeu.getObjets());
            toutes("C", w.jeu.getCaisses());
        }
}

TEST(MondePopulation, WhichEnemyKindsAWeaponCanBeat) {
    const struct {
        // Kinds 0 and 53 belong to no enemy of the table above, and must come out as not beatable
        // instead of failing.
        int kind;
        bool blessable;
    } cas[] = {
        {1, true},   // hurt by every weapon
        {11, true},  // immune while it lies in wait, then the hammer hurts it
        {12, true},  // only pushed until the last sword; a crushing block strikes it
        {16, true},  // only a shot sent back hurts it
        {29, true},  // only fire
        {50, true},  // the final boss
        {17, false}, // immune, never wakes
        {20, false}, // the colour switch flips the blocks
        {36, false}, {49, false}, {51, false}, {0, false}, {53, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(kindBlessable(c.kind), c.blessable) << "kind " << c.kind;
    // boiteDeKind answers whether it knows the kind and hands the box back through its two
    // references, so the sizes are read only after a true answer.
    int w = 0, h = 0;
    EXPECT_TRUE(boiteDeKind(45, w, h));
    EXPECT_EQ(w, 66);
    EXPECT_EQ(h, 76);
    EXPECT_FALSE(boiteDeKind(53, w, h));
}

// A room that opens once its enemies are beaten never holds one that no
// weapon beats (one at most where a single enemy may stay).
TEST(MondePopulation, EveryRoomToClearCanBeCleared) {
    for (const char* histoire : {"", TOUT})
        for (int zone = 12; zone <= 23; zone++) {
            Peuple w;
            w.entre(zone, histoire);
            for (const EvenementSalle& e : evenementsSalles()) {
                // Only two guards wait for enemies to be beaten: one asks for an empty room, the
                // other allows one enemy to stay. The zone's other events have nothing to clear
                // and are skipped.
                if (e.zone != zone || (e.garde != G_NETTOYEE && e.garde != G_AU_PLUS_UN)) continue;
                int restants = 0;
                for (Ennemi* a : liste(w.jeu.getEnnemi())) {
                    const Rect s = salleDe(zone, a->getX() / 320 * 320, a->getY() / 240 * 240);
                    // One event can cover several rooms side by side: the left edge may lie
                    // between gaucheMin and gaucheMax, while the top must match exactly. Enemies
                    // in all the rooms covered add up in one count.
                    if (s.gauche < e.gaucheMin || s.gauche > e.gaucheMax || s.haut != e.haut) continue;
                    if (!kindBlessable(a->getEnnId())) restants++;
                }
                // The limit follows the guard: a single kind 17 left behind would fail a room that
                // must be emptied, but is accepted where one may stay.
                EXPECT_LE(restants, e.garde == G_AU_PLUS_UN ? 1 : 0)
                    << "zone " << zone << " '" << histoire << "' room " << e.gaucheMin << ","
                    << e.haut;
            }
        }
}
