#ifndef HEROSKIT_H
#define HEROSKIT_H

#include "Personnage.h"

#include <SDL.h>
#include <functional>

// What every program's hero moves by the same: the 40 ms update step, the
// slide on ice, the slide round corners and the push count. Each program's
// Joueur and Jeu call them with their own fields.

// The update step is due once more than 40 ms passed since the last one, or
// on every frame while the program's fast animation runs (the spin).
bool etapeDue(Uint32 maintenant, Uint32 derniere, bool chaqueImage);

// Ice: the movement code of this frame (a 3 by 3 keypad by the signs of the
// movement since the last frame: 1 up-left, 2 up, 3 up-right, 4 left, 0 none,
// 5 right, 6 down-left, 7 down, 8 down-right).
int codeGlisse(int mx, int my);
// One frame on ice: code is this frame's code (the previous one on entry),
// ancien the sliding direction, elan the momentum, reste the slide still to
// go. True when the hero slides this frame, the way (sx, sy) of -1, 0 or 1
// per axis along ancien (0, 0 for a slide without direction); the caller
// moves the last step's length that way and runs the zone's triggers.
bool pasGlisse(int& code, int& ancien, int& elan, int& reste, int mx, int my, int& sx, int& sy);

// A blocked straight move may slide 2 pixels round the corner. (x, y, w, h)
// is the hit box at its target, (hx, hy) its corner now; only a straight
// move with mode 1 along the hero's facing slides. libre tells whether a
// probe point lets the hero pass; glisse moves him by (dx, dy).
void glisseCoin(int x, int y, int w, int h, int hx, int hy, int mode, Direction face,
                const std::function<bool(int, int)>& libre,
                const std::function<void(int, int)>& glisse);

// The push count: a hero held against an obstacle counts steps from 1; true
// on the step the push animation starts.
bool comptePousse(int& pousse);

#endif
