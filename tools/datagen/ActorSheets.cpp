// Placeholder pictures of the characters, the pickups, the blocks and the
// aimed shots: legible at a glance, drawn where the program reads them.
#include "DataSet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const Rgb kInk{20, 20, 28};
const Rgb kWhite{250, 250, 250};

// Turns hue, saturation and value into RGB. The hue is in degrees and may pass 360, so callers can
// multiply an id freely, but it must not be negative because fmod keeps the sign; s and v run from
// 0 to 1.
Rgb teinte(double h, double s, double v) {
    h = std::fmod(h, 360.0);
    // c is how far the strongest channel stands above the weakest, x the same for the middle one,
    // and m is added to all three so that the strongest reaches v. Hue 40 with s and v at 0.45
    // gives c = 0.2025, x = 0.135, m = 0.2475, hence 114, 97, 63.
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 60) {
        r = c;
        g = x;
    } else if (h < 120) {
        r = x;
        g = c;
    } else if (h < 180) {
        g = c;
        b = x;
    } else if (h < 240) {
        g = x;
        b = c;
    } else if (h < 300) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    return Rgb{uint8_t((r + m) * 255), uint8_t((g + m) * 255), uint8_t((b + m) * 255)};
}

// Scales each channel to three fifths; the product is computed as int, so it does not overflow a
// byte. Applied twice it darkens further: 240 becomes 144, then 86.
Rgb sombre(Rgb c) {
    return Rgb{uint8_t(c.r * 3 / 5), uint8_t(c.g * 3 / 5), uint8_t(c.b * 3 / 5)};
}

bool commence(const std::string& s, const std::string& head) {
    return s.compare(0, head.size(), head) == 0;
}

// The number in a name such as "images/objet/projectiles12.png"; -1 when none.
int numero(const std::string& path, const std::string& head) {
    // The 5 stands for at least one digit and the four characters of the extension, which are cut
    // off without being compared.
    if (!commence(path, head) || path.size() < head.size() + 5) return -1;
    const std::string n = path.substr(head.size(), path.size() - head.size() - 4);
    // Only digits may remain, so a name with a letter after its number gives -1 and stoi never
    // meets text it cannot read.
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(n);
}

// Fills the oval that fits the box. A width or height of zero or less draws nothing, as the loops
// do not run.
void ovale(Raster& r, int x, int y, int w, int h, Rgb c) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, ax = w / 2.0, ay = h / 2.0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            // The test uses the pixel's centre, hence the 0.5, which keeps the oval symmetrical in
            // boxes of even and odd size alike.
            const double u = (i + 0.5 - cx) / ax, v = (j + 0.5 - cy) / ay;
            if (u * u + v * v <= 1.0) r.put(i, j, c);
        }
}

// ---- Characters ----------------------------------------------------------

struct Tenue {
    Rgb habit, bas, cheveux, peau, chapeau;
    bool coiffe;
};

// Derives a fixed look from the id, so a character looks the same in each cell of the sheet. Hair
// changes with each id and skin after every six, so their pairs repeat after 24. Id 13 gets habit
// hue 871 - 720 = 151, hair 1, skin 2 and no hat. The id must not be negative, since it indexes
// the tables.
Tenue tenue(int id) {
    static const Rgb cheveux[] = {{60, 40, 20},  {200, 170, 80},  {30, 30, 30},
                                  {150, 70, 30}, {200, 200, 200}, {110, 60, 110}};
    static const Rgb peaux[] = {{240, 205, 165}, {210, 160, 120}, {160, 110, 75}, {120, 80, 55}};
    Tenue t;
    t.habit = teinte(id * 67.0, 0.65, 0.8);
    t.bas = teinte(id * 131.0 + 40, 0.45, 0.45);
    t.cheveux = cheveux[id % 6];
    t.peau = peaux[(id / 6) % 4];
    t.chapeau = teinte(id * 23.0 + 200, 0.5, 0.6);
    t.coiffe = id % 5 == 0;
    return t;
}

// A person standing in the cell, facing its way, legs apart on odd frames.
void personne(Raster& r, const Cell& c, int id, int frame) {
    const Tenue t = tenue(id);
    // 0 is seen from behind, 1 from the front, 2 faces left and 3 faces right.
    const int f = c.facing & 3;
    const int tr = std::max(2, std::min(c.w, c.h) / 6); // head radius
    const int cx = c.x + c.w / 2, cy = c.y + tr + 1 + (t.coiffe ? 1 : 0);
    // The body takes three fifths of the height below the head, and the legs get the rest down to
    // the cell's last row. In a cell of 16 by 24 without a hat the head radius is 2, the body
    // starts at row 5 with 11 rows, and 8 rows are left for the legs.
    const int corpsY = cy + tr, corpsH = std::max(3, (c.y + c.h - corpsY) * 3 / 5);
    const int corpsW = std::max(4, c.w * 5 / 8), corpsX = cx - corpsW / 2;
    const int jambesY = corpsY + corpsH, jambesH = c.y + c.h - jambesY;
    // Legs.
    const int ecart = frame % 2 ? 1 : 0;
    r.fill(cx - 3 - ecart, jambesY, 2, jambesH, t.bas);
    r.fill(cx + 1 + ecart, jambesY, 2, jambesH, t.bas);
    // Body and arms.
    r.fill(corpsX, corpsY, corpsW, corpsH, t.habit);
    r.outline(corpsX, corpsY, corpsW, corpsH, sombre(t.habit));
    r.fill(corpsX + 1, corpsY + corpsH - 2, corpsW - 2, 1, sombre(t.bas)); // belt
    // From the front or behind an arm shows on either side of the body; from the side a single arm
    // lies over it, so it needs the darker cloth to stand out.
    if (f < 2) {
        r.fill(corpsX - 1, corpsY + 1, 1, corpsH - 1, t.peau);
        r.fill(corpsX + corpsW, corpsY + 1, 1, corpsH - 1, t.peau);
    } else {
        r.fill(cx - (f == 2 ? 0 : 1), corpsY + 2, 2, corpsH - 2, sombre(t.habit));
    }
    // Head, hair and face.
    r.disc(cx, cy, tr, t.peau);
    if (f == 0) {
        // From behind, the hair covers the whole head and no face is drawn.
        r.disc(cx, cy, tr, t.cheveux);
    } else {
        r.fill(cx - tr, cy - tr, 2 * tr + 1, std::max(1, tr / 2 + 1), t.cheveux);
        if (f == 1) {
            r.put(cx - tr / 2, cy, kInk);
            r.put(cx + tr / 2, cy, kInk);
            // A head of radius 2 has no room for a mouth below the eyes.
            if (tr >= 3) r.fill(cx - 1, cy + tr / 2 + 1, 3, 1, Rgb{170, 70, 60});
        } else {
            // s points the way the person looks. The eye and nose go to that side, and the hair at
            // the back of the head to the other.
            const int s = f == 2 ? -1 : 1;
            r.put(cx + s * (tr / 2 + 1), cy, kInk);
            r.put(cx + s * (tr + 1), cy + 1, t.peau); // nose
            r.fill(s < 0 ? cx + 1 : cx - tr, cy - tr / 2, tr, tr, t.cheveux);
        }
    }
    if (t.coiffe) r.fill(cx - tr - 1, cy - tr - 1, 2 * tr + 3, 2, t.chapeau);
}

// Low, wide cells hold animals seen from the side or above.
void animal(Raster& r, const Cell& c, int id, int frame) {
    const Rgb pelage = teinte(id * 41.0 + 20, 0.45, 0.6);
    const int f = c.facing & 3;
    ovale(r, c.x + 2, c.y + c.h / 4, c.w - 4, c.h / 2 + 1, pelage);
    const int tete = std::max(2, c.h / 4);
    // Only facing 2 puts the head on the left; the other three facings share the picture with the
    // head on the right.
    const int hx = f == 2 ? c.x + tete + 1 : c.x + c.w - tete - 2;
    r.disc(hx, c.y + c.h / 3, tete, sombre(pelage));
    r.put(hx + (f == 2 ? -1 : 1), c.y + c.h / 3 - 1, kInk);
    // The legs stand 4 pixels in from the left and 6 from the right, and both shift by one on odd
    // frames. In a cell 24 wide they start at 4 and 18.
    for (int k = 0; k < 2; k++)
        r.fill(c.x + 4 + k * (c.w - 10) + frame % 2, c.y + c.h * 3 / 4, 2, c.h / 4, sombre(pelage));
}

void personnages(Raster& r, const Picture& p, int id) {
    // The whole sheet is cleared to the key colour before the loop; doing it per cell could wipe a
    // neighbour already drawn.
    r.clear(0, 0, r.width(), r.height(), kKey);
    for (const Cell& c : p.cells) {
        // The row of the cell serves as the frame number, which assumes rows of equal height: y 48
        // with height 24 is frame 2. The test avoids a division by zero.
        const int frame = c.h > 0 ? c.y / c.h : 0;
        if (c.w < 8 || c.h < 8) {
            // Under 8 pixels either way a figure would not be legible, so the cell becomes a patch
            // in the character's clothing colour.
            r.fill(c.x, c.y, c.w, c.h, tenue(id).habit);
        } else if (c.h < 18 && c.w > c.h + 4) {
            // The width must exceed the height by more than 4: a cell of 24 by 16 holds an animal,
            // one of 20 by 16 a person.
            animal(r, c, id, frame);
        } else {
            personne(r, c, id, frame);
        }
    }
}

// ---- Blocks --------------------------------------------------------------

// Types 1 to 6 at (16 (t - 1) mod 3, 16 (t - 1) / 3); the middle is kept plain
// for the digit of pushes left.
void caisses(Raster& r) {
    const Rgb couleurs[6] = {{150, 100, 50}, {120, 120, 130}, {90, 130, 70},
                             {150, 80, 80},  {110, 90, 150},  {170, 220, 245}};
    for (int t = 1; t <= 6; t++) {
        // Type 5, for example, lands at x = 16 * (4 % 3) = 16 and y = 16 * (4 / 3) = 16.
        const int x = 16 * ((t - 1) % 3), y = 16 * ((t - 1) / 3);
        const Rgb c = couleurs[t - 1];
        r.fill(x, y, 16, 16, c);
        r.outline(x, y, 16, 16, sombre(c));
        r.outline(x + 1, y + 1, 14, 14, t == 6 ? kWhite : sombre(c));
        if (t == 6) { // ice: a shine across a corner
            r.line(x + 2, y + 6, x + 6, y + 2, kWhite);
            r.line(x + 9, y + 13, x + 13, y + 9, kWhite);
        } else {
            // The slats sit at rows 2 and 13, so rows 3 to 12 stay free for the digit.
            for (int k : {2, 13})
                r.fill(x + 2, y + k, 12, 1, sombre(c));
        }
    }
}

// ---- Pickups -------------------------------------------------------------

void rubis(Raster& r, int x, int y, Rgb c, int frame) {
    for (int i = 0; i < 5; i++) {
        r.fill(x + 8 - i, y + 3 + i, 2 * i, 1, c);
        r.fill(x + 8 - i, y + 13 - i, 2 * i, 1, sombre(c));
    }
    // The upper half ends at row 7 and the lower one begins at row 9; this band closes the gap at
    // row 8.
    r.fill(x + 4, y + 7, 8, 2, c);
    r.put(x + 6 + frame, y + 5 + frame, kWhite);
}

void coeur(Raster& r, int x, int y, Rgb c) {
    r.disc(x + 5, y + 6, 3, c);
    r.disc(x + 10, y + 6, 3, c);
    for (int i = 0; i < 6; i++)
        r.fill(x + 2 + i, y + 8 + i, 12 - 2 * i, 1, c);
    r.put(x + 4, y + 5, kWhite);
}

void piece(Raster& r, int x, int y, Rgb c, const std::string& marque) {
    r.disc(x + 5, y + 5, 4, c);
    r.disc(x + 5, y + 5, 3, sombre(c));
    r.disc(x + 5, y + 5, 2, c);
    if (!marque.empty()) r.smallText(x + 4, y + 3, marque, kInk);
}

// n may be 1 to 3, as pos has three places. The coins are drawn from the last to the first so that
// coin 0 lies in front, and it alone bears the mark.
void pieces(Raster& r, int x, int y, Rgb c, int n, const char* marque) {
    const int pos[3][2] = {{3, 4}, {0, 1}, {6, 0}};
    for (int k = n - 1; k >= 0; k--)
        piece(r, x + pos[k][0], y + pos[k][1] + (n == 1 ? 2 : 3), c, k == 0 ? marque : "");
}

void bombe(Raster& r, int x, int y) {
    r.disc(x + 8, y + 10, 5, Rgb{50, 50, 80});
    r.disc(x + 6, y + 8, 1, Rgb{150, 150, 190});
    r.fill(x + 7, y + 3, 3, 2, Rgb{110, 110, 120});
    r.line(x + 9, y + 3, x + 12, y + 1, Rgb{150, 110, 60});
    r.disc(x + 12, y + 1, 1, Rgb{255, 220, 60});
}

void cle(Raster& r, int x, int y, Rgb c) {
    r.disc(x + 5, y + 5, 3, c);
    // Punches the hole of the ring back to the key colour, so it has to follow the disc.
    r.clear(x + 5, y + 5, 1, 1, kKey);
    r.line(x + 7, y + 7, x + 13, y + 13, c);
    r.line(x + 8, y + 7, x + 14, y + 13, c);
    r.fill(x + 11, y + 12, 1, 3, c);
    r.fill(x + 13, y + 10, 2, 1, c);
}

// Both sizes stand on the same row, 14; the large one only reaches higher, to row 5 instead of row
// 8.
void fioles(Raster& r, int x, int y, bool grande) {
    const Rgb verre{60, 160, 80};
    const int h = grande ? 10 : 7;
    r.fill(x + 6, y + 3, 4, 2, Rgb{150, 110, 60});
    r.fill(x + 4, y + 16 - h - 1, 8, h, verre);
    r.outline(x + 4, y + 16 - h - 1, 8, h, sombre(verre));
    r.put(x + 5, y + 16 - h, kWhite);
}

void fleches(Raster& r, int x, int y, Rgb pointe) {
    for (int k = 0; k < 3; k++) {
        const int ax = x + 4 + 3 * k;
        r.line(ax, y + 14, ax, y + 4, Rgb{150, 100, 50});
        r.fill(ax - 1, y + 2, 3, 2, pointe);
        r.put(ax - 1, y + 14, Rgb{220, 60, 60});
        r.put(ax + 1, y + 14, Rgb{220, 60, 60});
    }
}

// h is the height of the whole sword, and only the blade grows with it. For h = 17 the blade fills
// rows 1 to 11, the guard row 12 and the grip rows 13 to 15.
void epee(Raster& r, int x, int y, int h, Rgb lame) {
    r.fill(x + 7, y + 1, 2, h - 6, lame);
    r.put(x + 7, y, kWhite);
    r.fill(x + 4, y + h - 5, 8, 1, Rgb{200, 160, 40});
    r.fill(x + 7, y + h - 4, 2, 3, Rgb{110, 70, 40});
}

void gemme(Raster& r, int x, int y, Rgb c, int frame) {
    for (int i = 0; i < 6; i++) {
        r.fill(x + 8 - i, y + 2 + i, 2 * i, 1, c);
        r.fill(x + 8 - i, y + 13 - i, 2 * i, 1, sombre(c));
    }
    const int sx[8] = {5, 6, 8, 10, 10, 8, 6, 5}, sy[8] = {6, 4, 4, 6, 9, 11, 11, 9};
    // The mask wraps the frame number to the eight points, which run once round the stone.
    r.put(x + sx[frame & 7], y + sy[frame & 7], kWhite);
}

// Unlike the character and shot sheets, this one is not cleared as a whole: each place is cleared
// just before its picture is drawn, and the rest of the raster keeps what it held. A new picture
// needs its own clearing first, or old pixels show around it.
void objets(Raster& r) {
    const Rgb vert{40, 180, 70}, bleu{50, 110, 230}, rouge{220, 50, 50};
    const Rgb cuivre{190, 110, 60}, or_{240, 200, 50};
    for (int a = 0; a < 3; a++) {
        r.clear(16 * a, 17, 16, 17, kKey);
        rubis(r, 16 * a, 17, vert, a);
        r.clear(48 + 16 * a, 17, 16, 17, kKey);
        rubis(r, 48 + 16 * a, 17, bleu, a);
        r.clear(16 * a, 34, 16, 17, kKey);
        rubis(r, 16 * a, 34, rouge, a);
    }
    struct Pose {
        int x, y, w, h;
    };
    auto vide = [&](Pose p) { r.clear(p.x, p.y, p.w, p.h, kKey); };
    vide({48, 34, 16, 17});
    coeur(r, 48, 34, Rgb{230, 40, 60});
    vide({64, 34, 16, 17});
    fleches(r, 64, 34, Rgb{170, 170, 180});
    vide({208, 17, 16, 17});
    fleches(r, 208, 17, Rgb{245, 245, 250});
    vide({0, 0, 16, 17});
    bombe(r, 0, 0);
    vide({80, 34, 16, 17});
    fioles(r, 80, 34, false);
    vide({96, 34, 16, 17});
    fioles(r, 96, 34, true);
    vide({80, 0, 16, 17}); // a quarter of a heart
    coeur(r, 80, 0, Rgb{120, 60, 70});
    // The quarter is made by cutting the upper left 8 by 8 pixels out of a whole heart, so the
    // clearing must come after coeur().
    r.clear(80, 0, 8, 8, kKey);
    r.fill(88, 0, 1, 15, kWhite);
    vide({96, 17, 16, 17});
    epee(r, 96, 17, 17, Rgb{200, 200, 210});
    for (int a = 0; a < 8; a++) {
        vide({16 * a, 51, 16, 17});
        gemme(r, 16 * a, 51, Rgb{180, 120, 230}, a);
    }
    vide({160, 0, 16, 22});
    epee(r, 160, 0, 22, Rgb{220, 90, 60});
    vide({32, 0, 16, 17});
    cle(r, 32, 0, Rgb{170, 170, 180});
    vide({166, 26, 26, 25}); // a crown
    r.fill(168, 38, 22, 10, or_);
    // The points of the crown alternate between rows 30 and 33 and reach down into the band.
    for (int k = 0; k < 4; k++)
        r.fill(168 + 6 * k, 30 + (k % 2) * 3, 3, 9, or_);
    for (int k = 0; k < 3; k++)
        r.disc(172 + 7 * k, 43, 1, rouge);
    vide({144, 34, 16, 17}); // a bow
    r.line(147, 36, 147, 48, Rgb{230, 230, 230});
    // The first three and last three rows lie close to the string, the seven between them three
    // pixels further out, which gives the bend.
    for (int k = 0; k < 13; k++)
        r.put(148 + (k < 3 || k > 9 ? 1 : 4), 36 + k, Rgb{150, 90, 40});
    vide({64, 0, 16, 17}); // a heart vessel: a heart in a ring
    r.disc(72, 8, 7, Rgb{240, 200, 60});
    // The smaller dark disc leaves just the rim of the golden one as a ring; the heart then goes
    // on top.
    r.disc(72, 8, 6, Rgb{40, 30, 60});
    coeur(r, 64, 1, Rgb{230, 40, 60});
    vide({177, 69, 16, 16});
    gemme(r, 177, 69, Rgb{250, 120, 200}, 0);
    vide({193, 69, 48, 16}); // planks
    for (int k = 0; k < 3; k++) {
        r.fill(193, 70 + 5 * k, 48, 4, Rgb{170, 120, 70});
        // The last of each plank's four rows is painted over darker, and the fifth row of the step
        // stays in the key colour as a gap.
        r.fill(193, 73 + 5 * k, 48, 1, Rgb{110, 70, 40});
    }
    const Pose wares[4] = {
        {240, 85, 16, 16}, {24, 69, 16, 16}, {240, 17, 16, 16}, {240, 34, 16, 16}};
    for (int k = 0; k < 4; k++) {
        vide(wares[k]);
        const Rgb c = teinte(80.0 * k + 30, 0.5, 0.8);
        r.fill(wares[k].x + 3, wares[k].y + 5, 10, 9, c);
        r.outline(wares[k].x + 3, wares[k].y + 5, 10, 9, sombre(c));
        r.fill(wares[k].x + 6, wares[k].y + 2, 4, 3, sombre(c));
    }
    // Coins by era: copper pieces, then Morkan gold stamped M.
    const Pose cuivres[3] = {{240, 52, 16, 16}, {208, 136, 16, 16}, {224, 136, 16, 16}};
    const Pose ors[3] = {{160, 136, 16, 16}, {176, 136, 16, 16}, {192, 136, 16, 16}};
    for (int k = 0; k < 3; k++) {
        vide(cuivres[k]);
        pieces(r, cuivres[k].x, cuivres[k].y, cuivre, k + 1, "");
        vide(ors[k]);
        // The counts are 1, 2 and 3, as for the copper pieces.
        pieces(r, ors[k].x, ors[k].y, or_, k == 2 ? 3 : k + 1, "M");
    }
    // The digit falls in the third gold place, which starts at 192, 136, so it has to be drawn
    // after the loop has cleared and filled that place.
    r.smallText(201, 147, "5", kInk);
    const Rgb pendentifs[3] = {{230, 80, 80}, {80, 200, 120}, {90, 130, 240}};
    for (int k = 0; k < 3; k++) {
        vide({192, 17 * k, 16, 16});
        r.line(194, 17 * k + 1, 200, 17 * k + 8, Rgb{220, 190, 80});
        r.line(206, 17 * k + 1, 200, 17 * k + 8, Rgb{220, 190, 80});
        r.disc(200, 17 * k + 10, 4, pendentifs[k]);
        r.put(199, 17 * k + 9, kWhite);
    }
    vide({224, 52, 16, 16});
    cle(r, 224, 52, Rgb{240, 200, 60});
}

void gemmesPierres(Raster& r) {
    // Rows: red, blue, yellow, green, eight frames of a turning shine.
    const Rgb couleurs[4] = {{230, 50, 60}, {60, 110, 240}, {240, 210, 50}, {50, 200, 90}};
    for (int row = 0; row < 4; row++)
        for (int a = 0; a < 8; a++) {
            r.clear(16 * a, 16 * row, 16, 16, kKey);
            gemme(r, 16 * a, 16 * row, couleurs[row], a);
        }
}

// ---- Aimed shots ---------------------------------------------------------

void bille(Raster& r, Rgb c) {
    r.disc(3, 3, 3, c);
    r.put(2, 2, kWhite);
    r.disc(9, 1, 1, c);
    r.fill(8, 0, 3, 3, c);
    r.put(12, 1, sombre(c));
    r.fill(11, 0, 3, 3, sombre(c));
}

// f is 0 up, 1 down, 2 left, 3 right, and ux and uy hold the unit step of each. l is half the long
// side less one: in a box of 7 by 16 the shaft runs from row 15 to a tip at row 1.
void flecheTir(Raster& r, int x, int y, int w, int h, int f, Rgb pointe) {
    const int ux[] = {0, 0, -1, 1}, uy[] = {-1, 1, 0, 0};
    const int cx = x + w / 2, cy = y + h / 2, l = std::max(w, h) / 2 - 1;
    r.line(cx - ux[f] * l, cy - uy[f] * l, cx + ux[f] * l, cy + uy[f] * l, Rgb{150, 100, 50});
    const int tx = cx + ux[f] * l, ty = cy + uy[f] * l;
    // The head is drawn one pixel back from the tip. For a shot to the right in a box 16 wide the
    // tip is at column 15 and the head covers 13 to 15; centred on the tip it would spill into the
    // next box.
    r.fill(tx - 1 - ux[f], ty - 1 - uy[f], 3, 3, pointe);
    r.put(tx, ty, kWhite);
}

// Draws the sheet of shot n on a cleared raster. Shots with the same layout share a case and
// differ only in colour. Each number from 2 to 19 has a case; another number would leave the sheet
// empty.
void tirs(Raster& r, int n) {
    r.clear(0, 0, r.width(), r.height(), kKey);
    const Rgb feu{240, 120, 30}, glace{130, 200, 250}, ombre{120, 60, 160};
    switch (n) {
    case 2:
        bille(r, Rgb{230, 70, 50});
        break;
    case 9:
        bille(r, glace);
        break;
    case 10:
        bille(r, Rgb{240, 230, 90});
        break;
    case 12:
        bille(r, ombre);
        break;
    case 18:
        bille(r, Rgb{90, 220, 120});
        break;
    case 3:
    case 16: {
        const Rgb p = n == 3 ? Rgb{170, 170, 180} : Rgb{120, 230, 120};
        for (int a = 0; a < 2; a++) {
            // Frames of one direction lie side by side for up and down, at x 0 and 7, then 14 and
            // 21. Those for left and right are stacked instead, in columns at x 28 and 44.
            flecheTir(r, 7 * a, 0, 7, 16, 0, p);
            flecheTir(r, 7 * (a + 2), 0, 7, 16, 1, p);
            flecheTir(r, 28, 7 * a, 16, 7, 2, p);
            flecheTir(r, 44, 7 * a, 16, 7, 3, p);
        }
        break;
    }
    case 4:
    case 17: {
        const Rgb c = n == 4 ? Rgb{200, 160, 60} : Rgb{120, 230, 120};
        for (int a = 0; a < 2; a++) {
            // Two blocks of level bars are followed by two of upright bars, each 16 wide, the
            // second of a pair darker. The second frame lies 8 pixels further down for level bars
            // and 8 to the right for upright ones.
            r.fill(0, 8 * a + 2, 16, 4, c);
            r.fill(16, 8 * a + 2, 16, 4, sombre(c));
            r.fill(8 * a + 34, 0, 4, 16, c);
            r.fill(8 * a + 50, 0, 4, 16, sombre(c));
            r.put(8 * a + 35, 0, kWhite);
            r.put(8 * a + 51, 15, kWhite);
        }
        break;
    }
    case 5: // a stone
        ovale(r, 0, 1, 8, 11, Rgb{140, 130, 120});
        r.put(2, 3, kWhite);
        break;
    case 6:
        for (int a = 0; a < 2; a++) {
            r.disc(8, 16 * a + 8, 6 - a, feu);
            r.disc(7, 16 * a + 7, 2, Rgb{255, 240, 150});
            // The tail behind the fireball shrinks from radius 5 to 3 and darkens with each step.
            r.disc(22, 16 * a + 6, 5, sombre(feu));
            r.disc(32, 16 * a + 4, 3, sombre(sombre(feu)));
        }
        break;
    case 7:
    case 13: {
        const Rgb c = n == 7 ? Rgb{220, 220, 90} : ombre;
        for (int a = 0; a < 2; a++) {
            r.disc(11, 22 * a + 11, 9, c);
            r.disc(11, 22 * a + 11, 6, sombre(c));
            for (int k = 0; k < 4; k++) {
                // 0.785 is about an eighth of a turn in radians. The four sparks thus stand a
                // quarter turn apart, and the second frame is turned by half that gap.
                const double ang = 0.785 * (2 * k + a);
                r.put(11 + int(10 * std::cos(ang)), 22 * a + 11 + int(10 * std::sin(ang)), kWhite);
            }
        }
        break;
    }
    case 8: // a column of lightning, five frames
        for (int a = 0; a < 5; a++) {
            int px = 83 * a + 41;
            for (int yy = 0; yy < 148; yy += 6) {
                // The bolt's bends come from arithmetic, not chance, so each run draws the same
                // sheet. The offset stays between 30 and 53 in a frame 83 wide: in frame 0 the
                // first three bends are at x 30, 48 and 42.
                const int nx = 83 * a + 30 + (yy * 7 + a * 13) % 24;
                r.line(px, yy, nx, yy + 6, Rgb{250, 250, 160});
                r.line(px + 1, yy, nx + 1, yy + 6, Rgb{200, 200, 255});
                px = nx;
            }
        }
        break;
    case 11:
        for (int a = 0; a < 2; a++) {
            r.disc(16 * a + 8, 8, 6, feu);
            // The added a moves the shine one pixel in the second frame, which makes the ball seem
            // to turn.
            r.disc(16 * a + 7 + a, 7, 2, Rgb{255, 240, 150});
            r.disc(16 * a + 8, 24, 6, glace);
            r.disc(16 * a + 7 + a, 23, 2, kWhite);
        }
        break;
    case 14: // a rolling boulder
        for (int a = 0; a < 5; a++) {
            ovale(r, 2, 16 * a + 1, 24, 14, Rgb{130, 110, 90});
            // The crack moves 3 pixels to the right in each frame while the stone keeps its place,
            // and this gives the roll.
            r.line(6 + 3 * a, 16 * a + 3, 10 + 3 * a, 16 * a + 12, Rgb{80, 70, 60});
        }
        break;
    case 15: // a wide wave that carries the hero down
        for (int k = 0; k < 64; k += 8) {
            r.disc(k + 4, 8, 4, Rgb{70, 140, 230});
            r.put(k + 3, 6, kWhite);
        }
        // Drawn after the discs, this band hides their lower part from row 10 on and leaves only
        // the crests showing.
        r.fill(0, 10, 64, 5, Rgb{50, 110, 200});
        break;
    case 19:
        for (int a = 0; a < 4; a++) {
            // The ball grows from radius 7 to 13 over four frames, and the largest still fits the
            // spacing of 31 around its centre at 15.
            r.disc(31 * a + 15, 15, 7 + 2 * a, feu);
            r.disc(31 * a + 15, 15, 3 + a, Rgb{255, 240, 150});
        }
        break;
    default:
        break;
    }
}

} // namespace

// Picks the painter by the picture's path. True means that the sheet has been drawn; false means
// that the path is not one of these and r is untouched, so the caller can try elsewhere. Only the
// character sheets use p.cells; the others have their places fixed in the code.
bool drawActorSheets(Raster& r, const Picture& p) {
    const int perso = numero(p.path, "images/personnage/personnage");
    // Above zero shuts out both number 0 and the -1 of a path that does not match.
    if (perso > 0) {
        personnages(r, p, perso);
        return true;
    }
    const int tir = numero(p.path, "images/objet/projectiles");
    if (tir >= 2 && tir <= 19) {
        tirs(r, tir);
        return true;
    }
    if (p.path == "images/objet/caisse.png") {
        caisses(r);
        return true;
    }
    if (p.path == "images/objet/objets.png") {
        objets(r);
        return true;
    }
    if (p.path == "images/objet/gemmes.png") {
        gemmesPierres(r);
        return true;
    }
    return false;
}
