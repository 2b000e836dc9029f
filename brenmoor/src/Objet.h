#ifndef OBJET_H
#define OBJET_H

// A pickup, as brenmoor and caldrith share it; its kinds are this program's.
#include "ObjetRamasse.h"

#endif
