#ifndef JEU_H
#define JEU_H

#include "Personnage.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

#include "Picture.h"

class Audio;
class Ennemi;
class Caisse;
class Generique;
class Joueur;
class Keyboard;
class Menu;
class Monde;
class Projectile;
struct RegleSalle;
struct SalleBoss;
class Snipe;
class Objet;
class Pnj;
class Statut;
struct Sortie;
class Texte;

// The running game of brenmoor: the zone being played, its world and hero,
// the dialogue box, the camera and the zone changes.
class Jeu {
  public:
    explicit Jeu(Audio* audio);
    ~Jeu();
    Jeu(const Jeu&) = delete;
    Jeu& operator=(const Jeu&) = delete;

    // A game on save slot 1 to 3: a new one in zone 29, or the slot's.
    void init(int save);
    // One play frame.
    void draw(SDL_Surface* screen);
    // The camera after the hero, kept inside the current room.
    void scrolling();
    // Back into a room: the zone's actors as they started.
    void replace();
    void videListes();
    // Completes the zone or room change to (newZone, newX, newY).
    void finZone();
    // A warp of the warp map, 0 to 8; any other does nothing.
    void teleporte(int destination);

    // Opens text id; the standard box unless told otherwise.
    void ecrit(int id, bool cadre = true, bool defil = true, int x = 8, int y = 152, int w = 304,
               int h = 80);
    void setText(bool b);
    void setMenu(bool b);
    void trouve(int id);
    // One line in the dialogue font, (x, y) the first letter's top-left corner.
    void affiche(SDL_Surface* screen, std::string s, int x, int y);
    void son(int id);

    // The characters, pickups and blocks (JeuActeurs.cpp).
    void ajoutePnj(int type, int x, int y, int message);
    void ajouteObjet(int type, int x, int y, int index, int persistant);
    void ajouteCaisse(int type, int x, int y);
    Pnj* getPnj() { return pnjs; }
    Objet* getObjets() { return objets; }
    Caisse* getCaisses() { return caisses; }
    // A living character other than number listId in the box.
    bool isPnj(int x, int y, int w, int h, int listId);
    // The same over the enemies, of that kind only when kind is not 0.
    bool isEnnemi(int x, int y, int w, int h, int listId, int kind);
    // A living block's square holds the point.
    bool isCaisse(int x, int y);
    // Some pixel of the box is on a block.
    bool isCaisse(int x, int y, int w, int h);
    // Takes every living pickup that the box touches.
    void testRamasse(int x, int y, int w, int h);
    // Pushes the living block under the point: its answer, 0 when none.
    int pousse(int x, int y, Direction dir);
    // What follows the last page of text id: 1 keeps the box open.
    int finTexte(int id);
    // Actors added at the end of their lists.
    void ajouteProjectile(int type, Direction d, int x, int y, int v);
    void ajouteSnipe(int type, double x, double y, double dx, double dy);
    // The sword sends back the first aimed shot whose box holds (x, y) and that accepts it.
    int renvoieProj(int x, int y, Direction d);

    // Walkability of a point and of boxes (JeuTerrain.cpp, JeuSol.cpp).
    bool isMarchable(int x, int y, int vide, int eau, int partout);
    bool isNotFull(int x, int y, int w, int h);
    // For walkers that may fall, swim or fly.
    bool isNotFull(int x, int y, int w, int h, int chute, int nage, int vole);
    bool isGlace(int x, int y, int w, int h);
    bool isVide(int x, int y, int w, int h);
    bool isWater(int x, int y, int w, int h);
    bool isArlen(int x, int y, int w, int h);
    // The hero's checked move of his hit box to (x, y): 1 when he may go.
    int verifZoneJoueur(int x, int y, int w, int h, int walk);
    int testVillage(int x, int y);
    int isDangereux(int x, int y);
    void ouvrePorteMaison(int x, int y);
    void testInterrupteurEtoile(int x, int y);
    void testTeleporteur(int x, int y);
    // What the hero reads, opens and lifts in front of him.
    void lire();
    int isRamassable(int x, int y, int force);
    void ramasse();
    int enleve();
    void testTapis();
    // The map's answers to weapons.
    int allumeTorche(int x, int y);
    int etteintTorche(int x, int y);
    int applatitBloc(int x, int y);
    int casseBarriere(int x, int y, int type);
    // A weapon's box on the map and the enemies: 1 when it hit something.
    int testEpee(int x, int y, int w, int h, int type, int force, Direction dir);
    // Cuts the plant at the point: 1 when there was one.
    int coupeBuisson(int x, int y, int type);
    // What the hero's new position sets off: pickups, water, holes, the
    // zone's exits and story gates, the room edges.
    void testFin();
    // What the current room has earned: doors opened or shut, tunes, texts.
    void testAnim();
    // A floor switch under world point (x, y) pressed for good.
    void testInterrupteur(int x, int y);
    // A blast at (x, y): 1 when it opened a cracked wall or floor.
    int exploseMur(int x, int y);
    // A locked door in the box whose top-left is (x, y), opened by its key.
    void ouvrePorteDonjon(int x, int y);

    // Zone classes, and the village areas by the hero's position.
    bool isDehors() const;
    bool isDonjon() const;
    bool isGrotte() const;
    bool isVillage(int x, int y) const;
    // The zone's tune: its own, but for the few that change with the story.
    int musiqueZone() const;

    Audio* getAudio() { return audio; }
    void setKeyboard(Keyboard* k) { keyboard = k; }
    Keyboard* getKeyboard() { return keyboard; }
    void setGenerique(Generique* g) { generique = g; }
    Generique* getGenerique() { return generique; }
    int getZone() const { return zone; }
    void setZone(int z) { zone = z; }
    bool getStop() const { return stop; }
    void setStop(bool s) { stop = s; }
    bool getTransition() const { return transition; }
    void setTransition(bool t) { transition = t; }
    bool getMenu() const { return menu; }
    bool getText() const { return text; }
    int getVueHorz() const { return vueHorz; }
    void setVueHorz(int v) { vueHorz = v; }
    int getVueVert() const { return vueVert; }
    void setVueVert(int v) { vueVert = v; }
    int getPhg(int i) const { return (i == 0 || i == 1) ? phg[i] : 0; }
    void setPhg(int x, int y) {
        phg[0] = x;
        phg[1] = y;
    }
    int getNewZone() const { return newZone; }
    void setNewZone(int z) { newZone = z; }
    int getNewX() const { return newX; }
    void setNewX(int x) { newX = x; }
    int getNewY() const { return newY; }
    void setNewY(int y) { newY = y; }
    Monde* getMonde() { return monde; }
    // The world is reachable while its constructor loads the first zone.
    void setMonde(Monde* m) { monde = m; }
    Joueur* getJoueur() { return joueur; }
    Texte* getTexte() { return texte; }
    Menu* getMenuPause() { return menuPause; }
    Statut* getStatut() { return statut; }
    SDL_Surface* getImageObjets() { return imageObjets; }
    Projectile* getProjectile() { return projectiles; }
    Snipe* getSnipe() { return snipes; }
    // A test's own hero, menu and status bar (the game owns none of them then).
    void setJoueur(Joueur* j) { joueur = j; }
    void setMenuStatut(Menu* m, Statut* s) {
        menuPause = m;
        statut = s;
    }

    // The enemy and trap lists.
    void ajouteEnnemi(int type, int x, int y, bool p);
    void ajoutePiege(int type, int x, int y, bool p);
    Ennemi* getEnnemi() { return ennemis; }
    Ennemi* getPiege() { return pieges; }

    // Hits: an attack box on the hero, a weapon point on the enemies, what a
    // defeated enemy leaves, and the hens' revenge.
    int testDegat(int x, int y, int w, int h, int type, int force, Direction direction, int recul);
    int tueEnnemi(int x, int y, int type, int force, Direction direction);
    // One weapon's blow on an enemy, by its reaction to the weapon kind.
    void frappe(Ennemi* e, int type, int force, Direction direction);
    void donneObjet(Ennemi* e);
    // The drop's pickup kind (0 none), with the boss's tune, gauge and flags.
    int objetDonne(Ennemi* e);
    void poule();

    // Living enemies overlapping the current room.
    int nbEnnemis();

    // The colour blocks' enemies follow the switched state.
    void permuteBloc(int etat);

  private:
    // The position trigger's parts: outdoor edges and doors, and the exits
    // and stairs of the other zones.
    void sortiesDehors();
    void sortiesDedans();
    bool sortieDeSalle(const Sortie& s);
    // Text id, and the hero pushed 4 pixels back from edge bord.
    void refoule(int id, Direction bord);

    bool testSalleBoss(const SalleBoss& b);
    bool regleTient(const RegleSalle& r);
    void deuxTorches();
    // Chains emptied while one of their actors may still be running: freed
    // once the frame is drawn.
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
    int newZone, newX, newY;
    bool repousse; // the harmful ground is pushing the hero back
    Monde* monde;
    Joueur* joueur;
    Texte* texte;
    Menu* menuPause;
    Statut* statut;
    SDL_Surface* imageObjets;
    Projectile* projectiles;
    Snipe* snipes;
    Ennemi* ennemis;
    Ennemi* pieges;
    Objet* objets;
    Caisse* caisses;
    Pnj* pnjs;
    std::vector<Listable*> jetes;

    // Appends to an actor chain.
    template <class T> static void ajoute(T*& tete, T* nouveau) {
        if (tete)
            tete->ajout(nouveau);
        else
            tete = nouveau;
    }
};

#endif
