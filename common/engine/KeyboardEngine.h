#ifndef KEYBOARDENGINE_H
#define KEYBOARDENGINE_H

#include "Table.h"

#include <vector>

// The parts of Keyboard that every program holds the same: the input pump
// (Keyboard::gererClavier) and the system file (Keyboard::saveP, loadP,
// loadOldP). Each program's Keyboard has the members they use: jeu, temps,
// rang[kNbRangs], keyState, and its own pollKey and pollKeys.

// The system file: music and sound volumes, best time and the program's own
// three rank flags, six 32-bit integers.
constexpr const char* kSystemFile = "data/save/system.dat";

// A sibling program's system file, only read: its three rank flags land in
// rang[firstRang] to rang[firstRang + 2].
struct SiblingFile {
    const char* path;
    int firstRang;
};
Table<SiblingFile> siblingSystemFiles();

// The keys, then the digits 1 to 9 of both rows: what the teleport screen reads.
std::vector<int> withDigitKeys(std::vector<int> keys);

#endif
