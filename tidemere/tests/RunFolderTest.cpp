// The run folders as the build lays them out: this program reads the ranks of
// the other two through "../Seliane Corrindel" (caldrith) and
// "../Seliane Bastovel" (brenmoor).
#include "Audio.h"
#include "BinaryFile.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Picture.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Two levels up from the data folder: a path ending in tidemere/data gives the folder that holds
// all three programs. A trailing slash would use up one of the two steps.
const fs::path kRun = fs::path(TIDEMERE_RUN_DATA).parent_path().parent_path();

TEST(RunFolder, SiblingNamesLeadToTheProgramsFolders) {
    // canonical follows links and throws when a path does not exist, so a missing link fails here
    // too.
    EXPECT_EQ(fs::canonical(kRun / "Seliane Bastovel"), fs::canonical(kRun / "brenmoor"));
    // read_symlink gives the target as stored, so this link must be relative, not just lead to the
    // right place.
    EXPECT_EQ(fs::read_symlink(kRun / "Seliane Corrindel"), fs::path("caldrith"));
}

TEST(RunFolder, TheSiblingsRanksAreReadThroughTheirLinks) {
    const struct {
        fs::path fichier;
        std::initializer_list<int32_t> valeurs;
    } soeurs[] = {
        {kRun / "caldrith" / "data" / "save" / "system.dat", {32, 32, 0, 1, 0, 1}},
        {kRun / "brenmoor" / "data" / "save" / "system.dat", {32, 32, 0, 0, 1, 1}},
    };
    // Both files are looked for before either is written, so a skip leaves nothing behind.
    for (const auto& s : soeurs)
        if (fs::exists(s.fichier)) GTEST_SKIP() << s.fichier << " is there: left alone";
    for (const auto& s : soeurs) {
        BinaryWriter w;
        for (int32_t v : s.valeurs)
            w.putInt32(v);
        ASSERT_TRUE(writeFileAtomically(s.fichier.string(), w.bytes()));
    }
    const fs::path avant = fs::current_path();
    // The sibling paths and data/images are relative, so the move comes before the Keyboard is
    // built.
    fs::current_path(kRun / "tidemere");
    {
        Audio audio;
        Jeu jeu(&audio);
        Keyboard kb(&jeu, nullptr, nullptr, nullptr, nullptr, 2, false);
        // The last three values of each file, caldrith's first: 1, 0, 1 then 0, 1, 1.
        const int attendus[] = {1, 0, 1, 0, 1, 1};
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(kb.getRang(i), attendus[i]) << i;

        // The records screen shows caldrith's and brenmoor's columns by what
        // their files say.
        jeu.setKeyboard(&kb);
        Generique g(&jeu);
        g.initRecord();
        SurfacePtr ecran = makeScreen();
        g.draw(ecran.get());
        SDL_Surface* objets = loadPictureOpaque("data/images/statut/objets.png");
        auto marque = [&](int x, int r, int sx, int sy) {
            return samePiece(ecran.get(), x, 56 + 48 * r, objets, sx, sy, 17, 16);
        };
        // Source x of the two marks, side by side in the sheet: 128 + 17 = 145. For r = 0,
        // brenmoor's rank is 0, so the piece at 145 is expected at (232, 56).
        const int gagne = 128, perdu = 145;
        for (int r = 0; r < 3; r++) {
            EXPECT_TRUE(marque(232, r, attendus[3 + r] ? gagne : perdu, 16)) << r;
            EXPECT_FALSE(marque(232, r, attendus[3 + r] ? perdu : gagne, 16)) << r;
            EXPECT_TRUE(marque(183, r, attendus[r] ? gagne : perdu, 0)) << "caldrith " << r;
            EXPECT_FALSE(marque(183, r, attendus[r] ? perdu : gagne, 0)) << "caldrith " << r;
        }
        freePicture(objets);
        // Locals are destroyed in reverse order, kb before jeu, so jeu must let go of it first.
        jeu.setKeyboard(nullptr);
    }
    fs::current_path(avant);
    // A file left here would make the next run skip.
    for (const auto& s : soeurs)
        fs::remove(s.fichier);
}

} // namespace
