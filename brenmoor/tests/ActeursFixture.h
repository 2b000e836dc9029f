#ifndef BRENMOOR_ACTEURS_FIXTURE_H
#define BRENMOOR_ACTEURS_FIXTURE_H

#include "BrenmoorJeu.h"
#include "Caisse.h"
#include "Objet.h"
#include "Pnj.h"

// A new game in cave 29's first screen (0, 0, 320, 240) of free floor, with
// the hero put out of the way; the actors the tests add follow the heads.
struct ActeursWorld : JeuWorld {
    explicit ActeursWorld(int zone = 29, int cols = 1, int rows = 3) {
        ecrans(29, 1, 3);
        if (zone != 29) ecrans(zone, cols, rows);
        nouvellePartie();
        if (zone != 29) va(zone, 152, 72);
        heros()->setX(296);
        heros()->setY(200);
    }
    // A 16 by 16 cell with that walk code.
    void code(int x, int y, int c) { monde()->setValeur(x, y, 0, c); }

    Pnj* pnj(int kind, int x, int y, int message = 0) {
        jeu.ajoutePnj(kind, x, y, message);
        return static_cast<Pnj*>(jeu.getPnj()->getLast());
    }
    Objet* objet(int kind, int x = 100, int y = 100, int index = 0, int persistant = 0) {
        jeu.ajouteObjet(kind, x, y, index, persistant);
        return static_cast<Objet*>(jeu.getObjets()->getLast());
    }
    Caisse* caisse(int x, int y, int type = 1) {
        jeu.ajouteCaisse(type, x, y);
        return static_cast<Caisse*>(jeu.getCaisses()->getLast());
    }
    int son() { return audio.getDernierSon(); }
};

#endif
