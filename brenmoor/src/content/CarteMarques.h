#ifndef CARTEMARQUES_H
#define CARTEMARQUES_H

// What a compass mark asks of the hero: it shows while the thing is still there.
enum CondMarque {
    TOUJOURS,
    BOSS,       // the dungeon's heart vessel not taken
    COFFRE,     // chest or event flag a of the dungeon not set
    CLE_BOSS,   // boss key not found
    CRISTAL,    // crystal a not found
    OBJET,      // item a held below level b
    EPEE,       // no sword yet
    BOUCLIER,   // shield below level b
    AVANCEMENT, // progress below b
};

// The maze of zone 26: below its ground floor the plan is shown whole, with
// no cover, compass marks or hero mark.
constexpr int kZoneDedale = 26;
inline bool planEntier(int zone, int etage) {
    return zone == kZoneDedale && etage != 0;
}

#endif
