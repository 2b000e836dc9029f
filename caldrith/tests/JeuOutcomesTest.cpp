// What closing a text does: items, keys, progress, the shops and their
// prices, the chest game, saving and the ending.
#include "CaldrithWorld.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pnj.h"
#include "Random.h"
#include "Texte.h"
#include "TexteMontants.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// A new game at home, moved to zone z (its map of cols by rows screens).
struct Partie {
    CaldrithWorld w;
    // The home map of zone 21 is laid in every case, before init. When z is another zone, that
    // zone's map is laid too, and the game is moved there by hand with setZone and changeZone. The
    // size and cells apply to that second map only: with z left at 21 they are ignored.
    explicit Partie(int z = 21, int cols = 1, int rows = 1,
                    std::initializer_list<CaldrithWorld::Cellule> cellules = {}) {
        w.carte(21, 1, 1);
        if (z != 21) w.carte(z, cols, rows, 0, cellules);
        w.jeu.init(1);
        w.clavier().setMode(0);
        if (z != 21) {
            w.jeu.setZone(z);
            w.jeu.getMonde()->changeZone(z);
        }
        // Each test lays the characters whose texts it closes.
        w.jeu.videListes();
        // No text is left open, so ouvert() answers 0 until the outcome under test opens one.
        w.jeu.setText(false);
    }
    Joueur& h() { return *w.jeu.getJoueur(); }
    int fin(int id) { return w.jeu.finTexte(id); }
    // Answers 0 when no text is open, which is what a 0 in the tables' ouvert columns means.
    int ouvert() { return w.jeu.getText() ? w.jeu.getTexte()->getId() : 0; }
    // The list starts with a head that is not one of the characters added, so the first character
    // is the one after it. Call this only once ajoutePnj has added somebody, because the callers
    // use the result unchecked.
    Pnj* premier() { return static_cast<Pnj*>(w.jeu.getPnj()->getSuivant()); }
    // The maximum goes up before the amount, so that 999 is not above the limit in force when it
    // is set.
    void riche() {
        h().setRubisMax(999);
        h().setRubis(999);
    }
};

using Verifie = std::function<bool(Joueur&)>;

} // namespace

TEST(JeuOutcomes, TextsWithoutAnOutcomeClose) {
    for (int id : {0, 4, 11, 29, 101, 215, 226, 236, 237, 500}) {
        Partie p;
        // A value other than 0 is set beforehand, otherwise the check that it returns to 0 would
        // prove nothing.
        p.h().setTrouve(70);
        EXPECT_EQ(p.fin(id), 0) << id;
        EXPECT_EQ(p.h().getTrouve(), 0) << id; // the item is put down
        EXPECT_FALSE(p.w.jeu.getText()) << id;
    }
}

TEST(JeuOutcomes, ItemsGiven) {
    // Each row closes one text on a fresh game: donne checks the hero afterwards, resultat is what
    // finTexte returns and ouvert is the text that follows. For example, closing 166 gives sword
    // 3, returns 1 and opens text 168.
    const struct {
        int id;
        Verifie donne;
        int resultat, ouvert;
    } cas[] = {
        {1, [](Joueur& h) { return h.getBouclier() == 1; }, 0, 0},
        {2, [](Joueur& h) { return h.getEpee() == 1; }, 0, 0},
        {71, [](Joueur& h) { return h.hasObjet(8) == 1; }, 0, 0},
        {80, [](Joueur& h) { return h.hasObjet(1) == 1; }, 0, 0},
        {81, [](Joueur& h) { return h.hasObjet(5) == 1 && h.getMagie() == h.getMagieMax(); }, 0, 0},
        {82, [](Joueur& h) { return h.hasObjet(7) == 1; }, 0, 0},
        {83, [](Joueur& h) { return h.hasObjet(6) == 1; }, 0, 0},
        {84, [](Joueur& h) { return h.hasObjet(3) == 1; }, 0, 0},
        {85, [](Joueur& h) { return h.hasObjet(4) == 1; }, 0, 0},
        {86, [](Joueur& h) { return h.getEpee() == 5; }, 0, 0},
        {98, [](Joueur& h) { return h.hasObjet(9) == 1; }, 0, 0},
        {130, [](Joueur& h) { return h.hasObjet(0) == 2 && h.getFleche() == h.getFlecheMax(); }, 0,
         0},
        {166, [](Joueur& h) { return h.getEpee() == 3; }, 1, 168},
        {169, [](Joueur& h) { return h.hasObjet(8) == 2; }, 1, 171},
        {172, [](Joueur& h) { return h.hasObjet(0) == 5; }, 1, 174},
        {195, [](Joueur& h) { return h.hasObjet(12) == 1; }, 0, 0},
        {104, [](Joueur& h) { return h.getMagieMax() == 64; }, 0, 0},
        {92, [](Joueur& h) { return h.getBoostVie() == h.getVieMax() - 2; }, 0, 0},
    };
    for (const auto& c : cas) {
        Partie p;
        // These starting values make the refills visible. Magic at 0 lets text 81 show a full
        // refill, a maximum of 30 arrows gives text 130 something to fill, and with life at 2 text
        // 92 must leave a boost of exactly the maximum less 2.
        p.h().setMagie(0);
        p.h().setFlecheMax(30);
        p.h().setVie(2);
        p.w.jeu.ajoutePnj(1, 0, 0, 7);
        EXPECT_EQ(p.fin(c.id), c.resultat) << c.id;
        EXPECT_TRUE(c.donne(p.h())) << c.id;
        EXPECT_EQ(p.ouvert(), c.ouvert) << c.id;
        if (c.ouvert) {
            // When another text follows, the hero holds up the item under that text's own number,
            // so 168 is expected both here and from ouvert().
            EXPECT_EQ(p.h().getTrouve(), c.ouvert) << c.id;
        }
        // Only these two rows also change what the character says: its message 7 becomes 196 or
        // 101.
        if (c.id == 195 || c.id == 104) {
            EXPECT_EQ(p.premier()->getMessage(), c.id == 195 ? 196 : 101);
        }
    }
}

// The progress word, and what the first character says next.
TEST(JeuOutcomes, TheStoryStepsAndTheFirstCharactersNextText) {
    // Each row sets the progress to avant, closes the text and expects apres, one step further,
    // with message as the first character's new text.
    const struct {
        int id, avant, apres, message;
    } cas[] = {
        {144, 0, 1, 145}, {132, 1, 2, 131}, {179, 2, 3, 181}, {38, 3, 4, 39}, {87, 4, 5, 89},
    };
    for (const auto& c : cas) {
        Partie p;
        p.h().setAvancement(c.avant);
        p.w.jeu.ajoutePnj(1, 0, 0, 7);
        // The second character is there to show that only the first one's text changes: it must
        // still say 8 afterwards.
        p.w.jeu.ajoutePnj(2, 0, 0, 8);
        EXPECT_EQ(p.fin(c.id), 0) << c.id;
        EXPECT_EQ(p.h().getAvancement(), c.apres) << c.id;
        EXPECT_EQ(p.premier()->getMessage(), c.message) << c.id;
        EXPECT_EQ(static_cast<Pnj*>(p.premier()->getSuivant())->getMessage(), 8) << c.id;
    }
    // The discount lays the cheap bow on the dealer's shelf.
    Partie p;
    // No character is added here either. The content is read at pixel (272, 64), which is column
    // 17, row 4 in squares of 16.
    p.fin(132);
    EXPECT_EQ(p.w.jeu.getMonde()->contenuValue(17 * 16, 4 * 16), 126);
    // With nobody in the zone the step is taken all the same.
    Partie seul;
    EXPECT_EQ(seul.fin(144), 0);
    EXPECT_EQ(seul.h().getAvancement(), 1);
}

TEST(JeuOutcomes, TheEscapeWaitsForTheHero) {
    Partie p;
    p.w.jeu.ajoutePnj(15, 0, 0, 90);
    p.fin(90);
    EXPECT_TRUE(p.h().getImmo());
}

TEST(JeuOutcomes, DungeonKeysInTheirDungeonOnly) {
    // The three texts map to key kinds 0 to 2 by subtracting 67, and zone 13 is dungeon 1 because
    // dungeons count from zone 12. Closing 68 there therefore sets getCle(1, 1).
    for (int id : {67, 68, 69}) {
        Partie p(13, 1, 1);
        EXPECT_EQ(p.fin(id), 0);
        EXPECT_EQ(p.h().getCle(1, id - 67), 1) << id;
        Partie dehors(5, 1, 1);
        // Outside a dungeon all nine are searched, so a key credited to the wrong one would be
        // caught as well.
        dehors.fin(id);
        for (int d = 0; d < 9; d++)
            EXPECT_EQ(dehors.h().getCle(d, id - 67), 0) << id;
    }
}

// A small key counts in its dungeon and marks the chest of the room it was found in.
TEST(JeuOutcomes, ASmallKeyMarksTheChestOfItsRoom) {
    // The hero's position picks the room and drapeau is the chest flag expected for it. In zone
    // 13, y 1300 marks flag 8 and y 300 marks flag 7. Zone 19 has -1: the key counts but no chest
    // is marked.
    const struct {
        int zone, cols, rows, x, y;
        int drapeau; // -1 none
    } cas[] = {
        {12, 4, 1, 1000, 100, 0}, {12, 4, 1, 0, 100, 2},     {13, 1, 6, 100, 1300, 8},
        {13, 1, 6, 100, 300, 7},  {14, 12, 3, 3600, 100, 2}, {16, 2, 2, 10, 10, 0},
        {16, 2, 2, 400, 300, 0},  {20, 7, 1, 1950, 100, 2},  {19, 4, 1, 640, 100, -1},
    };
    for (const auto& c : cas) {
        Partie p(c.zone, c.cols, c.rows);
        p.h().setX(c.x);
        p.h().setY(c.y);
        // The current room is worked out from the position just set. Without this call it would
        // still be the one found before the hero was moved.
        p.w.jeu.getMonde()->detRegion(c.zone);
        p.fin(70);
        // The text is closed a second time on purpose: the count must reach 2 while the room's
        // chest is still marked just once.
        p.fin(70);
        // Keys are indexed from 0 at zone 12, but chest rows are one further on. Zone 13 thus uses
        // keys of dungeon 1 and chest row 2.
        const int d = c.zone - 12;
        EXPECT_EQ(p.h().getCle(d, 3), 2) << c.zone << " " << c.x;
        int marques = 0;
        // All 15 flags are added up, so a stray mark on another chest of the row fails the test
        // too.
        for (int n = 0; n < 15; n++)
            marques += p.h().getCoffre(d + 1, n);
        EXPECT_EQ(marques, c.drapeau < 0 ? 0 : 1) << c.zone << " " << c.x;
        if (c.drapeau >= 0) {
            EXPECT_TRUE(p.h().getCoffre(d + 1, c.drapeau)) << c.zone << " " << c.x;
        }
    }
    Partie maison;
    maison.fin(70);
    EXPECT_EQ(maison.h().getCle(0, 3), 0);
}

TEST(JeuOutcomes, HowTheFindsAndFairiesGoOn) {
    // A row with resultat 1 opens the text in its last column, while 232 and 235 return 0 and
    // leave none open.
    const struct {
        int id, zone, resultat, ouvert;
    } cas[] = {
        {72, 12, 1, 225},  {99, 24, 1, 102}, {224, 25, 1, 102}, {100, 26, 1, 102},
        {103, 27, 1, 104}, {232, 21, 0, 0},  {235, 21, 0, 0},
    };
    for (const auto& c : cas) {
        Partie p(c.zone);
        EXPECT_EQ(p.fin(c.id), c.resultat) << c.id;
        EXPECT_EQ(p.ouvert(), c.ouvert) << c.id;
    }
}

// The pendants belong to the three fairies' caves; anywhere else nothing is given.
TEST(JeuOutcomes, APendantOnlyInTheFairiesCaves) {
    for (int zone : {21, 23, 24, 25, 26, 27, 44}) {
        Partie p(zone);
        p.w.jeu.ajoutePnj(16, 0, 0, 99);
        EXPECT_EQ(p.fin(102), 0);
        // Caves 24, 25 and 26 give pendants 0, 1 and 2. For the other zones, zone - 24 falls
        // outside 0 to 2, so the same comparison demands that none is given: zone 23 yields -1 and
        // zone 27 yields 3.
        for (int m = 0; m < 3; m++)
            EXPECT_EQ(p.h().hasMedaillon(m), m == zone - 24) << zone << " " << m;
        EXPECT_EQ(p.premier()->getMessage(), zone >= 24 && zone <= 26 ? 101 : 99) << zone;
    }
}

TEST(JeuOutcomes, TheScholarGivesSixPiecesThenNothing) {
    Partie p(44);
    p.w.jeu.ajoutePnj(32, 0, 0, 203);
    for (int i = 38; i <= 43; i++) {
        // The previous round left text 3 open, so it is closed here to make ouvert() speak for
        // this round alone.
        p.w.jeu.setText(false);
        EXPECT_EQ(p.fin(203), 1);
        EXPECT_EQ(p.h().getCoeur(i), 1) << i;
        EXPECT_EQ(p.ouvert(), 3);
        EXPECT_EQ(p.premier()->getMessage(), 196);
    }
    p.w.jeu.setText(false);
    // The six rounds have used up pieces 38 to 43. The total is noted before the seventh closing,
    // which must add nothing and open nothing.
    const int quarts = p.h().nbQuarts();
    EXPECT_EQ(p.fin(203), 0);
    EXPECT_EQ(p.h().nbQuarts(), quarts);
    EXPECT_FALSE(p.w.jeu.getText());
}

// Every price a question names is the price its outcome takes.
TEST(JeuOutcomes, EveryOfferTakesThePriceItsQuestionNames) {
    // offre is the text that names the price, and vente is the text whose closing makes the sale.
    // Offer 27 has three rows because it is sold in three zones.
    const struct {
        int offre, zone, vente;
    } cas[] = {
        {27, 5, 30},    {27, 6, 30},    {27, 8, 30},    {106, 29, 108}, {161, 37, 108},
        {176, 40, 108}, {114, 31, 129}, {116, 31, 129}, {118, 31, 129}, {120, 31, 129},
        {122, 31, 129}, {126, 31, 129}, {153, 33, 153},
    };
    std::set<int> vues;
    for (const auto& c : cas) {
        // The offer's content cell under the hero (x + 8, y + 5).
        Partie p(c.zone, 1, 1, {{6, 2, 0, 0, 0, c.offre}});
        // The hero at (96, 32) gives the point (104, 37), which lies in column 6, row 2 of
        // 16-pixel squares, the very cell laid above.
        p.h().setX(96);
        p.h().setY(32);
        // An empty bottle is needed for the potion rows, where nothing is sold without one.
        p.h().setBouteille(0, 1);
        p.riche();
        p.fin(c.vente);
        EXPECT_EQ(p.h().getBoostRubis(), -prixDe(c.offre)) << c.offre << " in " << c.zone;
        // Without this check, an offer with price 0 that took nothing would pass the comparison
        // above.
        EXPECT_GT(prixDe(c.offre), 0) << c.offre;
        vues.insert(c.offre);
    }
    // This covers the price list in the other direction: a priced text added to montants() fails
    // here until it gets a row in the table.
    for (const Montant& m : montants())
        EXPECT_TRUE(vues.count(m.id) || m.id == 124) << m.id; // the bow at 1000 is never sold
}

TEST(JeuOutcomes, TheBottleSellersEachSellTheirOwn) {
    // bouteille is the index of the bottle sold in that zone, and -1 means that nobody sells one
    // there, so nothing is paid and no text opens.
    const struct { int zone, bouteille; } cas[] = {{8, 0}, {5, 1}, {6, 2}, {21, -1}};
    for (const auto& c : cas) {
        Partie p(c.zone);
        EXPECT_EQ(p.fin(30), c.bouteille < 0 ? 0 : 1) << c.zone;
        for (int b = 0; b < 3; b++)
            EXPECT_EQ(p.h().hasBouteille(b), b == c.bouteille ? 1 : 0) << c.zone;
        EXPECT_EQ(p.h().getBoostRubis(), c.bouteille < 0 ? 0 : -100) << c.zone;
        EXPECT_EQ(p.ouvert(), c.bouteille < 0 ? 0 : 33) << c.zone;
    }
}

// A potion goes into the first empty bottle; with none, nothing is sold and
// nothing paid.
TEST(JeuOutcomes, APotionFillsTheFirstEmptyBottleOrNothingIsSold) {
    // In these arrays 0 is no bottle, 1 an empty one, and 2 to 4 the potions of zones 29, 37 and
    // 40. In the third row bottle 0 is already full, so bottle 1 takes the potion and bottle 2
    // stays empty.
    const struct {
        int zone;
        int bouteilles[3];
        int apres[3];
        int paye, ouvert;
    } cas[] = {
        {29, {1, 1, 0}, {2, 1, 0}, 60, 109},  {37, {2, 0, 1}, {2, 0, 3}, 40, 110},
        {40, {3, 1, 1}, {3, 4, 1}, 160, 111}, {29, {2, 3, 0}, {2, 3, 0}, 0, 0}, // none empty
        {21, {1, 1, 1}, {1, 1, 1}, 0, 0},                                       // no seller here
    };
    for (const auto& c : cas) {
        Partie p(c.zone);
        for (int b = 0; b < 3; b++)
            p.h().setBouteille(b, c.bouteilles[b]);
        EXPECT_EQ(p.fin(108), c.ouvert ? 1 : 0) << c.zone;
        for (int b = 0; b < 3; b++)
            EXPECT_EQ(p.h().hasBouteille(b), c.apres[b]) << c.zone << " " << b;
        EXPECT_EQ(p.h().getBoostRubis(), -c.paye) << c.zone;
        EXPECT_EQ(p.ouvert(), c.ouvert) << c.zone;
    }
}

TEST(JeuOutcomes, TheShopSellsTheOfferUnderTheHero) {
    // apres is what remains in the content cell. Offer 126 is taken off the shelf and returns 1,
    // while 114 and 122 stay there to be bought again.
    const struct {
        int offre, resultat, apres;
    } cas[] = {{114, 0, 114}, {122, 0, 122}, {126, 1, 0}, {0, 0, 0}, {152, 0, 152}};
    for (const auto& c : cas) {
        Partie p(31, 1, 1, {{6, 2, 0, 0, 0, c.offre}});
        p.h().setX(96);
        p.h().setY(32);
        EXPECT_EQ(p.fin(129), c.resultat) << c.offre;
        EXPECT_EQ(p.w.jeu.getMonde()->contenuValue(104, 37), c.apres) << c.offre;
        EXPECT_EQ(p.h().getBoostRubis(), -prixDe(c.offre)) << c.offre;
    }
}

// The chests are shut again and one of them, any of them, holds the prize.
TEST(JeuOutcomes, TheChestGameHidesThePrizeInOneChest) {
    // ys holds the chest rows of each zone. With three columns each, that makes 3, 6 and 9 chests.
    const struct {
        int zone;
        std::vector<int> ys;
    } cas[] = {{33, {80}}, {34, {64, 112}}, {39, {48, 96, 144}}};
    for (const auto& c : cas) {
        std::set<int> caches;
        for (unsigned graine = 1; graine <= 60; graine++) {
            // Seeding comes before the game is built, so every draw of a round depends on graine
            // alone and a failure can be repeated.
            seedRandom(graine);
            Partie p(c.zone);
            p.w.jeu.ajoutePnj(22, 264, 144, 153);
            p.riche();
            EXPECT_EQ(p.fin(153), 1);
            EXPECT_EQ(p.ouvert(), 129);
            EXPECT_EQ(p.premier()->getMessage(), 155);
            EXPECT_EQ(p.h().getBoostRubis(), -10);
            Monde* m = p.w.jeu.getMonde();
            int prix = 0;
            for (int x : {64, 144, 224})
                for (int y : c.ys) {
                    EXPECT_EQ(m->motifValue(x, y), 303);
                    EXPECT_EQ(m->murValue(x, y), 1);
                    if (m->contenuValue(x, y) == 3) {
                        prix++;
                        // x * 1000 + y gives each chest its own number, since y stays below 1000:
                        // (144, 96) becomes 144096.
                        caches.insert(x * 1000 + y);
                    }
                }
            EXPECT_EQ(prix, 1) << c.zone;
        }
        // Each round hides exactly one prize, and over the 60 seeds every chest must have held it
        // at least once.
        EXPECT_EQ(caches.size(), 3 * c.ys.size()) << c.zone;
    }
    // Elsewhere only the payment, the keeper's text and the thanks.
    Partie p(21);
    EXPECT_EQ(p.fin(153), 1);
    EXPECT_EQ(p.h().getBoostRubis(), -10);
    EXPECT_EQ(p.ouvert(), 129);
}

TEST(JeuOutcomes, TheRelicStartsTheEndingOverTheWholeScreen) {
    Partie p(20);
    // The return value is 0 here even though text 223 opens, unlike the finds and fairies, which
    // return 1 when a text follows.
    EXPECT_EQ(p.fin(97), 0);
    EXPECT_EQ(p.w.clavier().getMode(), 11);
    EXPECT_EQ(p.ouvert(), 223);
}

TEST(JeuOutcomes, TheEndingsLastPageSavesAtHomeAndShowsTheResults) {
    Partie p(20, 2, 2);
    // Life, starting place and direction are all set to values the save must not keep, so the
    // checks below can tell them from the home values.
    p.h().setVie(1);
    p.h().setXDep(500);
    p.h().setYDep(300);
    p.h().setDirDep(N);
    EXPECT_EQ(p.fin(223), 0);
    EXPECT_EQ(p.w.clavier().getMode(), 14);
    EXPECT_EQ(p.w.jeu.getZone(), 21);
    ASSERT_TRUE(p.w.dir.exists("data/save/cdr1.dat"));
    Partie suite;
    // A second hero is built on slot 1 and must start at (86, 24) facing south with full life, not
    // at (500, 300) facing north with 1.
    Joueur relu(&suite.w.jeu, 1);
    EXPECT_EQ(suite.w.jeu.getZone(), 21);
    EXPECT_EQ(relu.getXDep(), 86);
    EXPECT_EQ(relu.getYDep(), 24);
    EXPECT_EQ(relu.getDirDep(), S);
    EXPECT_EQ(relu.getVie(), relu.getVieMax());
}

// A slot that cannot be written is not reported saved, and the game is not left.
TEST(JeuOutcomes, AFailedSaveSaysNothingAndStaysInTheGame) {
    for (int id : {225, 216}) {
        Partie p;
        // A directory takes the place of the save file, so it cannot be opened for writing. The
        // entry inside it also keeps a plain remove from clearing the way.
        std::filesystem::create_directories(p.w.dir.path() + "/data/save/cdr1.dat/bloque");
        // The enemy serves as a witness: it must still be in the list afterwards, along with
        // keyboard mode 0, to show that the game goes on.
        p.w.jeu.ajouteEnnemi(3, 10, 10, false);
        EXPECT_EQ(p.fin(id), 0) << id;
        EXPECT_FALSE(p.w.jeu.getText()) << id;
        EXPECT_EQ(p.w.clavier().getMode(), 0) << id;
        EXPECT_NE(p.w.jeu.getEnnemi()->getSuivant(), nullptr) << id;
    }
}
