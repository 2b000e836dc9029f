// Places of the dungeons that their room events and corrections need.
#include "Lieux.h"

namespace {

const Depart F = Depart::Ferme, O = Depart::Ouvert;

Lieu place(int zone, Role role, int x, int y, int kind, int g, int i, Depart d, int contenu) {
    return Lieu{zone, role, x, y, kind, g, i, d, contenu, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

const Lieu DONJONS[] = {
    // Zone 46: the medallion room's doors.
    place(46, Role::PorteSalle, 249, 30, 0, -1, -1, O, 0),
    place(46, Role::PorteSalle, 249, 15, 0, -1, -1, F, 0),
    // Zone 60: the challenge hall's door.
    place(60, Role::PorteSalle, 69, 90, 0, -1, -1, O, 0),
};

} // namespace

void ajouteLieuxDonjons(std::vector<Lieu>& v) {
    v.insert(v.end(), std::begin(DONJONS), std::end(DONJONS));
}
