#ifndef BRENMOOR_WORLD_H
#define BRENMOOR_WORLD_H

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "TavikKeyboard.h"
#include "TempDataDir.h"
#include "TestEvents.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <memory>

// The objects brenmoor's main owns, in a run folder "brenmoor" of its own with
// the third program's folder "cdr" beside it.
struct BrenmoorWorld {
    TempDataDir dir;
    bool enDossier;
    Audio audio;
    Jeu jeu{&audio};
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<Generique> generique;

    // avantJeu writes the pictures the game loads when it is built.
    explicit BrenmoorWorld(bool now = true, void (*avantJeu)(TempDataDir&) = nullptr)
        : enDossier(entre(avantJeu)) {
        resetShell();
        if (now) build();
    }
    ~BrenmoorWorld() {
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
    // Paths below the temporary folder: "brenmoor/..." or "cdr/...".
    static std::string propre(const std::string& p) { return "brenmoor/" + p; }

  private:
    // The run folder, with a font whose every letter is a white block.
    bool entre(void (*avantJeu)(TempDataDir&)) {
        std::filesystem::create_directories(dir.path() + "/brenmoor/data/save");
        std::filesystem::create_directories(dir.path() + "/brenmoor/data/images/texte");
        std::filesystem::current_path(dir.path() + "/brenmoor");
        SDL_Surface* font = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 32, 0, 0, 0, 0);
        SDL_FillRect(font, nullptr, SDL_MapRGB(font->format, 255, 255, 255));
        SDL_SaveBMP(font, "data/images/texte/font.png"); // the loader reads it whatever its name
        SDL_FreeSurface(font);
        if (avantJeu) avantJeu(dir);
        return true;
    }
};

#endif
