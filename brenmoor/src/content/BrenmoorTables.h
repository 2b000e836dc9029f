#ifndef BRENMOOR_TABLES_H
#define BRENMOOR_TABLES_H

// brenmoor's tables as its code and its data generator read them: the files
// the game asks for are the files the generator writes.

#include "Audio.h"          // Audio::fichierSon, fichierMusique, fichierSpecial, tousLesFichiersMusique
#include "AudioTables.h"    // tablesAudio(): sounds, tunes by music id, special tunes
#include "KeyboardEngine.h" // siblingSystemFiles()
#include "Programme.h"      // window title and icon, counts
#include "TavikKeyboard.h"  // overlayKeys()

#endif
