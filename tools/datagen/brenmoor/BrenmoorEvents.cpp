// brenmoor's scripted cells drawn over its generated maps: the floor
// switches, the chests, the doors the room events and the boss rooms test,
// the torches and the locked doors, at the cells the program's rows name.
// Every door an event, a switch or a key opens is shut across its doorway.
#include "BrenmoorData.h"

#include "JeuEvents.h"
#include "MapLayers.h"
#include "MondeCorrections.h"

namespace {

void sol(MapLayers& l, int x, int y, int ground) {
    l.setMotif(x / 16, y / 16, ground);
}

// A chest: the program makes it solid when it corrects the map.
void coffre(MapLayers& l, int x, int y, int ground, int content) {
    sol(l, x, y, ground);
    l.setContenu(x / 16, y / 16, content);
}

// A shut door walls up its doorway; its lock tiles are drawn over it after.
void ferme(MapLayers& l, const Ouvre& p, const MapTiles& t) {
    const Bloc b = blocDe(p);
    for (int i = b.i0; i <= b.i1; i++)
        for (int j = b.j0; j <= b.j1; j++) {
            bool mur = false;
            for (int q = 0; q < 4; q++) {
                const int qx = 2 * i + q % 2, qy = 2 * j + q / 2;
                if (quartFerme(p, qx, qy)) l.setMur(qx, qy, 1), mur = true;
            }
            if (mur && l.motif(i, j) == t.floor) l.setMotif(i, j, t.wall);
        }
}

} // namespace

void drawBrenmoorEvents(MapLayers& l, int zone, const MapTiles& t) {
    for (const PorteFermee& f : portesFermees(zone))
        ferme(l, f.p, t);
    for (const RegleInterrupteur& r : reglesInterrupteurs())
        if (r.zone == zone) {
            int i, j;
            celluleInterrupteur(r, i, j);
            sol(l, i * 16, j * 16, kInterrupteur);
        }
    for (const Coffre& c : coffresDe(zone))
        coffre(l, c.x, c.y, c.seulFerme ? 304 : 303, c.seulFerme ? 0 : c.contenu);
    for (const RegleSalle& r : reglesSalles()) {
        if (r.zone != zone) continue;
        sol(l, r.x, r.y, r.tuile);
        for (int k = 0; k < r.nbTorches; k++)
            sol(l, r.torches[k].x, r.torches[k].y, kTorcheEteinte);
    }
    if (const SalleBoss* b = salleBoss(zone)) {
        sol(l, b->porteX, b->porteY, b->ouverte);
        if (b->apresTuile) sol(l, b->apresX, b->apresY, b->apresTuile);
    }
    if (zone == 24) {
        // The two torches and door A of their room, shut.
        sol(l, 3952, 512, kTorcheEteinte);
        sol(l, 4032, 512, kTorcheEteinte);
        sol(l, 3984, 480, 3057);
    }
    // The locked doors and cracked walls, where the hero (or a blast) meets
    // them: the tile the program reads opens the passage at the row's anchor.
    const int d = zone - 15;
    if (d < 0 || d > 13) return;
    for (const Cellule& c : cellulesVerrouillees(zone))
        sol(l, c.i * 16, c.j * 16, c.tuile);
}
