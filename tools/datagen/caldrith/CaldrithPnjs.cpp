// caldrith's characters: a sheet per kind, laid out as its frames are read.
#include "CaldrithData.h"

#include "Pnj.h"

#include <algorithm>

void addCaldrithCharacterSheets(std::vector<Picture>& v) {
    for (const Pnj::Genre& g : Pnj::genres())
        for (int kind : g.ids) {
            if (kind == 0) break;
            v.push_back(characterSheet(kind, g.w, g.h, g.disposition, std::max(1, g.animMax + 1)));
        }
}
