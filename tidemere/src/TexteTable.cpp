/*
 * Holds the game's dialogue as a table of rows and hands it out through three small functions. A
 * row ties a text id to its words, to conditions on the state of the game and to links towards
 * other ids, so that a conversation is a walk from row to row. Several rows may share an id; they
 * stand together, the guarded ones first and the general one last, and are written to be tried
 * from top to bottom. The short helpers name the game values that the conditions compare. A second
 * table sorts the ids into themes by range.
 */
#include "TexteTable.h"

#include "TexteMontants.h"

namespace {

// Shorthands for the conditions of the rows.
constexpr Terme avancement() {
    // The story's progress needs no index. Rows compare it with fixed numbers, so renumbering a
    // step of the story means changing the rows as well. Ids 344 to 346 share the same bands: up
    // to 28 they jump to 347, from 35 on they give the words spoken once the instrument has been
    // won back, and 29 to 34 fall to the general row. Id 382 is finer: at 16 the gem shop is
    // closed, at 17 the seller talks about the frosty rock if GIVRE is still at -1, and otherwise
    // the general row applies.
    return terme(Valeur::Avancement);
}
// Stock of the barter good g, where the rows tell three cases apart: -1, 0 and more than 0. Id 444
// uses them for ROUAGE. At -1 the bridge keeper asks for a cogwheel, at 0 the row jumps to 446,
// where the lever has broken for good, and at 1 the last row jumps to 445, where he takes the
// cogwheel. Starting a good at 0 instead of -1 would therefore skip his request and go straight to
// the broken bridge.
constexpr Terme troc(int g) {
    // Ids 77 and 138 test this term with >= 0 and not with > 0, so a cogwheel or a wheel that was
    // bought and then given away, leaving 0, still counts as sold. The stall then moves on to its
    // next offer: with ROUAGE at 0, id 77 jumps to 80, the piece of heart, while at -1 it still
    // offers the cogwheel.
    return terme(Valeur::Troc, g);
}
// Value kept for item i, and its meaning depends on the index. Items such as 9, 10 or 24 are
// tested against 0 as plain flags, while 17 to 20 hold the stage reached in a trade chain and are
// tested with >=. Items 33 and 34 count upgrades: at 0, id 395 offers strength for 20 power gems,
// and at 1 it jumps to 398, which asks for 40. Look up the other rows that use an index before
// giving it a new value.
constexpr Terme objet(int i) {
    // In the trade chains a later stage must still pass the test of the earlier traders, hence the
    // >= in those rows. On item 20, id 449 tests for 2, id 105 for 3 and id 178 for 4. At stage 3
    // the lover of green things and the sweeper both speak as people who have already traded, and
    // the marmalade maker's test still fails. With ==, the first of them would forget his trade as
    // soon as the chain moved on.
    return terme(Valeur::Objet, i);
}
// Tells whether song i is known: 0 is Wanderer's Air, 1 the Ebbtide Song and 2 the Floodtide Song.
// Ids 47, 48, 50 and 57 use it to reach the menu that lists just the songs learned. With no song
// the talk stays on 47. With songs 0 and 2 it goes from 47 to 48, then to 61. With all three it
// goes 47, 48, 50, 53. The target of a jump has guarded rows of its own, so jumps have to be
// followed until a row without one applies.
constexpr Terme melodie(int i) {
    // The order of the song tests keeps the menus right. Id 48 is reached from 47 when song 0 is
    // known, and it tests song 1 before song 2; the other way round, a player with all three songs
    // would land on 61, whose menu leaves out the Ebbtide Song. Within a menu, one id stands for
    // one position of the choice, shown in capitals: 53 to 56 are the same four lines with the
    // capitals moving down. A new song would need such a block for each combination that includes
    // it.
    return terme(Valeur::Melodie, i);
}
// Tells whether pendant i has been won, for i from 0 to 2. Id 326 tests them against 0 in that
// order, so the directions given are those for the lowest pendant still missing. A player who
// holds pendants 0 and 2 passes over the first row, stops at the second and is sent to the temple
// in the lake.
constexpr Terme medaillon(int i) {
    // Id 326 gets to its last two rows only when the three tests against 0 have failed, which is
    // why 327 can speak of three pendants without checking again. The sword then decides: with
    // Epee below 2 the row jumps to 327, otherwise the last one jumps to 329. If the sword test
    // stood above the pendant rows, a player with no pendant at all would be told that the three
    // were found.
    return terme(Valeur::Medaillon, i);
}
// Tells whether one particular power gem, named by its number, has been obtained. One stall sells
// gems 91, 92 and 93 in turn through ids 228, 230 and 232, and the price changes from pearls to
// feathers to chickens. With 91 and 92 obtained and 93 still to come, 228 jumps to 230, 230 jumps
// to 232, and the offer is two chickens. With 93 obtained as well, the chain ends on 82, which
// says that the stock is gone.
constexpr Terme gemme(int i) {
    // These tests keep a gem from being offered a second time, so an index must stand for a single
    // gem in the whole game. If 91 were also used for a gem found elsewhere, finding that one
    // would make id 228 skip its offer.
    return terme(Valeur::Gemme, i);
}
// Tells whether one particular piece of heart has been obtained. Stalls in two zones speak id 80,
// so its first two rows join this test with one on Zone, and both conditions of a row must hold.
// Piece 14 goes with zone 18 and piece 15 with zone 3. Once piece 14 is taken, zone 18 jumps to
// 82, while zone 3 still offers its own piece.
constexpr Terme coeur(int i) {
    // Without the test on the zone, buying one piece would close both stalls. Another stall that
    // speaks id 80 needs an index of its own and a row of its own, placed above the unguarded
    // offer.
    return terme(Valeur::Coeur, i);
}
// Tells whether one chest has been marked, naming it by a group and a place inside the group. Id
// 424 uses it to close the last trade of chain 17: the unlucky man gives nothing in return for the
// horseshoe, so his row looks at coffre(15, 14), where the other traders test the stage of their
// chain through objet.
constexpr Terme coffre(int groupe, int i) {
    // Packs the two numbers into the one index that a term carries. For group 15 and place 14 this
    // gives 15 * 64 + 14 = 974, and dividing by 64 gives back 15 with a remainder of 14. The place
    // must stay between 0 and 63: coffre(0, 64) would give 64, the same index as coffre(1, 0).
    // Code that unpacks the index has to use the same 64.
    return terme(Valeur::Coffre, groupe * 64 + i);
}
constexpr Terme bourse(Monnaie m) {
    return terme(Valeur::Bourse, (int)m);
}
// How much the wallet for currency m can hold. The wallet offers form three ladders: ids 83, 86
// and 89 for rubies, 129, 132 and 135 for Gold Morkan, 159, 162 and 165 for Gold coins. A rung
// that is already owned jumps to the next one. With a ruby wallet of 500, id 83 jumps because 500
// >= 200, id 86 jumps because 500 >= 500, and 89 offers the wallet of 999. At 999 that rung jumps
// to 82, nothing left in stock.
constexpr Terme capaciteDe(Monnaie m) {
    // The cast is there because a term carries a plain int, so the numeric values of Monnaie are
    // part of what the term means. Apart from the ladders, id 178 tests this capacity for PIECES
    // against 0 and jumps to 771. That row stands above the ones for the marmalade trade, so a
    // player who has no capacity for Gold coins never gets as far as the talk about the broom.
    return terme(Valeur::Capacite, (int)m);
}
// State of bottle i. Id 390 looks at bottle 0 to set the price in the gem shop: while it is 0 the
// offer is an empty bottle for 10 power gems, and once it is not 0 the row jumps to 393, where the
// next bottle costs 20.
constexpr Terme bouteille(int i) {
    // The comparison with 0 asks whether the bottle is owned, not whether it can be filled. The
    // second question goes through Valeur::BouteilleVide, which ids 409 and 447 test before
    // selling a potion: at 0 they jump to 408, which asks the player to come back with an empty
    // bottle.
    return terme(Valeur::Bouteille, i);
}
// The stage of trade chain i that a trader can see, compared with == because a trader wants one
// object and no other. It goes in step with objet: a trader who reacts to stage n here counts his
// trade as done from stage n + 1 there. On chain 18 the gang leader uses 2 and 3, and the stranded
// man 4 and 5. When a step is added to a chain, both numbers of the traders after it have to move
// together.
constexpr Terme montre(int i) {
    // In the trade rows the test for a finished trade stands above this one, so a trader who has
    // been served does not ask again even if this value still matches. For the sweeper, with both
    // values of chain 20 at 2, id 105 jumps to 106 and then asks the question of 107. Yes leads to
    // 109 and no, on id 108, leads to 110. When this value is not 2, the general row of 105 only
    // hints at his dream of sailing away.
    return terme(Valeur::Montre, i);
}
constexpr Terme manquants(int n) {
    return terme(Valeur::PoissonsManquants, n);
}
constexpr Terme donne(Change c) {
    return terme(Valeur::EchangeDonne, (int)c);
}
constexpr Terme recoit(Change c) {
    return terme(Valeur::EchangeRecu, (int)c);
}
// Turns a value that takes no index into a term, so that it can be compared in a row like the
// others. Id 367 shows how such tests combine: three rows in a row test Zone != 84, NbGemmes !=
// 200 and Gemmes != 0, and since they are separate rows, one success is enough to keep the shop
// open. The jump to 405, the empty stock, needs zone 84, exactly 200 and exactly 0 together.
// Conditions that must hold together go on the same row, as in id 80.
constexpr Terme v(Valeur x) {
    // Mind the order when these values are mixed with tests of items. Id 370 looks for the bomb
    // bag first and jumps to 372 without it, then jumps to 374 if BombesManque is 0. Swapped, a
    // player with no bag and nothing to refill would hear that he doesn't need bombs. In id 350,
    // BombeMax up to 29 or FlecheMax up to 69 leads to the reward for 100 Gold Morkan; only from
    // 30 and 70 on do items 31 and 32 lead to the one for 999.
    return terme(x);
}

// Short names that keep the wallet rows readable. They are const with constant initialisers, so
// they can be used in constant expressions and the terms built from them can be worked out at
// compile time. A wallet row has to test the currency its own text asks for: id 129 tests MORKAN
// and asks for 10 Gold Morkan. With RUBIS there, a large ruby wallet would close the offer
// although the Gold Morkan wallet was still small.
const Monnaie PIECES = Monnaie::Pieces, RUBIS = Monnaie::Rubis, MORKAN = Monnaie::Morkan;

// First page shared by the two rows of id 3, which differ in what comes after it; keeping it in
// one place keeps their wording the same. QuartsRestants picks the second page. At 4 the test > 3
// succeeds and the new heart is announced. At 2 the second row applies, and the number replaces
// the # to read "Collect 2 more to have a new heart!!!". The guarded row must stay first, since
// the second has no condition and would take its place.
const char* const kPageCoeur = "You have found a piece of heart!!!";

// The place of a row is not its id. Id 40 has two rows, at indexes 40 and 41, so id 41 is at 42,
// and the ids later leap from 457 to 1361: look a row up by its id, never by its index. A question
// usually takes two ids, one for each answer, such as 77 for yes and 78 for no. Rows without words
// of their own, like the one of 78, sit right behind the question they belong to and must move
// with it. A new guarded row goes above the unguarded row of its id.
const LigneTexte kLignes[] = {
    // Item and system messages, first signs, the empty catch.
    T(1, "Trade item*Talk with the good person to trade it."),
    T(2, "You cannot fish here, try to find a pontoon."),
    T(3, kPageCoeur).quand(v(Valeur::QuartsRestants) > 3).puis("You've gained a new heart !!!"),
    T(3, kPageCoeur)
        .puis("Collect # more to have a new heart!!!")
        .nombre(v(Valeur::QuartsRestants)),
    T(4, "You really enjoy talking to trees, don't you?"),
    T(5, "Arlen's house**Do not come any closer."),
    T(6, "N: To the Fennick Village"),
    T(7, "E : To Valdoria City"),
    T(8, "Nothing caught..."),
    // Fish caught, one id per kind.
    T(9, "You caught a crawfish!"),
    T(10, "You caught a smelt!"),
    T(11, "You caught a zebrafish!"),
    T(12, "You caught a goby!"),
    T(13, "You caught a crab!"),
    T(14, "You caught an eel larvae!"),
    T(15, "You caught a minnow!"),
    T(16, "You caught a goldfish!"),
    T(17, "You caught a bleak!"),
    T(18, "You caught a gudgeon!"),
    T(19, "You caught a loach!"),
    T(20, "You caught a stickleback!"),
    T(21, "You caught a ruffe!"),
    T(22, "You caught a blenny!"),
    T(23, "You caught a pondreel!").puis("It had no effect..."),
    T(24, "You caught a trout!*It's a big fish!"),
    T(25, "You caught an ayu!*It's a big fish!"),
    T(26, "You caught a black perch!*It's a big fish!"),
    T(27, "You caught an eel!*It's a big fish!"),
    T(28, "You caught a catfish!*It's a big fish!"),
    T(29, "You caught a largemouth bass!*It's a big fish!"),
    T(30, "You caught a huchen!*It's a big fish!"),
    T(31, "You caught a barbell!*It's a big fish!"),
    T(32, "You caught a lamprey!*It's a big fish!"),
    T(33, "You caught a nase!*It's a big fish!"),
    T(34, "You caught a salmon!*This fish is huge!"),
    T(35, "You caught a sturgeon!*This fish is huge!"),
    T(36, "You caught an arctic charr!*This fish is huge!"),
    T(37, "You caught a carp!*This fish is huge!"),
    T(38, "You caught a brown bullhead!*This fish is huge!"),
    T(39, "You have found a power gem!**Barter it in the city for prices."),
    // The first morning.
    T(40).quand(avancement() >= 1).vers(44),
    T(40, "Good morning, Arlen! My, you look half asleep... Did the night not bring you any rest?")
        .suivant(41),
    T(41, "The princess wants to see you at the castle at once. She told me it is urgent!")
        .suivant(42),
    T(42, "...").suivant(43),
    T(43, "...").suivant(44),
    T(44, "The castle lies to the east of here. Do not keep the princess waiting!"),
    T(45, "Hem Hem...").suivant(46),
    T(46, "TUTORIAL : Press X near someone to talk with him, or near a sign to read it."),
    // Playing a song: the menu of the songs learned.
    T(47).quand(melodie(0) != 0).vers(48),
    T(47).quand(melodie(1) != 0).vers(57),
    T(47).quand(melodie(2) != 0).vers(59),
    T(47, "You didn't learn any song."),
    T(48).quand(melodie(1) != 0).vers(50),
    T(48).quand(melodie(2) != 0).vers(61),
    T(48, "- WANDERER'S AIR*- Do not play"),
    T(49, "- Wanderer's Air*- DO NOT PLAY"),
    T(50).quand(melodie(2) != 0).vers(53),
    T(50, "- WANDERER'S AIR*- Ebbtide Song*- Do not play"),
    T(51, "- Wanderer's Air*- EBBTIDE SONG*- Do not play"),
    T(52, "- Wanderer's Air*- Ebbtide Song*- DO NOT PLAY"),
    T(53, "- WANDERER'S AIR*- Ebbtide Song*- Floodtide Song*- Do not play"),
    T(54, "- Wanderer's Air*- EBBTIDE SONG*- Floodtide Song*- Do not play"),
    T(55, "- Wanderer's Air*- Ebbtide Song*- FLOODTIDE SONG*- Do not play"),
    T(56, "- Wanderer's Air*- Ebbtide Song*- Floodtide Song*- DO NOT PLAY"),
    T(57).quand(melodie(2) != 0).vers(64),
    T(57, "- EBBTIDE SONG*- Do not play"),
    T(58, "- Ebbtide Song*- DO NOT PLAY"),
    T(59, "- FLOODTIDE SONG*- Do not play"),
    T(60, "- Floodtide Song*- DO NOT PLAY"),
    T(61, "- WANDERER'S AIR*- Floodtide Song*- Do not play"),
    T(62, "- Wanderer's Air*- FLOODTIDE SONG*- Do not play"),
    T(63, "- Wanderer's Air*- Floodtide Song*- DO NOT PLAY"),
    T(64, "- EBBTIDE SONG*- Floodtide Song*- Do not play"),
    T(65, "- Ebbtide Song*- FLOODTIDE SONG*- Do not play"),
    T(66, "- Ebbtide Song*- Floodtide Song*- DO NOT PLAY"),
    // Signs and messages of the first village; the sellers' two common answers.
    T(67, "No effect..."),
    T(68, "Arlen's estate*Private property"),
    T(69, "Valdoria City"),
    T(70, "Looks like there are no fish here..."),
    T(71, "N: To Valdoria Castle"),
    T(72, "The castle? Go north from here, straight on."),
    T(73, "To reach the castle you must cross the bridge."),
    T(74, "The castle is just north of here, you can't miss it."),
    T(75, "You don't have enough."),
    T(76, "Come back if you change your mind."),
    // Barter stalls, wallets, trade chains, villages and temples.
    T(77).quand(troc(ROUAGE) >= 0).vers(80),
    T(77, "A cogwheel for a chicken and 100 rubies?**").oui(),
    T(78).non().suivant(76),
    T(79, "You got a cogwheel!*Go and give it to the man near of the waterfall!"),
    T(80).quand(coeur(14) != 0).quand(v(Valeur::Zone) == 18).vers(82),
    T(80).quand(coeur(15) != 0).quand(v(Valeur::Zone) == 3).vers(82),
    T(80, "A piece of heart for a magma rock and a frosty rock?*").oui(),
    T(81).non().suivant(76),
    T(82, "Sorry, I have nothing in stock anymore."),
    T(83).quand(capaciteDe(RUBIS) >= 200).vers(86),
    T(83, "A wallet able to hold up to 200 rubies for 1 feather and 10 rubies?*").oui(),
    T(84).non().suivant(76),
    T(85, "You got a wallet able to hold up to 200 Rubies!"),
    T(86).quand(capaciteDe(RUBIS) >= 500).vers(89),
    T(86, "A wallet able to hold up to 500 rubis for a tapestry and 100 rubies?*").oui(),
    T(87).non().suivant(76),
    T(88, "You got a wallet able to hold up to 500 Rubies!"),
    T(89).quand(capaciteDe(RUBIS) == 999).vers(82),
    T(89, "A wallet able to hold up to 999 rubies for 1 amulet, 1 magma rock and 250 rubies?*")
        .oui(),
    T(90).non().suivant(76),
    T(91, "You got a wallet able to hold up to 999 Rubies!"),
    T(92, "A chicken for 2 bags of rice and 3 bags of olives?**").oui(),
    T(93).non().suivant(76),
    T(94, "You got a chicken!"),
    T(95, "You can't carry more..."),
    T(96, "A feather for 2 jars of spices and 2 bags of olives ?*").oui(),
    T(97, "A feather for 2 jars of spices and 2 bags of olives?*").non().suivant(76),
    T(98, "You got a feather!"),
    T(99, "A bag of rice for 15 rubies?**").oui(),
    T(100).non().suivant(76),
    T(101, "You got a bag of rice!"),
    T(102, "A bag of olives for 10 rubies?**").oui(),
    T(103).non().suivant(76),
    T(104, "You got a bag of olives!"),
    // The sweeper takes the chart for his broom.
    T(105).quand(objet(20) >= 3).vers(112),
    T(105).quand(montre(20) == 2).vers(106),
    T(105, "I sweep these streets from dawn to dusk... If only I could leave all this and sail "
           "far away!"),
    T(106, "Is that a sea chart? I have always dreamt of sailing away! I would give you my broom "
           "for it!")
        .suivant(107),
    T(107, "This chart for his broom, ok?**").oui().suivant(109),
    T(108).non().suivant(110),
    T(109, "Thank you! Farewell, dusty streets, I am off to sea!"),
    T(110, "Too bad... I will go on sweeping, then."),
    T(111, "You traded the chart for a broom!"),
    T(112, "With this chart I will find my way to the sea in no time!"),
    T(113, "Welcome to the market of Valdoria City! Goods change hands here all day long."),
    T(114, "Rice, spices and olives are all you need to start trading."),
    T(115, "I came to the city to sell my chickens, but nobody wants them today."),
    T(116, "Some traders take goods instead of rubies. Keep your barter items!"),
    T(117, "The princess has not been seen in town for days..."),
    T(118, "They say the castle guards were doubled last night."),
    T(119, "My wife sent me to buy olives, but I forgot how many bags..."),
    T(120, "The best deals are made early in the morning, before the crowd comes."),
    T(121, "Keep an eye on your purse, there are pickpockets around here."),
    T(122, "My son wants to become a knight of the castle one day."),
    T(123, "Have you heard? A thief broke into the castle last night!")
        .puis("I bet he was after a mirror of the princess's collection."),
    T(124, "Zzzzz... Zzzzz..."),
    T(125, "N : To Morkan Castle"),
    // The stalls of Morkan's era.
    T(126).quand(objet(24) != 0).vers(82),
    T(126, "The pearl that gives back a human form for a wheel, a gauge, an energy core and 100 "
           "Gold Morkan?*")
        .oui(),
    T(127).non().suivant(76),
    T(128, "You got the pearl!*You are back to your normal aspect and can use your weapons again!"),
    T(129).quand(capaciteDe(MORKAN) >= 200).vers(132),
    T(129, "A wallet able to hold up to 200 Gold Morkan for a pearl and 10 Gold Morkan?*").oui(),
    T(130).non().suivant(76),
    T(131, "You got a wallet able to hold up to 200 Gold Morkan!"),
    T(132).quand(capaciteDe(MORKAN) >= 500).vers(135),
    T(132, "A wallet able to hold up to 500 Gold Morkan for an amulet and 100 Gold Morkan?*").oui(),
    T(133).non().suivant(76),
    T(134, "You got a wallet able to hold up to 500 Gold Morkan!"),
    T(135).quand(capaciteDe(MORKAN) == 999).vers(82),
    T(135, "A wallet able to hold up to 999 Gold Morkan for a perfume, a frosty rock and 250 Gold "
           "Morkan?*")
        .oui(),
    T(136).non().suivant(76),
    T(137, "You got a wallet able to hold up to 999 Gold Morkan!"),
    T(138).quand(troc(ROUE) >= 0).vers(141),
    T(138, "A wheel for 3 jars of spices?**").oui(),
    T(139).non().suivant(76),
    T(140, "You got a wheel!*...*Awesome..."),
    T(141).quand(objet(2) != 0).vers(82),
    T(141, "A bomb bag for 1 pepper et 3 jars of spices?**").oui(),
    T(142).non().suivant(76),
    T(143, "You got a bomb bag!*You will be able to blow out new ways!"),
    T(144, "A magma rock for a tapestry, an amulet and a perfume?*").oui(),
    T(145).non().suivant(76),
    T(146, "You got a magma rock!"),
    T(147, "A pearl for 5 jars of spices and 5 Gold Morkan? *").oui(),
    T(148).non().suivant(76),
    T(149, "You got a pearl!"),
    T(150, "A jar of spices for 10 Gold Morkan?**").oui(),
    T(151).non().suivant(76),
    T(152, "You got a jar of spice!"),
    T(153, "Morkan's tax! Whoever speaks to me pays 5 Gold Morkan. Thank you, citizen."),
    T(154, "Morkan's men smashed the bar of the town to pieces.")
        .puis("Now there is nowhere left to have a drink in peace."),
    T(155, "The bar? Morkan had it destroyed because someone laughed at him there.")
        .puis("Nobody dares to laugh in this town anymore."),
    T(156, "Since Morkan rules, the market is the only place where people still talk."),
    T(157, "You bought that pearl? I doubt it was worth such a price...")
        .quand(objet(24) != 0),
    T(157, "The stallholder over there sells a strange pearl, but he asks far too much for it."),
    T(158, "N : Holy Lands - Camping prohibited").quand(objet(9) != 0),
    T(158).vers(319),
    // The stalls and the village of era 0.
    T(159).quand(capaciteDe(PIECES) >= 200).vers(162),
    T(159, "A wallet able to hold up to 200 Gold coins for a chicken and 10 Gold coins?*").oui(),
    T(160).non().suivant(76),
    T(161, "You got a wallet able to hold up to 200 Gold Coins!"),
    T(162).quand(capaciteDe(PIECES) >= 500).vers(165),
    T(162, "A wallet able to hold up to 500 Gold coins for a perfume and 100 Gold coins?*").oui(),
    T(163, "A wallet able to hold up to 500 Gold coins or a perfume and 100 Gold coins?*")
        .non()
        .suivant(76),
    T(164, "You got a wallet able to hold up to 500 Gold Coins!"),
    T(165).quand(capaciteDe(PIECES) == 999).vers(82),
    T(165, "A wallet able to hold up to 999 Gold coins for a tapestry, a magma rock and 250 Gold "
           "coins?*")
        .oui(),
    T(166).non().suivant(76),
    T(167, "You got a wallet able to hold up to 999 Gold Coins!"),
    T(168, "An amulet for 1 chicken and 2 bags of olives?*").oui(),
    T(169).non().suivant(76),
    T(170, "You got an amulet!"),
    T(171, "A feather for a jar of spices and a bag of olives?*").oui(),
    T(172).non().suivant(76),
    T(173, "Wolves come down from the hills at night. Never go out without a weapon!")
        .quand(objet(9) != 0),
    T(173).vers(319),
    T(174, "The wolves fear fire. As long as the torches burn, they keep away from the village.")
        .quand(objet(9) != 0),
    T(174).vers(319),
    T(175, "Have you seen the new bar? Everyone in the village goes there now.")
        .quand(objet(9) != 0),
    T(175).vers(319),
    T(176, "Light the torches at night and the wolves won't come near your house.")
        .quand(objet(9) != 0),
    T(176).vers(319),
    T(177, "The new bar serves the best drinks of the country, they say!").quand(objet(9) != 0),
    T(177).vers(319),
    // The marmalade maker takes the broom for a pot of marmalade.
    T(178).quand(objet(9) == 0).vers(319),
    T(178).quand(capaciteDe(PIECES) == 0).vers(771),
    T(178).quand(objet(20) >= 4).vers(185),
    T(178).quand(montre(20) == 3).vers(179),
    T(178, "I make the best marmalade of the land... but look at my kitchen, dust everywhere!"),
    T(179, "A broom! Just what I need to clean my kitchen. I'd give you a pot of my marmalade "
           "for it!")
        .suivant(180),
    T(180, "This broom for a marmalade pot, ok?**").oui().suivant(182),
    T(181).non().suivant(183),
    T(182, "Thank you! My kitchen will shine again!"),
    T(183, "Then my kitchen will stay dusty..."),
    T(184, "You traded the broom for a marmalade pot!"),
    T(185, "My kitchen is clean at last! Thank you again for the broom."),
    T(186, "Valdoria Castle"),
    T(187, "N : To the graveyard"),
    T(188, "Welcome, Arlen. The princess is expecting you inside."),
    T(189, "We were ordered to let you pass."),
    T(190, "Morkan Castle"),
    T(191, "5 Gold Morkan and we let ya come'n go in the castle?*").oui(),
    T(192).non().suivant(76),
    T(193, "You can go."),
    T(194, "ON THIS GROUND THE TEMPLE OF THE AETHERCROWN SHALL APPEAR."),
    T(195, "W : To Valdoria Castle"),
    T(196, "N : To the waterfalls"),
    T(197, "E : Entry of the forest"),
    T(198, "You've found a magic crystal!!!")
        .quand(v(Valeur::CristauxRestants) > 0)
        .puis("Again # left to find!")
        .nombre(v(Valeur::CristauxRestants)),
    T(198).puis("Finally you've got them all!!!"),
    // The save question.
    T(199, "Do you want to save your game?**                    ? YES ?*                      no   "),
    T(200, "Do you want to save your game?**                      yes  *                    ? NO  ?"),
    T(201, "Game saved."),
    // The opera builder takes the skull for an IOU.
    T(202).quand(objet(19) >= 7).vers(209),
    T(202).quand(montre(19) == 6).vers(203),
    T(202, "I am building the greatest opera house of the land! The first play is almost ready.")
        .puis("But my villain still lacks a fearsome prop, something to chill the audience..."),
    T(203, "A skull?! Exactly what my villain needs! I have no money left, but I can write you "
           "an IOU.")
        .suivant(204),
    T(204, "This skull for an IOU, ok?**").oui().suivant(206),
    T(205).non().suivant(207),
    T(206, "Wonderful! Let me try my great scene with it at once...").puis("After a break..."),
    T(207, "Pity... My villain will have to frighten people with his face alone."),
    T(208, "You traded the skull for an IOU!"),
    T(209, "Tremble, mortals, for this skull once wore a crown!*...*Hmm...")
        .puis("do I say it well ?"),
    T(210, "Temple of Courage**Courage, flee!"),
    T(211, "Welcome at Pibbet's place!"),
    T(212, "Temple of Air**Chance of cold!"),
    T(213, "S : To Tollin Village"),
    T(214, "Tollin Village"),
    T(215, "A tapestry for 2 pearls and 5 jars of spices? **").oui(),
    T(216).non().suivant(76),
    T(217, "You got a tapestry!"),
    T(218, "An amulet for 5 chickens and 5 bags of olives? *").oui(),
    T(219).non().suivant(76),
    T(220, "A pearl for 2 jars of spices and 2 bags of rice?*").oui(),
    T(221).non().suivant(76),
    T(222, "A bag of rice for a bag of olives and 2 rubies? *").oui(),
    T(223).non().suivant(76),
    T(224, "You are the one who won the fishing contest? What a champion!")
        .quand(objet(15) != 0)
        .quand(objet(28) != 0)
        .puis("I wish I could fish like you one day..."),
    T(224, "Another contestant? Ha! You don't look like you could catch a cold.")
        .quand(objet(15) != 0)
        .puis("Half the village has been fishing since dawn, you know."),
    T(224, "The men of this village think of nothing but the fishing contest these days."),
    T(225, "The contest is over. Nobody here can believe a stranger won it!")
        .quand(objet(15) != 0)
        .quand(objet(28) != 0),
    T(225, "You too? Poor thing... you will never catch enough fish to win.")
        .quand(objet(15) != 0),
    T(225, "The new fishing stand west of the village organizes a contest. Everyone is going!"),
    T(226, "To lin Vi l ge"),
    T(227, "Hang-out of the Fearless Knights**NB : If we are not here, try the tavern.")
        .quand(avancement() <= 39),
    T(227, "Hang-out of the Fearless Knights"),
    T(228).quand(gemme(91) != 0).vers(230),
    T(228, "A power gem for 2 pearls?**").oui(),
    T(229).non().suivant(76),
    T(230).quand(gemme(92) != 0).vers(232),
    T(230, "A power gem for 2 feathers?**").oui(),
    T(231).non().suivant(76),
    T(232).quand(gemme(93) != 0).vers(82),
    T(232, "A power gem for 2 chickens?**").oui(),
    T(233).non().suivant(76),
    T(234, "A chicken for 1 bag of rice and 2 bags of olives? *").oui(),
    T(235).non().suivant(76),
    T(236, "Beyond the southern border lies the ocean, as far as the eye can see.")
        .puis("On windy days, the seagulls fly all the way up to the village."),
    T(237, "This village is under the protection of the Fearless Knights.")
        .quand(avancement() <= 39)
        .puis("But nobody has seen them around since the tavern opened..."),
    T(237, "This village is under the protection of the Fearless Knights."),
    // The gang leader takes the old boot for a heavy hammer.
    T(238).quand(objet(18) >= 3).vers(245),
    T(238).quand(montre(18) == 2).vers(239),
    T(238, "I'm the leader of the toughest gang around here. What I love most? Old boots. Don't "
           "ask why."),
    T(239, "Is that an old boot? What a beauty! I'll give you my heavy hammer for it.")
        .suivant(240),
    T(240, "This old boot for his hammer, ok?**").oui().suivant(242),
    T(241).non().suivant(243),
    T(242, "Deal! This boot will be the pride of my gang."),
    T(243, "Then beat it, kid!"),
    T(244, "You traded the old boot for a heavy hammer!"),
    T(245, "You wanna enter my gang?**").oui().suivant(247),
    T(246).non().suivant(243),
    T(247, "Ha! You've got guts, kid. But the gang is full, come back in ten years!"),
    T(248, "Temple of Wisdom**Only the wise ones will stay away from it."),
    T(249, "Boat rental shop"),
    T(250, "The lake is calm today. A fine day to go out on a boat!"),
    T(251, "Monsters sank my boat this morning... If you want to cross, you will have to swim!")
        .quand(objet(7) != 0),
    T(251).quand(objet(30) != 0).vers(253),
    T(251, "Would you like to rent a boat for 15 rubies?**").oui().suivant(253),
    T(252).non().suivant(76),
    T(253, "You can take the boat at the pontoon, but don't go too far!"),
    T(254, "(far away voice:) *I told you... DON'T GO TOO FAR!!!!"),
    T(255, "Abyss Cave*No descendant of the wise men hides here. Really. Go away."),
    T(256, "Blacksmith"),
    T(257, "Great Pyramid"),
    T(258, "HINT 1: Six stones lie in the desert, but only one order is right.*HINT 2: The "
           "first stone is the one nearest to the pyramid."),
    T(259, "HINT 3: No two stones of the same colour follow each other.*HINT 4: The last stone "
           "stands alone, far from the others."),
    T(260, "HINT 5: The third stone is touched by the shade of a palm tree.*HINT 6: If you go "
           "wrong, every stone goes back to its place."),
    T(261, "HINT 7: The second stone lies to the east of the first.*HINT 8: The fifth stone "
           "is the hardest one to reach."),
    T(262, "HINT 9: One of the nine hints is a fake."),
    T(263, "N : Rocky Mountains"),
    T(264, "Fennick Village"),
    T(265).quand(objet(10) != 0).vers(82),
    T(265, "These running boots for a tapestry and a perfume?**").oui(),
    T(266).non().suivant(76),
    T(267, "You got the running boots!*Hold R to run!"),
    T(268, "A perfume for 3 feathers and 4 bags of rice? **").oui(),
    T(269).non().suivant(76),
    T(270, "You got a perfume!"),
    T(271, "A bag of olives for 15 rubies?**").oui(),
    T(272).non().suivant(76),
    T(273, "A jar of spices for 20 rubies?**").oui(),
    T(274).non().suivant(76),
    T(275, "Fennick is a quiet village, but the mountains up north are full of monsters."),
    T(276, "My grandfather says that old temples are hidden all over Valdoria."),
    T(277, "With running boots on, they say you can run faster than a horse!")
        .quand(objet(10) != 0)
        .puis("You have these boots? *Then you must be pretty strong now..."),
    T(277),
    T(278, "A frosty rock for a tapestry, an amulet and a perfume? *").oui(),
    T(279).non().suivant(76),
    T(280, "You got a frosty rock!"),
    T(281, "A pearl for a jar of spices and a bag of rice? *").oui(),
    T(282).non().suivant(76),
    T(283, "The traders of this market come from every corner of the country."),
    T(284, "I sold pearls for years. Now I only trade spices, they sell better."),
    T(285, "Temple of Quenth"),
    T(286, "Mine Entry"),
    T(287, "Temple of Power**Only for sturdy."),
    // The hermit takes the bottle of wine for gold dust.
    T(288).quand(objet(19) >= 3).vers(295),
    T(288).quand(montre(19) == 2).vers(289),
    T(288, "I have lived alone in these woods for forty years.")
        .puis("What I miss the most? A good bottle of wine..."),
    T(289, "Is that wine I smell? Give it to me and I'll give you the gold dust I found in the "
           "river.")
        .suivant(290),
    T(290, "This bottle for his gold dust, ok?**").oui().suivant(292),
    T(291).non().suivant(293),
    T(292, "Ah, at last! Here, the gold is yours."),
    T(293, "Then leave an old man in peace."),
    T(294, "You traded the bottle of wine for gold dust!"),
    T(295, "Forty years without a drop... and now, what a feast!"),
    T(296, "Tower of Ice**The way will open when all the power gems are found."),
    // The lava watcher takes the red gemstone for an anvil.
    T(297).quand(objet(17) >= 2).vers(304),
    T(297).quand(montre(17) == 1).vers(298),
    T(297, "I watch the lava here day and night. Its red glow is the only beauty I know."),
    T(298, "That gemstone glows red, just like lava! I'll give you my old anvil for it.")
        .suivant(299),
    T(299, "This red gemstone for an anvil, ok?**").oui().suivant(301),
    T(300).non().suivant(302),
    T(301, "Thank you! It shines brighter than the lava itself."),
    T(302, "Too bad, it was so pretty..."),
    T(303, "You traded the red gemstone for an anvil!"),
    T(304, "I never tire of looking at this gemstone."),
    T(305, "Temple of Fire"),
    T(306, "The path to the east is dangerous. Many travellers never came back."),
    // The stranded man takes the little bell for an axe.
    T(307).quand(objet(18) >= 5).vers(314),
    T(307).quand(montre(18) == 4).vers(308),
    T(307, "I came all this way to bring a present to my love, but I lost it on the road.")
        .puis("Now all I have left is this old axe..."),
    T(308, "A little bell! It would make a lovely present. Would you give it to me for my axe?")
        .suivant(309),
    T(309, "This little bell for an axe, ok?**").oui().suivant(311),
    T(310).non().suivant(312),
    T(311, "Thank you so much! She will love it."),
    T(312, "Oh... I'll keep looking, then."),
    T(313, "You traded the little bell for an axe!"),
    T(314, "Now I only need to find a way to reach her village.")
        .puis("Maybe someone will build a bridge one day..."),
    T(315, "TUTORIAL :*A hit on one of these colored sphere switch the stumbling blocks."),
    T(316, "You have found a sword!!!*Use it with A, or keep A pressed to charge a spin attack!"),
    T(317, "TUTORIAL :*If you fall into a hole, you lose a little energy and come back to where "
           "you were."),
    T(318, "TUTORIAL :*Some places are out of reach for now. Remember them, and don't forget")
        .puis("to come back later with more equipment to reach it."),
    T(319, "@+= =@+ +=@*=+@ @=+=*+@= =+@"),
    T(320, "What a fine day! The wind smells of the sea."),
    // The stele and the wise men at the portal.
    T(321, "Arlen: Thanks to the book, I can read the ancient writing of the stele. Let me "
           "translate it...")
        .suivant(322),
    T(322, "The stele says:*Only the one who unites the three pendants may play the instrument "
           "of Quenth and drive back the darkness."),
    T(323, "...")
        .puis("The instrument will have to wait. First you must gather the three pendants.")
        .suivant(324),
    T(324, "The pendants lie in three temples. The nearest is a tower by the waterfalls. Take "
           "this map, it will guide you."),
    T(325, "You got the map of Valdoria!**Hold SELECT and select 'Map' to see it."),
    T(326, "The first pendant is in a tower north of the forest.").quand(medaillon(0) == 0),
    T(326, "The second pendant is in the temple in the lake. You can rent a boat in the village.")
        .quand(medaillon(1) == 0),
    T(326, "The last pendant is in a temple in the mountains north of the village.")
        .quand(medaillon(2) == 0),
    T(326).quand(v(Valeur::Epee) < 2).vers(327),
    T(326).vers(329),
    T(327, "You found the three pendants! Take this sword, the wise men kept it for this day."),
    T(328, "You got the Thornbrand!!!*You will probably need its power!"),
    T(329, "Nobody knows where the portal leads... Be careful, Arlen.").quand(avancement() == 21),
    T(329, "You should touch the stele, Arlen. It will show you the way."),
    T(330, "Monsters appear everywhere in the kingdom! Be careful on the roads."),
    T(331, "Welcome, Arlen. I heal those who come to this cave, rest here as long as you need.")
        .quand(v(Valeur::Bouclier) == 1)
        .puis("Let me improve your shield..."),
    T(331).suivant(333),
    T(332, "You got a better shield!!!*Your defense raises by one point!"),
    T(333, "Come back whenever you are hurt, I will take care of you."),
    T(334, "You got 10 bags of rice!"),
    T(335, "You got 10 jars of spices!"),
    T(336, "You got 10 bags of olives!"),
    T(337, "To reach the pyramid, read the nine hints, then step on the stones of the desert in "
           "the right order."),
    T(338, "Cart express : service is provided again!").quand(avancement() > 18),
    T(338, "Cart express: I'm out for the moment, in case of emergency, I am at the saloon.** - "
           "The mine employee -"),
    T(339, "Hop in the cart! I will drive you through the mine in no time."),
    T(340, "You have found some wooden planks!*You could use them to build a bridge..."),
    T(341, "This looks like a good place to build a bridge..."),
    T(342, "                Here lies Arlen*               Hero of Valdoria*               "
           "Killed by Morkan"),
    T(343, "An old grave. The name on it has worn away long ago."),
    T(344).quand(avancement() <= 28).vers(347),
    T(344, "Well done, Arlen! You took the instrument back from the thief!")
        .quand(avancement() > 34),
    T(344, "Beware, Arlen. The thief is stronger than anything you have met so far."),
    T(345).quand(avancement() <= 28).vers(347),
    T(345, "Our ancestors' mission is completed at last.").quand(avancement() > 34),
    T(345, "The portal leads to one single place in the past, and it cannot stay open forever."),
    T(346).quand(avancement() <= 28).vers(347),
    T(346, "The Flute of Quenth...")
        .quand(avancement() > 34)
        .puis("Go to the Temple of Quenth, fulfil your destiny!"),
    T(346, "The portal is open! Hurry, Arlen!"),
    T(347, "The portal will open when we are all together here, with the Key of Quenth."),
    T(348, "We will keep the portal open as long as our strength lasts."),
    T(349, "You got a gauge!*...*Awesome..."),
    // The man who wants Morkan gold, and the fairy.
    T(350).quand(v(Valeur::BombeMax) <= 29).vers(351),
    T(350).quand(v(Valeur::FlecheMax) <= 69).vers(351),
    T(350).quand(objet(31) == 0).vers(356),
    T(350).quand(objet(32) == 0).vers(356),
    T(350, "Okay I have enough gold, go away."),
    T(351, "Gimme 100 Gold Morkan right away if you want a reward, ok ?*").oui(),
    T(352).non().suivant(353),
    T(353, "You're making me lose my time, sheesh!"),
    T(354, "Your quiver now holds 5 more arrows!"),
    T(355, "Your bomb bag now holds 2 more bombs!"),
    T(356, "Give me 999 Gold Morkan if you want a four-star reward, ok?*").oui(),
    T(357).non().suivant(353),
    T(358, "Your account of arrows will now fill up permanently, don't hesitate to shoot "
           "anymore."),
    T(359, "Your bomb stock restores permanently now, you can blow up freely!"),
    T(360, "I am the fairy of this spring. Let me enlarge your magic meter!")
        .quand(v(Valeur::MagieMax) < 33),
    T(360).vers(333),
    T(361, "Your stock of magic power doubled!"),
    // The bar and the shops.
    T(362).quand(v(Valeur::Lisible) == 0).vers(319),
    T(362, "Do you want something to drink?"),
    T(363, "The barman's cider is the best of the country!"),
    T(364, "I come here every night to forget my troubles. Hic!"),
    T(365, "Hic! ...Who are you? You look like my cousin. Hic!"),
    T(366, "No money, no drink. That is the rule of the house."),
    T(367).quand(v(Valeur::Lisible) == 0).vers(319),
    T(367, "Choose what you want.*").quand(v(Valeur::Zone) != 84),
    T(367).quand(v(Valeur::NbGemmes) != 200),
    T(367).quand(v(Valeur::Gemmes) != 0),
    T(367).vers(405),
    T(368).quand(objet(0) == 0).vers(373),
    T(368).quand(v(Valeur::FlechesManque) == 0).vers(374),
    T(368, "10 arrows for 20 rubies?**").oui(),
    T(369).non(),
    T(370).quand(objet(2) == 0).vers(372),
    T(370).quand(v(Valeur::BombesManque) == 0).vers(374),
    T(370, "5 bombs for 30 rubies?**").oui(),
    T(371).non(),
    T(372, "You need a bag of bomb to buy this."),
    T(373, "You need a bow to buy this."),
    T(374, "You don't need this."),
    T(375, "Thank you."),
    T(376).quand(v(Valeur::VieManque) == 0).vers(374),
    T(376, "A heart for 5 rubies?**").oui(),
    T(377).non(),
    T(378).quand(v(Valeur::MagieManque) == 0).vers(374),
    T(378, "A little magic jar for 15 rubies?**").oui(),
    T(379).non(),
    T(380).quand(v(Valeur::MagieManque) == 0).vers(374),
    T(380, "A big magic jar for 25 rubies?**").oui(),
    T(381).non(),
    // The gem shop.
    T(382, "I've just arrived in the city, I'm not open yet, come back later.")
        .quand(avancement() <= 16),
    T(382, "If I have a frosty rock?*Yes, that's right.")
        .quand(avancement() == 17)
        .quand(troc(GIVRE) == -1)
        .suivant(383),
    T(382, "My shop will open on your next visit.")
        .puis("I sell rare items, and only for power gems."),
    T(383, "I let you have it for 30 power gems, ok?**").oui(),
    T(384).non().suivant(76),
    T(385, "You don't have enough gems.*Look better, they can be found anywhere."),
    T(386, "With this detector you will know whether you found every gem of an area. It costs "
           "20 power gems.")
        .suivant(387),
    T(387, "The detector for 20 power gems, ok?**").oui(),
    T(388).non(),
    T(389, "When you press B, the number of gems in you possession is "
           "written in green if you have all the gems of the area."),
    T(390).quand(bouteille(0) != 0).vers(393),
    T(390, "An empty bottle for 10 power gems?**").oui(),
    T(391).non(),
    T(392, "You got a bottle!*You can fill it with potions!"),
    T(393, "An empty bottle for 20 power gems?**").oui(),
    T(394).non(),
    T(395).quand(objet(33) == 1).vers(398),
    T(395, "An improvment of your strength for 20 power gems? *").oui(),
    T(396).non(),
    T(397, "Your strength increases by one point!"),
    T(398, "An improvment of your strength for 40 power gems? *").oui(),
    T(399).non(),
    T(400).quand(objet(34) == 1).vers(403),
    T(400, "An improvment of your defense for 20 power gems? *").oui(),
    T(401).non(),
    T(402, "Your defense increases by one point!"),
    T(403, "An improvment of your defense for 40 power gems? *").oui(),
    T(404).non(),
    T(405, "Mmm... my stock is empty...").suivant(406),
    T(406, "You found every power gem of the kingdom! I have nothing left to sell you.")
        .suivant(407),
    T(407, "An old legend says that a temple opens its doors to the one who finds all the "
           "power gems..."),
    // The potion seller.
    T(408, "Come back when you have an empty bottle and I will sell you my potions."),
    T(409).quand(v(Valeur::BouteilleVide) == 0).vers(408),
    T(409, "Red potions restore your energy and green potions restore your magic.").suivant(410),
    T(410, "Which one would you like?*                ? RED POTION ?*                  green "
           "potion  *                      no one      ")
        .suivant(413),
    T(411, "Which one would you like?*                  red potion  *                ? GREEN "
           "POTION ?*                      no one      ")
        .quand(objet(5) != 0)
        .suivant(415),
    T(411).suivant(374),
    T(412, "Which one would you like?*                  red potion  *                  green "
           "potion  *                ?     NO ONE     ?"),
    T(413, "A red potion for 60 rubies?**").oui(),
    T(414).non(),
    T(415, "A green potion for 40 rubies?**").oui(),
    T(416).non(),
    T(417, "You got a red potion!!!**Drink it to restore all your energy!!!"),
    T(418, "You got a green potion!!!**Drink it to restore all your magic!!!"),
    T(419, "You got a blue potion!!!**Drink it to restore your energy and your magic!!!"),
    T(420, "You don't need to drink this potion now."),
    // The menu of the Escape key.
    T(421,
      "                 Already tired?                  ?                 CONTINUE             "
      "    ?                   Save and quit                               Quit without saving "
      "           "),
    T(422,
      "                 Already tired?                                    Continue             "
      "        ?               SAVE AND QUIT              ?                Quit without saving "
      "           "),
    T(423,
      "                 Already tired?                                    Continue             "
      "                        Save and quit                  ?            QUIT WITHOUT SAVING "
      "          ?"),
    // The unlucky man takes the horseshoe.
    T(424).quand(coffre(15, 14) != 0).vers(431),
    T(424).quand(montre(17) == 3).vers(425),
    T(424, "I am the unluckiest man of the country... Everything I touch goes wrong."),
    T(425, "Is that a horseshoe? They say it brings luck! Would you give it to me?").suivant(426),
    T(426, "This horseshoe for... nothing, ok?**").oui().suivant(428),
    T(427).non().suivant(429),
    T(428, "Thank you! Maybe my luck will turn at last!")
        .puis("Sadly, I have nothing to give you in return..."),
    T(429, "Of course... Even my luck has no luck."),
    T(430, "You traded the horseshoe for... his gratitude?"),
    T(431, "In the end I'm a lucky devil."),
    // The chest lottery.
    T(432, "I don't have price to put in game anymore, sorry."),
    T(433).quand(v(Valeur::LotoPrix) == 0).vers(432),
    T(433, "There are # prices in these 9 chests, do you want to try your luck for & rubies ?*"
           "You can open only one chest, ok?*")
        .quand(v(Valeur::LotoManque) > 0)
        .oui()
        .nombre(v(Valeur::LotoPrix), v(Valeur::LotoMise))
        .suivant(75),
    T(433).oui().nombre(v(Valeur::LotoPrix), v(Valeur::LotoMise)),
    T(434).non().nombre(v(Valeur::LotoPrix), v(Valeur::LotoMise)),
    T(435, "Choose a chest."),
    T(436, "Hey! You gotta pay to open one of my chests!!!"),
    T(437, "You lose! This chest is empty."),
    // The keeper of the lever bridge.
    T(438).quand(objet(29) != 0).vers(444),
    T(438, "Hello! Do you want to cross the bridge to the temple?").suivant(439),
    T(439, "Too bad, the lever of the bridge is broken...")
        .puis("And someone stole the planks I kept to mend it!")
        .suivant(440),
    T(440, "To fix the lever, I need a cogwheel.").suivant(441),
    T(441, "You can find one at the market of Valdoria City.").suivant(442),
    T(442, "There, people barter: they trade goods for other goods. Rice, spices and olives are "
           "the most common ones.")
        .suivant(443),
    T(443, "Take these goods, they are all I have. To see them, hold SELECT and select 'Barter "
           "items'."),
    T(444, "I need a cogwheel to fix that lever.*Go find one at the marketplace of Valdoria city "
           "if you want to cross the bridge.")
        .quand(troc(ROUAGE) == -1),
    T(444).quand(troc(ROUAGE) == 0).vers(446),
    T(444).vers(445),
    T(445, "You brought me a cogwheel?*Very well, now it should work."),
    T(446, "The lever broke again... The bridge is out for good this time."),
    T(447).quand(v(Valeur::BouteilleVide) == 0).vers(408),
    T(447, "A blue potion for 160 rubies?*You will like it...*").oui(),
    T(448).non(),
    // The lover of green things takes the green gemstone for a chart.
    T(449).quand(objet(20) >= 2).vers(456),
    T(449).quand(montre(20) == 1).vers(450),
    T(449, "I'm fond of every thing green and shiny!")
        .puis("But I'm trying hard to stop stealing rubies..."),
    T(450, "What a beautiful green gemstone! I'll give you a chart of inestimable value for it!")
        .suivant(451),
    T(451, "This green gemstone for a map, ok?**").oui().suivant(453),
    T(452).non().suivant(454),
    T(453, "Thank you! It is the most beautiful thing I have ever owned."),
    T(454, "Too bad... Oops! I couldn't help it, 10 of your rubies fell into my pocket."),
    T(455, "You traded the gemstone for a map!"),
    T(456, "Green and shiny, just like your rubies... Oops! 10 of them fell into my pocket."),
    T(457, "Halt! Nothing to report around here.")
        .puis("Well... I saw a strange seagull this morning."),
    // Epilogue.
    T(1361, "After the events of Murnheim, the princess of Valdoria ended the exile of Arlen and "
            "called him back to the kingdom.")
        .suivant(1362),
    T(1362, "But Arlen did not want to be a hero any more. He chose to live as a hermit in a forest "
            "that the princess gave him, far from the towns and their noise.")
        .suivant(1363),
    T(1363, "What happened in Murnheim was kept secret, and the people of Valdoria lived on in a "
            "peace that was only an illusion.")
        .suivant(1364),
    T(1364, "For deep below the land, Morkan drew his power from his first wish to the Aethercrown, "
            "and gathered an army")
        .puis("that grew stronger with every day...")
        .suivant(1365),
    T(1365, "Until, after months of watching and waiting, an event came to end the waiting..."),
    T(1366, "HELLOOO !!! *MY LORD ARLEN !!!"),
    T(1367, "HELP : Hold SELECT and select 'Help'."),
};

// Ranges of ids with the subject they deal with, both ends included, so a single id is written
// with the same number twice, as for 39. The ranges follow each other without gap or overlap from
// 1 to 1378: one ends at 457 and the next begins at 458. Moving a border therefore means changing
// two lines, the dernier of one range and the premier of the next. A gap would leave ids without a
// theme, and in an overlap the range listed first would win.
const struct {
    int premier, dernier;
    const char* theme;
} kThemes[] = {
    {1, 8, "item and system messages, first signs, empty catch"},
    {9, 38, "fish caught"},
    {39, 39, "power gem found"},
    {40, 46, "the first morning"},
    {47, 66, "playing a song"},
    {67, 76, "signs, the first village, the sellers' common answers"},
    {77, 320, "barter stalls, wallets, trade chains, villages and temples"},
    {321, 457, "steles and wise men, shops, gem shop, Escape menu, lottery, bridge keeper"},
    {458, 600, "fishing contest, saloon debt, banks, bridge builder, monster bounty"},
    {601, 926, "banks, coffee house, trades, wise men, knights, prison and opera"},
    {927, 941, "dungeon titles"},
    {942, 1013, "items found, the sorcerer, the goddesses, the return to the castle"},
    {1014, 1113, "the castle, the stolen instrument, the ending chain"},
    {1114, 1149, "the casino"},
    {1150, 1315, "the casino quiz"},
    {1316, 1372, "goddesses' steles, challenge dungeon, last battle, epilogue and endings"},
    {1373, 1378, "the hidden room and the sunk boat"},
};

} // namespace

// Gives access to the rows, which are otherwise private to this file through the unnamed
// namespace. The table lives as long as the program, so the pointer stays valid and must not be
// freed. There is no closing row to mark the end: a loop has to stop at nbLignesTexte().
const LigneTexte* lignesTexte() {
    // The array turns into a pointer to its first row here, and its length is lost to the caller,
    // which is why the count has a function of its own.
    return kLignes;
}

// Number of rows to go through from lignesTexte(). It counts rows and not ids, and the two differ
// because an id may have several rows: id 326 alone accounts for five. It is not the highest id
// either, since the ids are not continuous.
int nbLignesTexte() {
    // Size of the whole table divided by the size of one row, so adding or removing a row updates
    // the count by itself. This has to be done here, where kLignes is still an array; the same
    // division on the pointer from lignesTexte() would divide the size of a pointer and give a
    // meaningless number. The cast turns the unsigned result of sizeof into the int that is
    // returned.
    return (int)(sizeof kLignes / sizeof kLignes[0]);
}

// Finds the subject of an id by going through the ranges. Id 39 fails the first two, which end at
// 8 and 38, and gets "power gem found" from the third; id 1364 lies between 1316 and 1372 and gets
// the theme of the last battle and the epilogue. The rows of kLignes are not looked at, so getting
// a theme is no proof that a row with that id exists. The text returned is a literal: it stays
// valid for the whole run and must not be freed or changed.
const char* themeTexte(int id) {
    // The struct of kThemes has no name, so auto is the way to declare the loop variable, and the
    // reference avoids copying the entry. The search stops at the first range that fits, and since
    // the ranges don't overlap, their order has no effect on the result.
    for (const auto& t : kThemes)
        if (id >= t.premier && id <= t.dernier) return t.theme;
    // Reached when no range holds the id, for example 0, a negative number or 1379. The caller
    // still gets a valid string pointer, so the result can be used without a test for null.
    return "";
}
