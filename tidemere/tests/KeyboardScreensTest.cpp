// Opening the map (p) and the fish book (l) from play.
#include "Joueur.h"
#include "KeyboardTestWorld.h"

#include <gtest/gtest.h>

namespace {

class EcransJeu : public ::testing::Test {
  protected:
    KeyboardWorld world;
    Uint8 keys[Keyboard::NB_KEYS] = {};

    void SetUp() override {
        world.jeu.init(1);
        world.keyboard->setMode(0);
    }
    Joueur* joueur() { return world.jeu.getJoueur(); }
    // Calls finZone directly, so the hero is in zone z at 100,100 when this returns, with no
    // frames played in between.
    void zone(int z) {
        world.jeu.setNewZone(z);
        world.jeu.setNewX(100);
        world.jeu.setNewY(100);
        world.jeu.setNewDir(-1);
        world.jeu.finZone();
        world.jeu.setText(false);
    }
    // One frame of play with the key held or not; back in play afterwards.
    int frame(SDLKey k, bool down) {
        // The array outlives the call, so a key stays down until a later call passes false. Tests
        // must release it before the next press can count as a new one.
        keys[k] = down ? 1 : 0;
        // Starting from mode 0 means a nonzero result comes from this poll, not from a screen
        // opened by an earlier frame.
        world.keyboard->setMode(0);
        const int avant = world.audio.getNbSonsDemandes();
        world.keyboard->pollKeys(keys);
        const int mode = world.keyboard->getMode();
        if (mode != 0) {
            EXPECT_EQ(world.audio.getNbSonsDemandes(), avant + 1);
            EXPECT_EQ(world.audio.getDernierSon(), 1);
        }
        return mode;
    }
};

TEST_F(EcransJeu, MapKeyOutdoorsWithTheMapItemOnceAPress) {
    zone(1);
    EXPECT_EQ(frame(SDLK_p, true), 0); // no map item
    joueur()->trouveObjet(11, 1);
    EXPECT_EQ(frame(SDLK_p, true), 12);
    EXPECT_EQ(frame(SDLK_p, true), 0); // held on: once a press
    frame(SDLK_p, false);
    world.jeu.setStop(true);
    EXPECT_EQ(frame(SDLK_p, true), 0);
    world.jeu.setStop(false);
    // Without this release, the next 0 could come from the key still being held rather than from
    // the hero having no life.
    frame(SDLK_p, false);
    joueur()->setVie(0);
    EXPECT_EQ(frame(SDLK_p, true), 0);
}

TEST_F(EcransJeu, MapKeyInAnyDungeonButNotIndoors) {
    joueur()->trouveObjet(11, 1);
    EXPECT_EQ(frame(SDLK_p, true), 0); // zone 79, a house
    frame(SDLK_p, false);
    // Back to level 0, so the 12 below shows that zone 47 opens the map without the item.
    joueur()->trouveObjet(11, 0);
    zone(47);
    EXPECT_EQ(frame(SDLK_p, true), 12);
}

TEST_F(EcransJeu, FishKeyWithTheBookAndACaughtFish) {
    joueur()->trouveObjet(28, 1);
    EXPECT_EQ(frame(SDLK_l, true), 0); // no fish yet
    frame(SDLK_l, false);
    joueur()->setPoisson(27);
    // Book and fish are both in place by now, leaving the immobile hero as the reason for the
    // refusal.
    joueur()->setImmo(true);
    EXPECT_EQ(frame(SDLK_l, true), 0);
    frame(SDLK_l, false);
    joueur()->setImmo(false);
    // Preset to a different page, so the 5 read below must have been set by opening the book.
    world.poissons.setPage(2);
    EXPECT_EQ(frame(SDLK_l, true), 23);
    EXPECT_EQ(world.poissons.getPage(), 5);
    EXPECT_EQ(frame(SDLK_l, true), 0);
}

TEST_F(EcransJeu, MonsterBookKeyWithTheBookAndABeatenKindOnceAPress) {
    world.jeu.setText(false);
    Joueur* j = joueur();
    // Beaten before the book is owned, so the first refusal is down to the missing book alone.
    j->setEnnemi(141);
    EXPECT_EQ(frame(SDLK_m, true), 0); // no book yet
    frame(SDLK_m, false);
    j->trouveObjet(12, 1);
    EXPECT_EQ(frame(SDLK_m, true), 13);
    EXPECT_EQ(world.audio.getDernierSon(), 1);
    EXPECT_EQ(world.encyclopedie.getPage(), 11);
    EXPECT_EQ(frame(SDLK_m, true), 0); // held on: once a press
    frame(SDLK_m, false);
    // A second key for the same book, pressed after m is released.
    EXPECT_EQ(frame(SDLK_SEMICOLON, true), 13);
    frame(SDLK_SEMICOLON, false);
    world.jeu.setStop(true);
    EXPECT_EQ(frame(SDLK_m, true), 0);
    frame(SDLK_m, false);
    world.jeu.setStop(false);
    j->setVie(0);
    EXPECT_EQ(frame(SDLK_m, true), 0);
}

TEST_F(EcransJeu, MonsterBookKeyNeedsABeatenKind) {
    world.jeu.setText(false);
    joueur()->trouveObjet(12, 1);
    EXPECT_EQ(frame(SDLK_m, true), 0);
}

} // namespace
