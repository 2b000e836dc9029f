#ifndef FUZZ_FUZZFOLDER_H
#define FUZZ_FUZZFOLDER_H

// A private working folder for targets whose readers take paths relative to
// the working folder. The target goes into it only while it runs an input, so
// libFuzzer's own paths (corpus folders, artifacts) keep meaning what the
// command line said, in fork mode too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class FuzzFolder {
  public:
    // In memory when the machine has a memory file system, so no run waits for a disk.
    explicit FuzzFolder(const char* name) {
        std::string mem = std::string("/dev/shm/") + name + ".XXXXXX";
        std::string disk = std::string("/tmp/") + name + ".XXXXXX";
        const char* d = mkdtemp(mem.data());
        if (!d) d = mkdtemp(disk.data());
        if (!d) std::abort();
        root = d;
        home = open(".", O_RDONLY | O_DIRECTORY);
        if (home < 0) std::abort();
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        close(home);
    }
    const std::string& path() const { return root; }
    void enter() const {
        if (chdir(root.c_str()) != 0) std::abort();
    }
    void leave() const {
        if (fchdir(home) != 0) std::abort();
    }

  private:
    std::string root;
    int home = -1;
};

// Writes the input as a file; a file that cannot be written stops the run.
inline void writeInput(const char* path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// Adds each "-flag=value" whose flag the command line does not give, before
// the other arguments. Crash files go to the starting folder by default.
inline void addDefaultFlags(int* argc, char*** argv, std::vector<std::string> flags) {
    static std::vector<std::string> owned;
    static std::vector<char*> args;
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) flags.push_back(std::string("-artifact_prefix=") + cwd + "/");
    args.assign(*argv, *argv + *argc);
    for (const std::string& f : flags) {
        std::string name = f.substr(0, f.find('=') + 1);
        bool given = false;
        for (int i = 1; i < *argc; i++)
            given = given || std::strncmp((*argv)[i], name.c_str(), name.size()) == 0;
        if (!given) owned.push_back(f);
    }
    for (std::string& f : owned)
        args.insert(args.begin() + 1, f.data());
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
}

#endif
