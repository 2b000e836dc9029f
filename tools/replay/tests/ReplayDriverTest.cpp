// The drivers run as a developer runs them: a short script through each
// driver and each program, twice.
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
    {REPLAY_BRENMOOR, "caldrith", " zone 21 ", " bombs "},
    {REPLAY_CALDRITH, "", " zone 21 ", " bombs "},
    {REPLAY_CALDRITH, "caldrith", " zone 21 ", " bombs "},
    {REPLAY_CALDRITH, "tidemere", " zone 79 ", " purses "},
    {REPLAY_CALDRITH, "brenmoor", " zone 29 ", " money "},
    {REPLAY_TIDEMERE, "caldrith", " zone 21 ", " bombs "},
};

// Which program a case runs, by the field only its digest has.
int programOf(const Case& c) {
    return std::string(c.counts) == " purses " ? 0 : std::string(c.counts) == " money " ? 1 : 2;
}

} // namespace

TEST_F(ReplayDriver, EachDriverReplaysEitherProgramTheSameTwice) {
    std::string byProgram[3];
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
        std::string& same = byProgram[programOf(c)];
        if (same.empty()) same = first.out;
        EXPECT_EQ(first.out, same);
    }
    EXPECT_NE(byProgram[0], byProgram[1]);
    EXPECT_NE(byProgram[1], byProgram[2]);
    EXPECT_NE(byProgram[0], byProgram[2]);
}

TEST_F(ReplayDriver, AnUnknownProgramIsRefused) {
    for (const char* driver : {REPLAY_TIDEMERE, REPLAY_BRENMOOR, REPLAY_CALDRITH}) {
        SCOPED_TRACE(driver);
        Output r = run(std::string(driver) + " --program vellmar " + script(), true);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find("no driver for the program vellmar"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("end frame"), std::string::npos) << r.out;
    }
}

// A placed start stands a new hero where it says, in every kind of zone:
// also where the program's own save would send him home (caldrith outside
// its dungeons).
TEST_F(ReplayDriver, APlacedStartStandsTheHeroThere) {
    struct Placed {
        const char* driver;
        const char* place; // zone x y
        const char* want;
    };
    const Placed cases[] = {
        {REPLAY_TIDEMERE, "1 1232 480", " zone 1 hero 1232,480 "},
        {REPLAY_BRENMOOR, "1 472 208", " zone 1 hero 472,208 "},
        {REPLAY_CALDRITH, "1 472 584", " zone 1 hero 472,584 "},
        {REPLAY_CALDRITH, "12 152 1160", " zone 12 hero 152,1160 "},
        {REPLAY_CALDRITH, "25 152 200", " zone 25 hero 152,200 "},
        {REPLAY_CALDRITH, "39 152 200", " zone 39 hero 152,200 "},
    };
    for (const Placed& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " place " + c.place);
        const std::string file = (fs::path(dir) / "placed.replay").string();
        std::ofstream(file) << "start place " << c.place << "\nseed 1\n5\n";
        Output r = run(std::string(c.driver) + " " + file);
        ASSERT_EQ(r.status, 0);
        std::string end = lastLine(r.out);
        EXPECT_NE(end.find(" mode 0 "), std::string::npos) << end;
        EXPECT_NE(end.find(c.want), std::string::npos) << end;
    }
}
