#include "Generique.h"

#include "GeneriqueTables.h"
#include "Jeu.h"
#include "Joueur.h"

// The two help pages of brenmoor and caldrith: each page's footer first, then
// its lines, some only for a hero who has what they speak of (the program's
// table, lignesAideTable).

namespace {

const char* const kTitresAide[2] = {"HELP 1/2", "HELP 2/2"};

} // namespace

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
