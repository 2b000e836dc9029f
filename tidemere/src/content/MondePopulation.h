#ifndef MONDE_POPULATION_H
#define MONDE_POPULATION_H

#include "Monde.h"

#include <vector>

class Jeu;

// The actors of the dungeons 46 to 60, created in the order their scripts
// rely on.
void peupleDonjon(Jeu& jeu, int zone);
// The dungeon actors and blocks that have a place of their own, whatever
// the story; blocks are listed with the pickups.
std::vector<Monde::PlaceActeur> placesDonjons();

#endif
