#include "MenuObjets.h"

namespace {

// Slot n holds item n. The bow and the gloves change picture by level.
const SlotObjet kSlots[] = {
    {0, {0, 0}, 5, {0, 85}, 2},    {1, {16, 0}, -1, {16, 0}, -1},   {2, {32, 0}, -1, {32, 0}, -1},
    {3, {0, 17}, -1, {0, 17}, -1}, {4, {16, 17}, -1, {16, 17}, -1}, {5, {32, 17}, -1, {32, 17}, -1},
    {6, {0, 34}, -1, {0, 34}, -1}, {7, {16, 34}, -1, {16, 34}, -1}, {8, {32, 34}, 2, {32, 85}, 1},
};

} // namespace

Table<SlotObjet> slotsObjets() {
    return tableOf(kSlots);
}
