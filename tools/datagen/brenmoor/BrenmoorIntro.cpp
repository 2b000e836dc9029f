// The five scenes of brenmoor's opening narration, one per text: Valdoria in
// the grail's light, Morkan's portal, the princess taken, Arlen's oath and
// his walk to the portal. The program shows their top 320 by 111 pixels.
#include "SceneArt.h"
#include "BrenmoorData.h"

namespace {

const int kH = 111;
const Rgb kGold{232, 188, 64}, kGoldDark{150, 110, 30};

void grailInTheSky(Raster& r, int cx, int cy, int light) {
    art::glow(r, cx, cy + 8, 40, Rgb{255, 240, 180}, light);
    art::grail(r, cx, cy, 9, kGold, kGoldDark);
}

} // namespace

void drawBrenmoorIntro1(Raster& r) {
    art::gradient(r, 0, 0, r.width(), kH, Rgb{90, 150, 230}, Rgb{200, 225, 250});
    grailInTheSky(r, 252, 14, 90);
    for (int k = 0; k < 12; k++) // its light falls over the land
        r.line(252, 30, 120 + k * 22, 80, Rgb{255, 244, 200});
    art::hills(r, 84, 10, 2, 30, Rgb{110, 170, 90});
    art::castle(r, 130, 86, 2, Rgb{196, 190, 200}, Rgb{90, 80, 120});
    art::hills(r, 98, 6, 3, 0, Rgb{80, 150, 70});
    for (int x : {20, 44, 230, 290})
        art::pine(r, x, 104, 30, Rgb{40, 110, 56});
    r.fill(0, 104, r.width(), r.height() - 104, Rgb{70, 140, 60});
}

void drawBrenmoorIntro2(Raster& r) {
    art::gradient(r, 0, 0, r.width(), kH, Rgb{14, 8, 30}, Rgb{60, 24, 70});
    art::stars(r, 0x402u, 60, 0, 0, r.width(), 60);
    art::hills(r, 96, 8, 2, 0, Rgb{30, 20, 36});
    art::portal(r, 224, 56, 34, 42, 90);
    art::sorcerer(r, 96, 104, 3);
    // Bolts of his magic from the orb to the portal.
    r.line(114, 35, 160, 48, Rgb{220, 150, 255});
    r.line(160, 48, 190, 42, Rgb{220, 150, 255});
    r.line(114, 36, 170, 60, Rgb{180, 100, 240});
    r.fill(0, 104, r.width(), r.height() - 104, Rgb{24, 16, 30});
}

void drawBrenmoorIntro3(Raster& r) {
    art::gradient(r, 0, 0, r.width(), kH, Rgb{30, 26, 50}, Rgb{70, 60, 80});
    // The grail's light grows dim.
    art::glow(r, 56, 24, 26, Rgb{200, 180, 120}, 30);
    art::grail(r, 56, 16, 9, Rgb{150, 130, 80}, Rgb{100, 86, 56});
    art::hills(r, 100, 6, 2, 80, Rgb{40, 36, 50});
    art::portal(r, 200, 58, 38, 46, 70);
    art::princess(r, 178, 100, 3);
    // Her hand reaching back; lines of the portal's pull round her.
    r.fill(158, 62, 12, 3, Rgb{240, 204, 170});
    for (int k = 0; k < 4; k++)
        r.line(140 - k * 6, 50 + k * 12, 168, 58 + k * 10, Rgb{190, 120, 230});
    r.fill(0, 104, r.width(), r.height() - 104, Rgb{30, 26, 36});
}

void drawBrenmoorIntro4(Raster& r) {
    art::gradient(r, 0, 0, r.width(), kH, Rgb{120, 40, 60}, Rgb{250, 160, 80});
    r.disc(250, 92, 22, Rgb{255, 210, 120});
    art::hills(r, 94, 8, 2, 50, Rgb{90, 40, 50});
    art::castle(r, 250, 96, 1, Rgb{70, 30, 40}, Rgb{255, 200, 100});
    art::hills(r, 104, 4, 1, 0, Rgb{60, 24, 34});
    art::knight(r, 120, 106, 4, true);
    art::glow(r, 152, 2, 18, Rgb{255, 250, 230}, 90); // the blade's gleam
    r.fill(0, 106, r.width(), r.height() - 106, Rgb{50, 20, 28});
}

void drawBrenmoorIntro5(Raster& r) {
    art::gradient(r, 0, 0, r.width(), kH, Rgb{8, 10, 30}, Rgb{30, 36, 70});
    art::stars(r, 0x405u, 70, 0, 0, r.width(), 70);
    art::moon(r, 60, 20, 10);
    art::hills(r, 80, 6, 2, 0, Rgb{20, 26, 44});
    // The path winding towards the portal's faint light in the distance.
    for (int y = 70; y < kH; y++) {
        const int half = 2 + (y - 70) * 30 / (kH - 70), cx = 232 - (y - 70) * 2;
        r.fill(cx - half, y, 2 * half, 1, Rgb{70, 64, 72});
    }
    art::portal(r, 236, 60, 8, 10, 60);
    for (int x = 0; x < 320; x += 22)
        if (x < 110 || x > 286) art::pine(r, x + 8, 108 - (x % 3) * 4, 44, Rgb{14, 36, 30});
    art::knight(r, 168, 104, 2, false);
}
