#ifndef COMMON_SLOTFILE_H
#define COMMON_SLOTFILE_H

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

#endif
