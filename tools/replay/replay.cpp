// Headless replays and the random-input soak, one driver per program built
// from this source (`replay` is tidemere's). --program names the program, by
// default the driver's own; a driver asked for another program runs that
// program's driver beside it.
//
//   replay [--program P] [--data RUNDIR] [--every N]
//          [--check EXPECTED | --write-expected EXPECTED] FILE
//   replay [--program P] --soak [--frames N] [--seed S] [--starts a,b,..] [--out DIR]
//          [--hang-ms MS]
#include "Replay.h"
#include "Programme.h"
#include "Session.h"
#include "Soak.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build's list of drivers: "program:executable ...".
std::vector<std::pair<std::string, std::string>> drivers() {
    std::vector<std::pair<std::string, std::string>> v;
    // The list splits at white space, so neither a program's name nor its executable's may contain
    // a blank. An entry divides at its first colon, and one without a colon is skipped.
    std::istringstream list(REPLAY_DRIVERS);
    std::string entry;
    while (list >> entry) {
        size_t colon = entry.find(':');
        if (colon != std::string::npos)
            v.emplace_back(entry.substr(0, colon), entry.substr(colon + 1));
    }
    return v;
}

// Names come out in the list's order, with a comma before each but the first, so an empty list
// gives an empty string.
std::string programNames() {
    std::string names;
    for (const auto& d : drivers())
        names += (names.empty() ? "" : ", ") + d.first;
    return names;
}

// Returns 2 so that callers can hand it straight on as the exit status. A replay that cannot be
// read or parsed also ends with 2; what goes wrong in playing, writing or comparing it ends with
// 1.
int usage() {
    std::fprintf(stderr,
                 "usage: replay [--program P] [--data RUNDIR] [--every N] [--peak] [--check FILE | "
                 "--write-expected FILE] REPLAY\n"
                 "       replay [--program P] --soak [--data RUNDIR] [--frames N] [--seed S] "
                 "[--starts LIST] [--out DIR] [--hang-ms MS]\n"
                 "programs: %s (default %s)\n",
                 programNames().c_str(), kNomProgramme);
    return 2;
}

// The driver of a program; empty when the program has none.
std::string driverOf(const std::string& program) {
    for (const auto& d : drivers())
        if (d.first == program) return d.second;
    return "";
}

// Runs the other program's driver, from the folder of this one, on the same
// arguments; returns only when it cannot.
int runDriverOf(const std::string& program, char** argv) {
    std::string exe = driverOf(program);
    if (exe.empty()) {
        std::fprintf(stderr, "replay: no driver for the program %s\n", program.c_str());
        return usage();
    }
    // The link names the running executable even when the driver was found through PATH, where
    // argv[0] may hold no folder. argv[0] serves only when the link cannot be read.
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string path = ((ec ? fs::path(argv[0]) : self).parent_path() / exe).string();
    // On success execv never returns. The arguments go unchanged, --program included, so the other
    // driver parses them again and must bear the very name the list gives it, or it would start
    // itself over and over. The working directory is kept too, so relative paths still hold.
    execv(path.c_str(), argv);
    std::fprintf(stderr, "replay: cannot run %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
}

// False only when the file cannot be opened, and then text is left as it was. An empty file gives
// true and an empty text.
bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream o;
    o << in.rdbuf();
    text = o.str();
    return true;
}

// Dropping the lines that start with # keeps the header of an expected file out of the comparison.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        if (!l.empty() && l[0] != '#') v.push_back(l);
    return v;
}

} // namespace

int main(int argc, char** argv) {
    std::string runDir = REPLAY_RUN_DIR, check, writeExpected, file, outDir = ".";
    std::string starts, program = kNomProgramme;
    int every = 0, frames = 2000, hangMs = 1000;
    bool soak = false, seedGiven = false, peak = false;
    unsigned seed = 0;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it. When the option comes last it returns
        // false, the option then matches no other branch, and the command line ends in usage().
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        // The empty branches have nothing left to do, as value() has already stored the argument
        // in its condition.
        if (a == "--program" && value(program)) {
        } else if (a == "--data" && value(runDir)) {
        } else if (a == "--every" && value(v)) {
            every = std::atoi(v.c_str());
        } else if (a == "--check" && value(check)) {
        } else if (a == "--write-expected" && value(writeExpected)) {
        } else if (a == "--peak") {
            peak = true;
        } else if (a == "--soak") {
            soak = true;
        } else if (a == "--frames" && value(v)) {
            frames = std::atoi(v.c_str());
        } else if (a == "--seed" && value(v)) {
            seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
            seedGiven = true;
        } else if (a == "--starts" && value(starts)) {
        } else if (a == "--out" && value(outDir)) {
        } else if (a == "--hang-ms" && value(v)) {
            hangMs = std::atoi(v.c_str());
        } else if (a[0] != '-' && file.empty()) {
            file = a;
        } else {
            return usage();
        }
    }
    // Comes after the whole command line is parsed, so --program may stand anywhere and the last
    // one counts. This driver therefore rejects an option it does not know before handing over.
    if (program != kNomProgramme) return runDriverOf(program, argv);
    runDir = fs::absolute(runDir).string();

    if (soak) {
        SoakOptions o;
        o.runDir = runDir;
        o.frames = frames;
        // seedGiven tells an explicit --seed 0 from no seed at all; without it the clock picks
        // one, and runs differ.
        o.seed = seedGiven ? seed : static_cast<unsigned>(std::time(nullptr));
        o.starts = starts;
        o.outDir = fs::absolute(outDir).string();
        o.hangMs = hangMs;
        return runSoak(o);
    }

    if (file.empty()) return usage();
    std::string text, error;
    Replay replay;
    if (!readText(file, text)) {
        std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
        return 2;
    }
    if (!parseReplay(text, replay, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return 2;
    }
    // The command line overrides the replay's own interval. Zero, a negative number or a word that
    // atoi reads as 0 leaves the replay's value.
    if (every > 0) replay.every = every;
    std::string replayDir = fs::absolute(file).parent_path().string();
    // Resolved before the replay is played, so these paths hold even if the working directory
    // changes during it. Empty ones stay empty, since that means the option was not given.
    if (!check.empty()) check = fs::absolute(check).string();
    if (!writeExpected.empty()) writeExpected = fs::absolute(writeExpected).string();

    std::vector<std::string> got;
    if (!playReplay(runDir, replay, replayDir, got)) return 1;
    // Goes to standard error so that standard output holds just the digests.
    if (peak) std::fprintf(stderr, "peak memory: %.1f MB\n", peakMemoryKb() / 1024.0);

    // Tested before check, so with both options the file is written and nothing is compared.
    if (!writeExpected.empty()) {
        std::ofstream o(writeExpected, std::ios::binary);
        o << "# digests of " << fs::path(file).filename().string()
          << "; rewrite with: replay --program " << kNomProgramme
          << " --write-expected <this file> <replay>\n";
        for (const std::string& l : got)
            o << l << '\n';
        if (!o) return 1;
        std::printf("wrote %zu digests to %s\n", got.size(), writeExpected.c_str());
        return 0;
    }
    if (!check.empty()) {
        std::string want;
        if (!readText(check, want)) {
            std::fprintf(stderr,
                         "replay: no expected digests in %s (make them with "
                         "--write-expected)\n",
                         check.c_str());
            return 1;
        }
        std::vector<std::string> expected = lines(want);
        // Runs to the longer of the two lists, so a missing or extra line counts as a difference.
        // With 5 expected and 4 got, i = 4 compares the fifth expected line with "(nothing)".
        for (size_t i = 0; i < std::max(expected.size(), got.size()); i++) {
            std::string e = i < expected.size() ? expected[i] : "(nothing)";
            std::string g = i < got.size() ? got[i] : "(nothing)";
            if (e != g) {
                // A line is written whenever the state changes, so the first
                // differing frame is the earlier of the two lines.
                int fe = digestFrame(e), fg = digestFrame(g);
                // A negative frame stands for a line without one, and the other side's is then
                // used: -1 and 96 give 96, while 120 and 96 give the smaller, 96.
                int f = fe < 0 ? fg : fg < 0 ? fe : std::min(fe, fg);
                std::printf("%s: first differing frame %d\n  expected: %s\n  got:      %s\n",
                            file.c_str(), f, e.c_str(), g.c_str());
                return 1;
            }
        }
        std::printf("%s: %zu digests match\n", file.c_str(), got.size());
        return 0;
    }
    // With neither option the digests are the whole output, ready to be compared with another
    // run's.
    for (const std::string& l : got)
        std::printf("%s\n", l.c_str());
    return 0;
}
