#ifndef TEXTETABLE_H
#define TEXTETABLE_H

// The rows of the text table. An id has one row or several; the first row of the
// id whose conditions hold is the one shown. A row either redirects to another id
// or gives a page, with its options line, second page and next id.
//
// In a page or second page, '#' stands for the first number, '&' for the second and
// '$' for the name of the era's currency (the font has none of these signs).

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

enum class Op { Lt, Le, Eq, Ne, Ge, Gt };

struct Terme {
    Valeur v;
    int arg;
};

struct Condition {
    Terme t;
    Op op;
    int seuil;
};

constexpr Condition operator<(Terme t, int n) {
    return {t, Op::Lt, n};
}
constexpr Condition operator<=(Terme t, int n) {
    return {t, Op::Le, n};
}
constexpr Condition operator==(Terme t, int n) {
    return {t, Op::Eq, n};
}
constexpr Condition operator!=(Terme t, int n) {
    return {t, Op::Ne, n};
}
constexpr Condition operator>=(Terme t, int n) {
    return {t, Op::Ge, n};
}
constexpr Condition operator>(Terme t, int n) {
    return {t, Op::Gt, n};
}

constexpr Terme terme(Valeur v, int arg = 0) {
    return {v, arg};
}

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

struct LigneTexte {
    int id;
    Condition si[4];  // all must hold; Valeur::Aucune always holds
    const char* page; // nullptr: the page of the id's first row that has one or, for a
                      // NO row, the question of the YES id before it
    Options options;
    const char* suite; // fixed second page
    int suiv;          // next id, 0 none
    int redirige;      // another id shown instead, 0 none; the first number is added
    Terme nombres[2];
    Effet effet;
    int effetArg;

    constexpr LigneTexte quand(Condition c) const {
        LigneTexte l = *this;
        int i = 0;
        while (i < 3 && l.si[i].t.v != Valeur::Aucune)
            i++;
        l.si[i] = c;
        return l;
    }
    constexpr LigneTexte oui() const { return avec(Options::Oui); }
    constexpr LigneTexte non() const { return avec(Options::Non); }
    constexpr LigneTexte avec(Options o) const {
        LigneTexte l = *this;
        l.options = o;
        return l;
    }
    constexpr LigneTexte puis(const char* s) const {
        LigneTexte l = *this;
        l.suite = s;
        return l;
    }
    constexpr LigneTexte suivant(int n) const {
        LigneTexte l = *this;
        l.suiv = n;
        return l;
    }
    constexpr LigneTexte vers(int n) const {
        LigneTexte l = *this;
        l.redirige = n;
        return l;
    }
    constexpr LigneTexte nombre(Terme a, Terme b = {Valeur::Aucune, 0}) const {
        LigneTexte l = *this;
        l.nombres[0] = a;
        l.nombres[1] = b;
        return l;
    }
    constexpr LigneTexte avance(int n) const { return fait(Effet::Avance, n); }
    constexpr LigneTexte fait(Effet e, int n = 0) const {
        LigneTexte l = *this;
        l.effet = e;
        l.effetArg = n;
        return l;
    }
};

constexpr LigneTexte T(int id, const char* page = nullptr) {
    return {id,
            {{{Valeur::Aucune, 0}, Op::Eq, 0},
             {{Valeur::Aucune, 0}, Op::Eq, 0},
             {{Valeur::Aucune, 0}, Op::Eq, 0},
             {{Valeur::Aucune, 0}, Op::Eq, 0}},
            page,
            Options::Aucune,
            nullptr,
            0,
            0,
            {{Valeur::Aucune, 0}, {Valeur::Aucune, 0}},
            Effet::Aucun,
            0};
}

// The rows, in id order.
const LigneTexte* lignesTexte();
int nbLignesTexte();

// What a run of ids is about.
const char* themeTexte(int id);

#endif
