/*
 * Shows a save's progress in two ways: resume draws one slot's row of icons, and initScore
 * composes the results screen. For the results, lignesScore turns the hero's counters into
 * positioned texts, which initScore writes over the backdrop laid by fondScore. Building those
 * lines also has effects: the play time is noted and the rank flags earned are recorded through
 * gagneRang. The titles come from tables read from the top, where the first matching row wins.
 */
#include "Generique.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"

#include <climits>

namespace {

// The mask's inventory entry, and the last boss's enemy kind.
const int kMasque = 14;
const int kDernierBoss = 50;

// The results: the totals of pieces of heart, objects and enemy kinds, and the
// sum they make for 100%.
const int kTotalQuarts = 16, kTotalObjets = 85, kTotalEnnemis = 62;
// 16 + 85 + 62 = 163 points make 100%.
const int kTotalScore = kTotalQuarts + kTotalObjets + kTotalEnnemis;
// Levels that count as one object more: the great bow, the golden gloves, the mask's second stage.
const struct Niveau {
    int objet, niveau;
} kNiveauxEnPlus[] = {{0, 5}, {8, 2}, {14, 2}};
// Rank flags: caldrith's first, then this game's own in the same order.
const int kRangCentVoisin = 0, kRangUltimeVoisin = 1, kRangVitesseVoisin = 2;
const int kRangCent = kRangPropre, kRangUltime = kRangPropre + 1, kRangVitesse = kRangPropre + 2;
// The speed rank's limit in seconds.
const int kTempsMarathon = 14400;
// Titles by percentage; the 100% title names both worlds when caldrith's was won too.
const struct TitrePourcent {
    // Both bounds are included, and the INT_MIN row catches every score below 80, so each
    // percentage up to 100 finds a title.
    int min, max;
    const char* titre;
    int voisin; // caldrith's flag that changes the title, -1 none
    const char* avecVoisin;
    int gagne; // this game's flag won, -1 none
} kTitresPourcent[] = {
    {100, 100, "Hero of Murnheim", kRangCentVoisin, "Hero of Two Worlds", kRangCent},
    {95, 99, "Perfectionist", -1, nullptr, -1},
    {90, 94, "Seliane Fan", -1, nullptr, -1},
    {85, 89, "Keyboard professional", -1, nullptr, -1},
    {80, 84, "Experienced", -1, nullptr, -1},
    {INT_MIN, 79, "Novice", -1, nullptr, -1},
};
// Highest threshold first, because the search stops at the first match: 120 deaths must meet the
// 100 row before the 50 row.
const struct TitreMorts {
    int min;
    const char* titre;
} kTitresMorts[] = {{100, "Living dead"}, {50, "Kamikaze"}};

} // namespace

void Generique::resume(Joueur& joueur, int s, SDL_Surface* inventaire, SDL_Surface* objets) {
    // Slot rows are 48 pixels apart: s = 0 gives y = 56, s = 2 gives y = 152.
    const int y = 56 + 48 * s;
    for (int k = 0; k < Joueur::NB_CRISTAUX; k++)
        tuile(inventaire, joueur.hasCristal(k) ? 16 : 32, 68, 16, 17, 148 + 18 * k, y);
    // Levels start at 1 and sheet columns at 0, so level 3 is cut at x = 32; level 0 draws
    // nothing.
    if (int e = joueur.getEpee()) tuile(objets, 16 * (e - 1), 0, 16, 16, 240, y);
    // The stage moves the source both ways: stage 1 is cut at (0, 102), stage 2 at (16, 85).
    if (int h = joueur.hasObjet(kMasque)) tuile(inventaire, 16 * (h - 1), 119 - 17 * h, 16, 16, 260, y);
    if (joueur.getEnnemi(kDernierBoss)) tuile(objets, 128, 0, 17, 16, 280, y);
}

int Generique::compteObjets(const Joueur& j) {
    int n = 0;
    for (int i = 0; i < Joueur::NB_OBJETS; i++)
        n += j.hasObjet(i) != 0;
    // The loop above already gave these objects their first point. The test is an equality, so
    // only that exact level earns the second.
    for (const Niveau& b : kNiveauxEnPlus)
        n += j.hasObjet(b.objet) == b.niveau;
    // These add their level, not one point each: a level 3 sword is worth three.
    n += j.getBouclier() + j.getEpee() + j.getTunique();
    for (int i = 0; i < Joueur::NB_BOUTEILLES; i++)
        n += j.hasBouteille(i) != 0;
    n += j.getMagieMax() > 32;
    for (int i = 0; i < Joueur::NB_MELODIES; i++)
        n += j.hasMelodie(i);
    for (int i = 0; i < Joueur::NB_CRISTAUX; i++)
        n += j.hasCristal(i);
    for (int d = 0; d < Joueur::NB_DONJONS; d++)
        for (int k = 0; k < 3; k++)
            n += j.getCle(d, k) != 0;
    for (int k = 0; k < 3; k++)
        n += j.getCoffre(0, k) != 0;
    return n;
}

namespace {

// True for a game finished without a death, a bottle or any upgrade of life, tunic, magic, shield,
// bombs or arrows.
bool ultime(const Joueur& j) {
    for (int i = 0; i < Joueur::NB_BOUTEILLES; i++)
        if (j.hasBouteille(i)) return false;
    return j.getMort() == 0 && j.getVieMax() == 30 && j.getTunique() == 1 && j.getMagieMax() == 32 &&
           j.getBouclier() == 0 && j.getBombeMax() == 10 && j.getFlecheMax() == 30;
}

} // namespace

std::vector<Generique::Ecrit> Generique::lignesScore(Joueur& j) {
    Keyboard* k = jeu ? jeu->getKeyboard() : nullptr;
    auto gagne = [this](int rang) { gagneRang(rang); };
    auto drapeau = [k](int rang) { return k && k->getRang(rang); };

    // Index 0 holds seconds, 1 minutes and 2 hours: 1 h 2 min 3 s gives 3723.
    const int t = j.getTemps(0) + 60 * j.getTemps(1) + 3600 * j.getTemps(2);
    noteTemps(t);
    const int q = j.nbQuarts(), n = compteObjets(j), e = j.nbEnnemis();
    // The integer division rounds down, so 162 points out of 163 give 99 and only a full score
    // reaches 100.
    const int p = (n + q + e) * 100 / kTotalScore;
    std::vector<Ecrit> l = {
        {"RESULTS:", 136, 10},
        {"Game time: " + heure(j.getTemps(2), j.getTemps(1), j.getTemps(0)), 10, 30},
        {"Dead " + std::to_string(j.getMort()) + " times", 10, 50},
        {"Pieces of heart: " + std::to_string(q) + " / " + std::to_string(kTotalQuarts), 10, 70},
        {"Objects: " + std::to_string(n) + " / " + std::to_string(kTotalObjets), 10, 90},
        {"Defeated kinds of enemies: " + std::to_string(e) + " / " + std::to_string(kTotalEnnemis),
         10, 110},
        {"You complete the game with  " + std::to_string(p) + "%, congratulations!", 10, 130},
        {"RANK : ", 10, 170},
    };
    auto titre = [&l](const std::string& s, int y) { l.push_back({" - " + s, 52, y}); };
    // This rank replaces the percentage title, so no row of that table is looked at and its flag
    // is not won here.
    if (ultime(j)) {
        titre(drapeau(kRangUltimeVoisin) ? "Sword Master" : "Bigheaded", 170);
        gagne(kRangUltime);
    } else {
        for (const TitrePourcent& r : kTitresPourcent)
            if (p >= r.min && p <= r.max) {
                // The sign is tested first because -1 stands for no flag and must not reach the
                // keyboard's lookup.
                titre(r.voisin >= 0 && drapeau(r.voisin) ? r.avecVoisin : r.titre, 170);
                if (r.gagne >= 0) gagne(r.gagne);
                break;
            }
    }
    // Line for the speed title: 190 when no death title was written, 210 to go below one.
    int y = 190;
    for (const TitreMorts& m : kTitresMorts)
        if (j.getMort() >= m.min) {
            titre(m.titre, 190);
            y = 210;
            break;
        }
    // Exactly four hours still counts.
    if (t <= kTempsMarathon) {
        titre(drapeau(kRangVitesseVoisin) ? "Two Worlds Marathon Runner" : "Murnheim Marathon Runner",
              y);
        gagne(kRangVitesse);
    }
    return l;
}

void Generique::initScore() {
    fondScore();
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (!j) return;
    for (const Ecrit& e : lignesScore(*j))
        affiche(e.texte, e.x, e.y);
}
