// The outcomes that take money: the bottles, the potions, the shop and the
// chest game. Each pays the price its question showed (TexteMontants).

#include "JeuOutcomes.h"

#include "Jeu.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Random.h"
#include "TexteMontants.h"

namespace {

const int kVide = 1;

// ---- the empty bottles: one seller each, in zones 8, 5 and 6

const int kTexteBouteille = 30, kPrixBouteille = 27, kTrouveBouteille = 33;
struct VenteBouteille {
    int zone;
    int bouteille;
};
const VenteBouteille kVentesBouteilles[] = {{8, 0}, {5, 1}, {6, 2}};

bool bouteille(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteBouteille) return false;
    s = FERME; // no seller here: nothing sold
    for (const VenteBouteille& v : kVentesBouteilles)
        if (v.zone == j.getZone()) {
            h.setBouteille(v.bouteille, kVide);
            paye(h, kPrixBouteille);
            s = trouve(kTrouveBouteille);
        }
    return true;
}

// ---- potions: poured into the first empty bottle

const int kTextePotion = 108;
struct Potion {
    int zone;
    int idPrix; // the offer's YES id
    int contenu;
    int trouve;
};
const Potion kPotions[] = {{29, 106, 2, 109}, {37, 161, 3, 110}, {40, 176, 4, 111}};

bool potion(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTextePotion) return false;
    s = FERME;
    const Potion* p = nullptr;
    for (const Potion& q : kPotions)
        if (q.zone == j.getZone()) p = &q;
    if (!p) return true;
    // The offer is made only with an empty bottle; without one nothing is sold.
    for (int b = 0; b < 3; b++)
        if (h.hasBouteille(b) == kVide) {
            h.setBouteille(b, p->contenu);
            paye(h, p->idPrix);
            s = trouve(p->trouve);
            break;
        }
    return true;
}

// ---- the shop: the offer under the hero, made on the spot

const int kTexteMerci = 129, kArcRemise = 126;
struct Achat {
    int offre;  // the content cell's text id, also its price's key
    int pickup; // the kind applied at once
};
const Achat kAchats[] = {{114, 4}, {116, 7}, {118, 8}, {120, 5}, {122, 6}};

void ramasseSurPlace(Jeu& j, int kind) {
    Objet o(&j, kind, 0, 0, 0, 0);
    o.ramasse();
}

bool merci(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteMerci) return false;
    s = FERME;
    Monde* m = j.getMonde();
    if (!m) return true;
    const int x = h.getX() + 8, y = h.getY() + 5;
    const int offre = m->contenuValue(x, y);
    if (offre == kArcRemise) {
        paye(h, offre);
        m->setContenu(x / 16, y / 16, 0);
        if (Objet* arc = j.getObjets() ? static_cast<Objet*>(j.getObjets()->getSuivant()) : nullptr)
            arc->ramasse();
        s = RESTE;
        return true;
    }
    for (const Achat& a : kAchats)
        if (a.offre == offre) {
            paye(h, offre);
            ramasseSurPlace(j, a.pickup);
            s = DEFAUT;
        }
    return true;
}

// ---- the chest game: the zone's chests shut, the prize in one of them

const int kTexteJeu = 153, kMessageJeu = 155;

bool jeuCoffres(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteJeu) return false;
    Monde* m = j.getMonde();
    for (const JeuCoffres& c : jeuxCoffres()) {
        if (c.zone != j.getZone() || !m) continue;
        for (int a = 0; a < c.n; a++)
            for (int b = 0; b < c.m; b++) {
                m->setValeur(c.xs[a], c.ys[b], kCoffreFerme, 1);
                m->setContenu(c.cx[a], c.cy[b], kCoffreVide);
            }
        const int r = randomDraw() % (c.n * c.m);
        m->setContenu(c.cx[r % c.n], c.cy[r / c.n], kCoffrePrix);
    }
    paye(h, kTexteJeu);
    if (Pnj* p = premierPnj(j)) p->setMessage(kMessageJeu);
    s = ouvre(kTexteMerci);
    return true;
}

const Forme kBoutiques[] = {bouteille, potion, merci, jeuCoffres};

} // namespace

bool issueBoutique(Jeu& j, Joueur& h, int id, Suite& s) {
    for (Forme f : kBoutiques)
        if (f(j, h, id, s)) return true;
    return false;
}
