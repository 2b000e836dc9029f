#ifndef CARTEMARQUES_H
#define CARTEMARQUES_H

// What a compass mark asks of the hero: it shows while the thing is still there.
enum CondMarque {
    TOUJOURS,
    COFFRE,    // chest or event flag a of the dungeon not set
    CLE_BOSS,  // boss key not found
    OBJET,     // item a held below level b
    MEDAILLON, // medallion a not found
    COEUR,     // heart a not taken
    TUNIQUE,   // tunic below level b
    BOUCLIER,  // shield below level b
    EPEE,      // sword below level b
    ENNEMI,    // enemy kind a never beaten
};

#endif
