#ifndef DATAGEN_ITEMPICTURES_H
#define DATAGEN_ITEMPICTURES_H

#include "Raster.h"

#include <string>
#include <vector>

// Small pictures of things a hero finds, buys or trades, each drawn inside a
// box of the sheet. The colour tints what has one (a potion, a wallet, a rock).
enum class Item {
    Bow,
    Bomb,
    Bottle, // the tint is its content; the key colour leaves it empty
    Key,
    BossKey,
    Shield,
    Sword,
    Map,
    Compass,
    Crystal,
    Lantern,
    Rod,
    Gloves,
    Flippers,
    Hammer,
    Grapple,
    Boots,
    Book,
    FishingRod,
    Pearl,
    Wallet,
    Song,
    Arrow,
    Tunic,
    Flute,
    Mask,
    Sack,
    Jar,
    Feather,
    Chicken,
    Cloth,
    Amulet,
    Perfume,
    Rock,
    Pepper,
    Gauge,
    Cog,
    Wheel,
    Core,
    Anvil,
    Horseshoe,
    Jewel,
    Letter,
    Ring,
    OldBoot,
    Bell,
    Axe,
    Rope,
    Scroll,
    Wine,
    Dust,
    Mirror,
    Spoon,
    Skull,
    Saw,
    Broom,
    Croissant,
    Beer,
    Nails,
    Strength,
    Lens, // a magnifying glass over a gem
};

// One picture on a sheet: where, what and in which colour.
struct ItemCell {
    std::string sheet; // path below data/
    int x, y, w, h;
    Item item;
    Rgb tint;
};

// Draws a picture in its box over a fresh background: the transparent colour,
// or the given one on a sheet loaded without colour key.
void drawItem(Raster& r, const ItemCell& c, bool keyed, Rgb opaqueBack);

#endif
