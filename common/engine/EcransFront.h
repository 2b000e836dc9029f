#ifndef ECRANSFRONT_H
#define ECRANSFRONT_H

class Jeu;

// The front-end screens' handlers are Keyboard members (EcransFront.cpp);
// what the dialogue outcomes share with them is here.

// Leaving the game for the logo without saving (the menu of Escape, and after
// saving): the game's music and actors end with it.
void retourAuLogo(Jeu& j);

#endif
