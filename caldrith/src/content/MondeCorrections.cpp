// The rows of caldrith's map corrections, and the corrections themselves.
#include "MondeCorrections.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "MondePassages.h"

namespace {

using O = Ouvreur;

// Outdoor rows share flag group 0, so their n must differ across zones 1 to 11, as 0 to 6 do here.
// A dungeon row only has to avoid the other flags of its own group: zone 18's passages take 2, 3
// and 5 because its chests hold 0 and 1 and its cracked floor holds 4.
const PassageCorrige PASSAGES[] = {
    {1, 0, {55, 1, 0}, O::MurDehors},
    {3, 1, {126, 9, 0}, O::MurDehors},
    {3, 2, {23, 51, 1}, O::MurDehors},
    {5, 3, {131, 24, 1}, O::MurDehors},
    {7, 4, {28, 3, 1}, O::MurDehors},
    {7, 6, {32, 49, 2}, O::Marteau},
    {11, 5, {156, 3, 1}, O::MurDehors},

    {12, 6, {119, 15, 0}, O::PorteBoss},
    {12, 3, {29, 60, 0}, O::PorteCle},
    {12, 4, {60, 51, 1}, O::PorteCle},
    {12, 5, {60, 21, 1}, O::PorteCle},
    {12, 7, {20, 67, 3}, O::MurDonjon},
    {12, 8, {9, 60, 4}, O::MurDonjon},

    {13, 5, {69, 75, 0}, O::PorteBoss},
    {13, 0, {40, 21, 1}, O::PorteCle},
    {13, 1, {29, 75, 0}, O::PorteCle},
    {13, 2, {60, 81, 1}, O::PorteCle},
    {13, 3, {89, 45, 0}, O::PorteCle},
    {13, 4, {49, 75, 0}, O::PorteCle},

    {14, 11, {89, 105, 0}, O::PorteBoss},
    {14, 4, {60, 111, 1}, O::PorteCle},
    {14, 5, {49, 60, 0}, O::PorteCle},
    {14, 6, {69, 30, 0}, O::PorteCle},
    {14, 7, {269, 60, 0}, O::PorteCle},
    {14, 8, {140, 112, 3}, O::MurDonjon},
    {14, 9, {220, 41, 3}, O::MurDonjon},
    {14, 10, {240, 41, 3}, O::MurDonjon},

    {15, 6, {49, 45, 0}, O::PorteBoss},
    {15, 3, {60, 51, 1}, O::PorteCle},
    {15, 4, {169, 45, 0}, O::PorteCle},
    {15, 5, {149, 30, 0}, O::PorteCle},

    {16, 2, {169, 60, 0}, O::PorteBoss},
    {16, 1, {160, 6, 1}, O::PorteCle},

    {17, 6, {29, 15, 0}, O::PorteBoss},
    {17, 3, {100, 96, 1}, O::PorteCle},
    {17, 4, {120, 96, 1}, O::PorteCle},
    {17, 5, {80, 111, 1}, O::PorteCle},

    {18, 5, {149, 30, 0}, O::PorteBoss},
    {18, 2, {89, 60, 0}, O::PorteCle},
    {18, 3, {109, 60, 0}, O::PorteCle},

    {19, 4, {29, 60, 0}, O::PorteBoss},
    {19, 3, {40, 96, 1}, O::PorteCle},
    {19, 2, {29, 135, 0}, O::PorteCle},

    {20, 6, {49, 90, 0}, O::PorteBoss},
    {20, 3, {20, 36, 1}, O::PorteCle},
    {20, 4, {9, 45, 0}, O::PorteCle},
    {20, 5, {140, 36, 1}, O::PorteCle},
    {20, 7, {160, 18, 3}, O::MurDonjon},
};

// Positions are world pixels, unlike the cells of PASSAGES. In zone 12's row the map lies at (800,
// 1072), and item 8 at (1120, 352) with text 71.
const CoffresDonjon COFFRES[] = {
    {12, 800, 1072, 1120, 832, 144, 352, 8, 1120, 352, 71},
    {13, 1120, 1312, 2080, 1312, 1120, 288, 1, 1008, 1280, 80},
    {14, 1440, 1792, 1280, 832, 3680, 352, 5, 1120, 592, 81},
    {15, 160, 1072, 1440, 1072, 1120, 592, 7, 160, 528, 82},
    {16, 2400, 1072, 2080, 832, 2720, 112, 6, 1440, 352, 83},
    {17, 480, 2272, 1760, 2272, 1440, 1792, 3, 1120, 112, 84},
    {18, 2400, 832, 2720, 768, 1760, 1072, 4, 160, 1072, 85},
    {19, 800, 2272, 480, 1552, 800, 112, -1, 0, 0, 0},
    {20, 480, 592, 160, 832, 2720, 1552, -1, 0, 0, 0},
};

// The second number is a flag in the same group as the dungeon's passages, so the two must not
// overlap: zone 12's chests use 0 to 2 and its passages 3 to 8.
const CoffreCle COFFRES_CLES[] = {
    {12, 0, 1120, 1072}, {12, 1, 640, 112},   {12, 2, 48, 880},    {13, 6, 2080, 352},
    {13, 7, 160, 352},   {13, 8, 160, 1312},  {13, 9, 1648, 800},  {13, 10, 1120, 832},
    {14, 0, 3680, 592},  {14, 1, 4000, 352},  {14, 2, 3680, 112},  {14, 3, 2080, 112},
    {15, 0, 160, 832},   {15, 1, 2080, 832},  {15, 2, 2080, 352},  {16, 0, 1760, 112},
    {17, 0, 160, 592},   {17, 1, 800, 1792},  {17, 2, 2080, 592},  {18, 0, 1120, 576},
    {18, 1, 2080, 1072}, {19, 0, 1120, 1552}, {19, 1, 160, 1792},  {20, 0, 480, 112},
    {20, 1, 160, 112},   {20, 2, 2080, 352},
};

const int COFFRE_FERME = 303, COFFRE_OUVERT = 304, MUR_COFFRE = 1;
const int TEXTE_CARTE = 67, TEXTE_BOUSSOLE = 68, TEXTE_CLE_BOSS = 69, TEXTE_CLE = 70;
// Second argument of getCle; the first is the dungeon counted from 0, zone - 12.
const int CLE_CARTE = 0, CLE_BOUSSOLE = 1, CLE_BOSS = 2;
const int PREMIER_DONJON = 12, DERNIER_DONJON = 20;

// The castle: the door its boss key opens, and the door open on every load.
const int ZONE_CHATEAU = 20, DONJON_CHATEAU = 8;
// Opened by holding the boss key rather than by a flag, so it has no row in PASSAGES and
// drapeauDuPassage gives -1 for it.
const Ouverture PORTE_CLE_CHATEAU = {160, 96, 1};
const Ouverture PORTE_TOUJOURS = {149, 30, 0};
// The hero's home: the shield's chest, drawn with no upper tile.
const int ZONE_MAISON = 21, COFFRE_MAISON_X = 240, COFFRE_MAISON_Y = 160, TEXTE_BOUCLIER = 1;
// The cave of the book of ancient texts.
const int ZONE_LIVRE = 23, COFFRE_LIVRE_X = 480, COFFRE_LIVRE_Y = 736, TEXTE_LIVRE = 98;
const int OBJET_LIVRE = 9;

// Zone 12 gives 1 and zone 20 gives 9; anything outside that range shares group 0.
int groupeDe(int zone) {
    return zone >= PREMIER_DONJON && zone <= DERNIER_DONJON ? zone - 11 : 0;
}

// An open chest is written with content 0, a closed one with its text number. The default air of
// -1 keeps the upper tile already on the map.
void coffre(Monde& m, int x, int y, bool ouvert, int contenu, int air = -1) {
    if (ouvert)
        m.setValeur(x, y, COFFRE_OUVERT, air, MUR_COFFRE, 0);
    else
        m.setValeur(x, y, COFFRE_FERME, air, MUR_COFFRE, contenu);
}

} // namespace

Table<PassageCorrige> passagesCorriges() {
    return tableOf(PASSAGES);
}

// The opener must match as well as the place: in zone 12, {119, 15, 0} gives 6 for PorteBoss but
// -1 for PorteCle.
int drapeauDuPassage(int zone, const Ouverture& o, Ouvreur par) {
    for (const PassageCorrige& p : PASSAGES)
        if (p.zone == zone && memeOuverture(p.o, o) && p.par == par) return p.n;
    return -1;
}

Table<CoffresDonjon> coffresDonjons() {
    return tableOf(COFFRES);
}

Table<CoffreCle> coffresCles() {
    return tableOf(COFFRES_CLES);
}

// Derives the whole state from the hero's flags, keys and items. It calls ecritPassage with the
// zone received, not Monde::passage, which would use the game's current zone and add each reopened
// passage to passagesDemandes.
void Monde::corrigeMap(int zone) {
    passagesDemandes.clear();
    Joueur* j = jeu->getJoueur();
    // With no hero the map stays as it was read, though the list of requested passages is already
    // emptied.
    if (!j) return;
    // d is negative outdoors, so it is used only inside the dungeon test below; g is valid for any
    // zone.
    const int d = zone - PREMIER_DONJON, g = groupeDe(zone);
    if (zone >= PREMIER_DONJON && zone <= DERNIER_DONJON) {
        for (const CoffresDonjon& c : COFFRES) {
            if (c.zone != zone) continue;
            coffre(*this, c.carteX, c.carteY, j->getCle(d, CLE_CARTE), TEXTE_CARTE);
            coffre(*this, c.boussoleX, c.boussoleY, j->getCle(d, CLE_BOUSSOLE), TEXTE_BOUSSOLE);
            coffre(*this, c.cleBossX, c.cleBossY, j->getCle(d, CLE_BOSS), TEXTE_CLE_BOSS);
            for (const CoffreCle& k : COFFRES_CLES)
                if (k.zone == zone) coffre(*this, k.x, k.y, j->getCoffre(g, k.n), TEXTE_CLE);
            // Item chests have no flag: holding the item is what shows them open.
            if (c.objet >= 0)
                coffre(*this, c.objetX, c.objetY, j->hasObjet(c.objet), c.texteObjet);
        }
    }
    // Kept outside the dungeon block because outdoor zones have rows too, read from group 0.
    for (const PassageCorrige& p : PASSAGES)
        if (p.zone == zone && j->getCoffre(g, p.n)) ecritPassage(*this, zone, p.o.i, p.o.j, p.o.kind);
    // k runs left to right, then down: k = 1 writes 1999 at (2704, 592) and k = 2 writes 2003 at
    // (2688, 608).
    if (zone == kZoneSolFissure && j->getCoffre(g, kDrapeauSolFissure))
        for (int k = 0; k < 4; k++)
            setValeur(kSolFissureX + 16 * (k % 2), kSolFissureY + 16 * (k / 2), kTrou[k], -1, -1, 0);
    if (zone == ZONE_CHATEAU) {
        if (j->getCoffre(g, kDrapeauBlocCle)) setValeur(kBlocCleX, kBlocCleY, kSolBlocCle, -1, 0, 0);
        if (j->getCle(DONJON_CHATEAU, CLE_BOSS))
            ecritPassage(*this, zone, PORTE_CLE_CHATEAU.i, PORTE_CLE_CHATEAU.j,
                         PORTE_CLE_CHATEAU.kind);
        // Depends on no flag or key, so it is rewritten on each pass for this zone.
        ecritPassage(*this, zone, PORTE_TOUJOURS.i, PORTE_TOUJOURS.j, PORTE_TOUJOURS.kind);
    }
    if (zone == ZONE_MAISON)
        coffre(*this, COFFRE_MAISON_X, COFFRE_MAISON_Y, j->getBouclier() != 0, TEXTE_BOUCLIER, 0);
    if (zone == ZONE_LIVRE)
        coffre(*this, COFFRE_LIVRE_X, COFFRE_LIVRE_Y, j->hasObjet(OBJET_LIVRE) != 0, TEXTE_LIVRE);
}
