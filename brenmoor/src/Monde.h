#ifndef MONDE_H
#define MONDE_H

#include "Grille.h"
#include "Personnage.h"
#include "Programme.h"

#include <SDL.h>
#include <istream>
#include <memory>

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
    static const int EXPLORE_COLONNES = 20, EXPLORE_LIGNES = 10;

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
    int getUtile() const { return utile; }
    void setUtile(int u) { utile = u; }

    // Setters: pixels for setValeur, cells or quarters for the others.
    void setValeur(int x, int y, int tile, int code);
    void setValeur(int x, int y, int tile, int upper, int code, int content);
    void setMap(int i, int j, int v);
    void setAir(int i, int j, int v);
    void setMurs(int i, int j, int v);
    void setContenu(int i, int j, int v);
    void rempli(int i, int j, int w, int h);
    void vide(int i, int j, int w, int h);
    void chargeMap(int zone);
    void changeZone(int zone);
    int etage();

    // Drawing and transitions.
    void drawSol(SDL_Surface* screen, int* phg);
    void drawAir(SDL_Surface* screen, int* phg);
    void defilTransit(SDL_Surface* screen);
    void transitSalle(Direction dir);
    void transitZone(int zone, int dx, int dy, Direction dir);
    void transitFull(int zone, int x, int y);
    void sortieVillage();

    // The current room of the hero's place, and what entering it does.
    void detRegion(int zone);
    // The zone's content: its actors, and its map as the story left it.
    void initMatrice(int zone);
    void corrigeMap(int zone);
    // Writes the open form of passage kind (0, 1, 3, 4 or 8) anchored at
    // cell (i, j) of the current map.
    void passage(int i, int j, int kind);
    // Every reset cell of the zone back as the map had it.
    void replace();
    // The zone's raised colour blocks go down and the others come up.
    void permuteBlocs();
    // The colour blocks' tiles, and the walk code of a raised one: it stops
    // the hero, not what flies.
    static constexpr int kBlocBBas = 1345, kBlocABas = 1346, kBlocBHaut = 1347, kBlocAHaut = 1348;
    static constexpr int kCodeBlocLeve = 2;

    // The ground value drawn for stored value v at animation frame f.
    static int tuileAnimee(int v, int f);
    static int tuileAirAnimee(int v, int f);

    // Read-only views for tests and tools.
    int getAnim() const { return anim; }
    int getTransX() const { return transX; }
    int getTransY() const { return transY; }
    int getTransCercle() const { return transCercle; }
    int getNiveau() const { return niveau; }
    int getEclair(int i) const { return i == 0 ? eclair1 : eclair2; }
    int getCiel(int i) const { return i == 0 ? ciel1 : ciel2; }

  private:
    void setRegion(int left, int top, int right, int bottom);
    void passageDehors(int i, int j, int kind);
    // The engine's drawing hooks around the shared tile loop.
    bool drawFond(SDL_Surface* screen);
    void drawEclairs(SDL_Surface* screen);
    void drawCiel(SDL_Surface* screen);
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
    // The engine's pit hook: what zone 25's pits add to their ground.
    int decalageTrous();
    int bordVide(int i, int j);
    bool estVide(int i, int j);

    int largeur, hauteur;
    int nbAir;
    int anim;
    int utile;
    Jeu* jeu;
    int transX, transY;
    int transCercle;
    int niveau;
    bool construction;
    int ciel1, ciel2;
    int eclair1, eclair2, eclairX1, eclairX2;
    int region[4];
    std::unique_ptr<Layers> cur;
    int posAir[NB_AIR][2];
    int tampon[2][42][32];
    // Null until drawn.
    std::unique_ptr<TileSheet> image[kFeuilles];
    SDL_Surface* imageTransit;
    SDL_Surface* imageNiveau;
    SDL_Surface* fond[3];
    SDL_Surface* imageEclair;
    SDL_Surface* pluie[3];
    SDL_Surface* imageCiel;
    Uint32 ticks;
};

#endif
