// caldrith's blocks: the six cells of the block sheet, drawn without a colour
// key (the pickups lie on the objects sheet with the items).
#include "CaldrithData.h"

void addCaldrithBlockSheet(std::vector<Picture>& v) {
    v.push_back(pic("images/objet/caisse.png", 48, 32, Look::Cells, false));
}
