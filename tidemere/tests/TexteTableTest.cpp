#include "TexteTable.h"
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MondeTestSupport.h"
#include "Texte.h"
#include "TexteMontants.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kFont =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !%'(),-.:?<>/@+=";

// A started game whose hero the tests dress as they need.
class TexteTable : public testing::Test {
  public:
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
    void poissons(int n) {
        for (int p = 0; p < n; p++)
            j().setPoisson(p);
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

// Every id of [premier, dernier] gives a page that the font can draw and one box holds,
// in every era, early and late in the story, with purses empty and full.
void balaie(TexteTable& t, int premier, int dernier) {
    const int zones[] = {3, 18, 33, 135, 84, 119};
    int vus = 0;
    for (int etat = 0; etat < 3; etat++)
        for (int plein = 0; plein < 2; plein++) {
            t.SetUp();
            if (etat == 1) t.milieu();
            if (etat == 2) t.fin();
            t.bourses(etat == 0 ? 99 : 999, plein);
            for (int zone : zones) {
                t.jeu->setZone(zone);
                const std::string repere = t.ouvre(1);
                for (int id = premier; id <= dernier; id++) {
                    std::string cas = "id " + std::to_string(id) + " state " +
                                      std::to_string(etat) + " full " + std::to_string(plein) +
                                      " zone " + std::to_string(zone) + " (" + themeTexte(id) + ")";
                    // A tall box, so every page is laid out whole.
                    t.box().setTexte(1, 8, 152, 304, 80, true, false, 30);
                    t.box().setTexte(id, 8, 0, 304, 16 * 40 + 16, true, false, 30);
                    std::string page = t.box().getTexteAffiche();
                    int fin = t.box().getId();
                    ASSERT_TRUE(fin == 1 || page != repere) << cas << ": no page";
                    ASSERT_FALSE(page.find_first_not_of(' ') == std::string::npos) << cas;
                    for (int p = 0; p < 2; p++) {
                        for (char c : page)
                            ASSERT_NE(kFont.find(c), std::string::npos)
                                << cas << ": '" << c << "' in " << page;
                        ASSERT_LE(lignesPosees(page), 4) << cas << ": " << page;
                        ASSERT_EQ(page.find("--"), std::string::npos) << cas << ": " << page;
                        if (t.box().getSuiteTexte().empty()) break;
                        t.box().suite();
                        page = t.box().getTexteAffiche();
                        ASSERT_EQ(t.box().getId(), fin) << cas;
                    }
                    vus++;
                }
            }
        }
    EXPECT_EQ(vus, (dernier - premier + 1) * 6 * 6);
}

TEST_F(TexteTable, EveryIdUpTo696ShowsAPageInEveryState) {
    balaie(*this, 1, 696);
}

TEST_F(TexteTable, EveryIdFrom697ShowsAPageInEveryState) {
    balaie(*this, 697, 1378);
}

// The numbers of a page, in order.
std::vector<int> nombres(const std::string& page) {
    std::vector<int> r;
    for (size_t i = 0; i < page.size();) {
        if (isdigit((unsigned char)page[i])) {
            size_t k = i;
            while (k < page.size() && isdigit((unsigned char)page[k]))
                k++;
            r.push_back(std::stoi(page.substr(i, k - i)));
            i = k;
        } else {
            i++;
        }
    }
    return r;
}

bool contient(const std::vector<int>& v, int n) {
    return std::find(v.begin(), v.end(), n) != v.end();
}

TEST_F(TexteTable, GivenTextsReadAsWritten) {
    struct Cas {
        int id;
        std::function<void(TexteTable&)> etat;
        int vu; // the id shown
        const char* ligne;
    } cas[] = {
        {1, nullptr, 1, "Trade item"},
        {3, nullptr, 3, "You have found a piece of heart!!!"},
        {5, nullptr, 5, "Arlen's house"},
        {39, nullptr, 39, "You have found a power gem!"},
        {40, [](TexteTable& t) { t.j().setAvancement(1); }, 44, nullptr},
        {47, nullptr, 47, "You didn't learn any song."},
        {77, [](TexteTable& t) { t.j().setTroc(ROUAGE, 0); }, 80,
         "A piece of heart for a magma rock and a frosty"},
        {92, nullptr, 92, "A chicken for 2 bags of rice and 3 bags of"},
        {158, nullptr, 319, nullptr},
        {199, nullptr, 199, "Do you want to save your game?"},
        {254, nullptr, 254, "(far away voice:)"},
        {338, nullptr, 338, "Cart express: I'm out for the moment, in case"},
        {338, [](TexteTable& t) { t.j().setAvancement(19); }, 338,
         "Cart express : service is provided again!"},
        {368, nullptr, 373, "You need a bow to buy this."},
        {368,
         [](TexteTable& t) {
             t.j().trouveObjet(0, 1);
             t.j().setFleche(t.j().getFlecheMax());
         },
         374, "You don't need this."},
        {382, nullptr, 382, "I've just arrived in the city, I'm not open"},
        {408, nullptr, 408, "Come back when you have an empty bottle and I"},
        {410, nullptr, 410, "Which one would you like?"},
        {478, [](TexteTable& t) { t.poissons(4); }, 478, "Just one more fish to find!"},
        {478, [](TexteTable& t) { t.poissons(3); }, 478,
         "Still 2 different fish to find, good luck!"},
        {499, nullptr, 499, "YOU ARE FIRED!!!!"},
        {522, nullptr, 522, "Do you want something to drink?"},
        {551, nullptr, 551, "Welcome in the Valdoria bank. I am specialized"},
        {593, [](TexteTable& t) { t.j().trouveObjet(12, 1); }, 595,
         "Your account is at 0, I gave you everything."},
        {640, nullptr, 640, "Good luck Arlen, we are all counting on you."},
        {683, [](TexteTable& t) { t.j().setCoffre(15, 14, 1); }, 683,
         "I am the most lucky man in the country."},
        {696, nullptr, 696, "So, how goes your money?"},
    };
    for (const Cas& c : cas) {
        SetUp();
        if (c.etat) c.etat(*this);
        std::string l = premiereLigne(c.id);
        EXPECT_EQ(box().getId(), c.vu) << c.id;
        if (c.ligne) {
            EXPECT_EQ(l, c.ligne) << c.id;
        }
    }
    ouvre(3);
    EXPECT_EQ(box().getSuiteTexte(), "You've gained a new heart !!!");
    j().setCoeur(13);
    ouvre(3);
    EXPECT_EQ(box().getSuiteTexte(), "Collect 3 more to have a new heart!!!");
}

TEST_F(TexteTable, SongMenuFollowsTheSongsLearned) {
    struct Cas {
        int s0, s1, s2, vu;
    } cas[] = {{0, 0, 0, 47}, {1, 0, 0, 48}, {1, 1, 0, 50}, {1, 1, 1, 53},
               {0, 1, 0, 57}, {0, 0, 1, 59}, {1, 0, 1, 61}, {0, 1, 1, 64}};
    for (const Cas& c : cas) {
        SetUp();
        j().setMelodie(0, c.s0);
        j().setMelodie(1, c.s1);
        j().setMelodie(2, c.s2);
        ouvre(47);
        EXPECT_EQ(box().getId(), c.vu) << c.s0 << c.s1 << c.s2;
    }
    EXPECT_EQ(premiereLigne(64), "- EBBTIDE SONG");
}

// The choices of this half: first ids of the pairs, and the menus.
const int kPaires[] = {
    77,  80,  83,  86,  89,  92,  96,  99,  102, 107, 126, 129, 132, 135, 138, 141, 144, 147, 150,
    159, 162, 165, 168, 171, 180, 191, 204, 215, 218, 220, 222, 228, 230, 232, 234, 240, 245, 251,
    265, 268, 271, 273, 278, 281, 290, 299, 309, 351, 356, 368, 370, 376, 378, 380, 383, 387, 390,
    393, 395, 398, 400, 403, 413, 415, 426, 433, 447, 451, 461, 464, 467, 470, 473, 506, 524, 530,
    555, 561, 569, 576, 581, 586, 593, 600, 605, 614, 641, 643, 645, 647, 649, 678, 680, 688};
const int kMenus[][2] = {{48, 49},   {50, 52},   {53, 56},   {57, 58},   {59, 60},
                         {61, 63},   {64, 66},   {199, 200}, {410, 412}, {421, 423},
                         {513, 516}, {564, 566}, {608, 610}, {675, 677}};

const int kCapacites[] = {150, 300, 600, 999};

// A hero for whom every offer of this half is open and affordable.
// Purses of capacity cap, full; variante 1 has never owned a cogwheel or a wheel,
// variante 2 owns the bomb bag.
void client(TexteTable& t, int cap, int variante) {
    t.bourses(cap, 1);
    if (variante == 2) t.j().trouveObjet(2, 1);
    for (int i : {0, 5, 12, 15})
        t.j().trouveObjet(i, 1);
    t.j().setFleche(0);
    t.j().setBombe(0);
    t.j().setMagie(0);
    t.j().setVie(1);
    t.j().setGemme(100);
    for (int g = 0; g < 16; g++)
        if (variante != 1 || (g != ROUAGE && g != ROUE)) t.j().setTroc(g, 10);
    t.j().setBouteille(1, 1);
    t.j().setEnnemi(3);
}

TEST_F(TexteTable, ThePagesOfAPairDifferOnlyInTheOptionsLine) {
    std::set<int> vus;
    for (int etat = 0; etat < 13; etat++) {
        SetUp();
        client(*this, etat == 12 ? 999 : kCapacites[etat / 3], etat % 3);
        if (etat == 12) { // room left in every purse, for the banks
            j().setRubis(500);
            j().setPiece(100);
            j().setMorkan(100);
        }
        jeu->setZone(18);
        for (int n : kPaires) {
            std::string oui = ouvre(n);
            if (box().getId() != n) continue;
            std::string non = ouvre(n + 1);
            ASSERT_EQ(box().getId(), n + 1);
            ASSERT_EQ(oui.size(), non.size()) << n;
            size_t fin = oui.size() - 47;
            if (n != 96 && n != 162) {
                EXPECT_EQ(oui.substr(0, fin), non.substr(0, fin)) << n;
            }
            EXPECT_NE(oui.substr(fin), non.substr(fin)) << n;
            EXPECT_NE(oui.find('?', fin), std::string::npos) << n;
            vus.insert(n);
        }
    }
    for (int n : kPaires)
        EXPECT_TRUE(vus.count(n)) << "pair " << n << " never shown";
}

TEST_F(TexteTable, MenuOptionsKeepTheirColumns) {
    client(*this, 999, 0);
    for (const auto& m : kMenus) {
        std::vector<std::string> pages;
        for (int id = m[0]; id <= m[1]; id++) {
            pages.push_back(ouvre(id));
            EXPECT_EQ(box().getId(), id);
            EXPECT_TRUE(box().getSuiteTexte().empty()) << id;
        }
        for (size_t k = 1; k < pages.size(); k++) {
            // Apart from the marks, only the case of the highlighted option changes
            // (the last potion of era 2 reads "NOTHING" when marked, "no one" when not).
            if (m[0] == 675) continue;
            ASSERT_EQ(pages[k].size(), pages[0].size()) << m[0] + (int)k;
            std::string a = pages[0], b = pages[k];
            for (std::string* s : {&a, &b})
                for (char& c : *s)
                    c = c == '?' ? ' ' : (char)toupper(c);
            if (m[0] == 513) {
                a.replace(a.find("BONUS"), 5, "BOUNS");
                if (k != 2) b.replace(b.find("BONUS"), 5, "BOUNS");
            }
            EXPECT_EQ(a, b) << m[0] + (int)k;
        }
    }
}

TEST_F(TexteTable, RedirectsAndIdsOutsideTheTable) {
    j().setAvancement(1);
    ouvre(40);
    EXPECT_EQ(box().getId(), 44);
    EXPECT_EQ(premiereLigne(44), box().getTexteAffiche().substr(0, premiereLigne(44).size()));

    // The longest chain: every reward of the fishing master given.
    j().trouveObjet(15, 3);
    j().trouveObjet(28, 1);
    j().setBouteille(2, 1);
    j().setCoeur(27);
    poissons(30);
    ouvre(458);
    EXPECT_EQ(box().getId(), 498);

    const std::string page = ouvre(1364);
    for (int id : {0, -5, 1379, 5000}) {
        box().changeId(id);
        EXPECT_EQ(box().getTexteAffiche(), page) << id;
        EXPECT_EQ(box().getIdSuiv(), 0) << id;
    }
    box().setTexte(0, 8, 152, 304, 80, true, false, 30);
    EXPECT_EQ(box().getTexteAffiche(), page);
}

TEST_F(TexteTable, AnOverflowingPageReplacesTheFixedSecondPage) {
    box().setTexte(1364, 8, 152, 304, 80, true, false, 30);
    EXPECT_EQ(box().getSuiteTexte(), "that grew stronger with every day...");
    box().setTexte(1364, 32, 158, 256, 48, false, false, 30); // two lines of 39
    EXPECT_FALSE(box().getSuiteTexte().empty());
    EXPECT_EQ(box().getSuiteTexte().find("that grew stronger"), std::string::npos);
}

TEST_F(TexteTable, FishingMasterMeetsTheHeroOnce) {
    j().setAvancement(12);
    ouvre(458);
    EXPECT_EQ(box().getId(), 458);
    EXPECT_EQ(j().getAvancement(), 13);
    EXPECT_EQ(box().getIdSuiv(), 459);
    ouvre(458);
    EXPECT_EQ(box().getId(), 460);
    j().setAvancement(20);
    ouvre(458);
    EXPECT_EQ(j().getAvancement(), 20); // never lowered
}

TEST_F(TexteTable, CoffeeCupsAndTheEndOfTheDeal) {
    struct Cas {
        int cafe, gemme, vu;
    } cas[] = {{0, 0, 655},  {1, 0, 655},  {2, 0, 656},  {17, 0, 671},
               {18, 0, 672}, {19, 0, 672}, {40, 0, 672}, {25, 1, 673}};
    for (const Cas& c : cas) {
        SetUp();
        for (int k = -1; k < c.cafe; k++)
            j().boostCafe();
        if (c.gemme) j().trouveGemme(173);
        ouvre(655);
        EXPECT_EQ(box().getId(), c.vu) << c.cafe;
    }
    SetUp();
    for (int k = -1; k < 17; k++)
        j().boostCafe();
    j().setMorkanMax(99);
    ouvre(653);
    EXPECT_EQ(box().getId(), 672);
}

TEST_F(TexteTable, PricesShownAreThePricesTaken) {
    int vus = 0;
    for (const Prix* p = prixDebut(); p != prixFin(); p++) {
        if (p->id > 696) continue;
        bool montre = false;
        for (int etat = 0; etat < 12; etat++) {
            SetUp();
            client(*this, kCapacites[etat / 3], etat % 3);
            jeu->setZone(p->monnaie == Monnaie::Morkan ? 33 : 18);
            std::string page = ouvre(p->id);
            if (box().getId() != p->id) continue;
            montre = true;
            std::vector<int> n = nombres(page);
            if (p->monnaie != Monnaie::Aucune && p->montant > 1) {
                EXPECT_TRUE(contient(n, p->montant)) << p->id << ": " << page;
            }
            if (p->bourse != Monnaie::Aucune) {
                EXPECT_TRUE(contient(n, p->capaciteBourse)) << p->id << ": " << page;
            }
            for (const Bien& b : p->biens)
                if (b.nombre > 1) {
                    EXPECT_TRUE(contient(n, b.nombre)) << p->id << ": " << page;
                }
            const int suite =
                p->id == 461 || p->id == 464 || p->id == 467 || p->id == 470 || p->id == 251
                    ? p->id + 2
                    : 0;
            EXPECT_EQ(box().getIdSuiv(), !peutPayer(j(), *p) ? p->refus
                                         : plein(j(), *p)    ? 95
                                                             : suite)
                << p->id << " state " << etat;
            // Penniless and without goods: the refusal follows.
            j().setRubis(0);
            j().setPiece(0);
            j().setMorkan(0);
            j().setGemme(0);
            for (int g = 0; g < 16; g++)
                j().setTroc(g, 0);
            ouvre(p->id);
            if (box().getId() == p->id) {
                EXPECT_FALSE(peutPayer(j(), *p)) << p->id;
                EXPECT_EQ(box().getIdSuiv(), p->refus) << p->id;
            }
        }
        EXPECT_TRUE(montre) << "offer " << p->id << " never shown";
        vus++;
    }
    EXPECT_GT(vus, 60);
}

TEST_F(TexteTable, AGoodThatWouldNotFitIsRefused) {
    j().setTroc(RIZ, 2);
    j().setTroc(OLIVES, 3);
    j().setTroc(POULE, 99);
    ouvre(92);
    EXPECT_EQ(box().getIdSuiv(), 95);
    j().setTroc(RIZ, 1);
    ouvre(92);
    EXPECT_EQ(box().getIdSuiv(), 75); // the price is tested first
}

TEST_F(TexteTable, ExchangesShownAreTheExchangesMade) {
    struct Cas {
        int id, zone;
        int rubis, rubisMax, piece, morkan, morkanMax;
        int vu, donne, recoit;
    } cas[] = {
        {555, 18, 998, 999, 0, 50, 999, 557, 0, 0},    {555, 18, 997, 999, 0, 50, 999, 555, 1, 2},
        {555, 18, 950, 999, 0, 250, 999, 555, 24, 48}, {561, 18, 900, 999, 30, 0, 0, 561, 24, 96},
        {561, 18, 996, 999, 30, 0, 0, 557, 0, 0},      {600, 33, 7, 99, 0, 98, 99, 600, 2, 1},
        {600, 33, 7, 99, 0, 0, 99, 600, 6, 3},         {600, 33, 7, 99, 0, 99, 99, 557, 0, 0},
        {601, 33, 7, 99, 0, 97, 99, 601, 4, 2},        {605, 33, 0, 0, 5, 92, 99, 605, 3, 6},
        {605, 33, 0, 0, 5, 98, 99, 557, 0, 0},         {606, 33, 0, 0, 5, 92, 99, 606, 3, 6},
    };
    for (const Cas& c : cas) {
        SetUp();
        j().setRubisMax(c.rubisMax);
        j().setRubis(c.rubis);
        j().setPieceMax(999);
        j().setPiece(c.piece);
        j().setMorkanMax(c.morkanMax);
        j().setMorkan(c.morkan);
        jeu->setZone(c.zone);
        std::string page = ouvre(c.id);
        ASSERT_EQ(box().getId(), c.vu) << c.id;
        if (c.vu == 557) continue;
        std::vector<int> n = nombres(page);
        ASSERT_GE(n.size(), 2u) << page;
        EXPECT_EQ(n[0], c.donne) << page;
        EXPECT_EQ(n[1], c.recoit) << page;
        Change ch = c.id <= 556   ? Change::MorkanEnRubis
                    : c.id <= 562 ? Change::PiecesEnRubis
                    : c.id <= 601 ? Change::RubisEnMorkan
                                  : Change::PiecesEnMorkan;
        EXPECT_EQ(echange(j(), ch).donne, c.donne) << c.id;
        EXPECT_EQ(echange(j(), ch).recoit, c.recoit) << c.id;
    }
}

TEST_F(TexteTable, LotteryAndBountyAmounts) {
    ouvre(433);
    EXPECT_EQ(nombres(box().getTexteAffiche())[0], 4);
    EXPECT_EQ(nombres(box().getTexteAffiche())[2], lotoMise(j()));
    EXPECT_EQ(lotoMise(j()), 5);
    j().setCoeur(28);
    j().trouveGemme(160);
    j().trouveGemme(161);
    ouvre(434);
    EXPECT_EQ(nombres(box().getTexteAffiche())[0], 1);
    EXPECT_EQ(nombres(box().getTexteAffiche())[2], 20);
    EXPECT_EQ(box().getIdSuiv(), 0);
    j().setRubisMax(99);
    j().setRubis(19);
    ouvre(433);
    EXPECT_EQ(box().getIdSuiv(), 75);
    j().trouveGemme(162);
    ouvre(433);
    EXPECT_EQ(box().getId(), 432);

    SetUp();
    j().trouveObjet(12, 1);
    j().setEnnemi(3);
    j().setEnnemi(4);
    struct Cas {
        int zone;
        const char* montant;
        int parMonstre;
    } cas[] = {{3, "20 Gold Coins", 10}, {18, "80 Rubies", 40}, {33, "40 Gold Morkan", 20}};
    for (const Cas& c : cas) {
        jeu->setZone(c.zone);
        std::string page = ouvre(589);
        EXPECT_EQ(box().getId(), 593);
        EXPECT_NE(page.find(std::string("I owe you ") + c.montant), std::string::npos) << page;
        EXPECT_EQ(nombres(page)[0], prime(j(), jeu->getEpoque()));
        ouvre(592);
        EXPECT_EQ(nombres(box().getTexteAffiche())[0], c.parMonstre);
        EXPECT_EQ(primeParMonstre(jeu->getEpoque()), c.parMonstre);
    }
}

} // namespace
