// caldrith's passages shut on its generated maps, where the map corrections'
// rows put them: each doorway walled up with the lock or crack its opener
// reads, the staircase's stones, the cracked floor and the key block.
#include "CaldrithData.h"

#include "JeuPortes.h"
#include "MapLayers.h"
#include "MondeCorrections.h"
#include "MondePassages.h"

namespace {

// A map being generated as the passages' writer.
class CarteGeneree : public EcrivainCarte {
  public:
    explicit CarteGeneree(MapLayers& l) : l(l) {}
    void setMap(int i, int j, int v) override { l.setMotif(i, j, v); }
    void setAir(int i, int j, int v) override { l.setAir(i, j, v); }
    void setMurs(int i, int j, int v) override { l.setMur(i, j, v); }
    void setValeur(int x, int y, int tile, int upper, int code, int content) override {
        const int i = x / 16, j = y / 16;
        l.setMotif(i, j, tile);
        for (int q = 0; q < 4; q++)
            l.setMur(2 * i + q % 2, 2 * j + q / 2, code);
        if (upper >= 0) l.setAir(i, j, upper);
        if (content >= 0) l.setContenu(i, j, content);
    }

  private:
    MapLayers& l;
};

void solide(MapLayers& l, int i, int j, int tuile) {
    l.setMotif(i, j, tuile);
    for (int q = 0; q < 4; q++)
        l.setMur(2 * i + q % 2, 2 * j + q / 2, 1);
}

// The first tile of the family whose pictures belong to zone (or its first).
int tuileDe(const int (&tuiles)[3], int zone) {
    static const int kZonesFissures[3] = {12, 14, 20};
    for (int k = 0; k < 3; k++)
        if (tuiles[k] && kZonesFissures[k] == zone) return tuiles[k];
    return tuiles[0];
}

// A dungeon doorway walled up across its whole block, its locks or cracks
// drawn where the openers meet them.
void fermeDonjon(MapLayers& l, int zone, const PassageCorrige& p, const MapTiles& t) {
    const Ouverture& o = p.o;
    const BlocPassage b = blocFerme(o.i, o.j, o.kind);
    if (p.par == Ouvreur::PorteBoss) {
        // Its top row shows the open door: the boss room's events read it.
        CarteGeneree c(l);
        ecritPassage(c, zone, o.i, o.j, o.kind);
    } else {
        for (int i = b.i0; i <= b.i1; i++)
            for (int j = b.j0; j <= b.j1; j++)
                l.setMotif(i, j, t.wall);
    }
    for (int qx = b.qx0; qx <= b.qx1; qx++)
        for (int qy = b.qy0; qy <= b.qy1; qy++)
            l.setMur(qx, qy, 1);
    if (p.par == Ouvreur::MurDonjon) {
        for (const Fissure& f : fissures())
            if (f.kind == o.kind) l.setMotif(o.i - f.dx, o.j - f.dy, tuileDe(f.tuiles, zone));
        return;
    }
    const Famille fam = p.par == Ouvreur::PorteBoss ? Famille::Boss : Famille::Cle;
    for (const Verrou& v : verrous()) {
        if (v.famille != fam || v.kind != o.kind) continue;
        for (int k = 0; k < 9; k++)
            if (v.zones[k] == zone) {
                l.setMotif(o.i + v.ci, o.j + v.cj, v.tuiles[k]);
                break;
            }
    }
}

void libre(MapLayers& l, int i, int j, int tuile) {
    l.setMotif(i, j, tuile);
    for (int q = 0; q < 4; q++)
        l.setMur(2 * i + q % 2, 2 * j + q / 2, 0);
}

// An outdoor wall: the crack on the lower row of its 2 by 2 cells, the upper
// row free behind it (the cave's door lies there), all in a pocket of rock
// that only the opened lane leads into.
void fermeDehors(MapLayers& l, const PassageCorrige& p, const MapTiles& t) {
    const Ouverture& o = p.o;
    for (int j = o.j - 1; j <= o.j + 1; j++) {
        solide(l, o.i - 1, j, t.rock);
        solide(l, o.i + 2, j, t.rock);
    }
    for (int i = o.i; i <= o.i + 1; i++) {
        const bool porte = l.motif(i, o.j - 1) == CaldrithTiles::kPorte;
        if (!porte) solide(l, i, o.j - 1, t.rock);
        if (l.motif(i, o.j) != CaldrithTiles::kPorte) libre(l, i, o.j, t.grass);
    }
    // Only the lane's quarters of the crack are solid: the quarter left on
    // each side is too narrow to pass.
    for (const Fissure& f : fissures())
        if (!f.libere && f.kind == o.kind) libre(l, o.i - f.dx, o.j - f.dy, f.tuiles[0]);
    for (int qx = 2 * o.i + 1; qx <= 2 * o.i + 2; qx++)
        for (int qy = 2 * o.j + 2; qy <= 2 * o.j + 3; qy++)
            l.setMur(qx, qy, 1);
}

// The hammer's staircase: rock until its stones are struck.
void fermeMarches(MapLayers& l, const PassageCorrige& p, const MapTiles& t) {
    for (int i = p.o.i; i <= p.o.i + 2; i++) {
        for (int j = p.o.j; j < p.o.j + kMarchesDessus; j++)
            solide(l, i, j, t.rock);
        solide(l, i, p.o.j + kMarchesDessus, kPierreMarches + i - p.o.i);
    }
}

} // namespace

void drawCaldrithPassages(MapLayers& l, const ZoneMap& z, const MapTiles& t) {
    for (const PassageCorrige& p : passagesCorriges()) {
        if (p.zone != z.zone) continue;
        switch (p.par) {
        case Ouvreur::MurDehors:
            fermeDehors(l, p, t);
            break;
        case Ouvreur::Marteau:
            fermeMarches(l, p, t);
            break;
        default:
            fermeDonjon(l, z.zone, p, t);
            break;
        }
    }
    if (z.zone == kZoneSolFissure)
        for (int k = 0; k < 4; k++)
            l.setMotif(kSolFissureX / 16 + k % 2, kSolFissureY / 16 + k / 2, kSolFissure);
    if (z.zone == kZoneBlocCle) solide(l, kBlocCleX / 16, kBlocCleY / 16, kBlocCle);
}
