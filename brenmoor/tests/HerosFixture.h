#ifndef HEROS_FIXTURE_H
#define HEROS_FIXTURE_H

#include "BrenmoorJeu.h"
#include "FakeClock.h"

#include <cstring>

// A hero on a free outdoor map (zone 2, 640 by 480 unless told), with the
// play keys at hand and the update step on the fake clock.
struct Heros : JeuWorld {
    Uint8 keys[Keyboard::NB_KEYS];

    explicit Heros(int zone = 2, int x = 160, int y = 160, int w = 640, int h = 480) {
        std::memset(keys, 0, sizeof keys);
        carte(zone, w, h);
        nouvellePartie();
        build(0);
        va(zone, x, y);
        jeu.videListes(); // the hero alone: the zone's own people stay out
        jeu.setText(false);
    }
    // One update step, 41 ms after the last.
    void pas(int n = 1) {
        for (int k = 0; k < n; k++) {
            fakeClock().advance(41);
            heros()->anime();
        }
    }
    // One play frame with these keys held (all others up).
    void frame(std::initializer_list<int> held = {}) {
        std::memset(keys, 0, sizeof keys);
        for (int k : held)
            keys[k] = 1;
        keyboard->pollKeys(keys);
        fakeClock().advance(20);
        jeu.draw(ecran);
    }
    // A solid quarter (walk code 1) at the pixel, or a whole cell.
    void mur(int x, int y, int code = 1) { monde()->setMurs(x / 8, y / 8, code); }
    void cellule(int x, int y, int code) {
        for (int i = 0; i < 2; i++)
            for (int j = 0; j < 2; j++)
                monde()->setMurs(x / 16 * 2 + i, y / 16 * 2 + j, code);
    }
    int dernierSon() { return audio.getDernierSon(); }
};

#endif
