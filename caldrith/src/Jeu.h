#ifndef JEU_H
#define JEU_H

#include <SDL.h>
#include <string>

class Audio;
class Generique;
class Joueur;
class Keyboard;
class Monde;
class Texte;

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

    // ---- stand-in (shell and screens) until the game object's core lands:
    // the flags, the dialogue box and the play frame the front end reads.
  public:
    bool getStop() const { return stop; }
    void setStop(bool s) { stop = s; }
    bool getTransition() const { return false; }
    bool getMenu() const { return menu; }
    bool getText() const { return text; }
    void setText(bool b) { text = stop = b; }
    void setMenu(bool b) {
        menu = b;
        if (b) stop = true;
    }
    Texte* getTexte() { return texte; }
    void ecrit(int id, bool cadre = true, bool defil = true, int x = 8, int y = 152, int w = 304,
               int h = 80);
    void affiche(SDL_Surface* screen, std::string s, int x, int y);
    void son(int id);
    int finTexte(int id);
    void init(int save);
    void draw(SDL_Surface* screen);
    void videListes() {}

  private:
    bool stop = false, menu = false, text = false;
    Texte* texte = nullptr;
    // ---- end of the stand-in
};

#endif
