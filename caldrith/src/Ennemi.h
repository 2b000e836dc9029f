#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"
#include "ZoneRect.h"

#include <SDL.h>

class Jeu;

// An enemy, boss, turret, blade, colour switch, falling trap or hen of
// caldrith; kind 0 is a list head. Enemies of one kind in the enemy list
// share the sheet of the first of them, which alone frees it.
class Ennemi : public Personnage {
  public:
    static const int NB_KINDS = 52;
    static const int NB_EFFETS = 16;
    static const int NB_OBJETS = 3;

    Ennemi(Jeu* jeu, int id, int x, int y, bool flag);
    ~Ennemi() override;

    // Per-frame step and drawing of the chain from this node on.
    void draw(SDL_Surface* screen);
    // The traps' first pass: the falling trap's shadow.
    void drawSpecial(SDL_Surface* screen);
    void drawArme(SDL_Surface* screen);

    // The kind's set-up, at creation and on each room re-entry.
    void init();
    bool isBoss() const;
    int getEnnId() const { return id; }
    Ennemi* getSuivant() { return static_cast<Ennemi*>(suivant); }
    Jeu* getJeu() { return jeu; }
    int getEffet(int i) const;
    int getObjets(int i) const;
    ZoneRect* getZonesVulnerables() { return zonesVulnerables; }
    ZoneRect* getZonesAttaque() { return zonesAttaque; }
    void setVie(int v);
    void gele() { gel = 1; }
    void degele() { gel = 0; }
    void enerve();
    // The walks of the chain from this enemy on.
    void permute(int a);
    void revie();

    bool distance();
    int moveX(int d);
    int moveY(int d);
    int moveX(int d, int vol, int nage, int spectre);
    int moveY(int d, int vol, int nage, int spectre);
    void pousse(Direction d);

    // Behaviour, one frame of it (IA) and its parts.
    void IA();
    void bouge();
    void regard();
    void attend();
    void special();
    void ajuste();
    void snipe();
    void tire();
    void hautbas();
    void deplace();

    // Read-only views of the state (damage rules, screens, tests).
    int getAnimPeriod() const { return animPeriod; }
    int getVol() const { return vol; }
    int getNage() const { return nage; }
    int getSpectre() const { return spectre; }
    int getVision() const { return vision; }
    int getTypeIA() const { return typeIA; }
    int getVitesse() const { return vitesse; }
    int getForce() const { return force; }
    int getRecul() const { return recul; }
    int getGel() const { return gel; }
    int getDureeGel() const { return dureeGel; }
    int getTypeSprite() const { return typeSprite; }
    bool getOwnsImage() const { return ownsImage; }
    bool getHasArme() const { return hasArme; }
    int getSpecial1() const { return special1; }
    int getSpecial2() const { return special2; }
    void setSpecial1(int v) { special1 = v; }
    bool getCreationFlag() const { return creationFlag; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    void setAnim(int a) { anim = a; }
    SDL_Surface* getImage() { return image; }

  private:
    // One node of the chain walk; false ends the walk (a transition runs).
    bool drawNode(SDL_Surface* screen);
    bool dansSalle() const;
    // Placed at (x, y) with its sheet, then set up; the set-up's resets.
    void place(int x, int y, bool& propre);
    void remet();
    // The behaviour mode's moves of one frame.
    void comportement();
    // The cannon boss's shot and sound by the hits it has taken.
    void voleeCanon(int& shot, int& son);
    int frame() const;
    // The shot triggers and the falling trap's holds on a new step.
    void nouveauPas();
    int pas(int dx, int dy, int vol, int nage, int spectre);
    // A living enemy of the enemy list other than this one overlaps the box.
    bool autreEnnemi(int x, int y, int w, int h);
    void son(int n);

    Jeu* jeu;
    int id;
    int animPeriod;
    int vol;
    int nage;
    int spectre;
    int vision;
    int typeIA;
    int vitesse;
    int force;
    int recul;
    int gel;
    int dureeGel;
    int typeSprite;
    ZoneRect* zonesAttaque;
    ZoneRect* zonesVulnerables;
    bool ownsImage;
    bool hasArme;
    int special1;
    int special2;
    bool creationFlag;
    int effets[NB_EFFETS];
    int objets[NB_OBJETS];
};

#endif
