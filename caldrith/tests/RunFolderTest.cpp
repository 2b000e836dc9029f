// The run folders as the build lays them out: brenmoor reads this program's
// ranks through "../cdr", tidemere through "../Seliane Corrindel"; both skip
// the first three words and take the next three.
#include "Audio.h"
#include "BinaryFile.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "TestEvents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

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

// The results screen of a run records its ranks where the siblings look: a
// new game of no time at all sets the best time 0 and wins the speed rank.
TEST(RunFolder, TheResultsRanksAreWhereTheSiblingsLook) {
    const fs::path run = fs::path(CALDRITH_RUN_DIR).parent_path();
    const fs::path save = fs::path(CALDRITH_RUN_DIR) / "data" / "save";
    for (const char* f : {"system.dat", "cdr1.dat"})
        if (fs::exists(save / f)) GTEST_SKIP() << f << " is there: left alone";
    const fs::path avant = fs::current_path();
    fs::current_path(CALDRITH_RUN_DIR);
    int volume = 0, volson = 0;
    {
        Audio audio;
        Jeu jeu(&audio);
        Keyboard kb(&jeu, nullptr, nullptr, nullptr, 2);
        Generique g(&jeu);
        jeu.setKeyboard(&kb);
        jeu.setGenerique(&g);
        jeu.init(1);
        g.initScore();
        volume = audio.getVolume();
        volson = audio.getVolson();
        jeu.setKeyboard(nullptr);
        jeu.setGenerique(nullptr);
    }
    fs::current_path(avant);
    for (const char* lien : {"cdr", "Seliane Corrindel"}) {
        std::vector<uint8_t> lu;
        EXPECT_TRUE(readWholeFile((run / lien / "data" / "save" / "system.dat").string(), lu));
        EXPECT_EQ(lu, int32Image({volume, volson, 0, 0, 0, 1})) << lien;
    }
    for (const char* f : {"system.dat", "cdr1.dat"})
        fs::remove(save / f);
}
