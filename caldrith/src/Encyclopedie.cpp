#include "Encyclopedie.h"

#include "Ennemi.h"
#include "Picture.h"

// Every page is shown in turn, whatever it holds.
Encyclopedie::Encyclopedie(Jeu* j)
    : jeu(j), livre(NB_PAGES, NB_PAGES - 1, [](int) { return false; }), ennemis(nullptr),
      imageCadres(nullptr) {
    imageCadres = loadPictureOpaque("data/images/logos/cadres.png");
    ennemis = new Ennemi(jeu, 0, 0, 0, true);
}

Encyclopedie::~Encyclopedie() {
    freePicture(imageCadres);
    delete ennemis;
}
