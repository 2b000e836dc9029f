/*
 * Checks how pickups are created, drawn, taken and removed in a running game. The pose helper adds
 * a pickup through the game's own list and hands back the new entry. Taking it with ramasse
 * applies its effect to the hero and leaves its life at 0, and the next draw of the list, run by
 * frame, drops it. The hero, the list and the fake clock are shared by the steps of a test, so
 * several checks compare with a value read just before.
 */
#include "Objet.h"
#include "Audio.h"
#include "FakeClock.h"
#include "MondeTestSupport.h"
#include "SheetFixture.h"

namespace {

const Rgb kCoeur = {200, 30, 40};

} // namespace

// An open room of zone 79 with the item sheet painted in one colour and the
// heart's cell in another.
class ObjetTest : public JeuFixture {
  protected:
    // The game holds a bare pointer to this object. Derived members are destroyed before those of
    // the base fixture, so TearDown has to drop the game while the audio still exists.
    Audio audio;

    void SetUp() override {
        ecritFeuille(dir.path() + "/data/images/objet/objets.png", 256, 169,
                     {{0, 0, 256, 169, {90, 90, 90}}, {48, 34, 16, 17, kCoeur}});
        carte(79, carteUnie(320, 240, 2));
        jeu.reset(new Jeu(&audio));
        jeu->init(1);
        jeu->videListes(); // the start zone's own pickups
        jeu->setText(false);
        // The hero stands well away from the pickups, which the tests put at x 40 to 100, so that
        // one is taken only when a test calls ramasse.
        place(240, 200);
        joueur()->setRubisMax(99);
        joueur()->setPieceMax(99);
        joueur()->setMorkanMax(99);
    }
    void TearDown() override { jeu.reset(); }

    // The new pickup is the last entry of the list. Note that persistant and indice come in the
    // opposite order to ajouteObjet.
    Objet* pose(int type, int x, int y, int persistant = 1, int indice = 0) {
        jeu->ajouteObjet(type, x, y, indice, persistant);
        return static_cast<Objet*>(jeu->getObjet()->getLast());
    }
    void frame(Uint32 ms = 0) {
        fakeClock().advance(ms);
        jeu->getObjet()->draw(ecran.get());
    }
};

TEST_F(ObjetTest, HeartAddsExactlyTwoToThePendingRefill) {
    joueur()->setBoostVie(3);
    Objet* o = pose(4, 40, 40);
    o->ramasse();
    EXPECT_EQ(joueur()->getBoostVie(), 5);
    EXPECT_EQ(o->getVie(), 0);

    joueur()->setMagieMax(64);
    const int avant = joueur()->getBoostMagie();
    pose(7, 40, 40)->ramasse();
    EXPECT_EQ(joueur()->getBoostMagie(), avant + 8);
    // Type 7 gave 8 and type 8 gives 16, hence 8 + 16 = 24 above the starting value.
    pose(8, 40, 40)->ramasse();
    EXPECT_EQ(joueur()->getBoostMagie(), avant + 24);
}

TEST_F(ObjetTest, MoneyIsWorthTheCoinsOfTheZonesEra) {
    struct Cas {
        int zone, type, devient;
        int (Joueur::*bourse)() const;
        int valeur;
    };
    // Types 1 to 3 stay as they are in zone 16, become 23 to 25 in zone 1 (type + 22) and 26 to 28
    // in zone 31 (type + 25). Of these nine, only the unchanged three are animated.
    const Cas cas[] = {
        {16, 1, 1, &Joueur::getRubis, 1},   {16, 2, 2, &Joueur::getRubis, 5},
        {16, 3, 3, &Joueur::getRubis, 20},  {1, 1, 23, &Joueur::getPiece, 1},
        {1, 2, 24, &Joueur::getPiece, 2},   {1, 3, 25, &Joueur::getPiece, 3},
        {31, 1, 26, &Joueur::getMorkan, 1}, {31, 2, 27, &Joueur::getMorkan, 2},
        {31, 3, 28, &Joueur::getMorkan, 5},
    };
    for (const Cas& c : cas) {
        // Has to come before pose, because the type is already converted when the pickup is handed
        // back.
        jeu->setZone(c.zone);
        Objet* o = pose(c.type, 40, 40, 0);
        EXPECT_EQ(o->getType(), c.devient) << c.zone << " " << c.type;
        EXPECT_EQ(o->getAnimMax(), c.devient <= 3 ? 2 : 0);
        const int avant = (joueur()->*c.bourse)();
        o->ramasse();
        EXPECT_EQ((joueur()->*c.bourse)() - avant, c.valeur) << c.zone << " " << c.type;
        EXPECT_EQ(audio.getDernierSon(), 14);
    }
}

TEST_F(ObjetTest, FullPurseTakesTheMoneyButKeepsItsCount) {
    joueur()->setRubis(99);
    jeu->setZone(16);
    Objet* o = pose(2, 40, 40, 0);
    o->ramasse();
    EXPECT_EQ(o->getVie(), 0);
    EXPECT_EQ(joueur()->getRubis(), 99);
}

TEST_F(ObjetTest, OnlyMoneyAsksTheEraSoListHeadsNeedNoHero) {
    Jeu vide(nullptr); // no hero yet
    vide.setZone(57);  // whose era would ask the hero
    Objet tete(&vide, 0, 0, 0, 0, 0);
    Objet coeur(&vide, 0, 0, 4, 0, 0);
    EXPECT_EQ(coeur.getType(), 4);
}

TEST_F(ObjetTest, DrawnFromItsCellUnlessACoveringTileLiesOverIt) {
    Objet* o = pose(4, 40, 40);
    fillSurface(ecran.get(), {9, 9, 9});
    frame();
    EXPECT_EQ(pixelAt(ecran.get(), 48, 48), kCoeur);
    EXPECT_EQ(o->getW(), 16);
    EXPECT_EQ(o->getH(), 17);

    // The item covers x 40 to 55 and y 40 to 56, so (48, 48) is inside it and shows the background
    // only if the whole item was skipped.
    for (int motif : {30, 385, 4403}) {
        monde()->setValeur(48, 48, motif, 0);
        fillSurface(ecran.get(), {9, 9, 9});
        frame();
        EXPECT_EQ(pixelAt(ecran.get(), 48, 48), (Rgb{9, 9, 9})) << motif;
    }
    monde()->setValeur(48, 48, 2, 0);
    Objet* inconnu = pose(37, 100, 100);
    fillSurface(ecran.get(), {9, 9, 9});
    frame();
    EXPECT_EQ(pixelAt(ecran.get(), 104, 104), (Rgb{9, 9, 9}));
    EXPECT_EQ(inconnu->getVie(), 1);
}

TEST_F(ObjetTest, TakenPickupsLeaveAtTheNextWalkAndReEntryDropsTheFleetingOnes) {
    Objet* a = pose(4, 40, 40, 0);
    Objet* b = pose(5, 60, 40, 0);
    Objet* c = pose(6, 80, 40, 1);
    Objet* d = pose(7, 100, 40, 0);
    // Life 0 removes a pickup at the next draw even if it is persistent: four entries become
    // three, and revie then drops those, all posed with persistant 0.
    c->setVie(0);
    frame();
    EXPECT_EQ(jeu->getObjet()->size(), 3);
    jeu->getObjet()->revie();
    EXPECT_EQ(jeu->getObjet()->size(), 0);
    (void)a;
    (void)b;
    (void)d;

    pose(6, 80, 40, 1);
    pose(4, 80, 40, 0);
    pose(6, 80, 40, 1);
    jeu->getObjet()->revie();
    EXPECT_EQ(jeu->getObjet()->size(), 2);
}

TEST_F(ObjetTest, AnimatedKindsStepTheirFramesAndWrap) {
    jeu->setZone(16);
    Objet* rubis = pose(1, 40, 40);
    Objet* cristal = pose(11, 60, 40);
    Objet* coeur = pose(4, 80, 40);
    EXPECT_EQ(cristal->getAnimMax(), 7);
    // Three steps take the rubis through 1, 2 and back to 0, as its last frame is 2; the crystal,
    // with last frame 7, is still at 3.
    for (int i = 0; i < 3; i++)
        frame(121);
    EXPECT_EQ(rubis->getAnim(), 0);
    EXPECT_EQ(cristal->getAnim(), 3);
    EXPECT_EQ(coeur->getAnim(), 0);
}

TEST_F(ObjetTest, GemCountIsTheNumberOfGemPickupsInTheZone) {
    pose(17, 40, 40, 1, 3);
    pose(17, 60, 40, 1, 4);
    pose(4, 80, 40);
    EXPECT_EQ(jeu->getNbGemmes(), 2);
    Objet* g = static_cast<Objet*>(jeu->getObjet()->getSuivant());
    g->ramasse();
    EXPECT_EQ(joueur()->getGemme(3), 1);
    // The count is taken from the list, so the gem just taken has to leave it through a draw
    // first.
    frame();
    EXPECT_EQ(jeu->getNbGemmes(), 1);
}

TEST_F(ObjetTest, StoryItemsSetWhatTheyStandFor) {
    pose(32, 40, 40)->ramasse();
    EXPECT_EQ(joueur()->hasObjet(25), 1);
    pose(36, 40, 40)->ramasse();
    EXPECT_EQ(joueur()->hasObjet(17), 1);
    pose(30, 40, 40)->ramasse();
    EXPECT_EQ(joueur()->hasMedaillon(1), 1);
    joueur()->setFlecheMax(30);
    joueur()->setFleche(0);
    pose(5, 40, 40)->ramasse();
    EXPECT_EQ(joueur()->getFleche(), 5);
    EXPECT_EQ(audio.getDernierSon(), 13);
}
