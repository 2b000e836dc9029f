#ifndef TIR_TABLES_H
#define TIR_TABLES_H

#include "Table.h"

// The kinds of the projectiles (1 to 26) and of the aimed enemy shots (1 to 12).

struct Boite {
    int x, y, w, h;
};

// How a projectile reaches what it touches.
enum class Coup {
    Aucun,  // nothing
    Pointe, // the 1 by 1 point on the box's leading edge
    Boite,  // the whole box
};

// What a hit does to the projectile.
enum class Suite { Rien, Retire, Retour, Feu, Casse };

struct GenreProjectile {
    int premier, dernier;       // the kinds of the row
    const char* image;          // below data/images/
    int w, h;                   // one frame
    Boite vertical, horizontal; // box flying up or down, left or right
    int animMax, vanim, portee;
    int son; // played when the kind is set; 0 for none
    Coup coup;
    int arme, force;              // Jeu::testEpee; arme -1 for none
    int degat, forceDegat, recul; // Jeu::testDegat on the hero; degat -1 for none
    Suite suite;
};
Table<GenreProjectile> genresProjectiles();
// The row of a kind, or null for the kinds that have none.
const GenreProjectile* genreProjectile(int kind);

// How an aimed shot is drawn.
enum class DessinSnipe {
    Bille,   // small ball with a two-dot trail
    Fleche,  // a picture per direction of flight
    Carreau, // likewise, laid out the other way
    Fixe,    // one picture at (0, 0)
    Boule,   // ball with a two-picture trail
    Pendu,   // frames side by side, hanging below the centre
    Colonne, // frames one under the other
    Rangee,  // frames side by side on the kind's row
};

struct GenreSnipe {
    int kind;
    int image;   // data/images/objet/projectiles<image>.png
    bool parAxe; // the box turns with the axis of flight (0 by 0 standing still)
    int wV, hV;  // box flying vertically (the only one when not parAxe)
    int wH, hH;  // box flying horizontally
    int force, degat, animMax;
    bool renvoyable;
    DessinSnipe dessin;
};
Table<GenreSnipe> genresSnipes();
const GenreSnipe* genreSnipe(int kind);

#endif
