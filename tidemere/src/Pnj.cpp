/*
 * Moves, scripts and draws the characters that are neither hero nor enemy. Once per frame etape
 * skips a character outside the current map region, runs IA and then draws him. IA runs the script
 * of his kind first, and general movement follows only if nothing holds him. Scripts walk through
 * marcheVers and marche, one pixel per call, and read the hero's flags and story stage to know
 * which part to play. The dice game keeps its progress between frames in tour and attente, which
 * revie sets back to 0.
 */
#include "Pnj.h"

#include "Audio.h"
#include "Clock.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Picture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Frames a scripted walk waits behind the hero before it walks through him.
const int PATIENCE = 60;
// Frames between two dice stopped by the host.
const int PAUSE_DE = 50;

bool parmi(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

} // namespace

Pnj::Pnj(Jeu* j, int type, int i, int k, int msg)
    : jeu(j), id(type), message(msg), disposition(0), immo(false), typeIA(4), attente(0), tour(0),
      bloque(0) {
    // Kind 0 gets no picture, place or box here; isActif and revie both pass over it.
    if (id == 0) return;
    charge();
    x = i;
    y = k;
    // Comes after x and y are set, because it records the current place as the one revie returns
    // to.
    saveEmpl();
    // A default for kinds without a Genre row; init overwrites it for the others, so it has to
    // come first.
    animMax = 1;
    init();
}

Pnj::~Pnj() {}

// Also called when a living character changes kind, so the old sheet is released before the new
// one is loaded.
void Pnj::charge() {
    if (image) freePicture(image);
    image = nullptr;
    // Unknown kinds have no sheet of their own and are never drawn.
    if (!genre(id)) return;
    image =
        loadPicture(("data/images/personnage/personnage" + std::to_string(id) + ".png").c_str());
}

void Pnj::init() {
    const Genre* g = genre(id);
    int bw = 0, bh = 0, by = 0;
    if (g) {
        w = g->w;
        h = g->h;
        animMax = g->animMax;
        immo = g->immo;
        disposition = g->disposition;
        typeIA = g->typeIA;
        // A box width or height of 0 in the row means the full picture size. boitePlusH is added
        // in either case.
        bw = g->boiteW ? g->boiteW : w;
        bh = (g->boiteH ? g->boiteH : h) + g->boitePlusH;
    } else {
        bw = w;
        bh = h;
    }
    const int zone = jeu ? jeu->getZone() : 0;
    if (id == 47 && zone == 1) direction = N;
    if (id == 46 && zone != 154) {
        by = 11;
        bh = 16;
    }
    // The top moves down by 10 and the height shrinks by 10, so the bottom edge of the box stays
    // where it was.
    if (id == 65 && zone == 34) {
        by += 10;
        bh -= 10;
    }
    boite(0, by, bw, bh);
}

// The box is relative to the character's top left corner; marche adds x and y to it.
void Pnj::boite(int bx, int by, int bw, int bh) {
    SDL_Rect* r = zoneBase->getZone();
    r->x = static_cast<Sint16>(bx);
    r->y = static_cast<Sint16>(by);
    // A negative size would wrap in the unsigned field, -4 becoming 65532, so it is cut to 0.
    r->w = static_cast<Uint16>(bw < 0 ? 0 : bw);
    r->h = static_cast<Uint16>(bh < 0 ? 0 : bh);
}

bool Pnj::isActif() {
    if (id == 0 || vie == 0 || !jeu || !jeu->getMonde()) return false;
    Monde* m = jeu->getMonde();
    // Strict overlap with the region's left, top, right and bottom. With a left edge of 320, a
    // character 16 wide at x 304 only touches it and stays inactive.
    return m->regionValue(0) < x + w && x < m->regionValue(2) && m->regionValue(1) < y + h &&
           y < m->regionValue(3);
}

void Pnj::etape(SDL_Surface* screen) {
    if (!isActif()) return;
    Joueur* j = jeu->getJoueur();
    // Kind 76 turns into 77 during play. Only the sheet is reloaded: init does not run again, so
    // box and animation length stay those of 76.
    if (id == 76 && j && j->hasObjet(18) > 4) {
        id = 77;
        charge();
    }
    const bool stop = jeu->getStop();
    if (!stop) IA();
    // A script may just have ended the character by setting vie to 0, and then he must not be
    // drawn again.
    if (vie == 0) return;
    dessine(screen);
    // animMax is the last frame number, not a count: 1 gives the two frames 0 and 1, and 0 means
    // no animation. A stopped game still draws him but holds the frame.
    if (animMax != 0 && clockTicks() > ticks + 240 && !stop) {
        anim++;
        if (anim > animMax) anim = 0;
        ticks = clockTicks();
    }
}

Ennemi* Pnj::premierEnnemi() {
    Ennemi* tete = jeu->getEnnemi();
    return tete ? tete->getSuivant() : nullptr;
}

void Pnj::dessine(SDL_Surface* screen) {
    if (!genre(id) || !image) return;
    // Rows of the sheet are animation frames and columns are facings. Disposition 0 has one column
    // per direction, 2 folds the directions onto two columns by parity, and other values stay in
    // the first column.
    int sx = 0, sy = anim * h, sw = w, sh = h;
    if (disposition == 0) sx = direction * w;
    if (disposition == 2) sx = (direction % 2) * w;
    int dx = x - jeu->getPhg(0), dy = y - jeu->getPhg(1);
    const int zone = jeu->getZone();
    Ennemi* e = premierEnnemi();

    if (id == 58 && animMax > 0) sy += 27;
    if (id == 90) {
        if (direction == N) {
            sx = w;
            // While he faces north, vie serves as a counter that rises by one per drawn frame
            // until it reaches 3.
            if (vie < 3) vie++;
        } else if (direction == W) {
            sx = 2 * w;
        }
    }
    // Cuts the picture to its top 18 rows. sy was computed from the full h, so the frame still
    // starts at the right row.
    if (zone > 15 && jeu->isDehors() && parmi(id, {2, 7, 12, 20, 24, 45})) sh = 18;
    if (id == 46 && immo) sy = 2 * h;
    if (id == 65) {
        // The listed x values are resting places. In zone 34, x 630 shows the walking frames,
        // while x 666 falls back to the third row, as does any zone other than 34 and 155.
        const bool marche34 = zone == 34 && !parmi(x, {592, 614, 644, 666});
        const bool marche155 = zone == 155 && !parmi(x, {1065, 1097, 1121, 1153, 2037, 2069});
        if (!marche34 && !marche155) sy = 2 * h;
    }
    // Each row is held for four steps of anim: 0 to 3 give row 1, 4 to 7 give row 2.
    if (id == 82 && animMax > 0) sy = h * (anim / 4 + 1);
    if (id == 15 && direction == E) {
        Joueur* j = jeu->getJoueur();
        // These coordinates are where the scripts of zones 57 and 60 make him call tire33, so the
        // special picture shows only at the firing spot.
        const bool vise57 = zone == 57 && x == 2600 && y == 313 && j && j->getEnnemi(50) == 0;
        const bool vise60 = zone == 60 && x == 992 && y == 1305 && e && e->getSpecial(2) <= 11;
        if (vise57 || vise60) {
            sx = 64;
            sy = 0;
        }
    }
    if (id == 90 && zone == 60 && x <= 1251 && direction == W && e && e->getSpecial(2) <= 12) {
        sy = 0;
        // The cell follows his x as he runs left, and dx moves the drawing left by a different
        // amount for each cell. At x 1210 the cell at 91 is drawn 15 pixels to the left; x 1169 to
        // 1200 falls to the last branch.
        if (x >= 1233) {
            sx = 60;
            sw = 31;
            dx -= 3;
        } else if (x >= 1201) {
            sx = 91;
            sw = 31;
            dx -= 15;
        } else if (x < 1169) {
            sx = 158;
            sw = 41;
            dx -= 25;
        } else {
            sx = 122;
            sw = 36;
            dx -= 20;
        }
    }
    blitInside(image, sx, sy, sw, sh, screen, dx, dy);
}

void Pnj::IA() {
    // Comes before the immo test, so a script still runs for a character who is held in place.
    scripts();
    if (vie == 0) return;
    // In zone 60 these two move by script alone; general movement would pull them off their path.
    if (jeu->getZone() == 60 && (id == 15 || id == 90)) return;
    if (immo) return;
    if (parle()) return;
    if (typeIA == 5)
        suit();
    else if (typeIA == 4)
        bouge();
}

bool Pnj::barre(int bx, int by, int bw, int bh) {
    return jeu->isArlen(bx, by, bw, bh) || jeu->isEnnemi(bx, by, bw, bh, 0) ||
           jeu->isPnj(bx, by, bw, bh, listId) || !jeu->isNotFull(bx, by, bw, bh);
}

void Pnj::marche(int dx, int dy) {
    const bool fait = dx ? moveX(dx) : moveY(dy);
    if (fait) {
        bloque = 0;
        return;
    }
    const SDL_Rect* b = zoneBase->getZone();
    // Only a step blocked by the hero is counted. A step stopped by something else, with no hero
    // in the way, is simply not made.
    if (!jeu->isArlen(x + b->x + dx, y + b->y + dy, b->w, b->h)) return;
    // Counts calls, not frames: kind 90 calls this four times a frame and gets through after 15.
    // The count stays at its limit until a free step clears it, so he does not wait again halfway
    // through the hero.
    if (++bloque < PATIENCE) return;
    x += dx;
    y += dy;
}

// Takes one pixel on one axis per call, finishing the preferred axis before the other. From (190,
// 1310) to (192, 1312) with yDabord, two calls change y and the next two change x. At the target
// nothing changes, not even the facing.
void Pnj::marcheVers(int tx, int ty, bool yDabord) {
    for (int passe = 0; passe < 2; passe++) {
        const bool surY = (passe == 0) == yDabord;
        if (surY && y != ty) {
            direction = ty < y ? N : S;
            marche(0, ty < y ? -1 : 1);
            return;
        }
        if (!surY && x != tx) {
            direction = tx < x ? W : E;
            marche(tx < x ? -1 : 1, 0);
            return;
        }
    }
}

void Pnj::son(int n) {
    jeu->son(n);
}

void Pnj::tire33() {
    direction = E;
    // The scripts that call this test immo first, so setting it here keeps the shot from being
    // repeated on every frame.
    immo = true;
    son(25);
    jeu->ajouteProjectile(33, E, x + 4, y + 7, 8);
}

void Pnj::scripts() {
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    const int zone = jeu->getZone();
    switch (id) {
    case 15:
        if (zone == 64 && j->hasObjet(11) == 0)
            scriptGuide();
        else if (zone == 64 && j->getEpee() == 2)
            scriptAide();
        else if (zone == 57 && j->getAvancement() == 8 && y == 2745 && x >= 1608 && x < 1640) {
            x++;
            direction = E;
            // Reaching 1640 also leaves the range of this branch, so the hero is released and the
            // text opened just once.
            if (x == 1640) {
                saveEmpl();
                j->setImmo(false);
                jeu->ecrit(1024, true, true, 8, 152, 304, 80);
            }
        } else if (zone == 57 && j->getEnnemi(50) == 0 && y <= 345 && x >= 2568 && !immo) {
            if (x < 2600) {
                x++;
                direction = E;
            } else if (y > 313) {
                y--;
            } else {
                tire33();
            }
        } else if (zone == 60 && !immo) {
            boite(0, 7, w, 16);
            if (x <= 991)
                marcheVers(992, y, false);
            else
                tire33();
        }
        break;
    case 90:
        if (zone == 60 && !immo) {
            boite(3, 11, 16, 16);
            direction = W;
            // Four separate steps of one pixel, so obstacles are tested at each pixel and not only
            // every fourth.
            for (int k = 0; k < 4; k++)
                marche(-1, 0);
            if (x < 1153) {
                immo = true;
                jeu->testEpee(x - 48, y, 16, 16, 12, 1, W);
            }
        }
        break;
    case 65:
        if (zone == 34 && j->getCoffre(15, 1)) {
            // The two ranges part the characters: one at 644 goes right to 666, one at 614 goes
            // left to 592. Both ends lie outside the ranges, so the walk stops there.
            if (x >= 615 && x <= 665) marcheVers(666, y, false);
            if (x >= 593 && x <= 614) marcheVers(592, y, false);
        } else if (zone == 155 && j->getAvancement() == 26) {
            if (x > 1065 && x <= 1097) {
                marcheVers(1065, y, false);
                if (x == 1065) saveEmpl();
            } else if (x >= 1098 && x < 1153) {
                marcheVers(1153, y, false);
                if (x == 1153) saveEmpl();
            }
        } else if (zone == 155 && j->getAvancement() == 28 && x > 2037) {
            marcheVers(2037, y, false);
            if (x == 2037) saveEmpl();
        }
        break;
    case 71: {
        const Direction avant = direction;
        const bool loin = std::abs(x + 8 - j->getX()) > 64 || std::abs(y - j->getY()) > 64;
        direction = loin ? S : N;
        // The projectile belongs to the turn itself: one when the hero comes within 64 pixels on
        // both axes, one when he leaves, none in between.
        if (direction != avant) jeu->ajouteProjectile(8, direction, x + 8, y + 8, 0);
        break;
    }
    case 52:
        if (zone == 140 && j->getCoffre(15, 26)) {
            if (y < 161)
                marcheVers(x, 161, true);
            else if (x < 152)
                marcheVers(152, y, false);
            else if (y < 216)
                marcheVers(x, 216, true);
            else if (y < 232) {
                direction = S;
                // The last stretch changes y directly, without marche, so nothing can block the
                // way out. At 232 he is removed, and revie does not bring him back in zone 140.
                y++;
            } else
                vie = 0;
        }
        break;
    case 46:
        if (!immo) {
            boite(3, zoneBase->getZone()->y, 16, zoneBase->getZone()->h);
            if (y < 448)
                marcheVers(x, 448, true);
            else if (y < 472)
                y++;
            else
                vie = 0;
        }
        break;
    case 58:
        if (zone == 57) scriptMarcheur();
        break;
    case 6:
        if (zone == 58 && j->getCoffre(12, 13)) des();
        break;
    default:
        break;
    }
}

// Kind 15 leads the hero out of the first cave.
void Pnj::scriptGuide() {
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX();
    if (y > 184) {
        y--;
    } else if (j->getAvancement() == 11) {
        jeu->ecrit(320, true, true, 8, 152, 304, 80);
    } else if (hx >= 136 && hx <= 168 && x > 119 && y != 120) {
        // Steps left only while the hero is at x 136 to 168. The guard on y 120 matters: there the
        // next branch walks him right again, and without it this one would keep pulling him back.
        x--;
    } else if (y < 121) {
        if (x <= 151) {
            x++;
            direction = E;
        } else {
            direction = N;
            j->setDirection(N);
            j->setImmo(false);
            jeu->ecrit(321, true, true, 8, 152, 304, 80);
        }
    } else {
        y--;
    }
}

// Kind 15 steps aside once the hero holds the second sword.
void Pnj::scriptAide() {
    if (x < 192) {
        x++;
        direction = E;
    } else if (direction == E) {
        // Turning south marks the end, so the hero is released once and not on every later frame.
        direction = S;
        jeu->getJoueur()->setImmo(false);
    }
}

// Kind 58 walks into place at each stage of the story.
void Pnj::scriptMarcheur() {
    struct Etape {
        int avancement;
        bool vertical; // walks along y at a fixed x, else along x at a fixed y
        int fixe, de, a;
        Direction arrivee;
    };
    static const Etape ETAPES[] = {
        {3, true, 1229, 584, 552, W},
        {4, false, 504, 1109, 1077, S},
        {6, true, 1229, 824, 792, W},
        {7, true, 1549, 2872, 2712, W},
    };
    const int avancement = jeu->getJoueur()->getAvancement();
    for (const Etape& e : ETAPES) {
        if (e.avancement != avancement) continue;
        // Swaps the axes so that one test serves both kinds of walk. Stage 3 keeps x at 1229 and
        // takes y from 584 to 552.
        const int fixe = e.vertical ? x : y, pos = e.vertical ? y : x;
        if (fixe != e.fixe) continue;
        // Every stage has a below de, so the walks go up or left. A character of this kind outside
        // the range is left alone.
        if (pos <= e.de && pos > e.a) {
            animMax = 1;
            if (e.vertical)
                marcheVers(x, e.a, true);
            else
                marcheVers(e.a, y, false);
        } else if (pos == e.a && animMax > 0) {
            direction = e.arrivee;
            // An animMax of 0 marks the walk as finished, so this branch runs once, and it makes
            // dessine use the top row of the sheet.
            animMax = 0;
            anim = 0;
            saveEmpl();
        }
    }
}

namespace {

bool desHote(int x, int) {
    // A die at exactly 144 belongs to neither side; the same holds for 1360 in the second pair.
    return x <= 143;
}
bool desJoueur(int x, int) {
    return x > 144;
}
bool desHote4(int x, int) {
    return x < 1360;
}
bool desJoueur4(int x, int) {
    return x > 1360;
}
bool tous(int, int) {
    return true;
}

bool estDe(Ennemi* e) {
    return e->getEnnId() == 125 && e->getVie() > 0;
}
bool roule(Ennemi* e) {
    return estDe(e) && e->getSpecial(2) == 0;
}
int face(Ennemi* e) {
    // The stored face counts from 0, so a stored 3 is a rolled 4.
    return e->getSpecial(1) + 1;
}

} // namespace

// Every PAUSE_DE frames the first rolling die that the rule picks is
// stopped, while fewer than fin dice are stopped.
void Pnj::desLancer(bool (*choix)(int x, int y), int fin) {
    if (tour >= fin) return;
    if (++attente < PAUSE_DE) return;
    attente = 0;
    for (Ennemi* e = premierEnnemi(); e; e = e->getSuivant())
        if (roule(e) && choix(e->getX(), e->getY())) {
            // One point below full life is what stops the die. Returning right after makes the
            // next one wait another full pause.
            e->setVie(e->getVieMax() - 1);
            tour++;
            return;
        }
}

// The dice game of zone 58; chest flag (12, 13) holds its state.
void Pnj::des() {
    Joueur* j = jeu->getJoueur();
    Monde* m = jeu->getMonde();
    // The corner of the region tells which room the hero is in, and each room has its own step of
    // the game.
    const int gauche = m->regionValue(0), haut = m->regionValue(1);
    auto relance = [this](bool (*choix)(int, int)) {
        for (Ennemi* e = premierEnnemi(); e; e = e->getSuivant())
            if (estDe(e) && choix(e->getX(), e->getY())) e->reactiveDes();
    };
    if (gauche == 0 && haut == 1200) {
        if (tour <= 2) {
            desLancer(desHote, 3);
            if (tour == 3) {
                int somme = 0;
                for (Ennemi* e = premierEnnemi(); e; e = e->getSuivant())
                    if (estDe(e) && !roule(e) && e->getX() <= 143) somme += face(e);
                // Above 11 the flag becomes 3 and tour skips to 4, so the host does not walk on.
                // With 4, 4 and 3 the sum is 11 and the hero's dice are rolled instead.
                if (somme > 11) {
                    tour = 4;
                    j->setCoffre(12, 13, 3);
                } else {
                    relance(desJoueur);
                }
            }
        } else if (tour == 3) {
            marcheVers(192, 1312, true);
        }
    } else if (gauche == 320 && haut == 960) {
        marcheVers(448, 1072, true);
    } else if (gauche == 640 && haut == 0) {
        marcheVers(768, 112, true);
    } else if (gauche == 1280 && haut == 240) {
        if (tour == 0) {
            desLancer(desHote4, 1);
            if (tour == 1) relance(desJoueur4);
        } else {
            marcheVers(1440, 352, true);
        }
    } else if (gauche == 1600 && haut == 960) {
        if (tour <= 3) {
            desLancer(tous, 4);
            if (tour == 4) {
                const int drapeau = j->getCoffre(12, 13);
                bool gagne = false;
                int bas = 6, haut6 = 0;
                for (Ennemi* e = premierEnnemi(); e; e = e->getSuivant()) {
                    // Dice of other rooms are in the same list, so only stopped dice in the
                    // current region count.
                    if (!estDe(e) || roule(e) || !e->isActif()) continue;
                    gagne = gagne || face(e) == drapeau;
                    bas = std::min(bas, face(e));
                    haut6 = std::max(haut6, face(e));
                }
                if (gagne) {
                    j->setCoffre(12, 13, 2);
                } else {
                    // The loss grows with the distance from the number bet on. With a flag of 1
                    // and a lowest face of 4 it is 10 - 40 = -30; otherwise a highest face of 4
                    // gives 40 - 60 = -20.
                    j->setBoostMorkan(drapeau == 1 ? 10 - 10 * bas : 10 * haut6 - 60);
                    j->setCoffre(12, 13, 3);
                }
                j->setImmo(false);
                jeu->ecrit(message, true, true, 8, 152, 304, 80);
            }
        }
    } else if (gauche == 1920 && haut == 1200) {
        if (y > 1312)
            marcheVers(x, 1312, true);
        else
            marcheVers(2000, y, false);
    }
}

void Pnj::revie() {
    const int zone = jeu ? jeu->getZone() : 0;
    Joueur* j = jeu ? jeu->getJoueur() : nullptr;
    for (Pnj* p = this; p; p = p->getSuivant()) {
        p->attente = 0;
        p->tour = 0;
        p->bloque = 0;
        // In these zones the walk ends at its first element, so nobody is moved back or revived.
        if (zone == 20 || zone == 56 || zone == 140) return;
        if (p->id == 0) continue;
        // Past these points of the story the two kinds keep their present place and life.
        if (zone == 154 && j &&
            ((p->id == 46 && j->hasObjet(17) > 5) || (p->id == 90 && j->getCoffre(15, 28))))
            continue;
        p->x = p->xDep;
        p->y = p->yDep;
        p->vie = 1;
    }
}
