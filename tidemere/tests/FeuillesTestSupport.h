#ifndef FEUILLES_TEST_SUPPORT_H
#define FEUILLES_TEST_SUPPORT_H

// Picture sheets whose every pixel tells where it was taken from, for the
// status bar and pause menu tests: red is the source x, green the source y,
// blue the sheet.

#include "TempDataDir.h"
#include "TestSurface.h"

#include <SDL.h>
#include <string>

enum Marque : uint8_t {
    STATUT = 101,
    CHIFFRES = 102,
    INVENTAIRE = 103,
    TROC = 104,
    GEMMES = 105,
    BORD = 106,
    COEUR = 107,
    EQUIPEMENT = 108, // statut/objets.png
    OBJETS = 109,     // objet/objets.png
    POLICE = 110,
};

inline void ecritFeuilleCodee(const TempDataDir& dir, const std::string& chemin, int w, int h,
                              uint8_t marque) {
    SurfacePtr s = makeScreen(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, x, y, marque));
        }
    dir.write(chemin, std::string());
    SDL_SaveBMP(s.get(), (dir.path() + "/" + chemin).c_str()); // the loader reads it by content
}

// Every sheet of the status bar and the pause menu, with the dialogue font.
inline void ecritFeuillesCodees(const TempDataDir& dir) {
    ecritFeuilleCodee(dir, "data/images/statut/statut.png", 202, 55, STATUT);
    ecritFeuilleCodee(dir, "data/images/statut/chiffres.png", 48, 32, CHIFFRES);
    ecritFeuilleCodee(dir, "data/images/statut/inventaire.png", 48, 169, INVENTAIRE);
    ecritFeuilleCodee(dir, "data/images/statut/objets.png", 194, 64, EQUIPEMENT);
    ecritFeuilleCodee(dir, "data/images/objet/troc.png", 112, 128, TROC);
    ecritFeuilleCodee(dir, "data/images/objet/gemmes.png", 144, 64, GEMMES);
    ecritFeuilleCodee(dir, "data/images/objet/objets.png", 256, 169, OBJETS);
    ecritFeuilleCodee(dir, "data/images/menu/bord.png", 112, 48, BORD);
    ecritFeuilleCodee(dir, "data/images/menu/coeur.png", 80, 16, COEUR);
    ecritFeuilleCodee(dir, "data/images/texte/font.png", 158, 167, POLICE);
}

struct Source {
    int feuille, x, y; // feuille 0: nothing of a sheet
};

inline Source sourceA(SDL_Surface* ecran, int x, int y) {
    Rgb c = pixelAt(ecran, x, y);
    if (c.b < STATUT || c.b > POLICE) return {0, 0, 0};
    return {c.b, c.r, c.g};
}

// The digits drawn from the digit sheet with their top-left corners at (x, y),
// (x + 8, y), ...: '?' where something else shows, '*' at the end when every
// digit is in the highlight colour.
inline std::string nombreA(SDL_Surface* ecran, int x, int y, int n) {
    std::string s;
    bool hl = true;
    for (int k = 0; k < n; k++) {
        Source src = sourceA(ecran, x + 8 * k, y);
        if (src.feuille != CHIFFRES || src.x % 8 || src.y % 8 || src.x >= 40) {
            s += '?';
            hl = false;
            continue;
        }
        s += char('0' + (src.y % 16) / 8 * 5 + src.x / 8);
        hl = hl && src.y >= 16;
    }
    return hl ? s + "*" : s;
}

// Whether any pixel of the rectangle comes from that sheet.
inline bool montre(SDL_Surface* ecran, int x, int y, int w, int h, int feuille) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (sourceA(ecran, i, j).feuille == feuille) return true;
    return false;
}

#endif
