/*
 * Runs the enemies as a linked list of nodes that share one class and differ by kind number, kind
 * 0 being an inert head. Drawing drives everything: draw walks the chain, and drawNode lets a node
 * act through IA, blits it, then advances its animation and timers once vanim has elapsed. IA
 * picks a behaviour from typeIA, and steps go through pas, which tests obstacles. The counters
 * special1 and special2 hold a state whose meaning changes with the kind, so a value must be read
 * alongside the id that uses it.
 */
#include "Ennemi.h"

#include "Audio.h"
#include "Clock.h"
#include "EnnemiKit.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "Random.h"
#include "Statut.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

int borne(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// A facing usable as an index of the per-facing tables.
int face(Direction d) {
    // Relies on N to E being contiguous in the enum. Anything outside falls back to S, so the
    // per-facing arrays are not read out of bounds.
    return d >= N && d <= E ? d : S;
}

bool parmi(int v, std::initializer_list<int> l) {
    for (int i : l)
        if (v == i) return true;
    return false;
}

// Straight shots by enemy kind.
struct Tir {
    int kind, shot, son; // son 0: silent
};
// Kinds missing from this table still fire in tire, with shot 2 and no sound.
const Tir TIRS[] = {{15, 2, 29},   {16, 3, 28},   {30, 3, 28},  {27, 4, 35},
                    {128, 15, 28}, {130, 16, 29}, {131, 17, 28}};

// Where an aimed shot leaves the body; -1 stands for the cell's centre.
struct Origine {
    // Offsets are from the enemy's top left corner. Only dx may be CENTRE; dy is taken literally.
    int kind, dx, dy;
};
const int CENTRE = -1;
const Origine ORIGINES[] = {
    {45, CENTRE, 69}, {73, 75, 75},      {74, 25, 75},       {91, CENTRE, 15}, {139, CENTRE, 15},
    {92, CENTRE, 30}, {103, CENTRE, 18}, {107, CENTRE, 107}, {116, 24, 59},    {117, 54, 59}};

// Aimed shots whose kind and sound do not depend on the enemy's state.
struct Visee {
    int kind, shot, son;
};
// Kinds missing here use shot 1 and sound 35 in snipe, and a switch there overrides some kinds
// according to their state.
const Visee VISEES[] = {{49, 8, 35},   {86, 8, 35},   {50, 14, 29},  {65, 11, 35},  {74, 11, 35},
                        {76, 11, 35},  {110, 11, 35}, {128, 11, 35}, {73, 10, 35},  {103, 10, 35},
                        {107, 10, 35}, {99, 5, 35},   {108, 5, 35},  {106, 20, 35}, {116, 5, 28},
                        {117, 5, 28},  {139, 18, 35}, {141, 19, 35}};

// The imp's floor stations: ground x on row 528, and where it stops.
const int STATION_X[3] = {1984, 2064, 2160};
// Each stop is two pixels left of its station, for example 1982 for 1984. IAImp tests x for
// equality with it and gets there in one-pixel steps.
const int STATION_ARRET[3] = {1982, 2062, 2158};

} // namespace

Ennemi::Ennemi(Jeu* j, int type, int i, int k, bool)
    : jeu(j), id(type), vanim(120), dureeInvincible(3), vol(0), nage(0), passeMur(0), vision(0),
      typeIA(0), vitesse(1), force(0), recul(16), gel(0), dureeGel(60), disposition(0),
      zonesAttaque(nullptr), zonesVulnerables(nullptr), imagePropre(false), arme(false),
      special1(0), special2(0), typeDegat(12), reculInflige(16), effets{}, objets{} {
    // A list head stops here, with no sheet, no saved position and no init, so code walking the
    // list must skip it before using such data.
    if (id == 0) return;
    image = feuilleEnnemi(jeu ? jeu->getEnnemi() : nullptr, this, id, imagePropre);
    x = i;
    y = k;
    // The starting position has to be in x and y before it is saved; revie later recognises one
    // particular enemy by it.
    saveEmpl();
    special1 = 0;
    init();
}

Ennemi::~Ennemi() {
    // A borrowed sheet belongs to its lender.
    if (!imagePropre) image = nullptr;
    delete zonesAttaque;
    delete zonesVulnerables;
}

// An index outside the table reads as 0 instead of failing.
int Ennemi::getEffet(int k) const {
    return k >= 0 && k < NB_EFFETS ? effets[k] : 0;
}

int Ennemi::getObjets(int i) const {
    return i >= 0 && i < NB_OBJETS ? objets[i] : 0;
}

void Ennemi::setVie(int v) {
    // The script hook receives the requested value before clamping and while vie still holds the
    // old life, so it can see both.
    scriptVie(v);
    vie = v < 0 ? 0 : (v > vieMax ? vieMax : v);
}

void Ennemi::releve() {
    // A nonzero special2 also makes revie leave this enemy as it is instead of initialising it
    // again.
    if (id == 89) special2 = 2;
}

// Puts kind 125 back to wandering (typeIA 4) and sets its whole effect table to 2; other kinds
// ignore the call.
void Ennemi::reactiveDes() {
    if (id != 125) return;
    special2 = 0;
    typeIA = 4;
    for (int& e : effets)
        e = 2;
}

// Acts from this node to the end of the list, so call it on the head to reach the whole list. The
// state written here selects the picture 16 pixels to the right in drawNode when it is nonzero.
void Ennemi::permute(int etat) {
    for (Ennemi* e = this; e; e = e->getSuivant())
        if (e->id == 20 || e->id == 88) e->special1 = etat;
}

void Ennemi::son(int n) {
    if (jeu) jeu->son(n);
}

// The healing is the same amount the damage formula gives for this force and defence, so stronger
// armour also lowers what the enemy regains.
int Ennemi::soinDrain(int f, int defense) {
    return degatsContre(f, defense);
}

// Measures from the base box, not the whole sprite. Callers treat 0 as the hero being out of
// sight.
int Ennemi::distance() {
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    return voitHeros(x + b->x, y + b->y, b->w, b->h, vision, j->getX(), j->getY());
}

void Ennemi::IA() {
    // Kind 50 with special1 set skips everything, including the contact damage below. Kinds 75 and
    // 89 in the same state only stop moving and can still hurt.
    if (id == 50 && special1 != 0) return;
    if (!((id == 75 || id == 89) && special1 != 0)) switch (typeIA) {
        case 0:
            if (id == 94)
                IACrabe();
            else if (id == 95)
                IAImp();
            else if (id == 114 || id == 122)
                IAFire();
            break;
        case 1:
            // Speed is a number of repeated steps, not a longer step, so the tests of bouge are
            // made again at each one.
            for (int i = 0; i < vitesse; i++)
                bouge();
            break;
        case 2:
            regard();
            break;
        case 3:
            attend();
            break;
        case 4:
            for (int i = 0; i < vitesse; i++)
                deplace();
            break;
        case 6:
            for (int i = 0; i < vitesse; i++)
                hautbas();
            break;
        case 7:
            special();
            break;
        default:
            break;
        }
    // These kinds do no contact damage here. Kinds 52 and 78 begin to once special1 passes 2,
    // which enerve brings about by setting it to 3.
    if (((id == 52 || id == 78) && special1 <= 2) || parmi(id, {20, 51, 88}) || force == 0) return;
    for (ZoneRect* z = zonesAttaque; z; z = z->getSuivant()) {
        const SDL_Rect* r = z->getZone();
        // testDegat stands first in the condition, so it runs for every attack box whatever the
        // damage type. Type 20 additionally heals the enemy, within the clamp of setVie.
        if (jeu->testDegat(x + r->x, y + r->y, r->w, r->h, typeDegat, force, direction,
                           reculInflige) &&
            typeDegat == 20)
            setVie(vie + soinDrain(force, jeu->getJoueur()->getDefense()));
    }
}

void Ennemi::bouge() {
    if (!distance()) {
        // These two kinds go back to waiting when they lose the hero. Others stay in pursuit mode
        // and simply stand still until they see him again.
        if (id == 13 || id == 18) typeIA = 3;
        return;
    }
    // Past this count frameIndex shows the third picture, so the enemy stands still during that
    // pose. The next test does the same for kind 27.
    if ((id == 15 || id == 130) && anim > 17) return;
    if (id == 27 && anim > 5) return;
    if (id == 45 && special1 <= 2 && special2 > 40) return;
    // Instead of chasing, kind 50 walks to the point (2694, 304), one pixel per axis and step. On
    // arrival special1 = 1 halts its IA, and the increment moves special2 off 1, 4 or 7 so the
    // walk does not start again at once.
    if (id == 50 && (special2 == 1 || special2 == 4 || special2 == 7)) {
        direction = N;
        if (x != 2694) moveX(x < 2694 ? 1 : -1);
        if (y != 304) moveY(y < 304 ? 1 : -1);
        if (x == 2694 && y == 304) {
            special1 = 1;
            special2++;
        }
        return;
    }
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    const int cx = x + b->x + b->w / 2, fy = y + b->y + b->h;
    // Aims for the hero's feet, 24 pixels below his top. With vol at 1 the target rises to 17
    // pixels below it.
    poursuit(*this, cx, fy, j->getX() + 8, j->getY() + 24 - 7 * vol);
    regard();
}

void Ennemi::regard() {
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    const int dx = (x + b->x + b->w / 2) - (j->getX() + 8);
    const int dy = (y + b->y + b->h) - (j->getY() + 24);
    // The last argument asks for a left or right facing: chosen when the horizontal gap is the
    // larger, or when disposition is 2. Kind 50 never asks for it.
    direction = faceVers(dx, dy, id != 50 && (std::abs(dx) > std::abs(dy) || disposition == 2));
    // The attack and vulnerable boxes depend on the facing, so they are recomputed as soon as it
    // changes.
    ajuste();
}

int Ennemi::attend() {
    // Holds the picture just past the normal cycle. This is set again at each call, because the
    // animation step in drawNode would wrap the counter to 0.
    anim = animMax + 1;
    if (!distance()) return 0;
    typeIA = 1;
    // Once awake, the enemy sees 130 pixels further. Kinds 13 and 18 can fall back to waiting, so
    // adding it for them would widen their sight at every awakening.
    if (!parmi(id, {13, 18, 54, 84})) vision += 130;
    // Raises the effects on waking: zero or negative entries become 1 and positive ones become 2.
    // Entry 8 is then forced to 2 whatever it was.
    for (int& e : effets)
        e = e <= 0 ? 1 : 2;
    anim = 0;
    effets[8] = 2;
    return 1;
}

void Ennemi::deplace() {
    if ((id == 91 || id == 139) && special1 != 0) return;
    if (id == 97 && special2 > 9) return;
    int r = randomScaled(100);
    // These cases replace the random draw with 0, but the number has already been drawn, so the
    // random sequence advances equally for all kinds that get this far.
    if (id == 105 || id == 111 || (id == 97 && special1 != 0)) r = 0;
    int d = direction, dx = 0, dy = 0;
    // pasErrance turns the draw into a new facing and a step. The facing is stored only after the
    // moves, so pas still sees the old one.
    pasErrance(r, d, dx, dy);
    if (dx) moveX(dx);
    if (dy) moveY(dy);
    direction = static_cast<Direction>(d);
    if (id == 48) ajuste();
}

void Ennemi::hautbas() {
    if (direction != N && direction != S) return;
    const int avant = y;
    moveY(direction == N ? -1 : 1);
    // Compares positions because the return value of moveY cannot tell: pas also returns nonzero
    // when an enemy or a character blocks the way.
    if (y != avant) return;
    direction = direction == N ? S : N;
    if (surEcran(x, y, w, h, jeu->getPhg(0), jeu->getPhg(1))) son(21);
}

void Ennemi::special() {
    if (id != 51) return;
    // Kind 51 loses 4 on each call and gains 8 while anim is above 35, a net rise of 4 per call in
    // that phase. frameIndex reads the same counter to choose the picture.
    if (special1 > 0) special1 -= 4;
    if (anim >= 32 && anim <= 35 && zonesAttaque) {
        const SDL_Rect* r = zonesAttaque->getZone();
        jeu->testDegat(x + r->x, y + r->y, r->w, r->h, 14, force, direction, 16);
    }
    if (anim > 35) special1 += 8;
}

// State 0 walks right to x = 5668 and moves on to state 1, which does nothing here. State 2
// follows the hero between 5496 and 5668, fires, and returns to state 0.
void Ennemi::IACrabe() {
    Joueur* j = jeu->getJoueur();
    if (special1 == 0) {
        if (x >= 5668) {
            x = 5668;
            special1 = 1;
            ticks = clockTicks();
        } else {
            x = x + vitesse > 5668 ? 5668 : x + vitesse;
        }
    } else if (special1 == 2) {
        for (int i = 0; i < vitesse; i++) {
            if (j->getX() > x + 8 && x < 5668)
                x++;
            else if (j->getX() < x + 8 && x > 5496)
                x--;
        }
        const int hx = j->getX();
        // Fires when lined up with the hero, or from either end of the track when he stands beyond
        // it, so he cannot avoid the shot by leaving the range. A dead hero draws no fire.
        if (j->getVie() > 0 &&
            (hx == x + 8 || (x == 5668 && hx > x + 8) || (x == 5496 && hx < x + 8))) {
            special1 = 0;
            son(35);
            jeu->ajouteProjectile(29, S, x + 8, y + 32, 4);
        }
    }
}

// Sinks one pixel per call until y is 384. A hero whose 16 by 24 box overlaps the top 16 pixels is
// pushed down by 2 on each call.
void Ennemi::IAFire() {
    if (y < 384) y++;
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    if (hx < x + w && hx + 16 > x && hy < y + 16 && hy + 24 > y) j->moveY(2);
}

void Ennemi::IAImp() {
    // While invincible, the enemy drops its current target and state, so it chooses a station
    // afresh afterwards.
    if (invincible != 0) {
        special1 = special2 = 0;
        return;
    }
    Monde* m = jeu->getMonde();
    bool actif[3];
    int n = 0;
    for (int s = 0; s < 3; s++) {
        // A station counts as active while its map tile is 1004; using it below changes the tile
        // to 1005.
        actif[s] = m->motifValue(STATION_X[s], 528) == 1004;
        if (actif[s]) n++;
    }
    if (special1 == 0) {
        if (n == 0) {
            // With no active station it paces and turns round when blocked. One draw in a hundred
            // on average sends it to state 10 instead.
            if (randomDraw() % 100 == 7) {
                special1 = 10;
                return;
            }
            const int dx = direction == W ? -1 : 1;
            if (!moveX(dx)) direction = direction == W ? E : W;
            return;
        }
        // special2 is the chosen station, numbered from 1, and is kept until reached. With all
        // three active the choice is between the two on its own side: from x = 2000 it is station
        // 1 or 2.
        if (special2 <= 0) {
            if (n == 1) {
                special2 = actif[0] ? 1 : (actif[1] ? 2 : 3);
            } else if (n == 3) {
                const int c = randomDraw() % 2;
                special2 = x <= 2061 ? 1 + c : 2 + c;
            } else {
                // With two active, one draw in three or more favours a fixed station and the
                // remaining case depends on x. For stations 1 and 2, a draw of 1 picks station 1
                // if x is at most 2062, otherwise station 2.
                const int d = randomDraw() % 3 + 1;
                if (actif[0] && actif[1])
                    special2 = d == 1 ? (x <= 2062 ? 1 : 2) : 2;
                else if (actif[0] && actif[2])
                    special2 = d == 1 ? 1 : (d == 2 ? (x <= 2061 ? 1 : 3) : 3);
                else
                    special2 = d == 3 ? (x <= 2061 ? 2 : 3) : 2;
            }
        }
        if (special2 < 1 || special2 > 3) return;
        const int arret = STATION_ARRET[special2 - 1];
        if (x < arret) {
            direction = E;
            moveX(1);
        } else if (x > arret) {
            direction = W;
            moveX(-1);
        }
        if (x == arret) {
            special1 = 1;
            ticks = clockTicks();
        }
    } else if (special1 == 2) {
        if (special2 <= 0) return;
        // The negative value makes this block run once per visit, and also makes state 0 choose a
        // new station later.
        special2 = -1;
        const int s = x < 2016 ? 0 : (x > 2112 ? 2 : 1);
        m->setValeur(STATION_X[s], 528, 1005, 999);
        actif[s] = false;
        // Using up the last active station changes two tiles on row 672 to 1004.
        if (!actif[0] && !actif[1] && !actif[2]) {
            m->setValeur(2016, 672, 1004, 999);
            m->setValeur(2128, 672, 1004, 999);
        }
        // The kind 96 enemy standing at the same x on row 560 fires in answer. Only nodes after
        // this one in the list are searched.
        for (Ennemi* e = getSuivant(); e; e = e->getSuivant())
            if (e->id == 96 && e->y == 560 && e->x == STATION_X[s]) {
                e->snipe();
                break;
            }
    } else if (special1 >= 3 && special1 <= 9) {
        special1 = special2 = 0;
    } else if (special1 > 15) {
        special1 = 0;
    }
}

// One cycle of 21 steps counted in special1, with c the step being played. The enemy changes place
// at step 3, appears at 7, shoots at 10, 12 and 14, and vanishes at 16.
void Ennemi::IAUlmarG() {
    if (id != 93 && id != 98) return;
    const int c = special1;
    if (c + 1 >= 21) {
        special1 = 0;
        return;
    }
    special1 = c + 1;
    // A side of 0 leaves the boxes empty while the enemy is hidden; 32 restores them. Only the
    // first box of each list is changed.
    auto boites = [this](int cote) {
        for (ZoneRect* z : {zonesAttaque, zonesVulnerables})
            if (z) {
                z->getZone()->w = static_cast<Uint16>(cote);
                z->getZone()->h = static_cast<Uint16>(cote);
            }
    };
    auto plongeons = [this]() {
        jeu->ajouteProjectile(8, direction, x + 8, y + 8, 0);
        // Later stages add decoy splashes at the other places. For kind 93 the decoy is diagonally
        // opposite: from (5216, 792) it lands at (5320, 880), the place (5312, 872) plus 8 on both
        // axes.
        if (special2 == 0) return;
        if (id == 93) {
            jeu->ajouteProjectile(8, direction, x == 5216 ? 5320 : 5224, y == 792 ? 880 : 800, 0);
        } else {
            jeu->ajouteProjectile(8, direction, x == 1424 ? 1528 : (x == 1520 ? 1336 : 1432), y + 8,
                                  0);
            if (special2 == 2)
                jeu->ajouteProjectile(8, direction, x == 1424 ? 1336 : (x == 1520 ? 1432 : 1528),
                                      y + 8, 0);
        }
    };
    switch (c) {
    case 3:
        if (id == 93) {
            const int r = randomScaled(4);
            // The draw is split into column and row: 2 gives x = 5216 and y = 872. It happens
            // between vanishing and reappearing, so the jump is not seen.
            x = 5216 + 96 * (r % 2);
            y = 792 + 80 * (r / 2);
        } else {
            x = 1328 + 96 * (randomScaled(3) % 3);
        }
        break;
    case 7:
        plongeons();
        boites(32);
        break;
    case 10:
    case 12:
    case 14:
        snipe();
        break;
    case 16:
        plongeons();
        if (id == 93) {
            // The stage is raised after the splashes, so a new decoy first shows in the next
            // cycle. It never goes back down here, even if life rises again.
            if (vie <= 3 && special2 < 1) special2 = 1;
        } else {
            if (vie <= 4 && special2 < 2)
                special2 = 2;
            else if (vie <= 8 && special2 < 1)
                special2 = 1;
        }
        boites(0);
        break;
    default:
        break;
    }
}

int Ennemi::moveX(int dx) {
    return moveX(dx, vol, nage, passeMur);
}

int Ennemi::moveY(int dy) {
    // Kind 92 cannot move vertically through this form; the overload with explicit terrain flags
    // does not have this limit.
    if (id == 92) return 0;
    return moveY(dy, vol, nage, passeMur);
}

int Ennemi::moveX(int dx, int v, int n, int p) {
    return pas(dx, 0, v, n, p);
}

int Ennemi::moveY(int dy, int v, int n, int p) {
    return pas(0, dy, v, n, p);
}

// Tests the base box at its destination and moves only if the terrain test passes. The result is
// nonzero on a move, but also when a gap (kind 97), an enemy or a character blocks it, so nonzero
// does not prove movement.
int Ennemi::pas(int dx, int dy, int v, int n, int p) {
    const SDL_Rect* b = zoneBase->getZone();
    const int tx = x + b->x + dx, ty = y + b->y + dy;
    if (id == 97)
        if (int r = jeu->hasVide(tx, ty, b->w, b->h)) return r;
    // Kind 21 is confined to water: a step whose destination is not water is refused.
    if (id == 21 && !jeu->isWater(tx, ty, b->w, b->h)) return 0;
    if (int r = jeu->isEnnemi(tx, ty, b->w, b->h, listId)) return r;
    if (int r = jeu->isPnj(tx, ty, b->w, b->h, 0)) return r;
    if (int r = jeu->isNotFull(tx, ty, b->w, b->h, v, n, p)) {
        x += dx;
        y += dy;
        return r;
    }
    return 0;
}

void Ennemi::pousse(Direction d) {
    // The knockback comes first, because the ground tested below is that of the place where the
    // enemy ends up.
    recule(*this, d, recul, passeMur);
    const SDL_Rect* b = zoneBase->getZone();
    const int bx = x + b->x, by = y + b->y;
    Joueur* j = jeu->getJoueur();
    // The gap is tested before the water, so only one of the two deaths applies. Flying and
    // wall-crossing enemies escape both, while swimming protects only from water.
    if (!vol && !passeMur && jeu->isVide(bx, by, b->w, b->h)) {
        vie = 0;
        son(6);
        j->setEnnemi(id);
        jeu->ajouteProjectile(15, direction, x + w / 2 - 14, y + h / 2 - 14, 0);
        jeu->testAnim();
    } else if (!vol && !nage && !passeMur && jeu->isWater(bx, by, b->w, b->h)) {
        vie = 0;
        jeu->ajouteProjectile(8, direction, x, y, 0);
        j->setEnnemi(id);
        jeu->testAnim();
    }
}

void Ennemi::testTapis() {
    Monde* m = jeu->getMonde();
    for (Ennemi* e = this; e; e = e->getSuivant()) {
        if (e->id == 17 || e->id == 61) continue;
        // Moving floors carry only grounded, living enemies in pursuit, or kind 106. A list head
        // has typeIA 0 and is dropped here, before its base box is read.
        if (!(e->typeIA == 1 || e->id == 106) || e->vol || e->passeMur || e->vie <= 0) continue;
        const SDL_Rect* b = e->zoneBase->getZone();
        // The tile under the centre of the base box decides. The shift goes through moveX and
        // moveY, so obstacles still stop it.
        switch (m->motifValue(e->x + b->x + b->w / 2, e->y + b->y + b->h / 2)) {
        case 5230:
            e->moveY(-2);
            break;
        case 5234:
            e->moveY(2);
            break;
        case 5238:
            e->moveX(-2);
            break;
        case 5242:
            e->moveX(2);
            break;
        default:
            break;
        }
    }
}

void Ennemi::tire() {
    if (!distance()) return;
    const int ox = x + w / 2, oy = y + h / 2 + (parmi(id, {16, 30, 131}) ? 4 : 0);
    int shot = 2, s = 0;
    for (const Tir& t : TIRS)
        if (t.kind == id) {
            shot = t.shot;
            s = t.son;
        }
    // Indexed by facing in the order N, S, W, E: a straight shot travels 4 pixels per step on a
    // single axis.
    static const int VX[4] = {0, 0, -4, 4}, VY[4] = {-4, 4, 0, 0};
    if (s) son(s);
    jeu->ajouteSnipe(shot, ox, oy, VX[face(direction)], VY[face(direction)]);
}

// The leading :: calls the free function of the same name; without it this method would call
// itself.
void Ennemi::vitesseVisee(double dx, double dy, double& vx, double& vy) {
    ::vitesseVisee(dx, dy, vx, vy);
}

void Ennemi::snipe() {
    // These three kinds fire even when the hero is out of sight.
    if (!parmi(id, {91, 96, 139}) && !distance()) return;
    Joueur* j = jeu->getJoueur();
    int tx = j->getX() + 8, ty = j->getY() + 16;
    if (id == 109) {
        // Kind 109 ignores the hero and sweeps along row 1369's neighbour, y = 1368, in steps of 8
        // pixels: special1 = 2 and special2 = 3 aim at 2728 + 8 * 15 = 2848.
        tx = 2728 + 8 * (6 * special1 + special2);
        ty = 1368;
    }
    int ox = x + w / 2, oy = y + h / 2;
    for (const Origine& o : ORIGINES)
        if (o.kind == id) {
            ox = o.dx == CENTRE ? x + w / 2 : x + o.dx;
            oy = y + o.dy;
        }
    switch (id) {
    case 50:
        oy = y + h / 2 - 5;
        break;
    case 76:
        ox = x + (direction == N || direction == W ? 36 : 23);
        oy = y + 42;
        break;
    case 101:
        if (direction == S) oy = y + 4;
        if (direction == W) ox = x + 4;
        break;
    case 106:
        ox = x + 4;
        if (special2 == 1 || (special2 == 3 && special1 == 0))
            oy = y + 10;
        else if (special2 == 2 || (special2 == 3 && special1 == 1))
            oy = y + 27;
        break;
    case 115:
        if (special1 == 0 || special1 == 1) {
            ox = x + (special1 == 0 ? 48 : 80);
            oy = y + 54;
        }
        break;
    case 128:
        if (special2 == 2 || special2 == 3) {
            ox = x + (special2 == 2 ? 12 : 58);
            oy = y + 9;
        }
        break;
    default:
        break;
    }
    double vx, vy;
    vitesseVisee(tx - ox, ty - oy, vx, vy);
    // Shifted after the velocity is computed, so the shot flies parallel to the aimed line, 16
    // pixels lower.
    if (id == 31 || id == 120) oy += 16;

    int shot = 1, s = 35;
    for (const Visee& v : VISEES)
        if (v.kind == id) {
            shot = v.shot;
            s = v.son;
        }
    switch (id) {
    case 31:
        s = 28;
        // special1 counts down a burst. With special2 = 3 and special1 = 4, shot 7 leaves and the
        // count becomes 3; three shots of kind 6 or 13 bring it to 0, and shot 5 follows from then
        // on.
        if (special1 == 0) {
            shot = 5;
            s = 35;
        } else if (special1 == special2 + 1) {
            special1 = special2;
            shot = 7;
        } else {
            special1--;
            shot = randomDraw() % 2 == 0 ? 6 : 13;
        }
        break;
    case 96:
        if (jeu->getZone() == 51) shot = 5;
        break;
    case 109:
        shot = 10;
        s = special1 == 5 ? 35 : 0;
        break;
    case 115:
        shot = 6;
        s = special1 == 0 ? 28 : 0;
        break;
    case 120:
        if (special2 == 1) {
            shot = 5;
        } else {
            special1--;
            shot = special2 == 2 ? 7 : 6;
            s = 28;
        }
        break;
    default:
        break;
    }
    if (s) son(s);
    jeu->ajouteSnipe(shot, ox, oy, vx, vy);
}

void Ennemi::snipeImp() {
    if (id != 96 || !distance()) return;
    // Starts after the head and takes the first kind 95 in the list. With none present, nothing is
    // fired.
    Ennemi* imp = jeu->getEnnemi() ? jeu->getEnnemi()->getSuivant() : nullptr;
    while (imp && imp->id != 95)
        imp = imp->getSuivant();
    if (!imp) return;
    const int ox = x + w / 2, oy = y + h / 2;
    double vx, vy;
    vitesseVisee(imp->x + 10 - ox, imp->y + 16 - oy, vx, vy);
    son(35);
    jeu->ajouteSnipe(21, ox, oy, vx, vy);
}

// Revives at most one enemy per call, the first dead one among the three nodes that follow, and
// puts it on the hero.
void Ennemi::renfort() {
    Joueur* j = jeu->getJoueur();
    Ennemi* e = getSuivant();
    for (int i = 0; i < 3 && e; i++, e = e->getSuivant()) {
        if (e->vie > 0) continue;
        // init must run first: the position, counter and single point of life set below would
        // otherwise be overwritten by its defaults.
        e->init();
        e->x = j->getX() + 2;
        e->y = j->getY() + 9;
        e->special1 = 240;
        e->vie = e->vieMax = 1;
        son(6);
        return;
    }
}

void Ennemi::mort() {
    vie = 0;
    if (id != 50) return;
    // The death of kind 50 takes with it the living enemies of kinds 114 and 122 that come after
    // it in the list.
    for (Ennemi* e = getSuivant(); e; e = e->getSuivant())
        if ((e->id == 114 || e->id == 122) && e->vie != 0) {
            e->setVie(0);
            jeu->ajouteProjectile(15, direction, e->x - 6, e->y + 2, 0);
        }
}

void Ennemi::enerve() {
    if (id == 52 || id == 78) {
        for (int& e : effets)
            e = 0;
        typeIA = 1;
        special1 = 3;
        vitesse = 2;
        vanim = 120;
    } else if (id == 101) {
        effets[7] = 2;
        // Kind 103 accepts this call until special1 reaches -2. That happens when the four tiles
        // tested all read 1001.
        special1 = 1;
    } else if (id == 103 && special1 >= -1) {
        Monde* m = jeu->getMonde();
        if (m->motifValue(3872, 272) == 1001 && m->motifValue(4112, 272) == 1001 &&
            m->motifValue(3872, 432) == 1001 && m->motifValue(4112, 432) == 1001) {
            y += 20;
            special1 = -2;
            special2 = -40;
        } else {
            special1 = -1;
            for (int& e : effets)
                e = 0;
            int n = 0;
            // Empties the first two vulnerable boxes, and the zero force below also ends contact
            // damage, since IA returns early on it.
            for (ZoneRect* z = zonesVulnerables; z && n < 2; z = z->getSuivant(), n++) {
                z->getZone()->w = 0;
                z->getZone()->h = 0;
            }
            force = 0;
        }
    }
}

bool Ennemi::dansSalle(int px, int py, int pw, int ph) {
    Monde* m = jeu ? jeu->getMonde() : nullptr;
    if (!m) return false;
    // A strict overlap test between the box and the region's left, top, right and bottom edges:
    // boxes that merely touch do not count. Without a game or a world the answer is false.
    return m->regionValue(0) < px + pw && px < m->regionValue(2) && m->regionValue(1) < py + ph &&
           py < m->regionValue(3);
}

int Ennemi::isActif() {
    return id != 0 && vie > 0 && dansSalle(x, y, w, h);
}

void Ennemi::revie() {
    for (Ennemi* e = this; e; e = e->getSuivant()) {
        if (e->id == 0) continue;
        const int avant = e->vie;
        // Defeated bosses, mini-bosses, big enemies and the listed kinds stay dead; other dead
        // enemies are initialised again.
        const bool resteMort = e->vie <= 0 && (e->isBoss() || e->isMiniBoss() || e->isBig() ||
                                               parmi(e->id, {49, 65, 96, 114, 122}));
        const bool garde = (e->id == 89 && e->special2 != 0) ||
                           (e->id == 27 && e->xDep == 3992 && e->yDep == 384) ||
                           (e->id == 136 && e->y == 1232);
        if (!resteMort && !garde) e->init();
        // In this one region kind 97 keeps the life it had before init, so wounds persist.
        if (e->id == 97 && jeu->getZone() == 48 && jeu->getMonde()->regionValue(1) == 480)
            e->vie = avant;
    }
}

namespace {

// Weapon sprites: sheet position by facing (up, down, left, right).
struct Arme {
    // Unused places hold 0. That matches nothing, because an enemy of kind 0 is never active and
    // so never drawn.
    int kinds[4];
    int sx[4], sy[4];
};
const Arme ARMES[] = {
    {{5, 0, 0, 0}, {64, 69, 64, 64}, {10, 10, 0, 5}},
    {{44, 55, 123, 134}, {88, 95, 88, 88}, {14, 14, 0, 7}},
    {{46, 47, 48, 119}, {88, 93, 88, 88}, {10, 10, 0, 5}},
};

// Overlays the traps draw in the first pass.
struct Dessous {
    int kind, animMin, sx, sy, sw, sh, dx, dy;
};
const Dessous DESSOUS[] = {
    {51, 21, 2, 22, 20, 6, 2, 18},
    {81, 0, 2, 30, 12, 6, 2, 22},
    {85, 0, 2, 28, 12, 6, 2, 22},
};

} // namespace

void Ennemi::draw(SDL_Surface* screen) {
    // A loop, not one call per node: a long list cannot exhaust the stack.
    for (Ennemi* e = this; e; e = e->getSuivant())
        if (!e->drawNode(screen)) return;
}

// Converts the animation counter into a picture number, so several counts can share one picture.
// Kind 16, for example, shows picture 2 for counts 10 to 14.
int Ennemi::frameIndex() const {
    if (typeIA == 8) return 0;
    switch (id) {
    case 15:
    case 130:
        return anim <= 17 ? anim % 2 : 2;
    case 16:
    case 30:
    case 131:
        return anim / 5;
    case 27:
        return anim <= 5 ? anim % 2 : (anim <= 7 ? 2 : 3);
    case 31:
        return anim <= 3 ? anim : 3;
    case 40:
        return anim % 3;
    case 45:
        return anim / 2;
    case 51:
        return anim <= 30 ? 0 : (special1 == 0 || special1 == 1 ? 1 - special1 : 0);
    case 57:
        return anim <= 35 ? 0 : (anim <= 37 ? 1 : 2);
    default:
        return anim;
    }
}

bool Ennemi::drawNode(SDL_Surface* screen) {
    // A dead boss still in the room shows an empty gauge.
    if ((isBoss() || isMiniBoss()) && id != 100 && dansSalle(x, y, w, h) && jeu->getStatut()) {
        jeu->getStatut()->setValJauge(vie);
        jeu->getStatut()->setMaxJauge(vieMax);
    }
    if (!isActif()) return true;
    const bool stop = jeu->getStop();
    // Ordinary enemies stop acting while invincible after a hit, but bosses, mini-bosses and big
    // enemies carry on. Freezing stops them all.
    if (!stop && (!invincible || isBoss() || isMiniBoss() || isBig()) && !gel) IA();
    // Returning false makes draw abandon the rest of the chain. This node has already acted by
    // then.
    if (jeu->getTransition()) return false;

    const int f = frameIndex();
    SDL_Rect src = {0, 0, static_cast<Uint16>(w > 0 ? w : 0), static_cast<Uint16>(h > 0 ? h : 0)};
    int sx = 0, sy = 0;
    sourceDisposition(disposition, face(direction), f, w, h, sx, sy);
    if ((id == 20 || id == 88) && special1 != 0) sx += 16;
    // The sheet of kind 61 is a single vertical strip, so the facing plays no part.
    if (id == 61) {
        sx = 0;
        sy = f * h;
    }
    // SDL_Rect stores 16-bit coordinates; clamping keeps a large offset from wrapping round to
    // another part of the sheet.
    src.x = static_cast<Sint16>(borne(sx, -32768, 32767));
    src.y = static_cast<Sint16>(borne(sy, -32768, 32767));
    SDL_Rect dst = {static_cast<Sint16>(x - jeu->getPhg(0)),
                    static_cast<Sint16>(y - jeu->getPhg(1)), 0, 0};
    if (!scriptDessin(screen, src, dst)) return false;

    // Facing away, the weapon is drawn first so that the body covers it; for other facings it goes
    // on top.
    if (direction == N && arme) drawArme(screen);
    // The body of these kinds is not blitted here, and kinds 51 and 67 stay hidden until anim
    // reaches 20.
    const bool cache = parmi(id, {70, 99, 115, 116, 117}) || ((id == 51 || id == 67) && anim <= 19);
    if (!cache) blitInside(image, src.x, src.y, src.w, src.h, screen, dst.x, dst.y);
    if (direction != N && arme) drawArme(screen);

    const Uint32 now = clockTicks();
    // Animation advances only when more than vanim has passed, whereas IA runs at every draw, so
    // vanim does not change the walking speed.
    if (now > ticks + static_cast<Uint32>(vanim) && !stop) {
        ticks = now;
        if ((!invincible || id == 115 || id == 141) && !gel) {
            if (++anim > animMax) anim = 0;
            scriptPas();
        }
        scriptPasToujours();
        // Invincibility and freezing are updated per animation step, not per draw, so a different
        // vanim also changes how long they last.
        invincible = invincibleSuivant(invincible, dureeInvincible);
        gel = gelSuivant(gel, dureeGel, vanim);
    }
    scriptCompteurs();
    return true;
}

void Ennemi::drawArme(SDL_Surface* screen) {
    // The second attack box gives the weapon both its place and its size, so the picture follows
    // the hitbox that ajuste moves.
    ZoneRect* z = zonesAttaque ? zonesAttaque->getSuivant() : nullptr;
    if (!z) return;
    for (const Arme& a : ARMES)
        if (parmi(id, {a.kinds[0], a.kinds[1], a.kinds[2], a.kinds[3]})) {
            const SDL_Rect* r = z->getZone();
            blitInside(image, a.sx[face(direction)], a.sy[face(direction)], r->w, r->h, screen,
                       x + r->x - jeu->getPhg(0), y + r->y - jeu->getPhg(1));
            return;
        }
}

void Ennemi::drawSpecial(SDL_Surface* screen) {
    for (Ennemi* e = this; e; e = e->getSuivant()) {
        if (!e->isActif()) continue;
        for (const Dessous& d : DESSOUS)
            if (d.kind == e->id && e->anim >= d.animMin)
                blitInside(e->image, d.sx, d.sy, d.sw, d.sh, screen, e->x + d.dx - jeu->getPhg(0),
                           e->y + d.dy - jeu->getPhg(1));
    }
}

void Ennemi::cadre(ZoneRect* z, int zx, int zy, int zw, int zh) {
    if (!z) return;
    SDL_Rect* r = z->getZone();
    r->x = static_cast<Sint16>(zx);
    r->y = static_cast<Sint16>(zy);
    // Negative sizes become 0; stored directly in an unsigned 16-bit field, -5 would turn into
    // 65531.
    r->w = static_cast<Uint16>(zw > 0 ? zw : 0);
    r->h = static_cast<Uint16>(zh > 0 ? zh : 0);
}

// Recomputes the boxes from kind, facing and animation count, in coordinates relative to the
// enemy. Kinds not listed keep their boxes, and the helpers ignore absent ones.
void Ennemi::ajuste() {
    ZoneRect* a = zonesAttaque;
    ZoneRect* a2 = a ? a->getSuivant() : nullptr;
    ZoneRect* v = zonesVulnerables;
    const int f = anim;
    const bool vertical = direction == N || direction == S;
    // Keeps a box's y and h, sets its x and w.
    auto large = [this](ZoneRect* z, int zx, int zw) {
        if (z) cadre(z, zx, z->getZone()->y, zw, z->getZone()->h);
    };
    auto haut = [this](ZoneRect* z, int zy, int zh) {
        if (z) cadre(z, z->getZone()->x, zy, z->getZone()->w, zh);
    };
    switch (id) {
    case 2:
        large(a, vertical ? 0 : 3, vertical ? 21 : 16);
        break;
    case 5:
        switch (direction) {
        case N:
            // The blade moves out with the animation: facing N, count 2 puts its top at -2, above
            // the sprite.
            cadre(a2, 12, -3 * f + 4, 5, 13);
            break;
        case S:
            cadre(a2, 0, 4 * f + 15, 5, 13);
            break;
        case W:
            cadre(a2, -5 * f - 4, 19, 13, 5);
            break;
        case E:
            cadre(a2, 5 * f + 7, 19, 13, 5);
            break;
        }
        break;
    case 13:
        if (f == 0) large(a, 4, 24);
        if (f == 1) large(a, 0, 32);
        if (f == 2) large(a, 7, 18);
        break;
    case 15:
        haut(a, direction == N ? 0 : 5, direction == N ? 31 : 26);
        break;
    case 19:
        // The base box narrows around a fixed centre, x = 32. This box serves for movement and
        // sight, not for damage.
        if (f == 0) large(zoneBase, 0, 64);
        if (f == 1) large(zoneBase, 10, 44);
        if (f == 2) large(zoneBase, 21, 22);
        break;
    case 25:
        large(a, vertical ? 0 : 6, vertical ? 28 : 16);
        break;
    case 33:
    case 38:
        large(a, vertical ? 0 : 2, vertical ? 22 : 18);
        break;
    case 34:
    case 39:
        large(a, vertical ? 0 : 4, vertical ? 24 : 16);
        break;
    case 44:
    case 55:
    case 123:
    case 134:
        large(a, vertical ? 0 : 3, vertical ? 22 : 16);
        switch (direction) {
        case N:
            cadre(a2, 15, 7 * f - 6, 7, 15);
            break;
        case S:
            cadre(a2, 0, 3 * f + 17, 7, 15);
            break;
        case W:
            cadre(a2, 5 * f - 12, 2 * f + 14, 15, 7);
            break;
        case E:
            cadre(a2, -5 * f + 19, 2 * f + 14, 15, 7);
            break;
        }
        break;
    case 45: {
        ZoneRect* a3 = a2 ? a2->getSuivant() : nullptr;
        // The second and third attack boxes swap heights on each count, one at 67 while the other
        // is at 59.
        haut(a2, f % 2 == 0 ? 67 : 59, a2 ? a2->getZone()->h : 0);
        haut(a3, f % 2 == 0 ? 59 : 67, a3 ? a3->getZone()->h : 0);
        break;
    }
    case 46:
    case 47:
    case 48:
    case 119: {
        large(a, vertical ? 0 : 2, vertical ? 22 : 18);
        // Integer division gives 0 for kinds 46 and 47 and 1 for 48, so the weapon is 16 pixels
        // long for the first two and 17 for 48 and 119.
        const int k = id == 119 ? 1 : id / 48, l = 16 + k;
        switch (direction) {
        case N:
            cadre(a2, 16, 7 * f - 6, 5, l);
            break;
        case S:
            cadre(a2, 0, f - k + 21, 5, l);
            break;
        case W:
            cadre(a2, 3 * f - k - 12, 2 * f + 16, l, 5);
            break;
        case E:
            cadre(a2, 18 - 3 * f, 2 * f + 16, l, 5);
            break;
        }
        break;
    }
    case 50:
        if (direction == N) large(a, 7, 38);
        if (direction == S) large(a, 4 * f, 48);
        break;
    case 60: {
        // One row per facing: the first four numbers are the first attack box, the last four are
        // shared by the second attack box and the vulnerable one.
        static const int G[4][8] = {{0, 11, 36, 28, 9, 39, 32, 24},
                                    {0, 0, 50, 36, 9, 36, 32, 26},
                                    {4, 0, 26, 30, 6, 30, 39, 32},
                                    {20, 0, 26, 30, 5, 30, 39, 32}};
        const int* g = G[face(direction)];
        cadre(a, g[0], g[1], g[2], g[3]);
        cadre(a2, g[4], g[5], g[6], g[7]);
        cadre(v, g[4], g[5], g[6], g[7]);
        break;
    }
    case 77:
    case 138:
        for (ZoneRect* z : {a, v})
            switch (direction) {
            case N:
                cadre(z, 2 * f + 12, 4 * f, -4 * f + 19, 30 - 4 * f);
                break;
            case S:
                cadre(z, -f + 14, 4 * f, 2 * f + 15, 30 - 4 * f);
                break;
            case W:
                cadre(z, 0, 4 - f, 42 - 3 * f, f + 26);
                break;
            case E:
                cadre(z, 3 * f, 4 - f, 42 - 3 * f, f + 26);
                break;
            }
        break;
    case 87:
        // Grows evenly on both sides: count 0 gives x 13 and width 32, count 1 gives x 0 and width
        // 58, both centred on 29.
        large(a, 13 - 13 * f, 26 * f + 32);
        break;
    case 89:
        large(a, 0, vertical ? 20 : 18);
        large(v, 0, vertical ? 20 : 18);
        break;
    case 105:
        if (special1 == 2) {
            // In state 2 the damage type changes and the box stretches towards the facing, for
            // example from 64 to 80 pixels high facing N. The other branch restores both type and
            // box.
            typeDegat = 11;
            switch (direction) {
            case N:
                haut(a, 0, 80);
                break;
            case S:
                haut(a, 16, 72);
                break;
            case W:
                large(a, 0, 72);
                break;
            case E:
                large(a, 8, 72);
                break;
            }
        } else {
            typeDegat = 12;
            cadre(a, 8, 16, 64, 64);
        }
        break;
    case 108:
        if (f == 0) cadre(a, 6, 0, 30, 33);
        if (f == 1) cadre(a, direction == S || direction == E ? 6 : 3, 7, 33, 28);
        if (f == 2) cadre(a, 0, 8, 42, 21);
        break;
    default:
        break;
    }
}
