#include "ReplayProgram.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Texte.h"

#include <cstdio>

// The title, a new game, and a new hero standing in zone 29 and in zones of
// each kind, where a door or a way out lands him: outdoors (with the villages
// of zones 3 and 7), dungeons (the zone-26 maze among them), caves and houses.
const std::vector<SoakStart>& soakStarts() {
    static const std::vector<SoakStart> starts = {
        {"title", "title"},
        {"newgame", "newgame"},
        {"zone29", "place 29 152 680"},
        {"outdoor1", "place 1 472 208"},
        {"village3", "place 3 1152 248"},
        {"outdoor5", "place 5 344 208"},
        {"village7", "place 7 312 408"},
        {"outdoor14", "place 14 960 544"},
        {"dungeon15", "place 15 792 920"},
        {"dungeon19", "place 19 792 1160"},
        {"dungeon23", "place 23 152 1160"},
        {"dungeon26", "place 26 1112 1640"},
        {"dungeon28", "place 28 792 2360"},
        {"cave30", "place 30 152 200"},
        {"cave40", "place 40 152 120"},
        {"cave41", "place 41 152 440"},
        {"house46", "place 46 152 200"},
        {"house48", "place 48 472 200"},
        {"house53", "place 53 152 440"},
    };
    return starts;
}

// No kits: placed heroes start as a new game makes them.
bool equipHero(const std::string& kit, Joueur&) {
    return kit.empty();
}

// The money, the magic, and which text is open (0 for none).
std::string programFields(const GameObjects& g) {
    Joueur* j = g.jeu->getJoueur();
    char s[96];
    std::snprintf(s, sizeof s, "money %d magic %d/%d text id %d", j->getRubis(), j->getMagie(),
                  j->getMagieMax(), g.jeu->getText() ? g.jeu->getTexte()->getId() : 0);
    return s;
}
