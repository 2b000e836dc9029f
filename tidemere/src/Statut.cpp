#include "Statut.h"

#include "Picture.h"

Statut::Statut(Jeu* jeu)
    : gpJeu(jeu), imageTroc(loadPicture("data/images/objet/troc.png")),
      imageGemmes(loadPicture("data/images/objet/gemmes.png")) {}

Statut::~Statut() {
    freePicture(imageTroc);
    freePicture(imageGemmes);
}

void Statut::draw(SDL_Surface*) {}
