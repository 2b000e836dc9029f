#include "Objet.h"

#include "Jeu.h"
#include "Joueur.h"

namespace {

// The crystals are the rewards of dungeons 12 to 18, crystal zone - 12.
const int kPremierDonjon = 12;
// The small key lying on the floor: the one chest flag it sets.
const int kGroupeCle = 9, kDrapeauCle = 9;

} // namespace

bool Objet::cristalIci(int& c) {
    c = jeu->getZone() - kPremierDonjon;
    return true;
}

void Objet::marqueCle() {
    jeu->getJoueur()->setCoffre(kGroupeCle, kDrapeauCle);
}
