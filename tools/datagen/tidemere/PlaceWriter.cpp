// The table of places drawn over a generated map: merged rooms opened up,
// doors in their start form, and chests, switches, torches, pads, blocks and
// liftables at their cells. Doors and chests go through the program's own
// writers, so the file holds the cells the program would write.
#include "TidemereData.h"

#include "ActorFloor.h"

#include "Lieux.h"

#include <memory>
#include <set>

namespace {

struct Carte {
    Monde::Layers& l;
    int cols, rows;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < cols && y < rows; }
    void set(int x, int y, int ground, int walk) {
        if (!inside(x, y)) return;
        l.motif.set(x, y, ground);
        for (int q = 0; q < 4; q++)
            l.mur.set(2 * x + q % 2, 2 * y + q / 2, walk);
    }
};

// Screens' walls inside a merged room give way to floor; a rectangle off the
// screen grid gets walls of its own along its edges.
void salle(Carte& c, const Lieu& s, const MapTiles& t) {
    const int x0 = s.gauche / 16, y0 = s.haut / 16, x1 = s.droite / 16, y1 = s.bas / 16;
    for (int x = x0; x < x1; x++)
        for (int y = y0; y < y1; y++) {
            const bool bord = x < x0 + 2 || x >= x1 - 2 || y < y0 + 2 || y >= y1 - 2;
            const int lx = x % 20, ly = y % 15;
            const bool murEcran = lx < 2 || lx >= 18 || ly < 2 || ly >= 13;
            if (!bord)
                c.set(x, y, t.floor, 0);
            else if (!murEcran)
                c.set(x, y, t.wall, 1);
        }
}

// The cells under the hero standing at a pixel, made free ground; a cell
// that is free already keeps its ground (a doorway's upper half, a track).
void libre(Carte& c, int px, int py, int sol) {
    for (int x = px / 16; x <= (px + 15) / 16; x++)
        for (int y = py / 16; y <= (py + 23) / 16; y++) {
            bool free = c.inside(x, y);
            for (int q = 0; q < 4 && free; q++)
                free = c.l.mur.get(2 * x + q % 2, 2 * y + q / 2) == 0;
            if (!free) c.set(x, y, sol, 0);
        }
}

// A door that leads out: an open doorway, free where the hero takes it and
// where the way back puts him, just below.
void sortie(Carte& c, const Lieu& q, const ZoneMap& z, const MapTiles& t) {
    const int sol = z.outdoor ? t.grass : t.floor;
    libre(c, q.gauche, q.haut, sol);
    if (z.outdoor) libre(c, q.gauche + 8, q.haut + 24, sol), libre(c, q.gauche + 8, q.haut + 32, sol);
    for (int k = 0; k < q.kind; k++)
        c.set(q.x + k, q.y, 602 + k, 0);
}

// The cracked tiles of each zone's walls a blast opens: kind 4 in a wall
// between rooms one above the other (the pair facing the room below, then
// the pair facing the room above), kind 3 between rooms side by side (facing
// the room right of it, then left), kind 8 a block of the floor.
struct Fissures {
    int zone, kind;
    int face[2][2];
};
const Fissures kFissures[] = {
    {48, 4, {{3325, 3326}, {3333, 3334}}}, {50, 4, {{3739, 3739}, {3740, 3740}}},
    {51, 4, {{5187, 5187}, {5188, 5188}}}, {55, 4, {{5836, 5836}, {5837, 5837}}},
    {57, 4, {{6224, 6225}, {6224, 6225}}}, {155, 4, {{4735, 4736}, {4735, 4736}}},
    {69, 4, {{2324, 2325}, {2326, 2327}}}, {50, 3, {{3716, 3716}, {3717, 3717}}},
    {51, 3, {{5135, 5135}, {5136, 5136}}}, {58, 3, {{6480, 6480}, {6481, 6481}}},
    {50, 8, {{3790, 3790}, {3790, 3790}}}, {53, 8, {{5433, 5433}, {5433, 5433}}},
    {54, 8, {{5629, 5629}, {5629, 5629}}},
};

void fissure(Carte& c, const Lieu& q) {
    for (const Fissures& f : kFissures) {
        if (f.zone != q.zone || f.kind != q.kind) continue;
        const bool autre = q.contenu == 1 || q.contenu == 2; // faces above or left
        const int* t = f.face[autre];
        if (q.kind == 4) {
            const int y = autre ? q.y - 2 : q.y + 1;
            c.set(q.x, y, t[0], 1), c.set(q.x + 1, y, t[1], 1);
        } else if (q.kind == 3) {
            c.set(autre ? q.x - 2 : q.x + 1, q.y + 1, t[0], 1);
        } else {
            for (int k = 0; k < 4; k++)
                c.set(q.x + k % 2, q.y + k / 2, t[0], 1);
        }
        return;
    }
}

bool porteEnForme(int kind) {
    return kind == 0 || kind == 1 || kind == 3 || kind == 4 || kind == 10 || kind == 11;
}

void lieux(Monde::Layers& l, const ZoneMap& z, const MapTiles& t) {
    Carte c{l, z.w / 16, z.h / 16};
    const std::vector<const Lieu*> v = lieuxDe(z.zone);
    for (const Lieu* p : v) // rooms first: the other places sit on their floors and walls
        if (p->role == Role::Salle) salle(c, *p, t);
    for (const Lieu* p : v) {
        const Lieu& q = *p;
        const bool ouvert = q.depart == Depart::Ouvert;
        if (!c.inside(q.x, q.y)) continue;
        switch (q.role) {
        case Role::Passage:
        case Role::PorteSalle:
        case Role::PorteInter:
        case Role::PorteCle:
        case Role::PorteBoss:
            if (ouvert)
                Monde::ecritPassage(l, z.zone, q.x, q.y, q.kind);
            else if (porteEnForme(q.kind))
                Monde::ecritPorteFermee(l, z.zone, q);
            break;
        case Role::MurBombe:
        case Role::MurBrule:
            if (ouvert)
                Monde::ecritPassage(l, z.zone, q.x, q.y, q.kind);
            else
                fissure(c, q);
            break;
        case Role::Coffre:
            Monde::ecritCoffre(l, q.x, q.y, ouvert, q.contenu);
            break;
        case Role::Interrupteur:
            c.set(q.x, q.y, ouvert ? 1005 : 1004, 0);
            break;
        case Role::Etoile:
            c.set(q.x, q.y, ouvert ? 5153 : 5154, 0);
            break;
        case Role::Torche:
            c.set(q.x, q.y, ouvert ? 1001 : 1000, 1);
            break;
        case Role::Teleporteur:
            c.set(q.x, q.y, ouvert ? 3417 : 3416, 0);
            break;
        case Role::Soulevable:
        case Role::Decor:
            c.set(q.x, q.y, q.kind, 1);
            break;
        case Role::BlocCouleur: // colour A 1345 / 1347, colour B 1346 / 1348
            c.set(q.x, q.y, 1345 + q.kind + (ouvert ? 2 : 0), ouvert ? 2 : 0);
            break;
        case Role::Aiguillage:
            c.set(q.x, q.y, ouvert ? 2368 : 2367, 1);
            break;
        case Role::Grille:
            c.set(q.x, q.y, ouvert ? 2714 : 2638, ouvert ? 1 : 0);
            break;
        case Role::Apparition: // the plain floor a chest appears on
            c.set(q.x, q.y, 3084, 0);
            break;
        case Role::Sortie:
            sortie(c, q, z, t);
            break;
        case Role::EscalierHaut:
        case Role::EscalierBas:
            c.set(q.x, q.y, q.kind, 0);
            break;
        case Role::Panneau: // solid, read from the free cell below
            c.set(q.x, q.y, q.kind, 1);
            l.contenu.set(q.x, q.y, q.contenu);
            if (c.inside(q.x, q.y + 1) && l.mur.get(2 * q.x, 2 * q.y + 2) != 0)
                c.set(q.x, q.y + 1, z.outdoor ? t.grass : t.floor, 0);
            break;
        case Role::PorteMaison:
            c.set(q.x, q.y, q.contenu ? q.contenu : z.zone == 57 ? 6249 : 610, 1);
            break;
        default:
            break;
        }
    }
    // Liftables and colour blocks come from the world's own lists, which put
    // them back on room entry and flip them.
    for (const Monde::PlaceTuile& s : Monde::soulevables())
        if (s.zone == z.zone) c.set(s.x / 16, s.y / 16, s.tile, 1);
    for (const Monde::PlaceTuile& s : Monde::blocsCouleur())
        if (s.zone == z.zone) c.set(s.x / 16, s.y / 16, s.tile, s.tile >= 1347 ? 2 : 0);
}

} // namespace

void drawTidemerePlaces(MapLayers& m, const ZoneMap& z, const MapTiles& t) {
    // The program's writers work on its own layers.
    std::unique_ptr<Monde::Layers> l(new Monde::Layers());
    const int cols = m.cols(), rows = m.rows();
    for (int x = 0; x < cols; x++)
        for (int y = 0; y < rows; y++) {
            l->motif.set(x, y, m.motif(x, y));
            l->air.set(x, y, m.air(x, y));
            l->contenu.set(x, y, m.contenu(x, y));
            for (int q = 0; q < 4; q++)
                l->mur.set(2 * x + q % 2, 2 * y + q / 2, m.mur(2 * x + q % 2, 2 * y + q / 2));
        }
    lieux(*l, z, t);
    for (int x = 0; x < cols; x++)
        for (int y = 0; y < rows; y++) {
            m.setMotif(x, y, l->motif.get(x, y));
            m.setAir(x, y, l->air.get(x, y));
            m.setContenu(x, y, l->contenu.get(x, y));
            for (int q = 0; q < 4; q++)
                m.setMur(2 * x + q % 2, 2 * y + q / 2, l->mur.get(2 * x + q % 2, 2 * y + q / 2));
        }
    // The places open and close the rooms; the cells the zone's actors
    // stand on and its counters keep their form over them.
    // Liftables and colour blocks stay: the world puts them back at every
    // room entry, so the map holds them as the world will.
    std::set<std::pair<int, int>> tenues;
    for (const auto& list : {Monde::soulevables(), Monde::blocsCouleur()})
        for (const Monde::PlaceTuile& p : list)
            if (p.zone == z.zone) tenues.insert({p.x / 16, p.y / 16});
    if (!z.outdoor)
        for (const Box& a : z.actors)
            for (int x = a.x / 16; x <= (a.x + a.w - 1) / 16; x++)
                for (int y = a.y / 16; y <= (a.y + a.h - 1) / 16; y++)
                    if (!tenues.count({x, y})) m.setCell(SpecialCell{x, y, t.floor, 0, 0, 0});
    for (const SpecialCell& s : z.special)
        m.setCell(s);
    openActorFloor(m, z, t, [&z](int x, int y) {
        const Monde::Rectangle r = Monde::salle(z.zone, x, y);
        return Box{r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut};
    });
}

bool isCrackedTile(int v) {
    for (const Fissures& f : kFissures)
        for (const auto& face : f.face)
            for (int t : face)
                if (t == v) return true;
    return false;
}

bool isStairTile(int v) {
    static std::set<int> tiles;
    if (tiles.empty())
        for (const Lieu& l : lieux())
            if (l.role == Role::EscalierHaut || l.role == Role::EscalierBas) tiles.insert(l.kind);
    return tiles.count(v) != 0;
}
