#ifndef TEXTE_H
#define TEXTE_H

#include <SDL.h>
#include <string>

class Jeu;

// The dialogue box: lays a text out on a grid of 6 by 16 pixel cells, types it
// out letter by letter and splits it into pages.
class Texte {
  public:
    explicit Texte(Jeu* jeu);
    ~Texte();
    Texte(const Texte&) = delete;
    Texte& operator=(const Texte&) = delete;

    // Opens text id in the box (x, y, w, h); id 0 does nothing.
    void setTexte(int id, int x, int y, int w, int h, bool cadre, bool defil, int vitesse);
    // Switches to another text keeping the letters already shown (choice marker).
    void changeId(int id);
    // RETURN on the box: the new state of the game's text flag.
    bool suite();

    void draw(SDL_Surface* screen);
    void affiche(SDL_Surface* screen, const std::string& s, int x, int y);
    void afficheLettre(SDL_Surface* screen, char c, int x, int y);
    void drawCadre(SDL_Surface* screen);

    // Fills the page text (and follow-up id, overflow page, variant id) for id,
    // from the program's text table.
    void chercheText();
    // Lays the page out on the grid; what does not fit goes to the next page.
    void decoupeText();

    int getId() const { return id; }
    bool isFinished() const;
    bool hasNext() const;
    int tailleMot(int i) const;

    const std::string& getTexteAffiche() const { return texteAffiche; }
    const std::string& getSuiteTexte() const { return suiteTexte; }
    int getAffiches() const { return affiches; }
    int getIdSuiv() const { return idSuiv; }
    // Letters per line and lines per page of the current box.
    int colonnes() const;
    int lignes() const;

  private:
    Jeu* jeu;
    int vitesse;
    int affiches;
    int posX, posY, largeur, hauteur;
    int id;
    int idSuiv;
    bool defil;
    bool cadre;
    std::string texteAffiche;
    std::string suiteTexte;
    Uint32 dernierTemps;
    SDL_Surface* imageFont;
    SDL_Surface* imageCoeur;
};

#endif
