// What closing a dialogue does (Jeu::finTexte): the hero's state set, the
// outcome called directly, the texts it opens named by their ids.
#include "HerosFixture.h"
#include "Pnj.h"
#include "Random.h"
#include "Statut.h"
#include "TerrainTables.h"
#include "TexteMontants.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The hero on the free map of zone 2; z changes the zone number only.
struct Issues : Heros {
    Joueur& h() { return *heros(); }
    void zone(int z) { jeu.setZone(z); }
    // A purchase leaves a negative pending amount of rupees, so the price paid is its opposite; a
    // reward would come out negative here.
    int paye() { return -h().getBoostRubis(); }
    // A song's state, 1 learned and 2 chosen to play, as the slot keeps it.
    int melodie(int m) { return h().octetsSlot()[251 + 4 * m]; }
    // The outcome of id, and the text it left open (0 none).
    int ferme(int id, int* ouvert = nullptr) {
        // The box is shut first, so a text found open afterwards can only come from the outcome
        // itself.
        jeu.setText(false);
        const int r = jeu.finTexte(id);
        if (ouvert) *ouvert = texte();
        return r;
    }
};

// Zone 9 at progress 67 with no enemy left: the room events open text 392, so
// an outcome that checks them shows it.
bool verifieSalle(Issues& w, int id) {
    w.zone(9);
    w.h().setAvancement(67);
    int ouvert = 0;
    w.ferme(id, &ouvert);
    // False covers both no text and a different one: id 17 opens 155 in this zone at this
    // progress, which also counts as not having checked the room.
    return ouvert == 392;
}

TEST(JeuOutcomes, AnUnknownIdChecksTheRoomAndCloses) {
    for (int id : {0, 3, 6, 36, 412, 9999, -5, 45, 46}) { // 45, 46: nothing in zone 9 either
        SCOPED_TRACE(id);
        Issues w;
        EXPECT_TRUE(verifieSalle(w, id));
        // Opening 392 leaves the progress at 67; only closing that text moves it on to 68.
        EXPECT_EQ(w.h().getAvancement(), 67);
        Issues v;
        EXPECT_EQ(v.ferme(id), 0);
        EXPECT_FALSE(v.jeu.getText());
    }
    // Those that close or keep the box without the room events.
    for (int id : {216, 217, 222, 405, 17, 20, 24}) {
        Issues w;
        EXPECT_FALSE(verifieSalle(w, id)) << id;
    }
}

TEST(JeuOutcomes, ItemsGivenAndWhatTheyFill) {
    // One row for each item, so id 229, which gives both item 13 and item 5, has two. A result of
    // 1 goes with a new text left open, 0 with a closed box.
    struct Cas {
        int id;
        int objet, niveau;
        int resultat, ouvert;
    } cas[] = {
        {7, 10, 1, 0, 0},  {145, 2, 1, 1, 146}, {147, 8, 1, 0, 0},   {151, 0, 2, 1, 199},
        {156, 6, 1, 0, 0}, {157, 1, 1, 1, 199}, {165, 7, 1, 0, 0},   {175, 3, 1, 0, 0},
        {179, 4, 1, 0, 0}, {183, 14, 2, 0, 0},  {194, 0, 5, 1, 199}, {229, 13, 1, 0, 0},
        {229, 5, 1, 0, 0}, {230, 5, 1, 0, 0},   {231, 14, 1, 0, 0},  {240, 8, 2, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        Issues w;
        // Room for 30 arrows and 10 bombs, and no magic, so that a gift that also fills a stock
        // shows: 151 brings the arrows to 30, 145 the bombs to 10, 229 and 230 the magic to its
        // maximum. The other rows must leave all three at 0.
        w.h().setFlecheMax(30);
        w.h().setBombeMax(10);
        w.h().setMagie(0);
        int ouvert = -1;
        EXPECT_EQ(w.ferme(c.id, &ouvert), c.resultat);
        EXPECT_EQ(ouvert, c.ouvert);
        EXPECT_EQ(w.h().hasObjet(c.objet), c.niveau);
        EXPECT_EQ(w.h().getFleche(), c.id == 151 ? 30 : 0);
        EXPECT_EQ(w.h().getBombe(), c.id == 145 ? 10 : 0);
        EXPECT_EQ(w.h().getMagie(), c.id == 229 || c.id == 230 ? w.h().getMagieMax() : 0);
    }
}

TEST(JeuOutcomes, SwordShieldAndMails) {
    // The zone picks the chest flag. Ids 166 and 167 mark flag 25 of group 11 in zone 26 and flag
    // 21 of group 7 in the other zones tried, even zone 2; id 176 has a flag for each of zones 23,
    // 24 and 25 and marks none in zone 2.
    struct Cas {
        int id, zone;
        int epee, bouclier, tunique;
        int groupe, drapeau; // -1 none
        int ouvert;
    } cas[] = {
        {131, 2, 1, 0, 1, -1, -1, 0},   {260, 2, 2, 0, 1, -1, -1, 261},
        {225, 2, 0, 1, 1, -1, -1, 0},   {180, 2, 0, 3, 1, -1, -1, 0},
        {166, 26, 0, 0, 2, 11, 25, 0},  {166, 22, 0, 0, 2, 7, 21, 0},
        {167, 26, 0, 0, 3, 11, 25, 0},  {167, 2, 0, 0, 3, 7, 21, 0},
        {176, 24, 1, 0, 1, 9, 24, 177}, {176, 25, 1, 0, 1, 10, 21, 177},
        {176, 23, 1, 0, 1, 8, 19, 177}, {176, 2, 1, 0, 1, -1, -1, 177},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.id << " in zone " << c.zone);
        Issues w;
        w.zone(c.zone);
        int ouvert = -1;
        w.ferme(c.id, &ouvert);
        EXPECT_EQ(ouvert, c.ouvert);
        EXPECT_EQ(w.h().getEpee(), c.epee);
        EXPECT_EQ(w.h().getBouclier(), c.bouclier);
        EXPECT_EQ(w.h().getTunique(), c.tunique);
        // Every flag of every group is added up, so a second chest marked by mistake fails the row
        // even when the expected one is set.
        int drapeaux = 0;
        for (int g = 0; g < Joueur::NB_GROUPES; g++)
            for (int n = 0; n < Joueur::NB_COFFRES; n++)
                drapeaux += w.h().getCoffre(g, n);
        EXPECT_EQ(drapeaux, c.groupe < 0 ? 0 : 1);
        if (c.groupe >= 0) {
            EXPECT_EQ(w.h().getCoffre(c.groupe, c.drapeau), 1);
        }
    }
}

// Steps from one value, and settings that would take the story back.
TEST(JeuOutcomes, ProgressMovesOnOnlyFromItsStepAndNeverBack) {
    // Most ids have a row where the step applies or one where it must not. Id 50 depends on the
    // zone: in zone 2 it adds one at 5 and at 8, while in zone 55 it takes 8, 9 or 10 straight to
    // 11 and leaves 6 alone. Id 193 skips a value, from 65 to 67.
    struct Cas {
        int id, zone, avant, apres;
    } cas[] = {
        {47, 2, 3, 4},    {47, 2, 2, 2},    {49, 2, 4, 5},    {50, 2, 5, 6},    {50, 2, 8, 9},
        {50, 55, 8, 11},  {50, 55, 9, 11},  {50, 55, 10, 11}, {50, 2, 10, 10},  {50, 55, 6, 6},
        {152, 2, 64, 65}, {154, 2, 13, 14}, {250, 2, 1, 2},   {282, 2, 68, 69}, {306, 2, 6, 7},
        {346, 2, 11, 12}, {354, 2, 12, 13}, {385, 2, 65, 66}, {385, 2, 64, 64}, {258, 2, 2, 3},
        {258, 2, 5, 5},   {312, 2, 7, 8},   {312, 2, 9, 9},   {170, 2, 62, 63}, {170, 2, 68, 68},
        {171, 2, 63, 64}, {171, 2, 69, 69}, {193, 2, 65, 67}, {193, 2, 69, 69}, {392, 9, 67, 68},
        {392, 2, 69, 69}, {173, 1, 0, 1},   {173, 2, 5, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.id << " in zone " << c.zone << " at " << c.avant);
        Issues w;
        w.zone(c.zone);
        w.h().setAvancement(c.avant);
        w.ferme(c.id);
        EXPECT_EQ(w.h().getAvancement(), c.apres);
    }
}

TEST(JeuOutcomes, NoIdTakesTheStoryBack) {
    // One world serves all 421 ids, so items, flags and open texts pile up from one to the next;
    // only the mode and the progress are put back on each pass.
    Issues w;
    for (int id = 0; id <= 420; id++) {
        // Ids 195 and 224 switch the keyboard to modes 11 and 14, which would otherwise last for
        // the ids that follow.
        w.keyboard->setMode(0);
        // 70 is above every progress value in the table of steps, where the highest is 69, so an
        // outcome that sets an earlier value without checking shows as a drop.
        w.h().setAvancement(70);
        w.ferme(id);
        ASSERT_EQ(w.h().getAvancement(), 70) << id;
    }
}

TEST(JeuOutcomes, TheCompanionHoldsTheHeroOnlyWhenTheStoryStarts) {
    Issues w;
    w.ferme(173);
    EXPECT_TRUE(w.h().getImmo());
    Issues v;
    v.h().setAvancement(3);
    v.ferme(173);
    EXPECT_FALSE(v.h().getImmo()) << "nobody would let him go again";
}

TEST(JeuOutcomes, TheFifthCrystalStartsTheSceneTheOthersOfferToSave) {
    Issues w;
    // Crystals 0 to 3 only: with four, closing 137 leads to text 199 and leaves the hero free to
    // move.
    for (int i = 0; i < 4; i++)
        w.h().setCristal(i);
    int ouvert = 0;
    EXPECT_EQ(w.ferme(137, &ouvert), 1);
    EXPECT_EQ(ouvert, 199);
    EXPECT_FALSE(w.h().getImmo());

    // With crystal 4 the same id returns 0 and opens nothing. It takes the progress from 14 to 16
    // and holds the hero, and he is set facing north beforehand so that the turn to the south can
    // be seen.
    w.h().setCristal(4);
    w.h().setAvancement(14);
    w.h().setDirection(N);
    EXPECT_EQ(w.ferme(137, &ouvert), 0);
    EXPECT_EQ(ouvert, 0);
    EXPECT_EQ(w.h().getAvancement(), 16);
    EXPECT_EQ(w.h().getDirection(), S);
    EXPECT_EQ(w.h().getTypeAnim(), 0);
    EXPECT_TRUE(w.h().getImmo());
    EXPECT_EQ(w.audio.getIdSpecial(), 4);

    Issues v; // a story already past the scene is not sent back into it
    for (int i = 0; i < 5; i++)
        v.h().setCristal(i);
    v.h().setAvancement(65);
    EXPECT_EQ(v.ferme(137, &ouvert), 1);
    EXPECT_EQ(ouvert, 199);
    EXPECT_EQ(v.h().getAvancement(), 65);
    EXPECT_FALSE(v.h().getImmo());
}

// ---- dungeon keys

TEST(JeuOutcomes, MapCompassAndBossKeyInTheirDungeonOnly) {
    Heros w(17, 100, 100, 320, 240);
    // Ids 132, 133 and 134 give keys 0, 1 and 2 of the dungeon whose index is the zone less 15,
    // here 17 - 15 = 2.
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(w.jeu.finTexte(132 + k), 0);
        EXPECT_EQ(w.heros()->getCle(2, k), 1);
    }
    // Zone 2 is no dungeon: less 15 it would give index -13, so the four ids must write no key.
    // The whole table is read, since a stray write could land in any dungeon's row.
    Issues dehors;
    for (int id = 132; id <= 135; id++)
        dehors.ferme(id);
    for (int d = 0; d < Joueur::NB_DONJONS; d++)
        for (int k = 0; k < Joueur::NB_CLES; k++)
            EXPECT_EQ(dehors.h().getCle(d, k), 0) << d << " " << k;
    EXPECT_EQ(dehors.h().getCoffre(14, 0), 0);
}

TEST(JeuOutcomes, ASmallKeyCountsAndMarksItsChestByRoomAndSide) {
    struct Cas {
        int zone, w, h;   // the map
        int x, y;         // the hero
        int gauche, haut; // the room that holds him
        std::set<int> drapeaux;
    } cas[] = {
        {15, 3200, 480, 1000, 100, 960, 0, {8}},
        {16, 3200, 960, 2600, 100, 2560, 0, {25}},
        {16, 3200, 960, 2900, 300, 2880, 240, {26}},
        {16, 3200, 960, 2900, 800, 2880, 720, {27}},
        {16, 3200, 960, 2900, 100, 2880, 0, {}},
        {20, 320, 1440, 100, 1300, 0, 1200, {2}},
        {20, 320, 1440, 100, 100, 0, 0, {}},
        {21, 3200, 960, 2000, 300, 1920, 240, {20}},
        {21, 3200, 960, 2239, 600, 1920, 240, {20}},
        {21, 3200, 960, 2240, 300, 1920, 240, {21}}, // the line belongs to the far side
        {21, 3200, 960, 2400, 479, 1920, 240, {21}},
        {21, 3200, 960, 2400, 480, 1920, 240, {22}},
        {22, 1600, 1440, 1300, 100, 1280, 0, {16, 20}}, // every rule that holds
        {22, 1600, 1440, 100, 1300, 0, 1200, {15, 19}},
        {28, 1600, 1200, 1000, 100, 960, 0, {7}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " at " << c.x << "," << c.y);
        Heros w(c.zone, c.x, c.y, c.w, c.h);
        // The row is worth nothing if the map puts the hero in another room, so its corner is
        // checked first: in zone 16, x = 2600 falls in the room that starts at 8 * 320 = 2560.
        ASSERT_EQ(w.monde()->regionValue(0), c.gauche);
        ASSERT_EQ(w.monde()->regionValue(1), c.haut);
        const int d = c.zone - 15;
        Joueur& h = *w.heros();
        // Starting from two small keys tells a count from a plain setting: the outcome must give
        // 3, not 1.
        h.setCle(d, 3, 2);
        // Flags already set before the call are remembered and left out below, so only those the
        // outcome adds are compared.
        std::set<int> avant;
        for (int n = 0; n < Joueur::NB_COFFRES; n++)
            if (h.getCoffre(d, n)) avant.insert(n);
        EXPECT_EQ(w.jeu.finTexte(135), 0);
        EXPECT_EQ(h.getCle(d, 3), 3);
        std::set<int> nouveaux;
        for (int n = 0; n < Joueur::NB_COFFRES; n++)
            if (h.getCoffre(d, n) && !avant.count(n)) nouveaux.insert(n);
        EXPECT_EQ(nouveaux, c.drapeaux);
    }
}

// ---- songs

TEST(JeuOutcomes, SongMenusChooseOrPutTheInstrumentAway) {
    for (int id = 16; id <= 35; id++) {
        SCOPED_TRACE(id);
        Issues w;
        // Pose 12 is set beforehand because it tells the two answers apart: choosing a song keeps
        // it, putting the instrument away brings the pose back to 0.
        w.h().setTypeAnim(12);
        const int r = w.ferme(id);
        // Only state 2 counts as chosen; -1 remains when no song reaches it. The states are read
        // from the slot's bytes 251, 255 and 259.
        int choisie = -1;
        for (int m = 0; m < 3; m++)
            if (w.melodie(m) == 2) choisie = m;
        const bool non = id == 16 || id == 18 || id == 21 || id == 25 || id == 27 || id == 29 ||
                         id == 32 || id == 35;
        EXPECT_EQ(r, non ? 0 : 1);
        EXPECT_FALSE(w.jeu.getText()) << "no new text: the flute closes the box";
        if (non) {
            EXPECT_EQ(choisie, -1);
            EXPECT_EQ(w.h().getTypeAnim(), 0);
        } else {
            // The four answers not named here, 24, 28, 31 and 34, choose song 2.
            const int attendue = (id == 17 || id == 19 || id == 22 || id == 30)   ? 0
                                 : (id == 20 || id == 23 || id == 26 || id == 33) ? 1
                                                                                  : 2;
            EXPECT_EQ(choisie, attendue);
            EXPECT_EQ(w.h().getTypeAnim(), 12);
        }
    }
}

TEST(JeuOutcomes, NoFlightFromTheBattle) {
    // These are the four answers that choose song 0. In zone 9 at progress 67 they open text 155
    // instead, leave the song's state at 0 and end the instrument's pose.
    for (int id : {17, 19, 22, 30}) {
        Issues w;
        w.zone(9);
        w.h().setAvancement(67);
        w.h().setTypeAnim(12);
        int ouvert = 0;
        EXPECT_EQ(w.ferme(id, &ouvert), 1);
        EXPECT_EQ(ouvert, 155);
        EXPECT_EQ(w.melodie(0), 0);
        EXPECT_EQ(w.h().getTypeAnim(), 0);
    }
    Issues w; // the other songs still play there
    w.zone(9);
    w.h().setAvancement(67);
    EXPECT_EQ(w.ferme(20), 1);
    EXPECT_EQ(w.melodie(1), 2);
}

TEST(JeuOutcomes, ASongLessonPlaysTheWholeTuneInsideTheFrame) {
    struct Cas {
        int id, melodie, son;
        Uint32 duree;
        int trouve;
    } cas[] = {{356, 1, 41, 6500, 357}, {377, 2, 42, 12000, 378}, {388, 0, 40, 3500, 390}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        Issues w;
        std::vector<std::pair<Uint32, int>> sons; // the waits, and the last sound at each
        // Each wait is noted with the sound last played when it begins, which shows that the tune
        // starts before its own wait and not after it.
        fakeClock().onDelay = [&](Uint32 ms) { sons.push_back({ms, w.dernierSon()}); };
        const Uint32 avant = fakeClock().totalDelayed();
        int ouvert = 0;
        EXPECT_EQ(w.ferme(c.id, &ouvert), 1);
        // The callback refers to sons and w, which end with this pass while the clock lives on. It
        // is removed before the ASSERT below, since a failed ASSERT leaves the test at once.
        fakeClock().onDelay = nullptr;
        // For id 356 this is 500 + 6500 = 7000 ms: a short pause, then the full length of the
        // tune.
        EXPECT_EQ(fakeClock().totalDelayed() - avant, 500 + c.duree);
        ASSERT_EQ(sons.size(), 2u);
        EXPECT_EQ(sons[0].first, 500u);
        EXPECT_EQ(sons[1], std::make_pair(c.duree, c.son));
        // Sound 19 comes after the tune's wait, so it does not cut the tune short.
        EXPECT_EQ(w.dernierSon(), 19);
        EXPECT_EQ(ouvert, c.trouve);
        EXPECT_TRUE(w.h().hasMelodie(c.melodie));
    }
}

// ---- money: every price is the figure of the offer's text

TEST(JeuOutcomes, ShopsTakeTheirTextsPriceAndGiveTheGoods) {
    struct Cas {
        int id;
        // The text whose figure is charged, not always the one being closed: 312 charges the price
        // in 310, and 237, 238 and 239 all charge the one in 233.
        int idPrix;
        int ouvert;
        std::function<bool(Joueur&)> recu;
    } cas[] = {
        {313, 313, 45, [](Joueur& h) { return h.getBoostVie() == 2; }},
        {316, 316, 45, [](Joueur& h) { return h.getBoostMagie() == h.getMagieMax() / 8; }},
        {318, 318, 45, [](Joueur& h) { return h.getBoostMagie() == h.getMagieMax() / 4; }},
        {321, 321, 45, [](Joueur& h) { return h.getFleche() == 10; }},
        {323, 323, 45, [](Joueur& h) { return h.getBombe() == 5; }},
        {54, 54, 0, [](Joueur&) { return true; }},
        {369, 369, 371, [](Joueur&) { return true; }},
        {312, 310, 0, [](Joueur&) { return true; }},
        {237, 233, 0, [](Joueur& h) { return h.getBombeMax() == 12 && h.getBombe() == 12; }},
        {238, 233, 0, [](Joueur& h) { return h.getFlecheMax() == 35 && h.getFleche() == 35; }},
        {239, 233, 0, [](Joueur& h) { return h.getBombeMax() == 10; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        Issues w;
        // Known limits make the upgrades visible: 237 raises the bombs from 10 to 12 and 238 the
        // arrows from 30 to 35, both filled, while 239 must leave the bombs' limit at 10.
        w.h().setFlecheMax(30);
        w.h().setBombeMax(10);
        // A price of 0 would match an outcome that charges nothing, so the row stops here if the
        // text yields no figure.
        ASSERT_GT(prixDe(c.idPrix), 0);
        int ouvert = -1;
        w.ferme(c.id, &ouvert);
        EXPECT_EQ(w.paye(), prixDe(c.idPrix));
        EXPECT_EQ(ouvert, c.ouvert);
        EXPECT_TRUE(c.recu(w.h()));
    }
}

TEST(JeuOutcomes, PendingLifeAndMagicGrowByExactlyWhatIsBought) {
    Issues w;
    // Amounts already pending must be added to, not replaced: life goes from 6 to 8. For magic the
    // quarter and the eighth are separate whole divisions; with a maximum of 64 the total would be
    // 3 + 16 + 8 = 27.
    w.h().setBoostVie(6);
    w.h().setBoostMagie(3);
    w.ferme(313);
    EXPECT_EQ(w.h().getBoostVie(), 8);
    w.ferme(318);
    EXPECT_EQ(w.h().getBoostMagie(), 3 + w.h().getMagieMax() / 4);
    w.ferme(316);
    EXPECT_EQ(w.h().getBoostMagie(), 3 + w.h().getMagieMax() / 4 + w.h().getMagieMax() / 8);

    struct Son {
        int id;
        bool plein;
        int son;
    } sons[] = {{313, true, 15}, {318, false, 37}, {318, true, 13}, {316, false, 13}};
    for (const Son& s : sons) {
        Issues v;
        v.h().setVie(s.plein ? v.h().getVieMax() : 1);
        v.h().setMagie(s.plein ? v.h().getMagieMax() : 0);
        // Sound 0 is played first so that a sound left from building the world cannot pass for the
        // purchase's own.
        v.jeu.son(0);
        v.ferme(s.id);
        EXPECT_EQ(v.dernierSon(), s.son) << s.id;
    }
}

TEST(JeuOutcomes, TheMerchantsThanksByZone) {
    // Id 45 closes several merchants' sales, so the zone decides what is charged and given: zone 3
    // takes the price of text 41, zone 7 that of text 76 and gives shield 2, and the other two
    // take nothing.
    struct Cas {
        int zone, paye, bouclier, trouve;
    } cas[] = {{3, prixDe(41), 0, 46}, {7, prixDe(76), 2, 78}, {47, 0, 0, 0}, {2, 0, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        Issues w;
        w.zone(c.zone);
        int ouvert = -1;
        EXPECT_EQ(w.ferme(45, &ouvert), c.trouve ? 1 : 0);
        EXPECT_EQ(ouvert, c.trouve);
        EXPECT_EQ(w.paye(), c.paye);
        EXPECT_EQ(w.h().getBouclier(), c.bouclier);
    }
    // The rows above compare the charge with the text and would follow any change in it, so the
    // two figures themselves are fixed here.
    EXPECT_EQ(prixDe(41), 100);
    EXPECT_EQ(prixDe(76), 250);
}

TEST(JeuOutcomes, TheEmptyBottleByZone) {
    // Each of three zones gives its own bottle, 0, 1 or 2; the -1 of zone 2 matches no index, so
    // there all three must stay at 0.
    const struct { int zone, bouteille; } cas[] = {{3, 0}, {53, 1}, {41, 2}, {2, -1}};
    for (const auto& c : cas) {
        Issues w;
        w.zone(c.zone);
        w.ferme(46);
        for (int b = 0; b < 3; b++)
            EXPECT_EQ(w.h().hasBouteille(b), b == c.bouteille ? 1 : 0) << c.zone << " " << b;
    }
}

TEST(JeuOutcomes, APotionFillsTheFirstEmptyBottleOrNothingIsSold) {
    // A bottle is 0 when the hero has none, 1 when empty, and 2, 3 or 4 once filled by 331, 333 or
    // 360. From 3, 0, 1 the potion of 333 passes over the full one and the missing one and gives
    // 3, 0, 3.
    struct Cas {
        int id;
        int bouteilles[3];
        int apres[3];
        int trouve;
    } cas[] = {
        {331, {1, 1, 1}, {2, 1, 1}, 335}, {333, {3, 0, 1}, {3, 0, 3}, 336},
        {360, {0, 1, 0}, {0, 4, 0}, 337}, {331, {0, 2, 4}, {0, 2, 4}, 0},
        {360, {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        Issues w;
        for (int b = 0; b < 3; b++)
            w.h().setBouteille(b, c.bouteilles[b]);
        int ouvert = -1;
        EXPECT_EQ(w.ferme(c.id, &ouvert), c.trouve ? 1 : 0);
        EXPECT_EQ(ouvert, c.trouve);
        for (int b = 0; b < 3; b++)
            EXPECT_EQ(w.h().hasBouteille(b), c.apres[b]) << b;
        // With no empty bottle the price must not be taken either, even when the hero holds full
        // ones.
        EXPECT_EQ(w.paye(), c.trouve ? prixDe(c.id) : 0);
    }
}

TEST(JeuOutcomes, TheChestGameLaysNineChestsWithOnePrize) {
    std::set<std::pair<int, int>> prix;
    for (unsigned graine = 1; graine <= 40; graine++) {
        Issues w;
        w.jeu.ajoutePnj(1, 200, 200, 301);
        w.monde()->setValeur(128, 128, 7, 555, 0, 9); // an upper tile kept
        seedRandom(graine);
        // The draw is made once here and the seed set again, so the outcome repeats it. This holds
        // only while the prize is the first number the outcome draws.
        const int r = randomDraw() % 9;
        seedRandom(graine);
        int ouvert = 0;
        EXPECT_EQ(w.ferme(300, &ouvert), 1);
        EXPECT_EQ(ouvert, 45);
        EXPECT_EQ(w.paye(), prixDe(300));
        EXPECT_EQ(prixDe(300), 10);
        EXPECT_EQ(w.jeu.getPnj()->getSuivant()->getMessage(), 302);
        int gagnants = 0;
        for (int x : kCoffresJeu)
            for (int y : kCoffresJeu) {
                EXPECT_EQ(w.monde()->motifValue(x, y), kCoffreFerme);
                EXPECT_EQ(w.monde()->murValue(x, y), 1);
                const int c = w.monde()->contenuValue(x, y);
                EXPECT_TRUE(c == 0 || c == 3);
                if (c == 3) {
                    gagnants++;
                    prix.insert({x, y});
                    // The draw runs along a row first, then down: r = 5 gives x = 96 + 32 * 2 =
                    // 160 and y = 96 + 32 * 1 = 128.
                    EXPECT_EQ(x, 96 + 32 * (r % 3));
                    EXPECT_EQ(y, 96 + 32 * (r / 3));
                }
            }
        EXPECT_EQ(gagnants, 1);
        EXPECT_EQ(w.monde()->motifAirValue(128, 128), 555);
    }
    EXPECT_EQ(prix.size(), 9u) << "every chest can hold the prize";
}

// ---- the encyclopedia keeper

TEST(JeuOutcomes, TheKeeperUpgradesTheBookThenAsksWhatIsOwed) {
    // The book is item 12. Id 289 raises it from 1 to 2 for a hero with sword 2, and id 295 from 2
    // to 3 once kinds 19, 24 and 35 are beaten. Where no upgrade applies, a beaten kind not yet
    // paid for leads to 291, and otherwise the box closes.
    struct Cas {
        int id;
        int epee, livre;
        bool rares, dette;
        int livreApres, ouvert;
    } cas[] = {
        {289, 2, 1, false, false, 2, 294}, {289, 1, 1, false, true, 1, 291},
        {289, 2, 2, false, false, 2, 0},   {295, 2, 2, true, false, 3, 296},
        {295, 2, 2, false, true, 2, 291},  {296, 2, 3, false, true, 3, 291},
        {297, 2, 3, false, false, 3, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        Issues w;
        w.h().setEpee(c.epee);
        w.h().trouveObjet(12, c.livre);
        if (c.rares)
            for (int k : {19, 24, 35})
                w.h().setEnnemi(k);
        if (c.dette) w.h().setEnnemi(3);
        int ouvert = -1;
        w.ferme(c.id, &ouvert);
        EXPECT_EQ(w.h().hasObjet(12), c.livreApres);
        EXPECT_EQ(ouvert, c.ouvert);
    }
    Issues w;
    // Closing 290 itself marks kind 75 as beaten, and that is the one kind 292 then pays for.
    w.ferme(290);
    EXPECT_EQ(w.h().getEnnemi(75), 1);
    w.h().setRubisMax(99);
    w.ferme(292);
    EXPECT_EQ(w.h().getBoostRubis(), 30) << "the one kind beaten, paid";
}

// ---- one of a kind

TEST(JeuOutcomes, TheWorldsSingleOutcomes) {
    // One world runs through the whole list, so the order counts: the hero goes from 200 to 204
    // with 181, then to 208 with 391.
    Issues w;
    w.h().setY(200);
    w.h().setDirection(N);
    w.ferme(181);
    EXPECT_EQ(w.h().getY(), 204);
    EXPECT_EQ(w.h().getDirection(), S);
    w.ferme(391);
    EXPECT_EQ(w.h().getY(), 208);

    w.ferme(411);
    EXPECT_TRUE(w.jeu.getStatut()->getJauge());
    // Turned off again, or the gauge left on by 411 would hide whether 182 turns it on.
    w.jeu.getStatut()->setJauge(false);
    w.ferme(182);
    EXPECT_TRUE(w.jeu.getStatut()->getJauge());

    w.ferme(197);
    EXPECT_EQ(w.h().getTutoriel(), 1);
    w.ferme(395);
    EXPECT_EQ(w.h().getTutoriel(), 2);
    w.ferme(338);
    EXPECT_EQ(w.h().getAsile(), 2);
    w.ferme(127);
    EXPECT_EQ(w.h().getRaplaplat(), 1);
    w.h().setBombeMax(10);
    w.ferme(298);
    EXPECT_EQ(w.h().getBombe(), 10);

    int ouvert = 0;
    EXPECT_EQ(w.ferme(258, &ouvert), 1);
    EXPECT_EQ(ouvert, 401);
    EXPECT_EQ(w.h().hasObjet(11), 1);
    EXPECT_EQ(w.dernierSon(), 19);

    // Ids whose outcome leads on to another text, as pairs of the closed id and the one opened.
    const std::pair<int, int> renvois[] = {{142, 135}, {150, 151}, {259, 260},
                                           {146, 199}, {177, 199}, {178, 199}};
    for (const auto& c : renvois) {
        EXPECT_EQ(w.ferme(c.first, &ouvert), 1) << c.first;
        EXPECT_EQ(ouvert, c.second) << c.first;
    }
}

TEST(JeuOutcomes, TheVillainsTrapWaitsThenOffersToSave) {
    Issues w;
    const Uint32 avant = fakeClock().totalDelayed();
    int ouvert = 0;
    EXPECT_EQ(w.ferme(189, &ouvert), 1);
    // Measured as a difference, so delays counted before this call play no part.
    EXPECT_EQ(fakeClock().totalDelayed() - avant, 1500u);
    EXPECT_EQ(ouvert, 199);
    EXPECT_EQ(w.h().getCoffre(11, 24), 1);
    EXPECT_EQ(w.audio.getIdSpecial(), 3);
}

TEST(JeuOutcomes, TheGreatFairyOnceAndTheSkyRoadWithTheFlightSong) {
    Issues w;
    int ouvert = 0;
    EXPECT_EQ(w.ferme(227, &ouvert), 1);
    EXPECT_EQ(ouvert, 228);
    EXPECT_EQ(w.h().getMagieMax(), 64);
    // Asked again in the same world, the fairy's text has nothing left to give: result 0 and no
    // text after it.
    EXPECT_EQ(w.ferme(227, &ouvert), 0);
    EXPECT_EQ(ouvert, 0);

    Issues sans; // without the song only the fee is taken
    sans.ferme(239);
    EXPECT_EQ(sans.paye(), 100);
    EXPECT_FALSE(sans.jeu.getTransition());
    Issues avec;
    // State 1, learned, is enough; the song need not be chosen. The fee is the same 100 as without
    // it, but a transition to zone 9 at 632,1280 now starts.
    avec.h().setMelodie(0, 1);
    avec.ferme(239);
    EXPECT_EQ(avec.paye(), 100);
    EXPECT_TRUE(avec.jeu.getTransition());
    EXPECT_EQ(avec.jeu.getNewZone(), 9);
    EXPECT_EQ(avec.jeu.getNewX(), 632);
    EXPECT_EQ(avec.jeu.getNewY(), 1280);
    EXPECT_EQ(avec.dernierSon(), 5);
}

TEST(JeuOutcomes, TheGuardsLetTheHeroPass) {
    for (int id : {243, 244}) {
        Issues w;
        w.jeu.ajoutePnj(1, 100, 100, 7);
        w.jeu.ajoutePnj(1, 140, 100, 8);
        // The list's first element is not one of the characters added, so the first guard is its
        // successor; 243 frees that one and 244 the next.
        Pnj* premier = w.jeu.getPnj()->getSuivant();
        Pnj* second = premier->getSuivant();
        premier->setImmo(true);
        second->setImmo(true);
        w.ferme(id);
        Pnj* laisse = id == 243 ? premier : second;
        Pnj* reste = id == 243 ? second : premier;
        EXPECT_FALSE(laisse->getImmo());
        EXPECT_EQ(laisse->getMessage(), 50);
        EXPECT_TRUE(reste->getImmo());
        EXPECT_NE(reste->getMessage(), 50);
    }
    Issues seul; // nobody there: nothing to do
    EXPECT_EQ(seul.ferme(244), 0);
}

// ---- the ending

TEST(JeuOutcomes, TheRelicStartsTheEndingOverTheWholeScreen) {
    Issues w;
    EXPECT_EQ(w.ferme(195), 0);
    EXPECT_EQ(w.keyboard->getMode(), 11);
    EXPECT_EQ(w.jeu.getTexte()->getId(), 223);
    EXPECT_EQ(w.audio.getIdSpecial(), 5);
}

TEST(JeuOutcomes, TheLastPageShowsTheResultsAndSavesTheSlot) {
    Issues w;
    // Music 5 and mode 11 are what closing 195 leaves behind, so the last page is closed from the
    // state the ending puts the game in.
    w.audio.playSpecial(5);
    w.keyboard->setMode(11);
    fakeClock().advance(3 * 3600 * 1000 + 61 * 1000); // 3:01:01 of play
    // Low life and an old starting point at 600 are there to be replaced: the saved hero has full
    // life and starts at 152,72 facing south.
    w.h().setVie(2);
    w.h().setXDep(600);
    EXPECT_EQ(w.ferme(224), 0);
    EXPECT_EQ(w.keyboard->getMode(), 14);
    EXPECT_EQ(w.jeu.getZone(), 29);
    EXPECT_EQ(w.h().getVie(), w.h().getVieMax());
    EXPECT_EQ(w.h().getXDep(), 152);
    EXPECT_EQ(w.h().getYDep(), 72);
    EXPECT_EQ(w.h().getDirDep(), S);
    EXPECT_EQ(w.audio.getIdSpecial(), 0);
    const std::vector<uint8_t> slot = w.dir.read(w.propre("data/save/brm1.dat"));
    // The file must equal the hero's state as it stands after the call, so the refill and the new
    // starting point have to be made before the slot is written.
    EXPECT_EQ(slot, w.h().octetsSlot());
    EXPECT_EQ(slot[4], 29) << "the slot starts again in zone 29";

    // The results: the best time and the speed rank, in the system file.
    const int t = 3 * 3600 + 61;
    EXPECT_EQ(w.keyboard->getTemps(), t);
    EXPECT_EQ(w.keyboard->getRang(5), 1);
    EXPECT_EQ(w.dir.read(w.propre("data/save/system.dat")),
              int32Image({w.audio.getVolume(), w.audio.getVolson(), t, 0, 0, 1}));
    // Only one line of the results is looked for, wherever it stands: 10861 seconds are 3 hours, 1
    // minute and 1 second.
    bool temps = false;
    for (const Generique::Ecrit& e : w.generique->lignesScore(w.h()))
        temps = temps || e.texte == "Game time: 03:01:01";
    EXPECT_TRUE(temps);
}

TEST(JeuOutcomes, ReturnOnTheEndingsLastPageReachesTheResults) {
    Issues w;
    w.ferme(195);
    w.jeu.setText(false); // as the play handler stores the result
    w.jeu.ecrit(224, false, true, 0, 0, 322, 240);
    Uint8 touches[Keyboard::NB_KEYS] = {};
    // Four presses at most, so a page that never closes fails the test instead of looping; the
    // count stops as soon as the mode leaves 11.
    for (int n = 0; n < 4 && w.keyboard->getMode() == 11; n++) {
        touches[SDLK_RETURN] = 1;
        w.keyboard->pollKeys(touches);
        // The release is polled too, so that the next pass makes a new press and not a key held
        // down.
        touches[SDLK_RETURN] = 0;
        w.keyboard->pollKeys(touches);
    }
    EXPECT_EQ(w.keyboard->getMode(), 14);
    EXPECT_FALSE(w.jeu.getText());
    EXPECT_TRUE(w.dir.exists(w.propre("data/save/brm1.dat")));
    EXPECT_TRUE(w.dir.exists(w.propre("data/save/system.dat")));
}

TEST(JeuOutcomes, AnOldBetterTimeStaysAndASlowGameWinsNoSpeedRank) {
    Issues w;
    w.keyboard->setTemps(100);
    // One second over four hours: longer than the stored 100 seconds, which must stay, and too
    // slow for the rank that 10861 seconds earn in the results test.
    fakeClock().advance(14401 * 1000);
    w.ferme(224);
    EXPECT_EQ(w.keyboard->getTemps(), 100);
    EXPECT_EQ(w.keyboard->getRang(5), 0);
    EXPECT_EQ(w.keyboard->getMode(), 14);
}

} // namespace
