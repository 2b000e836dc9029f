#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <vector>

class Bouclier;
class Jeu;

// The hero of brenmoor: life, magic, purse and quivers, inventory, event
// flags, dungeon keys and explored rooms, the demon form its curse brings, and
// the save slot that holds all of it.
class Joueur : public Personnage {
  public:
    static const int NB_COEURS = 29;
    static const int NB_CRISTAUX = 5;
    static const int NB_OBJETS = 15;
    static const int NB_BOUTEILLES = 3;
    static const int NB_MELODIES = 3;
    static const int NB_ENNEMIS = 77;
    static const int NB_DONJONS = 14;
    static const int NB_CLES = 4;
    static const int NB_GROUPES = 15;
    static const int NB_COFFRES = 35;
    static const int EXPLORE_W = 20;
    static const int EXPLORE_H = 10;
    static const int NB_HIST = 8;
    static const size_t TAILLE_SAUVEGARDE = 14167;

    Joueur(Jeu* jeu, int slot);
    ~Joueur() override;
    Joueur(const Joueur&) = delete;
    Joueur& operator=(const Joueur&) = delete;

    static std::string fichier(int slot); // "data/save/brm<N>.dat"
    bool save();
    void load();
    // What save() writes for the hero as it stands.
    std::vector<uint8_t> octetsSlot() const;
    bool getLoader() const { return loader; }

    // Plain fields.
    int getGel() const { return gel; }
    int getTutoriel() const { return tutoriel; }
    void setTutoriel(int t) { tutoriel = t; }
    int getBoostVie() const { return boostVie; }
    int getBoostMagie() const { return boostMagie; }
    int getBoostRubis() const { return boostRubis; }
    void setTrouve(int t) { trouve = t; }
    int getAvancement() const { return avancement; }
    void setAvancement(int a) { avancement = a; }
    int getTypeAnim() const { return typeAnim; }
    int getMort() const { return mort; }
    int getCharge() const { return charge; }
    int getObjet() const { return objet; }
    void setObjet(int o) { objet = o; }
    int getRubis() const { return rubis; }
    int getFleche() const { return fleche; }
    int getBombe() const { return bombe; }
    int getRubisMax() const { return rubisMax; }
    int getFlecheMax() const { return flecheMax; }
    int getBombeMax() const { return bombeMax; }
    int getMagie() const { return magie; }
    int getMagieMax() const { return magieMax; }
    int getEpee() const { return epee; }
    int getTunique() const { return tunique; }
    int getDefense() const { return defense; }
    int getBouclier() const { return bouclier; }
    Bouclier* getBouclierObj() { return bouclierObj; }
    bool getVaelarlen() const { return vaelarlen; }
    bool getVael() const { return vael; }
    int getVaeljauge() const { return vaeljauge; }
    int getVaelmax() const { return vaelmax; }
    bool getImmo() const { return immo; }
    void setImmo(bool b) { immo = b; }
    int getRaplaplat() const { return raplaplat; }
    void setRaplaplat() { raplaplat = 1; }
    int getAsile() const { return asile; }
    void setAsile(int a) { asile = a; }
    bool isLapin() const { return lapin; }
    int getTemps(int part) const;

    // Indexed fields; an index outside its table reads 0 and writes nothing.
    int getCoeur(int i) const;
    int getEnnemi(int i) const;
    bool hasCristal(int i) const;
    bool hasMelodie(int i) const;
    void setMelodie(int i, int v);
    int hasObjet(int i) const;
    void trouveObjet(int i, int v);
    int hasBouteille(int i) const;
    void setBouteille(int i, int v);
    int getCoffre(int i, int j) const;
    void setCoffre(int i, int j, int v);
    int getCle(int i, int j) const;
    void setCle(int i, int j, int v);
    int getCle() const; // small keys of the current dungeon
    int getExplore(int d, int x, int y) const;
    void setExplore(int d, int x, int y);

    // Amounts with limits.
    void setVie(int n);
    void setVieMax(int n);
    void setMagie(int n);
    void setMagieMax(int n);
    void setRubis(int n);
    void setFleche(int n);
    void setBombe(int n);
    void setRubisMax(int n);
    void setFlecheMax(int n);
    void setBombeMax(int n);
    void setBoostVie(int n);
    void setBoostMagie(int n);
    void setBoostRubis(int n);
    void mortel() { setVie(0); }

    void setCoeur(int i);
    int nbQuarts() const;
    int nbCristaux() const;
    int nbEnnemis() const;
    int getSolde() const;
    void paye();

    void calculDef();
    int getForce() const;
    bool isDauphin() const;
    void chargeSpin();
    void dechargeSpin() { charge = 0; }

    // Equipment; each change loads the matching picture.
    void setTunique(int n);
    void setEpee(int n);
    void setBouclier(int n);

    // The demon form and its curse.
    void setVael(bool on);
    void setVaeljauge(int n);
    void setVaelarlen(bool on);
    void setVaelmax(int n);
    void setEnnemi(int k);
    void setCristal(int i);

    void saveSemiEmpl();
    void savePrec();
    int getHistX(int i) const;
    int getHistY(int i) const;
    void visible() { cache = false; }
    void nonvisible() { cache = true; }
    bool isCache() const { return cache; }
    void antiPlouf() { plouf = 0; }
    void degeler();
    void restoreSemiEmpl();

    // Animation, the update step and moves (JoueurActions.cpp).
    void setTypeAnim(int type);
    int getAnim() const { return anim; }
    int getAnimDebut() const { return animDebut; }
    int getPorte() const { return porte; }
    int getPousse() const { return pousse; }
    int getXPrec() const { return xPrec; }
    int getYPrec() const { return yPrec; }
    // The hero's frame: the ice, the pose, then the update step.
    void draw(SDL_Surface* screen);
    // The update step when it is due (40 ms, or every frame of the spin);
    // then the place of an idle or walking hero is kept for the ice.
    void anime();
    // Tested moves (mode: the arrows held, 2 for pushes, belts and ice) and
    // plain ones.
    void moveX(int dx, int mode);
    void moveY(int dy, int mode);
    void moveX(int dx);
    void moveY(int dy);
    bool verifZone();
    void glisser();
    void testTapis();
    void restoreEmpl();
    void revie();

    // Shots, items, water and spells.
    void lance(int vitesse);
    void tireFleche();
    void tireMagie();
    void tireLanterne();
    void tireGrappin();
    void poseBombe();
    void geler();
    void setLapin();
    void bigPlouf();
    void boit();
    // The instrument's songs, every frame of type 12.
    void joueChanson();

    // Sword, charge and spin (JoueurEpee.cpp).
    void drawEpee(SDL_Surface* screen);
    void collisionEpee();
    void drawCharge(SDL_Surface* screen);
    void drawSpin(SDL_Surface* screen);
    // The blade class: long above level 1 or in demon form.
    bool grandeLame() const;

    // The hero facing down at (x, y), with his shield: the pause menu's portrait.
    void draw2(int x, int y, SDL_Surface* screen);

  private:
    friend struct JoueurDessinTest;
    void son(int id);
    // One update step; false while the hero is still frozen.
    bool etape();
    // Entering a type: a potion that would mend nothing is refused (true);
    // then the type's frames and entry effects.
    enum { TYPE_INCONNU, TYPE_SANS_EPEE, TYPE_ENTRE };
    bool boissonInutile(int bouteille);
    int entreType(int type, int& retour);
    // The ends of drowning (back at (hx, hy)), of a fall with no floor below,
    // and the drink of a bottle; the glide from the drift fields and the last
    // frame's place.
    void remonte(int hx, int hy);
    void blesseChute();
    void boisson(int bouteille);
    void glisseDepuis(int& sens, int& garde, int refX, int refY);
    // The step's frame, events and counters; retour: the frame after the last.
    void pasAnimation(int retour);
    void noyade();
    void chute();
    void jaugeOff();
    bool jaugeVisible();
    // The zone again from where the hero stands, as a restart leaves it.
    void recommenceZone();
    void deplace(bool horizontal, int d, int mode);
    // A shot of the hero; the smoke of his changes of form.
    void tir(int kind, Direction d, int px, int py, int vitesse);
    void fumee(int kind);

    void scene(SDL_Surface* screen);
    // One pose each; (sx, sy) is the hero on the screen.
    void drawImmoMarche(SDL_Surface* screen, int sx, int sy);
    void drawPousse(SDL_Surface* screen, int sx, int sy);
    void drawTouche(SDL_Surface* screen, int sx, int sy);
    void drawArc(SDL_Surface* screen, int sx, int sy);
    void drawGrappin(SDL_Surface* screen, int sx, int sy);
    void drawBaguette(SDL_Surface* screen, int sx, int sy);
    void drawFlotte(SDL_Surface* screen, int sx, int sy);
    void drawSouleve(SDL_Surface* screen, int sx, int sy);
    void drawMort(SDL_Surface* screen, int sx, int sy);
    void drawChute(SDL_Surface* screen, int sx, int sy);
    void drawTrouve(SDL_Surface* screen, int sx, int sy);
    void drawBoire(SDL_Surface* screen, int sx, int sy);
    void corps(SDL_Surface* screen, int sx, int sy, int w, int h, int x, int y);
    // The shield in the box (x, y, w, h) from its sheet's column.
    void drawBouclier(SDL_Surface* screen, int colonne, int x, int y, int w, int h, int cote);
    void bouclierLame(SDL_Surface* screen, int colonne, int x, int y, int vue);

    int slot;
    int temps;
    int xSemi, ySemi;
    Direction dirSemi;
    int magie, magieMax;
    int typeAnim;
    int fleche, bombe, rubis;
    int objet;
    Bouclier* bouclierObj;
    int bouclier;
    int tunique;
    int epee;
    Jeu* jeu;
    int charge;
    int flecheMax, bombeMax, rubisMax;
    bool lapin;
    bool vaelarlen;
    bool vael;
    int vaeljauge;
    int vaelmax;
    int plouf;
    int mort;
    int boostVie, boostMagie, boostRubis;
    int trouve;
    int avancement;
    int tutoriel;
    bool cache;
    bool immo;
    bool loader;
    int rubisPayes;
    int raplaplat;
    int asile;
    int gel;
    int defense;
    int animDebut;
    int porte;
    int pousse;
    int glisseDir, glisseAncien, glisseElan, glisseReste, pas;
    int xPrec, yPrec;
    int coeur[NB_COEURS];
    int cristal[NB_CRISTAUX];
    int objets[NB_OBJETS];
    int bouteille[NB_BOUTEILLES];
    int melodie[NB_MELODIES];
    int ennemi[NB_ENNEMIS];
    int cle[NB_DONJONS][NB_CLES];
    int coffre[NB_GROUPES][NB_COFFRES];
    uint8_t explore[NB_DONJONS][EXPLORE_W][EXPLORE_H];
    int histX[NB_HIST], histY[NB_HIST];
    SDL_Surface* imageScene;
    SDL_Surface* imageEpee;
    SDL_Surface* imageSpin;
    SDL_Surface* imageObjets;
    Uint32 ticksDebut;
};

#endif
