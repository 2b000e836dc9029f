#ifndef COMMON_TESTING_TEMPDATADIR_H
#define COMMON_TESTING_TEMPDATADIR_H

#include <cstdint>
#include <string>
#include <vector>

// A fresh working folder holding data/ and data/save/ for the life of the
// object; the previous working folder comes back afterwards.
class TempDataDir {
  public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return root; }
    // Writes a file below the folder, making its parent folders.
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    void write(const std::string& relative, const std::string& text) const;
    std::vector<uint8_t> read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

  private:
    std::string root;
    std::string previous;
};

#endif
