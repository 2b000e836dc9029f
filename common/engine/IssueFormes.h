#ifndef ISSUEFORMES_H
#define ISSUEFORMES_H

#include "IssueTexte.h"

class Jeu;
class Joueur;

// The outcomes of brenmoor and caldrith, written as tables of one kind each:
// how a row ends, and the walk over the kinds.

constexpr Suite DEFAUT = {Fin::Defaut, 0};
constexpr Suite RESTE = {Fin::Reste, 0};
constexpr Suite FERME = {Fin::Ferme, 0};
constexpr Suite ouvre(int texte) {
    return {Fin::Ouvre, texte};
}
constexpr Suite trouve(int texte) {
    return {Fin::Trouve, texte};
}

// The row of id in a table of outcomes, or null.
template <class T, int N> const T* ligne(const T (&table)[N], int id) {
    for (const T& t : table)
        if (t.id == id) return &t;
    return nullptr;
}

// One kind of outcome: true when id is one of its rows, its ending in s.
using Forme = bool (*)(Jeu& j, Joueur& h, int id, Suite& s);

// Jeu::finTexte: the held-up item put down, the first kind that knows id, its ending.
int issueParFormes(Jeu& j, Joueur* h, int id, const Forme* formes, int n);

// The endings the two programs share.
// The slot saved, then texte ("Game saved."); a slot that cannot be written is
// said on standard error and the box closes.
Suite sauveEtOuvre(Joueur& h, int texte);
// Back to the logo, no room events after it.
Suite quitteLaPartie(Jeu& j);
Suite sauveEtQuitte(Jeu& j, Joueur& h);
// The relic: its tune, the ending's mode and its text over the whole screen.
Suite relique(Jeu& j, int tune, int mode, int texte);
// The ending's last page: the results, and the slot saved to start again in
// zone at (x, y) facing down with full life.
Suite resultats(Jeu& j, Joueur& h, int zone, int x, int y, int mode);
// A dungeon's map (k 0), compass (1) or boss key (2) kept, or one more small
// key (3) counted, in the dungeon being played only (its index: zone -
// premierDonjon). The dungeon's index when a small key was counted, else -1.
int gardeCle(Jeu& j, Joueur& h, int premierDonjon, int k);
// The price of the offer idPrix (the figure its question shows), paid from the purse.
void paye(Joueur& h, int idPrix);

#endif
