#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"

class Jeu;

// The hero of caldrith.
class Joueur : public Personnage {
  public:
    explicit Joueur(Jeu* jeu);

  private:
    Jeu* jeu;
};

#endif
