#ifndef JOUEURTABLES_H
#define JOUEURTABLES_H

#include "Personnage.h"

// The hero's drawing and weapon tables, as pure look-ups: every answer is
// relative to the hero's place (or to a sheet), so the drawers and the tests
// read the same numbers.

// A rectangle: a box relative to the hero, or a source on a sheet.
struct Boite {
    int x, y, w, h;
};

// Sword stroke, frames 0 to 4; the large blade is the one of a sword above
// level 1 or of the demon form.
Boite boiteEpee(int direction, int frame, bool grande); // empty outside the table
bool placeLame(int direction, int frame, bool grande, int& dx, int& dy);
int decalageEpee(int direction, int frame); // sideways shift of the hero during the stroke

// The hammer's blow, in front of the hero.
Boite boiteMarteau(int direction);

// Found items held above the head.
enum class FeuilleTrouve { Objets, Troc, Gemmes };
struct ImageTrouvee {
    FeuilleTrouve feuille;
    Boite source;
    int dx, dy; // from the hero's screen place to the picture's top-left corner
};
// False for an id without a picture; the pendant's picture depends on the zone.
bool imageTrouvee(int id, int zone, ImageTrouvee& out);
// True for the ids shown with the arms stretched out rather than raised.
bool brasTendus(int id);

// Spin attack.
struct PoseSpin {
    Boite heros;       // on the hero sheet, drawn at the hero's place
    Boite lame;        // on the sword sheet
    int lameX, lameY;  // from the hero's place
    bool lameDerriere; // the blade is drawn before the hero
};
const int SPIN_DERNIERE_POSE = 26; // later frames show the standing hero
const int SPIN_DERNIERE_FRAME = 30;
bool poseSpin(int direction, int frame, bool grande, PoseSpin& out);

struct MorceauSpin {
    Boite source;  // on the spin sheet
    int dx, dy;    // the first from the hero's place, each further one from the previous piece
    Direction dir; // the way this part of the sweep hits
};
const int SPIN_MAX_MORCEAUX = 3;
int morceauxSpin(int direction, int frame, bool grande, MorceauSpin out[SPIN_MAX_MORCEAUX]);

#endif
