// Blows against the enemies, their drops, the hens' anger and the colour
// switches' state.
#include "Jeu.h"

#include "Audio.h"
#include "Ennemi.h"
#include "EnnemiKinds.h"
#include "EnnemiKit.h"
#include "Joueur.h"
#include "Monde.h"
#include "Random.h"
#include "Statut.h"

namespace {

const int COMMUTATEUR = 20, POULE = 52;
const int SON_MORT = 8, SON_BLESSE = 7;
const int PROJ_FUMEE = 15;

// The reward of a boss by zone: the last dungeon's two bosses start the
// closing tune.
const int ZONE_AVANT_DERNIERS = 19, ZONE_DERNIERE = 20;
const int TUNE_FIN = 3;
const int OBJET_CRISTAL = 11, OBJET_CLE = 13, OBJET_RELIQUE = 14;

// The room of the last dungeon whose enemies hold its small key until its
// chest is opened.
struct SalleCle {
    int zone, gauche, haut, coffreI, coffreJ;
};
const SalleCle SALLE_CLE = {20, 2240, 480, 9, 9};

} // namespace

bool Jeu::tueEnnemi(int x, int y, int kind, int force, Direction d) {
    bool touche = false;
    for (Ennemi* e = ennemis ? ennemis->getSuivant() : nullptr; e; e = e->getSuivant()) {
        // A crushing block strikes the hit box; every other weapon each vulnerable box in turn.
        const bool bloc = kind == ARME_BLOC;
        ZoneRect* z = bloc ? e->getZoneBase() : e->getZonesVulnerables();
        for (; z && e->getVie() > 0; z = bloc ? nullptr : z->getSuivant()) {
            const SDL_Rect* b = z->getZone();
            const int zx = e->getX() + b->x, zy = e->getY() + b->y;
            if (!(zx <= x && x < zx + b->w && zy <= y && y < zy + b->h)) continue;
            touche = true;
            frappe(e, kind, force, d);
        }
    }
    return touche;
}

void Jeu::frappe(Ennemi* e, int kind, int force, Direction d) {
    const int r = e->getEffet(kind);
    if (r == 0) return;
    const bool invincible = e->getInvincible() > 0;
    if ((r == 2 && !invincible) || kind == ARME_BLOC) {
        if (e->getEnnId() == COMMUTATEUR) {
            // Swapped back at once when the hero would stand inside a raised block.
            if (monde) monde->permuteBlocs();
            if (monde && !verifZoneJoueur(joueur->getX(), joueur->getY() + 8, 16, 16, 2))
                monde->permuteBlocs();
        } else {
            e->setVie(e->getVie() - force);
        }
    }
    if (e->getVie() <= 0) {
        joueur->setEnnemi(e->getEnnId());
        son(SON_MORT);
        ajouteProjectile(PROJ_FUMEE, d, e->getX() + e->getW() / 2 - 14,
                         e->getY() + e->getH() / 2 - 14, 0);
        donneObjet(e);
        testAnim();
        return;
    }
    if (kind == ARME_GLACE && !invincible) e->gele();
    if (kind == ARME_FEU && !invincible) e->degele();
    if (r == 2 && !invincible) son(SON_BLESSE);
    if (!(invincible && e->isBoss())) e->pousse(d);
    if (!invincible) e->setInvincible(1);
}

void Jeu::donneObjet(Ennemi* e) {
    if (!e) return;
    int objet = 0;
    if (e->isBoss()) {
        if (zone < ZONE_AVANT_DERNIERS) {
            if (audio) audio->stopSpecial();
            objet = OBJET_CRISTAL;
        } else if (zone == ZONE_AVANT_DERNIERS || zone == ZONE_DERNIERE) {
            if (audio) audio->playSpecial(TUNE_FIN);
            if (zone == ZONE_DERNIERE) objet = OBJET_RELIQUE;
        }
        if (statut) statut->setJauge(false);
    } else {
        const int slot = slotTirage(randomScaled(12));
        objet = slot >= 0 ? e->getObjets(slot) : 0;
        if (!dropUtile(*joueur, objet)) objet = 0;
    }
    if (zone == SALLE_CLE.zone && monde && monde->regionValue(0) == SALLE_CLE.gauche &&
        monde->regionValue(1) == SALLE_CLE.haut &&
        !joueur->getCoffre(SALLE_CLE.coffreI, SALLE_CLE.coffreJ))
        objet = OBJET_CLE;
    if (objet) ajouteObjet(objet, e->getX() + e->getW() / 2 - 8, e->getY() + e->getH() / 2 - 8, 0, 0);
}

void Jeu::poule() {
    for (Ennemi* e = ennemis ? ennemis->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getEnnId() == POULE) e->enerve();
}

void Jeu::permuteBloc(int etat) {
    if (ennemis) ennemis->permute(etat);
}
