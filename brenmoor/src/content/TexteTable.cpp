#include "TexteTable.h"

#include <algorithm>

namespace {

// The ids that keep the page the box showed.
const int kSansPage[] = {4, 48, 51, 52, 53, 196, 219};

} // namespace

Table<LigneTexte> lignesTexte() {
    // One table, walked by id: its parts merged once, each id's rows in the
    // order they were written.
    static const std::vector<LigneTexte> tout =
        enOrdre({lignesObjets(), lignesGens(), lignesRecit()});
    return {tout.data(), (int)tout.size()};
}

bool sansPage(int id) {
    return std::find(std::begin(kSansPage), std::end(kSansPage), id) != std::end(kSansPage);
}
