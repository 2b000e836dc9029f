// The system file: the volumes, the best time and the three rank flags, and
// no other program's file read.
#include "CaldrithWorld.h"
#include "ModeDrawers.h"

#include <gtest/gtest.h>

namespace {

const char* const kFichier = "data/save/system.dat";

TEST(SystemFile, TheFirstOptionsExitWritesTheDefaults) {
    CaldrithWorld w(false);
    w.build(6);
    // Building the options page must not create the file; the exit below is what writes it.
    EXPECT_FALSE(w.dir.exists(kFichier));
    w.appui(SDLK_RETURN); // on "RETURN"
    EXPECT_EQ(w.clavier().getMode(), 4);
    // The words stand in the order volume, volson, best time, then the flags of ranks 0, 1 and 2.
    EXPECT_EQ(w.dir.read(kFichier), int32Image({32, 32, 0, 0, 0, 0}));
}

TEST(SystemFile, ItsVolumesShowAsStepsOfEightOnTheOptions) {
    CaldrithWorld w(false);
    // Written before build, which is where the volumes are loaded.
    w.dir.write(kFichier, int32Image({40, 16, 0, 0, 0, 0}));
    // A white knob on a black screen, so the drawn steps can be seen.
    CaldrithWorld::image("data/images/logos/niveau.png", 8, 16, 255, 255, 255);
    w.build(6);
    EXPECT_EQ(w.audio.getVolume(), 40);
    EXPECT_EQ(w.audio.getVolson(), 16);
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    // Blacks out the page's own image, so a white pixel can only come from the knob.
    SDL_FillRect(w.generique->getImage(), nullptr, 0);
    drawMode(GameObjects{screen, &w.audio, &w.jeu, w.keyboard.get(), w.generique.get()}, 6);
    // Volume 40 is step 40 / 8 = 5, so the knob starts at x = 136 + 16 * 5 = 216; volson 16 is
    // step 2, at x = 168 on the lower row.
    EXPECT_EQ(pixel(screen, 136 + 16 * 5, 72), 0xFFFFFFu);
    // The step before stays black: a single knob is drawn, not a bar filled up to the value.
    EXPECT_EQ(pixel(screen, 136 + 16 * 4, 72), 0u);
    EXPECT_EQ(pixel(screen, 136 + 16 * 2, 136), 0xFFFFFFu);
}

TEST(SystemFile, RoundTripOfTheSixWords) {
    CaldrithWorld w;
    w.audio.setVolume(8);
    w.audio.setVolson(64);
    w.clavier().setTemps(7200);
    w.clavier().setRang(0);
    // Rank 1 is left unset between two set ones, so flags written in the wrong order would show.
    w.clavier().setRang(2);
    w.clavier().saveP();
    const std::vector<uint8_t> ecrit = w.dir.read(kFichier);
    EXPECT_EQ(ecrit, int32Image({8, 64, 7200, 1, 0, 1}));
    // Moves the volume in memory away from 8, so the 8 found after build must have come from the
    // file.
    w.audio.setVolume(32);
    w.build();
    EXPECT_EQ(w.audio.getVolume(), 8);
    EXPECT_EQ(w.clavier().getTemps(), 7200);
    // Packs the flags as bits: 1 + 2 * 0 + 4 * 1 = 5.
    EXPECT_EQ(w.clavier().getRang(0) + 2 * w.clavier().getRang(1) + 4 * w.clavier().getRang(2), 5);
}

// A short file keeps the defaults of every word it does not hold; the
// volumes are clamped into 0..64.
TEST(SystemFile, ShortOrOddFilesKeepTheDefaults) {
    // Three bytes do not make one word, so even the volume keeps its default; words past the sixth
    // are ignored; -1 is raised to 0 and 65 lowered to 64.
    const struct {
        std::vector<uint8_t> octets;
        int volume, volson, temps, rang2;
    } cas[] = {
        {{}, 32, 32, 0, 0},
        {{40, 0, 0}, 32, 32, 0, 0},
        {int32Image({48}), 48, 32, 0, 0},
        {int32Image({48, 8, 99, 0, 0}), 48, 8, 99, 0},
        {int32Image({-1, 65, 5, 0, 0, 1}), 0, 64, 5, 1},
        {int32Image({16, 16, 3, 1, 1, 1, 77, 77}), 16, 16, 3, 1},
    };
    for (const auto& c : cas) {
        CaldrithWorld w(false);
        w.dir.write(kFichier, c.octets);
        w.build();
        // Every case has a different byte count, so the size alone tells which one failed.
        SCOPED_TRACE(c.octets.size());
        EXPECT_EQ(w.audio.getVolume(), c.volume);
        EXPECT_EQ(w.audio.getVolson(), c.volson);
        EXPECT_EQ(w.clavier().getTemps(), c.temps);
        EXPECT_EQ(w.clavier().getRang(2), c.rang2);
    }
}

TEST(SystemFile, ErasingTheRecordsKeepsTheVolumes) {
    CaldrithWorld w(false);
    w.dir.write(kFichier, int32Image({24, 56, 4000, 1, 1, 1}));
    w.build(15);
    w.appui(SDLK_LEFT); // the bottom line's "ERASE"
    w.appui(SDLK_RETURN);
    // Stops here if the question did not open, since the next keys would then act on another page.
    ASSERT_EQ(w.clavier().getMode(), 16);
    w.appui(SDLK_UP); // "YES"
    w.appui(SDLK_RETURN);
    EXPECT_EQ(w.clavier().getMode(), 15);
    EXPECT_EQ(w.dir.read(kFichier), int32Image({24, 56, 0, 0, 0, 0}));
}

TEST(SystemFile, NoSiblingsFileIsRead) {
    CaldrithWorld w(false);
    // The volumes and flags differ from the defaults of 32 and 0, so a load from any of these
    // files would fail the checks below.
    const std::vector<uint8_t> voisin = int32Image({8, 8, 9, 1, 1, 1});
    for (const char* p : {"../cdr/data/save/system.dat", "../brenmoor/data/save/system.dat",
                          "../Seliane Bastovel/data/save/system.dat"})
        w.dir.write(std::string("x/") + p, voisin); // beside a run folder "x"
    std::filesystem::create_directories("x/data/save");
    // From inside "x", each "../" path above leads to a file that really exists.
    std::filesystem::current_path("x");
    w.build();
    for (int i = 0; i < kNbRangs; i++)
        EXPECT_EQ(w.clavier().getRang(i), 0) << i;
    EXPECT_EQ(w.audio.getVolume(), 32);
    // The working directory is shared by the whole process, so it is restored before the test
    // ends.
    std::filesystem::current_path("..");
}

} // namespace
