#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <vector>

class Bouclier;
class Jeu;

// The hero of caldrith: life, magic, purse and quivers, equipment and
// inventory, the story's progress and the world's persistent flags, and the
// save slot that holds all of it.
class Joueur : public Personnage {
  public:
    static const int NB_COEURS = 44;
    static const int NB_CRISTAUX = 7;
    static const int NB_MEDAILLONS = 3;
    static const int NB_OBJETS = 13;
    static const int NB_BOUTEILLES = 3;
    static const int NB_ENNEMIS = 53;
    static const int NB_DONJONS = 9;
    static const int NB_CLES = 4;
    static const int NB_GROUPES = 10;
    static const int NB_COFFRES = 15;
    static const int EXPLORE_W = 16;
    static const int EXPLORE_H = 10;
    static const int NB_HIST = 8;
    static constexpr size_t TAILLE_SAUVEGARDE = 7072;

    Joueur(Jeu* jeu, int slot);
    ~Joueur() override;
    Joueur(const Joueur&) = delete;
    Joueur& operator=(const Joueur&) = delete;

    static std::string fichier(int slot); // "data/save/cdr<N>.dat"
    bool save();
    void load();
    // What save() writes for the hero as it stands.
    std::vector<uint8_t> octetsSlot();
    bool getLoader() const { return loader; }

    // Plain fields.
    int getBoostVie() const { return boostVie; }
    int getBoostMagie() const { return boostMagie; }
    int getBoostRubis() const { return boostRubis; }
    void setBoostVie(int n);
    void setBoostMagie(int n);
    void setBoostRubis(int n);
    int getPousse() const { return pousse; }
    void setPousse(int n) { pousse = n; }
    int getTrouve() const { return trouve; }
    void setTrouve(int t) { trouve = t; }
    int getAvancement() const { return avancement; }
    void setAvancement(int a) { avancement = a; }
    int getTypeAnim() const { return typeAnim; }
    void setTypeAnim(int t);
    int getMort() const { return mort; }
    int getCharge() const { return charge; }
    void chargeSpin();
    void dechargeSpin() { charge = 0; }
    int getObjet() const { return objetCourant; }
    void setObjet(int o) { objetCourant = o; }
    int getRubis() const { return rubis; }
    int getFleche() const { return fleche; }
    int getBombe() const { return bombe; }
    void setRubis(int n);
    void setFleche(int n);
    void setBombe(int n);
    int getRubisMax() const { return rubisMax; }
    int getFlecheMax() const { return flecheMax; }
    int getBombeMax() const { return bombeMax; }
    void setRubisMax(int n);
    void setFlecheMax(int n);
    void setBombeMax(int n);
    int getMagie() const { return magie; }
    int getMagieMax() const { return magieMax; }
    void setMagie(int n);
    void setMagieMax(int n);
    void setVieMax(int n);
    int getEpee() const { return epee; }
    void setEpee(int n);
    int getBouclier() const { return bouclier; }
    void setBouclier(int n);
    Bouclier* getBouclierObj() { return objBouclier; }
    int getDefense() const { return defense; }
    int getForce() const;
    bool getVaelarlen() const { return malediction; }
    bool getVael() const { return vael; }
    int getVaeljauge() const { return vaeljauge; }
    int getVaelmax() const { return vaelmax; }
    bool isLapin() const { return lapin; }
    bool isDauphin() const;
    void antiPlouf() { plouf = 0; }
    bool getImmo() const { return immo; }
    void setImmo(bool b) { immo = b; }
    void visible() { invisible = false; }
    bool isInvisible() const { return invisible; }

    // The persistent flags; indexes outside the arrays read 0 and write nothing.
    int getCoeur(int i) const;
    void setCoeur(int i);
    bool hasCristal(int i) const;
    void setCristal(int i);
    bool hasMedaillon(int i) const;
    void trouveMedaillon(int i);
    int hasObjet(int i) const;
    void trouveObjet(int i, int v);
    int hasBouteille(int i) const;
    void setBouteille(int i, int v);
    int getEnnemi(int k) const;
    void setEnnemi(int k);
    int getCle(int d, int k) const;
    void setCle(int d, int k, int v);
    // The small keys of the current dungeon; 0 outside the dungeons.
    int getCle() const;
    bool getCoffre(int i, int j) const;
    void setCoffre(int i, int j);
    int getExplore(int d, int i, int j) const;
    void setExplore(int d, int i, int j);
    int nbQuarts() const;
    int nbCristaux() const;
    int nbEnnemis() const;
    void calculDef();

    // Play time: 0 seconds, 1 minutes, 2 hours, counted up to 99:59:59.
    int getTemps(int i) const;

    // The semi-saved place: where the hero last entered the zone or room.
    void saveSemiEmpl();
    void restoreSemiEmpl();

    void draw(SDL_Surface* screen);

    // Moves: the raw step, and the checked step (n: the direction keys held).
    void moveX(int dx);
    void moveY(int dy);
    void moveX(int dx, int n);
    void moveY(int dy, int n);
    bool verifZone();
    void glisser();
    void savePrec();
    void setVie(int n);
    void revie();
    // Actions.
    void boit();
    void lance(int n);
    void tireLanterne();
    void tireMagie();
    void tireGrappin();
    void tireFleche();
    void poseBombe();
    void bigPlouf();
    void setLapin();
    int getPorte() const { return porte; }
    void setPorte(int p) { porte = p; }
    int getPrecX(int i) const { return (i >= 0 && i < NB_HIST) ? precX[i] : 0; }
    int getPrecY(int i) const { return (i >= 0 && i < NB_HIST) ? precY[i] : 0; }
    int getGlisseElan() const { return glisseElan; }
    int getGlisseReste() const { return glisseReste; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    // The sword.
    void drawEpee(SDL_Surface* screen);
    bool collisionEpee();
    void drawCharge(SDL_Surface* screen);
    void drawSpin(SDL_Surface* screen);

  private:
    void deplace(bool horizontal, int d, int n);
    // The animation's step, once due.
    void etape();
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
    void tir(int kind, Direction d, int px, int py, int n);
    // A puff of smoke over the hero.
    void fumee(int kind);
    void son(int id);
    bool grandeLame() const;
    void corps(SDL_Surface* screen, int sx, int sy, int dx, int dy);
    void bouclierA(SDL_Surface* screen, int srcX, int x, int y, int w, int h, Direction d);
    friend struct JoueurPosesTest;
    // The poses: one for each animation type but the sword's.
    void drawPose(SDL_Surface* screen);
    void drawImmoMarche(SDL_Surface* screen);
    void drawTrouve(SDL_Surface* screen);
    void drawPousse(SDL_Surface* screen);
    void drawChute(SDL_Surface* screen);
    void drawTouche(SDL_Surface* screen);
    void drawMort(SDL_Surface* screen);
    void drawFlotte(SDL_Surface* screen);
    void drawSouleve(SDL_Surface* screen);
    void drawBoire(SDL_Surface* screen);
    void drawArc(SDL_Surface* screen);
    void drawGrappin(SDL_Surface* screen);
    void drawBaguette(SDL_Surface* screen);
    // A piece of the hero sheet at (xe, ye) on the screen; the shield
    // (when he has one) in the box (xe, ye, w, he), seen from side cote.
    void corps(SDL_Surface* screen, int srcX, int srcY, int w, int h, int xe, int ye);
    void drawBouclier(SDL_Surface* screen, int srcX, int xe, int ye, int w, int he, Direction cote);
    // The hero's place on the screen.
    void ecran(int& sx, int& sy) const;

    // One 4-byte word of the slot: an int, or the first byte of a record,
    // brought into lo..hi on load.
    struct Mot {
        int* v;
        uint8_t* octet;
        int lo, hi;
    };
    // The slot's words in file order.
    std::vector<Mot> champs();

    int slot;
    int temps;
    int xSemi, ySemi;
    Direction dirSemi;
    int magie, magieMax;
    int typeAnim;
    int animRetour;
    int fleche, bombe, rubis;
    int objetCourant;
    Bouclier* objBouclier;
    int bouclier, epee;
    Jeu* jeu;
    int charge;
    int flecheMax, bombeMax, rubisMax;
    bool lapin;
    bool malediction, vael;
    int vaeljauge, vaelmax;
    int plouf;
    int mort;
    int porte;
    int boostVie, boostMagie, boostRubis;
    int pousse;
    int trouve;
    int avancement;
    bool invisible;
    int glisseSens, glisseGarde, glisseElan, glisseReste;
    int pas;
    int glisseX, glisseY;
    bool immo;
    bool loader;
    int defense;
    int coeur[NB_COEURS];
    int cristal[NB_CRISTAUX];
    int medaillon[NB_MEDAILLONS];
    int objet[NB_OBJETS];
    int bouteille[NB_BOUTEILLES];
    int ennemi[NB_ENNEMIS];
    int cle[NB_DONJONS][NB_CLES];
    int coffre[NB_GROUPES][NB_COFFRES];
    uint8_t explore[NB_DONJONS][EXPLORE_W][EXPLORE_H];
    int precX[NB_HIST], precY[NB_HIST];
    SDL_Surface* imageEpee;
    SDL_Surface* imageSpin;
    SDL_Surface* imageObjets;
    Uint32 debut;
    // The first five words of the slot: time, zone and entry point.
    int entete[5];
};

#endif
