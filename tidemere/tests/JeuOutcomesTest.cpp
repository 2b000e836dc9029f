// What closing a dialogue does (Jeu::finTexte).
#include "Ennemi.h"
#include "FakeClock.h"
#include "Joueur.h"
#include "KeyboardTestWorld.h"
#include "MondeTestSupport.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Random.h"
#include "Statut.h"
#include "TexteMontants.h"
#include "TexteTable.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Tells whether the text table has a line for this id; prices can exist for ids without one.
bool ecrit(int id) {
    for (int i = 0; i < nbLignesTexte(); i++)
        if (lignesTexte()[i].id == id) return true;
    return false;
}

class Issues : public ::testing::Test {
  protected:
    KeyboardWorld world;
    Jeu& jeu = world.jeu;

    // Slot 1 is the one the save tests look for with Joueur::fichier(1), and mode 0 is play, from
    // which quitting must visibly move away.
    void SetUp() override {
        world.dir.write("data/map/carte79.map", carteUnie(320, 240, 2));
        jeu.init(1);
        world.keyboard->setMode(0);
    }
    Joueur& h() { return *jeu.getJoueur(); }
    int texte() { return jeu.getTexte()->getId(); }
    // The hero in zone z at (x, y), in the room that holds him.
    void dans(int z, int x, int y) {
        jeu.setZone(z);
        h().setX(x);
        h().setY(y);
        jeu.getMonde()->detRegion(z);
    }
    // Gives the three purses the same limit and content. The setBoost calls add to the amount
    // still pending, so passing its negative brings it to 0 and purse() then reads exactly n.
    void bourses(int max, int n) {
        h().setRubisMax(max);
        h().setPieceMax(max);
        h().setMorkanMax(max);
        h().setRubis(n);
        h().setPiece(n);
        h().setMorkan(n);
        h().setBoostRubis(-h().getBoostRubis());
        h().setBoostPiece(-h().getBoostPiece());
        h().setBoostMorkan(-h().getBoostMorkan());
    }
    // Counts the pending boost along with the stored amount, so a payment shows at once without
    // running frames.
    int purse(Monnaie m) { return disponible(h(), m); }
    // The page may come up under another id than the one asked for; callers that depend on the
    // wording compare texte() or getId() afterwards.
    std::string page(int id) {
        jeu.getTexte()->setTexte(id, 8, 152, 304, 80, true, false, 30);
        return jeu.getTexte()->getTexteAffiche();
    }
    // The new enemy is appended, so the last node of the list is the one just added. The head
    // returned by getEnnemi() is not a real enemy.
    Ennemi* ennemi(int kind, int x, int y) {
        jeu.ajouteEnnemi(kind, x, y, false);
        Ennemi* e = jeu.getEnnemi();
        while (e->getSuivant())
            e = e->getSuivant();
        return e;
    }
};

TEST_F(Issues, FrameEndsAnyFoundPoseAndAnIdWithoutOutcomeCloses) {
    for (int id : {3, 8, 421, 1367, 0, 20000}) {
        // Renewed for each id, since the previous call has already cleared it.
        h().setTrouve(945);
        EXPECT_EQ(jeu.finTexte(id), 0) << id;
        EXPECT_EQ(h().getTrouve(), 0) << id;
    }
    EXPECT_EQ(jeu.finTexte(1365), 0);
}

// Each text raises progress to a fixed level and leaves a higher one alone: 1109 turns 43 into 44
// but keeps 50.
TEST_F(Issues, ProgressOnlyRises) {
    struct Cas {
        int id, avant, apres;
    } cas[] = {{44, 0, 1},    {44, 7, 7},    {1006, 1, 2},  {1109, 43, 44}, {1109, 50, 50},
               {533, 17, 18}, {533, 20, 20}, {343, 29, 30}, {343, 31, 31}};
    for (const Cas& c : cas) {
        h().setAvancement(c.avant);
        jeu.finTexte(c.id);
        EXPECT_EQ(h().getAvancement(), c.apres) << c.id;
    }
}

// No outcome of any id lowers the story's progress.
TEST_F(Issues, NoIdLowersProgress) {
    for (int id = 1; id <= 1370; id++) {
        if (id == 422 || id == 423 || id == 1111) continue; // they leave the game
        // An earlier id may have changed the mode, so every id starts from play again.
        world.keyboard->setMode(0);
        h().setAvancement(60);
        jeu.finTexte(id);
        ASSERT_EQ(h().getAvancement(), 60) << id;
    }
}

// The dungeon index is the zone minus 46, so zone 50 counts under 4. Text 945 adds to key kind 3
// and 944 to kind 2, and only flag 9, that of the hero's room, is set.
TEST_F(Issues, SmallKeyCountsInADungeonAndMarksItsRoom) {
    dans(50, 4490, 1210);
    jeu.finTexte(945);
    EXPECT_EQ(h().getCle(4, 3), 1);
    EXPECT_EQ(h().getCoffre(4, 9), 1);
    EXPECT_EQ(h().getCoffre(4, 8), 0);
    EXPECT_EQ(jeu.finTexte(944), 0);
    EXPECT_EQ(h().getCle(4, 2), 1);

    // Zone 155 is no dungeon: the same text moves progress from 22 to 23 and the count of dungeon
    // 4 stays at 1.
    dans(155, 100, 100);
    h().setAvancement(22);
    jeu.finTexte(945);
    EXPECT_EQ(h().getAvancement(), 23);
    EXPECT_EQ(h().getCle(4, 3), 1);
}

// The fish index is the text id minus 9: 23 gives 14 and 34 gives 25. Only the latter also adds 16
// to the pending life.
TEST_F(Issues, FishAndSongs) {
    const int vie = h().getBoostVie();
    jeu.finTexte(23);
    EXPECT_EQ(h().getPoisson(14), 1);
    EXPECT_EQ(h().getBoostVie(), vie);
    jeu.finTexte(34);
    EXPECT_EQ(h().getPoisson(25), 1);
    EXPECT_EQ(h().getBoostVie(), vie + 16);

    h().setTypeAnim(12);
    // The song is learnt on 59, and 66 is the text that ends the playing animation.
    EXPECT_EQ(jeu.finTexte(59), 1);
    EXPECT_EQ(h().getMelodie(2), 2);
    EXPECT_EQ(jeu.finTexte(66), 0);
    EXPECT_EQ(h().getTypeAnim(), 0);
}

TEST_F(Issues, MelodySteleWaitsThenTeachesOnce) {
    dans(152, 100, 100);
    // The clock has been running since set-up, so the two waits, 9000 ms together, are measured as
    // a difference.
    const Uint32 avant = fakeClock().totalDelayed();
    EXPECT_EQ(jeu.finTexte(902), 1);
    EXPECT_GE(fakeClock().totalDelayed() - avant, 500u + 8500u);
    EXPECT_EQ(h().getMelodie(1), 1);
    EXPECT_EQ(texte(), 904);
    EXPECT_EQ(h().getTrouve(), 904);

    // Already learnt: the tune plays, nothing else happens.
    const int sons = world.audio.getNbSonsDemandes();
    // Closes the text opened by the first call, so that the second starts from plain play.
    jeu.setText(false);
    EXPECT_EQ(jeu.finTexte(902), 0);
    EXPECT_EQ(world.audio.getNbSonsDemandes(), sons + 1);
    EXPECT_EQ(world.audio.getDernierSon(), 41);
    EXPECT_EQ(h().getMelodie(1), 1);
    EXPECT_EQ(h().getTrouve(), 0);
}

// Of four enemies one is already dead, so three splashes appear, and afterwards all four have no
// life left.
TEST_F(Issues, TradeWithTheSecondEnemyDeadSplashesOnlyTheLiving) {
    dans(79, 100, 100);
    Ennemi* e[4];
    for (int i = 0; i < 4; i++)
        e[i] = ennemi(1, 40 + 40 * i, 40);
    e[1]->setVie(0);
    // Counts from the node after the head, since the list of projectiles starts with a placeholder
    // like that of the enemies.
    auto eclaboussures = [&] {
        int n = 0;
        for (Listable* p = jeu.getProjectile()->getSuivant(); p; p = p->getSuivant())
            n++;
        return n;
    };
    const int avant = eclaboussures();
    EXPECT_EQ(jeu.finTexte(242), 1);
    EXPECT_EQ(eclaboussures() - avant, 3);
    for (Ennemi* x : e)
        EXPECT_EQ(x->getVie(), 0);
    EXPECT_EQ(h().hasObjet(18), 3);
    EXPECT_EQ(texte(), 244);
}

// The pearl ends the rabbit form; it never starts it.
TEST_F(Issues, PearlLeavesAHumanHeroHuman) {
    for (bool lapin : {false, true}) {
        h().setMorkanMax(999);
        h().setMorkan(500);
        // Given again on each pass because the trade takes them; ROUE is back at 0 afterwards.
        for (int g : {ROUE, JAUGE, NOYAU})
            h().setTroc(g, 1);
        if (lapin) h().setLapin(true);
        ASSERT_EQ(h().isLapin(), lapin);
        jeu.finTexte(126);
        EXPECT_FALSE(h().isLapin());
        EXPECT_EQ(h().hasObjet(24), 1);
        EXPECT_EQ(h().getTroc(ROUE), 0);
    }
}

// Every priced offer takes what TexteMontants says it shows, no more, no less.
TEST_F(Issues, EveryPricedOfferTakesItsFigure) {
    // The YES pages whose text is not the one closed.
    auto ferme = [](int id) {
        switch (id) {
        case 251:
            return 253;
        case 461:
            return 463;
        case 464:
            return 466;
        case 467:
            return 469;
        case 470:
            return 472;
        case 1114: // the casino's fees are paid by the text after the YES
            return 1117;
        case 1120:
            return 1124;
        }
        return id;
    };
    int vus = 0;
    for (const Prix* p = prixDebut(); p != prixFin(); p++) {
        SCOPED_TRACE(p->id);
        // Puts back whatever an earlier offer gave or used up, since an item already owned could
        // change the outcome of the next one.
        h().trouveObjet(30, 0);
        for (int b = 0; b < 4; b++)
            h().setBouteille(b, b == 3 ? 1 : 2);
        h().trouveObjet(33, 0);
        h().trouveObjet(34, 0);
        // These two offers are the exceptions that need their item in hand.
        if (p->id == 398 || p->id == 403) h().trouveObjet(p->id == 398 ? 33 : 34, 1);
        // Twenty to spare shows an offer that takes too much instead of hiding it at 0: a price of
        // 30 starts from 50. From 900 on the exact price is used, because the purses stop at 999.
        const int avoir = p->montant + (p->montant < 900 ? 20 : 0);
        bourses(999, avoir);
        h().setGemme(avoir);
        for (int g = 0; g < 16; g++)
            h().setTroc(g, 10);
        // Listed in the order of the Monnaie values, because the loop below uses the same number
        // as index and as currency.
        const int avant[4] = {purse(Monnaie::Pieces), purse(Monnaie::Rubis), purse(Monnaie::Morkan),
                              purse(Monnaie::Gemmes)};
        jeu.setText(false);
        jeu.finTexte(ferme(p->id));
        for (int m = 0; m < 4; m++) {
            // Only the currency of the offer may fall; the three others must come out unchanged.
            int attendu = (int)p->monnaie == m ? avant[m] - p->montant : avant[m];
            // A gem taken in trade counts among those held.
            if (m == (int)Monnaie::Gemmes && p->id >= 228 && p->id <= 232) attendu++;
            EXPECT_EQ(purse((Monnaie)m), attendu) << nomMonnaie((Monnaie)m);
        }
        for (int g = 0; g < 16; g++) {
            int attendu = 10;
            // Entries with a count of 0 are unused places in the list. A good asked for three
            // times leaves 7 of the 10, and one that is also gained gets 1 back.
            for (const Bien& b : p->biens)
                if (b.nombre > 0 && b.bien == g) attendu -= b.nombre;
            if (p->gain == g) attendu++;
            EXPECT_EQ(h().getTroc(g), attendu) << "good " << g;
        }
        // Offers of a larger purse must also set the new limit.
        if (p->bourse != Monnaie::Aucune) {
            EXPECT_EQ(capacite(h(), p->bourse), p->capaciteBourse);
        }
        vus++;
    }
    // Guards against a table that has shrunk or a loop that skipped its entries, which would let
    // every check above pass unseen.
    EXPECT_GT(vus, 70);
}

// The words of the priced pages name the figure the outcome takes.
TEST_F(Issues, PricedPagesNameTheirFigure) {
    h().setAvancement(13);
    for (const Prix* p = prixDebut(); p != prixFin(); p++) {
        if (p->monnaie == Monnaie::Aucune || p->id == 251 || !ecrit(p->id)) continue;
        bourses(999, 999);
        h().setGemme(999);
        const std::string s = page(p->id);
        if (jeu.getTexte()->getId() != p->id) continue; // shown under another id
        // The space after the figure keeps a price of 5 from being found in 50.
        EXPECT_NE(s.find(std::to_string(p->montant) + " "), std::string::npos) << p->id << s;
    }
}

// echange() works out both amounts from the purses as they stand, so it is called before finTexte
// changes them, and page and payment are held to the same result.
TEST_F(Issues, BankPaysWhatItsPageShows) {
    struct Cas {
        int question, issue;
        Change c;
        Monnaie donne, recoit;
    } cas[] = {
        {555, 558, Change::MorkanEnRubis, Monnaie::Morkan, Monnaie::Rubis},
        {561, 563, Change::PiecesEnRubis, Monnaie::Pieces, Monnaie::Rubis},
        {600, 602, Change::RubisEnMorkan, Monnaie::Rubis, Monnaie::Morkan},
        {605, 607, Change::PiecesEnMorkan, Monnaie::Pieces, Monnaie::Morkan},
        {0, 703, Change::RubisEnPieces, Monnaie::Rubis, Monnaie::Pieces},
        {0, 708, Change::MorkanEnPieces, Monnaie::Morkan, Monnaie::Pieces},
    };
    for (const Cas& c : cas) {
        for (int n : {11, 250, 950}) {
            SCOPED_TRACE(c.issue);
            bourses(999, n);
            h().setRubis(950);
            // At 11 the rubies are stored as 950 with 939 pending to be taken, so the exchange
            // must count what is really available and not the stored number.
            h().setBoostRubis(n == 11 ? -939 : 0);
            const Echange e = echange(h(), c.c);
            if (c.question) {
                const std::string s = page(c.question);
                if (texte() == c.question) {
                    // The page opens with the amount given, hence position 0.
                    EXPECT_EQ(s.find(std::to_string(e.donne) + " "), 0u) << s;
                }
            }
            const int d = purse(c.donne), r = purse(c.recoit);
            jeu.finTexte(c.issue);
            EXPECT_EQ(purse(c.donne), d - e.donne);
            EXPECT_EQ(purse(c.recoit), r + e.recoit);
        }
    }
    // The figures of an edge case worked by hand.
    bourses(999, 250);
    // There is room for 49 rubies below 999 and each morkan brings 2. So 24 morkans are changed
    // for 48 rubies, one place stays empty, and 250 falls to 226.
    h().setRubis(950);
    jeu.finTexte(558);
    EXPECT_EQ(purse(Monnaie::Rubis), 998);
    EXPECT_EQ(purse(Monnaie::Morkan), 226);
}

// The stake is 5 at first and 15 once the heart and the gem are owned; the prizes already won are
// then left out, so content 3 disappears and content 39 drops from three chests to two.
TEST_F(Issues, LotteryPlacesThePrizesLeftForItsStake) {
    Monde* m = jeu.getMonde();
    jeu.ajoutePnj(1, 200, 40, 433, S);
    struct Cas {
        bool coeur, gemme;
        int mise, trois, gemmes;
    } cas[] = {{false, false, 5, 1, 3}, {true, true, 15, 0, 2}};
    for (const Cas& c : cas) {
        if (c.coeur) h().setCoeur(28);
        if (c.gemme) h().trouveGemme(160);
        bourses(999, 100);
        ASSERT_EQ(lotoMise(h()), c.mise);
        EXPECT_NE(page(433).find(std::to_string(c.mise) + " rubies"), std::string::npos);
        EXPECT_EQ(jeu.finTexte(433), 1);
        EXPECT_EQ(purse(Monnaie::Rubis), 100 - c.mise);
        int trois = 0, gemmes = 0;
        for (int k = 0; k < 9; k++) {
            // The nine chests form a square from (96, 96) in steps of 32: k = 5 lies at (160,
            // 128).
            const int x = 96 + 32 * (k % 3), y = 96 + 32 * (k / 3);
            EXPECT_EQ(m->motifValue(x, y), 303);
            trois += m->contenuValue(x, y) == 3;
            gemmes += m->contenuValue(x, y) == 39;
        }
        EXPECT_EQ(trois, c.trois);
        EXPECT_EQ(gemmes, c.gemmes);
        // The character who offered the game now says 436, and still does after the second round.
        EXPECT_EQ(jeu.getPnj()->getSuivant()->getMessage(), 436);
        EXPECT_EQ(texte(), 375);
    }
}

// Special 1 holds the face minus one. Of the two dice showing 2 the first is kept; the second and
// the 5 are thrown again.
TEST_F(Issues, DiceKeepOneOfEachAskedFace) {
    dans(58, 1930, 1210);
    Ennemi* des[3];
    const int faces[3] = {1, 1, 4}; // 2, 2 and 5
    for (int i = 0; i < 3; i++) {
        des[i] = ennemi(125, 1960 + 40 * i, 1260);
        des[i]->setSpecial(1, faces[i]);
        // Any value but 0 will do here, so that the 0 of a die set rolling stands out.
        des[i]->setSpecial(2, 7);
    }
    bourses(999, 50);
    jeu.finTexte(1132);
    EXPECT_EQ(purse(Monnaie::Morkan), 45);
    EXPECT_EQ(h().getCoffre(12, 13), 1);
    EXPECT_EQ(des[0]->getSpecial(2), 7);
    EXPECT_EQ(des[1]->getSpecial(2), 0);
    EXPECT_EQ(des[2]->getSpecial(2), 0);
    EXPECT_EQ(des[1]->getTypeIA(), 4);
}

TEST_F(Issues, QuizWrongAnswerWhenBrokeExpels) {
    dans(58, 330, 250);
    // The special music and the gauge are switched on first, so that the expulsion has something
    // to stop.
    world.audio.playSpecial(29);
    jeu.getStatut()->setJauge(true);
    bourses(999, 25);
    h().setCompteur(30);
    EXPECT_EQ(jeu.finTexte(1157 + 4 * 7), 1);
    // The 25 morkans are used up without going below 0, and the counter still gains 10.
    EXPECT_EQ(purse(Monnaie::Morkan), 0);
    EXPECT_EQ(h().getCompteur(), 40);
    EXPECT_EQ(h().getCoffre(12, 14), 1);
    EXPECT_EQ(jeu.getZone(), 44);
    EXPECT_EQ(jeu.getNewZone(), 58);
    EXPECT_TRUE(jeu.getTransition());
    EXPECT_FALSE(jeu.getStatut()->getJauge());
    EXPECT_FALSE(world.audio.isSpecial());
}

// The last point of life is not taken by the right answer itself. At 1 the answer 1160 only opens
// 1314, and closing 1315 brings the master to 0 and sets the room's flag to 2.
TEST_F(Issues, QuizRightAnswersWearTheMasterDown) {
    dans(58, 330, 250);
    Ennemi* maitre = ennemi(127, 400, 300);
    maitre->setVie(2);
    bourses(999, 100);
    EXPECT_EQ(jeu.finTexte(1156), 1);
    EXPECT_EQ(maitre->getVie(), 1);
    EXPECT_EQ(texte(), 1153);
    EXPECT_EQ(jeu.finTexte(1160), 1);
    EXPECT_EQ(texte(), 1314);
    EXPECT_EQ(maitre->getVie(), 1);
    jeu.finTexte(1315);
    EXPECT_EQ(maitre->getVie(), 0);
    EXPECT_EQ(h().getCoffre(12, 14), 2);
    // The question's options are not reactions.
    jeu.finTexte(1158);
    EXPECT_EQ(h().getCoffre(12, 14), 2);
}

// A cup has to be drunk before it is paid: 654 adds none, boostCafe adds one, and the second 660
// finds it already paid, so the purse stays at 25.
TEST_F(Issues, CoffeePaysOncePerCup) {
    h().setMorkanMax(999);
    jeu.finTexte(654);
    EXPECT_EQ(h().getCafe(), 0);
    h().boostCafe();
    jeu.finTexte(660);
    jeu.finTexte(660);
    EXPECT_EQ(purse(Monnaie::Morkan), 25);
    EXPECT_EQ(h().getCafePaye(), 1);
}

// Each text advances the flag only from the step before its own: at 2, 873 does nothing and 870
// leads to 3.
TEST_F(Issues, OperaStepsOnlyInOrder) {
    h().setCoffre(15, 27, 2);
    jeu.finTexte(873);
    EXPECT_EQ(h().getCoffre(15, 27), 2);
    jeu.finTexte(870);
    EXPECT_EQ(h().getCoffre(15, 27), 3);
}

TEST_F(Issues, SaveAndQuitWritesTheSlotQuitAlone) {
    // 423 has to come first: it must leave no file, and the one written by 422 would hide a
    // mistake.
    for (int id : {423, 422}) {
        SCOPED_TRACE(id);
        // Gives the quit something to clear, so the empty list afterwards proves that it ran.
        ennemi(1, 40, 40);
        world.keyboard->setMode(0);
        EXPECT_EQ(jeu.finTexte(id), 0);
        EXPECT_EQ(world.keyboard->getMode(), 2);
        EXPECT_EQ(jeu.getEnnemi()->getSuivant(), nullptr);
        EXPECT_EQ(world.dir.exists(Joueur::fichier(1)), id == 422);
    }
}

// Ways a slot cannot be written that hold for root too: a folder in the way
// of the temporary file, and a full disk.
struct SlotBloque {
    const char* nom;
    // Receives the path of the temporary file, which must not exist yet.
    void (*bloque)(const std::string& tmp);
    const char* raison;
};
// The two fail at different moments: a folder cannot be opened for writing, while /dev/full opens
// normally and refuses the data.
const SlotBloque SLOTS_BLOQUES[] = {
    {"folder in the way", [](const std::string& t) { std::filesystem::create_directory(t); },
     "Is a directory"},
    {"full disk", [](const std::string& t) { std::filesystem::create_symlink("/dev/full", t); },
     "No space left on device"},
};

// A failed save must change nothing: the game stays in mode 0, the enemy and the 7 rubies remain,
// and the slot keeps its old bytes.
TEST_F(Issues, SaveAndQuitThatFailsStaysInPlay) {
    const std::string slot = Joueur::fichier(1), tmp = slot + ".tmp";
    for (const SlotBloque& b : SLOTS_BLOQUES) {
        SCOPED_TRACE(b.nom);
        h().setRubisMax(99);
        h().setRubis(5);
        ASSERT_TRUE(h().save());
        const std::vector<uint8_t> ancien = world.dir.read(slot);
        h().setRubis(7); // progress since that save
        ennemi(1, 40, 40);
        world.keyboard->setMode(0);
        // Only after the first save, which needs the same temporary name itself.
        b.bloque(tmp);

        testing::internal::CaptureStderr();
        EXPECT_EQ(jeu.finTexte(422), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "could not save " + slot + ": " + b.raison + "\n");
        EXPECT_EQ(world.keyboard->getMode(), 0);
        EXPECT_NE(jeu.getEnnemi()->getSuivant(), nullptr);
        EXPECT_EQ(h().getRubis(), 7);
        EXPECT_EQ(world.dir.read(slot), ancien);

        // Once the slot can be written the same choice saves and quits.
        std::filesystem::remove(tmp);
        EXPECT_EQ(jeu.finTexte(422), 0);
        EXPECT_EQ(world.keyboard->getMode(), 2);
        // A second hero read from the slot shows that the 7 reached the disk and not just the
        // running game.
        Joueur relu(nullptr, 1);
        relu.load();
        EXPECT_EQ(relu.getRubis(), 7);
    }
}

// Text 201 is the confirmation. It may open, with a result of 1, only when the slot was written; a
// failure returns 0 and reports on stderr.
TEST_F(Issues, GameSavedOnlyWhenItWas) {
    const std::string tmp = Joueur::fichier(1) + ".tmp";
    std::filesystem::create_directory(tmp);
    testing::internal::CaptureStderr();
    EXPECT_EQ(jeu.finTexte(199), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(texte(), 201);
    EXPECT_FALSE(world.dir.exists(Joueur::fichier(1)));
    std::filesystem::remove(tmp);
    EXPECT_EQ(jeu.finTexte(199), 1);
    EXPECT_EQ(texte(), 201);
    EXPECT_TRUE(world.dir.exists(Joueur::fichier(1)));
}

TEST_F(Issues, FirstEndingSavesInZone79) {
    // One point of life makes the refill to the maximum visible.
    h().setVie(1);
    jeu.finTexte(1111);
    EXPECT_EQ(world.keyboard->getMode(), 14);
    EXPECT_EQ(jeu.getZone(), 79);
    EXPECT_EQ(h().getVie(), h().getVieMax());
    // Loaded from the slot, so the starting point (152, 72) is checked as saved.
    Joueur relu(nullptr, 1);
    relu.load();
    EXPECT_EQ(relu.getXDep(), 152);
    EXPECT_EQ(relu.getYDep(), 72);
}

} // namespace
