// The story ledger: a new game played to its end, step by step, through the
// game's own talk, read, walk and dialogue code, on the generated maps.
#include "BrenmoorJeu.h"
#include "Ennemi.h"
#include "LedgerKit.h"
#include "Objet.h"
#include "Pnj.h"
#include "Statut.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How the hero starts a step.
enum Geste {
    PARLE,    // talks to the character whose text is cible
    LIT,      // opens the chest whose content is cible, the first from column x on
    MARCHE,   // steps on (x, y)
    ENTRE,    // walks into the room that holds (x, y); the room opens its text
    ARRIVE,   // arrives in the zone at (x, y); the zone opens its text
    ATTEND,   // waits, playing frames, until someone speaks (or the progress moves)
    RAMASSE,  // picks up what lies at his feet
    UTILISE,  // uses the item of slot cible
    FRAPPE,   // one blow to the first living enemy of kind cible
    COMBAT,   // the last blow to every living boss of the zone, or of kind cible
    BATAILLE, // the last blow to every enemy of the zone
};

struct Partie;
using Action = void (*)(Partie&);

struct Etape {
    const char* nom;
    int zone, x, y; // where the hero enters (zone 0: stays), then stands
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

// The objects main owns, the generated maps, a new game in slot 1.
struct Partie {
    JeuWorld world;
    LedgerKit kit;
    Jeu& jeu = world.jeu;
    std::vector<int> avant; // the map's cells before the step's gesture

    Partie() : kit(world.jeu, clavier(world), world.ecran, sansTransition) {
        fs::create_directories("data");
        fs::create_symlink(fs::path(BRENMOOR_RUN_DIR) / "data" / "map", "data/map");
        jeu.init(1);
        world.keyboard->setMode(0);
    }
    static Keyboard& clavier(JeuWorld& w) {
        w.build(0);
        return *w.keyboard;
    }
    Joueur& h() { return kit.h(); }
    Monde& m() { return kit.m(); }
    int mode() { return kit.mode(); }
    void frame() { kit.frame(); }

    // A full load of the zone, as a door from elsewhere would do it.
    void entre(int zone, int x, int y) { kit.entre(zone, x, y); }
    Pnj* pnj(int message) { return kit.pnj(message); }
    bool parle(int message) {
        return kit.parle(message, false, [this] { ferme(0); });
    }
    // Each boss of the room is left one life point, then struck.
    int frappe(Ennemi& e) { return std::max(kit.frappe(e, 32), 0); }
    Ennemi* ennemi(int kind) { return kit.ennemi(kind); }
    // Every living boss of the zone, or only those of kind `kind`, or with
    // `tous` every enemy, frames played while a boss changes form, what it
    // says read.
    int combat(int kind, bool tous = false) {
        // One that comes down from above the room is fought once in it.
        return kit.combat(kind, tous, 32, [this] { ferme(0); },
                          [this](Ennemi& e) { return e.getY() >= m().regionValue(1); });
    }
    // A song chosen in the menu keeps the box until the flute has played it:
    // a song known before is then neither idle nor unknown.
    void ferme(int choix) {
        bool appris[3];
        for (int i = 0; i < 3; i++)
            appris[i] = h().hasMelodie(i);
        kit.ferme([choix](const Texte& t) { return !choix || t.getId() == choix; },
                  [this, appris] {
                      for (int i = 0; i < 3; i++)
                          if (appris[i] && !h().hasMelodie(i)) return true;
                      return false;
                  },
                  11);
    }
};

// ---- what the steps check

// The hero stands still while the companion speaks, then is free once he left.
void tenu(Partie& p) {
    EXPECT_TRUE(p.h().getImmo());
}
void libre(Partie& p) {
    for (int n = 0; n < 600 && p.h().getImmo(); n++)
        p.frame();
    EXPECT_FALSE(p.h().getImmo());
}
// The boss room shuts behind the hero, its gauge shown.
void porteBoss(Partie& p) {
    EXPECT_TRUE(p.jeu.getStatut()->getJauge());
}
// Where the first lying object of a type fell.
void versObjet(Partie& p, int type) {
    p.kit.versObjet(p.jeu.getObjets(), type);
}
void versCoeur(Partie& p) {
    versObjet(p, 16);
}
void versCristal(Partie& p) {
    versObjet(p, 11);
}
template <int D> void coeur(Partie& p) {
    EXPECT_EQ(p.h().getCoeur(D), 1);
}
template <int I> void cristal(Partie& p) {
    EXPECT_TRUE(p.h().hasCristal(I));
    EXPECT_TRUE(p.world.dir.exists(JeuWorld::propre("data/save/brm1.dat")));
}
// The hero steps back out of the way of a character who walks off.
void recule(Partie& p) {
    p.h().setX(p.h().getX() + 64);
    p.h().setY(p.h().getY() + 48);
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
template <int N> void epee(Partie& p) {
    EXPECT_EQ(p.h().getEpee(), N);
}
void epee1(Partie& p) {
    epee<1>(p);
    revient(p);
}
void sac(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(2), 1);
    EXPECT_EQ(p.h().getBombe(), p.h().getBombeMax());
}
void grappin(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(1), 1);
    revient(p);
}
template <int N> void masque(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(14), N);
}
// A small key of dungeon 23, its chest's flag, the chest still open after a reload.
template <int F, int N> void cle(Partie& p) {
    EXPECT_EQ(p.h().getCle(8, 3), N);
    EXPECT_EQ(p.h().getCoffre(8, F), 1);
    revient(p);
}
void flute(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(13), 1);
}
void chanson2(Partie& p) {
    EXPECT_TRUE(p.h().hasMelodie(2));
}
void zone26(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 26);
}
void jauge(Partie& p) {
    EXPECT_TRUE(p.jeu.getStatut()->getJauge());
}
void piege(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(11, 24), 1);
}
void grandArc(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(0), 5);
}
void gardien(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(13, 10), 1);
}
void versRelique(Partie& p) {
    versObjet(p, 14);
}
int mot(const std::vector<unsigned char>& octets, size_t k) {
    return LedgerKit::mot(octets, k);
}
// The ending's last page: the results; the game saved in zone 29, where the
// slot starts again; the best time in the system file.
void fin(Partie& p) {
    EXPECT_EQ(p.mode(), 14);
    EXPECT_EQ(p.jeu.getZone(), 29);
    EXPECT_EQ(p.h().getVie(), p.h().getVieMax());
    const std::vector<unsigned char> slot =
        p.world.dir.read(JeuWorld::propre("data/save/brm1.dat"));
    EXPECT_EQ(slot.size(), 14167u);
    EXPECT_EQ(mot(slot, 4), 29);
    EXPECT_EQ(mot(slot, 8), 152);
    EXPECT_EQ(mot(slot, 12), 72);
    EXPECT_EQ(mot(slot, 84), 69);
    EXPECT_GT(p.world.keyboard->getTemps(), 0);
    const std::vector<unsigned char> systeme =
        p.world.dir.read(JeuWorld::propre("data/save/system.dat"));
    EXPECT_EQ(mot(systeme, 8), p.world.keyboard->getTemps());
    p.jeu.init(1);
    EXPECT_EQ(p.jeu.getZone(), 29);
    EXPECT_EQ(p.h().getX(), 152);
    EXPECT_EQ(p.h().getY(), 72);
    EXPECT_EQ(p.h().getAvancement(), 69);
}
void carte(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(11), 1);
}
// The rubies come from the grass and the pots on the way.
void rubis(Partie& p) {
    p.h().setRubis(25);
}
// The rubies of the grass and pots of the first dungeons.
void bourse(Partie& p) {
    p.h().setRubis(200);
}
// The bottle for 100, then the red potion in it for 60: purse and bottle as
// the texts said.
void bouteille(Partie& p) {
    EXPECT_EQ(p.h().getRubis() + p.h().getBoostRubis(), 100);
    EXPECT_EQ(p.h().hasBouteille(0), 1);
}
void potion(Partie& p) {
    EXPECT_EQ(p.h().getRubis() + p.h().getBoostRubis(), 40);
    EXPECT_EQ(p.h().hasBouteille(0), 2);
}
void paye10(Partie& p) {
    EXPECT_EQ(p.h().getRubis() + p.h().getBoostRubis(), 15);
}
void tutoriel(Partie& p) {
    EXPECT_EQ(p.h().getTutoriel(), 1);
}

const Etape ETAPES[] = {
    {"the tutorial's first hint", 0, 152, 300, ENTRE, 0, 0, 197, 0, nullptr, tutoriel},
    {"out of the house, the companion's first words", 0, 152, 700, MARCHE, 0, 0, 173, 1, nullptr,
     tenu},
    {"the companion goes ahead", 0, 0, 0, ATTEND, 0, 0, 0, 1, nullptr, libre},
    {"the companion's welcome to Murnheim", 44, 152, 200, PARLE, 245, 0, 250, 2},
    {"the first sword", 15, 0, 0, LIT, 131, 0, 131, 2, nullptr, epee1},
    {"the first dungeon's boss", 15, 1424, 440, COMBAT, 0, 0, 0, 2, porteBoss},
    {"the first dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 2, versCoeur, coeur<0>},
    {"the first crystal, saved", 0, 0, 0, RAMASSE, 0, 199, 406, 2, versCristal, cristal<0>},
    {"the companion gives the map", 44, 152, 200, PARLE, 251, 0, 401, 3, nullptr, carte},
    {"a villager hints at a secret passage", 3, 1064, 440, PARLE, 47, 0, 47, 4},
    {"a villager sends the hero to the mine worker", 0, 0, 0, PARLE, 49, 0, 49, 5},
    {"the mine guard", 0, 0, 0, PARLE, 50, 0, 50, 6},
    {"news of the missing miner", 48, 152, 200, PARLE, 306, 0, 306, 7},
    {"the mayor's deal for the mine", 49, 152, 200, PARLE, 309, 310, 312, 8, rubis, paye10},
    {"the mine guard lets the hero by", 3, 1064, 440, PARLE, 50, 0, 50, 9},
    {"the mine guard steps aside", 0, 0, 0, ATTEND, 0, 0, 0, 10, recule},
    {"the mayor hears the mine is open", 55, 152, 200, PARLE, 50, 0, 50, 11},
    {"the town gossip's rumour of the missing daughter", 54, 152, 200, PARLE, 343, 0, 346, 12},
    {"the mayor's directions to the guard", 55, 152, 200, PARLE, 349, 0, 354, 13},
    {"the guard of the forbidden area warns", 7, 253, 240, PARLE, 154, 0, 154, 14},
    {"the guard steps aside", 0, 0, 0, ATTEND, 0, 0, 0, 15, recule},
    // Shopping in the village and the potion hut.
    {"the bottle seller's bottle", 3, 1064, 440, PARLE, 41, 41, 46, 15, bourse, bouteille},
    {"a red potion in the hut", 52, 152, 200, PARLE, 327, 0, 335, 15, nullptr, potion},
    // The dungeons, each boss left one life point and struck.
    {"the second dungeon's boss", 16, 3984, 1390, COMBAT, 0, 0, 0, 15, porteBoss},
    {"the second dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 15, versCoeur, coeur<1>},
    {"the miners' chief gives the bomb bag", 0, 0, 0, PARLE, 143, 200, 200, 15, nullptr, sac},
    {"the third dungeon's boss", 17, 144, 670, COMBAT, 0, 0, 0, 15, porteBoss},
    {"the third dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 15, versCoeur, coeur<2>},
    {"the second crystal", 0, 0, 0, RAMASSE, 0, 200, 200, 15, versCristal, cristal<1>},
    {"the fifth dungeon's boss", 19, 1424, 670, COMBAT, 0, 0, 0, 15, porteBoss},
    {"the fifth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 15, versCoeur, coeur<4>},
    {"the third crystal", 0, 0, 0, RAMASSE, 0, 200, 200, 15, versCristal, cristal<2>},
    {"the sixth dungeon's boss", 20, 144, 670, COMBAT, 0, 0, 0, 15, porteBoss},
    {"the sixth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 15, versCoeur, coeur<5>},
    {"the grapple's chest", 20, 0, 0, LIT, 157, 200, 200, 15, nullptr, grappin},
    // The boss wakes when it is alone in its room: the kind-27 creature beside
    // it falls first, the door shuts, and the boss rises from the floor.
    {"the seventh dungeon's boss's companion", 21, 3984, 430, COMBAT, 27, 0, 0, 15, nullptr,
     porteBoss},
    {"the seventh dungeon's boss", 0, 0, 0, COMBAT, 0, 0, 0, 15},
    {"the seventh dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 15, versCoeur, coeur<6>},
    {"the fourth crystal", 0, 0, 0, RAMASSE, 0, 200, 200, 15, versCristal, cristal<3>},
    {"the eighth dungeon's boss", 22, 1424, 430, COMBAT, 0, 0, 0, 15, porteBoss},
    {"the eighth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 15, versCoeur, coeur<7>},
    // The fifth crystal lifts the curse: the demon walks out of the hero.
    {"the fifth crystal", 0, 0, 0, RAMASSE, 0, 0, 137, 16, versCristal, cristal<4>},
    {"the demon's farewell", 0, 0, 0, ATTEND, 0, 0, 170, 63},
    {"the save question after the scene", 0, 0, 0, ATTEND, 0, 200, 200, 63, nullptr, libre},
    {"the princess's call", 1, 472, 300, ARRIVE, 0, 0, 171, 64},
    {"Corwen's reward: the legendary sword", 44, 152, 200, PARLE, 259, 0, 270, 64, nullptr,
     epee<2>},
    {"the fourth dungeon's boss", 18, 4304, 430, COMBAT, 0, 0, 0, 64, porteBoss},
    {"the fourth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 64, versCoeur, coeur<3>},
    {"the mayor's daughter rescued", 0, 0, 0, PARLE, 152, 0, 152, 65},
    {"the old man smells war", 71, 152, 200, PARLE, 382, 0, 385, 66},
    // The temple's small keys, each chest in the room whose flag it sets.
    {"a small key in the room at 1600", 23, 1600, 0, LIT, 135, 0, 135, 66, nullptr, cle<15, 1>},
    {"a small key in the room at 4160", 0, 4160, 0, LIT, 135, 0, 135, 66, nullptr, cle<17, 2>},
    {"a small key in the room at 5440", 0, 5440, 0, LIT, 135, 0, 135, 66, nullptr, cle<18, 3>},
    {"the ninth dungeon's boss", 23, 3344, 670, COMBAT, 0, 0, 0, 66, porteBoss},
    {"the ninth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 66, versCoeur, coeur<8>},
    {"the ninth dungeon's spirit", 0, 0, 0, PARLE, 176, 200, 200, 66, nullptr, epee<3>},
    {"the tenth dungeon's boss", 24, 784, 430, COMBAT, 0, 0, 0, 66, porteBoss},
    {"the tenth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 66, versCoeur, coeur<9>},
    {"the tenth dungeon's spirit", 0, 0, 0, PARLE, 176, 200, 200, 66, nullptr, epee<4>},
    {"the eleventh dungeon's bosses", 25, 3000, 120, COMBAT, 0, 0, 0, 66},
    {"the eleventh dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 66, versCoeur, coeur<10>},
    {"the eleventh dungeon's spirit", 0, 0, 0, PARLE, 176, 200, 200, 66, nullptr, epee<5>},
    {"the flute", 32, 0, 0, LIT, 229, 0, 229, 66, nullptr, flute},
    {"the mask", 36, 0, 0, LIT, 231, 0, 231, 66, nullptr, masque<1>},
    {"the mask expert teaches song 2", 67, 152, 200, PARLE, 374, 0, 378, 66, nullptr, chanson2},
    {"the gate of the dead temple", 12, 624, 192, MARCHE, 0, 0, 0, 66, nullptr, zone26},
    {"the demon's challenge", 0, 4944, 670, ENTRE, 0, 0, 182, 66, nullptr, jauge},
    // Struck down, the demon stays on its knees until the flute plays the
    // Mask Requiem (song 2, the only one known) that locks it in the mask.
    {"the demon struck down", 0, 0, 0, FRAPPE, 75, 0, 0, 66},
    {"the Mask Requiem", 0, 0, 0, UTILISE, 7, 28, 183, 66, nullptr, masque<2>},
    {"the villain's trap", 0, 4944, 400, ENTRE, 0, 200, 200, 66, nullptr, piege},
    {"news of the army's attack", 9, 640, 800, ARRIVE, 0, 0, 193, 67},
    {"the battle of the plain", 0, 0, 0, BATAILLE, 0, 0, 392, 68},
    {"the princess's revelation", 44, 152, 200, PARLE, 276, 0, 282, 69},
    {"the twelfth dungeon's boss", 27, 464, 910, COMBAT, 0, 0, 0, 69, porteBoss},
    {"the twelfth dungeon's heart", 0, 0, 0, RAMASSE, 0, 0, 0, 69, versCoeur, coeur<12>},
    {"the great bow", 27, 0, 0, LIT, 194, 200, 200, 69, nullptr, grandArc},
    {"the last dungeon's guardian", 28, 784, 2110, COMBAT, 31, 0, 0, 69, nullptr, gardien},
    {"Morkan falls", 28, 2374, 1760, COMBAT, 50, 0, 0, 69},
    {"the sacred relic and the ending", 0, 0, 0, RAMASSE, 0, 0, 224, 69, versRelique, fin},
};

TEST(StoryLedger, ANewGamePlayedToTheEnd) {
    Partie p;
    ASSERT_EQ(p.jeu.getZone(), 29);
    ASSERT_EQ(p.h().getAvancement(), 0);
    int progres = 0;
    for (const Etape& e : ETAPES) {
        SCOPED_TRACE(e.nom);
        const bool avant = e.geste == ARRIVE || e.geste == ENTRE;
        if (e.prepare && avant) e.prepare(p);
        if (e.zone) {
            p.entre(e.zone, e.x, e.y);
            if (e.geste != ARRIVE) p.ferme(0); // the zone's own greeting, if any
        }
        if (e.prepare && !avant) e.prepare(p);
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
            p.kit.marcheSur(e.x, e.y);
            break;
        case ENTRE:
            p.h().setX(e.x);
            p.h().setY(e.y);
            p.m().detRegion(p.jeu.getZone());
            break;
        case RAMASSE:
            p.kit.ramasse();
            break;
        case ATTEND:
            // A step that ends on a text waits for it; the others for the progress.
            for (int n = 0;
                 n < 1500 && !p.jeu.getText() && (e.texte || p.h().getAvancement() == a0); n++)
                p.frame();
            break;
        case COMBAT:
            EXPECT_GT(p.combat(e.cible), 0) << "no boss here";
            break;
        case UTILISE:
            p.h().setObjet(e.cible);
            p.kit.touche({SDLK_x});
            break;
        case FRAPPE: {
            Ennemi* en = p.ennemi(e.cible);
            ASSERT_TRUE(en) << "no enemy of kind " << e.cible;
            EXPECT_TRUE(p.frappe(*en));
            for (int n = 0; n < 50; n++)
                p.frame();
            break;
        }
        case BATAILLE:
            EXPECT_GT(p.combat(0, true), 0) << "no enemy here";
            break;
        case ARRIVE:
            break;
        }
        if (e.geste == PARLE || e.geste == LIT || e.geste == UTILISE ||
            (e.geste == ENTRE && e.texte) || e.geste == ARRIVE || e.geste == RAMASSE) {
            ASSERT_TRUE(p.jeu.getText() || p.kit.enRoute()) << "nothing opens";
        }
        p.ferme(e.choix);
        if (e.texte) {
            EXPECT_EQ(p.kit.dernier, e.texte);
        }
        EXPECT_EQ(p.h().getAvancement(), e.avancement);
        ASSERT_GE(p.h().getAvancement(), progres) << "the progress dropped";
        progres = p.h().getAvancement();
        if (e.verifie) e.verifie(p);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Every value the story sets, 15 by the guard who steps aside.
    for (int a = 1; a <= 16; a++)
        EXPECT_TRUE(p.kit.vus.count(a)) << "the progress never was " << a;
    for (int a = 63; a <= 69; a++)
        EXPECT_TRUE(p.kit.vus.count(a)) << "the progress never was " << a;
}

} // namespace
