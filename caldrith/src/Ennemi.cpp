/*
 * Runs an enemy from its kind's table entry: init copies the figures and builds the hit boxes, and
 * drawNode then moves, draws and animates it. Within drawNode, IA acts first, the sprite follows,
 * and once animPeriod has passed the step anim advances and nouveauPas may fire a shot. That step
 * is the common clock, read by the frame choice, the box adjustments and the kinds' special moves.
 * The field special1 changes meaning with the kind: hits taken for the hen, height above the
 * ground for the falling trap.
 */
#include "Ennemi.h"

#include "Clock.h"
#include "EnnemiKinds.h"
#include "EnnemiKit.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "Statut.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Bosses feed the status gauge, keep acting while invincible and are passed over by revie.
const int BOSS[] = {19, 24, 28, 31, 35, 40, 43, 45, 50};
const int COMMUTATEUR = 20, PIEGE_TOMBANT = 51, POULE = 52, CANON_BOSS = 31;
const int DUREE_INVINCIBLE = 3;
const int DEGAT_CONTACT = 12, DEGAT_RAMENE = 14;
// An angry hen hurts; until then it only walks about.
const int POULE_COLERE = 3;
const int SON_CHUTE = 6, SON_TIR = 35;
const int PROJ_FUMEE = 15, PROJ_PLOUF = 8;
const int ARME_ITEM_ARC = 0, NIVEAU_LEGENDAIRE = 5;

// What a kind does when its step becomes `pas` (or any odd step from `pas`).
enum Tir { VISE, DROIT };
// With impairsDepuis false the shot leaves at step pas alone; with it true, at each odd step from
// there, so kind 16 fires at 5, 7, 9 and so on up to its animMax.
struct Declencheur {
    int id, pas;
    bool impairsDepuis;
    Tir tir;
};
const Declencheur DECLENCHEURS[] = {
    {10, 1, false, VISE}, {15, 20, false, DROIT}, {16, 5, true, DROIT}, {27, 8, false, DROIT},
    {30, 5, false, DROIT}, {31, 8, false, VISE},  {36, 8, false, VISE}, {49, 8, false, VISE},
};

// Values outside N..E count as S, so the result can serve as an array index in drawArme and as a
// bit number in ajuste.
int face(Direction d) {
    return d >= N && d <= E ? d : S;
}

// The caller owns the chain. A kind without boxes gets one covering its whole sprite, so the
// result is not null; boxes past the third are ignored.
ZoneRect* chaine(const EnnemiBoites& b, int w, int h) {
    if (b.n <= 0) return new ZoneRect(0, 0, w, h);
    ZoneRect* tete = nullptr;
    for (int i = 0; i < b.n && i < 3; i++) {
        ZoneRect* z = new ZoneRect(b.b[i].x, b.b[i].y, b.b[i].w, b.b[i].h);
        if (tete)
            tete->ajout(z);
        else
            tete = z;
    }
    return tete;
}

// Rank 0 is z itself; a chain too short for the rank gives null, which the callers must test.
ZoneRect* rangDe(ZoneRect* z, int rang) {
    for (int i = 0; z && i < rang; i++)
        z = z->getSuivant();
    return z;
}

// A rule other than the three named ones is itself the step number to match.
bool pasVaut(int regle, int anim) {
    switch (regle) {
    case PAS_TOUS:
        return true;
    case PAS_PAIR:
        return anim % 2 == 0;
    case PAS_IMPAIR:
        return anim % 2 != 0;
    default:
        return anim == regle;
    }
}

} // namespace

Ennemi::Ennemi(Jeu* j, int kind, int i, int k, bool flag)
    : jeu(j), id(kind), animPeriod(120), vol(0), nage(0), spectre(0), vision(0), typeIA(0),
      vitesse(1), force(0), recul(16), gel(0), dureeGel(60), typeSprite(0), zonesAttaque(nullptr),
      zonesVulnerables(nullptr), ownsImage(false), hasArme(false), special1(0), special2(0),
      creationFlag(flag), effets{}, objets{} {
    if (id != 0) place(i, k, ownsImage);
}

Ennemi::~Ennemi() {
    if (!ownsImage) image = nullptr;
    delete zonesAttaque;
    delete zonesVulnerables;
}

// Serves revie as well as a first start, so state that must begin afresh with each life belongs
// here.
void Ennemi::init() {
    remet();
    animPeriod = 240;
    typeSprite = vision = 0;
    if (const EnnemiKind* k = ennemiKind(id)) {
        vieMax = k->vie;
        w = k->w;
        h = k->h;
        delete zoneBase;
        zoneBase = new ZoneRect(k->hit.x, k->hit.y, k->hit.w, k->hit.h);
        zonesAttaque = chaine(k->attaque, w, h);
        zonesVulnerables = chaine(k->vulnerable, w, h);
        animMax = k->animMax;
        animPeriod = k->animPeriod;
        typeIA = k->typeIA;
        vitesse = k->vitesse;
        vision = k->vision;
        force = k->force;
        recul = k->recul;
        dureeGel = k->dureeGel;
        typeSprite = k->typeSprite;
        vol = k->terrain.vol;
        nage = k->terrain.nage;
        spectre = k->terrain.spectre;
        hasArme = k->arme;
        direction = k->direction;
        // One weapon may have an effect of its own; the others share a single value.
        for (int a = 0; a < NB_EFFETS; a++)
            effets[a] = a == k->effets.arme ? k->effets.valeur : k->effets.tous;
        std::copy(std::begin(k->objets), std::end(k->objets), objets);
        // The hero's levels are read at this moment, so a weapon improved later changes these
        // effects only at another init.
        Joueur* jo = jeu ? jeu->getJoueur() : nullptr;
        if (jo && attendArmeLegendaire(id)) {
            if (jo->getEpee() == NIVEAU_LEGENDAIRE) effets[ARME_EPEE] = effets[ARME_SPIN] = 2;
            if (jo->hasObjet(ARME_ITEM_ARC) == NIVEAU_LEGENDAIRE) effets[ARME_FLECHE] = 2;
        }
    }
    vie = vieMax;
    ticks = clockTicks();
}

bool Ennemi::isBoss() const {
    return std::find(std::begin(BOSS), std::end(BOSS), id) != std::end(BOSS);
}

// Each call counts as a hit, whatever the value: the hen's third call angers it and tells the game
// once. For kind 31 successive calls give special1 one more each time. init writes vie directly
// and so sets off neither.
void Ennemi::setVie(int v) {
    if (id == POULE && special1 < POULE_COLERE) {
        if (++special1 == POULE_COLERE && jeu) jeu->poule();
    }
    if (id == CANON_BOSS) special1 = special2++ + 2;
    vie = std::clamp(v, 0, vieMax);
}

void Ennemi::son(int n) {
    if (jeu) jeu->son(n);
}

bool Ennemi::drawNode(SDL_Surface* screen) {
    // Done before the test for the dead, so that a beaten boss still brings the gauge down to 0.
    if (isBoss())
        if (Statut* st = jeu->getStatut()) {
            st->setValJauge(vie);
            st->setMaxJauge(vieMax);
        }
    if (id == 0 || vie <= 0 || !dansSalle()) return true;
    const bool stop = jeu->getStop();
    if (!stop && (!invincible || isBoss()) && !gel) IA();
    // IA may have started a transition just now, in which case the rest of the frame is dropped.
    if (jeu->getTransition()) return false;

    int sx = 0, sy = 0;
    sourceDisposition(typeSprite, face(direction), typeIA == 8 ? 0 : frame(), w, h, sx, sy);
    int dy = 0;
    if (id == COMMUTATEUR && special1) sx += 16;
    // Only the picture is raised by special1; y stays at the landing point.
    if (id == PIEGE_TOMBANT) dy = -special1;
    if (id == POULE && special1 >= POULE_COLERE) sy += 34;
    // Facing north the weapon goes down first and the body covers it; otherwise it lies on top.
    if (hasArme && direction == N) drawArme(screen);
    if (id != PIEGE_TOMBANT || anim > 19)
        blitInside(image, sx, sy, w, h, screen, x - jeu->getPhg(0), y - jeu->getPhg(1) + dy);
    if (hasArme && direction != N) drawArme(screen);

    const Uint32 now = clockTicks();
    // Invincibility and freezing are counted in steps, not frames. While the game is stopped ticks
    // is left alone, so an overdue step comes on the first frame after the stop.
    if (now > ticks + static_cast<Uint32>(animPeriod) && !stop) {
        ticks = now;
        if (!invincible && !gel) {
            if (++anim > animMax) anim = 0;
            nouveauPas();
        }
        invincible = invincibleSuivant(invincible, DUREE_INVINCIBLE);
        gel = gelSuivant(gel, dureeGel, animPeriod);
    }
    return true;
}

int Ennemi::frame() const {
    const int tireur = frameTireur(id, anim);
    if (tireur >= 0) return tireur;
    if (id == PIEGE_TOMBANT) return anim < 31 || special1 != 0 ? 0 : 1;
    return anim;
}

void Ennemi::nouveauPas() {
    for (const Declencheur& d : DECLENCHEURS) {
        if (d.id != id) continue;
        if (d.impairsDepuis ? (anim < d.pas || anim % 2 == 0) : anim != d.pas) continue;
        if (d.tir == VISE)
            snipe();
        else
            tire();
    }
    if (id != PIEGE_TOMBANT) return;
    Joueur* j = jeu->getJoueur();
    // The trap picks its target at step 20 and hangs 240 above it. special lowers it by 4 a call,
    // 60 calls in all, while step 30 is sent back to 29 until it has landed. Step 40 likewise
    // waits at 39 until it has climbed back to 240.
    if (anim == 20 && j) {
        x = j->getX() - 4;
        y = j->getY();
        special1 = 240;
        son(SON_CHUTE);
    }
    if (anim == 30 && special1 >= 1) anim = 29;
    if (anim == 40 && special1 < 240) anim = 39;
}

void Ennemi::IA() {
    comportement();
    // Contact is tested after the move, with the boxes at their new place. The trap is left out
    // because special deals its damage, and a calm hen or a kind without force does none.
    if (id == COMMUTATEUR || id == PIEGE_TOMBANT || (id == POULE && special1 < POULE_COLERE) ||
        force == 0)
        return;
    for (ZoneRect* z = zonesAttaque; z; z = z->getSuivant()) {
        const SDL_Rect* r = z->getZone();
        jeu->testDegat(x + r->x, y + r->y, r->w, r->h, DEGAT_CONTACT, force, direction);
    }
}

// False when there is no hero, which is why callers may use him unchecked after a true result.
bool Ennemi::distance() {
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    return j && voitHeros(x + b->x, y + b->y, b->w, b->h, vision, j->getX(), j->getY());
}

void Ennemi::bouge() {
    if (!distance()) {
        if (id == 13 || id == 18) typeIA = 3;
        return;
    }
    // Kind 15 stands still from step 18 and kind 27 from step 6, just ahead of their shots at
    // steps 20 and 8.
    if (id == 15 && anim >= 18) return;
    if (id == 27 && anim >= 6) return;
    Joueur* j = jeu->getJoueur();
    const SDL_Rect* b = zoneBase->getZone();
    // The chase compares the middle of the base box's lower edge with a point on the hero, taken
    // higher for flyers.
    poursuit(*this, x + b->x + b->w / 2, y + b->y + b->h, j->getX() + 8,
             j->getY() + (vol ? 17 : 24));
    regard();
}

void Ennemi::regard() {
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    const SDL_Rect* b = zoneBase->getZone();
    const int dx = (x + b->x + b->w / 2) - (j->getX() + 8);
    const int dy = (y + b->y + b->h) - (j->getY() + 24);
    direction = faceVers(dx, dy, id != 50 && (std::abs(dy) < std::abs(dx) || typeSprite == 2));
    // The boxes depend on the facing, so they are set again as soon as it is chosen.
    ajuste();
}

void Ennemi::attend() {
    // Until the hero is near, the step is held one past the normal cycle, which runs from 0 to
    // animMax.
    anim = animMax + 1;
    if (!distance()) return;
    // Kinds 13 and 18 gain no vision here; bouge puts them back on typeIA 3 once the hero is out
    // of range.
    if (id != 13 && id != 18) vision += 130;
    typeIA = 1;
    // Woken, the immune are pushed and the pushed hurt; the shots sent back
    // and the kinds above keep their reaction.
    for (int a = 0; a <= 11; a++)
        effets[a] = effets[a] == 0 ? 1 : 2;
    effets[ARME_MARTEAU] = 2;
    anim = 0;
}

void Ennemi::special() {
    if (id != PIEGE_TOMBANT) return;
    // From step 36 this loss of 4 is still taken before the 8 is added below, so after the first
    // call the climb is 4 a call.
    if (special1 > 0) special1 -= 4;
    if (anim >= 32 && anim <= 35 && zonesAttaque) {
        const SDL_Rect* r = zonesAttaque->getZone();
        jeu->testDegat(x + r->x, y + r->y, r->w, r->h, DEGAT_RAMENE, force, direction);
    }
    if (anim > 35) special1 += 8;
}

// Applies the table rows that match kind, facing and step, a later row overriding an earlier one.
// A negative rank means the base box. Positions follow the step: x0 4 with xk 2 gives 10 at step
// 3, and GARDE leaves a field as it was.
void Ennemi::ajuste() {
    for (const EnnemiAjuste& a : ennemiAjustes()) {
        if (a.id != id || !(a.faces & (1 << face(direction))) || !pasVaut(a.pas, anim)) continue;
        ZoneRect* z = a.rang < 0 ? zoneBase : rangDe(zonesAttaque, a.rang);
        if (!z) continue;
        SDL_Rect* r = z->getZone();
        if (a.x0 != GARDE) r->x = static_cast<Sint16>(a.x0 + a.xk * anim);
        if (a.y0 != GARDE) r->y = static_cast<Sint16>(a.y0 + a.yk * anim);
        if (a.w != GARDE) r->w = static_cast<Uint16>(a.w);
        if (a.h != GARDE) r->h = static_cast<Uint16>(a.h);
    }
}

void Ennemi::snipe() {
    if (!distance()) return;
    Joueur* j = jeu->getJoueur();
    const int ox = x + w / 2;
    int oy = y + h / 2;
    int shot = 1, s = SON_TIR;
    if (id == 49) shot = 8;
    if (id == CANON_BOSS) {
        // The origin is lowered before the speed is worked out, so the aim starts from the real
        // muzzle.
        oy += 16;
        voleeCanon(shot, s);
    }
    double vx = 0, vy = 0;
    vitesseVisee(j->getX() + 8 - ox, j->getY() + 16 - oy, vx, vy);
    son(s);
    jeu->ajouteSnipe(shot, ox, oy, vx, vy);
}

void Ennemi::tire() {
    tireDroit(*this);
}

void Ennemi::hautbas() {
    hautBas(*this);
}

void Ennemi::deplace() {
    erre(*this);
}

bool Ennemi::autreEnnemi(int bx, int by, int bw, int bh) {
    return jeu->isEnnemi(bx, by, bw, bh, listId);
}

// The ground is tested where the push ends: a hole kills what neither flies nor is a spectre, and
// water spares swimmers too. vie is set directly, so setVie's counting of hits does not run.
void Ennemi::pousse(Direction d) {
    recule(*this, d, recul, spectre);
    const SDL_Rect* b = zoneBase->getZone();
    const int bx = x + b->x, by = y + b->y;
    if (!vol && !spectre && jeu->isVide(bx, by, b->w, b->h)) {
        vie = 0;
        son(SON_CHUTE);
        jeu->ajouteProjectile(PROJ_FUMEE, direction, x + w / 2 - 14, y + h / 2 - 14, 0);
        jeu->testAnim();
    } else if (!vol && !nage && !spectre && jeu->isWater(bx, by, b->w, b->h)) {
        vie = 0;
        jeu->ajouteProjectile(PROJ_PLOUF, direction, x, y, 0);
    }
}

// Bosses and kind 0 are skipped; the others restart in full, even those still alive.
void Ennemi::revie() {
    for (Ennemi* e = this; e; e = e->getSuivant())
        if (e->id != 0 && !e->isBoss()) e->init();
}

void Ennemi::enerve() {
    if (id != POULE) return;
    // Zero is the immune value, so weapons no longer hurt an angry hen.
    std::fill(std::begin(effets), std::end(effets), 0);
    animPeriod = 120;
    typeIA = 1;
    special1 = POULE_COLERE;
    vitesse = 2;
}

void Ennemi::drawArme(SDL_Surface* screen) {
    // The second attack box places and sizes the picture, so when ajuste moves that box the drawn
    // weapon and its reach stay together.
    ZoneRect* z = rangDe(zonesAttaque, 1);
    const EnnemiArme* a = ennemiArme(id);
    if (!z || !a) return;
    const SDL_Rect* r = z->getZone();
    const int f = face(direction);
    blitInside(image, a->sx[f], a->sy[f], r->w, r->h, screen, x + r->x - jeu->getPhg(0),
               y + r->y - jeu->getPhg(1));
}
