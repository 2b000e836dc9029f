// What the placer asks of the enemy kinds: the size of their pictures, and
// whether some weapon can ever take their life.
#include "EnnemiKinds.h"
#include "PopulationKit.h"

namespace {

// The switch flips the blocks and never dies.
const int COMMUTATEUR = 20;
// One that lies in wait wakes pushed where it was immune and hurt where it
// was pushed, by every weapon up to the last of the hero's own.
const int IA_GUET = 3, DERNIERE_ARME_EVEILLEE = 11;
const int NB_ARMES = ARME_RENVOI + 1;

int reaction(const EnnemiKind& k, int arme) {
    const int v = arme == k.effets.arme ? k.effets.valeur : k.effets.tous;
    if (k.typeIA != IA_GUET || arme > DERNIERE_ARME_EVEILLEE) return v;
    return v == 0 ? 1 : 2;
}

} // namespace

bool boiteDeKind(int kind, int& w, int& h) {
    const EnnemiKind* k = ennemiKind(kind);
    if (!k) return false;
    w = k->w;
    h = k->h;
    return true;
}

// A crushing block strikes whatever does not ignore it.
bool kindBlessable(int kind) {
    const EnnemiKind* k = ennemiKind(kind);
    if (!k || kind == COMMUTATEUR) return false;
    for (int a = 0; a < NB_ARMES; a++) {
        const int v = reaction(*k, a);
        if (v == 2 || (a == ARME_BLOC && v != 0)) return true;
    }
    return false;
}
