#include "Ennemi.h"
#include "MondeTestSupport.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Texte.h"

class JeuCore : public JeuFixture {
  protected:
    void SetUp() override {
        carte(79, carteUnie(320, 240, 2));
        carte(28, carteUnie(1600, 1200, 3));
        demarre();
    }
    void va(int zone, int x = 100, int y = 100) {
        jeu->setNewZone(zone);
        jeu->setNewX(x);
        jeu->setNewY(y);
        jeu->setNewDir(-1);
        jeu->finZone();
    }
};

TEST_F(JeuCore, InitStartsInZone79WithEmptyListsAndNoSnapshot) {
    EXPECT_EQ(jeu->getZone(), 79);
    EXPECT_EQ(monde()->getLargeur(), 320);
    ASSERT_NE(jeu->getEnnemi(), nullptr);
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    jeu->ajouteEnnemi(3, 1, 2, false);
    jeu->ajoutePnj(4, 5, 6, 7, W);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getEnnId(), 3);
    EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getListId(), 1);
    EXPECT_EQ(jeu->getPnj()->getSuivant()->getDirection(), W);
    jeu->init(2); // a restart builds everything afresh
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    EXPECT_EQ(jeu->getPnj()->size(), 0);
}

TEST(JeuAdders, BeforeTheFirstInitTheActorBecomesTheHead) {
    TempDataDir dir;
    Jeu jeu(nullptr);
    jeu.ajouteEnnemi(5, 0, 0, false);
    ASSERT_NE(jeu.getEnnemi(), nullptr);
    EXPECT_EQ(jeu.getEnnemi()->getEnnId(), 5);
}

TEST_F(JeuCore, ErasByZone) {
    struct Cas {
        int zone, epoque;
    } cas[] = {{1, 0},   {15, 0},  {16, 1},  {30, 1},  {31, 2},  {45, 2},  {0, 0},
               {-2, 0},  {58, 2},  {61, 1},  {69, 1},  {70, 2},  {73, 2},  {74, 0},
               {78, 0},  {49, 2},  {50, 2},  {59, 2},  {52, 0},  {56, 0},  {46, 1},
               {60, 1},  {79, 1},  {111, 1}, {150, 1}, {112, 2}, {123, 2}, {155, 2},
               {124, 0}, {149, 0}, {154, 0}, {57, 1},  {156, 1}};
    for (const Cas& c : cas) {
        jeu->setZone(c.zone);
        EXPECT_EQ(jeu->getEpoque(), c.epoque) << c.zone;
    }
}

TEST_F(JeuCore, Zone57IsADungeonOnlyPastSwordLevel4) {
    carte(57, carteUnie(320, 240, 2));
    joueur()->setEpee(4);
    va(57);
    EXPECT_FALSE(jeu->isDonjon());
    EXPECT_EQ(jeu->getTexte()->getId(), 1036);
    jeu->setText(false);
    va(79);
    joueur()->setEpee(5);
    va(57, 100, 300); // entering from the top edge (y < 240) would keep the facing
    EXPECT_TRUE(jeu->isDonjon());
    EXPECT_EQ(jeu->getTexte()->getId(), 938);
    EXPECT_EQ(joueur()->getDirection(), N);
}

TEST_F(JeuCore, TeleportFromEra1GoesToTheSamePlaceInEra1) {
    carte(16, carteUnie(320, 240, 2));
    va(16);
    jeu->setText(false);
    jeu->teleporte(3);
    EXPECT_EQ(jeu->getZone(), 28);
    EXPECT_EQ(joueur()->getX(), 680);
    EXPECT_EQ(joueur()->getY(), 608);
    EXPECT_EQ(joueur()->getDirection(), S);
    EXPECT_FALSE(jeu->getTransition());
    EXPECT_EQ(monde()->getLargeur(), 1600);
    for (int n : {9, -1}) {
        jeu->teleporte(n);
        EXPECT_EQ(jeu->getZone(), 28);
        EXPECT_EQ(joueur()->getX(), 680);
    }
}

TEST_F(JeuCore, ChangeOfPlaceKeepsTheListsOnlyWithinTheZone) {
    jeu->ajouteEnnemi(3, 1, 2, false);
    va(79, 40, 50);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(joueur()->getX(), 40);
    va(28, 40, 50);
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    EXPECT_EQ(joueur()->getXDep(), 40); // the arrival is the respawn point
}

TEST_F(JeuCore, PseudoZoneLoadsNoMap) {
    monde()->setValeur(0, 0, 77, 0);
    va(0);
    EXPECT_EQ(jeu->getZone(), 0);
    EXPECT_EQ(monde()->motifValue(0, 0), 77);
    EXPECT_TRUE(jeu->isDehors());
}

TEST_F(JeuCore, EraSnapshotMovesTheChainsAndBack) {
    jeu->ajouteEnnemi(3, 1, 2, false);
    jeu->ajouteObjet(2, 1, 2, 0, 0);
    jeu->saveOldMap();
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    jeu->ajouteEnnemi(9, 1, 2, false);
    jeu->setZone(28);
    jeu->restoreOldMap();
    EXPECT_EQ(jeu->getZone(), 79);
    ASSERT_EQ(jeu->getEnnemi()->size(), 1);
    EXPECT_EQ(jeu->getEnnemi()->getSuivant()->getEnnId(), 3);
    EXPECT_EQ(jeu->getObjet()->size(), 1);
}

TEST_F(JeuCore, EmptiedListsOutliveTheFrameThatEmptiedThem) {
    jeu->ajouteEnnemi(3, 11, 12, false);
    Ennemi* e = jeu->getEnnemi()->getSuivant();
    jeu->videListes();        // as an actor's own step would, mid-walk
    EXPECT_EQ(e->getX(), 11); // still alive for the walker (checked under the sanitizers)
    EXPECT_EQ(jeu->getEnnemi()->size(), 0);
    jeu->draw(ecran.get()); // freed after the frame's drawing
}

TEST_F(JeuCore, RoomEntryDropsShotsInFlight) {
    jeu->ajouteProjectile(5, N, 1, 2, 0);
    jeu->ajouteEnnemi(3, 1, 2, false);
    monde()->detRegion(79);
    EXPECT_EQ(jeu->getProjectile()->size(), 0);
    EXPECT_EQ(jeu->getEnnemi()->size(), 1);
}

TEST_F(JeuCore, MineCartAddsAndRemovesCarts) {
    monde()->wagon(2, true);
    monde()->wagon(9, true);
    ASSERT_EQ(jeu->getProjectile()->size(), 2);
    monde()->wagon(0, false);
    for (Projectile* p = jeu->getProjectile()->getSuivant(); p; p = p->getSuivant())
        EXPECT_EQ(p->getVie(), 0);
}

TEST(JeuPlay, EntersPlayInZone79AndDrawsIt) {
    TempDataDir dir;
    ecritPlanche(dir);
    dir.write("data/map/carte79.map", carteUnie(320, 240, 5));
    SurfacePtr ecran = makeScreen();
    Jeu jeu(nullptr);
    jeu.init(1);
    EXPECT_EQ(jeu.getZone(), 79);
    jeu.draw(ecran.get());
    EXPECT_EQ(pixelAt(ecran.get(), 3, 200), couleurTuile(5, 3));
    EXPECT_EQ(pixelAt(ecran.get(), 318, 2), couleurTuile(5, 14));
}
