/*
 * Turns integers into bytes and back, and moves whole files between memory and disk. The writer
 * only grows a buffer; the reader checks each field through take before touching the bytes. Saving
 * goes through a synced temporary file, a rename and then a sync of the folder.
 */
#include "BinaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void BinaryWriter::putInt32(int32_t v) {
    // Shifting an unsigned copy keeps negatives well defined: -2 is stored as FE FF FF FF.
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; i++)
        data.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void BinaryWriter::putByte(uint8_t v) {
    data.push_back(v);
}

BinaryReader::BinaryReader(std::vector<uint8_t> bytes) : data(std::move(bytes)) {}

bool BinaryReader::take(size_t n) {
    // pos never passes data.size(), so the subtraction cannot wrap, whereas pos + n could.
    ok = ok && data.size() - pos >= n;
    return ok;
}

bool BinaryReader::getInt32(int32_t& v) {
    if (!take(4)) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; i++)
        u |= static_cast<uint32_t>(data[pos + i]) << (8 * i);
    pos += 4;
    v = static_cast<int32_t>(u);
    return true;
}

bool BinaryReader::getInt32(int& v, int lo, int hi) {
    int32_t raw;
    if (!getInt32(raw)) return false;
    v = std::clamp<int>(raw, lo, hi);
    return true;
}

bool BinaryReader::getByte(uint8_t& v) {
    if (!take(1)) return false;
    v = data[pos++];
    return true;
}

bool BinaryReader::getBool(bool& v) {
    uint8_t b;
    if (!getByte(b)) return false;
    v = b != 0;
    return true;
}

bool BinaryReader::skip(size_t n) {
    if (!take(n)) return false;
    pos += n;
    return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t limit) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    uint8_t buf[4096];
    size_t n;
    // The last request shrinks to what is left: a limit of 5000 asks for 4096 bytes, then 904.
    while (out.size() < limit &&
           (n = std::fread(buf, 1, std::min(sizeof buf, limit - out.size()), f)) > 0)
        out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

namespace {

// Searching from 1 skips a leading slash. mkdir's result is ignored because it also fails on a
// folder that exists; a real failure shows when the file is opened.
void makeParentFolders(const std::string& path) {
    for (size_t i = path.find('/', 1); i != std::string::npos; i = path.find('/', i + 1)) {
        std::string dir = path.substr(0, i);
        mkdir(dir.c_str(), 0755);
    }
}

} // namespace

bool syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    // EINVAL means the file system cannot sync such a descriptor, so it counts as success.
    bool ok = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return ok;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* why) {
    makeParentFolders(path);
    // errno of the first failing step: the later ones may only echo it.
    int err = 0;
    auto step = [&err](bool ok) {
        if (!ok && err == 0) err = errno ? errno : EIO;
        return ok;
    };
    std::string tmp = path + ".tmp";
    errno = 0;
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = step(f != nullptr);
    if (f) {
        // Putting && ok last makes each step run even after a failure, so the file is still
        // flushed and closed.
        ok = step(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) && ok;
        ok = step(std::fflush(f) == 0) && ok;
        ok = step(fsync(fileno(f)) == 0 || errno == EINVAL) && ok;
        ok = step(std::fclose(f) == 0) && ok;
        // Here ok comes first: an incomplete temporary file must never replace the target.
        ok = ok && step(std::rename(tmp.c_str(), path.c_str()) == 0);
        if (!ok) std::remove(tmp.c_str());
    }
    if (!ok) {
        if (why) *why = std::strerror(err);
        return false;
    }
    // The rename lives in the folder: until the folder reaches the disk, a
    // power cut can bring back the old file.
    syncFolderOf(path);
    return true;
}
