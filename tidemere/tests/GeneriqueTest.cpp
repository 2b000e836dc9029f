/*
 * These tests check the front-end screens, the slot summaries, the help and barter texts and the
 * game results against pictures painted in known flat colours. The fixture first writes those
 * pictures into a temporary data directory; a test then writes slot or system files, calls
 * monter() to build the game objects, runs an init method and a draw method, and compares single
 * pixels with the colours. Slot files are built byte by byte, so hero states reach the code
 * through its own loading. A fake clock drives the intro's scrolling. Files that monter() reads,
 * such as the pictures and system.dat, must be on disk before it is called.
 */
#include "Generique.h"
#include "Audio.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "TempDataDir.h"
#include "TestSurface.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// EXPECT_NE compares with this operator. It is built on ==, so the two cannot disagree.
inline bool operator!=(const Rgb& a, const Rgb& b) {
    return !(a == b);
}
// GoogleTest prints a failed value through a PrintTo found beside its type. The int casts matter:
// a channel is a uint8_t, which a stream would write as a character.
inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

namespace {

// Fixture colours; none is pure blue, the colour key.
const Rgb FONT = {250, 250, 0};
const Rgb CURSEUR = {255, 0, 128};
const Rgb FEE = {0, 255, 0};
const Rgb NIVEAU = {255, 128, 0};
const Rgb PLEIN = {200, 0, 0};
const Rgb DEMI = {0, 200, 0};
const Rgb VIDE = {90, 90, 90};
const Rgb CRISTAL_OUI = {10, 220, 220};
const Rgb CRISTAL_NON = {220, 10, 220};
const Rgb MARQUE_50 = {140, 70, 0};
const Rgb RANG_OUI = {250, 200, 200};
const Rgb RANG_NON = {60, 60, 0};
const Rgb TROC = {0, 120, 60};
// These four colours differ by one step per channel, so the probes need surfaces with eight bits
// per channel. With five bits, 1 and 4 would both round down to 0 and an owned icon could not be
// told from an empty one.
const Rgb MEDAILLON_OUI = {1, 1, 1};
const Rgb MEDAILLON_NON = {2, 2, 2};
const Rgb OBJET_25 = {3, 3, 3};
const Rgb INSTRUMENT = {4, 4, 4};

// Each 16 by 16 tile of the frame sheet gets its own colour.
Rgb couleurTuile(int sx, int sy) {
    // The column sets red and the row sets green, so a probe tells which tile was drawn. tuile(32,
    // 80) is column 2, row 5, giving 20 + 140 = 160 and 10 + 150 = 160. The last row, 6, gives
    // 190, so nothing overflows a byte.
    return {static_cast<uint8_t>(20 + 70 * (sx / 16)), static_cast<uint8_t>(10 + 30 * (sy / 16)),
            100};
}

// Coordinates are narrowed to 16 bits, which the small fixture sheets never come near.
void fill(SDL_Surface* s, int x, int y, int w, int h, Rgb c) {
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// A picture fixture (BMP content under the game's file name), filled with the
// key colour and painted by the caller.
void picture(const char* path, int w, int h, const std::function<void(SDL_Surface*)>& paint) {
    // The paths are relative, so the current directory decides where a picture lands. Creating the
    // parents here lets the callers write into folders that do not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SurfacePtr s = makeScreen(w, h);
    // Whatever the painter leaves untouched stays in the key colour and therefore shows as
    // transparent when the game draws the sheet.
    fill(s.get(), 0, 0, w, h, {0, 0, 255});
    paint(s.get());
    // A failed ASSERT leaves only this function, not its caller, so the remaining pictures are
    // still written and the test goes on with the failure recorded. ASSERT also requires the
    // function to return void.
    ASSERT_EQ(SDL_SaveBMP(s.get(), path), 0) << path;
}

// The colour covers the whole key-coloured ground, so the picture is fully opaque unless the
// colour passed is the key itself, as for fond1.png.
void plain(const char* path, int w, int h, Rgb c) {
    picture(path, w, h, [&](SDL_Surface* s) { fill(s, 0, 0, w, h, c); });
}

const Rgb TITRE = {30, 160, 30};
const Rgb FOND_TITRE = {160, 30, 30};
const Rgb ARBRE = {40, 90, 40};

void ecritImages() {
    // The sheet holds 3 columns by 7 rows of tiles. The double loop gives all 21 of them distinct
    // colours, which the frame and backdrop probes rely on.
    picture("data/images/logos/cadres.png", 48, 112, [](SDL_Surface* s) {
        for (int sy = 0; sy < 112; sy += 16)
            for (int sx = 0; sx < 48; sx += 16)
                fill(s, sx, sy, 16, 16, couleurTuile(sx, sy));
    });
    // With a font of one solid colour, a probe need not know the shape of a letter, just where its
    // cell lies.
    plain("data/images/texte/font.png", 160, 170, FONT);
    plain("data/images/logos/curseur.png", 16, 21, CURSEUR);
    plain("data/images/logos/fee.png", 16, 16, FEE);
    plain("data/images/logos/niveau.png", 8, 16, NIVEAU);
    plain("data/images/logos/logo.png", 320, 240, {10, 20, 30});
    plain("data/images/logos/fond.png", 320, 240, FOND_TITRE);
    // The title is much smaller than its background, so one screen can show both colours: the
    // title at x 80 and the background again at x 100.
    plain("data/images/logos/titre.png", 20, 20, TITRE);
    plain("data/images/logos/nuit.png", 320, 240, {11, 22, 33});
    plain("data/images/logos/fin.png", 320, 240, {12, 24, 36});
    plain("data/images/motifs/present.png", 320, 240, {13, 26, 39});
    plain("data/images/motifs/passe.png", 320, 240, {14, 28, 42});
    plain("data/images/motifs/fin.png", 320, 240, {15, 30, 45});
    plain("data/images/logos/arbre.png", 48, 96, ARBRE);
    // The menu sheet for the barter page: one colour for every tile.
    plain("data/images/menu/cadrestroc.png", 48, 96, {70, 0, 70});
    // The three heart states stand 8 pixels apart and are 7 wide. The column between them stays
    // transparent, so a source rectangle that is off by one shows up as a wrong pixel.
    picture("data/images/statut/statut.png", 202, 55, [](SDL_Surface* s) {
        fill(s, 141, 9, 7, 7, PLEIN);
        fill(s, 149, 9, 7, 7, DEMI);
        fill(s, 157, 9, 7, 7, VIDE);
    });
    picture("data/images/statut/inventaire.png", 48, 169, [](SDL_Surface* s) {
        fill(s, 16, 68, 16, 17, CRISTAL_OUI);
        fill(s, 32, 68, 16, 17, CRISTAL_NON);
        fill(s, 0, 85, 16, 16, INSTRUMENT);
    });
    picture("data/images/statut/objets.png", 194, 64, [](SDL_Surface* s) {
        fill(s, 0, 32, 48, 16, MEDAILLON_OUI);
        fill(s, 48, 32, 16, 16, MEDAILLON_NON);
        fill(s, 80, 32, 16, 16, OBJET_25);
        fill(s, 128, 0, 17, 16, MARQUE_50);
        fill(s, 162, 0, 16, 16, RANG_OUI);
        fill(s, 162, 16, 16, 16, RANG_NON);
    });
    picture("data/images/objet/objets.png", 256, 169,
            [](SDL_Surface* s) { fill(s, 0, 153, 256, 16, TROC); });
    // Red alone tells the five pictures apart: 40 for intro1 up to 200 for intro5, which still
    // fits a byte.
    for (int i = 1; i <= 5; i++) {
        std::string nom = "data/images/logos/intro" + std::to_string(i) + ".png";
        plain(nom.c_str(), 320, 111, {static_cast<uint8_t>(40 * i), 5, 5});
    }
    // The upper intro layer wholly transparent; the lower one shows its row
    // in green and its half (x below 32 or not) in red.
    plain("data/images/logos/fond1.png", 96, 64, {0, 0, 255});
    picture("data/images/logos/fond2.png", 64, 32, [](SDL_Surface* s) {
        for (int y = 0; y < 32; y++) {
            fill(s, 0, y, 32, 1, {0, static_cast<uint8_t>(4 * y), 0});
            fill(s, 32, y, 32, 1, {200, static_cast<uint8_t>(4 * y), 0});
        }
    });
}

// A slot file of a new game, written field by field at the slot file's offsets.
struct Slot {
    // The buffer starts as zeros, so a field that no setter touches reads as 0. The constructor
    // then writes the values of a new game that are not 0.
    std::vector<uint8_t> octets = std::vector<uint8_t>(30394, 0);
    Slot() {
        set(4, 1);   // zone
        set(20, 6);  // life
        set(24, 6);  // life maximum
        set(32, 32); // magic maximum
        set(44, 30); // arrow maximum
        set(48, 10); // bomb maximum
        set(80, 1);  // tunic
        // Barter counts need -1 for goods never met, because 0 already means met but none left.
        // Left at zero, a new game would show all sixteen goods on the barter page and count them
        // in the results.
        for (int i = 0; i < 16; i++)
            troc(i, -1);
    }
    // Stores a 32-bit value with its lowest byte first: 25200 is 0x6270 and becomes 70 62 00 00,
    // and -1 becomes four FF bytes. The offset is not checked, so offset + 3 must stay below
    // 30394. Returning the slot lets the setters be chained.
    Slot& set(int offset, int32_t v) {
        for (int b = 0; b < 4; b++)
            octets[offset + b] = static_cast<uint8_t>((v >> (8 * b)) & 0xFF);
        return *this;
    }
    Slot& temps(int s) { return set(0, s); }
    Slot& vie(int v, int max) { return set(20, v).set(24, max); }
    Slot& mort(int n) { return set(88, n); }
    // From here to cle the arrays lie end to end, so an index past the end of one writes into the
    // next. coeur(28) fills bytes 262 to 265 and gemme(0) starts at 266; likewise gemme(199) ends
    // just before cristal(0) at 1066.
    Slot& coeur(int i) { return set(150 + 4 * i, 1); }
    Slot& gemme(int i) { return set(266 + 4 * i, 1); }
    Slot& cristal(int i) { return set(1066 + 4 * i, 1); }
    Slot& melodie(int i) { return set(1094 + 4 * i, 1); }
    Slot& medaillon(int i) { return set(1106 + 4 * i, 1); }
    Slot& objet(int i, int v) { return set(1118 + 4 * i, v); }
    Slot& bouteille(int i, int v) { return set(1258 + 4 * i, v); }
    Slot& ennemi(int i) { return set(1274 + 4 * i, 1); }
    Slot& poisson(int i) { return set(1874 + 4 * i, 1); }
    Slot& troc(int i, int n) { return set(1994 + 4 * i, n); }
    // Keys are stored in rows of 15, one row for each k with d as the column. cle(2, 1) is entry
    // 17 and lands at 2058 + 68 = 2126. A d of 15 would alias the first key of the next row.
    Slot& cle(int d, int k) { return set(2058 + 4 * (15 * k + d), 1); }
    // Slot files are numbered from 1, while keyboard->getSave() and the summary rows count from 0,
    // so ecrit(3) is looked up as getSave(2). The data/save directory must exist already, since a
    // stream does not create it.
    void ecrit(int numero) const {
        std::ofstream out("data/save/tdm" + std::to_string(numero) + ".dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
    }
    // Everything the results count, at its maximum: 530 of 530.
    Slot& complet() {
        // Entries 13 to 28 are the 16 quarters that the results count.
        for (int i = 13; i <= 28; i++)
            coeur(i);
        for (int i = 0; i < 200; i++)
            gemme(i);
        for (int i = 0; i < 30; i++)
            poisson(i);
        // Kind 58 is left out, so the 101 kinds give the 100 that the full-game test expects.
        for (int i = 1; i <= 101; i++)
            if (i != 58) ennemi(i);
        // A count of 0 is enough here: a good counts once it has been met, however many are held.
        for (int i = 0; i < 16; i++)
            troc(i, 0);
        for (int i = 0; i <= 34; i++)
            objet(i, i >= 16 && i <= 20 ? (i == 16 ? 0 : 10) : 1);
        // These follow the loop on purpose, because they replace the 1 it has just written for
        // items 0, 8, 33 and 34.
        objet(0, 5).objet(8, 2).objet(33, 2).objet(34, 2);
        set(76, 3).set(84, 5).set(80, 3); // shield, sword, tunic
        for (int b = 0; b < 4; b++)
            bouteille(b, 1);
        set(32, 64).set(44, 80).set(48, 30);    // magic, arrow and bomb maxima
        set(64, 999).set(68, 999).set(72, 999); // purses
        for (int k = 0; k < 3; k++)
            melodie(k).medaillon(k);
        for (int k = 0; k < 7; k++)
            cristal(k);
        for (int d = 0; d < 15; d++)
            for (int k = 0; k < 3; k++)
                cle(d, k);
        return *this;
    }
};

// Shared ground for the screen tests: it owns the temporary directory, the pictures, the target
// surface and the game objects. The objects stay null until a test calls monter().
class Ecrans : public ::testing::Test {
  protected:
    // The comma expression runs ecritImages() while the members are being initialised and keeps
    // true as the value. Since images is declared right after dir, the pictures are written once
    // the temporary directory exists and before any other member is built.
    Ecrans() : images((ecritImages(), true)) {}
    // The clock is reached through a free function rather than owned by the fixture, so it is put
    // back here to keep one test's advances out of the next.
    void SetUp() override { fakeClock().reset(); }

    // Kept apart from SetUp so that a test can write its slot and system files first. The records
    // test relies on this: it reads the stored time from the keyboard straight after this call.
    void monter() {
        audio = std::make_unique<Audio>();
        jeu = std::make_unique<Jeu>(audio.get());
        keyboard =
            std::make_unique<Keyboard>(jeu.get(), nullptr, nullptr, nullptr, nullptr, 2, false);
        // The game receives plain pointers to the keyboard and the screens; the fixture keeps the
        // ownership.
        jeu->setKeyboard(keyboard.get());
        generique = std::make_unique<Generique>(jeu.get());
        jeu->setGenerique(generique.get());
    }
    // Users go before what they use: the screens and the keyboard hold the game, and the game
    // holds the audio. The explicit resets keep that order even if the members are rearranged.
    ~Ecrans() override {
        generique.reset();
        keyboard.reset();
        jeu.reset();
        audio.reset();
    }

    // Reads the target surface, not the internal work surface, so an init method has no visible
    // effect here until a draw call follows it.
    Rgb at(int x, int y) { return pixelAt(screen.get(), x, y); }
    Rgb tuile(int sx, int sy) { return couleurTuile(sx, sy); }

    // Must stay the first member: it is then built before the pictures are written and destroyed
    // after everything that may use its files.
    TempDataDir dir;
    bool images;
    SurfacePtr screen = makeScreen();
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Jeu> jeu;
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Generique> generique;
};

TEST_F(Ecrans, CadreTilesCornersEdgesAndFillForEveryWidth) {
    monter();
    struct Cas {
        int w, h;
    } cas[] = {{32, 32}, {48, 32}, {56, 72}, {288, 32}, {288, 128}};
    for (const Cas& c : cas) {
        fillSurface(screen.get(), {0, 0, 0});
        generique->initLogo(); // a plain picture under the frame
        generique->cadre(16, 48, c.w, c.h);
        generique->draw(screen.get());
        // r and b are the left and top of the last tile column and row. The box of 56 by 72 at
        // (16, 48) gives r = 56 and b = 104, so the probe at r + 12 = 68 lies in the corner tile
        // that spans 56 to 71.
        int x = 16, y = 48, r = x + c.w - 16, b = y + c.h - 16;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(at(x + 4, y + 4), tuile(0, 48));
        EXPECT_EQ(at(r + 12, y + 4), tuile(32, 48));
        EXPECT_EQ(at(x + 4, b + 12), tuile(0, 80));
        EXPECT_EQ(at(r + 12, b + 12), tuile(32, 80));
        // In a box 32 wide the two corners touch, and x + 20 would already lie in the right one,
        // so the edge is probed in wider boxes only.
        if (c.w > 32) {
            EXPECT_EQ(at(x + 20, y + 4), tuile(16, 48));
            EXPECT_EQ(at(x + 20, b + 12), tuile(16, 80));
        }
        // The fill probe at x + 20 also needs a width above 32. Both tall boxes, 56 by 72 and 288
        // by 128, have it; a tall box 32 wide would hit the right edge instead.
        if (c.h > 32) {
            EXPECT_EQ(at(x + 4, y + 20), tuile(0, 64));
            EXPECT_EQ(at(r + 12, y + 20), tuile(32, 64));
            EXPECT_EQ(at(x + 20, y + 20), tuile(16, 64));
        }
        // Nothing outside the box.
        EXPECT_EQ(at(x - 1, y - 1), Rgb({10, 20, 30}));
        EXPECT_EQ(at(x + c.w, y + c.h), Rgb({10, 20, 30}));
    }
    // A width that is not a multiple of 16: the corner is laid over the last edge tile.
    EXPECT_EQ(at(16 + 36, 48 + 4), tuile(16, 48)) << "56 wide";
}

struct Coeurs {
    int vie, max;
    std::vector<Rgb> attendus; // one per heart, then nothing
};

TEST_F(Ecrans, SlotSummariesDrawHeartsAndIconsAndMarkPresentSlots) {
    // A maximum of 10 means five hearts. The life of 50 fills those five and must not add a sixth.
    Slot().vie(50, 10).ecrit(1);                     // life above its maximum
    // A maximum of 7 gives 7 / 2 = 3 hearts. A life of 3 then fills one, half fills the second and
    // leaves the third empty.
    Slot().vie(3, 7).cristal(2).ennemi(50).ecrit(3); // odd maximum, crystals, kind 50
    monter();
    generique->initSelection();
    generique->draw(screen.get());
    EXPECT_EQ(keyboard->getSave(0), 1);
    EXPECT_EQ(keyboard->getSave(1), 0); // missing file
    EXPECT_EQ(keyboard->getSave(2), 1);

    // Centre of heart j in slot row s: ten hearts to a row, 8 pixels apart, with slots 48 pixels
    // apart. Heart 14 of slot 0 is at x 64 + 32 + 3 = 99 and y 57 + 8 + 3 = 68.
    auto coeur = [&](int s, int j) {
        return at(64 + 8 * (j % 10) + 3, 57 + 48 * s + 8 * (j / 10) + 3);
    };
    for (int j = 0; j < 5; j++)
        EXPECT_EQ(coeur(0, j), PLEIN) << j;
    EXPECT_NE(coeur(0, 5), PLEIN);
    EXPECT_EQ(coeur(2, 0), PLEIN);
    EXPECT_EQ(coeur(2, 1), DEMI);
    EXPECT_EQ(coeur(2, 2), VIDE);
    EXPECT_NE(coeur(2, 3), VIDE);
    EXPECT_NE(coeur(1, 0), VIDE); // the empty slot draws nothing
    EXPECT_NE(coeur(1, 0), PLEIN);

    // Crystal places instead of medallions; the mark of kind 50.
    EXPECT_EQ(at(158 + 8, 56 + 96 + 8), CRISTAL_NON);
    // Crystal places are 16 pixels apart from x 158, so the owned crystal 2 lies at 158 + 32. The
    // 96 in y is two slots of 48.
    EXPECT_EQ(at(158 + 32 + 8, 56 + 96 + 8), CRISTAL_OUI);
    EXPECT_EQ(at(280 + 8, 56 + 96 + 8), MARQUE_50);
    EXPECT_NE(at(280 + 8, 56 + 8), MARQUE_50);
    EXPECT_NE(at(158 + 8, 56 + 8), CRISTAL_NON); // no crystals, no map: no icons
}

TEST_F(Ecrans, SlotSummaryWithTheWorldMapShowsMedallionsUntilTheFirstCrystal) {
    Slot().objet(11, 1).medaillon(1).objet(25, 1).objet(13, 1).ecrit(1);
    // Owns the map, a medallion and an instrument as well, yet a single crystal is enough to
    // switch the row to crystals.
    Slot().objet(11, 1).medaillon(0).objet(13, 1).cristal(0).ecrit(2);
    Slot().objet(11, 1).ennemi(50).ecrit(3);
    Slot().vie(2, 12).ecrit(4); // the running game, at low life
    monter();
    jeu->init(4);
    Joueur* enJeu = jeu->getJoueur();
    // The hero pointer and the sound count are taken before the summaries are built. The checks at
    // the end then show that loading the slot heroes neither replaced the running hero nor
    // requested a sound.
    int sons = audio->getNbSonsDemandes();
    generique->initSelection();
    generique->draw(screen.get());

    // The x given is the left edge of a 16-pixel icon, and the probe falls on its centre.
    auto icone = [&](int s, int x) { return at(x + 8, 56 + 48 * s + 8); };
    EXPECT_EQ(icone(0, 172), MEDAILLON_NON);
    EXPECT_EQ(icone(0, 188), MEDAILLON_OUI);
    EXPECT_EQ(icone(0, 204), MEDAILLON_NON);
    EXPECT_EQ(icone(0, 228), OBJET_25);
    EXPECT_EQ(icone(0, 252), INSTRUMENT);
    EXPECT_NE(icone(0, 280), MARQUE_50);
    // One crystal: the seven crystal places and nothing of the map row.
    EXPECT_EQ(icone(1, 158), CRISTAL_OUI);
    for (int k = 1; k < 7; k++)
        EXPECT_EQ(icone(1, 158 + 16 * k), CRISTAL_NON) << k;
    EXPECT_NE(at(158 - 4, 56 + 48 + 8), CRISTAL_NON);
    // Nothing owned but the map: empty medallion places, no item 25, no instrument.
    EXPECT_EQ(icone(2, 172), MEDAILLON_NON);
    EXPECT_NE(icone(2, 228), OBJET_25);
    EXPECT_NE(icone(2, 252), INSTRUMENT);
    EXPECT_EQ(icone(2, 280), MARQUE_50);

    // The slot heroes leave the running game alone.
    EXPECT_EQ(jeu->getJoueur(), enJeu);
    EXPECT_EQ(enJeu->getVie(), 2);
    EXPECT_EQ(audio->getNbSonsDemandes(), sons);
}

TEST_F(Ecrans, SlotSummaryOfManyOrAbsurdHeartsStaysOnTwoRows) {
    Slot().vie(30, 30).ecrit(1);           // fifteen hearts: a second row
    Slot().vie(1000000, 1000000).ecrit(2); // absurd: at most twenty hearts
    // Negative values still leave one empty heart, and the slot still counts as present.
    Slot().vie(-5, -7).ecrit(3);
    monter();
    generique->initSelection();
    generique->draw(screen.get());
    auto coeur = [&](int s, int j) {
        return at(64 + 8 * (j % 10) + 3, 57 + 48 * s + 8 * (j / 10) + 3);
    };
    EXPECT_EQ(coeur(0, 9), PLEIN);
    EXPECT_EQ(coeur(0, 14), PLEIN);
    EXPECT_NE(coeur(0, 15), PLEIN);
    EXPECT_EQ(coeur(1, 19), PLEIN);
    // Heart 20 would land here, at row 2 of slot 1. The limit of twenty hearts keeps the drawing
    // inside its slot.
    EXPECT_NE(at(64 + 3, 57 + 48 + 16 + 3), PLEIN); // no third row
    EXPECT_EQ(coeur(2, 0), VIDE);
    EXPECT_EQ(keyboard->getSave(2), 1);
}

TEST(Aide, LinesFollowTheHero) {
    TempDataDir dir;
    // No slot file exists in this directory, so the hero is that of a new game. The null game
    // pointer shows that the help lines depend on the hero alone.
    Joueur rien(nullptr, 1);
    std::vector<std::string> neuf = Generique::lignesAide(&rien);
    ASSERT_EQ(neuf.size(), 9u);
    EXPECT_EQ(neuf[3], "Item selection: B");
    EXPECT_EQ(neuf.back(), "Quit without saving: MENU, SELECT, R, L");

    Joueur tout(nullptr, 1);
    // The same six items and sword as slot 2 of the help page test, which expects the 17 lines to
    // fill three pages.
    for (int i : {8, 10, 12, 14, 28, 29})
        tout.trouveObjet(i, 1);
    tout.setEpee(1);
    std::vector<std::string> dixSept = Generique::lignesAide(&tout);
    ASSERT_EQ(dixSept.size(), 17u);
    // The added lines are inserted, not appended: index 3 held the item selection line for the new
    // hero and now holds the run line.
    EXPECT_EQ(dixSept[3], "Run: Hold R and DPAD");
    EXPECT_EQ(dixSept[13], "Vael Arlen transformation: SELECT");
}

// The plural starts at 2, so 0 keeps the singular. Goods 11 and 15 have one form for any count,
// and good 6 changes its ending. The text is compared letter for letter, spelling included.
TEST(Troc, CountAndWordWithPlurals) {
    struct Cas {
        int i, n;
        const char* texte;
    } cas[] = {
        {0, 0, "0 BAG OF RICE"},    {0, 1, "1 BAG OF RICE"},  {0, 2, "2 BAGS OF RICE"},
        {5, 2, "2 CHIKENS"},        {6, 12, "12 TAPESTRIES"}, {11, 5, "5 PEPPER"},
        {15, 99, "99 ENERGY CORE"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Generique::texteTroc(c.i, c.n), c.texte);
}

TEST_F(Ecrans, ExchangeChainsCountTheirFullLengthFromTen) {
    Slot().troc(0, 0).troc(5, 7).troc(3, 99).objet(17, 9).objet(18, 10).objet(19, 25).ecrit(1);
    monter();
    Joueur j(nullptr, 1);
    // The three goods met give 3 whatever their counts, even 0. Item 17 at step 9 gives 9; items
    // 18 and 19, at 10 and 25, give the full lengths 7 and 8 of their chains. The total is 27.
    EXPECT_EQ(Generique::compteTrocs(&j), 3 + 9 + 7 + 8);
}

// The results: hero states against counts, titles, flags and system-file writes.
TEST_F(Ecrans, ResultsJudgeTheGame) {
    struct Cas {
        const char* nom;
        std::function<void(Slot&)> etat;
        std::vector<int> rangs; // flags already set
        // Best time stored so far, in seconds; 0 means none, so any finishing time becomes the new
        // best.
        int meilleur;
        int pourcentage;
        const char* rang1;
        const char* rang2;
        const char* vitesse;
        int yVitesse;
        // The rank flag to be set by this result, or -1 when there is none to set.
        int drapeau;
        int ecritures;
    };
    std::vector<Cas> cas = {
        {"99 %",
         [](Slot& s) {
             // Clearing five gems leaves 525 of 530 points, or 99.06 %, which is cut to 99. The
             // time of 28800 seconds is eight hours, past the seven-hour limit for a speed title.
             s.complet().set(266, 0).set(270, 0).set(274, 0).set(278, 0).set(282, 0).mort(1).temps(
                 28800);
         },
         {},
         0,
         99,
         "Perfectionist",
         "",
         "",
         190,
         -1,
         1},
        {"100 % and exactly seven hours",
         [](Slot& s) { s.complet().mort(1).temps(25200); },
         {0, 3},
         20000,
         100,
         "Legendary Hero",
         "",
         "Marathon Runner of Quenth",
         190,
         6,
         2},
        {"ultimate beats 100 %",
         [](Slot& s) {
             // One second over seven hours: 25201 earns no speed title where 25200 in the case
             // before does. No death is recorded here, unlike the two cases above.
             s.complet().vie(24, 24).set(80, 4).set(76, 4).set(44, 90).temps(25201);
             for (int b = 0; b < 4; b++)
                 s.bouteille(b, 0);
         },
         {1},
         30000,
         100,
         "Sword Master",
         "",
         "",
         190,
         7,
         2},
        {"kamikaze moves the speed title",
         [](Slot& s) { s.mort(60).temps(3600); },
         {2, 5},
         3000,
         0,
         "Novice",
         "Kamikaze",
         "Legendary Marathon Runner",
         210,
         -1,
         1},
        {"living dead",
         [](Slot& s) { s.mort(100).temps(30000); },
         {},
         0,
         0,
         "Novice",
         "Living dead",
         "",
         190,
         -1,
         1},
    };
    monter();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Slot s;
        c.etat(s);
        // Each case overwrites slot 1, so the hero has to be built after this line to load the new
        // state.
        s.ecrit(1);
        Joueur j(nullptr, 1);
        int rangs[9] = {};
        for (int r : c.rangs)
            rangs[r] = 1;
        Generique::Score sc = Generique::calculeScore(&j, rangs, c.meilleur);
        EXPECT_EQ(sc.pourcentage, c.pourcentage);
        EXPECT_EQ(sc.rang1, c.rang1);
        EXPECT_EQ(sc.rang2, c.rang2);
        EXPECT_EQ(sc.rangVitesse, c.vitesse);
        // The height matters only when a speed title is shown. It is 190 normally and 210 when a
        // second rank line takes that place.
        if (sc.vitesse) {
            EXPECT_EQ(sc.yVitesse, c.yVitesse);
        }
        EXPECT_EQ(sc.drapeau, c.drapeau);
        // Each true term stands for one write. In the seven-hour case the old best of 20000 stays,
        // a flag is set and a speed title is won: 0 + 1 + 1 = 2.
        EXPECT_EQ(sc.nouveauTemps + (sc.drapeau >= 0) + sc.vitesse, c.ecritures);
    }
}

TEST_F(Ecrans, FullGameCountsEveryLineAtItsMaximum) {
    Slot().complet().ecrit(1);
    monter();
    Joueur j(nullptr, 1);
    int rangs[9] = {};
    Generique::Score s = Generique::calculeScore(&j, rangs, 0);
    // The six counts below add up to 16 + 200 + 139 + 45 + 30 + 100 = 530, the total on which the
    // percentage is based.
    EXPECT_EQ(s.quarts, 16);
    EXPECT_EQ(s.gemmes, 200);
    EXPECT_EQ(s.objets, 139);
    EXPECT_EQ(s.trocs, 45);
    EXPECT_EQ(s.poissons, 30);
    EXPECT_EQ(s.ennemis, 100);
    EXPECT_EQ(s.pourcentage, 100);
}

// Each screen composes headless; one probe shows its frame or picture, one its
// text, one its moving part.
TEST_F(Ecrans, EveryScreenComposesWithItsFramesTextsAndCursors) {
    // Six 32-bit values, lowest byte first. The third is 16 + 14 * 256 = 3600, a best time of one
    // hour; the fourth sets the first rank, which the records case sees as one lit and one unlit
    // mark.
    dir.write("data/save/system.dat", std::vector<uint8_t>{32, 0, 0, 0, 32, 0, 0, 0, 16, 14, 0, 0,
                                                           1,  0, 0, 0, 0,  0, 0, 0, 0,  0,  0, 0});
    monter();
    struct Probe {
        int x, y;
        Rgb c;
    };
    struct Cas {
        const char* nom;
        std::function<void()> ecran;
        std::vector<Probe> probes;
    };
    Generique* g = generique.get();
    SDL_Surface* e = screen.get();
    // The cases share one Generique and run in list order, so each also shows that its init
    // replaces what the previous screen left. The lambdas capture by reference and run only in the
    // loop below.
    std::vector<Cas> cas = {
        {"logo",
         [&] {
             g->initLogo();
             g->draw(e);
         },
         {{160, 120, {10, 20, 30}}}},
        {"title",
         [&] {
             g->initTitre();
             g->draw(e);
         },
         {{10, 10, FOND_TITRE}, {80, 57, TITRE}, {100, 57, FOND_TITRE}}},
        {"slots",
         [&] {
             g->initSelection();
             // The cursor follows row 3, column 1: x is 26 + 152 and y is 53 + 3 * 48, and the
             // probe sits 2 pixels inside it.
             g->drawSelection(e, 3, 1);
         },
         {{4, 100, tuile(16, 16)},   // backdrop
          {136, 8, tuile(32, 0)},    // banner end 128
          {20, 52, tuile(0, 48)},    // first slot frame
          {300, 220, tuile(32, 80)}, // records button
          {42, 24, FONT},            // "PLAYER SELECT"
          {45, 60, FONT},            // "1."
          {216, 204, FONT},          // "RECORDS"
          {26 + 152 + 2, 53 + 144 + 2, CURSEUR}}},
        {"load box",
         [&] {
             // The box is laid over the slot list, so initSelection() has to come first. The erase
             // and rank boxes follow the same pattern on their own screens.
             g->initSelection();
             g->initCharger();
             g->drawCharger(e, 1, 2);
         },
         {{108, 88, tuile(0, 48)}, {140, 97, FONT}, {26 + 2, 101 + 2, CURSEUR}, {114, 135, FEE}}},
        {"erase slot",
         [&] {
             g->initSelection();
             g->initCharger();
             g->initEffacer();
             g->drawEffacerSave(e, 0, 0);
         },
         {{134, 97, FONT}, {114, 115, FEE}, {28, 55, CURSEUR}}},
        {"options",
         [&] {
             g->initOption();
             // The levels 0 and 8 put the marks at x 137 and 265, which is 8 steps of 16 pixels.
             g->drawOption(e, 1, 0, 8);
         },
         {{104, 8, tuile(32, 0)},
          {130, 76, tuile(0, 96)},
          {150, 76, tuile(16, 96)},
          {275, 140, tuile(32, 96)},
          {61, 76, FONT},
          {137, 74, NIVEAU},
          {265, 138, NIVEAU},
          {28, 135, CURSEUR}}},
        {"records",
         [&] {
             g->initRecord();
             g->drawRecord(e, 0, 0);
         },
         {{132, 12, tuile(0, 48)},
          {141, 20, FONT},
          {282, 58, RANG_OUI},
          {282, 106, RANG_NON},
          {28, 55, CURSEUR}}},
        {"erase records",
         [&] {
             g->initRecord();
             g->initEffacer();
             g->drawEffacer(e, 1);
         },
         {{180, 199, CURSEUR}, {114, 135, FEE}}},
        {"rank box",
         [&] {
             g->initRecord();
             g->initRang(1);
             g->draw(e);
         },
         {{66, 82, tuile(0, 48)}, {74, 108, FONT}}},
        {"results",
         [&] {
             g->initScore();
             g->draw(e);
         },
         {{2, 2, ARBRE}, {310, 230, ARBRE}}},
        {"night",
         [&] {
             g->initNuit();
             g->drawDebut(e);
         },
         {{160, 120, {11, 22, 33}}}},
        {"ending", [&] { g->drawFin(e); }, {{160, 120, {12, 24, 36}}}},
        {"present",
         [&] {
             g->initPresent();
             g->drawToPresent(e);
         },
         {{160, 120, {13, 26, 39}}}},
        {"past",
         [&] {
             g->initPasse();
             g->drawToPresent(e);
         },
         {{160, 120, {14, 28, 42}}}},
        {"final",
         [&] {
             g->initImageFin();
             g->draw(e);
         },
         {{160, 120, {15, 30, 45}}}},
        {"intro",
         [&] {
             g->initIntro();
             // The scroll is at step 0, so the lower layer repeats every 32 rows unshifted. At
             // (40, 170) the row is 170 - 160 = 10, giving green 40, and x falls in the red half.
             // Index 2 picks intro3, whose red is 120.
             g->drawIntro(e, 2);
         },
         {{160, 60, {120, 5, 5}}, {8, 8, {0, 32, 0}}, {40, 170, {200, 40, 0}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Blacked out so that a probe cannot pass on a pixel left by the previous case.
        fillSurface(e, {0, 0, 0});
        c.ecran();
        for (const Probe& p : c.probes)
            EXPECT_EQ(at(p.x, p.y), p.c) << p.x << "," << p.y;
    }
    // The empty rank row changes nothing.
    g->initRecord();
    g->draw(e);
    Rgb avant = at(66, 82);
    g->initRang(5);
    g->draw(e);
    EXPECT_EQ(at(66, 82), avant);
}

// Row y of the lower layer has green 4 * y, so the top line of the screen gives the scroll step
// directly: green 4 means step 1.
TEST_F(Ecrans, IntroScrollsEvery40MsAndKeepsItsPictureIndexInRange) {
    monter();
    SDL_Surface* e = screen.get();
    generique->initIntro();
    generique->drawIntro(e, 0);
    EXPECT_EQ(at(1, 0).g, 0); // step 0: source row 0
    fakeClock().advance(40);
    generique->drawIntro(e, 0);
    EXPECT_EQ(at(1, 0).g, 0); // not past 40 ms yet
    // The draw at 40 ms did not restart the wait; one more millisecond is enough for the step.
    fakeClock().advance(1);
    generique->drawIntro(e, 0);
    EXPECT_EQ(at(1, 0).g, 4); // step 1
    for (int i = 0; i < 31; i++) {
        fakeClock().advance(41);
        generique->drawIntro(e, 0);
    }
    EXPECT_EQ(at(1, 0).g, 0); // 32 steps: back to step 0
    // Moves the scroll off step 0 first, or the restart checked below could not be told from no
    // change.
    fakeClock().advance(41 * 5);
    for (int i = 0; i < 5; i++) {
        fakeClock().advance(41);
        generique->drawIntro(e, 0);
    }
    EXPECT_NE(at(1, 0).g, 0);
    generique->initIntro(); // a second intro restarts the scroll
    generique->drawIntro(e, 0);
    EXPECT_EQ(at(1, 0).g, 0);

    generique->drawIntro(e, 9);
    EXPECT_EQ(at(160, 60), Rgb({200, 5, 5})); // the last picture
    generique->drawIntro(e, -3);
    EXPECT_EQ(at(160, 60), Rgb({40, 5, 5})); // the first
}

} // namespace

namespace {

// Footer letter 41 exists only in "Next/Previous: Left/Right".
bool piedLong(Rgb c) {
    return c == FONT;
}

TEST_F(Ecrans, HelpPagesOfNineAndSeventeenLines) {
    Slot().ecrit(1);
    Slot()
        .objet(8, 1)
        .objet(10, 1)
        .objet(12, 1)
        .objet(14, 1)
        .objet(28, 1)
        .objet(29, 1)
        .set(84, 1)
        .ecrit(2);
    monter();
    SDL_Surface* e = screen.get();
    // Footer letters are 6 pixels apart from x 24, so index 40 is the 41st letter, probed 2 pixels
    // inside its cell at x 266.
    int xLong = 24 + 6 * 40 + 2;

    jeu->init(1);
    // Asserted rather than expected, since the probes below mean nothing if the page was refused.
    ASSERT_TRUE(generique->initAide(0));
    generique->draw(e);
    EXPECT_EQ(at(20, 60), tuile(0, 48));
    EXPECT_EQ(at(42, 20), FONT);  // title
    EXPECT_EQ(at(34, 164), FONT); // seventh line
    EXPECT_EQ(at(26, 212), FONT); // footer
    EXPECT_FALSE(piedLong(at(xLong, 212)));
    ASSERT_TRUE(generique->initAide(1));
    generique->draw(e);
    EXPECT_EQ(at(34, 84), FONT);            // second line
    // Seven lines fit on a page, so nine lines leave two for the second page. Where a third would
    // start, the fill tile of the frame shows.
    EXPECT_EQ(at(34, 100), tuile(16, 64));  // no third
    EXPECT_FALSE(piedLong(at(xLong, 212))); // "Previous: Left"
    // Asking for a page past the last returns false and keeps the current page, as the next draw
    // confirms.
    EXPECT_FALSE(generique->initAide(2));
    generique->draw(e);
    EXPECT_EQ(at(34, 84), FONT); // unchanged
    EXPECT_EQ(at(34, 100), tuile(16, 64));

    jeu->init(2);
    ASSERT_TRUE(generique->initAide(1));
    generique->draw(e);
    EXPECT_EQ(at(34, 164), FONT);
    EXPECT_TRUE(piedLong(at(xLong, 212))); // "Next/Previous: Left/Right"
    // Seventeen lines split into 7, 7 and 3, so page 2 is the last and page 3 is refused.
    ASSERT_TRUE(generique->initAide(2));
    generique->draw(e);
    EXPECT_EQ(at(34, 100), FONT);          // third line of page 2
    EXPECT_EQ(at(34, 116), tuile(16, 64)); // and no fourth
    EXPECT_FALSE(generique->initAide(3));
}

TEST_F(Ecrans, BarterPageLeavesGapsForGoodsNeverMet) {
    Slot().troc(0, 3).troc(9, 1).troc(15, 0).ecrit(1);
    monter();
    SDL_Surface* e = screen.get();
    jeu->init(1);
    generique->initTroc();
    generique->draw(e);
    EXPECT_EQ(at(4, 100), Rgb({70, 0, 70})); // the barter sheet's backdrop
    EXPECT_EQ(at(36, 20), FONT);             // "BARTER ITEMS"
    EXPECT_EQ(at(24 + 8, 58 + 8), TROC);     // good 0
    EXPECT_EQ(at(46, 62), FONT);             // its text
    EXPECT_NE(at(24 + 8, 78 + 8), TROC);     // good 1: a gap
    EXPECT_NE(at(46, 82), FONT);
    // Goods fill two columns of eight, 20 pixels apart from y 58. Good 9 is second in its column,
    // at 58 + 20 = 78, and good 15 is eighth, at 58 + 140 = 198.
    EXPECT_EQ(at(160 + 8, 78 + 8), TROC);  // good 9, second column
    EXPECT_EQ(at(160 + 8, 198 + 8), TROC); // good 15 with a count of 0
    EXPECT_NE(at(160 + 8, 58 + 8), TROC);  // good 8: a gap
    generique->initOption();               // the front-end sheet is back
    generique->draw(e);
    EXPECT_EQ(at(4, 100), tuile(16, 16));
}

// Reads system.dat back as 32-bit values, lowest byte first, dropping an incomplete group at the
// end. The top byte is widened to unsigned before its shift, because shifting a set high bit into
// a signed int would overflow.
std::vector<int32_t> systeme(const TempDataDir& dir) {
    std::vector<uint8_t> b = dir.read("data/save/system.dat");
    std::vector<int32_t> v;
    for (size_t i = 0; i + 4 <= b.size(); i += 4)
        v.push_back(static_cast<int32_t>(b[i] | b[i + 1] << 8 | b[i + 2] << 16 |
                                         static_cast<uint32_t>(b[i + 3]) << 24));
    return v;
}

TEST_F(Ecrans, ResultsTreesLieOverTheScreenBefore) {
    // A keyed hole in the tree shows what the work surface held.
    picture("data/images/logos/arbre.png", 48, 96,
            [](SDL_Surface* s) { fill(s, 8, 0, 40, 96, ARBRE); });
    // Called after the tree picture has been rewritten, so the screens cannot have loaded the
    // plain one.
    monter();
    // Leaves the night picture on the work surface. The trees are then drawn over it without
    // clearing, and its colour shows through the 8-pixel hole at their left.
    generique->initNuit();
    generique->initScore();
    generique->draw(screen.get());
    EXPECT_EQ(at(2, 50), (Rgb{11, 22, 33}));
    EXPECT_EQ(at(20, 50), ARBRE);
}

TEST_F(Ecrans, ResultsStoreTheBestTimeAndTheWonRanks) {
    Slot().complet().mort(1).temps(25200).ecrit(1);
    Slot().temps(30000).ecrit(2);
    monter();
    jeu->init(1);
    generique->initScore();
    EXPECT_EQ(keyboard->getTemps(), 25200);
    // The third value is the new best time. The hero of slot 1 is complete in exactly seven hours,
    // so it wins both the 100 % rank and a speed title.
    EXPECT_EQ(systeme(dir), (std::vector<int32_t>{32, 32, 25200, 1, 0, 1}));

    // A slower game keeps the best time and wins nothing.
    jeu->init(2);
    // initScore() both judges and stores. 30000 seconds is slower than 25200, so the whole file
    // must come out unchanged.
    generique->initScore();
    EXPECT_EQ(systeme(dir), (std::vector<int32_t>{32, 32, 25200, 1, 0, 1}));
    generique->draw(screen.get());
    EXPECT_EQ(at(137, 14), FONT); // "RESULTS :"
    EXPECT_EQ(at(60, 174), FONT); // the first rank line
}

TEST_F(Ecrans, RecordsShowAnOverlongBestTimeAsItsLargestValue) {
    // 99:59:59 is 57 letters of "BEST TIME : 99:59:59" wide; an unclamped
    // 100:00:00 would be one letter longer.
    dir.write("data/save/system.dat",
              std::vector<uint8_t>{32, 0, 0, 0, 32, 0, 0, 0, 0x40, 0x7E, 0x05, 0,
                                   0,  0, 0, 0, 0,  0, 0, 0, 0,    0,    0,    0});
    monter();
    // The bytes 40 7E 05 00 are 0x057E40, or 360000 seconds, exactly 100 hours. The keyboard keeps
    // the value as stored; the limit applies to the displayed text.
    ASSERT_EQ(keyboard->getTemps(), 360000);
    generique->initRecord();
    generique->draw(screen.get());
    // The text has 20 letters, 6 pixels apart from x 140, so the last has index 19 and is probed
    // at 140 + 114 + 2 = 256.
    EXPECT_EQ(at(140 + 6 * 19 + 2, 20), FONT); // the last "9"
    EXPECT_NE(at(140 + 6 * 20 + 7, 20), FONT); // nothing after it
}

} // namespace
