#ifndef GENERIQUE_H
#define GENERIQUE_H

#include "GeneriqueTables.h"

#include <SDL.h>
#include <string>
#include <vector>

class Jeu;
class Joueur;

// The full-screen pictures outside play: each init... composes one screen
// into the work surface when the screen starts, each draw... copies it to the
// screen every frame and adds the moving parts.
class Generique {
  public:
    static const int NB_INTRO = 5;

    explicit Generique(Jeu* jeu);
    ~Generique();
    Generique(const Generique&) = delete;
    Generique& operator=(const Generique&) = delete;

    // Framed box of w by h pixels (multiples of 16, at least 32) in the work surface.
    void cadre(int x, int y, int w, int h);

    void initLogo();
    void initTitre();
    void initSelection();
    void initCharger();
    void initEffacer();
    void initOption();
    void initIntro();
    void initNuit();
    void initPresent();
    void initPasse();
    void initImageFin();
    void initScore();
    void initRecord();
    void initRang(int ligne);
    bool initAide(unsigned int page);
    void initTroc();

    void draw(SDL_Surface* screen);
    void drawSelection(SDL_Surface* screen, int ligne, int colonne);
    void drawRecord(SDL_Surface* screen, int ligne, int colonne);
    void drawCharger(SDL_Surface* screen, int ligne, int ligneVal);
    void drawEffacerSave(SDL_Surface* screen, int ligne, int ligneVal);
    void drawEffacer(SDL_Surface* screen, int ligneVal);
    void drawOption(SDL_Surface* screen, int ligne, int niveauMusique, int niveauSon);
    void drawIntro(SDL_Surface* screen, int n);
    void drawDebut(SDL_Surface* screen);
    void drawToPresent(SDL_Surface* screen);
    void drawFin(SDL_Surface* screen);

    // What the results screen judges, from the hero and the rank flags held
    // by the input controller (flags 0 to 8, best time in seconds).
    struct Score {
        int quarts, gemmes, objets, trocs, poissons, ennemis;
        int pourcentage;
        int temps;                             // play time in seconds
        std::string rang1, rang2, rangVitesse; // empty when not shown
        int yVitesse;                          // line of the speed title
        bool nouveauTemps;                     // the best time is replaced
        int drapeau;                           // flag won by rank 1 (6 or 7), -1 for none
        bool vitesse;                          // flag 8 won
    };
    static Score calculeScore(Joueur* joueur, const int rangs[9], int meilleurTemps);
    static int compteObjets(Joueur* joueur);
    static int compteTrocs(Joueur* joueur);

    // The help lines the hero can use now, and a barter good's text.
    static std::vector<std::string> lignesAide(Joueur* joueur);
    static std::string texteTroc(int i, int n);

    // hh:mm:ss, each at least two digits.
    static std::string heure(int h, int m, int s);
    // The records' best time in seconds as hh:mm:ss; beyond the play clock's cap, 99:59:59.
    static std::string meilleurTemps(int secondes);

  private:
    void tuile(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y);
    void fond(int finBanniere);
    // A slot's hearts on player select, then this program's summary beside
    // them: medallions or crystals, the last boss.
    void coeursResume(SDL_Surface* statut, int vie, int vieMax, int s);
    void resume(Joueur& joueur, int s, SDL_Surface* inventaire, SDL_Surface* objets);
    // The backdrop with its title banner up to finBanniere, the boxes, the texts.
    void menu(int finBanniere, Table<BoiteCadre> boites, Table<LigneFixe> lignes);
    void ecrit(Table<LigneFixe> lignes);
    // A help page's backdrop, boxes and title.
    void cadreAide(const std::string& titre);
    // The results screen's backdrop of trees.
    void fondScore();
    void pleinEcran(const char* chemin);
    void affiche(const std::string& s, int x, int y);
    void curseur(SDL_Surface* screen, int x, int y);
    void fee(SDL_Surface* screen, int x, int y);
    void dialogue(SDL_Surface* screen);

    Jeu* jeu;
    SDL_Surface* imageFin;
    SDL_Surface* image;
    SDL_Surface* imageArbre;
    SDL_Surface* imageCurseur;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageFee;
    SDL_Surface* imageCadres;
    SDL_Surface* imageFond1;
    SDL_Surface* imageFond2;
    SDL_Surface* imageIntro[NB_INTRO];
    int anim;
    Uint32 lastAnimTime;
};

#endif
