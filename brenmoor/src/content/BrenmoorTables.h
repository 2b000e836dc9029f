#ifndef BRENMOOR_TABLES_H
#define BRENMOOR_TABLES_H

#include "Programme.h"

#include <SDL.h>
#include <string>
#include <vector>

// The tables of brenmoor that its code and its data generator both read, so
// the files the game asks for are the files the generator writes.

// The window's title and icon: Programme.h.

// ---- music: a run of music ids sharing one tune

struct MorceauZone {
    int premier, dernier;
    const char* nom;
};
extern const MorceauZone kMorceaux[];
extern const int kNbMorceaux;
// Every music id not in the table.
extern const char* const kMorceauParDefaut;

// ---- special tunes, by special id; ids outside the table play the first

struct MorceauSpecial {
    int id;
    const char* nom;
};
extern const MorceauSpecial kSpeciaux[];
extern const int kNbSpeciaux;

// ---- sounds, by sound id

const int kNbSons = 44;
extern const char* const kSons[kNbSons];

// ---- the key overlay's keys after "(Close)"; key 0 sends nothing

struct ToucheOverlay {
    SDLKey key;
    const char* label;
};
extern const ToucheOverlay kTouchesOverlay[];
extern const int kNbTouchesOverlay;

// ---- the system file, and the sibling's whose rank flags this program reads

extern const char* const kFichierSysteme;
struct FichierVoisin {
    const char* chemin;
    int premierRang; // where its three flags land among the six
};
extern const FichierVoisin kFichiersVoisins[];
extern const int kNbFichiersVoisins;

// ---- lookups

const char* nomMusique(int id);
const char* nomSpecial(int id);
const char* nomSon(int id); // nullptr outside 0..43
std::string fichierMusique(int id);
std::string fichierSpecial(int id);
std::string fichierSon(int id);
// Every tune the game can ask for, each once.
std::vector<std::string> tousLesFichiersMusique();

#endif
