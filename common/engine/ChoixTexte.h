#ifndef CHOIXTEXTE_H
#define CHOIXTEXTE_H

#include "Table.h"

class Audio;
class Texte;

// The dialogue choices: vertical menus, one text id per highlighted option,
// from the first to the last; and pairs of answers, a first id and the next,
// Left or Right swapping them. An id is in one menu or one pair at most.
struct MenuTexte {
    int premier, dernier;
};

// How a menu answers its arrows in one frame: one step, Down before Up
// (tidemere); Down, then Up from where that led (brenmoor); Up, then Down
// (caldrith). The program's kOrdreMenu in Programme.h says which.
enum OrdreMenu { UN_PAS, BAS_PUIS_HAUT, HAUT_PUIS_BAS };

// Each program's tables: its menus and the first ids of its pairs.
Table<MenuTexte> menusTexte();
Table<int> pairesTexte();

// The menu that text id belongs to, or nullptr.
const MenuTexte* menuDe(int id);
// The other answer of the pair that text id belongs to, or 0.
int autreReponse(int id);

// Moves the marker of a finished page by the arrows held, the cursor's sound
// with each step. Keyboard::choixDialogue, in play, calls it once per press,
// on its own latch.
void choisit(Texte& texte, Audio& audio, bool gauche, bool droite, bool haut, bool bas);

#endif
