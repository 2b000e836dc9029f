#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <vector>

class Jeu;
class Bouclier;

// The hero: life, magic, ammunition, purses, equipment, inventory, collections,
// one-time event flags, keys, explored rooms and story progress, and the save
// slot file that holds them.
//
// A hero built with a null game is a detached reader of its slot (the slot
// screen's summaries): it never reaches a game, so it cannot change the
// running game's zone, music, sounds or actor lists.
class Joueur : public Personnage {
  public:
    static const int NB_COEURS = 29;
    static const int NB_GEMMES = 200;
    static const int NB_CRISTAUX = 7;
    static const int NB_MEDAILLONS = 3;
    static const int NB_OBJETS = 35;
    static const int NB_BOUTEILLES = 4;
    static const int NB_MELODIES = 3;
    static const int NB_ENNEMIS = 150;
    static const int NB_POISSONS = 30;
    static const int NB_TROCS = 16;
    static const int NB_DONJONS = 15;
    static const int NB_CLES = 4;
    static const int NB_GROUPES = 16;
    static const int NB_COFFRES = 64;
    static const int EXPLORE_W = 20;
    static const int EXPLORE_H = 20;
    static const int NB_TYPES_TUES = 12;
    static const int NB_HIST = 8;
    static const int TAILLE_SAUVEGARDE = 30394;

    Joueur(Jeu* jeu, int numero);
    ~Joueur() override;
    Joueur(const Joueur&) = delete;
    Joueur& operator=(const Joueur&) = delete;

    // Save slot. False when the slot could not be written: the old file stays
    // whole and the reason is on stderr.
    bool save();
    void load();
    // The slot file's bytes for the hero as it stands: what save() writes.
    std::vector<uint8_t> octetsSlot() const;
    bool getLoader() const { return loader; }
    static std::string fichier(int numero); // "data/save/tdm<N>.dat"
    // Where the hero may stand: play adds sizes, offsets and speeds to the
    // position and multiplies room numbers back out of it, so a position read
    // from a slot file is held within a box far wider than any map (every
    // place out of the map plays alike).
    static constexpr int POSITION_MAX = 1 << 20;
    static int positionJouable(int v);
    int getNumero() const { return numero; }

    // Life, magic and defence.
    void setVie(int v);
    void mortel();
    void setVieMax(int v);
    void setMagie(int v);
    void setMagieMax(int v);
    int getMagie() const { return magie; }
    int getMagieMax() const { return magieMax; }
    void calculDef();
    int getDefense() const { return defense; }
    int getForce() const;

    // Ammunition and currencies.
    void setFleche(int v);
    void setBombe(int v);
    void setRubis(int v);
    void setPiece(int v);
    void setMorkan(int v);
    void setFlecheMax(int v);
    void setBombeMax(int v);
    void setRubisMax(int v);
    void setPieceMax(int v);
    void setMorkanMax(int v);
    int getFleche() const { return fleche; }
    int getBombe() const { return bombe; }
    int getRubis() const { return rubis; }
    int getPiece() const { return piece; }
    int getMorkan() const { return morkan; }
    int getFlecheMax() const { return flecheMax; }
    int getBombeMax() const { return bombeMax; }
    int getRubisMax() const { return rubisMax; }
    int getPieceMax() const { return pieceMax; }
    int getMorkanMax() const { return morkanMax; }

    // Pending amounts: each call adds its argument.
    void setBoostVie(int n);
    void setBoostMagie(int n);
    void setBoostRubis(int n);
    void setBoostPiece(int n);
    void setBoostMorkan(int n);
    int getBoostVie() const { return boostVie; }
    int getBoostMagie() const { return boostMagie; }
    int getBoostRubis() const { return boostRubis; }
    int getBoostPiece() const { return boostPiece; }
    int getBoostMorkan() const { return boostMorkan; }

    // Equipment; each change reloads the matching sheet.
    void setEpee(int n);
    void setTunique(int n);
    void setBouclier(int n);
    void setVael(bool b);
    int getEpee() const { return epee; }
    int getTunique() const { return tunique; }
    int getBouclier() const { return bouclier; }
    bool getVael() const { return vael; }
    Bouclier* getSpriteBouclier() { return spriteBouclier; }
    SDL_Surface* getImageEpee() { return imageEpee; }
    SDL_Surface* getImageSpin() { return imageSpin; }
    SDL_Surface* getImageObjets() { return imageObjets; }
    SDL_Surface* getImage() { return image; }

    // Forms and conditions.
    void setLapin(bool b);
    bool isLapin() const { return lapin; }
    void geler();
    void degeler();
    int getGel() const { return gel; }
    void setIvre();
    bool isIvre() const { return ivre > 0; }
    void setImmo(bool b) { immo = b; }
    bool getImmo() const { return immo; }
    void visible() { invisible = false; }
    void nonvisible() { invisible = true; }
    bool isInvisible() const { return invisible; }
    void antiPlouf() { plouf = 0; }
    bool isDauphin() const;

    // Inventory and collections. Indexes outside an array do nothing / answer 0.
    int hasObjet(int i) const;
    void trouveObjet(int i, int v);
    int getObjet() const { return objet; }
    void setObjet(int i) { objet = i; }
    int hasBouteille(int i) const;
    void setBouteille(int i, int v);
    int getCoeur(int i) const;
    void setCoeur(int i);
    int nbQuarts() const;
    void setCristal(int i);
    int hasCristal(int i) const;
    int nbCristaux() const;
    void trouveMedaillon(int i);
    int hasMedaillon(int i) const;
    void setMelodie(int i, int v);
    int hasMelodie(int i) const;
    int getMelodie(int i) const;
    int getGemme() const { return gemme; }
    int getGemme(int i) const;
    void trouveGemme(int i);
    void setGemme(int n) { gemme = n; }
    int getNbGemmes() const;
    void setPoisson(int i);
    int getPoisson(int i) const;
    int nbPoissons() const;
    int getEnnemi(int i) const;
    void setEnnemi(int i);
    int nbEnnemis() const;
    int nbLoups() const { return nbLoupsTues; }
    int getTroc(int i) const;
    void setTroc(int i, int n);
    int getCoffre(int i, int j) const;
    void setCoffre(int i, int j, int v);
    int getCle(int d, int k) const;
    void setCle(int d, int k, int v);
    int getCle() const; // small keys of the current dungeon
    int getExplore(int d, int x, int y) const;
    void setExplore(int d, int x, int y);

    // Counters and story.
    int getAvancement() const { return avancement; }
    void setAvancement(int i) { avancement = i; }
    int getTutoriel() const { return tutoriel; }
    void setTutoriel(int i) { tutoriel = i; }
    int getMort() const { return mort; }
    int getSolde() const;
    void paye();
    int getCafe() const { return cafe; }
    void boostCafe() { cafe++; }
    int getCafePaye() const { return cafePaye; }
    void payeCafe() { cafePaye++; }
    void egaliseCafePaye() { cafe = cafePaye; }
    int getChargeCafe() const { return chargeCafe; }
    void boostChargeCafe();
    void setCompteur(int i) { compteur = i; }
    int getCompteur() const { return compteur; }
    void setCompteurEnn(int n);
    int getCompteurEnn() const { return compteurEnn; }
    void setCompteurType(int i);
    void razCompteurType();
    int getCompteurType() const { return compteurType; }
    void setCompteurVisible(bool b) { compteurVisible = b; }
    bool isCompteurVisible() const { return compteurVisible; }
    bool isEnnVisible() const { return compteurVisible; }
    void setTempsVisible(bool b) { tempsVisible = b; }
    bool isTempsVisible() const { return tempsVisible; }
    int getPousse() const { return pousse; }
    void setPousse(int i) { pousse = i; }
    void setTrouve(int i) { trouve = i; }
    int getTrouve() const { return trouve; }
    int getTypeAnim() const { return typeAnim; }
    int getAnim() const { return anim; }
    int getAnimMax() const { return animMax; }
    int getAnimRetour() const { return animRetour; }
    int getCharge() const { return charge; }
    void chargeSpin();
    void dechargeSpin() { charge = 0; }
    int getPosBarque() const { return posBarque; }
    void setPosBarque(int i) { posBarque = i; }
    int getPosBarqueOld() const { return posBarqueOld; }
    int getPosWagon() const { return posWagon; }
    void setPosWagon(int i) { posWagon = i; }
    int getPosWagonOld() const { return posWagonOld; }
    int getPosRails() const { return posRails; }
    void setPosRails(int i) { posRails = i; }

    // Remembered places.
    void saveEmpl();
    void restoreOldEmpl();
    void saveSemiEmpl();
    void restoreSemiEmpl();
    void savePrec();
    int getHistX(int i) const;
    int getHistY(int i) const;

    // Play time and stopwatch.
    int getTemps(int part) const;
    void initTimeC();
    Uint32 getTimeC() const;

    // Animation, update step and movement.
    void setTypeAnim(int t);
    void draw(SDL_Surface* screen);
    void moveX(int dx);
    void moveY(int dy);
    void moveX(int dx, int n);
    void moveY(int dy, int n);
    bool verifZone();
    void glisser();
    void testTapis();
    void restoreEmpl();
    void revie();

    // Actions and items.
    void lance(int v);
    void tireFleche();
    void tireMagie();
    void tireGrappin();
    void poseBombe();
    void tireLanterne();
    void boit();
    void bigPlouf();
    void peche();
    void finPeche();
    int selectionPoisson();

    // Sword.
    bool collisionEpee();

  private:
    // The drawing tests reach the pose drawers and the animation frame.
    friend class JoueurDessinTest;

    // Pose drawers, run by draw().
    void drawImmoMarche(SDL_Surface* screen);
    void drawImmoMarche(SDL_Surface* screen, int frame);
    void drawEpee(SDL_Surface* screen);
    void drawFlotte(SDL_Surface* screen);
    void drawArc(SDL_Surface* screen);
    void drawGrappin(SDL_Surface* screen);
    void drawBaguette(SDL_Surface* screen);
    void drawSouleve(SDL_Surface* screen);
    void drawTouche(SDL_Surface* screen);
    void drawPousse(SDL_Surface* screen);
    void drawChute(SDL_Surface* screen);
    void drawMort(SDL_Surface* screen);
    void drawBarque(SDL_Surface* screen);
    void drawCharge(SDL_Surface* screen);
    void drawBoire(SDL_Surface* screen);
    void drawPeche(SDL_Surface* screen);
    void drawWagon(SDL_Surface* screen);
    void drawTrouve(SDL_Surface* screen);
    void drawSpin(SDL_Surface* screen);
    // The songs of the instrument, the cart ride.
    void joueChanson();
    void effetChanson(int i);
    void roule();

    // Drawing helpers: the screen place, the blade size, the shield.
    int ecranX() const;
    int ecranY() const;
    bool grandeLame() const;
    bool montreBouclier() const;
    void dessineBouclier(SDL_Surface* screen, int sx, int bx, int by, int bw, int side);
    void dessineHeros(SDL_Surface* screen, int sx, int sy, int sw, int sh, int dx, int dy);
    // Animation types, frames and poses.
    struct TypeAnim;
    static const TypeAnim* typeTable(int t);
    void dessinePose(SDL_Surface* screen);
    // The update step; false while the hero is still frozen.
    bool etape();
    void noyade();
    void chute();
    // A guarded move along one axis.
    void deplace(bool horizontal, int d, int n);

    int zoneCourante() const;
    void jouerSon(int id);
    void jaugeOff(); // hides the boss gauge
    void ajoutePuff(int kind, Direction d, int px, int py);
    void boostMonnaie(int& pending, int current, int max, int n);
    int tempsSecondes() const;

    int numero;
    int temps;
    int xSemi, ySemi;
    Direction dirSemi;
    int magie, magieMax;
    int typeAnim;
    int animRetour;
    int fleche, bombe;
    int rubis, piece, morkan;
    int objet;
    int gemme;
    int cafe;
    int cafePaye;
    int chargeCafe;
    int nbLoupsTues;
    Bouclier* spriteBouclier;
    int bouclier, tunique, epee;
    Jeu* jeu;
    int charge;
    int flecheMax, bombeMax;
    int rubisMax, pieceMax, morkanMax;
    bool lapin;
    bool vael;
    int plouf;
    int compteurRecharge;
    int mort;
    int objetPorte;
    int boostVie, boostMagie;
    int boostRubis, boostPiece, boostMorkan;
    int pousse;
    int trouve;
    int posBarque, posBarqueOld;
    int posWagon, posWagonOld;
    int posRails;
    int avancement;
    int tutoriel;
    bool invisible;
    int glisseDir, glisseDirOld, glisseVitesse, glisseElan, pas;
    int xDernier, yDernier;
    bool immo;
    bool loader;
    int soldePaye;
    int gel;
    int ivre;
    bool tempsVisible;
    bool compteurVisible;
    int compteur;
    int compteurEnn;
    int compteurType;
    int typesTues[NB_TYPES_TUES];
    int defense;
    int coeur[NB_COEURS];
    int gemmes[NB_GEMMES];
    int cristal[NB_CRISTAUX];
    int medaillon[NB_MEDAILLONS];
    int objets[NB_OBJETS];
    int bouteille[NB_BOUTEILLES];
    int melodie[NB_MELODIES];
    int ennemi[NB_ENNEMIS];
    int poisson[NB_POISSONS];
    int troc[NB_TROCS];
    int cle[NB_DONJONS][NB_CLES];
    int coffre[NB_GROUPES][NB_COFFRES];
    uint8_t explore[NB_DONJONS][EXPLORE_W][EXPLORE_H];
    int histX[NB_HIST], histY[NB_HIST];
    SDL_Surface* imageEpee;
    SDL_Surface* imageSpin;
    SDL_Surface* imageObjets;
    Uint32 debutSession;
    Uint32 debutChrono;
    int zoneSlot; // zone of the slot, for a hero without a game
    // The entry point as the slot file held it: written back as it was while
    // the hero still stands on the place it was held to.
    int xDepLu, yDepLu;
};

#endif
