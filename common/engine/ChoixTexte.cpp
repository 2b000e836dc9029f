/*
 * Turns held arrows into a new text id, which is how the marker of a dialogue choice moves.
 * Keyboard::choixDialogue filters the keys through choiceLatch and hands them to choisit, which
 * looks the current id up with menuDe first and tries autreReponse only when no menu holds it.
 */
#include "ChoixTexte.h"

#include "Audio.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Programme.h"
#include "Texte.h"

namespace {

// The cursor's sound, the same id in every program.
const int kSonCurseur = 3;

} // namespace

const MenuTexte* menuDe(int id) {
    for (const MenuTexte& m : menusTexte())
        if (id >= m.premier && id <= m.dernier) return &m;
    return nullptr;
}

int autreReponse(int id) {
    for (int p : pairesTexte()) {
        if (id == p) return p + 1;
        if (id == p + 1) return p;
    }
    return 0;
}

void choisit(Texte& texte, Audio& audio, bool gauche, bool droite, bool haut, bool bas) {
    int id = texte.getId();
    auto va = [&](int vers) {
        audio.playSound(kSonCurseur);
        texte.changeId(vers);
        id = vers;
    };
    const MenuTexte* m = menuDe(id);
    if (!m) {
        if (int autre = (gauche || droite) ? autreReponse(id) : 0) va(autre);
        return;
    }
    auto descend = [&] {
        if (bas && id < m->dernier) va(id + 1);
    };
    auto monte = [&] {
        if (haut && id > m->premier) va(id - 1);
    };
    switch (kOrdreMenu) {
    case UN_PAS:
        if (bas && id < m->dernier)
            va(id + 1);
        else
            monte();
        break;
    // va also updates id, so the second test sees the first step's result: with both arrows held
    // in a menu 10 to 12, id 10 goes to 11 and back, with two sounds.
    case BAS_PUIS_HAUT:
        descend();
        monte();
        break;
    case HAUT_PUIS_BAS:
        monte();
        descend();
        break;
    }
}

void Keyboard::choixDialogue(bool enter, bool up, bool down, bool left, bool right) {
    // A finished page answers the arrows once per press.
    Texte* texte = jeu->getTexte();
    if (jeu->getText() && texte->isFinished() && !choiceLatch) {
        choiceLatch = 1;
        choisit(*texte, *jeu->getAudio(), left, right, up, down);
    }
    // Enter counts too: holding it keeps a set latch set.
    if (!enter && !up && !down && !left && !right) choiceLatch = 0;
}
