// The hero's slot file: its layout byte for byte, what a short, long or
// hostile file gives, and where a save resumes.
#include "CaldrithWorld.h"
#include "FakeClock.h"
#include "Joueur.h"

#include <SDL.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* SLOT1 = "data/save/cdr1.dat";
const size_t TAILLE = 7072;

// The slot's layout, field by field: offset and number of 4-byte values.
struct Champ {
    // offset is in bytes, n counts values: coeur starts at 76 and its 44 values end at 76 + 176 =
    // 252, where cristal begins.
    const char* nom;
    size_t offset;
    size_t n;
};
// Rows stand in file order, which the tiling test relies on. The long arrays are flattened tables:
// 36 keys are 4 kinds of 9 dungeons, 150 chests are 15 columns of 10 rows, 1440 rooms are 10 rows
// of 16 columns of 9 dungeons.
const Champ LAYOUT[] = {
    {"temps", 0, 1},       {"zone", 4, 1},        {"x", 8, 1},          {"y", 12, 1},
    {"direction", 16, 1},  {"vie", 20, 1},        {"vieMax", 24, 1},    {"magie", 28, 1},
    {"magieMax", 32, 1},   {"fleche", 36, 1},     {"bombe", 40, 1},     {"rubis", 44, 1},
    {"bouclier", 48, 1},   {"epee", 52, 1},       {"mort", 56, 1},      {"boostVie", 60, 1},
    {"boostMagie", 64, 1}, {"boostRubis", 68, 1}, {"avancement", 72, 1}, {"coeur", 76, 44},
    {"cristal", 252, 7},   {"medaillon", 280, 3}, {"objet", 292, 13},   {"bouteille", 344, 3},
    {"ennemi", 356, 53},   {"cle", 568, 36},      {"coffre", 712, 150}, {"explore", 1312, 1440},
};

// An unknown name throws, so a misspelt field fails its test instead of touching the wrong bytes.
const Champ& champ(const std::string& nom) {
    for (const Champ& c : LAYOUT)
        if (nom == c.nom) return c;
    throw std::out_of_range(nom);
}

// Writes the lowest byte first whatever the machine's own order. The cast to unsigned makes
// negative values shift as plain bits: -6 becomes FA FF FF FF.
void pose(std::vector<uint8_t>& f, size_t at, int32_t v) {
    for (size_t k = 0; k < 4; k++)
        f[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
}
void pose(std::vector<uint8_t>& f, const std::string& nom, int32_t v, size_t i = 0) {
    pose(f, champ(nom).offset + 4 * i, v);
}
// The inverse of pose. The value is gathered unsigned, so a top bit shifted into place does not
// overflow. The caller must leave 4 bytes from at.
int32_t lit(const std::vector<uint8_t>& f, size_t at) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; k++)
        v |= static_cast<uint32_t>(f[at + k]) << (8 * k);
    return static_cast<int32_t>(v);
}
int32_t lit(const std::vector<uint8_t>& f, const std::string& nom, size_t i = 0) {
    return lit(f, champ(nom).offset + 4 * i);
}

struct SlotWorld : CaldrithWorld {
    // As a game starts: at home until the slot says otherwise.
    std::unique_ptr<Joueur> hero(int slot = 1) {
        // The zone must be set before the hero is built: the constructor reads the slot and puts
        // the saved zone in its place, while a file too short to hold one leaves 21.
        jeu.setZone(21);
        return std::make_unique<Joueur>(&jeu, slot);
    }
    std::vector<uint8_t> newGame() {
        std::remove(SLOT1);
        return hero()->octetsSlot();
    }
    std::unique_ptr<Joueur> charge(const std::vector<uint8_t>& f) {
        dir.write(SLOT1, f);
        return hero();
    }
};

// A game well under way in dungeon 17, every number inside its range, so no
// clamp changes what it stores, and no two neighbouring fields alike.
std::vector<uint8_t> partieAvancee() {
    std::vector<uint8_t> f(TAILLE, 0);
    const std::pair<const char*, int> valeurs[] = {
        {"temps", 4321},   {"zone", 17},       {"x", 600},          {"y", 488},
        {"direction", 2},  {"vie", 9},         {"vieMax", 12},      {"magie", 20},
        {"magieMax", 64},  {"fleche", 12},     {"bombe", 7},        {"rubis", 321},
        {"bouclier", 1},   {"epee", 3},        {"mort", 5},         {"boostVie", 2},
        {"boostMagie", 4}, {"boostRubis", -6}, {"avancement", 4},
    };
    for (const auto& v : valeurs)
        pose(f, v.first, v.second);
    // Every second entry is 1, so a table read one place off shows at once. Rooms take every
    // third, which sets dungeons 0, 3 and 6 of each room.
    for (const char* t : {"coeur", "cristal", "medaillon", "objet", "ennemi", "cle", "coffre"})
        for (size_t i = 0; i < champ(t).n; i += 2)
            pose(f, t, 1, i);
    pose(f, "bouteille", 4, 1);
    // The step of two already sets 2 and 10; 11 is odd and needs its own line, or the load would
    // add it and the round trip would differ.
    pose(f, "objet", 1, 11); // bombs, running and the map: always owned
    for (size_t i = 0; i < champ("explore").n; i += 3)
        pose(f, "explore", 1, i);
    return f;
}

} // namespace

TEST(JoueurSlot, TheLayoutTilesTheWholeFile) {
    size_t fin = 0;
    for (const Champ& c : LAYOUT) {
        // No gap and no overlap: each field starts where the last one ended, and explore ends at
        // 1312 + 5760 = 7072.
        EXPECT_EQ(c.offset, fin) << c.nom;
        fin = c.offset + 4 * c.n;
    }
    EXPECT_EQ(fin, TAILLE);
    EXPECT_EQ(Joueur::TAILLE_SAUVEGARDE, TAILLE);
}

TEST(JoueurSlot, ANewGameAndItsSaveAtOnce) {
    SlotWorld w;
    auto h = w.hero();
    EXPECT_FALSE(h->getLoader());
    EXPECT_EQ(w.jeu.getZone(), 21);
    EXPECT_EQ(h->getX(), 86);
    EXPECT_EQ(h->getY(), 24);
    EXPECT_EQ(h->getDirection(), S);
    EXPECT_EQ(h->getVie(), 6);
    EXPECT_EQ(h->getVieMax(), 6);
    EXPECT_EQ(h->getMagie(), 32);
    EXPECT_EQ(h->getMagieMax(), 32);
    EXPECT_EQ(h->getEpee(), 0);
    EXPECT_EQ(h->getBouclier(), 0);
    EXPECT_EQ(h->getDefense(), 0);
    for (int i : {2, 10, 11})
        EXPECT_EQ(h->hasObjet(i), 1) << i;
    const std::vector<uint8_t> f = h->octetsSlot();
    ASSERT_EQ(f.size(), TAILLE);
    std::vector<uint8_t> attendu(TAILLE, 0);
    for (const auto& v : std::initializer_list<std::pair<const char*, int>>{
             {"zone", 21}, {"x", 86}, {"y", 24}, {"direction", 1}, {"vie", 6}, {"vieMax", 6},
             {"magie", 32}, {"magieMax", 32}})
        pose(attendu, v.first, v.second);
    for (int i : {2, 10, 11})
        pose(attendu, "objet", 1, i);
    EXPECT_EQ(f, attendu);
    ASSERT_TRUE(h->save());
    EXPECT_EQ(w.dir.read(SLOT1), attendu);
}

TEST(JoueurSlot, RoundTripByteForByteAndEveryFieldLandsInItsPlace) {
    SlotWorld w;
    const std::vector<uint8_t> f = partieAvancee();
    auto h = w.charge(f);
    ASSERT_TRUE(h->getLoader());
    EXPECT_EQ(h->octetsSlot(), f);
    ASSERT_TRUE(h->save());
    EXPECT_EQ(w.dir.read(SLOT1), f);

    // Equal bytes alone would also come from a load and a save that mix up the same two fields, so
    // the getters check that values land where they belong.
    EXPECT_EQ(w.jeu.getZone(), 17);
    EXPECT_EQ(h->getX(), 600);
    EXPECT_EQ(h->getYDep(), 488);
    EXPECT_EQ(h->getDirDep(), W);
    EXPECT_EQ(h->getVie(), 9);
    EXPECT_EQ(h->getMagieMax(), 64);
    EXPECT_EQ(h->getRubis(), 321);
    EXPECT_EQ(h->getEpee(), 3);
    EXPECT_EQ(h->getBouclier(), 1);
    EXPECT_NE(h->getBouclierObj(), nullptr);
    EXPECT_EQ(h->getBoostRubis(), -6);
    EXPECT_EQ(h->getAvancement(), 4);
    EXPECT_EQ(h->getCoeur(42), 1);
    EXPECT_EQ(h->getCoeur(43), 0);
    EXPECT_TRUE(h->hasCristal(6));
    EXPECT_EQ(h->hasBouteille(1), 4);
    // Pendants 0 and 2 and the shield: 1 + 2 + 1.
    EXPECT_EQ(h->getDefense(), 4);
    // Keys kind by kind: entry 9 is dungeon 0's compass, entry 10 dungeon 1's.
    EXPECT_EQ(h->getCle(0, 1), 0);
    EXPECT_EQ(h->getCle(1, 1), 1);
    // Chests column by column: entry 10 is row 0 of column 1.
    EXPECT_EQ(h->getCoffre(0, 1), true);
    EXPECT_EQ(h->getCoffre(1, 1), false);
    // Rooms by row, then column, dungeon fastest: record 9 is dungeon 0 of column 1.
    EXPECT_EQ(h->getExplore(0, 0, 0), 1);
    EXPECT_EQ(h->getExplore(3, 0, 0), 1);
    EXPECT_EQ(h->getExplore(1, 0, 0), 0);
    EXPECT_EQ(h->getExplore(0, 1, 0), 1);
}

TEST(JoueurSlot, OnlyTheFirstByteOfARoomRecordCounts) {
    SlotWorld w;
    std::vector<uint8_t> f = w.newGame();
    // The last record: (9 * 16 + 15) * 9 + 8 = 1439. Its low byte, first in the file, is 01, so
    // the room counts as seen; the record before has 00 there and stays unseen whatever its other
    // bytes hold. The save then writes plain 1 and 0.
    pose(f, TAILLE - 4, 0x7F7F7F01); // dungeon 8, column 15, row 9
    pose(f, TAILLE - 8, 0x01010100);
    auto h = w.charge(f);
    EXPECT_EQ(h->getExplore(8, 15, 9), 1);
    EXPECT_EQ(h->getExplore(7, 15, 9), 0);
    const std::vector<uint8_t> propre = h->octetsSlot();
    EXPECT_EQ(lit(propre, TAILLE - 4), 1);
    EXPECT_EQ(lit(propre, TAILLE - 8), 0);
}

TEST(JoueurSlot, EveryTruncationKeepsTheNewGameForWhatItDoesNotWhollyHold) {
    SlotWorld w;
    const std::vector<uint8_t> neuf = w.newGame();
    const std::vector<uint8_t> plein = partieAvancee();
    // Tries each length below 400, then goes on in steps of 37; being odd, that step also cuts
    // values after one, two or three bytes.
    for (size_t n = 0; n < TAILLE; n += (n < 400 ? 1 : 37)) {
        // What was read whole comes from the file, the rest is the new game's;
        // the zone follows the file only once it holds it.
        const size_t lu = n / 4 * 4;
        // Rounds down to whole values: 10 bytes give 8, so time and zone come from the file and x
        // onward from the new game.
        std::vector<uint8_t> attendu(plein.begin(), plein.begin() + lu);
        attendu.insert(attendu.end(), neuf.begin() + lu, neuf.end());
        for (int i : {2, 10, 11})
            pose(attendu, "objet", 1, i);
        auto h = w.charge(std::vector<uint8_t>(plein.begin(), plein.begin() + n));
        ASSERT_TRUE(h->getLoader()) << n;
        const bool donjon = lu >= 8;
        if (!donjon) { // at home: the save puts the hero back in his house
            pose(attendu, "zone", 21);
            pose(attendu, "x", 86);
            pose(attendu, "y", 24);
            pose(attendu, "direction", 1);
        }
        const std::vector<uint8_t> f = h->octetsSlot();
        ASSERT_EQ(f.size(), TAILLE);
        // Counters read before their limits are brought under the new game's limits.
        pose(attendu, "vie", std::min(lit(attendu, "vie"), lit(f, "vieMax")));
        // Stored magic is 20, under the new game's 32, so in practice only life changes: a file
        // cut at 24 bytes holds life 9 but no maximum, which stays 6, and the hero gets 6.
        pose(attendu, "magie", std::min(lit(attendu, "magie"), lit(f, "magieMax")));
        ASSERT_EQ(f, attendu) << "length " << n;
    }
}

TEST(JoueurSlot, AHugeFileIsReadNoFurtherThanTheSlot) {
    SlotWorld w;
    std::vector<uint8_t> f = partieAvancee();
    const std::vector<uint8_t> plein = f;
    f.resize(TAILLE + (8u << 20), 0xFF);
    auto h = w.charge(f);
    EXPECT_EQ(h->octetsSlot(), plein);
}

// What the hero's limits bound, and what names a map or a picture, is brought
// into its range; everything else is taken as it is.
TEST(JoueurSlot, NumbersAreBroughtIntoTheirRangesOnLoad) {
    SlotWorld w;
    struct Cas {
        const char* champ;
        size_t i;
        int32_t stocke, charge;
    };
    const Cas cas[] = {
        {"zone", 0, 0, 1},          {"zone", 0, 99, 44},        {"direction", 0, -1, 0},
        {"direction", 0, 7, 3},     {"vieMax", 0, 2, 6},        {"vieMax", 0, 900, 40},
        {"magieMax", 0, 0, 32},     {"magieMax", 0, 1000, 64},  {"bouclier", 0, -4, 0},
        {"bouclier", 0, 9, 3},      {"epee", 0, 77, 5},         {"epee", 0, -1, 0},
        {"bouteille", 2, 12, 4},    {"bouteille", 0, -3, 0},    {"vie", 0, 500, 12},
        {"vie", 0, -5, 0},          {"magie", 0, 99, 64},       {"fleche", 0, 400, 30},
        {"bombe", 0, -2, 0},        {"rubis", 0, 5000, 999},    {"avancement", 0, -77, -77},
        {"boostVie", 0, 123456, 123456}, {"mort", 0, -9, -9},   {"coeur", 10, 5, 5},
    };
    for (const Cas& c : cas) {
        // Each case changes one value of a game otherwise in range, so that game's limits apply:
        // life 500 falls to the stored maximum 12, magic 99 to 64.
        std::vector<uint8_t> f = partieAvancee();
        pose(f, c.champ, c.stocke, c.i);
        auto h = w.charge(f);
        const std::vector<uint8_t> lu = h->octetsSlot();
        // The zone is asked of the game, because a save outside a dungeon writes 21: a stored 99
        // loads as 44 but would be saved as 21.
        const int32_t charge = std::string(c.champ) == "zone" ? w.jeu.getZone() : lit(lu, c.champ, c.i);
        EXPECT_EQ(charge, c.charge) << c.champ << " " << c.stocke;
    }
    // Sums over hostile values do not overflow.
    std::vector<uint8_t> f = partieAvancee();
    // 36 entries of INT32_MAX: their sum must stop at INT32_MAX, not wrap round.
    for (size_t i = 8; i < 44; i++)
        pose(f, "coeur", INT32_MAX, i);
    auto h = w.charge(f);
    EXPECT_EQ(h->nbQuarts(), INT32_MAX);
}

TEST(JoueurSlot, ASaveOutsideADungeonResumesAtHome) {
    SlotWorld w;
    auto h = w.charge(partieAvancee());
    h->setXDep(1000);
    h->setYDep(900);
    h->setDirDep(E);
    // Moves the hero but not his respawn point, so a save that wrote his place would give 5 for x.
    h->setX(5);
    std::vector<uint8_t> f = h->octetsSlot();
    EXPECT_EQ(lit(f, "zone"), 17);
    EXPECT_EQ(lit(f, "x"), 1000); // the respawn point, not the place
    EXPECT_EQ(lit(f, "y"), 900);
    EXPECT_EQ(lit(f, "direction"), 3);
    for (int zone : {1, 11, 21, 23, 33, 44}) {
        w.jeu.setZone(zone);
        f = h->octetsSlot();
        EXPECT_EQ(lit(f, "zone"), 21) << zone;
        EXPECT_EQ(lit(f, "x"), 86) << zone;
        EXPECT_EQ(lit(f, "y"), 24) << zone;
        EXPECT_EQ(lit(f, "direction"), 1) << zone;
    }
}

TEST(JoueurSlot, PlayTimeCountsOnAndIsCapped) {
    SlotWorld w;
    std::vector<uint8_t> f = partieAvancee();
    auto h = w.charge(f);
    // 61500 milliseconds are 61 whole seconds: 4321 + 61 = 4382, which is 1 hour, 13 minutes and 2
    // seconds.
    fakeClock().advance(61500);
    EXPECT_EQ(lit(h->octetsSlot(), "temps"), 4321 + 61);
    EXPECT_EQ(h->getTemps(0), (4321 + 61) % 60);
    EXPECT_EQ(h->getTemps(1), (4321 + 61) % 3600 / 60);
    EXPECT_EQ(h->getTemps(2), 1);
    EXPECT_EQ(h->getTemps(3), 0);
    pose(f, "temps", 359990);
    h = w.charge(f);
    // An hour more would give 363590; the cap is 359999, that is 99 hours, 59 minutes and 59
    // seconds.
    fakeClock().advance(3600 * 1000);
    EXPECT_EQ(lit(h->octetsSlot(), "temps"), 359999);
    EXPECT_EQ(h->getTemps(2), 99);
    EXPECT_EQ(h->getTemps(1), 59);
    EXPECT_EQ(h->getTemps(0), 59);
}

TEST(JoueurLimites, HeartsCrystalsPendantsAndCounters) {
    SlotWorld w;
    auto h = w.hero();
    // Entries from 8 on are quarters of a heart: the fourth raises the maximum by 2. A crystal
    // adds a whole heart and marks the entry of its own number.
    for (int i = 8; i < 11; i++)
        h->setCoeur(i);
    EXPECT_EQ(h->getVieMax(), 6); // three pieces: no new heart yet
    h->setCoeur(11);
    EXPECT_EQ(h->getVieMax(), 8);
    h->setCristal(2);
    EXPECT_EQ(h->getVieMax(), 10);
    EXPECT_TRUE(h->hasCristal(2));
    EXPECT_EQ(h->getCoeur(2), 1);
    EXPECT_EQ(h->getBoostVie(), 2 + 4); // life refills through the boosts
    // Repeats on the same entry count again: eight entries once each would give at most 10 + 16 =
    // 26, so only repeats reach 40, where the maximum stops.
    for (int i = 0; i < 30; i++)
        h->setCoeur(i % 8);
    EXPECT_EQ(h->getVieMax(), 40);
    h->trouveMedaillon(0);
    h->trouveMedaillon(2);
    EXPECT_EQ(h->getDefense(), 3);
    h->setFleche(-3);
    EXPECT_EQ(h->getFleche(), 0);
    h->setRubis(1500);
    EXPECT_EQ(h->getRubis(), 999);
    // The limit stops at 64, and raising it also fills the magic, from 32 to 64.
    h->setMagieMax(100);
    EXPECT_EQ(h->getMagieMax(), 64);
    EXPECT_EQ(h->getMagie(), 64);
    h->setMagie(-1);
    EXPECT_EQ(h->getMagie(), 0);
    // A maximum below 6 is brought up to 6, the hearts of a new game.
    h->setVieMax(5);
    EXPECT_EQ(h->getVieMax(), 6);
    // The small keys of the current dungeon only.
    h->setCle(8, 3, 2);
    w.jeu.setZone(20);
    EXPECT_EQ(h->getCle(), 2);
    w.jeu.setZone(21);
    EXPECT_EQ(h->getCle(), 0);
}
