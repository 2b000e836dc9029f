/*
 * Turns clock ticks into a capped play time and hands slot writes to the atomic writer, printing
 * its reason when one fails.
 */
#include "SlotFile.h"

#include "BinaryFile.h"
#include "Clock.h"

#include <algorithm>
#include <climits>
#include <cstdio>

int playSeconds(int stored, uint32_t sessionStart) {
    // A slot may store any value, so the sum is taken wide.
    long long s = static_cast<long long>(stored) + (clockTicks() - sessionStart) / 1000;
    // With 359990 stored and 15 seconds played, the sum 360005 becomes 359999.
    s = std::min<long long>(s, PLAY_SECONDS_MAX);
    return static_cast<int>(std::max<long long>(s, INT_MIN));
}

bool writeSlotFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string why;
    if (writeFileAtomically(path, bytes, &why)) return true;
    std::fprintf(stderr, "could not save %s: %s\n", path.c_str(), why.c_str());
    return false;
}
