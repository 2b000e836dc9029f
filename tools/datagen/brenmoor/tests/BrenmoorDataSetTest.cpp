// brenmoor's generated data set: every file its shell and front end open is in
// the run folder and loads, and its maps cover its 71 zones.
#include "BrenmoorData.h"
#include "BrenmoorTables.h"
#include "BinaryFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// A path as the program names it ("data/...") inside the run folder.
std::string runPath(const std::string& dataPath) {
    return std::string(BRENMOOR_RUN_DATA) + dataPath.substr(4);
}

// The pictures the shell, the text box and the front end load by name.
const char* const kFrontPictures[] = {
    "data/images/texte/font.png",      "data/images/menu/coeur.png",
    "data/images/menu/bord.png",       "data/images/logos/logo.png",
    "data/images/logos/fond.png",      "data/images/logos/titre.png",
    "data/images/logos/curseur.png",   "data/images/logos/niveau.png",
    "data/images/logos/fee.png",       "data/images/logos/cadres.png",
    "data/images/logos/fond1.png",     "data/images/logos/fond2.png",
    "data/images/logos/intro1.png",    "data/images/logos/intro5.png",
    "data/images/logos/fin.png",       "data/images/logos/arbre.png",
    "data/images/statut/statut.png",   "data/images/statut/inventaire.png",
    "data/images/statut/objets.png",
};

TEST(BrenmoorDataSet, EveryFrontEndPictureLoads) {
    for (const char* f : kFrontPictures) {
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << f; // no alpha: colour keys hold
        SDL_FreeSurface(s);
    }
    SDL_Surface* logo = IMG_Load(runPath("data/images/logos/logo.png").c_str());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->w, 320);
    EXPECT_EQ(logo->h, 240);
    SDL_FreeSurface(logo);
    // The title plate is copied at (86, 45): it stays on the screen.
    SDL_Surface* titre = IMG_Load(runPath("data/images/logos/titre.png").c_str());
    ASSERT_NE(titre, nullptr);
    EXPECT_LE(86 + titre->w, 320);
    EXPECT_LE(45 + titre->h, 240);
    SDL_FreeSurface(titre);
}

TEST(BrenmoorDataSet, TheWindowIconIsABitmapNamedByTheProgram) {
    EXPECT_STREQ(kIconeFenetre, "data/images/logos/graal.ico");
    SDL_Surface* s = SDL_LoadBMP(runPath(kIconeFenetre).c_str());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_EQ(s->w, 32);
    EXPECT_EQ(s->h, 32);
    SDL_FreeSurface(s);
}

TEST(BrenmoorDataSet, Every44SoundsLoadWithTheMixer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio: " << Mix_GetError();
    }
    ASSERT_EQ(kNbSons, 44);
    for (int id = 0; id < kNbSons; id++) {
        Mix_Chunk* c = Mix_LoadWAV(runPath(fichierSon(id)).c_str());
        EXPECT_NE(c, nullptr) << fichierSon(id) << ": " << Mix_GetError();
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(BrenmoorDataSet, EveryTuneIsAMidiFile) {
    std::set<std::string> tunes;
    for (const std::string& f : tousLesFichiersMusique())
        tunes.insert(f);
    // Title, slot screen and intro, the default and the special tunes among them.
    for (int id : {80, 90, 100, 0})
        EXPECT_TRUE(tunes.count(fichierMusique(id))) << id;
    for (int id = 1; id <= 8; id++)
        EXPECT_TRUE(tunes.count(fichierSpecial(id))) << id;
    for (const std::string& f : tunes) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(runPath(f), bytes)) << f;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(4, bytes.size())),
                  "MThd")
            << f;
    }
}

TEST(BrenmoorDataSet, EveryZoneHasAMapAtLeastOneScreenBig) {
    std::set<int> zones;
    for (const ZoneMap& z : kBrenmoor.maps()) {
        EXPECT_TRUE(zones.insert(z.zone).second) << z.zone;
        EXPECT_GE(z.w, 320) << z.zone;
        EXPECT_GE(z.h, 240) << z.zone;
        EXPECT_EQ(z.outdoor, z.zone <= 14) << z.zone;
    }
    ASSERT_EQ(zones.size(), 71u);
    EXPECT_EQ(*zones.begin(), 1);
    EXPECT_EQ(*zones.rbegin(), 71);
    for (int zone : zones) {
        const std::string f = "data/map/carte" + std::to_string(zone) + ".map";
        EXPECT_TRUE(std::filesystem::is_regular_file(runPath(f))) << f;
    }
    EXPECT_TRUE(std::filesystem::is_directory(runPath("data/save")));
}

// The generator run again gives the run folder's files byte for byte.
TEST(BrenmoorDataSet, SecondRunGivesIdenticalFiles) {
    for (const DataFile& f : buildDataSet(kBrenmoor)) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(readWholeFile(runPath("data/" + f.path), bytes)) << f.path;
        EXPECT_TRUE(bytes == f.bytes) << f.path;
    }
}

} // namespace
