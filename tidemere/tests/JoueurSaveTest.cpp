/*
 * Checks the binary save slot of Joueur against a byte-level description of its layout that is
 * kept apart from the class under test. The offsets and the little-endian helpers build or inspect
 * raw slot images, slotPlein supplies a complete one, and the fixture writes an image to slot 1
 * and constructs a Joueur from it. Constructing the hero is what loads the slot, and it also moves
 * the zone held by the shared Jeu, so tests set that zone before a load whose effect they check.
 * Saving then gives bytes that are compared with the image or read at single offsets. Later tests
 * cover cut, oversized and out-of-range slots, and starting a whole game through Jeu::init.
 */
#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Menu.h"
#include "Random.h"
#include "TempDataDir.h"

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Equals EXPLORE plus 6000 four-byte records: 6394 + 4 * 6000 = 30394. A field added to the layout
// moves this total and every offset after it.
const size_t TAILLE = 30394;
const char* SLOT1 = "data/save/tdm1.dat";

// Offsets of the slot file.
enum : size_t {
    TEMPS = 0,
    ZONE = 4,
    XDEP = 8,
    YDEP = 12,
    DIRDEP = 16,
    VIE = 20,
    VIEMAX = 24,
    MAGIE = 28,
    MAGIEMAX = 32,
    FLECHE = 36,
    BOMBE = 40,
    FLECHEMAX = 44,
    BOMBEMAX = 48,
    RUBIS = 52,
    PIECE = 56,
    MORKAN = 60,
    RUBISMAX = 64,
    PIECEMAX = 68,
    MORKANMAX = 72,
    BOUCLIER = 76,
    TUNIQUE = 80,
    EPEE = 84,
    MORT = 88,
    BOOSTVIE = 92,
    BOOSTMORKAN = 108,
    AVANCEMENT = 112,
    TUTORIEL = 116,
    // The two flags take one byte each, at 120 and 121, while the fields around them take four.
    LAPIN = 120,
    VAEL = 121,
    // Follows the two flag bytes directly, so this int and those after it sit at offsets that are
    // not multiples of four. Copying an aligned struct to disk would put it at 124 instead.
    SOLDE = 122,
    GEMME = 126,
    POSBARQUE = 130,
    POSWAGON = 134,
    POSRAILS = 138,
    CAFEPAYE = 142,
    LOUPS = 146,
    // From here on the entries are the starts of int arrays, and the gap to the next offset gives
    // the length: (266 - 150) / 4 = 29 ints here, then 200 at GEMMES and 7 at CRISTAL.
    COEUR = 150,
    GEMMES = 266,
    CRISTAL = 1066,
    MELODIE = 1094,
    MEDAILLON = 1106,
    OBJETS = 1118,
    BOUTEILLE = 1258,
    ENNEMI = 1274,
    POISSON = 1874,
    TROC = 1994,
    CLE = 2058,
    COFFRE = 2298,
    EXPLORE = 6394,
};

// The first index varies fastest in the file, with 15 values of d for each k. cleAt(2, 3) is 2058
// + 4 * 47 = 2246.
size_t cleAt(int d, int k) {
    return CLE + 4 * (k * 15 + d);
}
// Same order as cleAt, with 16 values of i for each j. coffreAt(15, 63) is 2298 + 4 * 1023 = 6390,
// the last int before EXPLORE.
size_t coffreAt(int i, int j) {
    return COFFRE + 4 * (j * 16 + i);
}
// Records run by d, then x, then y in the file, whereas slotPlein lays out its memory image with y
// fastest. The last record, (14, 19, 19), starts at 6394 + 4 * 5999 = 30390.
size_t exploreAt(int d, int x, int y) {
    return EXPLORE + 4 * ((y * 20 + x) * 15 + d);
}

// Assembles the int low byte first, whatever the byte order of the machine. The sum is built
// unsigned so that a set top bit does not shift into a sign, and at() throws if the four bytes run
// past the end of the buffer.
int32_t get32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; i++)
        u |= uint32_t(b.at(at + i)) << (8 * i);
    return int32_t(u);
}

// Inverse of get32. The cast to unsigned makes the shifts well defined for negative values: -2 is
// stored as FE FF FF FF.
void put32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++)
        b.at(at + i) = uint8_t(uint32_t(v) >> (8 * i));
}

// A slot in which every int field holds a value of its own (in range where
// the load clamps), and whose explored-cell records follow the format's rule.
std::vector<uint8_t> slotPlein() {
    // The buffer has its final size from the start, so the writes below replace bytes in place and
    // may come in any order.
    std::vector<uint8_t> b(TAILLE, 0);
    // Thirty ints fill offsets 0 to 119, from TEMPS to TUTORIEL, in file order. Values that the
    // load clamps must stay within their limits here, such as zone 48 or VIEMAX 20, or a load and
    // save would not give the same bytes back.
    const int32_t tete[] = {1234, 48,  640, 480, 2, 14, 20, 40, 48, 17, 8, 50, 20, 77, 88,
                            99,   200, 300, 400, 3, 2,  4,  7,  1,  2,  3, 4,  5,  21, 9};
    for (size_t i = 0; i < sizeof tete / sizeof tete[0]; i++)
        put32(b, 4 * i, tete[i]);
    b[LAPIN] = 1;
    b[VAEL] = 1;
    // Seven ints from SOLDE at 122 to LOUPS at 146, written after the flag bytes at their
    // unaligned offsets.
    const int32_t milieu[] = {80, 11, 6, 2, 1, 3, 42};
    for (size_t i = 0; i < 7; i++)
        put32(b, SOLDE + 4 * i, milieu[i]);
    // A running counter gives neighbouring array elements different values, so an element read
    // from the wrong index shows up. COEUR[0] gets 1000 and GEMMES[199], 228 ints later, gets
    // 1228.
    int n = 1000;
    for (size_t at = COEUR; at < CLE; at += 4)
        put32(b, at, n++);
    // Overwrites the counter values with 1 to 4, because the load limits these four fields to at
    // most 4.
    for (int i = 0; i < 4; i++)
        put32(b, BOUTEILLE + 4 * i, i + 1);
    for (size_t at = CLE; at < EXPLORE; at += 4)
        put32(b, at, n++);
    // Image of the explored cells in memory order, one byte per cell, with every fifth cell set:
    // cells 4, 9, 14 and so on up to 5999.
    uint8_t flat[15 * 20 * 20];
    for (int i = 0; i < 6000; i++)
        flat[i] = uint8_t(i % 5 == 4);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++)
            for (int d = 0; d < 15; d++) {
                // Position of the cell in memory order. Cell (0, 1, 0) is number 20, right after
                // (0, 0, 19), so a record near the end of one x also holds cells of the next.
                int i = (d * 20 + x) * 20 + y;
                // Byte k of a record is the cell k places further on in memory. Record 3 is
                // therefore 0 1 0 0, since cell 4 is set, and places beyond cell 5999 are written
                // as 0.
                for (int k = 0; k < 4; k++)
                    b[exploreAt(d, x, y) + k] = i + k < 6000 ? flat[i + k] : 0;
            }
    return b;
}

class JoueurSaveTest : public testing::Test {
  protected:
    // Zone 79 is the one a new game is expected to save, and it differs from zone 48 in slotPlein,
    // so a load that sets the zone can be told from one that does not.
    JoueurSaveTest() : jeu(nullptr) { jeu.setZone(79); }
    // Replaces slot 1 and loads it at once. The hero keeps working with the fixture's jeu, whose
    // zone the load may change, so a second call also affects what an earlier test step left
    // there.
    std::unique_ptr<Joueur> charge(const std::vector<uint8_t>& octets) {
        dir.write(SLOT1, octets);
        return std::make_unique<Joueur>(&jeu, 1);
    }
    // Declared before jeu so that it is constructed first and destroyed last: the data folder
    // exists for as long as the game does.
    TempDataDir dir;
    Jeu jeu;
};

TEST_F(JoueurSaveTest, NewGameFile) {
    Joueur j(&jeu, 1);
    // With no slot file on disk the hero starts from defaults and reports that nothing was loaded.
    EXPECT_FALSE(j.getLoader());
    j.save();
    std::vector<uint8_t> b = dir.read(SLOT1);
    ASSERT_EQ(b.size(), TAILLE);
    // The temporary name must be gone once save has finished.
    EXPECT_FALSE(dir.exists("data/save/tdm1.dat.tmp"));
    // Mixes defaults that are not zero with zeros at the edges of arrays: TROC - 4 is the last int
    // of the array before TROC, and CLE the first after it.
    const std::pair<size_t, int32_t> attendus[] = {
        {TEMPS, 0},     {ZONE, 79},    {XDEP, 112},  {YDEP, 56},     {DIRDEP, 1},
        {VIE, 6},       {VIEMAX, 6},   {MAGIE, 32},  {MAGIEMAX, 32}, {FLECHEMAX, 30},
        {BOMBEMAX, 10}, {RUBISMAX, 0}, {TUNIQUE, 1}, {EPEE, 0},      {BOUCLIER, 0},
        {CAFEPAYE, -1}, {SOLDE, 0},    {COEUR, 0},   {TROC - 4, 0},  {CLE, 0},
    };
    for (auto [at, v] : attendus)
        EXPECT_EQ(get32(b, at), v) << "offset " << at;
    EXPECT_EQ(b[LAPIN], 0);
    EXPECT_EQ(b[VAEL], 0);
    // An entry of this array is -1 when nothing is set, unlike the neighbouring arrays, which
    // start at 0. A zero fill would not be enough here.
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(get32(b, TROC + 4 * i), -1) << "troc " << i;
    for (size_t at = CLE; at < TAILLE; at++)
        ASSERT_EQ(b[at], 0) << "offset " << at;
}

TEST_F(JoueurSaveTest, FieldsAtTheirOffsets) {
    Joueur j(&jeu, 1);
    // The clock counts milliseconds and the slot whole seconds: 65400 ms is saved as 65, with the
    // rest dropped.
    fakeClock().advance(65 * 1000 + 400);
    jeu.setZone(52);
    j.setX(300);
    j.setY(400);
    j.setDirection(E);
    // Copies the current position and direction to the entry point, so it has to come after the
    // three setters above and before setX(0).
    j.saveEmpl();
    j.setX(0); // only the entry point is stored
    j.setLapin(true);
    j.setVael(true);
    j.setPieceMax(500);
    j.setMorkanMax(300);
    j.setBoostMorkan(-4); // purse empty: stays 0
    j.setBoostMorkan(12);
    j.setCle(2, 3, 5);
    j.setCle(14, 0, 6);
    j.setCoffre(5, 10, 9);
    j.setCoffre(15, 63, 8);
    j.setExplore(3, 4, 5);
    j.setExplore(0, 1, 0);
    j.setExplore(14, 19, 19);
    j.setTroc(2, 40);
    j.trouveObjet(34, 3);
    j.setBouteille(3, 4);
    j.setEnnemi(149);
    j.setPoisson(29);
    // One call must update two places in the slot: the count at GEMME becomes 1 and so does entry
    // 199 of GEMMES.
    j.trouveGemme(199);
    j.setCoeur(28);
    j.save();
    std::vector<uint8_t> b = dir.read(SLOT1);
    ASSERT_EQ(b.size(), TAILLE);
    EXPECT_EQ(get32(b, TEMPS), 65);
    EXPECT_EQ(get32(b, ZONE), 52);
    EXPECT_EQ(get32(b, XDEP), 300);
    EXPECT_EQ(get32(b, YDEP), 400);
    EXPECT_EQ(get32(b, DIRDEP), 3);
    EXPECT_EQ(get32(b, PIECEMAX), 500);
    EXPECT_EQ(get32(b, BOOSTMORKAN), 12);
    EXPECT_EQ(b[LAPIN], 1);
    EXPECT_EQ(b[VAEL], 1);
    EXPECT_EQ(get32(b, SOLDE), 0); // the ints after the two flags are not padded
    EXPECT_EQ(get32(b, GEMME), 1);
    EXPECT_EQ(get32(b, COEUR + 4 * 28), 1);
    EXPECT_EQ(get32(b, GEMMES + 4 * 199), 1);
    EXPECT_EQ(get32(b, OBJETS + 4 * 34), 3);
    EXPECT_EQ(get32(b, BOUTEILLE + 4 * 3), 4);
    EXPECT_EQ(get32(b, ENNEMI + 4 * 149), 1);
    EXPECT_EQ(get32(b, POISSON + 4 * 29), 1);
    EXPECT_EQ(get32(b, TROC + 4 * 2), 40);
    EXPECT_EQ(get32(b, cleAt(2, 3)), 5);
    EXPECT_EQ(get32(b, cleAt(14, 0)), 6);
    EXPECT_EQ(get32(b, coffreAt(5, 10)), 9);
    EXPECT_EQ(get32(b, coffreAt(15, 63)), 8);
    // Explored cells: byte 0 is the cell, bytes 1-3 the cells after it in memory.
    EXPECT_EQ(b[exploreAt(3, 4, 5)], 1);
    // The cell set at y = 5 shows up again in the records before it, as byte 1 of y = 4 and byte 3
    // of y = 2.
    EXPECT_EQ(b[exploreAt(3, 4, 4) + 1], 1);
    EXPECT_EQ(b[exploreAt(3, 4, 2) + 3], 1);
    EXPECT_EQ(b[exploreAt(3, 4, 5) + 1], 0);
    EXPECT_EQ(b[exploreAt(0, 1, 0)], 1);
    EXPECT_EQ(b[exploreAt(0, 0, 19) + 1], 1); // carries over into the next x
    EXPECT_EQ(b[exploreAt(0, 0, 18) + 2], 1);
    EXPECT_EQ(b[exploreAt(14, 19, 19)], 1);
    EXPECT_EQ(b[exploreAt(14, 19, 18) + 1], 1);
    for (int k = 1; k < 4; k++)
        EXPECT_EQ(b[exploreAt(14, 19, 19) + k], 0); // past the end
}

TEST_F(JoueurSaveTest, FullSlotSurvivesLoadAndSave) {
    std::vector<uint8_t> plein = slotPlein();
    auto j = charge(plein);
    EXPECT_TRUE(j->getLoader());
    j->save();
    // Holds because the image stays inside the clamps, its explored records agree with one
    // another, and the fake clock is not advanced between load and save, which leaves TEMPS at
    // 1234.
    EXPECT_EQ(dir.read(SLOT1), plein);
}

TEST_F(JoueurSaveTest, LoadPlacesEveryField) {
    const std::vector<uint8_t> plein = slotPlein();
    auto j = charge(plein);
    EXPECT_EQ(jeu.getZone(), 48);
    EXPECT_EQ(j->getX(), 640);
    EXPECT_EQ(j->getY(), 480);
    EXPECT_EQ(j->getDirection(), W);
    EXPECT_EQ(j->getXDep(), 640);
    EXPECT_EQ(j->getYDep(), 480);
    EXPECT_EQ(j->getDirDep(), W);
    // Moves the hero away first, so that the 640 read below can only come from the stored entry
    // point.
    j->setX(0);
    j->restoreSemiEmpl();
    EXPECT_EQ(j->getX(), 640);
    EXPECT_TRUE(j->isLapin());
    EXPECT_TRUE(j->getVael());

    // Each getter against the int stored at its offset.
    struct Champ {
        size_t at;
        std::function<int(const Joueur&)> get;
    };
    // Wraps a getter without arguments in a callable taking the hero, so plain getters and indexed
    // lambdas fit in the same table.
    auto f = [](int (Joueur::*g)() const) { return [g](const Joueur& x) { return (x.*g)(); }; };
    // Array entries are probed mostly at both ends, and two-index arrays at their four corners.
    // The corners tell swapped indexes apart: getCle(14, 0) must give 1491 and getCle(0, 3) must
    // give 1522.
    const Champ champs[] = {
        {VIE, f(&Joueur::getVie)},
        {VIEMAX, f(&Joueur::getVieMax)},
        {MAGIE, f(&Joueur::getMagie)},
        {MAGIEMAX, f(&Joueur::getMagieMax)},
        {FLECHE, f(&Joueur::getFleche)},
        {BOMBE, f(&Joueur::getBombe)},
        {FLECHEMAX, f(&Joueur::getFlecheMax)},
        {BOMBEMAX, f(&Joueur::getBombeMax)},
        {RUBIS, f(&Joueur::getRubis)},
        {PIECE, f(&Joueur::getPiece)},
        {MORKAN, f(&Joueur::getMorkan)},
        {RUBISMAX, f(&Joueur::getRubisMax)},
        {PIECEMAX, f(&Joueur::getPieceMax)},
        {MORKANMAX, f(&Joueur::getMorkanMax)},
        {BOUCLIER, f(&Joueur::getBouclier)},
        {TUNIQUE, f(&Joueur::getTunique)},
        {EPEE, f(&Joueur::getEpee)},
        {MORT, f(&Joueur::getMort)},
        {BOOSTVIE, f(&Joueur::getBoostVie)},
        {BOOSTVIE + 4, f(&Joueur::getBoostMagie)},
        {BOOSTVIE + 8, f(&Joueur::getBoostRubis)},
        {BOOSTVIE + 12, f(&Joueur::getBoostPiece)},
        {BOOSTMORKAN, f(&Joueur::getBoostMorkan)},
        {AVANCEMENT, f(&Joueur::getAvancement)},
        {TUTORIEL, f(&Joueur::getTutoriel)},
        {GEMME, [](const Joueur& x) { return x.getGemme(); }},
        {POSBARQUE, f(&Joueur::getPosBarqueOld)},
        {POSBARQUE, f(&Joueur::getPosBarque)},
        {POSWAGON, f(&Joueur::getPosWagonOld)},
        {POSWAGON, f(&Joueur::getPosWagon)},
        {POSRAILS, f(&Joueur::getPosRails)},
        {CAFEPAYE, f(&Joueur::getCafePaye)},
        {LOUPS, f(&Joueur::nbLoups)},
        {COEUR, [](const Joueur& x) { return x.getCoeur(0); }},
        {COEUR + 4 * 28, [](const Joueur& x) { return x.getCoeur(28); }},
        {GEMMES, [](const Joueur& x) { return x.getGemme(0); }},
        {GEMMES + 4 * 199, [](const Joueur& x) { return x.getGemme(199); }},
        {MELODIE + 8, [](const Joueur& x) { return x.getMelodie(2); }},
        {OBJETS, [](const Joueur& x) { return x.hasObjet(0); }},
        {OBJETS + 4 * 34, [](const Joueur& x) { return x.hasObjet(34); }},
        {BOUTEILLE, [](const Joueur& x) { return x.hasBouteille(0); }},
        {BOUTEILLE + 12, [](const Joueur& x) { return x.hasBouteille(3); }},
        {ENNEMI + 4, [](const Joueur& x) { return x.getEnnemi(1); }},
        {ENNEMI + 4 * 149, [](const Joueur& x) { return x.getEnnemi(149); }},
        {POISSON, [](const Joueur& x) { return x.getPoisson(0); }},
        {POISSON + 4 * 29, [](const Joueur& x) { return x.getPoisson(29); }},
        {TROC, [](const Joueur& x) { return x.getTroc(0); }},
        {TROC + 4 * 15, [](const Joueur& x) { return x.getTroc(15); }},
        {cleAt(0, 0), [](const Joueur& x) { return x.getCle(0, 0); }},
        {cleAt(14, 0), [](const Joueur& x) { return x.getCle(14, 0); }},
        {cleAt(0, 3), [](const Joueur& x) { return x.getCle(0, 3); }},
        {cleAt(14, 3), [](const Joueur& x) { return x.getCle(14, 3); }},
        {coffreAt(0, 0), [](const Joueur& x) { return x.getCoffre(0, 0); }},
        {coffreAt(15, 0), [](const Joueur& x) { return x.getCoffre(15, 0); }},
        {coffreAt(0, 63), [](const Joueur& x) { return x.getCoffre(0, 63); }},
        {coffreAt(15, 63), [](const Joueur& x) { return x.getCoffre(15, 63); }},
    };
    for (const Champ& c : champs)
        EXPECT_EQ(c.get(*j), get32(plein, c.at)) << "offset " << c.at;
    // The seven stored ints are added up, not counted: they run from 1229 to 1235, so the expected
    // result is 8624 and not 7.
    int cristaux = 0;
    for (int i = 0; i < 7; i++)
        cristaux += get32(plein, CRISTAL + 4 * i);
    EXPECT_EQ(j->nbCristaux(), cristaux);

    // Record 3 is the int 256 on disk because its byte 1 repeats cell 4, yet cell 3 must read as
    // 0. The cell is byte 0 alone, not the whole int.
    EXPECT_EQ(j->getExplore(0, 0, 4), 1);
    EXPECT_EQ(j->getExplore(0, 0, 3), 0);
    EXPECT_EQ(j->getExplore(14, 19, 19), 1);
    // The shield counts for its level, 3, and the tunic for its level less one, 2 - 1 = 1. Object
    // 34 adds its stored amount, 1276 here.
    EXPECT_EQ(j->getDefense(), 3 + 1 + j->hasObjet(34) + 3);
    EXPECT_EQ(j->getTemps(0), 1234 % 60);
    EXPECT_EQ(j->getTemps(1), 1234 / 60);
}

TEST_F(JoueurSaveTest, RoundTripThroughSetters) {
    {
        // The inner block ends the first hero before the second is built, so the values can only
        // reach the second through the file. Maximums are raised before the amounts, since 17 is
        // above the new-game VIEMAX of 6.
        Joueur a(&jeu, 2);
        a.setVieMax(30);
        a.setVie(17);
        a.setMagieMax(64);
        a.setMagie(10);
        a.setFlecheMax(70);
        a.setFleche(33);
        a.setRubisMax(99);
        a.setRubis(50);
        // A pending gain is cut to the room left: with 50 held out of 99, asking for 60 leaves 49
        // pending.
        a.setBoostRubis(60);
        a.setEpee(3);
        a.setTunique(3);
        a.setBouclier(2);
        a.setAvancement(12);
        a.trouveMedaillon(1);
        a.setMelodie(2, 1);
        a.setTroc(15, 99);
        a.payeCafe();
        a.setPosRails(1);
        jeu.setZone(130);
        a.save();
    }
    // Puts the zone back so that finding 130 afterwards proves it came from the slot.
    jeu.setZone(79);
    Joueur b(&jeu, 2);
    EXPECT_TRUE(b.getLoader());
    EXPECT_EQ(jeu.getZone(), 130);
    EXPECT_EQ(b.getVieMax(), 30);
    EXPECT_EQ(b.getVie(), 17);
    EXPECT_EQ(b.getMagie(), 10);
    EXPECT_EQ(b.getFleche(), 33);
    EXPECT_EQ(b.getBoostRubis(), 49);
    EXPECT_EQ(b.getEpee(), 3);
    EXPECT_EQ(b.getBouclier(), 2);
    EXPECT_EQ(b.getDefense(), 2 + 2);
    EXPECT_EQ(b.hasMedaillon(1), 1);
    EXPECT_EQ(b.hasMelodie(2), 1);
    EXPECT_EQ(b.getTroc(15), 99);
    EXPECT_EQ(b.getCafePaye(), 0);
    EXPECT_EQ(b.getCafe(), -1); // not saved
    EXPECT_EQ(b.getPosRails(), 1);
}

TEST_F(JoueurSaveTest, SlotsAreSeparateFiles) {
    Joueur(&jeu, 3).save();
    EXPECT_TRUE(dir.exists("data/save/tdm3.dat"));
    EXPECT_FALSE(dir.exists(SLOT1));
    EXPECT_FALSE(Joueur(&jeu, 1).getLoader());
}

TEST_F(JoueurSaveTest, UnwritableSlotSaysWhyInOneLine) {
    // A plain file takes the place of the save folder, so the slot path runs through something
    // that is not a directory and cannot be created.
    std::filesystem::remove_all("data/save");
    dir.write("data/save", std::string("not a folder"));
    Joueur j(&jeu, 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(j.save());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "could not save data/save/tdm1.dat: Not a directory\n");
    // The 12 characters of the blocking file are still there: a failed save must not remove or
    // overwrite what stands in its way.
    EXPECT_EQ(dir.read("data/save").size(), 12u);
    std::filesystem::remove("data/save");
    // The folder no longer exists at this point, so save has to create it as well as the slot. The
    // same hero can save again after a failure.
    EXPECT_TRUE(j.save());
    EXPECT_EQ(dir.read(SLOT1).size(), TAILLE);
}

TEST_F(JoueurSaveTest, PlayTimeSavedAndCapped) {
    std::vector<uint8_t> b = slotPlein();
    // Ten seconds below 360000, or 100 hours. The cap is 359999 = 99 * 3600 + 59 * 60 + 59, so the
    // clock display stops at 99:59:59 and later time adds nothing, in the getters as in the saved
    // file.
    put32(b, TEMPS, 359990);
    auto j = charge(b);
    fakeClock().advance(10 * 1000);
    EXPECT_EQ(j->getTemps(2), 99);
    EXPECT_EQ(j->getTemps(1), 59);
    EXPECT_EQ(j->getTemps(0), 59);
    fakeClock().advance(3600 * 1000);
    EXPECT_EQ(j->getTemps(0), 59);
    j->save();
    EXPECT_EQ(get32(dir.read(SLOT1), TEMPS), 359999);
}

// The load resets entry (15, 28) when the saved zone is 154. The same slot with zone 153 keeps its
// 1, which ties the reset to the zone.
TEST_F(JoueurSaveTest, EventFlagClearedInZone154) {
    std::vector<uint8_t> b = slotPlein();
    put32(b, coffreAt(15, 28), 1);
    put32(b, ZONE, 154);
    EXPECT_EQ(charge(b)->getCoffre(15, 28), 0);
    put32(b, ZONE, 153);
    EXPECT_EQ(charge(b)->getCoffre(15, 28), 1);
}

// Values outside their range go to the nearest limit and not to a default: zone 9999 becomes 155
// and VIEMAX 1000 becomes 40. The lower limit is not always 0, as MAGIEMAX rises to 32 and TUNIQUE
// to 1.
TEST_F(JoueurSaveTest, IndexFieldsClampedOnLoad) {
    std::vector<uint8_t> b = slotPlein();
    put32(b, ZONE, 9999);
    put32(b, DIRDEP, -7);
    put32(b, VIEMAX, 1000);
    put32(b, MAGIEMAX, 0);
    put32(b, RUBISMAX, -50);
    put32(b, MORKANMAX, 5000);
    put32(b, BOUCLIER, 99);
    put32(b, TUNIQUE, 0);
    put32(b, EPEE, -3);
    put32(b, BOUTEILLE, 17);
    put32(b, BOUTEILLE + 4, -2);
    put32(b, VIE, 5000); // not an index: taken as it is
    auto j = charge(b);
    EXPECT_EQ(jeu.getZone(), 155);
    EXPECT_EQ(j->getDirection(), N);
    EXPECT_EQ(j->getVieMax(), 40);
    EXPECT_EQ(j->getMagieMax(), 32);
    EXPECT_EQ(j->getRubisMax(), 0);
    EXPECT_EQ(j->getMorkanMax(), 999);
    EXPECT_EQ(j->getBouclier(), 4);
    EXPECT_EQ(j->getTunique(), 1);
    EXPECT_EQ(j->getEpee(), 0);
    EXPECT_EQ(j->hasBouteille(0), 4);
    EXPECT_EQ(j->hasBouteille(1), 0);
    EXPECT_EQ(j->getVie(), 5000);
}

TEST_F(JoueurSaveTest, ShortFileKeepsDefaultsPastItsEnd) {
    const std::vector<uint8_t> plein = slotPlein();
    struct Cas {
        size_t longueur;
        bool zoneLue, xLu, lapinLu, vaelLu, soldeLu, trocLu, dernierExplore;
    };
    // A field counts as read once its last byte is in the file. ZONE covers bytes 4 to 7, so
    // length 7 leaves it out and length 8 takes it in; SOLDE, at 122 to 125, needs 126. At TAILLE
    // - 1 the last explored record lacks its fourth byte and is dropped, though the cell itself is
    // byte 0.
    const Cas cas[] = {
        {0, false, false, false, false, false, false, false},
        {7, false, false, false, false, false, false, false},
        {8, true, false, false, false, false, false, false},
        {11, true, false, false, false, false, false, false},
        {121, true, true, true, false, false, false, false},
        {125, true, true, true, true, false, false, false},
        {126, true, true, true, true, true, false, false},
        {2000, true, true, true, true, true, false, false},
        {TAILLE - 1, true, true, true, true, true, true, false},
        {TAILLE, true, true, true, true, true, true, true},
    };
    for (const Cas& c : cas) {
        // A slot too short to hold a zone leaves the zone of jeu alone, so it is reset to keep
        // each row independent of the one before.
        jeu.setZone(79);
        std::vector<uint8_t> b(plein.begin(), plein.begin() + c.longueur);
        auto j = charge(b);
        SCOPED_TRACE(c.longueur);
        // An empty file still counts as a loaded slot, unlike a missing one.
        EXPECT_TRUE(j->getLoader());
        EXPECT_EQ(jeu.getZone(), c.zoneLue ? 48 : 79);
        EXPECT_EQ(j->getX(), c.xLu ? 640 : 112);
        EXPECT_EQ(j->getXDep(), j->getX());
        EXPECT_EQ(j->isLapin(), c.lapinLu);
        EXPECT_EQ(j->getVael(), c.vaelLu);
        // What is owed is 40 per enemy less the amount stored at SOLDE, which is 80 in the full
        // slot and 0 when the file ends before it.
        EXPECT_EQ(j->getSolde(), c.soldeLu ? 40 * j->nbEnnemis() - 80 : 40 * j->nbEnnemis());
        EXPECT_EQ(j->getTroc(15), c.trocLu ? get32(plein, TROC + 60) : -1);
        EXPECT_EQ(j->getExplore(14, 19, 19), c.dernierExplore ? plein[exploreAt(14, 19, 19)] : 0);
        j->save(); // the game built from it goes on
        EXPECT_EQ(dir.read(SLOT1).size(), TAILLE);
    }
}

TEST_F(JoueurSaveTest, NothingPastTheFormatIsRead) {
    // Bytes past the format are ignored, however many.
    std::vector<uint8_t> long_ = slotPlein();
    long_.resize(TAILLE + 1000000, 0xFF);
    auto j = charge(long_);
    EXPECT_TRUE(j->getLoader());
    j->save();
    EXPECT_EQ(dir.read(SLOT1), slotPlein());
    // A slot without an end loads as a slot of zeros, and the load ends.
    std::filesystem::remove(SLOT1);
    // Reading this device gives zeros with no end of file, so a load that reads until the end
    // would not return. It has to stop by size.
    std::filesystem::create_symlink("/dev/zero", SLOT1);
    auto zero = std::make_unique<Joueur>(&jeu, 1);
    EXPECT_TRUE(zero->getLoader());
    EXPECT_EQ(zero->getVieMax(), 6); // clamped up from 0
}

TEST_F(JoueurSaveTest, RandomBytesLoadSafely) {
    for (int essai = 0; essai < 40; essai++) {
        // The first 20 rounds use the exact size so that the whole format gets random values, the
        // other 20 a length from 0 to TAILLE + 199.
        size_t n = essai < 20 ? TAILLE : size_t(randomDraw() % (TAILLE + 200));
        std::vector<uint8_t> b(n);
        for (uint8_t& o : b)
            o = uint8_t(randomDraw());
        auto j = charge(b);
        SCOPED_TRACE(essai);
        // Also holds for rounds too short to contain a zone, because the value left by the round
        // before is already within 1 to 155.
        EXPECT_GE(jeu.getZone(), 1);
        EXPECT_LE(jeu.getZone(), 155);
        EXPECT_GE(j->getTunique(), 1);
        EXPECT_LE(j->getTunique(), 4);
        EXPECT_LE(j->getEpee(), 5);
        EXPECT_LE(j->getBouclier(), 4);
        EXPECT_LE(int(j->getDirection()), 3);
        EXPECT_LE(j->getMagieMax(), 64);
        // Sums and pending amounts over hostile values stay defined.
        j->getSolde();
        j->nbQuarts();
        j->getTemps(0);
        j->setBoostRubis(5);
        j->setCoeur(20);
        j->paye();
        j->calculDef();
        j->save();
    }
}

// Values no game writes, each alone in a whole slot: the slot is saved back as
// it was read, and the game built from it holds the hero's position inside the
// box play can carry and draws play, the status bar and the pause menu over
// every slot of its grid.
TEST_F(JoueurSaveTest, HostileValuesPlayAndSaveBackAsRead) {
    const struct {
        size_t at;
        int32_t v;
    } cases[] = {
        {XDEP, INT32_MIN},
        {XDEP, INT32_MAX},
        {YDEP, -1000000000},
        {YDEP, INT32_MAX},
        {VIE, 930000000},
        {VIE, INT32_MIN},
        {OBJETS + 4 * 15, INT32_MAX},
        {OBJETS + 4 * 17, INT32_MAX},
        {OBJETS + 4 * 20, INT32_MIN},
        {OBJETS + 4 * 18, 1000000},
        {RUBIS, INT32_MAX},
        {MAGIE, INT32_MIN},
        {FLECHE, INT32_MIN},
        {BOOSTVIE, INT32_MAX},
        {MORT, INT32_MAX},
    };
    // An in-memory surface is enough for drawing, with no window. Zero masks let SDL choose the
    // default pixel layout for 32 bits.
    SDL_Surface* ecran = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.at << " value " << c.v);
        std::vector<uint8_t> b = slotPlein();
        put32(b, c.at, c.v);
        dir.write(SLOT1, b);
        // Built without a game, the hero must still give back every byte, including the zone and a
        // position far outside the box. The bounds checked below apply to the hero that init
        // builds from the same file.
        EXPECT_EQ(Joueur(nullptr, 1).octetsSlot(), b);
        jeu.init(1);
        Joueur* j = jeu.getJoueur();
        ASSERT_NE(j, nullptr);
        EXPECT_LE(std::abs(j->getX()), Joueur::POSITION_MAX);
        EXPECT_LE(std::abs(j->getY()), Joueur::POSITION_MAX);
        EXPECT_EQ(j->getXDep(), j->getX());
        jeu.draw(ecran);
        jeu.setMenu(true);
        for (int s = 0; s < 16; s++) {
            // Selects the slot before drawing, so the menu is drawn once with each of the 16 slots
            // as the current one.
            j->setObjet(s);
            jeu.draw(ecran);
            Menu::contenuSlot(*j, s, true);
        }
        jeu.setMenu(false);
    }
    SDL_FreeSurface(ecran);
}

TEST_F(JoueurSaveTest, BountyRemainderStaysOwed) {
    jeu.setZone(5);
    Joueur(&jeu, 1).save();
    std::vector<uint8_t> b = dir.read(SLOT1);
    // One enemy is worth 40, of which 37 are already settled, so 3 remain. That is too little for
    // a payment: paye leaves no pending coins and the 3 are still owed afterwards.
    put32(b, ENNEMI + 4, 1);
    put32(b, SOLDE, 37);
    put32(b, PIECEMAX, 999);
    auto j = charge(b);
    EXPECT_EQ(j->getSolde(), 3);
    j->paye();
    EXPECT_EQ(j->getBoostPiece(), 0);
    EXPECT_EQ(j->getSolde(), 3);
}

TEST_F(JoueurSaveTest, GameStartsAtTheSavedEntryPoint) {
    std::vector<uint8_t> b = slotPlein();
    put32(b, ZONE, 20);
    dir.write(SLOT1, b);
    jeu.init(1);
    ASSERT_NE(jeu.getJoueur(), nullptr);
    EXPECT_EQ(jeu.getZone(), 20);
    EXPECT_EQ(jeu.getJoueur()->getX(), 640);
    EXPECT_EQ(jeu.getJoueur()->getY(), 480);
    EXPECT_EQ(jeu.getJoueur()->getDirection(), W);
    // The earlier init left zone 20 in the same Jeu, so reaching 79 shows that a new game sets the
    // zone itself.
    jeu.init(2); // a missing slot is a new game in the start zone
    EXPECT_EQ(jeu.getZone(), 79);
    EXPECT_FALSE(jeu.getJoueur()->getLoader());
}

TEST_F(JoueurSaveTest, GameStartsFromAShortOrHostileSlot) {
    const std::vector<uint8_t> plein = slotPlein();
    std::vector<uint8_t> hasard(TAILLE);
    for (uint8_t& o : hasard)
        o = uint8_t(randomDraw());
    const std::vector<uint8_t> slots[] = {
        {},
        std::vector<uint8_t>(plein.begin(), plein.begin() + 10),
        std::vector<uint8_t>(plein.begin(), plein.begin() + 2000),
        hasard,
    };
    for (const std::vector<uint8_t>& b : slots) {
        SCOPED_TRACE(b.size());
        dir.write(SLOT1, b);
        jeu.init(1);
        ASSERT_NE(jeu.getJoueur(), nullptr);
        ASSERT_NE(jeu.getMonde(), nullptr);
        EXPECT_TRUE(jeu.getJoueur()->getLoader());
        EXPECT_GE(jeu.getZone(), 1);
        EXPECT_LE(jeu.getZone(), 155);
        EXPECT_EQ(jeu.getJoueur()->getXDep(), jeu.getJoueur()->getX());
    }
}

TEST_F(JoueurSaveTest, DetachedHeroLeavesTheGameAlone) {
    dir.write(SLOT1, slotPlein());
    jeu.setZone(12);
    {
        // A hero without a game still loads its own fields but has no zone to change. The calls
        // that follow fill and empty its life, mark an enemy and pay, and must all work with the
        // null game pointer.
        Joueur apercu(nullptr, 1);
        EXPECT_TRUE(apercu.getLoader());
        EXPECT_EQ(apercu.getVieMax(), 20);
        apercu.setVie(apercu.getVieMax());
        apercu.setVie(0);
        apercu.setEnnemi(3);
        apercu.paye();
    }
    EXPECT_EQ(jeu.getZone(), 12);
    // The temporary is destroyed at once, but its load has already moved the zone. The same slot
    // read with a game attached gives 48, so the 12 above was due to the null pointer.
    Joueur(&jeu, 1);
    EXPECT_EQ(jeu.getZone(), 48);
}

} // namespace
