#include "Joueur.h"

#include "Audio.h"
#include "Clock.h"
#include "HerosKit.h"
#include "Jeu.h"
#include "JoueurTables.h"
#include "Monde.h"
#include "Picture.h"
#include "ZoneRect.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

int sature(long long v) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

const int PREMIERE_BOUTEILLE = 9, BOUTEILLE_VIDE = 1, SLOT_PALMES = 7;
const int ROUGE = 2, VERTE = 3, BLEUE = 4;

} // namespace

void Joueur::son(int id) {
    if (jeu) jeu->son(id);
}

void Joueur::tir(int kind, int px, int py, int n) {
    if (jeu) jeu->ajouteProjectile(kind, direction, px, py, n);
}

// ---------------------------------------------------------- animation types

void Joueur::setTypeAnim(int type) {
    if (type == ANIM_BOIRE) {
        const int c = hasBouteille(objetCourant - PREMIERE_BOUTEILLE);
        const bool viePleine = vie == vieMax, magiePleine = magie == magieMax;
        if ((c == ROUGE && viePleine) || (c == VERTE && magiePleine) ||
            (c == BLEUE && viePleine && magiePleine)) {
            if (jeu) jeu->ecrit(kTexteInutile);
            return;
        }
    }
    typeAnim = type;
    const TypeAnimation* t = typeAnimation(type);
    if (t) {
        if (t->epee && epee == 0) return;
        animMax = (type == ANIM_MARCHE && charge > 0) ? kDernierMarcheCharge : t->dernier;
        animRetour = t->retour;
        if (type == ANIM_MARCHE) porte = 0;
        if (!t->garde) pousse = 0;
        if (t->sansCharge) charge = 0;
        if (t->invincible) invincible = 1;
        if (type == ANIM_TOUCHE && lapin) {
            tir(kTirFumee, x - 6, y - 1, 0);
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
    }
    anim = animRetour < 0 ? 0 : animRetour;
}

// ---------------------------------------------------------- per frame

void Joueur::draw(SDL_Surface* screen) {
    if (!jeu || !jeu->getMonde()) {
        if (!invisible) drawPose(screen);
        return;
    }
    glisser();
    if (invisible) return;
    drawPose(screen);
    if (!jeu->getStop() && etapeDue(clockTicks(), ticks, typeAnim == ANIM_SPIN)) etape();
    if (typeAnim == ANIM_IMMO || typeAnim == ANIM_MARCHE) {
        glisseX = x;
        glisseY = y;
    }
}

void Joueur::etape() {
    ticks = clockTicks();
    anim++;
    if (anim > animMax) anim = animRetour;
    const bool fin = anim == animRetour; // just wrapped
    if (typeAnim == ANIM_ARC && fin) tireFleche();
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
        if (vie == 0) setTypeAnim(ANIM_MORT);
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

void Joueur::noyade() {
    setVie(sature(vie - 1LL));
    if (vie == 0) {
        setTypeAnim(ANIM_MORT);
        return;
    }
    // Back where the hero stood eight places ago, unless that place is shut.
    plouf = 0;
    invincible = 1;
    x = precX[NB_HIST - 1];
    y = precY[NB_HIST - 1];
    if (!jeu->isNotFull(x, y + 8, 16, 16)) restoreSemiEmpl();
}

void Joueur::chute() {
    const int zone = jeu->getZone();
    if (vie > 0 && (zone == kZoneEtages || (zone == kZoneEtagesDroite && x > kEcartEtages))) {
        invisible = true;
        jeu->getMonde()->transitFull(zone, x - kEcartEtages, y);
        return;
    }
    const int d = defense == 0 ? kDegatsChute : std::max(1, kDegatsChuteDefense / defense);
    setVie(sature(vie - static_cast<long long>(d)));
    if (vie == 0) {
        setTypeAnim(ANIM_MORT);
        return;
    }
    invincible = 1;
    restoreSemiEmpl();
}

// --------------------------------------------------------------- movement

void Joueur::moveX(int dx) {
    x += dx;
    pas = std::abs(dx);
}

void Joueur::moveY(int dy) {
    y += dy;
    pas = std::abs(dy);
}

void Joueur::moveX(int dx, int n) {
    deplace(true, dx, n);
}

void Joueur::moveY(int dy, int n) {
    deplace(false, dy, n);
}

void Joueur::deplace(bool horizontal, int d, int n) {
    Monde* monde = jeu ? jeu->getMonde() : nullptr;
    if (!monde) return;
    const int p = (horizontal ? x : y) + d;
    if (p <= monde->regionValue(horizontal ? 0 : 1) ||
        p + 16 >= monde->regionValue(horizontal ? 2 : 3))
        return;
    const SDL_Rect* b = zoneBase->getZone();
    const int bx = x + b->x + (horizontal ? d : 0), by = y + b->y + (horizontal ? 0 : d);
    if (jeu->isPnj(bx, by, b->w, b->h, 0)) return;
    if (jeu->verifZoneJoueur(bx, by, b->w, b->h, n)) {
        if (horizontal)
            moveX(d);
        else
            moveY(d);
        pousse = 0;
        return;
    }
    if (jeu->isGlace(x, y + 8, 16, 16) || jeu->isWater(x, y + 8, 16, 16)) return;
    if (pousse == 0 && charge == 0 && porte == 0 && !lapin && typeAnim != ANIM_TOUCHE) pousse = 1;
}

bool Joueur::verifZone() {
    if (!jeu || !jeu->getMonde()) return false;
    const SDL_Rect* b = zoneBase->getZone();
    return jeu->isNotFull(x + b->x, y + b->y, b->w, b->h);
}

void Joueur::glisser() {
    if (jeu->getStop()) return;
    if ((typeAnim != ANIM_IMMO && typeAnim != ANIM_MARCHE) || !jeu->isGlace(x, y, 16, 16)) {
        glisseElan = 0;
        glisseReste = 0;
        return;
    }
    int sx, sy;
    if (!pasGlisse(glisseSens, glisseGarde, glisseElan, glisseReste, x - glisseX, y - glisseY, sx,
                   sy))
        return;
    const int p = pas;
    if (sx) moveX(sx * p, 2);
    if (sy) moveY(sy * p, 2);
    jeu->testFin();
}

void Joueur::savePrec() {
    if (x == precX[0] && y == precY[0]) return;
    std::copy_backward(precX, precX + NB_HIST - 1, precX + NB_HIST);
    std::copy_backward(precY, precY + NB_HIST - 1, precY + NB_HIST);
    precX[0] = x;
    precY[0] = y;
}

// ------------------------------------------------------------------ life

void Joueur::setVie(int n) {
    vie = std::max(0, std::min(n, vieMax));
    if (vie > 0 && vie < vieMax / 3) son(kSonVieBasse);
    if (vie != 0) return;
    charge = 0;
    setTypeAnim(ANIM_MORT);
    if (jeu && jeu->getAudio()) jeu->getAudio()->playSpecial(kMusiqueMort);
}

void Joueur::revie() {
    if (avancement == 5 || avancement == 6) avancement = 4;
    Audio* audio = jeu ? jeu->getAudio() : nullptr;
    if (audio) audio->stopSpecial();
    mort = sature(mort + 1LL);
    x = xDep;
    y = yDep;
    direction = dirDep;
    vie = vieMax;
    invincible = 1;
    plouf = 0;
    boostVie = 0;
    boostMagie = 0;
    lapin = false;
    setTypeAnim(ANIM_IMMO);
    if (!jeu || !jeu->getMonde()) return;
    jeu->videListes();
    jeu->getMonde()->changeZone(jeu->getZone());
    jeu->testFin();
}

// ----------------------------------------------------------------- actions

void Joueur::boit() {
    const int b = objetCourant - PREMIERE_BOUTEILLE;
    const int c = hasBouteille(b);
    if (c <= BOUTEILLE_VIDE) return;
    if (c == ROUGE || c == BLEUE) boostVie = vieMax - vie;
    if (c == VERTE || c == BLEUE) {
        boostMagie = magieMax - magie;
        if (boostMagie > 0) son(kSonPotion);
    }
    setBouteille(b, BOUTEILLE_VIDE);
}

void Joueur::lance(int n) {
    if (porte == 0) return;
    tir(porte + kTirPorte, x, y, n);
    porte = 0;
}

void Joueur::tireLanterne() {
    if (magie < kCoutLanterne) return;
    const Decalage d = departLanterne(direction);
    son(kSonLanterne);
    tir(kTirLanterne, x + d.dx, y + d.dy, 0);
    setMagie(magie - kCoutLanterne);
}

void Joueur::tireMagie() {
    if (magie < kCoutMagie) return;
    son(kSonMagie);
    tir(typeAnim == ANIM_FEU ? kTirFeu : kTirGlace, x, y + 8, kVitesseTir);
    setMagie(magie - kCoutMagie);
}

void Joueur::tireGrappin() {
    son(kSonGrappin);
    tir(kTirGrappin, x + 2, y + (direction == N ? 14 : 10), kVitesseTir);
}

void Joueur::tireFleche() {
    if (fleche < 1) return;
    const Decalage d = departFleche(direction);
    son(kSonFleche);
    tir(objet[0] == kNiveauArc ? kTirFlecheArc : kTirFlecheFort, x + d.dx, y + d.dy, kVitesseTir);
    setFleche(fleche - 1);
}

void Joueur::poseBombe() {
    son(kSonBombe);
    tir(kTirBombe, x, y + 8, 0);
    setBombe(sature(bombe - 1LL));
    setTypeAnim(ANIM_IMMO);
}

void Joueur::bigPlouf() {
    if (typeAnim == ANIM_FLOTTE || typeAnim == ANIM_NAGE || typeAnim == ANIM_NOYADE ||
        typeAnim == ANIM_TOUCHE)
        return;
    if (plouf == 0) tir(kTirPlouf, x, y, 0);
    plouf = 1;
    if (vie <= 0) return;
    if (isDauphin()) {
        setTypeAnim(ANIM_FLOTTE);
        objetCourant = SLOT_PALMES;
    } else {
        setTypeAnim(ANIM_NOYADE);
    }
}

void Joueur::setLapin() {
    if (!lapin) {
        setTypeAnim(ANIM_IMMO);
        tir(kTirFumee, x - 6, y - 1, 0);
        invincible = 0;
    }
    lapin = true;
}

