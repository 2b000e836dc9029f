#ifndef SNIPETABLES_H
#define SNIPETABLES_H

// What the aimed shots' kit (SnipeVol.cpp) reads of each program: its shot
// kinds, in the program's content/TirTables.cpp.

// How a shot is drawn.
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
    bool parAxe; // the box turns with the axis of flight
    int wV, hV;  // box flying vertically (the only one when not parAxe)
    int wH, hH;  // box flying horizontally
    int force, degat, animMax;
    bool renvoyable;
    DessinSnipe dessin;
    int rangee;       // Rangee: the y of the kind's picture row
    bool rebondit;    // bounces off walls and the room's edges instead of ending
    bool vitesseFixe; // flies at (fixeDx, fixeDy), whatever it was shot with
    int fixeDx, fixeDy;
};
// The row of a kind, or null for the kinds that have none.
const GenreSnipe* genreSnipe(int kind);

#endif
