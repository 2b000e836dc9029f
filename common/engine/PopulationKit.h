#ifndef POPULATIONKIT_H
#define POPULATIONKIT_H

#include "Placeur.h"
#include "Table.h"

#include <climits>
#include <functional>
#include <set>
#include <vector>

class Jeu;
class Joueur;
class Monde;

// Who lives in each zone, as rows in creation order: what each row makes,
// where, how many, and on what state of the hero's story. The rows are each
// program's; reading them, placing the crowd and making the actors is the
// same in brenmoor and caldrith.

enum Acteur {
    ENNEMI,
    PIEGE,
    PNJ, // n: its text
    CAISSE,
    OBJET,    // a pickup, index 0
    PASSAGER, // a pickup, index 0, that a room reset removes (caldrith)
    COEUR,    // a piece of heart; n: its heart flag, also its index
    ETAL,     // a shop's item; n: its offer, in the cell below it
    SOCLE,    // an enemy whose four wall quarters become solid (caldrith)
    SOL,      // an enemy on its own cell, made solid with ground n
    CASE,     // the cell of (x, y) takes ground kind with walk code n
    CONTENU,  // the cell of (x, y) holds text n
    MUR,      // the wall quarter of (x, y) becomes solid
    COMBAT,   // the battle tune and the boss gauge (brenmoor)
    ERRANT,   // the roaming enemies' spot (brenmoor)
    PERMUTE,  // the zone's switchable blocks flip (caldrith)
};

constexpr int MIN = INT_MIN, MAX = INT_MAX;

// The value of a program's source (its own enum) lies in min .. max, or
// outside it when hors. Source 0 is an unused slot.
struct Critere {
    int source;
    int arg, min, max;
    bool hors;
};

// A row: nb copies, each (dx, dy) pixels on from the one before; LIBRE
// places are the placer's.
constexpr int LIBRE = -1;
struct Ligne {
    int zone;
    Acteur acteur;
    int kind, x, y;
    int n;
    int nb, dx, dy;
    Critere tests[4];
};

// The program's own answers, defined with its rows: the value a condition
// reads from the hero, and an enemy kind's box (false: no such kind) and
// whether some weapon takes its life.
int valeurCritere(const Critere& t, const Joueur& j);
bool boiteDeKind(int kind, int& w, int& h);
bool kindBlessable(int kind);

// A ware lies on the counter's top, its offer in the cell below.
constexpr int kSousEtal = 16;

// The helpers the tables of rows are written with.
namespace pop {
Critere avance(int min, int max);
Critere sans(int source, int arg); // the value is 0
Critere avec(int source, int arg); // the value is not 0
Critere vaut(int source, int arg, int v);
Ligne ligne(int z, Acteur a, int k, int x, int y, int n = 0, std::vector<Critere> t = {});
Ligne copies(Ligne l, int nb, int dx = 0, int dy = 0);
Ligne ennemi(int z, int k, int x, int y, std::vector<Critere> t = {});
Ligne foule(int z, int k, int nb, std::vector<Critere> t = {});
Ligne pnj(int z, int k, int x, int y, int texte, std::vector<Critere> t = {});
Ligne objet(int z, int type, int x, int y, std::vector<Critere> t = {});
Ligne objets(int z, int type, int nb);
} // namespace pop

namespace population {

// The program's source of its progress word: every program numbers it 1.
constexpr int kAvance = 1;

bool remplie(const Ligne& l, const Joueur& j);
// The row puts an actor somewhere (its own place or the placer's).
bool aUnePlace(const Ligne& l);
// The rows of a zone from the program's tables, in creation order.
std::vector<const Ligne*> lignesDe(int zone, std::initializer_list<Table<Ligne>> tables);

// Each copy's place, as the row states it.
template <class F> void parCopie(const Ligne& l, F f) {
    for (int k = 0; k < l.nb; k++)
        f(l.x + k * l.dx, l.y + k * l.dy);
}

using SalleDe = std::function<Placeur::Salle(int x, int y)>;

// The crowd's places, row by row and copy by copy (none for a row with
// places of its own): the crowd keeps out of every room where an enemy or a
// block has a place of its own, and stands on ground 0 or solLibre. The
// enemies no weapon beats keep out of the rooms aNettoyer too (by top-left
// corner), which open once their enemies are beaten.
std::vector<std::vector<std::pair<int, int>>> places(Monde& m, const SalleDe& salleDe, int solLibre,
                                                     const std::vector<const Ligne*>& lignes,
                                                     const std::set<Placeur::Case>& aNettoyer = {});

// Makes the actors of the rows whose conditions hold, at their places;
// garde is the persistent flag of the pieces of heart; propre makes the
// program's own rows (COMBAT, ERRANT, PERMUTE) at each copy's place.
void peuple(Monde& m, Jeu& jeu, const Joueur& j, const std::vector<const Ligne*>& lignes,
            const std::vector<std::vector<std::pair<int, int>>>& placees, int garde,
            const std::function<void(const Ligne&, int x, int y)>& propre);

} // namespace population

#endif
