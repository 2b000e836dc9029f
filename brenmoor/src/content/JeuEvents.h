#ifndef JEU_EVENTS_H
#define JEU_EVENTS_H

#include "Table.h"

// The dungeons' switches, cracked walls, locked doors and room events. The
// game, the map corrections and the data set generator all read these rows,
// so a map holds its switches and doors where the rules look for them.

// What a rule measures: the current room's edges, the point of the call or
// the hero's x.
enum Mesure { M_AUCUNE, M_GAUCHE, M_HAUT, M_BAS, M_X, M_Y, M_HEROS_X };
// m op v, op one of '=', '<' and '>' (strict: a boundary matches neither side).
struct TestSalle {
    Mesure m;
    char op;
    int v;
};
// Every test of a rule must hold.
struct Condition {
    TestSalle t[3];
};
// What the game is measured against.
struct Mesures {
    int gauche, haut, bas, x, y, herosX;
    int valeur(Mesure m) const;
};
bool tient(const Condition& c, const Mesures& m);

// Monde::passage(i, j, kind); kind -1: none.
struct Ouvre {
    int i, j, kind;
};

// A floor switch of dungeon zone: when pressed under its condition it opens
// its passages (or lays ground pose at pixel (poseX, poseY), walk code 0) and
// sets flag (zone - 15, drapeau); marqueI >= 0 marks cell (marqueI, marqueJ)
// with content 51, the pressed switch hidden under a liftable object.
struct RegleInterrupteur {
    int zone;
    Condition si;
    Ouvre p1, p2;
    int drapeau;
    int marqueI, marqueJ;
    int poseX, poseY, pose;
};
Table<RegleInterrupteur> reglesInterrupteurs();
// The 16-pixel cell where the maps put the switch of a rule: inside a room
// that meets its condition.
void celluleInterrupteur(const RegleInterrupteur& r, int& i, int& j);
// The point (dx, dy) from the top-left of the first room of the zone (by
// screens, row by row) where the condition holds, moved aside of a split on
// x; false when no room of a dungeon's screens fits. A door's wall lies
// inside the map: mur 'T' skips the rooms at the top edge, 'L' those at the
// left edge.
// seule: that room alone is tried.
struct Salle;
bool placeSelon(int zone, const Condition& c, int dx, int dy, int& x, int& y, char mur = 0,
                const Salle* seule = nullptr);

// Ground tiles of the switches and of the cells they lay.
constexpr int kInterrupteur = 1004, kInterrupteurBas = 1005, kContenuCache = 51;

// The shapes of the cracked walls and floors and of the locked doors.
enum Forme {
    F_HAUT_GAUCHE,
    F_HAUT_DROITE,
    F_BAS_GAUCHE,
    F_BAS_DROITE,
    F_PAIRE_HAUT,
    F_PAIRE_BAS, // kind 4
    F_GAUCHE,
    F_DROITE, // kind 3
    F_SOL,    // kind 8
    F_DEHORS_0,
    F_DEHORS_0D,
    F_DEHORS_1,
    F_DEHORS_1D, // outdoors, left and right tiles
};
struct TuileFissure {
    int tuile;
    Forme forme;
};
Table<TuileFissure> tuilesFissures();
// The shape of tile v, or false when it is no cracked wall.
bool formeFissure(int v, Forme& f);

// Which column of a zone's wall flags a shape uses.
enum Famille { W_DEHORS, W_HORIZONTAL, W_VERTICAL, W_SOL, W_PORTE_H, W_PORTE_V };
// Flag (d, drapeau) of the zone's walls or locked doors of a family, under
// its condition; d = zone - 15, or 14 outdoors.
// ici: where the maps put it when the condition leaves the place open to
// another door's (kind -1: derived from the condition).
struct DrapeauOuverture {
    int zone;
    Famille famille;
    Condition si;
    int d, drapeau;
    Ouvre ici;
};
Table<DrapeauOuverture> drapeauxMurs();
Table<DrapeauOuverture> drapeauxPortes();
// The first row of table t for the zone and family that holds, or null.
const DrapeauOuverture* drapeauPour(Table<DrapeauOuverture> t, int zone, Famille f,
                                    const Mesures& m);

// Locked dungeon doors: the boss door's two tiles, a small-key door's four
// (horizontal) or two (vertical).
struct PorteBoss {
    int gauche, droite;
};
struct PorteCleH {
    int hg, hd, bg, bd;
};
struct PorteCleV {
    int gauche, droite;
};
Table<PorteBoss> portesBoss();
Table<PorteCleH> portesClesH();
Table<PorteCleV> portesClesV();

// A dungeon's boss room: the door in its bottom wall shuts behind the hero
// until the boss counts as beaten.
enum Victoire { V_CRISTAL, V_OBJET, V_OBJET_NIVEAU, V_AVANCEMENT, V_DRAPEAU };
struct SalleBoss {
    int zone;
    int gauche, haut;
    Victoire victoire;
    int quoi, niveau;               // crystal, item, progress or flag; the item's level
    int porteX, porteY;             // the door's top-left cell, in pixels
    int ouverte, fermee;            // its pictures
    int coeur;                      // the boss's heart vessel, -1 none
    int musique;                    // the boss tune, 0 none
    Ouvre rouvre;                   // the passage that opens it again
    int apresX, apresY, apresTuile; // the upper door once the heart is taken (0 none)
    Ouvre apres, apres2;
};
Table<SalleBoss> sallesBoss();
const SalleBoss* salleBoss(int zone);

// The other room rules, in the order they are tested: in room (gauche, haut)
// (gauche -1: any), when the condition holds and the ground at (x, y) is
// tuile, sound 20 and the passage.
enum Attente {
    A_TOUJOURS,
    A_NETTOYEE,
    A_NOMBRE,
    A_TORCHES,
    A_DRAPEAU,
    A_NETTOYEE_DRAPEAU_PLUS,
    A_COEUR
};
enum EffetSalle { E_PASSAGE, E_FERME_FINALE, E_TELEPORTEUR };
struct Point2 {
    int x, y;
};
struct RegleSalle {
    int zone;
    int gauche, haut;
    Attente attente;
    int valeur;            // enemies, flag or heart vessel
    const Point2* torches; // A_TORCHES: the points that must be lit
    int nbTorches;
    int x, y, tuile;
    EffetSalle effet;
    Ouvre p;
};
Table<RegleSalle> reglesSalles();

// Rooms (x1, y1) where an enemy's drop becomes a small key while flag
// (fi, fj) is unset and the condition holds; poseFlag: the drop sets it.
enum class Cle { KIND_8, AUCUN_RESTANT, QUATRE_RESTANTS, TOUJOURS };
struct SalleCle {
    int zone, x1, y1, fi, fj;
    Cle condition;
    bool poseFlag;
};
Table<SalleCle> sallesCle();

// Ground tiles of the torches.
constexpr int kTorcheAllumee = 1001, kTorcheEteinte = 1000;

#endif
