#ifndef AUDIOTABLES_H
#define AUDIOTABLES_H

#include "Table.h"

// Zones premier to dernier play the tune of id vers: a tune they share goes on
// from one to the next without restarting. Only tidemere folds; in brenmoor
// and caldrith every zone id is its own (entering another zone with the same
// tune restarts it).
struct Pli {
    int premier, dernier, vers;
};

struct Morceau {
    int id;
    const char* nom; // the file's name in data/music/, without ".mid"
};

// The program's audio files.
struct TablesAudio {
    Table<const char*> sons; // by sound id, Audio::NB_SONS names in data/sound/
    Table<Pli> plis;
    Table<Morceau> morceaux; // by (folded) music id
    const char* musiqueParDefaut;
    Table<Morceau> speciaux; // by special-tune id
    const char* specialParDefaut;
};
const TablesAudio& tablesAudio();

#endif
