/*
 * Fills the dialogue box with the page of the current text id. The id goes through the redirects
 * of the row table, with conditions read live from the game by valeurEtat. The chosen row makes
 * its write to the game through effet, and only then are its numbers read and its text composed.
 * The last steps settle the id that follows: the row's own, then a drawn quiz question, then a
 * refusal when a priced YES cannot go through. Later steps overwrite earlier ones, so their order
 * matters.
 */
#include "Texte.h"

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "TexteMontants.h"
#include "TexteTable.h"

#include <sstream>
#include <string>

// The dialogue box's page from tidemere's text table: rows chosen by the
// hero's state, redirects, numbers and the money of the era.

namespace {

// The highest id of the row table, given with 1 to suitRedirections as the range of ids. A row
// added with a higher id needs this raised, and the last range of kThemes with it.
const int kDernierId = 1378;

// By Options: the line a choice's question ends with.
const char* const kLignesOptions[] = {
    "",
    "              YES ?            no  ",
    "              yes              NO ?",
    "               YEAH ?          no  ",
    "               yeah            NO ?",
    "              ONE  ?            six  ",
    "              one               SIX ?",
};

// Without a game (a box on its own) every state value reads 0.
int valeurEtat(Jeu* jeu, Terme t) {
    // A row without a number and a box without a game both end here, so a condition such as == 0
    // holds when there is no game.
    if (t.v == Valeur::Aucune || !jeu) return 0;
    // The values of this first group need no hero. Those that do come after the null test further
    // down, so a game without a hero still answers these.
    switch (t.v) {
    case Valeur::Zone:
        return jeu->getZone();
    case Valeur::Special:
        return jeu->getAudio() && jeu->getAudio()->isSpecial() ? 1 : 0;
    case Valeur::Vivants:
        return jeu->nbEnnemis();
    case Valeur::PhaseBoss: {
        // The enemy read is the one after the first, and the phase is 0 when either of the two is
        // missing.
        Ennemi* e = jeu->getEnnemi() ? jeu->getEnnemi()->getSuivant() : nullptr;
        return e ? e->getSpecial(2) : 0;
    }
    case Valeur::Rangs: {
        int n = 0;
        // A missing keyboard stops the loop at once and gives 0. Text 1371 compares the count with
        // 9, the number of ranks walked here, so the two change together.
        for (int r = 0; r < 9 && jeu->getKeyboard(); r++)
            n += jeu->getKeyboard()->getRang(r) != 0;
        return n;
    }
    case Valeur::MotifCasino:
        return jeu->getMonde() ? jeu->getMonde()->motifValue(1104, 1440) : 0;
    default:
        break;
    }
    const Joueur* j = jeu->getJoueur();
    if (!j) return 0;
    switch (t.v) {
    case Valeur::Avancement:
        return j->getAvancement();
    case Valeur::Troc:
        return j->getTroc(t.arg);
    case Valeur::Objet:
        return j->hasObjet(t.arg);
    case Valeur::Melodie:
        return j->hasMelodie(t.arg);
    case Valeur::Medaillon:
        return j->hasMedaillon(t.arg);
    case Valeur::Epee:
        return j->getEpee();
    case Valeur::Bouclier:
        return j->getBouclier();
    case Valeur::Gemmes:
        return j->getGemme();
    case Valeur::NbGemmes:
        return j->getNbGemmes();
    case Valeur::Gemme:
        return j->getGemme(t.arg);
    case Valeur::Coeur:
        return j->getCoeur(t.arg);
    case Valeur::Coffre:
        // Undoes the packing of coffre() in the row table, group * 64 + flag: 15 * 64 + 14 = 974
        // gives back group 15 and flag 14.
        return j->getCoffre(t.arg / 64, t.arg % 64);
    case Valeur::Bourse:
        return disponible(*j, (Monnaie)t.arg);
    case Valeur::Capacite:
        return capacite(*j, (Monnaie)t.arg);
    case Valeur::Place:
        return capacite(*j, (Monnaie)t.arg) - disponible(*j, (Monnaie)t.arg);
    case Valeur::NbPoissons:
        return j->nbPoissons();
    case Valeur::Bouteille:
        return j->hasBouteille(t.arg);
    case Valeur::BouteilleVide:
        // A bottle counts as empty when its value is exactly 1, so other values, 0 among them, are
        // passed over. One match is enough for the potion sellers to offer their goods.
        for (int i = 0; i < Joueur::NB_BOUTEILLES; i++)
            if (j->hasBouteille(i) == 1) return 1;
        return 0;
    case Valeur::Epoque:
        return jeu->getEpoque();
    case Valeur::Cafe:
        return j->getCafe();
    case Valeur::ChargeCafe:
        return j->getChargeCafe();
    case Valeur::MotifCafe:
        return jeu->getMonde() ? jeu->getMonde()->motifValue(96, 128) : 0;
    case Valeur::VieManque:
        return j->getVieMax() - j->getVie();
    case Valeur::MagieManque:
        return j->getMagieMax() - j->getMagie();
    case Valeur::FlechesManque:
        return j->getFlecheMax() - j->getFleche();
    case Valeur::BombesManque:
        return j->getBombeMax() - j->getBombe();
    case Valeur::MagieMax:
        return j->getMagieMax();
    case Valeur::FlecheMax:
        return j->getFlecheMax();
    case Valeur::BombeMax:
        return j->getBombeMax();
    case Valeur::Montre:
        // The stage of a trade chain, but only while the item's slot is selected. Otherwise the
        // answer is -1, which equals none of the stages the rows compare with.
        return j->getObjet() == caseTroc(t.arg) ? j->hasObjet(t.arg) : -1;
    case Valeur::Lisible:
        return lisible(*jeu) ? 1 : 0;
    case Valeur::Cristaux:
        return j->nbCristaux();
    case Valeur::QuartsRestants:
        // Runs from 4 down to 1 and does not reach 0. Five pieces give 4 - 1 = 3 still to find;
        // four or eight give 4, which text 3 takes as a heart just completed.
        return 4 - j->nbQuarts() % 4;
    case Valeur::CristauxRestants:
        return 6 - j->nbCristaux();
    case Valeur::LotoPrix:
        return lotoPrix(*j);
    case Valeur::LotoMise:
        return lotoMise(*j);
    case Valeur::LotoManque:
        // Positive when the hero is short of rubies, so text 433 tests > 0 to lead its YES to the
        // refusal.
        return lotoMise(*j) - disponible(*j, Monnaie::Rubis);
    case Valeur::PoissonsManquants:
        return t.arg - j->nbPoissons();
    case Valeur::EchangeDonne:
        return echange(*j, (Change)t.arg).donne;
    case Valeur::EchangeRecu:
        return echange(*j, (Change)t.arg).recoit;
    case Valeur::Solde:
        return j->getSolde();
    case Valeur::Prime:
        return prime(*j, jeu->getEpoque());
    case Valeur::PrimeMonstre:
        return primeParMonstre(jeu->getEpoque());
    case Valeur::PeutPayer:
        // The null test has to come first because the price is dereferenced after it. An id
        // without a price reads 0, as if it could not be paid.
        return prix(t.arg) && peutPayer(*j, *prix(t.arg)) ? 1 : 0;
    case Valeur::NbLoups:
        return j->nbLoups();
    case Valeur::Explore:
        // Three numbers travel in one argument, two decimal digits for each of the last two: 11604
        // gives 1, 16 and 4.
        return j->getExplore(t.arg / 10000, t.arg / 100 % 100, t.arg % 100);
    case Valeur::Cle:
        // Undoes the packing of cle() in the row table, dungeon * 16 + key: 194 gives dungeon 12,
        // key 2.
        return j->getCle(t.arg / 16, t.arg % 16);
    case Valeur::TempsVisible:
        return j->isTempsVisible() ? 1 : 0;
    case Valeur::Lapin:
        return j->isLapin() ? 1 : 0;
    case Valeur::Vaincu:
        return j->getEnnemi(t.arg);
    case Valeur::Morts:
        // The offset lets a row state a figure that is off by one: text 1170 asks about deaths +
        // 1, and its answers 1172 and 1173 show the real count.
        return j->getMort() + t.arg;
    case Valeur::Heures:
        return j->getTemps(2);
    case Valeur::Reponses:
        return j->getCoffre(CASINO, CASINO_REPONSES) + t.arg;
    case Valeur::PrixCle:
        return prixCle(*j);
    case Valeur::ManqueCle:
        return prixCle(*j) - disponible(*j, Monnaie::Morkan);
    case Valeur::CompteurEnn:
        return j->getCompteurEnn();
    case Valeur::CompteurType:
        return j->getCompteurType();
    default:
        return 0;
    }
}

Table<LigneTexte> table() {
    return {lignesTexte(), nbLignesTexte()};
}

// True for the YES side of a question only. The NO rows and the choice between ONE and SIX are
// left out, so a page with the cursor on NO skips the price test of chercheText.
bool estQuestion(const LigneTexte& l) {
    return l.options == Options::Oui || l.options == Options::Ouais;
}

// The write a row makes to the game; the text of the question it drew, if any.
int effet(Jeu* jeu, const LigneTexte& l) {
    Joueur* joueur = jeu ? jeu->getJoueur() : nullptr;
    switch (l.effet) {
    case Effet::Avance:
        // Progress can only rise here: text 458 asks for 13, which leaves a hero already at 20
        // untouched.
        if (joueur && joueur->getAvancement() < l.effetArg) joueur->setAvancement(l.effetArg);
        return 0;
    case Effet::FinSpecial:
        if (jeu && jeu->getAudio()) jeu->getAudio()->stopSpecial();
        return 0;
    case Effet::QuizDebut:
        return joueur ? premiereQuestion(*joueur) : 0;
    case Effet::QuizSuivant:
        return joueur ? questionSuivante(*joueur) : 0;
    default:
        return 0;
    }
}

} // namespace

// A redirect never chains more than this many ids (458 to 498 is the longest).
const int kChaineMax = 8;

// Builds the page for id and settles idSuiv. The row's effect runs on each call, so calling this
// again for the same id repeats it: on text 1153 that draws, and marks as asked, one more quiz
// question.
void Texte::chercheText() {
    std::ostringstream nombre1, nombre2;
    // Conditions are read through this at the moment of the lookup, so the same id can give
    // another row on the next call.
    auto lire = [this](Terme t) { return valeurEtat(jeu, t); };
    const LigneTexte* l = suitRedirections(table(), id, 1, kDernierId, kChaineMax, idSuiv, lire);
    // An id that has no row yet keeps the page on screen.
    if (!l) return;
    Joueur* joueur = jeu ? jeu->getJoueur() : nullptr;
    // The row is already chosen, so its write cannot change which text appears. Text 458 greets a
    // hero at progress 12 and then sets 13; his next talk is sent on to 460. The numbers below are
    // read after the write and show its result.
    const int tiree = effet(jeu, *l);
    // A row without a number leaves the string empty, which differs from a value of 0, written as
    // "0".
    if (l->nombres[0].v != Valeur::Aucune) nombre1 << valeurEtat(jeu, l->nombres[0]);
    if (l->nombres[1].v != Valeur::Aucune) nombre2 << valeurEtat(jeu, l->nombres[1]);
    const char* monnaie = joueur ? nomMonnaie(monnaieEpoque(jeu->getEpoque())) : "";
    // The line of answers is added after compose has run, so it is appended exactly as written in
    // kLignesOptions. Options serves as the index, so the array has to keep the order of that
    // enum.
    texteAffiche = compose(pageDe(table(), l, estQuestion), nombre1.str(), nombre2.str(), monnaie) +
                   kLignesOptions[(int)l->options];
    // A row without a second page leaves suiteTexte as it was.
    if (l->suite) suiteTexte = compose(l->suite, nombre1.str(), nombre2.str(), monnaie);
    // 0 means that the row names no successor, and idSuiv then keeps its value.
    if (l->suiv) idSuiv = l->suiv;
    // A drawn question replaces the row's own successor; 0 means that none was drawn.
    if (tiree) idSuiv = tiree;
    // A YES the hero cannot pay leads to the seller's refusal, one he could not
    // carry to "You can't carry more...".
    const Prix* p = prix(id);
    // Reached only with the cursor on YES, since a NO page has its own successor to follow.
    if (p && joueur && estQuestion(*l)) {
        // The price is tested before the room left. For the bag of rice of text 99, a hero with 10
        // rubies goes to 75 even if he holds 99 bags; with 15 rubies and 99 bags he goes to 95.
        // With fewer bags the successor set above stands.
        if (!peutPayer(*joueur, *p))
            idSuiv = p->refus;
        else if (plein(*joueur, *p))
            idSuiv = 95;
    }
}
