// Writes the placeholder data set of a program: gendata <program> <data folder>.
#include "DataSet.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gendata <program> <data folder>\n");
        return 2;
    }
    const Program* prog = findProgram(argv[1]);
    if (!prog) {
        std::fprintf(stderr, "gendata: unknown program %s\n", argv[1]);
        return 2;
    }
    try {
        return writeDataSet(*prog, argv[2]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gendata: %s\n", e.what());
        return 1;
    }
}
