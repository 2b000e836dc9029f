// The rows of the places table.
#include "Lieux.h"

namespace {

// One-letter names for the two starting states keep the rows below short. F is what the helpers
// fill in when a row names no state, so an O in the table marks a place that starts open.
const Depart F = Depart::Ferme, O = Depart::Ouvert;

// Side of its wall a lock faces: the room the hero unlocks it from.
enum Cote { BAS = 0, HAUT = 1, GAUCHE = 2, DROITE = 3 };

// Base of the row helpers other than the two for rooms. It fills the first nine fields and leaves
// the last eleven at zero, because a single cell or door has no rectangle and no block of screens.
Lieu ligne(int zone, Role role, int x, int y, int kind, int g, int i, Depart d, int contenu) {
    // The values are matched to the fields of Lieu by position alone. A field added or moved in
    // the struct must be followed here and in both room helpers, or numbers land in the wrong
    // field with no error, since nearly all of them are integers.
    return Lieu{zone, role, x, y, kind, g, i, d, contenu, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}
// A door or passage at its anchor, opened by flag (g, i).
Lieu porte(int zone, Role role, int tx, int ty, int kind, int g, int i, Depart d = F) {
    // The contenu field stays 0, as a door has no lock side or text to store. Rows that pass -1,
    // -1 name no flag, so their position is what tells them apart: zone 46 has several such
    // PorteSalle doors, some starting O and some F.
    return ligne(zone, role, tx, ty, kind, g, i, d, 0);
}
// A key or boss door; the lock faces the room on side c.
Lieu serrure(int zone, Role role, int tx, int ty, int kind, int g, int i, Cote c) {
    // The side travels in contenu, the field a chest uses for its text, so a reader must check the
    // role before using it. For example, the zone 46 door at (100, 36) has GAUCHE and stores 2.
    // BAS stores 0, the same value an ordinary door has there. The cracked walls of the other
    // table use the same four numbers, so both enums must stay equal.
    return ligne(zone, role, tx, ty, kind, g, i, F, c);
}
// A chest holding a found-item text; kind tells what keeps it: 0 to 2 the key
// state of the dungeon, 3 the flag (g, i), 4 a treasure item i.
Lieu coffre(int zone, int cx, int cy, int contenu, int kind, int g = -1, int i = -1) {
    // Mind the order: the text comes before the kind. The row (46, 90, 52, 945, 3, 0, 17) holds
    // text 945 and is kept by flag (0, 17), while (46, 190, 52, 947, 4, -1, 0) is kept by treasure
    // item 0, with -1 as its group. For kinds 0 to 2 the pair may be left out and is then -1, -1.
    return ligne(zone, Role::Coffre, cx, cy, kind, g, i, F, contenu);
}
// A switch is tied to its door only by having the same zone and flag. The zone 46 switch at (166,
// 34) and the PorteInter at (169, 30) both carry (0, 1), so lieuParDrapeau finds either one from
// the flag, depending on the role asked for. Changing one row's flag means changing the other's.
Lieu inter(int zone, int cx, int cy, int g, int i) {
    return ligne(zone, Role::Interrupteur, cx, cy, 0, g, i, F, 0);
}
// Torches may share a flag: the four of zone 50 all carry (4, 38), whereas two in zone 48 have (2,
// 31) and (2, 32) of their own. Code that needs the whole group has to walk lieuxDe, since a
// search by flag stops at the first.
Lieu torche(int zone, int cx, int cy, int g, int i) {
    return ligne(zone, Role::Torche, cx, cy, 0, g, i, F, 0);
}
// For places that have no flag: the pair is fixed at -1, -1, so one of these can be singled out
// only by its position. The meaning of kind depends on the role, and a run of cells takes one row
// per cell.
Lieu cellule(int zone, Role role, int cx, int cy, int kind = 0, Depart d = F) {
    return ligne(zone, role, cx, cy, kind, -1, -1, d, 0);
}
// A merged room: the block of screens c0..c1, r0..r1, as its whole rectangle.
Lieu salle(int zone, int c0, int c1, int r0, int r1) {
    // Both ends of the block are included, hence the + 1 on the right and bottom edges. Columns 9
    // to 11 and rows 1 to 3 give left 2880, top 240, right 3840 and bottom 960. The arguments come
    // as column pair then row pair, but the struct stores the first corner, then the last.
    // Position is left at (0, 0), so lieuEn can't tell rooms apart.
    return Lieu{zone, Role::Salle, 0, 0, 0, -1, -1, F, 0, 0, 0, 0,
                c0 * 320, r0 * 240, (c1 + 1) * 320, (r1 + 1) * 240, c0, r0, c1, r1};
}
// A merged room whose rectangle is off the screen grid.
Lieu salleEn(int zone, int c0, int c1, int r0, int r1, int l, int r, int t, int b) {
    // The edges are passed as left, right, top, bottom but stored as left, top, right, bottom. The
    // block still records the screens touched: in zone 49, columns 9 to 10 would span 2880 to
    // 3520, while the room itself runs from 3040 to 3360, one screen wide and centred across the
    // two.
    return Lieu{zone, Role::Salle, 0, 0, 0, -1, -1, F, 0, 0, 0, 0, l, t, r, b, c0, r0, c1, r1};
}

// The merged blocks that zones 56, 57 and 155 share.
#define SALLES_56(z)                                                                           \
    salle(z, 0, 1, 0, 0), salle(z, 6, 6, 0, 1), salle(z, 0, 1, 1, 1), salle(z, 0, 1, 2, 3),   \
        salle(z, 3, 3, 2, 3), salle(z, 5, 6, 3, 3), salle(z, 0, 0, 4, 5), salle(z, 6, 6, 4, 5), \
        salle(z, 0, 1, 6, 6)

// Rows are grouped for reading, but their order counts wherever several match one search, because
// the first wins. The room macro expands to nine rows separated by commas, which is why it can
// stand inside this list.
const Lieu LIEUX[] = {
    // ---- Merged rooms ----
    salle(63, 0, 2, 0, 0), salle(78, 0, 2, 0, 0), salle(78, 3, 5, 0, 0), salle(80, 0, 0, 0, 1),
    salle(136, 0, 0, 0, 1), salle(102, 0, 1, 0, 0), salle(144, 0, 1, 0, 0),
    salle(46, 0, 0, 0, 1), salle(46, 2, 2, 0, 1), salle(46, 5, 6, 1, 2), salle(46, 9, 10, 1, 2),
    salle(46, 13, 14, 1, 2), salle(46, 1, 2, 3, 3), salle(46, 9, 10, 3, 3),
    salle(47, 12, 12, 0, 1), salle(47, 13, 14, 0, 1), salle(47, 12, 13, 2, 2),
    salle(47, 14, 15, 2, 3), salle(47, 14, 15, 4, 5), salle(47, 17, 17, 4, 5),
    salle(47, 6, 7, 5, 5),
    salle(48, 0, 1, 1, 1), salle(48, 8, 8, 1, 2), salle(48, 9, 11, 1, 3), salle(48, 12, 13, 1, 1),
    salle(48, 5, 6, 3, 3), salle(48, 12, 13, 3, 3), salle(48, 1, 2, 4, 4), salle(48, 8, 9, 4, 4),
    salle(49, 1, 2, 0, 1), salle(49, 5, 6, 0, 1), salleEn(49, 9, 10, 0, 0, 3040, 3360, 0, 240),
    salle(49, 11, 11, 0, 1), salle(49, 7, 8, 1, 2), salle(49, 9, 10, 1, 2), salle(49, 3, 4, 2, 3),
    salle(49, 11, 12, 2, 2), salle(49, 7, 8, 3, 4), salle(49, 9, 10, 3, 3),
    salle(49, 11, 12, 3, 3), salle(49, 1, 2, 4, 5), salle(49, 5, 6, 4, 5), salle(49, 9, 10, 5, 5),
    salle(50, 9, 10, 0, 1), salle(50, 14, 15, 0, 1), salle(50, 5, 7, 1, 1),
    salle(50, 10, 11, 3, 3), salle(50, 6, 6, 4, 5), salle(50, 9, 10, 5, 6),
    salle(50, 14, 15, 5, 6),
    salle(51, 9, 10, 0, 1), salle(51, 14, 15, 0, 1), salleEn(51, 11, 13, 1, 2, 3680, 4320, 240, 720),
    salle(51, 4, 4, 2, 3), salle(51, 8, 8, 2, 3), salle(51, 9, 10, 5, 6), salle(51, 14, 15, 5, 6),
    salle(52, 6, 6, 4, 5),
    salle(53, 1, 2, 1, 2), salle(53, 5, 6, 1, 2), salle(53, 9, 10, 1, 2), salle(53, 1, 2, 5, 6),
    salle(53, 5, 6, 5, 6),
    salle(54, 6, 6, 0, 1), salleEn(54, 9, 10, 0, 0, 3040, 3360, 0, 240), salle(54, 12, 12, 0, 1),
    salle(54, 1, 2, 1, 2), salleEn(54, 3, 4, 1, 1, 1120, 1440, 240, 480), salle(54, 7, 7, 1, 2),
    salleEn(54, 9, 10, 1, 1, 3040, 3360, 240, 480), salle(54, 3, 4, 2, 3), salle(54, 9, 10, 2, 3),
    salle(54, 1, 2, 4, 5), salle(54, 5, 6, 4, 5), salle(54, 7, 8, 4, 5),
    salle(55, 0, 1, 0, 1), salle(55, 5, 6, 0, 1), salle(55, 2, 4, 1, 3), salle(55, 0, 1, 3, 4),
    salle(55, 5, 6, 3, 4), salle(55, 0, 0, 6, 7), salle(55, 2, 4, 6, 8), salle(55, 6, 6, 6, 7),
    salle(55, 0, 1, 10, 11), salle(55, 5, 6, 10, 11), salle(55, 2, 4, 11, 13),
    salle(55, 0, 1, 13, 14), salle(55, 5, 6, 13, 14),
    SALLES_56(56), salle(56, 7, 7, 1, 2), salle(56, 9, 9, 1, 2),
    // The castle's map ends before column 9, so zone 56's block there has no room in it.
    SALLES_56(57), salle(57, 7, 7, 1, 2), salle(57, 5, 6, 10, 10),
    salle(57, 6, 7, 11, 11), salle(57, 0, 1, 15, 15),
    salle(58, 0, 0, 0, 1), salle(58, 3, 3, 4, 5), salle(58, 0, 1, 6, 6), salle(58, 4, 5, 6, 6),
    salle(59, 1, 2, 0, 0), salle(59, 5, 6, 0, 0), salle(59, 9, 10, 0, 0), salle(59, 13, 14, 0, 0),
    salle(59, 0, 0, 1, 2), salle(59, 1, 2, 1, 2), salle(59, 3, 3, 1, 2), salle(59, 4, 4, 1, 2),
    salle(59, 5, 6, 1, 2), salle(59, 7, 7, 1, 2), salle(59, 8, 8, 1, 2), salle(59, 9, 10, 1, 2),
    salle(59, 11, 11, 1, 2), salle(59, 12, 12, 1, 2),
    salleEn(59, 13, 14, 1, 1, 4320, 4640, 240, 480), salle(59, 15, 15, 1, 2),
    salleEn(59, 13, 14, 2, 2, 4320, 4640, 480, 720), salle(59, 2, 3, 3, 3), salle(59, 6, 7, 3, 3),
    salle(59, 8, 9, 3, 3), salle(59, 10, 11, 3, 3), salle(59, 13, 14, 3, 3),
    salle(60, 4, 5, 0, 0), salle(60, 1, 2, 1, 2), salle(60, 4, 5, 2, 3), salle(60, 6, 6, 2, 3),
    salle(60, 1, 2, 4, 4), salle(60, 3, 3, 6, 7), salle(60, 4, 5, 6, 7), salle(60, 1, 2, 7, 8),
    salle(60, 4, 5, 8, 8), salle(60, 1, 2, 9, 9),
    salle(68, 1, 2, 0, 1), salle(68, 0, 0, 1, 2), salle(68, 4, 4, 1, 2),
    salleEn(68, 1, 2, 2, 2, 480, 800, 480, 720),
    salle(150, 1, 1, 1, 2), salle(150, 4, 4, 1, 2),
    salle(151, 1, 1, 1, 2), salle(152, 1, 1, 1, 2), salle(153, 1, 1, 1, 2),
    SALLES_56(155),

    // ---- Dungeon 46 ----
    serrure(46, Role::PorteBoss, 349, 15, 0, 0, 0, BAS),
    porte(46, Role::PorteInter, 169, 30, 0, 0, 1), inter(46, 166, 34, 0, 1),
    porte(46, Role::PorteInter, 189, 15, 0, 0, 2), inter(46, 186, 10, 0, 2),
    porte(46, Role::PorteInter, 300, 36, 1, 0, 3), inter(46, 305, 40, 0, 3),
    porte(46, Role::PorteInter, 300, 21, 1, 0, 4), inter(46, 305, 25, 0, 4),
    porte(46, Role::PorteInter, 29, 30, 0, 0, 5), inter(46, 26, 33, 0, 5),
    porte(46, Role::PorteInter, 29, 45, 0, 0, 6), inter(46, 26, 41, 0, 6),
    porte(46, Role::PorteInter, 69, 45, 0, 0, 7), inter(46, 66, 41, 0, 7),
    porte(46, Role::PorteInter, 69, 15, 0, 0, 8), inter(46, 66, 10, 0, 8),
    porte(46, Role::PorteInter, 100, 21, 1, 0, 9), inter(46, 104, 20, 0, 9),
    porte(46, Role::PorteInter, 109, 45, 0, 0, 10), inter(46, 106, 40, 0, 10),
    porte(46, Role::PorteInter, 140, 6, 1, 0, 11), inter(46, 126, 8, 0, 11),
    serrure(46, Role::PorteCle, 89, 30, 0, 0, 12, BAS),
    serrure(46, Role::PorteCle, 100, 36, 1, 0, 13, GAUCHE),
    serrure(46, Role::PorteCle, 129, 15, 0, 0, 14, HAUT),
    serrure(46, Role::PorteCle, 220, 6, 1, 0, 15, GAUCHE),
    serrure(46, Role::PorteCle, 300, 6, 1, 0, 16, GAUCHE),
    porte(46, Role::PorteSalle, 9, 30, 0, -1, -1, O),
    porte(46, Role::Passage, 20, 36, 1, 0, 22),
    porte(46, Role::PorteSalle, 129, 45, 0, -1, -1), porte(46, Role::PorteSalle, 180, 51, 1, -1, -1),
    porte(46, Role::PorteSalle, 320, 6, 1, -1, -1), porte(46, Role::PorteSalle, 20, 6, 1, -1, -1),
    coffre(46, 30, 7, 942, 0), coffre(46, 250, 7, 943, 1), coffre(46, 270, 52, 944, 2),
    coffre(46, 90, 52, 945, 3, 0, 17), coffre(46, 150, 22, 945, 3, 0, 18),
    coffre(46, 210, 37, 945, 3, 0, 19), coffre(46, 330, 37, 945, 3, 0, 20),
    coffre(46, 190, 52, 947, 4, -1, 0),
    cellule(46, Role::Soulevable, 120, 17, 30), cellule(46, Role::Soulevable, 121, 17, 30),
    cellule(46, Role::Soulevable, 122, 17, 30), cellule(46, Role::Soulevable, 295, 28, 30),
    cellule(46, Role::Soulevable, 295, 29, 30), cellule(46, Role::Soulevable, 295, 30, 30),
    cellule(46, Role::Soulevable, 295, 31, 30),
    cellule(46, Role::Teleporteur, 349, 7, 0, F),

    // ---- Places the other dungeons fix ----
    coffre(48, 36, 33, 942, 0, 2, 16),
    cellule(48, Role::Teleporteur, 9, 32, 0, F), cellule(48, Role::Teleporteur, 289, 40, 0, O),
    torche(48, 37, 50, 2, 31), torche(48, 37, 54, 2, 32),
    torche(48, 68, 17, 2, 22), torche(48, 71, 17, 2, 22),
    coffre(50, 84, 49, 945, 3, 4, 6),
    torche(50, 162, 47, 4, 38), torche(50, 162, 57, 4, 38), torche(50, 177, 47, 4, 38),
    torche(50, 177, 57, 4, 38),
    porte(51, Role::Passage, 89, 60, 0, -1, -1), porte(51, Role::Passage, 169, 60, 0, -1, -1),
    ligne(51, Role::Etoile, 130, 22, 0, 5, 7, F, 0),
    cellule(52, Role::Soulevable, 265, 6, 3997), cellule(52, Role::Soulevable, 265, 7, 3997),
    cellule(52, Role::Soulevable, 265, 8, 3997),
    torche(54, 80, 45, 8, 24), torche(54, 182, 50, 8, 41), torche(54, 182, 54, 8, 41),
    torche(55, 47, 57, 9, 23),
    ligne(55, Role::Etoile, 69, 42, 0, -1, -1, F, 0), ligne(55, Role::Etoile, 70, 42, 0, -1, -1, F, 0),
    porte(55, Role::Passage, 68, 43, 9, -1, -1), cellule(55, Role::Teleporteur, 65, 38, 0, F),
    porte(57, Role::Passage, 100, 171, 1, -1, -1), porte(57, Role::Passage, 109, 165, 4, -1, -1),
    coffre(57, 110, 171, 1080, 4, -1, 13), porte(57, Role::Passage, 149, 15, 0, -1, -1),
    ligne(57, Role::PorteMaison, 5, 233, 0, 11, 5, F, 0),
    ligne(57, Role::PorteMaison, 72, 233, 0, 11, 6, F, 0),
    cellule(140, Role::Soulevable, 34, 4, 30), cellule(140, Role::Soulevable, 34, 5, 30),
    cellule(140, Role::Soulevable, 34, 6, 30), cellule(140, Role::Soulevable, 34, 7, 30),
    cellule(154, Role::Soulevable, 4, 19, 30), cellule(154, Role::Soulevable, 5, 19, 30),
    cellule(155, Role::Soulevable, 47, 92, 31), cellule(155, Role::Soulevable, 144, 34, 31),
    cellule(155, Role::Soulevable, 145, 34, 31), cellule(155, Role::Soulevable, 146, 34, 31),

    // ---- Two-state blocks ----
    cellule(24, Role::BlocCouleur, 17, 31, 1, O), cellule(24, Role::BlocCouleur, 17, 32, 1, O),
    cellule(24, Role::BlocCouleur, 17, 33, 1, O), cellule(24, Role::BlocCouleur, 17, 34, 1, O),
    cellule(24, Role::BlocCouleur, 17, 35, 1, O),
    cellule(62, Role::BlocCouleur, 8, 5, 1, O), cellule(62, Role::BlocCouleur, 9, 5, 1, O),
    cellule(62, Role::BlocCouleur, 10, 5, 1, O), cellule(62, Role::BlocCouleur, 11, 5, 1, O),
    cellule(62, Role::BlocCouleur, 12, 5, 1, O),
    cellule(62, Role::BlocCouleur, 7, 11, 0, F), cellule(62, Role::BlocCouleur, 8, 11, 0, F),
    cellule(62, Role::BlocCouleur, 9, 11, 0, F), cellule(62, Role::BlocCouleur, 10, 11, 0, F),
    cellule(62, Role::BlocCouleur, 11, 11, 0, F), cellule(62, Role::BlocCouleur, 12, 11, 0, F),
    cellule(62, Role::BlocCouleur, 7, 12, 0, F), cellule(62, Role::BlocCouleur, 12, 12, 0, F),
    cellule(68, Role::Aiguillage, 41, 9, 0, O),
    cellule(154, Role::Grille, 54, 8, 0, O), cellule(154, Role::Grille, 54, 23, 0, O),
};

} // namespace

// Builds the full table on the first call and hands out the same one afterwards. The row arrays
// are filled through ordinary function calls, so the first call belongs after static
// initialisation: made from another file's static initialiser, it could copy rows that are not
// filled yet and keep them for the whole run.
const std::vector<Lieu>& lieux() {
    // The dungeon rows are appended to a local copy before the constant vector is set, so they
    // follow the rows above in every search. Nothing is added later, which keeps pointers to its
    // elements valid until the program exits.
    static const std::vector<Lieu> v = [] { std::vector<Lieu> t(std::begin(LIEUX), std::end(LIEUX)); ajouteLieuxDonjons(t); return t; }();
    return v;
}

// Gives the zone's rows in table order, or an empty vector for a zone with none. The caller owns
// the vector but not the rows, which belong to the shared table. Each call scans the whole table
// and allocates a new list.
std::vector<const Lieu*> lieuxDe(int zone) {
    std::vector<const Lieu*> v;
    // The loop variable has to be a reference: the address taken below would otherwise be that of
    // a copy that dies with the iteration.
    for (const Lieu& l : lieux())
        if (l.zone == zone) v.push_back(&l);
    return v;
}

// Finds a place from the flag it answers to; zone and role must match as well, since a door and
// its switch share a flag. With duplicates the earliest row is returned: (50, Torche, 4, 38) gives
// the torch at (162, 47) and not the other three. Asking for -1, -1 just returns the first row of
// that role without a flag.
const Lieu* lieuParDrapeau(int zone, Role role, int groupe, int indice) {
    for (const Lieu& l : lieux())
        if (l.zone == zone && l.role == role && l.groupe == groupe && l.indice == indice) return &l;
    // Not every flag has a row, so callers must be ready for null.
    return nullptr;
}

// Matches the exact anchor or cell written in the row, not the area the place covers, so a
// neighbouring cell finds nothing. This is the search for places without a flag: in zone 46 the
// PorteSalle at (249, 30) starts open and the one at (249, 15) closed, and only the position
// separates them.
const Lieu* lieuEn(int zone, Role role, int x, int y) {
    for (const Lieu& l : lieux())
        if (l.zone == zone && l.role == role && l.x == x && l.y == y) return &l;
    return nullptr;
}
