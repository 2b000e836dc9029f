#ifndef PROGRAMME_H
#define PROGRAMME_H

// What the shared engine needs to know of this program: its constants. Its
// tables are defined in content/*Tables.cpp.

// The window.
constexpr const char* kTitreFenetre = "Aurelin";
constexpr const char* kIconeFenetre = "data/images/logos/flute.ico";

// A new list node's number: tidemere gives it the number of the node it is
// appended through + 1 (every node of a list built on its head is 1); brenmoor
// and caldrith give it the last node's number + 1 (1, 2, 3, ...).
constexpr bool kNumeroteDepuisDernier = false;

#endif
