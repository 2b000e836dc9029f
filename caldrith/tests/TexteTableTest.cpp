// caldrith's text table: every id's page, the choices the hero's state makes,
// the prices the questions name, and the ids the rest of the game opens.
#include "TexteTable.h"
#include "CaldrithWorld.h"
#include "ChoixTexte.h"
#include "JeuTables.h"
#include "Monde.h"
#include "MondePopulation.h"
#include "ObjetGenres.h"
#include "Joueur.h"
#include "Programme.h"
#include "Texte.h"
#include "TexteMontants.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// A new game at home whose hero the tests dress as they need.
struct Textes : testing::Test {
    CaldrithWorld w;
    void SetUp() override {
        w.carte(21, 1, 1);
        w.jeu.init(1);
    }
    Joueur& j() { return *w.jeu.getJoueur(); }
    Texte& box() { return *w.jeu.getTexte(); }
    // Opens id in the standard box, whole at once; the page as laid out.
    std::string ouvre(int id) {
        box().setTexte(id, 8, 152, 304, 80, true, false, 30);
        return box().getTexteAffiche();
    }
    // The page as the table writes it, before the box lays it out.
    std::string brute(int id) {
        ouvre(id);
        box().chercheText();
        return box().getTexteAffiche();
    }
};

using Etat = std::function<void(Joueur&)>;
void rien(Joueur&) {}

bool contient(const std::string& s, const std::string& mot) {
    return s.find(mot) != std::string::npos;
}

} // namespace

TEST_F(Textes, EveryIdHasAPageOrKeepsTheOneShown) {
    int avecPage = 0;
    for (int id = 0; id <= 240; id++) {
        ouvre(236);
        const std::string avant = box().getTexteAffiche();
        const std::string page = ouvre(id);
        if (sansPage(id)) {
            EXPECT_EQ(page, avant) << id;
            continue;
        }
        avecPage++;
        EXPECT_FALSE(page.empty()) << id;
        // Numbers and prices are written in: no sign of the table is left.
        for (char c : std::string("#&$"))
            EXPECT_EQ(brute(id).find(c), std::string::npos) << id;
    }
    EXPECT_EQ(avecPage, 203);
}

TEST_F(Textes, GivenTextsReadAsWritten) {
    const struct {
        int id;
        std::string page;
    } cas[] = {
        {29, "Sorry, you don't have enough rubies"},
        {101, "..."},
        {128, "You don't need this right now."},
        {129, "Thank you."},
        {227, "Game saved."},
        {236, "HELP: Press SELECT and UP to consult help."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(brute(c.id), c.page) << c.id;
    EXPECT_TRUE(contient(brute(206), "Level 1:"));
    EXPECT_TRUE(contient(brute(212), "Level 7:"));
    EXPECT_TRUE(contient(brute(213), "Level ?:"));
    EXPECT_TRUE(contient(brute(214), "Last Level:"));
    EXPECT_TRUE(contient(brute(215), "Already tired?"));
    EXPECT_TRUE(contient(brute(215), "?                  CONTINUE                   ?"));
    EXPECT_TRUE(contient(brute(217), "QUIT WITHOUT SAVING"));
    EXPECT_TRUE(contient(brute(27), "YES ?") && contient(brute(27), "no"));
    EXPECT_TRUE(contient(brute(28), "NO ?") && contient(brute(28), "yes"));
}

// The heart piece and the crystal count what is left.
TEST_F(Textes, HeartPiecesAndCrystalsCountWhatIsLeft) {
    const struct {
        int quarts;
        std::string suite;
    } coeurs[] = {{1, "Again 3 before having a new heart!!!"},
                  {3, "Again 1 before having a new heart!!!"},
                  {4, "Your heart count just increases!!!"},
                  {6, "Again 2 before having a new heart!!!"}};
    for (const auto& c : coeurs) {
        CaldrithWorld m;
        m.carte(21, 1, 1);
        m.jeu.init(1);
        for (int i = 0; i < c.quarts; i++)
            m.jeu.getJoueur()->setCoeur(8 + i); // the pieces: vessels come first
        m.jeu.getTexte()->setTexte(3, 8, 152, 304, 80, true, false, 30);
        EXPECT_EQ(m.jeu.getTexte()->getTexteAffiche().substr(0, 28),
                  "You find a piece of heart!!!");
        EXPECT_EQ(m.jeu.getTexte()->getSuiteTexte(), c.suite) << c.quarts;
    }
    const struct {
        int cristaux, avancement;
        std::string suite;
    } cristaux[] = {
        {1, 0, "For what may it be used...?"}, {1, 1, "There are 6 left to find!!!"},
        {4, 2, "There are 3 left to find!!!"}, {5, 2, "Only 2 left to find!!!"},
        {6, 2, "You lack only one!!!"},
    };
    for (const auto& c : cristaux) {
        CaldrithWorld m;
        m.carte(21, 1, 1);
        m.jeu.init(1);
        for (int i = 0; i < c.cristaux; i++)
            m.jeu.getJoueur()->setCristal(i);
        m.jeu.getJoueur()->setAvancement(c.avancement);
        m.jeu.getTexte()->setTexte(72, 8, 152, 304, 80, true, false, 30);
        EXPECT_EQ(m.jeu.getTexte()->getSuiteTexte(), c.suite) << c.cristaux;
    }
}

// What the state makes of an id: the id shown, the next one and a word of its page.
TEST_F(Textes, TheStateChoosesTheTextAndWhatFollows) {
    const auto vide = [](Joueur& h) { h.setBouteille(1, 1); };
    const auto riche = [](Joueur& h) { h.setRubisMax(999), h.setRubis(999); };
    const auto pauvre = [](Joueur& h) { h.setRubisMax(999), h.setRubis(59); };
    const struct Cas {
        int id, zone;
        Etat etat;
        int montre, suivant;
    } cas[] = {
        // The bottles: each seller's own bottle, then sold out.
        {27, 5, rien, 27, 29},
        {27, 5, riche, 27, 30},
        {27, 5, [](Joueur& h) { h.setBouteille(1, 1); }, 32, 0},
        {27, 8, [](Joueur& h) { h.setBouteille(1, 1); }, 27, 29},
        {27, 8, [](Joueur& h) { h.setBouteille(0, 2); }, 32, 0},
        {27, 6, [](Joueur& h) { h.setBouteille(2, 4); }, 32, 0},
        {28, 5, rien, 28, 31},
        // The potions: an empty bottle, then the purse.
        {106, 29,
         [](Joueur& h) { h.setBouteille(0, 2), h.setBouteille(1, 3), h.setBouteille(2, 4); }, 105,
         0},
        {106, 29, [&](Joueur& h) { vide(h), pauvre(h); }, 106, 29},
        {106, 29, [&](Joueur& h) { vide(h), riche(h); }, 106, 108},
        {161, 37, rien, 163, 0},
        {176, 40, rien, 175, 0},
        {176, 40, [&](Joueur& h) { vide(h), riche(h); }, 176, 108},
        // The shop.
        {114, 31, rien, 128, 0}, // full life: no money test
        {114, 31, [](Joueur& h) { h.setVie(4); }, 114, 29},
        {114, 31, [](Joueur& h) { h.setVie(4), h.setBoostVie(2); }, 128, 0},
        {114, 31, [&](Joueur& h) { h.setVie(4), riche(h); }, 114, 129},
        {116, 31, [](Joueur& h) { h.setMagie(0); }, 128, 0}, // no lantern
        {116, 31, [&](Joueur& h) { h.trouveObjet(5, 1), h.setMagie(0), riche(h); }, 116, 129},
        {118, 31, [&](Joueur& h) { h.trouveObjet(5, 1), riche(h); }, 128, 0}, // magic full
        {120, 31, [&](Joueur& h) { h.trouveObjet(0, 2), h.setFlecheMax(30), riche(h); }, 120, 129},
        {120, 31, [&](Joueur& h) { h.setFlecheMax(30), riche(h); }, 128, 0}, // no bow
        {122, 31, [&](Joueur& h) { h.trouveObjet(2, 1), h.setBombeMax(10), riche(h); }, 122, 129},
        {124, 31, riche, 124, 29}, // the bow at full price is never sold
        {126, 31, riche, 126, 129},
        {126, 31, [](Joueur& h) { h.setRubis(49); }, 126, 29},
        {126, 31, [](Joueur& h) { h.setRubis(49), h.setBoostRubis(1); }, 126, 129},
        {153, 33, rien, 153, 29},
        {153, 33, riche, 153, 0},
        // The blacksmith, by sword, selected item, gloves, bow and crystals.
        {165, 38, [](Joueur& h) { h.setEpee(1); }, 166, 0},
        {165, 38, [](Joueur& h) { h.setEpee(3), h.trouveObjet(8, 1), h.setObjet(8); }, 169, 0},
        {165, 38, [](Joueur& h) { h.setEpee(3), h.trouveObjet(8, 1), h.setObjet(0); }, 165, 0},
        {165, 38,
         [](Joueur& h) {
             h.setEpee(3), h.trouveObjet(0, 2), h.setObjet(0);
             for (int i = 0; i < 7; i++)
                 h.setCristal(i);
         },
         172, 0},
        {165, 38, [](Joueur& h) { h.setEpee(3), h.trouveObjet(0, 2), h.setObjet(0); }, 165, 0},
        // The chains.
        {133, 32, rien, 133, 134},
        {134, 32, rien, 134, 136},
        {143, 32, rien, 143, 144},
        {189, 44, rien, 189, 190},
        {194, 44, rien, 194, 195},
        {228, 21, rien, 228, 229},
        {231, 21, rien, 231, 232},
        {233, 21, rien, 233, 234},
        {234, 21, rien, 234, 235},
    };
    for (const Cas& c : cas) {
        CaldrithWorld m;
        m.carte(21, 1, 1);
        m.jeu.init(1);
        m.jeu.setZone(c.zone);
        c.etat(*m.jeu.getJoueur());
        m.jeu.getTexte()->setTexte(c.id, 8, 152, 304, 80, true, false, 30);
        EXPECT_EQ(m.jeu.getTexte()->getId(), c.montre) << c.id << " in " << c.zone;
        EXPECT_EQ(m.jeu.getTexte()->getIdSuiv(), c.suivant) << c.id << " in " << c.zone;
    }
}

// The monster scholar's rewards, one heart piece for every seven kinds.
TEST_F(Textes, TheScholarCountsTheKindsDefeated) {
    const struct {
        int vaincus, donnes;
        int montre;
        std::string page;
    } cas[] = {
        {13, 1, 196, "You just lack only one enemy before the next reward!!!"},
        {15, 1, 203, ""},
        {9, 1, 196, "Again 5 different enemies before the next reward."},
        {7, 0, 203, ""},
        {6, 0, 196, "You just lack only one enemy before the next reward!!!"},
        {0, 0, 196, "Again 7 different enemies before the next reward."},
        {45, 6, 204, ""},
        {46, 6, 205, ""},
    };
    for (const auto& c : cas) {
        CaldrithWorld m;
        m.carte(21, 1, 1);
        m.jeu.init(1);
        Joueur& h = *m.jeu.getJoueur();
        h.trouveObjet(12, 1);
        for (int k = 1; k <= c.vaincus; k++)
            h.setEnnemi(k);
        for (int i = 0; i < c.donnes; i++)
            h.setCoeur(38 + i);
        ASSERT_EQ(h.nbEnnemis(), c.vaincus);
        m.jeu.getTexte()->setTexte(196, 8, 152, 304, 80, true, false, 30);
        EXPECT_EQ(m.jeu.getTexte()->getId(), c.montre) << c.vaincus;
        if (!c.page.empty()) {
            m.jeu.getTexte()->chercheText(); // the page before it is laid out
            EXPECT_EQ(m.jeu.getTexte()->getTexteAffiche(), c.page) << c.vaincus;
        }
    }
}

// Every question names the price of its table; its NO id the same figure.
TEST_F(Textes, QuestionsNameTheirPrice) {
    j().setRubisMax(999);
    j().setRubis(999);
    j().setVie(2);
    j().setBouteille(0, 1);
    j().setMagie(0);
    j().trouveObjet(5, 1);
    j().trouveObjet(0, 2);
    j().trouveObjet(2, 1);
    j().setFlecheMax(30);
    j().setBombeMax(10);
    w.jeu.setZone(5);
    for (const Montant& m : montants()) {
        const std::string prix = std::to_string(m.prix) + " rubies";
        EXPECT_TRUE(contient(brute(m.id), prix)) << m.id << ": " << brute(m.id);
        EXPECT_TRUE(contient(brute(m.id + 1), prix)) << m.id + 1;
        EXPECT_EQ(box().getId(), m.id + 1);
    }
    // The arms dealer names the discount the shelf then asks.
    EXPECT_TRUE(contient(brute(132), std::to_string(prixDe(126)) + " rubies"));
}

TEST_F(Textes, ChangingTheOptionKeepsWhatWasShown) {
    ouvre(27);
    const int tout = (int)box().getTexteAffiche().size();
    EXPECT_EQ(box().getAffiches(), tout);
    box().changeId(28);
    EXPECT_EQ(box().getId(), 28);
    EXPECT_EQ(box().getAffiches(), std::min(tout, (int)box().getTexteAffiche().size()));
    // A page still typing keeps its count.
    box().setTexte(215, 8, 152, 304, 80, true, true, 30);
    box().changeId(216);
    EXPECT_EQ(box().getAffiches(), 0);
    EXPECT_TRUE(contient(box().getTexteAffiche(), "SAVE AND QUIT"));
}

// The ids the rest of the game opens: the mode machine, the play start, the
// dungeon names, signs and chests, the choices, and what every outcome opens.
TEST_F(Textes, EveryIdTheGameOpensHasAPage) {
    std::set<int> ids = {kTexteEchap,    kTexteIntro,  kTexteNuit, kTexteDebut,  kTexteDepart,
                         kCoffreMessage, kMessageVide, kTexteVide, kMessagePrix, kObjetPrix};
    for (int z = kPremierDonjon; z <= 20; z++)
        ids.insert(z + kBanniereDonjon);
    for (const MenuTexte& m : menusTexte())
        for (int i = m.premier; i <= m.dernier; i++)
            ids.insert(i);
    for (int p : pairesTexte())
        ids.insert(p), ids.insert(p + 1);
    for (int id : ids)
        EXPECT_FALSE(sansPage(id)) << id;
    // What closing each text opens, in each zone that sells or gives.
    for (int zone : {5, 6, 8, 12, 16, 21, 24, 25, 26, 27, 29, 31, 33, 37, 40}) {
        CaldrithWorld m;
        m.carte(21, 1, 1);
        m.jeu.init(1);
        for (int id = 1; id <= 236; id++) {
            if (id == 216 || id == 217 || id == 223 || id == 97) continue; // they leave play
            m.jeu.setZone(zone);
            m.jeu.getJoueur()->setBouteille(0, 1);
            m.jeu.setText(false);
            if (m.jeu.finTexte(id) && m.jeu.getText()) {
                const int ouvert = m.jeu.getTexte()->getId();
                EXPECT_FALSE(sansPage(ouvert)) << id << " opens " << ouvert;
            }
        }
    }
}

// What the world opens: every character's text and every offer and content
// cell of the zones' rows, the texts of the pickups, and on the generated
// maps of a new game every sign's and every closed chest's content.
TEST(TexteRenvois, EveryIdTheWorldOpensHasAPage) {
    std::set<int> ids;
    for (Table<Ligne> t : {lignesDehors(), lignesDonjons()})
        for (const Ligne& l : t)
            if ((l.acteur == PNJ || l.acteur == ETAL || l.acteur == CONTENU) && l.n != 0)
                ids.insert(l.n);
    for (int type = 0; type < 64; type++)
        if (const GenreObjet* g = genreObjet(type))
            if (g->texte) ids.insert(g->texte);
    EXPECT_GT(ids.size(), 50u);
    for (int id : ids)
        EXPECT_FALSE(sansPage(id)) << id;

    CaldrithWorld w;
    std::filesystem::create_directories("data");
    std::filesystem::create_symlink(std::filesystem::path(CALDRITH_RUN_DIR) / "data" / "map",
                                    "data/map");
    w.jeu.init(1);
    const Table<int> t = tuilesPanneaux();
    const std::set<int> panneaux(t.begin(), t.end());
    int lus = 0;
    for (int zone = 1; zone <= 44; zone++) {
        w.jeu.setZone(zone);
        Monde& m = *w.jeu.getMonde();
        m.changeZone(zone);
        for (int x = 0; x < m.getLargeur(); x += 16)
            for (int y = 0; y < m.getHauteur(); y += 16) {
                const int c = m.contenuValue(x, y), sol = m.motifValue(x, y);
                const bool coffre = sol == kCoffreFerme && c != kCoffreVide && c != kCoffrePrix;
                if (c == 0 || !(coffre || panneaux.count(sol))) continue;
                lus++;
                EXPECT_FALSE(sansPage(c)) << "zone " << zone << " cell " << x / 16 << ","
                                          << y / 16 << ": " << c;
            }
    }
    EXPECT_GT(lus, 10) << lus;
}
