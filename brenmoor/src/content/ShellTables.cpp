#include "KeyboardEngine.h"
#include "TavikKeyboard.h"

namespace {

// Keys 1 to 20; key 0 "(Close)" comes with the overlay itself.
const OverlayKey kOverlayKeys[] = {
    {SDLK_F1, "Help"},       {SDLK_c, "Lift object"}, {SDLK_p, "Map"},
    {SDLK_m, "Encyclopedia"}, {SDLK_o, "Vael Arlen"}, {SDLK_t, "Teleport"},
    {SDLK_0, "0"},           {SDLK_1, "1"},           {SDLK_2, "2"},
    {SDLK_3, "3"},           {SDLK_4, "4"},           {SDLK_5, "5"},
    {SDLK_6, "6"},           {SDLK_7, "7"},           {SDLK_8, "8"},
    {SDLK_9, "9"},           {SDLK_UNKNOWN, ""},      {SDLK_UNKNOWN, ""},
    {SDLK_UNKNOWN, ""},      {SDLK_UNKNOWN, ""},
};

// caldrith's flags into 0 to 2; this program's own are 3 to 5.
const SiblingFile kSiblingFiles[] = {
    {"../cdr/data/save/system.dat", 0},
};

} // namespace

Table<OverlayKey> overlayKeys() { return tableOf(kOverlayKeys); }

Table<SiblingFile> siblingSystemFiles() { return tableOf(kSiblingFiles); }
