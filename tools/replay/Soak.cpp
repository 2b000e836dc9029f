/*
 * Plays random key runs against the game from the chosen start points and stops at the first
 * crash, failed run or hang. For each part, runSoak writes a generated replay to disk, then forks
 * a child that plays it while the parent polls. The child reports progress through shared memory,
 * so the parent still knows the frame after the child has died. A finished run's file is deleted
 * and its frames are counted; a failed run's file stays for reproduction. The result is 0 for a
 * pass, 1 for a failure and 2 for an unknown start name.
 */
#include "Soak.h"

#include "Programme.h"
#include "Replay.h"
#include "ReplayProgram.h"
#include "Session.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What the watcher reads from the child: the frame running and since when.
struct Shared {
    volatile int frame;
    volatile int inFrame;
    volatile long long sinceNs;
    volatile int framesDone;
    volatile int ended;
};

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Random key states: mostly the arrows and the action keys, held for runs of
// 1 to 60 frames; now and then nothing, rarely a key of the overlay.
Replay randomReplay(const char* startLine, unsigned seed, int frames) {
    Replay r;
    std::string err;
    parseReplay(std::string("start ") + startLine + "\n", r, err);
    r.seed = seed;
    r.every = 100;
    std::mt19937 g(seed);
    const std::vector<SDLKey>& all = gameKeys();
    const SDLKey common[] = {SDLK_UP,     SDLK_DOWN,  SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN,
                             SDLK_RETURN, SDLK_SPACE, SDLK_z,    SDLK_x,     SDLK_LSHIFT,
                             SDLK_LCTRL,  SDLK_UP,    SDLK_DOWN, SDLK_LEFT,  SDLK_RIGHT};
    int left = frames;
    while (left > 0) {
        Replay::Run run;
        // Clipped to what is left, so the runs add up to exactly the frames asked for: with 20
        // left, a draw of 45 gives 20.
        run.frames = std::min(left, 1 + static_cast<int>(g() % 60));
        int n = static_cast<int>(g() % 4);
        for (int i = 0; i < n; i++) {
            // One draw in eight takes any game key; the others use the common list, where a
            // repeated entry counts double, so the arrows fill 8 of its 15 places.
            SDLKey k = g() % 8 == 0 ? all[g() % all.size()] : common[g() % std::size(common)];
            if (std::find(run.keys.begin(), run.keys.end(), k) == run.keys.end())
                run.keys.push_back(k);
        }
        r.runs.push_back(run);
        left -= run.frames;
    }
    return r;
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status)) +
           " (a sanitizer report or an assertion above)";
}

// A name of the list that is no start point of this program, or "" when all are.
std::string unknownStart(const std::string& list, const std::vector<SoakStart>& points) {
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        bool known = false;
        for (const SoakStart& p : points)
            known = known || name == p.name;
        // An empty name is reported as a visible text, since "" means that all names are known.
        if (!known) return name.empty() ? "(empty)" : name;
    }
    return "";
}

} // namespace

int runSoak(const SoakOptions& o) {
    const std::vector<SoakStart>& startPoints = soakStarts();
    // A misspelt start must not pass as a soak that ran nothing.
    std::string unknown = o.starts.empty() ? "" : unknownStart(o.starts, startPoints);
    if (!unknown.empty()) {
        std::string names;
        for (const SoakStart& p : startPoints)
            names += std::string(names.empty() ? "" : ",") + p.name;
        std::fprintf(stderr, "soak: %s has no start %s (its starts: %s)\n", kNomProgramme,
                     unknown.c_str(), names.c_str());
        return 2;
    }
    std::printf("soak: %s, seed %u, %d frames per start\n", kNomProgramme, o.seed, o.frames);
    std::fflush(stdout);
    Shared* shared = static_cast<Shared*>(
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared == MAP_FAILED) return 1;
    long long total = 0;
    int starts = 0;
    for (size_t s = 0; s < startPoints.size(); s++) {
        const SoakStart& start = startPoints[s];
        // Commas around both sides make whole names match: "cave" is not found in "caves".
        if (!o.starts.empty() &&
            ("," + o.starts + ",").find(std::string(",") + start.name + ",") == std::string::npos)
            continue;
        starts++;
        int done = 0;
        // A run that ends the program (Escape on a front-end screen) is
        // followed by a new one with the next seed until the frames are spent.
        for (unsigned part = 0; done < o.frames; part++) {
            // s counts skipped starts too, so a start draws the same seeds alone or among others.
            // With seed 1 the second start begins at 100004 and its next part uses 100005.
            unsigned seed = o.seed + static_cast<unsigned>(s) * 100003u + part;
            Replay replay = randomReplay(start.start, seed, o.frames - done);
            std::string path =
                o.outDir + "/soak-" + start.name + "-" + std::to_string(seed) + ".replay";
            {
                // The inner scope closes the file before the fork, so it is written out even if
                // the child crashes.
                std::ofstream f(path);
                f << "# soak run: start " << start.name << ", seed " << seed << "\n"
                  << replay.text();
            }
            std::memset(static_cast<void*>(shared), 0, sizeof(Shared));
            // Start-up counts as a frame in progress, so a hang before the first watch call is
            // caught too.
            shared->inFrame = 1;
            shared->frame = -1;
            shared->sinceNs = nowNs();
            // Empties the buffer before the fork, or the child would inherit a copy of the pending
            // text.
            std::fflush(stdout);
            pid_t pid = fork();
            if (pid < 0) return 1;
            if (pid == 0) {
                std::vector<std::string> digests;
                bool ok = playReplay(o.runDir, replay, ".", digests, [shared](int f, bool before) {
                    // Runs in the child around each frame. The time is set before inFrame is
                    // raised, so the parent doesn't measure a new frame from an old start.
                    shared->frame = f;
                    shared->sinceNs = nowNs();
                    shared->inFrame = before ? 1 : 0;
                    if (!before) shared->framesDone = f + 1;
                });
                shared->ended =
                    !digests.empty() && digests.back().find(" quit") != std::string::npos;
                // Leaves without running the exit handlers and static destructors inherited from
                // the parent.
                _exit(ok ? 0 : 3);
            }
            int status = 0;
            std::string failure;
            for (;;) {
                pid_t w = waitpid(pid, &status, WNOHANG);
                if (w == pid) {
                    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                        failure = describe(status);
                    break;
                }
                // Start-up and the way into play may take longer than a frame.
                long long limit =
                    static_cast<long long>(o.hangMs) * 1000000LL * (shared->frame < 0 ? 10 : 1);
                // With hangMs 2000 the limit is 20 s while frame is -1 and 2 s afterwards. Between
                // frames inFrame is 0 and no limit applies.
                if (shared->inFrame && nowNs() - shared->sinceNs > limit) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    failure = "hang: the frame ran longer than " + std::to_string(o.hangMs) + " ms";
                    break;
                }
                usleep(5000);
            }
            if (!failure.empty()) {
                std::printf("soak: FAILED start %s seed %u at frame %d: %s\n"
                            "  reproduce: replay --program %s %s\n",
                            start.name, seed, shared->frame, failure.c_str(), kNomProgramme,
                            path.c_str());
                return 1;
            }
            // The frame count restarts when play begins, so the last value written covers the
            // replay's own frames and not the taps that led into play.
            int ran = shared->framesDone;
            std::remove(path.c_str());
            // If the game quits after 1200 of 5000 frames, the next part asks for the remaining
            // 3800.
            done += ran;
            total += ran;
            if (!shared->ended) break; // all of its frames ran
            if (ran == 0) done++;      // never stall on a run that ends at once
        }
        std::printf("soak: start %s: %d frames\n", start.name, done);
        std::fflush(stdout);
    }
    std::printf("soak: passed, %lld frames from %d starts, seed %u\n", total, starts, o.seed);
    munmap(shared, sizeof(Shared));
    return 0;
}
