#ifndef BRENMOOR_TIRS_H
#define BRENMOOR_TIRS_H

#include "BrenmoorJeu.h"
#include "FakeClock.h"
#include "Projectile.h"
#include "Snipe.h"

#include <gtest/gtest.h>

// A new game in zone 29's first room, (0, 0) to (320, 240), free floor, the
// hero out of the way; shots and projectiles stepped one list pass at a time.
class TirsTest : public ::testing::Test {
  protected:
    JeuWorld w;

    void SetUp() override {
        w.ecrans(29, 1, 3);
        w.nouvellePartie();
        ASSERT_EQ(w.region(), (JeuWorld::Rect{0, 0, 320, 240}));
        w.heros()->setX(16);
        w.heros()->setY(200);
    }
    // Walk code on every quarter of the pixel box.
    void codes(int x, int y, int wd, int ht, int code) {
        for (int i = x / 8; i <= (x + wd - 1) / 8; i++)
            for (int j = y / 8; j <= (y + ht - 1) / 8; j++)
                w.monde()->setMurs(i, j, code);
    }
    Projectile* lance(int kind, Direction d, int x, int y, int v) {
        w.jeu.ajouteProjectile(kind, d, x, y, v);
        return static_cast<Projectile*>(w.jeu.getProjectile()->getLast());
    }
    Snipe* tire(int kind, double x, double y, double dx, double dy) {
        w.jeu.ajouteSnipe(kind, x, y, dx, dy);
        return static_cast<Snipe*>(w.jeu.getSnipe()->getLast());
    }
    // One pass of the lists, ms after the previous one.
    void passe(Uint32 ms = 0) {
        fakeClock().advance(ms);
        w.jeu.getSnipe()->draw(w.ecran);
        w.jeu.getProjectile()->draw(w.ecran);
    }
    template <class T> static int compte(T* head) {
        int n = 0;
        for (T* p = head->getSuivant(); p; p = p->getSuivant())
            n++;
        return n;
    }
    template <class T> static bool present(T* head, T* a) {
        for (T* p = head->getSuivant(); p; p = p->getSuivant())
            if (p == a) return true;
        return false;
    }
};

#endif
