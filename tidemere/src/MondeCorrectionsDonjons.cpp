// The dungeons' maps corrected by the hero's flags, from the places table:
// chests first, then doors and their switches, then torches.
#include "MondeCorrections.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"

namespace {

bool estPorte(Role r) {
    return r == Role::Passage || r == Role::PorteSalle || r == Role::PorteInter ||
           r == Role::PorteCle || r == Role::PorteBoss || r == Role::MurBombe ||
           r == Role::MurBrule;
}

const int CASTLE = 57, INSTRUMENT = 1080, FLUTE = 13;

// Whether a chest row shows opened.
bool vide(const Lieu& c, Joueur& j, int d) {
    if (c.zone == CASTLE && c.contenu == INSTRUMENT) {
        // Only while the instrument is missing (progress 31 to 34) may it hold it.
        const int p = j.getAvancement();
        return p <= 30 || p > 34 || j.hasObjet(FLUTE) != 0;
    }
    switch (c.kind) {
    case 0:
    case 1:
    case 2: return j.getCle(d, c.kind) != 0;
    case 3: return c.groupe >= 0 && j.getCoffre(c.groupe, c.indice) != 0;
    case 4: return j.hasObjet(c.indice) != 0;
    }
    return false;
}

bool mis(const Lieu& l, Joueur& j) {
    return l.groupe >= 0 && j.getCoffre(l.groupe, l.indice) != 0;
}

} // namespace

void corrigeDonjon(Jeu& jeu, Monde& m, int zone) {
    Joueur* j = jeu.getJoueur();
    if (!j) return;
    const int d = zone - 46;
    const std::vector<const Lieu*> v = lieuxDe(zone);
    for (const Lieu* l : v)
        if (l->role == Role::Coffre) {
            // A key chest with a flag of its own appears only once that flag is set.
            if (l->kind <= 2 && !mis(*l, *j) && l->groupe >= 0) continue;
            const bool ouvert = vide(*l, *j, d);
            m.setValeur(l->x * 16, l->y * 16, ouvert ? 304 : 303, -1, 1, ouvert ? 0 : l->contenu);
        }
    for (const Lieu* l : v)
        if (estPorte(l->role) && l->depart == Depart::Ferme && mis(*l, *j)) m.passage(l->x, l->y, l->kind);
    for (const Lieu* l : v)
        if (l->role == Role::Interrupteur && mis(*l, *j)) m.setValeur(l->x * 16, l->y * 16, 1005, 999);
    for (const Lieu* l : v)
        if (l->role == Role::Torche && mis(*l, *j)) m.setValeur(l->x * 16, l->y * 16, 1001, 999);
}
