#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"
#include "ZoneRect.h"

#include <SDL.h>

class Jeu;

// An enemy, boss, boss part or trap of brenmoor; kind 0 is a list head.
// Enemies of one kind in the enemy list share the sheet of the first of
// them, which alone frees it.
class Ennemi : public Personnage {
  public:
    static const int NB_KINDS = 76;
    static const int NB_EFFETS = 22;
    static const int NB_OBJETS = 3;

    Ennemi(Jeu* jeu, int type, int x, int y, bool p);
    ~Ennemi() override;

    // Per-frame step and drawing of the chain from this node on.
    void draw(SDL_Surface* screen);
    // The traps' first pass: the falling traps' shadows.
    void drawSpecial(SDL_Surface* screen);
    void drawArme(SDL_Surface* screen);
    // Fits the attack boxes to the facing and frame.
    void ajuste();

    void init();
    bool isBoss();
    int getEnnId() const { return id; }
    Ennemi* getSuivant() { return static_cast<Ennemi*>(suivant); }
    Jeu* getJeu() { return jeu; }
    int getEffet(int k) const;
    int getObjets(int i) const;
    ZoneRect* getZonesVulnerables() { return zonesVulnerables; }
    ZoneRect* getZonesAttaque() { return zonesAttaque; }
    void setVie(int v);
    void setInvincible(int i) { invincible = i; }
    void gele() { gel = 1; }
    void degele() { gel = 0; }
    void mort() { vie = 0; }
    void pousse(Direction d);
    void capture();
    void revie();
    void permute(int etat);
    void reveil() { special1 = 1; }
    void enerve();
    void testTapis();
    void renfort();

    // One frame of AI and contact damage.
    void IA();
    int distance();
    void bouge();
    void regard();
    void attend();
    void deplace();
    void hautbas();
    void special();
    void tire();
    void snipe();
    int moveX(int dx);
    int moveY(int dy);
    int moveX(int dx, int v, int n, int p);
    int moveY(int dy, int v, int n, int p);

    // Read-only views of the state (damage rules, screens, tests).
    int getSpecial(int n) const { return n == 1 ? special1 : special2; }
    void setSpecial(int n, int v) { (n == 1 ? special1 : special2) = v; }
    int getTypeIA() const { return typeIA; }
    int getPortee() const { return portee; }
    int getForce() const { return force; }
    int getVitesse() const { return vitesse; }
    int getRecul() const { return recul; }
    int getGel() const { return gel; }
    int getDureeGel() const { return dureeGel; }
    int getDureeInvincible() const { return dureeInvincible; }
    int getVanim() const { return vanim; }
    int getTypeDegat() const { return typeDegat; }
    int getReculInflige() const { return reculInflige; }
    int getDisposition() const { return disposition; }
    int getVol() const { return vol; }
    int getNage() const { return nage; }
    int getSpectre() const { return spectre; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    void setAnim(int a) { anim = a; }
    bool hasArme() const { return arme; }
    bool hasImagePropre() const { return possedeImage; }
    SDL_Surface* getImage() { return image; }

  private:
    // One node of the chain walk; false ends the walk (a transition runs).
    bool drawNode(SDL_Surface* screen);
    bool dansSalle() const;
    // Placed at (x, y) with its sheet, then set up; the set-up's resets.
    void place(int x, int y, bool& propre);
    void remet();
    // The behaviour mode's moves of one frame (EnnemiCommun.cpp).
    void comportement();
    // The cannon boss's shot and sound by the hits it has taken.
    void voleeCanon(int& shot, int& son);
    // Per-kind hooks of the step (EnnemiScripts.cpp).
    int frame() const;
    // Extra and moved blits; false: the body is not drawn.
    bool scriptDessin(SDL_Surface* screen, SDL_Rect& src, SDL_Rect& dst);
    void scriptPas();
    void scriptPasToujours();
    void scriptCompteurs();
    void scriptVie(int& v);
    void tousEffets(int r);
    Ennemi* nieme(int n);
    void fumee();
    void blitPiece(SDL_Surface* screen, int sx, int sy, int sw, int sh, int dx, int dy);
    void cadre(ZoneRect* z, int zx, int zy, int zw, int zh);
    void murs(SDL_Surface* screen);
    void epee75();
    int pas(int dx, int dy, int v, int n, int p);
    // A living enemy of the enemy list other than this one overlaps the box.
    bool autreEnnemi(int x, int y, int w, int h);
    void son(int n);

    Jeu* jeu;
    int id;
    int vanim;
    int dureeInvincible;
    int vol;
    int nage;
    int spectre;
    int portee;
    int typeIA;
    int vitesse;
    int force;
    int recul;
    int gel;
    int dureeGel;
    int disposition;
    ZoneRect* zonesAttaque;
    ZoneRect* zonesVulnerables;
    bool possedeImage;
    bool arme;
    int special1;
    int special2;
    bool creation;
    int typeDegat;
    int reculInflige;
    int effets[NB_EFFETS];
    int objets[NB_OBJETS];
};

#endif
