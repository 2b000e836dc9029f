#ifndef JOUEURTABLES_H
#define JOUEURTABLES_H

#include "Boite.h"
#include "Personnage.h"

#include <SDL.h>

// The hero's drawing and weapon tables, as pure look-ups: every answer is
// relative to the hero's place (or to a sheet), so the drawers and the tests
// read the same numbers.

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

// ------------------------------------------------------------ items

// The held blade while the spin charges, from the hero's place; anim 0 is the
// standing frame.
Boite boiteCharge(int direction, int anim, bool grande);
// The sparkles along the charging blade, each from the blade box's corner;
// epee is the sword level.
struct Etincelle {
    Boite source; // on the spin sheet
    int dx, dy;
};
const int CHARGE_MAX_ETINCELLES = 2;
int etincellesCharge(int direction, int charge, int epee, Etincelle out[CHARGE_MAX_ETINCELLES]);

// Where a shot leaves from, relative to the hero, by facing.
struct Decal {
    int dx, dy;
};
Decal departFleche(int direction);
Decal placeLanterne(int direction);

// The bow by menu slot: magic needed (more than), its cost, sound, the item
// that makes the special arrow and its shot. False for a slot without an arrow
// of its own (a shot of kind 0).
struct ArcSlot {
    int slot;
    int seuil; // magic plus pending must be above it; -1 none
    int cout;
    int son;
    int objet; // item that has to be owned; -1 none
    int type;
};
bool arcSlot(int slot, ArcSlot& out);

// The instrument's songs: sound and how long it plays, milliseconds.
struct Chanson {
    int son;
    Uint32 duree;
};
const int NB_CHANSONS = 3;
const Chanson& chanson(int i); // i in 0..2

// The catch of a fishing zone: how many of its fish the rod level L reaches,
// and which one a draw gives; 8 (nothing) elsewhere or past the list.
int nbPoissonsPeche(int zone, int niveau);
int poissonPeche(int zone, int niveau, int tirage);

// The mine cart's rails. One step: the one-pixel move and facing of the first
// segment of the route (start station, rail switch) that holds the point;
// false when none holds it (the ride is over or off the rails).
bool pasWagon(int depart, int rails, int x, int y, int& dx, int& dy, Direction& d);
// The station whose end of the route lies at the point; -1 elsewhere.
int stationWagon(int depart, int rails, int x, int y);
// The lever passed at the point from the start station: the switch tile it
// needs, or 0 when there is none there.
int levierWagon(int depart, int x, int y);

#endif
