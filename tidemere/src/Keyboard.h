#ifndef KEYBOARD_H
#define KEYBOARD_H

#include "Programme.h"
#include "Shell.h"

#include <SDL.h>
#include <vector>

class Audio;
class Jeu;
class Carte;
class Encyclopedie;
class Generique;
class Poissons;

// Input and the mode machine: which screen is live, its cursors and keys, and
// the system file.
class Keyboard {
  public:
    Keyboard(Jeu* jeu, Carte* carte, Encyclopedie* encyclopedie, Poissons* poissons,
             SDL_Surface* screen, int mode, bool etire);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // The per-frame input step: -1 ends the program, 0 otherwise.
    int gererClavier();
    // The keys that act on every key-down whatever the mode; -1 ends the program.
    int pollKey(const SDL_Event& event);
    // The current mode's key handler, once per frame.
    void pollKeys(Uint8* keys);
    // Holds a scene inside one frame: 1 when RETURN comes, 0 when the time is over.
    int attendEntreeOuTemps(Uint32 ms);

    void saveP();
    void loadP();
    void loadOldP();

    int getMode() const { return mode; }
    void setMode(int m) { mode = m; }
    int getLigne() const { return ligne; }
    int getColonne() const { return colonne; }
    int getLigneOption() const { return ligneOption; }
    int getLigneRecord() const { return ligneRecord; }
    int getColonneRecord() const { return colonneRecord; }
    int getLigneVal() const { return ligneVal; }
    int getIntro() const { return intro; }
    int getSave(int n) const { return save[n]; }
    void setSave(int n, int s) { save[n] = s; }
    int getTemps() const { return temps; }
    void setTemps(int t) { temps = t; }
    int getRang(int n) const { return rang[n]; }
    void setRang(int n) { rang[n] = 1; }
    int getTelep() const { return telep; }
    void setTelep(int t) { telep = t; }
    Carte* getCarte() { return carte; }

    static const int NB_KEYS = 323;
    Uint8* getKeyState() { return keyState; }

  private:
    void pollKeysJeu(Uint8* keys);
    void pollMenuGrid(Uint8* keys);
    void pollScreenKeys(const Uint8* keys);
    void pollMonsterKey(const Uint8* keys);
    void pollFishKey(const Uint8* keys);
    // Play: the item, lifting, the demon form and its return, the barter list.
    void pollItem(const Uint8* keys);
    void pollLift(const Uint8* keys);
    void pollVael(const Uint8* keys);
    void pollReturn(const Uint8* keys);
    void pollBarter(const Uint8* keys);
    // Play: walking, looking ahead and the walking pose; the sword and the spin.
    void marche(const Uint8* keys);
    void epee(const Uint8* keys);
    void regard(const Uint8* keys);
    void rappelleVue();
    // The poses the hero can walk, swim, carry or row from.
    static bool marcheLibre(int type);
    // Clears keyLatch once RETURN and every listed key are up; true while it is set.
    bool latch(const Uint8* keys);
    // Play: the arrows on a dialogue's choices, once per press.
    void choixDialogue(bool enter, bool up, bool down, bool left, bool right);
    // The front-end screens' handlers; true when the key acted.
    bool suite(int);
    bool choixSelection(int);
    bool ligneSelection(int sens);
    bool colonneSelection(int sens);
    bool retourOption(int);
    bool ligneOptions(int sens);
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
    bool retourRecords(int);

    Jeu* jeu;
    Carte* carte;
    Encyclopedie* encyclopedie;
    Poissons* poissons;
    int mode;
    SDL_Surface* screen;
    int keyLatch, itemLatch, liftLatch, swordLatch, choiceLatch, mapLatch, encyclopediaLatch,
        vaelLatch, teleportLatch, fishLatch, barterLatch;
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
    bool etire;
    Uint8 keyState[NB_KEYS];
};

// The shell's frame (runFrame of Shell.h) on the objects a test or the replay
// driver holds apart.
int runFrame(SDL_Surface* screen, Jeu* jeu, Keyboard* keyboard, Carte* carte,
             Encyclopedie* encyclopedie, Poissons* poissons);

// The objects main owns for the whole run.
struct GameObjects {
    SDL_Surface* screen;
    Audio* audio;
    Jeu* jeu;
    Carte* carte;
    Encyclopedie* encyclopedie;
    Poissons* poissons;
    Keyboard* keyboard;
    Generique* generique;
};

#endif
