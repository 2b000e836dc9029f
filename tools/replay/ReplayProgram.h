#ifndef TOOLS_REPLAY_REPLAYPROGRAM_H
#define TOOLS_REPLAY_REPLAYPROGRAM_H

#include <string>
#include <vector>

struct GameObjects;
class Joueur;

// What the driver asks of the program it is built for. Each program answers in
// its own folder beside this file (<program>/ReplayProgram.cpp); the run
// folder comes from the build and the slot files from the program's Joueur.

// A start point of the soak: its name and its replay start line.
struct SoakStart {
    const char* name;
    const char* start;
};
const std::vector<SoakStart>& soakStarts();

// Gives a placed hero what the named kit holds (items, ammunition, keys...);
// "" gives nothing. False when the program has no kit of that name.
bool equipHero(const std::string& kit, Joueur& hero);

// The digest's fields that only this program has, between the hero's life and
// the story's progress.
std::string programFields(const GameObjects& g);

#endif
