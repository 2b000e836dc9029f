#ifndef JOUEUR_H
#define JOUEUR_H

// The hero of brenmoor. For now what the dialogue box reads of it: the pieces
// of heart found.
class Joueur {
  public:
    int nbQuarts() const { return quarts; }

  private:
    int quarts = 0;
};

#endif
