// The command line every program's generator shares.
#include "DataSet.h"

#include <cstdio>
#include <exception>

// Turns the command line into an exit status: 2 for a wrong argument count, 1 when writeDataSet
// returns false or throws a std::exception, otherwise 0.
int runGenerator(const Program& prog, int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gendata_%s <data folder>\n", prog.name);
        return 2;
    }
    try {
        return writeDataSet(prog, argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gendata_%s: %s\n", prog.name, e.what());
        return 1;
    }
}
