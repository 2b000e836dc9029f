#include "BinaryFile.h"
#include "TempDataDir.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

TEST(BinaryFile, IntegersAreLittleEndian) {
    BinaryWriter w;
    w.putInt32(0x01020304);
    w.putInt32(-2);
    w.putByte(9);
    std::vector<uint8_t> expected = {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 9};
    EXPECT_EQ(w.bytes(), expected);

    BinaryReader r(w.bytes());
    int32_t a = 0, b = 0;
    uint8_t c = 0;
    EXPECT_TRUE(r.getInt32(a));
    EXPECT_TRUE(r.getInt32(b));
    EXPECT_TRUE(r.getByte(c));
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 9);
}

TEST(BinaryFile, PartialFieldIsNotReadAndKeepsTarget) {
    BinaryReader r({1, 0, 0, 0, 5, 6});
    int32_t a = 0, b = 77;
    EXPECT_TRUE(r.getInt32(a));
    EXPECT_FALSE(r.getInt32(b));
    EXPECT_EQ(b, 77);
    // The short tail holds whole bytes, but reading has stopped: a later field
    // must not be taken from a shifted offset.
    uint8_t c = 9;
    EXPECT_FALSE(r.getByte(c));
    EXPECT_EQ(c, 9);
    EXPECT_FALSE(r.skip(0));
    EXPECT_FALSE(r.good());
}

TEST(BinaryFile, ClampedRead) {
    BinaryWriter w;
    w.putInt32(500);
    w.putInt32(-9);
    BinaryReader r(w.bytes());
    int a = 0, b = 0;
    r.getInt32(a, 0, 64);
    r.getInt32(b, 0, 64);
    EXPECT_EQ(a, 64);
    EXPECT_EQ(b, 0);
}

TEST(BinaryFile, AtomicWriteCreatesFolderAndReplaces) {
    TempDataDir dir;
    std::string path = dir.path() + "/data/newfolder/f.dat";
    ASSERT_TRUE(writeFileAtomically(path, {1, 2, 3}));
    ASSERT_TRUE(writeFileAtomically(path, {4, 5}));
    std::vector<uint8_t> back;
    ASSERT_TRUE(readWholeFile(path, back));
    EXPECT_EQ(back, (std::vector<uint8_t>{4, 5}));
    EXPECT_FALSE(dir.exists("data/newfolder/f.dat.tmp"));
}

TEST(BinaryFile, ReadStopsAtItsLimit) {
    TempDataDir dir;
    std::vector<uint8_t> bytes(10000);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = static_cast<uint8_t>(i * 7);
    const std::string path = dir.path() + "/f.dat";
    ASSERT_TRUE(writeFileAtomically(path, bytes));
    struct {
        size_t limit, expected;
    } cases[] = {{0, 0}, {1, 1}, {4096, 4096}, {5000, 5000}, {10000, 10000}, {20000, 10000}};
    for (const auto& c : cases) {
        std::vector<uint8_t> back;
        ASSERT_TRUE(readWholeFile(path, back, c.limit));
        EXPECT_EQ(back, std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.expected))
            << "limit " << c.limit;
    }
    // A file without an end is read up to the limit and no further.
    std::vector<uint8_t> zeros;
    ASSERT_TRUE(readWholeFile("/dev/zero", zeros, 30394));
    EXPECT_EQ(zeros.size(), 30394u);
}

TEST(BinaryFile, MissingFileReadsNothing) {
    TempDataDir dir;
    std::vector<uint8_t> back = {1};
    EXPECT_FALSE(readWholeFile(dir.path() + "/absent", back));
}

TEST(BinaryFile, FolderSyncFindsTheFolderOfAPath) {
    TempDataDir dir;
    EXPECT_TRUE(syncFolderOf(dir.path() + "/data/save/system.dat"));
    EXPECT_TRUE(syncFolderOf("system.dat")); // the working folder
    EXPECT_FALSE(syncFolderOf(dir.path() + "/absent/system.dat"));
}

// Each way a save can fail, also for root: the old file stays whole, nothing
// is left beside it, and the caller learns the system's reason.
TEST(BinaryFile, FailedAtomicWriteKeepsTheOldFileAndSaysWhy) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        void (*breakIt)(const std::string& folder);
        const char* reason;
        bool oldFile; // whether the target can hold a file beforehand
    } cases[] = {
        {"a folder where the temporary file goes",
         [](const std::string& d) { fs::create_directory(d + "/f.dat.tmp"); }, "Is a directory",
         true},
        {"a full disk",
         [](const std::string& d) { fs::create_symlink("/dev/full", d + "/f.dat.tmp"); },
         "No space left on device", true},
        {"a file where the folder goes",
         [](const std::string& d) {
             fs::remove_all(d);
             std::FILE* f = std::fopen(d.c_str(), "w");
             std::fclose(f);
         },
         "Not a directory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        const std::string folder = dir.path() + "/data/save";
        const std::string path = folder + "/f.dat";
        if (c.oldFile) {
            ASSERT_TRUE(writeFileAtomically(path, {1, 2, 3}));
        }
        c.breakIt(folder);
        std::string why;
        EXPECT_FALSE(writeFileAtomically(path, {4, 5}, &why));
        EXPECT_EQ(why, c.reason);
        c.breakIt(folder); // a failed write may have cleared the way (the full disk's link)
        EXPECT_FALSE(writeFileAtomically(path, {4, 5})); // the reason is optional
        if (!c.oldFile) continue;
        std::vector<uint8_t> back;
        ASSERT_TRUE(readWholeFile(path, back));
        EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(fs::is_symlink(path + ".tmp"), false);
    }
}
