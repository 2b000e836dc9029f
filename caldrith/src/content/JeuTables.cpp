/*
 * Constant tables for zone classes, sign tiles, house doors and chest games, each handed out
 * through tableOf, plus a lookup that classes a zone by the range holding it.
 */
#include "JeuTables.h"

#include <climits>

namespace {

// Zone 0 and below count as outdoors too.
const ClasseDeZones kClasses[] = {
    {INT_MIN, 11, Z_DEHORS}, {12, 20, Z_DONJON}, {21, 21, Z_MAISON_HEROS},
    {22, 27, Z_GROTTE},      {28, 44, Z_MAISON},
};

const int kPanneaux[] = {33, 34, 36, 2435, 2437, 2439};

// Cells are the pixel places divided by 16 (144 gives 9), so xs and cx, like ys and cy, must
// change together.
const JeuCoffres kJeux[] = {
    {33, 3, {64, 144, 224}, 1, {80}, {4, 9, 14}, {5}, 35},
    {34, 3, {64, 144, 224}, 2, {64, 112}, {4, 9, 14}, {4, 7}, 36},
    {39, 3, {64, 144, 224}, 3, {48, 96, 144}, {4, 9, 14}, {3, 6, 9}, 37},
};

} // namespace

Table<ClasseDeZones> classesDeZones() {
    return tableOf(kClasses);
}

ClasseZone classeDeZone(int zone) {
    for (const ClasseDeZones& c : kClasses)
        if (zone >= c.premiere && zone <= c.derniere) return c.classe;
    // The ranges leave no gap up to 44, so this takes zones from 45 on.
    return Z_MAISON;
}

Table<PorteMaison> portesMaison() {
    static const PorteMaison kPortesMaison[] = {
        {610, 611, {602, 603}, {0, 0}},
        {705, 706, {711, 712}, {0, 0}},
        {918, 919, {925, 926}, {923, 924}},
    };
    return tableOf(kPortesMaison);
}

Table<int> tuilesPanneaux() {
    return tableOf(kPanneaux);
}

Table<JeuCoffres> jeuxCoffres() {
    return tableOf(kJeux);
}
