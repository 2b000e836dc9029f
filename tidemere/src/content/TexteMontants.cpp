/*
 * Computes the sums the texts quote: prices, exchanges, lottery stakes, bounties and the casino's
 * key and quiz draws. Offers sit in one table keyed by the id of their YES page; prix finds the
 * offer, then peutPayer and plein judge it against the hero. Most functions only read the hero, so
 * a page can call them as often as it is drawn. The two quiz functions are the exception: they
 * write the casino's flags, and a new quiz has to begin with premiereQuestion, which clears what
 * questionSuivante relies on.
 */
#include "TexteMontants.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Random.h"

#include <algorithm>

namespace {

// One letter keeps the price rows in columns. N has two uses there: in the currency column it
// marks a pure barter with no money asked, in the purse column an offer that raises no purse.
const Monnaie P = Monnaie::Pieces, R = Monnaie::Rubis, M = Monnaie::Morkan, G = Monnaie::Gemmes,
              N = Monnaie::Aucune;

// The usual refusal page. The casino rows name other pages, or 0, because their hosts test the
// purse on the page after YES.
const int NON = 75;     // "You don't have enough."
// Offers priced in power gems are refused with this page instead, so that the text speaks of gems.
const int GEMMES = 385; // not enough gems

// id, currency, amount, goods asked, good given, capacity tested, purse raised, capacity, refusal
const Prix kPrix[] = {
    // Barter stalls and wallets.
    {77, R, 100, {{POULE, 1}}, ROUAGE, false, N, 0, NON},
    {80, N, 0, {{MAGMA, 1}, {GIVRE, 1}}, -1, false, N, 0, NON},
    {83, R, 10, {{PLUME, 1}}, -1, false, R, 200, NON},
    {86, R, 100, {{TAPISSERIE, 1}}, -1, false, R, 500, NON},
    {89, R, 250, {{AMULETTE, 1}, {MAGMA, 1}}, -1, false, R, 999, NON},
    {92, N, 0, {{RIZ, 2}, {OLIVES, 3}}, POULE, true, N, 0, NON},
    {96, N, 0, {{EPICES, 2}, {OLIVES, 2}}, PLUME, true, N, 0, NON},
    {99, R, 15, {}, RIZ, true, N, 0, NON},
    {102, R, 10, {}, OLIVES, true, N, 0, NON},
    {126, M, 100, {{ROUE, 1}, {JAUGE, 1}, {NOYAU, 1}}, -1, false, N, 0, NON},
    {129, M, 10, {{PERLE, 1}}, -1, false, M, 200, NON},
    {132, M, 100, {{AMULETTE, 1}}, -1, false, M, 500, NON},
    {135, M, 250, {{PARFUM, 1}, {GIVRE, 1}}, -1, false, M, 999, NON},
    {138, N, 0, {{EPICES, 3}}, ROUE, false, N, 0, NON},
    {141, N, 0, {{POIVRE, 1}, {EPICES, 3}}, -1, false, N, 0, NON},
    {144, N, 0, {{TAPISSERIE, 1}, {AMULETTE, 1}, {PARFUM, 1}}, MAGMA, true, N, 0, NON},
    {147, M, 5, {{EPICES, 5}}, PERLE, true, N, 0, NON},
    {150, M, 10, {}, EPICES, true, N, 0, NON},
    {159, P, 10, {{POULE, 1}}, -1, false, P, 200, NON},
    {162, P, 100, {{PARFUM, 1}}, -1, false, P, 500, NON},
    {165, P, 250, {{TAPISSERIE, 1}, {MAGMA, 1}}, -1, false, P, 999, NON},
    {168, N, 0, {{POULE, 1}, {OLIVES, 2}}, AMULETTE, true, N, 0, NON},
    {171, N, 0, {{EPICES, 1}, {OLIVES, 1}}, PLUME, true, N, 0, NON},
    {191, M, 5, {}, -1, false, N, 0, NON},
    {215, N, 0, {{PERLE, 2}, {EPICES, 5}}, TAPISSERIE, true, N, 0, NON},
    {218, N, 0, {{POULE, 5}, {OLIVES, 5}}, AMULETTE, true, N, 0, NON},
    {220, N, 0, {{EPICES, 2}, {RIZ, 2}}, PERLE, true, N, 0, NON},
    {222, R, 2, {{OLIVES, 1}}, RIZ, true, N, 0, NON},
    {228, N, 0, {{PERLE, 2}}, -1, false, N, 0, NON},
    {230, N, 0, {{PLUME, 2}}, -1, false, N, 0, NON},
    {232, N, 0, {{POULE, 2}}, -1, false, N, 0, NON},
    {234, N, 0, {{OLIVES, 2}, {RIZ, 1}}, POULE, true, N, 0, NON},
    {251, R, 15, {}, -1, false, N, 0, NON},
    {265, N, 0, {{TAPISSERIE, 1}, {PARFUM, 1}}, -1, false, N, 0, NON},
    {268, N, 0, {{PLUME, 3}, {RIZ, 4}}, PARFUM, true, N, 0, NON},
    {271, R, 15, {}, OLIVES, true, N, 0, NON},
    {273, R, 20, {}, EPICES, true, N, 0, NON},
    {278, N, 0, {{TAPISSERIE, 1}, {AMULETTE, 1}, {PARFUM, 1}}, GIVRE, true, N, 0, NON},
    {281, N, 0, {{EPICES, 1}, {RIZ, 1}}, PERLE, true, N, 0, NON},
    // The Morkan-gold rewards.
    {351, M, 100, {}, -1, false, N, 0, NON},
    {356, M, 999, {}, -1, false, N, 0, NON},
    // The three shops: arrows, bombs, a heart, small and big magic jars.
    {368, R, 20, {}, -1, false, N, 0, NON},
    {370, R, 30, {}, -1, false, N, 0, NON},
    {376, R, 5, {}, -1, false, N, 0, NON},
    {378, R, 15, {}, -1, false, N, 0, NON},
    {380, R, 25, {}, -1, false, N, 0, NON},
    {641, M, 10, {}, -1, false, N, 0, NON},
    {643, M, 15, {}, -1, false, N, 0, NON},
    {645, M, 4, {}, -1, false, N, 0, NON},
    {647, M, 8, {}, -1, false, N, 0, NON},
    {649, M, 16, {}, -1, false, N, 0, NON},
    {750, P, 5, {}, -1, false, N, 0, NON},
    {752, P, 10, {}, -1, false, N, 0, NON},
    {754, P, 1, {}, -1, false, N, 0, NON},
    {756, P, 3, {}, -1, false, N, 0, NON},
    {758, P, 6, {}, -1, false, N, 0, NON},
    // The knight's information, a glass of beer.
    {789, P, 1, {}, -1, false, N, 0, NON},
    // The casino: entry, rules, a try, completing the figures. The hosts test the
    // purse on the page that follows, so the refusal is that page.
    {1114, M, 10, {}, -1, false, N, 0, 1117},
    {1120, M, 5, {}, -1, false, N, 0, 1122},
    {1126, M, 10, {}, -1, false, N, 0, 0},
    {1132, M, 5, {}, -1, false, N, 0, 0},
    // The gem shop.
    {383, G, 30, {}, GIVRE, false, N, 0, GEMMES},
    {387, G, 20, {}, -1, false, N, 0, GEMMES},
    {390, G, 10, {}, -1, false, N, 0, GEMMES},
    {393, G, 20, {}, -1, false, N, 0, GEMMES},
    {395, G, 20, {}, -1, false, N, 0, GEMMES},
    {398, G, 40, {}, -1, false, N, 0, GEMMES},
    {400, G, 20, {}, -1, false, N, 0, GEMMES},
    {403, G, 40, {}, -1, false, N, 0, GEMMES},
    // Potions.
    {413, R, 60, {}, -1, false, N, 0, NON},
    {415, R, 40, {}, -1, false, N, 0, NON},
    {447, R, 160, {}, -1, false, N, 0, NON},
    {678, M, 40, {}, -1, false, N, 0, NON},
    {680, M, 25, {}, -1, false, N, 0, NON},
    {767, P, 15, {}, -1, false, N, 0, NON},
    {769, P, 10, {}, -1, false, N, 0, NON},
    // The fishing contest's fees.
    {461, R, 10, {}, -1, false, N, 0, NON},
    {464, R, 5, {}, -1, false, N, 0, NON},
    {467, R, 2, {}, -1, false, N, 0, NON},
    {470, R, 1, {}, -1, false, N, 0, NON},
};

} // namespace

// Eras 0 and 2 have their own money; another number, 1 included, falls back to rubies.
Monnaie monnaieEpoque(int epoque) {
    if (epoque == 0) return Monnaie::Pieces;
    if (epoque == 2) return Monnaie::Morkan;
    return Monnaie::Rubis;
}

const char* nomMonnaie(Monnaie m) {
    switch (m) {
    case Monnaie::Pieces:
        return "Gold Coins";
    case Monnaie::Rubis:
        return "Rubies";
    case Monnaie::Morkan:
        return "Gold Morkan";
    case Monnaie::Gemmes:
        return "power gems";
    default:
        return "";
    }
}

// Counts the change still pending along with the purse, so a page drawn just after a gain or a
// payment already reckons with it. Gems have no pending part.
int disponible(const Joueur& j, Monnaie m) {
    switch (m) {
    case Monnaie::Pieces:
        return j.getPiece() + j.getBoostPiece();
    case Monnaie::Rubis:
        return j.getRubis() + j.getBoostRubis();
    case Monnaie::Morkan:
        return j.getMorkan() + j.getBoostMorkan();
    case Monnaie::Gemmes:
        return j.getGemme();
    default:
        return 0;
    }
}

// Only the three purses have a ceiling here. Gems and Aucune give 0, which is not a limit to
// compare a stock with.
int capacite(const Joueur& j, Monnaie m) {
    switch (m) {
    case Monnaie::Pieces:
        return j.getPieceMax();
    case Monnaie::Rubis:
        return j.getRubisMax();
    case Monnaie::Morkan:
        return j.getMorkanMax();
    default:
        return 0;
    }
}

// The divisions round down, so a small rest is lost: 40 rubies make 10 coins or 20 Morkan gold,
// and 43 rubies still make 10 coins.
int enMonnaie(int valeurRubis, int epoque) {
    if (epoque == 0) return valeurRubis / 4;
    if (epoque == 2) return valeurRubis / 2;
    return valeurRubis;
}

// Walks the table from the start because its ids are not in order: 383 comes after 1132. The words
// of a fixed price are typed out in the text table, so an amount changed here has to be changed in
// the text of the same id as well.
const Prix* prix(int id) {
    for (const Prix& p : kPrix)
        if (p.id == id) return &p;
    return nullptr;
}

const Prix* prixDebut() {
    return kPrix;
}
// One past the last offer, so the pair is walked with p != prixFin(), and the end itself must not
// be read.
const Prix* prixFin() {
    return kPrix + sizeof kPrix / sizeof kPrix[0];
}

// Money is tested first, then each good asked. Nothing is taken from the hero here.
bool peutPayer(const Joueur& j, const Prix& p) {
    if (p.monnaie != Monnaie::Aucune && disponible(j, p.monnaie) < p.montant) return false;
    // Slots left out of a price row are filled with zeros, and good 0 is rice. The test on nombre
    // is what skips them: without it, a hero whose rice stock is -1 would fail -1 < 0 and be
    // refused a purchase that asks for no rice.
    for (const Bien& b : p.biens)
        if (b.nombre > 0 && j.getTroc(b.bien) < b.nombre) return false;
    return true;
}

bool plein(const Joueur& j, const Prix& p) {
    // The order protects getTroc from a gain of -1. Offers with limite false, such as the cogwheel
    // of text 77, are not held back by the stock.
    return p.limite && p.gain >= 0 && j.getTroc(p.gain) > 98;
}

// Finds the largest exchange that the purse given and the room in the purse received both allow,
// in whole units at the fixed rate. Either figure may be 0, which is why the bank texts test the
// room before they make an offer.
Echange echange(const Joueur& j, Change c) {
    const int Ru = disponible(j, Monnaie::Rubis), Pi = disponible(j, Monnaie::Pieces),
              Mo = disponible(j, Monnaie::Morkan);
    // Room is measured against the purse with its pending change, so money about to arrive already
    // takes up its place.
    const int placeR = j.getRubisMax() - Ru, placeP = j.getPieceMax() - Pi,
              placeM = j.getMorkanMax() - Mo;
    int n;
    switch (c) {
    case Change::MorkanEnRubis:
        // Each Morkan gold brings 2 rubies, so half the room is the limit: 30 held and room for 25
        // rubies give min(30, 12) = 12, thus 12 for 24, and one place stays free.
        n = std::min(Mo, placeR / 2);
        return {n, 2 * n};
    case Change::PiecesEnRubis:
        // Same reckoning at 4 rubies for a coin: 10 coins with room for 30 rubies give min(10, 7)
        // = 7, thus 7 for 28.
        n = std::min(Pi, placeR / 4);
        return {n, 4 * n};
    case Change::RubisEnMorkan:
        // The odd ruby is left with the hero so that the halving is exact: 15 rubies and room for
        // 5 give min(10, 14) = 10, thus 10 for 5.
        n = std::min(2 * placeM, Ru - Ru % 2);
        return {n, n / 2};
    case Change::PiecesEnMorkan:
        // One old coin is worth 2 Morkan gold, so half the room for them is the limit.
        n = std::min(Pi, placeM / 2);
        return {n, 2 * n};
    case Change::RubisEnPieces:
        // Only whole groups of 4 rubies are taken: 23 rubies and room for 9 coins give min(36, 20)
        // = 20, thus 20 for 5, and 3 rubies stay in the purse.
        n = std::min(4 * placeP, Ru - Ru % 4);
        return {n, n / 4};
    case Change::MorkanEnPieces:
        // Works like the rubies to Morkan gold case, with pairs of Morkan gold for one coin.
        n = std::min(2 * placeP, Mo - Mo % 2);
        return {n, n / 2};
    }
    return {0, 0};
}

// Each comparison counts as 1 once its prize has been taken, so the result runs from 4 down to 0.
// With heart piece 28 and gem 160 gone, 4 - 1 - 1 = 2 prizes remain.
int lotoPrix(const Joueur& j) {
    return 4 - (j.getCoeur(28) != 0) - (j.getGemme(160) != 0) - (j.getGemme(161) != 0) -
           (j.getGemme(162) != 0);
}

// The stake grows as prizes leave: 5 rubies with 4 left, 15 with 2, 20 with the last one. With
// none left it would be 25, but text 433 has then already moved on to 432.
int lotoMise(const Joueur& j) {
    return (5 - lotoPrix(j)) * 5;
}

// The balance is kept in rubies and converted only to be shown or paid, so the same debt reads
// differently in each era: 80 rubies owed are 20 coins in era 0.
int prime(const Joueur& j, int epoque) {
    return enMonnaie(j.getSolde(), epoque);
}

int primeParMonstre(int epoque) {
    return enMonnaie(40, epoque);
}

// The trade items 17 to 20 sit four slots apart: 3, 7, 11 and 15. The results differ, so only one
// of the four can be the selected item at a time.
int caseTroc(int objet) {
    return 3 + 4 * (objet - 17);
}

// The same test as Valeur::Montre in the text conditions, with the stage to compare given by the
// caller.
bool objetMontre(const Joueur& j, int objet, int etape) {
    return j.hasObjet(objet) == etape && j.getObjet() == caseTroc(objet);
}

bool lisible(Jeu& jeu) {
    // Outside era 0 the hero is not looked at. In era 0, a missing hero counts as one without the
    // book.
    return jeu.getEpoque() != 0 || (jeu.getJoueur() && jeu.getJoueur()->hasObjet(9) != 0);
}

int prixCle(const Joueur& j) {
    // The field that holds the state of a game also carries this price, raised by 2: a state of 26
    // means a key at 24. Text 1144 asks for it only from state 2 up, so the price it quotes is not
    // negative.
    return j.getCoffre(CASINO, CASINO_PARTIE) - 2;
}

int idQuestion(int q) {
    // Four ids for each question: question 0 starts at 1154 and question 39 at 1310, ending at
    // 1313. The pair 1314 and 1315 after them is the quiz's closing page, so another question
    // would run into it.
    return 1154 + 4 * q;
}

namespace {

// Marks the question as asked when it is drawn, not when it is answered. The count of answers is
// left alone.
int pose(Joueur& j, int q) {
    j.setCoffre(CASINO, CASINO_POSEE + q, 1);
    return idQuestion(q);
}

} // namespace

int premiereQuestion(Joueur& j) {
    // The count and the flags are cleared before the draw, since pose sets the flag of the
    // question it returns and a later clearing would allow it twice.
    j.setCoffre(CASINO, CASINO_REPONSES, 0);
    for (int q = 0; q < NB_QUESTIONS; q++)
        j.setCoffre(CASINO, CASINO_POSEE + q, 0);
    return pose(j, randomDraw() % NB_QUESTIONS);
}

int questionSuivante(Joueur& j) {
    // The number of questions still open is taken from the answers given, not from the flags.
    const int k = NB_QUESTIONS - j.getCoffre(CASINO, CASINO_REPONSES);
    // Ends the quiz and also keeps the modulo below from dividing by zero.
    if (k <= 0) return 0;
    // r is a rank among the unasked questions, not a question number, so no second draw is needed.
    // It goes down only on an unasked one, since && stops at a flag already set: with questions 0
    // and 2 asked and r = 1, question 1 brings r to 0 and question 3 is posed.
    int r = randomDraw() % k;
    // The count of answers may not match the flags asked: the walk ends with the list.
    for (int q = 0; q < NB_QUESTIONS; q++)
        if (!j.getCoffre(CASINO, CASINO_POSEE + q) && r-- == 0) return pose(j, q);
    return 0;
}
