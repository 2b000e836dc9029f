// Where tidemere's sheets hold the pictures of its items: what it finds, buys,
// trades and keeps, each drawn as the thing it is.
#include "TidemereData.h"

namespace {

// Entries of the two tables that share an Item are told apart by tint. The Bottle at x 40 carries
// kRedPotion, the one at 56 kGreenPotion and the one at 72 kBluePotion. Go by the values and not
// the words: kRuby is a green, worn by the first four wallets and both lenses. kNone is an
// ordinary colour value here, pure blue, and is handed on like the others.
const Rgb kRedPotion{220, 40, 40}, kGreenPotion{40, 180, 90}, kBluePotion{60, 110, 236},
    kSteel{200, 204, 216}, kGold{244, 200, 52}, kWood{150, 96, 44}, kLeaf{72, 170, 80},
    kFire{240, 100, 40}, kIce{110, 200, 250}, kLight{250, 240, 150}, kPurple{150, 80, 200},
    kRuby{60, 200, 90}, kMorkan{240, 200, 50}, kCoin{200, 140, 70}, kSilver{220, 224, 236},
    kBrown{160, 110, 60}, kNone{0, 0, 255};

// Used by the rows of kPlaced up to the last five, which spell out a menu sheet's path instead.
const char* const kObjets = "images/objet/objets.png";
// Not stored in the barter rows; tidemereItems() adds it to each of them.
const char* const kTroc = "images/objet/troc.png";

// A row names neither sheet nor size, because tidemereItems() gives each one kTroc and 16 by 16
// pixels. A picture from another sheet or of another size belongs in kPlaced. Rows are filled by
// position, so the order of the fields matters.
struct Good {
    // Top left pixel of the upper copy. The y values run from 0 to 48, so the four rows end at 64,
    // just where the lower copies begin.
    int x, y;
    // Not a unique key: Hammer stands at (80, 0) and (16, 16), Scroll at (80, 16) and (80, 32),
    // each pair with two different tints.
    Item item;
    Rgb tint;
};

// The barter sheet's goods, rows by exchange chain; the menu's rows 64 lower
// hold the same goods.
const Good kBarter[] = {
    {0, 0, Item::Anvil, kSteel},      {16, 0, Item::Horseshoe, kSteel},
    {32, 0, Item::Jewel, kRedPotion}, {48, 0, Item::Letter, kSteel},
    {64, 0, Item::Ring, kBluePotion}, {80, 0, Item::Hammer, kSteel},
    {0, 16, Item::OldBoot, kBrown},   {16, 16, Item::Hammer, Rgb{120, 120, 136}},
    {32, 16, Item::Bell, kGold},      {48, 16, Item::Axe, kSteel},
    {64, 16, Item::Rope, kBrown},     {80, 16, Item::Scroll, Rgb{60, 110, 200}},
    {0, 32, Item::Wine, kRedPotion},  {16, 32, Item::Dust, kGold},
    {32, 32, Item::Mirror, kGold},    {48, 32, Item::Spoon, kSteel},
    {64, 32, Item::Skull, kSteel},    {80, 32, Item::Scroll, kRedPotion},
    {96, 32, Item::Saw, kSteel},      {0, 48, Item::Map, kWood},
    {16, 48, Item::Broom, kWood},     {32, 48, Item::Jar, Rgb{230, 120, 40}},
    {48, 48, Item::Croissant, kGold}, {64, 48, Item::Beer, kGold},
    {80, 48, Item::Nails, kSteel},
};

// Unlike a Good, a row here gives exactly one cell. A thing pictured on two sheets therefore needs
// two rows, as the gold and silver gloves have.
struct Placed {
    const char* sheet;
    // Exact pixel bounds, not grid steps. The tunics are 18 wide, at x 128 and 146, so the second
    // starts where the first ends and the bow follows at 164. Rounding to 16 would cut into
    // neighbours.
    int x, y, w, h;
    Item item;
    Rgb tint;
};

// The item sheet's found items and wares, the menu sheets' glove and key item
// icons.
const Placed kPlaced[] = {
    {kObjets, 16, 0, 16, 16, Item::BossKey, kGold},
    {kObjets, 48, 0, 16, 16, Item::Map, kWood},
    {kObjets, 96, 0, 16, 16, Item::Compass, kGold},
    {kObjets, 112, 0, 16, 16, Item::Crystal, Rgb{120, 220, 250}},
    {kObjets, 128, 0, 16, 16, Item::Lantern, kGold},
    {kObjets, 144, 0, 16, 16, Item::Rod, kFire},
    {kObjets, 176, 0, 16, 16, Item::Book, kPurple},
    {kObjets, 208, 0, 16, 16, Item::Gloves, kGold},
    {kObjets, 224, 0, 16, 16, Item::FishingRod, kWood},
    {kObjets, 240, 0, 16, 16, Item::Pearl, Rgb{240, 230, 250}},
    {kObjets, 112, 17, 16, 16, Item::Gloves, kSilver},
    {kObjets, 128, 17, 16, 16, Item::Flippers, kBluePotion},
    {kObjets, 144, 17, 16, 16, Item::Rod, kIce},
    {kObjets, 224, 17, 16, 16, Item::FishingRod, kSteel},
    {kObjets, 240, 17, 16, 16, Item::Strength, kRedPotion},
    {kObjets, 112, 34, 16, 16, Item::Grapple, kSteel},
    {kObjets, 128, 34, 16, 16, Item::Hammer, kPurple},
    {kObjets, 208, 34, 16, 16, Item::Boots, kRedPotion},
    {kObjets, 224, 34, 16, 16, Item::FishingRod, kGold},
    {kObjets, 240, 34, 16, 16, Item::Shield, kBluePotion},
    {kObjets, 128, 51, 18, 16, Item::Tunic, kBluePotion},
    {kObjets, 146, 51, 18, 16, Item::Tunic, kRedPotion},
    {kObjets, 164, 52, 16, 16, Item::Bow, Rgb{250, 150, 220}},
    {kObjets, 180, 51, 14, 16, Item::Flute, kWood},
    {kObjets, 208, 52, 16, 16, Item::Bomb, kNone},
    {kObjets, 0, 69, 8, 16, Item::Sword, Rgb{236, 120, 90}},
    {kObjets, 9, 72, 6, 13, Item::Sword, kSteel},
    {kObjets, 16, 75, 8, 10, Item::Shield, kWood},
    {kObjets, 24, 69, 16, 16, Item::Bottle, kNone},
    {kObjets, 40, 69, 16, 16, Item::Bottle, kRedPotion},
    {kObjets, 56, 69, 16, 16, Item::Bottle, kGreenPotion},
    {kObjets, 72, 69, 16, 16, Item::Bottle, kBluePotion},
    {kObjets, 89, 69, 14, 16, Item::Shield, kBluePotion},
    {kObjets, 106, 69, 14, 16, Item::Shield, kRedPotion},
    {kObjets, 129, 69, 8, 16, Item::Sword, Rgb{250, 150, 110}},
    {kObjets, 137, 69, 8, 16, Item::Sword, kLight},
    {kObjets, 145, 68, 16, 16, Item::Mask, kPurple},
    {kObjets, 0, 85, 16, 16, Item::Wallet, kRuby},
    {kObjets, 16, 85, 16, 16, Item::Wallet, kRuby},
    {kObjets, 32, 85, 16, 16, Item::Wallet, kRuby},
    {kObjets, 48, 85, 16, 16, Item::Wallet, kRuby},
    {kObjets, 64, 85, 16, 16, Item::Wallet, kMorkan},
    {kObjets, 80, 85, 16, 16, Item::Wallet, kMorkan},
    {kObjets, 96, 85, 16, 16, Item::Wallet, kMorkan},
    {kObjets, 112, 85, 16, 16, Item::Wallet, kMorkan},
    {kObjets, 128, 85, 16, 16, Item::Wallet, kCoin},
    {kObjets, 144, 85, 16, 16, Item::Wallet, kCoin},
    {kObjets, 160, 85, 16, 16, Item::Wallet, kCoin},
    {kObjets, 176, 85, 16, 16, Item::Wallet, kCoin},
    {kObjets, 192, 85, 16, 16, Item::Song, kLeaf},
    {kObjets, 208, 85, 16, 16, Item::Song, kIce},
    {kObjets, 224, 85, 16, 16, Item::Song, kGold},
    {kObjets, 240, 85, 16, 16, Item::Lens, kRuby},
    {kObjets, 240, 102, 16, 16, Item::Arrow, kFire},
    {kObjets, 240, 119, 16, 16, Item::Arrow, kIce},
    {kObjets, 240, 136, 16, 16, Item::Arrow, kLight},
    {kObjets, 0, 153, 16, 16, Item::Sack, Rgb{236, 232, 210}},
    {kObjets, 16, 153, 16, 16, Item::Jar, Rgb{200, 90, 40}},
    {kObjets, 32, 153, 16, 16, Item::Sack, Rgb{110, 140, 60}},
    {kObjets, 48, 153, 16, 16, Item::Pearl, Rgb{240, 230, 250}},
    {kObjets, 64, 153, 16, 16, Item::Feather, kNone},
    {kObjets, 80, 153, 16, 16, Item::Chicken, kNone},
    {kObjets, 96, 153, 16, 16, Item::Cloth, Rgb{150, 40, 60}},
    {kObjets, 112, 153, 16, 16, Item::Amulet, kRedPotion},
    {kObjets, 128, 153, 16, 16, Item::Perfume, Rgb{230, 130, 220}},
    {kObjets, 144, 153, 16, 16, Item::Rock, Rgb{220, 70, 30}},
    {kObjets, 160, 153, 16, 16, Item::Rock, Rgb{170, 220, 250}},
    {kObjets, 176, 153, 16, 16, Item::Pepper, kNone},
    {kObjets, 192, 153, 16, 16, Item::Cog, kNone},
    {kObjets, 208, 153, 16, 16, Item::Gauge, kNone},
    {kObjets, 224, 153, 16, 16, Item::Wheel, kNone},
    {kObjets, 240, 153, 16, 16, Item::Core, kNone},
    // The gloves by strength, the key items without an icon of their own.
    {"images/statut/inventaire.png", 32, 34, 16, 17, Item::Gloves, kGold},
    {"images/statut/inventaire.png", 32, 85, 16, 17, Item::Gloves, kSilver},
    {"images/statut/objets.png", 80, 32, 16, 16, Item::Key, kGold},
    {"images/statut/objets.png", 96, 32, 16, 16, Item::Bow, kLight},
    {"images/statut/objets.png", 160, 32, 16, 16, Item::Lens, kRuby},
};

} // namespace

// The list is built afresh at each call, barter goods first and then the placed pictures, both in
// table order. A new table row is picked up without a change here.
std::vector<ItemCell> tidemereItems() {
    std::vector<ItemCell> v;
    // Each good is added twice in a row, at its own y and 64 lower: the saw at (96, 32) also gives
    // a cell at (96, 96), with the same item and tint.
    for (const Good& g : kBarter)
        for (int dy : {0, 64})
            v.push_back(ItemCell{kTroc, g.x, g.y + dy, 16, 16, g.item, g.tint});
    // Positions and sizes pass through unchanged, so a row must already hold the final rectangle.
    for (const Placed& p : kPlaced)
        v.push_back(ItemCell{p.sheet, p.x, p.y, p.w, p.h, p.item, p.tint});
    return v;
}
