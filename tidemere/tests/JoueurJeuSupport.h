#ifndef JOUEUR_JEU_SUPPORT_H
#define JOUEUR_JEU_SUPPORT_H

#include "Audio.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "MondeTestSupport.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

// A new game in zone 79 on an open one-screen floor, with the sound player
// listening and a keyboard to press the play keys with.
class JeuAuClavier : public JeuFixture {
  protected:
    Audio audio;
    std::unique_ptr<Keyboard> clavier;
    Uint8 touches[Keyboard::NB_KEYS] = {};

    void SetUp() override {
        carte(79, carteUnie(320, 240, 1));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
        clavier.reset(new Keyboard(jeu.get(), nullptr, nullptr, nullptr, nullptr, 0, false));
        poseA(96, 96);
    }
    void poseA(int x, int y) {
        joueur()->setX(x);
        joueur()->setY(y);
    }
    // One frame of play: the keys, then the hero's drawing (which steps him
    // when enough time has passed).
    void frame(std::initializer_list<SDLKey> keys, uint32_t ms = 20) {
        std::fill(std::begin(touches), std::end(touches), 0);
        for (SDLKey k : keys)
            touches[k] = 1;
        clavier->pollKeys(touches);
        fakeClock().advance(ms);
        joueur()->draw(ecran.get());
    }
};

#endif
