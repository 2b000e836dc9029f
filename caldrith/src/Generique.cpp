/*
 * Sums up a finished game on the results screen and draws a saved slot's crystals and boss mark.
 * For the results, bilan reads the hero into a plain Bilan, lignesScore turns that into placed
 * lines of text, and initScore writes them over the background. lignesScore does more than format:
 * it also records the time and the ranks won, so each call has lasting effects. The constants and
 * title tables at the top hold the totals and thresholds these steps share.
 */
#include "Generique.h"

#include "Jeu.h"
#include "Joueur.h"

#include <algorithm>
#include <climits>

namespace {

// The last boss's enemy kind: its mark on a finished slot.
const int kDernierBoss = 50;
const int kNbCristaux = 7;
const int kNbBouteilles = 3;
const int kNbMedaillons = 3;
const int kNbDonjons = 9;

// The results: the totals of pieces of heart, objects and enemy kinds, and the
// sum they make for 100%.
const int kTotalQuarts = 36, kTotalObjets = 56, kTotalEnnemis = 46;
// 36 + 56 + 46 = 138 points. A new thing counted in compteObjets needs kTotalObjets raised too, or
// the percentage can pass 100.
const int kTotalScore = kTotalQuarts + kTotalObjets + kTotalEnnemis;
// The items that count, the bombs left out, and the levels that count once more.
const int kObjetsComptes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
// A second point for an item at one exact level: item 0 at 5, item 8 at 2. The test is equality,
// so a level above it would not earn the point.
const struct Niveau {
    int objet, niveau;
} kNiveauxEnPlus[] = {{0, 5}, {8, 2}};
const int kRangCent = 0, kRangUltime = 1, kRangVitesse = 2;
// The speed rank's limit in seconds.
const int kTempsMarathon = 7200;
// Both ends of a band are included and no whole number falls between two bands. The last reaches
// down to INT_MIN, so every result below 80 finds a title.
const struct TitrePourcent {
    int min, max;
    const char* titre;
    int gagne; // the rank won, -1 none
} kTitresPourcent[] = {
    {100, 100, "Hero of Valdoria", kRangCent}, {95, 99, "Perfectionist", -1},
    {90, 94, "Seliane Fan", -1},               {85, 89, "Keyboard professional", -1},
    {80, 84, "Experienced", -1},               {INT_MIN, 79, "Novice", -1},
};
// Highest threshold first, because the search stops at the first match: 60 deaths give the title
// of 50, not that of 20.
const struct TitreMorts {
    int min;
    const char* titre;
} kTitresMorts[] = {{50, "Living dead"}, {20, "Kamikaze"}};

} // namespace

void Generique::resume(Joueur& joueur, int s, SDL_Surface* inventaire, SDL_Surface* objets) {
    const int y = 56 + 48 * s;
    // The tiles are 16 wide but set 13 apart, so neighbours overlap by 3 pixels. The last one
    // spans 246 to 261, clear of the boss mark at 272.
    for (int k = 0; k < kNbCristaux; k++)
        tuile(inventaire, joueur.hasCristal(k) ? 16 : 32, 68, 16, 17, 168 + 13 * k, y);
    if (joueur.getEnnemi(kDernierBoss)) tuile(objets, 128, 0, 17, 16, 272, y);
}

// The full 56: 9 items, 2 levels, 1 shield, 3 bottles, 3 sword steps, 1 magic, 3 medallions, 7
// crystals and 27 for the dungeons (9 times 3).
int Generique::compteObjets(const Joueur& j) {
    int n = 0;
    for (int i : kObjetsComptes)
        n += j.hasObjet(i) != 0;
    for (const Niveau& b : kNiveauxEnPlus)
        n += j.hasObjet(b.objet) == b.niveau;
    n += j.getBouclier() != 0;
    for (int i = 0; i < kNbBouteilles; i++)
        n += j.hasBouteille(i) != 0;
    // One point each at sword levels 1, 2 and 4: level 3 still counts 2.
    n += (j.getEpee() != 0) + (j.getEpee() > 1) + (j.getEpee() > 3);
    n += j.getMagieMax() > 32;
    for (int i = 0; i < kNbMedaillons; i++)
        n += j.hasMedaillon(i);
    for (int i = 0; i < kNbCristaux; i++)
        n += j.hasCristal(i);
    for (int d = 0; d < kNbDonjons; d++)
        for (int k = 0; k < 3; k++)
            n += j.getCle(d, k) != 0;
    return n;
}

Generique::Bilan Generique::bilan(const Joueur& j) {
    bool ultime = j.getMort() == 0 && j.getVieMax() == 20 && j.getMagieMax() == 32 &&
                  j.getBouclier() == 0;
    for (int i = 0; i < kNbBouteilles; i++)
        ultime = ultime && !j.hasBouteille(i);
    for (int i = 0; i < kNbMedaillons; i++)
        ultime = ultime && !j.hasMedaillon(i);
    // Every kind the hero has beaten counts, also those no frame of the
    // encyclopedia shows (a hen crushed by a pushed block): the count stops at
    // all the kinds the results expect.
    const int ennemis = std::min(j.nbEnnemis(), kTotalEnnemis);
    // The values must follow the order of Bilan's fields: most are plain ints, so a swap would
    // compile unnoticed. getTemps(2) is the hours, getTemps(0) the seconds.
    return {j.getTemps(2), j.getTemps(1), j.getTemps(0), j.getMort(),
            j.nbQuarts(),  compteObjets(j), ennemis,       ultime};
}

std::vector<Generique::Ecrit> Generique::lignesScore(const Bilan& b) {
    auto gagne = [this](int rang) { gagneRang(rang); };
    const int t = b.heures * 3600 + b.minutes * 60 + b.secondes;
    noteTemps(t);
    // Integer division rounds down, so only all 138 points give 100: 137 * 100 / 138 is 99.
    const int p = (b.objets + b.quarts + b.ennemis) * 100 / kTotalScore;
    auto sur = [](int n, int total) { return std::to_string(n) + " / " + std::to_string(total); };
    std::vector<Ecrit> l = {
        {"RESULTS:", 136, 10},
        {"Game time: " + heure(b.heures, b.minutes, b.secondes), 10, 30},
        {"Dead " + std::to_string(b.morts) + (b.morts == 1 ? " time" : " times"), 10, 50},
        {"Pieces of heart: " + sur(b.quarts, kTotalQuarts), 10, 70},
        {"Objects: " + sur(b.objets, kTotalObjets), 10, 90},
        {"Defeated all kinds of enemies: " + sur(b.ennemis, kTotalEnnemis), 10, 110},
        {"You completed the game with " + std::to_string(p) + "%, congratulations!", 10, 130},
        {"RANK: ", 10, 170},
    };
    auto titre = [&l](const std::string& s, int y) { l.push_back({" - " + s, 52, y}); };
    // This title replaces the percentage one, so the two ranks cannot be won by the same call.
    if (b.ultime) {
        titre("Swanky", 170);
        gagne(kRangUltime);
    } else {
        const char* nom = ""; // above 100%: no title
        for (const TitrePourcent& r : kTitresPourcent)
            if (p >= r.min && p <= r.max) {
                nom = r.titre;
                // Rank 0 is a real rank, hence the test against -1's side rather than for
                // non-zero.
                if (r.gagne >= 0) gagne(r.gagne);
                break;
            }
        titre(nom, 170);
    }
    int y = 190;
    for (const TitreMorts& m : kTitresMorts)
        if (b.morts >= m.min) {
            titre(m.titre, 190);
            y = 210;
            break;
        }
    if (t <= kTempsMarathon) {
        titre("Valdoria Marathon Runner", y);
        gagne(kRangVitesse);
    }
    return l;
}

void Generique::initScore() {
    // Comes before the hero is looked up, so the background is composed even when there is no game
    // or hero to report on.
    fondScore();
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (!j) return;
    for (const Ecrit& e : lignesScore(bilan(*j)))
        affiche(e.texte, e.x, e.y);
}
