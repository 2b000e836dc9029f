/*
 * Maps music, special tune and sound ids to names and then to file paths, and holds the overlay
 * keys and save file paths as plain tables. The nom functions search or index the tables, the
 * fichier functions wrap their answer in a folder and an extension, and tousLesFichiersMusique()
 * runs the same functions over the tune tables. An unknown tune id falls back to a default name,
 * but an unknown sound id gives null and then an empty path.
 */
#include "BrenmoorTables.h"

#include <algorithm>
#include <iterator>

// Both ends of a range are included, and the first matching row wins. Cave is split into 31 to 38
// and 40 to 43 because 39 is Fee. Ids in no row, such as 45, get kMorceauParDefaut.
const MorceauZone kMorceaux[] = {
    {1, 1, "Foret"},        {2, 2, "Plaine"},      {3, 3, "Villageest"},  {4, 4, "Vallee"},
    {5, 5, "Desert"},       {6, 6, "Lac"},         {7, 7, "Bremel"},      {8, 8, "Chateau"},
    {9, 9, "PlaineO"},      {10, 10, "Marais"},    {11, 11, "Ombre"},     {12, 12, "Secret"},
    {13, 13, "Wennel"},     {14, 14, "Mont"},      {15, 15, "Donjon1"},   {17, 17, "Donjon1"},
    {16, 16, "Cave"},       {29, 29, "Cave"},      {31, 38, "Cave"},      {40, 43, "Cave"},
    {18, 18, "Manoir"},     {19, 19, "Pellor"},    {20, 20, "Colisee"},   {21, 21, "Marrel"},
    {22, 22, "DFinal"},     {23, 23, "DDesert"},   {24, 24, "Glace"},     {25, 25, "Vireth"},
    {26, 26, "Dulvath"},    {27, 27, "DSecret"},   {28, 28, "TourD"},     {30, 30, "Fee"},
    {39, 39, "Fee"},        {44, 44, "Pit"},       {47, 47, "Jeu"},       {48, 48, "Bar"},
    {53, 53, "Bar"},        {49, 49, "Maire"},     {62, 62, "Maire"},     {68, 68, "Maire"},
    {79, 79, "Maire"},      {50, 51, "Magasin"},   {59, 60, "Magasin"},   {65, 65, "Magasin"},
    {69, 69, "Magasin"},    {52, 52, "Potion"},    {56, 56, "Potion"},    {61, 61, "Potion"},
    {70, 70, "Potion"},     {55, 55, "Triste"},    {80, 80, "Titre"},     {90, 90, "Selection"},
    {100, 100, "Debut"},
};
const int kNbMorceaux = static_cast<int>(std::size(kMorceaux));
const char* const kMorceauParDefaut = "Maison";

// The first row doubles as the fallback of nomSpecial(), so it must stay first. Id 6 has no row
// and therefore gives "Boss".
const MorceauSpecial kSpeciaux[] = {
    {1, "Boss"}, {2, "Mort"}, {3, "Epee"}, {4, "BossF"}, {5, "Fin"}, {7, "Area81"}, {8, "VaelArlen"},
};
const int kNbSpeciaux = static_cast<int>(std::size(kSpeciaux));

const char* const kSons[kNbSons] = {
    "text",      "menu1",    "menu2",  "menu3",    "menu4",   "timewarp",      "tombe",
    "hitenemy",  "killenemy", "surprise", "monte",  "descend", "chute",         "item",
    "ruby",      "heart",    "bomb",   "textnext", "textend", "happy",         "door",
    "pics",      "sword",    "SwordCharging", "Sword360", "shoot", "grapple",  "stamp",
    "magic",     "burn",     "hammer", "plouf",    "danger",  "hurt",          "porte",
    "lance",     "casse",    "charge", "buisson",  "pousse",  "envol",         "vide",
    "masque",    "splash",
};

const ToucheOverlay kTouchesOverlay[] = {
    {SDLK_F1, "Help"},       {SDLK_c, "Lift object"}, {SDLK_p, "Map"},
    {SDLK_m, "Encyclopedia"}, {SDLK_o, "Vael Arlen"}, {SDLK_t, "Teleport"},
    {SDLK_0, "0"},           {SDLK_1, "1"},           {SDLK_2, "2"},
    {SDLK_3, "3"},           {SDLK_4, "4"},           {SDLK_5, "5"},
    {SDLK_6, "6"},           {SDLK_7, "7"},           {SDLK_8, "8"},
    {SDLK_9, "9"},           {SDLK_UNKNOWN, ""},      {SDLK_UNKNOWN, ""},
    {SDLK_UNKNOWN, ""},      {SDLK_UNKNOWN, ""},
};
// Counts all 20 rows, including the four SDLK_UNKNOWN ones at the end.
const int kNbTouchesOverlay = static_cast<int>(std::size(kTouchesOverlay));

const char* const kFichierSysteme = "data/save/system.dat";
const FichierVoisin kFichiersVoisins[] = {
    {"../cdr/data/save/system.dat", 0},
};
const int kNbFichiersVoisins = static_cast<int>(std::size(kFichiersVoisins));

const char* nomMusique(int id) {
    for (const MorceauZone& m : kMorceaux)
        if (id >= m.premier && id <= m.dernier) return m.nom;
    return kMorceauParDefaut;
}

const char* nomSpecial(int id) {
    for (const MorceauSpecial& s : kSpeciaux)
        if (s.id == id) return s.nom;
    return kSpeciaux[0].nom;
}

// The bounds check comes before the index, so a negative or too large id gives null, which callers
// must test.
const char* nomSon(int id) { return (id >= 0 && id < kNbSons) ? kSons[id] : nullptr; }

std::string fichierMusique(int id) { return std::string("data/music/") + nomMusique(id) + ".mid"; }

std::string fichierSpecial(int id) { return std::string("data/music/") + nomSpecial(id) + ".mid"; }

std::string fichierSon(int id) {
    const char* nom = nomSon(id);
    return nom ? std::string("data/sound/") + nom + ".ogg" : std::string();
}

// Keeps the order of first appearance: the four Cave rows add data/music/Cave.mid once.
std::vector<std::string> tousLesFichiersMusique() {
    std::vector<std::string> noms;
    auto ajoute = [&](const std::string& f) {
        if (std::find(noms.begin(), noms.end(), f) == noms.end()) noms.push_back(f);
    };
    // The first id of a range is enough, since the whole range shares one name.
    for (const MorceauZone& m : kMorceaux)
        ajoute(fichierMusique(m.premier));
    // No row covers id 0, so this adds the default tune, which the loop over the rows can't reach.
    ajoute(fichierMusique(0));
    for (const MorceauSpecial& s : kSpeciaux)
        ajoute(fichierSpecial(s.id));
    return noms;
}
