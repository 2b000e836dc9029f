/*
 * Supplies the map screen with constant rows, handed out together by tablesCarte. Dungeon, plan
 * and mark rows are tied by the zone in their first column, and plans and marks also by the floor
 * in their second. Adding a floor or moving a boss therefore touches several tables.
 */
#include "CarteTables.h"
#include "CarteMarques.h"

// The map screen: where the outdoor zones lie on the world map, and the
// dungeons with their floors, plans and compass marks.

namespace {

// Outdoor zones 1 to 11, a sixteenth of their size, the map's top 30 pixels down.
const LieuCarte kLieux[] = {
    {1, 1, 249, 1, 1, 30},  {1, 1, 160, 1, 1, 75},  {1, 1, 120, 1, 1, 135}, {1, 1, 140, 1, 1, 30},
    {1, 1, 15, 1, 1, 30},   {1, 1, 253, 1, 1, 105}, {1, 1, 5, 1, 1, 135},   {1, 1, 102, 1, 1, 75},
    {1, 1, 10, 1, 1, 75},   {1, 1, 2, 1, 1, 195},   {1, 1, 160, 1, 1, 195},
};

// The boss mark beside the floor column follows the plan's (Carte::bossLa):
// the last column is unused.
const DonjonCarte kDonjons[] = {
    {12, "Forest Temple", 1, -1, 0, -1, -1},   {13, "Water Temple", 2, 0, 0, 0, -1},
    {14, "Mountain Temple", 3, 0, 1, 0, -1},   {15, "Desert Temple", 4, 0, 2, 0, -1},
    {16, "Dark Temple", 5, -2, 0, -2, -1},     {17, "Fire Temple", 6, 0, 1, 1, -1},
    {18, "Ice Temple", 7, 0, 1, 1, -1},        {19, "Hidden Temple", 8, 0, 0, 0, -1},
    {20, "Valdoria Castle", 9, -2, 1, 1, -1},
};

// Each floor in a dungeon's range has one row here: zone 20 runs from -2 to 1 in kDonjons and has
// four. The rows are not sorted by floor, so the floor number identifies a plan, not its position.
const PlanCarte kPlans[] = {
    {12, -1, 3, 3, 4, 0}, {12, 0, 3, 3, 0, 0},  {13, 0, 1, 2, 0, 0},   {14, 1, 1, 1, 8, 0},
    {14, 0, 1, 1, 0, 0},  {15, 0, 2, 3, 0, 0},  {15, 1, 2, 3, 5, 0},   {15, 2, 2, 3, 10, 0},
    {16, -2, 2, 2, 3, 0}, {16, -1, 4, 2, 1, 0}, {16, 0, 4, 2, 0, 0},   {17, 1, 4, 6, 1, 0},
    {17, 0, 1, 0, 0, 0},  {18, 1, 2, 3, 5, 0},  {18, 0, 2, 3, 0, 0},   {19, 0, 3, 0, 0, 0},
    {20, 1, 4, 2, 2, 5},  {20, -1, 4, 7, 6, 3}, {20, -2, 2, 3, 5, 1},  {20, 0, 2, 2, 0, 0},
};

// Short names that keep the rows of kMarques narrow.
constexpr FormeMarque P = FORME_POINT, B = FORME_BOSS;

// The two last values depend on the condition before them. For COFFRE the first is the dungeon's
// number from kDonjons, so zone 13 uses 2, and the second tells that dungeon's chests apart. For
// CRISTAL it is the zone less 12, as in Objet::cristalIci: zone 16 gives 4. Each dungeon has one B
// row, on the floor given by the sixth value of its kDonjons row, -2 for zone 16.
const MarqueCarte kMarques[] = {
    {12, 0, P, 183, 119, CLE_BOSS, 0, 0},  {12, 0, P, 231, 167, COFFRE, 1, 0},
    {12, 0, P, 207, 103, COFFRE, 1, 1},    {12, 0, P, 178, 154, COFFRE, 1, 2},
    {12, 0, P, 231, 119, OBJET, 8, 0},     {12, -1, B, 204, 100, CRISTAL, 0, 0},
    {13, 0, P, 199, 99, CLE_BOSS, 0, 0},   {13, 0, P, 247, 103, COFFRE, 2, 6},
    {13, 0, P, 151, 103, COFFRE, 2, 7},    {13, 0, P, 151, 167, COFFRE, 2, 8},
    {13, 0, P, 226, 132, COFFRE, 2, 9},    {13, 0, P, 199, 135, COFFRE, 2, 10},
    {13, 0, P, 194, 165, OBJET, 1, 0},     {13, 0, B, 196, 148, CRISTAL, 1, 0},
    {14, 0, P, 247, 71, COFFRE, 3, 3},     {14, 0, P, 199, 103, OBJET, 5, 0},
    {14, 0, B, 212, 164, CRISTAL, 2, 0},   {14, 1, P, 199, 87, CLE_BOSS, 0, 0},
    {14, 1, P, 199, 103, COFFRE, 3, 0},    {14, 1, P, 215, 87, COFFRE, 3, 1},
    {14, 1, P, 199, 71, COFFRE, 3, 2},     {15, 0, P, 215, 135, CLE_BOSS, 0, 0},
    {15, 0, P, 167, 151, COFFRE, 4, 0},    {15, 0, P, 167, 135, OBJET, 7, 0},
    {15, 0, B, 196, 132, CRISTAL, 3, 0},   {15, 1, P, 183, 151, COFFRE, 4, 1},
    {15, 1, P, 183, 119, COFFRE, 4, 2},    {16, -2, P, 247, 87, CLE_BOSS, 0, 0},
    {16, -2, P, 199, 87, COFFRE, 5, 0},    {16, -2, P, 183, 103, OBJET, 6, 0},
    {16, -2, B, 244, 132, CRISTAL, 4, 0},  {17, 0, P, 215, 167, CLE_BOSS, 0, 0},
    {17, 0, P, 151, 87, COFFRE, 6, 0},     {17, 0, P, 183, 167, COFFRE, 6, 1},
    {17, 0, P, 247, 87, COFFRE, 6, 2},     {17, 0, P, 199, 55, OBJET, 3, 0},
    {17, 1, B, 196, 148, CRISTAL, 5, 0},   {18, 0, P, 215, 135, COFFRE, 7, 0},
    {18, 0, P, 167, 167, OBJET, 4, 0},     {18, 1, B, 196, 116, CRISTAL, 6, 0},
    {18, 1, P, 167, 167, CLE_BOSS, 0, 0},  {18, 1, P, 183, 167, COFFRE, 7, 1},
    {19, 0, P, 215, 55, CLE_BOSS, 0, 0},   {19, 0, P, 231, 151, COFFRE, 8, 0},
    {19, 0, P, 183, 167, COFFRE, 8, 1},    {19, 0, B, 196, 100, EPEE_AU_PLUS, 4, 0},
    {20, 0, P, 183, 87, COFFRE, 9, 0},     {20, 0, P, 167, 87, COFFRE, 9, 1},
    {20, 1, B, 196, 84, TOUJOURS, 0, 0},   {20, -2, P, 215, 183, CLE_BOSS, 0, 0},
    {20, -2, P, 183, 103, COFFRE, 9, 2},
};

// Filled by position: the two empty tables must stay, or the dungeon rows would land in the wrong
// fields.
const TablesCarte kTables = {12,
                             11,
                             tableOf(kLieux),
                             {nullptr, 0},
                             {nullptr, 0},
                             tableOf(kDonjons),
                             tableOf(kPlans),
                             tableOf(kMarques)};

} // namespace

// The reference is to constant data that lasts as long as the program, so nobody has to free it.
const TablesCarte& tablesCarte() {
    return kTables;
}
