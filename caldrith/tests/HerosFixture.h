#ifndef HEROS_FIXTURE_H
#define HEROS_FIXTURE_H

#include "CaldrithWorld.h"
#include "FakeClock.h"
#include "Joueur.h"
#include "Monde.h"

#include <SDL.h>

#include <initializer_list>

// A hero on a free map of zone 21 (640 by 480 unless told), with the play
// keys at hand and the update step on the fake clock.
struct Heros : CaldrithWorld {
    SDL_Surface* ecran;

    explicit Heros(int cols = 2, int rows = 2, std::initializer_list<Cellule> cellules = {})
        : CaldrithWorld(false) {
        carte(21, cols, rows, 0, cellules);
        build(0);
        jeu.init(1);
        jeu.setText(false);
        ecran = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0, 0, 0, 0);
        place(160, 160);
    }
    ~Heros() { SDL_FreeSurface(ecran); }
    Joueur* heros() { return jeu.getJoueur(); }
    Monde* monde() { return jeu.getMonde(); }
    void place(int x, int y, Direction d = S) {
        heros()->setX(x);
        heros()->setY(y);
        heros()->setDirection(d);
    }
    // One displayed frame of 20 ms with these keys held (all others up).
    void frame(std::initializer_list<SDLKey> held = {}) {
        tenir(held);
        fakeClock().advance(20);
        heros()->draw(ecran);
    }
    // One animation step: a frame drawn 41 ms after the last step.
    void pas(int n = 1) {
        for (int k = 0; k < n; k++) {
            fakeClock().advance(41);
            heros()->draw(ecran);
        }
    }
    // A walk code in the whole cell holding the pixel.
    void cellule(int x, int y, int code) {
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                monde()->setMurs(x / 16 * 2 + i, y / 16 * 2 + j, code);
    }
    int dernierSon() { return audio.getDernierSon(); }
};

#endif
