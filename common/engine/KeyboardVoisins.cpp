#include "BinaryFile.h"
#include "Keyboard.h"
#include "KeyboardEngine.h"

#include <vector>

// The sibling programs' system files, only read (tidemere, brenmoor): their
// rank flags from the program's list (siblingSystemFiles). A program's
// Keyboard has the member rang.

void Keyboard::loadOldP() {
    for (const SiblingFile& f : siblingSystemFiles()) {
        std::vector<uint8_t> bytes;
        if (!readWholeFile(f.path, bytes)) continue;
        BinaryReader r(bytes);
        if (!r.skip(12)) continue;
        for (int i = 0; i < 3; i++)
            r.getInt32(rang[f.firstRang + i]);
    }
}
