/*
 * Answers questions about the hero's animations from constant tables: how an animation type runs,
 * where the sword and its boxes lie, and what a spin attack shows on a given frame. The functions
 * keep no state, so the caller supplies facing and frame each time. Facing is 0 to 3 in the order
 * N, S, W, E. For a spin, lameSpin gives the pose and the blade while piecesSpin gives the sparks,
 * glow and trail; both place the sweep with placeDuSweep, which keeps the trail on the blade's
 * path.
 */
#include "JoueurTables.h"

namespace {

// By type: last, restart, sword, ends charge, drops, invincible, keeps push.
const TypeAnimation TYPES[kNbTypesAnim] = {
    {0, 0, false, false, false, false, false},  // 0 standing
    {16, 1, false, false, false, false, true},  // 1 walking
    {4, -1, true, false, false, false, false},  // 2 sword stroke
    {30, -1, true, false, false, false, false}, // 3 spin attack
    {11, 0, false, false, false, false, false}, // 4 swimming
    {4, -1, false, false, false, false, false}, // 5 bow
    {0, 0, false, false, false, false, false},  // 6 grapple
    {0, 0, false, false, false, false, false},  // 7 bomb
    {4, -1, false, false, false, false, false}, // 8 fire rod
    {4, -1, false, false, false, false, false}, // 9 ice rod
    {0, 0, false, false, false, false, false},  // 10 lantern
    {4, -1, false, false, false, false, false}, // 11 hammer
    {8, -1, false, false, false, false, false}, // 12 drinking
    {16, -1, false, true, true, true, false},   // 13 drowning
    {5, 0, false, true, true, false, false},    // 14 treading water
    {8, -1, false, true, false, false, false},  // 15 too heavy
    {8, -1, false, true, false, false, false},  // 16 lifting
    {0, 0, false, false, false, false, false},  // 17 carrying
    {11, 0, false, false, false, false, false}, // 18 carrying, walking
    {9, -1, false, true, true, true, false},    // 19 hurt
    {2, -1, false, false, false, false, false}, // 20 throwing
    {15, 0, false, true, false, false, false},  // 21 pushing
    {17, -1, false, true, true, true, false},   // 22 falling
    {0, 0, false, true, false, false, false},   // 23 dead
};

const Decalage POUSSE[4] = {{8, 0}, {8, 32}, {-8, 16}, {24, 16}};

// By facing, then frame: blade places (small, large), boxes (small, large).
const LigneEpee EPEE[4][kFramesEpee] = {
    {{{11, 7}, {13, 6}, {9, 7, 14, 6}, {9, 6, 16, 7}},
     {{8, -6}, {3, -13}, {9, -6, 14, 18}, {3, -13, 22, 24}},
     {{0, -8}, {0, -15}, {0, -8, 16, 16}, {0, -14, 16, 24}},
     {{-4, -6}, {-14, -6}, {-4, -6, 14, 14}, {-14, -6, 24, 16}},
     {{-12, 1}, {-14, 2}, {-12, -6, 14, 22}, {-14, -6, 16, 22}}},
    {{{-5, 12}, {-7, 14}, {-5, 12, 12, 6}, {-7, 14, 14, 8}},
     {{-6, 12}, {-5, 19}, {-6, 12, 14, 14}, {-5, 14, 14, 21}},
     {{9, 21}, {9, 20}, {0, 21, 16, 12}, {0, 20, 16, 19}},
     {{10, 17}, {14, 17}, {9, 17, 15, 14}, {9, 17, 15, 16}},
     {{16, 15}, {16, 15}, {16, 15, 12, 14}, {16, 15, 14, 13}}},
    {{{-2, 1}, {-3, -1}, {-2, 1, 6, 12}, {-3, -1, 8, 14}},
     {{-10, 0}, {-14, 1}, {-10, 0, 12, 14}, {-14, 0, 18, 14}},
     {{-13, 13}, {-20, 12}, {-13, 0, 16, 16}, {-20, 0, 24, 20}},
     {{-12, 16}, {-14, 16}, {-12, 13, 14, 10}, {-14, 12, 16, 18}},
     {{-7, 21}, {-7, 21}, {-7, 16, 14, 18}, {-7, 16, 14, 19}}},
    {{{15, 1}, {15, -1}, {12, 1, 6, 12}, {11, -1, 8, 14}},
     {{15, 0}, {15, 1}, {14, 0, 12, 14}, {12, 0, 18, 14}},
     {{16, 13}, {16, 12}, {13, 0, 16, 16}, {12, 0, 24, 20}},
     {{16, 16}, {16, 16}, {14, 13, 14, 10}, {14, 12, 16, 18}},
     {{9, 21}, {9, 21}, {9, 16, 14, 18}, {7, 16, 14, 19}}},
};

// Facing left the body steps back 2, then further by frame.
const int RECUL_EPEE[kFramesEpee] = {2, 4, 5, 4, 3};

// The held blade standing, by facing: small, large.
const Boite CHARGE[4][2] = {
    {{4, -2, 8, 12}, {2, -4, 8, 15}},
    {{8, 19, 8, 12}, {7, 19, 8, 14}},
    {{-8, 14, 12, 8}, {-11, 14, 15, 8}},
    {{12, 14, 12, 8}, {12, 14, 15, 8}},
};

// ---- spin

// Frame groups: rest, wind-up, then the sweep's four poses.
enum { REPOS, ELAN, G6, G9, G13, G17, NB_GROUPES };
// Frame 5 falls through to rest, as do 0 and 21 onward, so one resting frame parts the wind-up
// from the sweep.
int groupe(int f) {
    if (f >= 1 && f <= 4) return ELAN;
    if (f >= 6 && f <= 8) return G6;
    if (f >= 9 && f <= 12) return G9;
    if (f >= 13 && f <= 16) return G13;
    if (f >= 17 && f <= 20) return G17;
    return REPOS;
}

struct Point {
    int x, y;
};
const Point POSES_SPIN[4][NB_GROUPES] = {
    {{64, 120}, {64, 144}, {64, 168}, {80, 120}, {80, 144}, {80, 168}},
    {{96, 120}, {96, 144}, {80, 144}, {80, 168}, {64, 168}, {80, 120}},
    {{96, 168}, {112, 120}, {80, 168}, {64, 168}, {80, 120}, {80, 144}},
    {{112, 144}, {112, 168}, {80, 120}, {80, 144}, {80, 168}, {64, 168}},
};

// The eight places round the hero, clockwise from the top-left: offset and
// source, small then large; and the way a blow there pushes.
struct PlaceLame {
    Point courte, sourceCourte, longue, sourceLongue;
    // Read by piecesSpin for the trail; lameSpin ignores it, so the N in ATTENTE's rows has no
    // effect.
    Direction pousse;
};
const PlaceLame PLACES[8] = {
    {{1, -4}, {68, 0}, {0, -6}, {94, 0}, N},       {{10, -4}, {56, 0}, {10, -6}, {80, 0}, N},
    {{16, 8}, {68, 36}, {16, 7}, {94, 42}, E},     {{16, 16}, {68, 24}, {16, 16}, {94, 28}, E},
    {{7, 21}, {56, 12}, {7, 21}, {80, 14}, S},     {{-1, 21}, {68, 12}, {-2, 21}, {94, 14}, S},
    {{-12, 15}, {56, 24}, {-14, 15}, {80, 28}, W}, {{-12, 8}, {56, 36}, {-14, 7}, {80, 42}, W},
};
// Where the sweep starts, by facing: behind the hero.
const int DEPART[4] = {6, 2, 4, 0};

// The blade held behind while resting and winding up, by facing.
const PlaceLame ATTENTE[4][2] = {
    {{{-4, 17}, {68, 12}, {-5, 17}, {94, 14}, N}, {{3, 20}, {56, 12}, {3, 20}, {80, 14}, N}},
    {{{13, -2}, {56, 0}, {13, -4}, {80, 0}, N}, {{7, -6}, {68, 0}, {6, -8}, {94, 0}, N}},
    {{{11, 16}, {68, 24}, {11, 16}, {94, 28}, N}, {{13, 9}, {68, 36}, {13, 9}, {94, 42}, N}},
    {{{-8, 6}, {56, 36}, {-10, 5}, {80, 42}, N}, {{-8, 12}, {56, 24}, {-10, 12}, {80, 28}, N}},
};

const int SPIN_COURTE = 12, SPIN_LONGUE = 14;
// DEBOUT is SWEEP_FIN plus 6, the longest lag in piecesSpin's trail: on frame 26 the last piece
// still shows the blade's place of frame 20. Change them together.
const int SWEEP_DEBUT = 6, SWEEP_FIN = 20, DEBOUT = 26;

// Frame 6 holds the first place and each later one lasts two frames, so frames 6 to 20 go once
// round the eight. Facing N on frame 13 gives (6 + 4) % 8 = 2, on the right. Callers must keep f
// within the sweep, as earlier frames could give a negative index.
int placeDuSweep(int face, int f) {
    return (DEPART[face] + (f - 5) / 2) % 8;
}

// Spin sheet sprites.
const Boite E5 = {5, 16, 5, 5}, E1 = {33, 15, 1, 1}, G8 = {0, 0, 8, 8}, G14A = {8, 0, 14, 14},
            G14B = {22, 0, 14, 14}, G16 = {36, 0, 16, 16}, T8A = {0, 8, 8, 8}, T8B = {10, 14, 8, 8},
            T7A = {25, 14, 7, 7}, T7B = {18, 14, 7, 7}, T5A = {0, 16, 5, 5}, F14 = {52, 0, 14, 14};

// The first frames by facing: the spark in front, the glow behind.
const Point ETINCELLE0[4] = {{7, -8}, {6, 30}, {-12, 17}, {23, 15}};
// Two pixels right and down from ETINCELLE0, which puts the 1 pixel spark at the centre of the 5
// pixel one.
const Point ETINCELLE2[4] = {{9, -6}, {8, 32}, {-10, 19}, {25, 17}};
const Point LUEUR2[4] = {{3, 26}, {0, -15}, {19, 3}, {-16, 13}};
const Point LUEUR3[4] = {{3, 26}, {0, -15}, {19, 3}, {-15, 13}};
const Point LUEUR6[4] = {{2, 25}, {-1, -15}, {19, 2}, {-17, 12}};
const Direction DERRIERE[4] = {S, N, E, W};

} // namespace

// Null for an unknown type, so test the result before use.
const TypeAnimation* typeAnimation(int type) {
    return type >= 0 && type < kNbTypesAnim ? &TYPES[type] : nullptr;
}

// The direction must be 0 to 3: it indexes the table without a mask.
Decalage pointPousse(Direction d) {
    return POUSSE[d];
}

const LigneEpee* ligneEpee(int face, int frame) {
    if (face < 0 || face > 3 || frame < 0 || frame >= kFramesEpee) return nullptr;
    return &EPEE[face][frame];
}

// Left and right mirror each other: frame 2 gives -5 facing W and 5 facing E. Facing N or S, or on
// a frame outside the table, there is no shift.
int decalageEpee(int face, int frame) {
    if (frame < 0 || frame >= kFramesEpee) return 0;
    return face == W ? -RECUL_EPEE[frame] : face == E ? RECUL_EPEE[frame] : 0;
}

Boite pieceCharge(int face, bool longue) {
    return CHARGE[face & 3][longue ? 1 : 0];
}

// Outside frames 0 to 26 the result stays zeroed and not visible. Facing S on frame 10 with the
// small blade: group G9 gives pose (80, 168), and place (2 + 2) % 8 = 4 gives offset (7, 21) and
// source (56, 12).
LameSpin lameSpin(int face, int f, bool longue) {
    LameSpin l{};
    face &= 3;
    if (f < 0 || f > DEBOUT) return l;
    const int g = groupe(f);
    l.visible = true;
    l.poseX = POSES_SPIN[face][g].x;
    l.poseY = POSES_SPIN[face][g].y;
    const PlaceLame* p;
    if (g == REPOS || g == ELAN) {
        p = &ATTENTE[face][g == REPOS ? 0 : 1];
        // Facing S, the waiting blade sits at the hero's top edge, behind his back.
        l.derriere = face == S;
    } else {
        const int i = placeDuSweep(face, f);
        p = &PLACES[i];
        // Places 0 and 1 are the two above the hero.
        l.derriere = i == 0 || i == 1;
    }
    const Point o = longue ? p->longue : p->courte, s = longue ? p->sourceLongue : p->sourceCourte;
    l.dx = o.x;
    l.dy = o.y;
    l.lameX = s.x;
    l.lameY = s.y;
    l.lameW = longue ? SPIN_LONGUE : SPIN_COURTE;
    return l;
}

// Returns how many entries it wrote; those past the count are left untouched. Frames 0 to 6 and 28
// have set pieces, 7 to 26 the trail, and other frames give 0.
int piecesSpin(int face, int f, PieceSpin (&pieces)[kMaxPiecesSpin]) {
    face &= 3;
    const Direction avant = static_cast<Direction>(face), arriere = DERRIERE[face];
    int n = 0;
    auto ajoute = [&](Boite b, Point p, Direction d) {
        if (n < kMaxPiecesSpin) pieces[n++] = PieceSpin{b, p.x, p.y, d};
    };
    // The 6 is half the small blade's 12 pixels: an 8 pixel piece lands 2 pixels in. The trail
    // follows the small blade's places whichever sword is held.
    auto centre = [](Point p, int taille) {
        return Point{p.x + 6 - taille / 2, p.y + 6 - taille / 2};
    };
    switch (f) {
    case 0:
        ajoute(E5, ETINCELLE0[face], avant);
        return n;
    case 1:
        ajoute(E1, ETINCELLE2[face], avant);
        // Insetting by 3 centres this 8 pixel glow where the 14 pixel one appears on the next
        // frame.
        ajoute(G8, Point{LUEUR2[face].x + 3, LUEUR2[face].y + 3}, arriere);
        return n;
    case 2:
        ajoute(E1, ETINCELLE2[face], avant);
        ajoute(G14A, LUEUR2[face], arriere);
        return n;
    case 3:
        ajoute(G14A, LUEUR3[face], arriere);
        return n;
    case 4:
    case 5:
        ajoute(G14B, LUEUR3[face], arriere);
        return n;
    case 6:
        ajoute(G16, LUEUR6[face], arriere);
        return n;
    case 28:
        ajoute(F14, Point{1, 5}, avant);
        return n;
    default:
        break;
    }
    if (f < SWEEP_DEBUT + 1 || f > DEBOUT) return n;
    // A chain behind the blade, the older places' pieces smaller.
    static const Boite TETES[2][4] = {{T8A, T7A, T5A, E1}, {T8B, T7B, E5, E1}};
    // Each step looks two frames back, one place earlier on the circle. The trail grows from one
    // piece on frame 7 to four on frame 12, then loses its head first once f passes 20.
    for (int k = 0; k < 4; k++) {
        const int g = f - 2 * k;
        if (g < SWEEP_DEBUT || g > SWEEP_FIN) continue;
        const PlaceLame& p = PLACES[placeDuSweep(face, g)];
        // Odd and even frames alternate two sprite sets, while k picks sizes 8, 7, 5, then 1.
        const Boite b = TETES[f % 2][k];
        ajoute(b, centre(p.courte, b.w), p.pousse);
    }
    return n;
}

Decalage departFleche(Direction d) {
    static const Decalage t[4] = {{0, 18}, {2, 7}, {-4, 7}, {4, 7}};
    // The mask wraps an out-of-range direction to 0 to 3 instead of rejecting it.
    return t[d & 3];
}

Decalage departLanterne(Direction d) {
    static const Decalage t[4] = {{0, -11}, {0, 21}, {-16, 5}, {16, 5}};
    return t[d & 3];
}
