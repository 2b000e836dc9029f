#ifndef ENNEMIKINDS_H
#define ENNEMIKINDS_H

#include "Boite.h"
#include "Personnage.h"
#include "Table.h"

// caldrith's enemy kinds 1 to 52: what each is set up with, the boxes that
// follow its facing and step, and where its weapon lies on its sheet.

// Weapon kinds, the index of an enemy's reactions.
enum ArmeKind {
    ARME_EPEE = 0, ARME_SPIN = 1, ARME_FLECHE = 2, ARME_GRAPPIN = 3, ARME_FEU = 4, ARME_GLACE = 5,
    ARME_BOMBE = 7, ARME_MARTEAU = 8, ARME_LANCE = 9, ARME_BLOC = 10, ARME_RENVOI = 12
};

// Reactions: 0 immune, 1 pushed, 2 hurt. Every weapon kind takes `tous`
// but `arme` (-1 none), which takes `valeur`.
struct EnnemiReactions {
    int tous, arme, valeur;
};

struct EnnemiTerrain {
    int vol, nage, spectre;
};

// Up to three boxes; n = 0: one box, the whole picture.
struct EnnemiBoites {
    int n;
    Boite b[3];
};

struct EnnemiKind {
    int id;
    int vie;
    int w, h;
    Boite hit;
    int typeIA, vitesse;
    int animMax, animPeriod;
    int vision, force, recul, dureeGel, typeSprite;
    EnnemiTerrain terrain;
    bool arme;
    Direction direction;
    EnnemiReactions effets;
    int objets[3];
    EnnemiBoites attaque, vulnerable;
};

Table<EnnemiKind> ennemiKinds();
// The kind's row, or null outside 1 to 52.
const EnnemiKind* ennemiKind(int id);

// Kinds whose reactions to the sword, spin and arrows wait for the legendary
// sword and the silver arrows.
bool attendArmeLegendaire(int id);

// The weapon sprite of a kind on its sheet by facing (up, down, left, right);
// null for kinds without one.
struct EnnemiArme {
    int ids[4];
    int sx[4], sy[4];
};
const EnnemiArme* ennemiArme(int id);

// Boxes rewritten by facing and step. One rewrite of box `rang` (the
// attack boxes from 0, or -1 the hit box) when the facing is one of `faces`
// (bits 1 << direction) and the step matches `pas` (-1 any, -2 even, -3
// odd): x = x0 + xk * step, y = y0 + yk * step, w and h; GARDE keeps one.
constexpr int GARDE = -9999;
constexpr int PAS_TOUS = -1, PAS_PAIR = -2, PAS_IMPAIR = -3;
struct EnnemiAjuste {
    int id;
    int rang;
    int faces;
    int pas;
    int x0, xk, y0, yk, w, h;
};
Table<EnnemiAjuste> ennemiAjustes();

#endif
