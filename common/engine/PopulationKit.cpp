#include "PopulationKit.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"

#include <algorithm>
#include <iterator>
#include <set>

// Needs of the program's Jeu: ajouteEnnemi, ajoutePiege, ajoutePnj,
// ajouteCaisse, ajouteObjet; of its Monde: setValeur, setContenu, setMurs.

namespace pop {

Critere avance(int min, int max) {
    return Critere{population::kAvance, 0, min, max, false};
}
Critere sans(int s, int arg) {
    return Critere{s, arg, 0, 0, false};
}
Critere avec(int s, int arg) {
    return Critere{s, arg, 0, 0, true};
}
Critere vaut(int s, int arg, int v) {
    return Critere{s, arg, v, v, false};
}

Ligne ligne(int z, Acteur a, int k, int x, int y, int n, std::vector<Critere> t) {
    Ligne l{z, a, k, x, y, n, 1, 0, 0, {}};
    for (size_t i = 0; i < t.size() && i < std::size(l.tests); i++)
        l.tests[i] = t[i];
    return l;
}
Ligne copies(Ligne l, int nb, int dx, int dy) {
    l.nb = nb;
    l.dx = dx;
    l.dy = dy;
    return l;
}
Ligne ennemi(int z, int k, int x, int y, std::vector<Critere> t) {
    return ligne(z, ENNEMI, k, x, y, 0, std::move(t));
}
Ligne foule(int z, int k, int nb, std::vector<Critere> t) {
    return copies(ennemi(z, k, LIBRE, LIBRE, std::move(t)), nb);
}
Ligne pnj(int z, int k, int x, int y, int texte, std::vector<Critere> t) {
    return ligne(z, PNJ, k, x, y, texte, std::move(t));
}
Ligne objet(int z, int type, int x, int y, std::vector<Critere> t) {
    return ligne(z, OBJET, type, x, y, 0, std::move(t));
}
Ligne objets(int z, int type, int nb) {
    return copies(objet(z, type, LIBRE, LIBRE), nb);
}

} // namespace pop

namespace population {

namespace {

const int CELLULE = 16, QUART = 8;

bool ennemiPose(const Ligne& l) {
    return l.acteur == ENNEMI || l.acteur == SOL || l.acteur == SOCLE;
}

bool ennemiDeFoule(const Ligne& l) {
    return ennemiPose(l) || l.acteur == PIEGE;
}

// An enemy no weapon beats never holds a room alone: it joins a room that
// has one that can be beaten.
bool imbattable(const Ligne& l) {
    return ennemiPose(l) && !kindBlessable(l.kind);
}

// Cells of an enemy kind's box, at least the crowd's box.
int cases(int pixels) {
    return std::max(Placeur::CASE, (pixels + CELLULE - 1) / CELLULE);
}

bool placeDe(Placeur& p, const Ligne& l, int& x, int& y, const std::set<Placeur::Case>& aNettoyer) {
    int w = Placeur::CASE, h = Placeur::CASE;
    int kw = 0, kh = 0;
    if (ennemiDeFoule(l) && boiteDeKind(l.kind, kw, kh)) w = cases(kw), h = cases(kh);
    if (imbattable(l) && !aNettoyer.empty()) {
        if (!p.placeHors(w, h, x, y, aNettoyer)) return false;
    } else if (imbattable(l)) {
        if (!p.placeMarquee(w, h, x, y) && !p.place(w, h, x, y, false)) return false;
    } else {
        if (!p.place(w, h, x, y, false)) return false;
        if (l.acteur != PIEGE && ennemiDeFoule(l)) p.marque();
    }
    // Pickups and blocks in the box's middle, so the ways round them stay open.
    if (l.acteur == OBJET || l.acteur == PASSAGER || l.acteur == CAISSE) x += CELLULE, y += CELLULE;
    return true;
}

// The crowd never goes into a room where an enemy or a block has a place of
// its own (bosses, guards, block rooms), nor onto a place of its own, whether
// or not that actor is made now: the crowd stands where it always does.
Placeur placeur(Monde& m, const SalleDe& salleDe, int solLibre,
                const std::vector<const Ligne*>& lignes) {
    std::set<Placeur::Case> exclues, pris;
    for (const Ligne* l : lignes) {
        if (!aUnePlace(*l) || l->x == LIBRE) continue;
        const bool garde = ennemiPose(*l) || l->acteur == CAISSE;
        parCopie(*l, [&](int x, int y) {
            Placeur::prend(pris, x, y);
            if (!garde) return;
            const Placeur::Salle s = salleDe(x, y);
            exclues.insert({s.gauche, s.haut});
        });
    }
    return Placeur(m, salleDe, exclues, {}, pris, solLibre);
}

} // namespace

bool remplie(const Ligne& l, const Joueur& j) {
    for (const Critere& t : l.tests) {
        if (t.source == 0) break;
        const int v = valeurCritere(t, j);
        if ((v >= t.min && v <= t.max) == t.hors) return false;
    }
    return true;
}

bool aUnePlace(const Ligne& l) {
    return l.acteur <= SOL || l.acteur == ERRANT;
}

std::vector<const Ligne*> lignesDe(int zone, std::initializer_list<Table<Ligne>> tables) {
    std::vector<const Ligne*> v;
    for (Table<Ligne> t : tables)
        for (const Ligne& l : t)
            if (l.zone == zone) v.push_back(&l);
    return v;
}

// The enemies no weapon beats are placed after all the others, so they find
// their rooms. A placed row takes its boxes whether or not it is made.
std::vector<std::vector<std::pair<int, int>>> places(Monde& m, const SalleDe& salleDe, int solLibre,
                                                     const std::vector<const Ligne*>& lignes,
                                                     const std::set<Placeur::Case>& aNettoyer) {
    Placeur p = placeur(m, salleDe, solLibre, lignes);
    std::vector<std::vector<std::pair<int, int>>> v(lignes.size());
    for (int passe = 0; passe < 2; passe++)
        for (size_t r = 0; r < lignes.size(); r++) {
            const Ligne& l = *lignes[r];
            if (!aUnePlace(l) || l.x != LIBRE || imbattable(l) != (passe == 1)) continue;
            for (int k = 0; k < l.nb; k++) {
                int x = 0, y = 0;
                if (!placeDe(p, l, x, y, aNettoyer)) x = y = 0;
                v[r].push_back({x, y});
            }
        }
    return v;
}

void peuple(Monde& m, Jeu& jeu, const Joueur& j, const std::vector<const Ligne*>& lignes,
            const std::vector<std::vector<std::pair<int, int>>>& placees, int garde,
            const std::function<void(const Ligne&, int x, int y)>& propre) {
    for (size_t r = 0; r < lignes.size(); r++) {
        const Ligne& l = *lignes[r];
        if (!remplie(l, j)) continue;
        for (int k = 0; k < l.nb; k++) {
            int x = l.x + k * l.dx, y = l.y + k * l.dy;
            if (r < placees.size() && k < static_cast<int>(placees[r].size())) {
                x = placees[r][k].first;
                y = placees[r][k].second;
            }
            switch (l.acteur) {
            case ENNEMI:
                jeu.ajouteEnnemi(l.kind, x, y, true);
                break;
            case PIEGE:
                jeu.ajoutePiege(l.kind, x, y, true);
                break;
            case PNJ:
                jeu.ajoutePnj(l.kind, x, y, l.n);
                break;
            case CAISSE:
                jeu.ajouteCaisse(l.kind, x, y);
                break;
            case OBJET:
                jeu.ajouteObjet(l.kind, x, y, 0, 1);
                break;
            case PASSAGER:
                jeu.ajouteObjet(l.kind, x, y, 0, 0);
                break;
            case COEUR:
                jeu.ajouteObjet(l.kind, x, y, l.n, garde);
                break;
            case ETAL:
                jeu.ajouteObjet(l.kind, x, y, 0, 1);
                m.setContenu(x / CELLULE, (y + kSousEtal) / CELLULE, l.n);
                break;
            case SOCLE:
                jeu.ajouteEnnemi(l.kind, x, y, true);
                for (int q = 0; q < 4; q++)
                    m.setMurs(x / QUART + q % 2, y / QUART + q / 2, 2);
                break;
            case SOL:
                jeu.ajouteEnnemi(l.kind, x, y, true);
                m.setValeur(x, y, l.n, 2);
                break;
            case CASE:
                m.setValeur(x, y, l.kind, l.n);
                break;
            case CONTENU:
                m.setContenu(x / CELLULE, y / CELLULE, l.n);
                break;
            case MUR:
                m.setMurs(x / QUART, y / QUART, 2);
                break;
            case COMBAT:
            case ERRANT:
            case PERMUTE:
                if (propre) propre(l, x, y);
                break;
            }
        }
    }
}

} // namespace population
