// The run folders as the build lays them out: this program reads the third
// program's ranks through "../cdr", and the first reads this program's through
// "../Seliane Bastovel".
#include "Audio.h"
#include "BinaryFile.h"
#include "Jeu.h"
#include "Keyboard.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(RunFolder, SiblingNamesLeadToTheProgramsFolders) {
    const fs::path run = fs::path(BRENMOOR_RUN_DIR).parent_path();
    EXPECT_EQ(fs::canonical(run / "Seliane Bastovel"), fs::canonical(BRENMOOR_RUN_DIR));
    EXPECT_EQ(fs::read_symlink(run / "cdr"), fs::path("caldrith"));
}

TEST(RunFolder, TheThirdProgramsRanksAreReadThroughItsLink) {
    const fs::path run = fs::path(BRENMOOR_RUN_DIR).parent_path();
    const fs::path fichier = run / "caldrith" / "data" / "save" / "system.dat";
    if (fs::exists(fichier)) GTEST_SKIP() << "caldrith's own system file is there: left alone";
    BinaryWriter w;
    for (int32_t v : {32, 32, 0, 1, 0, 1})
        w.putInt32(v);
    ASSERT_TRUE(writeFileAtomically(fichier.string(), w.bytes()));
    const fs::path avant = fs::current_path();
    fs::current_path(BRENMOOR_RUN_DIR);
    {
        Audio audio;
        Jeu jeu(&audio);
        Keyboard kb(&jeu, nullptr, nullptr, nullptr, 2);
        EXPECT_EQ(kb.getRang(0), 1);
        EXPECT_EQ(kb.getRang(1), 0);
        EXPECT_EQ(kb.getRang(2), 1);
    }
    fs::current_path(avant);
    fs::remove(fichier);
}
