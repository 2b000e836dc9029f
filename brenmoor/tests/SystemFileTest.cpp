/*
 * Checks the 24-byte system file as six 32-bit words: two volumes, the best time and ranks 3 to 5.
 * Building the world reads it, along with the sibling game's file, which supplies ranks 0 to 2,
 * and saveP writes it back. A world made with false waits for build(), so a test can put files in
 * place first.
 */
#include "BrenmoorWorld.h"
#include "Generique.h"

#include <gtest/gtest.h>

namespace {

const char* const kPropre = "brenmoor/data/save/system.dat";
const char* const kVoisin = "cdr/data/save/system.dat";

} // namespace

TEST(SystemFile, DefaultsWhenMissingAndNothingWritten) {
    BrenmoorWorld w;
    EXPECT_EQ(w.audio.getVolume(), 32);
    EXPECT_EQ(w.audio.getVolson(), 32);
    EXPECT_EQ(w.keyboard->getTemps(), 0);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(w.keyboard->getRang(i), 0) << i;
    EXPECT_FALSE(w.dir.exists(kPropre));
}

// Ranks 3 and 5 end up in words 3 and 5, with 0 for the unset rank 4; ranks 0 to 2 have no word in
// the image.
TEST(SystemFile, TwentyFourBytesRoundTrip) {
    std::vector<uint8_t> ecrit;
    {
        BrenmoorWorld w;
        w.audio.setVolume(40);
        w.audio.setVolson(0);
        w.keyboard->setTemps(25199);
        w.keyboard->setRang(3);
        w.keyboard->setRang(5);
        w.keyboard->saveP();
        ecrit = w.dir.read(kPropre);
        EXPECT_EQ(ecrit, int32Image({40, 0, 25199, 1, 0, 1}));

        BrenmoorWorld relu(false);
        relu.dir.write(kPropre, ecrit);
        relu.build();
        EXPECT_EQ(relu.audio.getVolume(), 40);
        EXPECT_EQ(relu.audio.getVolson(), 0);
        EXPECT_EQ(relu.keyboard->getTemps(), 25199);
        const int attendus[6] = {0, 0, 0, 1, 0, 1};
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(relu.keyboard->getRang(i), attendus[i]) << i;
        // Saving what was just loaded must give back the same bytes, so a load followed by a save
        // loses nothing.
        relu.keyboard->saveP();
        EXPECT_EQ(relu.dir.read(kPropre), ecrit);
    }
}

// The sibling's last three words, 0, 1, 1, become ranks 0 to 2, while 1, 0, 0 from the game's own
// file become ranks 3 to 5. A save then changes just the word of rank 4.
TEST(SystemFile, TheSiblingsRanksLandInZeroToTwoAndItsFileIsNeverWritten) {
    BrenmoorWorld w(false);
    const std::vector<uint8_t> voisin = int32Image({8, 16, 999, 0, 1, 1});
    w.dir.write(kVoisin, voisin);
    w.dir.write(kPropre, int32Image({24, 48, 7, 1, 0, 0}));
    w.build();
    const int attendus[6] = {0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(w.keyboard->getRang(i), attendus[i]) << i;
    EXPECT_EQ(w.audio.getVolume(), 24); // the sibling's volumes and time are not taken
    EXPECT_EQ(w.keyboard->getTemps(), 7);
    w.keyboard->setRang(4);
    w.keyboard->saveP();
    EXPECT_EQ(w.dir.read(kPropre), int32Image({24, 48, 7, 1, 1, 0}));
    EXPECT_EQ(w.dir.read(kVoisin), voisin);
}

TEST(SystemFile, ShortOrOutOfRangeFiles) {
    const struct {
        std::vector<uint8_t> fichier;
        int volume, volson, temps, rang5;
    } cases[] = {
        {int32Image({16}), 16, 32, 0, 0},                       // one word: the rest keep their defaults
        {{8, 0, 0, 0, 9, 0}, 8, 32, 0, 0},                // a half word is not read
        {int32Image({-8, 200, 3, 0, 0, 1}), 0, 64, 3, 1},       // volumes kept in 0..64
        {int32Image({8, 8, 1, 0, 0, 1, 77, 77}), 8, 8, 1, 1},   // bytes past 24 are ignored
    };
    for (const auto& c : cases) {
        BrenmoorWorld w(false);
        w.dir.write(kPropre, c.fichier);
        w.build();
        EXPECT_EQ(w.audio.getVolume(), c.volume);
        EXPECT_EQ(w.audio.getVolson(), c.volson);
        EXPECT_EQ(w.keyboard->getTemps(), c.temps);
        EXPECT_EQ(w.keyboard->getRang(5), c.rang5);
    }
}

TEST(SystemFile, ABestTimePastThePlayClocksCapIsKeptAsReadAndShownAsItsLargest) {
    // 359999 seconds is 99 * 3600 + 59 * 60 + 59, the largest time the display holds; one second
    // more would need a third hour digit.
    for (int temps : {359999, 360000, 2000000000}) {
        BrenmoorWorld w(false);
        w.dir.write(kPropre, int32Image({32, 32, temps, 0, 0, 0}));
        w.build();
        EXPECT_EQ(w.keyboard->getTemps(), temps);
        EXPECT_EQ(Generique::meilleurTemps(w.keyboard->getTemps()), "99:59:59") << temps;
        w.keyboard->saveP();
        EXPECT_EQ(w.dir.read(kPropre), int32Image({32, 32, temps, 0, 0, 0}));
    }
}
