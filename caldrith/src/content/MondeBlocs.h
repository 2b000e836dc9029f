#ifndef MONDE_BLOCS_H
#define MONDE_BLOCS_H

#include "CouleursBlocs.h"
#include "Table.h"

// The colour blocks of zones 13, 16, 20 and 22, read by the world and by the
// data set generator: the cells x0..x1 by y0..y1 (world pixels, by 16) of
// the 1345 group (premier) or of the other, and each zone's probe cell.
struct BlocsZone {
    int zone;
    bool premier;
    int x0, x1, y0, y1;
};
Table<BlocsZone> blocsZones();

struct SondeBlocs {
    int zone, x, y;
};
Table<SondeBlocs> sondesBlocs();
const SondeBlocs* sondeBlocs(int zone);

// f(x, y, premier) for every block cell of the zone.
template <class F> void chaqueBloc(int zone, F f) {
    for (const BlocsZone& b : blocsZones())
        if (b.zone == zone)
            for (int x = b.x0; x <= b.x1; x += 16)
                for (int y = b.y0; y <= b.y1; y += 16)
                    f(x, y, b.premier);
}

#endif
