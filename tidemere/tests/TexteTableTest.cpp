/*
 * Checks the table of numbered texts as the hero meets it: which id a request ends on, what the
 * page says, which id follows, and what opening a text changes in the game. The fixture starts a
 * game, a test dresses the hero through j(), opens an id with ouvre(), then questions the box.
 * Sweeps cover the whole id range for layout, while tables of cases pin wording, redirects,
 * prices, exchanges and the quiz. Since the hero's state selects the text, the state must be set
 * before the id is opened, and SetUp() is called again between cases to start afresh.
 */
#include "TexteTable.h"
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "KeyboardTestWorld.h"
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

// Characters that a page may contain. The last three, @ + and =, are the signs used by the rune
// text 319.
const std::string kFont =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !%'(),-.:?<>/@+=";

// A started game whose hero the tests dress as they need.
class TexteTable : public testing::Test {
  public:
    // Members are public because balaie(), client() and the case lambdas work on the fixture from
    // outside the class.
    TempDataDir dir;
    Audio audio;
    std::unique_ptr<Jeu> jeu;

    void SetUp() override {
        // The map file is written before init(), which starts the game. Tests also call SetUp()
        // themselves to get a new hero; the folder and the audio object carry over, but a
        // reference taken earlier from j() or box() dangles once jeu is replaced.
        dir.write("data/map/carte79.map", carteUnie(320, 240, 2));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
    }
    Joueur& j() { return *jeu->getJoueur(); }
    Texte& box() { return *jeu->getTexte(); }

    // Opens id in the standard box, whole page at once; the page as laid out.
    std::string ouvre(int id) {
        // This box lays out lines of 47 characters, the width on which the line arithmetic below
        // relies. Its height of 80 holds four lines. The id actually shown may differ from the one
        // requested, so callers compare box().getId() when it matters.
        box().setTexte(id, 8, 152, 304, 80, true, false, 30);
        return box().getTexteAffiche();
    }
    // The first line of the page on screen, without its trailing spaces.
    std::string premiereLigne(int id) {
        // A blank line gives an empty string: find_last_not_of() returns npos, and adding 1 wraps
        // it to 0.
        std::string l = ouvre(id).substr(0, 47);
        return l.substr(0, l.find_last_not_of(' ') + 1);
    }
    // plein is used as a flag: any nonzero value fills the three purses to max, zero empties them.
    // The capacities are set first, then the contents.
    void bourses(int max, int plein) {
        j().setRubisMax(max);
        j().setPieceMax(max);
        j().setMorkanMax(max);
        j().setRubis(plein ? max : 0);
        j().setPiece(plein ? max : 0);
        j().setMorkan(plein ? max : 0);
    }
    // Marks the first n kinds of fish as caught, numbered from 0. Text 478 shows the count at
    // work: four kinds leave one to find and three leave two, so the target there is five.
    void poissons(int n) {
        for (int p = 0; p < n; p++)
            j().setPoisson(p);
    }
    // A hero partway through the story: one song, two medallions, some of the objects and five of
    // each trade good. Object 16 is left out, and object 15 is raised to 2 after the loop has
    // given it 1.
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
    // A hero near the end, with collections filled and trade goods at 99. Every object first gets
    // 2, then object 15 goes to 3 and the objects 17 to 20, which move through trade steps, go to
    // 10.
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
    // The line of the last visible character decides the count, so blank lines in between are
    // counted and trailing ones are not. A last character at index 46 gives 1 line, at index 47
    // gives 2, and a blank page gives 0.
    size_t fin = page.find_last_not_of(' ');
    return fin == std::string::npos ? 0 : (int)(fin / 47) + 1;
}

TEST_F(TexteTable, RowsAreInIdOrder) {
    const LigneTexte* l = lignesTexte();
    // Equal neighbours are accepted, so one id may own several rows; a smaller id after a larger
    // one is not.
    for (int i = 1; i < nbLignesTexte(); i++)
        ASSERT_LE(l[i - 1].id, l[i].id) << "row " << i;
}

// Every id of [premier, dernier] gives a page that the font can draw and one box holds,
// in every era, early and late in the story, with purses empty and full.
void balaie(TexteTable& t, int premier, int dernier) {
    // Zones decide the era, and with it the currency: 3, 18 and 33 are the ones the bounty test
    // uses for Gold Coins, Rubies and Gold Morkan. A fatal assertion leaves the current function
    // only, which is why this helper returns void.
    const int zones[] = {3, 18, 33, 135, 84, 119};
    int vus = 0;
    for (int etat = 0; etat < 3; etat++)
        for (int plein = 0; plein < 2; plein++) {
            // Rebuilding the game keeps one state from leaking into the next, since opening a text
            // can itself change the hero.
            t.SetUp();
            if (etat == 1) t.milieu();
            if (etat == 2) t.fin();
            // The early hero has purses of 99 and the two later ones 999, so pages are laid out
            // with both short and long amounts.
            t.bourses(etat == 0 ? 99 : 999, plein);
            for (int zone : zones) {
                t.jeu->setZone(zone);
                // The page of text 1 in this state serves as the reference for noticing an id that
                // left the box as it was.
                const std::string repere = t.ouvre(1);
                for (int id = premier; id <= dernier; id++) {
                    // Names the full combination, so that a failure among thousands of pages can
                    // be reproduced.
                    std::string cas = "id " + std::to_string(id) + " state " +
                                      std::to_string(etat) + " full " + std::to_string(plein) +
                                      " zone " + std::to_string(zone) + " (" + themeTexte(id) + ")";
                    // A tall box, so every page is laid out whole.
                    t.box().setTexte(1, 8, 152, 304, 80, true, false, 30);
                    // Text 1 was opened just before, so the box starts from a known page. The
                    // requested id must then end on text 1 or show something other than that page.
                    t.box().setTexte(id, 8, 0, 304, 16 * 40 + 16, true, false, 30);
                    std::string page = t.box().getTexteAffiche();
                    // The id may have been redirected; the one reached is kept to check that
                    // turning to the second page does not change it.
                    int fin = t.box().getId();
                    ASSERT_TRUE(fin == 1 || page != repere) << cas << ": no page";
                    ASSERT_FALSE(page.find_first_not_of(' ') == std::string::npos) << cas;
                    // Looks at the first page and then at its continuation, if there is one.
                    for (int p = 0; p < 2; p++) {
                        for (char c : page)
                            ASSERT_NE(kFont.find(c), std::string::npos)
                                << cas << ": '" << c << "' in " << page;
                        // The tall box lays out up to 40 lines without splitting, so the count
                        // reveals a page that needs more than the four lines of the standard box.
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
    // Three states, two purse fillings and six zones give 36 pages per id. For ids 1 to 696 that
    // makes 696 * 36 = 25056, which shows that no combination was skipped.
    EXPECT_EQ(vus, (dernier - premier + 1) * 6 * 6);
}

TEST_F(TexteTable, EveryIdUpTo696ShowsAPageInEveryState) {
    // The sweep is cut in two tests; 696 and 697 meet without a gap, and 1378 is the last id of
    // the table.
    balaie(*this, 1, 696);
}

TEST_F(TexteTable, EveryIdFrom697ShowsAPageInEveryState) {
    balaie(*this, 697, 1378);
}

// The numbers of a page, in order.
std::vector<int> nombres(const std::string& page) {
    // Collects each run of digits as one number and ignores the rest, signs included. "10 arrows
    // for 5 Gold Coins?" gives 10 then 5, so callers can rely on the position of an amount in the
    // sentence.
    std::vector<int> r;
    for (size_t i = 0; i < page.size();) {
        // The cast is needed because isdigit() is undefined for a negative char value.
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
    // Each case opens id for a hero prepared by etat, or for a newly started one when etat is
    // null. When vu differs from id, the text has redirected: 40 with progress 1 shows 44. A null
    // ligne leaves the wording unchecked.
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
             // Without the bow, object 0, this offer leads to 373. With the bow and a full stock
             // of arrows it leads to 374 instead, so both conditions are needed here.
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
        // A new game for each case, since goods and progress would otherwise add up from one to
        // the next.
        SetUp();
        if (c.etat) c.etat(*this);
        std::string l = premiereLigne(c.id);
        EXPECT_EQ(box().getId(), c.vu) << c.id;
        if (c.ligne) {
            EXPECT_EQ(l, c.ligne) << c.id;
        }
    }
    // The hero owns no piece of heart here, and zero counts as a completed set of four. With the
    // one piece given below, three are still wanted.
    ouvre(3);
    EXPECT_EQ(box().getSuiteTexte(), "You've gained a new heart !!!");
    j().setCoeur(13);
    ouvre(3);
    EXPECT_EQ(box().getSuiteTexte(), "Collect 3 more to have a new heart!!!");
}

// The ancient writing: three short lines of runes only, no spaces between them.
TEST_F(TexteTable, TheRunesAreThreeLinesOfRuneSignsOnly) {
    const std::string page = ouvre(319);
    std::vector<std::string> lignes;
    for (size_t k = 0; k < page.size(); k += 47) {
        std::string l = page.substr(k, 47);
        // On a blank line npos + 1 wraps to 0, so the whole string is erased and the line is then
        // left out of the count.
        l.erase(l.find_last_not_of(' ') + 1);
        if (!l.empty()) lignes.push_back(l);
    }
    ASSERT_EQ(lignes.size(), 3u) << page;
    // The trailing spaces are gone, so a space found here would stand between runes and fail the
    // check.
    for (const std::string& l : lignes)
        EXPECT_EQ(l.find_first_not_of("@+="), std::string::npos) << l;
}

TEST_F(TexteTable, SongMenuFollowsTheSongsLearned) {
    // The eight combinations of three songs, each with the first id of its menu. Every menu has
    // one page per song learned plus one more, which explains the steps: one song takes 48 and 49,
    // two take 50 to 52, three take 53 to 56. Without a song, 47 itself is shown.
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
    // The hero of the last case lacks the first song, so the menu begins directly with the second.
    EXPECT_EQ(premiereLigne(64), "- EBBTIDE SONG");
}

// The choices of this half: first ids of the pairs, and the menus.
const int kPaires[] = {
    77,  80,  83,  86,  89,  92,  96,  99,  102, 107, 126, 129, 132, 135, 138, 141, 144, 147, 150,
    159, 162, 165, 168, 171, 180, 191, 204, 215, 218, 220, 222, 228, 230, 232, 234, 240, 245, 251,
    265, 268, 271, 273, 278, 281, 290, 299, 309, 351, 356, 368, 370, 376, 378, 380, 383, 387, 390,
    393, 395, 398, 400, 403, 413, 415, 426, 433, 447, 451, 461, 464, 467, 470, 473, 506, 524, 530,
    555, 561, 569, 576, 581, 586, 593, 600, 605, 614, 641, 643, 645, 647, 649, 678, 680, 688,
    701, 706, 721, 728, 734, 740, 750, 752, 754, 756, 758, 767, 769, 780, 789, 823, 834, 859, 888,
    896, 908, 916, 1048, 1085, 1114, 1120, 1126, 1132, 1139, 1141, 1145,
    // The quiz, then its master's last words and the final dungeon's host.
    1154, 1158, 1162, 1166, 1170, 1174, 1178, 1182, 1186, 1190, 1194, 1198, 1202, 1206, 1210,
    1214, 1218, 1222, 1226, 1230, 1234, 1238, 1242, 1246, 1250, 1254, 1258, 1262, 1266, 1270,
    1274, 1278, 1282, 1286, 1290, 1294, 1298, 1302, 1306, 1310, 1314, 1327};
// First and last id of each menu, both included. The ids of a range show the same options, each
// page with a different one highlighted, so a range of three ids is a menu of three options.
const int kMenus[][2] = {{48, 49},   {50, 52},   {53, 56},   {57, 58},   {59, 60},
                         {61, 63},   {64, 66},   {199, 200}, {410, 412}, {421, 423},
                         {513, 516}, {564, 566}, {608, 610}, {675, 677}, {709, 711},
                         {764, 766}};

// The purse capacities under which offers are tried. A state number from 0 to 11 selects the
// capacity by etat / 3 and the variant of client() by etat % 3; state 7 means a capacity of 600
// with variant 1.
const int kCapacites[] = {150, 300, 600, 999};

// A hero for whom every offer of this half is open and affordable.
// Purses of capacity cap, full; variante 1 has never owned a cogwheel or a wheel,
// variante 2 owns the bomb bag.
void client(TexteTable& t, int cap, int variante) {
    t.bourses(cap, 1);
    if (variante == 2) t.j().trouveObjet(2, 1);
    for (int i : {0, 5, 9, 12, 15})
        t.j().trouveObjet(i, 1);
    // Ammunition, magic and life are kept low because an offer is declined when the hero has no
    // need of it, as 368 does with a full stock of arrows.
    t.j().setFleche(0);
    t.j().setBombe(0);
    t.j().setMagie(0);
    t.j().setVie(1);
    t.j().setGemme(100);
    // Ten of each good leaves enough to pay with and room to receive more, since a stock of 99 is
    // full. Variant 1 leaves out the two goods whose absence changes an offer.
    for (int g = 0; g < 16; g++)
        if (variante != 1 || (g != ROUAGE && g != ROUE)) t.j().setTroc(g, 10);
    // State 1 is a bottle ready to be filled; without one the potion seller answers with text 408.
    t.j().setBouteille(1, 1);
    t.j().setEnnemi(3);
}

TEST_F(TexteTable, ThePagesOfAPairDifferOnlyInTheOptionsLine) {
    std::set<int> vus;
    // A pair may be hidden in one state and shown in another, so thirteen states are tried and the
    // set vus remembers the pairs seen.
    for (int etat = 0; etat < 13; etat++) {
        SetUp();
        // State 12 is handled apart, because 12 / 3 would index past the four capacities. Its
        // variant is 12 % 3 = 0.
        client(*this, etat == 12 ? 999 : kCapacites[etat / 3], etat % 3);
        if (etat == 12) { // room left in every purse, for the banks
            j().setRubis(500);
            j().setPiece(100);
            j().setMorkan(100);
        }
        jeu->setZone(18);
        // Each entry n is the page with the first option marked, and n + 1 is the same question
        // with the second option marked.
        for (int n : kPaires) {
            std::string oui = ouvre(n);
            // A redirect means the pair is not on offer in this state. The final loop makes sure
            // that this does not hide a pair for good.
            if (box().getId() != n) continue;
            std::string non = ouvre(n + 1);
            ASSERT_EQ(box().getId(), n + 1);
            // Only the last line differs; a few options lines of the quiz are a letter short.
            size_t fin = (oui.size() - 1) / 47 * 47;
            // Start of the last line. Taking 1 off the size keeps a full last line from counting
            // as a new one: 120 characters give 119 / 47 * 47 = 94, and 94 characters give 47.
            ASSERT_EQ(fin, (non.size() - 1) / 47 * 47) << n;
            // The two pages of these pairs are not compared above the options line; the options
            // themselves are still checked below.
            if (n != 96 && n != 162) {
                EXPECT_EQ(oui.substr(0, fin), non.substr(0, fin)) << n;
            }
            EXPECT_NE(oui.substr(fin), non.substr(fin)) << n;
            // The question mark has to be on the last line, since it is what marks the chosen
            // option.
            EXPECT_NE(oui.find('?', fin), std::string::npos) << n;
            vus.insert(n);
        }
    }
    for (int n : kPaires)
        EXPECT_TRUE(vus.count(n)) << "pair " << n << " never shown";
}

TEST_F(TexteTable, MenuOptionsKeepTheirColumns) {
    // The pages are opened by their own ids, so one well-supplied hero is enough for every menu.
    client(*this, 999, 0);
    for (const auto& m : kMenus) {
        std::vector<std::string> pages;
        for (int id = m[0]; id <= m[1]; id++) {
            pages.push_back(ouvre(id));
            EXPECT_EQ(box().getId(), id);
            // A menu has to fit on one page, as a second page would separate options from one
            // another.
            EXPECT_TRUE(box().getSuiteTexte().empty()) << id;
        }
        for (size_t k = 1; k < pages.size(); k++) {
            // Apart from the marks, only the case of the highlighted option changes
            // (the last potion of era 2 reads "NOTHING" when marked, "no one" when not).
            if (m[0] == 675) continue;
            // Equal lengths come first: an option that moved or lost a space would shift what
            // follows it.
            ASSERT_EQ(pages[k].size(), pages[0].size()) << m[0] + (int)k;
            std::string a = pages[0], b = pages[k];
            // Question marks become spaces and letters capitals in both copies, which removes the
            // two permitted differences, the mark and the case. Whatever still differs is a
            // shifted column or another word.
            for (std::string* s : {&a, &b})
                for (char& c : *s)
                    c = c == '?' ? ' ' : (char)toupper(c);
            if (m[0] == 513) {
                // In this menu the third page, id 515, spells the word BOUNS while the others have
                // BONUS. Page 0 and the other pages are brought to that spelling so that the
                // comparison is still about columns. replace() would throw if the word were
                // absent.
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
    // Each line removes one more reason to stop on the way: the object, the bottle, the piece of
    // heart and the fish. The request for 458 then runs through its redirects to 498.
    j().trouveObjet(28, 1);
    j().setBouteille(2, 1);
    j().setCoeur(27);
    poissons(30);
    ouvre(458);
    EXPECT_EQ(box().getId(), 498);

    const std::string page = ouvre(1364);
    // Values on both sides of the valid range, 1379 being the first one after the last text.
    // changeId() must keep the page on screen and leave no next id, so the dialogue ends there.
    for (int id : {0, -5, 1379, 5000}) {
        box().changeId(id);
        EXPECT_EQ(box().getTexteAffiche(), page) << id;
        EXPECT_EQ(box().getIdSuiv(), 0) << id;
    }
    // setTexte() has to treat an id outside the table in the same way as changeId().
    box().setTexte(0, 8, 152, 304, 80, true, false, 30);
    EXPECT_EQ(box().getTexteAffiche(), page);
}

TEST_F(TexteTable, AnOverflowingPageReplacesTheFixedSecondPage) {
    // In the standard box the first page fits, so the second page is the one fixed by the table.
    box().setTexte(1364, 8, 152, 304, 80, true, false, 30);
    EXPECT_EQ(box().getSuiteTexte(), "that grew stronger with every day...");
    // Two lines of 39 characters are too few for the first page. Its remainder then takes the
    // place of the second page, and the fixed words must not be mixed in.
    box().setTexte(1364, 32, 158, 256, 48, false, false, 30); // two lines of 39
    EXPECT_FALSE(box().getSuiteTexte().empty());
    EXPECT_EQ(box().getSuiteTexte().find("that grew stronger"), std::string::npos);
}

TEST_F(TexteTable, FishingMasterMeetsTheHeroOnce) {
    j().setAvancement(12);
    ouvre(458);
    EXPECT_EQ(box().getId(), 458);
    // Opening the text is what moves the progress from 12 to 13; no separate call does it. That is
    // why the same request then gives 460.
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
        // Starting at -1 makes cafe + 1 calls to boostCafe(), so the case with 0 still makes one.
        // From 1 cup on the text is 654 + cafe, up to 672, where it stays: 17 gives 671, while 18
        // and 40 both give 672.
        for (int k = -1; k < c.cafe; k++)
            j().boostCafe();
        // Gem 173 ends the deal, and its text 673 takes precedence over the number of cups.
        if (c.gemme) j().trouveGemme(173);
        ouvre(655);
        EXPECT_EQ(box().getId(), c.vu) << c.cafe;
    }
    SetUp();
    // Eighteen calls, as for the case of 17 cups, for which 655 shows 671. Coming through 653 the
    // same hero ends on 672.
    for (int k = -1; k < 17; k++)
        j().boostCafe();
    j().setMorkanMax(99);
    ouvre(653);
    EXPECT_EQ(box().getId(), 672);
}

TEST_F(TexteTable, PricesShownAreThePricesTaken) {
    int vus = 0;
    for (const Prix* p = prixDebut(); p != prixFin(); p++) {
        // An offer may be redirected in some of the states, but it has to be shown in at least one
        // of the twelve, otherwise its amounts would go unchecked.
        bool montre = false;
        for (int etat = 0; etat < 12; etat++) {
            SetUp();
            client(*this, kCapacites[etat / 3], etat % 3);
            // Prices in Morkan are tried in the era of that currency, the others in zone 18.
            jeu->setZone(p->monnaie == Monnaie::Morkan ? 33 : 18);
            std::string page = ouvre(p->id);
            if (box().getId() != p->id) continue;
            montre = true;
            std::vector<int> n = nombres(page);
            // Amounts of one are left out because the sentence may use a word for them, as in "a
            // magma rock". In "A chicken for 2 bags of rice" the 2 is checked and the single
            // chicken is not.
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
            // The few offers that lead to another text when accepted. For the rest, 0 means that
            // the dialogue ends there.
            const int suite =
                p->id == 461 || p->id == 464 || p->id == 467 || p->id == 470 || p->id == 251 ||
                        p->id == 1120
                    ? p->id + 2
                : p->id == 1114 ? 1117
                                : 0;
            // The order of the tests matters: a hero who cannot pay is sent to the refusal even
            // when he also has no room, and 95 is reached only by one who could pay.
            EXPECT_EQ(box().getIdSuiv(), !peutPayer(j(), *p) ? p->refus
                                         : plein(j(), *p)    ? 95
                                                             : suite)
                << p->id << " state " << etat;
            // Penniless and without goods: the refusal follows.
            j().setRubis(0);
            // With purses, gems and goods emptied, an offer that is still shown must count as
            // unaffordable and lead to its own refusal. Offers that now redirect are passed over.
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
    // An empty or truncated price table would let the loop succeed without testing much; this sets
    // a floor on the number of offers.
    EXPECT_GT(vus, 60);
}

TEST_F(TexteTable, AGoodThatWouldNotFitIsRefused) {
    // Exactly the price of text 92, two bags of rice and three of olives, so payment is possible
    // and only the full stock of 99 chickens stands in the way.
    j().setTroc(RIZ, 2);
    j().setTroc(OLIVES, 3);
    j().setTroc(POULE, 99);
    ouvre(92);
    EXPECT_EQ(box().getIdSuiv(), 95);
    // One bag short and still no room for the chicken: the refusal 75 replaces the 95 seen above.
    j().setTroc(RIZ, 1);
    ouvre(92);
    EXPECT_EQ(box().getIdSuiv(), 75); // the price is tested first
}

TEST_F(TexteTable, ExchangesShownAreTheExchangesMade) {
    // The rates are one Morkan for 2 Rubies and one coin for 4 Rubies or 2 Morkan, and only whole
    // lots change hands. With 950 Rubies out of 999 there is room for 49, so 24 Morkan become 48
    // Rubies although the hero has 250. When not even one lot fits, as with 998 out of 999, text
    // 557 is shown.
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
        // Text 557 refuses the exchange and has no amounts to compare.
        if (c.vu == 557) continue;
        std::vector<int> n = nombres(page);
        ASSERT_GE(n.size(), 2u) << page;
        // The sentence names what is given first and what is received second, so the position of
        // each number is part of the check.
        EXPECT_EQ(n[0], c.donne) << page;
        EXPECT_EQ(n[1], c.recoit) << page;
        // Each kind of exchange owns a pair of ids, 555 and 556 being the first, so an upper bound
        // on the id is enough to find the kind.
        Change ch = c.id <= 556   ? Change::MorkanEnRubis
                    : c.id <= 562 ? Change::PiecesEnRubis
                    : c.id <= 601 ? Change::RubisEnMorkan
                                  : Change::PiecesEnMorkan;
        // echange() works from the hero's present state. Getting the displayed amounts again also
        // shows that opening the page has not yet moved any money.
        EXPECT_EQ(echange(j(), ch).donne, c.donne) << c.id;
        EXPECT_EQ(echange(j(), ch).recoit, c.recoit) << c.id;
    }
}

TEST_F(TexteTable, LotteryAndBountyAmounts) {
    ouvre(433);
    // The first number is the count of prizes left and the third the stake: four prizes and 5 at
    // the start.
    EXPECT_EQ(nombres(box().getTexteAffiche())[0], 4);
    EXPECT_EQ(nombres(box().getTexteAffiche())[2], lotoMise(j()));
    EXPECT_EQ(lotoMise(j()), 5);
    // Three of the four prizes, a piece of heart and two gems. One is left and the stake has risen
    // to 20.
    j().setCoeur(28);
    j().trouveGemme(160);
    j().trouveGemme(161);
    ouvre(434);
    EXPECT_EQ(nombres(box().getTexteAffiche())[0], 1);
    EXPECT_EQ(nombres(box().getTexteAffiche())[2], 20);
    EXPECT_EQ(box().getIdSuiv(), 0);
    j().setRubisMax(99);
    // One Ruby short of the stake of 20, so accepting leads to the refusal.
    j().setRubis(19);
    ouvre(433);
    EXPECT_EQ(box().getIdSuiv(), 75);
    // The last prize is gone, and the request is redirected to 432 whatever the hero can pay.
    j().trouveGemme(162);
    ouvre(433);
    EXPECT_EQ(box().getId(), 432);

    SetUp();
    // Object 12 opens the hunter's account, and two monsters are on it. Each era pays the double
    // of its rate per monster: 2 * 10 coins, 2 * 40 Rubies or 2 * 20 Morkan.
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
        // The amount on the page must equal what prime() computes, so text and payment cannot
        // drift apart.
        EXPECT_EQ(nombres(page)[0], prime(j(), jeu->getEpoque()));
        ouvre(592);
        EXPECT_EQ(nombres(box().getTexteAffiche())[0], c.parMonstre);
        EXPECT_EQ(primeParMonstre(jeu->getEpoque()), c.parMonstre);
    }
}

} // namespace

namespace {

// One line of the table below. In suiv, 0 is a real expectation, that no text follows, and differs
// from the unchecked -1.
struct CasDonne {
    int id;
    std::function<void(TexteTable&)> etat;
    int vu;            // the id shown
    const char* ligne; // its first line, nullptr not checked
    int suiv;          // its next id, -1 not checked
};

void livre(TexteTable& t) {
    // Object 9 lets the hero understand the people of era 0. Without it their texts are redirected
    // to 319, the page of runes.
    t.j().trouveObjet(9, 1);
}
// The capacity is set before the amount, and max may be larger than n to leave room for an
// exchange.
void pieces(TexteTable& t, int n, int max) {
    t.j().setPieceMax(max);
    t.j().setPiece(n);
}
void montre(TexteTable& t, int objet, int etape) {
    // Giving the object is not enough: its slot must also be the selected one for the hero to be
    // showing it. etape is how far that trade object has come, and it decides who reacts to it.
    t.j().trouveObjet(objet, etape);
    t.j().setObjet(caseTroc(objet));
}
void loups(TexteTable& t, int n) {
    // Each call adds one kill of enemy 77, so n calls make the n wolves that the hunter counts.
    for (int k = 0; k < n; k++)
        t.j().setEnnemi(77);
}
void casino(TexteTable& t, int partie, int morkan) {
    // The purse is made large enough for any of the amounts used here. partie is the state of the
    // current game: in the cases 0 is not yet begun, 1 is in progress, 2 leads to the
    // congratulations and 3 to the words for a loser.
    t.j().setMorkanMax(999);
    t.j().setMorkan(morkan);
    t.j().setCoffre(CASINO, CASINO_PARTIE, partie);
}

} // namespace

TEST_F(TexteTable, GivenTextsFrom697ReadAsWritten) {
    using F = std::function<void(TexteTable&)>;
    // These helpers build a preparation function from a number. The inner lambda must capture by
    // value, because it runs long after the parameter of the outer one has gone.
    auto av = [](int p) -> F { return [p](TexteTable& t) { t.j().setAvancement(p); }; };
    auto epee = [](int e) -> F { return [e](TexteTable& t) { t.j().setEpee(e); }; };
    auto partie = [](int p, int m = 0) -> F { return [p, m](TexteTable& t) { casino(t, p, m); }; };
    // Sets the total of kills and the number of different kinds separately. The dungeon host wants
    // both: for text 1333, 29 kills of 4 kinds and 30 kills of 3 kinds fail, 30 of 4 succeed.
    auto tues = [](int n, int types) -> F {
        return [n, types](TexteTable& t) {
            t.j().setCompteurEnn(n);
            for (int i = 0; i < types; i++)
                t.j().setCompteurType(i);
        };
    };
    const CasDonne cas[] = {
        // The era-0 bank sends the hero by the currencies he holds.
        {697,
         [](TexteTable& t) {
             // One short in each currency: a coin costs 4 Rubies or 2 Morkan, so 3 and 1 buy
             // nothing and the banker goes on to 698. The next case has exactly 4 and 2 and
             // reaches the menu at 709.
             t.j().setRubisMax(99);
             t.j().setRubis(3);
             t.j().setMorkanMax(99);
             t.j().setMorkan(1);
         },
         697, "Welcome in the Valdoria Bank. I am specialized", 698},
        {697,
         [](TexteTable& t) {
             t.j().setRubisMax(99);
             t.j().setRubis(4);
             t.j().setMorkanMax(99);
             t.j().setMorkan(2);
         },
         697, nullptr, 709},
        {697, [](TexteTable& t) { t.bourses(99, 1); }, 697, nullptr, 709},
        {700, nullptr, 700, "It seems to be precious, let's see...", 701},
        {701,
         [](TexteTable& t) {
             // Ten Rubies would buy two coins, but with 98 out of 99 there is room for one, so the
             // page offers 4 for 1.
             t.j().setRubisMax(99);
             t.j().setRubis(10);
             pieces(t, 98, 99);
         },
         701, "4 Rubies for 1 Gold Coins, ok?", 703},
        {701, [](TexteTable& t) { pieces(t, 99, 99); }, 557, nullptr, 0},
        {706,
         [](TexteTable& t) {
             // Here the money is the limit: there is room for five coins, but 3 Morkan pay for one
             // and the odd one is kept.
             t.j().setMorkanMax(99);
             t.j().setMorkan(3);
             pieces(t, 94, 99);
         },
         706, "2 Gold Morkan for 1 Gold Coins, ok?", 708},
        {703, nullptr, 703, "It's a deal!", 0},
        {711, nullptr, 711, "What do you want to sell me?", 76},
        {712, nullptr, 712, "Hello Arlen, I was waiting for you.", 713},
        {712, [](TexteTable& t) { t.j().setCoffre(15, 22, 1); }, 717, nullptr, 718},
        // The blacksmith.
        {719, nullptr, 719, "Don't judge me on my size, I am a first-class", -1},
        {719, [](TexteTable& t) { montre(t, 17, 2); }, 720, nullptr, 721},
        {719, [](TexteTable& t) { montre(t, 18, 3); }, 727, nullptr, 728},
        {719, [](TexteTable& t) { montre(t, 19, 3); }, 733, nullptr, 734},
        {719,
         [](TexteTable& t) {
             // Each of the three objects is past the step at which the blacksmith works on it, so
             // he falls back to 726 even though one is being shown.
             t.j().trouveObjet(17, 3);
             t.j().trouveObjet(18, 4);
             montre(t, 19, 4);
         },
         726, nullptr, 0},
        {723, nullptr, 723, "Thank you, there, it's a horseshoe I made some", 0},
        {725, nullptr, 725, "You got a horseshoe!", 0},
        {732, nullptr, 732, "You got a little bell!", 0},
        {738, nullptr, 738, "You got the magic mirror!", 0},
        {739, epee(2), 739, "You sword is really impressive... But I think I", 740},
        {739, epee(0), 745, "It won't be long, don't worry.", 0},
        {739, epee(3), 748, nullptr, 0},
        {746, epee(0), 746, "It's done, here is your sword:", 0},
        {746, epee(4), 748, nullptr, 0},
        {744, nullptr, 744, "You entrusted the Thornbrand.", 0},
        {747, nullptr, 747, "The Thornbrand was reforge! His power is", 0},
        {749, nullptr, 749, "You shouldn't go too far away from the village", 0},
        // The shop and the people of era 0 speak the ancient language.
        {750, nullptr, 319, nullptr, 0},
        {750, livre, 373, nullptr, 0},
        {750,
         [](TexteTable& t) {
             // The book and the bow are both needed to reach the offer itself. The hero has no
             // coins, so the page is shown but accepting it leads to the refusal 75.
             livre(t);
             t.j().trouveObjet(0, 1);
             t.j().setFleche(0);
         },
         750, "10 arrows for 5 Gold Coins?", 75},
        {761, nullptr, 319, nullptr, 0},
        {763, nullptr, 319, nullptr, 0},
        {775, nullptr, 319, nullptr, 0},
        {776, nullptr, 319, nullptr, 0},
        {777, nullptr, 319, nullptr, 0},
        {778, nullptr, 319, nullptr, 0},
        {786, nullptr, 319, nullptr, 0},
        {787, nullptr, 319, nullptr, 0},
        {760, nullptr, 760, "You find the book of Quillon!", 0},
        {762, nullptr, 762, "Looks like it stopped snowing...", 0},
        {763, livre, 408, nullptr, 0},
        {763,
         [](TexteTable& t) {
             // With the book but no empty bottle the same request gives 408, as in the case
             // before.
             livre(t);
             t.j().setBouteille(2, 1);
         },
         763, "Red potions restore your energy and green", 764},
        {764, nullptr, 764, "Wich one do you want?", 767},
        {765, nullptr, 765, "Wich one do you want?", 374},
        {771, nullptr, 771, "You look pretty moneyless, you don't even have", 0},
        {772, nullptr, 772, "You've got a wallet able to hold up to 99 Gold", 0},
        {778, livre, 778, "To drink is very well... but when do we eat?", 0},
        {778,
         [](TexteTable& t) {
             livre(t);
             montre(t, 20, 5);
         },
         779, nullptr, 780},
        {778,
         [](TexteTable& t) {
             livre(t);
             t.j().trouveObjet(20, 6);
         },
         785, "Hi pal!", 0},
        {784, nullptr, 784, "You traded the croissant for a beer.", 0},
        {787, livre, 788, nullptr, 789},
        {787,
         [](TexteTable& t) {
             livre(t);
             // This chest value counts the informations already bought: 1 and 2 lead 791 to the
             // next ones, and 3 ends the sale.
             t.j().setCoffre(15, 23, 3);
         },
         787, "You already know all my informations...", 0},
        {789, nullptr, 789, "An information for 1 Gold Coin, ok?", 75},
        {789, [](TexteTable& t) { pieces(t, 1, 99); }, 789, nullptr, 0},
        {790, nullptr, 790, "An information for 1 Gold Coin, ok?", 76},
        {791, [](TexteTable& t) { t.j().setCoffre(15, 23, 1); }, 792, nullptr, 0},
        {791, [](TexteTable& t) { t.j().setCoffre(15, 23, 2); }, 793, nullptr, 0},
        // The wolf hunter counts the wolves.
        {807, nullptr, 807, nullptr, 808},
        {808, nullptr, 808, "You didn't kill any wolf???", 0},
        {808, [](TexteTable& t) { loups(t, 1); }, 809, "You killed only one wolf???", 0},
        {808, [](TexteTable& t) { loups(t, 49); }, 810, "You killed only 49 wolves?", 0},
        {808, [](TexteTable& t) { loups(t, 50); }, 811, "You killed 50 wolves?", 0},
        {808, [](TexteTable& t) { loups(t, 99); }, 812, "You killed 99 wolves?", 0},
        {808, [](TexteTable& t) { loups(t, 100); }, 813, "You killed 100 wolves?", 0},
        {808, [](TexteTable& t) { loups(t, 101); }, 814,
         "You killed more than a hundred", 815},
        {807,
         [](TexteTable& t) {
             // Gem 178 is the hunter's reward. Once it is owned, the wolves are no longer counted
             // and three of them make no difference.
             loups(t, 3);
             t.j().trouveGemme(178);
         },
         816, "It's time for me to go back in the training...", 0},
        {815, nullptr, 815, "You really deserve this reward:", 0},
        {817, nullptr, 817, "I will change my hairstyle.", 0},
        {818, nullptr, 818, "I will start a diet.", 0},
        {819, nullptr, 819, "I won't sell restricted informations anymore.", 0},
        {820, nullptr, 820, "I won't spend my days in the tavern.", 0},
        {827, nullptr, 827, "You traded the axe for a rope.", 0},
        {829, nullptr, 829, "Hello, I am the head of this village.", 830},
        {831, nullptr, 831, "You find a hammer!", 0},
        // The guard's wife asks again until she has the ring.
        {832, [](TexteTable& t) { montre(t, 17, 6); }, 833, nullptr, 834},
        {832,
         [](TexteTable& t) {
             montre(t, 17, 6);
             // With this flag set she no longer asks for the ring, although the hero is still
             // showing it.
             t.j().setCoffre(15, 26, 1);
         },
         839, "Out of my way!", 0},
        {837, nullptr, 837, "...", 834},
        {838, nullptr, 838, "You traded the wedding ring for nothing.", 0},
        {840, nullptr, 840, "Don't go in the storeroom, I didn't do the", 0},
        {853, nullptr, 853, nullptr, 0},
        {853, [](TexteTable& t) { t.j().trouveObjet(17, 1); }, 855,
         "WHAT ??? YOU FOUND THE TREASURE OF THE", 856},
        {853,
         [](TexteTable& t) {
             // The treasure alone gives the surprised text 855; owning the gem 182 as well means
             // that scene is over.
             t.j().trouveObjet(17, 1);
             t.j().trouveGemme(182);
         },
         854, "I still can't believe you were able to find", 0},
        {857, nullptr, 857, "It's been along time since HE gave me", 0},
        {862, nullptr, 862, "...", 0},
        {863, nullptr, 863, "You traded the jewel for a letter.", 0},
        {864, nullptr, 864, "He! He! He!", 0},
        // The opera's door.
        {866, nullptr, 866, "We are closed to the public.", 0},
        {866, [](TexteTable& t) { montre(t, 19, 7); }, 867, nullptr, 0},
        {866,
         [](TexteTable& t) {
             // The object shown stays the same in these three cases, and the chest value decides:
             // unset gives 867, 3 gives 868 and 12 gives 887.
             montre(t, 19, 7);
             t.j().setCoffre(15, 27, 3);
         },
         868, nullptr, 0},
        {866,
         [](TexteTable& t) {
             montre(t, 19, 7);
             t.j().setCoffre(15, 27, 12);
         },
         887, nullptr, 888},
        {886, nullptr, 886, "You know my story, don't you have anything to", 0},
        {891, nullptr, 891, "...", 0},
        {892, nullptr, 892, "You traded the IOU for a saw.", 0},
        {894, nullptr, 319, nullptr, 0},
        {894, livre, 894, "As the barman, I know all the gossips...", 0},
        {898, nullptr, 898, "Yay! It's mine!", 0},
        {900, nullptr, 900, "You traded the yellow gemstone for a bottle of", 0},
        {901, nullptr, 901, "You want something to drink? It will be free", 0},
        {902, nullptr, 902, "A melody is engraved on the stele:", 0},
        {910, nullptr, 910, "...", 0},
        {911, nullptr, 911, "It's not for me?", 0},
        {912, nullptr, 912, "You traded the letter for a wedding ring.", 0},
        {913, nullptr, 913, "I gotta go!", 0},
        {915, nullptr, 915, "A... spoon huh?", 916},
        {920, nullptr, 920, "You traded the spoon for a skull.", 0},
        {923, nullptr, 923, "The explosion came from the room at the right.", 0},
        // Items found, the pendants by zone.
        {942, nullptr, 942, "You found the map!!!", 0},
        {946, nullptr, 946, "You found a new heart!!!", 0},
        {948, [](TexteTable& t) { t.jeu->setZone(46); }, 948,
         "You found the Rorozud av Uvazera!!!", 0},
        {948, [](TexteTable& t) { t.jeu->setZone(47); }, 949, "You found the Pendant of Wisdom!!!",
         0},
        {948, [](TexteTable& t) { t.jeu->setZone(48); }, 950, "You found the Pendant of Power!!!",
         0},
        {948, [](TexteTable& t) { t.jeu->setZone(3); }, 948, "You found the Rorozud av Uvazera!!!",
         0},
        {952, [](TexteTable& t) { t.j().setExplore(1, 16, 4); }, 953, nullptr, 0},
        {952, [](TexteTable& t) { t.j().trouveObjet(8, 1); }, 954, nullptr, 0},
        {957, nullptr, 957, nullptr, 958},
        {957, [](TexteTable& t) { t.j().setCoffre(3, 29, 1); }, 960,
         "Continue your quest Arlen, I will see you again", 0},
        {964, nullptr, 964, "You found the Dazor'u Davo!!!", 0},
        {972, nullptr, 972, "You found an incredibly tough shield!!!", 0},
        {999, nullptr, 999, "You got the Zivez ev Oruzoda!!!", 0},
        {1001, nullptr, 1001, "Time has come Arlen, we send you back to your", 0},
        // The castle's guards and the princess by progress.
        {1004, av(1), 1004, "The throne room is further North.", 0},
        {1004, av(2), 1010, "The castle is under control.", 0},
        {1005, av(1), 1005, "The Princess is not ready to receive you yet.", 1006},
        {1005, av(3), 1007, "The Princess will be ready to see you in a few", 0},
        {1005,
         [](TexteTable& t) {
             // Progress 3 alone gives 1007. A purse for Rubies is also needed before the guard
             // announces the princess.
             t.j().setAvancement(3);
             t.j().setRubisMax(99);
         },
         1013, "Princess Seliane is waiting for you.", 0},
        {1005, av(5), 1010, nullptr, 0},
        {1008, av(2), 1008, "You got the authorization to go in the", 0},
        {1008, av(3), 1009, "The storeroom is further East", 0},
        {1008, av(1), 1004, nullptr, 0},
        {1012, nullptr, 1012, "You got a wallet able to hold up to 99 Rubies !", 0},
        {1016, av(4), 1016, nullptr, 1017},
        {1016, av(5), 1019, nullptr, 0},
        {1016, av(7), 1019, nullptr, 0},
        {1016, av(8), 1025, "If you see anything suspicious, go in front of", 0},
        {1016, av(9), 1025, nullptr, 0},
        {1016, av(10), 1031, "So that's where the thief came from!", 0},
        {1020, av(4), 1010, nullptr, 0},
        {1020, av(5), 1020, "The safety vaults are this way.", 0},
        {1020, av(6), 1010, nullptr, 0},
        {1027, nullptr, 1027, "This safe is the one in which the Flute was", 0},
        {1036, nullptr, 1036, "                 Valdoria Castle", 0},
        {1048, nullptr, 1048, "A little tonic ?", 0},
        {1058, nullptr, 1058, "You got a energy core!", 0},
        {1059, av(24), 1059, "The access to the throne room is only allowed", 0},
        {1059, av(25), 1061, nullptr, 0},
        {1059, av(26), 1062, "You can go.", 0},
        {1060, av(27), 1063, "You got the authorization to go everywhere in", 0},
        {1060, av(28), 1062, "You can go.", 0},
        {1064, av(24), 1064, nullptr, 1065},
        {1064, av(25), 1070, "Next time, I'll do it.", 0},
        {1071, nullptr, 1071, "!!!", 1072},
        {1074, [](TexteTable& t) { t.j().setLapin(true); }, 1073, nullptr, 0},
        {1074, [](TexteTable& t) { montre(t, 20, 6); }, 1075, nullptr, 1076},
        {1074, [](TexteTable& t) { t.j().trouveObjet(20, 7); }, 1078, nullptr, 0},
        {1077, nullptr, 1077, "You traded the beer for some nails...", 0},
        {1080, nullptr, 1080, "You have... er... stolen the flute ???", 0},
        // With the Zivez ev Oruzoda the bow scene comes first, even with the mirror shown.
        {1083,
         [](TexteTable& t) {
             // Both the sword at 5 and object 26 at 1 are set, then the mirror is shown, so that
             // two scenes compete for the same request.
             t.j().setEpee(5);
             t.j().trouveObjet(26, 1);
             montre(t, 19, 4);
         },
         1092, "Happy to see you at last Arlen!", 1093},
        {1083, [](TexteTable& t) { montre(t, 19, 4); }, 1085, "Is that mirror for me?", 1087},
        {1083,
         [](TexteTable& t) {
             // Object 26 at 2 means the bow has been handed over. Enemy 50, once beaten, changes
             // the talk from 1095 to 1112.
             t.j().setEpee(5);
             t.j().trouveObjet(26, 2);
             t.j().setEnnemi(50);
         },
         1112, "Morkan has recovered a human form...", 0},
        {1083,
         [](TexteTable& t) {
             t.j().setEpee(5);
             t.j().trouveObjet(26, 2);
         },
         1095, nullptr, 1096},
        {1089, nullptr, 1089, "You traded the mirror for a spoon!", 0},
        {1094, nullptr, 1094, "You gave the Daz uv Evozur to the Princess.", 0},
        {1110, nullptr, 1110, "You have found the Aethercrown!!!", 0},
        {1113, nullptr, 1113, "Ready for a last duel?", 0},
        // The casino.
        {1114, nullptr, 1114, "Welcome dear guest, the entry fee is 10 Golden", 1117},
        {1115, nullptr, 1115, "Welcome dear guest, the entry fee is 10 Golden", 1116},
        {1117, partie(0, 9), 1118, "Be back when you have money my friend.", 0},
        {1117, partie(0, 10), 1117, "Welcome in the Casino!", 0},
        {1122, partie(0, 4), 1118, nullptr, 0},
        {1122, partie(0, 5), 1122, nullptr, 1123},
        {1125, partie(0), 1125, "Strike the enemies to stop them on a mark. Get", 1126},
        {1125, partie(1), 1125, nullptr, 0},
        {1125, partie(2), 1129, "Congratulation!", 0},
        {1125, partie(3), 1130, "You will probably be more lucky next time.", 0},
        {1125,
         [](TexteTable& t) {
             // The game is won, but the chest behind it was opened earlier, and that is tested
             // first: 1128 instead of the congratulations of 1129.
             casino(t, 2, 0);
             t.j().setCoffre(CASINO, 1, 1);
         },
         1128, "You already won this game.", 0},
        {1131, partie(0), 1131, "Strike the enmies to stop them on a figure. Get", 1126},
        {1131, partie(3), 1132, "Do you want to complete for 5 Golden Morkan?", 0},
        {1134, nullptr, 1134, "This is the Casino Great Race's starting line,", 1126},
        {1134, [](TexteTable& t) { t.j().setTempsVisible(true); }, 1135,
         "You're losing time there, you know?", 0},
        {1136, [](TexteTable& t) { t.j().setCoffre(CASINO, 5, 1); }, 1128, nullptr, 0},
        {1137, partie(1), 1137, "Strike the enemies to stop them on a figure and", 0},
        {1137, [](TexteTable& t) { t.j().setCle(CASINO, 0, 1); }, 1128, nullptr, 0},
        {1138, partie(0), 1138, nullptr, 1139},
        {1138, partie(1), 1138, nullptr, 1139},
        {1138, partie(3), 1130, nullptr, 0},
        {1139, nullptr, 1139, "Do you want to try?", 1141},
        {1141, nullptr, 1141, "Which figure do you chose?", 0},
        {1143, partie(2), 1129, nullptr, 0},
        {1143, [](TexteTable& t) { t.j().setCle(CASINO, 1, 1); }, 1128, nullptr, 0},
        {1144, partie(0), 1144, "I sell you a key for a price equal to the sum", 1126},
        {1144, partie(1), 1144, nullptr, 0},
        {1144, partie(7, 4), 1145, "I sell you a key for 5 Golden Morkan, are you", 1118},
        {1144, partie(7, 5), 1145, nullptr, 1129},
        {1146, partie(7, 5), 1146, "I sell you a key for 5 Golden Morkan, are you", 1116},
        {1147, nullptr, 1147, "The Chest room is at the end of the corridor on", 0},
        {1147, [](TexteTable& t) { t.j().setCle(CASINO, 2, 1); }, 1148,
         "Did you open the chest?", 0},
        {1147,
         [](TexteTable& t) {
             // The key alone makes the attendant ask about the chest. With the piece of heart 11
             // also owned he moves on to 1149.
             t.j().setCle(CASINO, 2, 1);
             t.j().setCoeur(11);
         },
         1149, nullptr, 0},
        {1150, nullptr, 1150, "Welcome to the Casino Great Quiz!", 1151},
        {1153, nullptr, 1153, "Next question...", -1},
        {1170, nullptr, 1170, "You died 1 times, am I right?", 1173},
        {1172, nullptr, 1172, "Correct! You died 0 times.", 0},
        {1194, [](TexteTable& t) { t.j().setCoffre(CASINO, CASINO_REPONSES, 5); }, 1194,
         "You already answered 6 of my questions, is that", 1197},
        {1197, nullptr, 1197, "No! But now you did.", 0},
        {1266, nullptr, 1266, "You played more than 0 hours, right?", 1268},
        {1269, nullptr, 1269, "No! It goes by fast, doesn't it?", 0},
        {1178 + 2, nullptr, 1180, "Ha! Ha! We agree.", 0},
        {1234 + 2, nullptr, 1236, "Correct! Alas...", 0},
        {1234 + 3, nullptr, 1237, "Thanks!", 0},
        {1314, nullptr, 1314, "What??? You defeated me???", 0},
        // The goddesses' steles and the final dungeon.
        {1316, nullptr, 1316, "You have found the Shield of the", 0},
        {1317, nullptr, 1317, "On this stone is written the story of Valdoria", 1318},
        {1322, nullptr, 1322, "On this stone is written the story of Valdoria", 1323},
        {1320, nullptr, 1320, "...", 0},
        {1327, nullptr, 1327, "Welcome among us, do you want me to explain you", 1329},
        {1328, nullptr, 1328, nullptr, 1332},
        {1330, nullptr, 1330, "Be extremly carefull, 7 blows will be enough to", 1331},
        {1332, nullptr, 1332, "Good luck Arlen, whatever happens everything", 0},
        {1333, tues(29, 4), 1333, "Eliminateat least 30 enemies of 4 various types", 0},
        {1333, tues(30, 3), 1333, nullptr, 0},
        {1333, tues(30, 4), 1335, "You have defeated enough enemies, I shall", 0},
        {1333,
         [](TexteTable& t) { t.j().setCoffre(14, 9, 1); }, 1334, "Good luck Arlen.", 0},
        {1337, tues(20, 3), 1335, nullptr, 0},
        {1337, nullptr, 1337, "Eliminate at least 20 enemies de 3 various", 0},
        {1338, tues(99, 12), 1335, nullptr, 0},
        {1338, tues(99, 11), 1338, nullptr, 0},
        {1340, nullptr, 1340, "Eliminate at least 40 enemies of various 6", 0},
        {1341, tues(50, 7), 1335, nullptr, 0},
        {1341,
         [](TexteTable& t) { t.j().setCoffre(14, 15, 1); }, 1334, nullptr, 0},
        {1342, nullptr, 1342, "You have found the Mask of Vael Arlen !!!", 0},
        {1344, nullptr, 1344, "I owe you a lot, do you want to be paid now?", 1345},
        {1346, nullptr, 1348, "Congratulations Arlen, let's go home now.", 0},
        {1347, nullptr, 1349, nullptr, 0},
        {1351, nullptr, 1351, "What the hell are you doing?", 0},
        {1358, nullptr, 1358, "So tell me Arlen, what are you gonna do of your", 0},
        {1366, nullptr, 1366, "HELLOOO !!!", 0},
        {1367, nullptr, 1367, "HELP : Hold SELECT and select 'Help'.", 0},
        {1368, nullptr, 1368, "Come back when you'll have a wallet and we'll", 0},
        {1369, nullptr, 1369, "We heard sounds of battle, and nothing more...", 0},
        {1370, nullptr, 1370, "What, by all heavens, can have happened?", 0},
        {1371, nullptr, 1371, nullptr, 0},
        {1373, nullptr, 1373, "Welcome in TDM's hidden room!", 1374},
        {1378, nullptr, 1378, "Monsters sank my boat...", 0},
    };
    for (const CasDonne& c : cas) {
        SetUp();
        if (c.etat) c.etat(*this);
        std::string l = premiereLigne(c.id);
        EXPECT_EQ(box().getId(), c.vu) << c.id;
        if (c.ligne) {
            EXPECT_EQ(l, c.ligne) << c.id;
        }
        // The next id is checked for the id finally shown, after a possible redirect, and not for
        // the one requested.
        if (c.suiv >= 0) {
            EXPECT_EQ(box().getIdSuiv(), c.suiv) << c.id;
        }
    }
}

namespace {

int demandees(Joueur& j) {
    // Counts the questions marked as asked. Their flags stand one after the other in the casino's
    // chest values, starting at CASINO_POSEE.
    int n = 0;
    for (int q = 0; q < NB_QUESTIONS; q++)
        n += j.getCoffre(CASINO, CASINO_POSEE + q) != 0;
    return n;
}

} // namespace

// Between two draws the outcome of the answer counts it; a quiz asks every question once.
TEST_F(TexteTable, AQuizAsksEachQuestionOnce) {
    for (int partie = 0; partie < 5; partie++) {
        SetUp();
        // Leftovers of an earlier quiz, seven answers and question 3 marked, which opening 1152
        // has to clear before it draws the first question.
        j().setCoffre(CASINO, CASINO_REPONSES, 7);
        j().setCoffre(CASINO, CASINO_POSEE + 3, 1);
        std::set<int> vues;
        ouvre(1152);
        EXPECT_EQ(j().getCoffre(CASINO, CASINO_REPONSES), 0);
        for (int n = 1; n <= NB_QUESTIONS; n++) {
            if (n > 1) {
                // The test keeps the count of answers itself, because opening 1153 draws a
                // question without recording an answer.
                j().setCoffre(CASINO, CASINO_REPONSES, n - 1);
                EXPECT_EQ(ouvre(1153).substr(0, 16), "Next question...");
            }
            // Questions take four ids each from 1154, so id 1162 gives (1162 - 1154) / 4 = 2.
            // Turning q back into an id on the next line also catches an id that falls between two
            // questions.
            const int q = (box().getIdSuiv() - 1154) / 4;
            ASSERT_EQ(box().getIdSuiv(), idQuestion(q)) << n;
            ASSERT_TRUE(q >= 0 && q < NB_QUESTIONS) << n;
            EXPECT_TRUE(vues.insert(q).second) << "question " << q << " asked twice";
            EXPECT_NE(j().getCoffre(CASINO, CASINO_POSEE + q), 0);
            // Each draw has to mark exactly one new question.
            EXPECT_EQ(demandees(j()), n);
        }
        EXPECT_EQ((int)vues.size(), NB_QUESTIONS);
        j().setCoffre(CASINO, CASINO_REPONSES, NB_QUESTIONS);
        // With every question asked and answered, nothing follows and the quiz is over.
        ouvre(1153);
        EXPECT_EQ(box().getIdSuiv(), 0);
    }
}

// The count of answers may disagree with the flags: the walk stops at the end of the list.
TEST_F(TexteTable, AQuizWithNoQuestionLeftDrawsNothing) {
    for (int q = 0; q < NB_QUESTIONS; q++)
        j().setCoffre(CASINO, CASINO_POSEE + q, 1);
    // With every flag set, the count is given values below, at and beyond the 40 questions, and a
    // negative one. None of them may make the draw return a question or run on forever.
    for (int reponses : {0, 20, 39, 40, 45, -3}) {
        j().setCoffre(CASINO, CASINO_REPONSES, reponses);
        for (int essai = 0; essai < 20; essai++) {
            ouvre(1153);
            ASSERT_EQ(box().getIdSuiv(), 0) << reponses;
        }
    }
    EXPECT_EQ(demandees(j()), NB_QUESTIONS);
    // The last question left is found whatever the count says.
    j().setCoffre(CASINO, CASINO_POSEE + 17, 0);
    // Thirty-nine answers agree with one question left, so the draw must find number 17.
    j().setCoffre(CASINO, CASINO_REPONSES, 39);
    ouvre(1153);
    EXPECT_EQ(box().getIdSuiv(), idQuestion(17));
    j().setCoffre(CASINO, CASINO_POSEE + 17, 0);
    // Two answers suggest that 38 questions remain while just one does. The draw may then run off
    // the end of the list, so both no question and question 17 are accepted.
    j().setCoffre(CASINO, CASINO_REPONSES, 2);
    int trouvees = 0;
    for (int essai = 0; essai < 40; essai++) {
        // A successful draw marks the question again, so its flag is cleared before each of the
        // forty attempts.
        j().setCoffre(CASINO, CASINO_POSEE + 17, 0);
        ouvre(1153);
        ASSERT_TRUE(box().getIdSuiv() == 0 || box().getIdSuiv() == idQuestion(17));
        trouvees += box().getIdSuiv() != 0;
    }
    // At least one attempt must find the question, or the loop above would also accept a draw that
    // always gives up.
    EXPECT_GT(trouvees, 0);
}

TEST_F(TexteTable, EachAnswerOfAQuestionLeadsToItsText) {
    // One letter per question, R when its statement is right and W when it is wrong. Question 3 is
    // R, so agreeing leads to the good answer; question 4, id 1170, is W, and agreeing leads to
    // 1173.
    const char kJuste[] = "WWWRWRRRWRWRRWWWWRWRWWRWWWWRRWRRWWRWRWRW"; // by question
    for (int q = 0; q < NB_QUESTIONS; q++) {
        // The four ids of a question are the page with RIGHT marked, the one with WRONG marked,
        // the reply to a good answer and the reply to a bad one.
        const int id = idQuestion(q), bonne = id + 2, fausse = id + 3;
        const bool vrai = kJuste[q] == 'R';
        std::string oui = ouvre(id);
        EXPECT_EQ(box().getIdSuiv(), vrai ? bonne : fausse) << q;
        std::string non = ouvre(id + 1);
        EXPECT_EQ(box().getIdSuiv(), vrai ? fausse : bonne) << q;
        // The options lines, with their spaces.
        const std::string marge(q == 0 ? 14 : q == 8 ? 12 : 13, ' ');
        const std::string lOui = oui.substr((oui.size() - 1) / 47 * 47);
        const std::string lNon = non.substr((non.size() - 1) / 47 * 47);
        EXPECT_EQ(lOui, marge + "RIGHT ?          wrong  ") << q;
        EXPECT_EQ(lNon, marge + (q == 11   ? "right            WRONG?"
                                 : q == 27 ? "right           WRONG ?"
                                           : "right            WRONG ?"))
            << q;
        const std::string ok = ouvre(bonne), ko = ouvre(fausse);
        // Question 6 is the one good reply that does not begin with "Correct!", and questions 20
        // and 22 have their own words for a bad answer.
        EXPECT_EQ(ok.substr(0, 8), q == 6 ? "Ha! Ha! " : "Correct!") << q;
        EXPECT_EQ(ko.substr(0, 4), q == 20 ? "Than" : q == 22 ? "Non!" : "No! ") << q;
    }
}

TEST_F(TexteTable, QuestionsWithNumbersStateThemOffByOne) {
    // Two deaths: the question states 3, one too many, while both replies give the true 2.
    j().revie();
    j().revie();
    // Eleven answers given, so the question claims 12.
    j().setCoffre(CASINO, CASINO_REPONSES, 11);
    EXPECT_EQ(nombres(ouvre(1170))[0], 3);
    EXPECT_EQ(nombres(ouvre(1171))[0], 3);
    EXPECT_EQ(nombres(ouvre(1172))[0], 2);
    EXPECT_EQ(nombres(ouvre(1173))[0], 2);
    EXPECT_EQ(nombres(ouvre(1194))[0], 12);
    EXPECT_EQ(nombres(ouvre(1195))[0], 12);
    // The hours are printed as getTemps(2) gives them, without the added one.
    EXPECT_EQ(nombres(ouvre(1266))[0], j().getTemps(2));
}

TEST_F(TexteTable, DungeonTitlesKeepTheirSpacing) {
    struct Cas {
        // A page is rebuilt as devant spaces, mots, entre spaces, then suite. For level 1 that is
        // 20 + 9 + 80 = 109, and 109 - 2 * 47 = 15 puts the name at column 15 of the third line.
        int id, devant;
        const char* mots;
        int entre;
        const char* suite;
    } cas[] = {
        {927, 20, "Level 1 :", 80, "Temple of Courage"},
        {928, 20, "Level 2 :", 81, "Temple of Wisdom"},
        {929, 20, "Level 3 :", 82, "Temple of Power"},
        {930, 20, "Level 4 :", 83, "Abyss Ruins"},
        {931, 20, "Level 5 :", 81, "Phantom Pyramid"},
        {932, 17, "Great Pyramid", 0, ""},
        {933, 16, "Temple of Earth", 0, ""},
        {934, 17, "Temple of Air", 0, ""},
        {935, 16, "Temple of Water", 0, ""},
        {936, 17, "Temple of Fire", 0, ""},
        {937, 15, "Temple of Goddesses", 0, ""},
        {938, 19, "Final Level :", 79, "Valdoria Castle"},
        {939, 12, "Second Quest - Level 1 :", 79, "Casino"},
        {940, 12, "Second Quest - Level 2 :", 76, "Tower of Gem"},
        {941, 10, "Second Quest - Final Level :", 72, "Final Destination"},
    };
    for (const Cas& c : cas) {
        const std::string page = std::string(c.devant, ' ') + c.mots +
                                 std::string(c.entre, ' ') + c.suite;
        // The whole string is compared, so a changed space anywhere moves the title and fails.
        EXPECT_EQ(ouvre(c.id), page) << c.id;
        EXPECT_EQ(box().getId(), c.id);
        if (c.entre) {
            // The second words stand on line 3, after an empty line 2.
            EXPECT_EQ(page.find(c.suite, 47) / 47, 2u) << c.id;
            EXPECT_EQ(page.substr(47, 47), std::string(47, ' ')) << c.id;
        }
    }
    EXPECT_EQ(ouvre(1036), std::string(17, ' ') + "Valdoria Castle");
    // While the special tune plays, 938 shows the same title as 1036 in place of the final level.
    // The check depends on the tune having really started, which takes an audio device.
    audio.playSpecial(1);
    if (audio.isSpecial()) {
        EXPECT_EQ(ouvre(938), std::string(17, ' ') + "Valdoria Castle");
    }
}

TEST_F(TexteTable, TheBunnyLoverStopsTheSpecialTune) {
    audio.playSpecial(1);
    if (!audio.isSpecial()) GTEST_SKIP() << "no audio device";
    // The first text leaves the tune playing; it is the move to the next one that stops it.
    ouvre(1071);
    EXPECT_TRUE(audio.isSpecial());
    EXPECT_EQ(box().getIdSuiv(), 1072);
    // There is no second page here, so suite() goes on to the next id, and 1072 has its effect on
    // arrival.
    box().suite();
    EXPECT_EQ(box().getId(), 1072);
    EXPECT_FALSE(audio.isSpecial());
    EXPECT_EQ(premiereLigne(1072), "A little pink bunny!");
}

// The hidden room opens for the nine ranks and the last boss.
TEST(TexteHiddenRoom, NineRanksAndTheLastBossOpenTheDoor) {
    // This test needs ranks, which the keyboard holds, so it uses a world with both a keyboard and
    // a game in place of the fixture.
    KeyboardWorld w;
    w.dir.write("data/map/carte79.map", carteUnie(320, 240, 2));
    w.jeu.init(1);
    Texte& box = *w.jeu.getTexte();
    auto ouvre = [&](int id) {
        box.setTexte(id, 8, 152, 304, 80, true, false, 30);
        return box.getId();
    };
    // Eight ranks and the last boss, enemy 141, are one rank short, and the door stays shut on
    // 1371. Adding rank 8 is the single change that opens it.
    for (int r = 0; r < 8; r++)
        w.keyboard->setRang(r);
    w.jeu.getJoueur()->setEnnemi(141);
    EXPECT_EQ(ouvre(1371), 1371);
    w.keyboard->setRang(8);
    EXPECT_EQ(ouvre(1371), 1372);
    EXPECT_EQ(box.getTexteAffiche().substr(0, 30), "You may go in, Legendary Hero.");
    // The opposite case in a separate world: all nine ranks but no victory over enemy 141, so that
    // each condition is shown to be necessary.
    KeyboardWorld sans;
    sans.dir.write("data/map/carte79.map", carteUnie(320, 240, 2));
    sans.jeu.init(1);
    for (int r = 0; r < 9; r++)
        sans.keyboard->setRang(r);
    sans.jeu.getTexte()->setTexte(1371, 8, 152, 304, 80, true, false, 30);
    EXPECT_EQ(sans.jeu.getTexte()->getId(), 1371);
}
