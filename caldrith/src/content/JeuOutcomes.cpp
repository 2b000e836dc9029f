// What closing a dialogue does: Jeu::finTexte and the outcome of every text id.
// The outcomes that take money are in JeuOutcomesBoutiques.cpp.

#include "JeuOutcomes.h"

#include "Jeu.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pnj.h"

namespace {

const int kTexteSauve = 225, kTexteSauvegarde = 227;

// ---- items given

enum class Piece { Objet, Epee, Bouclier };
enum class Plein { Rien, Fleches, Magie };
struct Don {
    int id;
    Piece piece;
    int objet, niveau; // inventory entry (for Piece::Objet) and its level
    Plein plein;       // what it fills up as well
    int message;       // the first character's next text, 0 unchanged
    Suite suite;
};
const Don kDons[] = {
    {1, Piece::Bouclier, 0, 1, Plein::Rien, 0, DEFAUT},
    {2, Piece::Epee, 0, 1, Plein::Rien, 0, DEFAUT},
    {71, Piece::Objet, 8, 1, Plein::Rien, 0, DEFAUT},     // gloves
    {80, Piece::Objet, 1, 1, Plein::Rien, 0, DEFAUT},     // grapple
    {81, Piece::Objet, 5, 1, Plein::Magie, 0, DEFAUT},    // lantern
    {82, Piece::Objet, 7, 1, Plein::Rien, 0, DEFAUT},     // flippers
    {83, Piece::Objet, 6, 1, Plein::Rien, 0, DEFAUT},     // hammer
    {84, Piece::Objet, 3, 1, Plein::Rien, 0, DEFAUT},     // fire rod
    {85, Piece::Objet, 4, 1, Plein::Rien, 0, DEFAUT},     // ice rod
    {86, Piece::Epee, 0, 5, Plein::Rien, 0, DEFAUT},      // the Thornbrand
    {98, Piece::Objet, 9, 1, Plein::Rien, 0, DEFAUT},     // the book of ancient texts
    {130, Piece::Objet, 0, 2, Plein::Fleches, 0, DEFAUT}, // bow
    {166, Piece::Epee, 0, 3, Plein::Rien, 0, trouve(168)},
    {169, Piece::Objet, 8, 2, Plein::Rien, 0, trouve(171)},
    {172, Piece::Objet, 0, 5, Plein::Rien, 0, trouve(174)},
    {195, Piece::Objet, 12, 1, Plein::Rien, 196, DEFAUT}, // the monster encyclopedia
};

void message(Jeu& j, int m) {
    if (Pnj* p = premierPnj(j)) p->setMessage(m);
}

bool don(Jeu& j, Joueur& h, int id, Suite& s) {
    const Don* d = ligne(kDons, id);
    if (!d) return false;
    if (d->piece == Piece::Epee)
        h.setEpee(d->niveau);
    else if (d->piece == Piece::Bouclier)
        h.setBouclier(d->niveau);
    else
        h.trouveObjet(d->objet, d->niveau);
    if (d->plein == Plein::Fleches) h.setFleche(h.getFlecheMax());
    if (d->plein == Plein::Magie) h.setMagie(h.getMagieMax());
    if (d->message) message(j, d->message);
    s = d->suite;
    return true;
}

// ---- story progress

struct Etape {
    int id;
    int avancement;
    int message; // the first character's next text
};
const Etape kEtapes[] = {
    {38, 4, 39},   // the guard lets the hero pass
    {87, 5, 89},   // the princess freed
    {132, 2, 131}, // the arms dealer's discount
    {144, 1, 145}, // the village chief's briefing
    {179, 3, 181}, // the spirit chief's leave
};
const int kTexteLiberee = 87, kSuitLeHeros = 5;
// The discount puts the cheap bow on the dealer's shelf.
const int kTexteRemise = 132, kEtagereX = 17, kEtagereY = 4, kArcRemise = 126;

bool etape(Jeu& j, Joueur& h, int id, Suite& s) {
    const Etape* e = ligne(kEtapes, id);
    if (!e) return false;
    h.setAvancement(e->avancement);
    Pnj* p = premierPnj(j);
    if (p) p->setMessage(e->message);
    if (id == kTexteLiberee && p) {
        p->setImmo(false);
        p->setTypeIA(kSuitLeHeros);
    }
    if (id == kTexteRemise && j.getMonde())
        j.getMonde()->setContenu(kEtagereX, kEtagereY, kArcRemise);
    s = DEFAUT;
    return true;
}

// ---- dungeon keys: counted in the dungeon's own row only

struct Cle {
    int id;
    int k; // 0 map, 1 compass, 2 boss key, 3 small keys
};
const Cle kCles[] = {{67, 0}, {68, 1}, {69, 2}, {70, 3}};

// The chest of each small key, by the room it stands in (its left and top
// edges, kToutes for any).
const int kToutes = -1;
struct CoffreCle {
    int zone;
    int gauche, haut;
    int drapeau; // in the dungeon's row of chests
};
const CoffreCle kCoffresCles[] = {
    {12, 960, kToutes, 0},     {12, 320, kToutes, 1},  {12, 0, kToutes, 2},
    {13, 1920, kToutes, 6},    {13, 0, 240, 7},        {13, 0, 1200, 8},
    {13, 1600, kToutes, 9},    {13, 960, kToutes, 10}, {14, 3520, 480, 0},
    {14, 3840, 240, 1},        {14, 3520, 0, 2},       {14, 1600, 0, 3},
    {15, 0, kToutes, 0},       {15, 1920, 720, 1},     {15, 1920, 240, 2},
    {16, kToutes, kToutes, 0}, {17, 0, kToutes, 0},    {17, 640, kToutes, 1},
    {17, 1920, kToutes, 2},    {18, 960, kToutes, 0},  {18, 1920, kToutes, 1},
    {19, 960, kToutes, 0},     {19, 0, kToutes, 1},    {20, 320, kToutes, 0},
    {20, 0, kToutes, 1},       {20, 1920, kToutes, 2},
};

bool tient(const CoffreCle& c, int zone, int gauche, int haut) {
    return c.zone == zone && (c.gauche == kToutes || c.gauche == gauche) &&
           (c.haut == kToutes || c.haut == haut);
}

bool cle(Jeu& j, Joueur& h, int id, Suite& s) {
    const Cle* c = ligne(kCles, id);
    if (!c) return false;
    s = DEFAUT;
    const int d = gardeCle(j, h, kPremierDonjon, c->k);
    if (d < 0) return true;
    Monde* m = j.getMonde();
    const int gauche = m ? m->regionValue(0) : 0, haut = m ? m->regionValue(1) : 0;
    for (const CoffreCle& f : kCoffresCles)
        if (tient(f, j.getZone(), gauche, haut)) {
            h.setCoffre(d + 1, f.drapeau);
            break;
        }
    return true;
}

// ---- texts whose only outcome is how they end

struct Renvoi {
    int id;
    Suite suite;
};
const Renvoi kRenvois[] = {
    {72, ouvre(kTexteSauve)}, // a crystal: the save question
    {99, trouve(102)},        // the fairies' pendants
    {100, trouve(102)},
    {224, trouve(102)},
    {103, trouve(104)}, // the fairy's gift of magic
    {232, FERME},       // the last page of the intro
    {235, FERME},       // and of the night
};

bool renvoi(Jeu&, Joueur&, int id, Suite& s) {
    const Renvoi* r = ligne(kRenvois, id);
    if (!r) return false;
    s = r->suite;
    return true;
}

// ---- one of a kind

using Effet = Suite (*)(Jeu&, Joueur&);

Suite sauve(Jeu&, Joueur& h) {
    return sauveEtOuvre(h, kTexteSauvegarde);
}
Suite quitte(Jeu& j, Joueur&) {
    return quitteLaPartie(j);
}
// The princess holds the hero while she walks to the passage.
Suite suisMoi(Jeu& j, Joueur& h) {
    h.setImmo(true);
    if (Pnj* p = premierPnj(j)) p->setImmo(false);
    return DEFAUT;
}
Suite soigne(Jeu&, Joueur& h) {
    h.setBoostVie(h.getVieMax() - h.getVie());
    return DEFAUT;
}
// The pendants are those of the fairies' caves 24, 25 and 26 alone.
const int kCaveMedaillon = 24, kNbMedaillons = 3, kMessageFee = 101;
Suite medaillon(Jeu& j, Joueur& h) {
    const int m = j.getZone() - kCaveMedaillon;
    if (m < 0 || m >= kNbMedaillons) return DEFAUT;
    message(j, kMessageFee);
    h.trouveMedaillon(m);
    return DEFAUT;
}
const int kMagieDouble = 64;
Suite magieDouble(Jeu& j, Joueur& h) {
    message(j, kMessageFee);
    h.setMagieMax(kMagieDouble);
    return DEFAUT;
}
// The keeper's six heart pieces, one per seven new kinds of enemies.
const int kPremierCadeau = 38, kDernierCadeau = 43, kTrouveCoeur = 3, kMessageSavant = 196;
Suite recompense(Jeu& j, Joueur& h) {
    for (int i = kPremierCadeau; i <= kDernierCadeau; i++)
        if (!h.getCoeur(i)) {
            h.setCoeur(i);
            message(j, kMessageSavant);
            return trouve(kTrouveCoeur);
        }
    return FERME;
}
// The relic: the ending's text over the whole screen.
const int kTuneFin = 5, kModeFin = 11, kTexteFin = 223;
Suite finRelique(Jeu& j, Joueur&) {
    return relique(j, kTuneFin, kModeFin, kTexteFin);
}
// The ending's last page: the results, and the slot saved to start again at
// home with full life.
const int kModeResultats = 14, kMaisonX = 86, kMaisonY = 24;
Suite finResultats(Jeu& j, Joueur& h) {
    return resultats(j, h, kZoneDepart, kMaisonX, kMaisonY, kModeResultats);
}

struct Unique {
    int id;
    Effet effet;
};
const Unique kUniques[] = {
    {90, suisMoi},       {92, soigne},      {97, finRelique},     {102, medaillon},
    {104, magieDouble},  {203, recompense}, {216, sauveEtQuitte}, {217, quitte},
    {223, finResultats}, {225, sauve},
};

bool unique(Jeu& j, Joueur& h, int id, Suite& s) {
    const Unique* u = ligne(kUniques, id);
    if (!u) return false;
    s = u->effet(j, h);
    return true;
}

const Forme kFormes[] = {don, etape, cle, renvoi, unique, issueBoutique};

} // namespace

Pnj* premierPnj(Jeu& j) {
    return j.getPnj() ? static_cast<Pnj*>(j.getPnj()->getSuivant()) : nullptr;
}

int Jeu::finTexte(int id) {
    return issueParFormes(*this, joueur, id, kFormes, sizeof kFormes / sizeof kFormes[0]);
}
