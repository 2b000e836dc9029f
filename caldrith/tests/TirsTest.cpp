#include "Ennemi.h"
#include "HerosFixture.h"
#include "Projectile.h"
#include "Snipe.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const int BUISSON = 26, BUISSON_COUPE = 29;

// The projectiles and shots of the zone, a frame of 20 ms later.
void vole(Heros& h, int frames = 1, int ms = 20) {
    for (int i = 0; i < frames; i++) {
        fakeClock().advance(ms);
        h.jeu.getSnipe()->draw(h.ecran);
        h.jeu.getProjectile()->draw(h.ecran);
    }
}

Projectile* premier(Heros& h) {
    return h.jeu.getProjectile()->getSuivant();
}

Snipe* premierTir(Heros& h) {
    return h.jeu.getSnipe()->getSuivant();
}

// Still in flight: an ended one is unchained at the next frame's walk.
template <class T> bool vivant(T* t) {
    return t && t->getVie() > 0;
}

void vie(Heros& h, int n) {
    h.heros()->setVieMax(n);
    h.heros()->setVie(n);
}

} // namespace

TEST(Tirs, EveryProjectileTypeTakesItsSizeBoxStepsAndRange) {
    Heros h;
    struct Cas {
        int type, w, h;
        SDL_Rect haut, droite; // box flying up, flying right
        int animMax, periode, porteeHaut, porteeDroite;
    };
    const Cas cas[] = {
        {1, 16, 16, {4, 0, 7, 16}, {0, 4, 16, 7}, 0, 120, 0, 0},
        {2, 16, 16, {4, 0, 7, 16}, {0, 4, 16, 7}, 0, 120, 0, 0},
        {3, 12, 12, {0, 0, 12, 8}, {0, 0, 8, 12}, 0, 120, 208, 208},
        {4, 16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, 30, 120, 0, 0},
        {5, 17, 17, {0, 0, 17, 17}, {0, 0, 17, 17}, 0, 120, 0, 0},
        {6, 17, 17, {0, 0, 17, 17}, {0, 0, 17, 17}, 0, 120, 0, 0},
        {7, 16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, 5, 120, 0, 0},
        {8, 16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, 3, 40, 0, 0},
        {9, 27, 43, {0, 0, 27, 43}, {0, 0, 27, 43}, 6, 120, 0, 0},
        {12, 27, 43, {0, 0, 27, 43}, {0, 0, 27, 43}, 6, 120, 0, 0},
        {15, 28, 28, {0, 0, 28, 28}, {0, 0, 28, 28}, 6, 60, 0, 0},
        {16, 28, 28, {0, 0, 28, 28}, {0, 0, 28, 28}, 3, 60, 0, 0},
        {21, 16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, 0, 120, 56, 64},
        {26, 16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, 0, 120, 56, 64},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Projectile haut(&h.jeu, c.type, N, 0, 0, 4), droite(&h.jeu, c.type, E, 0, 0, 4);
        EXPECT_TRUE(haut.hasImage());
        EXPECT_EQ(haut.getW(), c.w);
        EXPECT_EQ(haut.getH(), c.h);
        for (auto [p, b] : {std::pair{&haut, c.haut}, std::pair{&droite, c.droite}}) {
            const SDL_Rect z = p->getZone();
            EXPECT_EQ(z.x, b.x);
            EXPECT_EQ(z.y, b.y);
            EXPECT_EQ(z.w, b.w);
            EXPECT_EQ(z.h, b.h);
        }
        EXPECT_EQ(haut.getAnimMax(), c.animMax);
        EXPECT_EQ(haut.getAnimPeriod(), c.periode);
        EXPECT_EQ(haut.getPorteeMax(), c.porteeHaut);
        EXPECT_EQ(droite.getPorteeMax(), c.porteeDroite);
        EXPECT_EQ(haut.getAller(), 1);
        EXPECT_EQ(haut.getPortee(), 0);
    }
    // Thrown down without speed, an object breaks where it lies.
    Projectile pose(&h.jeu, 23, S, 0, 0, 0);
    EXPECT_EQ(pose.getAnim(), 1);
    EXPECT_EQ(pose.getAnimMax(), 4);
    EXPECT_EQ(h.dernierSon(), 36);
}

TEST(Tirs, EveryShotKindTakesItsBoxForceDamageAndReturn) {
    Heros h;
    struct Cas {
        int kind, wV, hV, wH, hH, force, degat, animMax;
        bool renvoyable;
    };
    const Cas cas[] = {
        {1, 7, 7, 7, 7, 2, 4, 0, true},       {2, 7, 16, 16, 7, 4, 4, 1, false},
        {3, 16, 8, 8, 16, 4, 12, 1, true},    {4, 8, 13, 8, 13, 2, 6, 0, false},
        {5, 16, 16, 16, 16, 2, 12, 1, true},  {6, 83, 148, 83, 148, 6, 12, 4, false},
        {7, 22, 22, 22, 22, 0, 13, 1, false}, {8, 7, 7, 7, 7, 0, 15, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind);
        Snipe v(&h.jeu, c.kind, 100, 100, 0, 4), o(&h.jeu, c.kind, 100, 100, -4, 0);
        EXPECT_TRUE(v.hasImage());
        EXPECT_EQ(v.getW(), c.wV);
        EXPECT_EQ(v.getH(), c.hV);
        EXPECT_EQ(o.getW(), c.wH);
        EXPECT_EQ(o.getH(), c.hH);
        EXPECT_EQ(v.getForce(), c.force);
        EXPECT_EQ(v.getDegat(), c.degat);
        EXPECT_EQ(v.getAnimMax(), c.animMax);
        EXPECT_EQ(v.isRenvoyable(), c.renvoyable);
    }
    // The falling kind ignores the speed it is given.
    Snipe chute(&h.jeu, 6, 100, 100, 3, 4);
    EXPECT_EQ(chute.getDx(), 0);
    EXPECT_EQ(chute.getDy(), 0);
}

// Types and kinds with no row are inert: nothing loaded, drawn or struck, and
// their chains are walked to the end and cleared.
TEST(Tirs, TypesAndKindsWithoutARowAreInert) {
    Heros h;
    for (int t : {-1, 13, 14, 17, 18, 19, 20, 27, 1000}) {
        Projectile p(&h.jeu, t, E, 100, 100, 4);
        EXPECT_FALSE(p.hasImage()) << t;
        EXPECT_EQ(p.getW(), 0) << t;
        h.jeu.ajouteProjectile(t, E, 100, 100, 4);
    }
    for (int k : {-3, 0, 9, 12, 500}) {
        Snipe s(&h.jeu, k, 100, 100, 1, 1);
        EXPECT_FALSE(s.hasImage()) << k;
        h.jeu.ajouteSnipe(k, 100, 100, 1, 1);
    }
    const int vie = h.heros()->getVie();
    vole(h, 10);
    EXPECT_EQ(h.heros()->getVie(), vie);
    EXPECT_FALSE(h.jeu.renvoieProj(100, 100, N));
}

TEST(Tirs, AnArrowFliesStopsAtTheWallSticksAndVanishes) {
    Heros h;
    h.monde()->setValeur(240, 160, 0, -1, 0, 0); // the home's chest out of the way
    for (int y = 0; y < 480; y += 16)
        h.cellule(256, y, 1);
    h.place(100, 300);
    h.jeu.ajouteProjectile(1, E, 172, 160, 8);
    Projectile* f = premier(h);
    vole(h);
    EXPECT_EQ(f->getX(), 180);
    vole(h, 20);
    // Its tip (11 pixels in) stops short of the wall's first pixel.
    EXPECT_EQ(f->getX(), 244);
    EXPECT_EQ(f->getAnim() >= 1, true);
    EXPECT_EQ(f->getAnimMax(), 5);
    // The stuck animation runs its five steps, then the arrow goes.
    for (int i = 0; i < 10 && premier(h); i++)
        vole(h, 1, 121);
    EXPECT_EQ(premier(h), nullptr);
}

TEST(Tirs, AShotRisenOverALedgeStrikesNothing) {
    Heros h;
    h.monde()->setValeur(192, 160, BUISSON, -1, 0, 0);
    // Rising over a ledge (code 6 raises a flight to the right).
    h.cellule(176, 160, 5);
    h.place(100, 300);
    h.jeu.ajouteProjectile(6, E, 150, 152, 8); // the ice rod's shot cuts bushes at level 0
    vole(h, 6);
    EXPECT_EQ(h.monde()->motifValue(192, 160), BUISSON);
    ASSERT_NE(premier(h), nullptr);
    EXPECT_GT(premier(h)->getNiveau(), 0);
}

TEST(Tirs, ABombBlowsUpAfterThirtyStepsAndHurtsTheHeroInItsBlast) {
    struct Cas {
        int hx, hy; // the hero
        bool touche;
    };
    const Cas cas[] = {{150, 150, true}, {150, 250, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.hy);
        Heros h;
        h.monde()->setValeur(176, 176, BUISSON, -1, 0, 0);
        h.place(c.hx, c.hy);
        vie(h, 12);
        h.jeu.ajouteProjectile(4, S, 160, 168, 0);
        Projectile* b = premier(h);
        vole(h, 29, 121);
        EXPECT_EQ(b->getW(), 16);
        EXPECT_EQ(h.heros()->getVie(), 12);
        vole(h, 1, 121);
        EXPECT_EQ(b->getAnim(), 30);
        EXPECT_EQ(b->getW(), 32);
        EXPECT_EQ(b->getX(), 152);
        EXPECT_EQ(b->getY(), 160);
        vole(h);
        // Its blast cuts the bush under it, whoever stands by.
        EXPECT_EQ(h.monde()->motifValue(176, 176), BUISSON_COUPE);
        vole(h, 1, 121);
        EXPECT_FALSE(vivant(premier(h)));
        EXPECT_EQ(h.heros()->getVie() < 12, c.touche);
    }
}

TEST(Tirs, OnlyTheTemperedSwordSendsBackTheKindsThatGoBackAndOnlyOnce) {
    for (int epee : {1, 2, 3, 4}) {
        for (int kind = 1; kind <= 8; kind++) {
            SCOPED_TRACE(epee * 10 + kind);
            Heros h;
            h.heros()->setEpee(epee);
            Snipe s(&h.jeu, kind, 100, 100, 2, 3);
            const bool attendu = epee >= 3 && (kind == 1 || kind == 3 || kind == 5 || kind == 8);
            EXPECT_EQ(s.renvoit(N), attendu);
            EXPECT_FALSE(s.renvoit(S));
            if (!attendu || kind == 6) continue;
            EXPECT_EQ(s.getDy(), -3);
            EXPECT_EQ(s.getDx(), 2);
        }
    }
    Heros h;
    h.heros()->setEpee(3);
    // Sideways, a shot flying straight down is turned onto the row.
    Snipe s(&h.jeu, 3, 100, 100, 0, 4);
    EXPECT_TRUE(s.renvoit(W));
    EXPECT_EQ(s.getDx(), -4);
    EXPECT_EQ(s.getDy(), 0);
    EXPECT_EQ(s.getW(), 8);
    EXPECT_EQ(s.getH(), 16);
}

TEST(Tirs, TheSwordSendsBackTheShotUnderItsPointWithSoundSeven) {
    Heros h;
    h.heros()->setEpee(3);
    h.jeu.ajouteSnipe(5, 200, 100, 0, 3);
    EXPECT_FALSE(h.jeu.testEpee(220, 100, 4, 4, 0, 1, N));
    EXPECT_FALSE(premierTir(h)->isRenvoye());
    EXPECT_TRUE(h.jeu.testEpee(198, 98, 4, 4, 0, 1, N));
    EXPECT_TRUE(premierTir(h)->isRenvoye());
    EXPECT_EQ(premierTir(h)->getDy(), -3);
    EXPECT_EQ(h.dernierSon(), 7);
}

// Once sent back a shot strikes with its own damage kind as a weapon: the
// burning kind 1 cuts a bush, the plain kinds 3 and 5 do not; one that was
// never sent back strikes nothing but the hero.
TEST(Tirs, ASentBackShotStrikesWithItsOwnKind) {
    struct Cas {
        int kind;
        bool renvoye, coupe;
    };
    const Cas cas[] = {{1, true, true}, {1, false, false}, {5, true, false}, {3, true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind * 10 + c.renvoye);
        Heros h;
        h.heros()->setEpee(3);
        h.place(100, 300);
        h.monde()->setValeur(200, 100, BUISSON, -1, 0, 0);
        h.jeu.ajouteSnipe(c.kind, 204, 104, 0, 0);
        if (c.renvoye) {
            ASSERT_TRUE(premierTir(h)->renvoit(N));
        }
        vole(h);
        EXPECT_EQ(h.monde()->motifValue(200, 100) == BUISSON_COUPE, c.coupe);
        EXPECT_EQ(vivant(premierTir(h)), !c.coupe);
    }
}

TEST(Tirs, AShotHurtsTheHeroByItsKind) {
    struct Cas {
        int kind, vie;     // life after the hit, from 20, with no defense (force x 2)
        bool lapin, reste; // a rabbit; the shot still there
    };
    const Cas cas[] = {{1, 16, false, false}, {4, 16, false, false}, {5, 16, false, false},
                       {8, 10, false, false}, {7, 20, true, false},  {6, 8, false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind);
        Heros h;
        h.place(160, 160);
        vie(h, 20);
        ASSERT_EQ(h.heros()->getDefense(), 0);
        // Kind 6 hangs below its point.
        h.jeu.ajouteSnipe(c.kind, 168, c.kind == 6 ? 150 : 176, 0, 0);
        vole(h);
        EXPECT_EQ(h.heros()->getVie(), c.vie);
        EXPECT_EQ(h.heros()->isLapin(), c.lapin);
        EXPECT_EQ(vivant(premierTir(h)), c.reste);
    }
    // Sent back, a shot still hurts the hero it crosses.
    Heros h;
    h.heros()->setEpee(3);
    vie(h, 20);
    h.jeu.ajouteSnipe(1, 168, 176, 0, 0);
    ASSERT_TRUE(premierTir(h)->renvoit(N));
    vole(h);
    EXPECT_EQ(h.heros()->getVie(), 16);
}

TEST(Tirs, HurtTheHeroLosesTheGrapple) {
    Heros h;
    h.place(100, 300);
    h.jeu.ajouteProjectile(3, N, 160, 200, 8);
    vole(h);
    ASSERT_NE(premier(h), nullptr);
    EXPECT_EQ(premier(h)->getY(), 192);
    h.heros()->setTypeAnim(19);
    vole(h);
    EXPECT_FALSE(vivant(premier(h)));
}

// The hero's bow and rods send their shot off from where he stands, and it flies.
TEST(Tirs, TheHerosBowAndRodsLaunchAShotThatFlies) {
    struct Cas {
        int objet, niveau, anim; // the item owned, and the animation that uses it
        int type, dx, dy;        // the shot and its start from the hero, facing right
    };
    const Cas cas[] = {
        {0, 2, 5, 1, 4, 7}, {0, 3, 5, 2, 4, 7}, {3, 1, 8, 5, 0, 8}, {4, 1, 9, 6, 0, 8}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Heros h;
        Joueur* j = h.heros();
        h.place(100, 100, E);
        j->trouveObjet(c.objet, c.niveau);
        j->setFleche(5);
        j->setMagie(32);
        j->setTypeAnim(c.anim);
        for (int i = 0; i < 20 && !premier(h); i++)
            h.pas();
        Projectile* p = premier(h);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getType(), c.type);
        EXPECT_EQ(p->getDirection(), E);
        EXPECT_EQ(p->getX(), 100 + c.dx);
        EXPECT_EQ(p->getY(), 100 + c.dy);
        vole(h);
        EXPECT_EQ(p->getX(), 108 + c.dx);
    }
}

// The lantern's flame, the bomb and the grapple start as the action begins,
// each from its own point beside the hero facing right, and cost what they cost.
TEST(Tirs, TheLanternTheBombAndTheGrappleStartWhereTheHeroStands) {
    struct Cas {
        int anim, type, dx, dy;
        int magie, bombes; // left afterwards, from 32 and 5
    };
    const Cas cas[] = {{10, 7, 16, 5, 30, 5}, {7, 4, 0, 8, 32, 4}, {6, 3, 2, 10, 32, 5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Heros h;
        Joueur* j = h.heros();
        h.place(100, 100, E);
        j->trouveObjet(2, 1);
        j->setBombe(5);
        j->setMagie(32);
        j->setTypeAnim(c.anim);
        Projectile* p = premier(h);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getType(), c.type);
        EXPECT_EQ(p->getDirection(), E);
        EXPECT_EQ(p->getX(), 100 + c.dx);
        EXPECT_EQ(p->getY(), 100 + c.dy);
        EXPECT_EQ(j->getMagie(), c.magie);
        EXPECT_EQ(j->getBombe(), c.bombes);
    }
}

TEST(Tirs, TheGrappleGripsAHookPointAndPullsTheHeroThere) {
    Heros h;
    for (int x = 0; x < 640; x += 16)
        h.cellule(x, 96, 11);
    h.place(100, 200, N);
    h.heros()->setTypeAnim(6);
    h.jeu.ajouteProjectile(3, N, 102, 214, 8);
    for (int i = 0; i < 20 && vivant(premier(h)); i++)
        vole(h);
    EXPECT_FALSE(vivant(premier(h)));
    // Pulled up below the hook point, standing.
    EXPECT_LT(h.heros()->getY(), 200);
    EXPECT_GE(h.heros()->getY(), 100);
    EXPECT_TRUE(h.heros()->verifZone());
    EXPECT_EQ(h.heros()->getTypeAnim(), 0);
}

// A turret that only its own shots sent back can hurt: the shot flying back
// into it strikes it as a weapon and ends there.
TEST(Tirs, AShotSentBackIntoATurretHurtsIt) {
    for (bool renvoye : {true, false}) {
        SCOPED_TRACE(renvoye);
        Heros h;
        h.heros()->setEpee(3);
        h.place(300, 300);
        h.jeu.ajouteEnnemi(16, 96, 96, true);
        Ennemi* tourelle = h.jeu.getEnnemi()->getSuivant();
        const int vie = tourelle->getVie();
        h.jeu.ajouteSnipe(3, 104, 112, 0, 0);
        if (renvoye) {
            ASSERT_TRUE(premierTir(h)->renvoit(N));
        }
        vole(h);
        EXPECT_EQ(tourelle->getVie() < vie, renvoye);
        EXPECT_EQ(vivant(premierTir(h)), !renvoye);
    }
}
