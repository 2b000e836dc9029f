/*
 * Loads a zone's map, works out which rectangle of it is the current room, and draws the
 * backdrops, weather and overlays that surround the shared tile loop. A zone change reads the map,
 * then fills it, then finds the room, since outdoors the room is the whole size just read. The
 * room is kept in region as left, top, right and bottom pixels, and the backdrops, the floor label
 * and the labyrinth all read it. The transitions here store their target in the game object and
 * stop the game; they do not load the new zone themselves.
 */
#include "Monde.h"

#include "Audio.h"
#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MondeTables.h"
#include "Picture.h"
#include "Random.h"
#include "TileSheet.h"

#include <fstream>
#include <string>

namespace {

SDL_Surface* surface32(int w, int h) {
    // The alpha mask of 0 means no per-pixel alpha, so a colour key alone decides what is
    // see-through.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

void blitEcran(SDL_Surface* src, SDL_Surface* screen) {
    fastBlit(src, nullptr, screen, 0, 0);
}

void blitPiece(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* screen, int x, int y) {
    SDL_Rect s = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    // SDL takes the size from the source rectangle and ignores these zeros. It also clips, so
    // callers may pass places partly or wholly off the screen.
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(src, &s, screen, &d);
}

// A lightning bolt starts when idle, unless the other one is lit close by.
void allumeEclair(int& pas, int& x, int autrePas, int autreX) {
    if (pas != 0) return;
    const int nx = randomDraw() % 288;
    // Bolts are 32 pixels wide and must not touch: with the other lit at 100, an nx from 68 to 132
    // is refused and this bolt stays idle until a later draw.
    if (autrePas != 0 && !(nx + 32 < autreX || autreX + 32 < nx)) return;
    x = nx;
    pas = 1;
}

} // namespace

Monde::Monde(Jeu* j)
    : largeur(0), hauteur(0), nbAir(0), anim(0), utile(0), jeu(j), transX(0), transY(0),
      transCercle(0), niveau(0), construction(true), ciel1(0), ciel2(0), eclair1(0), eclair2(0),
      eclairX1(0), eclairX2(0), region{0, 0, 0, 0}, cur(new Layers()), posAir{}, tampon{}, image{},
      imageTransit(nullptr), imageNiveau(nullptr), fond{}, imageEclair(nullptr), pluie{},
      imageCiel(nullptr), ticks(0) {
    imageTransit = surface32(320, 240);
    // Pure blue pixels become holes through which the scene shows when drawAirDessus lays this
    // picture over the screen.
    SDL_SetColorKey(imageTransit, SDL_SRCCOLORKEY, SDL_MapRGB(imageTransit->format, 0, 0, 255));
    imageNiveau = loadPicture("data/images/menu/level.png");
    fond[0] = loadPictureOpaque("data/images/motifs/fond.png");
    fond[1] = loadPictureOpaque("data/images/motifs/fond2.png");
    fond[2] = loadPictureOpaque("data/images/motifs/fond3.png");
    imageEclair = loadPicture("data/images/motifs/eclair.png");
    for (int k = 0; k < 3; k++)
        pluie[k] =
            loadPicture(("data/images/motifs/pluie" + std::to_string(k + 1) + ".png").c_str());
    imageCiel = loadPicture("data/images/motifs/ciel.png");

    // Zone set-up reaches the world through the game object.
    jeu->setMonde(this);
    changeZone(jeu->getZone());
    construction = false;
}

Monde::~Monde() {
    // The layers and tile sheets free themselves through unique_ptr; these raw surfaces belong to
    // the world and must be released by hand.
    freePicture(imageTransit);
    freePicture(imageNiveau);
    for (SDL_Surface* s : fond)
        freePicture(s);
    freePicture(imageEclair);
    for (SDL_Surface* s : pluie)
        freePicture(s);
    freePicture(imageCiel);
}

// ---- Map file ----

void Monde::chargeMap(int zone) {
    utile = 0;
    setRegion(0, 0, 0, 0);
    cur->clear();
    // A missing map leaves the cells clear and the last zone's size.
    std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
    if (in) litCarte(in, *cur, largeur, hauteur);
    // Must follow the read, as it changes the cells just loaded.
    corrigeMap(zone);
}

void Monde::changeZone(int zone) {
    chargeMap(zone);
    initMatrice(zone);
    detRegion(zone);
    ticks = clockTicks();
}


int Monde::decalageTrous() {
    return jeu->getZone() == 25 ? 438 : 0;
}

int Monde::etage() {
    return etageSalle(jeu->getZone(), region[0], region[1]);
}

// ---- Rooms ----

void Monde::detRegion(int zone) {
    Joueur* j = jeu->getJoueur();
    setRegion(0, 0, largeur, hauteur);
    if (!jeu->isDehors()) {
        // A hero at (700, 300) is in column 2, row 1, so the room starts as the screen from (640,
        // 240) to (960, 480).
        const int c = j->getX() / 320, r = j->getY() / 240;
        setRegion(c * 320, r * 240, c * 320 + 320, r * 240 + 240);
        // A fixed room of the zone wins over one listed for this screen; with neither, the single
        // screen stands.
        const Salle* s = salleFixe(zone);
        if (!s) s = salleEn(zone, c, r);
        if (s) setRegion(s->gauche(), s->haut(), s->droite(), s->bas());

        for (const EcranMusique& m : ecransMusique())
            if (m.zone == zone && m.colonne * 320 >= region[0] && m.colonne * 320 < region[2] &&
                m.ligne * 240 >= region[1] && m.ligne * 240 < region[3] && jeu->getAudio())
                jeu->getAudio()->stopSpecial();

        // Only the screens the map records: a room may reach past them.
        if (jeu->isDonjon())
            for (int cc = region[0] / 320; cc <= (region[2] - 1) / 320; cc++)
                for (int rr = region[1] / 240; rr <= (region[3] - 1) / 240; rr++)
                    if (cc >= 0 && cc < EXPLORE_COLONNES && rr >= 0 && rr < EXPLORE_LIGNES)
                        j->setExplore(zone - 15, cc, rr);

        // The constructor is still running, so the cell reset and the tests are skipped, and so
        // are the texts below. Outdoors this line is not reached, and a text can open even then.
        if (construction) return;
        jeu->replace();
        jeu->testAnim();
    }
    if (zone == 1 && j->getAvancement() == 0) jeu->ecrit(172);
    if (zone == 29 && j->getTutoriel() == 0 && region[1] == 240) jeu->ecrit(197);
}

// ---- Drawing ----

int Monde::tuileAnimee(int v, int f) {
    return animeSelon(animationsSol(), v, f);
}

int Monde::tuileAirAnimee(int v, int f) {
    return animeSelon(animationsAir(), v, f);
}

int Monde::animeSol(int v, int, int) {
    return tuileAnimee(v, anim);
}

int Monde::animeAir(int u) {
    return tuileAirAnimee(u, anim);
}

bool Monde::drawFond(SDL_Surface* screen) {
    const int zone = jeu->getZone();
    // The first row that fits the zone and room ends the search, so the table's order matters
    // where several rows could fit.
    for (const FondDeZone& f : fondsDeZones()) {
        if (f.zone != zone || region[0] < f.gaucheMin) continue;
        if (f.gauche != kPartoutSalle && (region[0] != f.gauche || region[1] != f.haut)) continue;
        if (f.fond == F_CIEL) {
            const bool clair = jeu->getJoueur()->hasObjet(kObjetCiel) >= kEtatCielClair;
            blitEcran(fond[clair ? 0 : 1], screen);
        } else {
            blitEcran(fond[2], screen);
            drawEclairs(screen);
        }
        drawCiel(screen);
        break;
    }
    return false;
}

void Monde::drawEclairs(SDL_Surface* screen) {
    // No random number is drawn while both bolts are lit. Otherwise each has its own value out of
    // 50, and allumeEclair ignores a bolt already running.
    if (eclair1 == 0 || eclair2 == 0) {
        const int r = randomDraw() % 50;
        if (r == 3) allumeEclair(eclair1, eclairX1, eclair2, eclairX2);
        if (r == 7) allumeEclair(eclair2, eclairX2, eclair1, eclairX1);
    }
    int* pas[2] = {&eclair1, &eclair2};
    const int xs[2] = {eclairX1, eclairX2};
    for (int k = 0; k < 2; k++) {
        int& n = *pas[k];
        if (n == 0) continue;
        // Steps 1 to 12 show three pictures for four draws each: step 5 gives column 1, at x 32.
        // The second bolt uses the row 64 pixels down.
        blitPiece(imageEclair, ((n - 1) / 4) * 32, 64 * k, 32, 64, screen, xs[k], 0);
        // A stopped game still shows the bolt but does not age it; after step 12 it is idle again.
        if (!jeu->getStop()) n = n >= 12 ? 0 : n + 1;
    }
}

void Monde::drawCiel(SDL_Surface* screen) {
    // Both must be idle before either can start, and their values of r differ, so the two never
    // cross the sky together.
    if (ciel1 == 0 && ciel2 == 0) {
        const int r = randomDraw() % 30000;
        if (r >= 8 && r <= 11 && randomDraw() % 3 == 1) ciel1 = 1;
        if (r == 7 && randomDraw() % 5 == 1) ciel2 = 1;
    }
    // The counter runs from 1 to 384 and is drawn 32 pixels to the left, so the picture enters
    // from x -31, just off the screen, and leaves at 352.
    if (ciel1 > 0) blitPiece(imageCiel, ((anim % 4) / 2) * 31, 11, 31, 13, screen, ciel1 - 32, 32);
    if (ciel2 > 0) blitPiece(imageCiel, ((anim % 8) / 2) * 19, 0, 19, 11, screen, ciel2 - 32, 32);
    for (int* c : {&ciel1, &ciel2})
        if (*c > 0 && !jeu->getStop()) *c = *c >= 384 ? 0 : *c + 1;
}

bool Monde::transitionEnCours() {
    return jeu->getTransition();
}

// Zone 25's moving floors come with the terrain queries.
void Monde::pasAnimation() {}

bool Monde::drawAirPropre(SDL_Surface*, int, int, int, int, int, int*) {
    return false;
}

void Monde::drawAirDessus(SDL_Surface* screen, int*) {
    Joueur* j = jeu->getJoueur();
    for (const ZonePluie& p : zonesPluie())
        if (p.zone == jeu->getZone() && !j->getVaelarlen() && j->getAvancement() == p.avancement)
            blitEcran(pluie[anim % 3], screen);
    if (niveau > 0) {
        if (jeu->isDehors()) {
            niveau = 0;
        } else {
            // The countdown waits for the transition and for any stop, so the label keeps its full
            // time on screen afterwards.
            if (!jeu->getTransition() && !jeu->getStop()) niveau--;
            // Each floor up is 16 pixels higher in the picture: floor 0 reads row 32, floor 1 row
            // 16.
            blitPiece(imageNiveau, 0, 32 - 16 * etage(), 32, 16, screen, 288, 0);
        }
    }
    // transitFull starts the circle at exactly 10, so the picture stays hidden until the value has
    // grown past that.
    if (jeu->getTransition() && transCercle > 10) blitEcran(imageTransit, screen);
}

// ---- Transitions ----

bool Monde::salleDetournee(Direction dir) {
    if (jeu->getZone() != kZoneLabyrinthe || region[0] < kLabyrintheGauche ||
        region[0] > kLabyrintheDroite)
        return false;
    const bool lignes = dir == N || dir == S;
    // Names a boundary by the room on its upper or left side, whichever way it is crossed: going
    // south from 240 and north from 480 both give 240.
    const int avant = dir == N   ? region[1] - 240
                      : dir == S ? region[1]
                      : dir == W ? region[0] - 320
                                 : region[0];
    const int autre = lignes ? region[0] : region[1];
    bool retour = false;
    for (const FrontiereLabyrinthe& f : frontieresLabyrinthe()) {
        if ((f.axe == A_LIGNES) != lignes || f.avant != avant) continue;
        bool dans = false;
        for (int k = 0; k < f.nbValeurs; k++)
            dans = dans || f.valeurs[k] == autre;
        // Any one rule sends the hero back. With sauf the list names the rooms that let him pass
        // instead of those that refuse; an empty list has no say. The thresholds are strict, so a
        // room exactly on one passes.
        retour = f.toujours || (f.nbValeurs > 0 && dans != f.sauf) ||
                 (f.sous != kSansSeuil && autre < f.sous) ||
                 (f.dessus != kSansSeuil && autre > f.dessus);
        break;
    }
    if (!retour) return false;
    Joueur* j = jeu->getJoueur();
    jeu->son(5);
    // The target is the same zone, so the lists are kept and the floor label shows again.
    transitFull(kZoneLabyrinthe, j->getXDep(), j->getYDep());
    return true;
}

bool Monde::salleApresDefil() {
    return jeu->isDonjon() || jeu->isGrotte();
}

bool Monde::refuseBord(Direction) {
    return false;
}

void Monde::cibleGardeSaDirection() {}

void Monde::defilPropre(SDL_Surface*, int&, int&) {}

void Monde::transitFull(int zone, int x, int y) {
    jeu->setStop(true);
    jeu->setTransition(true);
    // Staying in the zone keeps its lists and shows the floor label; going to another empties them
    // first.
    if (zone == jeu->getZone())
        niveau = 100;
    else
        jeu->videListes();
    jeu->setNewZone(zone);
    jeu->setNewX(x);
    jeu->setNewY(y);
    transCercle = 10;
}

void Monde::sortieVillage() {
    const int zone = jeu->getZone();
    // If no row covers the zone, the target stays the current zone at (0, 0).
    int cible = zone, x = 0, y = 0;
    for (const SortieDeVillage& s : sortiesDeVillages()) {
        if (zone < s.premiere || zone > s.derniere) continue;
        cible = s.zone;
        x = s.x;
        y = s.y;
        for (const Sortie& o : sorties())
            if (s.porteDe != 0 && o.zone == s.porteDe && o.cible == s.zone) {
                // The arrival point of the matching exit replaces the row's own; without such an
                // exit the row's x and y stand.
                x = o.versX;
                y = o.versY;
                break;
            }
        break;
    }
    Joueur* j = jeu->getJoueur();
    // The departure place moves to the arrival point too, and salleDetournee later sends the hero
    // back to whatever is stored there.
    j->setXDep(x);
    j->setYDep(y);
    j->setDirDep(j->getDirection());
    jeu->son(5);
    clockDelay(1500);
    transitFull(cible, x, y);
}
