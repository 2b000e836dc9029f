#ifndef BRENMOOR_TEXTEMONTANTS_H
#define BRENMOOR_TEXTEMONTANTS_H

// brenmoor's prices: its table of montants().
#include "Montants.h"

#endif
