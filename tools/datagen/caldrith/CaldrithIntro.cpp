// The five scenes of caldrith's opening narration, one per text: the seven
// crystals keeping Valdoria from the shadow, their theft, the princess's
// flight to Corrindel, Arlen asleep at the edge of the woods, and her call.
// The program shows their top 320 by 111 pixels.
#include "CaldrithData.h"
#include "SceneArt.h"

#include <cmath>

namespace {

const int kH = 111;
const Rgb kShadow{40, 14, 60};

void ground(Raster& r, int y, Rgb c) {
    r.fill(0, y, r.width(), r.height() - y, c);
}

} // namespace

void drawCaldrithIntro1(Raster& r) {
    // Day over the land; the crystals' dome of light holds the shadow at the rims.
    art::gradient(r, 0, 0, r.width(), kH, Rgb{90, 150, 230}, Rgb{200, 225, 250});
    for (int x = 0; x < r.width(); x++) { // the dome's edge, a bright arc
        const int d = x - 160, y = 8 + d * d / 160;
        if (y < kH) r.fill(x, y, 1, 2, Rgb{255, 250, 220});
    }
    art::fog(r, 0x1A1u, 10, 0, 20, 30, 90, kShadow);
    art::fog(r, 0x1A2u, 10, 290, 20, 30, 90, kShadow);
    drawSevenCrystals(r, 160, 40, 96, 7, 70);
    art::hills(r, 86, 10, 2, 30, Rgb{110, 170, 90});
    art::castle(r, 160, 92, 1, Rgb{196, 190, 200}, Rgb{90, 80, 120});
    art::hills(r, 100, 5, 3, 0, Rgb{80, 150, 70});
    for (int x : {60, 84, 236, 262})
        art::pine(r, x, 106, 26, Rgb{40, 110, 56});
    ground(r, 104, Rgb{70, 140, 60});
}

void drawCaldrithIntro2(Raster& r) {
    // Night: the crystals, dimmed, carried off to the sorcerer's orb, and the
    // shadow rolling over the land from where he stands.
    art::gradient(r, 0, 0, r.width(), kH, Rgb{10, 6, 24}, Rgb{50, 20, 64});
    art::stars(r, 0x2B2u, 50, 0, 0, r.width(), 50);
    art::hills(r, 90, 8, 2, 0, Rgb{30, 22, 40});
    art::castle(r, 60, 92, 1, Rgb{60, 56, 76}, Rgb{40, 36, 56});
    art::fog(r, 0x2B3u, 26, 0, 60, 260, 40, kShadow);
    art::sorcerer(r, 262, 104, 3);
    for (int k = 0; k < 7; k++) { // the crystals' trail to his hand
        const int x = 120 + k * 16, y = 60 - k * 3;
        r.line(x, y, 278, 35, Rgb{120, 70, 150});
        art::crystal(r, x, y, 5, art::blend(crystalColour(k), kShadow, 1, 3));
    }
    ground(r, 104, Rgb{24, 16, 30});
}

void drawCaldrithIntro3(Raster& r) {
    // Dusk under the spreading shadow: the princess runs along the path to
    // Corrindel's castle, the last light cupped in her hands.
    art::gradient(r, 0, 0, r.width(), kH, Rgb{40, 20, 56}, Rgb{160, 90, 90});
    art::fog(r, 0x3C3u, 18, 0, 0, 140, 50, kShadow);
    art::hills(r, 88, 8, 2, 50, Rgb{60, 40, 60});
    art::glow(r, 250, 60, 36, Rgb{255, 220, 160}, 50);
    art::castle(r, 250, 92, 2, Rgb{120, 110, 130}, Rgb{255, 220, 120});
    for (int y = 92; y < kH; y++) { // the path towards the gate
        const int t = y - 92, x = 90 + t * 4;
        r.fill(x, y, 160 - t * 2, 1, Rgb{140, 110, 90});
    }
    ground(r, 104, Rgb{50, 36, 50});
    art::princess(r, 116, 104, 3);
    art::glow(r, 130, 74, 16, Rgb{255, 250, 210}, 90);
    r.disc(130, 74, 3, Rgb{255, 252, 230});
    r.fill(120, 72, 8, 3, Rgb{240, 204, 170}); // her arms round the light
    for (int k = 0; k < 3; k++) // the wind of her running
        r.line(70 - k * 8, 60 + k * 12, 92 - k * 8, 60 + k * 12, Rgb{200, 160, 190});
}

void drawCaldrithIntro4(Raster& r) {
    // Far from there, night at the edge of the woods: Arlen's house, dark and
    // quiet, the boy asleep inside.
    art::gradient(r, 0, 0, r.width(), kH, Rgb{8, 10, 30}, Rgb{30, 40, 80});
    art::stars(r, 0x4D4u, 60, 0, 0, r.width(), 60);
    art::moon(r, 50, 20, 9);
    art::hills(r, 84, 5, 1, 0, Rgb{22, 30, 48});
    for (int x = 200; x < 330; x += 18) // the woods
        art::pine(r, x, 104 - (x % 4) * 2, 56 - (x % 3) * 6, Rgb{14, 40, 32});
    ground(r, 100, Rgb{26, 44, 36});
    art::cottage(r, 130, 100, 3, false);
    art::rimmedText(r, 150, 26, "z", Rgb{230, 230, 250}, Rgb{10, 10, 30}, 1);
    art::rimmedText(r, 160, 14, "Z", Rgb{230, 230, 250}, Rgb{10, 10, 30}, 2);
}

void drawCaldrithIntro5(Raster& r) {
    // The princess's likeness in the night sky, her call in rings of light
    // reaching down to the sleeping house.
    art::gradient(r, 0, 0, r.width(), kH, Rgb{8, 10, 30}, Rgb{36, 30, 80});
    art::stars(r, 0x5E5u, 60, 0, 0, r.width(), 70);
    for (int k = 0; k < 5; k++) { // the rings spreading down from her to the house
        const int rx = 26 + k * 22, ry = 14 + k * 12;
        for (int a = 0; a < 360; a += 2) {
            const double t = a * 3.14159265358979 / 180;
            const int x = 190 + int(rx * std::cos(t)), y = 40 + int(ry * std::sin(t));
            if (y > 40) r.put(x, y, Rgb{240, 200, 240});
        }
    }
    art::glow(r, 190, 36, 30, Rgb{255, 220, 240}, 80);
    art::princess(r, 190, 58, 2);
    art::hills(r, 92, 5, 1, 40, Rgb{22, 30, 48});
    for (int x : {14, 34, 290, 310})
        art::pine(r, x, 104, 44, Rgb{14, 40, 32});
    ground(r, 100, Rgb{26, 44, 36});
    art::cottage(r, 110, 100, 2, false);
}
