// caldrith's generated data set: every file its program opens is in the run
// folder and loads, and its 44 maps hold the places of its table.
#include "CaldrithData.h"

#include "Audio.h"
#include "BinaryFile.h"
#include "Lieux.h"
#include "Programme.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>

namespace {

// A path as the program names it ("data/...") inside the run folder.
std::string runPath(const std::string& dataPath) {
    return std::string(CALDRITH_RUN_DATA) + dataPath.substr(4);
}

} // namespace

TEST(CaldrithDataSet, EveryPictureOfTheShellTheWorldAndTheHeroLoads) {
    for (const char* f :
         {"data/images/texte/font.png", "data/images/menu/coeur.png", "data/images/menu/bord.png",
          "data/images/menu/level.png", "data/images/motifs/image1.png",
          "data/images/motifs/image2.png", "data/images/objet/objets.png",
          "data/images/arlen/arlen1.png", "data/images/arlen/spin.png",
          "data/images/arlen/objets.png", "data/images/arlen/epee1.png",
          "data/images/arlen/epee3.png", "data/images/arlen/epee5.png",
          "data/images/arlen/bouclier1.png", "data/images/logos/logo.png",
          "data/images/logos/nuit.png", "data/images/statut/statut.png"}) {
        SDL_Surface* s = IMG_Load(runPath(f).c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(s->format->BytesPerPixel, 3) << f; // no alpha: colour keys hold
        SDL_FreeSurface(s);
    }
    // Two sheets of 40 by 40 tiles.
    SDL_Surface* s = IMG_Load(runPath("data/images/motifs/image2.png").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 640);
    SDL_FreeSurface(s);
    SDL_Surface* icon = SDL_LoadBMP(runPath(kIconeFenetre).c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 32);
    SDL_FreeSurface(icon);
}

TEST(CaldrithDataSet, Every40SoundsLoadWithTheMixer) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio: " << Mix_GetError();
    }
    ASSERT_EQ(kNbSons, 40);
    for (int id = 0; id < kNbSons; id++) {
        Mix_Chunk* c = Mix_LoadWAV(runPath(Audio::fichierSon(id)).c_str());
        EXPECT_NE(c, nullptr) << Audio::fichierSon(id) << ": " << Mix_GetError();
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(CaldrithDataSet, EveryTuneIsAMidiFile) {
    std::set<std::string> tunes;
    for (const std::string& f : Audio::tousLesFichiersMusique())
        tunes.insert(f);
    for (int id : {1, 12, 21, 45, 46, 47, 0})
        EXPECT_TRUE(tunes.count(Audio::fichierMusique(id))) << id;
    for (int id = 1; id <= 5; id++)
        EXPECT_TRUE(tunes.count(Audio::fichierSpecial(id))) << id;
    EXPECT_EQ(tunes.size(), 31u);
    for (const std::string& f : tunes) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(runPath(f), bytes)) << f;
        ASSERT_GE(bytes.size(), 4u) << f;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd") << f;
    }
}
