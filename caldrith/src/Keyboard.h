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

// Input and the mode machine of caldrith: which screen is live, its cursors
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
    Carte* getCarte() { return carte; }
    // No teleport choice here (the map's kit asks).
    int getTelep() const { return -1; }
    void setTelep(int) {}
    Encyclopedie* getEncyclopedie() { return encyclopedie; }

    static const int NB_KEYS = 323;
    Uint8* getKeyState() { return keyState; }

  private:
    // The key groups the screen handlers read; a group hands its direction to
    // the action (-1 up or left, +1 down or right).
    enum Touche { RETOUR, HAUT_BAS, GAUCHE_DROITE, GAUCHE, DROITE, CHIFFRE };
    // One row of the screen modes' handlers; false: the key does nothing here.
    struct Action {
        int mode;
        Touche touche;
        bool (Keyboard::*faire)(int sens);
    };
    static const Action kActions[];
    static Table<Action> actions();

    // Clears the Return latch once every key the mode reads is up; true while it is set.
    bool latch(const Uint8* keys);
    // Play: the arrows on a dialogue's choices, once per press.
    void choixDialogue(bool enter, bool up, bool down, bool left, bool right);
    static bool tenue(const Uint8* keys, Touche t, int& sens);
    // Play: Return, the dialogue's choices, then the hero's keys.
    void pollJeu(const Uint8* keys);
    void marche(const Uint8* keys);
    // The arrows' steps; true when one was held.
    bool pasFleches(const Uint8* keys);
    void epee(const Uint8* keys);
    void regard(const Uint8* keys);
    void rappelleVue();
    void pollMenuGrille(const Uint8* keys);
    void pollObjet(const Uint8* keys);
    void pollSoulever(const Uint8* keys);
    void pollCarte(const Uint8* keys);

    bool suite(int);
    bool choixSelection(int);
    bool ligneSelection(int sens);
    bool colonneSelection(int sens);
    bool retourOption(int);
    bool ligneOptions(int sens);
    bool volume(int sens);
    bool choixCharger(int);
    bool ligneCharger(int sens);
    bool avanceIntro(int);
    bool choixEffacerSave(int);
    bool basculeChoix(int);
    bool debutJeu(int);
    bool avanceTexte(int);
    bool retourJeu(int);
    bool retourLogo(int);
    bool choixRecord(int);
    bool ligneRecords(int sens);
    bool colonneRecords(int);
    bool effaceRecords(int);
    bool aide1(int);
    bool aide2(int);
    bool retourRecords(int);
    bool etageCarte(int sens);

    Jeu* jeu;
    Carte* carte;
    Encyclopedie* encyclopedie;
    int mode;
    int keyLatch, itemLatch, liftLatch, swordLatch, choiceLatch, mapLatch, encyclopediaLatch;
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
    Carte* carte = nullptr;
};

#endif
