#include "CaldrithData.h"
#include "SceneArt.h"

void drawCrownIcon(Raster& r) {
    // The Aethercrown of the logo, on black (the icon's transparent colour).
    art::crown(r, 16, 27, 30, Rgb{232, 188, 64}, Rgb{150, 110, 30}, Rgb{120, 220, 255});
}
