#ifndef CALDRITH_WORLD_H
#define CALDRITH_WORLD_H

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "TempDataDir.h"
#include "TestEvents.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

// The objects caldrith's main owns, in a temporary run folder of its own
// whose font draws every letter as a white block.
struct CaldrithWorld {
    TempDataDir dir;
    bool enDossier;
    Audio audio;
    Jeu jeu{&audio};
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Generique> generique;
    Uint8 keys[Keyboard::NB_KEYS] = {};

    // now false: the test writes files first, then build(). feuilles writes
    // the pictures the game loads as it is made.
    explicit CaldrithWorld(bool now = true, void (*feuilles)(TempDataDir&) = nullptr)
        : enDossier(prepare(feuilles)) {
        resetShell();
        if (now) build();
    }
    ~CaldrithWorld() {
        jeu.setKeyboard(nullptr);
        jeu.setGenerique(nullptr);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    void build(int mode = 2) {
        keyboard.reset(new Keyboard(&jeu, nullptr, nullptr, nullptr, mode));
        jeu.setKeyboard(keyboard.get());
        generique.reset(new Generique(&jeu));
        jeu.setGenerique(generique.get());
    }
    Keyboard& clavier() { return *keyboard; }
    // Into zone z at (x, y), its banner closed.
    void entre(int z, int x, int y) {
        jeu.setNewZone(z);
        jeu.setNewX(x);
        jeu.setNewY(y);
        jeu.finZone();
        jeu.setText(false);
    }

    // One frame of the mode machine with exactly these keys held.
    void tenir(std::initializer_list<SDLKey> held) {
        std::fill(std::begin(keys), std::end(keys), 0);
        for (SDLKey k : held)
            keys[k] = 1;
        keyboard->pollKeys(keys);
    }
    // A press of one frame and its release in the next.
    void appui(SDLKey k) {
        tenir({k});
        tenir({});
    }

    // A picture of w by h in one colour, under a data/ name (the loader reads BMP whatever the name).
    static void image(const std::string& chemin, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0, 0, 0, 0);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
        SDL_SaveBMP(s, chemin.c_str());
        SDL_FreeSurface(s);
    }

    // A zone's map of cols by rows screens, ground `sol` and walk code 0 in
    // every cell but the cells given (ground, walk code, upper tile, content).
    struct Cellule {
        int i, j, sol, mur, air, contenu;
    };
    void carte(int zone, int cols, int rows, int sol = 0,
               std::initializer_list<Cellule> cellules = {}) {
        const int w = cols * 20, h = rows * 15;
        std::string t = std::to_string(w * 16) + " " + std::to_string(h * 16) + "\n";
        for (int i = 0; i < w; i++)
            for (int j = 0; j < h; j++) {
                int g = sol, m = 0;
                for (const Cellule& c : cellules)
                    if (c.i == i && c.j == j) g = c.sol, m = c.mur;
                const std::string q = " " + std::to_string(m);
                t += std::to_string(g) + q + q + q + q + "\n";
            }
        std::string air, contenu;
        int na = 0, nc = 0;
        for (const Cellule& c : cellules) {
            const std::string ij = std::to_string(c.i) + " " + std::to_string(c.j) + " ";
            if (c.air) air += ij + std::to_string(c.air) + "\n", na++;
            if (c.contenu) contenu += ij + std::to_string(c.contenu) + "\n", nc++;
        }
        t += std::to_string(na) + "\n" + air + std::to_string(nc) + "\n" + contenu;
        dir.write("data/map/carte" + std::to_string(zone) + ".map", t);
    }

  private:
    bool prepare(void (*feuilles)(TempDataDir&)) {
        std::filesystem::create_directories("data/save");
        image("data/images/texte/font.png", 256, 256, 255, 255, 255);
        if (feuilles) feuilles(dir);
        return true;
    }
};

// The colour of one pixel of a surface, as (r, g, b).
inline Uint32 pixel(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

#endif
