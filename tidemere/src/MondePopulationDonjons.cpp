// The actors of the dungeons, castle, casino and last dungeons, as rows in
// creation order: bosses and collectibles come back only while their flag,
// heart or item says they are still to be had.
#include "MondePopulation.h"

#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"

namespace {

// Decides which call peupleDonjon makes for a row, and so how kind, arg and arg2 are read. SOL and
// MORT create nothing: they change the map, or the enemy made just before.
enum Acteur {
    ENNEMI,
    PIEGE,
    OBJET,  // arg: index
    PNJ,    // arg: text, arg2: facing
    CAISSE, // arg: pushes, arg2: revivable
    SOL,    // the cell of (x, y) takes tile kind with walk code 2
    MORT,   // the last enemy created gets life 0
};

// Tested once, while the zone is being filled, so a flag that changes later does not take away an
// actor already placed. Conditions that need an index read it from va.
enum Cond {
    TOUJOURS,
    DRAPEAU_NUL, // coffre(d, va) = 0
    DRAPEAU_MIS, // coffre(d, va) set
    COEUR_NUL,   // heart va not taken
    SANS_MEDAILLON,
    SANS_OBJET,
    GEMME_NON, // gem va not found
    EPEE_MOINS_5,
    K50_VIVANT, // enemy kind 50 never beaten
    K50_BATTU,
};

struct Ligne {
    int zone;
    Acteur acteur;
    // For SOL, kind holds the tile value. For MORT, kind, x and y stay 0 and are not read.
    int kind, x, y;
    Cond cond = TOUJOURS;
    int va = 0;
    int arg = 0, arg2 = 0;
};

Ligne ennemi(int z, int k, int x, int y, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, ENNEMI, k, x, y, c, va};
}
Ligne objet(int z, int type, int x, int y, Cond c = TOUJOURS, int va = 0, int index = 0) {
    return Ligne{z, OBJET, type, x, y, c, va, index};
}
// The number goes in twice: as va, so that GEMME_NON tests this gem, and as arg, the index that
// Objet::ramasse hands to trouveGemme. Both must stay equal, or taking the gem would not stop it
// from coming back.
Ligne gemme(int z, int n, int x, int y) {
    return objet(z, 17, x, y, GEMME_NON, n, n);
}
// The facing is kept as a plain int in arg2, and peupleDonjon casts it back to Direction.
Ligne pnj(int z, int k, int x, int y, int texte, Direction dir = S, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, PNJ, k, x, y, c, va, texte, dir};
}
// va is fixed at 0 here, so a condition that reads an index would look at entry 0.
Ligne caisse(int z, int type, int x, int y, int n, bool renait = true, Cond c = TOUJOURS) {
    return Ligne{z, CAISSE, type, x, y, c, 0, n, renait ? 1 : 0};
}
Ligne sol(int z, int tuile, int x, int y, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, SOL, tuile, x, y, c, va};
}
// Must follow the row of its enemy directly and carry the same condition. If the enemy row were
// skipped and this one kept, the enemy created before it would lose its life instead.
Ligne mort(int z, Cond c = TOUJOURS, int va = 0) {
    return Ligne{z, MORT, 0, 0, 0, c, va};
}

// Rows run from top to bottom, so their order is the order of creation. In zone 60 kind 141 is the
// first enemy row, and Pnj::premierEnnemi reads the first enemy of the list there. The heart
// indexes match those Objet::ramasse sets for a heart vessel: zone - 46 up to zone 56, zone - 47
// above. So zone 55 tests heart 9 and zone 58 tests heart 11, and a boss stays away once its heart
// is taken.
const Ligne LIGNES[] = {
    // ---- 46 ----
    caisse(46, 2, 1120, 832, -1),
    ennemi(46, 91, 149, 608, DRAPEAU_NUL, 22),
    ennemi(46, 92, 5532, 24, COEUR_NUL, 0),
    objet(46, 29, 3992, 80, SANS_MEDAILLON, 0),
    gemme(46, 185, 4480, 304),

    // ---- 47: the beaten mini-boss stands where it fought ----
    ennemi(47, 93, 5216, 872, DRAPEAU_NUL, 15),
    pnj(47, 71, 5216, 872, 952, S, DRAPEAU_MIS, 15),
    ennemi(47, 94, 5584, 544, COEUR_NUL, 1),
    objet(47, 30, 5592, 320, SANS_MEDAILLON, 1),
    gemme(47, 186, 4736, 880),

    // ---- 48: the big enemies go one by one with their rooms ----
    ennemi(48, 19, 1088, 1024, DRAPEAU_NUL, 18),
    ennemi(48, 24, 464, 544, DRAPEAU_NUL, 16),
    ennemi(48, 28, 3344, 1050, DRAPEAU_NUL, 17),
    ennemi(48, 35, 3024, 48, DRAPEAU_NUL, 14),
    ennemi(48, 40, 3973, 528, DRAPEAU_NUL, 19),
    ennemi(48, 43, 784, 48, DRAPEAU_NUL, 15),
    ennemi(48, 95, 2118, 518, DRAPEAU_NUL, 61),
    ennemi(48, 96, 1984, 560, DRAPEAU_NUL, 61),
    ennemi(48, 96, 2064, 560, DRAPEAU_NUL, 61),
    ennemi(48, 96, 2160, 560, DRAPEAU_NUL, 61),
    ennemi(48, 96, 1984, 624, DRAPEAU_NUL, 61),
    ennemi(48, 96, 2160, 624, DRAPEAU_NUL, 61),
    ennemi(48, 97, 134, 512, COEUR_NUL, 2),
    objet(48, 31, 4632, 336, SANS_MEDAILLON, 2),
    gemme(48, 187, 4640, 96),

    // ---- 49 ----
    ennemi(49, 98, 1424, 344, DRAPEAU_NUL, 27),
    ennemi(49, 99, 3166, 512, COEUR_NUL, 3),
    ennemi(49, 100, 2926, 320, COEUR_NUL, 3),
    ennemi(49, 100, 2958, 640, COEUR_NUL, 3),
    ennemi(49, 100, 3070, 480, COEUR_NUL, 3),
    ennemi(49, 100, 3278, 544, COEUR_NUL, 3),
    ennemi(49, 100, 3310, 384, COEUR_NUL, 3),
    pnj(49, 62, 3192, 48, 957, S, DRAPEAU_NUL, 29),
    gemme(49, 188, 1696, 1184),

    // ---- 50 ----
    ennemi(50, 102, 2708, 816, DRAPEAU_NUL, 38),
    ennemi(50, 103, 3958, 272, COEUR_NUL, 4),
    objet(50, 32, 3992, 80, SANS_OBJET, 25),
    gemme(50, 189, 3104, 1296),

    // ---- 51: the companions stand on their own tiles ----
    ennemi(51, 104, 2064, 544, DRAPEAU_NUL, 24),
    ennemi(51, 49, 1968, 512, DRAPEAU_NUL, 24),
    sol(51, 5000, 1968, 512, DRAPEAU_NUL, 24),
    ennemi(51, 49, 2192, 512, DRAPEAU_NUL, 24),
    sol(51, 5000, 2192, 512, DRAPEAU_NUL, 24),
    ennemi(51, 105, 3960, 400, COEUR_NUL, 5),
    ennemi(51, 96, 3776, 304, COEUR_NUL, 5),
    sol(51, 5137, 3776, 304, COEUR_NUL, 5),
    ennemi(51, 96, 4208, 304, COEUR_NUL, 5),
    sol(51, 5137, 4208, 304, COEUR_NUL, 5),
    ennemi(51, 96, 3776, 640, COEUR_NUL, 5),
    sol(51, 5137, 3776, 640, COEUR_NUL, 5),
    ennemi(51, 96, 4208, 640, COEUR_NUL, 5),
    sol(51, 5137, 4208, 640, COEUR_NUL, 5),
    gemme(51, 190, 4544, 320),

    // ---- 52 ----
    caisse(52, 1, 4960, 1296, 1), caisse(52, 1, 4944, 1312, 1), caisse(52, 1, 4960, 1328, 1),
    ennemi(52, 106, 2112, 816, DRAPEAU_NUL, 22),
    ennemi(52, 107, 3961, 480, COEUR_NUL, 6),
    objet(52, 33, 3992, 336, SANS_OBJET, 19),
    gemme(52, 191, 4208, 816),

    // ---- 53 ----
    ennemi(53, 108, 1419, 342, DRAPEAU_NUL, 23),
    ennemi(53, 109, 2880, 1200, COEUR_NUL, 7),
    objet(53, 34, 3352, 80, SANS_OBJET, 20),
    gemme(53, 192, 2368, 96),

    // ---- 54 ----
    caisse(54, 6, 1408, 1296, 5), caisse(54, 6, 1440, 1296, 3), caisse(54, 6, 1456, 1344, 3),
    ennemi(54, 110, 1121, 96, DRAPEAU_NUL, 23),
    ennemi(54, 111, 3168, 304, COEUR_NUL, 8),
    ennemi(54, 65, 3088, 272, COEUR_NUL, 8),
    ennemi(54, 65, 3296, 272, COEUR_NUL, 8),
    objet(54, 35, 3192, 80, SANS_OBJET, 18),
    gemme(54, 193, 2544, 1392),

    // ---- 55 ----
    caisse(55, 5, 1888, 2464, -1), caisse(55, 5, 1888, 2480, -1), caisse(55, 5, 1888, 2496, -1),
    ennemi(55, 113, 1106, 2464, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1024, 2464, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1200, 2480, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1152, 2544, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1056, 2528, DRAPEAU_NUL, 16),
    ennemi(55, 114, 1232, 2544, DRAPEAU_NUL, 16),
    ennemi(55, 115, 1056, 496, COEUR_NUL, 9),
    ennemi(55, 116, 1025, 540, COEUR_NUL, 9),
    ennemi(55, 117, 1137, 540, COEUR_NUL, 9),
    objet(55, 36, 1112, 2960, SANS_OBJET, 17),
    gemme(55, 194, 1296, 2976),

    // ---- 58: closed until the castle's boss is beaten ----
    pnj(58, 6, 1168, 1512, 1119, S, K50_VIVANT),
    ennemi(58, 127, 1081, 513, COEUR_NUL, 11),
    objet(58, 3, 992, 432),
    gemme(58, 199, 1232, 432),

    // ---- 59 ----
    ennemi(59, 128, 4445, 496, COEUR_NUL, 12),

    // ---- 60: the boss and its two companions start down ----
    pnj(60, 8, 1112, 1264, 1343),
    ennemi(60, 141, 1092, 1216), mort(60),
    ennemi(60, 136, 992, 1232), mort(60),
    ennemi(60, 136, 1208, 1232), mort(60),
    pnj(60, 15, 2320, 0, 1346),
    pnj(60, 90, 2320, 80, 1347),
    pnj(60, 111, 1074, 2182, 1327), pnj(60, 111, 114, 1462, 1333), pnj(60, 111, 434, 1462, 1336),
    pnj(60, 111, 754, 1462, 1337), pnj(60, 111, 1074, 262, 1338), pnj(60, 111, 1074, 1462, 1339),
    pnj(60, 111, 1394, 1462, 1340), pnj(60, 111, 2034, 1462, 1341),
};

bool remplie(const Ligne& l, Joueur& j) {
    // The flags are grouped by dungeon, with zone 46 as group 0. Zone 58 gives group 12, the same
    // group Pnj uses for the dice game's flag (12, 13).
    const int d = l.zone - 46;
    switch (l.cond) {
    case TOUJOURS: return true;
    case DRAPEAU_NUL: return j.getCoffre(d, l.va) == 0;
    case DRAPEAU_MIS: return j.getCoffre(d, l.va) != 0;
    case COEUR_NUL: return j.getCoeur(l.va) == 0;
    case SANS_MEDAILLON: return !j.hasMedaillon(l.va);
    case SANS_OBJET: return j.hasObjet(l.va) == 0;
    case GEMME_NON: return j.getGemme(l.va) == 0;
    case EPEE_MOINS_5: return j.getEpee() < 5;
    case K50_VIVANT: return j.getEnnemi(50) == 0;
    case K50_BATTU: return j.getEnnemi(50) != 0;
    }
    // Reached only with a value outside Cond; such a row is then skipped.
    return false;
}

} // namespace

// Walks the whole table and makes one call for each row whose zone and condition both fit. A zone
// without rows gets nothing.
void peupleDonjon(Jeu& jeu, int zone) {
    Joueur* j = jeu.getJoueur();
    // The conditions are questions to the hero, so without him nothing is created, not even the
    // TOUJOURS rows.
    if (!j) return;
    for (const Ligne& l : LIGNES) {
        // The zone is compared first, so the hero's flags are read only for rows of the zone being
        // filled.
        if (l.zone != zone || !remplie(l, *j)) continue;
        switch (l.acteur) {
        case ENNEMI: jeu.ajouteEnnemi(l.kind, l.x, l.y, true); break;
        case PIEGE: jeu.ajoutePiege(l.kind, l.x, l.y, true); break;
        case OBJET: jeu.ajouteObjet(l.kind, l.x, l.y, l.arg, 1); break;
        case PNJ: jeu.ajoutePnj(l.kind, l.x, l.y, l.arg, static_cast<Direction>(l.arg2)); break;
        case CAISSE: jeu.ajouteCaisse(l.kind, l.x, l.y, l.arg, l.arg2); break;
        // Writes straight into the map, so the zone's map must be in place before this runs. x and
        // y are the same pixel values as in the row of the companion that stands there.
        case SOL: jeu.getMonde()->setValeur(l.x, l.y, l.kind, 2); break;
        case MORT: {
            // The enemy just created sits at the end of the list, which is why a MORT row needs no
            // reference to its target.
            Ennemi* e = static_cast<Ennemi*>(jeu.getEnnemi()->getLast());
            // With no enemy in the list the last element can be the head itself, and the head must
            // not be changed.
            if (e && e != jeu.getEnnemi()) e->setVie(0);
            break;
        }
        }
    }
}
