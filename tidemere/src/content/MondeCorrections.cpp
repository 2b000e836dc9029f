// A map file holds its zone as a new game finds it; these rows rewrite the
// cells that the hero's progress has changed since, at every load.
#include "MondeCorrections.h"
#include "Monde.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"

namespace {

// What a row waits for, read from the hero.
enum Quoi {
    // The argument is not read for this kind, so T can carry 0.
    TOUJOURS,
    DRAPEAU,     // flag (15, arg) set
    OBJET,       // item arg owned
    CRISTAL,     // crystal arg held
    TROC_VU,     // barter good arg ever obtained
    AVANCE_PLUS, // progress above arg
    AVANCE_AU_PLUS,
    COMPTEUR_PLUS, // the counter flag (15, 27) above arg
    ENNEMIS_PLUS,  // more than arg enemy kinds defeated
};

// One test of the hero. A row carries two of them, and both have to hold.
struct Si {
    Quoi quoi;
    int arg;
};

// Reads the hero without changing him, so the order in which the rows are tested has no effect on
// the answers.
bool vrai(const Si& s, const Joueur& j) {
    switch (s.quoi) {
    case TOUJOURS:
        return true;
    case DRAPEAU:
        return j.getCoffre(15, s.arg) != 0;
    case OBJET:
        return j.hasObjet(s.arg) != 0;
    case CRISTAL:
        return j.hasCristal(s.arg) != 0;
    case TROC_VU:
        // -1 stands for never obtained, so a good that was had and traded away, with a count of 0,
        // still passes.
        return j.getTroc(s.arg) != -1;
    case AVANCE_PLUS:
        return j.getAvancement() > s.arg;
    case AVANCE_AU_PLUS:
        return j.getAvancement() <= s.arg;
    case COMPTEUR_PLUS:
        // Strictly above: with arg 0 the row holds from a count of 1 on. The eight doors of zone
        // 150 that open into kind 1 thus open one by one as the counter goes from 1 to 8.
        return j.getCoffre(15, 27) > s.arg;
    case ENNEMIS_PLUS:
        return j.nbEnnemis() > s.arg;
    }
    // A kind outside the list fails its row. For most rows that leaves the map alone, but a COFFRE
    // row would then draw its chest closed.
    return false;
}

// Declared ahead because the table takes their addresses, while their bodies need the helpers and
// tile lists that come after it.
void zone4(Monde& m, Jeu& jeu);
void zone18(Monde& m, Jeu& jeu);
void zone21(Monde& m, Jeu& jeu);
void zone22(Monde& m, Jeu& jeu);
void zone26(Monde& m, Jeu& jeu);
void zone37(Monde& m, Jeu& jeu);
void zone44(Monde& m, Jeu& jeu);
void zone45(Monde& m, Jeu& jeu);
void zone68Rails(Monde& m, Jeu& jeu);
void zone68Wagon(Monde& m, Jeu& jeu);
void zone89(Monde& m, Jeu& jeu);
void zone127(Monde& m, Jeu& jeu);
void zone137(Monde& m, Jeu& jeu);
void zone154(Monde& m, Jeu& jeu);
void zone155(Monde& m, Jeu& jeu);

// How a row is carried out, and so which of its columns i, j, v and fait are read. Columns a kind
// does not read are left at 0 or nullptr.
enum Genre {
    PORTE,         // v: the door's kind, at anchor (i, j)
    COFFRE,        // v: its content; opened when the test holds, closed otherwise
    OUVERT_SEUL,   // opened when the test holds, as the map has it otherwise
    SOL,           // ground v at (i, j), walk codes kept
    INTERRUPTEURS, // the places table's switch doors, open and pressed by their flags
    SPECIAL,       // a zone's own rewriting
};

// One rewriting of one zone. A zone may have several rows, and a later row writes over an earlier
// one where they share cells.
struct Correction {
    int zone;
    Genre genre;
    // Joined by and, which lets two rows of progress make a stretch: above 20 and at most 35 holds
    // from 21 to 35.
    Si si, et;
    int i, j, v;
    void (*fait)(Monde&, Jeu&);
};

// Fills the second test of rows that have a single condition, and both tests of rows that decide
// for themselves.
const Si T = {TOUJOURS, 0};
// The two chest tiles are the ones Monde::ecritCoffre draws, so a corrected chest looks like one
// the map started with.
const int COFFRE_FERME = 303, COFFRE_OUVERT = 304, PRESSE = 1005, PAD = 3417;
const int CRISTAL_MAGIQUE = 198;

// In the order they are applied within a zone.
const Correction CORRECTIONS[] = {
    {1, PORTE, {DRAPEAU, 0}, T, 59, 10, 5, nullptr},
    {4, SPECIAL, T, T, 0, 0, 0, zone4},
    {6, COFFRE, {CRISTAL, 4}, T, 10, 8, CRISTAL_MAGIQUE, nullptr},
    {8, COFFRE, {CRISTAL, 0}, T, 10, 8, CRISTAL_MAGIQUE, nullptr},
    {9, COFFRE, {CRISTAL, 6}, T, 10, 8, CRISTAL_MAGIQUE, nullptr},
    {12, COFFRE, {CRISTAL, 1}, T, 10, 8, CRISTAL_MAGIQUE, nullptr},
    {15, COFFRE, {CRISTAL, 5}, T, 10, 8, CRISTAL_MAGIQUE, nullptr},
    {15, PORTE, {DRAPEAU, 5}, T, 121, 34, 2, nullptr},
    {18, SPECIAL, T, T, 0, 0, 0, zone18},
    {21, SPECIAL, T, T, 0, 0, 0, zone21},
    {22, SPECIAL, T, T, 0, 0, 0, zone22},
    {23, PORTE, {DRAPEAU, 4}, T, 58, 18, 1, nullptr},
    {26, SPECIAL, T, T, 0, 0, 0, zone26},
    {37, SPECIAL, {DRAPEAU, 3}, T, 0, 0, 0, zone37},
    {44, SPECIAL, T, T, 0, 0, 0, zone44},
    {45, SPECIAL, T, T, 0, 0, 0, zone45},
    // Caves.
    {61, OUVERT_SEUL, T, T, 10, 7, 0, nullptr},
    {71, OUVERT_SEUL, T, T, 10, 7, 0, nullptr},
    {63, INTERRUPTEURS, T, T, 0, 0, 0, nullptr},
    {64, PORTE, {AVANCE_PLUS, 20}, T, 9, 6, 0, nullptr},
    {64, PORTE, {AVANCE_PLUS, 20}, {AVANCE_AU_PLUS, 35}, 9, 3, 1, nullptr},
    {66, COFFRE, {DRAPEAU, 7}, T, 9, 2, 334, nullptr},
    {66, COFFRE, {DRAPEAU, 8}, T, 12, 2, 335, nullptr},
    {66, COFFRE, {DRAPEAU, 9}, T, 15, 2, 336, nullptr},
    {67, INTERRUPTEURS, T, T, 0, 0, 0, nullptr},
    {68, INTERRUPTEURS, T, T, 0, 0, 0, nullptr},
    {68, SPECIAL, T, T, 0, 0, 0, zone68Rails},
    {68, SPECIAL, {AVANCE_PLUS, 18}, T, 0, 0, 0, zone68Wagon},
    {69, PORTE, {DRAPEAU, 12}, T, 9, 15, 4, nullptr},
    {70, PORTE, {AVANCE_PLUS, 29}, {AVANCE_AU_PLUS, 34}, 9, 3, 1, nullptr},
    {72, COFFRE, {TROC_VU, 13}, T, 10, 6, 349, nullptr},
    {75, COFFRE, {CRISTAL, 2}, T, 3, 2, CRISTAL_MAGIQUE, nullptr},
    // Interiors.
    {83, COFFRE, {DRAPEAU, 13}, T, 9, 2, 152, nullptr},
    {87, COFFRE, {DRAPEAU, 15}, T, 9, 2, 101, nullptr},
    {87, COFFRE, {DRAPEAU, 16}, T, 12, 2, 104, nullptr},
    {88, COFFRE, {DRAPEAU, 17}, T, 9, 2, 152, nullptr},
    {89, SPECIAL, T, T, 0, 0, 0, zone89},
    {96, COFFRE, {DRAPEAU, 18}, T, 9, 2, 101, nullptr},
    {96, COFFRE, {DRAPEAU, 19}, T, 12, 2, 104, nullptr},
    {96, COFFRE, {DRAPEAU, 20}, T, 15, 2, 152, nullptr},
    {104, COFFRE, {DRAPEAU, 21}, T, 9, 2, 152, nullptr},
    {111, SOL, {ENNEMIS_PLUS, 86}, T, 9, 5, PAD, nullptr},
    {111, SOL, {ENNEMIS_PLUS, 86}, T, 10, 5, PAD, nullptr},
    {114, SOL, {ENNEMIS_PLUS, 86}, T, 9, 5, PAD, nullptr},
    {114, SOL, {ENNEMIS_PLUS, 86}, T, 10, 5, PAD, nullptr},
    {124, SOL, {ENNEMIS_PLUS, 86}, T, 9, 5, PAD, nullptr},
    {124, SOL, {ENNEMIS_PLUS, 86}, T, 10, 5, PAD, nullptr},
    {127, SPECIAL, T, T, 0, 0, 0, zone127},
    {134, COFFRE, {OBJET, 9}, T, 9, 2, 760, nullptr},
    {137, COFFRE, {CRISTAL, 3}, T, 10, 7, CRISTAL_MAGIQUE, nullptr},
    {137, SPECIAL, T, T, 0, 0, 0, zone137},
    {140, COFFRE, {OBJET, 21}, T, 9, 2, 831, nullptr},
    {140, COFFRE, {DRAPEAU, 24}, T, 12, 2, 152, nullptr},
    {140, COFFRE, {DRAPEAU, 25}, T, 4, 2, 101, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 0}, T, 20, 36, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 1}, T, 100, 21, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 2}, T, 80, 36, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 3}, T, 40, 21, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 4}, T, 100, 36, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 5}, T, 20, 21, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 6}, T, 80, 21, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 7}, T, 40, 36, 1, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 9}, T, 160, 21, 11, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 10}, T, 149, 30, 10, nullptr},
    {150, PORTE, {COMPTEUR_PLUS, 11}, T, 209, 15, 10, nullptr},
    {154, PORTE, {DRAPEAU, 28}, T, 60, 19, 4, nullptr},
    {154, SPECIAL, T, T, 0, 0, 0, zone154},
    {155, COFFRE, {AVANCE_PLUS, 22}, T, 11, 2, 945, nullptr},
    {155, SPECIAL, {AVANCE_PLUS, 23}, T, 0, 0, 0, zone155},
    {155, COFFRE, {TROC_VU, 15}, T, 3, 2, 1058, nullptr},
    {155, PORTE, {DRAPEAU, 31}, T, 9, 60, 4, nullptr},
    {155, PORTE, {DRAPEAU, 32}, T, 9, 90, 4, nullptr},
};

// setValeur takes pixels, hence the factor 16, whereas setMap takes cells. An opened chest gets
// content 0, so a reload does not refill it.
void coffre(Monde& m, int i, int j, bool ouvert, int contenu) {
    m.setValeur(i * 16, j * 16, ouvert ? COFFRE_OUVERT : COFFRE_FERME, -1, 1, ouvert ? 0 : contenu);
}

// Ground and walk codes of cell (i, j) copied into cell (a, b).
void copieCellule(Monde& m, int i, int j, int a, int b) {
    // Walk codes lie on a grid twice as fine as the cells, so four of them go with each tile. For
    // q = 3 the code at pixel (i * 16 + 8, j * 16 + 8) goes to half-cell (2a + 1, 2b + 1).
    m.setMap(a, b, m.motifValue(i * 16, j * 16));
    for (int q = 0; q < 4; q++)
        m.setMurs(2 * a + q % 2, 2 * b + q / 2,
                  m.murValue(i * 16 + 8 * (q % 2), j * 16 + 8 * (q / 2)));
}

// Walk code v on half-cells columns c0..c1, rows r0..r1.
void murs(Monde& m, int c0, int c1, int r0, int r1, int v) {
    // Both ends are included. Cell n covers half-cells 2n and 2n + 1, so cells 15 to 22 are
    // written as 30 to 45.
    for (int c = c0; c <= c1; c++)
        for (int r = r0; r <= r1; r++)
            m.setMurs(c, r, v);
}

// The camp's ground while it stands: column runs of cells.
struct Bande {
    // First and last column, then first and last row, all included.
    int i0, i1, j0, j1;
};
// The bands do not overlap. Columns 19 and 60 each have two runs, which leave rows 33 to 37 of the
// map file untouched on both sides.
const Bande CAMP[] = {{32, 47, 22, 47}, {20, 31, 22, 44}, {48, 59, 22, 44}, {19, 19, 22, 32},
                      {19, 19, 38, 44}, {60, 60, 22, 32}, {60, 60, 38, 44}};
// The ground laid over all the bands, then the variant scattered on it.
const int CAMP_SOL = 4386, CAMP_TACHE = 4385;
// Column and row of each spot. All of them lie inside the bands and away from the cells of
// CAMP_FEU.
const int CAMP_TACHES[22][2] = {{21, 23}, {25, 27}, {29, 24}, {23, 31}, {27, 35}, {22, 40},
                                {30, 43}, {34, 25}, {37, 30}, {42, 24}, {45, 33}, {36, 44},
                                {43, 41}, {33, 46}, {46, 46}, {50, 23}, {54, 28}, {58, 25},
                                {51, 35}, {56, 40}, {49, 43}, {19, 28}};
// A cell and its tile. BARRIERE reads v differently, as the column to copy from.
struct Tuile {
    int i, j, v;
};
// Four rows high at most in outline: two tiles on row 36, then four on each of rows 37 and 38,
// centred on columns 39 and 40.
const Tuile CAMP_FEU[] = {{39, 36, 1408}, {40, 36, 1409}, {38, 37, 1410}, {39, 37, 1411},
                          {40, 37, 1412}, {41, 37, 1413}, {38, 38, 1414}, {39, 38, 1415},
                          {40, 38, 1414}, {41, 38, 1415}};

// Draws the camp until flag (15, 2) is set; after that the map file's own ground is left to show.
void zone4(Monde& m, Jeu& jeu) {
    if (jeu.getJoueur()->getCoffre(15, 2) != 0) return;
    // The ground comes first, as the bands also cover the cells of the spots and of the fire and
    // would wipe them if laid last.
    for (const Bande& b : CAMP)
        for (int i = b.i0; i <= b.i1; i++)
            for (int j = b.j0; j <= b.j1; j++)
                m.setValeur(i * 16, j * 16, CAMP_SOL, 0, 0, -1);
    for (const auto& c : CAMP_TACHES)
        m.setMap(c[0], c[1], CAMP_TACHE);
    for (const Tuile& t : CAMP_FEU)
        m.setMap(t.i, t.j, t.v);
}

// Acts at progress 31 and 32 alone; at any other step the map stays as read.
void zone18(Monde& m, Jeu& jeu) {
    const int p = jeu.getJoueur()->getAvancement();
    if (p != 31 && p != 32) return;
    // Column 79 serves as the model: its rows 5 to 10 are spread over columns 66 to 68, rows 0 to
    // 5. Cell (79, 7), for one, lands on (66, 2), (67, 2) and (68, 2). The model column is not
    // among those written, so each copy reads untouched cells.
    for (int y = 5; y <= 10; y++)
        for (int x = 66; x <= 68; x++)
            copieCellule(m, 79, y, x, y - 5);
}

// Empties a block of 8 by 9 cells.
void zone21(Monde& m, Jeu& jeu) {
    // An exact match on the counter that the doors of zone 150 read by threshold: 14 or 16 leaves
    // the block in place.
    if (jeu.getJoueur()->getCoffre(15, 27) != 15) return;
    for (int i = 13; i <= 20; i++)
        for (int j = 62; j <= 70; j++)
            m.setValeur(i * 16, j * 16, 0, 0, 0, -1);
}

// Lays a strip of ground with closed sides over cells (24, 15) to (31, 22).
void zone22(Monde& m, Jeu& jeu) {
    const Joueur& j = *jeu.getJoueur();
    const int p = j.getAvancement();
    // A count of 0 is the case that goes on: it means the good was had and is gone, since -1 means
    // it was never obtained. Progress 31 to 34 suspends the change even then.
    if (j.getTroc(12) != 0 || (p >= 31 && p <= 34)) return;
    // The first column takes the left edge tile, the last the right edge, and the six between them
    // the middle one.
    for (int i = 24; i <= 31; i++)
        for (int k = 15; k <= 22; k++)
            m.setValeur(i * 16, k * 16, i == 24 ? 4638 : i == 31 ? 4640 : 4639, 0);
    // Half-column 48 is the left half of cell 24 and 63 the right half of cell 31, so the two
    // outer edges block while the strip between stays open. This follows the loop above, whose
    // code 0 would clear them.
    murs(m, 48, 48, 30, 45, 1);
    murs(m, 63, 63, 30, 45, 1);
}

// Until item 7 is owned, the boat is put back at the old position kept by the hero. Once it is
// owned, this leaves the map alone.
void zone26(Monde& m, Jeu& jeu) {
    const Joueur& j = *jeu.getJoueur();
    if (j.hasObjet(7) == 0) m.barque(j.getPosBarqueOld(), true);
}

// The table row holds the condition, flag (15, 3), so this writes without a test of its own. The
// four cells stack in column 88, rows 8 to 11.
void zone37(Monde& m, Jeu&) {
    m.setValeur(88 * 16, 8 * 16, 999, 1545, 0, -1);
    m.setValeur(88 * 16, 9 * 16, 999, 1576, 0, -1);
    m.setValeur(88 * 16, 10 * 16, 1571, 1573, 0, -1);
    m.setValeur(88 * 16, 11 * 16, 1572, 0);
}

// A frame of nine tiles: corners, edges and middle, by row then column.
const int PLATEFORME[3][3] = {{1848, 1849, 1850}, {1851, 1852, 1853}, {1854, 1855, 1856}};

// Lays the platform once the hero has items 21, 22 and 23 and also bottle 3; lacking one of them,
// nothing is drawn.
void zone44(Monde& m, Jeu& jeu) {
    const Joueur& j = *jeu.getJoueur();
    if (!j.hasObjet(21) || !j.hasObjet(22) || !j.hasObjet(23) || j.hasBouteille(3) == 0) return;
    for (int y = 29; y <= 38; y++)
        for (int x = 31; x <= 38; x++) {
            const int r = y == 29 ? 0 : y == 38 ? 2 : 1, c = x == 31 ? 0 : x == 38 ? 2 : 1;
            m.setValeur(x * 16, y * 16, PLATEFORME[r][c], 0);
        }
    // The corner cells, rows 29 and 38, get code 2 on their outer halves, while the sides between
    // them get 6 on the left and 5 on the right. All of this has to follow the tiles, which are
    // laid with code 0.
    for (int r : {58, 59, 76, 77}) {
        m.setMurs(62, r, 2);
        m.setMurs(77, r, 2);
    }
    murs(m, 62, 62, 60, 75, 6);
    murs(m, 77, 77, 60, 75, 5);
}

// The barrier is built from the map's own tiles: each cell takes the ground of
// another cell of its rows.
const Tuile BARRIERE[] = {{108, 4, 110}, {109, 4, 107}, {107, 5, 105},
                          {109, 5, 105}, {108, 5, 112}, {110, 5, 112}};

// Draws the barrier while the hero has fewer than 200 gems; from 200 on the way stays as the map
// file has it.
void zone45(Monde& m, Jeu& jeu) {
    if (jeu.getJoueur()->getNbGemmes() >= 200) return;
    // No cell copied from is itself a target in the list, so the order of its rows does not
    // matter. The first row gives cell (108, 4) the tile of cell (110, 4).
    for (const Tuile& t : BARRIERE)
        m.setMap(t.i, t.j, m.motifValue(t.v * 16, t.j * 16));
    const int haut = m.motifValue(105 * 16, 6 * 16);
    for (int i = 107; i <= 110; i++)
        m.setValeur(i * 16, 6 * 16, 999, haut, 1, -1);
    // Half-columns 217 and 218 are the right half of cell 108 and the left half of cell 109: a
    // wall one cell wide down the middle, from row 0 to row 7.
    murs(m, 217, 218, 0, 15, 1);
}

const Tuile RAILS[] = {{41, 9, 2367}, {34, 13, 2368}, {45, 13, 2369}};

// Position 0 is the one the map file already shows, so there is nothing to redraw for it.
void zone68Rails(Monde& m, Jeu& jeu) {
    if (jeu.getJoueur()->getPosRails() == 0) return;
    for (const Tuile& t : RAILS)
        m.setValeur(t.i * 16, t.j * 16, t.v, 2);
}

// Changes the hero and not the map: past progress 18, a wagon at position 1 is put back to 0. The
// change stays with him after the zone is left.
void zone68Wagon(Monde&, Jeu& jeu) {
    Joueur* j = jeu.getJoueur();
    if (j->getPosWagon() == 1) j->setPosWagon(0);
}

// Nine chests in a square, at columns and rows 6, 8 and 10, opened or closed together.
void zone89(Monde& m, Jeu& jeu) {
    const Joueur& j = *jeu.getJoueur();
    // Holding any one of the four prizes is taken as proof that the game was played, so no flag of
    // its own is read.
    const bool joue = j.getCoeur(28) || j.getGemme(160) || j.getGemme(161) || j.getGemme(162);
    for (int x = 6; x <= 10; x += 2)
        for (int y = 6; y <= 10; y += 2)
            m.setValeur(x * 16, y * 16, joue ? COFFRE_OUVERT : COFFRE_FERME, -1, 1,
                        joue ? -1 : 436);
}

// The items are counted here, not just owned: it takes 3 of item 17 and 4 each of items 18 and 19.
void zone127(Monde& m, Jeu& jeu) {
    const Joueur& j = *jeu.getJoueur();
    if (j.hasObjet(17) <= 2 || j.hasObjet(18) <= 3 || j.hasObjet(19) <= 3) return;
    const Tuile t[] = {{8, 7, 4676}, {9, 7, 4677}, {8, 8, 4678}, {9, 8, 4679}};
    for (const Tuile& c : t)
        m.setValeur(c.i * 16, c.j * 16, c.v, 1);
    // The four tiles were just laid with code 1. This frees the upper half of their top row, so it
    // would be lost if done before them.
    murs(m, 16, 19, 14, 14, 0);
}

// Leaves the map's own ground in one case: at least 3 crystals, at least 6 of item 20, and crystal
// 3 not yet held. Taking that crystal therefore brings the change back at the next load.
void zone137(Monde& m, Jeu& jeu) {
    const Joueur& j = *jeu.getJoueur();
    if (j.nbCristaux() >= 3 && j.hasObjet(20) >= 6 && !j.hasCristal(3)) return;
    for (int y = 67; y <= 68; y++)
        for (int x = 12; x <= 14; x++) {
            // Copied before the next line covers the source. The shift of 3 equals the width of
            // the block, so columns 12 to 14 land on 9 to 11 and no target is a source still to be
            // read.
            copieCellule(m, x, y, x - 3, y);
            m.setValeur(x * 16, y * 16, 4004, 0);
        }
}

// Depends on where the hero stands at the time of the call, so his position has to be set before
// the map is corrected. 960 pixels is the left edge of column 60.
void zone154(Monde& m, Jeu& jeu) {
    if (jeu.getJoueur()->getX() <= 960) return;
    // The same drawing is made twice, 15 rows apart.
    for (int row : {6, 21}) {
        m.setValeur(54 * 16, (row + 2) * 16, 2638, 0);
        // Six tiles in a row of the tile set, two across and three down: k = 5 puts 2725 at (41,
        // row + 2).
        for (int k = 0; k < 6; k++)
            m.setMap(40 + k % 2, row + k / 2, 2720 + k);
        // The first half-row of the drawing, twice its cell row. The wall covers its three rows,
        // all of column 40 and the left half of column 41.
        const int r0 = row == 6 ? 12 : 42;
        murs(m, 80, 82, r0, r0 + 5, 1);
    }
}

// Its table row tests the progress, above 23.
void zone155(Monde& m, Jeu&) {
    m.setValeur(89 * 16, 94 * 16, 4680, 0);
}

} // namespace

// Meant for a map just read: most rows only write when their test holds and nothing here undoes an
// earlier correction. Rows are taken in table order, which is what settles cells written twice.
void Monde::corrigeMap(int zone) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (!j) return;
    // These zones have no row in CORRECTIONS, so the loop below finds nothing more to do for them.
    if (zone >= 46 && zone <= 60) corrigeDonjon(*jeu, *this, zone);
    for (const Correction& c : CORRECTIONS) {
        if (c.zone != zone) continue;
        const bool oui = vrai(c.si, *j) && vrai(c.et, *j);
        switch (c.genre) {
        case PORTE:
            // passage looks up the zone in the game, not in the parameter here, so the game's
            // current zone must already be the one being corrected.
            if (oui) passage(c.i, c.j, c.v);
            break;
        case COFFRE:
            // Written either way, so the content in the table replaces whatever the map file holds
            // there.
            coffre(*this, c.i, c.j, oui, c.v);
            break;
        case OUVERT_SEUL:
            // Nothing is drawn when the test fails, which leaves the map's own closed chest and
            // its content.
            if (oui) coffre(*this, c.i, c.j, true, 0);
            break;
        case SOL:
            if (oui) setMap(c.i, c.j, c.v);
            break;
        case INTERRUPTEURS:
            // The rows the switch itself opens, so a reload shows what it did.
            for (const Lieu* l : lieuxDe(zone)) {
                // A negative group marks a place without a flag, which is passed over before the
                // flag is looked up.
                if (l->groupe < 0 || !j->getCoffre(l->groupe, l->indice)) continue;
                if (l->role == Role::PorteInter) passage(l->x, l->y, l->kind);
                if (l->role == Role::Interrupteur) setMap(l->x, l->y, PRESSE);
            }
            break;
        case SPECIAL:
            // The function runs after the row's own tests, so one whose row has T twice makes its
            // decision itself.
            if (oui && c.fait) c.fait(*this, *jeu);
            break;
        }
    }
}
