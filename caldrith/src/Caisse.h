#ifndef CAISSE_H
#define CAISSE_H

// A pushable block, as brenmoor and caldrith share it.
#include "CaisseBloc.h"

#endif
