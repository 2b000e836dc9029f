#ifndef KEYBOARD_H
#define KEYBOARD_H

#include "Programme.h"
#include "Shell.h"

#include <SDL.h>

class Audio;
class Jeu;
class Carte;
class Encyclopedie;
class Generique;

// Input and the mode machine of brenmoor: which screen is live, its cursors
// and keys, and the values of the system file.
class Keyboard {
  public:
    Keyboard(Jeu* jeu, Carte* carte, Encyclopedie* encyclopedie, SDL_Surface* screen, int mode);
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // The per-frame input step: -1 ends the program, 0 otherwise.
    int gererClavier();
    // The keys that act on every key-down whatever the mode; -1 ends the program.
    int pollKey(const SDL_Event& event);
    // The current mode's key handler, once per frame.
    void pollKeys(Uint8* keys);

    void saveP();
    void loadP();
    void loadOldP();

    int getMode() const { return mode; }
    void setMode(int m) { mode = m; }
    int getLigne() const { return ligne; }
    int getColonne() const { return colonne; }
    int getSave(int n) const { return save[n]; }
    void setSave(int n, int s) { save[n] = s; }
    int getLigneOption() const { return ligneOption; }
    int getLigneRecord() const { return ligneRecord; }
    int getColonneRecord() const { return colonneRecord; }
    int getTemps() const { return temps; }
    void setTemps(int t) { temps = t; }
    int getRang(int n) const { return rang[n]; }
    void setRang(int n) { rang[n] = 1; }
    int getLigneVal() const { return ligneVal; }
    int getIntro() const { return intro; }
    int getTelep() const { return telep; }
    void setTelep(int t) { telep = t; }
    Carte* getCarte() { return carte; }

    static const int NB_KEYS = 323;
    Uint8* getKeyState() { return keyState; }

  private:
    // Clears the Return latch once every key the mode reads is up; true while it is set.
    bool latch(const Uint8* keys);
    void pollSelection(const Uint8* keys);
    void pollOption(const Uint8* keys);

    Jeu* jeu;
    Carte* carte;
    Encyclopedie* encyclopedie;
    int mode;
    SDL_Surface* screen;
    int keyLatch, itemLatch, liftLatch, swordLatch, choiceLatch, mapLatch, encyclopediaLatch,
        vaelLatch, teleportLatch;
    int ligne;
    int colonne;
    int save[3];
    int ligneOption;
    int ligneRecord;
    int colonneRecord;
    int temps;
    int rang[kNbRangs];
    int ligneVal;
    int intro;
    int telep;
    Uint8 keyState[NB_KEYS];
};

// The shell's frame (runFrame of Shell.h) on the objects a test holds apart.
int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard);

// The objects main owns for the whole run.
struct GameObjects {
    SDL_Surface* screen;
    Audio* audio;
    Jeu* jeu;
    Keyboard* keyboard;
    Generique* generique;
};

#endif
