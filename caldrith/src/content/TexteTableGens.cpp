/*
 * Holds spoken pages as rows of constant data and hands them out as one table; nothing here runs a
 * conversation. A row gives a page id and, as needed, a text, conditions, a number for the # and
 * links to other pages. A row with vers has no text and sends the reader to another page, while
 * suivant names the page that comes after. Rows that share an id stand together, conditioned ones
 * ahead of the plain one, so their order is part of their meaning: a plain row moved to the front
 * would shadow the cases behind it.
 */
#include "TexteTable.h"

// What the people of Valdoria say: villagers, sellers and their games. A
// question's YES row tests the purse against the price its page names.

namespace {

// Builds a term that names the value to read, not the value itself, so it can sit in a constant
// table. The index ties a bottle to its seller: 0 to zone 8, 1 to zone 5, 2 to zone 6. In zone 5 a
// nonzero bottle 1 turns page 27 into 32, whatever bottles 0 and 2 hold.
constexpr Terme bouteille(int b) {
    return v(Valeur::Bouteille, b);
}
// Unlike bouteille(b), this does not depend on a seller. Zero turns each potion question into its
// own refusal: 106 into 105, 161 into 163, 176 into 175. Those rows stand ahead of the purse test,
// so a hero with neither an empty bottle nor enough rubies hears about the bottle first.
constexpr Terme bouteilleVide() {
    return v(Valeur::BouteilleVide);
}
// Compared with the same numbers that objet takes: page 165 wants objet(8) at 1 with 8 current, or
// objet(0) at 2 with 0 current. Both halves must name the same item, or the blacksmith would offer
// work on something other than what he is shown.
constexpr Terme courant() {
    return v(Valeur::ObjetCourant);
}

// A sale repeats one id throughout: on page 106, prix(106) fills the #, manque(106) tests the
// purse, and the NO page 107 quotes prix(106) as well. Changing one of them alone would show one
// price and test another. When manque(106) is above 0, YES leads to 29; otherwise the next row
// leads to 108. Page 124 leads to 29 with no purse test, while 126 can reach 129, and 132 quotes
// the price of 126. Page 165 tries the sword first; a bow at 2, current, with 6 crystals gets the
// plain request, since that row needs exactly 7.
const LigneTexte kLignes[] = {
    // The bottle sellers of zones 8, 5 and 6: one bottle each.
    T(27).quand(zone() == 8).quand(bouteille(0) != 0).vers(32),
    T(27).quand(zone() == 5).quand(bouteille(1) != 0).vers(32),
    T(27).quand(zone() == 6).quand(bouteille(2) != 0).vers(32),
    T(27, "An empty bottle for # rubies? You can keep a potion in it.")
        .oui()
        .nombre(prix(27))
        .quand(manque(27) > 0)
        .suivant(29),
    T(27).oui().nombre(prix(27)).suivant(30),
    T(28).non().nombre(prix(27)).suivant(31),
    T(29, "Sorry, you don't have enough rubies"),
    T(30, "Thank you! Here is your bottle."),
    T(31, "Too bad. Come back if you change your mind."),
    T(32, "Sorry, I have no more bottles to sell."),
    T(33, "You get an empty bottle!!!*Fill it with a potion at a potion shop."),
    // The spirit village and its old language.
    T(35, "The people over there speak ancient Sorvani. Without the book of Quillon, "
          "nobody can understand a word they say."),
    T(36, "Ghu'ra vohl... shen tik'ma ol vereth, ka sul neb'ri?"),
    T(37, "Nobody crosses the graveyard without the leave of our chief."),
    T(38, "Our chief gave you leave? Then go, and may the spirits keep you."),
    T(39, "The graveyard is open to you. Do not wake the dead."),
    T(40, "You can understand us? You must have read the book of Quillon."),
    T(41, "Our village was here long before the castle of Valdoria."),
    T(42, "The spirits of the graveyard grow restless since Morkan came."),
    // The villagers of zones 8 and 5.
    T(47, "My hens keep running away. If you catch one, bring it back!"),
    T(48, "Don't hit the hens, young man. They hold a grudge."),
    T(49, "The arms dealer has a fine bow, but he asks far too much for it."),
    T(59, "Sandari is hot by day and cold by night. Nobody likes it but us."),
    T(60, "They say a fairy lives in a cave not far from here."),
    // The potion sellers: a potion goes into an empty bottle.
    T(105, "Come back with an empty bottle and I'll sell you a red potion."),
    T(106).quand(bouteilleVide() == 0).vers(105),
    T(106, "A red potion for # rubies? It fills up your life.")
        .oui()
        .nombre(prix(106))
        .quand(manque(106) > 0)
        .suivant(29),
    T(106).oui().nombre(prix(106)).suivant(108),
    T(107).non().nombre(prix(106)),
    T(108, "Thank you! Here is your potion."),
    T(109, "You get a red potion!!!*Drink it to fill up your life."),
    T(110, "You get a green potion!!!*Drink it to fill up your magic."),
    T(111, "You get a blue potion!!!*Drink it to fill up your life and your magic."),
    T(160, "You don't need to drink this now."),
    T(163, "Come back with an empty bottle and I'll sell you a green potion."),
    T(161).quand(bouteilleVide() == 0).vers(163),
    T(161, "A green potion for # rubies? It fills up your magic.")
        .oui()
        .nombre(prix(161))
        .quand(manque(161) > 0)
        .suivant(29),
    T(161).oui().nombre(prix(161)).suivant(108),
    T(162).non().nombre(prix(161)),
    T(175, "Come back with an empty bottle and I'll sell you a blue potion."),
    T(176).quand(bouteilleVide() == 0).vers(175),
    T(176, "A blue potion for # rubies? It fills up your life and your magic.")
        .oui()
        .nombre(prix(176))
        .quand(manque(176) > 0)
        .suivant(29),
    T(176).oui().nombre(prix(176)).suivant(108),
    T(177).non().nombre(prix(176)),
    // The inn.
    T(112, "Sorry, kid, I only serve grown-ups here."),
    T(113, "Hic! The princess... hic! ...went to the castle and never came back..."),
    // The shop: the price stands on the shelf under each good.
    T(114).quand(v(Valeur::VieManque) == 0).vers(128),
    T(114, "A heart for # rubies?").oui().nombre(prix(114)).quand(manque(114) > 0).suivant(29),
    T(114).oui().nombre(prix(114)).suivant(129),
    T(115).non().nombre(prix(114)),
    T(116).quand(v(Valeur::MagieManque) == 0).vers(128),
    T(116).quand(objet(5) == 0).vers(128),
    T(116, "A little magic for # rubies?")
        .oui()
        .nombre(prix(116))
        .quand(manque(116) > 0)
        .suivant(29),
    T(116).oui().nombre(prix(116)).suivant(129),
    T(117).non().nombre(prix(116)),
    T(118).quand(v(Valeur::MagieManque) == 0).vers(128),
    T(118).quand(objet(5) == 0).vers(128),
    T(118, "More magic for # rubies?").oui().nombre(prix(118)).quand(manque(118) > 0).suivant(29),
    T(118).oui().nombre(prix(118)).suivant(129),
    T(119).non().nombre(prix(118)),
    T(120).quand(v(Valeur::FlechesManque) == 0).vers(128),
    T(120).quand(objet(0) == 0).vers(128),
    T(120, "5 arrows for # rubies?").oui().nombre(prix(120)).quand(manque(120) > 0).suivant(29),
    T(120).oui().nombre(prix(120)).suivant(129),
    T(121).non().nombre(prix(120)),
    T(122).quand(v(Valeur::BombesManque) == 0).vers(128),
    T(122).quand(objet(2) == 0).vers(128),
    T(122, "A bomb for # rubies?").oui().nombre(prix(122)).quand(manque(122) > 0).suivant(29),
    T(122).oui().nombre(prix(122)).suivant(129),
    T(123).non().nombre(prix(122)),
    T(124, "The bow for # rubies?").oui().nombre(prix(124)).suivant(29),
    T(125).non().nombre(prix(124)),
    T(126, "The bow for # rubies, as the chief asked?")
        .oui()
        .nombre(prix(126))
        .quand(manque(126) > 0)
        .suivant(29),
    T(126).oui().nombre(prix(126)).suivant(129),
    T(127).non().nombre(prix(126)),
    T(128, "You don't need this right now."),
    T(129, "Thank you."),
    T(130, "You get the bow!!!*Press X to shoot arrows."),
    T(131, "Welcome to my shop. Look around, and talk to me at the counter to buy."),
    T(132, "The chief of Fennick sent you? Then the bow is yours for # rubies.").nombre(prix(126)),
    // The chest game.
    T(152, "Pay first if you want to play!"),
    T(153, "Open one chest for # rubies? One of them holds a piece of heart!")
        .oui()
        .nombre(prix(153))
        .quand(manque(153) > 0)
        .suivant(29),
    T(153).oui().nombre(prix(153)),
    T(154).non().nombre(prix(153)),
    T(155, "Choose a chest. Only one!"),
    T(156, "You took my prize... I have nothing left to win."),
    T(157, "Empty! Better luck next time."),
    // The blacksmith's village.
    T(158, "The blacksmith of our village is the best of Valdoria. Ask him!"),
    T(159, "I am the chief of this village. Morkan's beasts came down from Harrowpeak.")
        .puis("Our blacksmith can make your weapons stronger, if you bring him what he needs."),
    T(164, "I'm busy. Come back when you have found more crystals."),
    T(165).quand(v(Valeur::Epee) == 1).vers(166),
    T(165).quand(objet(8) == 1).quand(courant() == 8).vers(169),
    T(165).quand(objet(0) == 2).quand(courant() == 0).quand(v(Valeur::Cristaux) == 7).vers(172),
    T(165, "Show me the weapon you want me to work on, and I'll see what I can do."),
    T(166, "Shall I temper your sword?").oui(),
    T(167).non(),
    T(168, "Your sword is tempered!!!*It strikes harder now."),
    T(169, "Shall I strengthen your gloves?").oui(),
    T(170).non(),
    T(171, "Your gloves are upgraded!!!*Now you can lift the heaviest rocks."),
    T(172, "Shall I make your bow stronger?").oui(),
    T(173).non(),
    T(174, "Your bow is upgraded!!!*Its arrows fly farther and hit harder."),
    // The spirit villagers of the houses.
    T(186, "The old ones say the Aethercrown sleeps in the heart of Valdoria Castle."),
    T(187, "Our chief knows the way past the graveyard.")
        .puis("But he lets nobody through who has not proven his strength."),
};

} // namespace

// The array is private to this source file, so this function is the way to reach its rows. They
// live as long as the program does, and no row count is written here, so a new row needs no edit
// below the table. Ids are not in ascending order (163 stands before 161).
Table<LigneTexte> lignesGens() {
    return tableOf(kLignes);
}
