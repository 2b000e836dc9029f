/*
 * Holds the tile numbers, cells and probe offsets behind the terrain rules, as constant tables.
 * Some are handed out whole, for the caller to walk; liftable tiles, signs and harmful ground are
 * searched here, and the two probes are picked by facing. Nothing is written, so calls may come in
 * any order, and the pointers and views stay valid throughout the run.
 */
#include "TerrainTables.h"

#include <algorithm>
#include <iterator>

namespace {

const Soulevable SOULEVABLES[] = {
    // tile, strength, left behind, carried
    {30, 0, 40, 1},  {31, 0, 40, 2},  {32, 1, 41, 3},  {33, 0, 42, 4},     {34, 0, 43, 4},
    {35, 1, 44, 3},  {36, 0, 45, 4},  {37, 0, 44, 5},  {38, 2, 41, 6},     {39, 2, 44, 6},
    {191, 1, 46, 3}, {192, 2, 46, 6}, {193, 0, 47, 4}, {2324, 0, 2325, 4},
};

// Searched from end to end, so the order is free. Some tiles, such as 33 and 2324, are liftable as
// well.
const int PANNEAUX[] = {33, 34, 36, 160, 161, 193, 560, 561, 2324, 4093, 4095, 4097};

// up, down, left, right
const Sonde LIRE[4] = {{8, 3}, {8, 26}, {-3, 16}, {18, 16}};
// Differs from LIRE only upwards, where the probe is 5 down from the origin instead of 3.
const Sonde SOULEVER[4] = {{8, 5}, {8, 26}, {-3, 16}, {18, 16}};

// Each door has two rows, one per half, that write the same pair. Probing 611, the right half,
// steps back one column to reach the left one.
const PorteMaison PORTES[] = {
    {610, 0, 602, 603},  {611, -1, 602, 603},   {705, 0, 711, 712},
    {706, -1, 711, 712}, {1054, 0, 1066, 1066}, {1055, -1, 1066, 1066},
};

// Both ends count: 2450 to 2462 covers thirteen tiles.
const Gelable GELABLES[] = {
    // first, last, frozen, well inside the room, solid quarter
    {28, 28, 27, true, -1},     {463, 463, 27, true, -1},  {466, 466, 27, true, -1},
    {2450, 2462, 27, true, -1}, {540, 540, 980, false, 0}, {543, 543, 981, false, 1},
};

const Piquet PIQUETS[] = {{393, 394}, {126, 127}, {987, 988}, {2311, 2310}};

const Revele REVELES[] = {{50, 1004}, {51, 1005}, {70, 2951}, {71, 2950}};

// Each step's apres is the next one's avant, so the lifts must follow this order up to kLeveeFin.
// The first accepts any counter and sets it to 1, which also restarts the chain.
const EtapeLevee LEVEE[] = {
    {128, 20, -1, 1}, {127, 25, 1, 2}, {126, 30, 2, 3}, {129, 40, 3, 4},
    {125, 44, 4, 5},  {115, 41, 5, 6}, {110, 42, 6, 7}, {105, 43, 7, 8},
};

const int SOLS_DANGEREUX[] = {830, 1009};

const BarriereCassable BARRIERES[] = {{2002, 2}, {2003, 3}};

const RefusVillage REFUS[] = {{3, true}, {7, true}, {13, true}, {11, false}};

const PointCarte ETOILES_LEVEES[] = {{1424, 432}, {1440, 432}};
const PointCarte ETOILES_BAISSEES[] = {{4000, 48}};
const RectCellules ETOILES_VIDES[] = {{245, 4, 10, 4}, {102, 66, 2, 3}, {109, 51, 2, 2},
                                      {169, 66, 2, 2}, {186, 69, 8, 4}, {249, 66, 2, 2}};
const RectCellules ETOILES_REMPLIES[] = {{126, 3, 8, 8}, {148, 20, 4, 5}, {186, 62, 8, 4}};

// The result indexes the probe tables, so N to E must number 0 to 3 in their order: up, down,
// left, right. Any other direction is read as S, which keeps the index inside them.
int face(Direction d) {
    return d >= N && d <= E ? d : S;
}

} // namespace

const Soulevable* soulevable(int tuile) {
    for (const Soulevable& s : SOULEVABLES)
        if (s.tuile == tuile) return &s;
    return nullptr;
}

bool isPanneau(int tuile) {
    return std::find(std::begin(PANNEAUX), std::end(PANNEAUX), tuile) != std::end(PANNEAUX);
}

Sonde sondeLire(Direction d) {
    return LIRE[face(d)];
}
Sonde sondeSoulever(Direction d) {
    return SOULEVER[face(d)];
}

Table<PorteMaison> portesMaison() {
    return tableOf(PORTES);
}
Table<Gelable> gelables() {
    return tableOf(GELABLES);
}
Table<Piquet> piquets() {
    return tableOf(PIQUETS);
}
Table<Revele> reveles() {
    return tableOf(REVELES);
}
Table<EtapeLevee> etapesLevee() {
    return tableOf(LEVEE);
}

bool isSolDangereux(int tuile) {
    return std::find(std::begin(SOLS_DANGEREUX), std::end(SOLS_DANGEREUX), tuile) !=
           std::end(SOLS_DANGEREUX);
}

Table<BarriereCassable> barrieresCassables() {
    return tableOf(BARRIERES);
}

Table<RefusVillage> refusVillages() {
    return tableOf(REFUS);
}
Table<PointCarte> etoilesLevees() {
    return tableOf(ETOILES_LEVEES);
}
Table<PointCarte> etoilesBaissees() {
    return tableOf(ETOILES_BAISSEES);
}
Table<RectCellules> etoilesVides() {
    return tableOf(ETOILES_VIDES);
}
Table<RectCellules> etoilesRemplies() {
    return tableOf(ETOILES_REMPLIES);
}
