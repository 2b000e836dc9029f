// The audio tables: the forty sounds, the tunes by zone and the special tunes.
#include "Audio.h"

#include <gtest/gtest.h>

// The count is an ASSERT, so a wrong total ends the test before any name is compared. Five ids are
// sampled, including both ends, 0 and 39.
TEST(Audio, FortySoundsFromTextToPousse) {
    ASSERT_EQ(int(Audio::NB_SONS), 40);
    const struct {
        int id;
        const char* fichier;
    } cas[] = {{0, "data/sound/text.ogg"},
               {5, "data/sound/timewarp.ogg"},
               {23, "data/sound/SwordCharging.ogg"},
               {34, "data/sound/porte.ogg"},
               {39, "data/sound/pousse.ogg"}};
    for (const auto& c : cas)
        EXPECT_EQ(Audio::fichierSon(c.id), c.fichier) << c.id;
}

// Each id passes through plie before the file is looked up, so the two are tested together.
// Several zones share a tune, such as 12 and 14, and the ids 0 and 48 on either side of the list
// must give Maison.
TEST(Audio, TheTuneOfEachZoneAndOfTheFrontEnd) {
    const struct {
        int id;
        const char* nom;
    } cas[] = {{1, "Foret"},    {8, "Brisvale"}, {10, "Secret"},  {11, "Secret"},   {12, "Donjon1"},
               {14, "Donjon1"}, {15, "DDesert"}, {18, "Donjon2"}, {20, "DFinal"},   {21, "Home"},
               {23, "Cave"},    {27, "Fee"},     {28, "Maison"},  {29, "Potion"},   {40, "Potion"},
               {30, "Bar"},     {31, "Magasin"}, {39, "Jeu"},     {44, "Maison"},   {45, "Titre"},
               {46, "Selection"}, {47, "Debut"}, {0, "Maison"},   {48, "Maison"}};
    for (const auto& c : cas)
        EXPECT_EQ(Audio::fichierMusique(Audio::plie(c.id)),
                  std::string("data/music/") + c.nom + ".mid")
            << c.id;
}

// The position in noms is the id: 2 to 5 have their own tunes, while 0, 1, 6 and 7 give Boss.
TEST(Audio, TheSpecialTunesAndBossForAnyOther) {
    const char* const noms[] = {"Boss", "Boss", "Mort", "Epee", "BossF", "Fin", "Boss", "Boss"};
    for (int id = 0; id < 8; id++)
        EXPECT_EQ(Audio::fichierSpecial(id), std::string("data/music/") + noms[id] + ".mid") << id;
}

// Asking for tune 12 must leave special tune 2 in place; after stopSpecial, 12 is current and the
// special id is back to 0.
TEST(Audio, ADungeonTuneWaitsForTheEndOfASpecialTune) {
    Audio a;
    if (!a.isActif()) GTEST_SKIP() << "no audio device";
    a.playSpecial(2);
    a.playMusic(12);
    EXPECT_EQ(a.getIdSpecial(), 2);
    a.stopSpecial();
    EXPECT_EQ(a.getIdMusique(), 12);
    EXPECT_EQ(a.getIdSpecial(), 0);
}
