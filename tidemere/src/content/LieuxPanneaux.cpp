// The signs and steles of the outdoor zones and interiors: a sign tile at its
// cell, read from below, holding its text id.
#include "Lieux.h"

namespace {

const int SIGNE = 160; // the board on a post

Lieu panneau(int zone, int cx, int cy, int texte) {
    return Lieu{zone,  Role::Panneau,
                cx,    cy,
                SIGNE, -1,
                -1,    Depart::Ferme,
                texte, 0,
                0,     0,
                0,     0,
                0,     0,
                0,     0,
                0,     0};
}

const Lieu PANNEAUX[] = {
    // The first village and the way out of it.
    panneau(16, 12, 9, 5),
    panneau(16, 27, 9, 68),
    panneau(16, 12, 24, 6),
    panneau(16, 32, 20, 7),
    // The city of the three eras and the way to its castle.
    panneau(3, 28, 9, 69),
    panneau(18, 28, 9, 69),
    panneau(18, 36, 9, 71),
    panneau(33, 28, 9, 69),
    panneau(19, 12, 9, 186),
    panneau(19, 32, 9, 187),
    panneau(34, 12, 9, 190),
    panneau(35, 12, 9, 125),
    panneau(20, 12, 9, 195),
    panneau(20, 27, 9, 196),
    panneau(20, 32, 20, 197),
    panneau(21, 12, 9, 158),
    // The temples, villages and shops of era 1.
    panneau(24, 12, 9, 210),
    panneau(24, 27, 9, 211),
    panneau(24, 12, 24, 212),
    panneau(24, 32, 20, 213),
    panneau(25, 12, 9, 214),
    panneau(25, 27, 9, 227),
    panneau(10, 12, 9, 226),
    panneau(26, 12, 9, 248),
    panneau(26, 27, 9, 249),
    panneau(26, 12, 24, 256),
    panneau(26, 32, 20, 257),
    panneau(27, 12, 9, 263),
    panneau(28, 12, 9, 264),
    panneau(29, 12, 9, 285),
    panneau(29, 27, 9, 286),
    panneau(29, 12, 24, 287),
    panneau(45, 12, 9, 296),
    panneau(15, 12, 9, 305),
    // The abyss ruins' door in era 2, where the wise men's descendants live.
    panneau(41, 69, 41, 255),
    // The ancient stele by the portal: runes to the hero; touched with the
    // second sword, it opens the portal.
    panneau(64, 9, 5, 319),
    // The cart driver's notice at the mine's entrance.
    panneau(68, 25, 6, 338),
    // The goddesses' steles beside their shield and their tunic.
    panneau(58, 8, 33, 1317),
    panneau(59, 28, 48, 1322),
    // The steles that teach the three songs.
    panneau(151, 9, 5, 902),
    panneau(152, 9, 5, 902),
    panneau(153, 9, 5, 902),
};

} // namespace

void ajoutePanneaux(std::vector<Lieu>& v) {
    v.insert(v.end(), std::begin(PANNEAUX), std::end(PANNEAUX));
}
