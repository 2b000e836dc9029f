#ifndef TEXTEMONTANTS_H
#define TEXTEMONTANTS_H

// The amounts a text shows and the outcome of that text then takes or gives.
// Both sides read them here, so the words never promise another figure.

class Jeu;
class Joueur;

// A purse; the first three are also the eras' currencies, by era number.
enum class Monnaie { Pieces = 0, Rubis = 1, Morkan = 2, Gemmes = 3, Aucune = 4 };

// The barter goods, by their number in the hero's stock.
enum BienTroc {
    RIZ = 0,
    EPICES = 1,
    OLIVES = 2,
    PERLE = 3,
    PLUME = 4,
    POULE = 5,
    TAPISSERIE = 6,
    AMULETTE = 7,
    PARFUM = 8,
    MAGMA = 9,
    GIVRE = 10,
    POIVRE = 11,
    ROUAGE = 12,
    JAUGE = 13,
    ROUE = 14,
    NOYAU = 15,
};

Monnaie monnaieEpoque(int epoque);
// "Gold Coins", "Rubies", "Gold Morkan", "power gems".
const char* nomMonnaie(Monnaie m);
// What the hero can pay: the purse with its pending change (gems: those held).
int disponible(const Joueur& j, Monnaie m);
int capacite(const Joueur& j, Monnaie m);
// A value counted in rubies, in the currency of an era (1 coin = 4 rubies = 2 Morkan gold).
int enMonnaie(int valeurRubis, int epoque);

// A priced offer, keyed by the id of its YES page.
struct Bien {
    int bien; // barter good, -1 unused
    int nombre;
};
struct Prix {
    int id;
    Monnaie monnaie;
    int montant;
    Bien biens[3];      // goods asked
    int gain;           // barter good given, -1 none
    bool limite;        // the offer is refused while 99 of that good are held
    Monnaie bourse;     // purse raised by the offer, Aucune none
    int capaciteBourse; // its new capacity
    int refus;          // the page that follows when the price is not met
};
// The offer of a YES id, or nullptr.
const Prix* prix(int id);
bool peutPayer(const Joueur& j, const Prix& p);
// The good given would not fit (counts stop at 99).
bool plein(const Joueur& j, const Prix& p);
// Every offer, for the tests and the outcomes that walk them.
const Prix* prixDebut();
const Prix* prixFin();

// The currency exchanges of the banks: what the hero gives and what he gets.
enum class Change {
    MorkanEnRubis,  // 555, 558
    PiecesEnRubis,  // 561, 563
    RubisEnMorkan,  // 600, 602
    PiecesEnMorkan, // 605, 607
    RubisEnPieces,  // 703
    MorkanEnPieces, // 708
};
struct Echange {
    int donne;
    int recoit;
};
Echange echange(const Joueur& j, Change c);

// The chest lottery: prizes left in the nine chests and the stake in rubies.
int lotoPrix(const Joueur& j);
int lotoMise(const Joueur& j);

// The monster bounty owed, and the bounty for one new kind, in an era's currency.
int prime(const Joueur& j, int epoque);
int primeParMonstre(int epoque);

// A trade item is shown while its chain is at that stage and its pause-menu slot is selected.
int caseTroc(int objet);
bool objetMontre(const Joueur& j, int objet, int etape);

// The casino (dungeon 12): its event flags, the key it sells and its quiz.
const int CASINO = 12;
const int CASINO_PARTIE = 13;   // state of the game being played
const int CASINO_REPONSES = 14; // quiz answers given
const int CASINO_POSEE = 15;    // + q: quiz question q asked
const int NB_QUESTIONS = 40;
// The key's price, once the dice have fallen.
int prixCle(const Joueur& j);
// Text ids of question q: its pair, then the right and the wrong answer's texts.
int idQuestion(int q);
// A new quiz: every question unasked, none answered; the text of the first drawn.
int premiereQuestion(Joueur& j);
// The text of a question drawn among those not asked yet, or 0 when none is left.
int questionSuivante(Joueur& j);

// Writing in the ancient language reads plainly outside era 0, or with the book.
bool lisible(Jeu& jeu);

#endif
