/*
 * Supplies fixed messages as constant rows: what a find says, what a sign reads, and ready-drawn
 * screens for titles and menus. Only pages 3 and 72 have several rows, chosen by how many heart
 * pieces or crystals are counted; the other ids have a single row with no condition. No row here
 * leads to another page, so whatever opens a page also decides what comes after it. The two
 * helpers name the counts that the conditions test, and lignesObjets hands the finished rows to
 * the rest of the program.
 */
#include "TexteTable.h"

// Finds, signposts, menus and dungeon titles. Menu and title lines are laid
// out 47 letters to a line.

namespace {

// Serves page 3 twice, as the condition of its first row and as the number printed by its second.
// The value 4 announces a completed heart, so the count must already have started over when the
// page is read. With 3 left, the first row fails and the second prints "Again 3 before having a
// new heart!!!".
constexpr Terme quartsRestants() {
    return v(Valeur::QuartsRestants);
}
// The count has to include the crystal just found before page 72 is read: at 5 the text says 2 are
// left, and at 6 it says one is lacking, which adds up to seven both times. Counting afterwards
// would make each of these messages one crystal late.
constexpr Terme cristaux() {
    return v(Valeur::Cristaux);
}

// On page 72 the rows for 1, 5, 6 and 7 crystals come before the general one, which serves 2, 3
// and 4, and also 1 when avancement() is not 0. In pages 3 and 72 the # stands in the part added
// by puis, and nombre fills it there. Title pages are two padded lines with ** between them; menu
// pages are four padded lines with no separator, so one space too few shifts all that follows.
// Each choice of a menu has its own page: 215, 216 and 217 differ only in which entry is marked
// and in capitals, as do 225 and 226.
const LigneTexte kLignes[] = {
    T(1, "You find a shield!!!*It guards you from the front while you walk."),
    T(2, "You find a sword!!!*Press Z to strike. Hold Z to gather strength, then let go "
         "for a spin attack."),
    T(3, "You find a piece of heart!!!")
        .quand(quartsRestants() == 4)
        .puis("Your heart count just increases!!!"),
    T(3, "You find a piece of heart!!!")
        .puis("Again # before having a new heart!!!")
        .nombre(quartsRestants()),
    // Signposts.
    T(11, "N: Valdoria Castle*S: Fennick Village*E: Valdoria Field"),
    T(12, "Forest Temple*Go in only with a brave heart."),
    T(13, "Fennick Village*N: Valdoria Field"),
    T(14, "N: Harrowpeak*W: Valdoria Forest*E: Lake Elunde"),
    T(15, "W: Fennick Village*E: Sandari Village"),
    T(16, "Valdoria Forest*Stray not from the path."),
    T(17, "S: Lake Elunde*E: Shellcrag"),
    T(18, "Lake Elunde*No swimming without flippers."),
    T(19, "N: Harrowpeak*S: Valdoria Field"),
    T(20, "Harrowpeak*Loose rocks. Climb at your own risk."),
    T(21, "Sandari Village*W: Valdoria Field"),
    T(22, "E: Shellcrag*W: Sandari Village"),
    T(23, "Desert Temple*Those who enter leave their footprints."),
    T(24, "Shellcrag*The sea beyond is closed to all."),
    T(25, "N: the graveyard*S: Sandari Village"),
    T(26, "Valdoria Castle*By order of the king: keep out."),
    T(43, "W: Valdoria Forest*E: Fennick Village"),
    T(44, "N: Lake Elunde*S: Valdoria Field"),
    T(45, "Here lies nobody. Yet."),
    T(46, "Harrowpeak summit*The wind up here has no manners."),
    T(50, "S: Sandari Village*N: Harrowpeak"),
    T(51, "Valdoria Field*E: Lake Elunde*W: Fennick Village"),
    T(52, "Desert map*You are here. So is the sand. Everywhere."),
    T(54, "Graveyard*Let the dead rest."),
    T(55, "Water Temple*Its halls lie under the water."),
    T(56, "Mountain Temple*The steps go up. And up."),
    T(57, "Dark Temple*Bring light: it is dark inside."),
    T(58, "Fire Temple*The stones are warm here."),
    T(61, "N: Shellcrag*S: Lake Elunde"),
    T(62, "E: Harrowpeak*W: Valdoria Castle"),
    T(63, "Fennick Village*Home sweet home."),
    T(64, "Sandari Village*Keep the sand out of the houses."),
    T(65, "Ice Temple*Mind your step: the floor is ice. It is also cold."),
    T(66, "N: Valdoria Castle*Only the brave go farther."),
    // Dungeon finds.
    T(67, "You find the map of the dungeon!!!*Press SELECT to look at it."),
    T(68, "You find the compass!!!*The boss and the chests show on the map now."),
    T(69, "You find the boss key!!!*It opens the great door of the dungeon."),
    T(70, "You find a small key!!!*It opens one locked door of this dungeon."),
    T(71, "You find the gloves!!!*Now you can lift heavy rocks with C."),
    // The crystal: how many are left.
    T(72, "You find a crystal!!!")
        .quand(cristaux() == 1)
        .quand(avancement() == 0)
        .puis("For what may it be used...?"),
    T(72, "You find a crystal!!!").quand(cristaux() == 5).puis("Only 2 left to find!!!"),
    T(72, "You find a crystal!!!").quand(cristaux() == 6).puis("You lack only one!!!"),
    T(72, "You find a crystal!!!")
        .quand(cristaux() == 7)
        .puis("That is all seven!!! Run to Valdoria Castle, the princess needs you!"),
    T(72, "You find a crystal!!!")
        .puis("There are # left to find!!!")
        .nombre(v(Valeur::CristauxRestants)),
    // Items.
    T(80, "You find the grapple!!!*Throw it at a post or a chest to be pulled to it."),
    T(81, "You find the lantern!!!*It lights your way and your torches. It uses magic."),
    T(82, "You find the flippers!!!*Now you can swim in deep water."),
    T(83, "You find the magic hammer!!!*It flattens pegs and stuns the hardest shells."),
    T(84, "You find the fire rod!!!*It throws fire. It uses magic."),
    T(85, "You find the ice rod!!!*It freezes what it hits. It uses magic."),
    T(86, "You find the Thornbrand!!!*The sword of legend is yours. Morkan will fear it."),
    T(98, "You find the book of Quillon!!!*Now you can read ancient Sorvani."),
    // Fairies and pendants.
    T(99, "I am the fairy of this spring. Take the pendant of Aska, you will need it."),
    T(100, "I am the fairy of this spring. Take the pendant of Solenn, you will need it."),
    T(101, "..."),
    T(102, "You obtain a pendant!!!*It makes your skin harder to hurt."),
    T(103, "I am the fairy of this spring. Let me double your magic, young hero."),
    T(104, "Your magic meter doubles!!!"),
    T(224, "I am the fairy of this spring. Take the pendant of Vireth, you will need it."),
    // Dungeon titles.
    T(206, "                   Level 1:                    **"
           "                 Forest Temple                 "),
    T(207, "                   Level 2:                    **"
           "                 Water Temple                  "),
    T(208, "                   Level 3:                    **"
           "                Mountain Temple                "),
    T(209, "                   Level 4:                    **"
           "                 Desert Temple                 "),
    T(210, "                   Level 5:                    **"
           "                  Dark Temple                  "),
    T(211, "                   Level 6:                    **"
           "                  Fire Temple                  "),
    T(212, "                   Level 7:                    **"
           "                  Ice Temple                   "),
    T(213, "                   Level ?:                    **"
           "                 Hidden Temple                 "),
    T(214, "                  Last Level:                  **"
           "                Valdoria Castle                "),
    // The menu of Escape and the save question.
    T(215, "                Already tired?                 "
           "?                  CONTINUE                   ?"
           "                 Save and quit                 "
           "              Quit without saving              "),
    T(216, "                Already tired?                 "
           "                   Continue                    "
           "?                SAVE AND QUIT                ?"
           "              Quit without saving              "),
    T(217, "                Already tired?                 "
           "                   Continue                    "
           "                 Save and quit                 "
           "?             QUIT WITHOUT SAVING             ?"),
    T(225, "           Do you want to save now?            "
           "                                               "
           "                    ? YES ?                    "
           "                      no                       "),
    T(226, "           Do you want to save now?            "
           "                                               "
           "                      yes                      "
           "                    ? NO ?                     "),
    T(227, "Game saved."),
    T(236, "HELP: Press SELECT and UP to consult help."),
};

} // namespace

// The three text sources each name their array kLignes; the unnamed namespace keeps those names
// apart, and only the functions differ in name. An id used here should stay unused in the other
// two tables, as it is now, since a page is known by its number alone.
Table<LigneTexte> lignesObjets() {
    return tableOf(kLignes);
}
