#ifndef CARTEMARQUES_H
#define CARTEMARQUES_H

// What a compass mark asks of the hero: it shows while the thing is still there.
enum CondMarque {
    TOUJOURS,
    CLE_BOSS,    // the dungeon's boss key not found
    COFFRE,      // chest b of row a not opened
    OBJET,       // item a not owned
    CRISTAL,     // crystal a not found
    EPEE_AU_PLUS, // sword level a or lower
};

#endif
