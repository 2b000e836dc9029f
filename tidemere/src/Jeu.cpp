/*
 * Runs play inside a zone: it draws the frame, carries the hero between zones and settles walking,
 * pushing, reading, lifting and blows. The actors live in seven chains, each started by a kind 0
 * head that videListes makes, and the loops here begin at the node after it. Discarded chains wait
 * in jetes until the end of draw. The hero's moves are judged by verifZoneJoueur, blows on the map
 * and enemies go through testEpee and tueEnnemi, and blows on the hero through testDegat. init
 * must run before draw, since the constructor leaves hero, world and chains null.
 */
#include "Jeu.h"

#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "HerosKit.h"
#include "JeuDegats.h"
#include "JeuSol.h"
#include "JeuTerrain.h"
#include "Joueur.h"
#include "Menu.h"
#include "Monde.h"
#include "Objet.h"
#include "Picture.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Random.h"
#include "Snipe.h"
#include "Statut.h"
#include "Texte.h"

#include <algorithm>
#include <cstdlib>

// Builds the text box and loads the object sheet, leaving the rest null until init. Several
// methods test for a null world or hero for that reason.
Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(1), stop(false), transition(false),
      menu(false), text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0), newX(0), newY(0),
      newDir(0), oldZone(-1), monde(nullptr), joueur(nullptr), texte(nullptr), menuPause(nullptr),
      statut(nullptr), projectile(nullptr), objet(nullptr), caisse(nullptr), ennemi(nullptr),
      piege(nullptr), snipe(nullptr), pnj(nullptr), projectileOld(nullptr), objetOld(nullptr),
      caisseOld(nullptr), ennemiOld(nullptr), piegeOld(nullptr), snipeOld(nullptr), pnjOld(nullptr),
      imageObjets(loadPicture("data/images/objet/objets.png")), repousse(false) {
    texte = new Texte(this);
}

// videJetes is needed besides the deletes above it: chains thrown away since the last draw are no
// longer reached from the heads.
Jeu::~Jeu() {
    delete monde;
    delete joueur;
    delete menuPause;
    delete texte;
    delete statut;
    delete projectile;
    delete objet;
    delete snipe;
    delete caisse;
    delete ennemi;
    delete piege;
    delete pnj;
    destroyListesOld();
    videJetes();
    freePicture(imageObjets);
}

namespace {

struct Teleport {
    int zone, x, y;
};
// Indexed by the destination number given to teleporte. The zones are those of epoch 0, and
// teleporte shifts them to the current one.
const Teleport TELEPORTS[9] = {{8, 632, 224},  {7, 1344, 192},  {6, 1000, 240},
                               {13, 680, 608}, {1, 632, 672},   {3, 632, 848},
                               {12, 720, 640}, {11, 1160, 960}, {10, 800, 496}};

// Moves a chain from one head to another, leaving the first empty.
void transfere(Listable* de, Listable* vers) {
    // The target's own followers are overwritten, not joined, so the target must be a bare head or
    // its chain would be lost.
    vers->setSuivant(de->getSuivant());
    de->setSuivant(nullptr);
}

} // namespace

void Jeu::son(int id) {
    if (audio) audio->playSound(id);
}

// Starts a game from a save slot. The order matters: fresh chain heads first, then the hero, the
// menu and the status bar, and the world last, because building it may use the others.
void Jeu::init(int slot) {
    zone = 79;
    oldZone = -1;
    videListes();
    delete joueur;
    // The constructor receives this game, so the pointer is cleared first: code called back while
    // the new hero is built meets null and not the deleted one. The same goes for the world below.
    joueur = nullptr;
    joueur = new Joueur(this, slot);
    // Zone set-up may open a text or show the boss gauge: the menu and the
    // status bar exist before the world is built.
    delete menuPause;
    menuPause = new Menu(this);
    delete statut;
    statut = new Statut(this);
    delete monde;
    monde = nullptr;
    monde = new Monde(this);
    // Chains set aside by saveOldMap in an earlier game must not come back in this one.
    destroyListesOld();
    playZoneMusic();
    if (isDonjon())
        ecrit(zone + 881);
    else if (zone == 57)
        ecrit(1036);
}

// Draws from the ground up: floor, actors, hero, the upper map layer, then traps and status, with
// menu and text on top. The actors' draw also steps them, so during a transition they are neither
// shown nor moved.
void Jeu::draw(SDL_Surface* screen) {
    // The scroll position is settled before the floor, since both map layers are drawn from phg.
    if (!transition) scrolling();
    monde->drawSol(screen, phg);
    if (!transition) {
        piege->drawSpecial(screen);
        caisse->draw(screen);
        objet->draw(screen);
        pnj->draw(screen);
        ennemi->draw(screen);
        snipe->draw(screen);
        projectile->draw(screen);
    }
    joueur->draw(screen);
    monde->drawAir(screen, phg);
    piege->draw(screen);
    monde->defilTransit(screen);
    statut->draw(screen);
    // The menu stays drawn after menu turns false for as long as getVal is non-zero.
    if (menu || menuPause->getVal()) menuPause->draw(screen);
    if (text && !transition) texte->draw(screen);
    // Must stay after the chain walks: an actor's step can discard the chain it belongs to, and
    // its nodes have to last until the walk has returned.
    videJetes();
}

// Ends a move prepared in newZone, newX, newY and newDir. Within the same zone it just finds the
// new region; otherwise it empties the chains and sets up the other zone.
void Jeu::finZone() {
    joueur->setX(newX);
    joueur->setY(newY);
    // A direction of -1 keeps the way the hero already faces.
    if (newDir != -1) joueur->setDirection(static_cast<Direction>(newDir));
    joueur->saveSemiEmpl();
    if (newZone == zone) {
        monde->detRegion(zone);
    } else {
        // zone still holds the place being left here, so isDonjon answers for the old zone: the
        // counter goes when a move starts outside a dungeon.
        if (joueur->isCompteurVisible() && !isDonjon()) {
            joueur->setCompteurVisible(false);
            joueur->setCompteur(0);
        }
        joueur->saveEmpl();
        // The chains are emptied before changeZone, so that actors of the old zone do not mix with
        // those of the new one.
        videListes();
        zone = newZone;
        // The hero enters a dungeon facing north unless he is charging or arrives at one of the
        // excepted places, such as zone 57 with newY below 240, where the facing set above is
        // kept.
        if (isDonjon() && joueur->getCharge() == 0) {
            bool garde = (zone == 51 && newX > 4800) ||
                         (zone >= 56 && zone <= 58 && (newY < 240 || newY > 3120));
            if (!garde) joueur->setDirection(N);
        }
        if (zone == 16 && joueur->getAvancement() == 0) ecrit(46);
        if (zone > 0) monde->changeZone(zone);
        if (isDonjon())
            ecrit(zone + 881);
        else if (zone == 57)
            ecrit(1036);
        if (joueur->getAvancement() == 38 && isDehors()) ecrit(762);
        if (zone > 0) {
            playZoneMusic();
            if (zone == 19 && joueur->getEpee() == 5 && audio && audio->isSpecial())
                audio->stopSpecial();
        }
    }
    if (joueur->getTypeAnim() == 19) joueur->setTypeAnim(1);
    joueur->visible();
    // The view is scrolled at once to the new position, so the next drawing does not start from
    // the old one.
    scrolling();
}

// The music number is the zone's own unless one of the story cases below replaces it. The first
// case that holds wins, so their order counts.
void Jeu::playZoneMusic() {
    if (!audio) return;
    int id = zone;
    // Holds from the third crystal on, with item 20 above 5, until crystal 3 is obtained; it
    // changes the music of zones 10 and 137.
    const bool crise =
        joueur->nbCristaux() > 2 && joueur->hasObjet(20) > 5 && joueur->hasCristal(3) == 0;
    if ((zone == 18 || zone == 19) &&
        ((joueur->getEpee() == 0 && joueur->hasObjet(13) == 0) ||
         (zone == 19 && joueur->getEpee() == 5 && joueur->getEnnemi(50) == 0)))
        id = 218;
    else if (zone == 137 && crise)
        id = 218;
    else if (zone == 4 && joueur->getCoffre(15, 2))
        id = 219;
    else if (joueur->getAvancement() >= 31 && joueur->getAvancement() <= 34 && getEpoque() == 1)
        id = 199;
    else if (zone == 10 && crise)
        id = 218;
    else if ((zone == 111 || zone == 114 || zone == 124) && joueur->nbEnnemis() > 86)
        id = 218;
    audio->playMusic(id);
}

// Numbers outside 0 to 8 are ignored, which keeps the table index in range.
void Jeu::teleporte(int n) {
    if (n < 0 || n > 8) return;
    // Zones 1 to 45 come in three runs of 15, one per epoch: destination 0 in epoch 2 is 8 + 30 =
    // 38. The epoch is read while zone is still the place being left.
    newZone = TELEPORTS[n].zone + 15 * getEpoque();
    newX = TELEPORTS[n].x;
    newY = TELEPORTS[n].y;
    newDir = S;
    finZone();
}

void Jeu::ecrit(int id, bool a, bool b, int x, int y, int w, int h) {
    setText(true);
    texte->setTexte(id, x, y, w, h, a, b, 30);
}

// Opening a text stops play and closing it lets play go on, except in two rooms of zone 56, where
// play stays stopped. World and hero are tested because a text can be opened while init is still
// building them.
void Jeu::setText(bool v) {
    text = stop = v;
    if (zone == 56 && monde && monde->regionValue(0) == 2560) {
        int top = monde->regionValue(1);
        if ((top == 0 && joueur && joueur->getEpee() <= 4) || top == 960) stop = true;
    }
}

// Opening stops play here at once. Closing does not clear stop in this method; it just starts
// menuOut.
void Jeu::setMenu(bool v) {
    menu = v;
    if (v) {
        stop = true;
        menuPause->menuIn();
    } else {
        menuPause->menuOut();
    }
}

void Jeu::affiche(SDL_Surface* screen, std::string s, int x, int y) {
    texte->affiche(screen, s, x, y);
}

// Appends to the chain. With no head the node becomes the head, and the loops here, which start
// after the head, would then pass over it; that is why videListes makes the heads beforehand.
template <class T> static void ajoute(T*& head, T* l) {
    if (head)
        head->ajout(l);
    else
        head = l;
}

void Jeu::ajouteProjectile(int kind, Direction d, int x, int y, int v) {
    ajoute(projectile, new Projectile(this, kind, d, x, y, v));
}

void Jeu::ajouteObjet(int kind, int x, int y, int n, int flag) {
    ajoute(objet, new Objet(this, x, y, kind, n, flag));
}

void Jeu::ajouteCaisse(int kind, int x, int y, int a, int b) {
    ajoute(caisse, new Caisse(this, kind, x, y, a, b));
}

void Jeu::ajouteEnnemi(int kind, int x, int y, bool f) {
    ajoute(ennemi, new Ennemi(this, kind, x, y, f));
}

void Jeu::ajoutePiege(int kind, int x, int y, bool f) {
    ajoute(piege, new Ennemi(this, kind, x, y, f));
}

// The direction is not among the constructor's arguments, so it is set before the character joins
// the chain.
void Jeu::ajoutePnj(int kind, int x, int y, int message, Direction d) {
    Pnj* p = new Pnj(this, kind, x, y, message);
    p->setDirection(d);
    ajoute(pnj, p);
}

void Jeu::ajouteSnipe(int kind, double a, double b, double c, double d) {
    ajoute(snipe, new Snipe(this, kind, a, b, c, d));
}

// Takes ownership of a chain until videJetes deletes it. The caller must replace its own pointer,
// since handing in the same node twice would delete it twice.
void Jeu::jette(Listable* l) {
    if (l) jetes.push_back(l);
}

void Jeu::videJetes() {
    for (Listable* l : jetes)
        delete l;
    jetes.clear();
}

// Hands the current chains to jetes and starts new ones. They are not deleted on the spot because
// the call may come from a step of one of their own nodes. After it, all seven heads exist and are
// bare.
void Jeu::videListes() {
    jette(projectile);
    jette(objet);
    jette(caisse);
    jette(ennemi);
    jette(piege);
    jette(snipe);
    jette(pnj);
    projectile = new Projectile(this, 0, N, 0, 0, 0);
    objet = new Objet(this, 0, 0, 0, 0, 0);
    caisse = new Caisse(this, 0, 0, 0, -1, 1);
    ennemi = new Ennemi(this, 0, 0, 0, true);
    piege = new Ennemi(this, 0, 0, 0, true);
    snipe = new Snipe(this, 0, 0.0, 0.0, 0.0, 0.0);
    pnj = new Pnj(this, 0, 0, 0, 0);
}

// Prepares seven bare heads for the chains to be set aside, after deleting what was set aside
// before.
void Jeu::videListesOld() {
    destroyListesOld();
    projectileOld = new Projectile(this, 0, N, 0, 0, 0);
    objetOld = new Objet(this, 0, 0, 0, 0, 0);
    caisseOld = new Caisse(this, 0, 0, 0, -1, 1);
    ennemiOld = new Ennemi(this, 0, 0, 0, true);
    piegeOld = new Ennemi(this, 0, 0, 0, true);
    snipeOld = new Snipe(this, 0, 0.0, 0.0, 0.0, 0.0);
    pnjOld = new Pnj(this, 0, 0, 0, 0);
}

void Jeu::destroyListesOld() {
    delete projectileOld;
    delete objetOld;
    delete caisseOld;
    delete ennemiOld;
    delete piegeOld;
    delete snipeOld;
    delete pnjOld;
    // Cleared so that a second call has nothing left to delete and restoreOldMap can see that no
    // zone is set aside.
    projectileOld = nullptr;
    objetOld = nullptr;
    caisseOld = nullptr;
    ennemiOld = nullptr;
    piegeOld = nullptr;
    snipeOld = nullptr;
    pnjOld = nullptr;
}

// Moves the actors out of play without copying them: the live heads stay, bare, and the nodes keep
// their state until restoreOldMap brings them back.
void Jeu::saveOldMap() {
    oldZone = zone;
    videListesOld();
    transfere(projectile, projectileOld);
    transfere(objet, objetOld);
    transfere(caisse, caisseOld);
    transfere(ennemi, ennemiOld);
    transfere(piege, piegeOld);
    transfere(snipe, snipeOld);
    transfere(pnj, pnjOld);
}

// Returns to the zone set aside by saveOldMap. The actors of the present zone are discarded first,
// since transfere needs bare targets.
void Jeu::restoreOldMap() {
    zone = oldZone;
    videListes();
    // One pointer answers for all seven, because the set-aside heads are made together and
    // destroyed together.
    if (projectileOld) {
        transfere(projectileOld, projectile);
        transfere(objetOld, objet);
        transfere(caisseOld, caisse);
        transfere(ennemiOld, ennemi);
        transfere(piegeOld, piege);
        transfere(snipeOld, snipe);
        transfere(pnjOld, pnj);
    }
    playZoneMusic();
}

// Re-arms the room. Actors are revived in place, while shots and projectiles are thrown away and
// given new heads, so nothing in flight carries over.
void Jeu::replace() {
    ennemi->revie();
    piege->revie();
    pnj->revie();
    caisse->revie();
    objet->revie();
    jette(snipe);
    snipe = new Snipe(this, 0, 0.0, 0.0, 0.0, 0.0);
    jette(projectile);
    projectile = new Projectile(this, 0, N, 0, 0, 0);
    monde->replace();
}

// Zones 46 to 60 are dungeons, with two exceptions tied to progress: 57 needs a sword above level
// 4, and 58 needs enemy 50 to be recorded. It reads the hero, so he must exist.
bool Jeu::isDonjon() {
    if (zone < 46 || zone > 60) return false;
    if (zone == 57 && joueur->getEpee() <= 4) return false;
    if (zone == 58 && joueur->getEnnemi(50) == 0) return false;
    return true;
}

// Gives 0, 1 or 2 from the zone number. The outdoor zones run in blocks of 15: zone 20 gives 19 /
// 15 = 1.
int Jeu::getEpoque() {
    if (zone < 46) return (zone - 1) / 15;
    // Tested ahead of isDonjon, so this zone's epoch stays the same whether or not it counts as a
    // dungeon yet.
    if (zone == 58) return 2;
    if (zone >= 61 && zone <= 69) return 1;
    if (zone >= 70 && zone <= 73) return 2;
    if (zone >= 74 && zone <= 78) return 0;
    if (isDonjon()) {
        if (zone == 49 || zone == 50 || zone == 59) return 2;
        if (zone >= 52 && zone <= 56) return 0;
        return 1;
    }
    if ((zone >= 79 && zone <= 111) || zone == 150 || zone == 151) return 1;
    if ((zone >= 112 && zone <= 123) || zone == 152 || zone == 155) return 2;
    if ((zone >= 124 && zone <= 149) || zone == 153 || zone == 154) return 0;
    return 1;
}

void Jeu::permuteBloc(int etat) {
    if (ennemi) ennemi->permute(etat);
}

// Gives the first node of the kind, whatever its life, so a dead enemy still in the chain is found
// too.
Ennemi* Jeu::existEnnemi(int kind) {
    for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getEnnId() == kind) return e;
    return nullptr;
}

void Jeu::poule() {
    for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getEnnId() == 52 || e->getEnnId() == 78) e->enerve();
}

// Reads a walk grid code: 0 and 13 are open, 14 is open unless forbidden, -1 is a pit and 12 is
// water. Leave to cross pits also covers water; every other code blocks.
bool Jeu::codeMarchable(int code, int pits, int water, int forbid14) {
    switch (code) {
    case 0:
    case 13:
        return true;
    case 14:
        return !forbid14;
    case -1:
        return pits != 0;
    case 12:
        return water || pits;
    default:
        return false;
    }
}

// Tests a single pixel. The room's edges hold even with through set, which skips just the blocks
// and the walls. The right and bottom edges are exclusive.
bool Jeu::isMarchable(int x, int y, int pits, int water, int through, int forbid14) {
    if (x < monde->regionValue(0) || x >= monde->regionValue(2) || y < monde->regionValue(1) ||
        y >= monde->regionValue(3))
        return false;
    if (through) return true;
    for (Caisse* c = caisse ? caisse->getSuivant() : nullptr; c; c = c->getSuivant())
        if (c->getVie() != 0 && x >= c->getX() && x < c->getX() + 16 && y >= c->getY() &&
            y < c->getY() + 16)
            return false;
    return codeMarchable(monde->murValue(x, y), pits, water, forbid14);
}

namespace {

// The next pixel after p in another quarter of the walk grid (quarters are
// found by dividing toward zero).
long long quartSuivant(long long p) {
    // From 5 the next quarter starts at 8, and from 8 at 16. Below zero it advances pixel by
    // pixel, because -7 to -1 divide to 0, the same quarter as 0 to 7, and a jump by eights would
    // not line up.
    return p >= 0 ? (p / 8 + 1) * 8 : p + 1;
}

// Edges are exclusive: boxes that merely touch do not overlap.
bool chevauche(int x, int y, int w, int h, int bx, int by, int bw, int bh) {
    return x < bx + bw && bx < x + w && y < by + bh && by < y + h;
}

// The base box is stored relative to the actor, so his position is added before comparing.
bool chevauche(int x, int y, int w, int h, Personnage* p) {
    const SDL_Rect* b = p->getZoneBase()->getZone();
    return chevauche(x, y, w, h, p->getX() + b->x, p->getY() + b->y, b->w, b->h);
}

} // namespace

// Whether isMarchable(i, j, 1, 1, through, 0) holds for every pixel of the box:
// the same answer, with the room and the blocks tested once for the box and
// the walk grid once per quarter. Actors ask it for their box at every step.
bool Jeu::boiteMarchable(int x, int y, int w, int h, int through) {
    // An empty box has no pixel to refuse, so it passes even outside the room.
    if (w <= 0 || h <= 0) return true;
    // Widened so that a box near the integer limit does not overflow. Both ends lie one past the
    // last pixel, hence the > in the room test below.
    const long long x1 = static_cast<long long>(x) + w, y1 = static_cast<long long>(y) + h;
    if (x < monde->regionValue(0) || x1 > monde->regionValue(2) || y < monde->regionValue(1) ||
        y1 > monde->regionValue(3))
        return false;
    if (through) return true;
    for (Caisse* c = caisse ? caisse->getSuivant() : nullptr; c; c = c->getSuivant())
        if (c->getVie() != 0 && chevauche(x, y, w, h, c->getX(), c->getY(), 16, 16)) return false;
    // For x = 5 and w = 16 this looks at columns 5, 8 and 16, one for each quarter the box
    // touches, instead of all sixteen.
    for (long long i = x; i < x1; i = quartSuivant(i))
        for (long long j = y; j < y1; j = quartSuivant(j))
            if (!codeMarchable(monde->murValue(static_cast<int>(i), static_cast<int>(j)), 1, 1, 0))
                return false;
    return true;
}

bool Jeu::isNotFull(int x, int y, int w, int h) {
    return boiteMarchable(x, y, w, h, 0);
}

// The box test lets pits and water pass, so both are asked about afterwards: a box that isVide
// reports needs pits or through, and one that isWater reports needs one of the three permissions.
bool Jeu::isNotFull(int x, int y, int w, int h, int pits, int water, int through) {
    if (!boiteMarchable(x, y, w, h, through)) return false;
    if (isVide(x, y, w, h) && !pits && !through) return false;
    if (isWater(x, y, w, h)) return pits || water || through;
    return true;
}

// True when at least one pixel of the box is a pit: it denies that the whole box is free of them.
// Pixels in row 0 or column 0, or past the region's right or bottom edge, do not count.
bool Jeu::hasVide(int x, int y, int w, int h) {
    const int right = monde->regionValue(2), bottom = monde->regionValue(3);
    return !partout(x, y, w, h, [this, right, bottom](int i, int j) {
        return !(i > 0 && i < right && j > 0 && j < bottom && monde->murValue(i, j) == -1);
    });
}

// A hero with no life left is not found.
bool Jeu::isArlen(int x, int y, int w, int h) {
    return joueur->getVie() > 0 && chevauche(x, y, w, h, joueur);
}

// listId is the asker's own number, so a character does not collide with himself.
bool Jeu::isPnj(int x, int y, int w, int h, int listId) {
    for (Pnj* p = pnj ? pnj->getSuivant() : nullptr; p; p = p->getSuivant())
        if (p->getVie() >= 1 && p->getListId() != listId && chevauche(x, y, w, h, p)) return true;
    return false;
}

// A kind of 0 accepts any enemy; listId leaves out the asker, as in isPnj.
bool Jeu::isEnnemi(int x, int y, int w, int h, int listId, int kind) {
    for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getVie() >= 1 && e->getListId() != listId && (kind == 0 || e->getEnnId() == kind) &&
            chevauche(x, y, w, h, e))
            return true;
    return false;
}

// Counts the living enemies that overlap the current region. Kind 17 is left out, and kind 89 as
// well while its second special value is not zero.
int Jeu::nbEnnemis() {
    if (!monde) return 0;
    int n = 0;
    for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant())
        if (e->getVie() > 0 && e->getEnnId() != 17 &&
            !(e->getEnnId() == 89 && e->getSpecial(2) != 0) &&
            monde->regionValue(0) < e->getX() + e->getW() && e->getX() < monde->regionValue(2) &&
            monde->regionValue(1) < e->getY() + e->getH() && e->getY() < monde->regionValue(3))
            n++;
    return n;
}

// More than a question: when the ground at (x, y) hurts, the hero loses life, is pushed back 16
// pixels and may die before this returns true.
bool Jeu::isDangereux(int x, int y) {
    // The push-back moves the hero through the move check, which asks here
    // again: those nested asks see no danger, so one touch is one hit.
    if (repousse || joueur->getInvincible() > 0 || joueur->getVie() <= 0) return false;
    struct Point {
        int dx, dy;
    };
    // Six points in two rows for the barrier, looked up in the upper map layer, against four
    // corners for the floor. The floor is looked at when no barrier was met, so the barrier's
    // stronger hit wins.
    static const Point haut[] = {{2, 0}, {10, 0}, {17, 0}, {2, 8}, {10, 8}, {17, 8}};
    static const Point coins[] = {{0, 0}, {15, 0}, {0, 15}, {15, 15}};
    static const int sols[] = {830, 1761, 1519, 1006};
    bool barriere = false, sol = false;
    for (const Point& p : haut) {
        int v = monde->motifAirValue(x + p.dx, y + p.dy);
        barriere = barriere || (v >= 2001 && v <= 2004);
    }
    if (!barriere)
        for (const Point& p : coins)
            sol = sol || std::find(std::begin(sols), std::end(sols),
                                   monde->motifValue(x + p.dx, y + p.dy)) != std::end(sols);
    if (!barriere && !sol) return false;

    son(33);
    const int defense = joueur->getDefense();
    const int plein = barriere ? 8 : 4, reduit = barriere ? 4 : 2;
    // With defence 0 a barrier costs 8 and a floor 4. With defence 2 they cost 4 / 2 = 2 and 2 / 2
    // = 1; the floor of 1 keeps a higher defence from cancelling the hit.
    joueur->setVie(joueur->getVie() - (defense == 0 ? plein : std::max(1, reduit / defense)));
    joueur->setTypeAnim(20);
    // Must be set before the steps below and cleared after them, or each step would hurt again and
    // push again.
    repousse = true;
    if (barriere) {
        joueur->setInvincible(0);
        joueur->setDirection(N);
        for (int i = 0; i < 8; i++)
            joueur->moveY(2, 2);
    } else {
        // Away from the facing, which is kept.
        for (int i = 0; i < 8; i++)
            switch (joueur->getDirection()) {
            case N:
                joueur->moveY(2, 2);
                break;
            case S:
                joueur->moveY(-2, 2);
                break;
            case W:
                joueur->moveX(2, 2);
                break;
            case E:
                joueur->moveX(-2, 2);
                break;
            }
    }
    repousse = false;
    testFin();
    return true;
}

// Returns 1 when the hero may stand at the place asked for. Boarding, doors, switches and
// teleporters are tried first, so walking against a closed door opens it even though the step
// itself is refused.
int Jeu::verifZoneJoueur(int x, int y, int w, int h, int mode) {
    monteBarque(x, y);
    descendBarque(x, y);
    monteWagon(x, y);
    ouvrePorteMaison(x + 8, y);
    ouvrePorteDonjon(x, y);
    testInterrupteur(x + 8, y + 4);
    testInterrupteurEtoile(x + 8, y + 8);
    testTeleporteur(x + 8, y + 8);
    // The hero has already been pushed back at this point, so the step asked for is refused.
    if (isDangereux(x, y)) return 0;
    if (isNotFull(x, y, w, h)) return 1;

    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    // A blocked step may still slide the hero round a corner. The slide moves him itself through
    // moveX and moveY, which is why 0 is returned afterwards: the original step must not be added.
    glisseCoin(
        x, y, w, h, joueur->getX() + b->x, joueur->getY() + b->y, mode, joueur->getDirection(),
        [this](int px, int py) { return isMarchable(px, py, 1, 1, 0, 0); },
        [this](int dx, int dy) {
            if (dx) joueur->moveX(dx);
            if (dy) joueur->moveY(dy);
        });
    return 0;
}

// niveauSoulevable gives the strength a tile needs, negative when it cannot be lifted; a hero of
// that strength or more can lift it.
int Jeu::isRamassable(int x, int y, int niveau) {
    const int n = niveauSoulevable(monde->motifValue(x, y));
    return n >= 0 && niveau >= n;
}

// Starts animation 17 for a tile the hero can lift, and 16 for one that strength 2 would lift but
// his does not. Other tiles leave him as he is.
void Jeu::ramasse() {
    int dx, dy;
    pointSoulever(joueur->getDirection(), dx, dy);
    const int x = joueur->getX() + dx, y = joueur->getY() + dy;
    const int niveau = joueur->hasObjet(8);
    if (isRamassable(x, y, niveau))
        joueur->setTypeAnim(17);
    else if (niveau < 2 && isRamassable(x, y, 2))
        joueur->setTypeAnim(16);
}

namespace {

// The twelve quarters round a cell's own four become pits.
void bordeTrou(Monde* m, int i, int j) {
    // Cell i covers quarters 2 * i and 2 * i + 1, so the ring runs from 2 * i - 1 to 2 * i + 2:
    // for cell 3, quarters 5 to 8. The four corners are written twice, which does no harm.
    for (int k = 0; k < 4; k++) {
        m->setMurs(2 * i - 1, 2 * j - 1 + k, -1);
        m->setMurs(2 * i + 2, 2 * j - 1 + k, -1);
        m->setMurs(2 * i - 1 + k, 2 * j - 1, -1);
        m->setMurs(2 * i - 1 + k, 2 * j + 2, -1);
    }
}

} // namespace

// Takes the lifted tile off the map and returns the kind now carried, or 0 when it cannot be
// lifted. What lay beneath, a switch or a hole, then replaces the plain ground.
int Jeu::enleve() {
    int dx, dy;
    pointSoulever(joueur->getDirection(), dx, dy);
    const int x = joueur->getX() + dx, y = joueur->getY() + dy;
    if (!isRamassable(x, y, joueur->hasObjet(8))) return 0;
    int porte = 0, laisse = -1;
    objetSouleve(monde->motifValue(x, y), porte, laisse);
    const int i = x / 16, j = y / 16;

    if (zone == 27) {
        // The last cell of the puzzle opens a hole if the earlier steps were done in order;
        // otherwise etapePuzzle27 advances the state, and a negative answer leaves it as it was.
        if (i == PUZZLE27_I && j == PUZZLE27_J && monde->getUtile() == PUZZLE27_FIN) {
            son(9);
            monde->setValeur(x, y, 194, -1);
            bordeTrou(monde, i, j);
            son(34);
            return porte;
        }
        const int u = etapePuzzle27(i, j, monde->getUtile());
        if (u >= 0) monde->setUtile(u);
    }
    // A negative laisse leaves the tile in place. The writes below come later on purpose, so a
    // hidden switch or hole wins over this ground.
    if (laisse >= 0) monde->setValeur(x, y, laisse, 0);
    const int contenu = monde->contenuValue(x, y);
    const int interrupteur = isDonjon() ? interrupteurCache(contenu) : 0;
    if (interrupteur) monde->setValeur(x, y, interrupteur, 0);
    if (contenu == -1) {
        monde->setValeur(x, y, 25, -1);
        bordeTrou(monde, i, j);
        if (zone == 26 && audio) audio->playSound(9);
    }
    if (zone == 46) {
        auto laisse40 = [this](int px, int py) { return monde->motifValue(px, py) == 40; };
        if (monde->regionValue(0) == 5440) {
            bool tous = true;
            // Six cells, from 5472 to 5712 by 48, must all show tile 40 before the switch appears.
            for (int px = 5472; px <= 5712; px += 48)
                tous = tous && laisse40(px, 112);
            if (tous) monde->setValeur(5712, 192, 1004, 0);
        }
        if (monde->regionValue(0) == 0 && monde->regionValue(1) == 480 && laisse40(64, 512) &&
            laisse40(240, 512) && monde->motifValue(64, 672) != 30 && laisse40(240, 672))
            monde->setValeur(64, 672, 1004, -1, 0, 51);
    }
    son(34);
    return porte;
}

// Examines what lies in front of the hero. The cases are tried in order and the first that fits
// ends the search: sign, special text, chest, then character. Signs and chests answer when he
// faces north.
void Jeu::lire() {
    int dx, dy;
    pointLire(joueur->getDirection(), dx, dy);
    const int x = joueur->getX() + dx, y = joueur->getY() + dy;
    const int c = monde->contenuValue(x, y), t = monde->motifValue(x, y), m = monde->murValue(x, y);
    const bool haut = joueur->getDirection() == N;

    if (haut && m != 0 && c != 0 && isPanneau(t)) {
        ecrit(c);
        return;
    }
    if (zone == 57 && (joueur->getAvancement() == 8 || joueur->getAvancement() == 9) && x >= 1601 &&
        x <= 1919 && y >= 2641 && y <= 2879 && texteSalle57(t)) {
        ecrit(texteSalle57(t));
        return;
    }
    if (t == 4370 || t == 4379) {
        ecrit(4);
        return;
    }
    if (haut && m != 0 && t == 303) {
        if (c == 0 || c == 3 || c == 39) {
            // The chest game: one chest opened opens them all.
            for (int cx = 96; cx <= 160; cx += 32)
                for (int cy = 96; cy <= 160; cy += 32)
                    monde->setValeur(cx, cy, 304, -1, 1, 0);
            if (c == 0) {
                ecrit(437);
            } else if (c == 3) {
                joueur->setCoeur(28);
                trouve(3);
            } else {
                // Gives the first of gems 160 to 162 he does not have yet.
                for (int g = 160; g <= 162; g++)
                    if (!joueur->getGemme(g)) {
                        joueur->trouveGemme(g);
                        break;
                    }
                trouve(39);
            }
            // The first character of the chain changes his message once a chest has been chosen.
            if (Pnj* p = pnj ? pnj->getSuivant() : nullptr) p->setMessage(433);
        } else if (c == 436) {
            ecrit(436);
        } else {
            monde->setValeur(x, y, 304, -1, 1, 0);
            trouve(c);
        }
        return;
    }
    for (Pnj* p = pnj ? pnj->getSuivant() : nullptr; p; p = p->getSuivant()) {
        // The area that answers runs from the character's position to the far edges of his base
        // box, so it is larger than the box used for collisions.
        const SDL_Rect* b = p->getZoneBase()->getZone();
        if (p->getVie() <= 0 || x < p->getX() || x >= p->getX() + b->x + b->w || y < p->getY() ||
            y >= p->getY() + b->y + b->h)
            continue;
        // A character with nothing to say opens no empty box.
        if (p->getMessage() != 0) ecrit(p->getMessage());
        return;
    }
}

void Jeu::trouve(int id) {
    ecrit(id);
    joueur->setTrouve(id);
    son(19);
}

// Passes the push to the living block under the point and returns its answer; without a block
// there the result is 0.
int Jeu::pousse(int x, int y, Direction d) {
    for (Caisse* c = caisse ? caisse->getSuivant() : nullptr; c; c = c->getSuivant())
        if (c->getVie() != 0 && x >= c->getX() && x < c->getX() + 16 && y >= c->getY() &&
            y < c->getY() + 16)
            return c->pousse(d);
    return 0;
}

// The object's box is shrunk by 2 pixels on each side and the hero's by 4 at the bottom, so
// grazing an object does not take it. The walk goes on after a pick-up, so several can be taken at
// once.
void Jeu::testRamasse(int x, int y, int w, int h) {
    for (Objet* o = objet ? objet->getSuivant() : nullptr; o; o = o->getSuivant())
        if (o->getVie() == 1 && x < o->getX() + o->getW() - 2 && o->getX() + 2 < x + w &&
            y < o->getY() + o->getH() - 2 && o->getY() + 2 < y + h - 4)
            o->ramasse();
}
int Jeu::getNbGemmes() {
    int n = 0;
    for (Objet* o = objet ? objet->getSuivant() : nullptr; o; o = o->getSuivant())
        if (o->getType() == 17) n++;
    return n;
}
void Jeu::testTapis() {
    // Enemies ride the belts once they can move.
    joueur->testTapis();
}
// Boards when the tile 8 pixels below the tested point is 1652, provided the hero lives, owns item
// 30 and is not in animation 20 or 24. The station comes from the column.
void Jeu::monteBarque(int x, int y) {
    const int a = joueur->getTypeAnim();
    if (joueur->getVie() <= 0 || !joueur->hasObjet(30) || a == 20 || a == 24 ||
        monde->motifValue(x, y + 8) != 1652)
        return;
    joueur->setDirection(S);
    joueur->setTypeAnim(27);
    monde->barque(stationBarque(x / 16), false);
}

// The reverse of monteBarque: animation 26 or 27 and landing tile 540 are needed. The station is
// stored, so the boat's last place is known.
void Jeu::descendBarque(int x, int y) {
    const int a = joueur->getTypeAnim();
    if ((a != 26 && a != 27) || monde->motifValue(x, y + 8) != 540) return;
    const int station = stationBarque(x / 16);
    joueur->setPosBarque(station);
    joueur->setTypeAnim(0);
    monde->barque(station, true);
}

void Jeu::monteWagon(int x, int y) {
    const int a = joueur->getTypeAnim();
    if (joueur->getVie() <= 0 || a == 20 || a == 24) return;
    bool rail = false;
    // Three heights are tried in the middle of the hero's width, so he boards from above or below
    // the rail.
    for (int dy : {8, 16, 24})
        rail = rail || monde->motifValue(x + 8, y + dy) == 2348;
    if (!rail) return;
    int station, px, py;
    // At a departure point the wagon must be waiting at that very station; then the hero is placed
    // on its starting spot. Elsewhere on the rail he keeps his position.
    if (departWagon((x + 8) / 16, station, px, py)) {
        if (station != joueur->getPosWagon()) return;
        joueur->setX(px);
        joueur->setY(py);
        joueur->setDirection(E);
    }
    joueur->setImmo(true);
    joueur->setTypeAnim(28);
    monde->wagon(joueur->getPosWagon(), false);
}

// Does nothing unless the hero is riding. Without a known arrival he is released where he is;
// otherwise he is placed and turned first.
void Jeu::descendWagon() {
    if (joueur->getTypeAnim() != 28) return;
    int x, y;
    Direction d;
    if (arriveeWagon(joueur->getPosWagon(), x, y, d)) {
        joueur->setX(x);
        joueur->setY(y);
        joueur->setDirection(d);
    }
    joueur->setImmo(false);
    joueur->setTypeAnim(0);
    monde->wagon(joueur->getPosWagon(), true);
}

namespace {

// Each epoch has its own money, so the purse to look at follows the zone: pieces in epoch 0, rubis
// in 1, morkan otherwise.
bool bourseEpoquePleine(Jeu& jeu) {
    Joueur* j = jeu.getJoueur();
    switch (jeu.getEpoque()) {
    case 0:
        return j->getPiece() >= j->getPieceMax();
    case 1:
        return j->getRubis() >= j->getRubisMax();
    default:
        return j->getMorkan() >= j->getMorkanMax();
    }
}

// Chance drops that the hero has no use for are not left.
bool objetUtile(Jeu& jeu, int kind) {
    Joueur* j = jeu.getJoueur();
    switch (kind) {
    case 1:
    case 2:
    case 3:
        return !bourseEpoquePleine(jeu);
    case 4:
        return j->getVie() < j->getVieMax();
    // Ammunition and magic need the matching item as well as room for more, so they do not drop
    // before the hero can use them.
    case 5:
        return j->hasObjet(0) && j->getFleche() < j->getFlecheMax();
    case 6:
        return j->hasObjet(2) && j->getBombe() < j->getBombeMax();
    case 7:
    case 8:
        return j->hasObjet(5) && j->getMagie() < j->getMagieMax();
    default:
        return true;
    }
}

bool pointDans(int px, int py, int x, int y, int w, int h) {
    return x <= px && px < x + w && y <= py && py < y + h;
}

} // namespace

// Applies a blow to the map and the enemies within a box, pixel by pixel, and stops at the first
// that responds. Returns 1 if something was hit. Negative pixels are skipped.
int Jeu::testEpee(int x, int y, int w, int h, int kind, int force, Direction d) {
    // A game without a world yet (drawing on its own) has nothing to hit.
    if (!monde || !joueur) return 0;
    const TypeDegat& t = typeDegat(kind);
    // Done before the scan and without ending it: in zone 54 a fire blow melts the ice blocks it
    // touches, and the same blow can still light a torch or reach an enemy.
    if (t.carte == SurCarte::FEU && zone == 54) {
        // Either corner inside the other rectangle, on each axis.
        auto croise = [](int a, int la, int b, int lb) {
            return (b >= a && b < a + la) || (a >= b && a < b + lb);
        };
        for (Caisse* c = caisse ? caisse->getSuivant() : nullptr; c; c = c->getSuivant()) {
            if (!c->isActif() || !croise(x, w, c->getX(), 16) || !croise(y, h, c->getY(), 16))
                continue;
            c->fond();
            // A square of 32 by 32 pixels centred on the block: the torches it covers go out as
            // the block melts.
            for (int i = c->getX() - 8; i <= c->getX() + 23; i++)
                for (int j = c->getY() - 8; j <= c->getY() + 23; j++)
                    etteintTorche(i, j);
        }
    }
    int touche = 0;
    for (int i = std::max(x, 0); i < x + w && !touche; i++)
        for (int j = std::max(y, 0); j < y + h && !touche; j++) {
            // At each pixel a bush is tried first, then the blow's own effect on the map, and
            // enemies last, so a blow spent on the scenery at that pixel does not reach them.
            touche = coupeBuisson(i, j, kind);
            if (touche) break;
            switch (t.carte) {
            case SurCarte::MARTEAU:
                touche = applatitBloc(i, j);
                break;
            case SurCarte::FEU:
                touche = allumeTorche(i, j) != 0;
                break;
            case SurCarte::GLACE:
                touche = etteintTorche(i, j);
                break;
            case SurCarte::EXPLOSION:
                touche = exploseMur(i, j);
                break;
            case SurCarte::EPEE:
                // The curtain is tried when no shot was sent back at this pixel.
                touche = renvoieProj(i, j, d) || coupeRideau(i, j);
                break;
            case SurCarte::RIEN:
                break;
            }
            if (!touche) touche = tueEnnemi(i, j, kind, force, d) != 0;
        }
    return touche ? 1 : 0;
}

// Applies a blow at one point to the living enemies there and returns whether one was touched.
// Several enemies at the same point can be struck, since the walk goes on after a hit.
int Jeu::tueEnnemi(int x, int y, int kind, int force, Direction d) {
    const TypeDegat& t = typeDegat(kind);
    const bool bloc = t.ennemi == ContreEnnemi::BLOC;
    if (!monde || !joueur) return 0;
    int touche = 0;
    for (Ennemi* e = ennemi ? ennemi->getSuivant() : nullptr; e; e = e->getSuivant()) {
        if (e->getVie() == 0) continue;
        const int id = e->getEnnId();
        // While the hero is in his Vael form, kind 141 can be reached by DEMON blows alone.
        if (id == 141 && joueur->getVael() && t.ennemi != ContreEnnemi::DEMON) continue;
        // The zones are fetched afresh by rank: a life script may rebuild them.
        for (int n = 0; e->getVie() != 0 && (n == 0 || !bloc); n++) {
            // A BLOC blow is tested once against the base box; other blows go through the
            // vulnerable zones one after the other.
            ZoneRect* z = bloc ? e->getZoneBase() : e->getZonesVulnerables();
            for (int k = 0; z && k < n; k++)
                z = z->getSuivant();
            if (!z) break;
            const SDL_Rect* r = z->getZone();
            if (!pointDans(x, y, e->getX() + r->x, e->getY() + r->y, r->w, r->h)) continue;
            // Kind 101 is roused by the first touch and not hurt. Returning 0 lets testEpee go on
            // scanning, and the invincibility set here covers the remaining pixels of that blow.
            if (id == 101 && e->getSpecial(1) == 0) {
                e->enerve();
                e->setInvincible(1);
                return 0;
            }
            if (id == 103 && e->getSpecial(2) > 256) {
                e->enerve();
                if (e->getSpecial(1) == -1) return 0;
            }
            if (id == 114 && t.ennemi == ContreEnnemi::GELE) {
                e->mort();
                return 0;
            }
            // Reaction 0 still counts as a touch, so the blow is used up without effect. Reaction
            // 2 costs life; other values go on to the status change and the push alone.
            const int reaction = e->getEffet(kind);
            touche = 1;
            if (reaction == 0) continue;
            if ((reaction == 2 && e->getInvincible() == 0) || bloc) {
                // Striking a switch swaps the raised and lowered blocks. If the hero could then no
                // longer stand where he is, the swap is undone so that he is not caught in a
                // block.
                if (id == 20 || id == 88) {
                    monde->permuteBlocs();
                    if (!verifZoneJoueur(joueur->getX(), joueur->getY() + 8, 16, 16, 2))
                        monde->permuteBlocs();
                } else if (t.ennemi == ContreEnnemi::MOITIE) {
                    // Takes half the life, rounded up: 7 becomes 3, and 1 becomes 0, so the blow
                    // can finish an enemy.
                    e->setVie(e->getVie() - (e->getVie() + 1) / 2);
                } else {
                    e->setVie(e->getVie() - force);
                    if (t.ennemi == ContreEnnemi::MORTEL) e->mort();
                }
            }
            if (e->getVie() == 0) {
                // The kill is recorded before the drop and testAnim are handled. Kind 93 leaves a
                // character in its place; the others leave projectile 15 centred on the body.
                joueur->setEnnemi(id);
                if (id == 93) {
                    ajoutePnj(71, e->getX(), e->getY(), 952, S);
                } else {
                    son(8);
                    ajouteProjectile(15, d, e->getX() + e->getW() / 2 - 14,
                                     e->getY() + e->getH() / 2 - 14, 0);
                }
                donneObjet(e);
                testAnim();
                break;
            }
            switch (t.ennemi) {
            case ContreEnnemi::FLECHE:
                if (id == 50 && e->getVie() > 100) e->gele();
                break;
            case ContreEnnemi::DEGELE:
                if (e->getInvincible() == 0) e->degele();
                break;
            case ContreEnnemi::GELE:
                if (e->getInvincible() == 0) e->gele();
                break;
            default:
                break;
            }
            if (reaction == 2 && e->getInvincible() == 0) son(7);
            // Bosses and big enemies are not pushed while invincible. The push comes before the
            // line that starts the invincibility, so the first hit still moves them.
            if (!((e->isBoss() || e->isBig()) && e->getInvincible() > 0)) e->pousse(d);
            // Keeps a second zone at the same point, or a later blow, from taking life again
            // straight away.
            if (e->getInvincible() == 0) e->setInvincible(1);
        }
    }
    return touche;
}

// Applies a blow to the hero if the box touches him. Returns 1 when it does and 0 when he is
// missed, dead, or protected by invincibility against a kind that does not pass through it.
int Jeu::testDegat(int x, int y, int w, int h, int kind, int force, Direction d, int push) {
    const TypeDegat& t = typeDegat(kind);
    if (!monde || !joueur) return 0;
    if ((joueur->getInvincible() > 0 && !t.traverse) || joueur->getVie() <= 0) return 0;
    if (t.heros == ContreHeros::GELE && joueur->getGel()) return 0;
    // The effect on the ground covers the whole box and comes before the contact test, so it takes
    // place even when the hero is missed.
    if (t.heros == ContreHeros::ALLUME || t.heros == ContreHeros::APLATIT)
        for (int i = std::max(x, 0); i < x + w; i++)
            for (int j = std::max(y, 0); j < y + h; j++) {
                if (t.heros == ContreHeros::ALLUME)
                    allumeTorche(i, j);
                else
                    applatitBloc(i, j);
            }

    const SDL_Rect* b = joueur->getZoneBase()->getZone();
    const int gauche = joueur->getX() + b->x, haut = joueur->getY() + b->y;
    const int droite = gauche + b->w;
    int bas = haut + b->h;
    // In these two animations the hero's box is 4 pixels shorter at the bottom.
    if (joueur->getTypeAnim() == 15 || joueur->getTypeAnim() == 4) bas -= 4;
    if (x >= droite || gauche >= x + w || y >= bas || haut >= y + h) return 0;

    if (t.son) son(33);
    if (t.heros == ContreHeros::MORKAN) {
        // This kind takes money and not life. The present counter is the price and then rises by
        // 10, so from 0 the hits cost 0, 10, 20 and so on. When the money runs out the hero is
        // sent to zone 58.
        joueur->setBoostMorkan(-joueur->getCompteur());
        joueur->setCompteur(joueur->getCompteur() + 10);
        if (joueur->getMorkan() + joueur->getBoostMorkan() <= 0) {
            zone = 44;
            son(5);
            monde->transitFull(58, joueur->getXDep(), joueur->getYDep(), N);
        }
    } else {
        const int vie = joueur->getVie();
        const int defense = joueur->getDefense();
        // Defence divides the force and no defence doubles it: a force of 8 costs 16 without
        // defence and 8 / 3 = 2 with defence 3.
        int degats = defense != 0 ? force / defense : force * 2;
        switch (t.heros) {
        case ContreHeros::DOUBLE:
            // Starting from a counter of 0, successive hits cost 1, 2, 4, 8, 16, 32 and then 40.
            // The counter stops at 20, which holds the cost at 40.
            degats = joueur->getCompteur() == 0 ? 1 : std::min(2 * joueur->getCompteur(), 40);
            joueur->setCompteur(std::min(degats, 20));
            break;
        case ContreHeros::MOITIE:
            // Half the life, rounded up: 7 loses 4.
            degats = (vie + 1) / 2;
            break;
        default:
            break;
        }
        // Never the last point: that one is the only thing the kind spares.
        if (t.heros == ContreHeros::SAUF_UN)
            degats = vie - 1;
        else if (force > 0 && degats <= 0)
            degats = 1;
        joueur->setVie(vie - degats);
        if (t.heros == ContreHeros::MORTEL) joueur->mortel();
    }
    if (t.blesse) joueur->setTypeAnim(20);

    Direction sens = d;
    switch (t.heros) {
    case ContreHeros::GELE:
        // Leaves before degeler and the push below, which would undo the freezing at once.
        joueur->geler();
        testFin();
        return 1;
    case ContreHeros::EXPLOSION: {
        // The hero is thrown away from the blast's centre along the longer axis: a blast 20 pixels
        // to his right and 5 below sends him west. Equal distances count as vertical.
        const int dx = x + w / 2 - (joueur->getX() + 8);
        const int dy = y + h / 2 - (joueur->getY() + 16);
        if (std::abs(dx) > std::abs(dy))
            sens = dx > 0 ? W : E;
        else
            sens = dy > 0 ? N : S;
        break;
    }
    case ContreHeros::LAPIN:
        joueur->setLapin(true);
        break;
    case ContreHeros::RETOUR: {
        // The hero goes back to the point where he entered, except in one room of zone 50, which
        // has its own return point.
        int rx = joueur->getXDep(), ry = joueur->getYDep();
        if (zone == 50 && monde->regionValue(0) == 3840 && monde->regionValue(1) == 720) {
            rx = 2072;
            ry = 632;
        }
        son(5);
        monde->transitFull(zone, rx, ry, -1);
        break;
    }
    case ContreHeros::IVRE:
        joueur->setIvre();
        break;
    default:
        break;
    }
    // A blow of another kind frees a frozen hero.
    joueur->degeler();
    if (t.recul) {
        // By the way he is pushed: the facing he takes and each step.
        static const struct {
            Direction face;
            int dx, dy;
        } reculs[4] = {{S, 0, -2}, {N, 0, 2}, {E, -2, 0}, {W, 2, 0}};
        // The table is indexed by Direction, so its rows must follow the enum's order; a value
        // outside N to E is treated as S.
        const auto& r = reculs[sens >= N && sens <= E ? sens : S];
        // Steps of 2 pixels, each tested for walls: a push of 16 makes 8 steps, and an odd push
        // loses its last pixel.
        for (int i = 0; i < push / 2; i++) {
            joueur->setDirection(r.face);
            if (r.dx)
                joueur->moveX(r.dx, 2);
            else
                joueur->moveY(r.dy, 2);
        }
    }
    testFin();
    return 1;
}

int Jeu::coupeBuisson(int x, int y, int kind) {
    if (!typeDegat(kind).coupe) return 0;
    const Buisson* b = buisson(monde->motifValue(x, y));
    if (!b) return 0;
    // Rounds down to the corner of the cell: 37 gives 32.
    const int cx = x - x % 16, cy = y - y % 16;
    // This bush hid a hole: the cell becomes an open pit in place of cut grass.
    if (b->sol == 26 && monde->contenuValue(x, y) == -1) {
        monde->setValeur(x, y, 25, -1);
        if (zone == 21) son(9);
    } else {
        monde->setValeur(x, y, b->coupe, -1, 0, 0);
    }
    ajouteProjectile(b->projectile, N, cx - 5, cy - 13, 0);
    // tirage sets the range of the draw, and so how often this bush leaves something. A result of
    // 0 is no drop, and objetUtile removes what the hero cannot use.
    const int drop = objetBuisson(randomScaled(b->tirage));
    if (drop != 0 && objetUtile(*this, drop)) ajouteObjet(drop, cx, cy, 0, 0);
    return 1;
}

// Leaves what a beaten enemy gives. Bosses and mini bosses close their gauge and return early; the
// others draw from their own three slots.
void Jeu::donneObjet(Ennemi* e) {
    if (!e) return;
    const int cx = e->getX() + e->getW() / 2 - 8, cy = e->getY() + e->getH() / 2 - 8;
    if (e->isBoss()) {
        statut->setJauge(false);
        if (audio) audio->playSpecial(3);
        // Bosses of zones above 59 leave no treasure.
        if (zone > 59) return;
        int kind = 16;
        if (zone == 57) {
            if (monde->regionValue(1) != 0) {
                ajouteEnnemi(89, 2710, 304, true);
                for (Ennemi* f = e->getSuivant(); f; f = f->getSuivant())
                    if (f->getEnnId() == 89) f->setVie(0);
                return;
            }
            kind = 14;
        }
        int x = cx, y = cy;
        placeTresor(zone, x, y);
        ajouteObjet(kind, x, y, 0, 0);
        return;
    }
    if (e->isMiniBoss()) {
        if (audio && joueur->getVie() > 0) audio->stopSpecial();
        statut->setJauge(false);
        return;
    }
    // A negative slot means no drop this time, so the enemy's list is not read.
    const int slot = slotObjet(randomScaled(12));
    int kind = slot >= 0 ? e->getObjets(slot) : 0;
    if (kind != 0 && !objetUtile(*this, kind)) kind = 0;
    // Comes after the usefulness test and overrides the draw: this enemy in this room gives object
    // 13 until chest entry (0, 21) is set.
    if (zone == 46 && monde->regionValue(0) == 3200 && monde->regionValue(1) == 0 &&
        joueur->getCoffre(0, 21) == 0 && e->getEnnId() == 1)
        kind = 13;
    if (kind != 0) ajouteObjet(kind, cx, cy, 0, 0);
}

int Jeu::applatitBloc(int x, int y) {
    const int sol = monde->motifValue(x, y);
    if (sol >= GRAND_PIQUET && sol < GRAND_PIQUET + GRAND_PIQUET_CELLULES) {
        // The tile's distance from the first one tells which column of the large peg was struck;
        // subtracting it finds the left column, so a blow on any of its cells opens the same
        // passage.
        monde->passage(x / 16 - (sol - GRAND_PIQUET), y / 16 - 2, 2);
        son(9);
        joueur->setCoffre(15, 5, 1);
        return 1;
    }
    const Aplati* a = aplati(sol);
    if (!a) return 0;
    if (a->libre)
        monde->setValeur(x, y, a->devient, -1, 0, 0);
    else
        monde->setMap(x / 16, y / 16, a->devient);
    if (a->eclats) ajouteProjectile(26, N, x - x % 16, y - y % 16, 0);
    return 1;
}

int Jeu::coupeRideau(int x, int y) {
    if (monde->motifValue(x, y) != 6109) return 0;
    int i = x / 16;
    // The curtain is two cells wide. If the cell to the left is curtain too, the right half was
    // struck, so the passage is opened from the left one.
    if (monde->motifValue(x - 16, y) == 6109) i--;
    monde->passage(i, y / 16 - 1, 0);
    return 1;
}

int Jeu::renvoieProj(int x, int y, Direction d) {
    for (Snipe* s = snipe ? snipe->getSuivant() : nullptr; s; s = s->getSuivant()) {
        // A shot's position is its centre, so half its size is taken off to find the corner.
        const int l = s->getX() - s->getW() / 2, t = s->getY() - s->getH() / 2;
        // A shot that renvoit refuses is passed over, and the next one at the point is tried.
        if (pointDans(x, y, l, t, s->getW(), s->getH()) && s->renvoit(d)) {
            son(7);
            return 1;
        }
    }
    return 0;
}
