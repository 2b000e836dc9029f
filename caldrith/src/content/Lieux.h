#ifndef LIEUX_H
#define LIEUX_H

#include <climits>

#include "Personnage.h"
#include "Table.h"

// The places of caldrith's zones: the rooms of its dungeons and caves, the
// outdoor edges and doors, the room exits and the stairs. The world's code and
// the data set generator both read these rows, so a map holds its doors and
// rooms where the code looks.

// A rectangle of world pixels; right and bottom exclusive.
struct Rect {
    int gauche, haut, droite, bas;
    bool operator==(const Rect& o) const {
        return gauche == o.gauche && haut == o.haut && droite == o.droite && bas == o.bas;
    }
};

// Screen edges a room rule takes: one of the listed values, or any value from
// `desDe` up; with `sauf`, any value but the listed ones.
struct Bornes {
    int n;
    int v[4];
    int desDe = INT_MAX;
    bool sauf = false;
    bool tient(int x) const {
        bool liste = false;
        for (int k = 0; k < n; k++)
            liste = liste || v[k] == x;
        return sauf ? !liste : (liste || x >= desDe);
    }
};

// A room of several screens: the basic screen (a, b) of the zone matching a
// and b lies in the room (gauche, haut, gauche + largeur, haut + hauteur),
// where gauche kDeA takes a and haut kDeB takes b. The first matching row of
// the zone holds; every other screen is a room of its own.
constexpr int kDeA = INT_MIN, kDeB = INT_MIN;
struct RegleSalle {
    int zone;
    Bornes a, b;
    int gauche, haut, largeur, hauteur;
    bool finSpecial = false; // entering it ends the special tune
};
Table<RegleSalle> reglesSalles();

// The room of a dungeon or cave that holds the basic screen (a, b), and its
// rule (null when the screen is a room of its own).
Rect salleDe(int zone, int a, int b, const RegleSalle** regle = nullptr);

// An outdoor door: the hero's x in x0..x1 and y in y0..y1 take him to zone
// cible at (versX, versY).
struct Porte {
    int zone;
    int x0, x1, y0, y1;
    int cible, versX, versY;
};
Table<Porte> portes();

// An outdoor edge: past seuil on side bord (N and W below it, S and E above
// it), with the other coordinate in de..a, the edge scrolls to zone cible,
// whose origin lies (dx, dy) screens away.
struct Bord {
    int zone;
    Direction bord;
    int seuil;
    int de, a;
    int cible, dx, dy;
};
Table<Bord> bords();

// Leaving a room past its bottom (or its top, side N) to zone cible at
// (versX, versY): the room with left gauche and top haut, or any room when
// gauche is kToute; with the hero's x in de..a.
constexpr int kToute = INT_MIN;
struct SortieSalle {
    int zone;
    int gauche, haut;
    Direction cote;
    int de, a;
    int cible, versX, versY;
};
Table<SortieSalle> sortiesSalles();

// A stair tile of a dungeon or cave: going up it is tested under (x, y + 15),
// going down under (x, y + 16); it moves the hero by (dx, dy) in the same
// zone, or by (dxSinon, dySinon) unless the room's left (or top) edge is at
// most seuil (or equals it).
enum class Condition { Toujours, GaucheAuPlus, HautAuPlus, HautEgal };
struct Marche {
    int zone;
    int tuile;
    bool monte;
    int dx, dy;
    Condition condition = Condition::Toujours;
    int seuil = 0;
    int dxSinon = 0, dySinon = 0;
};
Table<Marche> marches();

// Zone 9's way down to the castle, and the castle's way out.
constexpr int kTuilePassageChamp = 932, kTuileSortieChateau = 2267;
// A castle stair: its tile, whether it goes up, and the move to its landing;
// an up stair's move of dx kTrajetSelonHaut depends on its room's top.
constexpr int kTrajetSelonHaut = 0;
struct MarcheChateau {
    int tuile;
    bool monte;
    int dx, dy;
};
Table<MarcheChateau> marchesChateau();

// Where the maps put a pair of stairs: the up tile at cell (10, 6) of screen
// (colonne, ligne), the down tile where the up move lands, a row lower.
struct PaireMarches {
    int zone;
    int colonne, ligne;
    int tuileHaut, tuileBas;
};
Table<PaireMarches> pairesMarches();

// The move that the up tile of a pair gives from a room with that left and top.
bool mouvementMarche(int zone, int tuile, int gauche, int haut, int& dx, int& dy);

#endif
