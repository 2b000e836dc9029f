/*
 * Keeps the spoken rows as constant data, which lignesGens hands to lignesTexte to be merged with
 * the object and story rows. Nothing here reads the game: a term such as avancement() only names a
 * value, to be read when a text is looked up. Several rows may share an id, and their tests decide
 * which one fits the moment. A row can also write to the hero: 283 moves the keeper's stage from 0
 * to 1, so its introduction no longer fits next time. Ids link up across the parts: 327 leads to
 * the potion menu at 328, whose rows lead back here to 331, 333 or 315.
 */
#include "TexteTable.h"

// What the people of Murnheim say: villagers, sellers and their games. A
// question's YES row tests the purse against the price its page names.

namespace {

// Stands for the rubies missing from the purse for the price of YES id idOui. Tested with > 0, it
// picks out the buyer who can't pay: with a price of 30 and 20 rubies in hand the lack is 10, so
// the row fits and leads to 44, or to 236 at the desert fairy. The row for those who can pay has
// no purse test and must come after it. idOui is the id of the question's YES row; the NO row, one
// id higher, names its price through that same id, as 42 does with prix(41).
constexpr Terme bourseManque(int idOui) {
    // Only a term made of Valeur::Manque and the id is built here; no ruby is counted. Comparing
    // it inside quand gives a condition that is checked at each lookup, so one constant row
    // follows the purse as it fills and empties.
    return manque(idOui);
}

// Rows of one id run from the narrowest test to the row without a test, and that order matters. At
// 233, arrows at 70 and bombs at 30 fit the row to 239 but also the two single tests below it;
// placed later, it would lose to 237, which promises a bigger bomb bag. At 154, an avancement of
// 13 fits both == 13 and > 12, so the exact test comes first. At 343 and 344 the tests mirror each
// other: 343 goes to 344 only at 11, and 344 goes back only when it isn't 11, so they can't loop.
// coffre(1, 25) is flag 1 * 64 + 25 = 89.
const LigneTexte kLignes[] = {
    // The bottle seller of Maelis.
    T(40, "Sorry, I have no more bottles to sell."),
    T(41).quand(v(Valeur::Bouteille, 0) != 0).vers(40),
    T(41, "An empty bottle for # rubies, ok?")
        .oui()
        .nombre(prix(41))
        .quand(bourseManque(41) > 0)
        .suivant(44),
    T(41).oui().nombre(prix(41)).suivant(45),
    T(42).non().nombre(prix(41)).suivant(43),
    T(43, "Too bad... Come back if you change your mind."),
    T(44, "You don't have enough rubies!"),
    T(45, "Thanks!"),
    // The villagers of Maelis.
    T(47, "They say an old passage runs somewhere under our village... Nobody knows where."),
    T(49, "Leave me alone, I'm busy!").quand(avancement() < 4),
    T(49).quand(objet(2) != 0),
    T(49, "You want to break rocks? Go and see the mine worker, he has a bomb bag to spare."),
    // The mine guard, and the answer of those who have nothing more to say.
    T(50, "The mine is closed since a miner got lost inside. Nobody goes in!")
        .quand(avancement() >= 5)
        .quand(avancement() <= 6),
    T(50, "Only the mayor can let you into the mine. Go and ask him.").quand(avancement() == 7),
    T(50, "The mayor let you in? Then go, and take care down there.")
        .quand(avancement() >= 8)
        .quand(avancement() <= 9),
    T(50, "..."),
    T(54, "Welcome to Maelis Village! Strangers pay # rubies to walk in. Thank you!")
        .nombre(prix(54)),
    T(55, "Our mine made this village rich. Now it only makes us afraid..."),
    T(56, "Be careful in the woods, young man. The monsters get bolder every day."),
    // The shield seller of Bremel.
    T(75, "Sorry, I sold my last shield."),
    T(76, "A shield for # rubies, ok?")
        .oui()
        .nombre(prix(76))
        .quand(v(Valeur::Bouclier) < 2)
        .quand(bourseManque(76) > 0)
        .suivant(44),
    T(76).oui().nombre(prix(76)).quand(v(Valeur::Bouclier) < 2).suivant(45),
    T(76).vers(75),
    T(77).non().nombre(prix(76)).suivant(43),
    T(78, "You get a new shield!!!*It stops more shots than the old one."),
    // The townsfolk of Bremel City.
    T(79, "Welcome to Bremel City, the greatest city of Murnheim!"),
    T(80, "A curse lies on our city... Monsters walk our streets at night."),
    T(81, "I used to sell fruit on the square. Now nobody goes out."),
    T(82, "A magical instrument is hidden somewhere in Murnheim, they say. If only someone found "
          "it..."),
    T(83, "That flute! It is the magical instrument! Play it, and the land will answer you."),
    T(84, "The guards keep the gate of the forbidden area shut. Nobody goes there."),
    T(85, "My husband went to the colosseum to fight. He came back a hero... and a bit bruised."),
    // Hints.
    T(94, "The stone birds of the desert all look the same way... Follow their eyes."),
    T(103, "Hold L (Ctrl) to look far around you."),
    T(106, "Yes, I'm a monster. So what? Reskar is our village, and we live in peace here."),
    T(107, "Humans are afraid of us... But you don't look afraid."),
    T(108, "The colosseum is north of here. Only the strongest win its prize."),
    T(109, "Grr... I mean, hello! Sorry, old habits."),
    T(110, "A puzzle is stuck? Go out of the room and come back: it will start again."),
    T(113, "A skull blocks the way? A good blow of the hammer will break it."),
    T(116, "Welcome to Wennel Village. The desert and the snow are both close to us."),
    T(117, "Winter never ends up north. Dress warmly if you go there!"),
    T(118, "My grandmother says the titans once walked this land..."),
    T(119, "This stone has no lock and no crack... Maybe the Hollow Chant could move it."),
    T(125, "One day, hero, the strength of the titans will be yours."),
    // The captive miners and their chief, in the mine.
    T(138).quand(v(Valeur::SalleGauche) == 2560).quand(coffre(1, 25) != 0).vers(50),
    T(138, "You came to save us?! Thank you, stranger!!!")
        .quand(v(Valeur::SalleGauche) == 2560)
        .suivant(139),
    T(138)
        .quand(v(Valeur::SalleGauche) == 2880)
        .quand(v(Valeur::SalleHaut) == 240)
        .quand(coffre(1, 26) != 0)
        .vers(50),
    T(138).quand(v(Valeur::SalleGauche) == 2880).quand(v(Valeur::SalleHaut) == 240).suivant(140),
    T(138)
        .quand(v(Valeur::SalleGauche) == 2880)
        .quand(v(Valeur::SalleHaut) == 720)
        .quand(coffre(1, 27) != 0)
        .vers(50),
    T(138).quand(v(Valeur::SalleGauche) == 2880).quand(v(Valeur::SalleHaut) == 720).suivant(141),
    T(138),
    T(139, "The rocks fell and shut us in. We thought nobody would come...").suivant(142),
    T(140, "I've been stuck here for days. I'm so hungry...").suivant(142),
    T(141, "The monsters came out of the deep tunnels. Be careful!").suivant(142),
    T(142, "Take this, it will help you go further down."),
    T(143).quand(objet(2) != 0).vers(50),
    T(143, "I'm the chief of the miners. You freed my men!").suivant(144),
    T(144, "We use these to break the rocks. I think you will need it more than me.").suivant(145),
    T(145, "Here, take my bomb bag!"),
    // The mayor's man and the mayor's daughter.
    T(148).quand(objet(0) != 0).vers(50),
    T(148, "The mayor sent me to thank you for his daughter.").suivant(149),
    T(149, "He wants you to have this bow. It was his when he was young.").suivant(150),
    T(150, "Take it, hero!"),
    T(152, "You saved me!!! Thank you, I'll never forget it!").quand(avancement() < 65),
    T(152).vers(153),
    T(153, "My father is so happy I'm back home. Come and see us any time!"),
    // The guard of the forbidden area.
    T(154, "Beware: past this gate the monsters are the worst of all. Go, if you must.")
        .quand(avancement() == 13),
    T(154, "...").quand(avancement() > 12),
    T(154, "This area is forbidden by order of the mayor. Nobody goes through!"),
    // The colosseum.
    T(158, "Hall of the colosseum**Win the four arenas to get the prize."),
    T(159, "Arena 1"),
    T(160, "Arena 2"),
    T(161, "Arena 3"),
    T(162, "Arena 4"),
    T(163, "Prize giving"),
    T(164, "Special arena**For champions only."),
    // The fairies who make the sword stronger.
    T(176).quand(v(Valeur::Zone) == 23).quand(coffre(8, 19) != 0).vers(50),
    T(176).quand(v(Valeur::Zone) == 24).quand(coffre(9, 24) != 0).vers(50),
    T(176).quand(v(Valeur::Zone) == 25).quand(coffre(10, 21) != 0).vers(50),
    T(176, "I am the fairy of this temple. Hold up your sword, I will give it my power!"),
    T(177).quand(v(Valeur::Epee) == 5).vers(178),
    T(177, "Your sword is stronger now!!!"),
    T(178, "Your sword is at its full strength now!!!"),
    // The fairy who doubles the magic container.
    T(227, "I am the fairy of this cave. Let me make your magic container bigger!")
        .quand(v(Valeur::MagieMax) < 33),
    T(227, "..."),
    T(228, "Your magic container doubles!!!"),
    // The desert fairy who takes rubies.
    T(232).quand(v(Valeur::Tutoriel) == 3).vers(233),
    T(232, "Welcome to my spring, traveller. Your rubies can make you stronger...")
        .fait(Effet::Tutoriel, 3)
        .suivant(233),
    T(233, "Give me # rubies?").oui().nombre(prix(233)).quand(bourseManque(233) > 0).suivant(236),
    T(233)
        .oui()
        .nombre(prix(233))
        .quand(v(Valeur::FlecheMax) == 70)
        .quand(v(Valeur::BombeMax) == 30)
        .suivant(239),
    T(233).oui().nombre(prix(233)).quand(v(Valeur::FlecheMax) == 70).suivant(237),
    T(233).oui().nombre(prix(233)).quand(v(Valeur::BombeMax) == 30).suivant(238),
    T(233).oui().nombre(prix(233)).fait(Effet::Hasard),
    T(234).non().nombre(prix(233)).suivant(235),
    T(235, "As you wish... Come back when you want."),
    T(236, "You don't have enough rubies... Come back with # rubies.").nombre(prix(233)),
    T(237, "Your bomb bag can hold more bombs now!!!"),
    T(238, "Your quiver can hold more arrows now!!!"),
    T(239, "You can't carry more bombs or arrows... I'll keep your rubies all the same!"),
    // The gate keepers.
    T(241, "Only creatures of evil may pass here!").quand(v(Valeur::Vael) != 0).suivant(243),
    T(241),
    T(242, "Only creatures of good may pass here!").quand(v(Valeur::Vael) == 0).suivant(244),
    T(242),
    T(243, "You look evil enough. Go on!"),
    T(244, "You look good enough. Go on!"),
    // The encyclopedia keeper.
    T(283, "Hello, I'm the keeper of the encyclopedia of monsters!")
        .quand(v(Valeur::Vael) != 0)
        .suivant(290),
    T(283).quand(objet(12) == 0).fait(Effet::Encyclopedie, 1).suivant(284),
    T(283)
        .quand(v(Valeur::Epee) > 1)
        .quand(objet(12) == 1)
        .fait(Effet::Encyclopedie, 2)
        .suivant(294),
    T(283)
        .quand(vaincu(19) != 0)
        .quand(vaincu(24) != 0)
        .quand(vaincu(35) != 0)
        .quand(objet(12) != 3)
        .fait(Effet::Encyclopedie, 3)
        .suivant(296),
    T(283).quand(v(Valeur::Vaincus) >= 62).suivant(297),
    T(283).quand(v(Valeur::Solde) > 0).suivant(291),
    T(283),
    T(284, "I write down every monster of Murnheim in my book.").suivant(285),
    T(285, "Each monster you beat goes in it. Press M to read the book.").suivant(286),
    T(286, "For each new monster I pay you 30 rubies.").suivant(287),
    T(287, "Come back to see me, and I'll pay you what I owe.").suivant(288),
    T(288, "Some monsters are very rare. Look everywhere!").suivant(289),
    T(289, "Good luck, and beat them all!"),
    T(290, "What a strange monster you are!*I will add you in the encyclopedia!!!")
        .quand(vaincu(75) == 0)
        .quand(objet(12) != 0),
    T(290, "What a strange monster you are!"),
    T(291, "I owe you # rubies.").nombre(v(Valeur::Solde)).suivant(292),
    T(292, "Do you want them now?").oui(),
    T(293).non(),
    T(294, "The monsters you beat come back to life somewhere else. Their souls never rest...")
        .suivant(295),
    T(295, "Three monsters of Murnheim are very rare. Beat all three, and come back!"),
    T(296, "You beat the three rare monsters!!! Your book is the best one I know!"),
    T(297, "You beat every monster of Murnheim!!! I have nothing more to teach you!"),
    T(298, "Your bomb bag is empty? Let me fill it for you."),
    // The chest game.
    T(299, "You won the prize, there is nothing more to win here!"),
    T(300, "One chest holds a piece of heart. # rubies to try, ok?")
        .oui()
        .nombre(prix(300))
        .quand(bourseManque(300) > 0)
        .suivant(44),
    T(300).oui().nombre(prix(300)),
    T(301).non().nombre(prix(300)),
    T(302, "Open a chest! Only one, mind you."),
    T(303, "You have to pay before you open a chest!"),
    T(304, "Lost! This chest is empty..."),
    // The saloon and the sanctuary.
    T(305).quand(v(Valeur::Asile) == 2).vers(342),
    T(305, "Welcome to the saloon! Sit down and have a drink."),
    T(306, "Did you hear? A miner got lost in the mine. The mayor shut it for good..."),
    T(307, "Nothing like a good drink after a day at the mine!"),
    // The mayor.
    T(308, "I'm the mayor of Maelis. Welcome to my house!"),
    T(309).quand(avancement() == 8).vers(308),
    T(309, "You want to go into the mine? That's not safe at all...").suivant(310),
    T(310, "Give me # rubies and I let you in, ok?")
        .oui()
        .nombre(prix(310))
        .quand(bourseManque(310) > 0)
        .suivant(44),
    T(310).oui().nombre(prix(310)).suivant(312),
    T(311).non().nombre(prix(310)),
    T(312, "Good! The guard will let you in now."),
    // The shops.
    T(313).quand(v(Valeur::VieManque) <= 0).vers(315),
    T(313, "One heart for # rubies, ok?")
        .oui()
        .nombre(prix(313))
        .quand(bourseManque(313) > 0)
        .suivant(44),
    T(313).oui().nombre(prix(313)),
    T(314).non().nombre(prix(313)),
    T(315, "You don't need this now."),
    T(316).quand(v(Valeur::MagieManque) <= 0).vers(315),
    T(316, "A small magic jar for # rubies, ok?")
        .oui()
        .nombre(prix(316))
        .quand(bourseManque(316) > 0)
        .suivant(44),
    T(316).oui().nombre(prix(316)),
    T(317).non().nombre(prix(316)),
    T(318).quand(v(Valeur::MagieManque) <= 0).vers(315),
    T(318, "A big magic jar for # rubies, ok?")
        .oui()
        .nombre(prix(318))
        .quand(bourseManque(318) > 0)
        .suivant(44),
    T(318).oui().nombre(prix(318)),
    T(319).non().nombre(prix(318)),
    T(320, "Welcome! Read what lies on the counter to buy it."),
    T(321).quand(v(Valeur::FlechesManque) <= 0).vers(315),
    T(321).quand(objet(0) == 0).vers(315),
    T(321, "10 arrows for # rubies, ok?")
        .oui()
        .nombre(prix(321))
        .quand(bourseManque(321) > 0)
        .suivant(44),
    T(321).oui().nombre(prix(321)),
    T(322).non().nombre(prix(321)),
    T(323).quand(objet(2) == 0).vers(325),
    T(323).quand(v(Valeur::BombesManque) <= 0).vers(315),
    T(323, "5 bombs for # rubies, ok?")
        .oui()
        .nombre(prix(323))
        .quand(bourseManque(323) > 0)
        .suivant(44),
    T(323).oui().nombre(prix(323)),
    T(324).non().nombre(prix(323)),
    T(325, "You need a bomb bag to buy bombs!"),
    // The potions hut.
    T(326, "You need an empty bottle to carry a potion."),
    T(327, "Welcome to my potions hut!").quand(v(Valeur::BouteilleVide) != 0).suivant(328),
    T(327).vers(326),
    T(331, "A red potion for # rubies, ok?")
        .oui()
        .nombre(prix(331))
        .quand(bourseManque(331) > 0)
        .suivant(44),
    T(331).oui().nombre(prix(331)),
    T(332).non().nombre(prix(331)),
    T(333, "A green potion for # rubies, ok?")
        .oui()
        .nombre(prix(333))
        .quand(bourseManque(333) > 0)
        .suivant(44),
    T(333).oui().nombre(prix(333)),
    T(334).non().nombre(prix(333)),
    // The sanctuary from the hens, and its regulars.
    T(338, "SANCTUARY!!! The hens can't follow me in here!!!"),
    T(339, "The hens chased you too? You're safe here, friend."),
    T(340).quand(v(Valeur::Asile) == 2).vers(339),
    T(340).quand(v(Valeur::Cristal, 3) != 0).vers(341),
    T(340, "Never hit a hen, stranger. All her sisters come to take revenge..."),
    T(341, "You look like someone who has seen many temples. Well done, stranger!"),
    T(342, "Sit down and catch your breath. The hens never come in here."),
    // The town gossip.
    T(343).quand(avancement() == 11).vers(344),
    T(343).quand(v(Valeur::Asile) == 3).vers(347),
    T(343).quand(v(Valeur::Raplaplat) != 0).vers(348),
    T(343, "Nothing ever happens in this village..."),
    T(344, "Did you hear the news?").quand(avancement() == 11).suivant(345),
    T(344).vers(343),
    T(345, "The mayor's daughter went out yesterday and never came back!").suivant(346),
    T(346, "Everybody says she went to the forbidden area... The mayor must be so worried."),
    T(347, "So the hens chased you into the saloon? Ha ha! Everybody knows!")
        .quand(v(Valeur::Raplaplat) != 0)
        .suivant(348),
    T(347),
    T(348, "You climbed the flat mountain? Nobody did it before you!"),
    // The mayor and his daughter.
    T(349).quand(avancement() == 13).vers(50),
    T(349, "Hero! I need your help!").suivant(350),
    T(350, "My daughter is gone. She went out yesterday and never came back.").suivant(351),
    T(351, "I'm sure she went to the forbidden area, past the guarded gate.").suivant(352),
    T(352, "The monsters there are terrible... Please, bring her back to me!").suivant(353),
    T(353, "I gave orders to the guard of the gate.").suivant(354),
    T(354, "Go and see him, he will let you through."),
    T(355).quand(melodie(1) != 0).vers(358),
    T(355, "You brought my daughter back!!! How can I thank you?").suivant(356),
    T(356, "Listen, let me teach you an old song of our family..."),
    T(357, "You learn the Hollow Chant!!!*Play it with the flute to move the stones that sing."),
    T(358, "Welcome, hero! My house is your house."),
    T(359, "My father talks about you all day long!"),
    // The blue potion.
    T(360, "A blue potion for # rubies, ok?")
        .oui()
        .nombre(prix(360))
        .quand(v(Valeur::BouteilleVide) != 0)
        .quand(bourseManque(360) > 0)
        .suivant(44),
    T(360).oui().nombre(prix(360)).quand(v(Valeur::BouteilleVide) != 0),
    T(360).vers(326),
    T(361).non().nombre(prix(360)),
    // The monsters of Reskar in their houses.
    T(362).quand(objet(1) != 0).vers(364),
    T(362, "A monster lives in the lake, they say. A huge one!").suivant(363),
    T(363, "To reach it you must fly over the water... with a grapple, maybe?"),
    T(364, "You have a grapple! Then the lake monster is waiting for you..."),
    T(365, "I fought in the colosseum when I was young.").suivant(366),
    T(366, "Its champions are the strongest monsters of Murnheim. Be ready!"),
    T(367, "The lake monster took my fishing boat!").suivant(368),
    T(368, "If you beat it, tell it to give my boat back."),
    // The storyteller.
    T(369, "A story for # rubies, ok?")
        .oui()
        .nombre(prix(369))
        .quand(bourseManque(369) > 0)
        .suivant(44),
    T(369).oui().nombre(prix(369)),
    T(370).non().nombre(prix(369)),
    T(371, "Far in the swamp stands the temple of Dulvath, the dead temple.").suivant(372),
    T(372, "Those who die in Murnheim walk its halls forever.").suivant(373),
    T(373, "And some say a door there opens on the world of the dead itself..."),
    // The mask expert.
    T(374).quand(objet(14) == 1).vers(376),
    T(374).quand(objet(14) == 2).vers(380),
    T(374, "I study the masks of the old days.").suivant(375),
    T(375, "If you ever find a strange mask, bring it to me!"),
    T(376).quand(melodie(2) != 0).vers(379),
    T(376, "This mask... A demon sleeps inside it! Listen to me carefully.").suivant(377),
    T(377, "This song keeps the mask's power in check. Learn it well!"),
    T(378, "You learn the Mask Requiem!!!*Play it with the flute to wake the mask."),
    T(379, "Play the Mask Requiem, and the mask will answer you."),
    T(380, "The demon of the mask is yours now. Use its power well, hero."),
    T(381, "Since the lake monster is gone, fish are back in the lake!"),
    // The old man and the treasure of the pyramid.
    T(382).quand(objet(3) != 0).vers(386),
    // From 65, so that 385's outcome (65 to 66) can take place.
    T(382).quand(avancement() >= 65).quand(avancement() <= 66).vers(385),
    T(382, "A treasure lies deep in the pyramid of the desert...").suivant(383),
    T(383, "Many went in to take it. Nobody came back.").suivant(384),
    T(384, "Bring it to me, and I will teach you a song."),
    // Text 385 had no page of its own and showed whatever the box held last;
    // it gets one so the old man speaks while the story waits on it.
    T(385, "Ah, it's you again... The wind smells of war, young man. Be ready."),
    T(386).quand(melodie(0) != 0).vers(389),
    T(386, "You found the fire rod, the treasure of the pyramid!").suivant(387),
    T(387, "As I promised, here is my song. It carries you away like the wind.").suivant(388),
    T(388, "Listen well..."),
    T(389, "Play the Skyward Air, and the wind will carry you."),
    T(390, "You learn the Skyward Air!!!*Play it outdoors with the flute to fly far away."),
    T(407, "You don't need this potion now."),
};

} // namespace

// Gives the villagers' part to lignesTexte, which reads it once, when its static table is first
// built. The ids rise from 40 to 407, inside the header's bounds of 3 and 411, and the gaps belong
// to the other parts or to sansPage: 48 and 51 to 53 have no row here because the box keeps the
// page it showed. None of these ids has rows among the object texts, so the order of an id's rows
// can be judged here without looking there. Giving an id rows in both places would make its result
// depend on the order of the merge too.
Table<LigneTexte> lignesGens() {
    // kLignes lasts as long as the program, so a table that points into it stays valid after the
    // return. Its length comes from the rows themselves, so adding one needs no count to be
    // changed. The merge keeps the rows of an id as they were written, so moving one of them above
    // another changes which text is met first.
    return tableOf(kLignes);
}
