// Where caldrith's sheets hold the pictures of its items: what the hero holds
// up when he finds one, the bow of the item grid, and the equipment row of
// the pause menu.
#include "CaldrithData.h"

namespace {

const Rgb kRed{220, 40, 40}, kGreen{40, 180, 90}, kBlue{60, 110, 236}, kSteel{200, 204, 216},
    kGold{244, 200, 52}, kWood{150, 96, 44}, kFire{240, 100, 40}, kIce{110, 200, 250},
    kPurple{150, 80, 200}, kSilver{220, 224, 236}, kCrystal{120, 220, 250}, kNone{0, 0, 255},
    kTempered{120, 170, 255};

struct Sheet {
    const char* path;
    struct Place {
        int x, y, w, h;
        Item item;
        Rgb tint;
    };
    std::initializer_list<Place> places;
};

const Sheet kSheets[] = {
    {"images/objet/objets.png",
     {
         {16, 75, 8, 10, Item::Shield, kWood},     {9, 72, 6, 13, Item::Sword, kSteel},
         {80, 0, 16, 16, Item::Amulet, kRed},      {24, 69, 16, 16, Item::Bottle, kNone},
         {48, 0, 16, 16, Item::Map, kWood},        {96, 0, 16, 16, Item::Compass, kGold},
         {16, 0, 16, 16, Item::BossKey, kGold},    {32, 0, 16, 16, Item::Key, kSteel},
         {112, 17, 16, 16, Item::Gloves, kSilver}, {112, 0, 16, 16, Item::Crystal, kCrystal},
         {112, 34, 16, 16, Item::Grapple, kSteel}, {128, 0, 16, 16, Item::Lantern, kGold},
         {128, 17, 16, 16, Item::Flippers, kBlue}, {128, 34, 16, 16, Item::Hammer, kSteel},
         {144, 0, 16, 16, Item::Rod, kFire},       {144, 17, 16, 16, Item::Rod, kIce},
         {0, 69, 8, 16, Item::Sword, kGold},
         {176, 0, 16, 16, Item::Book, kPurple},    {192, 0, 16, 16, Item::Jewel, kRed},
         {192, 17, 16, 16, Item::Jewel, kGreen},   {192, 34, 16, 16, Item::Jewel, kBlue},
         {40, 69, 16, 16, Item::Bottle, kRed},     {56, 69, 16, 16, Item::Bottle, kGreen},
         {72, 69, 16, 16, Item::Bottle, kBlue},    {144, 34, 16, 16, Item::Bow, kWood},
         {136, 72, 6, 13, Item::Sword, kTempered}, {208, 0, 16, 16, Item::Gloves, kGold},
         {164, 52, 16, 16, Item::Bow, kGold},
     }},
    // The ordinary bow of the grid; the great one is at (0, 0).
    {"images/statut/inventaire.png", {{0, 85, 16, 17, Item::Bow, kWood}}},
    // Swords 1, 3 and 5 at 0, 16 and 32; the shield, the book, the three pendants.
    {"images/statut/objets.png",
     {
         {48, 0, 16, 16, Item::Shield, kWood},
         {64, 0, 16, 16, Item::Book, kPurple},
         {80, 0, 16, 16, Item::Jewel, kRed},
         {96, 0, 16, 16, Item::Jewel, kGreen},
         {112, 0, 16, 16, Item::Jewel, kBlue},
     }},
};

} // namespace

std::vector<ItemCell> caldrithItems() {
    std::vector<ItemCell> v;
    for (const Sheet& s : kSheets)
        for (const Sheet::Place& p : s.places)
            v.push_back(ItemCell{s.path, p.x, p.y, p.w, p.h, p.item, p.tint});
    return v;
}
