#include "Jeu.h"

#include "Audio.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "Texte.h"

// The pause menu and the status bar are drawn once their classes exist.
#if __has_include("Menu.h")
#include "Menu.h"
#define BRENMOOR_MENU 1
#endif
#if __has_include("Statut.h")
#include "Statut.h"
#define BRENMOOR_STATUT 1
#endif

namespace {

// The hero draws itself (and takes its step) once its drawing exists.
template <class J> auto dessineHeros(J* j, SDL_Surface* s, int) -> decltype(j->draw(s), void()) {
    j->draw(s);
}
template <class J> void dessineHeros(J*, SDL_Surface*, long) {}

} // namespace

Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(1), stop(false), transition(false),
      menu(false), text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0), newX(0), newY(0),
      repousse(false), monde(nullptr), joueur(nullptr), texte(nullptr), menuPause(nullptr),
      statut(nullptr), imageObjets(nullptr) {
    imageObjets = loadPicture("data/images/objet/objets.png");
    texte = new Texte(this);
}

Jeu::~Jeu() {
    delete monde;
    delete joueur;
#ifdef BRENMOOR_MENU
    delete menuPause;
#endif
    delete texte;
#ifdef BRENMOOR_STATUT
    delete statut;
#endif
    freePicture(imageObjets);
}

void Jeu::init(int save) {
    zone = 29;
    videListes();
    delete joueur;
    joueur = nullptr;
    joueur = new Joueur(this, save);
    // The menu and the status bar before the world: a zone's set-up may use them.
#ifdef BRENMOOR_MENU
    delete menuPause;
    menuPause = new Menu(this);
#endif
#ifdef BRENMOOR_STATUT
    delete statut;
    statut = new Statut(this);
#endif
    delete monde;
    monde = nullptr;
    monde = new Monde(this); // reachable through setMonde while it loads the zone
    if (audio) audio->playMusic(musiqueZone());
    if (isDonjon()) ecrit(zone + kBanniereDonjon);
}

void Jeu::draw(SDL_Surface* screen) {
    if (!transition) scrolling();
    monde->drawSol(screen, phg);
    // The traps and the other actors' lists come with their classes.
    dessineHeros(joueur, screen, 0);
    monde->drawAir(screen, phg);
    if (transition) monde->defilTransit(screen);
#ifdef BRENMOOR_STATUT
    if (statut) statut->draw(screen);
#endif
#ifdef BRENMOOR_MENU
    if (menuPause && (menu || menuPause->getVal() != 0)) menuPause->draw(screen);
#endif
    if (text && !transition) texte->draw(screen);
}

// The actor lists come with their classes.
void Jeu::replace() {}
void Jeu::videListes() {}

void Jeu::finZone() {
    joueur->setX(newX);
    joueur->setY(newY);
    joueur->saveSemiEmpl();
    if (newZone == zone) {
        monde->detRegion(zone);
    } else {
        joueur->saveEmpl();
        videListes();
        zone = newZone;

        if (isDonjon() && joueur->getCharge() == 0) joueur->setDirection(N);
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

        if (joueur->getAsile() == 1) {
            if (zone == kZoneAsile)
                ecrit(kTexteAsile);
            else
                joueur->setAsile(0);
        }
        if (joueur->getAsile() == 2) joueur->setAsile(3);

        if (audio) audio->playMusic(musiqueZone());
    }
    if (zone == kArriveeFaceHaut.zone && joueur->getX() == kArriveeFaceHaut.x &&
        joueur->getY() == kArriveeFaceHaut.y)
        joueur->setDirection(N);
    if (joueur->getTypeAnim() == kAnimInterrompue) joueur->setTypeAnim(kAnimApresInterruption);
    joueur->visible();
    scrolling();
}

void Jeu::teleporte(int destination) {
    const Table<Teleport> t = teleports();
    if (destination < 0 || destination >= t.count) return;
    newZone = t[destination].zone;
    newX = t[destination].x;
    newY = t[destination].y;
    joueur->setDirection(S);
    finZone();
}

void Jeu::ecrit(int id, bool cadre, bool defil, int x, int y, int w, int h) {
    setText(true);
    texte->setTexte(id, x, y, w, h, cadre, defil, 30);
}

void Jeu::setText(bool b) {
    text = b;
    stop = b;
}

void Jeu::setMenu(bool b) {
    menu = b;
    if (b) stop = true;
#ifdef BRENMOOR_MENU
    if (menuPause) {
        if (b)
            menuPause->menuIn();
        else
            menuPause->menuOut();
    }
#else
    // With no menu to slide out, play goes on as soon as it closes.
    if (!b && !text) stop = false;
#endif
}

void Jeu::trouve(int id) {
    ecrit(id);
    joueur->setTrouve(id);
    son(19);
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

bool Jeu::isVillage(int x, int y) const {
    if (classeDeZone(zone) == Z_MAISON) return true;
    // The hero's body: x + 2 to x + 17, y + 8 to y + 22.
    for (const RectVillage& r : rectsVillages())
        if (r.zone == zone && r.gauche <= x + 17 && r.haut <= y + 22 && x + 2 < r.droite &&
            y + 8 < r.bas)
            return true;
    return false;
}

int Jeu::musiqueZone() const {
    const int avancement = joueur ? joueur->getAvancement() : 0;
    for (const MusiqueSuivante& m : musiquesSuivantes())
        if (m.zone == zone && avancement > m.avancementAuDela) return m.musique;
    return zone;
}

void Jeu::affiche(SDL_Surface* screen, std::string s, int x, int y) {
    texte->affiche(screen, s, x, y);
}

void Jeu::son(int id) {
    if (audio) audio->playSound(id);
}
