#ifndef TEXTETABLE_H
#define TEXTETABLE_H

#include "LignesTexte.h"

// tidemere's text table rows ('$' in a page: the era's currency).

// A value of the game state, read by a condition or written as a number.
enum class Valeur {
    Aucune,
    Avancement,
    Troc,      // barter good arg, -1 never owned
    Objet,     // inventory item arg
    Melodie,   // song arg learned and idle
    Medaillon, // pendant arg
    Epee,
    Bouclier,
    Gemmes,   // held, to spend
    NbGemmes, // found, of 200
    Gemme,    // gem arg found
    Coeur,    // heart flag arg
    Coffre,   // event flag: arg = group * 64 + index
    Bourse,   // purse arg (a Monnaie) with its pending change
    Capacite, // capacity of purse arg
    Place,    // what purse arg can still take
    NbPoissons,
    Bouteille,     // content of bottle arg
    BouteilleVide, // an empty bottle is held
    Zone,
    Epoque,
    Cafe,       // cups made, -1 before the first
    ChargeCafe, // the coffee machine's charge
    MotifCafe,  // ground tile under the coffee house's button
    VieManque,
    MagieManque,
    FlechesManque,
    BombesManque,
    MagieMax,
    FlecheMax,
    BombeMax,
    Montre,  // stage of trade chain arg while its item is selected, else -1
    Lisible, // 1 when the ancient language reads plainly
    Cristaux,
    QuartsRestants,    // pieces of heart still needed for the next heart
    CristauxRestants,  // crystals still to find
    LotoPrix,          // prizes left in the lottery's chests
    LotoMise,          // its stake
    LotoManque,        // rubies short of the stake
    PoissonsManquants, // fish kinds short of arg
    EchangeDonne,      // what the hero gives in exchange arg (a Change)
    EchangeRecu,       // what he gets
    Solde,             // the bounty owed, in rubies
    Prime,             // the bounty owed, in the era's currency
    PrimeMonstre,      // the bounty for one new kind
    PeutPayer,         // 1 when the offer of YES id arg can be paid
    NbLoups,
    Special,      // a special tune plays
    Explore,      // room visited: arg = (dungeon * 100 + x) * 100 + y
    Cle,          // key state: arg = dungeon * 16 + key
    TempsVisible, // the race's stopwatch runs
    Lapin,
    Vaincu,       // enemy kind arg defeated
    Morts,        // deaths, plus arg
    Heures,       // whole hours played
    Reponses,     // quiz answers given, plus arg
    PrixCle,      // the casino's key price
    ManqueCle,    // Morkan gold short of it
    MotifCasino,  // ground tile under the casino's entrance
    CompteurEnn,  // enemies killed since the counters started
    CompteurType, // kinds of enemy killed since then
    Vivants,      // living enemies in the room
    PhaseBoss,    // second special value of the zone's first enemy
    Rangs,        // rank flags won, of 9
};

using Terme = TermeDe<Valeur>;
using Condition = ConditionDe<Valeur>;

// The options line of a choice, written after the question.
enum class Options { Aucune, Oui, Non, Ouais, OuaisNon, Un, Six };

// The writes a lookup may make to the game besides the box.
enum class Effet {
    Aucun,
    Avance,      // story progress raised to effetArg
    FinSpecial,  // the special tune stops
    QuizDebut,   // the quiz starts over and draws its first question
    QuizSuivant, // draws a question not yet asked
};

using LigneTexte = LigneTexteDe<Valeur, Options, Effet>;

constexpr LigneTexte T(int id, const char* page = nullptr) {
    return LigneTexte::de(id, page);
}

// The rows, in id order.
const LigneTexte* lignesTexte();
int nbLignesTexte();

// What a run of ids is about.
const char* themeTexte(int id);

#endif
