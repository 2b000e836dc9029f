#ifndef MONDE_H
#define MONDE_H

#include "Grille.h"
#include "Personnage.h"

#include <SDL.h>
#include <istream>
#include <memory>
#include <set>
#include <vector>

class Jeu;
class TileSheet;
struct Lieu;

// The world of the current zone: the map layers, the room rectangle, the tile
// sheets and overlays, and the state of the running transition.
class Monde {
  public:
    // Layer capacity in 16 by 16 cells and in 8 by 8 quarters.
    static const int CELLS = Couches::CELLS;
    static const int QUARTERS = Couches::QUARTERS;
    static const int NB_AIR = 336;
    // The pictures of a few zones only (backgrounds, weather, forests, eras).
    enum {
        FOND,
        FOND2,
        PLUIE,
        NEIGE = PLUIE + 3,
        FORET = NEIGE + 3,
        JURASSIC = FORET + 3,
        APOCALYPSE,
        DEESSES,
        NB_DECORS
    };

    // The layers, in cells or quarters.
    using Grid = Grille;
    using Layers = Couches;

    // Reads a map file's numbers into cleared layers: sizes clamped to the
    // capacity, entries outside it skipped, stops at the first bad number.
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
    // Every tile the passage writer lays for an opened door or passage, any zone.
    static const std::set<int>& tuilesPassages();
    // And the upper-layer tiles it lays over them (the lintel of a doorway).
    static const std::set<int>& tuilesPassagesHautes();
    // The stored ground value whose animation shows v, or v when none does.
    static int tuileDeBase(int v);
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
    // Where the zones' population places any actor, whatever the story.
    enum Liste { L_ENNEMI, L_PIEGE, L_PNJ, L_OBJET };
    struct PlaceActeur {
        int zone;
        Liste liste;
        int kind, x, y;
    };
    static std::vector<PlaceActeur> placesActeurs();
    // The cells into which the population writes texts: counters, prices.
    struct CelluleTexte {
        int zone, i, j;
    };
    static std::vector<CelluleTexte> cellulesTextes();
    void corrigeMap(int zone);

    // A room in pixels, right and bottom exclusive.
    struct Rectangle {
        int gauche, haut, droite, bas;
    };
    // The room of pixel (x, y) in an indoor zone: its screen or its merged room.
    static Rectangle salle(int zone, int x, int y);
    // Every merged room of screens: a hero on columns c0..c1, rows r0..r1 gets rect.
    struct Salle {
        int zone, c0, c1, r0, r1;
        Rectangle rect;
    };
    static std::vector<Salle> salles();
    // Cells (pixels) the zones keep a tile at: the liftables that come back on
    // room entry, and the colour blocks in the form a fresh map holds them.
    struct PlaceTuile {
        int zone, x, y, tile;
    };
    static std::vector<PlaceTuile> soulevables();
    static std::vector<PlaceTuile> blocsCouleur();

    // Read-only views for tests and tools.
    int getAnim() const { return anim; }
    int getTransX() const { return transX; }
    int getTransY() const { return transY; }
    int getTransCercle() const { return transCercle; }
    int getTransTemps() const { return transTemps; }
    int getEtageCompteur() const { return etageCompteur; }

  private:
    void setRegion(int left, int top, int right, int bottom);
    void entreeSalle(int zone);
    // The program's drawing hooks around the shared tile loop.
    bool drawFond(SDL_Surface* screen);
    bool drawAirPropre(SDL_Surface* screen, int u, int x, int y, int i, int j, int* phg);
    void drawAirDessus(SDL_Surface* screen, int* phg);
    bool transitionEnCours();
    void pasAnimation();
    int animeSol(int v, int i, int j);
    int animeAir(int u);
    void drawTile(SDL_Surface* screen, int v, int sx, int sy, int sw, int sh, int dx, int dy);
    void drawPiece(SDL_Surface* screen, int v, int x, int y, int* phg);
    void drawForet(SDL_Surface* screen, int* phg);
    SDL_Surface* decor(int d);
    // Tile sheet i, loaded when first drawn.
    TileSheet& feuille(int i);
    // Lets go of the sheets no cell of the zone's layers shows.
    void lacheFeuilles();
    void setAlphaForet(int f, Uint8 a);
    void lacheDecors(int garde);
    void drawEtage(SDL_Surface* screen);
    void pan55();
    void cercle();
    void copyScreen(SDL_Surface* screen);
    void finScroll();
    // The program's transition hooks.
    bool salleDetournee(Direction dir);
    bool salleApresDefil();
    bool refuseBord(Direction dir);
    void cibleGardeSaDirection();
    void defilPropre(SDL_Surface* screen, int& cx, int& cy);
    void copieTampon(int cx, int cy, int n, int m, int di, int dj);
    // The pits' ground offset of the current zone: none here.
    int decalageTrous();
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
    // Null until drawn; those the zone does not show let go at a change of zone.
    std::unique_ptr<TileSheet> image[kFeuilles];
    SDL_Surface* imageTransit;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageTemps;
    // Null until drawn; let go at a change of zone.
    SDL_Surface* decors[NB_DECORS];
    Uint8 alphaForet[3];
    SDL_Surface* imageBleu;
    Uint32 ticks;
};

#endif
