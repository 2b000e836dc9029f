#ifndef MONDE_CORRECTIONS_H
#define MONDE_CORRECTIONS_H

class Jeu;
class Monde;

// Rewrites a dungeon's freshly read map by the hero's flags: chests emptied,
// doors opened and their switches pressed.
void corrigeDonjon(Jeu& jeu, Monde& monde, int zone);
// Zone 51's floors once its star switch is down: holes filled, then floors dug.
void etagesEtoile(Monde& monde);

#endif
