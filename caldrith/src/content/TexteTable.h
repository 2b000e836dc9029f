#ifndef CALDRITH_TEXTETABLE_H
#define CALDRITH_TEXTETABLE_H

#include "LignesTexte.h"

// caldrith's text table rows.

// A value of the game state, read by a condition or written as a number.
enum class Valeur {
    Aucune,
    Avancement,
    Objet,         // inventory item arg
    Bouteille,     // content of bottle arg
    BouteilleVide, // a bottle holding 1 (empty) is carried
    Epee,
    Cristaux,         // crystals found
    CristauxRestants, // crystals still to find
    QuartsRestants,   // pieces of heart still needed for the next heart
    Coeur,            // heart piece arg taken
    Vaincus,          // enemy kinds defeated
    VaincusRestants,  // kinds still to defeat for the scholar's next reward
    Cadeau,           // 1 when the scholar has a heart piece to give
    ObjetCourant,     // the item slot selected
    Prix,             // the price of YES id arg
    Manque,           // rubies short of the price of YES id arg
    VieManque,        // life to the maximum, pending life counted
    MagieManque,      // the same for magic
    FlechesManque,
    BombesManque,
    Zone,
};

using Terme = TermeDe<Valeur>;
using Condition = ConditionDe<Valeur>;

// The answer line of a question, written after it.
enum class Options { Aucune, Oui, Non };

// caldrith's lookups write nothing but the box.
enum class EffetTexte { Aucun };

using LigneTexte = LigneTexteDe<Valeur, Options, EffetTexte>;

constexpr LigneTexte T(int id, const char* page = nullptr) {
    return LigneTexte::de(id, page);
}

constexpr Terme v(Valeur x, int arg = 0) {
    return terme(x, arg);
}
constexpr Terme avancement() {
    return v(Valeur::Avancement);
}
constexpr Terme objet(int i) {
    return v(Valeur::Objet, i);
}
constexpr Terme zone() {
    return v(Valeur::Zone);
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
Table<LigneTexte> lignesObjets(); // finds, signs, menus, dungeon titles
Table<LigneTexte> lignesGens();   // villagers, shops and games
Table<LigneTexte> lignesRecit();  // the story: chiefs, princess, scholar, intro, night, ending

// The ids the table leaves without a page of their own: the box keeps the
// page it showed.
bool sansPage(int id);

const int kPremierTexte = 1;
const int kDernierTexte = 236;

#endif
