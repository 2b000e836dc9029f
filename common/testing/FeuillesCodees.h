#ifndef FEUILLES_CODEES_H
#define FEUILLES_CODEES_H

// Picture sheets whose every pixel tells where it was taken from, for the
// status bar, pause menu and hero drawing tests: red is the source x, green
// the source y (both divided by the sheet's scale), blue the sheet.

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
    CORPS = 111,        // the hero's body sheet (scale 2)
    OBJETS_HEROS = 112, // arlen/objets.png (scale 2)
    BOUCLIER = 113,
    SCENE = 114,
};

// Sheets wider or taller than 256 pixels take a scale of 2.
inline void ecritFeuilleCodee(const TempDataDir& dir, const std::string& chemin, int w, int h,
                              uint8_t marque, int echelle = 1) {
    SurfacePtr s = makeScreen(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
            SDL_FillRect(s.get(), &r, SDL_MapRGB(s->format, x / echelle, y / echelle, marque));
        }
    dir.write(chemin, std::string());
    SDL_SaveBMP(s.get(), (dir.path() + "/" + chemin).c_str()); // the loader reads it by content
}

struct Source {
    int feuille, x, y; // feuille 0: nothing of a sheet
};

inline Source sourceA(SDL_Surface* ecran, int x, int y) {
    Rgb c = pixelAt(ecran, x, y);
    if (c.b < STATUT || c.b > SCENE) return {0, 0, 0};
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
