/*
 * Runs one enemy from its kind's row: init() fills in its size, boxes, behaviour and effects, then
 * each drawNode() gives it a turn, draws it and steps its animation. The turn is IA(), which runs
 * the behaviour, then tries the attack boxes on the hero. Chasing, facing and falling are reckoned
 * from zoneBase, not from the whole sprite. Exceptions hang on kind numbers, with anim, special1
 * and special2 as the state those kinds share between methods.
 */
#include "Ennemi.h"

#include "Audio.h"
#include "Clock.h"
#include "EnnemiKinds.h"
#include "EnnemiKit.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "Random.h"
#include "Statut.h"

#include <cstdlib>
#include <string>

namespace {

bool parmi(int v, std::initializer_list<int> l) {
    for (int i : l)
        if (v == i) return true;
    return false;
}

// Any value outside N to E becomes S, so the result can index four-entry tables such as those of
// drawArme().
int face(Direction d) {
    return d >= N && d <= E ? d : S;
}

// Aimed shots whose kind does not depend on the enemy's state; others fire 1.
struct Visee {
    int kind, shot;
};
const Visee VISEES[] = {{49, 8}, {50, 12}, {65, 9}, {73, 10}, {74, 11}, {76, 11}};

// Kind 62 is left out because it is a boss in zone 17 alone, which isBoss() tests apart.
const int BOSS[] = {28, 31, 40, 43, 45, 50, 57, 59, 60, 63, 66, 67, 68, 69, 71, 73, 74, 75, 76};

// Kind 72's rooms by left edge, in the order it must fall into their holes.
struct Chute72 {
    // valeur is stored in coffre 10, 20 on the fall; x and y are where the enemy comes back.
    int gauche, valeur, x, y; // x < 0: it stays dead
};
const Chute72 CHUTES_72[] = {
    {640, 1, 2176, 576}, {1920, 2, 624, 1664}, {320, 3, 1648, 1840},
    {1600, 4, 3104, 1776}, {2880, 5, -1, -1}};

} // namespace

// Type 0 is not placed: drawNode() leaves it at once and revie() skips it, so it can stand at the
// head of a list.
Ennemi::Ennemi(Jeu* j, int type, int i, int k, bool p)
    : jeu(j), id(type), vanim(120), dureeInvincible(3), vol(0), nage(0), spectre(0), portee(0),
      typeIA(0), vitesse(1), force(0), recul(16), gel(0), dureeGel(60), disposition(0),
      zonesAttaque(nullptr), zonesVulnerables(nullptr), possedeImage(false), arme(false),
      special1(0), special2(0), creation(p), typeDegat(12), reculInflige(16), effets{}, objets{} {
    if (id != 0) place(i, k, possedeImage);
}

Ennemi::~Ennemi() {
    // A picture this enemy does not own is forgotten before the base parts are destroyed, so
    // nothing there can free it.
    if (!possedeImage) image = nullptr;
    delete zonesAttaque;
    delete zonesVulnerables;
}

// Also the way back to life, through revie() and renfort(), so whatever must differ from the
// kind's row has to be set after this call.
void Ennemi::init() {
    remet();
    vanim = 240;
    disposition = portee = 0;
    if (const EnnemiKind* k = ennemiKind(id)) {
        vieMax = k->vie;
        w = k->w;
        h = k->h;
        delete zoneBase;
        zoneBase = new ZoneRect(k->base.x, k->base.y, k->base.w, k->base.h);
        // CORPS_N gives one box over the whole sprite, so w and h must be set before this runs.
        // Otherwise at most three boxes are linked behind the first, and a count of 0 gives null.
        auto chaine = [this](const Boites& b) -> ZoneRect* {
            if (b.n == CORPS_N) return new ZoneRect(0, 0, w, h);
            ZoneRect* tete = nullptr;
            for (int i = 0; i < b.n && i < 3; i++) {
                ZoneRect* z = new ZoneRect(b.b[i].x, b.b[i].y, b.b[i].w, b.b[i].h);
                if (tete)
                    tete->ajout(z);
                else
                    tete = z;
            }
            return tete;
        };
        zonesAttaque = chaine(k->attaque);
        // With MEMES_N the attack boxes are built a second time rather than shared, since the
        // destructor deletes both lists.
        zonesVulnerables = chaine(k->vulnerable.n == MEMES_N ? k->attaque : k->vulnerable);
        animMax = k->animMax;
        vanim = k->vanim;
        typeIA = k->typeIA;
        vitesse = k->vitesse;
        force = k->force;
        recul = k->recul;
        portee = k->portee;
        vol = k->terrain.vol;
        nage = k->terrain.nage;
        spectre = k->terrain.spectre;
        dureeGel = k->dureeGel;
        disposition = k->disposition;
        // With arme1 3, arme2 4, valeur 2 and tous 1, effets reads 1, 1, 1, 2, 2, 1 and so on.
        for (int a = 0; a < NB_EFFETS; a++)
            effets[a] = (a == k->effets.arme1 || a == k->effets.arme2) ? k->effets.valeur
                                                                       : k->effets.tous;
        for (int o = 0; o < NB_OBJETS; o++)
            objets[o] = k->objets[o];
        dureeInvincible = k->dureeInvincible;
        typeDegat = k->typeDegat;
        reculInflige = k->reculInflige;
        arme = k->arme;
        direction = k->direction;
        Joueur* j = jeu ? jeu->getJoueur() : nullptr;
        // These two kinds depend on the hero's gear: effets 0 and 1 rise to 2 with a sword above 1
        // for kind 63, exactly 5 for kind 50. The gear is read here, so a later find counts from
        // the next init().
        if ((id == 50 || id == 63) && j) {
            tousEffets(1);
            if (id == 63 ? j->getEpee() > 1 : j->getEpee() == 5) effets[0] = effets[1] = 2;
            if (j->hasObjet(0) == 5) effets[2] = 2;
        }
        vie = vieMax;
    }
    ticks = clockTicks();
}

bool Ennemi::isBoss() {
    for (int b : BOSS)
        if (id == b) return true;
    return id == 62 && jeu && jeu->getZone() == 17;
}

void Ennemi::setVie(int v) {
    // The script sees the value before it is clamped, while vie still holds the old one: at 8 of
    // 10, setVie(13) passes 13 and leaves 10.
    scriptVie(v);
    vie = v < 0 ? 0 : (v > vieMax ? vieMax : v);
}

void Ennemi::tousEffets(int r) {
    for (int& e : effets)
        e = r;
}

void Ennemi::son(int n) {
    if (jeu && jeu->getAudio()) jeu->getAudio()->playSound(n);
}

bool Ennemi::drawNode(SDL_Surface* screen) {
    Joueur* j = jeu->getJoueur();
    if (id == 50 && jeu->getZone() == 26 && j && j->getCoffre(11, 24)) vie = 0;
    Statut* st = jeu->getStatut();
    // The gauges are fed before the test for death below, so a boss at 0 still sends its 0.
    if (isBoss() && !parmi(id, {59, 67, 68, 69}) && st) {
        const bool montre = !(id == 31 && j && j->getCoffre(13, 10)) &&
                            !(id == 50 && jeu->getZone() != 28) && !(id == 74 && y <= -152);
        if (montre && id == 74) {
            st->setValJauge2(vie);
            st->setMaxJauge2(vieMax);
        } else if (montre) {
            st->setValJauge(vie);
            st->setMaxJauge(vieMax);
        }
    }
    if (id == 0 || vie <= 0 || !dansSalle()) return true;
    const bool stop = jeu->getStop();
    // A hit enemy loses its turns while invincible, but a boss goes on acting; gel stops both.
    if (!stop && (!invincible || isBoss()) && !gel) IA();
    if (jeu->getTransition()) return false;

    int sx = 0, sy = 0;
    sourceDisposition(disposition, face(direction), typeIA == 8 ? 0 : frame(), w, h, sx, sy);
    SDL_Rect src = {static_cast<Sint16>(sx), static_cast<Sint16>(sy),
                    static_cast<Uint16>(w > 0 ? w : 0), static_cast<Uint16>(h > 0 ? h : 0)};
    SDL_Rect dst = {static_cast<Sint16>(x - jeu->getPhg(0)),
                    static_cast<Sint16>(y - jeu->getPhg(1)), 0, 0};
    const bool corps = scriptDessin(screen, src, dst);
    // Facing up, the weapon is drawn first so that the body covers it; in the other facings it
    // goes on top.
    if (arme && direction == N) drawArme(screen);
    if (corps && (!parmi(id, {51, 67}) || anim > 19))
        blitInside(image, src.x, src.y, src.w, src.h, screen, dst.x, dst.y);
    if (arme && direction != N) drawArme(screen);

    const Uint32 now = clockTicks();
    // One step at most per call: ticks restarts from now, so a late frame is not caught up.
    // Invincibility and gel are counted in these steps too, and stand still while the game is
    // stopped.
    if (now > ticks + static_cast<Uint32>(vanim) && !stop) {
        ticks = now;
        if (!invincible && !gel) {
            if (++anim > animMax) anim = 0;
            scriptPas();
        }
        if (id >= 68) scriptPasToujours();
        invincible = invincibleSuivant(invincible, dureeInvincible);
        gel = gelSuivant(gel, dureeGel, vanim);
    }
    scriptCompteurs();
    return true;
}

void Ennemi::IA() {
    if (!(id == 75 && special1 != 0)) comportement();
    // These kinds do no harm through their boxes here; 51 strikes from special() instead, and 52
    // starts once enerve() has set special1 to 3.
    if (id == 20 || id == 51 || (id == 52 && special1 <= 2) || force == 0) return;
    for (ZoneRect* z = zonesAttaque; z; z = z->getSuivant()) {
        const SDL_Rect* r = z->getZone();
        // Type 20 feeds on the hero: a hit that lands adds the damage figured against his defence
        // to the enemy's life, up to vieMax.
        if (jeu->testDegat(x + r->x, y + r->y, r->w, r->h, typeDegat, force, direction,
                           reculInflige) &&
            typeDegat == 20)
            setVie(vie + degatsContre(force, jeu->getJoueur()->getDefense()));
    }
}

int Ennemi::distance() {
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    return voitHeros(x + b->x, y + b->y, b->w, b->h, portee, j->getX(), j->getY());
}

void Ennemi::bouge() {
    if (!distance()) {
        if (id == 13 || id == 18) typeIA = 3;
        return;
    }
    if (id == 15 && anim > 17) return;
    if (id == 27 && anim > 5) return;
    if (id == 45 && special1 <= 2 && special2 > 40) return;
    // Kind 50 leaves the chase and walks to (2374, 1728), one pixel per axis and call. From (2370,
    // 1730), unhindered, y is reached after 2 calls and x after 4; then special1 goes from 1 to 2.
    if (id == 50 && special1 != 0) {
        direction = N;
        if (x != 2374) moveX(x < 2374 ? 1 : -1);
        if (y != 1728) moveY(y < 1728 ? 1 : -1);
        if (x == 2374 && y == 1728 && special1 == 1) special1 = 2;
        return;
    }
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    const int cx = x + b->x + b->w / 2, fy = y + b->y + b->h;
    // The bottom middle of the base box is what chases. With vol at 1 the target is 7 pixels
    // higher, 17 below the hero's y instead of 24.
    poursuit(*this, cx, fy, j->getX() + 8, j->getY() + 24 - 7 * vol);
    regard();
}

void Ennemi::regard() {
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    const int dx = (x + b->x + b->w / 2) - (j->getX() + 8);
    const int dy = (y + b->y + b->h) - (j->getY() + 24);
    // The last argument is true when the gap across is the larger, as with dx 30 and dy -10.
    // Disposition 2 forces it true, except for kind 50, which always passes false.
    direction = faceVers(dx, dy, id != 50 && (std::abs(dx) > std::abs(dy) || disposition == 2));
    ajuste();
}

void Ennemi::attend() {
    // Set again at each turn, before the drawing, so the waiting enemy is drawn past its cycle
    // even if drawNode() wraps anim to 0 afterwards.
    anim = animMax + 1;
    if (!distance()) return;
    typeIA = 1;
    // Kinds 13 and 18 are sent back to typeIA 3 by bouge() when they lose the hero; without this
    // exception each new waking would add another 130 to their reach.
    if (!parmi(id, {13, 18, 54})) portee += 130;
    for (int& e : effets)
        e = e > 0 ? 2 : 1;
    anim = 0;
    effets[8] = 2;
}

void Ennemi::deplace() {
    erre(*this);
}

void Ennemi::hautbas() {
    hautBas(*this);
}

void Ennemi::special() {
    if (id != 51) return;
    // special1 drops by 4 a turn, not below 0, and gains 8 when anim is past 35, a net rise of 4:
    // 10 becomes 6, then 14.
    if (special1 > 0) special1 -= 4;
    if (special1 < 0) special1 = 0;
    if (anim >= 32 && anim <= 35 && zonesAttaque) {
        const SDL_Rect* r = zonesAttaque->getZone();
        jeu->testDegat(x + r->x, y + r->y, r->w, r->h, 14, force, direction, 16);
    }
    if (anim > 35) special1 += 8;
}

bool Ennemi::autreEnnemi(int bx, int by, int bw, int bh) {
    return jeu->isEnnemi(bx, by, bw, bh, listId, 0);
}

void Ennemi::pousse(Direction d) {
    // The push comes first, so the hole and the water are looked for where the enemy lands.
    recule(*this, d, recul, spectre);
    const SDL_Rect* b = zoneBase->getZone();
    const int bx = x + b->x, by = y + b->y;
    Joueur* j = jeu->getJoueur();
    if (!vol && !spectre && jeu->isVide(bx, by, b->w, b->h)) {
        vie = 0;
        son(6);
        // Kind 72 dies for good in just one room. With left edge 640 it stores 1 and returns at
        // (2176, 576) with one life; with 2880 it stores 5 and is recorded as beaten.
        if (id == 72) {
            const int gauche = jeu->getMonde()->regionValue(0);
            for (const Chute72& c : CHUTES_72)
                if (c.gauche == gauche) {
                    j->setCoffre(10, 20, c.valeur);
                    if (c.x < 0) {
                        j->setEnnemi(72);
                        fumee();
                    } else {
                        vie = 1;
                        x = xDep = c.x;
                        y = yDep = c.y;
                    }
                }
        } else {
            fumee();
        }
        jeu->testAnim();
    } else if (!vol && !nage && !spectre && jeu->isWater(bx, by, b->w, b->h)) {
        vie = 0;
        jeu->ajouteProjectile(8, direction, x, y, 0);
        jeu->testAnim();
    }
}

void Ennemi::fumee() {
    jeu->ajouteProjectile(15, direction, x + w / 2 - 14, y + h / 2 - 14, 0);
}

void Ennemi::testTapis() {
    if (typeIA != 1 || vie <= 0 || vol || spectre || id == 17 || id == 61) return;
    const SDL_Rect* b = zoneBase->getZone();
    // The tile under the middle of the base box carries the enemy 2 pixels per call.
    switch (jeu->getMonde()->motifValue(x + b->x + b->w / 2, y + b->y + b->h / 2)) {
    case 3400:
        moveY(-2);
        break;
    case 3404:
        moveY(2);
        break;
    case 3408:
        moveX(-2);
        break;
    case 3412:
        moveX(2);
        break;
    default:
        break;
    }
}

void Ennemi::tire() {
    tireDroit(*this);
}

void Ennemi::snipe() {
    if (!distance()) return;
    Joueur* j = jeu->getJoueur();
    const int tx = j->getX() + 8, ty = j->getY() + 16;
    int ox = x + w / 2, oy = y + h / 2;
    // The starting point must be settled before vitesseVisee(), which works from the gap to the
    // target. A hero at (100, 100) is aimed at in (108, 116), so a shot from (78, 76) gets a gap
    // of (30, 40).
    switch (id) {
    case 31:
        oy += 16;
        break;
    case 45:
        oy = y + 69;
        break;
    case 50:
        oy -= 5;
        break;
    case 73:
        ox = x + 75;
        oy = y + 75;
        break;
    case 74:
        ox = x + 25;
        oy = y + 75;
        break;
    case 76:
        ox = x + (direction == N || direction == W ? 36 : 23);
        oy = y + 42;
        break;
    default:
        break;
    }
    int shot = 1, s = 35;
    for (const Visee& v : VISEES)
        if (v.kind == id) shot = v.shot;
    if (id == 31) voleeCanon(shot, s);
    double vx = 0, vy = 0;
    vitesseVisee(tx - ox, ty - oy, vx, vy);
    son(s);
    jeu->ajouteSnipe(shot, ox, oy, vx, vy);
}

// Works from this node to the end of the list, so call it on the head. Living enemies are reset as
// well; dead bosses and a dead kind 72 stay dead.
void Ennemi::revie() {
    for (Ennemi* e = this; e; e = e->getSuivant()) {
        if (e->id == 0) continue;
        if (e->vie <= 0 && (e->isBoss() || e->id == 72)) continue;
        if (e->id == 27 && e->xDep == 3992 && e->yDep == 384) continue;
        e->init();
    }
}

// Looks at the three enemies that follow and brings back the first dead one, so a call adds one
// helper at most, and none while all three live.
void Ennemi::renfort() {
    Ennemi* e = getSuivant();
    for (int i = 0; i < 3 && e; i++, e = e->getSuivant())
        if (e->vie <= 0) {
            // init() must come first, as it would overwrite the single life set below.
            e->init();
            Joueur* j = jeu->getJoueur();
            e->x = j->getX() + 2;
            e->y = j->getY() + 9;
            e->special1 = 240;
            e->vie = e->vieMax = 1;
            son(6);
            return;
        }
}

void Ennemi::capture() {
    if (id != 75 || jeu->getJoueur()->hasObjet(14) != 1 || special2 == 0) return;
    jeu->trouve(183);
    vie = 0;
    son(8);
    fumee();
    jeu->donneObjet(this);
}

void Ennemi::enerve() {
    if (id != 52) return;
    tousEffets(0);
    vanim = 120;
    typeIA = 1;
    // Being above 2, this also lifts the exception in IA(), so kind 52 now hurts through its
    // attack boxes.
    special1 = 3;
    vitesse = 2;
}

void Ennemi::drawArme(SDL_Surface* screen) {
    // Sheet place of the weapon by facing: up, down, left, right.
    struct Arme {
        int kinds[3], sx[4], sy[4];
    };
    // Each row serves up to three kinds; a row for fewer repeats a number to fill its places.
    static const Arme ARMES[] = {
        {{5, 5, 5}, {64, 69, 64, 64}, {10, 10, 0, 5}},
        {{44, 55, 55}, {88, 95, 88, 88}, {14, 14, 0, 7}},
        {{46, 47, 48}, {88, 93, 88, 88}, {10, 10, 0, 5}},
    };
    // The second attack box is the weapon: it gives the size and place drawn, so an enemy with a
    // single box shows none.
    ZoneRect* z = zonesAttaque ? zonesAttaque->getSuivant() : nullptr;
    if (!z) return;
    for (const Arme& a : ARMES)
        if (parmi(id, {a.kinds[0], a.kinds[1], a.kinds[2]})) {
            const SDL_Rect* r = z->getZone();
            blitInside(image, a.sx[face(direction)], a.sy[face(direction)], r->w, r->h, screen,
                       x + r->x - jeu->getPhg(0), y + r->y - jeu->getPhg(1));
            return;
        }
}
