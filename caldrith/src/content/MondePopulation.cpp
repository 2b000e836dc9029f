// The actors of the outdoors, the hero's home, the caves and the houses,
// filled in on each load, and the operation that makes them from the rows of
// every zone: who, where, and on what state of the hero's story.
#include "MondePopulation.h"

#include "Jeu.h"
#include "JeuEvents.h"
#include "JeuTables.h"
#include "Joueur.h"
#include "Lieux.h"
#include "Monde.h"

#include <algorithm>
#include <set>

namespace {

using namespace pop;

const int PIECE = 9;

// Outdoors a room reset never runs: their pieces of heart need not stay.
Ligne coeur(int z, int n) {
    return ligne(z, COEUR, PIECE, LIBRE, LIBRE, n, {sans(COEUR_, n)});
}
void coeurs(std::vector<Ligne>& v, int z, int premier, int dernier) {
    for (int n = premier; n <= dernier; n++)
        v.push_back(coeur(z, n));
}
// A character who speaks the old language once the book is held, and is
// understood by no one before.
const int INCOMPRIS = 36, LIVRE = 9;
Ligne esprit(int z, int k, int x, int y, int texte) {
    return pnj(z, k, x, y, texte, {avec(OBJET_, LIVRE)});
}
Ligne incompris(int z, int k, int x, int y) {
    return pnj(z, k, x, y, INCOMPRIS, {sans(OBJET_, LIVRE)});
}
// The bottle seller: the thanks once his bottle is bought, else the offer.
void vendeurBouteille(std::vector<Ligne>& v, int z, int k, int bouteille) {
    v.push_back(pnj(z, k, LIBRE, LIBRE, 32, {avec(BOUTEILLE, bouteille)}));
    v.push_back(pnj(z, k, LIBRE, LIBRE, 27, {sans(BOUTEILLE, bouteille)}));
}
Ligne fee(int z, int texte, Critere c) {
    return pnj(z, 16, 144, 48, texte, {c});
}
Critere epeeDe(int min, int max) {
    return Critere{EPEE, 0, min, max, false};
}
Critere cristaux(int min, int max) {
    return Critere{NB_CRISTAUX, 0, min, max, false};
}

const int GARDE = 3, GARDE_X = 472, GARDE_Y = 464, GARDE2_X = 440, GARDE2_Y = 480;
const int CHEF = 21, CHEF_X = 312, CHEF_Y = 103;
const int SAGE = 29, MAISON_X = 152, MAISON_Y = 64;

std::vector<Ligne> rangs() {
    std::vector<Ligne> r;
    auto plus = [&r](std::vector<Ligne> v) { r.insert(r.end(), v.begin(), v.end()); };
    // ---- outdoors ----
    r.push_back(ligne(1, PASSAGER, 10, LIBRE, LIBRE, 0, {vaut(EPEE, 0, 0)}));
    coeurs(r, 1, 8, 11);
    plus({foule(1, 4, 4), foule(1, 3, 3), foule(1, 1, 4)});

    coeurs(r, 2, 12, 15);
    plus({foule(2, 7, 5), foule(2, 8, 4)});

    coeurs(r, 3, 16, 17);
    plus({foule(3, 9, 4), foule(3, 10, 4)});

    coeurs(r, 4, 18, 20);
    plus({foule(4, 5, 5), foule(4, 6, 4)});

    coeurs(r, 5, 21, 26);
    plus({foule(5, 13, 7), foule(5, 14, 3)});
    vendeurBouteille(r, 5, 12, 1);
    plus({pnj(5, 14, LIBRE, LIBRE, 59), pnj(5, 13, LIBRE, LIBRE, 60)});

    r.push_back(coeur(6, 27));
    plus({foule(6, 11, 6), copies(ennemi(6, 12, 464, 320), 4, 112)});
    plus({
        incompris(6, GARDE, GARDE_X, GARDE_Y),
        pnj(6, GARDE, GARDE_X, GARDE_Y, 37, {avec(OBJET_, LIVRE), avance(MIN, 2)}),
        pnj(6, GARDE, GARDE_X, GARDE_Y, 38, {avec(OBJET_, LIVRE), avance(3, 3)}),
        pnj(6, GARDE, GARDE2_X, GARDE2_Y, 39, {avec(OBJET_, LIVRE), avance(4, MAX)}),
    });
    for (int k = 0; k < 3; k++)
        plus({esprit(6, 4 + k, LIBRE, LIBRE, 40 + k), incompris(6, 4 + k, LIBRE, LIBRE)});
    vendeurBouteille(r, 6, 2, 2);
    r.push_back(pnj(6, 1, LIBRE, LIBRE, 35));

    coeurs(r, 7, 28, 30);
    r.push_back(foule(7, 15, 8));

    r.push_back(foule(8, 52, 5));
    vendeurBouteille(r, 8, 7, 0);
    plus({pnj(8, 9, LIBRE, LIBRE, 47), pnj(8, 10, LIBRE, LIBRE, 48), pnj(8, 11, LIBRE, LIBRE, 49)});
    r.push_back(ligne(8, CAISSE, 5, LIBRE, LIBRE));

    coeurs(r, 9, 31, 32);
    r.push_back(pnj(9, 15, 1256, 240, 90, {avance(6, 6)}));

    plus({copies(ennemi(10, 16, 2400, 72), 5, 16, 16), foule(10, 16, 5)});

    plus({copies(ennemi(11, 16, 864, 184), 6, 32), copies(ennemi(11, 16, 1232, 88), 5, 16, 16),
          foule(11, 16, 1)});

    // ---- home and caves ----
    r.push_back(copies(ligne(21, PASSAGER, 4, 32, 28), 3, 0, 16));
    plus({coeur(22, 33), ligne(22, SOCLE, 20, 48, 592), foule(22, 18, 3), foule(22, 23, 3)});
    r.push_back(foule(23, 12, 8));
    const int textesFees[] = {99, 224, 100};
    for (int k = 0; k < 3; k++)
        r.push_back(fee(24 + k, textesFees[k], sans(MEDAILLON, k)));
    r.push_back(fee(27, 103, vaut(MAGIE_MAX, 0, 32)));

    // ---- houses ----
    plus({objets(28, 4, 2), objets(28, 2, 2)});
    r.push_back(pnj(29, 17, 151, 112, 106));
    plus({coeur(30, 34), pnj(30, 18, 152, 48, 112), pnj(30, 19, 240, 103, 113)});
    plus({
        pnj(32, CHEF, CHEF_X, CHEF_Y, 133, {avance(0, 0)}),
        pnj(32, CHEF, CHEF_X, CHEF_Y, 145, {avance(1, 1)}),
        pnj(32, CHEF, CHEF_X, CHEF_Y, 146, {avance(2, MAX), cristaux(MIN, 6)}),
        pnj(32, CHEF, CHEF_X, CHEF_Y, 147, {avance(2, 6), cristaux(7, MAX)}),
        pnj(32, CHEF, CHEF_X, CHEF_Y, 148, {avance(7, MAX), cristaux(7, MAX), epeeDe(MIN, 4)}),
        pnj(32, CHEF, CHEF_X, CHEF_Y, 151, {avance(7, MAX), cristaux(7, MAX), epeeDe(5, MAX)}),
    });
    plus({objet(35, 4, 256, 188), objet(35, 4, 272, 188), pnj(35, 23, 152, 39, 158)});
    r.push_back(pnj(36, 24, 152, 39, 159));
    r.push_back(pnj(37, 25, 151, 112, 161));
    plus({pnj(38, 26, 54, 26, 164, {cristaux(MIN, 1)}),
          pnj(38, 26, 54, 26, 165, {cristaux(2, MAX)})});
    plus({pnj(40, 28, 151, 80, 176), objets(40, 7, 2)});
    // The spirit village's chief, once understood: by the crystals, the
    // blade, then the story.
    const Critere livre = avec(OBJET_, LIVRE), assez = cristaux(4, MAX);
    const Critere lame = epeeDe(5, 5), autreLame = Critere{EPEE, 0, 5, 5, true};
    plus({
        incompris(41, SAGE, MAISON_X, MAISON_Y),
        pnj(41, SAGE, MAISON_X, MAISON_Y, 178, {livre, cristaux(MIN, 3)}),
        pnj(41, SAGE, MAISON_X, MAISON_Y, 184, {livre, assez, lame}),
        pnj(41, SAGE, MAISON_X, MAISON_Y, 179, {livre, assez, autreLame, avance(MIN, 2)}),
        pnj(41, SAGE, MAISON_X, MAISON_Y, 181, {livre, assez, autreLame, avance(3, 3)}),
        pnj(41, SAGE, MAISON_X, MAISON_Y, 182, {livre, assez, autreLame, avance(4, 6)}),
        pnj(41, SAGE, MAISON_X, MAISON_Y, 183, {livre, assez, autreLame, avance(7, 7)}),
    });
    plus({esprit(42, 30, MAISON_X, MAISON_Y, 186), incompris(42, 30, MAISON_X, MAISON_Y)});
    plus({esprit(43, 31, MAISON_X, MAISON_Y, 187), incompris(43, 31, MAISON_X, MAISON_Y)});
    plus({pnj(44, 32, MAISON_X, MAISON_Y, 196, {avec(OBJET_, 12)}),
          pnj(44, 32, MAISON_X, MAISON_Y, 189, {sans(OBJET_, 12)})});
    return r;
}

// The chest games: closed chests that ask to be paid first while the prize
// piece of heart is still to be won, all open once it is.
const int COFFRE_FERME = 303, COFFRE_OUVERT = 304, TEXTE_SANS_PAYER = 152;
const int TEXTE_OFFRE = 153, TEXTE_GAGNE = 156;
const int COFFRES_X = 64, COFFRES_PAS = 80;
struct JeuDeCoffres {
    int zone, piece, hote, hoteY;
    int lignes[3]; // the rows of chests, 0 ends them
    bool livre;    // the keeper speaks the old language
};
const JeuDeCoffres JEUX[] = {
    {33, 35, 22, 144, {80, 0, 0}, false},
    {34, 36, 22, 144, {64, 112, 0}, false},
    {39, 37, 27, 176, {48, 96, 144}, true},
};
const int HOTE_X = 264, HOTE_X_GAGNE = 256;

void jeuxDeCoffres(std::vector<Ligne>& v) {
    for (const JeuDeCoffres& j : JEUX) {
        const Critere gagne = avec(COEUR_, j.piece), enJeu = sans(COEUR_, j.piece);
        for (int y : j.lignes) {
            if (y == 0) break;
            v.push_back(copies(ligne(j.zone, CASE, COFFRE_FERME, COFFRES_X, y, 1, {enJeu}), 3,
                               COFFRES_PAS));
            v.push_back(copies(ligne(j.zone, CONTENU, 0, COFFRES_X, y, TEXTE_SANS_PAYER, {enJeu}),
                               3, COFFRES_PAS));
            v.push_back(copies(ligne(j.zone, CASE, COFFRE_OUVERT, COFFRES_X, y, 1, {gagne}), 3,
                               COFFRES_PAS));
        }
        if (j.livre) {
            v.push_back(
                pnj(j.zone, j.hote, HOTE_X, j.hoteY, TEXTE_OFFRE, {enJeu, avec(OBJET_, LIVRE)}));
            v.push_back(incompris(j.zone, j.hote, HOTE_X, j.hoteY));
            v.back().tests[1] = enJeu;
        } else {
            v.push_back(pnj(j.zone, j.hote, HOTE_X, j.hoteY, TEXTE_OFFRE, {enJeu}));
        }
        v.push_back(pnj(j.zone, j.hote, HOTE_X_GAGNE, j.hoteY, TEXTE_GAGNE, {gagne}));
    }
}

// The shop: the bow on the shelf until it is sold, the five goods one
// column further right once it is, each offer in the cell below.
const int BOUTIQUE = 31, ARC = 0, ETAGERE_Y = 48;
struct Etalage {
    int kind, x, texte;
};
const Etalage BIENS[] = {{4, 32, 114}, {7, 80, 116}, {8, 128, 118}, {5, 176, 120}, {6, 224, 122}};
const int DECALAGE_SANS_ARC = 16, ARC_X = 272, REMISE = 2;

void boutique(std::vector<Ligne>& v) {
    const int z = BOUTIQUE;
    const Critere sansArc = sans(OBJET_, ARC), avecArc = avec(OBJET_, ARC);
    v.push_back(ligne(z, ETAL, 15, ARC_X, ETAGERE_Y, 124,
                      {sansArc, Critere{AVANCE, 0, REMISE, REMISE, true}}));
    v.push_back(ligne(z, ETAL, 15, ARC_X, ETAGERE_Y, 126, {sansArc, avance(REMISE, REMISE)}));
    for (const Etalage& e : BIENS)
        v.push_back(ligne(z, ETAL, e.kind, e.x, ETAGERE_Y, e.texte, {sansArc}));
    for (const Etalage& e : BIENS)
        v.push_back(ligne(z, ETAL, e.kind, e.x + DECALAGE_SANS_ARC, ETAGERE_Y, e.texte, {avecArc}));
    v.push_back(pnj(z, 20, 240, 151, 132, {avance(1, 1)}));
    v.push_back(pnj(z, 20, 240, 151, 131, {Critere{AVANCE, 0, 1, 1, true}}));
}

const std::vector<Ligne>& dehors() {
    static const std::vector<Ligne> v = [] {
        std::vector<Ligne> r = rangs();
        jeuxDeCoffres(r);
        boutique(r);
        // Creation order is the order within a zone.
        std::stable_sort(r.begin(), r.end(),
                         [](const Ligne& a, const Ligne& b) { return a.zone < b.zone; });
        return r;
    }();
    return v;
}

const int ECRAN_W = 320, ECRAN_H = 240;

// The room of a pixel: outdoors each screen counts as one, so the crowd
// spreads over the whole map.
Placeur::Salle salleDePixel(int zone, int x, int y) {
    const Rect s = salleDe(zone, x / ECRAN_W * ECRAN_W, y / ECRAN_H * ECRAN_H);
    return Placeur::Salle{s.gauche, s.haut, s.droite, s.bas};
}

// The rooms that open once no enemy, or a single one, is left in them.
std::set<Placeur::Case> sallesANettoyer(int zone, int largeur, int hauteur) {
    std::set<Placeur::Case> v;
    for (const EvenementSalle& e : evenementsSalles()) {
        if (e.zone != zone || (e.garde != G_NETTOYEE && e.garde != G_AU_PLUS_UN)) continue;
        for (int y = 0; y < hauteur; y += ECRAN_H)
            for (int x = 0; x < largeur; x += ECRAN_W) {
                const Placeur::Salle s = salleDePixel(zone, x, y);
                if (s.gauche >= e.gaucheMin && s.gauche <= e.gaucheMax && s.haut == e.haut)
                    v.insert({s.gauche, s.haut});
            }
    }
    return v;
}

} // namespace

Table<Ligne> lignesDehors() {
    return {dehors().data(), static_cast<int>(dehors().size())};
}

int valeurCritere(const Critere& t, const Joueur& j) {
    switch (t.source) {
    case AVANCE: return j.getAvancement();
    case COEUR_: return j.getCoeur(t.arg);
    case CRISTAL: return j.hasCristal(t.arg);
    case MEDAILLON: return j.hasMedaillon(t.arg);
    case OBJET_: return j.hasObjet(t.arg);
    case BOUTEILLE: return j.hasBouteille(t.arg);
    case EPEE: return j.getEpee();
    case NB_CRISTAUX: return j.nbCristaux();
    case MAGIE_MAX: return j.getMagieMax();
    }
    return 0;
}

std::vector<PlaceFixe> placesFixes() {
    std::vector<PlaceFixe> v;
    for (Table<Ligne> t : {lignesDehors(), lignesDonjons()})
        for (const Ligne& l : t) {
            if (!population::aUnePlace(l) || l.x == LIBRE) continue;
            population::parCopie(
                l, [&](int x, int y) { v.push_back(PlaceFixe{l.zone, l.acteur, l.kind, x, y}); });
        }
    return v;
}

void Monde::initMatrice(int zone) {
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    if (!j) return;
    const auto lignes = population::lignesDe(zone, {lignesDehors(), lignesDonjons()});
    if (lignes.empty()) return;
    const auto placees = population::places(
        *this, [zone](int x, int y) { return salleDePixel(zone, x, y); }, kSolHerbe, lignes,
        sallesANettoyer(zone, getLargeur(), getHauteur()));
    // Outdoors a room reset never runs, so their pieces of heart need not stay.
    const int garde = classeDeZone(zone) == Z_DEHORS ? 0 : 1;
    population::peuple(*this, *jeu, *j, lignes, placees, garde,
                       [this](const Ligne& l, int, int) {
                           if (l.acteur == PERMUTE) permuteBlocs();
                       });
}
