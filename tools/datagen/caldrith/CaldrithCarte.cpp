// The map screen's pictures: the world map laid out where the map screen puts
// each outdoor zone, and every dungeon floor's plan and cover made of the rooms
// the table of places gives that floor, so a plan's cells are the rooms whose
// explored flags the program reads behind them.
#include "CaldrithData.h"

#include "Carte.h"
#include "CarteTables.h"
#include "Joueur.h"
#include "Lieux.h"
#include "MondeTables.h"

#include <algorithm>
#include <string>

namespace {

const Rgb kParchemin{226, 208, 160}, kEncre{70, 48, 30}, kCote{120, 150, 96};
const int kEcranW = 320, kEcranH = 240, kCase = 16;

Rgb couleurPays(int zone) {
    const Rgb pays[] = {{96, 150, 70}, {140, 168, 84}, {176, 156, 96}, {84, 128, 100},
                        {150, 176, 120}, {110, 140, 64}};
    return pays[zone % 6];
}

bool estDonjon(int zone) {
    for (const DonjonCarte& d : tablesCarte().donjons)
        if (d.zone == zone) return true;
    return false;
}

} // namespace

PlanCaldrith planCaldrith(const PlanCarte& p, int colonnes, int lignes) {
    PlanCaldrith plan;
    for (int c = 0; c < colonnes; c++)
        for (int l = 0; l < lignes; l++) {
            const Rect s = salleDe(p.zone, kEcranW * c, kEcranH * l);
            // A room of several screens once, from the screen that holds its corner.
            if (s.gauche / kEcranW != c || s.haut / kEcranH != l) continue;
            if (etageDe(p.zone, s.gauche, s.haut) != p.etage) continue;
            // Its cells of the explored grid, as the world marks them, from the
            // floor's first cell; none past the grid.
            const int c0 = s.gauche / kEcranW - p.gx, l0 = s.haut / kEcranH - p.gy;
            const int c1 = std::min((s.droite - 1) / kEcranW, Joueur::EXPLORE_W - 1) - p.gx;
            const int l1 = std::min((s.bas - 1) / kEcranH, Joueur::EXPLORE_H - 1) - p.gy;
            if (c0 < 0 || l0 < 0 || c1 < c0 || l1 < l0) continue;
            plan.salles.push_back(Cell{kCase * c0, kCase * l0, kCase * (c1 - c0 + 1),
                                       kCase * (l1 - l0 + 1)});
            plan.w = std::max(plan.w, c1 + 1);
            plan.h = std::max(plan.h, l1 + 1);
        }
    // Kept to the screen right of and below its place.
    plan.w = std::clamp(plan.w, 1, kEcranW / kCase - 8 - p.ox);
    plan.h = std::clamp(plan.h, 1, kEcranH / kCase - 3 - p.oy);
    return plan;
}

void addCaldrithCarte(std::vector<Picture>& v, const std::vector<ZoneMap>& cartes) {
    addMapScreenSheets(v);
    for (Picture& p : v) {
        if (p.path == "images/carte/arlen.png") p.draw = drawCaldrithMapMark;
        if (p.path == "images/carte/level2.png") p.over = drawCaldrithShownFloor;
        if (p.path == "images/carte/boussole.png") p.draw = drawCaldrithCompassMarks;
    }
    const TablesCarte& t = tablesCarte();
    for (const PlanCarte& p : t.plans) {
        int colonnes = 0, lignes = 0;
        for (const ZoneMap& z : cartes)
            if (z.zone == p.zone) colonnes = z.w / kEcranW, lignes = z.h / kEcranH;
        const PlanCaldrith plan = planCaldrith(p, colonnes, lignes);
        const std::string nom =
            std::to_string(p.zone - 11) + "e" + std::to_string(p.etage) + ".png";
        for (const char* prefixe : {"d", "nd"}) {
            const bool couvert = prefixe[0] == 'n';
            Picture q = pic(std::string("images/carte/") + prefixe + nom, kCase * plan.w,
                            kCase * plan.h, couvert ? Look::Cover : Look::Plan, false);
            q.cells = plan.salles.empty() ? std::vector<Cell>{Cell{0, 0, 0, 0}} : plan.salles;
            v.push_back(q);
        }
    }
}

// Parchment with the outdoor zones where the map screen places them, each a
// sixteenth of its size, and a dark door where a dungeon opens.
void drawCaldrithWorldMap(Raster& r, const Picture&, const Program& prog) {
    r.fill(0, 0, r.width(), r.height(), kParchemin);
    r.outline(1, 1, r.width() - 2, r.height() - 2, kEncre);
    r.text((r.width() - Raster::textWidth("VALDORIA")) / 2, 12, "VALDORIA", kEncre);
    for (const ZoneMap& z : prog.maps()) {
        const Carte::PlaceDehors* p = z.outdoor ? Carte::placeDehors(z.zone) : nullptr;
        if (!p) continue;
        const int x = p->x0, y = p->y0, w = z.w / 16, h = z.h / 16;
        r.fill(x, y, w, h, couleurPays(z.zone));
        for (int k = 3; k < w - 3; k += 9)
            r.fill(x + k, y + (k * 7) % std::max(h - 4, 1) + 2, 2, 2, kCote);
        r.outline(x, y, w, h, kEncre);
    }
    for (const Porte& d : portes()) {
        const Carte::PlaceDehors* p = Carte::placeDehors(d.zone);
        if (!p || !estDonjon(d.cible)) continue;
        const int x = d.x0 / 16 + p->x0, y = std::max(d.y0, 0) / 16 + p->y0;
        r.fill(x - 2, y - 2, 5, 4, kEncre);
        r.fill(x - 1, y - 1, 3, 3, Rgb{250, 230, 120});
    }
}

// A red pennant on a pole, its foot where the hero stands (7, 6).
void drawCaldrithMapMark(Raster& r) {
    r.clear(0, 0, r.width(), r.height(), kKey);
    r.fill(6, 0, 2, 12, kEncre);
    for (int k = 0; k < 5; k++)
        r.fill(8, 1 + k, 6 - k, 1, Rgb{210, 30, 40});
    r.fill(4, 10, 6, 2, kEncre);
}

// The shown floor's label framed twice over the labels' look.
void drawCaldrithShownFloor(Raster& r) {
    for (int k = 0; k < 5; k++)
        r.outline(0, 16 * k, 32, 16, Rgb{250, 220, 90});
}

// What is still to take, a red dot; the boss, a pale skull with dark eyes.
void drawCaldrithCompassMarks(Raster& r) {
    r.clear(0, 0, r.width(), r.height(), kKey);
    r.fill(0, 0, 2, 2, Rgb{230, 30, 30});
    r.fill(3, 0, 6, 6, Rgb{236, 232, 220});
    r.fill(2, 1, 8, 4, Rgb{236, 232, 220});
    r.fill(4, 2, 1, 2, kEncre);
    r.fill(7, 2, 1, 2, kEncre);
    r.fill(4, 6, 4, 2, Rgb{236, 232, 220});
    r.fill(5, 6, 1, 2, kEncre);
}
