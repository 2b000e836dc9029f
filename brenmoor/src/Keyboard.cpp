#include "Keyboard.h"

#include "Audio.h"
#include "BrenmoorTables.h"
#include "Generique.h"
#include "Jeu.h"
#include "ModeTables.h"
#include "Programme.h"

#include <algorithm>
#include <cstring>

namespace {

// Music ids of the front end.
const int kMusiqueTitre = 80;
const int kMusiqueSelection = 90;

const int kSonOuvre = 1;
const int kSonFerme = 2;
const int kSonCurseur = 3;

const int kPasVolume = 8;
const int kVolumeMax = 64;

bool held(const Uint8* keys, int k) {
    return k >= 0 && k < Keyboard::NB_KEYS && keys[k];
}

// Row r moved by d within 0..n-1, round at both ends.
int tourne(int r, int d, int n) {
    return (r + d + n) % n;
}

// The screens that Return only leads on from: the next mode, its picture and tune.
struct Suite {
    int mode, suivant;
    void (Generique::*compose)();
    int musique; // 0: the tune playing goes on
};
const Suite kSuites[] = {
    {1, 2, &Generique::initLogo, 0},
    {2, 3, &Generique::initTitre, kMusiqueTitre},
    {3, 4, &Generique::initSelection, kMusiqueSelection},
};

} // namespace

Keyboard::Keyboard(Jeu* j, Carte* c, Encyclopedie* e, SDL_Surface* s, int m)
    : jeu(j), carte(c), encyclopedie(e), mode(m), screen(s), keyLatch(0), itemLatch(0),
      liftLatch(0), swordLatch(0), choiceLatch(0), mapLatch(0), encyclopediaLatch(0),
      vaelLatch(0), teleportLatch(0), ligne(0), colonne(0), save{0, 0, 0}, ligneOption(2),
      ligneRecord(3), colonneRecord(0), temps(0), rang{}, ligneVal(0), intro(0),
      telep(0) {
    loadP();
    loadOldP();
    std::memset(keyState, 0, sizeof keyState);
}

int Keyboard::pollKey(const SDL_Event& event) {
    SDLKey sym = event.key.keysym.sym;
    if (sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT)) return -1;
    if (sym == SDLK_ESCAPE && mode >= 0 && mode < kNbModes && kEchapQuitte[mode]) return -1;
    return 0;
}

bool Keyboard::latch(const Uint8* keys) {
    if (!keyLatch) return false;
    for (int k : touchesDuMode(mode))
        if (held(keys, k)) return true;
    keyLatch = 0;
    return false;
}

void Keyboard::pollKeys(Uint8* keys) {
    if (mode <= 0 || mode >= kNbModes || latch(keys)) return;
    Audio* audio = jeu->getAudio();
    Generique* generique = jeu->getGenerique();
    for (const Suite& t : kSuites)
        if (t.mode == mode) {
            if (!held(keys, SDLK_RETURN)) return;
            mode = t.suivant;
            if (mode == 4) colonne = 0; // the slot screen opens on its left column
            (generique->*t.compose)();
            audio->playSound(kSonOuvre);
            if (t.musique) audio->playMusic(t.musique);
            keyLatch = 1;
            return;
        }
    switch (mode) {
    case 4:
        pollSelection(keys);
        break;
    case 6:
        pollOption(keys);
        break;
    default:
        break;
    }
}

// The slot screen: Return first, then the rows, then the bottom line's columns.
void Keyboard::pollSelection(const Uint8* keys) {
    Audio* audio = jeu->getAudio();
    bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    if (held(keys, SDLK_RETURN)) {
        // The slots and the records come with the next screens.
        if (ligne == 3 && colonne == 0) {
            mode = 6;
            ligneOption = 2;
            jeu->getGenerique()->initOption();
        }
        audio->playSound(kSonOuvre);
    } else if (up || down) {
        ligne = tourne(ligne, up ? -1 : 1, 4);
        if (ligne != 3) colonne = 0;
        audio->playSound(kSonCurseur);
    } else if ((left || right) && ligne == 3) {
        colonne = tourne(colonne, left ? -1 : 1, 2);
        audio->playSound(kSonCurseur);
    } else {
        return;
    }
    keyLatch = 1;
}

// The options: the volumes in steps of 8 within 0..64; the back line writes the file.
void Keyboard::pollOption(const Uint8* keys) {
    Audio* audio = jeu->getAudio();
    bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    if (held(keys, SDLK_RETURN) && ligneOption == 2) {
        mode = 4;
        jeu->getGenerique()->initSelection();
        audio->playSound(kSonFerme);
        saveP();
    } else if (up || down) {
        ligneOption = tourne(ligneOption, up ? -1 : 1, 3);
        audio->playSound(kSonCurseur);
    } else if (left && ligneOption == 0) {
        audio->setVolume(std::max(audio->getVolume() - kPasVolume, 0));
        audio->playSound(kSonCurseur);
    } else if (left && ligneOption == 1) {
        audio->setVolson(std::max(audio->getVolson() - kPasVolume, 0));
        audio->playSound(kSonCurseur);
    } else if (right && ligneOption == 0) {
        // The cursor sound comes before the louder music.
        audio->playSound(kSonCurseur);
        audio->setVolume(std::min(audio->getVolume() + kPasVolume, kVolumeMax));
    } else if (right && ligneOption == 1) {
        audio->setVolson(std::min(audio->getVolson() + kPasVolume, kVolumeMax));
        audio->playSound(kSonCurseur);
    } else {
        return;
    }
    keyLatch = 1;
}

// ---- shell

int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard) {
    return runFrame(GameObjects{screen, jeu->getAudio(), jeu, keyboard, jeu->getGenerique()});
}

void createOwnObjects(GameObjects& g, bool) {
    g.keyboard = new Keyboard(g.jeu, nullptr, nullptr, g.screen, kModeDepart);
}

void deleteOwnObjects(GameObjects&) {}
