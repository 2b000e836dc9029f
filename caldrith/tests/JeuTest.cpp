// The game object: the start of play, the zone kinds, the lists, the second
// step of a zone change and what the hero reads in front of him.
#include "CaldrithWorld.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Texte.h"

#include <gtest/gtest.h>

TEST(Jeu, ANewGameStartsAtHomeWithTheFirstHint) {
    CaldrithWorld w;
    w.carte(21, 1, 1);
    EXPECT_EQ(w.jeu.getZone(), 21);
    w.jeu.init(1);
    ASSERT_NE(w.jeu.getJoueur(), nullptr);
    ASSERT_NE(w.jeu.getMonde(), nullptr);
    EXPECT_EQ(w.jeu.getZone(), 21);
    EXPECT_FALSE(w.jeu.getJoueur()->getLoader());
    EXPECT_EQ(w.jeu.getJoueur()->getX(), 86);
    EXPECT_EQ(w.jeu.getJoueur()->getY(), 24);
    EXPECT_EQ(w.jeu.getMonde()->getLargeur(), 320);
    EXPECT_EQ(w.jeu.getMonde()->regionValue(2), 320);
    EXPECT_FALSE(w.jeu.getText()); // home is no dungeon: no name opens
    // What the mode machine opens after a new game.
    w.jeu.ecrit(236);
    EXPECT_TRUE(w.jeu.getText());
    EXPECT_TRUE(w.jeu.getStop());
    EXPECT_EQ(w.jeu.getTexte()->getId(), 236);
    EXPECT_EQ(w.jeu.getTexte()->getTexteAffiche(), "HELP: Press SELECT and UP to consult help.");
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    w.jeu.draw(s);
    SDL_FreeSurface(s);
    EXPECT_EQ(w.jeu.getPhg(0), 0);
    EXPECT_EQ(w.jeu.getPhg(1), 0);
}

TEST(Jeu, ASavedGameStartsInItsDungeonWithItsName) {
    CaldrithWorld w;
    w.carte(15, 11, 5);
    {
        Joueur j(&w.jeu, 2);
        w.jeu.setZone(15);
        j.setXDep(792);
        j.setYDep(1160);
        ASSERT_TRUE(j.save());
    }
    w.jeu.init(2);
    EXPECT_EQ(w.jeu.getZone(), 15);
    EXPECT_EQ(w.jeu.getJoueur()->getX(), 792);
    EXPECT_EQ(w.jeu.getMonde()->regionValue(0), 640);
    EXPECT_EQ(w.jeu.getMonde()->regionValue(1), 720);
    EXPECT_TRUE(w.jeu.getText());
    EXPECT_EQ(w.jeu.getTexte()->getId(), 15 + 194);
}

TEST(Jeu, ZoneKinds) {
    CaldrithWorld w;
    struct Cas {
        int zone;
        bool dehors, donjon, grotte;
    } const cas[] = {
        {-3, true, false, false}, {0, true, false, false},   {1, true, false, false},
        {11, true, false, false}, {12, false, true, false},  {20, false, true, false},
        {21, false, false, false}, {22, false, false, true}, {27, false, false, true},
        {28, false, false, false}, {44, false, false, false},
    };
    for (const Cas& c : cas) {
        w.jeu.setZone(c.zone);
        EXPECT_EQ(w.jeu.isDehors(), c.dehors) << c.zone;
        EXPECT_EQ(w.jeu.isDonjon(), c.donjon) << c.zone;
        EXPECT_EQ(w.jeu.isGrotte(), c.grotte) << c.zone;
    }
}

TEST(Jeu, AddersAppendAndAZoneChangeEmptiesTheLists) {
    CaldrithWorld w;
    w.carte(21, 1, 1);
    w.carte(1, 3, 5);
    w.jeu.init(1);
    w.jeu.ajouteEnnemi(3, 10, 20, false);
    w.jeu.ajouteEnnemi(4, 30, 40, true);
    w.jeu.ajouteObjet(2, 5, 5, 0, 0);
    w.jeu.ajouteObjet(3, 6, 6, 0, 1);
    w.jeu.ajoutePnj(7, 50, 60, 12);
    Ennemi* e = static_cast<Ennemi*>(w.jeu.getEnnemi()->getSuivant());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getEnnId(), 3);
    EXPECT_EQ(e->getListId(), 1);
    ASSERT_NE(e->getSuivant(), nullptr);
    EXPECT_EQ(static_cast<Ennemi*>(e->getSuivant())->getEnnId(), 4);
    EXPECT_EQ(e->getSuivant()->getListId(), 2);
    // A room entry: actors back at their start, the pickups that do not stay gone.
    e->setX(99);
    w.jeu.replace();
    EXPECT_EQ(e->getX(), 10);
    Objet* o = static_cast<Objet*>(w.jeu.getObjets()->getSuivant());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getType(), 3);
    EXPECT_EQ(o->getSuivant(), nullptr);
    // Into another zone: every list starts empty.
    w.jeu.setNewZone(1);
    w.jeu.setNewX(472);
    w.jeu.setNewY(584);
    w.jeu.finZone();
    EXPECT_EQ(w.jeu.getZone(), 1);
    // The old zone's actors are gone: the lists hold only the new zone's own
    // (its 4 + 3 + 4 enemies, no character, the sword and four pieces of heart).
    int ennemis = 0, objets = 0;
    for (Listable* a = w.jeu.getEnnemi()->getSuivant(); a; a = a->getSuivant(), ennemis++) {
        const Ennemi* n = static_cast<Ennemi*>(a);
        EXPECT_FALSE((n->getX() == 10 && n->getY() == 20) || (n->getX() == 30 && n->getY() == 40));
    }
    for (Listable* a = w.jeu.getObjets()->getSuivant(); a; a = a->getSuivant(), objets++)
        EXPECT_FALSE(static_cast<Objet*>(a)->getX() == 6 && static_cast<Objet*>(a)->getY() == 6);
    EXPECT_EQ(ennemis, 11);
    EXPECT_EQ(w.jeu.getPnj()->getSuivant(), nullptr);
    EXPECT_EQ(objets, 5);
    EXPECT_EQ(w.jeu.getJoueur()->getX(), 472);
    EXPECT_EQ(w.jeu.getJoueur()->getXDep(), 472); // where he entered the zone
    EXPECT_EQ(w.jeu.getMonde()->regionValue(3), 1200);
}

// Facing after a zone change: up into a dungeon unless charging, kept into
// zone 20 from a room of top 0 (the old zone's room), right into zone 4 at
// its one landing.
TEST(Jeu, TheFacingOnArrival) {
    struct Cas {
        int depuis, x, y; // zone left, and the hero's place there
        int vers, nx, ny;
        bool charge;
        Direction attendu;
    } const cas[] = {
        {1, 100, 100, 12, 152, 1160, false, N},  {1, 100, 100, 12, 152, 1160, true, S},
        {9, 100, 300, 20, 792, 920, false, S},   {12, 100, 100, 20, 792, 920, false, S},
        {12, 100, 300, 20, 792, 920, false, N},  {14, 100, 1700, 4, 672, 72, false, E},
        {14, 100, 1700, 4, 432, 40, false, S},   {1, 100, 100, 21, 152, 200, false, S},
    };
    for (const Cas& c : cas) {
        CaldrithWorld w;
        w.carte(21, 1, 1);
        w.carte(c.depuis, 8, 8);
        w.carte(c.vers, 8, 8);
        w.jeu.init(1);
        Joueur* j = w.jeu.getJoueur();
        w.jeu.setZone(c.depuis);
        j->setX(c.x);
        j->setY(c.y);
        w.jeu.getMonde()->changeZone(c.depuis);
        j->setDirection(S);
        if (c.charge) {
            j->setEpee(1);
            j->chargeSpin();
        }
        w.jeu.setNewZone(c.vers);
        w.jeu.setNewX(c.nx);
        w.jeu.setNewY(c.ny);
        w.jeu.finZone();
        EXPECT_EQ(j->getDirection(), c.attendu) << c.depuis << " to " << c.vers;
        EXPECT_EQ(w.jeu.getText(), c.vers >= 12 && c.vers <= 20) << c.vers;
        if (w.jeu.getText()) {
            EXPECT_EQ(w.jeu.getTexte()->getId(), c.vers + 194);
        }
    }
}

TEST(Jeu, ReadingSignsChestsAndCharacters) {
    CaldrithWorld w;
    w.carte(21, 1, 1, 0,
            {{5, 1, 33, 1, 0, 236},    // a sign above the hero at (80, 24)
             {9, 1, 303, 1, 0, 21},    // a chest with item 21
             {13, 1, 303, 1, 0, 152}}); // the chest that stays shut
    w.jeu.init(1);
    Joueur* j = w.jeu.getJoueur();
    Monde* m = w.jeu.getMonde();
    auto lit = [&](int x, int y, Direction d) {
        w.jeu.setText(false);
        w.jeu.getTexte()->setTexte(0, 0, 0, 0, 0, false, false, 0);
        j->setX(x);
        j->setY(y);
        j->setDirection(d);
        w.jeu.lire();
        return w.jeu.getText() ? w.jeu.getTexte()->getId() : 0;
    };
    EXPECT_EQ(lit(80, 20, N), 236);
    EXPECT_EQ(lit(80, 20 - 29, S), 0); // a sign reads only facing up
    EXPECT_EQ(lit(144, 20, N), 21);
    EXPECT_EQ(m->motifValue(152, 23), 304);
    EXPECT_EQ(m->contenuValue(152, 23), 0);
    EXPECT_EQ(j->getTrouve(), 21);
    EXPECT_EQ(lit(144, 20, N), 0); // open now
    EXPECT_EQ(lit(208, 20, N), 152);
    EXPECT_EQ(m->motifValue(216, 23), 303);
    // A character whose box holds the point.
    w.jeu.ajoutePnj(1, 200, 100, 42);
    static_cast<Pnj*>(w.jeu.getPnj()->getSuivant())->getZoneBase()->getZone()->w = 16;
    static_cast<Pnj*>(w.jeu.getPnj()->getSuivant())->getZoneBase()->getZone()->h = 16;
    EXPECT_EQ(lit(192, 75, S), 42);
    EXPECT_EQ(lit(192, 40, S), 0);
    // A character whose life is 0 is gone: nothing is said.
    static_cast<Pnj*>(w.jeu.getPnj()->getSuivant())->setVie(0);
    EXPECT_EQ(lit(192, 75, S), 0);
}

TEST(Jeu, TheChestGameOpensEveryChestOfTheHouse) {
    for (int prix : {0, 3}) {
        CaldrithWorld w;
        w.carte(39, 1, 1, 0,
                {{4, 3, 303, 1, 0, prix}, {9, 6, 303, 1, 0, 0}, {14, 9, 303, 1, 0, 3}});
        w.carte(21, 1, 1);
        w.jeu.init(1);
        w.jeu.setZone(39);
        w.jeu.getMonde()->changeZone(39);
        // The chests' contents as this game stands, over what the zone put there.
        w.jeu.getMonde()->setContenu(4, 3, prix);
        w.jeu.getMonde()->setContenu(9, 6, 0);
        w.jeu.getMonde()->setContenu(14, 9, 3);
        w.jeu.ajoutePnj(2, 0, 0, 150);
        Joueur* j = w.jeu.getJoueur();
        j->setX(56);
        j->setY(48);
        j->setDirection(N);
        w.jeu.lire();
        Monde* m = w.jeu.getMonde();
        for (int x : {64, 144, 224})
            for (int y : {48, 96, 144})
                EXPECT_EQ(m->motifValue(x, y), 304) << x << "," << y;
        EXPECT_EQ(m->contenuValue(224, 144), 0);
        Pnj* gardien = static_cast<Pnj*>(w.jeu.getPnj()->getSuivant());
        EXPECT_EQ(gardien->getMessage(), prix == 0 ? 153 : 156);
        EXPECT_EQ(w.jeu.getTexte()->getId(), prix == 0 ? 157 : 3);
        EXPECT_EQ(j->getCoeur(37), prix == 3 ? 1 : 0);
    }
}

// The Escape menu's outcomes and the save question's: what is saved, and
// where the game goes next.
TEST(Jeu, SavingAndQuittingFromTheEscapeMenu) {
    struct Cas {
        int id;
        bool sauve;
        int resultat, mode, texte;
    } const cas[] = {
        {215, false, 0, 0, 0},
        {216, true, 0, 2, 0},
        {217, false, 0, 2, 0},
        {225, true, 1, 0, 227},
        {226, false, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        CaldrithWorld w;
        w.carte(21, 1, 1);
        w.carte(13, 6, 6);
        w.jeu.init(1);
        w.clavier().setMode(0);
        w.jeu.setZone(13);
        w.jeu.getJoueur()->setXDep(1112);
        w.jeu.getJoueur()->setYDep(1400);
        w.jeu.ajouteEnnemi(3, 10, 10, false);
        w.jeu.setText(false);
        EXPECT_EQ(w.jeu.finTexte(c.id), c.resultat) << c.id;
        EXPECT_EQ(w.dir.exists("data/save/cdr1.dat"), c.sauve) << c.id;
        EXPECT_EQ(w.clavier().getMode(), c.mode) << c.id;
        EXPECT_EQ(w.jeu.getEnnemi()->getSuivant() == nullptr, c.mode == 2) << c.id;
        EXPECT_EQ(w.jeu.getText() ? w.jeu.getTexte()->getId() : 0, c.texte) << c.id;
        if (!c.sauve) continue;
        // The next start of the slot resumes in the dungeon where it was saved.
        w.jeu.init(1);
        EXPECT_TRUE(w.jeu.getJoueur()->getLoader()) << c.id;
        EXPECT_EQ(w.jeu.getZone(), 13) << c.id;
        EXPECT_EQ(w.jeu.getJoueur()->getX(), 1112) << c.id;
        EXPECT_EQ(w.jeu.getJoueur()->getY(), 1400) << c.id;
    }
}
