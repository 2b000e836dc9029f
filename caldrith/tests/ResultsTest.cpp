// The results: the lines of a finished game, the best time and the ranks it
// records; the records screen's time and rank pages.
#include "CaldrithWorld.h"
#include "Joueur.h"

#include <gtest/gtest.h>

namespace {

using Bilan = Generique::Bilan;
using Lignes = std::vector<Generique::Ecrit>;

// A full run in 1:59:59 without a death.
Bilan complet() {
    // In order: hours, minutes, seconds, deaths, pieces of heart, objects, kinds of enemies, and
    // the mark of the ultimate run. The time is one second short of two hours, which makes 7199
    // seconds.
    return {1, 59, 59, 0, 36, 56, 46, false};
}

// The lines from y 170 down: the rank, the deaths' title, the speed title.
Lignes rangs(const Lignes& l) {
    Lignes r;
    // The counts and the percentage stand at y 130 or higher up the screen, so the limit of 170
    // leaves only the rank block.
    for (const auto& e : l)
        if (e.y >= 170) r.push_back(e);
    return r;
}

TEST(Results, TheLinesOfACompleteRun) {
    CaldrithWorld w;
    // Besides returning the lines, this call records the ranks and the best time and writes them
    // to the save file, which the checks at the end rely on.
    const Lignes l = w.generique->lignesScore(complet());
    const Lignes attendu = {
        {"RESULTS:", 136, 10},
        {"Game time: 01:59:59", 10, 30},
        {"Dead 0 times", 10, 50},
        {"Pieces of heart: 36 / 36", 10, 70},
        {"Objects: 56 / 56", 10, 90},
        {"Defeated all kinds of enemies: 46 / 46", 10, 110},
        {"You completed the game with 100%, congratulations!", 10, 130},
        {"RANK: ", 10, 170},
        {" - Hero of Valdoria", 52, 170},
        {" - Valdoria Marathon Runner", 52, 190},
    };
    EXPECT_EQ(l, attendu);
    // Ranks 0 and 2 are won by the full percentage and by the speed; rank 1 belongs to the
    // ultimate run, which this one is not.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(w.clavier().getRang(i), i != 1) << i;
    EXPECT_EQ(w.clavier().getTemps(), 7199);
    // The third number is the best time in seconds and the last three are the ranks, 1 for each
    // one won.
    EXPECT_EQ(w.dir.read("data/save/system.dat"), int32Image({32, 32, 7199, 1, 0, 1}));
}

TEST(Results, RankLinesByCountsDeathsAndTimeAsATable) {
    // The rows sit on the edges of the titles: 19 deaths give none, 20 and 25 give Kamikaze, 50
    // gives Living dead. In the mask, 5 is ranks 0 and 2, and 6 is ranks 1 and 2. Each further
    // title goes 20 pixels lower, with no gap for one that was not won.
    const struct {
        Bilan b;
        Lignes attendu;
        int rangs; // bit i: rank i won
    } cas[] = {
        // One missing point: 99.
        {{3, 0, 0, 25, 36, 55, 46, false}, {{"RANK: ", 10, 170}, {" - Perfectionist", 52, 170},
                                            {" - Kamikaze", 52, 190}}, 0},
        {{2, 0, 0, 19, 0, 0, 0, false}, {{"RANK: ", 10, 170}, {" - Novice", 52, 170},
                                         {" - Valdoria Marathon Runner", 52, 190}}, 4},
        {{2, 0, 1, 50, 30, 50, 33, false}, {{"RANK: ", 10, 170}, {" - Experienced", 52, 170},
                                            {" - Living dead", 52, 190}}, 0},
        {{0, 10, 0, 20, 36, 56, 46, false}, {{"RANK: ", 10, 170}, {" - Hero of Valdoria", 52, 170},
                                             {" - Kamikaze", 52, 190},
                                             {" - Valdoria Marathon Runner", 52, 210}}, 5},
        // The ultimate run's title whatever the percentage.
        {{1, 0, 0, 0, 10, 10, 10, true}, {{"RANK: ", 10, 170}, {" - Swanky", 52, 170},
                                          {" - Valdoria Marathon Runner", 52, 190}}, 6},
        // Above 100%: no title at all.
        {{5, 0, 0, 0, 40, 56, 46, false}, {{"RANK: ", 10, 170}, {" - ", 52, 170}}, 0},
        {{0, 0, 0, 0, 36, 56, 35, false}, {{"RANK: ", 10, 170}, {" - Seliane Fan", 52, 170},
                                           {" - Valdoria Marathon Runner", 52, 190}}, 4},
        {{0, 0, 0, 0, 36, 56, 28, false}, {{"RANK: ", 10, 170}, {" - Keyboard professional", 52, 170},
                                           {" - Valdoria Marathon Runner", 52, 190}}, 4},
    };
    for (const auto& c : cas) {
        // A new world for each row, since ranks won by an earlier row would otherwise still be
        // recorded.
        CaldrithWorld w;
        const Lignes l = w.generique->lignesScore(c.b);
        SCOPED_TRACE(l[6].texte);
        EXPECT_EQ(rangs(l), c.attendu);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(w.clavier().getRang(i), (c.rangs >> i) & 1) << i;
    }
}

TEST(Results, OneDeathIsOneTime) {
    CaldrithWorld w;
    Bilan b = complet();
    b.morts = 1;
    EXPECT_EQ(w.generique->lignesScore(b)[2].texte, "Dead 1 time");
}

TEST(Results, TheSpeedRankEndsAtTwoHoursExactly) {
    // 2:00:00 still wins the rank and 2:00:01 does not.
    for (int s : {0, 1}) {
        CaldrithWorld w;
        w.generique->lignesScore({2, 0, s, 3, 0, 0, 0, false});
        EXPECT_EQ(w.clavier().getRang(2), s == 0) << s;
    }
}

TEST(Results, TheBestTimeIsKeptUnlessBeaten) {
    CaldrithWorld w;
    // Three hours is too slow for the speed rank, and nothing else is won, so only the time can
    // cause the file to be written.
    Bilan b = {3, 0, 0, 0, 0, 0, 0, false}; // no rank won
    w.generique->lignesScore(b);
    EXPECT_EQ(w.clavier().getTemps(), 10800);
    // With the file removed, any later write shows by its coming back.
    std::filesystem::remove("data/save/system.dat");
    w.generique->lignesScore(b); // an equal time is not written again
    b.heures = 4;
    w.generique->lignesScore(b); // nor a slower one
    EXPECT_FALSE(w.dir.exists("data/save/system.dat"));
    EXPECT_EQ(w.clavier().getTemps(), 10800);
    b.heures = 2;
    // 2:00:01 is 7201 seconds: it beats 10800 but still misses the speed rank, so the new file
    // comes from the time alone.
    b.secondes = 1;
    w.generique->lignesScore(b);
    EXPECT_EQ(w.clavier().getTemps(), 7201);
    EXPECT_TRUE(w.dir.exists("data/save/system.dat"));
}

TEST(Results, TheRecordsBestTime) {
    // 359999 seconds is 99:59:59, the most that two digits of hours can show; 360000 would be 100
    // hours and is held at the same text.
    const struct {
        int secondes;
        const char* texte;
    } cas[] = {{0, "00:00:00"}, {7199, "01:59:59"}, {359999, "99:59:59"}, {360000, "99:59:59"},
               {36000, "10:00:00"}};
    for (const auto& c : cas)
        EXPECT_EQ(Generique::meilleurTemps(c.secondes), c.texte) << c.secondes;
}

TEST(Results, ARankPageOutsideTheThreeDrawsNothing) {
    CaldrithWorld w;
    SDL_Surface* s = w.generique->getImage();
    w.generique->initRecord();
    const Uint32 avant = pixel(s, 160, 120);
    // Painted after the records screen is set up, so that the colour is still there unless a rank
    // page draws over it. The blue of 90 is the 0x5A expected below.
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 90));
    for (int i : {-1, 3, 7})
        w.generique->initRang(i);
    EXPECT_EQ(pixel(s, 160, 120), 0x00005Au);
    // A valid page does change the same pixel, which shows that the pixel can tell a drawn page
    // from none.
    w.generique->initRang(0);
    EXPECT_NE(pixel(s, 160, 120), 0x00005Au);
    (void)avant;
}

} // namespace

TEST(Results, TheDefeatedKindsNeverPassAllTheKinds) {
    CaldrithWorld w;
    // Kinds with and without a frame in the encyclopedia (17, 20, 36, 49, 51,
    // 52): a run that has beaten all 52 shows 46 of 46, and at most 100%.
    const struct {
        // The count is capped at 46 rather than skipping the kinds without a frame: beating 1 to
        // 45 includes 17, 20 and 36 and still counts 45.
        int battus, attendu;
    } cas[] = {{0, 0}, {45, 45}, {46, 46}, {47, 46}, {52, 46}};
    for (const auto& c : cas) {
        Joueur j(&w.jeu, 2);
        // Kinds are numbered from 1, so battus is also the last kind beaten.
        for (int k = 1; k <= c.battus; k++)
            j.setEnnemi(k);
        const Bilan b = Generique::bilan(j);
        EXPECT_EQ(b.ennemis, c.attendu) << c.battus;
        // Hearts and objects are already full here, so a count of enemies above 46 would push the
        // percentage over 100.
        Bilan plein = complet();
        plein.ennemis = b.ennemis;
        const Lignes l = w.generique->lignesScore(plein);
        EXPECT_EQ(l[5].texte, "Defeated all kinds of enemies: " + std::to_string(c.attendu) +
                                  " / 46")
            << c.battus;
        // "You completed the game with " is 28 characters long, so the number starts there, and
        // stoi stops at the percent sign.
        EXPECT_LE(std::stoi(l[6].texte.substr(28)), 100) << c.battus;
    }
}
