/*
 * Runs the game in play: it sets up a save slot, draws each frame in layers, completes zone
 * changes and answers the hero's reading, opening and talking. Actors live in seven chains, each
 * starting with a head of kind 0 that is no actor, so walks begin at getSuivant. Emptying a chain
 * moves the old one to jetes and puts a fresh head in place at once; draw frees jetes at its end,
 * when no actor is running. The current zone number drives the music, the dungeon banner and the
 * chest games, so it must be set before they are asked for.
 */
#include "Jeu.h"

#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "Generique.h"
#include "JeuTables.h"
#include "Keyboard.h"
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

// The chain pointers must start null: videListes hands each old one to jette, which skips null.
Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(kZoneDepart), stop(false),
      transition(false), menu(false), text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0),
      newX(0), newY(0), monde(nullptr), joueur(nullptr), texte(nullptr), menuPause(nullptr),
      statut(nullptr), projectiles(nullptr),
      objets(nullptr), caisses(nullptr), ennemis(nullptr), pieges(nullptr), snipes(nullptr),
      pnjs(nullptr), imageObjets(nullptr) {
    imageObjets = loadPicture("data/images/objet/objets.png");
    texte = new Texte(this);
    videListes();
}

// The audio, keyboard and generique pointers are only borrowed and are left to their owners.
Jeu::~Jeu() {
    delete monde;
    delete joueur;
    delete texte;
    delete menuPause;
    delete statut;
    freePicture(imageObjets);
    delete projectiles;
    delete objets;
    delete snipes;
    delete caisses;
    delete ennemis;
    delete pieges;
    delete pnjs;
    videJetes();
}

// Order matters: the hero's slot picks the zone that the world, the music and the banner then use.
// The pointers to hero and world are cleared before their constructors run, so code called from
// there finds null and not a deleted object.
int Jeu::init(int slot) {
    zone = kZoneDepart;
    videListes();
    delete joueur;
    joueur = nullptr;
    joueur = new Joueur(this, slot); // its slot sets the zone
    // The menu and the status bar before the world: a zone's set-up may use them.
    delete menuPause;
    menuPause = new Menu(this);
    delete statut;
    statut = new Statut(this);
    delete monde;
    monde = nullptr;
    monde = new Monde(this); // reachable through setMonde while it loads the zone
    // Frees the chains that videListes set aside above, without waiting for the first frame.
    videJetes();
    if (audio) audio->playMusic(zone);
    if (isDonjon()) ecrit(zone + kBanniereDonjon);
    return 0;
}

// Later calls paint over earlier ones: ground, trap shadows, actors, hero, traps, then the upper
// map layer, so the hero passes under what drawAir paints. During a transition the camera is not
// recomputed and the other actors are skipped.
void Jeu::draw(SDL_Surface* screen) {
    if (!transition) scrolling();
    monde->drawSol(screen, phg);
    pieges->drawSpecial(screen);
    if (!transition) {
        caisses->draw(screen);
        objets->draw(screen);
        pnjs->draw(screen);
        ennemis->draw(screen);
        snipes->draw(screen);
        projectiles->draw(screen);
    }
    joueur->draw(screen);
    pieges->draw(screen);
    monde->drawAir(screen, phg);
    if (transition) monde->defilTransit(screen);
    if (statut) statut->draw(screen);
    // getVal can stay non-zero after the menu flag drops, and the menu is drawn until it reaches
    // 0.
    if (menuPause && (menu || menuPause->getVal() != 0)) menuPause->draw(screen);
    if (text && !transition) texte->draw(screen);
    videJetes();
}

// Placed actors are reset where they stand in their chains, while shots in flight belong to no
// starting state and are dropped.
void Jeu::replace() {
    ennemis->revie();
    pieges->revie();
    pnjs->revie();
    caisses->revie();
    objets->revie();
    jette(snipes);
    snipes = new Snipe(this, 0, 0, 0, 0, 0);
    jette(projectiles);
    projectiles = new Projectile(this, 0, N, 0, 0, 0);
    if (monde) monde->replace();
}

void Jeu::videListes() {
    jette(projectiles);
    projectiles = new Projectile(this, 0, N, 0, 0, 0);
    jette(objets);
    objets = new Objet(this, 0, 0, 0, 0, 0);
    jette(snipes);
    snipes = new Snipe(this, 0, 0, 0, 0, 0);
    jette(caisses);
    caisses = new Caisse(this, 0, 0, 0);
    jette(ennemis);
    ennemis = new Ennemi(this, 0, 0, 0, true);
    jette(pieges);
    pieges = new Ennemi(this, 0, 0, 0, true);
    jette(pnjs);
    pnjs = new Pnj(this, 0, 0, 0, 0);
}

// The caller must overwrite its pointer right after, or the same chain could be queued twice and
// deleted twice.
void Jeu::jette(Listable* l) {
    if (l) jetes.push_back(l);
}

void Jeu::videJetes() {
    for (Listable* l : jetes)
        delete l;
    jetes.clear();
}

void Jeu::ajouteEnnemi(int type, int x, int y, bool p) {
    ajoute(ennemis, new Ennemi(this, type, x, y, p));
}

void Jeu::ajoutePiege(int type, int x, int y, bool p) {
    ajoute(pieges, new Ennemi(this, type, x, y, p));
}

void Jeu::ajoutePnj(int type, int x, int y, int message) {
    ajoute(pnjs, new Pnj(this, type, x, y, message));
}

void Jeu::ajouteObjet(int type, int x, int y, int index, int persistant) {
    ajoute(objets, new Objet(this, type, x, y, index, persistant));
}

void Jeu::ajouteCaisse(int type, int x, int y) {
    ajoute(caisses, new Caisse(this, type, x, y));
}

void Jeu::ajouteProjectile(int type, Direction d, int x, int y, int v) {
    ajoute(projectiles, new Projectile(this, type, d, x, y, v));
}

void Jeu::ajouteSnipe(int type, double x, double y, double dx, double dy) {
    ajoute(snipes, new Snipe(this, type, x, y, dx, dy));
}

// Runs with newZone, newX and newY already set. An equal newZone means only another room, so the
// actor chains and the music are kept.
void Jeu::finZone() {
    joueur->setX(newX);
    joueur->setY(newY);
    joueur->saveSemiEmpl();
    if (newZone == zone) {
        monde->detRegion(zone);
    } else {
        joueur->saveEmpl();
        // Has to precede changeZone: done later, it would throw away any actor the new zone adds
        // while loading.
        videListes();
        zone = newZone;
        if (isDonjon()) {
            // The room still is the old zone's: coming into zone 20 from a
            // room whose top is 0 keeps the facing, as the game always did.
            const bool garde = zone == 20 && monde->regionValue(1) == 0;
            // A hero with a non-zero charge also keeps his facing.
            if (joueur->getCharge() == 0 && !garde) joueur->setDirection(N);
        } else if (zone == 4 && newX == 672 && newY == 72) {
            joueur->setDirection(E);
        }
        monde->changeZone(zone);
        if (isDonjon()) ecrit(zone + kBanniereDonjon);
        if (audio) audio->playMusic(zone);
    }
    if (joueur->getTypeAnim() == kAnimPorteMarche) joueur->setTypeAnim(kAnimMarche);
    joueur->visible();
    // Places the camera for the new position at once, since draw leaves it alone while a
    // transition lasts.
    scrolling();
}







// Only the first entry with this id is applied: save, then return to the logo, then the next text.
// An id without an entry returns 0.
int Jeu::finTexte(int id) {
    for (const IssueTexte& i : issuesTextes()) {
        if (i.id != id) continue;
        if (i.sauve && joueur) joueur->save();
        if (i.logo) {
            if (keyboard) keyboard->setMode(kModeLogo);
            if (generique) generique->initLogo();
            if (audio) {
                audio->stopSpecial();
                audio->stopMusic();
            }
            videListes();
        }
        if (i.texteSuivant == 0) return 0;
        ecrit(i.texteSuivant);
        return 1;
    }
    return 0;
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

// Tries a sign, then a chest, then a character, and stops at the first that answers. Signs and
// chests answer only a hero facing north; characters answer from any side.
void Jeu::lire() {
    const int x = joueur->getX(), y = joueur->getY();
    const Direction d = joueur->getDirection();
    // A point just ahead of the hero: at (100, 50) it is (108, 53) facing north, (108, 76) south,
    // (97, 66) west and (118, 66) east.
    const int px = d == N ? x + 8 : d == S ? x + 8 : d == W ? x - 3 : x + 18;
    const int py = d == N ? y + 3 : d == S ? y + 26 : y + 16;
    const int c = monde->contenuValue(px, py), t = monde->motifValue(px, py);
    const int w = monde->murValue(px, py);
    bool panneau = false;
    for (int p : tuilesPanneaux())
        panneau = panneau || p == t;
    if (w != 0 && c != 0 && d == N && panneau) {
        ecrit(c);
        return;
    }
    if (w != 0 && t == kCoffreFerme && d == N) {
        // A chest holding kCoffreMessage shows its text and is not opened. The empty and prize
        // values belong to the chest game; other contents are an object id for trouve.
        if (c == kCoffreMessage) {
            ecrit(kCoffreMessage);
        } else if (c != kCoffreVide && c != kCoffrePrix) {
            monde->setValeur(px, py, kCoffreOuvert, -1, 1, 0);
            trouve(c);
        } else {
            jeuDesCoffres(c);
        }
        return;
    }
    for (Pnj* p = static_cast<Pnj*>(pnjs->getSuivant()); p; p = static_cast<Pnj*>(p->getSuivant())) {
        const SDL_Rect* r = p->getZoneBase()->getZone();
        // The box starts at the character's own corner and the zone's offset adds to its size:
        // with r->x 4 and r->w 8, 12 columns answer. The far edges are excluded.
        if (px >= p->getX() && px < p->getX() + r->x + r->w && py >= p->getY() &&
            py < p->getY() + r->y + r->h) {
            ecrit(p->getMessage());
            return;
        }
    }
}

// Does nothing in a zone without an entry in the table.
void Jeu::jeuDesCoffres(int c) {
    for (const JeuCoffres& j : jeuxCoffres()) {
        if (j.zone != zone) continue;
        for (int a = 0; a < j.n; a++)
            for (int b = 0; b < j.m; b++) {
                // Opens and empties the whole grid, n columns by m rows, so one choice ends the
                // game: 3 by 2 gives six chests. Pictures and contents have separate coordinates.
                monde->setValeur(j.xs[a], j.ys[b], kCoffreOuvert, 1);
                monde->setContenu(j.cx[a], j.cy[b], 0);
            }
        // The keeper is taken to be the first character after the head, so a zone with this game
        // must add him first. His message changes to match the outcome.
        Pnj* gardien = static_cast<Pnj*>(pnjs->getSuivant());
        if (c == kCoffreVide) {
            if (gardien) gardien->setMessage(kMessageVide);
            ecrit(kTexteVide);
        } else {
            if (gardien) gardien->setMessage(kMessagePrix);
            joueur->setCoeur(j.coeur);
            trouve(kObjetPrix);
        }
        return;
    }
}
