// The rows of the map corrections: per zone, its chests, the kinds of the
// passages its flags open and the marks of its switches.
#include "MondeCorrections.h"
#include "MondeTables.h"

#include "Lieux.h"
#include "SalleDeCle.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"

#include <initializer_list>

namespace {

// Bit v of the mask stands for flag v, so flags must lie in 0 to 63. F({1, 3}) gives 2 + 8 = 10.
constexpr uint64_t F(std::initializer_list<int> l) {
    uint64_t m = 0;
    for (int v : l)
        m |= uint64_t(1) << v;
    return m;
}
// Both ends count: R(8, 11) sets bits 8, 9, 10 and 11. With a above b the mask is empty.
constexpr uint64_t R(int a, int b) {
    uint64_t m = 0;
    for (int v = a; v <= b; v++)
        m |= uint64_t(1) << v;
    return m;
}
// The passage kind for each of the five masks in a DONJONS row, by position. The positions are not
// the kinds: the third mask means kind 3 and the fifth kind 8.
constexpr int kSortes[5] = {0, 1, 3, 4, 8};

// Flag 0 sits in the first mask of each row and stands for the door tied to the boss room, which
// ouvertureDuDrapeau looks up apart from the others. A flag in none of the five masks, such as 22
// to 24 of zone 16, opens no passage; corrigeMap may still set a tile for it.
const CorrectionDonjon DONJONS[] = {
    {15, {F({0, 2, 5, 6, 7}), F({1, 3, 4}), 0, 0, 0}, F({5, 6, 7}), 0},
    {16,
     {F({0, 4, 6, 7, 8, 10, 11, 12, 16, 18, 19}), F({5, 9, 13, 14, 15, 17, 20, 21}), F({1, 3}),
      F({2}), 0},
     R(11, 24),
     F({9, 10})},
    {17,
     {F({0, 8, 9, 10, 11, 12, 15}), F({13, 14, 16}), F({2, 5}), F({1, 3, 6, 7}), F({4})},
     R(12, 16),
     0},
    {18,
     {F({0, 3, 6, 7, 13, 14, 15, 20, 22}), F({1, 2, 4, 5, 8, 12, 16, 17, 18, 19, 21}), 0,
      F({10, 11}), 0},
     R(12, 23),
     0},
    {19,
     {F({0, 2, 3, 4, 7, 9, 10, 11}), F({5, 6, 8, 12, 13}), F({1}), 0, 0},
     F({7}) | R(9, 13),
     F({8})},
    {20,
     {F({0, 15, 18, 21, 22, 25, 28}), F({16, 17, 19, 20, 23, 24, 26, 27}), R(29, 32), 0, 0},
     0,
     0},
    {21,
     {F({0, 1, 4, 6, 7, 8, 9, 11, 12, 16}), F({2, 3, 5, 10, 13, 14, 15, 17}), 0, 0, 0},
     R(1, 10),
     0},
    {22,
     {F({0, 4, 9, 10, 12, 13, 14}), F({5, 6, 7, 8, 11}), F({3}), F({1, 2}), 0},
     R(10, 13),
     F({14})},
    {23, {F({0, 6, 11, 14}), F({7, 8, 9, 10, 12, 13}), F({1, 2, 4, 5}), 0, F({3})}, R(6, 10), 0},
    {24,
     {F({0, 11, 12, 14, 15}), R(5, 10) | F({13, 16, 17, 18}), F({3}), F({4}), F({1, 2})},
     F({10, 11, 12}) | R(14, 18),
     F({13})},
    {25, {F({0, 5}) | R(7, 14), F({6}), F({1}), F({2, 3, 4}), 0}, F({10, 12, 13, 14}), F({11})},
    {26,
     {F({0, 2, 3, 4, 7, 8, 10, 11, 12, 14, 17, 18}), F({5, 6, 9, 13, 15, 16}), F({1}), 0, 0},
     R(2, 13),
     0},
    {27, {F({0, 5, 6, 8, 9}), F({4, 7, 10, 11}), 0, F({1, 2, 3}), 0}, R(8, 11), 0},
    {28, {F({0, 4}), F({1, 2, 3, 5, 6}), 0, 0, 0}, F({1, 2, 3}), 0},
};

// A dungeon's chests besides map, compass and boss key: its small-key chests
// (flags of its row) and its item chest.
struct CoffresDonjon {
    int zone;
    uint64_t cles;
    Quand quand;
    int quoi, niveau, contenu;
};
// A row with Q_JAMAIS gets no item chest at all, but coffresDe still places its map, compass, boss
// key and small-key chests. A key mask of 0, as in zone 16, gives no small-key chest.
const CoffresDonjon COFFRES_DONJONS[] = {
    {15, R(8, 11), Q_EPEE, 0, 0, 131},           {16, 0, Q_JAMAIS, 0, 0, 0},
    {17, R(17, 20), Q_OBJET, 8, 0, 147},         {18, R(24, 31), Q_JAMAIS, 0, 0, 0},
    {19, R(14, 18), Q_OBJET, 6, 0, 156},         {20, F({2}), Q_OBJET, 1, 0, 157},
    {21, R(18, 24), Q_OBJET, 7, 0, 165},         {22, R(15, 20), Q_DRAPEAU, 21, 0, kContenuTunique},
    {23, F({15, 17, 18}), Q_OBJET, 3, 0, 175},   {24, R(19, 23), Q_OBJET, 4, 0, 179},
    {25, R(15, 19), Q_BOUCLIER_PLUS, 2, 0, 180}, {26, R(19, 23), Q_DRAPEAU, 25, 0, kContenuTunique},
    {27, R(12, 15), Q_OBJET_NIVEAU, 0, 5, 194},  {28, F({7, 9}), Q_JAMAIS, 0, 0, 0},
};
// The map, compass and boss key chests take kContenuCarte + 0, 1 and 2, that is 132 to 134, so
// these three values must stay consecutive.
constexpr int kContenuCarte = 132, kContenuCle = 135;

// The chests outside the dungeons, and zone 26's boots.
struct CoffreFixe {
    int zone;
    Coffre c;
};
// These places are used as written, without the search for a free screen that the dungeon chests
// go through. The last field, true for zone 26 alone, makes corrigeMap write nothing once the
// chest counts as open.
const CoffreFixe COFFRES_FIXES[] = {
    {1, {1040, 304, Q_OBJET, 10, 0, 7, 0, false}},
    {26, {4864, 784, Q_OBJET, 10, 0, 7, -1, true}},
    {29, {144, 592, Q_BOUCLIER_PLUS, 0, 0, 225, -1, false}},
    {32, {144, 80, Q_OBJET, 13, 0, 229, -1, false}},
    {35, {144, 80, Q_OBJET, 5, 0, 230, -1, false}},
    {36, {144, 80, Q_OBJET, 14, 0, 231, -1, false}},
    {41, {144, 304, Q_BOUTEILLE, 2, 0, 46, -1, false}},
    {42, {144, 80, Q_OBJET_NIVEAU, 8, 2, 240, -1, false}},
    {53, {64, 32, Q_BOUTEILLE, 1, 0, 46, -1, false}},
};

// The second number is a flag in row 14 of the hero's chest flags, after rows 0 to 13 of the
// dungeons. The outdoor zones share that row, so a new wall needs a number that no other zone uses
// here.
const MurDehors MURS_DEHORS[] = {
    {2, 0, {14, 29, 1}},  {2, 1, {87, 35, 3}},  {3, 2, {10, 12, 0}},   {5, 3, {23, 70, 0}},
    {6, 4, {93, 31, 1}},  {8, 5, {21, 20, 1}},  {9, 6, {39, 86, 0}},   {10, 7, {24, 38, 1}},
    {14, 8, {16, 55, 1}}, {14, 9, {94, 34, 1}}, {14, 10, {94, 36, 4}},
};

const CleAuSol CLES_AU_SOL[] = {{256, 864, 1}, {368, 48, 3}, {2112, 624, 9}, {2192, 1392, 10}};

// A kind of -1 marks an absent passage. Code that walks the openings tests the kind before it uses
// the cell.
constexpr Ouvre RIEN{-1, -1, -1};

// A door of kind 0 or 1 on the wall line between two rooms; the places made
// up for a door split by the hero's x lie inside a room instead.
bool entreDeuxSalles(int zone, const Ouvre& p) {
    if (p.kind != 0 && p.kind != 1) return false;
    const bool v = p.kind == 1;
    if (v ? p.i % 20 != 0 : p.j % 15 != 0) return false;
    const int i = v ? p.i - 1 : p.i, j = v ? p.j : p.j - 1;
    const Salle* a = salleEn(zone, i / 20, j / 15);
    return !a || a != salleEn(zone, p.i / 20, p.j / 15);
}

// The door of zone 23 that the corrections open on every load.
constexpr Ouvre kOuverte23{169, 15, 0};
bool ouverteAuChargement(int zone, const Ouvre& p) {
    return zone == 23 && p.i == kOuverte23.i && p.j == kOuverte23.j && p.kind == kOuverte23.kind;
}

} // namespace

Table<MurDehors> mursDehors() {
    return tableOf(MURS_DEHORS);
}
Table<CleAuSol> clesAuSol() {
    return tableOf(CLES_AU_SOL);
}

const CorrectionDonjon* correctionDonjon(int zone) {
    for (const CorrectionDonjon& c : DONJONS)
        if (c.zone == zone) return &c;
    return nullptr;
}

// Callers mostly use the result as a yes or no, since each opening carries its own kind. The range
// test comes before the shift, which would be undefined for n outside 0 to 63. Flag 4 of zone 17
// is in the fifth mask and gives 8.
int sorteDuDrapeau(const CorrectionDonjon& c, int n) {
    for (int k = 0; k < 5; k++)
        if (n >= 0 && n < 64 && (c.parSorte[k] >> n & 1)) return kSortes[k];
    return -1;
}

namespace {

// The search covers 20 by 10 screens, or 6400 by 2400 pixels; a room starting beyond that is not
// found.
const int kColonnesMax = 20, kRangsMax = 10;

// Where a small key's chest stands: in the first screen of the room whose
// flag its key sets, on the side of the room the rule reads the hero from
// (he reads it standing just below), clear of the other chests and of the
// cells a room change puts back. False when no room sets that flag.
bool placeDeCle(int zone, int drapeau, const std::vector<Coffre>& pris, int& x, int& y) {
    SalleDeCle s;
    if (!salleDeCle(zone, drapeau, s)) return false;
    // One chest already in a screen rules out that whole screen. The hero opening the chest stands
    // 16 pixels below its top, so py + 16 is what must lie in the rule's vertical range, with 8
    // more pixels kept before its end.
    auto libre = [&](int px, int py) {
        for (const Coffre& c : pris)
            if (c.x / 320 == px / 320 && c.y / 240 == py / 240) return false;
        return !celluleRemise(zone, px / 16, py / 16) && px >= s.xMin && px + 16 <= s.xFin &&
               py + 16 >= s.yMin && py + 24 < s.yFin;
    };
    for (int r = 0; r < kRangsMax; r++)
        for (int c = 0; c < kColonnesMax; c++) {
            const Salle* salle = salleEn(zone, c, r);
            const int g = salle ? salle->gauche() : c * 320, h = salle ? salle->haut() : r * 240;
            // A negative edge in s means the rule does not look at it. For a room of several
            // screens the room's own corner is compared, so each of its screens can match.
            if ((s.gauche >= 0 && g != s.gauche) || (s.haut >= 0 && h != s.haut)) continue;
            // Four spots per screen: left low, left high, right low, right high. In screen (2, 1)
            // the first is (688, 416).
            for (int dx : {48, 208})
                for (int dy : {176, 96})
                    if (libre(c * 320 + dx, r * 240 + dy)) {
                        x = c * 320 + dx, y = r * 240 + dy;
                        return true;
                    }
        }
    return false;
}

} // namespace

// Each place depends on the chests already in the list, so changing the order of rows or flags
// moves chests. corrigeMap draws both the closed and the open chest at the places found here.
std::vector<Coffre> coffresDe(int zone) {
    std::vector<Coffre> v;
    // The small keys' chests first, each in the room whose flag it sets.
    std::vector<int> ailleurs; // the flags of the keys no room names
    for (const CoffresDonjon& d : COFFRES_DONJONS) {
        if (d.zone != zone) continue;
        for (int n = 0; n < 64; n++) {
            if (!(d.cles >> n & 1)) continue;
            int x, y;
            if (placeDeCle(zone, n, v, x, y))
                v.push_back({x, y, Q_DRAPEAU, n, 0, kContenuCle, -1, false});
            else
                ailleurs.push_back(n);
        }
    }
    // The others lie one to a screen along the dungeon's top row of screens,
    // never on a cell that a room change puts back nor beside a key's chest.
    int ecran = 0;
    // Only chests in the top row of screens matter here, since the others are placed in that row.
    // A key chest at x = 688 with y below 240 takes screen 2.
    auto pris = [&v](int e) {
        for (const Coffre& c : v)
            if (c.y < 240 && c.x / 320 == e) return true;
        return false;
    };
    // ecran is shared by all calls and only grows, so two calls never share a screen. With nothing
    // in the way the chests land at x = 48, 368, 688 and so on, at y = 176.
    auto place = [&](Quand q, int quoi, int niveau, int contenu) {
        while (celluleRemise(zone, (ecran * 320 + 48) / 16, 176 / 16) || pris(ecran))
            ecran++;
        v.push_back({ecran * 320 + 48, 176, q, quoi, niveau, contenu, -1, false});
        ecran++;
    };
    for (const CoffresDonjon& d : COFFRES_DONJONS) {
        if (d.zone != zone) continue;
        for (int k = 0; k < 3; k++)
            place(Q_CLE, k, 0, kContenuCarte + k);
        for (int n : ailleurs)
            place(Q_DRAPEAU, n, 0, kContenuCle);
        if (d.quand != Q_JAMAIS) place(d.quand, d.quoi, d.niveau, d.contenu);
    }
    for (const CoffreFixe& f : COFFRES_FIXES)
        if (f.zone == zone) v.push_back(f.c);
    return v;
}

// Turns a flag's row into a cell and a kind: the stated opening if there is one, otherwise a spot
// chosen by family and handed to placeSelon. A family missing from the table gives kind -1.
Ouvre ancre(const DrapeauOuverture& d) {
    if (d.ici.kind >= 0) return d.ici;
    // Locked doors mid-wall, cracks aside of them; the top wall for kinds 0
    // and 4, the left wall for 1 and 3.
    struct Place {
        Famille f;
        int dx, dy, kind;
    };
    static const Place places[] = {{W_PORTE_H, 144, 0, 0}, {W_HORIZONTAL, 64, 0, 4},
                                   {W_PORTE_V, 0, 96, 1},  {W_VERTICAL, 0, 48, 3},
                                   {W_SOL, 128, 80, 8},    {W_DEHORS, 0, 0, 0}};
    for (const Place& p : places)
        if (p.f == d.famille) {
            // The starting point is screen (1, 1). A W_PORTE_H row begins at (464, 240), cell (29,
            // 15), and a W_PORTE_V row at (320, 336), cell (20, 21), both on the wall line that
            // entreDeuxSalles looks for.
            int x = 320 + p.dx, y = 240 + p.dy;
            placeSelon(d.zone, d.si, p.dx, p.dy, x, y,
                       p.kind == 0 || p.kind == 4   ? 'T'
                       : p.kind == 1 || p.kind == 3 ? 'L'
                                                    : 0);
            return {x / 16, y / 16, p.kind};
        }
    return {-1, -1, -1};
}

// Sources are tried in a fixed order: flag 0 for the boss room, then the switch rules, then the
// door and wall rows. The first match wins, and only a switch rule can fill both openings or the
// tile to set. Without a match, both openings keep kind -1.
Ouverture ouvertureDuDrapeau(int zone, int n) {
    Ouverture o{{RIEN, RIEN}, 0, 0, 0};
    if (n == 0) {
        if (const SalleBoss* b = salleBoss(zone)) o.p[0] = zone == 28 ? b->apres2 : b->rouvre;
        return o;
    }
    for (const RegleInterrupteur& r : reglesInterrupteurs())
        if (r.zone == zone && r.drapeau == n) {
            o.p[0] = r.p1;
            o.p[1] = r.p2;
            o.poseX = r.poseX, o.poseY = r.poseY, o.pose = r.pose;
            return o;
        }
    for (Table<DrapeauOuverture> t : {drapeauxPortes(), drapeauxMurs()})
        for (const DrapeauOuverture& d : t)
            if (d.zone == zone && d.d == zone - 15 && d.drapeau == n) {
                o.p[0] = ancre(d);
                return o;
            }
    return o;
}

// Lists the cells, with their tiles, that show a locked door or cracked wall. The boss door comes
// first and is skipped when the zone has none; zones outside 15 to 28 give an empty list.
std::vector<Cellule> cellulesVerrouillees(int zone) {
    std::vector<Cellule> v;
    const int d = zone - 15;
    if (d < 0 || d > 13) return v;
    // Thirteen sets of door pictures for fourteen dungeons: the last shares.
    const int k = d < portesBoss().count ? d : portesBoss().count - 1;
    // A key door table with fewer sets than the boss table falls back to its first set, which
    // keeps the index in range.
    const PorteCleH& h = portesClesH()[k < portesClesH().count ? k : 0];
    const PorteCleV& pv = portesClesV()[k < portesClesV().count ? k : 0];
    const Ouvre boss = ouvertureDuDrapeau(zone, 0).p[0];
    if (boss.kind >= 0) {
        v.push_back({boss.i, boss.j + 1, portesBoss()[k].gauche});
        v.push_back({boss.i + 1, boss.j + 1, portesBoss()[k].droite});
    }
    for (Table<DrapeauOuverture> t : {drapeauxPortes(), drapeauxMurs()})
        for (const DrapeauOuverture& o : t) {
            if (o.zone != zone || o.famille == W_DEHORS) continue;
            const Ouvre a = ancre(o);
            switch (o.famille) {
            // The two halves go on the outer rows of the door's block. For a door at row 15, the
            // room below shows them on row 16 and the room above on row 13.
            case W_PORTE_H:
                v.push_back({a.i, a.j + 1, h.hg});
                v.push_back({a.i + 1, a.j + 1, h.hd});
                // From the room above; zone 23's always open door has the
                // final boss door there.
                if (!ouverteAuChargement(zone, a)) {
                    v.push_back({a.i, a.j - 2, h.bg});
                    v.push_back({a.i + 1, a.j - 2, h.bd});
                }
                break;
            // The same across a side wall: for a door at column 20, columns 21 and 18, on the
            // middle one of its three rows.
            case W_PORTE_V:
                v.push_back({a.i + 1, a.j + 1, pv.gauche});
                v.push_back({a.i - 2, a.j + 1, pv.droite});
                break;
            case W_HORIZONTAL:
                v.push_back({a.i, a.j + 1, 1488});
                break;
            case W_VERTICAL:
                v.push_back({a.i + 1, a.j + 1, 1495});
                break;
            case W_SOL:
                v.push_back({a.i, a.j, 1006});
                break;
            case W_DEHORS:
                break;
            }
        }
    return v;
}

// A door reached from several tables keeps the first opener added, so the order of the calls below
// is a priority: boss key, small key, switch, then room. The meaning of x and y follows the
// opener: 0 for keys, the switch's cell for a switch, and the room's corner or a torch's place for
// a room.
std::vector<PorteFermee> portesFermees(int zone) {
    std::vector<PorteFermee> v;
    if (zone < 15 || zone > 28) return v;
    auto ajoute = [&v, zone](const Ouvre& p, Ouvreur par, int x, int y) {
        // This also drops the absent openings, since entreDeuxSalles refuses kind -1.
        if (!entreDeuxSalles(zone, p) || ouverteAuChargement(zone, p)) return;
        for (const PorteFermee& f : v)
            if (f.p.i == p.i && f.p.j == p.j && f.p.kind == p.kind) return;
        v.push_back({p, par, x, y});
    };
    ajoute(ouvertureDuDrapeau(zone, 0).p[0], O_CLE_BOSS, 0, 0);
    for (const DrapeauOuverture& o : drapeauxPortes())
        if (o.zone == zone) ajoute(ancre(o), O_CLE, 0, 0);
    for (const RegleInterrupteur& r : reglesInterrupteurs())
        if (r.zone == zone) {
            int i, j;
            celluleInterrupteur(r, i, j);
            ajoute(r.p1, O_INTERRUPTEUR, i, j);
            ajoute(r.p2, O_INTERRUPTEUR, i, j);
        }
    for (const RegleSalle& r : reglesSalles())
        if (r.zone == zone && r.effet == E_PASSAGE) {
            // A rule with a negative left edge names no room by it, so its first torch gives the
            // place instead.
            const bool torches = r.gauche < 0 && r.nbTorches > 0;
            ajoute(r.p, O_SALLE, torches ? r.torches[0].x : r.gauche,
                   torches ? r.torches[0].y : r.haut);
        }
    if (const SalleBoss* b = salleBoss(zone)) {
        ajoute(b->apres, O_SALLE, b->gauche, b->haut);
        ajoute(b->apres2, O_SALLE, b->gauche, b->haut);
    }
    // The door above zone 16's boss room, and door A of zone 24's two torches.
    if (zone == 16) ajoute({249, 75, 0}, O_SALLE, 3840, 960);
    if (zone == 24) ajoute({249, 30, 0}, O_SALLE, 3952, 512);
    return v;
}

// A kind 1 door spans four columns across the wall and three rows; the others span two columns and
// four rows. {169, 15, 0} gives columns 169 to 170 and rows 13 to 16.
Bloc blocDe(const Ouvre& p) {
    return p.kind == 1 ? Bloc{p.i - 2, p.j, p.i + 1, p.j + 2}
                       : Bloc{p.i, p.j - 2, p.i + 1, p.j + 1};
}

// qx and qy count half cells. Across the wall the closed part is half a cell shorter than the
// block at each end: {169, 15, 0} closes qx 338 to 341 and qy 27 to 32, while its block reaches
// from 26 to 33.
bool quartFerme(const Ouvre& p, int qx, int qy) {
    if (p.kind == 1)
        return qx >= 2 * p.i - 3 && qx <= 2 * p.i + 2 && qy >= 2 * p.j && qy <= 2 * p.j + 5;
    return qx >= 2 * p.i && qx <= 2 * p.i + 3 && qy >= 2 * p.j - 3 && qy <= 2 * p.j + 2;
}

std::vector<Ouvre> ouverturesCorrigees(int zone, const Joueur& j) {
    std::vector<Ouvre> v;
    for (const MurDehors& m : MURS_DEHORS)
        if (m.zone == zone && j.getCoffre(14, m.drapeau)) v.push_back(m.p);
    if (const CorrectionDonjon* c = correctionDonjon(zone)) {
        for (int n = 0; n < 64; n++) {
            // The kind only tells whether the flag opens a passage; which passage, and with what
            // kind, comes from ouvertureDuDrapeau.
            if (sorteDuDrapeau(*c, n) >= 0 && j.getCoffre(zone - 15, n)) {
                const Ouverture o = ouvertureDuDrapeau(zone, n);
                for (const Ouvre& p : o.p)
                    if (p.kind >= 0) v.push_back(p);
            }
            // This door of zone 23 stands open on every load.
            if (zone == 23 && n == 14) v.push_back(kOuverte23);
        }
    }
    // Zone 45 has no row in DONJONS, so its door is tested apart; all three entries must be set.
    if (zone == 45 && j.getEnnemi(19) && j.getEnnemi(24) && j.getEnnemi(35))
        v.push_back({29, 0, 0});
    return v;
}

namespace {

constexpr int kCoffreFerme = 303, kCoffreOuvert = 304;

// Q_CLE and Q_DRAPEAU read the row zone - 15, so they suit only dungeon chests; no row of
// COFFRES_FIXES uses them. The shield test is strict: zone 25's chest, with 2, counts as open from
// shield 3 on.
bool ouvert(const Coffre& c, const Joueur& j, int zone) {
    switch (c.quand) {
    case Q_JAMAIS:
        return false;
    case Q_CLE:
        return j.getCle(zone - 15, c.quoi) != 0;
    case Q_DRAPEAU:
        return j.getCoffre(zone - 15, c.quoi) != 0;
    case Q_OBJET:
        return j.hasObjet(c.quoi) != 0;
    case Q_OBJET_NIVEAU:
        return j.hasObjet(c.quoi) == c.niveau;
    case Q_EPEE:
        return j.getEpee() != 0;
    case Q_BOUCLIER_PLUS:
        return j.getBouclier() > c.quoi;
    case Q_BOUTEILLE:
        return j.hasBouteille(c.quoi) != 0;
    }
    return false;
}

// The switch of flag n's rule, or null.
const RegleInterrupteur* interrupteurDu(int zone, int n) {
    for (const RegleInterrupteur& r : reglesInterrupteurs())
        if (r.zone == zone && r.drapeau == n) return &r;
    return nullptr;
}

} // namespace

// Writes the hero's progress into the map of the zone: chests, the keys on zone 20's floor, then
// open passages. Zones without a DONJONS row stop there; the others go on to their switches. It
// does nothing while there is no hero.
void Monde::corrigeMap(int zone) {
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    for (const Coffre& c : coffresDe(zone)) {
        if (!ouvert(c, *j, zone)) {
            // The tunic chest holds 166 while the hero's tunic is 1, and 167 otherwise.
            const int contenu =
                c.contenu == kContenuTunique ? (j->getTunique() == 1 ? 166 : 167) : c.contenu;
            setValeur(c.x, c.y, kCoffreFerme, c.air, 1, contenu);
        } else if (!c.seulFerme) {
            setValeur(c.x, c.y, kCoffreOuvert, c.air, 1, 0);
        }
    }
    if (zone == 20)
        for (const CleAuSol& k : clesAuSol())
            if (!j->getCoffre(5, k.drapeau)) jeu->ajouteObjet(13, k.x, k.y, 0, 1);
    for (const Ouvre& p : ouverturesCorrigees(zone, *j))
        passage(p.i, p.j, p.kind);
    const CorrectionDonjon* c = correctionDonjon(zone);
    if (!c) return;
    const int d = zone - 15;
    for (int n = 0; n < 64; n++) {
        if (!j->getCoffre(d, n)) continue;
        const Ouverture o = ouvertureDuDrapeau(zone, n);
        // Flags with a kind were already dealt with by passage above; this serves the flags that
        // only put a tile down.
        if (o.pose && sorteDuDrapeau(*c, n) < 0) setValeur(o.poseX, o.poseY, o.pose, 0);
        const RegleInterrupteur* r = interrupteurDu(zone, n);
        if (!r) continue;
        int i, k;
        celluleInterrupteur(*r, i, k);
        if (c->marquesSol >> n & 1) setMap(i, k, kInterrupteurBas);
        if (c->marquesCachees >> n & 1) {
            // A negative marqueI leaves the mark on the switch's own cell.
            if (r->marqueI >= 0) i = r->marqueI, k = r->marqueJ;
            setContenu(i, k, kContenuCache);
        }
    }
    if (zone == 18 && j->getCoffre(3, 9)) {
        // The floor that the blast broke, as a hole.
        const int trou[4] = {1872, 1874, 1878, 1880};
        // Fills two rows of two cells from the top left: q = 3 lands at (1120, 352).
        for (int q = 0; q < 4; q++)
            setValeur(1104 + 16 * (q % 2), 336 + 16 * (q / 2), trou[q], -1);
    }
}
