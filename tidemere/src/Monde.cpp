/*
 * Keeps the current zone's tile layers, animates them, and paints the backdrops, weather, forest
 * shade and transition pictures around them. changeZone loads the map into cur, sets the zone up
 * and then frees the pictures it does not need; decor reloads a picture on demand. Ground tiles
 * follow anim, while upper tiles follow animDessin, a copy taken in drawFond. transitFull and
 * transitTemps store the destination in Jeu and start a counter. For the era fade, defilPropre
 * advances that counter, and old keeps the previous layers in case the hero must go back.
 */
#include "Monde.h"

#include "MondeDessin.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MondeCorrections.h"
#include "Picture.h"
#include "Pnj.h"
#include "Projectile.h"
#include "TileSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Ground animations: a stored value in [lo, hi] shows value + off[anim % period].
struct AnimTuile {
    // Both bounds are inclusive. Of the eight offsets, the first period entries are used.
    int lo, hi, period;
    int off[8];
};

// An offset may lead to another sheet: 885 shows 885, 4116 and 4117 in turn. With {0, 13, 26, 13},
// tile 2080 shows 2080, 2093, 2106 and 2093.
const AnimTuile ANIM_SOL[] = {
    {1, 1, 4, {127, 0, 128, 0}},
    {425, 452, 3, {1, 2, 0}},
    {457, 466, 3, {1, 2, 0}},
    {540, 540, 3, {1, 2, 0}},
    {543, 543, 3, {1, 2, 0}},
    {1207, 1207, 3, {1, 2, 0}},
    {1210, 1210, 3, {1, 2, 0}},
    {1419, 1434, 3, {1, 2, 0}},
    {1495, 1510, 3, {1, 2, 0}},
    {1867, 1894, 3, {1, 2, 0}},
    {1899, 1905, 3, {1, 2, 0}},
    {4618, 4627, 3, {1, 2, 0}},
    {1145, 1172, 3, {1, 2, 0}},
    {1177, 1186, 3, {1, 2, 0}},
    {1001, 1001, 4, {0, 1, 2, 1}},
    {2077, 2077, 4, {0, 1, 2, 1}},
    {2349, 2364, 4, {0, 1, 2, 1}},
    {2080, 2092, 4, {0, 13, 26, 13}},
    {3278, 3290, 4, {0, 13, 26, 13}},
    {4775, 4787, 4, {0, 13, 26, 13}},
    {5797, 5809, 4, {0, 13, 26, 13}},
    {1943, 1955, 8, {13, 13, 26, 26, 13, 13, 0, 0}},
    {3529, 3541, 8, {13, 13, 26, 26, 13, 13, 0, 0}},
    {3417, 3417, 3, {0, 1, 2}},
    {885, 885, 3, {0, 3231, 3232}},
    {893, 893, 3, {0, 3231, 3232}},
    {895, 895, 3, {0, 3231, 3232}},
    {888, 888, 3, {0, 3230, 3231}},
    {890, 890, 3, {0, 3230, 3231}},
    {892, 892, 3, {0, 3230, 3231}},
    {896, 896, 3, {0, 3232, 3233}},
    {898, 898, 3, {0, 3232, 3233}},
    {899, 899, 3, {0, 4132 - 899, 4133 - 899}},
    {908, 908, 3, {0, 4134 - 908, 4135 - 908}},
    {909, 909, 3, {0, 4136 - 909, 4137 - 909}},
    {1652, 1653, 2, {0, 2}},
    {5230, 5245, 3, {0, 1, 2}},
};

const AnimTuile ANIM_AIR[] = {
    {760, 760, 3, {3, 5, 0}}, {762, 762, 3, {2, 4, 0}},   {2000, 2005, 2, {0, 10}},
    {2007, 2008, 2, {0, 9}},  {1495, 1518, 3, {1, 2, 0}},
};

// The first matching row wins and a value in no row comes back unchanged. s must not be negative,
// since it indexes off through the modulo: 425 at step 4 uses off[1] and gives 427.
int anime(const AnimTuile* table, int n, int v, int s) {
    for (int k = 0; k < n; k++) {
        const AnimTuile& a = table[k];
        if (v >= a.lo && v <= a.hi) return v + a.off[s % a.period];
    }
    return v;
}

// Edge tile of an opened pit by its floor sides (up 1, down 2, left 4, right
// 8); 0 picks by the corners, -1 keeps the ground.
struct Station {
    int x, y;
};
// Pixel positions of the boat's top left corner. They are multiples of 16, so barque can divide
// them into exact tile and quarter-tile indices.
const Station STATIONS_BARQUE[6] = {{1888, 768}, {1680, 464}, {1216, 864},
                                    {800, 576},  {512, 912},  {208, 288}};

// The alpha mask is 0, so these surfaces have no per-pixel alpha; see-through effects rely on the
// colour key or on SDL_SetAlpha for the whole surface. The caller owns the result.
SDL_Surface* surface32(int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

void blitEcran(SDL_Surface* src, SDL_Surface* screen) {
    fastBlit(src, nullptr, screen, 0, 0);
}

// Pictures of a few zones, loaded when first drawn.
struct Decor {
    const char* fichier;
    // Chooses the loader in decor(): loadPicture when true, loadPictureOpaque when false.
    bool cle;
};
// The order must match the decor indices. The rain, snow and forest pictures are reached as a base
// plus 0 to 2, so each trio must stay together.
const Decor DECORS[Monde::NB_DECORS] = {
    {"data/images/motifs/fond.png", false},       {"data/images/motifs/fond2.png", false},
    {"data/images/motifs/pluie1.png", true},      {"data/images/motifs/pluie2.png", true},
    {"data/images/motifs/pluie3.png", true},      {"data/images/motifs/neige1.png", true},
    {"data/images/motifs/neige2.png", true},      {"data/images/motifs/neige3.png", true},
    {"data/images/motifs/foret.png", false},      {"data/images/motifs/foret2.png", false},
    {"data/images/motifs/foret3.png", false},     {"data/images/motifs/jurassic.png", false},
    {"data/images/motifs/apocalypse.png", false}, {"data/images/motifs/deesses.png", false},
};

// Forest picture of a shaded zone, or -1.
int foretDeZone(int zone) {
    // The result is an offset from FORET, not a decor index, and does not follow zone order: zone
    // 6 gives 2, zone 21 gives 0.
    switch (zone) {
    case 6:
        return 2;
    case 21:
        return 0;
    case 36:
        return 1;
    default:
        return -1;
    }
}

} // namespace

Monde::Monde(Jeu* j)
    : largeur(0), hauteur(0), nbAir(0), anim(0), animDessin(0), utile(0), jeu(j), transX(0),
      transY(0), transCercle(0), transTemps(0), etageCompteur(0), construction(true), filtreX(0),
      filtreY(0), derive(0), region{0, 0, 0, 0}, cur(new Layers()),
      old(new Layers()), posAir{}, tampon{}, image{}, imageTransit(nullptr), imageNiveau(nullptr),
      imageTemps(nullptr), decors{}, alphaForet{128, 128, 128}, imageBleu(nullptr), ticks(0) {
    imageTransit = surface32(320, 240);
    // Blue is the colour key, so the blue parts of the transition picture let the scene show
    // through.
    SDL_SetColorKey(imageTransit, SDL_SRCCOLORKEY, SDL_MapRGB(imageTransit->format, 0, 0, 255));
    imageNiveau = loadPicture("data/images/menu/level.png");
    imageBleu = surface32(320, 240);
    SDL_FillRect(imageBleu, nullptr, SDL_MapRGB(imageBleu->format, 0, 0, 255));
    // Half opacity turns the plain blue picture into a tint for drawAirDessus.
    SDL_SetAlpha(imageBleu, SDL_SRCALPHA, 128);

    // Zone set-up reaches the world through the game object.
    jeu->setMonde(this);
    // The first zone is loaded last, once the surfaces exist and Jeu can reach this object.
    // construction stays true until it is done.
    changeZone(jeu->getZone());
    construction = false;
}

Monde::~Monde() {
    freePicture(imageTransit);
    freePicture(imageNiveau);
    // transitTemps sets this pointer to null until the next snapshot, hence the test.
    if (imageTemps) freePicture(imageTemps);
    lacheDecors(-1);
    freePicture(imageBleu);
}

// Loads the picture on first use and keeps it. Monde retains ownership, and lacheDecors may free
// it at the next zone change, so callers should not hold on to the pointer.
SDL_Surface* Monde::decor(int d) {
    if (!decors[d]) {
        const Decor& f = DECORS[d];
        decors[d] = f.cle ? loadPicture(f.fichier) : loadPictureOpaque(f.fichier);
        // A forest keeps the see-through it was last given, as if never let go.
        if (d >= FORET && d < FORET + 3)
            SDL_SetAlpha(decors[d], SDL_SRCALPHA, alphaForet[d - FORET]);
    }
    return decors[d];
}

// Frees the tile sheets the current map cannot show. It first collects the distinct tile values,
// then marks the sheets reached by their animations, so each value is worked through once however
// often it occurs.
void Monde::lacheFeuilles() {
    std::vector<bool> sol(7000), air(7000);
    // The map size is in pixels; the loops count 16-pixel cells and stop at CELLS even for a
    // larger map.
    const int cap = CELLS, w = std::min(largeur / 16, cap), h = std::min(hauteur / 16, cap);
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++) {
            const int v = cur->motif.get(i, j), u = cur->air.get(i, j);
            if (v >= 0 && v < 7000) sol[v] = true;
            // In the upper layer 0 marks no tile, whereas ground value 0 counts as one.
            if (u > 0 && u < 7000) air[u] = true;
        }
    // Every step of an animation may show a tile of another sheet.
    bool montre[7] = {};
    auto marque = [&montre](int v) {
        // A sheet holds 1000 values, so 4116 belongs to sheet 4. The range test keeps the index
        // within the seven sheets.
        if (v >= 0 && v < 7000) montre[v / 1000] = true;
    };
    for (int v = 0; v < 7000; v++)
        for (int s = 0; s < 8; s++) {
            if (sol[v]) marque(anime(ANIM_SOL, sizeof(ANIM_SOL) / sizeof(ANIM_SOL[0]), v, s));
            if (air[v]) marque(anime(ANIM_AIR, sizeof(ANIM_AIR) / sizeof(ANIM_AIR[0]), v, s));
        }
    if (sol[4673]) marque(4675);
    for (int k = 0; k < 7; k++)
        if (!montre[k]) image[k].reset();
}

// The value is stored before decor() is called, so a forest picture loaded at this moment already
// receives the new opacity. f runs from 0 to 2.
void Monde::setAlphaForet(int f, Uint8 a) {
    alphaForet[f] = a;
    SDL_SetAlpha(decor(FORET + f), SDL_SRCALPHA, a);
}

// garde is the one index to keep; -1 matches none and frees them all. The pointer goes back to
// null so that decor() knows to load again.
void Monde::lacheDecors(int garde) {
    for (int d = 0; d < NB_DECORS; d++)
        if (d != garde && decors[d]) {
            freePicture(decors[d]);
            decors[d] = nullptr;
        }
}

void Monde::barque(int station, bool visible) {
    // A station outside 1 to 5 becomes 0, which keeps the index inside the six entries.
    if (station < 1 || station > 5) station = 0;
    int x = STATIONS_BARQUE[station].x, y = STATIONS_BARQUE[station].y;
    if (!visible) {
        // k walks the 2 by 2 block: k = 3 is the tile 16 pixels right and 16 down.
        for (int k = 0; k < 4; k++)
            setValeur(x + 16 * (k % 2), y + 16 * (k / 2), 28, 0, 12, -1);
        return;
    }
    setValeur(x, y, 1650, 0);
    setValeur(x + 16, y, 1651, 0);
    setValeur(x, y + 16, 1652, 0);
    setValeur(x + 16, y + 16, 1653, 0);
    // These upper-layer tiles go over the lower half of the boat, one row below its top corner.
    setAir(x / 16, y / 16 + 1, 1656);
    setAir(x / 16 + 1, y / 16 + 1, 1657);
    // Walls are set in 8-pixel cells, so the boat covers 4 by 4 of them. The left, right and
    // bottom sides get 2 and the top stays as it was. Station 5 gives qx 26 and qy 36: columns 26
    // and 29 over rows 36 to 39, plus row 39.
    int qx = x / 8, qy = y / 8;
    for (int k = 0; k < 4; k++) {
        setMurs(qx, qy + k, 2);
        setMurs(qx + 3, qy + k, 2);
        setMurs(qx + k, qy + 3, 2);
    }
}

// ---- Map file ----

void Monde::chargeMap(int zone) {
    utile = 0;
    setRegion(0, 0, 0, 0);
    // Clearing comes before the file is opened, so a missing map leaves empty layers and not those
    // of the previous zone.
    cur->clear();
    const std::string path = "data/map/carte" + std::to_string(zone) + ".map";
    std::ifstream in(path);
    if (!in) { // a missing map is not corrected
        std::fprintf(stderr, "missing map: %s\n", path.c_str());
        return;
    }
    litCarte(in, *cur, largeur, hauteur);
    corrigeMap(zone);
}

void Monde::changeZone(int zone) {
    // The forest may have come in with the scroll into the zone.
    const int f = foretDeZone(zone);
    // Keeps the new zone's forest picture if it has one and frees the other decors; a picture
    // already loaded during the scroll is thus not read twice.
    lacheDecors(f >= 0 ? FORET + f : -1);
    chargeMap(zone);
    initMatrice(zone);
    // Must follow chargeMap, because it decides from the tiles now in cur.
    lacheFeuilles();
    detRegion(zone);
    // Restarts the time base so that the loading time does not count towards the animation.
    ticks = clockTicks();
}


// ---- Drawing ----

int Monde::animeSol(int v, int i, int j) {
    const int s = anim;
    // Tile 1000 uses its cell's contenu as a countdown: each call takes one off until 0, except
    // while the game is stopped. The tile itself does not change, and the cell test guards
    // positions outside the map.
    if (v == 1000) {
        if (Couches::dansCellules(i, j) && cur->contenu.get(i, j) >= 1 && !jeu->getStop())
            cur->contenu.set(i, j, cur->contenu.get(i, j) - 1);
        return v;
    }
    // This tile follows the hero's charge instead of anim: a charge of 17 gives 17 / 8 = 2 and
    // shows 4675.
    if (v == 4673) return v + (jeu->getJoueur()->getChargeCafe() / 8) % 3;
    return anime(ANIM_SOL, sizeof(ANIM_SOL) / sizeof(ANIM_SOL[0]), v, s);
}

// Undoes anime: from a displayed tile it finds the stored one by taking off each offset and
// testing the range. 2106 fails with 13, as 2093 is out of range, then gives 2080 with 26. Zero
// offsets are skipped because they leave the value as stored.
int Monde::tuileDeBase(int v) {
    for (const AnimTuile& a : ANIM_SOL)
        for (int s = 0; s < a.period; s++) {
            const int b = v - a.off[s];
            if (a.off[s] != 0 && b >= a.lo && b <= a.hi) return b;
        }
    return v;
}

int Monde::animeAir(int u) {
    return anime(ANIM_AIR, sizeof(ANIM_AIR) / sizeof(ANIM_AIR[0]), u, animDessin);
}

bool Monde::drawFond(SDL_Surface* screen) {
    const int zone = jeu->getZone();
    // The early returns give true after a full-screen picture and leave animDessin alone; the
    // other zones return false, even those with a backdrop.
    if (zone <= 0) {
        blitEcran(decor(zone == -1 ? JURASSIC : APOCALYPSE), screen);
        return true;
    }
    if (zone == 56 && region[0] == 2560 && region[1] == 960) {
        blitEcran(decor(DEESSES), screen);
        return true;
    }
    if (zone == 15 || zone == 30 || zone == 46 || zone == 53) blitEcran(decor(FOND2), screen);
    if (zone == 45) blitEcran(decor(FOND), screen);
    // The upper layer animates with the frame the ground was drawn with.
    animDessin = anim;
    return false;
}

// Both kinds must be tested: transitTemps starts the era fade through transTemps without setting
// Jeu's transition flag.
bool Monde::transitionEnCours() {
    return jeu->getTransition() || transTemps > 0;
}

void Monde::pasAnimation() {
    if (jeu->getZone() == 52) jeu->testTapis();
}

// Handles tile 4671 alone and returns true once it has drawn it; other tiles are left to the
// caller.
bool Monde::drawAirPropre(SDL_Surface* screen, int u, int x, int y, int i, int j, int* phg) {
    if (u != 4671) return false;
    // A tile at the left or top edge may be partly scrolled off. With phg[0] at 37, ox is 5, so
    // the blit skips 5 source columns and draws 11.
    int ox = x == 0 ? modSol(phg[0], 16) : 0, oy = y == 0 ? modSol(phg[1], 16) : 0;
    feuille(4).blit((anim < 11 ? 496 : 464) + ox, 256 + oy, 16 - ox, 16 - oy, screen, x, y);
    // Last step of the sequence begun by animCafe. The cell becomes 4672, so this branch is not
    // taken for it again, and the hero can move once more.
    if (anim == 23) {
        cur->air.set(i, j, 4672);
        if (Pnj* p = jeu->getPnj() ? jeu->getPnj()->getSuivant() : nullptr) p->setAnimmax(7);
        jeu->getJoueur()->setImmo(false);
    }
    return true;
}

// Each effect covers the ones before it: weather, forest, blue tint, floor label, then the
// transition pictures over the rest of the scene.
void Monde::drawAirDessus(SDL_Surface* screen, int* phg) {
    const int zone = jeu->getZone();
    Joueur* joueur = jeu->getJoueur();
    if ((zone == 3 || zone == 9) && joueur->getAvancement() <= 37)
        blitEcran(decor(NEIGE + anim % 3), screen);
    if (zone == 40) blitEcran(decor(PLUIE + anim % 3), screen);
    drawForet(screen, phg);
    if (jeu->isDehors() && joueur->getAvancement() >= 31 && joueur->getAvancement() <= 34 &&
        jeu->getEpoque() == 1)
        blitEcran(imageBleu, screen);
    drawEtage(screen);
    // transitFull starts the counter at 10, so the picture stays hidden until the counter has
    // moved on.
    if (jeu->getTransition() && transCercle > 10) blitEcran(imageTransit, screen);
    if (transTemps > 0 && imageTemps) blitEcran(imageTemps, screen);
    pan55();
}

void Monde::drawForet(SDL_Surface* screen, int* phg) {
    const int zone = jeu->getZone();
    const int t = transX != 0 ? transX : transY;
    // Scales the scroll distance to an opacity: 164 gives 64 and 328 gives 128.
    const int q = (t < 0 ? -t : t) * 128 / 328;
    int f = foretDeZone(zone);
    int fx, fy;
    if (f >= 0) {
        if (zone == 36) {
            // The drift of zone 36 grows by half a pixel a call and wraps at 256, the same period
            // as the picture offset below.
            derive += 0.5;
            if (derive >= 256) derive -= 256;
        }
        // During a scroll the picture holds the offset saved by the last still frame, and its
        // opacity follows q.
        if (t != 0) {
            setAlphaForet(f, static_cast<Uint8>(q - 1));
            fx = filtreX;
            fy = filtreY;
        } else {
            // Zone 36 moves with the view plus the drift; the other forests move at half speed, so
            // a view at 300 gives 150.
            fx = zone == 36 ? static_cast<int>(derive + phg[0]) : phg[0] / 2;
            fy = zone == 36 ? static_cast<int>(derive + phg[1]) : phg[1] / 2;
            // Offsets stay within 0 to 255, so the source rectangle ends at column 575 and row 495
            // at most.
            fx = modSol(fx, 256);
            fy = modSol(fy, 256);
            filtreX = fx;
            filtreY = fy;
        }
    } else {
        // The current zone has no forest, but the one being entered may. Its shade then comes in
        // during the scroll, with opacity running opposite to q.
        int nz = jeu->getNewZone();
        f = foretDeZone(nz);
        if (t == 0 || f < 0) return;
        setAlphaForet(f, static_cast<Uint8>(128 - q));
        // Works out where the view will stand from the arrival point, not below 0, so the pattern
        // is placed for the new zone.
        fx = std::max(0, jeu->getNewX() + jeu->getVueHorz() - 152);
        fy = std::max(0, jeu->getNewY() + jeu->getVueVert() - 104);
        if (nz == 36) {
            fx += static_cast<int>(derive);
            fy += static_cast<int>(derive);
        } else {
            fx /= 2;
            fy /= 2;
        }
        fx = modSol(fx, 256);
        fy = modSol(fy, 256);
    }
    SDL_Rect src = {static_cast<Sint16>(fx), static_cast<Sint16>(fy), 320, 240};
    fastBlit(decor(FORET + f), &src, screen, 0, 0);
}

// Shows the floor label while etageCompteur lasts; transitFull sets it to 100 for a move within
// the same zone. Going outdoors or entering either of the two rooms below cancels it.
void Monde::drawEtage(SDL_Surface* screen) {
    if (etageCompteur <= 0) return;
    if (jeu->isDehors()) {
        etageCompteur = 0;
        return;
    }
    const int zone = jeu->getZone();
    if ((zone == 46 && region[0] == 5440) ||
        (zone == 53 && region[0] == 2880 && region[1] == 1200)) {
        etageCompteur = 0;
        return;
    }
    // The count pauses during a transition or a stop, but the label is still drawn.
    if (!jeu->getTransition() && !jeu->getStop()) etageCompteur--;
    // Higher floors lie further up the picture: floor 0 starts at y 32, floor 2 at 0 and floor -1
    // at 48.
    SDL_Rect src = {0, static_cast<Sint16>(32 - 16 * etage()), 32, 16};
    SDL_Rect dst = {288, 0, 0, 0};
    SDL_BlitSurface(imageNiveau, &src, screen, &dst);
}

// Slides the view 2 pixels a call towards 960, 480 while the game is stopped in one room of zone
// 55. When cy reaches 480, the region becomes the next room and the game resumes, which also ends
// the slide, since the tests above then fail.
void Monde::pan55() {
    Joueur* j = jeu->getJoueur();
    if (jeu->getZone() != 55 || !jeu->getStop() || jeu->getMenu() || region[0] != 640 ||
        region[1] != 240)
        return;
    if (!(j->getX() > 960 && j->getX() < 1280 && j->getY() > 480 && j->getY() <= 719) ||
        j->getCoeur(9) != 0)
        return;
    int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    if (cx < 960) jeu->setVueHorz(jeu->getVueHorz() + 2);
    if (cx > 960) jeu->setVueHorz(jeu->getVueHorz() - 2);
    if (cy > 480) jeu->setVueVert(jeu->getVueVert() - 2);
    if (cy == 480) {
        setRegion(960, 480, 1280, 720);
        jeu->setStop(false);
    }
}

// ---- Transitions ----

void Monde::copyScreen(SDL_Surface* screen) {
    // The previous snapshot is released first, because this one replaces the only pointer to it.
    if (imageTemps) freePicture(imageTemps);
    imageTemps = surface32(640, 480);
    SDL_Rect dst = {0, 0, 0, 0};
    SDL_BlitSurface(screen, nullptr, imageTemps, &dst);
}

// Every room boundary of tidemere leads on.
bool Monde::salleDetournee(Direction) {
    return false;
}

// Every zone draws its pits from the same tiles.
int Monde::decalageTrous() {
    return 0;
}

bool Monde::salleApresDefil() {
    return !jeu->isDehors();
}

// A hero in a cart or a boat turns back at the edge of the map.

bool Monde::refuseBord(Direction dir) {
    Joueur* j = jeu->getJoueur();
    // In these two states the hero is pushed back 4 pixels and turned round, text 254 is shown,
    // and true reports the crossing as refused.
    if (j->getTypeAnim() == 26 || j->getTypeAnim() == 27) {
        switch (dir) {
        case N:
            j->moveY(4);
            j->setDirection(S);
            break;
        case S:
            j->moveY(-4);
            j->setDirection(N);
            break;
        case W:
            j->moveX(4);
            j->setDirection(E);
            break;
        case E:
            j->moveX(-4);
            j->setDirection(W);
            break;
        }
        jeu->ecrit(254);
        return true;
    }
    return false;
}

void Monde::cibleGardeSaDirection() {
    jeu->setNewDir(-1);
}

// The era fade: the old zone's picture fades out over the new one.
void Monde::defilPropre(SDL_Surface* screen, int& cx, int& cy) {
    Joueur* j = jeu->getJoueur();
    if (transTemps > 0) {
        // transitTemps left no picture, which marks the first call. The snapshot must be taken
        // before finZone, while the screen still shows the old zone.
        if (!imageTemps) {
            copyScreen(screen);
            jeu->finZone();
        }
        // The counter starts at 10 and gains 5 a call: opacity is 240 at first and 0 at 255. The
        // next call reaches 260 and ends the fade.
        transTemps += 5;
        SDL_SetAlpha(imageTemps, SDL_SRCALPHA, static_cast<Uint8>((255 - transTemps) & 0xff));
        if (transTemps > 255) {
            jeu->testAnim();
            // An open text keeps the game stopped after the fade.
            if (!jeu->getText()) jeu->setStop(false);
            transTemps = 0;
            jeu->testFin();
            SDL_Rect* b = j->getZoneBase()->getZone();
            int bx = j->getX() + b->x, by = j->getY() + b->y;
            // The arrival holds only in a positive zone, with the hero's box clear of water and
            // characters and accepted by verifZoneJoueur.
            bool arrive = jeu->getZone() > 0 && !jeu->isWater(bx, by, b->w, b->h) &&
                          !jeu->isPnj(bx, by, b->w, b->h, 0) &&
                          jeu->verifZoneJoueur(bx, by, b->w, b->h, 2);
            if (!arrive) {
                // The old map comes back and a second fade starts from a snapshot of the refused
                // place. As imageTemps is set again, finZone is not called for this return.
                transitTempsRetour();
                copyScreen(screen);
            }
        }
        cx = jeu->getPhg(0);
        cy = jeu->getPhg(1);
    }
}

void Monde::transitFull(int zone, int x, int y, int dir) {
    jeu->setStop(true);
    jeu->setTransition(true);
    // Within one zone the lists are kept and the floor label is started; for another zone the
    // lists are emptied.
    if (zone == jeu->getZone())
        etageCompteur = 100;
    else
        jeu->videListes();
    jeu->setNewZone(zone);
    jeu->setNewX(x);
    jeu->setNewY(y);
    jeu->setNewDir(dir);
    transCercle = 10;
}

void Monde::transitTemps(int zone, int x, int y, int dir) {
    jeu->setStop(true);
    if (imageTemps) freePicture(imageTemps);
    // The null pointer tells defilPropre to take the snapshot and change zone on its next call.
    imageTemps = nullptr;
    // Saved before the move so that transitTempsRetour can bring the hero back if he cannot stand
    // at the arrival point.
    saveOldMap();
    jeu->setNewZone(zone);
    jeu->setNewX(x);
    jeu->setNewY(y);
    jeu->setNewDir(dir);
    transTemps = 10;
}

void Monde::transitTempsRetour() {
    jeu->setStop(true);
    restoreOldMap();
    transTemps = 10;
}

void Monde::saveOldMap() {
    *old = *cur;
    jeu->saveOldMap();
}

// Counterpart of saveOldMap, which must have run before. It restores the layers, then Jeu's own
// saved state, then the hero's place.
void Monde::restoreOldMap() {
    *cur = *old;
    jeu->restoreOldMap();
    jeu->getJoueur()->restoreOldEmpl();
}

void Monde::wagon(int station, bool visible) {
    if (visible) {
        // Default position, used for any station other than 1 or 2.
        int x = 464, y = 358;
        if (station == 1) {
            x = 792;
            y = 342;
        } else if (station == 2) {
            x = 480;
            y = 70;
        }
        jeu->ajouteProjectile(42, N, x, y, 0);
        return;
    }
    for (Projectile* p = jeu->getProjectile() ? jeu->getProjectile()->getSuivant() : nullptr; p;
         p = p->getSuivant())
        if (p->getId() == 42) p->setVie(0);
}

// Starts the 4671 sequence in cell 13, 5 and holds the hero still; drawAirPropre releases him at
// step 23. anim and the clock restart together so that the sequence runs from step 0.
void Monde::animCafe() {
    Joueur* j = jeu->getJoueur();
    j->boostCafe();
    j->setImmo(true);
    setAir(13, 5, 4671);
    ticks = clockTicks();
    anim = 0;
}
