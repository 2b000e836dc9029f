/*
 * Places rooms by table lookup: which zones count as one room, and which floor a room's top-left
 * corner lies on. Callers read the constant tables through views or through the two searches.
 * Floors are tried by blocks first, then by bands, and a zone in neither table gets 0.
 */
#include "MondeTables.h"

namespace {

const int kZonesUneSalle[] = {48, 53};

const EcranMusique kEcransMusique[] = {
    {15, 4, 2},  {16, 12, 6}, {16, 13, 4}, {17, 0, 3}, {18, 13, 2}, {19, 4, 3},  {20, 0, 3},
    {21, 12, 2}, {22, 4, 2},  {23, 10, 3}, {24, 2, 2}, {25, 1, 6},  {26, 15, 3}, {27, 1, 4},
};

const int S = kSansBorne;
const EtageBandes kEtagesBandes[] = {
    {15, {1600, S}, {0, -1}},
    {19, {1600, S}, {0, -1}},
    {16, {1600, 3200, S}, {0, -1, -2}},
    {21, {1600, 3200, S}, {0, -1, -2}},
    {17, {320, 1920, S}, {1, 0, -1}},
    {18, {960, 1920, 3520, S}, {2, 1, 0, -1}},
    {20, {1, 2560, S}, {1, 0, -1}},
    {22, {1280, 2560, S}, {1, 0, -1}},
    // Below 960 the floor also depends on the room's top (the code's one case).
    {23, {960, 2560, 4160, S}, {1, 0, -1, -2}},
    {24, {1600, 3200, S}, {1, 0, -1}},
    {26, {2240, 4480, S}, {0, -1, -2}},
};

const EtageBlocs kEtagesBlocs[] = {
    {25, 1280, 960},
    {28, 1600, 1200},
};

} // namespace

const Salle* salleFixe(int zone) {
    for (int z : kZonesUneSalle)
        if (z == zone)
            for (const Salle& s : salles())
                if (s.zone == zone) return &s;
    return nullptr;
}

Table<EcranMusique> ecransMusique() {
    return tableOf(kEcransMusique);
}
int etageSalle(int zone, int x1, int y1) {
    // Zone 25 at (1280, 960) gives 2 - 1 - 2 = -1; the integer divisions need x1 and y1 to be the
    // room's corner.
    for (const EtageBlocs& b : etagesBlocs())
        if (b.zone == zone) return 2 - x1 / b.largeurBloc - 2 * (y1 / b.hauteurBloc);
    for (const EtageBandes& b : etagesBandes()) {
        if (b.zone != zone) continue;
        // Here bands alone can't decide: (0, 960) is floor 2, while (320, 960) is 0.
        if (zone == 23 && x1 < b.bornes[0]) {
            if (y1 < 960) return 1;
            return (x1 == 0 && y1 == 960) ? 2 : 0;
        }
        // kSansBorne stops the search before the zero-filled bounds behind it.
        for (int k = 0; k < 4; k++)
            if (x1 < b.bornes[k]) return b.etages[k];
    }
    return 0;
}

Table<EtageBandes> etagesBandes() {
    return tableOf(kEtagesBandes);
}
Table<EtageBlocs> etagesBlocs() {
    return tableOf(kEtagesBlocs);
}
