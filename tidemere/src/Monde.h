#ifndef MONDE_H
#define MONDE_H

#include "Personnage.h"

#include <SDL.h>
#include <istream>
#include <memory>
#include <vector>

class Jeu;
struct Lieu;

// The world of the current zone: the map layers, the room rectangle, the tile
// sheets and overlays, and the state of the running transition.
class Monde {
  public:
    // Layer capacity in 16 by 16 cells and in 8 by 8 quarters.
    static const int CELLS = 400;
    static const int QUARTERS = 800;
    static const int NB_AIR = 336;

    // The four layers, indexed [x][y] in cells or quarters.
    struct Layers {
        int motif[CELLS][CELLS];
        int mur[QUARTERS][QUARTERS];
        int air[CELLS][CELLS];
        int contenu[CELLS][CELLS];
    };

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
    bool isChangeTemps() const { return transTemps > 0; }

    // Setters: pixels for setValeur, cells or quarters for the others.
    void setValeur(int x, int y, int tile, int code);
    void setValeur(int x, int y, int tile, int upper, int code, int content);
    void setMap(int i, int j, int v);
    void setAir(int i, int j, int v);
    void setMurs(int i, int j, int v);
    void setContenu(int i, int j, int v);
    void rempli(int i, int j, int w, int h);
    void vide(int i, int j, int w, int h);
    void barque(int station, bool visible);
    void chargeMap(int zone);
    void changeZone(int zone);

    // Drawing and transitions.
    void drawSol(SDL_Surface* screen, int* phg);
    void drawAir(SDL_Surface* screen, int* phg);
    void defilTransit(SDL_Surface* screen);
    void transitSalle(Direction dir);
    void transitZone(int zone, int dx, int dy, Direction dir);
    void transitFull(int zone, int x, int y, int dir);
    void transitTemps(int zone, int x, int y, int dir);
    void transitTempsRetour();
    void saveOldMap();
    void restoreOldMap();
    void wagon(int station, bool visible);
    void animCafe();

    // Zone content.
    void passage(int i, int j, int kind);
    // Writers over layers, shared with the data set generator: the opened
    // form of a passage, the shut form of a door row, a chest.
    static void ecritPassage(Layers& l, int zone, int tx, int ty, int kind);
    static void ecritPorteFermee(Layers& l, int zone, const Lieu& porte);
    static void ecritCoffre(Layers& l, int cx, int cy, bool ouvert, int id);
    // Lock tiles of a dungeon's doors (left and right halves; key doors in a
    // horizontal wall first to fourth, in a vertical wall far column first); 0 none.
    struct Serrure {
        int zone;
        int boss[2];
        int cleH[4];
        int cleV[2];
    };
    static const Serrure* serrures(int& n);
    static const Serrure* serrure(int zone);
    int etage();
    void replace();
    void permuteBlocs();
    void detRegion(int zone);
    void initMatrice(int zone);
    // Where the zones' population places enemies and traps, whatever the story.
    struct PlaceEnnemi {
        int zone, kind, x, y;
        bool piege;
    };
    static std::vector<PlaceEnnemi> placesEnnemis();
    void corrigeMap(int zone);

    // Read-only views for tests and tools.
    int getAnim() const { return anim; }
    int getTransX() const { return transX; }
    int getTransY() const { return transY; }
    int getTransCercle() const { return transCercle; }
    int getTransTemps() const { return transTemps; }
    int getEtageCompteur() const { return etageCompteur; }

  private:
    void setRegion(int left, int top, int right, int bottom);
    int animeSol(int v, int i, int j);
    int animeAir(int u);
    void drawTile(SDL_Surface* screen, int v, int sx, int sy, int sw, int sh, int dx, int dy);
    void drawPiece(SDL_Surface* screen, int v, int x, int y, int* phg);
    void drawForet(SDL_Surface* screen, int* phg);
    void drawEtage(SDL_Surface* screen);
    void pan55();
    void cercle();
    void copyScreen(SDL_Surface* screen);
    void finScroll();
    void copieTampon(int cx, int cy, int n, int m, int di, int dj);
    int bordVide(int i, int j);
    bool estVide(int i, int j);

    int largeur, hauteur;
    int nbAir;
    int anim;
    int animDessin;
    int utile;
    Jeu* jeu;
    int transX, transY;
    int transCercle;
    int transTemps;
    int etageCompteur;
    bool construction;
    int filtreX, filtreY;
    double derive;
    int region[4];
    std::unique_ptr<Layers> cur;
    std::unique_ptr<Layers> old;
    int posAir[NB_AIR][2];
    int tampon[2][42][32];
    SDL_Surface* image[7];
    SDL_Surface* imageTransit;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageFond;
    SDL_Surface* imageFond2;
    SDL_Surface* imagePluie[3];
    SDL_Surface* imageTemps;
    SDL_Surface* imageForet[3];
    SDL_Surface* imageNeige[3];
    SDL_Surface* imageJurassic;
    SDL_Surface* imageApocalypse;
    SDL_Surface* imageBleu;
    SDL_Surface* imageDeesses;
    Uint32 ticks;
};

#endif
