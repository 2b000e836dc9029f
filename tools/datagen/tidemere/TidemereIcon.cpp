#include "TidemereData.h"

void drawFluteIcon(Raster& r) {
    // A flute on black (the icon's transparent colour).
    r.line(4, 27, 27, 4, Rgb{176, 120, 56});
    r.line(5, 27, 28, 4, Rgb{176, 120, 56});
    r.line(4, 26, 27, 3, Rgb{220, 170, 90});
    for (int k = 0; k < 5; k++)
        r.disc(10 + k * 3, 21 - k * 3, 1, Rgb{60, 36, 16});
    r.disc(27, 4, 2, Rgb{240, 208, 64});
}
