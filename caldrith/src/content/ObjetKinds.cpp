// The pickups by kind.
#include "ObjetKinds.h"

namespace {

const GenreObjet GENRES[] = {
    // clang-format off
    //  x    y   w   h  frames effect              value sound text text first
    {  0,  17, 16, 17, 2, EffetObjet::Rubis,     1,  14,   0, false}, // 1 money, 1
    { 48,  17, 16, 17, 2, EffetObjet::Rubis,     5,  14,   0, false}, // 2 money, 5
    {  0,  34, 16, 17, 2, EffetObjet::Rubis,    20,  14,   0, false}, // 3 money, 20
    { 48,  34, 16, 17, 0, EffetObjet::Vie,       2,   0,   0, false}, // 4 heart
    { 64,  34, 16, 17, 0, EffetObjet::Fleche,    5,  13,   0, false}, // 5 arrows
    {  0,   0, 16, 17, 0, EffetObjet::Bombe,     1,  13,   0, false}, // 6 bomb
    { 80,  34, 16, 17, 0, EffetObjet::Magie,     8,  13,   0, false}, // 7 small magic jar
    { 96,  34, 16, 17, 0, EffetObjet::Magie,     4,   0,   0, false}, // 8 large magic jar
    { 80,   0, 16, 17, 0, EffetObjet::Coeur,     0,   0,   3, false}, // 9 heart piece
    { 96,  17, 16, 17, 0, EffetObjet::Aucun,     0,   0,   2, true},  // 10 sword
    {112,   0, 16, 17, 0, EffetObjet::Cristal,   0,   0,  72, false}, // 11 magic crystal
    {160,   0, 16, 22, 0, EffetObjet::CoeurFixe, 7,   0,  86, true},  // 12 legendary sword
    { 32,   0, 16, 17, 0, EffetObjet::Cle,       0,   0,  70, true},  // 13 small key
    {166,  26, 26, 25, 0, EffetObjet::Aucun,     0,   0,  97, true},  // 14 sacred relic
    {144,  34, 16, 17, 0, EffetObjet::Aucun,     0,   0, 130, true},  // 15 bow
    // clang-format on
};
static_assert(sizeof(GENRES) / sizeof(GENRES[0]) == kNbGenresObjet, "a row per kind");

} // namespace

const GenreObjet* genreObjet(int type) {
    return type >= 1 && type <= kNbGenresObjet ? &GENRES[type - 1] : nullptr;
}

Table<GenreObjet> genresObjet() {
    return tableOf(GENRES);
}
