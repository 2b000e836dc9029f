#include "Audio.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

namespace {

class AudioTest : public testing::Test {
  protected:
    TempDataDir dir; // no tune or sound files: everything plays as silence
    Audio audio;
    void SetUp() override {
        if (!audio.isActif()) GTEST_SKIP() << "no audio device";
    }
};

} // namespace

TEST_F(AudioTest, EveryNewMusicIdReloadsEvenForTheSameTune) {
    audio.playMusic(15);
    const int n = audio.getChargements();
    audio.playMusic(15); // the same id plays on
    EXPECT_EQ(audio.getChargements(), n);
    audio.playMusic(17); // "Donjon1" again, but another id: it restarts
    EXPECT_EQ(audio.getChargements(), n + 1);
    EXPECT_EQ(audio.getIdMusique(), 17);
    audio.playMusic(32);
    audio.playMusic(31); // "Cave" both
    EXPECT_EQ(audio.getChargements(), n + 3);
}

TEST_F(AudioTest, ZoneMusicUnderASpecialTuneWaitsForItsEnd) {
    audio.playMusic(2);
    audio.playSpecial(3);
    const int n = audio.getChargements();
    audio.playMusic(45);
    EXPECT_EQ(audio.getChargements(), n);
    EXPECT_EQ(audio.getIdMusique(), 45);
    audio.stopSpecial();
    EXPECT_FALSE(audio.isSpecial());
    EXPECT_EQ(audio.getChargements(), n + 1);
}

TEST_F(AudioTest, SoundsFortyOneToFortyThreeAreTheLastIds) {
    for (int id : {41, 42, 43}) {
        audio.playSound(id);
        EXPECT_EQ(audio.getDernierSon(), id);
    }
    const int n = audio.getNbSonsDemandes();
    audio.playSound(44); // outside the table: not played
    audio.playSound(-1);
    EXPECT_EQ(audio.getNbSonsDemandes(), n);
}
