#ifndef JEUDEGATS_H
#define JEUDEGATS_H

// The damage kinds and the map cells that weapons change, as look-ups shared
// by the hit code of Jeu and its tests.

const int NB_TYPES_DEGAT = 25;

// What a weapon box does to the map before it reaches the enemies.
enum class SurCarte { RIEN, EPEE, FEU, GLACE, EXPLOSION, MARTEAU };
// The rule against an enemy besides its reaction to the kind.
enum class ContreEnnemi { NORMAL, FLECHE, DEGELE, GELE, BLOC, DEMON, MOITIE, MORTEL };
// The rule against the hero besides force against defence.
enum class ContreHeros {
    NORMAL,
    ALLUME,    // lights the torches under the box, then normal
    GELE,      // freezes, no knock-back; nothing on a frozen hero
    EXPLOSION, // knocked back away from the box's centre
    APLATIT,   // flattens the blocks under the box, then normal
    LAPIN,
    RETOUR,    // back to the zone's start point
    MOITIE,    // half the life, rounded up
    SAUF_UN,   // all the life but the last point
    MORTEL,
    IVRE,
    MORKAN, // costs gold instead of life
    DOUBLE  // doubles at each hit
};

struct TypeDegat {
    bool coupe; // cuts bushes
    SurCarte carte;
    ContreEnnemi ennemi;
    ContreHeros heros;
    bool son;      // the hero's hurt sound
    bool blesse;   // the hero's hurt pose
    bool recul;    // the hero is knocked back
    bool traverse; // reaches the hero while he is invincible
};

// A kind outside the vocabulary behaves as a plain one.
const TypeDegat& typeDegat(int kind);

// A bush-like tile and what cutting it leaves.
struct Buisson {
    int sol;
    int coupe;      // the ground left
    int projectile; // the leaves that fly off
    int tirage;     // the drop roll is 0 .. tirage - 1
};
const Buisson* buisson(int sol); // null for any other ground

// The pickup a cut bush may leave, by the roll; 0 for none.
int objetBuisson(int tirage);

// The drop slot of an ordinary enemy, by the roll of 12; -1 for none.
int slotObjet(int tirage);

// A peg or block that a strike flattens.
struct Aplati {
    int sol;
    int devient;
    bool libre;  // walk code and content cleared
    bool eclats; // debris fly off (projectile 26)
};
const Aplati* aplati(int sol); // null for any other ground

// The three cells of the big peg, whose passage opens two rows above.
const int GRAND_PIQUET = 1923;
const int GRAND_PIQUET_CELLULES = 3;

// Where a dungeon's boss leaves its drop; false where it drops at its centre.
bool placeTresor(int zone, int& x, int& y);

#endif
