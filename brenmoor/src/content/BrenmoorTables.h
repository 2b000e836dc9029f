#ifndef BRENMOOR_TABLES_H
#define BRENMOOR_TABLES_H

// brenmoor's tables as its code and its data generator read them: the files
// the game asks for are the files the generator writes.

#include "Audio.h"          // the file names by id, from the tables below
#include "AudioTables.h"    // tablesAudio(): sounds, tunes by music id, special tunes
#include "KeyboardEngine.h" // siblingSystemFiles()
#include "Programme.h"      // window title and icon, counts
#include "TavikKeyboard.h"  // overlayKeys()

#include <string>
#include <vector>

inline const char* nomMusique(int id) { return Audio::nomMusique(id); }
inline const char* nomSpecial(int id) { return Audio::nomSpecial(id); }
inline const char* nomSon(int id) { return Audio::nomSon(id); } // nullptr outside 0..43
inline std::string fichierMusique(int id) { return Audio::fichierMusique(id); }
inline std::string fichierSpecial(int id) { return Audio::fichierSpecial(id); }
inline std::string fichierSon(int id) { return Audio::fichierSon(id); }
// Every tune the game can ask for, each once.
inline std::vector<std::string> tousLesFichiersMusique() { return Audio::tousLesFichiersMusique(); }

#endif
