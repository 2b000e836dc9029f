#ifndef PROGRAMME_H
#define PROGRAMME_H

// What the shared engine needs to know of caldrith: its constants. Its
// tables are defined in content/*Tables.cpp.

// The program's name, and its run folder's below build/run.
constexpr const char* kNomProgramme = "caldrith";

// The window.
constexpr const char* kTitreFenetre = "Corrindel";
constexpr const char* kIconeFenetre = "data/images/logos/aethercrown.ico";

// A new list node is numbered after the chain's last node (tidemere: after the head).
constexpr bool kNumeroteDepuisDernier = true;

// The video mode is set after the window's title, icon and cursor (tidemere: before).
constexpr bool kModeAvantTitre = false;

#endif
