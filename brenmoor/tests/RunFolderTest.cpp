// The run folders as the build lays them out: this program reads the third
// program's ranks through "../cdr", and the first reads this program's through
// "../Seliane Bastovel".
#include "Audio.h"
#include "BinaryFile.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"
#include "TestEvents.h"
#include "TestSurface.h"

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

        // The records screen's column of caldrith's flags shows them: the
        // won mark or the unknown one of the item sheet.
        jeu.setKeyboard(&kb);
        Generique g(&jeu);
        g.initRecord();
        SurfacePtr ecran = makeScreen();
        g.draw(ecran.get());
        SDL_Surface* objets = loadPictureOpaque("data/images/statut/objets.png");
        auto marque = [&](int r, int sx) {
            return samePiece(ecran.get(), 231, 56 + 48 * r, objets, sx, 0, 17, 16);
        };
        const int gagne = 128, perdu = 145;
        for (int r = 0; r < 3; r++) {
            EXPECT_TRUE(marque(r, r != 1 ? gagne : perdu)) << r;
            EXPECT_FALSE(marque(r, r != 1 ? perdu : gagne)) << r;
        }
        freePicture(objets);
        jeu.setKeyboard(nullptr);
    }
    fs::current_path(avant);
    fs::remove(fichier);
}

// The ending's results land in the system file that the first program reads
// through "../Seliane Bastovel".
TEST(RunFolder, TheEndingsRanksAreWhereTheFirstProgramLooks) {
    const fs::path run = fs::path(BRENMOOR_RUN_DIR).parent_path();
    const fs::path save = fs::path(BRENMOOR_RUN_DIR) / "data" / "save";
    for (const char* f : {"system.dat", "brm1.dat"})
        if (fs::exists(save / f)) GTEST_SKIP() << f << " is there: left alone";
    const fs::path avant = fs::current_path();
    fs::current_path(BRENMOOR_RUN_DIR);
    int volume = 0, volson = 0;
    {
        Audio audio;
        Jeu jeu(&audio);
        Keyboard kb(&jeu, nullptr, nullptr, nullptr, 2);
        Generique g(&jeu);
        jeu.setKeyboard(&kb);
        jeu.setGenerique(&g);
        jeu.init(1);
        kb.setMode(11);
        jeu.finTexte(224);
        EXPECT_EQ(kb.getMode(), 14);
        volume = audio.getVolume();
        volson = audio.getVolson();
        jeu.setKeyboard(nullptr);
        jeu.setGenerique(nullptr);
    }
    fs::current_path(avant);
    // A new game of no time at all: the best time 0 is replaced, and the speed rank won.
    std::vector<uint8_t> lu;
    EXPECT_TRUE(
        readWholeFile((run / "Seliane Bastovel" / "data" / "save" / "system.dat").string(), lu));
    EXPECT_EQ(lu, int32Image({volume, volson, 0, 0, 0, 1}));
    EXPECT_TRUE(fs::exists(save / "brm1.dat"));
    for (const char* f : {"system.dat", "brm1.dat"})
        fs::remove(save / f);
}
