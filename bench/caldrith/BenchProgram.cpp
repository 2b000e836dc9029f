#include "BenchProgram.h"

#include "Ennemi.h"

// The open field, the village of zone 8, the hero's home, a dungeon room, a
// cave, a fairy cave and a house. Its enemies have no kinds yet, so no boss.
const std::vector<LieuNomme>& lieuxMesures() {
    static const std::vector<LieuNomme> lieux = {
        {"open_field", {0, 0, 0}},         {"village", {8, 328, 472}},
        {"home", {21, 86, 24}},            {"dungeon_room", {12, 152, 1160}},
        {"cave", {22, 792, 440}},          {"fairy_cave", {25, 152, 200}},
        {"interior", {32, 472, 200}},
    };
    return lieux;
}

int derniereZone() {
    return 44;
}

bool isBoss(Ennemi&) {
    return false;
}
