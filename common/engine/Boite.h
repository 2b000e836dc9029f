#ifndef BOITE_H
#define BOITE_H

// A rectangle: a box relative to an actor, or a source on a sheet.
struct Boite {
    int x, y, w, h;
};

#endif
