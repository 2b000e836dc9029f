#include "BenchProgram.h"

#include "Ennemi.h"

// The open field, a village, a dungeon room, a cave, a house and the boss
// room of zone 22.
const std::vector<LieuNomme>& lieuxMesures() {
    static const std::vector<LieuNomme> lieux = {
        {"open_field", {0, 0, 0}},         {"village", {3, 1152, 248}},
        {"dungeon_room", {15, 792, 920}},  {"cave", {30, 152, 200}},
        {"interior", {46, 152, 200}},      {"boss_room", {22, 1432, 352}},
    };
    return lieux;
}

int derniereZone() {
    return 71;
}

bool isBoss(Ennemi& e) {
    return e.isBoss();
}
