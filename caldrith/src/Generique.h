#ifndef GENERIQUE_H
#define GENERIQUE_H

#include "GeneriqueTables.h"

#include <SDL.h>
#include <string>
#include <vector>

class Jeu;
class Joueur;

// The still screens outside play: each init... composes one screen into the
// work surface when its mode starts; each draw... copies it to the screen
// every frame and adds the mode's cursor. The intro and the night are drawn
// live.
class Generique {
  public:
    static const int NB_INTRO = 5;

    explicit Generique(Jeu* jeu);
    ~Generique();
    Generique(const Generique&) = delete;
    Generique& operator=(const Generique&) = delete;

    // Framed box of w by h pixels in the work surface.
    void cadre(int x, int y, int w, int h);

    void initLogo();
    void initTitre();
    void initSelection();
    void initOption();
    void initCharger();
    void initEffacer();
    void initIntro();
    void initNuit();
    // Help page 0 or 1.
    void initAide(int page);
    void initAide1();
    void initAide2();
    // The results of the finished game; records a better time and the ranks won.
    void initScore();
    void initRecord();
    // The rank box of records row 0 to 2 over the records screen.
    void initRang(int ligne);

    void draw(SDL_Surface* screen);
    void drawSelection(SDL_Surface* screen, int ligne, int colonne);
    void drawRecord(SDL_Surface* screen, int ligne, int colonne);
    void drawCharger(SDL_Surface* screen, int ligne, int ligneVal);
    void drawEffacerSave(SDL_Surface* screen, int ligne, int ligneVal);
    void drawEffacer(SDL_Surface* screen, int ligneVal);
    void drawOption(SDL_Surface* screen, int ligne, int niveauMusique, int niveauSon);
    void drawIntro(SDL_Surface* screen, int n);
    void drawDebut(SDL_Surface* screen);
    void drawFin(SDL_Surface* screen);

    SDL_Surface* getImage() { return image; }

    // A line written at its place.
    struct Ecrit {
        std::string texte;
        int x, y;
        bool operator==(const Ecrit& o) const { return texte == o.texte && x == o.x && y == o.y; }
    };

    // What the results read of a finished game.
    struct Bilan {
        int heures, minutes, secondes;
        int morts;
        int quarts, objets, ennemis;
        bool ultime; // no death, bottle, pendant or shield; ten hearts and the first magic
    };
    static Bilan bilan(const Joueur& joueur);
    // The objects counted by the results (at most 56).
    static int compteObjets(const Joueur& joueur);

    // What the help page (0 or 1) says to the hero of the running game.
    std::vector<Ecrit> lignesAide(int page) const;
    // The results screen's lines; records the best time and the ranks won.
    std::vector<Ecrit> lignesScore(const Bilan& b);
    // The results' records, each written to the system file at once: a time
    // better than the best (or the first), a rank won (again or not).
    void noteTemps(int secondes);
    void gagneRang(int rang);
    // hh:mm:ss, each at least two digits.
    static std::string heure(int h, int m, int s);
    // The records' best time in seconds as hh:mm:ss; beyond the play clock's cap, 99:59:59.
    static std::string meilleurTemps(int secondes);

  private:
    void tuile(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y);
    void fond(int finBanniere);
    void pleinEcran(const char* chemin);
    void affiche(const std::string& s, int x, int y);
    void curseur(SDL_Surface* screen, int x, int y);
    void fee(SDL_Surface* screen, int x, int y);
    void dialogue(SDL_Surface* screen);
    // A slot's hearts on player select, then its crystals and the last boss's mark.
    void coeursResume(SDL_Surface* statut, int vie, int vieMax, int s);
    void resume(Joueur& joueur, int s, SDL_Surface* inventaire, SDL_Surface* objets);
    void menu(int finBanniere, Table<BoiteCadre> boites, Table<LigneFixe> lignes);
    void ecrit(Table<LigneFixe> lignes);
    void cadreAide(const std::string& titre);
    void fondScore();

    Jeu* jeu;
    SDL_Surface* imageFin;
    SDL_Surface* image;
    SDL_Surface* imageCurseur;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageFee;
    SDL_Surface* imageCadres;
    SDL_Surface* imageFond1;
    SDL_Surface* imageFond2;
    SDL_Surface* imageIntro[NB_INTRO];
    SDL_Surface* imageArbre;
    int anim;
    Uint32 lastAnimTime;
};

#endif
