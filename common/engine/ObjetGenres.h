#ifndef OBJETGENRES_H
#define OBJETGENRES_H

// What taking a pickup does to the hero (brenmoor and caldrith).
enum class EffetObjet {
    Aucun,
    Rubis,     // + valeur gems
    Vie,       // + valeur to the pending life
    Fleche,    // + valeur arrows
    Bombe,     // + valeur bombs
    Magie,     // + the magic limit / valeur to the pending magic
    Coeur,     // the heart piece of its index
    CoeurFixe, // heart entry valeur
    Cristal,   // the crystal of the zone, if the zone has one
    Vaisseau,  // the heart vessel of the zone's dungeon: entry zone - valeur
    Cle,       // the flag of the place it lies in
};

struct GenreObjet {
    int x, y, w, h;  // picture on the objects sheet
    int animMax;     // frames side by side, 16 pixels apart; 0 not animated
    EffetObjet effet;
    int valeur;
    int son;         // 0 none (or chosen by the effect)
    int texte;       // found-item text, 0 none
    bool texteAvant; // the text opens before the effect
};

// The program's row of a pickup kind, or nullptr outside its kinds.
const GenreObjet* genreObjet(int type);

#endif
