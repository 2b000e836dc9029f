#include "TextePages.h"

// The menus are laid out line by line, 47 letters each: the highlighted
// option in capitals between two "?".
namespace {

const PageTexte kPages[] = {
    // The save question.
    {199,
     "        Do you want to save your game?         "
     "                                               "
     "                    ? YES ?                    "
     "                      no                       ",
     0},
    {200,
     "        Do you want to save your game?         "
     "                                               "
     "                      yes                      "
     "                    ? NO ?                     ",
     0},
    // The menu of Escape.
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
    // The opening narration, in the intro's box of 39 letters by 3 lines.
    {218, "Long ago the kingdom of Valdoria lived in peace, under the light of the graal.",
     402},
    {402, "Then Morkan, master of the dark arts, opened a portal to the land of Murnheim.",
     403},
    {403, "Princess Seliane was taken through it, and the light of the graal began to fade.",
     404},
    {404, "Arlen, a young knight of Valdoria, swore to bring her back, whatever it costs.",
     405},
    {405, "Tonight he sets out for the portal...", 0},
    // The walk to the portal.
    {220, "The night is cold. Arlen walks alone to the old portal at the edge of the forest.",
     221},
    {221, "The stones hum as he comes near, and a voice calls him from the other side.", 222},
    {222, "Arlen takes a deep breath and steps into the light...", 0},
    {406, "Game saved.", 0},
    // The help hint of a new game.
    {408, "Welcome to Murnheim! Press F1 whenever you need to see the controls again.", 0},
};

} // namespace

Table<PageTexte> pagesTexte() {
    return tableOf(kPages);
}
