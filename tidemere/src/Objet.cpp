#include "Objet.h"

#include "Audio.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"
#include "Statut.h"

#include <algorithm>

namespace {

// What taking a pickup does to the hero.
enum class Effet {
    Aucun,
    Rubis,     // + valeur rubies
    Piece,     // + valeur pieces
    Morkan,    // + valeur Morkan gold
    Vie,       // 2 more to the pending life refill
    Fleche,    // + valeur arrows
    Bombe,     // + valeur bombs
    Magie,     // magic maximum / valeur more to the pending magic refill
    Coeur,     // the heart piece of its index
    Epee,      // heart piece 7
    Vaisseau,  // the heart vessel of the zone's dungeon
    Gemme,     // the power gem of its index
    Medaillon, // pendant valeur
    Objet,     // item valeur set to 1
};

struct Genre {
    int x, y, w, h; // picture on its sheet
    bool anime;     // frames side by side, 16 pixels apart
    bool gemmes;    // drawn from the status bar's gem sheet
    Effet effet;
    int valeur;
    int son;         // 0 for none
    int texte;       // found-item text, 0 for none
    bool texteAvant; // the text opens before the effect
};

const Genre GENRES[Objet::NB_TYPES] = {
    // clang-format off
    //  x    y    w   h  frames gems  effect             value sound text  text first
    {  0,  17, 16, 17, true,  false, Effet::Rubis,      1,  14,    0, false}, // 1 ruby
    { 48,  17, 16, 17, true,  false, Effet::Rubis,      5,  14,    0, false}, // 2
    {  0,  34, 16, 17, true,  false, Effet::Rubis,     20,  14,    0, false}, // 3
    { 48,  34, 16, 17, false, false, Effet::Vie,        2,   0,    0, false}, // 4 heart
    { 64,  34, 16, 17, false, false, Effet::Fleche,     5,  13,    0, false}, // 5 arrows
    {  0,   0, 16, 17, false, false, Effet::Bombe,      1,  13,    0, false}, // 6 bomb
    { 80,  34, 16, 17, false, false, Effet::Magie,      8,  13,    0, false}, // 7 small jar
    { 96,  34, 16, 17, false, false, Effet::Magie,      4,  13,    0, false}, // 8 large jar
    { 80,   0, 16, 17, false, false, Effet::Coeur,      0,   0,    3, false}, // 9 heart piece
    { 96,  17, 16, 17, false, false, Effet::Aucun,      0,   0,  316, true},  // 10 sword
    {  0,  51, 16, 17, true,  false, Effet::Aucun,      0,   0,    0, false}, // 11
    {160,   0, 16, 22, false, false, Effet::Epee,       7,   0,  328, true},  // 12 Thornbrand
    { 32,   0, 16, 17, false, false, Effet::Aucun,      0,   0,  945, true},  // 13 small key
    {166,  26, 26, 25, false, false, Effet::Aucun,      0,   0, 1110, true},  // 14 Aethercrown
    {144,  34, 16, 17, false, false, Effet::Aucun,      0,   0,  947, true},  // 15 bow
    { 64,   0, 16, 17, false, false, Effet::Vaisseau,   0,   0,  946, false}, // 16 heart vessel
    {177,  69, 16, 16, false, false, Effet::Gemme,      0,   0,   39, false}, // 17 power gem
    {193,  69, 48, 16, false, false, Effet::Aucun,      0,   0,  340, true},  // 18 planks
    {240,  85, 16, 16, false, false, Effet::Aucun,      0,   0,    0, false}, // 19 shop ware
    { 24,  69, 16, 16, false, false, Effet::Aucun,      0,   0,    0, false}, // 20
    {240,  17, 16, 16, false, false, Effet::Aucun,      0,   0,    0, false}, // 21
    {240,  34, 16, 16, false, false, Effet::Aucun,      0,   0,    0, false}, // 22
    {240,  52, 16, 16, false, false, Effet::Piece,      1,  14,    0, false}, // 23 piece
    {208, 136, 16, 16, false, false, Effet::Piece,      2,  14,    0, false}, // 24
    {224, 136, 16, 16, false, false, Effet::Piece,      3,  14,    0, false}, // 25
    {160, 136, 16, 16, false, false, Effet::Morkan,     1,  14,    0, false}, // 26 Morkan gold
    {176, 136, 16, 16, false, false, Effet::Morkan,     2,  14,    0, false}, // 27
    {192, 136, 16, 16, false, false, Effet::Morkan,     5,  14,    0, false}, // 28
    {192,   0, 16, 16, false, false, Effet::Medaillon,  0,   0,  948, true},  // 29 pendants
    {192,  17, 16, 16, false, false, Effet::Medaillon,  1,   0,  948, true},  // 30
    {192,  34, 16, 16, false, false, Effet::Medaillon,  2,   0,  948, true},  // 31
    {224,  52, 16, 16, false, false, Effet::Objet,     25,   0,  962, true},  // 32 Key of Quenth
    {  0,  32, 16, 16, true,  true,  Effet::Objet,     19,   0,  965, true},  // 33 gemstones
    {  0,  48, 16, 16, true,  true,  Effet::Objet,     20,   0,  967, true},  // 34
    {  0,  16, 16, 16, true,  true,  Effet::Objet,     18,   0,  969, true},  // 35
    {  0,   0, 16, 16, true,  true,  Effet::Objet,     17,   0,  971, true},  // 36
    // clang-format on
};

const Genre* genre(int type) {
    return type >= 1 && type <= Objet::NB_TYPES ? &GENRES[type - 1] : nullptr;
}

// Ground tiles drawn over a pickup.
const int COUVRANTS[] = {26, 30,  31,  32,  33,   34,   35,   36,   37,   38,  39,
                         48, 191, 192, 385, 1213, 1687, 4360, 4399, 4401, 4403};

// Money of era 0 and era 2 in place of the rubies 1 to 3.
const int PIECES[3] = {23, 24, 25};
const int MORKAN[3] = {26, 27, 28};

} // namespace

bool Objet::couvre(int motif) {
    return std::find(std::begin(COUVRANTS), std::end(COUVRANTS), motif) != std::end(COUVRANTS);
}

Objet::Objet(Jeu* j, int i, int k, int t, int n, int p)
    : jeu(j), vie(1), x(i), y(k), type(t), indice(n), vanim(120), anim(0), w(16), h(17), animMax(0),
      persistant(p), ticks(0), image(nullptr) {
    // Only money asks the era: list heads are made before the hero exists.
    if (type >= 1 && type <= 3 && jeu) {
        const int epoque = jeu->getEpoque();
        if (epoque == 0) type = PIECES[type - 1];
        if (epoque == 2) type = MORKAN[type - 1];
    }
    if (type >= 1 && type <= 3) animMax = 2;
    if (type == 11 || (type >= 33 && type <= 36)) animMax = 7;
    if (jeu) {
        const Genre* g = genre(type);
        if (g && g->gemmes)
            image = jeu->getStatut() ? jeu->getStatut()->getImageGemmes() : nullptr;
        else
            image = jeu->getImageObjets();
    }
    ticks = clockTicks();
}

Objet::~Objet() {}

void Objet::son(int n) {
    if (n) jeu->son(n);
}

void Objet::ramasse() {
    const Genre* g = genre(type);
    Joueur* j = jeu->getJoueur();
    vie = 0;
    if (!g || !j) return;
    if (g->texte && g->texteAvant) jeu->trouve(g->texte);
    switch (g->effet) {
    case Effet::Aucun:
        break;
    case Effet::Rubis:
        j->setRubis(j->getRubis() + g->valeur);
        break;
    case Effet::Piece:
        j->setPiece(j->getPiece() + g->valeur);
        break;
    case Effet::Morkan:
        j->setMorkan(j->getMorkan() + g->valeur);
        break;
    case Effet::Vie:
        j->setBoostVie(g->valeur);
        if (j->getVie() >= j->getVieMax()) son(15);
        break;
    case Effet::Fleche:
        j->setFleche(j->getFleche() + g->valeur);
        break;
    case Effet::Bombe:
        j->setBombe(j->getBombe() + g->valeur);
        break;
    case Effet::Magie:
        j->setBoostMagie(j->getMagieMax() / g->valeur);
        if (type == 8) son(j->getMagie() < j->getMagieMax() ? 37 : 13);
        break;
    case Effet::Coeur:
        j->setCoeur(indice);
        break;
    case Effet::Epee:
        j->setCoeur(g->valeur);
        break;
    case Effet::Vaisseau: {
        const int zone = jeu->getZone();
        j->setCoeur(zone <= 56 ? zone - 46 : zone - 47);
        break;
    }
    case Effet::Gemme:
        j->trouveGemme(indice);
        break;
    case Effet::Medaillon:
        j->trouveMedaillon(g->valeur);
        break;
    case Effet::Objet:
        j->trouveObjet(g->valeur, 1);
        break;
    }
    if (type != 8) son(g->son);
    if (g->texte && !g->texteAvant) jeu->trouve(g->texte);
}

void Objet::dessine(SDL_Surface* screen) {
    const Genre* g = genre(type);
    if (!g || vie == 0 || !jeu->getMonde()) return;
    if (couvre(jeu->getMonde()->motifValue(x + 8, y + 8))) return;
    int sx = g->x, sy = g->y;
    if (type == 5 && jeu->getJoueur() && jeu->getJoueur()->hasObjet(0) == 5) {
        sx = 208;
        sy = 17;
    }
    if (g->anime) sx += 16 * anim;
    w = g->w;
    h = g->h;
    blitInside(image, sx, sy, w, h, screen, x - jeu->getPhg(0), y - jeu->getPhg(1));
    if (animMax > 0 && clockTicks() - ticks > static_cast<Uint32>(vanim)) {
        ticks = clockTicks();
        anim++;
        if (anim > animMax) anim = 0;
    }
}
