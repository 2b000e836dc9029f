// Room events of the dungeons: doors that shut behind the hero until a room is
// cleared, boss rooms, chests and switches that appear, torch and block doors.
// The rules keep no state: the map cells and the hero's flags are the state.
#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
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
    int drapeau = -1;     // coffre(d, i): a guard's flag, or the flag a rule sets
    Ancre porte;          // the door whose cell the rule reads
    int ouvert = 0;       // tile of the open door
    int ferme = 0;        // tile of the shut door (the tile X for doors that open)
    int air = 0;          // tune, 0 none
    Ancre passages[MAX_PASSAGES];
    Verrou verrou = MEDAILLON;
    int valeur = 0;       // the lock's item, flag or level
    int coeur = -1;       // heart vessel of a boss room
    int sortie = 0;       // a boss room's exit tile
    bool air3 = false;    // a boss room that plays tune 3 in place of its own
    int coffreCont = 0;   // found-item text of an appearing chest
    int versX = -1;       // the nudge target
    bool depuisGauche = true;
    const int* drapeaux = nullptr; // the torch flags of a door
    int nbDrapeaux = 0;
    const int* marques = nullptr;  // x, y pairs of a block room's marks
    int nbMarques = 0;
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

Ancre V(int tx, int ty) {
    return Ancre{tx, ty, 0};
}
Ancre H(int tx, int ty) {
    return Ancre{tx, ty, 1};
}

// Zone 46's rooms.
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

void son(Jeu& jeu, int id) {
    if (jeu.getAudio()) jeu.getAudio()->playSound(id);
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
    case HAUT: j.moveY(16); break;
    case BAS: j.moveY(-16); break;
    case GAUCHE: j.moveX(16); break;
    case DROITE: j.moveX(-16); break;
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
    case MEDAILLON: return j.hasMedaillon(r.valeur) != 0;
    case OBJET: return j.hasObjet(r.valeur) != 0;
    case DRAPEAU: return j.getCoffre(r.zone - 46, r.valeur) == 1;
    case EPEE_PLUS: return j.getEpee() > r.valeur;
    case BOUCLIER_PLUS: return j.getBouclier() > r.valeur;
    case TUNIQUE_PLUS: return j.getTunique() > r.valeur;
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
        if ((r.drapeau >= 0 && j.getCoffre(d, r.drapeau) != 0) || tuile(jeu, r, r.porte) != r.ouvert)
            return false;
        son(jeu, 20);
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
            son(jeu, 20);
            ouvre(jeu, r.porte);
            return true;
        }
        if (!libre && tuile(jeu, r, r.porte) == r.ouvert) {
            son(jeu, 20);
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
            son(jeu, 20);
            ouvre(jeu, r.passages[0]);
        }
        return false;
    }
    case GARDE_OUVRE:
    case NETTOIE:
        if (jeu.nbEnnemis() != 0 || tuile(jeu, r, r.porte) != r.ferme) return false;
        son(jeu, 20);
        for (const Ancre& a : r.passages)
            ouvre(jeu, a);
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        return false;
    case TORCHES:
        for (int k = 0; k < r.nbDrapeaux; k++)
            if (j.getCoffre(d, r.drapeaux[k]) != 1) return false;
        if (tuile(jeu, r, r.porte) != r.ferme) return false;
        son(jeu, 20);
        ouvre(jeu, r.porte);
        return false;
    case BLOCS:
        if (!blocsPlaces(jeu, r)) return true;
        if (tuile(jeu, r, r.porte) != r.ferme) return false;
        son(jeu, 20);
        ouvre(jeu, r.porte);
        return false;
    case COFFRE:
    case INTER: {
        const int x = r.porte.tx * 16, y = r.porte.ty * 16;
        if (jeu.nbEnnemis() != 0 || m.motifValue(x, y) != 3084) return false;
        son(jeu, 9);
        if (r.sorte == INTER) {
            m.setValeur(x, y, 1004, 999);
        } else {
            m.setValeur(x, y, 303, -1, 1, r.coffreCont);
        }
        if (r.drapeau >= 0) j.setCoffre(d, r.drapeau, 1);
        if (r.sorte == COFFRE && r.versX >= 0 &&
            jeu.verifZoneJoueur(j.getX(), j.getY() + 8, 16, 16, 2) == 0 &&
            (r.depuisGauche ? j.getX() < r.versX : j.getX() > r.versX))
            j.moveX(r.versX - j.getX());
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
        son(jeu, 20);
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
