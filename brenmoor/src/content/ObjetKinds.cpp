// The pickups by kind, and the flags of the small keys by place.
#include "ObjetKinds.h"

namespace {

const GenreObjet GENRES[] = {
    // clang-format off
    //  x    y   w   h  frames effect              value sound text text first
    {  0,  17, 16, 17, 2, EffetObjet::Rubis,     1,  14,   0, false}, // 1 one gem
    { 48,  17, 16, 17, 2, EffetObjet::Rubis,     5,  14,   0, false}, // 2 five gems
    {  0,  34, 16, 17, 2, EffetObjet::Rubis,    20,  14,   0, false}, // 3 twenty gems
    { 48,  34, 16, 17, 0, EffetObjet::Vie,       2,   0,   0, false}, // 4 heart
    { 64,  34, 16, 17, 0, EffetObjet::Fleche,    5,  13,   0, false}, // 5 arrows
    {  0,   0, 16, 17, 0, EffetObjet::Bombe,     1,  13,   0, false}, // 6 bomb
    { 80,  34, 16, 17, 0, EffetObjet::Magie,     8,  13,   0, false}, // 7 small magic jar
    { 96,  34, 16, 17, 0, EffetObjet::Magie,     4,   0,   0, false}, // 8 large magic jar
    { 80,   0, 16, 17, 0, EffetObjet::Coeur,     0,   0,   3, false}, // 9 piece of heart
    { 96,  17, 16, 17, 0, EffetObjet::Aucun,     0,   0, 131, true},  // 10 first sword
    {  0,  51, 16, 17, 7, EffetObjet::Cristal,   0,   0, 137, false}, // 11 crystal
    {160,   0, 16, 22, 0, EffetObjet::CoeurFixe, 7,  0, 260, true},  // 12 second sword
    { 32,   0, 16, 17, 0, EffetObjet::Cle,       0,   0, 135, true},  // 13 small key
    {166,  26, 26, 25, 0, EffetObjet::Aucun,     0,   0, 195, true},  // 14 the relic
    {144,  34, 16, 17, 0, EffetObjet::Aucun,     0,   0, 151, true},  // 15 bow
    { 64,   0, 16, 17, 0, EffetObjet::Vaisseau, 15,   0, 136, false}, // 16 heart vessel
    // clang-format on
};

const CristalZone CRISTAUX[] = {{15, 0}, {17, 1}, {19, 2}, {21, 3}, {22, 4}};

const CleSalle CLES[] = {
    {16, 1920, 240, 1, 28},  {16, 4480, 960, 1, 29}, {20, 0, 720, 5, 1},
    {20, 320, 0, 5, 3},      {20, 960, 720, 5, 4},   {20, 960, 960, 5, 5},
    {20, 1280, 720, 5, 6},   {20, 1600, 720, 5, 7},  {20, 1600, 960, 5, 8},
    {20, 1920, 240, 5, 9},   {20, 1920, 1200, 5, 10}, {20, 2560, 0, 5, 11},
    {20, 2560, 960, 5, 12},  {20, 3520, 0, 5, 13},   {20, 3520, 960, 5, 14},
    {23, kToutesSalles, kToutesSalles, 8, 16},        {28, kToutesSalles, kToutesSalles, 13, 8},
};

} // namespace

const GenreObjet* genreObjet(int type) {
    return type >= 1 && type <= kNbGenresObjet ? &GENRES[type - 1] : nullptr;
}

Table<CristalZone> cristauxParZone() {
    return tableOf(CRISTAUX);
}

Table<CleSalle> clesParSalle() {
    return tableOf(CLES);
}
