#ifndef JEU_H
#define JEU_H

#include <SDL.h>
#include <memory>
#include <string>

#include "Picture.h"

class Audio;
class Generique;
class Joueur;
class Keyboard;
class Menu;
class Statut;
class Texte;

// The running game of brenmoor. For now what the shell and the front end
// reach through it: the audio player, the input controller, the front-end
// screens and the text drawing.
class Jeu {
  public:
    explicit Jeu(Audio* audio);
    ~Jeu();
    Jeu(const Jeu&) = delete;
    Jeu& operator=(const Jeu&) = delete;

    // One line in the dialogue font, (x, y) the first letter's top-left corner.
    void affiche(SDL_Surface* screen, std::string s, int x, int y);
    void son(int id);
    // What follows the last page of text id: 1 keeps the box open.
    int finTexte(int id);

    Audio* getAudio() { return audio; }
    void setKeyboard(Keyboard* k) { keyboard = k; }
    Keyboard* getKeyboard() { return keyboard; }
    void setGenerique(Generique* g) { generique = g; }
    Generique* getGenerique() { return generique; }
    Joueur* getJoueur() { return joueur; }
    Texte* getTexte() { return texte; }
    bool getStop() const { return stop; }
    int getZone() const { return zone; }
    void setZone(int z) { zone = z; }
    void setStop(bool s) { stop = s; }

  private:
    Audio* audio;
    Generique* generique;
    Keyboard* keyboard;
    bool stop;
    int zone;
    Joueur* joueur;
    Texte* texte;

    // ---- stand-ins until the game object lands (its own replace this block)
  public:
    // Starts a game on slot 1 to 3 in zone 29 (a saved slot takes its own zone).
    void init(int save);
    // The world's frame; here only the dialogue box over black.
    void draw(SDL_Surface* screen);
    // Opens text id in the box (x, y, w, h), framed and typed out by default.
    void ecrit(int id, bool cadre = true, bool defil = true, int x = 8, int y = 152, int w = 304,
               int h = 80);
    bool getText() const { return text; }
    // A dialogue freezes the game.
    void setText(bool v) { text = stop = v; }
    void teleporte(int) {}
    void videListes() {}

  private:
    struct JoueurTenu {
        Joueur* p = nullptr;
        ~JoueurTenu();
    };
    bool text = false;
    JoueurTenu joueurTenu;

    // ---- bhud: what the pause menu, the status bar and the hero's drawing ask
    // of the game. Stand-ins until the world's Jeu defines them: keep the
    // world's where it does. ----
  public:
    void setJoueur(Joueur* j) { joueur = j; }
    Menu* getMenu() { return menu; }
    Statut* getStatut() { return statut; }
    void setMenuStatut(Menu* m, Statut* s) {
        menu = m;
        statut = s;
    }
    bool isDonjon() const { return zone >= 15 && zone <= 28; }
    int nbEnnemis() const { return 0; }
    int getPhg(int i) const { return i == 0 ? phg[0] : phg[1]; }
    void setPhg(int x, int y) {
        phg[0] = x;
        phg[1] = y;
    }
    bool isWater(int, int, int, int) const { return false; }
    bool isVide(int, int, int, int) const { return false; }
    void testEpee(int, int, int, int, int, int, int) {}
    SDL_Surface* getImageObjets() {
        if (!imageObjets) imageObjets.reset(loadPicture("data/images/objet/objets.png"));
        return imageObjets.get();
    }

  private:
    Menu* menu = nullptr;
    Statut* statut = nullptr;
    int phg[2] = {0, 0};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> imageObjets{nullptr, freePicture};
    // ---- end bhud ----
};

#endif
