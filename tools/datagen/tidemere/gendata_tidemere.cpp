// Writes tidemere's placeholder data set: gendata_tidemere <data folder>.
#include "TidemereData.h"

int main(int argc, char** argv) {
    return runGenerator(kTidemere, argc, argv);
}
