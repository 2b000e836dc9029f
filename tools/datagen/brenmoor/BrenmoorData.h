#ifndef DATAGEN_BRENMOORDATA_H
#define DATAGEN_BRENMOORDATA_H

#include "DataSet.h"

// brenmoor's data set: its tables, read from its core.
extern const Program kBrenmoor;

// The grail of the window icon (BrenmoorIcon.cpp).
void drawGrailIcon(Raster& r);

#endif
