/*
 * Gives a test its own scratch tree by making it the process's working folder, so relative paths
 * such as data/save resolve inside it. The constructor records the old folder before switching,
 * and the destructor goes back there before deleting the tree. The working folder belongs to the
 * whole process, so objects that overlap must end in the reverse order of their creation.
 */
#include "TempDataDir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
    previous = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "gametest.XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    root = made ? made : pattern;
    fs::create_directories(fs::path(root) / "data" / "save");
    fs::current_path(root);
}

TempDataDir::~TempDataDir() {
    std::error_code ec;
    // The error_code overloads keep a failed switch or removal from throwing out of the
    // destructor.
    fs::current_path(previous, ec);
    fs::remove_all(root, ec);
}

void TempDataDir::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    fs::path p = fs::path(root) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempDataDir::write(const std::string& relative, const std::string& text) const {
    write(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> TempDataDir::read(const std::string& relative) const {
    std::ifstream in(fs::path(root) / relative, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDataDir::exists(const std::string& relative) const { return fs::exists(fs::path(root) / relative); }
