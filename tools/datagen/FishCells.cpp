// The fish pictures of the pickup sheet, one per fish of the fish book.
#include "DataSet.h"

namespace {

const Rgb kInkFish{24, 24, 32};

} // namespace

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
    r.put(c.x + 3, cy - 1, kInkFish);
    const Rgb dark{uint8_t(body.r / 2), uint8_t(body.g / 2), uint8_t(body.b / 2)};
    r.fill(c.x + bodyW / 2 - 1, cy - half - 1, 4, 2, dark); // the back fin
    r.fill(c.x + 5, cy + 1, bodyW - 7, 1, Rgb{240, 240, 230}); // the belly's line
}
