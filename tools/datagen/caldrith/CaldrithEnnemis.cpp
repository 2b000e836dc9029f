// caldrith's enemy sheets: a creature of its own per kind, laid out as the
// kind's sheet layout and frame count need, with its weapon and shadow pieces
// where the program cuts them; the colour switch's two states and the angry
// hen's frames drawn over.
#include "CaldrithData.h"

#include "EnnemiKinds.h"

#include <algorithm>

namespace {

const int kCommutateur = 20, kPoule = 52;
// The angry hen's frames lie 34 pixels below its calm ones.
const int kPouleColere = 34;

// The switch: a red and a blue crystal on a stone, one per state.
void drawCommutateur(Raster& r) {
    const Rgb kCristal[2] = {{220, 70, 60}, {70, 110, 230}};
    for (int etat = 0; etat < 2; etat++) {
        const int x = 16 * etat;
        r.clear(x, 0, 16, 16, kKey);
        r.fill(x + 2, 12, 12, 3, Rgb{110, 104, 96});
        for (int y = 1; y <= 11; y++) { // a diamond, widest at row 6
            const int half = 5 - (y < 6 ? 6 - y : y - 6);
            r.line(x + 8 - half, y, x + 8 + half, y, kCristal[etat]);
        }
        r.put(x + 7, 3, Rgb{250, 250, 250});
    }
}

// The angry hen: red crest and eyes over its frames below the calm ones.
void drawPouleColere(Raster& r) {
    for (int row = 0; row < 2; row++)
        for (int col = 0; col < 2; col++) {
            const int x = 16 * col, y = kPouleColere + 17 * row;
            r.fill(x + 5, y, 6, 2, Rgb{230, 30, 30});
            r.put(x + 5, y + 5, Rgb{255, 0, 0});
            r.put(x + 10, y + 5, Rgb{255, 0, 0});
            r.line(x + 2, y + 2, x + 4, y + 4, Rgb{200, 20, 20});
            r.line(x + 13, y + 2, x + 11, y + 4, Rgb{200, 20, 20});
        }
}

} // namespace

void addCaldrithEnnemis(std::vector<Picture>& v) {
    for (const EnnemiKind& k : ennemiKinds()) {
        // A cell per facing and frame, one waiting frame past the walk; the
        // hen two more rows for its anger.
        const int frames = k.animMax + 2 + (k.id == kPoule ? 2 : 0);
        Picture e = enemySheet(k.id, std::max(k.w, 8), std::max(k.h, 8), frames, k.typeSprite);
        if (k.id == kCommutateur) e.draw = drawCommutateur;
        if (k.id == kPoule) e.over = drawPouleColere;
        v.push_back(e);
    }
}
