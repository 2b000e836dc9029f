/*
 * Ignores the command line and returns runProgram's result as exit status.
 */
#include "Shell.h"

int main(int, char**) {
    return runProgram();
}
