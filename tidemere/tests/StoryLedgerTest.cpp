// The story ledger: a new game played to its end, step by step, through the
// game's own talk, read, walk and dialogue code, on the generated maps.
#include "Ennemi.h"
#include "FakeClock.h"
#include "Generique.h"
#include "JeuDegats.h"
#include "Joueur.h"
#include "KeyboardTestWorld.h"
#include "LedgerKit.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"
#include "TestSurface.h"
#include "TexteMontants.h"
#include "ZoneRect.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// How the hero starts a step.
enum Geste {
    PARLE,   // talks to the character whose text is cible
    LIT,     // reads or opens what lies at pixel (x, y): a chest, a sign
    MARCHE,  // steps on (x, y)
    ENTRE,   // walks into the room that holds (x, y), from the zone's door when PORTES
             // lists one; the room opens its text
    ARRIVE,  // arrives in the zone at (x, y); the zone opens its text
    ATTEND,  // waits, playing frames, until someone speaks
    RAMASSE, // picks up what lies at his feet
    FOULE,   // walks onto the floor tile at (x, y): a pad
    POUSSE,  // walks up from (x, y) into a door
    UTILISE, // uses the item of slot cible, then waits for what it does
    FRAPPE,  // the last blow to the first living enemy of kind cible
    COMBAT,  // the fight is all in the step's preparation
};

// Where the way in from outside puts the hero, for the zones whose rooms a
// step walks into: the zone's title closes before the room's event runs.
struct Porte {
    int zone, x, y;
};
const Porte PORTES[] = {{56, 2712, 680}, {57, 2712, 680}};
const Porte* porte(int zone) {
    for (const Porte& p : PORTES)
        if (p.zone == zone) return &p;
    return nullptr;
}

// The quiz's questions: options 1154 + 4q and 1155 + 4q, then the right
// reaction 1156 + 4q and the wrong one 1157 + 4q.
const int QUIZ = 1154, NB_QUESTIONS = 40;
const int JUSTE = -1; // as a step's choice: the right answer of every question

struct Partie;
using Action = void (*)(Partie&);

struct Etape {
    const char* nom;
    int zone, x, y; // where the hero enters (zone 0: stays), then stands for LIT and MARCHE
    Geste geste;
    int cible;                // PARLE: the character's text
    int choix;                // the option highlighted when the dialogue ends, 0 for none
    int texte;                // the last text closed, 0 when not checked
    int avancement;           // the progress afterwards
    Action prepare = nullptr; // what the step needs that the zone does not hold yet
                              // (for ARRIVE and ENTRE, set before the zone loads)
    Action verifie = nullptr; // items, flags and, after a reload, the map
};

// The generated dungeon 51 has plain ground where its star switch changes
// the floors: the ledger gives it a hole where the switch fills one and a
// floor where it digs one, as the dungeon's own map has them.
std::string etages51(const std::string& texte) {
    std::istringstream in(texte);
    std::vector<int> v;
    for (int n; in >> n;)
        v.push_back(n);
    const int ny = v.size() > 1 ? v[1] / 16 : 0;
    auto cellule = [&](int i, int j, int sol, int code) {
        const size_t k = 2 + (static_cast<size_t>(i) * ny + j) * 5;
        if (k + 4 >= v.size()) return;
        v[k] = sol;
        for (int q = 1; q <= 4; q++)
            v[k + q] = code;
    };
    cellule(149, 63, 5117, -1);
    cellule(130, 52, 5152, 0);
    std::ostringstream out;
    for (int n : v)
        out << n << ' ';
    return out.str();
}

bool changeTemps(Monde& m) {
    return m.isChangeTemps();
}

// The objects main owns, the generated maps, a new game in slot 1; the
// keys, frames, pages and cells go through the ledgers' shared kit.
struct Partie {
    KeyboardWorld world;
    Jeu& jeu = world.jeu;
    SurfacePtr ecran = makeScreen();
    LedgerKit kit{jeu, *world.keyboard, ecran.get(), changeTemps};
    int& dernier = kit.dernier; // the id of the last text closed

    Partie() {
        namespace fs = std::filesystem;
        const fs::path cartes = fs::path(world.dir.path()) / "data" / "map";
        fs::create_directories(cartes);
        for (const auto& f : fs::directory_iterator(fs::path(TIDEMERE_RUN_DATA) / "map"))
            if (f.path().filename() != "carte51.map")
                fs::create_symlink(f.path(), cartes / f.path().filename());
        std::ofstream(cartes / "carte51.map") << etages51(carteGeneree(51));
        jeu.init(1);
        world.keyboard->setMode(0);
    }
    Joueur& h() { return kit.h(); }
    Monde& m() { return kit.m(); }
    int sol(int cx, int cy) { return kit.sol(cx, cy); }
    std::vector<int> avant; // the map's cells before the step's gesture
    std::vector<int> cellules() { return kit.cellules(); }
    int mode() { return kit.mode(); }
    void tient(std::initializer_list<SDLKey> ks) { kit.tient(ks); }
    void touche(std::initializer_list<SDLKey> ks) { kit.touche(ks); }
    void marche(std::initializer_list<SDLKey> ks) { kit.marche(ks); }
    bool enRoute() { return kit.enRoute(); }
    void frame() { kit.frame(); }
    // A full load of the zone, as a door from elsewhere would do it.
    void entre(int zone, int x, int y, int dir = -1) {
        kit.entre(zone, x, y, [this, dir] { jeu.setNewDir(dir); });
    }
    Pnj* pnj(int message) { return kit.pnj(message); }
    // The hero below the point, facing up, presses the read key.
    void litEn(int x, int y) { kit.litEn(x, y); }
    bool parle(int message) { return kit.parle(message, false); }
    Ennemi* ennemi(int kind) { return kit.ennemi(kind); }
    // The first living enemy of the kind, struck down by the ledgers' shortcut.
    bool frappe(int kind) {
        Ennemi* e = ennemi(kind);
        return e && kit.frappe(*e, NB_TYPES_DEGAT) >= 0;
    }
    // A blow of a weapon kind at the middle of the enemy's vulnerable box.
    void coup(Ennemi& e, int arme) {
        const SDL_Rect* r = e.getZonesVulnerables()->getZone();
        jeu.tueEnnemi(e.getX() + r->x + r->w / 2, e.getY() + r->y + r->h / 2, arme, 1, N);
    }
    // A song asked for plays in the hero's next steps.
    bool chante() {
        for (int i = 0; i < 3; i++)
            if (h().getMelodie(i) >= 2) return true;
        return false;
    }
    // The option wanted: its id, or for JUSTE the quiz's right answer (the
    // option that leads to the question's right reaction).
    static bool voulu(const Texte& t, int choix) {
        if (choix != JUSTE) return t.getId() == choix;
        const int id = t.getId();
        if (id < QUIZ || id >= QUIZ + 4 * NB_QUESTIONS || (id - QUIZ) % 4 > 1) return true;
        return t.getIdSuiv() == id - (id - QUIZ) % 4 + 2;
    }
    // Pages through with RETURN, moving first to the option wanted; the
    // ending's full-screen pages stay up in their own mode.
    void ferme(int choix) {
        kit.ferme([choix](const Texte& t) { return !choix || voulu(t, choix); },
                  [this] { return chante(); }, 11);
    }
};

// Characters and cells the zones do not place yet; each says why.

// The frosty rock comes from the trader's barter, off the story's path.
void rocheGivree(Partie& p) {
    p.h().setTroc(10, 1);
}
void rocheDonnee(Partie& p) {
    EXPECT_EQ(p.h().getTroc(10), 0);
}
void aLaCarte(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(11), 1);
}
// A reload of the zone as a door from elsewhere would do it, the hero put
// back where he stood.
void recharge(Partie& p) {
    const int x = p.h().getX(), y = p.h().getY();
    p.entre(p.jeu.getZone(), x, y);
    p.ferme(0);
}
// The hero walks onto the first lying object of a type.
void versObjet(Partie& p, int type) {
    p.kit.versObjet(p.jeu.getObjet(), type);
}
// A boss's heart container, where it fell.
void versCoeur(Partie& p) {
    versObjet(p, 16);
}
// The hero walks into the room that holds (x, y).
void vaEn(Partie& p, int x, int y) {
    p.h().setX(x);
    p.h().setY(y);
    p.m().detRegion(p.jeu.getZone());
    p.ferme(0);
}
// Every cell the step changed reads the same after a reload of the zone: the
// load's corrections replay what the event did, but for the cell given, which
// the load sets back as the map has it.
void revientSauf(Partie& p, int cx, int cy) {
    const std::vector<int> avant = p.avant, apres = p.cellules();
    recharge(p);
    EXPECT_GT(p.kit.memes(avant, apres, p.cellules(), cx, cy), 0) << "the step changed no cell";
}
void revient(Partie& p) {
    revientSauf(p, -1, -1);
}
// The star switch itself shows raised again: only the floors are replayed.
void etoile51(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(5, 7), 1);
    revientSauf(p, 130, 22);
    EXPECT_EQ(p.sol(130, 22), 5154);
}

// What the hero picked up is not back after a reload of the zone.
void pasRevenu(Partie& p, int type) {
    recharge(p);
    for (Objet* o = p.jeu.getObjet()->getSuivant(); o; o = o->getSuivant())
        EXPECT_NE(o->getType(), type);
}
// The pendants, picked up in their dungeons.
template <int I> void pendentif(Partie& p) {
    EXPECT_TRUE(p.h().hasMedaillon(I));
    pasRevenu(p, 29 + I);
}
// The stele opened the portal's door and the way behind it; they stay open.
void portail64(Partie& p) {
    const int porte = p.sol(9, 6), suite = p.sol(9, 3);
    recharge(p);
    EXPECT_EQ(p.sol(9, 6), porte);
    EXPECT_EQ(p.sol(9, 3), suite);
}
// The vault's door stays open after the guard let the hero through.
void porte57(Partie& p) {
    const int v = p.sol(100, 171);
    recharge(p);
    EXPECT_EQ(p.sol(100, 171), v);
}
// The passage behind the curtains (or the blown wall) stays open.
void passage57(Partie& p) {
    const int v = p.sol(109, 165);
    recharge(p);
    EXPECT_EQ(p.sol(109, 165), v);
}

// The first sword, not back in its cave once taken.
void aLEpee1(Partie& p) {
    EXPECT_EQ(p.h().getEpee(), 1);
    pasRevenu(p, 10);
}
// The hero stays still until the wise woman has stepped aside.
void aLEpee2(Partie& p) {
    EXPECT_EQ(p.h().getEpee(), 2);
    for (int n = 0; n < 200 && p.h().getImmo(); n++)
        p.frame();
    EXPECT_FALSE(p.h().getImmo());
}

// The portal's pad carries the hero into the other era as a rabbit.
void lapin(Partie& p) {
    EXPECT_TRUE(p.h().isLapin());
    EXPECT_EQ(p.jeu.getZone(), 70);
}
void aLaBourse(Partie& p) {
    EXPECT_EQ(p.h().getRubisMax(), 99);
}
void aLeBouclier(Partie& p) {
    EXPECT_EQ(p.h().getBouclier(), 1);
}

// The castle of the other era: the small key's chest stays open, and so
// does the prisoner's door once the key opened it.
void coffre155(Partie& p) {
    EXPECT_EQ(p.sol(11, 2), 304);
    recharge(p);
    EXPECT_EQ(p.sol(11, 2), 304);
}
void porte155(Partie& p) {
    EXPECT_EQ(p.sol(89, 94), 4680);
    recharge(p);
    EXPECT_EQ(p.sol(89, 94), 4680);
}

// The wheel, the gauge, the energy core and the Morkan gold of the pearl's
// price come from the barter stalls of that era, off the story's path.
void prixPerle(Partie& p) {
    for (int b : {ROUE, JAUGE, NOYAU})
        p.h().setTroc(b, 1);
    p.h().setMorkanMax(200);
    p.h().setMorkan(100);
}
void humain(Partie& p) {
    EXPECT_FALSE(p.h().isLapin());
    EXPECT_EQ(p.h().hasObjet(24), 1);
    EXPECT_EQ(p.h().getMorkan() + p.h().getBoostMorkan(), 0);
}
// What the hero brings from elsewhere in the other era, through the game's
// own talk and pickups: the grapple, the pepper, the temple's wise man.
void aLeGrappin(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(1), 1);
}
void aLePoivre(Partie& p) {
    EXPECT_GE(p.h().getTroc(POIVRE), 1);
}
void sageDuTemple(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(3, 29), 1);
}
void aLaCle(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(25), 1);
    pasRevenu(p, 32);
}
// The portal stays open behind the companions.
void portail70(Partie& p) {
    const int v = p.sol(9, 3);
    recharge(p);
    EXPECT_EQ(p.sol(9, 3), v);
}
// Back in the first era, where the instrument was stolen.
void epoque69(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 69);
    EXPECT_EQ(p.jeu.getEpoque(), 1);
}
// Picked up, the planks do not come back with the zone.
void planches(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 22);
    pasRevenu(p, 18);
}
// Bombs come from the shops and the dungeons, off the story's path.
void bombes(Partie& p) {
    p.h().trouveObjet(2, 1);
    p.h().setBombe(p.h().getBombeMax());
}
void murOuvert57(Partie& p) {
    EXPECT_EQ(p.h().getBombe(), p.h().getBombeMax() - 1);
    EXPECT_NE(p.sol(109, 165), 0);
    // The blast caught the hero too: he gets up before going on.
    for (int n = 0; n < 200 && p.h().getTypeAnim() != 0; n++)
        p.frame();
    passage57(p);
}
void retour70(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 70);
    EXPECT_EQ(p.jeu.getEpoque(), 2);
}
// The instrument's chest stays open once the flute is the hero's.
void aLaFlute(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(13), 1);
    recharge(p);
    EXPECT_EQ(p.sol(110, 171), 304);
}
void aLaChanson(Partie& p) {
    EXPECT_EQ(p.h().hasMelodie(1), 1);
}
void auChateau(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 57);
    EXPECT_EQ(p.mode(), 0);
}
void neige9(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 9);
    EXPECT_EQ(p.mode(), 0);
}

// The gold coins the knights ask come from the first era's purse.
void pieces(Partie& p) {
    p.h().setPieceMax(99);
    p.h().setPiece(10);
}
void aLeLivre(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(9), 1);
    recharge(p);
    EXPECT_EQ(p.sol(9, 2), 304);
}
// The knights' story flag after each secret bought.
template <int N> void chevalier(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(15, 23), N);
}
void chevalier3(Partie& p) {
    chevalier<3>(p);
    EXPECT_EQ(p.h().getPiece() + p.h().getBoostPiece(), 7);
}
// The first three crystals and the trade chain's croissant come from
// elsewhere in the world; they bring Draveth to the knights' hall.
void troisCristaux(Partie& p) {
    for (int i = 0; i < 3; i++)
        p.h().setCristal(i);
    p.h().trouveObjet(20, 6);
}
void cristal3(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 137);
    EXPECT_TRUE(p.h().hasCristal(3));
    recharge(p);
    EXPECT_EQ(p.sol(10, 7), 304);
}
void coeur56(Partie& p) {
    EXPECT_EQ(p.h().getCoeur(10), 1);
    pasRevenu(p, 16);
}
void immobile(Partie& p) {
    EXPECT_TRUE(p.h().getImmo());
}
// The goddesses' gifts, then the way home to zone 19.
void epee5(Partie& p) {
    EXPECT_EQ(p.h().getEpee(), 5);
    EXPECT_EQ(p.h().hasObjet(26), 1);
    EXPECT_EQ(p.jeu.getZone(), 19);
}

// Morkan's shots aim at the hero while the princess gets ready: a player
// dodges them; the ledger keeps his life up instead.
void esquive(Partie& p) {
    for (int n = 0; n < 1500 && !p.jeu.getText(); n++) {
        p.h().setVie(p.h().getVieMax());
        p.frame();
    }
}
void morkanBattu(Partie& p) {
    EXPECT_NE(p.h().getEnnemi(50), 0);
}
void arcDonne(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(26), 2);
}
// The tunics' treasure chests stay open once the tunic is worn.
template <int N, int X, int Y> void tunique(Partie& p) {
    EXPECT_EQ(p.h().getTunique(), N);
    recharge(p);
    EXPECT_EQ(p.sol(X, Y), 304);
}
// The heart containers of the fourteen dungeons, and a full life for the
// castle's last fight.
void coeurs(Partie& p) {
    p.h().setVieMax(16 * 2);
    p.h().setVie(p.h().getVieMax());
}
// Draveth drops the Aethercrown where he falls.
void versCouronne(Partie& p) {
    versObjet(p, 14);
}
// The first ending saves the game in zone 79 and shows the results; the
// player then starts slot 1 again from the title.
void premiereFin(Partie& p) {
    EXPECT_EQ(p.mode(), 14);
    EXPECT_EQ(p.jeu.getZone(), 79);
    EXPECT_EQ(p.h().getVie(), p.h().getVieMax());
    EXPECT_TRUE(p.world.dir.exists("data/save/tdm1.dat"));
    const int a = p.h().getAvancement();
    p.jeu.init(1);
    p.world.keyboard->setMode(0);
    EXPECT_EQ(p.jeu.getZone(), 79);
    EXPECT_EQ(p.h().getX(), 152);
    EXPECT_EQ(p.h().getY(), 72);
    EXPECT_EQ(p.h().getAvancement(), a);
    p.ferme(0);
}
// The second quest. The casino takes the other era's Morkan gold.
void orMorkan(Partie& p) {
    p.h().setMorkan(100);
}
void entreeCasino(Partie& p) {
    EXPECT_TRUE(p.h().isCompteurVisible());
    EXPECT_EQ(p.h().getCompteur(), 10);
    EXPECT_EQ(p.h().getMorkan() + p.h().getBoostMorkan(), 90);
}
void reglesCasino(Partie& p) {
    EXPECT_EQ(p.h().getMorkan() + p.h().getBoostMorkan(), 85);
}
void figureUn(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(12, 13), 1);
    EXPECT_TRUE(p.h().getImmo());
}
// The host's throw is the game's own dice: a win gives the room's small key,
// a loss costs ten times the distance to the lowest die.
// The quiz master's room, below the line where he calls the hero.
void salleQuiz(Partie& p) {
    vaEn(p, 1112, 660);
}
// Ten right answers beat the master: no gold lost, his heart piece left.
void quizGagne(Partie& p) {
    EXPECT_NE(p.h().getEnnemi(127), 0);
    EXPECT_EQ(p.h().getCoffre(12, 14), 10);
    EXPECT_EQ(p.jeu.getZone(), 58);
}
// The four targets wander; a sword stroke stops each on its mark.
void cibles(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(12, 13), 1);
    for (Ennemi* e = p.jeu.getEnnemi()->getSuivant(); e; e = e->getSuivant()) {
        if (e->getEnnId() != 124 || !e->getZonesVulnerables()) continue;
        p.coup(*e, 0);
        p.frame();
    }
    const int partie = p.h().getCoffre(12, 13);
    EXPECT_TRUE(partie == 2 || partie == 3) << partie;
}
// Four different marks win the room's small key; a mark twice loses.
void marques(Partie& p) {
    if (p.h().getCoffre(12, 1)) {
        EXPECT_EQ(p.dernier, 945);
        EXPECT_GE(p.h().getCle(12, 3), 1);
    } else {
        EXPECT_EQ(p.dernier, 1130);
    }
}
void chronometre(Partie& p) {
    EXPECT_TRUE(p.h().isTempsVisible());
}
// The hero runs through the casino to the finish line's room.
void versArrivee(Partie& p) {
    vaEn(p, 2016, 1560);
}
// In time: the race's small key, its room's flag, the stopwatch put away.
void courseGagnee(Partie& p) {
    EXPECT_FALSE(p.h().isTempsVisible());
    EXPECT_EQ(p.h().getCoffre(12, 5), 1);
}
void coeur58(Partie& p) {
    EXPECT_EQ(p.h().getCoeur(11), 1);
    pasRevenu(p, 16);
}
void cleBoss58(Partie& p) {
    EXPECT_EQ(p.h().getCle(12, 2), 1);
    recharge(p);
    EXPECT_EQ(p.sol(6, 4), 304);
}
// The treasure chest shows opened once the shield is above level 3; the
// dungeons' corrections read an item for it instead, so it shuts again.
void bouclier4(Partie& p) {
    EXPECT_EQ(p.h().getBouclier(), 4);
    recharge(p);
    EXPECT_EQ(p.sol(4, 34), 304);
}
void masque(Partie& p) {
    EXPECT_EQ(p.h().hasObjet(14), 1);
    recharge(p);
    EXPECT_EQ(p.sol(4, 64), 304);
}
void verdict(Partie& p) {
    const int partie = p.h().getCoffre(12, 13);
    EXPECT_TRUE(partie == 2 || partie == 3) << partie;
    EXPECT_FALSE(p.h().getImmo());
    if (partie == 2) {
        EXPECT_EQ(p.dernier, 945);
        EXPECT_EQ(p.h().getCle(12, 3), 1);
        EXPECT_EQ(p.h().getCoffre(12, 4), 1);
    } else {
        EXPECT_EQ(p.dernier, 1130);
    }
}
void coeur59(Partie& p) {
    EXPECT_NE(p.h().getEnnemi(128), 0);
    EXPECT_EQ(p.h().getCoeur(12), 1);
    EXPECT_EQ(p.h().getVieMax(), 16 * 2 + 4); // the quiz master's heart, then this one
    pasRevenu(p, 16);
}
void compteurs60(Partie& p) {
    EXPECT_TRUE(p.h().isCompteurVisible());
    EXPECT_EQ(p.h().getCompteurEnn(), 0);
}
// Thirty of the zone's enemies, of all twelve of its kinds, struck down.
// The kinds that no weapon hurts fall into the pits in play; the ledger
// counts their fall through the hero's own kill count instead.
void massacre(Partie& p) {
    for (int n = 0; n < 30; n++) {
        const int kind = 129 + n % 12;
        Ennemi* e = p.ennemi(kind);
        ASSERT_TRUE(e) << "no enemy of kind " << kind;
        if (p.frappe(kind) && e->getVie() == 0) continue;
        e->setVie(0);
        p.h().setEnnemi(kind);
    }
}
void tues(Partie& p) {
    EXPECT_EQ(p.h().getCompteurEnn(), 30);
    EXPECT_EQ(p.h().getCompteurType(), 12);
}
// The keeper's room: the hero walks in beside him.
void salleGardien(Partie& p) {
    vaEn(p, 1074, 1500);
}
// The keeper's door stays as the fight left it.
void porte60(Partie& p) {
    EXPECT_EQ(p.h().getCoffre(14, 13), 1);
    const int v = p.sol(69, 90);
    recharge(p);
    EXPECT_EQ(p.sol(69, 90), v);
}

// The last battle: the man's true form wakes with the battle's tune.
void combat(Partie& p) {
    EXPECT_TRUE(p.jeu.getAudio()->isSpecial());
    EXPECT_TRUE(p.ennemi(141));
}
// Its phases rise each time it is struck down; the princess speaks at one
// of them; the hero keeps his life while it fights back.
void boss141(Partie& p) {
    for (int n = 0; n < 40 && !p.h().getEnnemi(141); n++) {
        p.h().setVie(p.h().getVieMax());
        p.frappe(141);
        for (int f = 0; f < 50 && !p.jeu.getText(); f++)
            p.frame();
        p.ferme(0);
    }
}

// The princess's 1348 carries the hero back to the castle with the ending
// tune; the castle's title gives way to her 1352 and the last pages.
void imageFin(Partie& p) {
    EXPECT_EQ(p.jeu.getZone(), 57);
    EXPECT_EQ(p.mode(), 28);
    EXPECT_TRUE(p.jeu.getAudio()->isSpecial());
    // The nine ranks are won on the records screen of the three games.
    for (int n = 0; n < 9; n++)
        p.world.keyboard->setRang(n);
    p.world.keyboard->setMode(0);
    p.jeu.getAudio()->stopSpecial();
}
// The guard's door opens on the castle's load once the ranks and the last
// boss are won, and the room's makers stand inside.
void chambreOuverte(Partie& p) {
    recharge(p);
    EXPECT_EQ(p.sol(149, 16), 6032);
    EXPECT_TRUE(p.pnj(1373));
}
const Etape ETAPES[] = {
    {"the servant's greeting", 16, 288, 240, PARLE, 40, 0, 44, 1},
    {"the guard: the princess is not ready", 57, 1112, 600, PARLE, 1005, 0, 1006, 2},
    {"the storeroom guard lets the hero in", 57, 1232, 680, PARLE, 1008, 0, 1008, 3},
    {"the storeroom's wallet", 57, 1408, 600, LIT, 0, 0, 1012, 3, nullptr, aLaBourse},
    {"the storeroom's shield", 57, 1448, 600, LIT, 0, 0, 1011, 3, nullptr, aLeBouclier},
    {"the guard: the princess is waiting", 57, 1112, 600, PARLE, 1005, 0, 1013, 4},
    {"the princess greets the hero", 57, 1112, 420, ENTRE, 0, 0, 1014, 4},
    {"the princess asks for the instrument", 57, 1112, 420, PARLE, 1016, 0, 1019, 5},
    {"the guard shows the vaults", 57, 1232, 900, PARLE, 1020, 0, 1020, 6},
    {"the vault's guard lets the hero pass", 57, 1552, 2800, PARLE, 1022, 0, 1022, 7, nullptr,
     porte57},
    {"the thief's trail in the vault", 57, 1680, 2700, MARCHE, 0, 0, 0, 8},
    {"the princess walks to the safe", 0, 0, 0, ATTEND, 0, 0, 1025, 8},
    {"pointing out the curtains", 57, 1768, 2720, LIT, 0, 0, 1028, 9},
    {"behind the curtains", 57, 1768, 2720, LIT, 0, 0, 1031, 10, nullptr, passage57},
    // The castle's first scenes are played without a sword.
    {"the first sword in the holy lands' cave", 62, 160, 32, RAMASSE, 0, 0, 316, 10, nullptr,
     aLEpee1},
    {"reading the runes of the holy lands' sign", 21, 192, 152, LIT, 0, 0, 319, 11},
    {"the wise woman meets the hero in the portal cave", 64, 152, 158, MARCHE, 0, 0, 0, 11},
    {"the wise woman's fine day", 0, 0, 0, ATTEND, 0, 0, 320, 12},
    {"the wise woman reads the stele and gives the map", 0, 0, 0, ATTEND, 0, 0, 330, 12, nullptr,
     aLaCarte},
    {"the fishing stand opens", 94, 40, 80, PARLE, 458, 0, 0, 13},
    {"the mine's notice", 68, 400, 104, LIT, 0, 0, 338, 14},
    {"the old miner's debt", 102, 264, 200, PARLE, 534, 0, 537, 15},
    {"the barman names his price", 102, 128, 100, PARLE, 522, 525, 527, 16},
    {"the old miner hears of a newcomer", 102, 264, 200, PARLE, 534, 0, 539, 17},
    {"the frosty rock settles the debt", 102, 128, 100, PARLE, 522, 530, 533, 18, rocheGivree,
     rocheDonnee},
    {"the old miner is free", 102, 264, 200, PARLE, 534, 0, 543, 19},
    {"the cart driver in the mine", 68, 400, 120, ARRIVE, 0, 0, 339, 20},
    // The pendants lie in the first three dungeons' treasure rooms.
    {"the first pendant", 46, 3992, 72, RAMASSE, 0, 0, 201, 20, nullptr, pendentif<0>},
    {"the second pendant", 47, 5592, 312, RAMASSE, 0, 0, 201, 20, nullptr, pendentif<1>},
    {"the third pendant", 48, 4632, 328, RAMASSE, 0, 0, 201, 20, nullptr, pendentif<2>},
    // The caves' switches open their doors; the mine's first.
    {"the mine's switch", 68, 120, 188, FOULE, 0, 0, 0, 20, nullptr, revient},
    {"the switch of cave 63", 63, 1352, 88, FOULE, 0, 0, 0, 20, nullptr, revient},
    {"the switch of cave 67", 67, 856, 312, FOULE, 0, 0, 0, 20, nullptr, revient},
    {"the wise woman gives the second sword", 64, 152, 200, PARLE, 326, 0, 0, 20, nullptr, aLEpee2},
    {"touching the portal's stele", 0, 152, 88, LIT, 0, 0, 319, 21, nullptr, portail64},
    {"the portal", 0, 148, 52, FOULE, 0, 0, 0, 22, nullptr, lapin},
    {"the small key of the castle in the other era", 155, 176, 40, LIT, 0, 0, 945, 23, nullptr,
     coffre155},
    {"the prisoner's door", 155, 1424, 1522, POUSSE, 0, 0, 0, 24, nullptr, porte155},
    {"the prisoner tells the secret phrase", 155, 1424, 1500, PARLE, 1064, 0, 1070, 25},
    {"the guard hears the secret phrase", 155, 1104, 540, PARLE, 1059, 0, 1061, 26},
    {"the princess of the other era loves pink", 155, 1112, 300, ARRIVE, 0, 0, 1073, 27},
    {"the guard of the east wing lets the bunny by", 155, 2069, 540, PARLE, 1060, 0, 1063, 28},
    {"the pearl gives back the human form", 33, 520, 530, PARLE, 126, 126, 128, 28, prixPerle,
     humain},
    {"the descendant gives the grapple", 116, 48, 80, PARLE, 625, 0, 634, 28, nullptr, aLeGrappin},
    {"the descendant gives a pepper", 115, 48, 80, PARLE, 620, 0, 623, 28, nullptr, aLePoivre},
    {"the wise man of the temple", 49, 3192, 90, PARLE, 957, 0, 0, 28, nullptr, sageDuTemple},
    {"the Key of Quenth in the pyramid", 50, 3992, 72, RAMASSE, 0, 0, 201, 28, nullptr, aLaCle},
    {"the star switch of the hammer's dungeon", 51, 2088, 360, FOULE, 0, 0, 0, 28, nullptr,
     etoile51},
    {"the descendant sends the hero to the portal", 116, 48, 80, PARLE, 625, 0, 638, 29},
    {"the companions together at the portal", 70, 152, 158, ARRIVE, 0, 0, 343, 30, nullptr,
     portail70},
    {"the portal back to the night of the theft", 0, 148, 52, FOULE, 0, 0, 0, 31, nullptr,
     epoque69},
    {"the wooden planks", 22, 368, 440, RAMASSE, 0, 0, 340, 32, nullptr, planches},
    {"a good place for a bridge", 18, 640, 80, MARCHE, 0, 0, 341, 33},
    {"the bomb in the castle's wall", 57, 1752, 2620, UTILISE, 2, 0, 0, 34, bombes, murOuvert57},
    {"the stolen instrument", 57, 1760, 2744, LIT, 0, 0, 1080, 34, nullptr, aLaFlute},
    {"the companions keep the portal open", 69, 148, 52, FOULE, 0, 0, 348, 35, nullptr, retour70},
    {"the temple's stele teaches a song", 152, 152, 88, LIT, 0, 0, 904, 35, nullptr, aLaChanson},
    {"the flute's tune in the other era", 36, 192, 152, UTILISE, 9, 57, 1083, 36, nullptr,
     auChateau},
    {"the flute's tune in the first era", 21, 192, 152, UTILISE, 9, 57, 1084, 37, nullptr, neige9},
    {"the book of Quillon", 134, 152, 40, LIT, 0, 0, 760, 37, nullptr, aLeLivre},
    {"a knight's first secret", 136, 88, 400, PARLE, 787, 789, 791, 37, pieces, chevalier<1>},
    {"a knight's second secret", 136, 88, 400, PARLE, 787, 789, 792, 37, nullptr, chevalier<2>},
    {"a knight's third secret", 136, 88, 400, PARLE, 787, 789, 793, 38, nullptr, chevalier3},
    {"the snow stops", 21, 192, 152, ARRIVE, 0, 0, 762, 39},
    {"Draveth's duel in the knights' hall", 137, 152, 400, ARRIVE, 0, 0, 799, 39, troisCristaux},
    {"Draveth beaten", 0, 0, 0, FRAPPE, 89, 0, 800, 39},
    {"the crystal's chest; the knights' chief thanks the hero", 137, 168, 120, LIT, 0, 0, 806, 40,
     nullptr, cristal3},
    {"Vessarin outruns the hero to the temple", 56, 2712, 400, ENTRE, 0, 0, 980, 41},
    {"Vessarin falls", 0, 0, 0, FRAPPE, 120, 0, 0, 41},
    {"the temple's heart", 0, 0, 0, RAMASSE, 0, 0, 946, 41, versCoeur, coeur56},
    {"Vessarin was defeated", 56, 2712, 150, ENTRE, 0, 0, 982, 41, nullptr, immobile},
    {"the goddesses and the princess's call", 0, 0, 0, ATTEND, 0, 0, 201, 42, nullptr, epee5},
    {"the princess takes the bow of the relic", 57, 80, 3700, PARLE, 1083, 0, 1094, 42, nullptr,
     arcDonne},
    {"the castle's very tough tunic", 57, 64, 1992, LIT, 0, 0, 1091, 42, nullptr,
     tunique<3, 4, 124>},
    {"Morkan waits in the castle", 57, 2712, 400, ENTRE, 0, 0, 1099, 43, coeurs},
    {"Morkan at his last strength", 0, 0, 0, FRAPPE, 50, 0, 0, 43},
    // 1098 as her arrow strikes, then 1097 as Morkan falls human.
    {"the princess's arrow", 0, 0, 0, ATTEND, 0, 0, 1097, 43, esquive, morkanBattu},
    {"Draveth's last words", 57, 2712, 150, ENTRE, 0, 0, 1109, 44},
    {"the last duel", 57, 2712, 150, ENTRE, 0, 0, 1113, 44},
    {"Draveth falls", 0, 0, 0, FRAPPE, 89, 0, 0, 44},
    {"the Aethercrown", 0, 0, 0, RAMASSE, 0, 0, 1111, 44, versCouronne, premiereFin},
    // The second quest, from the slot the first ending saved.
    {"the casino's doorman", 58, 1024, 1520, PARLE, 1114, 1114, 1117, 44, orMorkan, entreeCasino},
    {"the casino's rules", 0, 0, 0, PARLE, 1120, 1120, 1124, 44, nullptr, reglesCasino},
    {"the dice game: figure one", 58, 1752, 1100, PARLE, 1138, 1141, 1141, 44, nullptr, figureUn},
    {"the host throws four dice", 0, 0, 0, ATTEND, 0, 0, 0, 44, nullptr, verdict},
    {"the targets game", 58, 472, 1100, PARLE, 1125, 1126, 1126, 44, nullptr, cibles},
    {"the targets' host settles the game", 0, 0, 0, PARLE, 1125, 0, 0, 44, nullptr, marques},
    {"the Great Race's starting line", 58, 488, 120, PARLE, 1134, 1126, 1126, 44, nullptr,
     chronometre},
    {"the Great Race's finishing line", 0, 2016, 1500, MARCHE, 0, 0, 945, 44, versArrivee,
     courseGagnee},
    {"the Casino Great Quiz", 0, 1112, 600, MARCHE, 0, JUSTE, 1314, 44, salleQuiz, quizGagne},
    {"the quiz master's heart", 0, 0, 0, RAMASSE, 0, 0, 946, 44, versCoeur, coeur58},
    {"the casino's boss key", 58, 96, 72, LIT, 0, 0, 944, 44, nullptr, cleBoss58},
    {"the casino is broke", 58, 2072, 140, PARLE, 1147, 0, 1149, 44},
    {"the goddesses' shield", 58, 64, 552, LIT, 0, 0, 1316, 44, nullptr, bouclier4},
    {"the tower of gem", 59, 4480, 600, ARRIVE, 0, 0, 940, 44},
    {"the tower's guardian falls", 0, 0, 0, FRAPPE, 128, 0, 0, 44},
    {"the tower's heart", 0, 0, 0, RAMASSE, 0, 0, 946, 44, versCoeur, coeur59},
    {"the goddesses' tunic", 59, 384, 792, LIT, 0, 0, 1321, 44, nullptr, tunique<4, 24, 49>},
    {"the mask of the demon form", 60, 64, 1032, LIT, 0, 0, 1342, 44, nullptr, masque},
    {"the final dungeon's host", 60, 1074, 2220, PARLE, 1327, 1327, 1332, 44, nullptr, compteurs60},
    {"thirty enemies of twelve kinds", 0, 0, 0, COMBAT, 0, 0, 0, 44, massacre, tues},
    {"the keeper opens his door", 0, 0, 0, PARLE, 1339, 0, 1335, 44, salleGardien, porte60},
    {"the encyclopedia man unmasked", 0, 1112, 1400, ENTRE, 0, 0, 1345, 44, nullptr, combat},
    {"the last boss falls", 0, 0, 0, COMBAT, 0, 0, 0, 44, boss141},
    // 1346 gives way to 1348, which keeps the box open through the wipe to the
    // castle; there the castle's title, under the ending tune, opens 1352.
    {"the princess: let's go home", 0, 0, 0, PARLE, 1346, 0, 1360, 44, nullptr, imageFin},
    {"the secret door's guard", 57, 2349, 300, PARLE, 1371, 0, 1372, 44, nullptr, chambreOuverte},
    {"the hidden room's first maker", 57, 2392, 120, PARLE, 1373, 0, 1374, 44},
    {"the hidden room's second maker", 0, 0, 0, PARLE, 1375, 0, 1375, 44},
    {"the hidden room's third maker", 0, 0, 0, PARLE, 1376, 0, 1377, 44},
};

// ---- Reaching each step's place on foot ----

// Where the hero must stand for a step, or false when the step has no place
// of its own to walk to (an arrival, a wait, a fight).
bool placeDe(Partie& p, const Etape& e, int& x, int& y) {
    switch (e.geste) {
    case LIT:
        x = e.x - 8, y = e.y - 3;
        return true;
    case FOULE:
        x = e.x - 8, y = e.y - 8;
        return true;
    case MARCHE:
    case ENTRE:
    case POUSSE:
    case RAMASSE:
    case UTILISE:
        x = e.x, y = e.y;
        return e.zone != 0 || e.x != 0;
    case PARLE: {
        Pnj* c = p.pnj(e.cible);
        if (!c) return false;
        const SDL_Rect* b = c->getZoneBase()->getZone();
        x = c->getX() + b->x + b->w / 2 - 8, y = c->getY() + b->y + b->h - 5;
        return true;
    }
    default:
        return false;
    }
}

// A search over the hero's places, 8 pixels apart, on the map as the zone
// loaded it for the story so far: ground he walks on, and the doors he can
// open on the way, each by what opens it (its switch reached, a key held or
// found, a room's own puzzle or fight, a wall for his bombs).
class Chemin {
  public:
    Chemin(Partie& p) : p(p), m(p.m()), w(m.getLargeur() / 8), h(m.getHauteur() / 8) {}

    bool atteint(const std::vector<std::pair<int, int>>& departs, int x, int y) {
        vu.assign(size_t(w) * h, 0);
        pile.clear();
        ouvertes.clear();
        for (const auto& d : departs)
            pose(d.first / 8, d.second / 8);
        const int zone = p.jeu.getZone(), d = zone - 46;
        const bool donjon = zone >= 46 && zone <= 60;
        int cles = donjon ? p.h().getCle(d, 3) : 0;
        bool bossCle = donjon && p.h().getCle(d, 2) > 0;
        std::set<const Lieu*> prises, faites;
        for (int tour = 0; tour < 64; tour++) {
            etend();
            bool encore = false;
            for (const Lieu* l : lieuxDe(zone)) {
                const bool cle = (l->role == Role::Coffre || l->role == Role::Apparition) &&
                                 (l->contenu == 945 || l->contenu == 944);
                if (cle && !prises.count(l) && touche(l->x, l->y, 1)) {
                    prises.insert(l);
                    if (l->contenu == 945)
                        cles++;
                    else
                        bossCle = true;
                }
            }
            for (const Lieu* l : lieuxDe(zone)) {
                if (faites.count(l) || !ferme(*l) || !touche(l->x, l->y, 3)) continue;
                bool peut = false;
                switch (l->role) {
                case Role::PorteInter: {
                    const Lieu* s = lieuParDrapeau(zone, Role::Interrupteur, l->groupe, l->indice);
                    peut = !s || touche(s->x, s->y, 1);
                    break;
                }
                case Role::PorteCle:
                    peut = cles > 0;
                    cles -= peut;
                    break;
                case Role::PorteBoss:
                    peut = bossCle;
                    break;
                case Role::MurBombe:
                    peut = p.h().hasObjet(2) != 0;
                    break;
                case Role::PorteSalle:
                case Role::Passage:
                case Role::MurBrule:
                    peut = donjon;
                    break;
                default:
                    break;
                }
                if (!peut) continue;
                faites.insert(l);
                ouvre(*l);
                encore = true;
            }
            if (!encore) break;
        }
        // The step's own place may touch what he reads or takes: a place
        // reached next to it will do.
        for (int i = (x - 8) / 8; i <= (x + 15) / 8; i++)
            for (int j = (y - 16) / 8; j <= (y + 23) / 8; j++)
                if (i >= 0 && j >= 0 && i < w && j < h && vu[idx(i, j)]) return true;
        return false;
    }

  private:
    size_t idx(int i, int j) const { return size_t(i) * h + j; }
    // The hero's feet, 16 by 16 below his place, on ground he walks on.
    bool libre(int i, int j) {
        if (i < 0 || j < 0 || i + 2 > w || j + 4 > h) return false;
        for (int a = i; a < i + 2; a++)
            for (int b = j + 1; b < j + 3; b++) {
                if (ouvertes.count({a, b})) continue;
                const int c = m.murValue(a * 8, b * 8);
                if (c != 0 && c != 13 && c != 14) return false;
            }
        return true;
    }
    void pose(int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h || vu[idx(i, j)] || !libre(i, j)) return;
        vu[idx(i, j)] = 1;
        pile.push_back({i, j});
    }
    // Places reached before a door opened may lead on now.
    void etend() {
        for (int i = 0; i < w; i++)
            for (int j = 0; j < h; j++)
                if (vu[idx(i, j)]) pile.push_back({i, j});
        while (!pile.empty()) {
            const auto c = pile.back();
            pile.pop_back();
            pose(c.first + 1, c.second), pose(c.first - 1, c.second);
            pose(c.first, c.second + 1), pose(c.first, c.second - 1);
        }
    }
    // Whether a place reached lies within r cells of cell (cx, cy).
    bool touche(int cx, int cy, int r) {
        for (int i = 2 * (cx - r) - 2; i <= 2 * (cx + r) + 1; i++)
            for (int j = 2 * (cy - r) - 4; j <= 2 * (cy + r) + 1; j++)
                if (i >= 0 && j >= 0 && i < w && j < h && vu[idx(i, j)]) return true;
        return false;
    }
    // The cells a door or wall of the places fills, its frame included.
    void cellules(const Lieu& l, int& x0, int& y0, int& x1, int& y1) {
        const bool v = l.kind == 1 || l.kind == 3;
        x0 = v ? l.x - 2 : l.x - 1, x1 = v ? l.x + 1 : l.x + 2;
        y0 = v ? l.y - 1 : l.y - 2, y1 = v ? l.y + 2 : l.y + 1;
        if (l.role == Role::MurBombe && l.kind == 8) x0 = l.x, y0 = l.y, x1 = l.x + 1, y1 = l.y + 1;
    }
    bool ferme(const Lieu& l) {
        if (l.role != Role::PorteInter && l.role != Role::PorteCle && l.role != Role::PorteBoss &&
            l.role != Role::PorteSalle && l.role != Role::Passage && l.role != Role::MurBombe &&
            l.role != Role::MurBrule)
            return false;
        int x0, y0, x1, y1;
        cellules(l, x0, y0, x1, y1);
        for (int cx = x0; cx <= x1; cx++)
            for (int cy = y0; cy <= y1; cy++)
                for (int q = 0; q < 4; q++)
                    if (m.murValue(cx * 16 + q % 2 * 8, cy * 16 + q / 2 * 8) != 0) return true;
        return false;
    }
    void ouvre(const Lieu& l) {
        int x0, y0, x1, y1;
        cellules(l, x0, y0, x1, y1);
        for (int cx = x0; cx <= x1; cx++)
            for (int cy = y0; cy <= y1; cy++)
                for (int q = 0; q < 4; q++)
                    ouvertes.insert({2 * cx + q % 2, 2 * cy + q / 2});
    }

    Partie& p;
    Monde& m;
    int w, h;
    std::vector<char> vu;
    std::vector<std::pair<int, int>> pile;
    std::set<std::pair<int, int>> ouvertes;
};

// The ways into a zone from elsewhere: where its doors and stairs from other
// places land the hero, or for the outdoor maps their edges too. The cave of
// the night of the theft is the portal cave's door while the progress says so.
std::vector<std::pair<int, int>> entrees(Partie& p, int zone) {
    std::vector<std::pair<int, int>> v;
    const int porteDe = zone == 69 ? 64 : zone;
    for (const Lieu& l : lieux())
        if (l.cible == porteDe && l.role != Role::Salle) v.push_back({l.versX, l.versY});
    if (Jeu::isDehorsZone(zone)) {
        const int w = p.m().getLargeur(), h = p.m().getHauteur();
        for (int x = 0; x + 16 <= w; x += 8)
            v.push_back({x, 0}), v.push_back({x, h - 24});
        for (int y = 0; y + 24 <= h; y += 8)
            v.push_back({0, y}), v.push_back({w - 16, y});
    }
    return v;
}

// Steps whose place the maps do not let the hero walk to yet, each with why.
// The ledger fails when one of them can be walked to, so the list only shrinks.
const std::set<std::string> HORS_DE_PORTEE = {
};

TEST(StoryLedger, ANewGamePlayedToTheEnd) {
    Partie p;
    ASSERT_EQ(p.jeu.getZone(), 79);
    ASSERT_EQ(p.h().getAvancement(), 0);
    int progres = 0;
    std::pair<int, std::pair<int, int>> depuis{0, {0, 0}}; // where the last step left the hero
    for (const Etape& e : ETAPES) {
        SCOPED_TRACE(e.nom);
        // What an arrival needs is there before the zone loads.
        const bool avant = e.geste == ARRIVE || e.geste == ENTRE;
        if (e.prepare && avant) e.prepare(p);
        if (e.zone) {
            const Porte* d = e.geste == ENTRE ? porte(e.zone) : nullptr;
            p.entre(e.zone, d ? d->x : e.x, d ? d->y : e.y);
            if (e.geste != ARRIVE) p.ferme(0); // the zone's own greeting, if any
        }
        if (e.prepare && !avant) e.prepare(p);
        int px, py;
        if (e.zone && placeDe(p, e, px, py)) {
            const Porte* d = e.geste == ENTRE ? porte(e.zone) : nullptr;
            std::vector<std::pair<int, int>> departs = entrees(p, e.zone);
            if (d) departs = {{d->x, d->y}};
            if (depuis.first == e.zone) departs.push_back(depuis.second);
            const bool ok = Chemin(p).atteint(departs, px, py);
            EXPECT_EQ(ok, !HORS_DE_PORTEE.count(e.nom)) << "walking to " << px << "," << py;
        }
        p.avant = p.cellules();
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
            p.h().setX(e.x);
            p.h().setY(e.y);
            p.m().detRegion(p.jeu.getZone());
            break;
        case FOULE:
            p.h().setX(e.x - 8);
            p.h().setY(e.y - 8);
            p.jeu.verifZoneJoueur(e.x - 8, e.y - 8, 16, 16, 0);
            break;
        case POUSSE:
            p.h().setX(e.x);
            p.h().setY(e.y);
            p.h().setDirection(N);
            for (int n = 0; n < 24 && !p.jeu.getText(); n++)
                p.marche({SDLK_UP});
            break;
        case UTILISE:
            p.h().setDirection(N);
            p.h().setObjet(e.cible);
            p.touche({SDLK_x});
            for (int n = 0; n < 250 && !p.jeu.getText(); n++)
                p.frame();
            break;
        case FRAPPE:
            ASSERT_TRUE(p.frappe(e.cible)) << "no enemy of kind " << e.cible;
            for (int n = 0; n < 100 && !p.jeu.getText() && !p.enRoute(); n++)
                p.frame();
            break;
        case RAMASSE:
            p.kit.ramasse();
            break;
        case ATTEND:
            for (int n = 0; n < 1500 && !p.jeu.getText(); n++)
                p.frame();
            break;
        case ARRIVE:
        case COMBAT:
            break;
        }
        if (e.geste != MARCHE && e.geste != FOULE && e.geste != POUSSE && e.geste != UTILISE &&
            e.geste != FRAPPE && e.geste != COMBAT) {
            ASSERT_TRUE(p.jeu.getText() || p.enRoute()) << "nothing opens";
        }
        p.ferme(e.choix);
        if (e.texte) {
            EXPECT_EQ(p.dernier, e.texte);
        }
        EXPECT_EQ(p.h().getAvancement(), e.avancement);
        ASSERT_GE(p.h().getAvancement(), progres) << "the progress dropped";
        progres = p.h().getAvancement();
        if (e.verifie) e.verifie(p);
        depuis = {p.jeu.getZone(), {p.h().getX(), p.h().getY()}};
        if (::testing::Test::HasFatalFailure()) return;
    }
}

} // namespace
