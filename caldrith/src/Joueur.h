#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"

#include <string>

class Jeu;

// The hero of caldrith.
class Joueur : public Personnage {
  public:
    // The hero of save slot 1 to 3.
    Joueur(Jeu* jeu, int save);

  private:
    Jeu* jeu;

    // ---- stand-in (shell and screens) until the hero's state lands: what
    // the front end, the help pages and the results read, all empty.
  public:
    static std::string fichier(int slot); // "data/save/cdr<N>.dat"
    int getLoader() const { return 0; }
    bool getImmo() const { return false; }
    int getEpee() const { return 0; }
    int getBouclier() const { return 0; }
    int hasObjet(int) const { return 0; }
    int hasBouteille(int) const { return 0; }
    bool hasCristal(int) const { return false; }
    bool hasMedaillon(int) const { return false; }
    int getCle(int, int) const { return 0; }
    int getEnnemi(int) const { return 0; }
    int getMagieMax() const { return 32; }
    int getTemps(int) const { return 0; }
    int getMort() const { return 0; }
    int nbQuarts() const { return 0; }
    int nbEnnemis() const { return 0; }
    // ---- end of the stand-in
};

#endif
