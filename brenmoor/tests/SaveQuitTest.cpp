// The answers of the menu of Escape and of the save question.
#include "FrontEndFixture.h"
#include "Joueur.h"
#include "Texte.h"

#include <filesystem>

namespace {

class SaveQuit : public FrontEndFixture {
  protected:
    Texte& texte() { return *world.jeu.getTexte(); }
    // Play on slot 1 with text id open and shown whole, its answer moved down n times.
    void repond(int id, int bas) {
        world.jeu.init(1);
        kb.setMode(0);
        world.jeu.ecrit(id);
        appui(SDLK_RETURN);
        for (int i = 0; i < bas; i++)
            appui(SDLK_DOWN);
        appui(SDLK_RETURN);
    }
    std::string slot() { return BrenmoorWorld::propre("data/save/brm1.dat"); }
    // A folder where the slot file would go: the save cannot be written.
    void bloqueSlot() { std::filesystem::create_directories(world.dir.path() + "/" + slot()); }
};

TEST_F(SaveQuit, ContinueClosesTheBox) {
    repond(215, 0);
    EXPECT_EQ(kb.getMode(), 0);
    EXPECT_FALSE(world.jeu.getText());
    EXPECT_FALSE(world.jeu.getStop());
    EXPECT_FALSE(world.dir.exists(slot()));
}

TEST_F(SaveQuit, SaveAndQuitWritesTheSlotThenShowsTheLogo) {
    repond(215, 1);
    EXPECT_EQ(kb.getMode(), 2);
    EXPECT_EQ(world.dir.read(slot()).size(), 14167u); // the slot file's size
    EXPECT_EQ(world.dir.read(slot()), world.jeu.getJoueur()->octetsSlot());
    EXPECT_EQ(world.audio.getIdMusique(), 0);
}

TEST_F(SaveQuit, QuitWithoutSavingWritesNothing) {
    repond(215, 2);
    EXPECT_EQ(kb.getMode(), 2);
    EXPECT_FALSE(world.dir.exists(slot()));
}

TEST_F(SaveQuit, ASaveThatCannotBeWrittenIsSaidAndThePlayGoesOn) {
    bloqueSlot();
    world.jeu.init(1); // the hero's missing pictures are said before
    testing::internal::CaptureStderr();
    kb.setMode(0);
    world.jeu.ecrit(215);
    appui(SDLK_RETURN);
    appui(SDLK_DOWN);
    appui(SDLK_RETURN);
    const std::string dit = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kb.getMode(), 0);
    EXPECT_NE(world.jeu.getJoueur(), nullptr);
    EXPECT_FALSE(world.jeu.getText());
    EXPECT_NE(dit.find("could not save data/save/brm1.dat"), std::string::npos) << dit;
    EXPECT_EQ(std::count(dit.begin(), dit.end(), '\n'), 1) << dit;
}

TEST_F(SaveQuit, TheSaveQuestionSaysSavedOnlyWhenItWas) {
    repond(199, 0);
    EXPECT_EQ(world.dir.read(slot()).size(), 14167u); // the slot file's size
    EXPECT_TRUE(world.jeu.getText());
    EXPECT_EQ(texte().getId(), 406);
    appui(SDLK_RETURN);
    appui(SDLK_RETURN);
    EXPECT_FALSE(world.jeu.getText());

    std::filesystem::remove(world.dir.path() + "/" + slot());
    repond(199, 1); // no
    EXPECT_FALSE(world.jeu.getText());
    EXPECT_FALSE(world.dir.exists(slot()));

    bloqueSlot();
    testing::internal::CaptureStderr();
    repond(199, 0);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_FALSE(world.jeu.getText());
    EXPECT_EQ(kb.getMode(), 0);
}

} // namespace
