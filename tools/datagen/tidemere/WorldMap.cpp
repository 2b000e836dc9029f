// The map screen's placeholder pictures: the world map of each era as a plan
// of its outdoor zones, named after their tunes.
#include "TidemereData.h"

#include "Audio.h"
#include "Carte.h"
#include "CarteTables.h"

#include <string>

namespace {

const Rgb kSea{40, 84, 150}, kCoast{230, 220, 170}, kInkMap{24, 24, 32};

// The first outdoor zone of the era a world map shows: "mondeE-V.png",
// E 1 to 3 the eras, 4 the middle era at a later stage.
int firstZone(const std::string& path) {
    const size_t at = path.find("monde");
    const int e = at == std::string::npos ? 1 : path[at + 5] - '0';
    const int era = e == 4 ? 1 : (e >= 1 && e <= 3 ? e - 1 : 0);
    return 15 * era + 1;
}

Rgb landColour(int row) {
    const Rgb land[] = {{96, 160, 80},  {120, 168, 72}, {176, 156, 96}, {88, 140, 96},
                        {150, 170, 90}, {70, 130, 70},  {160, 160, 160}, {140, 120, 90},
                        {100, 176, 120}, {190, 170, 110}, {110, 150, 60}, {200, 180, 120},
                        {80, 150, 110}, {130, 110, 80}, {170, 170, 180}};
    return land[row % 15];
}

} // namespace

void drawWorldMap(Raster& r, const Picture& p, const Program& prog) {
    r.fill(0, 0, r.width(), r.height(), kSea);
    for (int y = 6; y < r.height(); y += 12) // waves
        for (int x = (y / 12) % 2 * 8; x < r.width(); x += 16)
            r.fill(x, y, 4, 1, Rgb{70, 116, 180});
    const int first = firstZone(p.path);
    const std::vector<ZoneMap> maps = prog.maps();
    for (const ZoneMap& z : maps) {
        if (z.zone < first || z.zone >= first + 15) continue;
        const Carte::PlaceDehors* pl = Carte::placeDehors(z.zone);
        if (!pl) continue;
        // Where the hero mark lands at the zone's corners.
        const int x0 = pl->x0, y0 = pl->y0;
        const int x1 = (z.w / 16) * pl->a / pl->b + pl->x0, y1 = (z.h / 16) * pl->c / pl->e + pl->y0;
        const Rgb land = landColour(z.zone - first);
        r.fill(x0, y0, x1 - x0, y1 - y0, land);
        r.outline(x0, y0, x1 - x0, y1 - y0, kCoast);
        // The land's name, as its tune is called; no zone numbers.
        std::string name = Audio::nomMusique(Audio::plie(z.zone));
        if (Raster::textWidth(name) + 6 <= x1 - x0 && y1 - y0 >= 16)
            r.text(x0 + 3, y0 + 3, name, kInkMap);
    }
}
