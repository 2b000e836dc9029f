// brenmoor's generated data set: every file its shell and front end open is in
// the run folder and loads, and its maps cover its 71 zones.
#include "BrenmoorData.h"
#include "BrenmoorTables.h"
#include "BinaryFile.h"
#include "CarteTables.h"
#include "Connected.h"
#include "JeuEvents.h"
#include "MondeCorrections.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondeTables.h"
#include "TirTables.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// A path as the program names it ("data/...") inside the run folder.
std::string runPath(const std::string& dataPath) {
    return std::string(BRENMOOR_RUN_DATA) + dataPath.substr(4);
}

// The pictures the shell, the text box and the front end load by name.
const char* const kFrontPictures[] = {
    "data/images/texte/font.png",      "data/images/menu/coeur.png",
    "data/images/menu/bord.png",       "data/images/logos/logo.png",
    "data/images/logos/fond.png",      "data/images/logos/titre.png",
    "data/images/logos/curseur.png",   "data/images/logos/niveau.png",
    "data/images/logos/fee.png",       "data/images/logos/cadres.png",
    "data/images/logos/fond1.png",     "data/images/logos/fond2.png",
    "data/images/logos/intro1.png",    "data/images/logos/intro5.png",
    "data/images/logos/fin.png",       "data/images/logos/arbre.png",
    "data/images/statut/statut.png",   "data/images/statut/inventaire.png",
    "data/images/statut/objets.png",
};

TEST(BrenmoorDataSet, EveryFrontEndPictureLoads) {
    for (const char* f : kFrontPictures) {
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << f; // no alpha: colour keys hold
        SDL_FreeSurface(s);
    }
    SDL_Surface* logo = IMG_Load(runPath("data/images/logos/logo.png").c_str());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->w, 320);
    EXPECT_EQ(logo->h, 240);
    SDL_FreeSurface(logo);
    // The title plate is copied at (86, 45): it stays on the screen.
    SDL_Surface* titre = IMG_Load(runPath("data/images/logos/titre.png").c_str());
    ASSERT_NE(titre, nullptr);
    EXPECT_LE(86 + titre->w, 320);
    EXPECT_LE(45 + titre->h, 240);
    SDL_FreeSurface(titre);
}

TEST(BrenmoorDataSet, TheWindowIconIsABitmapNamedByTheProgram) {
    EXPECT_STREQ(kIconeFenetre, "data/images/logos/graal.ico");
    SDL_Surface* s = SDL_LoadBMP(runPath(kIconeFenetre).c_str());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_EQ(s->w, 32);
    EXPECT_EQ(s->h, 32);
    SDL_FreeSurface(s);
}

TEST(BrenmoorDataSet, Every44SoundsLoadWithTheMixer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio: " << Mix_GetError();
    }
    ASSERT_EQ(kNbSons, 44);
    for (int id = 0; id < kNbSons; id++) {
        Mix_Chunk* c = Mix_LoadWAV(runPath(fichierSon(id)).c_str());
        EXPECT_NE(c, nullptr) << fichierSon(id) << ": " << Mix_GetError();
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(BrenmoorDataSet, EveryTuneIsAMidiFile) {
    std::set<std::string> tunes;
    for (const std::string& f : tousLesFichiersMusique())
        tunes.insert(f);
    // Title, slot screen and intro, the default and the special tunes among them.
    for (int id : {80, 90, 100, 0})
        EXPECT_TRUE(tunes.count(fichierMusique(id))) << id;
    for (int id = 1; id <= 8; id++)
        EXPECT_TRUE(tunes.count(fichierSpecial(id))) << id;
    for (const std::string& f : tunes) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(runPath(f), bytes)) << f;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(4, bytes.size())),
                  "MThd")
            << f;
    }
}

TEST(BrenmoorDataSet, EveryZoneHasAMapAtLeastOneScreenBig) {
    std::set<int> zones;
    for (const ZoneMap& z : kBrenmoor.maps()) {
        EXPECT_TRUE(zones.insert(z.zone).second) << z.zone;
        EXPECT_GE(z.w, 320) << z.zone;
        EXPECT_GE(z.h, 240) << z.zone;
        EXPECT_EQ(z.outdoor, z.zone <= 14) << z.zone;
    }
    ASSERT_EQ(zones.size(), 71u);
    EXPECT_EQ(*zones.begin(), 1);
    EXPECT_EQ(*zones.rbegin(), 71);
    for (int zone : zones) {
        const std::string f = "data/map/carte" + std::to_string(zone) + ".map";
        EXPECT_TRUE(std::filesystem::is_regular_file(runPath(f))) << f;
    }
    EXPECT_TRUE(std::filesystem::is_directory(runPath("data/save")));
}

// A generated map's ground and walk codes by cell (the top-left quarter's),
// [x * rows + y], as the program reads them.
struct Carte {
    int w = 0, h = 0;
    std::vector<int> ground, walk;
    int rows() const { return h / 16; }
    int cols() const { return w / 16; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < cols() && y < rows(); }
    int motif(int x, int y) const { return ground[size_t(x) * rows() + y]; }
    bool libre(int x, int y) const { return inside(x, y) && walk[size_t(x) * rows() + y] == 0; }
};

const Carte& carteDe(int zone) {
    static std::map<int, Carte> cartes;
    auto it = cartes.find(zone);
    if (it != cartes.end()) return it->second;
    std::vector<uint8_t> bytes;
    readWholeFile(runPath("data/map/carte" + std::to_string(zone) + ".map"), bytes);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    Carte c;
    in >> c.w >> c.h;
    for (int i = 0; i < c.cols() * c.rows(); i++) {
        int g, q[4];
        in >> g >> q[0] >> q[1] >> q[2] >> q[3];
        c.ground.push_back(g);
        c.walk.push_back(q[0]);
    }
    return cartes.emplace(zone, c).first->second;
}

// The cells under the hero's feet standing at (x, y) in a zone are free.
void expectFreeLanding(int zone, int x, int y) {
    const Carte& c = carteDe(zone);
    for (int i = x / 16; i <= (x + 15) / 16; i++)
        for (int j = (y + 8) / 16; j <= (y + 23) / 16; j++)
            EXPECT_TRUE(c.libre(i, j)) << zone << " at " << x << "," << y;
    // Outdoors, not on a door's square, which would take the hero back in.
    for (const Porte& p : portes())
        EXPECT_FALSE(p.zone == zone && unsigned(x - p.x) < 16 && unsigned(y - p.y) < 16)
            << zone << " at " << x << "," << y;
}

// Every room of several screens is one floor: all of it but its outer wall
// ring is walkable, across the screens' boundaries.
// A cell of a house's counter (their places are tested on their own below).
bool surComptoir(const Carte& c, int x, int y) {
    return c.motif(x, y) == kCounterFront || c.motif(x, y) == kCounterTop;
}

TEST(BrenmoorMaps, EveryRoomOfSeveralScreensIsOneWalkableFloor) {
    ASSERT_EQ(salles().size(), 134u);
    for (const Salle& s : salles()) {
        const Carte& c = carteDe(s.zone);
        ASSERT_LE(s.droite(), c.w) << s.zone;
        ASSERT_LE(s.bas(), c.h) << s.zone;
        int blocked = 0;
        for (int x = s.gauche() / 16 + 2; x < s.droite() / 16 - 2; x++)
            for (int y = s.haut() / 16 + 2; y < s.bas() / 16 - 2; y++)
                blocked += !c.libre(x, y) && !surComptoir(c, x, y);
        EXPECT_EQ(blocked, 0) << "zone " << s.zone << " room " << s.c0 << "," << s.r0;
        if (s.zone <= 28) {
            // The explored marks of a dungeon cover 20 by 10 screens.
            EXPECT_LT(s.c1, 20) << s.zone;
            EXPECT_LT(s.r1, 10) << s.zone;
        }
    }
    // Rooms never overlap, and a screen finds its own room.
    for (const Salle& s : salles())
        for (int col = s.c0; col <= s.c1; col++)
            for (int row = s.r0; row <= s.r1; row++)
                EXPECT_EQ(salleEn(s.zone, col, row), &s) << s.zone << " " << col << "," << row;
    EXPECT_EQ(salleEn(15, 2, 2)->gauche(), 320);
    EXPECT_EQ(salleEn(15, 2, 2)->bas(), 720);
    EXPECT_EQ(salleEn(15, 4, 0), nullptr);
}

// Every text the houses write for a counter lies on a solid counter front,
// with free floor before it for the hero to read it from. A shop's counter
// runs wall to wall with its wares on its top and nothing but wall behind; a
// bar's is three cells wide. Counters stand nowhere else.
TEST(BrenmoorMaps, CountersStandWhereTheirTextsAreReadAcrossThem) {
    EXPECT_EQ(kBrenmoor.tileKind(kCounterFront), TileKind::Counter);
    EXPECT_EQ(kBrenmoor.tileKind(kCounterTop), TileKind::CounterTop);
    std::map<int, int> attendus;         // counter cells by zone
    std::set<std::pair<int, int>> rangs; // (zone, row) of the shops' counters
    for (const Counter& k : brenmoorCounters()) {
        SCOPED_TRACE(testing::Message() << "zone " << k.zone << " at " << k.x << "," << k.y);
        const Carte& c = carteDe(k.zone);
        const int cx = k.x / 16, cy = k.y / 16;
        EXPECT_EQ(c.motif(cx, cy), kCounterFront);
        EXPECT_FALSE(c.libre(cx, cy));
        EXPECT_TRUE(c.libre(cx, cy + 1));
        if (!k.shop) {
            attendus[k.zone] += 3;
            continue;
        }
        if (rangs.insert({k.zone, cy}).second) attendus[k.zone] += 2 * 16;
        for (int x = 2; x < 18; x++) {
            EXPECT_EQ(c.motif(x, cy), kCounterFront) << x;
            EXPECT_EQ(c.motif(x, cy - 1), kCounterTop) << x;
            for (int y = 0; y < cy; y++)
                EXPECT_FALSE(c.libre(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(attendus.size(), 8u); // six shops and two bars
    for (int zone = 1; zone <= 71; zone++) {
        const Carte& c = carteDe(zone);
        int n = 0;
        for (int x = 0; x < c.cols(); x++)
            for (int y = 0; y < c.rows(); y++)
                n += surComptoir(c, x, y);
        EXPECT_EQ(n, attendus[zone]) << zone;
    }
}

// Every outdoor door lies at its cell with the door tile, on free ground the
// hero can stand on, and its landing point is free ground of its target.
TEST(BrenmoorMaps, EveryDoorLiesAtItsCellAndLandsOnFreeGround) {
    ASSERT_EQ(portes().size(), 74u);
    for (const Porte& p : portes()) {
        const Carte& c = carteDe(p.zone);
        EXPECT_EQ(c.motif(p.cx(), p.cy()), brenmoorDoorTile()) << p.zone << " " << p.x << "," << p.y;
        EXPECT_TRUE(c.libre(p.cx(), p.cy())) << p.zone;
        expectFreeLanding(p.cible, p.versX, p.versY);
    }
    // A door without a stated landing puts the hero at the house default.
    const auto it = std::find_if(portes().begin(), portes().end(),
                                 [](const Porte& p) { return p.cible == 30; });
    ASSERT_NE(it, portes().end());
    EXPECT_EQ(it->versX, 152);
    EXPECT_EQ(it->versY, 200);
}

// Every room exit has its doorway open through the room's wall, and lands
// on free ground of its target.
TEST(BrenmoorMaps, EveryRoomExitIsOpenAndLandsOnFreeGround) {
    ASSERT_EQ(sorties().size(), 66u);
    for (const Sortie& s : sorties()) {
        const Carte& c = carteDe(s.zone);
        const Box b = exitDoorway(s);
        ASSERT_LE(b.y + b.h, c.h) << s.zone;
        for (int x = b.x / 16; x < (b.x + b.w) / 16; x++)
            for (int y = b.y / 16; y < (b.y + b.h) / 16; y++)
                EXPECT_TRUE(c.libre(x, y)) << s.zone << " exit " << s.gauche << "," << s.haut;
        const int edge = s.cote == 'T' ? b.y / 16 : (b.y + b.h) / 16 - 1;
        EXPECT_EQ(edge % 15, s.cote == 'T' ? 0 : 14) << s.zone;
        expectFreeLanding(s.cible, s.versX, s.versY);
    }
}

// Each pair of stairs lies at its cells with its tiles; the hero stepping
// up onto the up tile lands on free ground of the other floor, off the down
// tile's trigger, and stepping down onto the down tile brings him back below
// the up tile, off its trigger.
TEST(BrenmoorMaps, StairsLeadBetweenFloorsWithoutBouncingBack) {
    ASSERT_EQ(escaliers().size(), 17u);
    for (const Escalier& e : escaliers()) {
        const Carte& c = carteDe(e.zone);
        EXPECT_EQ(c.motif(e.hautX, e.hautY), e.tuileHaut) << e.zone;
        EXPECT_EQ(c.motif(e.basX, e.basY), e.tuileBas) << e.zone;
        EXPECT_EQ(kBrenmoor.tileKind(e.tuileHaut), TileKind::Stairs) << e.zone;
        auto motifAt = [&](int x, int y) { return c.motif(x / 16, y / 16); };
        // Up: the hero's top-left at (x, y), the up tile tested at (x, y + 15).
        int x = e.hautX * 16, y = e.hautY * 16;
        ASSERT_EQ(motifAt(x, y + 15), e.tuileHaut) << e.zone;
        x -= e.dx, y -= e.dy;
        expectFreeLanding(e.zone, x, y);
        EXPECT_NE(motifAt(x, y + 15), e.tuileHaut) << e.zone;
        EXPECT_NE(motifAt(x, y + 16), e.tuileBas) << e.zone;
        // Down: the down tile tested at (x, y + 16).
        x = e.basX * 16, y = e.basY * 16 - 16;
        ASSERT_EQ(motifAt(x, y + 16), e.tuileBas) << e.zone;
        x += e.dx, y += e.dy;
        expectFreeLanding(e.zone, x, y);
        EXPECT_NE(motifAt(x, y + 15), e.tuileHaut) << e.zone;
        EXPECT_NE(motifAt(x, y + 16), e.tuileBas) << e.zone;
        // Both floors are the same room kind of screens apart.
        EXPECT_EQ((e.hautX - e.basX) * 16, e.dx) << e.zone;
    }
}

// The stairs up out of the caves lie at their cells with their tile, in the
// room whose left edge leads where they do, and land outdoors on free ground.
TEST(BrenmoorMaps, StairsOutOfTheCavesLandOutdoors) {
    ASSERT_EQ(montees().size(), 6u);
    for (const Montee& m : montees()) {
        EXPECT_EQ(carteDe(m.zone).motif(m.x, m.y), m.tuile) << m.zone;
        EXPECT_LE(m.cible, 14) << m.zone;
        expectFreeLanding(m.cible, m.versX, m.versY);
    }
    // Zone 40 goes by the room's left edge: 0 to (680, 1168), 640 to (856, 1152).
    for (const Montee& m : montees())
        if (m.zone == 40) {
            EXPECT_EQ(m.x / 20 == 0 ? 680 : 856, m.versX);
        }
}

// The colour blocks lie at their cells, lowered, on free ground; the cell that
// tells the raised colour is among them.
TEST(BrenmoorMaps, ColourBlocksLieLoweredAtTheirCells) {
    int n = 0;
    for (const BlocDeZone& b : blocsCouleurInitiaux()) {
        const Carte& c = carteDe(b.zone);
        EXPECT_EQ(c.motif(b.c, b.r), b.tuile) << b.zone << " " << b.c << "," << b.r;
        EXPECT_TRUE(c.libre(b.c, b.r)) << b.zone << " " << b.c << "," << b.r;
        n++;
    }
    EXPECT_GT(n, 0);
    EXPECT_EQ(carteDe(7).motif(7, 42), 1346);
    EXPECT_EQ(carteDe(19).motif(42, 65), 1346);
}

// A dungeon walked from its ways in, its shut doors opening as the hero
// earns them: a small-key door once a key is reached that no door has spent
// yet (a key chest or a room whose drop is a key), the boss door once the
// boss key's chest is, a switch's door once its switch is and a room's door
// once the room is.
struct MarcheDonjon {
    int zone;
    const Carte& c;
    std::vector<PorteFermee> portes;
    std::vector<char> ouverte, vu;
    std::vector<int> porteDe; // the door whose doorway holds the cell, -1
    int cles = 0, depensees = 0;

    MarcheDonjon(int z, const Carte& carte)
        : zone(z), c(carte), portes(portesFermees(z)), ouverte(portes.size(), 0),
          vu(size_t(c.cols()) * c.rows(), 0), porteDe(vu.size(), -1) {
        for (size_t k = 0; k < portes.size(); k++) {
            const Bloc b = blocDe(portes[k].p);
            for (int i = b.i0; i <= b.i1; i++)
                for (int j = b.j0; j <= b.j1; j++)
                    if (c.inside(i, j)) porteDe[size_t(i) * c.rows() + j] = int(k);
        }
    }
    bool passe(int x, int y) const {
        if (!c.inside(x, y)) return false;
        const int k = porteDe[size_t(x) * c.rows() + y];
        return c.libre(x, y) || (k >= 0 && ouverte[size_t(k)]);
    }
    bool atteint(int x, int y) const { return c.inside(x, y) && vu[size_t(x) * c.rows() + y]; }
    // A solid cell (a chest) is reached from beside it.
    bool abord(int x, int y) const {
        return atteint(x, y) || atteint(x - 1, y) || atteint(x + 1, y) || atteint(x, y - 1) ||
               atteint(x, y + 1);
    }
    void part(int x, int y) {
        std::vector<std::pair<int, int>> todo{{x, y}};
        while (!todo.empty()) {
            const auto [i, j] = todo.back();
            todo.pop_back();
            if (!passe(i, j) || atteint(i, j)) continue;
            vu[size_t(i) * c.rows() + j] = 1;
            todo.insert(todo.end(), {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}});
        }
    }
    // Whether any cell of the room holding pixel (x, y) is reached.
    bool salleAtteinte(int x, int y) const {
        const Salle* s = salleEn(zone, x / 320, y / 240);
        const int g = s ? s->gauche() : x / 320 * 320, h = s ? s->haut() : y / 240 * 240;
        const int d = s ? s->droite() : g + 320, b = s ? s->bas() : h + 240;
        for (int i = g / 16; i < d / 16; i++)
            for (int j = h / 16; j < b / 16; j++)
                if (atteint(i, j)) return true;
        return false;
    }
    int clesAtteintes() const {
        int n = 0;
        for (const Coffre& k : coffresDe(zone))
            n += k.quand == Q_DRAPEAU && k.contenu == 135 && abord(k.x / 16, k.y / 16);
        if (zone == 20)
            for (const CleAuSol& k : clesAuSol())
                n += abord(k.x / 16, k.y / 16);
        for (const SalleCle& s : sallesCle())
            n += s.zone == zone && salleAtteinte(s.x1, s.y1);
        return n;
    }
    bool cleBossAtteinte() const {
        for (const Coffre& k : coffresDe(zone))
            if (k.quand == Q_CLE && k.quoi == 2 && abord(k.x / 16, k.y / 16)) return true;
        return false;
    }
    // Opens every door the hero can earn, in turn, until none is left.
    void marche(const std::vector<Point>& entrees) {
        for (const Point& e : entrees)
            part((e.x + 8) / 16, (e.y + 16) / 16);
        for (bool encore = true; encore;) {
            encore = false;
            for (size_t k = 0; k < portes.size(); k++) {
                if (ouverte[k]) continue;
                const PorteFermee& f = portes[k];
                const Bloc b = blocDe(f.p);
                bool touche = false;
                for (int i = b.i0; i <= b.i1; i++)
                    for (int j = b.j0; j <= b.j1; j++)
                        touche = touche || abord(i, j);
                if (!touche) continue;
                bool peut = false;
                switch (f.par) {
                case O_CLE:
                    peut = clesAtteintes() > depensees;
                    break;
                case O_CLE_BOSS:
                    peut = cleBossAtteinte();
                    break;
                case O_INTERRUPTEUR:
                    peut = abord(f.x, f.y);
                    break;
                case O_SALLE:
                    peut = salleAtteinte(f.x, f.y);
                    break;
                }
                if (!peut) continue;
                ouverte[k] = 1;
                depensees += f.par == O_CLE;
                for (int i = b.i0; i <= b.i1; i++)
                    for (int j = b.j0; j <= b.j1; j++)
                        if (abord(i, j)) part(i, j);
                encore = true;
            }
        }
    }
};

// The points where the hero comes into a zone from another.
std::vector<Point> entreesDe(int zone) {
    std::vector<Point> v;
    for (const Porte& p : portes())
        if (p.cible == zone) v.push_back({p.versX, p.versY});
    for (const Sortie& s : sorties())
        if (s.cible == zone) v.push_back({s.versX, s.versY});
    return v;
}

// On every map each walkable cell is reached from every other; in the
// dungeons, from the ways in, through the shut doors as the hero earns them.
// The colour switch shows the colour of the blocks its state raises: the
// first set's in state 0, the second's in state 1; each set has a colour of
// its own, raised and lowered.
TEST(BrenmoorDataSet, TheColourSwitchShowsTheColourOfTheRaisedBlocks) {
    EXPECT_EQ(kBrenmoor.tileKind(Monde::kBlocABas), TileKind::BlockLowered);
    EXPECT_EQ(kBrenmoor.tileKind(Monde::kBlocAHaut), TileKind::BlockRaised);
    EXPECT_EQ(kBrenmoor.tileKind(Monde::kBlocBBas), TileKind::BlockLoweredB);
    EXPECT_EQ(kBrenmoor.tileKind(Monde::kBlocBHaut), TileKind::BlockRaisedB);
    SDL_Surface* bouton = IMG_Load(runPath("data/images/ennemi/ennemi20.png").c_str());
    SDL_Surface* tuiles = IMG_Load(runPath("data/images/motifs/image2.png").c_str());
    ASSERT_NE(bouton, nullptr);
    ASSERT_NE(tuiles, nullptr);
    auto couleur = [](SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 3 * x;
        Uint8 r, g, b;
        SDL_GetRGB(p[0] | p[1] << 8 | p[2] << 16, s->format, &r, &g, &b);
        return r << 16 | g << 8 | b;
    };
    auto dessus = [&](int tuile) { // the top of a raised block
        const int v = tuile % 1000;
        return couleur(tuiles, v % 40 * 16 + 8, v / 40 * 16 + 5);
    };
    EXPECT_EQ(couleur(bouton, 8, 8), dessus(Monde::kBlocAHaut));
    EXPECT_EQ(couleur(bouton, 24, 8), dessus(Monde::kBlocBHaut));
    EXPECT_NE(dessus(Monde::kBlocAHaut), dessus(Monde::kBlocBHaut));
    SDL_FreeSurface(bouton);
    SDL_FreeSurface(tuiles);
}

// On every map each walkable cell is reached from every other.
TEST(BrenmoorMaps, WalkableGroundOfEveryMapIsConnected) {
    for (int zone = 1; zone <= 71; zone++) {
        const Carte& c = carteDe(zone);
        const int rows = c.rows();
        const auto counts = openAndReached(int(c.walk.size()) / rows, rows,
                                           [&](int x, int y) { return c.libre(x, y); });
        const int open = counts.first;
        ASSERT_GT(open, 0) << zone;
        if (zone < 15 || zone > 28) {
            EXPECT_EQ(counts.second, open) << zone;
            continue;
        }
        MarcheDonjon m(zone, c);
        const std::vector<Point> entrees = entreesDe(zone);
        ASSERT_FALSE(entrees.empty()) << zone;
        m.marche(entrees);
        int libres = 0;
        for (int x = 0; x < c.cols(); x++)
            for (int y = 0; y < rows; y++)
                libres += c.libre(x, y) && !m.atteint(x, y);
        EXPECT_EQ(libres, 0) << "zone " << zone << ": free cells out of reach";
        // A door left shut (zone 16 has more small-key doors than keys)
        // has the hero on both its sides by other ways.
        int fermees = 0;
        for (size_t k = 0; k < m.portes.size(); k++) {
            if (m.ouverte[k]) continue;
            const Ouvre& p = m.portes[k].p;
            const bool deux = p.kind == 1 ? m.atteint(p.i - 3, p.j + 1) && m.atteint(p.i + 2, p.j + 1)
                                          : m.atteint(p.i, p.j - 3) && m.atteint(p.i, p.j + 2);
            EXPECT_TRUE(deux) << "zone " << zone << " door " << p.i << "," << p.j << " kind "
                              << p.kind << " by " << m.portes[k].par;
            fermees++;
        }
        EXPECT_EQ(fermees, zone == 16 ? 2 : 0) << zone;
    }
}

// Every switch, chest, event door and torch the program's rows name lies on
// the map where the rule reads it, none outside its map (zone 16 is wide
// enough for its switch rooms in the fifteenth column of screens).
TEST(BrenmoorMaps, EveryScriptedCellIsWhereItsRuleLooks) {
    int dehors = 0;
    auto attend = [&dehors](int zone, int x, int y, int tuile, const char* quoi) {
        const Carte& c = carteDe(zone);
        if (!c.inside(x / 16, y / 16)) {
            dehors++;
            return;
        }
        EXPECT_EQ(c.motif(x / 16, y / 16), tuile)
            << quoi << " zone " << zone << " at " << x << ", " << y;
    };
    for (const RegleInterrupteur& r : reglesInterrupteurs()) {
        int i, j;
        celluleInterrupteur(r, i, j);
        attend(r.zone, i * 16, j * 16, kInterrupteur, "switch");
    }
    for (int zone = 1; zone <= 71; zone++)
        for (const Coffre& c : coffresDe(zone))
            attend(zone, c.x, c.y, c.seulFerme ? 304 : 303, "chest");
    for (const RegleSalle& r : reglesSalles()) {
        attend(r.zone, r.x, r.y, r.tuile, "room door");
        for (int k = 0; k < r.nbTorches; k++)
            attend(r.zone, r.torches[k].x, r.torches[k].y, kTorcheEteinte, "torch");
    }
    for (const SalleBoss& b : sallesBoss())
        attend(b.zone, b.porteX, b.porteY, b.ouverte, "boss door");
    for (int zone = 15; zone <= 28; zone++)
        for (const Cellule& c : cellulesVerrouillees(zone))
            attend(zone, c.i * 16, c.j * 16, c.tuile, "locked door or cracked wall");
    EXPECT_EQ(dehors, 0);
}

// Each role's tile looks like its role on the tile sheets.
TEST(BrenmoorMaps, TilesOfTheMapsHaveTheirRoles) {
    ASSERT_NE(kBrenmoor.tileKind, nullptr);
    EXPECT_EQ(kBrenmoor.tileKind(kBrenmoor.tiles.floor), TileKind::Floor);
    EXPECT_EQ(kBrenmoor.tileKind(kBrenmoor.tiles.wall), TileKind::Wall);
    EXPECT_EQ(kBrenmoor.tileKind(brenmoorDoorTile()), TileKind::DoorOpen);
    EXPECT_EQ(kBrenmoor.tileKind(303), TileKind::Chest);
    EXPECT_EQ(kBrenmoor.tileKind(kBrenmoor.tiles.pond), TileKind::Pond);
    for (int water : {28, 463, 466, 2450, 2462, 540, 543})
        EXPECT_EQ(kBrenmoor.tileKind(water), TileKind::Pond) << water;
    EXPECT_EQ(kBrenmoor.tileKind(2463), TileKind::Plain);
    for (int n = 1; n <= 5; n++) {
        const std::string f = "data/images/motifs/image" + std::to_string(n) + ".png";
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(s->w, 640) << f;
        EXPECT_EQ(s->h, 400) << f;
        SDL_FreeSurface(s);
    }
}

// The outdoors are land: grass with trees, rocks and hedges, no room floor;
// the tiles the terrain rules name show what they are.
TEST(BrenmoorMaps, TheOutdoorsAreLandAndTheTerrainTilesHaveTheirLook) {
    const MapTiles& t = kBrenmoor.tiles;
    for (int zone = 1; zone <= 14; zone++) {
        std::map<int, int> n;
        const Carte& c = carteDe(zone);
        for (int x = 0; x < c.cols(); x++)
            for (int y = 0; y < c.rows(); y++)
                n[c.motif(x, y)]++;
        EXPECT_EQ(n[t.floor], 0) << zone;
        EXPECT_GT(n[t.grass], c.cols() * c.rows() * 9 / 10) << zone;
        EXPECT_GT(n[t.tree] + n[t.rock] + n[t.hedge], 0) << zone;
    }
    struct Role {
        int tuile;
        TileKind kind;
    };
    const Role roles[] = {
        {t.grass, TileKind::Grass},    {t.tree, TileKind::Tree},
        {t.rock, TileKind::Rock},      {t.hedge, TileKind::Hedge},
        {t.path, TileKind::Path},      {t.flowers, TileKind::Flowers},
        {2324, TileKind::Sign},        {33, TileKind::Sign}, // signs lifted too
        {160, TileKind::Sign},         {30, TileKind::Pot},
        {32, TileKind::Stone},         {38, TileKind::HeavyStone},
        {40, TileKind::Lifted},        {2325, TileKind::Lifted},
        {26, TileKind::Bush},          {29, TileKind::Stump},
        {25, TileKind::Pit},           {610, TileKind::DoorShut},
        {602, TileKind::DoorOpen},     {2311, TileKind::BlockRaised},
        {2310, TileKind::BlockLowered}, {2951, TileKind::StarSwitch},
        {2950, TileKind::SwitchDown},  {3417, TileKind::PadOn},
    };
    for (const Role& r : roles)
        EXPECT_EQ(kBrenmoor.tileKind(r.tuile), r.kind) << r.tuile;
}

// The places where the program draws a sky under its ground: zone 14
// everywhere, zone 25's rooms from x 2560 and zone 28's room at (2240, 1680).
bool skyUnder(int zone, int x1, int y1) {
    return zone == 14 || (zone == 25 && x1 >= 2560) || (zone == 28 && x1 == 2240 && y1 == 1680);
}

// The sky shows through the solid ground of those places only: elsewhere
// nothing is drawn under a transparent tile.
TEST(BrenmoorMaps, TheSkyShowsThroughWhereTheProgramDrawsIt) {
    const int open = brenmoorSkyTile();
    EXPECT_EQ(kBrenmoor.tileKind(open), TileKind::Open);
    SDL_Surface* sheet = IMG_Load(runPath("data/images/motifs/image1.png").c_str());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->format->BytesPerPixel, 3);
    int keyed = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const Uint8* p = static_cast<Uint8*>(sheet->pixels) +
                             (open / 40 * 16 + y) * sheet->pitch + (open % 40 * 16 + x) * 3;
            Uint8 r, g, b;
            SDL_GetRGB(p[0] | p[1] << 8 | p[2] << 16, sheet->format, &r, &g, &b);
            keyed += r == 0 && g == 0 && b == 255;
        }
    SDL_FreeSurface(sheet);
    EXPECT_EQ(keyed, 256);
    std::map<int, int> openCells;
    for (int zone = 1; zone <= 71; zone++) {
        const Carte& c = carteDe(zone);
        for (int x = 0; x < c.cols(); x++)
            for (int y = 0; y < c.rows(); y++) {
                if (c.motif(x, y) != open) continue;
                const Salle* s = zone <= 14 ? nullptr : salleEn(zone, x / 20, y / 15);
                const int x1 = zone <= 14 ? 0 : s ? s->gauche() : x / 20 * 320;
                const int y1 = zone <= 14 ? 0 : s ? s->haut() : y / 15 * 240;
                EXPECT_TRUE(skyUnder(zone, x1, y1)) << zone << " cell " << x << "," << y;
                EXPECT_FALSE(c.libre(x, y)) << zone << " cell " << x << "," << y;
                openCells[zone]++;
            }
    }
    EXPECT_GT(openCells[14], 0);
    EXPECT_GT(openCells[25], 0);
    EXPECT_GT(openCells[28], 0);
    EXPECT_EQ(openCells.size(), 3u);
    // Zone 14's edge screens stay closed: an edge scroll draws them while the
    // zone left is still current, with no sky under them.
    const Carte& z14 = carteDe(14);
    for (int x = 0; x < z14.cols(); x++)
        for (int y = 0; y < z14.rows(); y++)
            if (x < 20 || y < 15 || x >= z14.cols() - 20 || y >= z14.rows() - 15) {
                EXPECT_NE(z14.motif(x, y), open) << x << "," << y;
            }
}

// The front end shows scenes of its own, not the stand-ins of their names.
TEST(BrenmoorDataSet, TheFrontEndsPicturesAreScenes) {
    const std::set<std::string> scenes = {
        "images/logos/logo.png",   "images/logos/fond.png",   "images/logos/titre.png",
        "images/logos/intro1.png", "images/logos/intro2.png", "images/logos/intro3.png",
        "images/logos/intro4.png", "images/logos/intro5.png", "images/logos/fin.png",
        "images/motifs/fond.png",  "images/motifs/fond2.png", "images/motifs/fond3.png"};
    std::set<std::vector<uint8_t>> seen;
    size_t found = 0;
    for (const Picture& p : kBrenmoor.pictures()) {
        if (!scenes.count(p.path)) continue;
        found++;
        ASSERT_NE(p.draw, nullptr) << p.path;
        Picture standIn = p;
        standIn.draw = nullptr;
        const Raster drawn = drawPicture(p, kBrenmoor), plain = drawPicture(standIn, kBrenmoor);
        EXPECT_NE(drawn.png(), plain.png()) << p.path;
        EXPECT_TRUE(seen.insert(drawn.png()).second) << p.path;
        // Only the title plate lets the backdrop show round it.
        int transparent = 0;
        for (int y = 0; y < drawn.height(); y++)
            for (int x = 0; x < drawn.width(); x++)
                transparent += drawn.at(x, y) == kKey;
        if (p.keyed) {
            EXPECT_GT(transparent, 0) << p.path;
            EXPECT_FALSE(drawn.at(drawn.width() / 2, drawn.height() / 2) == kKey) << p.path;
        } else {
            EXPECT_EQ(transparent, 0) << p.path;
        }
    }
    EXPECT_EQ(found, scenes.size());
}

// The generator run again gives the run folder's files byte for byte.
TEST(BrenmoorDataSet, SecondRunGivesIdenticalFiles) {
    for (const DataFile& f : buildDataSet(kBrenmoor)) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(readWholeFile(runPath("data/" + f.path), bytes)) << f.path;
        EXPECT_TRUE(bytes == f.bytes) << f.path;
    }
}

} // namespace

// The sheet's pixels as bytes, for telling sheets apart.
std::string pixels(SDL_Surface* s) {
    std::string b;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++)
        b.append(static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 3);
    SDL_UnlockSurface(s);
    return b;
}

TEST(BrenmoorDataSet, EveryProjectileAndShotKindHasASheetOfItsOwnFigures) {
    std::set<std::string> chemins;
    for (const GenreProjectile& g : genresProjectiles())
        chemins.insert(std::string("data/images/") + g.image);
    std::map<std::string, std::string> tirs; // sheet's pixels -> its path
    for (const GenreSnipe& g : genresSnipes()) {
        const std::string f = "data/images/objet/projectiles" + std::to_string(g.image) + ".png";
        chemins.insert(f);
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        const auto [it, neuf] = tirs.emplace(pixels(s), f);
        EXPECT_TRUE(neuf || it->second == f) << f << " draws as " << it->second;
        SDL_FreeSurface(s);
    }
    for (const std::string& f : chemins) {
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << f;
        // Something on it besides the colour key.
        int figure = 0;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; y++)
            for (int x = 0; x < s->w; x++) {
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 3 * x;
                Uint8 r, g, b;
                SDL_GetRGB(p[0] | p[1] << 8 | p[2] << 16, s->format, &r, &g, &b);
                if (!(r == 0 && g == 0 && b == 255)) figure++;
            }
        SDL_UnlockSurface(s);
        EXPECT_GT(figure, 0) << f;
        SDL_FreeSurface(s);
    }
}

// Each dungeon floor's plan and cover: one cell per screen from the floor's
// first explored room, a room wherever a screen of the map lies on that floor,
// inside the screen where the map screen puts it.
TEST(BrenmoorDataSet, EveryDungeonFloorHasAPlanOfItsRoomsAndACover) {
    const Rgb salle{208, 196, 150}, fond{36, 36, 44};
    auto couleur = [](SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
        return Rgb{p[0], p[1], p[2]};
    };
    std::map<int, std::pair<int, int>> ecrans;
    for (const ZoneMap& z : kBrenmoor.maps())
        ecrans[z.zone] = {z.w / 320, z.h / 240};
    int salles = 0;
    const TablesCarte& t = tablesCarte();
    for (const PlanCarte& p : t.plans) {
        const DonjonCarte* d = nullptr;
        for (const DonjonCarte& k : t.donjons)
            if (k.zone == p.zone) d = &k;
        ASSERT_NE(d, nullptr) << p.zone;
        const std::string nom = std::to_string(d->numero) + "e" + std::to_string(p.etage) + ".png";
        SCOPED_TRACE(nom);
        SDL_Surface* plan = IMG_Load(runPath("data/images/carte/d" + nom).c_str());
        SDL_Surface* couvert = IMG_Load(runPath("data/images/carte/nd" + nom).c_str());
        ASSERT_NE(plan, nullptr);
        ASSERT_NE(couvert, nullptr);
        ASSERT_EQ(plan->format->BytesPerPixel, 3);
        EXPECT_EQ(couvert->w, plan->w);
        EXPECT_EQ(couvert->h, plan->h);
        EXPECT_LE(128 + 16 * p.ox + plan->w, 320);
        EXPECT_LE(48 + 16 * p.oy + plan->h, 240);
        const PlanEtage attendu = planEtage(p, ecrans[p.zone].first, ecrans[p.zone].second);
        EXPECT_EQ(plan->w, 16 * attendu.w);
        EXPECT_EQ(plan->h, 16 * attendu.h);
        // The zone 26 maze is shown whole, from its floor's own first room.
        if (p.zone != 26 || p.etage == 0)
            for (int i = 0; i < plan->w / 16; i++)
                for (int j = 0; j < plan->h / 16; j++) {
                    const int c = i + p.gx, r = j + p.gy;
                    const Salle* s = salleEn(p.zone, c, r);
                    const bool sur = c < ecrans[p.zone].first && r < ecrans[p.zone].second &&
                                     etageSalle(p.zone, s ? s->gauche() : 320 * c,
                                                s ? s->haut() : 240 * r) == p.etage;
                    salles += sur;
                    EXPECT_EQ(couleur(plan, 16 * i + 8, 16 * j + 8), sur ? salle : fond)
                        << i << "," << j;
                    EXPECT_EQ(couleur(couvert, 16 * i + 8, 16 * j + 8) == fond, !sur)
                        << i << "," << j;
                }
        SDL_FreeSurface(plan);
        SDL_FreeSurface(couvert);
    }
    EXPECT_GT(salles, 300);
}
