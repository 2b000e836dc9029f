#include "ReplayProgram.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Texte.h"

#include <cstdio>

// The title, a new game, a new hero at home (zone 21, where a new game
// starts), and in zones of each kind where a door or a way out lands him:
// outdoors (with the villages of zones 5 and 8), dungeons, caves (the fairy
// cave of zone 25 among them) and houses (the chest game of zone 39 among them).
const std::vector<SoakStart>& soakStarts() {
    static const std::vector<SoakStart> starts = {
        {"title", "title"},
        {"newgame", "newgame"},
        {"zone21", "place 21 86 24"},
        {"outdoor1", "place 1 472 584"},
        {"outdoor4", "place 4 432 40"},
        {"village5", "place 5 1944 232"},
        {"village8", "place 8 328 472"},
        {"outdoor9", "place 9 1032 424"},
        {"dungeon12", "place 12 152 1160"},
        {"dungeon14", "place 14 1432 1880"},
        {"dungeon17", "place 17 1112 2360"},
        {"dungeon20", "place 20 792 920"},
        {"cave22", "place 22 792 440"},
        {"cave23", "place 23 152 200"},
        {"cave25", "place 25 152 200"},
        {"house30", "place 30 152 440"},
        {"house32", "place 32 472 200"},
        {"house39", "place 39 152 200"},
    };
    return starts;
}

// The money, bombs and arrows, the item chosen in the pause menu, the magic,
// and which text is open (0 for none).
std::string programFields(const GameObjects& g) {
    Joueur* j = g.jeu->getJoueur();
    char s[128];
    std::snprintf(s, sizeof s, "money %d bombs %d arrows %d item %d magic %d/%d text id %d",
                  j->getRubis(), j->getBombe(), j->getFleche(), j->getObjet(), j->getMagie(),
                  j->getMagieMax(),
                  g.jeu->getText() ? g.jeu->getTexte()->getId() : 0);
    return s;
}
