// The monster encyclopedia: its four pages of 46 kinds, the pages turning one
// by one round the book, its frames and title, and its mode in play.
#include "CaldrithWorld.h"

#include "Encyclopedie.h"
#include "EncyclopedieTables.h"
#include "Joueur.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

const Rgb kFond{20, 40, 60}, kCadre{200, 120, 0};

// The book over a frame sheet whose backdrop and title tiles (above row 48)
// are one colour and the frame tiles another, with a hero in play.
struct LivreMonstres : CaldrithWorld {
    std::unique_ptr<Encyclopedie> livre;
    LivreMonstres() : CaldrithWorld(false) {
        image("data/images/logos/cadres.png", 48, 96, kCadre.r, kCadre.g, kCadre.b);
        SDL_Surface* s = SDL_LoadBMP("data/images/logos/cadres.png");
        SDL_Rect haut{0, 0, 48, 48};
        SDL_FillRect(s, &haut, SDL_MapRGB(s->format, kFond.r, kFond.g, kFond.b));
        SDL_SaveBMP(s, "data/images/logos/cadres.png");
        SDL_FreeSurface(s);
        carte(21, 1, 1);
        livre.reset(new Encyclopedie(&jeu));
        keyboard.reset(new Keyboard(&jeu, nullptr, livre.get(), nullptr, 0));
        jeu.setKeyboard(keyboard.get());
        generique.reset(new Generique(&jeu));
        jeu.setGenerique(generique.get());
        jeu.init(1);
        jeu.setText(false);
    }
};

} // namespace

TEST(Encyclopedie, FourPagesHoldTheFortySixFramedKindsOnce) {
    const int attendus[Encyclopedie::NB_PAGES] = {15, 12, 10, 9};
    int parPage[Encyclopedie::NB_PAGES] = {};
    std::set<int> kinds, maitres;
    for (const CadreEncyclo& c : tablesEncyclopedie().cadres) {
        ASSERT_GE(c.page, 0);
        ASSERT_LT(c.page, Encyclopedie::NB_PAGES);
        parPage[c.page]++;
        EXPECT_TRUE(kinds.insert(c.kind).second) << c.kind;
        EXPECT_LE(c.x + c.w, 320) << c.kind;
        EXPECT_LE(c.y + c.h, 240) << c.kind;
        if (c.page == 3) maitres.insert(c.kind);
    }
    for (int p = 0; p < Encyclopedie::NB_PAGES; p++)
        EXPECT_EQ(parPage[p], attendus[p]) << p;
    std::set<int> sansCadre;
    for (int k = 1; k <= 52; k++)
        if (!kinds.count(k)) sansCadre.insert(k);
    EXPECT_EQ(sansCadre, (std::set<int>{17, 20, 36, 49, 51, 52}));
    // The last page: the masters of the nine dungeons.
    EXPECT_EQ(maitres, (std::set<int>{19, 24, 28, 31, 35, 40, 43, 45, 50}));
    EXPECT_EQ(tablesEncyclopedie().remplace, -1);
}

TEST(Encyclopedie, PagesTurnOneByOneRoundTheBookEmptyOrNot) {
    LivreMonstres w;
    struct Cas {
        int depuis, sens, vers;
    } const cas[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 0}, {0, -1, 3}, {2, -1, 1}};
    for (const Cas& c : cas) {
        w.livre->setPage(c.depuis);
        if (c.sens > 0)
            w.livre->moveR();
        else
            w.livre->moveL();
        EXPECT_EQ(w.livre->getPage(), c.vers) << c.depuis << " " << c.sens;
    }
    const int bornes[][2] = {{-5, 0}, {0, 0}, {3, 3}, {4, 3}, {99, 3}};
    for (const auto& b : bornes) {
        w.livre->setPage(b[0]);
        EXPECT_EQ(w.livre->getPage(), b[1]) << b[0];
    }
}

TEST(Encyclopedie, APageShowsItsTitleAndEveryFrameBeatenOrNot) {
    LivreMonstres w;
    w.jeu.getJoueur()->setEnnemi(4);
    w.jeu.getJoueur()->setEnnemi(19);
    for (int page : {0, 3}) {
        w.livre->setPage(page);
        w.livre->init();
        SurfacePtr ecran = makeScreen();
        w.livre->draw(ecran.get());
        for (const CadreEncyclo& c : tablesEncyclopedie().cadres) {
            if (c.page != page) continue;
            EXPECT_EQ(pixelAt(ecran.get(), c.x, c.y), kCadre) << c.kind;
            EXPECT_EQ(pixelAt(ecran.get(), c.x + c.w - 1, c.y + c.h - 1), kCadre) << c.kind;
        }
        // The backdrop round the frames, and the title's letters (white blocks).
        EXPECT_EQ(pixelAt(ecran.get(), 4, 236), kFond) << page;
        EXPECT_EQ(pixelAt(ecran.get(), 42, 19), (Rgb{255, 255, 255})) << page;
        EXPECT_FALSE(w.jeu.getStop()) << "the game runs again once the page is composed";
    }
}

// Each kind's sheet one colour: a beaten kind shows in the middle of its
// cell, an unbeaten one leaves the frame's inside bare.
TEST(Encyclopedie, ABeatenKindIsPosedInTheMiddleOfItsCell) {
    const struct {
        int kind, page, cx, cy; // the cell's centre
        bool battu;
        Rgb couleur;
    } cas[] = {
        {4, 0, 168, 24, true, {250, 0, 0}},   // a 16 by 17 kind in a 32 by 32 cell
        {7, 0, 224, 24, false, {0, 250, 0}},  // not beaten
        {19, 3, 56, 72, true, {0, 0, 120}},   // a master, 64 by 32 in 80 by 48
        {12, 0, 40, 72, false, {250, 0, 250}}, // not beaten
    };
    LivreMonstres w;
    for (const auto& c : cas) {
        LivreMonstres::image("data/images/ennemi/ennemi" + std::to_string(c.kind) + ".png", 128,
                             128, c.couleur.r, c.couleur.g, c.couleur.b);
        if (c.battu) w.jeu.getJoueur()->setEnnemi(c.kind);
    }
    for (const auto& c : cas) {
        w.livre->setPage(c.page);
        w.livre->init();
        SurfacePtr ecran = makeScreen();
        w.livre->draw(ecran.get());
        EXPECT_EQ(pixelAt(ecran.get(), c.cx, c.cy), c.battu ? c.couleur : kCadre) << c.kind;
    }
}

TEST(Encyclopedie, OpenedFromPlayOnceHeldTurnedAndClosed) {
    struct Cas {
        bool tenu, arrete;
        int vie;
        bool ouvre;
    } const cas[] = {
        {true, false, 6, true},
        {false, false, 6, false},
        {true, true, 6, false},
        {true, false, 0, false},
    };
    for (const Cas& c : cas) {
        LivreMonstres w;
        if (c.tenu) w.jeu.getJoueur()->trouveObjet(12, 1);
        w.jeu.getJoueur()->setVie(c.vie);
        w.jeu.setStop(c.arrete);
        w.livre->setPage(2);
        w.tenir({SDLK_SEMICOLON});
        EXPECT_EQ(w.clavier().getMode(), c.ouvre ? 13 : 0) << c.tenu << c.arrete << c.vie;
        if (!c.ouvre) continue;
        EXPECT_EQ(w.livre->getPage(), 0);
        w.tenir({});
        w.appui(SDLK_RIGHT);
        EXPECT_EQ(w.livre->getPage(), 1);
        w.appui(SDLK_LEFT);
        w.appui(SDLK_LEFT);
        EXPECT_EQ(w.livre->getPage(), 3);
        w.appui(SDLK_RETURN);
        EXPECT_EQ(w.clavier().getMode(), 0);
        // Held down, the key opens the book once.
        w.tenir({SDLK_m});
        EXPECT_EQ(w.clavier().getMode(), 13);
        w.tenir({SDLK_m, SDLK_RETURN});
        w.tenir({SDLK_m});
        EXPECT_EQ(w.clavier().getMode(), 0);
    }
}
