#include "BenchProgram.h"

#include "Ennemi.h"
#include "Jeu.h"

// The open field, a forest, a zone drawn over a background, a cave, a house,
// a dungeon room and a boss room.
const std::vector<LieuNomme>& lieuxMesures() {
    static const std::vector<LieuNomme> lieux = {
        {"open_field", {0, 0, 0}},         {"forest", {6, 632, 712}},
        {"background", {53, 3032, 352}},   {"cave", {62, 152, 112}},
        {"interior", {80, 152, 112}},      {"dungeon_room", {55, 1112, 2512}},
        {"boss_room", {54, 3352, 352}},
    };
    return lieux;
}

int derniereZone() {
    return 155;
}

bool isDehors(int zone) {
    return zone >= 1 && zone < 46;
}

void entre(Jeu& jeu, const Lieu& l) {
    jeu.setNewZone(l.zone);
    jeu.setNewX(l.x);
    jeu.setNewY(l.y);
    jeu.setNewDir(-1);
    jeu.finZone();
}

bool isBoss(Ennemi& e) {
    return e.isBoss() != 0;
}
