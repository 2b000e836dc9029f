// Places of the dungeons that their room events and corrections need.
#include "Lieux.h"

namespace {

const Depart F = Depart::Ferme, O = Depart::Ouvert;

Lieu place(int zone, Role role, int x, int y, int kind, int g, int i, Depart d, int contenu) {
    return Lieu{zone, role, x, y, kind, g, i, d, contenu, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Side of its wall a cracked wall faces, as for a lock: the room it is blown from.
enum Cote { BAS = 0, HAUT = 1, GAUCHE = 2, DROITE = 3 };

// A cracked wall at the anchor of the passage a blast opens, setting (g, i).
Lieu mur(int zone, int tx, int ty, int kind, int g, int i, Cote c) {
    return place(zone, Role::MurBombe, tx, ty, kind, g, i, F, c);
}

const Lieu DONJONS[] = {
    // Zone 46: the medallion room's doors.
    place(46, Role::PorteSalle, 249, 30, 0, -1, -1, O, 0),
    place(46, Role::PorteSalle, 249, 15, 0, -1, -1, F, 0),
    // Zone 60: the challenge hall's door.
    place(60, Role::PorteSalle, 69, 90, 0, -1, -1, O, 0),
    // Cracked walls, each blown from the room its crack faces.
    mur(48, 29, 45, 4, 2, 7, BAS),
    mur(50, 40, 51, 3, 4, 5, DROITE),
    mur(50, 260, 21, 3, 4, 10, DROITE),
    mur(50, 89, 45, 4, 4, 11, BAS),
    mur(50, 269, 45, 4, 4, 12, BAS),
    mur(51, 49, 45, 4, 5, 23, BAS),
    mur(51, 60, 21, 3, 5, 26, DROITE),
    mur(55, 49, 90, 4, 9, 60, BAS),
    mur(58, 20, 36, 3, 12, 14, DROITE),
    mur(58, 100, 36, 3, 12, 15, DROITE),
    mur(69, 9, 15, 4, 15, 12, BAS),
    mur(155, 9, 60, 4, 15, 31, HAUT),
    mur(155, 9, 90, 4, 15, 32, HAUT),
    // Cracked blocks of the floor, at the top-left cell of the hole they leave;
    // zone 50's by the room and the stretch of it its flags tell apart.
    mur(50, 8, 36, 8, 4, 28, BAS),
    mur(50, 22, 36, 8, 4, 29, BAS),
    mur(50, 28, 36, 8, 4, 30, BAS),
    mur(50, 33, 36, 8, 4, 31, BAS),
    mur(50, 36, 36, 8, 4, 32, BAS),
    mur(50, 62, 52, 8, 4, 33, BAS),
    mur(50, 69, 52, 8, 4, 34, BAS),
    mur(50, 66, 47, 8, 4, 35, BAS),
    mur(50, 74, 54, 8, 4, 36, BAS),
    mur(50, 268, 66, 8, 4, 37, BAS),
    mur(53, 68, 6, 8, 7, 22, BAS),
    // The burnable block.
    place(54, Role::MurBrule, 8, 51, 8, 8, 54, F, 0),
};

} // namespace

void ajouteLieuxDonjons(std::vector<Lieu>& v) {
    v.insert(v.end(), std::begin(DONJONS), std::end(DONJONS));
}
