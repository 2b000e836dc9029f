#ifndef MONDE_POPULATION_H
#define MONDE_POPULATION_H

#include "Table.h"

#include <climits>
#include <vector>

// Who lives in each zone, as rows in creation order: what each row makes,
// where, how many, and on what state of the hero's story.

enum Acteur {
    ENNEMI,
    PIEGE,
    PNJ,    // n: its text
    CAISSE,
    OBJET,  // a pickup, index 0
    COEUR,  // a piece of heart; n: its heart flag, also its index
    ETAL,   // a shop's item; n: its offer, in the cell below it
    SOL,    // an enemy on its own cell, made solid with ground n
    CASE,   // the cell of (x, y) takes ground kind with walk code n
    CONTENU, // the cell of (x, y) holds text n
    MUR,    // the wall quarter of (x, y) becomes solid
    COMBAT, // the battle tune and the boss gauge
    ERRANT, // the roaming enemies' spot
};

// The hero's values a condition reads.
enum Source {
    AUCUNE, // an unused slot
    AVANCE,
    MALEDICTION,
    EXIL, // 1 while the villagers have left for the houses
    COEUR_,
    CRISTAL,
    OBJET_,
    BOUTEILLE,
    MELODIE,
    MAGIE_MAX,
    COFFRE, // arg: group * 64 + flag
};

constexpr int MIN = INT_MIN, MAX = INT_MAX;

// The value lies in min .. max, or outside it when hors.
struct Critere {
    Source source;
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
    Critere tests[3];
};

// The rows of the outdoors, caves and houses, and of the dungeons.
Table<Ligne> lignesDehors();
Table<Ligne> lignesDonjons();

// The roaming enemies, in the order their zones are drawn. They roam the
// zones with an ERRANT row, at its spot; each draw picks one of zones 1 to 14.
struct Errant {
    int kind;
};
Table<Errant> errants();
constexpr int kPremiereZoneTiree = 1, kNbZonesTirees = 14;

// The helpers the two tables of rows are written with.
namespace pop {
Critere avance(int min, int max);
Critere sans(Source s, int arg);  // the value is 0
Critere avec(Source s, int arg);  // the value is not 0
Critere vaut(Source s, int arg, int v);
Ligne ligne(int z, Acteur a, int k, int x, int y, int n = 0, std::vector<Critere> t = {});
Ligne copies(Ligne l, int nb, int dx = 0, int dy = 0);
Ligne ennemi(int z, int k, int x, int y, std::vector<Critere> t = {});
Ligne foule(int z, int k, int nb, std::vector<Critere> t = {});
Ligne pnj(int z, int k, int x, int y, int texte, std::vector<Critere> t = {});
Ligne objet(int z, int type, int x, int y, std::vector<Critere> t = {});
Ligne objets(int z, int type, int nb);
} // namespace pop

// The cells of the houses' counters that hold a text the hero reads across
// the counter: the offer under each of a shop's wares (etal), and a bar's
// counter cell. Pixels of the cell's top-left corner.
struct CaseComptoir {
    int zone, x, y;
    bool etal;
};
std::vector<CaseComptoir> casesComptoirs();
// A ware lies on the counter's top, its offer in the cell below.
constexpr int kSousEtal = 16;

// A place of its own: the generator keeps its floor free.
struct PlaceFixe {
    int zone;
    Acteur acteur;
    int kind, x, y;
};
std::vector<PlaceFixe> placesFixes();

#endif
