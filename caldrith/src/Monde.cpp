/*
 * Loads a zone's map, works out the rectangle of the room the hero is in, and draws the floor
 * label and the transition image. changeZone sets the order: the map first, because detRegion
 * starts from the size it read. A move begins in transitFull, which stops the game and notes the
 * destination without loading it. The niveau counter joins the two sides: transitFull starts it
 * and drawAirDessus runs it down.
 */
#include "Monde.h"

#include "Audio.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Lieux.h"
#include "MondeTables.h"
#include "Picture.h"
#include "TileSheet.h"

#include <fstream>
#include <string>

namespace {

// 32 bits per pixel with no alpha mask, so see-through parts need a colour key. SDL returns null
// when it cannot create the surface.
SDL_Surface* surface32(int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

} // namespace

Monde::Monde(Jeu* j)
    : largeur(0), hauteur(0), nbAir(0), anim(0), jeu(j), transX(0), transY(0), transCercle(0),
      niveau(0), construction(true), region{0, 0, 0, 0}, cur(new Layers()), posAir{}, tampon{},
      image{}, imageTransit(nullptr), imageNiveau(nullptr), ticks(0) {
    // Pure blue is the key colour, so blue pixels of this screen-sized image let the frame beneath
    // show.
    imageTransit = surface32(320, 240);
    if (imageTransit)
        SDL_SetColorKey(imageTransit, SDL_SRCCOLORKEY, SDL_MapRGB(imageTransit->format, 0, 0, 255));
    imageNiveau = loadPicture("data/images/menu/level.png");

    // Zone set-up reaches the world through the game object.
    jeu->setMonde(this);
    // Runs while construction is still true, so detRegion stops short of calling back into the
    // game.
    changeZone(jeu->getZone());
    construction = false;
}

Monde::~Monde() {
    freePicture(imageTransit);
    freePicture(imageNiveau);
}

// ---- Map file ----

void Monde::chargeMap(int zone) {
    setRegion(0, 0, 0, 0);
    cur->clear();
    // A missing map leaves the cells clear and the last zone's size.
    std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
    if (in) litCarte(in, *cur, largeur, hauteur);
    // Applied even when no file was found, and so to the cleared cells.
    corrigeMap(zone);
}

void Monde::changeZone(int zone) {
    chargeMap(zone);
    initMatrice(zone);
    detRegion(zone);
    ticks = clockTicks();
}

// ---- Rooms ----

void Monde::detRegion(int zone) {
    // The whole map is the region unless the zone is a dungeon or a cave.
    setRegion(0, 0, largeur, hauteur);
    if (!jeu->isDonjon() && !jeu->isGrotte()) return;
    Joueur* j = jeu->getJoueur();
    // Snaps the hero to the corner of his 320 by 240 screen: x 700 and y 500 give 640 and 480.
    const int a = divSol(j->getX(), 320) * 320, b = divSol(j->getY(), 240) * 240;
    const RegleSalle* regle = nullptr;
    const Rect r = salleDe(zone, a, b, &regle);
    // The right and bottom edges lie outside the room, hence the -1 below: a room from 320 to 640
    // marks column 1 only.
    setRegion(r.gauche, r.haut, r.droite, r.bas);
    if (regle && regle->finSpecial && jeu->getAudio()) jeu->getAudio()->stopSpecial();

    // Only the screens the hero's map records: a room may reach past them.
    if (jeu->isDonjon())
        for (int c = divSol(region[0], 320); c <= divSol(region[2] - 1, 320); c++)
            for (int l = divSol(region[1], 240); l <= divSol(region[3] - 1, 240); l++)
                if (c >= 0 && c < EXPLORE_COLONNES && l >= 0 && l < EXPLORE_LIGNES)
                    j->setExplore(zone - 12, c, l);

    if (construction) return;
    jeu->replace();
    jeu->testAnim();
}

int Monde::etage() {
    return etageDe(jeu->getZone(), region[0], region[1]);
}

void Monde::replace() {
    const int zone = jeu->getZone();
    // Writes the tile at every pairing of the rule's xs and ys, so two xs and three ys make six
    // writes.
    for (const Remise& r : remises()) {
        if (r.zone != zone) continue;
        for (int i = 0; i < r.nx; i++)
            for (int k = 0; k < r.ny; k++)
                setValeur(r.xs[i], r.ys[k], r.tuile, 1);
    }
}

// ---- Drawing ----

int Monde::tuileAnimee(int v, int f) {
    return animeSelon(animationsSol(), v, f);
}

int Monde::tuileAirAnimee(int v, int f) {
    return animeSelon(animationsAir(), v, f);
}

int Monde::animeSol(int v, int, int) {
    return tuileAnimee(v, anim);
}

int Monde::animeAir(int u) {
    return tuileAirAnimee(u, anim);
}

bool Monde::drawFond(SDL_Surface*) {
    return false;
}

bool Monde::transitionEnCours() {
    return jeu->getTransition();
}

void Monde::pasAnimation() {}

bool Monde::drawAirPropre(SDL_Surface*, int, int, int, int, int, int*) {
    return false;
}

void Monde::drawAirDessus(SDL_Surface* screen, int*) {
    if (niveau > 0) {
        if (jeu->isDehors()) {
            niveau = 0;
        } else {
            // The sheet runs from the higher floors down: floor 0 is cut at y 32, floor 2 at y 0
            // and floor -1 at y 48.
            SDL_Rect s = {0, static_cast<Sint16>(32 - 16 * etage()), 32, 16};
            SDL_Rect d = {288, 0, 0, 0};
            SDL_BlitSurface(imageNiveau, &s, screen, &d);
            // The count waits during a transition or a stop, so the label's time is spent in
            // running play.
            if (!jeu->getTransition() && !jeu->getStop()) niveau--;
        }
    }
    if (jeu->getTransition() && transCercle > 10) SDL_BlitSurface(imageTransit, nullptr, screen, nullptr);
}

// ---- Transitions ----

bool Monde::salleDetournee(Direction) {
    return false;
}

bool Monde::salleApresDefil() {
    return jeu->isDonjon() || jeu->isGrotte();
}

bool Monde::refuseBord(Direction) {
    return false;
}

void Monde::cibleGardeSaDirection() {}

void Monde::defilPropre(SDL_Surface*, int&, int&) {}

void Monde::transitFull(int zone, int x, int y) {
    jeu->setStop(true);
    jeu->setTransition(true);
    // Only a move within the zone shows the floor label; a move to another zone empties the game's
    // lists instead.
    if (zone == jeu->getZone())
        niveau = 100;
    else
        jeu->videListes();
    jeu->setNewZone(zone);
    jeu->setNewX(x);
    jeu->setNewY(y);
    // drawAirDessus draws the transition image only above 10, so this starting value does not show
    // it yet.
    transCercle = 10;
}
