/*
 * Supplies fixed dialogue pages, each with its id, its words and the id that follows it. A menu
 * has one page for each option that can be highlighted, so moving the choice means showing another
 * id, as from 215 to 216. The story pages instead chain through their last field until a 0 ends
 * the run.
 */
#include "TextePages.h"

// The menus are laid out line by line, 47 letters each: the highlighted
// option in capitals between two "?".
namespace {

// The pieces of a menu page join into one string with no line breaks, four times 47 letters making
// 188, so the padding spaces alone keep the lines apart: one letter more or less shifts every line
// after it. The intro runs from 228 to 232, the night from 233 to 235.
const PageTexte kPages[] = {
    {215,
     "                Already tired?                 "
     "?                  CONTINUE                   ?"
     "                 Save and quit                 "
     "              Quit without saving              ",
     0},
    {216,
     "                Already tired?                 "
     "                   Continue                    "
     "?                SAVE AND QUIT                ?"
     "              Quit without saving              ",
     0},
    {217,
     "                Already tired?                 "
     "                   Continue                    "
     "                 Save and quit                 "
     "?             QUIT WITHOUT SAVING             ?",
     0},
    {225,
     "           Do you want to save now?            "
     "                                               "
     "                    ? YES ?                    "
     "                      no                       ",
     0},
    {226,
     "           Do you want to save now?            "
     "                                               "
     "                      yes                      "
     "                    ? NO ?                     ",
     0},
    {227, "Game saved.", 0},
    // The intro, in its box of 39 letters by 3 lines: one picture a text.
    {228, "Long ago, seven crystals kept the land of Valdoria safe from the shadow.", 229},
    {229, "One night the crystals were stolen, and the shadow crept over the land.", 230},
    {230, "The princess fled to the castle of Corrindel with the last of the light.", 231},
    {231, "Far away, in a quiet house at the edge of the woods, a boy named Arlen slept.", 232},
    {232, "He did not know yet that the princess was calling him...", 0},
    // The night: the princess's message.
    {233, "Arlen... Arlen... Can you hear me? I am the princess of Valdoria.", 234},
    {234, "The shadow is spreading. Find the seven crystals before it is too late.", 235},
    {235, "Wake up, Arlen... The land needs you...", 0},
    {236, "HELP: Press SELECT and UP to consult help.", 0},
};

} // namespace

// Ids jump from 217 to 225, so a row's position says nothing of its id.
Table<PageTexte> pagesTexte() {
    return tableOf(kPages);
}
