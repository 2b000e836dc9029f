/*
 * Sets up a game for drawing tests in which a pixel on the screen can be traced back to its place
 * in a sheet. The sheets are written first, then the game is built, then the hero, menu and status
 * bar are made and handed to it. A test clears the screen, draws, and reads pixels back through
 * a().
 */
#ifndef BRENMOOR_FEUILLES_H
#define BRENMOOR_FEUILLES_H

#include "BrenmoorWorld.h"
#include "FeuillesCodees.h"
#include "Joueur.h"
#include "Menu.h"
#include "Statut.h"

#include <memory>

// A game whose pause menu, status bar and hero draw from sheets coded by
// place, onto a 320 by 240 screen.
struct BrenmoorFeuilles : BrenmoorWorld {
    // feuilles is static because the base constructor is given it before the members of this
    // struct exist.
    BrenmoorFeuilles() : BrenmoorWorld(false, &feuilles) {
        joueur.reset(new Joueur(&jeu, 1));
        jeu.setJoueur(joueur.get());
        menu.reset(new Menu(&jeu));
        statut.reset(new Statut(&jeu));
        jeu.setMenuStatut(menu.get(), statut.get());
    }
    // Before the game is built: it loads the objects sheet.
    static void feuilles(TempDataDir& dir) {
        auto feuille = [&](const char* chemin, int w, int h, uint8_t marque, int echelle = 1) {
            ecritFeuilleCodee(dir, std::string("brenmoor/data/images/") + chemin, w, h, marque,
                              echelle);
        };
        feuille("statut/statut.png", 222, 55, STATUT);
        feuille("statut/chiffres.png", 48, 32, CHIFFRES);
        feuille("statut/inventaire.png", 48, 119, INVENTAIRE);
        feuille("statut/objets.png", 178, 32, EQUIPEMENT);
        feuille("objet/objets.png", 256, 169, OBJETS);
        feuille("menu/bord.png", 112, 48, BORD);
        feuille("menu/coeur.png", 80, 16, COEUR);
        // The three bodies share one mark and size, so the mark alone does not tell which body was
        // drawn.
        for (const char* corps : {"arlen/arlen1.png", "arlen/arlen2.png", "arlen/vaelarlen.png"})
            feuille(corps, 416, 348, CORPS, 2);
        feuille("arlen/objets.png", 128, 160, OBJETS_HEROS);
        feuille("arlen/bouclier1.png", 24, 10, BOUCLIER);
        feuille("ennemi/ennemi75.png", 64, 32, SCENE);
    }
    // The game outlives these members, so it must let go of them before they are freed.
    ~BrenmoorFeuilles() {
        jeu.setMenuStatut(nullptr, nullptr);
        jeu.setJoueur(nullptr);
    }
    void efface() { fillSurface(ecran.get(), {1, 2, 3}); }
    Source a(int x, int y) { return sourceA(ecran.get(), x, y); }

    std::unique_ptr<Joueur> joueur;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<Statut> statut;
    SurfacePtr ecran = makeScreen(320, 240);
};

#endif
