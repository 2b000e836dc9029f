// The data set of tidemere: every picture, sound, tune and map it opens.
#include "TidemereData.h"

#include "Audio.h"
#include "Jeu.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondePopulation.h"
#include "Programme.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// Seven sheets of 1000 tiles; a 400 by 400 cell grid.
const TileLayout kLayout{7, 1000, Monde::CELLS};

// One row per enemy picture. The kind goes into the file name and is matched against the kind of a
// placed actor, so the row serves drawing and the reserving of map space alike. The last two
// numbers are the whole picture in pixels, the cell numbers one frame. Layout 1 is handed to grid
// as -1, while 0 and 2 pass unchanged.
struct EnemySheet {
    int kind, cellW, cellH, layout, w, h;
};

// Same fields as the enemy rows, but without the replacement of tiny cells when drawing: a cell
// size written here reaches grid as it stands, so both numbers must be real frame sizes.
struct CharacterSheet {
    int kind, cellW, cellH, layout, w, h;
};

// The zones from first to last, both included, share one size. At 16 pixels a cell, a screen is 20
// cells by 15, so 4 by 4 screens make a map of 80 by 60 cells.
struct ZoneSize {
    int first, last, cols, rows; // size in screens of 320 by 240
};

// A point in pixels, not cells, that becomes one of its zone's clear points. A zone may have
// several rows.
struct Landing {
    int zone, x, y;
};

// Ties a wall to its zone. The wall holds the letter of the side (T, B, L or R) and a stretch
// along it in pixels, both ends included.
struct ZoneWall {
    int zone;
    EdgeWall wall;
};

// Covers the zones first to last, both included, with a point in pixels. Several rows may cover
// one zone, and their order counts: addBuildings takes the first matching row as the main gate.
struct Arrival {
    int first, last, x, y;
};

// The number completes the file name, as in projectiles2.png. The whole picture comes before the
// cell here, the reverse of the enemy and character rows, so a row copied from there would swap
// the sizes.
struct ShotSheet {
    int n, w, h, cellW, cellH;
};

// Floors of each dungeon's plans, dungeon n = zone - 45.
struct PlanFloors {
    // Both ends are included and may be negative. The number is written into the file name as it
    // is, so floor -1 of dungeon 1 gives d1e-1.png.
    int lowest, highest;
};

// Some rows have a cell width or height of 0 or 1. Those are no frame sizes: addTidemereActors
// draws with 16 for a side below 8, and actorBoxes raises a low height to 16. Kind 67, with 8 by
// 0, is thus drawn in cells of 8 by 16. A kind without a row gets no picture and reserves no space
// on the maps.
const EnemySheet kEnemySheets[] = {
    {1, 16, 26, 0, 64, 52},      {2, 21, 26, 0, 84, 52},      {3, 28, 17, 1, 84, 17},
    {4, 16, 17, 1, 48, 17},      {5, 16, 26, 0, 77, 52},      {6, 16, 37, 1, 176, 37},
    {7, 16, 16, 0, 64, 32},      {8, 16, 24, 0, 64, 48},      {9, 16, 24, 0, 64, 48},
    {10, 16, 16, 1, 32, 16},     {11, 16, 21, 1, 64, 21},     {12, 17, 17, 2, 34, 51},
    {13, 32, 15, 1, 96, 15},     {14, 41, 16, 1, 82, 16},     {15, 24, 31, 0, 96, 93},
    {16, 16, 24, 0, 64, 48},     {17, 16, 16, 1, 16, 16},     {18, 16, 14, 1, 48, 14},
    {19, 64, 32, 1, 192, 32},    {20, 16, 16, 1, 32, 16},     {21, 16, 15, 2, 32, 30},
    {22, 16, 23, 1, 32, 23},     {23, 26, 17, 1, 52, 17},     {24, 32, 53, 1, 64, 53},
    {25, 28, 30, 0, 112, 60},    {26, 14, 16, 1, 42, 16},     {27, 16, 17, 0, 64, 68},
    {28, 32, 38, 1, 64, 38},     {29, 16, 26, 0, 64, 52},     {30, 16, 24, 0, 64, 48},
    {31, 32, 32, 1, 128, 32},    {32, 16, 23, 1, 48, 23},     {33, 22, 25, 0, 88, 50},
    {34, 24, 25, 0, 96, 50},     {35, 32, 32, 1, 96, 32},     {36, 16, 16, 1, 16, 16},
    {37, 16, 26, 0, 64, 52},     {38, 22, 25, 0, 88, 50},     {39, 24, 25, 0, 96, 50},
    {40, 54, 42, 1, 162, 42},    {41, 16, 24, 0, 64, 48},     {42, 26, 19, 1, 52, 19},
    {43, 32, 32, 0, 128, 96},    {44, 22, 26, 0, 103, 52},    {45, 66, 76, 1, 264, 114},
    {46, 22, 27, 0, 105, 54},    {47, 22, 27, 0, 105, 54},    {48, 22, 27, 0, 105, 54},
    {49, 16, 16, 1, 16, 16},     {50, 52, 36, 0, 208, 155},   {51, 24, 22, 1, 48, 28},
    {52, 16, 17, 2, 32, 68},     {53, 14, 15, 2, 28, 30},     {54, 16, 17, 2, 32, 51},
    {55, 22, 26, 0, 103, 52},    {56, 17, 17, 2, 34, 51},     {57, 48, 65, 2, 96, 195},
    {58, 14, 15, 2, 42, 36},     {59, 16, 16, 1, 16, 16},     {60, 50, 66, 0, 200, 264},
    {61, 128, 16, 1, 128, 64},   {62, 24, 37, 0, 96, 91},     {63, 58, 68, 1, 82, 240},
    {64, 40, 36, 0, 160, 144},   {65, 16, 16, 1, 16, 16},     {66, 96, 0, 1, 384, 140},
    {67, 8, 0, 1, 40, 47},       {68, 26, 0, 1, 147, 79},     {69, 26, 0, 1, 147, 79},
    {70, 1, 272, 1, 329, 272},   {71, 52, 55, 0, 208, 220},   {72, 16, 26, 0, 64, 52},
    {73, 104, 153, 1, 416, 153}, {74, 104, 153, 1, 416, 153}, {75, 19, 24, 0, 231, 258},
    {76, 60, 51, 2, 120, 306},   {77, 42, 30, 0, 168, 60},    {78, 15, 17, 2, 30, 68},
    {79, 16, 21, 2, 32, 63},     {80, 24, 32, 2, 48, 128},    {81, 15, 15, 2, 30, 36},
    {82, 16, 21, 2, 32, 42},     {83, 7, 7, 2, 14, 14},       {84, 16, 17, 2, 32, 51},
    {85, 18, 14, 2, 36, 34},     {86, 16, 16, 1, 32, 16},     {87, 58, 24, 1, 116, 24},
    {88, 16, 16, 1, 32, 16},     {89, 20, 26, 0, 342, 152},   {90, 15, 22, 0, 78, 44},
    {91, 22, 47, 0, 176, 94},    {92, 121, 52, 1, 242, 52},   {93, 32, 32, 1, 64, 128},
    {94, 32, 32, 1, 32, 112},    {95, 20, 22, 2, 78, 68},     {96, 16, 16, 1, 16, 16},
    {97, 54, 64, 1, 216, 64},    {98, 32, 32, 1, 64, 128},    {99, 68, 95, 1, 68, 95},
    {100, 63, 31, 1, 63, 31},    {101, 32, 32, 0, 128, 64},   {102, 24, 21, 2, 48, 48},
    {103, 83, 83, 2, 344, 498},  {104, 32, 31, 1, 256, 31},   {105, 80, 80, 0, 320, 640},
    {106, 39, 48, 1, 195, 96},   {107, 78, 1, 1, 312, 123},   {108, 42, 35, 2, 84, 105},
    {109, 123, 1, 2, 246, 384},  {110, 29, 32, 1, 145, 64},   {111, 63, 48, 0, 315, 192},
    {112, 14, 15, 2, 28, 30},    {113, 28, 29, 1, 112, 29},   {114, 16, 32, 1, 48, 32},
    {115, 128, 1, 1, 640, 91},   {116, 78, 1, 1, 702, 68},    {117, 78, 1, 1, 702, 68},
    {118, 14, 15, 2, 28, 30},    {119, 22, 27, 0, 105, 81},   {120, 32, 32, 1, 128, 32},
    {121, 16, 16, 0, 64, 32},    {122, 16, 32, 1, 48, 32},    {123, 22, 26, 0, 103, 52},
    {124, 16, 16, 0, 96, 32},    {125, 16, 16, 0, 96, 32},    {126, 14, 15, 2, 28, 30},
    {127, 79, 63, 1, 316, 63},   {128, 69, 70, 1, 552, 70},   {129, 16, 37, 1, 176, 37},
    {130, 24, 31, 0, 96, 93},    {131, 16, 24, 0, 64, 48},    {132, 16, 26, 0, 64, 52},
    {133, 24, 25, 0, 96, 50},    {134, 22, 26, 0, 103, 52},   {135, 24, 37, 0, 96, 91},
    {136, 40, 36, 0, 160, 144},  {137, 16, 26, 0, 64, 52},    {138, 42, 30, 0, 168, 60},
    {139, 22, 47, 0, 176, 94},   {140, 14, 15, 2, 28, 30},    {141, 57, 128, 1, 696, 256},
};

// The kind is both the number in the file name and the key by which actorBoxes finds the size of a
// placed character. A placed kind that has no row here is passed over silently, and the map is
// then drawn as if nobody stood there.
const CharacterSheet kCharacterSheets[] = {
    {1, 16, 25, 0, 64, 50},   {2, 16, 24, 1, 16, 48},    {3, 16, 23, 2, 32, 46},
    {4, 16, 17, 1, 16, 68},   {5, 13, 16, 0, 52, 32},    {6, 15, 16, 2, 30, 32},
    {7, 16, 25, 1, 16, 50},   {8, 16, 23, 1, 16, 46},    {9, 16, 27, 0, 64, 54},
    {10, 16, 26, 1, 16, 104}, {11, 16, 24, 0, 64, 48},   {12, 16, 25, 1, 16, 50},
    {13, 16, 25, 0, 64, 50},  {14, 16, 25, 0, 64, 50},   {15, 16, 23, 0, 80, 46},
    {16, 32, 48, 1, 32, 96},  {17, 18, 25, 1, 18, 50},   {18, 16, 24, 1, 16, 48},
    {19, 16, 25, 1, 16, 50},  {20, 16, 26, 1, 16, 104},  {21, 17, 25, 1, 17, 50},
    {22, 16, 29, 1, 16, 116}, {23, 16, 25, 0, 64, 50},   {24, 16, 21, 1, 16, 42},
    {25, 16, 25, 1, 16, 50},  {26, 39, 30, 1, 39, 120},  {27, 16, 17, 1, 16, 34},
    {28, 25, 35, 1, 25, 175}, {29, 21, 27, 1, 21, 135},  {30, 16, 17, 1, 16, 34},
    {31, 16, 17, 1, 16, 34},  {32, 16, 23, 1, 16, 46},   {33, 16, 25, 0, 64, 50},
    {34, 16, 25, 1, 16, 50},  {35, 16, 22, 1, 16, 88},   {36, 16, 24, 0, 64, 48},
    {37, 19, 22, 0, 76, 44},  {38, 16, 16, 0, 64, 32},   {39, 24, 16, 1, 24, 32},
    {40, 16, 23, 1, 16, 46},  {41, 16, 23, 1, 16, 46},   {42, 16, 23, 1, 16, 46},
    {43, 16, 24, 1, 16, 48},  {44, 28, 28, 1, 28, 28},   {45, 16, 24, 1, 16, 48},
    {46, 22, 27, 1, 22, 81},  {47, 16, 24, 0, 64, 48},   {48, 32, 48, 1, 32, 96},
    {49, 16, 16, 1, 16, 32},  {50, 16, 16, 1, 16, 32},   {51, 16, 27, 2, 32, 54},
    {52, 16, 24, 0, 64, 48},  {53, 16, 17, 1, 16, 34},   {54, 16, 23, 1, 16, 46},
    {55, 17, 25, 1, 17, 50},  {56, 16, 25, 0, 64, 50},   {57, 22, 27, 0, 88, 27},
    {58, 22, 27, 0, 88, 54},  {59, 15, 17, 1, 15, 34},   {60, 16, 22, 1, 16, 22},
    {61, 17, 19, 0, 68, 38},  {62, 16, 25, 1, 16, 50},   {63, 16, 24, 1, 16, 48},
    {64, 16, 17, 1, 16, 34},  {65, 22, 27, 1, 22, 81},   {66, 16, 29, 1, 16, 58},
    {67, 16, 32, 1, 16, 64},  {68, 22, 27, 1, 22, 27},   {69, 16, 25, 0, 64, 50},
    {70, 23, 25, 1, 23, 75},  {71, 32, 32, 0, 128, 128}, {72, 20, 38, 1, 20, 38},
    {73, 16, 29, 1, 16, 116}, {74, 16, 25, 1, 16, 25},   {75, 26, 32, 2, 52, 64},
    {76, 26, 32, 2, 52, 64},  {77, 26, 32, 2, 52, 64},   {78, 16, 25, 1, 16, 25},
    {79, 24, 27, 1, 24, 81},  {80, 16, 25, 1, 16, 25},   {81, 24, 27, 1, 24, 54},
    {82, 16, 25, 1, 16, 75},  {83, 13, 16, 0, 52, 32},   {84, 16, 25, 1, 16, 50},
    {85, 16, 25, 1, 16, 50},  {86, 16, 25, 1, 16, 50},   {87, 17, 24, 1, 17, 48},
    {88, 16, 24, 1, 16, 48},  {89, 20, 27, 1, 20, 27},   {90, 20, 27, 1, 199, 27},
    {91, 23, 13, 1, 23, 13},  {92, 23, 13, 1, 23, 13},   {93, 23, 14, 1, 23, 14},
    {94, 23, 13, 1, 23, 13},  {95, 23, 14, 1, 23, 14},   {96, 16, 29, 1, 16, 58},
    {97, 16, 25, 1, 16, 25},  {98, 17, 25, 1, 17, 50},   {99, 17, 25, 1, 17, 50},
    {100, 28, 28, 1, 28, 28}, {101, 30, 32, 1, 30, 32},  {102, 16, 25, 1, 16, 50},
    {103, 16, 24, 1, 16, 48}, {104, 16, 24, 1, 16, 48},  {105, 22, 27, 1, 22, 54},
    {106, 18, 32, 1, 18, 64}, {107, 20, 32, 1, 20, 64},  {108, 16, 32, 1, 16, 64},
    {109, 35, 30, 1, 35, 30}, {110, 44, 40, 1, 44, 40},  {111, 12, 26, 1, 12, 104},
    {112, 16, 28, 1, 16, 28}, {113, 12, 22, 1, 12, 22},  {114, 16, 28, 1, 16, 28},
};

// The ranges follow one another from zone 1 to 155 without gap or overlap. tidemereMaps builds one
// map per zone of each range, so a gap would leave a zone without a map and an overlap would make
// two. Zones 1 to 45 repeat their sizes every 15: zones 3, 18 and 33 are all 4 by 6. The widest
// map, zone 46, takes 18 * 20 = 360 cells and the tallest, zone 57, 17 * 15 = 255, both within the
// 400 of the grid.
const ZoneSize kZoneSizes[] = {
    {1, 1, 4, 4},     {2, 2, 3, 4},      {3, 3, 4, 6},     {4, 4, 4, 4},     {5, 5, 3, 6},
    {6, 6, 4, 6},     {7, 7, 5, 3},      {8, 8, 4, 3},     {9, 9, 7, 4},     {10, 10, 4, 4},
    {11, 12, 7, 4},   {13, 13, 4, 5},    {14, 14, 3, 5},   {15, 15, 7, 4},   {16, 16, 4, 4},
    {17, 17, 3, 4},   {18, 18, 4, 6},    {19, 19, 4, 4},   {20, 20, 3, 6},   {21, 21, 4, 6},
    {22, 22, 5, 3},   {23, 23, 4, 3},    {24, 24, 7, 4},   {25, 25, 4, 4},   {26, 27, 7, 4},
    {28, 28, 4, 5},   {29, 29, 3, 5},    {30, 30, 7, 4},   {31, 31, 4, 4},   {32, 32, 3, 4},
    {33, 33, 4, 6},   {34, 34, 4, 4},    {35, 35, 3, 6},   {36, 36, 4, 6},   {37, 37, 5, 3},
    {38, 38, 4, 3},   {39, 39, 7, 4},    {40, 40, 4, 4},   {41, 42, 7, 4},   {43, 43, 4, 5},
    {44, 44, 3, 5},   {45, 45, 7, 4},    {46, 46, 18, 4},  {47, 47, 18, 6},  {48, 48, 15, 5},
    {49, 49, 13, 6},  {50, 51, 16, 7},   {52, 52, 16, 6},  {53, 53, 12, 8},  {54, 54, 13, 6},
    {55, 55, 7, 15},  {56, 56, 10, 7},   {57, 57, 9, 17},  {58, 58, 7, 7},   {59, 59, 16, 4},
    {60, 60, 8, 10},  {61, 62, 1, 1},    {63, 63, 5, 1},   {64, 66, 1, 1},   {67, 67, 4, 2},
    {68, 68, 5, 3},   {69, 69, 1, 2},    {70, 77, 1, 1},   {78, 78, 6, 1},   {79, 79, 1, 1},
    {80, 80, 1, 2},   {81, 101, 1, 1},   {102, 102, 2, 1}, {103, 135, 1, 1}, {136, 136, 1, 2},
    {137, 137, 1, 5}, {138, 139, 1, 1},  {140, 140, 2, 1}, {141, 143, 1, 1}, {144, 144, 2, 1},
    {145, 149, 1, 1}, {150, 150, 11, 3}, {151, 153, 2, 3}, {154, 154, 4, 2}, {155, 155, 10, 7},
};

// These add to the landing points that tidemereMaps takes from the places table; nothing removes
// duplicates between the two. A map drawn without regard to them could put something solid where
// the hero lands.
const Landing kLandings[] = {
    {1, 952, 176},   {4, 632, 488},   {4, 632, 568},   {4, 856, 400},   {6, 248, 176},
    {6, 440, 176},   {6, 1048, 1296}, {7, 168, 80},    {7, 1344, 136},  {9, 1816, 584},
    {9, 2072, 624},  {10, 488, 632},  {10, 600, 152},  {11, 1160, 840}, {12, 248, 352},
    {12, 1352, 912}, {13, 248, 264},  {15, 1952, 568}, {16, 952, 176},  {18, 280, 472},
    {18, 280, 616},  {19, 632, 488},  {19, 632, 568},  {19, 856, 400},  {19, 1096, 784},
    {21, 248, 176},  {21, 264, 1112}, {21, 440, 176},  {21, 1000, 224}, {21, 1048, 1296},
    {22, 168, 80},   {22, 1344, 136}, {23, 936, 304},  {26, 520, 768},  {26, 808, 432},
    {26, 1160, 672}, {27, 248, 352},  {27, 1352, 912}, {28, 248, 280},  {30, 376, 544},
    {30, 408, 656},  {30, 728, 528},  {30, 856, 512},  {30, 1952, 584}, {31, 952, 176},
    {34, 632, 488},  {34, 632, 568},  {34, 856, 400},  {36, 1000, 224}, {37, 168, 80},
    {38, 936, 304},  {41, 1160, 696}, {42, 248, 352},  {44, 552, 408},  {45, 1736, 72},
};

// Outdoor edge stretches whose exit would land the hero outside the next map.
const ZoneWall kEdgeWalls[] = {
    {3, {'L', 464, 495}},  {3, {'R', 464, 495}},   {4, {'L', 0, 255}},
    {5, {'L', 944, 975}},  {6, {'T', 632, 1279}},  {7, {'B', 952, 967}},
    {9, {'T', 952, 967}},  {9, {'B', 952, 967}},   {11, {'T', 1272, 1287}},
    {14, {'R', 704, 735}}, {18, {'R', 464, 495}},  {19, {'L', 0, 255}},
    {20, {'L', 944, 975}}, {21, {'T', 632, 1279}}, {22, {'B', 952, 967}},
    {24, {'T', 952, 967}}, {24, {'B', 952, 967}},  {26, {'T', 1272, 1287}},
    {29, {'R', 704, 735}}, {33, {'R', 464, 495}},  {34, {'L', 0, 255}},
    {35, {'L', 944, 975}}, {36, {'T', 632, 1279}}, {37, {'B', 952, 967}},
    {39, {'T', 952, 967}}, {39, {'B', 952, 967}},  {41, {'T', 1272, 1287}},
    {44, {'R', 704, 735}},
};

// Where the hero arrives in dungeons, caves and interiors (doors, stairs, the
// new game); zones without an entry are entered at (152, 200).
const Arrival kArrivals[] = {
    {46, 46, 1752, 920},   {47, 47, 1752, 680},   {47, 47, 1112, 200},   {47, 47, 472, 1160},
    {48, 48, 1112, 1160},  {49, 49, 152, 680},    {50, 52, 2072, 1400},  {53, 53, 472, 920},
    {54, 54, 152, 680},    {55, 55, 1112, 3560},  {56, 57, 1112, 920},   {56, 57, 2712, 680},
    {56, 57, 1752, 120},   {57, 57, 2392, 3240},  {58, 58, 1112, 1640},  {59, 59, 1752, 920},
    {60, 60, 1112, 2312},  {63, 63, 1112, 200},   {63, 63, 1432, 200},   {67, 67, 1112, 440},
    {68, 68, 152, 680},    {68, 68, 632, 680},    {68, 68, 1432, 680},   {68, 68, 1112, 360},
    {78, 78, 1112, 200},   {78, 78, 1752, 200},   {79, 79, 152, 200},    {79, 79, 112, 56},
    {80, 80, 152, 8},      {80, 80, 152, 440},    {102, 102, 152, 200},  {102, 102, 472, 200},
    {144, 144, 152, 200},  {144, 144, 472, 200},  {136, 136, 152, 440},  {137, 137, 152, 1160},
    {150, 150, 1432, 680}, {151, 153, 472, 680},  {154, 154, 152, 440},  {154, 154, 1112, 360},
    {155, 155, 1112, 920}, {155, 155, 2392, 680}, {155, 155, 1752, 120},
};

// The cells should divide the picture: sheet 4, 64 by 16 in cells of 16 by 8, holds four columns
// and two rows. The sheet without a number is not listed here, since addTidemereObjects draws it
// with the named variants.
const ShotSheet kShotSheets[] = {
    {2, 14, 7, 7, 7},     {3, 60, 16, 16, 16},   {4, 64, 16, 16, 8},     {5, 8, 13, 8, 13},
    {6, 36, 32, 16, 16},  {7, 22, 44, 22, 22},   {8, 415, 148, 83, 148}, {9, 14, 7, 7, 7},
    {10, 14, 7, 7, 7},    {11, 32, 32, 16, 16},  {12, 14, 7, 7, 7},      {13, 22, 44, 22, 22},
    {14, 28, 80, 28, 16}, {15, 64, 16, 16, 16},  {16, 60, 16, 16, 16},   {17, 64, 16, 16, 8},
    {18, 14, 7, 7, 7},    {19, 124, 31, 31, 31},
};

// Fifteen rows, read by position: row 0 is dungeon 1, zone 46, and row 14 is dungeon 15, zone 60.
// The loop in addTidemereFront has 15 written into it, so a row added or removed here must be
// matched there. The first row, -1 to 2, stands for four floors.
const PlanFloors kPlanFloors[] = {
    {-1, 2}, {-2, 0}, {-2, 0}, {-2, 0}, {-1, 2}, {-1, 2}, {-1, 2}, {-2, 2},
    {-2, 0}, {-2, 0}, {0, 1},  {-2, 1}, {0, 0},  {-1, 2}, {-1, 0},
};

// Sounds drawn as noise bursts rather than tones.
const std::initializer_list<int> kNoisySounds = {12, 16, 27, 29, 30, 31, 36, 38, 43};

// Both ends are included, so a single tile repeats its number. tidemereTile takes the first range
// that fits; should two ranges overlap, the earlier one wins.
struct TileRange {
    int first, last;
    TileKind kind;
};

// What the tile sheets show: the placeholder tiles of the maps, then the tiles
// whose numbers carry a meaning for the program.
const TileRange kTileKinds[] = {
    {0, 0, TileKind::Floor},
    {630, 630, TileKind::Wall},
    {631, 631, TileKind::Grass},
    {632, 632, TileKind::Tree},
    {633, 633, TileKind::Rock},
    {634, 634, TileKind::Pond},
    {25, 25, TileKind::Pit},
    {26, 26, TileKind::Bush},
    {27, 27, TileKind::Ice},
    {28, 28, TileKind::DeepWater},
    {29, 29, TileKind::Stump},
    {194, 194, TileKind::Pit},
    {303, 303, TileKind::Chest},
    {304, 304, TileKind::ChestOpen},
    {1000, 1000, TileKind::Torch},
    {1001, 1001, TileKind::TorchLit},
    {1004, 1004, TileKind::Switch},
    {1005, 1005, TileKind::SwitchDown},
    {3084, 3084, TileKind::Floor},
    {3416, 3416, TileKind::PadOff},
    {3417, 3417, TileKind::PadOn},
    {5154, 5154, TileKind::StarSwitch},
    {5153, 5153, TileKind::SwitchDown},
    {1345, 1346, TileKind::BlockLowered},
    {1347, 1348, TileKind::BlockRaised},
    {2815, 2828, TileKind::DoorShut},
    {602, 603, TileKind::DoorOpen}, // a doorway that leads out, an opened house door
    {610, 611, TileKind::DoorShut}, // a shut house door
    {6249, 6249, TileKind::Lock},
    {5113, 5125, TileKind::Pit},
    {5152, 5152, TileKind::Floor},
    {635, 635, TileKind::Shallow},
    {636, 636, TileKind::Path},
    {637, 637, TileKind::HouseWall},
    {638, 638, TileKind::HouseWindow},
    {639, 639, TileKind::DoorTop},
    {640, 640, TileKind::Roof},
    {641, 641, TileKind::RoofRidge},
    {642, 642, TileKind::CastleWall},
    {643, 643, TileKind::Battlement},
    {644, 644, TileKind::Tower},
    {645, 645, TileKind::GateArch},
    {646, 646, TileKind::Cliff},
    {647, 647, TileKind::CliffTop},
    {648, 648, TileKind::Hedge},
    {649, 649, TileKind::Flowers},
    // Liftable things by the gloves they need, then the signs (some of them
    // liftable too), then what a lifted thing leaves.
    {30, 31, TileKind::Pot},
    {37, 37, TileKind::Pot},
    {32, 32, TileKind::Stone},
    {35, 35, TileKind::Stone},
    {191, 191, TileKind::Stone},
    {1686, 1686, TileKind::Stone},
    {3088, 3091, TileKind::Stone},
    {4401, 4401, TileKind::Stone},
    {38, 39, TileKind::HeavyStone},
    {192, 192, TileKind::HeavyStone},
    {1213, 1213, TileKind::HeavyStone},
    {1687, 1687, TileKind::HeavyStone},
    {3970, 3973, TileKind::HeavyStone},
    {3997, 3997, TileKind::HeavyStone},
    {4403, 4403, TileKind::HeavyStone},
    {33, 34, TileKind::Sign},
    {36, 36, TileKind::Sign},
    {160, 161, TileKind::Sign},
    {193, 193, TileKind::Sign},
    {560, 561, TileKind::Sign},
    {976, 977, TileKind::Sign},
    {1333, 1334, TileKind::Sign},
    {1341, 1341, TileKind::Sign},
    {2384, 2384, TileKind::Sign},
    {2528, 2528, TileKind::Sign},
    {2634, 2635, TileKind::Sign},
    {4093, 4093, TileKind::Sign},
    {4095, 4095, TileKind::Sign},
    {4097, 4097, TileKind::Sign},
    {4402, 4402, TileKind::Sign},
    {6495, 6496, TileKind::Sign},
    {6665, 6666, TileKind::Sign},
    {40, 47, TileKind::Lifted},
    {1342, 1342, TileKind::Lifted},
    {3804, 3804, TileKind::Lifted},
    {4404, 4405, TileKind::Lifted},
};

// The tiles of opened doors, as the program's passage writer lays them, and
// the lock tiles of the dungeons' doors.
const std::set<int>& doorTiles(bool locks) {
    // Filled on the first call and kept for the rest of the run, so the reference returned stays
    // valid. Being empty is what marks it as not yet filled.
    static std::set<int> lock;
    if (lock.empty()) {
        // serrures sets n to the number of entries it returns. Up to eight tile numbers are taken
        // from each; a 0 is skipped, because tile 0 is the plain floor in kTileKinds and must not
        // count as a lock. The set drops the numbers that several entries share.
        int n = 0;
        const Monde::Serrure* s = Monde::serrures(n);
        for (int k = 0; k < n; k++)
            for (int v : {s[k].boss[0], s[k].boss[1], s[k].cleH[0], s[k].cleH[1], s[k].cleH[2],
                          s[k].cleH[3], s[k].cleV[0], s[k].cleV[1]})
                if (v) lock.insert(v);
    }
    // The flag chooses between two sets: true gives the lock tiles gathered above, false the
    // passage tiles that Monde holds.
    return locks ? lock : Monde::tuilesPassages();
}

// Turns a tile number into what the sheet shows there. The tests run from the most particular to
// the most general and the first hit decides, so a number in kTileKinds keeps the kind written
// there even if a later test would claim it too.
TileKind tidemereTile(int v) {
    for (const TileRange& r : kTileKinds)
        if (v >= r.first && v <= r.last) return r.kind;
    // For numbers the table doesn't list, the program's own tests decide, which keeps the pictures
    // in step with how the program treats the tiles. The order settles ties: a tile in both door
    // sets is drawn as a lock, not as an open door.
    if (tuilePorteFermee(v)) return TileKind::DoorShut;
    if (isCrackedTile(v)) return TileKind::Cracked;
    if (doorTiles(true).count(v)) return TileKind::Lock;
    if (isStairTile(v)) return TileKind::Stairs;
    if (doorTiles(false).count(v)) return TileKind::DoorOpen;
    if (Monde::tuilesPassagesHautes().count(v)) return TileKind::Lintel;
    // A later frame of an animated tile looks like its first (a lit torch, a pad).
    const int base = Monde::tuileDeBase(v);
    // Only the table is searched again for the base tile, not the tests above. A later frame whose
    // base is 1000 thus becomes a Torch and one whose base is 1001 a TorchLit; a frame whose base
    // isn't in the table falls through to Plain.
    if (base != v) {
        for (const TileRange& r : kTileKinds)
            if (base >= r.first && base <= r.last) return r.kind;
    }
    // Not an error: a tile that nothing above claims is drawn as a plain one.
    return TileKind::Plain;
}

// The status bar's equipment sheet: equipment rows, the rank marks of the
// records screen (won, then not won), the stats icons and the money row.
Picture statusObjects() {
    // The cells are set by hand because the sheet mixes sizes. The first grid fills x 0 to 127 of
    // the two upper rows, and the marks and icons continue to its right.
    Picture p = pic("images/statut/objets.png", 194, 64, Look::Cells, false);
    addGrid(p, 0, 0, 16, 16, 8, 2);
    addGrid(p, 0, 32, 16, 16, 7, 1);
    // The columns join without gaps: 128 + 17 = 145, + 17 = 162, + 16 = 178, + 16 = 194, the width
    // of the picture. In the two wide columns the won mark stands left of the other; in the column
    // at 162 it stands above it.
    p.cells.push_back(Cell{128, 0, 17, 16, 1, CellStyle::MarkOn});
    p.cells.push_back(Cell{145, 0, 17, 16, 1, CellStyle::MarkOff});
    p.cells.push_back(Cell{128, 16, 17, 16, 1, CellStyle::MarkOn});
    p.cells.push_back(Cell{145, 16, 17, 16, 1, CellStyle::MarkOff});
    p.cells.push_back(Cell{162, 0, 16, 16, 1, CellStyle::MarkOn});
    p.cells.push_back(Cell{162, 16, 16, 16, 1, CellStyle::MarkOff});
    p.cells.push_back(Cell{178, 0, 16, 16});
    p.cells.push_back(Cell{178, 16, 16, 16});
    // Seven cells of 16 end at x 112 in this row, so the three of 12 start there and end at 148.
    addGrid(p, 112, 32, 12, 12, 3, 1);
    addGrid(p, 0, 48, 16, 16, 12, 1);
    return p;
}

// Appends the pictures of menus, status bar, front end and maps. Sheets that hold pieces of
// unequal size get their cells listed one by one, since no regular grid would fit them.
void addTidemereFront(std::vector<Picture>& v) {
    v.push_back(fontSheet());
    v.push_back(heartsSheet());
    Picture bord = textFrames();
    // The pause menu writes the item key's label "X" on the item panel's corner.
    bord.frames = {FrameBlock{0, 0, false, 2, 5, 11, 11}};
    v.push_back(bord);
    v.push_back(labels("images/menu/level.png"));
    // Below y 96 lie three panels, each 32 high but 32, 40 and 48 wide, ending exactly at the
    // height of 192. Assigning the list replaces whatever cells panels has set.
    Picture cadres = panels("images/menu/cadres.png", 48, 192, false);
    cadres.cells = {Cell{0, 96, 32, 32}, Cell{0, 128, 40, 32}, Cell{0, 160, 48, 32}};
    v.push_back(cadres);
    v.push_back(panels("images/menu/cadrestroc.png", 48, 96, true));
    // Each box is x, y, width and height within 202 by 55. The widest parts are the two strips at
    // the bottom, from y 45 to 55; the boxes at the right end at x 202. A box changed here must
    // stay inside the picture and off its neighbours.
    v.push_back(
        withCells(pic("images/statut/statut.png", 202, 55),
                  {{0, 0, 16, 45},  {17, 5, 22, 22},  {52, 0, 8, 8},   {80, 0, 8, 8},
                   {50, 28, 8, 8},  {52, 18, 8, 8},   {64, 18, 8, 8},  {78, 28, 12, 10},
                   {96, 33, 8, 8},  {104, 33, 6, 6},  {101, 0, 14, 8}, {101, 21, 14, 8},
                   {124, 8, 8, 32}, {141, 9, 7, 7},   {149, 9, 7, 7},  {157, 9, 7, 7},
                   {158, 0, 44, 8}, {186, 37, 16, 8}, {0, 45, 95, 10}, {100, 45, 100, 10}}));
    v.push_back(pic("images/statut/chiffres.png", 48, 32, Look::Digits));
    Picture inv = pic("images/statut/inventaire.png", 48, 169, Look::Items, false);
    v.push_back(inv);
    v.push_back(statusObjects());

    addFrontEnd(v, 240, 176);
    v.push_back(pic("images/logos/nuit.png", 320, 240, Look::Screen, false));
    v.push_back(pic(belowData(kIconeFenetre), 32, 32, Look::Icon));

    // The world map comes as nine screens, and the two numbers of each are part of its file name.
    // The rows are uneven: 2 has three screens, the others two.
    for (const char* m : {"1-1", "1-2", "2-1", "2-2", "2-3", "3-1", "3-2", "4-1", "4-2"})
        v.push_back(
            pic(std::string("images/carte/monde") + m + ".png", 320, 240, Look::WorldMap, false));
    v.push_back(pic("images/carte/donjon.png", 320, 240, Look::Screen, false));
    v.push_back(labels("images/carte/level.png"));
    v.push_back(labels("images/carte/level2.png"));
    // Two pieces side by side, 14 and 16 wide, which together fill the 30 pixels.
    v.push_back(
        withCells(pic("images/carte/arlen.png", 30, 15), {{0, 0, 14, 12}, {14, 0, 16, 15}}));
    v.push_back(withCells(pic("images/carte/boussole.png", 16, 8),
                          {{0, 0, 2, 2}, {2, 0, 8, 8}, {10, 0, 6, 6}}));
    // Each floor gives two pictures of the same size, the plan and its cover, under names that
    // differ by the leading n. Dungeon 1 has floors -1 to 2 and so yields eight pictures.
    for (int n = 1; n <= 15; n++)
        for (int f = kPlanFloors[n - 1].lowest; f <= kPlanFloors[n - 1].highest; f++) {
            // The same ending serves both files, so plan and cover can't drift apart in their
            // numbering.
            const std::string name = std::to_string(n) + "e" + std::to_string(f) + ".png";
            v.push_back(pic("images/carte/d" + name, 64, 64, Look::Plan));
            v.push_back(pic("images/carte/nd" + name, 64, 64, Look::Cover));
        }
}

// Appends the pictures of items, shots and effects. The item sheet is finished before it is
// pushed, because the vector takes a copy and later changes to the local picture would be lost.
void addTidemereObjects(std::vector<Picture>& v) {
    Picture objets = pic("images/objet/objets.png", 256, 169, Look::Items);
    // Each row is a y, a fish width and a count. The rows are 17 apart for cells 16 high, which
    // leaves one empty line between them. 15 + 10 + 5 gives the 30 fish, and the widest row takes
    // 240 of the 256 pixels.
    const struct {
        int y, w, n;
    } fish[] = {{102, 16, 15}, {119, 24, 10}, {136, 32, 5}}; // the fish book's ids 0 to 29
    for (const auto& f : fish)
        for (int k = 0; k < f.n; k++)
            objets.cells.push_back(Cell{k * f.w, f.y, f.w, 16, 1, CellStyle::Fish});
    v.push_back(objets);
    v.push_back(pic("images/objet/troc.png", 112, 128, Look::Items));
    v.push_back(pic("images/objet/gemmes.png", 144, 64));
    v.push_back(pic("images/objet/caisse.png", 48, 32));
    // These share one size and one look, so the suffix alone tells them apart; the numbered sheets
    // further down differ in size and need a table.
    for (const char* s : {"", "arg", "feu", "glace", "lum", "or"})
        v.push_back(pic(std::string("images/objet/projectiles") + s + ".png", 64, 64, Look::Shots));
    v.push_back(pic("images/objet/grappin.png", 56, 16, Look::Shots));
    struct Shot {
        const char* name;
        int w, h;
    };
    // Single effects whose sizes follow no pattern; each carries its own width and height and is
    // drawn whole, with no cells given here.
    for (const Shot& s : {Shot{"bombe", 176, 32}, Shot{"magie", 119, 17}, Shot{"feu", 48, 16},
                          Shot{"plouf", 32, 16}, Shot{"buisson", 189, 172}, Shot{"Zzzz", 32, 16},
                          Shot{"naufrage", 160, 32}, Shot{"Wagon", 24, 26}})
        v.push_back(pic(std::string("images/objet/") + s.name + ".png", s.w, s.h, Look::Shots));
    // Unlike the sheets above, these are cut into cells, so that each frame gets its own drawing.
    for (const ShotSheet& s : kShotSheets)
        v.push_back(grid(pic("images/objet/projectiles" + std::to_string(s.n) + ".png", s.w, s.h),
                         s.cellW, s.cellH));
}

// The values are matched to HeroSheets by position, so a new one has to go exactly where that type
// expects it. The effects and held objects follow as separate pictures because they have sizes of
// their own.
void addTidemereHero(std::vector<Picture>& v) {
    addHeroSheets(v, HeroSheets{{{64, 160, 72}, {72, 96, 200}, {200, 64, 56}, {160, 72, 184}},
                                Rgb{88, 40, 96},
                                216,
                                false,
                                false,
                                5,
                                {"epeeVael.png"},
                                {"bouclierVael.png"},
                                4});
    v.push_back(pic("images/arlen/objets.png", 328, 128));
    v.push_back(pic("images/arlen/exploLapin.png", 112, 28, Look::Shots));
    v.push_back(pic("images/arlen/exploVael.png", 112, 28, Look::Shots));
    v.push_back(pic("images/arlen/gel.png", 126, 36, Look::Shots));
    v.push_back(pic("images/arlen/splash.png", 160, 32, Look::Shots));
}

// Draws one sheet per table row, enemies first, then characters. The file name is built from the
// kind, not from the position in the table, so rows may be reordered freely.
void addTidemereActors(std::vector<Picture>& v) {
    for (const EnemySheet& e : kEnemySheets) {
        const std::string path = "images/ennemi/ennemi" + std::to_string(e.kind) + ".png";
        const int cw = e.cellW >= 8 ? e.cellW : 16, ch = e.cellH >= 8 ? e.cellH : 16;
        // Its row says 1 by 272, which is no frame. It is cut into 16 by 16 cells instead, and the
        // continue keeps it from being drawn a second time as an enemy.
        if (e.kind == 70) { // drawn without colour key: walls that close in
            v.push_back(grid(pic(path, e.w, e.h, Look::Cells, false), 16, 16));
            continue;
        }
        // For layout 1, -1 is passed in place of the number. A cell side below 8 has become 16 by
        // now: kind 109, listed as 123 by 1, is cut into cells of 123 by 16.
        v.push_back(grid(pic(path, e.w, e.h, Look::Enemy), cw, ch, e.layout == 1 ? -1 : e.layout));
    }
    v.push_back(pic("images/ennemi/explo.png", 196, 28, Look::Shots));
    // The same call as for the enemies, with the look of figures and the table's cell sizes taken
    // directly.
    for (const CharacterSheet& c : kCharacterSheets)
        v.push_back(grid(pic("images/personnage/personnage" + std::to_string(c.kind) + ".png", c.w,
                             c.h, Look::Figures),
                         c.cellW, c.cellH, c.layout == 1 ? -1 : c.layout));
}

// Appends tile sheets, backdrops and weather. The tile sheets take the same kLayout that kTidemere
// hands out at the end, so the sheets drawn and the layout announced can't disagree.
void addTidemereWorld(std::vector<Picture>& v) {
    addTileSheets(v, kLayout);
    v.push_back(pic("images/motifs/fond.png", 320, 240, Look::Screen, false));
    v.push_back(pic("images/motifs/fond2.png", 320, 240, Look::Screen, false));
    // Rain and snow have three pictures each, numbered from 1.
    for (int n = 1; n <= 3; n++) {
        v.push_back(pic("images/motifs/pluie" + std::to_string(n) + ".png", 320, 240, Look::Rain));
        v.push_back(pic("images/motifs/neige" + std::to_string(n) + ".png", 320, 240, Look::Snow));
    }
    // Larger than a screen of 320 by 240: 575 by 495 leaves 255 pixels to spare in both
    // directions.
    for (const char* f : {"foret", "foret2", "foret3"})
        v.push_back(pic(std::string("images/motifs/") + f + ".png", 575, 495, Look::Shade, false));
    for (const char* f : {"jurassic", "apocalypse", "deesses", "present", "passe", "fin"})
        v.push_back(pic(std::string("images/motifs/") + f + ".png", 320, 240, Look::Screen, false));
}

// Gathers all the pictures in one list. The five parts only append, so none depends on another
// having run and their order merely sets the order of the list.
std::vector<Picture> tidemerePictures() {
    std::vector<Picture> v;
    addTidemereFront(v);
    addTidemereObjects(v);
    addTidemereHero(v);
    addTidemereActors(v);
    addTidemereWorld(v);
    return v;
}

std::vector<Sound> tidemereSounds() {
    // fichierSon is passed as a function, to be asked for the name of a sound; count and names
    // thus come from the program's own audio code and need no second list here.
    return soundFiles(Audio::NB_SONS, Audio::fichierSon, kNoisySounds);
}

std::vector<std::string> tidemereTunes() {
    return tuneFiles(Audio::tousLesFichiersMusique());
}

// Pairs a zone with the ids that become its chest items. tidemereMaps assigns the list rather than
// adding to it, so a second row for one zone would replace the first: put all ids of a zone in one
// row.
struct ZoneTexts {
    int zone;
    std::vector<int> ids;
};
// Chests of the first zones, each holding a found item.
const ZoneTexts kChests[] = {{1, {947}}, {2, {946}}, {14, {945}}};
// The snowy zones.
const int kIcyZones[] = {3, 9};

// Chests, doors, switches, torches, teleport pads and stairs of a zone. They
// come from the table of special cells that the program's zone code reads too,
// so maps and code agree; until that table exists, no zone has any.
std::vector<SpecialCell> tidemereSpecialCells(int) {
    return {};
}

// The sprite boxes of the actors of a zone among the given places.
std::vector<Box> actorBoxes(int zone, const std::vector<Monde::PlaceActeur>& places) {
    // The box starts at the actor's place and takes its size from the sheet tables, so a sprite
    // and its reserved space change together. Called twice per zone, once for the program's actors
    // and once for the places from placesDonjons.
    std::vector<Box> v;
    for (const Monde::PlaceActeur& p : places) {
        if (p.zone != zone) continue;
        // Objects have no size table; they all get 16 by 17.
        if (p.liste == Monde::L_OBJET) v.push_back(Box{p.x, p.y, 16, 17});
        if (p.liste == Monde::L_PNJ)
            for (const CharacterSheet& c : kCharacterSheets)
                if (c.kind == p.kind) v.push_back(Box{p.x, p.y, c.cellW, std::max(c.cellH, 16)});
        // Traps are looked up among the enemy sheets too. The height is raised to at least 16,
        // since some rows hold 0 or 1 there: kind 107 reserves 78 by 16 instead of a single line.
        // The width is taken unchanged.
        if (p.liste == Monde::L_ENNEMI || p.liste == Monde::L_PIEGE)
            for (const EnemySheet& e : kEnemySheets)
                if (e.kind == p.kind) v.push_back(Box{p.x, p.y, e.cellW, std::max(e.cellH, 16)});
    }
    return v;
}

// The counters and shelves into which the population writes its texts: a
// sign tile, solid, read from below.
const int kCounterTile = 976;
// Appends to z.special, so it has to run after that list has been assigned. The places are in
// cells, not pixels. The tile number is listed as a Sign in kTileKinds, which is how it gets
// drawn.
void addCounters(ZoneMap& z) {
    for (const Monde::CelluleTexte& c : Monde::cellulesTextes())
        if (c.zone == z.zone) z.special.push_back(SpecialCell{c.i, c.j, kCounterTile, 1, 0, 0});
}

// What stands round the doors outside: castles round the dungeons' doors,
// the first arrival of a dungeon its main gate; cliffs round the caves';
// houses round the others. A way down into the ground stands alone.
const int kWayDown = 11;
// Fills keep, pathEnds and doorways from the places standing in the zone. Their x and y count
// cells, hence the factor 16, whereas gauche and haut are already pixels.
void addBuildings(ZoneMap& z) {
    for (const Lieu* l : lieuxDe(z.zone)) {
        // Places of the role Salle reserve nothing. Any other reserves its own cell.
        if (l->role != Role::Salle) z.keep.push_back(Box{16 * l->x, 16 * l->y, 16, 16});
        // A sign is read from below, so the cell under it is reserved too.
        if (l->role == Role::Panneau) z.keep.push_back(Box{16 * l->x, 16 * l->y + 16, 16, 16});
        if (l->role != Role::Sortie) continue;
        // For an exit, kind is the width of the door in cells, and the whole width is reserved.
        // The two boxes after it follow the way out: 24 pixels down from the hero's place at the
        // door, then 32 more, shifted 8 to the right. They match the two clear points that
        // tidemereMaps sets below a door.
        z.keep.push_back(Box{16 * l->x, 16 * l->y, 16 * l->kind, 16});
        z.keep.push_back(Box{l->gauche, l->haut, 16, 24});
        z.keep.push_back(Box{l->gauche + 8, l->haut + 24, 16, 32});
        z.pathEnds.push_back(Spot{l->x, l->y + 1});
        // This must come after the boxes and the path end, which a way down needs as well; it
        // skips just the building. For other doors the last value widens the doorway when the
        // hero's place reaches past it. With x 10 and kind 1, a gauche of 168 gives (168 + 15) /
        // 16 - 10 + 1 = 2 cells, while 160 gives 1.
        if (l->contenu == kWayDown) continue;
        // The hero may take the door standing half a cell right of it.
        Doorway d{l->x, l->y, l->kind, Building::House, true,
                  std::max(l->kind, (l->gauche + 15) / 16 - l->x + 1)};
        // Targets 46 to 60 are the dungeons. The loop stops at the first row covering the target,
        // so just that row's point makes a main gate: for zone 47 it is (1752, 680), and the doors
        // leading to its two other arrivals are side doors.
        if (l->cible >= 46 && l->cible <= 60) {
            d.kind = Building::Castle;
            for (const Arrival& a : kArrivals)
                if (l->cible >= a.first && l->cible <= a.last) {
                    d.main = a.x == l->versX && a.y == l->versY;
                    break;
                }
        } else if (l->cible >= 61 && l->cible <= 78) {
            // Targets 61 to 78 make a cave; any target outside both ranges keeps the House set
            // above.
            d.kind = Building::Cave;
        }
        z.doorways.push_back(d);
    }
}

// The ways out by the sides of an outdoor map: the middle of each side, or of
// the part of a side, that leads on, off the stretches walled there.
void addEdgeExits(ZoneMap& z) {
    // The map size is in pixels, the search below in cells. z.walls must be filled before this
    // runs, or an exit could be set on a closed stretch.
    const int cols = z.w / 16, rows = z.h / 16;
    // Indexed by the direction itself, so the letters have to stay in the order of that
    // enumeration.
    static const char kEdge[] = {'T', 'B', 'L', 'R'}; // by Direction N, S, W, E
    for (const Jeu::BordSortie& b : Jeu::bordsSortie(z.zone)) {
        const bool side = b.bord == W || b.bord == E;
        // Length in cells of the side being searched: rows for the left and right, columns for top
        // and bottom.
        const int along = side ? rows : cols;
        int lo = 0, hi = along - 1;
        // The limit is in pixels, and the cell containing it belongs to neither part. With a limit
        // of 640, '<' ends at cell 39 and '>' starts at cell 41. Any other comparison leaves the
        // whole side open.
        if (b.cmp == '<') hi = b.val / 16 - 1;
        if (b.cmp == '>') lo = b.val / 16 + 1;
        // Keeps the exit off the corner cells: on a side of 80 cells the search runs from 1 to 78.
        lo = std::max(lo, 1);
        hi = std::min(hi, along - 2);
        // A limit close to a corner can leave no cell at all; the exit then gets no path end.
        if (lo > hi) continue;
        // Both ends of a wall are rounded down to cells and included, so a stretch from 464 to 495
        // closes cells 29 and 30.
        auto walled = [&](int k) {
            for (const EdgeWall& w : z.walls)
                if (w.edge == kEdge[b.bord] && k >= w.from / 16 && k <= w.to / 16) return true;
            return false;
        };
        // Searches outwards from the middle, trying the lower cell before the higher at equal
        // distance. For an unrestricted exit at the top of zone 6, cells 1 to 78 are open to
        // search and the middle is 39; the wall from 632 to 1279 covers 39 to 79, so the result is
        // 38.
        const int mid = (lo + hi) / 2;
        int k = -1;
        for (int d = 0; d <= hi - lo && k < 0; d++) {
            if (mid - d >= lo && !walled(mid - d)) k = mid - d;
            else if (mid + d <= hi && !walled(mid + d)) k = mid + d;
        }
        // Still -1 when the whole range is walled.
        if (k < 0) continue;
        // North and west lie at cell 0, south and east at the last row or column. The spot takes
        // the column first, so the two numbers change places between the sides and the top or
        // bottom.
        const int across = b.bord == N || b.bord == W ? 0 : (side ? cols : rows) - 1;
        z.edgeEnds.push_back(side ? Spot{across, k} : Spot{k, across});
    }
}

// Builds a full description of each zone, in the order of kZoneSizes. The steps depend on one
// another: walls come before the edge exits, actors before the door points, and the special cells
// before the counters.
std::vector<ZoneMap> tidemereMaps() {
    std::vector<ZoneMap> v;
    for (const ZoneSize& s : kZoneSizes)
        for (int zone = s.first; zone <= s.last; zone++) {
            // The program's own test decides whether a zone is outdoors, and much below hangs on
            // that: buildings, edge exits, and whether landing points count as clear points or as
            // arrivals.
            ZoneMap z = zoneOfScreens(zone, s.cols, s.rows, Jeu::isDehorsZone(zone));
            for (const ZoneWall& w : kEdgeWalls)
                if (w.zone == zone) z.walls.push_back(w.wall);
            for (const Landing& l : kLandings)
                if (l.zone == zone) z.clearPoints.push_back(Point{l.x, l.y});
            // Both lists are in pixels and made the same way, but only z.actors is consulted below
            // when the door points are chosen.
            z.actors = actorBoxes(zone, Monde::placesActeurs());
            z.ownPlaces = actorBoxes(zone, placesDonjons());
            // The default point is added before the places table is read. Done afterwards, a zone
            // with landings from that table but no row in kArrivals would lose (152, 200).
            if (!z.outdoor) {
                for (const Arrival& a : kArrivals)
                    if (zone >= a.first && zone <= a.last) z.arrivals.push_back(Point{a.x, a.y});
                if (z.arrivals.empty()) z.arrivals.push_back(Point{152, 200});
            }
            // Searches the places of all zones, since an exit that lands here usually stands
            // somewhere else. The same point may be added twice if a table above holds it too.
            for (const Lieu& l : lieux()) // where the exits of the places table land
                if (l.cible == zone && l.role != Role::Salle)
                    (z.outdoor ? z.clearPoints : z.arrivals).push_back(Point{l.versX, l.versY});
            // A door outside, and the way back below it, kept clear unless an
            // enemy of the zone stands there already.
            for (const Lieu* l : lieuxDe(zone))
                if (l->role == Role::Sortie && z.outdoor)
                    for (int dy : {0, 32}) {
                        // Two points per door: the hero's place itself, then one 32 lower and 8 to
                        // the right, in line with the boxes that addBuildings reserves.
                        const Point p{l->gauche + 8 * (dy > 0), l->haut + dy};
                        bool pris = false;
                        // Tests whether the actor's box meets a box of 16 by 24 at the point,
                        // widened by 48 on every side. For a point at (320, 160) that is x 272 to
                        // 384 and y 112 to 232; an actor starting exactly at x 384 merely touches
                        // it and doesn't count. Every actor in the list is tested, objects and
                        // characters included.
                        for (const Box& a : z.actors)
                            pris = pris || (a.x < p.x + 64 && p.x - 48 < a.x + a.w &&
                                            a.y < p.y + 72 && p.y - 48 < a.y + a.h);
                        if (!pris) z.clearPoints.push_back(p);
                    }
            // Both need the outdoor map with its size and walls already set.
            if (z.outdoor) {
                addBuildings(z);
                addEdgeExits(z);
            }
            if (zone == 67) z.outerExits.push_back('L'); // back to dungeon 51 from the first room
            // An assignment, so it would wipe out anything put there earlier; addCounters appends
            // to it and therefore comes afterwards.
            z.special = tidemereSpecialCells(zone);
            z.places = drawTidemerePlaces;
            addCounters(z);
            // Zones without a row keep the chest items they were created with.
            for (const ZoneTexts& c : kChests)
                if (c.zone == zone) z.chestItems = c.ids;
            // The or keeps an earlier match from being undone by the next zone of the list.
            for (int i : kIcyZones)
                z.icy = z.icy || i == zone;
            // The vector takes a copy, so everything about the zone must be set by now.
            v.push_back(z);
        }
    return v;
}

} // namespace

// The values are matched to Program by position. The tile numbers in MapTiles are the ones the
// maps are built from, and each also stands in kTileKinds, which decides how it is drawn: 630 is a
// wall, 631 grass, 632 a tree. Change a number in one place and the other has to follow, or the
// maps will show something different from what they mean. The functions are handed over uncalled,
// so nothing is generated until the program's data is asked for.
const Program kTidemere = {
    "tidemere",     tidemerePictures,
    tidemereSounds, tidemereTunes,
    tidemereMaps,   MapTiles{0, 630, 631, 632, 633, 634, 26, 30, 32, 38, 160, 303, 635, 28, 25, 27,
                             BuildingTiles{637, 638, 639, 640, 641, 642, 643, 644, 645, 646, 647}, 636,
                             648, 649},
    tidemereTile,   tidemereItems,
    kLayout,        drawFluteIcon,
    drawWorldMap,
};
