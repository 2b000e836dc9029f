// What the placer asks of the enemy kinds. Stand-ins until the kinds' table
// lands: the crowd's own box for every kind, and every kind beatable.
#include "PopulationKit.h"

bool boiteDeKind(int, int&, int&) {
    return false;
}

bool kindBlessable(int) {
    return true;
}
