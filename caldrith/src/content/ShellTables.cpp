#include "KeyboardEngine.h"
#include "TavikKeyboard.h"

// Select is a modifier here (kComboSelect): the overlay has no keys, and no
// other program's system file is read.
Table<OverlayKey> overlayKeys() { return {nullptr, 0}; }

Table<SiblingFile> siblingSystemFiles() { return {nullptr, 0}; }
