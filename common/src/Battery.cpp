/*
 * Judges the battery from a single read; a failed open is followed by stat to tell a missing
 * device from an unreadable one.
 */
#include "Battery.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const kBatteryDevice = "/dev/pollux_batt";

bool batteryIsLow(const char* device) {
    int fd = open(device, O_RDONLY);
    if (fd < 0) {
        struct stat st;
        return !(stat(device, &st) != 0 && errno == ENOENT);
    }
    uint16_t value = 0;
    ssize_t n = read(fd, &value, sizeof value);
    close(fd);
    if (n != static_cast<ssize_t>(sizeof value)) return true;
    return value == 0 || value == 4;
}
