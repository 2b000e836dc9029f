#include "Jeu.h"

#include "Caisse.h"
#include "Ennemi.h"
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

Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(1), stop(false), transition(false),
      menu(false), text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0), newX(0), newY(0),
      newDir(0), oldZone(-1), monde(nullptr), joueur(nullptr), texte(nullptr), menuPause(nullptr),
      statut(nullptr), projectile(nullptr), objet(nullptr), caisse(nullptr), ennemi(nullptr),
      piege(nullptr), snipe(nullptr), pnj(nullptr), projectileOld(nullptr), objetOld(nullptr),
      caisseOld(nullptr), ennemiOld(nullptr), piegeOld(nullptr), snipeOld(nullptr),
      pnjOld(nullptr), imageObjets(loadPicture("data/images/objet/objets.png")) {
    texte = new Texte(this);
}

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
    freePicture(imageObjets);
}

void Jeu::init(int) {}
void Jeu::draw(SDL_Surface* screen) { SDL_FillRect(screen, nullptr, 0); }
void Jeu::scrolling() {}
void Jeu::finZone() {}
void Jeu::teleporte(int) {}
void Jeu::ecrit(int, bool, bool, int, int, int, int) {}
void Jeu::setText(bool v) { text = stop = v; }
void Jeu::setMenu(bool v) { menu = v; }
void Jeu::affiche(SDL_Surface*, std::string, int, int) {}
void Jeu::ajouteProjectile(int, Direction, int, int, int) {}
void Jeu::ajouteObjet(int, int, int, int, int) {}
void Jeu::ajouteCaisse(int, int, int, int, int) {}
void Jeu::ajouteEnnemi(int, int, int, bool) {}
void Jeu::ajoutePiege(int, int, int, bool) {}
void Jeu::ajoutePnj(int, int, int, int, Direction) {}
void Jeu::ajouteSnipe(int, double, double, double, double) {}
void Jeu::videListes() {}
void Jeu::videListesOld() {}

void Jeu::destroyListesOld() {
    delete projectileOld;
    delete objetOld;
    delete caisseOld;
    delete ennemiOld;
    delete piegeOld;
    delete snipeOld;
    delete pnjOld;
    projectileOld = nullptr;
    objetOld = nullptr;
    caisseOld = nullptr;
    ennemiOld = nullptr;
    piegeOld = nullptr;
    snipeOld = nullptr;
    pnjOld = nullptr;
}

void Jeu::saveOldMap() {}
void Jeu::restoreOldMap() {}
void Jeu::replace() {}
bool Jeu::isDonjon() { return zone >= 46 && zone <= 60; }
int Jeu::getEpoque() { return 0; }
