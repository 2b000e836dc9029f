/*
 * Gives a pickup its behaviour from its kind's row in genreObjet. The constructor takes only the
 * animation length from the row; ramasse applies the effect, sound and text, and dessine reads the
 * picture and size again at each draw. Both share vie: ramasse sets it to 0, and from then on
 * dessine skips the pickup.
 */
#include "Objet.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "ObjetGenres.h"
#include "Picture.h"

// The pickups of brenmoor and caldrith: set-up, taking one and drawing one,
// by the program's table of kinds (genreObjet). Each program's Objet says
// which crystal its zone holds (cristalIci) and which flag a small key sets
// (marqueCle).

namespace {

// Ground tiles 30 to 39 are drawn over a pickup.
bool couvre(int motif) {
    return motif >= 30 && motif <= 39;
}

const int kTypeFleches = 5, kArcGrand = 5;
const int kSourceFlechesArcGrand[2] = {208, 17};
const int kGrandFlacon = 8;
const int kSonPleine = 15, kSonMagie = 37, kSonObjet = 13;

} // namespace

// Size stays 16 by 17 until the first dessine that gets as far as the row's size. A null j is
// accepted and leaves image null.
Objet::Objet(Jeu* j, int i, int k, int t, int n, int p)
    : jeu(j), vie(1), x(i), y(k), type(t), anim(0), index(n), vanim(120), w(16), h(17),
      animMax(0), persistant(p), ticks(clockTicks()), image(j ? j->getImageObjets() : nullptr) {
    if (const GenreObjet* g = genreObjet(type)) animMax = g->animMax;
}

Objet::~Objet() {}

void Objet::ramasse() {
    // Set before the checks, so a pickup without a row or a hero still goes.
    vie = 0;
    const GenreObjet* g = genreObjet(type);
    Joueur* j = jeu->getJoueur();
    if (!g || !j) return;
    if (g->effet == EffetObjet::Cristal) {
        // Outside the crystals' zones the pickup only goes.
        int c = 0;
        if (cristalIci(c)) {
            j->setCristal(c);
            jeu->trouve(g->texte);
        }
        // Leaves before the common end, so a crystal's row never has its son played.
        return;
    }
    if (g->texte && g->texteAvant) jeu->trouve(g->texte);
    switch (g->effet) {
    case EffetObjet::Rubis:
        j->setRubis(j->getRubis() + g->valeur);
        break;
    case EffetObjet::Vie:
        j->setBoostVie(g->valeur);
        if (j->getVie() >= j->getVieMax()) jeu->son(kSonPleine);
        break;
    case EffetObjet::Fleche:
        j->setFleche(j->getFleche() + g->valeur);
        break;
    case EffetObjet::Bombe:
        j->setBombe(j->getBombe() + g->valeur);
        break;
    case EffetObjet::Magie:
        // Here valeur is a divisor and must not be 0: a limit of 128 with valeur 4 gives 32.
        j->setBoostMagie(j->getMagieMax() / g->valeur);
        // This kind's sound depends on the hero's magic; a son in its row would play as well.
        if (type == kGrandFlacon) jeu->son(j->getMagie() < j->getMagieMax() ? kSonMagie : kSonObjet);
        break;
    case EffetObjet::Coeur:
        j->setCoeur(index);
        break;
    case EffetObjet::CoeurFixe:
        j->setCoeur(g->valeur);
        break;
    case EffetObjet::Vaisseau:
        // In zone 12 a valeur of 10 gives heart entry 2.
        j->setCoeur(jeu->getZone() - g->valeur);
        break;
    case EffetObjet::Cle:
        marqueCle();
        break;
    case EffetObjet::Aucun:
    case EffetObjet::Cristal:
        break;
    }
    if (g->son) jeu->son(g->son);
    if (g->texte && !g->texteAvant) jeu->trouve(g->texte);
}

void Objet::dessine(SDL_Surface* screen) {
    const GenreObjet* g = genreObjet(type);
    // The row is tested first, so a kind without one returns before jeu is used.
    if (!g || vie == 0 || !jeu->getMonde()) return;
    if (couvre(jeu->getMonde()->motifValue(x + 8, y + 8))) return;
    int sx = g->x + 16 * anim, sy = g->y;
    const Joueur* j = jeu->getJoueur();
    if (type == kTypeFleches && j && j->hasObjet(0) == kArcGrand) {
        sx = kSourceFlechesArcGrand[0];
        sy = kSourceFlechesArcGrand[1];
    }
    w = g->w;
    h = g->h;
    if (image) blitInside(image, sx, sy, w, h, screen, x - jeu->getPhg(0), y - jeu->getPhg(1));
    // anim runs from 0 to animMax inclusive, so an animMax of 2 shows three frames.
    if (animMax != 0 && clockTicks() - ticks > static_cast<Uint32>(vanim)) {
        anim++;
        if (anim > animMax) anim = 0;
        ticks = clockTicks();
    }
}
