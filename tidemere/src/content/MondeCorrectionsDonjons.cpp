// The dungeons' maps corrected by the hero's flags, from the places table:
// the castle's progress passages, chests, then doors and their switches, then
// torches, and the castle's rank door last.
#include "MondeCorrections.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Lieux.h"
#include "Monde.h"

namespace {

bool estPorte(Role r) {
    return r == Role::Passage || r == Role::PorteSalle || r == Role::PorteInter ||
           r == Role::PorteCle || r == Role::PorteBoss || r == Role::MurBombe ||
           r == Role::MurBrule;
}

const int CASTLE = 57, INSTRUMENT = 1080, FLUTE = 13;

// Treasures kept by a level rather than by the item being owned: the chest
// shows opened once the level is above the threshold.
enum Niveau { OBJET, TUNIQUE, BOUCLIER };
struct Tresor {
    int contenu;
    Niveau niveau;
    int objet, seuil;
};
const Tresor TRESORS[] = {
    {961, TUNIQUE, 0, 1},   {964, OBJET, 8, 1},     {966, OBJET, 0, 4},
    {972, BOUCLIER, 0, 2},  {1091, TUNIQUE, 0, 2},  {1316, BOUCLIER, 0, 3},
    {1321, TUNIQUE, 0, 3},  {1011, BOUCLIER, 0, 0}, {1012, BOUCLIER, 0, 0},
    {951, OBJET, 8, 0},
};

// Whether a treasure of the list is taken; false for one not listed.
bool tresorPris(int contenu, Joueur& j, bool& liste) {
    for (const Tresor& t : TRESORS)
        if (t.contenu == contenu) {
            liste = true;
            const int n = t.niveau == TUNIQUE    ? j.getTunique()
                          : t.niveau == BOUCLIER ? j.getBouclier()
                                                 : j.hasObjet(t.objet);
            return n > t.seuil;
        }
    liste = false;
    return false;
}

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
    case 4: {
        bool liste = false;
        const bool pris = tresorPris(c.contenu, j, liste);
        return liste ? pris : j.hasObjet(c.indice) != 0;
    }
    }
    return false;
}

// Castle passages kept by the story's progress: open above a step, shut
// again over a stretch of it (the instrument's theft).
struct Progres {
    int zone, x, y, kind;
    int apres, sauf0, sauf1;
};
const Progres PROGRES[] = {{57, 100, 171, 1, 6, 31, 34}, {57, 109, 165, 4, 9, 31, 33}};

// Passages a beaten enemy kind or a taken heart vessel opens.
enum Par { ENNEMI, COEUR_PRIS };
struct PorteSi {
    int zone;
    Par par;
    int n, x, y, kind;
};
const PorteSi PORTES_SI[] = {
    {57, ENNEMI, 50, 169, 15, 0},    {57, ENNEMI, 50, 160, 21, 1},    {57, ENNEMI, 50, 160, 36, 1},
    {48, COEUR_PRIS, 2, 263, 3, 5}, {48, COEUR_PRIS, 2, 284, 4, 6}, {48, COEUR_PRIS, 2, 268, 20, 7},
};

// The castle's last door: every rank won and the last foe beaten.
const int RANGS = 9, DERNIER = 141;
const int RANG_X = 149, RANG_Y = 15;

bool mis(const Lieu& l, Joueur& j) {
    return l.groupe >= 0 && j.getCoffre(l.groupe, l.indice) != 0;
}

bool tousMis(Joueur& j, int d, int premier, int dernier) {
    for (int i = premier; i <= dernier; i++)
        if (j.getCoffre(d, i) == 0) return false;
    return true;
}

// Doors a torch puzzle opens: all of its flags set.
struct PorteTorches {
    int zone, premier, dernier;
    int x, y, kind;
};
const PorteTorches PORTES_TORCHES[] = {
    {48, 31, 32, 20, 51, 1},  {48, 33, 34, 69, 30, 0},  {48, 37, 38, 100, 36, 1},
    {48, 39, 39, 100, 6, 1},  {48, 40, 41, 129, 15, 0}, {48, 42, 56, 209, 15, 0},
    {48, 57, 58, 240, 51, 1}, {48, 59, 60, 249, 45, 0}, {49, 11, 12, 100, 36, 1},
    {49, 19, 26, 220, 6, 1},
};

// Chests that appear by more than their own flag.
struct Apparue {
    int zone, indice, premier, dernier;
};
const Apparue APPARUES[] = {{48, 13, 35, 36}};

// Cells a dungeon rewrites by its boss, an item or its flags.
enum Si { COEUR, OBJET_SUP, DRAPEAU_SANS, SANS };
struct Cellules {
    int zone;
    Si si;
    int a, b; // heart a; item a above b; flag a set and b clear; flag a clear
    int x0, x1, y0, y1;
    int sol, code; // code 999 keeps the walk codes
};
const Cellules CELLULES[] = {
    {47, COEUR, 1, 0, 349, 350, 36, 38, 3084, 0},
    // The switches that appear, raised until their door opens.
    {48, DRAPEAU_SANS, 14, 20, 184, 184, 4, 4, 1004, 999},
    {48, DRAPEAU_SANS, 15, 21, 44, 44, 4, 4, 1004, 999},
    // The statue room's puzzle starts over until it is solved; its switches
    // are the room's own rows.
    {48, SANS, 61, 0, 128, 131, 34, 34, 3262, 2},
    {48, SANS, 61, 0, 128, 131, 40, 40, 3262, 2},
    {48, COEUR, 2, 0, 9, 9, 32, 32, 3416, 999},
    {48, COEUR, 2, 0, 289, 289, 40, 40, 3417, 999},
    {51, COEUR, 5, 0, 249, 250, 22, 22, 2076, 0},
    {51, COEUR, 5, 0, 249, 250, 25, 25, 2076, 0},
    {52, DRAPEAU_SANS, 22, -1, 130, 130, 52, 52, 3980, 11},
    {52, COEUR, 6, 0, 248, 248, 32, 32, 3979, 11},
    {55, COEUR, 9, 0, 65, 65, 38, 38, 3417, 999},
    {55, OBJET_SUP, 17, 0, 70, 70, 197, 197, 5878, 11},
    {57, OBJET_SUP, 19, 4, 62, 62, 5, 5, 6290, 999},
    {57, OBJET_SUP, 19, 4, 63, 63, 5, 5, 6291, 999},
    // Torches whose door opens when they are put out stay out.
    {54, DRAPEAU_SANS, 24, -1, 64, 64, 33, 33, 1000, 1},
    {54, DRAPEAU_SANS, 41, -1, 182, 182, 50, 50, 1000, 1},
    {54, DRAPEAU_SANS, 41, -1, 182, 182, 54, 54, 1000, 1},
};

bool tient(const Cellules& c, Joueur& j, int d) {
    switch (c.si) {
    case COEUR: return j.getCoeur(c.a) != 0;
    case OBJET_SUP: return j.hasObjet(c.a) > c.b;
    case DRAPEAU_SANS: return j.getCoffre(d, c.a) != 0 && (c.b < 0 || j.getCoffre(d, c.b) == 0);
    case SANS: return j.getCoffre(d, c.a) == 0;
    }
    return false;
}

// Whether an appearing chest is there, and whether its key or item is taken.
// One without an appearance flag is written only opened, once what it holds
// is taken.
bool apparue(const Lieu& c, Joueur& j, int d) {
    for (const Apparue& a : APPARUES)
        if (a.zone == c.zone && a.indice == c.indice) return tousMis(j, d, a.premier, a.dernier);
    if (c.groupe < 0) {
        bool liste = false;
        return c.kind >= 0 ? j.getCoffre(d, c.kind) != 0 : tresorPris(c.contenu, j, liste);
    }
    return mis(c, j);
}
bool prise(const Lieu& c, Joueur& j, int d) {
    if (c.groupe < 0) return true;
    if (c.contenu >= 942 && c.contenu <= 944) return j.getCle(d, c.contenu - 942) != 0;
    const int cle = c.kind >= 0 ? c.kind : c.indice;
    return j.getCoffre(d, cle) != 0;
}

// Zone 51's star switch: the holes it fills, then the floors it digs, as
// cell rectangles (x, y, width, height), filled first.
const int ETOILE = 51, ETOILE_DRAPEAU = 7;
struct Rect {
    int x, y, w, h;
};
const Rect PLEINS[] = {{42, 64, 4, 7},   {64, 35, 2, 5},  {62, 62, 15, 11}, {84, 37, 12, 4},
                       {164, 37, 12, 4}, {149, 63, 2, 2}, {214, 48, 4, 9},  {282, 62, 4, 11}};
const Rect VIDES[] = {{7, 51, 2, 2},  {28, 66, 4, 3},  {45, 51, 2, 2},  {89, 35, 2, 2},
                      {82, 47, 4, 2}, {88, 47, 10, 2}, {82, 51, 11, 2}, {95, 51, 3, 2},
                      {82, 55, 2, 2}, {86, 55, 12, 2}, {128, 51, 4, 4}, {169, 35, 2, 2},
                      {49, 36, 2, 2}};

} // namespace

void etagesEtoile(Monde& m) {
    for (const Rect& r : PLEINS)
        m.rempli(r.x, r.y, r.w, r.h);
    for (const Rect& r : VIDES)
        m.vide(r.x, r.y, r.w, r.h);
}

void corrigeDonjon(Jeu& jeu, Monde& m, int zone) {
    Joueur* j = jeu.getJoueur();
    if (!j) return;
    const int d = zone - 46;
    const std::vector<const Lieu*> v = lieuxDe(zone);
    const int p = j->getAvancement();
    for (const Progres& q : PROGRES)
        if (q.zone == zone && p > q.apres && (p < q.sauf0 || p > q.sauf1))
            m.passage(q.x, q.y, q.kind);
    for (const Lieu* l : v)
        if (l->role == Role::Coffre) {
            // A key chest with a flag of its own appears only once that flag is set.
            if (l->kind <= 2 && !mis(*l, *j) && l->groupe >= 0) continue;
            const bool ouvert = vide(*l, *j, d);
            m.setValeur(l->x * 16, l->y * 16, ouvert ? 304 : 303, -1, 1, ouvert ? 0 : l->contenu);
        }
    for (const Lieu* l : v)
        if (l->role == Role::Apparition && apparue(*l, *j, d)) {
            const bool ouvert = prise(*l, *j, d);
            m.setValeur(l->x * 16, l->y * 16, ouvert ? 304 : 303, -1, 1, ouvert ? 0 : l->contenu);
        }
    for (const Lieu* l : v)
        if (estPorte(l->role) && l->depart == Depart::Ferme && mis(*l, *j)) m.passage(l->x, l->y, l->kind);
    for (const PorteSi& e : PORTES_SI)
        if (e.zone == zone && (e.par == ENNEMI ? j->getEnnemi(e.n) : j->getCoeur(e.n)) != 0)
            m.passage(e.x, e.y, e.kind);
    // The castle's locked doors open into their floor tile.
    for (const Lieu* l : v)
        if (l->role == Role::PorteMaison && mis(*l, *j)) m.setValeur(l->x * 16, l->y * 16, 6137, 0);
    for (const PorteTorches& p : PORTES_TORCHES)
        if (p.zone == zone && tousMis(*j, d, p.premier, p.dernier)) m.passage(p.x, p.y, p.kind);
    for (const Cellules& c : CELLULES)
        if (c.zone == zone && tient(c, *j, d))
            for (int x = c.x0; x <= c.x1; x++)
                for (int y = c.y0; y <= c.y1; y++)
                    m.setValeur(x * 16, y * 16, c.sol, c.code);
    for (const Lieu* l : v)
        if (l->role == Role::Interrupteur && mis(*l, *j)) m.setValeur(l->x * 16, l->y * 16, 1005, 999);
    for (const Lieu* l : v)
        if (l->role == Role::Marque && mis(*l, *j)) m.setContenu(l->x, l->y, 51);
    // Zone 48's statue room: its special switches back in their start form.
    if (zone == 48 && j->getCoffre(d, 61) == 0)
        for (const Lieu* l : v)
            if (l->role == Role::Interrupteur && l->kind != 0)
                m.setValeur(l->x * 16, l->y * 16, l->depart == Depart::Ouvert ? 1005 : 1004, 0);
    for (const Lieu* l : v)
        if (l->role == Role::Torche && mis(*l, *j)) m.setValeur(l->x * 16, l->y * 16, 1001, 999);
    if (zone == ETOILE && j->getCoffre(d, ETOILE_DRAPEAU) != 0) etagesEtoile(m);
    if (zone == CASTLE) {
        Keyboard* k = jeu.getKeyboard();
        int rangs = 0;
        for (int i = 0; k && i < RANGS; i++)
            rangs += k->getRang(i) != 0;
        if (rangs == RANGS && j->getEnnemi(DERNIER) != 0) m.passage(RANG_X, RANG_Y, 0);
    }
}
