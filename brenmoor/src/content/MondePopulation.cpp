// The actors each zone of the outdoors, the caves and the houses is filled
// with on load, and the operation that makes them from the rows: who, where,
// and on what state of the hero's story.
#include "MondePopulation.h"

#include "Audio.h"
#include "Ennemi.h"
#include "EnnemiKinds.h"
#include "Jeu.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"
#include "MondeTables.h"
#include "Placeur.h"
#include "Random.h"
#include "Statut.h"

#include <algorithm>
#include <set>


namespace {

using namespace pop;

// The flag goes in twice: as the row's own value, and in the condition that drops the row once
// that piece is won. Both must name the same piece, or a won one would come back.
Ligne coeur(int z, int flag, int x, int y) {
    return ligne(z, COEUR, 9, x, y, flag, {sans(COEUR_, flag)});
}
// Unless the villagers have left the village for the houses.
Ligne villageois(int z, int k, int texte, std::vector<Critere> t = {}) {
    // The list is taken by value, so putting the village condition in front leaves the caller's
    // list alone. The row's own conditions still apply after it: kind 34 needs the village
    // inhabited and also object 13 for text 83.
    t.insert(t.begin(), sans(EXIL, 0));
    return pnj(z, k, LIBRE, LIBRE, texte, t);
}
// Only while they have.
Ligne exile(int z, int k, int x, int y, int texte, std::vector<Critere> t = {}) {
    // Counterpart of villageois, with a fixed place in a house instead of a free one. The two
    // conditions exclude each other, so kind 11 with text 81 is either somewhere in zone 7 or at
    // (80, 384) in house 53, not in both.
    t.insert(t.begin(), avec(EXIL, 0));
    return pnj(z, k, x, y, texte, t);
}

// The battle of zone 9.
const Critere BATAILLE = avance(67, 67), HORS_BATAILLE = Critere{AVANCE, 0, 67, 67, true};

// Places in cave 44. One figure stands alone at x 152; from progress 64 two stand side by side at
// y 80, each 32 pixels from that middle: 152 - 32 = 120 and 152 + 32 = 184.
const int GUIDE_X = 152, GUIDE_Y = 96, PAIRE_Y = 80, GUIDE2_X = 120, SECOND_X = 184;

// Rows that share a place must have conditions that exclude each other, or two actors would stand
// on one spot. In house 55, kind 25 has one row for every progress: up to 9, 10 to 11, 12, 13, 14,
// 15 to 64, 65 (split by melody 1), and 66 on. Moving one bound means moving its neighbour's too.
const std::vector<Ligne>& rangs() {
    static const std::vector<Ligne> v = [] {
        std::vector<Ligne> r = {
            // ---- outdoors ----
            coeur(1, 13, 152, 72), coeur(1, 14, 1224, 904),
            pnj(1, 47, 472, 240, 172, {avance(0, 0)}),
            foule(1, 4, 2), foule(1, 3, 3),

            coeur(2, 15, 1848, 512), coeur(2, 16, 232, 360),
            foule(2, 53, 8), foule(2, 54, 3), foule(2, 8, 1),
            ligne(2, ERRANT, 0, 800, 784),

            coeur(3, 17, 216, 152),
            pnj(3, 7, LIBRE, LIBRE, 41, {sans(BOUTEILLE, 0)}),
            pnj(3, 7, LIBRE, LIBRE, 40, {avec(BOUTEILLE, 0)}),
            pnj(3, 13, LIBRE, LIBRE, 49), pnj(3, 14, LIBRE, LIBRE, 47),
            pnj(3, 33, 1152, 256, 50, {avance(MIN, 8)}),
            pnj(3, 33, 1112, 248, 50, {avance(9, MAX)}),
            pnj(3, 22, LIBRE, LIBRE, 54), pnj(3, 23, LIBRE, LIBRE, 55),
            pnj(3, 1, LIBRE, LIBRE, 56),

            coeur(4, 18, 1016, 80),
            foule(4, 1, 15), foule(4, 54, 11),
            ligne(4, ERRANT, 0, 368, 512),

            coeur(5, 19, 3024, 288), coeur(5, 20, 1696, 1176),
            foule(5, 15, 6), foule(5, 14, 15), foule(5, 13, 16), foule(5, 7, 15),
            ligne(5, ERRANT, 0, 2512, 512),

            coeur(6, 21, 1432, 448),
            foule(6, 10, 6), foule(6, 27, 2), foule(6, 9, 10),
            ligne(6, ERRANT, 0, 704, 800),

            pnj(7, 46, 253, 187, 154, {avance(MIN, 13)}),
            pnj(7, 46, 216, 200, 154, {avance(14, MAX)}),
            villageois(7, 2, 76), villageois(7, 10, 79), villageois(7, 9, 80),
            villageois(7, 11, 81), villageois(7, 34, 83, {avec(OBJET_, 13)}),
            villageois(7, 34, 82, {sans(OBJET_, 13)}), villageois(7, 35, 84),
            villageois(7, 36, 85),
            foule(7, 52, 5, {sans(EXIL, 0)}),
            ennemi(7, 20, 80, 720),
            ligne(7, CASE, 0, 80, 720, 2),

            foule(8, 8, 6), foule(8, 54, 4),

            coeur(9, 22, 1048, 480), coeur(9, 23, 704, 1280), coeur(9, 24, 288, 1840),
            ligne(9, COMBAT, 1, 0, 0, 0, {BATAILLE}),
            foule(9, 46, 12, {BATAILLE}), foule(9, 47, 7, {BATAILLE}), foule(9, 48, 1, {BATAILLE}),
            foule(9, 55, 11, {HORS_BATAILLE}), foule(9, 54, 11, {HORS_BATAILLE}),
            ligne(9, ERRANT, 0, 800, 1472, 0, {HORS_BATAILLE}),

            coeur(10, 25, 1056, 112),
            foule(10, 12, 11), foule(10, 53, 8),
            ligne(10, ERRANT, 0, 960, 384),

            pnj(11, 3, LIBRE, LIBRE, 106), pnj(11, 4, LIBRE, LIBRE, 107),
            pnj(11, 5, LIBRE, LIBRE, 108), pnj(11, 6, LIBRE, LIBRE, 109),

            foule(12, 11, 4), foule(12, 56, 12),
            ligne(12, ERRANT, 0, 880, 688),

            pnj(13, 37, LIBRE, LIBRE, 116), pnj(13, 38, LIBRE, LIBRE, 117),
            pnj(13, 39, LIBRE, LIBRE, 118),

            coeur(14, 26, 1312, 1024),
            foule(14, 6, 13), foule(14, 5, 12), foule(14, 44, 4),

            // ---- caves ----
            pnj(30, 16, 144, 72, 227, {vaut(MAGIE_MAX, 0, 32)}),
            coeur(31, 27, 152, 64),
            pnj(39, 48, 144, 72, 232),
            foule(41, 21, 2), foule(41, 37, 3), foule(41, 39, 1), foule(41, 38, 2),
            pnj(43, 49, 192, 96, 241), pnj(43, 50, 112, 96, 242),
            objet(44, 4, 64, 188), objet(44, 4, 80, 188),
            pnj(44, 47, GUIDE_X, GUIDE_Y, 245, {avance(1, 1)}),
            pnj(44, 47, GUIDE_X, GUIDE_Y, 250, {avance(2, 2), sans(CRISTAL, 0)}),
            pnj(44, 47, GUIDE_X, GUIDE_Y, 251, {avance(2, 2), avec(CRISTAL, 0)}),
            pnj(44, 47, GUIDE_X, GUIDE_Y, 250, {avance(3, 63)}),
            pnj(44, 47, GUIDE2_X, PAIRE_Y, 272, {avance(64, 66)}),
            pnj(44, 15, SECOND_X, PAIRE_Y, 259, {avance(64, 66)}),
            pnj(44, 47, GUIDE2_X, PAIRE_Y, 274, {avance(67, 69)}),
            pnj(44, 15, SECOND_X, PAIRE_Y, 273, {avance(67, 67)}),
            pnj(44, 15, SECOND_X, PAIRE_Y, 276, {avance(68, 68)}),
            pnj(44, 15, SECOND_X, PAIRE_Y, 282, {avance(69, 69)}),
            pnj(45, 32, 144, 80, 283),

            // ---- houses ----
            pnj(46, 43, 192, 128, 298, {avec(OBJET_, 2)}),
            pnj(48, 14, 384, 64, 307, {avance(MIN, 5)}),
            pnj(48, 14, 384, 64, 307, {avance(6, MAX), avec(OBJET_, 2)}),
            pnj(48, 14, 384, 64, 306, {avance(6, MAX), sans(OBJET_, 2)}),
            pnj(48, 18, 128, 64, 0), ligne(48, CONTENU, 0, 128, 96, 305),
            objet(48, 1, 320, 192), objet(48, 1, 64, 112),
            pnj(49, 51, 472, 64, 309, {avance(7, 7)}),
            pnj(49, 51, 472, 64, 308, {Critere{AVANCE, 0, 7, 7, true}}),
            pnj(53, 19, 208, 264, 340), pnj(53, 18, 128, 64, 305),
            ligne(53, CONTENU, 0, 128, 96, 305),
            objet(53, 1, 64, 432), objet(53, 2, 240, 32),
            exile(53, 11, 80, 384, 81), exile(53, 35, 224, 416, 84), exile(53, 36, 144, 144, 85),
            pnj(54, 52, 144, 80, 343),
            pnj(55, 25, 464, 96, 50, {avance(10, 11)}),
            pnj(55, 25, 464, 96, 50, {avance(15, 64)}),
            pnj(55, 25, 464, 96, 349, {avance(12, 12)}),
            pnj(55, 25, 464, 96, 354, {avance(13, 13)}),
            pnj(55, 25, 464, 96, 355, {avance(65, 65), sans(MELODIE, 1)}),
            pnj(55, 25, 464, 96, 358, {avance(65, 65), avec(MELODIE, 1)}),
            pnj(55, 25, 464, 96, 358, {avance(MIN, 9)}),
            pnj(55, 25, 464, 96, 358, {avance(14, 14)}),
            pnj(55, 25, 464, 96, 358, {avance(66, MAX)}),
            pnj(55, 45, 144, 96, 359, {avance(65, 65)}),
            objet(55, 1, 272, 192), objet(55, 1, 352, 192),
            objet(57, 1, 224, 192), objet(57, 4, 240, 188),
            exile(57, 9, 200, 128, 80),
            exile(58, 34, 176, 116, 83, {avec(OBJET_, 13)}),
            exile(58, 34, 176, 116, 82, {sans(OBJET_, 13)}),
            pnj(61, 28, 144, 128, 360), pnj(62, 29, 192, 112, 362),
            pnj(63, 31, 128, 112, 365), pnj(64, 30, 112, 128, 367),
            pnj(66, 53, 160, 96, 369),
            objet(67, 4, 64, 188), objet(67, 7, 80, 188), pnj(67, 21, 128, 80, 374),
            pnj(68, 54, 144, 112, 381),
            pnj(71, 55, 151, 80, 382),
        };
        // These houses hold the same actor at the same place. The rows land after zone 71's, out
        // of zone order, which the sort in dehors puts right.
        for (int z : {52, 56, 70})
            r.push_back(pnj(z, 17, 151, 112, 327));
        return r;
    }();
    return v;
}

// The chest game of house 47: a grid of three by three chests, open once its
// piece of heart is won.
const int COFFRES_X = 96, COFFRES_Y = 96, COFFRES_PAS = 32;
// The two 303s are unrelated: one is the ground of a shut chest, the other a text number. Either
// can change without the other.
const int COFFRE_OUVERT = 304, COFFRE_FERME = 303, TEXTE_SANS_PAYER = 303;
const int HOTE = 20, HOTE_X = 224, HOTE_Y = 176, TEXTE_GAGNE = 299, TEXTE_OFFRE = 300;
const int PIECE_DU_JEU = 28;

// Lays down both states of the game side by side, each row conditioned on the same piece of heart,
// so that loading the house picks one state whole. The chests take x and y from 96, 128 and 160.
void jeuDeCoffres(std::vector<Ligne>& v) {
    const int z = 47;
    for (int j = 0; j < 3; j++)
        v.push_back(copies(ligne(z, CASE, COFFRE_OUVERT, COFFRES_X, COFFRES_Y + j * COFFRES_PAS, 1,
                                 {avec(COEUR_, PIECE_DU_JEU)}),
                           3, COFFRES_PAS));
    v.push_back(pnj(z, HOTE, HOTE_X, HOTE_Y, TEXTE_GAGNE, {avec(COEUR_, PIECE_DU_JEU)}));
    // Each shut chest needs two rows on the same cell, one for its ground and one for its text.
    // casesComptoirs tells a chest from a bar counter by that pairing, so the two must keep the
    // same position, count and step.
    for (int j = 0; j < 3; j++) {
        const int y = COFFRES_Y + j * COFFRES_PAS;
        const Critere ferme = sans(COEUR_, PIECE_DU_JEU);
        v.push_back(copies(ligne(z, CASE, COFFRE_FERME, COFFRES_X, y, 1, {ferme}), 3, COFFRES_PAS));
        v.push_back(copies(
            ligne(z, CONTENU, 0, COFFRES_X, y, TEXTE_SANS_PAYER, {sans(COEUR_, PIECE_DU_JEU)}), 3,
            COFFRES_PAS));
    }
    v.push_back(pnj(z, HOTE, HOTE_X, HOTE_Y, TEXTE_OFFRE, {sans(COEUR_, PIECE_DU_JEU)}));
}

// The shops: items on the counter row, each offer in the cell below its item,
// the shopkeeper last.
struct Etalage {
    // No y here: every item stands on COMPTOIR_Y, and the cell of its offer is worked out from
    // that.
    int kind, x, texte;
};
// The text goes with the kind, not with the shop: kind 4 has 313 on both counters that carry it.
// Three or two wares stand 48 pixels apart.
const Etalage DE_TROIS[] = {{4, 80, 313}, {7, 128, 316}, {8, 176, 318}};
const Etalage DE_DEUX[] = {{5, 112, 321}, {6, 160, 323}};
// The wares of the two shorter counters together, set 32 pixels apart instead of 48 so that five
// fit between x 80 and 208.
const Etalage DE_CINQ[] = {
    {4, 80, 313}, {7, 112, 316}, {8, 144, 318}, {5, 176, 321}, {6, 208, 323},
};
struct Boutique {
    int zone, marchand;
    Table<Etalage> etals;
};
// Shops with the same wares point at the same array, so editing one counter changes every shop
// that uses it.
const Boutique BOUTIQUES[] = {
    {50, 12, tableOf(DE_TROIS)}, {59, 20, tableOf(DE_TROIS)}, {65, 27, tableOf(DE_TROIS)},
    {51, 10, tableOf(DE_DEUX)},  {60, 7, tableOf(DE_DEUX)},   {69, 7, tableOf(DE_CINQ)},
};
const int COMPTOIR_Y = 80, MARCHAND_X = 208, MARCHAND_Y = 144, ACCUEIL = 320;

void boutiques(std::vector<Ligne>& v) {
    for (const Boutique& b : BOUTIQUES) {
        for (const Etalage& e : b.etals)
            v.push_back(ligne(b.zone, ETAL, e.kind, e.x, COMPTOIR_Y, e.texte));
        v.push_back(pnj(b.zone, b.marchand, MARCHAND_X, MARCHAND_Y, ACCUEIL));
    }
}

// Built on the first call and left unchanged afterwards. lignesDehors hands out a pointer into
// this vector, which adding rows later could leave dangling.
const std::vector<Ligne>& dehors() {
    static const std::vector<Ligne> v = [] {
        // A copy, so the chest game and the shops are added without growing the list rangs keeps.
        // The sort has to come after both, since their zones fall among the other houses. It must
        // be stable, as a plain sort could swap rows within a zone.
        std::vector<Ligne> r = rangs();
        jeuDeCoffres(r);
        boutiques(r);
        // Creation order is the order within a zone.
        std::stable_sort(r.begin(), r.end(),
                         [](const Ligne& a, const Ligne& b) { return a.zone < b.zone; });
        return r;
    }();
    return v;
}

// The position in this list is what links a kind to its drawn zone: entry e of tirages belongs to
// entry e here. The first kind also stands for all of them in placesFixes.
const Errant ERRANTS[] = {{19}, {24}, {35}};

} // namespace

Table<Ligne> lignesDehors() {
    return {dehors().data(), static_cast<int>(dehors().size())};
}

Table<Errant> errants() {
    return tableOf(ERRANTS);
}

namespace {

using namespace population;

const int ECRAN_W = 320, ECRAN_H = 240;
// An exact value, not a threshold: at progress 65 the villagers are back.
const int EXIL_AVANCE = 64;

// The room of a pixel: outdoors each screen counts as one, so the crowd
// spreads over the whole map.
Placeur::Salle salleDe(int zone, int x, int y) {
    // Whole divisions give the screen's column and row: pixel (1224, 904) is in column 3, row 3,
    // which spans x 960 to 1280 and y 720 to 960.
    const int c = x / ECRAN_W, r = y / ECRAN_H;
    const bool dehors = classeDeZone(zone) == Z_DEHORS;
    // Outdoors neither room lookup is made. Elsewhere the zone's fixed room wins, then the room at
    // that column and row; if both give null, the plain screen serves as the room, so the placer
    // still gets bounds.
    const Salle* s = dehors ? nullptr : salleFixe(zone);
    if (!s && !dehors) s = salleEn(zone, c, r);
    if (s) return Placeur::Salle{s->gauche(), s->haut(), s->droite(), s->bas()};
    return Placeur::Salle{c * ECRAN_W, r * ECRAN_H, (c + 1) * ECRAN_W, (r + 1) * ECRAN_H};
}

// The three roaming enemies' zones for this load, 0 for none: a kind
// already defeated draws no number, and a zone drawn twice keeps the first.
std::vector<int> tirages(const Joueur& j, const std::vector<const Ligne*>& lignes) {
    // One entry per roaming enemy, 0 included, because initMatrice reads the result by the same
    // index as errants().
    std::vector<int> v;
    // Without an ERRANT row in the zone there is no spot to put them, so no number is drawn at
    // all.
    const bool errance = std::any_of(lignes.begin(), lignes.end(),
                                     [](const Ligne* l) { return l->acteur == ERRANT; });
    for (const Errant& e : errants()) {
        int t = 0;
        // The draw comes last in the chain, so it is only made when the other tests pass. A draw
        // of 30 gives 30 % 14 + 1 = 3.
        if (!j.getVaelarlen() && errance && j.getEnnemi(e.kind) == 0)
            t = randomDraw() % kNbZonesTirees + kPremiereZoneTiree;
        // Draws of 5, 5 and 9 become 5, 0 and 9, so two roaming enemies never share the spot. A t
        // of 0 that finds an earlier 0 just stays 0.
        if (std::find(v.begin(), v.end(), t) != v.end()) t = 0;
        v.push_back(t);
    }
    return v;
}

// A weapon takes life from the kind: a reaction of 2 to a weapon kind, or any
// reaction to the one that always strikes. The colour switch never dies.
const int NB_ARMES = 22, ARME_SURE = 10, COMMUTATEUR = 20;

} // namespace

// Turns each source into one int for the row's range test; yes or no answers become 1 or 0. A new
// Source needs its own case, or its conditions will read 0 whatever the hero has done.
int valeurCritere(const Critere& t, const Joueur& j) {
    switch (t.source) {
    case AUCUNE: return 0;
    case AVANCE: return j.getAvancement();
    case MALEDICTION: return j.getVaelarlen();
    case EXIL: return !j.getVaelarlen() && j.getAvancement() == EXIL_AVANCE;
    case COEUR_: return j.getCoeur(t.arg);
    case CRISTAL: return j.hasCristal(t.arg);
    case OBJET_: return j.hasObjet(t.arg);
    case BOUTEILLE: return j.hasBouteille(t.arg);
    case MELODIE: return j.hasMelodie(t.arg);
    case MAGIE_MAX: return j.getMagieMax();
    // Undoes the packing made by drapeau in the dungeon rows: 660 is group 10, flag 20, as 10 * 64
    // + 20 = 660.
    case COFFRE: return j.getCoffre(t.arg / 64, t.arg % 64);
    }
    return 0;
}

// For an unknown kind w and h keep whatever the caller had in them, so the result must be tested
// before they are used.
bool boiteDeKind(int kind, int& w, int& h) {
    const EnnemiKind* k = ennemiKind(kind);
    if (!k) return false;
    w = k->w;
    h = k->h;
    return true;
}

bool kindBlessable(int kind) {
    const EnnemiKind* k = ennemiKind(kind);
    // The switch is ruled out by number, before its reactions are looked at: they could otherwise
    // pass for those of an enemy that can be hurt.
    if (!k || kind == COMMUTATEUR) return false;
    for (int a = 0; a < NB_ARMES; a++) {
        const Reactions& r = k->effets;
        // A kind names up to two weapons with a reaction of their own; the rest share tous. With
        // arme1 at 3, valeur 2 and tous 0, weapon 3 gives 2 and the kind can be hurt. With tous at
        // 1, only weapon 10 can settle it.
        const int v = a == r.arme1 || a == r.arme2 ? r.valeur : r.tous;
        if (v == 2 || (a == ARME_SURE && v != 0)) return true;
    }
    return false;
}

// Reads the rows without the hero, so a place is listed even if its condition rarely holds.
// Several rows on one spot give as many entries.
std::vector<PlaceFixe> placesFixes() {
    std::vector<PlaceFixe> v;
    for (Table<Ligne> t : {lignesDehors(), lignesDonjons()})
        for (const Ligne& l : t) {
            // LIBRE in x marks a row whose place is chosen on load, so there is no floor to keep
            // free for it.
            if (!aUnePlace(l) || l.x == LIBRE) continue;
            // An ERRANT row carries 0 as its kind, since the enemy is only known after the draw;
            // the first roaming kind stands in.
            const int kind = l.acteur == ERRANT ? errants()[0].kind : l.kind;
            parCopie(l, [&](int x, int y) {
                v.push_back(PlaceFixe{l.zone, l.acteur, kind, x, y});
            });
        }
    return v;
}

std::vector<CaseComptoir> casesComptoirs() {
    const Table<Ligne> t = lignesDehors();
    // A text written on a cell whose ground a row also sets is a chest's.
    auto coffre = [&t](int zone, int x, int y) {
        // The walk over the copies goes on after a match, so the answer is gathered with an or
        // instead of returned at once.
        bool sur = false;
        for (const Ligne& l : t)
            if (l.acteur == CASE && l.zone == zone)
                parCopie(l, [&](int cx, int cy) { sur = sur || (cx == x && cy == y); });
        return sur;
    };
    std::vector<CaseComptoir> v;
    for (const Ligne& l : t)
        parCopie(l, [&](int x, int y) {
            if (l.acteur == ETAL) v.push_back(CaseComptoir{l.zone, x, y + kSousEtal, true});
            // House 47's texts lie on cells with a CASE row and are left out. Houses 48 and 53
            // have a text at (128, 96) with no such row, so those are kept as bar counters.
            if (l.acteur == CONTENU && !coffre(l.zone, x, y))
                v.push_back(CaseComptoir{l.zone, x, y, false});
        });
    return v;
}

// Fills a zone on load: gather its rows, draw the roaming enemies, choose the places, then create.
// Places are settled for the whole list before the first actor is made.
void Monde::initMatrice(int zone) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (!j) return;
    const std::vector<const Ligne*> lignes = lignesDe(zone, {lignesDehors(), lignesDonjons()});
    // Leaving here, before tirages, means a zone without rows uses up no random number.
    if (lignes.empty()) return;
    const std::vector<int> tires = tirages(*j, lignes);
    const auto placees =
        places(*this, [zone](int x, int y) { return salleDe(zone, x, y); }, kSolHerbe, lignes);
    // Outdoors a room reset never runs, so their pieces of heart need not stay.
    const int garde = classeDeZone(zone) == Z_DEHORS ? 0 : 1;
    Jeu* g = jeu;
    // The callback acts on two sorts of row only and ignores the others. It holds tires by
    // reference, so it must not be kept beyond this call.
    peuple(*this, *jeu, *j, lignes, placees, garde, [g, zone, &tires](const Ligne& l, int x, int y) {
        // The kind of a COMBAT row is the number given to playSpecial, 1 for zone 9. Audio and
        // status display are tested separately, so either can be absent without losing the other.
        if (l.acteur == COMBAT) {
            if (g->getAudio()) g->getAudio()->playSpecial(l.kind);
            if (g->getStatut()) g->getStatut()->setJauge(true);
        } else if (l.acteur == ERRANT) {
            // Zones are numbered from 1 here, so a 0 matches nothing, and since repeats were
            // cleared at most one enemy appears. With 5, 0 and 9 drawn, loading zone 5 adds kind
            // 19 at the row's spot.
            for (size_t e = 0; e < tires.size(); e++)
                if (tires[e] == zone) g->ajouteEnnemi(errants()[e].kind, x, y, true);
        }
    });
}
