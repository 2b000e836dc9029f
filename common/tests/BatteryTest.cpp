/*
 * Checks batteryIsLow against ordinary files put in place of the device, each below a fresh
 * TempDataDir. A path that exists but cannot give two bytes must count as low, while an absent
 * path must not.
 */
#include "Battery.h"
#include "TempDataDir.h"

#include <cstdint>
#include <cstring>
#include <unistd.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::vector<uint8_t> value16(uint16_t v) {
    std::vector<uint8_t> b(2);
    std::memcpy(b.data(), &v, 2); // the machine's byte order
    return b;
}

} // namespace

TEST(Battery, DeviceValuesZeroAndFourAreLowOthersAreNot) {
    TempDataDir dir;
    struct Case {
        uint16_t value;
        bool low;
    } cases[] = {{0, true}, {4, true}, {1, false}, {3, false}, {5, false}, {0x0400, false}, {65535, false}};
    // 0x0400 is 4 with its bytes swapped, so reading in the wrong byte order would fail here.
    for (const Case& c : cases) {
        dir.write("batt", value16(c.value));
        EXPECT_EQ(batteryIsLow((dir.path() + "/batt").c_str()), c.low) << c.value;
    }
}

TEST(Battery, ShortReadCountsAsLow) {
    TempDataDir dir;
    // One byte, then none: both fall short of the 16-bit value.
    dir.write("batt", std::vector<uint8_t>{7});
    EXPECT_TRUE(batteryIsLow((dir.path() + "/batt").c_str()));
    dir.write("batt", std::vector<uint8_t>{});
    EXPECT_TRUE(batteryIsLow((dir.path() + "/batt").c_str()));
}

TEST(Battery, UnreadableDeviceIsLow) {
    if (geteuid() == 0) GTEST_SKIP() << "root can read any file";
    TempDataDir dir;
    dir.write("batt", value16(9));
    std::string p = dir.path() + "/batt";
    // With no permission bits the file still exists but cannot be opened, which separates this
    // case from the absent device.
    chmod(p.c_str(), 0);
    EXPECT_TRUE(batteryIsLow(p.c_str()));
}

TEST(Battery, DirectoryInPlaceOfDeviceIsLow) {
    TempDataDir dir;
    // Exists, cannot be read as a 2-byte value.
    EXPECT_TRUE(batteryIsLow((dir.path() + "/data").c_str()));
}

TEST(Battery, NoDeviceIsNotLow) {
    TempDataDir dir;
    EXPECT_FALSE(batteryIsLow((dir.path() + "/no_such_device").c_str()));
}
