#ifndef GENERIQUE_H
#define GENERIQUE_H

#include <SDL.h>
#include <cstddef>
#include <string>

class Jeu;

// The still screens outside play: each init... composes one screen into the
// work surface when its mode starts; each draw... copies it to the screen
// every frame and adds the mode's cursor.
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
    void initOption();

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

    // A menu screen's framed boxes and the texts written on it.
    struct Boite {
        int x, y, w, h;
    };
    struct Ligne {
        const char* texte;
        int x, y;
    };

  private:
    void tuile(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y);
    void fond(int finBanniere);
    void pleinEcran(const char* chemin);
    void affiche(const std::string& s, int x, int y);
    void curseur(SDL_Surface* screen, int x, int y);
    void fee(SDL_Surface* screen, int x, int y);
    void dialogue(SDL_Surface* screen);
    // The backdrop with its title banner up to finBanniere, the boxes, the texts.
    template <size_t NB, size_t NL>
    void menu(int finBanniere, const Boite (&boites)[NB], const Ligne (&lignes)[NL]);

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
    int anim;
    Uint32 lastAnimTime;
};

#endif
