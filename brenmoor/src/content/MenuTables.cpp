#include "MenuObjets.h"

namespace {

// The bow and the mask change picture by level.
const SlotObjet kSlots[] = {
    {0, {0, 0}, 5, {16, 102}, 2},  {1, {16, 0}, -1, {16, 0}, -1},   {2, {32, 0}, -1, {32, 0}, -1},
    {3, {0, 17}, -1, {0, 17}, -1}, {4, {16, 17}, -1, {16, 17}, -1}, {5, {32, 17}, -1, {32, 17}, -1},
    {6, {0, 34}, -1, {0, 34}, -1}, {13, {0, 85}, -1, {0, 85}, -1},  {14, {16, 85}, 2, {0, 102}, 1},
};

} // namespace

Table<SlotObjet> slotsObjets() {
    return tableOf(kSlots);
}
