#include "TexteMontants.h"

namespace {

const Montant kMontants[] = {
    {41, 100},  // the empty bottle
    {76, 250},  // the shield
    {54, 5},    // a villager's welcome
    {233, 100}, // the desert fairy's fee (paid by 237, 238, 239)
    {300, 10},  // a try at the chest game
    {310, 10},  // the deal for the mine (paid by 312)
    {313, 5},   // a heart
    {316, 15},  // small magic
    {318, 25},  // large magic
    {321, 20},  // ten arrows
    {323, 30},  // five bombs
    {331, 60},  // red potion
    {333, 40},  // green potion
    {360, 160}, // blue potion
    {369, 10},  // the storyteller
};

} // namespace

Table<Montant> montants() {
    return tableOf(kMontants);
}
