// The dungeons' floor switches, cracked walls, locked doors and room events,
// read from their rows.
#include "JeuEvents.h"
#include "Audio.h"
#include "Ennemi.h"
#include "FermeturePorte.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "MurOuvert.h"
#include "Statut.h"

#include <cstdlib>

// M_AUCUNE yields 0, but tient skips such tests before asking, so that 0 never takes part in a
// comparison.
int Mesures::valeur(Mesure m) const {
    switch (m) {
    case M_GAUCHE:
        return gauche;
    case M_HAUT:
        return haut;
    case M_BAS:
        return bas;
    case M_X:
        return x;
    case M_Y:
        return y;
    case M_HEROS_X:
        return herosX;
    case M_AUCUNE:
        break;
    }
    return 0;
}

// Empty slots are skipped, so a condition made only of them holds everywhere. The first failing
// test ends the check.
bool tient(const Condition& c, const Mesures& m) {
    for (const TestSalle& t : c.t) {
        if (t.m == M_AUCUNE) continue;
        const int v = m.valeur(t.m);
        // Each branch tests the opposite of its operator, and an op other than '=' or '<' is taken
        // as '>'. With x < 3040, a point at 3040 fails because 3040 >= 3040.
        if (t.op == '=' ? v != t.v : t.op == '<' ? v >= t.v : v <= t.v) return false;
    }
    return true;
}

// Builds the measures a player standing at the candidate point would give and asks tient, so the
// map and the game judge a place by the same test. x and y are written only on success;
// celluleInterrupteur relies on this to keep its defaults.
bool placeSelon(int zone, const Condition& c, int dx, int dy, int& x, int& y, char mur,
                const Salle* seule) {
    for (int r = 0; r < Monde::EXPLORE_LIGNES; r++)
        for (int col = 0; col < Monde::EXPLORE_COLONNES; col++) {
            // A screen that belongs to no known room counts as a room of its own, 320 by 240
            // pixels.
            const Salle* s = salleEn(zone, col, r);
            const int g = s ? s->gauche() : col * 320, h = s ? s->haut() : r * 240;
            const int d = s ? s->droite() : g + 320, b = s ? s->bas() : h + 240;
            if (g != col * 320 || h != r * 240) continue; // seen from its first screen
            // Rooms are compared by their top-left corner alone, which is enough to tell them
            // apart here.
            if (seule && (g != seule->gauche() || h != seule->haut())) continue;
            if ((mur == 'T' && h == 0) || (mur == 'L' && g == 0)) continue;
            // A split on x replaces dx with a point 48 pixels inside the wanted side: x < 3040
            // gives 2992, and x > 3039 gives 3087. With several such tests the last one decides,
            // and tient still has to accept the result.
            int px = g + dx;
            for (const TestSalle& t : c.t)
                if (t.m == M_X || t.m == M_HEROS_X) px = t.op == '<' ? t.v - 48 : t.v + 48;
            // The left edge belongs to the room, the right edge to the next one.
            if (px < g || px >= d) continue;
            // px stands for both the call's x and the hero's x, so a split on either is met by the
            // same point.
            if (tient(c, {g, h, b, px, h + dy, px})) {
                x = px;
                y = h + dy;
                return true;
            }
        }
    return false;
}

void celluleInterrupteur(const RegleInterrupteur& r, int& i, int& j) {
    int x = 160, y = 112;
    // In the room below or right of the door it opens when that room fits:
    // in the room behind it the switch could be shut in.
    const Ouvre& p = r.p1;
    // A screen is 20 cells wide and 15 high, so these remainders find passages on a screen
    // boundary. P(9, 45, 0) qualifies because 45 % 15 = 0, and its room is looked up at screen
    // column 0, row 3.
    const bool porte = (p.kind == 0 && p.j % 15 == 0) || (p.kind == 1 && p.i % 20 == 0);
    // For RIEN, -1 / 20 truncates to 0, so this still asks for a valid screen; porte is then false
    // and the answer goes unused.
    const Salle* s = salleEn(r.zone, p.i / 20, p.j / 15);
    const Salle devant = s ? *s : Salle{r.zone, p.i / 20, p.j / 15, p.i / 20, p.j / 15};
    // The room by the door is tried first, then the whole zone. If both fail, the starting values
    // remain and the cell is (160 / 16, 112 / 16) = (10, 7).
    if (!porte || !placeSelon(r.zone, r.si, 160, 112, x, y, 0, &devant))
        placeSelon(r.zone, r.si, 160, 112, x, y);
    i = x / 16;
    j = y / 16;
}

// f is left untouched when nothing matches, so a caller must check the result before reading it.
bool formeFissure(int v, Forme& f) {
    for (const TuileFissure& t : tuilesFissures())
        if (t.tuile == v) {
            f = t.forme;
            return true;
        }
    return false;
}

// Rows are tried in table order, so a broad condition placed early hides later ones of the same
// zone and family. The address of a row is returned although t is passed by value, so Table has to
// refer to the rows, not hold copies.
const DrapeauOuverture* drapeauPour(Table<DrapeauOuverture> t, int zone, Famille f,
                                    const Mesures& m) {
    for (const DrapeauOuverture& d : t)
        if (d.zone == zone && d.famille == f && tient(d.si, m)) return &d;
    return nullptr;
}

const SalleBoss* salleBoss(int zone) {
    for (const SalleBoss& b : sallesBoss())
        if (b.zone == zone) return &b;
    return nullptr;
}

namespace {

constexpr int kSonPorte = 20, kSonMur = 9, kSonChute = 35;
constexpr int kSpecialApresBoss = 3;

// The braces follow the field order of Mesures: region values 0, 1 and 3 are left, top and bottom.
// It is a snapshot, so take it before the hero moves or the map changes.
Mesures mesures(Jeu& jeu, int x, int y) {
    Monde* m = jeu.getMonde();
    return {m->regionValue(0), m->regionValue(1), m->regionValue(3), x, y, jeu.getJoueur()->getX()};
}

// RIEN has kind -1, which lets rows leave a passage out.
void ouvre(Monde* m, const Ouvre& o) {
    if (o.kind >= 0) m->passage(o.i, o.j, o.kind);
}

// Null means no row matched; the wall or door still opens, but no flag is recorded.
void marque(Joueur* j, const DrapeauOuverture* d) {
    if (d) j->setCoffre(d->d, d->drapeau, 1);
}

// Each boss row names its own proof of victory. V_OBJET accepts any nonzero level, V_OBJET_NIVEAU
// only the exact one (zone 27: object 0 at level 5), and V_AVANCEMENT that progress or more (zone
// 18: 65).
bool battu(Joueur* j, const SalleBoss& b) {
    switch (b.victoire) {
    case V_CRISTAL:
        return j->hasCristal(b.quoi);
    case V_OBJET:
        return j->hasObjet(b.quoi) != 0;
    case V_OBJET_NIVEAU:
        return j->hasObjet(b.quoi) == b.niveau;
    case V_AVANCEMENT:
        return j->getAvancement() >= b.quoi;
    case V_DRAPEAU:
        return j->getCoffre(b.zone - 15, b.quoi) != 0;
    }
    return false;
}

// A boss without a heart vessel, as in zone 28, counts its heart as taken once it is beaten.
bool coeurPris(Joueur* j, const SalleBoss& b) {
    return b.coeur < 0 ? battu(j, b) : j->getCoeur(b.coeur) != 0;
}

} // namespace

void Jeu::testInterrupteur(int x, int y) {
    // Pressing swaps the tile for kInterrupteurBas, so later calls on the same switch stop here.
    if (monde->motifValue(x, y) != kInterrupteur) return;
    monde->setValeur(x, y, kInterrupteurBas, -1, 0, 0);
    if (zone == 15 && monde->regionValue(0) == 1280) {
        // An object to lift falls at one of three cells.
        const int r = static_cast<int>(static_cast<float>(std::rand()) / 2147483648.0f * 3.0f);
        // r = 0 gives (1312, 272), 1 gives (1552, 272), and 2 or more gives (1312, 432), so a
        // quotient that rounds up to 1 and makes r = 3 still lands on one of the three cells.
        const int px = r == 1 ? 1552 : 1312, py = r <= 1 ? 272 : 432;
        monde->setValeur(px, py, 31, 1);
        audio->playSound(kSonChute);
        return;
    }
    if (!isDonjon() || zone == 20) return;
    audio->playSound(kSonPorte);
    const Mesures m = mesures(*this, x, y);
    // The loop doesn't stop at the first match: each row of the zone that holds is applied, all
    // against the same snapshot.
    for (const RegleInterrupteur& r : reglesInterrupteurs()) {
        if (r.zone != zone || !tient(r.si, m)) continue;
        ouvre(monde, r.p1);
        ouvre(monde, r.p2);
        if (r.pose) monde->setValeur(r.poseX, r.poseY, r.pose, 0);
        joueur->setCoffre(zone - 15, r.drapeau, 1);
        if (r.marqueI >= 0) monde->setContenu(r.marqueI, r.marqueJ, kContenuCache);
    }
}

// Returns 1 when the tile at the point was cracked and has been opened, 0 when nothing changed.
// The shape tells which part of the crack was hit, and the offsets lead from there to the
// passage's own cell.
int Jeu::exploseMur(int x, int y) {
    const int v = monde->motifValue(x, y);
    Forme f;
    if (!formeFissure(v, f)) return 0;
    const int cx = x / 16, cy = y / 16;
    const Mesures m = mesures(*this, x, y);
    // Both halves of a pair share one tile number, so the right neighbour tells them apart: if it
    // matches, the blast hit the left half, otherwise the passage starts one column back. It has
    // to be read before the passage changes the ground.
    const bool paire = monde->motifValue(x + 16, y) == v;
    switch (f) {
    case F_DEHORS_0:
        monde->passage(cx, cy - 1, 0);
        break;
    case F_DEHORS_0D:
        monde->passage(cx - 1, cy - 1, 0);
        break;
    case F_DEHORS_1:
        monde->passage(cx, cy - 1, 1);
        break;
    case F_DEHORS_1D:
        monde->passage(cx - 1, cy - 1, 1);
        break;
    case F_HAUT_GAUCHE:
        monde->passage(cx, cy - 1, 4);
        break;
    case F_HAUT_DROITE:
        monde->passage(cx - 1, cy - 1, 4);
        break;
    // Top cracks go one row up and bottom cracks two rows down, so both sides of a wall lead to
    // one passage: rows 31 and 28 both give 30. Left and right cracks use the same offsets on
    // columns.
    case F_BAS_GAUCHE:
        monde->passage(cx, cy + 2, 4);
        break;
    case F_BAS_DROITE:
        monde->passage(cx - 1, cy + 2, 4);
        break;
    case F_PAIRE_HAUT:
        monde->passage(paire ? cx : cx - 1, cy - 1, 4);
        break;
    case F_PAIRE_BAS:
        monde->passage(paire ? cx : cx - 1, cy + 2, 4);
        break;
    case F_GAUCHE:
        monde->passage(cx - 1, cy - 1, 3);
        break;
    case F_DROITE:
        monde->passage(cx + 2, cy - 1, 3);
        break;
    case F_SOL: {
        // From the cracked floor's top-left cell, wherever the blast touched it.
        int i = cx, j = cy;
        coinDuSolFissure(*monde, v, i, j);
        monde->passage(i, j, 8);
        break;
    }
    }
    // Depends on the order of Forme: the outdoor shapes come last, and F_SOL lies above F_GAUCHE,
    // so it must be tested before the vertical range.
    const Famille fam = f >= F_DEHORS_0 ? W_DEHORS
                        : f == F_SOL    ? W_SOL
                        : f >= F_GAUCHE ? W_VERTICAL
                                        : W_HORIZONTAL;
    marque(joueur, drapeauPour(drapeauxMurs(), zone, fam, m));
    audio->playSound(kSonMur);
    return 1;
}

void Jeu::ouvrePorteDonjon(int x, int y) {
    // Only the dungeons have doors to unlock, and keys to index.
    if (!isDonjon()) return;
    // The tile looked at is the one under (x + 7, y + 8), and its number alone says which kind of
    // door it is and which part of it was touched.
    const int v = monde->motifValue(x + 7, y + 8);
    const int c = (x + 7) / 16, r = (y + 8) / 16 - 1, d = zone - 15;
    for (const PorteBoss& b : portesBoss())
        if (v == b.gauche || v == b.droite) {
            // The boss key, kind 2, is only checked, not spent, and flag 0 of the dungeon records
            // the door.
            if (joueur->getCle(d, 2) <= 0) return;
            joueur->setCoffre(d, 0, 1);
            audio->playSound(kSonPorte);
            monde->passage(v == b.gauche ? c : c - 1, r, 0);
            return;
        }
    const int cles = joueur->getCle(d, 3);
    const Mesures m = mesures(*this, x, y);
    for (const PorteCleH& p : portesClesH())
        if (v == p.hg || v == p.hd || v == p.bg || v == p.bd) {
            if (cles <= 0) return;
            marque(joueur, drapeauPour(drapeauxPortes(), zone, W_PORTE_H, m));
            audio->playSound(kSonPorte);
            const bool haut = v == p.hg || v == p.hd;
            // The top pictures use the row above the point, the bottom ones a row further down: y
            // = 440 gives (440 + 18) / 16 + 2 = 30. A right-hand picture steps back one column.
            monde->passage(v == p.hg || v == p.bg ? c : c - 1, haut ? r : (y + 18) / 16 + 2, 0);
            joueur->setCle(d, 3, cles - 1);
            return;
        }
    for (const PorteCleV& p : portesClesV())
        if (v == p.gauche || v == p.droite) {
            if (cles <= 0) return;
            marque(joueur, drapeauPour(drapeauxPortes(), zone, W_PORTE_V, m));
            audio->playSound(kSonPorte);
            monde->passage(v == p.gauche ? c - 1 : (x + 17) / 16 + 2, r, 1);
            joueur->setCle(d, 3, cles - 1);
            return;
        }
}

// The boss room's rules; true when the call ends.
bool Jeu::testSalleBoss(const SalleBoss& b) {
    const int gauche = monde->regionValue(0), haut = monde->regionValue(1);
    const bool dedans = gauche == b.gauche && haut == b.haut;
    const bool gagne = battu(joueur, b);
    const bool coeur = coeurPris(joueur, b);
    // Zone 28 has no rouvre passage; its lower door is opened again by apres2 at the end.
    if (zone != 28) {
        const bool annexe = zone == 16 && gauche == 3840 && haut == 960;
        if ((dedans || annexe) && gagne) audio->playSpecial(kSpecialApresBoss);
        // The closed picture serves as the memory: once the door is open the test fails, so the
        // sound and passage come once. Returning true makes testAnim leave the other rules for a
        // later call.
        if (dedans && gagne && monde->motifValue(b.porteX, b.porteY) == b.fermee) {
            audio->playSound(kSonPorte);
            ouvre(monde, b.rouvre);
            return true;
        }
    }
    if (dedans && !gagne && monde->motifValue(b.porteX, b.porteY) == b.ouverte) {
        Ennemi* premier = ennemis ? ennemis->getSuivant() : nullptr;
        // In zone 21 the door waits until exactly one enemy is left, which is then woken;
        // elsewhere entering is enough.
        const bool garde = zone != 21 || (nbEnnemis() == 1 && premier);
        if (garde) {
            if (zone == 21) premier->reveil();
            son(kSonPorte);
            joueur->moveY(-16);
            // Zone 25's tune and gauge are started by testAnim in another room, so only the
            // after-boss tune can play here.
            if (zone == 25) {
                if (coeur) audio->playSpecial(kSpecialApresBoss);
            } else if (zone == 26) {
                if (joueur->hasObjet(14) < 2) {
                    ecrit(182);
                    audio->playSpecial(8);
                } else {
                    audio->playSpecial(kSpecialApresBoss);
                }
            } else if (coeur) {
                audio->playSpecial(kSpecialApresBoss);
            } else {
                audio->playSpecial(b.musique);
                if (statut) statut->setJauge(true);
            }
            fermePorte(monde, porteCarree(b.porteX, b.porteY, b.fermee));
        }
    }
    // The room above zone 16's boss room opens the door between them from its own side, once
    // object 2 is held.
    if (zone == 16 && gauche == 3840 && haut == 960 && joueur->hasObjet(2) &&
        monde->motifValue(3984, 1168) == 1450) {
        audio->playSound(kSonPorte);
        monde->passage(249, 75, 0);
        return true;
    }
    if (dedans && coeur && b.apresTuile && monde->motifValue(b.apresX, b.apresY) == b.apresTuile) {
        audio->playSound(kSonPorte);
        ouvre(monde, b.apres);
        ouvre(monde, b.apres2);
    }
    return false;
}

// Checks the room, then what the rule waits for, then the ground. A negative gauche skips the room
// check.
bool Jeu::regleTient(const RegleSalle& r) {
    if (r.gauche >= 0 && (monde->regionValue(0) != r.gauche || monde->regionValue(1) != r.haut))
        return false;
    switch (r.attente) {
    case A_TOUJOURS:
        break;
    case A_NETTOYEE:
        if (nbEnnemis() != 0) return false;
        break;
    case A_NOMBRE:
        // The count must match exactly: with valeur 2, neither three enemies nor one will do.
        if (nbEnnemis() != r.valeur) return false;
        break;
    case A_TORCHES:
        for (int k = 0; k < r.nbTorches; k++)
            if (monde->motifValue(r.torches[k].x, r.torches[k].y) != kTorcheAllumee) return false;
        break;
    case A_DRAPEAU:
        if (!joueur->getCoffre(zone - 15, r.valeur)) return false;
        break;
    case A_NETTOYEE_DRAPEAU_PLUS:
        // This flag is used as a number and must exceed 3, not merely be set.
        if (nbEnnemis() != 0 || joueur->getCoffre(zone - 15, r.valeur) <= 3) return false;
        break;
    case A_COEUR:
        if (!joueur->getCoeur(r.valeur)) return false;
        break;
    }
    // The ground must still show the rule's picture; once the effect has replaced it, the rule
    // stops holding and does not repeat.
    return monde->motifValue(r.x, r.y) == r.tuile;
}

// Zone 24's two torches keep one of two ways open: door A, or way B.
void Jeu::deuxTorches() {
    const int a = monde->motifValue(3952, 512), b = monde->motifValue(4032, 512);
    // Each branch looks for a tile that the other one lays, 3057 here and 3065 below, so they
    // alternate and neither repeats. With one torch lit, nothing changes.
    if (a == kTorcheAllumee && b == kTorcheAllumee && monde->motifValue(3984, 480) == 3057) {
        audio->playSound(kSonPorte);
        monde->passage(249, 30, 0);
        for (int i = 0; i < 6; i++) {
            const int dx = 16 * (i % 2), dy = 576 + 16 * (i / 2);
            monde->setValeur(3840 + dx, dy, 3065 + i, 0, 0, 0);
            monde->setValeur(3808 + dx, dy, 3071 + i, 0, 0, 0);
        }
        // Wall cells are 8 pixels wide: rows 72 to 77 cover pixels 576 to 623, the three tile rows
        // just laid.
        for (int i = 477; i <= 482; i++)
            for (int j = 72; j <= 77; j++)
                monde->setMurs(i, j, 1);
    } else if (a == kTorcheEteinte && b == kTorcheEteinte && monde->motifValue(3840, 576) == 3065) {
        audio->playSound(kSonPorte);
        monde->passage(240, 36, 1);
        monde->setValeur(3984, 448, 3061, -1, 0, 0);
        monde->setValeur(4000, 448, 3062, -1, 0, 0);
        monde->setValeur(3984, 496, 3059, -1, 0, 0);
        monde->setValeur(4000, 496, 3060, -1, 0, 0);
        monde->setValeur(3984, 464, 3063, 0, 0, 0);
        monde->setValeur(4000, 464, 3064, 0, 0, 0);
        monde->setValeur(3984, 480, 3057, 0, 0, 0);
        monde->setValeur(4000, 480, 3058, 0, 0, 0);
        // One walk code for each wall row from 57 to 62, applied to all four columns of the door.
        const int codes[6] = {1, 4, 2, 2, 3, 1};
        for (int r = 0; r < 6; r++)
            for (int i = 498; i <= 501; i++)
                monde->setMurs(i, 57 + r, codes[r]);
    }
}

// Boss rules run before the table rules and can end the call. Zone 9 is handled first because it
// is no dungeon and would be turned away below.
void Jeu::testAnim() {
    if (!monde || !joueur) return;
    const int gauche = monde->regionValue(0), haut = monde->regionValue(1);
    if (zone == 9) {
        if (joueur->getAvancement() == 67 && nbEnnemis() == 0) {
            audio->stopSpecial();
            if (statut) statut->setJauge(false);
            ecrit(392);
        }
        return;
    }
    if (!isDonjon()) return;
    // The gauge doubles as the guard: once it is shown, the tune is not started again.
    if (zone == 25 && gauche == 2880 && haut == 0 && !joueur->getCoeur(10) && nbEnnemis() > 0 &&
        statut && !statut->getJauge()) {
        audio->playSpecial(7);
        statut->setJauge(true);
    }
    if (zone == 26 && gauche == 4800 && haut == 240 && !joueur->getCoffre(11, 24)) {
        ecrit(190);
        audio->playSpecial(4);
    }
    if (const SalleBoss* b = salleBoss(zone))
        if (testSalleBoss(*b)) return;
    for (const RegleSalle& r : reglesSalles()) {
        if (r.zone != zone || !regleTient(r)) continue;
        switch (r.effet) {
        case E_PASSAGE:
            audio->playSound(kSonPorte);
            ouvre(monde, r.p);
            break;
        case E_FERME_FINALE:
            audio->playSound(kSonPorte);
            audio->playSpecial(4);
            joueur->moveY(-16);
            // For this effect p.i holds the closed door's picture, not a cell; the teleporter
            // below uses it the same way for its new tile.
            fermePorte(monde, porteCarree(r.x, r.y, r.p.i));
            break;
        case E_TELEPORTEUR:
            monde->setValeur(r.x, r.y, r.p.i, 0);
            break;
        }
    }
    if (zone == 24) deuxTorches();
}
