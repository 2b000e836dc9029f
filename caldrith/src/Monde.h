#ifndef MONDE_H
#define MONDE_H

class Jeu;

// The world of caldrith: the current zone's map.
class Monde {
  public:
    explicit Monde(Jeu* jeu);

  private:
    Jeu* jeu;
};

#endif
