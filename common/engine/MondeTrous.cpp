#include "Monde.h"

#include "Programme.h"

// The pits that open and close in a zone's floor, the same in the programs
// that have them but for their tile constants and the decalageTrous hook.

namespace {

// An edge tile's offset from the first edge tile of the pits, by the sides that
// are floor (1 above, 2 below, 4 left, 8 right): a 3 by 3 block (top-left 0 to
// bottom-right 8), then the inner corners 9 to 12. kCoin: no side is floor;
// kGarde: floor on two opposite sides, the ground stays.
const int kCoin = -1;
const int kGarde = -2;
const int kBordsTrous[16] = {kCoin, 1,      7,      kGarde, 3,      0,      6,      kGarde,
                             5,     2,      8,      kGarde, kGarde, kGarde, kGarde, kGarde};

} // namespace

bool Monde::estVide(int i, int j) {
    return Couches::dansCellules(i, j) && cur->mur.get(2 * i, 2 * j) == -1;
}

void Monde::rempli(int i, int j, int w, int h) {
    for (int a = i; a < i + w; a++)
        for (int b = j; b < j + h; b++)
            if (estVide(a, b)) setValeur(a * 16, b * 16, kTuileSolTrous, 0);
}

int Monde::bordVide(int i, int j) {
    int cotes = (estVide(i, j - 1) ? 0 : 1) | (estVide(i, j + 1) ? 0 : 2) |
                (estVide(i - 1, j) ? 0 : 4) | (estVide(i + 1, j) ? 0 : 8);
    int o = kBordsTrous[cotes];
    if (o == kGarde) return -1;
    if (o == kCoin) {
        // No side is floor: the first floor corner, else the pit's middle.
        const int coins[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        o = 4;
        for (int k = 0; k < 4; k++)
            if (!estVide(i + coins[k][0], j + coins[k][1])) {
                o = 9 + k;
                break;
            }
    }
    return kTuileBordTrous + o;
}

void Monde::vide(int i, int j, int w, int h) {
    for (int a = i; a < i + w; a++)
        for (int b = j; b < j + h; b++)
            if (Couches::dansCellules(a, b) && cur->motif.get(a, b) == kTuileSolTrous)
                setValeur(a * 16, b * 16, kTuileSolTrous, -1);
    for (int a = i; a < i + w; a++)
        for (int b = j; b < j + h; b++) {
            if (!estVide(a, b)) continue;
            int t = bordVide(a, b);
            if (t > 0) cur->motif.set(a, b, t);
        }
    // A zone may draw its pits from other tiles: brenmoor's zone 25 (tidemere none).
    const int d = decalageTrous();
    if (d == 0) return;
    for (int a = i; a < i + w; a++)
        for (int b = j; b < j + h; b++)
            if (estVide(a, b)) cur->motif.set(a, b, cur->motif.get(a, b) + d);
}
