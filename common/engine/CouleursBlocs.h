#ifndef COULEURS_BLOCS_H
#define COULEURS_BLOCS_H

// The two-coloured blocks of brenmoor and caldrith: one group raised, the
// other lowered. Group "1345" is 1345 lowered and 1347 raised; the other group
// is 1346 lowered and 1348 raised. A zone's probe cell belongs to the second
// group: while it shows 1348 a swap raises the first group (state 1),
// otherwise it raises the second (state 0).
constexpr int kBloc1345Bas = 1345, kBloc1346Bas = 1346, kBloc1345Haut = 1347, kBloc1346Haut = 1348;
// A raised block stops the hero, not what flies.
constexpr int kCodeBlocLeve = 2;

// Swaps the blocks: cellules(f) calls f(x, y, premier) for every block cell
// of the zone, premier for the 1345 group; returns the new state.
template <class M, class Cellules>
int permuteCouleurs(M& m, int sondeX, int sondeY, Cellules cellules) {
    const int etat = m.motifValue(sondeX, sondeY) == kBloc1346Haut ? 1 : 0;
    cellules([&](int x, int y, bool premier) {
        const bool leve = premier == (etat == 1);
        const int tuile =
            premier ? (leve ? kBloc1345Haut : kBloc1345Bas) : (leve ? kBloc1346Haut : kBloc1346Bas);
        m.setValeur(x, y, tuile, leve ? kCodeBlocLeve : 0);
    });
    return etat;
}

#endif
