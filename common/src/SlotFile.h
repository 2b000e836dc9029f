#ifndef COMMON_SLOTFILE_H
#define COMMON_SLOTFILE_H

#include "BinaryFile.h"

#include <cstdint>
#include <string>
#include <vector>

// Longest play time a slot holds: 99 hours 59 minutes 59 seconds.
const int PLAY_SECONDS_MAX = 359999;

// The seconds stored in a slot plus those since the session started, capped.
int playSeconds(int stored, uint32_t sessionStart);

// Writes a save slot atomically; a failure leaves one line on standard error
// and the game goes on with the old file whole.
bool writeSlotFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The key and chest tables: stored column by column (the second index outer).
template <int A, int B> void putByColumns(BinaryWriter& out, const int (&t)[A][B]) {
    for (int b = 0; b < B; b++)
        for (int a = 0; a < A; a++)
            out.putInt32(t[a][b]);
}
template <int A, int B> void getByColumns(BinaryReader& in, int (&t)[A][B]) {
    for (int b = 0; b < B; b++)
        for (int a = 0; a < A; a++)
            in.getInt32(t[a][b]);
}

// The explored rooms: a 4-byte record per room, by row, then column, then
// dungeon; the room's flag is the record's first byte, the other three are
// not read.
template <int D, int W, int H> void getFlagRecords(BinaryReader& in, uint8_t (&t)[D][W][H]) {
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            for (int d = 0; d < D; d++) {
                int32_t record;
                if (in.getInt32(record)) t[d][x][y] = static_cast<uint8_t>(record & 0xFF);
            }
}

#endif
