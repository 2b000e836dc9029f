// Where brenmoor's sheets hold the pictures of its items: what the hero holds
// up when he finds it, and the demon's sword and shield once the mask holds it.
#include "BrenmoorData.h"

namespace {

const Rgb kRedPotion{220, 40, 40}, kGreenPotion{40, 180, 90}, kBluePotion{60, 110, 236},
    kSteel{200, 204, 216}, kGold{244, 200, 52}, kWood{150, 96, 44}, kFire{240, 100, 40},
    kIce{110, 200, 250}, kPurple{150, 80, 200}, kSilver{220, 224, 236}, kCrystal{120, 220, 250},
    kDemon{170, 30, 60}, kNone{0, 0, 255};

const char* const kObjets = "images/objet/objets.png";

struct Placed {
    const char* sheet;
    int x, y, w, h;
    Item item;
    Rgb tint;
};

// The held-up items, by the place the hero's drawing takes them from.
const Placed kPlaced[] = {
    {kObjets, 80, 0, 16, 16, Item::Crystal, kRedPotion}, // a piece of heart
    {kObjets, 208, 34, 16, 16, Item::Boots, kRedPotion},
    {kObjets, 24, 69, 16, 16, Item::Bottle, kNone},
    {kObjets, 89, 69, 14, 16, Item::Shield, kBluePotion},
    {kObjets, 176, 0, 16, 16, Item::Book, kPurple},
    {kObjets, 192, 0, 16, 16, Item::Jewel, kGold}, // zone 24's find, and below 25's and 26's
    {kObjets, 192, 17, 16, 16, Item::Jewel, kCrystal},
    {kObjets, 192, 34, 16, 16, Item::Jewel, kGreenPotion},
    {kObjets, 9, 72, 6, 13, Item::Sword, kSteel},
    {kObjets, 48, 0, 16, 16, Item::Map, kWood},
    {kObjets, 96, 0, 16, 16, Item::Compass, kGold},
    {kObjets, 16, 0, 16, 16, Item::BossKey, kGold},
    {kObjets, 32, 0, 16, 16, Item::Key, kSteel},
    {kObjets, 64, 0, 16, 16, Item::Amulet, kRedPotion}, // a heart vessel
    {kObjets, 0, 51, 16, 16, Item::Crystal, kCrystal},
    {kObjets, 208, 52, 16, 16, Item::Bomb, kNone},
    {kObjets, 112, 17, 16, 16, Item::Gloves, kSilver},
    {kObjets, 144, 34, 16, 16, Item::Bow, kWood},
    {kObjets, 128, 34, 16, 16, Item::Hammer, kSteel},
    {kObjets, 112, 34, 16, 16, Item::Grapple, kSteel},
    {kObjets, 128, 17, 16, 16, Item::Flippers, kBluePotion},
    {kObjets, 128, 51, 18, 16, Item::Tunic, kBluePotion},
    {kObjets, 146, 51, 18, 16, Item::Tunic, kRedPotion},
    {kObjets, 144, 0, 16, 16, Item::Rod, kFire},
    {kObjets, 105, 69, 8, 16, Item::Sword, kSteel}, // the sword's power-ups by level
    {kObjets, 113, 69, 8, 16, Item::Sword, kIce},
    {kObjets, 121, 69, 8, 16, Item::Sword, kGold},
    {kObjets, 129, 69, 8, 16, Item::Sword, kFire},
    {kObjets, 137, 69, 8, 16, Item::Sword, kPurple},
    {kObjets, 144, 17, 16, 16, Item::Rod, kIce},
    {kObjets, 106, 69, 14, 16, Item::Shield, kRedPotion},
    {kObjets, 145, 68, 16, 16, Item::Mask, kDemon},
    {kObjets, 164, 52, 16, 16, Item::Bow, kGold},
    {kObjets, 166, 26, 26, 25, Item::Ring, kGold}, // the sacred relic
    {kObjets, 16, 75, 8, 10, Item::Shield, kWood},
    {kObjets, 180, 51, 14, 16, Item::Flute, kWood},
    {kObjets, 128, 0, 16, 16, Item::Lantern, kGold},
    {kObjets, 194, 51, 14, 16, Item::Mask, kPurple},
    {kObjets, 208, 0, 16, 16, Item::Gloves, kGold},
    {kObjets, 0, 69, 8, 16, Item::Sword, kGold},
    {kObjets, 40, 69, 16, 16, Item::Bottle, kRedPotion},
    {kObjets, 56, 69, 16, 16, Item::Bottle, kGreenPotion},
    {kObjets, 72, 69, 16, 16, Item::Bottle, kBluePotion},
    // The demon's sword and shield once the mask holds him.
    {"images/statut/objets.png", 162, 0, 16, 16, Item::Sword, kDemon},
    {"images/statut/objets.png", 162, 16, 16, 16, Item::Shield, kDemon},
};

} // namespace

std::vector<ItemCell> brenmoorItems() {
    std::vector<ItemCell> v;
    for (const Placed& p : kPlaced)
        v.push_back(ItemCell{p.sheet, p.x, p.y, p.w, p.h, p.item, p.tint});
    return v;
}
