/*
 * Gathers constant names of sounds, tunes by music id and special tunes, and hands them out as one
 * read-only bundle through tablesAudio(). Sounds are found by position, while both tune tables
 * pair an explicit id with a name, so their rows may stand in any order. The bundle points into
 * the arrays above it and owns nothing.
 */
#include "AudioTables.h"

#include "Audio.h"

namespace {

// The sound id is the position here: 0 is "text", 22 "sword", 43 "splash". Inserting or moving a
// name shifts the ids after it. Too many names fail to compile, while too few leave null pointers
// at the end.
const char* const kSons[Audio::NB_SONS] = {
    "text",      "menu1",    "menu2",    "menu3",         "menu4",    "timewarp", "tombe",
    "hitenemy",  "killenemy", "surprise", "monte",        "descend",  "chute",    "item",
    "ruby",      "heart",    "bomb",     "textnext",      "textend",  "happy",    "door",
    "pics",      "sword",    "SwordCharging", "Sword360", "shoot",    "grapple",  "stamp",
    "magic",     "burn",     "hammer",   "plouf",         "danger",   "hurt",     "porte",
    "lance",     "casse",    "charge",   "buisson",       "pousse",   "envol",    "vide",
    "masque",    "splash",
};

// Every music id is its own: zones with the same tune restart it.
const Morceau kMorceaux[] = {
    {1, "Foret"},     {2, "Plaine"},     {3, "Villageest"}, {4, "Vallee"},    {5, "Desert"},
    {6, "Lac"},       {7, "Bremel"},     {8, "Chateau"},    {9, "PlaineO"},   {10, "Marais"},
    {11, "Ombre"},    {12, "Secret"},    {13, "Wennel"},    {14, "Mont"},     {15, "Donjon1"},
    {17, "Donjon1"},  {16, "Cave"},      {29, "Cave"},      {31, "Cave"},     {32, "Cave"},
    {33, "Cave"},     {34, "Cave"},      {35, "Cave"},      {36, "Cave"},     {37, "Cave"},
    {38, "Cave"},     {40, "Cave"},      {41, "Cave"},      {42, "Cave"},     {43, "Cave"},
    {18, "Manoir"},   {19, "Pellor"},    {20, "Colisee"},   {21, "Marrel"},   {22, "DFinal"},
    {23, "DDesert"},  {24, "Glace"},     {25, "Vireth"},    {26, "Dulvath"},  {27, "DSecret"},
    {28, "TourD"},    {30, "Fee"},       {39, "Fee"},       {44, "Pit"},      {47, "Jeu"},
    {48, "Bar"},      {53, "Bar"},       {49, "Maire"},     {62, "Maire"},    {68, "Maire"},
    {79, "Maire"},    {50, "Magasin"},   {51, "Magasin"},   {59, "Magasin"},  {60, "Magasin"},
    {65, "Magasin"},  {69, "Magasin"},   {52, "Potion"},    {56, "Potion"},   {61, "Potion"},
    {70, "Potion"},   {55, "Triste"},    {80, "Titre"},     {90, "Selection"}, {100, "Debut"},
};

// Special tune 1, and every id not listed, is "Boss".
const Morceau kSpeciaux[] = {
    {1, "Boss"}, {2, "Mort"}, {3, "Epee"}, {4, "BossF"}, {5, "Fin"}, {7, "Area81"}, {8, "VaelArlen"},
};

// Filled by position, so the order must follow the fields of TablesAudio. The second table is
// empty, with a null pointer and count 0.
const TablesAudio kTables = {
    tableOf(kSons), {nullptr, 0}, tableOf(kMorceaux), "Maison", tableOf(kSpeciaux), "Boss",
};

} // namespace

const TablesAudio& tablesAudio() { return kTables; }
