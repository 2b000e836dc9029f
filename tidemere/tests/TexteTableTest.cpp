#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MondeTestSupport.h"
#include "Texte.h"
#include "TexteMontants.h"
#include "TexteTable.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const int kJusque = 696;
const std::string kFont = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !%'(),-.:?<>/@+=";

// A started game whose hero the tests dress as they need.
class TexteTable : public testing::Test {
  protected:
    TempDataDir dir;
    Audio audio;
    std::unique_ptr<Jeu> jeu;

    void SetUp() override {
        dir.write("data/map/carte79.map", carteUnie(320, 240, 2));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
    }
    Joueur& j() { return *jeu->getJoueur(); }
    Texte& box() { return *jeu->getTexte(); }

    // Opens id in the standard box, whole page at once; the page as laid out.
    std::string ouvre(int id) {
        box().setTexte(id, 8, 152, 304, 80, true, false, 30);
        return box().getTexteAffiche();
    }
    // The first line of the page on screen, without its trailing spaces.
    std::string premiereLigne(int id) {
        std::string l = ouvre(id).substr(0, 47);
        return l.substr(0, l.find_last_not_of(' ') + 1);
    }
    void bourses(int max, int plein) {
        j().setRubisMax(max);
        j().setPieceMax(max);
        j().setMorkanMax(max);
        j().setRubis(plein ? max : 0);
        j().setPiece(plein ? max : 0);
        j().setMorkan(plein ? max : 0);
    }
    void milieu() {
        j().setAvancement(20);
        j().setEpee(2);
        j().setBouclier(1);
        for (int i = 0; i <= 15; i++)
            j().trouveObjet(i, 1);
        j().trouveObjet(15, 2);
        for (int i = 17; i <= 20; i++)
            j().trouveObjet(i, 3);
        for (int g = 0; g < 16; g++)
            j().setTroc(g, 5);
        j().setMelodie(0, 1);
        j().trouveMedaillon(0);
        j().trouveMedaillon(1);
        j().setGemme(25);
        for (int i = 0; i < 6; i++)
            j().boostCafe();
        j().setObjet(7);
        j().setBouteille(0, 1);
        for (int p = 0; p < 12; p++)
            j().setPoisson(p);
    }
    void fin() {
        j().setAvancement(60);
        j().setEpee(4);
        j().setBouclier(3);
        for (int i = 0; i < Joueur::NB_OBJETS; i++)
            j().trouveObjet(i, 2);
        j().trouveObjet(15, 3);
        for (int i = 17; i <= 20; i++)
            j().trouveObjet(i, 10);
        for (int g = 0; g < 16; g++)
            j().setTroc(g, 99);
        for (int s = 0; s < 3; s++)
            j().setMelodie(s, 1);
        for (int m = 0; m < 3; m++)
            j().trouveMedaillon(m);
        for (int g = 0; g < 200; g++)
            j().trouveGemme(g);
        for (int i = 0; i < 7; i++)
            j().setCristal(i);
        for (int i = 0; i < 25; i++)
            j().boostCafe();
        for (int p = 0; p < Joueur::NB_POISSONS; p++)
            j().setPoisson(p);
        for (int c = 0; c < Joueur::NB_COEURS; c++)
            j().setCoeur(c);
        j().setObjet(15);
        for (int b = 0; b < 4; b++)
            j().setBouteille(b, 2);
    }
};

int lignesPosees(const std::string& page) {
    size_t fin = page.find_last_not_of(' ');
    return fin == std::string::npos ? 0 : (int)(fin / 47) + 1;
}

TEST_F(TexteTable, RowsAreInIdOrder) {
    const LigneTexte* l = lignesTexte();
    for (int i = 1; i < nbLignesTexte(); i++)
        ASSERT_LE(l[i - 1].id, l[i].id) << "row " << i;
}

// Every id of the first half gives a page that the font can draw and one box holds,
// in every era, early and late in the story, with purses empty and full.
TEST_F(TexteTable, EveryIdUpTo696ShowsAPageInEveryState) {
    const int zones[] = {3, 18, 33, 135, 84, 119};
    int vus = 0;
    for (int etat = 0; etat < 3; etat++)
        for (int plein = 0; plein < 2; plein++) {
            SetUp();
            if (etat == 1) milieu();
            if (etat == 2) fin();
            bourses(etat == 0 ? 99 : 999, plein);
            for (int zone : zones) {
                jeu->setZone(zone);
                const std::string repere = ouvre(1);
                for (int id = 1; id <= kJusque; id++) {
                    std::string cas = "id " + std::to_string(id) + " state " +
                                      std::to_string(etat) + " full " + std::to_string(plein) +
                                      " zone " + std::to_string(zone);
                    // A tall box, so every page is laid out whole.
                    box().setTexte(1, 8, 152, 304, 80, true, false, 30);
                    box().setTexte(id, 8, 0, 304, 16 * 40 + 16, true, false, 30);
                    std::string page = box().getTexteAffiche();
                    int fin = box().getId();
                    ASSERT_TRUE(fin == 1 || page != repere) << cas << ": no page";
                    ASSERT_FALSE(page.find_first_not_of(' ') == std::string::npos) << cas;
                    for (int p = 0; p < 2; p++) {
                        for (char c : page)
                            ASSERT_NE(kFont.find(c), std::string::npos)
                                << cas << ": '" << c << "' in " << page;
                        ASSERT_LE(lignesPosees(page), 4) << cas << ": " << page;
                        ASSERT_EQ(page.find("--"), std::string::npos) << cas << ": " << page;
                        if (box().getSuiteTexte().empty()) break;
                        box().suite();
                        page = box().getTexteAffiche();
                        ASSERT_EQ(box().getId(), fin) << cas;
                    }
                    vus++;
                }
            }
        }
    EXPECT_EQ(vus, kJusque * 6 * 6);
}

} // namespace
