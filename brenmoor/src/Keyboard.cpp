#include "Keyboard.h"

#include "Audio.h"
#include "BrenmoorTables.h"
#include "Clock.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "ModeTables.h"
#include "Programme.h"
#include "Texte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Music ids of the front end.
const int kMusiqueTitre = 80;
const int kMusiqueSelection = 90;
const int kMusiqueIntro = 100;

const int kSonOuvre = 1;
const int kSonFerme = 2;
const int kSonCurseur = 3;
const int kSonWarp = 5;

const int kPasVolume = 8;
const int kVolumeMax = 64;

// The menu of Escape, and the help hint of a new game.
const int kTexteEchap = 215;
const int kTexteAide = 408;
// A new game and a warp wait this long inside the frame.
const Uint32 kAttenteWarp = 2500;
const int kNbCibles = 9;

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

int Keyboard::pollKey(const SDL_Event& event) {
    SDLKey sym = event.key.keysym.sym;
    if (sym == SDLK_F1) {
        if (mode == 0) {
            mode = 17;
            jeu->getGenerique()->initAide1();
            jeu->getAudio()->playSound(kSonOuvre);
        }
    } else if (sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT)) {
        return -1;
    } else if (sym == SDLK_ESCAPE) {
        if (mode >= 0 && mode < kNbModes && kEchapQuitte[mode]) return -1;
        Joueur* joueur = jeu->getJoueur();
        if (mode == 0 && !jeu->getStop() && joueur && !joueur->getImmo() && joueur->getVie() > 0)
            jeu->ecrit(kTexteEchap);
    }
    return 0;
}

bool Keyboard::latch(const Uint8* keys) {
    if (!keyLatch) return false;
    for (int k : touchesDuMode(mode))
        if (held(keys, k)) return true;
    keyLatch = 0;
    return false;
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

    // A finished page answers the arrows once per press: a menu moves down,
    // then up; a pair of answers swaps.
    if (jeu->getText() && texte->isFinished() && !choiceLatch) {
        choiceLatch = 1;
        int id = texte->getId();
        Audio* audio = jeu->getAudio();
        if (const MenuTexte* m = menuDe(id)) {
            if (down && id < m->dernier) {
                audio->playSound(kSonCurseur);
                texte->changeId(++id);
            }
            if (up && id > m->premier) {
                audio->playSound(kSonCurseur);
                texte->changeId(--id);
            }
        } else if (int autre = (left || right) ? autreReponse(id) : 0) {
            audio->playSound(kSonCurseur);
            texte->changeId(autre);
        }
    }
    if (!enter && !up && !down && !left && !right) choiceLatch = 0;
}

// ---- the screen modes

bool Keyboard::suite(int) {
    for (const Suite& t : kSuites)
        if (t.mode == mode) {
            mode = t.suivant;
            if (mode == 4) colonne = 0; // the slot screen opens on its left column
            (jeu->getGenerique()->*t.compose)();
            jeu->getAudio()->playSound(kSonOuvre);
            if (t.musique) jeu->getAudio()->playMusic(t.musique);
            return true;
        }
    return false;
}

bool Keyboard::choixSelection(int) {
    Generique* generique = jeu->getGenerique();
    if (ligne < 3 && save[ligne]) {
        mode = 7;
        ligneVal = 0;
        generique->initCharger();
    } else if (ligne < 3) {
        mode = 8;
        intro = 0;
        generique->initIntro();
        jeu->getAudio()->playMusic(kMusiqueIntro);
    } else if (colonne == 0) {
        mode = 6;
        ligneOption = 2;
        generique->initOption();
    } else {
        mode = 15;
        colonneRecord = 0;
        ligneRecord = 3;
        generique->initRecord();
    }
    jeu->getAudio()->playSound(kSonOuvre);
    return true;
}

bool Keyboard::ligneSelection(int sens) {
    ligne = tourne(ligne, sens, 4);
    if (ligne != 3) colonne = 0;
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

bool Keyboard::colonneSelection(int sens) {
    if (ligne != 3) return false;
    colonne = tourne(colonne, sens, 2);
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

// The back line writes the system file.
bool Keyboard::retourOption(int) {
    if (ligneOption != 2) return false;
    mode = 4;
    jeu->getGenerique()->initSelection();
    jeu->getAudio()->playSound(kSonFerme);
    saveP();
    return true;
}

bool Keyboard::ligneOptions(int sens) {
    ligneOption = tourne(ligneOption, sens, 3);
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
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

bool Keyboard::choixCharger(int) {
    if (ligneVal == 0) {
        mode = 0;
        jeu->init(ligne + 1);
    } else if (ligneVal == 1) {
        mode = 9; // the choice stays on 1, the "no" answer
        jeu->getGenerique()->initEffacer();
        jeu->getAudio()->playSound(kSonOuvre);
    } else {
        mode = 4;
        jeu->getGenerique()->initSelection();
        jeu->getAudio()->playSound(kSonFerme);
    }
    return true;
}

bool Keyboard::ligneCharger(int sens) {
    ligneVal = tourne(ligneVal, sens, 3);
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

// Each intro text that follows shows the next picture.
bool Keyboard::avanceIntro(int) {
    Texte* texte = jeu->getTexte();
    const int avant = texte->getId();
    if (!texte->suite()) {
        mode = 10;
        jeu->getGenerique()->initNuit();
        jeu->getAudio()->stopMusic();
    } else if (texte->getId() != avant) {
        intro++;
    }
    return true;
}

bool Keyboard::choixEffacerSave(int) {
    if (ligneVal == 0) {
        std::remove(Joueur::fichier(ligne + 1).c_str()); // a missing file is no error
        mode = 4;
        jeu->getGenerique()->initSelection();
        jeu->getAudio()->playSound(kSonFerme);
    } else {
        mode = 7;
        jeu->getGenerique()->initCharger();
        jeu->getAudio()->playSound(kSonOuvre);
    }
    return true;
}

bool Keyboard::basculeChoix(int) {
    ligneVal = 1 - ligneVal;
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

// The night's last page starts the game: the warp's sound and wait, then zone 29.
bool Keyboard::debutJeu(int) {
    if (jeu->getText()) jeu->setText(jeu->getTexte()->suite());
    if (!jeu->getText()) {
        jeu->getAudio()->playSound(kSonWarp);
        clockDelay(kAttenteWarp);
        mode = 0;
        jeu->init(ligne + 1);
        jeu->ecrit(kTexteAide);
    }
    return true;
}

bool Keyboard::avanceTexte(int) {
    jeu->setText(jeu->getTexte()->suite());
    return true;
}

bool Keyboard::retourJeu(int) {
    mode = 0;
    jeu->getAudio()->playSound(kSonFerme);
    return true;
}

bool Keyboard::retourLogo(int) {
    mode = 2;
    jeu->getAudio()->playSound(kSonOuvre);
    jeu->getGenerique()->initLogo();
    return true;
}

bool Keyboard::choixRecord(int) {
    Generique* generique = jeu->getGenerique();
    if (ligneRecord < 3) {
        mode = 19 + ligneRecord;
        generique->initRang(ligneRecord);
        jeu->getAudio()->playSound(kSonOuvre);
    } else if (colonneRecord == 0) {
        mode = 4;
        generique->initSelection();
        jeu->getAudio()->playSound(kSonFerme);
    } else {
        mode = 16;
        ligneVal = 1; // the "no" answer
        generique->initEffacer();
        jeu->getAudio()->playSound(kSonOuvre);
    }
    return true;
}

bool Keyboard::ligneRecords(int sens) {
    colonneRecord = 0;
    ligneRecord = tourne(ligneRecord, sens, 4);
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

bool Keyboard::colonneRecords(int) {
    if (ligneRecord != 3) return false;
    colonneRecord = 1 - colonneRecord;
    jeu->getAudio()->playSound(kSonCurseur);
    return true;
}

// Erasing the records keeps the volumes and caldrith's ranks.
bool Keyboard::effaceRecords(int) {
    mode = 15;
    if (ligneVal == 0) {
        jeu->getAudio()->playSound(kSonFerme);
        temps = 0;
        for (int i = kRangPropre; i < kNbRangs; i++)
            rang[i] = 0;
        saveP();
    } else {
        jeu->getAudio()->playSound(kSonOuvre);
    }
    jeu->getGenerique()->initRecord();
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

bool Keyboard::retourRecords(int) {
    mode = 15;
    jeu->getGenerique()->initRecord();
    jeu->getAudio()->playSound(kSonFerme);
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
