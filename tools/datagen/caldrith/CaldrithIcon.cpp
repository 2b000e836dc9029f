#include "CaldrithData.h"

void drawCrownIcon(Raster& r) {
    // A silver crown with a blue stone, on black (the icon's transparent colour).
    const Rgb silver{200, 210, 230}, dark{110, 120, 150};
    r.fill(6, 18, 20, 7, silver);
    r.fill(6, 24, 20, 1, dark);
    for (int k = 0; k < 5; k++) { // the five points
        const int x = 6 + 4 * k + (k == 4 ? -1 : 0);
        for (int y = 8; y < 18; y++)
            r.fill(x + (18 - y) / 6, y, 3 - (18 - y) / 6, 1, silver);
        r.disc(x + 1, 7, 1, silver);
    }
    r.disc(16, 21, 2, Rgb{60, 110, 230});
}
