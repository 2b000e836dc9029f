/*
 * Runs a game in progress: it owns the world, the hero, the menus and the chains of actors, builds
 * them in init, steps and draws them in draw, and swaps them in finZone when the zone changes.
 * Each chain starts with a head of kind 0, so adding an actor needs no special case for an empty
 * list. An emptied chain is not deleted at once, since one of its actors may be the caller; it
 * waits in jetes until videJetes runs, normally at the end of the frame.
 */
#include "Jeu.h"

#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Menu.h"
#include "Monde.h"
#include "Objet.h"
#include "Picture.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Snipe.h"
#include "Statut.h"
#include "Texte.h"

// The chain pointers must be null before videListes, which hands the old heads to jette. The world
// and the hero stay null until init, and draw uses both without a test.
Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(1), stop(false), transition(false),
      menu(false), text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0), newX(0), newY(0),
      repousse(false), monde(nullptr), joueur(nullptr), texte(nullptr), menuPause(nullptr),
      statut(nullptr), imageObjets(nullptr), projectiles(nullptr), snipes(nullptr),
      ennemis(nullptr), pieges(nullptr), objets(nullptr), caisses(nullptr), pnjs(nullptr) {
    imageObjets = loadPicture("data/images/objet/objets.png");
    texte = new Texte(this);
    videListes();
}

// Audio, keyboard and generique are only borrowed, so they are not deleted here.
Jeu::~Jeu() {
    delete monde;
    delete joueur;
    delete menuPause;
    delete texte;
    delete statut;
    freePicture(imageObjets);
    delete projectiles;
    delete snipes;
    delete ennemis;
    delete pieges;
    delete objets;
    delete caisses;
    delete pnjs;
    videJetes();
}

void Jeu::init(int save) {
    zone = 29;
    videListes();
    delete joueur;
    // Cleared before the constructor runs, so that getJoueur answers null meanwhile and not the
    // deleted hero.
    joueur = nullptr;
    joueur = new Joueur(this, save);
    // The menu and the status bar before the world: a zone's set-up may use them.
    delete menuPause;
    menuPause = new Menu(this);
    delete statut;
    statut = new Statut(this);
    delete monde;
    monde = nullptr;
    monde = new Monde(this); // reachable through setMonde while it loads the zone
    videJetes();
    if (audio) audio->playMusic(musiqueZone());
    if (isDonjon()) ecrit(zone + kBanniereDonjon);
}

// The order of calls is the layering: ground, falling traps' shadows, actors, hero, traps, the
// world's upper layer, then status bar, menu and text. As drawing an enemy also steps it, the
// enemy list stands still during a transition.
void Jeu::draw(SDL_Surface* screen) {
    if (!transition) scrolling();
    monde->drawSol(screen, phg);
    pieges->drawSpecial(screen);
    if (!transition) {
        if (caisses) caisses->draw(screen);
        if (objets) objets->draw(screen);
        if (pnjs) pnjs->draw(screen);
        ennemis->draw(screen);
        if (snipes) snipes->draw(screen);
        if (projectiles) projectiles->draw(screen);
    }
    joueur->draw(screen);
    pieges->draw(screen);
    monde->drawAir(screen, phg);
    if (transition) monde->defilTransit(screen);
    if (statut) statut->draw(screen);
    // A nonzero getVal keeps the menu on screen even after the menu flag has dropped.
    if (menuPause && (menu || menuPause->getVal() != 0)) menuPause->draw(screen);
    if (text && !transition) texte->draw(screen);
    videJetes();
}

// Enemies, traps, characters, blocks and pickups are kept and reset through revie, whereas shots
// are thrown away and their chains restarted from a new head.
void Jeu::replace() {
    ennemis->revie();
    pieges->revie();
    if (pnjs) pnjs->revie();
    if (caisses) caisses->revie();
    if (objets) objets->revie();
    jette(snipes);
    snipes = new Snipe(this, 0, 0, 0, 0, 0);
    jette(projectiles);
    projectiles = new Projectile(this, 0, N, 0, 0, 0);
    if (monde) monde->replace();
}

void Jeu::videListes() {
    jette(objets);
    objets = new Objet(this, 0, 0, 0, 0, 0);
    jette(caisses);
    caisses = new Caisse(this, 0, 0, 0);
    jette(pnjs);
    pnjs = new Pnj(this, 0, 0, 0, 0);
    jette(ennemis);
    ennemis = new Ennemi(this, 0, 0, 0, true);
    jette(pieges);
    pieges = new Ennemi(this, 0, 0, 0, true);
    jette(projectiles);
    projectiles = new Projectile(this, 0, N, 0, 0, 0);
    jette(snipes);
    snipes = new Snipe(this, 0, 0, 0, 0, 0);
}

// Takes over the chain from its head; the caller must replace its own pointer at once, because the
// old one dies at the next videJetes.
void Jeu::jette(Listable* l) {
    if (l) jetes.push_back(l);
}

void Jeu::videJetes() {
    for (Listable* l : jetes)
        delete l;
    jetes.clear();
}

void Jeu::ajouteProjectile(int type, Direction d, int x, int y, int v) {
    ajoute(projectiles, new Projectile(this, type, d, x, y, v));
}

void Jeu::ajouteSnipe(int type, double x, double y, double dx, double dy) {
    ajoute(snipes, new Snipe(this, type, x, y, dx, dy));
}

// A shot's position is its centre: one 16 wide at x = 100 covers 92 to 107. The renvoit call comes
// last in the test so that only a shot holding the point is asked to turn back.
int Jeu::renvoieProj(int x, int y, Direction d) {
    for (Snipe* s = snipes ? snipes->getSuivant() : nullptr; s; s = s->getSuivant()) {
        const int l = s->getX() - s->getW() / 2, t = s->getY() - s->getH() / 2;
        if (x >= l && x < l + s->getW() && y >= t && y < t + s->getH() && s->renvoit(d)) {
            son(7);
            return 1;
        }
    }
    return 0;
}

void Jeu::ajouteEnnemi(int type, int x, int y, bool p) {
    ennemis->ajout(new Ennemi(this, type, x, y, p));
}

void Jeu::ajoutePiege(int type, int x, int y, bool p) {
    pieges->ajout(new Ennemi(this, type, x, y, p));
}

void Jeu::finZone() {
    joueur->setX(newX);
    joueur->setY(newY);
    joueur->saveSemiEmpl();
    // Same zone means a mere room change: only the region is worked out again, and actors and
    // music stay.
    if (newZone == zone) {
        monde->detRegion(zone);
    } else {
        joueur->saveEmpl();
        // Emptied before changeZone, or any actor added by the new zone's set-up would be lost
        // with the old ones.
        videListes();
        zone = newZone;

        if (isDonjon() && joueur->getCharge() == 0) joueur->setDirection(N);
        // kPartout in a row matches any coordinate. This runs after the dungeon rule, so a
        // matching row overrides the north facing.
        for (const ArriveeFaceBas& a : arriveesFaceBas())
            if (a.zone == zone && (a.x == kPartout || a.x == newX) &&
                (a.y == kPartout || a.y == newY))
                joueur->setDirection(S);

        if (isDehors() && joueur->getAvancement() <= kAvancementRetourMechant &&
            joueur->hasObjet(kObjetRetourMechant) == kEtatRetourMechant)
            ecrit(kTexteRetourMechant);

        monde->changeZone(zone);

        if (isDonjon()) ecrit(zone + kBanniereDonjon);
        if (joueur->getAvancement() == kAvancementRejoindre && isDehors()) ecrit(kTexteRejoindre);

        // State 1 lasts only while the hero arrives in kZoneAsile; any other zone resets it to 0.
        // State 2 becomes 3 at the next zone change.
        if (joueur->getAsile() == 1) {
            if (zone == kZoneAsile)
                ecrit(kTexteAsile);
            else
                joueur->setAsile(0);
        }
        if (joueur->getAsile() == 2) joueur->setAsile(3);

        if (audio) audio->playMusic(musiqueZone());
    }
    // Outside the branch above, so it also applies to a room change, and it has the last word on
    // the facing.
    if (zone == kArriveeFaceHaut.zone && joueur->getX() == kArriveeFaceHaut.x &&
        joueur->getY() == kArriveeFaceHaut.y)
        joueur->setDirection(N);
    if (joueur->getTypeAnim() == kAnimInterrompue) joueur->setTypeAnim(kAnimApresInterruption);
    joueur->visible();
    // The camera comes last, as it depends on the hero's final place and region.
    scrolling();
}

void Jeu::teleporte(int destination) {
    const Table<Teleport> t = teleports();
    if (destination < 0 || destination >= t.count) return;
    newZone = t[destination].zone;
    newX = t[destination].x;
    newY = t[destination].y;
    // Set before finZone, whose arrival rules may still turn the hero.
    joueur->setDirection(S);
    finZone();
}





bool Jeu::isDehors() const {
    return classeDeZone(zone) == Z_DEHORS;
}
bool Jeu::isDonjon() const {
    return classeDeZone(zone) == Z_DONJON;
}
bool Jeu::isGrotte() const {
    return classeDeZone(zone) == Z_GROTTE;
}

// Houses count whatever the position. Elsewhere the body need only overlap an area: at x = 100 it
// spans 102 to 117, so a left edge of 117 counts but a right edge of 102 does not.
bool Jeu::isVillage(int x, int y) const {
    if (classeDeZone(zone) == Z_MAISON) return true;
    // The hero's body: x + 2 to x + 17, y + 8 to y + 22.
    for (const RectVillage& r : rectsVillages())
        if (r.zone == zone && r.gauche <= x + 17 && r.haut <= y + 22 && x + 2 < r.droite &&
            y + 8 < r.bas)
            return true;
    return false;
}

// The first row that fits wins, and the progress must be strictly beyond its threshold. Without a
// hero, progress counts as 0.
int Jeu::musiqueZone() const {
    const int avancement = joueur ? joueur->getAvancement() : 0;
    for (const MusiqueSuivante& m : musiquesSuivantes())
        if (m.zone == zone && avancement > m.avancementAuDela) return m.musique;
    return zone;
}


