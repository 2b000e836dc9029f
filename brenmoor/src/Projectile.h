#ifndef PROJECTILE_H
#define PROJECTILE_H

#include "Listable.h"
#include "Personnage.h"

#include <SDL.h>

class Jeu;

// Everything short-lived that flies straight or plays one animation in place:
// the hero's arrows, grapple, bombs, rod bolts, flame and thrown objects,
// splashes, leaves, puffs and the ice block. The kind decides picture, size,
// box, animation, range and effect; kind 0 is a list head.
class Projectile : public Listable {
  public:
    Projectile(Jeu* jeu, int type, Direction d, int x, int y, int v);
    ~Projectile() override;

    void changeType(int type);
    // Steps, applies, animates, draws and retires this node and the rest of its chain.
    void draw(SDL_Surface* screen);
    void move(int dx, int dy);
    void testAgrippe();
    void attaque();
    void fin();
    void dessinTrainee(SDL_Surface* screen);
    void dessinChaine(SDL_Surface* screen);

    Projectile* getSuivant() { return static_cast<Projectile*>(suivant); }

    // Read-only views for tests.
    int getId() const { return id; }
    int getVie() const { return vie; }
    Direction getDirection() const { return direction; }
    int getX() const { return x; }
    int getY() const { return y; }
    int getW() const { return w; }
    int getH() const { return h; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    int getVanim() const { return vanim; }
    int getNiveau() const { return niveau; }
    int getVitesse() const { return vitesse; }
    int getSens() const { return sens; }
    int getDistance() const { return distance; }
    int getPortee() const { return portee; }
    SDL_Rect getZone() const;
    bool hasImage() const { return image != nullptr; }

  private:
    void dessine(SDL_Surface* screen);
    void dessineSprite(SDL_Surface* screen);
    // The program's own step before the frame is drawn.
    void avantDessin();
    void casse();
    // The bomb's blast and the breaking object's growth, after a frame step.
    void grandit();
    void jouerSon(int son);
    bool tire(bool vertical, int depart, int pas);
    // What follows the grapple's pull of the hero to its grip.
    void apresAgrippe();
    // The pixels flown, under this program's name.
    int& vol() { return distance; }

    Jeu* jeu;
    int id;
    Direction direction;
    int x, y;
    int anim;
    int animMax;
    int vanim;
    int vie;
    int niveau;
    int vitesse;
    SDL_Surface* image;
    int sens;
    int distance;
    int portee;
    int w, h;
    int zoneX, zoneY, zoneW, zoneH;
    Uint32 ticks;
};

#endif
