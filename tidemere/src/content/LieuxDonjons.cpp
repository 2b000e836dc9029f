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
    // Zone 47: the doors of its room events.
    place(47, Role::PorteSalle, 329, 45, 0, -1, -1, O, 0),
    place(47, Role::PorteSalle, 329, 60, 0, 1, 15, F, 0),
    place(47, Role::PorteSalle, 349, 45, 0, -1, -1, O, 0),
    place(47, Role::PorteSalle, 349, 30, 0, -1, -1, F, 0),
    place(47, Role::PorteSalle, 260, 81, 1, -1, -1, F, 0),
    place(47, Role::PorteSalle, 340, 6, 1, -1, -1, F, 0),
    place(47, Role::PorteSalle, 160, 21, 1, -1, -1, F, 0),
    place(47, Role::Torche, 170, 18, 0, 1, 10, F, 0), // the torch that opens it
    // Zone 48: the doors of its room events.
    place(48, Role::PorteSalle, 129, 45, 0, -1, -1, O, 0),
    place(48, Role::PorteSalle, 129, 30, 0, 2, 61, F, 0),
    place(48, Role::PorteSalle, 9, 45, 0, -1, -1, O, 0),
    place(48, Role::PorteSalle, 20, 51, 1, -1, -1, F, 0),
    place(48, Role::PorteSalle, 69, 30, 0, -1, -1, F, 0),
    place(48, Role::PorteSalle, 100, 36, 1, -1, -1, F, 0),
    place(48, Role::PorteSalle, 100, 6, 1, -1, -1, F, 0),
    place(48, Role::PorteSalle, 129, 15, 0, -1, -1, F, 0),
    place(48, Role::PorteSalle, 209, 15, 0, -1, -1, F, 0),
    place(48, Role::PorteSalle, 240, 51, 1, -1, -1, F, 0),
    place(48, Role::PorteSalle, 249, 45, 0, -1, -1, F, 0),
    // Zone 49: the doors of its room events.
    place(49, Role::PorteSalle, 89, 30, 0, -1, -1, O, 0),
    place(49, Role::PorteSalle, 89, 15, 0, 3, 27, F, 0),
    place(49, Role::PorteSalle, 189, 45, 0, -1, -1, O, 0),
    place(49, Role::PorteSalle, 189, 15, 0, -1, -1, F, 0),
    place(49, Role::PorteSalle, 149, 15, 0, -1, -1, F, 0),
    place(49, Role::PorteSalle, 100, 36, 1, -1, -1, F, 0),
    place(49, Role::PorteSalle, 220, 6, 1, -1, -1, F, 0),
    // The wise man's room, half a screen off the grid, open to the half room
    // beside it in the middle of its left wall.
    place(49, Role::Passage, 190, 6, 1, -1, -1, O, 0),
    // Zone 50: the doors of its room events.
    place(50, Role::PorteSalle, 169, 60, 0, -1, -1, O, 0),
    place(50, Role::PorteSalle, 169, 45, 0, 4, 38, F, 0),
    place(50, Role::PorteSalle, 249, 30, 0, -1, -1, O, 0),
    place(50, Role::PorteSalle, 249, 15, 0, -1, -1, F, 0),
    place(50, Role::PorteSalle, 109, 60, 0, -1, -1, F, 0),
    place(50, Role::PorteSalle, 220, 21, 1, -1, -1, F, 0),
    place(50, Role::PorteSalle, 29, 45, 0, -1, -1, F, 0),
    place(50, Role::PorteSalle, 220, 36, 1, -1, -1, F, 0),
    place(50, Role::PorteSalle, 229, 75, 0, -1, -1, F, 0),
    place(50, Role::PorteSalle, 269, 75, 0, -1, -1, F, 0),
    place(50, Role::PorteSalle, 189, 45, 0, -1, -1, F, 0),
    place(50, Role::PorteSalle, 309, 60, 0, -1, -1, F, 0),
    // Zone 51: the doors of its room events.
    place(51, Role::PorteSalle, 140, 36, 1, -1, -1, O, 0),
    place(51, Role::PorteSalle, 129, 30, 0, 5, 24, F, 0),
    place(51, Role::PorteSalle, 249, 45, 0, -1, -1, O, 0),
    place(51, Role::PorteSalle, 249, 15, 0, -1, -1, F, 0),
    place(51, Role::PorteSalle, 60, 36, 1, -1, -1, F, 0),
    place(51, Role::PorteSalle, 109, 45, 0, -1, -1, F, 0),
    // Zone 52: the doors of its room events.
    place(52, Role::PorteSalle, 249, 45, 0, -1, -1, O, 0),
    place(52, Role::PorteSalle, 249, 30, 0, -1, -1, F, 0),
    place(52, Role::PorteSalle, 80, 21, 1, -1, -1, F, 0),
    place(52, Role::PorteSalle, 169, 75, 0, -1, -1, F, 0),
    place(52, Role::PorteSalle, 149, 60, 0, 6, 16, F, 0),
    // Zone 53: the doors of its room events.
    place(53, Role::PorteSalle, 100, 21, 1, -1, -1, O, 0),
    place(53, Role::PorteSalle, 89, 30, 0, 7, 23, F, 0),
    place(53, Role::PorteSalle, 189, 15, 0, -1, -1, O, 0),
    place(53, Role::PorteSalle, 200, 6, 1, -1, -1, F, 0),
    place(53, Role::PorteSalle, 69, 45, 0, -1, -1, F, 0),
    // Zone 55: the doors of its room events.
    place(55, Role::PorteSalle, 60, 156, 1, -1, -1, O, 0),
    place(55, Role::PorteSalle, 80, 156, 1, 9, 16, F, 0),
    // Zone 56: the doors of its room events.
    place(56, Role::PorteSalle, 120, 96, 1, -1, -1, O, 0),
    place(56, Role::PorteSalle, 100, 96, 1, 10, 11, F, 0),
    place(56, Role::PorteSalle, 169, 30, 0, -1, -1, O, 0),
    place(56, Role::PorteSalle, 169, 15, 0, -1, -1, F, 0),
    place(56, Role::PorteSalle, 89, 30, 0, 10, 18, F, 0),
    // Zone 57: the doors of its room events.
    place(57, Role::PorteSalle, 49, 240, 0, -1, -1, O, 0),
    place(57, Role::PorteSalle, 80, 156, 1, 11, 8, F, 0),
    place(57, Role::PorteSalle, 89, 165, 0, 11, 9, F, 0),
    // Zone 58: the doors of its room events.
    place(58, Role::PorteSalle, 69, 45, 0, -1, -1, O, 0),
    place(58, Role::PorteSalle, 69, 30, 0, -1, -1, F, 0),
    // Zone 59: the boss room's door and its way on.
    place(59, Role::PorteSalle, 279, 45, 0, -1, -1, O, 0),
    place(59, Role::PorteSalle, 279, 30, 0, -1, -1, F, 0),
    // Zone 60: the challenge hall's door.
    place(60, Role::PorteSalle, 69, 90, 0, -1, -1, O, 0),
    // Zone 47: the appearing chests of the block rooms and the selector's four doors.
    place(47, Role::Apparition, 204, 37, 11, -1, -1, F, 945), // its key sets flag 11
    place(47, Role::Apparition, 334, 37, 13, -1, -1, F, 945), // and this one 13
    place(47, Role::Apparition, 323, 67, -1, -1, -1, F, 951),
    place(47, Role::PorteSalle, 280, 66, 1, -1, -1, O, 0),
    place(47, Role::PorteSalle, 309, 60, 0, -1, -1, O, 0),
    place(47, Role::PorteSalle, 280, 81, 1, -1, -1, O, 0),
    place(47, Role::PorteSalle, 320, 81, 1, -1, -1, O, 0),
    // Zone 48: the door the boss's heart opens, and the floor that the switches
    // of two big enemies' rooms appear on: the rooms' own door switches, drawn
    // over their rows.
    place(48, Role::PorteSalle, 289, 30, 0, -1, -1, F, 0),
    place(48, Role::Apparition, 184, 4, -1, -1, -1, F, 0),
    place(48, Role::Apparition, 44, 4, -1, -1, -1, F, 0),
    // Zone 50: the boss room's torches.
    place(50, Role::Torche, 243, 18, 0, -1, -1, F, 0),
    place(50, Role::Torche, 256, 18, 0, -1, -1, F, 0),
    place(50, Role::Torche, 243, 26, 0, -1, -1, F, 0),
    place(50, Role::Torche, 256, 26, 0, -1, -1, F, 0),
    // Zone 52: the guard room's door and the floor of the boss room.
    place(52, Role::PorteSalle, 129, 45, 0, 6, 22, F, 0),
    place(52, Role::Apparition, 249, 37, -1, -1, -1, F, 0),
    // Zone 53: the boss room's pad and the door two rooms of its last row share.
    place(53, Role::Teleporteur, 189, 82, 0, -1, -1, F, 0),
    place(53, Role::PorteSalle, 120, 111, 1, -1, -1, F, 0),
    // Zone 54: the guard room's far door, the block and torch doors and their
    // torches, lit where putting them out opens the way.
    place(54, Role::PorteSalle, 80, 6, 1, 8, 23, F, 0),
    place(54, Role::PorteSalle, 69, 30, 0, 8, 24, F, 0),
    place(54, Role::PorteSalle, 80, 81, 1, 8, 21, F, 0),
    place(54, Role::PorteSalle, 229, 45, 0, 8, 47, F, 0),
    place(54, Role::PorteSalle, 249, 45, 0, 8, 51, F, 0),
    place(54, Role::PorteSalle, 109, 60, 0, 8, 55, F, 0),
    place(54, Role::PorteSalle, 180, 51, 1, 8, 41, F, 0),
    place(54, Role::PorteSalle, 249, 75, 0, -1, -1, F, 0),
    place(54, Role::Torche, 64, 33, 0, -1, -1, O, 0),
    place(54, Role::Torche, 26, 18, 0, -1, -1, O, 0),
    place(54, Role::Torche, 30, 18, 0, -1, -1, O, 0),
    place(54, Role::Torche, 245, 5, 0, -1, -1, O, 0),
    place(54, Role::Torche, 254, 5, 0, -1, -1, O, 0),
    place(54, Role::Torche, 244, 33, 0, -1, -1, O, 0),
    place(54, Role::Torche, 255, 33, 0, -1, -1, O, 0),
    place(54, Role::Torche, 86, 9, 0, -1, -1, O, 0),
    place(54, Role::Torche, 93, 9, 0, -1, -1, O, 0),
    place(54, Role::Torche, 104, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 108, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 112, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 116, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 120, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 124, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 128, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 132, 64, 0, -1, -1, F, 0),
    place(54, Role::Torche, 104, 84, 0, -1, -1, F, 0),
    place(54, Role::Torche, 134, 84, 0, -1, -1, F, 0),
    // Zone 54: the boss room's door and its way on, in the middle of its walls.
    place(54, Role::PorteSalle, 199, 30, 0, -1, -1, O, 0),
    place(54, Role::PorteSalle, 199, 15, 0, -1, -1, F, 0),
    // Zone 55: the boss room's door and the torch doors, each opened once.
    place(55, Role::PorteSalle, 69, 60, 0, -1, -1, O, 0),
    place(55, Role::PorteSalle, 49, 15, 0, 9, 13, F, 0),
    place(55, Role::PorteSalle, 100, 21, 1, 9, 18, F, 0),
    place(55, Role::PorteSalle, 29, 105, 0, 9, 11, F, 0),
    place(55, Role::PorteSalle, 69, 90, 0, 9, 15, F, 0),
    place(55, Role::PorteSalle, 100, 126, 1, 9, 19, F, 0),
    place(55, Role::PorteSalle, 100, 156, 1, 9, 20, F, 0),
    place(55, Role::PorteSalle, 40, 201, 1, 9, 12, F, 0),
    // Zone 55: the cell that gives way once item 17 is owned.
    place(55, Role::Decor, 45, 170, 5869, -1, -1, F, 0),
    // Zone 56: the door a cleared room opens.
    place(56, Role::PorteSalle, 40, 51, 1, 10, 8, F, 0),
    // Zone 57: the doors before the last fights.
    place(57, Role::PorteSalle, 169, 30, 0, -1, -1, O, 0),
    place(57, Role::PorteSalle, 169, 15, 0, -1, -1, F, 0),
    // Zone 137: the duel room's doors.
    place(137, Role::PorteSalle, 9, 30, 0, -1, -1, O, 0),
    place(137, Role::PorteSalle, 9, 15, 0, -1, -1, F, 0),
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
