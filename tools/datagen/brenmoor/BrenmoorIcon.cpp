#include "BrenmoorData.h"

void drawGrailIcon(Raster& r) {
    // A golden cup on black (the icon's transparent colour).
    const Rgb gold{232, 188, 64}, dark{150, 110, 30};
    for (int y = 5; y < 16; y++) { // the bowl narrows towards its stem
        const int half = 11 - (y - 5) * (y - 5) / 14;
        r.fill(16 - half, y, 2 * half, 1, gold);
    }
    r.fill(6, 5, 20, 1, dark);
    r.fill(14, 16, 4, 8, gold); // the stem
    r.fill(9, 24, 14, 3, gold); // the foot
    r.fill(9, 26, 14, 1, dark);
    r.disc(12, 9, 1, Rgb{255, 244, 200});
}
