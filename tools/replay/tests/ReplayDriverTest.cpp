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

// A placed start may name a kit of the program: the hero holds what it gives
// from the first frame, the item in hand fires on the item key; a kit the
// program lacks, or a start line with other words after the place, is
// refused before any frame runs.
TEST_F(ReplayDriver, APlacedStartHoldsWhatItsKitGives) {
    struct Kitted {
        const char* driver;
        const char* start;
        const char* runs;
        int status;
        const char* want; // in the last line, or in the error
    };
    const Kitted cases[] = {
        {REPLAY_CALDRITH, "place 1 472 584 kit bow", "5\n", 0,
         " bombs 10 arrows 30 item 0 magic 32/32 "},
        {REPLAY_CALDRITH, "place 1 472 584 kit bow", "2 x\n30\n", 0, " arrows 29 item 0 "},
        {REPLAY_CALDRITH, "place 1 472 584 kit bombs", "2 x\n30\n", 0,
         " bombs 9 arrows 30 item 2 "},
        {REPLAY_CALDRITH, "place 1 472 584 kit sword", "5\n", 0, " bombs 0 arrows 0 item 0 "},
        {REPLAY_CALDRITH, "place 1 472 584 kit crossbow", "5\n", 1, "caldrith has no kit crossbow"},
        {REPLAY_TIDEMERE, "place 1 1232 480 kit bow", "5\n", 1, "tidemere has no kit bow"},
        {REPLAY_BRENMOOR, "place 1 472 208 kit bow", "5\n", 1, "brenmoor has no kit bow"},
        {REPLAY_CALDRITH, "place 1 472 584 bow", "5\n", 2, "a place ends with kit and its name"},
        {REPLAY_CALDRITH, "place 1 472 584 kit", "5\n", 2, "a place ends with kit and its name"},
    };
    for (const Kitted& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " start " + c.start + " then " + c.runs);
        const std::string file = (fs::path(dir) / "kit.replay").string();
        std::ofstream(file) << "start " << c.start << "\nseed 1\n" << c.runs;
        Output r = run(std::string(c.driver) + " " + file, c.status != 0);
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_NE((c.status == 0 ? lastLine(r.out) : r.out).find(c.want), std::string::npos)
            << r.out;
        if (c.status != 0) {
            EXPECT_EQ(r.out.find("end frame"), std::string::npos) << r.out;
        }
    }
}

// Every start of caldrith's soak reaches play (a start that cannot, a kit
// it lacks or a place it refuses, fails the soak at once).
TEST_F(ReplayDriver, CaldrithsSoakRunsFromEveryStart) {
    Output r = run(std::string(REPLAY_CALDRITH) + " --soak --frames 3 --seed 5 --out " + dir, true);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("soak: start boss12: 3 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("soak: start gloves20: 3 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("soak: passed"), std::string::npos) << r.out;
}
