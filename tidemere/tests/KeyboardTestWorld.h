/*
 * Assembles a working game for keyboard tests, with a stick whose position the test sets directly.
 * The constructor resets the shell and installs the stick before build creates the keyboard and
 * attaches it to the game; passing false leaves build for the test to call. The data folder is
 * declared first, so it outlives the objects after it.
 */
#ifndef KEYBOARDTESTWORLD_H
#define KEYBOARDTESTWORLD_H

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joystick.h"
#include "Keyboard.h"
#include "Poissons.h"
#include "TavikKeyboard.h"
#include "TempDataDir.h"
#include "TestEvents.h"
#include "Texte.h"

#include <SDL.h>
#include <cstring>
#include <memory>
#include <vector>

// A stick the test moves by hand.
struct FakeStick : JoystickPort {
    Sint16 x = 0, y = 0;
    bool open() override { return true; }
    void readStick(Sint16& ox, Sint16& oy) override {
        ox = x;
        oy = y;
    }
};

// The objects main owns, in a temporary data folder, with the shell reset.
struct KeyboardWorld {
    TempDataDir dir;
    FakeStick stick;
    Audio audio;
    Jeu jeu{&audio};
    Carte carte{&jeu};
    Encyclopedie encyclopedie{&jeu};
    Poissons poissons{&jeu};
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Generique> generique;

    explicit KeyboardWorld(bool now = true) {
        resetShell();
        setJoystickPort(&stick);
        if (now) build();
    }
    // Detaches the game and the port from objects about to be destroyed, then empties the SDL
    // queue, which is shared by the process, so leftover events don't reach the next test.
    ~KeyboardWorld() {
        jeu.setKeyboard(nullptr);
        jeu.setGenerique(nullptr);
        setJoystickPort(nullptr);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    void build(int mode = 2) {
        keyboard.reset(new Keyboard(&jeu, &carte, &encyclopedie, &poissons, nullptr, mode, false));
        jeu.setKeyboard(keyboard.get());
        generique.reset(new Generique(&jeu));
        jeu.setGenerique(generique.get());
    }
};

#endif
