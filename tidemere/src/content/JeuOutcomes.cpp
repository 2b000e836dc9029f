// What closing a dialogue does: Jeu::finTexte and the outcome of every text id.

#include "Jeu.h"

#include "Audio.h"
#include "Clock.h"
#include "EcransFront.h"
#include "Ennemi.h"
#include "Generique.h"
#include "IssueTexte.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Random.h"
#include "Statut.h"
#include "TexteMontants.h"

#include <algorithm>

namespace {

// As an effect's return value, this means the effect made no decision of its own, and issue then
// applies the ending written in the ISSUES row. Returned by issue itself, it goes on to
// termineIssue unchanged.
const Suite TABLE = {Fin::Table, 0};
// Unlike TABLE, this overrides the row's ending when an effect returns it, as text 199 does when
// the save fails.
const Suite DEFAUT = {Fin::Defaut, 0};
Suite ouvre(int t) {
    return {Fin::Ouvre, t};
}
Suite trouve(int t) {
    return {Fin::Trouve, t};
}

using Effet = Suite (*)(Jeu&, Joueur&);

// ---- small services

void stopSpecial(Jeu& j) {
    // The audio may be absent. The sound helpers then do nothing, so effects can call them without
    // a test.
    if (Audio* a = j.getAudio()) a->stopSpecial();
}
void stopMusique(Jeu& j) {
    if (Audio* a = j.getAudio()) a->stopMusic();
}
void special(Jeu& j, int id) {
    if (Audio* a = j.getAudio()) a->playSpecial(id);
}
void mode(Jeu& j, int m) {
    if (Keyboard* k = j.getKeyboard()) k->setMode(m);
}
// Story progress only rises through here, so closing an old text again cannot set the story back:
// with progress at 20, a call with 12 leaves 20.
void progres(Joueur& h, int n) {
    if (h.getAvancement() < n) h.setAvancement(n);
}
// Together with haut, this identifies the room within a zone. The tables below compare both values
// for exact equality, so their rows must hold the region's origin and not just a point inside the
// room.
int gauche(Jeu& j) {
    return j.getMonde()->regionValue(0);
}
int haut(Jeu& j) {
    return j.getMonde()->regionValue(1);
}
bool salle(Jeu& j, int x, int y) {
    return gauche(j) == x && haut(j) == y;
}
// The value is not just on or off: flag (15, 23) goes up to 3 and flag (15, 27) counts the steps
// of the opera.
void drapeau(Joueur& h, int g, int i, int v) {
    h.setCoffre(g, i, v);
}
void passage(Jeu& j, int tx, int ty, int kind) {
    j.getMonde()->passage(tx, ty, kind);
}

// Adds n to a purse's pending change (gems: to the count, unclamped).
void change(Joueur& h, Monnaie m, int n) {
    switch (m) {
    case Monnaie::Pieces:
        h.setBoostPiece(n);
        break;
    case Monnaie::Rubis:
        h.setBoostRubis(n);
        break;
    case Monnaie::Morkan:
        h.setBoostMorkan(n);
        break;
    case Monnaie::Gemmes:
        h.setGemme(h.getGemme() + n);
        break;
    // An offer without money reaches this case and leaves every purse alone.
    case Monnaie::Aucune:
        break;
    }
}
// n is the new capacity itself, not an increase. Gems have no capacity here, so Gemmes and Aucune
// are ignored.
void capaciteBourse(Joueur& h, Monnaie m, int n) {
    if (m == Monnaie::Pieces) h.setPieceMax(n);
    if (m == Monnaie::Rubis) h.setRubisMax(n);
    if (m == Monnaie::Morkan) h.setMorkanMax(n);
}

// A good first met counts from 0.
void bienPlus(Joueur& h, int g) {
    // A count can be below zero before the good is first met. Raising it to 0 before adding makes
    // -1 become 1, while 3 becomes 4 as usual.
    h.setTroc(g, std::max(h.getTroc(g), 0) + 1);
}

// Settles the offer shown under a YES id: the purse it raises first, so the
// price is clamped against the new capacity, then the money and goods asked,
// then the good given.
void regle(Joueur& h, int idPrix) {
    // An id without a price does nothing, so callers can pass their own text id without checking
    // that it has one.
    const Prix* p = prix(idPrix);
    if (!p) return;
    if (p->bourse != Monnaie::Aucune) capaciteBourse(h, p->bourse, p->capaciteBourse);
    change(h, p->monnaie, -p->montant);
    // Unused slots of the goods list hold a number of 0 and are skipped. The goods asked are
    // subtracted directly, while the good received goes through bienPlus.
    for (const Bien& b : p->biens)
        if (b.nombre > 0) h.setTroc(b.bien, h.getTroc(b.bien) - b.nombre);
    // A negative gain means that the offer gives no barter good. Whatever else it gives comes from
    // the caller.
    if (p->gain >= 0) bienPlus(h, p->gain);
}

// The node held by the game is the head of the list and not a character, so walks start at its
// successor. The result is null when there is no list or when it is empty. Enemies and objects are
// walked in the same way.
Pnj* premierPnj(Jeu& j) {
    return j.getPnj() ? j.getPnj()->getSuivant() : nullptr;
}
Pnj* premierPnjDe(Jeu& j, int kind) {
    for (Pnj* p = premierPnj(j); p; p = p->getSuivant())
        if (p->getId() == kind) return p;
    return nullptr;
}
Ennemi* premierEnnemi(Jeu& j) {
    return j.getEnnemi() ? j.getEnnemi()->getSuivant() : nullptr;
}
// Inactive enemies of the same kind are passed over, so null can mean that the enemy is present
// but no longer active.
Ennemi* premierActif(Jeu& j, int kind) {
    for (Ennemi* e = premierEnnemi(j); e; e = e->getSuivant())
        if (e->getEnnId() == kind && e->isActif()) return e;
    return nullptr;
}
// Objects are marked with a life of 0 and stay linked, so the loop can go on through their
// successors.
void retireObjets(Jeu& j, int type) {
    for (Objet* o = j.getObjet() ? j.getObjet()->getSuivant() : nullptr; o; o = o->getSuivant())
        if (o->getType() == type) o->setVie(0);
}
void flechesPleines(Joueur& h) {
    h.setFleche(h.getFlecheMax());
}
void bombesPleines(Joueur& h) {
    h.setBombe(h.getBombeMax());
}
void magiePleine(Joueur& h) {
    h.setMagie(h.getMagieMax());
}
// The defence is recomputed right after the tunic changes. The shop texts 400 and 403 do the same
// after raising object 34, and any new effect that touches defence needs the call too.
void tunique(Joueur& h, int n) {
    h.setTunique(n);
    h.calculDef();
}

// A change of zone behind a full wipe; writing another zone number first makes
// the wipe reload the target even when it is the zone already shown.
void recharge(Jeu& j, int pseudo, int zone, int x, int y, int dir) {
    j.setZone(pseudo);
    j.getMonde()->transitFull(zone, x, y, dir);
}
// Broke in the casino: back to its entrance, reloaded.
void expulse(Jeu& j, Joueur& h) {
    j.son(5);
    // 44 is only the number written ahead of the wipe. The destination is zone 58, at the hero's
    // stored start point.
    recharge(j, 44, 58, h.getXDep(), h.getYDep(), 0);
}
// Changes zone without the wipe that recharge uses. The four destination values are stored first
// because finZone, called last, acts on them.
void changeImmediat(Jeu& j, int zone, int x, int y, int dir) {
    mode(j, 0);
    j.setNewZone(zone);
    j.setNewX(x);
    j.setNewY(y);
    j.setNewDir(dir);
    j.finZone();
}

// The first four enemies drown (242, 247) or come back (243).
void noieQuatre(Jeu& j) {
    Ennemi* e = premierEnnemi(j);
    // n counts positions in the list, whether the enemy is alive or not, so noieQuatre and
    // revientQuatre act on the same four as long as the list order holds. A shorter list ends the
    // loop early.
    for (int n = 0; n < 4 && e; n++, e = e->getSuivant()) {
        // The life is tested before it is cleared, so an enemy already down gets no second
        // projectile. revientQuatre makes the opposite test for the same reason.
        if (e->getVie() != 0) j.ajouteProjectile(8, N, e->getX(), e->getY(), 0);
        e->setVie(0);
    }
}
void revientQuatre(Jeu& j) {
    Ennemi* e = premierEnnemi(j);
    for (int n = 0; n < 4 && e; n++, e = e->getSuivant()) {
        if (e->getVie() == 0) j.ajouteProjectile(8, N, e->getX(), e->getY(), 0);
        e->setVie(1);
    }
}

// ---- story progress

struct Progres {
    int id;
    int avancement;
};
// These texts do nothing but advance the story. Texts that also open a passage or move the hero,
// such as 319 or 341, call progres from their own ISSUES row instead.
const Progres PROGRES[] = {
    {44, 1},    {320, 12},  {338, 14},  {339, 20},  {340, 32}, {527, 16},  {537, 15},
    {539, 17},  {543, 19},  {638, 29},  {762, 39},  {806, 40}, {980, 41},  {1006, 2},
    {1008, 3},  {1013, 4},  {1019, 5},  {1020, 6},  {1028, 9}, {1061, 26}, {1063, 28},
    {1070, 25}, {1073, 27}, {1099, 43}, {1109, 44},
};

// ---- dungeon keys

struct CleSalle {
    int zone;
    int gauche;
    int haut; // -1 any
    int drapeau;
};
// Rooms that share a left edge are told apart by haut: in zone 48 at 960, the values 0, 480 and
// 960 lead to flags 9, 13 and 12. cle applies each matching row without stopping at the first, so
// rows of one zone should not overlap.
const CleSalle CLES[] = {
    {46, 960, -1, 17},   {46, 2880, -1, 18}, {46, 4160, -1, 19}, {46, 4800, -1, 20},
    {46, 3200, -1, 21},  {47, 2560, -1, 10}, {47, 3200, -1, 11}, {47, 3840, -1, 12},
    {47, 5120, -1, 13},  {47, 5440, -1, 14}, {47, 4480, -1, 16}, {48, 3200, -1, 8},
    {48, 960, 0, 9},     {48, 2880, -1, 10}, {48, 1280, -1, 11}, {48, 960, 960, 12},
    {48, 960, 480, 13},  {49, 1600, -1, 1},  {49, 1280, -1, 2},  {49, 960, -1, 3},
    {49, 3200, -1, 4},   {50, 1280, -1, 6},  {50, 2240, -1, 7},  {50, 4480, 480, 8},
    {50, 4480, 1200, 9}, {51, 1600, -1, 4},  {51, 3520, -1, 5},  {51, 4160, -1, 6},
    {52, 1280, -1, 5},   {52, 2560, -1, 6},  {52, 2240, -1, 7},  {52, 3200, -1, 8},
    {53, 0, -1, 5},      {53, 960, -1, 6},   {53, 1600, -1, 7},  {53, 2240, -1, 8},
    {54, 320, 0, 10},    {54, 320, 240, 11}, {54, 960, -1, 12},  {54, 1600, 240, 13},
    {54, 1600, 960, 14}, {54, 1920, -1, 15}, {54, 2240, -1, 16}, {54, 3520, -1, 17},
    {54, 3840, -1, 18},  {55, 640, -1, 1},   {55, 960, -1, 2},   {55, 1280, -1, 3},
    {55, 1600, -1, 4},   {56, 0, -1, 4},     {56, 1600, -1, 5},  {56, 2880, -1, 6},
    {57, 2880, -1, 1},   {57, 640, -1, 2},   {57, 1280, -1, 3},  {58, 320, -1, 1},
    {58, 640, -1, 2},    {58, 1280, -1, 3},  {58, 1600, -1, 4},  {58, 1920, -1, 5},
    {59, 960, -1, 1},    {59, 2240, -1, 2},  {60, -1, -1, 1},
};

// Zones 46 to 60 become dungeons 0 to 14. Texts 942 to 944 set key slots 0 to 2 to 1, while 945
// adds one to slot 3 and flags the room. For example, 945 in zone 47 at left edge 2560 gives d =
// 1, one more key in slot 3 and flag (1, 10).
Suite cle(Jeu& j, Joueur& h, int id) {
    const int zone = j.getZone(), d = zone - 46;
    const bool donjon = zone >= 46 && zone <= 60;
    if (id < 945) {
        if (donjon) h.setCle(d, id - 942, 1);
        return DEFAUT;
    }
    // Zone 155 lies outside the dungeon range. There, text 945 advances the story and gives no
    // key, so this test has to come before the one that leaves.
    if (zone == 155) {
        progres(h, 23);
        return DEFAUT;
    }
    if (!donjon) return DEFAUT;
    // Slot 3 is a count, since a dungeon can give several of these keys. The other slots are
    // simply set to 1.
    h.setCle(d, 3, h.getCle(d, 3) + 1);
    for (const CleSalle& c : CLES)
        if (c.zone == zone && (c.gauche < 0 || c.gauche == gauche(j)) &&
            (c.haut < 0 || c.haut == haut(j)))
            drapeau(h, d, c.drapeau, 1);
    return DEFAUT;
}

// ---- trade chains

struct Etape {
    int objet;
    int etape;
    int id;
    int trouve; // 0: no found text, the default step
    // Runs before the object changes stage. Its returned Suite is ignored, because the ending of a
    // chain step comes from the trouve column.
    Effet extra;
};
Suite animUn(Jeu& j, Joueur&) {
    if (Pnj* p = premierPnj(j)) p->setAnimmax(1);
    return TABLE;
}
// Objects 17 to 20 are four separate chains, and etape is the stage the object takes when the text
// closes. The stage 10 rows also give a reward of their own: objects 21, 22 and 23, and bottle
// slot 3 for chain 20.
const Etape CHAINES[] = {
    {17, 2, 301, 303, animUn},
    {17, 3, 723, 725, nullptr},
    {17, 4, 683, 684, nullptr},
    {17, 5, 861, 863, nullptr},
    {17, 6, 910, 912,
     [](Jeu& j, Joueur&) {
         if (Pnj* p = premierPnj(j)) p->setImmo(false);
         return TABLE;
     }},
    {17, 7, 831, 0, nullptr},
    {17, 10, 571, 573,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(21, 1);
         return TABLE;
     }},
    {18, 2, 508, 510, nullptr},
    {18, 3, 242, 244,
     [](Jeu& j, Joueur&) {
         noieQuatre(j);
         return TABLE;
     }},
    {18, 4, 730, 732, nullptr},
    {18, 5, 311, 313, animUn},
    {18, 6, 825, 827, nullptr},
    {18, 7, 616, 618, nullptr},
    {18, 10, 578, 579,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(22, 1);
         return TABLE;
     }},
    {19, 2, 898, 900, nullptr},
    {19, 3, 292, 294, nullptr},
    {19, 4, 736, 738, nullptr},
    {19, 5, 1087, 1089,
     [](Jeu& j, Joueur&) {
         j.getMonde()->setMap(62, 5, 6290);
         j.getMonde()->setMap(63, 5, 6291);
         return TABLE;
     }},
    {19, 6, 918, 920, nullptr},
    {19, 7, 206, 208, nullptr},
    {19, 8, 890, 892, nullptr},
    {19, 10, 583, 584,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(23, 1);
         return TABLE;
     }},
    {20, 2, 453, 455, nullptr},
    {20, 3, 109, 111,
     [](Jeu& j, Joueur&) {
         if (Pnj* p = premierPnjDe(j, 9)) p->setDirection(N);
         return TABLE;
     }},
    {20, 4, 182, 184,
     [](Jeu& j, Joueur&) {
         if (Pnj* p = premierPnjDe(j, 9)) p->setDirection(S);
         return TABLE;
     }},
    {20, 5, 690, 692, nullptr},
    {20, 6, 782, 784, nullptr},
    {20, 7, 1076, 1077, nullptr},
    {20, 10, 588, 392,
     [](Jeu&, Joueur& h) {
         h.setBouteille(3, 1);
         return TABLE;
     }},
};

// ---- fishing and songs

struct Poisson {
    int de, a;    // ids
    int decalage; // fish kind = id - decalage
    int vie;
};
// The ranges include both ends and must not overlap. Text 24 gives fish 24 - 9 = 15 and 8 life,
// while text 23 gives fish 14 and leaves life alone because its vie is 0.
const Poisson POISSONS[] = {{9, 22, 9, 4}, {23, 23, 9, 0}, {24, 33, 9, 8}, {34, 38, 9, 16}};

// The fisherman's haggling: the closing text and the YES page that showed its fee.
struct Inscription {
    int id;
    int idPrix; // 0: free
};
// All five endings give object 15 at level 1 and show found text 477. Only the fee differs, and it
// is read from the page in idPrix: closing 463 pays what 461 showed.
const Inscription INSCRIPTIONS[] = {{463, 461}, {466, 464}, {469, 467}, {472, 470}, {475, 0}};

struct Chanson {
    int id;
    int melodie; // -1: do not play
};
const Chanson CHANSONS[] = {
    {47, -1}, {49, -1}, {52, -1}, {56, -1}, {58, -1}, {60, -1}, {63, -1},
    {66, -1}, {48, 0},  {50, 0},  {53, 0},  {61, 0},  {51, 1},  {54, 1},
    {57, 1},  {64, 1},  {55, 2},  {59, 2},  {62, 2},  {65, 2},
};

// The melody steles of text 902.
struct Stele {
    int zone;
    int melodie;
    int son;
    // Upper limit of the wait while the melody sounds. A key press ends it sooner.
    Uint32 duree;
    int trouve;
};
const Stele STELES[] = {{151, 0, 40, 3500, 903}, {152, 1, 41, 8500, 904}, {153, 2, 42, 7500, 905}};

// Plays the melody of the stele in the current zone and teaches it the first time. The call blocks
// until the melody has been heard or a key is pressed. A zone without a stele closes the text in
// the default way.
Suite stele(Jeu& j, Joueur& h) {
    for (const Stele& s : STELES) {
        if (s.zone != j.getZone()) continue;
        // The zone's music is stopped before the melody and started again after it, so the two do
        // not overlap.
        stopMusique(j);
        clockDelay(500);
        j.son(s.son);
        if (Keyboard* k = j.getKeyboard()) k->attendEntreeOuTemps(s.duree);
        if (Audio* a = j.getAudio()) {
            a->stopSound();
            a->replayMusic();
        }
        // This test comes after the playing, so a known melody can be heard again but shows no
        // second found text.
        if (h.hasMelodie(s.melodie)) return DEFAUT;
        h.setMelodie(s.melodie, 1);
        return trouve(s.trouve);
    }
    return DEFAUT;
}

// ---- barter, shops and money

// Trades and purse upgrades: the price and goods are those of the offer's YES page.
struct Marche {
    int id;
    int trouve;
    Effet extra; // what is received besides a barter good
};
// Returns TABLE so that a row's lambda fits in one expression and still leaves the ending to the
// row.
Suite gemme(Joueur& h, int n) {
    h.trouveGemme(n);
    return TABLE;
}
// The id of a row is also the id of its price, which issue passes to regle. A row added here
// without a matching price would hand over its extra for nothing.
const Marche MARCHES[] = {
    {77, 79, nullptr},
    {80, 3,
     [](Jeu& j, Joueur& h) {
         // The same offer stands in two zones, each with its own heart entry. In any other zone
         // the price is settled and no entry is set.
         if (j.getZone() == 18) h.setCoeur(14);
         if (j.getZone() == 3) h.setCoeur(15);
         return TABLE;
     }},
    {83, 85, nullptr},
    {86, 88, nullptr},
    {89, 91, nullptr},
    {92, 94, nullptr},
    {96, 98, nullptr},
    {99, 101, nullptr},
    {102, 104, nullptr},
    {126, 128,
     [](Jeu& j, Joueur& h) {
         // The character of kind 7 is removed through the head of the list, and one of kind 53 is
         // then put in with the same text id, 126. The new one is added even if no character of
         // kind 7 was found.
         if (Pnj* p = premierPnjDe(j, 7)) j.getPnj()->enleve(p);
         j.ajoutePnj(53, 520, 485, 126, S);
         h.trouveObjet(24, 1);
         // The pearl only ends the rabbit form: setLapin makes a hero who is not one into one.
         if (h.isLapin()) h.setLapin(false);
         return TABLE;
     }},
    {129, 131, nullptr},
    {132, 134, nullptr},
    {135, 137, nullptr},
    {138, 140, nullptr},
    {141, 143,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(2, 1);
         bombesPleines(h);
         return TABLE;
     }},
    {144, 146, nullptr},
    {147, 149, nullptr},
    {150, 152, nullptr},
    {159, 161, nullptr},
    {162, 164, nullptr},
    {165, 167, nullptr},
    {168, 170, nullptr},
    {171, 98, nullptr},
    {215, 217, nullptr},
    {218, 170, nullptr},
    {220, 149, nullptr},
    {222, 101, nullptr},
    {228, 39, [](Jeu&, Joueur& h) { return gemme(h, 91); }},
    {230, 39, [](Jeu&, Joueur& h) { return gemme(h, 92); }},
    {232, 39, [](Jeu&, Joueur& h) { return gemme(h, 93); }},
    {234, 94, nullptr},
    {265, 267,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(10, 1);
         return TABLE;
     }},
    {268, 270, nullptr},
    {271, 104, nullptr},
    {273, 152, nullptr},
    {278, 280, nullptr},
    {281, 149, nullptr},
    {383, 280, nullptr},
};

// Goods a chest or a gift gives in a few zones only; the flag keeps the chest open.
struct Cadeau {
    int id;
    int zone;
    int bien;
    int drapeau; // in group 15
};
const Cadeau CADEAUX[] = {
    {101, 57, RIZ, 29},    {101, 87, RIZ, 15},    {101, 96, RIZ, 18},     {101, 140, RIZ, 25},
    {104, 57, OLIVES, 30}, {104, 87, OLIVES, 16}, {104, 96, OLIVES, 19},  {152, 83, EPICES, 13},
    {152, 88, EPICES, 17}, {152, 96, EPICES, 20}, {152, 104, EPICES, 21}, {152, 140, EPICES, 24},
};

// Texts 101, 104 and 152 also close trades whose good comes from regle, so only the listed zones
// add one here. Text 104 in zone 87, for example, adds one OLIVES and sets flag (15, 16); in a
// zone without a row it adds nothing.
Suite cadeau(Jeu& j, Joueur& h, int id) {
    for (const Cadeau& c : CADEAUX)
        if (c.id == id && c.zone == j.getZone()) {
            bienPlus(h, c.bien);
            drapeau(h, 15, c.drapeau, 1);
        }
    return TABLE;
}

// The three shops: what each purchase gives.
Suite fleches(Jeu& j, Joueur& h) {
    h.setFleche(h.getFleche() + 10);
    j.son(13);
    return TABLE;
}
Suite bombes(Jeu& j, Joueur& h) {
    h.setBombe(h.getBombe() + 5);
    j.son(13);
    return TABLE;
}
Suite coeur(Jeu& j, Joueur& h) {
    // The life is compared before the bonus is requested, so sound 15 is played only for a hero
    // who was already full.
    if (h.getVie() == h.getVieMax()) j.son(15);
    h.setBoostVie(2);
    return TABLE;
}
Suite petiteFiole(Jeu& j, Joueur& h) {
    // The gain is a share of the maximum, in whole numbers. With a maximum of 64, the small flask
    // gives 8 and the large one 16.
    h.setBoostMagie(h.getMagieMax() / 8);
    j.son(13);
    return TABLE;
}
Suite grandeFiole(Jeu& j, Joueur& h) {
    j.son(h.getMagie() < h.getMagieMax() ? 37 : 13);
    h.setBoostMagie(h.getMagieMax() / 4);
    return TABLE;
}
struct Achat {
    int id;
    Effet effet;
};
// Each effect stands under three ids, one for each shop, because the price is looked up by the id
// of the text.
const Achat ACHATS[] = {
    {368, fleches},     {641, fleches},     {750, fleches},     {370, bombes},
    {643, bombes},      {752, bombes},      {376, coeur},       {645, coeur},
    {754, coeur},       {378, petiteFiole}, {647, petiteFiole}, {756, petiteFiole},
    {380, grandeFiole}, {649, grandeFiole}, {758, grandeFiole},
};

// A bottle slot holds 0 while it is not owned, 1 when it is empty and a higher number for its
// contents. contenu is therefore written straight into the slot and must never be 0 or 1.
struct Potion {
    int id;
    int contenu;
    int trouve;
};
const Potion POTIONS[] = {{413, 2, 417}, {415, 3, 418}, {447, 4, 419}, {678, 2, 417},
                          {680, 3, 418}, {767, 2, 417}, {769, 3, 418}};

// Purses raised for free.
struct Bourse {
    int id;
    Monnaie monnaie;
    int capacite;
    int trouve; // 0: the default step
};
const Bourse BOURSES[] = {{694, Monnaie::Morkan, 99, 695},
                          {771, Monnaie::Pieces, 99, 772},
                          {1012, Monnaie::Rubis, 99, 0}};

// vend is the currency the hero hands over and achete the one he receives. Both must agree with
// change, which decides how the amounts are computed.
struct Banque {
    int id;
    Change change;
    Monnaie vend;
    Monnaie achete;
};
const Banque BANQUES[] = {
    {558, Change::MorkanEnRubis, Monnaie::Morkan, Monnaie::Rubis},
    {563, Change::PiecesEnRubis, Monnaie::Pieces, Monnaie::Rubis},
    {602, Change::RubisEnMorkan, Monnaie::Rubis, Monnaie::Morkan},
    {607, Change::PiecesEnMorkan, Monnaie::Pieces, Monnaie::Morkan},
    {703, Change::RubisEnPieces, Monnaie::Rubis, Monnaie::Pieces},
    {708, Change::MorkanEnPieces, Monnaie::Morkan, Monnaie::Pieces},
};

// Plain payments whose figure the text's own words give.
struct Paiement {
    int id;
    Monnaie monnaie;
    int montant; // negative: received
    int ouvre;   // 0: the default step
};
// Texts that settle the offer another page showed (the figure is that page's).
struct Reglement {
    int id;
    int idPrix;
    int ouvre; // 0: the default step
};
// The first row settles its own price and then opens 791, whose closing sets flag (15, 23). The
// second settles the price shown by page 1120.
const Reglement REGLEMENTS[] = {{789, 789, 791}, {1124, 1120, 0}};
// issue negates the amount before applying it, so the -5 of text 673 becomes a gain of 5.
const Paiement PAIEMENTS[] = {
    {153, Monnaie::Morkan, 5, 0},
    {454, Monnaie::Rubis, 10, 0},
    {456, Monnaie::Rubis, 10, 0},
    {673, Monnaie::Morkan, -5, 0},
};
const int MORKAN_TASSE = 25; // what a cup paid brings
// The fees the casino's pages show: paid by the text that follows the YES.
int montantPrix(int id) {
    const Prix* p = prix(id);
    return p ? p->montant : 0;
}

// Gem-shop wares: the counter cell and the type of the ware shown on it.
struct Etal {
    int cx, cy;
    int type;
};
// A ware exists twice, as an object on display and as the content of its counter cell. Both have
// to be cleared, or the half left behind would outlive the sale.
void videEtal(Jeu& j, const Etal& e) {
    retireObjets(j, e.type);
    j.getMonde()->setContenu(e.cx, e.cy, 0);
}
const Etal DETECTEUR = {14, 6, 19}, BOUTEILLE = {5, 6, 20}, FORCE = {8, 6, 21},
           DEFENSE = {11, 6, 22};

// Strength (item 33) and defence (item 34) rise by one; at level 2 the ware is sold out.
int niveauPlus(Jeu& j, Joueur& h, int objet, const Etal& e) {
    // hasObjet returns the level here, not just yes or no. The first purchase gives 0 + 1 = 1 and
    // the ware stays on the counter; the second gives 2 and empties it.
    const int niveau = h.hasObjet(objet) + 1;
    h.trouveObjet(objet, niveau);
    if (niveau == 2) videEtal(j, e);
    return niveau;
}

// A bottle bought: the first one empty fills, the second sells the ware out.
void bouteilleAchetee(Jeu& j, Joueur& h, int idPrix) {
    // Anything other than 0 in the first slot means that bottle is owned, full or empty, so the
    // purchase goes to the second slot. The new bottle starts at 1, which is empty.
    if (h.hasBouteille(0) != 0) {
        h.setBouteille(1, 1);
        videEtal(j, BOUTEILLE);
    } else {
        h.setBouteille(0, 1);
    }
    regle(h, idPrix);
}

// ---- chest lottery

Suite loterie(Jeu& j, Joueur& h) {
    Monde* m = j.getMonde();
    const int n = lotoPrix(h);
    const int mise = lotoMise(h);
    // The chests form a grid of three by three, 32 pixels apart. For k = 5, the column is 2 and
    // the row is 1, which gives x = 160 and y = 128.
    auto px = [](int k) { return 96 + 32 * (k % 3); };
    auto py = [](int k) { return 96 + 32 * (k / 3); };
    // This reset must come before the draw, which takes a cell with any content as already used.
    for (int k = 0; k < 9; k++)
        m->setValeur(px(k), py(k), 303, -1, 1, 0);
    for (int p = 0; p < n; p++) {
        // r is a rank among the cells still free, so a drawn cell is never hit twice. With cell 0
        // taken and r = 2, cells 1 and 2 use up the rank and the prize lands in cell 3. n must not
        // exceed 9, since a tenth prize would divide by zero.
        int r = randomDraw() % (9 - p);
        for (int k = 0; k < 9; k++) {
            if (m->contenuValue(px(k), py(k)) != 0) continue;
            if (r-- > 0) continue;
            // Only the first prize can be 3, and only while heart entry 28 is not yet owned. The
            // other prizes are 39.
            const int prix = (p == 0 && !h.getCoeur(28)) ? 3 : 39;
            // setContenu takes cells of 16 pixels, whereas contenuValue takes pixels, hence the
            // division: 96 becomes 6.
            m->setContenu(px(k) / 16, py(k) / 16, prix);
            break;
        }
    }
    h.setBoostRubis(-mise);
    if (Pnj* keeper = premierPnj(j)) keeper->setMessage(436);
    return ouvre(375);
}

// ---- casino and quiz

int etatCasino(Joueur& h) {
    return h.getCoffre(12, 13);
}
// Keeps the first die found for each of the faces 3, 1 and 0 and throws the others again. With 3,
// 3 and 1 on the table, the first 3 and the 1 stay and the second 3 is thrown again.
void relanceDes(Jeu& j) {
    bool pris[3] = {false, false, false};
    for (Ennemi* e = premierEnnemi(j); e; e = e->getSuivant()) {
        if (e->getEnnId() != 125 || !e->isActif()) continue;
        const int face = e->getSpecial(1);
        const int fente = face == 3 ? 0 : face == 1 ? 1 : face == 0 ? 2 : -1;
        if (fente < 0 || pris[fente]) {
            e->reactiveDes();
        } else {
            pris[fente] = true;
        }
    }
}

// Handles one answer. Ids go by fours from 1156, so a remainder of 0 is a right answer and 1 a
// wrong one: 1160 is right and 1161 is wrong. Both kinds count in flag (12, 14), and the quiz goes
// on through page 1153.
Suite quiz(Jeu& j, Joueur& h, int id) {
    h.setCoffre(12, 14, h.getCoffre(12, 14) + 1);
    if ((id - 1156) % 4 == 0) {
        Ennemi* maitre = premierActif(j, 127);
        if (!maitre) return DEFAUT;
        // The life of enemy 127 counts the right answers still needed. The last one is left to
        // text 1314, whose own effect sets the life to 0 and gives the object.
        if (maitre->getVie() == 1) return ouvre(1314);
        maitre->setVie(maitre->getVie() - 1);
        if (maitre->getVie() > 0) return ouvre(1153);
        j.donneObjet(maitre);
        return DEFAUT;
    }
    // The counter is the price of a wrong answer and is charged before it rises: with 10 shown,
    // this mistake costs 10 and the next one 20.
    h.setBoostMorkan(-h.getCompteur());
    h.setCompteur(h.getCompteur() + 10);
    // Tested after the penalty, so a hero left with nothing is sent out instead of getting another
    // question.
    if (disponible(h, Monnaie::Morkan) >= 1) return ouvre(1153);
    expulse(j, h);
    stopSpecial(j);
    if (Statut* s = j.getStatut()) s->setJauge(false);
    return {Fin::Reste, 0};
}

// ---- world events

struct Cristal {
    int zone;
    int cristal;
};
// Zones without a row give no crystal. Zone 137 is handled in the effect of text 198 itself, since
// it also stops the music and reloads the zone.
const Cristal CRISTAUX[] = {{6, 4}, {8, 0}, {9, 6}, {12, 1}, {15, 5}, {75, 2}};

// The opera: each step opens its passage only after the one before.
struct Opera {
    int id;
    int depuis;
    int tx, ty, kind; // tx -1: no passage
};
// depuis is the value flag (15, 27) must have for the text to count. Text 870 works only at 2,
// then writes 3 and opens its passage; read at any other moment, it changes nothing.
const Opera OPERA[] = {
    {867, 0, 20, 36, 1},  {869, 1, 100, 21, 1},  {870, 2, 80, 36, 1},    {872, 3, 40, 21, 1},
    {873, 4, 100, 36, 1}, {875, 5, 20, 21, 1},   {877, 6, 80, 21, 1},    {878, 7, 40, 36, 1},
    {879, 8, -1, 0, 0},   {881, 9, 160, 21, 11}, {883, 10, 149, 30, 10}, {885, 11, 209, 15, 10},
};

// The hunt of zone 60: the passage of each room and its flag in group 14.
struct Chasse {
    int gauche;
    int haut; // -1 any
    int tx, ty;
    int drapeau;
};
// The first matching row wins, so the row for 960 with haut 240 must stay ahead of the row for 960
// that accepts any height. In the other order, flag 12 would never be set.
const Chasse CHASSE[] = {
    {0, -1, 9, 90, 9},     {320, -1, 29, 90, 10},  {640, -1, 49, 90, 11},   {960, 240, 69, 15, 12},
    {960, -1, 69, 90, 13}, {1280, -1, 89, 90, 14}, {1920, -1, 129, 90, 15},
};

// Found-item texts of pendants, key and gemstones, which ask to save.
const int SAUVEGARDE_APRES[] = {948, 949, 950, 962, 965, 967, 969, 971};

Suite quitte(Jeu& j) {
    retourAuLogo(j);
    return {Fin::Ferme, 0};
}

// ---- the outcomes with effects of their own

struct Issue {
    int id;
    Effet effet;
    Fin fin;
    int texte;
};

const Issue ISSUES[] = {
    // Items and equipment.
    {316, [](Jeu&, Joueur& h) { h.setEpee(1); return TABLE; }, Fin::Defaut, 0},
    {324, [](Jeu&, Joueur& h) { h.trouveObjet(11, 1); return TABLE; }, Fin::Trouve, 325},
    {325, nullptr, Fin::Ouvre, 330},
    {327, [](Jeu&, Joueur& h) { h.setEpee(2); return TABLE; }, Fin::Trouve, 328},
    {328,
     [](Jeu& j, Joueur& h) {
         // The effect puts up the next text itself, so the row ends with Reste and names no text.
         j.ecrit(329);
         h.setImmo(true);
         return TABLE;
     },
     Fin::Reste, 0},
    {331, [](Jeu&, Joueur& h) { h.setBouclier(2); return TABLE; }, Fin::Trouve, 332},
    {333,
     [](Jeu&, Joueur& h) {
         // The bonus is exactly the missing life, which heals completely: at 6 out of 10 it asks
         // for 4.
         h.setBoostVie(h.getVieMax() - h.getVie());
         return TABLE;
     },
     Fin::Defaut, 0},
    {360, [](Jeu&, Joueur& h) { h.setMagieMax(64); return TABLE; }, Fin::Trouve, 361},
    {485, [](Jeu&, Joueur& h) { h.trouveObjet(28, 1); return TABLE; }, Fin::Defaut, 0},
    {633, [](Jeu&, Joueur& h) { h.trouveObjet(1, 1); return TABLE; }, Fin::Trouve, 634},
    {742, [](Jeu&, Joueur& h) { h.setEpee(0); return TABLE; }, Fin::Ouvre, 744},
    {746, [](Jeu&, Joueur& h) { h.setEpee(3); return TABLE; }, Fin::Trouve, 747},
    {760, [](Jeu&, Joueur& h) { h.trouveObjet(9, 1); return TABLE; }, Fin::Defaut, 0},
    {815, [](Jeu&, Joueur& h) { return gemme(h, 178); }, Fin::Trouve, 39},
    {856, [](Jeu&, Joueur& h) { return gemme(h, 182); }, Fin::Trouve, 39},
    {947,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(0, 2);
         flechesPleines(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {951, [](Jeu&, Joueur& h) { h.trouveObjet(8, 1); return TABLE; }, Fin::Defaut, 0},
    {955,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(5, 1);
         magiePleine(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {956, [](Jeu&, Joueur& h) { h.trouveObjet(7, 1); return TABLE; }, Fin::Defaut, 0},
    {961, [](Jeu&, Joueur& h) { tunique(h, 2); return TABLE; }, Fin::Defaut, 0},
    {963, [](Jeu&, Joueur& h) { h.trouveObjet(6, 1); return TABLE; }, Fin::Ouvre, 199},
    {964, [](Jeu&, Joueur& h) { h.trouveObjet(8, 2); return TABLE; }, Fin::Defaut, 0},
    {966,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(0, 5);
         flechesPleines(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {968,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(4, 1);
         magiePleine(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {970,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(3, 1);
         magiePleine(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {972, [](Jeu&, Joueur& h) { h.setBouclier(3); return TABLE; }, Fin::Defaut, 0},
    {998,
     [](Jeu& j, Joueur& h) {
         // Several texts follow one another from here: 998 shows 999, 999 shows 1000, and 1000
         // opens 1001, which starts the move to zone 19. Each item is given when the text before
         // its successor closes.
         j.trouve(999);
         h.setEpee(5);
         return TABLE;
     },
     Fin::Reste, 0},
    {999,
     [](Jeu& j, Joueur& h) {
         j.trouve(1000);
         h.trouveObjet(26, 1);
         return TABLE;
     },
     Fin::Reste, 0},
    {1000, nullptr, Fin::Ouvre, 1001},
    {1011, [](Jeu&, Joueur& h) { h.setBouclier(1); return TABLE; }, Fin::Defaut, 0},
    {1048,
     [](Jeu&, Joueur& h) {
         h.setIvre();
         h.setBoostVie(2);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1080, [](Jeu&, Joueur& h) { h.trouveObjet(13, 1); return TABLE; }, Fin::Defaut, 0},
    {1091, [](Jeu&, Joueur& h) { tunique(h, 3); return TABLE; }, Fin::Defaut, 0},
    {1093, [](Jeu&, Joueur& h) { h.trouveObjet(26, 2); return TABLE; }, Fin::Ouvre, 1094},
    {1316, [](Jeu&, Joueur& h) { h.setBouclier(4); return TABLE; }, Fin::Defaut, 0},
    {1321, [](Jeu&, Joueur& h) { tunique(h, 4); return TABLE; }, Fin::Defaut, 0},
    {1342, [](Jeu&, Joueur& h) { h.trouveObjet(14, 1); return TABLE; }, Fin::Defaut, 0},
    // Chain items given away without a new stage.
    {428, [](Jeu&, Joueur& h) { drapeau(h, 15, 14, 1); return TABLE; }, Fin::Trouve, 430},
    {836, [](Jeu&, Joueur& h) { drapeau(h, 15, 26, 1); return TABLE; }, Fin::Trouve, 838},
    // Fishing.
    {488, [](Jeu&, Joueur& h) { h.trouveObjet(15, 2); return TABLE; }, Fin::Trouve, 489},
    {491, [](Jeu&, Joueur& h) { h.setBouteille(2, 1); return TABLE; }, Fin::Trouve, 392},
    {493, [](Jeu&, Joueur& h) { h.trouveObjet(15, 3); return TABLE; }, Fin::Trouve, 494},
    {496, [](Jeu&, Joueur& h) { h.setCoeur(27); return TABLE; }, Fin::Trouve, 3},
    {498, [](Jeu&, Joueur& h) { h.trouveObjet(28, 2); return TABLE; }, Fin::Trouve, 499},
    {902, stele, Fin::Table, 0},
    // Goods received without a trade.
    {101,
     [](Jeu& j, Joueur& h) { return j.getZone() == 90 ? trouve(104) : cadeau(j, h, 101); },
     Fin::Defaut, 0},
    {104, [](Jeu& j, Joueur& h) { return cadeau(j, h, 104); }, Fin::Defaut, 0},
    {152, [](Jeu& j, Joueur& h) { return cadeau(j, h, 152); }, Fin::Defaut, 0},
    {280, [](Jeu& j, Joueur&) { return j.getZone() == 84 ? ouvre(382) : TABLE; }, Fin::Defaut,
     0},
    {334,
     [](Jeu& j, Joueur& h) {
         h.setTroc(RIZ, h.getTroc(RIZ) + 10);
         // The gift is given wherever the text closes, but only the one in zone 66 has a flag to
         // record it. Texts 335 and 336 work the same way with their own goods and flags.
         if (j.getZone() == 66) drapeau(h, 15, 7, 1);
         return TABLE;
     },
     Fin::Defaut, 0},
    {335,
     [](Jeu& j, Joueur& h) {
         h.setTroc(EPICES, h.getTroc(EPICES) + 10);
         if (j.getZone() == 66) drapeau(h, 15, 8, 1);
         return TABLE;
     },
     Fin::Defaut, 0},
    {336,
     [](Jeu& j, Joueur& h) {
         h.setTroc(OLIVES, h.getTroc(OLIVES) + 10);
         if (j.getZone() == 66) drapeau(h, 15, 9, 1);
         return TABLE;
     },
     Fin::Defaut, 0},
    {349, [](Jeu&, Joueur& h) { bienPlus(h, JAUGE); return TABLE; }, Fin::Defaut, 0},
    {443,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(29, 1);
         // Both goods are given at once but shown by two found texts: 101 comes next, and in zone
         // 90 closing it leads to 104. cadeau has no row for zone 90, so neither text adds a good
         // again.
         h.setTroc(RIZ, 1);
         h.setTroc(OLIVES, 1);
         return TABLE;
     },
     Fin::Trouve, 101},
    {533,
     [](Jeu&, Joueur& h) {
         // Progress doubles as the guard: once it is 18, closing the text again no longer takes a
         // GIVRE.
         if (h.getAvancement() <= 17) {
             h.setAvancement(18);
             h.setTroc(GIVRE, h.getTroc(GIVRE) - 1);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {622, [](Jeu&, Joueur& h) { bienPlus(h, POIVRE); return TABLE; }, Fin::Trouve, 623},
    {1058, [](Jeu&, Joueur& h) { bienPlus(h, NOYAU); return TABLE; }, Fin::Defaut, 0},
    // The gem shop.
    {387,
     [](Jeu& j, Joueur& h) {
         videEtal(j, DETECTEUR);
         h.trouveObjet(27, 1);
         regle(h, 387);
         return TABLE;
     },
     Fin::Trouve, 389},
    {390, [](Jeu& j, Joueur& h) { bouteilleAchetee(j, h, 390); return TABLE; }, Fin::Trouve, 392},
    {393, [](Jeu& j, Joueur& h) { bouteilleAchetee(j, h, 393); return TABLE; }, Fin::Trouve, 392},
    {395, [](Jeu& j, Joueur& h) { niveauPlus(j, h, 33, FORCE); regle(h, 395); return TABLE; },
     Fin::Trouve, 397},
    {398, [](Jeu& j, Joueur& h) { niveauPlus(j, h, 33, FORCE); regle(h, 398); return TABLE; },
     Fin::Trouve, 397},
    {400,
     [](Jeu& j, Joueur& h) {
         niveauPlus(j, h, 34, DEFENSE);
         regle(h, 400);
         h.calculDef();
         return TABLE;
     },
     Fin::Trouve, 402},
    {403,
     [](Jeu& j, Joueur& h) {
         niveauPlus(j, h, 34, DEFENSE);
         regle(h, 403);
         h.calculDef();
         return TABLE;
     },
     Fin::Trouve, 402},
    // Bounty, coffee house, rewards and payments.
    {592, [](Jeu&, Joueur& h) { h.trouveObjet(12, 1); return TABLE; }, Fin::Ouvre, 593},
    {593, [](Jeu&, Joueur& h) { h.paye(); return TABLE; }, Fin::Defaut, 0},
    {654,
     [](Jeu&, Joueur& h) {
         // -1 is the state before the first cup. Calling payeCafe at once brings the cups drunk
         // and the cups paid into agreement, the pair that texts 655 to 671 compare.
         if (h.getCafe() == -1) {
             h.boostCafe();
             h.payeCafe();
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {672, [](Jeu&, Joueur& h) { return gemme(h, 173); }, Fin::Trouve, 39},
    {351,
     [](Jeu&, Joueur& h) {
         regle(h, 351);
         // 354 raises the arrows and 355 the bombs. A hero without object 2, or with a bomb
         // capacity of 30, gets arrows; one who can already carry 70 arrows gets bombs; otherwise
         // a draw of 0 or 1 decides. The price has been settled by then.
         if (h.getBombeMax() == 30 || !h.hasObjet(2)) return ouvre(354);
         if (h.getFlecheMax() == 70) return ouvre(355);
         return ouvre(354 + randomDraw() % 2);
     },
     Fin::Table, 0},
    {354,
     [](Jeu&, Joueur& h) {
         // The capacity has to rise before the refill, which reads it: from 30, the maximum
         // becomes 35 and the hero then holds 35.
         h.setFlecheMax(h.getFlecheMax() + 5);
         flechesPleines(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {355,
     [](Jeu&, Joueur& h) {
         h.setBombeMax(h.getBombeMax() + 2);
         bombesPleines(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {356,
     [](Jeu&, Joueur& h) {
         regle(h, 356);
         // 358 gives object 31 and 359 gives object 32, so owning one leads to the other. With
         // neither, chance decides.
         if (h.hasObjet(32)) return ouvre(358);
         if (h.hasObjet(31)) return ouvre(359);
         return ouvre(358 + randomDraw() % 2);
     },
     Fin::Table, 0},
    {358,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(31, 1);
         flechesPleines(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {359,
     [](Jeu&, Joueur& h) {
         h.trouveObjet(32, 1);
         bombesPleines(h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {253,
     [](Jeu&, Joueur& h) {
         // Owning object 30 blocks the whole step, so the price shown by page 251 is taken only
         // once.
         if (!h.hasObjet(30)) {
             regle(h, 251);
             h.trouveObjet(30, 1);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    // The chest lottery and the casino.
    {433, loterie, Fin::Table, 0},
    {1117,
     [](Jeu& j, Joueur& h) {
         h.setBoostMorkan(-montantPrix(1114));
         j.son(20);
         passage(j, 69, 90, 0);
         h.setCompteurVisible(true);
         h.setCompteur(10);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1126,
     [](Jeu& j, Joueur& h) {
         h.setBoostMorkan(-montantPrix(1126));
         // One text serves several games, told apart by room. This room starts a timer and leaves
         // flag (12, 13) untouched.
         if (salle(j, 320, 0)) {
             h.setTempsVisible(true);
             h.initTimeC();
             return TABLE;
         }
         drapeau(h, 12, 13, 1);
         // These two rooms need only the flag. In the others, active enemies of kinds 124 and 125
         // also change behaviour.
         if (salle(j, 0, 1200) || salle(j, 1280, 240)) return TABLE;
         for (Ennemi* e = premierEnnemi(j); e; e = e->getSuivant())
             if ((e->getEnnId() == 124 || e->getEnnId() == 125) && e->isActif()) e->setTypeIA(4);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1129,
     [](Jeu& j, Joueur& h) {
         // The flag is subtracted from 2, so a state of 0 brings 2 Morkan and a state of 1 brings
         // 1.
         if (salle(j, 1280, 240)) h.setBoostMorkan(2 - etatCasino(h));
         // The reward is a key text, and the key itself is given by cle when that text closes. The
         // room decides between 942, 943 and 945.
         if (salle(j, 0, 1200)) return trouve(942);
         if (salle(j, 1920, 1200)) return trouve(943);
         h.setTempsVisible(false);
         return trouve(945);
     },
     Fin::Table, 0},
    {1130,
     [](Jeu& j, Joueur& h) {
         if (disponible(h, Monnaie::Morkan) <= 0) expulse(j, h);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1132,
     [](Jeu& j, Joueur& h) {
         h.setBoostMorkan(-montantPrix(1132));
         drapeau(h, 12, 13, 1);
         // Comes after the state is set back to 1, so the new throw starts as a fresh turn.
         relanceDes(j);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1141,
     [](Jeu&, Joueur& h) {
         drapeau(h, 12, 13, 1);
         h.setImmo(true);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1142,
     [](Jeu&, Joueur& h) {
         drapeau(h, 12, 13, 6);
         h.setImmo(true);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1314,
     [](Jeu& j, Joueur&) {
         // Nothing happens when enemy 127 is no longer active, so its object is not given a second
         // time.
         if (Ennemi* e = premierActif(j, 127)) {
             e->setVie(0);
             j.donneObjet(e);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {1315,
     [](Jeu& j, Joueur&) {
         if (Ennemi* e = premierActif(j, 127)) {
             e->setVie(0);
             j.donneObjet(e);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    // World and character events.
    {191,
     [](Jeu& j, Joueur& h) {
         Pnj* p = premierPnj(j);
         // The count stops at two characters, and the test on p covers a shorter list.
         for (int n = 0; n < 2 && p; n++, p = p->getSuivant())
             p->setMessage(193);
         regle(h, 191);
         drapeau(h, 15, 1, 1);
         return TABLE;
     },
     Fin::Defaut, 0},
    {194,
     [](Jeu& j, Joueur& h) {
         drapeau(h, 15, 2, 1);
         // The number written first is what a fade that falls back restores.
         j.setZone(3);
         // The hero's own coordinates are passed on, so he arrives in zone 4 at the spot where he
         // stood in zone 3.
         j.getMonde()->transitTemps(4, h.getX(), h.getY(), -1);
         return TABLE;
     },
     Fin::Defaut, 0},
    {198,
     [](Jeu& j, Joueur& h) {
         if (j.getZone() == 137) {
             h.setCristal(3);
             stopSpecial(j);
             stopMusique(j);
             recharge(j, 136, 137, 152, 1160, 0);
             // Needed to replace the row's default ending, which applies in the other zones.
             return Suite{Fin::Reste, 0};
         }
         for (const Cristal& c : CRISTAUX)
             if (c.zone == j.getZone()) h.setCristal(c.cristal);
         return TABLE;
     },
     Fin::Defaut, 0},
    {243, [](Jeu& j, Joueur&) { revientQuatre(j); return TABLE; }, Fin::Defaut, 0},
    {247, [](Jeu& j, Joueur&) { noieQuatre(j); return TABLE; }, Fin::Defaut, 0},
    {319,
     [](Jeu& j, Joueur& h) {
         progres(h, 11);
         // Runs only with sword 2, in epoch 1 and up to progress 20. Setting progress to 21 closes
         // the condition, so the passages do not open twice through this text.
         if (h.getEpee() == 2 && j.getEpoque() == 1 && h.getAvancement() <= 20) {
             j.son(9);
             passage(j, 9, 6, 0);
             passage(j, 9, 3, 1);
             if (Pnj* p = premierPnj(j)) p->setDirection(N);
             h.setAvancement(21);
             j.ajouteProjectile(26, N, 152, 104, 0);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {322,
     [](Jeu& j, Joueur&) {
         if (Pnj* p = premierPnj(j)) p->setDirection(S);
         return TABLE;
     },
     Fin::Ouvre, 323},
    {341,
     [](Jeu& j, Joueur& h) {
         progres(h, 33);
         recharge(j, 17, 18, h.getX(), h.getY(), 0);
         return TABLE;
     },
     Fin::Defaut, 0},
    {343,
     [](Jeu& j, Joueur& h) {
         // Tested by hand instead of through progres because the sound and the passage belong to
         // the first closing only. Text 1022 is built in the same way.
         if (h.getAvancement() <= 29) {
             h.setAvancement(30);
             j.son(9);
             passage(j, 9, 3, 1);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {348,
     [](Jeu& j, Joueur& h) {
         progres(h, 35);
         passage(j, 9, 3, 10);
         return TABLE;
     },
     Fin::Defaut, 0},
    {445,
     [](Jeu& j, Joueur& h) {
         h.setTroc(ROUAGE, 0);
         j.permuteBloc(1);
         j.son(39);
         return TABLE;
     },
     Fin::Defaut, 0},
    {718, [](Jeu&, Joueur& h) { drapeau(h, 15, 22, 1); return TABLE; }, Fin::Defaut, 0},
    {791, [](Jeu&, Joueur& h) { drapeau(h, 15, 23, 1); return TABLE; }, Fin::Defaut, 0},
    {792, [](Jeu&, Joueur& h) { drapeau(h, 15, 23, 2); return TABLE; }, Fin::Defaut, 0},
    {793,
     [](Jeu&, Joueur& h) {
         // Texts 791, 792 and 793 write 1, 2 and 3 to the same flag. Only this last one moves the
         // story on.
         drapeau(h, 15, 23, 3);
         progres(h, 38);
         return TABLE;
     },
     Fin::Defaut, 0},
    {923,
     [](Jeu& j, Joueur& h) {
         drapeau(h, 15, 28, 1);
         if (Pnj* p = premierPnjDe(j, 90)) p->setVie(0);
         passage(j, 60, 19, 4);
         return TABLE;
     },
     Fin::Defaut, 0},
    {926,
     [](Jeu& j, Joueur& h) {
         drapeau(h, 15, 28, 2);
         j.son(5);
         // Holds the game still after the sound, before the special music stops and the characters
         // of kinds 90 and 101 go.
         clockDelay(1500);
         stopSpecial(j);
         for (Pnj* p = premierPnj(j); p; p = p->getSuivant())
             if (p->getId() == 90 || p->getId() == 101) p->setVie(0);
         return TABLE;
     },
     Fin::Defaut, 0},
    {938,
     [](Jeu& j, Joueur&) {
         // Without audio, the special music counts as not playing and the row's ending applies.
         return j.getAudio() && j.getAudio()->isSpecial() ? ouvre(1352) : TABLE;
     },
     Fin::Defaut, 0},
    {982,
     [](Jeu& j, Joueur& h) {
         if (Pnj* p = premierPnj(j)) p->setDirection(N);
         h.setImmo(true);
         j.setStop(true);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1001,
     [](Jeu& j, Joueur&) {
         j.son(5);
         j.getMonde()->transitFull(19, 632, 728, -1);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1003, [](Jeu&, Joueur& h) { progres(h, 42); return TABLE; }, Fin::Ouvre, 199},
    {1022,
     [](Jeu& j, Joueur& h) {
         if (h.getAvancement() <= 6) {
             h.setAvancement(7);
             j.son(20);
             passage(j, 100, 171, 1);
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {1030,
     [](Jeu& j, Joueur& h) {
         progres(h, 10);
         j.son(9);
         passage(j, 109, 165, 4);
         return TABLE;
     },
     Fin::Ouvre, 1031},
    {1081,
     [](Jeu& j, Joueur& h) {
         progres(h, 36);
         changeImmediat(j, 57, 1112, 408, N);
         return TABLE;
     },
     Fin::Ouvre, 1082},
    {1084,
     [](Jeu& j, Joueur& h) {
         progres(h, 37);
         changeImmediat(j, 9, 824, 680, N);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1098, [](Jeu&, Joueur& h) { h.setImmo(true); return TABLE; }, Fin::Defaut, 0},
    {1332,
     [](Jeu& j, Joueur& h) {
         // The passage opens, with its sound, only while this spot still shows motif 6729, so a
         // later reading does not repeat it.
         if (j.getMonde()->motifValue(1104, 2160) == 6729) {
             j.son(20);
             passage(j, 69, 135, 0);
         }
         // The counters are cleared only when the display first appears. Closing the text again
         // during the count keeps the figures reached.
         if (!h.isCompteurVisible()) {
             h.setCompteurVisible(true);
             h.setCompteur(0);
             h.setCompteurEnn(0);
             h.razCompteurType();
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {1335,
     [](Jeu& j, Joueur& h) {
         j.son(20);
         for (const Chasse& c : CHASSE) {
             if (c.gauche != gauche(j) || (c.haut >= 0 && c.haut != haut(j))) continue;
             passage(j, c.tx, c.ty, 0);
             drapeau(h, 14, c.drapeau, 1);
             break;
         }
         return TABLE;
     },
     Fin::Defaut, 0},
    {1345,
     [](Jeu& j, Joueur&) {
         special(j, 29);
         if (Statut* s = j.getStatut()) s->setJauge(true);
         if (Pnj* p = premierPnj(j)) p->setVie(0);
         if (Ennemi* e = premierEnnemi(j)) e->transforme();
         return TABLE;
     },
     Fin::Defaut, 0},
    // Saving, mode changes and the ending.
    // "Game saved." only when it was.
    {199, [](Jeu&, Joueur& h) { return h.save() ? TABLE : DEFAUT; }, Fin::Ouvre, 201},
    {960,
     [](Jeu&, Joueur& h) {
         // The flag limits the offer to save to the first closing. Later ones take the row's
         // default ending.
         if (h.getCoffre(3, 29) != 0) return TABLE;
         drapeau(h, 3, 29, 1);
         return ouvre(199);
     },
     Fin::Defaut, 0},
    {422,
     [](Jeu& j, Joueur& h) {
         if (!h.save()) return DEFAUT; // stay in play: the progress is not lost
         return quitte(j);
     },
     Fin::Table, 0},
    {423, [](Jeu& j, Joueur&) { return quitte(j); }, Fin::Table, 0},
    {1110,
     [](Jeu& j, Joueur&) {
         special(j, 5);
         mode(j, 11);
         j.ecrit(1111, false, true, 0, 0, 322, 240);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1111,
     [](Jeu& j, Joueur& h) {
         stopSpecial(j);
         stopMusique(j);
         if (Generique* g = j.getGenerique()) g->initScore();
         // The zone, the full life and the start point are all written before the save, so that
         // the saved state includes them.
         j.setZone(79);
         h.setVie(h.getVieMax());
         h.setXDep(152);
         h.setYDep(72);
         h.setDirDep(S);
         h.save();
         mode(j, 14);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1348,
     [](Jeu& j, Joueur&) {
         j.getMonde()->transitFull(57, 1112, 408, -1);
         special(j, 5);
         return TABLE;
     },
     Fin::Reste, 0},
    {1358,
     [](Jeu& j, Joueur&) {
         mode(j, 11);
         j.ecrit(1359, false, true, 0, 0, 322, 240);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1360,
     [](Jeu& j, Joueur&) {
         if (Generique* g = j.getGenerique()) g->initImageFin();
         mode(j, 28);
         return TABLE;
     },
     Fin::Defaut, 0},
    {1365, nullptr, Fin::Ferme, 0},
    {1366, nullptr, Fin::Ferme, 0},
};

// The array size is deduced, so no table needs an end marker. Any row type works if it has a
// member called id. The first match wins, and an unknown id gives null.
template <class T, size_t N> const T* cherche(const T (&table)[N], int id) {
    for (const T& t : table)
        if (t.id == id) return &t;
    return nullptr;
}

// The outcome of a text id; Fin::Table when it has none.
Suite issue(Jeu& j, Joueur& h, int id) {
    if (const Progres* p = cherche(PROGRES, id)) {
        progres(h, p->avancement);
        return DEFAUT;
    }
    if (id >= 942 && id <= 945) return cle(j, h, id);
    if (const Etape* e = cherche(CHAINES, id)) {
        if (e->extra) e->extra(j, h);
        h.trouveObjet(e->objet, e->etape);
        // Text 831 is the one chain step with no found text, so it closes in the default way.
        return e->trouve ? trouve(e->trouve) : DEFAUT;
    }
    for (const Poisson& p : POISSONS)
        if (id >= p.de && id <= p.a) {
            h.setPoisson(id - p.decalage);
            if (p.vie) h.setBoostVie(p.vie);
            return DEFAUT;
        }
    if (const Inscription* i = cherche(INSCRIPTIONS, id)) {
        if (i->idPrix) regle(h, i->idPrix);
        h.trouveObjet(15, 1);
        return trouve(477);
    }
    if (const Chanson* c = cherche(CHANSONS, id)) {
        if (c->melodie < 0) {
            h.setTypeAnim(0);
            return DEFAUT;
        }
        h.setMelodie(c->melodie, 2);
        return {Fin::Reste, 0};
    }
    if (const Marche* m = cherche(MARCHES, id)) {
        // The extra runs before the price is settled, and its return value is dropped: the ending
        // comes from the trouve column. Purchases go the other way round and pay first.
        if (m->extra) m->extra(j, h);
        regle(h, id);
        return trouve(m->trouve);
    }
    if (const Achat* a = cherche(ACHATS, id)) {
        regle(h, id);
        a->effet(j, h);
        return ouvre(375);
    }
    if (const Potion* p = cherche(POTIONS, id)) {
        // Only the first empty bottle is filled. Without the break, the others would receive the
        // potion too.
        for (int b = 0; b < 4; b++)
            if (h.hasBouteille(b) == 1) {
                h.setBouteille(b, p->contenu);
                break;
            }
        regle(h, id);
        return trouve(p->trouve);
    }
    if (const Bourse* b = cherche(BOURSES, id)) {
        capaciteBourse(h, b->monnaie, b->capacite);
        return b->trouve ? trouve(b->trouve) : DEFAUT;
    }
    if (const Banque* b = cherche(BANQUES, id)) {
        // Both amounts are computed before either purse changes, so they rest on the same state.
        // For text 558, Morkan go out and Rubis come in.
        const Echange e = echange(h, b->change);
        change(h, b->achete, e.recoit);
        change(h, b->vend, -e.donne);
        return DEFAUT;
    }
    if (const Reglement* r = cherche(REGLEMENTS, id)) {
        regle(h, r->idPrix);
        return r->ouvre ? ouvre(r->ouvre) : DEFAUT;
    }
    if (const Paiement* p = cherche(PAIEMENTS, id)) {
        change(h, p->monnaie, -p->montant);
        return p->ouvre ? ouvre(p->ouvre) : DEFAUT;
    }
    if (id >= 655 && id <= 671) {
        // A cup is paid for once. After payeCafe the two counts agree, so another text of this
        // range brings nothing until a new cup is drunk.
        if (h.getCafe() != h.getCafePaye()) {
            h.setBoostMorkan(MORKAN_TASSE);
            h.payeCafe();
        }
        return DEFAUT;
    }
    // Each question's right and wrong reactions; its two options chain on.
    if (id >= 1156 && id <= 1313 && (id - 1156) % 4 < 2) return quiz(j, h, id);
    for (int t : SAUVEGARDE_APRES)
        if (t == id) return ouvre(199);
    if (const Opera* o = cherche(OPERA, id)) {
        // A text read out of turn still closes normally, but the opera does not advance.
        if (h.getCoffre(15, 27) != o->depuis) return DEFAUT;
        drapeau(h, 15, 27, o->depuis + 1);
        // Step 879 has no passage. It moves the start point of the first character instead, and
        // the flag has already advanced even if that character is absent.
        if (o->tx < 0) {
            if (Pnj* p = premierPnj(j)) {
                p->setXDep(3352);
                p->setYDep(64);
            }
            return DEFAUT;
        }
        j.son(20);
        passage(j, o->tx, o->ty, o->kind);
        return DEFAUT;
    }
    if (const Issue* i = cherche(ISSUES, id)) {
        const Suite s = i->effet ? i->effet(j, h) : TABLE;
        // For text 199, a successful save returns TABLE and becomes the row's ending, which opens
        // 201. A failed save returns DEFAUT, which is kept as it is.
        return s.fin == Fin::Table ? Suite{i->fin, i->texte} : s;
    }
    return TABLE;
}

} // namespace

// Entry point when a text closes: finds the outcome of the id, then lets termineIssue carry it out
// and passes its result back. Without a hero, no effect runs and TABLE is used.
int Jeu::finTexte(int id) {
    // Cleared before the outcome runs, because the outcome may itself show another found item, as
    // 998 does.
    if (joueur) joueur->setTrouve(0);
    Suite s = TABLE;
    // The bounds are the lowest and highest ids the tables know, 9 for the first fish and 1366 for
    // the last ISSUES row. A text added outside them needs the range widened, or its row is never
    // looked up.
    if (joueur && id >= 9 && id <= 1366) s = issue(*this, *joueur, id);
    return termineIssue(*this, s);
}
