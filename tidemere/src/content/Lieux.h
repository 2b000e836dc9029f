#ifndef LIEUX_H
#define LIEUX_H

#include <vector>

// The places of the zones: one row per door, passage, chest, switch, torch,
// pad, stair, sign, counter, liftable, block and merged room. The zone code of
// the program and the data set generator both read these rows, so a map holds
// its things exactly where the code looks for them.
enum class Role {
    Passage,      // a passage of its kind opened by an event (wall, pit, gate)
    PorteSalle,   // a room door, shut by the room's guard and opened when cleared
    PorteInter,   // a door a floor switch opens
    PorteCle,     // a small-key door
    PorteBoss,    // the boss door
    MurBombe,     // a cracked wall a blast opens
    MurBrule,     // a row of burnable tiles
    Coffre,       // a chest
    Apparition,   // a cell where a chest or switch appears
    Interrupteur, // a floor switch
    Etoile,       // a star switch
    Torche,
    Teleporteur,
    EscalierHaut,
    EscalierBas,
    PorteMaison,
    Comptoir,
    Panneau,
    Soulevable,
    BlocCouleur, // kind 0 colour A, 1 colour B
    Aiguillage,  // the rail switch
    Grille,      // a gate and its lever
    Salle,       // a merged room
    Sortie,      // a door cell that leads to another zone or floor
    Decor,       // a solid tile of its kind that a room reads
    Marque,      // a liftable's cell that shows a pressed switch once its flag is set
};

// Start form of a place as the map file holds it.
enum class Depart {
    Ferme,  // shut door, closed chest, raised switch, unlit torch, pad off, block lowered
    Ouvert, // open door, opened chest, pressed switch, lit torch, pad on, block raised
};

struct Lieu {
    int zone;
    Role role;
    int x, y;           // cell; the anchor for a door or passage
    int kind;           // the passage kind that opens it, or the thing's kind; a
                        // switch of kind 1 has a room effect of its own
    int groupe, indice; // the flag coffre(groupe, indice) that opens or empties it; -1 none
    Depart depart;
    int contenu;           // the found-item or text id it holds, 0 none
    int cible, versX, versY; // an exit: target zone (0 none) and landing pixels
    int gauche, haut, droite, bas; // a room: its rectangle in pixels
    int c0, r0, c1, r1;            // a room: the hero's screens it covers
};

// Exits: x, y the door or stair cell; gauche, haut the hero's position that
// takes it (a door takes him anywhere in the kind * 16 by 16 pixels from
// there, droite and bas exclusive); cible, versX, versY where he lands from
// that position. A stair's kind is its tile; a door's contenu is the sound of
// a way down, which also turns him to face down.
std::vector<Lieu> ajouteSorties(std::vector<Lieu> v);

const std::vector<Lieu>& lieux();
// Appends the dungeons' own rows.
void ajouteLieuxDonjons(std::vector<Lieu>& v);
// Appends the signs and steles.
void ajoutePanneaux(std::vector<Lieu>& v);
// The rows of one zone, in table order.
std::vector<const Lieu*> lieuxDe(int zone);
// The row of a zone with that role and flag, or null.
const Lieu* lieuParDrapeau(int zone, Role role, int groupe, int indice);
// The row of a zone with that role at that cell (anchor for doors), or null.
const Lieu* lieuEn(int zone, Role role, int x, int y);

// Whether a ground tile belongs to a dungeon's shut door, either side.
bool tuilePorteFermee(int tile);

#endif
