#ifndef MONDE_H
#define MONDE_H

#include "Grille.h"
#include "Personnage.h"
#include "Programme.h"

#include <SDL.h>
#include <istream>
#include <memory>
#include <vector>

class Jeu;
class TileSheet;

// The world of the current zone: the map layers, the current room, the
// pictures that draw them and the state of the running transition.
class Monde {
  public:
    static const int CELLS = Couches::CELLS;
    static const int QUARTERS = Couches::QUARTERS;
    static const int NB_AIR = 336;
    // The screens of a dungeon that the hero's map records.
    static const int EXPLORE_COLONNES = 16, EXPLORE_LIGNES = 10;

    using Layers = Couches;

    // Reads a map file's numbers into cleared layers: sizes clamped to the
    // grid, entries outside it skipped, stops at the first bad number.
    static void litCarte(std::istream& in, Layers& l, int& largeur, int& hauteur);

    explicit Monde(Jeu* jeu);
    ~Monde();
    Monde(const Monde&) = delete;
    Monde& operator=(const Monde&) = delete;

    // Queries in pixels; outside the grid they answer as an empty cell.
    int motifValue(int x, int y);
    int motifAirValue(int x, int y);
    int murValue(int x, int y);
    int contenuValue(int x, int y);
    int regionValue(int i);
    int getLargeur() const { return largeur; }
    int getHauteur() const { return hauteur; }

    // Setters: pixels for setValeur, cells or quarters for the others.
    void setValeur(int x, int y, int tile, int code);
    void setValeur(int x, int y, int tile, int upper, int code, int content);
    void setMap(int i, int j, int v);
    void setAir(int i, int j, int v);
    void setMurs(int i, int j, int v);
    void setContenu(int i, int j, int v);
    void chargeMap(int zone);
    void changeZone(int zone);

    // Drawing and transitions.
    void drawSol(SDL_Surface* screen, int* phg);
    void drawAir(SDL_Surface* screen, int* phg);
    void defilTransit(SDL_Surface* screen);
    void transitSalle(Direction dir);
    void transitZone(int zone, int dx, int dy, Direction dir);
    void transitFull(int zone, int x, int y);

    // The current room of the hero's place, and what entering it does.
    void detRegion(int zone);
    // The floor of the current room, -2 to 2.
    int etage();
    // The zone's liftable objects back where the map has them.
    void replace();
    // The zone's raised colour blocks go down and the lowered ones come up.
    void permuteBlocs();
    // The zone's content: its actors, and its map as the story left it.
    void initMatrice(int zone);
    void corrigeMap(int zone);
    // Opens passage kind at cell (i, j): a blown wall, a staircase, a door.
    void passage(int i, int j, int kind);

    // The ground value drawn for stored value v at animation frame f.
    static int tuileAnimee(int v, int f);
    static int tuileAirAnimee(int v, int f);

    // Read-only views for tests and tools.
    int getAnim() const { return anim; }
    int getTransX() const { return transX; }
    int getTransY() const { return transY; }
    int getTransCercle() const { return transCercle; }
    int getNiveau() const { return niveau; }
    bool getConstruction() const { return construction; }

  private:
    void setRegion(int left, int top, int right, int bottom);
    // The engine's drawing hooks around the shared tile loop.
    bool drawFond(SDL_Surface* screen);
    bool drawAirPropre(SDL_Surface* screen, int u, int x, int y, int i, int j, int* phg);
    void drawAirDessus(SDL_Surface* screen, int* phg);
    bool transitionEnCours();
    void pasAnimation();
    int animeSol(int v, int i, int j);
    int animeAir(int u);
    void drawTile(SDL_Surface* screen, int v, int sx, int sy, int sw, int sh, int dx, int dy);
    void drawPiece(SDL_Surface* screen, int v, int x, int y, int* phg);
    TileSheet& feuille(int i);
    void cercle();
    void finScroll();
    // The engine's transition hooks.
    bool salleDetournee(Direction dir);
    bool salleApresDefil();
    bool refuseBord(Direction dir);
    void cibleGardeSaDirection();
    void defilPropre(SDL_Surface* screen, int& cx, int& cy);
    void copieTampon(int cx, int cy, int n, int m, int di, int dj);

    int largeur, hauteur;
    int nbAir;
    int anim;
    Jeu* jeu;
    int transX, transY;
    int transCercle;
    int niveau;
    bool construction;
    int region[4];
    std::unique_ptr<Layers> cur;
    int posAir[NB_AIR][2];
    int tampon[2][42][32];
    // Null until drawn.
    std::unique_ptr<TileSheet> image[kFeuilles];
    SDL_Surface* imageTransit;
    SDL_Surface* imageNiveau;
    Uint32 ticks;

  public:
    // The passages opened since the zone's map was read, in order (for the
    // tests and tools).
    struct PassageDemande {
        int i, j, kind;
    };
    std::vector<PassageDemande> passagesDemandes;
};

#endif
