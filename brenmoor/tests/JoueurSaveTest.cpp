/*
 * Pins down the hero's save slot byte by byte. The tests build a slot image in memory through a
 * table of named fields, write it to disk and construct a hero, who loads it. They then compare
 * his getters, or the image he gives back, with what went in. A new game's image serves as the
 * base that most cases alter. The game object and the fake clock are shared state, so the zone is
 * reset before each hero is built and the clock is set before play time is measured.
 */
#include "Bouclier.h"
#include "BrenmoorWorld.h"
#include "FakeClock.h"
#include "Joueur.h"

#include <SDL.h>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* SLOT1 = "data/save/brm1.dat";
// The last field ends here: 2967 + 2800 * 4 = 14167.
const size_t TAILLE = 14167;

// The slot's layout, field by field: offset, number of values, bytes each.
struct Champ {
    const char* nom;
    // Fields follow each other without padding. After the three single bytes at 92 to 94, the
    // four-byte values sit at odd offsets from 95 on, so the tests read and write them byte by
    // byte.
    size_t offset;
    size_t n;
    size_t taille;
};
const Champ LAYOUT[] = {
    {"temps", 0, 1, 4},         {"zone", 4, 1, 4},         {"xDep", 8, 1, 4},
    {"yDep", 12, 1, 4},         {"dirDep", 16, 1, 4},      {"vie", 20, 1, 4},
    {"vieMax", 24, 1, 4},       {"magie", 28, 1, 4},       {"magieMax", 32, 1, 4},
    {"fleche", 36, 1, 4},       {"bombe", 40, 1, 4},       {"flecheMax", 44, 1, 4},
    {"bombeMax", 48, 1, 4},     {"rubis", 52, 1, 4},       {"bouclier", 56, 1, 4},
    {"tunique", 60, 1, 4},      {"epee", 64, 1, 4},        {"mort", 68, 1, 4},
    {"boostVie", 72, 1, 4},     {"boostMagie", 76, 1, 4},  {"boostRubis", 80, 1, 4},
    {"avancement", 84, 1, 4},   {"tutoriel", 88, 1, 4},    {"lapin", 92, 1, 1},
    {"vaelarlen", 93, 1, 1},    {"vael", 94, 1, 1},        {"vaeljauge", 95, 1, 4},
    {"vaelmax", 99, 1, 4},      {"rubisPayes", 103, 1, 4}, {"raplaplat", 107, 1, 4},
    {"asile", 111, 1, 4},       {"coeur", 115, 29, 4},     {"cristal", 231, 5, 4},
    {"melodie", 251, 3, 4},     {"objets", 263, 15, 4},    {"bouteille", 323, 3, 4},
    {"ennemi", 335, 77, 4},     {"cle", 643, 56, 4},       {"coffre", 867, 525, 4},
    {"explore", 2967, 2800, 4},
};

// An unknown name throws, so a misspelt field fails its test and does not write at some other
// offset.
const Champ& champ(const std::string& nom) {
    for (const Champ& c : LAYOUT)
        if (nom == c.nom) return c;
    throw std::out_of_range(nom);
}

// Writes the low byte first. The value goes through an unsigned type so that negative numbers
// shift cleanly: -6 becomes FA FF FF FF. With a size of 1 only the low byte is written.
void pose(std::vector<uint8_t>& f, size_t at, int32_t v, size_t taille = 4) {
    for (size_t k = 0; k < taille; k++)
        f[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
}
// Writes entry i of a named field, with the width taken from the table. Entry 1 of "bouteille"
// goes to 323 + 1 * 4 = 327.
void pose(std::vector<uint8_t>& f, const std::string& nom, int32_t v, size_t i = 0) {
    const Champ& c = champ(nom);
    pose(f, c.offset + i * c.taille, v, c.taille);
}
// The inverse of pose() for four bytes. The bits are gathered unsigned, and only the finished
// value is turned into a signed one, so -6 comes back as -6.
int32_t lit(const std::vector<uint8_t>& f, size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; k++)
        v |= static_cast<uint32_t>(f[at + k]) << (8 * k);
    return static_cast<int32_t>(v);
}

// A brenmoor run folder with the hero's pictures.
struct SlotWorld : BrenmoorWorld {
    SlotWorld() : BrenmoorWorld(false) {
        std::filesystem::create_directories("data/images/arlen");
        // One 8 by 8 surface is saved under every name the hero's pictures need. The data is BMP
        // in spite of the .png endings.
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0, 0, 0, 0);
        for (const char* nom :
             {"spin", "objets", "arlen1", "arlen2", "arlen3", "vaelarlen", "epee1", "epee2",
              "epeeVael", "epeeVael2", "bouclier2", "bouclierVael", "bouclierVael2"})
            SDL_SaveBMP(s, ("data/images/arlen/" + std::string(nom) + ".png").c_str());
        SDL_FreeSurface(s);
    }
    // As a game starts: in zone 29 until the slot says otherwise.
    std::unique_ptr<Joueur> hero(int slot = 1) {
        // The zone lives in the game, not in the hero, and loading may change it. Setting it first
        // keeps one load from leaking into the next, and gives a slot that holds no zone the value
        // 29.
        jeu.setZone(29);
        // The hero receives the address of this world's game, so the tests declare him after the
        // world and he is destroyed first.
        return std::make_unique<Joueur>(&jeu, slot);
    }
    // With the slot file gone the hero starts afresh, and his image is taken from memory without
    // saving. This also means that a slot written earlier in the test is lost.
    std::vector<uint8_t> newGame() {
        std::filesystem::remove(SLOT1);
        return hero()->octetsSlot();
    }
    // Replaces the slot file and builds a new hero from it. The loading happens in his
    // constructor, so a hero built earlier does not see the new file.
    std::unique_ptr<Joueur> charge(const std::vector<uint8_t>& f) {
        dir.write(propre(SLOT1), f);
        return hero();
    }
};

// A game well under way whose every number lies in the new game's ranges, so
// no clamp changes what it stores, and no two neighbouring fields match.
std::vector<uint8_t> partieAvancee() {
    std::vector<uint8_t> f(TAILLE, 0);
    const std::pair<const char*, int> valeurs[] = {
        {"temps", 4321},    {"zone", 17},       {"xDep", 600},    {"yDep", 488},
        {"dirDep", 2},      {"vie", 5},         {"vieMax", 6},    {"magie", 20},
        {"magieMax", 32},   {"fleche", 12},     {"bombe", 7},     {"flecheMax", 30},
        {"bombeMax", 10},   {"rubis", 321},     {"bouclier", 0},  {"tunique", 1},
        {"epee", 1},        {"mort", 3},        {"boostVie", 2},  {"boostMagie", 4},
        {"boostRubis", -6}, {"avancement", 33}, {"tutoriel", 2},  {"lapin", 1},
        {"vaelarlen", 1},   {"vael", 0},        {"vaeljauge", 4}, {"vaelmax", 5},
        {"rubisPayes", 90}, {"raplaplat", 1},   {"asile", 2},
    };
    for (const auto& v : valeurs)
        pose(f, v.first, v.second);
    // Only even entries are filled, with 1, 3, 2 in turn: entry 0 gives 1, entry 2 gives 3, entry
    // 4 gives 2. The zeros between them reveal a table read one place off.
    for (const char* tableau : {"coeur", "cristal", "melodie", "objets", "ennemi", "cle", "coffre"})
        for (size_t i = 0; i < champ(tableau).n; i += 2)
            pose(f, tableau, static_cast<int32_t>(i % 3 + 1), i);
    pose(f, "bouteille", 4, 1);
    // Every third room record is set, so records 0 and 3 are explored while 1 and 2 are not.
    for (size_t i = 0; i < champ("explore").n; i += 3)
        pose(f, "explore", 1, i);
    return f;
}

} // namespace

TEST(JoueurSlot, TheLayoutTilesTheWholeFile) {
    size_t fin = 0;
    // Each field must start where the one before it ended, which rules out gaps and overlaps:
    // "coeur" at 115 with 29 values of 4 bytes ends at 231, where "cristal" starts.
    for (const Champ& c : LAYOUT) {
        EXPECT_EQ(c.offset, fin) << c.nom;
        fin = c.offset + c.n * c.taille;
    }
    EXPECT_EQ(fin, TAILLE);
}

TEST(JoueurSlot, ANewGameSavedAtOnce) {
    SlotWorld w;
    auto h = w.hero();
    EXPECT_FALSE(h->getLoader());
    EXPECT_EQ(h->getX(), 152);
    EXPECT_EQ(h->getY(), 72);
    ASSERT_TRUE(h->save());
    std::vector<uint8_t> f = w.dir.read(w.propre(SLOT1));
    ASSERT_EQ(f.size(), TAILLE);
    // Starting from zeros makes the comparison strict: any field not listed, such as the arrows in
    // hand, must be saved as 0.
    std::vector<uint8_t> attendu(TAILLE, 0);
    const std::pair<const char*, int> valeurs[] = {
        {"zone", 29},   {"xDep", 152},    {"yDep", 72},     {"dirDep", 1},     {"vie", 6},
        {"vieMax", 6},  {"magie", 32},    {"magieMax", 32}, {"flecheMax", 30}, {"bombeMax", 10},
        {"tunique", 1}, {"vaelarlen", 1}, {"vaelmax", 5},
    };
    for (const auto& v : valeurs)
        pose(attendu, v.first, v.second);
    EXPECT_EQ(f, attendu);
}

TEST(JoueurSlot, RoundTripByteForByteAndEveryFieldLandsInItsPlace) {
    SlotWorld w;
    const std::vector<uint8_t> f = partieAvancee();
    auto h = w.charge(f);
    ASSERT_TRUE(h->getLoader());
    // The image is compared in memory first and then on disk, so a failure shows whether loading
    // or saving changed the bytes.
    EXPECT_EQ(h->octetsSlot(), f);
    ASSERT_TRUE(h->save());
    EXPECT_EQ(w.dir.read(w.propre(SLOT1)), f);

    EXPECT_EQ(w.jeu.getZone(), 17);
    EXPECT_EQ(h->getX(), 600);
    EXPECT_EQ(h->getYDep(), 488);
    EXPECT_EQ(h->getDirDep(), W);
    EXPECT_EQ(h->getVie(), 5);
    EXPECT_EQ(h->getRubis(), 321);
    EXPECT_EQ(h->getBoostRubis(), -6);
    EXPECT_EQ(h->getAvancement(), 33);
    EXPECT_TRUE(h->isLapin());
    EXPECT_EQ(h->getVaeljauge(), 4);
    EXPECT_EQ(h->getAsile(), 2);
    EXPECT_EQ(h->getCoeur(27), 0);
    // Entry 26 is even and 26 % 3 + 1 = 3, while the odd entry 27 was left at 0.
    EXPECT_EQ(h->getCoeur(26), 3);
    EXPECT_EQ(h->hasBouteille(1), 4);
    // Keys are stored kind by kind: entry 2 of the table is dungeon 2's map.
    EXPECT_EQ(h->getCle(2, 0), 3);
    EXPECT_EQ(h->getCle(1, 0), 0);
    // Flags are stored column by column: entry 15 is row 0 of column 1.
    EXPECT_EQ(h->getCoffre(0, 1), 0);
    // Entry 16 is row 1 of column 1, with the value 16 % 3 + 1 = 2. Its neighbour 15 is odd and so
    // 0, and the pair would differ if rows and columns were swapped.
    EXPECT_EQ(h->getCoffre(1, 1), 2);
    EXPECT_EQ(h->getExplore(0, 0, 0), 1);
    // The dungeon number changes fastest in the room records: record 3 is dungeon 3 at column 0,
    // row 0, not the fourth room of dungeon 0.
    EXPECT_EQ(h->getExplore(3, 0, 0), 1);
    EXPECT_EQ(h->getExplore(1, 0, 0), 0);
}

TEST(JoueurSlot, TheThreeBytesAt92AndTheRoomRecords) {
    SlotWorld w;
    struct Cas {
        uint8_t octets[3];
        bool lapin, vaelarlen, vael;
    };
    const Cas cas[] = {
        {{0, 1, 0}, false, true, false},
        {{1, 0, 0}, true, false, false},
        {{0, 1, 1}, false, true, true},
        {{0, 0, 1}, false, false, true},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> f = w.newGame();
        // The three flags are put in as raw bytes at 92 to 94, in the order lapin, vaelarlen,
        // vael.
        std::memcpy(&f[92], c.octets, 3);
        auto h = w.charge(f);
        EXPECT_EQ(h->isLapin(), c.lapin);
        EXPECT_EQ(h->getVaelarlen(), c.vaelarlen);
        EXPECT_EQ(h->getVael(), c.vael);
        // Object 8 comes only when vael is set and vaelarlen is not, which is the last case alone.
        EXPECT_EQ(h->getObjet(), c.vael && !c.vaelarlen ? 8 : 0); // the mask
        EXPECT_EQ(h->octetsSlot(), f);
    }

    // Only the first byte of a room record counts; the last record is
    // dungeon 13, column 19, row 9.
    std::vector<uint8_t> f = w.newGame();
    // The low byte is stored first, so this record begins with 01 and counts as explored, while
    // the next one begins with 00 and does not, although its other three bytes are set.
    pose(f, TAILLE - 4, 0x7F7F7F01);
    pose(f, TAILLE - 8, 0x01010100);
    auto h = w.charge(f);
    EXPECT_EQ(h->getExplore(13, 19, 9), 1);
    EXPECT_EQ(h->getExplore(12, 19, 9), 0);
    std::vector<uint8_t> propre = h->octetsSlot();
    // Writing the image again clears the three ignored bytes: the records come out as plain 1 and
    // 0, not as they were read.
    EXPECT_EQ(lit(propre, TAILLE - 4), 1);
    EXPECT_EQ(lit(propre, TAILLE - 8), 0);
}

TEST(JoueurSlot, EveryTruncationKeepsTheNewGameForWhatItDoesNotWhollyHold) {
    SlotWorld w;
    const std::vector<uint8_t> neuf = w.newGame();
    const std::vector<uint8_t> plein = partieAvancee();
    std::vector<size_t> longueurs;
    // Every length up to 2999 is tried, which cuts each field before the room records at each of
    // its bytes. Beyond that the records are all alike, and a stride of 97 still cuts them at
    // every position, since 97 is odd.
    for (size_t n = 0; n < 3000; n++)
        longueurs.push_back(n);
    for (size_t n = 3000; n < TAILLE; n += 97)
        longueurs.push_back(n);
    longueurs.push_back(TAILLE - 1);
    for (size_t n : longueurs) {
        // What was read whole comes from the file, the rest is the new game's.
        size_t lu = 0;
        // Finds the end of the last value that fits entirely in n bytes. With n = 98, vaeljauge
        // (95 to 98) would end at 99 and is left out, so the limit is 95, the end of the byte
        // vael.
        for (const Champ& c : LAYOUT)
            for (size_t i = 0; i < c.n; i++)
                if (c.offset + (i + 1) * c.taille <= n) lu = c.offset + (i + 1) * c.taille;
        // The expected image is spliced at that limit: the file's bytes before it, the new game's
        // after it. Both sources have the full length, so the result has too.
        std::vector<uint8_t> attendu(plein.begin(), plein.begin() + lu);
        attendu.insert(attendu.end(), neuf.begin() + lu, neuf.end());
        w.jeu.setZone(29);
        auto h = w.charge(std::vector<uint8_t>(plein.begin(), plein.begin() + n));
        // Even a file of length 0 counts as a loaded slot, which then holds the new game's values
        // throughout.
        ASSERT_TRUE(h->getLoader()) << n;
        ASSERT_EQ(h->octetsSlot(), attendu) << "length " << n;
    }
}

TEST(JoueurSlot, AHugeFileIsReadNoFurtherThanTheSlot) {
    SlotWorld w;
    std::vector<uint8_t> f = partieAvancee();
    // The copy is taken before the file grows by 8 MiB of FF bytes, so it holds just the slot that
    // must come back.
    const std::vector<uint8_t> plein = f;
    f.resize(TAILLE + (8u << 20), 0xFF);
    auto h = w.charge(f);
    EXPECT_EQ(h->octetsSlot(), plein);
}

TEST(JoueurSlot, TheFixUpsOfProgressAndEquipment) {
    SlotWorld w;
    // Only 9 and 14 are moved on by one step. Their neighbours 8, 10 and 15, and a distant 67,
    // must stay as they are.
    for (auto c : {std::make_pair(9, 10), {14, 15}, {10, 10}, {15, 15}, {8, 8}, {67, 67}}) {
        std::vector<uint8_t> f = w.newGame();
        pose(f, "avancement", c.first);
        EXPECT_EQ(w.charge(f)->getAvancement(), c.second) << c.first;
    }
    // A shield in demon form: the defence counts the form's penalty.
    std::vector<uint8_t> f = w.newGame();
    pose(f, "bouclier", 2);
    pose(f, "tunique", 2);
    pose(f, "vael", 1);
    auto h = w.charge(f);
    EXPECT_EQ(h->getBouclier(), 2);
    ASSERT_NE(h->getBouclierObj(), nullptr);
    // The shield's object takes level 10 in this form while the stored level stays 2. The defence
    // is 2 + 2 - 1 = 3, less 1 for the form.
    EXPECT_EQ(h->getBouclierObj()->getNiveau(), 10);
    EXPECT_EQ(h->getDefense(), 2);
    // Leaving the form rebuilds the drawer for the level.
    h->setVael(false);
    EXPECT_EQ(h->getBouclierObj()->getNiveau(), 2);
    EXPECT_EQ(h->getDefense(), 3);
}

TEST(JoueurSlot, NumbersAreBroughtIntoTheirRangesOnLoad) {
    SlotWorld w;
    struct Cas {
        // A case may set several fields, because some limits depend on another field: life 500 is
        // cut to 20 only because vieMax was set to 20.
        std::vector<std::pair<const char*, int>> poses;
        std::function<int(Joueur&)> lu;
        int attendu;
    };
    // A current amount is held against its own maximum after that maximum has been corrected. 80
    // arrows become 30, the new game's flecheMax, and a bombeMax of -1 becomes 0, which also takes
    // the 4 bombs.
    const Cas cas[] = {
        {{{"vieMax", 1000}}, [](Joueur& h) { return h.getVieMax(); }, 40},
        {{{"vieMax", -3}}, [](Joueur& h) { return h.getVieMax(); }, 6},
        {{{"vieMax", 20}, {"vie", 500}}, [](Joueur& h) { return h.getVie(); }, 20},
        {{{"vie", -8}}, [](Joueur& h) { return h.getVie(); }, 0},
        {{{"magieMax", 7}}, [](Joueur& h) { return h.getMagieMax(); }, 32},
        {{{"magieMax", 64}, {"magie", 99999}}, [](Joueur& h) { return h.getMagie(); }, 64},
        {{{"flecheMax", 5000}}, [](Joueur& h) { return h.getFlecheMax(); }, 999},
        {{{"fleche", 80}}, [](Joueur& h) { return h.getFleche(); }, 30},
        {{{"bombeMax", -1}, {"bombe", 4}}, [](Joueur& h) { return h.getBombe(); }, 0},
        {{{"rubis", 1 << 30}}, [](Joueur& h) { return h.getRubis(); }, 999},
        {{{"bouclier", 9}}, [](Joueur& h) { return h.getBouclier(); }, 3},
        {{{"tunique", 0}}, [](Joueur& h) { return h.getTunique(); }, 1},
        {{{"epee", 1 << 20}}, [](Joueur& h) { return h.getEpee(); }, 5},
        {{{"dirDep", -4}}, [](Joueur& h) { return static_cast<int>(h.getDirDep()); }, 0},
        {{{"vaelmax", 900}}, [](Joueur& h) { return h.getVaelmax(); }, 30},
        {{{"vaeljauge", 900}}, [](Joueur& h) { return h.getVaeljauge(); }, 5},
        {{{"vaeljauge", -2}}, [](Joueur& h) { return h.getVaeljauge(); }, 0},
        {{{"bouteille", 77}}, [](Joueur& h) { return h.hasBouteille(0); }, 4},
        {{{"bouteille", -1}}, [](Joueur& h) { return h.hasBouteille(0); }, 0},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> f = w.newGame();
        for (const auto& p : c.poses)
            pose(f, p.first, p.second);
        auto h = w.charge(f);
        EXPECT_EQ(c.lu(*h), c.attendu) << c.poses.front().first << " " << c.poses.back().second;
    }
    // Zones run from 1 to 71: 0 and -7 become 1, 72 and anything larger become 71, and 44 is kept.
    for (auto z : {std::make_pair(0, 1), {-7, 1}, {72, 71}, {1 << 30, 71}, {44, 44}}) {
        std::vector<uint8_t> f = w.newGame();
        pose(f, "zone", z.first);
        // The hero is discarded at once, since loading has already put the zone into the game,
        // where it is read.
        w.charge(f);
        EXPECT_EQ(w.jeu.getZone(), z.second) << z.first;
    }
}

TEST(JoueurSlot, PlayTimeIsCappedWhenSavedAndRead) {
    SlotWorld w;
    // The clock is set before the heroes are built, so the time played is exactly the advance made
    // below.
    fakeClock().set(1000);
    std::vector<uint8_t> f = w.newGame();
    pose(f, "temps", 3599);
    auto h = w.charge(f);
    // Only whole seconds count: 3599 + 2 = 3601, which reads as 1 hour, 0 minutes and 1 second.
    fakeClock().advance(2500);
    EXPECT_EQ(h->getTemps(0), 1);
    EXPECT_EQ(h->getTemps(1), 0);
    EXPECT_EQ(h->getTemps(2), 1);
    EXPECT_EQ(h->getTemps(3), 0);
    EXPECT_EQ(lit(h->octetsSlot(), 0), 3601);
    fakeClock().advance(100u * 3600 * 1000);
    // The ceiling is 99:59:59, or 99 * 3600 + 59 * 60 + 59 = 359999 seconds. The getters respect
    // it as well as the image, so the display does not run on to 100 hours.
    EXPECT_EQ(lit(h->octetsSlot(), 0), 359999);
    EXPECT_EQ(h->getTemps(2), 99);
    EXPECT_EQ(h->getTemps(1), 59);
    EXPECT_EQ(h->getTemps(0), 59);
}

TEST(JoueurSlot, AFailedSaveLeavesTheOldFile) {
    SlotWorld w;
    const std::vector<uint8_t> f = partieAvancee();
    auto h = w.charge(f);
    // A directory that is not empty takes the name of the temporary file, so that file cannot be
    // created and the save must fail.
    std::filesystem::create_directories("data/save/brm1.dat.tmp/blocked");
    // The progress is changed first, so the image in memory differs from the file, and finding the
    // old bytes proves that nothing was written over them.
    h->setAvancement(50);
    EXPECT_FALSE(h->save());
    EXPECT_EQ(w.dir.read(w.propre(SLOT1)), f);
}
