// The actors each zone is filled with on load, as rows of data: who, where,
// and on what state of the hero's story.
#include "Monde.h"
#include "MondePopulation.h"

#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"

#include <climits>

namespace {

// Which list a row adds to. Characters, pickups, blocks and effect shots join
// here as further kinds of row.
enum Acteur { ENNEMI, PIEGE };

// When a row is created, read from the hero as the zone loads.
enum Cond {
    // No column tests anything for this value, so its rows are created whatever the hero's state.
    // Each value here is an index into CONDITIONS, so the two lists must keep the same order: a
    // value moved or inserted without its row would silently give other rows of LIGNES the wrong
    // test.
    TOUJOURS,
    // Progress 38 is the first that passes, 37 still fails. There is no upper limit, so these rows
    // stay once progress has gone past it.
    APRES_37,
    // Holds while flag 2 of group 15 reads 0. Any other value of the flag leaves all of these rows
    // out at the next load, traps as well as enemies.
    DRAPEAU_2_NUL,
    // Either one is enough: a hero with the flute and no sword meets these enemies, one with
    // neither does not.
    EPEE_OU_FLUTE,
    // The strictest mix in the table: progress outside 31 to 34, a sword or the flute, and item 29
    // as well. With a sword but without item 29 the row is left out.
    MARCHE,
    // Here the flute does not replace the sword, unlike in EPEE_OU_FLUTE, and progress 31 to 34
    // leaves the row out even for a hero with a sword.
    EPEE_HORS_FENETRE,
    // Two ranges pass: progress 11 to 30, and 35 upwards. At 10 the minimum refuses the row, at 31
    // to 34 the window does.
    APRES_10_HORS_FENETRE,
    // Tests the window alone: 30 and 35 pass, 31 and 34 do not. No sword, item or minimum progress
    // is asked for.
    HORS_FENETRE,
    // Tests the hero's form when the zone loads. A change of form afterwards adds or removes
    // nothing until initMatrice runs again.
    PAS_LAPIN,
    // Must stay last, since it gives CONDITIONS its size and remplie its upper bound. A value
    // added above it without a row of its own gets a zeroed one, which is not a neutral row:
    // drapeauNul and objet would be 0, not SANS, so flag 0 and item 0 would be tested.
    NB_CONDS
};

// Marks a column that tests nothing. It is negative because 0 counts as a real flag or item number
// here: any value other than this one is handed to getCoffre or hasObjet.
const int SANS = -1;
// Both ends belong to the window. The castle's instrument chest in corrigeDonjon tests the same
// range with numbers of its own (30 and 34), so a change made only here would put the soldiers and
// that chest out of step.
const int FENETRE_MIN = 31, FENETRE_MAX = 34; // the night the soldiers sleep

// Every column must hold for the row to be created.
struct Condition {
    // INT_MIN means no minimum, since no progress value can be below it. The bound is inclusive,
    // so "after 37" is written 38.
    int avanceMin;    // progress at least this
    // When false, progress inside the window is accepted like any other. It does not mean that the
    // window is required.
    bool horsFenetre; // progress outside the sleeping window
    // The group is fixed at 15 in remplie, and only the flag's index is held here. A row that
    // needs a flag from another group would need a further column.
    int drapeauNul;   // this flag of group 15 still 0, or SANS
    // Asks for a sword whatever else the hero owns. If both this and epeeOuFlute were set, this
    // one would decide, being the stricter of the two.
    bool epee;        // a sword
    // Fails only when both are missing. It is a column of its own because the columns are joined
    // by "and", so an "either one" test cannot be made from two of them.
    bool epeeOuFlute; // a sword or the flute
    // An item number as hasObjet takes it. Only one item can be asked for per condition; MARCHE
    // uses it for item 29, next to its sword or flute test.
    int objet;        // this item owned, or SANS
    // When false, both forms are accepted; it never asks for the bunny form.
    bool pasLapin;    // not in bunny form
};

// avanceMin, horsFenetre, drapeauNul, epee, epeeOuFlute, objet, pasLapin
const Condition CONDITIONS[NB_CONDS] = {
    {INT_MIN, false, SANS, false, false, SANS, false}, // TOUJOURS
    {38, false, SANS, false, false, SANS, false},      // APRES_37
    {INT_MIN, false, 2, false, false, SANS, false},    // DRAPEAU_2_NUL
    {INT_MIN, false, SANS, false, true, SANS, false},  // EPEE_OU_FLUTE
    {INT_MIN, true, SANS, false, true, 29, false},     // MARCHE
    {INT_MIN, true, SANS, true, false, SANS, false},   // EPEE_HORS_FENETRE
    {11, true, SANS, false, false, SANS, false},       // APRES_10_HORS_FENETRE
    {INT_MIN, true, SANS, false, false, SANS, false},  // HORS_FENETRE
    {INT_MIN, false, SANS, false, false, SANS, true},  // PAS_LAPIN
};

// The item number given to hasObjet. The dungeon corrections hold their own constant with the same
// value, so the two have to change together.
const int FLUTE = 13;

// Tests the columns one by one and leaves at the first that fails. With EPEE_HORS_FENETRE and a
// sword, progress 32 passes the minimum but falls inside 31 to 34, giving false before the sword
// is read; progress 35 gets through every test and gives true. It only reads the hero, so calling
// it again for each row changes nothing.
bool remplie(Cond c, const Joueur& j) {
    // Keeps the index inside CONDITIONS. NB_CONDS itself is refused, being the size and not a row,
    // and a refused value means the actor is not created.
    if (c < 0 || c >= NB_CONDS) return false;
    const Condition& k = CONDITIONS[c];
    // Read once, so the minimum and the window are judged on the same value.
    const int p = j.getAvancement();
    if (p < k.avanceMin) return false;
    // The window cuts a gap out of what the minimum let through. For APRES_10_HORS_FENETRE,
    // progress 11 and 30 go on, 31 and 34 stop here, and 35 goes on again.
    if (k.horsFenetre && p >= FENETRE_MIN && p <= FENETRE_MAX) return false;
    // The only test that fails when something is set: a flag that is not 0 refuses the row.
    if (k.drapeauNul != SANS && j.getCoffre(15, k.drapeauNul) != 0) return false;
    if (k.epee && j.getEpee() == 0) return false;
    // The flute is looked up only when there is no sword, as either one settles the test.
    if (k.epeeOuFlute && j.getEpee() == 0 && j.hasObjet(FLUTE) == 0) return false;
    // For MARCHE, a hero at progress 20 with the flute but no sword has passed the line above, and
    // is still refused here if item 29 is missing.
    if (k.objet != SANS && j.hasObjet(k.objet) == 0) return false;
    if (k.pasLapin && j.isLapin()) return false;
    return true;
}

// One actor to create. The first six values are written in each row; the last two have defaults
// and may be left out, but since values are given by position, a row that sets sol must also write
// mort.
struct Ligne {
    int zone;
    // Chooses the list and also which columns count: initMatrice reads mort and sol for ENNEMI
    // rows only.
    Acteur acteur;
    // The position is in pixels, not cells: the first row's 656, 496 is column 41, row 31 of the
    // 16 pixel grid.
    int kind, x, y;
    Cond cond;
    bool mort = false; // life 0 as soon as it is made
    // Read only for the kinds estInterrupteur accepts; on any other kind a value here has no
    // effect.
    int sol = 0;       // a switch's ground tile: its cell becomes solid under it
};

// In creation order within a zone, which is the order of the lists.
const Ligne LIGNES[] = {
    {1, ENNEMI, 77, 656, 496, TOUJOURS},
    {1, ENNEMI, 77, 80, 80, TOUJOURS},
    {1, ENNEMI, 77, 80, 848, TOUJOURS},
    {1, ENNEMI, 77, 1152, 80, TOUJOURS},
    {1, ENNEMI, 77, 1152, 848, TOUJOURS},
    {1, ENNEMI, 77, 528, 80, TOUJOURS},
    {1, ENNEMI, 77, 240, 464, TOUJOURS},
    {1, ENNEMI, 77, 1056, 464, TOUJOURS},
    {1, ENNEMI, 77, 480, 848, TOUJOURS},
    {1, ENNEMI, 77, 816, 800, TOUJOURS},
    {1, ENNEMI, 77, 816, 224, TOUJOURS},
    {2, ENNEMI, 77, 496, 496, TOUJOURS},
    {2, ENNEMI, 77, 80, 80, TOUJOURS},
    {2, ENNEMI, 77, 80, 848, TOUJOURS},
    {2, ENNEMI, 77, 832, 80, TOUJOURS},
    {2, ENNEMI, 77, 832, 848, TOUJOURS},
    {2, ENNEMI, 77, 112, 464, TOUJOURS},
    {2, ENNEMI, 77, 448, 128, TOUJOURS},
    {3, ENNEMI, 52, 672, 736, APRES_37},
    {3, ENNEMI, 52, 80, 80, APRES_37},
    {3, ENNEMI, 52, 80, 1328, APRES_37},
    {3, ENNEMI, 52, 1184, 80, APRES_37},
    {3, ENNEMI, 52, 1184, 1328, APRES_37},
    {4, ENNEMI, 79, 768, 496, DRAPEAU_2_NUL},
    {4, ENNEMI, 79, 80, 80, DRAPEAU_2_NUL},
    {4, ENNEMI, 80, 80, 848, DRAPEAU_2_NUL},
    {4, PIEGE, 81, 1184, 80, DRAPEAU_2_NUL},
    {4, PIEGE, 81, 1184, 864, DRAPEAU_2_NUL},
    {4, ENNEMI, 82, 560, 80, DRAPEAU_2_NUL},
    {4, ENNEMI, 82, 320, 464, DRAPEAU_2_NUL},
    {4, ENNEMI, 83, 528, 864, DRAPEAU_2_NUL},
    {4, ENNEMI, 83, 1168, 480, DRAPEAU_2_NUL},
    {4, ENNEMI, 83, 880, 192, DRAPEAU_2_NUL},
    {5, ENNEMI, 77, 496, 736, TOUJOURS},
    {5, ENNEMI, 77, 80, 80, TOUJOURS},
    {5, ENNEMI, 77, 832, 80, TOUJOURS},
    {5, ENNEMI, 77, 80, 1328, TOUJOURS},
    {5, ENNEMI, 77, 832, 1328, TOUJOURS},
    {5, ENNEMI, 77, 80, 544, TOUJOURS},
    {5, ENNEMI, 77, 464, 304, TOUJOURS},
    {5, ENNEMI, 77, 832, 496, TOUJOURS},
    {6, ENNEMI, 42, 656, 736, TOUJOURS},
    {6, ENNEMI, 42, 80, 80, TOUJOURS},
    {6, ENNEMI, 42, 1168, 80, TOUJOURS},
    {6, ENNEMI, 42, 80, 1328, TOUJOURS},
    {6, ENNEMI, 42, 1168, 1328, TOUJOURS},
    {6, ENNEMI, 42, 80, 672, TOUJOURS},
    {6, ENNEMI, 42, 624, 176, TOUJOURS},
    {7, ENNEMI, 77, 816, 368, TOUJOURS},
    {7, ENNEMI, 41, 80, 608, TOUJOURS},
    {7, ENNEMI, 41, 1504, 80, TOUJOURS},
    {7, ENNEMI, 41, 320, 80, TOUJOURS},
    {7, ENNEMI, 41, 1328, 608, TOUJOURS},
    {7, ENNEMI, 41, 496, 608, TOUJOURS},
    {7, ENNEMI, 41, 1104, 80, TOUJOURS},
    {8, ENNEMI, 64, 656, 368, TOUJOURS},
    {8, ENNEMI, 64, 80, 80, TOUJOURS},
    {8, ENNEMI, 64, 1152, 80, TOUJOURS},
    {8, ENNEMI, 64, 176, 592, TOUJOURS},
    {9, ENNEMI, 77, 1136, 496, TOUJOURS},
    {9, ENNEMI, 77, 80, 80, TOUJOURS},
    {9, ENNEMI, 77, 2112, 80, TOUJOURS},
    {9, ENNEMI, 77, 384, 848, TOUJOURS},
    {9, ENNEMI, 77, 1872, 848, TOUJOURS},
    {9, ENNEMI, 77, 688, 80, TOUJOURS},
    {9, ENNEMI, 77, 1536, 80, TOUJOURS},
    {9, ENNEMI, 77, 848, 848, TOUJOURS},
    {11, ENNEMI, 41, 1152, 496, TOUJOURS},
    {11, ENNEMI, 41, 80, 80, TOUJOURS},
    {11, ENNEMI, 41, 2144, 80, TOUJOURS},
    {11, ENNEMI, 41, 400, 848, TOUJOURS},
    {11, ENNEMI, 41, 1888, 848, TOUJOURS},
    {11, ENNEMI, 77, 688, 80, TOUJOURS},
    {11, ENNEMI, 77, 1552, 80, TOUJOURS},
    {11, ENNEMI, 77, 848, 848, TOUJOURS},
    {12, ENNEMI, 41, 1152, 496, TOUJOURS},
    {12, ENNEMI, 41, 80, 80, TOUJOURS},
    {12, ENNEMI, 87, 2096, 80, TOUJOURS},
    {12, ENNEMI, 87, 368, 848, TOUJOURS},
    {12, ENNEMI, 87, 1856, 848, TOUJOURS},
    {12, ENNEMI, 87, 672, 80, TOUJOURS},
    {12, ENNEMI, 87, 1520, 80, TOUJOURS},
    {12, ENNEMI, 87, 832, 848, TOUJOURS},
    {14, ENNEMI, 77, 496, 608, TOUJOURS},
    {14, ENNEMI, 77, 80, 80, TOUJOURS},
    {15, ENNEMI, 42, 1152, 496, TOUJOURS},
    {15, ENNEMI, 42, 80, 80, TOUJOURS},
    {15, ENNEMI, 42, 2128, 80, TOUJOURS},
    {15, ENNEMI, 42, 400, 848, TOUJOURS},
    {15, ENNEMI, 42, 1888, 848, TOUJOURS},
    {15, ENNEMI, 42, 704, 80, TOUJOURS},
    {15, ENNEMI, 42, 1552, 80, TOUJOURS},
    {16, ENNEMI, 4, 672, 496, EPEE_OU_FLUTE},
    {16, ENNEMI, 4, 80, 80, EPEE_OU_FLUTE},
    {16, ENNEMI, 4, 80, 848, EPEE_OU_FLUTE},
    {16, ENNEMI, 4, 1184, 80, EPEE_OU_FLUTE},
    {16, ENNEMI, 4, 1184, 848, EPEE_OU_FLUTE},
    {16, ENNEMI, 4, 528, 80, EPEE_OU_FLUTE},
    {16, ENNEMI, 3, 240, 464, EPEE_OU_FLUTE},
    {16, ENNEMI, 3, 1072, 464, EPEE_OU_FLUTE},
    {16, ENNEMI, 3, 480, 848, EPEE_OU_FLUTE},
    {16, ENNEMI, 4, 832, 816, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 512, 496, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 80, 80, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 80, 864, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 864, 80, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 864, 864, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 480, 112, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 128, 464, EPEE_OU_FLUTE},
    {17, ENNEMI, 53, 464, 864, EPEE_OU_FLUTE},
    {17, ENNEMI, 54, 864, 448, EPEE_OU_FLUTE},
    {17, ENNEMI, 54, 304, 656, EPEE_OU_FLUTE},
    {17, ENNEMI, 54, 272, 256, EPEE_OU_FLUTE},
    {18, ENNEMI, 52, 672, 736, MARCHE},
    {18, ENNEMI, 52, 80, 80, MARCHE},
    {18, ENNEMI, 52, 80, 1328, MARCHE},
    {18, ENNEMI, 52, 1184, 80, MARCHE},
    {18, ENNEMI, 52, 1184, 1328, MARCHE},
    {20, ENNEMI, 53, 512, 736, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 80, 80, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 80, 1344, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 864, 80, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 864, 1344, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 80, 560, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 480, 288, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 480, 1168, EPEE_HORS_FENETRE},
    {20, ENNEMI, 53, 864, 512, EPEE_HORS_FENETRE},
    {20, ENNEMI, 54, 864, 928, EPEE_HORS_FENETRE},
    {20, ENNEMI, 54, 144, 944, EPEE_HORS_FENETRE},
    {20, ENNEMI, 54, 208, 320, EPEE_HORS_FENETRE},
    {20, ENNEMI, 54, 336, 544, EPEE_HORS_FENETRE},
    {20, ENNEMI, 54, 336, 80, EPEE_HORS_FENETRE},
    {20, ENNEMI, 54, 608, 496, EPEE_HORS_FENETRE},
    {21, ENNEMI, 4, 672, 736, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 80, 80, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 80, 1328, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 1184, 80, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 1184, 1328, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 80, 688, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 640, 176, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 624, 1280, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 1184, 608, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 992, 976, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 336, 992, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 320, 384, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 880, 432, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 384, 672, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 592, 464, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 912, 1248, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 912, 128, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 704, 1008, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 352, 1264, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 4, 352, 80, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 80, 1056, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 944, 720, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 1136, 352, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 80, 336, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 1184, 848, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 1184, 1104, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 512, 1104, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 512, 880, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 240, 816, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 160, 512, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 496, 304, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 784, 592, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 832, 864, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 720, 336, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 1040, 512, APRES_10_HORS_FENETRE},
    {21, ENNEMI, 54, 80, 880, APRES_10_HORS_FENETRE},
    {22, ENNEMI, 10, 832, 368, HORS_FENETRE, true},
    {22, ENNEMI, 10, 80, 624, HORS_FENETRE, true},
    {22, ENNEMI, 10, 1504, 80, HORS_FENETRE, true},
    {22, ENNEMI, 10, 304, 80, HORS_FENETRE, true},
    {22, ENNEMI, 27, 1344, 608, HORS_FENETRE},
    {22, ENNEMI, 27, 496, 608, HORS_FENETRE},
    {22, ENNEMI, 27, 1104, 80, HORS_FENETRE},
    {22, ENNEMI, 53, 656, 80, HORS_FENETRE},
    {22, ENNEMI, 53, 1024, 624, HORS_FENETRE},
    {22, ENNEMI, 53, 80, 304, HORS_FENETRE},
    {22, ENNEMI, 53, 1280, 320, HORS_FENETRE},
    {22, ENNEMI, 54, 464, 320, HORS_FENETRE},
    {22, ENNEMI, 54, 752, 608, HORS_FENETRE},
    {22, ENNEMI, 54, 1504, 416, HORS_FENETRE},
    {22, ENNEMI, 54, 272, 464, HORS_FENETRE},
    {23, ENNEMI, 12, 672, 368, TOUJOURS},
    {23, ENNEMI, 12, 80, 80, TOUJOURS},
    {23, ENNEMI, 12, 1168, 80, TOUJOURS},
    {24, ENNEMI, 20, 96, 272, TOUJOURS},
    {24, ENNEMI, 8, 2144, 848, HORS_FENETRE},
    {24, ENNEMI, 8, 1264, 80, HORS_FENETRE},
    {24, ENNEMI, 8, 784, 848, HORS_FENETRE},
    {24, ENNEMI, 8, 2048, 80, HORS_FENETRE},
    {24, ENNEMI, 53, 1472, 736, HORS_FENETRE},
    {24, ENNEMI, 53, 176, 864, HORS_FENETRE},
    {24, ENNEMI, 53, 672, 112, HORS_FENETRE},
    {24, ENNEMI, 53, 1072, 496, HORS_FENETRE},
    {24, ENNEMI, 53, 1856, 496, HORS_FENETRE},
    {24, ENNEMI, 53, 480, 528, HORS_FENETRE},
    {24, ENNEMI, 53, 1648, 160, HORS_FENETRE},
    {24, ENNEMI, 53, 1136, 864, HORS_FENETRE},
    {24, ENNEMI, 53, 1792, 864, HORS_FENETRE},
    {24, ENNEMI, 54, 1408, 400, HORS_FENETRE},
    {24, ENNEMI, 54, 352, 80, HORS_FENETRE},
    {24, ENNEMI, 54, 2144, 384, HORS_FENETRE},
    {24, ENNEMI, 54, 768, 416, HORS_FENETRE},
    {24, ENNEMI, 54, 976, 192, HORS_FENETRE},
    {24, ENNEMI, 54, 480, 832, HORS_FENETRE},
    {24, ENNEMI, 54, 80, 576, HORS_FENETRE},
    {24, ENNEMI, 54, 1616, 528, HORS_FENETRE},
    {24, ENNEMI, 54, 2064, 624, HORS_FENETRE},
    {24, ENNEMI, 54, 336, 320, HORS_FENETRE},
    {24, ENNEMI, 54, 1872, 256, HORS_FENETRE},
    {25, PIEGE, 85, 672, 496, TOUJOURS},
    {25, PIEGE, 85, 80, 80, TOUJOURS},
    {25, PIEGE, 85, 80, 864, TOUJOURS},
    {25, PIEGE, 85, 1168, 80, TOUJOURS},
    {25, PIEGE, 85, 1168, 864, TOUJOURS},
    {25, PIEGE, 85, 528, 80, TOUJOURS},
    {25, PIEGE, 85, 256, 464, TOUJOURS},
    {25, PIEGE, 85, 496, 864, TOUJOURS},
    {25, PIEGE, 85, 1072, 480, TOUJOURS},
    {25, PIEGE, 85, 848, 192, TOUJOURS},
    {26, ENNEMI, 8, 1152, 496, TOUJOURS},
    {26, ENNEMI, 9, 80, 80, TOUJOURS},
    {26, ENNEMI, 9, 2144, 80, TOUJOURS},
    {26, ENNEMI, 9, 400, 848, TOUJOURS},
    {26, ENNEMI, 9, 1888, 848, TOUJOURS},
    {26, ENNEMI, 9, 704, 80, TOUJOURS},
    {26, ENNEMI, 10, 1552, 80, TOUJOURS},
    {26, ENNEMI, 10, 864, 864, TOUJOURS},
    {26, ENNEMI, 10, 1424, 864, TOUJOURS},
    {26, ENNEMI, 10, 96, 528, TOUJOURS},
    {26, ENNEMI, 53, 1840, 416, TOUJOURS},
    {26, ENNEMI, 53, 624, 496, TOUJOURS},
    {26, ENNEMI, 53, 1136, 80, TOUJOURS},
    {26, ENNEMI, 53, 2144, 608, TOUJOURS},
    {26, ENNEMI, 53, 1504, 512, TOUJOURS},
    {26, ENNEMI, 54, 384, 240, TOUJOURS},
    {26, ENNEMI, 54, 80, 848, TOUJOURS},
    {26, ENNEMI, 54, 896, 320, TOUJOURS},
    {26, ENNEMI, 54, 1840, 112, TOUJOURS},
    {27, ENNEMI, 7, 1152, 496, TOUJOURS},
    {27, ENNEMI, 7, 80, 80, TOUJOURS},
    {27, ENNEMI, 7, 2144, 80, TOUJOURS},
    {27, ENNEMI, 7, 384, 864, TOUJOURS},
    {27, ENNEMI, 7, 1888, 864, TOUJOURS},
    {27, ENNEMI, 9, 704, 80, TOUJOURS},
    {27, ENNEMI, 9, 1568, 80, TOUJOURS},
    {27, ENNEMI, 13, 848, 864, TOUJOURS},
    {27, ENNEMI, 13, 384, 416, TOUJOURS},
    {27, ENNEMI, 13, 1584, 528, TOUJOURS},
    {27, ENNEMI, 13, 2128, 512, TOUJOURS},
    {27, ENNEMI, 14, 1120, 80, TOUJOURS},
    {27, ENNEMI, 14, 752, 496, TOUJOURS},
    {27, ENNEMI, 14, 1216, 864, TOUJOURS},
    {27, ENNEMI, 14, 80, 640, TOUJOURS},
    {29, ENNEMI, 8, 512, 608, TOUJOURS},
    {29, ENNEMI, 53, 80, 80, TOUJOURS},
    {29, ENNEMI, 54, 80, 1088, TOUJOURS},
    {29, ENNEMI, 54, 864, 80, TOUJOURS},
    {29, ENNEMI, 54, 864, 1088, TOUJOURS},
    {30, ENNEMI, 5, 1152, 496, TOUJOURS},
    {30, ENNEMI, 5, 80, 80, TOUJOURS},
    {30, ENNEMI, 5, 2144, 80, TOUJOURS},
    {30, ENNEMI, 5, 400, 848, TOUJOURS},
    {30, ENNEMI, 5, 1888, 848, TOUJOURS},
    {30, ENNEMI, 5, 704, 80, TOUJOURS},
    {30, ENNEMI, 6, 1568, 80, TOUJOURS},
    {30, ENNEMI, 6, 80, 528, TOUJOURS},
    {30, ENNEMI, 6, 848, 832, TOUJOURS},
    {30, ENNEMI, 6, 1440, 832, TOUJOURS},
    {30, ENNEMI, 6, 1856, 400, TOUJOURS},
    {31, ENNEMI, 32, 672, 496, TOUJOURS},
    {31, ENNEMI, 32, 80, 80, TOUJOURS},
    {31, ENNEMI, 32, 80, 848, TOUJOURS},
    {31, ENNEMI, 32, 1184, 80, TOUJOURS},
    {31, ENNEMI, 32, 1184, 848, TOUJOURS},
    {31, ENNEMI, 32, 528, 80, TOUJOURS},
    {31, ENNEMI, 32, 256, 464, TOUJOURS},
    {31, ENNEMI, 32, 1072, 464, TOUJOURS},
    {31, ENNEMI, 32, 480, 848, TOUJOURS},
    {31, ENNEMI, 32, 832, 816, TOUJOURS},
    {31, ENNEMI, 32, 848, 96, TOUJOURS},
    {31, ENNEMI, 11, 304, 208, TOUJOURS},
    {32, ENNEMI, 32, 512, 496, TOUJOURS},
    {32, ENNEMI, 32, 80, 80, TOUJOURS},
    {32, ENNEMI, 32, 80, 848, TOUJOURS},
    {32, ENNEMI, 32, 864, 80, TOUJOURS},
    {32, ENNEMI, 55, 848, 848, TOUJOURS},
    {32, ENNEMI, 55, 464, 96, TOUJOURS},
    {32, ENNEMI, 55, 112, 464, TOUJOURS},
    {32, ENNEMI, 55, 448, 848, TOUJOURS},
    {32, ENNEMI, 55, 848, 432, TOUJOURS},
    {32, ENNEMI, 11, 656, 272, TOUJOURS},
    {33, ENNEMI, 78, 672, 736, TOUJOURS},
    {33, ENNEMI, 78, 80, 80, TOUJOURS},
    {33, ENNEMI, 78, 80, 1328, TOUJOURS},
    {33, ENNEMI, 78, 1184, 80, TOUJOURS},
    {33, ENNEMI, 78, 1184, 1328, TOUJOURS},
    {35, ENNEMI, 32, 512, 736, PAS_LAPIN},
    {35, ENNEMI, 32, 80, 80, PAS_LAPIN},
    {35, ENNEMI, 32, 864, 80, PAS_LAPIN},
    {35, ENNEMI, 32, 80, 1328, PAS_LAPIN},
    {35, ENNEMI, 32, 864, 1328, PAS_LAPIN},
    {35, ENNEMI, 32, 80, 560, PAS_LAPIN},
    {35, ENNEMI, 32, 480, 288, PAS_LAPIN},
    {35, ENNEMI, 55, 464, 1152, PAS_LAPIN},
    {35, ENNEMI, 55, 848, 496, PAS_LAPIN},
    {35, ENNEMI, 55, 848, 928, PAS_LAPIN},
    {35, ENNEMI, 55, 128, 944, PAS_LAPIN},
    {35, ENNEMI, 11, 208, 320, PAS_LAPIN},
    {36, ENNEMI, 32, 672, 736, PAS_LAPIN},
    {36, ENNEMI, 32, 80, 80, PAS_LAPIN},
    {36, ENNEMI, 32, 80, 1328, PAS_LAPIN},
    {36, ENNEMI, 32, 1184, 80, PAS_LAPIN},
    {36, ENNEMI, 32, 1184, 1328, PAS_LAPIN},
    {36, ENNEMI, 32, 80, 688, PAS_LAPIN},
    {36, ENNEMI, 32, 640, 176, PAS_LAPIN},
    {36, ENNEMI, 37, 640, 1280, PAS_LAPIN},
    {36, ENNEMI, 37, 1184, 608, PAS_LAPIN},
    {36, ENNEMI, 37, 336, 1008, PAS_LAPIN},
    {36, ENNEMI, 37, 992, 976, PAS_LAPIN},
    {36, ENNEMI, 37, 320, 384, PAS_LAPIN},
    {36, ENNEMI, 37, 880, 432, PAS_LAPIN},
    {36, ENNEMI, 11, 384, 672, PAS_LAPIN},
    {37, ENNEMI, 32, 832, 368, TOUJOURS},
    {37, ENNEMI, 32, 80, 608, TOUJOURS},
    {37, ENNEMI, 32, 1504, 80, TOUJOURS},
    {37, ENNEMI, 32, 320, 80, TOUJOURS},
    {37, ENNEMI, 32, 1344, 608, TOUJOURS},
    {37, ENNEMI, 84, 496, 608, TOUJOURS},
    {37, ENNEMI, 84, 1104, 80, TOUJOURS},
    {37, ENNEMI, 84, 656, 80, TOUJOURS},
    {37, ENNEMI, 84, 80, 288, TOUJOURS},
    {37, ENNEMI, 84, 1024, 608, TOUJOURS},
    {37, ENNEMI, 11, 1296, 304, TOUJOURS},
    {38, ENNEMI, 56, 672, 368, PAS_LAPIN},
    {38, ENNEMI, 56, 80, 80, PAS_LAPIN},
    {38, ENNEMI, 56, 1168, 80, PAS_LAPIN},
    {38, ENNEMI, 56, 192, 608, PAS_LAPIN},
    {38, ENNEMI, 56, 1152, 608, PAS_LAPIN},
    {38, ENNEMI, 11, 448, 80, PAS_LAPIN},
    {39, ENNEMI, 11, 1152, 496, TOUJOURS},
    {39, ENNEMI, 32, 80, 80, TOUJOURS},
    {39, ENNEMI, 32, 2144, 80, TOUJOURS},
    {39, ENNEMI, 32, 400, 848, TOUJOURS},
    {39, ENNEMI, 32, 1888, 848, TOUJOURS},
    {39, ENNEMI, 32, 704, 80, TOUJOURS},
    {39, ENNEMI, 32, 1552, 80, TOUJOURS},
    {39, ENNEMI, 32, 864, 848, TOUJOURS},
    {39, ENNEMI, 32, 1440, 848, TOUJOURS},
    {39, ENNEMI, 55, 80, 528, TOUJOURS},
    {39, ENNEMI, 55, 1824, 416, TOUJOURS},
    {39, ENNEMI, 55, 624, 496, TOUJOURS},
    {39, ENNEMI, 55, 1120, 80, TOUJOURS},
    {39, ENNEMI, 55, 2128, 592, TOUJOURS},
    {40, ENNEMI, 11, 672, 496, TOUJOURS},
    {40, ENNEMI, 11, 80, 80, TOUJOURS},
    {40, ENNEMI, 11, 80, 848, TOUJOURS},
    {40, ENNEMI, 56, 1168, 80, TOUJOURS},
    {40, ENNEMI, 56, 1168, 848, TOUJOURS},
    {40, ENNEMI, 56, 528, 80, TOUJOURS},
    {41, ENNEMI, 11, 1152, 496, PAS_LAPIN},
    {41, ENNEMI, 32, 80, 80, PAS_LAPIN},
    {41, ENNEMI, 32, 2144, 80, PAS_LAPIN},
    {41, ENNEMI, 32, 400, 848, PAS_LAPIN},
    {41, ENNEMI, 55, 1888, 848, PAS_LAPIN},
    {41, ENNEMI, 55, 688, 80, PAS_LAPIN},
    {41, ENNEMI, 55, 1552, 80, PAS_LAPIN},
    {41, ENNEMI, 55, 864, 848, PAS_LAPIN},
    {41, ENNEMI, 55, 80, 528, PAS_LAPIN},
    {41, ENNEMI, 86, 1424, 864, PAS_LAPIN},
    {41, ENNEMI, 86, 1856, 416, PAS_LAPIN},
    {41, ENNEMI, 86, 1120, 80, PAS_LAPIN},
    {41, ENNEMI, 86, 624, 496, PAS_LAPIN},
    {42, ENNEMI, 11, 1152, 496, TOUJOURS},
    {42, ENNEMI, 15, 80, 80, TOUJOURS},
    {42, ENNEMI, 15, 2128, 80, TOUJOURS},
    {42, ENNEMI, 15, 400, 848, TOUJOURS},
    {42, ENNEMI, 15, 1872, 848, TOUJOURS},
    {42, ENNEMI, 15, 688, 80, TOUJOURS},
    {42, ENNEMI, 15, 1552, 80, TOUJOURS},
    {42, ENNEMI, 55, 864, 848, TOUJOURS},
    {42, ENNEMI, 55, 1424, 848, TOUJOURS},
    {43, ENNEMI, 11, 672, 608, TOUJOURS},
    {43, ENNEMI, 56, 80, 80, TOUJOURS},
    {43, ENNEMI, 56, 80, 1088, TOUJOURS},
    {43, ENNEMI, 56, 1168, 80, TOUJOURS},
    {43, ENNEMI, 56, 1168, 1088, TOUJOURS},
    {44, ENNEMI, 11, 512, 608, TOUJOURS},
    {44, ENNEMI, 32, 80, 80, TOUJOURS},
    {44, ENNEMI, 32, 80, 1088, TOUJOURS},
    {44, ENNEMI, 55, 848, 80, TOUJOURS},
    {45, ENNEMI, 11, 1152, 496, TOUJOURS},
    {45, ENNEMI, 15, 80, 80, TOUJOURS},
    {45, ENNEMI, 15, 2128, 80, TOUJOURS},
    {45, ENNEMI, 15, 400, 848, TOUJOURS},
    {45, ENNEMI, 15, 1872, 848, TOUJOURS},
    {45, ENNEMI, 15, 688, 80, TOUJOURS},
    {45, ENNEMI, 15, 1552, 80, TOUJOURS},
    {45, ENNEMI, 44, 864, 848, TOUJOURS},
    {45, ENNEMI, 44, 1424, 848, TOUJOURS},
    {45, ENNEMI, 44, 80, 528, TOUJOURS},
    {45, ENNEMI, 44, 1840, 416, TOUJOURS},

};

// The enemy kinds that also change the map: for these initMatrice writes the ground cell at the
// actor's position. A kind added here has its cell overwritten in every zone that places it, with
// tile 0 where the row gives no sol.
bool estInterrupteur(int kind) {
    return kind == 20 || kind == 88;
}

} // namespace

// Lists the rows of LIGNES in table order without testing cond, so it needs neither a game nor a
// hero, and it includes actors that a given hero would not meet. Whether a row starts dead is not
// passed on. What peupleDonjon does for zones 46 to 60 is not reflected, as only the table is
// read.
std::vector<Monde::PlaceEnnemi> Monde::placesEnnemis() {
    std::vector<PlaceEnnemi> v;
    for (const Ligne& l : LIGNES)
        v.push_back(PlaceEnnemi{l.zone, l.kind, l.x, l.y, l.acteur == PIEGE});
    return v;
}

// Fills the zone from the hero's state at the moment of the call. It empties no list itself, so
// the previous zone's actors have to be gone before it runs, and a second call for the same zone
// would go through the same rows again.
void Monde::initMatrice(int zone) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    // Without a hero no condition can be judged, so the zone is left unfilled, dungeons included,
    // since this comes before peupleDonjon.
    if (!j) return;
    // The dungeons are filled by their own function. LIGNES stops at zone 45, so for these zones
    // the loop below finds no row.
    if (zone >= 46 && zone <= 60) peupleDonjon(*jeu, zone);
    for (const Ligne& l : LIGNES) {
        // The zone is compared first, so the hero is questioned only for rows that belong here.
        // The whole table is read each time, so a zone's rows need not stand together, but their
        // relative order decides the order of creation.
        if (l.zone != zone || !remplie(l.cond, *j)) continue;
        if (l.acteur == PIEGE) {
            jeu->ajoutePiege(l.kind, l.x, l.y, true);
            // Traps end here: what follows works on the last enemy of the list, which would be
            // some earlier row's actor.
            continue;
        }
        jeu->ajouteEnnemi(l.kind, l.x, l.y, true);
        // Finds the new enemy by its place, as the last of the list. This relies on ajouteEnnemi
        // adding at the end and on nothing else being added in between.
        Ennemi* e = static_cast<Ennemi*>(jeu->getEnnemi()->getLast());
        // Used by four rows of zone 22, whose enemies are in the list from the start but with no
        // life. The null test covers a list that has no last element.
        if (l.mort && e) e->setVie(0);
        // Takes the row's pixels as they are, since setValeur expects pixels: the zone 24 row at
        // 96, 272 writes the cell in column 6, row 17. It depends on the kind alone, not on
        // whether an enemy was found above.
        if (estInterrupteur(l.kind)) setValeur(l.x, l.y, l.sol, 2);
    }
}
