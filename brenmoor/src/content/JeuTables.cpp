/*
 * Holds the fixed rows that describe zones and arrivals, and hands each array out as a Table view
 * for callers to search. Only the zone class is looked up here, by a scan that stops at the first
 * range holding the zone.
 */
#include "JeuTables.h"

namespace {

// Both ends are inclusive. Zones 44 and 45 fall between the ranges and get -1.
const ClasseDeZones kClasses[] = {
    {1, 14, Z_DEHORS},
    {15, 28, Z_DONJON},
    {29, 43, Z_GROTTE},
    {kPremiereMaison, kDerniereMaison, Z_MAISON},
};

// Tested in this order.
const RectVillage kVillages[] = {
    {3, 112, 224, 1248, 864}, {3, 256, 160, 1248, 480},  {7, 176, 208, 1184, 656},
    {7, 512, 32, 1024, 224},  {11, 128, 144, 1152, 688}, {13, 384, 336, 1024, 672},
};

const ArriveeFaceBas kFaceBas[] = {
    {2, 232, 400},       {5, 680, 1168},           {5, 856, 1152},      {6, 1432, 416},
    {8, 424, 272},       {14, 216, 816},           {33, kPartout, 120}, {37, kPartout, 136},
    {38, kPartout, 136}, {40, kPartout, kPartout}, {43, kPartout, 88},
};

// A destination's number is its position, so inserting or reordering rows changes where existing
// numbers lead.
const Teleport kTeleports[] = {
    {14, 216, 512}, {5, 344, 224},   {5, 376, 1152}, {13, 664, 608}, {7, 624, 672},
    {3, 624, 880},  {11, 1040, 704}, {10, 392, 704}, {1, 664, 208},
};

const MusiqueSuivante kMusiques[] = {
    {55, 64, 79},
};

} // namespace

Table<ClasseDeZones> classesDeZones() {
    return tableOf(kClasses);
}
Table<RectVillage> rectsVillages() {
    return tableOf(kVillages);
}
Table<ArriveeFaceBas> arriveesFaceBas() {
    return tableOf(kFaceBas);
}
Table<Teleport> teleports() {
    return tableOf(kTeleports);
}
Table<MusiqueSuivante> musiquesSuivantes() {
    return tableOf(kMusiques);
}

int classeDeZone(int zone) {
    for (const ClasseDeZones& c : kClasses)
        if (zone >= c.premiere && zone <= c.derniere) return c.classe;
    return -1;
}
