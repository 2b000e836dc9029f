// What makes one enemy kind differ from another beyond its catalogue row: the
// life phases of the bosses, their extra sprite pieces and scenes, the actions
// timed on the animation step and the per-frame counters.
#include "Ennemi.h"

#include "Audio.h"
#include "Caisse.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Picture.h"
#include "Pnj.h"
#include "Random.h"
#include "Statut.h"

#include <algorithm>
#include <vector>

namespace {

int borne(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Gives an index for the four-entry tables, which run up, down, left, right. A direction outside N
// to E falls back to S, so the index stays inside them.
int face(Direction d) {
    return d >= N && d <= E ? d : S;
}

// SDL_Rect has 16-bit fields, so values are limited before the cast instead of wrapping: a width
// of -5 becomes 0, not 65531, and an x of 40000 becomes 32767.
void rect(SDL_Rect& r, int x, int y, int w, int h) {
    r.x = static_cast<Sint16>(borne(x, -32768, 32767));
    r.y = static_cast<Sint16>(borne(y, -32768, 32767));
    r.w = static_cast<Uint16>(borne(w, 0, 65535));
    r.h = static_cast<Uint16>(borne(h, 0, 65535));
}

// Writes through getZone(), so the enemy's box changes in place. A null box is ignored, but
// callers that read the old x or y for an argument must test for null themselves, because
// arguments are evaluated before this check.
void boite(ZoneRect* z, int x, int y, int w, int h) {
    if (z) rect(*z->getZone(), x, y, w, h);
}

// Keeps a box's x and w, sets its y and h.
void boiteHaut(ZoneRect* z, int y, int h) {
    if (z) boite(z, z->getZone()->x, y, z->getZone()->w, h);
}

// The sideways twin of boiteHaut: sets x and w, keeps y and h.
void boiteLarge(ZoneRect* z, int x, int w) {
    if (z) boite(z, x, z->getZone()->y, w, z->getZone()->h);
}

// Accepts null and may return null, which boite() then ignores, so the two can be chained without
// a test.
ZoneRect* second(ZoneRect* z) {
    return z ? z->getSuivant() : nullptr;
}

// ---- the sword knights

// Where the hero stands within a knight's swing, by facing.
struct Portee {
    int hautA, hautB, hautC; // up: x + A < hero x < x + B, hero y + 22 > y + C
    int basA, basB, basC;    // down: x + A < hero x < x + B, hero y + 10 < y + C
    int gauche;              // left: hero x + 14 > x + gauche
    int droite;              // right: hero x + 5 < x + droite
};
// Both limits are exclusive. For a knight at (100, 200) looking up, the hero is in reach with x
// from 89 to 125 and y from 162 to 199, since y + 22 must pass 200 - 17.
const Portee PORTEE_75 = {-12, 26, -17, -4, 32, 43, -18, 36};
const Portee PORTEE_89 = {-12, 26, -8, -4, 32, 41, -21, 39};
// Taken by kind 89 in zone 57: a narrower lane when looking up (-5 to 10 instead of -12 to 26) but
// a longer reach sideways (-28 instead of -21 to the left).
const Portee PORTEE_89_57 = {-5, 10, -17, -6, 22, 45, -28, 46};

struct Cadre {
    int x, y, w, h;
};
// coupEpee() knows this marker by its negative width. A width of 0 is a real entry, such as the
// fifth one facing up in LAMES_75.
const Cadre SANS = {0, 0, -1, 0}; // no entry: the whole sprite

// Kind 75: frame column by facing (x, row height, size, offset), then the
// attack zone by swing counter 1 to 6.
struct Lame75 {
    // The source row is pasY times the frame number, dx and dy shift the place where the frame is
    // drawn, and zone is indexed by the swing counter less one.
    int sx, pasY, w, h, dx, dy;
    Cadre zone[6];
};
const Lame75 LAMES_75[4] = {
    {113,
     44,
     40,
     44,
     -14,
     -20,
     {{15, 7, 26, 13}, {5, -13, 16, 4}, {3, -20, 7, 2}, {-15, -6, 2, 10}, {-14, 3, 0, 15}, SANS}},
    {76,
     43,
     37,
     43,
     -6,
     0,
     {{-6, 15, 5, 23},
      {-3, 20, 10, 35},
      {3, 22, 13, 37},
      {12, 25, 16, 43},
      {16, 18, 26, 33},
      {18, 16, 31, 28}}},
    {153,
     36,
     39,
     36,
     -18,
     -1,
     {{-1, -1, 5, 12},
      {-11, 1, 5, 13},
      {-19, 12, 1, 18},
      {-11, 16, 2, 29},
      {-3, 21, 10, 34},
      SANS}},
    {192,
     36,
     39,
     36,
     -1,
     -1,
     {{14, -1, 19, 12},
      {14, 1, 29, 13},
      {18, 12, 37, 18},
      {16, 16, 29, 29},
      {8, 21, 21, 34},
      SANS}},
};

// Kind 89: one swing stage, its frame (source y, size, offset) and attack zone.
struct Etape89 {
    int sy, w, h, dx, dy;
    Cadre zone;
};
struct Lames89 {
    // nbEtapes is the number of stages filled in for each facing, and fin the last value of the
    // swing counter before it returns to 0. The first index of etapes is the facing, the second
    // the stage. LAMES_89 leaves the fourth stage zeroed, so the stage must be limited to nbEtapes
    // before use.
    int nbEtapes, fin;
    int sx[4];
    Etape89 etapes[4][4];
};
const Lames89 LAMES_89 = {3,
                          13,
                          {246, 220, 274, 308},
                          {{{0, 25, 33, -5, -7, {-5, -7, 8, 14}},
                            {33, 28, 29, -8, -3, {-8, -3, 12, 16}},
                            {62, 19, 34, 0, -8, {0, -8, 8, 18}}},
                           {{0, 23, 32, 1, -6, {16, -6, 8, 14}},
                            {32, 26, 30, 1, 1, {13, 0, 14, 31}},
                            {62, 19, 38, 1, 3, {12, 22, 12, 19}}},
                           {{0, 24, 27, 0, -1, {16, -1, 8, 14}},
                            {27, 28, 26, -15, 0, {-15, 0, 16, 16}},
                            {53, 34, 25, -21, 1, {-21, 10, 21, 8}}},
                           {{0, 24, 27, -6, -1, {-6, -1, 8, 14}},
                            {27, 28, 26, 5, 0, {17, 0, 16, 16}},
                            {53, 34, 25, 5, 1, {18, 10, 21, 8}}}}};
const Lames89 LAMES_89_57 = {4,
                             15,
                             {106, 76, 138, 179},
                             {{{0, 32, 33, -12, -7, {-12, -7, 15, 15}},
                               {33, 21, 36, -1, -10, {-1, -10, 13, 17}},
                               {69, 21, 40, -1, -14, {-1, -14, 13, 22}},
                               {109, 21, 43, -1, -17, {-1, -17, 13, 25}}},
                              {{0, 30, 34, 1, -8, {16, -8, 15, 15}},
                               {34, 26, 30, 1, 1, {7, 0, 13, 36}},
                               {69, 22, 39, 1, 3, {10, 21, 13, 21}},
                               {108, 22, 42, 1, 3, {10, 21, 13, 24}}},
                              {{0, 31, 27, 0, -1, {16, -1, 15, 15}},
                               {27, 31, 26, -18, 0, {-18, 7, 20, 13}},
                               {53, 36, 25, -23, 1, {-23, 8, 23, 13}},
                               {78, 41, 25, -28, 1, {-28, 8, 28, 13}}},
                              {{0, 31, 27, -13, -1, {-13, -1, 15, 15}},
                               {27, 31, 26, 5, 0, {16, 7, 20, 13}},
                               {53, 36, 25, 5, 1, {18, 8, 23, 13}},
                               {78, 41, 25, 5, 1, {18, 8, 28, 13}}}}};

// Kind 89's idle frames: source x by facing.
const int IDLE_89[4] = {20, 0, 40, 58};

// The escorts that fall with their boss: every node of their kind after it,
// or only the live ones; a smoke cloud at each one's place plus (dx, dy), and
// where cellule >= 0 that ground written under it.
struct Escorte {
    int boss, kind;
    bool vivants;
    int dx, dy, cellule;
};
// A boss may have several rows, as 115 has for 116 and 117, because scriptVie() goes through the
// whole table without stopping at the first match.
const Escorte ESCORTES[] = {
    {95, 96, false, -6, -6, -1},    {105, 96, false, -6, -6, 5137}, {99, 100, false, 18, 1, -1},
    {104, 49, false, -6, -6, 5000}, {111, 65, false, -6, -6, -1},   {113, 114, true, -6, 2, -1},
    {115, 116, true, 25, 20, -1},   {115, 117, true, 25, 20, -1},   {76, 49, true, -6, -6, -1},
};

// ---- the fading boss's charge: frame and zone of each 7-frame phase
struct Phase103 {
    int sx, sy, w, h, dx, dy;
    Cadre zone;
};
// scriptDessin() picks the row with (-3 - special1) / 7: counters -3 to -9 give row 0, and -31 to
// -37 give row 4.
const Phase103 CHARGE_103[5] = {
    {249, 82, 95, 83, -2, 0, {35, 30, 49, 22}},  {253, 165, 87, 74, 2, 9, {34, 44, 47, 34}},
    {253, 239, 87, 66, 2, 17, {13, 45, 55, 37}}, {253, 305, 87, 56, 2, 27, {13, 42, 40, 35}},
    {253, 361, 87, 55, 2, 28, {13, 58, 40, 20}},
};

// Floor cells the light puzzles of kinds 102 and 103 light and put out.
struct Point {
    int x, y;
};
// World positions in pixels. A cell reading 1001 counts as lit, and writing 1000 puts it out.
const Point DALLES_102[4] = {{2592, 752}, {2832, 752}, {2592, 912}, {2832, 912}};
const Point DALLES_103[4] = {{3872, 272}, {4112, 272}, {3872, 432}, {4112, 432}};
// Values of special2 at which cells 0 to 3 go out, one after the other. Kind 102 counts up by 1.
const int ETEINT_102[4] = {5, 10, 15, 20};
// Kind 103 counts from below zero in steps of 2 and is compared for equality, so from an even
// start an odd value here would be stepped over.
const int ETEINT_103[4] = {-32, -20, -10, 0};

// Where the burrowing boss comes up again, by draw.
const Point TROUS_99[6] = {{2942, 416}, {3038, 272}, {3166, 512},
                           {3214, 368}, {3374, 560}, {3390, 304}};

// The three arenas of kind 97: below this x, its resting place, the passage it opens.
struct Arene {
    int avant, reposX, reposY;
    int passI, passJ, passKind;
    bool suivante; // another arena follows
};
// The rows must stay in ascending order of their limit, as arene() takes the first that fits: x
// 1599 gives the first arena and 1600 the second. The huge last limit catches the rest.
const Arene ARENES_97[3] = {{1600, 134, 560, 3, 33, 5, true},
                            {3200, 2374, 560, 144, 34, 6, true},
                            {1 << 30, 4614, 560, 288, 35, 7, false}};
// Distance from one arena to the next, the same as between their resting places: 2374 - 134 and
// 4614 - 2374 are both 2240.
const int PAS_ARENE = 2240;

const Arene& arene(int x) {
    for (const Arene& a : ARENES_97)
        if (x < a.avant) return a;
    return ARENES_97[2];
}

// Kind 68 and 69's swing: width, kind 69's move, by swing counter.
const int LARGEURS_68[4] = {41, 27, 80, 26};
// Keeps kind 69's right edge still while its width changes: going from 26 to 41 wide moves x by
// -15, 41 to 27 by 14, 27 to 80 by -53 and 80 to 26 by 54. The four moves add up to 0, so a swing
// ends where it began.
const int DECALAGES_69[4] = {-15, 14, -53, 54};
// Indexed by special2 after it has moved on, so it runs one place ahead of LARGEURS_68: while the
// width is 41 (entry 0), special2 is 1 and the source x is 26.
const int SOURCES_68[4] = {0, 26, 67, 95};

// The spike's heights and moves from step 20 on.
const int HAUTEURS_67[5] = {8, 22, 47, 22, 8};
// From the second step on, the move cancels the change in height (8 to 22 goes up 14, 47 to 22
// comes down 25), so the foot of the spike stays in place. A change to one table needs the same
// change in the other.
const int MONTEES_67[5] = {-7, -14, -25, 25, 14};

// The crushing walls: one 25-pixel column, its caps and its repeat.
const int MUR_LARGE = 25, MUR_CHAPEAU = 41, MUR_MOTIF = 16;
const int MUR_GAUCHE_X = 0, MUR_DROIT_X = 32; // columns on the sheet
const int MUR_MOTIF_Y = 48, MUR_BAS_Y = 231;

// The % operator keeps the sign of v: -3 % 16 is -3. Adding m and reducing again gives 13, a
// usable offset within a cell.
int modePositif(int v, int m) {
    return ((v % m) + m) % m;
}

} // namespace

// ------------------------------------------------------------------ helpers

Ennemi* Ennemi::nieme(int n) {
    // Counts links from this node: 0 is the enemy itself, 1 the next in the list. Bosses find
    // their companions by this position, so the order in which a group is listed matters. Returns
    // null when the list ends first.
    Ennemi* e = this;
    for (int i = 0; i < n && e; i++)
        e = e->getSuivant();
    return e;
}

// Overwrites the whole array, so a case that wants a single entry open must set it after this
// call, as kind 50 does with effets[21].
void Ennemi::tousEffets(int r) {
    for (int& e : effets)
        e = r;
}

void Ennemi::fumee(int px, int py, int kind) {
    jeu->ajouteProjectile(kind, direction, px, py, 0);
}

// x and y are world positions; taking away the view's corner from getPhg() gives the place on
// screen. dx and dy count from the sprite's own corner.
void Ennemi::piece(SDL_Surface* screen, int sx, int sy, int pw, int ph, int dx, int dy) {
    blitInside(image, sx, sy, pw, ph, screen, x - jeu->getPhg(0) + dx, y - jeu->getPhg(1) + dy);
}

// Kills every node of a kind after this one, or only the live ones, with a
// smoke cloud at its place plus (dx, dy); a cell value >= 0 is written under each.
void Ennemi::tueSuivants(int kind, bool vivants, int dx, int dy, int cellule) {
    // The walk starts after this node, so an escort listed before its boss is not reached. Life is
    // set to 0 directly, without going through scriptVie(), so the escort's own death case does
    // not run from here.
    for (Ennemi* e = getSuivant(); e; e = e->getSuivant())
        if (e->id == kind && (!vivants || e->vie > 0)) {
            e->vie = 0;
            fumee(e->x + dx, e->y + dy);
            if (cellule >= 0) jeu->getMonde()->setValeur(e->x, e->y, cellule, 0);
        }
}

// Without a keyboard object the mode reads as 0, so the tests for 13 simply fail.
int Ennemi::mode() {
    return jeu->getKeyboard() ? jeu->getKeyboard()->getMode() : 0;
}

// The n-th character of the character list (1 the first), if there is one.
static Pnj* personnage(Jeu* jeu, int n) {
    // Follows n links from the head, so the head itself is what 0 would give. A list that is too
    // short gives null.
    Pnj* p = jeu->getPnj();
    for (int i = 0; i < n && p; i++)
        p = p->getSuivant();
    return p;
}

// Does nothing when the list has no such character. Besides placing and turning the character it
// clears the flag that holds it still.
static void placePnj(Jeu* jeu, int n, int px, int py, Direction d) {
    if (Pnj* p = personnage(jeu, n)) {
        p->setX(px);
        p->setY(py);
        p->setDirection(d);
        p->setImmo(false);
    }
}

static void playSon(Jeu* jeu, int n) {
    jeu->son(n);
}

// ------------------------------------------------------------ life phases

void Ennemi::scriptVie(int& v) {
    // v is the life about to take effect, while vie still holds the life before the hit, so v =
    // vie cancels the hit and v = 1 prevents death. meurt is fixed on entry: a case that lifts v
    // back to 1 does not clear it, and the escort pass at the end still goes by it.
    const bool meurt = v < 1;
    Joueur* j = jeu->getJoueur();
    Monde* m = jeu->getMonde();
    switch (id) {
    case 52:
        // special1 counts hits and stops at 3, so poule() is called once, on the third hit. Kind
        // 78 jumps straight to 3 and calls it on the first. scriptDessin() shows the other sprite
        // row from then on.
        if (special1 <= 2 && ++special1 == 3) jeu->poule();
        break;
    case 78:
        if (special1 <= 2) {
            special1 = 3;
            jeu->poule();
        }
        break;
    case 31:
        special2++;
        special1 = special2 + 1;
        break;
    case 45:
        if (special1 <= 2) {
            // The first three hits cost no life; they wear down the piece scriptDessin() lays over
            // the body. The third one moves the vulnerable box and opens the effects, so damage
            // counts from the fourth.
            v = vie;
            if (++special1 == 3) {
                boite(zonesVulnerables, 27, 39, 12, 17);
                tousEffets(2);
            }
        }
        break;
    case 50: {
        Ennemi* s = getSuivant();
        // special2 is the stage of this fight. Stages 2 and 5 end when the next node in the list
        // has reached y 384 or is dead: the live 114s are removed and the stage moves on.
        if ((special2 == 2 || special2 == 5) && s && (s->y == 384 || s->vie <= 0)) {
            tueSuivants(114, true, -6, 2, -1);
            special1 = 0;
            special2++;
        }
        if (v <= 199) {
            // Life of 199 or less starts stage 1, and 99 or less starts stage 4, but only from
            // stages 0 and 3, so each threshold works once per stage. The 114s are set up again
            // for both.
            if (special2 == 0 || (v <= 99 && special2 == 3)) {
                special1 = 0;
                special2++;
                for (Ennemi* e = getSuivant(); e; e = e->getSuivant())
                    if (e->id == 114) e->init();
            }
            if (v <= 1) {
                // This kind does not die here: life is held at 1, effect 21 alone stays open and
                // the stage becomes 7. A later call with v at 1 or less sets stage 7 again.
                tousEffets(0);
                effets[21] = 2;
                special1 = 0;
                special2 = 7;
                for (Ennemi* e = getSuivant(); e; e = e->getSuivant())
                    if (e->id == 122) e->vie = vieMax;
                v = 1;
            }
        }
        break;
    }
    case 57:
        if (meurt)
            for (int i = 1; i <= 3; i++)
                if (Ennemi* e = nieme(i); e && e->vie > 0) {
                    // Smoke goes down before init(), so it uses the place where the companion
                    // stood. Companions that are already dead are left alone.
                    fumee(e->x + e->w / 2 - 14, e->y + e->h / 2 - 14);
                    e->init();
                }
        if (meurt || v <= 2) {
            Ennemi* quatre = nieme(4);
            Ennemi* cinq = nieme(5);
            // Runs once, since it needs the fourth companion alive and then kills it. Both
            // companions must be in the list, otherwise the wall cells 178 to 181 stay as they
            // are.
            if (quatre && cinq && quatre->vie > 0) {
                for (Ennemi* e : {quatre, cinq}) {
                    e->vie = 0;
                    fumee(e->x + e->w / 2 - 14, e->y + e->h / 2 - 14);
                }
                for (int i = 178; i <= 181; i++)
                    m->setMurs(i, 48, 0);
            }
        }
        break;
    case 62:
    case 135:
        // The lower limit of 1 lets a killing blow through. With life still left but at 5 or less
        // (10 for kind 135), it closes up: no effects, no recoil, no force. scriptPas() then
        // counts special2 and brings it back with full life.
        if (special2 == 0 && v >= 1 && v <= (id == 62 ? 5 : 10)) {
            tousEffets(0);
            effets[7] = 2;
            special1 = 0;
            recul = 0;
            typeIA = 0;
            force = 0;
            special2 = 1;
            boite(zonesVulnerables, 0, 21, w, 16);
        }
        break;
    case 63:
        // Tests vie, the life before this hit, so the change comes on a hit taken when life was
        // already 10 or less. The sprite shifts left by up to 12 pixels to make room for its new
        // width, but not past the left edge of the region.
        if (special2 == 0 && vie >= 1 && vie <= 10) {
            y -= 8;
            x = std::max(x - 12, m->regionValue(0));
            force = 12;
            special2 = 1;
            w = 71;
            h = 60;
            for (ZoneRect* z : {zonesVulnerables, zonesAttaque}) {
                boiteLarge(z, 25, z ? z->getZone()->w : 0);
                boiteHaut(z, z ? z->getZone()->y : 0, 60);
                boite(second(z), 0, 1, 71, 40);
            }
        }
        break;
    case 66:
        if (meurt)
            for (int i = 1; i <= 5; i++)
                if (Ennemi* e = nieme(i)) e->vie = 0;
        break;
    case 73:
        // The partner waits at y -152, where scriptPasToujours() does not move it. One pixel lower
        // meets that test and it starts to come down.
        if (Ennemi* s = getSuivant())
            if (s->y == -152 && vie < 50) s->y = -151;
        break;
    case 75:
        if (meurt) {
            // Instead of dying the knight goes down with life 1 and the first two effects closed.
            // scriptPasToujours() then gives back 2 life a step until it is full and sets it
            // walking again.
            effets[0] = effets[1] = 0;
            special2 = 1;
            special1 = 0;
            typeIA = 0;
            force = 0;
            vitesse = 2;
            v = 1;
        } else {
            vitesse = v > 75 ? 1 : 2;
        }
        break;
    case 89: {
        const bool dans57 = jeu->getZone() == 57;
        // In zone 57, with the region's top at 0, this is skipped and the knight dies like other
        // enemies. Otherwise it is kept at life 1 and special2 starts the scene that
        // scriptDessin() plays.
        if (meurt && (!dans57 || m->regionValue(1) != 0)) {
            tousEffets(0);
            special2 = 1;
            special1 = 0;
            typeIA = 0;
            force = 0;
            v = 1;
            if (!dans57) {
                jeu->testAnim();
                if (jeu->getAudio()) jeu->getAudio()->playSpecial(3);
                if (jeu->getStatut()) jeu->getStatut()->setJauge(false);
                jeu->ecrit(800, true, true, 8, 152, 304, 80);
            } else if (m->regionValue(1) == 240) {
                jeu->ecrit(1097, true, true, 8, 152, 304, 80);
            }
        }
        break;
    }
    case 93:
    case 98:
    case 99:
        if (!meurt) {
            // After a hit that does not kill, the vulnerable box shrinks to nothing, so a second
            // hit cannot land straight away. For kind 99, special1 = 96 also starts the way back
            // underground, and its box returns when special1 reaches 95 again.
            boite(zonesVulnerables, zonesVulnerables ? zonesVulnerables->getZone()->x : 0,
                  zonesVulnerables ? zonesVulnerables->getZone()->y : 0, 0, 0);
            if (id == 99) {
                special1 = 96;
                force = 0;
                special2 = 0;
            }
        }
        break;
    case 94:
        if (v < vieMax / 4)
            vitesse = 3;
        else if (v < vieMax / 2)
            vitesse = 2;
        break;
    case 109:
        // Speed rises with the life lost before this hit: with vieMax 40 and vie 25, 15 * 4 / 40
        // is 1, so the speed is 2. The test on vieMax avoids a division by zero.
        if (!meurt && vieMax > 0) vitesse = ((vieMax - vie) * 4) / vieMax + 1;
        break;
    case 115:
        if (!meurt) {
            // scriptPasToujours() fires when anim reaches animMax, so a shorter cycle means more
            // frequent shots. anim goes back to 0 so that it cannot already lie beyond the new
            // end.
            if (v < vieMax / 4 && animMax > 6) {
                animMax = 7;
                anim = 0;
            } else if (v < vieMax / 2 && animMax > 10) {
                animMax = 10;
                anim = 0;
            }
        }
        break;
    case 118:
        if (meurt) jeu->ajouteProjectile(140, direction, x - 9, y - 8, 0);
        break;
    case 120:
        if (meurt)
            if (Pnj* p = personnage(jeu, 1)) p->setVie(1);
        break;
    case 124:
    case 125:
        // A hit stops the die and costs it no life. special2 must be set before des() is called,
        // because des() counts only dice that have it set and would otherwise miss this one.
        tousEffets(0);
        special2 = 1;
        typeIA = 0;
        v = vie;
        playSon(jeu, 7);
        des();
        break;
    case 127:
        playSon(jeu, 7);
        if (meurt) {
            fumee(x + 26, y + 18);
            j->setEnnemi(127);
        }
        break;
    case 141:
        if (special2 >= 1 && special2 <= 12) {
            // In stages 1 to 12 life cannot drop below 1. Stage 13 is outside this test, so from
            // then on the boss can die.
            if (v < 2) {
                tousEffets(0);
                effets[12] = 2;
                v = 1;
            }
            if (special2 == 11) {
                playSon(jeu, 20);
                m->passage(80, 81, 1);
                placePnj(jeu, 3, 1256, 1301, W);
                special2 = 12;
                // The boxes grow upward while their bottom stays at 128 (32 + 96). The next hit
                // puts back 56 + 72, with the same bottom.
                boiteHaut(zonesVulnerables, 32, 96);
                boiteHaut(zonesAttaque, 32, 96);
            } else if (special2 == 12) {
                effets[0] = effets[1] = 2;
                special2 = 13;
                jeu->ecrit(1346, true, true, 8, 152, 304, 80);
                boiteHaut(zonesVulnerables, 56, 72);
                boiteHaut(zonesAttaque, 56, 72);
            }
        }
        break;
    default:
        break;
    }
    if (meurt)
        for (const Escorte& e : ESCORTES)
            if (e.boss == id) tueSuivants(e.kind, e.vivants, e.dx, e.dy, e.cellule);
}

// The dice games: what the stopped dice show decides chest flag (12, 13).
void Ennemi::des() {
    Joueur* j = jeu->getJoueur();
    Ennemi* tete = jeu->getEnnemi();
    // A die counts as stopped once special2 is set; it must also be active, so dice elsewhere on
    // the map do not take part.
    auto arret = [](Ennemi* e, int kind) {
        return e->id == kind && e->special2 != 0 && e->isActif();
    };
    if (id == 124) {
        bool vu[6] = {};
        int n = 0;
        for (Ennemi* e = tete; e; e = e->getSuivant())
            if (arret(e, 124)) {
                const int f = borne(e->special1, 0, 5);
                // A face seen twice sets the flag to 3 at once. With four dice stopped and no
                // repeat it becomes 2. The order in which the dice stop does not matter.
                if (vu[f]) j->setCoffre(12, 13, 3);
                vu[f] = true;
                n++;
            }
        if (n == 4 && j->getCoffre(12, 13) != 3) j->setCoffre(12, 13, 2);
        return;
    }
    // The left edge of the current region tells which of the four games played with kind 125 this
    // is.
    const int gauche = jeu->getMonde()->regionValue(0);
    if (gauche == 640) {
        bool vu[7] = {};
        int n = 0;
        for (Ennemi* e = tete; e; e = e->getSuivant())
            if (arret(e, 125)) {
                const int f = e->special1 + 1;
                // Three dice must show 1, 2 and 4, each once, in whatever order. Another number or
                // a repeat sets 3, and the test below then keeps it from becoming 2.
                if ((f != 1 && f != 2 && f != 4) || vu[f]) j->setCoffre(12, 13, 3);
                if (f >= 0 && f <= 6) vu[f] = true;
                n++;
            }
        if (n == 3 && j->getCoffre(12, 13) != 3) j->setCoffre(12, 13, 2);
    } else if (gauche == 0) {
        int joueurSomme = 0, hote = 0, joueurArretes = 0;
        for (Ennemi* e = tete; e; e = e->getSuivant())
            if (arret(e, 125)) {
                // Dice right of 144 or below 1296 are the player's, the others the host's. With a
                // host total of 7, a player's 6 decides nothing yet; a second die of 3 makes 9 and
                // sets 2, while a 1 makes 7, and an equal total sets 3.
                if (e->x > 144 || e->y > 1296) {
                    joueurSomme += e->special1 + 1;
                    joueurArretes++;
                } else {
                    hote += e->special1 + 1;
                }
            }
        if (hote < joueurSomme)
            j->setCoffre(12, 13, 2);
        else if (joueurArretes == 2)
            j->setCoffre(12, 13, 3);
    } else if (gauche == 1920) {
        const int l = jeu->getMonde()->regionValue(0), t = jeu->getMonde()->regionValue(1);
        const int r = jeu->getMonde()->regionValue(2), b = jeu->getMonde()->regionValue(3);
        // The stopped die's number goes to the first crate in the region that has none, and the
        // break keeps one die from filling several. The walk starts after the head of the crate
        // list.
        for (Caisse* c = jeu->getCaisse() ? jeu->getCaisse()->getSuivant() : nullptr; c;
             c = c->getSuivant())
            if (c->getType() != 0 && c->getVie() > 0 && l < c->getX() + 16 && c->getX() < r &&
                t < c->getY() + 16 && c->getY() < b && c->getNombre() == 0) {
                c->setNombre(special1 + 1);
                break;
            }
    } else if (gauche == 1280) {
        int somme = 0, autre = -1;
        bool roule = false;
        for (Ennemi* e = tete; e; e = e->getSuivant()) {
            if (e->id != 125 || !e->isActif()) continue;
            if (e->special2 == 0) roule = true;
            // The die in the corner up to (1359, 335) multiplies the sum of the others. Dice of 3
            // and 4 with a corner die of 2 give (3 + 4) * 2 + 2 = 16. Nothing is written while an
            // active die is still rolling, and without a corner die the result is 2.
            if (e->x > 1359 || e->y > 335)
                somme += e->special1 + 1;
            else
                autre = e->special1 + 1;
        }
        if (!roule) j->setCoffre(12, 13, autre < 0 ? 2 : somme * autre + 2);
    }
}

// ------------------------------------------------- per-frame drawing (step 7)

bool Ennemi::aPortee() {
    // Chooses the reach table by kind and, for kind 89, by zone, then tests only the side the
    // knight faces. Sideways the hero's rows y + 10 to y + 22 must also meet the knight's height.
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    const Portee& p = id == 75 ? PORTEE_75 : (jeu->getZone() == 57 ? PORTEE_89_57 : PORTEE_89);
    switch (direction) {
    case N:
        return x + p.hautA < hx && hx < x + p.hautB && hy < y && hy + 22 > y + p.hautC;
    case S:
        return x + p.basA < hx && hx < x + p.basB && hy > y && hy + 10 < y + p.basC;
    case W:
        return hx + 14 > x + p.gauche && hx < x && hy + 10 < y + 32 && hy + 22 > y - 1;
    case E:
        return hx + 5 < x + p.droite && hx > x && hy + 10 < y + 32 && hy + 22 > y - 1;
    }
    return false;
}

// One frame of a knight's swing: its frame and first attack zone.
void Ennemi::coupEpee(SDL_Rect& src, SDL_Rect& dst) {
    const int d = face(direction);
    ZoneRect* a = zonesAttaque;
    if (id == 75) {
        const Lame75& l = LAMES_75[d];
        // A frame lasts two counts. Integer division rounds toward zero, so counts 1 to 3 give
        // frame 0, 4 and 5 frame 1, and 6 and 7 frame 2.
        const int f = (special1 - 2) / 2;
        rect(src, l.sx, l.pasY * f, l.w, l.h);
        rect(dst, dst.x + l.dx, dst.y + l.dy, 0, 0);
        // Outside counts 1 to 6, or where the table has no entry, the attack box goes back to the
        // whole sprite.
        const bool dedans = special1 >= 1 && special1 <= 6 && l.zone[special1 - 1].w >= 0;
        const Cadre c = dedans ? l.zone[special1 - 1] : Cadre{0, 0, w, h};
        boite(a, c.x, c.y, c.w, c.h);
    } else {
        const bool dans57 = jeu->getZone() == 57;
        const Lames89& t = dans57 ? LAMES_89_57 : LAMES_89;
        // Two counts per stage: 1 and 2 give stage 1, 5 and 6 give stage 3. Later counts go beyond
        // the table, so the frame is limited to the last stage and stays on it until the counter
        // passes fin.
        const int etape = (special1 + 1) / 2;
        const Etape89& e = t.etapes[d][borne(etape, 1, t.nbEtapes) - 1];
        rect(src, t.sx[d], e.sy, e.w, e.h);
        rect(dst, dst.x + e.dx, dst.y + e.dy, 0, 0);
        if (etape >= 1 && etape <= t.nbEtapes)
            boite(a, e.zone.x, e.zone.y, e.zone.w, e.zone.h);
        else if (dans57)
            boite(a, 0, 0, w, h);
    }
    if (!jeu->getStop()) {
        special1++;
        if (special1 == 4) playSon(jeu, 22);
        // Kind 75 has six frames facing down and five otherwise: (13 - 2) / 2 = 5 and (11 - 2) / 2
        // = 4 are the last rows. A change to an end value must keep the row on the sheet.
        const int fin = id == 75 ? (direction == S ? 13 : 11)
                                 : (jeu->getZone() == 57 ? LAMES_89_57.fin : LAMES_89.fin);
        if (special1 > fin) special1 = 0;
    }
}

// The crushing walls of kind 70, and what they do to the hero between them.
void Ennemi::murs(SDL_Surface* screen) {
    // Offsets of the two inner edges from x. At special1 0 they are 25 and 295; at 127 they are
    // 152 and 168, a gap of 16 pixels.
    const int interieurG = special1 + MUR_LARGE, interieurD = -special1 + 295;
    // Draws a top cap, as many repeats as the height needs and a bottom cap. The last repeat is
    // cut so that it does not run into the bottom cap.
    auto colonne = [&](int sx, int dx) {
        piece(screen, sx, 0, MUR_LARGE, MUR_CHAPEAU, dx, 0);
        for (int yy = MUR_CHAPEAU; yy < h - MUR_CHAPEAU; yy += MUR_MOTIF)
            piece(screen, sx, MUR_MOTIF_Y, MUR_LARGE, std::min(MUR_MOTIF, h - MUR_CHAPEAU - yy), dx,
                  yy);
        piece(screen, sx, MUR_BAS_Y, MUR_LARGE, MUR_CHAPEAU, dx, h - MUR_CHAPEAU);
    };
    // Each wall is filled from the room side up to its inner edge.
    for (int dx = interieurG - MUR_LARGE; dx > -MUR_LARGE; dx -= MUR_LARGE)
        colonne(MUR_GAUCHE_X, dx);
    for (int dx = interieurD; dx < interieurD + special1 + MUR_LARGE; dx += MUR_LARGE)
        colonne(MUR_DROIT_X, dx);

    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    // A dead hero, one in animation 23 or one above or below the walls is left alone.
    if (j->getVie() <= 0 || j->getTypeAnim() == 23 || !(hy + 24 > y && hy + 8 < y + h)) return;
    if (special1 >= 127) {
        j->setVie(0);
        j->nonvisible();
        playSon(jeu, 43);
        jeu->ajouteProjectile(20, direction, hx - 8, hy - 4, 0);
        return;
    }
    // Straight to the first place the walls leave free: the hero's own moves
    // are refused while he is held still.
    int nx = hx;
    // Moves the hero by the smallest even number of pixels that clears the wall. With the inner
    // edge at 100 and the hero at 90, the shift is 2 * (8 / 2 + 1) = 10; at 98 the test would
    // still hold, at 100 it no longer does.
    if (x + interieurG >= nx + 2) nx += 2 * ((x + interieurG - nx - 2) / 2 + 1);
    if (nx + 17 >= x + interieurD) nx -= 2 * ((nx + 17 - x - interieurD) / 2 + 1);
    if (nx != hx) {
        j->setX(nx);
        jeu->testFin();
    }
}

// Kind 97 and its likes see the hero along a lane: true and the facing set.
bool Ennemi::voitCharge(int haut) {
    // haut is how far up it sees, while the other three sides use 64. The hero must be wholly
    // beyond the edge on the side he is seen from. When he is not in a lane, direction is left as
    // it was.
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    if (hx + 16 > x && hx < x + w) {
        if (hy + 24 < y && hy > y - haut) {
            direction = N;
            return true;
        }
        if (hy + 24 > y + h && hy + 24 < y + h + 64) {
            direction = S;
            return true;
        }
    }
    if (hy > y && hy + 8 < y + h) {
        if (hx + 16 < x && hx > x - 64) {
            direction = W;
            return true;
        }
        if (hx > x + w && hx + 16 < x + w + 64) {
            direction = E;
            return true;
        }
    }
    return false;
}

// The three-arena boss: lunges, the walk back, the tired frames, the next arena.
void Ennemi::charge97() {
    Joueur* j = jeu->getJoueur();
    // special1 is the step within a lunge. special2 counts lunges up to 9, is 10 during the walk
    // to the resting place, 11 to 16 for the tired frames and 17 when it is time to leave.
    // scriptPasToujours() advances both counters between calls.
    const bool mort = j->getVie() <= 0;
    if (!mort && mode() != 13 && special2 < 10 && special1 == 0 && voitCharge(64)) {
        special1 = 1;
        ticks = clockTicks();
    }
    // Steps 1, 2 and 3 give speeds 3, 1 and -1: a dash, a slower step, then a step back.
    if (special1 > 0) vitesse = 5 - 2 * special1;
    if (special1 > 3) {
        special1 = 0;
        if (++special2 == 10) effets[4] = 0;
    }
    if (special2 == 10 && !jeu->getStop()) {
        const Arene& a = arene(x);
        // Goes one pixel a frame on each axis, so it moves diagonally until one axis is reached
        // and then straight. Both must match before the tired frames begin.
        if (x != a.reposX) x += x < a.reposX ? 1 : -1;
        if (y != a.reposY) y += y < a.reposY ? 1 : -1;
        if (x == a.reposX && y == a.reposY) {
            special2 = 11;
            ticks = clockTicks();
        }
    }
    // If the hero dies, the count of lunges starts over, unless the move to the next arena is
    // already due.
    if (mort && special2 < 17) {
        special2 = special1 = 0;
        vitesse = 1;
    }
    if (special2 > 16) {
        playSon(jeu, 6);
        // 4480 is two arena steps, so an x below it means another arena follows and the boss jumps
        // there. From the third arena it dies here, and is recorded, given smoke and made to drop
        // its object by hand.
        if (x < 4480) {
            x += PAS_ARENE;
        } else {
            vie = 0;
            j->setEnnemi(id);
            fumee(x + w / 2 - 14, y + h / 2 - 14);
            jeu->donneObjet(this);
        }
        special2 = special1 = 0;
        vitesse = 1;
    }
}

// Adjusts src and dst, the body's frame and place, for this kind, and draws extra pieces itself.
// Several cases also advance counters or move the enemy, so a second call in the same frame would
// speed them up. The result is false in one case: when kind 89 has just been moved elsewhere.
bool Ennemi::scriptDessin(SDL_Surface* screen, SDL_Rect& src, SDL_Rect& dst) {
    Joueur* j = jeu->getJoueur();
    const bool stop = jeu->getStop();
    const int f = anim;
    const int hx = j->getX();
    // Kinds that lay their own pieces over the body draw it here.
    auto corps = [&]() {
        // Draws the body at once and then empties src, so that a later draw from it adds nothing
        // over the pieces laid on top.
        blitInside(image, src.x, src.y, src.w, src.h, screen, dst.x, dst.y);
        src.w = src.h = 0;
    };
    switch (id) {
    case 45:
        corps();
        if (special1 < 3) piece(screen, special1 * 48, 76, 48, 38, 9, 29);
        // The muzzle piece appears a few counts before scriptPas() shoots: from 41 for the shot at
        // 45, and from 11 for the shots at 15, 17 and 19.
        if (special2 >= (special1 <= 2 ? 41 : 11)) piece(screen, 144, 76, 16, 10, 25, 64);
        break;
    case 50:
        if (special1 >= 2) {
            // This frame is 6 pixels taller, so it is drawn 6 higher to keep its foot in place.
            rect(src, special1 > 6 ? 0 : 52, 113, w, h + 6);
            dst.y = static_cast<Sint16>(dst.y - 6);
        }
        break;
    case 51:
        dst.y = static_cast<Sint16>(dst.y - special1);
        break;
    case 52:
    case 78:
        if (special1 > 2) src.y = static_cast<Sint16>(src.y + 34);
        break;
    case 58:
        if (special1 > 0) {
            // The first piece stays at ground level while the body is drawn special1 pixels
            // higher. scriptCompteurs() lowers that height by 4 a frame until it lands.
            piece(screen, 29, 30, 12, 6, 1, 9);
            rect(src, 28, f * 15, 14, 15);
            dst.y = static_cast<Sint16>(dst.y - special1);
        }
        break;
    case 62:
    case 135:
        if (special2 != 0) {
            piece(screen, 14, 74, 24, 17, 0, 20);
            int dy = 15;
            // Slides the piece down 15 pixels over counts 1 to 4 (0, 5, 10, 15), holds it there,
            // and raises it at 47 and 48 (10, then 5) just before scriptPas() ends the stage.
            if (special2 <= 4) dy = 5 * special2 - 5;
            if (special2 >= 47) dy = 245 - 5 * special2;
            rect(src, 0, 74, 14, 16);
            dst.x = static_cast<Sint16>(dst.x + 5);
            dst.y = static_cast<Sint16>(dst.y + dy);
        }
        break;
    case 63:
        if (special2 == 1) rect(src, 0, 68, w, h);
        if (special2 > 1) rect(src, 0, frameIndex() * 56 + 128, w, h);
        break;
    case 66:
        if (special1 >= 6 && special1 <= 133) {
            const int sx = src.x;
            corps();
            piece(screen, sx, 124, w, 16, 0, h - 10);
        }
        break;
    case 67:
        if (anim >= 20) rect(src, (anim - 20) * w, 0, w, h);
        break;
    case 68:
    case 69:
        rect(src, SOURCES_68[borne(special2, 0, 3)], 0, w, h);
        if (special1 >= 6 && special1 <= 49) piece(screen, anim * 32, 63, 32, 16, -4, h - 10);
        break;
    case 70:
        murs(screen);
        break;
    case 75:
    case 89: {
        if (j->getVie() == 0) {
            typeIA = 0;
            if (id == 75) special1 = 0;
        }
        if (id == 75 && special2 != 0) {
            rect(src, 0, 216, 24, 15);
            dst.y = static_cast<Sint16>(dst.y + 9);
            break;
        }
        if (id == 89 && special2 != 0) {
            // Stage 1 shows the fallen knight and stage 2 stands him up. He waits in stage 2 until
            // the hero is held still, then turns north and walks off in stage 3.
            if (special2 == 1) {
                rect(src, 0, 78, 23, 14);
                dst.x = static_cast<Sint16>(dst.x - 2);
                dst.y = static_cast<Sint16>(dst.y + 12);
            } else if (special2 == 2) {
                rect(src, 0, 0, w, h);
                if (j->getImmo()) {
                    special2 = 3;
                    animMax = 1;
                    direction = N;
                }
            } else if (special2 == 3) {
                // At y 240 the walk ends: the knight is moved to his next place, that place is
                // saved and the hero is released. Without the release the hero would stay held by
                // this scene. Returning false leaves src and dst unset for the new place.
                if (y - 1 <= 239) {
                    x = 2710;
                    y = 64;
                    special2 = 0;
                    saveEmpl();
                    j->setImmo(false);
                    return false;
                }
                y--;
            }
            break;
        }
        if (id == 75) {
            if (typeIA == 0)
                src.y = 0;
            else
                src.y = static_cast<Sint16>(src.y + 24);
        } else {
            const bool cote = direction == W || direction == E;
            rect(src, IDLE_89[face(direction)], typeIA == 0 ? 0 : src.y + h, cote ? 18 : 20, h);
        }
        // Reach is tested only to start a swing. Once special1 is set, the swing runs to its end
        // even if the hero steps away.
        if (typeIA != 0 && special1 == 0 && aPortee()) special1 = 1;
        if (special1 != 0) coupEpee(src, dst);
        break;
    }
    case 90: {
        static const Cadre VUES[4] = {
            {0, 0, 15, 22}, {15, 0, 15, 22}, {30, 5, 24, 17}, {54, 5, 24, 17}};
        static const int DX[4] = {0, 0, -4, -4}, DY[4] = {0, -7, -2, -2};
        const int d = face(direction);
        rect(src, VUES[d].x, anim * 22 + VUES[d].y, VUES[d].w, VUES[d].h);
        dst.x = static_cast<Sint16>(dst.x + DX[d]);
        dst.y = static_cast<Sint16>(dst.y + DY[d]);
        break;
    }
    case 91:
    case 139:
        // While it is opening, a frame lasts four counts: 1 to 4 give x 88 and 13 to 16 give 154.
        // scriptCompteurs() stops at 16, which keeps this on the sheet. At rest the frame depends
        // on which side the hero is.
        src.x = static_cast<Sint16>(special1 != 0 ? ((special1 - 1) / 4) * 22 + 88
                                                  : anim * 22 + (hx + 8 > x + 11 ? 44 : 0));
        break;
    case 93:
    case 98: {
        const int s = special1;
        if (s <= 3) {
            src.w = src.h = 0;
            break;
        }
        int sx = 0, sy = 0;
        // The counter sets what shows: nothing up to 3, four rising frames at 4 to 7, fully up
        // from 8 to 16, and the second column from 17 on, where 17 gives row 0 and 18 row 32.
        const bool sort = s <= 7, haut = s >= 8 && s <= 16;
        if (sort) sy = 32 * s - 128;
        if (haut) sy = s <= 9 ? 0 : 32;
        if (s >= 17) {
            sx = 32;
            sy = 32 * s - 544;
        }
        rect(src, sx, sy, 32, 32);
        if (special2 != 0 && (sort || haut)) {
            // Once up, the false images use row 64 while the real one uses row 0 or 32. They are
            // drawn pictures without boxes of their own.
            const int py = haut ? 64 : sy;
            std::vector<Point> leurres;
            if (id == 93) {
                // Kind 93 has two x and two y places, and its false image takes the opposite of
                // both.
                leurres.push_back({x == 5216 ? 5312 : 5216, y == 792 ? 872 : 792});
            } else {
                // Kind 98 stands at one of 1328, 1424 and 1520. The two others are worked out
                // here, and the second is used when special2 is 2.
                const int autre1 = x == 1424 ? 1520 : (x == 1520 ? 1328 : 1424);
                const int autre2 = x == 1424 ? 1328 : (x == 1520 ? 1424 : 1520);
                leurres.push_back({autre1, y});
                if (special2 == 2) leurres.push_back({autre2, y});
            }
            for (const Point& p : leurres)
                piece(screen, 0, py, 32, 32, p.x - x, p.y - y);
        }
        break;
    }
    case 94:
        rect(src, src.x, special1 * 32, w, h);
        if (special1 == 2) piece(screen, 0, 96, 16, 16, 8, -8);
        break;
    case 95:
        if (invincible) {
            rect(src, 59, 0, 19, 31);
            dst.x = static_cast<Sint16>(dst.x + 1);
            dst.y = static_cast<Sint16>(dst.y - 9);
        } else if (special1 >= 1 && special1 <= 9) {
            rect(src, special1 % 2 ? 40 : 59, 0, 19, 31);
            dst.x = static_cast<Sint16>(dst.x + 1);
            dst.y = static_cast<Sint16>(dst.y - 9);
        } else if (special1 >= 10) {
            rect(src, special1 % 2 ? 0 : 27, 44, 27, 24);
            dst.x = static_cast<Sint16>(dst.x - 3);
            dst.y = static_cast<Sint16>(dst.y - 2);
        }
        break;
    case 97:
        charge97();
        if (special2 >= 11 && special2 <= 16) rect(src, ((special2 - 11) % 4) * w, 0, w, h);
        break;
    case 99: {
        const int s = special1;
        // special1 is the boss's whole cycle: up to 95 rising, 96 to 105 held at full height, 106
        // to 201 sinking, 202 to 209 out of sight. It rises by 1 a frame at full life and by 2
        // once hurt, and min() makes it stop exactly on 95, the value the attack waits for.
        if (s < 95 && !stop) special1 = std::min(95, s + (vie >= vieMax ? 1 : 2));
        if (special1 == 95) {
            force = 4;
            boite(zonesAttaque, 0, 0, w, h);
            boite(zonesVulnerables, 0, 0, w, 60);
        }
        if (s >= 106 && s <= 201) special1 += 2;
        if (s >= 202 && s <= 209) special1++;
        if (special1 > 209) {
            special1 = 0;
            // The draw is limited to 0 to 5 so that the index stays inside the table of holes. The
            // move happens while nothing is shown.
            const Point& p = TROUS_99[borne(randomScaled(6), 0, 5)];
            x = p.x;
            y = p.y;
        }
        // It shows from its base up as much as stands above the ground.
        int vu = 0;
        if (special1 >= 1 && special1 <= 95) vu = special1;
        if (special1 >= 96 && special1 <= 105) vu = h;
        if (special1 >= 106 && special1 <= 201) vu = std::max(0, h - (special1 - 106));
        vu = std::min(vu, h);
        if (vu > 0) piece(screen, 0, 0, w, vu, 0, h - vu);
        break;
    }
    case 101:
        src.y = static_cast<Sint16>(src.y + special1 * h);
        break;
    case 102: {
        int n = 0;
        // Each lit cell adds 64 to the opacity: two give 128, and four give 256, cut to 255. The
        // fourth also makes the boss vulnerable, with the sword and object effects depending on
        // what the hero has.
        for (const Point& p : DALLES_102)
            if (jeu->getMonde()->motifValue(p.x, p.y) == 1001) n++;
        if (mode() == 13) n = 4;
        if (n == 4 && special2 == 0) {
            special1 = 0;
            special2 = 1;
            tousEffets(1);
            if (j->getEpee() > 1) effets[0] = effets[1] = 2;
            if (j->hasObjet(0) == 5) effets[2] = 2;
        }
        // Opacity belongs to the image, not to a single draw, so it is full for this piece and
        // then changed for the body that is drawn afterwards.
        if (image) SDL_SetAlpha(image, SDL_SRCALPHA, 255);
        piece(screen, 0, 42, 24, 6, 0, 21);
        if (image) SDL_SetAlpha(image, SDL_SRCALPHA, static_cast<Uint8>(std::min(255, n * 64)));
        break;
    }
    case 103: {
        auto alpha = [this](int a) {
            if (image) SDL_SetAlpha(image, SDL_SRCALPHA, static_cast<Uint8>(borne(a, 0, 255)));
        };
        if (special1 >= 0 && special2 >= 0 && special2 <= 256) {
            alpha(special2);
            // Fading in adds 8 a frame and must land exactly on 256, where the boxes and effects
            // open. After a fade-out the count restarts at 0, a multiple of 8, so it does.
            if (special2 == 256) {
                if (j->getEpee() > 1) effets[0] = effets[1] = 2;
                if (j->hasObjet(0) == 5) effets[2] = 2;
                boite(zonesVulnerables, zonesVulnerables ? zonesVulnerables->getZone()->x : 0,
                      zonesVulnerables ? zonesVulnerables->getZone()->y : 0, 81, 40);
                ZoneRect* v2 = second(zonesVulnerables);
                boite(v2, v2 ? v2->getZone()->x : 0, v2 ? v2->getZone()->y : 0, 27, 12);
                force = 5;
            }
            special2 += 8;
        } else if (special1 == -1) {
            special2 -= 8;
            alpha(special2);
            if (special2 < 0) {
                // Once faded out it comes back at one of three places, x 3878, 3958 or 4038, with
                // the middle one higher, at y 272 instead of 320.
                const int r = randomDraw() % 3;
                x = 3878 + 80 * r;
                y = r == 1 ? 272 : 320;
                special1 = special2 = 0;
            }
        }
        if (special1 == -2) {
            rect(src, 255, 0, 71, h);
            dst.x = static_cast<Sint16>(dst.x + 5);
        } else if (special1 <= -3) {
            // The charge direction follows from the starting place: the left one runs right, the
            // right one runs left and the middle one runs down. It is chosen on the first frame of
            // the charge and kept.
            if (special1 == -3) {
                if (x == 3878) direction = E;
                if (x == 3958) direction = S;
                if (x == 4038) direction = W;
            }
            if (direction == S)
                moveY(2);
            else
                moveX(direction == W ? -4 : 4);
            const int phase = (-3 - special1) / 7;
            if (phase < 5) {
                const Phase103& p = CHARGE_103[phase];
                rect(src, p.sx, p.sy, p.w, p.h);
                dst.x = static_cast<Sint16>(dst.x + p.dx);
                dst.y = static_cast<Sint16>(dst.y + p.dy);
                boite(second(zonesAttaque), p.zone.x, p.zone.y, p.zone.w, p.zone.h);
                boite(second(zonesVulnerables), p.zone.x, p.zone.y, p.zone.w, p.zone.h);
            }
            special1--;
            // The charge lasts 35 frames, -3 to -37: 140 pixels sideways or 70 down. Then effects,
            // force and vulnerable boxes are closed, and -1 starts the fade-out.
            if (special1 < -37) {
                tousEffets(0);
                for (ZoneRect* z = zonesVulnerables; z; z = z->getSuivant())
                    boite(z, z->getZone()->x, z->getZone()->y, 0, 0);
                boite(second(zonesAttaque), 30, 46, 27, 12);
                force = 0;
                special1 = -1;
            }
        } else {
            const int col = hx + 16 < x ? w : (hx > x + w ? 2 * w : 0);
            src.x = static_cast<Sint16>(col);
        }
        break;
    }
    case 105:
    case 111:
        if (id == 111 && gel) {
            src.x = static_cast<Sint16>(4 * w);
            special1 = 0;
            typeIA = 1;
            break;
        }
        if (special1 == 0 && j->getVie() > 0 && mode() != 13 && voitCharge(48)) {
            special1 = 1;
            ticks = clockTicks();
            ajuste();
        }
        if (special1 > 0) {
            // Step 1 gives speed 0 and step 2 speed 4: a short warning pause, then the dash.
            // scriptPasToujours() ends it after step 2.
            vitesse = 4 * special1 - 4;
            typeIA = 4;
            src.y = static_cast<Sint16>(id == 105 ? 400 + 80 * special1 : h + special1 * h);
        }
        break;
    case 106:
        rect(src, invincible ? 156 : special2 * w, anim * h, w, h);
        break;
    case 107: {
        if (mode() == 13) {
            rect(src, 0, 64, 77, 51);
            break;
        }
        const int perdu = vieMax - vie;
        vitesse = perdu / 4 + 1;
        // Number of shots before it sinks again: with 16 life lost, 16 / 8 + 1 = 3.
        // scriptPasToujours() uses the same formula to stop shooting, so both must change
        // together, or special2 might not reach this value and the boss would stay up.
        const int volee = perdu / 8 + 1;
        if (!stop) {
            if (special2 == 0 && h < 123) h = std::min(123, h + vitesse);
            if (special2 == volee && special2 != 0) {
                h = std::max(1, h - vitesse);
                if (h <= 1) {
                    special1 = special2 = 0;
                    x = 3872 + 88 * (randomDraw() % 3);
                }
            }
        }
        // The box follows the height: at the full 123 it starts at 64 and is 50 high. At a height
        // of 73 or less it has no height and cannot be hit.
        boite(zonesVulnerables, zonesVulnerables ? zonesVulnerables->getZone()->x : 0,
              h >= 59 ? h - 59 : 0, zonesVulnerables ? zonesVulnerables->getZone()->w : 0,
              h >= 73 ? h - 73 : 0);
        const int col = invincible ? 234 : (hx + 16 < x ? 156 : (hx > x + w ? 78 : 0));
        rect(src, col, 123 - h, w, h);
        break;
    }
    case 109:
        if (!stop && h < 96) h++;
        if (special2 == 1) {
            // Crosses the room between x 2880 and a right edge of 3200, then turns round and
            // clears special2 so that it rests and shoots. min() and max() stop it exactly at the
            // edge.
            if (direction == E) {
                x = std::min(x + vitesse, 3200 - w);
                if (x >= 3200 - w) {
                    direction = W;
                    special2 = 0;
                }
            } else {
                x = std::max(x - vitesse, 2880);
                if (x <= 2880) {
                    direction = E;
                    special2 = 0;
                }
            }
        }
        rect(src, (face(direction) % 2) * w, anim * 96 - h + 96, w, h);
        break;
    case 110: {
        if (mode() == 13) anim = 16;
        const bool blesse = invincible != 0;
        rect(src, anim == 15 || anim == 29 || blesse ? 116 : w * (anim % 4),
             blesse || (anim >= 16 && anim <= 28) ? 32 : 0, w, h);
        break;
    }
    case 113: {
        if (mode() == 13) anim = 16;
        int c = 0;
        // Opens over steps 14 and 15, stays open from 16 to 29 and closes from 30: 30 gives column
        // 2, 31 gives 1 and 32 gives 0. scriptPasToujours() opens effects 2 and 3 at step 14 and
        // closes them at 0.
        if (anim >= 14 && anim <= 15) c = anim - 13;
        if (anim >= 16 && anim <= 29) c = 3;
        if (anim >= 30) c = 32 - anim;
        rect(src, c * w, 0, w, h);
        break;
    }
    case 115:
        if (special2 >= 0) {
            if (!stop && h < 91) {
                // Fully risen at 91, it becomes dangerous and wakes its two companions by setting
                // their special1, without which they do not strike. The equality makes this happen
                // once. effets[4] is closed after the general opening, as the reverse order would
                // reopen it.
                if (++h == 91) {
                    force = 10;
                    for (int i = 1; i <= 2; i++)
                        if (Ennemi* e = nieme(i)) e->special1 = 1;
                    tousEffets(2);
                    effets[4] = 0;
                    boiteHaut(zonesVulnerables, 67, 16);
                }
            }
            const int pasFin = anim - (animMax - 4);
            // Drawing h rows at 91 - h keeps the foot in place, so it seems to rise from the
            // ground.
            piece(screen, pasFin > 0 ? w * pasFin : 0, 0, w, h, 0, 91 - h);
        }
        break;
    case 116:
    case 117:
        if (special2 >= 0) {
            if (h < 68) h++;
            // Waits at 6 until the hero comes to its side, 116 watching the left and 117 the
            // right; 7 starts the strike that scriptPasToujours() plays out.
            if (special2 == 6 && special1 > 0 && (id == 116 ? hx < x + w - 16 : hx > x + 16))
                special2 = 7;
            int col = std::min(special2, 6), dx = 0;
            if (special2 >= 7 && special2 <= 11) {
                col = special2 == 10 ? 8 : 7;
                dx = id == 116 ? -16 : 16;
            }
            piece(screen, col * w, 0, w, h, dx, 68 - h);
        }
        break;
    case 119:
        if (typeIA == 0) rect(src, 0, 2 * h, w, h);
        break;
    case 120:
        if (special2 == 0) special2 = 1 + randomDraw() % 3;
        if (special1 > 1 && special1 < vie / 15 + 3) src.x = static_cast<Sint16>(special2 * w);
        break;
    case 124:
    case 125:
        if (id == 125 && special2 == 0 && !stop) {
            // Draws one of the five other faces, so the die changes visibly each frame. Showing 2,
            // the draws 0 to 4 become 0, 1, 3, 4 and 5.
            int n = randomDraw() % 5;
            if (n >= special1) n++;
            special1 = n;
        }
        rect(src, special1 * w, anim * h, w, h);
        break;
    case 128:
        if (distance() && !stop) {
            special1++;
            // With the hero near it waits 50 counts, then draws one of two attacks: a shot with
            // tire() at count 25, or a pair of snipe() calls at 30. Both end after count 49.
            if (special2 == 0 && special1 > 49) {
                special1 = 0;
                special2 = 1 + randomDraw() % 2;
            } else if (special2 == 1) {
                if (special1 == 25) tire();
            } else if (special2 == 2 && special1 == 30) {
                snipe();
                // special2 stands at 3 only during the second call. It must be put back to 2, or
                // the frame choice and the end of the attack would no longer match.
                special2 = 3;
                snipe();
                special2 = 2;
            }
            if (special2 != 0 && special1 > 49) special1 = special2 = 0;
        }
        if (special2 == 1) src.x = static_cast<Sint16>(w * (special1 / 25 + 1));
        if (special2 == 2) src.x = static_cast<Sint16>(w * (special1 / 10 + 3));
        break;
    case 141:
        invincible = 0;
        if (special2 != 0) src.y = static_cast<Sint16>(src.y + h);
        if (special2 == 12) {
            src.x = 570;
            src.w = 62;
            dst.x = static_cast<Sint16>(dst.x - 1);
        } else if (special2 == 13) {
            src.x = 632;
            src.w = 64;
            dst.x = static_cast<Sint16>(dst.x - 2);
        }
        break;
    default:
        break;
    }
    return true;
}

// ------------------------------------------- on the animation step (step 11)

void Ennemi::scriptPas() {
    // Because this runs on the animation step and not on each frame, a test such as anim == 8
    // gives one shot per pass of the animation.
    Joueur* j = jeu->getJoueur();
    switch (id) {
    case 10:
    case 86:
        if (anim == 1) snipe();
        break;
    case 15:
    case 130:
        if (anim == 20) tire();
        break;
    case 16:
    case 131:
        if (anim > 4 && anim % 2 == 1) tire();
        break;
    case 27:
        if (anim == 8) tire();
        break;
    case 30:
        if (anim == 5) tire();
        break;
    case 31:
    case 36:
    case 40:
    case 49:
    case 65:
        if (anim == 8) snipe();
        break;
    case 45: {
        const int avant = special2;
        special2++;
        if (special1 <= 2) {
            if (special2 > 50) special2 = 0;
            // During counts 41 to 50 the animation step is taken back, so the body holds its frame
            // while it shoots. From 0 the step back wraps to animMax.
            if (avant > 40) anim = anim > 0 ? anim - 1 : animMax;
            if (special2 == 45) snipe();
        } else {
            if (special2 > 20) special2 = 0;
            if (special2 == 15 || special2 == 17 || special2 == 19) snipe();
        }
        break;
    }
    case 50: {
        const bool vivant = j->getVie() > 0;
        if (special1 > 0) {
            special1++;
            // With the hero dead the count is held at 9, past the shot at 8, so it stops shooting.
            if (!vivant) special1 = 9;
            if (special1 == 8) {
                snipe();
                if (special2 >= 8 && special2 <= 24 && vivant) special2++;
                if (special2 == 25 && j->hasObjet(26) == 2) {
                    playSon(jeu, 20);
                    jeu->getMonde()->passage(160, 21, 1);
                    placePnj(jeu, 1, 2568, 345, E);
                    special2 = 21;
                }
            }
            if (special1 == 10) {
                // The value it returns to sets the rate: from 2 the next shot comes 8 steps after
                // the last, from 5 only 5 steps. In the calmer stages it goes either to 5 or to
                // rest, at even odds.
                if (special2 == 2)
                    special1 = 2;
                else if (special2 == 5 || special2 > 7)
                    special1 = 5;
                else
                    special1 = (randomDraw() % 2) * 5;
            }
        } else if (vivant) {
            if ((special2 == 0 || special2 == 3 || special2 == 6) && randomDraw() % 15 == 10)
                special1 = 1;
            else if (special2 == 2 || special2 == 5 || special2 > 7)
                special1 = 1;
        }
        break;
    }
    case 51:
        // It takes the hero's place but is drawn 240 pixels above it.
        if (anim == 20) {
            x = j->getX() - 4;
            y = j->getY();
            special1 = 240;
            playSon(jeu, 6);
        }
        // Step 29 is held until special1 is down to 0, then step 39 until it is back at 240, so
        // the animation waits for the fall and the climb.
        if (anim == 30 && special1 > 0) anim = 29;
        if (anim == 40 && special1 <= 239) anim = 39;
        break;
    case 57:
        if (anim > 30) {
            // While the first three companions live, the animation goes back to 0 and does not
            // reach step 38, where reinforcements are called. A missing node counts as fallen.
            bool tous = true;
            for (int i = 1; i <= 3; i++) {
                Ennemi* e = nieme(i);
                tous = tous && e && e->vie > 0;
            }
            if (tous) anim = 0;
        }
        if (anim == 38) renfort();
        break;
    case 62:
    case 135:
        if (special2 == 0) {
            // In the open it regains 1 life every tenth step. Closed up, it returns after 48 steps
            // with full life and with the effects, force, recoil and movement that scriptVie()
            // took away.
            if (++special1 > 9) {
                special1 = 0;
                if (vie < vieMax) vie++;
            }
        } else if (++special2 > 48) {
            tousEffets(2);
            force = 2;
            recul = 4;
            vie = vieMax;
            special1 = special2 = 0;
            typeIA = 1;
            boite(zonesVulnerables, 0, 0, w, h);
        }
        break;
    case 63:
        if (special2 == 1) {
            animMax = 1;
            special2 = 2;
            // Loses 4 in height and moves down 4, so its foot stays where it was.
            y += 4;
            w = 82;
            h = 56;
            for (ZoneRect* z : {zonesVulnerables, zonesAttaque}) {
                boiteHaut(z, z ? z->getZone()->y : 0, 56);
                ZoneRect* z2 = second(z);
                if (z2) boite(z2, z2->getZone()->x, z2->getZone()->y, 82, 34);
            }
        }
        break;
    case 66:
        if (special1 >= 1 && special1 <= 133) {
            special1++;
            // Grows out of the ground one pixel a step, up by one and taller by one, with both
            // boxes following. When it is fully grown its effects open and its five companions get
            // 1 life and are set going.
            if (special1 >= 11) {
                h++;
                y--;
                boiteHaut(zonesAttaque, zonesAttaque ? zonesAttaque->getZone()->y : 0, h);
                boiteHaut(zonesVulnerables, zonesVulnerables ? zonesVulnerables->getZone()->y : 0,
                          h);
            }
            if (special1 > 125) {
                h = 124;
                special1 = 134;
                tousEffets(2);
                for (int i = 1; i <= 5; i++)
                    if (Ennemi* e = nieme(i)) {
                        e->vie = 1;
                        e->special1 = 1;
                    }
            }
        }
        break;
    case 67:
        if (anim == 0) {
            h = 0;
            force = 0;
        }
        if (anim == 10) {
            const int px = j->getX() + 8, py = j->getY() + 24;
            // Aims at the hero's feet and snaps to the 16-pixel grid. A foot at x 100 has offset 4
            // and gives 92; at 101 the offset is 5 and gives 108. y works the same way with its
            // own limits.
            const int mx = modePositif(px, 16), my = modePositif(py, 16);
            x = mx < 5 ? px - mx - 4 : px - mx + 12;
            y = my < 9 ? py - my + 4 : py - my + 20;
        }
        if (anim >= 20 && anim <= 24) {
            h = HAUTEURS_67[anim - 20];
            y += MONTEES_67[anim - 20];
            force = 8;
        }
        // The boxes follow the height, so at step 0 they are flat and the spike can neither hurt
        // nor be hit.
        if (anim == 0 || (anim >= 20 && anim <= 24))
            for (ZoneRect* z : {zonesAttaque, zonesVulnerables})
                boite(z, z ? z->getZone()->x : 0, 0, z ? z->getZone()->w : 0, h);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------- every step (step 11)

void Ennemi::scriptPasToujours() {
    Joueur* j = jeu->getJoueur();
    Monde* m = jeu->getMonde();
    const int hx = j->getX(), hy = j->getY();
    switch (id) {
    case 68:
    case 69:
        if (special1 >= 1 && special1 <= 49) {
            special1++;
            if (special1 >= 11 && h < 40) {
                h++;
                y--;
                boiteHaut(zonesAttaque, zonesAttaque ? zonesAttaque->getZone()->y : 0, h);
                boiteHaut(zonesVulnerables, zonesVulnerables ? zonesVulnerables->getZone()->y : 0,
                          h);
            }
            if (h >= 40) special1 = 50;
        } else if (special1 >= 50) {
            const bool devant =
                (id == 68 ? hx + 20 > x && hx < x + 80 : hx + 20 > x + w - 80 && hx < x + w) &&
                hy + 24 > y && hy < y + 63;
            // The hero must be within 80 pixels in front to start a swing. Once special2 is above
            // 0 the four steps run through regardless. Step 2 is the long blow, 63 high, and step
            // 3 restores the standing height of 40.
            if (special2 > 0 || devant) {
                const int k = borne(special2, 0, 3);
                w = LARGEURS_68[k];
                if (id == 69) x += DECALAGES_69[k];
                boiteLarge(zonesAttaque, 0, w);
                if (k == 2) {
                    h = 63;
                    boiteHaut(zonesAttaque, 20, 43);
                }
                if (k == 3) {
                    h = 40;
                    boiteHaut(zonesAttaque, 0, 30);
                }
                special2 = k == 3 ? 0 : k + 1;
            }
        }
        break;
    case 70:
        // From 127 the walls jump to 135, where both inner edges meet at 160 (135 + 25 and 295 -
        // 135). murs() treats 127 and above as crushing.
        if (special1 < 127 && ++special1 == 127) special1 = 135;
        break;
    case 73:
    case 74:
        // Comes down one pixel a step to y 0. Kind 74 moves only from -151, so at -152 it waits
        // for scriptVie() of kind 73 to release it.
        if ((id == 73 || y >= -151) && y < 0) y++;
        if (y == 0 && anim == 0) {
            if (++special2 == 3) snipe();
            if (special2 >= (id == 73 ? 4 : 5)) special2 = 0;
        }
        break;
    case 75:
        if (special2 >= 1) {
            vie = std::min(vie + 2, vieMax);
            if (vie >= vieMax) {
                special2 = 0;
                typeIA = 1;
                force = 10;
            }
        }
        break;
    case 76:
        // special1 remembers that the shot was fired, so a frame that lasts several steps still
        // gives one shot. Step 1 arms it again.
        if (anim == 0 && special1 == 0) {
            snipe();
            special1 = 1;
        } else if (anim == 1 && special1 == 1) {
            special1 = 0;
        }
        break;
    case 91:
    case 139:
        if (special1 == 0) {
            if (++special2 == 3) snipe();
            if (special2 > 15) special2 = 0;
        }
        break;
    case 92:
        if (++special1 == 3) snipe();
        // The cycle shortens as life falls: 8 steps with 12 life, 5 with 3. The shot at step 3
        // stays inside even the shortest one.
        if (special1 >= vie / 3 + 4) special1 = 0;
        break;
    case 93:
    case 98:
        IAUlmarG();
        break;
    case 94:
        if (special1 == 1) {
            playSon(jeu, 34);
            special1 = 2;
        }
        break;
    case 95:
        if (special1 != 0) special1++;
        break;
    case 97:
        if (special1 != 0) special1++;
        if (special2 >= 11 && ++special2 == 15) {
            playSon(jeu, 16);
            // x still lies in the old arena here, as the jump comes two steps later in charge97(),
            // so arene(x) finds the right passage. The starting place moves on already.
            const Arene& a = arene(x);
            m->passage(a.passI, a.passJ, a.passKind);
            if (a.suivante) xDep += PAS_ARENE;
            jeu->testFin();
        }
        break;
    case 99:
        if (special1 >= 96 && special1 <= 105) special1++;
        if (special1 == 95) {
            // The restart value climbs as life falls, which shortens the way to the shot at 4: one
            // shot every 6 steps with 30 life or more, every 4 from 20, every 3 from 10, and every
            // 2 below that.
            const int base = vie >= 30 ? 0 : (vie >= 20 ? 1 : (vie >= 10 ? 2 : 3));
            if (++special2 == 4) snipe();
            if (special2 >= (vie <= 29 ? 5 : 6)) special2 = base;
            if (special2 < base) special2 = base;
        }
        break;
    case 101:
        if (special1 != 0) {
            if (++special2 == 3) snipe();
            if (special2 >= 4) special2 = 0;
        }
        break;
    case 102:
        if (special2 == 0) {
            if (++special1 == 7) snipe();
            if (special1 >= 8) special1 = 0;
        } else {
            // The four cells go out one by one at 5, 10, 15 and 20. The last ends the time in
            // which it can be hurt, and they must be lit again.
            special2++;
            for (int i = 0; i < 4; i++)
                if (special2 == ETEINT_102[i])
                    m->setValeur(DALLES_102[i].x, DALLES_102[i].y, 1000, 1);
            if (special2 >= 20) {
                special2 = 0;
                tousEffets(1);
            }
        }
        break;
    case 103:
        if (special2 < 0) {
            special2 += 2;
            for (int i = 0; i < 4; i++)
                if (special2 == ETEINT_103[i])
                    m->setValeur(DALLES_103[i].x, DALLES_103[i].y, 1000, 1);
            if (special2 == 0 && special1 == -2) {
                special1 = -1;
                y -= 20;
            }
        } else if (special2 > 256 && special1 >= 0) {
            special1++;
            // Above half life it shoots at count 7 and starts over. At half or less, -3 sends it
            // into the charge that scriptDessin() plays.
            if (vie > vieMax / 2) {
                if (special1 == 7) snipe();
                if (special1 >= 8) special1 = 0;
            } else if (special1 >= 8) {
                special1 = -3;
            }
        }
        break;
    case 105:
    case 111:
        if (special1 != 0) {
            special1++;
            ajuste();
            if (special1 > 2) {
                typeIA = 1;
                special1 = 0;
            }
        }
        break;
    case 106:
        if (special2 != 0) {
            if (++special2 > 1) special2 = 0;
        } else if (++special1 > 3) {
            invincible = 0;
            special1 = 0;
            special2 = 1 + randomDraw() % 3;
            snipe();
            if (special2 == 3) {
                // special1 is 1 just for the second call, which tells the two shots apart, and
                // returns to 0 so that the wait starts afresh.
                special1 = 1;
                snipe();
                special1 = 0;
            }
        }
        break;
    case 107:
        // Shoots every second step while fully risen, until the number of shots that
        // scriptDessin() waits for is reached.
        if (special2 < (vieMax - vie) / 8 + 1 && h == 123 && ++special1 > 1) {
            special2++;
            special1 = 0;
            invincible = 0;
            snipe();
        }
        break;
    case 108:
        if (++special1 == 10) snipe();
        if (special1 >= 11) special1 = 0;
        break;
    case 109:
        if (special2 == 0 && !invincible && h == 96 && anim == 2) {
            special2 = randomDraw() % 3 - 1;
            for (int s = 5; s <= 8; s++) {
                // special1 takes 5 to 8 to tell the four shots apart, and special2 holds a random
                // -1 to 1 during them. Both are cleared afterwards; then one time in five special2
                // = 1 starts a crossing.
                special1 = s;
                snipe();
            }
            special1 = special2 = 0;
            if (randomDraw() % 5 == 2) special2 = 1;
        }
        break;
    case 110:
        if (anim == 16) {
            // Effect 4 is open from step 16 until step 29. special1 limits the shot at step 22 to
            // one, even if that frame lasts several steps.
            effets[4] = 2;
            special1 = 0;
        }
        if (anim == 22 && special1 == 0) {
            snipe();
            special1 = 1;
        }
        if (anim == 29) effets[4] = 0;
        break;
    case 113:
        if (anim == 14) effets[2] = effets[3] = 2;
        if (anim == 0) effets[2] = effets[3] = 0;
        break;
    case 115:
    case 116:
    case 117:
        // A negative special2 is a waiting time that runs only once the region's left edge is 960.
        // At 0 scriptDessin() lets it rise.
        if (special2 < 0 && m->regionValue(0) == 960) {
            if (id == 115 && special2 == -1) animMax = 20;
            special2++;
        } else if (id != 115 && h == 68) {
            // Fully risen, the arm goes from 0 to 6, where it can hurt, and stays there until the
            // hero is in reach. Steps 7 to 11 are the strike, with its shot at 11, and then it
            // returns to 6.
            if (special2 >= 0 && special2 <= 5 && ++special2 == 6) force = 10;
            if (special2 >= 7 && special2 <= 11) {
                if (++special2 == 11) snipe();
                if (special2 >= 12) special2 = 6;
            }
        }
        if (id == 115 && special2 >= 0 && anim == animMax) {
            special1 = 0;
            snipe();
            special1 = 1;
            snipe();
        }
        break;
    case 120:
        if (special2 >= 1) {
            if (j->getVie() == 0) {
                special1 = 0;
            } else if (++special1 >= vie / 15 + 4) {
                snipe();
                special1 = special2 = 0;
            }
        }
        break;
    case 124:
        // This die turns through four faces in order, one per pass of the animation, unlike kind
        // 125, which draws at random.
        if (anim == 0 && special2 == 0 && ++special1 > 3) special1 = 0;
        break;
    case 126:
        if (special1 == 0 && distance()) j->setBoostMorkan(-1);
        break;
    case 140:
        if (special1 == 0 && distance() && j->getVie() > 0) j->setVie(j->getVie() - 1);
        break;
    case 141:
        if (special2 == 0 && anim == 0) {
            animMax = 9;
            force = 80;
            effets[21] = effets[11] = 2;
            special2 = 1;
        } else if (special2 == 1 && anim == 9) {
            Ennemi* a = nieme(1);
            Ennemi* b = nieme(2);
            if (a && b) {
                // With both companions alive it shoots. If one has fallen, half the time it brings
                // one back instead: the dead one, or either at random when both are down.
                if ((a->vie > 0 && b->vie > 0) || randomDraw() % 2 == 1) {
                    snipe();
                } else {
                    Ennemi* mort = a->vie > 0 ? b : (b->vie > 0 ? a : (randomDraw() % 2 ? b : a));
                    // init() comes first here, so the smoke appears where the companion returns.
                    mort->init();
                    fumee(mort->x + mort->w / 2 - 14, mort->y + mort->h / 2 - 14, 17);
                }
            }
        }
        // Once scriptVie() holds life at 1, the stage climbs by one a step to 10. There it waits
        // until it is the last enemy, opens the passage and goes to 11, from which the next hits
        // carry on in scriptVie().
        if (special2 >= 1 && special2 <= 9 && vie == 1) special2++;
        if (special2 == 10 && jeu->nbEnnemis() == 1) {
            playSon(jeu, 20);
            m->passage(60, 81, 1);
            placePnj(jeu, 2, 968, 1305, E);
            special2 = 11;
        }
        break;
    default:
        break;
    }
}

// ------------------------------------------------------ every frame (step 12)

void Ennemi::scriptCompteurs() {
    switch (id) {
    case 58:
        if (special1 > 0) {
            special1 -= 4;
            // On landing the height is set to exactly 0, and it becomes vulnerable, dangerous and
            // able to move in the same frame.
            if (special1 <= 0) {
                special1 = 0;
                tousEffets(2);
                force = 1;
                typeIA = 1;
            }
        }
        break;
    case 91:
    case 139:
        if (special1 == 0) {
            // It closes to hits on the first count of opening and takes them again only when fully
            // back at 0. If the hero returns halfway, the count climbs again from where it was.
            if (distance()) {
                special1 = 1;
                tousEffets(0);
            }
        } else if (distance()) {
            if (special1 < 16) special1++;
        } else if (--special1 <= 0) {
            special1 = 0;
            tousEffets(2);
        }
        break;
    default:
        break;
    }
}
