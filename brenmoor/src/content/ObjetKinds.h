#ifndef OBJETKINDS_H
#define OBJETKINDS_H

#include "Table.h"

// What taking a pickup does to the hero.
enum class EffetObjet {
    Aucun,
    Rubis,    // + valeur gems
    Vie,      // + valeur to the pending life
    Fleche,   // + valeur arrows
    Bombe,    // + valeur bombs
    Magie,    // + the magic limit / valeur to the pending magic
    Coeur,     // the heart piece of its index
    CoeurFixe, // heart entry valeur
    Cristal,   // the crystal of the zone, if the zone has one
    Vaisseau,  // the heart vessel of the zone's dungeon: entry zone - valeur
    Cle,      // the flag of the place it lies in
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
const int kNbGenresObjet = 16;
// The row of a kind 1 to 16, or nullptr.
const GenreObjet* genreObjet(int type);

// Zones that hold a crystal, and its index.
struct CristalZone {
    int zone, cristal;
};
Table<CristalZone> cristauxParZone();

// The chest flag a small key sets, by zone and the room's top-left corner.
const int kToutesSalles = -1;
struct CleSalle {
    int zone, salleX, salleY; // kToutesSalles: any room of the zone
    int groupe, drapeau;
};
Table<CleSalle> clesParSalle();

#endif
