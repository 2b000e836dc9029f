// The map screen's pictures: the world map drawn from where the map places
// each outdoor zone, and each dungeon floor's plan and cover drawn from the
// rooms of the table of places on that floor, so the plans follow the maps.
#include "BrenmoorData.h"

#include "Carte.h"
#include "CarteMarques.h"
#include "CarteTables.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondeTables.h"

#include <algorithm>
#include <string>

namespace {

const Rgb kMer{36, 70, 120}, kRive{214, 204, 160}, kEntree{40, 24, 16}, kOr{240, 196, 60};
const int kCellule = 16;

Rgb couleurTerre(int zone) {
    const Rgb terres[] = {{104, 152, 72}, {132, 160, 80}, {150, 136, 90}, {92, 132, 88},
                          {164, 150, 96}, {80, 120, 72},  {120, 140, 110}};
    return terres[zone % 7];
}

// Where the map puts a world pixel of the zone, as the hero's mark does.
Point surCarte(const Carte::PlaceDehors& p, int x, int y) {
    return Point{(x / 16) * p.a / p.b + p.x0, (y / 16) * p.c / p.e + p.y0};
}

void salle(PlanEtage& plan, int c0, int r0, int c1, int r1, const PlanCarte& p) {
    // The plan starts at the floor's first room of the explored grid; what
    // lies left of or above it is not on it.
    const int x0 = std::max(c0 - p.gx, 0), y0 = std::max(r0 - p.gy, 0);
    const int x1 = std::min(c1 - p.gx, Monde::EXPLORE_COLONNES - 1 - p.gx);
    const int y1 = std::min(r1 - p.gy, Monde::EXPLORE_LIGNES - 1 - p.gy);
    if (x1 < x0 || y1 < y0) return;
    plan.salles.push_back(
        Cell{kCellule * x0, kCellule * y0, kCellule * (x1 - x0 + 1), kCellule * (y1 - y0 + 1)});
    plan.w = std::max(plan.w, x1 + 1);
    plan.h = std::max(plan.h, y1 + 1);
}

} // namespace

PlanEtage planEtage(const PlanCarte& suivi, int colonnes, int lignes) {
    // A plan shown whole follows no explored rooms: it starts at its floor's
    // first column and row.
    PlanCarte p = suivi;
    if (planEntier(p.zone, p.etage)) {
        p.gx = p.gy = 1 << 20;
        for (int c = 0; c < colonnes; c++)
            for (int r = 0; r < lignes; r++)
                if (etageSalle(p.zone, 320 * c, 240 * r) == p.etage)
                    p.gx = std::min(p.gx, c), p.gy = std::min(p.gy, r);
    }
    PlanEtage plan;
    for (int c = 0; c < colonnes; c++)
        for (int r = 0; r < lignes; r++) {
            const Salle* s = salleEn(p.zone, c, r);
            // A room of several screens is drawn once, from its first screen.
            if (s && (c != s->c0 || r != s->r0)) continue;
            const Salle un{p.zone, c, r, c, r};
            if (!s) s = &un;
            if (etageSalle(p.zone, s->gauche(), s->haut()) == p.etage)
                salle(plan, s->c0, s->r0, s->c1, s->r1, p);
        }
    // The plan keeps to the screen right and below its place.
    plan.w = std::clamp(plan.w, 1, 12 - p.ox);
    plan.h = std::clamp(plan.h, 1, 12 - p.oy);
    return plan;
}

void addBrenmoorCarte(std::vector<Picture>& v, void (*taille)(int zone, int& cols, int& rows)) {
    addMapScreenSheets(v);
    const TablesCarte& t = tablesCarte();
    for (const PlanCarte& p : t.plans)
        for (const DonjonCarte& d : t.donjons) {
            if (d.zone != p.zone) continue;
            int cols = 0, rows = 0;
            taille(p.zone, cols, rows);
            const PlanEtage plan = planEtage(p, cols, rows);
            const std::string nom =
                std::to_string(d.numero) + "e" + std::to_string(p.etage) + ".png";
            for (bool couvert : {false, true}) {
                Picture q =
                    pic((couvert ? "images/carte/nd" : "images/carte/d") + nom, kCellule * plan.w,
                        kCellule * plan.h, couvert ? Look::Cover : Look::Plan, false);
                // A floor without rooms keeps one empty cell.
                q.cells = plan.salles.empty() ? std::vector<Cell>{Cell{0, 0, 0, 0}} : plan.salles;
                v.push_back(q);
            }
        }
}

void drawBrenmoorWorldMap(Raster& r, const Picture&, const Program& prog) {
    r.fill(0, 0, r.width(), r.height(), kMer);
    for (int y = 4; y < r.height(); y += 10)
        for (int x = (y / 10) % 3 * 5; x < r.width(); x += 15)
            r.fill(x, y, 5, 1, Rgb{60, 96, 150});
    for (const ZoneMap& z : prog.maps()) {
        const Carte::PlaceDehors* p = z.outdoor ? Carte::placeDehors(z.zone) : nullptr;
        if (!p) continue;
        const Point a = surCarte(*p, 0, 0), b = surCarte(*p, z.w, z.h);
        r.fill(a.x, a.y, b.x - a.x, b.y - a.y, couleurTerre(z.zone));
        r.outline(a.x, a.y, b.x - a.x, b.y - a.y, kRive);
    }
    // The dungeons' doors, where the mark of a hero standing on them falls.
    for (const Porte& d : portes()) {
        const Carte::PlaceDehors* p = Carte::placeDehors(d.zone);
        const Table<DonjonCarte>& dj = tablesCarte().donjons;
        const bool donjon = std::any_of(dj.begin(), dj.end(),
                                        [&d](const DonjonCarte& k) { return k.zone == d.cible; });
        if (!p || !donjon) continue;
        const Point m = surCarte(*p, d.x, d.y);
        r.fill(m.x - 2, m.y - 2, 5, 5, kOr);
        r.outline(m.x - 3, m.y - 3, 7, 7, kEntree);
    }
}

void drawBrenmoorMapMark(Raster& r) {
    r.disc(7, 6, 5, kEntree);
    r.disc(7, 6, 4, Rgb{230, 40, 40});
    r.fill(6, 3, 2, 2, Rgb{255, 240, 240});
}

// The shown floor stands out from the strip: gold, the label in ink.
void drawBrenmoorShownFloor(Raster& r) {
    const char* const etages[] = {"+2", "+1", "0", "-1", "-2"};
    for (int k = 0; k < 5; k++) {
        r.fill(1, 16 * k + 1, 30, 14, kOr);
        r.outline(1, 16 * k + 1, 30, 14, Rgb{255, 250, 230});
        const std::string e = etages[k];
        r.text((32 - Raster::textWidth(e)) / 2, 16 * k + 4, e, kEntree);
    }
}
