#include "Generique.h"

#include "GeneriqueTables.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"
#include "Programme.h"

// What the front ends of brenmoor and caldrith hold the same besides the kit:
// the construction of Generique, with the pictures it keeps; the results'
// records; and the two help pages: each page's footer first, then its lines, some only for a hero who
// has what they speak of (the program's table, lignesAideTable).

namespace {

const char* const kTitresAide[2] = {"HELP 1/2", "HELP 2/2"};

} // namespace

Generique::Generique(Jeu* j)
    : jeu(j), imageFin(nullptr), image(blankSurface(320, 240)),
      imageCurseur(loadPicture("data/images/logos/curseur.png")),
      imageNiveau(loadPicture("data/images/logos/niveau.png")),
      imageFee(kFeeAvecCle ? loadPicture("data/images/logos/fee.png")
                           : loadPictureOpaque("data/images/logos/fee.png")),
      imageCadres(loadPictureOpaque("data/images/logos/cadres.png")), imageFond1(nullptr),
      imageFond2(nullptr), imageIntro{}, imageArbre(nullptr), anim(0), lastAnimTime(0) {
    // The work surface is opaque: everything composed on it shows.
    if (image) SDL_SetColorKey(image, 0, 0);
}

Generique::~Generique() {
    for (SDL_Surface* s : {imageFin, image, imageCurseur, imageNiveau, imageFee, imageCadres,
                           imageFond1, imageFond2, imageArbre})
        freePicture(s);
    for (SDL_Surface* s : imageIntro)
        freePicture(s);
}

void Generique::noteTemps(int t) {
    Keyboard* k = jeu ? jeu->getKeyboard() : nullptr;
    if (!k || (t >= k->getTemps() && k->getTemps() != 0)) return;
    k->setTemps(t);
    k->saveP();
}

void Generique::gagneRang(int rang) {
    Keyboard* k = jeu ? jeu->getKeyboard() : nullptr;
    if (!k) return;
    k->setRang(rang);
    k->saveP();
}

std::vector<Generique::Ecrit> Generique::lignesAide(int page) const {
    const Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    std::vector<Ecrit> lignes;
    int y = 64;
    for (const LigneAidePage& l : lignesAideTable()) {
        if (l.page != page) continue;
        bool montre = l.besoin == AIDE_TOUJOURS || (l.besoin == AIDE_EPEE && j && j->getEpee() != 0) ||
                      (l.besoin == AIDE_OBJET && j && j->hasObjet(l.objet) != 0);
        if (!montre) continue;
        if (lignes.empty()) {
            lignes.push_back({l.texte, 24, 208}); // the footer comes first
        } else {
            lignes.push_back({l.texte, 24, y});
            y += 16;
        }
    }
    return lignes;
}

void Generique::initAide(int page) {
    if (page < 0 || page > 1) return;
    cadreAide(kTitresAide[page]);
    for (const Ecrit& e : lignesAide(page))
        affiche(e.texte, e.x, e.y);
}

void Generique::initAide1() {
    initAide(0);
}

void Generique::initAide2() {
    initAide(1);
}
