// The generated placeholder data set: every file the program opens exists and
// loads, maps have the right shape, and the generator is deterministic.
#include "TidemereData.h"
#include "Audio.h"
#include "BinaryFile.h"
#include "Connected.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Lieux.h"
#include "Monde.h"
#include "Pnj.h"
#include "Texte.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The tests read the data set that the build wrote into the run folder, and
// compare it with a second run of the generator.
class DataSetTest : public testing::Test {
  protected:
    // A path as the program names it ("data/...") inside the run folder.
    static std::string runPath(const std::string& dataPath) {
        return std::string(TIDEMERE_RUN_DATA) + dataPath.substr(4);
    }
    static std::vector<uint8_t> read(const std::string& dataPath) {
        std::vector<uint8_t> bytes;
        readWholeFile(runPath(dataPath), bytes);
        return bytes;
    }
    static bool exists(const std::string& dataPath) {
        return std::filesystem::exists(runPath(dataPath));
    }
};

bool hasChunk(const std::vector<uint8_t>& png, const char* type) {
    for (size_t pos = 8; pos + 8 <= png.size();) {
        uint32_t n =
            uint32_t(png[pos]) << 24 | png[pos + 1] << 16 | png[pos + 2] << 8 | png[pos + 3];
        if (std::equal(type, type + 4, png.begin() + long(pos) + 4)) return true;
        pos += 12 + n;
    }
    return false;
}

Uint32 pixel(SDL_Surface* s, int x, int y) {
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    for (int k = 0; k < s->format->BytesPerPixel; k++)
        v |= Uint32(p[k]) << (8 * k);
    return v;
}

bool isBlue(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(pixel(s, x, y), s->format, &r, &g, &b);
    return r == 0 && g == 0 && b == 255;
}

TEST_F(DataSetTest, EveryPictureLoadsAtLeastAtItsSizeWithoutAlpha) {
    int count = 0;
    for (const Picture& p : kTidemere.pictures()) {
        const std::string path = "data/" + p.path;
        const std::string file = runPath(path);
        SDL_Surface* s = p.look == Look::Icon ? SDL_LoadBMP(file.c_str()) : IMG_Load(file.c_str());
        ASSERT_NE(s, nullptr) << path;
        EXPECT_GE(s->w, p.w) << path;
        EXPECT_GE(s->h, p.h) << path;
        EXPECT_EQ(s->w % 16, 0) << path;
        EXPECT_EQ(s->h % 16, 0) << path;
        EXPECT_EQ(s->format->Amask, 0u) << path;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << path;
        if (!p.keyed) { // shown without colour key: nothing may count on transparency
            bool blue = false;
            for (int y = 0; y < s->h && !blue; y++)
                for (int x = 0; x < s->w && !blue; x++)
                    blue = isBlue(s, x, y);
            EXPECT_FALSE(blue) << path;
        }
        SDL_FreeSurface(s);
        if (p.look != Look::Icon) {
            std::vector<uint8_t> png = read(path);
            ASSERT_GT(png.size(), 26u);
            EXPECT_EQ(png[24], 8) << path; // bit depth
            EXPECT_EQ(png[25], 2) << path; // colour type RGB
            EXPECT_FALSE(hasChunk(png, "tRNS")) << path;
            EXPECT_FALSE(hasChunk(png, "tIME")) << path;
        }
        count++;
    }
    EXPECT_GT(count, 450);
    for (const char* f :
         {"data/images/ennemi/ennemi141.png", "data/images/personnage/personnage114.png",
          "data/images/motifs/image7.png", "data/images/carte/d15e-1.png",
          "data/images/carte/nd1e2.png", "data/images/objet/projectiles19.png"})
        EXPECT_TRUE(exists(f)) << f;
}

TEST_F(DataSetTest, WindowIconIsA32By32BmpOnBlack) {
    SDL_Surface* s = SDL_LoadBMP(runPath("data/images/logos/flute.ico").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 32);
    EXPECT_EQ(s->h, 32);
    EXPECT_EQ(pixel(s, 0, 0), SDL_MapRGB(s->format, 0, 0, 0));
    int drawn = 0;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++)
            drawn += pixel(s, x, y) != SDL_MapRGB(s->format, 0, 0, 0);
    EXPECT_GT(drawn, 40);
    SDL_FreeSurface(s);
}

// Each glyph sits in its 8 by 16 cell, drawn within the cell's first 5 columns,
// and the pixels between the cells stay transparent.
TEST_F(DataSetTest, FontSheetHoldsEveryGlyphInItsCell) {
    SDL_Surface* s = IMG_Load(runPath("data/images/texte/font.png").c_str());
    ASSERT_NE(s, nullptr);
    std::map<char, std::pair<int, int>> cells;
    for (int n = 0; n < 26; n++) {
        cells[char('A' + n)] = {n % 10 * 16 + 6, n / 10 * 16 + 2};
        cells[char('a' + n)] = {n % 10 * 16 + 4, n / 10 * 16 + 52};
    }
    for (int n = 0; n < 10; n++)
        cells[char('0' + n)] = {n % 5 * 16 + 3, n / 5 * 16 + 103};
    const std::string row135 = "!?()':%", row151 = "@+=/<>";
    const int x135[] = {3, 19, 35, 51, 67, 83, 101}, x151[] = {4, 20, 36, 52, 84, 100};
    for (int k = 0; k < 7; k++)
        cells[row135[k]] = {x135[k], 135};
    for (int k = 0; k < 6; k++)
        cells[row151[k]] = {x151[k], 151};
    cells['-'] = {102, 34};
    cells['.'] = {118, 34};
    cells[','] = {134, 34};
    ASSERT_EQ(cells.size(), 26u * 2 + 10 + 7 + 6 + 3);

    std::vector<std::vector<bool>> inCell(s->w, std::vector<bool>(s->h, false));
    for (const auto& [c, xy] : cells) {
        int ink = 0;
        for (int y = xy.second; y < xy.second + 16; y++)
            for (int x = xy.first; x < xy.first + 8; x++) {
                inCell[x][y] = true;
                if (isBlue(s, x, y)) continue;
                ink++;
                EXPECT_LT(x - xy.first, 5) << "glyph '" << c << "' wider than 5 pixels";
            }
        EXPECT_GT(ink, 3) << "glyph '" << c << "'";
    }
    // The frame pieces of the dialogue box.
    const int frame[][4] = {{103, 100, 8, 8},  {112, 100, 16, 8}, {129, 100, 8, 8},
                            {103, 109, 8, 16}, {129, 109, 8, 16}, {103, 126, 8, 8},
                            {112, 126, 16, 8}, {129, 126, 8, 8}};
    for (const auto& f : frame) {
        int ink = 0;
        for (int y = f[1]; y < f[1] + f[3]; y++)
            for (int x = f[0]; x < f[0] + f[2]; x++) {
                inCell[x][y] = true;
                ink += !isBlue(s, x, y);
            }
        EXPECT_GT(ink, 8) << f[0] << "," << f[1];
    }
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            if (!inCell[x][y]) {
                ASSERT_TRUE(isBlue(s, x, y)) << x << "," << y;
            }
    SDL_FreeSurface(s);
}

// The later frames of an animated pad or lit torch must read as the same
// thing, not as an unnamed tile flashing by.
TEST_F(DataSetTest, AnimatedPadAndTorchFramesLookLikeTheirFirst) {
    for (int first : {3417, 1001}) {
        SDL_Surface* s =
            IMG_Load(runPath("data/images/motifs/image" + std::to_string(first / 1000 + 1) + ".png")
                         .c_str());
        ASSERT_NE(s, nullptr) << first;
        auto tile = [&](int v) {
            std::vector<Uint32> px;
            const int k = v % 1000;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++)
                    px.push_back(pixel(s, 16 * (k % 40) + x, 16 * (k / 40) + y));
            return px;
        };
        for (int v = first + 1; v <= first + 2; v++)
            EXPECT_EQ(tile(v), tile(first)) << v;
        SDL_FreeSurface(s);
    }
}

// What the passage writer lays over an opened doorway is drawn above the
// hero: only its beam may hide him, the rest shows what lies below.
TEST_F(DataSetTest, DoorwayLintelsAreClearBelowTheirBeam) {
    ASSERT_FALSE(Monde::tuilesPassagesHautes().empty());
    for (int t : Monde::tuilesPassagesHautes()) {
        SDL_Surface* s = IMG_Load(
            runPath("data/images/motifs/image" + std::to_string(t / 1000 + 1) + ".png").c_str());
        ASSERT_NE(s, nullptr) << t;
        const int k = t % 1000, x0 = 16 * (k % 40), y0 = 16 * (k / 40);
        for (int y = 8; y < 16; y++)
            for (int x = 0; x < 16; x++)
                ASSERT_TRUE(isBlue(s, x0 + x, y0 + y)) << t << " at " << x << "," << y;
        SDL_FreeSurface(s);
    }
}

// Screens lay panels out of the 16 by 16 tiles of a 3 by 3 frame block: corners,
// edges repeated, the inside repeated. Laid out so, every block must give one
// clean frame: each ring of the border one colour all round (no stubs where the
// corners meet the edges), and an even inside.
TEST_F(DataSetTest, FrameTilesJoinIntoCleanPanels) {
    int blocks = 0;
    for (const Picture& p : kTidemere.pictures()) {
        if (p.look != Look::Frames) continue;
        SDL_Surface* s = IMG_Load(runPath("data/" + p.path).c_str());
        ASSERT_NE(s, nullptr) << p.path;
        for (const FrameBlock& f : p.frames) {
            const int cols = 5, rows = 4, W = cols * 16, H = rows * 16;
            auto source = [](int k, int n) { return k == 0 ? 0 : k == n - 1 ? 2 : 1; };
            std::map<int, std::set<Uint32>> rings;
            for (int y = 0; y < H; y++)
                for (int x = 0; x < W; x++) {
                    const int sx = f.x + 16 * source(x / 16, cols) + x % 16;
                    const int sy = f.y + 16 * source(y / 16, rows) + y % 16;
                    const bool centre =
                        sx - f.x >= 16 && sx - f.x < 32 && sy - f.y >= 16 && sy - f.y < 32;
                    if (f.banner && centre) continue; // the screen backdrop, not the panel
                    const int px = sx - f.x - f.plateX, py = sy - f.y - f.plateY;
                    if (px >= 0 && py >= 0 && px < f.plateW && py < f.plateH) continue;
                    const int t = std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y));
                    if (t >= 1) rings[std::min(t, 5)].insert(pixel(s, sx, sy));
                }
            for (const auto& [t, colours] : rings)
                EXPECT_EQ(colours.size(), 1u)
                    << p.path << " block " << f.x << "," << f.y << " ring " << t;
            EXPECT_NE(*rings[2].begin(), *rings[5].begin()) << p.path; // a visible border
            blocks++;
        }
        SDL_FreeSurface(s);
    }
    EXPECT_GE(blocks, 7);
}

// The pause menu writes the item key's label at (4, 4) into its item panel's
// corner tile: the letter lands whole on the corner's plate, clear of its rim,
// on a body that is neither the letter's white nor its shadow.
TEST_F(DataSetTest, ItemKeyLabelSitsOnTheCornerPlate) {
    FrameBlock f{0, 0};
    for (const Picture& p : kTidemere.pictures())
        if (p.path == "images/menu/bord.png" && !p.frames.empty()) f = p.frames[0];
    ASSERT_GT(f.plateW, 2);
    SDL_Surface* font = IMG_Load(runPath("data/images/texte/font.png").c_str());
    SDL_Surface* sheet = IMG_Load(runPath("data/images/menu/bord.png").c_str());
    ASSERT_NE(font, nullptr);
    ASSERT_NE(sheet, nullptr);
    const int fx = 3 * 16 + 6, fy = 2 * 16 + 2; // the font's cell of "X"
    int inked = 0;
    std::set<Uint32> letter;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 8; x++) {
            if (isBlue(font, fx + x, fy + y)) continue;
            const int tx = 4 + x, ty = 4 + y;
            EXPECT_TRUE(tx > f.plateX && ty > f.plateY && tx < f.plateX + f.plateW - 1 &&
                        ty < f.plateY + f.plateH - 1)
                << tx << "," << ty;
            Uint8 r, g, b;
            SDL_GetRGB(pixel(font, fx + x, fy + y), font->format, &r, &g, &b);
            letter.insert(Uint32(r) << 16 | g << 8 | b);
            inked++;
        }
    EXPECT_GT(inked, 8);
    Uint8 r, g, b;
    SDL_GetRGB(pixel(sheet, f.x + f.plateX + f.plateW / 2, f.y + f.plateY + 2), sheet->format, &r,
               &g, &b);
    EXPECT_EQ(letter.count(Uint32(r) << 16 | g << 8 | b), 0u);
    SDL_FreeSurface(font);
    SDL_FreeSurface(sheet);
}

// Every found item is a picture on its sheet; the barter sheet holds only
// its goods, each a picture of its own, and the menu's rows of exchange goods
// show the same goods as the found ones.
TEST_F(DataSetTest, FoundItemsAndExchangeGoodsArePictures) {
    std::map<FeuilleTrouve, SDL_Surface*> sheets = {
        {FeuilleTrouve::Objets, IMG_Load(runPath("data/images/objet/objets.png").c_str())},
        {FeuilleTrouve::Troc, IMG_Load(runPath("data/images/objet/troc.png").c_str())},
        {FeuilleTrouve::Gemmes, IMG_Load(runPath("data/images/objet/gemmes.png").c_str())}};
    for (const auto& e : sheets)
        ASSERT_NE(e.second, nullptr);
    SDL_Surface* troc = sheets[FeuilleTrouve::Troc];
    auto picture = [](SDL_Surface* s, int x0, int y0, int w, int h) {
        std::vector<Uint32> px;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++)
                px.push_back(isBlue(s, x, y) ? 0u : pixel(s, x, y) | 0x1000000u);
        return px;
    };
    int found = 0;
    std::set<std::pair<int, int>> goods;
    for (int id = 0; id < 1400; id++) {
        ImageTrouvee img;
        if (!imageTrouvee(id, 46, img)) continue;
        const Boite& b = img.source;
        const std::vector<Uint32> px = picture(sheets[img.feuille], b.x, b.y, b.w, b.h);
        EXPECT_GT(px.size() - size_t(std::count(px.begin(), px.end(), 0u)), px.size() / 12) << id;
        if (img.feuille == FeuilleTrouve::Troc) goods.insert({b.x, b.y});
        found++;
    }
    EXPECT_GT(found, 140);
    std::set<std::vector<Uint32>> distinct;
    for (const auto& g : goods) {
        const std::vector<Uint32> px = picture(troc, g.first, g.second, 16, 16);
        distinct.insert(px);
        EXPECT_EQ(picture(troc, g.first, g.second + 64, 16, 16), px) << g.first << "," << g.second;
    }
    EXPECT_GE(distinct.size(), goods.size() - 1); // the two hammers may look alike
    for (int y = 0; y < troc->h; y++)
        for (int x = 0; x < troc->w; x++)
            if (!goods.count({x / 16 * 16, y % 64 / 16 * 16})) {
                ASSERT_TRUE(isBlue(troc, x, y)) << x << "," << y;
            }
    for (const auto& e : sheets)
        SDL_FreeSurface(e.second);
}

TEST_F(DataSetTest, EverySoundLoadsWithTheMixer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio: " << Mix_GetError();
    }
    std::set<std::vector<uint8_t>> distinct;
    for (int id = 0; id < Audio::NB_SONS; id++) {
        Mix_Chunk* c = Mix_LoadWAV(runPath(Audio::fichierSon(id)).c_str());
        ASSERT_NE(c, nullptr) << Audio::fichierSon(id) << ": " << Mix_GetError();
        EXPECT_GT(c->alen, 44100u * 4 / 20) << id; // a twentieth of a second at least
        Mix_FreeChunk(c);
        distinct.insert(read(Audio::fichierSon(id)));
    }
    EXPECT_EQ(distinct.size(), size_t(Audio::NB_SONS));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(DataSetTest, EveryTuneIsADistinctMidiFile) {
    std::set<std::vector<uint8_t>> distinct;
    const std::vector<std::string> tunes = Audio::tousLesFichiersMusique();
    for (const std::string& t : tunes) {
        std::vector<uint8_t> m = read(t);
        ASSERT_GT(m.size(), 22u) << t;
        EXPECT_EQ(std::string(m.begin(), m.begin() + 4), "MThd") << t;
        EXPECT_EQ(std::string(m.begin() + 14, m.begin() + 18), "MTrk") << t;
        const uint32_t len = uint32_t(m[18]) << 24 | m[19] << 16 | m[20] << 8 | m[21];
        EXPECT_EQ(len + 22, m.size()) << t;
        EXPECT_EQ(std::vector<uint8_t>(m.end() - 3, m.end()),
                  (std::vector<uint8_t>{0xff, 0x2f, 0x00}))
            << t;
        distinct.insert(m);
    }
    EXPECT_EQ(distinct.size(), tunes.size());
    EXPECT_GE(tunes.size(), 91u);
}

// A map file read the way the program reads it.
struct ParsedMap {
    int w = 0, h = 0;
    std::vector<int> ground, walk; // per cell, [x * rows + y]; walk: top-left quarter
    bool quartersAgree = true;
    int upper = -1, content = -1;
    std::vector<int> entries; // the upper and content triples, in order
    bool trailing = false;
    int rows() const { return h / 16; }
    int at(int x, int y) const { return walk[size_t(x) * rows() + y]; }
};

// Whitespace-separated decimal integers, read in order; false at the end.
class Numbers {
  public:
    explicit Numbers(const std::vector<uint8_t>& bytes)
        : text(bytes.begin(), bytes.end()), p(text.c_str()) {}
    bool next(int& v) {
        char* end;
        long x = std::strtol(p, &end, 10);
        if (end == p) return false;
        v = int(x);
        p = end;
        return true;
    }

  private:
    std::string text;
    const char* p;
};

ParsedMap parseMap(const std::vector<uint8_t>& bytes) {
    Numbers in(bytes);
    ParsedMap m;
    if (!in.next(m.w) || !in.next(m.h)) return ParsedMap{};
    for (int i = 0; i < (m.w / 16) * (m.h / 16); i++) {
        int g, q[4];
        if (!in.next(g) || !in.next(q[0]) || !in.next(q[1]) || !in.next(q[2]) || !in.next(q[3]))
            return ParsedMap{};
        m.ground.push_back(g);
        m.walk.push_back(q[0]);
        m.quartersAgree = m.quartersAgree && q[1] == q[0] && q[2] == q[0] && q[3] == q[0];
    }
    int n, a;
    if (!in.next(n)) return ParsedMap{};
    for (int i = 0; i < 3 * n; i++) {
        if (!in.next(a)) return ParsedMap{};
        m.entries.push_back(a);
    }
    m.upper = n;
    if (!in.next(n)) return ParsedMap{};
    for (int i = 0; i < 3 * n; i++) {
        if (!in.next(a)) return ParsedMap{};
        m.entries.push_back(a);
    }
    m.content = n;
    m.trailing = in.next(a);
    return m;
}

// Each map parsed once per test binary.
const ParsedMap& mapOf(int zone) {
    static std::map<int, ParsedMap> maps;
    auto it = maps.find(zone);
    if (it == maps.end()) {
        std::vector<uint8_t> bytes;
        readWholeFile(std::string(TIDEMERE_RUN_DATA) + "/map/carte" + std::to_string(zone) + ".map",
                      bytes);
        it = maps.emplace(zone, parseMap(bytes)).first;
    }
    return it->second;
}

TEST_F(DataSetTest, EveryMapParsesWithItsSize) {
    const struct {
        int zone, w, h;
    } sizes[] = {{1, 1280, 960},   {11, 2240, 960},  {45, 2240, 960}, {46, 5760, 960},
                 {55, 2240, 3600}, {60, 2560, 2400}, {68, 1600, 720}, {79, 320, 240},
                 {137, 320, 1200}, {155, 3200, 1680}};
    for (int zone = 1; zone <= 155; zone++) {
        const ParsedMap& m = mapOf(zone);
        ASSERT_GE(m.w, 320) << zone;
        ASSERT_GE(m.h, 240) << zone;
        EXPECT_EQ(m.w % 320, 0) << zone;
        EXPECT_EQ(m.h % 240, 0) << zone;
        EXPECT_LE(m.w, 6400) << zone;
        EXPECT_LE(m.h, 6400) << zone;
        // Doors of the places table write quarters and upper tiles of their own.
        if (lieuxDe(zone).empty()) {
            EXPECT_TRUE(m.quartersAgree) << zone;
            EXPECT_EQ(m.upper, 0) << zone;
        }
        EXPECT_FALSE(m.trailing) << zone;
    }
    // Content only for the outdoor signs and chests and the table's closed
    // chests and signs.
    for (const ZoneMap& z : kTidemere.maps()) {
        int coffres = 0;
        for (const Lieu* l : lieuxDe(z.zone))
            coffres +=
                (l->role == Role::Coffre && l->depart == Depart::Ferme) || l->role == Role::Panneau;
        EXPECT_EQ(mapOf(z.zone).content, int(z.signTexts.size() + z.chestItems.size()) + coffres)
            << z.zone;
    }
    for (const auto& s : sizes) {
        EXPECT_EQ(mapOf(s.zone).w, s.w) << s.zone;
        EXPECT_EQ(mapOf(s.zone).h, s.h) << s.zone;
    }
    // The three eras of a place share its size.
    for (int zone = 1; zone <= 15; zone++) {
        EXPECT_EQ(mapOf(zone).w, mapOf(zone + 15).w);
        EXPECT_EQ(mapOf(zone).h, mapOf(zone + 30).h);
    }
}

bool heroFree(const ParsedMap& m, int x, int y) {
    for (int cx = x / 16; cx <= (x + 15) / 16; cx++)
        for (int cy = y / 16; cy <= (y + 23) / 16 && cy < m.rows(); cy++)
            if (m.at(cx, cy) != 0) return false;
    return true;
}

TEST_F(DataSetTest, IndoorRoomsAreClosedExceptDoorwaysAndExits) {
    for (const ZoneMap& z : kTidemere.maps()) {
        if (z.outdoor) continue;
        const ParsedMap& m = mapOf(z.zone);
        const int cols = m.w / 16, rows = m.rows();
        for (const Point& p : z.arrivals)
            EXPECT_TRUE(heroFree(m, p.x, p.y)) << z.zone << " " << p.x << "," << p.y;
        // Nothing walkable on the top row or the left column leads to negative
        // coordinates, except the top doorways and side exits the zone has.
        std::set<int> topGaps;
        for (const Point& p : z.arrivals)
            if (p.y < 48) topGaps.insert({p.x / 16, (p.x + 15) / 16});
        for (int x = 0; x < cols; x++)
            if (!topGaps.count(x)) {
                EXPECT_NE(m.at(x, 0), 0) << z.zone << " top " << x;
            }
        const bool leftExit = !z.outerExits.empty();
        for (int y = 0; y < rows; y++)
            if (!(leftExit && y >= 6 && y <= 8)) {
                EXPECT_NE(m.at(0, y), 0) << z.zone << " left " << y;
            }
        // Neighbouring screens are joined by their doorways, unless the table
        // puts a door there; merged rooms have no wall between their screens.
        auto porte = [&](int tx, int ty) {
            for (const Lieu* l : lieuxDe(z.zone))
                if (l->role != Role::Salle && l->x == tx && l->y == ty) return true;
            return false;
        };
        auto fusion = [&](int cx, int cy) {
            for (const Lieu* l : lieuxDe(z.zone))
                if (l->role == Role::Salle && cx * 16 >= l->gauche && cx * 16 < l->droite &&
                    cy * 16 >= l->haut && cy * 16 < l->bas)
                    return true;
            return false;
        };
        for (int sx = 0; sx + 1 < cols / 20; sx++)
            if (!porte(sx * 20 + 20, 6)) {
                EXPECT_EQ(m.at(sx * 20 + 19, 7), 0) << z.zone;
            }
        for (int sy = 0; sy + 1 < rows / 15; sy++)
            if (!porte(9, sy * 15 + 15)) {
                EXPECT_EQ(m.at(9, sy * 15 + 14), 0) << z.zone;
            }
        if (!fusion(5, 14 % rows)) {
            EXPECT_NE(m.at(5, 14 % rows), 0) << z.zone; // a wall away from any doorway
        }
    }
    // The new game starts in zone 79 and leaves it by the bottom doorway.
    const ParsedMap& home = mapOf(79);
    EXPECT_TRUE(heroFree(home, 112, 56));
    EXPECT_EQ(home.at(9, 14), 0);
    EXPECT_EQ(home.at(10, 14), 0);
    EXPECT_NE(home.at(8, 14), 0);
    EXPECT_NE(home.at(11, 14), 0);
    // Cave 68 is entered inside the wall between two screens: a way leads into the room.
    const ParsedMap& cave = mapOf(68);
    EXPECT_TRUE(heroFree(cave, 632, 680));
    EXPECT_EQ(cave.at(38, 42), 0);
}

TEST_F(DataSetTest, OutdoorMapsAreOpenGroundWithWalledEdgeStretches) {
    for (const ZoneMap& z : kTidemere.maps()) {
        if (!z.outdoor) continue;
        const ParsedMap& m = mapOf(z.zone);
        const int cols = m.w / 16, rows = m.rows();
        int solid = 0;
        for (int v : m.walk)
            solid += v != 0;
        EXPECT_GT(solid, 0) << z.zone;                       // some decoration
        EXPECT_LT(solid, int(m.walk.size()) / 10) << z.zone; // mostly open ground
        for (const EdgeWall& w : z.walls)
            for (int k = w.from / 16; k <= w.to / 16; k++) {
                const int x = w.edge == 'L' ? 0 : w.edge == 'R' ? cols - 1 : k;
                const int y = w.edge == 'T' ? 0 : w.edge == 'B' ? rows - 1 : k;
                EXPECT_NE(m.at(x, y), 0) << z.zone << " " << w.edge << " " << k;
            }
        for (const Point& p : z.clearPoints)
            EXPECT_TRUE(heroFree(m, p.x, p.y)) << z.zone;
    }
    // Zone 4's left edge leads nowhere on its top four screens of cells; below it is open.
    const ParsedMap& m = mapOf(4);
    EXPECT_NE(m.at(0, 15), 0);
    EXPECT_EQ(m.at(0, 16), 0);
}

// Every actor the zones outside the dungeons place stands on open ground of the
// generated maps, outdoors with room round it and away from where the hero lands.
// A cell the world keeps a liftable or colour block at.
bool tenue(int zone, int cx, int cy) {
    for (const auto& list : {Monde::soulevables(), Monde::blocsCouleur()})
        for (const Monde::PlaceTuile& p : list)
            if (p.zone == zone && p.x / 16 == cx && p.y / 16 == cy) return true;
    return false;
}

TEST_F(DataSetTest, EveryPlacedActorStandsOnOpenGroundAwayFromLandings) {
    // Sprite sizes from the catalogues, the sheets loaded from the run folder.
    const std::filesystem::path avant = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(TIDEMERE_RUN_DATA).parent_path());
    std::map<std::pair<int, int>, std::pair<int, int>> taille; // (list, kind) -> w, h
    for (const Monde::PlaceActeur& p : Monde::placesActeurs()) {
        const std::pair<int, int> cle{p.liste == Monde::L_PIEGE ? Monde::L_ENNEMI : p.liste,
                                      p.kind};
        if (taille.count(cle)) continue;
        if (p.liste == Monde::L_PNJ) {
            Pnj c(nullptr, p.kind, 0, 0, 0);
            taille[cle] = {c.getW(), c.getH()};
        } else if (p.liste == Monde::L_OBJET) {
            taille[cle] = {16, 16}; // the cell it lies on; a display overhangs its shelf
        } else {
            Ennemi e(nullptr, p.kind, 0, 0, true);
            taille[cle] = {e.getW(), e.getH()};
        }
    }
    std::filesystem::current_path(avant);
    const std::vector<ZoneMap> cartes = kTidemere.maps();
    std::set<int> zones;
    for (const Monde::PlaceActeur& p : Monde::placesActeurs()) {
        ASSERT_GE(p.zone, 1);
        ASSERT_LE(p.zone, 155);
        if (p.zone >= 46 && p.zone <= 60) continue;
        zones.insert(p.zone);
        const ParsedMap& m = mapOf(p.zone);
        const std::pair<int, int> t =
            taille[{p.liste == Monde::L_PIEGE ? Monde::L_ENNEMI : p.liste, p.kind}];
        const int w = t.first, h = t.second;
        const std::string ou = std::to_string(p.zone) + ": list " + std::to_string(p.liste) +
                               " kind " + std::to_string(p.kind) + " at " + std::to_string(p.x) +
                               "," + std::to_string(p.y);
        ASSERT_GT(w, 0) << ou;
        const int bord = p.zone <= 45 ? 48 : 16;
        ASSERT_GE(p.x, bord) << ou;
        ASSERT_GE(p.y, bord) << ou;
        ASSERT_LE(p.x + w, m.w - bord) << ou;
        ASSERT_LE(p.y + h, m.h - bord) << ou;
        for (int cx = p.x / 16; cx <= (p.x + w - 1) / 16; cx++)
            for (int cy = p.y / 16; cy <= (p.y + h - 1) / 16; cy++)
                if (!tenue(p.zone, cx, cy)) { // the world puts its liftables back there
                    EXPECT_EQ(m.at(cx, cy), 0) << ou << " cell " << cx << "," << cy;
                }
        for (const ZoneMap& z : cartes) {
            if (z.zone != p.zone) continue;
            for (const Point& l : z.clearPoints) {
                EXPECT_FALSE(p.x < l.x + 16 + 48 && l.x - 48 < p.x + w && p.y < l.y + 24 + 48 &&
                             l.y - 48 < p.y + h)
                    << ou << " near " << l.x << "," << l.y;
            }
            for (const Point& l : z.arrivals)
                EXPECT_FALSE(p.x < l.x + 16 && l.x < p.x + w && p.y < l.y + 24 && l.y < p.y + h)
                    << ou << " on arrival " << l.x << "," << l.y;
        }
    }
    EXPECT_GE(zones.size(), 120u);
    // The counters and price shelves they write into are solid signs, read from below.
    for (const Monde::CelluleTexte& c : Monde::cellulesTextes()) {
        const ParsedMap& m = mapOf(c.zone);
        EXPECT_NE(m.at(c.i, c.j), 0) << c.zone << ": " << c.i << "," << c.j;
        EXPECT_EQ(m.at(c.i, c.j + 1), 0) << c.zone << ": " << c.i << "," << c.j;
    }
}

// What the hero acts on lies on every outdoor map, the ground between stays in
// one piece, signs say texts the table serves and chests hold found items.
TEST_F(DataSetTest, OutdoorMapsHoldWhatTheHeroActsOnAndStayCrossable) {
    const MapTiles& t = kTidemere.tiles;
    std::map<int, int> total; // ground tile -> cells over all outdoor maps
    for (const ZoneMap& z : kTidemere.maps()) {
        if (!z.outdoor) continue;
        const ParsedMap& m = mapOf(z.zone);
        const int cols = m.w / 16, rows = m.rows();
        std::map<int, int> n;
        for (int g : m.ground)
            n[g]++;
        for (const auto& e : n)
            total[e.first] += e.second;
        EXPECT_GT(n[t.bush], 0) << z.zone;
        EXPECT_GT(n[t.pot], 0) << z.zone;
        EXPECT_EQ(n[t.ice] > 0, z.icy) << z.zone;
        int signes = int(z.signTexts.size());
        for (const Lieu* l : lieuxDe(z.zone))
            signes += l->role == Role::Panneau && l->kind == t.sign;
        EXPECT_EQ(n[t.sign], signes) << z.zone;
        EXPECT_EQ(n[t.chest], int(z.chestItems.size())) << z.zone;
        for (size_t k = 0; k + 2 < m.entries.size(); k += 3) {
            const int i = m.entries[k], j = m.entries[k + 1], id = m.entries[k + 2];
            const int g = m.ground[size_t(i) * rows + j];
            ASSERT_TRUE(g == t.sign || g == t.chest) << z.zone;
            EXPECT_EQ(m.at(i, j), 1) << z.zone;
            if (g == t.chest) {
                ImageTrouvee img;
                EXPECT_TRUE(imageTrouvee(id, z.zone, img)) << z.zone << " chest " << id;
                EXPECT_TRUE(id != 0 && id != 3 && id != 39 && id != 436) << id; // no game chests
            } else {
                Texte texte(nullptr);
                texte.setTexte(id, 8, 152, 304, 80, true, false, 30);
                EXPECT_FALSE(texte.getTexteAffiche().empty()) << z.zone << " sign " << id;
            }
        }
        // Every cell the hero walks on (free or ice) is reached from any other.
        auto walks = [&](int x, int y) { return m.at(x, y) == 0 || m.at(x, y) == 13; };
        const auto counts = openAndReached(cols, rows, walks);
        const int open = counts.first, reached = counts.second;
        EXPECT_EQ(reached, open) << z.zone;
    }
    for (int g : {t.stone, t.heavyStone, t.shallow, t.deep, t.pit})
        EXPECT_GT(total[g], 0) << g;
}

// Every door outside that leads in stands in the front of a building: solid
// walls beside it and over them, its upper half above it walkable, the cells
// in front free. The opening takes in the cells beside the door the hero takes
// it from. One side of a door stays open only for an actor or a counter's
// reader standing there; then the front rises on the other. A dungeon's first
// door is its main gate, under the great arch.
TEST_F(DataSetTest, OutdoorDoorsStandInBuildings) {
    const BuildingTiles& b = kTidemere.tiles.building;
    const std::set<int> walls = {b.wall,       b.window, b.roof,  b.ridge,   b.stone,
                                 b.battlement, b.tower,  b.cliff, b.cliffTop};
    int doors = 0, gates = 0, corners = 0;
    for (const ZoneMap& z : kTidemere.maps()) {
        if (!z.outdoor) continue;
        const ParsedMap& m = mapOf(z.zone);
        const int rows = m.rows();
        auto ground = [&](int x, int y) { return m.ground[size_t(x) * rows + y]; };
        for (const Doorway& d : z.doorways) {
            const std::string ou = std::to_string(z.zone) + ": " + std::to_string(d.cx) + "," +
                                   std::to_string(d.cy);
            const int width = std::max(d.width, d.open);
            auto held = [&](int x) { // an actor or a counter's reader beside the door
                for (const Box& a : z.actors)
                    if (x >= a.x / 16 && x <= (a.x + a.w - 1) / 16 && d.cy >= a.y / 16 &&
                        d.cy - 1 <= (a.y + a.h - 1) / 16)
                        return true;
                for (const SpecialCell& s : z.special)
                    if (s.cx == x && (s.cy + 1 == d.cy || s.cy + 1 == d.cy - 1)) return true;
                return false;
            };
            int open = 0;
            for (int x : {d.cx - 1, d.cx + width}) {
                if (m.at(x, d.cy) == 0 && held(x)) {
                    open++;
                    continue;
                }
                for (int y : {d.cy, d.cy - 1}) {
                    EXPECT_NE(m.at(x, y), 0) << ou;
                    EXPECT_EQ(walls.count(ground(x, y)), 1u) << ou;
                }
            }
            EXPECT_LE(open, 1) << ou;
            corners += open;
            for (int x = d.cx; x < d.cx + width; x++) {
                EXPECT_EQ(m.at(x, d.cy), 0) << ou;
                EXPECT_EQ(m.at(x, d.cy - 1), 0) << ou;
                EXPECT_EQ(m.at(x, d.cy + 1), 0) << ou;
                const int top = ground(x, d.cy - 1);
                EXPECT_EQ(top, d.kind == Building::Castle && d.main ? b.gate : b.doorTop) << ou;
                gates += top == b.gate;
            }
            doors++;
        }
    }
    EXPECT_EQ(doors, 120);
    EXPECT_GE(gates, 8);
    EXPECT_EQ(corners, 4);
    // The castle: its main gate below, the guards' door above it plain.
    const ParsedMap& castle = mapOf(19);
    EXPECT_EQ(castle.ground[size_t(39) * castle.rows() + 33], b.gate);
    EXPECT_EQ(castle.ground[size_t(39) * castle.rows() + 28], b.doorTop);
}

// Tracks join the fronts of an outdoor zone's doors and its ways out by the
// sides: every end on plain ground is a track cell, and the track changes no
// walk code.
TEST_F(DataSetTest, TracksJoinTheDoorsOutside) {
    const int path = kTidemere.tiles.path;
    int fronts = 0, sides = 0;
    for (const ZoneMap& z : kTidemere.maps()) {
        if (!z.outdoor) continue;
        const ParsedMap& m = mapOf(z.zone);
        int track = 0;
        for (size_t k = 0; k < m.ground.size(); k++)
            if (m.ground[k] == path) {
                track++;
                EXPECT_EQ(m.walk[k], 0) << z.zone;
            }
        const size_t ends = z.pathEnds.size() + z.edgeEnds.size();
        EXPECT_EQ(track > 0, ends >= 2) << z.zone;
        if (ends < 2) continue;
        for (const auto* list : {&z.pathEnds, &z.edgeEnds})
            for (const Spot& e : *list) {
                const int g = m.ground[size_t(e.x) * m.rows() + e.y];
                EXPECT_TRUE(g == path || g != kTidemere.tiles.grass) << z.zone << " " << e.x;
                (list == &z.pathEnds ? fronts : sides) += g == path;
            }
    }
    EXPECT_GE(fronts, 80);
    EXPECT_GE(sides, 120);
}

// Every outdoor side that leads on has its way out: one end per row of the
// exits' table, on the map's outermost cells, off the walled stretches.
TEST_F(DataSetTest, EverySideThatLeadsOnHasATrackEnd) {
    for (const ZoneMap& z : kTidemere.maps()) {
        if (!z.outdoor) continue;
        EXPECT_EQ(z.edgeEnds.size(), Jeu::bordsSortie(z.zone).size()) << z.zone;
        const ParsedMap& m = mapOf(z.zone);
        for (const Spot& e : z.edgeEnds) {
            EXPECT_TRUE(e.x == 0 || e.y == 0 || e.x == m.w / 16 - 1 || e.y == m.rows() - 1)
                << z.zone;
            EXPECT_EQ(m.at(e.x, e.y), 0) << z.zone << " " << e.x << "," << e.y;
        }
    }
}

// Special cells (a chest with its item, a spike tile above) go into the cell
// records and the two counted lists.
TEST(MapText, SpecialCellsFillTheUpperAndContentLists) {
    ZoneMap z;
    z.zone = 200;
    z.w = 320;
    z.h = 240;
    z.arrivals = {Point{152, 200}};
    z.special = {SpecialCell{5, 6, 303, 1, 0, 945}, SpecialCell{7, 4, 0, 0, 2001, 0}};
    const std::string text = mapText(z, kTidemere);
    const ParsedMap m = parseMap(std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_EQ(m.w, 320);
    EXPECT_EQ(m.ground[5 * 15 + 6], 303);
    EXPECT_EQ(m.at(5, 6), 1);
    EXPECT_EQ(m.at(7, 4), 0);
    EXPECT_EQ(m.upper, 1);
    EXPECT_EQ(m.content, 1);
    EXPECT_EQ(m.entries, (std::vector<int>{7, 4, 2001, 5, 6, 945}));
    EXPECT_FALSE(m.trailing);
}

// The generator run again gives the run folder's files byte for byte.
TEST_F(DataSetTest, SecondRunGivesIdenticalFiles) {
    std::set<std::string> paths;
    for (const DataFile& f : buildDataSet(kTidemere)) {
        EXPECT_TRUE(paths.insert(f.path).second) << "written twice: " << f.path;
        EXPECT_TRUE(read("data/" + f.path) == f.bytes) << f.path;
    }
    EXPECT_GT(paths.size(), 700u);
    EXPECT_TRUE(std::filesystem::is_directory(runPath("data/save")));
}

} // namespace
