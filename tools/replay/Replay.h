#ifndef TOOLS_REPLAY_REPLAY_H
#define TOOLS_REPLAY_REPLAY_H

#include <SDL.h>
#include <string>
#include <vector>

// A recorded run of key states: one line per run of frames with the keys held,
// for example "30 Right Shift". Header lines name the start point, the seed of
// the game's random draws and how often a digest is printed.
struct Replay {
    struct Run {
        int frames = 0;
        std::vector<SDLKey> keys;
    };
    // title (the program's start), newgame, slot <file> (relative to the
    // replay), or place <zone> <x> <y> [kit <name>] (a new hero standing
    // there, holding what the program's kit of that name gives him).
    std::string start = "title";
    std::string slot;
    int zone = 0, x = 0, y = 0;
    std::string kit;
    unsigned seed = 1;
    int every = 50;
    std::vector<Run> runs;

    int totalFrames() const;
    // The text form, which parse reads back.
    std::string text() const;
};

// Reads a replay; false with a message naming the line when it does not parse.
bool parseReplay(const std::string& text, Replay& out, std::string& error);

// The key names a replay uses ("Up", "Return", "Shift", "z", "7", ...).
bool keyFromName(const std::string& name, SDLKey& key);
std::string keyName(SDLKey key);
// The keys the game reads, for random runs.
const std::vector<SDLKey>& gameKeys();

#endif
