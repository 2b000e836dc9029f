#include "TexteMontants.h"

namespace {

const Montant kMontants[] = {
    {27, 100},   // an empty bottle (paid by 30)
    {106, 60},   // red potion (paid by 108 in zone 29)
    {114, 10},   // a heart (paid by 129)
    {116, 20},   // a little magic
    {118, 30},   // more magic
    {120, 30},   // five arrows
    {122, 30},   // a bomb
    {124, 1000}, // the bow, full price: never sold
    {126, 50},   // the bow for the chief's envoy
    {153, 10},   // a try at the chest game
    {161, 40},   // green potion (zone 37)
    {176, 160},  // blue potion (zone 40)
};

} // namespace

Table<Montant> montants() {
    return tableOf(kMontants);
}
