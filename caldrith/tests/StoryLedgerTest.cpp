// The story ledger: a new game played to its end, step by step, through the
// game's own talk, read, walk and dialogue code, on the generated maps.
#include "CaldrithWorld.h"
#include "Ennemi.h"
#include "LedgerKit.h"
#include "Objet.h"
#include "Pnj.h"
#include "Programme.h"
#include "Statut.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How the hero starts a step.
enum Geste {
    PARLE,   // talks to the character whose text is cible
    LIT,     // opens the chest whose content is cible, the first from column x on
    ATTEND,  // waits, playing frames, until someone speaks (or the progress moves)
    MARCHE,  // steps on (cible, choix) through the exits' test
    RAMASSE, // picks up what lies at his feet
    COMBAT,  // the last blow to every living boss of the zone, or of kind cible
    ARRIVE,  // arrives in the zone at (x, y); nothing more
};

struct Partie;
using Action = void (*)(Partie&);

struct Etape {
    const char* nom;
    int zone, x, y; // where the hero enters (zone 0: stays)
    Geste geste;
    int cible;                // PARLE: the character's text; LIT: the chest's content
    int choix;                // the option highlighted when the dialogue ends, 0 for none
    int texte;                // the last text closed, 0 when not checked
    int avancement;           // the progress afterwards
    Action prepare = nullptr; // what the step needs that the story does not give on its way
    Action verifie = nullptr; // items, money, flags and, after a reload, the map
};

bool sansTransition(Monde&) {
    return false;
}

SDL_Surface* ecran() {
    static SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    return s;
}

// The objects main owns, the generated maps, a new game in slot 1.
struct Partie {
    CaldrithWorld world{false};
    Jeu& jeu = world.jeu;
    LedgerKit kit;
    std::vector<int> avant; // the map's cells before the step's gesture

    Partie() : kit(world.jeu, clavier(world), ecran(), sansTransition) {
        jeu.init(1);
        world.keyboard->setMode(0);
    }
    static Keyboard& clavier(CaldrithWorld& w) {
        fs::create_directories("data");
        fs::create_symlink(fs::path(CALDRITH_RUN_DIR) / "data" / "map", "data/map");
        w.build(0);
        return *w.keyboard;
    }
    Joueur& h() { return kit.h(); }
    Monde& m() { return kit.m(); }
    int mode() { return kit.mode(); }
    void frame() { kit.frame(); }

    // A full load of the zone, as a door from elsewhere would do it.
    void entre(int zone, int x, int y) {
        kit.entre(zone, x, y);
        // The enemies on the way are not the story: the hero arrives whole,
        // out of any pose a blow left him in.
        h().setVie(h().getVieMax());
        for (int n = 0; n < 100 && h().getTypeAnim() > kAnimMarche; n++)
            frame();
    }
    Pnj* pnj(int message) { return kit.pnj(message); }
    // From just below the character's box, the hero's own clear of it.
    bool parle(int message) {
        return kit.parle(message, true, [this] { ferme(0); });
    }
    // Every living boss of the zone, or those of kind `kind`.
    int combat(int kind) {
        return kit.combat(kind, false, 32, [this] { ferme(0); });
    }
    void ferme(int choix) {
        kit.ferme([choix](const Texte& t) { return !choix || t.getId() == choix; },
                  [] { return false; }, 11);
    }
};

// ---- what the steps check

int mot(const std::vector<unsigned char>& octets, size_t k) {
    return LedgerKit::mot(octets, k);
}
std::vector<unsigned char> slot(Partie& p) {
    return p.world.dir.read("data/save/cdr1.dat");
}

// A reload of the zone as a door from elsewhere would do it, the hero put
// back where he stood: every cell the step changed reads the same.
void revient(Partie& p) {
    const int x = p.h().getX(), y = p.h().getY();
    p.kit.revient(p.avant, [&p, x, y] {
        p.entre(p.jeu.getZone(), x, y);
        p.ferme(0);
    });
}
// The chief's briefing: he speaks of it again once told.
void briefe(Partie& p) {
    EXPECT_TRUE(p.pnj(145));
}
// The discount: the bow at 50 on the shelf, the dealer's thanks next; the
// shelf as it is after a reload.
void remise(Partie& p) {
    EXPECT_EQ(p.m().contenuValue(17 * 16, 4 * 16), 126);
    EXPECT_TRUE(p.pnj(131));
    revient(p);
    EXPECT_EQ(p.m().contenuValue(17 * 16, 4 * 16), 126);
}
// The rubies come from the grass and the pots on the way.
void rubis(Partie& p) {
    p.h().setRubis(60);
}
// The bow for 50, the purse as the question said, the shelf emptied.
void arc(Partie& p) {
    EXPECT_EQ(p.h().getRubis() + p.h().getBoostRubis(), 10);
    EXPECT_EQ(p.h().hasObjet(0), 2);
    EXPECT_EQ(p.m().contenuValue(17 * 16, 4 * 16), 0);
}
// The key, its chest's flag, the chest still open after a reload.
void cle(Partie& p) {
    EXPECT_EQ(p.h().getCle(0, 3), 1);
    EXPECT_TRUE(p.h().getCoffre(1, 0));
    revient(p);
}
// The map, the compass and the boss key of the first dungeon, each chest
// still open after a reload.
template <int K> void plan(Partie& p) {
    EXPECT_EQ(p.h().getCle(0, K), 1);
    revient(p);
}
void versObjet(Partie& p, int type) {
    p.kit.versObjet(p.jeu.getObjets(), type);
}
void versCristal(Partie& p) {
    versObjet(p, 11);
}
void versRelique(Partie& p) {
    versObjet(p, 14);
}
// The gauge is shown while the boss stands, and put away when it falls.
void sansJauge(Partie& p) {
    EXPECT_FALSE(p.jeu.getStatut()->getJauge());
}
// Each crystal saved by the question that follows it, in the zone it was won.
template <int I> void cristal(Partie& p) {
    EXPECT_TRUE(p.h().hasCristal(I));
    EXPECT_EQ(p.h().nbCristaux(), I + 1);
    // Each crystal is also a heart vessel: one heart more.
    EXPECT_EQ(p.h().getCoeur(I), 1);
    EXPECT_EQ(p.h().getVieMax(), 6 + 2 * (I + 1));
    const std::vector<unsigned char> s = slot(p);
    EXPECT_EQ(s.size(), 7072u);
    EXPECT_EQ(mot(s, 4), p.jeu.getZone());
    // A reload brings the boss back no more. (Its room's door opens as the
    // hero walks in, which a reload in place does not do: no cells compared.)
    p.entre(p.jeu.getZone(), p.h().getX(), p.h().getY());
    p.ferme(0);
    for (Ennemi* e = p.jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant())
        EXPECT_FALSE(e->isBoss() && e->getVie() > 0) << "kind " << e->getEnnId();
}

// The slot written by the last crystal's question, loaded as the menu would:
// the zone it was saved in, the story and what was found on the way.
void charge(Partie& p) {
    p.jeu.init(1);
    p.kit.attendArrivee();
    EXPECT_EQ(p.jeu.getZone(), 18);
    EXPECT_EQ(p.h().getAvancement(), 2);
    EXPECT_EQ(p.h().nbCristaux(), 7);
    EXPECT_EQ(p.h().getVieMax(), 20);
    EXPECT_EQ(p.h().hasObjet(0), 2);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(p.h().getCle(0, k), 1) << k;
    EXPECT_TRUE(p.h().getCoffre(1, 0));
}
// The book: the chest stays open after a reload.
void livre(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(9), 1);
    revient(p);
}
void passe(Partie& p) {
    EXPECT_TRUE(p.pnj(181));
}
void garde(Partie& p) {
    EXPECT_TRUE(p.pnj(39));
}
// The princess follows: she moves, with the follower's behaviour.
void suit(Partie& p) {
    Pnj* s = p.pnj(89);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->getImmo());
    EXPECT_EQ(s->getTypeIA(), 5);
}

// Close enough to talk she only faces the hero: he steps back down, with
// the arrow key, for her to follow.
void recule(Partie& p) {
    for (int n = 0; n < 24; n++)
        p.kit.marche({SDLK_DOWN}), p.h().setVie(p.h().getVieMax());
    p.kit.tient({});
}
// Pnj::suit: within 128 pixels of the hero the follower counts as close.
void pres(Partie& p) {
    Pnj* s = p.pnj(89);
    ASSERT_TRUE(s);
    EXPECT_LE(std::abs(s->getX() - p.h().getX()), 128);
    EXPECT_LE(std::abs(s->getY() - p.h().getY()), 128);
}
// On the plain she waits by the way down, and the way is still shut.
void escorte(Partie& p) {
    EXPECT_TRUE(p.pnj(90));
    EXPECT_NE(p.kit.sol(64, 20), 923);
}
void tenu(Partie& p) {
    EXPECT_TRUE(p.h().getImmo());
}
// Her walk ends by the passage: the hero free, she gone, the 2 x 2 block
// open. Nothing keeps those cells: a reload shows the map's own, and the
// way down is the zone's exit, whatever the cells show.
void passage(Partie& p) {
    EXPECT_FALSE(p.h().getImmo());
    EXPECT_FALSE(p.pnj(90));
    const int tuiles[4] = {923, 924, 925, 926};
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(p.kit.sol(64 + k % 2, 20 + k / 2), tuiles[k]) << k;
    // Gone, she says nothing where she stood.
    for (Pnj* q = p.jeu.getPnj()->getSuivant(); q; q = q->getSuivant()) {
        if (q->getMessage() != 90) continue;
        EXPECT_EQ(q->getVie(), 0);
        p.kit.parleA(*q, true, [&p] { p.ferme(0); });
        EXPECT_FALSE(p.jeu.getText());
    }
}
void versThornbrand(Partie& p) {
    versObjet(p, 12);
}
// The legendary sword comes with the last heart vessel.
void thornbrand(Partie& p) {
    EXPECT_EQ(p.h().getEpee(), 5);
    EXPECT_EQ(p.h().getCoeur(7), 1);
    EXPECT_EQ(p.h().getVieMax(), 22);
}
// Her healing is pending life for the hero's step to add.
void blesse(Partie& p) {
    p.h().setVie(2);
}
void soigne(Partie& p) {
    EXPECT_GE(p.h().getVie() + p.h().getBoostVie(), p.h().getVieMax());
    for (int n = 0; n < 600 && p.h().getBoostVie() > 0; n++)
        p.frame();
    EXPECT_EQ(p.h().getVie(), p.h().getVieMax());
}
// The passage leads to the castle's hall where the princess waits.
void chateau(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 20);
    EXPECT_TRUE(p.pnj(92));
}
// The ending's last page: the results; the game saved at home, where the
// slot starts again, with full life; the best time in the system file.
void fin(Partie& p) {
    EXPECT_EQ(p.mode(), 14);
    EXPECT_EQ(p.h().getVie(), p.h().getVieMax());
    const std::vector<unsigned char> s = slot(p);
    EXPECT_EQ(s.size(), 7072u);
    EXPECT_EQ(mot(s, 4), 21);
    EXPECT_EQ(mot(s, 8), 86);
    EXPECT_EQ(mot(s, 12), 24);
    EXPECT_GT(p.world.keyboard->getTemps(), 0);
    const std::vector<unsigned char> systeme = p.world.dir.read("data/save/system.dat");
    EXPECT_EQ(mot(systeme, 8), p.world.keyboard->getTemps());
    p.jeu.init(1);
    EXPECT_EQ(p.jeu.getZone(), 21);
    EXPECT_EQ(p.h().getX(), 86);
    EXPECT_EQ(p.h().getY(), 24);
    EXPECT_EQ(p.h().getAvancement(), 7);
}

const Etape ETAPES[] = {
    {"the village chief's briefing", 32, 152, 200, PARLE, 133, 0, 144, 1, nullptr, briefe},
    {"the arms dealer's discount", 31, 152, 200, PARLE, 132, 0, 132, 2, nullptr, remise},
    {"the bow at the chief's price", 0, 272, 0, LIT, 126, 126, 130, 2, rubis, arc},
    {"a small key of the first dungeon", 12, 960, 0, LIT, 70, 0, 70, 2, nullptr, cle},
    {"the first dungeon's map", 0, 0, 0, LIT, 67, 0, 67, 2, nullptr, plan<0>},
    {"the first dungeon's compass", 0, 0, 0, LIT, 68, 0, 68, 2, nullptr, plan<1>},
    {"the first dungeon's boss key", 0, 0, 0, LIT, 69, 0, 69, 2, nullptr, plan<2>},
    {"the first dungeon's boss", 12, 1888, 100, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the first crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<0>},
    {"the second dungeon's boss", 13, 1104, 1060, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the second crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<1>},
    {"the third dungeon's boss", 14, 1424, 1570, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the third crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<2>},
    {"the fourth dungeon's boss", 15, 784, 580, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the fourth crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<3>},
    {"the fifth dungeon's boss", 16, 2704, 820, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the fifth crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<4>},
    {"the sixth dungeon's boss", 17, 444, 100, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the sixth crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<5>},
    {"the seventh dungeon's boss", 18, 2364, 340, COMBAT, 0, 0, 0, 2, nullptr, sansJauge},
    {"the seventh crystal, saved", 0, 0, 0, RAMASSE, 0, 225, 227, 2, versCristal, cristal<6>},
    {"the game loaded where it was saved", 0, 0, 0, ARRIVE, 0, 0, 0, 2, nullptr, charge},
    {"the book of ancient texts", 23, 480, 760, LIT, 98, 0, 98, 2, nullptr, livre},
    {"the spirit chief lets the hero cross", 41, 152, 200, PARLE, 179, 0, 179, 3, nullptr, passe},
    {"the graveyard's guard lets him by", 6, 472, 520, PARLE, 38, 0, 38, 4, nullptr, garde},
    {"the princess freed in the castle", 20, 2392, 360, PARLE, 87, 0, 87, 5, nullptr, suit},
    {"the princess close behind the hero", 0, 0, 0, ATTEND, 0, 0, 0, 6, recule, pres},
    // The castle's stair out to the plain lies rooms away from the hall: the
    // ledger takes the hero where it leads (the stair itself is walked by
    // RunFolder.TheFieldAndTheCastleAreJoinedByTheirStairs).
    {"out of the castle with the princess", 9, 1256, 256, ARRIVE, 0, 0, 0, 6, nullptr, escorte},
    {"the princess asks the hero to follow her", 0, 0, 0, PARLE, 90, 0, 90, 6, nullptr, tenu},
    {"the princess opens the sealed passage", 0, 0, 0, ATTEND, 0, 0, 0, 7, nullptr, passage},
    {"the Thornbrand's guardian", 19, 444, 820, COMBAT, 45, 0, 0, 7},
    {"the Thornbrand", 0, 0, 0, RAMASSE, 0, 0, 86, 7, versThornbrand, thornbrand},
    {"down the passage into the castle", 9, 1040, 360, MARCHE, 1032, 310, 0, 7, nullptr, chateau},
    {"the princess heals the hero", 0, 0, 0, PARLE, 92, 0, 92, 7, blesse, soigne},
    {"Morkan falls", 20, 764, 1300, COMBAT, 50, 0, 0, 7, nullptr, sansJauge},
    {"the Aethercrown and the ending", 0, 0, 0, RAMASSE, 0, 0, 223, 7, versRelique, fin},
};

TEST(StoryLedger, ANewGamePlayedToTheEnd) {
    Partie p;
    ASSERT_EQ(p.jeu.getZone(), 21);
    ASSERT_EQ(p.h().getAvancement(), 0);
    for (const Etape& e : ETAPES) {
        SCOPED_TRACE(e.nom);
        if (e.zone) {
            p.entre(e.zone, e.x, e.y);
            if (e.geste != ARRIVE) p.ferme(0); // the zone's own greeting, if any
        }
        if (e.prepare) e.prepare(p);
        p.kit.dernier = 0;
        p.avant = p.kit.cellules();
        const int a0 = p.h().getAvancement();
        switch (e.geste) {
        case PARLE:
            ASSERT_TRUE(p.parle(e.cible)) << "nobody says " << e.cible;
            break;
        case LIT:
            ASSERT_TRUE(p.kit.ouvre(e.cible, e.x, [&p] { p.ferme(0); }))
                << "no chest holds " << e.cible;
            break;
        case MARCHE:
            p.kit.marcheSur(e.cible, e.choix);
            break;
        case RAMASSE:
            p.kit.ramasse();
            break;
        case ATTEND:
            for (int n = 0;
                 n < 1500 && !p.jeu.getText() && (e.texte || p.h().getAvancement() == a0); n++) {
                p.h().setVie(p.h().getVieMax());
                p.frame();
            }
            break;
        case COMBAT:
            EXPECT_GT(p.combat(e.cible), 0) << "no boss here";
            break;
        case ARRIVE:
            break;
        }
        if (e.geste == PARLE || e.geste == LIT || e.geste == RAMASSE) {
            ASSERT_TRUE(p.jeu.getText() || p.kit.enRoute()) << "nothing opens";
        }
        p.ferme(e.geste == MARCHE ? 0 : e.choix);
        if (e.texte) {
            EXPECT_EQ(p.kit.dernier, e.texte);
        }
        EXPECT_EQ(p.h().getAvancement(), e.avancement);
        if (e.verifie) e.verifie(p);
        if (::testing::Test::HasFatalFailure()) return;
    }
    for (int a = 0; a <= 7; a++)
        EXPECT_TRUE(p.kit.vus.count(a)) << "the progress never was " << a;
}

} // namespace
