/*
 * Merges the text rows into one table and tells which ids have no page.
 */
#include "TexteTable.h"

#include <algorithm>

namespace {

// The ids that keep the page the box showed.
const int kSansPage[] = {4,   5,   6,   7,   8,   9,   10,  34,  53,  73,  74,
                         75,  76,  77,  78,  79,  88,  135, 149, 180, 185, 188,
                         197, 198, 199, 200, 201, 202, 218, 219, 220, 221, 222};

} // namespace

Table<LigneTexte> lignesTexte() {
    // Built once on the first call; static because the returned table points into it.
    static const std::vector<LigneTexte> tout =
        enOrdre({lignesObjets(), lignesGens(), lignesRecit()});
    return {tout.data(), (int)tout.size()};
}

// Ids outside 1 to 236 also give true.
bool sansPage(int id) {
    return id < kPremierTexte || id > kDernierTexte ||
           std::find(std::begin(kSansPage), std::end(kSansPage), id) != std::end(kSansPage);
}
