#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"
#include "ZoneRect.h"

#include <SDL.h>

class Jeu;

// An enemy, boss or trap; kind 0 is a list head. Enemies of one kind in the
// enemy list share the sheet of the first of them, which alone frees it.
class Ennemi : public Personnage {
  public:
    static const int NB_KINDS = 141;
    static const int NB_EFFETS = 25;
    static const int NB_OBJETS = 3;

    Ennemi(Jeu* jeu, int type, int x, int y, bool p);
    ~Ennemi() override;

    // Per-frame step and drawing of the chain from this node on.
    void draw(SDL_Surface* screen);
    // The traps' first pass: small overlays under the actors.
    void drawSpecial(SDL_Surface* screen);
    void drawArme(SDL_Surface* screen);
    // Box geometry by facing and frame.
    void ajuste();

    // Set-up by kind, and the kind classes.
    void init();
    int isBoss();
    int isMiniBoss();
    int isBig();
    void replace();
    void transforme();
    // The switch statues (kind 119) of zone 56 in their creation order: each
    // one's first place and the place the floor switch moves it to.
    struct Deplacement {
        int x, y, versX, versY;
    };
    static const Deplacement* statues(int& n);

    int getEnnId() const { return id; }
    Ennemi* getSuivant() { return static_cast<Ennemi*>(suivant); }
    int getEffet(int k) const;
    int getObjets(int i) const;
    ZoneRect* getZonesVulnerables() { return zonesVulnerables; }
    ZoneRect* getZonesAttaque() { return zonesAttaque; }
    int getSpecial(int n) const { return n == 1 ? special1 : special2; }
    void setSpecial(int n, int v) { (n == 1 ? special1 : special2) = v; }
    void setTypeIA(int t) { typeIA = t; }
    void setInvincible(int i) { invincible = i; }
    void setVie(int v);
    void gele() { gel = 1; }
    void degele() { gel = 0; }
    void releve();
    void reactiveDes();
    void permute(int etat);

    // Read-only views of the state (damage rules, screens, tests).
    int getTypeIA() const { return typeIA; }
    int getVision() const { return vision; }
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
    int getPasseMur() const { return passeMur; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    bool hasArme() const { return arme; }
    bool hasImagePropre() const { return imagePropre; }
    SDL_Surface* getImage() { return image; }
    void setAnim(int a) { anim = a; }
    void setDureeGel(int d) { dureeGel = d; }

    // Hero detection: 1 when the hero is within sight.
    int distance();
    // One frame of AI and contact damage.
    void IA();
    int moveX(int dx);
    int moveY(int dy);
    int moveX(int dx, int v, int n, int p);
    int moveY(int dy, int v, int n, int p);
    void pousse(Direction d);
    void testTapis();
    void tire();
    void snipe();
    void snipeImp();
    void renfort();
    void enerve();
    void mort();
    int isActif();
    // Room re-entry: re-arms the chain from this node on.
    void revie();

    void IACrabe();
    void IAImp();
    void IAFire();
    void IAUlmarG();
    void regard();
    int attend();
    void bouge();
    void deplace();
    void hautbas();
    void special();

    // Life a draining hit gives back against the hero's defence.
    static int soinDrain(int force, int defense);
    // Velocity of an aimed shot from (ox, oy) at (tx, ty).
    static void vitesseVisee(double dx, double dy, double& vx, double& vy);

  private:
    // One step of the chain walk, for this node alone; false ends the walk.
    bool drawNode(SDL_Surface* screen);
    int frameIndex() const;
    // Hooks for the per-kind scripts of the step.
    bool scriptDessin(SDL_Surface* screen, SDL_Rect& src, SDL_Rect& dst);
    void scriptPas();
    void scriptPasToujours();
    void scriptCompteurs();
    void scriptVie(int& v);
    // Pieces of the per-kind scripts (EnnemiScripts.cpp).
    Ennemi* nieme(int n);
    void tousEffets(int r);
    void fumee(int px, int py, int kind = 15);
    void tueSuivants(int kind, bool vivants, int dx, int dy, int cellule);
    void piece(SDL_Surface* screen, int sx, int sy, int pw, int ph, int dx, int dy);
    int mode();
    bool aPortee();
    void coupEpee(SDL_Rect& src, SDL_Rect& dst);
    void murs(SDL_Surface* screen);
    bool voitCharge(int haut);
    void charge97();
    void des();
    void cadre(ZoneRect* z, int zx, int zy, int zw, int zh);
    void son(int n);
    void notes();
    void construitZones(int kind);
    bool dansSalle(int px, int py, int pw, int ph);
    // One tested step by (dx, dy) with the given flags.
    int pas(int dx, int dy, int v, int n, int p);

    Jeu* jeu;
    int id;
    int vanim;
    int dureeInvincible;
    int vol;
    int nage;
    int passeMur;
    int vision;
    int typeIA;
    int vitesse;
    int force;
    int recul;
    int gel;
    int dureeGel;
    int disposition;
    ZoneRect* zonesAttaque;
    ZoneRect* zonesVulnerables;
    bool imagePropre;
    bool arme;
    int special1;
    int special2;
    int typeDegat;
    int reculInflige;
    int effets[NB_EFFETS];
    int objets[NB_OBJETS];
};

#endif
