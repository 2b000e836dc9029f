// Room events of the dungeons: doors that shut behind the hero until a room is
// cleared, boss rooms, chests and switches that appear, torch and block doors.
// The rules keep no state: the map cells and the hero's flags are the state.
#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "JeuSalles.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "Statut.h"

namespace {

// A door or passage by its anchor cell and kind, as Monde::passage takes it.
struct Ancre {
    int tx = -1, ty = -1, kind = -1;
};

// A cell the rule writes (cells; code 999 keeps the walk codes), or reads.
struct Ecrit {
    int cx, cy, tile, code;
};

enum Sorte {
    GARDE_FERME, // a door that shuts while the rule's condition holds
    GARDE_OUVRE, // that door reopens, read at its cell inside the room
    BOSS,        // boss room, its four steps
    NETTOIE,     // a door that starts shut on the map, read at its anchor
    COFFRE,      // a chest that appears
    INTER,       // a floor switch that appears
    TORCHES,     // a door opened by torch flags or torch tiles
    BLOCS,       // blocks on marks
    SELECTEUR,   // one block picks which of four doors stands open
    JEU_BLOCS,   // the casino's block game
    BOSS_COMBAT, // tune and gauge while the boss lives
    CHANGE,      // a cell turns into another once the condition holds
    SOL_3084,    // floor appears under the beaten boss
    PAD_BASCULE, // the pad of this room turns on, the boss room's off
    ENERVE,      // the lit torches anger the room's kind-103 enemies
    AIR,         // a tune while the condition holds
    ARRIVEE,     // the boss of zone 55 arrives
    MUSIQUE,     // zone 60's door: music stops, door shuts, text opens
};

// What a rule needs besides its tiles; for a boss room, what unlocks it.
enum Cond {
    TOUJOURS,
    NETTOYE,       // no living enemy in the room
    DRAPEAU_NUL,   // coffre(d, drapeau) = 0
    DRAPEAU_UN,    // coffre(d, valeur) = 1
    MEDAILLON,     // medallion valeur owned
    OBJET_A,       // item valeur owned
    OBJET_NON,
    COEUR_PRIS,    // heart vessel valeur taken
    ENNEMI_BATTU,  // enemy kind valeur beaten once
    ENNEMI_JAMAIS,
    AVANCE_PLUS,   // progress above valeur
    CRISTAL_A,     // crystal valeur owned
    CRISTAL_NON,
    EPEE_PLUS,     // sword level above valeur
    BOUCLIER_PLUS, // shield level above valeur
    TUNIQUE_PLUS,  // tunic level above valeur
};

// How a rule names its room: by left and top, by top alone, or by a top above a line.
enum Cle { EXACTE, HAUT_SEUL, HAUT_SOUS };

// How the blocks of a block room are judged.
enum JeuBlocs {
    TOUS,    // every active block pushed and on a mark, or the call ends
    TROIS,   // exactly three counted blocks on the marks
    COMPTES, // every active block in a column with that many pushes left
};

// Hero's position inside a room: x0 < x < x1 and y0 < y < y1.
struct Boite {
    int x0 = -1, x1 = 1 << 20, y0 = -1, y1 = 1 << 20;
};

const int MAX_PASSAGES = 3;

struct Regle {
    int zone = 0, gauche = 0, haut = 0;
    Sorte sorte = NETTOIE;
    Cle cle = EXACTE;
    Cond cond = TOUJOURS;
    int valeur = 0;   // the condition's item, flag, kind or level
    int drapeau = -1; // coffre(d, i) the rule sets; for GARDE_FERME the guard's flag
    Ancre porte;      // the door whose cell the rule reads
    Ancre test;       // a further exit read in place of the door, when set
    int ouvert = 0;   // tile of the open door
    int ferme = 0;    // tile of the shut door (the tile X for doors that open)
    int air = 0;      // tune, 0 none
    Ancre passages[MAX_PASSAGES];
    int coeur = -1;     // heart vessel of a boss room
    int sortie = 0;     // a boss room's exit tile
    bool air3 = false;  // a boss room that plays tune 3 in place of its own
    int coffreCont = 0; // found-item text of an appearing chest
    int versX = -1;     // the nudge target
    bool depuisGauche = true;
    const int* drapeaux = nullptr; // the torch flags of a door
    int nbDrapeaux = 0;
    const int* marques = nullptr; // x, y pairs of a block room's marks
    int nbMarques = 0;
    JeuBlocs jeuBlocs = TOUS;
    const Ecrit* cellules = nullptr; // torch cells read, or cells written
    int nbCellules = 0;
    int tuileTorche = 0;     // the torch tile the cells must show
    int celluleDrapeau = -1; // the flag the places table files an appearing chest or switch under
    bool videSiPris = false; // the chest appears opened once its own flag is set
    bool nudgeY = false;     // the nudge moves the hero up to versX as a y
    bool fin = false;        // the rule ends the call once it has acted
    bool uneFois = false;    // a torch door that opens once: its flag must be 0, no tile read
    int interrupteur = -1;   // the flag of a switch the rule presses
    bool finAir = false;     // clearing ends the tune and hides the gauge
    bool siSilence = false;  // only while no special tune plays
    int texte = 0;           // a text opened after the door shuts
    Boite boite;             // where the hero must stand
};

// ---- rows ----

Regle base(int zone, int g, int h, Sorte s) {
    Regle r;
    r.zone = zone;
    r.gauche = g;
    r.haut = h;
    r.sorte = s;
    return r;
}

Regle garde(int zone, int g, int h, int drapeau, Ancre porte, int o, int s, int air) {
    Regle r = base(zone, g, h, GARDE_FERME);
    r.cond = drapeau >= 0 ? DRAPEAU_NUL : TOUJOURS;
    r.drapeau = drapeau;
    r.porte = porte;
    r.ouvert = o;
    r.ferme = s;
    r.air = air;
    return r;
}
Regle gardeOuvre(int zone, int g, int h, int drapeau, Ancre porte, int s, Ancre p1, Ancre p2 = {},
                 Ancre p3 = {}) {
    Regle r = base(zone, g, h, GARDE_OUVRE);
    r.cond = NETTOYE;
    r.drapeau = drapeau;
    r.porte = porte;
    r.ferme = s;
    r.passages[0] = p1;
    r.passages[1] = p2;
    r.passages[2] = p3;
    return r;
}
// The guarded room reopens when cleared, read at the further exit it opens:
// that door starts shut on the map with tile x.
Regle gardeOuvreSortie(int zone, int g, int h, int drapeau, Ancre porte, Ancre sortie, int x) {
    Regle r = gardeOuvre(zone, g, h, drapeau, porte, x, porte, sortie);
    r.test = sortie;
    return r;
}
Regle boss(int zone, int g, int h, Cond verrou, int valeur, Ancre porte, int o, int s, int air,
           int coeur, Ancre sortie, int x) {
    Regle r = base(zone, g, h, BOSS);
    r.cond = verrou;
    r.valeur = valeur;
    r.porte = porte;
    r.ouvert = o;
    r.ferme = s;
    r.air = air;
    r.coeur = coeur;
    r.passages[0] = sortie;
    r.sortie = x;
    r.air3 = air == 0;
    return r;
}
Regle nettoie(int zone, int g, int h, Ancre porte, int x, int drapeau = -1) {
    Regle r = base(zone, g, h, NETTOIE);
    r.cond = NETTOYE;
    r.porte = porte;
    r.ferme = x;
    r.passages[0] = porte;
    r.drapeau = drapeau;
    return r;
}
Regle combat(int zone, int g, int h, int coeur, int air) {
    Regle r = base(zone, g, h, BOSS_COMBAT);
    r.coeur = coeur;
    r.air = air;
    return r;
}
// Cell (cx, cy) showing tile a becomes b with walk code c once the condition holds.
Regle change(int zone, int g, int h, Cond cond, int valeur, int cx, int cy, int a, int b, int c) {
    Regle r = base(zone, g, h, CHANGE);
    r.cond = cond;
    r.valeur = valeur;
    r.coeur = valeur;
    r.porte = Ancre{cx, cy, 0};
    r.ouvert = a;
    r.ferme = b;
    r.sortie = c;
    return r;
}
Regle pad(int zone, int g, int h, int coeur, Ancre cellule) {
    return change(zone, g, h, COEUR_PRIS, coeur, cellule.tx, cellule.ty, 3416, 3417, 0);
}

// A chest that appears on its cell of the places table once the room is
// cleared (or, with torch flags, once they are all set).
Regle coffre(int zone, int g, int h, int contenu, int drapeau, int versX, bool depuisGauche,
             const int* drapeaux = nullptr, int nb = 0) {
    Regle r = base(zone, g, h, COFFRE);
    r.coffreCont = contenu;
    r.drapeau = drapeau;
    r.celluleDrapeau = drapeau;
    r.versX = versX;
    r.depuisGauche = depuisGauche;
    r.drapeaux = drapeaux;
    r.nbDrapeaux = nb;
    return r;
}
// A switch that appears on the room's plain floor cell of the places table,
// one that no flag files.
Regle inter(int zone, int g, int h, int drapeau) {
    Regle r = base(zone, g, h, INTER);
    r.drapeau = drapeau;
    return r;
}
Regle torches(int zone, int g, int h, Ancre porte, int x, const int* drapeaux, int nb) {
    Regle r = nettoie(zone, g, h, porte, x);
    r.sorte = TORCHES;
    r.cond = TOUJOURS;
    r.drapeaux = drapeaux;
    r.nbDrapeaux = nb;
    return r;
}
// A torch door that opens once, when its torches all burn, and marks itself done.
Regle torchesUneFois(int zone, int g, int h, Ancre porte, const int* drapeaux, int nb,
                     int drapeau) {
    Regle r = torches(zone, g, h, porte, 0, drapeaux, nb);
    r.uneFois = true;
    r.drapeau = drapeau;
    return r;
}
// A door opened when the room's torch cells all show tile t.
template <size_t N>
Regle torchesTuiles(int zone, int g, int h, const Ecrit (&c)[N], int t, Ancre porte, int x,
                    int drapeau) {
    Regle r = torches(zone, g, h, porte, x, nullptr, 0);
    r.cellules = c;
    r.nbCellules = int(N);
    r.tuileTorche = t;
    r.drapeau = drapeau;
    return r;
}
// A chest that appears when the room's torch cells all show tile t.
template <size_t N>
Regle coffreTorches(int zone, int g, int h, const Ecrit (&c)[N], int t, int contenu, int drapeau,
                    int versX, bool depuisGauche) {
    Regle r = coffre(zone, g, h, contenu, drapeau, versX, depuisGauche);
    r.cellules = c;
    r.nbCellules = int(N);
    r.tuileTorche = t;
    return r;
}
Regle blocs(int zone, int g, int h, Ancre porte, int x, const int* marques, int nb,
            JeuBlocs j = TOUS, int drapeau = -1) {
    Regle r = nettoie(zone, g, h, porte, x, drapeau);
    r.sorte = BLOCS;
    r.cond = TOUJOURS;
    r.marques = marques;
    r.nbMarques = nb;
    r.jeuBlocs = j;
    return r;
}
// A chest that appears once the room's blocks are judged placed.
Regle coffreBlocs(int zone, int g, int h, int contenu, int versX, bool depuisGauche,
                  const int* marques, int nb, JeuBlocs j = TOUS) {
    Regle r = blocs(zone, g, h, Ancre{}, 0, marques, nb, j);
    r.coffreCont = contenu;
    r.versX = versX;
    r.depuisGauche = depuisGauche;
    return r;
}
template <size_t N> Regle ecrit(Regle r, const Ecrit (&c)[N]) {
    r.cellules = c;
    r.nbCellules = int(N);
    return r;
}
Regle avec(Regle r, Cond cond, int valeur) {
    r.cond = cond;
    r.valeur = valeur;
    return r;
}
Regle cle(Regle r, Cle c) {
    r.cle = c;
    return r;
}
Regle finit(Regle r) {
    r.fin = true;
    return r;
}
Regle dans(Regle r, int x0, int x1, int y0, int y1) {
    r.boite = Boite{x0, x1, y0, y1};
    return r;
}
Regle air(int zone, int g, int h, Cond cond, int valeur, int tune) {
    Regle r = base(zone, g, h, AIR);
    r.cond = cond;
    r.valeur = valeur;
    r.coeur = valeur;
    r.air = tune;
    return r;
}

Ancre V(int tx, int ty) {
    return Ancre{tx, ty, 0};
}
Ancre H(int tx, int ty) {
    return Ancre{tx, ty, 1};
}

// Torch flags, marks and cells the rows below name.
const int T47_10[] = {10};
const int T48_31[] = {31, 32};
const int T48_33[] = {33, 34};
const int T48_35[] = {35, 36};
const int T48_37[] = {37, 38};
const int T48_39[] = {39};
const int T48_40[] = {40, 41};
const int T48_42[] = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
const int T48_57[] = {57, 58};
const int T48_59[] = {59, 60};
const int T49_11[] = {11, 12};
const int T49_19[] = {19, 20, 21, 22, 23, 24, 25, 26};
const int T55_23[] = {23, 24};
const int T55_25[] = {25, 26, 27, 28, 29, 30};
const int T55_31[] = {31, 32};
const int T55_33[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
const int T55_43[] = {43, 44, 45, 46};
const int T55_47[] = {47, 48};
const int T55_49[] = {49, 50, 51, 52, 53, 54};
const int M47_A[] = {4288, 1280, 4352, 1280, 4320, 1312, 4288, 1328,
                     4352, 1328, 4304, 1344, 4320, 1344, 4336, 1344};
const int M47_B[] = {5248, 80,  5296, 80,  5264, 96,  5280, 96,
                     5264, 112, 5280, 112, 5248, 128, 5296, 128};
const int M47_C[] = {5280, 560, 5296, 560, 5312, 560, 5312, 576, 5280, 592, 5312, 592, 5264, 608};
// Columns of the counted blocks: first x of the column, pushes the block must have left.
const int M47_D[] = {5216, 1, 5248, 2, 5280, 0, 5312, 8, 5344, 6};
const int M54_A[] = {1408, 1328, 1424, 1344, 1456, 1312};
const int M54_B[] = {3648, 816, 3648, 848, 3696, 816};

// Floor that a cleared room lays down, and the torch cells of the rooms.
const Ecrit E48_SORTIE[] = {
    {123, 33, 3084, 999}, {124, 33, 3084, 999}, {125, 33, 3084, 999}, {126, 33, 3084, 999},
    {127, 33, 3084, 999}, {126, 35, 3263, 2},   {127, 35, 3263, 2},   {126, 36, 3261, 2},
    {127, 36, 3261, 2},   {123, 38, 3252, 0},   {124, 38, 3252, 0},   {125, 38, 3252, 0},
    {126, 38, 3252, 0},
};
const Ecrit E48_TORCHES22[] = {{68, 17, 0, 0}, {71, 17, 0, 0}};
const Ecrit E50_GARDE[] = {
    {162, 47, 1001, 1}, {162, 57, 1001, 1}, {177, 47, 1001, 1}, {177, 57, 1001, 1}};
const Ecrit E50_BOSS[] = {
    {243, 18, 1001, 1}, {256, 18, 1001, 1}, {243, 26, 1001, 1}, {256, 26, 1001, 1}};
const Ecrit E52_GARDE[] = {{126, 50, 3980, 11}};
const Ecrit E54_960_480[] = {{64, 33, 0, 0}};
const Ecrit E54_320_240[] = {{26, 18, 0, 0}, {30, 18, 0, 0}};
const Ecrit E54_3840_0[] = {{245, 5, 0, 0}, {254, 5, 0, 0}};
const Ecrit E54_2880_480[] = {{182, 50, 0, 0}, {182, 54, 0, 0}};
const Ecrit E54_3840_480[] = {{244, 33, 0, 0}, {255, 33, 0, 0}};
const Ecrit E54_1280_0[] = {{86, 9, 0, 0}, {93, 9, 0, 0}};
const Ecrit E54_1600_960[] = {{104, 64, 0, 0}, {108, 64, 0, 0}, {112, 64, 0, 0}, {116, 64, 0, 0},
                              {120, 64, 0, 0}, {124, 64, 0, 0}, {128, 64, 0, 0}, {132, 64, 0, 0},
                              {104, 84, 0, 0}, {134, 84, 0, 0}};

template <size_t N> int nb(const int (&)[N]) {
    return int(N);
}

const Regle REGLES[] = {
    garde(46, 0, 480, 22, V(9, 30), 2765, 2815, 1),
    gardeOuvre(46, 0, 480, 22, V(9, 30), 2815, V(9, 30), H(20, 36)),
    combat(46, 5440, 0, 0, 10),
    pad(46, 5440, 0, 0, Ancre{349, 7, 0}),
    boss(46, 3840, 240, MEDAILLON, 0, V(249, 30), 2771, 2819, 0, 0, V(249, 15), 2815),
    nettoie(46, 1920, 720, V(129, 45), 2815),
    nettoie(46, 2880, 720, H(180, 51), 2823),
    nettoie(46, 4800, 0, H(320, 6), 2823),
    nettoie(46, 320, 0, H(20, 6), 2823),

    garde(47, 5120, 720, 15, V(329, 45), 2965, 3015, 1),
    gardeOuvre(47, 5120, 720, 15, V(329, 45), 3015, V(329, 45), V(329, 60)),
    boss(47, 5440, 480, MEDAILLON, 1, V(349, 45), 2971, 3019, 11, 1, V(349, 30), 3015),
    [] { // floor where the boss fell
        Regle r = base(47, 5440, 480, SOL_3084);
        r.cond = NETTOYE;
        r.porte = Ancre{349, 36, 0};
        return r;
    }(),
    coffreBlocs(47, 3200, 480, 945, 3280, true, nullptr, 0),
    blocs(47, 4160, 1200, H(260, 81), 3023, M47_A, nb(M47_A) / 2),
    blocs(47, 5120, 0, H(340, 6), 3023, M47_B, nb(M47_B) / 2),
    coffreBlocs(47, 5120, 480, 945, 5328, false, M47_C, nb(M47_C) / 2),
    coffreBlocs(47, 5120, 960, 951, 5184, true, M47_D, nb(M47_D) / 2, COMPTES),
    base(47, 4480, 960, SELECTEUR),
    torches(47, 2560, 240, H(160, 21), 3023, T47_10, nb(T47_10)),

    garde(48, 1920, 480, 61, V(129, 45), 3143, 3191, 12),
    ecrit(gardeOuvre(48, 1920, 480, 61, V(129, 45), 3191, V(129, 45), V(129, 30)), E48_SORTIE),
    boss(48, 0, 480, MEDAILLON, 2, V(9, 45), 3143, 3191, 13, 2, {}, 0),
    avec(nettoie(48, 4480, 480, V(289, 30), 3187), COEUR_PRIS, 2),
    [] { // the medallion turns the pad of this room on, the boss room's off
        Regle r = base(48, 4480, 480, PAD_BASCULE);
        r.cond = MEDAILLON;
        r.valeur = 2;
        r.porte = Ancre{289, 40, 0};
        r.passages[0] = Ancre{9, 32, 0};
        return r;
    }(),
    coffre(48, 320, 480, 942, 16, 560, false),
    coffre(48, 3840, 480, 943, 19, 3920, true),
    coffre(48, 3200, 960, 945, 17, 3440, false),
    coffre(48, 960, 960, 945, 18, 1120, true),
    inter(48, 2880, 0, 14),
    inter(48, 640, 0, 15),
    torches(48, 320, 720, H(20, 51), 3195, T48_31, nb(T48_31)),
    torches(48, 960, 240, V(69, 30), 3187, T48_33, nb(T48_33)),
    [] { // both torches lit open the switch door above and press its switch
        Regle r = torchesTuiles(48, 960, 240, E48_TORCHES22, 1001, V(69, 15), 3187, 22);
        r.cond = DRAPEAU_NUL;
        r.valeur = 22;
        r.interrupteur = 22;
        return r;
    }(),
    torches(48, 1600, 480, H(100, 36), 3195, T48_37, nb(T48_37)),
    torches(48, 1600, 0, H(100, 6), 3195, T48_39, nb(T48_39)),
    torches(48, 1920, 240, V(129, 15), 3187, T48_40, nb(T48_40)),
    torches(48, 2880, 240, V(209, 15), 3187, T48_42, nb(T48_42)),
    torches(48, 3840, 720, H(240, 51), 3195, T48_57, nb(T48_57)),
    torches(48, 3840, 720, V(249, 45), 3187, T48_59, nb(T48_59)),
    [] { // the key chest the two torches bring, opened once its key is taken
        Regle r = coffre(48, 960, 480, 945, -1, -1, true, T48_35, nb(T48_35));
        r.celluleDrapeau = 13;
        r.videSiPris = true;
        return r;
    }(),

    garde(49, 1280, 240, 27, V(89, 30), 3385, 3454, 14),
    gardeOuvreSortie(49, 1280, 240, 27, V(89, 30), V(89, 15), 3450),
    boss(49, 2880, 240, DRAPEAU_UN, 29, V(189, 45), 3385, 3454, 15, 3, V(189, 15), 3450),
    nettoie(49, 2240, 240, V(149, 15), 3450),
    [] { // this chest moves the hero up, not sideways
        Regle r = coffre(49, 1600, 960, 942, 28, 1312, false);
        r.nudgeY = true;
        return r;
    }(),
    torches(49, 1600, 480, H(100, 36), 3458, T49_11, nb(T49_11)),
    torches(49, 3520, 0, H(220, 6), 3458, T49_19, nb(T49_19)),

    garde(50, 2560, 720, 38, V(169, 60), 3622, 3670, 16),
    ecrit(gardeOuvreSortie(50, 2560, 720, 38, V(169, 60), V(169, 45), 3666), E50_GARDE),
    ecrit(boss(50, 3840, 240, OBJET_A, 25, V(249, 30), 3622, 3670, 17, 4, V(249, 15), 3666),
          E50_BOSS),
    [] {
        Regle r = base(50, 3840, 240, ENERVE);
        r.coeur = 4;
        r.cellules = E50_BOSS;
        r.nbCellules = 4;
        return r;
    }(),
    coffre(50, 640, 480, 943, 27, 800, true),
    nettoie(50, 1600, 720, V(109, 60), 3666),
    nettoie(50, 1600, 960, V(109, 60), 3666),
    nettoie(50, 3520, 240, H(220, 21), 3674),
    nettoie(50, 320, 720, V(29, 45), 3666),
    nettoie(50, 3520, 480, H(220, 36), 3674),
    nettoie(50, 3520, 1200, V(229, 75), 3666),
    nettoie(50, 4160, 1200, V(269, 75), 3666),
    nettoie(50, 2880, 480, V(189, 45), 3666),
    nettoie(50, 2880, 720, V(189, 45), 3666),
    nettoie(50, 4800, 720, V(309, 60), 3666),
    nettoie(50, 4800, 960, V(309, 60), 3666),
    coffre(50, 4480, 480, 945, 25, 4624, false),
    coffre(50, 4480, 1200, 945, 26, 4784, false),

    garde(51, 1920, 480, 24, H(140, 36), 5054, 5099, 10),
    gardeOuvre(51, 1920, 480, 24, H(140, 36), 5099, H(140, 36), V(129, 30)),
    boss(51, 3680, 240, OBJET_A, 6, V(249, 45), 5041, 5089, 16, 5, V(249, 15), 5085),
    garde(51, 1280, 480, -1, V(89, 60), 5041, 5089, 0),
    garde(51, 2560, 480, -1, V(169, 60), 5041, 5089, 0),
    nettoie(51, 640, 480, H(60, 36), 5093),
    nettoie(51, 960, 480, H(60, 36), 5093),
    nettoie(51, 1600, 480, V(109, 45), 5085),
    nettoie(51, 1600, 720, V(109, 45), 5085),
    coffre(51, 2240, 240, 943, 25, 2384, false),

    [] { // the guard's tune starts with no door to shut
        Regle r = air(52, 1920, 720, DRAPEAU_NUL, 22, 11);
        r.siSilence = true;
        return r;
    }(),
    [] {
        Regle r = ecrit(nettoie(52, 1920, 720, V(129, 45), 3892, 22), E52_GARDE);
        r.finAir = true;
        return r;
    }(),
    boss(52, 3840, 480, OBJET_A, 19, V(249, 45), 3852, 3896, 18, 6, V(249, 30), 3892),
    change(52, 3840, 480, NETTOYE, 0, 249, 37, 3084, 3979, 11),
    nettoie(52, 1280, 240, H(80, 21), 3900),
    nettoie(52, 2560, 960, V(169, 75), 3892),
    nettoie(52, 2560, 1200, V(169, 75), 3892),
    nettoie(52, 2240, 960, V(149, 60), 3892, 16),
    coffre(52, 1600, 1200, 942, 19, 1760, true),
    coffre(52, 2240, 1200, 943, 20, 2384, false),
    coffre(52, 1280, 960, 945, 21, 1424, false),

    garde(53, 1280, 240, 23, H(100, 21), 5305, 5346, 19),
    gardeOuvre(53, 1280, 240, 23, H(100, 21), 5346, H(100, 21), V(89, 30)),
    combat(53, 2880, 1200, 7, 20),
    pad(53, 2880, 1200, 7, Ancre{189, 82, 0}),
    boss(53, 2880, 0, OBJET_A, 20, V(189, 15), 5292, 5336, 0, 7, H(200, 6), 5340),
    nettoie(53, 960, 480, V(69, 45), 5332),
    nettoie(53, 960, 720, V(69, 45), 5332),
    nettoie(53, 1600, 1680, H(120, 111), 5340),
    nettoie(53, 1920, 1680, H(120, 111), 5340),
    nettoie(53, 3520, 720, V(229, 45), 5332, 21),
    coffre(53, 1280, 960, 942, 24, 1440, true),
    coffre(53, 0, 480, 945, 25, 160, true),
    coffre(53, 2240, 480, 945, 26, 2400, true),

    // The guard's door is the key door the hero came through.
    garde(54, 960, 0, 23, H(60, 6), 5491, 5533, 12),
    gardeOuvre(54, 960, 0, 23, H(60, 6), 5533, H(60, 6), H(80, 6)),
    boss(54, 3040, 240, OBJET_A, 18, V(199, 30), 5485, 5529, 21, 8, V(199, 15), 5525),
    coffre(54, 960, 480, 942, 53, 1152, true),
    torchesTuiles(54, 960, 480, E54_960_480, 1000, V(69, 30), 5525, 24),
    coffre(54, 320, 0, 945, 42, 480, true),
    coffre(54, 2240, 0, 945, 44, 2384, false),
    nettoie(54, 3840, 1200, V(249, 75), 5525),
    blocs(54, 1280, 1200, H(80, 81), 5533, M54_A, nb(M54_A) / 2, TROIS, 21),
    blocs(54, 3520, 720, V(229, 45), 5525, M54_B, nb(M54_B) / 2, TROIS, 47),
    coffreTorches(54, 320, 240, E54_320_240, 1000, 945, 35, 784, false),
    coffreTorches(54, 3840, 0, E54_3840_0, 1000, 945, 45, 4000, true),
    torchesTuiles(54, 2880, 480, E54_2880_480, 1000, H(180, 51), 5533, 41),
    torchesTuiles(54, 3840, 480, E54_3840_480, 1000, V(249, 45), 5525, 51),
    torchesTuiles(54, 1280, 0, E54_1280_0, 1000, H(80, 6), 5533, 52),
    torchesTuiles(54, 1600, 960, E54_1600_960, 1001, V(109, 60), 5525, 55),

    garde(55, 960, 2400, 16, H(60, 156), 5680, 5722, 22),
    gardeOuvre(55, 960, 2400, 16, H(60, 156), 5722, H(60, 156), H(80, 156)),
    dans(air(55, 640, 240, COEUR_PRIS, 9, 3), 1056, 1184, 480, 1 << 20),
    change(55, 640, 2640, OBJET_A, 17, 45, 170, 5869, 5878, 11),
    dans(avec(garde(55, 640, 240, -1, V(69, 60), 5674, 5718, 0), OBJET_NON, 17), 1056, 1184, 480,
         1 << 20),
    [] { // the boss arrives: the hero's restart point is kept and the game stops
        Regle r = base(55, 640, 240, ARRIVEE);
        r.cond = OBJET_NON;
        r.valeur = 17;
        r.coeur = 9;
        r.air = 23;
        return dans(r, 960, 1280, 480, 720);
    }(),
    [] { // a pad of the merged boss room; no room is ever keyed so
        Regle r = change(55, 960, 480, COEUR_PRIS, 9, 65, 38, 3416, 3417, 0);
        r.passages[0] = V(69, 60);
        return r;
    }(),
    coffre(55, 0, 480, 942, 55, 160, true),
    coffre(55, 640, 0, 945, 56, 784, false),
    coffre(55, 960, 0, 945, 57, 1120, true),
    coffre(55, 1280, 0, 945, 58, 1440, true),
    coffre(55, 1600, 2880, 943, 59, 1744, false),
    torchesUneFois(55, 640, 240, V(49, 15), T55_23, nb(T55_23), 13),
    torchesUneFois(55, 1600, 0, H(100, 21), T55_25, nb(T55_25), 18),
    torchesUneFois(55, 320, 1440, V(29, 105), T55_31, nb(T55_31), 11),
    torchesUneFois(55, 640, 1440, V(69, 90), T55_33, nb(T55_33), 15),
    torchesUneFois(55, 1600, 1920, H(100, 126), T55_43, nb(T55_43), 19),
    torchesUneFois(55, 1280, 2400, H(100, 156), T55_47, nb(T55_47), 20),
    torchesUneFois(55, 0, 3120, H(40, 201), T55_49, nb(T55_49), 12),

    garde(56, 1600, 1440, 11, H(120, 96), 5933, 5974, 19),
    gardeOuvre(56, 1600, 1440, 11, H(120, 96), 5974, H(120, 96), H(100, 96)),
    boss(56, 2560, 240, EPEE_PLUS, 4, V(169, 30), 5920, 5964, 24, 10, V(169, 15), 5960),
    coffre(56, 1280, 720, 942, 14, 1424, false),
    coffre(56, 2240, 0, 943, 16, 2400, true),
    coffre(56, 0, 240, 945, 13, 464, false),
    coffre(56, 1600, 240, 945, 15, 1760, true),
    coffre(56, 2880, 0, 945, 17, 3024, false),
    nettoie(56, 0, 480, H(40, 51), 5968, 8),
    nettoie(56, 1280, 480, V(89, 30), 5960, 18),

    garde(57, 640, 3600, 7, V(49, 240), 6160, 6196, 26),
    gardeOuvre(57, 640, 3600, 7, V(49, 240), 6196, V(49, 240), H(40, 231), H(60, 231)),
    avec(garde(57, 2560, 240, -1, V(169, 30), 6036, 6080, 4), ENNEMI_JAMAIS, 50),
    avec(nettoie(57, 2560, 240, V(169, 15), 6076), ENNEMI_BATTU, 50),
    avec(garde(57, 2560, 0, -1, V(169, 15), 6036, 6080, 27), AVANCE_PLUS, 43),
    nettoie(57, 1280, 2400, H(80, 156), 6200, 8),
    nettoie(57, 1280, 2640, V(89, 165), 6192, 9),

    boss(58, 960, 480, BOUCLIER_PLUS, 3, V(69, 45), 6386, 6422, 28, 11, V(69, 30), 6418),
    base(58, 1920, 1200, JEU_BLOCS),

    boss(59, 4320, 480, TUNIQUE_PLUS, 3, V(279, 45), 6542, 6572, 19, 12, V(279, 30), 6568),

    // Zone 60's challenge door.
    [] {
        Regle r = base(60, 960, 1200, MUSIQUE);
        r.porte = V(69, 90);
        r.ouvert = 6689;
        r.ferme = 6733;
        return r;
    }(),

    // The house of floors keys its rooms on their top alone.
    cle(air(137, 0, 480, CRISTAL_A, 3, 3), HAUT_SOUS),
    cle(finit(avec(gardeOuvre(137, 0, 240, -1, V(9, 30), 2286, V(9, 30)), CRISTAL_A, 3)),
        HAUT_SEUL),
    [] { // the challenger calls the hero to a duel and the door shuts
        Regle r = avec(garde(137, 0, 240, -1, V(9, 30), 2244, 2286, 4), CRISTAL_NON, 3);
        r.texte = 799;
        return cle(r, HAUT_SEUL);
    }(),
    cle(nettoie(137, 0, 240, V(9, 15), 2282), HAUT_SEUL),
};

// Walks over actor lists stop here whatever a damaged chain holds.
const int BORNE_LISTE = 1 << 14;

// ---- doors ----

enum Mur { HAUT, BAS, GAUCHE, DROITE };

bool vertical(int kind) {
    return kind == 1 || kind == 3;
}

// The wall of the room a door sits in, from its anchor and the room's left and top.
Mur murDe(const Ancre& a, int gauche, int haut) {
    if (vertical(a.kind)) return a.tx * 16 == gauche ? GAUCHE : DROITE;
    return a.ty * 16 == haut ? HAUT : BAS;
}

// The top-left cell of the door inside the room.
void celluleDe(const Ancre& a, int gauche, int haut, int& cx, int& cy) {
    cx = a.tx;
    cy = a.ty;
    const Mur m = murDe(a, gauche, haut);
    if (m == BAS) cy -= 2;
    if (m == DROITE) cx -= 2;
}

int tuile(Jeu& jeu, const Ancre& a, int g, int h) {
    int cx, cy;
    celluleDe(a, g, h, cx, cy);
    return jeu.getMonde()->motifValue(cx * 16, cy * 16);
}

// A door the map starts shut is read at its anchor, whichever room names it.
int tuileAncre(Jeu& jeu, const Ancre& a) {
    return jeu.getMonde()->motifValue(a.tx * 16, a.ty * 16);
}

void jouer(Jeu& jeu, int id) {
    if (jeu.getAudio()) jeu.getAudio()->playSpecial(id);
}
void jauge(Jeu& jeu, bool b) {
    if (jeu.getStatut()) jeu.getStatut()->setJauge(b);
}
bool jaugeVue(Jeu& jeu) {
    return jeu.getStatut() && jeu.getStatut()->getJauge();
}
bool special(Jeu& jeu) {
    return jeu.getAudio() && jeu.getAudio()->isSpecial();
}

void pousse(Joueur& j, Mur m) {
    if (j.getImmo()) return;
    switch (m) {
    case HAUT:
        j.moveY(16);
        break;
    case BAS:
        j.moveY(-16);
        break;
    case GAUCHE:
        j.moveX(16);
        break;
    case DROITE:
        j.moveX(-16);
        break;
    }
}

// Shuts a door with first tile s: 2 by 2 in a top or bottom wall, 2 by 3 in a
// left or right wall, its half-cells set so the hero stops at its frame.
void ferme(Jeu& jeu, const Ancre& a, int g, int h, int s) {
    Monde& m = *jeu.getMonde();
    int cx, cy;
    celluleDe(a, g, h, cx, cy);
    const Mur mur = murDe(a, g, h);
    if (!vertical(a.kind)) {
        for (int k = 0; k < 4; k++) {
            const int i = cx + k % 2, j = cy + k / 2;
            m.setValeur(i * 16, j * 16, s + k, k >= 2 ? 0 : -1, 0, 0);
        }
        const int codes[2][4] = {{2, 3, 1, 0}, {0, 1, 4, 2}};
        for (int row = 0; row < 4; row++)
            for (int q = 0; q < 4; q++)
                m.setMurs(2 * cx + q, 2 * cy + row, codes[mur == BAS][row]);
        return;
    }
    for (int k = 0; k < 6; k++) {
        const int i = cx + k % 2, j = cy + k / 2;
        m.setValeur(i * 16, j * 16, s + k, k == 3 ? 0 : -1, 0, 0);
    }
    const int codes[2][4] = {{2, 5, 1, 0}, {0, 1, 6, 2}};
    for (int col = 0; col < 4; col++)
        for (int q = 0; q < 6; q++)
            m.setMurs(2 * cx + col, 2 * cy + q, codes[mur == DROITE][col]);
}

void ouvre(Jeu& jeu, const Ancre& a) {
    if (a.tx >= 0) jeu.getMonde()->passage(a.tx, a.ty, a.kind);
}

void ecritCellules(Monde& m, const Regle& r) {
    for (int k = 0; k < r.nbCellules; k++) {
        const Ecrit& e = r.cellules[k];
        m.setValeur(e.cx * 16, e.cy * 16, e.tile, e.code);
    }
}

bool torchesMontrent(Monde& m, const Regle& r) {
    for (int k = 0; k < r.nbCellules; k++)
        if (m.motifValue(r.cellules[k].cx * 16, r.cellules[k].cy * 16) != r.tuileTorche) return false;
    return true;
}

bool drapeauxMis(Joueur& j, const Regle& r) {
    for (int k = 0; k < r.nbDrapeaux; k++)
        if (j.getCoffre(r.zone - 46, r.drapeaux[k]) != 1) return false;
    return true;
}

bool tient(Jeu& jeu, const Regle& r) {
    Joueur& j = *jeu.getJoueur();
    const int v = r.valeur;
    switch (r.cond) {
    case TOUJOURS:
        return true;
    case NETTOYE:
        return jeu.nbEnnemis() == 0;
    case DRAPEAU_NUL:
        return j.getCoffre(r.zone - 46, r.drapeau >= 0 ? r.drapeau : v) == 0;
    case DRAPEAU_UN:
        return j.getCoffre(r.zone - 46, v) == 1;
    case MEDAILLON:
        return j.hasMedaillon(v) != 0;
    case OBJET_A:
        return j.hasObjet(v) != 0;
    case OBJET_NON:
        return j.hasObjet(v) == 0;
    case COEUR_PRIS:
        return j.getCoeur(v) != 0;
    case ENNEMI_BATTU:
        return j.getEnnemi(v) != 0;
    case ENNEMI_JAMAIS:
        return j.getEnnemi(v) == 0;
    case AVANCE_PLUS:
        return j.getAvancement() > v;
    case CRISTAL_A:
        return j.hasCristal(v) != 0;
    case CRISTAL_NON:
        return j.hasCristal(v) == 0;
    case EPEE_PLUS:
        return j.getEpee() > v;
    case BOUCLIER_PLUS:
        return j.getBouclier() > v;
    case TUNIQUE_PLUS:
        return j.getTunique() > v;
    }
    return false;
}

bool dansBoite(Joueur& j, const Boite& b) {
    return j.getX() > b.x0 && j.getX() < b.x1 && j.getY() > b.y0 && j.getY() < b.y1;
}

// ---- blocks ----

bool surMarque(Caisse& c, const int* marques, int n) {
    for (int k = 0; k < n; k++) {
        const int mx = marques[2 * k], my = marques[2 * k + 1];
        if (c.getX() >= mx && c.getX() < mx + 16 && c.getY() >= my && c.getY() < my + 16)
            return true;
    }
    return false;
}

// In a counted room a block's column tells how many pushes it must have left.
bool dansSaColonne(Caisse& c, const int* colonnes, int n) {
    for (int k = 0; k < n; k++)
        if (c.getX() >= colonnes[2 * k] && c.getX() < colonnes[2 * k] + 16)
            return c.getNombre() == colonnes[2 * k + 1];
    return false;
}

Caisse* premiere(Jeu& jeu) {
    Caisse* tete = jeu.getCaisse();
    return tete ? tete->getSuivant() : nullptr;
}

// Whether the room's blocks let the effect run. A block that fails a room
// judged block by block ends the whole call (fin).
bool blocsPlaces(Jeu& jeu, const Regle& r, bool& fin) {
    fin = false;
    int compte = 0, n = 0;
    for (Caisse* c = premiere(jeu); c && n < BORNE_LISTE; c = c->getSuivant(), n++) {
        if (!c->isActif()) continue;
        if (r.jeuBlocs == TROIS) {
            compte += c->getNombre() == 0 && surMarque(*c, r.marques, r.nbMarques);
            continue;
        }
        const bool bon = r.jeuBlocs == COMPTES
                             ? dansSaColonne(*c, r.marques, r.nbMarques)
                             : c->getNombre() == 0 &&
                                   (r.nbMarques == 0 || surMarque(*c, r.marques, r.nbMarques));
        if (!bon) {
            fin = true;
            return false;
        }
    }
    return r.jeuBlocs != TROIS || compte == 3;
}

// The selector room's four doors: the one the block stands for opens, the
// others shut. Shut side doors fill 4 by 3 cells, the shut top door 2 by 4.
struct PorteSelecteur {
    Ancre a;
    int tuile;
    int x, y; // where the selector stands for this door
};
const PorteSelecteur SELECTION[] = {
    {H(280, 66), 3023, 4784, 1184}, // N
    {V(309, 60), 3015, 4800, 1184}, // E
    {H(280, 81), 3023, 4784, 1200}, // SW
    {H(320, 81), 3023, 4800, 1200}, // SE
};

void fermeSelection(Monde& m, const PorteSelecteur& p) {
    if (vertical(p.a.kind)) {
        const int x0 = p.a.tx - 2, y0 = p.a.ty;
        for (int k = 0; k < 12; k++)
            m.setValeur((x0 + k % 4) * 16, (y0 + k / 4) * 16, p.tuile + k, 1);
        for (int q = 0; q < 6; q++) {
            m.setMurs(2 * x0, 2 * y0 + q, 0);
            m.setMurs(2 * x0 + 7, 2 * y0 + q, 0);
        }
        return;
    }
    const int x0 = p.a.tx, y0 = p.a.ty - 2;
    for (int k = 0; k < 8; k++)
        m.setValeur((x0 + k % 2) * 16, (y0 + k / 2) * 16, p.tuile + k, 1);
    for (int q = 0; q < 4; q++) {
        m.setMurs(2 * x0 + q, 2 * y0, 0);
        m.setMurs(2 * x0 + q, 2 * y0 + 7, 0);
    }
}

// A selector door that shuts on the hero standing in its doorway would wall
// him in: he steps out of it into the room.
void sortDeLaPorte(Jeu& jeu, const PorteSelecteur& p) {
    Joueur& j = *jeu.getJoueur();
    const int x = j.getX(), y = j.getY() + 8;
    bool pris = false;
    for (int k = 0; k < 4; k++)
        pris = pris || !jeu.isMarchable(x + k % 2 * 15, y + k / 2 * 15, 1, 1, 0, 0);
    if (!pris) return;
    Monde& m = *jeu.getMonde();
    const Mur mur = murDe(p.a, m.regionValue(0), m.regionValue(1));
    if (vertical(p.a.kind)) {
        const int x0 = (p.a.tx - 2) * 16;
        j.moveX(mur == GAUCHE ? x0 + 64 - x : x0 - 16 - x);
    } else {
        const int y0 = (p.a.ty - 2) * 16;
        j.moveY(mur == HAUT ? y0 + 64 - y : y0 - 16 - y);
    }
}

int celluleSelection(Monde& m, const PorteSelecteur& p) {
    return vertical(p.a.kind) ? m.motifValue((p.a.tx - 2) * 16, p.a.ty * 16)
                              : m.motifValue(p.a.tx * 16, (p.a.ty - 2) * 16);
}

// True when the call ends.
bool selecteur(Jeu& jeu) {
    Caisse* s = nullptr;
    int n = 0;
    for (Caisse* c = premiere(jeu); c && n < BORNE_LISTE && !s; c = c->getSuivant(), n++)
        if (c->isActif() && c->getX() >= 4784 && c->getX() <= 4800 && c->getY() >= 1184 &&
            c->getY() <= 1200)
            s = c;
    if (!s) return false;
    Monde& m = *jeu.getMonde();
    for (const PorteSelecteur& p : SELECTION) {
        const bool ici = s->getX() == p.x && s->getY() == p.y;
        const bool dernier = &p == &SELECTION[3];
        if (!ici) {
            fermeSelection(m, p);
            sortDeLaPorte(jeu, p);
            continue;
        }
        if (celluleSelection(m, p) == p.tuile) {
            jeu.son(20);
            ouvre(jeu, p.a);
        }
        if (dernier) return true;
    }
    return true;
}

// The casino's block game: 2 won, 3 lost, in coffre(12, 13).
void jeuBlocs(Jeu& jeu) {
    Joueur& j = *jeu.getJoueur();
    if (j.getCoffre(12, 13) != 1) return;
    int n = 0;
    Ennemi* te = jeu.getEnnemi();
    for (Ennemi* e = te ? te->getSuivant() : nullptr; e && n < BORNE_LISTE; e = e->getSuivant(), n++)
        if (e->isActif() && e->getEnnId() == 125 && e->getSpecial(2) == 0) return;
    int actifs = 0;
    n = 0;
    for (Caisse* c = premiere(jeu); c && n < BORNE_LISTE; c = c->getSuivant(), n++) {
        if (!c->isActif()) continue;
        actifs++;
        if (c->getNombre() != 0) return;
        if (c->getX() < 2160 || c->getX() > 2175 || c->getY() < 1328 || c->getY() > 1375)
            j.setCoffre(12, 13, 3);
        if (actifs == 3 && j.getCoffre(12, 13) != 3) j.setCoffre(12, 13, 2);
    }
}

// ---- chests ----

// The cell a chest or switch appears on: the room's own row for the flag,
// else the zone's row for it.
const Lieu* celluleDans(const Regle& r, int g, int h, int dr, int b) {
    const Role role = Role::Apparition;
    const int d = r.zone - 46;
    for (const Lieu* l : lieuxDe(r.zone)) {
        if (l->role != role || l->x * 16 < g || l->x * 16 >= dr || l->y * 16 < h ||
            l->y * 16 >= b)
            continue;
        if (r.celluleDrapeau < 0 ? l->indice < 0 : (l->groupe == d && l->indice == r.celluleDrapeau))
            return l;
    }
    return r.celluleDrapeau < 0 ? nullptr : lieuParDrapeau(r.zone, role, d, r.celluleDrapeau);
}

const Lieu* cellule(Jeu& jeu, const Regle& r) {
    Monde& m = *jeu.getMonde();
    return celluleDans(r, m.regionValue(0), m.regionValue(1), m.regionValue(2), m.regionValue(3));
}

// The chest of a rule appears: a closed chest, or an opened one once its
// flag is set, then the hero standing on it is moved aside.
void poseCoffre(Jeu& jeu, const Regle& r, int x, int y) {
    Joueur& j = *jeu.getJoueur();
    Monde& m = *jeu.getMonde();
    const int d = r.zone - 46;
    jeu.son(9);
    if (r.videSiPris && j.getCoffre(d, r.celluleDrapeau) != 0)
        m.setValeur(x, y, 304, -1, 1, 0);
    else
        m.setValeur(x, y, 303, -1, 1, r.coffreCont);
    if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
    if (r.versX < 0 || jeu.verifZoneJoueur(j.getX(), j.getY() + 8, 16, 16, 2) != 0) return;
    if (r.nudgeY) {
        if (j.getY() > r.versX) j.moveY(r.versX - j.getY());
    } else if (r.depuisGauche ? j.getX() < r.versX : j.getX() > r.versX) {
        j.moveX(r.versX - j.getX());
    }
}

// ---- rules ----

// True when the rule ends the call.
bool applique(Jeu& jeu, const Regle& r, int g, int h) {
    Joueur& j = *jeu.getJoueur();
    Monde& m = *jeu.getMonde();
    const int d = r.zone - 46;
    switch (r.sorte) {
    case GARDE_FERME:
        if (!tient(jeu, r) || !dansBoite(j, r.boite) || tuile(jeu, r.porte, g, h) != r.ouvert)
            return false;
        jeu.son(20);
        if (r.texte) jeu.ecrit(r.texte, true, true, 8, 152, 304, 80);
        if (r.air) {
            jouer(jeu, r.air);
            jauge(jeu, true);
        }
        pousse(j, murDe(r.porte, g, h));
        ferme(jeu, r.porte, g, h, r.ferme);
        return false;
    case BOSS: {
        const bool pris = j.getCoeur(r.coeur) != 0;
        const bool libre = tient(jeu, r);
        if (pris) jouer(jeu, 3);
        if (libre && tuile(jeu, r.porte, g, h) == r.ferme) {
            jeu.son(20);
            ouvre(jeu, r.porte);
            return true;
        }
        if (!libre && tuile(jeu, r.porte, g, h) == r.ouvert) {
            jeu.son(20);
            pousse(j, BAS);
            if (r.air3) {
                if (pris) jouer(jeu, 3);
            } else if (!pris) {
                jouer(jeu, r.air);
                jauge(jeu, true);
            }
            ferme(jeu, r.porte, g, h, r.ferme);
        }
        // The exit starts shut on the map: read at its anchor, as for a side wall.
        if (pris && r.sortie && tuileAncre(jeu, r.passages[0]) == r.sortie) {
            jeu.son(20);
            ouvre(jeu, r.passages[0]);
            ecritCellules(m, r);
        }
        return false;
    }
    case GARDE_OUVRE:
    case NETTOIE: {
        if (!tient(jeu, r)) return false;
        const int t = r.test.tx >= 0      ? tuileAncre(jeu, r.test)
                      : r.sorte == NETTOIE ? tuileAncre(jeu, r.porte)
                                           : tuile(jeu, r.porte, g, h);
        if (t != r.ferme) return false;
        jeu.son(20);
        if (r.finAir) {
            if (j.getVie() != 0 && jeu.getAudio()) jeu.getAudio()->stopSpecial();
            jauge(jeu, false);
        }
        for (const Ancre& a : r.passages)
            ouvre(jeu, a);
        ecritCellules(m, r);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        return r.fin;
    }
    case TORCHES:
        if (!tient(jeu, r) || !drapeauxMis(j, r) || !torchesMontrent(m, r)) return false;
        if (r.uneFois ? j.getCoffre(d, r.drapeau) != 0 : tuileAncre(jeu, r.porte) != r.ferme)
            return false;
        jeu.son(20);
        ouvre(jeu, r.porte);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        if (r.interrupteur >= 0) {
            const Lieu* s = lieuParDrapeau(r.zone, Role::Interrupteur, d, r.interrupteur);
            if (s) m.setValeur(s->x * 16, s->y * 16, 1005, 0);
        }
        return false;
    case BLOCS: {
        // A three-block room reads its door before its blocks.
        if (r.jeuBlocs == TROIS && tuileAncre(jeu, r.porte) != r.ferme) return false;
        bool fin = false;
        if (!blocsPlaces(jeu, r, fin)) return fin;
        if (r.coffreCont) {
            const Lieu* c = cellule(jeu, r);
            if (c && m.motifValue(c->x * 16, c->y * 16) == 3084) poseCoffre(jeu, r, c->x * 16, c->y * 16);
            return false;
        }
        if (tuileAncre(jeu, r.porte) != r.ferme) return false;
        jeu.son(20);
        ouvre(jeu, r.porte);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        return false;
    }
    case SELECTEUR:
        return selecteur(jeu);
    case JEU_BLOCS:
        jeuBlocs(jeu);
        return false;
    case COFFRE:
    case INTER: {
        const Lieu* c = cellule(jeu, r);
        if (!c) return false;
        const int x = c->x * 16, y = c->y * 16;
        if (r.nbCellules > 0) {
            if (!torchesMontrent(m, r)) return false;
        } else if (r.nbDrapeaux > 0) {
            if (!drapeauxMis(j, r)) return false;
        } else if (jeu.nbEnnemis() != 0) {
            return false;
        }
        if (m.motifValue(x, y) != 3084) return false;
        if (r.sorte == COFFRE) {
            poseCoffre(jeu, r, x, y);
            return false;
        }
        jeu.son(9);
        m.setValeur(x, y, 1004, 999);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        return false;
    }
    case BOSS_COMBAT:
        if (j.getCoeur(r.coeur) == 0 && jeu.nbEnnemis() != 0 && jeu.getStatut() && !jaugeVue(jeu)) {
            jouer(jeu, r.air);
            jauge(jeu, true);
        }
        return false;
    case CHANGE: {
        const int x = r.porte.tx * 16, y = r.porte.ty * 16;
        if (!tient(jeu, r) || m.motifValue(x, y) != r.ouvert) return false;
        if (r.passages[0].tx >= 0) { // the pad of zone 55 also opens a way, silently
            ouvre(jeu, r.passages[0]);
            m.setValeur(x, y, r.ferme, 0, r.sortie, 0);
        } else {
            m.setValeur(x, y, r.ferme, r.sortie);
        }
        return false;
    }
    case SOL_3084:
        if (!tient(jeu, r) || m.motifValue(r.porte.tx * 16, r.porte.ty * 16) == 3084) return false;
        for (int k = 0; k < 6; k++)
            m.setValeur((r.porte.tx + k / 3) * 16, (r.porte.ty + k % 3) * 16, 3084, 0);
        return false;
    case PAD_BASCULE: {
        const int x = r.porte.tx * 16, y = r.porte.ty * 16;
        if (!tient(jeu, r) || m.motifValue(x, y) == 3417) return false;
        jeu.son(9);
        m.setValeur(r.passages[0].tx * 16, r.passages[0].ty * 16, 3416, 999);
        m.setValeur(x, y, 3417, 999);
        return false;
    }
    case ENERVE: {
        if (j.getCoeur(r.coeur) != 0) return false;
        for (int k = 0; k < r.nbCellules; k++)
            if (m.motifValue(r.cellules[k].cx * 16, r.cellules[k].cy * 16) != 1001) return false;
        int n = 0;
        Ennemi* te = jeu.getEnnemi();
        for (Ennemi* e = te ? te->getSuivant() : nullptr; e && n < BORNE_LISTE;
             e = e->getSuivant(), n++)
            if (e->getEnnId() == 103 && e->getSpecial(2) >= 0) e->enerve();
        return false;
    }
    case AIR:
        if (!tient(jeu, r) || !dansBoite(j, r.boite) || (r.siSilence && special(jeu))) return false;
        jouer(jeu, r.air);
        if (r.siSilence) jauge(jeu, true);
        return false;
    case ARRIVEE:
        if (!tient(jeu, r) || !dansBoite(j, r.boite) || j.getCoeur(r.coeur) != 0 || special(jeu))
            return false;
        jouer(jeu, r.air);
        jauge(jeu, true);
        pousse(j, BAS);
        j.saveSemiEmpl();
        jeu.setStop(true);
        return false;
    case MUSIQUE:
        if (tuile(jeu, r.porte, g, h) != r.ouvert) return false;
        jeu.son(20);
        pousse(j, BAS);
        if (jeu.getAudio()) jeu.getAudio()->stopMusic();
        ferme(jeu, r.porte, g, h, r.ferme);
        jeu.ecrit(1343, true, true, 8, 152, 304, 80);
        return false;
    }
    return false;
}

bool dansSalle(const Regle& r, int g, int h) {
    switch (r.cle) {
    case EXACTE:
        return r.gauche == g && r.haut == h;
    case HAUT_SEUL:
        return r.haut == h;
    case HAUT_SOUS:
        return h < r.haut;
    }
    return false;
}

} // namespace

void Jeu::testAnim() {
    if (!monde || !joueur) return;
    const int zone = getZone();
    if (zone == 57 && joueur->getEpee() <= 4) return;
    const int g = monde->regionValue(0), h = monde->regionValue(1);
    for (const Regle& r : REGLES)
        if (r.zone == zone && dansSalle(r, g, h) && applique(*this, r, g, h)) return;
}

std::vector<SalleANettoyer> sallesANettoyer() {
    std::vector<SalleANettoyer> v;
    for (const Regle& r : REGLES) {
        if (r.zone < 46 || r.zone > 60) continue;
        const bool nettoye = r.cond == NETTOYE;
        // The cell read by default is the rule's anchor, with the tile it waits on.
        SalleANettoyer s{r.zone, r.gauche, r.haut, r.porte.tx, r.porte.ty, r.ferme, 0};
        switch (r.sorte) {
        case GARDE_OUVRE:
            if (!nettoye) continue;
            if (r.test.tx >= 0)
                s.cx = r.test.tx, s.cy = r.test.ty;
            else
                celluleDe(r.porte, r.gauche, r.haut, s.cx, s.cy);
            break;
        case NETTOIE:
            if (!nettoye) continue;
            break;
        case COFFRE:
        case INTER: {
            if (r.nbCellules > 0 || r.nbDrapeaux > 0) continue;
            const Monde::Rectangle p = Monde::salle(r.zone, r.gauche, r.haut);
            const Lieu* l = celluleDans(r, p.gauche, p.haut, p.droite, p.bas);
            s.cx = l ? l->x : -1;
            s.cy = l ? l->y : -1;
            s.avant = 3084;
            s.apres = r.sorte == INTER ? 1004 : 303;
            break;
        }
        case SOL_3084:
            if (!nettoye) continue;
            s.avant = 0;
            s.apres = 3084;
            break;
        case CHANGE:
            if (!nettoye) continue;
            s.avant = r.ouvert;
            s.apres = r.ferme;
            break;
        default:
            continue;
        }
        v.push_back(s);
    }
    return v;
}

std::vector<CelluleRegle> cellulesDesRegles() {
    std::vector<CelluleRegle> v;
    for (const Regle& r : REGLES) {
        if (r.zone < 46 || r.zone > 60) continue;
        const Monde::Rectangle p = Monde::salle(r.zone, r.gauche, r.haut);
        if (r.sorte == COFFRE || r.sorte == INTER || (r.sorte == BLOCS && r.coffreCont)) {
            const Lieu* l = celluleDans(r, p.gauche, p.haut, p.droite, p.bas);
            v.push_back({r.zone, r.gauche, r.haut, l ? l->x : -1, l ? l->y : -1,
                         r.sorte == INTER ? "switch" : "chest"});
        }
        for (int k = 0; k < r.nbCellules; k++)
            v.push_back({r.zone, r.gauche, r.haut, r.cellules[k].cx, r.cellules[k].cy,
                         r.tuileTorche ? "torch" : "cell"});
        // Torch flags: the torch rows of the places table that set them, the
        // one in the room when there is one.
        for (int k = 0; k < r.nbDrapeaux; k++) {
            const Lieu* t = nullptr;
            for (const Lieu* l : lieuxDe(r.zone)) {
                if (l->role != Role::Torche || l->groupe != r.zone - 46 || l->indice != r.drapeaux[k])
                    continue;
                const bool dans = l->x * 16 >= p.gauche && l->x * 16 < p.droite &&
                                  l->y * 16 >= p.haut && l->y * 16 < p.bas;
                if (!t || dans) t = l;
                if (dans) break;
            }
            v.push_back({r.zone, r.gauche, r.haut, t ? t->x : -1, t ? t->y : -1, "torch"});
        }
    }
    return v;
}

static_assert(int(Besoin::TuniquePlus) == TUNIQUE_PLUS, "Besoin follows the rules' conditions");

std::vector<RegleCellule> reglesCellules() {
    std::vector<RegleCellule> v;
    for (const Regle& r : REGLES) {
        if (r.zone < 46 || r.zone > 60) continue;
        RegleCellule c{r.zone, r.gauche, r.haut, "", -1, -1, 0, 0, -1, -1, -1, false,
                       Besoin(r.cond), r.valeur, {}, {}, r.tuileTorche, false,
                       r.boite.x0, r.boite.x1, r.boite.y0, r.boite.y1};
        if (r.cond == DRAPEAU_NUL && r.drapeau >= 0) c.valeur = r.drapeau;
        for (int k = 0; k < r.nbDrapeaux; k++)
            c.drapeaux.push_back(r.drapeaux[k]);
        if (r.tuileTorche)
            for (int k = 0; k < r.nbCellules; k++)
                c.torches.push_back({r.cellules[k].cx, r.cellules[k].cy});
        auto porte = [&](const char* quoi, const Ancre& a, bool dedans, int avant, int apres,
                         bool ferme) {
            RegleCellule e = c;
            e.quoi = quoi;
            e.tx = a.tx, e.ty = a.ty, e.kind = a.kind;
            e.cx = a.tx, e.cy = a.ty;
            if (dedans) celluleDe(a, r.gauche, r.haut, e.cx, e.cy);
            e.avant = avant, e.apres = apres, e.ferme = ferme;
            v.push_back(e);
        };
        auto cellule = [&](const char* quoi, int cx, int cy, int avant, int apres) {
            RegleCellule e = c;
            e.quoi = quoi;
            e.cx = cx, e.cy = cy, e.avant = avant, e.apres = apres;
            v.push_back(e);
        };
        switch (r.sorte) {
        case GARDE_FERME:
            porte("guard", r.porte, true, r.ouvert, r.ferme, true);
            break;
        case GARDE_OUVRE:
            if (r.test.tx >= 0)
                porte("reopen", r.test, false, r.ferme, 0, false);
            else
                porte("reopen", r.porte, true, r.ferme, 0, false);
            break;
        case BOSS:
            c.besoin = Besoin::Toujours; // the lock held back
            porte("boss shut", r.porte, true, r.ouvert, r.ferme, true);
            c.besoin = Besoin(r.cond);
            porte("boss open", r.porte, true, r.ferme, 0, false);
            if (r.sortie) {
                c.besoin = Besoin::Coeur;
                c.valeur = r.coeur;
                porte("boss exit", r.passages[0], false, r.sortie, 0, false);
            }
            break;
        case NETTOIE:
            porte("clear", r.porte, false, r.ferme, 0, false);
            break;
        case TORCHES:
            porte("torches", r.porte, false, r.uneFois ? 0 : r.ferme, 0, false);
            break;
        case BLOCS:
            if (r.coffreCont) break; // its chest: see below
            c.blocs = true;
            porte("blocks", r.porte, false, r.ferme, 0, false);
            break;
        case MUSIQUE:
            porte("hall", r.porte, true, r.ouvert, r.ferme, true);
            break;
        case CHANGE:
            cellule("cell", r.porte.tx, r.porte.ty, r.ouvert, r.ferme);
            break;
        case SOL_3084:
            cellule("floor", r.porte.tx, r.porte.ty, 0, 3084);
            break;
        case PAD_BASCULE:
            cellule("pad", r.porte.tx, r.porte.ty, 0, 3417);
            break;
        default:
            break;
        }
        if (r.sorte == COFFRE || r.sorte == INTER || (r.sorte == BLOCS && r.coffreCont)) {
            const Monde::Rectangle p = Monde::salle(r.zone, r.gauche, r.haut);
            const Lieu* l = celluleDans(r, p.gauche, p.haut, p.droite, p.bas);
            if (r.sorte == COFFRE && r.nbCellules == 0 && r.nbDrapeaux == 0)
                c.besoin = Besoin::Nettoye;
            if (r.sorte == INTER) c.besoin = Besoin::Nettoye;
            c.blocs = r.sorte == BLOCS;
            cellule(r.sorte == INTER ? "switch" : "chest", l ? l->x : -1, l ? l->y : -1, 3084,
                    r.sorte == INTER ? 1004 : 0);
        }
    }
    return v;
}
