// What closing a dialogue does: Jeu::finTexte and the outcome of every text id.
// The outcomes that take money are in JeuOutcomesBoutiques.cpp.

#include "JeuOutcomes.h"

#include "Audio.h"
#include "Clock.h"
#include "EcransFront.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Pnj.h"
#include "SalleDeCle.h"
#include "Statut.h"

namespace {

const int kPremierDonjon = 15;
const int kSonTrouve = 19, kSonTeleporte = 5;
const int kTexteSauve = 199, kTexteSauvegarde = 406;

void special(Jeu& j, int id) {
    if (Audio* a = j.getAudio()) a->playSpecial(id);
}
// The n-th character of the zone, 1 the first.
Pnj* personnage(Jeu& j, int n) {
    Pnj* p = j.getPnj();
    for (int k = 0; k < n && p; k++)
        p = p->getSuivant();
    return p;
}
// The story moves forward only: a step that would take it back is left out.
bool avance(Joueur& h, int a) {
    if (h.getAvancement() >= a) return false;
    h.setAvancement(a);
    return true;
}

// ---- items given

enum class Plein { Rien, Fleches, Bombes, Magie };
struct Don {
    int id;
    int objet, niveau; // inventory entry and its level
    Plein plein;       // what it fills up as well
    Suite suite;
};
const Don kDons[] = {
    {7, 10, 1, Plein::Rien, DEFAUT},                 // running boots
    {145, 2, 1, Plein::Bombes, trouve(146)},         // the bomb bag given
    {147, 8, 1, Plein::Rien, DEFAUT},                // gloves
    {151, 0, 2, Plein::Fleches, ouvre(kTexteSauve)}, // bow
    {156, 6, 1, Plein::Rien, DEFAUT},                // hammer
    {157, 1, 1, Plein::Rien, ouvre(kTexteSauve)},    // grapple
    {165, 7, 1, Plein::Rien, DEFAUT},                // flippers
    {175, 3, 1, Plein::Rien, DEFAUT},                // fire rod
    {179, 4, 1, Plein::Rien, DEFAUT},                // ice rod
    {183, 14, 2, Plein::Rien, DEFAUT},               // the demon sealed in the mask
    {194, 0, 5, Plein::Rien, ouvre(kTexteSauve)},    // the great bow
    {230, 5, 1, Plein::Magie, DEFAUT},               // lantern
    {231, 14, 1, Plein::Rien, DEFAUT},               // the mask
    {240, 8, 2, Plein::Rien, DEFAUT},                // golden gloves
};

Suite donne(Joueur& h, const Don& d) {
    h.trouveObjet(d.objet, d.niveau);
    if (d.plein == Plein::Fleches) h.setFleche(h.getFlecheMax());
    if (d.plein == Plein::Bombes) h.setBombe(h.getBombeMax());
    if (d.plein == Plein::Magie) h.setMagie(h.getMagieMax());
    return d.suite;
}

bool don(Jeu&, Joueur& h, int id, Suite& s) {
    const Don* d = ligne(kDons, id);
    if (!d) return false;
    s = donne(h, *d);
    return true;
}

// The empty bottles: which of the three each zone's finder fills.
struct BouteilleVide {
    int zone;
    int bouteille;
};
const BouteilleVide kBouteillesVides[] = {{3, 0}, {53, 1}, {41, 2}};
const int kTexteBouteille = 46, kVide = 1;

bool bouteille(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteBouteille) return false;
    for (const BouteilleVide& b : kBouteillesVides)
        if (b.zone == j.getZone()) h.setBouteille(b.bouteille, kVide);
    s = DEFAUT;
    return true;
}

// ---- sword and shield

enum class Piece { Epee, Bouclier };
struct Equipement {
    int id;
    Piece piece;
    int niveau;
    Suite suite;
};
const Equipement kEquipements[] = {
    {131, Piece::Epee, 1, DEFAUT},     // a sword
    {260, Piece::Epee, 2, ouvre(261)}, // the legendary sword
    {180, Piece::Bouclier, 3, DEFAUT}, // the new shield
    {225, Piece::Bouclier, 1, DEFAUT}, // a shield
};

bool equipement(Jeu&, Joueur& h, int id, Suite& s) {
    const Equipement* e = ligne(kEquipements, id);
    if (!e) return false;
    if (e->piece == Piece::Epee)
        h.setEpee(e->niveau);
    else
        h.setBouclier(e->niveau);
    s = e->suite;
    return true;
}

// The mails: the flag of the chest they lie in, by zone.
struct Cotte {
    int id;
    int tunique;
};
const Cotte kCottes[] = {{166, 2}, {167, 3}};
struct CoffreCotte {
    int zone; // 0: any other
    int groupe, drapeau;
};
const CoffreCotte kCoffresCottes[] = {{26, 11, 25}, {0, 7, 21}};

bool cotte(Jeu& j, Joueur& h, int id, Suite& s) {
    const Cotte* c = ligne(kCottes, id);
    if (!c) return false;
    for (const CoffreCotte& f : kCoffresCottes)
        if (f.zone == j.getZone() || f.zone == 0) {
            h.setCoffre(f.groupe, f.drapeau, 1);
            break;
        }
    h.setTunique(c->tunique);
    s = DEFAUT;
    return true;
}

// The sages strengthen the sword; each one's flag by his zone.
struct Sage {
    int zone;
    int groupe, drapeau;
};
const Sage kSages[] = {{24, 9, 24}, {25, 10, 21}, {23, 8, 19}};
const int kTexteSage = 176, kTexteEpeeRenforcee = 177;

bool sage(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteSage) return false;
    h.setEpee(h.getEpee() + 1);
    for (const Sage& g : kSages)
        if (g.zone == j.getZone()) h.setCoffre(g.groupe, g.drapeau, 1);
    s = trouve(kTexteEpeeRenforcee);
    return true;
}

// ---- story progress

const int kToutesZones = 0;
struct Etape {
    int id;
    int zone; // kToutesZones: any
    int de;   // -1: whatever it was (but never backwards)
    int a;
};
// Every row of an id applies, in this order: text 50 in zone 55 takes 8 to 11.
const Etape kEtapes[] = {
    {47, kToutesZones, 3, 4},
    {49, kToutesZones, 4, 5},
    {50, kToutesZones, 5, 6},
    {50, kToutesZones, 8, 9},
    {50, 55, 9, 11},
    {50, 55, 10, 11},
    {152, kToutesZones, 64, 65},
    {154, kToutesZones, 13, 14},
    {170, kToutesZones, -1, 63},
    {171, kToutesZones, -1, 64},
    {193, kToutesZones, -1, 67},
    {250, kToutesZones, 1, 2},
    {282, kToutesZones, 68, 69},
    {306, kToutesZones, 6, 7},
    {346, kToutesZones, 11, 12},
    {354, kToutesZones, 12, 13},
    {385, kToutesZones, 65, 66},
    {392, kToutesZones, -1, 68},
};

bool etape(Jeu& j, Joueur& h, int id, Suite& s) {
    bool vu = false;
    for (const Etape& e : kEtapes) {
        if (e.id != id) continue;
        vu = true;
        if (e.zone != kToutesZones && e.zone != j.getZone()) continue;
        if (e.de < 0)
            avance(h, e.a);
        else if (h.getAvancement() == e.de)
            h.setAvancement(e.a);
    }
    if (vu) s = DEFAUT;
    return vu;
}

// ---- dungeon keys: counted in the dungeon's own row only

struct Cle {
    int id;
    int k; // 0 map, 1 compass, 2 boss key, 3 small keys
};
const Cle kCles[] = {{132, 0}, {133, 1}, {134, 2}, {135, 3}};

// The chest of each small key, by the room it stands in (left and top edges,
// kToutes for any) and, in rooms with two, by the hero's side of a line:
// x from xMin up to (not including) xFin, the same for y.
const int kToutes = -1, kLoin = 1 << 20;
struct Cote {
    int xMin, xFin, yMin, yFin;
};
const Cote kSalle = {-kLoin, kLoin, -kLoin, kLoin};
struct CoffreCle {
    int zone;
    int gauche, haut;
    Cote cote;
    int drapeau; // in the dungeon's row
};
const CoffreCle kCoffresCles[] = {
    {15, 960, kToutes, kSalle, 8},
    {15, 2560, kToutes, kSalle, 9},
    {15, 320, kToutes, kSalle, 10},
    {15, 2880, kToutes, kSalle, 11},
    {16, 2560, kToutes, kSalle, 25},
    {16, 2880, 240, kSalle, 26},
    {16, 2880, 720, kSalle, 27},
    {17, 640, kToutes, kSalle, 17},
    {17, 1280, kToutes, kSalle, 18},
    {17, 2240, kToutes, kSalle, 19},
    {17, 2880, kToutes, kSalle, 20},
    {18, 1600, kToutes, kSalle, 24},
    {18, 1920, kToutes, kSalle, 25},
    {18, 2560, kToutes, kSalle, 26},
    {18, 3200, kToutes, kSalle, 27},
    {18, 3520, 720, kSalle, 28},
    {18, 4480, 0, kSalle, 29},
    {18, 4480, 720, kSalle, 30},
    {18, 3520, 480, kSalle, 31},
    {19, 0, kToutes, kSalle, 14},
    {19, 2240, kToutes, kSalle, 15},
    {19, 2560, kToutes, kSalle, 16},
    {19, 2880, kToutes, kSalle, 17},
    {19, 1600, kToutes, kSalle, 18},
    {20, 0, 1200, kSalle, 2},
    {21, 1280, kToutes, kSalle, 18},
    {21, 1600, kToutes, kSalle, 19},
    {21, 1920, kToutes, {-kLoin, 2240, -kLoin, kLoin}, 20},
    {21, 1920, kToutes, {2240, kLoin, -kLoin, 480}, 21},
    {21, 1920, kToutes, {2240, kLoin, 480, kLoin}, 22},
    {21, 3200, kToutes, kSalle, 23},
    {21, 3840, kToutes, kSalle, 24},
    {22, 0, kToutes, kSalle, 15},
    {22, 1280, kToutes, kSalle, 16},
    {22, 1600, kToutes, kSalle, 17},
    {22, 2240, kToutes, kSalle, 18},
    {22, kToutes, 1200, kSalle, 19},
    {22, kToutes, 0, kSalle, 20},
    {23, 1600, kToutes, kSalle, 15},
    {23, 4160, kToutes, kSalle, 17},
    {23, 5440, kToutes, kSalle, 18},
    {24, 0, kToutes, kSalle, 19},
    {24, 1280, kToutes, kSalle, 20},
    {24, 2240, kToutes, kSalle, 21},
    {24, 2560, kToutes, kSalle, 22},
    {24, 1600, kToutes, kSalle, 23},
    {25, 1920, kToutes, {-kLoin, 2080, -kLoin, kLoin}, 15},
    {25, 1920, kToutes, {2080, kLoin, -kLoin, kLoin}, 16},
    {25, kToutes, 960, kSalle, 17},
    {25, kToutes, 1200, kSalle, 18},
    {25, 3520, kToutes, kSalle, 19},
    {26, 0, kToutes, kSalle, 19},
    {26, kToutes, 0, kSalle, 20},
    {26, kToutes, 1200, kSalle, 21},
    {26, 1920, kToutes, kSalle, 22},
    {26, 5120, kToutes, kSalle, 23},
    {27, kToutes, 960, kSalle, 12},
    {27, kToutes, 1920, kSalle, 13},
    {27, 320, kToutes, kSalle, 14},
    {27, 2240, kToutes, kSalle, 15},
    {28, 960, kToutes, kSalle, 7},
    {28, kToutes, 480, kSalle, 9},
};

} // namespace

bool salleDeCle(int zone, int drapeau, SalleDeCle& s) {
    for (const CoffreCle& c : kCoffresCles)
        if (c.zone == zone && c.drapeau == drapeau) {
            s = {c.gauche, c.haut, c.cote.xMin, c.cote.xFin, c.cote.yMin, c.cote.yFin};
            return true;
        }
    return false;
}

namespace {

bool tient(const CoffreCle& c, int gauche, int haut, int x, int y) {
    return (c.gauche == kToutes || c.gauche == gauche) && (c.haut == kToutes || c.haut == haut) &&
           x >= c.cote.xMin && x < c.cote.xFin && y >= c.cote.yMin && y < c.cote.yFin;
}

bool cle(Jeu& j, Joueur& h, int id, Suite& s) {
    const Cle* c = ligne(kCles, id);
    if (!c) return false;
    s = DEFAUT;
    const int d = gardeCle(j, h, kPremierDonjon, c->k);
    if (d < 0) return true;
    Monde* m = j.getMonde();
    const int gauche = m->regionValue(0), haut = m->regionValue(1);
    for (const CoffreCle& f : kCoffresCles)
        if (f.zone == j.getZone() && tient(f, gauche, haut, h.getX(), h.getY()))
            h.setCoffre(d, f.drapeau, 1);
    return true;
}

// ---- songs: chosen on the instrument, and taught

struct Chanson {
    int id;
    int melodie; // -1: the answer not to play
};
const Chanson kChansons[] = {
    {16, -1}, {18, -1}, {21, -1}, {25, -1}, {27, -1}, {29, -1}, {32, -1},
    {35, -1}, {17, 0},  {19, 0},  {22, 0},  {30, 0},  {20, 1},  {23, 1},
    {26, 1},  {33, 1},  {24, 2},  {28, 2},  {31, 2},  {34, 2},
};
// The flight song is refused during the battle of zone 9.
const int kZoneBataille = 9, kAvancementBataille = 67, kTexteBataille = 155;
const int kChantVol = 0, kMelodieChoisie = 2, kMelodieApprise = 1;

bool chanson(Jeu& j, Joueur& h, int id, Suite& s) {
    const Chanson* c = ligne(kChansons, id);
    if (!c) return false;
    if (c->melodie < 0) {
        h.setTypeAnim(0);
        s = DEFAUT;
    } else if (c->melodie == kChantVol && j.getZone() == kZoneBataille &&
               h.getAvancement() == kAvancementBataille) {
        h.setTypeAnim(0);
        s = ouvre(kTexteBataille);
    } else {
        h.setMelodie(c->melodie, kMelodieChoisie);
        s = RESTE; // the flute's animation closes the box and plays it
    }
    return true;
}

struct Lecon {
    int id;
    int melodie;
    int son;
    Uint32 duree; // the tune's length, ms
    int trouve;
};
const Lecon kLecons[] = {
    {356, 1, 41, 6500, 357},
    {377, 2, 42, 12000, 378},
    {388, 0, 40, 3500, 390},
};
const Uint32 kAvantLecon = 500;

// The whole tune inside the frame: nothing drawn, no key read.
bool lecon(Jeu& j, Joueur& h, int id, Suite& s) {
    const Lecon* l = ligne(kLecons, id);
    if (!l) return false;
    h.setMelodie(l->melodie, kMelodieApprise);
    Audio* a = j.getAudio();
    if (a) a->stopMusic();
    clockDelay(kAvantLecon);
    j.son(l->son);
    clockDelay(l->duree);
    if (a) a->replayMusic();
    j.son(kSonTrouve);
    s = trouve(l->trouve);
    return true;
}

// ---- the encyclopedia keeper

const int kLivre = 12;
const int kTexteDette = 291, kTexteRevivent = 294, kTexteRares = 296;
const int kRares[] = {19, 24, 35};

// What is owed for the monsters beaten, when anything is.
Suite dette(Jeu&, Joueur& h) {
    return h.getSolde() >= 1 ? ouvre(kTexteDette) : DEFAUT;
}
Suite gardien(Jeu& j, Joueur& h) {
    if (h.getEpee() <= 1 || h.hasObjet(kLivre) != 1) return dette(j, h);
    h.trouveObjet(kLivre, 2);
    return ouvre(kTexteRevivent);
}
Suite rares(Jeu& j, Joueur& h) {
    for (int k : kRares)
        if (!h.getEnnemi(k)) return dette(j, h);
    h.trouveObjet(kLivre, 3);
    return ouvre(kTexteRares);
}

// ---- one of a kind

using Effet = Suite (*)(Jeu&, Joueur&);

Suite sauve(Jeu&, Joueur& h) {
    return sauveEtOuvre(h, kTexteSauvegarde);
}
Suite quitte(Jeu& j, Joueur&) {
    return quitteLaPartie(j);
}
Suite jauge(Jeu& j, Joueur&) {
    if (Statut* st = j.getStatut()) st->setJauge(true);
    return DEFAUT;
}
// The warnings that turn the hero back 4 pixels.
Suite refoule(Jeu&, Joueur& h) {
    h.moveY(4);
    h.setDirection(S);
    return DEFAUT;
}
// The first or the second character of the zone lets the hero pass.
template <int N> Suite laissePasser(Jeu& j, Joueur&) {
    if (Pnj* p = personnage(j, N)) {
        p->setImmo(false);
        p->setMessage(50);
    }
    return DEFAUT;
}

// The fifth crystal starts the demon's departure; the others offer to save.
const int kAvancementScene = 16, kTuneScene = 4;
Suite cristal(Jeu& j, Joueur& h) {
    if (h.nbCristaux() < Joueur::NB_CRISTAUX || !avance(h, kAvancementScene))
        return ouvre(kTexteSauve);
    h.setDirection(S);
    h.setTypeAnim(0);
    special(j, kTuneScene);
    h.setImmo(true);
    return DEFAUT;
}
// The companion holds the hero until he has walked away at progress 1.
Suite compagnon(Jeu&, Joueur& h) {
    if (avance(h, 1)) h.setImmo(true);
    return DEFAUT;
}
// The outdoor map: its text opens with the map held up.
const int kCarte = 11, kTexteCarte = 401, kTrouveCarte = 132;
Suite carte(Jeu& j, Joueur& h) {
    if (h.getAvancement() == 2) h.setAvancement(3);
    h.trouveObjet(kCarte, 1);
    h.setTrouve(kTrouveCarte);
    j.son(kSonTrouve);
    return ouvre(kTexteCarte);
}
Suite piege(Jeu& j, Joueur& h) {
    h.setCoffre(11, 24, 1);
    j.son(kSonTeleporte);
    clockDelay(1500);
    special(j, 3);
    return ouvre(kTexteSauve);
}
// The relic: the ending's text over the whole screen.
const int kModeFin = 11, kTexteFin = 223, kTuneFin = 5;
Suite finRelique(Jeu& j, Joueur&) {
    return relique(j, kTuneFin, kModeFin, kTexteFin);
}
// The ending's last page: the results, and the slot saved to start again in
// the first cave at full life.
const int kModeResultats = 14, kZoneDepart = 29;
Suite finResultats(Jeu& j, Joueur& h) {
    return resultats(j, h, kZoneDepart, 152, 72, kModeResultats);
}
// The great fairy raises the magic only once.
Suite grandeFee(Jeu&, Joueur& h) {
    if (h.getMagieMax() != 32) return DEFAUT;
    h.setMagieMax(64);
    return trouve(228);
}
Suite flute(Jeu& j, Joueur& h) {
    h.trouveObjet(13, 1);
    Suite s = DEFAUT;
    don(j, h, 230, s); // and the lantern with it
    return s;
}

// Texts whose only outcome is how they end.
struct Renvoi {
    int id;
    Suite suite;
};
const Renvoi kRenvois[] = {
    {142, trouve(135)},        // a small key from the mine
    {146, ouvre(kTexteSauve)}, // bomb bag found
    {150, trouve(151)},        // the bow given
    {177, ouvre(kTexteSauve)}, // the sword strengthened
    {178, ouvre(kTexteSauve)}, // the sword at full strength
    {222, FERME},              // the portal made ready
    {259, trouve(260)},        // a reward offered
    {405, FERME},              // the story of the portal
};

bool renvoi(Jeu&, Joueur&, int id, Suite& s) {
    const Renvoi* r = ligne(kRenvois, id);
    if (!r) return false;
    s = r->suite;
    return true;
}

struct Unique {
    int id;
    Effet effet;
};
const Unique kUniques[] = {
    {127,
     [](Jeu&, Joueur& h) {
         h.setRaplaplat();
         return DEFAUT;
     }},
    {130,
     [](Jeu& j, Joueur&) {
         j.getMonde()->sortieVillage();
         return DEFAUT;
     }},
    {137, cristal},
    {173, compagnon},
    {181, refoule},
    {182, jauge},
    {189, piege},
    {195, finRelique},
    {197,
     [](Jeu&, Joueur& h) {
         h.setTutoriel(1);
         return DEFAUT;
     }},
    {199, sauve},
    {216, sauveEtQuitte},
    {217, quitte},
    {224, finResultats},
    {227, grandeFee},
    {229, flute},
    {243, laissePasser<1>},
    {244, laissePasser<2>},
    {258, carte},
    {290,
     [](Jeu&, Joueur& h) {
         h.setEnnemi(75);
         return DEFAUT;
     }},
    {289, gardien},
    {292,
     [](Jeu&, Joueur& h) {
         h.paye();
         return DEFAUT;
     }},
    {295, rares},
    {296, dette},
    {297, dette},
    {298,
     [](Jeu&, Joueur& h) {
         h.setBombe(h.getBombeMax());
         return DEFAUT;
     }},
    {338,
     [](Jeu&, Joueur& h) {
         h.setAsile(2);
         return DEFAUT;
     }},
    {391, refoule},
    {395,
     [](Jeu&, Joueur& h) {
         h.setTutoriel(2);
         return DEFAUT;
     }},
    {411, jauge},
};

bool unique(Jeu& j, Joueur& h, int id, Suite& s) {
    const Unique* u = ligne(kUniques, id);
    if (!u) return false;
    s = u->effet(j, h);
    return true;
}

const Forme kFormes[] = {don, bouteille, equipement, cotte,  sage,   etape,
                         cle, chanson,   lecon,      renvoi, unique, issueBoutique};

} // namespace

int Jeu::finTexte(int id) {
    return issueParFormes(*this, joueur, id, kFormes, sizeof kFormes / sizeof kFormes[0]);
}
