#ifndef KEYBOARDENGINE_H
#define KEYBOARDENGINE_H

#include "Programme.h"
#include "Table.h"

#include <SDL.h>

#include <vector>

// The parts of Keyboard that every program holds the same: the input pump
// (Keyboard::gererClavier), the keys acting at once (Keyboard::pollKey), the
// screen modes' shared latch (Keyboard::latch) and the system file
// (Keyboard::saveP, loadP; the siblings' files are read by loadOldP, in
// KeyboardVoisins.cpp). Each program's Keyboard has the members they use:
// jeu, mode, keyLatch, temps, rang[kNbRangs], keyState, and its own pollKeys.

// Escape ends the program in these modes; in a mode past the last one, when
// kEchapHorsModes says so (tidemere).
extern const bool kEchapQuitte[kNbModes];
bool echapQuitte(int mode);

// The keys a screen mode reads, Return included: its latch clears once all are
// up. tidemere's in its content/ModeTables.cpp; the other two's from their
// table of key groups by mode (KeyboardEcrans.cpp).
const std::vector<int>& touchesDuMode(int mode);
enum GroupeTouches {
    G_RETOUR,
    G_FLECHES,
    G_HAUT_BAS,
    G_GAUCHE_DROITE,
    G_DROITE,
    G_GAUCHE,
    G_TELEPORT, // Left, Right and the digits
};
Table<GroupeTouches> groupesParMode();

// Whether key k is held in the key table.
bool held(const Uint8* keys, int k);
// Row r moved by d within 0..n-1, round at both ends.
int tourne(int r, int d, int n);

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
