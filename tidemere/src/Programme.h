#ifndef PROGRAMME_H
#define PROGRAMME_H

// What the shared engine needs to know of this program: its constants. Its
// tables are defined in content/*Tables.cpp.

// The window.
constexpr const char* kTitreFenetre = "Aurelin";
constexpr const char* kIconeFenetre = "data/images/logos/flute.ico";

#endif
