// What closing a dialogue does: Jeu::finTexte by the id of the text closed.
// So far the answers of the save question and of the menu of Escape.

#include "Jeu.h"

#include "EcransFront.h"
#include "Joueur.h"

namespace {

const int kTexteSauve = 406;

int quitte(Jeu& j) {
    retourAuLogo(j);
    return 0;
}

// A slot that cannot be written is said on standard error; the game goes on,
// so nothing of it is lost.
bool sauve(Jeu& j) {
    Joueur* h = j.getJoueur();
    return h && h->save();
}

const struct Issue {
    int id;
    int (*faire)(Jeu&); // the text flag: 1 keeps the box open
} kIssues[] = {
    {199,
     [](Jeu& j) {
         if (!sauve(j)) return 0;
         j.ecrit(kTexteSauve);
         return 1;
     }},
    {216, [](Jeu& j) { return sauve(j) ? quitte(j) : 0; }},
    {217, quitte},
};

} // namespace

// The room events that an id without an outcome checks come with the rooms.
int Jeu::finTexte(int id) {
    if (joueur) joueur->setTrouve(0);
    for (const Issue& i : kIssues)
        if (i.id == id) return i.faire(*this);
    return 0;
}
