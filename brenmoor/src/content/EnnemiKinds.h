#ifndef ENNEMIKINDS_H
#define ENNEMIKINDS_H

#include "Boite.h"
#include "Personnage.h"
#include "Table.h"

// brenmoor's enemy kinds 1 to 76: what each is set up with.

// A chain of up to three boxes. n = CORPS_N: one box, the whole picture;
// n = MEMES_N (vulnerable boxes only): the same boxes as the attack chain.
struct Boites {
    int n;
    Boite b[3];
};
constexpr int CORPS_N = -1;
constexpr int MEMES_N = -2;
constexpr Boites CORPS = {CORPS_N, {}};
constexpr Boites MEMES = {MEMES_N, {}};

struct Terrain {
    int vol, nage, spectre;
};
// All weapon kinds take `tous`, but one or two (`arme1`, `arme2`, -1 none)
// take `valeur`.
struct Reactions {
    int tous, arme1, arme2, valeur;
};

struct EnnemiKind {
    int id;
    int vie;
    int w, h;
    Boite base;
    Boites attaque, vulnerable;
    int animMax, vanim;
    int typeIA, vitesse;
    int force, recul, portee;
    Terrain terrain;
    int dureeGel, disposition;
    Reactions effets;
    int objets[3];
    int dureeInvincible, typeDegat, reculInflige;
    bool arme;
    Direction direction;
};

Table<EnnemiKind> ennemiKinds();
// The kind's row, or null outside 1 to 76.
const EnnemiKind* ennemiKind(int id);

#endif
