#ifndef DATAGEN_SCENEART_H
#define DATAGEN_SCENEART_H

#include "Raster.h"

#include <cstdint>

// The brush of the hand-drawn scenes: skies, land, buildings and the
// people of their stories, in the few shapes a raster of flat colours allows.
namespace art {

Rgb blend(Rgb a, Rgb b, int t, int n); // t of n of the way from a to b

// A band of colour from top to bottom.
void gradient(Raster& r, int x, int y, int w, int h, Rgb top, Rgb bottom);
// Pixels lightened towards a colour, the more the nearer the centre.
void glow(Raster& r, int cx, int cy, int radius, Rgb c, int strength);
void ellipse(Raster& r, int cx, int cy, int rx, int ry, Rgb c);
void triangle(Raster& r, int x0, int y0, int x1, int y1, int x2, int y2, Rgb c);
// Points of light over a part of the sky; the seed keeps each sky its own.
void stars(Raster& r, uint32_t seed, int count, int x, int y, int w, int h);
// A silhouette of rolling land whose top lies round baseY, filled down to
// the picture's bottom.
void hills(Raster& r, int baseY, int height, int waves, int phase, Rgb c);
void moon(Raster& r, int cx, int cy, int radius);
// A castle standing on baseY: a keep between two towers, lit windows.
void castle(Raster& r, int cx, int baseY, int scale, Rgb stone, Rgb window);
void pine(Raster& r, int cx, int baseY, int height, Rgb c);
// The grail, its bowl centred on (cx, cy), size its half width.
void grail(Raster& r, int cx, int cy, int size, Rgb gold, Rgb shade);
// A round portal of swirling light.
void portal(Raster& r, int cx, int cy, int rx, int ry, int brightness);

// A cut gem standing on its point, centred on (cx, cy), size its half height;
// lit from the left.
void crystal(Raster& r, int cx, int cy, int size, Rgb c);
// A crown whose band stands on baseY, w wide: five points, a stone on each
// tip and three set in the band.
void crown(Raster& r, int cx, int baseY, int w, Rgb gold, Rgb shade, Rgb stone);
// A cottage standing on baseY: walls, a thatched roof, a door, a window (lit
// or dark) and a chimney.
void cottage(Raster& r, int cx, int baseY, int scale, bool lit);
// The shadow's fog: dark blobs of a colour drifting over a band of the picture.
void fog(Raster& r, uint32_t seed, int count, int x, int y, int w, int h, Rgb c);

// People at a scale, standing with their feet on baseY: Arlen the knight in
// his green tunic (swordUp: the blade raised over his head), the sorcerer
// Morkan in his robe and the princess Seliane.
void knight(Raster& r, int cx, int baseY, int scale, bool swordUp);
void sorcerer(Raster& r, int cx, int baseY, int scale);
void princess(Raster& r, int cx, int baseY, int scale);

// Text in the picture font with a dark rim round every letter.
void rimmedText(Raster& r, int x, int y, const char* s, Rgb c, Rgb rim, int scale);

} // namespace art

#endif
