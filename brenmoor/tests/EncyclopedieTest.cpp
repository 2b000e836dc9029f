// The monster book: its six pages of 62 kinds, the search for a page that
// holds a beaten kind (it ends, with every page empty too), and the frames.
#include "ActeursFixture.h"
#include "Encyclopedie.h"
#include "EncyclopedieTables.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

const Rgb kFond{30, 30, 30}, kCadre{90, 10, 90};

// A frame sheet whose backdrop and banner tiles (the rows above 48) are one
// colour and the frame tiles another.
void feuilleCadres() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 48, 96, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, kFond.r, kFond.g, kFond.b));
    SDL_Rect bas{0, 48, 48, 48};
    SDL_FillRect(s, &bas, SDL_MapRGB(s->format, kCadre.r, kCadre.g, kCadre.b));
    SDL_SaveBMP(s, "data/images/logos/cadres.png");
    SDL_FreeSurface(s);
}

struct LivreWorld : ActeursWorld {
    Encyclopedie* livre;
    LivreWorld() {
        std::filesystem::create_directories("data/images/logos");
        feuilleCadres();
        livre = new Encyclopedie(&jeu);
    }
    ~LivreWorld() { delete livre; }
    void battus(std::initializer_list<int> kinds) {
        for (int k : kinds)
            heros()->setEnnemi(k);
    }
};

} // namespace

TEST(Encyclopedie, SixPagesHoldTheSixtyTwoCountedKindsOnce) {
    const int attendus[Encyclopedie::NB_PAGES] = {15, 15, 14, 7, 9, 2};
    int parPage[Encyclopedie::NB_PAGES] = {};
    std::set<int> kinds;
    for (const CadreEncyclo& c : tablesEncyclopedie().cadres) {
        ASSERT_GE(c.page, 0);
        ASSERT_LT(c.page, Encyclopedie::NB_PAGES);
        parPage[c.page]++;
        EXPECT_TRUE(kinds.insert(c.kind).second) << c.kind;
        EXPECT_GE(c.kind, 1);
        EXPECT_LE(c.kind, 76);
        EXPECT_LE(c.x + c.w, 320) << c.kind;
        EXPECT_LE(c.y + c.h, 240) << c.kind;
    }
    for (int p = 0; p < Encyclopedie::NB_PAGES; p++)
        EXPECT_EQ(parPage[p], attendus[p]) << p;
    EXPECT_EQ(kinds.size(), 62u);
}

TEST(Encyclopedie, TurningSkipsThePagesWithNothingBeaten) {
    struct Cas {
        std::initializer_list<int> battus;
        int depart;      // setPage
        int apresSet;    // the page it shows then
        int droite;      // after moveR from there
        int gauche;      // after moveL from apresSet
    } cas[] = {
        {{4, 63}, 0, 0, 4, 4},  // pages 0 and 4: they wrap both ways
        {{26}, 0, 1, 1, 1},     // kind 26 alone makes page 1 the only one
        {{74}, 0, 5, 5, 5},
        {{4, 26, 11, 57, 63, 73}, 3, 3, 4, 2},
        {{27, 73}, 2, 5, 0, 0},
    };
    for (const Cas& c : cas) {
        LivreWorld w;
        w.battus(c.battus);
        w.livre->setPage(c.depart);
        EXPECT_EQ(w.livre->getPage(), c.apresSet) << c.depart;
        EXPECT_FALSE(w.livre->isVide());
        w.livre->moveR();
        EXPECT_EQ(w.livre->getPage(), c.droite) << c.depart;
        w.livre->setPage(c.depart);
        w.livre->moveL();
        EXPECT_EQ(w.livre->getPage(), c.gauche) << c.depart;
    }
}

TEST(Encyclopedie, WithNothingBeatenTheSearchEndsWhereItStood) {
    LivreWorld w;
    w.livre->setPage(0);
    EXPECT_EQ(w.livre->getPage(), 0);
    EXPECT_TRUE(w.livre->isVide());
    w.livre->moveR();
    EXPECT_EQ(w.livre->getPage(), 0);
    w.livre->moveL();
    EXPECT_EQ(w.livre->getPage(), 0);
    // A page outside the book is empty, beaten kinds or not.
    w.battus({4});
    w.livre->setPage(9);
    EXPECT_EQ(w.livre->getPage(), 0) << "the first page that is not empty";
}

TEST(Encyclopedie, APageShowsEveryFrameBeatenOrNot) {
    LivreWorld w;
    w.battus({4});
    w.livre->setPage(0);
    w.livre->init();
    SurfacePtr ecran = makeScreen();
    w.livre->draw(ecran.get());
    // Beaten (kind 4) or not (kind 27, kind 14's wider frame), each is framed.
    struct Point {
        int x, y;
    };
    for (const Point p : {Point{152, 8}, Point{183, 39}, Point{16, 48}, Point{63, 95},
                          Point{307, 223}})
        EXPECT_EQ(pixelAt(ecran.get(), p.x, p.y), kCadre) << p.x << "," << p.y;
    EXPECT_EQ(pixelAt(ecran.get(), 72, 100), kFond) << "between the frames";
    EXPECT_FALSE(w.jeu.getStop()) << "the game runs again once the page is composed";
}
