/*
 * Holds the constant lookup data for sound and music: sound names by position, zone ranges folded
 * onto a shared id, tune names by id and special tunes by id. The tables stay private to this
 * unit, are gathered into one constant record with a fallback name after each of the two tune
 * tables, and leave through a single accessor. Nothing here is computed or changed at run time.
 */
#include "AudioTables.h"

#include "Audio.h"

#include <iterator>

namespace {

// A sound's number is its position counted from 0, so "sword" is 22 and "splash" 43. New names
// belong at the end, since one put in the middle would shift the number of the sounds after it.
const char* const kSons[] = {
    "text",   "menu1",   "menu2",  "menu3",  "menu4",   "timewarp",     "tombe",    "hitenemy",
    "killenemy", "surprise", "monte", "descend", "chute", "item",       "ruby",     "heart",
    "bomb",   "textnext", "textend", "happy",  "door",    "pics",         "sword",    "SwordCharging",
    "Sword360", "shoot",  "grapple", "stamp",  "magic",   "burn",         "hammer",   "plouf",
    "danger", "hurt",    "porte",  "lance",  "casse",   "charge",       "buisson",  "pousse",
    "envol",  "inverse", "accelere", "splash",
};

// Zones that share a tune share a folded id.
const Pli kPlis[] = {
    {2, 2, 1},     {5, 5, 1},     {7, 9, 1},     {14, 14, 1},   {20, 20, 17},  {22, 22, 17},
    {24, 24, 17},  {29, 29, 19},  {32, 32, 31},  {34, 35, 31},  {39, 39, 31},  {44, 44, 31},
    {62, 78, 61},  {82, 82, 81},  {84, 84, 81},  {94, 94, 81},  {98, 99, 81},  {101, 101, 81},
    {107, 109, 81}, {112, 112, 81}, {117, 118, 81}, {122, 122, 81}, {128, 129, 81},
    {142, 143, 81}, {148, 149, 81}, {91, 91, 85},  {120, 120, 85}, {132, 132, 85},
    {102, 102, 80}, {136, 136, 80}, {105, 106, 95}, {131, 131, 95}, {139, 139, 95},
    {147, 147, 95}, {152, 153, 151},
};

// The ids are not in ascending order (7 comes before 3, 35 before 33), so a binary search would
// not work here. Ids may share a name, as 56 and 180 do.
const Morceau kMorceaux[] = {
    {1, "PlaineP"},     {2, "PlaineP"},    {7, "PlaineP"},       {3, "VilleCP"},
    {4, "TerresS"},     {6, "BoisPerdus"}, {8, "CimetiereP"},    {10, "VillageMP"},
    {11, "LacP"},       {12, "DesertP"},   {13, "Brisvale"},     {15, "MontP"},
    {16, "Foret"},      {17, "Plaine"},    {18, "Cite"},         {19, "Chateau"},
    {21, "Marrel"},     {23, "Cimetiere"}, {25, "VillageM"},     {26, "Lac"},
    {27, "Desert"},     {28, "VillageO"},  {30, "Mont"},         {31, "Ombre"},
    {32, "Ombre"},      {34, "Ombre"},     {35, "Ombre"},        {33, "VilleF"},
    {36, "BoisPerdusF"}, {37, "Cascades"}, {38, "CimetiereF"},   {40, "VillageMF"},
    {41, "LacF"},       {42, "DesertF"},   {43, "VillageOF"},    {45, "MontF"},
    {46, "Courage"},    {47, "Sagesse"},   {48, "Force"},        {49, "Abysses"},
    {50, "PyramideF"},  {51, "PyramideP"}, {52, "Pellor"},       {53, "Air"},
    {54, "Glace"},      {55, "Feu"},       {56, "Titre"},        {180, "Titre"},
    {57, "DFinal"},     {58, "Casino"},    {59, "Gemme"},        {60, "DestinationF"},
    {61, "Cave"},       {79, "Home"},      {80, "Bar"},          {81, "Magasin"},
    {85, "Potion"},     {89, "Jeu"},       {95, "Maire"},        {119, "Cafe"},
    {144, "Sages"},     {150, "Opera"},    {151, "Epee"},        {219, "Epee"},
    {154, "Prison"},    {155, "ChateauF"}, {190, "Selection"},   {199, "Nuit"},
    {200, "Debut"},     {218, "probleme"},
};

// Special tunes by id; any other id plays "Boss".
const Morceau kSpeciaux[] = {
    {1, "Boss"}, {2, "Mort"}, {3, "Epee"}, {4, "BossF"}, {5, "Fin"}, {6, "BossM"},
    {7, "Area81"}, {8, "VaelArlen"}, {9, "probleme"}, {10, "Harpie"}, {11, "Crabe"},
    {12, "Imp"}, {13, "Masamune"}, {14, "UlmarS"}, {15, "Quessom"}, {16, "Fantomas"},
    {17, "Vampire"}, {18, "Araignee"}, {19, "Plumes"}, {20, "Garuda"}, {21, "Vorthal"},
    {22, "Sun"}, {23, "Orcus"}, {24, "Vessarin"}, {25, "Seliane"}, {26, "VessarinFinal"},
    {27, "DravethFinal"}, {28, "Quizz"}, {29, "FinalBattle"},
};

// Stops the build when a name is missing or extra, but cannot notice two names swapped.
static_assert(std::size(kSons) == Audio::NB_SONS, "one name per sound");

// The entries are matched by position. kMorceaux and kSpeciaux have the same element type, so
// swapping them would still compile.
const TablesAudio kTables = {
    tableOf(kSons), tableOf(kPlis), tableOf(kMorceaux), "Maison", tableOf(kSpeciaux), "Boss",
};

} // namespace

// The reference is to static data, so callers may keep it and have nothing to free.
const TablesAudio& tablesAudio() { return kTables; }
