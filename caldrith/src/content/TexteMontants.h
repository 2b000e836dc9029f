#ifndef CALDRITH_TEXTEMONTANTS_H
#define CALDRITH_TEXTEMONTANTS_H

// caldrith's prices: its table of montants().
#include "Montants.h"

#endif
