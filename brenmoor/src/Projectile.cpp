#include "Projectile.h"

#include "Jeu.h"
#include "Joueur.h"

// Setting up a kind, the step, the end of a flight, the grip, the hits and
// the list walk are the engine's (ProjectileKit.cpp), and so are the
// per-frame step and the pictures (ProjectileEtape.cpp); here is what follows
// a grip and the ice block's thaw.

void Projectile::apresAgrippe() {
    jeu->testFin();
}

// The ice block starts to melt once the hero is no longer frozen.
void Projectile::avantDessin() {
    Joueur* j = jeu->getJoueur();
    if (id == 19 && j && !j->getGel() && animMax <= 1) {
        anim = 1;
        animMax = 2;
    }
}
