/*
 * Drives the hero from frame to frame and carries out what his state calls for: falls, restarts,
 * shots, freezing, plunges and songs. anime() asks whether a step is due, etape() counts down the
 * ice and then advances the pose, and setTypeAnim() is the way into a new pose. Falls look up
 * their landing in a table, while both kinds of restart put the hero back at xDep, yDep and end in
 * recommenceZone(). Most effects go through jeu, which may be null in several of these methods.
 */
#include "Joueur.h"

#include "Audio.h"
#include "Clock.h"
#include "HerosKit.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Picture.h"
#include "Statut.h"

#include <algorithm>
#include <climits>

namespace {

// Callers compute in long long first, so INT_MAX + 1LL comes back as INT_MAX instead of
// overflowing.
int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

// Songs: the sound, how long it plays, the strike it ends with (0: the warp map).
struct Chanson {
    int son;
    Uint32 duree;
    int arme;
};
// Indexed like melodie, so it needs one row for each of the NB_MELODIES songs.
const Chanson CHANSONS[3] = {{40, 3500, 0}, {41, 6500, 17}, {42, 12000, 18}};
const Uint32 ATTENTE_CHANSON = 500;
// A song goes from chosen (2) to played (3), then back to learnt (1).
const int CHANSON_CHOISIE = 2, CHANSON_JOUEE = 3, CHANSON_APPRISE = 1;
const int MODE_TELEPORT = 22;

const int ZONE_MORTE = 26, COFFRE_MORT = 24, GROUPE_MORT = 11;
const int DEPART_MORT_X = 1112, DEPART_MORT_Y = 1640;
const int CHUTE_MORT_X = 4952, CHUTE_MORT_Y = 824, TEXTE_MONDE_MORT = 191;
const int ZONE_REVIE_SPECIALE = 9, AVANCEMENT_REVIE_SPECIALE = 67;

} // namespace

void Joueur::tir(int kind, Direction d, int px, int py, int vitesse) {
    if (jeu) jeu->ajouteProjectile(kind, d, px, py, vitesse);
}

void Joueur::fumee(int kind) {
    tir(kind, direction, x - 6, y - 1, 0);
}

void Joueur::jaugeOff() {
    if (jeu && jeu->getStatut()) jeu->getStatut()->setJauge(false);
}

bool Joueur::jaugeVisible() {
    return jeu && jeu->getStatut() && jeu->getStatut()->getJauge();
}

// ---------------------------------------------------------- animation types

void Joueur::setTypeAnim(int type) {
    // Bottles start at item 9: item 9 is bottle 0 and item 11 is bottle 2.
    if (type == ANIM_BOIRE && boissonInutile(objet - 9)) return;
    // entreType() writes the first frame into animDebut by reference; a negative one starts at 0,
    // and any other result leaves anim as it was.
    if (entreType(type, animDebut) == TYPE_ENTRE) anim = animDebut < 0 ? 0 : animDebut;
}

// ------------------------------------------------------------- update step

void Joueur::anime() {
    // A hero drawn outside a world (a picture of him alone) does not move.
    if (!jeu || !jeu->getMonde()) return;
    // While the game is stopped no step runs, yet the place below is still kept; a frozen hero
    // returns before it.
    if (!jeu->getStop() && etapeDue(clockTicks(), ticks, typeAnim == ANIM_SPIN) && !etape()) return;
    if (typeAnim == ANIM_IMMO || typeAnim == ANIM_MARCHE) {
        xPrec = x;
        yPrec = y;
    }
}

bool Joueur::etape() {
    ticks = clockTicks();
    // Set to 3, gel drops to 2 and holds the hero, then drops to 1, which thaws him and lets the
    // same step animate.
    if (gel > 1) {
        gel--;
        if (gel > 1) return false;
        degeler();
    }
    pasAnimation(animDebut);
    return true;
}

void Joueur::noyade() {
    remonte(histX[NB_HIST - 1], histY[NB_HIST - 1]);
}

void Joueur::chute() {
    Monde* monde = jeu->getMonde();
    const int zone = jeu->getZone();
    const int gauche = monde->regionValue(0), haut = monde->regionValue(1);
    // The first matching row wins. Minimums are included and maximums excluded, so rooms that
    // touch never both match; with no match the hero is hurt instead.
    for (const Chute& c : chutes()) {
        if (c.zone != zone || gauche < c.salleMin || gauche >= c.salleMax || haut < c.hautMin ||
            haut >= c.hautMax || x < c.xMin || x >= c.xMax)
            continue;
        // By default dx and dy are offsets from the hero; FIXE takes them as the landing itself,
        // and ENTREE uses the saved xSemi, ySemi.
        int cx = x + c.dx, cy = y + c.dy;
        if (c.arrivee == Arrivee::FIXE) {
            cx = c.dx;
            cy = c.dy;
        } else if (c.arrivee == Arrivee::ENTREE) {
            cx = xSemi;
            cy = ySemi;
        }
        Audio* audio = jeu->getAudio();
        if ((zone == 23 || zone == 24) && ((audio && audio->isSpecial()) || jaugeVisible())) {
            if (audio) audio->stopSpecial();
            jaugeOff();
        }
        // This replaces the row's landing: from x = 3000, y = 500 the hero arrives at 1720, 1460.
        if (zone == 25 && cx > 2560 && y < 960) {
            cx = x - 1280;
            cy = y + 960;
        }
        if (zone == ZONE_MORTE) {
            xDep = CHUTE_MORT_X;
            yDep = CHUTE_MORT_Y;
            dirDep = S;
            jeu->ecrit(TEXTE_MONDE_MORT);
        }
        cache = true;
        // A target of 0 means a landing in the current zone.
        monde->transitFull(c.cible ? c.cible : zone, cx, cy);
        return;
    }
    blesseChute();
}

// --------------------------------------------------------------- movement

void Joueur::glisser() {
    glisseDepuis(glisseDir, glisseAncien, xPrec, yPrec);
}

void Joueur::restoreEmpl() {
    // Once this chest is set, its start point replaces the stored one, including the one chute()
    // writes for this zone.
    if (jeu && jeu->getZone() == ZONE_MORTE && getCoffre(GROUPE_MORT, COFFRE_MORT)) {
        xDep = DEPART_MORT_X;
        yDep = DEPART_MORT_Y;
        dirDep = N;
    }
    x = xDep;
    y = yDep;
    direction = dirDep;
    invincible = 1;
    plouf = 0;
    recommenceZone();
}

void Joueur::recommenceZone() {
    jaugeOff();
    // Done before the null check, so a hero without a world still returns to idle.
    setTypeAnim(ANIM_IMMO);
    if (!jeu || !jeu->getMonde()) return;
    jeu->videListes();
    jeu->getMonde()->changeZone(jeu->getZone());
    jeu->testFin();
}

// Unlike restoreEmpl(), this refills life, counts the death and drops the life and magic boosts
// and the rabbit form.
void Joueur::revie() {
    Audio* audio = jeu ? jeu->getAudio() : nullptr;
    if (audio) audio->stopSpecial();
    visible();
    if (audio && avancement == AVANCEMENT_REVIE_SPECIALE && jeu->getZone() == ZONE_REVIE_SPECIALE)
        audio->playSpecial(1);
    x = xDep;
    y = yDep;
    direction = dirDep;
    vie = vieMax;
    mort = sature(mort + 1LL);
    invincible = 1;
    plouf = 0;
    boostVie = 0;
    boostMagie = 0;
    lapin = false;
    recommenceZone();
}

// ------------------------------------------------------------------ shots

void Joueur::tireFleche() {
    if (fleche <= 0) return;
    const Decalage d = departFleche(direction);
    tir(objets[0] == kNiveauArc ? kTirFlecheArc : kTirFlecheFort, direction, x + d.dx, y + d.dy,
        kVitesseTir);
    setFleche(sature(fleche - 1LL));
    son(kSonFleche);
}

void Joueur::geler() {
    // Freezing an already frozen hero restarts the countdown without adding a second block of ice.
    if (gel == 0) tir(kTirGlacon, N, x - 13, y - 6, 0);
    invincible = 0;
    gel = kGel;
    immo = true;
}

void Joueur::bigPlouf() {
    if (typeAnim == ANIM_NAGE || typeAnim == ANIM_NOYADE || typeAnim == ANIM_FLOTTE ||
        typeAnim == ANIM_TOUCHE)
        return;
    // plouf lets one splash through until something clears it, as both restarts do.
    if (plouf == 0) tir(kTirPlouf, direction, x, y, 0);
    plouf = 1;
    if (vie > 0) setTypeAnim(isDauphin() ? ANIM_FLOTTE : ANIM_NOYADE);
}

void Joueur::boit() {
    boisson(objet - 9);
}

void Joueur::joueChanson() {
    if (!jeu) return;
    Audio* audio = jeu->getAudio();
    for (int i = 0; i < NB_MELODIES; i++) {
        // Looked for before the chosen song is promoted below, so a song is played on the call
        // after the one that closes the text. The delays block: song 0 holds the game for 500 +
        // 3500 ms.
        if (melodie[i] != CHANSON_JOUEE) continue;
        const Chanson& c = CHANSONS[i];
        if (audio) audio->stopMusic();
        clockDelay(ATTENTE_CHANSON);
        son(c.son);
        clockDelay(c.duree);
        if (c.arme == 0) {
            if (jeu->isDehors() && jeu->getKeyboard()) {
                son(1);
                jeu->getKeyboard()->setMode(MODE_TELEPORT);
            }
        } else {
            jeu->testEpee(jeu->getPhg(0), jeu->getPhg(1), 320, 240, c.arme, 999, N);
        }
        if (audio) audio->replayMusic();
        melodie[i] = CHANSON_APPRISE;
        setTypeAnim(ANIM_IMMO);
        // Lifts the stop set when the song was promoted, unless a text is open and still needs it.
        if (!jeu->getText()) jeu->setStop(false);
        break;
    }
    for (int i = 0; i < NB_MELODIES; i++)
        if (melodie[i] == CHANSON_CHOISIE) {
            jeu->setText(false);
            jeu->setStop(true);
            melodie[i] = CHANSON_JOUEE;
            break;
        }
}
