/*
 * Keeps the rows for finds, signs, menus, title cards and credits as constant data, which
 * lignesObjets hands to lignesTexte to be merged with the other parts. Signs and finds are mostly
 * one row per id, while menus and cards use tests to pick or redirect. A menu has one id per
 * position of the highlight, each holding the whole page again, so a change of wording must be
 * made in each copy. The potion menu reaches into the villagers' rows: 328 leads to the question
 * at 331, and 329 to 333, or to the refusal at 315 when objet(5) is 0.
 */
#include "TexteTable.h"

// What the hero finds, the signs he reads, the menus, the dungeons' title
// cards and the credits. A menu or a card is laid out line by line, 47
// letters to a line.

namespace {

// Shared by both rows of id 3, so the find opens with the same words whether or not it completes a
// heart. The rows then part on the pieces still needed: 4 means that a heart was just completed
// and a full set is needed again, so the increase is announced; with 3 left, the other row says
// "Again 3 before having a new heart!!!". The row testing for 4 must stay first, because the other
// has no test and would also fit.
const char* const kPageCoeur = "You find a piece of heart!!!";

// Song menus are chosen in steps: with songs 0 and 2 learnt, 16 goes to 17 and then 30; with all
// three, 16, 17, 19, 22. In 17, song 1 is tested before song 2, or 30 would leave out the Hollow
// Chant. Cards and framed menus are padded with spaces: "Level 1 :" has 9 letters, so 19 spaces go
// on each side to make 47, and one space lost shifts every line after it. The priced potion lines
// have 46, which a two-digit price brings to 47. An accent written as \xe8 is one byte; a hex
// digit right after it would join the escape.
const LigneTexte kLignes[] = {
    T(3, kPageCoeur)
        .quand(v(Valeur::QuartsRestants) == 4)
        .puis("Your heart count just increases!!!"),
    T(3, kPageCoeur).puis("Again # before having a new heart!!!").nombre(v(Valeur::QuartsRestants)),
    T(5, "This cave holds a sealed portal.**No entry!"),
    T(6, "Greave Temple**Courage opens every door."),
    T(7, "You find the running boots!!!*Hold Shift to run."),
    // Signposts.
    T(8, "N : Maelis Village*E : Greave Temple"),
    T(9, "N : Greave Temple*S : Maelis Village"),
    T(10, "W : Maelis Village*E : Bremel City"),
    T(11, "N : Maelis Mine*S : Maelis Village"),
    T(12, "W : Bremel City*E : Pellam Temple"),
    T(13, "N : Pellam Temple*S : Bremel City"),
    T(14, "House of the Friends of Men**Monsters are not welcome here!"),
    T(15, "E : Bremel City*W : Maelis Village"),
    // Playing a song: the menus of the songs learnt.
    T(16).quand(melodie(0) != 0).vers(17),
    T(16).quand(melodie(1) != 0).vers(26),
    T(16).quand(melodie(2) != 0).vers(28),
    T(16, "You still didn't learn any song."),
    T(17).quand(melodie(1) != 0).vers(19),
    T(17).quand(melodie(2) != 0).vers(30),
    T(17, "- SKYWARD AIR*- Do not play"),
    T(18, "- Skyward Air*- DO NOT PLAY"),
    T(19).quand(melodie(2) != 0).vers(22),
    T(19, "- SKYWARD AIR*- Hollow Chant*- Do not play"),
    T(20, "- Skyward Air*- HOLLOW CHANT*- Do not play"),
    T(21, "- Skyward Air*- Hollow Chant*- DO NOT PLAY"),
    T(22, "- SKYWARD AIR*- Hollow Chant*- Mask Requiem*- Do not play"),
    T(23, "- Skyward Air*- HOLLOW CHANT*- Mask Requiem*- Do not play"),
    T(24, "- Skyward Air*- Hollow Chant*- MASK REQUIEM*- Do not play"),
    T(25, "- Skyward Air*- Hollow Chant*- Mask Requiem*- DO NOT PLAY"),
    T(26).quand(melodie(2) != 0).vers(33),
    T(26, "- HOLLOW CHANT*- Do not play"),
    T(27, "- Hollow Chant*- DO NOT PLAY"),
    T(28, "- MASK REQUIEM*- Do not play"),
    T(29, "- Mask Requiem*- DO NOT PLAY"),
    T(30, "- SKYWARD AIR*- Mask Requiem*- Do not play"),
    T(31, "- Skyward Air*- MASK REQUIEM*- Do not play"),
    T(32, "- Skyward Air*- Mask Requiem*- DO NOT PLAY"),
    T(33, "- HOLLOW CHANT*- Mask Requiem*- Do not play"),
    T(34, "- Hollow Chant*- MASK REQUIEM*- Do not play"),
    T(35, "- Hollow Chant*- Mask Requiem*- DO NOT PLAY"),
    T(36, "N : Cindra Temple*S : Bremel City"),
    T(37, "W : Reskar Village*E : Cindra Temple"),
    T(38, "Maelis Mine**Miners only!"),
    T(39, "N : Reskar Village*S : Lake Marrowind"),
    T(46, "You find an empty bottle!!!*It can hold a potion."),
    T(57, "W : Lake Marrowind*E : Reskar Village"),
    T(58, "N : Marrowind Temple*S : Bremel City"),
    T(59, "Pellam Temple**The wise look before they leap."),
    T(60, "N : Wennel Village*S : Lake Marrowind"),
    T(61, "W : the desert*E : Wennel Village"),
    T(62, "Oasis**Drink, traveller, the desert is long."),
    T(63, "Fairy cave"),
    T(64, "Aska Temple**Under the sand, the sun sleeps."),
    T(65, "???"),
    T(66, "Marrowind Temple**The lake keeps what it takes."),
    T(67, "N : Aska Temple*S : the oasis"),
    T(68, "W : the oasis*E : Wennel Village"),
    T(69, "N : the snowfields*S : Wennel Village"),
    T(70, "N : Solenn Temple*S : the snowfields"),
    T(71, "O : Wennel Village*E : the snowfields"),
    T(72, "N : the flat mountain*S : Bremel City"),
    T(73, "W : the flat mountain*E : Vireth Temple"),
    T(74, "N : Vireth Temple*S : the swamp"),
    T(86, "W : the swamp*E : Dulvath Temple"),
    T(87, "Haunted House**Keep out, if you value your life!"),
    T(88, "N : the haunted house*S : Maelis Village"),
    T(89, "Vireth Temple**Two guards, one heart."),
    T(90, "N : the colosseum*S : Reskar Village"),
    T(91, "W : Seliane Temple*E : the colosseum"),
    T(92, "Seliane Temple**Light waits at the end of the night."),
    T(93, "N : Seliane Temple*S : Maelis Village"),
    T(95, "E : the potions hut*W : Bremel City"),
    T(96, "N : Dulvath Temple*S : the swamp"),
    T(97, "W : the graveyard*E : Dulvath Temple"),
    T(98, "N : the fairy cave*S : Wennel Village"),
    T(99, "Potions hut"),
    T(100, "N : Destiny Tower*S : Bremel City"),
    T(101, "W : Maelis Mine*E : the haunted house"),
    T(102, "Reskar Village**Monsters live here in peace."),
    T(104, "N : Lake Marrowind*S : Pellam Temple"),
    T(105, "Monsters' Colosseum**Fight, win, and be rewarded!"),
    T(111, "W : Aska Temple*E : the oasis"),
    T(112, "Dulvath Temple**Let the dead rest."),
    T(114, "N : the snowfields*S : the desert"),
    T(115, "Wennel Village"),
    T(120, "Solenn Temple**Only a cold heart keeps its way."),
    T(121, "Only a friend of good and of evil alike may go this way."),
    T(122, "N : Solenn Temple*S : the desert"),
    T(123, "Cindra Temple**Fire answers fire."),
    T(124, "W : Cindra Temple*E : Destiny Tower"),
    T(126, "Destiny Tower**The end of your journey lies above."),
    // Found in a chest or given.
    T(131, "You find a sword!!!*Press Z to strike, hold Z to charge a spin attack."),
    T(132, "You find the dungeon map!!!*Press P to see it."),
    T(133, "You find the compass!!!*The chests and the boss now show on the map."),
    T(134, "You find the boss key!!!*It opens the door of the master of this place."),
    T(135, "You find a small key!!!*It opens one locked door of this dungeon."),
    T(136, "You find a new heart!!!*Your life grows by one heart."),
    T(137, "You find a graal!!!*Its holy light shines in your hands."),
    T(146, "You find a bomb bag!!!*Select the bombs in the menu, then press X to lay one."),
    T(147, "You find the gloves!!!*Press C to lift heavy stones."),
    T(151, "You find the bow!!!*Select it in the menu, then press X to shoot."),
    T(156, "You find the hammer!!!*Select it in the menu, then press X to strike."),
    T(157, "You find the grapple!!!*Press X to pull yourself over gaps."),
    T(165, "You find the flippers!!!*Now you can swim in deep water."),
    T(166, "You find a coat of mail!!!*Your defense increases."),
    T(167, "You find a better coat of mail!!!*Your defense increases again."),
    T(175, "You find the fire rod!!!*Press X to throw flames."),
    T(179, "You find the ice rod!!!*Press X to throw ice."),
    T(180, "You find a new shield!!!*It stops even stronger shots."),
    T(191, "                                               "
           "           The world of the dead"),
    T(194, "You find the great bow!!!*Its arrows fly with a holy power."),
    T(195, "You find the Aethercrown!!!"),
    // Title cards of the dungeons, opened as zone + 186.
    T(201, "                   Level 1 :                   "
           "                                               "
           "                 Greave Temple"),
    T(202, "                   Level 2 :                   "
           "                                               "
           "                  Maelis Mine"),
    T(203, "                   Level 3 :                   "
           "                                               "
           "                 Pellam Temple"),
    T(204, "                   Level 4 :                   "
           "                                               "
           "                Haunted Mansion")
        .quand(v(Valeur::Epee) < 2),
    T(204, "                   Level 9 :                   "
           "                                               "
           "                Haunted Mansion"),
    T(205, "                   Level 5 :                   "
           "                                               "
           "                 Cindra Temple"),
    T(206, "                   Level 6 :                   "
           "                                               "
           "              Monsters' Colosseum"),
    T(207, "                   Level 7 :                   "
           "                                               "
           "               Marrowind Temple"),
    T(208, "                  Level 12 :                   "
           "                                               "
           "                Seliane Temple"),
    T(209, "                   Level 8 :                   "
           "                                               "
           "                  Aska Temple"),
    T(210, "                  Level 10 :                   "
           "                                               "
           "                 Solenn Temple"),
    T(211, "                  Level 11 :                   "
           "                                               "
           "                 Vireth Temple"),
    T(212, "                  Level 13 :                   "
           "                                               "
           "                Dulvath Temple")
        .quand(v(Valeur::X) < 4481),
    T(212).vers(191),
    T(213, "                Secret level :                 "
           "                                               "
           "                 Secret Temple"),
    T(214, "                 Last level :                  "
           "                                               "
           "                 Destiny Tower"),
    // The save question and the menu of Escape.
    T(199, "        Do you want to save your game?         "
           "                                               "
           "                    ? YES ?                    "
           "                      no                       "),
    T(200, "        Do you want to save your game?         "
           "                                               "
           "                      yes                      "
           "                    ? NO ?                     "),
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
    T(225, "You find a shield!!!*Face a shot to stop it."),
    T(229, "You find a flute!!!*Select it in the menu, then press X to play a song."),
    T(230, "You find the lantern!!!*Press X to light torches. It uses magic."),
    T(231, "You find a strange mask!!!*A dark power sleeps inside..."),
    T(240, "You find the golden gloves!!!*Now you can lift the heaviest stones."),
    T(260, "You find Thornbrand, the legendary sword!!!*Its blade drives evil away."),
    // The potion menu: every option framed, the one highlighted in capitals.
    T(328, "           What do you want to buy?            "
           "          ? RED POTION - # RUBIES ?           "
           "         ? green potion - & rubies ?          "
           "                  ? nothing ?                  ")
        .nombre(prix(331), prix(333))
        .suivant(331),
    T(329, "           What do you want to buy?            "
           "          ? red potion - # rubies ?           "
           "         ? GREEN POTION - & RUBIES ?          "
           "                  ? nothing ?                  ")
        .nombre(prix(331), prix(333))
        .quand(objet(5) == 0)
        .suivant(315),
    T(329).nombre(prix(331), prix(333)).suivant(333),
    T(330, "           What do you want to buy?            "
           "          ? red potion - # rubies ?           "
           "         ? green potion - & rubies ?          "
           "                  ? NOTHING ?                  ")
        .nombre(prix(331), prix(333)),
    T(335, "You get a red potion!!!*Drink it to fill your life."),
    T(336, "You get a green potion!!!*Drink it to fill your magic."),
    T(337, "You get a blue potion!!!*Drink it to fill your life and your magic."),
    // The credits: a role, and under it a name.
    T(396, "                  Programming                  "
           "                                               "
           "                Aur\xe8le Vantier"),
    T(397, "                   Pictures                    "
           "                                               "
           "                 Ma\xeblle Drouin"),
    T(398, "               Maps and puzzles                "
           "                                               "
           "                J\xe9r\xf4me Castaing"),
    T(399, "               Music and sounds                "
           "                                               "
           "                 No\xe9 Berthelin"),
    T(400, "                Special thanks                 "
           "                                               "
           "                  In\xe8s Royal"),
    T(401, "You get the map of Murnheim!!!*Press P outdoors to see it."),
    T(406, "Game saved."),
};

} // namespace

// Gives the object part to lignesTexte, which reads it once, when its static table is first built.
// The ids go from 3 to 406 but not strictly upwards: the save question, 199 and 200, stands after
// card 214, next to the Escape menu it belongs with. It is the merged table that is in id order,
// so this list must not be searched as if it were sorted. Card ids are tied to their zone by the +
// 186 rule, so 201 is for zone 15 and 214 for zone 28; renumbering a card would open the wrong
// one, whatever level number it shows.
Table<LigneTexte> lignesObjets() {
    // The array lasts as long as the program, so a table that points into it stays valid after the
    // return. Row order inside an id must survive the merge, since several ids end in a row
    // without a test: 204 shows level 4 while Epee is below 2 and level 9 otherwise, and 212 shows
    // the Dulvath card while X is below 4481, then goes to 191. With the untested row first, the
    // other would not be reached.
    return tableOf(kLignes);
}
