/*
 * Opens texts by id in the game's text box, with the hero in chosen states, and checks the page,
 * the id it finally shows and the id that follows. Opening an id may redirect it to another one,
 * so most tests compare getId() with what they asked for. The cases share one fixture and call
 * SetUp() again to start from a new game. The last tests check that pages fit their box, that the
 * credits' letters have glyphs and that named prices match those charged.
 */
#include "TexteTable.h"
#include "BrenmoorJeu.h"
#include "TexteMontants.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The characters a page may contain outside the credits, which may also hold accented bytes from
// 0xc0 up.
const std::string kFont =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !%'(),-.:?<>/@+=";

// A new game whose hero the tests dress as they need.
struct Textes : testing::Test {
    JeuWorld w;
    // Also called by hand inside the loops, so that what one case gave the hero does not leak into
    // the next.
    void SetUp() override {
        w.ecrans(29, 2, 2);
        w.nouvellePartie();
    }
    // Looked up at each call rather than kept, because SetUp() starts another game and a stored
    // reference could be left on the former hero.
    Joueur& j() { return *w.heros(); }
    Texte& box() { return *w.jeu.getTexte(); }

    // Opens id in the standard box, whole at once; the page as laid out.
    std::string ouvre(int id) {
        box().setTexte(id, 8, 152, 304, 80, true, false, 30);
        return box().getTexteAffiche();
    }
    // The page as the table writes it, before the box lays it out.
    std::string brute(int id) {
        // Opening first settles any redirection; chercheText then writes the page of the resulting
        // id again, without the layout. In this raw form '*' ends a line, so "ok?**" is followed
        // by a blank line.
        ouvre(id);
        box().chercheText();
        return box().getTexteAffiche();
    }
};

// The laid-out lines of a page, without their trailing spaces.
std::vector<std::string> lignes(const std::string& page, int colonnes = 47) {
    // A laid-out page has no line-break characters: its lines are padded to a fixed width, so the
    // text is cut every colonnes characters. With 47 columns, the second line starts at index 47.
    std::vector<std::string> r;
    for (size_t i = 0; i < page.size(); i += colonnes) {
        std::string l = page.substr(i, colonnes);
        // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an
        // empty string.
        r.push_back(l.substr(0, l.find_last_not_of(' ') + 1));
    }
    // Blank lines at the bottom are dropped but inner ones stay, so size() is the number of rows
    // down to the last one with text. A blank page gives an empty vector, which callers must not
    // index.
    while (!r.empty() && r.back().empty())
        r.pop_back();
    return r;
}

bool enCapitales(const std::string& l) {
    bool lettre = false;
    for (char c : l) {
        if (c >= 'a' && c <= 'z') return false;
        lettre = lettre || (c >= 'A' && c <= 'Z');
    }
    return lettre;
}

using Etat = std::function<void(Joueur&)>;
// Leaves the hero as a new game makes him.
void rien(Joueur&) {}

// These pages are compared whole and raw, so spaces and '*' matter. Text 313 needs a wounded hero,
// since at full life it turns into 315.
TEST_F(Textes, GivenTextsReadAsWritten) {
    struct Cas {
        int id;
        Etat etat;
        std::string page;
    } cas[] = {
        {3, rien, "You find a piece of heart!!!"},
        {16, rien, "You still didn't learn any song."},
        {44, rien, "You don't have enough rubies!"},
        {45, rien, "Thanks!"},
        {65, rien, "???"},
        {155, rien, "You cannot run away now!"},
        {313, [](Joueur& h) { h.setVie(2); },
         "One heart for 5 rubies, ok?**              YES ?            no  "},
        {314, rien, "One heart for 5 rubies, ok?**              yes              NO ?"},
        {291,
         [](Joueur& h) {
             // Two recorded kinds at 30 rubies each make the 60 of the page.
             h.setEnnemi(3);
             h.setEnnemi(4);
         },
         "I owe you 60 rubies."},
        {406, rien, "Game saved."},
    };
    for (const Cas& c : cas) {
        SetUp();
        c.etat(j());
        EXPECT_EQ(brute(c.id), c.page) << c.id;
    }
    // The encyclopedia keeper's words to a hero in demon form not yet recorded.
    SetUp();
    // Object 12 is set to 1 beforehand because this value tracks the keeper's stages.
    j().trouveObjet(12, 1);
    const std::string p = brute(290);
    // 38 is the length of the expected ending, its leading '*' included, so this compares the end
    // of the page whatever comes before.
    EXPECT_EQ(p.substr(p.size() - 38), "*I will add you in the encyclopedia!!!");
    // Once kind 75 is recorded the same text drops its last sentence.
    j().setEnnemi(75);
    EXPECT_EQ(brute(290).find("encyclopedia"), std::string::npos);
}

// What is left is 4 minus the pieces modulo 4: 5 pieces give 5 % 4 = 1, so 3 remain. A remainder
// of 0 announces the new heart instead, and that includes a count of 0.
TEST_F(Textes, HeartPieceCountsWhatIsLeft) {
    struct Cas {
        int pieces;
        std::string suite;
    } cas[] = {
        {0, "Your heart count just increases!!!"},   {1, "Again 3 before having a new heart!!!"},
        {4, "Your heart count just increases!!!"},   {5, "Again 3 before having a new heart!!!"},
        {6, "Again 2 before having a new heart!!!"}, {7, "Again 1 before having a new heart!!!"},
    };
    for (const Cas& c : cas) {
        SetUp();
        // Entries from 13 on are the ones counted as pieces; entries below 13 would not change the
        // sentence.
        for (int k = 0; k < c.pieces; k++)
            j().setCoeur(13 + k);
        EXPECT_EQ(lignes(ouvre(3)), std::vector<std::string>{"You find a piece of heart!!!"});
        // The count is not on the first page: it waits as the continuation, and suite() brings it
        // up under the same id.
        EXPECT_EQ(box().getSuiteTexte(), c.suite) << c.pieces;
        box().suite();
        EXPECT_EQ(box().getId(), 3);
        EXPECT_EQ(lignes(box().getTexteAffiche()), std::vector<std::string>{c.suite});
    }
}

// What an id turns into, how its page starts and what follows it, by state.
TEST_F(Textes, StateChoosesTheTextAndWhatFollows) {
    // These helpers return closures that outlive the call, so they capture their values by copy.
    auto progres = [](int a) { return [a](Joueur& h) { h.setAvancement(a); }; };
    auto rubis = [](int r, int boost) {
        // The maximum is raised before the amount so that 250 rubies fit. Pending rubies in boost
        // count as money: 99 + 1 buys the bottle for 100, while 99 alone leads to 44.
        return [r, boost](Joueur& h) {
            h.setRubisMax(999);
            h.setRubis(r);
            h.setBoostRubis(boost);
        };
    };
    // The desert fairy paid, with these maxima of arrows and bombs.
    auto maxima = [](int fleches, int bombes) {
        return [fleches, bombes](Joueur& h) {
            // Exactly the fairy's price, since 99 rubies lead to the refusal 236. From there the
            // maxima decide: 70 arrows and 30 bombs count as full.
            h.setRubis(100);
            h.setFlecheMax(fleches);
            h.setBombeMax(bombes);
        };
    };
    // Here id is what the test opens and vu the id shown after any redirection. debut is compared
    // as a prefix, so an empty one accepts any page. suivant is the text that follows, 0 for none.
    // Opening 41 with a bottle owned, for instance, shows 40 with nothing after it.
    struct Cas {
        const char* quoi;
        Etat etat;
        int id;
        int vu;
        std::string debut;
        int suivant;
    } cas[] = {
        {"bottle, 99 + 1 pending", rubis(99, 1), 41, 41, "An empty bottle for 100", 45},
        {"bottle, 99", rubis(99, 0), 41, 41, "An empty bottle for 100", 44},
        {"bottle owned", [](Joueur& h) { h.setBouteille(0, 1); }, 41, 40, "Sorry", 0},
        {"bottle, no", rien, 42, 42, "An empty bottle for 100", 43},
        {"shield", rubis(250, 0), 76, 76, "A shield for 250", 45},
        {"shield, poor", rubis(249, 0), 76, 76, "A shield for 250", 44},
        {"shield owned", [](Joueur& h) { h.setBouclier(2); }, 76, 75, "Sorry", 0},
        {"villager early", progres(3), 49, 49, "Leave me", 0},
        {"villager", progres(4), 49, 49, "You want to break", 0},
        {"villager, bag",
         [](Joueur& h) {
             // The bomb bag wins over the progress: at 4 the villager would speak of breaking
             // something, but with object 2 owned he returns to his early words.
             h.setAvancement(4);
             h.trouveObjet(2, 1);
         },
         49, 49, "Leave me", 0},
        {"guard 5", progres(5), 50, 50, "The mine is closed", 0},
        {"guard 7", progres(7), 50, 50, "Only the mayor", 0},
        {"guard 9", progres(9), 50, 50, "The mayor let you", 0},
        {"guard 10", progres(10), 50, 50, "...", 0},
        {"chief", rien, 143, 143, "I'm the chief", 144},
        {"chief, bag", [](Joueur& h) { h.trouveObjet(2, 1); }, 143, 50, "...", 0},
        {"mayor's man", rien, 148, 148, "The mayor sent", 149},
        {"mayor's man, bow", [](Joueur& h) { h.trouveObjet(0, 2); }, 148, 50, "...", 0},
        {"daughter", progres(64), 152, 152, "You saved me", 0},
        {"daughter later", progres(65), 152, 153, "My father", 0},
        {"gate 13", progres(13), 154, 154, "Beware", 0},
        {"gate 14", progres(14), 154, 154, "...", 0},
        {"gate 12", progres(12), 154, 154, "This area is forbidden", 0},
        {"sword 5", [](Joueur& h) { h.setEpee(5); }, 177, 178, "Your sword is at its full", 0},
        {"sword 3", [](Joueur& h) { h.setEpee(3); }, 177, 177, "Your sword is stronger", 0},
        {"Morkan, demon", [](Joueur& h) { h.setVael(true); }, 190, 190, "Oh, if it isn't", 184},
        {"Morkan", rien, 190, 184, "Welcome to the world of the dead", 185},
        {"mansion first", [](Joueur& h) { h.setEpee(1); }, 204, 204,
         "                   Level 4 :", 0},
        {"mansion again", [](Joueur& h) { h.setEpee(2); }, 204, 204,
         "                   Level 9 :", 0},
        {"magic fairy", rien, 227, 227, "I am the fairy", 0},
        {"magic fairy, done", [](Joueur& h) { h.setMagieMax(64); }, 227, 227, "...", 0},
        {"desert fairy, poor", rubis(99, 0), 233, 233, "Give me 100", 236},
        {"desert fairy, both full", maxima(70, 30), 233, 233, "Give me", 239},
        {"desert fairy, arrows full", maxima(70, 20), 233, 233, "Give me", 237},
        {"desert fairy, bombs full", maxima(50, 30), 233, 233, "Give me", 238},
        {"desert fairy, no", rien, 234, 234, "Give me", 235},
        {"evil gate, demon", [](Joueur& h) { h.setVael(true); }, 241, 241, "Only creatures", 243},
        {"evil gate", rien, 241, 241, "Only creatures", 0},
        {"good gate", rien, 242, 242, "Only creatures", 244},
        {"good gate, demon", [](Joueur& h) { h.setVael(true); }, 242, 242, "Only creatures", 0},
        {"Corwen 1", progres(1), 245, 245, "Welcome to my house", 246},
        {"Corwen 2", progres(2), 245, 250, "Good luck", 0},
        {"Corwen graal", progres(2), 251, 251, "You found the first", 252},
        {"Corwen graal, 3", progres(3), 251, 250, "Good luck", 0},
        {"Seliane", [](Joueur& h) { h.setEpee(1); }, 259, 259, "Arlen, you came", 0},
        {"Seliane, sword", [](Joueur& h) { h.setEpee(2); }, 259, 271, "Thornbrand is", 0},
        {"Corwen 64", [](Joueur& h) { h.setEpee(1); }, 272, 50, "...", 0},
        {"Corwen 64, sword", [](Joueur& h) { h.setEpee(2); }, 272, 272, "With Thornbrand", 0},
        {"revelation", progres(68), 276, 276, "Arlen, I have", 277},
        {"revelation done", progres(69), 276, 282, "Farewell", 0},
        {"keeper owes",
         [](Joueur& h) {
             // One recorded kind is enough for the keeper to owe something, so the balance 291
             // follows his greeting; without it nothing does.
             h.trouveObjet(12, 1);
             h.setEnnemi(5);
         },
         283, 283, "Hello", 291},
        {"keeper, nothing", [](Joueur& h) { h.trouveObjet(12, 1); }, 283, 283, "Hello", 0},
        {"keeper, demon", [](Joueur& h) { h.setVael(true); }, 283, 283, "Hello", 290},
        {"balance", [](Joueur& h) { h.setEnnemi(5); }, 291, 291, "I owe you 30 rubies.", 292},
        {"chest game, poor", rubis(9, 0), 300, 300, "One chest holds", 44},
        {"chest game", rubis(10, 0), 300, 300, "One chest holds", 0},
        {"bar", rien, 305, 305, "Welcome to the saloon", 0},
        {"bar, sanctuary", [](Joueur& h) { h.setAsile(2); }, 305, 342, "Sit down", 0},
        {"mayor 7", progres(7), 309, 309, "You want to go", 310},
        {"mayor 8", progres(8), 309, 308, "I'm the mayor", 0},
        {"mine deal, poor", rubis(9, 0), 310, 310, "Give me 10", 44},
        {"mine deal", rubis(10, 0), 310, 310, "Give me 10", 312},
        {"heart, full life", rien, 313, 315, "You don't need", 0},
        {"heart, poor",
         [](Joueur& h) {
             // Life is lowered first, as a hero at full life is sent to 315 before his purse
             // matters. Then 4 rubies fall one short of the price and 5 meet it.
             h.setVie(1);
             h.setRubis(4);
         },
         313, 313, "One heart", 44},
        {"heart",
         [](Joueur& h) {
             h.setVie(1);
             h.setRubis(5);
         },
         313, 313, "One heart", 0},
        {"small magic, full", rien, 316, 315, "You don't need", 0},
        {"big magic",
         [](Joueur& h) {
             h.setMagie(0);
             h.setRubis(25);
         },
         318, 318, "A big", 0},
        {"arrows, no bow", [](Joueur& h) { h.setFleche(0); }, 321, 315, "You don't need", 0},
        {"arrows",
         [](Joueur& h) {
             // Both conditions are needed to see the offer: with no bow, or with a full quiver,
             // 321 turns into 315.
             h.trouveObjet(0, 2);
             h.setFleche(0);
             h.setRubis(20);
         },
         321, 321, "10 arrows for 20", 0},
        {"arrows full",
         [](Joueur& h) {
             h.trouveObjet(0, 2);
             h.setFleche(h.getFlecheMax());
         },
         321, 315, "You don't need", 0},
        {"bombs, no bag", rien, 323, 325, "You need a bomb bag", 0},
        {"bombs full",
         [](Joueur& h) {
             // A missing bag and a full one are told apart: the first gives 325, the second 315.
             h.trouveObjet(2, 1);
             h.setBombe(h.getBombeMax());
         },
         323, 315, "You don't need", 0},
        {"bombs, poor",
         [](Joueur& h) {
             h.trouveObjet(2, 1);
             h.setBombe(0);
         },
         323, 323, "5 bombs for 30", 44},
        {"potions, no bottle", rien, 327, 326, "You need an empty", 0},
        {"potions, full bottles", [](Joueur& h) { h.setBouteille(1, 2); }, 327, 326,
         "You need an empty", 0},
        {"potions, third bottle empty", [](Joueur& h) { h.setBouteille(2, 1); }, 327, 327,
         "Welcome to my potions", 328},
        {"red potion chosen", rien, 328, 328, "", 331},
        {"green, no lantern", rien, 329, 329, "", 315},
        {"green", [](Joueur& h) { h.trouveObjet(5, 1); }, 329, 329, "", 333},
        {"red, poor", rubis(59, 0), 331, 331, "A red potion for 60", 44},
        {"green, poor", rubis(39, 0), 333, 333, "A green potion for 40", 44},
        {"green", rubis(40, 0), 333, 333, "A green potion for 40", 0},
        {"sanctuary reached", [](Joueur& h) { h.setAsile(2); }, 340, 339, "The hens", 0},
        {"regular, crystal 3", [](Joueur& h) { h.setCristal(3); }, 340, 341, "You look", 0},
        {"regular", rien, 340, 340, "Never hit a hen", 0},
        {"gossip 11", progres(11), 343, 344, "Did you hear", 345},
        {"gossip, sanctuary 3", [](Joueur& h) { h.setAsile(3); }, 343, 347, "So the hens", 0},
        {"gossip, sanctuary 3, mountain",
         [](Joueur& h) {
             // With both set, 347 comes first and 348 follows it; the mountain alone goes straight
             // to 348.
             h.setAsile(3);
             h.setRaplaplat();
         },
         343, 347, "So the hens", 348},
        {"gossip, mountain", [](Joueur& h) { h.setRaplaplat(); }, 343, 348, "You climbed", 0},
        {"gossip", rien, 343, 343, "Nothing ever", 0},
        {"gossip 344 not at 11", progres(12), 344, 343, "Nothing ever", 0},
        {"mayor 13", progres(13), 349, 50, "...", 0},
        {"mayor 12", progres(12), 349, 349, "Hero! I need", 350},
        {"mayor's song", rien, 355, 355, "You brought", 356},
        {"mayor's song learnt", [](Joueur& h) { h.setMelodie(1, 1); }, 355, 358, "Welcome, hero",
         0},
        {"blue, no bottle", rubis(200, 0), 360, 326, "You need an empty", 0},
        {"blue, poor",
         [](Joueur& h) {
             // A bottle value of 1 means empty and 2 filled, and the bottle is checked before the
             // money: 200 rubies without one still give 326. With one, 159 is a ruby short and 160
             // is enough.
             h.setBouteille(0, 1);
             h.setRubis(159);
         },
         360, 360, "A blue potion for 160", 44},
        {"blue",
         [](Joueur& h) {
             h.setBouteille(0, 1);
             h.setRubis(160);
         },
         360, 360, "A blue potion for 160", 0},
        {"lake", rien, 362, 362, "A monster lives", 363},
        {"lake, grapple", [](Joueur& h) { h.trouveObjet(1, 1); }, 362, 364, "You have a grapple",
         0},
        {"story, poor", rubis(9, 0), 369, 369, "A story for 10", 44},
        {"masks", rien, 374, 374, "I study", 375},
        {"masks, mask", [](Joueur& h) { h.trouveObjet(14, 1); }, 374, 376, "This mask", 377},
        {"masks, song 2",
         [](Joueur& h) {
             // Object 14 at 1 is the mask before the song has been used on it, and at 2 the mask
             // holding the demon. Knowing song 2 turns 376 into 379, and the value 2 gives 380.
             h.trouveObjet(14, 1);
             h.setMelodie(2, 1);
         },
         374, 379, "Play the Mask", 0},
        {"masks, demon", [](Joueur& h) { h.trouveObjet(14, 2); }, 374, 380, "The demon", 0},
        {"old man", progres(64), 382, 382, "A treasure lies", 383},
        {"old man 65", progres(65), 382, 385, "Ah, it's you again", 0},
        {"old man 66", progres(66), 382, 385, "Ah, it's you again", 0},
        {"old man, fire rod",
         [](Joueur& h) {
             // The rod takes precedence over the progress: 66 alone shows 385, but with object 3
             // owned the text is 386. Knowing song 0 as well moves on to 389.
             h.setAvancement(66);
             h.trouveObjet(3, 1);
         },
         382, 386, "You found the fire rod", 387},
        {"old man, song 0",
         [](Joueur& h) {
             h.trouveObjet(3, 1);
             h.setMelodie(0, 1);
         },
         382, 389, "Play the Skyward", 0},
    };
    for (const Cas& c : cas) {
        SetUp();
        c.etat(j());
        const std::string page = ouvre(c.id);
        EXPECT_EQ(box().getId(), c.vu) << c.quoi;
        // compare() looks at the first debut.size() characters only; a page shorter than that
        // fails.
        EXPECT_EQ(page.compare(0, c.debut.size(), c.debut), 0) << c.quoi << ": " << page;
        EXPECT_EQ(box().getIdSuiv(), c.suivant) << c.quoi;
    }
}

// The same id is answered by room: 138 is followed by 139, 140 or 141 depending on the region the
// hero stands in. Once the flag at (rang, index) is set, the id shows 50 instead. rang is the zone
// minus 15, so zone 16 uses 1 and zone 25 uses 10.
TEST_F(Textes, TheChiefsRoomsAndTheFairiesAnswerOnce) {
    struct Cas {
        int zone, gauche, haut, rang, index;
        int id, suivant;
    } cas[] = {
        {16, 2560, 0, 1, 25, 138, 139},   {16, 2880, 240, 1, 26, 138, 140},
        {16, 2880, 720, 1, 27, 138, 141}, {23, 0, 0, 8, 19, 176, 0},
        {24, 0, 0, 9, 24, 176, 0},        {25, 0, 0, 10, 21, 176, 0},
    };
    for (const Cas& c : cas) {
        SetUp();
        w.ecrans(c.zone, 18, 4);
        w.va(c.zone, c.gauche + 100, c.haut + 100);
        // The region must be the intended one before any text is opened, or the checks below would
        // be about another room.
        ASSERT_EQ(w.region().x1, c.gauche) << c.zone;
        ASSERT_EQ(w.region().y1, c.haut) << c.zone;
        ouvre(c.id);
        EXPECT_EQ(box().getId(), c.id) << c.zone << " " << c.gauche;
        EXPECT_EQ(box().getIdSuiv(), c.suivant) << c.zone << " " << c.gauche;
        // The game is not restarted here: the flag is the one difference between the two openings.
        j().setCoffre(c.rang, c.index, 1);
        ouvre(c.id);
        EXPECT_EQ(box().getId(), 50) << c.zone << " " << c.gauche;
    }
}

TEST_F(Textes, TheTitleCardOfDulvathGivesWayToTheWorldOfTheDead) {
    w.ecrans(26, 18, 4);
    // 4480 is the last column that still shows the card; a hero at 4481 gets 191.
    w.va(26, 4480, 100);
    EXPECT_EQ(lignes(ouvre(212))[0], "                  Level 13 :");
    w.va(26, 4481, 100);
    ouvre(212);
    EXPECT_EQ(box().getId(), 191);
}

// For each question, id a has yes highlighted and a + 1 has no.
TEST_F(Textes, QuestionPairsHighlightTheirAnswer) {
    const int pairs[] = {41, 76, 233, 292, 300, 310, 313, 316, 318, 321, 323, 331, 333, 360, 369};
    for (int a : pairs) {
        SetUp();
        // The hero is made to need everything on sale: low life and magic, a bow and a bag with
        // nothing in them, an empty bottle. Otherwise some questions would turn into 315, 325 or
        // 326 and there would be no pair to compare.
        j().setVie(1);
        j().setMagie(0);
        j().trouveObjet(0, 2);
        j().trouveObjet(2, 1);
        j().setFleche(0);
        j().setBombe(0);
        j().setBouteille(1, 1);
        // Declarators are evaluated from left to right, so the box is left on a + 1 for the next
        // check.
        const std::vector<std::string> oui = lignes(ouvre(a)), non = lignes(ouvre(a + 1));
        EXPECT_EQ(box().getId(), a + 1);
        ASSERT_GE(oui.size(), 3u) << a;
        ASSERT_EQ(oui.size(), non.size()) << a;
        EXPECT_EQ(oui.back(), "              YES ?            no") << a;
        EXPECT_EQ(non.back(), "              yes              NO ?") << a;
        EXPECT_EQ(oui[oui.size() - 2], "") << a;
        // Stops before the last two lines, the blank one and the answers, so the question itself
        // must read the same in both texts.
        for (size_t k = 0; k + 2 < oui.size(); k++)
            EXPECT_EQ(oui[k], non[k]) << a;
    }
}

TEST_F(Textes, MenusHighlightOneOptionEach) {
    // Save: the answer framed.
    EXPECT_EQ(lignes(ouvre(199))[2], "                    ? YES ?");
    EXPECT_EQ(lignes(ouvre(199))[3], "                      no");
    EXPECT_EQ(lignes(ouvre(200))[2], "                      yes");
    EXPECT_EQ(lignes(ouvre(200))[3], "                    ? NO ?");
    // Quit and potions: a question line, then one option per line.
    struct Menu {
        // toutEncadre tells whether each option has its '?' frame or just the highlighted one. In
        // both menus the capitals mark the highlighted option.
        int premier, n;
        bool toutEncadre;
    } menus[] = {{215, 3, false}, {328, 3, true}};
    for (const Menu& m : menus)
        for (int h = 0; h < m.n; h++) {
            const std::vector<std::string> l = lignes(ouvre(m.premier + h));
            // One question line plus n options; this must hold before l[o + 1] is read below.
            ASSERT_EQ(l.size(), (size_t)m.n + 1) << m.premier + h;
            EXPECT_EQ(l[0], lignes(ouvre(m.premier))[0]);
            for (int o = 0; o < m.n; o++) {
                const std::string& t = l[o + 1];
                const size_t debut = t.find_first_not_of(' ');
                // An option is framed when its first visible character and its last are both '?';
                // lignes has already removed the trailing spaces that would hide the latter.
                const bool encadre = t[debut] == '?' && t.back() == '?';
                EXPECT_EQ(encadre, m.toutEncadre || o == h) << m.premier + h << " line " << o;
                EXPECT_EQ(enCapitales(t), o == h) << m.premier + h << ": " << t;
            }
        }
    EXPECT_EQ(lignes(ouvre(217))[3], "?             QUIT WITHOUT SAVING             ?");
    EXPECT_EQ(lignes(ouvre(328))[1], "          ? RED POTION - 60 RUBIES ?");
}

// Text 16 turns into the first id of the block for the songs known, and a block has one id per
// highlighted line. With songs 0 and 2 the block is 30 to 32: 30 highlights the first song, 31 the
// other and 32 the refusal.
TEST_F(Textes, SongMenusListTheSongsLearnt) {
    const char* const noms[] = {"Skyward Air", "Hollow Chant", "Mask Requiem"};
    struct Cas {
        std::vector<int> appris;
        std::vector<int> ids;
    } cas[] = {
        {{0}, {17, 18}},        {{0, 1}, {19, 20, 21}}, {{0, 1, 2}, {22, 23, 24, 25}},
        {{1}, {26, 27}},        {{1, 2}, {33, 34, 35}}, {{2}, {28, 29}},
        {{0, 2}, {30, 31, 32}},
    };
    for (const Cas& c : cas) {
        SetUp();
        for (int s : c.appris)
            j().setMelodie(s, 1);
        ouvre(16);
        EXPECT_EQ(box().getId(), c.ids[0]);
        for (size_t h = 0; h < c.ids.size(); h++) {
            const std::vector<std::string> l = lignes(ouvre(c.ids[h]));
            EXPECT_EQ(box().getId(), c.ids[h]);
            ASSERT_EQ(l.size(), c.ids.size()) << c.ids[h];
            for (size_t o = 0; o < l.size(); o++) {
                // The last line is the refusal; those above follow the order of the songs learnt.
                std::string nom = o + 1 < l.size() ? noms[c.appris[o]] : "Do not play";
                std::string attendu = "- " + nom;
                if (o == h) {
                    for (char& ch : attendu)
                        ch = (char)toupper((unsigned char)ch);
                }
                EXPECT_EQ(l[o], attendu) << c.ids[h];
            }
        }
    }
    // A song half-played is not offered.
    SetUp();
    // A value of 2 is not counted as learnt, so 16 finds no song to list and stays itself.
    j().setMelodie(0, 2);
    ouvre(16);
    EXPECT_EQ(box().getId(), 16);
}

TEST_F(Textes, IdsWithoutAPageKeepThePageShown) {
    for (int id : {4, 48, 51, 52, 53, 196, 219, 412, 999, 2}) {
        // A known page is put up first, so that an id which writes nothing is recognised by that
        // page still being there.
        const std::string avant = ouvre(45);
        EXPECT_EQ(ouvre(id), avant) << id;
        EXPECT_TRUE(sansPage(id) || id < kPremierTexte || id > kDernierTexte) << id;
    }
    // The old man's page at progress 66 is his own.
    ouvre(45);
    j().setAvancement(66);
    // C++ leaves the order of these two calls open, which does not matter: 45 is already on show,
    // so a 382 without a page would equal it either way.
    EXPECT_NE(ouvre(382), ouvre(45));
}

// One hero goes through the whole test with no restart, as each opening depends on what the
// previous ones wrote.
TEST_F(Textes, EntriesThatWriteTheHero) {
    // The desert fairy greets once, then asks at once.
    EXPECT_EQ(j().getTutoriel(), 0);
    // Opening 232 itself sets the tutorial value to 3, and with that value the next opening goes
    // directly to 233.
    ouvre(232);
    EXPECT_EQ(box().getId(), 232);
    EXPECT_EQ(box().getIdSuiv(), 233);
    EXPECT_EQ(j().getTutoriel(), 3);
    ouvre(232);
    EXPECT_EQ(box().getId(), 233);
    // With room for both, the draw chooses; both come out.
    j().setRubis(100);
    bool vus[2] = {false, false};
    // Opening the question takes no rubies, so all 64 tries have the same purse. If both outcomes
    // were equally likely, missing one would have a chance of 1 in 2^63.
    for (int k = 0; k < 64; k++) {
        ouvre(233);
        ASSERT_TRUE(box().getIdSuiv() == 237 || box().getIdSuiv() == 238);
        vus[box().getIdSuiv() - 237] = true;
    }
    // Index 0 stands for 237 and index 1 for 238, which the assertion in the loop guarantees.
    EXPECT_TRUE(vus[0] && vus[1]);
    // The encyclopedia keeper's stages.
    ouvre(283);
    EXPECT_EQ(j().hasObjet(12), 1);
    EXPECT_EQ(box().getIdSuiv(), 284);
    // A second visit at the same stage, with nothing recorded, has nothing to add.
    ouvre(283);
    EXPECT_EQ(box().getIdSuiv(), 0);
    // Sword 2 lets object 12 pass from 1 to 2; the three kinds recorded next take it to 3. Each
    // passage has its own follow-up, 294 and then 296.
    j().setEpee(2);
    ouvre(283);
    EXPECT_EQ(j().hasObjet(12), 2);
    EXPECT_EQ(box().getIdSuiv(), 294);
    for (int kind : {19, 24, 35})
        j().setEnnemi(kind);
    ouvre(283);
    EXPECT_EQ(j().hasObjet(12), 3);
    EXPECT_EQ(box().getIdSuiv(), 296);
    // The stage text came before the money owed for the three kinds; with the stage already
    // passed, the balance 291 now follows.
    ouvre(283);
    EXPECT_EQ(box().getIdSuiv(), 291);
    // Kind 58 is left out and 297 still comes, so it is not required for a complete record. The
    // completion text also goes before the balance due.
    for (int kind = 1; kind <= 63; kind++)
        if (kind != 58) j().setEnnemi(kind);
    ouvre(283);
    EXPECT_EQ(box().getIdSuiv(), 297);
}

// With the bag owned 143 becomes 50, and closing must act on 50: the second suite() returns false
// since nothing follows, and the progress stays at 20.
TEST_F(Textes, ARedirectedTextClosesWithItsNewId) {
    j().trouveObjet(2, 1);
    j().setAvancement(20);
    w.jeu.ecrit(143);
    w.jeu.setText(true);
    box().suite();
    EXPECT_EQ(box().getId(), 50);
    EXPECT_FALSE(box().suite());
    EXPECT_EQ(j().getAvancement(), 20);
}

// Every id of the table shows a page that the font draws and its box holds, in
// states early and late in the story, with the purse empty and full.
TEST_F(Textes, EveryIdHasAPageThatFitsItsBox) {
    // The states push the ids through different redirections, so several pages behind one id are
    // measured. The second has 999 rubies and needs to buy; the last owns every object at value 2
    // and has every kind recorded.
    const Etat etats[] = {
        rien,
        [](Joueur& h) {
            h.setAvancement(9);
            h.setEpee(1);
            h.trouveObjet(2, 1);
            h.trouveObjet(5, 1);
            h.setMelodie(0, 1);
            h.setBouteille(0, 1);
            h.setRubisMax(999);
            h.setRubis(999);
            h.setVie(1);
            h.setMagie(0);
            h.setBombe(0);
        },
        [](Joueur& h) {
            h.setAvancement(66);
            h.setEpee(5);
            for (int i = 0; i < Joueur::NB_OBJETS; i++)
                h.trouveObjet(i, 2);
            for (int s = 0; s < 3; s++)
                h.setMelodie(s, 1);
            for (int k = 1; k < Joueur::NB_ENNEMIS; k++)
                h.setEnnemi(k);
            h.setAsile(3);
            h.setRaplaplat();
            h.setVael(true);
        },
    };
    for (const Etat& etat : etats) {
        SetUp();
        etat(j());
        for (int id = kPremierTexte; id <= kDernierTexte; id++) {
            if (sansPage(id)) continue;
            // These five texts are measured in the narrower box they are opened in below: 39
            // columns by 3 rows instead of 47 by 4.
            const bool intro = id == 218 || (id >= 402 && id <= 405);
            const int colonnes = intro ? 39 : 47, rangs = intro ? 3 : 4;
            // Another page is shown first, because an id that writes nothing would leave it in
            // place and so be caught. Text 44 cannot serve as its own reference, hence 45 for it.
            box().setTexte(id == 44 ? 45 : 44, 8, 152, 304, 80, true, false, 30);
            const std::string avant = box().getTexteAffiche();
            if (intro) {
                box().setTexte(id, 32, 158, 256, 64, false, false, 30);
            } else {
                box().setTexte(id, 8, 152, 304, 80, true, false, 30);
            }
            const std::string page = box().getTexteAffiche();
            EXPECT_NE(page, avant) << id << ": no page";
            EXPECT_NE(page.find_first_not_of(' '), std::string::npos) << id;
            // The font does have '-', so the character test below would let a doubled one through.
            EXPECT_EQ(page.find("--"), std::string::npos) << id << ": a word cut";
            EXPECT_LE(lignes(page, colonnes).size(), (size_t)rangs) << id;
            // Only text 3 fills a second page of its own.
            if (box().getId() != 3) {
                EXPECT_EQ(box().getSuiteTexte(), "") << id << ": too long";
            }
            // Judged by the id shown, not the one asked for, as a redirection may have taken
            // place. The cast is needed where char is signed, since an accented byte would
            // otherwise be negative and fail the comparison with 0xc0.
            const bool credits = box().getId() >= 396 && box().getId() <= 400;
            for (char c : page)
                EXPECT_TRUE(kFont.find(c) != std::string::npos ||
                            (credits && (unsigned char)c >= 0xc0))
                    << id << ": '" << c << "' in " << page;
        }
    }
}

// Every letter of the credits, accented ones included, draws ink from the
// font sheet the data set lays out: none of them is left blank.
TEST(TexteFont, EveryLetterOfTheCreditsHasItsGlyphOnTheGeneratedSheet) {
    // Puts the run directory's font sheet in the place of any sheet already in the test's data
    // directory, so the glyphs measured are the real ones.
    JeuWorld w([](TempDataDir&) {
        std::filesystem::copy_file(
            std::filesystem::path(BRENMOOR_RUN_DIR) / "data/images/texte/font.png",
            "data/images/texte/font.png", std::filesystem::copy_options::overwrite_existing);
    });
    w.ecrans(29, 2, 2);
    w.nouvellePartie();
    Texte& box = *w.jeu.getTexte();
    // One cell of 8 by 16 pixels at 32 bits, a depth the reading of pixels as Uint32 below relies
    // on.
    SDL_Surface* cellule = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 16, 32, 0xff0000, 0xff00, 0xff, 0);
    int accents = 0;
    for (int id = 396; id <= 400; id++) {
        box.setTexte(id, 8, 152, 304, 80, true, false, 30);
        for (char c : box.getTexteAffiche()) {
            if (c == ' ') continue;
            accents += (unsigned char)c >= 0xc0;
            // Cleared before each letter, or the ink of the previous one would be counted and hide
            // a blank glyph.
            SDL_FillRect(cellule, nullptr, 0);
            box.afficheLettre(cellule, c, 0, 0);
            int encre = 0;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 8; x++)
                    encre += static_cast<Uint32*>(cellule->pixels)[y * cellule->pitch / 4 + x] != 0;
            // More than 3 lit pixels are required, so a stray dot does not pass for a letter.
            EXPECT_GT(encre, 3) << id << ": '" << c << "' (" << (int)(unsigned char)c << ")";
        }
    }
    // Guards the test itself: if the credits lost their accented letters, the loop would pass
    // without having checked any. Repeated letters count each time.
    EXPECT_GE(accents, 5);
    SDL_FreeSurface(cellule);
}

// Every price a text names is the one its outcome takes.
TEST_F(Textes, ShopsNameThePricesTheyTake) {
    // The two ids differ where a page names the price of another text: 42 is the refusal side of
    // 41, and the potion menu at 328 names the price taken by 331. The state keeps the id from
    // being redirected.
    struct Offre {
        int ouvert; // the id opened
        int idOui;  // whose price it names
        Etat etat;
    } offres[] = {
        {41, 41, rien},
        {42, 41, rien},
        {54, 54, rien},
        {76, 76, rien},
        {77, 76, rien},
        {233, 233, rien},
        {236, 233, rien},
        {300, 300, rien},
        {310, 310, rien},
        {313, 313, [](Joueur& h) { h.setVie(1); }},
        {316, 316, [](Joueur& h) { h.setMagie(0); }},
        {318, 318, [](Joueur& h) { h.setMagie(0); }},
        {321, 321,
         [](Joueur& h) {
             h.trouveObjet(0, 2);
             h.setFleche(0);
         }},
        {323, 323,
         [](Joueur& h) {
             h.trouveObjet(2, 1);
             h.setBombe(0);
         }},
        {328, 331, rien},
        {329, 333, rien},
        {331, 331, rien},
        {333, 333, rien},
        {360, 360, [](Joueur& h) { h.setBouteille(1, 1); }},
        {369, 369, rien},
    };
    for (const Offre& o : offres) {
        SetUp();
        o.etat(j());
        const std::string page = ouvre(o.ouvert);
        EXPECT_EQ(box().getId(), o.ouvert);
        // The spaces on both sides keep a price from matching inside a longer number: " 10 " is
        // not found in " 100 ". They also require the page to have a space right after the number.
        const std::string prix = " " + std::to_string(prixDe(o.idOui)) + " ";
        EXPECT_NE(page.find(prix), std::string::npos) << o.ouvert << ": " << page;
    }
}

} // namespace
