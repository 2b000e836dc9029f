#ifndef PROJECTILE_H
#define PROJECTILE_H

#include "Listable.h"
#include "Personnage.h"

#include <SDL.h>

class Jeu;

// A shot or moving thing of the hero's side; kind 0 is a list head.
class Projectile : public Listable {
  public:
    Projectile(Jeu* jeu, int type, Direction d, int x, int y, int v);
    ~Projectile() override;

    void draw(SDL_Surface* screen);
    int getType() const { return id; }
    int getVie() const { return vie; }
    void setVie(int v) { vie = v; }
    Projectile* getSuivant() { return static_cast<Projectile*>(suivant); }

  private:
    Jeu* gpJeu;
    int id;
    Direction direction;
    int x, y;
    int vitesse;
    int vie;
};

#endif
