// caldrith's front-end screens: the logo, the title's backdrop and plate, the
// night of the princess's call, the ending and the tree of the results screen.
#include "CaldrithData.h"
#include "SceneArt.h"

#include <cmath>

namespace {

const Rgb kGold{232, 188, 64}, kGoldDark{150, 110, 30}, kSilver{214, 222, 240},
    kSilverDark{96, 106, 140}, kNight{8, 10, 34}, kStone{70, 66, 96}, kLitWindow{252, 210, 110},
    kCrownStone{120, 220, 255};

// The seven crystals, each of its own colour.
const Rgb kCrystals[7] = {{240, 80, 90},  {250, 160, 60}, {250, 230, 90}, {90, 220, 120},
                          {90, 200, 250}, {120, 120, 250}, {210, 110, 240}};

// The pictures drawn by hand rather than by their look.
struct Drawn {
    const char* path;
    void (*draw)(Raster& r);
};

const Drawn kDrawn[] = {
    {"images/logos/logo.png", drawCaldrithLogo},
    {"images/logos/fond.png", drawCaldrithTitleBack},
    {"images/logos/titre.png", drawCaldrithTitle},
    {"images/logos/intro1.png", drawCaldrithIntro1},
    {"images/logos/intro2.png", drawCaldrithIntro2},
    {"images/logos/intro3.png", drawCaldrithIntro3},
    {"images/logos/intro4.png", drawCaldrithIntro4},
    {"images/logos/intro5.png", drawCaldrithIntro5},
    {"images/logos/nuit.png", drawCaldrithNight},
    {"images/logos/fin.png", drawCaldrithEnding},
    {"images/logos/arbre.png", drawCaldrithTree},
};

// The pictures a program draws over their look.
const Drawn kOver[] = {
    {"images/logos/cadres.png", drawCaldrithBackdrop},
};

} // namespace

Rgb crystalColour(int k) {
    return kCrystals[k % 7];
}

void drawSevenCrystals(Raster& r, int cx, int cy, int spread, int size, int light) {
    for (int k = 0; k < 7; k++) {
        const double a = 3.14159265358979 * (k + 1) / 8; // an arch, the middle one on top
        const int x = cx - int(spread * std::cos(a)), y = cy - int(spread / 3 * std::sin(a));
        if (light > 0) art::glow(r, x, y, size * 2, kCrystals[k], light);
        art::crystal(r, x, y, size, light > 0 ? kCrystals[k] : art::blend(kCrystals[k], kNight, 2, 3));
    }
}

void setCaldrithDrawings(std::vector<Picture>& v) {
    for (Picture& p : v)
        for (const Drawn& d : kDrawn)
            if (p.path == d.path) p.draw = d.draw;
    for (Picture& p : v)
        for (const Drawn& d : kOver)
            if (p.path == d.path) p.over = d.draw;
}

void drawCaldrithLogo(Raster& r) {
    art::gradient(r, 0, 0, r.width(), r.height(), kNight, Rgb{30, 16, 56});
    art::stars(r, 0xC0221u, 100, 0, 0, r.width(), r.height());
    art::glow(r, 160, 96, 110, Rgb{110, 90, 180}, 60);
    drawSevenCrystals(r, 160, 66, 110, 9, 60);
    art::glow(r, 160, 110, 50, Rgb{255, 236, 170}, 60);
    art::crown(r, 160, 136, 96, kGold, kGoldDark, kCrownStone);
    const int w = Raster::textWidth("Corrindel", 4);
    art::rimmedText(r, (r.width() - w) / 2, 164, "Corrindel", kSilver, Rgb{20, 14, 40}, 4);
    r.fill((r.width() - w) / 2, 208, w, 2, kGold);
}

void drawCaldrithTitleBack(Raster& r) {
    // Corrindel's castle at nightfall, the light of the seven crystals over it;
    // the title plate covers the sky's middle.
    art::gradient(r, 0, 0, r.width(), r.height(), kNight, Rgb{80, 44, 96});
    art::stars(r, 0x7171Cu, 120, 0, 0, r.width(), 160);
    art::moon(r, 30, 24, 10);
    art::hills(r, 190, 16, 2, 30, Rgb{40, 32, 66});
    art::glow(r, 160, 180, 70, Rgb{200, 180, 255}, 40);
    art::castle(r, 160, 214, 2, kStone, kLitWindow);
    art::hills(r, 222, 8, 3, 0, Rgb{20, 22, 40});
    for (int x : {10, 36, 284, 308})
        art::pine(r, x, 230, 40, Rgb{16, 38, 34});
}

void drawCaldrithTitle(Raster& r) {
    // Its middle at x 100, which the program puts in the middle of the screen;
    // the crown over a silver framed plate, the name and the seven crystals.
    // Nothing glows over the transparent colour: a blend with it would show.
    const int cx = 100, left = 4, right = 196, top = 30, bottom = 144;
    r.fill(left, top, right - left, bottom - top, kSilverDark);
    r.fill(left + 2, top + 2, right - left - 4, bottom - top - 4, kSilver);
    art::gradient(r, left + 5, top + 5, right - left - 10, bottom - top - 10, Rgb{40, 40, 110},
                  Rgb{14, 14, 50});
    art::crown(r, cx, top + 14, 60, kGold, kGoldDark, kCrownStone);
    const int w = Raster::textWidth("Corrindel", 3);
    art::rimmedText(r, cx - w / 2, top + 34, "Corrindel", kGold, Rgb{30, 16, 4}, 3);
    r.fill(cx - w / 2, top + 68, w, 1, kGoldDark);
    drawSevenCrystals(r, cx, top + 96, 70, 6, 50);
}

void drawCaldrithNight(Raster& r) {
    // Arlen asleep in his room; the princess's call glows through the window.
    // The dialogue box covers the lowest 90 pixels.
    const Rgb wall{30, 34, 70}, plank{60, 40, 36};
    r.fill(0, 0, r.width(), 118, wall);
    for (int x = 0; x < r.width(); x += 40) // the wall's beams
        r.fill(x, 0, 3, 118, Rgb{22, 24, 52});
    r.fill(0, 118, r.width(), r.height() - 118, plank);
    for (int y = 124; y < r.height(); y += 8)
        r.fill(0, y, r.width(), 1, Rgb{44, 28, 26});
    // The window and the night outside.
    r.fill(36, 20, 76, 64, Rgb{90, 64, 44});
    art::gradient(r, 40, 24, 68, 56, Rgb{10, 12, 40}, Rgb{40, 40, 90});
    art::stars(r, 0x4E17u, 20, 40, 24, 68, 56);
    r.disc(92, 36, 6, Rgb{240, 236, 210});
    r.fill(73, 24, 2, 56, Rgb{90, 64, 44});
    r.fill(40, 51, 68, 2, Rgb{90, 64, 44});
    // Moonlight falling across the floor.
    const Rgb moonlit = art::blend(plank, Rgb{120, 120, 170}, 1, 3);
    art::triangle(r, 40, 118, 108, 118, 150, 150, moonlit);
    art::triangle(r, 40, 118, 150, 150, 70, 150, moonlit);
    // The princess's likeness in the light, calling.
    art::glow(r, 150, 44, 36, Rgb{255, 220, 240}, 70);
    art::princess(r, 150, 66, 2);
    for (int k = 1; k <= 3; k++)
        r.line(166 + 6 * k, 40 + 4 * k, 190 + 10 * k, 64 + 8 * k, Rgb{250, 210, 240});
    // The bed and Arlen under his blanket.
    r.fill(196, 92, 110, 46, Rgb{110, 74, 40});
    r.fill(196, 80, 8, 58, Rgb{90, 60, 32});
    r.fill(200, 88, 30, 14, Rgb{236, 232, 220}); // the pillow
    r.disc(216, 92, 7, Rgb{236, 196, 150});
    r.fill(209, 84, 15, 5, Rgb{64, 160, 72}); // his green cap
    r.fill(226, 94, 78, 26, Rgb{70, 110, 170});
    r.fill(226, 94, 78, 3, Rgb{110, 150, 210});
    art::rimmedText(r, 232, 60, "z", Rgb{240, 240, 255}, Rgb{20, 20, 40}, 1);
    art::rimmedText(r, 242, 48, "Z", Rgb{240, 240, 255}, Rgb{20, 20, 40}, 2);
}

void drawCaldrithEnding(Raster& r) {
    // The Aethercrown back on its altar, the crystals round it; kept dim, as
    // the ending's text is written over the whole picture.
    art::gradient(r, 0, 0, r.width(), r.height(), Rgb{6, 8, 26}, Rgb{40, 26, 52});
    art::stars(r, 0xF1Du, 60, 0, 0, r.width(), 120);
    art::hills(r, 196, 10, 2, 60, Rgb{22, 26, 44});
    art::castle(r, 160, 200, 2, Rgb{40, 40, 60}, Rgb{110, 90, 60});
    art::glow(r, 160, 96, 70, Rgb{120, 100, 60}, 40);
    r.fill(140, 110, 40, 8, Rgb{60, 56, 70}); // the altar
    r.fill(146, 118, 28, 20, Rgb{50, 46, 60});
    art::crown(r, 160, 110, 44, Rgb{130, 104, 40}, Rgb{80, 60, 20}, Rgb{70, 120, 150});
    for (int k = 0; k < 7; k++)
        art::crystal(r, 70 + k * 30, 150, 5, art::blend(kCrystals[k], Rgb{0, 0, 0}, 1, 2));
    art::hills(r, 214, 6, 1, 0, Rgb{16, 18, 30});
}

void drawCaldrithBackdrop(Raster& r) {
    // The tile behind the menus' panels, at (16, 16) of the frame sheet: a
    // small crystal on deep violet, whole inside the tile so the tiles join.
    const int x = 16, y = 16;
    r.fill(x, y, 16, 16, Rgb{26, 18, 50});
    r.fill(x, y + 15, 16, 1, Rgb{22, 14, 42});
    art::crystal(r, x + 8, y + 8, 4, Rgb{64, 52, 120});
}

void drawCaldrithTree(Raster& r) {
    // A tile of the night wood behind the results: seamless, dark enough for
    // the text over it, and wholly opaque, since nothing is drawn under it.
    r.fill(0, 0, r.width(), r.height(), Rgb{10, 18, 30});
    art::stars(r, 0xA7B7u, 5, 2, 2, 44, 30);
    art::pine(r, 24, 94, 66, Rgb{20, 48, 40}); // its widest boughs stay inside the tile
    art::pine(r, 24, 94, 44, Rgb{28, 60, 48});
    r.fill(0, 94, r.width(), 2, Rgb{16, 30, 28});
}
