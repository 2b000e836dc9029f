#ifndef ENNEMIKIT_H
#define ENNEMIKIT_H

#include <SDL.h>

// What every program's enemies do alike: sight, the wander draw, aimed
// velocity, the counters of the animation step, the sheet layouts and the
// damage a force does against a defence.

// Damage of a force against a defence; a positive force always does 1.
int degatsContre(int force, int defense);

// Velocity of an aimed shot by (dx, dy) towards its target: sqrt(12) along
// the line, 12 when straight, each component clamped to -4 .. 4.
void vitesseVisee(double dx, double dy, double& vx, double& vy);

// The hero's body (x to x + 16, y + 8 to y + 24) against a box grown by
// `portee` on every side.
bool voitHeros(int bx, int by, int bw, int bh, int portee, int heroX, int heroY);

// One wander draw, 0 to 99: the step it makes (dx, dy) and the facing it
// turns to (0 up, 1 down, 2 left, 3 right). r 5 to 8 stands still; others
// keep going the way the enemy faces.
void pasErrance(int r, int& direction, int& dx, int& dy);

// A box against the screen seen from the camera (cx, cy).
bool surEcran(int x, int y, int w, int h, int cx, int cy);

// The invincibility counter after one animation step.
int invincibleSuivant(int invincible, int duree);
// The freeze counter after one animation step: it ends once it reaches or
// passes its length, so a freeze of length 0 ends at the next step.
int gelSuivant(int gel, int dureeGel, int vanim);

// Where a frame lies in a sheet of the given layout: 0 columns by facing and
// rows by frame, 1 frames in one row, 2 two columns (facing modulo 2).
void sourceDisposition(int disposition, int direction, int frame, int w, int h, int& sx, int& sy);

#endif
