// What the help, results, records and player select screens show.
#include "FakeClock.h"
#include "FrontEndFixture.h"
#include "Joueur.h"
#include "TestSurface.h"
#include "Texte.h"

#include <tuple>
#include <vector>

namespace {

using Ecrit = Generique::Ecrit;

// Tests put save files on disk first, then start the game from them and check either the list of
// lines a screen would write or the pixels of the picture it drew.
class Screens : public FrontEndFixture {
  protected:
    // Slot n as a new game saved with these fields changed (byte offsets).
    void slot(int n, std::initializer_list<std::pair<int, int32_t>> champs) {
        Joueur neuf(nullptr, n);
        std::vector<uint8_t> b = neuf.octetsSlot();
        // Each value goes in as four bytes, lowest first, over what a new game holds there: 3723
        // (0x0E8B) becomes 8B 0E 00 00. The cast to unsigned keeps the shifts well defined for
        // negative values.
        for (auto [offset, v] : champs)
            for (int k = 0; k < 4; k++)
                b[offset + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
        world.dir.write(BrenmoorWorld::propre(Joueur::fichier(n)), b);
    }
    // The running hero from slot 1 so changed.
    Joueur& heros(std::initializer_list<std::pair<int, int32_t>> champs) {
        // The slot has to be on disk before init(1) starts the game from it. The reference
        // returned points into world.jeu, so take it again after a world.build().
        slot(1, champs);
        world.jeu.init(1);
        return *world.jeu.getJoueur();
    }
    // Compares text and both coordinates, so a line with the right words in the wrong place does
    // not count.
    static bool contient(const std::vector<Ecrit>& l, const Ecrit& e) {
        return std::find(l.begin(), l.end(), e) != l.end();
    }
    // Looks at the text alone, which suits checks that a line is absent wherever it might have
    // stood.
    static bool ecrit(const std::vector<Ecrit>& l, const std::string& texte) {
        for (const Ecrit& e : l)
            if (e.texte == texte) return true;
        return false;
    }
};

// Offsets of the slot fields these screens read.
const int TEMPS = 0, VIE = 20, VIE_MAX = 24, MORT = 68;

TEST_F(Screens, HelpPagesListWhatTheHeroHas) {
    world.jeu.init(1);
    Joueur& h = *world.jeu.getJoueur();
    std::vector<Ecrit> l = world.generique->lignesAide(0);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], (Ecrit{"Return to the game: B - Next: RIGHT", 24, 208}));
    EXPECT_EQ(l[5], (Ecrit{"Item selection: B", 24, 128})); // no sword: two rows up
    h.setEpee(1);
    // The list is a copy made at the time of the call, so it must be fetched again after the hero
    // changes.
    l = world.generique->lignesAide(0);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[5], (Ecrit{"Use sword: A", 24, 128}));
    EXPECT_EQ(l[7], (Ecrit{"Item selection: B", 24, 160}));

    EXPECT_EQ(world.generique->lignesAide(1).size(), 6u);
    // These two finds add two lines to the six of a new hero, which moves the quit line down to
    // index 7, y 160.
    h.trouveObjet(8, 1);
    h.trouveObjet(12, 1);
    l = world.generique->lignesAide(1);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], (Ecrit{"Return to the game: B - Previous: LEFT", 24, 208}));
    EXPECT_EQ(l[2], (Ecrit{"Carry without select gloves: Hold SELECT", 24, 80}));
    EXPECT_EQ(l[4], (Ecrit{"See defeated monsters: Hold SELECT", 24, 112}));
    EXPECT_EQ(l[7], (Ecrit{"Quit without saving: MENU, SELECT, R, L", 24, 160}));
}

TEST_F(Screens, ResultsTitlesByDeathsAndTime) {
    // The rows sit on the limits: 14400 s (four hours) still earns the speed title and 14401 does
    // not; 49 deaths earn no title, 50 the first and 100 the second. Titles stack 20 pixels apart
    // from y 170, so the speed title stands at 190, or at 210 when a deaths title takes 190.
    const struct {
        int temps, morts;
        bool vitesse;
        int yVitesse;
        const char* titreMorts;
    } cas[] = {
        {14400, 49, true, 190, nullptr},   {14401, 0, false, 0, nullptr},
        {100, 50, true, 210, "Kamikaze"}, {100, 100, true, 210, "Living dead"},
    };
    for (const auto& c : cas) {
        // The first row wins rank 5 and the second expects it unset, so a record left on disk
        // would spoil the second row.
        std::filesystem::remove("data/save/system.dat"); // no rank won before
        world.build();
        Joueur& h = heros({{TEMPS, c.temps}, {MORT, c.morts}});
        std::vector<Ecrit> l = world.generique->lignesScore(h);
        SCOPED_TRACE(testing::Message() << c.temps << " s, " << c.morts << " deaths");
        EXPECT_TRUE(contient(l, {"Dead " + std::to_string(c.morts) + " times", 10, 50}));
        EXPECT_TRUE(contient(l, {" - Novice", 52, 170}));
        EXPECT_EQ(contient(l, {" - Murnheim Marathon Runner", 52, c.yVitesse}), c.vitesse);
        // Making the lines also records the rank, so the call to lignesScore has to come before
        // this check.
        EXPECT_EQ(clavier().getRang(5), c.vitesse ? 1 : 0);
        if (c.titreMorts) {
            EXPECT_TRUE(contient(l, {std::string(" - ") + c.titreMorts, 52, 190}));
        }
    }
}

TEST_F(Screens, ResultsCountAndRecordABetterTime) {
    // 3723 s is 1 * 3600 + 2 * 60 + 3, which gives three different fields in the time shown.
    Joueur& h = heros({{TEMPS, 3723}, {VIE_MAX, 6}});
    std::vector<Ecrit> l = world.generique->lignesScore(h);
    EXPECT_TRUE(contient(l, {"RESULTS:", 136, 10}));
    EXPECT_TRUE(contient(l, {"Game time: 01:02:03", 10, 30}));
    EXPECT_TRUE(contient(l, {"Pieces of heart: 0 / 16", 10, 70}));
    EXPECT_TRUE(contient(l, {"Objects: 1 / 85", 10, 90})); // the first tunic
    EXPECT_TRUE(contient(l, {"Defeated kinds of enemies: 0 / 62", 10, 110}));
    // The percentage is padded to two characters, hence the two spaces before the 0. One object
    // out of 85 is not enough to reach 1%.
    EXPECT_TRUE(contient(l, {"You complete the game with  0%, congratulations!", 10, 130}));
    EXPECT_TRUE(contient(l, {"RANK : ", 10, 170}));
    EXPECT_EQ(clavier().getTemps(), 3723); // any time replaces none
    std::vector<uint8_t> f = world.dir.read(BrenmoorWorld::propre("data/save/system.dat"));
    // Six 32-bit values, lowest byte first. The best time is the third, at byte 8: 0x8B + (0x0E <<
    // 8) = 139 + 3584 = 3723, so its two low bytes are enough here.
    ASSERT_EQ(f.size(), 24u);
    EXPECT_EQ(f[8] | f[9] << 8, 3723);

    // The record is set by hand to a time better than the hero's 3723 s, then to an equal one;
    // neither may end up changed by the results screen.
    clavier().setTemps(3000);
    world.generique->lignesScore(h);
    EXPECT_EQ(clavier().getTemps(), 3000); // a slower game keeps the record
    clavier().setTemps(3723);
    world.generique->lignesScore(h);
    EXPECT_EQ(clavier().getTemps(), 3723);

    // en is how much the object count grows. The level is not simply added: object 0 counts 1 at
    // level 2 and 2 at level 5, while object 8 counts 1 and then 2.
    const struct {
        int objet, niveau, en;
    } objets[] = {{0, 2, 1}, {0, 5, 2}, {8, 1, 1}, {8, 2, 2}, {14, 2, 2}, {9, 1, 1}};
    for (const auto& o : objets) {
        // A new hero for each row keeps finds from adding up, and the difference is taken because
        // a new game already counts one object.
        Joueur j(nullptr, 3);
        const int avant = Generique::compteObjets(j);
        j.trouveObjet(o.objet, o.niveau);
        EXPECT_EQ(Generique::compteObjets(j) - avant, o.en) << o.objet << " " << o.niveau;
    }
}

TEST_F(Screens, TheUltimateRankTakesThePlaceOfThePercentage) {
    // The turn without the other game's file must come first, as nothing here removes that file
    // once written. Its fifth value, rank 4, is set to 1, and that changes the title from
    // Bigheaded to Sword Master.
    for (bool voisin : {false, true}) {
        if (voisin) world.dir.write("cdr/data/save/system.dat", int32Image({0, 0, 0, 0, 1, 0}));
        world.build();
        // Full hearts and no deaths earn the rank; 20000 s is above the 14400 s limit, so the
        // speed title stays out of it.
        Joueur& h = heros({{VIE, 30}, {VIE_MAX, 30}, {TEMPS, 20000}});
        std::vector<Ecrit> l = world.generique->lignesScore(h);
        EXPECT_TRUE(contient(l, {voisin ? " - Sword Master" : " - Bigheaded", 52, 170}));
        EXPECT_FALSE(ecrit(l, " - Novice"));
        EXPECT_EQ(clavier().getRang(4), 1);
        // Byte 16 is the low byte of the fifth 32-bit value, the one getRang(4) reports.
        EXPECT_EQ(world.dir.read(BrenmoorWorld::propre("data/save/system.dat"))[16], 1);
    }
    world.build();
    // Only the death differs from the winning games above, and it alone brings back the percentage
    // title.
    Joueur& h = heros({{VIE, 30}, {VIE_MAX, 30}, {TEMPS, 20000}, {MORT, 1}});
    EXPECT_TRUE(contient(world.generique->lignesScore(h), {" - Novice", 52, 170}));
}

TEST_F(Screens, TheBestTimeOfTheRecords) {
    // 359999 s is 99 * 3600 + 59 * 60 + 59, the longest time two-digit hours can show; anything
    // longer is held there.
    const struct {
        int secondes;
        const char* texte;
    } cas[] = {{0, "00:00:00"},       {3661, "01:01:01"},      {359999, "99:59:59"},
               {360000, "99:59:59"}, {999999, "99:59:59"}, {45296, "12:34:56"}};
    for (const auto& c : cas)
        EXPECT_EQ(Generique::meilleurTemps(c.secondes), c.texte) << c.secondes;
}

TEST_F(Screens, PlayerSelectShowsEachSlotsHearts) {
    // A status sheet whose three hearts are told apart by colour.
    SurfacePtr feuille = makeScreen(200, 20);
    fillSurface(feuille.get(), {0, 0, 0});
    const Rgb plein{200, 0, 0}, demi{0, 200, 0}, vide{0, 0, 100};
    // Sources are 7 by 7 pixels, 8 apart, from x 141 at y 9. The pixel checks below add 3 to each
    // corner to hit the middle of a heart.
    for (auto [x, c] : {std::pair{141, plein}, {149, demi}, {157, vide}}) {
        SDL_Rect r = {static_cast<Sint16>(x), 9, 7, 7};
        SDL_FillRect(feuille.get(), &r, SDL_MapRGB(feuille->format, c.r, c.g, c.b));
    }
    std::filesystem::create_directories("data/images/statut");
    // The content is BMP whatever the name says. It must be in place before initSelection draws
    // the hearts.
    SDL_SaveBMP(feuille.get(), "data/images/statut/statut.png");

    // Two points make a heart, so a maximum of 40 gives twenty hearts in two rows of ten.
    slot(1, {{VIE, 41}, {VIE_MAX, 40}}); // above the maximum: all full
    // 3 points out of 6 give one full heart, one half and one empty, so each source picture is
    // used once.
    slot(3, {{VIE, 3}, {VIE_MAX, 6}});
    world.generique->initSelection();
    // getSave counts from 0 while the slot files count from 1.
    EXPECT_EQ(kb.getSave(0), 1);
    EXPECT_EQ(kb.getSave(1), 0);
    EXPECT_EQ(kb.getSave(2), 1);
    SDL_Surface* image = world.generique->getImage();
    // Heart 13, for example, is the fourth of the second row: x 64 + 24 + 3 = 91, y 57 + 8 + 3 =
    // 68.
    for (int k = 0; k < 20; k++)
        EXPECT_EQ(pixelAt(image, 64 + 8 * (k % 10) + 3, 57 + 8 * (k / 10) + 3), plein) << k;
    const Rgb troisieme[] = {plein, demi, vide};
    // Slots are 48 pixels apart, which puts the third one 96 below the first.
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(pixelAt(image, 64 + 8 * k + 3, 57 + 96 + 3), troisieme[k]) << k;
    for (const Rgb& c : troisieme) {
        EXPECT_FALSE(pixelAt(image, 64 + 24 + 3, 57 + 96 + 3) == c); // three hearts only
        EXPECT_FALSE(pixelAt(image, 64 + 3, 57 + 48 + 3) == c);      // slot 2 is empty
    }
}

TEST_F(Screens, RecordMarksByGameAndTheIntroLoadsItsPicturesOnce) {
    // Marks told apart by colour: caldrith's row 0, this game's row 16; won at x 128.
    SurfacePtr feuille = makeScreen(170, 40);
    fillSurface(feuille.get(), {0, 0, 0});
    const Rgb sienGagne{200, 0, 0}, sienNon{0, 200, 0}, notreGagne{200, 200, 0}, notreNon{0, 200, 200};
    // Marks are 17 by 16, so the one for a rank not won starts at 128 + 17 = 145.
    for (auto [x, y, c] : {std::tuple{128, 0, sienGagne}, {145, 0, sienNon}, {128, 16, notreGagne},
                           {145, 16, notreNon}}) {
        SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 17, 16};
        SDL_FillRect(feuille.get(), &r, SDL_MapRGB(feuille->format, c.r, c.g, c.b));
    }
    std::filesystem::create_directories("data/images/statut");
    SDL_SaveBMP(feuille.get(), "data/images/statut/objets.png");
    // The last three values are ranks 3, 4 and 5, shown in that order from the top; only the last
    // is won. The file must exist before the build that follows.
    world.dir.write(BrenmoorWorld::propre("data/save/system.dat"), int32Image({32, 32, 0, 0, 0, 1}));
    world.build(15);
    world.generique->initRecord();
    SDL_Surface* image = world.generique->getImage();
    // The other game has no record file here, so its column at x 231 shows nothing won. Adding 8
    // samples near the middle of each mark.
    for (int r = 0; r < 3; r++) {
        EXPECT_EQ(pixelAt(image, 231 + 8, 56 + 48 * r + 8), sienNon) << r;
        EXPECT_EQ(pixelAt(image, 280 + 8, 56 + 48 * r + 8), r == 2 ? notreGagne : notreNon) << r;
    }

    // No intro picture exists in this test, so the first call reports the failed loads on stderr.
    // Silence on the second shows that a failed load is not tried again.
    testing::internal::CaptureStderr();
    world.generique->initIntro();
    const std::string premiere = testing::internal::GetCapturedStderr();
    EXPECT_NE(premiere.find("intro5.png"), std::string::npos);
    testing::internal::CaptureStderr();
    world.generique->initIntro();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(world.jeu.getTexte()->getId(), 218);
}

TEST_F(Screens, TitleStandsAt86By45AndTheNightIsBlackUnderItsText) {
    const Rgb fond{10, 20, 30}, titre{200, 100, 0};
    std::filesystem::create_directories("data/images/logos");
    ASSERT_TRUE(writeBmp("data/images/logos/fond.png", 320, 240, fond));
    ASSERT_TRUE(writeBmp("data/images/logos/titre.png", 16, 16, titre));
    world.generique->initTitre();
    SDL_Surface* image = world.generique->getImage();
    // A 16 by 16 title at (86, 45) covers x 86 to 101 and y 45 to 60: both end corners are
    // checked, then the pixels just left, above and right of it.
    const struct {
        int x, y;
        Rgb c;
    } cases[] = {{86, 45, titre}, {101, 60, titre}, {85, 45, fond}, {86, 44, fond}, {102, 60, fond}};
    for (const auto& c : cases)
        EXPECT_EQ(pixelAt(image, c.x, c.y), c.c) << c.x << "," << c.y;

    world.generique->initNuit();
    // The point lay inside the title a moment ago, so black proves the old picture was cleared.
    // image was fetched before initNuit, which must therefore draw on the same surface.
    EXPECT_EQ(pixelAt(image, 90, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(world.jeu.getTexte()->getId(), 220);
}

TEST_F(Screens, ResultsTreesLieOverBlack) {
    const Rgb arbre{40, 90, 40};
    std::filesystem::create_directories("data/images/logos");
    ASSERT_TRUE(writeBmp("data/images/logos/fond.png", 320, 240, {10, 20, 30}));
    // A tree of pure blue, the colour key, but for its right half.
    SurfacePtr t = makeScreen(48, 96);
    fillSurface(t.get(), {0, 0, 255});
    SDL_Rect droite = {24, 0, 24, 96};
    SDL_FillRect(t.get(), &droite, SDL_MapRGB(t->format, arbre.r, arbre.g, arbre.b));
    SDL_SaveBMP(t.get(), "data/images/logos/arbre.png");
    // The title is drawn first to leave its background on the picture, so that a results screen
    // that failed to clear it would show at x 2.
    world.generique->initTitre();
    world.generique->initScore();
    SDL_Surface* image = world.generique->getImage();
    // x 2 falls in the keyed half of the tree and lets the ground through; x 30 falls in the
    // painted half, which starts at 24.
    EXPECT_EQ(pixelAt(image, 2, 50), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixelAt(image, 30, 50), arbre);
}

} // namespace
