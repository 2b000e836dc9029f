/*
 * Exercises loading and saving of system.dat, which holds six little-endian 32-bit integers: two
 * volumes, the getTemps() value and three rank flags. A test lays its files in a temporary folder,
 * then world.build() makes the keyboard, which reads them; results are checked through the
 * keyboard, the audio object and the file bytes. Files must therefore be in place before build().
 * Two sibling folders supply ranks 0 to 5, while our own file holds ranks 6 to 8.
 */
#include "BinaryFile.h"
#include "KeyboardTestWorld.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::vector<uint8_t> ints(std::initializer_list<int32_t> v) {
    return int32Image(v);
}

const char* const kFile = "data/save/system.dat";

class SystemFile : public testing::Test {
  protected:
    KeyboardWorld world{false};
    // Dereferences world.keyboard, so a test calls world.build() before using it.
    Keyboard& kb() { return *world.keyboard; }
};

TEST_F(SystemFile, ReadAtStart) {
    world.dir.write(kFile, ints({40, 16, 3600, 1, 0, 1}));
    world.build();
    EXPECT_EQ(world.audio.getVolume(), 40);
    EXPECT_EQ(world.audio.getVolson(), 16);
    EXPECT_EQ(kb().getTemps(), 3600);
    EXPECT_EQ(kb().getRang(6), 1);
    EXPECT_EQ(kb().getRang(7), 0);
    EXPECT_EQ(kb().getRang(8), 1);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(kb().getRang(i), 0);
}

TEST_F(SystemFile, WrittenAsSixLittleEndianInts) {
    world.build();
    world.audio.setVolume(24);
    world.audio.setVolson(64);
    // Four different bytes make the byte order visible: the file must hold 4, 3, 2, 1.
    kb().setTemps(0x01020304);
    kb().setRang(7);
    kb().saveP();
    std::vector<uint8_t> want = {24, 0, 0, 0, 64, 0, 0, 0, 4, 3, 2, 1,
                                 0,  0, 0, 0, 1,  0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(world.dir.read(kFile), want);

    // And back.
    world.audio.setVolume(0);
    // The audio object outlives the rebuilt keyboard, so without zeroing the volumes the next
    // checks would pass even if nothing were read.
    world.audio.setVolson(0);
    world.build();
    EXPECT_EQ(world.audio.getVolume(), 24);
    EXPECT_EQ(world.audio.getVolson(), 64);
    EXPECT_EQ(kb().getTemps(), 0x01020304);
    EXPECT_EQ(kb().getRang(7), 1);
}

TEST_F(SystemFile, ShortOrOddFilesKeepDefaults) {
    struct Case {
        std::vector<uint8_t> bytes;
        int volume, volson, temps, rang8;
    } cases[] = {
        {{}, 32, 32, 0, 0},
        {{8, 0, 0}, 32, 32, 0, 0},                          // not one whole int
        {ints({48}), 48, 32, 0, 0},                         // the music volume only
        {ints({48, 8, 77, 1, 1}), 48, 8, 77, 0},            // the last flag is missing
        {ints({-5, 1000, 9, 0, 0, 1}), 0, 64, 9, 1},        // volumes clamped
        {ints({16, 16, 5, 0, 0, 1, 99, 99}), 16, 16, 5, 1}, // longer: the rest ignored
    };
    for (const Case& c : cases) {
        // The volumes survive from one case to the next; resetting them to 32 gives each case the
        // same defaults to keep.
        world.audio.setVolume(32);
        world.audio.setVolson(32);
        world.dir.write(kFile, c.bytes);
        world.build();
        EXPECT_EQ(world.audio.getVolume(), c.volume) << c.bytes.size();
        EXPECT_EQ(world.audio.getVolson(), c.volson) << c.bytes.size();
        EXPECT_EQ(kb().getTemps(), c.temps) << c.bytes.size();
        EXPECT_EQ(kb().getRang(8), c.rang8) << c.bytes.size();
    }
}

TEST_F(SystemFile, SiblingFlagsLandInTheirRanks) {
    // The temporary folder's parent holds the sibling programs' folders.
    world.dir.write("game/data/save/.keep", "");
    std::string own = world.dir.path() + "/game";
    // Siblings are looked up beside the current folder, so the test has to run from inside game.
    ASSERT_EQ(chdir(own.c_str()), 0);
    world.dir.write("Seliane Corrindel/data/save/system.dat", ints({1, 2, 3, 1, 0, 1}));
    world.dir.write("Seliane Bastovel/data/save/system.dat", ints({9, 9, 9, 0, 1, 1}));
    world.build();
    // The first sibling's flags 1, 0, 1 fill ranks 0 to 2, the second's 0, 1, 1 fill ranks 3 to 5,
    // and our own ranks stay 0.
    int want[9] = {1, 0, 1, 0, 1, 1, 0, 0, 0};
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(kb().getRang(i), want[i]) << i;
    EXPECT_EQ(world.audio.getVolume(), 32); // the siblings' volumes are not ours
    EXPECT_EQ(kb().getTemps(), 0);

    // Erasing the records keeps what the siblings hold and never writes their files.
    kb().setRang(6);
    kb().setTemps(500);
    kb().setMode(16);
    Uint8* keys = kb().getKeyState();
    keys[SDLK_RETURN] = 1; // on "yes"
    kb().pollKeys(keys);
    EXPECT_EQ(kb().getMode(), 15);
    EXPECT_EQ(kb().getTemps(), 0);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(kb().getRang(i), want[i]) << i;
    EXPECT_EQ(world.dir.read("game/data/save/system.dat"), ints({32, 32, 0, 0, 0, 0}));
    EXPECT_EQ(world.dir.read("Seliane Bastovel/data/save/system.dat"), ints({9, 9, 9, 0, 1, 1}));
}

TEST_F(SystemFile, ShortSiblingFileKeepsItsMissingFlags) {
    world.dir.write("game/data/save/.keep", "");
    std::string own = world.dir.path() + "/game";
    ASSERT_EQ(chdir(own.c_str()), 0);
    // Five integers carry two flags, so rank 2 stays 0; the second sibling's two integers carry
    // none.
    world.dir.write("Seliane Corrindel/data/save/system.dat", ints({1, 2, 3, 1, 1}));
    world.dir.write("Seliane Bastovel/data/save/system.dat", ints({1, 2}));
    world.build();
    int want[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(kb().getRang(i), want[i]) << i;
}

TEST_F(SystemFile, WritingCreatesTheSaveFolder) {
    world.build();
    // saveP() has to recreate the folder before writing its six integers, 24 bytes.
    ASSERT_EQ(system(("rm -rf '" + world.dir.path() + "/data/save'").c_str()), 0);
    kb().saveP();
    EXPECT_EQ(world.dir.read(kFile).size(), 24u);
}

} // namespace
