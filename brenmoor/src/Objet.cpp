/*
 * Looks up what a pickup stands for in the current zone or room: which crystal it is, and which
 * chest flag a key sets on the hero.
 */
#include "Objet.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "ObjetKinds.h"

// Leaves c untouched when it returns false.
bool Objet::cristalIci(int& c) {
    for (const CristalZone& z : cristauxParZone())
        if (z.zone == jeu->getZone()) {
            c = z.cristal;
            return true;
        }
    return false;
}

void Objet::marqueCle() {
    Monde* m = jeu->getMonde();
    if (!m) return;
    const int zone = jeu->getZone(), sx = m->regionValue(0), sy = m->regionValue(1);
    for (const CleSalle& c : clesParSalle())
        if (c.zone == zone && (c.salleX == kToutesSalles || (c.salleX == sx && c.salleY == sy))) {
            jeu->getJoueur()->setCoffre(c.groupe, c.drapeau, 1);
            return;
        }
}
