#include "EcransFront.h"
#include "Keyboard.h"

#include "Audio.h"
#include "Clock.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "KeyboardEngine.h"
#include "Programme.h"
#include "Texte.h"

#include <cstdio>

// The front-end screens' handlers that every program holds the same, as
// Keyboard members: each acts on its mode's key and says whether it did (a
// row that does nothing leaves the latch clear). Each program's pollKeys
// calls them in its own order of keys; the tunes, the new game's wait and
// first text are its constants (Programme.h). The members used: jeu, mode,
// ligne, colonne, save, ligneOption, ligneRecord, colonneRecord, ligneVal,
// intro, temps, rang.

namespace {

const int kSonOuvre = 1;
const int kSonFerme = 2;
const int kSonCurseur = 3;
const int kSonWarp = 5;
const int kModeLogo = 2;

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

// The night's last page starts the game, after the warp's sound and wait
// where the program has them (brenmoor).
bool Keyboard::debutJeu(int) {
    if (jeu->getText()) jeu->setText(jeu->getTexte()->suite());
    if (!jeu->getText()) {
        if (kAttenteDebut) {
            jeu->getAudio()->playSound(kSonWarp);
            clockDelay(kAttenteDebut);
        }
        mode = 0;
        jeu->init(ligne + 1);
        jeu->ecrit(kTexteDebut);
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

bool Keyboard::retourRecords(int) {
    mode = 15;
    jeu->getGenerique()->initRecord();
    jeu->getAudio()->playSound(kSonFerme);
    return true;
}

void retourAuLogo(Jeu& j) {
    if (Audio* a = j.getAudio()) {
        a->stopSpecial();
        a->stopMusic();
    }
    j.videListes();
    if (Keyboard* k = j.getKeyboard()) k->setMode(kModeLogo);
    if (Generique* g = j.getGenerique()) g->initLogo();
}
