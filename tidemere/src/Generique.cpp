/*
 * Composes the results, help and barter screens from the hero's state, loads the full-screen story
 * pictures and draws a save slot's summary. For the results, compteObjets and compteTrocs feed
 * calculeScore, which turns the counts, play time and deaths into a percentage and titles without
 * writing anything. initScore then stores the new records through the Keyboard and prints the
 * lines. The help and barter screens list what the hero holds at the moment they are composed, so
 * they must be composed again after a change.
 */
#include "Generique.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Picture.h"

#include <climits>
#include <cstdio>

namespace {

// Help lines and what the hero needs for each.
enum Condition { TOUJOURS, OBJET, EPEE };
// The objet field is read under the OBJET condition alone; the other two conditions leave it at 0.
struct LigneAide {
    const char* texte;
    Condition condition;
    int objet;
};
// The order here is the order on screen. Pages are cut after the filtering, so a line's page
// depends on what the hero owns. Nine lines need nothing, which gives at least two pages.
const LigneAide LIGNES_AIDE[] = {
    {"Read / Open / Speak: X", TOUJOURS, 0},
    {"Confirm / Pass text: B", TOUJOURS, 0},
    {"Move Arlen: DPAD", TOUJOURS, 0},
    {"Run: Hold R and DPAD", OBJET, 10},
    {"Use sword: A", EPEE, 0},
    {"Spin attack: Hold A", EPEE, 0},
    {"Item selection: B", TOUJOURS, 0},
    {"Use selected object: Y", TOUJOURS, 0},
    {"Carry: SELECT", OBJET, 8},
    {"See the map: SELECT", TOUJOURS, 0},
    {"See defeated monsters: SELECT", OBJET, 12},
    {"See fishes: SELECT", OBJET, 28},
    {"See barter items: SELECT", OBJET, 29},
    {"Vael Arlen transformation: SELECT", OBJET, 14},
    {"Look around: Hold L and DPAD", TOUJOURS, 0},
    {"Save / Quit: MENU", TOUJOURS, 0},
    {"Quit without saving: MENU, SELECT, R, L", TOUJOURS, 0},
};
const int LIGNES_PAR_PAGE = 7;

// Indexed by barter good, then 0 for one and 1 for several. The leading space separates the name
// from the number texteTroc puts before it.
const char* const TROCS[16][2] = {
    {" BAG OF RICE", " BAGS OF RICE"},
    {" JAR OF SPICES", " JARS OF SPICES"},
    {" BAG OF OLIVES", " BAGS OF OLIVES"},
    {" PEARL", " PEARLS"},
    {" FEATHER", " FEATHERS"},
    {" CHICKEN", " CHIKENS"},
    {" TAPESTRY", " TAPESTRIES"},
    {" AMULET", " AMULETS"},
    {" PERFUME", " PERFUMES"},
    {" MAGMA ROCK", " MAGMA ROCKS"},
    {" FROSTY ROCK", " FROSTY ROCKS"},
    {" PEPPER", " PEPPER"},
    {" COGWHEEL", " COGWHEEL"},
    {" GAUGE", " GAUGE"},
    {" WHEEL", " WHEEL"},
    {" ENERGY CORE", " ENERGY CORE"},
};

// Results: the six counts' maxima add up to this.
const int TOTAL_RESULTATS = 530;

// Exchange-chain items 17 to 20 and their full lengths.
const int CHAINES[4][2] = {{17, 7}, {18, 7}, {19, 8}, {20, 7}};

// Title by the completion percentage, highest threshold first.
struct Palier {
    // Inclusive: exactly 90 percent earns the title of the 90 row.
    int minimum;
    const char* titre;
};
// calculeScore stops at the first row reached, so the thresholds must stay in falling order. The
// INT_MIN row catches whatever is left: 87 fails 95 and 90 and stops at 85, while 12 falls through
// to the last row.
const Palier PALIERS[] = {
    {95, "Perfectionist"}, {90, "Seliane Fan"}, {85, "Keyboard professional"},
    {80, "Experienced"},   {INT_MIN, "Novice"},
};

// Results titles by two sibling flags, index (first set) + 2 * (second set).
const char* const TITRES_100[4] = {"Hero of Quenth", "Hero of Valdoria", "Hero of Two Worlds",
                                   "Legendary Hero"};
const char* const TITRES_ULTIME[4] = {"Proud", "Sword Master", "Sword Master",
                                      "Legendary Sword Master"};
// Same index rule as the two tables above: neither flag gives entry 0, the first alone 1, the
// second alone 2, both 3.
const char* const TITRES_VITESSE[4] = {"Marathon Runner of Quenth", "Valdoria Marathon Runner",
                                       "Two Worlds Marathon Runner", "Legendary Marathon Runner"};

} // namespace

// Every surface pointer starts null because the destructor hands them all to freePicture,
// whichever screens were opened.
Generique::Generique(Jeu* j)
    : jeu(j), imageFin(nullptr), image(nullptr), imageArbre(nullptr), imageCurseur(nullptr),
      imageNiveau(nullptr), imageFee(nullptr), imageCadres(nullptr), imageFond1(nullptr),
      imageFond2(nullptr), imageIntro{}, anim(0), lastAnimTime(0) {
    image = SDL_CreateRGBSurface(SDL_HWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    // Without a surface from SDL_CreateRGBSurface the screens still need something to be composed
    // in, so a blank one of the same size takes its place, with colour 0 as its transparent key.
    if (!image) {
        image = blankSurface(320, 240);
        if (image) SDL_SetColorKey(image, 0, 0);
    }
    imageCurseur = loadPicture("data/images/logos/curseur.png");
    imageNiveau = loadPicture("data/images/logos/niveau.png");
    imageFee = loadPictureOpaque("data/images/logos/fee.png");
    imageCadres = loadPictureOpaque("data/images/logos/cadres.png");
}

Generique::~Generique() {
    freePicture(imageFin);
    freePicture(image);
    freePicture(imageArbre);
    freePicture(imageCurseur);
    freePicture(imageNiveau);
    freePicture(imageFee);
    freePicture(imageCadres);
    freePicture(imageFond1);
    freePicture(imageFond2);
    for (SDL_Surface* s : imageIntro)
        freePicture(s);
}

// Shows one stage of progress: medallions while the hero has no crystal, crystals from the first
// one on. Rows are 48 pixels apart, so slot 2 is drawn at y = 56 + 96 = 152.
void Generique::resume(Joueur& joueur, int s, SDL_Surface* inventaire, SDL_Surface* objets) {
    int y = 56 + 48 * s;
    if (joueur.nbCristaux() == 0) {
        if (joueur.hasObjet(11)) {
            // A medallion's icon sits at 16 * k in the sheet, and the icon at 48 stands in for one
            // not yet found, so the three places stay filled.
            for (int k = 0; k < 3; k++)
                tuile(objets, joueur.hasMedaillon(k) ? 16 * k : 48, 32, 16, 16, 172 + 16 * k, y);
            if (joueur.hasObjet(25)) tuile(objets, 80, 32, 16, 16, 228, y);
            if (joueur.hasObjet(13)) tuile(inventaire, 0, 85, 16, 16, 252, y);
        }
    } else {
        for (int k = 0; k < 7; k++)
            tuile(inventaire, joueur.hasCristal(k) ? 16 : 32, 68, 16, 17, 158 + 16 * k, y);
    }
    if (joueur.getEnnemi(50)) tuile(objets, 128, 0, 17, 16, 280, y);
}

void Generique::initPresent() {
    pleinEcran("data/images/motifs/present.png");
}
void Generique::initPasse() {
    pleinEcran("data/images/motifs/passe.png");
}
void Generique::initImageFin() {
    pleinEcran("data/images/motifs/fin.png");
}

// Sums what the hero owns for the results screen. Levels add their value and the rest count one
// each, so an upgraded item weighs more than a plain one.
int Generique::compteObjets(Joueur* j) {
    long long n = 0;
    // Numbers 16 to 20 are left out; 17 to 20 are the exchange chains, which compteTrocs counts
    // instead.
    for (int i = 0; i <= 34; i++)
        if ((i <= 15 || i >= 21) && j->hasObjet(i)) n++;
    // hasObjet gives a level as well as a yes or no: these four items earn a second point once
    // their upgraded value is reached.
    if (j->hasObjet(0) == 5) n++;
    if (j->hasObjet(8) == 2) n++;
    if (j->hasObjet(33) == 2) n++;
    if (j->hasObjet(34) == 2) n++;
    n += j->getBouclier();
    for (int b = 0; b < 4; b++)
        if (j->hasBouteille(b)) n++;
    // Sword level 5 is worth the same as level 4, so that step adds nothing to the total.
    n += j->getEpee() - (j->getEpee() == 5 ? 1 : 0);
    n += j->getTunique();
    if (j->getMagieMax() > 32) n++;
    // Capacity upgrades count by steps above the starting size: an arrow maximum of 45 gives (45 -
    // 30) / 5 = 3, and a bomb maximum of 16 gives 3 as well.
    n += (j->getFlecheMax() - 30) / 5;
    n += (j->getBombeMax() - 10) / 2;
    const int bourses[3] = {j->getRubisMax(), j->getMorkanMax(), j->getPieceMax()};
    // A purse earns a point for each threshold its maximum exceeds: 200 passes 0 and 99 for two
    // points, and a maximum above 500 earns four.
    const int paliers[4] = {0, 99, 200, 500};
    for (int b : bourses)
        for (int p : paliers)
            if (b > p) n++;
    for (int k = 0; k < 3; k++)
        n += (j->hasMelodie(k) ? 1 : 0) + (j->hasMedaillon(k) ? 1 : 0);
    for (int k = 0; k < 7; k++)
        if (j->hasCristal(k)) n++;
    for (int d = 0; d < 15; d++)
        for (int k = 0; k < 3; k++)
            if (j->getCle(d, k)) n++;
    // The sum is kept in 64 bits and clamped, so extreme values in the hero's state cannot wrap
    // round.
    return n > INT_MAX ? INT_MAX : (n < INT_MIN ? INT_MIN : static_cast<int>(n));
}

// Counts the barter goods and the progress along the exchange chains. The 16 goods and chains of
// 7, 7, 8 and 7 steps make the 45 printed on the results screen.
int Generique::compteTrocs(Joueur* j) {
    long long n = 0;
    // A quantity of zero still counts: a negative one marks a good the hero has not met.
    for (int i = 0; i < 16; i++)
        if (j->getTroc(i) >= 0) n++;
    for (const auto& c : CHAINES) {
        int v = j->hasObjet(c[0]);
        // Below 10 the value is the number of steps done; from 10 on the chain counts at its full
        // length from the table.
        n += v < 10 ? v : c[1];
    }
    return n > INT_MAX ? INT_MAX : (n < INT_MIN ? INT_MIN : static_cast<int>(n));
}

// Pure calculation: it reads the hero and the flags passed in and writes to neither, so storing
// the records is left to the caller.
Generique::Score Generique::calculeScore(Joueur* j, const int rangs[9], int meilleurTemps) {
    Score s{};
    s.quarts = j->nbQuarts();
    s.gemmes = j->getNbGemmes();
    s.objets = compteObjets(j);
    s.trocs = compteTrocs(j);
    s.poissons = j->nbPoissons();
    s.ennemis = j->nbEnnemis();
    // Widening the first term makes the whole addition run in 64 bits.
    long long somme =
        static_cast<long long>(s.quarts) + s.gemmes + s.objets + s.trocs + s.poissons + s.ennemis;
    // The division rounds down, so 100 needs the full 530 points: 529 * 100 / 530 gives 99.
    long long p = somme * 100 / TOTAL_RESULTATS;
    s.pourcentage = p > INT_MAX ? INT_MAX : (p < INT_MIN ? INT_MIN : static_cast<int>(p));

    long long t = static_cast<long long>(j->getTemps(2)) * 3600 +
                  static_cast<long long>(j->getTemps(1)) * 60 + j->getTemps(0);
    s.temps = t > INT_MAX ? INT_MAX : (t < INT_MIN ? INT_MIN : static_cast<int>(t));
    // A best time of 0 means that none is recorded yet, so the first finished game sets it.
    s.nouveauTemps = s.temps < meilleurTemps || meilleurTemps == 0;

    bool sansBouteille = true;
    for (int b = 0; b < 4; b++)
        if (j->hasBouteille(b)) sansBouteille = false;
    s.drapeau = -1;
    // This test comes before the percentage, so a game without a death, without a bottle and with
    // a maximum life of 24 takes its own title even at 100 percent.
    if (j->getMort() == 0 && sansBouteille && j->getVieMax() == 24) {
        s.rang1 = TITRES_ULTIME[(rangs[1] ? 1 : 0) + (rangs[4] ? 2 : 0)];
        s.drapeau = 7;
    } else if (s.pourcentage == 100) {
        s.rang1 = TITRES_100[(rangs[0] ? 1 : 0) + (rangs[3] ? 2 : 0)];
        s.drapeau = 6;
    } else if (s.pourcentage < 100) {
        for (const Palier& pa : PALIERS)
            if (s.pourcentage >= pa.minimum) {
                s.rang1 = pa.titre;
                break;
            }
    }

    // The speed title takes the line at 190 unless a death title already fills it, and then goes
    // one line lower, to 210.
    s.yVitesse = 190;
    // The higher threshold is tested first; the other way round, 100 deaths would stop at the
    // title for 50.
    if (j->getMort() >= 100)
        s.rang2 = "Living dead";
    else if (j->getMort() >= 50)
        s.rang2 = "Kamikaze";
    if (!s.rang2.empty()) s.yVitesse = 210;

    // 25200 seconds is seven hours, and finishing at exactly that time still qualifies.
    s.vitesse = s.temps <= 25200;
    if (s.vitesse) s.rangVitesse = TITRES_VITESSE[(rangs[2] ? 1 : 0) + (rangs[5] ? 2 : 0)];
    return s;
}

// Draws the backdrop first, so a game without a hero still shows a screen. Flags and best time are
// read before the score is worked out and any record is stored, so nouveauTemps compares with the
// previous best.
void Generique::initScore() {
    fondScore();
    if (!jeu || !jeu->getJoueur()) return;
    Joueur* j = jeu->getJoueur();
    Keyboard* k = jeu->getKeyboard();
    int rangs[9] = {};
    int meilleur = 0;
    if (k) {
        for (int i = 0; i < 9; i++)
            rangs[i] = k->getRang(i);
        meilleur = k->getTemps();
    }
    Score s = calculeScore(j, rangs, meilleur);
    if (k) {
        // Each record is saved as soon as it is set.
        if (s.nouveauTemps) {
            k->setTemps(s.temps);
            k->saveP();
        }
        if (s.drapeau >= 0) {
            k->setRang(s.drapeau);
            k->saveP();
        }
        if (s.vitesse) {
            k->setRang(8);
            k->saveP();
        }
    }

    affiche("RESULTS :", 136, 10);
    affiche("Game time: " + heure(j->getTemps(2), j->getTemps(1), j->getTemps(0)), 10, 30);
    affiche("Dead " + std::to_string(j->getMort()) + " times", 160, 30);
    affiche("Pieces of heart: " + std::to_string(s.quarts) + " / 16", 10, 50);
    affiche("Power Gems: " + std::to_string(s.gemmes) + " / 200", 160, 50);
    affiche("Objects: " + std::to_string(s.objets) + " / 139", 10, 70);
    affiche("Barter items: " + std::to_string(s.trocs) + " / 45", 160, 70);
    affiche("Fishes: " + std::to_string(s.poissons) + " / 30", 10, 90);
    affiche("Enemies: " + std::to_string(s.ennemis) + " / 100", 160, 90);
    affiche("You complete the game with " + std::to_string(s.pourcentage) + "%, congratulations!",
            10, 130);
    affiche("RANK : ", 10, 170);
    affiche(" - " + s.rang1, 52, 170);
    if (!s.rang2.empty()) affiche(" - " + s.rang2, 52, 190);
    if (s.vitesse) affiche(" - " + s.rangVitesse, 52, s.yVitesse);
}

// Keeps the table's order and drops the lines whose item or sword the hero lacks.
std::vector<std::string> Generique::lignesAide(Joueur* j) {
    std::vector<std::string> lignes;
    for (const LigneAide& l : LIGNES_AIDE) {
        bool oui = l.condition == TOUJOURS || (l.condition == OBJET && j->hasObjet(l.objet)) ||
                   (l.condition == EPEE && j->getEpee() != 0);
        if (oui) lignes.push_back(l.texte);
    }
    return lignes;
}

// Returns false, with nothing drawn, when there is no hero or the page is past the last one. Pages
// count from 0 here and from 1 in the title.
bool Generique::initAide(unsigned int page) {
    if (!jeu || !jeu->getJoueur()) return false;
    std::vector<std::string> lignes = lignesAide(jeu->getJoueur());
    unsigned int n = lignes.size();
    // Rounds up, so a partly filled page counts: the full 17 lines give (17 + 6) / 7 = 3 pages.
    unsigned int pages = (n + LIGNES_PAR_PAGE - 1) / LIGNES_PAR_PAGE;
    if (page >= pages) return false;

    char texte[256];
    std::snprintf(texte, sizeof(texte), "HELP %u/%u", page + 1, pages);
    cadreAide(texte);
    for (unsigned int i = 0; i < LIGNES_PAR_PAGE && page * LIGNES_PAR_PAGE + i < n; i++)
        affiche(lignes[page * LIGNES_PAR_PAGE + i], 24, 64 + 16 * i);
    const char* suite = page == 0
                            ? "Next: Right"
                            : (page == pages - 1 ? "Previous: Left" : "Next/Previous: Left/Right");
    std::snprintf(texte, sizeof(texte), "%s - %s", "Return to the game: B", suite);
    affiche(texte, 24, 208);
    return true;
}

// Zero and one take the singular form; a good outside the table gives an empty text.
std::string Generique::texteTroc(int i, int n) {
    if (i < 0 || i >= 16) return {};
    return std::to_string(n) + TROCS[i][n >= 2 ? 1 : 0];
}

void Generique::initTroc() {
    SDL_Surface* cadres = loadPicture("data/images/menu/cadrestroc.png");
    // The barter frame sheet stands in for imageCadres while the backdrop and the box are drawn.
    // The usual sheet must be back before the borrowed one is freed, or the member would point at
    // a freed surface and the destructor would free it again.
    SDL_Surface* garde = imageCadres;
    imageCadres = cadres;
    fond(112);
    cadre(16, 48, 288, 176);
    imageCadres = garde;
    freePicture(cadres);

    affiche("BARTER ITEMS", 35, 16);
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (!j) return;
    SDL_Surface* icones = jeu->getImageObjets();
    for (int i = 0; i < 16; i++) {
        int n = j->getTroc(i);
        if (n < 0) continue;
        // Two columns of eight: good 11 lands at x = 44 + 136 = 180, y = 58 + 60 = 118. Places are
        // fixed by number, so a good not met yet leaves a gap.
        int x = 44 + 136 * (i / 8), y = 58 + 20 * (i % 8);
        tuile(icones, 16 * i, 153, 16, 16, x - 20, y);
        affiche(texteTroc(i, n), x, y);
    }
}

void Generique::drawToPresent(SDL_Surface* screen) {
    draw(screen);
    dialogue(screen);
}
