/*
 * Names the sound effects and tunes for the audio code. Effects go by their place in a list, tunes
 * by a zone or special id with a fallback name, and tablesAudio hands out the whole set.
 */
#include "AudioTables.h"

#include "Audio.h"

namespace {

// The names carry no id, so inserting one shifts all those after it: "text" is 0 and "pousse" 39.
// Too few names would leave null pointers at the end, and too many would not compile.
const char* const kSons[Audio::NB_SONS] = {
    "text",     "menu1",   "menu2",   "menu3",    "menu4",         "timewarp", "tombe",
    "hitenemy", "killenemy", "surprise", "monte", "descend",       "chute",    "item",
    "ruby",     "heart",   "bomb",    "textnext", "textend",       "happy",    "door",
    "pics",     "sword",   "SwordCharging", "Sword360", "shoot",   "grapple",  "stamp",
    "magic",    "burn",    "hammer",  "plouf",    "danger",        "hurt",     "porte",
    "lance",    "casse",   "charge",  "buisson",  "pousse",
};

// By zone, then the front end's 45 to 47; every id not listed is "Maison".
const Morceau kMorceaux[] = {
    {1, "Foret"},    {2, "Plaine"},    {3, "Lac"},       {4, "Mont"},      {5, "Desert"},
    {6, "Ombre"},    {7, "Feu"},       {8, "Brisvale"},  {9, "Chateau"},   {10, "Secret"},
    {11, "Secret"},  {12, "Donjon1"},  {13, "Donjon1"},  {14, "Donjon1"},  {15, "DDesert"},
    {16, "Donjon2"}, {17, "Donjon2"},  {18, "Donjon2"},  {19, "DSecret"},  {20, "DFinal"},
    {21, "Home"},    {22, "Cave"},     {23, "Cave"},     {24, "Fee"},      {25, "Fee"},
    {26, "Fee"},     {27, "Fee"},      {29, "Potion"},   {37, "Potion"},   {40, "Potion"},
    {30, "Bar"},     {31, "Magasin"},  {33, "Jeu"},      {34, "Jeu"},      {39, "Jeu"},
    {45, "Titre"},   {46, "Selection"}, {47, "Debut"},
};

// Special tune 1, and every id not listed, is "Boss".
const Morceau kSpeciaux[] = {{1, "Boss"}, {2, "Mort"}, {3, "Epee"}, {4, "BossF"}, {5, "Fin"}};

// Filled by position. Zone 28, for example, has no row in kMorceaux and so falls to "Maison".
const TablesAudio kTables = {
    tableOf(kSons), {nullptr, 0}, tableOf(kMorceaux), "Maison", tableOf(kSpeciaux), "Boss",
};

} // namespace

const TablesAudio& tablesAudio() { return kTables; }
