/*
 * Holds the rows behind the text ids 1 to 1378 and hands them out as a pointer and a count. An id
 * may have several rows: conditions built with the shorthands below choose between them, and a row
 * either carries words or redirects to another id. The rows themselves are constant; valeurEtat in
 * TexteCherche.cpp reads the hero and the game when a page is wanted. Shorthands that take two
 * numbers pack them in one argument, which valeurEtat unpacks with the same factors. A second,
 * smaller table names the theme of an id range.
 */
#include "TexteTable.h"

#include "TexteMontants.h"

namespace {

// Shorthands for the conditions of the rows.
constexpr Terme avancement() {
    // Rows that compare progress with several floors start from the highest. Text 1016 tests 10,
    // then 8, then 5: a hero at 9 fails the first, meets the second and is sent to 1025. With 5
    // tested first he would land on 1019, and 1025 would be out of his reach from there. Upper
    // limits run the other way: text 1008 tests < 2 before < 3.
    return terme(Valeur::Avancement);
}
// The stock of a barter good, where the rows tell -1 from 0. Text 444 sends the hero to find a
// cogwheel at -1, says that the lever broke again at 0, and takes the cogwheel from 1 up. So -1 is
// read as not yet obtained and 0 as obtained and used; putting a spent good back to -1 would bring
// the earlier texts back.
constexpr Terme troc(int g) {
    // A test of >= 0 asks whether the good was ever obtained, a test of < 1 whether one is missing
    // now. Text 77 moves on to the offer of 80 once the cogwheel stock is 0 or more, even if the
    // cogwheel is gone. Text 528 treats -1 and 0 alike, since settling the debt takes a frosty
    // rock in hand. In text 534, a hero at progress 18 who handed his rock over has 0, so he
    // passes the < 0 row and reaches 542.
    return terme(Valeur::Troc, g);
}
// The value is a level or a stage and not only a yes or no, so rows compare it with numbers. Item
// 15, the fishing rod, goes from 1 to 3 along the contest's rewards. Items 17 to 20 are the four
// trade chains. Items 33 and 34 are tested for 1 to raise the price of the second improvement from
// 20 to 40 gems in texts 395 and 400.
constexpr Terme objet(int i) {
    // Where two items decide together, the row with both conditions stands before the row with
    // one. Text 224 tests items 15 and 28, then 15 alone, then nothing: a hero with both gets the
    // champion's text. In the opposite order, the test on 15 alone would catch him first. In the
    // shops, the missing bow or bomb bag is tested before the full stock, so a hero without a bow
    // is told so even when no arrows are lacking.
    return terme(Valeur::Objet, i);
}
// The song menu has one set of pages for each mix of songs known, and texts 47, 48, 50 and 57 sort
// the hero into the right one. Songs 0 and 2 lead from 47 to 48 and on to 61; songs 1 and 2 lead
// from 47 to 57 and on to 64; the three together go 47, 48, 50, 53. Song 2 alone goes straight to
// 59.
constexpr Terme melodie(int i) {
    // The pages of one menu follow each other by id, one for each place of the cursor: 53 to 56
    // show the three songs and the refusal in turn. A further song would need new sets of pages as
    // well as new redirects.
    return terme(Valeur::Melodie, i);
}
// Text 326 points to the first pendant still missing, in the order 0, 1, 2, whatever order the
// hero follows. With 0 and 2 found, the first row fails and the second one sends him to the lake.
constexpr Terme medaillon(int i) {
    // With no pendant missing, text 326 reaches its last two rows. A sword level under 2 leads to
    // 327, where the sword is handed over, and a higher one to 329. The sword level therefore
    // decides whether the gift is still due, not the pendants.
    return terme(Valeur::Medaillon, i);
}
// One stall sells three gems in turn under the ids 228, 230 and 232, and the gem already bought
// moves the hero on to the next offer. With gems 91 and 92 taken, 228 leads to 230 and then to
// 232, which asks for two chickens; with 93 taken as well the stall is empty, text 82. The price
// belongs to the id reached, so each offer has its own row in kPrix.
constexpr Terme gemme(int i) {
    // A gem given as a reward also marks the reward as paid: gem 173 turns the coffee house from
    // 672 to 673, gem 178 the wolf hunter from 807 to 816, and gem 182 text 853 to 854. These
    // marks are not the gems left to spend, which are Valeur::Gemmes. Text 367 needs both kinds of
    // count: only in zone 84, with 200 gems found and none left, does it lead to 405.
    return terme(Valeur::Gemme, i);
}
// Conditions on one row must hold together, so an "or" takes several rows. Text 80 serves two
// places: piece 14 taken in zone 18, or piece 15 taken in zone 3, each in its own row, leads to
// the empty stock of 82. Without the zone, the sale in one place would close the offer in the
// other.
constexpr Terme coeur(int i) {
    // A piece of heart also serves as the mark of a step done: piece 27 lets the fishing master
    // pass from 495 to 497, and piece 11 changes the casino's text 1148 into 1149.
    return terme(Valeur::Coeur, i);
}
// The second number has to stay between 0 and 63, or it runs into the next group: group 12 with 64
// would give 832, the same as group 13 with 0. The highest casino flag, CASINO_POSEE + 39 = 54,
// still fits.
constexpr Terme coffre(int groupe, int i) {
    // Some of these slots count instead of only being set. Slot 23 of group 15 picks the knight's
    // information: 791 speaks at 0, 792 at 1, 793 from 2 up, and above 2 text 787 has nothing more
    // to sell. Slot 27 of the same group is tested for 12 before it is tested for != 0 in text
    // 866, because the wider test would catch 12 as well.
    return terme(Valeur::Coffre, groupe * 64 + i);
}
// The banks sort the hero by what he can sell, in four rows: neither currency, only the one, only
// the other, or both. Text 551 with no coins and 30 Morkan gold fails the row that wants both
// purses empty and takes the second, to 553. Only a hero with both kinds of money reaches the
// choice of 564.
constexpr Terme bourse(Monnaie m) {
    // The limits follow the rates of echange, so that a purse too small for one unit counts as
    // empty. Text 596 wants at least 2 rubies, the price of one Morkan gold; text 697 wants at
    // least 4 rubies or 2 Morkan gold, the price of one coin. If a rate changes, these limits
    // change with it.
    return terme(Valeur::Bourse, (int)m);
}
// A capacity of 0 means that the hero has no purse for that currency yet. Texts 178 and 694 use
// this to give him the first one, of 99, and texts 1005 and 1008 to tell whether he has been to
// the storeroom.
constexpr Terme capaciteDe(Monnaie m) {
    // The wallet offers form a ladder, each one redirecting once its size is reached. With 500
    // rubies of capacity, 83 leads to 86 and 86 to 89, which offers 999; at 999 the ladder goes on
    // to 82. The sizes 200, 500 and 999 are also the capacities given in kPrix for these ids, so a
    // new size has to be entered in both.
    return terme(Valeur::Capacite, (int)m);
}
// Tells whether a given bottle slot is filled by a bottle at all, with != 0. Whether one of the
// bottles is empty is another question, asked with Valeur::BouteilleVide before a potion is
// offered.
constexpr Terme bouteille(int i) {
    // Bottle 0 moves the gem shop from 390 to 393, where the price goes from 10 to 20 gems. Bottle
    // 2 is the fishing master's reward for 15 kinds, so text 490 uses it to know that this reward
    // has been given.
    return terme(Valeur::Bouteille, i);
}
// The stage at which each chain item changes hands, by the id that tests it. Item 17: 1 at 297, 2
// at 719, 3 at 424, 4 at 857, 5 at 906, 6 at 832, 7 at 567. Item 18: 1 at 504, 2 at 238, 3 at 719,
// 4 at 307, 5 at 821, 6 at 612, 7 at 567. Item 19: 1 at 894, 2 at 288, 3 at 719, 4 at 1083, 5 at
// 914, 6 at 202, 7 at 866 and 886, 8 at 567. Item 20: 1 at 449, 2 at 105, 3 at 178, 4 at 686, 5 at
// 778, 6 at 1074, 7 at 567.
constexpr Terme montre(int i) {
    // Most traders test the finished trade first, with objet() and a stage one higher, and the
    // item shown after it: text 105 has objet(20) >= 3, then montre(20) == 2, then the plain talk.
    // The first test does not depend on the slot selected, so the thanks stay for good. Where one
    // trader takes several items, as in 719 and 567, the order between the montre rows is free,
    // since one slot is selected at a time.
    return terme(Valeur::Montre, i);
}
// The argument is the number of kinds the next reward asks for, and the page shows how many are
// lacking. It has to be the same number as in the >= test of the row above it, or the page would
// promise a reward at another count.
constexpr Terme manquants(int n) {
    // The row before each of these leaves the id once the goal is met, so the figure shown is at
    // least 1. A hired fisher with rod level 2, no bottle 2 and 12 kinds goes from 478 to 487 and
    // 490, and reads 15 - 12 = 3 new types. Text 478 also has a row of its own for 4 kinds, which
    // keeps its plural sentence for 2 or more.
    return terme(Valeur::PoissonsManquants, n);
}
// What the hero hands over in an exchange. It is worked out from the purses when the page is
// drawn, so a row holds no amount, and the same Change has to be given to donne and recoit for the
// two figures to belong together.
constexpr Terme donne(Change c) {
    // An exchange can come out as 0 for 0 when the purse received has no room for a whole unit.
    // The rows before the offers catch this and lead to 557: texts 555 and 605 want room for 2,
    // text 561 room for 4, while 600, 701 and 706 need only one free place.
    return terme(Valeur::EchangeDonne, (int)c);
}
// What the hero gets for the amount of donne, second in nombre() so that it falls on the & of the
// text while the amount given falls on the #.
constexpr Terme recoit(Change c) {
    // With 15 rubies and room for 5 Morkan gold, text 600 reads 10 rubies for 5. The YES row and
    // the NO row of an exchange name the same pair, so the figures do not change as the cursor
    // moves between 600 and 601.
    return terme(Valeur::EchangeRecu, (int)c);
}
// For the values read without an argument. Those that need one and have no shorthand are written
// with terme directly, like Place with a currency, Explore with its packed position, or Morts and
// Reponses with an offset.
constexpr Terme v(Valeur x) {
    // On a redirect, a number is added to the target. Text 655 sends cup 2 and up to 654 plus the
    // count: cup 5 gives 659, the fifth cup's text, and cup 17 gives 671. So the texts 656 to 671
    // have to stay in order without a gap, and the row for more than 17 cups has to come first,
    // since the sum would otherwise run past the reward page.
    return terme(x);
}
// Keys are numbered from 0 within a dungeon, and 16 numbers are set aside for each one; a key
// number of 16 would be read as key 0 of the next dungeon.
constexpr Terme cle(int donjon, int k) {
    // In the casino, the key a game gives is also the sign that the game was won: key 0 (192)
    // closes 1137 and key 1 (193) closes 1143, both with text 1128. Key 2 (194) moves text 1147 on
    // to 1148. Other games use a chest flag for the same purpose.
    return terme(Valeur::Cle, donjon * 16 + k);
}
// Takes the id of the YES page, which is the key of the price table, and not the id of the page
// that tests it: text 1117 asks about 1114, and text 1122 about 1120.
constexpr Terme payable(int idOui) {
    // Ordinary offers do not need this test, because chercheText already turns a YES that cannot
    // be paid into the refusal page. The casino's entry and rules name the following page as their
    // refusal, so that page has to test the purse itself and send the hero on to 1118.
    return terme(Valeur::PeutPayer, idOui);
}
// Works as a pair with sortes() on the doors of the last dungeon, texts 1333 and 1336 to 1341.
// Each door has three rows: the flag of a door already opened, then both counts reached, then the
// demand in words.
constexpr Terme tues() {
    // The rows write "at least 30" as > 29, so the number in the code is one below the number in
    // the text. A change of the demand has to touch both, or the keeper would ask for one amount
    // and accept another.
    return v(Valeur::CompteurEnn);
}
// The number of different kinds defeated, always asked for together with a number of enemies. Many
// defeats of few kinds do not open a door.
constexpr Terme sortes() {
    // Text 1333 wants 30 enemies of 4 kinds: with 35 enemies of 3 kinds, tues() > 29 holds but
    // sortes() > 3 does not, and the demand is shown again. In the second row of text 1338 the
    // limits are 98 and 11, for 99 enemies of 12 kinds.
    return v(Valeur::CompteurType);
}
// The state of the casino game being played.
constexpr Terme partie() {
    // In most games 0 leads to the rules, 2 to the prize of 1129 and 3 to a loss, while 1 matches
    // none of these and gives a page without words. Text 1131 differs at 3, where it offers to
    // complete the figures for 5. The key seller of 1144 reads the same field in another way: from
    // 2 up it holds the key's price plus 2, so 2 and 3 do not mean won and lost there.
    return coffre(CASINO, CASINO_PARTIE);
}

// Short names for the three purses in the conditions. As arguments they are turned into int and
// back into Monnaie by valeurEtat, so both sides have to agree on the enum. Gems have no name here
// because the rows test them through Valeur::Gemmes.
const Monnaie PIECES = Monnaie::Pieces, RUBIS = Monnaie::Rubis, MORKAN = Monnaie::Morkan;

// Both rows of text 3 open with these words; only their second page differs, according to whether
// the piece completes a heart.
const char* const kPageCoeur = "You have found a piece of heart!!!";
// The two steles, texts 1317 and 1322, share this opening and then go on to different stories.
const char* const kPageStele = "On this stone is written the story of Valdoria in ancient Sorvani:";

// Rows are laid out for a lookup that takes the first one whose conditions hold, so the narrow
// rows of an id come before its plain row. In a text, # and & mark the places of the first and
// second number. The cursor's other side is the next id, as 77 and 78, and the NO row usually
// leaves its words out. The longest line of redirects, 458, 478, 487, 490, 492, 495, 497, 498,
// takes 7 steps, and kChaineMax allows 8: a further link uses up the margin.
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
    T(157, "You bought that pearl? I doubt it was worth such a price...").quand(objet(24) != 0),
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
    T(199,
      "Do you want to save your game?**                    ? YES ?*                      no   "),
    T(200,
      "Do you want to save your game?**                      yes  *                    ? NO  ?"),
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
    T(225, "You too? Poor thing... you will never catch enough fish to win.").quand(objet(15) != 0),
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
    T(319, "@+==@++=@*=+@@=+=*+@==+@"),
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
    // The fishing master and his contest.
    T(458).quand(objet(15) != 0).vers(478),
    T(458).quand(avancement() == 13).vers(460),
    T(458, "Hello Arlen, welcome at the fishing stand!").avance(13).suivant(459),
    T(459, "To open the stand, I am holding a great fishing contest!").suivant(460),
    T(460, "The winner will be the first one to hook 5 different kinds of fish.").suivant(461),
    T(461, "Do you want to try? The registration fee is 10 Rubies, ok?*").oui().suivant(463),
    T(462).non().suivant(464),
    T(463, "Here is your fishing rod. Good luck!"),
    T(464, "Mmm... Do you want to participate for 5 Rubies? *").oui().suivant(466),
    T(465).non().suivant(467),
    T(466, "All right, here is your fishing rod. Good luck!"),
    T(467, "And for 2 Rubies?**").oui().suivant(469),
    T(468).non().suivant(470),
    T(469, "Deal. Here is your fishing rod..."),
    T(470, "For 1 Rubies ?**").oui().suivant(472),
    T(471).non().suivant(473),
    T(472, "Fine... Here is your fishing rod."),
    T(473, "Don't tell me you want to participate for free???*").avec(Options::Ouais).suivant(475),
    T(474).avec(Options::OuaisNon).suivant(476),
    T(475, "...*All right, all right... Take this fishing rod and don't tell anyone."),
    T(476, "Go away, enemy of fishermen!"),
    T(477, "You got a fishing rod!*Use it on a pontoon, then bring the fish up pressing Y when "
           "the line is moving."),
    T(478).quand(objet(28) != 0).vers(487),
    T(478, "Just one more fish to find!").quand(v(Valeur::NbPoissons) == 4),
    T(478).quand(v(Valeur::NbPoissons) >= 5).vers(479),
    T(478, "Still # different fish to find, good luck!").nombre(manquants(5)),
    T(479, "Congratulations! You are the first one to hook 5 different kinds of fish!")
        .suivant(480),
    T(480, "You win the contest! And you fish so well that I have an idea...").suivant(481),
    T(481, "I am writing a guide of all the fish of Valdoria, area by area.").suivant(482),
    T(482, "I hire you!").suivant(483),
    T(483, "Bring me every new kind of fish you catch. For every 5 new kinds, you will get a "
           "reward!")
        .suivant(484),
    T(484, "To see the list of the fish you caught, hold SELECT and select 'Fishes'.").suivant(485),
    T(485, "With your current fishing rod, you will unfortunately be able to catch only little "
           "fish..."),
    T(486, "Each fish you catch gives you back some energy."),
    T(487).quand(objet(15) >= 2).vers(490),
    T(487).quand(v(Valeur::NbPoissons) >= 10).vers(488),
    T(487, "Bring me # new types of fish for the next reward!").nombre(manquants(10)),
    T(488, "Here is your reward for the 10 different types of fish you found:"),
    T(489, "You got a better fishing rod!!!*You'll be able to catch fish of regular size."),
    T(490).quand(bouteille(2) != 0).vers(492),
    T(490).quand(v(Valeur::NbPoissons) >= 15).vers(491),
    T(490, "Bring me # new types of fish for the next reward!").nombre(manquants(15)),
    T(491, "Here is your reward for the 15 different types of fish you found:"),
    T(492).quand(objet(15) >= 3).vers(495),
    T(492).quand(v(Valeur::NbPoissons) >= 20).vers(493),
    T(492, "Bring me # new types of fish for the next reward!").nombre(manquants(20)),
    T(493, "Here is your reward for the 20 different types of fish you found:"),
    T(494, "You got the better fishing rod!!!*You will be able to catch gigantic fish!"),
    T(495).quand(coeur(27) != 0).vers(497),
    T(495).quand(v(Valeur::NbPoissons) >= 25).vers(496),
    T(495, "Bring me # new types of fish for the next reward!").nombre(manquants(25)),
    T(496, "Here is your reward for the 25 different types of fish you found:"),
    T(497).quand(objet(28) >= 2).vers(500),
    T(497).quand(v(Valeur::NbPoissons) >= 30).vers(498),
    T(497, "Bring me # new types of fish for the next reward!").nombre(manquants(30)),
    T(498, "Here is your reward for having found all the different types of fish in Valdoria:"),
    T(499, "YOU ARE FIRED!!!!"),
    T(500, "My guide of the fish of Valdoria is finished, thanks to you! Well done, Arlen!"),
    // Tollin Village, the village of the contest.
    T(501, "Welcome to Tollin Village, stranger! I am the mayor of this place.")
        .quand(objet(28) != 0)
        .suivant(503),
    T(501).suivant(502),
    T(502, "A fishing contest is held at the stand west of the village. Why don't you try your "
           "luck?"),
    T(503, "But you are our champion fisherman! The whole village is proud of you."),
    T(504).quand(objet(18) >= 2).vers(511),
    T(504).quand(montre(18) == 1).vers(505),
    T(504, "I was the most famous fisherman of the land. I love all things blue and shiny, like "
           "the lake.")
        .puis("The contest? Winning would be far too easy for a legend like me."),
    T(505, "That blue gemstone! It shines like the lake at dawn... Will you give it to me for "
           "my best catch?")
        .suivant(506),
    T(506, "The blue gemstone for his fishing, ok ?**").oui().suivant(508),
    T(507).non().suivant(509),
    T(508, "He-he! You drive a bargain kid.")
        .puis("Here, the finest thing I ever hooked in this lake: an old boot!"),
    T(509, "Then go away, you're scaring the fish."),
    T(510, "You traded the blue gemstone for an old boot!*Way to go..."),
    T(511, "That gemstone reminds me of my younger days on the lake..."),
    T(512, "Formerly I was a famous fisherman, do you want me to give you some hints?")
        .quand(objet(15) != 0)
        .suivant(513),
    T(512, "These days, young men never listen to their elder's advice...*I think this fishing "
           "contest will last..."),
    T(513, "ABOUT THE TYPES OF FISH          ?*About the areas of fishing        *About the bonus "
           "                  *Nothing at all                    ")
        .suivant(517),
    T(514, "About the types of fish           *ABOUT THE AREAS OF FISHING       ?*About the bonus "
           "                  *Nothing at all                    ")
        .suivant(518),
    T(515, "About the types of fish           *About the areas of fishing        *ABOUT THE BOUNS "
           "                 ?*Nothing at all                    ")
        .suivant(519),
    T(516, "About the types of fish           *About the areas of fishing        *About the bonus "
           "                  *NOTHING AT ALL                   ?")
        .suivant(520),
    T(517, "There are 30 kinds of fish in Valdoria, and each kind lives in an area of its own."),
    T(518, "There are six distinct areas of fishing.")
        .puis("If you hook a kind you already caught elsewhere, you are in the same area."),
    T(519, "Each fish you hook gives you energy. How much depends on the fish."),
    T(520, "Tsss... youth these days..."),
    T(521, "I found only 3 kinds of fish in the lake... I should have tried other places!")
        .quand(objet(28) != 0),
    T(521, "I spent hours fishing in the lake and could only find 3 different types of fish..."),
    // The saloon and the old miner's debt.
    T(522).quand(avancement() == 15).vers(523),
    T(522).quand(avancement() == 16).vers(528),
    T(522).quand(avancement() == 17).vers(528),
    T(522, "Do you want something to drink?"),
    T(523, "This old man owes me a lot of money. He won't leave before he pays it back.")
        .suivant(524),
    T(524, "You want to pay it off? It's 10 000 Rubies, ok? *").oui().suivant(75),
    T(525).non().suivant(526),
    T(526, "Of course...")
        .puis("Well... A frosty rock would settle his debt. They are very rare, you know.")
        .suivant(527),
    T(527, "Bring me one and the old man is free to go."),
    T(528, "So, you can't find a frosty rock?").quand(troc(GIVRE) < 1),
    T(528).vers(529),
    T(529, "You got a frosty rock? Impressive...").suivant(530),
    T(530, "You give me this frosty rock and I'll forget his debt, ok?*").oui().suivant(533),
    T(531).non().suivant(532),
    T(532, "Then the old man stays here until he pays."),
    T(533, "Thank you!*As promised, the old man can go, he doesn't owe me anything more."),
    T(534).quand(avancement() == 14).vers(535),
    T(534).quand(avancement() == 15).vers(537),
    T(534).quand(avancement() == 16).vers(538),
    T(534).quand(avancement() > 16).quand(troc(GIVRE) < 0).vers(540),
    T(534).quand(avancement() == 18).vers(542),
    T(534).quand(avancement() == 19).vers(543),
    T(534, "Let me drink alone! -hiccups- !").quand(avancement() > 17),
    T(534).quand(troc(GIVRE) < 1),
    T(534).vers(541),
    T(535, "I worked in the mine for thirty years, you know...").suivant(536),
    T(536, "But I can't leave this saloon before I pay my debt.").suivant(537),
    T(537, "If only I could pay... I would go back to my mine."),
    T(538, "I heard a newcomer arrived in the city. Maybe he has a frosty rock?").suivant(539),
    T(539, "They say he trades rare things..."),
    T(540, "A frosty rock... where on earth could I find one?"),
    T(541, "You have a frosty rock? Give it to the barman, he will forget my debt!"),
    T(542, "I'm free! Thank you, kid!").suivant(543),
    T(543, "I'll meet you at the mine. I will get the carts running again!"),
    T(544, "The miners all come here to drink since the mine was closed."),
    T(545, "Hey, kid! The saloon is no place for you."),
    T(546, "The mine? You can't go there anymore.").puis("Monsters closed it this morning."),
    T(547, "Rice, spices and olives are the basis of barter. With them, you can get almost "
           "anything."),
    T(548, "This is the Valdoria bank. Behave yourself in here."),
    T(549, "The banker changes every currency of the kingdom."),
    T(550, "Move along, there is nothing to see here."),
    // The bank of era 1: it pays rubies.
    T(551, "Welcome in the Valdoria bank. I am specialized in currencies.")
        .quand(bourse(PIECES) == 0)
        .quand(bourse(MORKAN) == 0)
        .suivant(552),
    T(551).quand(bourse(PIECES) == 0).suivant(553),
    T(551).quand(bourse(MORKAN) == 0).suivant(559),
    T(551).suivant(564),
    T(552, "You have nothing interesting, come back if you find gold, I'll give you a good price "
           "for it."),
    T(553, "Oh! Gold Morkan? I have never seen such coins before...").suivant(554),
    T(554, "Let me have a closer look... Yes, it is real gold.").suivant(555),
    T(555).quand(terme(Valeur::Place, (int)RUBIS) < 2).vers(557),
    T(555, "# Gold Morkan for & Rubies, ok?**")
        .oui()
        .nombre(donne(Change::MorkanEnRubis), recoit(Change::MorkanEnRubis))
        .suivant(558),
    T(556).non().nombre(donne(Change::MorkanEnRubis), recoit(Change::MorkanEnRubis)).suivant(76),
    T(557, "Your wallet is full, come back later, I'll buy all that off you."),
    T(558, "It's a deal!"),
    T(559, "Gold coins! They are very old, I haven't seen any for years...").suivant(560),
    T(560, "Let me weigh them...").suivant(561),
    T(561).quand(terme(Valeur::Place, (int)RUBIS) < 4).vers(557),
    T(561, "# Gold Coins for & Rubies, ok?**")
        .oui()
        .nombre(donne(Change::PiecesEnRubis), recoit(Change::PiecesEnRubis))
        .suivant(563),
    T(562).non().nombre(donne(Change::PiecesEnRubis), recoit(Change::PiecesEnRubis)).suivant(76),
    T(563, "It's a deal!"),
    T(564, "What do you want to sell me?*   - GOLD COINS ?*   - Gold Morkan  *   - Nothing  ")
        .suivant(560),
    T(565, "What do you want to sell me?*   - Gold Coins  *   - GOLD MORKAN ?*   - Nothing  ")
        .suivant(554),
    T(566, "What do you want to sell me?*   - Gold Coins  *   - Gold Morkan  *   - NOTHING ?")
        .suivant(76),
    // The bridge builder takes the last item of each trade chain.
    T(567)
        .quand(objet(17) == 10)
        .quand(objet(18) == 10)
        .quand(objet(19) == 10)
        .quand(objet(20) == 10)
        .vers(574),
    T(567).quand(montre(17) == 7).vers(568),
    T(567).quand(montre(18) == 7).vers(575),
    T(567).quand(montre(19) == 8).vers(580),
    T(567).quand(montre(20) == 7).vers(585),
    T(567, "I am going to build a bridge to the north!").puis("But I don't have a single tool..."),
    T(568, "A hammer! Just what I need to build my bridge!").suivant(569),
    T(569, "This hammer for a legendary treasure, ok?**").oui().suivant(571),
    T(570).non().suivant(572),
    T(571, "Thank you, you can have this:"),
    T(572, "I think I'll never finish this bridge..."),
    T(573, "You got the Fire Arrows!*These burning arrows use magic and release an incredible "
           "power!"),
    T(574, "I have everything I need now! Let's start building this bridge!"),
    T(575, "The plan of a bridge! With this, I can't go wrong!").suivant(576),
    T(576, "This plan for a legendary treasure, ok?**").oui().suivant(578),
    T(577).non().suivant(572),
    T(578, "Thank you, take this gift in return:"),
    T(579, "You got the Ice Arrows!*These freezing arrows use magic and release an incredible "
           "power!"),
    T(580, "A saw! Now I can cut the planks!").suivant(581),
    T(581, "This saw for a legendary treasure, ok?**").oui().suivant(583),
    T(582).non().suivant(572),
    T(583, "Thank you, take this in exchange:"),
    T(584, "You got the Light Arrows!*These arrows use a lot of magic and release an ultimate "
           "power!"),
    T(585, "A nail! The last thing I was missing!").suivant(586),
    T(586, "This nail for a bauble, ok?**").oui().suivant(588),
    T(587).non().suivant(572),
    T(588, "Thank you, I give you that in return:"),
    // The monster bounty.
    T(589).quand(objet(12) != 0).vers(593),
    T(589, "Hello Arlen, do you remember me?").suivant(590),
    T(590, "Monsters have appeared again all over the kingdom, so I am writing a book about "
           "them.")
        .suivant(591),
    T(591, "Take this encyclopedia: hold SELECT and select 'Encyclopedia'. Each monster you "
           "kill gets written in it.")
        .suivant(592),
    T(592, "I'll owe you # $ for each new monster. Come and see me when you have some time to "
           "get your money.")
        .nombre(v(Valeur::PrimeMonstre)),
    T(593).quand(v(Valeur::Solde) == 0).vers(595),
    T(593, "I owe you # $, do you want to be paid now?*").oui().nombre(v(Valeur::Prime)),
    T(594).non().nombre(v(Valeur::Prime)),
    T(595, "Your account is at 0, I gave you everything."),
    // The bank of era 2: it pays Morkan gold.
    T(596, "Welcome in the Valdoria Bank. I am specialized in currencies.")
        .quand(bourse(PIECES) == 0)
        .quand(bourse(RUBIS) < 2)
        .suivant(597),
    T(596).quand(bourse(PIECES) == 0).suivant(598),
    T(596).quand(bourse(RUBIS) < 2).suivant(603),
    T(596).suivant(608),
    T(597, "You don't have anything interesting, come back if you find some gold or rubies, "
           "I'll give you a good price."),
    T(598, "Rubies? They come from another time... but they are still worth something.")
        .suivant(599),
    T(599, "I give one Gold Morkan for two rubies. That is my price.").suivant(600),
    T(600).quand(terme(Valeur::Place, (int)MORKAN) == 0).vers(557),
    T(600, "# Rubies for & Gold Morkan, ok?**")
        .oui()
        .nombre(donne(Change::RubisEnMorkan), recoit(Change::RubisEnMorkan))
        .suivant(602),
    T(601).non().nombre(donne(Change::RubisEnMorkan), recoit(Change::RubisEnMorkan)).suivant(76),
    T(602, "It's a deal!"),
    T(603, "Gold coins?! I can't believe you hold such ancient money!").suivant(604),
    T(604, "They contain a lot of gold... *Let's see...").suivant(605),
    T(605).quand(terme(Valeur::Place, (int)MORKAN) < 2).vers(557),
    T(605, "# Gold Coins for & Gold Morkan, ok?**")
        .oui()
        .nombre(donne(Change::PiecesEnMorkan), recoit(Change::PiecesEnMorkan))
        .suivant(607),
    T(606).non().nombre(donne(Change::PiecesEnMorkan), recoit(Change::PiecesEnMorkan)).suivant(76),
    T(607, "It's a deal!"),
    T(608, "What do you want to sell me?*   - GOLD COINS ?*   - Rubies  *   - Nothing  ")
        .suivant(604),
    T(609, "What do you want to sell me?*   - Gold Coins  *   - RUBIES ?*   - Nothing  ")
        .suivant(599),
    T(610, "What do you want to sell me?*   - Gold Coins  *   - Rubies  *   - NOTHING ?")
        .suivant(76),
    // The heir of the bridge builder takes the rope for the plan.
    T(611, "Ha ha! I haven't had so much fun for a long time!"),
    T(612).quand(objet(18) >= 7).vers(619),
    T(612).quand(montre(18) == 6).vers(613),
    T(612, "My ancestor wanted to build a bridge, but all he ever did was draw its plan.")
        .puis("I come from a long line of failures... I am ill, and nobody loves me."),
    T(613, "Is that a rope? Give it to me, and you can have my family's heritage.").suivant(614),
    T(614, "This rope for his heritage, ok?**").oui().suivant(616),
    T(615).non().suivant(617),
    T(616, "Thank you! Here, the only thing my family ever left behind."),
    T(617, "Of course... Nobody ever wants to help me."),
    T(618, "You traded the rope for a bridge's plan."),
    T(619, "Please, leave me alone for a moment..."),
    // The wise men's descendants.
    T(620, "Arlen! At last, I was waiting for you.").quand(troc(POIVRE) < 0).suivant(621),
    T(620).vers(624),
    T(621, "I descend from the 7 wise men. I hide here from Morkan's minions.").suivant(622),
    T(622, "I will go to the portal's cave. But first, take this, you will need it."),
    T(623, "You got a pepper!"),
    T(624, "Good luck Arlen!"),
    T(625).quand(objet(1) != 0).vers(635),
    T(625, "Welcome, Arlen. I was waiting for you.").suivant(626),
    T(626, "Ask me what you want, I will answer all your questions.").suivant(627),
    T(627, "You stand in the future of Valdoria. A sad future...").suivant(628),
    T(628, "Morkan attacked the castle, and he defeated you.").suivant(629),
    T(629, "Before her execution, the princess sent her plan to the wise men.").suivant(630),
    T(630, "The instrument was never found.").suivant(631),
    T(631, "The wise men will send you back in time, to the night of the theft.").suivant(632),
    T(632, "Only three descendants of the wise men remain. Find the other two and the Key of "
           "Quenth, and the portal will open.")
        .suivant(633),
    T(633, "Take this, it will help you in your researches:"),
    T(634, "You got the grapple!*Use it to jump over ditches!"),
    T(635).quand(coffre(3, 29) != 0).vers(636),
    T(635, "One of us hides in a temple in the middle of the lake."),
    T(636, "The last wise man hides near the waterfalls.").quand(troc(POIVRE) < 0),
    T(636).vers(637),
    T(637).quand(objet(25) != 0).vers(638),
    T(637, "The Key of Quenth was placed in the Great Pyramid."),
    T(638, "The wise men are in the cave and the key is in your hands. Meet us at the portal's "
           "cave!")
        .quand(avancement() < 30),
    T(638).vers(639),
    T(639).quand(melodie(1) != 0).vers(640),
    T(639, "A song is hidden in the Temple of Quenth. Played on the instrument, it will bring "
           "you back to your time."),
    T(640, "Good luck Arlen, we are all counting on you."),
    // The shop of era 2.
    T(641).quand(objet(0) == 0).vers(373),
    T(641).quand(v(Valeur::FlechesManque) == 0).vers(374),
    T(641, "10 arrows for 10 Gold Morkan?**").oui(),
    T(642).non(),
    T(643).quand(objet(2) == 0).vers(372),
    T(643).quand(v(Valeur::BombesManque) == 0).vers(374),
    T(643, "5 bombs for 15 Gold Morkan?**").oui(),
    T(644).non(),
    T(645).quand(v(Valeur::VieManque) == 0).vers(374),
    T(645, "One heart for 4 Gold Morkan?**").oui(),
    T(646).non(),
    T(647).quand(v(Valeur::MagieManque) == 0).vers(374),
    T(647, "A little magic jar for 8 Gold Morkan?**").oui(),
    T(648).non(),
    T(649).quand(v(Valeur::MagieManque) == 0).vers(374),
    T(649, "A big magic jar for 16 Gold Morkan? *").oui(),
    T(650).non(),
    // The coffee house.
    T(651, "Don't rush me! Good coffee can't be hurried, and my old pot is slow enough.")
        .quand(capaciteDe(MORKAN) < 1),
    T(651).vers(652),
    T(652, "You look like you need money, and I need someone to make my coffee. Want the job?")
        .quand(v(Valeur::Cafe) < 0)
        .suivant(653),
    T(652).vers(653),
    T(653).quand(v(Valeur::ChargeCafe) == -1).quand(v(Valeur::MotifCafe) == 1005).vers(655),
    T(653, "Run on the conveyor belt to charge the dynamo of my machine, then press the button "
           "on the floor to start it. Come back to be paid!")
        .quand(v(Valeur::Cafe) < 17)
        .suivant(654),
    T(653).vers(672),
    T(654, "Off you go! And mind you don't trip on the belt."),
    // Past the last cup the page is the reward's, never a text of another room.
    T(655).quand(v(Valeur::Cafe) > 17).vers(672),
    T(655).quand(v(Valeur::Cafe) >= 2).vers(654).nombre(v(Valeur::Cafe)),
    T(655, "I drink 17 cups a day, not one more. But the first one is always the best!"),
    T(656, "The second cup... Not bad at all."),
    T(657, "Third cup. It wakes me up a little more."),
    T(658, "Fourth cup! My hands start to shake, but it's so good."),
    T(659, "Fifth cup. You are getting better at this.").puis("A little too strong, maybe..."),
    T(660, "Six cups! My heart beats like a drum."),
    T(661, "Seven! I think I can hear the colours now."),
    T(662, "Eight cups. Don't look at me like that, I'm fine!"),
    T(663, "Nine... I could run to the mountains and back."),
    T(664, "Ten cups! More than half of my day is done."),
    T(665, "Eleven. Is it me, or is the room spinning?"),
    T(666, "Twelve cups! I haven't blinked for an hour."),
    T(667, "Thirteen... An unlucky number, but a lucky cup."),
    T(668, "Fourteen! I can almost taste the noise of the belt."),
    T(669, "Fifteen cups. My tongue is numb, keep going!"),
    T(670, "Sixteen... Only one more and my day is complete."),
    T(671, "Seventeen! That is my limit, our deal is over. What a day!"),
    T(672).quand(gemme(173) != 0).vers(673),
    T(672, "17 cups, all done! You have earned a reward, take this."),
    T(673, "Do you still need money? Here, take this for your trouble."),
    // The potion seller of era 2.
    T(674).quand(v(Valeur::BouteilleVide) == 0).vers(408),
    T(674, "Red potions restore your energy and green potions restore your magic.").suivant(675),
    T(675, "Which one do you want?*                ? RED POTION ?*                  green "
           "potion  *                      no one      ")
        .suivant(678),
    T(676, "Which one do you want?*                  red potion  *                ? GREEN "
           "POTION ?*                      no one      ")
        .quand(objet(5) != 0)
        .suivant(680),
    T(676).suivant(374),
    T(677, "Which one do you want?*                  red potion  *                  green "
           "potion  *                ?     NOTHING     ?"),
    T(678, "A red potion for 40 Gold Morkan?**").oui(),
    T(679).non(),
    T(680, "A green potion for 25 Gold Morkan?**").oui(),
    T(681).non(),
    // Townspeople.
    T(682).quand(coffre(15, 14) != 0).vers(683),
    T(682, "For centuries my family has known nothing but bad luck. I have nothing to give you."),
    T(683, "I am the most lucky man in the country.")
        .quand(objet(17) < 4)
        .puis("This morning I found a treasure. Here, I want you to have it!"),
    T(683).vers(685),
    T(684, "You got a precious jewel!"),
    T(685, "Giving that jewel away... I feel an old debt of my family is settled at last."),
    T(686).quand(objet(20) >= 5).vers(693),
    T(686).quand(montre(20) == 4).vers(687),
    T(686, "I am the best pastry chef of the country.")
        .puis("But nothing sweet can be found around here..."),
    T(687, "Marmalade?! Please, please, give it to me!").suivant(688),
    T(688, "This marmelade for his stock, ok?**").oui().suivant(690),
    T(689).non().suivant(691),
    T(690, "Wonderful! Here, I put this aside for you, fresh from the oven!"),
    T(691, "How cruel... a pastry chef without marmalade..."),
    T(692, "You traded the marmelade for a croissant."),
    T(693, "Without sugar, I will have to find a new job sooner or later..."),
    T(694, "You look even more broke than you are! The man of the coffee house is looking for "
           "an employee.")
        .quand(capaciteDe(MORKAN) < 1)
        .puis("Also, take this, you'll need it:"),
    T(694).vers(696),
    T(695, "You got a wallet able to hold up to 99 Gold Morkan!"),
    T(696, "So, how goes your money?"),
    // The exchange office of era 0: rubies and Morkan gold bought for gold coins.
    T(697, "Welcome in the Valdoria Bank. I am specialized in currencies.")
        .quand(bourse(MORKAN) <= 1)
        .quand(bourse(RUBIS) <= 3)
        .suivant(698),
    T(697).quand(bourse(MORKAN) <= 1).suivant(699),
    T(697).quand(bourse(RUBIS) <= 3).suivant(704),
    T(697).suivant(709),
    T(698, "You have nothing interesting for me. Come back when you have precious currencies."),
    T(699, "What are these red stones? Rubies, you say? How curious...").suivant(700),
    T(700, "It seems to be precious, let's see...").suivant(701),
    T(701).quand(terme(Valeur::Place, (int)PIECES) == 0).vers(557),
    T(701, "# Rubies for & Gold Coins, ok?**")
        .oui()
        .nombre(donne(Change::RubisEnPieces), recoit(Change::RubisEnPieces))
        .suivant(703),
    T(702).non().nombre(donne(Change::RubisEnPieces), recoit(Change::RubisEnPieces)).suivant(76),
    T(703, "It's a deal!"),
    T(704, "Ha! Ha! Look at this monster head stamped on your coins! Who would pay with such an "
           "ugly face?")
        .suivant(705),
    T(705, "Ugly, but it is gold all the same, and gold can be melted down again. Let me weigh "
           "it...")
        .suivant(706),
    T(706).quand(terme(Valeur::Place, (int)PIECES) == 0).vers(557),
    T(706, "# Gold Morkan for & Gold Coins, ok?**")
        .oui()
        .nombre(donne(Change::MorkanEnPieces), recoit(Change::MorkanEnPieces))
        .suivant(708),
    T(707).non().nombre(donne(Change::MorkanEnPieces), recoit(Change::MorkanEnPieces)).suivant(76),
    T(708, "It's a deal!"),
    T(709, "What do you want to sell me?*   - RUBIES ?*   - Gold Morkan  *   - Nothing  ")
        .suivant(700),
    T(710, "What do you want to sell me?*   - Rubies  *   - GOLD MORKAN ?*   - Nothing  ")
        .suivant(705),
    T(711, "What do you want to sell me?*   - Rubies  *   - Gold Morkan  *   - NOTHING ?")
        .suivant(76),
    // The leader of the wise men.
    T(712).quand(coffre(15, 22) != 0).vers(717),
    T(712, "Hello Arlen, I was waiting for you.").suivant(713),
    T(713, "I lead the 7 wise men. In my dreams I saw you, Arlen, and a sad future for "
           "Valdoria...")
        .suivant(714),
    T(714, "You stand here before me: it shows that I partly succeeded.").suivant(715),
    T(715, "I made the portal to the future so that you would witness my visions with your own "
           "eyes.")
        .suivant(716),
    T(716, "With the other wise men I built the Temple of Quenth, so that you can travel across "
           "the times.")
        .suivant(717),
    T(717, "Now you must find the 7 magic crystals that open the way to the Goddesses' Temple, "
           "and be the first to take the Aethercrown.")
        .suivant(718),
    T(718, "You have my blessing. May the path lead the true hero to the Aethercrown..."),
    // The blacksmith takes three trade items.
    T(719).quand(objet(17) > 2).quand(objet(18) > 3).quand(objet(19) > 3).vers(726),
    T(719).quand(montre(17) == 2).vers(720),
    T(719).quand(montre(18) == 3).vers(727),
    T(719).quand(montre(19) == 3).vers(733),
    T(719, "Don't judge me on my size, I am a first-class blacksmith!")
        .puis("But I have just arrived in this village and I left my forge behind... so I have "
              "nothing for you."),
    T(720, "You carried an anvil all the way here?")
        .puis("I need one to work! Give it to me and I'll give you a little reward.")
        .suivant(721),
    T(721, "This anvil for a reward, ok?**").oui().suivant(723),
    T(722).non().suivant(724),
    T(723, "Thank you, there, it's a horseshoe I made some time ago:"),
    T(724, "Then keep carrying it around... It must be heavy."),
    T(725, " You got a horseshoe!"),
    T(726, "With all these things I can open my forge again! Thank you, friend."),
    T(727, "A heavy hammer! I like it... I would give one of my creations for it.").suivant(728),
    T(728, "This hammer for a reward, ok?**").oui().suivant(730),
    T(729).non().suivant(731),
    T(730, "Thank you, here is one of my most beautiful creations:"),
    T(731, "Pity... A blacksmith can never have too many hammers."),
    T(732, "You got a little bell!"),
    T(733, "Gold dust! I need it to forge. Give it to me and you'll get a wonderful reward.")
        .suivant(734),
    T(734, "The Gold Dust for a wonderful reward, ok?**").oui().suivant(736),
    T(735).non().suivant(737),
    T(736, "Thank you! Take this magic mirror, it was bewitched by the wise men:"),
    T(737, "Then I will never forge anything worth it..."),
    T(738, "You got the magic mirror!"),
    // The sword upgrade.
    T(739).quand(v(Valeur::Epee) >= 3).vers(748),
    T(739).quand(v(Valeur::Epee) == 0).vers(745),
    T(739, "You sword is really impressive... But I think I could improve it...").suivant(740),
    T(740, "Do you want me to work on your sword?**").oui().suivant(742),
    T(741).non().suivant(743),
    T(742, "So give me your sword, it won't be long."),
    T(743, "Too bad... Such a blade deserves to be worked on."),
    T(744, "You entrusted the Thornbrand."),
    T(745, "It won't be long, don't worry."),
    T(746).quand(v(Valeur::Epee) != 0).vers(748),
    T(746, "It's done, here is your sword:"),
    T(747, "The Thornbrand was reforge! His power is improved!"),
    T(748, "One day, I swear, I will forge a sword as beautiful as yours!"),
    T(749, "You shouldn't go too far away from the village by this weather..."),
    // The shop of era 0.
    T(750).quand(objet(9) == 0).vers(319),
    T(750).quand(objet(0) == 0).vers(373),
    T(750).quand(v(Valeur::FlechesManque) == 0).vers(374),
    T(750, "10 arrows for 5 Gold Coins?**").oui(),
    T(751).non(),
    T(752).quand(objet(9) == 0).vers(319),
    T(752).quand(objet(2) == 0).vers(372),
    T(752).quand(v(Valeur::BombesManque) == 0).vers(374),
    T(752, "5 bombs for 10 Gold Coins?**").oui(),
    T(753).non(),
    T(754).quand(objet(9) == 0).vers(319),
    T(754).quand(v(Valeur::VieManque) == 0).vers(374),
    T(754, "One heart for 1 Gold Coins?**").oui(),
    T(755).non(),
    T(756).quand(objet(9) == 0).vers(319),
    T(756).quand(v(Valeur::MagieManque) == 0).vers(374),
    T(756, "A little magic jar for 3 Gold Coins? *").oui(),
    T(757).non(),
    T(758).quand(objet(9) == 0).vers(319),
    T(758).quand(v(Valeur::MagieManque) == 0).vers(374),
    T(758, "A big magic jar for 6 Gold Coins? *").oui(),
    T(759).non(),
    // The village of era 0.
    T(760, "You find the book of Quillon!*From now on you understand the ancient Sorvani!"),
    T(761, "I am the chief of this village. Do not listen to the gossips: our village is in no "
           "danger at all!")
        .quand(objet(9) != 0),
    T(761).vers(319),
    T(762, "Looks like it stopped snowing..."),
    T(763).quand(objet(9) == 0).vers(319),
    T(763, "Red potions restore your energy and green potions restore your magic.")
        .quand(v(Valeur::BouteilleVide) != 0)
        .suivant(764),
    T(763).vers(408),
    T(764, "Wich one do you want?*                ? RED POTION ?*                  green "
           "potion  *                      no one      ")
        .suivant(767),
    T(765, "Wich one do you want?*                  red potion  *                ? GREEN "
           "POTION ?*                      no one      ")
        .quand(objet(5) != 0)
        .suivant(769),
    T(765).suivant(374),
    T(766, "Wich one do you want?*                  red potion  *                  green "
           "potion  *                ?     NO ONE     ?"),
    T(767, "A red potion for 15 Gold Coins?**").oui(),
    T(768).non(),
    T(769, "A green potion for 10 Gold Coins?**").oui(),
    T(770).non(),
    T(771, "You look pretty moneyless, you don't even have a wallet?*Here, take this one:"),
    T(772, "You've got a wallet able to hold up to 99 Gold Coins!"),
    T(773, "I am one of the 7 wise men. I am only passing through this town.")
        .quand(objet(9) != 0)
        .suivant(774),
    T(773).vers(319),
    T(774, "We bewitched the book of Quillon, so that whoever holds it speaks our language.")
        .puis("You must come from very far away... Keep this book with you."),
    T(775, "My name is Draveth. Tell me, stranger, what do you know about the magic crystals?")
        .quand(objet(9) != 0),
    T(775).vers(319),
    T(776, "I am the head of the Sorvani knights. Behave yourself here, and follow the example "
           "of Draveth!")
        .quand(objet(9) != 0),
    T(776).vers(319),
    T(777, "Draveth buys us drinks again and again. What a good fellow!").quand(objet(9) != 0),
    T(777).vers(319),
    T(778).quand(objet(9) == 0).vers(319),
    T(778).quand(objet(20) >= 6).vers(785),
    T(778).quand(montre(20) == 5).vers(779),
    T(778, "To drink is very well... but when do we eat?"),
    T(779, "Sniff... Sniff... I smell a croissant! Give it to me, and you will have my "
           "friendship.")
        .suivant(780),
    T(780, "This croissant for his friendship, ok?**").oui().suivant(782),
    T(781).non().suivant(783),
    T(782, "Thank you, pal! Take this present, the symbol of our friendship."),
    T(783, "You refuse? Then it is a declaration of war on the Sorvani Knights!"),
    T(784, "You traded the croissant for a beer."),
    T(785, "Hi pal!*Will you drink something with us?"),
    T(786, "A Sorvani knight discloses restricted informations only to someone who buys him a "
           "drink...")
        .quand(objet(9) != 0),
    T(786).vers(319),
    T(787).quand(objet(9) == 0).vers(319),
    T(787, "You already know all my informations...*Hic!").quand(coffre(15, 23) > 2),
    T(787).vers(788),
    T(788, "I know restricted informations, shared only by the knights and Draveth. And a glass "
           "of beer is 1 gold coin...")
        .suivant(789),
    T(789, "An information for 1 Gold Coin, ok?**").oui(),
    T(790).non().suivant(76),
    T(791, "Hic! The Sorvani Knights were founded to protect the Goddesses' temple. It hides a "
           "powerful relic: the Aethercrown.")
        .quand(coffre(15, 23) < 1),
    T(791).vers(792),
    T(792, "Hic! To open the way to the temple, stand on the Aethercrown symbol in the Holy "
           "Land, north of here, with the 7 crystals.")
        .quand(coffre(15, 23) < 2),
    T(792).vers(793),
    T(793, "Hic! The 7 crystals are hidden all over Valdoria... and one of them is in the "
           "keeping of us knights."),
    // The knights' hall during Draveth's raid.
    T(794, "Ouch... The chief chased the intruder downstairs..."),
    T(795, "He beat us so easily... Who is this man?"),
    T(796, "He is downstairs... Be careful, friend."),
    T(797, "The chief will not hold out much longer... Help him, please!"),
    T(798, "Someone... stop him..."),
    T(799, "So you are the one who keeps getting in my way... Draw your sword, let's see what "
           "you are worth!"),
    T(800, "Impossible... Beaten by a mere boy... This is not over..."),
    T(801, "Thank you, young man. Thanks to you, the crystal is safe.").suivant(802),
    T(802, "Our order was founded to guard the way to the Goddesses' temple...").suivant(803),
    T(803, "But look at us now... The Sorvani knights have grown weak.").suivant(804),
    T(804, "Keep the crystal, it will be safer with you than with us.").suivant(805),
    T(805, "Draveth... I trusted him like a brother. How could he betray us?").suivant(806),
    T(806, "We sent him to the prison north of here. He won't bother anyone for a while."),
    // The wolf hunter.
    T(807).quand(gemme(178) != 0).vers(816),
    T(807, "Draveth beat me, I admit it... But did you know that I once killed a hundred "
           "wolves?")
        .suivant(808),
    T(808, "You didn't kill any wolf???*You are a coward!").quand(v(Valeur::NbLoups) < 1),
    T(808).vers(809),
    T(809, "You killed only one wolf???*You are weak!").quand(v(Valeur::NbLoups) < 2),
    T(809).vers(810),
    T(810, "You killed only # wolves?*It's not that great...")
        .quand(v(Valeur::NbLoups) < 50)
        .nombre(v(Valeur::NbLoups)),
    T(810).vers(811),
    T(811, "You killed # wolves?*Not bad...")
        .quand(v(Valeur::NbLoups) < 80)
        .nombre(v(Valeur::NbLoups)),
    T(811).vers(812),
    T(812, "You killed # wolves?*Pretty impressive...")
        .quand(v(Valeur::NbLoups) < 100)
        .nombre(v(Valeur::NbLoups)),
    T(812).vers(813),
    T(813, "You killed 100 wolves?*As many as I did... it's hard to believe...")
        .quand(v(Valeur::NbLoups) < 101),
    T(813).vers(814),
    T(814, "You killed more than a hundred wolves???*Incredible...").suivant(815),
    T(815, "You really deserve this reward:"),
    T(816, "It's time for me to go back in the training..."),
    T(817, "I will change my hairstyle."),
    T(818, "I will start a diet."),
    T(819, "I won't sell restricted informations anymore."),
    T(820, "I won't spend my days in the tavern."),
    // The woodcutter takes the axe for a rope.
    T(821).quand(objet(18) > 5).vers(828),
    T(821).quand(montre(18) == 5).vers(822),
    T(821, "I broke my last axe... So now I play hangman to kill time. Want a game?"),
    T(822, "Is that an axe? I can give you a rope for it, it's just as good!").suivant(823),
    T(823, "This axe for a rope, ok?**").oui().suivant(825),
    T(824).non().suivant(826),
    T(825, "An axe... a real axe... I could cry! That's for you:"),
    T(826, "Then I'll go on playing hangman..."),
    T(827, "You traded the axe for a rope."),
    T(828, "I can't wait to try my new axe on a big tree!"),
    // Tollin village.
    T(829, "Hello, I am the head of this village.").suivant(830),
    T(830, "Our village is a paradise for tourists... and a hell for robbers!")
        .puis("A famous pirate was captured here, you know."),
    T(831, "You find a hammer!"),
    // The guard's wife takes the wedding ring.
    T(832).quand(coffre(15, 26) != 0).vers(839),
    T(832).quand(montre(17) == 6).vers(833),
    T(832, "My husband guards the prison full-time... I rarely see him."),
    T(833, "What is that ring? Show it to me!").suivant(834),
    T(834, "Give her the wedding ring, ok?**").oui().suivant(836),
    T(835).non().suivant(837),
    T(836, "This is my husband's ring! What were you doing with it? I'm sure he is hiding "
           "something from me..."),
    T(837, "...*It seems more and more shady...*Gimme that!").suivant(834),
    T(838, "You traded the wedding ring for nothing."),
    T(839, "Out of my way!"),
    T(840, "Don't go in the storeroom, I didn't do the cleaning!"),
    T(841, "Long ago, a famous pirate was captured in this town.")
        .puis("They say one of his descendants lives in Valdoria now..."),
    // The wise men's residence and the mountain temple.
    T(842, "This residence is devoted to meditation and to knowledge."),
    T(843, "Our chief, the mightiest of us, stays meditating in his house south of the "
           "village."),
    T(844, "Once, there were 8 wise men. The eighth, Vessarin, wanted to take the Aethercrown "
           "for everyone's sake.")
        .suivant(845),
    T(845, "Our chief refused. So Vessarin left us...").suivant(846),
    T(846, "Lately he came back, with strange powers.").puis("Nobody knows his plans..."),
    T(847, "Long ago, a legendary pirate fought the knights.").suivant(848),
    T(848, "At his execution, he said that his treasure lay in 4 temples of Valdoria.")
        .suivant(849),
    T(849, "Many went to search for it. Nobody came back."),
    T(850, "As a child, Draveth was saved from a wolf by a former member of our order.")
        .suivant(851),
    T(851, "Since that day, Draveth calls his saviour his master."),
    T(852, "Our chief had us gather our powers to create a special temple east of here. A "
           "temple that would save the world."),
    T(853).quand(gemme(182) != 0).vers(854),
    T(853, "The mountain north of the village hides a temple with a treasure at its far end. "
           "But it is too dangerous...")
        .quand(objet(17) < 1),
    T(853).vers(855),
    T(854, "I still can't believe you were able to find this treasure..."),
    T(855, "WHAT ??? YOU FOUND THE TREASURE OF THE TEMPLE!!!").suivant(856),
    T(856, "Such a feat deserves a reward! Take this:"),
    // The jewel lover takes the jewel for a letter.
    T(857).quand(objet(17) > 4).vers(864),
    T(857).quand(montre(17) == 4).vers(858),
    T(857, "It's been along time since HE gave me anything..."),
    T(858, "A jewel! It must come from HIM!").suivant(859),
    T(859, "Give the jewel?**").oui().suivant(861),
    T(860).non().suivant(862),
    T(861, "Oh, HE thinks of me! Take this letter to him at the prison, please!"),
    T(862, "...*I'll tell HIM!"),
    T(863, "You traded the jewel for a letter."),
    T(864, "He! He! He!"),
    T(865, "I am the chief of this village... but between you and me, the wise men are the ones "
           "in control."),
    // The opera of era 1.
    T(866).quand(coffre(15, 27) == 12).vers(886),
    T(866).quand(coffre(15, 27) != 0).vers(868),
    T(866).quand(montre(19) == 7).vers(867),
    T(866, "We are closed to the public."),
    T(867, "An IOU of the founder! We have waited for you so long... You must visit our opera!"),
    T(868, "Our opera has a long story. Take your time to discover it."),
    T(869, "Welcome to the opera!").puis("Did you know that its founder was once a thief?"),
    T(870, "One night a burglary went wrong, and the founder was thrown in jail."),
    T(871, "In his cell he found a skull.").suivant(872),
    T(872, "He recited monologues to it for his cellmate. That was the birth of his passion."),
    T(873, "On this skull he promised to build the most sumptuous theatre ever seen."),
    T(874, "Once free, he fled from a pack of wolves...").suivant(875),
    T(875, "...and found a glade at the far end of the forest."),
    T(876, "Building a theatre there seemed impossible without money...").suivant(877),
    T(877, "...until an odd fellow brought the skull back to him."),
    T(878, "The opera was finished at last: the most beautiful ever seen."),
    T(879, "Artists came from every country to play here."),
    T(880, "During the war against Morkan, his former cellmate came back...").suivant(881),
    T(881, "...now a smuggler, and he hid in the opera."),
    T(882, "The king hunted the smugglers down...").suivant(883),
    T(883, "...so the founder asked his friend to leave."),
    T(884, "In revenge the bandits locked the founder and the staff in...").suivant(885),
    T(885, "...and burned the opera down."),
    // The opera's ghost takes the IOU for a saw.
    T(886).quand(objet(19) > 7).vers(893),
    T(886).quand(montre(19) == 7).vers(887),
    T(886, "You know my story, don't you have anything to show me?"),
    T(887, "My IOU! I have waited for centuries to settle this old debt...").suivant(888),
    T(888, "Make him settle his debt?**").oui().suivant(890),
    T(889).non().suivant(891),
    T(890, "Thank you! At last my debt is paid...")
        .puis("Take this saw, I built the whole opera with it."),
    T(891, "...*You must be kidding?"),
    T(892, "You traded the IOU for a saw."),
    T(893, "It is time for me to rest in peace now..."),
    // The barman takes the yellow gemstone for a bottle of wine.
    T(894).quand(objet(9) == 0).vers(319),
    T(894).quand(objet(19) > 1).vers(901),
    T(894).quand(montre(19) == 1).vers(895),
    T(894, "As the barman, I know all the gossips...")
        .puis("They say my favourite colour is yellow. They are right!"),
    T(895, "A yellow gemstone! I'll give you my best bottle for it!").suivant(896),
    T(896, "This yellow gemstone for a bottle, ok?**").oui().suivant(898),
    T(897).non().suivant(899),
    T(898, "Yay! It's mine!"),
    T(899, "Too bad, it was so yellow..."),
    T(900, "You traded the yellow gemstone for a bottle of wine."),
    T(901, "You want something to drink? It will be free for you."),
    // The steles of the songs.
    T(902, "A melody is engraved on the stele:"),
    T(903, "You learned the Wanderer's Air!*Play it outside to teleport."),
    T(904, "You learned the Ebbtide Song!*Play it outside to go back in time."),
    T(905, "You learned the Floodtide Song!*Play it outside to travel to the future."),
    // The prison guard takes the letter for a wedding ring.
    T(906).quand(objet(17) > 5).vers(913),
    T(906).quand(montre(17) == 5).vers(907),
    T(906, "I am a part-time guard. I may not let you pass outside the visiting hours."),
    T(907, "A letter? Is it from HER?").suivant(908),
    T(908, "Give the letter?**").oui().suivant(910),
    T(909).non().suivant(911),
    T(910, "...*...*...")
        .puis("I must leave my post, an emergency! Take my place, and keep this for me..."),
    T(911, "It's not for me?*Too bad..."),
    T(912, "You traded the letter for a wedding ring."),
    T(913, "I gotta go!"),
    // The prisoner takes the spoon for a skull.
    T(914).quand(objet(19) > 5).vers(921),
    T(914).quand(montre(19) == 5).vers(915),
    T(914, "I am innocent, I swear! Give me anything that could help me to flee..."),
    T(915, "A... spoon huh?").suivant(916),
    T(916, "Give the spoon?**").oui().suivant(918),
    T(917).non().suivant(919),
    T(918, "Thank you! Take this, it belonged to my former cellmate."),
    T(919, "Then I'll stay innocent... and locked up."),
    T(920, "You traded the spoon for a skull."),
    T(921, "Some work has to be done now..."),
    // Draveth in prison and Vessarin.
    T(922, "I did not think my mission could fail... The knights are weak, and their chief is "
           "weakening."),
    T(923, "The explosion came from the room at the right."),
    T(924, "So this is the man who stopped Draveth...").suivant(925),
    T(925, "I am Vessarin, the former wise man, and Draveth's mentor. And you are Arlen, I "
           "presume.")
        .suivant(926),
    T(926, "We will take the Aethercrown. Farewell, Arlen..."),
    // Dungeon titles: the words centred, the second ones on line 3.
    T(927, "                    Level 1 :                                                                                Temple of Courage"),
    T(928, "                    Level 2 :                                                                                 Temple of Wisdom"),
    T(929, "                    Level 3 :                                                                                  Temple of Power"),
    T(930, "                    Level 4 :                                                                                   Abyss Ruins"),
    T(931, "                    Level 5 :                                                                                 Phantom Pyramid"),
    T(932, "                 Great Pyramid"),
    T(933, "                Temple of Earth"),
    T(934, "                 Temple of Air"),
    T(935, "                Temple of Water"),
    T(936, "                 Temple of Fire"),
    T(937, "               Temple of Goddesses"),
    T(938, "                 Valdoria Castle").quand(v(Valeur::Special) != 0),
    T(938, "                   Final Level :                                                                               Valdoria Castle"),
    T(939, "            Second Quest - Level 1 :                                                                               Casino"),
    T(940, "            Second Quest - Level 2 :                                                                            Tower of Gem"),
    T(941, "          Second Quest - Final Level :                                                                        Final Destination"),
    // Items found.
    T(942, "You found the map!!!**Hold SELECT and select 'Map' to look at it."),
    T(943, "You found the compass!!!**The Boss and chests are now indicated on the map."),
    T(944, "You found the Boss Key!!!**Use it to open his haunt."),
    T(945, "You found a little key.**Use it to unlock a door."),
    T(946, "You found a new heart!!! **Your amount of life increases by one heart!!!"),
    T(947, "You found a bow!!!**Equip it by pressing B then use it with Y to attack from a "
           "distance!"),
    T(948).quand(v(Valeur::Zone) == 47).vers(949),
    T(948).quand(v(Valeur::Zone) == 48).vers(950),
    T(948, "You found the Rorozud av Uvazera!!!"),
    T(949, "You found the Pendant of Wisdom!!!"),
    T(950, "You found the Pendant of Power!!!"),
    T(951, "You found the Power Gloves!!!**Now you can lift rocks!"),
    // The gang member who took the mini-boss's place.
    T(952).quand(objet(8) != 0).vers(954),
    T(952).quand(terme(Valeur::Explore, (1 * 100 + 16) * 100 + 4) != 0).vers(953),
    T(952, "Alright, alright, I give up!*...*But how did you beat my ultimate technique?"),
    T(953, "Fine... The code of the next room is 40718. Happy now? Then get out of my sight!"),
    T(954, "I should have stayed in the family gang..."),
    T(955, "You found the lantern!!!**Now you can shot up flames!"),
    T(956, "You found the flippers!!!**Now you can cross the water!"),
    // The wise man of the lake temple.
    T(957).quand(coffre(3, 29) != 0).vers(960),
    T(957, "How did you get in here? My pet was supposed to guard the way...").suivant(958),
    T(958, "Wait... You are Arlen! So the time has come.").suivant(959),
    T(959, "Morkan's minions destroyed my village, so I came to hide in this temple.")
        .suivant(960),
    T(960, "Continue your quest Arlen, I will see you again in the portal's cave!"),
    T(961, "You found a better tunic!!!**Your defense raises by one point!"),
    T(962, "You found the Key of Quenth!!!**Go quickly show it to the wise men!"),
    T(963, "You found the Magic Hammer!!!**Use it to pound the stakes blocking your way!"),
    T(964, "You found the Dazor'u Davo!!!**Now you can lift the heaviest rocks!!!"),
    T(965, "You found a Yellow Gemstone!**It's an inestimable treasure!"),
    T(966, "You found the Fairy Bow!!!**Your arrows are now incredibly powerful!!!"),
    T(967, "You found a Green Gemstone!**It's an inestimable treasure!"),
    T(968, "You found the Ice Rod!!!**Now you can freeze your enemies from a distance!!!"),
    T(969, "You found a Blue Gemstone!**It's an inestimable treasure!"),
    T(970, "You found the Fire Rod!!!**You can now shoot up powerful fire balls!!!"),
    T(971, "You found a Red Gemstone!**It's an inestimable treasure!"),
    T(972, "You found an incredibly tough shield!!!*Your defense raises with one point!"),
    // Vessarin at the Goddesses' temple.
    T(973, "Surprised to see me here? A little teleport, and I outran you easily...")
        .suivant(974),
    T(974, "I must thank you, Arlen.").suivant(975),
    T(975, "For months Draveth and I searched for the crystals, and we did not find a single "
           "one.")
        .suivant(976),
    T(976, "But you were ahead of us, on the very same road...").suivant(977),
    T(977, "So we let you find the temple for us.").suivant(978),
    T(978, "You did a fine job. Now it is our turn.").suivant(979),
    T(979, "The Aethercrown will be ours...").suivant(980),
    T(980, "And it is time for you to disappear!"),
    T(981, "I can't believe it... Vesarin was defeated...").suivant(982),
    T(982, "Then hope remains..."),
    // The goddesses' revelation.
    T(983, "Welcome, Arlen. We are Aska, Solenn and Vireth, the goddesses who founded "
           "Valdoria.")
        .suivant(984),
    T(984, "Hear us: the past cannot be changed.").suivant(985),
    T(985, "What you did in the past only prepared your present.").suivant(986),
    T(986, "Draveth brought his master back to life.").suivant(987),
    T(987, "He wished to travel between life and death, and he became the demon Morkan.")
        .suivant(988),
    T(988, "Morkan revived Vessarin as his creature, and conquered Valdoria.").suivant(989),
    T(989, "The chief of the middle village became king. He had the Thornbrand forged, and made "
           "the knights and the wise men.")
        .suivant(990),
    T(990, "The knights fell, but their chief held Morkan off until the wise men sealed him.")
        .suivant(991),
    T(991, "Later Morkan destroyed the wise men's descendants and broke the seal.").suivant(992),
    T(992, "You beat him back several times, but the world of the dead cannot hold him.")
        .suivant(993),
    T(993, "Morkan found the Aethercrown... but this temple hides other treasures.").suivant(994),
    T(994, "We made an anti-Aethercrown: three weapons.").suivant(995),
    T(995, "Two of them, united against the holder of the Aethercrown, undo his wish.")
        .suivant(996),
    T(996, "The Zivez ev Oruzoda, for you, Arlen.").suivant(997),
    T(997, "The Daz uv Evozur, for the one who is able to wield it.").suivant(998),
    T(998, "And the Trident of Power, for the last chosen one."),
    T(999, "You got the Zivez ev Oruzoda!!! *This legendary weapon gives off a tremendous "
           "power."),
    T(1000, "You got the Daz uv Evozur!!! *A mysterious power prevents you from using it..."),
    T(1001, "Time has come Arlen, we send you back to your era."),
    T(1002, "Arlen... Arlen, can you hear me? It's the princess, I speak to you by "
            "telepathy...")
        .suivant(1003),
    T(1003, "Morkan is back! He attacks the castle, and the guards have become his monsters!"),
    // The castle's guards on the first morning.
    T(1004, "The throne room is further North.").quand(avancement() < 2),
    T(1004).vers(1010),
    T(1005).quand(avancement() > 4).vers(1010),
    T(1005).quand(capaciteDe(RUBIS) != 0).vers(1013),
    T(1005, "The Princess is not ready to receive you yet.").quand(avancement() < 2).suivant(1006),
    T(1005).vers(1007),
    T(1006, "She had some items stored for you in the storeroom. Go and take them."),
    T(1007, "The Princess will be ready to see you in a few minutes."),
    T(1008).quand(capaciteDe(RUBIS) != 0).vers(1010),
    T(1008).quand(avancement() < 2).vers(1004),
    T(1008, "You got the authorization to go in the storeroom? *Very well, you can go on.")
        .quand(avancement() < 3),
    T(1008).vers(1009),
    T(1009, "The storeroom is further East"),
    T(1010, "The castle is under control."),
    T(1011, "You found a shield!*Your defense raises by one point!"),
    T(1012, "You got a wallet able to hold up to 99 Rubies !"),
    T(1013, "Princess Seliane is waiting for you."),
    // The first morning at the castle and the theft.
    T(1014, "Hello Arlen."),
    T(1015, "Er, Arlen! *I'm here!*Yoo-hoo!"),
    T(1016).quand(avancement() >= 10).vers(1031),
    T(1016).quand(avancement() >= 8).vers(1025),
    T(1016).quand(avancement() >= 5).vers(1019),
    T(1016, "Arlen, something terrible happened last night...").suivant(1017),
    T(1017, "The instrument of Quenth, that we brought back from Murnheim, was kept in a vault of "
            "the castle. It has been stolen!")
        .suivant(1018),
    T(1018, "I sent guards everywhere. The thief cannot be far...").suivant(1019),
    T(1019, "Please find the instrument and bring it back. Start with the vault in the basement, "
            "I will meet you there."),
    T(1020).quand(avancement() <= 4).vers(1004),
    T(1020).quand(avancement() >= 6).vers(1010),
    T(1020, "The safety vaults are this way."),
    T(1021, "The access to the safety vault is stricly forbidden."),
    T(1022).quand(avancement() >= 7).vers(1023),
    T(1022, "The princess put you in charge of the investigation? Then you may pass. There is "
            "nothing left to steal anyway..."),
    T(1023, "I guarded this door all night, I am sure nobody passed!"),
    T(1024, "The instrument was kept here. The guard heard a noise, but the safe was emptied "
            "before he understood where it came from.")
        .suivant(1025),
    T(1025, "If you see anything suspicious, go in front of it and press X to point it out to "
            "me."),
    T(1026, "A torch? It has always been there, Arlen..."),
    T(1027, "This safe is the one in which the Flute was kept. Until last night..."),
    T(1028).quand(avancement() >= 9).vers(1030),
    T(1028, "This room once led into the sewers. The way was sealed, and these curtains hide "
            "the poor work."),
    T(1029, "A rubber duck... I don't think the thief came here to take a bath."),
    T(1030, "These curtains intrigue you apparently... *Let's see what's behind..."),
    T(1031, "So that's where the thief came from! *What are you waiting for? Go after him!"),
    T(1032, "They left me in front of an empty vault, wide open... Everyone forgot me."),
    T(1033, "The thief is probably in this forest, you can't give up now!"),
    T(1034, "TUTORIAL : Hold SELECT and choose 'Lift object' in front of a light object, such "
            "as a jar, to lift it. Choose it again to throw it."),
    T(1035, "TUTORIAL : Press X in front of a chest to open it. You can open a chest only if you "
            "are below it."),
    T(1036, "                 Valdoria Castle"),
    // The castle's staff and guards.
    T(1037, "This way leads to the prison cells, you have nothing to do there."),
    T(1038, "This way leads to a very high safety zone. Even the Hero of Valdoria is not "
            "allowed to go in."),
    T(1039, "Er... How did you arrive here?"),
    T(1040, "These stairs lead to the safety vaults."),
    T(1041, "The throne room is behind this door."),
    T(1042, "Did you know? There is only one throne left in the throne room. Ha! Ha!"),
    T(1043, "The left door leads to the dance hall and the VIP quarters. The upper door leads "
            "to the dining room and the kitchen."),
    T(1044, "I am the pianist of the castle. Music soothes the princess's worries."),
    T(1045, "I am the harpist. Shhh... I am tuning my harp."),
    T(1046, "An instrument thief came last night...").suivant(1047),
    T(1047, "Luckily, he did not see my violin!"),
    T(1048, "A little tonic ?**").oui(),
    T(1049).non(),
    T(1050, "Don't touch the pots, they are hot!"),
    T(1051, "Tonight's soup will be a feast, I promise you."),
    T(1052, "Out of my kitchen! Unless you came to peel the vegetables."),
    T(1053, "Would you like something? The dining room is closed between meals."),
    T(1054, "The west wing is for VIPs only, and I have had no order about you."),
    T(1055, "The east wing is for the guards only."),
    T(1056, "This door leads to the storeroom."),
    T(1057, "The library is a place... pretty quiet."),
    T(1058, "You got a energy core!*...*It's not that bad..."),
    // The castle of era 2.
    T(1059).quand(avancement() >= 26).vers(1062),
    T(1059).quand(avancement() == 25).vers(1061),
    T(1059, "The access to the throne room is only allowed to accredited people."),
    T(1060).quand(avancement() >= 28).vers(1062),
    T(1060).quand(avancement() == 27).vers(1063),
    T(1060, "The access to this part of the castle is reserved to the renovation staff."),
    T(1061, "...*That is the secret phrase! Pardon me, I took you for a bunny, but you must be "
            "one of Morkan's elite soldiers. Go ahead!"),
    T(1062, "You can go."),
    T(1063, "You got the authorization to go everywhere in the castle??? *Well, go through if "
            "that's so..."),
    T(1064).quand(avancement() >= 25).vers(1070),
    T(1064, "Don't think I needed you to get me out of here, bunny.").suivant(1065),
    T(1065, "I came here to challenge Morkan.").suivant(1066),
    T(1066, "I fought for a long time, until the guards of the throne room caught me.")
        .suivant(1067),
    T(1067, "Bad luck... I really wanted to meet Morkan.").suivant(1068),
    T(1068, "I heard of a secret phrase that lets one pass the guards.").suivant(1069),
    T(1069, "Here it is: 'The moon is made of carrots.'").suivant(1070),
    T(1070, "Next time, I'll do it."),
    T(1071, "!!!*Hey, you are...").suivant(1072),
    T(1072, "A little pink bunny! *I love pink!").fait(Effet::FinSpecial).suivant(1073),
    T(1073, "Make yourself at home little bunny, I entitle you to wander in the castle as you "
            "wish."),
    T(1074).quand(v(Valeur::Lapin) != 0).vers(1073),
    T(1074).quand(objet(20) >= 7).vers(1078),
    T(1074).quand(montre(20) == 6).vers(1075),
    T(1074, "I feel like we have met before... Tell me, where can I find a good beer around "
            "here?"),
    T(1075, "A beer! So that is what you came for. Give it to me!").suivant(1076),
    T(1076, "Here, you can have that, as a reward."),
    T(1077, "You traded the beer for some nails..."),
    T(1078, "I like you, you know. Would you bring me another beer?"),
    // The return through time.
    T(1079, "A score is engraved. If you had an instrument you could try to play it."),
    T(1080, "You have... er... stolen the flute ??? *Let's say it's for a good cause..."),
    T(1081, "The tune of the flute carried Arlen back to his own era. At once he ran to the "
            "castle to tell the princess everything."),
    T(1082, "Morkan... the future... the execution... This is terrible, Arlen!").suivant(1083),
    // The princess after the return.
    T(1083).quand(v(Valeur::Epee) == 5).quand(objet(26) <= 1).vers(1092),
    T(1083).quand(montre(19) == 4).vers(1085),
    T(1083).quand(v(Valeur::Epee) == 5).quand(terme(Valeur::Vaincu, 50) != 0).vers(1112),
    T(1083).quand(v(Valeur::Epee) == 5).vers(1095),
    T(1083, "What should we do now? If only Morkan had never found the Aethercrown..."),
    T(1084, "The tune of the flute carried Arlen away... to the middle of a vast snowy field."),
    T(1085, "Is that mirror for me?**").oui().suivant(1087),
    T(1086).non().suivant(1088),
    T(1087, "A mirror? Are you telling me that I need to look at myself? How rude!")
        .puis("Oh well, you can have this, as a thanks."),
    T(1088, "Then get out of here, before you end up in a cell!"),
    T(1089, "You traded the mirror for a spoon!"),
    T(1090, "You are in a high safety zone, I will ask you to leave."),
    T(1091, "You found an extremly tough tunic!!!*Your defense raises by one point!"),
    T(1092, "Happy to see you at last Arlen!").suivant(1093),
    T(1093, "Is this bow for me? Can it really defeat Morkan?"),
    T(1094, "You gave the Daz uv Evozur to the Princess."),
    T(1095, "Don't worry about me, I can make my own way now.").suivant(1096),
    T(1096, "We must face Morkan. Go first, Arlen, I'll follow you as soon as my make-up is "
            "done."),
    // The last fights and the first ending.
    T(1097, "Morkan is human again! He can no longer come back from the dead!"),
    T(1098, "???"),
    T(1099, "So here you are, Arlen. I have been waiting for you... and I learned new "
            "techniques."),
    T(1100, "Where... Where am I? It was like a nightmare...").suivant(1101),
    T(1101, "Vessarin was wrong. The Aethercrown should never have been found.").suivant(1102),
    T(1102, "He left the order long ago, and came back with a dark power that no wise man "
            "ever had.")
        .suivant(1103),
    T(1103, "While we were looking for the crystals, I investigated.").suivant(1104),
    T(1104, "That power came from an entity far stronger than him.").suivant(1105),
    T(1105, "Some places and enemies of Valdoria still remain unexplored...").suivant(1106),
    T(1106, "I will go and face it.").suivant(1107),
    T(1107, "But should I fail today...").suivant(1108),
    T(1108, "...someone must avenge Vesarin.").suivant(1109),
    T(1109, "... will you be able to?"),
    T(1110, "You have found the Aethercrown!!!"),
    T(1111, "Draveth was defeated forever, and the Aethercrown was kept safe in the castle. "
            "Arlen watched over Valdoria for the rest of his life.")
        .puis("End of the First Quest."),
    T(1112, "Morkan has recovered a human form... *is he still our enemy?"),
    T(1113, "Ready for a last duel?"),
    // The casino: the doorman and the hosts of its seven games.
    T(1114, "Welcome to the Casino !").quand(v(Valeur::MotifCasino) == 6380),
    T(1114, "Welcome dear guest, the entry fee is 10 Golden Morkan, are you okay with that?*")
        .oui()
        .suivant(1117),
    T(1115).non().suivant(1116),
    T(1116, "Too bad."),
    T(1117, "Welcome in the Casino!").quand(v(Valeur::MotifCasino) == 6380),
    T(1117).quand(payable(1114) != 0),
    T(1117).vers(1118),
    T(1118, "Be back when you have money my friend."),
    T(1119, "We are closed for now, come back later."),
    T(1120, "Welcome in the family Casino, do you want me to explain you the game rules for 5 "
            "Golden Morkan?*")
        .oui()
        .suivant(1122),
    T(1121).non().suivant(1116),
    T(1122, "In this casino, the enemies take your money instead of your energy. And each hit "
            "costs a little more than the last one...")
        .quand(payable(1120) != 0)
        .suivant(1123),
    T(1122).vers(1118),
    T(1123, "A client who is left without a coin is thrown out.").suivant(1124),
    T(1124, "But if you win our games, you will win marvellous prizes!"),
    T(1125).quand(coffre(CASINO, 1) != 0).vers(1128),
    T(1125).quand(partie() == 2).vers(1129),
    T(1125).quand(partie() == 3).vers(1130),
    T(1125, "Strike the enemies to stop them on a mark. Get the 4 different marks and you'll win "
            "the price.")
        .quand(partie() == 0)
        .suivant(1126),
    T(1125),
    T(1126, "Do you want to try for 10 Golden Morkan?**").oui(),
    T(1127).non().suivant(1116),
    T(1128, "You already won this game."),
    T(1129, "Congratulation!*Here is your price:"),
    T(1130, "You will probably be more lucky next time."),
    T(1131).quand(coffre(CASINO, 2) != 0).vers(1128),
    T(1131).quand(partie() == 2).vers(1129),
    T(1131).quand(partie() == 3).vers(1132),
    T(1131, "Strike the enmies to stop them on a figure. Get a 4, a 2 and a 1 and you'll get the "
            "price.")
        .quand(partie() == 0)
        .puis("Talk to me if you fail, you'll just start again with the right numbers you've "
              "already found.")
        .suivant(1126),
    T(1131).puis("Talk to me if you fail, you'll just start again with the right numbers you've "
                 "already found."),
    T(1132, "Do you want to complete for 5 Golden Morkan?**").oui(),
    T(1133).non().suivant(1116),
    T(1134).quand(coffre(CASINO, 5) != 0).vers(1128),
    T(1134).quand(v(Valeur::TempsVisible) != 0).vers(1135),
    T(1134, "This is the Casino Great Race's starting line, you've got 21 seconds to reach the "
            "finishing line.")
        .suivant(1126),
    T(1135, "You're losing time there, you know?"),
    T(1136).quand(coffre(CASINO, 5) != 0).vers(1128),
    T(1136, "This is the Casino Great Race's finishing line. Go to the starting line if you want "
            "to break the record."),
    T(1137).quand(cle(CASINO, 0) != 0).vers(1128),
    T(1137).quand(partie() == 2).vers(1129),
    T(1137).quand(partie() == 3).vers(1130),
    T(1137, "Strike the enemies to stop them on a figure and get more than I do with one die "
            "less.")
        .quand(partie() == 0)
        .suivant(1126),
    T(1137),
    T(1138).quand(coffre(CASINO, 4) != 0).vers(1128),
    T(1138).quand(partie() == 2).vers(1129),
    T(1138).quand(partie() == 3).vers(1130),
    T(1138, "Choose 1 or 6, then I throw 4 dice. If your figure is among them you win, otherwise "
            "you pay 10 times the difference to the closest die.")
        .suivant(1139),
    T(1139, "Do you want to try?**").oui().suivant(1141),
    T(1140).non().suivant(1116),
    T(1141, "Which figure do you chose?**").avec(Options::Un),
    T(1142, "Which figure do you chose?**").avec(Options::Six),
    T(1143).quand(cle(CASINO, 1) != 0).vers(1128),
    T(1143).quand(partie() == 2).vers(1129),
    T(1143).quand(partie() == 3).vers(1130),
    T(1143, "Strike the enemies to stop them on a figure, it passes to a block on the right. "
            "Then push the blocks so that they reach 0 on the flagstones.")
        .quand(partie() == 0)
        .suivant(1126),
    T(1143),
    T(1144).quand(coffre(CASINO, 3) != 0).vers(1128),
    T(1144, "I sell you a key for a price equal to the sum of your four dices times the amount "
            "of mine.")
        .quand(partie() == 0)
        .suivant(1126),
    T(1144).quand(partie() < 2),
    T(1144).vers(1145),
    T(1145, "I sell you a key for # Golden Morkan, are you okay with that?*")
        .oui()
        .quand(v(Valeur::ManqueCle) > 0)
        .nombre(v(Valeur::PrixCle))
        .suivant(1118),
    T(1145).oui().nombre(v(Valeur::PrixCle)).suivant(1129),
    T(1146).non().nombre(v(Valeur::PrixCle)).suivant(1116),
    T(1147).quand(cle(CASINO, 2) != 0).vers(1148),
    T(1147, "The Chest room is at the end of the corridor on the left. Only the best customers "
            "may hope to reach it."),
    T(1148).quand(coeur(11) != 0).vers(1149),
    T(1148, "Did you open the chest?*Then now you should try the Special Room."),
    T(1149, "You broke the bank! The casino is ruined... We don't want clients like you here "
            "anymore."),
    // The quiz master: the start and the drawing of the questions.
    T(1150, "Welcome to the Casino Great Quiz!").suivant(1151),
    T(1151, "Here, I am the one who asks the questions. And bad answers are expensive...")
        .suivant(1152),
    T(1152, "I don't ask you if you want to play, I'm a boss after all.*So let's get it "
            "started...")
        .fait(Effet::QuizDebut),
    T(1153, "Next question...").fait(Effet::QuizSuivant),
    // The quiz: question q is the pair 1154 + 4q, 1155 + 4q, then its right and wrong
    // answers' texts. The options lines are written out, their columns differ.
    T(1154, "My casino has 6 games, not counting my quiz.*"
          "              RIGHT ?          wrong  ").suivant(1157),
    T(1155, "My casino has 6 games, not counting my quiz.*"
          "              right            WRONG ?").suivant(1156),
    T(1156, "Correct! There are 7 games: 1 for the map, 1 for the compass and 5 for the keys."),
    T(1157, "No! There are 7 games: 1 for the map, 1 for the compass and 5 for the keys."),
    T(1158, "The master of the coffee house never drinks more than 16 cups a day.*"
          "             RIGHT ?          wrong  ").suivant(1161),
    T(1159, "The master of the coffee house never drinks more than 16 cups a day.*"
          "             right            WRONG ?").suivant(1160),
    T(1160, "Correct! He drinks up to 17 cups a day."),
    T(1161, "No! He drinks up to 17 cups a day."),
    T(1162, "There are 150 power gems to find in Valdoria.*"
          "             RIGHT ?          wrong  ").suivant(1165),
    T(1163, "There are 150 power gems to find in Valdoria.*"
          "             right            WRONG ?").suivant(1164),
    T(1164, "Correct! There are 200 of them."),
    T(1165, "No! There are 200 of them."),
    T(1166, "Only 7 houses are left in the middle village.*"
          "             RIGHT ?          wrong  ").suivant(1168),
    T(1167, "Only 7 houses are left in the middle village.*"
          "             right            WRONG ?").suivant(1169),
    T(1168, "Correct! There were 10 houses, and 3 were destroyed."),
    T(1169, "No! There were 10 houses, and 3 were destroyed."),
    T(1170, "You died # times, am I right?**"
          "             RIGHT ?          wrong  ").nombre(terme(Valeur::Morts, 1)).suivant(1173),
    T(1171, "You died # times, am I right?**"
          "             right            WRONG ?").nombre(terme(Valeur::Morts, 1)).suivant(1172),
    T(1172, "Correct! You died # times.").nombre(v(Valeur::Morts)),
    T(1173, "No! You died # times.").nombre(v(Valeur::Morts)),
    T(1174, "14 wrong answers are enough to ruin any player.*"
          "             RIGHT ?          wrong  ").suivant(1176),
    T(1175, "14 wrong answers are enough to ruin any player.*"
          "             right            WRONG ?").suivant(1177),
    T(1176, "Correct! 14 wrong answers cost at least 1050 Golden Morkan, and a purse holds only 999."),
    T(1177, "No! 14 wrong answers cost at least 1050 Golden Morkan, and a purse holds only 999."),
    T(1178, "I am the coolest boss of the game.**"
          "             RIGHT ?          wrong  ").suivant(1180),
    T(1179, "I am the coolest boss of the game.**"
          "             right            WRONG ?").suivant(1181),
    T(1180, "Ha! Ha! We agree."),
    T(1181, "No! That answer is wrong on principle."),
    T(1182, "Only 3 dungeons of the past are needed to finish the game? *"
          "             RIGHT ?          wrong  ").suivant(1184),
    T(1183, "Only 3 dungeons of the past are needed to finish the game? *"
          "             right            WRONG ?").suivant(1185),
    T(1184, "Correct! The Temple of Air, the Temple of Fire and the Temple of Goddesses."),
    T(1185, "No! The Temple of Air, the Temple of Fire and the Temple of Goddesses are enough."),
    T(1186, "You need more than 4000 Golden Morkan to get all the prizes of the fat fairy.*"
          "            RIGHT ?          wrong  ").suivant(1189),
    T(1187, "You need more than 4000 Golden Morkan to get all the prizes of the fat fairy.*"
          "            right            WRONG ?").suivant(1188),
    T(1188, "Correct! 3798 are enough."),
    T(1189, "No! 3798 are enough."),
    T(1190, "In the time of the princess, the palace had 80 pillars.*"
          "             RIGHT ?          wrong  ").suivant(1192),
    T(1191, "In the time of the princess, the palace had 80 pillars.*"
          "             right            WRONG ?").suivant(1193),
    T(1192, "Correct! There were 80 of them."),
    T(1193, "No! There were 80 of them."),
    T(1194, "You already answered # of my questions, is that so?*"
          "             RIGHT ?          wrong  ").nombre(terme(Valeur::Reponses, 1)).suivant(1197),
    T(1195, "You already answered # of my questions, is that so?*"
          "             right            WRONG ?").nombre(terme(Valeur::Reponses, 1)).suivant(1196),
    T(1196, "Correct! But now you did."),
    T(1197, "No! But now you did."),
    T(1198, "At most 16 pieces of heart can be found.*"
          "             RIGHT ?          wrong  ").suivant(1200),
    T(1199, "At most 16 pieces of heart can be found.*"
          "             right            WRONG?").suivant(1201),
    T(1200, "Correct! There are 16 in all."),
    T(1201, "No! There are 16 in all."),
    T(1202, "A blue potion costs 40 Rubies plus 40 Golden Morkan plus 10 Gold Coins.*"
          "             RIGHT ?          wrong  ").suivant(1204),
    T(1203, "A blue potion costs 40 Rubies plus 40 Golden Morkan plus 10 Gold Coins.*"
          "             right            WRONG ?").suivant(1205),
    T(1204, "Correct! That makes 160 rubies, the price of a blue potion."),
    T(1205, "No! That makes 160 rubies, the price of a blue potion."),
    T(1206, "The trolley track of the mine could be switched by 3 levers.*"
          "             RIGHT ?          wrong  ").suivant(1209),
    T(1207, "The trolley track of the mine could be switched by 3 levers.*"
          "             right            WRONG ?").suivant(1208),
    T(1208, "Correct! There were only 2 levers."),
    T(1209, "No! There were only 2 levers."),
    T(1210, "You had to catch 3 kinds of fish to win the angling contest.*"
          "             RIGHT ?          wrong  ").suivant(1213),
    T(1211, "You had to catch 3 kinds of fish to win the angling contest.*"
          "             right            WRONG ?").suivant(1212),
    T(1212, "Correct! 5 kinds were needed."),
    T(1213, "No! 5 kinds were needed."),
    T(1214, "Only the Thornbrand can throw projectiles back.*"
          "             RIGHT ?          wrong  ").suivant(1217),
    T(1215, "Only the Thornbrand can throw projectiles back.*"
          "             right            WRONG ?").suivant(1216),
    T(1216, "Correct! The sword you hold now can do it too."),
    T(1217, "No! The sword you hold now can do it too."),
    T(1218, "The princess is taller than you.**"
          "             RIGHT ?          wrong  ").suivant(1221),
    T(1219, "The princess is taller than you.**"
          "             right            WRONG ?").suivant(1220),
    T(1220, "Correct! You are a pixel taller than her."),
    T(1221, "No! You are a pixel taller than her."),
    T(1222, "The dungeon of level 3 has 3 floors.**"
          "             RIGHT ?          wrong  ").suivant(1224),
    T(1223, "The dungeon of level 3 has 3 floors.**"
          "             right            WRONG ?").suivant(1225),
    T(1224, "Correct! 2 floors, and 1 more for the boss."),
    T(1225, "No! 2 floors, and 1 more for the boss."),
    T(1226, "Your demonic form is a pink bunny.*"
          "             RIGHT ?          wrong  ").suivant(1229),
    T(1227, "Your demonic form is a pink bunny.*"
          "             right            WRONG ?").suivant(1228),
    T(1228, "Correct! Your demonic form is Vael Arlen."),
    T(1229, "No! Your demonic form is Vael Arlen."),
    T(1230, "Pibbet should never have existed.**"
          "             RIGHT ?          wrong  ").suivant(1232),
    T(1231, "Pibbet should never have existed.**"
          "             right            WRONG ?").suivant(1233),
    T(1232, "Correct! A little off the point, but I accept it."),
    T(1233, "No! To me, he should never have existed."),
    T(1234, "You want to give me Golden Morkan.**"
          "             RIGHT ?          wrong  ").suivant(1237),
    T(1235, "You want to give me Golden Morkan.**"
          "             right            WRONG ?").suivant(1236),
    T(1236, "Correct! Alas..."),
    T(1237, "Thanks!"),
    T(1238, "The bite of a snake leaves you half a heart, whatever your life and your defense.*"
          "             RIGHT ?          wrong  ").suivant(1241),
    T(1239, "The bite of a snake leaves you half a heart, whatever your life and your defense.*"
          "             right            WRONG ?").suivant(1240),
    T(1240, "Correct! With half a heart left, the bite leaves you nothing."),
    T(1241, "No! With half a heart left, the bite leaves you nothing."),
    T(1242, "There are 77 grass tufts on your estate.**"
          "             RIGHT ?          wrong  ").suivant(1244),
    T(1243, "There are 77 grass tufts on your estate.**"
          "             right            WRONG ?").suivant(1245),
    T(1244, "Correct! I'm glad I'm not the only one who counted them."),
    T(1245, "Non! I know your estate better than you do."),
    T(1246, "2 to the power 12 is smaller than the cube root of 7.*"
          "             RIGHT ?          wrong  ").suivant(1249),
    T(1247, "2 to the power 12 is smaller than the cube root of 7.*"
          "             right            WRONG ?").suivant(1248),
    T(1248, "Correct! Well, I think."),
    T(1249, "No! It's the reverse."),
    T(1250, "The game can be finished walking only in moonwalk.*"
          "             RIGHT ?          wrong  ").suivant(1253),
    T(1251, "The game can be finished walking only in moonwalk.*"
          "             right            WRONG ?").suivant(1252),
    T(1252, "Correct! But you may try..."),
    T(1253, "No! But you may try..."),
    T(1254, "Killing an enemy pays the most in the past.*"
          "             RIGHT ?          wrong  ").suivant(1257),
    T(1255, "Killing an enemy pays the most in the past.*"
          "             right            WRONG ?").suivant(1256),
    T(1256, "Correct! It pays the most in the present, with red rubies."),
    T(1257, "No! It pays the most in the present, with red rubies."),
    T(1258, "The sword kills any enemy but a boss in less than 6 blows.*"
          "             RIGHT ?          wrong  ").suivant(1261),
    T(1259, "The sword kills any enemy but a boss in less than 6 blows.*"
          "             right            WRONG ?").suivant(1260),
    T(1260, "Correct! Some enemies cannot be killed with the sword."),
    T(1261, "No! Some enemies cannot be killed with the sword."),
    T(1262, "The puzzle of the desert had 6 stones.*"
          "             RIGHT ?          wrong  ").suivant(1264),
    T(1263, "The puzzle of the desert had 6 stones.*"
          "             right           WRONG ?").suivant(1265),
    T(1264, "Correct! I never found the right order myself..."),
    T(1265, "No! You cheated, didn't you?"),
    T(1266, "You played more than # hours, right?**"
          "             RIGHT ?          wrong  ").nombre(v(Valeur::Heures)).suivant(1268),
    T(1267, "You played more than # hours, right?**"
          "             right            WRONG ?").nombre(v(Valeur::Heures)).suivant(1269),
    T(1268, "Correct! It goes by fast, doesn't it?"),
    T(1269, "No! It goes by fast, doesn't it?"),
    T(1270, "The hens of the past are more patient than those of the present.*"
          "             RIGHT ?          wrong  ").suivant(1273),
    T(1271, "The hens of the past are more patient than those of the present.*"
          "             right            WRONG ?").suivant(1272),
    T(1272, "Correct! You know your stuff."),
    T(1273, "No! You should check."),
    T(1274, "4 kinds of fish could be caught in Lake Elunde.*"
          "             RIGHT ?          wrong  ").suivant(1276),
    T(1275, "4 kinds of fish could be caught in Lake Elunde.*"
          "             right            WRONG ?").suivant(1277),
    T(1276, "Correct! And 6 species lived there."),
    T(1277, "No! And 6 species lived there."),
    T(1278, "Santa Claus exists.**"
          "             RIGHT ?          wrong  ").suivant(1280),
    T(1279, "Santa Claus exists.**"
          "             right            WRONG ?").suivant(1281),
    T(1280, "Correct! You met him once."),
    T(1281, "No! You met him once."),
    T(1282, "The mountains of the past had 16 stones in all.*"
          "             RIGHT ?          wrong  ").suivant(1285),
    T(1283, "The mountains of the past had 16 stones in all.*"
          "             right            WRONG ?").suivant(1284),
    T(1284, "Correct! Only 15."),
    T(1285, "No! Only 15."),
    T(1286, "My casino has 42 carpets? *"
          "             RIGHT ?          wrong  ").suivant(1289),
    T(1287, "My casino has 42 carpets? *"
          "             right            WRONG ?").suivant(1288),
    T(1288, "Correct! It has 44."),
    T(1289, "No! It has 44."),
    T(1290, "Power gems can be swapped for 5 kinds of items.*"
          "             RIGHT ?          wrong  ").suivant(1292),
    T(1291, "Power gems can be swapped for 5 kinds of items.*"
          "             right            WRONG ?").suivant(1293),
    T(1292, "Correct! The frosty rock is one of them."),
    T(1293, "No! The frosty rock is one of them."),
    T(1294, "The green tunic gives you one point of defense.*"
          "             RIGHT ?          wrong  ").suivant(1297),
    T(1295, "The green tunic gives you one point of defense.*"
          "             right            WRONG ?").suivant(1296),
    T(1296, "Correct! The first tunic gives none."),
    T(1297, "No! The first tunic gives none."),
    T(1298, "The bedroom of the princess held 5 mirrors.*"
          "             RIGHT ?          wrong  ").suivant(1300),
    T(1299, "The bedroom of the princess held 5 mirrors.*"
          "             right            WRONG ?").suivant(1301),
    T(1300, "Correct! You gave her the fifth one."),
    T(1301, "No! You gave her the fifth one."),
    T(1302, "The pyramid of the past had 85 rooms.**"
          "             RIGHT ?          wrong  ").suivant(1305),
    T(1303, "The pyramid of the past had 85 rooms.**"
          "             right            WRONG ?").suivant(1304),
    T(1304, "Correct! Only 84."),
    T(1305, "No! Only 84."),
    T(1306, "Fire arrows are stronger than ice arrows.*"
          "             RIGHT ?          wrong  ").suivant(1308),
    T(1307, "Fire arrows are stronger than ice arrows.*"
          "             right            WRONG ?").suivant(1309),
    T(1308, "Correct! Fire arrows have a strength of 10, ice arrows of 7."),
    T(1309, "No! Fire arrows have a strength of 10, ice arrows of 7."),
    T(1310, "Bombs do as much damage as hammer blows.*"
          "             RIGHT ?          wrong  ").suivant(1313),
    T(1311, "Bombs do as much damage as hammer blows.*"
          "             right            WRONG ?").suivant(1312),
    T(1312, "Correct! Bombs have a strength of 5, the hammer of 3."),
    T(1313, "No! Bombs have a strength of 5, the hammer of 3."),
    T(1314, "What??? You defeated me???**"
          "             RIGHT ?          right  "),
    T(1315, "What??? You defeated me???**"
          "             right            RIGHT ?"),
    // The goddesses' gifts and steles.
    T(1316, "You have found the Shield of the Goddesses!!!*Now your life comes back "
            "constantly!!!"),
    T(1317, kPageStele).suivant(1318),
    T(1318, "After the goddesses Aska, Solenn and Vireth created Valdoria, an evil entity of "
            "unequalled power came to occupy it.")
        .suivant(1319),
    T(1319, "The goddesses had to accept the truth: they could never destroy it.").suivant(1320),
    T(1320, "...*The continuation of the story is not written here. Maybe on another stone?"),
    T(1321, "You have found the Tunic of the Goddesses!!!*Now your magic comes back "
            "constantly!!!"),
    T(1322, kPageStele).suivant(1323),
    T(1323, "The goddesses challenged the evil entity.").suivant(1324),
    T(1324, "After a long and hopeless fight, they scattered its power...").suivant(1325),
    T(1325, "...creating devilish creatures, each holding a fragment of it.").suivant(1326),
    T(1326, "What was left of the entity is locked in a human form. It shall stay bound as long "
            "as the devilish creatures are not all defeated."),
    // The final dungeon: its host and its door keepers.
    T(1327, "Welcome among us, do you want me to explain you how does this play work?*")
        .oui()
        .suivant(1329),
    T(1328).non().suivant(1332),
    T(1329, "Here, each attack of the enemies costs you twice as much as the previous blow.")
        .suivant(1330),
    T(1330, "Be extremly carefull, 7 blows will be enough to kill you.").suivant(1331),
    T(1331, "The enemies you kill and the kinds of enemy you kill are counted. Some doors open "
            "only for a certain amount.")
        .suivant(1332),
    T(1332, "Good luck Arlen, whatever happens everything end here."),
    T(1333).quand(coffre(14, 9) != 0).vers(1334),
    T(1333).quand(tues() > 29).quand(sortes() > 3).vers(1335),
    T(1333, "Eliminateat least 30 enemies of 4 various types and I will open the door."),
    T(1334, "Good luck Arlen."),
    T(1335, "You have defeated enough enemies, I shall open..."),
    T(1336).quand(coffre(14, 10) != 0).vers(1334),
    T(1336).quand(tues() > 59).quand(sortes() > 9).vers(1335),
    T(1336, "Eliminate at least 60 enemies of 10 various types and I will open the door."),
    T(1337).quand(coffre(14, 11) != 0).vers(1334),
    T(1337).quand(tues() > 19).quand(sortes() > 2).vers(1335),
    T(1337, "Eliminate at least 20 enemies de 3 various types and I will open the door."),
    T(1338).quand(coffre(14, 12) != 0).vers(1334),
    T(1338).quand(tues() > 98).quand(sortes() > 11).vers(1335),
    T(1338, "Eliminate at least 99 enemies of 12 various types and I will open the door."),
    T(1339).quand(coffre(14, 13) != 0).vers(1334),
    T(1339).quand(tues() > 29).quand(sortes() > 11).vers(1335),
    T(1339, "Eliminate at least 30 enemies of 12 various types and I will open the door."),
    T(1340).quand(coffre(14, 14) != 0).vers(1334),
    T(1340).quand(tues() > 39).quand(sortes() > 5).vers(1335),
    T(1340, "Eliminate at least 40 enemies of various 6 types and I will open the door."),
    T(1341).quand(coffre(14, 15) != 0).vers(1334),
    T(1341).quand(tues() > 49).quand(sortes() > 6).vers(1335),
    T(1341, "Eliminate at least 50 enemies of 7 various types and I will open the door."),
    // The mask and the man of the monster encyclopedia.
    T(1342, "You have found the Mask of Vael Arlen !!! *Use 'O' to transform yourself and "
            "become incredibly powerful."),
    T(1343, "Congratulations, Arlen! You have defeated every kind of enemy of this land.")
        .suivant(1344),
    T(1344, "I owe you a lot, do you want to be paid now?").suivant(1345),
    T(1345, "Ha! Ha! Ha! Then here is your payment! Behold my true form!"),
    // The last battle.
    T(1346, "Arlen, now! Finish him off with the sword of the goddesses!")
        .quand(v(Valeur::Vivants) > 0),
    T(1346).vers(1348),
    T(1347, "Not on me, goofy...").quand(v(Valeur::Vivants) > 0).quand(v(Valeur::PhaseBoss) > 12),
    T(1347).quand(v(Valeur::Vivants) > 0).vers(1350),
    T(1347).vers(1349),
    T(1348, "Congratulations Arlen, let's go home now."),
    T(1349, "Justice is done... My master is avenged at last."),
    T(1350, "Out of my way!"),
    T(1351, "What the hell are you doing?"),
    // The final ending.
    T(1352, "You must wonder why we came to the dungeon of the nameless entity...")
        .suivant(1353),
    T(1353, "After my victory over Morkan, Draveth gave the Aethercrown back and told me his "
            "story.")
        .suivant(1354),
    T(1354, "We suspected the man of the monster encyclopedia. When a guard told us that you had "
            "gone to see him, we came at once.")
        .suivant(1355),
    T(1355, "Only the three weapons of the goddesses, united in the hands of the three chosen "
            "ones, could destroy this plague.")
        .suivant(1356),
    T(1356, "Draveth has no darkness left in him. We can trust him now.").suivant(1357),
    T(1357, "Valdoria is at peace for good, and the monsters will never return.").suivant(1358),
    T(1358, "So tell me Arlen, what are you gonna do of your days off?"),
    T(1359, "The three heroes had fulfilled their destiny. The goddesses took the Aethercrown "
            "away, and Draveth became the chief of the guards.")
        .suivant(1360),
    T(1360, "The princess was celebrated as the sovereign of peace. As for Arlen, he left, and "
            "he was never seen in Valdoria again."),
    // The introduction, and the help message.
    T(1361, "After the events of Murnheim, the princess of Valdoria ended the exile of Arlen and "
            "called him back to the kingdom.")
        .suivant(1362),
    T(1362,
      "But Arlen did not want to be a hero any more. He chose to live as a hermit in a forest "
      "that the princess gave him, far from the towns and their noise.")
        .suivant(1363),
    T(1363, "What happened in Murnheim was kept secret, and the people of Valdoria lived on in a "
            "peace that was only an illusion.")
        .suivant(1364),
    T(1364,
      "For deep below the land, Morkan drew his power from his first wish to the Aethercrown, "
      "and gathered an army")
        .puis("that grew stronger with every day...")
        .suivant(1365),
    T(1365, "Until, after months of watching and waiting, an event came to end the waiting..."),
    T(1366, "HELLOOO !!! *MY LORD ARLEN !!!"),
    T(1367, "HELP : Hold SELECT and select 'Help'."),
    // Townspeople, the hidden room and the sunk boat.
    T(1368, "Come back when you'll have a wallet and we'll talk business."),
    T(1369, "We heard sounds of battle, and nothing more..."),
    T(1370, "What, by all heavens, can have happened?"),
    T(1371).quand(v(Valeur::Rangs) == 9).quand(terme(Valeur::Vaincu, 141) != 0).vers(1372),
    T(1371, "This door leads to a secret room. You may go in once you have won the 9 ranks of "
            "the Records screen and seen the second ending."),
    T(1372, "You may go in, Legendary Hero."),
    T(1373, "Welcome in TDM's hidden room!").suivant(1374),
    T(1374, "I wrote the program of this game. I hope you had as much fun playing it as I had "
            "making it!"),
    T(1375, "I drew the pictures of this world: its heroes, its towns and its monsters. Thank you "
            "for playing!"),
    T(1376, "I drew the maps and placed every chest, every switch and every enemy.")
        .suivant(1377),
    T(1377, "If you liked the pictures, many more drawings of our illustrator wait for you on "
            "his own pages."),
    T(1378, "Monsters sank my boat... *I'm sorry, you will have to swim now..."),
};

// The ranges follow each other from 1 to 1378 without a gap or an overlap, so an id in use has
// exactly one theme. When ids are added or a range is moved, the neighbouring bounds have to move
// with it.
const struct {
    // Both bounds belong to the range, which lets a theme cover one id alone: 39 to 39.
    int premier, dernier;
    // A description for people, not a key: banks appear in two of the themes, because the ranges
    // follow the ids and not the subject.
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

// Gives the first row only. The array's length is lost in the pointer, so a caller has to take
// nbLignesTexte() with it, as table() in TexteCherche.cpp does.
const LigneTexte* lignesTexte() {
    return kLignes;
}

// Counts rows and not ids. Many ids have several rows, so the result is larger than 1378 and
// cannot serve as the last id.
int nbLignesTexte() {
    // The division works here because kLignes is still an array in this file; on the pointer from
    // lignesTexte() it would give a wrong count. It follows the table by itself when rows are
    // added.
    return (int)(sizeof kLignes / sizeof kLignes[0]);
}

// Looks an id up by range, without checking that the id has a row.
const char* themeTexte(int id) {
    // The first range that contains the id wins, which is the only one as long as the ranges do
    // not overlap: 555 fails 321 to 457 and is found in 458 to 600.
    for (const auto& t : kThemes)
        if (id >= t.premier && id <= t.dernier) return t.theme;
    // Reached by ids below 1 or above 1378. The caller gets an empty string and not a null
    // pointer, so the result can be printed without a test.
    return "";
}
