/*
 * Tells the story through chains of pages, each naming its successor with suivant until a page
 * without one ends the speech. Pages that stand alone carry no condition: nothing in the row of
 * 147, for instance, checks that seven crystals are held, so the choice belongs to whatever opens
 * it. The exception is page 196, where the scholar's answer is picked from the state of the game
 * by the order of its rows. Every link made here stays within this table, which lignesRecit hands
 * out whole.
 */
#include "TexteTable.h"

// The story: the village chief, the chief of the spirit village, the princess,
// the monster scholar, the intro, the night and the ending.

namespace {

// Page 196 asks for index 43 alone, and asks first: once that value is nonzero, the answer is 204
// or 205, and the rows about a waiting reward or the next one are no longer reached.
constexpr Terme coeur(int i) {
    return v(Valeur::Coeur, i);
}
// Splits the two closing answers of page 196. With coeur(43) set, 45 leads to 204 and 46 to 205;
// the second row needs no test of its own because the first has already taken everything below 46.
constexpr Terme vaincus() {
    return v(Valeur::Vaincus);
}

// Follow suivant, not the numbers: 134 goes straight to 136. The chief's speech runs from 133 to
// 144, the scholar's from 189 to 195. The intro ends at 232 without a link, so the message at
// night must be opened separately at 233. On page 196, Cadeau at 1 is tested before
// VaincusRestants, so a reward that is due is announced before any count. One enemy left has its
// own wording; with 3 left, the last row prints "Again 3 different enemies before the next
// reward."
const LigneTexte kLignes[] = {
    // The princess.
    T(87, "Arlen! You came! Morkan locked me up here... Take me out of this castle, "
          "I know a way!"),
    T(89, "Stay close, Arlen. I will follow you."),
    T(90, "Here it is: the old passage of the royal family. Follow me!"),
    T(91, "Morkan waits behind this door. Your sword will not be enough against him: "
          "find the Thornbrand!"),
    T(92, "Morkan waits behind this door. Let me heal your wounds before you go."),
    T(93, "The castle guards serve Morkan now. Be careful."),
    T(94, "The Aethercrown must not stay in Morkan's hands."),
    T(95, "Arlen, wait for me! Don't leave me alone here!"),
    T(96, "Arlen! Come back and get me, I can't go on alone!"),
    T(97, "You find the Aethercrown!!!"),
    // The village chief of Fennick.
    T(133, "Ah, Arlen, there you are. I have bad news.").suivant(134),
    T(134, "Seven crystals kept our land safe. Morkan the sorcerer has scattered them "
           "all over Valdoria.")
        .suivant(136),
    T(136, "He locked the princess Seliane in Valdoria Castle.").suivant(137),
    T(137, "He wants the Aethercrown, the relic that the crystals guard.").suivant(138),
    T(138, "If he gets it, Valdoria is lost.").suivant(139),
    T(139, "The crystals lie in seven temples, each one full of monsters.").suivant(140),
    T(140, "Bring them all back, and the castle will open to you.").suivant(141),
    T(141, "You are young, but you are the only one left who can fight.").suivant(142),
    T(142, "You will need a bow. The arms dealer of our village has one.").suivant(143),
    T(143, "He asks far too much for it, but tell him I sent you.").suivant(144),
    T(144, "Go now, Arlen. Valdoria counts on you."),
    T(145, "Go and see the arms dealer. Tell him I sent you."),
    T(146, "Find the seven crystals, Arlen. The temples are waiting."),
    T(147, "All seven crystals! Now run to Valdoria Castle and free the princess!"),
    T(148, "The princess is safe, thank you! But Morkan is still in the castle. "
           "They say an old sword could beat him..."),
    T(150, "Rest a while, Arlen. You have earned it."),
    T(151, "With the Thornbrand in your hand, Morkan has no chance. Go, Arlen!"),
    // The chief of the spirit village.
    T(178, "You are still too weak to face the graveyard. Come back with more crystals."),
    T(179, "You have found many crystals. You are strong enough now.")
        .puis("I will tell the guard of the graveyard to let you pass."),
    T(181, "Go and see the guard of the graveyard. He will let you pass."),
    T(182, "Beyond the graveyard lies a temple. A crystal sleeps inside."),
    T(183, "The princess is free! Our spirits dance in the moonlight."),
    T(184, "That sword... it is the Thornbrand!")
        .puis("The spirits bow to you, Arlen. Go and put an end to Morkan."),
    // The monster scholar.
    T(189, "Welcome! I study the monsters of Valdoria.").suivant(190),
    T(190, "But they are too wild for an old man like me to go and see them.").suivant(191),
    T(191, "You fight them every day, don't you?").suivant(192),
    T(192, "Then take this book: it writes down every kind of monster you defeat.").suivant(193),
    T(193, "Open it from the menu to see what you have beaten.").suivant(194),
    T(194, "For every seven new kinds, come and see me. I have rewards for you.").suivant(195),
    T(195, "You get the monster encyclopedia!!!"),
    T(196).quand(coeur(43) != 0).quand(vaincus() < 46).vers(204),
    T(196).quand(coeur(43) != 0).vers(205),
    T(196).quand(v(Valeur::Cadeau) == 1).vers(203),
    T(196, "You just lack only one enemy before the next reward!!!")
        .quand(v(Valeur::VaincusRestants) == 1),
    T(196, "Again # different enemies before the next reward.").nombre(v(Valeur::VaincusRestants)),
    T(203, "Seven new kinds of monsters! Here is your reward."),
    T(204, "I have no more rewards, but go on filling the book for me!"),
    T(205, "Every kind of monster in one book! You are a true scholar, Arlen."),
    // The ending.
    T(223, "Morkan is beaten and the Aethercrown is back in Valdoria Castle. The seven "
           "crystals shine again, and the shadow leaves the land.")
        .puis("Princess Seliane thanks Arlen in front of all Valdoria. Then the hero goes "
              "home to Fennick Village, where his bed is waiting.**THE END"),
    // The intro.
    T(228, "Long ago, seven crystals guarded the Aethercrown in Valdoria Castle.").suivant(229),
    T(229, "Then the sorcerer Morkan came, and scattered the crystals over the land.").suivant(230),
    T(230, "He locked the princess Seliane in the castle and waited for the relic.").suivant(231),
    T(231, "Far from there, in Fennick Village, a boy named Arlen was asleep.").suivant(232),
    T(232, "That night, he had a dream...").puis("A voice was calling him from far away."),
    // The princess's message at night.
    T(233, "Arlen... Arlen... Can you hear me? I am Seliane, the princess of Valdoria.")
        .suivant(234),
    T(234, "Morkan holds me in the castle. Find the seven crystals and come for me.").suivant(235),
    T(235, "Wake up, Arlen... Go and see the chief of your village..."),
};

} // namespace

// Gives access to the private rows above, which are constant and last until the program ends.
// Changing the story means editing the rows, not the table handed out here.
Table<LigneTexte> lignesRecit() {
    return tableOf(kLignes);
}
