// Writes brenmoor's placeholder data set: gendata_brenmoor <data folder>.
#include "BrenmoorData.h"

int main(int argc, char** argv) {
    return runGenerator(kBrenmoor, argc, argv);
}
