/*
 * Checks how zone ids are folded into tune ids, which file each id names, and when the player
 * loads a tune again. The table tests call static functions and need no device. The fixture tests
 * use a data folder without sound files and follow the load counter, and those that depend on it
 * skip themselves when no device opens. The last test forces a driver that does not exist, to pin
 * down the silent mode on any machine.
 */
#include "Audio.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

// Samples both steps of the chain, the fold and then the file name, including ids above 155 such
// as 180, 199 and 219 that the full zone table below does not reach.
TEST(AudioTables, ZoneFoldingAndFiles) {
    struct Case {
        int id;
        const char* file;
    } cases[] = {
        {1, "PlaineP"},    {2, "PlaineP"}, {9, "PlaineP"},     {14, "PlaineP"},   {3, "VilleCP"},
        {5, "PlaineP"},    {20, "Plaine"}, {29, "Chateau"},    {39, "Ombre"},     {44, "Ombre"},
        {33, "VilleF"},    {62, "Cave"},   {78, "Cave"},       {79, "Home"},      {80, "Bar"},
        {136, "Bar"},      {91, "Potion"}, {147, "Maire"},     {152, "Epee"},     {219, "Epee"},
        {56, "Titre"},     {180, "Titre"}, {190, "Selection"}, {199, "Nuit"},     {200, "Debut"},
        {218, "probleme"}, {83, "Maison"}, {149, "Magasin"},   {155, "ChateauF"}, {119, "Cafe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Audio::fichierMusique(Audio::plie(c.id)),
                  std::string("data/music/") + c.file + ".mid")
            << c.id;
}

// Names the tune of each zone in full, so a change to the folding that moves even one zone shows
// up with its number.
TEST(AudioTables, EveryZonePlaysItsTune) {
    // Zones 1 to 155 in order.
    const char* const expected[155] = {
        "PlaineP",   "PlaineP",    "VilleCP",   "TerresS",   "PlaineP",   "BoisPerdus",
        "PlaineP",   "PlaineP",    "PlaineP",   "VillageMP", "LacP",      "DesertP",
        "Brisvale",  "PlaineP",    "MontP",     "Foret",     "Plaine",    "Cite",
        "Chateau",   "Plaine",     "Marrel",    "Plaine",    "Cimetiere", "Plaine",
        "VillageM",  "Lac",        "Desert",    "VillageO",  "Chateau",   "Mont",
        "Ombre",     "Ombre",      "VilleF",    "Ombre",     "Ombre",     "BoisPerdusF",
        "Cascades",  "CimetiereF", "Ombre",     "VillageMF", "LacF",      "DesertF",
        "VillageOF", "Ombre",      "MontF",     "Courage",   "Sagesse",   "Force",
        "Abysses",   "PyramideF",  "PyramideP", "Pellor",    "Air",       "Glace",
        "Feu",       "Titre",      "DFinal",    "Casino",    "Gemme",     "DestinationF",
        "Cave",      "Cave",       "Cave",      "Cave",      "Cave",      "Cave",
        "Cave",      "Cave",       "Cave",      "Cave",      "Cave",      "Cave",
        "Cave",      "Cave",       "Cave",      "Cave",      "Cave",      "Cave",
        "Home",      "Bar",        "Magasin",   "Magasin",   "Maison",    "Magasin",
        "Potion",    "Maison",     "Maison",    "Maison",    "Jeu",       "Maison",
        "Potion",    "Maison",     "Maison",    "Magasin",   "Maire",     "Maison",
        "Maison",    "Magasin",    "Magasin",   "Maison",    "Magasin",   "Bar",
        "Maison",    "Maison",     "Maire",     "Maire",     "Magasin",   "Magasin",
        "Magasin",   "Maison",     "Maison",    "Magasin",   "Maison",    "Maison",
        "Maison",    "Maison",     "Magasin",   "Magasin",   "Cafe",      "Potion",
        "Maison",    "Magasin",    "Maison",    "Maison",    "Maison",    "Maison",
        "Maison",    "Magasin",    "Magasin",   "Maison",    "Maire",     "Potion",
        "Maison",    "Maison",     "Maison",    "Bar",       "Maison",    "Maison",
        "Maire",     "Maison",     "Maison",    "Magasin",   "Magasin",   "Sages",
        "Maison",    "Maison",     "Maire",     "Magasin",   "Magasin",   "Opera",
        "Epee",      "Epee",       "Epee",      "Prison",    "ChateauF",
    };
    for (int zone = 1; zone <= 155; zone++) {
        int f = Audio::plie(zone);
        EXPECT_EQ(Audio::plie(f), f) << zone; // the end of a special tune replays a folded id
        // The array starts at 0 and zones at 1, hence zone - 1: zone 3 reads entry 2, VilleCP.
        EXPECT_EQ(Audio::fichierMusique(f),
                  std::string("data/music/") + expected[zone - 1] + ".mid")
            << zone;
    }
}

// Pins the ends of both ranges. Sound 43 still has a file and 44 gives an empty name, while the
// special ids 0 and 30 fall back to the tune of id 1 instead of an empty name.
TEST(AudioTables, SoundsAndSpecials) {
    EXPECT_EQ(Audio::fichierSon(0), "data/sound/text.ogg");
    EXPECT_EQ(Audio::fichierSon(23), "data/sound/SwordCharging.ogg");
    EXPECT_EQ(Audio::fichierSon(43), "data/sound/splash.ogg");
    EXPECT_EQ(Audio::fichierSon(44), "");
    EXPECT_EQ(Audio::fichierSpecial(1), "data/music/Boss.mid");
    EXPECT_EQ(Audio::fichierSpecial(29), "data/music/FinalBattle.mid");
    EXPECT_EQ(Audio::fichierSpecial(30), "data/music/Boss.mid");
    EXPECT_EQ(Audio::fichierSpecial(0), "data/music/Boss.mid");
    // Searched with find, so neither the order nor the length of the list is fixed by this test.
    auto all = Audio::tousLesFichiersMusique();
    EXPECT_NE(std::find(all.begin(), all.end(), "data/music/Maison.mid"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "data/music/VessarinFinal.mid"), all.end());
}

class AudioTest : public testing::Test {
  protected:
    // A member of the fixture, so the folder outlives the Audio that each test body creates.
    TempDataDir dir; // no sound or music files: everything loads as silence
};

TEST_F(AudioTest, SameTuneIsNotReloaded) {
    Audio a;
    if (!a.isActif()) GTEST_SKIP() << "no audio device";
    a.playMusic(1);
    // The count is read after the first load and later values are compared to it. It rises
    // although no music file exists, so it also counts loads that find nothing.
    int n = a.getChargements();
    a.playMusic(2); // both fold to 1
    EXPECT_EQ(a.getChargements(), n);
    a.playMusic(3);
    EXPECT_EQ(a.getChargements(), n + 1);
    a.stopSound();
    a.playMusic(3); // a reload after stopSound
    EXPECT_EQ(a.getChargements(), n + 2);
}

// While a special tune plays, a zone change only updates the remembered id: 62 is folded to 61 and
// kept, and the load happens when stopSpecial hands over. That is the single extra load expected
// at the end.
TEST_F(AudioTest, SpecialTuneTakesPrecedence) {
    Audio a;
    if (!a.isActif()) GTEST_SKIP() << "no audio device";
    a.playMusic(1);
    a.playSpecial(5);
    EXPECT_TRUE(a.isSpecial());
    // Taken after the special tune has started, so that its own load is not counted.
    int n = a.getChargements();
    a.playSpecial(5); // already playing
    a.playMusic(62);  // zone changes under the special tune load nothing
    EXPECT_EQ(a.getChargements(), n);
    EXPECT_EQ(a.getIdMusique(), 61);
    a.stopSpecial();
    EXPECT_FALSE(a.isSpecial());
    EXPECT_EQ(a.getIdMusique(), 61);
    EXPECT_EQ(a.getChargements(), n + 1);
}

// Has no skip, so it must hold with or without a device. The ids -1, 44 and 1000 lie outside the
// sound table, and replayMusic is called before any tune was chosen; for these calls the test
// passes by getting through them.
TEST_F(AudioTest, VolumesAreKeptAndSoundsNeverCrash) {
    Audio a;
    a.setVolume(48);
    a.setVolson(8);
    EXPECT_EQ(a.getVolume(), 48);
    EXPECT_EQ(a.getVolson(), 8);
    for (int id : {-1, 0, 43, 44, 1000})
        a.playSound(id);
    a.replayMusic();
    a.stopMusic();
}

TEST(AudioWithoutDevice, RunsSilentAndKeepsVolumes) {
    TempDataDir dir;
    const char* old = getenv("SDL_AUDIODRIVER");
    // Copied into a string before setenv, because the pointer from getenv may no longer be valid
    // once the variable is changed.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        // Lives in its own block so that it is destroyed before the driver variable is written
        // back.
        Audio a;
        EXPECT_FALSE(a.isActif());
        a.setVolume(16);
        a.setVolson(64);
        EXPECT_EQ(a.getVolume(), 16);
        EXPECT_EQ(a.getVolson(), 64);
        a.playMusic(3);
        a.playSpecial(2);
        // Without a device playSpecial must not mark a special tune as playing.
        EXPECT_FALSE(a.isSpecial());
        a.playSound(0);
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}
