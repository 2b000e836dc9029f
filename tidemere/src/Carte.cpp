#include "Carte.h"

#include "Audio.h"
#include "FrameTiles.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Picture.h"

#include <algorithm>
#include <string>

namespace {

const char* const kDossier = "data/images/carte/";

// ---- world map

// What decides the picture of an era; the first row of the era that holds wins.
enum CondMonde {
    M_TOUJOURS,
    M_COFFRE,     // chest flag (15, a): set when b is 0, else equal to b
    M_AVANCEMENT, // progress from a to b
    M_TROC,       // barter good a held
    M_TRESORS,    // items 21, 22 and 23 and bottle 3 held
};
struct ImageMonde {
    int epoque;
    CondMonde cond;
    int a, b;
    const char* fichier;
};
const ImageMonde kImagesMonde[] = {
    {0, M_COFFRE, 2, 0, "monde1-2.png"},       {0, M_TOUJOURS, 0, 0, "monde1-1.png"},
    {1, M_AVANCEMENT, 31, 32, "monde4-1.png"}, {1, M_AVANCEMENT, 33, 34, "monde4-2.png"},
    {1, M_TROC, 12, 0, "monde2-1.png"},        {1, M_COFFRE, 27, 15, "monde2-3.png"},
    {1, M_TOUJOURS, 0, 0, "monde2-2.png"},     {2, M_TRESORS, 0, 0, "monde3-2.png"},
    {2, M_TOUJOURS, 0, 0, "monde3-1.png"},
};

bool tient(const ImageMonde& m, const Joueur* j) {
    switch (m.cond) {
    case M_TOUJOURS:
        return true;
    case M_COFFRE:
        return m.b == 0 ? j->getCoffre(15, m.a) != 0 : j->getCoffre(15, m.a) == m.b;
    case M_AVANCEMENT:
        return j->getAvancement() >= m.a && j->getAvancement() <= m.b;
    case M_TROC:
        return j->getTroc(m.a) != 0;
    case M_TRESORS:
        return j->hasObjet(21) && j->hasObjet(22) && j->hasObjet(23) && j->hasBouteille(3);
    }
    return false;
}

// Outdoor zones z, z + 15 and z + 30 share a row, from zone 1.
const Carte::PlaceDehors kPlacesDehors[15] = {
    {56, 80, 35, 46, 60, 120},  {44, 60, 88, 48, 60, 120},   {55, 80, 133, 73, 90, 96},
    {54, 80, 134, 49, 60, 48},  {37, 60, 189, 72, 90, 48},   {58, 80, 226, 73, 90, 48},
    {93, 140, 186, 36, 45, 12}, {50, 80, 136, 33, 45, 11},   {99, 140, 187, 47, 60, 121},
    {60, 80, 232, 60, 75, 168}, {92, 140, 132, 60, 75, 168}, {101, 140, 30, 60, 75, 168},
    {51, 80, 40, 58, 75, 61},   {40, 60, 93, 59, 75, 61},    {90, 140, 45, 49, 60, 12},
};

// Two dungeon rooms that show the world map, and where the hero stands on it.
struct SalleDehors {
    int zone, gauche, haut;
    int x, y;
};
const SalleDehors kSallesDehors[] = {{46, 5440, 0, 238, 8}, {53, 2880, 1200, 238, 8}};

const SalleDehors* salleDehors(Jeu* jeu) {
    Monde* monde = jeu->getMonde();
    for (const SalleDehors& s : kSallesDehors)
        if (jeu->getZone() == s.zone && monde->regionValue(0) == s.gauche &&
            monde->regionValue(1) == s.haut)
            return &s;
    return nullptr;
}

// The hero mark on "arlen.png": the usual one and the rabbit form, and how far
// up and left of the hero's point each is drawn.
struct Marque {
    int sx, sy, w, h, dx, dy;
};
const Marque kMarqueHeros = {0, 0, 14, 12, 7, 6};
const Marque kMarqueLapin = {14, 0, 16, 15, 8, 9};

// A mark's place worked out from the hero's position, which a slot file may
// set to any int: wide sums, and anything far off the picture stays off it.
int horsCarte(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -1000, 1000));
}

// The mark with its top-left corner at (x, y); the sheet is loaded for each use.
void dessineMarque(SDL_Surface* dst, const Marque& m, int x, int y) {
    SDL_Surface* arlen = loadPicture("data/images/carte/arlen.png");
    blitInside(arlen, m.sx, m.sy, m.w, m.h, dst, x, y);
    freePicture(arlen);
}

// ---- teleport destinations

const struct {
    const char* numero;
    int nx, ny; // the number
    int mx, my; // the mark when selected
} kTeleports[9] = {
    {"1", 156, 15, 152, 16}, {"2", 234, 16, 230, 17},   {"3", 264, 54, 260, 55},
    {"4", 65, 86, 61, 87},   {"5", 59, 145, 55, 146},   {"6", 156, 133, 152, 134},
    {"7", 59, 194, 55, 195}, {"8", 180, 210, 176, 211}, {"9", 264, 185, 260, 186},
};

// ---- dungeons

// What the boss marks ask: the thing is still there while it holds.
enum CondBoss { B_TOUJOURS, B_COEUR };
struct Donjon {
    int zone;
    const char* nom;
    int bas, haut; // floor range
    int etageBoss; // floor of the boss mark beside the floor column
    CondBoss cond; // that mark shows while...
    int coeur;     // ...this heart is not taken
};
const Donjon kDonjons[] = {
    {46, "Temple of Courage", -1, 2, 2, B_COEUR, 0},
    {47, "Temple of Wisdom", -2, 0, -2, B_COEUR, 1},
    {48, "Temple of Power", -2, 0, 0, B_COEUR, 2},
    {49, "Abyss Ruins", -2, 0, -2, B_COEUR, 3},
    {50, "Phantom Pyramid", -1, 2, -1, B_COEUR, 4},
    {51, "Great Pyramid", -1, 2, -1, B_COEUR, 5},
    {52, "Temple of Earth", -1, 2, -1, B_COEUR, 6},
    {53, "Temple of Air", -2, 2, 2, B_COEUR, 7},
    {54, "Temple of Water", -2, 0, -2, B_COEUR, 8},
    {55, "Temple of Fire", -2, 0, -2, B_COEUR, 9},
    {56, "Temple of Goddesses", 0, 1, 1, B_COEUR, 10},
    {57, "Valdoria Castle", -2, 1, 1, B_TOUJOURS, 0},
    {58, "Casino", 0, 0, 0, B_COEUR, 11},
    {59, "Tower of Gem", -1, 2, 2, B_COEUR, 12},
    {60, "Final Destination", -1, 0, 0, B_TOUJOURS, 0},
};

const Donjon* donjon(int zone) {
    for (const Donjon& d : kDonjons)
        if (d.zone == zone) return &d;
    return nullptr;
}

// Dungeon item icons on the objects sheet, by the key record k they show.
const struct { int cle, sx, x; } kIcones[] = {{0, 48, 28}, {1, 96, 48}, {2, 16, 68}};
const int kIconesY = 192;

// A floor plan on the screen in 16-pixel cells (ox, oy), and the offset of its
// cells in the dungeon's grid of visited rooms (gx, gy).
struct Plan {
    int zone, etage;
    int ox, oy;
    int gx, gy;
};
const Plan kPlans[] = {
    {46, -1, 3, 3, 0, 0},  {46, 0, 3, 3, 4, 0},  {46, 1, 3, 3, 8, 0},   {46, 2, 3, 3, 12, 0},
    {47, -2, 2, 2, 12, 0}, {47, -1, 2, 2, 6, 0}, {47, 0, 2, 2, 0, 0},   {48, -2, 1, 2, 14, 0},
    {48, -1, 1, 2, 7, 0},  {48, 0, 1, 2, 0, 0},  {49, -2, 2, 2, 7, 0},  {49, -1, 2, 2, 1, 0},
    {49, 0, 7, 4, 0, 2},   {50, -1, 1, 1, 9, 0}, {50, 0, 2, 2, 4, 1},   {50, 1, 3, 3, 1, 2},
    {50, 2, 4, 4, 0, 3},   {51, -1, 1, 1, 9, 0}, {51, 0, 2, 2, 4, 1},   {51, 1, 3, 3, 1, 2},
    {51, 2, 4, 4, 0, 3},   {52, -1, 1, 1, 9, 0}, {52, 0, 2, 2, 4, 1},   {52, 1, 3, 3, 1, 2},
    {52, 2, 4, 4, 0, 3},   {53, -2, 3, 3, 0, 4}, {53, -1, 3, 3, 4, 4},  {53, 0, 3, 3, 0, 0},
    {53, 1, 3, 3, 4, 0},   {53, 2, 3, 3, 8, 0},  {54, -2, 2, 2, 7, 0},  {54, -1, 2, 2, 1, 0},
    {54, 0, 7, 4, 0, 2},   {55, -2, 1, 2, 0, 0}, {55, -1, 1, 2, 0, 5},  {55, 0, 1, 2, 0, 10},
    {56, 0, 1, 1, 0, 0},   {56, 1, 3, 1, 7, 0},  {57, -2, 1, 4, 0, 15}, {57, -1, 3, 4, 2, 9},
    {57, 0, 1, 1, 0, 0},   {57, 1, 3, 1, 7, 0},  {58, 0, 1, 1, 0, 0},   {59, -1, 3, 3, 0, 0},
    {59, 0, 3, 3, 4, 0},   {59, 1, 3, 3, 8, 0},  {59, 2, 3, 3, 12, 0},  {60, -1, 1, 2, 0, 0},
    {60, 0, 1, 2, 0, 5},
};

const Plan* plan(int zone, int etage) {
    for (const Plan& p : kPlans)
        if (p.zone == zone && p.etage == etage) return &p;
    return nullptr;
}

// Compass marks on "boussole.png".
enum Forme { POINT, BOSS, MINI_BOSS };
const struct { int sx, w; } kFormes[] = {{0, 2}, {2, 8}, {10, 6}};

// What a mark asks of the hero: it shows while the thing is still there.
enum CondMarque {
    TOUJOURS,
    COFFRE,    // chest or event flag a of the dungeon not set
    CLE_BOSS,  // boss key not found
    OBJET,     // item a held below level b
    MEDAILLON, // medallion a not found
    COEUR,     // heart a not taken
    TUNIQUE,   // tunic below level b
    BOUCLIER,  // shield below level b
    EPEE,      // sword below level b
    ENNEMI,    // enemy kind a never beaten
};
struct MarqueBoussole {
    int zone, etage;
    Forme forme;
    int x, y;
    CondMarque cond;
    int a, b;
};
const MarqueBoussole kMarques[] = {
    {46, -1, MINI_BOSS, 181, 133, COFFRE, 22, 0}, {46, -1, POINT, 199, 135, OBJET, 0, 1},
    {46, -1, POINT, 231, 135, COFFRE, 17, 0},     {46, 1, POINT, 199, 103, COFFRE, 18, 0},
    {46, 1, POINT, 215, 103, COFFRE, 21, 0},      {46, 2, BOSS, 180, 116, COEUR, 0, 0},
    {46, 2, POINT, 183, 103, MEDAILLON, 0, 0},    {46, 2, POINT, 199, 103, CLE_BOSS, 0, 0},
    {46, 2, POINT, 199, 119, COFFRE, 19, 0},      {46, 2, POINT, 231, 119, COFFRE, 20, 0},
    {47, -2, MINI_BOSS, 229, 133, COFFRE, 15, 0}, {47, -2, BOSS, 244, 116, COEUR, 1, 0},
    {47, -2, POINT, 247, 103, MEDAILLON, 1, 0},   {47, -2, POINT, 227, 148, OBJET, 8, 1},
    {47, -2, POINT, 206, 126, CLE_BOSS, 0, 0},    {47, -2, POINT, 167, 167, COFFRE, 12, 0},
    {47, -2, POINT, 235, 116, COFFRE, 13, 0},     {47, -2, POINT, 247, 87, COFFRE, 14, 0},
    {47, -2, POINT, 197, 119, COFFRE, 16, 0},     {47, -1, POINT, 199, 103, COFFRE, 10, 0},
    {48, -2, POINT, 151, 103, MEDAILLON, 2, 0},   {48, -1, POINT, 199, 87, CLE_BOSS, 0, 0},
    {48, -1, POINT, 203, 147, COFFRE, 8, 0},      {48, -1, POINT, 219, 131, COFFRE, 10, 0},
    {48, 0, BOSS, 148, 116, COEUR, 2, 0},         {48, 0, MINI_BOSS, 245, 117, COFFRE, 61, 0},
    {48, 0, POINT, 247, 103, OBJET, 5, 1},        {48, 0, POINT, 199, 87, COFFRE, 9, 0},
    {48, 0, POINT, 215, 119, COFFRE, 11, 0},      {48, 0, POINT, 203, 123, COFFRE, 13, 0},
    {49, -2, BOSS, 204, 108, COEUR, 3, 0},        {49, -2, POINT, 207, 87, COFFRE, 29, 0},
    {49, -2, POINT, 215, 151, COFFRE, 4, 0},      {49, -1, MINI_BOSS, 213, 101, COFFRE, 27, 0},
    {49, -1, POINT, 215, 87, OBJET, 7, 1},        {49, -1, POINT, 199, 103, CLE_BOSS, 0, 0},
    {49, -1, POINT, 211, 151, COFFRE, 2, 0},      {49, -1, POINT, 199, 87, COFFRE, 3, 0},
    {50, -1, BOSS, 196, 84, COEUR, 4, 0},         {50, -1, POINT, 199, 71, OBJET, 25, 1},
    {50, -1, POINT, 231, 103, COFFRE, 8, 0},      {50, -1, POINT, 239, 175, COFFRE, 9, 0},
    {50, 0, MINI_BOSS, 229, 117, COFFRE, 38, 0},  {50, 0, POINT, 231, 103, TUNIQUE, 0, 2},
    {50, 0, POINT, 199, 103, CLE_BOSS, 0, 0},     {50, 0, POINT, 215, 119, COFFRE, 7, 0},
    {51, -1, BOSS, 196, 92, COEUR, 5, 0},         {51, -1, POINT, 199, 71, OBJET, 6, 1},
    {51, -1, POINT, 183, 71, COFFRE, 5, 0},       {51, 0, MINI_BOSS, 197, 101, COFFRE, 24, 0},
    {51, 0, POINT, 167, 87, CLE_BOSS, 0, 0},      {51, 0, POINT, 183, 135, COFFRE, 4, 0},
    {52, -1, BOSS, 196, 100, COEUR, 6, 0},        {52, -1, POINT, 199, 87, OBJET, 19, 1},
    {52, -1, POINT, 199, 71, CLE_BOSS, 0, 0},     {52, -1, POINT, 167, 71, COFFRE, 8, 0},
    {52, 0, MINI_BOSS, 197, 117, COFFRE, 22, 0},  {52, 0, POINT, 199, 103, OBJET, 8, 2},
    {52, 0, POINT, 167, 135, COFFRE, 5, 0},       {52, 0, POINT, 231, 105, COFFRE, 6, 0},
    {52, 0, POINT, 213, 133, COFFRE, 7, 0},       {53, -2, POINT, 231, 135, COFFRE, 6, 0},
    {53, 1, MINI_BOSS, 181, 117, COFFRE, 23, 0},  {53, 1, POINT, 179, 99, OBJET, 0, 5},
    {53, 1, POINT, 199, 127, COFFRE, 7, 0},       {53, 1, POINT, 231, 135, COFFRE, 8, 0},
    {53, 2, BOSS, 196, 100, COEUR, 7, 0},         {53, 2, POINT, 215, 103, OBJET, 20, 1},
    {53, 2, POINT, 183, 119, CLE_BOSS, 0, 0},     {54, -2, BOSS, 204, 100, COEUR, 8, 0},
    {54, -2, POINT, 207, 87, OBJET, 18, 1},       {54, -2, POINT, 167, 87, COFFRE, 16, 0},
    {54, -2, POINT, 231, 103, COFFRE, 17, 0},     {54, -2, POINT, 247, 99, COFFRE, 18, 0},
    {54, -1, MINI_BOSS, 197, 85, COFFRE, 23, 0},  {54, -1, POINT, 215, 87, OBJET, 4, 1},
    {54, -1, POINT, 207, 103, CLE_BOSS, 0, 0},    {54, -1, POINT, 167, 87, COFFRE, 10, 0},
    {54, -1, POINT, 183, 103, COFFRE, 11, 0},     {54, -1, POINT, 199, 167, COFFRE, 12, 0},
    {54, -1, POINT, 227, 103, COFFRE, 13, 0},     {54, -1, POINT, 229, 167, COFFRE, 14, 0},
    {54, -1, POINT, 247, 135, COFFRE, 15, 0},     {55, -2, BOSS, 196, 116, COEUR, 9, 0},
    {55, -2, POINT, 183, 87, COFFRE, 1, 0},       {55, -2, POINT, 215, 87, COFFRE, 3, 0},
    {55, -1, POINT, 199, 87, CLE_BOSS, 0, 0},     {55, 0, MINI_BOSS, 197, 85, COFFRE, 16, 0},
    {55, 0, POINT, 215, 87, OBJET, 3, 1},         {55, 0, POINT, 199, 119, OBJET, 17, 1},
    {56, 0, MINI_BOSS, 229, 165, COFFRE, 11, 0},  {56, 0, POINT, 215, 167, BOUCLIER, 0, 3},
    {56, 0, POINT, 199, 71, CLE_BOSS, 0, 0},      {56, 0, POINT, 167, 87, COFFRE, 4, 0},
    {56, 0, POINT, 231, 87, COFFRE, 5, 0},        {56, 1, BOSS, 196, 84, COEUR, 10, 0},
    {56, 1, POINT, 199, 71, EPEE, 0, 5},          {56, 1, POINT, 215, 71, COFFRE, 6, 0},
    {57, -2, POINT, 199, 119, CLE_BOSS, 0, 0},    {57, -1, POINT, 215, 167, TUNIQUE, 0, 3},
    {57, 0, POINT, 183, 167, COFFRE, 2, 0},       {57, 0, POINT, 215, 167, COFFRE, 3, 0},
    {57, 1, BOSS, 196, 84, ENNEMI, 50, 0},        {57, 1, POINT, 215, 71, COFFRE, 1, 0},
    {58, 0, BOSS, 196, 100, COEUR, 11, 0},        {58, 0, POINT, 195, 87, BOUCLIER, 0, 4},
    {58, 0, POINT, 199, 71, CLE_BOSS, 0, 0},      {58, 0, POINT, 167, 135, COFFRE, 1, 0},
    {58, 0, POINT, 183, 71, COFFRE, 2, 0},        {58, 0, POINT, 215, 87, COFFRE, 3, 0},
    {58, 0, POINT, 231, 135, COFFRE, 4, 0},       {58, 0, POINT, 247, 167, COFFRE, 5, 0},
    {59, -1, POINT, 231, 103, COFFRE, 1, 0},      {59, 0, POINT, 231, 135, COFFRE, 2, 0},
    {59, 2, BOSS, 204, 132, COEUR, 12, 0},        {59, 2, POINT, 203, 119, TUNIQUE, 0, 4},
    {59, 2, POINT, 183, 119, CLE_BOSS, 0, 0},     {60, -1, POINT, 199, 87, OBJET, 14, 1},
    {60, 0, BOSS, 196, 84, TOUJOURS, 0, 0},       {60, 0, POINT, 167, 87, CLE_BOSS, 0, 0},
    {60, 0, POINT, 215, 151, COFFRE, 1, 0},
};

bool encoreLa(CondMarque cond, int a, int b, const Joueur* j, int d) {
    switch (cond) {
    case TOUJOURS:
        return true;
    case COFFRE:
        return !j->getCoffre(d, a);
    case CLE_BOSS:
        return !j->getCle(d, 2);
    case OBJET:
        return j->hasObjet(a) < b;
    case MEDAILLON:
        return !j->hasMedaillon(a);
    case COEUR:
        return !j->getCoeur(a);
    case TUNIQUE:
        return j->getTunique() < b;
    case BOUCLIER:
        return j->getBouclier() < b;
    case EPEE:
        return j->getEpee() < b;
    case ENNEMI:
        return !j->getEnnemi(a);
    }
    return false;
}

std::string chemin(const std::string& nom) {
    return kDossier + nom;
}

// "d3e-1.png", or with the prefix "nd" the unexplored look of the same plan.
std::string fichierPlan(const char* prefixe, int zone, int etage) {
    return chemin(prefixe + std::to_string(zone - 45) + "e" + std::to_string(etage) + ".png");
}

} // namespace

const Carte::PlaceDehors* Carte::placeDehors(int zone) {
    if (zone < 1 || zone > 45) return nullptr;
    return &kPlacesDehors[(zone - 1) % 15];
}

Carte::Carte(Jeu* j) : jeu(j), etage(0), image(nullptr) {
    image = SDL_CreateRGBSurface(SDL_HWSURFACE, 320, 240, 32, 0, 0, 0, 0);
    if (!image) {
        image = blankSurface(320, 240);
        if (image) SDL_SetColorKey(image, 0, 0);
    }
}

Carte::~Carte() {
    freePicture(image);
}

void Carte::colle(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
    blitInside(src, sx, sy, w, h, image, x, y);
}

void Carte::collePicture(const char* path, int x, int y) {
    SDL_Surface* s = loadPictureOpaque(path);
    colle(s, 0, 0, s ? s->w : 0, s ? s->h : 0, x, y);
    freePicture(s);
}

int Carte::modeCourant() {
    Keyboard* k = jeu->getKeyboard();
    return k ? k->getMode() : 12;
}

void Carte::init() {
    Joueur* joueur = jeu->getJoueur();
    Monde* monde = jeu->getMonde();
    if (!joueur || !monde) return; // no game running: nothing to show
    if (jeu->isDehors() || salleDehors(jeu)) {
        initMonde();
    } else if (jeu->isDonjon()) {
        etage = monde->etage();
        initDonjon();
    }
}

void Carte::initMonde() {
    Joueur* joueur = jeu->getJoueur();
    const int epoque = jeu->getEpoque();
    for (const ImageMonde& m : kImagesMonde)
        if (m.epoque == epoque && tient(m, joueur)) {
            collePicture(chemin(m.fichier).c_str(), 0, 0);
            break;
        }
    if (modeCourant() == 22) {
        if (Keyboard* k = jeu->getKeyboard()) k->setTelep(0);
        return;
    }
    long long x = 0, y = 0;
    if (const SalleDehors* s = salleDehors(jeu)) {
        x = s->x;
        y = s->y;
    } else if (const PlaceDehors* p = placeDehors(jeu->getZone())) {
        x = static_cast<long long>(joueur->getX() / 16) * p->a / p->b + p->x0;
        y = static_cast<long long>(joueur->getY() / 16) * p->c / p->e + p->y0;
    } else {
        return;
    }
    const Marque& m = joueur->isLapin() ? kMarqueLapin : kMarqueHeros;
    dessineMarque(image, m, horsCarte(x - m.dx), horsCarte(y - m.dy));
}

void Carte::initDonjon() {
    collePicture(chemin("donjon.png").c_str(), 0, 0);
    initName();
    initItems();
    if (jeu->getJoueur()->getCle(jeu->getZone() - 46, 0)) {
        initEtage();
        initCarte();
    }
}

void Carte::initName() {
    if (const Donjon* d = donjon(jeu->getZone())) jeu->affiche(image, d->nom, 128, 25);
}

void Carte::initItems() {
    const Joueur* joueur = jeu->getJoueur();
    const int d = jeu->getZone() - 46;
    for (const auto& i : kIcones)
        if (joueur->getCle(d, i.cle)) colle(jeu->getImageObjets(), i.sx, 0, 16, 16, i.x, kIconesY);
}

void Carte::initEtage() {
    const Donjon* d = donjon(jeu->getZone());
    if (!d) return;
    if (etage > d->haut) etage = d->bas;
    if (etage < d->bas) etage = d->haut;
    SDL_Surface* level = loadPictureOpaque(chemin("level.png").c_str());
    for (int f = d->bas; f <= d->haut; f++)
        colle(level, 0, 32 - 16 * f, 32, 16, 40, 96 - 16 * f);
    freePicture(level);
    SDL_Surface* level2 = loadPictureOpaque(chemin("level2.png").c_str());
    colle(level2, 0, 32 - 16 * etage, 32, 16, 40, 96 - 16 * etage);
    freePicture(level2);
    dessineMarque(image, kMarqueHeros, 25, 98 - 16 * jeu->getMonde()->etage());
}

void Carte::initCarte() {
    const int zone = jeu->getZone(), d = zone - 46;
    const Plan* p = plan(zone, etage);
    if (!p) return;
    const Joueur* joueur = jeu->getJoueur();
    const int px = 128 + 16 * p->ox, py = 48 + 16 * p->oy;
    collePicture(fichierPlan("d", zone, etage).c_str(), px, py);
    SDL_Surface* nd = loadPictureOpaque(fichierPlan("nd", zone, etage).c_str());
    for (int j = 0; nd && j < nd->h / 16; j++)
        for (int i = 0; i < nd->w / 16; i++)
            if (!joueur->getExplore(d, p->gx + i, p->gy + j))
                colle(nd, 16 * i, 16 * j, 16, 16, px + 16 * i, py + 16 * j);
    freePicture(nd);
    if (joueur->getCle(d, 1)) initBoussole();
    if (etage == jeu->getMonde()->etage())
        dessineMarque(image, kMarqueHeros,
                      horsCarte(122 + 16 * (p->ox - p->gx) + joueur->getX() / 20LL),
                      horsCarte(41 + 16 * (p->oy - p->gy) + joueur->getY() / 15LL));
}

void Carte::initBoussole() {
    const int zone = jeu->getZone(), d = zone - 46;
    const Joueur* joueur = jeu->getJoueur();
    SDL_Surface* boussole = loadPicture(chemin("boussole.png").c_str());
    for (const MarqueBoussole& m : kMarques)
        if (m.zone == zone && m.etage == etage && encoreLa(m.cond, m.a, m.b, joueur, d)) {
            const auto& f = kFormes[m.forme];
            colle(boussole, f.sx, 0, f.w, f.w, m.x, m.y);
        }
    if (const Donjon* dj = donjon(zone)) {
        const bool la = dj->cond == B_TOUJOURS || !joueur->getCoeur(dj->coeur);
        const auto& f = kFormes[BOSS];
        if (la) colle(boussole, f.sx, 0, f.w, f.w, 76, 100 - 16 * dj->etageBoss);
    }
    freePicture(boussole);
}

void Carte::moveLevel(Direction dir) {
    Joueur* joueur = jeu->getJoueur();
    if (!joueur || !jeu->getMonde() || !jeu->isDonjon() || !joueur->getCle(jeu->getZone() - 46, 0))
        return;
    const int avant = etage;
    if (dir == N)
        etage++;
    else if (dir == S)
        etage--;
    initDonjon();
    if (etage != avant) jeu->son(3);
}

void Carte::draw(SDL_Surface* screen) {
    if (!screen) return;
    blitInside(image, 0, 0, 320, 240, screen, 0, 0);
    Keyboard* k = jeu->getKeyboard();
    if (!k || k->getMode() != 22) return;
    const int telep = k->getTelep();
    for (int t = 0; t < 9; t++)
        if (t != telep)
            jeu->affiche(screen, kTeleports[t].numero, kTeleports[t].nx, kTeleports[t].ny);
    if (telep >= 0 && telep < 9)
        dessineMarque(screen, kMarqueHeros, kTeleports[telep].mx, kTeleports[telep].my);
}
