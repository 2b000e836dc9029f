#include "Keyboard.h"

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "KeyboardEngine.h"

#include <algorithm>

// The screen modes' handling that brenmoor and caldrith hold the same, as
// Keyboard members: which key group a row of the program's table
// (Keyboard::kActions) reads, the dispatch of a frame to the mode's rows,
// the volumes and the help pages. A program's
// Keyboard has the members used: jeu, mode, keyLatch, ligneOption,
// actions(), and its own pollJeu.

namespace {

const int kSonCurseur = 3;
const int kPasVolume = 8;
const int kVolumeMax = 64;

std::vector<int> avecRetour(std::vector<int> keys) {
    keys.push_back(SDLK_RETURN);
    return keys;
}

} // namespace

const std::vector<int>& touchesDuMode(int mode) {
    static const std::vector<int> groupes[] = {
        {SDLK_RETURN},
        avecRetour({SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}),
        avecRetour({SDLK_UP, SDLK_DOWN}),
        avecRetour({SDLK_LEFT, SDLK_RIGHT}),
        avecRetour({SDLK_RIGHT}),
        avecRetour({SDLK_LEFT}),
        withDigitKeys(avecRetour({SDLK_LEFT, SDLK_RIGHT})),
    };
    const Table<GroupeTouches> parMode = groupesParMode();
    return (mode >= 0 && mode < parMode.count) ? groupes[parMode[mode]] : groupes[G_RETOUR];
}

bool Keyboard::tenue(const Uint8* keys, Touche t, int& sens) {
    const bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    const bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    switch (t) {
    case RETOUR:
        return held(keys, SDLK_RETURN);
    case HAUT_BAS:
        sens = up ? -1 : 1;
        return up || down;
    case GAUCHE_DROITE:
        sens = left ? -1 : 1;
        return left || right;
    case GAUCHE:
        sens = -1;
        return left;
    case DROITE:
        sens = 1;
        return right;
    case CHIFFRE:
        // Of several digits held the highest wins.
        sens = 0;
        for (int d = 1; d <= 9; d++)
            if (held(keys, SDLK_0 + d) || held(keys, SDLK_KP0 + d)) sens = d;
        return sens != 0;
    }
    return false;
}

void Keyboard::pollKeys(Uint8* keys) {
    if (mode == 0) {
        pollJeu(keys);
        return;
    }
    if (mode < 0 || mode >= kNbModes || latch(keys)) return;
    const int m = mode;
    for (const Action& a : actions()) {
        int sens = 0;
        if (a.mode != m || !tenue(keys, a.touche, sens)) continue;
        if ((this->*a.faire)(sens)) {
            keyLatch = 1;
            return;
        }
    }
}

// The volumes in steps of 8 within 0..64.
bool Keyboard::volume(int sens) {
    Audio* audio = jeu->getAudio();
    if (ligneOption == 0) {
        // Louder music comes after the cursor sound, softer before it.
        if (sens > 0) audio->playSound(kSonCurseur);
        audio->setVolume(std::clamp(audio->getVolume() + sens * kPasVolume, 0, kVolumeMax));
        if (sens < 0) audio->playSound(kSonCurseur);
    } else if (ligneOption == 1) {
        audio->setVolson(std::clamp(audio->getVolson() + sens * kPasVolume, 0, kVolumeMax));
        audio->playSound(kSonCurseur);
    } else {
        return false;
    }
    return true;
}

bool Keyboard::aide1(int) {
    mode = 17;
    jeu->getGenerique()->initAide1();
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

bool Keyboard::aide2(int) {
    mode = 18;
    jeu->getGenerique()->initAide2();
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}
