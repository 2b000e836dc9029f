#include "TexteTable.h"

#include "TexteMontants.h"

namespace {

// Shorthands for the conditions of the rows.
constexpr Terme avancement() {
    return terme(Valeur::Avancement);
}
constexpr Terme troc(int g) {
    return terme(Valeur::Troc, g);
}
constexpr Terme objet(int i) {
    return terme(Valeur::Objet, i);
}
constexpr Terme melodie(int i) {
    return terme(Valeur::Melodie, i);
}
constexpr Terme medaillon(int i) {
    return terme(Valeur::Medaillon, i);
}
constexpr Terme gemme(int i) {
    return terme(Valeur::Gemme, i);
}
constexpr Terme coeur(int i) {
    return terme(Valeur::Coeur, i);
}
constexpr Terme coffre(int groupe, int i) {
    return terme(Valeur::Coffre, groupe * 64 + i);
}
constexpr Terme bourse(Monnaie m) {
    return terme(Valeur::Bourse, (int)m);
}
constexpr Terme capaciteDe(Monnaie m) {
    return terme(Valeur::Capacite, (int)m);
}
constexpr Terme bouteille(int i) {
    return terme(Valeur::Bouteille, i);
}
constexpr Terme montre(int i) {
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
constexpr Terme v(Valeur x) {
    return terme(x);
}

const Monnaie PIECES = Monnaie::Pieces, RUBIS = Monnaie::Rubis, MORKAN = Monnaie::Morkan;

const char* const kPageCoeur = "You have found a piece of heart!!!";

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
    // TEXTS77
    // The save question and the menu of the Escape key.
    T(199, "Do you want to save your game?**                    ? YES ?*                      no   "),
    T(200, "Do you want to save your game?**                      yes  *                    ? NO  ?"),
    T(201, "Game saved."),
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

const LigneTexte* lignesTexte() {
    return kLignes;
}

int nbLignesTexte() {
    return (int)(sizeof kLignes / sizeof kLignes[0]);
}

const char* themeTexte(int id) {
    for (const auto& t : kThemes)
        if (id >= t.premier && id <= t.dernier) return t.theme;
    return "";
}
