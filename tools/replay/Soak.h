#ifndef TOOLS_REPLAY_SOAK_H
#define TOOLS_REPLAY_SOAK_H

#include <string>

struct SoakOptions {
    std::string runDir;
    int frames = 2000; // per start point
    unsigned seed = 0;
    std::string starts; // comma-separated start names; empty for all
    std::string outDir; // where a failing run's replay is kept
    int hangMs = 1000;
};

// Random key states held for random runs of frames from every start point, each
// run in a child process watched for crashes, sanitizer reports and hangs.
// 0 when every start ran its frames, 1 on the first failure (its seed, frame
// and the replay that reproduces it are printed).
int runSoak(const SoakOptions& o);

#endif
