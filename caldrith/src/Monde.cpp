#include "Monde.h"

Monde::Monde(Jeu* j) : jeu(j) {}
