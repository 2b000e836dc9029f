#ifndef PNJ_H
#define PNJ_H

// A character, as brenmoor and caldrith share it; its kinds and story walks
// are this program's.
#include "PnjGenre.h"

#endif
