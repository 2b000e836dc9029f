#include "HerosKit.h"
#include "Jeu.h"
#include "Joueur.h"
#include "JoueurTables.h"

#include <algorithm>
#include <climits>

// The hero's animation machine, the same in brenmoor and caldrith: entering a
// type (Joueur::boissonInutile, Joueur::entreType) and one step of the
// animation (Joueur::pasAnimation): the frame, the timed events of the types,
// the charge, the push, the invincibility and the pending amounts. retour is
// the program's field for the frame after the last one (-1: the animation
// plays once). And the ends the step reaches: back from drowning
// (Joueur::remonte), the hurt of a fall (Joueur::blesseChute), the drink
// (Joueur::boisson). A program's Joueur has the members they use, and its
// JoueurTables.h the types, frames and shots.

namespace {

int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

const int VIDE = 1, ROUGE = 2, VERTE = 3, BLEUE = 4;

} // namespace

bool Joueur::boissonInutile(int bouteille) {
    const int c = hasBouteille(bouteille);
    const bool viePleine = vie == vieMax, magiePleine = magie == magieMax;
    if ((c == ROUGE && viePleine) || (c == VERTE && magiePleine) ||
        (c == BLEUE && viePleine && magiePleine)) {
        if (jeu) jeu->ecrit(kTexteInutile);
        return true;
    }
    return false;
}

int Joueur::entreType(int type, int& retour) {
    typeAnim = type;
    const TypeAnimation* t = typeAnimation(type);
    if (!t) return TYPE_INCONNU;
    if (t->epee && epee == 0) return TYPE_SANS_EPEE;
    animMax = (type == ANIM_MARCHE && charge > 0) ? kDernierMarcheCharge : t->dernier;
    retour = t->retour;
    if (type == ANIM_MARCHE) porte = 0;
    if (!t->garde) pousse = 0;
    if (t->sansCharge) charge = 0;
    if (t->invincible) invincible = 1;
    if (type == ANIM_TOUCHE && lapin) {
        fumee(kTirFumeeLapin);
        lapin = false;
    }
    if (t->lache) lance(0);
    if (type == ANIM_LANCE) {
        lance(kVitesseLance);
        son(kSonLance);
    }
    if (type == ANIM_GRAPPIN) tireGrappin();
    if (type == ANIM_BOMBE) poseBombe();
    if (type == ANIM_LANTERNE) tireLanterne();
    return TYPE_ENTRE;
}

void Joueur::pasAnimation(int retour) {
    // Past the last frame (or a counter out of its range) back to the first.
    anim = anim >= animMax ? retour : anim + 1;
    const bool fin = anim == retour; // just wrapped
    if (typeAnim == ANIM_ARC && fin && fleche > 0) tireFleche();
    if ((typeAnim == ANIM_FEU || typeAnim == ANIM_GLACE) && fin) tireMagie();
    if (typeAnim == ANIM_MARTEAU && anim == kFrameSonMarteau) son(kSonMarteau);
    if (typeAnim == ANIM_NOYADE && fin) noyade();
    if (typeAnim == ANIM_CHUTE && fin) chute();
    if (typeAnim == ANIM_SOULEVE && fin) setTypeAnim(ANIM_PORTE);
    if (anim < 0) {
        setTypeAnim(ANIM_IMMO);
        if (jeu->isWater(x, y + 8, 16, 16)) {
            plouf = 0;
            bigPlouf();
        }
        if (vie < 1) setTypeAnim(ANIM_MORT);
    }
    if (typeAnim == ANIM_EPEE && anim == kFrameSonEpee) son(kSonEpee);
    if (charge >= 1 && charge <= kChargePleine && typeAnim != ANIM_EPEE) {
        charge++;
        if (charge == kChargePleine) son(kSonChargePleine);
    }
    if (typeAnim == ANIM_SPIN && anim == kFrameSonSpin) son(kSonSpin);
    if (typeAnim == ANIM_SOULEVE && anim == kFrameEnleve) porte = jeu->enleve();
    if (typeAnim == ANIM_BOIRE && anim == kFrameBoit) boit();
    if (comptePousse(pousse)) setTypeAnim(ANIM_POUSSE);
    if (typeAnim == ANIM_POUSSE && anim == kFramePousse) {
        const Decalage p = pointPousse(direction);
        jeu->pousse(x + p.dx, y + p.dy, direction);
        pousse = 0;
        setTypeAnim(ANIM_IMMO);
    }
    if (invincible > 0 && ++invincible > kInvincibleFin) invincible = 0;
    if (boostVie > 0 && vie > 0) {
        boostVie--;
        if (vie % 2 == 1 && vie < vieMax) son(kSonCoeur);
        setVie(sature(vie + 1LL));
    }
    if (boostMagie > 0 && vie > 0) {
        setMagie(sature(magie + 1LL));
        boostMagie--;
    }
    if (boostRubis > 0) {
        setRubis(sature(rubis + 1LL));
        boostRubis--;
    } else if (boostRubis < 0) {
        setRubis(sature(rubis - 1LL));
        boostRubis++;
    }
}

void Joueur::remonte(int hx, int hy) {
    setVie(sature(vie - 1LL));
    if (vie == 0) {
        setTypeAnim(ANIM_MORT);
        return;
    }
    // Back where the hero stood eight places ago, unless that place is shut.
    x = hx;
    y = hy;
    plouf = 0;
    invincible = 1;
    if (!jeu->isNotFull(x, y + 8, 16, 16)) restoreSemiEmpl();
}

void Joueur::blesseChute() {
    const int d = defense == 0 ? kDegatsChute : std::max(1, kDegatsChuteDefense / defense);
    setVie(sature(vie - static_cast<long long>(d)));
    if (vie == 0) {
        setTypeAnim(ANIM_MORT);
        return;
    }
    invincible = 1;
    restoreSemiEmpl();
}

void Joueur::boisson(int bouteille) {
    const int c = hasBouteille(bouteille);
    if (c <= VIDE) return;
    if (c == ROUGE || c == BLEUE) boostVie = vieMax - vie;
    if (c == VERTE || c == BLEUE) {
        boostMagie = magieMax - magie;
        if (boostMagie > 0) son(kSonPotion);
    }
    setBouteille(bouteille, VIDE);
}
