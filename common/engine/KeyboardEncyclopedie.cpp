#include "Audio.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "KeyboardEngine.h"

// The monster book's keys, the same in brenmoor and caldrith: m or ; opens
// it at its first page while playing, once the hero holds it; Left and Right
// turn its pages. A program's Keyboard has the members used here: jeu,
// encyclopedie, mode, encyclopediaLatch.

namespace {

const int kSonOuvre = 1, kSonCurseur = 3;
const int kModeEncyclopedie = 13, kObjetLivreMonstres = 12;

} // namespace

void Keyboard::pollEncyclopedie(const Uint8* keys) {
    if (!held(keys, SDLK_m) && !held(keys, SDLK_SEMICOLON)) {
        encyclopediaLatch = 0;
        return;
    }
    Joueur* joueur = jeu->getJoueur();
    if (encyclopediaLatch || !encyclopedie || !joueur || !joueur->hasObjet(kObjetLivreMonstres) ||
        jeu->getStop() || joueur->getVie() <= 0)
        return;
    mode = kModeEncyclopedie;
    jeu->getAudio()->playSound(kSonOuvre);
    encyclopedie->setPage(0);
    encyclopedie->init();
    encyclopediaLatch = 1;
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
