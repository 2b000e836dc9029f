// Room events of the dungeons: doors that shut behind the hero until a room is
// cleared, boss rooms, chests and switches that appear, torch and block doors.
// The rules keep no state: the map cells and the hero's flags are the state.
#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "Statut.h"

namespace {

// A door or passage by its anchor cell and kind, as Monde::passage takes it.
struct Ancre {
    int tx = -1, ty = -1, kind = -1;
};

enum Sorte {
    GARDE_FERME, // guarded room: shut on entry while its flag is 0
    GARDE_OUVRE, // guarded room: open when cleared
    BOSS,        // boss room, its four steps
    NETTOIE,     // a door opened by clearing
    COFFRE,      // a chest that appears
    INTER,       // a floor switch that appears
    TORCHES,     // a door opened by flags
    BLOCS,       // blocks on marks
    BOSS_COMBAT, // tune and gauge while the boss lives
    PAD,         // the teleport pad turns on once the heart is taken
    MUSIQUE,     // zone 60's door: music stops, door shuts, text opens
};

// What unlocks a boss door.
enum Verrou { MEDAILLON, OBJET, DRAPEAU, EPEE_PLUS, BOUCLIER_PLUS, TUNIQUE_PLUS };

const int MAX_PASSAGES = 3;

struct Regle {
    int zone = 0, gauche = 0, haut = 0;
    Sorte sorte = NETTOIE;
    int drapeau = -1; // coffre(d, i): a guard's flag, or the flag a rule sets
    Ancre porte;      // the door whose cell the rule reads
    int ouvert = 0;   // tile of the open door
    int ferme = 0;    // tile of the shut door (the tile X for doors that open)
    int air = 0;      // tune, 0 none
    Ancre passages[MAX_PASSAGES];
    Verrou verrou = MEDAILLON;
    int valeur = 0;     // the lock's item, flag or level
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
    int celluleDrapeau = -1; // the flag the places table files an appearing chest or switch under
    bool videSiPris = false; // the chest appears opened once its own flag is set
    bool nudgeY = false;     // the nudge moves the hero up to versX as a y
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
    r.drapeau = drapeau;
    r.porte = porte;
    r.ferme = s;
    r.passages[0] = p1;
    r.passages[1] = p2;
    r.passages[2] = p3;
    return r;
}
Regle boss(int zone, int g, int h, Verrou v, int valeur, Ancre porte, int o, int s, int air,
           int coeur, Ancre sortie, int x) {
    Regle r = base(zone, g, h, BOSS);
    r.verrou = v;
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
Regle pad(int zone, int g, int h, int coeur, Ancre cellule) {
    Regle r = base(zone, g, h, PAD);
    r.coeur = coeur;
    r.porte = cellule;
    return r;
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
Regle inter(int zone, int g, int h, int drapeau) {
    Regle r = base(zone, g, h, INTER);
    r.drapeau = drapeau;
    r.celluleDrapeau = drapeau;
    return r;
}
Regle torches(int zone, int g, int h, Ancre porte, int x, const int* drapeaux, int nb) {
    Regle r = nettoie(zone, g, h, porte, x);
    r.sorte = TORCHES;
    r.drapeaux = drapeaux;
    r.nbDrapeaux = nb;
    return r;
}
Regle blocs(int zone, int g, int h, Ancre porte, int x, const int* marques, int nb) {
    Regle r = nettoie(zone, g, h, porte, x);
    r.sorte = BLOCS;
    r.marques = marques;
    r.nbMarques = nb;
    return r;
}

Ancre V(int tx, int ty) {
    return Ancre{tx, ty, 0};
}
Ancre H(int tx, int ty) {
    return Ancre{tx, ty, 1};
}

// Torch flags and marks the rows below name.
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
const int M47_A[] = {4288, 1280, 4352, 1280, 4320, 1312, 4288, 1328,
                     4352, 1328, 4304, 1344, 4320, 1344, 4336, 1344};
const int M47_B[] = {5248, 80,  5296, 80,  5264, 96,  5280, 96,
                     5264, 112, 5280, 112, 5248, 128, 5296, 128};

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
    blocs(47, 4160, 1200, H(260, 81), 3023, M47_A, nb(M47_A) / 2),
    blocs(47, 5120, 0, H(340, 6), 3023, M47_B, nb(M47_B) / 2),
    torches(47, 2560, 240, H(160, 21), 3023, T47_10, nb(T47_10)),

    garde(48, 1920, 480, 61, V(129, 45), 3143, 3191, 12),
    gardeOuvre(48, 1920, 480, 61, V(129, 45), 3191, V(129, 45), V(129, 30)),
    boss(48, 0, 480, MEDAILLON, 2, V(9, 45), 3143, 3191, 13, 2, {}, 0),
    coffre(48, 320, 480, 942, 16, 560, false),
    coffre(48, 3840, 480, 943, 19, 3920, true),
    coffre(48, 3200, 960, 945, 17, 3440, false),
    coffre(48, 960, 960, 945, 18, 1120, true),
    inter(48, 2880, 0, 14),
    inter(48, 640, 0, 15),
    torches(48, 320, 720, H(20, 51), 3195, T48_31, nb(T48_31)),
    torches(48, 960, 240, V(69, 30), 3187, T48_33, nb(T48_33)),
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
    gardeOuvre(49, 1280, 240, 27, V(89, 30), 3454, V(89, 30), V(89, 15)),
    boss(49, 2880, 240, DRAPEAU, 29, V(189, 45), 3385, 3454, 15, 3, V(189, 15), 3450),
    nettoie(49, 2240, 240, V(149, 15), 3450),
    [] { // this chest moves the hero up, not sideways
        Regle r = coffre(49, 1600, 960, 942, 28, 1312, false);
        r.nudgeY = true;
        return r;
    }(),
    torches(49, 1600, 480, H(100, 36), 3458, T49_11, nb(T49_11)),
    torches(49, 3520, 0, H(220, 6), 3458, T49_19, nb(T49_19)),

    garde(50, 2560, 720, 38, V(169, 60), 3622, 3670, 16),
    gardeOuvre(50, 2560, 720, 38, V(169, 60), 3670, V(169, 60), V(169, 45)),
    boss(50, 3840, 240, OBJET, 25, V(249, 30), 3622, 3670, 17, 4, V(249, 15), 3666),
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
    coffre(50, 4480, 480, 945, 25, 4624, false),
    coffre(50, 4480, 1200, 945, 26, 4784, false),

    garde(51, 1920, 480, 24, H(140, 36), 5054, 5099, 10),
    gardeOuvre(51, 1920, 480, 24, H(140, 36), 5099, H(140, 36), V(129, 30)),
    boss(51, 3680, 240, OBJET, 6, V(249, 45), 5041, 5089, 16, 5, V(249, 15), 5085),
    garde(51, 1280, 480, -1, V(89, 60), 5041, 5089, 0),
    garde(51, 2560, 480, -1, V(169, 60), 5041, 5089, 0),
    nettoie(51, 640, 480, H(60, 36), 5093),
    nettoie(51, 960, 480, H(60, 36), 5093),
    nettoie(51, 1600, 480, V(109, 45), 5085),
    nettoie(51, 1600, 720, V(109, 45), 5085),
    coffre(51, 2240, 240, 943, 25, 2384, false),

    boss(52, 3840, 480, OBJET, 19, V(249, 45), 3852, 3896, 18, 6, V(249, 30), 3892),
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
    boss(53, 2880, 0, OBJET, 20, V(189, 15), 5292, 5336, 0, 7, H(200, 6), 5340),
    nettoie(53, 960, 480, V(69, 45), 5332),
    nettoie(53, 960, 720, V(69, 45), 5332),
    nettoie(53, 1600, 1680, H(120, 111), 5340),
    nettoie(53, 1920, 1680, H(120, 111), 5340),
    nettoie(53, 3520, 720, V(229, 45), 5332, 21),
    coffre(53, 1280, 960, 942, 24, 1440, true),
    coffre(53, 0, 480, 945, 25, 160, true),
    coffre(53, 2240, 480, 945, 26, 2400, true),

    coffre(54, 960, 480, 942, 53, 1152, true),
    coffre(54, 320, 0, 945, 42, 480, true),
    coffre(54, 2240, 0, 945, 44, 2384, false),

    garde(55, 960, 2400, 16, H(60, 156), 5680, 5722, 22),
    gardeOuvre(55, 960, 2400, 16, H(60, 156), 5722, H(60, 156), H(80, 156)),
    coffre(55, 0, 480, 942, 55, 160, true),
    coffre(55, 640, 0, 945, 56, 784, false),
    coffre(55, 960, 0, 945, 57, 1120, true),
    coffre(55, 1280, 0, 945, 58, 1440, true),
    coffre(55, 1600, 2880, 943, 59, 1744, false),

    garde(56, 1600, 1440, 11, H(120, 96), 5933, 5974, 19),
    gardeOuvre(56, 1600, 1440, 11, H(120, 96), 5974, H(120, 96), H(100, 96)),
    boss(56, 2560, 240, EPEE_PLUS, 4, V(169, 30), 5920, 5964, 24, 10, V(169, 15), 5960),
    coffre(56, 1280, 720, 942, 14, 1424, false),
    coffre(56, 2240, 0, 943, 16, 2400, true),
    coffre(56, 0, 240, 945, 13, 464, false),
    coffre(56, 1600, 240, 945, 15, 1760, true),
    coffre(56, 2880, 0, 945, 17, 3024, false),
    nettoie(56, 1280, 480, V(89, 30), 5960, 18),

    nettoie(57, 1280, 2400, H(80, 156), 6200, 8),
    nettoie(57, 1280, 2640, V(89, 165), 6192, 9),

    boss(58, 960, 480, BOUCLIER_PLUS, 3, V(69, 45), 6386, 6422, 28, 11, V(69, 30), 6418),

    boss(59, 4320, 480, TUNIQUE_PLUS, 3, V(279, 45), 6542, 6572, 19, 12, V(279, 30), 6568),

    // Zone 60's challenge door.
    [] {
        Regle r = base(60, 960, 1200, MUSIQUE);
        r.porte = V(69, 90);
        r.ouvert = 6689;
        r.ferme = 6733;
        return r;
    }(),
};

// ---- doors ----

enum Mur { HAUT, BAS, GAUCHE, DROITE };

bool vertical(int kind) {
    return kind == 1 || kind == 3;
}

// The wall of the room a door sits in, from its anchor and the room's key.
Mur murDe(const Regle& r, const Ancre& a) {
    if (vertical(a.kind)) return a.tx * 16 == r.gauche ? GAUCHE : DROITE;
    return a.ty * 16 == r.haut ? HAUT : BAS;
}

// The top-left cell of the door inside the room.
void celluleDe(const Regle& r, const Ancre& a, int& cx, int& cy) {
    cx = a.tx;
    cy = a.ty;
    const Mur m = murDe(r, a);
    if (m == BAS) cy -= 2;
    if (m == DROITE) cx -= 2;
}

int tuile(Jeu& jeu, const Regle& r, const Ancre& a) {
    int cx, cy;
    celluleDe(r, a, cx, cy);
    return jeu.getMonde()->motifValue(cx * 16, cy * 16);
}

// A door the map starts shut is read at its anchor, whichever room names it.
int tuileAncre(Jeu& jeu, const Ancre& a) {
    return jeu.getMonde()->motifValue(a.tx * 16, a.ty * 16);
}

void air(Jeu& jeu, int id) {
    if (jeu.getAudio()) jeu.getAudio()->playSpecial(id);
}
void jauge(Jeu& jeu, bool b) {
    if (jeu.getStatut()) jeu.getStatut()->setJauge(b);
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
void ferme(Jeu& jeu, const Regle& r, const Ancre& a, int s) {
    Monde& m = *jeu.getMonde();
    int cx, cy;
    celluleDe(r, a, cx, cy);
    const Mur mur = murDe(r, a);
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

bool deverrouille(const Regle& r, Joueur& j) {
    switch (r.verrou) {
    case MEDAILLON:
        return j.hasMedaillon(r.valeur) != 0;
    case OBJET:
        return j.hasObjet(r.valeur) != 0;
    case DRAPEAU:
        return j.getCoffre(r.zone - 46, r.valeur) == 1;
    case EPEE_PLUS:
        return j.getEpee() > r.valeur;
    case BOUCLIER_PLUS:
        return j.getBouclier() > r.valeur;
    case TUNIQUE_PLUS:
        return j.getTunique() > r.valeur;
    }
    return false;
}

// Every active block without pushes left on one of the marks; a block that
// is not ends the whole call.
bool blocsPlaces(Jeu& jeu, const Regle& r) {
    Caisse* tete = jeu.getCaisse();
    for (Caisse* c = tete ? tete->getSuivant() : nullptr; c; c = c->getSuivant()) {
        if (!c->isActif()) continue;
        if (c->getNombre() != 0) return false;
        bool sur = r.nbMarques == 0;
        for (int k = 0; k < r.nbMarques && !sur; k++) {
            const int mx = r.marques[2 * k], my = r.marques[2 * k + 1];
            sur = c->getX() >= mx && c->getX() < mx + 16 && c->getY() >= my && c->getY() < my + 16;
        }
        if (!sur) return false;
    }
    return true;
}

// True when the rule ends the call.
bool applique(Jeu& jeu, const Regle& r) {
    Joueur& j = *jeu.getJoueur();
    Monde& m = *jeu.getMonde();
    const int d = r.zone - 46;
    switch (r.sorte) {
    case GARDE_FERME:
        if ((r.drapeau >= 0 && j.getCoffre(d, r.drapeau) != 0) ||
            tuile(jeu, r, r.porte) != r.ouvert)
            return false;
        jeu.son(20);
        if (r.air) {
            air(jeu, r.air);
            jauge(jeu, true);
        }
        pousse(j, murDe(r, r.porte));
        ferme(jeu, r, r.porte, r.ferme);
        return false;
    case BOSS: {
        const bool pris = j.getCoeur(r.coeur) != 0;
        const bool libre = deverrouille(r, j);
        if (pris) air(jeu, 3);
        if (libre && tuile(jeu, r, r.porte) == r.ferme) {
            jeu.son(20);
            ouvre(jeu, r.porte);
            return true;
        }
        if (!libre && tuile(jeu, r, r.porte) == r.ouvert) {
            jeu.son(20);
            pousse(j, BAS);
            if (r.air3) {
                if (pris) air(jeu, 3);
            } else if (!pris) {
                air(jeu, r.air);
                jauge(jeu, true);
            }
            ferme(jeu, r, r.porte, r.ferme);
        }
        if (pris && r.sortie && tuile(jeu, r, r.passages[0]) == r.sortie) {
            jeu.son(20);
            ouvre(jeu, r.passages[0]);
        }
        return false;
    }
    case GARDE_OUVRE:
    case NETTOIE:
        if (jeu.nbEnnemis() != 0 ||
            (r.sorte == NETTOIE ? tuileAncre(jeu, r.porte) : tuile(jeu, r, r.porte)) != r.ferme)
            return false;
        jeu.son(20);
        for (const Ancre& a : r.passages)
            ouvre(jeu, a);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        return false;
    case TORCHES:
        for (int k = 0; k < r.nbDrapeaux; k++)
            if (j.getCoffre(d, r.drapeaux[k]) != 1) return false;
        if (tuileAncre(jeu, r.porte) != r.ferme) return false;
        jeu.son(20);
        ouvre(jeu, r.porte);
        return false;
    case BLOCS:
        if (!blocsPlaces(jeu, r)) return true;
        if (tuileAncre(jeu, r.porte) != r.ferme) return false;
        jeu.son(20);
        ouvre(jeu, r.porte);
        return false;
    case COFFRE:
    case INTER: {
        const Lieu* c = lieuParDrapeau(
            r.zone, r.sorte == INTER ? Role::Interrupteur : Role::Apparition, d, r.celluleDrapeau);
        if (!c) return false;
        const int x = c->x * 16, y = c->y * 16;
        if (r.nbDrapeaux > 0) {
            for (int k = 0; k < r.nbDrapeaux; k++)
                if (j.getCoffre(d, r.drapeaux[k]) != 1) return false;
        } else if (jeu.nbEnnemis() != 0) {
            return false;
        }
        if (m.motifValue(x, y) != 3084) return false;
        jeu.son(9);
        if (r.sorte == INTER)
            m.setValeur(x, y, 1004, 999);
        else if (r.videSiPris && j.getCoffre(d, r.celluleDrapeau) != 0)
            m.setValeur(x, y, 304, -1, 1, 0);
        else
            m.setValeur(x, y, 303, -1, 1, r.coffreCont);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        if (r.sorte != COFFRE || r.versX < 0 ||
            jeu.verifZoneJoueur(j.getX(), j.getY() + 8, 16, 16, 2) != 0)
            return false;
        if (r.nudgeY) {
            if (j.getY() > r.versX) j.moveY(r.versX - j.getY());
        } else if (r.depuisGauche ? j.getX() < r.versX : j.getX() > r.versX) {
            j.moveX(r.versX - j.getX());
        }
        return false;
    }
    case BOSS_COMBAT:
        if (j.getCoeur(r.coeur) == 0 && jeu.nbEnnemis() != 0 && jeu.getStatut() &&
            !jeu.getStatut()->getJauge()) {
            air(jeu, r.air);
            jauge(jeu, true);
        }
        return false;
    case PAD:
        if (j.getCoeur(r.coeur) != 0 && m.motifValue(r.porte.tx * 16, r.porte.ty * 16) == 3416)
            m.setValeur(r.porte.tx * 16, r.porte.ty * 16, 3417, 0);
        return false;
    case MUSIQUE:
        if (tuile(jeu, r, r.porte) != r.ouvert) return false;
        jeu.son(20);
        pousse(j, BAS);
        if (jeu.getAudio()) jeu.getAudio()->stopMusic();
        ferme(jeu, r, r.porte, r.ferme);
        jeu.ecrit(1343, true, true, 8, 152, 304, 80);
        return false;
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
        if (r.zone == zone && r.gauche == g && r.haut == h && applique(*this, r)) return;
}
