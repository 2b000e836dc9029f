#ifndef LIEUX_H
#define LIEUX_H

#include <climits>
#include <vector>

#include "Personnage.h"

// The places of brenmoor's zones: rooms of several screens and the doors the
// position trigger tests. The world's code and the data set generator both
// read these rows, so a map holds its doors and rooms where the code looks.

// A room of several screens: columns c0..c1 and rows r0..r1, in screens of
// 320 by 240. Every screen not listed is a room of its own.
struct Salle {
    int zone;
    int c0, r0, c1, r1;
    int gauche() const { return c0 * 320; }
    int haut() const { return r0 * 240; }
    int droite() const { return (c1 + 1) * 320; } // exclusive
    int bas() const { return (r1 + 1) * 240; }    // exclusive
};

// A door of an outdoor zone: the hero standing with his top-left in x..x+15,
// y..y+15 is taken to zone cible at (versX, versY); son is the sound played
// first (0 none).
struct Porte {
    int zone;
    int x, y;
    int cible;
    int versX, versY;
    int son;
    // The map cell of the door: the one under the middle of that square.
    int cx() const { return (x + 8) / 16; }
    int cy() const { return (y + 8) / 16; }
};

// A room exit that leaves a dungeon, cave or house: the hero walking out of
// the room at (gauche, haut), past its bottom (or its top, when haut is the
// side 'T'), is taken to zone cible at (versX, versY).
// Which rooms a room exit works in: the dungeons name the room that holds the
// screen (gauche, haut); a few caves and houses name only its top or its left
// edge, or split the zone at x = gauche; the others leave by any room.
enum class Quelle : char { Auto, Salle, Haut, Gauche, DemiX, Toute };

struct Sortie {
    int zone;
    int gauche, haut; // a screen of the room, in pixels
    char cote;        // 'B' bottom, 'T' top edge of the map
    int cible, versX, versY;
    Quelle quelle = Quelle::Auto;
    bool refusDemon = false; // the village turns the demon form away
    Quelle salles() const {
        return quelle != Quelle::Auto ? quelle : zone <= 28 ? Quelle::Salle : Quelle::Toute;
    }
};

// An edge of an outdoor map: past seuil on side bord (N and W below it, S and
// E above it), with the other coordinate in [de, a), the edge scrolls to zone
// cible, whose origin lies (dx, dy) screens away.
struct Bord {
    int zone;
    Direction bord;
    int seuil;
    int de, a;
    int cible, dx, dy;
};

// A stair tile of a dungeon or cave: the up kind tested at (x, y + 15), the
// down kind at (x, y + 16) and only when no up tile is under the hero. The
// first row of the zone whose tile and ranges match is taken: into the same
// zone moved by (ox, oy) when cible is 0, else to cible at (ox, oy).
struct Plage {
    int de, a; // de..a-1
    bool tient(int v) const { return v >= de && v < a; }
};
constexpr Plage kToute = {INT_MIN, INT_MAX};

struct Marche {
    int zone;
    bool monte;
    int tuile, tuile2;  // tuile2: a second tile of the same stair, or 0
    Plage gauche, x, y; // the room's left edge and the hero's position
    int ox, oy;
    int cible;
};

// A pair of stairs between two floors of one map: the up tile at cell
// (hautX, hautY), the down tile at (basX, basY). Taking the up stairs moves
// the hero by (-dx, -dy), taking the down stairs by (dx, dy).
struct Escalier {
    int zone;
    int hautX, hautY, tuileHaut;
    int basX, basY, tuileBas;
    int dx, dy;
};

// Stairs up out of a cave: the hero on the tile at cell (x, y) is taken to
// zone cible at (versX, versY).
struct Montee {
    int zone;
    int x, y, tuile;
    int cible, versX, versY;
};

// Where a door without a stated landing puts the hero.
constexpr int kArriveeX = 152, kArriveeY = 200;

const std::vector<Salle>& salles();
const std::vector<Bord>& bords();
const std::vector<Marche>& marches();
const std::vector<Porte>& portes();
const std::vector<Sortie>& sorties();
const std::vector<Escalier>& escaliers();
const std::vector<Montee>& montees();
// The room of a zone that holds the screen (c, r), or null.
const Salle* salleEn(int zone, int c, int r);

#endif
