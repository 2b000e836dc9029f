// The run folders as the build lays them out: brenmoor reads this program's
// ranks through "../cdr", tidemere through "../Seliane Corrindel"; both skip
// the first three words and take the next three.
#include "Audio.h"
#include "BinaryFile.h"
#include "Jeu.h"
#include "Keyboard.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(RunFolder, TheSiblingsNamesLeadToThisProgramsFolder) {
    const fs::path run = fs::path(CALDRITH_RUN_DIR).parent_path();
    for (const char* nom : {"cdr", "Seliane Corrindel"})
        EXPECT_EQ(fs::canonical(run / nom), fs::canonical(CALDRITH_RUN_DIR)) << nom;
}

TEST(RunFolder, TheRanksThisProgramWritesAreWhereTheSiblingsReadThem) {
    const fs::path run = fs::path(CALDRITH_RUN_DIR).parent_path();
    const fs::path fichier = fs::path(CALDRITH_RUN_DIR) / "data" / "save" / "system.dat";
    if (fs::exists(fichier)) GTEST_SKIP() << "caldrith's own system file is there: left alone";
    const fs::path avant = fs::current_path();
    fs::current_path(CALDRITH_RUN_DIR);
    {
        Audio audio;
        Jeu jeu(&audio);
        Keyboard kb(&jeu, nullptr, nullptr, nullptr, 2);
        kb.setTemps(6000);
        kb.setRang(0);
        kb.setRang(2);
        kb.saveP();
    }
    // As each sibling opens it, from its own run folder.
    const struct {
        const char* dossier;
        const char* chemin;
    } lecteurs[] = {{"brenmoor", "../cdr/data/save/system.dat"},
                    {"tidemere", "../Seliane Corrindel/data/save/system.dat"}};
    for (const auto& l : lecteurs) {
        fs::current_path(run / l.dossier);
        std::vector<uint8_t> octets;
        ASSERT_TRUE(readWholeFile(l.chemin, octets)) << l.dossier;
        BinaryReader r(octets);
        ASSERT_TRUE(r.skip(12));
        int rang[3] = {-1, -1, -1};
        for (int& v : rang)
            ASSERT_TRUE(r.getInt32(v));
        EXPECT_EQ(rang[0], 1) << l.dossier;
        EXPECT_EQ(rang[1], 0) << l.dossier;
        EXPECT_EQ(rang[2], 1) << l.dossier;
    }
    fs::current_path(avant);
    fs::remove(fichier);
}
