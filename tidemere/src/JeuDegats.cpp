/*
 * Constant tables and the look-ups that read them, which turn a damage kind, a ground tile, a
 * random roll or a zone number into a rule or a result. Nothing here rolls, draws or changes the
 * map: callers pass in the number and act on the answer. The tables stay private to this unit, and
 * input that no row covers gets a neutral answer instead of an error.
 */
#include "JeuDegats.h"

namespace {

using C = SurCarte;
using E = ContreEnnemi;
using H = ContreHeros;

// The row position is the damage kind, so rows can't be reordered or removed without renumbering
// the kinds. A row missing at the end would still compile, as all false, RIEN and NORMAL.
const TypeDegat TYPES[NB_TYPES_DEGAT] = {
    // coupe, carte, ennemi, heros, son, blesse, recul, traverse
    {true, C::EPEE, E::NORMAL, H::NORMAL, true, true, true, false},          // 0 sword
    {true, C::EPEE, E::NORMAL, H::NORMAL, true, true, true, false},          // 1 spin
    {false, C::RIEN, E::FLECHE, H::NORMAL, true, true, true, false},         // 2 arrows
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 3 grapple
    {true, C::FEU, E::DEGELE, H::ALLUME, true, true, true, false},           // 4 fire
    {true, C::GLACE, E::GELE, H::GELE, true, true, false, false},            // 5 ice
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 6
    {true, C::EXPLOSION, E::NORMAL, H::EXPLOSION, true, true, true, false},  // 7 explosions
    {false, C::MARTEAU, E::NORMAL, H::NORMAL, true, true, true, false},      // 8 strike
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 9 thrown
    {false, C::RIEN, E::BLOC, H::NORMAL, true, true, true, false},           // 10 blocks
    {false, C::RIEN, E::NORMAL, H::APLATIT, true, true, true, false},        // 11 light arrow
    {false, C::RIEN, E::DEMON, H::NORMAL, true, true, true, false},          // 12 contact
    {false, C::RIEN, E::NORMAL, H::LAPIN, false, true, false, false},        // 13 rabbit
    {false, C::RIEN, E::NORMAL, H::RETOUR, false, false, false, false},      // 14 grab
    {false, C::RIEN, E::MOITIE, H::MOITIE, true, true, true, false},         // 15 halving
    {false, C::RIEN, E::NORMAL, H::SAUF_UN, true, true, true, false},        // 16
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 17
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 18
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 19
    {false, C::RIEN, E::NORMAL, H::NORMAL, true, true, true, false},         // 20 drain
    {false, C::RIEN, E::MORTEL, H::MORTEL, true, true, true, false},         // 21 gold arrow
    {false, C::RIEN, E::NORMAL, H::IVRE, false, false, false, true},         // 22 drunkenness
    {false, C::RIEN, E::NORMAL, H::MORKAN, true, true, true, false},         // 23 gambling
    {false, C::RIEN, E::NORMAL, H::DOUBLE, true, true, true, false},         // 24 doubling
};

const Buisson BUISSONS[] = {
    {26, 29, 9, 15},
    {385, 386, 10, 30},
    {48, 49, 11, 45},
    {4399, 4400, 12, 45},
};

// Roll 0 is a deliberate miss, so five rolls give a pickup. With the roll ranges above, that is 5
// in 9 for tile 26 but 5 in 45 for tile 48.
const int OBJETS_BUISSON[] = {0, 1, 4, 5, 6, 7};

// Repeats are the weights: of 12 rolls, four give slot 0, three slot 1, two slot 2 and three
// nothing.
const int SLOTS[12] = {0, 0, 0, 0, 1, 1, 1, 2, 2, -1, -1, -1};

const Aplati APLATIS[] = {
    {393, 394, true, false},   {126, 127, true, false},  {987, 988, true, false},
    {2077, 2076, false, false}, {4456, 4457, false, false}, {4360, 44, false, true},
    {4658, 404, false, true},  {4659, 41, false, true},
};

struct Tresor {
    int zone, x, y;
};
const Tresor TRESORS[] = {
    {46, 5592, 144}, {48, 4632, 528}, {52, 3992, 528}, {53, 3032, 1344}, {55, 1112, 624},
};

// Returns the first row whose sol matches, so a duplicate tile further down would be ignored. The
// pointer leads into a static table: it stays valid and must not be freed.
template <class T, int N> const T* cherche(const T (&table)[N], int sol) {
    for (const T& t : table)
        if (t.sol == sol) return &t;
    return nullptr;
}

} // namespace

const TypeDegat& typeDegat(int kind) {
    // Row 6 doubles as the fallback for unknown kinds, so editing it changes them too.
    return kind >= 0 && kind < NB_TYPES_DEGAT ? TYPES[kind] : TYPES[6];
}

const Buisson* buisson(int sol) { return cherche(BUISSONS, sol); }

int objetBuisson(int tirage) {
    const int n = static_cast<int>(sizeof OBJETS_BUISSON / sizeof OBJETS_BUISSON[0]);
    // Rolls past the table are normal here, not errors: a roll of 30 out of 45 yields 0.
    return tirage >= 0 && tirage < n ? OBJETS_BUISSON[tirage] : 0;
}

int slotObjet(int tirage) { return tirage >= 0 && tirage < 12 ? SLOTS[tirage] : -1; }

const Aplati* aplati(int sol) { return cherche(APLATIS, sol); }

// x and y are written only on a match, so a caller's earlier values survive a false return.
bool placeTresor(int zone, int& x, int& y) {
    for (const Tresor& t : TRESORS)
        if (t.zone == zone) {
            x = t.x;
            y = t.y;
            return true;
        }
    return false;
}
