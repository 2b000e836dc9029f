// caldrith's generated data set: every file its program opens is in the run
// folder and loads, and its 44 maps hold the places of its table.
#include "CaldrithData.h"

#include "Connected.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "CarteTables.h"
#include "JeuPortes.h"
#include "JeuTables.h"
#include "JeuEvents.h"
#include "JeuTables.h"
#include "Lieux.h"
#include "MondeBlocs.h"
#include "MondeCorrections.h"
#include "MondePassages.h"
#include "MondePopulation.h"
#include "MondeTables.h"
#include "Programme.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>

namespace {

// A path as the program names it ("data/...") inside the run folder.
std::string runPath(const std::string& dataPath) {
    return std::string(CALDRITH_RUN_DATA) + dataPath.substr(4);
}

// A generated map's ground and walk codes by cell (the top-left quarter's),
// [x * rows + y], as the program reads them.
struct Carte {
    int w = 0, h = 0;
    std::vector<int> ground, walk;
    int rows() const { return h / 16; }
    int cols() const { return w / 16; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < cols() && y < rows(); }
    int motif(int x, int y) const { return inside(x, y) ? ground[size_t(x) * rows() + y] : -1; }
    bool libre(int x, int y) const { return inside(x, y) && walk[size_t(x) * rows() + y] == 0; }
};

// The map as a hero who has opened every passage sees it.
class Ouvreur_ : public EcrivainCarte {
  public:
    explicit Ouvreur_(Carte& c) : c(c) {}
    void setMap(int, int, int) override {} // the doors' cells keep their tiles
    void setAir(int, int, int) override {}
    void setMurs(int qx, int qy, int v) override {
        if (qx % 2 == 0 && qy % 2 == 0 && c.inside(qx / 2, qy / 2))
            c.walk[size_t(qx / 2) * c.rows() + qy / 2] = v;
    }
    void setValeur(int x, int y, int, int, int code, int) override {
        setMurs(x / 16 * 2, y / 16 * 2, code);
    }

  private:
    Carte& c;
};

// The zone's map as generated, and the tiles of its upper layer.
Carte carteLue(int zone, std::vector<int>* air = nullptr) {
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
    int n, i, j, v;
    in >> n;
    for (int k = 0; air && k < n && in >> i >> j >> v; k++)
        air->push_back(v);
    return c;
}

const Carte& carteDe(int zone) {
    static std::map<int, Carte> cartes;
    auto it = cartes.find(zone);
    if (it != cartes.end()) return it->second;
    Carte c = carteLue(zone);
    // Behind the passages that bombs, keys and the hammer open lie places
    // the hero reaches: the maps are judged with all of them open.
    Ouvreur_ o(c);
    for (const PassageCorrige& p : passagesCorriges())
        if (p.zone == zone) ecritPassage(o, zone, p.o.i, p.o.j, p.o.kind);
    return cartes.emplace(zone, c).first->second;
}

// The cells under the hero's feet standing at (x, y) in a zone are free.
void expectFreeLanding(int zone, int x, int y, const char* quoi) {
    const Carte& c = carteDe(zone);
    for (int i = x / 16; i <= (x + 15) / 16; i++)
        for (int j = (y + 8) / 16; j <= (y + 23) / 16; j++)
            EXPECT_TRUE(c.libre(i, j)) << quoi << ": zone " << zone << " at " << x << "," << y;
}

// A torch or a raised colour block that the zone's events place: solid on
// purpose.
bool soliteVoulue(int zone, int i, int j) {
    for (const EvenementSalle& e : evenementsSalles())
        for (int k = 0; e.zone == zone && k < e.nbTorches; k++)
            if (e.torches[k].x / 16 == i && e.torches[k].y / 16 == j) return true;
    bool bloc = false;
    chaqueBloc(zone, [&](int x, int y, bool premier) { bloc = bloc || (!premier && x / 16 == i && y / 16 == j); });
    return bloc;
}

} // namespace

TEST(CaldrithDataSet, EveryPictureOfTheShellTheWorldAndTheHeroLoads) {
    for (const char* f :
         {"data/images/texte/font.png", "data/images/menu/coeur.png", "data/images/menu/bord.png",
          "data/images/menu/level.png", "data/images/motifs/image1.png",
          "data/images/motifs/image2.png", "data/images/objet/objets.png",
          "data/images/arlen/arlen1.png", "data/images/arlen/spin.png",
          "data/images/arlen/objets.png", "data/images/arlen/epee1.png",
          "data/images/arlen/epee3.png", "data/images/arlen/epee5.png",
          "data/images/arlen/bouclier1.png", "data/images/logos/logo.png",
          "data/images/logos/nuit.png", "data/images/statut/statut.png"}) {
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << f; // no alpha: colour keys hold
        SDL_FreeSurface(s);
    }
    // Every sword and shield level a slot can hold has its picture.
    for (int n = 1; n <= 5; n++)
        EXPECT_TRUE(std::filesystem::is_regular_file(
            runPath("data/images/arlen/epee" + std::to_string(n) + ".png"))) << n;
    for (int n = 1; n <= 3; n++)
        EXPECT_TRUE(std::filesystem::is_regular_file(
            runPath("data/images/arlen/bouclier" + std::to_string(n) + ".png"))) << n;
    // Two sheets of 40 by 40 tiles.
    SDL_Surface* s = IMG_Load(runPath("data/images/motifs/image2.png").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 640);
    SDL_FreeSurface(s);
    SDL_Surface* icon = SDL_LoadBMP(runPath(kIconeFenetre).c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 32);
    SDL_FreeSurface(icon);
}

TEST(CaldrithDataSet, Every40SoundsLoadWithTheMixer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio: " << Mix_GetError();
    }
    ASSERT_EQ(kNbSons, 40);
    for (int id = 0; id < kNbSons; id++) {
        Mix_Chunk* c = Mix_LoadWAV(runPath(Audio::fichierSon(id)).c_str());
        EXPECT_NE(c, nullptr) << Audio::fichierSon(id) << ": " << Mix_GetError();
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(CaldrithDataSet, EveryTuneIsAMidiFile) {
    std::set<std::string> tunes;
    for (const std::string& f : Audio::tousLesFichiersMusique())
        tunes.insert(f);
    for (int id : {1, 12, 21, 45, 46, 47, 0})
        EXPECT_TRUE(tunes.count(Audio::fichierMusique(id))) << id;
    for (int id = 1; id <= 5; id++)
        EXPECT_TRUE(tunes.count(Audio::fichierSpecial(id))) << id;
    EXPECT_EQ(tunes.size(), 31u);
    for (const std::string& f : tunes) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(runPath(f), bytes)) << f;
        ASSERT_GE(bytes.size(), 4u) << f;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd") << f;
    }
}

TEST(CaldrithMaps, FortyFourZonesOfWholeScreensWithinTheGrid) {
    std::set<int> zones;
    for (const ZoneMap& z : kCaldrith.maps()) {
        EXPECT_TRUE(zones.insert(z.zone).second) << z.zone;
        EXPECT_EQ(z.outdoor, z.zone <= 11) << z.zone;
        const Carte& c = carteDe(z.zone);
        EXPECT_EQ(c.w, z.w) << z.zone;
        EXPECT_EQ(c.h, z.h) << z.zone;
        EXPECT_EQ(c.w % 320, 0) << z.zone;
        EXPECT_EQ(c.h % 240, 0) << z.zone;
        EXPECT_LE(c.w, 350 * 16) << z.zone;
        if (z.zone >= 12 && z.zone <= 20) { // the explored marks: 16 by 10 screens
            EXPECT_LE(c.w, 16 * 320) << z.zone;
            EXPECT_LE(c.h, 10 * 240) << z.zone;
        }
    }
    ASSERT_EQ(zones.size(), 44u);
    EXPECT_EQ(*zones.begin(), 1);
    EXPECT_EQ(*zones.rbegin(), 44);
    EXPECT_TRUE(std::filesystem::is_directory(runPath("data/save")));
    // A new game stands at home.
    expectFreeLanding(21, 86, 24, "new game");
}

// Each room of several screens is one floor inside its outer wall ring, and
// lies inside its zone's map.
TEST(CaldrithMaps, EveryRoomOfSeveralScreensIsOneWalkableFloor) {
    int rooms = 0;
    for (int zone = 12; zone <= 23; zone++) {
        const Carte& c = carteDe(zone);
        for (int a = 0; a < c.w; a += 320)
            for (int b = 0; b < c.h; b += 240) {
                const RegleSalle* regle = nullptr;
                const Rect r = salleDe(zone, a, b, &regle);
                if (!regle) continue;
                rooms++;
                EXPECT_LE(r.droite, c.w) << zone << " " << a << "," << b;
                EXPECT_LE(r.bas, c.h) << zone << " " << a << "," << b;
                int blocked = 0;
                for (int x = r.gauche / 16 + 2; x < r.droite / 16 - 2; x++)
                    for (int y = r.haut / 16 + 2; y < r.bas / 16 - 2; y++)
                        blocked += !c.libre(x, y) && !soliteVoulue(zone, x, y);
                EXPECT_EQ(blocked, 0) << "zone " << zone << " room " << r.gauche << "," << r.haut;
            }
    }
    EXPECT_GT(rooms, 100);
}

// Every outdoor door lies at its cells with the door tile, on free ground, and
// its landing point is free ground of its target.
// The shop's goods lie on a counter whose offer the hero reads facing up
// from the free floor below it; every good has one.
TEST(CaldrithMaps, EveryShopGoodHasACounterReadFromBelow) {
    const Table<int> t = tuilesPanneaux();
    const std::set<int> panneaux(t.begin(), t.end());
    int etals = 0;
    for (const PlaceFixe& p : placesFixes()) {
        if (p.acteur != ETAL) continue;
        etals++;
        const Carte& c = carteDe(p.zone);
        const int cx = p.x / 16, cy = (p.y + kSousEtal) / 16;
        EXPECT_TRUE(panneaux.count(c.motif(cx, cy))) << p.zone << " " << p.x << "," << p.y;
        EXPECT_FALSE(c.libre(cx, cy)) << p.zone << " " << p.x << "," << p.y;
        EXPECT_TRUE(c.libre(cx, cy + 1)) << p.zone << " " << p.x << "," << p.y;
    }
    EXPECT_GT(etals, 0);
}

TEST(CaldrithMaps, EveryDoorLiesAtItsCellsAndLandsOnFreeGround) {
    ASSERT_EQ(portes().count, 42);
    for (const Porte& p : portes()) {
        const Carte& c = carteDe(p.zone);
        const int cx = (p.x0 + 8) / 16, cy = (std::max(p.y0, 0) + 8) / 16;
        EXPECT_EQ(c.motif(cx, cy), CaldrithTiles::kPorte) << p.zone << " " << p.x0 << "," << p.y0;
        EXPECT_TRUE(c.libre(cx, cy)) << p.zone << " " << p.x0 << "," << p.y0;
        expectFreeLanding(p.cible, p.versX, p.versY, "door");
    }
}

// Every room exit has its doorway open through the room's wall, and lands on
// free ground of its target.
TEST(CaldrithMaps, EveryRoomExitIsOpenAndLandsOnFreeGround) {
    for (const SortieSalle& s : sortiesSalles()) {
        const Carte& c = carteDe(s.zone);
        const Box b = exitDoorway(s, c.w);
        for (int x = b.x / 16; x < (b.x + b.w) / 16; x++)
            for (int y = b.y / 16; y < (b.y + b.h) / 16; y++)
                EXPECT_TRUE(c.libre(x, y)) << s.zone << " exit " << s.gauche << "," << s.haut;
        expectFreeLanding(s.cible, s.versX, s.versY, "room exit");
    }
}

// Every edge exit the hero can reach lands him inside the next map.
TEST(CaldrithMaps, EveryOpenEdgeLandsInsideTheNextMap) {
    for (const Bord& b : bords()) {
        const Carte& c = carteDe(b.zone);
        const Carte& t = carteDe(b.cible);
        const bool alongX = b.bord == N || b.bord == S;
        int open = 0;
        for (int k = 0; k < (alongX ? c.cols() : c.rows()); k++) {
            const int pos = 16 * k;
            if (pos < b.de || pos + 15 > b.a) continue;
            const int cx = alongX ? k : (b.bord == W ? 0 : c.cols() - 1);
            const int cy = alongX ? (b.bord == N ? 0 : c.rows() - 1) : k;
            if (!c.libre(cx, cy)) continue;
            open++;
            int x = alongX ? pos : (b.bord == W ? 4 : c.w - 20);
            int y = alongX ? (b.bord == N ? 4 : c.h - 26) : pos;
            x -= 320 * b.dx + (b.bord == W ? 28 : b.bord == E ? -28 : 0);
            y -= 240 * b.dy + (b.bord == N ? 36 : b.bord == S ? -32 : 0);
            EXPECT_TRUE(x >= 0 && y >= 0 && x + 16 <= t.w && y + 24 <= t.h)
                << b.zone << " to " << b.cible << " at " << pos;
        }
        EXPECT_GT(open, 0) << b.zone << " to " << b.cible;
    }
}

// Each pair of stairs lies at its cells with its tiles, the up tile lands the
// hero on free ground off the down tile, and the down tile leads back into
// the up tile's room.
TEST(CaldrithMaps, StairsLeadBetweenFloorsWithoutBouncingBack) {
    for (const PaireMarches& p : pairesMarches()) {
        const Carte& c = carteDe(p.zone);
        const PlaceMarches m = placeMarches(p);
        EXPECT_EQ(c.motif(m.hautX, m.hautY), p.tuileHaut) << p.zone;
        EXPECT_EQ(c.motif(m.basX, m.basY), p.tuileBas) << p.zone;
        EXPECT_EQ(kCaldrith.tileKind(p.tuileHaut), TileKind::Stairs) << p.zone;
        expectFreeLanding(p.zone, m.arriveeX, m.arriveeY, "stairs");
        EXPECT_NE(c.motif(m.arriveeX / 16, (m.arriveeY + 16) / 16), p.tuileBas) << p.zone;
        // Down from the down tile: back to the up tile's room.
        const int x = m.basX * 16, y = m.basY * 16 - 16;
        const Rect r = salleDe(p.zone, x / 320 * 320, y / 240 * 240);
        int dx = 0, dy = 0;
        ASSERT_TRUE(mouvementMarche(p.zone, p.tuileBas, r.gauche, r.haut, dx, dy)) << p.zone;
        const Rect depart = salleDe(p.zone, p.colonne * 320, p.ligne * 240);
        const Rect retour = salleDe(p.zone, (x + dx) / 320 * 320, (y + dy) / 240 * 240);
        EXPECT_EQ(retour, depart) << p.zone;
        expectFreeLanding(p.zone, x + dx, y + dy, "stairs down");
    }
}

// Tiles a rule gives a role are drawn as that role.
TEST(CaldrithMaps, TilesOfARoleAreLegible) {
    const struct {
        int tile;
        TileKind kind;
    } cases[] = {{0, TileKind::Floor},         {213, TileKind::Wall},
                 {214, TileKind::DoorOpen},    {303, TileKind::Chest},
                 {304, TileKind::ChestOpen},   {31, TileKind::Stone},
                 {33, TileKind::Sign},         {2435, TileKind::Sign},
                 {1345, TileKind::BlockLowered}, {1348, TileKind::BlockRaised},
                 {1172, TileKind::Stairs},     {1876, TileKind::Stairs},
                 {2, TileKind::Grass},         {3, TileKind::Tree},
                 {4, TileKind::Rock},
                 // zone 12's passages: a door's floor and the wall's top
                 // over it, its locks, its boss door and its cracked walls
                 {1071, TileKind::DoorwayW},   {1072, TileKind::DoorwayE},
                 {1163, TileKind::DoorwayN},   {1165, TileKind::DoorwayS},
                 {1083, TileKind::Floor},      {1164, TileKind::Floor},
                 {1156, TileKind::WallTop},    {1152, TileKind::Open},
                 {1132, TileKind::Lock},       {1141, TileKind::Lock},
                 {1170, TileKind::DoorShut},   {1092, TileKind::Cracked},
                 {1099, TileKind::Cracked},    {2388, TileKind::Cracked},
                 {532, TileKind::Cracked},
                 // outdoors: the blown wall's gap, the hammer's stones and stairs
                 {534, TileKind::DoorwayW},    {537, TileKind::DoorwayE},
                 {960, TileKind::Cracked},     {972, TileKind::Stairs},
                 {999, TileKind::Open},
                 // the castle's stairs and way out, zone 9's way down
                 {2379, TileKind::Stairs},     {2273, TileKind::Stairs},
                 {2267, TileKind::Stairs},     {932, TileKind::Stairs},
                 {2327, TileKind::DoorwayW},   {2416, TileKind::Lock},
                 {1894, TileKind::Cracked},    {1997, TileKind::Pit},
                 {1759, TileKind::Switch},     {1760, TileKind::SwitchDown},
                 {1455, TileKind::Torch},      {1181, TileKind::TorchLit},
                 {610, TileKind::DoorShut},    {602, TileKind::DoorOpen},
                 {923, TileKind::DoorTop},
                 {5, TileKind::Plain}};
    for (const auto& c : cases)
        EXPECT_EQ(kCaldrith.tileKind(c.tile), c.kind) << c.tile;
}

// Every tile a rule of the game writes, and every tile the maps hold on their
// ground and upper layers, is drawn as what it is: none is left a stand-in
// patch.
TEST(CaldrithMaps, NoTileTheRulesOrTheMapsWriteIsAStandIn) {
    std::map<int, std::string> tuiles; // tile, where it comes from
    auto ajoute = [&](int v, const std::string& d) {
        if (v > 0) tuiles.emplace(v, d);
    };
    for (const TuilePassage& t : tuilesPassages())
        ajoute(t.tuile, "passage");
    for (const Fissure& f : fissures())
        for (int v : f.tuiles)
            ajoute(v, "crack");
    for (const Verrou& r : verrous())
        for (int v : r.tuiles)
            ajoute(v, "lock");
    for (int k = 0; k < kNbPierres; k++)
        ajoute(kPierreMarches + k, "hammer's stone");
    for (int v : {kSolFissure, kBlocCle, kSolBlocCle, kSolPresse, kSolInterrupteur,
                  kTuilePassageChamp, kTuileSortieChateau, kTorcheAllumee, kTorcheEteinte,
                  kBloc1345Bas, kBloc1346Haut})
        ajoute(v, "rule");
    for (int v : kTrou)
        ajoute(v, "hole");
    for (const EvenementSalle& e : evenementsSalles()) {
        ajoute(e.tuile, "room event");
        for (int k = 0; e.effet == E_ENFERME && k < 4; k++)
            ajoute(e.ferme + k, "boss room's door");
    }
    for (const PorteFermante& p : portesFermantes())
        for (const auto& rangee : p.forme.tuiles)
            for (int v : rangee)
                ajoute(v, "shutting door");
    for (const Marche& m : marches())
        ajoute(m.tuile, "stairs");
    for (const MarcheChateau& m : marchesChateau())
        ajoute(m.tuile, "castle stairs");
    for (const PorteMaison& p : portesMaison())
        for (int v : {p.gauche, p.droite, p.ouverte[0], p.ouverte[1], p.dessus[0], p.dessus[1]})
            ajoute(v, "house door");
    for (int zone = 1; zone <= 44; zone++) {
        std::vector<int> air;
        for (int v : carteLue(zone, &air).ground)
            ajoute(v, "ground of zone " + std::to_string(zone));
        for (int v : air)
            ajoute(v, "upper layer of zone " + std::to_string(zone));
    }
    EXPECT_GT(tuiles.size(), 300u);
    for (const auto& [v, d] : tuiles)
        EXPECT_NE(kCaldrith.tileKind(v), TileKind::Plain) << v << " (" << d << ")";
}

// The list the pictures are drawn from holds every tile a passage's open
// form writes, on the ground and above it, the castle's door that opens on
// every load among them.
TEST(CaldrithMaps, EveryTileAnOpenPassageWritesIsListed) {
    struct Releve : EcrivainCarte {
        std::set<int> tuiles;
        void setMap(int, int, int v) override { tuiles.insert(v); }
        void setAir(int, int, int v) override { tuiles.insert(v); }
        void setMurs(int, int, int) override {}
        void setValeur(int, int, int t, int air, int, int) override {
            tuiles.insert(t);
            if (air >= 0) tuiles.insert(air);
        }
    };
    Releve r;
    for (const PassageCorrige& p : passagesCorriges())
        ecritPassage(r, p.zone, p.o.i, p.o.j, p.o.kind);
    ecritPassage(r, 20, 149, 30, 0);
    std::set<int> liste;
    for (const TuilePassage& t : tuilesPassages())
        liste.insert(t.tuile);
    EXPECT_GT(r.tuiles.size(), 100u);
    for (int v : r.tuiles)
        EXPECT_TRUE(liste.count(v)) << v;
    EXPECT_TRUE(r.tuiles.count(2327));
}

// An open dungeon doorway's jambs stand where its block meets the wall: the
// cell beyond each jamb, on the map with the doorway shut, is solid.
TEST(CaldrithMaps, EveryOpenDoorwaysJambsMeetItsWall) {
    struct Releve : EcrivainCarte {
        std::vector<std::array<int, 3>> sol;
        void setMap(int i, int j, int v) override { sol.push_back({i, j, v}); }
        void setAir(int, int, int) override {}
        void setMurs(int, int, int) override {}
        void setValeur(int, int, int, int, int, int) override {}
    };
    const struct {
        TileKind kind;
        int di, dj;
    } jambages[] = {{TileKind::DoorwayW, -1, 0}, {TileKind::DoorwayE, 1, 0},
                    {TileKind::DoorwayN, 0, -1}, {TileKind::DoorwayS, 0, 1}};
    int n = 0;
    for (const PassageCorrige& p : passagesCorriges()) {
        if (p.zone < 12 || p.par == Ouvreur::PorteBoss) continue;
        Releve r;
        ecritPassage(r, p.zone, p.o.i, p.o.j, p.o.kind);
        std::set<std::pair<int, int>> bloc;
        for (const auto& c : r.sol)
            bloc.insert({c[0], c[1]});
        const Carte c = carteLue(p.zone); // the doorway shut, as generated
        for (const auto& cell : r.sol)
            for (const auto& jb : jambages) {
                if (kCaldrith.tileKind(cell[2]) != jb.kind) continue;
                const int i = cell[0] + jb.di, j = cell[1] + jb.dj;
                if (bloc.count({i, j})) continue;
                EXPECT_FALSE(c.libre(i, j)) << p.zone << " " << p.o.i << "," << p.o.j << " cell "
                                            << cell[0] << "," << cell[1];
                n++;
            }
    }
    EXPECT_GT(n, 100);
}

// On every map each walkable cell is reached from every other.
TEST(CaldrithMaps, WalkableGroundOfEveryMapIsConnected) {
    for (int zone = 1; zone <= 44; zone++) {
        const Carte& c = carteDe(zone);
        const auto counts =
            openAndReached(c.cols(), c.rows(), [&](int x, int y) { return c.libre(x, y); });
        ASSERT_GT(counts.first, 0) << zone;
        EXPECT_EQ(counts.second, counts.first) << zone;
    }
}

// Each front-end picture loads at least as big as the piece its screen copies
// from it, and no bigger than the screen leaves room for where it goes.
TEST(CaldrithDataSet, EveryFrontEndPictureLoadsAtTheSizeItsScreenReads) {
    const struct {
        const char* path;
        int minW, minH, maxW, maxH;
    } cases[] = {
        {"data/images/logos/logo.png", 320, 240, 320, 240},
        {"data/images/logos/fond.png", 320, 240, 320, 240},
        {"data/images/logos/titre.png", 1, 1, 320 - 60, 240 - 24}, // copied whole at (60, 24)
        {"data/images/logos/intro1.png", 320, 111, 320, 240},
        {"data/images/logos/intro2.png", 320, 111, 320, 240},
        {"data/images/logos/intro3.png", 320, 111, 320, 240},
        {"data/images/logos/intro4.png", 320, 111, 320, 240},
        {"data/images/logos/intro5.png", 320, 111, 320, 240},
        {"data/images/logos/nuit.png", 320, 240, 320, 240},
        {"data/images/logos/fin.png", 320, 240, 320, 240},
        {"data/images/logos/arbre.png", 48, 96, 48, 96}, // tiled 48 by 96 apart
        {"data/images/logos/cadres.png", 48, 112, 320, 240},
        {"data/images/logos/fond1.png", 128, 64, 640, 480},
        {"data/images/logos/fond2.png", 64, 32, 640, 480},
        {"data/images/logos/curseur.png", 16, 21, 32, 32},
        {"data/images/logos/niveau.png", 8, 16, 16, 16},
        {"data/images/logos/fee.png", 16, 16, 16, 16},
    };
    for (const auto& c : cases) {
        SDL_Surface* s = IMG_Load(runPath(c.path).c_str());
        ASSERT_NE(s, nullptr) << c.path;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << c.path; // no alpha: colour keys hold
        EXPECT_GE(s->w, c.minW) << c.path;
        EXPECT_GE(s->h, c.minH) << c.path;
        EXPECT_LE(s->w, c.maxW) << c.path;
        EXPECT_LE(s->h, c.maxH) << c.path;
        SDL_FreeSurface(s);
    }
    SDL_Surface* icon = SDL_LoadBMP(runPath(kIconeFenetre).c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 32);
    EXPECT_EQ(icon->h, 32);
    SDL_FreeSurface(icon);
}

// The front end shows pictures of its own, never the stand-in that writes a
// file's name: each differs from its stand-in, from the others, and is the
// file in the run folder. The keyed title shows its backdrop round it with no
// blend of the transparent colour; the others cover what lies under them,
// the results' tree too, since nothing is cleared under it.
TEST(CaldrithDataSet, NoFrontEndPictureIsANamedStandIn) {
    const std::set<std::string> drawn = {
        "images/logos/logo.png",   "images/logos/fond.png",   "images/logos/titre.png",
        "images/logos/intro1.png", "images/logos/intro2.png", "images/logos/intro3.png",
        "images/logos/intro4.png", "images/logos/intro5.png", "images/logos/nuit.png",
        "images/logos/fin.png",    "images/logos/arbre.png",  "images/logos/cadres.png"};
    std::set<std::vector<uint8_t>> seen;
    size_t found = 0;
    for (const Picture& p : kCaldrith.pictures()) {
        const bool logos = p.path.compare(0, 13, "images/logos/") == 0;
        // The stand-in that writes the name is the look of full screens there.
        if (logos && p.look == Look::Screen) {
            EXPECT_NE(p.draw, nullptr) << p.path;
        }
        if (!drawn.count(p.path)) continue;
        found++;
        Picture standIn = p;
        standIn.draw = nullptr;
        standIn.over = nullptr;
        const Raster r = drawPicture(p, kCaldrith);
        const std::vector<uint8_t> png = r.png();
        EXPECT_TRUE(png != drawPicture(standIn, kCaldrith).png()) << p.path;
        EXPECT_TRUE(seen.insert(png).second) << p.path;
        std::vector<uint8_t> file;
        ASSERT_TRUE(readWholeFile(runPath("data/" + p.path), file)) << p.path;
        EXPECT_TRUE(file == png) << p.path;
        int transparent = 0, halo = 0;
        for (int y = 0; y < r.height(); y++)
            for (int x = 0; x < r.width(); x++) {
                const Rgb c = r.at(x, y);
                transparent += c == kKey;
                halo += !(c == kKey) && c.r < 60 && c.g < 60 && c.b > 200;
            }
        if (p.path == "images/logos/titre.png") {
            EXPECT_GT(transparent, 0);
            EXPECT_EQ(halo, 0);
            EXPECT_FALSE(r.at(100, r.height() / 2) == kKey); // the plate's middle
        } else if (p.path != "images/logos/cadres.png") { // its rim is keyed round the panels
            EXPECT_EQ(transparent, 0) << p.path;
        }
    }
    EXPECT_EQ(found, drawn.size());
}

// The cells the room events read hold what the rows expect at the start: the
// shut doors, the boss rooms' open ones, the torches to light or to put out,
// the colour blocks with the probe's group raised.
TEST(CaldrithMaps, EveryRoomEventFindsItsTilesWhereItLooks) {
    int n = 0;
    for (const EvenementSalle& e : evenementsSalles()) {
        const Carte& c = carteDe(e.zone);
        const bool boss = e.effet == E_ENFERME || (e.effet == E_FERME && e.egal);
        bool porteBoss = false;
        for (const EvenementSalle& b : evenementsSalles())
            porteBoss = porteBoss || (b.zone == e.zone && b.x == e.x && b.y == e.y && b.effet == E_ENFERME);
        if (boss || ((e.effet == E_OUVRE || e.effet == E_OUVRE_MUET) && !porteBoss)) {
            EXPECT_EQ(c.motif(e.x / 16, e.y / 16), e.tuile) << e.zone << " " << e.x << "," << e.y;
            n++;
        }
        if (boss) {
            EXPECT_TRUE(c.libre(e.x / 16, e.y / 16 + 3)) << e.zone << " " << e.x << "," << e.y;
        }
        const int torche = e.garde == G_ALLUMEES ? kTorcheEteinte : kTorcheAllumee;
        for (int k = 0; (e.garde == G_ALLUMEES || e.garde == G_ETEINTES) && k < e.nbTorches; k++)
            EXPECT_EQ(c.motif(e.torches[k].x / 16, e.torches[k].y / 16), torche) << e.zone;
    }
    EXPECT_GT(n, 50);
    for (const SondeBlocs& s : sondesBlocs()) {
        EXPECT_EQ(carteDe(s.zone).motif(s.x / 16, s.y / 16), kBloc1346Haut) << s.zone;
        chaqueBloc(s.zone, [&](int x, int y, bool premier) {
            EXPECT_EQ(carteDe(s.zone).motif(x / 16, y / 16), premier ? kBloc1345Bas : kBloc1346Haut);
            EXPECT_EQ(carteDe(s.zone).libre(x / 16, y / 16), premier);
        });
    }
}

// Every dungeon floor's plan and cover: each screen of the floor is a cell of
// both, drawn apart (room against hidden room); a screen of another floor
// that falls inside them is the same empty cell in both.
TEST(CaldrithCarte, EveryDungeonFloorsPlanAndCoverHoldTheRoomsOfThatFloor) {
    auto rgb = [](SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    for (const PlanCarte& p : tablesCarte().plans) {
        const std::string nom = std::to_string(p.zone - 11) + "e" + std::to_string(p.etage);
        SDL_Surface* plan = IMG_Load(runPath("data/images/carte/d" + nom + ".png").c_str());
        SDL_Surface* cover = IMG_Load(runPath("data/images/carte/nd" + nom + ".png").c_str());
        ASSERT_NE(plan, nullptr) << nom;
        ASSERT_NE(cover, nullptr) << nom;
        EXPECT_EQ(plan->w, cover->w) << nom;
        EXPECT_EQ(plan->h, cover->h) << nom;
        EXPECT_LE(128 + 16 * p.ox + plan->w, 320) << nom;
        EXPECT_LE(48 + 16 * p.oy + plan->h, 240) << nom;
        const Carte& c = carteDe(p.zone);
        int salles = 0;
        for (int i = 0; i < c.w / 320; i++)
            for (int j = 0; j < c.h / 240; j++) {
                const Rect s = salleDe(p.zone, 320 * i, 240 * j);
                const bool ici = etageDe(p.zone, s.gauche, s.haut) == p.etage;
                const int x = 16 * (i - p.gx) + 8, y = 16 * (j - p.gy) + 8;
                const bool dedans = x > 0 && y > 0 && x < plan->w && y < plan->h;
                if (ici && i >= p.gx && j >= p.gy) {
                    ASSERT_TRUE(dedans) << nom << " screen " << i << "," << j;
                    EXPECT_NE(rgb(plan, x, y), rgb(cover, x, y)) << nom << " " << i << "," << j;
                    salles++;
                } else if (dedans) {
                    EXPECT_EQ(rgb(plan, x, y), rgb(cover, x, y)) << nom << " " << i << "," << j;
                }
            }
        EXPECT_GT(salles, 0) << nom;
        SDL_FreeSurface(plan);
        SDL_FreeSurface(cover);
    }
}
