#ifndef JEU_H
#define JEU_H

#include "Personnage.h"

#include <SDL.h>
#include <string>
#include <vector>

class Audio;
class Generique;
class Keyboard;
class Monde;
class Joueur;
class Texte;
class Menu;
class Statut;
class Projectile;
class Objet;
class Caisse;
class Ennemi;
class Snipe;
class Pnj;

// The running game: the current zone, the game-wide flags, the camera, the
// pending change of place, and everything that lives in a zone.
class Jeu {
  public:
    explicit Jeu(Audio* audio);
    ~Jeu();
    Jeu(const Jeu&) = delete;
    Jeu& operator=(const Jeu&) = delete;

    void init(int slot);
    void draw(SDL_Surface* screen);
    void scrolling();
    void finZone();
    void teleporte(int n);
    void ecrit(int id, bool a = true, bool b = true, int x = 8, int y = 152, int w = 304,
               int h = 80);
    void setText(bool v);
    void setMenu(bool v);
    void affiche(SDL_Surface* screen, std::string s, int x, int y);

    void ajouteProjectile(int kind, Direction d, int x, int y, int v);
    void ajouteObjet(int kind, int x, int y, int n, int flag);
    void ajouteCaisse(int kind, int x, int y, int a, int b);
    void ajouteEnnemi(int kind, int x, int y, bool f);
    void ajoutePiege(int kind, int x, int y, bool f);
    void ajoutePnj(int kind, int x, int y, int message, Direction d);
    void ajouteSnipe(int kind, double a, double b, double c, double d);
    void videListes();
    void videListesOld();
    void destroyListesOld();
    void saveOldMap();
    void restoreOldMap();
    void replace();
    void permuteBloc(int etat);
    Ennemi* existEnnemi(int kind); // alive or not; null when none
    void poule();

    // Terrain, collision and interaction queries.
    bool isMarchable(int x, int y, int pits, int water, int through, int forbid14);
    bool isNotFull(int x, int y, int w, int h);
    bool isNotFull(int x, int y, int w, int h, int pits, int water, int through);
    bool isGlace(int x, int y, int w, int h);
    bool hasVide(int x, int y, int w, int h);
    bool isVide(int x, int y, int w, int h);
    bool isWater(int x, int y, int w, int h);
    bool isArlen(int x, int y, int w, int h);
    bool isPnj(int x, int y, int w, int h, int listId);
    bool isEnnemi(int x, int y, int w, int h, int listId, int kind = 0);
    int nbEnnemis();
    bool isDangereux(int x, int y);
    int verifZoneJoueur(int x, int y, int w, int h, int mode);
    int isRamassable(int x, int y, int niveau);
    void ramasse();
    int enleve();
    void lire();
    void trouve(int id);
    int pousse(int x, int y, Direction d);
    void testRamasse(int x, int y, int w, int h);
    int getNbGemmes();
    void testTapis();
    void monteBarque(int x, int y);
    void descendBarque(int x, int y);
    void monteWagon(int x, int y);
    void descendWagon();

    // Damage, weapon hits and drops.
    int testEpee(int x, int y, int w, int h, int kind, int force, Direction d);
    int tueEnnemi(int x, int y, int kind, int force, Direction d);
    int testDegat(int x, int y, int w, int h, int kind, int force, Direction d, int push);
    int coupeBuisson(int x, int y, int kind);
    void donneObjet(Ennemi* e);
    int applatitBloc(int x, int y);
    int coupeRideau(int x, int y);
    int renvoieProj(int x, int y, Direction d);

    // Scripted events.
    void testFin();
    void testAnim();
    void testInterrupteur(int x, int y);
    void ouvrePorteMaison(int x, int y);
    void ouvrePorteDonjon(int x, int y);
    void testTeleporteur(int x, int y);
    void testInterrupteurEtoile(int x, int y);
    int etteintTorche(int x, int y);
    int allumeTorche(int x, int y);
    int exploseMur(int x, int y);
    int finTexte(int id);

    // Zone kinds and eras, by zone number.
    static bool isDehorsZone(int zone) { return zone < 46; }
    static bool isGrotteZone(int zone) { return zone >= 61 && zone <= 78; }
    // A side of an outdoor map that leads to another zone: all of it, or the
    // part below ('<') or above ('>') val on the other axis, in pixels.
    struct BordSortie {
        Direction bord;
        char cmp;
        int val;
        int cible;
    };
    static std::vector<BordSortie> bordsSortie(int zone);
    bool isDehors() const { return isDehorsZone(zone); }
    bool isDonjon();
    bool isGrotte() const { return isGrotteZone(zone); }
    int getEpoque();

    Joueur* getJoueur() { return joueur; }
    Monde* getMonde() { return monde; }
    // The world stores itself here before it loads its first zone.
    void setMonde(Monde* m) { monde = m; }
    Audio* getAudio() { return audio; }
    // A sound, when the game has a player: tests and tools run without one.
    void son(int id);
    Texte* getTexte() { return texte; }
    Statut* getStatut() { return statut; }
    Menu* getMenuPause() { return menuPause; }
    Generique* getGenerique() { return generique; }
    Keyboard* getKeyboard() { return keyboard; }
    Pnj* getPnj() { return pnj; }
    Ennemi* getPiege() { return piege; }
    Objet* getObjet() { return objet; }
    Snipe* getSnipe() { return snipe; }
    Ennemi* getEnnemi() { return ennemi; }
    Projectile* getProjectile() { return projectile; }
    Caisse* getCaisse() { return caisse; }
    SDL_Surface* getImageObjets() { return imageObjets; }
    int getZone() const { return zone; }
    void setZone(int z) { zone = z; }
    bool getStop() const { return stop; }
    void setStop(bool b) { stop = b; }
    bool getTransition() const { return transition; }
    void setTransition(bool b) { transition = b; }
    bool getMenu() const { return menu; }
    bool getText() const { return text; }
    int getVueHorz() const { return vueHorz; }
    void setVueHorz(int i) { vueHorz = i; }
    int getVueVert() const { return vueVert; }
    void setVueVert(int i) { vueVert = i; }
    int getPhg(int i) const { return phg[i == 0 ? 0 : 1]; }
    void setPhg(int x, int y) {
        phg[0] = x;
        phg[1] = y;
    }
    void setNewZone(int i) { newZone = i; }
    void setNewX(int i) { newX = i; }
    void setNewY(int i) { newY = i; }
    void setNewDir(int i) { newDir = i; }
    int getNewZone() const { return newZone; }
    int getNewX() const { return newX; }
    int getNewY() const { return newY; }
    void setKeyboard(Keyboard* k) { keyboard = k; }
    void setGenerique(Generique* g) { generique = g; }

  private:
    static bool codeMarchable(int code, int pits, int water, int forbid14);
    bool boiteMarchable(int x, int y, int w, int h, int through);
    void playZoneMusic();
    void ouvreTitre();
    // The exits of testFin: none starts while a transition runs.
    bool sortieLibre() const;
    void refoule(int texte, Direction bord); // a text that pushes the hero back from an edge
    void sortiesDehors(int zone);
    void sortiesPortes(int zone);
    void sortiesDedans(int zone);
    bool issueMaison(int zone, int& cible, int& x, int& y);
    void prendEscalier(int zone, int gauche, int haut);
    // Emptied chains wait here until the frame's drawing is over, so an actor
    // that starts a zone change from its own step is not freed under its walker.
    void jette(Listable* l);
    void videJetes();

    Audio* audio;
    Generique* generique;
    Keyboard* keyboard;
    int zone;
    bool stop;
    bool transition;
    bool menu;
    bool text;
    int vueHorz, vueVert;
    int phg[2];
    int newZone, newX, newY, newDir;
    int oldZone;
    Monde* monde;
    Joueur* joueur;
    Texte* texte;
    Menu* menuPause;
    Statut* statut;
    Projectile* projectile;
    Objet* objet;
    Caisse* caisse;
    Ennemi* ennemi;
    Ennemi* piege;
    Snipe* snipe;
    Pnj* pnj;
    Projectile* projectileOld;
    Objet* objetOld;
    Caisse* caisseOld;
    Ennemi* ennemiOld;
    Ennemi* piegeOld;
    Snipe* snipeOld;
    Pnj* pnjOld;
    SDL_Surface* imageObjets;
    std::vector<Listable*> jetes;
    bool repousse; // a danger tile is pushing the hero back
};

#endif
