#include "Keyboard.h"

#include "Audio.h"
#include "BrenmoorTables.h"
#include "Clock.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "KeyboardEngine.h"
#include "ModeTables.h"
#include "Programme.h"
#include "Texte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const int kSonCurseur = 3;
const int kSonWarp = 5;

const int kPasVolume = 8;
const int kVolumeMax = 64;

// A warp waits this long inside the frame.
const Uint32 kAttenteWarp = 2500;
const int kNbCibles = 9;

} // namespace

// In each mode the rows are tried in this order; the first that acts sets the latch.
const Keyboard::Action Keyboard::kActions[] = {
    {1, RETOUR, &Keyboard::suite},
    {2, RETOUR, &Keyboard::suite},
    {3, RETOUR, &Keyboard::suite},
    {4, RETOUR, &Keyboard::choixSelection},
    {4, HAUT_BAS, &Keyboard::ligneSelection},
    {4, GAUCHE_DROITE, &Keyboard::colonneSelection},
    {6, RETOUR, &Keyboard::retourOption},
    {6, HAUT_BAS, &Keyboard::ligneOptions},
    {6, GAUCHE, &Keyboard::volume},
    {6, DROITE, &Keyboard::volume},
    {7, RETOUR, &Keyboard::choixCharger},
    {7, HAUT_BAS, &Keyboard::ligneCharger},
    {8, RETOUR, &Keyboard::avanceIntro},
    {9, RETOUR, &Keyboard::choixEffacerSave},
    {9, HAUT_BAS, &Keyboard::basculeChoix},
    {10, RETOUR, &Keyboard::debutJeu},
    {11, RETOUR, &Keyboard::avanceTexte},
    // The map's levels come with its screen.
    {12, RETOUR, &Keyboard::retourJeu},
    {13, RETOUR, &Keyboard::retourJeu},
    {13, GAUCHE_DROITE, &Keyboard::pageEncyclopedie},
    {14, RETOUR, &Keyboard::retourLogo},
    {15, RETOUR, &Keyboard::choixRecord},
    {15, HAUT_BAS, &Keyboard::ligneRecords},
    {15, GAUCHE_DROITE, &Keyboard::colonneRecords},
    {16, RETOUR, &Keyboard::effaceRecords},
    {16, HAUT_BAS, &Keyboard::basculeChoix},
    {17, RETOUR, &Keyboard::retourJeu},
    {17, DROITE, &Keyboard::aide2},
    {18, RETOUR, &Keyboard::retourJeu},
    {18, GAUCHE, &Keyboard::aide1},
    {19, RETOUR, &Keyboard::retourRecords},
    {20, RETOUR, &Keyboard::retourRecords},
    {21, RETOUR, &Keyboard::retourRecords},
    {22, RETOUR, &Keyboard::teleport},
    {22, GAUCHE_DROITE, &Keyboard::cibleTeleport},
    {22, CHIFFRE, &Keyboard::chiffreTeleport},
};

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
    for (const Action& a : kActions) {
        int sens = 0;
        if (a.mode != m || !tenue(keys, a.touche, sens)) continue;
        if ((this->*a.faire)(sens)) {
            keyLatch = 1;
            return;
        }
    }
}

void Keyboard::pollJeu(const Uint8* keys) {
    const bool enter = held(keys, SDLK_RETURN);
    const bool up = held(keys, SDLK_UP), down = held(keys, SDLK_DOWN);
    const bool left = held(keys, SDLK_LEFT), right = held(keys, SDLK_RIGHT);
    Texte* texte = jeu->getTexte();
    if (enter && !keyLatch) {
        if (jeu->getText()) jeu->setText(texte->suite());
        keyLatch = 1;
    }
    if (!enter) keyLatch = 0;

    choixDialogue(enter, up, down, left, right);
}

// ---- the screen modes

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

bool Keyboard::teleport(int) {
    mode = 0;
    jeu->getAudio()->playSound(kSonWarp);
    clockDelay(kAttenteWarp);
    jeu->teleporte(telep);
    return true;
}

bool Keyboard::cibleTeleport(int sens) {
    telep = tourne(telep, sens, kNbCibles);
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

bool Keyboard::pageEncyclopedie(int sens) {
    jeu->getAudio()->playSound(kSonCurseur);
    if (!encyclopedie) return true;
    if (sens < 0)
        encyclopedie->moveL();
    else
        encyclopedie->moveR();
    return true;
}

bool Keyboard::chiffreTeleport(int chiffre) {
    telep = chiffre - 1;
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

// ---- shell

int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard) {
    return runFrame(GameObjects{screen, jeu->getAudio(), jeu, keyboard, jeu->getGenerique(),
                                keyboard->getEncyclopedie()});
}

void createOwnObjects(GameObjects& g, bool) {
    g.encyclopedie = new Encyclopedie(g.jeu);
    g.keyboard = new Keyboard(g.jeu, nullptr, g.encyclopedie, g.screen, kModeDepart);
}

void deleteOwnObjects(GameObjects& g) {
    delete g.encyclopedie;
    g.encyclopedie = nullptr;
}
