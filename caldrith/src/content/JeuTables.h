#ifndef JEU_TABLES_H
#define JEU_TABLES_H

#include "Table.h"

// The game object's tables: the kinds of zones, the tiles read as signs and
// the chest-game houses.

enum ClasseZone { Z_DEHORS, Z_DONJON, Z_MAISON_HEROS, Z_GROTTE, Z_MAISON };
struct ClasseDeZones {
    int premiere, derniere; // inclusive
    ClasseZone classe;
};
Table<ClasseDeZones> classesDeZones();
ClasseZone classeDeZone(int zone);

// The first dungeon, and the text that names dungeon zone z: z + kBanniereDonjon.
constexpr int kPremierDonjon = 12;
constexpr int kBanniereDonjon = 194;
// Where a new game starts, and the text it opens.
constexpr int kZoneDepart = 21;
constexpr int kTexteDepart = 236;

// The logo screen's mode, where quitting a game leads.
constexpr int kModeLogo = 2;

// Ground tiles that the hero reads facing up.
Table<int> tuilesPanneaux();

// A house door's left half (two tiles), the pictures it opens to: the door's
// row, and the row above when the door is tall.
struct PorteMaison {
    int gauche, droite;
    int ouverte[2];
    int dessus[2];
};
Table<PorteMaison> portesMaison();

// In a dungeon a switch may lie under a pot: its ground, pressed and not.
constexpr int kSolPresse = 1760, kSolInterrupteur = 1759;

// The chest game of a house: a chest at every (x, y) of xs by ys (world
// pixels), its content at every cell of cx by cy; the empty chest's keeper
// message and text, the prize's keeper message, heart piece and item.
struct JeuCoffres {
    int zone;
    int n, xs[3];
    int m, ys[3];
    int cx[3], cy[3];
    int coeur;
};
constexpr int kCoffreFerme = 303, kCoffreOuvert = 304;
constexpr int kCoffreVide = 0, kCoffrePrix = 3, kCoffreMessage = 152;
constexpr int kMessageVide = 153, kTexteVide = 157, kMessagePrix = 156, kObjetPrix = 3;
Table<JeuCoffres> jeuxCoffres();

#endif
