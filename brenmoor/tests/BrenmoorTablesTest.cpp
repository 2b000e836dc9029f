/*
 * Pins the tables of the game's sounds, music, overlay keys and file names to literal values, so
 * that a row moved, lost or changed by mistake fails a test. Lookups are also tried with ids
 * outside their range, to fix what they fall back to. No sound is played: the audio checks only
 * compare names and paths.
 */
#include "BrenmoorTables.h"

#include <gtest/gtest.h>

#include <set>

TEST(BrenmoorTables, EveryMusicIdPlaysItsTune) {
    // Zones 1 to 71 in order, then the front end's ids.
    const char* const zones[71] = {
        "Foret",   "Plaine",  "Villageest", "Vallee",  "Desert",  "Lac",     "Bremel",
        "Chateau", "PlaineO", "Marais",     "Ombre",   "Secret",  "Wennel",  "Mont",
        "Donjon1", "Cave",    "Donjon1",    "Manoir",  "Pellor",  "Colisee", "Marrel",
        "DFinal",  "DDesert", "Glace",      "Vireth",  "Dulvath", "DSecret", "TourD",
        "Cave",    "Fee",     "Cave",       "Cave",    "Cave",    "Cave",    "Cave",
        "Cave",    "Cave",    "Cave",       "Fee",     "Cave",    "Cave",    "Cave",
        "Cave",    "Pit",     "Maison",     "Maison",  "Jeu",     "Bar",     "Maire",
        "Magasin", "Magasin", "Potion",     "Bar",     "Maison",  "Triste",  "Potion",
        "Maison",  "Maison",  "Magasin",    "Magasin", "Potion",  "Maire",   "Maison",
        "Maison",  "Magasin", "Maison",     "Maison",  "Maire",   "Magasin", "Potion",
        "Maison",
    };
    // Ids start at 1 and the array at 0, so id 15 is compared with zones[14], "Donjon1", and must
    // give data/music/Donjon1.mid.
    for (int id = 1; id <= 71; id++)
        EXPECT_EQ(Audio::fichierMusique(id), std::string("data/music/") + zones[id - 1] + ".mid") << id;
    const struct {
        int id;
        const char* nom;
    } autres[] = {{79, "Maire"},     {80, "Titre"},  {90, "Selection"}, {100, "Debut"},
                  {0, "Maison"},     {72, "Maison"}, {81, "Maison"},    {-3, "Maison"}};
    // 0, 72, 81 and -3 have no tune of their own and must fall back to "Maison".
    for (const auto& c : autres)
        EXPECT_STREQ(Audio::nomMusique(c.id), c.nom) << c.id;
}

// Id 1 is "Boss" in its own right, while 6, 9, 0, -1 and 29 get it as the fallback.
TEST(BrenmoorTables, SpecialTunesWithBossForEveryOtherId) {
    const struct {
        int id;
        const char* nom;
    } cases[] = {{1, "Boss"},   {2, "Mort"},   {3, "Epee"},      {4, "BossF"}, {5, "Fin"},
                 {6, "Boss"},   {7, "Area81"}, {8, "VaelArlen"}, {9, "Boss"},  {0, "Boss"},
                 {-1, "Boss"},  {29, "Boss"}};
    for (const auto& c : cases)
        EXPECT_EQ(Audio::fichierSpecial(c.id), std::string("data/music/") + c.nom + ".mid") << c.id;
}

// An id just past either end, 44 or -1, must give an empty path and not a neighbour's file.
TEST(BrenmoorTables, SoundsByIdWithTheirOwnFortyFirstAndSecond) {
    EXPECT_EQ(Audio::fichierSon(0), "data/sound/text.ogg");
    EXPECT_EQ(Audio::fichierSon(5), "data/sound/timewarp.ogg");
    EXPECT_EQ(Audio::fichierSon(40), "data/sound/envol.ogg");
    EXPECT_EQ(Audio::fichierSon(41), "data/sound/vide.ogg");
    EXPECT_EQ(Audio::fichierSon(42), "data/sound/masque.ogg");
    EXPECT_EQ(Audio::fichierSon(43), "data/sound/splash.ogg");
    EXPECT_EQ(Audio::fichierSon(44), "");
    EXPECT_EQ(Audio::fichierSon(-1), "");
    std::set<std::string> noms;
    for (int i = 0; i < Audio::NB_SONS; i++)
        noms.insert(Audio::nomSon(i));
    // A set drops repeats, so equal sizes mean that no two sounds share a name.
    EXPECT_EQ(noms.size(), static_cast<size_t>(Audio::NB_SONS));
}

// The list must hold no file twice, and the sampled ids must lead to files that are in it.
TEST(BrenmoorTables, EveryTuneListedOnce) {
    std::vector<std::string> f = Audio::tousLesFichiersMusique();
    std::set<std::string> uniques(f.begin(), f.end());
    EXPECT_EQ(uniques.size(), f.size());
    for (int id : {1, 15, 16, 44, 45, 80, 90, 100})
        EXPECT_TRUE(uniques.count(Audio::fichierMusique(id))) << id;
    for (int id : {1, 2, 3, 4, 5, 7, 8})
        EXPECT_TRUE(uniques.count(Audio::fichierSpecial(id))) << id;
}

TEST(BrenmoorTables, OverlayKeysInOrderWithFourBlanks) {
    const Table<OverlayKey> k = overlayKeys();
    // Stops the test on a wrong count, since the loops below read up to index 19: 6 named keys, 10
    // digits and 4 blanks.
    ASSERT_EQ(k.count, 20);
    const SDLKey premieres[6] = {SDLK_F1, SDLK_c, SDLK_p, SDLK_m, SDLK_o, SDLK_t};
    const char* const labels[6] = {"Help", "Lift object", "Map", "Encyclopedia", "Vael Arlen",
                                   "Teleport"};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(k[i].key, premieres[i]) << i;
        EXPECT_STREQ(k[i].label, labels[i]) << i;
    }
    // SDL numbers its digit keys in sequence, so SDLK_0 + d is the key for d: index 6 is 0 and
    // index 15 is 9.
    for (int d = 0; d < 10; d++) {
        EXPECT_EQ(k[6 + d].key, SDLK_0 + d) << d;
        EXPECT_EQ(std::string(k[6 + d].label), std::to_string(d));
    }
    // A blank still has a label, an empty string and not a null pointer.
    for (int i = 16; i < 20; i++) {
        EXPECT_EQ(k[i].key, SDLK_UNKNOWN) << i;
        EXPECT_STREQ(k[i].label, "") << i;
    }
}

TEST(BrenmoorTables, WindowAndSystemFiles) {
    EXPECT_STREQ(kTitreFenetre, "Bastovel");
    EXPECT_STREQ(kIconeFenetre, "data/images/logos/graal.ico");
    const Table<SiblingFile> v = siblingSystemFiles();
    // The count is asserted first because v[0] is read next.
    ASSERT_EQ(v.count, 1);
    EXPECT_STREQ(v[0].path, "../cdr/data/save/system.dat");
    EXPECT_EQ(v[0].firstRang, 0);
    EXPECT_EQ(kRangPropre, 3);
    EXPECT_EQ(kNbRangs, 6);
}
