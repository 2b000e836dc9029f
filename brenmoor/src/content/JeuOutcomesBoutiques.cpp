// The outcomes that take money: the shops, the fees, the chest game and the potions.

#include "JeuOutcomes.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pnj.h"
#include "Random.h"
#include "TerrainTables.h"
#include "TexteMontants.h"

namespace {

const int kSonObjet = 13, kSonPleine = 15, kSonMagie = 37, kSonTeleporte = 5;
const int kTexteMerci = 45;

// ---- the merchants' thanks: what was bought where

struct Marchand {
    int zone;
    int idPrix;   // the offer's YES id
    int bouclier; // the shield level bought, 0 none
    int trouve;   // the item held up
};
const Marchand kMarchands[] = {
    {3, 41, 0, 46}, // the empty bottle
    {7, 76, 2, 78}, // the new shield
};

bool merci(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteMerci) return false;
    s = DEFAUT;
    for (const Marchand& m : kMarchands) {
        if (m.zone != j.getZone()) continue;
        if (m.bouclier) h.setBouclier(m.bouclier);
        paye(h, m.idPrix);
        s = trouve(m.trouve);
    }
    return true;
}

// ---- fees paid and nothing else given

struct Frais {
    int id;
    int idPrix;
    Suite suite;
};
const Frais kFrais[] = {
    {54, 54, DEFAUT},       // a villager's welcome
    {369, 369, ouvre(371)}, // the storyteller's story
};

bool frais(Jeu&, Joueur& h, int id, Suite& s) {
    const Frais* f = ligne(kFrais, id);
    if (!f) return false;
    paye(h, f->idPrix);
    s = f->suite;
    return true;
}

// ---- the desert fairy: a bag or a quiver enlarged, or the way to the sky

enum class Sac { Bombes, Fleches };
struct Agrandi {
    int id;
    Sac sac;
    int plus;
};
const Agrandi kAgrandis[] = {{237, Sac::Bombes, 2}, {238, Sac::Fleches, 5}};
const int kPrixFee = 233;
const int kTexteFeeRaccourci = 239;
const struct { int zone, x, y; } kRaccourci = {9, 632, 1280};

bool fee(Jeu& j, Joueur& h, int id, Suite& s) {
    const Agrandi* a = ligne(kAgrandis, id);
    if (!a && id != kTexteFeeRaccourci) return false;
    paye(h, kPrixFee);
    s = DEFAUT;
    if (!a) {
        if (h.hasMelodie(0)) {
            j.son(kSonTeleporte);
            j.getMonde()->transitFull(kRaccourci.zone, kRaccourci.x, kRaccourci.y);
        }
        return true;
    }
    if (a->sac == Sac::Bombes) {
        h.setBombeMax(h.getBombeMax() + a->plus);
        h.setBombe(h.getBombeMax());
    } else {
        h.setFlecheMax(h.getFlecheMax() + a->plus);
        h.setFleche(h.getFlecheMax());
    }
    return true;
}

// ---- the deal for the mine

const int kTexteMine = 312, kPrixMine = 310;
const int kAvantMine = 7, kApresMine = 8;

bool mine(Jeu&, Joueur& h, int id, Suite& s) {
    if (id != kTexteMine) return false;
    if (h.getAvancement() == kAvantMine) h.setAvancement(kApresMine);
    paye(h, kPrixMine);
    s = DEFAUT;
    return true;
}

// ---- the chest game: nine closed chests, one of them with the prize

const int kTexteJeu = 300;
const int kContenuPrix = 3;
const int kMessageJeu = 302;

bool jeuCoffres(Jeu& j, Joueur& h, int id, Suite& s) {
    if (id != kTexteJeu) return false;
    Monde* m = j.getMonde();
    for (int x : kCoffresJeu)
        for (int y : kCoffresJeu)
            m->setValeur(x, y, kCoffreFerme, -1, 1, 0);
    const int n = sizeof kCoffresJeu / sizeof kCoffresJeu[0];
    const int r = randomDraw() % (n * n);
    m->setContenu(kCoffresJeu[r % n] / 16, kCoffresJeu[r / n] / 16, kContenuPrix);
    paye(h, kTexteJeu);
    if (Pnj* p = j.getPnj() ? j.getPnj()->getSuivant() : nullptr) p->setMessage(kMessageJeu);
    s = ouvre(kTexteMerci);
    return true;
}

// ---- the shop counters

void coeur(Jeu& j, Joueur& h) {
    h.setBoostVie(2);
    if (h.getVie() == h.getVieMax()) j.son(kSonPleine);
}
void petiteMagie(Jeu& j, Joueur& h) {
    h.setBoostMagie(h.getMagieMax() / 8);
    j.son(kSonObjet);
}
void grandeMagie(Jeu& j, Joueur& h) {
    j.son(h.getMagie() < h.getMagieMax() ? kSonMagie : kSonObjet);
    h.setBoostMagie(h.getMagieMax() / 4);
}
void fleches(Jeu& j, Joueur& h) {
    h.setFleche(h.getFleche() + 10);
    j.son(kSonObjet);
}
void bombes(Jeu& j, Joueur& h) {
    h.setBombe(h.getBombe() + 5);
    j.son(kSonObjet);
}

struct Achat {
    int id; // the YES answer, whose price is paid
    void (*donne)(Jeu&, Joueur&);
};
const Achat kAchats[] = {
    {313, coeur}, {316, petiteMagie}, {318, grandeMagie}, {321, fleches}, {323, bombes},
};

bool achat(Jeu& j, Joueur& h, int id, Suite& s) {
    const Achat* a = ligne(kAchats, id);
    if (!a) return false;
    paye(h, id);
    a->donne(j, h);
    s = ouvre(kTexteMerci);
    return true;
}

// ---- potions: poured into the first empty bottle

const int kBouteilleVide = 1;
struct Potion {
    int id; // the YES answer, whose price is paid
    int contenu;
    int trouve;
};
const Potion kPotions[] = {{331, 2, 335}, {333, 3, 336}, {360, 4, 337}};

bool potion(Jeu&, Joueur& h, int id, Suite& s) {
    const Potion* p = ligne(kPotions, id);
    if (!p) return false;
    s = DEFAUT;
    // The text offers a potion only with an empty bottle; without one nothing is sold.
    for (int b = 0; b < Joueur::NB_BOUTEILLES; b++)
        if (h.hasBouteille(b) == kBouteilleVide) {
            h.setBouteille(b, p->contenu);
            paye(h, id);
            s = trouve(p->trouve);
            break;
        }
    return true;
}

const Forme kBoutiques[] = {merci, frais, fee, mine, jeuCoffres, achat, potion};

} // namespace

bool issueBoutique(Jeu& j, Joueur& h, int id, Suite& s) {
    for (Forme f : kBoutiques)
        if (f(j, h, id, s)) return true;
    return false;
}
