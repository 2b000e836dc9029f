// Pictograms for the sheets of the status bar and the pause menu: each item,
// piece of equipment and counter gets a small drawing of its own, so a player
// tells them apart at a glance. They are drawn over the numbered cells.
#include "DataSet.h"

#include <functional>

namespace {

// Redraws chosen cells of six sheets, picked by exact picture path. drawMenuSheets has a builder
// return a list of Placement entries, and dessine takes them in order: it wipes each rectangle,
// then runs its drawing with the rectangle's top left corner. The shape helpers work from that
// corner alone, so one helper serves several cells with another colour. No state is kept between
// calls; the Raster is the one thing changed. What lies outside the listed rectangles is not
// wiped, so these lists must run after whatever paints the rest of the sheet.
const Rgb kInk{20, 20, 28}, kWhite{250, 250, 250}, kWood{150, 96, 44}, kSteel{200, 204, 216},
    kGold{248, 200, 48}, kRed{220, 48, 48}, kCyan{96, 212, 240}, kGreen{72, 196, 80},
    kBlue{64, 96, 236}, kPurple{150, 80, 200}, kGrey{120, 120, 132}, kBack{36, 36, 44};

// One cell: a fresh background, then the drawing at its origin.
using Dessin = std::function<void(Raster&, int, int)>;

// Some drawings paint their gaps in this same kBack, such as the neck of tunique and the hollow of
// the grey ring, so changing the ground here alone would turn those gaps into visible patches.
void fond(Raster& r, int x, int y, int w, int h) {
    r.fill(x, y, w, h, kBack);
}

void arc(Raster& r, int x, int y, Rgb bois) {
    for (int k = 0; k < 12; k++) {
        // The offset runs 3, 2, 1, stays 0 for k = 3 to 8, then runs 1, 2, 3. The tips thus stand
        // at x + 7 and the belly at x + 4, which makes the bow bulge to the left.
        const int dx = (k < 3 || k > 8) ? (k < 3 ? 3 - k : k - 8) : 0;
        r.put(x + 4 + dx, y + 2 + k, bois);
        r.put(x + 5 + dx, y + 2 + k, bois);
    }
    // The string uses the column of the tips, and coming last it covers the left one of their two
    // pixels.
    r.line(x + 7, y + 2, x + 7, y + 13, kWhite);
}

void fleche(Raster& r, int x, int y, Rgb pointe) {
    r.line(x + 2, y + 13, x + 12, y + 3, kWood);
    // The 3 by 3 head is centred on the shaft's end at x + 12, y + 3, so it has to be painted
    // after the shaft.
    r.fill(x + 11, y + 2, 3, 3, pointe);
    r.line(x + 2, y + 11, x + 4, y + 13, kWhite);
}

void baguette(Raster& r, int x, int y, Rgb bout) {
    // Two parallel lines one pixel apart make a stick two pixels thick; the disc then hides where
    // they end.
    r.line(x + 3, y + 13, x + 10, y + 6, kWood);
    r.line(x + 4, y + 13, x + 11, y + 6, kWood);
    r.disc(x + 11, y + 4, 3, bout);
}

// With vide set, contenu is never painted and the inside keeps the cell's background.
void bouteille(Raster& r, int x, int y, Rgb contenu, bool vide) {
    r.fill(x + 6, y + 2, 4, 3, kSteel);
    r.outline(x + 3, y + 5, 10, 10, kSteel);
    // The outline leaves an inside of 8 by 8 from x + 4, y + 6. The contents start two rows lower
    // and are 6 high, so they reach the bottom and leave a gap under the neck.
    if (!vide) r.fill(x + 4, y + 8, 8, 6, contenu);
}

void cristal(Raster& r, int x, int y, bool tenu) {
    for (int k = 0; k < 6; k++) {
        // Each pass draws one row from the top and its mirror from the bottom, meeting at y + 7
        // and y + 8. At k = 5 the fill covers x + 3 to x + 12; at k = 0 its width is 0 and the tip
        // is just the two edge pixels. The edges come after the fills because they lie on the ends
        // of the same rows.
        r.fill(x + 8 - k, y + 2 + k, 2 * k, 1, tenu ? kCyan : kBack);
        r.fill(x + 8 - k, y + 13 - k, 2 * k, 1, tenu ? kCyan : kBack);
        r.put(x + 8 - k, y + 2 + k, tenu ? kWhite : kGrey);
        r.put(x + 7 + k, y + 2 + k, tenu ? kWhite : kGrey);
        r.put(x + 8 - k, y + 13 - k, tenu ? kWhite : kGrey);
        r.put(x + 7 + k, y + 13 - k, tenu ? kWhite : kGrey);
    }
}

void canne(Raster& r, int x, int y, Rgb couleur) {
    r.line(x + 2, y + 14, x + 12, y + 2, couleur);
    // The line hangs from the rod's tip at x + 12, y + 2, and the two steel pixels under it turn
    // back left as a hook.
    r.line(x + 12, y + 2, x + 13, y + 12, kWhite);
    r.put(x + 12, y + 13, kSteel);
    r.put(x + 11, y + 13, kSteel);
}

void note(Raster& r, int x, int y, Rgb couleur) {
    r.disc(x + 5, y + 12, 2, couleur);
    // The stem stands on the right edge of the head: centre 5 plus radius 2 gives column 7.
    r.fill(x + 7, y + 3, 1, 10, couleur);
    r.line(x + 7, y + 3, x + 11, y + 6, couleur);
}

void lettre(Raster& r, int x, int y, const std::string& s, Rgb c) {
    // Centres the text in a cell 16 wide, then moves it one pixel right: a width of 10 starts at x
    // + 4. A text wider than the cell starts left of centre by half the excess, so keep to about
    // two characters.
    r.text(x + (16 - Raster::textWidth(s)) / 2 + 1, y + 4, s, c);
}

// quarts counts the red quarters: 0 gives a wholly dark heart and 4 or more a wholly red one. The
// heart covers x + 1 to x + 14 and y + 2 to y + 13 of its cell.
void coeur(Raster& r, int x, int y, int quarts) {
    // A 14 by 12 heart in four quarters, the missing ones dark.
    for (int j = 0; j < 12; j++)
        for (int i = 0; i < 14; i++) {
            // Columns 6 and 7 both count as distance 0 from the middle, which keeps the even width
            // of 14 symmetrical.
            const int dx = i < 7 ? 6 - i : i - 7, top = j < 4;
            // The first four rows are the union of two circles centred on columns 3 and 10. Below
            // them the half width shrinks by integer division: 6 at j = 4 and 5, 5 at j = 6, down
            // to 0 at j = 11, where the point is two pixels wide.
            bool dedans = top ? ((i - 3) * (i - 3) + (j - 3) * (j - 3) <= 12 ||
                                 (i - 10) * (i - 10) + (j - 3) * (j - 3) <= 12)
                              : dx <= 6 - (j - 4) * 6 / 7;
            if (!dedans) continue;
            // q numbers the quarters by place: 0 upper left, 1 upper right, 2 lower left, 3 lower
            // right. ordre then turns the place into a filling rank.
            const int q = (j < 6 ? 0 : 2) + (i < 7 ? 0 : 1);
            const int ordre[4] = {1, 0, 2, 3}; // first quarter top right, then clockwise
            // A quarter is red when its rank is below quarts. With quarts = 2, ranks 0 and 1 pass,
            // so the whole upper half is red and the lower half dark.
            r.put(x + 1 + i, y + 2 + j, ordre[q] < quarts ? kRed : Rgb{70, 40, 50});
        }
}

void piece(Raster& r, int x, int y, int cx, int cy, int rad, Rgb c) {
    // The lower disc has each channel halved, so a gold of 248, 200, 48 gets a rim of 124, 100,
    // 24. The casts are needed because the division yields an int, which braces will not narrow.
    r.disc(x + cx, y + cy, rad, Rgb{uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2)});
    // One pixel less in radius leaves the darker disc showing as a rim.
    r.disc(x + cx, y + cy, rad - 1, c);
}

void rubis(Raster& r, int x, int y, Rgb c) {
    // The rows widen 2, 4, 6 here, stay at 6 for one row, then narrow 4, 2, so the gem takes rows
    // y + 1 to y + 6 of an 8 by 8 cell.
    for (int k = 0; k < 3; k++)
        r.fill(x + 3 - k, y + 1 + k, 2 + 2 * k, 1, c);
    r.fill(x + 1, y + 4, 6, 1, c);
    for (int k = 0; k < 2; k++)
        r.fill(x + 2 + k, y + 5 + k, 4 - 2 * k, 1, c);
    r.put(x + 3, y + 2, kWhite);
}

// x, y, w and h give the rectangle to wipe, in sheet pixels. The size is not passed to the
// drawing, which must keep within it by its own numbers.
struct Placement {
    int x, y, w, h;
    Dessin dessin;
};

// Entries are handled in list order, so where two rectangles overlap the later one wipes the
// earlier drawing.
void dessine(Raster& r, const std::vector<Placement>& v, bool opaque) {
    for (const Placement& p : v) {
        // The wipe must come before the drawing, as it removes whatever the cell held. Opaque
        // sheets get the dark ground; the others get kKey, which stays visible in the pixel data
        // wherever the drawing leaves a hole.
        if (opaque)
            fond(r, p.x, p.y, p.w, p.h);
        else
            r.clear(p.x, p.y, p.w, p.h, kKey);
        p.dessin(r, p.x, p.y);
    }
}

// Three columns 16 wide, in rows 17 apart; the last row, at 153, is 16 high. The cell at 0, 102
// has no entry and so keeps what was already on the sheet.
std::vector<Placement> inventaire() {
    return {
        {0, 0, 16, 17, [](Raster& r, int x, int y) { arc(r, x, y, kGold); }},
        {16, 0, 16, 17,
         [](Raster& r, int x, int y) {
             r.line(x + 3, y + 13, x + 11, y + 5, kSteel);
             r.line(x + 11, y + 5, x + 13, y + 2, kWhite);
             r.line(x + 11, y + 5, x + 8, y + 3, kWhite);
         }},
        {32, 0, 16, 17,
         [](Raster& r, int x, int y) {
             r.disc(x + 7, y + 10, 5, kInk);
             r.disc(x + 6, y + 9, 1, kGrey);
             r.line(x + 9, y + 5, x + 12, y + 2, kWood);
             r.put(x + 13, y + 1, kGold);
         }},
        {0, 17, 16, 17, [](Raster& r, int x, int y) { baguette(r, x, y, kRed); }},
        {16, 17, 16, 17, [](Raster& r, int x, int y) { baguette(r, x, y, kCyan); }},
        {32, 17, 16, 17,
         [](Raster& r, int x, int y) {
             r.fill(x + 5, y + 2, 6, 2, kSteel);
             r.fill(x + 4, y + 4, 8, 9, kGold);
             // The outline has the same rectangle as the gold body, so it must follow the fill or
             // be painted over.
             r.outline(x + 4, y + 4, 8, 9, kWood);
             r.disc(x + 8, y + 8, 2, kWhite);
         }},
        {0, 34, 16, 17,
         [](Raster& r, int x, int y) {
             r.fill(x + 2, y + 2, 12, 5, kSteel);
             r.outline(x + 2, y + 2, 12, 5, kGrey);
             r.fill(x + 7, y + 7, 2, 8, kWood);
         }},
        {16, 34, 16, 17,
         [](Raster& r, int x, int y) {
             r.fill(x + 2, y + 5, 5, 9, kBlue);
             r.fill(x + 9, y + 5, 5, 9, kBlue);
             r.fill(x + 3, y + 2, 3, 3, kCyan);
             r.fill(x + 10, y + 2, 3, 3, kCyan);
         }},
        {32, 34, 16, 17, [](Raster& r, int x, int y) { lettre(r, x, y, "G2", kGold); }},
        {0, 51, 16, 17, [](Raster& r, int x, int y) { bouteille(r, x, y, kRed, false); }},
        {16, 51, 16, 17, [](Raster& r, int x, int y) { bouteille(r, x, y, kGreen, false); }},
        {32, 51, 16, 17, [](Raster& r, int x, int y) { bouteille(r, x, y, kBlue, false); }},
        {0, 68, 16, 17, [](Raster& r, int x, int y) { bouteille(r, x, y, kBack, true); }},
        {16, 68, 16, 17, [](Raster& r, int x, int y) { cristal(r, x, y, true); }},
        {32, 68, 16, 17, [](Raster& r, int x, int y) { cristal(r, x, y, false); }},
        {0, 85, 16, 17,
         [](Raster& r, int x, int y) {
             r.fill(x + 1, y + 7, 14, 3, kWood);
             // The four dots fall on x + 4, 7, 10 and 13, all within the bar, which ends at x +
             // 14.
             for (int k = 0; k < 4; k++)
                 r.put(x + 4 + 3 * k, y + 8, kInk);
         }},
        {16, 85, 16, 17,
         [](Raster& r, int x, int y) {
             r.disc(x + 8, y + 8, 6, kPurple);
             // The gold patches and the two slanted lines mirror each other about column x + 8,
             // the centre of the disc. Move both sides together.
             r.fill(x + 4, y + 6, 3, 2, kGold);
             r.fill(x + 10, y + 6, 3, 2, kGold);
             r.line(x + 3, y + 2, x + 5, y + 4, kPurple);
             r.line(x + 13, y + 2, x + 11, y + 4, kPurple);
         }},
        {32, 85, 16, 17, [](Raster& r, int x, int y) { lettre(r, x, y, "G1", kSteel); }},
        {16, 102, 16, 17, [](Raster& r, int x, int y) { arc(r, x, y, kWood); }},
        {32, 102, 16, 17,
         [](Raster& r, int x, int y) {
             r.fill(x + 3, y + 3, 10, 11, kRed);
             r.fill(x + 5, y + 3, 1, 11, kGold);
             r.fill(x + 7, y + 6, 5, 1, kWhite);
             r.fill(x + 7, y + 9, 5, 1, kWhite);
         }},
        {0, 119, 16, 17, [](Raster& r, int x, int y) { canne(r, x, y, kWood); }},
        {16, 119, 16, 17, [](Raster& r, int x, int y) { canne(r, x, y, kSteel); }},
        {32, 119, 16, 17, [](Raster& r, int x, int y) { canne(r, x, y, kGold); }},
        {0, 136, 16, 17, [](Raster& r, int x, int y) { fleche(r, x, y, kRed); }},
        {16, 136, 16, 17, [](Raster& r, int x, int y) { fleche(r, x, y, kCyan); }},
        {32, 136, 16, 17, [](Raster& r, int x, int y) { fleche(r, x, y, kGold); }},
        {0, 153, 16, 16, [](Raster& r, int x, int y) { note(r, x, y, kGreen); }},
        {16, 153, 16, 16, [](Raster& r, int x, int y) { note(r, x, y, kCyan); }},
        {32, 153, 16, 16, [](Raster& r, int x, int y) { note(r, x, y, kGold); }},
    };
}

// Swords, shields and tunics by level, the other equipment, medallions, the
// statistics icons and the twelve purse icons.
std::vector<Placement> equipement() {
    std::vector<Placement> v;
    // The drawings outlive this function inside the returned vector. Each lambda therefore copies
    // its own colour out of this local array; a capture by reference would dangle.
    const Rgb lames[5] = {kGrey, kSteel, kCyan, kGold, kWhite};
    for (int e = 0; e < 5; e++)
        v.push_back({16 * e, 0, 16, 16, [c = lames[e]](Raster& r, int x, int y) {
                         r.line(x + 3, y + 12, x + 12, y + 3, c);
                         r.line(x + 4, y + 12, x + 13, y + 3, c);
                         r.line(x + 2, y + 10, x + 6, y + 14, kWood);
                     }});
    // Returns a drawing that holds its own copy of the colour, so neither this local helper nor
    // its argument is needed once the cell is drawn.
    auto bouclier = [](Rgb c) {
        return [c](Raster& r, int x, int y) {
            r.fill(x + 3, y + 2, 10, 8, c);
            // Four rows of 8, 6, 4 and 2 pixels form the point. The dark outline goes round the
            // upper block alone.
            for (int k = 0; k < 4; k++)
                r.fill(x + 4 + k, y + 10 + k, 8 - 2 * k, 1, c);
            r.outline(x + 3, y + 2, 10, 8, kInk);
        };
    };
    auto tunique = [](Rgb c) {
        return [c](Raster& r, int x, int y) {
            r.fill(x + 2, y + 3, 12, 4, c);
            r.fill(x + 4, y + 7, 8, 7, c);
            // The neck is cut out by painting the background colour over the shoulders, which
            // blends in because this sheet is drawn opaque.
            r.fill(x + 6, y + 3, 4, 2, kBack);
        };
    };
    v.push_back({80, 0, 16, 16, [](Raster& r, int x, int y) {
                     r.fill(x + 3, y + 8, 10, 5, kRed);
                     r.fill(x + 3, y + 4, 4, 4, kRed);
                     // The white sole overwrites the last red row, y + 12, and sticks out one
                     // pixel beyond the foot.
                     r.fill(x + 3, y + 12, 11, 2, kWhite);
                 }});
    v.push_back({96, 0, 16, 16, bouclier(kPurple)});
    v.push_back({112, 0, 16, 16, [](Raster& r, int x, int y) {
                     r.line(x + 3, y + 12, x + 12, y + 3, kPurple);
                     r.line(x + 4, y + 12, x + 13, y + 3, kPurple);
                 }});
    // The last column starts at 178, not at a multiple of 16. In the first two rows, nothing
    // between 128 and 177 is touched by this list.
    v.push_back({178, 0, 16, 16, tunique(kWhite)});
    const Rgb boucliers[3] = {kWood, kBlue, kRed};
    for (int b = 0; b < 3; b++)
        v.push_back({16 * b, 16, 16, 16, bouclier(boucliers[b])});
    const Rgb tuniques[3] = {kGreen, kBlue, kRed};
    for (int t = 0; t < 3; t++)
        v.push_back({48 + 16 * t, 16, 16, 16, tunique(tuniques[t])});
    v.push_back({96, 16, 16, 16, tunique(kPurple)});
    v.push_back({112, 16, 16, 16, [](Raster& r, int x, int y) {
                     r.disc(x + 7, y + 9, 5, kInk);
                     r.line(x + 9, y + 4, x + 12, y + 1, kWood);
                 }});
    v.push_back({178, 16, 16, 16, bouclier(kGold)});
    const Rgb medaillons[3] = {kRed, kGreen, kBlue};
    for (int m = 0; m < 3; m++)
        v.push_back({16 * m, 32, 16, 16,
                     [c = medaillons[m]](Raster& r, int x, int y) { piece(r, x, y, 8, 8, 6, c); }});
    v.push_back({48, 32, 16, 16, [](Raster& r, int x, int y) {
                     r.disc(x + 8, y + 8, 6, kGrey);
                     r.disc(x + 8, y + 8, 4, kBack);
                 }});
    v.push_back({64, 32, 16, 16, [](Raster& r, int x, int y) {
                     r.disc(x + 8, y + 8, 5, kWhite);
                     r.put(x + 6, y + 6, kCyan);
                 }});
    const char* lettres[3] = {"25", "26", "27"};
    // The third box stands apart at 160 because the 12 pixel icons and the small bag take 112 to
    // 156 on the same row.
    const int xs[3] = {80, 96, 160};
    for (int k = 0; k < 3; k++)
        v.push_back({xs[k], 32, 16, 16, [s = std::string(lettres[k])](Raster& r, int x, int y) {
                         r.outline(x + 1, y + 1, 14, 14, kGold);
                         // Passing y - 1 lifts the text to y + 3, since lettre itself adds 4.
                         lettre(r, x, y - 1, s, kGold);
                     }});
    v.push_back({112, 32, 12, 12, [](Raster& r, int x, int y) { // play time
                     r.disc(x + 6, y + 6, 5, kWhite);
                     r.line(x + 6, y + 6, x + 6, y + 2, kInk);
                     r.line(x + 6, y + 6, x + 9, y + 6, kInk);
                 }});
    v.push_back({124, 32, 12, 12, [](Raster& r, int x, int y) { // strength
                     r.line(x + 2, y + 10, x + 10, y + 2, kSteel);
                     r.line(x + 2, y + 8, x + 4, y + 10, kWood);
                 }});
    v.push_back({136, 32, 12, 12, [](Raster& r, int x, int y) { // defence
                     r.fill(x + 2, y + 1, 8, 6, kBlue);
                     // The widths are 6, 4, 2 and 0.
                     for (int k = 0; k < 4; k++)
                         r.fill(x + 3 + k, y + 7 + k, 6 - 2 * k, 1, kBlue);
                 }});
    v.push_back({148, 32, 9, 8, [](Raster& r, int x, int y) { // the larger bag
                     r.fill(x, y, 9, 8, kGold);
                     r.text(x + 2, y, "+", kInk);
                 }});
    v.push_back({176, 32, 16, 16, [](Raster& r, int x, int y) { fleche(r, x, y, kSteel); }});
    // One colour for each group of four purses, 64 pixels apart. Entry b = 1, c = 2 lands at 64 +
    // 32 = 96 with gold marks.
    const Rgb bourses[3] = {kGreen, kGold, Rgb{200, 140, 60}};
    for (int b = 0; b < 3; b++)
        for (int c = 0; c < 4; c++)
            v.push_back(
                {64 * b + 16 * c, 48, 16, 16, [col = bourses[b], c](Raster& r, int x, int y) {
                     r.fill(x + 3, y + 5, 10, 9, kWood);
                     r.fill(x + 5, y + 3, 6, 2, kWood);
                     // c + 1 marks, two pixels apart: one for c = 0, four for c = 3, the last at x
                     // + 10 inside the purse.
                     for (int k = 0; k <= c; k++)
                         r.fill(x + 4 + 2 * k, y + 8, 1, 4, col);
                 }});
    return v;
}

std::vector<Placement> barre() {
    std::vector<Placement> v;
    v.push_back({0, 0, 16, 45, [](Raster& r, int x, int y) { // magic gauge frame
                     r.fill(x + 2, y + 8, 12, 36, kInk);
                     r.outline(x + 2, y + 8, 12, 36, kGold);
                     // Inside this second outline remains a space of 8 by 32 from x + 4, y + 10,
                     // exactly the size of the green fill in the next entry. Resize both together.
                     r.outline(x + 3, y + 9, 10, 34, Rgb{150, 110, 40});
                     r.text(x + 5, y, "M", kGreen);
                 }});
    v.push_back({124, 8, 8, 32, [](Raster& r, int x, int y) { r.fill(x, y, 8, 32, kGreen); }});
    v.push_back({186, 37, 16, 8, [](Raster& r, int x, int y) {
                     r.fill(x + 2, y + 2, 12, 4, kGold);
                     r.text(x + 5, y - 1, "2", kInk);
                 }});
    v.push_back({17, 5, 22, 22, [](Raster& r, int x, int y) {
                     // Nothing fills the middle, so the 18 by 18 inside keeps the key colour from
                     // the wipe.
                     r.outline(x, y, 22, 22, kGold);
                     r.outline(x + 1, y + 1, 20, 20, Rgb{150, 110, 40});
                 }});
    v.push_back({141, 9, 7, 7, [](Raster& r, int x, int y) {
                     // This heart and the next two share one 7 by 7 outline in three states: all
                     // red, left half red, all dark. The dark tone is the one coeur uses for
                     // missing quarters.
                     r.fill(x, y + 1, 7, 3, kRed);
                     r.fill(x + 1, y + 4, 5, 1, kRed);
                     r.fill(x + 2, y + 5, 3, 1, kRed);
                     r.put(x + 3, y + 6, kRed);
                     r.put(x + 1, y, kRed);
                     r.put(x + 5, y, kRed);
                 }});
    v.push_back({149, 9, 7, 7, [](Raster& r, int x, int y) {
                     // The halves are painted apart, and column x + 3 stays in the key colour down
                     // to the dark point at the bottom.
                     r.fill(x, y + 1, 3, 3, kRed);
                     r.fill(x + 1, y + 4, 2, 1, kRed);
                     r.put(x + 2, y + 5, kRed);
                     r.put(x + 1, y, kRed);
                     r.fill(x + 4, y + 1, 3, 3, Rgb{70, 40, 50});
                     r.put(x + 3, y + 6, Rgb{70, 40, 50});
                 }});
    v.push_back({157, 9, 7, 7, [](Raster& r, int x, int y) {
                     r.fill(x, y + 1, 7, 3, Rgb{70, 40, 50});
                     r.fill(x + 1, y + 4, 5, 1, Rgb{70, 40, 50});
                     r.fill(x + 2, y + 5, 3, 1, Rgb{70, 40, 50});
                     r.put(x + 3, y + 6, Rgb{70, 40, 50});
                 }});
    v.push_back({158, 0, 44, 8, [](Raster& r, int x, int y) {
                     // The dark copy, one pixel right and down, is a shadow and has to be painted
                     // before the red letters.
                     r.text(x + 11, y + 1, "LIFE", kInk);
                     r.text(x + 10, y, "LIFE", kRed);
                 }});
    v.push_back({52, 0, 8, 8, [](Raster& r, int x, int y) { rubis(r, x, y, kGreen); }});
    v.push_back({80, 0, 8, 8, [](Raster& r, int x, int y) {
                     r.disc(x + 3, y + 4, 3, kInk);
                     r.put(x + 6, y + 1, kGold);
                 }});
    v.push_back({50, 28, 8, 8, [](Raster& r, int x, int y) {
                     r.disc(x + 2, y + 2, 2, kGold);
                     r.fill(x + 3, y + 3, 1, 5, kGold);
                     r.fill(x + 4, y + 6, 2, 1, kGold);
                 }});
    v.push_back({52, 18, 8, 8, [](Raster& r, int x, int y) {
                     piece(r, x, y, 3, 3, 3, Rgb{200, 140, 60});
                 }});
    v.push_back({64, 18, 8, 8, [](Raster& r, int x, int y) { piece(r, x, y, 3, 3, 3, kGold); }});
    for (int k = 0; k < 2; k++)
        v.push_back({101, 21 * k, 14, 8, [k](Raster& r, int x, int y) {
                         r.fill(x + 1, y + 3, 10, 2, kWood);
                         // The same drawing serves both cells, with a steel head at k = 0 and a
                         // gold one 21 pixels lower.
                         r.fill(x + 10, y + 2, 3, 4, k ? kGold : kSteel);
                         r.fill(x, y + 2, 2, 4, kWhite);
                     }});
    v.push_back({78, 28, 12, 10, [](Raster& r, int x, int y) {
                     r.disc(x + 6, y + 5, 4, kWhite);
                     r.line(x + 6, y + 5, x + 6, y + 2, kInk);
                     r.line(x + 6, y + 5, x + 8, y + 5, kInk);
                 }});
    v.push_back({96, 33, 8, 8, [](Raster& r, int x, int y) {
                     r.outline(x, y, 8, 8, kGold);
                     r.fill(x + 2, y + 2, 4, 4, kRed);
                 }});
    v.push_back({104, 33, 6, 6, [](Raster& r, int x, int y) {
                     r.fill(x + 1, y, 4, 4, kWhite);
                     r.put(x + 2, y + 1, kInk);
                     r.fill(x + 2, y + 4, 2, 2, kWhite);
                 }});
    v.push_back({100, 45, 100, 10, [](Raster& r, int x, int y) { // boss gauge frame
                     r.fill(x, y, 100, 10, kInk);
                     r.outline(x, y, 100, 10, kGold);
                     // This leaves an inside of 90 by 6 from x + 5, y + 2, which the red fill of
                     // the next entry matches in size and row.
                     r.outline(x + 4, y + 1, 92, 8, Rgb{150, 110, 40});
                 }});
    v.push_back({5, 45, 90, 10, [](Raster& r, int x, int y) {
                     r.fill(x, y + 2, 90, 6, kRed);
                     // A lighter first row is laid over the red, so it must come second.
                     r.fill(x, y + 2, 90, 1, Rgb{250, 140, 140});
                 }});
    return v;
}

// The demon gauge: its frame, with an eye, and its red fill.
std::vector<Placement> jaugeVael() {
    std::vector<Placement> v;
    // This cell ends at 212 + 10 = 222, the width drawMenuSheets asks for before it uses this
    // list.
    v.push_back({212, 0, 10, 45, [](Raster& r, int x, int y) {
                     r.fill(x + 1, y + 8, 8, 36, kInk);
                     // The outline starts on the fill's first row and replaces it, so the order
                     // matters.
                     r.outline(x, y + 8, 10, 37, kPurple);
                     r.fill(x + 3, y + 2, 4, 3, kRed);
                     r.put(x + 4, y + 3, kInk);
                 }});
    v.push_back({202, 8, 8, 32, [](Raster& r, int x, int y) { r.fill(x, y, 8, 32, kRed); }});
    return v;
}

std::vector<Placement> coeurs() {
    std::vector<Placement> v;
    // Cell q shows q red quarters, from empty at x = 0 to full at x = 64.
    for (int q = 0; q < 5; q++)
        v.push_back({16 * q, 0, 16, 16, [q](Raster& r, int x, int y) { coeur(r, x, y, q); }});
    return v;
}

void gemme(Raster& r, int x, int y, Rgb c) {
    // Same diamond as cristal but without edge pixels. The rows at i = 0 have width 0, so the
    // colour begins at y + 3 and ends at y + 12.
    for (int i = 0; i < 6; i++) {
        r.fill(x + 8 - i, y + 2 + i, 2 * i, 1, c);
        r.fill(x + 8 - i, y + 13 - i, 2 * i, 1, c);
    }
    r.put(x + 7, y + 5, kWhite);
}

std::vector<Placement> gemmes() {
    std::vector<Placement> v;
    const Rgb couleurs[4] = {kRed, kBlue, kGold, kGreen};
    for (int k = 0; k < 4; k++)
        v.push_back({128, 16 * k, 16, 16,
                     [c = couleurs[k]](Raster& r, int x, int y) { gemme(r, x, y, c); }});
    return v;
}

} // namespace

// A path that matches no branch leaves the raster unchanged, so renaming a sheet elsewhere
// silently drops its pictograms. Two of the paths end in objets.png and differ by folder alone.
void drawMenuSheets(Raster& r, const Picture& p) {
    if (p.path == "images/statut/inventaire.png")
        dessine(r, inventaire(), true);
    else if (p.path == "images/statut/objets.png")
        dessine(r, equipement(), true);
    else if (p.path == "images/statut/statut.png") {
        dessine(r, barre(), false);
        // The demon gauge, on a bar sheet wide enough to hold it.
        if (r.width() >= 222) dessine(r, jaugeVael(), false);
    } else if (p.path == "images/menu/coeur.png")
        dessine(r, coeurs(), false);
    else if (p.path == "images/objet/gemmes.png")
        dessine(r, gemmes(), false);
    else if (p.path == "images/objet/objets.png") // the pause menu's gem icon
        dessine(r, {{161, 69, 16, 16, [](Raster& q, int x, int y) { gemme(q, x, y, kPurple); }}},
                false);
}
