#include "Menu.h"

#include "Clock.h"
#include "Jeu.h"
#include "Joueur.h"
#include "MenuGlisse.h"
#include "Picture.h"

// The pause menu's mechanics, the same in every program: opening and closing,
// the slide and the flash, and the pieces cut at the screen's edge. Each
// program's Menu draws its own panels (drawPanneaux) and has the members used
// here (gpJeu, imageBord, imageCoeur, sens, val, anim, lastAnimTime).

void Menu::menuIn() {
    val = 0;
    sens = 1;
    gpJeu->son(1);
}

void Menu::menuOut() {
    sens = 0;
    gpJeu->son(2);
}

void Menu::draw(SDL_Surface* screen) {
    if (!gpJeu->getStop()) gpJeu->setStop(true);
    drawPanneaux(screen);

    const Uint32 now = clockTicks();
    if (now > lastAnimTime + MENU_FLASH_MS) {
        anim = 1 - anim;
        lastAnimTime = now;
    }
    if (sens == 1 && val < MENU_VAL_MAX) val += MENU_PAS;
    if (sens == 0 && val > 0) {
        val -= MENU_PAS;
        if (val <= 0) gpJeu->setStop(false);
    }
}

// Pictures leaving by the left or the top are cut at the screen's edge, and
// dropped once at most a pixel of them would show.
void Menu::pose(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* screen, int x, int y) {
    if (x <= -15 || y <= -15 || !src || w <= 0 || h <= 0) return;
    if (sx < 0 || sy < 0 || sx > src->w - w || sy > src->h - h) return;
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    blitSheet(src, sx, sy, w, h, screen, x, y);
}

void Menu::cadre(SDL_Surface* screen, int x, int y, int w, int h) {
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            const int sx = i == 0 ? 0 : i == w - 1 ? 32 : 16;
            const int sy = j == 0 ? 0 : j == h - 1 ? 32 : 16;
            pose(imageBord, sx, sy, 16, 16, screen, x + 16 * i, y + 16 * j);
        }
}

// The pieces of heart towards the next heart, in the box that comes in from the right.
void Menu::drawCoeur(SDL_Surface* screen) {
    const int q = gpJeu->getJoueur()->nbQuarts() % 4;
    pose(imageCoeur, 16 * q, 0, 16, 16, screen, 272 + MENU_VAL_MAX - val, 192);
}
