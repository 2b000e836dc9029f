#ifndef COMMON_BATTERY_H
#define COMMON_BATTERY_H

// The console's battery device: a 2-byte value in the machine's byte order.
extern const char* const kBatteryDevice;

// True when the battery reads as low: the value 0 or 4, or a device that
// exists but cannot be read in full. A machine without the device (a desktop)
// is never low.
bool batteryIsLow(const char* device = kBatteryDevice);

#endif
