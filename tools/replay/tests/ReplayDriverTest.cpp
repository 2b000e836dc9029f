// The drivers run as a developer runs them: a short script through either
// driver and either program, twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Output {
    int status = -1;
    std::string out;
};

// Standard output, and standard error too when asked.
Output run(const std::string& command, bool withErrors = false) {
    Output r;
    FILE* p = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!p) return r;
    char buf[512];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        r.out.append(buf, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string lastLine(const std::string& text) {
    size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

class ReplayDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "replaytest.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Into play, a few frames of keys, an open text passed.
        std::ofstream(script()) << "start newgame\nseed 3\nevery 2\n10 Down\n2 Return\n10\n"
                                   "2 Return\n10 Left\n10\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string script() const { return (fs::path(dir) / "short.replay").string(); }

    std::string dir;
};

struct Case {
    const char* driver;
    const char* program; // the --program argument, "" for none
    const char* zone;    // where a new game starts
    const char* counts;  // a field of that program's digest
};

const Case kCases[] = {
    {REPLAY_TIDEMERE, "", " zone 79 ", " purses "},
    {REPLAY_TIDEMERE, "tidemere", " zone 79 ", " purses "},
    {REPLAY_TIDEMERE, "brenmoor", " zone 29 ", " money "},
    {REPLAY_BRENMOOR, "", " zone 29 ", " money "},
    {REPLAY_BRENMOOR, "brenmoor", " zone 29 ", " money "},
    {REPLAY_BRENMOOR, "tidemere", " zone 79 ", " purses "},
};

} // namespace

TEST_F(ReplayDriver, EachDriverReplaysEitherProgramTheSameTwice) {
    std::string byProgram[2];
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.driver) + " --program " + c.program);
        std::string command = std::string(c.driver) +
                              (*c.program ? std::string(" --program ") + c.program : "") + " " +
                              script();
        Output first = run(command), second = run(command);
        ASSERT_EQ(first.status, 0);
        EXPECT_EQ(second.status, 0);
        EXPECT_EQ(first.out, second.out);
        std::string end = lastLine(first.out);
        EXPECT_EQ(end.rfind("end frame ", 0), 0u) << end;
        EXPECT_NE(end.find(c.zone), std::string::npos) << end;
        EXPECT_NE(end.find(c.counts), std::string::npos) << end;
        // Through either driver a program gives the same digests.
        std::string& same = byProgram[std::string(c.counts) == " money " ? 1 : 0];
        if (same.empty()) same = first.out;
        EXPECT_EQ(first.out, same);
    }
    EXPECT_NE(byProgram[0], byProgram[1]);
}

TEST_F(ReplayDriver, AnUnknownProgramIsRefused) {
    for (const char* driver : {REPLAY_TIDEMERE, REPLAY_BRENMOOR}) {
        SCOPED_TRACE(driver);
        Output r = run(std::string(driver) + " --program caldrith " + script(), true);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find("no driver for the program caldrith"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("end frame"), std::string::npos) << r.out;
    }
}
