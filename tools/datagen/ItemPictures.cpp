// Item pictures: each thing drawn by its shape, a few pixels of outline and
// a highlight, so a 16-pixel picture reads as what it is.
#include "ItemPictures.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints one item into its box on a picture, by way of off-screen canvases where kKey marks pixels
// that stay empty. drawItem clears the box to its background and prepares a canvas of at least 16
// by 16. drawFitted then draws the kinds whose shape depends on the box size; when it returns
// false, draw16 supplies a fixed 16-pixel picture that is centred on the canvas. Last, the part of
// the canvas that matches the box is copied over without its kKey pixels. Shapes are painted back
// to front, so the order of calls decides what stays visible.
const Rgb kInk{24, 20, 28}, kWhite{250, 250, 250}, kWood{150, 96, 44}, kDarkWood{96, 60, 28},
    kSteel{196, 200, 212}, kDarkSteel{110, 114, 128}, kGold{244, 200, 52}, kGlass{214, 236, 250},
    kLeather{150, 90, 50}, kRed{216, 52, 52}, kSkin{236, 200, 160};

// Scales the channels by num/den in int arithmetic and truncates, so den must not be zero. The cap
// matters for factors above one: 230 at 5/4 gives 287, which would wrap to 31 in a uint8_t but is
// held at 255.
Rgb shade(Rgb c, int num, int den) {
    auto f = [&](uint8_t v) { return uint8_t(std::min(255, v * num / den)); };
    return Rgb{f(c.r), f(c.g), f(c.b)};
}

// Fills the whole disc, centre included. A case that wants only a rim paints a smaller disc over
// it or cuts the middle out with hole() afterwards.
void ring(Raster& r, int cx, int cy, int rad, Rgb c) {
    r.disc(cx, cy, rad, c);
}

// A hole through a picture: what lies behind shows.
void hole(Raster& r, int cx, int cy, int rad) {
    // Resets to kKey the pixels whose squared distance from the centre is at most rad squared; rad
    // 2 takes 13 pixels. It belongs on a canvas that drawItem copies later, since on the final
    // picture it would write the key colour itself.
    for (int j = -rad; j <= rad; j++)
        for (int i = -rad; i <= rad; i++)
            if (i * i + j * j <= rad * rad) r.clear(cx + i, cy + j, 1, 1, kKey);
}

// The pictures, each on a 16 by 16 canvas.
void draw16(Raster& r, Item item, Rgb t) {
    // Coordinates run from 0 to 15 with y growing downwards. t is the item's tint; cases such as
    // Bomb, Compass and Anvil use fixed colours and ignore it.
    switch (item) {
    case Item::Bow: // a wooden arc, its string and an arrow across
        for (int k = 0; k < 13; k++) {
            // Half a sine wave bends the arc: dx is 0 at k = 0 and k = 12, where the wood meets
            // the string at x = 4, and 3 at k = 3. The rounded value peaks at 4, because 3.14159
            // falls just short of pi and keeps the middle below 4.5.
            const int dx = int(std::lround(4.5 * std::sin(3.14159 * k / 12)));
            r.put(4 + dx, 1 + k, t);
            r.put(5 + dx, 1 + k, shade(t, 2, 3));
        }
        r.line(4, 1, 4, 13, kWhite);
        r.line(2, 7, 13, 7, kDarkWood);
        r.fill(12, 6, 2, 3, kSteel);
        break;
    case Item::Bomb:
        ring(r, 7, 9, 5, Rgb{52, 52, 84});
        r.disc(5, 7, 1, Rgb{150, 150, 196});
        r.fill(6, 3, 3, 2, kDarkSteel);
        r.line(8, 3, 11, 1, kWood);
        r.put(12, 0, Rgb{255, 224, 64});
        r.put(12, 1, kRed);
        break;
    case Item::Bottle: // a cork, a neck and the content below the shoulder
        r.fill(6, 1, 4, 2, kWood);
        r.fill(6, 3, 4, 2, kGlass);
        r.fill(3, 5, 10, 10, kGlass);
        r.outline(3, 5, 10, 10, shade(kGlass, 1, 2));
        // A tint of kKey stands for an empty bottle. Painting it would punch a gap through the
        // glass, because drawItem leaves kKey pixels out. Other tints fill the inside from row 8
        // down to the outline.
        if (!(t == kKey)) r.fill(4, 8, 8, 6, t);
        r.fill(4, 6, 2, 2, kWhite);
        break;
    case Item::Key:
        ring(r, 4, 4, 3, t);
        r.disc(4, 4, 1, Rgb{40, 40, 60});
        r.line(6, 6, 13, 13, t);
        r.line(7, 6, 14, 13, t);
        r.fill(10, 12, 2, 3, t);
        r.fill(12, 9, 3, 2, t);
        break;
    case Item::BossKey: // a big key with a red jewel
        ring(r, 5, 5, 4, t);
        r.disc(5, 5, 2, kRed);
        r.fill(8, 7, 3, 8, t);
        r.fill(11, 10, 3, 2, t);
        r.fill(11, 13, 3, 2, t);
        break;
    case Item::Map: // a parchment with a route and a cross
        r.fill(2, 2, 12, 12, Rgb{232, 212, 160});
        r.outline(2, 2, 12, 12, kDarkWood);
        r.line(4, 11, 7, 7, Rgb{60, 120, 200});
        r.line(7, 7, 10, 9, Rgb{60, 120, 200});
        r.line(9, 4, 11, 6, kRed);
        r.line(11, 4, 9, 6, kRed);
        break;
    case Item::Compass:
        // The white disc is one pixel smaller than the gold one, which leaves a rim one pixel
        // wide. The needle's two halves meet at the centre, and the gold dot comes last to cover
        // the join.
        ring(r, 8, 8, 6, kGold);
        r.disc(8, 8, 5, kWhite);
        r.line(8, 3, 8, 8, kRed);
        r.line(8, 8, 8, 13, kInk);
        r.put(8, 8, kGold);
        break;
    case Item::Crystal: // a tall faceted stone
        for (int k = 0; k < 6; k++) {
            // Two mirrored wedges grow towards the middle, the lower one darker. k = 0 gives 2
            // pixels at x = 7 on rows 1 and 14, k = 5 gives 7 pixels at x = 5 on rows 6 and 9.
            // Rows 7 and 8 are left for the band filled after the loop.
            r.fill(8 - k / 2 - 1, 1 + k, k + 2, 1, t);
            r.fill(8 - k / 2 - 1, 14 - k, k + 2, 1, shade(t, 2, 3));
        }
        r.fill(5, 7, 6, 2, t);
        r.line(7, 2, 6, 7, kWhite);
        break;
    case Item::Lantern:
        r.fill(6, 1, 4, 2, kDarkSteel);
        r.fill(4, 3, 8, 10, kDarkSteel);
        r.fill(5, 4, 6, 8, Rgb{252, 220, 90});
        r.disc(8, 8, 1, Rgb{252, 140, 40});
        r.fill(4, 13, 8, 2, kDarkSteel);
        break;
    case Item::Rod: // a staff with a glowing head of its colour
        // Two one-pixel lines a column apart make a shaft two pixels thick with a light and a dark
        // side. The head follows so that it covers the shaft's top end.
        r.line(3, 14, 10, 7, kWood);
        r.line(4, 14, 11, 7, kDarkWood);
        ring(r, 11, 4, 3, t);
        r.put(10, 3, kWhite);
        break;
    case Item::Gloves: // a glove: fingers, thumb and cuff
        // The bool test adds 1 for the outer two fingers, so they start on row 3 and the inner two
        // on row 2. The fingers are 2 wide at a step of 2, so they touch without gaps, and the
        // palm covers their lower ends.
        for (int k = 0; k < 4; k++)
            r.fill(4 + 2 * k, 2 + (k == 0 || k == 3), 2, 6, t);
        r.fill(4, 6, 8, 6, t);
        r.fill(11, 7, 3, 3, t);
        r.fill(4, 12, 8, 3, shade(t, 2, 3));
        r.outline(4, 6, 8, 6, shade(t, 1, 2));
        break;
    case Item::Flippers: // two webbed feet
        for (int s = 0; s < 2; s++) {
            const int x = 2 + 7 * s;
            r.fill(x + 1, 8, 3, 6, t);
            // Three toes fan out from (x + 2, 8) to columns x, x + 2 and x + 4 on row 2. The
            // darker strip, 5 wide, is painted after them and joins their tips.
            for (int k = 0; k < 3; k++)
                r.line(x + 2, 8, x + k * 2, 2, t);
            r.fill(x, 2, 5, 2, shade(t, 3, 4));
        }
        break;
    case Item::Hammer:
        r.line(4, 14, 9, 6, kWood);
        r.line(5, 14, 10, 6, kDarkWood);
        r.fill(6, 1, 9, 5, t);
        r.outline(6, 1, 9, 5, shade(t, 1, 2));
        break;
    case Item::Grapple: // a claw on a chain
        r.line(2, 14, 8, 8, kDarkSteel);
        // The links land on (3, 13), (5, 11) and (7, 9), all on the dark line of the chain, where
        // x + y is 16. Moving that line means moving these too.
        for (int k = 0; k < 3; k++)
            r.put(3 + 2 * k, 13 - 2 * k, kSteel);
        r.line(9, 7, 13, 3, kSteel);
        r.line(9, 7, 9, 2, kSteel);
        r.line(9, 7, 14, 7, kSteel);
        r.fill(8, 6, 3, 3, kGold);
        break;
    case Item::Boots: // a boot with a wing
        r.fill(4, 2, 5, 10, t);
        r.fill(4, 11, 10, 3, t);
        r.fill(4, 14, 10, 1, kDarkWood);
        r.line(9, 3, 13, 1, kWhite);
        r.line(9, 5, 13, 4, kWhite);
        break;
    case Item::Book:
        r.fill(3, 2, 10, 12, t);
        r.fill(3, 2, 2, 12, shade(t, 1, 2));
        r.fill(6, 4, 6, 1, kGold);
        r.fill(6, 6, 5, 1, kGold);
        r.fill(12, 3, 1, 10, kWhite);
        break;
    case Item::FishingRod:
        r.line(2, 14, 12, 2, t);
        r.line(3, 14, 13, 2, shade(t, 2, 3));
        r.line(13, 2, 13, 11, kWhite);
        r.disc(13, 12, 1, kRed);
        r.disc(4, 11, 1, kDarkSteel);
        break;
    case Item::Pearl:
        ring(r, 8, 8, 5, t);
        r.disc(6, 6, 1, kWhite);
        break;
    case Item::Wallet: // a purse tied at the top, marked with its colour
        r.fill(4, 6, 9, 8, kLeather);
        r.fill(3, 8, 11, 5, kLeather);
        r.fill(6, 3, 5, 3, kLeather);
        r.fill(5, 5, 7, 1, kDarkWood);
        r.disc(8, 10, 2, t);
        break;
    case Item::Song: // two joined notes
        r.disc(4, 12, 2, t);
        r.disc(11, 10, 2, t);
        // Each stem stands on the right edge of its note head, at 4 + 2 = 6 and 11 + 2 = 13, and
        // its top is where the slanted beam begins or ends.
        r.fill(6, 3, 1, 9, t);
        r.fill(13, 1, 1, 9, t);
        r.line(6, 3, 13, 1, t);
        r.line(6, 4, 13, 2, t);
        break;
    case Item::Arrow: // an arrow with a head of its colour
        r.line(2, 13, 11, 4, kWood);
        r.line(2, 12, 11, 3, kDarkWood);
        r.fill(11, 1, 4, 4, t);
        r.put(14, 1, kWhite);
        r.line(1, 12, 3, 14, kWhite);
        r.line(1, 10, 5, 14, kWhite);
        break;
    case Item::Flute:
        r.line(2, 12, 13, 3, kWood);
        r.line(2, 13, 13, 4, kWood);
        r.line(3, 13, 14, 4, kDarkWood);
        for (int k = 0; k < 4; k++)
            r.put(5 + 2 * k, 10 - 2 * k, kInk);
        break;
    case Item::Mask: // a face mask with eye holes and horns
        r.fill(3, 4, 10, 8, t);
        r.fill(5, 12, 6, 2, t);
        r.fill(4, 6, 3, 2, kInk);
        r.fill(9, 6, 3, 2, kInk);
        r.line(3, 4, 2, 1, t);
        r.line(12, 4, 13, 1, t);
        r.fill(6, 10, 4, 1, kRed);
        break;
    case Item::Sack: // a bag tied at the neck
        r.disc(8, 10, 5, t);
        r.fill(6, 3, 4, 3, t);
        r.fill(5, 5, 6, 1, kDarkWood);
        r.disc(6, 9, 1, shade(t, 5, 4));
        break;
    case Item::Jar: // a pot with a lid
        r.fill(4, 5, 8, 9, t);
        r.fill(3, 6, 10, 7, t);
        r.fill(5, 2, 6, 3, kGold);
        r.fill(4, 8, 8, 2, kWhite);
        break;
    case Item::Feather:
        r.line(3, 14, 12, 2, kWhite);
        // The barbs climb the quill in pairs. k * 3 / 2 is a whole-number division, giving 0, 1,
        // 3, 4, 6, 7, 9, so the rise alternates between one and two rows to follow the slope; the
        // last barb ends on row 0.
        for (int k = 0; k < 7; k++) {
            r.line(4 + k, 12 - k * 3 / 2, 2 + k, 9 - k * 3 / 2, shade(kWhite, 4, 5));
            r.line(5 + k, 12 - k * 3 / 2, 8 + k, 12 - k * 3 / 2, shade(kWhite, 4, 5));
        }
        break;
    case Item::Chicken:
        ring(r, 7, 10, 5, kWhite);
        r.disc(11, 5, 3, kWhite);
        r.fill(11, 1, 2, 2, kRed);
        r.fill(14, 5, 2, 1, kGold);
        r.put(11, 4, kInk);
        r.fill(6, 15, 1, 1, kGold);
        r.fill(9, 15, 1, 1, kGold);
        break;
    case Item::Cloth: // a hanging tapestry with a pattern
        r.fill(2, 1, 12, 2, kWood);
        r.fill(3, 3, 10, 11, t);
        for (int k = 0; k < 3; k++)
            r.fill(5, 5 + 3 * k, 6, 1, kGold);
        // The fringe puts single pixels at the odd columns 3 to 11 on row 14, directly under the
        // cloth, which ends on row 13.
        for (int k = 0; k < 5; k++)
            r.put(3 + 2 * k, 14, t);
        break;
    case Item::Amulet:
        r.line(3, 1, 8, 8, kGold);
        r.line(13, 1, 8, 8, kGold);
        // The two cords meet at (8, 8), inside this disc, so painting it after them hides the
        // join.
        ring(r, 8, 10, 4, kGold);
        r.disc(8, 10, 2, t);
        break;
    case Item::Perfume: // a round flask with a bulb
        ring(r, 8, 10, 5, t);
        r.fill(7, 3, 2, 3, kGlass);
        r.disc(11, 2, 1, kRed);
        r.line(9, 3, 11, 2, kInk);
        r.put(6, 8, kWhite);
        break;
    case Item::Rock: // a lump of stone in its colour, with facets
        // Each row is one pixel wider than the one above, and the left edge moves out every second
        // row: x = 5 with width 6 at k = 0, x = 3 with width 10 at k = 4. That meets the left edge
        // of the darker base.
        for (int k = 0; k < 5; k++)
            r.fill(5 - k / 2, 3 + k, 6 + k, 1, t);
        r.fill(3, 8, 11, 5, shade(t, 3, 4));
        r.fill(5, 13, 7, 1, shade(t, 1, 2));
        r.line(6, 4, 4, 8, kWhite);
        break;
    case Item::Pepper:
        r.disc(7, 9, 4, kRed);
        r.fill(8, 10, 4, 4, kRed);
        r.fill(6, 3, 3, 2, Rgb{60, 160, 60});
        r.put(8, 2, Rgb{60, 160, 60});
        r.put(6, 8, kWhite);
        break;
    case Item::Gauge: // a dial with its needle
        ring(r, 8, 9, 6, kDarkSteel);
        r.disc(8, 9, 5, kWhite);
        r.line(8, 9, 11, 5, kRed);
        r.fill(3, 12, 10, 3, kDarkSteel);
        break;
    case Item::Cog:
        // 0.785 is about an eighth of a turn, so eight teeth go round the circle. The offset of 7
        // rather than 8 centres each 2 by 2 tooth on the disc, which overlaps the inner parts and
        // joins them.
        for (int k = 0; k < 8; k++) {
            const double a = 0.785 * k;
            r.fill(7 + int(std::lround(6 * std::cos(a))), 7 + int(std::lround(6 * std::sin(a))), 2,
                   2, kSteel);
        }
        ring(r, 8, 8, 5, kSteel);
        r.disc(8, 8, 2, kDarkSteel);
        break;
    case Item::Wheel:
        ring(r, 8, 8, 7, kDarkWood);
        // The spokes have to come after this cut, which would erase them. Their ends, such as (2,
        // 8) and (4, 4), lie outside radius 5 and so reach into the rim that is left.
        hole(r, 8, 8, 5);
        r.line(2, 8, 14, 8, kWood);
        r.line(8, 2, 8, 14, kWood);
        r.line(4, 4, 12, 12, kWood);
        r.line(12, 4, 4, 12, kWood);
        r.disc(8, 8, 1, kDarkSteel);
        break;
    case Item::Core: // a glowing orb in a frame
        r.outline(2, 2, 12, 12, kDarkSteel);
        ring(r, 8, 8, 4, Rgb{120, 240, 220});
        r.disc(8, 8, 2, kWhite);
        break;
    case Item::Anvil:
        r.fill(2, 4, 12, 3, kDarkSteel);
        r.fill(0, 4, 3, 2, kDarkSteel);
        r.fill(6, 7, 4, 4, kDarkSteel);
        r.fill(3, 11, 10, 3, kDarkSteel);
        r.fill(3, 4, 10, 1, kSteel);
        break;
    case Item::Horseshoe:
        // Nine blocks cover half a turn, with the sine subtracted so that the arch bulges upwards.
        // It starts at (12, 8), tops out at (7, 3) and ends at (2, 8), exactly where the two
        // straight legs begin.
        for (int k = 0; k < 9; k++) {
            const double a = 3.14159 * k / 8;
            r.fill(7 + int(std::lround(5 * std::cos(a))), 8 - int(std::lround(5 * std::sin(a))), 2,
                   2, kSteel);
        }
        r.fill(2, 8, 2, 5, kSteel);
        r.fill(12, 8, 2, 5, kSteel);
        r.put(3, 10, kInk);
        r.put(12, 10, kInk);
        break;
    case Item::Jewel: // a cut gem
        r.fill(4, 3, 8, 3, t);
        r.fill(2, 6, 12, 2, t);
        // The lower half loses a pixel on both sides per row: 10 wide at x = 3 on row 8, 2 wide at
        // x = 7 on row 12. The last pass, k = 5, has width 0.
        for (int k = 0; k < 6; k++)
            r.fill(3 + k, 8 + k, 10 - 2 * k, 1, shade(t, 3, 4));
        r.line(5, 4, 4, 6, kWhite);
        break;
    case Item::Letter: // an envelope with its seal
        r.fill(1, 4, 14, 9, kWhite);
        r.outline(1, 4, 14, 9, kDarkSteel);
        // The flap's two edges run from the top corners to (8, 9), and the seal is painted last
        // over the point where they meet.
        r.line(1, 4, 8, 9, kDarkSteel);
        r.line(14, 4, 8, 9, kDarkSteel);
        r.disc(8, 9, 1, kRed);
        break;
    case Item::Ring:
        ring(r, 8, 10, 4, kGold);
        hole(r, 8, 10, 2);
        r.disc(8, 5, 2, t);
        r.put(7, 4, kWhite);
        break;
    case Item::OldBoot: // a worn boot with a hole
        r.fill(3, 2, 6, 9, kLeather);
        r.fill(3, 10, 11, 4, kLeather);
        r.fill(3, 14, 11, 1, kDarkWood);
        r.disc(10, 12, 1, kInk);
        r.line(4, 4, 7, 4, kDarkWood);
        break;
    case Item::Bell:
        r.fill(7, 1, 2, 2, kGold);
        r.disc(8, 6, 3, kGold);
        r.fill(5, 6, 6, 5, kGold);
        r.fill(3, 11, 10, 2, kGold);
        r.disc(8, 13, 1, kDarkWood);
        r.put(6, 5, kWhite);
        break;
    case Item::Axe:
        r.line(4, 14, 10, 2, kWood);
        r.line(5, 14, 11, 2, kDarkWood);
        r.fill(9, 2, 5, 6, kSteel);
        r.line(13, 1, 13, 8, kWhite);
        break;
    case Item::Rope: // a coil
        // Radii 6, 4 and 2 alternate light, dark and light. The largest must come first, or it
        // would cover the inner turns.
        for (int k = 0; k < 3; k++)
            r.disc(8, 8, 6 - 2 * k, k % 2 ? Rgb{150, 110, 60} : Rgb{210, 170, 100});
        r.line(12, 12, 15, 15, Rgb{210, 170, 100});
        break;
    case Item::Scroll: // a rolled sheet with lines of writing
        r.fill(2, 3, 12, 10, Rgb{236, 224, 180});
        r.fill(1, 2, 14, 2, t);
        r.fill(1, 12, 14, 2, t);
        for (int k = 0; k < 3; k++)
            r.fill(4, 5 + 2 * k, 8 - 2 * (k % 2), 1, kInk);
        break;
    case Item::Wine: // a dark bottle with a label
        r.fill(7, 1, 2, 4, Rgb{40, 90, 50});
        r.fill(5, 5, 6, 10, Rgb{40, 90, 50});
        r.fill(5, 8, 6, 4, Rgb{236, 224, 180});
        r.fill(7, 9, 2, 2, kRed);
        break;
    case Item::Dust: // a pouch with sparkling powder
        r.disc(8, 10, 4, kLeather);
        r.fill(6, 5, 4, 2, kLeather);
        for (int k = 0; k < 5; k++)
            r.put(3 + 3 * k, 2 + (k % 2) * 2, kGold);
        r.fill(6, 8, 4, 2, kGold);
        break;
    case Item::Mirror:
        ring(r, 8, 6, 5, kGold);
        r.disc(8, 6, 4, Rgb{170, 220, 250});
        r.line(6, 4, 8, 2, kWhite);
        r.fill(7, 11, 2, 4, kGold);
        break;
    case Item::Spoon:
        r.disc(10, 4, 3, kSteel);
        r.line(9, 6, 3, 14, kSteel);
        r.line(10, 6, 4, 14, kDarkSteel);
        break;
    case Item::Skull:
        ring(r, 8, 7, 5, Rgb{236, 232, 214});
        r.fill(5, 11, 7, 3, Rgb{236, 232, 214});
        r.disc(6, 7, 1, kInk);
        r.disc(10, 7, 1, kInk);
        r.put(8, 10, kInk);
        break;
    case Item::Saw:
        r.fill(1, 5, 11, 4, kSteel);
        for (int k = 0; k < 5; k++)
            r.put(2 + 2 * k, 9, kSteel);
        r.fill(11, 3, 4, 7, kWood);
        // The grip is opened by writing kKey back into the handle, so the box's background shows
        // there.
        r.clear(12, 5, 2, 3, kKey);
        break;
    case Item::Broom:
        r.line(12, 1, 6, 9, kWood);
        r.line(13, 1, 7, 9, kDarkWood);
        for (int k = 0; k < 6; k++)
            r.line(6, 9, 1 + k, 15, Rgb{220, 190, 90});
        break;
    case Item::Croissant:
        // The angle runs from 0.1 to 0.9 of a half turn, which keeps the tips short of a full
        // arch: they sit at (13, 9) and (3, 9). The middle disc, k = 3 at (8, 6), is one pixel
        // larger so that the body is thicker than its ends.
        for (int k = 0; k < 7; k++) {
            const double a = 3.14159 * (0.1 + 0.8 * k / 6);
            r.disc(8 + int(std::lround(5 * std::cos(a))), 11 - int(std::lround(5 * std::sin(a))),
                   k == 3 ? 3 : 2, Rgb{220, 160, 70});
        }
        r.put(8, 6, Rgb{250, 220, 150});
        break;
    case Item::Beer: // a mug with a foam head
        r.fill(3, 5, 8, 9, Rgb{230, 170, 40});
        r.fill(3, 3, 8, 3, kWhite);
        r.outline(11, 7, 3, 5, kGlass);
        r.fill(3, 13, 8, 1, shade(kGlass, 2, 3));
        break;
    case Item::Nails:
        // The middle nail sits two rows lower than its neighbours. Its tip falls on row 4 + 11 =
        // 15, the last row of the canvas, so the nails cannot grow longer without losing it.
        for (int k = 0; k < 3; k++) {
            const int x = 3 + 4 * k, y = 2 + (k % 2) * 2;
            r.fill(x - 1, y, 4, 2, kSteel);
            r.fill(x, y + 2, 2, 9, kDarkSteel);
            r.put(x, y + 11, kDarkSteel);
        }
        break;
    case Item::Strength: // a clenched fist with a plus
        r.fill(3, 5, 8, 7, kSkin);
        for (int k = 0; k < 4; k++)
            r.fill(3 + 2 * k, 4, 2, 2, shade(kSkin, 5, 6));
        r.fill(3, 12, 7, 3, kRed);
        r.fill(12, 3, 1, 5, kGold);
        r.fill(10, 5, 5, 1, kGold);
        break;
    case Item::Lens: // a magnifying glass over a small gem
        r.fill(6, 7, 4, 4, t);
        r.put(7, 8, kWhite);
        ring(r, 8, 8, 6, kGold);
        hole(r, 8, 8, 5);
        r.fill(6, 7, 4, 4, t);
        r.line(12, 12, 15, 15, kDarkWood);
        r.line(12, 13, 14, 15, kDarkWood);
        break;
    // An item without a case leaves the canvas at kKey, and drawItem then shows only the
    // background.
    default:
        break;
    }
}

// Pictures whose shape follows their box: long blades, shields and tunics.
bool drawFitted(Raster& r, const ItemCell& c) {
    const int x = c.x, y = c.y, w = c.w, h = c.h;
    switch (c.item) {
    case Item::Sword: { // an upright blade, a guard and a grip
        // The grip takes a quarter of the height but at least 3 rows. At h = 16 it is 4: tip on
        // row 0, blade on rows 1 to 10, guard on row 11, grip on rows 12 to 14 and the gold end on
        // row 15.
        const int cx = x + w / 2 - 1, grip = std::max(3, h / 4);
        r.fill(cx, y + 1, 2, h - grip - 2, c.tint);
        r.put(cx, y, kWhite);
        r.fill(cx, y + 2, 1, h - grip - 4, kWhite);
        r.fill(x, y + h - grip - 1, w, 1, kGold);
        r.fill(cx, y + h - grip, 2, grip - 1, kWood);
        r.put(cx, y + h - 1, kGold);
        return true;
    }
    case Item::Shield: { // a rounded shield with a boss
        const int top = h * 2 / 3;
        r.fill(x + 1, y, w - 2, top, c.tint);
        for (int j = 0; j < h - top; j++) {
            // The inset grows row by row to taper the lower third. The + 1 in the divisor keeps it
            // below w / 2 and rules out a division by zero. In a 16 by 16 box top is 10, and the
            // six rows below narrow from 12 pixels (inset 1) to 2 pixels (inset 6).
            const int in = (j + 1) * (w / 2) / (h - top + 1);
            r.fill(x + 1 + in, y + top + j, w - 2 - 2 * in, 1, c.tint);
        }
        r.outline(x + 1, y, w - 2, top, shade(c.tint, 1, 2));
        r.fill(x + w / 2 - 1, y + top / 2 - 1, 2, 2, kGold);
        return true;
    }
    case Item::Tunic: { // sleeves, body and a belt
        r.fill(x + 1, y + 2, w - 2, 5, c.tint);
        // The body is 4 pixels narrower than the box on both sides, so the box must be more than 8
        // wide. At 16 by 16 it covers columns 4 to 11 and rows 2 to 14, with the belt on rows 10
        // and 11.
        r.fill(x + 4, y + 2, w - 8, h - 3, c.tint);
        r.clear(x + w / 2 - 2, y + 2, 4, 2, kKey);
        r.fill(x + 4, y + h / 2 + 2, w - 8, 2, kLeather);
        r.outline(x + 4, y + 2, w - 8, h - 3, shade(c.tint, 1, 2));
        return true;
    }
    // False means nothing was drawn, and it tells drawItem to use the fixed picture instead.
    default:
        return false;
    }
}

} // namespace

// With keyed set, the untouched parts of the box end up as kKey; otherwise they get opaqueBack. A
// tint equal to kKey is treated as empty too, so parts painted in it show the background.
void drawItem(Raster& r, const ItemCell& c, bool keyed, Rgb opaqueBack) {
    const Rgb back = keyed ? kKey : opaqueBack;
    r.clear(c.x, c.y, c.w, c.h, back);
    Raster canvas(std::max(16, c.w), std::max(16, c.h), kKey);
    // The offsets place the box in the middle of the canvas. An 8 by 8 box gets ox = oy = 4 and
    // sees canvas pixels 4 to 11; a box of 16 or more has offset 0 on that side.
    const int ox = (canvas.width() - c.w) / 2, oy = (canvas.height() - c.h) / 2;
    ItemCell local = c;
    // Only the position changes: drawFitted still works with the box's own width and height, but
    // in canvas coordinates.
    local.x = ox;
    local.y = oy;
    if (!drawFitted(canvas, local)) {
        // A 16 by 16 picture centred in its box; a smaller box shows its middle.
        Raster square(16, 16, kKey);
        draw16(square, c.item, c.tint);
        // These centre the square when the canvas is larger: a 24 by 32 box gives sx = 4 and sy =
        // 8. A side of 16 gives 0.
        const int sx = (canvas.width() - 16) / 2, sy = (canvas.height() - 16) / 2;
        for (int j = 0; j < 16; j++)
            for (int i = 0; i < 16; i++)
                if (!(square.at(i, j) == kKey)) canvas.put(sx + i, sy + j, square.at(i, j));
    }
    for (int j = 0; j < c.h; j++)
        for (int i = 0; i < c.w; i++) {
            // Reading just the box's window clips whatever the shape drew outside it, so
            // neighbouring cells of the same sheet stay untouched. Skipping kKey keeps the
            // background from the clear above in holes and round the shape.
            const Rgb p = canvas.at(ox + i, oy + j);
            if (!(p == kKey)) r.put(c.x + i, c.y + j, p);
        }
}
