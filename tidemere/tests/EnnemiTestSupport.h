#ifndef ENNEMI_TEST_SUPPORT_H
#define ENNEMI_TEST_SUPPORT_H

// A room of zone 79 with a small sheet for every enemy kind.

#include "Ennemi.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"

#include <string>

class Ennemis : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        // Small sheets for every kind, so no kind falls back on a blank picture.
        dir.write("data/images/ennemi/.keep", std::string());
        for (int k = 1; k <= Ennemi::NB_KINDS; k++)
            writeBmp((dir.path() + "/data/images/ennemi/ennemi" + std::to_string(k) + ".png").c_str(),
                     64, 64, {static_cast<uint8_t>(k), 80, 40});
        demarre();
        jeu->setText(false);
        place(100, 100);
    }
    Ennemi* ajoute(int kind, int x = 100, int y = 60) {
        jeu->ajouteEnnemi(kind, x, y, true);
        return static_cast<Ennemi*>(jeu->getEnnemi()->getLast());
    }
    void heros(int x, int y) {
        joueur()->setX(x);
        joueur()->setY(y);
    }
    // One animation step of the list: the clock passes the enemy's period.
    void pas(Ennemi* e) {
        fakeClock().advance(static_cast<uint32_t>(e->getVanim()) + 1);
        jeu->getEnnemi()->draw(ecran.get());
    }
};

#endif
