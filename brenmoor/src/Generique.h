#ifndef GENERIQUE_H
#define GENERIQUE_H

#include <SDL.h>
#include <string>

class Jeu;

// The still screens outside play: each init... composes one screen into the
// work surface when its mode starts; each draw... copies it to the screen
// every frame and adds the mode's cursor.
class Generique {
  public:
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

    void draw(SDL_Surface* screen);
    void drawSelection(SDL_Surface* screen, int ligne, int colonne);
    void drawOption(SDL_Surface* screen, int ligne, int niveauMusique, int niveauSon);

    SDL_Surface* getImage() { return image; }

  private:
    void affiche(const std::string& s, int x, int y);
    void pose(SDL_Surface* s, int x, int y);
    void curseur(SDL_Surface* screen, int x, int y);

    Jeu* jeu;
    SDL_Surface* image;
    SDL_Surface* imageCurseur;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageFee;
    SDL_Surface* imageCadres;
};

#endif
