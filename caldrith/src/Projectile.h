#ifndef PROJECTILE_H
#define PROJECTILE_H

#include "Listable.h"
#include "Personnage.h"

#include <SDL.h>

class Jeu;

// What the hero sends flying (arrows, the grapple, bombs, the rods' shots,
// fire, thrown objects) and the short scenery effects (splashes, cut bushes,
// the puffs). Type 0 is a list head. The engine's kits hold the flight and
// the step (ProjectileKit.cpp, ProjectileEtape.cpp); the members carry the
// kits' names: id the type, sens 1 outgoing and 2 returning, vanim the
// animation period, portee the range (0 none), zone* the hit box.
class Projectile : public Listable {
  public:
    Projectile(Jeu* jeu, int type, Direction d, int x, int y, int vitesse);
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

    int getType() const { return id; }
    int getVie() const { return vie; }
    Direction getDirection() const { return direction; }
    int getX() const { return x; }
    int getY() const { return y; }
    int getW() const { return w; }
    int getH() const { return h; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    int getAnimPeriod() const { return vanim; }
    int getNiveau() const { return niveau; }
    int getVitesse() const { return vitesse; }
    int getAller() const { return sens; }
    int getPortee() const { return parcours; }
    int getPorteeMax() const { return portee; }
    SDL_Rect getZone() const;
    bool hasImage() const { return image != nullptr; }

  private:
    void dessine(SDL_Surface* screen);
    void dessineSprite(SDL_Surface* screen);
    void avantDessin();
    void casse();
    void grandit();
    void jouerSon(int son);
    bool tire(bool vertical, int depart, int pas);
    void apresAgrippe();
    int& vol() { return parcours; }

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
    int parcours;
    int portee;
    int w, h;
    int zoneX, zoneY, zoneW, zoneH;
    Uint32 ticks;
};

#endif
