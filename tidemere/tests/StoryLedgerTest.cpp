// The story ledger: a new game played to its end, step by step, through the
// game's own talk, read, walk and dialogue code, on the generated maps.
#include "FakeClock.h"
#include "Joueur.h"
#include "KeyboardTestWorld.h"
#include "Monde.h"
#include "Pnj.h"
#include "TestSurface.h"
#include "ZoneRect.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

// How the hero starts a step.
enum Geste {
    PARLE,  // talks to the character whose text is cible
    LIT,    // reads or opens what lies at pixel (x, y): a chest, a sign
    MARCHE, // steps on (x, y)
    ENTRE,  // comes into the zone at (x, y); the place opens its text itself
};

struct Partie;
using Action = void (*)(Partie&);

struct Etape {
    const char* nom;
    int zone, x, y; // where the hero enters, then stands for LIT and MARCHE
    Geste geste;
    int cible;      // PARLE: the character's text
    int choix;      // the option highlighted when the dialogue ends, 0 for none
    int texte;      // the last text closed, 0 when not checked
    int avancement; // the progress afterwards
    Action prepare = nullptr; // what the step needs that the zone does not hold yet
    Action verifie = nullptr; // items, flags and, after a reload, the map
};

// The objects main owns, the generated maps, a new game in slot 1.
struct Partie {
    KeyboardWorld world;
    Jeu& jeu = world.jeu;
    SurfacePtr ecran = makeScreen();
    int dernier = 0; // the id of the last text closed

    Partie() {
        namespace fs = std::filesystem;
        fs::create_directory_symlink(fs::path(TIDEMERE_RUN_DATA) / "map",
                                     fs::path(world.dir.path()) / "data" / "map");
        jeu.init(1);
        world.keyboard->setMode(0);
    }
    Joueur& h() { return *jeu.getJoueur(); }
    Monde& m() { return *jeu.getMonde(); }
    int sol(int cx, int cy) { return m().motifValue(cx * 16, cy * 16); }
    int mode() { return world.keyboard->getMode(); }

    void touche(std::initializer_list<SDLKey> ks) {
        Uint8 k[Keyboard::NB_KEYS] = {};
        for (SDLKey s : ks)
            k[s] = 1;
        world.keyboard->pollKeys(k);
        Uint8 rien[Keyboard::NB_KEYS] = {};
        world.keyboard->pollKeys(rien);
    }
    bool enRoute() { return jeu.getTransition() || m().isChangeTemps(); }
    void frame() {
        fakeClock().advance(20);
        jeu.draw(ecran.get());
    }
    // A full load of the zone, as a door from elsewhere would do it.
    void entre(int zone, int x, int y, int dir = -1) {
        jeu.setZone(zone == 1 ? 2 : 1);
        jeu.setNewZone(zone);
        jeu.setNewX(x);
        jeu.setNewY(y);
        jeu.setNewDir(dir);
        jeu.finZone();
        for (int n = 0; n < 400 && enRoute(); n++)
            frame();
    }
    Pnj* pnj(int message) {
        for (Pnj* p = jeu.getPnj()->getSuivant(); p; p = p->getSuivant())
            if (p->getMessage() == message && p->getVie() > 0) return p;
        return nullptr;
    }
    // The hero below the point, facing up, presses the read key.
    void litEn(int x, int y) {
        h().setX(x - 8);
        h().setY(y - 3);
        h().setDirection(N);
        touche({SDLK_SPACE});
    }
    bool parle(int message) {
        Pnj* p = pnj(message);
        if (!p) return false;
        const SDL_Rect* b = p->getZoneBase()->getZone();
        litEn(p->getX() + b->x + b->w / 2, p->getY() + b->y + b->h / 2);
        return true;
    }
    // Pages through with RETURN; on the last page of a choice, moves to the
    // option wanted first.
    void ferme(int choix) {
        for (int n = 0; n < 600 && (jeu.getText() || enRoute()); n++) {
            if (enRoute()) {
                frame();
                continue;
            }
            Texte* t = jeu.getTexte();
            if (t->isFinished() && !t->hasNext() && choix && t->getId() != choix)
                for (SDLKey k : {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP})
                    for (int i = 0; i < 10 && t->getId() != choix; i++)
                        touche({k});
            if (t->isFinished() && !t->hasNext()) dernier = t->getId();
            touche({SDLK_RETURN});
        }
        for (int n = 0; n < 400 && enRoute(); n++)
            frame();
    }
};

// Characters and cells the zones do not place yet; each says why.
void princesse(Partie& p) { // the princess's room of zone 57
    p.jeu.ajoutePnj(15, p.h().getX(), p.h().getY() - 32, 1016, S);
}

const Etape ETAPES[] = {
    {"the servant's greeting", 16, 288, 240, PARLE, 40, 0, 44, 1},
};

TEST(StoryLedger, ANewGamePlayedToTheEnd) {
    Partie p;
    ASSERT_EQ(p.jeu.getZone(), 79);
    ASSERT_EQ(p.h().getAvancement(), 0);
    int avant = 0;
    for (const Etape& e : ETAPES) {
        SCOPED_TRACE(e.nom);
        p.entre(e.zone, e.x, e.y);
        if (e.geste != ENTRE) p.ferme(0); // the zone's own greeting, if any
        if (e.prepare) e.prepare(p);
        switch (e.geste) {
        case PARLE:
            ASSERT_TRUE(p.parle(e.cible)) << "nobody says " << e.cible;
            break;
        case LIT:
            p.litEn(e.x, e.y);
            break;
        case MARCHE:
            p.h().setX(e.x);
            p.h().setY(e.y);
            p.jeu.testFin();
            break;
        case ENTRE:
            break;
        }
        ASSERT_TRUE(p.jeu.getText() || p.enRoute()) << "nothing happens";
        p.ferme(e.choix);
        if (e.texte) {
            EXPECT_EQ(p.dernier, e.texte);
        }
        EXPECT_EQ(p.h().getAvancement(), e.avancement);
        ASSERT_GE(p.h().getAvancement(), avant) << "the progress dropped";
        avant = p.h().getAvancement();
        if (e.verifie) e.verifie(p);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

} // namespace
