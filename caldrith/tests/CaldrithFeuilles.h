/*
 * Sets up a started game whose images are replaced by coded sheets, so a test can ask which sheet,
 * and which place in it, a drawn pixel came from. Tests pose the hero through JoueurPosesTest,
 * draw onto ecran, then query it with a or montre.
 */
#ifndef CALDRITH_FEUILLES_H
#define CALDRITH_FEUILLES_H

#include "CaldrithWorld.h"
#include "FeuillesCodees.h"
#include "Joueur.h"
#include "Menu.h"
#include "Statut.h"

// Puts the hero in a state his moves would set.
struct JoueurPosesTest {
    // Writes the fields directly, so no move has to be played to reach the pose.
    static void pose(Joueur& j, int type, Direction d, int anim) {
        j.typeAnim = type;
        j.direction = d;
        j.anim = anim;
    }
    static void vie(Joueur& j, int v) { j.vie = v; }
    static void lapin(Joueur& j) { j.lapin = true; }
    static void porte(Joueur& j, int p) { j.porte = p; }
    static void charge(Joueur& j, int c) { j.charge = c; }
};

// A game on slot 1 whose pause menu, status bar and hero draw from sheets
// coded by place, onto a 320 by 240 screen.
struct CaldrithFeuilles {
    // Must stay ahead of jeu, which refers into it: members are built in the order they are
    // declared.
    CaldrithWorld w{true, feuilles};
    Jeu& jeu = w.jeu;
    Joueur* joueur;
    SurfacePtr ecran = makeScreen(320, 240);

    CaldrithFeuilles() {
        jeu.init(1);
        jeu.setText(false);
        joueur = jeu.getJoueur();
    }
    static void feuilles(TempDataDir& dir) {
        auto feuille = [&](const char* chemin, int w, int h, uint8_t marque, int echelle = 1) {
            ecritFeuilleCodee(dir, std::string("data/images/") + chemin, w, h, marque, echelle);
        };
        feuille("statut/statut.png", 202, 55, STATUT);
        feuille("statut/chiffres.png", 48, 32, CHIFFRES);
        feuille("statut/inventaire.png", 48, 102, INVENTAIRE);
        feuille("statut/objets.png", 162, 16, EQUIPEMENT);
        feuille("objet/objets.png", 224, 85, OBJETS);
        feuille("menu/bord.png", 112, 48, BORD);
        feuille("menu/coeur.png", 80, 16, COEUR);
        feuille("arlen/arlen1.png", 416, 216, CORPS, 2);
        feuille("arlen/objets.png", 128, 116, OBJETS_HEROS);
        feuille("arlen/bouclier1.png", 24, 10, BOUCLIER);
    }
    void efface() { fillSurface(ecran.get(), {1, 2, 3}); }
    Source a(int x, int y) { return sourceA(ecran.get(), x, y); }
    // The leading :: is needed, as this member hides the free function of the same name.
    bool montre(int x, int y, int w, int h, int feuille) {
        return ::montre(ecran.get(), x, y, w, h, feuille);
    }
};

#endif
