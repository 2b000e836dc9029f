#ifndef JEU_H
#define JEU_H

#include "Personnage.h"

#include <SDL.h>
#include <string>
#include <vector>

class Audio;
class Caisse;
class Ennemi;
class Generique;
class Joueur;
class Keyboard;
class Listable;
class Menu;
class Monde;
class Objet;
class Pnj;
class Projectile;
class Snipe;
class Statut;
class Texte;

// The running game of caldrith: the zone being played, its world and hero,
// the dialogue box, the actors of the zone, the camera and the zone changes.
class Jeu {
  public:
    explicit Jeu(Audio* audio);
    ~Jeu();
    Jeu(const Jeu&) = delete;
    Jeu& operator=(const Jeu&) = delete;

    // Play on save slot 1 to 3: a new game at home (zone 21), or the slot's.
    int init(int slot);
    // One play frame.
    void draw(SDL_Surface* screen);
    // The camera after the hero, kept inside the current room.
    void scrolling();
    // Back into a room: the zone's actors as they started.
    void replace();
    void videListes();
    // Completes the zone or room change to (newZone, newX, newY).
    void finZone();

    // Opens text id; the standard box unless told otherwise.
    void ecrit(int id, bool cadre = true, bool defil = true, int x = 8, int y = 152, int w = 304,
               int h = 80);
    void setText(bool b);
    void setMenu(bool b);
    void trouve(int id);
    // One line in the dialogue font, (x, y) the first letter's top-left corner.
    void affiche(SDL_Surface* screen, std::string s, int x, int y);
    void son(int id);
    // What follows the last page of text id: 1 keeps the box open.
    int finTexte(int id);
    // The hero reads a sign, opens a chest or talks to the character in front of him.
    void lire();

    // What the hero's new position sets off (pickups, water, holes, the
    // table of places' exits); what the current room has earned (its events).
    void testFin();
    void testAnim();

    // The ground and the hero's moves.
    bool isMarchable(int x, int y, int vide, int eau, int partoutOk);
    bool isNotFull(int x, int y, int w, int h);
    bool isNotFull(int x, int y, int w, int h, int chute, int nage, int vole);
    bool isGlace(int x, int y, int w, int h);
    bool isVide(int x, int y, int w, int h);
    bool isWater(int x, int y, int w, int h);
    bool isCaisse(int x, int y);
    // Some pixel of the box is on a block.
    bool isCaisse(int x, int y, int w, int h);
    bool isPnj(int x, int y, int w, int h, int listId);
    // The box strictly overlaps the living hero.
    bool isArlen(int x, int y, int w, int h);
    int pousse(int x, int y, Direction d);
    // Every pickup the box touches is taken.
    void testRamasse(int x, int y, int w, int h);
    bool verifZoneJoueur(int x, int y, int w, int h, int n);
    bool isDangereux(int x, int y);
    void ouvrePorteMaison(int x, int y);
    // A floor switch under the point opens its dungeon's passage.
    void testInterrupteur(int x, int y);
    bool isRamassable(int x, int y, int gants);
    void ramasse();
    int enleve();
    // A weapon's box and point, and what they touch on the map.
    bool testEpee(int x, int y, int w, int h, int kind, int force, Direction d);
    bool tueEnnemi(int x, int y, int kind, int force, Direction d);
    // A defeated enemy's drop; every hen angered; the colour switches' state.
    void donneObjet(Ennemi* e);
    void poule();
    void permuteBloc(int etat);
    bool coupeBuisson(int x, int y, int kind);
    bool allumeTorche(int x, int y);
    bool etteintTorche(int x, int y);
    bool applatitBloc(int x, int y);
    bool coupeRideau(int x, int y);
    // A blast at a point opens a cracked wall or floor: 1, else 0.
    int exploseMur(int x, int y);
    // The hero's step against a locked dungeon door, with the box's top-left.
    void ouvrePorteDonjon(int x, int y);
    // The dungeon's map (0), compass (1) or boss key (2) found, or one more
    // small key (3); false outside the dungeons, which have no keys.
    bool trouveCle(int k);
    // Sends back the first shot over the point that accepts it.
    bool renvoieProj(int x, int y, Direction d);
    // An attack's box against the hero.
    bool testDegat(int x, int y, int w, int h, int kind, int force, Direction d);
    // Living enemies inside the current room, and over a box.
    int nbEnnemis();
    bool isEnnemi(int x, int y, int w, int h, int listId);

    // Zone kinds: outdoors up to 11, dungeons 12 to 20, caves 22 to 27.
    bool isDehors() const;
    bool isDonjon() const;
    bool isGrotte() const;

    // Actors appended at the end of their lists.
    void ajouteEnnemi(int type, int x, int y, bool p);
    void ajoutePiege(int type, int x, int y, bool p);
    void ajoutePnj(int type, int x, int y, int message);
    void ajouteObjet(int type, int x, int y, int index, int persistant);
    void ajouteCaisse(int type, int x, int y);
    void ajouteProjectile(int type, Direction d, int x, int y, int v);
    void ajouteSnipe(int type, double x, double y, double dx, double dy);
    Ennemi* getEnnemi() { return ennemis; }
    Ennemi* getPiege() { return pieges; }
    Pnj* getPnj() { return pnjs; }
    Objet* getObjets() { return objets; }
    Caisse* getCaisses() { return caisses; }
    Projectile* getProjectile() { return projectiles; }
    Snipe* getSnipe() { return snipes; }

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

  private:
    // Chains emptied while one of their actors may still be running: freed
    // once the frame is drawn.
    void jette(Listable* l);
    void videJetes();
    // The chest game of houses 33, 34 and 39: every chest opens at once.
    void jeuDesCoffres(int c);
    // The doors, edges, room exits and stairs of the table of places.
    void sortiesDuLieu();
    // The story gates of zones 9 and 20, and the castle's stairs.
    void gardesDuChamp();
    void sortiesDuChateau();
    // Turns the hero back by (dx, dy), facing face, with text texte.
    void refoule(int texte, Direction face, int dx, int dy);
    // The character who follows the hero, placed at (x, y).
    void placeSuivante(int x, int y);
    // The point in front of the hero that he lifts from.
    void pointDevant(int& px, int& py);
    // One blow on an enemy at the weapon's point.
    void frappe(Ennemi* e, int kind, int force, Direction d);
    // The hammer on a stone of the outdoor staircase opens it.
    bool marchesAuMarteau(int x, int y);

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
    Monde* monde;
    Joueur* joueur;
    Texte* texte;
    Menu* menuPause;
    Statut* statut;
    Projectile* projectiles;
    Objet* objets;
    Caisse* caisses;
    Ennemi* ennemis;
    Ennemi* pieges;
    Snipe* snipes;
    Pnj* pnjs;
    SDL_Surface* imageObjets;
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
