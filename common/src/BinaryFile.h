#ifndef COMMON_BINARYFILE_H
#define COMMON_BINARYFILE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds a file image of raw little-endian integers.
class BinaryWriter {
  public:
    void putInt32(int32_t v);
    void putByte(uint8_t v);
    const std::vector<uint8_t>& bytes() const { return data; }

  private:
    std::vector<uint8_t> data;
};

// Reads a file image field by field. A field the image does not fully hold is
// not read: the getter returns false and leaves the target as it was, and so
// does every later getter, so no field is ever taken from a shifted offset.
class BinaryReader {
  public:
    explicit BinaryReader(std::vector<uint8_t> bytes);
    bool getInt32(int32_t& v);
    bool getInt32(int& v, int lo, int hi); // clamped into [lo, hi]
    bool getByte(uint8_t& v);
    bool getBool(bool& v);
    bool skip(size_t n);
    size_t offset() const { return pos; }
    size_t size() const { return data.size(); }
    bool good() const { return ok; }

  private:
    bool take(size_t n); // false, for good, once n bytes are not left

    std::vector<uint8_t> data;
    size_t pos = 0;
    bool ok = true;
};

// The whole file, or nothing when it cannot be read. No more than limit bytes
// are read: a format of a known size never needs more, however long the file.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t limit = SIZE_MAX);

// Writes to a temporary file beside the target and renames it over the target,
// so a crash leaves the old file or the new one. Creates the folder when missing.
// On failure the old file stays whole and why, when given, receives the
// system's reason for the first step that failed.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* why = nullptr);

// Flushes the folder holding path to the disk (its entries, such as a rename).
bool syncFolderOf(const std::string& path);

#endif
