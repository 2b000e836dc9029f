#ifndef MONDE_POPULATION_H
#define MONDE_POPULATION_H

class Jeu;

// The actors of the dungeons 46 to 60, created in the order their scripts
// rely on.
void peupleDonjon(Jeu& jeu, int zone);

#endif
