#include "ReplayProgram.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"

#include <cstdio>

// The title, a new game, and a new hero standing in each kind of place:
// outdoor zones of the three eras, a cave, a house, and every dungeon, each
// with its own crowd and room rules (at its entrance where it has one).
const std::vector<SoakStart>& soakStarts() {
    static const std::vector<SoakStart> starts = {
        {"title", "title"},
        {"newgame", "newgame"},
        {"outdoor0", "place 9 1120 480"},
        {"outdoor1", "place 24 1120 480"},
        {"outdoor2", "place 39 1120 480"},
        {"cave", "place 62 152 112"},
        {"house", "place 80 152 112"},
        {"dungeon", "place 46 152 112"},
        {"dungeon47", "place 47 1752 680"},
        {"dungeon48", "place 48 1112 1160"},
        {"dungeon49", "place 49 152 680"},
        {"dungeon50", "place 50 152 112"},
        {"dungeon51", "place 51 152 112"},
        {"dungeon52", "place 52 152 112"},
        {"dungeon53", "place 53 472 920"},
        {"dungeon54", "place 54 152 680"},
        {"dungeon55", "place 55 1112 3560"},
        {"dungeon56", "place 56 152 112"},
        {"dungeon57", "place 57 152 112"},
        {"dungeon58", "place 58 1112 1640"},
        {"dungeon59", "place 59 1752 920"},
        {"dungeon60", "place 60 152 112"},
    };
    return starts;
}

// No kits: placed heroes start as a new game makes them.
bool equipHero(const std::string& kit, Joueur&) {
    return kit.empty();
}

// The three purses.
std::string programFields(const GameObjects& g) {
    Joueur* j = g.jeu->getJoueur();
    char s[64];
    std::snprintf(s, sizeof s, "purses %d %d %d", j->getRubis(), j->getPiece(), j->getMorkan());
    return s;
}
