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

    // A menu screen's framed boxes and the texts written on it.
    struct Boite {
        int x, y, w, h;
    };
    struct Ligne {
        const char* texte;
        int x, y;
    };

  private:
    // The backdrop with its title banner up to finBanniere, the boxes, the texts.
    template <size_t NB, size_t NL>
    void menu(int finBanniere, const Boite (&boites)[NB], const Ligne (&lignes)[NL]);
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
