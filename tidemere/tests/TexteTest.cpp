/*
 * Checks how a text box lays out, types and pages its words, using the box obtained from a Jeu. A
 * page is one string without line breaks, its rows padded with spaces, so in the usual 304 by 80
 * box index 47 is the start of the second row. Typing tests advance the fake clock by hand and
 * then call draw, which reveals letters, while suite completes a page or turns it. Sounds are
 * observed through the Audio object's request count and last number, so a test compares counts
 * before and after a call. The final test runs the box with no Audio at all.
 */
#include "Texte.h"
#include "Audio.h"
#include "FakeClock.h"
#include "Jeu.h"
#include "TempDataDir.h"
#include "TestSurface.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Declaration order matters: jeu takes the address of audio and box refers to an object reached
// through jeu, so each must be built after what it uses. GoogleTest creates a new fixture per
// test, so page state does not carry over from one to the next.
class TexteBox : public testing::Test {
  protected:
    TempDataDir dir;
    Audio audio;
    Jeu jeu{&audio};
    Texte& box = *jeu.getTexte();

    // Lays out words as the text table would leave them in a box of w by h.
    std::string layout(const std::string& words, int w = 304, int h = 80) {
        // setTexte fixes the grid with the typewriter off. The words must be stored after changeId
        // and before decoupeText, which cuts the stored string in place: the first page stays
        // there and any overflow goes to getSuiteTexte.
        box.setTexte(1, 8, 152, w, h, true, false, 30);
        box.changeId(2000); // outside the table: clears the second page only
        const_cast<std::string&>(box.getTexteAffiche()) = words;
        box.decoupeText();
        return box.getTexteAffiche();
    }
};

std::string letters(int n, char c = 'a') {
    return std::string(n, c);
}

TEST_F(TexteBox, GridOfTheBoxesInUse) {
    // The expected grids agree with (w - 22) / 6 columns and (h - 16) / 16 rows: 304 by 80 gives
    // 282 / 6 = 47 and 64 / 16 = 4.
    struct Case {
        int w, h, c, r;
    } cases[] = {{304, 80, 47, 4}, {256, 64, 39, 3}, {322, 240, 50, 14}};
    for (const Case& c : cases) {
        box.setTexte(1, 0, 0, c.w, c.h, false, false, 30);
        EXPECT_EQ(box.colonnes(), c.c);
        EXPECT_EQ(box.lignes(), c.r);
    }
}

TEST_F(TexteBox, PageHolds188AndThe189thGoesOn) {
    std::string line = letters(47);
    // Four full rows make 4 * 47 = 188 characters. The three separating spaces fall on row ends
    // and are dropped, so they take no room on the page.
    std::string full = line + " " + line + " " + line + " " + line;
    EXPECT_EQ(layout(full), line + line + line + line);
    EXPECT_EQ(box.getSuiteTexte(), "");
    EXPECT_FALSE(box.hasNext());

    EXPECT_EQ(layout(full + " b"), line + line + line + line);
    EXPECT_EQ(box.getSuiteTexte(), "b");
}

TEST_F(TexteBox, StarsBreakLines) {
    // A star pads the current row to 47 columns: 5 letters and 42 spaces here. Of two stars in a
    // row, the second adds a whole blank row of 47.
    EXPECT_EQ(layout("Hello*world"), "Hello" + std::string(42, ' ') + "world");
    EXPECT_EQ(layout("*first"), std::string(47, ' ') + "first");
    EXPECT_EQ(layout("one**two"), "one" + std::string(44 + 47, ' ') + "two");
    EXPECT_EQ(layout("a* b"), "a" + std::string(46, ' ') + "b"); // no line starts with a space
    EXPECT_EQ(layout("end "), "end ");
}

TEST_F(TexteBox, LongWordWrapsAndAHugeWordSplits) {
    // 39 letters, a space and 10 letters need 50 columns, so the second word moves down whole and
    // 8 spaces fill the first row.
    std::string t = layout(letters(39, 'x') + " " + letters(10));
    EXPECT_EQ(t, letters(39, 'x') + std::string(8, ' ') + letters(10));

    // A word longer than a row is cut with a hyphen on both sides of the break: 46 letters and a
    // hyphen fill row one, then a hyphen and the other 14 letters follow.
    t = layout(letters(60));
    EXPECT_EQ(t, letters(46) + "--" + letters(14));
    EXPECT_EQ(t.substr(46, 1), "-");
    EXPECT_EQ(t.substr(47, 1), "-");

    t = layout("ab " + letters(60)); // splits at the end of the line it starts on
    EXPECT_EQ(t.substr(0, 47), "ab " + letters(43) + "-");
    EXPECT_EQ(t.substr(47), "-" + letters(17));
}

TEST_F(TexteBox, BoxTooSmallForALetterDoesNotHang) {
    // The narrow widths leave no column or just one, and a height of 8 leaves no row. The main
    // check is that setTexte, draw and suite return at all.
    for (int w : {0, 10, 22, 28}) {
        box.setTexte(1, 0, 0, w, 8, true, true, 30);
        EXPECT_FALSE(box.getTexteAffiche().empty());
        auto screen = makeScreen();
        box.draw(screen.get());
        box.suite();
    }
    box.setTexte(1, 0, 0, 28, 40, true, false, 30); // one letter per line
    EXPECT_EQ(box.colonnes(), 1);
    EXPECT_GT(box.getTexteAffiche().size(), 0u);
}

TEST_F(TexteBox, OneLetterEvery30msOneBlipEachAndNoneForSpaces) {
    auto screen = makeScreen();
    box.setTexte(421, 8, 152, 304, 80, true, true, 30); // ends with spaces
    const std::string page = box.getTexteAffiche();
    ASSERT_EQ(page.back(), ' ');
    int letters = 0;
    for (char c : page)
        letters += c != ' ';

    // More than 30 ms must have passed since the last letter.
    fakeClock().advance(30);
    // Exactly 30 ms is not enough, as the comparison is strict. The next millisecond reveals 17
    // leading spaces and the first letter together, hence 18.
    box.draw(screen.get());
    EXPECT_EQ(box.getAffiches(), 0);
    fakeClock().advance(1);
    box.draw(screen.get());
    EXPECT_EQ(box.getAffiches(), 18); // the spaces before the first letter come with it
    // Setting the same text again restarts the typing from zero, so the loop below counts the
    // whole page.
    box.setTexte(421, 8, 152, 304, 80, true, true, 30);

    int frames = 0, steps = 0, blips = 0;
    // The frame limit ends the loop if typing ever stalls; the totals after it would then fail.
    while (!box.isFinished() && frames < 2000) {
        fakeClock().advance(20);
        frames++;
        int before = box.getAffiches();
        int sounds = audio.getNbSonsDemandes();
        box.draw(screen.get());
        int after = box.getAffiches();
        int played = audio.getNbSonsDemandes() - sounds;
        if (after == before) {
            EXPECT_EQ(played, 0) << frames;
            continue;
        }
        steps++;
        // One 20 ms frame is below the 30 ms threshold and two make 40 ms, so letters can appear
        // on even frames only.
        EXPECT_EQ(frames % 2, 0) << "a step every 40 ms with 20 ms frames";
        for (int k = before; k < after - 1; k++)
            EXPECT_EQ(page[k], ' ') << "only spaces before the letter";
        bool letter = page[after - 1] != ' ';
        EXPECT_EQ(played, letter ? 1 : 0) << frames;
        if (letter) {
            EXPECT_EQ(audio.getDernierSon(), 0);
        }
        blips += played;
    }
    EXPECT_EQ(blips, letters);
    EXPECT_EQ(steps, letters + 1); // the trailing spaces come alone, silently
    EXPECT_EQ(frames, 2 * steps);
}

TEST_F(TexteBox, ReturnCompletesThenPagesThenEnds) {
    // On a page still typing, suite only completes it; on a finished page it moves on, to the
    // overflow, then the second page, then the follow-up id. Sound 17 marks a turn and 18 the
    // close.
    box.setTexte(1364, 32, 158, 256, 64, false, true, 30); // overflow, then a fixed second page
    ASSERT_TRUE(box.hasNext());
    EXPECT_FALSE(box.isFinished());
    int sounds = audio.getNbSonsDemandes();
    EXPECT_TRUE(box.suite()); // typing page shown whole, silently
    EXPECT_TRUE(box.isFinished());
    EXPECT_EQ(audio.getNbSonsDemandes(), sounds);

    EXPECT_TRUE(box.suite()); // overflow page starts typing
    EXPECT_EQ(audio.getDernierSon(), 17);
    EXPECT_EQ(box.getAffiches(), 0);
    EXPECT_EQ(box.getId(), 1364);
    // Each pass starts on a typing page, so it needs two calls: one to complete the page and one
    // to turn it.
    while (box.getId() == 1364) {
        box.suite();
        ASSERT_TRUE(box.isFinished());
        ASSERT_TRUE(box.suite());
        EXPECT_EQ(audio.getDernierSon(), 17);
    }
    EXPECT_EQ(box.getId(), 1365); // the follow-up id after the pages
    box.suite();
    EXPECT_FALSE(box.hasNext());
    sounds = audio.getNbSonsDemandes();
    EXPECT_FALSE(box.suite()); // last page: the outcome closes the dialogue
    EXPECT_EQ(audio.getDernierSon(), 18);
    EXPECT_EQ(audio.getNbSonsDemandes(), sounds + 1);
}

TEST_F(TexteBox, FixedSecondPageAndFollowUpId) {
    box.setTexte(23, 8, 152, 304, 80, true, false, 30);
    EXPECT_EQ(box.getTexteAffiche(), "You caught a pondreel!");
    EXPECT_TRUE(box.isFinished());
    EXPECT_TRUE(box.suite());
    EXPECT_EQ(audio.getDernierSon(), 17);
    EXPECT_EQ(box.getTexteAffiche(), "It had no effect...");
    EXPECT_TRUE(box.isFinished()); // typewriter off: whole page at once
    EXPECT_FALSE(box.suite());
    EXPECT_EQ(audio.getDernierSon(), 18);

    box.setTexte(1361, 32, 158, 256, 64, false, false, 30);
    EXPECT_EQ(box.getIdSuiv(), 1362);
    // With the typewriter off every page is complete at once, so a single suite call per pass is
    // enough to move on.
    while (box.getId() == 1361)
        box.suite();
    EXPECT_EQ(box.getId(), 1362);
}

TEST_F(TexteBox, ChangeIdKeepsTheLettersShown) {
    box.setTexte(421, 8, 152, 304, 80, true, true, 30);
    box.suite();
    ASSERT_TRUE(box.isFinished());
    // changeId swaps the words but keeps the count of revealed letters, whereas setTexte starts it
    // again.
    box.changeId(422);
    EXPECT_EQ(box.getId(), 422);
    EXPECT_TRUE(box.isFinished());
    int sounds = audio.getNbSonsDemandes();
    auto screen = makeScreen();
    fakeClock().advance(100);
    box.draw(screen.get());
    EXPECT_EQ(audio.getNbSonsDemandes(), sounds); // no typing blips
    EXPECT_NE(box.getTexteAffiche().find("SAVE AND QUIT"), std::string::npos);

    box.setTexte(421, 8, 152, 304, 80, true, true, 30);
    fakeClock().advance(31);
    box.draw(screen.get());
    int shown = box.getAffiches();
    ASSERT_GT(shown, 0);
    box.changeId(1367);
    EXPECT_EQ(box.getAffiches(), shown); // typing goes on where it was

    box.setTexte(421, 8, 152, 304, 80, true, false, 30);
    box.changeId(1367); // a shorter page: lowered to its length
    EXPECT_EQ(box.getAffiches(), (int)box.getTexteAffiche().size());
    EXPECT_TRUE(box.isFinished());
}

TEST_F(TexteBox, IdZeroAndUnknownIdsChangeNothing) {
    box.setTexte(1, 8, 152, 304, 80, true, false, 30);
    std::string page = box.getTexteAffiche();
    // Id 0 is passed with a different box and typewriter setting, yet the current id and page must
    // survive.
    box.setTexte(0, 0, 0, 10, 10, false, true, 40);
    EXPECT_EQ(box.getId(), 1);
    EXPECT_EQ(box.getTexteAffiche(), page);
    box.changeId(1379);
    EXPECT_EQ(box.getTexteAffiche(), page);
}

TEST_F(TexteBox, TheEscapeMenuFillsFourLines) {
    box.setTexte(421, 8, 152, 304, 80, true, false, 30);
    const std::string& t = box.getTexteAffiche();
    // Offsets are row * 47 + column: the title starts at column 17 of the first row, and CONTINUE
    // at column 20 of the second.
    EXPECT_EQ(t.substr(17, 14), "Already tired?");
    EXPECT_EQ(t.substr(47 + 2, 1), "?");
    EXPECT_EQ(t.substr(47 + 20, 8), "CONTINUE");
    EXPECT_EQ(t.substr(47 + 45, 1), "?");
    EXPECT_TRUE(box.getSuiteTexte().empty());
}

TEST_F(TexteBox, LettersComeFromTheFontSheet) {
    auto screen = makeScreen();
    // The background gets a distinctive colour so that any opaque pixel drawn over it would show
    // up in the check.
    fillSurface(screen.get(), {1, 2, 3});
    box.affiche(screen.get(), "A b", 10, 10);
    // The blank font of a missing sheet draws its colour key, which is transparent.
    EXPECT_EQ(pixelAt(screen.get(), 12, 12), (Rgb{1, 2, 3}));
}

} // namespace

// A game built without sound (the tools, the fuzzers) still types a text and
// turns its pages.
TEST(TexteSansSon, TypesAndTurnsPagesSilently) {
    TempDataDir dir;
    Jeu jeu(nullptr);
    Texte& box = *jeu.getTexte();
    box.setTexte(1, 8, 152, 304, 80, true, true, 30);
    // Each 31 ms step passes the 30 ms threshold, so every draw can reveal a letter. The limit of
    // 400 is well above the 188 characters a page of this size holds.
    for (int i = 0; i < 400 && !box.isFinished(); i++) {
        fakeClock().advance(31);
        // The temporary surface lives until the end of the full statement, so it outlasts the draw
        // call.
        box.draw(makeScreen().get());
    }
    EXPECT_TRUE(box.isFinished());
    // Nothing is asserted on this call: it has to return normally although no Audio exists to play
    // the sound.
    box.suite();
}
