#ifndef JEU_H
#define JEU_H

#include <SDL.h>

class Audio;
class Generique;
class Joueur;
class Keyboard;
class Monde;

// The running game of caldrith: the zone being played, its world and hero.
class Jeu {
  public:
    explicit Jeu(Audio* audio);
    ~Jeu();
    Jeu(const Jeu&) = delete;
    Jeu& operator=(const Jeu&) = delete;

    Audio* getAudio() { return audio; }
    void setKeyboard(Keyboard* k) { keyboard = k; }
    Keyboard* getKeyboard() { return keyboard; }
    void setGenerique(Generique* g) { generique = g; }
    Generique* getGenerique() { return generique; }
    int getZone() const { return zone; }
    void setZone(int z) { zone = z; }
    Monde* getMonde() { return monde; }
    Joueur* getJoueur() { return joueur; }

  private:
    Audio* audio;
    Generique* generique = nullptr;
    Keyboard* keyboard = nullptr;
    int zone = 0;
    Monde* monde = nullptr;
    Joueur* joueur = nullptr;
};

#endif
