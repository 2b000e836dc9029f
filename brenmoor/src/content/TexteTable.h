#ifndef TEXTETABLE_H
#define TEXTETABLE_H

#include "LignesTexte.h"

// brenmoor's text table rows.

// A value of the game state, read by a condition or written as a number.
enum class Valeur {
    Aucune,
    Avancement,
    Objet,         // inventory item arg
    Bouteille,     // content of bottle arg
    BouteilleVide, // a bottle holding 1 (empty) is carried
    Melodie,       // song arg learnt and idle
    Cristal,       // crystal arg found
    Epee,
    Bouclier,
    Vael,      // 1 in demon form
    Asile,     // the sanctuary's state
    Raplaplat, // the flat mountain climbed
    Tutoriel,
    Solde,          // the encyclopedia's balance, in rubies
    QuartsRestants, // pieces of heart still needed for the next heart
    Vaincus,        // enemy kinds defeated
    Vaincu,         // enemy kind arg defeated
    Coffre,         // event flag: arg = row * 64 + index
    Bourse,         // rubies with the pending change
    Prix,           // the price of YES id arg
    Manque,         // rubies short of the price of YES id arg
    VieManque,
    MagieManque,
    FlechesManque,
    BombesManque,
    MagieMax,
    FlecheMax,
    BombeMax,
    X, // the hero's x
    Zone,
    SalleGauche, // the current room's left edge
    SalleHaut,   // its top edge
};

using Terme = TermeDe<Valeur>;
using Condition = ConditionDe<Valeur>;

// The answer line of a question, written after it.
enum class Options { Aucune, Oui, Non };

// The writes a lookup may make to the hero besides the box.
enum class Effet {
    Aucun,
    Tutoriel,     // tutorial value set to effetArg
    Encyclopedie, // the encyclopedia keeper's stage (item 12) set to effetArg
    Hasard,       // next id 237 or 238 by an even or odd draw
};

using LigneTexte = LigneTexteDe<Valeur, Options, Effet>;

constexpr LigneTexte T(int id, const char* page = nullptr) {
    return LigneTexte::de(id, page);
}

// Shorthands for the conditions and numbers of the rows.
constexpr Terme v(Valeur x, int arg = 0) {
    return terme(x, arg);
}
constexpr Terme avancement() {
    return v(Valeur::Avancement);
}
constexpr Terme objet(int i) {
    return v(Valeur::Objet, i);
}
constexpr Terme melodie(int i) {
    return v(Valeur::Melodie, i);
}
constexpr Terme coffre(int rang, int i) {
    return v(Valeur::Coffre, rang * 64 + i);
}
constexpr Terme vaincu(int kind) {
    return v(Valeur::Vaincu, kind);
}
// The price of YES id, and what the purse lacks of it.
constexpr Terme prix(int idOui) {
    return v(Valeur::Prix, idOui);
}
constexpr Terme manque(int idOui) {
    return v(Valeur::Manque, idOui);
}

// The rows, in id order: the table's parts merged.
Table<LigneTexte> lignesTexte();
// The parts, by role.
Table<LigneTexte> lignesObjets(); // finds, signs, menus, title cards, credits
Table<LigneTexte> lignesGens();   // villagers, shops and games
Table<LigneTexte> lignesRecit();  // the story's scenes

// The ids the table leaves without a page of their own: the box keeps the
// page it showed.
bool sansPage(int id);

const int kPremierTexte = 3;
const int kDernierTexte = 411;

#endif
