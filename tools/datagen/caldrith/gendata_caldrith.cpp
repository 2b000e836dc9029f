// Writes caldrith's placeholder data set: gendata_caldrith <data folder>.
#include "CaldrithData.h"

int main(int argc, char** argv) {
    return runGenerator(kCaldrith, argc, argv);
}
