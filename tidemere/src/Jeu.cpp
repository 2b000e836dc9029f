#include "Jeu.h"

#include "Audio.h"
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

#include <algorithm>

Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(1), stop(false), transition(false),
      menu(false), text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0), newX(0), newY(0),
      newDir(0), oldZone(-1), monde(nullptr), joueur(nullptr), texte(nullptr), menuPause(nullptr),
      statut(nullptr), projectile(nullptr), objet(nullptr), caisse(nullptr), ennemi(nullptr),
      piege(nullptr), snipe(nullptr), pnj(nullptr), projectileOld(nullptr), objetOld(nullptr),
      caisseOld(nullptr), ennemiOld(nullptr), piegeOld(nullptr), snipeOld(nullptr), pnjOld(nullptr),
      imageObjets(loadPicture("data/images/objet/objets.png")) {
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
    videJetes();
    freePicture(imageObjets);
}

namespace {

struct Teleport {
    int zone, x, y;
};
const Teleport TELEPORTS[9] = {{8, 632, 224},  {7, 1344, 192},  {6, 1000, 240},
                               {13, 680, 608}, {1, 632, 672},   {3, 632, 848},
                               {12, 720, 640}, {11, 1160, 960}, {10, 800, 496}};

// Moves a chain from one head to another, leaving the first empty.
void transfere(Listable* de, Listable* vers) {
    vers->setSuivant(de->getSuivant());
    de->setSuivant(nullptr);
}

} // namespace

void Jeu::init(int slot) {
    zone = 79;
    oldZone = -1;
    videListes();
    delete joueur;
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
    destroyListesOld();
    playZoneMusic();
    if (isDonjon())
        ecrit(zone + 881);
    else if (zone == 57)
        ecrit(1036);
}

void Jeu::draw(SDL_Surface* screen) {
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
    if (menu || menuPause->getVal()) menuPause->draw(screen);
    if (text && !transition) texte->draw(screen);
    videJetes();
}

void Jeu::scrolling() {
    int x = joueur->getX() + vueHorz - 152;
    int y = joueur->getY() + vueVert - 104;
    x = std::max(x, monde->regionValue(0));
    y = std::max(y, monde->regionValue(1));
    x = std::min(x, monde->regionValue(2) - 320);
    y = std::min(y, monde->regionValue(3) - 240);
    phg[0] = x;
    phg[1] = y;
}

void Jeu::finZone() {
    joueur->setX(newX);
    joueur->setY(newY);
    if (newDir != -1) joueur->setDirection(static_cast<Direction>(newDir));
    joueur->saveSemiEmpl();
    if (newZone == zone) {
        monde->detRegion(zone);
    } else {
        if (joueur->isCompteurVisible() && !isDonjon()) {
            joueur->setCompteurVisible(false);
            joueur->setCompteur(0);
        }
        joueur->saveEmpl();
        videListes();
        zone = newZone;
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
    scrolling();
}

void Jeu::playZoneMusic() {
    if (!audio) return;
    int id = zone;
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

void Jeu::teleporte(int n) {
    if (n < 0 || n > 8) return;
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

void Jeu::setText(bool v) {
    text = stop = v;
    if (zone == 56 && monde && monde->regionValue(0) == 2560) {
        int top = monde->regionValue(1);
        if ((top == 0 && joueur && joueur->getEpee() <= 4) || top == 960) stop = true;
    }
}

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

void Jeu::ajoutePnj(int kind, int x, int y, int message, Direction d) {
    Pnj* p = new Pnj(this, kind, x, y, message);
    p->setDirection(d);
    ajoute(pnj, p);
}

void Jeu::ajouteSnipe(int kind, double a, double b, double c, double d) {
    ajoute(snipe, new Snipe(this, kind, a, b, c, d));
}

void Jeu::jette(Listable* l) {
    if (l) jetes.push_back(l);
}

void Jeu::videJetes() {
    for (Listable* l : jetes)
        delete l;
    jetes.clear();
}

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
    projectileOld = nullptr;
    objetOld = nullptr;
    caisseOld = nullptr;
    ennemiOld = nullptr;
    piegeOld = nullptr;
    snipeOld = nullptr;
    pnjOld = nullptr;
}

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

void Jeu::restoreOldMap() {
    zone = oldZone;
    videListes();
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

bool Jeu::isDonjon() {
    if (zone < 46 || zone > 60) return false;
    if (zone == 57 && joueur->getEpee() <= 4) return false;
    if (zone == 58 && joueur->getEnnemi(50) == 0) return false;
    return true;
}

int Jeu::getEpoque() {
    if (zone < 46) return (zone - 1) / 15;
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

void Jeu::permuteBloc(int) {}
int Jeu::existEnnemi(int) {
    return 0;
}
void Jeu::poule() {}

bool Jeu::isMarchable(int, int, int, int, int, int) {
    return true;
}
bool Jeu::isNotFull(int, int, int, int) {
    return true;
}
bool Jeu::isNotFull(int, int, int, int, int, int, int) {
    return true;
}
bool Jeu::isGlace(int, int, int, int) {
    return false;
}
bool Jeu::hasVide(int, int, int, int) {
    return false;
}
bool Jeu::isVide(int, int, int, int) {
    return false;
}
bool Jeu::isWater(int, int, int, int) {
    return false;
}
bool Jeu::isArlen(int, int, int, int) {
    return false;
}
bool Jeu::isPnj(int, int, int, int, int) {
    return false;
}
bool Jeu::isEnnemi(int, int, int, int, int, int) {
    return false;
}
int Jeu::nbEnnemis() {
    return 0;
}
bool Jeu::isDangereux(int, int) {
    return false;
}
int Jeu::verifZoneJoueur(int, int, int, int, int) {
    return 1;
}
int Jeu::isRamassable(int, int, int) {
    return 0;
}
void Jeu::ramasse() {}
int Jeu::enleve() {
    return 0;
}
void Jeu::lire() {}
void Jeu::trouve(int) {}
int Jeu::pousse(int, int, Direction) {
    return 0;
}
void Jeu::testRamasse(int, int, int, int) {}
int Jeu::getNbGemmes() {
    int n = 0;
    for (Objet* o = objet ? objet->getSuivant() : nullptr; o; o = o->getSuivant())
        if (o->getType() == 17) n++;
    return n;
}
void Jeu::testTapis() {}
void Jeu::monteBarque(int, int) {}
void Jeu::descendBarque(int, int) {}
void Jeu::monteWagon(int, int) {}
void Jeu::descendWagon() {}

int Jeu::testEpee(int, int, int, int, int, int, Direction) {
    return 0;
}
int Jeu::tueEnnemi(int, int, int, int, Direction) {
    return 0;
}
int Jeu::testDegat(int, int, int, int, int, int, Direction, int) {
    return 0;
}
int Jeu::coupeBuisson(int, int, int) {
    return 0;
}
void Jeu::donneObjet(Ennemi*) {}
int Jeu::applatitBloc(int, int) {
    return 0;
}
int Jeu::coupeRideau(int, int) {
    return 0;
}
int Jeu::renvoieProj(int, int, Direction) {
    return 0;
}

void Jeu::testFin() {}
void Jeu::testAnim() {}
void Jeu::testInterrupteur(int, int) {}
void Jeu::ouvrePorteMaison(int, int) {}
void Jeu::ouvrePorteDonjon(int, int) {}
void Jeu::testTeleporteur(int, int) {}
void Jeu::testInterrupteurEtoile(int, int) {}
int Jeu::etteintTorche(int, int) {
    return 0;
}
int Jeu::allumeTorche(int, int) {
    return 0;
}
int Jeu::exploseMur(int, int) {
    return 0;
}
int Jeu::finTexte(int) {
    return 0;
}
