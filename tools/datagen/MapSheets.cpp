// The map screen's placeholder pictures: the world map of each era as a plan
// of its outdoor zones, and the fish pictures of the pickup sheet.
#include "Audio.h"
#include "Carte.h"
#include "DataSet.h"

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

// A fish seen from the side, its body in a colour of its own, a fin and a stripe.
void drawFishCell(Raster& r, const Cell& c) {
    int id = 0;
    if (c.y == 102)
        id = c.x / 16;
    else if (c.y == 119)
        id = 15 + c.x / 24;
    else
        id = 25 + c.x / 32;
    r.clear(c.x, c.y, c.w, c.h, kKey); // the book shows the fish in its box
    const Rgb body{uint8_t(60 + (id * 53) % 180), uint8_t(80 + (id * 97) % 160),
                   uint8_t(40 + (id * 31) % 150)};
    const int cy = c.y + c.h / 2, bodyW = c.w - 5, half = c.h / 2 - 2;
    for (int i = 0; i < bodyW; i++) { // a lens, widest in the middle
        const int d = i - bodyW / 2, h = half - half * d * d * 4 / (bodyW * bodyW + 1);
        r.fill(c.x + 1 + i, cy - h, 1, 2 * h + 1, body);
    }
    for (int k = 0; k < 4; k++) // the tail
        r.fill(c.x + c.w - 4 + k, cy - k - 1, 1, 2 * k + 3, body);
    r.put(c.x + 3, cy - 1, kInkMap);
    const Rgb dark{uint8_t(body.r / 2), uint8_t(body.g / 2), uint8_t(body.b / 2)};
    r.fill(c.x + bodyW / 2 - 1, cy - half - 1, 4, 2, dark); // the back fin
    r.fill(c.x + 5, cy + 1, bodyW - 7, 1, Rgb{240, 240, 230}); // the belly's line
}
