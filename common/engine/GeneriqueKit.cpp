#include "Generique.h"

#include "Clock.h"
#include "FrameTiles.h"
#include "Jeu.h"
#include "Picture.h"
#include "Texte.h"

// The front-end screens' kit that every program holds the same: frames,
// backdrop, full-screen pictures, the cursors and level marks over the
// composed picture, the intro's moving background and the dialogue box over
// a screen. Each program's Generique has the members used here (jeu, image,
// imageCadres, imageCurseur, imageNiveau, imageFee, imageFin, imageFond1,
// imageFond2, imageIntro[NB_INTRO], anim, lastAnimTime); its constructor loads them.

void Generique::tuile(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
    blitInside(src, sx, sy, w, h, image, x, y);
}

void Generique::cadre(int x, int y, int w, int h) {
    drawFrame(imageCadres, image, x, y, w, h);
}

void Generique::fond(int finBanniere) {
    drawBackdrop(imageCadres, image, finBanniere);
}

void Generique::affiche(const std::string& s, int x, int y) {
    if (jeu) jeu->affiche(image, s, x, y);
}

void Generique::pleinEcran(const char* chemin) {
    SDL_Surface* s = loadPicture(chemin);
    SDL_Rect d = {0, 0, 0, 0};
    SDL_BlitSurface(s, nullptr, image, &d);
    freePicture(s);
}

void Generique::initLogo() {
    pleinEcran("data/images/logos/logo.png");
}

void Generique::draw(SDL_Surface* screen) {
    SDL_Rect d = {0, 0, 0, 0};
    SDL_BlitSurface(image, nullptr, screen, &d);
}

void Generique::curseur(SDL_Surface* screen, int x, int y) {
    SDL_Rect s = {0, 0, 16, 21};
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(imageCurseur, &s, screen, &d);
}

void Generique::fee(SDL_Surface* screen, int x, int y) {
    SDL_Rect s = {0, 0, 16, 16};
    SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(imageFee, &s, screen, &d);
}

void Generique::dialogue(SDL_Surface* screen) {
    if (jeu && jeu->getTexte()) jeu->getTexte()->draw(screen);
}

void Generique::drawSelection(SDL_Surface* screen, int ligne, int colonne) {
    draw(screen);
    curseur(screen, 26 + 152 * colonne, 53 + 48 * ligne);
}

void Generique::drawRecord(SDL_Surface* screen, int ligne, int colonne) {
    drawSelection(screen, ligne, colonne);
}

void Generique::drawCharger(SDL_Surface* screen, int ligne, int ligneVal) {
    drawSelection(screen, ligne, 0);
    fee(screen, 112, 93 + 20 * ligneVal);
}

void Generique::drawEffacerSave(SDL_Surface* screen, int ligne, int ligneVal) {
    drawSelection(screen, ligne, 0);
    fee(screen, 112, 113 + 20 * ligneVal);
}

void Generique::drawEffacer(SDL_Surface* screen, int ligneVal) {
    drawRecord(screen, 3, 1);
    fee(screen, 112, 113 + 20 * ligneVal);
}

void Generique::drawOption(SDL_Surface* screen, int ligne, int niveauMusique, int niveauSon) {
    draw(screen);
    curseur(screen, 26, 69 + 64 * ligne);
    SDL_Rect s = {0, 0, 8, 16};
    SDL_Rect d = {static_cast<Sint16>(136 + 16 * niveauMusique), 72, 0, 0};
    SDL_BlitSurface(imageNiveau, &s, screen, &d);
    d = {static_cast<Sint16>(136 + 16 * niveauSon), 136, 0, 0};
    SDL_BlitSurface(imageNiveau, &s, screen, &d);
}

void Generique::drawIntro(SDL_Surface* screen, int n) {
    if (clockTicks() > lastAnimTime + 40) {
        lastAnimTime = clockTicks();
        anim = anim >= 31 ? 0 : anim + 1;
    }
    // drawIntro before any initIntro has no pictures yet.
    if (!imageFond1 || !imageFond2) return;
    for (int y = 0; y <= 224; y += 16)
        for (int x = 0; x <= 304; x += 16) {
            int sx = 16 - anim % 16;
            if (x >= 32 && x <= 272 && y >= 160 && y <= 208) sx += 32;
            SDL_Rect s = {static_cast<Sint16>(sx), static_cast<Sint16>(anim % 16), 16, 16};
            SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(imageFond2, &s, screen, &d);
        }
    for (int y = 0; y <= 224; y += 32)
        for (int x = 0; x <= 288; x += 32) {
            int sx = anim;
            if (x >= 32 && x <= 256 && (y == 160 || y == 192)) sx += 64;
            SDL_Rect s = {static_cast<Sint16>(sx), static_cast<Sint16>(anim), 32, 32};
            SDL_Rect d = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
            SDL_BlitSurface(imageFond1, &s, screen, &d);
        }
    if (n < 0) n = 0;
    if (n >= NB_INTRO) n = NB_INTRO - 1;
    SDL_Rect s = {0, 0, 320, 111};
    SDL_Rect d = {0, 17, 0, 0};
    SDL_BlitSurface(imageIntro[n], &s, screen, &d);
    dialogue(screen);
}

void Generique::drawDebut(SDL_Surface* screen) {
    draw(screen);
    dialogue(screen);
}

void Generique::drawFin(SDL_Surface* screen) {
    if (!imageFin) imageFin = loadPicture("data/images/logos/fin.png");
    SDL_Rect d = {0, 0, 0, 0};
    SDL_BlitSurface(imageFin, nullptr, screen, &d);
    dialogue(screen);
}
